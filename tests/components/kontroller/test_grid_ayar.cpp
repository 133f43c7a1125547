/*
 * Checks the grid TIzgara: saving and loading its cells, its keys, the property grid mode and the
 * settings object it can hold. File tests compare raw bytes or load the result into a second grid.
 * Several key tests place the grid between two edits in a shown window, so that leaving it can be
 * told from moving inside it. The painting test reads line colours from a rendered image.
 */
#include "components/kontroller/AyarGrid.h"
#include "components/kontroller/OrnekPanel_C2.h"

#include "framework/KucukKontroller.h"

#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// Opened without text translation, so the carriage returns in the file stay visible to the
// comparison. A failed open is reported and gives an empty array.
QByteArray dosya(const QString &ad)
{
    QFile f(ad);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

// A window holding the grid between two edits.
struct TPencere
{
    // w has to come first: members are initialised in order of declaration, and the three children
    // take its address. As its children they are also deleted by it.
    QWidget w;
    QLineEdit *once = new QLineEdit(&w);
    TIzgara *izgara = new TIzgara(&w);
    QLineEdit *sonra = new QLineEdit(&w);
    TPencere()
    {
        auto *l = new QVBoxLayout(&w);
        l->addWidget(once);
        l->addWidget(izgara);
        l->addWidget(sonra);
        w.show();
        izgara->setFocus();
    }
};

} // namespace

TEST(AyarGrid, SadeceIcerikKaydiSatirSatir)
{
    QTemporaryDir klasor;
    TIzgara g;
    g.setColCount(3);
    g.setRowCount(2);
    const QStringList hucreler{u"Alan No"_s, u"Ödeme Yapılan"_s, u"Brüt"_s, u"1"_s, QString(), u"1.250,00"_s};
    // setCells takes the column first and then the row, so index 4 is column 1 of row 1, the cell
    // left empty.
    for (int i = 0; i < hucreler.size(); ++i)
        g.setCells(i % 3, i / 3, hucreler.at(i));
    const QString ad = klasor.filePath(u"izgara.txt"_s);
    g.DosyayaKaydet(ad, true);
    // The file holds the column count, the row count and one line per cell, row by row; an empty
    // cell still takes a line. Turkish letters are one byte each. The literal is split after \xD6
    // because the following "de" would otherwise be read as more hex digits.
    EXPECT_EQ(dosya(ad), QByteArray("3\r\n2\r\nAlan No\r\n\xD6"
                                    "deme Yap\xFDlan\r\nBr\xFCt\r\n1\r\n\r\n1.250,00\r\n"));

    TIzgara y;
    y.DosyadanYukle(ad, true);
    EXPECT_EQ(y.ColCount(), 3);
    EXPECT_EQ(y.RowCount(), 2);
    for (int i = 0; i < hucreler.size(); ++i)
        EXPECT_EQ(y.Cells(i % 3, i / 3), hucreler.at(i));
}

TEST(AyarGrid, SatirSonuVeKodSayfasiDisiMetinGeriGelir)
{
    QTemporaryDir klasor;
    // Both file formats must return text that a plain line-based, single-byte file cannot hold: a
    // line break inside a cell, a backslash, U+008E and Cyrillic letters. The row count of 1 shows
    // that the break did not start a new row.
    for (bool sadeceIcerik : {true, false}) {
        TIzgara g;
        g.setColCount(2);
        g.setRowCount(1);
        g.setCells(0, 0, u"iki\r\nsatır \\ ve"_s + QChar(0x8E));
        g.setCells(1, 0, u"Москва"_s);
        const QString ad = klasor.filePath(u"k.txt"_s);
        g.DosyayaKaydet(ad, sadeceIcerik);
        TIzgara y;
        y.DosyadanYukle(ad, sadeceIcerik);
        EXPECT_EQ(y.RowCount(), 1);
        EXPECT_EQ(y.Cells(0, 0), g.Cells(0, 0));
        EXPECT_EQ(y.Cells(1, 0), g.Cells(1, 0));
    }
    // a short file keeps what it has; a missing one raises
    const QString kisa = klasor.filePath(u"kisa.txt"_s);
    QFile f(kisa);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The header promises 2 by 2 cells but three follow, so loading must stop at the end of the
    // file and leave the last cell empty.
    f.write("2\r\n2\r\na\r\nb\r\nc\r\n");
    f.close();
    TIzgara y;
    y.DosyadanYukle(kisa, true);
    EXPECT_EQ(y.Cells(0, 1), u"c"_s);
    EXPECT_EQ(y.Cells(1, 1), QString());
    EXPECT_THROW(y.DosyadanYukle(klasor.filePath(u"yok.txt"_s), true), std::runtime_error);
}

