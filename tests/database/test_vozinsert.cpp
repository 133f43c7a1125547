/*
 * Exercises two statement builders against a real database, checking both the exact SQL lines they
 * compose and the rows that end up stored. An insert goes through Insert, then values set by
 * parameter name, then Execute, then a commit or rollback; Insert is called again for each further
 * row. An update composes its SQL and binds its criteria in the constructor, so only the SET
 * values remain to be filled before Execute. Both suite names are aliases of one fixture, which
 * supplies the connection and the Calistir, Tek and Satirlar helpers used to seed and read back
 * rows.
 */
#include "database/FbHata.h"
#include "database/VOZInsert.h"
#include "database/VOZVelnaField.h"
#include "tests/database/YardimciSemaTesti.h"

#include <QCoreApplication>

using VOZInsertTesti = YardimciSemaTesti;
using VOZUpdateTesti = YardimciSemaTesti;

namespace {

// Compared line by line, so column order, indentation and trailing commas all matter. The
// RETURNING lines are left out because they vary with the constructor, the table's key and a
// switch; tests append what they expect.
const QStringList kPelXInsert = {"INSERT INTO PEL_X (",
                                 "    ID,",
                                 "    FIRMA_KODU,",
                                 "    YIL,",
                                 "    KOD,",
                                 "    AD,",
                                 "    TUTAR,",
                                 "    TARIH,",
                                 "    ADET,",
                                 "    AKTIF",
                                 ") VALUES (",
                                 "    :ID,",
                                 "    :FIRMA_KODU,",
                                 "    :YIL,",
                                 "    :KOD,",
                                 "    :AD,",
                                 "    :TUTAR,",
                                 "    :TARIH,",
                                 "    :ADET,",
                                 "    :AKTIF",
                                 ")"};

} // namespace

TEST_F(VOZInsertTesti, InsertPresetsFirmAndYearAndReturnsTheGeneratedKey)
{
    VOZInsert ins("PEL_X", "001", 2019);
    EXPECT_EQ(ins.Query(), nullptr); // nothing is prepared before the first Insert
    ASSERT_TRUE(ins.Insert()) << ins.HataMesaji.toStdString();
    EXPECT_EQ(ins.Query()->SQL(), kPelXInsert + QStringList{"RETURNING ID"});
    // The key parameter stays null after Insert, so the value read back after Execute must come
    // from the database.
    EXPECT_TRUE(ins.FieldByName("ID").Value().isNull());
    EXPECT_EQ(ins.FieldByName("YIL").Value(), 2019);
    // A leading colon in the name is accepted and finds the same parameter as the bare name.
    EXPECT_EQ(ins.FieldByName(":FIRMA_KODU").Value(), "001");
    EXPECT_TRUE(ins.FieldByName("AD").Value().isNull());

    ins.FieldByName("KOD").SetValue("K1");
    ins.FieldByName("AD").SetValue("Birinci");
    ASSERT_TRUE(ins.Execute()) << ins.HataMesaji.toStdString();
    ins.CommitRetaining();
    // With a second argument, FieldByName yields a plain value instead of a parameter object. With
    // true it reads what the statement returned: ID was never set here, yet the result is not
    // null.
    const QVariant id = ins.FieldByName("ID", true);
    ASSERT_FALSE(id.isNull());
    EXPECT_EQ(id, Tek("SELECT ID FROM PEL_X WHERE KOD = 'K1'", true));
    EXPECT_EQ(Satirlar("SELECT FIRMA_KODU, YIL, AD FROM PEL_X", true),
              (QList<QVector<QVariant>>{{"001", 2019, "Birinci"}}));
}

