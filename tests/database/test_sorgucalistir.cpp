/*
 * Runs the SQL statement helper against a live Firebird database and checks the free functions for
 * paging, identifier quoting and the worker thread count without one. The fixture creates the
 * table PEL_X and publishes a schema object as the global default, because a TSorguCalistir cannot
 * be constructed while that global is null. A test builds a statement, binds its parameters, runs
 * it, and then compares the text, the rows or the globals SonSQLMetni and SonSQLThreadAdi. Writes
 * go to the connection's update transaction and reads to its default one, so several expectations
 * depend on what has been committed by then.
 */
#include "database/FbHata.h"
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "database/SorguCalistir.h"
#include "tests/support/TestVeritabani.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTimer>

// The two numbers are the start and end of a row window, and the row count is their difference:
// {40, 60} becomes FIRST 20 SKIP 40. A start of 0 leaves SKIP out, an end of 0 leaves FIRST out,
// and with both at 0 the text stays as it was.
TEST(SkipUygula, PagingWindowBecomesFirstAndSkip)
{
    struct Durum
    {
        qint32 b, e;
        QString once, sonra;
    };
    // When SELECT stands alone on its line, the clause goes to the front of the next line, ahead
    // of the blanks already there. A statement that has a FIRST of its own, on the same line or
    // the next, and one that is not a SELECT come back unchanged.
    const QList<Durum> durumlar = {
        {0, 20, "SELECT\n    *\nFROM\n    T ", "SELECT\nFIRST 20     *\nFROM\n    T "},
        {40, 60, "SELECT * FROM T", "SELECT FIRST 20 SKIP 40 * FROM T"},
        {40, 0, "SELECT * FROM T", "SELECT SKIP 40 * FROM T"},
        {0, 0, "SELECT * FROM T", "SELECT * FROM T"},
        {0, 20, "SELECT FIRST 5 * FROM T", "SELECT FIRST 5 * FROM T"},
        {0, 20, "SELECT\nFIRST 20 * FROM T", "SELECT\nFIRST 20 * FROM T"},
        {0, 20, "UPDATE T SET A=1", "UPDATE T SET A=1"},
    };
    for (const Durum &d : durumlar) {
        QStringList sql = d.once.split('\n');
        SkipUygula(sql, TSQLSkip{d.b, d.e});
        EXPECT_EQ(sql.join('\n'), d.sonra) << d.once.toStdString();
    }
}

TEST(SQLThreadSayaci, NeverGoesBelowZero)
{
    // The counter is a global, so the test sets its own start. One increase and two decreases
    // would end at -1 if the floor at 0 were lost.
    SQLThreadSayaci = 0;
    ThreadSayaciniArtir();
    ThreadSayaciniAzalt();
    ThreadSayaciniAzalt();
    EXPECT_EQ(SQLThreadSayaci, 0);
}

TEST(TanimlayiciYaz, QuotesWhatIsNotARegularIdentifier)
{
    // With 3 a name is quoted when it is a reserved word, starts with a digit, has lower-case
    // letters or holds a quote, and a quote inside is doubled. With 1 the name here is trimmed and
    // put in upper case instead.
    EXPECT_EQ(TanimlayiciYaz("PEL_MUH_FIS", 3), "PEL_MUH_FIS");
    EXPECT_EQ(TanimlayiciYaz("ORDER", 3), "\"ORDER\"");
    EXPECT_EQ(TanimlayiciYaz("1ABC", 3), "\"1ABC\"");
    EXPECT_EQ(TanimlayiciYaz("Kucuk", 3), "\"Kucuk\"");
    EXPECT_EQ(TanimlayiciYaz("A\"B", 3), "\"A\"\"B\"");
    EXPECT_EQ(TanimlayiciYaz(" pel_x ", 1), "PEL_X");
}

