/*
 * Checks a data source on GNL_TESLIM_TUTANAK at three stages: the SQL text made from its settings,
 * the rows that come back once parameters have values, and the state it keeps when it is copied,
 * inserted into, edited or executed. Cases are mostly tables of lambdas that fill a fresh source,
 * so one loop body judges them alike and a new case is one more entry. Settings hold parameter
 * names, while the values are set apart, before the open or in the open handler. The fixture's
 * helpers append to the settings lists, so the order of calls becomes the order in the statement.
 */
#include "common/Currency.h"
#include "database/VOZInsert.h"
#include "database/VOZVelnaField.h"
#include "tests/framework/veri/VeriTesti.h"

using namespace Qt::StringLiterals;

// The statement a data source composes from its settings, the parameter values that reach it, and free SQL.

class SorguTesti : public VeriTesti
{
protected:
    // The (YIL, FIRMA_KODU) pairs are 2019/001, 2019/002 and 2020/001, so one pair of parameter
    // values picks one row and a wrong value shows as a wrong ID. REF_NO runs 5, 6, 7 for the
    // range case. StatementsFromSettings needs no rows and does not call this.
    void ornekSatirlar()
    {
        // Each text is pasted in as the VALUES list, so it must follow the column order of the
        // INSERT and bring its own quotes.
        for (const char *satir : {"1, 2019, '001', 'A', 5", "2, 2019, '002', 'B', 6", "3, 2020, '001', 'C', 7"})
            Calistir(u"INSERT INTO GNL_TESLIM_TUTANAK (ID, YIL, FIRMA_KODU, TESLIM_NO, REF_NO) VALUES ("_s +
                     QString::fromLatin1(satir) + u')');
    }
    // Appends one WHERE item. deger holds parameter names, not values: ":YIL" gives YIL=:YIL, and
    // kkIn or kkBetween take a list of names. A connector or bracket is an item too, with its text
    // in alan and a null deger. The item is returned so that a case can still set OnayKosulu on
    // it.
    static TvxVeriBaglantisiKriter &kriter(TvxVeriBaglantisi &v, const QString &alan, const QString &deger,
                                           TKriterKosulu kosul = kkEsit, TvxVeriBaglantisiOperator op = vboYok)
    {
        TvxVeriBaglantisiKriter &k = v.Ayarlar.Kriterler.Add();
        k.AlanAdi = alan;
        k.Deger = deger;
        k.Kosul = kosul;
        k.Operatr = op;
        return k;
    }
    // Appends one HAVING item. tip1 wraps a1 in an aggregate, so sitSay, ID, kkBuyuk and 0 give
    // COUNT(ID)>0. With sitYok, the AND or bracket in a1 is written on a line of its own. onay
    // names a switching parameter; while that was never set, the item is left out.
    static void sahip(TvxVeriBaglantisi &v, TSQLIslemTipi tip1, const QString &a1, TKriterKosulu kosul,
                      const QString &a2, TvxVeriBaglantisiOperator op = vboYok, const QString &onay = QString())
    {
        TvxVeriBaglantisiGruplamaKriteri &g = v.Ayarlar.GruplamaKriterleri.Add();
        g.IslemTipi1 = tip1;
        g.AlanAdi1 = a1;
        g.Kosul = kosul;
        g.AlanAdi2 = a2;
        g.Operatr = op;
        g.OnayKosulu = onay;
    }
};