TEST_F(VOZInsertTesti, EveryInsertReusesTheStatementAndClearsAllParameters)
{
    // An empty firm and a year of -1 mean that no preset is made.
    VOZInsert ins("PEL_X", QString(), -1);
    QList<int> idler;
    for (int i = 1; i <= 3; ++i) {
        ASSERT_TRUE(ins.Insert());
        EXPECT_TRUE(ins.FieldByName("AD").Value().isNull()) << "row " << i;
        EXPECT_TRUE(ins.FieldByName("YIL").Value().isNull()); // no year given: YIL stays null
        // AD is filled for the first row only. If Insert kept old parameter values, K2 and K3
        // would be stored with the text of K1.
        ins.FieldByName("KOD").SetValue(QString("K%1").arg(i));
        if (i == 1)
            ins.FieldByName("AD").SetValue("yalnız ilk satırda");
        ASSERT_TRUE(ins.Execute()) << ins.HataMesaji.toStdString();
        idler << ins.FieldByName("ID", true).toInt();
    }
    const TSorgu *ilk = ins.Query();
    // This fourth Insert is never executed; it only shows that the statement object is kept, and
    // the table still ends up with three rows.
    ASSERT_TRUE(ins.Insert());
    EXPECT_EQ(ins.Query(), ilk);
    ins.CommitRetaining();
    EXPECT_LT(idler[0], idler[1]);
    EXPECT_LT(idler[1], idler[2]);
    EXPECT_EQ(Satirlar("SELECT KOD, AD FROM PEL_X ORDER BY ID", true),
              (QList<QVector<QVariant>>{{"K1", "yalnız ilk satırda"}, {"K2", QVariant()}, {"K3", QVariant()}}));
}

TEST_F(VOZInsertTesti, ReturningClauseByKindKeyAndSwitch)
{
    struct Durum
    {
        QString tablo;
        // Selects the constructor that takes a list of columns to return.
        bool ikinciTur;
        QStringList donenler;
        bool returningKullanma;
        QStringList beklenenSon; // the lines after ")"
    };
    // Without a list the clause is the single line "RETURNING ID". With a list it is split into
    // one line per column, the key goes first and is not repeated if the list names it too: {"ID",
    // "KOD", "AD"} gives ID once. A table without a key returns just the listed columns, and there
    // the switch drops the clause altogether.
    const QList<Durum> durumlar = {
        {"PEL_X", false, {}, false, {"RETURNING ID"}},
        {"PEL_X", false, {}, true, {}},
        {"PEL_ANAHTARSIZ", false, {}, false, {}},
        {"PEL_X", true, {"ID", "KOD", "AD"}, false, {"RETURNING ", "ID", ", KOD", ", AD"}},
        // the key is returned even when the switch is set
        {"PEL_X", true, {"KOD"}, true, {"RETURNING ", "ID", ", KOD"}},
        {"PEL_X", true, {}, false, {"RETURNING ", "ID"}},
        {"PEL_ANAHTARSIZ", true, {"KOD", "AD"}, false, {"RETURNING ", "KOD", ", AD"}},
        {"PEL_ANAHTARSIZ", true, {"KOD"}, true, {}},
        {"PEL_ANAHTARSIZ", true, {}, false, {}},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE((d.tablo + " " + d.donenler.join(',') + (d.returningKullanma ? " kullanma" : "")).toStdString());
        std::unique_ptr<VOZInsert> ins = d.ikinciTur ? std::make_unique<VOZInsert>(d.tablo, d.donenler, "", -1)
                                                     : std::make_unique<VOZInsert>(d.tablo, "", -1);
        // Has to be set before Insert, since that call composes the SQL.
        ins->ReturningKullanma = d.returningKullanma;
        ASSERT_TRUE(ins->Insert()) << ins->HataMesaji.toStdString();
        const QStringList sql = ins->Query()->SQL();
        // indexOf matches a whole line equal to ")", so the ") VALUES (" line is not mistaken for
        // the end of the parameter list.
        EXPECT_EQ(sql.mid(sql.indexOf(")") + 1), d.beklenenSon);
        // and the statement runs, handing back what it returns
        ins->FieldByName("KOD").SetValue("R");
        ins->FieldByName("AD").SetValue("Dönen");
        ASSERT_TRUE(ins->Execute()) << ins->HataMesaji.toStdString();
        // Holds for each case, also where KOD is not in the RETURNING clause or there is no
        // clause; the value set as a parameter is then what comes back.
        EXPECT_EQ(ins->FieldByName("KOD", true), "R");
        // The query's own result field is read here, so this applies only to cases that return AD.
        if (d.beklenenSon.contains(", AD")) {
            EXPECT_EQ(ins->Query()->FieldByName("AD"), "Dönen");
        }
        ins->RollBack();
    }
}

