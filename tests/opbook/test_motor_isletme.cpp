// The operating book's engines over the real schema, without the program and without widgets, over one firm year
// written through the posting service: the book summary, the goods analysis, the subsidiary ledger, the trial
// balance and their lists, the book's pages written to PDF and read back with pdftotext, and the withholding list.
#include "components/rapor/MetinOlcusu.h"
#include "components/rapor/RaporModeli.h"
#include "database/FbVeritabani.h"
#include "database/Firma.h"
#include "firms/firma/Araclar.h"
#include "ledger/DefterSayfasi.h"
#include "ledger/IsletmeHesapPlani.h"
#include "ledger/MuavinSatirlari.h"
#include "opbook/IslMizanSatirlari.h"
#include "opbook/IslMuavinSatirlari.h"
#include "opbook/IsletmeDefteriSayfalari.h"
#include "opbook/IsletmeHesapOzeti.h"
#include "tests/ledger/PdfMetni.h"
#include "tests/opbook/IsletmeYili.h"
#include "tests/support/TestVeritabani.h"

#include <QFont>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <array>
#include <map>

using namespace Qt::StringLiterals;
using namespace isletme_yili;

namespace {

class IsletmeMotoru : public TamVeritabaniTesti
{
protected:
    void SetUp() override
    {
        TamVeritabaniTesti::SetUp();
        FirmaSec(u"I1"_s, 2024);
        IsletmeYiliniYaz([this](const QString &sql) { Calistir(sql); });
        // the shared chart lives as long as the process: none is left from another test's database
        IsletmeHesapPlaniniBosalt();
    }

    void TearDown() override
    {
        IsletmeHesapPlaniniBosalt();
        TamVeritabaniTesti::TearDown();
    }

    // the book of the fixture firm's whole year
    static TIsletmeDefteriSecenekleri yilinDefteri()
    {
        TIsletmeDefteriSecenekleri s;
        s.FirmaKodu = u"I1"_s;
        s.Yil = 2024;
        s.BaslangicTarihi = QDate(2024, 1, 1);
        s.BitisTarihi = QDate(2024, 12, 31);
        return s;
    }

