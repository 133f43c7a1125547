/*
 * Moves content and settings into grids from a matrix, a plain model and another grid. Assign and
 * Al replace the texts and reset the fixed rows, whereas Aktar takes over place, settings and
 * handlers and leaves the target's own texts alone. The remaining tests cover how a grid releases
 * itself and how its editor picks up the working period from a settings component.
 */
#include "common/Matris.h"
#include "components/izgara/Izgara.h"
#include "components/kontroller/Ayar.h"

#include <QCoreApplication>
#include <QPointer>
#include <gtest/gtest.h>

#include <stdexcept>

TEST(IzgaraAktarim, MatristenMetinlerle)
{
    TMatris m(3, 2);
    m.SetCells(0, 0, "KDV");
    m.SetCells(2, 1, 1.5);
    m.SetCurrCells(1, 1, Currency::Ondalikli(1250.25));
    TVelnaXGrid g;
    // Fixed cells, a format and a text outside the 3 by 2 matrix are set up first, so the checks
    // can show that Assign drops them.
    g.setFixedRows(1);
    g.setFixedCols(1);
    g.Alan(2, 2, true)->Renk = 0x00FF00;
    g.setCells(4, 4, "eski");
    g.Assign(m);
    EXPECT_EQ(g.ColCount(), 3);
    EXPECT_EQ(g.RowCount(), 2);
    EXPECT_EQ(g.FixedRows(), 0);
    EXPECT_EQ(g.FixedCols(), 0);
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 2; ++r) {
            EXPECT_EQ(g.Cells(c, r), m.GetCells(c, r).toString()) << c << "," << r;
            // Without the third argument Alan looks up a format and returns null if there is none;
            // passing true creates it.
            EXPECT_EQ(g.Alan(c, r), nullptr);
        }
    EXPECT_EQ(g.Cells(0, 0), "KDV");

    // The plain model takes it the same way.
    TVelnaXGridModeli model;
    model.Al(m);
    EXPECT_EQ(model.ColCount(), 3);
    EXPECT_EQ(model.Cells(2, 1), m.GetCells(2, 1).toString());

    // An empty matrix leaves the one cell the grid always keeps.
    g.Assign(TMatris());
    EXPECT_EQ(g.ColCount(), 1);
    EXPECT_EQ(g.RowCount(), 1);
    EXPECT_EQ(g.Cells(0, 0), "");
}

TEST(IzgaraAktarim, IzgaradanIzgarayaAlIle)
{
    TVelnaXGridModeli duz;
    duz.setRowCount(6);
    duz.setFixedRows(3);
    duz.setCells(1, 4, "a");
    TVelnaXGrid g;
    g.Assign(duz);
    EXPECT_EQ(g.FixedRows(), 0);
    EXPECT_EQ(g.Cells(1, 4), "a");

    TVelnaXGrid diger;
    diger.setCells(2, 2, "b");
    // Assign takes a plain model but refuses a full grid, and it does so before touching the
    // target. Al is the call that replaces the content from a grid.
    EXPECT_THROW(g.Assign(diger), std::invalid_argument);
    EXPECT_EQ(g.Cells(1, 4), "a"); // nothing lost
    g.Al(diger);
    EXPECT_EQ(g.Cells(2, 2), "b");
    EXPECT_EQ(g.Cells(1, 4), "");
}

