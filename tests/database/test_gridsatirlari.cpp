#include "common/Currency.h"
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "database/GridSatirlari.h"
#include "database/SorguCalistir.h"
#include "database/VOZInsert.h"
#include "database/VOZTablo.h"
#include "tests/support/TestVeritabani.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>
#include <stdexcept>

using namespace Qt::StringLiterals;

class GridSatirlariTesti : public TamVeritabaniTesti
{
protected:
    void sutun(const QString &ad, bool gorunur, int tag, int grup = -1)
    {
        TGridSutunu s;
        s.Ad = ad;
        s.Gorunur = gorunur;
        s.Tag = tag;
        s.GrupIndeksi = grup;
        gorunum.SutunEkle(s);
    }
    void SetUp() override
    {
        TamVeritabaniTesti::SetUp();
        const QStringList satirlar = {u"100, '2020-01-05', '100', 12.5, 'Bir'"_s,
                                      u"200, '1899-12-30', '120', 0, 'İki'"_s, u"300, '2020-01-07', '320', 7, 'Üç'"_s};
        for (const QString &s : satirlar)
            Calistir(u"INSERT INTO PEL_MUH_FIS (FIS_NO, TARIH, HESAP_KODU, BORC, ACIKLAMA) VALUES (%1)"_s.arg(s));
        gorunum.Ad = u"gvFis"_s;
        sutun(u"gvFisFIS_NO"_s, true, 0);
        sutun(u"gvFisID"_s, false, 1);
        sutun(u"gvFisACIKLAMA"_s, false, 0);
        sutun(u"gvBaskaBORC"_s, true, 0);
        sutun(u"GVFISTARIH"_s, true, 0);
        sutun(u"gvFisFIS_TIPI"_s, false, 0, 1); // grouped: asked for, not filled
        sutun(u"gvFisHESAP_KODU"_s, true, 0);
    }
    // The records' values of a column.
    QVariantList sutunDegerleri(int sutun) const
    {
        QVariantList l;
        for (int k = 0; k < gorunum.KayitSayisi(); ++k)
            l << gorunum.Deger(k, sutun);
        return l;
    }
    TGridGorunumu gorunum;
    enum { cFisNo, cID, cAciklama, cBaska, cTarih, cGrup, cHesap };
};

