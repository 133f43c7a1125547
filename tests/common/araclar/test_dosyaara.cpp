/*
 * Runs the file finder over a small real folder tree that is built anew for each test. A search is
 * set up through public members and optional callbacks, run by Basla, which has finished when it
 * returns, and then read from DosyaListesi. The tests cover masks, size limits, the order of
 * results and callbacks, stopping from inside a callback, and searching for text within files.
 */
#include "common/araclar/DosyaAra.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A small tree:
//   Rapor.FR3 (10)  ozet.fr3 (99)  Liste.XML (100)  not.txt (5)  README (3)  .gizli.xml (4)
//   alt/Ana.XML (20)  alt/BANA.XML (20)  alt/derin/son.Fr3 (1)
//   .git/x.xml (1)                       (a folder beginning with "." is not entered)
class DosyaAraTesti : public ::testing::Test
{
protected:
    // The sizes sit on both sides of the limits used below: 99 against 100, and 5 for the upper
    // limit. If the temporary folder cannot be made, the fatal assertion keeps the test body from
    // running.
    void SetUp() override
    {
        ASSERT_TRUE(fKlasor.isValid());
        yaz(u"Rapor.FR3"_s, 10);
        yaz(u"ozet.fr3"_s, 99);
        yaz(u"Liste.XML"_s, 100);
        yaz(u"not.txt"_s, 5);
        yaz(u"README"_s, 3);
        yaz(u".gizli.xml"_s, 4);
        yaz(u"alt/Ana.XML"_s, 20);
        yaz(u"alt/BANA.XML"_s, 20);
        yaz(u"alt/derin/son.Fr3"_s, 1);
        yaz(u".git/x.xml"_s, 1);
    }

    // A non-empty icerik decides the content and boy is then ignored; otherwise the file gets boy
    // letters "a". Parent folders are made as needed. The assertion leaves only this helper, so a
    // test goes on after a failed open.
    void yaz(const QString &yol, int boy, const QByteArray &icerik = {})
    {
        const QString tam = fKlasor.filePath(yol);
        QDir().mkpath(QFileInfo(tam).absolutePath());
        QFile f(tam);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(icerik.isEmpty() ? QByteArray(boy, 'a') : icerik);
    }

    // Paths below the tree's root, in the order found.
    QStringList bulunanlar(const TDosyaAra &ara) const
    {
        QStringList yollar;
        ara.DosyaListesi().AssignTo(yollar);
        // The slash belongs to the cut prefix. A doubled slash in a found path would therefore
        // show up at the front of the result and fail the comparison.
        const QString kok = fKlasor.path() + u'/';
        for (QString &y : yollar)
            y = y.mid(kok.size());
        return yollar;
    }

    // Removes the tree with everything in it when the fixture is destroyed.
    QTemporaryDir fKlasor;
};

TEST_F(DosyaAraTesti, MaskelerBoyutlarVeAltKlasorler)
{
    struct Durum
    {
        const char *ad;
        QStringList turler;
        QStringList istenmeyen;
        bool altKlasorler;
        // A limit of 0 means no limit, for both bounds.
        qint64 enAz;
        qint64 enFazla;
        QStringList beklenen;
    };
    // Results within a folder come in character code order: "." first, then capitals, then small
    // letters, so README stands before Rapor.FR3 and not.txt after both. Masks cover the whole
    // name: "A*.XML" takes Ana.XML but not BANA.XML. "*." does not narrow the result to names
    // without an extension, and the unwanted mask ".*" removes every file. Both size limits are
    // inclusive: 100 passes "at least 100" and 5 passes "at most 5".
    const std::vector<Durum> durumlar = {
        {"hepsi",
         {},
         {},
         false,
         0,
         0,
         {u".gizli.xml"_s, u"Liste.XML"_s, u"README"_s, u"Rapor.FR3"_s, u"not.txt"_s, u"ozet.fr3"_s}},
        // One mask: letter case does not matter.
        {"tek maske", {u"*.fr3"_s}, {}, false, 0, 0, {u"Rapor.FR3"_s, u"ozet.fr3"_s}},
        // Subfolders first, depth first, then the folder's own files.
        {"alt klasörler", {u"*.FR3"_s}, {}, true, 0, 0, {u"alt/derin/son.Fr3"_s, u"Rapor.FR3"_s, u"ozet.fr3"_s}},
        {"iki tür", {u"*.XML"_s, u"*.TXT"_s}, {}, false, 0, 0, {u".gizli.xml"_s, u"Liste.XML"_s, u"not.txt"_s}},
        {"gövde maskesi", {u"A*.XML"_s}, {}, true, 0, 0, {u"alt/Ana.XML"_s}},
        {"uzantısız",
         {u"*."_s, u"README"_s},
         {},
         false,
         0,
         0,
         {u".gizli.xml"_s, u"Liste.XML"_s, u"README"_s, u"Rapor.FR3"_s, u"not.txt"_s, u"ozet.fr3"_s}},
        {"istenmeyen", {u"*.*"_s}, {u"*.fr3"_s, u".*"_s}, false, 0, 0, {}},
        {"istenmeyen uzantı", {}, {u"*.FR3"_s, u"R*"_s}, false, 0, 0, {u".gizli.xml"_s, u"Liste.XML"_s, u"not.txt"_s}},
        {"en az 100", {}, {}, false, 100, 0, {u"Liste.XML"_s}},
        {"en fazla 5", {}, {}, true, 0, 5, {u"alt/derin/son.Fr3"_s, u".gizli.xml"_s, u"README"_s, u"not.txt"_s}},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        TDosyaAra ara;
        ara.BaslamaYeri = fKlasor.path();
        ara.DosyaTuru = d.turler;
        ara.IstenmeyenDosyalar = d.istenmeyen;
        ara.AltKlasorler = d.altKlasorler;
        ara.BoyutEnAz = d.enAz;
        ara.BoyutEnFazla = d.enFazla;
        ara.Basla();
        EXPECT_EQ(bulunanlar(ara), d.beklenen);
        EXPECT_FALSE(ara.Ariyor());
    }
}