    static void muavinListele(TIslMuavinModeli &model, const QString &kod1, const QString &kod2, const QDate &bas,
                              const QDate &bit)
    {
        std::vector<TIslMuavinSatiri> satirlar;
        QString hata;
        ASSERT_TRUE(IsletmeMuavinSatirlari(GecerliCalismaBaglami(), kod1, kod2, bas, bit, satirlar, &hata))
            << hata.toStdString();
        model.SatirlariAta(std::move(satirlar), 2024);
    }
};

// The book summary of the fixture year against hand-computed tables: the fiscal kind leaves the expense the law
// does not accept out, the commercial one takes it in; at 31 December the counted stock closes the year, before
// it the margins estimate the stock (1,250 of sales at 25 % cost 1,000, the return of 125 gives back 100).
TEST_F(IsletmeMotoru, TheBookSummaryOfTheYearEqualsTheHandComputedTable)
{
    struct TDurum
    {
        const char *Ad;
        THesapOzetiTipi Tip;
        QDate Bas, Bit;
        std::array<double, ioAlanSayisi> Beklenen;
    };
    const TDurum durumlar[] = {
        {"year, fiscal", hotMali, QDate(2024, 1, 1), QDate(2024, 12, 31), {500,  1470, 100,  1870, 500,  120,
                                                                           2490, 1435, 3925, 2000, 1250, 125,
                                                                           3125, 800,  3925, 0,    3925, 1070,
                                                                           3250, 1970, 300,  1370, 1125, 400}},
        {"year, commercial", hotTicari, QDate(2024, 1, 1), QDate(2024, 12, 31), {500,  1470, 100,  1870, 550,  120,
                                                                                 2540, 1385, 3925, 2000, 1250, 125,
                                                                                 3125, 800,  3925, 0,    3925, 1070,
                                                                                 3250, 2020, 300,  1370, 1125, 400}},
        {"zero dates are the year", hotMali, QDate(), QDate(), {500,  1470, 100,  1870, 500,  120,  2490, 1435,
                                                                3925, 2000, 1250, 125,  3125, 800,  3925, 0,
                                                                3925, 1070, 3250, 1970, 300,  1370, 1125, 400}},
        {"first half: estimated stock", hotMali, QDate(2024, 1, 1), QDate(2024, 6, 30), {500,  1470, 100,  1870, 500,
                                                                                         120,  2490, 1605, 4095, 2000,
                                                                                         1250, 125,  3125, 970,  4095,
                                                                                         0,    4095, 900,  3250, 1970,
                                                                                         300,  1370, 1125, 400}},
        {"first quarter", hotMali, QDate(2024, 1, 1), QDate(2024, 3, 31), {500,  1470, 0,    1970, 500,  120,
                                                                           2590, 1630, 4220, 2000, 1250, 0,
                                                                           3250, 970,  4220, 0,    4220, 1000,
                                                                           3250, 1970, 300,  1470, 1250, 400}},
        {"January: a loss", hotMali, QDate(2024, 1, 1), QDate(2024, 1, 31), {500,  1000, 0, 1500, 500, 0,    2000, 0,
                                                                             2000, 0,    0, 0,    0,   1500, 1500, 500,
                                                                             2000, 0,    0, 1500, 300, 1000, 0,    0}},
    };
    for (const TDurum &d : durumlar) {
        TIsletmeOzetTutarlari ozet;
        QString hata;
        // the end date comes first
        ASSERT_TRUE(IsletmeHesapOzetiHazirla(u"I1"_s, 2024, d.Tip, ozet, d.Bit, d.Bas, &hata))
            << d.Ad << " " << hata.toStdString();
        for (int i = 0; i < ioAlanSayisi; ++i) {
            EXPECT_EQ(ozet[size_t(i)], tl(d.Beklenen[size_t(i)]))
                << d.Ad << ": " << IsletmeOzetAlanAdi(i).toStdString() << " " << ozet[size_t(i)].Ondalik();
        }
        // both sides of the summary balance
        EXPECT_EQ(ozet[ioGiderToplam], ozet[ioGelirToplam]) << d.Ad;
    }

    // the empty firm code and year -1 are the current firm and working year
    TIsletmeOzetTutarlari gecerli, acik;
    ASSERT_TRUE(IsletmeHesapOzetiHazirla(QString(), -1, hotMali, gecerli, QDate(2024, 12, 31), QDate(2024, 1, 1)));
    ASSERT_TRUE(IsletmeHesapOzetiHazirla(u"I1"_s, 2024, hotMali, acik, QDate(2024, 12, 31), QDate(2024, 1, 1)));
    EXPECT_EQ(gecerli, acik);
}

TEST_F(IsletmeMotoru, TheBookSummaryRefusesAReversedRangeAndNoFirm)
{
    const struct
    {
        const char *Ad, *Firma;
        qint32 Yil;
        QDate Bas, Bit;
        const char *Mesaj;
    } durumlar[] = {
        {"reversed", "I1", 2024, QDate(2024, 6, 1), QDate(2024, 5, 31),
         "Başlangıç tarihi bitiş tarihinden sonra olamaz."},
        {"no year", "I1", 0, QDate(), QDate(), "Henüz firma seçilmemiş."},
    };
    for (const auto &d : durumlar) {
        TIsletmeOzetTutarlari ozet;
        ozet.fill(tl(1));
        QString hata;
        EXPECT_FALSE(IsletmeHesapOzetiHazirla(QString::fromLatin1(d.Firma), d.Yil, hotMali, ozet, d.Bit, d.Bas, &hata))
            << d.Ad;
        EXPECT_EQ(hata, QString::fromUtf8(d.Mesaj)) << d.Ad;
        for (const Currency &c : ozet) {
            EXPECT_EQ(c, Currency()) << d.Ad;
        }
    }
}

// The goods analysis of 153: its sub-accounts written with a blank count, 1530 does not; the year's end takes the
// counted closing stock, an earlier end the computed one; an account the chart lacks gives zeros.
TEST_F(IsletmeMotoru, TheGoodsAnalysisGivesTheCostByTheMargin)
{
    struct TDurum
    {
        const char *Ad, *Kod;
        QDate Bas, Bit;
        std::array<qint64, maAlanSayisi> Beklenen; // whole lira and whole quantities
    };
    const TDurum durumlar[] = {
        {"153 to 30 November", "153", QDate(2024, 1, 1), QDate(2024, 11, 30), {500,  5,    1400, 14,  280, 100, 1,  0,
                                                                               1250, 6,    250,  125, 1,   25,  13, 5,
                                                                               1300, 1125, 900,  225, 0,   13,  900}},
        {"153 to 31 December: the count",
         "153",
         QDate(2024, 1, 1),
         QDate(2024, 12, 31),
         {500, 5, 1400, 14, 280, 100, 1, 0, 1250, 6, 250, 125, 1, 25, 13, 5, 1300, 1125, 900, 225, 0, 10, 800}},
        {"153 in February: sales only", "153", QDate(2024, 2, 1), QDate(2024, 2, 29), {500,  5,   0,    0,  0,   0,
                                                                                       0,    0,   1250, 6,  250, 0,
                                                                                       0,    0,   0,    6,  0,   1250,
                                                                                       1000, 250, 0,    -1, -500}},
        {"1530 alone", "1530", QDate(), QDate(), {0, 0, 70, 0, 0,  0, 0, 0, 0, 0, 0, 0,
                                                  0, 0, 0,  0, 70, 0, 0, 0, 0, 0, 70}},
        {"missing account", "999", QDate(), QDate(), {}},
        // a sub-account takes its own lines only, with the margin and stock of its first part
        {"153 02 alone", "153 02", QDate(2024, 1, 1), QDate(2024, 11, 30), {500,  5,    0,    0,   0, 0,  0,   0,
                                                                            1250, 6,    250,  0,   0, 0,  0,   6,
                                                                            0,    1250, 1000, 250, 0, -1, -500}},
    };
    for (const TDurum &d : durumlar) {
        TMalHesabiAnalizi a;
        QString hata;
        ASSERT_TRUE(
            IsletmeHesapAnaliziHazirla(u"I1"_s, 2024, QString::fromLatin1(d.Kod), d.Bas, d.Bit, nullptr, a, &hata))
            << d.Ad << hata.toStdString();
        for (int i = 0; i < maAlanSayisi; ++i) {
            EXPECT_EQ(a[size_t(i)], Currency::Tamsayi(d.Beklenen[size_t(i)]))
                << d.Ad << ": " << MalAnalizAlanAdi(i).toStdString();
        }
    }

    // a chart the caller prepared is used as it is
    TIsletmeHesapPlani plan;
    plan.Hazirla(ihaTumAlanlar, u"I1"_s, 2024);
    TMalHesabiAnalizi kendi, hazir;
    ASSERT_TRUE(IsletmeHesapAnaliziHazirla(u"I1"_s, 2024, u"153"_s, QDate(), QDate(), nullptr, kendi));
    ASSERT_TRUE(IsletmeHesapAnaliziHazirla(u"I1"_s, 2024, u"153"_s, QDate(), QDate(), &plan, hazir));
    EXPECT_EQ(kendi, hazir);
    EXPECT_EQ(plan.Count(), int(std::size(kHesaplar)));

    // a margin that leaves a fraction: 1,125 of net sales at 30 % cost 865.3846..., rounded once to 865.38
    plan.HesapBul(u"153"_s)->fOrtalamaKarHaddiOrani = 30;
    TMalHesabiAnalizi kesirli;
    ASSERT_TRUE(
        IsletmeHesapAnaliziHazirla(u"I1"_s, 2024, u"153"_s, QDate(2024, 1, 1), QDate(2024, 11, 30), &plan, kesirli));
    EXPECT_EQ(kesirli[maSatilanMalMaliyeti], Currency::HamDegerden(8653800));
    EXPECT_EQ(kesirli[maBrutKar], Currency::HamDegerden(2596200));
    EXPECT_EQ(kesirli[maDonemSonuMevcudu], Currency::HamDegerden(9346200));
}

// A chart whose sub-accounts are written after "." or "-" gives the goods analysis of the blank-written one: its
// lines are of 153 by the one family rule, and 1530 stays out whatever the separator.
TEST_F(IsletmeMotoru, TheGoodsAnalysisTakesSubAccountsOfAnySeparator)
{
    TMalHesabiAnalizi bosluklu;
    ASSERT_TRUE(
        IsletmeHesapAnaliziHazirla(u"I1"_s, 2024, u"153"_s, QDate(2024, 1, 1), QDate(2024, 11, 30), nullptr, bosluklu));
    QString onceki = u" "_s;
    for (const QString &ayrac : {u"."_s, u"-"_s}) {
        SCOPED_TRACE(ayrac.toStdString());
        for (const char *tablo : {"PEL_ISL_HESAP_PLANI", "PEL_ISL_FIS"})
            Calistir(u"UPDATE %1 SET HESAP_KODU = REPLACE(HESAP_KODU, '%2', '%3') WHERE FIRMA_KODU = 'I1'"_s.arg(
                QString::fromLatin1(tablo), onceki, ayrac));
        onceki = ayrac;
        IsletmeHesapPlaniniBosalt();
        TMalHesabiAnalizi a;
        QString hata;
        ASSERT_TRUE(IsletmeHesapAnaliziHazirla(u"I1"_s, 2024, u"153"_s, QDate(2024, 1, 1), QDate(2024, 11, 30), nullptr,
                                               a, &hata))
            << hata.toStdString();
        EXPECT_EQ(a, bosluklu);
        // a sub-account asked for itself takes its family's margin and stock as with a blank
        TMalHesabiAnalizi alt;
        ASSERT_TRUE(IsletmeHesapAnaliziHazirla(u"I1"_s, 2024, u"153"_s + ayrac + u"02"_s, QDate(2024, 1, 1),
                                               QDate(2024, 11, 30), nullptr, alt));
        EXPECT_EQ(alt[maSatisTutari], Currency::Tamsayi(1250));
        EXPECT_EQ(alt[maDonemBasiMevcudu], Currency::Tamsayi(500));
    }
}

// With no firm chosen every reading of the current firm says so and gives nothing.
TEST_F(IsletmeMotoru, WithoutAFirmEveryReadingSaysSo)
{
    const QString onceki = Firma.GercekKod;
    Firma.GercekKod.clear();
    const QString beklenen = u"Henüz firma seçilmemiş."_s;
    QString hata;
    std::vector<TIslMuavinSatiri> muavin;
    EXPECT_FALSE(
        IsletmeMuavinSatirlari(GecerliCalismaBaglami(), QString(), QString(), QDate(), QDate(), muavin, &hata));
    EXPECT_EQ(hata, beklenen);
    hata.clear();
    std::vector<TIslMizanSatiri> mizan;
    EXPECT_FALSE(IsletmeMizanSatirlari(QDate(), QDate(), false, mizan, &hata));
    EXPECT_EQ(hata, beklenen);
    hata.clear();
    TIsletmeOzetTutarlari ozet;
    EXPECT_FALSE(IsletmeHesapOzetiHazirla(QString(), 2024, hotMali, ozet, QDate(), QDate(), &hata));
    EXPECT_EQ(hata, beklenen);
    hata.clear();
    TMalHesabiAnalizi analiz;
    EXPECT_FALSE(IsletmeHesapAnaliziHazirla(QString(), 2024, u"153"_s, QDate(), QDate(), nullptr, analiz, &hata));
    EXPECT_EQ(hata, beklenen);
    Firma.GercekKod = onceki;
    EXPECT_TRUE(muavin.empty());
    EXPECT_TRUE(mizan.empty());
}

// The withholdings on the self-employment receipts over the book the posting service wrote: one entry per payer
// of the income lines with withholding, in its month.
TEST_F(IsletmeMotoru, TheWithholdingListGroupsTheReceiptsByPayer)
{
    QList<TSMMKesintisi> liste;
    SMMKesintileriniAl(u"I1"_s, false, liste, QDate(2024, 1, 1), QDate(2024, 12, 31));
    ASSERT_EQ(liste.size(), 1);
    EXPECT_EQ(liste[0].Adet, 1);
    EXPECT_EQ(liste[0].Tutar, tl(2000));
    EXPECT_EQ(liste[0].Stopaj, tl(400));
    EXPECT_EQ(liste[0].Subat, tl(2000));
    EXPECT_EQ(liste[0].Unvani, u"SATIR M-1"_s);
    SMMKesintileriniAl(u"I1"_s, false, liste, QDate(2024, 3, 1), QDate(2024, 12, 31));
    EXPECT_TRUE(liste.isEmpty());
}

struct TBeklenenMuavin
{
    const char *Hesap, *Tarih, *Evrak, *Tutar, *KDV, *Stopaj, *Toplam, *Bakiye;
};

// The subsidiary ledger against a hand-computed table: the amount carried from before the start, then every line
// with the running total.
TEST_F(IsletmeMotoru, TheSubsidiaryLedgerCarriesTheBalanceAndRunsItThroughTheLines)
{
    struct TDurum
    {
        const char *Ad, *Kod1, *Kod2;
        QDate Bas, Bit;
        std::vector<TBeklenenMuavin> Satirlar;
    };
    const TDurum durumlar[] = {
        {"purchases from February",
         "153 01",
         "153 01",
         QDate(2024, 2, 1),
         QDate(2024, 12, 31),
         {{"153 01", "01.02.2024", "DEVİR", "1.000,00", "200,00", "", "1.200,00", "1.000,00"},
          {"153 01", "10.03.2024", "A-2", "400,00", "80,00", "", "480,00", "1.400,00"}}},
        {"the expenses from February",
         "1 01",
         "1 03",
         QDate(2024, 2, 1),
         QDate(2024, 12, 31),
         {{"1 01", "01.02.2024", "DEVİR", "500,00", "100,00", "100,00", "500,00", "500,00"},
          {"1 02", "10.03.2024", "D-1", "120,00", "", "", "120,00", "120,00"},
          {"1 03", "01.02.2024", "DEVİR", "50,00", "", "", "50,00", "50,00"}}},
        {"whole year of the income",
         "2 01",
         "2 01",
         QDate(2024, 1, 1),
         QDate(2024, 12, 31),
         {{"2 01", "20.02.2024", "M-1", "2.000,00", "400,00", "400,00", "2.000,00", "2.000,00"}}},
    };
    TIslMuavinModeli model;
    using S = TIslMuavinModeli;
    for (const TDurum &d : durumlar) {
        SCOPED_TRACE(d.Ad);
        muavinListele(model, QString::fromLatin1(d.Kod1), QString::fromLatin1(d.Kod2), d.Bas, d.Bit);
        ASSERT_EQ(model.rowCount(), int(d.Satirlar.size()));
        for (int r = 0; r < int(d.Satirlar.size()); ++r) {
            const TBeklenenMuavin &b = d.Satirlar[size_t(r)];
            EXPECT_EQ(model.Metin(r, S::sHesapKodu), QString::fromUtf8(b.Hesap)) << r;
            EXPECT_EQ(model.Metin(r, S::sTarih), QString::fromUtf8(b.Tarih)) << r;
            EXPECT_EQ(model.Metin(r, S::sEvrakNo), QString::fromUtf8(b.Evrak)) << r;
            EXPECT_EQ(model.Metin(r, S::sTutar), QString::fromUtf8(b.Tutar)) << r;
            EXPECT_EQ(model.Metin(r, S::sKDV), QString::fromUtf8(b.KDV)) << r;
            EXPECT_EQ(model.Metin(r, S::sStopaj), QString::fromUtf8(b.Stopaj)) << r;
            EXPECT_EQ(model.Metin(r, S::sToplam), QString::fromUtf8(b.Toplam)) << r;
            EXPECT_EQ(model.Metin(r, S::sBakiye), QString::fromUtf8(b.Bakiye)) << r;
            const bool devir = model.Satirlar()[size_t(r)].Devir;
            EXPECT_EQ(devir, QByteArray(b.Evrak) == "DEVİR") << r;
            // a line shows its voucher number, the carried amount none
            EXPECT_EQ(model.Metin(r, S::sFisNo).isEmpty(), devir) << r;
        }
    }
}

// The names come from the chart as stored when the ledger is prepared: an account another user opened after the
// shared chart was read has its name, a code no chart holds says so.
TEST_F(IsletmeMotoru, TheSubsidiaryLedgerNamesTheAccountsAsTheChartStoresThemNow)
{
    ASSERT_NE(IsletmeHesapPlani().HesapBul(u"2 01"_s), nullptr);
    Calistir(u"INSERT INTO PEL_ISL_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU, HESAP_ADI, HESAP_TURU) VALUES (2024, "
             "'I1', '2 02', 'KİRA GELİRİ', %1)"_s.arg(int(ihgGelir)));
    for (const char *kod : {"2 02", "2 09"})
        Calistir(u"INSERT INTO PEL_ISL_FIS (YIL, FIRMA_KODU, FIS_NO, FIS_TURU, TARIH, HESAP_KODU, TUTAR, KDV, STOPAJ) "
                 "VALUES (2024, 'I1', 90, 1, '2024-07-01', '%1', 60, 0, 0)"_s.arg(QString::fromLatin1(kod)));
    TIslMuavinModeli model;
    muavinListele(model, u"2 02"_s, u"2 09"_s, QDate(), QDate());
    ASSERT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.Metin(0, TIslMuavinModeli::sHesapAdi), u"KİRA GELİRİ"_s);
    EXPECT_EQ(model.Metin(1, TIslMuavinModeli::sHesapAdi), GecersizHesapAdi(u"2 09"_s));
    EXPECT_EQ(model.Metin(1, TIslMuavinModeli::sBakiye), u"60,00"_s);
}