TEST_F(GridSatirlariTesti, BoundGridAsksForItsFieldsAndIsFilledOnOpen)
{
    VOZTablo t;
    QList<QPair<int, int>> olaylar; // record, the runner's ID on the row
    t.GridBagla(&gorunum, [&](TGridGorunumu &g, TOzelSorguCalistir &r, int k) {
        EXPECT_EQ(&g, &gorunum);
        olaylar << qMakePair(k, r.FieldByName(u"ID"_s).toInt());
    });
    EXPECT_EQ(t.GridView(), &gorunum);
    t.IlaveSQL() << u"ORDER BY ID"_s;
    ASSERT_TRUE(t.Open(u"PEL_MUH_FIS"_s));
    // The key, then the participating and grouped columns' fields of this view, each once.
    EXPECT_EQ(t.SelectSQL.mid(1, 5),
              (QStringList{u"    ID,"_s, u"    FIS_NO,"_s, u"    TARIH,"_s, u"    FIS_TIPI,"_s, u"    HESAP_KODU"_s}))
        << t.SelectSQL.join(u'\n').toStdString();

    ASSERT_EQ(gorunum.KayitSayisi(), 3);
    EXPECT_FALSE(gorunum.Guncelleniyor());
    EXPECT_EQ(olaylar, (QList<QPair<int, int>>{{0, 1}, {1, 2}, {2, 3}}));
    // the data set stays on its first row
    EXPECT_EQ(t.RecNo(), 1);

    // Captions and value types from the schema.
    EXPECT_EQ(gorunum.Sutun(cFisNo).Baslik, u"Fiş No."_s);
    EXPECT_EQ(gorunum.headerData(cTarih, Qt::Horizontal).toString(), u"Tarih"_s);
    EXPECT_EQ(gorunum.Sutun(cFisNo).DegerTipi, u"Currency"_s);
    EXPECT_EQ(gorunum.Sutun(cTarih).DegerTipi, u"DateTime"_s);
    EXPECT_EQ(gorunum.Sutun(cID).DegerTipi, u"Integer"_s);
    EXPECT_EQ(gorunum.Sutun(cGrup).DegerTipi, u"Smallint"_s);
    EXPECT_EQ(gorunum.Sutun(cHesap).DegerTipi, u"String"_s);
    EXPECT_TRUE(gorunum.Sutun(cBaska).Baslik.isEmpty());

    EXPECT_EQ(sutunDegerleri(cID), (QVariantList{1, 2, 3}));
    EXPECT_EQ(gorunum.Deger(0, cFisNo).value<Currency>(), Currency::Tamsayi(100));
    EXPECT_EQ(gorunum.Deger(2, cHesap).toString(), u"320"_s);
    EXPECT_EQ(gorunum.Deger(0, cTarih).toDateTime(), QDateTime(QDate(2020, 1, 5), QTime(0, 0)));
    // The zero date is an empty cell; columns that do not take part stay empty.
    EXPECT_TRUE(gorunum.Deger(1, cTarih).isNull());
    for (int c : {int(cAciklama), int(cBaska), int(cGrup)})
        EXPECT_EQ(sutunDegerleri(c), (QVariantList{QVariant(), QVariant(), QVariant()})) << c;

    // Appending to the rows already there, and back to replacing them.
    t.SetOncekiGrideDevam(true);
    ASSERT_TRUE(t.Open(u"PEL_MUH_FIS"_s));
    EXPECT_EQ(sutunDegerleri(cID), (QVariantList{1, 2, 3, 1, 2, 3}));
    t.SetOncekiGrideDevam(false);
    ASSERT_TRUE(t.Open(u"PEL_MUH_FIS"_s));
    EXPECT_EQ(gorunum.KayitSayisi(), 3);

    // A value type set by the screen is kept.
    gorunum.Sutun(cFisNo).DegerTipi = u"String"_s;
    ASSERT_TRUE(t.Open(u"PEL_MUH_FIS"_s));
    EXPECT_EQ(gorunum.Deger(0, cFisNo).toString(), u"100"_s);

    // The row event's errors reach the caller of Open, and the update bracket is closed.
    t.GridBagla(&gorunum, [](TGridGorunumu &, TOzelSorguCalistir &, int) { throw std::runtime_error("sütun"); });
    EXPECT_THROW(t.Open(u"PEL_MUH_FIS"_s), std::runtime_error);
    EXPECT_FALSE(gorunum.Guncelleniyor());

    // A view that is gone unbinds itself.
    {
        TGridGorunumu gecici;
        t.GridBagla(&gecici);
    }
    EXPECT_EQ(t.GridView(), nullptr);
    EXPECT_TRUE(t.Open(u"PEL_MUH_FIS"_s));
}

TEST_F(GridSatirlariTesti, JoinsQualifyTheFieldsAndAddTheirDataFields)
{
    VOZTablo t;
    t.GridBagla(&gorunum);
    t.JoinEkle(TJoin{u"PEL_MUH_HESAP_PLANI AS HP"_s, u"HESAP_KODU"_s, u"HESAP_KODU"_s, u"HESAP_ADI"_s, {}, {}});
    t.IlaveSQL() << u"ORDER BY PEL_MUH_FIS.ID"_s;
    ASSERT_TRUE(t.Open(u"PEL_MUH_FIS"_s)) << t.HataMesaji.toStdString();
    EXPECT_EQ(t.SelectSQL.mid(1, 6),
              (QStringList{u"    PEL_MUH_FIS.ID,"_s, u"    PEL_MUH_FIS.FIS_NO,"_s, u"    PEL_MUH_FIS.TARIH,"_s,
                           u"    PEL_MUH_FIS.FIS_TIPI,"_s, u"    PEL_MUH_FIS.HESAP_KODU,"_s, u"    HP.HESAP_ADI"_s}))
        << t.SelectSQL.join(u'\n').toStdString();
    EXPECT_TRUE(t.SelectSQL.join(u'\n').contains(
        u"LEFT JOIN PEL_MUH_HESAP_PLANI AS HP ON HP.HESAP_KODU=PEL_MUH_FIS.HESAP_KODU"_s));
    EXPECT_EQ(sutunDegerleri(cID), (QVariantList{1, 2, 3}));
}

