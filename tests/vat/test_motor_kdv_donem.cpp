// The VAT return data of one declaration period over the real schema, without the program: the rate rows, the
// withholding share, the firm's rounding step, the previous declaration, the document counts and the stored counts.
#include "common/ParaBicimi.h"
#include "database/FbVeritabani.h"
#include "database/Firma.h"
#include "tests/support/TestVeritabani.h"
#include "tests/vat/KdvYili.h"
#include "vat/KDVBelgeAdetleri.h"
#include "vat/KDVBeyan.h"
#include "vat/KDVBeyanYeni.h"

using namespace Qt::StringLiterals;
using namespace kdv_yili;
using kdvbeyanyeni::BelgeSerisindenMi;
using kdvbeyanyeni::TKDVAyi;
using kdvbeyanyeni::TKDVBeyannamesi;

namespace {

Currency tl(qint64 lira, int kurus = 0)
{
    return Currency::HamDegerden(lira * Currency::Olcek + kurus * 100);
}

QDate g(const char *t)
{
    return QDate::fromString(QString::fromLatin1(t), Qt::ISODate);
}

int oranSatiri(TMatris &m, int oran)
{
    for (int r = 0; r < m.Satir(); ++r)
        if (m.GetCurrCells(0, r) == Currency::Tamsayi(oran))
            return r;
    return -1;
}

class KdvDonemMotoru : public TamVeritabaniTesti
{
protected:
    TCalistir c()
    {
        return [this](const QString &s) { Calistir(s); };
    }
    void Hesaplar(int yil, std::initializer_list<THesap> h)
    {
        for (const THesap &x : h)
            HesapYaz(c(), u"K1"_s, yil, x);
    }
    // The register row of a stored VAT return no. 1.
    void OncekiBeyan(int yil, int donemTipi, int donem, const char *devir, const char *kumulatif)
    {
        Calistir(QStringLiteral("INSERT INTO PEL_BYN_BEYANNAMELER (FIRMA_KODU, YIL, BEYAN_TIPI, DONEM_TIPI, "
                                "BEYAN_DONEMI, SONRAKI_DONEME_DEVIR, KUMULATIF_MATRAH) VALUES ('K1', %1, 0, %2, %3, "
                                "%4, %5)")
                     .arg(yil)
                     .arg(donemTipi)
                     .arg(donem)
                     .arg(QString::fromLatin1(devir), QString::fromLatin1(kumulatif)));
    }
    void Seri(int yil, const char *cinsi, const char *seri, const char *ilk, const char *son)
    {
        Calistir(QStringLiteral("INSERT INTO PEL_ONAYLI_BELGELER (YIL, FIRMA_KODU, CINSI, SERI, ILK_NO, SON_NO) "
                                "VALUES (%1, 'K1', '%2', '%3', '%4', '%5')")
                     .arg(yil)
                     .arg(QString::fromUtf8(cinsi), QString::fromUtf8(seri), QString::fromUtf8(ilk),
                          QString::fromUtf8(son)));
    }
};

} // namespace

TEST(KdvDonemModeli, DocumentNumbersBelongToTheirSeries)
{
    constexpr qint64 sonsuz = std::numeric_limits<qint64>::max();
    const struct
    {
        const char *no, *seri;
        qint64 bas, bit;
        bool beklenen;
    } durumlar[] = {
        {"A 15", "A", 10, 20, true},
        {"A15", "A", 10, 20, true},
        {"A 21", "A", 10, 20, false},
        {"B 15", "A", 10, 20, false},
        {"A 15/3", "A", 10, 20, true},
        {"A 500", "A", 10, 0, true},
        {"A 5", "A", 10, -1, true},
        {"A 5", "A", 0, sonsuz, true},
        {"A 5", "A", 0, 20, false},
        {"", "", 0, sonsuz, false},
        {"123", "", 100, 200, true},
        {"ABC", "ABC", 0, sonsuz, true},
        {"A 99999999999999999999", "A", 1, 100, false},
    };
    for (const auto &d : durumlar)
        EXPECT_EQ(BelgeSerisindenMi(QString::fromUtf8(d.no), QString::fromUtf8(d.seri), d.bas, d.bit), d.beklenen)
            << d.no << " " << d.seri << " " << d.bas << "-" << d.bit;
}