TEST_F(SorguTesti, StatementsFromSettings)
{
    // hazirla is a function rather than a ready source because each case is built twice, once for
    // the text and once for the open.
    struct TDurum
    {
        const char *ad;
        std::function<void(TvxVeriBaglantisi &)> hazirla;
        QString sql;
    };
    const QList<TDurum> durumlar = {
        {"fields: aggregates, output names, expressions, switched fields",
         [](TvxVeriBaglantisi &v) {
             v.Alanlar({u"ID"_s, u"TESLIM_NO"_s, u"REF_NO"_s, u"REF_NO*2"_s, u"TARIH"_s, u"TESLIM_ALAN"_s});
             // sitBosIseMetin replaces null by '' and sitBosIseSayi by 0, which gives
             // COALESCE(TESLIM_NO,'') and COALESCE(REF_NO,0). The blanks around the output name
             // are trimmed, so it reads AS NUMARA.
             v.Ayarlar.Alanlar[1].IslemTipi = sitBosIseMetin;
             v.Ayarlar.Alanlar[1].CikisAdi = u" NUMARA "_s;
             v.Ayarlar.Alanlar[2].IslemTipi = sitBosIseSayi;
             v.Ayarlar.Alanlar[2].CikisAdi = u"REF"_s;
             v.Ayarlar.Alanlar[3].IslemTipi = sitToplam; // an expression goes as written
             v.Ayarlar.Alanlar[3].CikisAdi = u"IKI"_s;
             // A field with OnayKosulu stays when the named parameter is true and drops out when
             // it was never set: TARIH remains, TESLIM_ALAN is not selected. The colon and the
             // letter case do not matter, as tarihli below switches :TARIHLI on.
             v.Ayarlar.Alanlar[4].OnayKosulu = u":TARIHLI"_s;
             v.Ayarlar.Alanlar[5].OnayKosulu = u"HIC_ATANMADI"_s;
             v.Parametre(u"tarihli"_s)->setAsBoolean(true);
             // With no criteria added, the WHERE clause comes from the record key instead: ID=:ID.
             v.AnahtarDegeri = 1;
         },
         u"SELECT\n    ID,\n    COALESCE(TESLIM_NO,'') AS NUMARA,\n    COALESCE(REF_NO,0) AS REF,\n    REF_NO*2 AS "
         u"IKI,\n"
         "    TARIH\nFROM\n    GNL_TESLIM_TUTANAK \nWHERE\nID=:ID"_s},
        {"grouping, and HAVING conditions with their connectors",
         [](TvxVeriBaglantisi &v) {
             v.Alanlar({u"YIL"_s, u"ID"_s, u"FIRMA_KODU"_s});
             v.Ayarlar.Alanlar[0].Grupla = true;
             v.Ayarlar.Alanlar[1].IslemTipi = sitSay;
             v.Ayarlar.Alanlar[1].CikisAdi = u"ADET"_s;
             v.Ayarlar.Alanlar[2].Grupla = true;
             // GROUP BY takes the output name where there is one, so this field is grouped as
             // FIRMA, while YIL keeps its field name.
             v.Ayarlar.Alanlar[2].CikisAdi = u"FIRMA"_s;
             kriter(v, u"YIL"_s, u":YIL"_s, kkBuyukEsit);
             v.Parametre(u"YIL"_s)->setAsInteger(2000);
             sahip(v, sitSay, u"ID"_s, kkBuyuk, u"0"_s);
             sahip(v, sitMaksimum, u"REF_NO"_s, kkKucuk, u"1000"_s); // follows a condition: AND
             sahip(v, sitYok, u"AND"_s, kkEsit, QString());
             sahip(v, sitYok, u"("_s, kkEsit, QString());
             sahip(v, sitMinimum, u"REF_NO"_s, kkIsNull, QString(), vboVE); // after a bracket: none
             sahip(v, sitToplam, u"REF_NO"_s, kkBuyukEsit, u"0"_s, vboVEYA);
             sahip(v, sitSay, u"ID"_s, kkEsit, u"99"_s, vboVEYA, u"KAPALI"_s); // switched off
             sahip(v, sitYok, u")"_s, kkEsit, QString());
         },
         u"SELECT\n    YIL,\n    COUNT(ID) AS ADET,\n    FIRMA_KODU AS FIRMA\nFROM\n    GNL_TESLIM_TUTANAK \nWHERE\n"
         "YIL>=:YIL\nGROUP BY \n    YIL, \n    FIRMA\nHAVING\n    COUNT(ID)>0\n    AND MAX(REF_NO)<1000\n    AND\n"
         "    (\n    MIN(REF_NO) Is Null\n    OR SUM(REF_NO)>=0\n    )"_s},
        {"criteria: lists, OR, brackets and switched criteria",
         [](TvxVeriBaglantisi &v) {
             v.Alanlar({u"ID"_s});
             kriter(v, u"YIL"_s, u":YIL"_s);
             kriter(v, u"AND"_s, QString()); // a bracket takes no connector of its own
             kriter(v, u"("_s, QString());
             kriter(v, u"FIRMA_KODU"_s, u":F1, :F2"_s, kkIn);
             // A range is two names split at the separator, and colons are added where they were
             // left out: R1;R2 becomes BETWEEN :R1 AND :R2.
             kriter(v, u"REF_NO"_s, u"R1;R2"_s, kkBetween, vboVEYA);
             kriter(v, u")"_s, QString());
             // NO_VAR is never set, so this criterion goes together with its AND and the statement
             // ends at the closing bracket.
             kriter(v, u"TESLIM_NO"_s, u":NO"_s, kkEsit, vboVE).OnayKosulu = u":NO_VAR"_s;
         },
         u"SELECT\n    ID\nFROM\n    GNL_TESLIM_TUTANAK \nWHERE\nYIL=:YIL\nAND\n(\nFIRMA_KODU IN (:F1, :F2)\nOR "
         "REF_NO BETWEEN :R1 AND :R2\n)"_s},
        {"joins qualify plain field names",
         [](TvxVeriBaglantisi &v) {
             v.Alanlar({u"ID"_s, u"GNL_FIRMA_LISTESI.LISTE_ADI"_s});
             // Once there is a join, a plain name gets the main table in front, in the select list
             // and in the criteria, while a name that already has a dot stays as it is. The
             // parameter keeps its bare name: GNL_TESLIM_TUTANAK.YIL=:YIL.
             TvxVeriBaglantisiJoin &j = v.Ayarlar.Joinler.Add();
             j.TabloAdi = u"GNL_FIRMA_LISTESI"_s;
             j.EslesmeAlani = u"FIRMA_KODU"_s;
             j.AnahtarAlan = u"FIRMA_KODU"_s;
             // Goes as written behind the ON equality, so it has to bring its own AND and its own
             // table names.
             j.OzelKosul = u"AND GNL_FIRMA_LISTESI.YIL=GNL_TESLIM_TUTANAK.YIL"_s;
             kriter(v, u"YIL"_s, u":YIL"_s);
         },
         u"SELECT\n    GNL_TESLIM_TUTANAK.ID,\n    GNL_FIRMA_LISTESI.LISTE_ADI\nFROM\n    GNL_TESLIM_TUTANAK \n"
         "LEFT JOIN GNL_FIRMA_LISTESI ON GNL_FIRMA_LISTESI.FIRMA_KODU=GNL_TESLIM_TUTANAK.FIRMA_KODU AND "
         "GNL_FIRMA_LISTESI.YIL=GNL_TESLIM_TUTANAK.YIL\nWHERE\nGNL_TESLIM_TUTANAK.YIL=:YIL"_s},
        {"sort order: blank item skipped, text fields collated, descending",
         [](TvxVeriBaglantisi &v) {
             v.Alanlar({u"ID"_s, u"TESLIM_NO"_s, u"TARIH"_s});
             kriter(v, u"YIL"_s, u":YIL"_s);
             v.Ayarlar.Siralama.Add();
             TvxVeriBaglantisiSiralamaAlani &s1 = v.Ayarlar.Siralama.Add();
             s1.AlanAdi = u"TESLIM_NO"_s;
             s1.SiralamaYonu = vsyZA;
             // No direction is set here, so no keyword follows, and TARIH, not being a text field,
             // gets no COLLATE.
             v.Ayarlar.Siralama.Add().AlanAdi = u"TARIH"_s;
         },
         u"SELECT\n    ID,\n    TESLIM_NO,\n    TARIH\nFROM\n    GNL_TESLIM_TUTANAK \nWHERE\nYIL=:YIL\n"
         "ORDER BY TESLIM_NO COLLATE PXW_TURK DESC, TARIH"_s},
        {"paging and a plan",
         [](TvxVeriBaglantisi &v) {
             v.Alanlar({u"ID"_s});
             kriter(v, u"YIL"_s, u":YIL"_s);
             // Baslangic 1 and Bitis 2 give FIRST 1 SKIP 1, which skips one row and returns the
             // next. Firebird wants this clause between SELECT and the field list.
             v.Ayarlar.Skip.Baslangic = 1;
             v.Ayarlar.Skip.Bitis = 2;
             v.Ayarlar.OzelPlan << u"PLAN (GNL_TESLIM_TUTANAK NATURAL)"_s;
         },
         u"SELECT\nFIRST 1 SKIP 1     ID\nFROM\n    GNL_TESLIM_TUTANAK \nWHERE\nYIL=:YIL\n\n"
         "PLAN (GNL_TESLIM_TUTANAK NATURAL)"_s},
    };
    for (const TDurum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        auto v = VeriBaglantisi(u"GNL_TESLIM_TUTANAK"_s);
        d.hazirla(*v);
        // The comparison is exact, down to the blank after the table name and the line breaks, so
        // a change of layout fails here even when the SQL means the same.
        EXPECT_EQ(SQLMetni(*v), d.sql);
        // and the server takes it
        v = VeriBaglantisi(u"GNL_TESLIM_TUTANAK"_s);
        // The helpers add to the lists, so running hazirla again on the first source would double
        // its criteria; hence the new one.
        d.hazirla(*v);
        // Counting from the size before the open keeps messages of earlier cases out of the
        // result.
        const qsizetype onceki = VeritabaniMesajlari().size();
        EXPECT_TRUE(v->Open());
        EXPECT_EQ(VeritabaniMesajlari().size(), onceki) << VeritabaniMesajlari().join('\n').toStdString();
        v->Close();
    }
}