TEST_F(GridSatirlariTesti, QueryKindAppendsItsRowWithDatesAsTheyAre)
{
    TSorguCalistir r(u"PEL_MUH_FIS"_s, dtQuery);
    r.SQL() = QStringList{u"SELECT ID, FIS_NO, TARIH FROM PEL_MUH_FIS WHERE ID = 2"_s};
    r.Execute();
    int olay = -1;
    ASSERT_TRUE(r.GridHazirla(&gorunum, [&](TGridGorunumu &, TOzelSorguCalistir &, int k) { olay = k; }));
    ASSERT_EQ(gorunum.KayitSayisi(), 1);
    EXPECT_EQ(olay, 0);
    EXPECT_EQ(gorunum.Deger(0, cID).toInt(), 2);
    EXPECT_EQ(gorunum.Deger(0, cTarih).toDateTime().date(), QDate(1899, 12, 30));
    EXPECT_EQ(gorunum.Sutun(cTarih).Baslik, u"Tarih"_s);
    r.Close();
}

TEST_F(GridSatirlariTesti, OneRowByKeyAndTheFocusedRecordAfterAnEdit)
{
    VOZTablo t;
    t.GridBagla(&gorunum);
    t.IlaveSQL() << u"ORDER BY ID"_s;
    ASSERT_TRUE(t.Open(u"PEL_MUH_FIS"_s));
    TSorguCalistir &r = *t.SorguCalistir();

    // The key's record is refilled in place and focused.
    Calistir(u"UPDATE PEL_MUH_FIS SET HESAP_KODU = '150' WHERE ID = 2"_s);
    t.GridBagla(nullptr);
    ASSERT_TRUE(t.Open(u"PEL_MUH_FIS"_s, {u"ID"_s, u"FIS_NO"_s, u"TARIH"_s, u"HESAP_KODU"_s}));
    r.GrideDoldur(&gorunum, cID, 2, {});
    ASSERT_EQ(gorunum.KayitSayisi(), 3);
    EXPECT_EQ(gorunum.Deger(1, cHesap).toString(), u"150"_s);
    EXPECT_EQ(gorunum.OdakKayit(), 1);

    // A key the grid lacks appends the row; a key the data set lacks appends the current row.
    gorunum.KayitSil(2);
    r.GrideDoldur(&gorunum, cID, 3, {});
    EXPECT_EQ(sutunDegerleri(cID), (QVariantList{1, 2, 3}));
    EXPECT_EQ(gorunum.OdakKayit(), 2);
    t.SetRecNo(1);
    r.GrideDoldur(&gorunum, cID, 99, {});
    EXPECT_EQ(sutunDegerleri(cID), (QVariantList{1, 2, 3, 1}));
    // Without an ID column nothing is filled for a key.
    r.GrideDoldur(&gorunum, -1, 2, {});
    EXPECT_EQ(gorunum.KayitSayisi(), 4);

    // After an edit of the current row the focused record shows it; the row event's errors are ignored.
    ASSERT_TRUE(t.Locate(u"ID"_s, 3));
    t.Edit();
    t.SetFieldValue(u"HESAP_KODU"_s, u"329"_s);
    t.SetFieldValue(u"TARIH"_s, QDate(1899, 12, 30));
    t.Post();
    gorunum.setOdakKayit(2);
    int olay = -1;
    t.GridDuzelt(&gorunum, [&](TGridGorunumu &, TOzelSorguCalistir &, int k) {
        olay = k;
        throw std::runtime_error("sütun");
    });
    EXPECT_EQ(olay, 2);
    EXPECT_EQ(gorunum.Deger(2, cHesap).toString(), u"329"_s);
    EXPECT_TRUE(gorunum.Deger(2, cTarih).isNull());
    EXPECT_EQ(gorunum.Deger(0, cHesap).toString(), u"100"_s);
    // No focused record: nothing.
    gorunum.setDeger(2, cHesap, u"elle"_s);
    gorunum.setOdakKayit(-1);
    t.GridDuzelt(&gorunum);
    EXPECT_EQ(gorunum.Deger(2, cHesap).toString(), u"elle"_s);
}