TEST(KdvDonemModeli, TheListOfPartialWithholdingAppendsEveryCall)
{
    TKDVAyi a;
    a.ParaYili = 2019;
    for (int i = 0; i < 2; ++i)
        a.KismiTevkifatListesineEkle(u"601"_s, QDate(2019, 3, 5), u"A 12"_s, u"1"_s, u"Yapım"_s, tl(1000), 18,
                                     u"5/10"_s);
    ASSERT_EQ(a.KismiTevkifatListesi.Satir(), 2);
    EXPECT_EQ(a.KismiTevkifatListesi.GetCurrCells(8, 1), tl(180));
    EXPECT_EQ(a.KismiTevkifatListesi.GetCurrCells(10, 1), tl(90));
    EXPECT_EQ(a.IndKDVDO.Sutun(), 4);
}

TEST_F(KdvDonemMotoru, AnEmptyPeriodHasTheRatesInForceAndOneCarryOverRow)
{
    const struct
    {
        int yil;
        QList<int> oranlar;
    } durumlar[] = {{2019, {1, 8, 18}}, {2024, {1, 10, 20}}};
    for (const auto &d : durumlar) {
        FirmaYaz(c(), u"K1"_s, d.yil);
        TKDVBeyannamesi b(d.yil, u"K1"_s, QDate(d.yil, 3, 1), QDate(d.yil, 3, 31), true);
        TKDVAyi &a = b.Sonuc;
        ASSERT_EQ(a.TevkifatUygulanmayanIslemler.Satir(), d.oranlar.size()) << d.yil;
        ASSERT_EQ(a.IndKDVDO.Satir(), d.oranlar.size()) << d.yil;
        for (int r = 0; r < d.oranlar.size(); ++r) {
            EXPECT_EQ(a.TevkifatUygulanmayanIslemler.GetCurrCells(0, r), Currency::Tamsayi(d.oranlar.at(r)));
            EXPECT_EQ(a.IndKDVDO.GetCurrCells(0, r), Currency::Tamsayi(d.oranlar.at(r)));
        }
        ASSERT_EQ(a.Indirimler.Satir(), 1);
        EXPECT_EQ(a.Indirimler.GetCells(0, 0).toString(), u"101"_s);
        for (TMatris *m :
             {&a.KismiTevkifatUygulananIslemler, &a.DigerIslemler, &a.IhracKaydiylaTeslimler, &a.KismiIstisnaIslemleri,
              &a.TamIstisnaIslemleri, &a.DigerIadeHakkiDoguranIslemler, &a.KismiTevkifatListesi})
            EXPECT_EQ(m->Satir(), 0) << d.yil;
        EXPECT_EQ(a.Tablo5_OdenecekKDV, Currency());
        EXPECT_EQ(b.DonemTuru, kdvbeyanyeni::bdAylik);
    }
}

TEST_F(KdvDonemMotoru, PartialWithholdingDeclaresTheSellersShareAndFilesTheRestForRefund)
{
    FirmaYaz(c(), u"K1"_s, 2019);
    // 417: a kind the buyer withholds
    Hesaplar(2019, {{"600 05", "417", 0, "391 05"}, {"391 05", "0", 18, "", "5/10"}, {"600 06", "417"}});
    SatirYaz(c(), u"K1"_s, 2019, 1, "2019-03-10", "600 05", "0", "1000", 0, u"10/03/2019*A 7*Yapım işi"_s,
             u"1234567890"_s);
    SatirYaz(c(), u"K1"_s, 2019, 2, "2019-03-11", "600 06", "0", "500");
    SatirYaz(c(), u"K1"_s, 2019, 3, "2019-03-12", "600 99", "0", "70");
    TKDVBeyannamesi b(2019, u"K1"_s, QDate(2019, 3, 1), QDate(2019, 3, 31), true);
    TKDVAyi &a = b.Sonuc;
    TMatris &t2 = a.KismiTevkifatUygulananIslemler;
    ASSERT_EQ(t2.Satir(), 1);
    EXPECT_EQ(t2.GetCurrCells(1, 0), tl(1000));
    EXPECT_EQ(t2.GetCurrCells(2, 0), tl(90)) << "the seller declares half of 180";
    EXPECT_EQ(t2.GetCells(5, 0).toString(), u"417"_s);
    ASSERT_EQ(a.DigerIadeHakkiDoguranIslemler.Satir(), 1);
    EXPECT_EQ(a.DigerIadeHakkiDoguranIslemler.GetCells(0, 0).toString(), u"417"_s);
    EXPECT_EQ(a.DigerIadeHakkiDoguranIslemler.GetCurrCells(1, 0), tl(1000));
    EXPECT_EQ(a.DigerIadeHakkiDoguranIslemler.GetCurrCells(2, 0), tl(90));
    ASSERT_EQ(a.KismiTevkifatListesi.Satir(), 1);
    EXPECT_EQ(a.KismiTevkifatListesi.GetCurrCells(8, 0), tl(180));
    EXPECT_EQ(a.KismiTevkifatListesi.GetCurrCells(10, 0), tl(90));
    EXPECT_EQ(a.KismiTevkifatListesi.GetCells(0, 0).toString(), u"1234567890"_s);
    EXPECT_EQ(a.Tablo2_ToplamKDV, tl(90));
    // a partial-withholding sale without a linked VAT account and a sale on an account the chart does not hold
    // add nothing and are named
    EXPECT_EQ(a.AtlananHesaplar, QStringList({u"600 06"_s, u"600 99"_s}));
}

