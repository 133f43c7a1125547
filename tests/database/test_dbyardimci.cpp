/*
 * Exercises the database helpers from the bottom up: value conversions and text readers first,
 * then SQL formatting, then key lookup and generated statements, and last the operations that
 * check, delete and copy rows. The early tests need no database; the later ones run on the schema
 * of YardimciSemaTesti, and DBYardimciKayitTesti adds a small chart of accounts that its tests
 * share and restore. Two ways of failing run through the helpers: some throw, others return false
 * with a message or an error text, and the tests fix which one each call uses.
 */
#include "database/DBYardimci.h"
#include "database/FbHata.h"
#include "database/VOZInsert.h"
#include "tests/database/YardimciSemaTesti.h"

#include <limits>

using DBYardimciTesti = YardimciSemaTesti;

// ---- Conversions and text readers -----------------------------------------------------------------------------

TEST(DBYardimciDonusum, TruthRulesOfTheThreeBooleanReaders)
{
    struct Durum
    {
        QVariant deger;
        bool mantiksal; // DegeriMantiksalaCevir, also behind "T"/"F" and "E"/"H"
        bool oku;       // MantiksalDegerOku
    };
    // The two readers disagree on purpose-built rows: the texts "Hayır" and "0" are false for the
    // first and true for the second, and the zero date is the reverse. 1 << 40 has only zero bits
    // in its lower 32, so narrowing it to int would make it false, and 0.25 would become false if
    // truncated.
    const QList<Durum> durumlar = {
        {QVariant(), false, false},
        {0, false, false},
        {5, true, true},
        {qint64(1) << 40, true, true},
        {0.0, false, false},
        {0.25, true, true},
        {QVariant::fromValue(Currency::Tamsayi(20)), true, true},
        {QVariant::fromValue(Currency()), false, false},
        {"Hayır", false, true},
        {"Evet", true, true},
        {"1", true, true},
        {" t ", true, true},
        {"f", false, false},
        {"F", false, false},
        {"", false, false},
        {"0", false, true},
        {QDate(2019, 5, 1), true, true}, // "01.05.2019" holds a 1
        {SifirTarih(), true, false},
        {true, true, true},
        {false, false, false},
    };
    for (const Durum &d : durumlar) {
        // The type name is added because the number 0 and the text "0" print alike but have
        // different expectations.
        SCOPED_TRACE(d.deger.toString().toStdString() + " " + (d.deger.isValid() ? d.deger.typeName() : "geçersiz"));
        EXPECT_EQ(DegeriMantiksalaCevir(d.deger), d.mantiksal);
        EXPECT_EQ(DogruYanlisMetnineCevir(d.deger), d.mantiksal ? "T" : "F");
        EXPECT_EQ(EvetHayirMetnineCevir(d.deger), d.mantiksal ? "E" : "H");
        EXPECT_EQ(MantiksalDegerOku(d.deger), d.oku);
    }
}

TEST(DBYardimciDonusum, NullGivesTheEmptyValueAndNumbersKeepTheirWidth)
{
    EXPECT_EQ(DegeriTamsayiyaCevir(QVariant()), 0);
    EXPECT_EQ(DegeriBuyukTamsayiyaCevir(QVariant()), 0);
    EXPECT_EQ(DegeriReelSayiyaCevir(QVariant()), 0.0);
    EXPECT_EQ(DegeriParayaCevir(QVariant()), Currency());
    // A null date becomes the zero date at midnight, a valid value, and not an invalid QDateTime.
    EXPECT_EQ(DegeriTariheCevir(QVariant()), QDateTime(SifirTarih(), QTime(0, 0)));

    EXPECT_EQ(DegeriTamsayiyaCevir(2.5), 2); // the run-time rounding: half to even
    EXPECT_EQ(DegeriTamsayiyaCevir(3.5), 4);
    EXPECT_EQ(DegeriTamsayiyaCevir("42"), 42);
    // A double cannot hold this number exactly and would round it up to 2^63, so the two checks
    // below fail if the conversion goes through floating point.
    const qint64 buyuk = std::numeric_limits<qint64>::max() - 1;
    EXPECT_EQ(DegeriBuyukTamsayiyaCevir(buyuk), buyuk);
    EXPECT_EQ(DegeriBuyukTamsayiyaCevir(QString::number(buyuk)), buyuk);
    EXPECT_EQ(DegeriReelSayiyaCevir("12,75"), 12.75);
    // A raw Currency value counts ten-thousandths, so 12345 is 1.2345.
    EXPECT_EQ(DegeriReelSayiyaCevir(QVariant::fromValue(Currency::HamDegerden(12345))), 1.2345);
    // Days are counted from 30.12.1899, which makes 01.01.1900 day 2.
    EXPECT_EQ(DegeriReelSayiyaCevir(QDate(1900, 1, 1)), 2.0);
    // Blank text counts as zero money, while text that is no number throws further down.
    EXPECT_EQ(DegeriParayaCevir("   "), Currency());
    EXPECT_EQ(DegeriParayaCevir("1234,5678"), Currency::HamDegerden(12345678));
    // This many days before the zero date lies before year 1; the result falls back to the zero
    // date instead of throwing.
    EXPECT_EQ(DegeriTariheCevir(-700000), QDateTime(SifirTarih(), QTime(0, 0)));
    EXPECT_EQ(DegeriTariheCevir(QDateTime(QDate(2019, 3, 4), QTime(10, 30))),
              QDateTime(QDate(2019, 3, 4), QTime(10, 30)));
    // The whole part counts days and the fraction is the time: day 1 is 31.12.1899 and 0.5 is
    // noon.
    EXPECT_EQ(DegeriTariheCevir(1.5), QDateTime(QDate(1899, 12, 31), QTime(12, 0)));
    EXPECT_EQ(DegeriTariheCevir(QDate(2019, 3, 4)), QDateTime(QDate(2019, 3, 4), QTime(0, 0)));

    EXPECT_THROW(DegeriTamsayiyaCevir("abc"), VariantDonusumHatasi);
    // A number too wide for int must throw; cutting it to 32 bits would silently give 0.
    EXPECT_THROW(DegeriTamsayiyaCevir(qint64(1) << 40), VariantDonusumHatasi);
    EXPECT_THROW(DegeriReelSayiyaCevir("on iki"), VariantDonusumHatasi);
    EXPECT_THROW(DegeriParayaCevir("x"), VariantDonusumHatasi);
}

