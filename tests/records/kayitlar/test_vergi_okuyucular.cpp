#include "common/Cevirmeler_Sayi.h"
#include "records/kayitlar/VergiTakip.h"
#include "tests/records/kayitlar/test_vergi_ortak.h"

#include <QDate>

namespace {

class VergiOkuyuculari : public VergiTesti
{
protected:
    // Limits and rates of a year's tariff, slots 1 to 6.
    void Tarife(int yil, const QList<double> &dilim, const QList<double> &oran)
    {
        QString alanlar = "YIL", degerler = QString::number(yil);
        for (int k = 0; k < 6; ++k) {
            alanlar += QString(", GV_DILIMI_%1, GV_ORANI_%1").arg(k + 1);
            degerler += QString(", %1, %2").arg(dilim.value(k)).arg(oran.value(k));
        }
        Calistir("INSERT INTO PEL_BYN_GELIR_ORANLAR (" + alanlar + ") VALUES (" + degerler + ")");
    }
};

TEST_F(VergiOkuyuculari, IncomeTaxByTariffBracketsAndNormalisation)
{
    Tarife(2024, {1000, 2000, 3000, 4000, 5000, 6000}, {10, 20, 30, 35, 40, 45});
    // The second limit and rate below the first: they become the first's plus one.
    Tarife(2023, {1000, 500, 3000, 4000, 5000, 6000}, {10, 5, 30, 35, 40, 45});
    Tarife(2004, {1000, 2000, 3000, 4000, 5000, 6000}, {15, 20, 25, 30, 35, 40});
    // Four limits and five rates, the last slots empty: the fifth rate goes on above the fourth limit.
    Tarife(2025, {110000, 230000, 870000, 3000000, 0, 0}, {15, 20, 27, 35, 40, 0});
    // Neither limit nor rate in the fifth slot: the fourth rate goes on.
    Tarife(2022, {1000, 2000, 3000, 4000, 0, 0}, {10, 20, 30, 40, 0, 0});
    // No limit at all: one rate on the whole amount.
    Tarife(2021, {0, 0, 0, 0, 0, 0}, {10, 0, 0, 0, 0, 0});
    struct Durum
    {
        int yil;
        double tutar, vergi;
    } const durumlar[] = {
        {2024, 500, 50},
        {2024, 1000, 100},
        {2024, 1500, 200},
        {2024, 5000, 1350},
        // above the fifth limit: bracket 6 also below the sixth limit
        {2024, 5500, 1350 + 225},
        {2024, 9000, 1350 + 1800},
        {2024, 123.45, 12.35},
        {2023, 1001, 100.11},
        {2023, 1500, 100 + 499 * 0.3 + 0.11},
        // 2004 keeps cents, though whole lira was the money of that year
        {2004, 10.01, 1.5},
        {2025, 300000, 59400},
        {2025, 4000000, 1358800},
        {2025, 3000000, 958800},
        {2022, 5000, 1400},
        {2021, 12345, 1234.5},
    };
    for (const Durum &d : durumlar) {
        FirmaSec("F1", d.yil);
        EXPECT_NEAR(GvoTutariOku(Klasor(), d.tutar), d.vergi, 1e-9) << d.yil << " " << d.tutar;
    }
}

TEST_F(VergiOkuyuculari, IncomeAndCorporateTaxReturnsWithStampTaxes)
{
    Calistirlar({"INSERT INTO PEL_BYN_GELIR (YIL, FIRMA_KODU, OD_GEREKEN_GELIR_VER, DV_YGVB_TUTAR, DV_TOPLAM) "
                 "VALUES (2023, 'F1', 1001.4, 50, 80)",
                 "INSERT INTO PEL_BYN_KURUMLAR (YIL, FIRMA_KODU, OD_GER_KUR_VERGISI, DV_TUTAR_68, DV_TOPLAM) "
                 "VALUES (2023, 'F1', 2500, 100, 175)"});
    TBeyanTutarlari g, k, yok;
    GVBeyanOku(Klasor(), "F1", 2023, 10, g); // the step is not used after 2003
    EXPECT_EQ(g.Tutarlar, (std::array<double, 7>{1001.4, 0, 30, 50, 0, 0, 1081.4}));
    KurBeyanOku(Klasor() + "/", "F1", 2023, 1, k);
    EXPECT_EQ(k.Tutarlar, (std::array<double, 7>{2500, 0, 75, 100, 0, 0, 2675}));
    GVBeyanOku(Klasor(), "F2", 2023, 1, yok);
    EXPECT_EQ(yok.Tutarlar, (std::array<double, 7>{}));

    // Up to 2003 the income-tax amounts go to the firm's step.
    FirmaSec("F1", 2003);
    GVBeyanOku(Klasor(), "F1", 2023, 1000, g);
    EXPECT_EQ(g.Tutarlar[0], 1000);
}

TEST_F(VergiOkuyuculari, AnAmountThatIsNoNumberRaisesInsteadOfReadingAsZero)
{
    EXPECT_THROW(BeyanTutari(QVariant(QStringLiteral("12 bin"))), VariantDonusumHatasi);
    EXPECT_EQ(BeyanTutari(QVariant()), 0);
    EXPECT_EQ(BeyanTutari(QVariant(QStringLiteral("12,5"))), 12.5);
}

TEST_F(VergiOkuyuculari, TemporaryTaxQuartersAndFeeTotals)
{
    Calistirlar({"INSERT INTO PEL_BYN_GECICI (YIL, FIRMA_KODU, GECICI_V_MATRAHI2, HES_GEC_VERGI, "
                 "OD_GECICI_VERGI) VALUES (2024, 'F1', 1000, 200, 150)",
                 "INSERT INTO PEL_BYN_GECICI (YIL, FIRMA_KODU, GECICI_V_MATRAHI2, HES_GEC_VERGI, "
                 "OD_GECICI_VERGI) VALUES (2024, 'F1', 3000, 600, 450)"});
    const QString klasor = FirmaKlasoru(2024, "F1");
    EXPECT_EQ(OdenenGeciciVergiOku(klasor, 0, 1), 150);
    EXPECT_EQ(OdenenGeciciVergiOku(klasor, 0, 2), 450);
    for (int donem : {0, 3, 5})
        EXPECT_EQ(OdenenGeciciVergiOku(klasor, 0, donem), 0) << donem;
    TGeciciVergiDonemi g;
    EXPECT_TRUE(GeciciVergiBilgisiOku(klasor, 0, g));
    EXPECT_EQ(g.Matrah, (std::array<double, 4>{1000, 3000, 0, 0}));
    EXPECT_EQ(g.Vergi, (std::array<double, 4>{200, 600, 0, 0}));

    Calistirlar({"INSERT INTO PEL_MUHASEBE_UCRET_ISLEM (YIL, FIRMA_KODU, TARIH, BORC, ALACAK, BAKIYE, DOVIZ_CINSI) "
                 "VALUES (2024, 'F1', '2024-01-05', 100, 0, 100, 0)",
                 "INSERT INTO PEL_MUHASEBE_UCRET_ISLEM (YIL, FIRMA_KODU, TARIH, BORC, ALACAK, BAKIYE, DOVIZ_CINSI) "
                 "VALUES (2024, 'F1', '2024-03-31', 0, 40, -40, 0)",
                 "INSERT INTO PEL_MUHASEBE_UCRET_ISLEM (YIL, FIRMA_KODU, TARIH, BORC, ALACAK, BAKIYE, DOVIZ_CINSI) "
                 "VALUES (2024, 'F1', '2024-04-01', 7, 0, 7, 0)",
                 "INSERT INTO PEL_MUHASEBE_UCRET_ISLEM (YIL, FIRMA_KODU, TARIH, BORC, ALACAK, BAKIYE, DOVIZ_CINSI) "
                 "VALUES (2024, 'F1', '2024-02-01', 9, 0, 9, 1)"});
    TMushesToplamlari m;
    MushesToplamlariniOku(klasor, 0, 2024, 3, m);
    EXPECT_EQ(m.Borc, 100);
    EXPECT_EQ(m.Alacak, 40);
    EXPECT_EQ(m.Bakiye, 60);
    MushesToplamlariniOku(klasor, 1, 2024, 3, m);
    EXPECT_EQ(m.Borc, 9);
}

} // namespace