TEST_F(KdvDonemMotoru, TheFirmsStepRoundsToTensAndTruncatesToFives)
{
    const struct
    {
        int adim;
        const char *tutar;
        Currency beklenen;
    } durumlar[] = {{10, "1234.56", tl(1230)},
                    {10, "1235", tl(1240)},
                    {5, "1239.99", tl(1235)},
                    {0, "1234.567", tl(1234, 57)},
                    {1, "1234.56", tl(1234, 56)}};
    for (const auto &d : durumlar) {
        Currency t;
        ASSERT_TRUE(ParaMetniOku(QString::fromLatin1(d.tutar).replace(u'.', u','), t));
        EXPECT_EQ(kdvbeyanyeni::KDVYuvarla(t, d.adim, 2019), d.beklenen) << d.adim << " " << d.tutar;
    }
    // the firm's step reaches the tables: a base of 1,234.56 at 18 % declares 222.22 rounded to 220
    FirmaYaz(c(), u"K1"_s, 2019, "0", 10);
    Hesaplar(2019, {{"600 01", "0", 0, "391 01"}, {"391 01", "0", 18}});
    SatirYaz(c(), u"K1"_s, 2019, 1, "2019-05-10", "600 01", "0", "1234.56");
    TKDVBeyannamesi b(2019, u"K1"_s, QDate(2019, 5, 1), QDate(2019, 5, 31), true);
    const int r = oranSatiri(b.Sonuc.TevkifatUygulanmayanIslemler, 18);
    ASSERT_GE(r, 0);
    EXPECT_EQ(b.Sonuc.TevkifatUygulanmayanIslemler.GetCurrCells(1, r), tl(1230));
    EXPECT_EQ(b.Sonuc.TevkifatUygulanmayanIslemler.GetCurrCells(2, r), tl(220));
    EXPECT_EQ(b.YuvarlamaAdimi(), 10);
}

TEST_F(KdvDonemMotoru, ThePreviousDeclarationGivesTheCarryOverAndTheCumulativeBase)
{
    // firm's previous-year VAT 700; stored: December 2018 carried 1,500 (cumulative 9,000), May 2019 carried 0,
    // the fourth quarter of 2018 carried 2,000
    OncekiBeyan(2018, 0, 12, "1500", "9000");
    OncekiBeyan(2019, 0, 5, "0", "4000");
    OncekiBeyan(2018, 1, 10, "2000", "8000");
    OncekiBeyan(2019, 0, 2, "300", "100");
    const struct
    {
        int ucAylik;
        const char *bas, *bit;
        Currency devreden, kumulatif;
    } durumlar[] = {
        {0, "2019-01-01", "2019-01-31", tl(1500), tl(9000)}, // January reads December of the year before
        {0, "2019-06-01", "2019-06-30", tl(700), tl(4000)},  // a carry of 0 takes the firm's previous-year VAT
        {0, "2019-03-01", "2019-03-31", tl(300), tl(100)},
        {0, "2019-08-01", "2019-08-31", tl(700), Currency()}, // nothing stored for July
        {1, "2019-01-01", "2019-03-31", tl(2000), tl(8000)},  // the first quarter reads the fourth of the year before
    };
    for (const auto &d : durumlar) {
        Calistir(u"DELETE FROM PEL_FIRMA_BILGILERI"_s);
        FirmaYaz(c(), u"K1"_s, 2019, "700", 0, d.ucAylik);
        TKDVBeyannamesi b(2019, u"K1"_s, g(d.bas), g(d.bit), true);
        const int r = b.Sonuc.IndirimBul(u"101"_s);
        ASSERT_GE(r, 0) << d.bas;
        EXPECT_EQ(b.Sonuc.Indirimler.GetCurrCells(1, r), d.devreden) << d.bas;
        EXPECT_EQ(b.Sonuc.Tablo5_DevredenKDV, d.devreden) << d.bas;
        EXPECT_EQ(b.Sonuc.OncekiDonemKumulatif, d.kumulatif) << d.bas;
        EXPECT_EQ(b.Sonuc.Tablo6_ToplamHizmetKumulatif, d.kumulatif) << d.bas;
    }
}