TEST(DBYardimciMetin, LenientReaders)
{
    // Unlike DegeriTamsayiyaCevir, this reader never throws in these cases and answers 0 for what
    // it can't read, including a number beyond the int range. Brackets negate, so "(12)" is -12
    // and "(-5)" turns back into 5; a trailing minus counts as well.
    const QList<QPair<QString, int>> tamsayilar = {{"007", 7}, {"1.5", 0},        {"(12)", -12}, {"", 0},
                                                   {"-5", -5}, {"(-5)", 5},       {"5-", -5},    {" 1 234 ", 1234},
                                                   {"TL", 0},  {"99999999999", 0}};
    for (const auto &[metin, beklenen] : tamsayilar)
        EXPECT_EQ(TamsayiyaCevir(metin), beklenen) << metin.toStdString();

    // Dates are read with or without dots. A day past the end of its month is lowered to the last
    // one, so 31042019 becomes 30.04.2019, and blank text gives the zero date.
    const QList<QPair<QString, QDate>> tarihler = {
        {"31.02.2019", QDate(2019, 2, 28)}, // the day is lowered after the first reading fails
        {"29022020", QDate(2020, 2, 29)},   {"31042019", QDate(2019, 4, 30)},
        {"01.05.2019", QDate(2019, 5, 1)},  {"   ", SifirTarih()},
    };
    for (const auto &[metin, beklenen] : tarihler)
        EXPECT_EQ(TarihMetniniCevir(metin), beklenen) << metin.toStdString();
    EXPECT_THROW(TarihMetniniCevir("ab.cd.efgh"), TarihDonusumHatasi);
    // Only the day is repaired; month 13 is an error.
    EXPECT_THROW(TarihMetniniCevir("15.13.2019"), TarihDonusumHatasi);

    // The -1 start values make it visible that the outputs are written in both outcomes.
    int g = -1, a = -1, y = -1;
    EXPECT_TRUE(TarihParcalariniAyir("05.11.2019", g, a, y));
    EXPECT_EQ(QList<int>({g, a, y}), QList<int>({5, 11, 2019}));
    EXPECT_FALSE(TarihParcalariniAyir("05.11.19", g, a, y));
    // A failed split resets all three parts to 0, so the 5, 11 and 2019 of the previous call do
    // not linger.
    EXPECT_EQ(QList<int>({g, a, y}), QList<int>({0, 0, 0}));

    EXPECT_EQ(AyinGunSayisi(2, 2020), 29);
    EXPECT_EQ(AyinGunSayisi(2, 2019), 28);
    EXPECT_EQ(AyinGunSayisi(2, 1900), 28); // 29.02.1900 never existed
    EXPECT_EQ(AyinGunSayisi(4, 2019), 30);
    // A month outside the calendar gives 30 and raises nothing.
    EXPECT_EQ(AyinGunSayisi(13, 2019), 30);

    // Besides dropping the last word, runs of blanks shrink to one and the outer blanks go. A
    // single word leaves an empty text.
    EXPECT_EQ(SonKelimeyiAt("  120  01   005 "), "120 01");
    EXPECT_EQ(SonKelimeyiAt("tek"), "");
    EXPECT_EQ(NoktaSayisi("A.B.C"), 2);

    struct Ifade
    {
        QString ifade;
        bool nokta;
        QString ad;
    };
    // An alias wins over the expression. Otherwise the flag allows a table prefix to be removed,
    // but only when there is exactly one dot: T.KOD becomes KOD while A.B.KOD stays whole.
    const QList<Ifade> ifadeler = {{"SUM(TUTAR) AS TOPLAM", false, "TOPLAM"},
                                   {"T.KOD", true, "KOD"},
                                   {"T.KOD", false, "T.KOD"},
                                   {"A.B.KOD", true, "A.B.KOD"},
                                   {"  KOD  ", true, "KOD"},
                                   {"T.KOD K", true, "K"}};
    // Both sides are compared without outer blanks, so blanks left around the name do not count as
    // a difference.
    for (const Ifade &i : ifadeler)
        EXPECT_EQ(AlanAdiniAyir(i.ifade, i.nokta).trimmed(), i.ad) << i.ifade.toStdString();
}

