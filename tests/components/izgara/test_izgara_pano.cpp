#include "components/izgara/Izgara.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QTest>
#include <gtest/gtest.h>

namespace {

struct Izgara : TVelnaXGrid
{
    explicit Izgara(const QString &kod)
    {
        setIzgaraKodu(kod);
        setXGridOzellikleri(XGridOzellikleri() | xoYapistir);
        setColCount(8);
        setRowCount(8);
    }
};

} // namespace

TEST(IzgaraPano, KlasorYalnizKullanicininVeKendiMimeTuru)
{
    const QString klasor = TVelnaXGrid::PanoKlasoru();
    ASSERT_FALSE(klasor.isEmpty());
    EXPECT_EQ(QFileInfo(klasor).permissions() & 0x0077, 0); // nothing for group or others
    Izgara g("Pano../Deneme");
    EXPECT_EQ(QFileInfo(g.PanoDosyasi(false)).absolutePath(), klasor); // the grid code cannot leave the folder
    EXPECT_TRUE(g.PanoDosyasi(true).endsWith("S.Tmp"));
    g.setSelection(GridRect(1, 1, 2, 2));
    g.Kopyala();
    const QMimeData *veri = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(veri, nullptr);
    EXPECT_TRUE(veri->hasFormat(TVelnaXGrid::PanoMimeTuru()));
    EXPECT_TRUE(QFileInfo::exists(g.PanoDosyasi(false)));
}

TEST(IzgaraPano, BlokBicimleriVeGruplariylaYapisir)
{
    Izgara g("PanoBlok");
    g.setCells(2, 2, "B2");
    g.setCells(3, 3, "C3");
    g.Grupla(GridRect(2, 2, 3, 2));
    g.Alan(2, 3, true)->Renk = 0x00FF00;
    g.setSelection(GridRect(2, 2, 3, 3));
    EXPECT_EQ(g.KopyalamaTuru(), ytNormal);
    g.Kopyala();
    EXPECT_EQ(g.YapistirmaTuru(), ytNormal);
    int bildirim = 0;
    g.OnDegisti = [&](TVelnaXGridModeli *, int c, int r) { bildirim += c == -1 && r == -1; };
    g.setSelection(GridRect(5, 5, 5, 5));
    g.Yapistir();
    EXPECT_EQ(g.Cells(5, 5), "B2");
    EXPECT_EQ(g.Cells(6, 6), "C3");
    ASSERT_NE(g.Alan(5, 5), nullptr);
    EXPECT_EQ(g.Alan(5, 5)->GrupBaskaniSutun, 5);
    EXPECT_EQ(g.Alan(5, 5)->GrupBaskaniSatir, 5);
    EXPECT_EQ(g.Alan(5, 5)->GrupSag, 1);
    EXPECT_EQ(g.Alan(6, 5)->GrupBaskaniSutun, 5);
    EXPECT_FALSE(g.Alan(5, 6)->Grupta());
    EXPECT_EQ(g.Alan(5, 6)->Renk, 0x00FF00u);
    EXPECT_EQ(g.Selection(), GridRect(5, 5, 6, 6));
    EXPECT_EQ(g.Cells(2, 2), "B2"); // a copy leaves the source
    EXPECT_EQ(bildirim, 1);

    // Taller than the rows below adds rows; wider than the columns right drops the rest.
    g.setSelection(GridRect(7, 7, 7, 7));
    g.Yapistir();
    EXPECT_EQ(g.RowCount(), 9);
    EXPECT_EQ(g.Cells(7, 7), "B2");
    EXPECT_EQ(g.Cells(7, 8), "");
    EXPECT_EQ(g.ColCount(), 8);
}

TEST(IzgaraPano, SatirlarIlkVeriSutunundan)
{
    Izgara g("PanoSatir");
    g.setColCount(5);
    for (int c = 1; c < 5; ++c)
        g.setCells(c, 2, QString::number(c));
    g.setSelection(GridRect(1, 2, 4, 2));
    EXPECT_EQ(g.KopyalamaTuru(), ytSatir);
    g.Kopyala();
    EXPECT_FALSE(QFileInfo::exists(g.PanoDosyasi(false)));
    EXPECT_EQ(g.YapistirmaTuru(), ytSatir);
    g.setSelection(GridRect(3, 4, 3, 4));
    g.Yapistir();
    for (int c = 1; c < 5; ++c)
        EXPECT_EQ(g.Cells(c, 4), QString::number(c));
}

TEST(IzgaraPano, KesYapistirKaynagiBosaltir)
{
    Izgara g("PanoKes");
    g.setCells(1, 1, "kesilen");
    g.Alan(1, 1, true);
    g.setSelection(GridRect(1, 1, 1, 1));
    g.Kes();
    EXPECT_EQ(g.Cells(1, 1), "kesilen"); // emptied only at paste time
    g.setSelection(GridRect(4, 4, 4, 4));
    g.Yapistir();
    EXPECT_EQ(g.Cells(1, 1), "");
    EXPECT_EQ(g.Alan(1, 1), nullptr);
    EXPECT_EQ(g.Cells(4, 4), "kesilen");
    g.setCells(1, 1, "yeni");
    g.setSelection(GridRect(6, 6, 6, 6));
    g.Yapistir();
    EXPECT_EQ(g.Cells(1, 1), "yeni");
    EXPECT_EQ(g.Cells(6, 6), "kesilen");
}

TEST(IzgaraPano, DuzMetinYalnizGecerliHucreye)
{
    Izgara g("PanoMetin");
    QGuiApplication::clipboard()->setText("dış metin");
    EXPECT_EQ(g.YapistirmaTuru(), ytMetin);
    g.setSelection(GridRect(2, 2, 4, 4));
    g.Yapistir();
    EXPECT_EQ(g.Cells(2, 2), "dış metin");
    EXPECT_EQ(g.Cells(3, 3), "");

    g.setXGridOzellikleri(g.XGridOzellikleri() & ~xoYapistir);
    EXPECT_EQ(g.YapistirmaTuru(), ytYok);
    // Ctrl+Insert copies from the keyboard.
    g.setSelection(GridRect(2, 2, 2, 2));
    QTest::keyClick(&g, Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_TRUE(QGuiApplication::clipboard()->mimeData()->hasFormat(TVelnaXGrid::PanoMimeTuru()));
}