// Reversed filters are refused with their message, and the caller's rows stay.
TEST_F(IsletmeMotoru, BadFiltersAreRefusedWithTheirMessage)
{
    const struct
    {
        const char *Kod1, *Kod2;
        QDate Bas, Bit;
        const char *Mesaj;
    } hatalar[] = {
        {"", "", QDate(2024, 5, 1), QDate(2024, 4, 1), "Başlangıç tarihi bitiş tarihinden sonra olamaz."},
        {"2", "1", QDate(2024, 1, 1), QDate(2024, 12, 31), "Başlangıç hesap kodu bitiş hesap kodundan büyük olamaz."},
    };
    for (const auto &h : hatalar) {
        std::vector<TIslMuavinSatiri> satirlar(1);
        QString hata;
        EXPECT_FALSE(IsletmeMuavinSatirlari(GecerliCalismaBaglami(), QString::fromLatin1(h.Kod1),
                                            QString::fromLatin1(h.Kod2), h.Bas, h.Bit, satirlar, &hata));
        EXPECT_EQ(hata, QString::fromUtf8(h.Mesaj));
        EXPECT_EQ(satirlar.size(), size_t(1));
    }
    std::vector<TIslMizanSatiri> mizan(1);
    QString hata;
    EXPECT_FALSE(IsletmeMizanSatirlari(QDate(2024, 3, 1), QDate(2024, 2, 1), false, mizan, &hata));
    EXPECT_EQ(hata, u"Başlangıç tarihi bitiş tarihinden sonra olamaz."_s);
    EXPECT_EQ(mizan.size(), size_t(1));
}