TEST(DBYardimciMetin, GroupIDListsHoldWholeNumbersOnly)
{
    // The order of the list is kept, and no blanks are added. An empty list gives empty text,
    // which would leave an IN () without any element, so a caller has to deal with that case
    // itself.
    EXPECT_EQ(GrupIDleriSQLMetni({3, 2, 1}), "3,2,1");
    EXPECT_EQ(GrupIDleriSQLMetni({-7}), "-7");
    EXPECT_EQ(GrupIDleriSQLMetni({}), "");
}

TEST(DBYardimciBicim, ValuesBecomeLiteralsAndIdentifiersAreQuoted)
{
    struct Durum
    {
        QString bicim;
        QList<TSQLArgumani> argumanlar;
        QString sonuc;
    };
    // The literal follows the type of the value and not the letter after the percent sign: under
    // %s a number stays bare, a text is quoted with its apostrophes doubled, and bytes become a
    // hex literal. In "%1:s-%0:s-%s" the last placeholder carries on after index 0 and takes
    // argument 1, giving 'b' again. Names go through SQLTanimlayici, which quotes only what can't
    // stand as a plain name, such as the reserved word ORDER.
    const QList<Durum> durumlar = {
        {"%d", {5}, "5"},
        {"%s", {"O'Brien"}, "'O''Brien'"},
        {"%s", {QVariant()}, "NULL"},
        {"%s", {QVariant::fromValue(Currency::HamDegerden(-12345))}, "-1.2345"},
        {"%s", {QDate(2019, 2, 1)}, "'2019-02-01'"},
        {"%s", {QVariant(QByteArray("\x01\xab", 2))}, "X'01AB'"},
        {"%f", {2.5}, "2.5"},
        {"%s", {qint64(1) << 40}, "1099511627776"},
        {"100%%", {}, "100%"},
        {"%1:s-%0:s-%s", {"a", "b"}, "'b'-'a'-'b'"},
        {"DROP TRIGGER %s", {SQLTanimlayici("TG_PEL_X_ID")}, "DROP TRIGGER TG_PEL_X_ID"},
        {"SELECT * FROM %s", {SQLTanimlayici("PEL_X; DROP TABLE PEL_X")}, "SELECT * FROM \"PEL_X; DROP TABLE PEL_X\""},
        {"SELECT %s FROM T", {SQLTanimlayici("T.KOD")}, "SELECT T.KOD FROM T"},
        {"SELECT %s", {SQLTanimlayici("ORDER")}, "SELECT \"ORDER\""},
    };
    for (const Durum &d : durumlar)
        EXPECT_EQ(SQLBicimle(d.bicim, d.argumanlar), d.sonuc) << d.bicim.toStdString();
    // Too few arguments and an unknown placeholder letter both throw, so no half-filled statement
    // comes out.
    EXPECT_THROW(SQLBicimle("%s %s", {1}), TVeritabaniHatasi);
    EXPECT_THROW(SQLBicimle("%q", {1}), TVeritabaniHatasi);
}

// ---- Keys and modify statements -------------------------------------------------------------------------------

TEST_F(DBYardimciTesti, PrimaryKeyLookup)
{
    TVeritabani *v = Baglanti();
    // The table name is found in either letter case. A table without a key and a table that does
    // not exist both give an empty text, so the answer can't tell them apart.
    const QList<QPair<QString, QString>> durumlar = {
        {"PEL_X", "ID"}, {"pel_x", "ID"}, {"PEL_KODLU", "KOD"}, {"PEL_ANAHTARSIZ", ""}, {"PEL_YOK", ""}};
    for (const auto &[tablo, anahtar] : durumlar)
        EXPECT_EQ(BirincilAnahtarBul(v, tablo), anahtar) << tablo.toStdString();
    EXPECT_EQ(BirincilAnahtarBul(nullptr, "PEL_X"), "");
}

