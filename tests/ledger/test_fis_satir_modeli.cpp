// The voucher grids' line model on its own, without widgets: texts read and written through the money text, the
// totals kept up cell by cell, the growing last row, a posting object filled from the values and back, the
// recovery lines; and the exact percentage the operating book's VAT is computed with.
#include "common/ParaBicimi.h"
#include "ledger/Entegrasyon.h"
#include "ledger/FisSatirModeli.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

Currency tl(const char *metin)
{
    Currency c;
    EXPECT_TRUE(ParaMetniOku(QString::fromUtf8(metin), c)) << metin;
    return c;
}

struct TModel
{
    TFisSatirModeli m;
    QStringList reddedilenler;
    QList<std::pair<int, int>> degisenler;
    int toplamBildirimi = 0;

    explicit TModel(const QList<TFisSutunTanimi> &sutunlar, int yil = 2024) : m(sutunlar)
    {
        m.SetYil(yil);
        QObject::connect(&m, &TFisSatirModeli::MetinReddedildi,
                         [this](int, int, const QString &mesaj) { reddedilenler << mesaj; });
        QObject::connect(&m, &TFisSatirModeli::HucreDegisti, [this](int satir, int alan) {
            degisenler.append({satir, alan});
        });
        QObject::connect(&m, &TFisSatirModeli::ToplamlarDegisti, [this] { ++toplamBildirimi; });
    }
    bool yaz(int satir, int sutun, const QString &metin) { return m.setData(m.index(satir, sutun), metin); }
    QString metin(int satir, int sutun, int rol = Qt::DisplayRole) const
    {
        return m.index(satir, sutun).data(rol).toString();
    }
    // Every line summed again, to hold the kept totals against.
    Currency yenidenTopla(Currency TEntegrasyonFisMaddesi::*alan) const
    {
        Currency t;
        for (int r = 0; r < m.rowCount(); ++r)
            t += m.Satir(r).*alan;
        return t;
    }
};

} // namespace

TEST(FisSatirModeli, TotalsFollowEveryEditByItsDifferenceAlone)
{
    TModel l(MuhasebeFisSutunlari());
    const struct
    {
        int Satir, Sutun;
        const char *Metin;
        const char *Borc, *Alacak, *Fark;
    } adimlar[] = {
        {0, fsBorc, "1.000", "1000", "0", "1000"},
        {1, fsAlacak, "600", "1000", "600", "400"},
        {2, fsAlacak, "400,25", "1000", "1000.25", "-0.25"},
        // a changed amount leaves the old one out of the total
        {0, fsBorc, "1000,25", "1000.25", "1000.25", "0"},
        // typing the same value again changes nothing
        {0, fsBorc, "1.000,25", "1000.25", "1000.25", "0"},
        // an emptied cell is 0
        {1, fsAlacak, "", "1000.25", "400.25", "600"},
        {1, fsBorc, "-600", "400.25", "400.25", "0"},
        // a refused text keeps the cell and the totals
        {2, fsAlacak, "4OO", "400.25", "400.25", "0"},
    };
    for (const auto &a : adimlar) {
        SCOPED_TRACE(a.Metin);
        l.yaz(a.Satir, a.Sutun, QString::fromUtf8(a.Metin));
        const auto oku = [](const char *t) {
            return Currency::HamDegerden(qint64(QString::fromLatin1(t).toDouble() * 10000));
        };
        EXPECT_EQ(l.m.Toplam(ftBorc), oku(a.Borc));
        EXPECT_EQ(l.m.Toplam(ftAlacak), oku(a.Alacak));
        EXPECT_EQ(l.m.Toplam(ftFark), oku(a.Fark));
    }
    EXPECT_EQ(l.m.Toplam(ftBorc), l.yenidenTopla(&TEntegrasyonFisMaddesi::Borc));
    EXPECT_EQ(l.m.Toplam(ftAlacak), l.yenidenTopla(&TEntegrasyonFisMaddesi::Alacak));

    // The operating book's line total and voucher total: net + VAT - withholding, on-credit apart.
    TModel i(IsletmeFisSutunlari());
    i.yaz(0, ifsNet, u"10.000"_s);
    i.yaz(0, ifsStopaj, u"2000"_s);
    i.yaz(1, ifsNet, u"1000"_s);
    i.yaz(1, ifsKDV, u"200"_s);
    i.yaz(1, ifsKredili, u"1200"_s);
    EXPECT_EQ(i.metin(0, ifsToplam), u"8.000,00"_s);
    EXPECT_EQ(i.metin(1, ifsToplam), u"1.200,00"_s);
    i.yaz(0, ifsStopaj, u"1000"_s);
    EXPECT_EQ(i.metin(0, ifsToplam), u"9.000,00"_s);
    EXPECT_EQ(i.m.Toplam(ftNet), Currency::Tamsayi(11000));
    EXPECT_EQ(i.m.Toplam(ftKDV), Currency::Tamsayi(200));
    EXPECT_EQ(i.m.Toplam(ftStopaj), Currency::Tamsayi(1000));
    EXPECT_EQ(i.m.Toplam(ftKredili), Currency::Tamsayi(1200));
    EXPECT_EQ(i.m.Toplam(ftToplam), Currency::Tamsayi(10200));
    // a total the program sets (a computed VAT) counts as a typed one
    i.m.DegerAta(0, faKDV, QVariant::fromValue(Currency::Tamsayi(50)));
    EXPECT_EQ(i.m.Toplam(ftToplam), Currency::Tamsayi(10250));
    EXPECT_EQ(i.m.Toplam(ftKDV), i.yenidenTopla(&TEntegrasyonFisMaddesi::KDV));
}