TEST_F(KdvDonemMotoru, SalesDocumentsCountOnceByTheKindOfTheirSeries)
{
    FirmaYaz(c(), u"K1"_s, 2019);
    Hesaplar(2019, {{"600 01", "0", 0, "391 01"}, {"391 01", "0", 18}, {"153 01"}});
    Seri(2019, "E-Arşiv", "EA", "1", "100");
    Seri(2019, "Fatura", "F", "0", "50"); // a first number of 0 with a last number takes nothing
    Seri(2019, "Döner Sermaye Alındı Belgesi", "DS", "1", "0");
    int fis = 1;
    auto satis = [&](const QString &aciklama) {
        SatirYaz(c(), u"K1"_s, 2019, fis++, "2019-04-10", "600 01", "0", "100", 0, aciklama);
    };
    satis(u"10/04/2019*EA 5*Satış"_s);
    satis(u"10/04/2019*ea 5 *Satış"_s); // the same number, upper-cased and trimmed
    satis(u"10/04/2019*EA 6*Satış"_s);
    satis(u"10/04/2019*F 7*Satış"_s);
    satis(u"10/04/2019*DS 9000*Satış"_s);
    satis(u"10/04/2019*EA 7*Y.Kasa Z.Rap."_s);
    satis(u"10/04/2019*EA 8*5-9 Y.KASA Z.RAP. (K1)"_s); // as the register's posting writes it
    // a purchase return is a document of ours too
    SatirYaz(c(), u"K1"_s, 2019, fis++, "2019-04-11", "153 01", "0", "50", 0, u"11/04/2019*EA 8*İade"_s);
    TKDVBeyannamesi b(2019, u"K1"_s, QDate(2019, 4, 1), QDate(2019, 4, 30), true);
    const auto &o = b.Sonuc.BelgeAdetleri.Otomatik;
    EXPECT_EQ(o.EArsiv, 3);
    EXPECT_EQ(o.DonerSermayeAlindiBelgesi, 1);
    EXPECT_EQ(o.Fatura, 0);
    EXPECT_EQ(o.Diger, 1);
    EXPECT_EQ(o.ToplamBelgeAdedi, 4);
    EXPECT_EQ(b.Sonuc.HataliBelgeNumaralari, QStringList({u"904 No'lu Fiş (F 7)"_s}));
    EXPECT_EQ(b.Sonuc.SatisBelgesiListesi.size(), 5);
    EXPECT_EQ(b.Sonuc.BelgeAdetleri.BeyanEdilecek.ToplamBelgeAdedi, 4);

    // without series every new number is an invoice
    Calistir(u"DELETE FROM PEL_ONAYLI_BELGELER"_s);
    TKDVBeyannamesi s(2019, u"K1"_s, QDate(2019, 4, 1), QDate(2019, 4, 30), true);
    EXPECT_EQ(s.Sonuc.BelgeAdetleri.Otomatik.Fatura, 5);
    EXPECT_TRUE(s.Sonuc.HataliBelgeNumaralari.isEmpty());
}

