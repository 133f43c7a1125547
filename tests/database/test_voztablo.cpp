/*
 * Drives VOZTablo against a Firebird database through the fixture TabloTesti, first as a composer
 * of SELECT text and then as a live, editable row set. The composing tests call Open with its last
 * argument true, so they check text and bound values without needing the table to exist. The live
 * tests write rows with Calistir, open and edit them through VOZTablo, and use Oku to see what
 * other transactions see, which makes the place of each commit matter. The last tests put
 * VOZTabloModeli on top and check that it follows the table's fetching, editing, reopening and
 * destruction. Several tests set or read globals such as AktifKullanici, VarsayilanVeriTasarimi
 * and SonSQLThreadAdi, so their results depend on the values these hold.
 */
#include "database/DBYardimci.h"
#include "database/FbHata.h"
#include "database/KullaniciBilgisi.h"
#include "database/VOZTablo.h"
#include "database/VOZTabloModeli.h"
#include "tests/database/TabloTesti.h"

using namespace Qt::StringLiterals;

namespace {

// SelectSQL is a list of lines, so an expected text is cut at each line feed before the
// comparison. Empty parts and trailing spaces are kept: "PEL_X \nWHERE" gives "PEL_X " and
// "WHERE", and the space after the table name counts.
QStringList satirlar(const QString &metin)
{
    return metin.split('\n');
}

} // namespace

// Adds a small set of rows and a row counter to the common fixture. Tests that need rows call
// ornekSatirlar themselves; the others rely on PEL_TABLO being empty when they start.
class VOZTabloTesti : public TabloTesti
{
protected:
    // Rows of PEL_TABLO: (KOD, AD, SAYI) for firm 001, year 2019, and one row of another year.
    void ornekSatirlar()
    {
        // ID is not given here, so tests find these rows by KOD. The counts below follow from the
        // scoping: firm 001 with year 2019 gives three rows, firm 001 alone gives four, because B1
        // belongs to 2020.
        Calistir(u"INSERT INTO PEL_TABLO (FIRMA_KODU, YIL, KOD, AD, SAYI) VALUES ('001', 2019, 'A1', 'Elma', 1)"_s);
        Calistir(u"INSERT INTO PEL_TABLO (FIRMA_KODU, YIL, KOD, AD, SAYI) VALUES ('001', 2019, 'A2', 'Armut', 2)"_s);
        Calistir(u"INSERT INTO PEL_TABLO (FIRMA_KODU, YIL, KOD, AD, SAYI) VALUES ('001', 2019, 'A3', 'Çilek', 3)"_s);
        Calistir(u"INSERT INTO PEL_TABLO (FIRMA_KODU, YIL, KOD, AD, SAYI) VALUES ('001', 2020, 'B1', 'Erik', 4)"_s);
    }
    // The condition is pasted after the table name as it stands, so it must bring its own WHERE;
    // left out, all rows are counted. The count goes through Oku and not through the table under
    // test, so a posted but uncommitted row is not in it.
    int satirSayisi(const QString &kosul = QString())
    {
        return Oku(u"SELECT COUNT(*) FROM PEL_TABLO "_s + kosul).toInt();
    }
};

// --- composed statements ---------------------------------------------------------------------------------------