TEST(FisSatirModeli, ATextIsReadAsTheColumnReadsItOrRefusedWithTheCellKept)
{
    const struct
    {
        int Sutun;
        const char *Metin;
        bool Okunur;
        const char *Gosterim, *Duzenleme; // after the edit
        qint64 Ham = 0;                   // amounts: the value kept
    } durumlar[] = {
        {fsBorc, "1.234.567,89", true, "1.234.567,89", "1234567,89", 12345678900},
        {fsBorc, "1234567,89", true, "1.234.567,89", "1234567,89", 12345678900},
        {fsBorc, " 12,5 ", true, "12,50", "12,50", 125000},
        // kept as stored: rounded by the year's money rule
        {fsBorc, "1,005", true, "1,01", "1,01", 10100},
        {fsBorc, "0", true, "", "", 0},
        {fsBorc, "1x0", false, "7,00", "7,00", 70000},
        {fsBorc, "1.23,4", false, "7,00", "7,00", 70000},
        {fsBorc, "12,34567", false, "7,00", "7,00", 70000},
        {fsBorc, "99999999999999999", false, "7,00", "7,00", 70000},
        {fsBelgeTarihi, "5.3.2024", true, "05.03.2024", "05.03.2024"},
        {fsBelgeTarihi, "31.02.2024", false, "", ""},
        {fsMiktar, "2,5", true, "2,5", "2,5"},
        {fsMiktar, "iki", false, "", ""},
        {fsAciklama, "  Peşin satış ", true, "Peşin satış", "Peşin satış"},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.Metin);
        TModel l(MuhasebeFisSutunlari());
        l.m.DegerAta(0, faBorc, QVariant::fromValue(Currency::Tamsayi(7)));
        const quint64 revizyon = l.m.Revizyon();
        EXPECT_EQ(l.yaz(0, d.Sutun, QString::fromUtf8(d.Metin)), d.Okunur);
        EXPECT_EQ(l.metin(0, d.Sutun), QString::fromUtf8(d.Gosterim));
        EXPECT_EQ(l.metin(0, d.Sutun, Qt::EditRole), QString::fromUtf8(d.Duzenleme));
        if (d.Sutun == fsBorc) {
            EXPECT_EQ(l.m.Satir(0).Borc.Ham(), d.Ham);
        }
        if (d.Okunur) {
            EXPECT_TRUE(l.reddedilenler.isEmpty());
        } else {
            // told once, in the words the save used to give; nothing changed
            ASSERT_EQ(l.reddedilenler.size(), 1);
            EXPECT_TRUE(l.reddedilenler[0].startsWith(u"1. satır : "_s)) << l.reddedilenler[0].toStdString();
            EXPECT_TRUE(l.reddedilenler[0].contains(u" geçersiz ("_s + QString::fromUtf8(d.Metin).trimmed() + u")."_s))
                << l.reddedilenler[0].toStdString();
            EXPECT_EQ(l.m.Revizyon(), revizyon);
            EXPECT_TRUE(l.degisenler.isEmpty());
        }
    }

    // Up to 2004 amounts are whole lira; the computed columns take no text.
    TModel eski(MuhasebeFisSutunlari(), 2004);
    EXPECT_TRUE(eski.yaz(0, fsAlacak, u"1.234,50"_s));
    EXPECT_EQ(eski.metin(0, fsAlacak), u"1.235"_s);
    EXPECT_EQ(eski.m.Satir(0).Alacak, Currency::Tamsayi(1235));
    EXPECT_FALSE(eski.yaz(0, fsHesapAdi, u"KASA"_s));
    TModel i(IsletmeFisSutunlari());
    EXPECT_FALSE(i.yaz(0, ifsToplam, u"5"_s));
    EXPECT_FALSE(i.m.flags(i.m.index(0, ifsToplam)) & Qt::ItemIsEditable);
    EXPECT_FALSE(i.yaz(0, ifsNet, u"abc"_s));
    EXPECT_EQ(i.reddedilenler, QStringList{u"1. satır : Net tutar geçersiz (abc)."_s});
}

