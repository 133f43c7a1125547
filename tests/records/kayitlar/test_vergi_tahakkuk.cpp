#include "common/BicimAyarlari.h"
#include "firms/firma/Araclar.h"
#include "firms/firma/Servisler.h"
#include "records/kayitlar/BuroTahakkuklari.h"
#include "records/kayitlar/Servisler.h"
#include "records/kayitlar/VergiTakip.h"
#include "tests/records/kayitlar/test_vergi_ortak.h"

#include <QDate>

namespace {

struct KDVCagrisi
{
    qint32 yil;
    QString firmaKodu, klasor;
    bool bilanco, ucAylik;
    int donem;
};

// The accrual amounts through the facade, as the office screens reach them; the VAT returns and the payroll are
// the neighbours' services, answered here from the test's own figures.
class BuroTahakkuklari : public VergiTesti
{
protected:
    void SetUp() override
    {
        VergiTesti::SetUp();
        FirmaServisleri().BeyanTahakkuklariniHesapla = BuroTahakkuk::BeyanTahakkuklariniHesapla;
        FirmaServisleri().BordroToplamlariniHesapla = BuroTahakkuk::BordroToplamlariniHesapla;
        KayitlarServisleri().KDVOdenecekKancasi = [this](qint32 yil, const QString &firma, const QString &klasor,
                                                         bool bilanco, bool ucAylik,
                                                         int donem) -> std::optional<Currency> {
            KDVCagrilari.append({yil, firma, klasor, bilanco, ucAylik, donem});
            return Currency::Ondalikli(1234.5);
        };
        KayitlarServisleri().AylikPrimToplamlariKancasi =
            [this](const QString &, qint32 yil, const QDate &donem) -> std::optional<TAylikPrimBelgeleriToplamlari> {
            PrimDonemleri.append(donem);
            if (yil != donem.year() || donem != PrimDonemi)
                return std::nullopt;
            return TAylikPrimBelgeleriToplamlari{PrimMatrahi, Currency::Ondalikli(300), Currency::Ondalikli(40)};
        };
        // A balance-sheet firm filing VAT quarterly and withholding monthly.
        Calistirlar({"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI, MODUL_MUHASEBE) "
                     "VALUES (2024, 'F1', 'Bir Ltd', 1)",
                     "INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, UNVANI, KDV_BEYANNAMESI, MUHTASAR_BEYANNAME) "
                     "VALUES (2024, 'F1', 'Bir Ltd', 1, 1)",
                     "INSERT INTO PEL_BYN_GELIR (YIL, FIRMA_KODU, OD_GEREKEN_GELIR_VER, DV_YGVB_TUTAR, DV_TOPLAM) "
                     "VALUES (2023, 'F1', 1001, 50, 80)",
                     "INSERT INTO PEL_MUHTASAR (YIL, FIRMA_KODU, TARIH, ALAN_NO, BRUT, STOPAJ, DAMGA_VERGISI) "
                     "VALUES (2024, 'F1', '2024-04-10', 12, 10000, 1500, 76)",
                     "INSERT INTO PEL_MUHTASAR (YIL, FIRMA_KODU, TARIH, ALAN_NO, BRUT, STOPAJ) "
                     "VALUES (2024, 'F1', '2024-04-10', 290, 0, 120)"});
    }
    void TearDown() override
    {
        FirmaServisleri().BeyanTahakkuklariniHesapla = nullptr;
        FirmaServisleri().BordroToplamlariniHesapla = nullptr;
        KayitlarServisleri().KDVOdenecekKancasi = nullptr;
        KayitlarServisleri().AylikPrimToplamlariKancasi = nullptr;
        VergiTesti::TearDown();
    }
    QList<KDVCagrisi> KDVCagrilari;
    QList<QDate> PrimDonemleri;
    QDate PrimDonemi = QDate(2023, 12, 1);
    Currency PrimMatrahi = Currency::Ondalikli(1234.56);
};

TEST_F(BuroTahakkuklari, QuarterlyVATIsDueInApril)
{
    const TBeyanTahakkukTutarlari t = FirmaBeyanTahakkuklari("F1", 2024, 4);
    EXPECT_TRUE(t.KDVVar);
    EXPECT_EQ(t.KDV, Currency::Ondalikli(1234.5));
    ASSERT_EQ(KDVCagrilari.size(), 1);
    const KDVCagrisi &c = KDVCagrilari.first();
    EXPECT_EQ(c.yil, 2024);
    EXPECT_TRUE(c.ucAylik);
    EXPECT_EQ(c.donem, 1);
    EXPECT_TRUE(c.bilanco);
    EXPECT_EQ(c.klasor, FirmaKlasoru(2024, "F1"));
    // The corporate return falls in April; the income-tax return does not.
    EXPECT_TRUE(t.KurumlarVar);
    EXPECT_FALSE(t.GelirVar);
    EXPECT_EQ(t.Gelir1, Currency());
    EXPECT_FALSE(t.GeciciVar);
    // Withholding of March: nothing recorded, yet the return is due.
    EXPECT_TRUE(t.MuhtasarVar);
    EXPECT_EQ(t.Muhtasar1, Currency());
}

TEST_F(BuroTahakkuklari, MonthsWithoutQuarterlyVATAndTheIncomeTaxOfMarch)
{
    TBeyanTahakkukTutarlari t = FirmaBeyanTahakkuklari("F1", 2024, 5);
    EXPECT_FALSE(t.KDVVar);
    EXPECT_TRUE(KDVCagrilari.isEmpty());
    EXPECT_TRUE(t.GeciciVar);
    EXPECT_FALSE(t.GelirVar);
    EXPECT_TRUE(t.MuhtasarVar);
    // The April withholding: wage tax less row 290, the wage stamp tax, row 290 and row 292.
    EXPECT_EQ(t.Muhtasar1, Currency::Ondalikli(1380));
    EXPECT_EQ(t.Muhtasar2, Currency::Ondalikli(76));
    EXPECT_EQ(t.Muhtasar4, Currency::Ondalikli(120));

    t = FirmaBeyanTahakkuklari("F1", 2024, 3);
    EXPECT_TRUE(t.GelirVar);
    EXPECT_EQ(t.Gelir1, Currency::Ondalikli(1001));
    EXPECT_EQ(t.Gelir2, Currency::Ondalikli(30));
    EXPECT_EQ(t.Gelir3, Currency::Ondalikli(50));
    EXPECT_FALSE(t.KurumlarVar);

    // A firm without obligations owes nothing.
    t = FirmaBeyanTahakkuklari("F9", 2024, 4);
    EXPECT_FALSE(t.KDVVar || t.MuhtasarVar || t.GeciciVar || t.GelirVar || t.KurumlarVar);
}

TEST_F(BuroTahakkuklari, PremiumsOfThePayrollMonthBefore)
{
    // January takes December of the year before.
    TBordroPrimToplamlari p = BordroToplamlariAl("F1", 2024, 1);
    EXPECT_EQ(PrimDonemleri, (QList<QDate>{QDate(2023, 12, 1)}));
    EXPECT_TRUE(p.PrimVar);
    EXPECT_EQ(p.Prim, Currency::Ondalikli(300));
    EXPECT_EQ(p.Issizlik, Currency::Ondalikli(40));
    EXPECT_EQ(p.Toplam, Currency::Ondalikli(340));
    EXPECT_EQ(p.HazineIndirimi, Currency::Ondalikli(61.73)); // 5 % of 1,234.56
    EXPECT_EQ(p.Odenecek, Currency::Ondalikli(278.27));
    // the kuruş come from the year's money rule, not from the decimals the format settings name
    const int ondalik = BicimAyarlari().ParaOndalikBasamagi;
    BicimAyarlari().ParaOndalikBasamagi = 0;
    EXPECT_EQ(BordroToplamlariAl("F1", 2024, 1).HazineIndirimi, Currency::Ondalikli(61.73));
    BicimAyarlari().ParaOndalikBasamagi = ondalik;

    // No such payroll period: all zero.
    p = BordroToplamlariAl("F1", 2024, 6);
    EXPECT_EQ(PrimDonemleri.last(), QDate(2024, 5, 1));
    EXPECT_FALSE(p.PrimVar);
    EXPECT_EQ(p.Odenecek, Currency());
}

// The treasury's 5 % of the premium base is taken on the fixed point and rounded once by the year's rule: a
// fourth-decimal half on the way must not carry a kuruş.
TEST_F(BuroTahakkuklari, TheTreasuryDiscountIsRoundedOnce)
{
    struct Durum
    {
        qint64 matrah, indirim; // ten-thousandths
    };
    const Durum durumlar[] = {
        {12346990, 617300}, // 1.234,6990: 61,73495 is 61,73, not 61,7350 and then 61,74
        {1000990, 50000},   // 100,0990: 5,00495
        {12345600, 617300}, // 1.234,56: 61,728
        {9000, 500},        // 0,90: 0,045, a half away from zero
        {0, 0},
    };
    for (const Durum &d : durumlar) {
        PrimMatrahi = Currency::HamDegerden(d.matrah);
        const TBordroPrimToplamlari p = BordroToplamlariAl("F1", 2024, 1);
        EXPECT_EQ(p.HazineIndirimi, Currency::HamDegerden(d.indirim)) << d.matrah;
        EXPECT_EQ(p.Odenecek, p.Toplam - p.HazineIndirimi) << d.matrah;
    }
}

TEST_F(BuroTahakkuklari, WithoutThePayrollModuleTheAccrualRaises)
{
    KayitlarServisleri().AylikPrimToplamlariKancasi = nullptr;
    EXPECT_THROW(BordroToplamlariAl("F1", 2024, 2), std::logic_error);
}

} // namespace