TEST_F(GridSatirlariTesti, InsertedRowGoesToItsSortedPlace)
{
    VOZTablo t;
    t.GridBagla(&gorunum);
    t.IlaveSQL() << u"ORDER BY FIS_NO"_s;
    ASSERT_TRUE(t.Open(u"PEL_MUH_FIS"_s));

    VOZInsert ins(u"PEL_MUH_FIS"_s, u"001"_s, 2020);
    // Nothing before the builder has written a row.
    ins.GrideEkle(&gorunum, {}, cFisNo);
    EXPECT_EQ(gorunum.KayitSayisi(), 3);

    ASSERT_TRUE(ins.Insert());
    ins.FieldByName(u"FIS_NO"_s).SetValue(150);
    ins.FieldByName(u"HESAP_KODU"_s).SetValue(u"600"_s);
    ins.FieldByName(u"TARIH"_s).SetValue(QDate(1899, 12, 30));
    ASSERT_TRUE(ins.Execute()) << ins.HataMesaji.toStdString();
    int olayKaydi = -1;
    ins.GrideEkle(
        &gorunum,
        [&](TGridGorunumu &, TOzelSorguCalistir &, int k) {
            olayKaydi = k;
            throw std::runtime_error("sütun");
        },
        cFisNo);
    ASSERT_EQ(gorunum.KayitSayisi(), 4);
    EXPECT_EQ(sutunDegerleri(cFisNo),
              (QVariantList{QVariant::fromValue(Currency::Tamsayi(100)), QVariant::fromValue(Currency::Tamsayi(150)),
                            QVariant::fromValue(Currency::Tamsayi(200)), QVariant::fromValue(Currency::Tamsayi(300))}));
    EXPECT_EQ(gorunum.Deger(1, cID).toInt(), ins.FieldByName(u"ID"_s, true).toInt()); // the returned key
    EXPECT_GT(gorunum.Deger(1, cID).toInt(), 3);
    EXPECT_EQ(gorunum.Deger(1, cHesap).toString(), u"600"_s);
    EXPECT_TRUE(gorunum.Deger(1, cTarih).isNull());
    EXPECT_TRUE(gorunum.Deger(1, cAciklama).isNull());
    EXPECT_EQ(gorunum.OdakKayit(), 1);
    EXPECT_EQ(olayKaydi, 1);

    // Without a sort column, or past the greatest value, the row goes last.
    for (int sira : {-1, int(cFisNo)}) {
        ASSERT_TRUE(ins.Insert());
        ins.FieldByName(u"FIS_NO"_s).SetValue(sira < 0 ? 50 : 900);
        ASSERT_TRUE(ins.Execute());
        ins.GrideEkle(&gorunum, {}, sira);
        EXPECT_EQ(gorunum.OdakKayit(), gorunum.KayitSayisi() - 1);
    }
    EXPECT_EQ(gorunum.Deger(4, cFisNo).value<Currency>(), Currency::Tamsayi(50));
    EXPECT_EQ(gorunum.Deger(5, cFisNo).value<Currency>(), Currency::Tamsayi(900));
}

TEST(GridDegeriTesti, ValuesTakeTheColumnsKind)
{
    const QDateTime sifir(QDate(1899, 12, 30), QTime(0, 0));
    struct Durum
    {
        const char *ad;
        QString tip;
        QVariant deger;
        bool sifirTarihBos;
        QVariant beklenen;
    };
    const QList<Durum> durumlar = {
        {"integer from text", u"Integer"_s, u"42"_s, false, 42},
        {"large integer keeps its high part", u"LargeInt"_s, qint64(5000000000), false, qint64(5000000000)},
        {"money", u"Currency"_s, 12.5, false, QVariant::fromValue(Currency::HamDegerden(125000))},
        {"flag", u"Boolean"_s, 1, false, true},
        {"text of a number", u"String"_s, 7, false, u"7"_s},
        {"a date is a date-time", u"DateTime"_s, QDate(2020, 1, 5), false, QDateTime(QDate(2020, 1, 5), QTime(0, 0))},
        {"zero date from a data set", u"DateTime"_s, QDate(1899, 12, 30), true, QVariant()},
        {"zero date from a query", u"DateTime"_s, QDate(1899, 12, 30), false, sifir},
        {"time of day", u"DateTime"_s, QTime(8, 30), true, QDateTime(QDate(1899, 12, 30), QTime(8, 30))},
        {"null stays null", u"Integer"_s, QVariant(), false, QVariant()},
        {"small integer as it is", u"Smallint"_s, u"3"_s, false, u"3"_s},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        const QVariant v = GridDegeri(d.tip, d.deger, d.sifirTarihBos);
        EXPECT_EQ(v, d.beklenen);
        EXPECT_EQ(v.typeId(), d.beklenen.typeId());
    }
}