// Each case opens a source, collects the IDs in cursor order and compares the list. The ORDER BY
// ID in both kinds of query makes that order fixed, so {1, 2} can be compared as it stands.
TEST_F(SorguTesti, ParameterValuesReachTheRows)
{
    ornekSatirlar();
    struct TDurum
    {
        const char *ad;
        std::function<void(TvxVeriBaglantisi &)> hazirla;
        QList<int> idler;
    };
    auto tasarli = [](TvxVeriBaglantisi &v) {
        v.Alanlar({u"ID"_s});
        kriter(v, u"YIL"_s, u":YIL"_s);
        kriter(v, u"FIRMA_KODU"_s, u":FIRMA_KODU"_s);
        v.Ayarlar.Siralama.Add().AlanAdi = u"ID"_s;
    };
    // The same query as tasarli, written by hand, so that both modes can be held to the same
    // sample rows.
    auto serbest = [](TvxVeriBaglantisi &v) {
        v.setSerbestSQL(true);
        v.setSQL(
            {u"SELECT ID FROM GNL_TESLIM_TUTANAK"_s, u"WHERE YIL=:YIL AND FIRMA_KODU=:FIRMA_KODU"_s, u"ORDER BY ID"_s});
    };
    const QList<TDurum> durumlar = {
        {"set before the open",
         [&](TvxVeriBaglantisi &v) {
             tasarli(v);
             // The parameter is found despite the colon and the lower case, and " 001 " is trimmed
             // to match 001. The last argument is the number that counts as null.
             v.IntegerParametresi(u":yil"_s, 2019, -1);
             v.StringParametresi(u"FIRMA_KODU"_s, u" 001 "_s);
         },
         {1}},
        {"a parameter never set selects nothing",
         [&](TvxVeriBaglantisi &v) {
             // FIRMA_KODU has no value, yet its criterion stays in force and matches no row. Were
             // it dropped instead, rows 1 and 2 of 2019 would come back.
             tasarli(v);
             v.IntegerParametresi(u"YIL"_s, 2019, -1);
         },
         {}},
        {"set by the open handler, straight into the statement",
         [&](TvxVeriBaglantisi &v) {
             tasarli(v);
             // Nothing is set before Open, so row 2 can be found only if values given in the
             // handler still reach the statement being opened.
             v.OnAcBasladi = [](TvxVeriBaglantisi *s, bool &) {
                 s->IntegerParametresi(u"YIL"_s, 2019, -1);
                 s->StringParametresi(u"FIRMA_KODU"_s, u"002"_s);
             };
         },
         {2}},
        {"a list criterion",
         [&](TvxVeriBaglantisi &v) {
             v.Alanlar({u"ID"_s});
             // The list admits all three rows; the range 5 to 6 then removes row 3, whose REF_NO
             // is 7. Names may be split by a blank, as here, or by a comma, as below.
             kriter(v, u"FIRMA_KODU"_s, u":F1 :F2"_s, kkIn);
             kriter(v, u"REF_NO"_s, u"ALT,UST"_s, kkBetween);
             v.Ayarlar.Siralama.Add().AlanAdi = u"ID"_s;
             v.StringParametresi(u"F1"_s, u"001"_s);
             v.StringParametresi(u"F2"_s, u"002"_s);
             v.IntegerParametresi(u"ALT"_s, 5, -1);
             v.IntegerParametresi(u"UST"_s, 6, -1);
         },
         {1, 2}},
        {"free SQL",
         [&](TvxVeriBaglantisi &v) {
             serbest(v);
             v.Parametre(u"YIL"_s)->setAsInteger(2020);
             v.Parametre(u"FIRMA_KODU"_s)->setAsString(u"001"_s);
         },
         {3}},
        {"free SQL, set by the open handler",
         [&](TvxVeriBaglantisi &v) {
             serbest(v);
             v.OnAcBasladi = [](TvxVeriBaglantisi *s, bool &) {
                 s->Parametre(u"YIL"_s)->setAsInteger(2019);
                 s->Parametre(u"FIRMA_KODU"_s)->setAsString(u"001"_s);
             };
         },
         {1}},
    };
    for (const TDurum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        auto v = VeriBaglantisi(u"GNL_TESLIM_TUTANAK"_s);
        d.hazirla(*v);
        ASSERT_TRUE(v->Open()) << VeritabaniMesajlari().join('\n').toStdString();
        QList<int> idler;
        for (v->First(); !v->Eof(); v->Next())
            idler << v->FieldByName(u"ID"_s)->AsInteger();
        EXPECT_EQ(idler, d.idler);
        // values set before a close are gone after it
        v->Close();
        // A source that is opened again needs its values set again.
        EXPECT_EQ(v->ParametreSayisi(), 0);
    }

    // a record-entry source with criteria takes the key of the row it opened
    auto v = VeriBaglantisi(u"GNL_TESLIM_TUTANAK"_s);
    tasarli(*v);
    v->IntegerParametresi(u"YIL"_s, 2020, -1);
    v->StringParametresi(u"FIRMA_KODU"_s, u"001"_s);
    ASSERT_TRUE(v->Open());
    // The test never sets the key, and toInt gives 0 for an empty value, so 3 has to come from the
    // row for 2020/001.
    EXPECT_EQ(v->AnahtarDegeri.toInt(), 3);
    EXPECT_EQ(v->RecordCount(), 1);
}