TEST(AyarGrid, AltDeleteTekVeriSatiriniTemizlerAltInsertSatirEkler)
{
    TPencere p;
    TIzgara &g = *p.izgara;
    g.setColCount(3);
    g.setRowCount(2);
    g.setCells(0, 0, u"başlık"_s);
    g.setCells(1, 1, u"x"_s);
    g.setCells(2, 1, u"y"_s);
    // setCurrentCell takes the row first, the reverse of setCells. Mixing the two up goes
    // unnoticed here, where both are 1, but not further down.
    g.setCurrentCell(1, 1);
    QTest::keyClick(&g, Qt::Key_Delete, Qt::AltModifier);
    // Deleting the single data row empties it instead of removing it, so a row to type in remains
    // under the header.
    EXPECT_EQ(g.RowCount(), 2);
    EXPECT_EQ(g.Cells(1, 1), QString());
    EXPECT_EQ(g.Cells(2, 1), QString());
    EXPECT_EQ(g.Cells(0, 0), u"başlık"_s);

    g.setCells(1, 1, u"ilk"_s);
    QTest::keyClick(&g, Qt::Key_Insert, Qt::AltModifier);
    ASSERT_EQ(g.RowCount(), 3);
    // The new row takes the current position and pushes the old one down. With two data rows, the
    // delete that follows really removes one.
    EXPECT_EQ(g.Cells(1, 1), QString());
    EXPECT_EQ(g.Cells(1, 2), u"ilk"_s);
    g.setCurrentCell(1, 1);
    QTest::keyClick(&g, Qt::Key_Delete, Qt::AltModifier);
    ASSERT_EQ(g.RowCount(), 2);
    EXPECT_EQ(g.Cells(1, 1), u"ilk"_s);
    // on the fixed row neither key does anything
    g.setCurrentCell(0, 1);
    QTest::keyClick(&g, Qt::Key_Insert, Qt::AltModifier);
    QTest::keyClick(&g, Qt::Key_Delete, Qt::AltModifier);
    EXPECT_EQ(g.RowCount(), 2);
}

TEST(AyarGrid, GecisTusuVeEnterIleSatirEkleme)
{
    TPencere p;
    TIzgara &g = *p.izgara;
    g.setCurrentCell(1, 1);
    // With no GecisTusu set, Tab leaves the grid. Once it is the carriage return, Return moves on
    // inside the grid instead, here from row 1 to row 2.
    QTest::keyClick(&g, Qt::Key_Tab);
    EXPECT_EQ(p.w.focusWidget(), p.sonra);

    g.GecisTusu = u'\r';
    g.setFocus();
    QTest::keyClick(&g, Qt::Key_Return);
    EXPECT_EQ(p.w.focusWidget(), &g);
    EXPECT_EQ(g.currentRow(), 2);

    g.IlerlerkenSatirEkle = true;
    g.setCurrentCell(g.RowCount() - 1, 1);
    g.setRowCount(g.RowCount() + 1);
    g.setCells(1, g.RowCount() - 1, u"artık"_s);
    g.setRowCount(g.RowCount() - 1); // a cell left behind below the last row
    // once is the row count and therefore also the index of the row about to be added. That is
    // where "artık" was left, so the new row must be cleared to come up empty.
    const int once = g.RowCount();
    QTest::keyClick(&g, Qt::Key_Return);
    EXPECT_EQ(g.RowCount(), once + 1);
    EXPECT_EQ(g.currentRow(), once);
    EXPECT_EQ(g.Cells(1, once), QString());
}

TEST(AyarGrid, EscYutulur)
{
    struct TKayitci : QWidget
    {
        int tus = 0;
        void keyPressEvent(QKeyEvent *) override { ++tus; }
    } ust;
    auto *g = new TIzgara(&ust);
    ust.show();
    QTest::keyClick(g, Qt::Key_Escape);
    EXPECT_EQ(ust.tus, 0);
    // This also proves that the counter works; without it, the zero after Escape could just mean
    // that no key ever arrives.
    QTest::keyClick(g, Qt::Key_F5); // another key the grid does not use reaches the parent
    EXPECT_EQ(ust.tus, 1);
}