TEST_F(DosyaAraTesti, OlaylarVeSonucOgeleri)
{
    TDosyaAra ara;
    // Given with a trailing slash here and without one in the table test; the paths must come out
    // with single slashes either way.
    ara.BaslamaYeri = fKlasor.path() + u'/';
    ara.AltKlasorler = true;
    ara.DosyaTuru = {u"*.xml"_s};
    QStringList olaylar;
    ara.Basladi = [&] { olaylar << u"başladı"_s; };
    ara.Bitti = [&] { olaylar << u"bitti"_s; };
    ara.Klasor = [&](const QString &k) { olaylar << u"klasör "_s + k.mid(fKlasor.path().size()); };
    // The item is passed on while the search is still running, and its own folder equals the
    // folder argument.
    ara.Dosya = [&](const QString &k, const TDosyaListesiOgesi &o) {
        EXPECT_TRUE(ara.Ariyor());
        EXPECT_EQ(o.Klasor, k);
        olaylar << u"dosya "_s + o.DosyaAdi;
    };
    ara.Basla();
    // A folder is announced on entry, before its subfolders, but its files are reported after
    // them. So all three folders come first, then the files of alt, then those of the root. The
    // folder .git is not announced at all.
    EXPECT_EQ(olaylar,
              (QStringList{u"başladı"_s, u"klasör /"_s, u"klasör /alt/"_s, u"klasör /alt/derin/"_s, u"dosya Ana.XML"_s,
                           u"dosya BANA.XML"_s, u"dosya .gizli.xml"_s, u"dosya Liste.XML"_s, u"bitti"_s}));
    // Masks are upper-cased in place when the search starts.
    EXPECT_EQ(ara.DosyaTuru, QStringList{u"*.XML"_s});

    const TDosyaListesiOgesi &ilk = ara.DosyaListesi().GetItem(0);
    EXPECT_EQ(ilk.Klasor, fKlasor.path() + u"/alt/"_s);
    EXPECT_EQ(ilk.Boyut, 20);
    EXPECT_EQ(ilk.Tarih, QFileInfo(ilk.TamYol()).lastModified());
    // Index 2 is .gizli.xml, following the two files of alt. Masking leaves its other attributes
    // out of the check.
    EXPECT_EQ(ara.DosyaListesi().GetItem(2).OzNitelik & faHidden, faHidden);
    EXPECT_GE(ara.Sure(), 0);
    EXPECT_GE(ara.FinishTime(), ara.StartTime());

    // AddTo appends and keeps what is there: 1 old entry and 4 found files make 5. A null target
    // is ignored.
    QStringList liste{u"önce"_s};
    ara.DosyaListesi().AddTo(&liste);
    ara.DosyaListesi().AddTo(nullptr);
    EXPECT_EQ(liste.size(), 5);
    TDosyaListesi kopya;
    ara.DosyaListesi().AssignTo(kopya);
    EXPECT_EQ(kopya.Count(), 4);

    // A folder that does not exist: start, the folder once, end, nothing found.
    TDosyaAra yok;
    yok.BaslamaYeri = fKlasor.filePath(u"olmayan"_s);
    yok.AltKlasorler = true;
    int klasorler = 0, uclar = 0;
    yok.Klasor = [&](const QString &) { ++klasorler; };
    yok.Basladi = [&] { ++uclar; };
    yok.Bitti = [&] { ++uclar; };
    yok.Basla();
    EXPECT_EQ(klasorler, 1);
    EXPECT_EQ(uclar, 2);
    EXPECT_EQ(yok.DosyaListesi().Count(), 0);
}