// The trial balance: every account's totals over the range, a group account the sum of the accounts it begins; its
// list marks the groups bold.
TEST_F(IsletmeMotoru, TheTrialBalanceTotalsTheAccountsAndTheirGroups)
{
    std::vector<TIslMizanSatiri> satirlar;
    QString hata;
    ASSERT_TRUE(IsletmeMizanSatirlari(QDate(2024, 1, 1), QDate(2024, 3, 31), false, satirlar, &hata))
        << hata.toStdString();
    const struct
    {
        const char *Kod;
        double Tutar, KDV, Stopaj, Kredili;
    } beklenen[] = {
        {"1", 670, 100, 100, 0},    {"1 01", 500, 100, 100, 0},    {"1 02", 120, 0, 0, 0},      {"1 03", 50, 0, 0, 0},
        {"153", 2650, 530, 0, 300}, {"153 01", 1400, 280, 0, 300}, {"153 02", 1250, 250, 0, 0}, {"1530", 70, 0, 0, 0},
        {"2", 2000, 400, 400, 0},   {"2 01", 2000, 400, 400, 0},
    };
    ASSERT_EQ(satirlar.size(), std::size(beklenen));
    for (size_t i = 0; i < std::size(beklenen); ++i) {
        const TIslMizanSatiri &s = satirlar[i];
        EXPECT_EQ(s.HesapKodu, QString::fromLatin1(beklenen[i].Kod)) << i;
        EXPECT_EQ(s.Tutar, tl(beklenen[i].Tutar)) << beklenen[i].Kod;
        EXPECT_EQ(s.KDV, tl(beklenen[i].KDV)) << beklenen[i].Kod;
        EXPECT_EQ(s.Stopaj, tl(beklenen[i].Stopaj)) << beklenen[i].Kod;
        EXPECT_EQ(s.Kredili, tl(beklenen[i].Kredili)) << beklenen[i].Kod;
    }

    TIslMizanModeli model;
    model.SatirlariAta(satirlar, 2024);
    using S = TIslMizanModeli;
    for (int r = 0; r < model.rowCount(); ++r) {
        EXPECT_EQ(model.index(r, S::sHesapAdi).data(Qt::FontRole).value<QFont>().bold(), satirlar[size_t(r)].Grup) << r;
    }
    // 153: 2,650 + 530 VAT, no withholding
    EXPECT_EQ(model.Metin(4, S::sToplam), u"3.180,00"_s);
    EXPECT_EQ(model.Metin(4, S::sStopaj), QString());
    EXPECT_EQ(model.Metin(4, S::sKredili), u"300,00"_s);

    // the accounts without a line in the range come with the box
    ASSERT_TRUE(IsletmeMizanSatirlari(QDate(2024, 1, 1), QDate(2024, 3, 31), true, satirlar));
    EXPECT_EQ(satirlar.size(), std::size(kHesaplar));
}