// The builder works in the connection's default update transaction, which other code may be using
// too. Ending it without having executed anything would commit or discard that other work.
TEST_F(VOZInsertTesti, CommitAndRollBackActOnlyAfterAnExecute)
{
    TVeritabani *v = Baglanti();
    // Someone else's pending write in the shared update transaction.
    v->Calistir("INSERT INTO PEL_X (KOD) VALUES ('BASKA')", v->DefaultUpdateTransaction());
    {
        VOZInsert ins("PEL_X", "001", 2019);
        ASSERT_TRUE(ins.Insert());
        ins.Commit();
        ins.CommitRetaining();
        ins.RollBack();
        // The read does not see uncommitted rows. A count of 0 therefore proves that the Commit
        // and CommitRetaining above did not reach the pending BASKA row.
        EXPECT_EQ(Tek("SELECT COUNT(*) FROM PEL_X", true), 0);

        ins.FieldByName("KOD").SetValue("GERI");
        ASSERT_TRUE(ins.Execute());
        // After an Execute the rollback is real and covers the whole shared transaction, so BASKA
        // is discarded along with GERI. That is why KALIR is the only row at the end.
        ins.RollBack();
        EXPECT_EQ(Tek("SELECT COUNT(*) FROM PEL_X", true), 0);
        EXPECT_FALSE(v->DefaultUpdateTransaction()->Active());

        ASSERT_TRUE(ins.Insert());
        ins.FieldByName("KOD").SetValue("KALIR");
        ASSERT_TRUE(ins.Execute());
        ins.Commit();
    }
    EXPECT_EQ(Satirlar("SELECT KOD FROM PEL_X", true), (QList<QVector<QVariant>>{{"KALIR"}}));
}

TEST_F(VOZInsertTesti, ValuesOfEveryKindRoundTrip)
{
    VOZInsert ins("PEL_X", "001", 2019);
    ASSERT_TRUE(ins.Insert());
    // 2^40 + 7 = 1099511627783; cut to 32 bits it would come back as 7.
    const qint64 buyuk = (qint64(1) << 40) + 7; // beyond 32 bits
    ins.FieldByName("ADET").SetValue(buyuk);
    // Built from a raw integer and compared the same way, so no floating-point rounding can enter
    // the comparison.
    ins.FieldByName("TUTAR").SetValue(QVariant::fromValue(Currency::HamDegerden(123456789)));
    ins.FieldByName("TARIH").SetValue(QDate(2019, 2, 28));
    ins.FieldByName("AKTIF").SetValue(1);
    ins.FieldByName("AD").SetValue("Çağrı Işık");
    ASSERT_TRUE(ins.Execute()) << ins.HataMesaji.toStdString();
    ins.CommitRetaining();
    // value(0) gives an empty row when nothing was read, so a missing record shows up as failed
    // comparisons instead of an out-of-range access.
    const auto satir = Satirlar("SELECT ADET, TUTAR, TARIH, AKTIF, AD FROM PEL_X", true).value(0);
    EXPECT_EQ(satir.value(0), QVariant(buyuk));
    EXPECT_EQ(satir.value(1).value<Currency>(), Currency::HamDegerden(123456789));
    EXPECT_EQ(satir.value(2), QDate(2019, 2, 28));
    EXPECT_EQ(satir.value(3), 1);
    EXPECT_EQ(satir.value(4), "Çağrı Işık");
}