// Covers the parameter objects on their own, without an open: lookup by name, what each typed
// setter stores as null, and how a value reads through the other types.
TEST_F(SorguTesti, ParameterObjects)
{
    auto v = VeriBaglantisi(u"GNL_TESLIM_TUTANAK"_s);
    EXPECT_EQ(v->Parametre(u":yil"_s), v->Parametre(u"YIL"_s));
    EXPECT_EQ(v->Parametre(u"YIL"_s)->ParametreAdi, u"YIL"_s);
    EXPECT_FALSE(v->Parametre(u"BOS"_s)->AsBoolean());
    // Parametre creates what it does not find, so merely reading BOS above added it beside YIL.
    EXPECT_EQ(v->ParametreSayisi(), 2);

    struct TDurum
    {
        const char *ad;
        std::function<void(TvxVeriBaglantisi &)> ata;
        QVariant deger;
    };
    // An invalid QVariant stands for null. Text is trimmed before it is compared with the null
    // text, so " X " against "X" is null. 1899-12-30 is day zero of the date type and counts as no
    // date, while a real date is stored with the time 00:00.
    const QList<TDurum> durumlar = {
        {"text of blanks", [](TvxVeriBaglantisi &p) { p.StringParametresi(u"P"_s, u"   "_s, u"X"_s); }, QVariant()},
        {"text equal to the null text", [](TvxVeriBaglantisi &p) { p.StringParametresi(u"P"_s, u" X "_s, u"X"_s); },
         QVariant()},
        {"text trimmed", [](TvxVeriBaglantisi &p) { p.StringParametresi(u"P"_s, u" a b "_s, u"X"_s); }, u"a b"_s},
        {"integer equal to the null value", [](TvxVeriBaglantisi &p) { p.IntegerParametresi(u"P"_s, -1, -1); },
         QVariant()},
        {"integer 0 with null value -1", [](TvxVeriBaglantisi &p) { p.IntegerParametresi(u"P"_s, 0, -1); }, 0},
        {"zero date", [](TvxVeriBaglantisi &p) { p.TarihParametresi(u"P"_s, QDate(1899, 12, 30)); }, QVariant()},
        {"date", [](TvxVeriBaglantisi &p) { p.TarihParametresi(u"P"_s, QDate(2019, 3, 5)); },
         QDateTime(QDate(2019, 3, 5), QTime(0, 0))},
        {"money equal to the null value",
         [](TvxVeriBaglantisi &p) { p.CurrencyParametresi(u"P"_s, Currency::Tamsayi(0), 0); }, QVariant()},
        {"money", [](TvxVeriBaglantisi &p) { p.CurrencyParametresi(u"P"_s, Currency::Ondalikli(2.5), 0); },
         QVariant::fromValue(Currency::Ondalikli(2.5))},
    };
    for (const TDurum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        // The old text makes sure that a null result comes from the setter clearing the parameter,
        // not from its having been empty before.
        v->Parametre(u"P"_s)->setAsString(u"önceki"_s);
        d.ata(*v);
        EXPECT_EQ(v->Parametre(u"P"_s)->AsVariant(), d.deger);
    }
    // a blank name sets nothing
    const int sayi = v->ParametreSayisi();
    v->IntegerParametresi(u" "_s, 5, -1);
    EXPECT_EQ(v->ParametreSayisi(), sayi);

    TvxVeriBaglantisiParametresi *b = v->Parametre(u"B"_s);
    b->setAsBoolean(true);
    EXPECT_EQ(b->AsInteger(), 1);
    EXPECT_TRUE(b->AsBoolean());
    EXPECT_EQ(b->Tur, vbptBoolean);
    // A null value still reads through each type: 0, the empty text and the zero date, so callers
    // get no error from an unset parameter.
    b->setAsVariant(QVariant());
    EXPECT_EQ(b->AsInteger(), 0);
    EXPECT_EQ(b->AsString(), QString());
    EXPECT_EQ(b->AsDatetime().date(), QDate(1899, 12, 30));

    // the insert builder has no statement parameters of free SQL
    Mesajlar.clear();
    v->setSerbestSQL(true);
    v->setSQL({u"SELECT ID FROM GNL_TESLIM_TUTANAK WHERE YIL=:YIL"_s});
    EXPECT_NE(v->ParametreSerbestSQL(u"YIL"_s), nullptr);
    // The lookup that has just worked now gives null and adds one message; callers must check the
    // pointer once a new record is begun.
    v->Yeni();
    EXPECT_EQ(v->ParametreSerbestSQL(u"YIL"_s), nullptr);
    EXPECT_EQ(MesajMetinleri(), QStringList{u"Serbest SQL Modunda, Insert komutunda parametre atanamaz."_s});
}