TEST_F(VOZTabloTesti, ComposedStatementTexts)
{
    struct Durum
    {
        const char *ad;
        // Runs on the fresh table before Open, for settings that are not arguments of Open. Cases
        // that write {} leave it empty, and calling an empty std::function would throw, hence the
        // test before the call.
        std::function<void(VOZTablo &)> hazirla;
        QString tablo;
        QStringList alanlar;
        QList<TTabloKriteri> kriterler;
        QString firma;
        int yil;
        bool silinmeyen;
        QString beklenen;
    };
    // An empty firm and a year of -1 mean "do not restrict", and then the WHERE line disappears as
    // well when nothing else needs it. Year 0 does restrict, so the test for "no year" cannot be a
    // test for zero.
    const QList<Durum> durumlar = {
        {"firm and year",
         {},
         u"PEL_X"_s,
         {u"A"_s, u"B"_s},
         {},
         u"001"_s,
         2019,
         false,
         u"SELECT\n    A,\n    B\nFROM\n    PEL_X \nWHERE\nYIL=:YIL\nAND FIRMA_KODU=:FIRMA_KODU"_s},
        {"firm-independent",
         {},
         u"PEL_X"_s,
         {u"A"_s, u"B"_s},
         {},
         QString(),
         -1,
         false,
         u"SELECT\n    A,\n    B\nFROM\n    PEL_X "_s},
        {"year 0 is a year",
         {},
         u"PEL_X"_s,
         {},
         {},
         QString(),
         0,
         false,
         u"SELECT\n    *\nFROM\n    PEL_X \nWHERE\nYIL=:YIL"_s},
        {"lower-case table name", {}, u"pel_x"_s, {}, {}, QString(), -1, false, u"SELECT\n    *\nFROM\n    PEL_X "_s},
        {"join with value criterion",
         [](VOZTablo &t) {
             // The joined table is tied by its own ID to Y_ID of the main table, and the name
             // after AS qualifies it: Y.ID=PEL_X.Y_ID. With no join kind given it becomes a LEFT
             // JOIN. Once there is a join, the criterion on KOD is written as PEL_X.KOD, while the
             // field list stays as the caller wrote it.
             t.JoinEkle(TJoin{u"PEL_Y AS Y"_s, u"ID"_s, u"Y_ID"_s, u"AD"_s, {}, {}});
         },
         u"PEL_X"_s,
         {u"A"_s},
         {Kriter(u"KOD"_s, u"K1"_s)},
         QString(),
         -1,
         false,
         u"SELECT\n    A\nFROM\n    PEL_X \nLEFT JOIN PEL_Y AS Y ON Y.ID=PEL_X.Y_ID \nWHERE\nPEL_X.KOD=:KOD"_s},
        {"inner join with its own condition, raw criterion",
         [](VOZTablo &t) {
             // The first argument switches the join on: the PEL_Z call below passes false and
             // leaves no trace in the expected text. The extra condition is appended to the ON
             // part, and a raw criterion is not qualified with the table name even though a join
             // is present.
             t.Join(true, u"Y_ID"_s, u"PEL_Y"_s, u"ID"_s, u"AD"_s, u"AND PEL_Y.AD<>''"_s, u"INNER"_s);
             t.Join(false, u"Z_ID"_s, u"PEL_Z"_s, u"ID"_s, u"AD"_s);
         },
         u"PEL_X"_s,
         {},
         {OzelKriter(u"COALESCE(UST,0)=0"_s)},
         QString(),
         -1,
         false,
         u"SELECT\n    *\nFROM\n    PEL_X \nINNER JOIN PEL_Y ON PEL_Y.ID=PEL_X.Y_ID AND PEL_Y.AD<>''\nWHERE\n"
         "COALESCE(UST,0)=0"_s},
        {"cross join",
         [](VOZTablo &t) {
             // Without the two fields to tie the tables by, the table is listed after a comma in
             // FROM and gets no ON part.
             t.JoinEkle(TJoin{u" PEL_Y "_s, {}, {}, {}, {}, {}});
         },
         u"PEL_X"_s,
         {u"A"_s},
         {},
         QString(),
         -1,
         false,
         u"SELECT\n    A\nFROM\n    PEL_X, PEL_Y "_s},
        {"not deleted first, criteria added one at a time, then scoping",
         [](VOZTablo &t) {
             // Pins the order of the conditions: SILINDI, then the criteria in the order they were
             // added, then year and firm. The third call replaces the first one in its place, so
             // SAYI<:SAYI still stands before the AD line. A criterion's own operator (here OR) is
             // what precedes it, and its last argument renames the parameter from AD to ARA.
             t.KriterEkle(Kriter(u"SAYI"_s, 1, kkBuyuk));
             t.KriterEkle(Kriter(u"AD"_s, u"x"_s, kkContaining, sopOR, u"ARA"_s));
             t.KriterEkle(Kriter(u"SAYI"_s, 5, kkKucuk)); // same field and parameter: replaces the first
         },
         u"PEL_X"_s,
         {},
         {},
         u"001"_s,
         2019,
         true,
         u"SELECT\n    *\nFROM\n    PEL_X \nWHERE\nSILINDI=:SILINDI\nAND SAYI<:SAYI\nOR AD CONTAINING :ARA\n"
         "AND YIL=:YIL\nAND FIRMA_KODU=:FIRMA_KODU"_s},
        {"paging and distinct",
         [](VOZTablo &t) {
             // The two numbers are a start and an end, not a start and a length: {40, 60} skips 40
             // rows and takes 60 - 40 = 20. FIRST and SKIP have to come before DISTINCT in the
             // statement.
             t.Skip() = TSQLSkip{40, 60};
             t.CiftKayitlariTemizle = true;
         },
         u"PEL_X"_s,
         {u"A"_s},
         {},
         QString(),
         -1,
         false,
         u"SELECT\nFIRST 20 SKIP 40 DISTINCT\n    A\nFROM\n    PEL_X "_s},
        {"extra lines: ORDER BY names written as identifiers",
         [](VOZTablo &t) {
             // Names in ORDER BY are brought to upper case, with or without a table prefix, while
             // the direction word keeps the case it was typed in. The GROUP BY line passes through
             // unchanged.
             t.IlaveSQL() = QStringList{u"GROUP BY KOD, AD"_s, u"order by ad desc, pel_tablo.kod"_s};
         },
         u"PEL_TABLO"_s,
         {u"KOD"_s, u"AD"_s},
         {},
         QString(),
         -1,
         false,
         u"SELECT\n    KOD,\n    AD\nFROM\n    PEL_TABLO \nGROUP BY KOD, AD\nORDER BY AD desc, PEL_TABLO.KOD"_s},
        {"extra lines: an alias of the field list and a position",
         [](VOZTablo &t) {
             // ADET is no column of PEL_TABLO; it is accepted as a sort name because the field
             // list defines it after AS. A bare number is accepted as a column position.
             t.IlaveSQL() = QStringList{u"GROUP BY KOD"_s, u"ORDER BY ADET DESC NULLS LAST, 1"_s};
         },
         u"PEL_TABLO"_s,
         {u"KOD"_s, u"COUNT(*) AS ADET"_s},
         {},
         QString(),
         -1,
         false,
         u"SELECT\n    KOD,\n    COUNT(*) AS ADET\nFROM\n    PEL_TABLO \nGROUP BY KOD\nORDER BY ADET DESC NULLS LAST, 1"_s},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        // A new table for each case, since joins, criteria, paging and extra lines are kept in the
        // object and would run on into the next case.
        VOZTablo t;
        if (d.hazirla)
            d.hazirla(t);
        // With the last argument true Open stops after composing and returns false, though nothing
        // failed. A false result therefore means an error only together with a text in HataMesaji,
        // which is why the next line checks that it is empty.
        EXPECT_FALSE(t.Open(d.tablo, d.alanlar, d.kriterler, d.firma, d.yil, d.silinmeyen, true));
        EXPECT_EQ(t.HataMesaji, QString());
        EXPECT_EQ(t.SelectSQL, satirlar(d.beklenen));
        EXPECT_FALSE(t.Active());
    }
}

TEST_F(VOZTabloTesti, ScopingAndCriteriaValuesAreBound)
{
    VOZTablo t;
    // Criteria added beforehand and those passed to Open end up in the same statement, so both
    // kinds must have their values bound.
    t.KriterEkle(Kriter(u"AD"_s, u"çiçek"_s, kkContaining));
    // BETWEEN needs two parameters, so their names come as one text parted by a semicolon:
    // ":S1;:S2" binds 1 to S1 and 2 to S2.
    ASSERT_FALSE(t.Open(u"PEL_X"_s, {u"A"_s},
                        {Kriter(u"KOD"_s, u"K1"_s), KriterDizili(u"SAYI"_s, {1, 2}, kkBetween, sopAND, u":S1;:S2"_s)},
                        u"001"_s, 2019, true, true));
    EXPECT_EQ(t.ParamByName(u"YIL"_s).Value(), QVariant(2019));
    EXPECT_EQ(t.ParamByName(u"FIRMA_KODU"_s).Value(), QVariant(u"001"_s));
    EXPECT_EQ(t.ParamByName(u"KOD"_s).Value(), QVariant(u"K1"_s));
    EXPECT_EQ(t.ParamByName(u"S1"_s).Value(), QVariant(1));
    EXPECT_EQ(t.ParamByName(u"S2"_s).Value(), QVariant(2));
    // The value of a CONTAINING criterion is put in upper case by Turkish rules before it is
    // bound: the i of "çiçek" becomes İ, not I.
    EXPECT_EQ(t.ParamByName(u"AD"_s).Value(), QVariant(u"ÇİÇEK"_s));
    // Asking for rows that are not deleted binds SILINDI to 0. It is compared as a number because
    // the type of the bound value is not part of what is checked.
    EXPECT_EQ(t.ParamByName(u"SILINDI"_s).Value().toInt(), 0);
}