TEST_F(DBYardimciTesti, ModifyStatementsForTheKeyField)
{
    MesajKaydedici kayit;
    TVeriKumesi ds(Baglanti());
    // The indented lines and the blank after the table name are deliberate: the select must be
    // understood in this form and still be stored unchanged.
    const QStringList select = {"SELECT", "    *", "FROM", "    PEL_KODLU "};
    // With an empty key argument the primary key is looked up and returned, which is how the
    // caller learns it.
    EXPECT_EQ(DegistirmeSQLleriniOlustur("PEL_KODLU", &ds, select, ""), "KOD");
    EXPECT_EQ(ds.SelectSQL, select);
    EXPECT_EQ(ds.InsertSQL, QStringList({"INSERT INTO PEL_KODLU (", "    KOD,", "    AD", ") VALUES (", "    :KOD,",
                                         "    :AD", ")"}));
    // The key field appears only in the WHERE part of the update, never among the assigned fields.
    EXPECT_EQ(ds.UpdateSQL, QStringList({"UPDATE PEL_KODLU SET", "    AD=:AD", "WHERE", "    KOD=:KOD"}));
    EXPECT_EQ(ds.DeleteSQL, QStringList({"DELETE FROM PEL_KODLU", "WHERE", "    KOD=:KOD"}));
    EXPECT_EQ(ds.RefreshSQL, QStringList({"SELECT * FROM PEL_KODLU", "WHERE", "    KOD=:KOD"}));

    // a key given is used and not returned; ID too has its statements written
    EXPECT_EQ(DegistirmeSQLleriniOlustur("PEL_X", &ds, {"SELECT * FROM PEL_X"}, "ID"), "");
    EXPECT_EQ(ds.DeleteSQL, QStringList({"DELETE FROM PEL_X", "WHERE", "    ID=:ID"}));
    // One opening line, one line for each of the eight fields other than ID, then WHERE and the
    // key condition.
    EXPECT_EQ(ds.UpdateSQL.size(), 1 + 8 + 2);
    EXPECT_TRUE(kayit.Mesajlar.isEmpty());

    struct Hata
    {
        QString tablo, select, anahtar;
        bool mesaj;
    };
    // A message appears when a plain select is left without a usable key. An aggregate select, a
    // text that is no select, and the key name ID on a table lacking it fail quietly.
    const QList<Hata> hatalar = {
        {"PEL_ANAHTARSIZ", "SELECT * FROM PEL_ANAHTARSIZ", "", true},
        {"PEL_ANAHTARSIZ", "SELECT SUM(1) FROM PEL_ANAHTARSIZ", "", false},
        {"PEL_X", "SELECT * FROM PEL_X", "YOK_ALAN", true},
        {"PEL_YOK", "SELECT * FROM PEL_YOK", "KOD", true},
        {"PEL_ANAHTARSIZ", "SELECT * FROM PEL_ANAHTARSIZ", "ID", false}, // the fallback key of callers
        {"PEL_ANAHTARSIZ", "DELETE FROM PEL_ANAHTARSIZ", "", false},
    };
    for (const Hata &h : hatalar) {
        SCOPED_TRACE((h.tablo + " " + h.select).toStdString());
        kayit.Mesajlar.clear();
        DegistirmeSQLleriniOlustur(h.tablo, &ds, {h.select}, h.anahtar);
        // The data set is reused, and on the first row it still holds the statements of PEL_X. A
        // failed call must empty them, or edits would go to the wrong table.
        EXPECT_TRUE(ds.InsertSQL.isEmpty() && ds.UpdateSQL.isEmpty() && ds.DeleteSQL.isEmpty());
        EXPECT_EQ(ds.SelectSQL, QStringList{h.select});
        EXPECT_EQ(kayit.Metinler(),
                  h.mesaj ? QStringList{h.tablo + " isimli tabloda birincil anahtar hatası. : " + h.anahtar}
                          : QStringList());
    }
}

TEST_F(DBYardimciTesti, CriteriaValuesGoToTheirParameters)
{
    TSorguCalistir r("PEL_X", dtQuery);
    r.Ekle("SELECT * FROM PEL_X WHERE KOD IN (:A, :B) AND YIL = :Y");
    // The empty result means that every listed name was bound; names that could not be bound are
    // returned.
    EXPECT_TRUE(KriterDegerleriniAta(r, KriterDizili("KOD", {"K1", "K2"}, kkIn, sopAND, ":A,:B")).isEmpty());
    EXPECT_EQ(r.ParamByName("A").Value(), "K1");
    EXPECT_EQ(r.ParamByName("B").Value(), "K2");
    // Names may be separated by blanks as well as commas. Z has neither a parameter in the
    // statement nor a value in the list, so it is reported, while Y is still bound.
    EXPECT_EQ(KriterDegerleriniAta(r, KriterDizili("YIL", {2019}, kkEsit, sopAND, ":Y :Z")), QStringList{"Z"});
    EXPECT_EQ(r.ParamByName("Y").Value(), 2019);
    // For a CONTAINING criterion the value is turned into upper case before it is bound, so "aç"
    // arrives as "AÇ".
    KriterDegerleriniAta(r, Kriter("KOD", "aç", kkContaining, sopAND, ":A"));
    EXPECT_EQ(r.ParamByName("A").Value(), "AÇ");
}

// ---- Small database operations --------------------------------------------------------------------------------

