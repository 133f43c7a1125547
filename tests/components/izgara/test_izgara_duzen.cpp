/*
 * Drives a shown grid with simulated keys, mouse events and direct calls, then checks the cursor,
 * selection, cell text and raised events. A fresh grid has five columns and five rows with row and
 * column 0 fixed, so the cursor starts at (1,1) and the last cell is (4,4). Coordinates are column
 * first, then row. Editing, row dragging and row insertion need their option switched on, and some
 * tests check that nothing happens without it. Handlers record or count calls, and these records
 * are cleared or compared at set points because the order of events matters.
 */
#include "common/Cevirmeler_Sayi.h"
#include "components/izgara/Izgara.h"
#include "components/kontroller/AkilliAlan.h"
#include "tests/support/GrupluTutarlar.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The grid must be shown, since a child editor reports itself visible only inside a visible
// parent. Without a frame the border takes nothing from the viewport.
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
    // Right from column 1 meets the unusable column 2 and the hidden column 3, so it lands on 4;
    // Left passes over both again on the way back.
    g.Alan(2, 1, true)->Kullan = false;
    g.SutunGizle(3);
    QTest::keyClick(&g, Qt::Key_Right);
    EXPECT_EQ(g.Col(), 4);
    QTest::keyClick(&g, Qt::Key_Left);
    EXPECT_EQ(g.Col(), 1);
    QTest::keyClick(&g, Qt::Key_Left); // nothing usable further left: the cell stays
    EXPECT_EQ(g.Col(), 1);

    // Row 2 is unusable in column 1 only, so Down goes from row 1 to row 3.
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
    // Column 4 is the last, so the next cell is looked for from the start of row 2. There (1,2) is
    // unusable, which leaves (2,2).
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
    // The handler receives the target cell by reference, so it is logged with both the cell being
    // left and the proposed one.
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
    // Drops what the first move and the assignment raised, so that the list holds the events of
    // one move only.
    kayit.clear();
    g.Hareket(htSaga);
    // The events up to Secildi name the cell being left; SelectCell and AlanaGirdi name the new
    // one. IcerikDegisti comes after SelectCell yet still reports the old cell, here with an empty
    // old text before the ">".
    EXPECT_EQ(kayit, QStringList({"AlanDegisti(2,1)(3,1)", "Degisti(2,1)", "AlandanCikti(2,1)", "Secildi(2,1)",
                                  "SelectCell(3,1)", "IcerikDegisti(2,1)>yeni", "AlanaGirdi(3,1)"}));
    // Moving on over an unchanged cell raises no change.
    kayit.clear();
    g.Hareket(htSaga);
    // The prefix test matters: AlanDegisti also contains "Degisti" and is expected on this move.
    for (const QString &olay : kayit)
        EXPECT_FALSE(olay.startsWith("Degisti") || olay.startsWith("IcerikDegisti")) << olay.toStdString();
}

TEST(IzgaraOlaylar, AlanDegistiYonlendirirVeReddeder)
{
    Izgara g;
    bool izin = true;
    // A negative value means that the handler leaves the target column alone.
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
    // The plain step would go from column 1 to 2; the handler overwrites the target and the grid
    // lands on 4.
    hedef = 4;
    g.Hareket(htSaga);
    EXPECT_EQ(g.Col(), 4);
}

