#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "database/GridSatirlari.h"
#include "database/VOZInsert.h"
#include "database/VOZTablo.h"
#include "tests/support/TestVeritabani.h"

#include <gtest/gtest.h>

#include <QDate>

using namespace Qt::StringLiterals;

class GridSatirlariTesti : public TamVeritabaniTesti
{
protected:
    static TGridSutunu sutun(const QString &ad, bool gorunur, int tag, int grup = -1)
    {
        TGridSutunu s;
        s.Ad = ad;
        s.Gorunur = gorunur;
        s.Tag = tag;
        s.GrupIndeksi = grup;
        return s;
    }
    void SetUp() override
    {
        TamVeritabaniTesti::SetUp();
        const QStringList satirlar = {u"100, '2020-01-05', 'Bir'"_s, u"200, '1899-12-30', 'İki'"_s,
                                      u"300, '2020-01-07', 'Üç'"_s};
        for (const QString &s : satirlar)
            Calistir(u"INSERT INTO PEL_MUH_FIS_LISTESI (YEVMIYE_NO, TARIH, ACIKLAMA) VALUES (%1)"_s.arg(s));
        gorunum.Ad = u"gvFis"_s;
        gorunum.Sutunlar = {
            sutun(u"gvFisYEVMIYE_NO"_s, true, 0),
            sutun(u"gvFisID"_s, false, 1),
            sutun(u"gvFisACIKLAMA"_s, false, 0),
            sutun(u"gvBaskaTARIH"_s, true, 0),
            sutun(u"GVFISTARIH"_s, true, 0),
            sutun(u"gvFisFIS_TURU"_s, false, 0, 1), // grouped: in the field list, not filled
        };
    }
    TGridGorunumu gorunum;
    enum { cYevmiye, cID, cAciklama, cBaska, cTarih, cGrup };
};

TEST_F(GridSatirlariTesti, FieldListAndFill)
{
    VOZTablo t;
    EXPECT_EQ(GridAlanListesi(gorunum, t, u"ID"_s), (QStringList{u"ID"_s, u"YEVMIYE_NO"_s, u"TARIH"_s, u"FIS_TURU"_s}));

    ASSERT_TRUE(t.Open(u"PEL_MUH_FIS_LISTESI"_s, GridAlanListesi(gorunum, t, u"ID"_s)));
    t.IlaveSQL() << u"ORDER BY ID"_s;
    t.Open(u"PEL_MUH_FIS_LISTESI"_s, GridAlanListesi(gorunum, t, u"ID"_s));
    int olay = 0;
    ASSERT_TRUE(GrideDoldur(gorunum, t, t.TabloAdi(), &Tasarim(), {}, -1, [&](TGridGorunumu &, int) { ++olay; }));
    EXPECT_EQ(olay, 3);
    EXPECT_EQ(gorunum.GuncellemeSayaci, 0);
    ASSERT_EQ(gorunum.Kayitlar.size(), 3);
    EXPECT_EQ(gorunum.Sutunlar[cYevmiye].DegerTipi, u"Integer"_s);
    EXPECT_EQ(gorunum.Sutunlar[cTarih].DegerTipi, u"DateTime"_s);
    EXPECT_EQ(gorunum.Kayitlar[0][cYevmiye].toInt(), 100);
    EXPECT_EQ(gorunum.Kayitlar[0][cID].toInt(), 1);
    EXPECT_TRUE(gorunum.Kayitlar[0][cAciklama].isNull());
    EXPECT_TRUE(gorunum.Kayitlar[0][cBaska].isNull());
    EXPECT_TRUE(gorunum.Kayitlar[0][cGrup].isNull());
    EXPECT_EQ(gorunum.Kayitlar[0][cTarih].toDateTime().date(), QDate(2020, 1, 5));
    // The zero date is an empty cell from the data set ...
    EXPECT_TRUE(gorunum.Kayitlar[1][cTarih].isNull());

    // ... but shows as that date through a query.
    TSorgu s(Baglanti(), Baglanti()->DefaultTransaction());
    s.SetSQL(u"SELECT ID, YEVMIYE_NO, TARIH FROM PEL_MUH_FIS_LISTESI WHERE ID = 2"_s);
    s.ExecQuery();
    const int k = GrideSorgudanEkle(gorunum, s);
    EXPECT_EQ(gorunum.Kayitlar[k][cTarih].toDateTime().date(), QDate(1899, 12, 30));
    s.Close();

    // Appending after the rows already there.
    GrideDoldur(gorunum, t, t.TabloAdi(), &Tasarim(), {}, -1, {}, true);
    EXPECT_EQ(gorunum.Kayitlar.size(), 7);
    GrideDoldur(gorunum, t, t.TabloAdi(), &Tasarim());
    EXPECT_EQ(gorunum.Kayitlar.size(), 3);
}