TEST_F(VOZInsertTesti, ParametersByHookAndOnTheWorkerThread)
{
    VOZInsert ins("PEL_X", "001", 2019);
    ASSERT_TRUE(ins.Insert());
    int cagri = 0;
    // The hook receives the builder itself and fills the parameters during Execute. It captures a
    // local by reference, which relies on Execute not returning before the hook has finished.
    ASSERT_TRUE(ins.Execute(true, [&cagri](VOZInsert &b) {
        ++cagri;
        b.FieldByName("KOD").SetValue("KANCA");
    })) << ins.HataMesaji.toStdString();
    EXPECT_EQ(cagri, 1);
    EXPECT_FALSE(ins.FieldByName("ID", true).isNull());
    ins.CommitRetaining();
    EXPECT_EQ(Tek("SELECT KOD FROM PEL_X", true), "KANCA");
}

TEST_F(VOZInsertTesti, ValueHoldersWorkOnTheParametersAndKeepTheirCopy)
{
    VOZInsert ins("PEL_X", "001", 2019);
    // A holder can be taken before Insert, while there is no query yet. Names are matched without
    // regard to case, and asking again gives the same object.
    VOZVelnaField *kod = ins.FieldByName2("kod");
    EXPECT_EQ(kod, ins.FieldByName2("KOD"));
    ASSERT_TRUE(ins.Insert());
    // Writing through the holder changes the statement's parameter directly.
    kod->SetAsString("TUTUCU");
    EXPECT_EQ(ins.FieldByName("KOD").Value(), "TUTUCU");
    // Must come before Close, which drops the query; from then on the holders answer from the copy
    // made here.
    ins.VeriAlanlariniHafizayaAl();
    ins.Close();
    EXPECT_EQ(ins.Query(), nullptr);
    EXPECT_EQ(kod->AsString(), "TUTUCU");
    // This holder is first requested after Close and still finds the preset year.
    EXPECT_EQ(ins.FieldByName2("YIL")->AsInteger(), 2019);
}

TEST_F(VOZInsertTesti, ErrorsGiveFalseWithTheirMessage)
{
    MesajKaydedici kayit;
    {
        VOZInsert ins("PEL_YOK", "001", 2019);
        // The unknown table already makes Insert fail, and the calls below show how each accessor
        // behaves without a usable statement: false, an exception, or null for the two-argument
        // FieldByName.
        EXPECT_FALSE(ins.Insert());
        EXPECT_TRUE(ins.HataMesaji.contains("PEL_YOK")) << ins.HataMesaji.toStdString();
        EXPECT_FALSE(ins.Execute());
        EXPECT_FALSE(ins.ParametreVar("KOD"));
        EXPECT_THROW(ins.FieldByName("KOD"), TVeritabaniHatasi);
        EXPECT_TRUE(ins.FieldByName("KOD", true).isNull());
    }
    // Five calls went wrong in some way, but just two of them produced a message. ASSERT is used
    // because the next line indexes the list.
    ASSERT_EQ(kayit.Mesajlar.size(), 2);
    EXPECT_TRUE(kayit.Mesajlar[0].Metin.startsWith("SQL HATASI :\r"));

    kayit.Mesajlar.clear();
    VOZInsert ins("PEL_KODLU", QString(), -1);
    // Silences the messages only: failures still return false, fill HataMesaji or throw, as the
    // checks below show.
    ins.HataMesajiVerme = true;
    ASSERT_TRUE(ins.Insert());
    EXPECT_FALSE(ins.ParametreVar("YOK"));
    EXPECT_THROW(ins.FieldByName("YOK"), TVeritabaniHatasi);
    EXPECT_TRUE(ins.FieldByName("YOK", false).isNull());
    ins.FieldByName("AD").SetValue("anahtarsız");
    EXPECT_FALSE(ins.Execute()); // KOD is the key and may not be null
    EXPECT_FALSE(ins.HataMesaji.isEmpty());
    EXPECT_TRUE(kayit.Mesajlar.isEmpty());
    // the builder goes on with the next row
    ASSERT_TRUE(ins.Insert());
    ins.FieldByName("KOD").SetValue("A1");
    EXPECT_TRUE(ins.Execute()) << ins.HataMesaji.toStdString();
    EXPECT_EQ(ins.FieldByName("KOD", true), "A1");
}