// The book written to PDF: the expense pages carry their totals, the income side follows, the summary page closes
// with the profit; short pages break with the totals carried; no firm is refused.
TEST_F(IsletmeMotoru, TheBookPrintsItsSidesAndItsSummary)
{
    TIsletmeDefteriSecenekleri s = yilinDefteri();
    Rapor::THazirRapor defter;
    QString hata;
    ASSERT_TRUE(IsletmeDefteriHazirla(s, defter, &hata)) << hata.toStdString();
    EXPECT_EQ(defter.Sayfalar.size(), 3u);
    QTemporaryDir klasor;
    const QString metin = RaporPdfMetni(defter, klasor.filePath(u"isletme.pdf"_s));
    ASSERT_FALSE(metin.isEmpty());
    const QStringList sayfalar = metin.split(u'\f', Qt::SkipEmptyParts);
    ASSERT_GE(sayfalar.size(), 3);
    EXPECT_TRUE(sayfalar[0].contains(u"İşletme Defteri - Gider"_s));
    EXPECT_TRUE(sayfalar[0].contains(u"A-1"_s));
    EXPECT_FALSE(sayfalar[0].contains(u"M-1"_s));
    EXPECT_TRUE(sayfalar[0].contains(QRegularExpression(u"Toplam\\s+1\\.595,00\\s+670,00\\s+405,00"_s)))
        << sayfalar[0].toStdString();
    EXPECT_TRUE(sayfalar[0].contains(u"405,00"_s));
    EXPECT_TRUE(sayfalar[1].contains(u"İşletme Defteri - Gelir"_s));
    EXPECT_TRUE(sayfalar[1].contains(u"M-1"_s));
    EXPECT_TRUE(sayfalar[1].contains(u"3.350,00"_s)) << sayfalar[1].toStdString();
    EXPECT_TRUE(sayfalar[2].contains(u"İşletme Hesap Özeti"_s));
    EXPECT_TRUE(sayfalar[2].contains(QRegularExpression(u"KAR\\s+1\\.435,00"_s))) << sayfalar[2].toStdString();
    EXPECT_TRUE(sayfalar[2].contains(QRegularExpression(u"Dönem Sonu Emtia Mevcudu\\s+800,00"_s)));
    // a field without an amount of the summary still prints its zero
    EXPECT_TRUE(sayfalar[2].contains(QRegularExpression(u"ZARAR\\s+0,00"_s))) << sayfalar[2].toStdString();

    // pages break with the totals carried
    s.BaslangicTarihi = s.BitisTarihi = QDate();
    s.SayfaSatirSayisi = 2;
    Rapor::THazirRapor kucuk;
    ASSERT_TRUE(IsletmeDefteriHazirla(s, kucuk));
    // seven expense lines on four pages, three income lines on two, the summary
    EXPECT_EQ(kucuk.Sayfalar.size(), 7u);
    const auto sayfaMetni = [](const Rapor::THazirSayfa &p) {
        QStringList m;
        for (const auto &n : p.Nesneler)
            m << n.Metin;
        return m;
    };
    EXPECT_TRUE(sayfaMetni(kucuk.Sayfalar[1]).contains(u"Önceki Sayfadan Nakli Yekün"_s));
    EXPECT_TRUE(sayfaMetni(kucuk.Sayfalar[0]).contains(u"Nakli Yekün"_s));
    EXPECT_TRUE(sayfaMetni(kucuk.Sayfalar[0]).contains(u"Dönem: 01.01.2024 - 31.12.2024"_s));

    s.FirmaKodu.clear();
    EXPECT_FALSE(IsletmeDefteriHazirla(s, kucuk, &hata));
    EXPECT_EQ(hata, u"Defter için firma ve çalışma yılı seçilmelidir."_s);
}