TEST(IzgaraOlaylar, YildizKopya)
{
    // The star is replaced on entering the cell, and only if an OnAlanDegisti handler is assigned.
    // An empty handler is enough, so the test runs once with it and once without.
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
    // The first Return only opens the editor. The second, sent to the editor, stores the text and
    // moves on.
    QTest::keyClick(&g, Qt::Key_Return);
    ASSERT_TRUE(g.Editor()->isVisible());
    QTest::keyClicks(g.Editor(), "son");
    QTest::keyClick(g.Editor(), Qt::Key_Return);
    EXPECT_EQ(g.Cells(4, 4), "son");
    // Leaving the last cell (4,4) adds a sixth row, and the cursor goes to its first data cell,
    // (1,5), with the editor open again.
    EXPECT_EQ(g.RowCount(), 6);
    EXPECT_EQ(g.Row(), 5);
    EXPECT_EQ(g.Col(), 1);
    // The grid's own flag and the widget's visibility are checked together, both after the move
    // and after Escape, because they must not drift apart.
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
    // Without xoDuzenlenebilir a typed letter neither opens the editor nor reaches the cell.
    QTest::keyClick(&g, Qt::Key_A);
    EXPECT_FALSE(g.Editor()->isVisible());
    EXPECT_EQ(g.Cells(1, 1), "");

    g.setXGridOzellikleri(g.XGridOzellikleri() | xoDuzenlenebilir);
    int aktif = 0;
    g.OnEditorAktif = [&](TVelnaXGrid *, int, int) { ++aktif; };
    QTest::keyClick(&g, Qt::Key_A, {}, -1);
    EXPECT_TRUE(g.Editor()->isVisible());
    // The letter that opens the editor is not lost: it becomes the first text, and the cell holds
    // it while the editor is still open.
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
    // Three letters were typed, but the change is reported once for the cell, not once per key.
    EXPECT_EQ(degisen, QList<QPoint>({QPoint(1, 1)}));
    EXPECT_EQ(g.Col(), 2);
    // The editor has moved on to (2,1) and taken over its text. Loading that text must not count
    // as a change, nor must stepping on with Return twice, so the count below stays at 1.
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
    // Row insertion and deletion report column and row as -1. Calls for single cells add 0, so
    // only the structural changes are counted.
    g.OnDegisti = [&](TVelnaXGridModeli *, int c, int r) { bildirim += c == -1 && r == -1; };
    g.setCells(1, 2, "iki");
    // Two selected rows mean two inserted rows: 5 + 2 = 7, and the text in row 2 moves down to row
    // 4.
    g.setSelection(GridRect(1, 2, 1, 3));
    QTest::keyClick(&g, Qt::Key_Insert, Qt::AltModifier);
    EXPECT_EQ(g.RowCount(), 7);
    EXPECT_EQ(g.Cells(1, 4), "iki");
    // Selected again so that the deletion does not depend on what the insertion left selected.
    // Removing rows 2 and 3 brings the text back from row 4 to row 2.
    g.setSelection(GridRect(1, 2, 1, 3));
    QTest::keyClick(&g, Qt::Key_Delete, Qt::AltModifier);
    EXPECT_EQ(g.RowCount(), 5);
    EXPECT_EQ(g.Cells(1, 2), "iki");
    EXPECT_EQ(bildirim, 2);
}

namespace {

// Sends the event straight to the widget, so points outside it arrive too, as the drag tests need.
// A move carries no causing button, only the buttons held down; for a release the caller passes
// the buttons still held afterwards.
void Fare(QWidget *w, QEvent::Type tur, QPoint nokta, Qt::MouseButtons dugmeler)
{
    const Qt::MouseButton dugme = tur == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent olay(tur, QPointF(nokta), w->mapToGlobal(QPointF(nokta)), dugme, dugmeler, Qt::NoModifier);
    QApplication::sendEvent(w, &olay);
}

// The last row whose whole height shows.
int SonTamSatir(const TVelnaXGrid &g)
{
    // The top row is the fallback when no row fits completely.
    int son = g.TopRow();
    // QRect::bottom() is the last pixel inside the rectangle, so in a viewport 200 high a row
    // ending at 199 still counts as whole.
    for (int r = g.TopRow(); r < g.RowCount(); ++r)
        if (g.CellRect(1, r).bottom() < g.viewport()->height())
            son = r;
    return son;
}

} // namespace