TEST_F(SorguTesti, CopiesProvidersAndFreeSQLMode)
{
    ornekSatirlar();
    auto v = VeriBaglantisi(u"GNL_TESLIM_TUTANAK"_s);
    v->Alanlar({u"ID"_s, u"TESLIM_NO"_s});
    kriter(*v, u"YIL"_s, u":YIL"_s);
    v->Ayarlar.Siralama.Add().AlanAdi = u"TESLIM_NO"_s;
    v->Parametre(u"YIL"_s)->setAsInteger(2019);
    ASSERT_TRUE(v->Open());

    TvxVeriBaglantisi kopya;
    // Set before Assign and different in purpose from the copied settings, so the check below can
    // tell whether the target's own kind survives.
    kopya.Ayarlar.TransactionTipi = ttOkuma;
    kopya.Assign(*v);
    EXPECT_FALSE(kopya.Active());
    EXPECT_EQ(kopya.TabloAdi, v->TabloAdi);
    EXPECT_EQ(kopya.Ayarlar.Alanlar.Count(), 2);
    EXPECT_EQ(kopya.Ayarlar.TransactionTipi, ttOkuma) << "the transaction kind stays the target's";
    // Stops the test here if the copy has no parameter, as the next line reads the one at index 0.
    ASSERT_EQ(kopya.ParametreSayisi(), 1);
    EXPECT_NE(kopya.Parametre(0), v->Parametre(0));
    // The copy owns its parameter objects: 2020 set here must leave 2019 in the source.
    kopya.Parametre(u"YIL"_s)->setAsInteger(2020);
    EXPECT_EQ(v->Parametre(u"YIL"_s)->AsInteger(), 2019);

    // free SQL empties what was designed
    kopya.Ayarlar.Joinler.Add().TabloAdi = u"GNL_FIRMA_LISTESI"_s;
    // The source had no join, so one was added just above; without it the empty Joinler below
    // would prove nothing. The switch itself clears the design, before an SQL text is given.
    kopya.setSerbestSQL(true);
    EXPECT_TRUE(kopya.TabloAdi.isEmpty());
    EXPECT_TRUE(kopya.Ayarlar.Alanlar.isEmpty());
    EXPECT_TRUE(kopya.Ayarlar.Kriterler.isEmpty());
    EXPECT_TRUE(kopya.Ayarlar.Siralama.isEmpty());
    EXPECT_TRUE(kopya.Ayarlar.Joinler.isEmpty());

    // value holders come from the provider in charge
    v->Insert();
    EXPECT_EQ(v->AktifSaglayici(), aiDBInsert);
    EXPECT_EQ(v->FieldByName(u"TESLIM_NO"_s)->DBInsert(), v->DBInsert());
    // Insert leaves the open dataset closed and without a current row, which is why the source is
    // opened again before Edit.
    EXPECT_EQ(v->RecNo(), 0);
    EXPECT_FALSE(v->Active());
    ASSERT_TRUE(v->Open());
    v->Edit();
    EXPECT_EQ(v->FieldByName(u"TESLIM_NO"_s)->DBTablo(), v->DBTablo());
    v->Cancel();

    // Execute opens, commits and closes
    EXPECT_TRUE(v->Execute());
    EXPECT_FALSE(v->Active());
}
