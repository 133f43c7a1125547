#include "components/izgara/Izgara.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

struct Izgara : TVelnaXGrid
{
    Izgara()
    {
        setFrameStyle(QFrame::NoFrame);
        resize(400, 200);
        show();
    }
};

QString Hucre(int c, int r)
{
    return QStringLiteral("(%1,%2)").arg(c).arg(r);
}

} // namespace

TEST(IzgaraHareket, KullanilmazVeGizliHucrelerAtlanir)
{
    Izgara g;
    g.Alan(2, 1, true)->Kullan = false;
    g.SutunGizle(3);
    QTest::keyClick(&g, Qt::Key_Right);
    EXPECT_EQ(g.Col(), 4);
    QTest::keyClick(&g, Qt::Key_Left);
    EXPECT_EQ(g.Col(), 1);
    QTest::keyClick(&g, Qt::Key_Left); // nothing usable further left: the cell stays
    EXPECT_EQ(g.Col(), 1);

    g.Alan(1, 2, true)->Kullan = false;
    QTest::keyClick(&g, Qt::Key_Down);
    EXPECT_EQ(g.Row(), 3);

    // A cell that is not usable cannot be clicked into.
    QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, g.CellRect(2, 1).center());
    EXPECT_EQ(g.Col(), 1);
    EXPECT_EQ(g.Row(), 3);
    QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, g.CellRect(4, 1).center());
    EXPECT_EQ(g.Col(), 4);
    EXPECT_EQ(g.Row(), 1);
}

TEST(IzgaraHareket, SonrakineSatirSonundaAltSatiraGecer)
{
    Izgara g;
    g.Alan(1, 2, true)->Kullan = false;
    g.setSelection(GridRect(4, 1, 4, 1));
    g.Hareket(htSonrakine);
    EXPECT_EQ(g.Col(), 2);
    EXPECT_EQ(g.Row(), 2);
    g.setSelection(GridRect(4, 4, 4, 4));
    g.Hareket(htSonrakine); // last cell, no automatic rows
    EXPECT_EQ(g.Row(), 4);
    EXPECT_EQ(g.RowCount(), 5);
}

TEST(IzgaraOlaylar, SelectCellSirasi)
{
    Izgara g;
    QStringList kayit;
    g.OnAlanDegisti = [&](TVelnaXGrid *, int c, int r, int &yc, int &yr, bool &) {
        kayit << "AlanDegisti" + Hucre(c, r) + Hucre(yc, yr);
    };
    g.OnDegisti = [&](TVelnaXGridModeli *, int c, int r) { kayit << "Degisti" + Hucre(c, r); };
    g.OnAlandanCikti = [&](TVelnaXGrid *, int c, int r) { kayit << "AlandanCikti" + Hucre(c, r); };
    g.OnSecildi = [&](TVelnaXGrid *, int c, int r, QObject *) { kayit << "Secildi" + Hucre(c, r); };
    g.OnSelectCell = [&](TVelnaXGrid *, int c, int r, bool &) { kayit << "SelectCell" + Hucre(c, r); };
    g.OnIcerikDegisti = [&](TVelnaXGrid *, int c, int r, const QString &eski, const QString &yeni) {
        kayit << "IcerikDegisti" + Hucre(c, r) + eski + ">" + yeni;
    };
    g.OnAlanaGirdi = [&](TVelnaXGrid *, int c, int r) { kayit << "AlanaGirdi" + Hucre(c, r); };

    g.Hareket(htSaga);
    g.setCells(2, 1, "yeni");
    kayit.clear();
    g.Hareket(htSaga);
    EXPECT_EQ(kayit, QStringList({"AlanDegisti(2,1)(3,1)", "Degisti(2,1)", "AlandanCikti(2,1)", "Secildi(2,1)",
                                  "SelectCell(3,1)", "IcerikDegisti(2,1)>yeni", "AlanaGirdi(3,1)"}));
    // Moving on over an unchanged cell raises no change.
    kayit.clear();
    g.Hareket(htSaga);
    for (const QString &olay : kayit)
        EXPECT_FALSE(olay.startsWith("Degisti") || olay.startsWith("IcerikDegisti")) << olay.toStdString();
}

TEST(IzgaraOlaylar, AlanDegistiYonlendirirVeReddeder)
{
    Izgara g;
    bool izin = true;
    int hedef = -1;
    g.OnAlanDegisti = [&](TVelnaXGrid *, int, int, int &yc, int &, bool &degisebilir) {
        degisebilir = izin;
        if (hedef >= 0)
            yc = hedef;
    };
    izin = false;
    g.Hareket(htSaga);
    EXPECT_EQ(g.Col(), 1);
    izin = true;
    hedef = 4;
    g.Hareket(htSaga);
    EXPECT_EQ(g.Col(), 4);
}