TEST_F(VOZUpdateTesti, ComposesSetLinesCriteriaAndScope)
{
    MesajKaydedici kayit;
    // No Insert step is needed: the query exists right after construction and the criterion's 5 is
    // already bound. The year of -1 leaves out the year condition and its PYIL parameter.
    VOZUpdate u("PEL_X", {"A", "B"}, {Kriter("KOD", 5)}, "001", -1);
    EXPECT_EQ(u.Query()->SQL(), QStringList({"UPDATE PEL_X", "SET", "A=:A,", "B=:B", "WHERE", "PEL_X.KOD=:KOD",
                                             "AND FIRMA_KODU=:PFIRMA_KODU"}));
    EXPECT_EQ(u.FieldByName("KOD").Value(), 5);
    EXPECT_EQ(u.FieldByName("PFIRMA_KODU").Value(), "001");
    EXPECT_FALSE(u.ParametreVar("PYIL"));
    // PEL_X has no columns A and B: the server says so, and nothing leaves as an exception
    u.FieldByName("A").SetValue(1);
    u.FieldByName("B").SetValue(2);
    EXPECT_FALSE(u.Execute());
    EXPECT_FALSE(u.HataMesaji.isEmpty());
    EXPECT_EQ(kayit.Mesajlar.size(), 1);
}

TEST_F(VOZUpdateTesti, ChangesOnlyTheRowsOfTheFirmAndYear)
{
    // The first row matches firm, year and code; each of the others differs from it in exactly one
    // of these, so a condition left out would change a second row.
    Calistir("INSERT INTO PEL_X (FIRMA_KODU, YIL, KOD, AD) VALUES ('001', 2019, 'K1', 'eski')");
    Calistir("INSERT INTO PEL_X (FIRMA_KODU, YIL, KOD, AD) VALUES ('001', 2020, 'K1', 'eski')");
    Calistir("INSERT INTO PEL_X (FIRMA_KODU, YIL, KOD, AD) VALUES ('002', 2019, 'K1', 'eski')");
    Calistir("INSERT INTO PEL_X (FIRMA_KODU, YIL, KOD, AD) VALUES ('001', 2019, 'K2', 'eski')");

    // FIRMA_KODU is a set field and a condition at once: the condition's parameter is PFIRMA_KODU
    VOZUpdate u("PEL_X", {"AD", "FIRMA_KODU"}, {Kriter("KOD", "K1")}, "001", 2019);
    // Skips UPDATE, SET and the two set lines.
    EXPECT_EQ(u.Query()->SQL().mid(4),
              QStringList({"WHERE", "PEL_X.KOD=:KOD", "AND FIRMA_KODU=:PFIRMA_KODU", "AND YIL=:PYIL"}));
    u.FieldByName("AD").SetValue("yeni");
    // The new firm is 003 while the condition still looks for 001. With one shared parameter name
    // the update would search for 003 and match nothing.
    u.FieldByName("FIRMA_KODU").SetValue("003");
    ASSERT_TRUE(u.Execute()) << u.HataMesaji.toStdString();
    EXPECT_EQ(u.EtkilenenKayitSayisi(), 1);
    u.CommitRetaining();
    EXPECT_EQ(Satirlar("SELECT FIRMA_KODU, YIL, KOD, AD FROM PEL_X ORDER BY ID", true),
              (QList<QVector<QVariant>>{{"003", 2019, "K1", "yeni"},
                                        {"001", 2020, "K1", "eski"},
                                        {"002", 2019, "K1", "eski"},
                                        {"001", 2019, "K2", "eski"}}));
}