TEST_F(VOZTabloTesti, ContentRightsJoinByUser)
{
    // %1 takes the user and %2 the whole group line, or nothing for a user without groups. Both
    // are filled in one arg call, so text put in for one is not searched again for the other.
    const QString kalip = u"LEFT JOIN YON_ICERIK_YETKILERI ON (YON_ICERIK_YETKILERI.ICERIK_ID=PEL_X.ID)\n"
                          "     AND (YON_ICERIK_YETKILERI.ICERIK_KODU=1)\n"
                          "     AND (\n"
                          "         (COALESCE(YON_ICERIK_YETKILERI.KULLANICI_ID,0)=COALESCE(%1,0))\n"
                          "%2"
                          "          )"_s;
    const QString grup = u"         OR (COALESCE(YON_ICERIK_YETKILERI.KULLANICI_GRUBU_ID,0) IN (%1))\n"_s;
    struct Durum
    {
        const char *ad;
        QString kod;
        qint32 id;
        QList<qint32> gruplar;
        QString beklenen; // the lines after FROM
    };
    // A user counts as logged in by the ID, not by the code: "ali" with ID -1 gets the fallback
    // user 2 and groups 3,2,1, "ali" with ID 5 gets his own. The administrator gets no join at
    // all, so the expected rest is empty.
    const QList<Durum> durumlar = {
        {"nobody logged in: the fallback user and groups", QString(), -1, {}, kalip.arg(u"2"_s, grup.arg(u"3,2,1"_s))},
        {"a code left from a failed login still counts as nobody",
         u"ali"_s,
         -1,
         {},
         kalip.arg(u"2"_s, grup.arg(u"3,2,1"_s))},
        {"a user with groups", u"ali"_s, 5, {7, 8}, kalip.arg(u"5"_s, grup.arg(u"7,8"_s))},
        {"a user without groups", u"ali"_s, 5, {}, kalip.arg(u"5"_s, QString())},
        {"the administrator sees everything", u"YÖNETİCİ"_s, 1, {3}, QString()},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        // AktifKullanici is global, so it is cleared before each case; otherwise the groups or
        // code of the case before could decide this one.
        AktifKullanici.Temizle();
        AktifKullanici.KullaniciKodu = d.kod;
        AktifKullanici.KullaniciID = d.id;
        AktifKullanici.UyeOlduguGrupIDleri = d.gruplar;
        VOZTablo t;
        // This type number goes into the join as ICERIK_KODU=1; the rights table is brought in
        // because it is set.
        t.YetkiIcerikTipi = 1;
        t.Open(u"PEL_X"_s, {u"ID"_s, u"AD"_s}, {}, QString(), -1, false, true);
        const QString metin = t.SelectSQL.join('\n');
        // Takes what follows the FROM table. For the administrator the table name is the last
        // line, so the separator with its closing line feed is not found and section gives an
        // empty text.
        EXPECT_EQ(metin.section(u"\n    PEL_X \n"_s, 1), d.beklenen);
        // ID is qualified with the main table while AD stays as passed, and this holds for the
        // administrator too, where no join is written.
        EXPECT_TRUE(metin.startsWith(u"SELECT\n    PEL_X.ID,\n    AD\n"_s)) << metin.toStdString();
    }
}

// The join brings in the rights row of the fallback user: with nobody logged in a screen that filters on the
// rights still shows what user 2 may see.
TEST_F(VOZTabloTesti, ContentRightsFallbackUserMatchesRows)
{
    ornekSatirlar();
    // Only A1 and A3 get a rights row for user 2. For A2 and B1 the LEFT JOIN yields null in
    // DEGER_ERISIM, the criterion =1 then drops them, and two rows remain. This works only while
    // nobody is logged in.
    Calistir(u"INSERT INTO YON_ICERIK_YETKILERI (ICERIK_KODU, ICERIK_ID, KULLANICI_ID, DEGER_ERISIM) "
             "SELECT 1, ID, 2, 1 FROM PEL_TABLO WHERE KOD IN ('A1', 'A3')"_s);
    VOZTablo t;
    t.YetkiIcerikTipi = 1;
    ASSERT_TRUE(t.Open(u"PEL_TABLO"_s, {u"ID"_s, u"KOD"_s}, {OzelKriter(u"YON_ICERIK_YETKILERI.DEGER_ERISIM=1"_s)}))
        << t.HataMesaji.toStdString();
    t.FetchAll();
    ASSERT_EQ(t.RecordCount(), 2);
    EXPECT_EQ(t.Satir(0).value(1), QVariant(u"A1"_s));
    EXPECT_EQ(t.Satir(1).value(1), QVariant(u"A3"_s));
}

TEST_F(VOZTabloTesti, ExtraLinesThatCouldBreakTheStatementAreRefused)
{
    // Each entry breaks one rule of its own: a statement separator, a line comment, a block
    // comment, an open quote, an open parenthesis, an unknown name, and words after a sort item
    // that are neither a direction nor a further item.
    const QList<QStringList> kotu = {
        {u"ORDER BY AD; DELETE FROM PEL_TABLO"_s},
        {u"ORDER BY AD -- yorum"_s},
        {u"ORDER BY AD /* yorum */"_s},
        {u"ORDER BY 'AD"_s},
        {u"ORDER BY (AD"_s},
        {u"ORDER BY YOK_BOYLE_ALAN"_s},
        {u"ORDER BY AD DESC, KOD UNION SELECT 1"_s},
    };
    for (const QStringList &ilave : kotu) {
        SCOPED_TRACE(ilave.join(' ').toStdString());
        MesajKaydedici mesajlar;
        VOZTablo t;
        // True means "do not show the message". The text is still kept in HataMesaji, which is how
        // the reason can be checked while the recorder stays empty.
        t.HataMesajiVerme = true;
        t.IlaveSQL() = ilave;
        EXPECT_FALSE(t.Open(u"PEL_TABLO"_s, {u"KOD"_s, u"AD"_s}));
        EXPECT_TRUE(t.HataMesaji.startsWith(u"Ek SQL metni kabul edilmedi"_s)) << t.HataMesaji.toStdString();
        EXPECT_TRUE(mesajlar.Metinler().isEmpty());
    }
    EXPECT_EQ(satirSayisi(), 0);
}

// --- errors ----------------------------------------------------------------------------------------------------