TEST(IzgaraOlaylar, YildizKopya)
{
    for (bool isleyici : {true, false}) {
        Izgara g;
        g.YildizKopya = true;
        if (isleyici)
            g.OnAlanDegisti = [](TVelnaXGrid *, int, int, int &, int &, bool &) {};
        g.setCells(1, 2, "üstteki");
        g.setCells(1, 3, "*");
        g.setCells(2, 1, "*");
        g.setSelection(GridRect(1, 2, 1, 2));
        g.Hareket(htAlta);
        EXPECT_EQ(g.Cells(1, 3), isleyici ? "üstteki" : "*");
        g.setSelection(GridRect(1, 1, 1, 1));
        g.Hareket(htSaga);
        EXPECT_EQ(g.Cells(2, 1), "*"); // row 1 has nothing above to copy
    }
}

TEST(IzgaraDuzenleme, EnterOtomatikSatirEkler)
{
    Izgara g;
    g.setXGridOzellikleri(g.XGridOzellikleri() | xoDuzenlenebilir);
    g.OtomatikSatirEkle = true;
    g.setSelection(GridRect(4, 4, 4, 4));
    QTest::keyClick(&g, Qt::Key_Return);
    ASSERT_TRUE(g.Editor()->isVisible());
    QTest::keyClicks(g.Editor(), "son");
    QTest::keyClick(g.Editor(), Qt::Key_Return);
    EXPECT_EQ(g.Cells(4, 4), "son");
    EXPECT_EQ(g.RowCount(), 6);
    EXPECT_EQ(g.Row(), 5);
    EXPECT_EQ(g.Col(), 1);
    EXPECT_TRUE(g.EditorGorunur);
    EXPECT_TRUE(g.Editor()->isVisible());
    EXPECT_EQ(g.Editor()->geometry(), g.CellRect(1, 5)); // an unframed column leaves no allowance
    QTest::keyClick(g.Editor(), Qt::Key_Escape);
    EXPECT_FALSE(g.Editor()->isVisible());
    EXPECT_FALSE(g.EditorGorunur);
}

TEST(IzgaraDuzenleme, YazilanKarakterEditoruAcar)
{
    Izgara g;
    QTest::keyClick(&g, Qt::Key_A);
    EXPECT_FALSE(g.Editor()->isVisible());
    EXPECT_EQ(g.Cells(1, 1), "");

    g.setXGridOzellikleri(g.XGridOzellikleri() | xoDuzenlenebilir);
    int aktif = 0;
    g.OnEditorAktif = [&](TVelnaXGrid *, int, int) { ++aktif; };
    QTest::keyClick(&g, Qt::Key_A, {}, -1);
    EXPECT_TRUE(g.Editor()->isVisible());
    EXPECT_EQ(g.Editor()->text(), "a");
    EXPECT_EQ(g.Cells(1, 1), "a");
    EXPECT_EQ(aktif, 1);
}

TEST(IzgaraDuzenleme, OnDegistiBirKez)
{
    Izgara g;
    g.setXGridOzellikleri(g.XGridOzellikleri() | xoDuzenlenebilir);
    g.setCells(2, 1, "komşu");
    g.setCells(3, 1, "diğer");
    QList<QPoint> degisen;
    g.OnDegisti = [&](TVelnaXGridModeli *, int c, int r) { degisen << QPoint(c, r); };
    QTest::keyClick(&g, Qt::Key_Return);
    QTest::keyClicks(g.Editor(), "abc");
    QTest::keyClick(g.Editor(), Qt::Key_Return);
    EXPECT_EQ(g.Cells(1, 1), "abc");
    EXPECT_EQ(degisen, QList<QPoint>({QPoint(1, 1)}));
    EXPECT_EQ(g.Col(), 2);
    EXPECT_EQ(g.Editor()->text(), "komşu");
    QTest::keyClick(g.Editor(), Qt::Key_Return);
    QTest::keyClick(g.Editor(), Qt::Key_Return);
    EXPECT_EQ(degisen.size(), 1);
    EXPECT_EQ(g.Cells(2, 1), "komşu");
    EXPECT_EQ(g.Cells(3, 1), "diğer");
}

TEST(IzgaraDuzenleme, AltInsertVeDeleteSatirlar)
{
    Izgara g;
    g.setXGridOzellikleri(g.XGridOzellikleri() | xoSatirEkle | xoSatirSil);
    int bildirim = 0;
    g.OnDegisti = [&](TVelnaXGridModeli *, int c, int r) { bildirim += c == -1 && r == -1; };
    g.setCells(1, 2, "iki");
    g.setSelection(GridRect(1, 2, 1, 3));
    QTest::keyClick(&g, Qt::Key_Insert, Qt::AltModifier);
    EXPECT_EQ(g.RowCount(), 7);
    EXPECT_EQ(g.Cells(1, 4), "iki");
    g.setSelection(GridRect(1, 2, 1, 3));
    QTest::keyClick(&g, Qt::Key_Delete, Qt::AltModifier);
    EXPECT_EQ(g.RowCount(), 5);
    EXPECT_EQ(g.Cells(1, 2), "iki");
    EXPECT_EQ(bildirim, 2);
}