// A name read from a catalogue stands as it is there: quotes and blanks it holds are part of it.
TEST(TirnakliAd, QuotesACatalogueNameAsItStands)
{
    EXPECT_EQ(TirnakliAd("PEL_MUH_FIS"), "\"PEL_MUH_FIS\"");
    // The name's own quotes are doubled and a new pair goes around them, which makes three at each
    // end.
    EXPECT_EQ(TirnakliAd("\"ESKI\""), "\"\"\"ESKI\"\"\"");
    EXPECT_EQ(TirnakliAd(" a\"b "), "\" a\"\"b \"");
}

// Gives the tests an empty PEL_X and a default schema that has a connection but no tables added to
// it, so the column and key names in generated statements come from the database.
class SorguCalistirTesti : public VeritabaniTesti
{
protected:
    void SetUp() override
    {
        VeritabaniTesti::SetUp();
        TVeritabani *v = Baglanti();
        v->Calistir("CREATE TABLE PEL_X (ID INTEGER NOT NULL PRIMARY KEY, YIL INTEGER, AD VARCHAR(40))",
                    v->DefaultUpdateTransaction());
        // Firebird shows a new table to other transactions only after a commit. The retaining form
        // keeps this transaction open for the tests.
        v->DefaultUpdateTransaction()->CommitRetaining();
        tasarim.DefaultDatabase = v;
        VarsayilanVeriTasarimi = &tasarim;
        SQLThreadSayaci = 0;
    }
    void TearDown() override
    {
        // The global points at a member of this fixture, so it has to be cleared before the
        // fixture goes away.
        VarsayilanVeriTasarimi = nullptr;
        SQLThreadSayaci = 0;
        VeritabaniTesti::TearDown();
    }
    // Inserts the rows on the server with one block: IDs run from 1 to adet, YIL is 2026
    // throughout and AD is 'AD ' followed by the number. The commit is needed because reads run on
    // another transaction. A second call in one test would start at ID 1 again and hit the primary
    // key.
    void satirEkle(int adet)
    {
        TVeritabani *v = Baglanti();
        v->Calistir(QString("EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= %1) DO BEGIN "
                            "INSERT INTO PEL_X (ID, YIL, AD) VALUES (:I, 2026, 'AD ' || :I); I = I + 1; END END")
                        .arg(adet),
                    v->DefaultUpdateTransaction());
        v->DefaultUpdateTransaction()->CommitRetaining();
    }
    TVeriTAsarimi tasarim;
};

TEST_F(SorguCalistirTesti, StatementsAreWrittenFromTheTableColumns)
{
    TSorguCalistir r("PEL_X", dtQuery);
    QStringList sql;
    // Without a column list INSERT names each column of the table. UPDATE and DELETE below put the
    // primary key, here ID, into WHERE.
    r.SorguHazirla("PEL_X", skInsert, sql);
    EXPECT_EQ(sql, QStringList({"INSERT INTO PEL_X (", "    ID,", "    YIL,", "    AD", ") VALUES (", "    :ID,",
                                "    :YIL,", "    :AD", ")"}));
    r.SorguHazirla("PEL_X", skUpdate, sql, {"YIL", "AD"});
    EXPECT_EQ(sql, QStringList({"UPDATE PEL_X SET", "    YIL=:YIL,", "    AD=:AD", "WHERE", "    ID=:ID"}));
    r.SorguHazirla("PEL_X", skDelete, sql);
    EXPECT_EQ(sql, QStringList({"DELETE FROM PEL_X", "WHERE", "    ID=:ID"}));
    r.OzelAlanEkle("YIL+1", "SONRAKI");
    r.OzelAlanEkle("YIL-1", "ONCEKI", false);
    // ONCEKI was added with false and therefore stays out, while SONRAKI follows the named
    // columns. The closing flag of this call brings in DISTINCT.
    r.SorguHazirla("PEL_X", skSelect, sql, {"ID", "AD"}, false, false, true);
    EXPECT_EQ(sql,
              QStringList({"SELECT", "DISTINCT", "    ID,", "    AD,", "    YIL+1 AS SONRAKI", "FROM", "    PEL_X "}));
    r.SorguHazirla("PEL_X", skSelect, sql);
    EXPECT_EQ(sql, QStringList({"SELECT", "    *", "FROM", "    PEL_X "}));

    // Conditions joined into an UPDATE replace the generated key condition.
    TSorguCalistir g("PEL_X", dtQuery);
    g.Update(QStringList{"AD"});
    g.KriterEkle("YIL=:YIL");
    EXPECT_EQ(g.SQL(), QStringList({"UPDATE PEL_X SET", "    AD=:AD", "WHERE", "YIL=:YIL"}));
}