TEST_F(VOZTabloTesti, ErrorsGiveFalseWithTheirMessage)
{
    struct Durum
    {
        const char *ad;
        QString tablo;
        QStringList alanlar;
        QList<TTabloKriteri> kriterler;
        // Only a part of the message is compared, so the text around the offending name may
        // differ.
        QString mesajdaGecen;
    };
    const QList<Durum> durumlar = {
        {"unknown table", u"PEL_YOK"_s, {}, {}, u"PEL_YOK"_s},
        {"unknown field", u"PEL_TABLO"_s, {u"YOK_ALAN"_s}, {}, u"YOK_ALAN"_s},
        {"parameter without a value", u"PEL_TABLO"_s, {}, {OzelKriter(u"KOD=:BILINMEYEN"_s)}, u"BILINMEYEN"_s},
        {"BETWEEN with one operand",
         u"PEL_TABLO"_s,
         {},
         {KriterDizili(u"SAYI"_s, {1}, kkBetween, sopAND, u":B1"_s)},
         u"Between parametre hatası"_s},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        // Each failure is run in both modes, because the setting may change only whether the
        // message is shown. Open gives false and HataMesaji is filled either way.
        for (const bool sessiz : {true, false}) {
            MesajKaydedici mesajlar;
            VOZTablo t;
            t.HataMesajiVerme = sessiz;
            EXPECT_FALSE(t.Open(d.tablo, d.alanlar, d.kriterler));
            EXPECT_FALSE(t.Active());
            EXPECT_TRUE(t.HataMesaji.contains(d.mesajdaGecen)) << t.HataMesaji.toStdString();
            if (sessiz) {
                EXPECT_TRUE(mesajlar.Metinler().isEmpty()) << mesajlar.Metinler().join('|').toStdString();
            } else {
                // An assertion rather than an expectation, since first() on an empty list is not
                // allowed. The single message shown carries the error text, a dividing line and
                // the statement that failed.
                ASSERT_EQ(mesajlar.Metinler().size(), 1);
                EXPECT_EQ(mesajlar.Metinler().first(),
                          u"SQL HATASI :\n"_s + t.HataMesaji + u"\n---------------------\n"_s + t.SelectSQL.join('\n'));
            }
        }
    }
}

// A criterion whose parameter the statement lacks is reported and the opening goes on.
TEST_F(VOZTabloTesti, AParameterThatCannotBeSetIsReportedAndOpeningGoesOn)
{
    MesajKaydedici mesajlar;
    VOZTablo t;
    // An IS NULL condition has no placeholder, so the value 1 given with it finds no parameter
    // named SAYI. That is reported once, and Open still returns true.
    t.KriterEkle(Kriter(u"SAYI"_s, 1, kkIsNull));
    EXPECT_TRUE(t.Open(u"PEL_TABLO"_s)) << t.HataMesaji.toStdString();
    EXPECT_EQ(mesajlar.Metinler(), QStringList{u"Hatalı Parametre=\"SAYI\""_s});
}

TEST_F(VOZTabloTesti, NoSchemaComponentIsAnErrorNotACrash)
{
    // Set to null before the table is constructed, so both the construction and the opening have
    // to cope without it.
    VarsayilanVeriTasarimi = nullptr;
    MesajKaydedici mesajlar;
    VOZTablo t;
    t.HataMesajiVerme = true;
    EXPECT_FALSE(t.Open(u"PEL_TABLO"_s));
    EXPECT_EQ(t.HataMesaji, u"Hata - SorguCalistir : Default veri tasarımı tanımlanmamış."_s);
}

// --- opening, moving, finding ----------------------------------------------------------------------------------

TEST_F(VOZTabloTesti, OpensScopedRowsAndFinds)
{
    ornekSatirlar();
    VOZTablo t;
    ASSERT_TRUE(t.Open(u"PEL_TABLO"_s, {u"ID"_s, u"KOD"_s, u"AD"_s, u"SAYI"_s}, {}, u"001"_s, 2019));
    // Record numbers start at 1, and opening makes the first row current.
    EXPECT_EQ(t.RecNo(), 1);
    EXPECT_EQ(t.FindRecord(u"KOD"_s, u"A3"_s), -1); // not fetched yet: it looks at fetched rows only
    t.FetchAll();
    EXPECT_EQ(t.KayitSayisi(), 3);
    // FindRecord returns the record number without moving the current row, as the RecNo check
    // below confirms. It gives -1 for an unknown field as well as for a missing value, and the
    // text "2" matches the number 2. B1 is not found because its year is outside the opened scope.
    EXPECT_EQ(t.FindRecord(u"KOD"_s, u"A3"_s), 3);
    EXPECT_EQ(t.FindRecord(u"SAYI"_s, u"2"_s), 2);
    EXPECT_EQ(t.FindRecord(u"YOK"_s, 1), -1);
    EXPECT_EQ(t.FindRecord(u"KOD"_s, u"B1"_s), -1);
    EXPECT_EQ(t.RecNo(), 1);

    // Unlike FindRecord, Locate moves to the row it finds. "çİL" reaches "Çilek" only with both
    // options: one ignores case by Turkish rules, the other accepts the beginning of the value.
    EXPECT_TRUE(t.Locate(u"AD"_s, u"çİL"_s, loCaseInsensitive | loPartialKey));
    EXPECT_EQ(t.FieldByName(u"KOD"_s), QVariant(u"A3"_s));
    // Several fields are parted by semicolons and their values come in the same order. All must
    // match: A2 with 3 fails, and the current row then stays at 2.
    EXPECT_TRUE(t.Locate(u"KOD;SAYI"_s, QVariantList{u"A2"_s, 2}));
    EXPECT_EQ(t.RecNo(), 2);
    EXPECT_FALSE(t.Locate(u"KOD;SAYI"_s, QVariantList{u"A2"_s, 3}));
    EXPECT_EQ(t.RecNo(), 2);
    // An unknown field is an exception here, not the plain "not found" that FindRecord gives.
    EXPECT_THROW(t.Locate(u"YOK"_s, 1), TVeritabaniHatasi);

    // Close and open on another table: nothing of the old runner stays
    TSorguCalistir *eski = t.SorguCalistir();
    t.Close();
    EXPECT_FALSE(t.Active());
    EXPECT_EQ(t.SorguCalistir(), nullptr);
    ASSERT_TRUE(t.Open(u"PEL_TABLO_KOD"_s));
    EXPECT_NE(t.SorguCalistir(), nullptr);
    (void)eski;
    // The key is looked up again for the new table; the ID of the table opened before must not
    // stay.
    EXPECT_EQ(t.KeyFields, u"KOD"_s);
}