TEST_F(KdvDonemMotoru, StoredCountsOfAllThirteenKindsReachBothModels)
{
    FirmaYaz(c(), u"K1"_s, 2019);
    QStringList sutunlar = KDVBelgeAdediSutunlari();
    ASSERT_EQ(sutunlar.size(), kKDVBelgeTuruSayisi);
    QStringList degerler;
    for (int i = 0; i < kKDVBelgeTuruSayisi; ++i)
        degerler << QString::number(i + 1);
    Calistir(u"INSERT INTO PEL_BYN_KDV (YIL, FIRMA_KODU, DONEM, "_s + sutunlar.join(u", "_s) +
             u") VALUES (2019, "
             "'K1', 4, "_s +
             degerler.join(u", "_s) + u")"_s);
    const auto oku = KDVBelgeAdetleriOku(u"K1"_s, 2019, 4);
    ASSERT_TRUE(oku.has_value());
    EXPECT_EQ((*oku)[12], 13);
    EXPECT_FALSE(KDVBelgeAdetleriOku(u"K1"_s, 2019, 5).has_value());

    TKDVBeyannamesi b(2019, u"K1"_s, QDate(2019, 4, 1), QDate(2019, 6, 30), true);
    const auto &k = b.Sonuc.BelgeAdetleri.Kullanici;
    EXPECT_EQ(k.Fatura, 1);
    EXPECT_EQ(k.DovizveKiymetliMadenSatimBelgesi, 11);
    EXPECT_EQ(k.NoterMakbuzu, 12);
    EXPECT_EQ(k.DonerSermayeAlindiBelgesi, 13);
    EXPECT_EQ(k.ToplamBelgeAdedi, 91);
    EXPECT_EQ(b.Sonuc.BelgeAdetleri.BeyanEdilecek.ToplamBelgeAdedi, 91);

    kdvbeyan::TKDVBeyannamesi y(2019, u"K1"_s, true);
    EXPECT_EQ(y.Aylik(4).BelgeAdetleri.Kullanici.DonerSermayeAlindiBelgesi, 13);
    EXPECT_EQ(y.Aylik(4).BelgeAdetleri.Kullanici.ToplamBelgeAdedi, 91);
}

TEST_F(KdvDonemMotoru, SingleEntryLinesByVoucherKindAndGroup)
{
    FirmaYaz(c(), u"K1"_s, 2019);
    // groups as stored: 5 purchases, 7 sales
    IsletmeHesabiYaz(c(), u"K1"_s, 2019, "GID", 5, "0", 18);
    IsletmeHesabiYaz(c(), u"K1"_s, 2019, "SAT", 7, "0", 18);
    IsletmeSatiriYaz(c(), u"K1"_s, 2019, "2019-02-05", 0, "GID", "400", "72");
    IsletmeSatiriYaz(c(), u"K1"_s, 2019, "2019-02-06", 1, "SAT", "1000", "180", "250", "S 1");
    IsletmeSatiriYaz(c(), u"K1"_s, 2019, "2019-02-07", 1, "YOK", "50", "9", "0", "S 2");
    IsletmeSatiriYaz(c(), u"K1"_s, 2019, "2019-03-07", 1, "SAT", "5000", "900"); // outside the period
    TKDVBeyannamesi b(2019, u"K1"_s, QDate(2019, 2, 1), QDate(2019, 2, 28), false);
    TKDVAyi &a = b.Sonuc;
    const int r = oranSatiri(a.TevkifatUygulanmayanIslemler, 18);
    ASSERT_GE(r, 0);
    EXPECT_EQ(a.TevkifatUygulanmayanIslemler.GetCurrCells(1, r), tl(1000));
    EXPECT_EQ(a.Tablo3_KDVToplami, tl(180));
    ASSERT_GE(a.IndirimBul(u"102"_s), 0);
    EXPECT_EQ(a.Indirimler.GetCurrCells(1, a.IndirimBul(u"102"_s)), tl(72));
    EXPECT_EQ(a.IndKDVDO.GetCurrCells(1, oranSatiri(a.IndKDVDO, 18)), tl(400));
    EXPECT_EQ(a.Tablo5_OdenecekKDV, tl(108));
    EXPECT_EQ(a.Tablo6_KrediKartiTutari, tl(250)) << "credit-card collections of every income line";
    EXPECT_EQ(a.AtlananHesaplar, QStringList({u"YOK"_s}));
    EXPECT_EQ(a.BelgeAdetleri.Otomatik.Fatura, 1);
}