TEST(FisSatirModeli, TheLastRowGrowsANewOneOnceItHoldsSomething)
{
    TModel l(MuhasebeFisSutunlari());
    ASSERT_EQ(l.m.rowCount(), 1);
    // a refused text or an empty one is nothing
    l.yaz(0, fsBorc, u"x"_s);
    l.yaz(0, fsAciklama, u"  "_s);
    EXPECT_EQ(l.m.rowCount(), 1);
    l.yaz(0, fsHesapKodu, u"100.01"_s);
    EXPECT_EQ(l.m.rowCount(), 2);
    // a row above the last one fills without growing
    l.yaz(0, fsBorc, u"5"_s);
    EXPECT_EQ(l.m.rowCount(), 2);
    l.yaz(1, fsBelgeTarihi, u"01.03.2024"_s);
    EXPECT_EQ(l.m.rowCount(), 3);
    // a value the program sets on the last row grows it as well; an emptied row stays where it is
    l.m.DegerAta(2, faBorc, QVariant::fromValue(Currency::Tamsayi(1)));
    EXPECT_EQ(l.m.rowCount(), 4);
    l.yaz(1, fsBelgeTarihi, QString());
    EXPECT_EQ(l.m.rowCount(), 4);
    EXPECT_TRUE(l.m.SatirBos(1));
    EXPECT_TRUE(l.m.SatirBos(3));
    // the screen is told of typed cells only
    EXPECT_EQ(l.degisenler, (QList<std::pair<int, int>>{{0, faHesapKodu}, {0, faBorc}, {1, faTarih}, {1, faTarih}}));
}