TEST_F(SorguCalistirTesti, JoinLinesInTheirFourForms)
{
    // A condition given last is written as it stands. Without one it is built from the two field
    // names, with the alias on the left if there is one and the joined table if not: A.F=M.MF or
    // E.F=M.MF. The two blanks before ON in the third form are part of the expected text.
    TSorguCalistir r("PEL_X", dtQuery);
    r.EkleJoin("M", "E", "MF", "F", "A", "A.F=M.MF AND A.Y=1");
    r.EkleJoin("M", "E", "MF", "F", "", "E.F=M.MF");
    r.EkleJoin("M", "E", "MF", "F", "A");
    r.EkleJoin("M", "E", "MF", "F");
    EXPECT_EQ(r.SQL(), QStringList({"LEFT JOIN E AS A ON A.F=M.MF AND A.Y=1", "LEFT JOIN E ON E.F=M.MF",
                                    "LEFT JOIN E AS A  ON A.F=M.MF", "LEFT JOIN E ON E.F=M.MF"}));
}

TEST_F(SorguCalistirTesti, WritesGoToTheSharedUpdateTransaction)
{
    TSorguCalistir r("PEL_X", dtQuery);
    r.Insert(QStringList{"ID", "YIL", "AD"});
    r.ParametreEkle("ID", ptInteger, 1);
    r.ParametreEkle("YIL", ptInteger, 2026);
    r.ParametreEkle("AD", ptString, QStringLiteral("Işık"));
    r.Execute();
    EXPECT_EQ(SonSQLMetni, r.SQL().join('\n'));

    // A second attachment sees committed rows only, so its count tells whether the insert has been
    // committed.
    auto diger = YeniBaglanti();
    auto sayi = [&] {
        TSorgu s(diger.get(), diger->DefaultTransaction());
        s.SetSQL("SELECT COUNT(*) FROM PEL_X");
        s.ExecQuery();
        return s.Value(0).toInt();
    };
    EXPECT_EQ(sayi(), 0); // not committed yet
    r.Commit(false);      // ttVarsayilan: commit retaining on the update transaction
    EXPECT_EQ(sayi(), 1);

    TSorguCalistir okuyan("PEL_X", dtQuery);
    // Left to itself the helper would send this UPDATE to the update transaction, as it did with
    // the insert above; ttOkuma forces the reading one.
    okuyan.SetTransactionTipi(ttOkuma);
    okuyan.Update(QStringList{"AD"});
    okuyan.ParametreEkle("AD", ptString, "X");
    okuyan.ParametreEkle("ID", ptInteger, 1);
    EXPECT_THROW(okuyan.Execute(), TVeritabaniHatasi); // a read-only transaction refuses the write
}