// The expense page read cell by cell under its captions: goods bought and the other expenses stand in their own
// columns, each line in the one its account's group names, and both total apart; the voucher and the document
// number stand in their own cells with a gap between them. The income side keeps its one amount column.
TEST_F(IsletmeMotoru, TheExpensePageKeepsGoodsExpensesAndNumbersInTheirOwnCells)
{
    TIsletmeDefteriSecenekleri s = yilinDefteri();
    Rapor::THazirRapor defter;
    QString hata;
    ASSERT_TRUE(IsletmeDefteriHazirla(s, defter, &hata)) << hata.toStdString();
    ASSERT_EQ(defter.Sayfalar.size(), 3u);

    // a page's cells: the caption whose column a text stands in, by the line it stands on
    struct TCizelge
    {
        QStringList Basliklar;
        std::map<double, std::map<QString, const Rapor::THazirNesne *>> Satirlar;
    };
    const auto cizelge = [](const Rapor::THazirSayfa &p) {
        TCizelge c;
        // a caption's lines stand in its column, the last on the captions' line
        std::vector<std::pair<const Rapor::THazirNesne *, QString>> basliklar;
        for (const auto &n : p.Nesneler)
            if (n.Alan.top() == kDefterSutunBasligi) {
                QStringList satirlar;
                for (const auto &u : p.Nesneler)
                    if (u.Alan.top() > kDefterSutunBasligi - 4 && u.Alan.top() <= kDefterSutunBasligi &&
                        u.Alan.left() == n.Alan.left())
                        satirlar << u.Metin;
                basliklar.emplace_back(&n, satirlar.join(u' '));
                c.Basliklar << satirlar.join(u' ');
            }
        for (const auto &n : p.Nesneler) {
            if (n.Alan.top() < kDefterGovdeBasi)
                continue;
            for (const auto &[b, ad] : basliklar)
                if (n.Alan.left() >= b->Alan.left() - 1e-6 && n.Alan.right() <= b->Alan.right() + 1e-6) {
                    EXPECT_EQ(c.Satirlar[n.Alan.top()].count(ad), 0u) << n.Metin.toStdString();
                    c.Satirlar[n.Alan.top()][ad] = &n;
                }
        }
        return c;
    };
    const auto hucre = [](const std::map<QString, const Rapor::THazirNesne *> &satir, const char *baslik) {
        const auto i = satir.find(QString::fromUtf8(baslik));
        return i == satir.end() ? QString() : i->second->Metin;
    };

    const TCizelge gider = cizelge(defter.Sayfalar[0]);
    EXPECT_EQ(gider.Basliklar, (QStringList{u"Tarih"_s, u"Fiş No"_s, u"Evrak No"_s, u"Hesap Kodu"_s, u"Açıklama"_s,
                                            u"Satın Alınan Mal Bedeli"_s, u"Giderler"_s, u"KDV"_s}));
    const struct
    {
        const char *FisNo, *Evrak, *Hesap, *Mal, *Gider, *KDV;
    } beklenen[] = {
        {"1", "A-1", "153 01", "1.000,00", "", "200,00"},
        {"1", "K-1", "1 01", "", "500,00", "100,00"},
        {"1", "C-1", "1 03", "", "50,00", ""},
        {"2", "A-2", "153 01", "400,00", "", "80,00"},
        {"2", "D-1", "1 02", "", "120,00", ""},
        {"2", "A-3", "1530", "70,00", "", ""},
        {"3", "I-1", "153 03", "125,00", "", "25,00"},
        {"", "", "", "1.595,00", "670,00", "405,00"},
    };
    ASSERT_EQ(gider.Satirlar.size(), std::size(beklenen));
    size_t i = 0;
    for (const auto &[y, satir] : gider.Satirlar) {
        const auto &b = beklenen[i++];
        EXPECT_EQ(hucre(satir, "Fiş No"), QString::fromLatin1(b.FisNo)) << i;
        EXPECT_EQ(hucre(satir, "Evrak No"), QString::fromLatin1(b.Evrak)) << i;
        EXPECT_EQ(hucre(satir, "Hesap Kodu"), QString::fromLatin1(b.Hesap)) << i;
        EXPECT_EQ(hucre(satir, "Satın Alınan Mal Bedeli"), QString::fromLatin1(b.Mal)) << i;
        EXPECT_EQ(hucre(satir, "Giderler"), QString::fromLatin1(b.Gider)) << i;
        EXPECT_EQ(hucre(satir, "KDV"), QString::fromLatin1(b.KDV)) << i;
        if (satir.count(u"Fiş No"_s) && satir.count(u"Evrak No"_s)) {
            // where the voucher number's text ends and the document number's begins
            const Rapor::THazirNesne &f = *satir.at(u"Fiş No"_s), &e = *satir.at(u"Evrak No"_s);
            const double fisSonu = f.Alan.left() + Rapor::MetinBoslukX + Rapor::MetinGenisligi(f.Metin, f.YaziTipi);
            EXPECT_GE(e.Alan.left() + Rapor::MetinBoslukX - fisSonu, 5.0) << i;
        }
    }
    EXPECT_EQ(hucre(std::prev(gider.Satirlar.end())->second, "Açıklama"), u"Toplam"_s);

    const TCizelge gelir = cizelge(defter.Sayfalar[1]);
    EXPECT_EQ(gelir.Basliklar, (QStringList{u"Tarih"_s, u"Fiş No"_s, u"Evrak No"_s, u"Hesap Kodu"_s, u"Açıklama"_s,
                                            u"Tutar"_s, u"KDV"_s}));
    ASSERT_FALSE(gelir.Satirlar.empty());
    EXPECT_EQ(hucre(std::prev(gelir.Satirlar.end())->second, "Tutar"), u"3.350,00"_s);

    // the printed page reads the voucher and the document number apart
    QTemporaryDir klasor;
    const QString metin = RaporPdfMetni(defter, klasor.filePath(u"isletme.pdf"_s));
    const QString ilk = metin.split(u'\f', Qt::SkipEmptyParts).value(0);
    EXPECT_TRUE(ilk.contains(u"Satın Alınan"_s)) << ilk.toStdString();
    EXPECT_TRUE(ilk.contains(QRegularExpression(u"Mal Bedeli\\s+Giderler\\s+KDV"_s))) << ilk.toStdString();
    EXPECT_FALSE(ilk.contains(u"1 K-1"_s)) << ilk.toStdString();
    EXPECT_TRUE(ilk.contains(u"K-1"_s));

    // the carried totals keep both columns apart across the pages
    s.SayfaSatirSayisi = 2;
    Rapor::THazirRapor kucuk;
    ASSERT_TRUE(IsletmeDefteriHazirla(s, kucuk));
    const TCizelge ikinci = cizelge(kucuk.Sayfalar[1]);
    ASSERT_FALSE(ikinci.Satirlar.empty());
    const auto &devir = ikinci.Satirlar.begin()->second;
    EXPECT_EQ(hucre(devir, "Açıklama"), u"Önceki Sayfadan Nakli Yekün"_s);
    EXPECT_EQ(hucre(devir, "Satın Alınan Mal Bedeli"), u"1.000,00"_s);
    EXPECT_EQ(hucre(devir, "Giderler"), u"500,00"_s);
}