TEST(FisSatirModeli, APostingObjectIsFilledFromTheValuesAndFillsThemBack)
{
    TEntegrasyon kayitli(GecerliCalismaBaglami());
    kayitli.DefterTipi = edtIsletme;
    TEntegrasyonFisMaddesi &a = kayitli.FisMaddeleri.Add();
    a.HesapKodu = u"G.01"_s;
    a.Aciklama = u"Kira"_s;
    a.Tarih = QDate(2024, 3, 5);
    a.Net = tl("1234567,89");
    a.Stopaj = tl("246913,58");
    // a value the grid has no column for travels with its line
    a.Miktar = 3;
    TEntegrasyonFisMaddesi &b = kayitli.FisMaddeleri.Add();
    b.HesapKodu = u"G.02"_s;
    b.Net = tl("100");
    b.KDV = tl("20");
    b.Kredili = tl("50");

    TModel l(IsletmeFisSutunlari());
    l.m.Doldur(kayitli.FisMaddeleri, [](const QString &kod) { return kod == u"G.01"_s ? u"KİRA"_s : QString(); });
    l.m.DegismediSay();
    ASSERT_EQ(l.m.rowCount(), 3);
    EXPECT_EQ(l.metin(0, ifsHesapAdi), u"KİRA"_s);
    EXPECT_EQ(l.metin(0, ifsNet), u"1.234.567,89"_s);
    EXPECT_EQ(l.metin(0, ifsToplam), u"987.654,31"_s);
    EXPECT_EQ(l.m.Toplam(ftToplam), tl("987654,31") + tl("120"));
    EXPECT_FALSE(l.m.Degisti());

    // Lines typed around an emptied one: the empty ones do not reach the posting object.
    l.yaz(1, ifsHesapKodu, QString());
    l.yaz(1, ifsNet, QString());
    l.yaz(1, ifsKDV, QString());
    l.yaz(1, ifsKredili, QString());
    l.yaz(2, ifsHesapKodu, u"G.03"_s);
    l.yaz(2, ifsNet, u"0,5"_s);
    EXPECT_TRUE(l.m.Degisti());
    TEntegrasyon fis(GecerliCalismaBaglami());
    l.m.FisMaddeleriniDoldur(fis.FisMaddeleri);
    ASSERT_EQ(fis.FisMaddeleri.Count(), 2);
    const TEntegrasyonFisMaddesi &s0 = fis.FisMaddeleri.GetItem(0);
    EXPECT_EQ(s0.Net.Ham(), 12345678900);
    EXPECT_EQ(s0.Stopaj.Ham(), 2469135800);
    EXPECT_EQ(s0.Miktar, 3);
    EXPECT_EQ(s0.Tarih, QDate(2024, 3, 5));
    EXPECT_EQ(s0.Aciklama, u"Kira"_s);
    EXPECT_EQ(fis.FisMaddeleri.GetItem(1).HesapKodu, u"G.03"_s);
    EXPECT_EQ(fis.FisMaddeleri.GetItem(1).Net.Ham(), 5000);
    fis.DefterTipi = edtIsletme;
    EXPECT_EQ(fis.FisToplami(), l.m.Toplam(ftToplam));

    // Filled again, the totals are the new voucher's alone.
    l.m.Doldur(TEntegrasyonFisMaddeleri());
    EXPECT_EQ(l.m.rowCount(), 1);
    for (TFisToplami t : {ftNet, ftKDV, ftStopaj, ftKredili, ftToplam}) {
        EXPECT_EQ(l.m.Toplam(t), Currency());
    }
}