TEST_F(SorguCalistirTesti, ParametreEkleSetsOnlyParametersOfTheStatement)
{
    TSorguCalistir r("PEL_X", dtQuery);
    r.Ekle("SELECT COUNT(*) FROM PEL_X WHERE ID > :ID");
    r.ParametreEkle("YIL", ptInteger, QVariant()); // not in the statement: nothing happens
    EXPECT_FALSE(r.Query()->ParametreVar("YIL"));

    TSorguCalistir y("PEL_X", dtQuery);
    y.Ekle("SELECT COUNT(*) FROM PEL_X WHERE yil = :yil");
    y.ParametreEkle("YIL", ptInteger, QVariant());
    // An integer parameter given an invalid QVariant is bound as 0, not as NULL, and the
    // upper-case name finds :yil.
    EXPECT_EQ(y.ParamByName("YIL").Value(), QVariant(0));
    y.ParametreEkle("YIL", ptBoolean, QStringLiteral("Hayır")); // a non-empty text other than F is true
    EXPECT_EQ(y.ParamByName("YIL").Value(), QVariant(1));
    y.ParametreEkle("YIL", ptBoolean, QStringLiteral("f"));
    EXPECT_EQ(y.ParamByName("YIL").Value(), QVariant(0));
}

// RDB$DATABASE holds exactly one row, so the count is 1 when the bound value is NULL and 0 when it
// is not. A QDateTime without a date must end as NULL just like an invalid QVariant, unlike the
// integer case above.
TEST_F(SorguCalistirTesti, EmptyTimesAndTimeStampsBindAsNull)
{
    struct Durum
    {
        TSqlParametreTuru tip;
        QVariant deger;
        int bos; // rows telling the bound value is NULL
    };
    const Durum durumlar[] = {
        {ptDateTime, QVariant(), 1},
        {ptDateTime, QDateTime(), 1},
        {ptDateTime, QDateTime(QDate(2026, 12, 27), QTime(9, 30)), 0},
        {ptTime, QVariant(), 1},
        {ptTime, QTime(9, 30), 0},
    };
    for (const Durum &d : durumlar) {
        const char *tur = d.tip == ptTime ? "TIME" : "TIMESTAMP";
        TVeriKumesi ds;
        TSorguCalistir r("PEL_X", dtHariciDataSet, &ds);
        // The CAST gives the parameter its type, since nothing else in the statement tells the
        // server what :Z is.
        r.Ekle(QStringLiteral("SELECT COUNT(*) AS BOS FROM RDB$DATABASE WHERE CAST(:Z AS %1) IS NULL").arg(tur));
        r.ParametreEkle("Z", d.tip, d.deger);
        r.Open();
        EXPECT_EQ(r.FieldByName("BOS").toInt(), d.bos) << tur << " " << d.deger.toString().toStdString();
    }
}

TEST_F(SorguCalistirTesti, CountLeavesTheStatementAsItWas)
{
    satirEkle(1234);
    TVeriKumesi ds;
    TSorguCalistir r("PEL_X", dtHariciDataSet, &ds);
    r.Select("PEL_X", QStringList{"ID", "AD"});
    r.KriterEkle("YIL=:YIL");
    r.ParametreEkle("YIL", ptInteger, 2026);
    const QStringList once = r.SQL();
    // The count covers the whole result, and the bound YIL must survive it, because the opens
    // below do not bind it again.
    EXPECT_EQ(r.KayitSayisiCek(), 1234);
    EXPECT_EQ(r.SQL(), once);

    r.Skip() = TSQLSkip{0, 20};
    // A marker text: Open(true) writes the paging clause into the statement but neither opens the
    // set nor records a run, so the marker must still be there.
    SonSQLMetni = "onceki";
    r.Open(true);
    EXPECT_FALSE(ds.Active());
    EXPECT_EQ(SonSQLMetni, "onceki");
    EXPECT_TRUE(r.SQL().join(' ').contains("SELECT FIRST 20 "));
    r.Open();
    // Moving to the last row reads the window to its end before the rows are counted: 20 of the
    // 1234.
    r.Last();
    EXPECT_EQ(r.RecordCount(), 20);
}

