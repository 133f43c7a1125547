/*
 * Fills a grid model with layout and cell data, writes it out, reads it into a fresh model and
 * compares the two. The layout goes through a file, a length-prefixed stream or plain text, and
 * the simpler content format through text and a file. The reading model gets by hand the settings
 * that the layout does not carry, before it loads. Malformed input is tested for both the return
 * value and what is left in the model.
 */
#include "components/izgara/IzgaraModeli.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A file that cannot be opened reads as empty, so the tests assert that the save succeeded before
// they compare bytes.
QByteArray Oku(const QString &yol)
{
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The tab is part of the search text, so a key does not match a longer key that begins with the
// same letters.
int SatirSayisi(const QString &metin, const QString &anahtar)
{
    int n = 0;
    for (const QString &s : metin.split(QStringLiteral("\r\n")))
        n += s.startsWith(anahtar + QLatin1Char('\t'));
    return n;
}

// A grid with something of every kind the layout file keeps.
void OrnekIzgara(TVelnaXGridModeli &g)
{
    g.setColCount(4);
    g.setRowCount(4);
    g.setGelismisSatirDenetimi(true);
    g.setBaslik(1, "Açıklama");
    g.setBaslik(2, "Tutar");
    g.Sutun(2).Hiza = taRightJustify;
    g.Sutun(2).SiralamaTipi = stSayi;
    g.Sutun(1).Tag = 7;
    g.Sutun(1).TagStr = "etiket";
    g.Sutun(3).Cerceve = CerceveBiti(xcSol) | CerceveBiti(xcAlt);
    g.Sutun(3).CizgiRengiSol = 0x0000FF;
    g.setColWidths(1, 120);
    g.SutunGizle(3);
    g.setRowHeights(2, 40);
    // The line break and the backslash here, and the tab in the next row, would clash with a
    // format of tab-separated lines unless they are escaped.
    g.setCells(1, 1, "İki satır\r\nve ters bölü \\ ile");
    g.setCells(2, 1, "1.250,50");
    g.setCells(1, 2, "sekme\tiçinde");
    g.setCells(2, 3, "şğüöçı ĞÜŞİÖÇ");
    TAlan *a = g.Alan(2, 2, true);
    a->Renk = 0xC0C0C0;
    a->HizaYatay = taCenter;
    a->HizaDikey = tlBottom;
    a->Formul = "=A1+B1";
    a->Aci = 90;
    a->KelimeBol = true;
    a->KarakterAraligi = 1.5f;
    a->CerceveRengiSol = 0x123456;
    a->ResimIndex = 2;
    // The font is copied, changed and assigned back, so family and other attributes stay as they
    // were.
    QFont kalin = a->Font.Font;
    kalin.setBold(true);
    kalin.setPointSize(11);
    a->Font.Font = kalin;
    // Joins columns 1 to 2 of row 3; the arguments are left, top, right, bottom.
    g.Grupla(GridRect(1, 3, 2, 3));
    g.Color = 0xFFFFFE;
    g.FixedColor = 0xFF00000F; // a system colour: written negative
    g.setXGridOzellikleri(g.XGridOzellikleri() | xoIzgaraCizgisi);
}

} // namespace