TEST_F(GridSatirlariTesti, OneRowByKeyAndRefresh)
{
    VOZTablo t;
    t.IlaveSQL() << u"ORDER BY ID"_s;
    ASSERT_TRUE(t.Open(u"PEL_MUH_FIS_LISTESI"_s, GridAlanListesi(gorunum, t, u"ID"_s)));
    GrideDoldur(gorunum, t, t.TabloAdi(), &Tasarim());

    Calistir(u"UPDATE PEL_MUH_FIS_LISTESI SET YEVMIYE_NO = 250 WHERE ID = 2"_s);
    ASSERT_TRUE(t.Open(u"PEL_MUH_FIS_LISTESI"_s, GridAlanListesi(gorunum, t, u"ID"_s)));
    GrideDoldur(gorunum, t, t.TabloAdi(), &Tasarim(), u"ID"_s, 2);
    ASSERT_EQ(gorunum.Kayitlar.size(), 3);
    EXPECT_EQ(gorunum.Kayitlar[1][cYevmiye].toInt(), 250);
    EXPECT_EQ(gorunum.OdakKayit, 1);

    // A key the data set lacks appends a record of the current row.
    GrideDoldur(gorunum, t, t.TabloAdi(), &Tasarim(), u"ID"_s, 99);
    ASSERT_EQ(gorunum.Kayitlar.size(), 4);
    EXPECT_EQ(gorunum.Kayitlar[3][cID].toInt(), t.FieldByName(u"ID"_s).toInt());

    // The focused record again from the data set.
    gorunum.OdakKayit = 0;
    t.SetRecNo(3);
    GridDuzelt(gorunum, t);
    EXPECT_EQ(gorunum.Kayitlar[0][cYevmiye].toInt(), 300);
}

TEST_F(GridSatirlariTesti, InsertedRowAtItsSortedPlace)
{
    VOZTablo t;
    t.IlaveSQL() << u"ORDER BY ID"_s;
    ASSERT_TRUE(t.Open(u"PEL_MUH_FIS_LISTESI"_s, GridAlanListesi(gorunum, t, u"ID"_s)));
    GrideDoldur(gorunum, t, t.TabloAdi(), &Tasarim());

    VOZInsert ins(u"PEL_MUH_FIS_LISTESI"_s, u"001"_s, 2020);
    ASSERT_TRUE(ins.Insert());
    ins.FieldByName(u"YEVMIYE_NO"_s).SetValue(150);
    ins.FieldByName(u"TARIH"_s).SetValue(QDate(1899, 12, 30));
    ASSERT_TRUE(ins.Execute()) << ins.HataMesaji.toStdString();
    int olayKaydi = -1;
    GrideEkle(
        gorunum, ins, [&](TGridGorunumu &, int k) { olayKaydi = k; }, u"YEVMIYE_NO"_s);
    ASSERT_EQ(gorunum.Kayitlar.size(), 4);
    EXPECT_EQ(gorunum.Kayitlar[1][cYevmiye].toInt(), 150);
    EXPECT_GT(gorunum.Kayitlar[1][cID].toInt(), 3); // the returned key
    EXPECT_TRUE(gorunum.Kayitlar[1][cTarih].isNull());
    EXPECT_EQ(gorunum.OdakKayit, 1);
    EXPECT_EQ(olayKaydi, 1);

    // Without a sort column the row goes last.
    ASSERT_TRUE(ins.Insert());
    ins.FieldByName(u"YEVMIYE_NO"_s).SetValue(50);
    ASSERT_TRUE(ins.Execute());
    GrideEkle(gorunum, ins);
    EXPECT_EQ(gorunum.Kayitlar.last()[cYevmiye].toInt(), 50);
    EXPECT_EQ(gorunum.OdakKayit, 4);
}