// The book's columns grow to their widest text: a long document number and an amount of eight digits stay whole
// and inside their columns on both sides' pages.
TEST_F(IsletmeMotoru, TheBooksColumnsHoldTheirWidestText)
{
    const TFis buyuk[] = {
        {eftGider, QDate(2024, 5, 2), {{"1 01", 12345678.90, 2469135.78, 0, 0, 0, "FT2024-00012345"}}}};
    IsletmeFisleriniYaz(u"I1"_s, 2024, buyuk);
    TIsletmeDefteriSecenekleri s = yilinDefteri();
    Rapor::THazirRapor defter;
    QString hata;
    ASSERT_TRUE(IsletmeDefteriHazirla(s, defter, &hata)) << hata.toStdString();
    ASSERT_GE(defter.Sayfalar.size(), 2u);
    for (size_t p = 0; p + 1 < defter.Sayfalar.size(); ++p)
        for (const Rapor::THazirNesne &n : defter.Sayfalar[p].Nesneler) {
            if (n.Tur == Rapor::TNesneTuru::Metin && !n.Metin.isEmpty()) {
                EXPECT_LE(Rapor::MetinGenisligi(n.Metin, n.YaziTipi) + 2 * Rapor::MetinBoslukX, n.Alan.width() + 1e-6)
                    << n.Metin.toStdString();
            }
        }
    QTemporaryDir klasor;
    const QString metin = RaporPdfMetni(defter, klasor.filePath(u"isletme.pdf"_s));
    EXPECT_TRUE(metin.contains(u"FT2024-00012345"_s)) << metin.toStdString();
    EXPECT_TRUE(metin.contains(u"12.345.678,90"_s)) << metin.toStdString();
    EXPECT_TRUE(metin.contains(u"2.469.135,78"_s)) << metin.toStdString();
}

} // namespace