TEST_F(VOZTabloTesti, KeyAndGeneratorComeFromTheCatalogue)
{
    struct Durum
    {
        QString tablo, anahtar, generator;
    };
    // The generator name is put together as table, key, AI: PEL_TABLO and ID give PEL_TABLO_ID_AI.
    // It is composed even where Append later finds no such generator, and a table without a
    // primary key falls back to the name ID.
    for (const Durum &d : {Durum{u"PEL_TABLO"_s, u"ID"_s, u"PEL_TABLO_ID_AI"_s},
                           Durum{u"PEL_TABLO_KOD"_s, u"KOD"_s, u"PEL_TABLO_KOD_KOD_AI"_s},
                           Durum{u"PEL_TABLO_ANAHTARSIZ"_s, u"ID"_s, u"PEL_TABLO_ANAHTARSIZ_ID_AI"_s}}) {
        VOZTablo t;
        ASSERT_TRUE(t.Open(d.tablo)) << t.HataMesaji.toStdString();
        EXPECT_EQ(t.KeyFields, d.anahtar);
        EXPECT_EQ(t.GeneratorName, d.generator);
        EXPECT_EQ(t.UpdateTableName, d.tablo);
        EXPECT_EQ(t.SorguCalistir()->BirincilAnahtar(), d.anahtar);
    }
}

TEST_F(VOZTabloTesti, RowCountAndWorkerThread)
{
    ornekSatirlar();
    VOZTablo t;
    // The total is asked for separately at opening, so it is known before the rows are fetched. It
    // is 4, because only the firm is restricted here and the 2020 row counts too.
    t.KayitSayisiCekilsin = true;
    t.Thread = true;
    int acildi = 0;
    QObject::connect(&t, &VOZTablo::Acildi, [&] { ++acildi; });
    ASSERT_TRUE(t.Open(u"PEL_TABLO"_s, {u"KOD"_s}, {}, u"001"_s));
    EXPECT_EQ(t.CekilenKayitSayisi(), 4);
    // SonSQLThreadAdi holds the name of the thread that ran the last SQL, so it must be read
    // before FetchAll overwrites it.
    EXPECT_TRUE(SonSQLThreadAdi.startsWith(u"OpenThr"_s));
    t.FetchAll();
    EXPECT_TRUE(SonSQLThreadAdi.startsWith(u"FetchThr"_s));
    EXPECT_EQ(t.RecordCount(), 4);
    EXPECT_GE(acildi, 1);
}

// A walk over many rows in forward-only mode holds one row at a time, and every value read belongs to its row
// (the one row buffer is filled again, nulls included).
TEST_F(VOZTabloTesti, ForwardOnlyReadingHoldsOneRowWhileAllAreRead)
{
    // The same number is written out in the SQL block below; the two have to change together.
    constexpr int n = 12000;
    Calistir(u"EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= 12000) DO BEGIN "
             "INSERT INTO PEL_TABLO (FIRMA_KODU, YIL, KOD, AD, SAYI) VALUES ('001', 2019, 'K' || :I, "
             "IIF(MOD(:I, 3) = 0, NULL, 'Satır ' || :I), :I); I = I + 1; END END"_s);
    {
        // An ordinary table keeps all rows it fetched, which gives the figure to compare with. The
        // block ends its life before the forward-only walk begins.
        VOZTablo hepsi;
        ASSERT_TRUE(hepsi.Open(u"PEL_TABLO"_s, {u"KOD"_s}, {}, u"001"_s, 2019)) << hepsi.HataMesaji.toStdString();
        hepsi.FetchAll();
        EXPECT_EQ(hepsi.RecordCount(), n);
    }

    VOZTablo t;
    t.TekYonlu = true;
    // The walk compares each SAYI with the number of rows read so far, so the rows have to arrive
    // in the order of SAYI.
    t.IlaveSQL() << u"ORDER BY SAYI"_s;
    ASSERT_TRUE(t.Open(u"PEL_TABLO"_s, {u"KOD"_s, u"AD"_s, u"SAYI"_s}, {}, u"001"_s, 2019))
        << t.HataMesaji.toStdString();
    // nothing more comes into the set in this mode; a grid model asking for more gets nothing
    t.FetchAll();
    EXPECT_EQ(t.DahaGetir(100), 0);
    EXPECT_TRUE(t.HepsiGeldi());
    // RecordCount tells how many rows are held, not how many were read. OkunanKayitSayisi counts
    // the latter and reaches 12000 at the end of the walk.
    EXPECT_EQ(t.RecordCount(), 1);
    int okunan = 0, enCokTutulan = 0, yanlis = 0;
    qint64 toplam = 0;
    for (t.First(); !t.Eof(); t.Next()) {
        ++okunan;
        enCokTutulan = qMax(enCokTutulan, t.RecordCount());
        const int sayi = t.FieldByName(u"SAYI"_s).toInt();
        toplam += sayi;
        const QVariant ad = t.FieldByName(u"AD"_s);
        // Catches values left over from the row before. Row 3 must have a null AD and row 4 "Satır
        // 4"; a buffer not cleared for nulls would show "Satır 2" in row 3.
        if (sayi != okunan || t.RecNo() != okunan ||
            t.FieldByName(u"KOD"_s).toString() != u"K"_s + QString::number(sayi) || ad.isNull() != (sayi % 3 == 0) ||
            (!ad.isNull() && ad.toString() != u"Satır "_s + QString::number(sayi)))
            ++yanlis;
    }
    EXPECT_EQ(okunan, n);
    EXPECT_EQ(t.OkunanKayitSayisi(), n);
    EXPECT_EQ(enCokTutulan, 1);
    EXPECT_EQ(yanlis, 0);
    // Each row is read exactly once only if the sum is 12000 * 12001 / 2 = 72006000; a row read
    // twice in place of another would change it.
    EXPECT_EQ(toplam, qint64(n) * (n + 1) / 2);
    EXPECT_EQ(t.FieldByName(u"SAYI"_s).toInt(), n); // the last row stays current

    // what needs the rows kept is refused, with the reason
    const QList<std::pair<const char *, std::function<void()>>> reddedilen = {
        {"First", [&] { t.First(); }},
        {"Prior", [&] { t.Prior(); }},
        {"Last", [&] { t.Last(); }},
        {"SetRecNo", [&] { t.SetRecNo(1); }},
        {"Locate", [&] { t.Locate(u"KOD"_s, u"K1"_s); }},
        {"Edit", [&] { t.Edit(); }},
        {"Append", [&] { t.Append(); }},
        {"Delete", [&] { t.Delete(); }},
    };
    for (const auto &[ad, islem] : reddedilen) {
        try {
            islem();
            ADD_FAILURE() << ad << " was not refused";
        } catch (const TVeritabaniHatasi &e) {
            EXPECT_TRUE(e.Mesaj().contains(u"tek yönlü"_s)) << ad;
        }
    }
    // Counted through another transaction, to confirm that the refused Append and Delete left the
    // stored rows as they were.
    EXPECT_EQ(satirSayisi(), n);

    // opened again it starts over; a walk that has not moved may still go to its first row
    ASSERT_TRUE(t.Open(u"PEL_TABLO"_s, {u"SAYI"_s}, {}, u"001"_s, 2019));
    // The walk stands on its first row again after reopening, so First has nothing to go back
    // over. The count of rows read restarts with it, from 12000 to 1.
    EXPECT_NO_THROW(t.First());
    EXPECT_EQ(t.OkunanKayitSayisi(), 1);
}