TEST_F(VOZUpdateTesti, CriteriaOfEveryForm)
{
    Calistir("INSERT INTO PEL_X (KOD, YIL) VALUES ('K1', 1)");
    Calistir("INSERT INTO PEL_X (KOD, YIL) VALUES ('K2', 2)");
    Calistir("INSERT INTO PEL_X (KOD, YIL) VALUES ('K3', 3)");
    struct Durum
    {
        const char *ad;
        TKriterArray kriterler;
        QStringList where;
        // Number of rows the update must change; -1 means that Execute must fail.
        int etkilenen;
    };
    // The rows are K1/1, K2/2 and K3/3. In the OR case the second KOD criterion gets the parameter
    // name KOD2, so that both values can be bound. "YIL > 1" matches K2 and K3; had the criterion
    // not in force been applied, only K2 would be left. BETWEEN takes its two parameter names
    // separated by a space, while IN puts its text between the brackets as given.
    const QList<Durum> durumlar = {
        {"brackets and OR",
         {KriterParantezAc(), Kriter("KOD", "K1"), Kriter("KOD", "K2", kkEsit, sopOR, "KOD2"), KriterParantezKapat()},
         {"WHERE", "(", "PEL_X.KOD=:KOD", "OR PEL_X.KOD=:KOD2", ")"},
         2},
        {"raw condition and one not in force",
         {OzelKriter("YIL > 1"), Kriter("KOD", "K2", kkEsit, sopAND, QString(), false)},
         {"WHERE", "YIL > 1"},
         2},
        {"IN list", {KriterDizili("KOD", {"K1", "K3"}, kkIn, sopAND, ":A,:B")}, {"WHERE", "PEL_X.KOD IN (:A,:B)"}, 2},
        {"BETWEEN",
         {KriterDizili("YIL", {2, 3}, kkBetween, sopAND, ":Y1 :Y2")},
         {"WHERE", "PEL_X.YIL BETWEEN :Y1 AND :Y2"},
         2},
        // without its colon the parameter text is SQL text: here an unknown column
        {"a parameter text without a colon",
         {TTabloKriteri{"KOD", kkEsit, {"K1"}, sopAND, "K_YOK", true}},
         {"WHERE", "PEL_X.KOD=K_YOK"},
         -1},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        MesajKaydedici kayit;
        VOZUpdate u("PEL_X", {"AD"}, d.kriterler, QString(), -1);
        if (!d.where.isEmpty()) {
            // Skips UPDATE, SET and the single set line.
            EXPECT_EQ(u.Query()->SQL().mid(3), d.where);
        }
        u.FieldByName("AD").SetValue(d.ad);
        const bool tamam = u.Execute();
        EXPECT_EQ(tamam, d.etkilenen >= 0) << u.HataMesaji.toStdString();
        if (tamam) {
            EXPECT_EQ(u.EtkilenenKayitSayisi(), d.etkilenen);
        }
        // Undoes the case's change, so the next one starts from the same three rows.
        u.RollBack();
    }
}

TEST_F(VOZUpdateTesti, ABrokenCriterionStopsTheExecute)
{
    MesajKaydedici kayit;
    // BETWEEN needs two values and two parameter names, but gets one of each. The error is found
    // while composing, so HataMesaji is set before Execute is called.
    VOZUpdate u("PEL_X", {"AD"}, {KriterDizili("YIL", {1}, kkBetween, sopAND, ":Y1")}, QString(), -1);
    EXPECT_TRUE(u.HataMesaji.startsWith("Between parametre hatası")) << u.HataMesaji.toStdString();
    EXPECT_FALSE(u.Execute());
    // Not even the SET parameter can be reached once composing has failed.
    EXPECT_THROW(u.FieldByName("AD"), TVeritabaniHatasi);
    EXPECT_EQ(kayit.Mesajlar.size(), 2);
    u.Commit(); // nothing to commit, nothing happens
}
