/*
 * Runs VergiTakipTutariHesapla for firm F1 in single months of 2024 and checks which result slots
 * are filled from which tax period. The fixture seeds rows for 2023 and 2024 and sets a shared VAT
 * hook that answers 777 and stores its arguments, so a test sees both the figure and the question
 * behind it. The hook points back into the fixture, so TearDown has to clear it.
 */
#include "records/kayitlar/Servisler.h"
#include "records/kayitlar/VergiTakip.h"
#include "tests/records/kayitlar/test_vergi_ortak.h"

namespace {

struct KDVCagrisi
{
    qint32 yil;
    QString klasor;
    bool ucAylik;
    int donem;
};

// The VAT return data is the VAT module's; the test answers it with a figure of its own and records what was
// asked.
class VergiTakibi : public VergiTesti
{
protected:
    void SetUp() override
    {
        VergiTesti::SetUp();
        KayitlarServisleri().KDVOdenecekKancasi = [this](qint32 yil, const QString &, const QString &klasor, bool,
                                                         bool ucAylik, int donem) -> std::optional<Currency> {
            Cagrilar.append({yil, klasor, ucAylik, donem});
            return Currency::Ondalikli(777);
        };
        // The annual returns stand under 2023 because the months of 2024 read the year before.
        Calistirlar({
            "INSERT INTO PEL_BYN_GELIR (YIL, FIRMA_KODU, OD_GEREKEN_GELIR_VER, DV_YGVB_TUTAR, DV_TOPLAM) "
            "VALUES (2023, 'F1', 1001, 50, 80)",
            "INSERT INTO PEL_BYN_KURUMLAR (YIL, FIRMA_KODU, OD_GER_KUR_VERGISI, DV_TUTAR_68, DV_TOPLAM) "
            "VALUES (2023, 'F1', 2500, 100, 175)",
            "INSERT INTO PEL_MUHTASAR (YIL, FIRMA_KODU, TARIH, ALAN_NO, BRUT, STOPAJ, DAMGA_VERGISI) "
            "VALUES (2024, 'F1', '2024-01-10', 12, 10000, 1500, 76)",
            "INSERT INTO PEL_MUHTASAR (YIL, FIRMA_KODU, TARIH, ALAN_NO, BRUT, STOPAJ) "
            "VALUES (2024, 'F1', '2024-01-10', 290, 0, 120)",
            "INSERT INTO PEL_MUHTASAR (YIL, FIRMA_KODU, TARIH, ALAN_NO, BRUT, STOPAJ) "
            "VALUES (2023, 'F1', '2023-12-10', 12, 2000, 300)",
            "INSERT INTO PEL_BYN_GECICI (YIL, FIRMA_KODU, OD_GECICI_VERGI) VALUES (2024, 'F1', 150)",
        });
        // No quarter is stored: the rows count as quarters 1 to 4 in the order of insertion, with
        // 10, 20, 30 and 40.
        for (int q = 1; q <= 4; ++q)
            Calistir(QString("INSERT INTO PEL_BYN_GECICI (YIL, FIRMA_KODU, OD_GECICI_VERGI) VALUES (2023, 'F1', %1)")
                         .arg(q * 10));
    }
    void TearDown() override
    {
        KayitlarServisleri().KDVOdenecekKancasi = nullptr;
        VergiTesti::TearDown();
    }
    TVergiTakipTutarlari Hesapla(int ay, bool kdvUcAylik = false, bool muhtasarUcAylik = false, bool kurumlar = false,
                                 bool secim = true)
    {
        TVergiTakipTutarlari t;
        // The step of 1000 must not touch 2024: the March instalment below stays at 500.5.
        VergiTakipTutariHesapla(Klasor(), 2024, "F1", ay, kdvUcAylik, muhtasarUcAylik, "MERKEZ", kurumlar, 1000, secim,
                                false, false, t);
        return t;
    }
    QList<KDVCagrisi> Cagrilar;
};

TEST_F(VergiTakibi, VATOfThePreviousMonthAndJanuaryReadsDecember)
{
    // A monthly filer gets the month before, a quarterly filer the quarter just ended; in January
    // both fall back into 2023, as period 12 or 4.
    struct Durum
    {
        int ay;
        bool ucAylik;
        int cagriYili, donem; // donem 0: the VAT data is not asked for
        QString klasorYili;
    } const durumlar[] = {
        {1, false, 2023, 12, "2023"}, {6, false, 2024, 5, "2024"}, {4, true, 2024, 1, "2024"},
        {1, true, 2023, 4, "2023"},   {5, true, 0, 0, ""},
    };
    for (const Durum &d : durumlar) {
        // Calls pile up in the fixture; without this the size check would count those of earlier
        // cases.
        Cagrilar.clear();
        const TVergiTakipTutarlari t = Hesapla(d.ay, d.ucAylik);
        if (d.donem == 0) {
            EXPECT_TRUE(Cagrilar.isEmpty()) << d.ay;
            EXPECT_EQ(t.Deger(1), 0) << d.ay;
            continue;
        }
        ASSERT_EQ(Cagrilar.size(), 1) << d.ay;
        EXPECT_EQ(Cagrilar[0].yil, d.cagriYili) << d.ay;
        EXPECT_EQ(Cagrilar[0].donem, d.donem) << d.ay;
        EXPECT_EQ(Cagrilar[0].ucAylik, d.ucAylik) << d.ay;
        // The folder goes with the period's year, so January asks in the folder of 2023.
        EXPECT_EQ(Cagrilar[0].klasor, FirmaKlasoru(d.klasorYili.toInt(), "F1")) << d.ay;
        EXPECT_EQ(t.Deger(1), 777) << d.ay;
    }
    // Nothing is computed without a selection.
    Cagrilar.clear();
    const TVergiTakipTutarlari bos = Hesapla(6, false, false, false, false);
    EXPECT_TRUE(Cagrilar.isEmpty());
    EXPECT_EQ(bos.Tutarlar, (std::array<double, 32>{}));
}

TEST_F(VergiTakibi, WithholdingOfThePreviousMonthOrQuarter)
{
    // February takes the January rows: 1500 less the 120 of row 290 leaves 1380 in slot 6, and the
    // 120 itself goes to slot 11.
    const TVergiTakipTutarlari subat = Hesapla(2);
    // tax payable, fund share, wage and row-290 stamp tax, the definition's stamp tax and second value, row 290
    EXPECT_EQ((std::array<double, 6>{subat.Deger(6), subat.Deger(7), subat.Deger(8), subat.Deger(9), subat.Deger(10),
                                     subat.Deger(11)}),
              (std::array<double, 6>{1380, 0, 76, 0, 0, 120}));
    EXPECT_EQ(Hesapla(1).Deger(6), 300); // December of the year before
    // The first quarter holds just the January rows, hence the same 1380.
    EXPECT_EQ(Hesapla(4, false, true).Deger(6), 1380);
    EXPECT_EQ(Hesapla(5, false, true).Deger(6), 0);
}

TEST_F(VergiTakibi, TemporaryTaxAndTheAnnualReturns)
{
    // May takes the first quarter's 150; the corporate flag moves it from slot 25 to slot 29.
    EXPECT_EQ(Hesapla(5).Deger(25), 150);
    EXPECT_EQ(Hesapla(5, false, false, true).Deger(29), 150);
    EXPECT_EQ(Hesapla(5, false, false, true).Deger(25), 0);
    EXPECT_EQ(Hesapla(2).Deger(25), 40); // the fourth quarter of the year before
    EXPECT_EQ(Hesapla(8).Deger(25), 0);  // no second quarter yet

    // Income tax in two instalments; the step is 1 after 2004, so 1001 halves to 500.5 both times.
    const TVergiTakipTutarlari mart = Hesapla(3), temmuz = Hesapla(7), nisan = Hesapla(4);
    EXPECT_EQ(mart.Deger(13), 500.5);
    // The stamp taxes come with the March instalment and not again in July: 80 in total less 50 is
    // 30.
    EXPECT_EQ(mart.Deger(15), 30);
    EXPECT_EQ(mart.Deger(16), 50);
    EXPECT_EQ(temmuz.Deger(13), 500.5);
    EXPECT_EQ(temmuz.Deger(15), 0);
    EXPECT_EQ(temmuz.Deger(16), 0);
    EXPECT_EQ(nisan.Deger(13), 0);

    const TVergiTakipTutarlari kurumlar = Hesapla(4, false, false, true);
    // The corporate return is taken whole in April, not halved; its stamp tax splits as 175 less
    // 100, which is 75.
    EXPECT_EQ((std::array<double, 6>{kurumlar.Deger(19), kurumlar.Deger(20), kurumlar.Deger(21), kurumlar.Deger(22),
                                     kurumlar.Deger(23), kurumlar.Deger(24)}),
              (std::array<double, 6>{2500, 0, 75, 100, 0, 0}));
    EXPECT_EQ(kurumlar.Deger(13), 0);
    EXPECT_EQ(Hesapla(3, false, false, true).Deger(19), 0);
}

} // namespace