TEST_F(SorguCalistirTesti, EmptyBracketGroupsDoNotBreakTheOpen)
{
    satirEkle(10);
    TVeriKumesi ds;
    TSorguCalistir r("PEL_X", dtHariciDataSet, &ds);
    r.Select("PEL_X", QStringList{"ID"});
    r.KriterEkle("YIL=:YIL");
    // Joined as they stand, these pieces would give YIL=:YIL AND ( ), which Firebird cannot parse.
    // Both the empty brackets and the AND left in front of them have to go before the open.
    r.KriterEkle("AND");
    r.KriterEkle("(");
    r.KriterEkle(")");
    r.ParametreEkle("YIL", ptInteger, 2026);
    r.Open();
    r.Last();
    EXPECT_EQ(r.RecordCount(), 10);
}

// A statement run again as it stands is not prepared again; one changed in between is cleaned, recorded and
// given its transaction anew.
TEST_F(SorguCalistirTesti, ARepeatedStatementAndAChangedOne)
{
    TVeritabani *v = Baglanti();
    TSorguCalistir r("PEL_X", dtQuery);
    r.Insert(QStringList{"ID", "YIL", "AD"});
    // Each pass binds new values to the same text. The three rows stay uncommitted on the update
    // transaction, and the counts further down depend on that.
    for (int i = 1; i <= 3; ++i) {
        r.ParametreEkle("ID", ptInteger, i);
        r.ParametreEkle("YIL", ptInteger, 2026);
        r.ParametreEkle("AD", ptString, QStringLiteral("Satır"));
        r.Execute();
        EXPECT_EQ(SonSQLMetni, r.SQL().join('\n'));
        EXPECT_EQ(r.Query()->Transaction, v->DefaultUpdateTransaction());
    }
    const QString ekleme = SonSQLMetni;

    r.Temizle();
    r.Ekle("SELECT COUNT(*) AS SAYI FROM PEL_X");
    r.KriterEkle("YIL=:YIL");
    r.KriterEkle("AND");
    r.KriterEkle("(");
    r.KriterEkle(")");
    r.ParametreEkle("YIL", ptInteger, 2026);
    r.Execute();
    EXPECT_NE(SonSQLMetni, ekleme);
    EXPECT_EQ(SonSQLMetni, "SELECT COUNT(*) AS SAYI FROM PEL_X\nWHERE\nYIL=:YIL");
    EXPECT_EQ(r.Query()->Transaction, v->DefaultTransaction());
    EXPECT_EQ(r.Deger("SAYI").toInt(), 0); // the reading transaction does not see the uncommitted rows
    // Commits the earlier inserts too, although the object holds a SELECT by now, so the same
    // statement then counts 3.
    r.CommitRetaining();
    r.Execute();
    EXPECT_EQ(r.Deger("SAYI").toInt(), 3);
}

TEST_F(SorguCalistirTesti, WorkerThreadKeepsEventsFlowingAndRethrowsErrors)
{
    satirEkle(100);
    TVeriKumesi ds;
    TSorguCalistir r("PEL_X", dtHariciDataSet, &ds, nullptr, true);
    // Three copies of 100 rows give 1,000,000 combinations to test, which keeps the worker busy
    // for a while.
    r.Ekle("SELECT COUNT(*) AS SAYI FROM PEL_X A, PEL_X B, PEL_X C WHERE A.ID + B.ID > C.ID");
    bool olayIslendi = false;
    // A timer of 0 ms fires only when the event loop runs, so the flag turns true only if Open
    // lets events through while it waits.
    QTimer::singleShot(0, [&] { olayIslendi = true; });
    ThreadSayaciniArtir();
    r.Open();
    ThreadSayaciniAzalt();
    EXPECT_TRUE(ds.Active());
    EXPECT_GT(r.FieldByName("SAYI").toLongLong(), 0);
    EXPECT_TRUE(olayIslendi);
    // The worker's name tells which call started it: OpenThr and a number for Open, ExecThr for
    // Execute.
    EXPECT_TRUE(QRegularExpression("^OpenThr\\d+$").match(SonSQLThreadAdi).hasMatch()) << SonSQLThreadAdi.toStdString();

    // A failing open on the worker reaches the caller; nothing looks like success.
    TVeriKumesi bozuk;
    TSorguCalistir h("PEL_X", dtHariciDataSet, &bozuk, nullptr, true);
    h.Ekle("SELECT YOK_BOYLE_ALAN FROM PEL_X");
    EXPECT_THROW(h.Open(false, true), TVeritabaniHatasi);
    EXPECT_FALSE(bozuk.Active());

    TSorguCalistir q("PEL_X", dtQuery);
    q.Ekle("UPDATE PEL_X SET YOK = 1");
    // Here the worker is asked for in the call itself, while the data sets above asked for it in
    // the constructor.
    EXPECT_THROW(q.Execute(true), TVeritabaniHatasi);
    EXPECT_TRUE(SonSQLThreadAdi.startsWith("ExecThr"));
}