// --- editing ---------------------------------------------------------------------------------------------------

TEST_F(VOZTabloTesti, AppendTakesTheKeyFromTheGeneratorAndPostReadsTheRowBack)
{
    VOZTablo t;
    ASSERT_TRUE(
        t.Open(u"PEL_TABLO"_s, {u"ID"_s, u"FIRMA_KODU"_s, u"YIL"_s, u"KOD"_s, u"AD"_s, u"TIP"_s}, {}, u"001"_s, 2019));
    EXPECT_TRUE(t.IsEmpty());
    t.Append();
    EXPECT_EQ(t.State(), dsInsert);
    // The key is fetched when the row is appended, not when it is posted, so callers can use it
    // for dependent rows before saving.
    const int anahtar = t.FieldByName(u"ID"_s).toInt();
    EXPECT_GT(anahtar, 0);
    t.SetFieldValue(u"FIRMA_KODU"_s, u"001"_s);
    t.SetFieldValue(u"YIL"_s, u"2019"_s); // converted to the column's kind
    EXPECT_EQ(t.FieldByName(u"YIL"_s), QVariant(2019));
    t.SetFieldValue(u"KOD"_s, u"abc"_s);
    t.SetFieldValue(u"AD"_s, u"Ayva"_s);
    t.Post();
    EXPECT_EQ(t.State(), dsBrowse);
    EXPECT_EQ(t.FieldByName(u"ID"_s).toInt(), anahtar);
    EXPECT_EQ(t.FieldByName(u"KOD"_s), QVariant(u"ABC"_s)); // the trigger's work, read back
    EXPECT_EQ(t.FieldByName(u"TIP"_s), QVariant(7));        // not written: the column default holds
    EXPECT_EQ(satirSayisi(), 0);                            // not committed yet
    // Makes the insert visible to other transactions while the row set stays open and usable; the
    // following steps go on with the same table.
    t.CommitRetaining();
    EXPECT_EQ(satirSayisi(u"WHERE ID = "_s + QString::number(anahtar) + u" AND KOD = 'ABC'"_s), 1);

    // a second append continues the generator; Insert puts the row before the current one
    t.First();
    t.Insert();
    EXPECT_EQ(t.RecNo(), 1);
    EXPECT_EQ(t.FieldByName(u"ID"_s).toInt(), anahtar + 1);
    // Cancelling an insert takes the new row out and makes the former current row current again.
    // The generator number it used is not given back.
    t.Cancel();
    EXPECT_EQ(t.RecordCount(), 1);
    EXPECT_EQ(t.FieldByName(u"KOD"_s), QVariant(u"ABC"_s));
}

TEST_F(VOZTabloTesti, EditWritesOnlyTheChangedColumns)
{
    ornekSatirlar();
    VOZTablo t;
    ASSERT_TRUE(t.Open(u"PEL_TABLO"_s, {u"ID"_s, u"KOD"_s, u"AD"_s, u"SAYI"_s}, {}, u"001"_s, 2019));
    // Works without FetchAll: Locate fetches further rows until it finds a match, where FindRecord
    // would look only at those already there.
    ASSERT_TRUE(t.Locate(u"KOD"_s, u"A2"_s));
    // someone else changes SAYI of the same row meanwhile
    Calistir(u"UPDATE PEL_TABLO SET SAYI = 20 WHERE KOD = 'A2'"_s);
    t.Edit();
    t.SetFieldValue(u"AD"_s, u"Kiraz"_s);
    EXPECT_TRUE(t.Modified());
    t.Post();
    t.CommitRetaining();
    // The table still held SAYI = 2 when it posted. Writing every column would have put 2 back
    // over the other user's 20; only AD was changed, so both changes survive.
    EXPECT_EQ(Oku(u"SELECT AD || '/' || SAYI FROM PEL_TABLO WHERE KOD = 'A2'"_s), QVariant(u"Kiraz/20"_s));
    EXPECT_EQ(t.FieldByName(u"SAYI"_s), QVariant(20)); // the row was read back after the post

    // Cancel restores the row; moving posts a changed row
    t.Edit();
    t.SetFieldValue(u"AD"_s, u"Vazgeç"_s);
    t.Cancel();
    EXPECT_EQ(t.FieldByName(u"AD"_s), QVariant(u"Kiraz"_s));
    t.Edit();
    t.SetFieldValue(u"SAYI"_s, 21);
    // Leaving a changed row posts it without a call to Post, and the state returns to browsing.
    // The commit is still up to the caller.
    t.Next();
    EXPECT_EQ(t.State(), dsBrowse);
    t.CommitRetaining();
    EXPECT_EQ(Oku(u"SELECT SAYI FROM PEL_TABLO WHERE KOD = 'A2'"_s), QVariant(21));

    // a value that does not fit its column is refused where it is set
    t.Edit();
    EXPECT_THROW(t.SetFieldValue(u"SAYI"_s, u"on iki"_s), TVeritabaniHatasi);
    EXPECT_THROW(t.SetFieldValue(u"YOK"_s, 1), TVeritabaniHatasi);
    t.Cancel();
    EXPECT_THROW(t.SetFieldValue(u"AD"_s, u"x"_s), TVeritabaniHatasi); // not in edit mode
}