TEST(IzgaraSatirSurukleme, SatirlarSecilirVeKenardaKayar)
{
    Izgara g;
    g.setRowCount(40);
    g.setXGridOzellikleri(g.XGridOzellikleri() | xoSatirSec);
    QWidget *v = g.viewport();
    // The drag starts on the fixed column 0, with row selection switched on; the selection then
    // covers the data columns 1 to 4.
    Fare(v, QEvent::MouseButtonPress, g.CellRect(0, 3).center(), Qt::LeftButton);
    ASSERT_TRUE(g.SatirSurukleniyor());
    EXPECT_EQ(g.Selection(), GridRect(1, 3, 4, 3));

    Fare(v, QEvent::MouseMove, g.CellRect(0, 5).center(), Qt::LeftButton);
    // Row 3, where the button went down, stays the anchor while the other end follows the mouse.
    EXPECT_EQ(g.Selection(), GridRect(1, 3, 4, 5));
    EXPECT_FALSE(g.KaydirmaZamanlayicisiCalisiyor());

    // Below the bottom the grid scrolls a row at once and the timer goes on downwards.
    const int ust = g.TopRow();
    Fare(v, QEvent::MouseMove, QPoint(5, v->height() + 10), Qt::LeftButton);
    EXPECT_EQ(g.TopRow(), ust + 1);
    // The direction is 2 for downwards, 1 for upwards and 0 for no scrolling.
    EXPECT_EQ(g.KaydirmaYonu(), 2);
    EXPECT_TRUE(g.KaydirmaZamanlayicisiCalisiyor());
    EXPECT_EQ(g.Selection().Bottom, SonTamSatir(g));
    // The step is called directly instead of waiting for the timer, so the result does not depend
    // on timing.
    g.KaydirmaAdimi();
    EXPECT_EQ(g.TopRow(), ust + 2);
    EXPECT_EQ(g.Selection(), GridRect(1, 3, 4, SonTamSatir(g)));
    // Sixty steps are more than the 40 rows, so the surplus ones run against the end and must
    // change nothing.
    for (int i = 0; i < 60; ++i)
        g.KaydirmaAdimi();
    EXPECT_EQ(SonTamSatir(g), 39); // stops at the last row
    EXPECT_EQ(g.Selection().Bottom, 39);

    // Back inside the timer stops; above the top it scrolls up, never past the first data row.
    Fare(v, QEvent::MouseMove, g.CellRect(0, g.TopRow() + 1).center(), Qt::LeftButton);
    EXPECT_FALSE(g.KaydirmaZamanlayicisiCalisiyor());
    EXPECT_EQ(g.KaydirmaYonu(), 0);
    Fare(v, QEvent::MouseMove, QPoint(5, -4), Qt::LeftButton);
    EXPECT_EQ(g.KaydirmaYonu(), 1);
    for (int i = 0; i < 60; ++i)
        g.KaydirmaAdimi();
    EXPECT_EQ(g.TopRow(), 1);
    // The mouse has crossed the anchor, so row 3 is now the lower end: rows 1 to 3 are selected
    // instead of 3 to 39.
    EXPECT_EQ(g.Selection(), GridRect(1, 1, 4, 3));

    Fare(v, QEvent::MouseButtonRelease, QPoint(5, -4), Qt::NoButton);
    EXPECT_FALSE(g.SatirSurukleniyor());
    EXPECT_FALSE(g.KaydirmaZamanlayicisiCalisiyor());
    const int simdiki = g.TopRow();
    g.KaydirmaAdimi(); // no drag, no scroll
    EXPECT_EQ(g.TopRow(), simdiki);
}

TEST(IzgaraSatirSurukleme, SatirSecmedenSurukleyemez)
{
    Izgara g;
    // The same press as in the previous test, but without xoSatirSec it starts no drag, and moving
    // below the bottom starts no timer.
    Fare(g.viewport(), QEvent::MouseButtonPress, g.CellRect(0, 3).center(), Qt::LeftButton);
    EXPECT_FALSE(g.SatirSurukleniyor());
    Fare(g.viewport(), QEvent::MouseMove, QPoint(5, g.viewport()->height() + 10), Qt::LeftButton);
    EXPECT_FALSE(g.KaydirmaZamanlayicisiCalisiyor());
}

TEST(IzgaraSutunKenari, CiftTiklamaEnGenisMetneGore)
{
    Izgara g;
    const QString uzun = "çok uzun bir hücre metni burada";
    g.setCells(2, 0, "B");
    g.setCells(2, 1, "kısa");
    g.setCells(2, 3, uzun);
    int bildirilen = 0;
    g.OnSutunBoyutlandirildi = [&](TVelnaXGrid *) { ++bildirilen; };
    const QRect baslik = g.CellRect(2, 0);
    // Inside the header and on a data row's border nothing is sized.
    QTest::mouseDClick(g.viewport(), Qt::LeftButton, {}, baslik.center());
    QTest::mouseDClick(g.viewport(), Qt::LeftButton, {},
                       QPoint(g.CellRect(2, 2).right() + 1, g.CellRect(2, 2).center().y()));
    EXPECT_EQ(g.ColWidths(2), 64);
    EXPECT_EQ(bildirilen, 0);
    // One pixel past the right edge of the header cell still belongs to the border of column 2.
    QTest::mouseDClick(g.viewport(), Qt::LeftButton, {}, QPoint(baslik.right() + 1, baslik.center().y()));
    // The longest text, in row 3, decides the width, measured in the column's own font plus 6
    // pixels: a text 200 wide gives 206.
    EXPECT_EQ(g.ColWidths(2), QFontMetrics(g.Sutun(2).YaziTipi.Font).horizontalAdvance(uzun) + 6);
    EXPECT_EQ(g.ColWidths(1), 64); // the column right of the border stays
    EXPECT_EQ(bildirilen, 1);
    // Returns the column whose right border lies at the point, or -1 when there is none there.
    EXPECT_EQ(g.SutunKenari(QPoint(g.CellRect(1, 0).right(), 3)), 1);
    EXPECT_EQ(g.SutunKenari(QPoint(g.CellRect(1, 0).center().x(), 3)), -1);
}