TEST_F(KdvDonemMotoru, LedgerLinesByTheirAccountsAroundFirstNovember2017)
{
    FirmaYaz(c(), u"K1"_s, 2017, "0", 0, 0, "108");
    Hesaplar(2017, {{"391 09", "504", 18, "", "", 0, 1},
                    {"391 08", "0", 18, "", "", 0, 1},
                    {"153 01", "0", 0, "", "", 0, 0, 3},
                    {"600 04", "701", 18, "391 04"},
                    {"391 04", "701", 18},
                    {"600 06", "10000"}});
    SatirYaz(c(), u"K1"_s, 2017, 1, "2017-10-31", "391 09", "0", "50");
    SatirYaz(c(), u"K1"_s, 2017, 2, "2017-11-05", "391 09", "0", "70");
    SatirYaz(c(), u"K1"_s, 2017, 3, "2017-11-01", "391 08", "0", "30");
    SatirYaz(c(), u"K1"_s, 2017, 4, "2017-11-01", "153 01", "0", "400");
    SatirYaz(c(), u"K1"_s, 2017, 5, "2017-10-20", "153 01", "0", "600");
    SatirYaz(c(), u"K1"_s, 2017, 6, "2017-11-10", "600 04", "0", "1000");
    SatirYaz(c(), u"K1"_s, 2017, 6, "2017-11-10", "391 04", "0", "12");
    SatirYaz(c(), u"K1"_s, 2017, 7, "2017-11-11", "600 06", "0", "300");
    SatirYaz(c(), u"K1"_s, 2017, 8, "2017-11-01", "108 01", "900", "0", 3);
    SatirYaz(c(), u"K1"_s, 2017, 9, "2017-11-12", "108 01", "250", "0");

    TKDVBeyannamesi ekim(2017, u"K1"_s, QDate(2017, 10, 1), QDate(2017, 10, 31), true);
    EXPECT_EQ(ekim.Sonuc.Tablo3_IlaveEdilecekKDV, tl(50)) << "refund-type calculated VAT is added before November";
    EXPECT_EQ(ekim.Sonuc.DigerIslemler.Satir(), 0) << "returned goods count from November 2017";

    TKDVBeyannamesi b(2017, u"K1"_s, QDate(2017, 11, 1), QDate(2017, 11, 30), true);
    TKDVAyi &a = b.Sonuc;
    EXPECT_EQ(a.Tablo3_IlaveEdilecekKDV, Currency()) << "a 504 account adds nothing from November";
    const int d = a.DigerIslemBul(u"504"_s);
    ASSERT_GE(d, 0);
    EXPECT_EQ(a.DigerIslemler.GetCurrCells(1, d), tl(400));
    EXPECT_EQ(a.DigerIslemler.GetCurrCells(2, d), tl(30));
    // an export sale is a sale at its rate and an export row, each declaring the VAT of base and rate
    const int t = oranSatiri(a.TevkifatUygulanmayanIslemler, 18);
    ASSERT_GE(t, 0);
    EXPECT_EQ(a.TevkifatUygulanmayanIslemler.GetCurrCells(1, t), tl(1000));
    EXPECT_EQ(a.TevkifatUygulanmayanIslemler.GetCurrCells(2, t), tl(180));
    EXPECT_EQ(a.TevkifatUygulanmayanIslemler.GetCurrCells(3, t), tl(168));
    const int ih = a.IhracBul(u"701"_s, Currency::Tamsayi(18));
    ASSERT_GE(ih, 0);
    EXPECT_EQ(a.IhracKaydiylaTeslimler.GetCurrCells(1, ih), tl(1000));
    EXPECT_EQ(a.IhracKaydiylaTeslimler.GetCurrCells(2, ih), tl(180));
    EXPECT_EQ(a.Tablo3_KDVToplami, tl(210));
    EXPECT_EQ(a.Tablo5_TeciedilecekKDV, tl(180));
    EXPECT_EQ(a.Tablo5_OdenecekKDV, tl(30));
    EXPECT_EQ(a.Tablo6_OzelMatrahTutari, tl(300));
    EXPECT_EQ(a.Tablo6_ToplamHizmetTutari, tl(1000) + tl(400) + tl(300));
    EXPECT_EQ(a.Tablo6_KrediKartiTutari, tl(250)) << "the opening voucher's collections do not count";
}