TEST_F(VOZTabloTesti, DeleteRemovesTheRowAndTheNextBecomesCurrent)
{
    ornekSatirlar();
    VOZTablo t;
    t.AutoCommit = true;
    QList<int> silindi;
    // The signal carries an index from 0, whereas RecNo starts at 1: A2 is record 2 and is
    // reported as 1.
    QObject::connect(&t, &VOZTablo::Silindi, [&](int satir) { silindi << satir; });
    ASSERT_TRUE(t.Open(u"PEL_TABLO"_s, {u"ID"_s, u"KOD"_s}, {}, u"001"_s, 2019));
    ASSERT_TRUE(t.Locate(u"KOD"_s, u"A2"_s));
    t.Delete();
    EXPECT_EQ(t.FieldByName(u"KOD"_s), QVariant(u"A3"_s));
    EXPECT_EQ(silindi, QList<int>{1});
    t.Delete(); // the last one: the one before becomes current
    EXPECT_EQ(t.FieldByName(u"KOD"_s), QVariant(u"A1"_s));
    EXPECT_EQ(satirSayisi(u"WHERE YIL = 2019"_s), 1); // AutoCommit made both durable
}

TEST_F(VOZTabloTesti, FailedPostLeavesNothingBehind)
{
    ornekSatirlar();
    VOZTablo t;
    ASSERT_TRUE(t.Open(u"PEL_TABLO"_s, {u"ID"_s, u"KOD"_s, u"AD"_s}));
    // a duplicate key: the statement fails, the row stays in insert mode for the user to mend
    t.Append();
    t.SetFieldValue(u"KOD"_s, u"A1"_s);
    EXPECT_THROW(t.Post(), TVeritabaniHatasi);
    EXPECT_EQ(t.State(), dsInsert);
    t.SetFieldValue(u"KOD"_s, u"A9"_s);

    // the insert itself succeeds but reading the row back fails: the insert is undone with it
    t.RefreshSQL = QStringList{u"SELECT YOK_ALAN FROM PEL_TABLO WHERE ID=:ID"_s};
    EXPECT_THROW(t.Post(), TVeritabaniHatasi);
    t.Cancel();
    // Committing after the cancel is the point of the check: had the failed Post left its insert
    // in the transaction, this would make A9 visible and the count below would be 1.
    t.CommitRetaining();
    EXPECT_EQ(satirSayisi(u"WHERE KOD = 'A9'"_s), 0);
    EXPECT_EQ(satirSayisi(), 4);

    // a row another user removed: the change is reported as failed, not as saved
    t.RefreshSQL.clear();
    ASSERT_TRUE(t.Locate(u"KOD"_s, u"A3"_s));
    Calistir(u"DELETE FROM PEL_TABLO WHERE KOD = 'A3'"_s);
    t.Edit();
    t.SetFieldValue(u"AD"_s, u"Yok"_s);
    try {
        t.Post();
        ADD_FAILURE() << "Post of a removed row succeeded";
    } catch (const TVeritabaniHatasi &e) {
        // An UPDATE that matches no row is no error for the server, so the table has to notice by
        // itself that nothing was changed. The beginning of the message tells this case from an
        // SQL error.
        EXPECT_TRUE(e.Mesaj().startsWith(u"Kayıt değiştirilemedi"_s)) << e.Mesaj().toStdString();
    }
    t.Cancel();
}

TEST_F(VOZTabloTesti, TablesWithAnotherKeyOrNone)
{
    VOZTablo t;
    ASSERT_TRUE(t.Open(u"PEL_TABLO_KOD"_s));
    t.Append(); // no generator: the key stays for the caller
    EXPECT_TRUE(t.FieldByName(u"KOD"_s).isNull());
    t.SetFieldValue(u"KOD"_s, u"K1"_s);
    t.SetFieldValue(u"AD"_s, u"Bir"_s);
    t.Post();
    t.Edit();
    t.SetFieldValue(u"KOD"_s, u"K2"_s); // the key itself may change: the row is found by the key it had
    t.Post();
    t.CommitRetaining();
    EXPECT_EQ(Oku(u"SELECT KOD || AD FROM PEL_TABLO_KOD"_s), QVariant(u"K2Bir"_s));
    t.Delete();
    t.CommitRetaining();
    EXPECT_EQ(Oku(u"SELECT COUNT(*) FROM PEL_TABLO_KOD"_s).toInt(), 0);

    // no key at all: rows can be added, but not changed by a key that is not there
    VOZTablo a;
    // The fallback name ID is not a usable key here. Adding needs none, but Post of an edited row
    // and Delete both have to find the stored row by its key, so both must throw.
    ASSERT_TRUE(a.Open(u"PEL_TABLO_ANAHTARSIZ"_s));
    a.Append();
    a.SetFieldValue(u"A"_s, 1);
    a.Post();
    a.CommitRetaining();
    EXPECT_EQ(Oku(u"SELECT COUNT(*) FROM PEL_TABLO_ANAHTARSIZ WHERE A = 1"_s).toInt(), 1);
    a.Edit();
    a.SetFieldValue(u"B"_s, u"x"_s);
    EXPECT_THROW(a.Post(), TVeritabaniHatasi);
    a.Cancel();
    EXPECT_THROW(a.Delete(), TVeritabaniHatasi);
}

TEST_F(VOZTabloTesti, JoinedColumnsAreReadButNotWritten)
{
    Calistir(u"INSERT INTO PEL_TABLO_Y (ID, AD) VALUES (50, 'Grup')"_s);
    Calistir(u"INSERT INTO PEL_TABLO (KOD, AD, Y_ID) VALUES ('J1', 'Bir', 50)"_s);
    VOZTablo t;
    t.JoinEkle(TJoin{u"PEL_TABLO_Y AS Y"_s, u"ID"_s, u"Y_ID"_s, u"AD"_s, {}, {}});
    ASSERT_TRUE(t.Open(u"PEL_TABLO"_s, {u"PEL_TABLO.ID"_s, u"PEL_TABLO.AD"_s, u"Y.AD AS GRUP"_s}))
        << t.HataMesaji.toStdString();
    EXPECT_EQ(t.FieldByName(u"GRUP"_s), QVariant(u"Grup"_s));
    // Columns are counted from 0: 1 is AD of PEL_TABLO, 2 is GRUP from the joined table. Both
    // source columns are called AD, so the alias alone is not what makes the second one read-only.
    EXPECT_TRUE(t.GuncellenenAlanMi(1));
    EXPECT_FALSE(t.GuncellenenAlanMi(2));
    t.Edit();
    t.SetFieldValue(u"AD"_s, u"İki"_s);
    t.Post();
    t.CommitRetaining();
    EXPECT_EQ(Oku(u"SELECT AD FROM PEL_TABLO WHERE KOD = 'J1'"_s), QVariant(u"İki"_s));
    EXPECT_EQ(Oku(u"SELECT AD FROM PEL_TABLO_Y"_s), QVariant(u"Grup"_s));
}