TEST(IzgaraDuzenDosyasi, BaytBaytGidipGelir)
{
    QTemporaryDir klasor;
    TVelnaXGridModeli g;
    OrnekIzgara(g);
    const QString ilk = klasor.filePath("ilk.xgd"), ikinci = klasor.filePath("ikinci.xgd");
    ASSERT_TRUE(g.DosyayaKaydet(ilk));

    // The row control is the form's setting, not the file's.
    TVelnaXGridModeli okunan;
    okunan.setGelismisSatirDenetimi(true);
    ASSERT_TRUE(okunan.DosyadanYukle(ilk));
    ASSERT_TRUE(okunan.DosyayaKaydet(ikinci));
    // Equal bytes show that a load and second save lose nothing the first save wrote. A property
    // that is never written would pass here, hence the separate value checks below.
    EXPECT_EQ(Oku(ikinci), Oku(ilk));

    // 0xFD is the dotless ı in Windows-1254. Each escape is followed by a character that is not a
    // hex digit, otherwise it would swallow the next letter.
    EXPECT_TRUE(Oku(ilk).startsWith("XGVer\t1.0\r\nSat\xFDr Say\xFDs\xFD\t4\r\n")); // Windows-1254
    EXPECT_EQ(okunan.Cells(1, 1), "İki satır\r\nve ters bölü \\ ile");
    EXPECT_EQ(okunan.Cells(1, 2), "sekme\tiçinde");
    EXPECT_EQ(okunan.Cells(2, 3), "şğüöçı ĞÜŞİÖÇ");
    EXPECT_EQ(okunan.Baslik(2), "Tutar");
    EXPECT_EQ(okunan.Sutun(2).Hiza, taRightJustify);
    EXPECT_EQ(okunan.Sutun(1).TagStr, "etiket");
    EXPECT_EQ(okunan.ColWidths(1), 120);
    // A hidden column has width 0, while GercekGenislik keeps the 64 it had before hiding.
    EXPECT_EQ(okunan.ColWidths(3), 0);
    EXPECT_TRUE(okunan.Sutun(3).Gizli);
    EXPECT_EQ(okunan.Sutun(3).GercekGenislik, 64);
    EXPECT_EQ(okunan.Sutun(3).CizgiRengiSol, 0x0000FFu);
    EXPECT_EQ(okunan.RowHeights(2), 40);
    EXPECT_EQ(okunan.FixedColor, 0xFF00000Fu);
    EXPECT_TRUE(okunan.Ozellik(xoIzgaraCizgisi));
    // Alan can return null for a cell without a record, so the test must stop here before it reads
    // the fields.
    const TAlan *a = okunan.Alan(2, 2);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->Renk, 0xC0C0C0u);
    EXPECT_EQ(a->HizaYatay, taCenter);
    EXPECT_EQ(a->HizaDikey, tlBottom);
    EXPECT_EQ(a->Formul, "=A1+B1");
    EXPECT_EQ(a->Aci, 90);
    EXPECT_TRUE(a->KelimeBol);
    EXPECT_FLOAT_EQ(a->KarakterAraligi, 1.5f);
    EXPECT_EQ(a->CerceveRengiSol, 0x123456u);
    EXPECT_EQ(a->ResimIndex, 2);
    EXPECT_TRUE(a->Font.Font.bold());
    EXPECT_EQ(a->Font.Font.pointSize(), 11);
    ASSERT_NE(okunan.Alan(2, 3), nullptr);
    // The group covers columns 1 to 2, so its first cell reaches 2 - 1 = 1 column to the right,
    // and the member at column 2 points back to column 1.
    EXPECT_EQ(okunan.Alan(1, 3)->GrupSag, 1);
    EXPECT_EQ(okunan.Alan(2, 3)->GrupBaskaniSutun, 1);
    // Not kept: whether a format is usable.
    EXPECT_EQ(SatirSayisi(g.DuzenMetni(), "StB"), 2);
}

TEST(IzgaraDuzenDosyasi, AkisBoyOnEkiyle)
{
    TVelnaXGridModeli g;
    OrnekIzgara(g);
    QBuffer tampon;
    tampon.open(QIODevice::ReadWrite);
    ASSERT_TRUE(g.StreamKaydet(tampon));
    const QByteArray veri = tampon.data();
    // The prefix is little-endian: bytes 2C 01 00 00 give 300. The quint8 casts stop a byte of
    // 0x80 or more from being sign-extended, and the top byte is widened first so that its shift
    // does not overflow int.
    const quint32 boy = quint8(veri[0]) | quint8(veri[1]) << 8 | quint8(veri[2]) << 16 | quint32(quint8(veri[3])) << 24;
    // The length counts the text alone, not its own four bytes.
    EXPECT_EQ(qsizetype(boy), veri.size() - 4);
    // Saving leaves the position at the end, so loading has to start from the beginning again.
    tampon.seek(0);
    TVelnaXGridModeli okunan;
    okunan.setGelismisSatirDenetimi(true);
    ASSERT_TRUE(okunan.StreamYukle(tampon));
    EXPECT_EQ(okunan.DuzenMetni(), g.DuzenMetni());
}

