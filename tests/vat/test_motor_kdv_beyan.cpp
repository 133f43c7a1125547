// The VAT return data of a firm's year over the real schema, without the program: the model's adders, the dated
// rates, the classification of ledger and single-entry lines and the finishing of months and quarters.
#include "common/ParaBicimi.h"
#include "database/FbVeritabani.h"
#include "database/Firma.h"
#include "ledger/MuhasebeHesapPlani.h"
#include "tests/support/TestVeritabani.h"
#include "tests/vat/KdvYili.h"
#include "vat/KDVBeyan.h"
#include "vat/KDVOranlari.h"

using namespace Qt::StringLiterals;
using namespace kdvbeyan;
using namespace kdv_yili;

namespace {

Currency tl(qint64 lira, int kurus = 0)
{
    return Currency::HamDegerden(lira * Currency::Olcek + kurus * 100);
}

Currency oran(int o)
{
    return Currency::Tamsayi(o);
}

// ---- The model's adders ----

TEST(KdvAyiModeli, AddersMakeRowsOnlyForGivenAmountsAndMatchRatesAtFourDecimals)
{
    TKDVAyi a;
    a.NormalKDVEkle(oran(18), std::nullopt, std::nullopt);
    a.DigerIslemEkle(u"501"_s, std::nullopt, std::nullopt);
    a.IhracEkle(u"701"_s, oran(18), std::nullopt, std::nullopt, std::nullopt);
    EXPECT_EQ(a.TevkifatUygulanmayanIslemler.Satir(), 0);
    EXPECT_EQ(a.DigerIslemler.Satir(), 0);
    EXPECT_EQ(a.IhracKaydiylaTeslimler.Satir(), 0);

    // 18 and 18.00001 are the same rate at four decimals; 18.0001 is another
    a.NormalKDVEkle(oran(18), Currency(), std::nullopt);
    a.NormalKDVEkle(OranDegeri(18.00001), tl(100), tl(18));
    a.NormalKDVEkle(OranDegeri(18.0001), tl(1), std::nullopt);
    ASSERT_EQ(a.TevkifatUygulanmayanIslemler.Satir(), 2);
    EXPECT_EQ(a.TevkifatUygulanmayanIslemler.GetCurrCells(1, 0), tl(100));
    EXPECT_EQ(a.TevkifatUygulanmayanIslemler.GetCurrCells(2, 0), tl(18));

    a.IndKDVDOEkle(Currency(), tl(100), tl(18));
    EXPECT_EQ(a.IndKDVDO.Satir(), 0) << "a rate of 0 adds nothing";
}

TEST(KdvAyiModeli, DeductionsTakeNoAmountAsNothingAndGivenAmountsWhateverTheirSign)
{
    TKDVAyi a;
    a.IndirimEkle(u"101"_s, std::nullopt);
    a.IndirimEkle(u"102"_s, std::nullopt);
    ASSERT_EQ(a.Indirimler.Satir(), 1);
    EXPECT_EQ(a.IndirimBul(u"101"_s), 0);
    EXPECT_EQ(a.Indirimler.GetCurrCells(1, 0), Currency()) << "no amount subtracts nothing from the carry-over";
    EXPECT_EQ(a.IndirimBul(u"102"_s), -1);

    a.IndirimEkle(u"102"_s, -tl(0, 50));
    a.IndirimEkle(u"101"_s, tl(40));
    a.IndirimEkle(u"101"_s, -tl(10));
    EXPECT_EQ(a.Indirimler.GetCurrCells(1, a.IndirimBul(u"102"_s)), -tl(0, 50));
    EXPECT_EQ(a.Indirimler.GetCurrCells(1, a.IndirimBul(u"101"_s)), tl(30));
}

TEST(KdvAyiModeli, ExportRowsByRateAndCodeSumForTheRate)
{
    TKDVAyi a;
    EXPECT_EQ(a.YuklenilenKDVToplami(), Currency());
    EXPECT_EQ(a.DigerIslemBul(u"501"_s), -1);
    a.IhracEkle(u"701"_s, oran(18), tl(1000), std::nullopt, tl(50));
    a.IhracEkle(u"702"_s, oran(18), tl(500), tl(90), std::nullopt);
    a.IhracEkle(u"701"_s, oran(8), std::nullopt, std::nullopt, tl(7));
    EXPECT_EQ(a.IhracKaydiylaTeslimler.Satir(), 3);
    EXPECT_EQ(a.IhracBul(u"702"_s, oran(18)), 1);
    EXPECT_EQ(a.IhracBul(u"702"_s, oran(8)), -1);
    const TKDVBeyannamesiIhracSatiriBilgisi b = a.IhracBilgisi(oran(18));
    EXPECT_TRUE(b.Bulundu);
    EXPECT_EQ(b.Tutar, tl(1500));
    EXPECT_EQ(b.KDV, tl(90));
    EXPECT_EQ(b.Yuklenilen, tl(50));
    EXPECT_FALSE(a.IhracBilgisi(oran(1)).Bulundu);
    EXPECT_EQ(a.YuklenilenKDVToplami(), tl(57));
}

TEST(KdvAyiModeli, PartialWithholdingRowsKeepTheLastCodesAndTheListKeyOverwrites)
{
    TKDVAyi a;
    a.ParaYili = 2019;
    a.TevkifatKDVEkle(oran(18), u"2/10"_s, tl(100), std::nullopt, u"601"_s, u"X"_s);
    a.TevkifatKDVEkle(oran(18), u"2/10"_s, tl(200), std::nullopt, u"602"_s, u"Y"_s);
    a.TevkifatKDVEkle(oran(18), u"5/10"_s, tl(1), std::nullopt, u"602"_s, u"Y"_s);
    ASSERT_EQ(a.KismiTevkifatUygulananIslemler.Satir(), 2);
    EXPECT_EQ(a.KismiTevkifatUygulananIslemler.GetCurrCells(1, 0), tl(300));
    EXPECT_EQ(a.KismiTevkifatUygulananIslemler.GetCells(5, 0).toString(), u"602"_s);
    EXPECT_EQ(a.KismiTevkifatUygulananIslemler.GetCells(6, 0).toString(), u"Y"_s);

    const QDate d(2019, 3, 5);
    a.KismiTevkifatListesineEkle(u"601"_s, d, u"A 12"_s, u"11111111111"_s, u"Yapım"_s, tl(1000), 18, u"2/10"_s);
    a.KismiTevkifatListesineEkle(u"601"_s, d, u"A 12"_s, u"11111111111"_s, u"Yapım"_s, tl(2000), 18, u"4/10"_s);
    ASSERT_EQ(a.KismiTevkifatListesi.Satir(), 1);
    EXPECT_EQ(a.KismiTevkifatListesi.GetCurrCells(6, 0), tl(2000));
    EXPECT_EQ(a.KismiTevkifatListesi.GetCurrCells(8, 0), tl(360));
    EXPECT_EQ(a.KismiTevkifatListesi.GetCurrCells(10, 0), tl(144));
    EXPECT_EQ(a.KismiTevkifatListesi.GetCells(3, 0).toString(), u"A"_s);
    EXPECT_EQ(a.KismiTevkifatListesi.GetCells(4, 0).toString(), u"12"_s);

    // without a divisor the withheld VAT is not written
    for (const QString &tev : {u"2"_s, u"2/0"_s}) {
        a.KismiTevkifatListesineEkle(u"601"_s, d, tev, u"1"_s, u"x"_s, tl(100), 18, tev);
        EXPECT_TRUE(a.KismiTevkifatListesi.GetCells(10, a.KismiTevkifatListesi.Satir() - 1).toString().isEmpty())
            << tev.toStdString();
    }
}

// ---- The dated rates ----

TEST(KdvOranlari, RatesInForceFollowTheChangeOfTenthJuly2023)
{
    const struct
    {
        QDate bas, bit;
        QList<int> oranlar, indirimli;
    } durumlar[] = {
        {{2019, 1, 1}, {2019, 1, 31}, {1, 8, 18}, {1, 8}},
        {{2023, 6, 1}, {2023, 6, 30}, {1, 8, 18}, {1, 8}},
        {{2023, 7, 1}, {2023, 7, 9}, {1, 8, 18}, {1, 8}},
        {{2023, 7, 1}, {2023, 7, 31}, {1, 8, 10, 18, 20}, {1, 8, 10}},
        {{2023, 7, 10}, {2023, 7, 10}, {1, 10, 20}, {1, 10}},
        {{2024, 5, 1}, {2024, 5, 31}, {1, 10, 20}, {1, 10}},
    };
    for (const auto &d : durumlar) {
        EXPECT_EQ(YururluktekiKDVOranlari(d.bas, d.bit), d.oranlar) << d.bas.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(IndirimliKDVOranlari(d.bas, d.bit), d.indirimli) << d.bas.toString(Qt::ISODate).toStdString();
    }
}

// ---- The computation from the books ----

class KdvBeyanMotoru : public TamVeritabaniTesti
{
protected:
    TCalistir c()
    {
        return [this](const QString &s) { Calistir(s); };
    }
    void Hesaplar(const QString &firma, int yil, std::initializer_list<THesap> h)
    {
        for (const THesap &x : h)
            HesapYaz(c(), firma, yil, x);
    }
    // Rows of a rate table as rate -> (base, VAT).
    static int satir(TMatris &m, int o)
    {
        for (int r = 0; r < m.Satir(); ++r)
            if (m.GetCurrCells(0, r) == oran(o))
                return r;
        return -1;
    }
};

TEST_F(KdvBeyanMotoru, AFirmWithoutLinesCarriesThePreviousYearsVatThroughEveryMonth)
{
    FirmaYaz(c(), u"K1"_s, 2019, "500");
    TKDVBeyannamesi b(2019, u"K1"_s, true);
    for (int m = 1; m <= 12; ++m) {
        TKDVAyi &a = b.Aylik(m);
        ASSERT_EQ(a.TevkifatUygulanmayanIslemler.Satir(), 3) << m;
        EXPECT_EQ(a.IndKDVDO.Satir(), 3) << m;
        for (int r = 0; r < 3; ++r) {
            EXPECT_EQ(a.TevkifatUygulanmayanIslemler.GetCurrCells(0, r), oran(QList<int>{1, 8, 18}.at(r)));
        }
        ASSERT_GE(a.IndirimBul(u"101"_s), 0) << m;
        EXPECT_EQ(a.Indirimler.GetCurrCells(1, a.IndirimBul(u"101"_s)), tl(500)) << m;
        EXPECT_EQ(a.Tablo4_IndirimlerToplami, tl(500)) << m;
        EXPECT_EQ(a.Tablo5_DevredenKDV, tl(500)) << m;
        EXPECT_EQ(a.Tablo5_OdenecekKDV, Currency()) << m;
    }
    EXPECT_EQ(b.UcAylik(4).Tablo5_DevredenKDV, tl(500));
    EXPECT_EQ(b.DonemTuru, kdvbeyan::bdAylik);
}

TEST_F(KdvBeyanMotoru, TableOneDeclaresTheVatOfBaseAndRateAndAddsOnlyTheExcess)
{
    FirmaYaz(c(), u"K1"_s, 2019);
    Hesaplar(u"K1"_s, 2019, {{"600 01", "0", 0, "391 01"}, {"391 01", "0", 18}, {"120 01"}});
    // January booked 185 on a base of 1000, February 175
    SatirYaz(c(), u"K1"_s, 2019, 1, "2019-01-10", "600 01", "0", "1000");
    SatirYaz(c(), u"K1"_s, 2019, 1, "2019-01-10", "391 01", "0", "185");
    SatirYaz(c(), u"K1"_s, 2019, 2, "2019-02-10", "600 01", "0", "1000");
    SatirYaz(c(), u"K1"_s, 2019, 2, "2019-02-10", "391 01", "0", "175");
    TKDVBeyannamesi b(2019, u"K1"_s, true);
    const struct
    {
        int ay;
        Currency fark, ilave, odenecek;
    } durumlar[] = {{1, -tl(5), tl(5), tl(185)}, {2, tl(5), Currency(), tl(180)}};
    for (const auto &d : durumlar) {
        TKDVAyi &a = b.Aylik(d.ay);
        const int r = satir(a.TevkifatUygulanmayanIslemler, 18);
        ASSERT_GE(r, 0);
        EXPECT_EQ(a.TevkifatUygulanmayanIslemler.GetCurrCells(1, r), tl(1000)) << d.ay;
        EXPECT_EQ(a.TevkifatUygulanmayanIslemler.GetCurrCells(2, r), tl(180)) << d.ay;
        EXPECT_EQ(a.TevkifatUygulanmayanIslemler.GetCurrCells(3, r), d.fark) << d.ay;
        EXPECT_EQ(a.Tablo3_IlaveEdilecekKDV, d.ilave) << d.ay;
        EXPECT_EQ(a.Tablo5_OdenecekKDV, d.odenecek) << d.ay;
    }
    // the quarter is built from the same lines
    EXPECT_EQ(b.UcAylik(1).Tablo1_ToplamTutar, tl(2000));
    EXPECT_EQ(b.UcAylik(1).Tablo5_OdenecekKDV, tl(360)) << "the quarter nets its booked VAT over both months";
}

TEST_F(KdvBeyanMotoru, PartialWithholdingDeclaresTheSellersShareAndTheRestBecomesRefundable)
{
    FirmaYaz(c(), u"K1"_s, 2019);
    Hesaplar(u"K1"_s, 2019,
             {{"600 02", "10002", 18, "391 02", "2/10"},
              {"391 02", "10002", 18, "", "2/10"},
              {"600 03", "10002", 18, "391 03", "7"},
              {"391 03", "10002", 18, "", "7"}});
    SatirYaz(c(), u"K1"_s, 2019, 1, "2019-03-10", "600 02", "0", "1000");
    SatirYaz(c(), u"K1"_s, 2019, 1, "2019-03-10", "391 02", "0", "180");
    TKDVBeyannamesi b(2019, u"K1"_s, true);
    TKDVAyi &a = b.Aylik(3);
    TMatris &t2 = a.KismiTevkifatUygulananIslemler;
    ASSERT_EQ(t2.Satir(), 1);
    EXPECT_EQ(t2.GetCurrCells(1, 0), tl(1000));
    EXPECT_EQ(t2.GetCurrCells(2, 0), tl(144));
    EXPECT_EQ(t2.GetCurrCells(4, 0), tl(36));
    // the code columns are not rewritten by the rounding
    EXPECT_EQ(t2.GetCells(3, 0).toString(), u"2/10"_s);
    EXPECT_EQ(t2.GetCells(5, 0).toString(), u"402"_s);
    EXPECT_EQ(t2.GetCells(6, 0).toString(), QString());
    const int r = a.DigerIadeHakkiDoguranIslemler.Satir() ? 0 : -1;
    ASSERT_EQ(r, 0);
    EXPECT_EQ(a.DigerIadeHakkiDoguranIslemler.GetCells(0, 0).toString(), u"402"_s);
    EXPECT_EQ(a.DigerIadeHakkiDoguranIslemler.GetCurrCells(1, 0), tl(1000));
    EXPECT_EQ(a.DigerIadeHakkiDoguranIslemler.GetCurrCells(2, 0), tl(36));
    EXPECT_EQ(a.Tablo2_ToplamKDV, tl(144));
    EXPECT_TRUE(a.GecersizTevkifatHesaplari.isEmpty());
}

TEST_F(KdvBeyanMotoru, ARatioWithoutADivisorMarksItsAccount)
{
    FirmaYaz(c(), u"K1"_s, 2019);
    Hesaplar(u"K1"_s, 2019, {{"600 03", "10002", 18, "391 03", "7"}, {"391 03", "10002", 18, "", "7"}});
    SatirYaz(c(), u"K1"_s, 2019, 1, "2019-04-10", "600 03", "0", "1000");
    SatirYaz(c(), u"K1"_s, 2019, 1, "2019-04-10", "391 03", "0", "180");
    TKDVBeyannamesi b(2019, u"K1"_s, true);
    EXPECT_EQ(b.Aylik(4).GecersizTevkifatHesaplari, QStringList({u"600 03"_s, u"391 03"_s}));
    EXPECT_EQ(b.UcAylik(2).GecersizTevkifatHesaplari.size(), 2);
    EXPECT_TRUE(b.Aylik(3).GecersizTevkifatHesaplari.isEmpty());
}

TEST_F(KdvBeyanMotoru, TheFirmsStepRoundsOrTruncates)
{
    const struct
    {
        int adim;
        const char *tutar;
        Currency beklenen;
    } durumlar[] = {{1000, "1499", tl(1000)},
                    {1000, "1500", tl(2000)},
                    {250, "1499", tl(1250)},
                    {0, "1499.4", tl(1499, 40)},
                    {1, "1499.4", tl(1499, 40)}};
    int yil = 2010;
    for (const auto &d : durumlar) {
        FirmaYaz(c(), u"K1"_s, yil, "0", d.adim);
        TKDVBeyannamesi b(yil, u"K1"_s, true);
        Currency t;
        ASSERT_TRUE(ParaMetniOku(QString::fromLatin1(d.tutar).replace(u'.', u','), t));
        EXPECT_EQ(b.KDVYuvarla(t), d.beklenen) << d.adim << " " << d.tutar;
        ++yil;
    }
}

TEST_F(KdvBeyanMotoru, DeductibleVatGoesUnderTheCodeOfItsYearAndOnlyFromFamily191)
{
    for (int yil : {2018, 2019}) {
        FirmaYaz(c(), u"K1"_s, yil);
        Hesaplar(u"K1"_s, yil, {{"191 01", "0", 18}, {"1910", "0", 18}});
        SatirYaz(c(), u"K1"_s, yil, 1, QStringLiteral("%1-05-10").arg(yil).toLatin1().constData(), "191 01", "180",
                 "0");
        SatirYaz(c(), u"K1"_s, yil, 1, QStringLiteral("%1-05-10").arg(yil).toLatin1().constData(), "1910", "999", "0");
    }
    const struct
    {
        int yil;
        const char *kod, *oteki;
    } durumlar[] = {{2018, "102", "108"}, {2019, "108", "102"}};
    for (const auto &d : durumlar) {
        TKDVBeyannamesi b(d.yil, u"K1"_s, true);
        TKDVAyi &a = b.Aylik(5);
        const int r = a.IndirimBul(QString::fromLatin1(d.kod));
        ASSERT_GE(r, 0) << d.yil;
        EXPECT_EQ(a.Indirimler.GetCurrCells(1, r), tl(180));
        EXPECT_EQ(a.IndirimBul(QString::fromLatin1(d.oteki)), -1);
        EXPECT_EQ(a.IndKDVDO.GetCurrCells(2, satir(a.IndKDVDO, 18)), tl(180));
        EXPECT_EQ(a.IndKDVDO.GetCurrCells(1, satir(a.IndKDVDO, 18)), tl(1000));
        EXPECT_EQ(a.IndKDVDOToplami, tl(180)) << "1910 is not under 191";
        EXPECT_EQ(a.Tablo5_DevredenKDV, tl(180));
        EXPECT_EQ(b.Aylik(6).Indirimler.GetCurrCells(1, b.Aylik(6).IndirimBul(u"101"_s)), tl(180));
    }
}

TEST_F(KdvBeyanMotoru, ReturnsFollowTheRulesOfTheirDateAroundFirstNovember2017)
{
    FirmaYaz(c(), u"K1"_s, 2017);
    Hesaplar(
        u"K1"_s, 2017,
        {{"391 09", "504", 18, "", "", 0, 1}, {"391 08", "0", 18, "", "", 0, 1}, {"153 01", "0", 0, "", "", 0, 0, 3}});
    SatirYaz(c(), u"K1"_s, 2017, 1, "2017-10-31", "391 09", "0", "50");
    SatirYaz(c(), u"K1"_s, 2017, 2, "2017-12-05", "391 09", "0", "70");
    SatirYaz(c(), u"K1"_s, 2017, 3, "2017-11-01", "391 08", "0", "30");
    SatirYaz(c(), u"K1"_s, 2017, 4, "2017-11-01", "153 01", "0", "400");
    SatirYaz(c(), u"K1"_s, 2017, 5, "2017-10-20", "153 01", "0", "600");
    TKDVBeyannamesi b(2017, u"K1"_s, true);
    EXPECT_EQ(b.Aylik(10).Tablo3_IlaveEdilecekKDV, tl(50));
    EXPECT_EQ(b.Aylik(10).DigerIslemler.Satir(), 0) << "returned goods count from November 2017";
    EXPECT_EQ(b.Aylik(12).Tablo3_IlaveEdilecekKDV, Currency());
    EXPECT_EQ(b.Aylik(12).DigerIslemler.Satir(), 0);
    TKDVAyi &k = b.Aylik(11);
    const int r = k.DigerIslemBul(u"504"_s);
    ASSERT_GE(r, 0);
    EXPECT_EQ(k.DigerIslemler.GetCurrCells(1, r), tl(400));
    EXPECT_EQ(k.DigerIslemler.GetCurrCells(2, r), tl(30));
    EXPECT_EQ(k.Tablo3_ToplamKDV, tl(30));
}

TEST_F(KdvBeyanMotoru, AMonthOf2024SeedsAndFillsTheTwentyPercentRow)
{
    FirmaYaz(c(), u"K1"_s, 2024);
    Hesaplar(u"K1"_s, 2024, {{"600 01", "0", 0, "391 01"}, {"391 01", "0", 20}, {"191 01", "0", 20}});
    SatirYaz(c(), u"K1"_s, 2024, 1, "2024-05-10", "600 01", "0", "1000");
    SatirYaz(c(), u"K1"_s, 2024, 1, "2024-05-10", "391 01", "0", "200");
    SatirYaz(c(), u"K1"_s, 2024, 2, "2024-05-11", "191 01", "60", "0");
    TKDVBeyannamesi b(2024, u"K1"_s, true);
    TKDVAyi &a = b.Aylik(5);
    ASSERT_EQ(a.TevkifatUygulanmayanIslemler.Satir(), 3);
    EXPECT_EQ(satir(a.TevkifatUygulanmayanIslemler, 8), -1);
    const int r = satir(a.TevkifatUygulanmayanIslemler, 20);
    ASSERT_EQ(r, 2);
    EXPECT_EQ(a.TevkifatUygulanmayanIslemler.GetCurrCells(2, r), tl(200));
    EXPECT_EQ(a.Tablo5_OdenecekKDV, tl(140));
    // a month across the change seeds both sets
    FirmaYaz(c(), u"K2"_s, 2023);
    TKDVBeyannamesi t(2023, u"K2"_s, true);
    EXPECT_EQ(t.Aylik(7).TevkifatUygulanmayanIslemler.Satir(), 5);
    EXPECT_EQ(t.Aylik(8).TevkifatUygulanmayanIslemler.Satir(), 3);
}

TEST_F(KdvBeyanMotoru, CreditCardCollectionsCountOutsideOpeningVouchers)
{
    FirmaYaz(c(), u"K1"_s, 2019, "0", 0, 0, "108");
    SatirYaz(c(), u"K1"_s, 2019, 1, "2019-01-01", "108 01", "900", "0", 3);
    SatirYaz(c(), u"K1"_s, 2019, 2, "2019-01-05", "108 01", "250", "0", 0);
    SatirYaz(c(), u"K1"_s, 2019, 3, "2019-01-06", "1080", "70", "0", 0);
    TKDVBeyannamesi b(2019, u"K1"_s, true);
    EXPECT_EQ(b.Aylik(1).KrediKartiTutari, tl(250));
    EXPECT_EQ(b.Aylik(1).Tablo6_KrediKartiTutari, tl(250));
}

// Export and other operations: a ledger sale puts its base from the income account and its booked VAT from the VAT
// account on the same row, an operating-book sale both from its one line.
TEST_F(KdvBeyanMotoru, ExportAndOtherOperationsTakeBaseAndVatFromBothBooks)
{
    FirmaYaz(c(), u"K1"_s, 2019);
    Hesaplar(u"K1"_s, 2019,
             {{"600 04", "701", 18, "391 04"},
              {"391 04", "701", 18},
              {"600 05", "501", 18, "391 05"},
              {"391 05", "501", 18}});
    SatirYaz(c(), u"K1"_s, 2019, 1, "2019-06-10", "600 04", "0", "1000");
    SatirYaz(c(), u"K1"_s, 2019, 1, "2019-06-10", "391 04", "0", "12");
    SatirYaz(c(), u"K1"_s, 2019, 2, "2019-06-11", "600 05", "0", "400");
    SatirYaz(c(), u"K1"_s, 2019, 2, "2019-06-11", "391 05", "0", "72");
    FirmaYaz(c(), u"I2"_s, 2019);
    IsletmeHesabiYaz(c(), u"I2"_s, 2019, "IHRACAT", 7, "702", 18);
    IsletmeHesabiYaz(c(), u"I2"_s, 2019, "DIGER", 7, "501", 18);
    IsletmeSatiriYaz(c(), u"I2"_s, 2019, "2019-06-10", 1, "IHRACAT", "700", "14");
    IsletmeSatiriYaz(c(), u"I2"_s, 2019, "2019-06-11", 1, "DIGER", "300", "54");

    const struct
    {
        const char *firma, *ihracKodu;
        bool muhasebe;
        Currency ihracTutar, ihracFarki, digerTutar, digerKdv;
    } durumlar[] = {{"K1", "701", true, tl(1000), tl(168), tl(400), tl(72)},
                    {"I2", "702", false, tl(700), tl(112), tl(300), tl(54)}};
    for (const auto &d : durumlar) {
        TKDVBeyannamesi b(2019, QString::fromLatin1(d.firma), d.muhasebe);
        TKDVAyi &a = b.Aylik(6);
        const int ih = a.IhracBul(QString::fromLatin1(d.ihracKodu), oran(18));
        ASSERT_GE(ih, 0) << d.firma;
        EXPECT_EQ(a.IhracKaydiylaTeslimler.GetCurrCells(1, ih), d.ihracTutar) << d.firma;
        // the computed VAT less the booked one
        EXPECT_EQ(a.IhracKaydiylaTeslimler.GetCurrCells(4, ih), d.ihracFarki) << d.firma;
        const int di = a.DigerIslemBul(u"501"_s);
        ASSERT_GE(di, 0) << d.firma;
        EXPECT_EQ(a.DigerIslemler.GetCurrCells(1, di), d.digerTutar) << d.firma;
        EXPECT_EQ(a.DigerIslemler.GetCurrCells(2, di), d.digerKdv) << d.firma;
        EXPECT_EQ(b.UcAylik(2).IhracKaydiylaTeslimler.GetCurrCells(1, 0), d.ihracTutar) << d.firma;
    }
}

TEST_F(KdvBeyanMotoru, SingleEntryLinesByVoucherKindAndAccountGroup)
{
    FirmaYaz(c(), u"I1"_s, 2017);
    // groups as stored: 5 purchases, 7 sales, 8 purchase returns, 14 fixed-asset sales
    IsletmeHesabiYaz(c(), u"I1"_s, 2017, "ALIS", 5, "0", 18);
    IsletmeHesabiYaz(c(), u"I1"_s, 2017, "SATIS", 7, "0", 18);
    IsletmeHesabiYaz(c(), u"I1"_s, 2017, "IADE", 8, "0", 18);
    IsletmeHesabiYaz(c(), u"I1"_s, 2017, "DEMIRBAS", 14, "0", 18);
    IsletmeHesabiYaz(c(), u"I1"_s, 2017, "MUAF", 7, "0", 18, "", true);
    IsletmeSatiriYaz(c(), u"I1"_s, 2017, "2017-11-03", 0, "ALIS", "1000", "180");
    IsletmeSatiriYaz(c(), u"I1"_s, 2017, "2017-11-04", 1, "SATIS", "1000", "180");
    IsletmeSatiriYaz(c(), u"I1"_s, 2017, "2017-11-02", 1, "IADE", "100", "18");
    IsletmeSatiriYaz(c(), u"I1"_s, 2017, "2017-10-31", 1, "IADE", "200", "36");
    IsletmeSatiriYaz(c(), u"I1"_s, 2017, "2017-11-05", 0, "DEMIRBAS", "0", "9");
    IsletmeSatiriYaz(c(), u"I1"_s, 2017, "2017-11-06", 1, "YOK", "0", "0", "250");
    IsletmeSatiriYaz(c(), u"I1"_s, 2017, "2017-11-07", 1, "MUAF", "500", "90", "30");
    TKDVBeyannamesi b(2017, u"I1"_s, false);
    TKDVAyi &k = b.Aylik(11);
    EXPECT_EQ(k.Indirimler.GetCurrCells(1, k.IndirimBul(u"102"_s)), tl(180));
    EXPECT_EQ(k.IndKDVDOToplami, tl(180));
    const int r = satir(k.TevkifatUygulanmayanIslemler, 18);
    EXPECT_EQ(k.TevkifatUygulanmayanIslemler.GetCurrCells(1, r), tl(1000));
    EXPECT_EQ(k.TevkifatUygulanmayanIslemler.GetCurrCells(2, r), tl(180));
    const int d = k.DigerIslemBul(u"504"_s);
    ASSERT_GE(d, 0);
    EXPECT_EQ(k.DigerIslemler.GetCurrCells(1, d), tl(100));
    EXPECT_EQ(k.DigerIslemler.GetCurrCells(2, d), tl(18));
    EXPECT_EQ(k.Tablo3_IlaveEdilecekKDV, tl(9));
    EXPECT_EQ(k.KrediKartiTutari, tl(280));
    EXPECT_EQ(b.Aylik(10).Tablo3_IlaveEdilecekKDV, tl(36));
    EXPECT_EQ(b.Aylik(10).DigerIslemler.Satir(), 0);
}

// The year model reads the firm and year of the context it is given, not the current ones: B's return while A is
// current, and A's own when asked for it.
TEST_F(KdvBeyanMotoru, AnotherFirmsYearReadsThatFirmWhileOneIsCurrent)
{
    FirmaYaz(c(), u"KA"_s, 2019, "500");
    FirmaYaz(c(), u"KB"_s, 2019);
    Hesaplar(u"KB"_s, 2019, {{"600 01", "0", 0, "391 01"}, {"391 01", "0", 18}, {"120 01"}});
    SatirYaz(c(), u"KB"_s, 2019, 1, "2019-03-10", "600 01", "0", "1000");
    SatirYaz(c(), u"KB"_s, 2019, 1, "2019-03-10", "391 01", "0", "180");
    FirmaSec(u"KA"_s, 2019);
    const TCalismaBaglami kb = GecerliCalismaBaglami().Firmasi(u"KB"_s, 2019);

    TKDVBeyannamesi b(kb, true);
    EXPECT_EQ(b.Yil(), 2019);
    EXPECT_EQ(b.Aylik(1).Tablo5_DevredenKDV, Currency()) << "A's carried VAT is not B's";
    EXPECT_EQ(b.Aylik(3).Tablo1_ToplamTutar, tl(1000));
    EXPECT_EQ(b.Aylik(3).Tablo5_OdenecekKDV, tl(180));
    EXPECT_EQ(kdvbeyan::KDVOdenecekOku(kb, true, false, 3), std::optional<Currency>(tl(180)));
    EXPECT_EQ(kdvbeyan::KDVOdenecekOku(kb, true, false, 13), std::nullopt);

    TKDVBeyannamesi a(GecerliCalismaBaglami(), true);
    EXPECT_EQ(a.Aylik(3).Tablo1_ToplamTutar, Currency());
    EXPECT_EQ(a.Aylik(3).Tablo5_DevredenKDV, tl(500));
}

} // namespace