const char *const kHesaplar[] = {"('001', 2019, '100', 'Kasa')",
                                 "('001', 2019, '100 01', 'TL Kasası')",
                                 "('001', 2019, '1001', 'Başka')",
                                 "('001', 2019, '150', 'Stok')",
                                 "('002', 2019, '150 01', 'Öbür firma')",
                                 "('001', 2020, '150 01', 'Öbür yıl')",
                                 "('001', 2019, '10_', 'Alt çizgili')",
                                 "('001', 2019, 'ab', 'Küçük harfli')",
                                 "('001', 2019, 'AB 01', 'Büyük harfli alt')"};

// Adds accounts and two movements to the schema. The accounts differ by firm, year, separator and
// letter case, so a condition left out of a query changes some expected result.
class DBYardimciKayitTesti : public DBYardimciTesti
{
protected:
    void SetUp() override
    {
        DBYardimciTesti::SetUp();
        // A fatal failure inside the base SetUp ends only that function, so without this check the
        // inserts would run on a database that was not prepared.
        if (HasFatalFailure())
            return;
        hesaplariYaz();
        // Account 1001 is used in 2019 and account 150 only in 2020, which makes the answer for
        // 150 depend on the year.
        Calistir("INSERT INTO PEL_HAREKET (FIRMA_KODU, YIL, HESAP_KODU, TUTAR) VALUES ('001', 2019, '1001', 5)");
        Calistir("INSERT INTO PEL_HAREKET (FIRMA_KODU, YIL, HESAP_KODU, TUTAR) VALUES ('001', 2020, '150', 5)");
    }
    void hesaplariYaz()
    {
        // Emptying the table first lets a test call this again after deleting rows and get the
        // same nine accounts.
        Calistir("DELETE FROM PEL_HESAP");
        for (const char *satir : kHesaplar)
            Calistir(QString("INSERT INTO PEL_HESAP (FIRMA_KODU, YIL, HESAP_KODU, HESAP_ADI) VALUES %1").arg(satir));
    }
};

TEST_F(DBYardimciKayitTesti, RowExistence)
{
    struct Durum
    {
        QStringList alanlar;
        QList<QVariant> degerler;
        QString firma;
        int yil;
        bool var;
    };
    // An empty firm and the year -1 leave out their conditions, so 150 01 is found through another
    // firm or year. With no condition at all the answer is false although the table has rows. The
    // value with quotes in it is compared as plain text and matches nothing.
    const QList<Durum> durumlar = {
        {{"HESAP_KODU"}, {"100"}, "001", 2019, true},
        {{"HESAP_KODU"}, {"100"}, "002", 2019, false},
        {{"HESAP_KODU"}, {"150 01"}, "", -1, true},
        {{"HESAP_KODU"}, {"150 01"}, "001", -1, true},
        {{"HESAP_KODU", "HESAP_ADI"}, {"100", "Kasa"}, "001", 2019, true},
        {{"HESAP_KODU", "HESAP_ADI"}, {"100", "Kasası"}, "001", 2019, false},
        {{"HESAP_KODU", "HESAP_KODU"}, {"100", "1001"}, "001", 2019, false}, // a field twice: two parameters
        {{}, {}, "002", -1, true},
        {{}, {}, "", 2021, false},
        {{}, {}, "", -1, false},
        {{"HESAP_KODU"}, {"x' OR '1'='1"}, "", -1, false},
    };
    for (const Durum &d : durumlar)
        EXPECT_EQ(DB_KayitVarmi("PEL_HESAP", d.alanlar, d.degerler, d.firma, d.yil), d.var)
            << d.alanlar.join(',').toStdString() << " " << d.firma.toStdString() << " " << d.yil;

    MesajKaydedici kayit;
    // the count check comes before the database: the unknown table is never asked for
    EXPECT_FALSE(DB_KayitVarmi("PEL_YOK", {"A", "B"}, {1}, "001", 2019));
    EXPECT_EQ(kayit.Metinler(), QStringList{"HATA - DB_KayitVarmi : Alan sayısı kadar değer girmeniz gerekmektedir."});
    // When the counts agree, an error of the database is thrown and not turned into false, so
    // false really means that there is no such row.
    EXPECT_THROW(DB_KayitVarmi("PEL_YOK", {"A"}, {1}, "001", 2019), TVeritabaniHatasi);
    EXPECT_THROW(DB_KayitVarmi("PEL_HESAP", {"YOK_ALAN"}, {1}, "001", 2019), TVeritabaniHatasi);

    EXPECT_FALSE(TabloBosMu("PEL_HESAP", "ID", "001", 2019));
    EXPECT_TRUE(TabloBosMu("PEL_HESAP", "ID", "003", 2019));
    // With "*" as the field and neither firm nor year, the whole table is looked at.
    EXPECT_TRUE(TabloBosMu("PEL_KODLU", "*", "", -1));
}