TEST(IzgaraDuzenDosyasi, TablolarVeVarsayilanRenkler)
{
    TVelnaXGridModeli g;
    QFont tahoma(QStringLiteral("Tahoma"));
    tahoma.setPointSize(8);
    g.Font.Font = tahoma;
    // Columns have fonts of their own. With the grid and all columns on one font, the text needs
    // just a single FT line.
    for (int c = 0; c < g.ColCount(); ++c)
        g.Sutun(c).YaziTipi.Font = tahoma;
    g.Sutun(2).Cerceve = TumKenarlar;
    const QString metin = g.DuzenMetni();
    EXPECT_EQ(SatirSayisi(metin, "FT"), 1);
    for (const char *k : {"StÇS", "StÇG", "StÇA", "StÇU"})
        EXPECT_EQ(SatirSayisi(metin, QString::fromUtf8(k)), 0) << k;

    TVelnaXGridModeli okunan;
    // Set before reading: the text holds no border colours for column 2, so its edges must take
    // the reading grid's line colour.
    okunan.setIzgaraCizgiRengi(0x808080);
    ASSERT_TRUE(okunan.DuzenMetniniOku(metin));
    EXPECT_EQ(okunan.Sutun(2).Cerceve, TumKenarlar);
    EXPECT_EQ(okunan.Sutun(2).CizgiRengiSol, 0x808080u);
    EXPECT_EQ(okunan.Sutun(2).CizgiRengiAlt, 0x808080u);
}

TEST(IzgaraDuzenDosyasi, BozukDosyalar)
{
    QTemporaryDir klasor;
    struct
    {
        QByteArray icerik;
        // The first line must carry the exact key XGVer, but the version after it is not compared,
        // so 2.0 still loads.
        bool beklenen;
    } durumlar[] = {
        {"Sat\xFDr Say\xFDs\xFD\t3\r\n", false},
        {"XGVerX\t1.0\r\n", false},
        {"", false},
        {"XGVer\t2.0\r\nSat\xFDr Say\xFDs\xFD\t3\r\n", true},
        {"XGVer\t1.0\r\nSat\xFDr Say\xFDs\xFD\t3\r\nSa\t1\r\nSu\t1\r\nM\tilk\r\nSa\t1,5\r\nM\tikinci\r\n", false},
    };
    for (const auto &d : durumlar) {
        const QString yol = klasor.filePath("d.xgd");
        QFile f(yol);
        // The same path serves each case, so the previous content is cut off; closing the file
        // below flushes the bytes before the load.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(d.icerik);
        f.close();
        TVelnaXGridModeli g;
        g.setCells(1, 1, "eski");
        EXPECT_EQ(g.DosyadanYukle(yol), d.beklenen) << d.icerik.toStdString();
        EXPECT_NE(g.Cells(1, 1), "eski"); // emptied before anything is checked
        if (d.icerik.contains("ilk")) {
            EXPECT_EQ(g.RowCount(), 3); // what was read before the unreadable row number stays
            // The second row number, 1,5, is not whole, so reading stops there and "ikinci" never
            // replaces "ilk".
            EXPECT_EQ(g.Cells(1, 1), "ilk");
        }
    }
    TVelnaXGridModeli g;
    EXPECT_FALSE(g.DosyadanYukle(klasor.filePath("yok.xgd")));
}

TEST(IzgaraIcerikDosyasi, SatirlarVeGidisDonus)
{
    TVelnaXGridModeli g;
    // The first line is columns, rows, and a cw line is column, width. A cell line splits only at
    // its first two separators, comma or blank, so the comma in the text and the double blank
    // survive.
    ASSERT_TRUE(g.IcerikMetniniOku("6,8\r\ncw 2,90\r\n2,5,Hello, world\r\n1 1 boşluklu  metin\r\n"));
    EXPECT_EQ(g.ColCount(), 6);
    EXPECT_EQ(g.RowCount(), 8);
    EXPECT_EQ(g.ColWidths(2), 90);
    EXPECT_EQ(g.Cells(2, 5), "Hello, world");
    EXPECT_EQ(g.Cells(1, 1), "boşluklu  metin");

    g.setCells(3, 2, "iki\r\nsatır");
    QTemporaryDir klasor;
    ASSERT_TRUE(g.IcerikKaydet(klasor.filePath("i.txt")));
    // Widths are written even for columns left at the default of 64, starting with column 0.
    EXPECT_TRUE(Oku(klasor.filePath("i.txt")).startsWith("6,8\r\ncw 0,64\r\n"));
    TVelnaXGridModeli okunan;
    ASSERT_TRUE(okunan.IcerikYukle(klasor.filePath("i.txt")));
    EXPECT_EQ(okunan.IcerikMetni(), g.IcerikMetni());
    EXPECT_EQ(okunan.Cells(3, 2), "iki\r\nsatır");
    EXPECT_FALSE(okunan.IcerikMetniniOku(""));
    EXPECT_FALSE(okunan.IcerikMetniniOku("x,3\r\n"));
}
