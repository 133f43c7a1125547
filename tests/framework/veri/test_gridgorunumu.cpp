#include "database/SorguCalistir.h"
#include "database/VOZTablo.h"
#include "framework/GridBaglantisi.h"
#include "tests/framework/veri/VeriTesti.h"

#include <QItemSelectionModel>
#include <QTableView>

using namespace Qt::StringLiterals;

// A table view showing the grid a table data set fills: the columns the grid hides, and the focused record both
// ways.
class GridGorunumuTesti : public VeriTesti
{
};

TEST_F(GridGorunumuTesti, ViewShowsTheFilledGridAndSharesItsFocus)
{
    for (const char *no : {"100", "200", "300"})
        Calistir(u"INSERT INTO PEL_MUH_FIS (FIS_NO, HESAP_KODU) VALUES (%1, '%1')"_s.arg(QLatin1String(no)));
    TGridGorunumu gorunum;
    gorunum.Ad = u"gvFis"_s;
    for (const auto &[ad, gorunur, tag] : {std::tuple{u"gvFisFIS_NO"_s, true, 0}, std::tuple{u"gvFisID"_s, false, 1},
                                           std::tuple{u"gvFisHESAP_KODU"_s, true, 0}}) {
        TGridSutunu s;
        s.Ad = ad;
        s.Gorunur = gorunur;
        s.Tag = tag;
        gorunum.SutunEkle(s);
    }
    QTableView view;
    GridGorunumunuBagla(&view, &gorunum);
    EXPECT_EQ(view.objectName(), u"gvFis"_s);
    EXPECT_TRUE(view.isColumnHidden(1));
    EXPECT_FALSE(view.isColumnHidden(0));
    EXPECT_EQ(GridModeli(&view), &gorunum);

    VOZTablo t;
    t.GridBagla(&gorunum);
    t.IlaveSQL() << u"ORDER BY ID"_s;
    ASSERT_TRUE(t.Open(u"PEL_MUH_FIS"_s));
    ASSERT_EQ(view.model()->rowCount(), 3);
    EXPECT_EQ(view.model()->index(2, 2).data().toString(), u"300"_s);
    EXPECT_EQ(view.model()->headerData(2, Qt::Horizontal).toString(), u"Hesap Kodu"_s);
    // the fill's reset keeps the hidden column hidden
    EXPECT_TRUE(view.isColumnHidden(1));

    // The record of a key the runner focuses becomes the view's current row ...
    t.SorguCalistir()->GrideDoldur(&gorunum, 1, 2, {});
    EXPECT_EQ(GridOdakKaydi(&view), 1);
    // ... and the user's move is the grid's focused record, which an edit then refreshes.
    view.selectionModel()->setCurrentIndex(view.model()->index(2, 0), QItemSelectionModel::ClearAndSelect);
    EXPECT_EQ(gorunum.OdakKayit(), 2);
    ASSERT_TRUE(t.Locate(u"ID"_s, 3));
    t.Edit();
    t.SetFieldValue(u"HESAP_KODU"_s, u"329"_s);
    t.Post();
    t.GridDuzelt(&gorunum);
    EXPECT_EQ(view.model()->index(2, 2).data().toString(), u"329"_s);
    EXPECT_EQ(GridOdakKaydi(&view), 2);
}