TEST_F(DBYardimciKayitTesti, DeletingByCriteria)
{
    struct Durum
    {
        const char *ad;
        TKriterArray kriterler;
        QString firma;
        int yil;
        bool tamam;
        int silinen;
    };
    // LIKE '150%' for firm 001 over all years takes 150 of 2019 and 150 01 of 2020, but not the
    // 150 01 of firm 002. In the OR case the conditions are joined as AND, which leaves just the
    // account ab; a real OR would delete the eight accounts of 2019.
    const QList<Durum> durumlar = {
        {"one code of the firm and year", {Kriter("HESAP_KODU", "100")}, "001", 2019, true, 1},
        {"a code in another firm stays", {Kriter("HESAP_KODU", "150 01")}, "001", 2019, true, 0},
        {"by LIKE over all years", {Kriter("HESAP_KODU", "150%", kkLike)}, "001", -1, true, 2},
        // a criterion not in force still narrows the delete: it never deletes more than asked
        {"off and OR still count",
         {Kriter("YIL", 2019), Kriter("HESAP_KODU", "ab", kkEsit, sopOR, "", false)},
         "",
         -1,
         true,
         1},
        {"IN with every name bound",
         {KriterDizili("HESAP_KODU", {"1001", "10_"}, kkIn, sopAND, ":A,:B")},
         "001",
         2019,
         true,
         2},
        {"raw condition", {OzelKriter("HESAP_ADI STARTING WITH 'Öbür'")}, "", -1, true, 2},
        // only the key condition of the bare DELETE is left, and its key has no value
        {"no condition at all deletes nothing", {}, "", -1, false, 0},
    };
    // The count of the full table is the base for each case, from which the number of deleted rows
    // is worked out.
    const int toplam = Tek("SELECT COUNT(*) FROM PEL_HESAP").toInt();
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        QString hata;
        EXPECT_EQ(DB_KayitSil("PEL_HESAP", d.kriterler, d.firma, d.yil, nullptr, &hata), d.tamam) << hata.toStdString();
        EXPECT_EQ(toplam - Tek("SELECT COUNT(*) FROM PEL_HESAP", true).toInt(), d.silinen);
        // Brings the deleted accounts back, so the next case starts from the full count again.
        hesaplariYaz();
    }

    QString hata;
    EXPECT_FALSE(DB_KayitSil("PEL_YOK", {Kriter("A", 1)}, "", -1, nullptr, &hata));
    EXPECT_FALSE(hata.isEmpty());
    // The error text is optional; without it the call still only returns false.
    EXPECT_FALSE(DB_KayitSil("PEL_HESAP", {Kriter("YOK_ALAN", 1)}, "", -1));
    // BETWEEN needs two bounds, and with a single one the call ends with its own message.
    EXPECT_FALSE(DB_KayitSil("PEL_HESAP", {KriterDizili("YIL", {1}, kkBetween, sopAND, ":A")}, "", -1, nullptr, &hata));
    EXPECT_TRUE(hata.startsWith("Between parametre hatası")) << hata.toStdString();
    // None of the failed calls may have removed a row.
    EXPECT_EQ(Tek("SELECT COUNT(*) FROM PEL_HESAP", true).toInt(), toplam);

    // a runner of the caller: the caller commits
    TSorguCalistir r("PEL_HESAP", dtQuery);
    // With a runner passed in, the deletion stays in its transaction: the count below is unchanged
    // until CommitRetaining and then drops by one.
    ASSERT_TRUE(DB_KayitSil("PEL_HESAP", {Kriter("HESAP_KODU", "150")}, "001", 2019, &r));
    EXPECT_EQ(Tek("SELECT COUNT(*) FROM PEL_HESAP", true).toInt(), toplam);
    r.CommitRetaining();
    EXPECT_EQ(Tek("SELECT COUNT(*) FROM PEL_HESAP", true).toInt(), toplam - 1);
}

TEST_F(DBYardimciKayitTesti, SubCodes)
{
    struct Durum
    {
        QString kod, firma;
        int yil;
        bool var;
    };
    // A sub-code is the code followed by a blank, a dot or a hyphen and more text. A bare prefix
    // is not enough: 1001 does not belong to 100, nor 1800.01 to 180. An empty code has no
    // sub-codes, though every account would begin with it.
    const QList<Durum> durumlar = {
        {"100", "001", 2019, true},                                // 100 01, not 1001
        {"1001", "001", 2019, false}, {"150", "001", 2019, false}, // its sub-codes are of another firm and year
        {"150", "", -1, true},        {"150", "001", -1, true},
        {"10_", "001", 2019, false}, // "_" is no wildcard: "100 01" is not a sub-code of it
        {"ab", "001", 2019, true},   // searched in upper case
        {"", "001", 2019, false},
        // the other level separators of the chart make sub-codes too
        {"160", "001", 2019, true},
        {"170", "001", 2019, true},
        {"180", "001", 2019, false},
    };
    for (const char *satir : {"'160'", "'160.01'", "'170'", "'170-01'", "'180'", "'1800.01'"})
        Calistir(QString("INSERT INTO PEL_HESAP (FIRMA_KODU, YIL, HESAP_KODU, HESAP_ADI) VALUES ('001', 2019, %1, "
                         "'Ayıraçlı')")
                     .arg(satir));
    for (const Durum &d : durumlar)
        EXPECT_EQ(DB_AltKodVarmi(d.kod, "PEL_HESAP", "HESAP_KODU", d.firma, d.yil), d.var)
            << d.kod.toStdString() << " " << d.firma.toStdString() << " " << d.yil;
    QString hata;
    // False also comes back when the query fails, so a caller who must be certain has to look at
    // the error text too.
    EXPECT_FALSE(DB_AltKodVarmi("100", "PEL_YOK", "HESAP_KODU", "", -1, &hata));
    EXPECT_FALSE(hata.isEmpty());
}