TEST_F(SorguCalistirTesti, MisuseGivesItsMessagesAndErrors)
{
    // Collects the messages in the order they are given, so the list compared below follows the
    // order of the calls.
    MesajKaydedici kayit;
    TSorguCalistir kendi("PEL_X", dtDataSet);
    kendi.Open();
    kendi.Calistir();
    TVeriKumesi ds;
    TSorguCalistir harici("PEL_X", dtHariciDataSet, &ds);
    harici.Execute();
    TSorguCalistir q("PEL_X", dtQuery);
    q.Open();
    q.SQLOlustur();
    TSorguCalistir adsiz("", dtQuery);
    adsiz.Select(QStringList{"ID"});
    EXPECT_EQ(kayit.Metinler(),
              QStringList(
                  {"Dataset üzerinde Open komutu kullanılamaz.", "Dataset üzerinde Çalıştır komutu kullanılamaz.",
                   "Harici DataSet üzerinde Execute komutu çalıştırılamaz.", "Query üzerinde Open komutu kullanılamaz.",
                   "Query içinde birden fazla sorgu oluşturulamaz.", "SorguCalistir: Tablo adı belirtilmedi !"}));

    // Moving through rows needs a data set. On a dtQuery object these calls throw, unlike the ones
    // above, which give a message and return.
    const QList<QPair<std::function<void()>, QString>> gezinme = {
        {[&] { q.Eof(); }, "SorguCalistir bileseninde Eof fonksiyonu Query çıkış tipinde kullanılamaz."},
        {[&] { q.First(); }, "SorguCalistir bileseninde First Methodu Query çıkış tipinde kullanılamaz."},
        {[&] { q.Last(); }, "SorguCalistir bileseninde Last Methodu Query çıkış tipinde kullanılamaz."},
        {[&] { q.Next(); }, "SorguCalistir bileseninde Next Methodu Query çıkış tipinde kullanılamaz."},
        {[&] { q.Prior(); }, "SorguCalistir bileseninde Prior Methodu Query çıkış tipinde kullanılamaz."},
        {[&] { q.RecNo(); }, "SorguCalistir bileseninde RecNo fonksiyonu Query çıkış tipinde kullanılamaz."},
        {[&] { q.FieldByName("ID"); },
         "SorguCalistir bileseninde FieldByName fonksiyonu Query çıkış tipinde kullanılamaz."},
    };
    for (const auto &[islem, metin] : gezinme) {
        try {
            islem();
            // Reached only when the call did not throw.
            ADD_FAILURE() << metin.toStdString();
        } catch (const TVeritabaniHatasi &e) {
            EXPECT_EQ(e.Mesaj(), metin);
        }
    }
}

TEST(SorguCalistirOlusturma, NeedsADefaultSchema)
{
    MesajKaydedici kayit;
    // This test has no fixture, so it clears the global itself. The constructor must both give the
    // message and throw.
    VarsayilanVeriTasarimi = nullptr;
    EXPECT_THROW(TSorguCalistir("PEL_X", dtQuery), TVeritabaniHatasi);
    EXPECT_EQ(kayit.Metinler(), QStringList{"Hata - SorguCalistir : Default veri tasarımı tanımlanmamış."});
}