TEST_F(DosyaAraTesti, BitirMevcutDosyadanSonraDurdururBittiYineGelir)
{
    TDosyaAra ara;
    ara.BaslamaYeri = fKlasor.path();
    ara.AltKlasorler = true;
    bool bitti = false;
    // Stopping from the callback keeps the file being reported, which is why exactly one entry is
    // expected.
    ara.Dosya = [&](const QString &, const TDosyaListesiOgesi &) { ara.Bitir(); };
    ara.Bitti = [&] { bitti = true; };
    ara.Basla();
    EXPECT_EQ(ara.DosyaListesi().Count(), 1);
    EXPECT_TRUE(bitti);
    EXPECT_FALSE(ara.Ariyor());
    // The stop request does not outlive the search.
    ara.Dosya = nullptr;
    // The second run starts with an empty list: of the ten files made, nine are found, without
    // .git/x.xml. Results kept from the first run would give ten.
    ara.Basla();
    EXPECT_EQ(ara.DosyaListesi().Count(), 9);
}

TEST_F(DosyaAraTesti, IcerikAramasiBlokSinirindaDaBulur)
{
    // The text straddles the 64 KiB block border.
    QByteArray buyuk(65536 - 3, 'x');
    // The text begins at offset 65533, so 3 of its 12 bytes lie in the first block and 9 in the
    // next.
    buyuk += "Aranan Metin";
    buyuk += QByteArray(1000, 'y');
    yaz(u"icerik/buyuk.dat"_s, 0, buyuk);
    yaz(u"icerik/kucuk.dat"_s, 0, "bir aranan metin burada");
    yaz(u"icerik/yok.dat"_s, 0, "hiçbir şey");

    struct Durum
    {
        // True means that letter case is ignored: only then is the small-letter text in kucuk.dat
        // found.
        bool buyukKucuk;
        QStringList beklenen;
    };
    for (const Durum &d : {Durum{true, {u"buyuk.dat"_s, u"kucuk.dat"_s}}, Durum{false, {u"buyuk.dat"_s}}}) {
        SCOPED_TRACE(d.buyukKucuk);
        TDosyaAra ara;
        ara.BaslamaYeri = fKlasor.filePath(u"icerik"_s);
        ara.IcindeAranacak = u"Aranan Metin"_s;
        ara.BuyukKucukHarf = d.buyukKucuk;
        QStringList sorulan;
        ara.IcindeAraniyor = [&](const QString &, const QString &ad) { sorulan << ad; };
        ara.Basla();
        QStringList adlar;
        for (const TDosyaListesiOgesi &o : ara.DosyaListesi().Ogeler())
            adlar << o.DosyaAdi;
        EXPECT_EQ(adlar, d.beklenen);
        // The callback comes once for each file searched, also for the one without a match.
        EXPECT_EQ(sorulan.size(), 3);
    }
    TDosyaAra ara;
    const QString buyukYol = fKlasor.filePath(u"icerik/buyuk.dat"_s);
    // The result is a position counted from 1, with 0 for not found, while the start argument
    // counts from 0. Offset 65533 is thus reported as 65534, and a start at 65534 already misses
    // the match. The first "y" is at 65533 + 12 = 65545, reported as 65546. A file that does not
    // exist also gives 0.
    EXPECT_EQ(ara.DosyaIcindeAra(buyukYol, u"Aranan"_s), 65536 - 3 + 1);
    EXPECT_EQ(ara.DosyaIcindeAra(buyukYol, u"Aranan"_s, 65536 - 2), 0);
    EXPECT_EQ(ara.DosyaIcindeAra(buyukYol, u"yyy"_s, 65536), 65536 - 3 + 12 + 1);
    EXPECT_EQ(ara.DosyaIcindeAra(fKlasor.filePath(u"olmayan.dat"_s), u"a"_s), 0);
}

} // namespace