TEST(IzgaraAktarim, AktarYeriniVeAyarlariniAlir)
{
    QWidget form;
    auto *kaynak = new TVelnaXGrid(&form);
    kaynak->setGeometry(10, 20, 300, 150);
    kaynak->setColCount(7);
    kaynak->setRowCount(9);
    kaynak->setFixedRows(2);
    kaynak->setColWidths(2, 90);
    kaynak->setRowHeights(5, 40);
    kaynak->Sutun(2).Hiza = taRightJustify;
    kaynak->Sutun(2).SiralamaTipi = stSayi;
    kaynak->SutunGizle(3);
    kaynak->setGelismisSatirDenetimi(true);
    kaynak->SatirGizle(4);
    kaynak->setXGridOzellikleri(xoDuzenlenebilir | xoSatirSec);
    kaynak->setSecimRengi(0x112233);
    kaynak->FixedColor = 0x445566;
    kaynak->setIzgaraKodu("KAYNAK");
    kaynak->setCells(2, 3, "kaynağın metni");
    kaynak->Alan(2, 3, true)->Renk = 0x00FF00;
    QStringList girilen;
    // Nothing has entered a cell through this handler when Aktar copies it, so the single entry
    // expected later comes from the target's own move.
    kaynak->OnAlanaGirdi = [&](TVelnaXGrid *, int c, int r) { girilen << QStringLiteral("%1,%2").arg(c).arg(r); };

    TVelnaXGrid hedef;
    hedef.setCells(1, 2, "hedefin metni");
    hedef.Aktar(*kaynak);
    EXPECT_EQ(hedef.parentWidget(), &form);
    EXPECT_EQ(hedef.geometry(), QRect(10, 20, 300, 150));
    EXPECT_EQ(hedef.ColCount(), 7);
    EXPECT_EQ(hedef.RowCount(), 9);
    EXPECT_EQ(hedef.FixedRows(), 2);
    EXPECT_EQ(hedef.ColWidths(2), 90);
    EXPECT_EQ(hedef.RowHeights(5), 40);
    EXPECT_EQ(hedef.Sutun(2).Hiza, taRightJustify);
    EXPECT_EQ(hedef.Sutun(2).SiralamaTipi, stSayi);
    EXPECT_TRUE(hedef.BuSutunGizli(3));
    EXPECT_TRUE(hedef.BuSatirGizli(4));
    hedef.SatirGoster(4);
    EXPECT_EQ(hedef.RowHeights(4), 24); // the height before hiding came along
    EXPECT_EQ(hedef.XGridOzellikleri(), xoDuzenlenebilir | xoSatirSec);
    EXPECT_EQ(hedef.SecimRengi(), 0x112233u);
    EXPECT_EQ(hedef.FixedColor, 0x445566u);
    EXPECT_EQ(hedef.IzgaraKodu(), "KAYNAK");
    // Neither texts nor formats travel; the grid keeps its own.
    EXPECT_EQ(hedef.Cells(2, 3), "");
    EXPECT_EQ(hedef.Alan(2, 3), nullptr);
    EXPECT_EQ(hedef.Cells(1, 2), "hedefin metni");
    // The form's handlers now serve this grid.
    hedef.Hareket(htSaga);
    // The row is 2 because the two fixed rows, 0 and 1, came along and the cursor starts below
    // them.
    EXPECT_EQ(girilen, QStringList({QStringLiteral("%1,2").arg(hedef.Col())}));
    EXPECT_EQ(hedef.isVisible(), kaynak->isVisible());
    // Aktar made the form the parent of this stack object; detaching it ends that ownership before
    // both are destroyed.
    hedef.setParent(nullptr);
}

TEST(IzgaraAktarim, HafizadanAtIzgarayiBirakir)
{
    // The guarded pointer turns null when the grid is destroyed, which lets the test tell an
    // emptied grid from a deleted one.
    QPointer<TVelnaXGrid> g = new TVelnaXGrid;
    g->setFixedRows(1);
    g->Alan(2, 2, true);
    g->Grupla(GridRect(1, 1, 2, 2));
    g->HafizadanAt();
    ASSERT_FALSE(g.isNull());
    EXPECT_EQ(g->ColCount(), 1);
    EXPECT_EQ(g->RowCount(), 1);
    EXPECT_EQ(g->FixedRows(), 0);
    EXPECT_EQ(g->Alan(0, 0), nullptr);
    // HafizadanAt empties the grid at once but leaves its deletion to the event queue. No event
    // loop runs here, so the pending deletion is delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(g.isNull());
}

TEST(IzgaraAktarim, EditorCalisilanDonemiAlir)
{
    TAyarBileseni ayar;
    ayar.CalisilanYil = 2023;
    ayar.CalisilanAy = 7;
    TVelnaXGrid g;
    g.setXGridOzellikleri(g.XGridOzellikleri() | xoDuzenlenebilir);
    g.resize(400, 200);
    g.show();
    g.setAyar(&ayar);
    g.DuzenlemeyeBasla();
    ASSERT_TRUE(g.Editor()->isVisible());
    EXPECT_EQ(g.Editor()->YuzYil, 2023);
    EXPECT_EQ(g.Editor()->CalisilanAy, 7);
    // Without a settings component the month is dropped, the year stays.
    g.EditorGizle();
    g.setAyar(nullptr);
    g.DuzenlemeyeBasla();
    EXPECT_EQ(g.Editor()->YuzYil, 2023);
    EXPECT_EQ(g.Editor()->CalisilanAy, 0);
}