TEST_F(VOZTabloTesti, CommitGoesToTheTransactionThePostsWentTo)
{
    ornekSatirlar();
    // Declared before the table, so it is destroyed after it; the table holds only a pointer to
    // it.
    TTransaction kendi(Baglanti(), {u"write"_s, u"nowait"_s, u"rec_version"_s, u"read_committed"_s});
    VOZTablo t;
    ASSERT_TRUE(t.Open(u"PEL_TABLO"_s, {u"ID"_s, u"AD"_s}));
    t.UpdateTransaction = &kendi;
    t.Edit();
    t.SetFieldValue(u"AD"_s, u"Geri"_s);
    t.Post();
    // The rollback has to reach the transaction set above. The second half repeats the edit with a
    // commit: if that went to the transaction used for reading, the new value would stay invisible
    // and the count would be 0.
    t.RollBackRetaining();
    EXPECT_EQ(satirSayisi(u"WHERE AD = 'Geri'"_s), 0);
    t.Edit();
    t.SetFieldValue(u"AD"_s, u"Değişti"_s);
    t.Post();
    t.CommitRetaining();
    EXPECT_EQ(satirSayisi(u"WHERE AD = 'Değişti'"_s), 1);
    t.Close();
}

// --- the model adapter -----------------------------------------------------------------------------------------

TEST_F(VOZTabloTesti, ModelShowsRowsAndLabelsAndWritesEditedCells)
{
    ornekSatirlar();
    VOZTablo t;
    // Attached while the table is still closed, so the model has to follow the later opening by
    // itself.
    VOZTabloModeli m(&t);
    EXPECT_EQ(m.rowCount(), 0);
    ASSERT_TRUE(
        t.Open(u"PEL_TABLO"_s, {u"ID"_s, u"KOD"_s, u"AD"_s, u"TUTAR"_s, u"SAYI * 2 AS CIFT"_s}, {}, u"001"_s, 2019));
    EXPECT_EQ(m.columnCount(), 5);
    EXPECT_EQ(m.headerData(1, Qt::Horizontal), QVariant(u"Kod"_s));
    EXPECT_EQ(m.headerData(2, Qt::Horizontal), QVariant(u"Adı"_s));
    EXPECT_EQ(m.headerData(4, Qt::Horizontal), QVariant(u"CIFT"_s)); // no label for a computed field
    EXPECT_EQ(m.headerData(0, Qt::Vertical), QVariant(1));
    // rows as they are fetched
    EXPECT_EQ(m.rowCount(), 1);
    EXPECT_TRUE(m.canFetchMore({}));
    // Opening fetches just the first row, so a view sees one row and asks for the rest; this call
    // brings in the other two of the scope.
    m.fetchMore({});
    EXPECT_EQ(m.rowCount(), 3);
    EXPECT_FALSE(m.canFetchMore({}));
    EXPECT_EQ(m.data(m.index(2, 2)), QVariant(u"Çilek"_s));

    EXPECT_FALSE(m.flags(m.index(0, 0)) & Qt::ItemIsEditable); // the key
    EXPECT_TRUE(m.flags(m.index(0, 2)) & Qt::ItemIsEditable);
    EXPECT_FALSE(m.flags(m.index(0, 4)) & Qt::ItemIsEditable); // computed
    int degisti = 0;
    QObject::connect(&m, &QAbstractItemModel::dataChanged, [&] { ++degisti; });
    // A cell edit through the model is posted at once: no Post follows, and the commit below is
    // enough for Oku to see both values.
    EXPECT_TRUE(m.setData(m.index(1, 2), u"Muz"_s));
    EXPECT_TRUE(m.setData(m.index(1, 3), 12.5));
    EXPECT_GE(degisti, 1);
    t.CommitRetaining();
    // The cast fixes two decimals, so the text is 12.50 whatever type TUTAR has.
    EXPECT_EQ(Oku(u"SELECT AD || '/' || CAST(TUTAR AS NUMERIC(9,2)) FROM PEL_TABLO WHERE KOD = 'A2'"_s),
              QVariant(u"Muz/12.50"_s));
    EXPECT_EQ(m.data(m.index(1, 3)), QVariant(12.5));

    // a value the column refuses: false, the message through the hook, the row as it was
    {
        MesajKaydedici mesajlar;
        EXPECT_FALSE(m.setData(m.index(1, 3), u"çok"_s));
        EXPECT_EQ(mesajlar.Metinler().size(), 1);
        EXPECT_EQ(m.data(m.index(1, 3)), QVariant(12.5));
        // The refused value must also end the edit; left in edit mode, the row would be open for
        // changes nobody started.
        EXPECT_EQ(t.State(), dsBrowse);
    }

    // new rows, deletions and reopening reach the model
    int eklendi = 0, cikarildi = 0, sifirlandi = 0;
    QObject::connect(&m, &QAbstractItemModel::rowsInserted, [&] { ++eklendi; });
    QObject::connect(&m, &QAbstractItemModel::rowsRemoved, [&] { ++cikarildi; });
    QObject::connect(&m, &QAbstractItemModel::modelReset, [&] { ++sifirlandi; });
    t.Append();
    EXPECT_EQ(m.rowCount(), 4);
    t.Cancel();
    EXPECT_EQ(m.rowCount(), 3);
    t.First();
    t.Delete();
    EXPECT_EQ(m.rowCount(), 2);
    EXPECT_EQ(eklendi, 1);
    // One removal comes from cancelling the appended row, the other from Delete.
    EXPECT_EQ(cikarildi, 2);
    ASSERT_TRUE(t.Open(u"PEL_TABLO"_s, {u"KOD"_s}));
    EXPECT_GE(sifirlandi, 1);
    EXPECT_EQ(m.columnCount(), 1);
    t.Close();
    EXPECT_EQ(m.rowCount(), 0);
}

TEST_F(VOZTabloTesti, ModelOutlivingItsTableIsEmpty)
{
    ornekSatirlar();
    // Allocated on the heap so that it can be destroyed before the model, which a local declared
    // ahead of the model could not be.
    auto *t = new VOZTablo;
    VOZTabloModeli m(t);
    ASSERT_TRUE(t->Open(u"PEL_TABLO"_s));
    EXPECT_EQ(m.rowCount(), 1);
    delete t;
    // The model has to notice the destruction and answer as an empty one; using its old pointer
    // would read freed memory.
    EXPECT_EQ(m.rowCount(), 0);
    EXPECT_EQ(m.data(m.index(0, 0)), QVariant());
    EXPECT_FALSE(m.canFetchMore({}));
}