TEST(FisSatirModeli, RecoveryLinesKeepTheValuesExactlyAndOlderTextLinesReadAsTyped)
{
    TModel l(MuhasebeFisSutunlari());
    l.yaz(0, fsHesapKodu, u"320 12345678901"_s);
    l.yaz(0, fsBorc, u"92.233.720.368,54"_s);
    l.yaz(0, fsBelgeTarihi, u"29.02.2024"_s);
    l.yaz(0, fsMiktar, u"0,125"_s);
    l.yaz(1, fsAciklama, u"yalnız açıklama"_s);
    l.yaz(2, fsAlacak, u"0,01"_s);
    const QJsonArray satirlar = l.m.KurtarmaSatirlari();
    ASSERT_EQ(satirlar.size(), 3);
    EXPECT_EQ(satirlar[0].toObject().value(u"borc").toString(), u"922337203685400"_s);
    EXPECT_EQ(satirlar[0].toObject().value(u"tarih").toString(), u"2024-02-29"_s);
    TEntegrasyonFisMaddeleri geri;
    // through the file's text, as the screen reads it
    const QJsonArray okunan = QJsonDocument::fromJson(QJsonDocument(satirlar).toJson()).array();
    ASSERT_TRUE(l.m.KurtarmaSatirlariniCoz(okunan, geri));
    TEntegrasyonFisMaddeleri once;
    l.m.FisMaddeleriniDoldur(once);
    ASSERT_EQ(geri.Count(), once.Count());
    for (int i = 0; i < geri.Count(); ++i) {
        const TEntegrasyonFisMaddesi &g = geri.GetItem(i), &o = once.GetItem(i);
        EXPECT_EQ(g.HesapKodu, o.HesapKodu);
        EXPECT_EQ(g.Aciklama, o.Aciklama);
        EXPECT_EQ(g.Tarih, o.Tarih);
        EXPECT_EQ(g.Borc, o.Borc);
        EXPECT_EQ(g.Alacak, o.Alacak);
        EXPECT_EQ(g.Miktar, o.Miktar);
    }

    // Lines that are not of the form give nothing.
    const char *const bozuklar[] = {R"([["100.01"]])", R"([{"borc":12.5}])", R"([{"borc":"1x"}])",
                                    R"([{"tarih":"2024-02-30"}])", R"([{"hesap":5}])"};
    for (const char *b : bozuklar) {
        SCOPED_TRACE(b);
        TEntegrasyonFisMaddeleri m;
        m.Add().HesapKodu = u"dokunulmadı"_s;
        EXPECT_FALSE(l.m.KurtarmaSatirlariniCoz(QJsonDocument::fromJson(b).array(), m));
        EXPECT_EQ(m.Count(), 1);
    }

    // The older file's cell texts: read as typing reads them, a text that cannot be read left out and told.
    QStringList eski(fsSutunSayisi);
    eski[fsHesapKodu] = u"100.01"_s;
    eski[fsHesapAdi] = u"KASA (hesaplanır, okunmaz)"_s;
    eski[fsBorc] = u"1234567,89"_s;
    eski[fsAlacak] = u"1x0"_s;
    eski[fsBelgeTarihi] = u"20.03.2024"_s;
    QStringList bos(fsSutunSayisi);
    bos[fsAlacak] = u"abc"_s;
    TEntegrasyonFisMaddeleri m;
    QStringList reddedilen;
    ASSERT_TRUE(l.m.MetinSatirlariniCoz(QJsonArray{QJsonArray::fromStringList(eski), QJsonArray::fromStringList(bos)},
                                        m, reddedilen));
    ASSERT_EQ(m.Count(), 1);
    EXPECT_EQ(m.GetItem(0).Borc.Ham(), 12345678900);
    EXPECT_EQ(m.GetItem(0).Alacak, Currency());
    EXPECT_EQ(m.GetItem(0).Tarih, QDate(2024, 3, 20));
    EXPECT_TRUE(m.GetItem(0).HesapTanimi.isEmpty());
    EXPECT_EQ(reddedilen, (QStringList{u"1. satır : Alacak tutarı geçersiz (1x0)."_s,
                                       u"2. satır : Alacak tutarı geçersiz (abc)."_s}));
    QStringList dar = eski;
    dar.removeLast();
    EXPECT_FALSE(l.m.MetinSatirlariniCoz(QJsonArray{QJsonArray::fromStringList(dar)}, m, reddedilen));
}

// The VAT of a net at its account's rate: exact on the fixed point, one rounding by the year's rule.
TEST(ParaYuzdesi, IsExactOnTheFixedPointAndRoundsOnce)
{
    const struct
    {
        const char *Tutar;
        double Oran;
        int Yil;
        qint64 Ham;
    } durumlar[] = {
        {"1000", 20, 2024, 2000000},
        {"1.234,56", 20, 2024, 2469100}, // 246,912
        {"0,05", 18, 2024, 100},         // 0,009 up to 0,01
        {"0,55", 0.9, 2024, 0},          // 0,00495: a first rounding to four decimals would give 0,01
        {"0,5", 1, 2024, 100},           // 0,005, a half, away from zero
        {"-100", 18, 2024, -180000},
        {"1.234", 18, 2004, 2220000}, // 222,12 in whole lira
        // the largest whole amount: the product is beyond 64 bits before its division
        {"922.337.203.685.477", 1, 2024, 92233720368547700},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.Tutar);
        EXPECT_EQ(ParaYuzdesi(tl(d.Tutar), d.Oran, d.Yil).Ham(), d.Ham);
    }
    EXPECT_THROW(ParaYuzdesi(tl("922.337.203.685.477"), 200, 2024), std::overflow_error);
}