TEST(IzgaraHareket, AsagiVeSagaGrubunTamamiAtlanir)
{
    Izgara g;
    g.setRowCount(8);
    // The group covers columns 1 to 2 and rows 1 to 3. A step down or right leaves it whole but
    // keeps the starting column or row: Down from (2,2) gives (2,4), Right from (2,3) gives (3,3).
    g.Grupla(GridRect(1, 1, 2, 3));
    struct
    {
        const char *ad;
        QPoint baslangic;
        Qt::Key tus;
        QPoint beklenen;
    } durumlar[] = {
        {"çapadan aşağı", {1, 1}, Qt::Key_Down, {1, 4}},
        {"üyeden aşağı", {2, 2}, Qt::Key_Down, {2, 4}},
        {"alt satırdaki üyeden aşağı", {1, 3}, Qt::Key_Down, {1, 4}},
        {"çapadan sağa", {1, 1}, Qt::Key_Right, {3, 1}},
        {"üyeden sağa", {2, 3}, Qt::Key_Right, {3, 3}},
    };
    for (const auto &d : durumlar) {
        // Setting the selection directly can put the cursor on an inner member of the group, which
        // a click would turn into the whole group.
        g.setSelection(GridRect(d.baslangic.x(), d.baslangic.y(), d.baslangic.x(), d.baslangic.y()));
        QTest::keyClick(&g, d.tus);
        EXPECT_EQ(QPoint(g.Col(), g.Row()), d.beklenen) << d.ad;
    }
    // Clicked, the group is selected whole; Down still leaves it below.
    QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, g.CellRect(2, 2).center());
    EXPECT_EQ(g.Selection(), GridRect(1, 1, 2, 3));
    // After a click on the member (2,2) the cursor is at the group's first cell, so Down leaves
    // from column 1.
    EXPECT_EQ(QPoint(g.Col(), g.Row()), QPoint(1, 1));
    g.Alan(1, 4, true)->Kullan = false;
    QTest::keyClick(&g, Qt::Key_Down);
    EXPECT_EQ(QPoint(g.Col(), g.Row()), QPoint(1, 5)); // an unusable cell below is passed over too
}

TEST(IzgaraOlaylar, SonKabulEdilenHucreyeGoreReddedilir)
{
    Izgara g;
    int secildi = 0;
    g.OnSecildi = [&](TVelnaXGrid *, int, int, QObject *) { ++secildi; };
    ASSERT_TRUE(g.HucreyeGit(2, 2));
    EXPECT_EQ(secildi, 1);
    // The form moves the cursor without asking; the last accepted cell is still (2, 2).
    g.setSelection(GridRect(3, 3, 3, 3));
    EXPECT_FALSE(g.HucreyeGit(2, 2));
    EXPECT_EQ(QPoint(g.Col(), g.Row()), QPoint(3, 3));
    EXPECT_EQ(secildi, 1);
    EXPECT_TRUE(g.HucreyeGit(3, 3));
    EXPECT_EQ(secildi, 2);
    EXPECT_TRUE(g.HucreyeGit(2, 2));
    EXPECT_FALSE(g.HucreyeGit(2, 2));
    // Only the three accepted moves raised OnSecildi; the refused ones added nothing.
    EXPECT_EQ(secildi, 3);
}

// An amount cell typed key by key with the thousands separators, blanks or no groups keeps the amount whole.
TEST(IzgaraDuzenleme, GrupluTutarHucredeTamKalir)
{
    Izgara g;
    g.setXGridOzellikleri(g.XGridOzellikleri() | xoDuzenlenebilir);
    // The editor pointer comes by reference; this handler keeps the editor it is given and only
    // sets it up for amounts with two decimals.
    g.OnEditorSec = [](TVelnaXGrid *, int, int, TAkilliAlan *&editor) {
        editor->setAlanTipi(atPara);
        editor->setOndalik(2);
    };
    for (const TYazilanTutar &d : kGrupluTutarlar) {
        SCOPED_TRACE(d.tuslar);
        // The result is not checked, because from the second pass on (1,1) is already the last
        // accepted cell and the call is refused.
        g.HucreyeGit(1, 1);
        g.DuzenlemeyeBasla();
        ASSERT_TRUE(g.Editor() && g.Editor()->isVisible());
        // Selects the amount left by the previous pass so that the first key replaces it instead
        // of adding to it.
        g.Editor()->selectAll();
        QTest::keyClicks(g.Editor(), d.tuslar);
        g.EditorGizle();
        Currency c;
        // The cell text is parsed back and compared as an amount, so the test does not depend on
        // how the cell writes its separators.
        ASSERT_TRUE(YazilanTutarOku(g.Cells(1, 1), c)) << g.Cells(1, 1).toStdString();
        EXPECT_EQ(c, Currency::HamDegerden(d.ham)) << g.Cells(1, 1).toStdString();
    }
}