TEST(AyarGrid, OzellikIzgarasiBaslikHucresiSecilmez)
{
    TPencere p;
    TIzgara &g = *p.izgara;
    g.setColCount(3);
    g.setRowCount(4);
    g.setIzgaraTipi(itOzellikIzgarasi);
    EXPECT_EQ(g.columnWidth(0), 13);
    g.SatirOzelligi(1, u"Ay"_s, u"3"_s, edSpinEdit, 0);
    g.SatirOzelligi(2, u"Dönem"_s, u"01.03.2024"_s, edDateEdit, 1);
    EXPECT_EQ(g.SatirEditoru(1), edSpinEdit);
    // Asking for a row beyond the four that exist gives the normal editor, not a failure.
    EXPECT_EQ(g.SatirEditoru(150), edNormal);
    // Clicking the title in column 1 selects the row but puts the current cell on the value in
    // column 2.
    QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, g.visualRect(g.model()->index(2, 1)).center());
    EXPECT_EQ(g.currentRow(), 2);
    EXPECT_EQ(g.currentColumn(), 2);
    // the node folds the row below it
    EXPECT_TRUE(g.DugumAcikMi(2));
    g.DugumAcKapa(2);
    EXPECT_TRUE(g.isRowHidden(3));
    g.DugumAcKapa(2);
    EXPECT_FALSE(g.isRowHidden(3));
}

TEST(AyarGrid, AyarKullanmaAcikkenRenkDegismez)
{
    TAyar ayar;
    // Colour numbers carry red in the lowest byte, so 0x0000FF is expected below as QColor(255, 0,
    // 0), not as blue.
    ayar.Nesne_ZeminRengi = 0x0000FF; // red
    ayar.Nesne_GecisTusu = u'\r';
    TIzgara g;
    const QColor once = g.palette().color(QPalette::Base);
    g.AyarKullanma = true;
    g.setAyar(&ayar);
    // The grid holds the address of ayar, not a copy, so ayar is declared first and outlives the
    // grid. With AyarKullanma on, the settings are kept but neither the colour nor the key is
    // applied.
    EXPECT_EQ(g.Ayar(), &ayar);
    EXPECT_EQ(g.palette().color(QPalette::Base), once);
    EXPECT_TRUE(g.GecisTusu.isNull());
    g.AyarKullanma = false;
    g.setAyar(nullptr); // keeps the one held
    EXPECT_EQ(g.palette().color(QPalette::Base), QColor(255, 0, 0));
    EXPECT_EQ(g.GecisTusu, QChar(u'\r'));
}

TEST(AyarGrid, OzellikIzgarasiKenarlariCizgiRengiyle)
{
    TIzgara g;
    g.resize(300, 200);
    g.setColCount(3);
    g.setRowCount(3);
    g.setIzgaraTipi(itOzellikIzgarasi);
    g.GridLineColor = 0x00FF00; // green
    g.SatirOzelligi(1, u"Başlık"_s, u"Değer"_s, edNormal, 0);
    QImage resim(g.size(), QImage::Format_ARGB32);
    g.render(&resim);
    // visualRect counts from the viewport, while the image covers the whole grid with its frame,
    // so the viewport's offset has to be added.
    const QRect baslik = g.visualRect(g.model()->index(1, 1)).translated(g.viewport()->pos());
    const QRect deger = g.visualRect(g.model()->index(1, 2)).translated(g.viewport()->pos());
    const QColor yesil(0, 255, 0);
    EXPECT_EQ(resim.pixelColor(baslik.left(), baslik.center().y()), yesil);
    EXPECT_EQ(resim.pixelColor(baslik.center().x(), baslik.bottom()), yesil);
    EXPECT_EQ(resim.pixelColor(deger.right(), deger.center().y()), yesil);
    EXPECT_NE(resim.pixelColor(deger.center()), yesil);
}

TEST(OrnekPanel, C2KontrolleriCizilir)
{
    std::unique_ptr<QWidget> panel(GridOrnekPaneli());
    ASSERT_TRUE(panel);
    // The size hint is raised to at least 480 by 360, so the controls have room to be drawn even
    // when the hint is small.
    panel->resize(panel->sizeHint().expandedTo(QSize(480, 360)));
    const QImage resim = panel->grab().toImage();
    EXPECT_FALSE(resim.isNull());
    EXPECT_EQ(resim.size(), panel->size() * panel->devicePixelRatio());
}