TEST_F(DBYardimciKayitTesti, WhetherACodeMayBeDeleted)
{
    struct Durum
    {
        QString kod;
        QStringList tablolar, alanlar;
        int yil;
        bool silinebilir;
        QStringList mesajlar;
    };
    const QString altHesap = " kodunun alt hesabı mevcuttur. Öncelikle alt hesabını silmelisiniz.";
    const QString kullanilmis = " Kodu kayıtlarda kullanılmıştır. Silme işlemi yapılamaz.";
    const QString sayiHatasi = "PRG.HATA : Kontrol Tablosu sayısı ile Kontrol alan sayıları eşit olmalıdır !";
    // Tables and fields are paired by position, so 1001 is looked for in HESAP_ADI of the accounts
    // and in HESAP_KODU of the movements. In 2020 account 150 has both a sub-code and a movement,
    // yet only the sub-code message appears. Lists of unequal length refuse the deletion.
    const QList<Durum> durumlar = {
        // a sub-code wins over a use
        {"100", {"PEL_HAREKET"}, {"HESAP_KODU"}, 2019, false, {"\"100\"" + altHesap}},
        {"1001", {"PEL_HESAP", "PEL_HAREKET"}, {"HESAP_ADI", "HESAP_KODU"}, 2019, false, {"\"1001\"" + kullanilmis}},
        {"150", {"PEL_HAREKET"}, {"HESAP_KODU"}, 2019, true, {}},
        {"150", {"PEL_HAREKET"}, {"HESAP_KODU"}, 2020, false, {"\"150\"" + altHesap}},
        {"100 01",
         {"PEL_HAREKET", "PEL_HESAP"},
         {"HESAP_KODU", "HESAP_KODU"},
         2019,
         false,
         {"\"100 01\"" + kullanilmis}},
        {"150", {"PEL_HAREKET"}, {}, 2019, false, {sayiHatasi}},
        {"1001", {"PEL_HAREKET"}, {}, 2019, false, {sayiHatasi}},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE((d.kod + " " + d.tablolar.join(',')).toStdString());
        // A new recorder for each case keeps the messages of earlier ones out of the comparison.
        MesajKaydedici kayit;
        EXPECT_EQ(DB_KodSilinebilirMi(d.kod, "PEL_HESAP", "HESAP_KODU", d.tablolar, d.alanlar, "001", d.yil),
                  d.silinebilir);
        EXPECT_EQ(kayit.Metinler(), d.mesajlar);
        // as_const keeps the range loop from detaching the shared Qt list, which would copy it.
        for (const TVtMesaj &m : std::as_const(kayit.Mesajlar))
            EXPECT_EQ(m.Baslik, "DİKKAT !");
    }
    // A check that cannot run must not let the code go.
    MesajKaydedici kayit;
    EXPECT_FALSE(DB_KodSilinebilirMi("150", "PEL_HESAP", "HESAP_KODU", {"PEL_YOK"}, {"HESAP_KODU"}, "001", 2019));
    EXPECT_FALSE(DB_KodSilinebilirMi("150", "PEL_YOK", "HESAP_KODU", {}, {}, "001", 2019));
    // Each of the two refused calls above leaves exactly one message, so the user learns why
    // nothing was deleted.
    EXPECT_EQ(kayit.Mesajlar.size(), 2);
}

TEST_F(DBYardimciKayitTesti, CopyingFieldsIntoADataSetAndAnInsert)
{
    const QString uzun = "Kırk karakterlik uzun bir açıklama metni"; // 40 characters
    // The expected cut below relies on this length, so a changed text stops the test here.
    ASSERT_EQ(uzun.size(), 40);
    Calistir(QString("INSERT INTO PEL_X (KOD, AD, TUTAR, TARIH, ADET) VALUES ('K1', '%1', 12.3456, '2019-03-04', "
                     "1099511627776)")
                 .arg(uzun));
    TVeriKumesi kaynak(Baglanti());
    // YIL is left out of the select because PEL_KISA has no such field and the copy would throw.
    kaynak.SelectSQL = QStringList{"SELECT ID, KOD, AD, TUTAR, TARIH, ADET FROM PEL_X"};
    kaynak.Open();
    ASSERT_FALSE(kaynak.IsEmpty());

    TVeriKumesi hedef(Baglanti());
    // The generated statements let Post write the row; the table name, key and update transaction
    // below complete the setup of the data set.
    DegistirmeSQLleriniOlustur("PEL_KISA", &hedef, {"SELECT * FROM PEL_KISA"}, "ID");
    hedef.UpdateTableName = "PEL_KISA";
    hedef.KeyFields = "ID";
    hedef.UpdateTransaction = Baglanti()->DefaultUpdateTransaction();
    hedef.Open();
    hedef.Append();
    // ID is on the list of fields to skip, so the new row does not take over the key of the source
    // row.
    EXPECT_TRUE(AlanlariKopyala(kaynak, hedef, {"ID"}));
    hedef.Post();
    Baglanti()->DefaultUpdateTransaction()->CommitRetaining();
    // The 40 characters are cut to the 25 that the target field holds. The amount keeps its four
    // decimals, and 1 << 40 must arrive without being narrowed to int.
    EXPECT_EQ(Satirlar("SELECT KOD, AD, TUTAR, TARIH, ADET FROM PEL_KISA", true),
              (QList<QVector<QVariant>>{{"K1", uzun.left(25), QVariant::fromValue(Currency::HamDegerden(123456)),
                                         QDate(2019, 3, 4), qint64(1) << 40}}));
    TVeriKumesi yilli(Baglanti());
    yilli.SelectSQL = QStringList{"SELECT KOD, YIL FROM PEL_X"};
    yilli.Open();
    hedef.Append();
    EXPECT_THROW(AlanlariKopyala(yilli, hedef, {}), TVeritabaniHatasi) << "PEL_KISA has no YIL";
    // Skipping YIL, the one field without a counterpart, is enough for the same copy to succeed.
    EXPECT_TRUE(AlanlariKopyala(yilli, hedef, {"YIL"}));
    // Drops the appended row, so PEL_KISA still has a single row when the insert below adds the
    // second.
    hedef.Cancel();

    // Into an insert: texts are not cut, so a short one goes through
    Calistir("UPDATE PEL_X SET AD = 'Kısa'");
    // Opened again so that the source shows the shortened text.
    kaynak.Open();
    VOZInsert ins("PEL_KISA", QString(), -1);
    ASSERT_TRUE(ins.Insert());
    EXPECT_TRUE(AlanlariInserteKopyala(kaynak, ins, {"ID"}));
    ASSERT_TRUE(ins.Execute()) << ins.HataMesaji.toStdString();
    ins.CommitRetaining();
    // Row 0 came from the data set above and row 1 from this insert. value(1) gives an empty row
    // if the insert is missing, so the comparison fails without an index error.
    EXPECT_EQ(Satirlar("SELECT AD, ADET FROM PEL_KISA ORDER BY ID", true).value(1),
              (QVector<QVariant>{"Kısa", qint64(1) << 40}));
    ASSERT_TRUE(ins.Insert());
    EXPECT_THROW(AlanlariInserteKopyala(yilli, ins, {}), TVeritabaniHatasi) << "no parameter for a missing field";
}

// ---- Formatted statements ---------------------------------------------------------------------------------------

TEST_F(DBYardimciTesti, FormattedStatementsRunWithSafeValues)
{
    Calistir("INSERT INTO PEL_X (KOD, AD) VALUES ('K1', 'eski')");
    Calistir("INSERT INTO PEL_X (KOD, AD) VALUES ('K2', 'eski')");
    // The text that looks like SQL must end up as data: the row K1 holds it literally, K2 is
    // unchanged and both rows still exist.
    EXPECT_TRUE(SQLCalistir("UPDATE %s SET AD = %s WHERE KOD = %s",
                            {SQLTanimlayici("PEL_X"), "x'; DELETE FROM PEL_X; --", "K1"}));
    EXPECT_EQ(Satirlar("SELECT KOD, AD FROM PEL_X ORDER BY ID", true),
              (QList<QVector<QVariant>>{{"K1", "x'; DELETE FROM PEL_X; --"}, {"K2", "eski"}}));

    // an identifier that is no name stays one quoted name, which the server does not know
    EXPECT_THROW(SQLCalistir("DELETE FROM %s", {SQLTanimlayici("PEL_X WHERE 1=1 OR KOD")}), TVeritabaniHatasi);
    // The last argument makes the call quiet: the same failure that throws above comes back as
    // false.
    EXPECT_FALSE(SQLCalistir("DELETE FROM %s", {SQLTanimlayici("PEL_X WHERE 1=1 OR KOD")}, true));
    EXPECT_EQ(Tek("SELECT COUNT(*) FROM PEL_X", true), 2);

    // the quiet form of removing what may not be there
    EXPECT_FALSE(SQLCalistir("DROP TRIGGER %s", {SQLTanimlayici("TG_YOK")}, true));
    // Created first so that the quiet DROP below has something to remove and can return true, in
    // contrast to the missing trigger.
    EXPECT_TRUE(SQLCalistir("CREATE GENERATOR %s", {SQLTanimlayici("GEN_DENEME")}));
    EXPECT_TRUE(SQLCalistir("DROP GENERATOR %s", {SQLTanimlayici("GEN_DENEME")}, true));
    EXPECT_THROW(SQLCalistir("SELECT %s %s FROM RDB$DATABASE", {1}), TVeritabaniHatasi);
}
