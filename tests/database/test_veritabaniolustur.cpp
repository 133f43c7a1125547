/*
 * Runs the database creator and upgrader against real Firebird files and checks what they hold
 * afterwards. A test loads a schema from XML, may change it, and hands it to CreateDataBase with a
 * version; a missing or empty file is created, an existing one is upgraded when its stored version
 * is lower. Version and state live in the table DBVERSION, the statements sent in the global
 * SonOlusturmaKomutlari and the errors in the model's VeritabaniBaglantiHatalari. Questions use
 * short-lived attachments, because another open attachment makes an upgrade refuse. The last two
 * tests call the trigger and procedure steps directly.
 */
#include "database/FbHata.h"
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "database/VeriTasarimi.h"
#include "database/VeritabaniOlusturucu.h"
#include "tests/support/TestKaynagi.h"
#include "tests/support/TestVeritabani.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>

using namespace Qt::StringLiterals;

namespace {

// A distinctive text, so that the tests can search the recorded statements and messages for it; it
// must not turn up in either.
const QString kSifre = u"Gizli-Parola-123"_s;

// The path is built from the folder of this source file, so the data is found whatever the working
// directory is.
QString veriDosyasi(const QString &ad)
{
    return TestKaynakKlasoru(__FILE__) + u"/data/"_s + ad;
}

// Gives a null string when the file cannot be opened. For a schema that means a model without
// content, for the golden dump a visible difference.
QString dosyaOku(const QString &yol)
{
    QFile f(yol);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

// Builds a new model for each call. A run writes its versions and errors into the model, so tests
// that compare several runs usually take a fresh one.
std::unique_ptr<TVeriTAsarimi> tasarim(const QString &dosya)
{
    auto t = std::make_unique<TVeriTAsarimi>();
    t->SetXML(dosyaOku(veriDosyasi(dosya)).split(u'\n'));
    return t;
}

// The statements of the last run that change something (catalog reads left out).
QStringList degisiklikler()
{
    QStringList l;
    for (const QString &s : std::as_const(SonOlusturmaKomutlari))
        if (!s.startsWith(u"SELECT"_s, Qt::CaseInsensitive))
            l << s;
    return l;
}

// The matches keep the order in which they were sent, which lets a test check them by position.
// Upper and lower case count as different here.
QStringList baslayanlar(const QString &onEk)
{
    QStringList l;
    for (const QString &s : std::as_const(SonOlusturmaKomutlari))
        if (s.startsWith(onEk))
            l << s;
    return l;
}

// The base fixture supplies an existing database at VeritabaniYolu() without the schema, so a
// first run there sets up the tables and a later one upgrades them.
class Olusturucu : public VeritabaniTesti
{
protected:
    void TearDown() override
    {
        // Takes back the command line a test may have put in place of the real one. Otherwise the
        // repair switch would still be on for the next test.
        KomutSatiriArgumanlariniAta(std::nullopt);
        VeritabaniTesti::TearDown();
    }

    // Runs CreateDataBase with the fixed user and password; an empty path means the fixture's own
    // database. With silinenler, tables the schema no longer names are dropped. With
    // yeniVersiyonuKaydetme the upgrade is carried out but the new version is not stored.
    bool olustur(TVeriTAsarimi &t, int version, const QString &yol = QString(), bool silinenler = false,
                 bool yeniVersiyonuKaydetme = false)
    {
        return CreateDataBase(t.Tablolar, yol.isEmpty() ? VeritabaniYolu() : yol, true, version, false,
                              yeniVersiyonuKaydetme, silinenler, u"SYSDBA"_s, kSifre);
    }

    // One short-lived attachment per question, so that none is left open during a run.
    QList<QVector<QVariant>> sorgu(const QString &sql, const QString &yol = QString())
    {
        TVeritabani v;
        v.DatabaseName = yol.isEmpty() ? VeritabaniYolu() : yol;
        v.Connect();
        QList<QVector<QVariant>> satirlar;
        {
            TSorgu s(&v, v.DefaultTransaction());
            s.SetSQL(sql);
            s.ExecQuery();
            while (!s.Eof()) {
                satirlar << s.Satir();
                s.Next();
            }
        }
        return satirlar;
    }
    // Gives the first column of the first row. No row gives an invalid QVariant, which toInt reads
    // as 0.
    QVariant deger(const QString &sql, const QString &yol = QString())
    {
        const auto s = sorgu(sql, yol);
        return s.isEmpty() ? QVariant() : s.first().value(0);
    }
    // Each statement is committed before the next, because a later one may need an object made by
    // an earlier one, such as an INSERT into a table just created. The closing Commit ends the
    // transaction that CommitRetaining kept open.
    void calistir(const QStringList &komutlar)
    {
        TVeritabani v;
        v.DatabaseName = VeritabaniYolu();
        v.Connect();
        for (const QString &k : komutlar) {
            v.Calistir(k, v.DefaultUpdateTransaction());
            v.DefaultUpdateTransaction()->CommitRetaining();
        }
        v.DefaultUpdateTransaction()->Commit();
    }

    // Version and state from DBVERSION. Without a row both values are invalid; with a row and no
    // stored version the first is a NULL.
    std::pair<QVariant, QVariant> surumVeDurum()
    {
        const auto s = sorgu(u"SELECT VERSION, DURUM FROM DBVERSION"_s);
        if (s.isEmpty())
            return {};
        return {s.first().value(0), s.first().value(1)};
    }
    // The length in characters, not bytes, so a UTF8 column and a WIN1254 one can be checked
    // against the length the schema declares.
    int karakterUzunlugu(const QString &tablo, const QString &alan)
    {
        return deger(u"SELECT F.RDB$CHARACTER_LENGTH FROM RDB$RELATION_FIELDS RF JOIN RDB$FIELDS F "
                     u"ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE WHERE RF.RDB$RELATION_NAME = '%1' "
                     u"AND RF.RDB$FIELD_NAME = '%2'"_s.arg(tablo, alan))
            .toInt();
    }
    // The name is compared as the catalog keeps it. Firebird stores unquoted names in upper case,
    // so an index created as usr_stok_ozel has to be asked for as USR_STOK_OZEL.
    bool alanVar(const QString &tablo, const QString &alan)
    {
        return deger(u"SELECT COUNT(*) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = '%1' "
                     u"AND RDB$FIELD_NAME = '%2'"_s.arg(tablo, alan))
                   .toInt() == 1;
    }
    bool indeksVar(const QString &ad)
    {
        return deger(u"SELECT COUNT(*) FROM RDB$INDICES WHERE RDB$INDEX_NAME = '%1'"_s.arg(ad)).toInt() == 1;
    }
    // RDB$RELATIONS lists views as well, so this is also true for a view of that name.
    bool tabloVar(const QString &ad)
    {
        return deger(u"SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = '%1'"_s.arg(ad)).toInt() == 1;
    }
};

} // namespace

// --- texts -----------------------------------------------------------------------------------------------------

TEST(ViewAS, ALineAsGoesAheadOfTheFirstSelect)
{
    struct Durum
    {
        QStringList metin, beklenen;
    };
    // An AS already there is kept, in either case. Without one, the line holding the first SELECT
    // is cut in front of it: "(K) select KOD" gives "(K)", "AS" and "select KOD". A select inside
    // a comment and an 'as' inside a string do not count, and a text without SELECT comes back as
    // it was.
    const QList<Durum> durumlar = {
        {{"AS", "SELECT KOD FROM STOK"}, {"AS", "SELECT KOD FROM STOK"}},
        {{"as select KOD FROM STOK"}, {"as select KOD FROM STOK"}},
        {{"SELECT KOD FROM STOK"}, {"AS", "SELECT KOD FROM STOK"}},
        {{"(K)", "SELECT KOD FROM STOK"}, {"(K)", "AS", "SELECT KOD FROM STOK"}},
        {{"(K) select KOD", "FROM STOK"}, {"(K)", "AS", "select KOD", "FROM STOK"}},
        {{"/* select */ SELECT 'as' FROM STOK"}, {"/* select */", "AS", "SELECT 'as' FROM STOK"}},
        {{"KOD FROM STOK"}, {"KOD FROM STOK"}},
    };
    for (const Durum &d : durumlar)
        EXPECT_EQ(ViewASKontrolu(d.metin), d.beklenen) << d.metin.join(u'|').toStdString();
}

TEST(KullaniciNesnesi, UsrPrefixInAnyCase)
{
    // The underscore belongs to the prefix, and the prefix must open the name. The prefix with
    // nothing after it still counts, an empty name does not.
    EXPECT_TRUE(KullaniciNesnesiMi(u"usr_alan"_s));
    EXPECT_TRUE(KullaniciNesnesiMi(u"USR_ALAN"_s));
    EXPECT_TRUE(KullaniciNesnesiMi(u"Usr_"_s));
    EXPECT_FALSE(KullaniciNesnesiMi(u"USRALAN"_s));
    EXPECT_FALSE(KullaniciNesnesiMi(u"X_USR_ALAN"_s));
    EXPECT_FALSE(KullaniciNesnesiMi(QString()));
}

// --- creation --------------------------------------------------------------------------------------------------

TEST_F(Olusturucu, MissingFileIsCreatedWithEveryObjectOfTheSchema)
{
    MesajKaydedici mesajlar;
    auto t = tasarim(u"olustur_v1.xml"_s);
    // A path where nothing exists yet, unlike the fixture's own database, so the file itself has
    // to be created too.
    const QString yol = Klasor() + u"/YENI.FDB"_s;
    ASSERT_TRUE(olustur(*t, 1, yol)) << t->Tablolar.VeritabaniBaglantiHatalari.join(u'\n').toStdString();
    EXPECT_TRUE(t->Tablolar.VeritabaniBaglantiHatalari.isEmpty());
    EXPECT_TRUE(mesajlar.Mesajlar.isEmpty()) << mesajlar.Metinler().join(u'\n').toStdString();
    // -1 stands for no stored version before the run.
    EXPECT_EQ(t->Tablolar.Version_Eski, -1);
    EXPECT_EQ(t->Tablolar.Version_Yeni, 1);
    EXPECT_EQ(deger(u"SELECT VERSION FROM DBVERSION"_s, yol).toInt(), 1);
    EXPECT_EQ(deger(u"SELECT DURUM FROM DBVERSION"_s, yol).toInt(), 0);
    EXPECT_EQ(deger(u"SELECT MON$PAGE_SIZE FROM MON$DATABASE"_s, yol).toInt(), 4096);
    EXPECT_EQ(deger(u"SELECT MON$SQL_DIALECT FROM MON$DATABASE"_s, yol).toInt(), 3);
    EXPECT_EQ(deger(u"SELECT TRIM(RDB$CHARACTER_SET_NAME) FROM RDB$DATABASE"_s, yol).toString(), u"WIN1254"_s);
    // a file of this machine is its owner's alone (a server's belongs to the server)
    if (TestSunucusu().isEmpty()) {
        EXPECT_TRUE(YalnizSahibininMi(yol));
    }

    // The statements as the steps shape them.
    const QStringList komutlar = SonOlusturmaKomutlari;
    // The line breaks and the closing semicolon are part of the compared text, so a change in how
    // a step lays out its statement shows here.
    EXPECT_TRUE(komutlar.contains(u"CREATE \nUNIQUE \nDESCENDING \nINDEX IND_HAREKET_BELGE ON HAREKET(BELGE_NO);"_s));
    EXPECT_TRUE(komutlar.contains(u"CREATE \nDESCENDING \nINDEX IND_STOK_FIYAT ON STOK(FIYAT);"_s));
    // The master side of a foreign key needs a constraint, not only a unique index.
    EXPECT_TRUE(komutlar.contains(u"ALTER TABLE STOK ADD CONSTRAINT IND_STOK_KOD UNIQUE (KOD);"_s));
    EXPECT_TRUE(komutlar.contains(u"CREATE TABLE AYAR (\nID INTEGER NOT NULL PRIMARY KEY,\n"
                                  u"AD VARCHAR(30) CHARACTER SET WIN1254 COLLATE PXW_TURK\n);"_s));
    EXPECT_TRUE(komutlar.contains(u"CREATE TRIGGER TG_AYAR_ID FOR AYAR\nACTIVE BEFORE INSERT POSITION 0\nAS\nbegin\n"
                                  u"IF (NEW.ID IS NULL) THEN NEW.ID=GEN_ID(AYAR_ID_AI,1);\nend"_s));
    // The password is passed to the run, but must not be found in the statements it records or in
    // its messages.
    for (const QString &k : komutlar)
        EXPECT_FALSE(k.contains(kSifre)) << k.toStdString();
    for (const QString &m : t->Tablolar.VeritabaniBaglantiHatalari)
        EXPECT_FALSE(m.contains(kSifre));

    // The objects work together: numbering, the trigger, the view and the procedure that calls the other.
    {
        TVeritabani v;
        v.DatabaseName = yol;
        v.Connect();
        // The order matters: the code goes in as 'abc' and is stored as 'ABC', and only then does
        // the second row find its master through the foreign key.
        for (const QString &k : {u"INSERT INTO STOK (KOD, ADI, NOTLAR) VALUES ('abc', 'Çiçek', 'ağaç')"_s,
                                 u"INSERT INTO HAREKET (STOK_KOD, BELGE_NO) VALUES ('ABC', 'B1')"_s}) {
            v.Calistir(k, v.DefaultUpdateTransaction());
        }
        v.DefaultUpdateTransaction()->Commit();
        // The foreign key holds.
        EXPECT_THROW(v.Calistir(u"INSERT INTO HAREKET (STOK_KOD) VALUES ('YOK')"_s, v.DefaultUpdateTransaction()),
                     TVeritabaniHatasi);
        // The refused insert left the transaction open; it is ended here without keeping anything.
        v.DefaultUpdateTransaction()->Rollback();
    }
    // The insert gave no ID, so 1 is the first number supplied by the database.
    EXPECT_EQ(deger(u"SELECT ID FROM STOK"_s, yol).toInt(), 1);
    EXPECT_EQ(deger(u"SELECT KOD FROM STOK"_s, yol).toString(), u"ABC"_s);
    EXPECT_EQ(deger(u"SELECT MIKTAR FROM V_STOK_HAREKET"_s, yol).toDouble(), 0.0);
    EXPECT_EQ(deger(u"SELECT ADI FROM P_STOK_ADI_BUYUK('ABC')"_s, yol).toString(), u"ÇIÇEK"_s);
    EXPECT_EQ(deger(u"SELECT COUNT(*) FROM STOK WHERE NOTLAR = 'AĞAÇ'"_s, yol).toInt(), 1); // UNICODE_CI
}

// A run reads the table list once however many tables it asks about, and learns the tables it makes. Given the
// program's connection it attaches nothing else and leaves that one open.
TEST_F(Olusturucu, ARunReadsTheTableListOnceAndCanWorkOnTheCallersConnection)
{
    auto t = tasarim(u"olustur_v1.xml"_s);
    // The counters are shared by the whole process, so they are set to 0 right before the run they
    // are to measure.
    TVeritabani::SayaclariSifirla();
    ASSERT_TRUE(olustur(*t, 1)) << t->Tablolar.VeritabaniBaglantiHatalari.join(u'\n').toStdString();
    EXPECT_EQ(TVeritabani::Sayaclar().Baglanti, 1);
    // every statement of the run stands in its list but the one table list
    EXPECT_EQ(TVeritabani::Sayaclar().Komut - SonOlusturmaKomutlari.size(), 1);

    // A table dropped by hand is made again by a later version, on the caller's connection.
    calistir({u"DROP TABLE AYAR"_s});
    // Handed over unconnected: the run opens it, which is the one connection counted below, and
    // must leave it open.
    TVeritabani v;
    v.DatabaseName = VeritabaniYolu();
    TVeritabani::SayaclariSifirla();
    // Version 2 is needed although the schema is the same, because a run with the stored version 1
    // would send nothing and AYAR would stay missing.
    ASSERT_TRUE(CreateDataBase(t->Tablolar, VeritabaniYolu(), true, 2, false, false, false, u"SYSDBA"_s, kSifre, &v))
        << t->Tablolar.VeritabaniBaglantiHatalari.join(u'\n').toStdString();
    EXPECT_TRUE(v.Connected());
    EXPECT_EQ(TVeritabani::Sayaclar().Baglanti, 1);
    EXPECT_EQ(TVeritabani::Sayaclar().Komut - SonOlusturmaKomutlari.size(), 1);
    EXPECT_TRUE(tabloVar(u"AYAR"_s));
    EXPECT_EQ(deger(u"SELECT VERSION FROM DBVERSION"_s).toInt(), 2);
}

// A creation commits per group of objects (tables, indexes, foreign keys, procedures, triggers), not per
// statement; a group one of whose statements fails runs again statement by statement and reports as before.
TEST_F(Olusturucu, ACreationCommitsPerGroupAndAFailingGroupStillReportsItsStatement)
{
    {
        auto t = tasarim(u"olustur_v1.xml"_s);
        TVeritabani::SayaclariSifirla();
        ASSERT_TRUE(olustur(*t, 1, Klasor() + u"/YENI.FDB"_s));
        const qsizetype ddl = degisiklikler().size();
        // Makes the limit on commits below meaningful: with more than 20 statements, one commit
        // for each could not stay within 15.
        EXPECT_GT(ddl, 20);
        // the five groups, the views and the version table's own steps; per statement they were over 30
        EXPECT_LE(TVeritabani::Sayaclar().Commit, 15) << ddl << " statements";
    }
    {
        // an index on a column that is not there fails in its group
        auto t = tasarim(u"olustur_v1.xml"_s);
        // The column YOK_ALAN does not exist in STOK, so the server refuses this index while the
        // other indexes of the group are sound.
        t->Tablolar[t->Tablolar.IndexOf(u"STOK"_s)]->IndexDefs.Add(u"IND_STOK_YOK"_s, u"YOK_ALAN"_s, {});
        MesajKaydedici mesajlar;
        EXPECT_FALSE(olustur(*t, 1));
        const QString hatalar = t->Tablolar.VeritabaniBaglantiHatalari.join(u'\n');
        EXPECT_TRUE(hatalar.contains(u"IND_STOK_YOK indeksi oluşturulamadı"_s)) << hatalar.toStdString();
        // The bad statement is tried twice, once within its group and once alone, yet it has to
        // appear in the errors a single time, and in one message box.
        EXPECT_EQ(t->Tablolar.VeritabaniBaglantiHatalari.filter(u"IND_STOK_YOK indeksi"_s).size(), 1)
            << hatalar.toStdString();
        EXPECT_EQ(mesajlar.Mesajlar.size(), 1) << mesajlar.Metinler().join(u'\n').toStdString();
        // the group's other indexes are there all the same
        EXPECT_TRUE(indeksVar(u"IND_STOK_FIYAT"_s));
        EXPECT_FALSE(indeksVar(u"IND_STOK_YOK"_s));
    }
}

// An index keeps the selectivity of the empty table it was made on until its statistics are refreshed.
TEST_F(Olusturucu, IndexStatisticsFollowTheRowsOnlyWhenRefreshed)
{
    auto t = tasarim(u"olustur_v1.xml"_s);
    ASSERT_TRUE(olustur(*t, 1));
    // Reads through a new attachment each time, so the value is the committed one in the catalog.
    const auto istatistik = [this](const QString &indeks) {
        return deger(u"SELECT RDB$STATISTICS FROM RDB$INDICES WHERE RDB$INDEX_NAME = '%1'"_s.arg(indeks)).toDouble();
    };
    EXPECT_EQ(istatistik(u"IND_STOK_FIYAT"_s), 0.0);
    QStringList satirlar;
    // Codes and prices are distinct in the four rows. Firebird keeps the selectivity of an index
    // as 1 divided by its number of distinct keys, so a refresh must give 1 / 4 = 0.25.
    for (int i = 1; i <= 4; ++i)
        satirlar << u"INSERT INTO STOK (KOD, ADI, FIYAT) VALUES ('K%1', 'A', %1)"_s.arg(i);
    calistir(satirlar);
    EXPECT_EQ(istatistik(u"IND_STOK_FIYAT"_s), 0.0) << "nothing refreshes them by itself";

    TVeritabani v;
    v.DatabaseName = VeritabaniYolu();
    // The connection is not opened by the function: an unconnected one is an error.
    EXPECT_THROW(IndeksIstatistikleriniYenile(v), TVeritabaniHatasi) << "not connected";
    v.Connect();
    // one table's own indexes only, whatever the case of its name
    const int tablonun = IndeksIstatistikleriniYenile(v, u"stok"_s);
    EXPECT_EQ(tablonun, deger(u"SELECT COUNT(*) FROM RDB$INDICES WHERE RDB$RELATION_NAME = 'STOK'"_s).toInt());
    EXPECT_DOUBLE_EQ(istatistik(u"IND_STOK_FIYAT"_s), 0.25);
    // A table that does not exist has no indexes, so the answer is 0 and not an error.
    EXPECT_EQ(IndeksIstatistikleriniYenile(v, u"YOK_BOYLE_TABLO"_s), 0);
    const int sayi = IndeksIstatistikleriniYenile(v);
    // Without a table name the whole database is covered, except the indexes of the system tables.
    EXPECT_EQ(sayi, deger(u"SELECT COUNT(*) FROM RDB$INDICES WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0"_s).toInt());
    // four distinct prices: a quarter
    EXPECT_DOUBLE_EQ(istatistik(u"IND_STOK_FIYAT"_s), 0.25);
    // the constraints' own indexes too
    EXPECT_DOUBLE_EQ(istatistik(u"IND_STOK_KOD"_s), 0.25);
}

// The refresh of the tables named runs on the caller's transaction: only their indexes, and none of the caller's
// pending work is committed by it.
TEST_F(Olusturucu, IndexStatisticsOfTheTablesNamedOnTheCallersTransaction)
{
    auto t = tasarim(u"olustur_v1.xml"_s);
    ASSERT_TRUE(olustur(*t, 1));
    QStringList satirlar;
    for (int i = 1; i <= 4; ++i)
        satirlar << u"INSERT INTO STOK (KOD, ADI, FIYAT) VALUES ('K%1', 'A', %1)"_s.arg(i);
    calistir(satirlar);
    const auto istatistik = [this](const QString &indeks) {
        return deger(u"SELECT RDB$STATISTICS FROM RDB$INDICES WHERE RDB$INDEX_NAME = '%1'"_s.arg(indeks)).toDouble();
    };
    const auto indeksSayisi = [this](const QString &tablolar) {
        return deger(u"SELECT COUNT(*) FROM RDB$INDICES WHERE RDB$RELATION_NAME IN (%1)"_s.arg(tablolar)).toInt();
    };

    TVeritabani v;
    v.DatabaseName = VeritabaniYolu();
    {
        // Built on a connection that is not open, so the refresh has to fail before it can touch
        // the catalog. The block removes this transaction before the connection is opened.
        TTransaction yok(&v, KisaYazmaParametreleri());
        EXPECT_THROW(IndeksIstatistikleriniYenile(v, {u"STOK"_s}, yok), TVeritabaniHatasi) << "not connected";
    }
    v.Connect();
    TTransaction islem(&v, KisaYazmaParametreleri());
    // A pending row of the caller. It must stay invisible to other attachments until the caller
    // commits.
    v.Calistir(u"INSERT INTO HAREKET (STOK_KOD, BELGE_NO) VALUES ('K1', 'B1')"_s, &islem);
    // Names are accepted in lower case, and a table that does not exist adds nothing to the count,
    // so the sum covers the indexes of STOK and HAREKET alone.
    EXPECT_EQ(IndeksIstatistikleriniYenile(v, {u"stok"_s, u"HAREKET"_s, u"YOK_BOYLE_TABLO"_s}, islem),
              indeksSayisi(u"'STOK', 'HAREKET'"_s));
    EXPECT_EQ(IndeksIstatistikleriniYenile(v, {u"AYAR"_s}, islem), indeksSayisi(u"'AYAR'"_s));
    // The question comes from another attachment, so a row committed by the refresh would be
    // counted here.
    EXPECT_EQ(deger(u"SELECT COUNT(*) FROM HAREKET"_s).toInt(), 0) << "the caller's row is still its own";
    islem.Commit();
    EXPECT_EQ(deger(u"SELECT COUNT(*) FROM HAREKET"_s).toInt(), 1);
    // The new figures are read from outside after the caller's commit, since the refresh belongs
    // to the same transaction as the row.
    EXPECT_DOUBLE_EQ(istatistik(u"IND_STOK_FIYAT"_s), 0.25);
    EXPECT_DOUBLE_EQ(istatistik(u"IND_STOK_KOD"_s), 0.25);
}

TEST_F(Olusturucu, ResultingStructureMatchesTheGoldenDump)
{
    const QString isql = u"/usr/bin/isql-fb"_s;
    // The tool is not on every machine; without it the test is skipped and not counted as failed.
    if (!QFileInfo::exists(isql))
        GTEST_SKIP() << "isql-fb is not installed";
    auto t = tasarim(u"olustur_v1.xml"_s);
    const QString yol = Klasor() + u"/ALTIN.FDB"_s;
    ASSERT_TRUE(olustur(*t, 1, yol));

    QProcess p;
    // With -x isql prints the statements that would rebuild the structure, which turns the whole
    // catalog into one text to compare.
    p.start(isql, {u"-x"_s, yol, u"-user"_s, u"SYSDBA"_s});
    // Waits at most 60 seconds, so a hanging tool cannot hold up the test run.
    ASSERT_TRUE(p.waitForFinished(60000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    // The header names the file's path; blank lines carry nothing.
    QStringList satirlar;
    for (const QString &s : QString::fromUtf8(p.readAllStandardOutput()).split(u'\n'))
        if (!s.startsWith(u"/* CREATE DATABASE"_s) && !s.trimmed().isEmpty())
            satirlar << s;
    const QString dokum = satirlar.join(u'\n') + u'\n';
    const QString altinYolu = veriDosyasi(u"olustur_v1.sql"_s);
    // ALTIN_GUNCELLE=1 writes the dump as the new golden file (check the difference before keeping it).
    if (qEnvironmentVariableIntValue("ALTIN_GUNCELLE") == 1) {
        QFile f(altinYolu);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(dokum.toUtf8());
    }
    // Read only after the optional write above, so a run that renews the golden file compares the
    // dump with itself and passes.
    const QString altin = dosyaOku(altinYolu);
    EXPECT_EQ(dokum.toStdString(), altin.toStdString());
}

TEST_F(Olusturucu, SameOrHigherStoredVersionChangesNothing)
{
    auto t = tasarim(u"olustur_v1.xml"_s);
    // The version stored is 3, so the cases below ask once for the same version and once for a
    // lower one.
    ASSERT_TRUE(olustur(*t, 3));
    struct Durum
    {
        int version;
        const char *ad;
    };
    for (const Durum &d : {Durum{3, "same"}, Durum{2, "higher stored"}}) {
        auto yeni = tasarim(u"olustur_v1.xml"_s);
        // A stored version above the requested one is not an error: the run succeeds and leaves
        // the database alone.
        ASSERT_TRUE(olustur(*yeni, d.version)) << d.ad;
        // Only the version read: no DDL, no version write.
        EXPECT_EQ(SonOlusturmaKomutlari, QStringList{u"SELECT * FROM DBVERSION"_s}) << d.ad;
        EXPECT_EQ(yeni->Tablolar.Version_Eski, 3) << d.ad;
        // The model reports the version that was asked for, even where the database keeps a higher
        // one.
        EXPECT_EQ(yeni->Tablolar.Version_Yeni, d.version) << d.ad;
        EXPECT_EQ(surumVeDurum().first.toInt(), 3) << d.ad;
    }
}

TEST_F(Olusturucu, UpgradeAddsWidensAndRemovesButKeepsUsersObjects)
{
    {
        auto t = tasarim(u"olustur_v1.xml"_s);
        ASSERT_TRUE(olustur(*t, 1));
    }
    // Each object prepares one check further down. The USR_ column, index and table must survive;
    // IND_STOK_FAZLA and the unique constraint are on STOK but not in the schema and must go;
    // IND_AYAR_AD is on a table for which the schema names no indexes and stays. The row shows
    // that data outlives the change of its columns.
    calistir({u"ALTER TABLE STOK ADD USR_OZEL INTEGER"_s, u"CREATE INDEX usr_stok_ozel ON STOK(USR_OZEL)"_s,
              u"CREATE INDEX IND_STOK_FAZLA ON STOK(TIP)"_s,
              u"ALTER TABLE STOK ADD CONSTRAINT IND_STOK_TEKIL UNIQUE (ACIKLAMA)"_s,
              u"CREATE INDEX IND_AYAR_AD ON AYAR(AD)"_s, u"CREATE TABLE USR_TABLO (X INTEGER)"_s,
              u"INSERT INTO STOK (KOD, ADI, ESKI) VALUES ('K1', 'Birinci', 7)"_s});

    MesajKaydedici mesajlar;
    auto t = tasarim(u"olustur_v2.xml"_s);
    // The true asks for the removal of tables the schema no longer names, which ESKI_TABLO below
    // relies on.
    ASSERT_TRUE(olustur(*t, 2, QString(), true)) << t->Tablolar.VeritabaniBaglantiHatalari.join(u'\n').toStdString();
    EXPECT_TRUE(t->Tablolar.VeritabaniBaglantiHatalari.isEmpty());
    EXPECT_EQ(t->Tablolar.Version_Eski, 1);
    EXPECT_EQ(t->Tablolar.Version_Yeni, 2);
    EXPECT_EQ(surumVeDurum(), std::make_pair(QVariant(2), QVariant(0)));

    // Columns: added, widened (the UTF8 one keeps its collation), a shrink refused, the dropped one gone.
    EXPECT_TRUE(alanVar(u"STOK"_s, u"BIRIM"_s));
    EXPECT_TRUE(alanVar(u"AYAR"_s, u"DEGER"_s));
    EXPECT_FALSE(alanVar(u"STOK"_s, u"ESKI"_s));
    EXPECT_TRUE(alanVar(u"STOK"_s, u"USR_OZEL"_s));
    // ADI and NOTLAR grow to the lengths of the new schema. ACIKLAMA keeps its 81, because the
    // schema now says 50 and a column is not made shorter.
    EXPECT_EQ(karakterUzunlugu(u"STOK"_s, u"ADI"_s), 81);
    EXPECT_EQ(karakterUzunlugu(u"STOK"_s, u"NOTLAR"_s), 60);
    EXPECT_EQ(karakterUzunlugu(u"STOK"_s, u"ACIKLAMA"_s), 81);
    // Changing the type of a text column could put its collation back to the default, so the
    // collation is read from the catalog after the widening.
    EXPECT_EQ(deger(u"SELECT TRIM(C.RDB$COLLATION_NAME) FROM RDB$RELATION_FIELDS RF JOIN RDB$FIELDS F "
                    u"ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE JOIN RDB$COLLATIONS C "
                    u"ON C.RDB$CHARACTER_SET_ID = F.RDB$CHARACTER_SET_ID AND C.RDB$COLLATION_ID = RF.RDB$COLLATION_ID "
                    u"WHERE RF.RDB$RELATION_NAME = 'STOK' AND RF.RDB$FIELD_NAME = 'NOTLAR'"_s)
                  .toString(),
              u"UNICODE_CI"_s);
    EXPECT_EQ(deger(u"SELECT ADI FROM STOK WHERE KOD = 'K1'"_s).toString(), u"Birinci"_s);
    EXPECT_TRUE(SonOlusturmaKomutlari.contains(u"ALTER TABLE AYAR \nADD DEGER INTEGER;"_s));
    EXPECT_TRUE(SonOlusturmaKomutlari.contains(u"ALTER TABLE STOK\nDROP ESKI"_s));
    EXPECT_TRUE(baslayanlar(u"ALTER TABLE STOK\nALTER COLUMN ADI\n"_s)
                    .contains(u"ALTER TABLE STOK\nALTER COLUMN ADI\nTYPE VARCHAR(81) CHARACTER SET WIN1254;"_s));
    // The refused shrink is told in a message but is not an error: the run succeeded and the error
    // list is empty.
    EXPECT_EQ(mesajlar.Metinler(),
              QStringList{u"STOK: ACIKLAMA alanının 81 olan uzunluğunu 50 olarak küçültemezsiniz."_s});

    // Indexes: the new one made, the unnamed ones dropped (a unique constraint through its fallback, silently),
    // users' ones and those of a table without schema indexes kept, the foreign key's own index untouched.
    EXPECT_TRUE(indeksVar(u"IND_STOK_ADI"_s));
    EXPECT_FALSE(indeksVar(u"IND_STOK_FAZLA"_s));
    EXPECT_FALSE(indeksVar(u"IND_STOK_TEKIL"_s));
    EXPECT_TRUE(indeksVar(u"USR_STOK_OZEL"_s));
    EXPECT_TRUE(indeksVar(u"IND_AYAR_AD"_s));
    EXPECT_TRUE(indeksVar(u"FK_HAREKET_STOK"_s));
    EXPECT_TRUE(indeksVar(u"IND_STOK_KOD"_s));
    // The index behind a unique constraint cannot be dropped by itself in Firebird; the constraint
    // has to go, and its index goes with it.
    EXPECT_TRUE(SonOlusturmaKomutlari.contains(u"ALTER TABLE STOK DROP CONSTRAINT IND_STOK_TEKIL;"_s));

    // Tables the schema dropped go when asked; the users' stay.
    EXPECT_FALSE(tabloVar(u"ESKI_TABLO"_s));
    EXPECT_TRUE(tabloVar(u"USR_TABLO"_s));

    // Triggers and procedures: only what changed is sent.
    const QStringList triggerlar = baslayanlar(u"ALTER TRIGGER"_s) + baslayanlar(u"CREATE TRIGGER"_s);
    // Of the triggers in the schema a single one differs between the two versions, so one
    // statement is expected, as ALTER and not as CREATE.
    ASSERT_EQ(triggerlar.size(), 1) << triggerlar.join(u"\n---\n").toStdString();
    EXPECT_TRUE(triggerlar.first().startsWith(u"ALTER TRIGGER TG_STOK_KOD\n"_s));
    const QStringList prosedurler = baslayanlar(u"ALTER PROCEDURE"_s) + baslayanlar(u"CREATE PROCEDURE"_s);
    // P_STOK_ADI changed only the default of its parameter, P_STOK_ADI_BUYUK the length of its result
    ASSERT_EQ(prosedurler.size(), 2) << prosedurler.join(u"\n---\n").toStdString();
    EXPECT_TRUE(prosedurler[0].startsWith(u"ALTER PROCEDURE P_STOK_ADI\n"_s));
    EXPECT_TRUE(prosedurler[1].startsWith(u"ALTER PROCEDURE P_STOK_ADI_BUYUK\n"_s));
    // Parameter type 1 marks an output parameter, so this is the length of the procedure's result
    // after the change.
    EXPECT_EQ(deger(u"SELECT F.RDB$CHARACTER_LENGTH FROM RDB$PROCEDURE_PARAMETERS P JOIN RDB$FIELDS F "
                    u"ON F.RDB$FIELD_NAME = P.RDB$FIELD_SOURCE WHERE P.RDB$PROCEDURE_NAME = 'P_STOK_ADI_BUYUK' "
                    u"AND P.RDB$PARAMETER_TYPE = 1"_s)
                  .toInt(),
              81);

    // Once upgraded, the same version sends nothing.
    auto tekrar = tasarim(u"olustur_v2.xml"_s);
    ASSERT_TRUE(olustur(*tekrar, 2));
    EXPECT_TRUE(degisiklikler().isEmpty()) << degisiklikler().join(u"\n---\n").toStdString();
}

TEST_F(Olusturucu, OlderDbVersionWithoutDurumGetsTheColumn)
{
    // A version table in its older form, without the column DURUM and with version 4 stored.
    // Asking for 5 makes the run an upgrade.
    calistir({u"CREATE TABLE DBVERSION (ID INTEGER NOT NULL PRIMARY KEY, VERSION INTEGER)"_s,
              u"INSERT INTO DBVERSION (ID, VERSION) VALUES (1, 4)"_s});
    auto t = tasarim(u"olustur_v1.xml"_s);
    ASSERT_TRUE(olustur(*t, 5)) << t->Tablolar.VeritabaniBaglantiHatalari.join(u'\n').toStdString();
    EXPECT_EQ(t->Tablolar.Version_Eski, 4);
    EXPECT_EQ(surumVeDurum(), std::make_pair(QVariant(5), QVariant(0)));
    // The existing row is updated; a second row would leave two versions to choose from.
    EXPECT_EQ(deger(u"SELECT COUNT(*) FROM DBVERSION"_s).toInt(), 1);
}

TEST_F(Olusturucu, WithoutStoringTheVersionTheUpgradeRunsAndTheStateReturnsToZero)
{
    {
        auto t = tasarim(u"olustur_v1.xml"_s);
        ASSERT_TRUE(olustur(*t, 1));
    }
    MesajKaydedici mesajlar;
    auto t = tasarim(u"olustur_v2.xml"_s);
    // The last argument keeps the new version from being stored. The schema changes are made all
    // the same, so BIRIM is there while DBVERSION still says 1.
    ASSERT_TRUE(olustur(*t, 2, QString(), false, true));
    EXPECT_TRUE(alanVar(u"STOK"_s, u"BIRIM"_s));
    EXPECT_EQ(surumVeDurum(), std::make_pair(QVariant(1), QVariant(0)));
    EXPECT_EQ(t->Tablolar.Version_Eski, 1);
    // The model reports what the database holds after the run, and that is still version 1.
    EXPECT_EQ(t->Tablolar.Version_Yeni, 1);
}

TEST_F(Olusturucu, ATableDroppedByHandIsMadeAgainWithItsGenerator)
{
    {
        auto t = tasarim(u"olustur_v1.xml"_s);
        ASSERT_TRUE(olustur(*t, 1));
    }
    // Dropping the table leaves its generator behind.
    calistir({u"DROP TABLE AYAR"_s});
    auto t = tasarim(u"olustur_v1.xml"_s);
    ASSERT_TRUE(olustur(*t, 2)) << t->Tablolar.VeritabaniBaglantiHatalari.join(u'\n').toStdString();
    // The generator is still there, so creating it again would fail. It is set back to 0 instead,
    // and the first row of the new table gets ID 1.
    EXPECT_TRUE(baslayanlar(u"CREATE GENERATOR"_s).isEmpty());
    EXPECT_TRUE(SonOlusturmaKomutlari.contains(u"SET GENERATOR AYAR_ID_AI TO 0"_s));
    calistir({u"INSERT INTO AYAR (AD) VALUES ('a')"_s});
    EXPECT_EQ(deger(u"SELECT ID FROM AYAR"_s).toInt(), 1);
}

TEST_F(Olusturucu, StateLeftAtOneRefusesUntilTheSwitchIsGiven)
{
    {
        auto t = tasarim(u"olustur_v1.xml"_s);
        ASSERT_TRUE(olustur(*t, 1));
    }
    // The state an upgrade leaves behind when it is cut off before its end.
    calistir({u"UPDATE DBVERSION SET DURUM = 1"_s});

    auto t = tasarim(u"olustur_v2.xml"_s);
    EXPECT_FALSE(olustur(*t, 2));
    EXPECT_EQ(t->Tablolar.VeritabaniBaglantiHatalari,
              QStringList{u"Veritabanı şu anda güncellenmektedir. Lütfen daha sonra giriş yapınız."_s});
    // The refusal comes before any change: the catalog may have been read, but nothing was
    // altered, and version and state are as they were.
    EXPECT_TRUE(degisiklikler().isEmpty());
    EXPECT_EQ(surumVeDurum(), std::make_pair(QVariant(1), QVariant(1)));
    EXPECT_FALSE(alanVar(u"STOK"_s, u"BIRIM"_s));

    // The first entry takes the place of the program name and the second is the switch. It is
    // found without regard to case.
    KomutSatiriArgumanlariniAta(QStringList{u"pelorin"_s, u"GuncellemeDuzelt"_s});
    EXPECT_TRUE(KomutSatirindaVarMi(u"guncellemeduzelt"_s));
    MesajKaydedici mesajlar;
    // The model that was refused a moment ago is used again; the earlier error must not stand in
    // its way.
    ASSERT_TRUE(olustur(*t, 2)) << t->Tablolar.VeritabaniBaglantiHatalari.join(u'\n').toStdString();
    EXPECT_EQ(surumVeDurum(), std::make_pair(QVariant(2), QVariant(0)));
    EXPECT_TRUE(alanVar(u"STOK"_s, u"BIRIM"_s));

    // With nothing to upgrade the switch still clears a state left behind.
    calistir({u"UPDATE DBVERSION SET DURUM = 1"_s});
    // The stored version is already 2, so no upgrade is due and only the state is put back to 0.
    ASSERT_TRUE(olustur(*t, 2));
    EXPECT_EQ(surumVeDurum(), std::make_pair(QVariant(2), QVariant(0)));
}

TEST_F(Olusturucu, OtherAttachmentsRefuseTheUpgradeAndAreListed)
{
    GOMULU_MOTOR_GEREKIR("the attachments of this process are embedded ones, which have no remote address");
    {
        auto t = tasarim(u"olustur_v1.xml"_s);
        ASSERT_TRUE(olustur(*t, 1));
    }
    {
        // Our own attachment and the engine's system attachments do not count.
        TVeritabani v;
        v.DatabaseName = VeritabaniYolu();
        v.Connect();
        // Asked through v itself, which is not counted. An upgrade could not start if the run's
        // own attachment stood in its way.
        EXPECT_EQ(BagliBilgisayarlar(&v), QString());
        auto diger1 = YeniBaglanti();
        auto diger2 = YeniBaglanti();
        // Two attachments of this process without a remote address make one line.
        EXPECT_TRUE(BagliBilgisayarlar(&v).startsWith(u"yerel bağlantı"_s)) << BagliBilgisayarlar(&v).toStdString();
        EXPECT_FALSE(BagliBilgisayarlar(&v).contains(u'\n'));
    }

    // Held open on purpose during the next run, which must therefore refuse.
    auto diger = YeniBaglanti();
    auto t = tasarim(u"olustur_v2.xml"_s);
    EXPECT_FALSE(olustur(*t, 2));
    // One entry holds both the request to leave the program and, on the next line, the attachment
    // found.
    ASSERT_EQ(t->Tablolar.VeritabaniBaglantiHatalari.size(), 1);
    EXPECT_TRUE(t->Tablolar.VeritabaniBaglantiHatalari.first().startsWith(
        u"Güncelleme yapılması için aşağıda bilgisayar yada ip adresi bulunan kullanıcıların uygulamadan çıkmış "
        u"olması gerekir.\nyerel bağlantı"_s));
    EXPECT_TRUE(degisiklikler().isEmpty());
    // Closes the attachment, after which the same model goes through the upgrade.
    diger.reset();

    EXPECT_EQ(surumVeDurum().first.toInt(), 1);
    ASSERT_TRUE(olustur(*t, 2));
    EXPECT_EQ(surumVeDurum().first.toInt(), 2);
}

TEST_F(Olusturucu, EmptyFileIsCreatedAnew)
{
    {
        // Cuts the fixture's database down to 0 bytes, so the file exists but holds no database.
        // The run has to treat it like a missing one.
        QFile f(VeritabaniYolu());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    }
    ASSERT_EQ(QFileInfo(VeritabaniYolu()).size(), 0);
    auto t = tasarim(u"olustur_v1.xml"_s);
    ASSERT_TRUE(olustur(*t, 1)) << t->Tablolar.VeritabaniBaglantiHatalari.join(u'\n').toStdString();
    EXPECT_TRUE(tabloVar(u"STOK"_s));
    EXPECT_EQ(t->Tablolar.Version_Eski, -1);
}

TEST_F(Olusturucu, VersionZeroOnlyCreatesTheFile)
{
    auto t = tasarim(u"olustur_v1.xml"_s);
    const QString yol = Klasor() + u"/SIFIR.FDB"_s;
    ASSERT_TRUE(olustur(*t, 0, yol));
    ASSERT_TRUE(QFileInfo::exists(yol));
    // Not even DBVERSION is made: the file holds nothing but the engine's own tables.
    EXPECT_EQ(deger(u"SELECT COUNT(*) FROM RDB$RELATIONS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0"_s, yol).toInt(), 0);
    EXPECT_EQ(t->Tablolar.Version_Eski, -1);
    EXPECT_EQ(t->Tablolar.Version_Yeni, 0);
}

TEST_F(Olusturucu, AFailingStatementKeepsTheVersionSoTheNextStartRetries)
{
    auto t = tasarim(u"olustur_v1.xml"_s);
    TVeriTasarimiView *v = t->Tablolar.Viewler.Add();
    v->ViewName = u"V_BOZUK"_s;
    // FROMM is a deliberate mistake that the server rejects while it parses the view.
    v->ViewSQL = QStringList{u"AS"_s, u"SELECT KOD FROMM STOK"_s};

    EXPECT_FALSE(olustur(*t, 1));
    // A reference to the model's own list, so after the second run below it shows the errors of
    // that run.
    const QStringList &hatalar = t->Tablolar.VeritabaniBaglantiHatalari;
    // A failing object leaves two lines: the first names it with the server's text, the second
    // names the step that could not be completed.
    ASSERT_EQ(hatalar.size(), 2) << hatalar.join(u'\n').toStdString();
    EXPECT_TRUE(hatalar[0].startsWith(u"V_BOZUK görünümü oluşturulamadı: "_s));
    EXPECT_TRUE(hatalar[0].contains(u"Token unknown"_s)) << hatalar[0].toStdString();
    EXPECT_EQ(hatalar[1], u"V_BOZUK Gorunumu Oluşturulamadı/Güncellenemedi."_s);
    EXPECT_EQ(t->Tablolar.Version_Yeni, -1);
    // The other objects are there, the state is back to 0 and no version is stored.
    EXPECT_TRUE(tabloVar(u"STOK"_s));
    const auto [surum, durum] = surumVeDurum();
    // The row in DBVERSION exists and its state is 0, but the version is NULL, so the next run
    // again sees a database without a version.
    EXPECT_TRUE(surum.isNull());
    EXPECT_EQ(durum.toInt(), 0);

    // The next start retries; with the view mended it goes through.
    v->ViewSQL = QStringList{u"AS"_s, u"SELECT KOD FROM STOK"_s};
    ASSERT_TRUE(olustur(*t, 1)) << hatalar.join(u'\n').toStdString();
    EXPECT_EQ(t->Tablolar.Version_Eski, -1);
    // The view is sent as RECREATE, which works whether or not a view of that name is there from
    // an earlier try.
    EXPECT_TRUE(SonOlusturmaKomutlari.contains(u"RECREATE VIEW V_BOZUK\nAS\nSELECT KOD FROM STOK"_s));
    EXPECT_EQ(surumVeDurum(), std::make_pair(QVariant(1), QVariant(0)));
}

TEST_F(Olusturucu, EveryKindOfFailingStepIsReported)
{
    {
        auto t = tasarim(u"olustur_v1.xml"_s);
        ASSERT_TRUE(olustur(*t, 1));
    }
    // Each case breaks one object of the model; the run must fail and name it.
    struct Durum
    {
        const char *ad;
        // Changes a freshly loaded model so that one of its steps must fail.
        std::function<void(TFirebirdDatabaseDesigner &)> boz;
        // The closing line expected for the failing step. The server's own text stands in the line
        // before it and is not compared word for word.
        QString satir;
    };
    const QList<Durum> durumlar = {
        {"new table",
         [](TFirebirdDatabaseDesigner &d) {
             TFirebirdTableCreator *y = d.Add();
             y->TableName = u"YENI"_s;
             // Firebird has no DECIMAL with 40 digits, so the server refuses the table. The next
             // case uses the same type for a new column.
             y->FieldDefs.Add(u"A"_s, fbtDecimal, 40, false, 2);
         },
         u"YENI Tablosu Oluşturulamadı/Güncellenemedi."_s},
        {"added column",
         [](TFirebirdDatabaseDesigner &d) { d[d.IndexOf(u"AYAR"_s)]->FieldDefs.Add(u"B"_s, fbtDecimal, 40, false, 2); },
         u"AYAR Tablosu Oluşturulamadı/Güncellenemedi."_s},
        {"index",
         [](TFirebirdDatabaseDesigner &d) { d[d.IndexOf(u"AYAR"_s)]->IndexDefs.Add(u"IND_AYAR_YOK"_s, u"YOK"_s); },
         u"AYAR Tablosunda İndeks Oluşturulamadı/Güncellenemedi."_s},
        {"foreign key",
         [](TFirebirdDatabaseDesigner &d) {
             // The table referred to does not exist, so the foreign key cannot be made.
             d[d.IndexOf(u"AYAR"_s)]->ForeignKeys.Add(u"FK_AYAR_YOK"_s, u"AD"_s, u"YOK_TABLO"_s, u"ID"_s);
         },
         u"AYAR Tablosunda İlişkili Alan Oluşturulamadı/Güncellenemedi."_s},
        {"trigger",
         [](TFirebirdDatabaseDesigner &d) {
             TFirebirdTrigger *g = d[d.IndexOf(u"AYAR"_s)]->Triggers.Add();
             g->Name = u"TG_AYAR_BOZUK"_s;
             // The body writes to NEW.YOK, a column AYAR does not have.
             g->Code =
                 QStringList{u"ACTIVE BEFORE INSERT POSITION 0"_s, u"AS"_s, u"begin"_s, u"  NEW.YOK = 1;"_s, u"end"_s};
         },
         u"AYAR Tablosunda Trigger Oluşturulamadı/Güncellenemedi."_s},
        {"procedure",
         [](TFirebirdDatabaseDesigner &d) {
             TFirebirdStoredProcedure *p = d.Prosedurler.Add();
             p->Name = u"P_BOZUK"_s;
             p->Code = QStringList{u"AS"_s, u"begin"_s, u"  SELECT YOK FROM STOK;"_s, u"end"_s};
         },
         u"Saklı Prosedürler Oluşturulamadı/Güncellenemedi."_s},
    };
    // Starts one above the stored version 1, because a run with version 1 would find nothing to do
    // and the broken object would not be sent.
    int version = 2;
    for (const Durum &d : durumlar) {
        MesajKaydedici mesajlar;
        auto t = tasarim(u"olustur_v1.xml"_s);
        d.boz(t->Tablolar);
        EXPECT_FALSE(olustur(*t, version)) << d.ad;
        const QStringList &hatalar = t->Tablolar.VeritabaniBaglantiHatalari;
        EXPECT_TRUE(hatalar.contains(d.satir)) << d.ad << ": " << hatalar.join(u'\n').toStdString();
        // The line above names the object with the server's text.
        const qsizetype i = hatalar.indexOf(d.satir);
        // Checks the order as well: the line with the server's text comes directly before the
        // closing line, so the latter can never be the first.
        EXPECT_TRUE(i > 0 && hatalar[i - 1].contains(u": "_s)) << d.ad;
        // A failed run stores no version and puts the state back to 0, so each later case meets
        // the same version 1.
        EXPECT_EQ(surumVeDurum(), std::make_pair(QVariant(1), QVariant(0))) << d.ad;
        ++version;
    }
}

TEST_F(Olusturucu, AColumnThatCannotBeDroppedIsReportedOnce)
{
    {
        auto t = tasarim(u"olustur_v1.xml"_s);
        ASSERT_TRUE(olustur(*t, 1));
    }
    // A users' view reads the column the schema no longer names.
    calistir({u"CREATE VIEW USR_ESKI AS SELECT ESKI FROM STOK"_s});
    MesajKaydedici mesajlar;
    auto t = tasarim(u"olustur_v2.xml"_s);
    // Removal of tables is not asked for here, yet the column ESKI is still to be dropped, and the
    // view that reads it makes the server refuse.
    EXPECT_FALSE(olustur(*t, 2));
    const QStringList &hatalar = t->Tablolar.VeritabaniBaglantiHatalari;
    ASSERT_EQ(hatalar.size(), 2) << hatalar.join(u'\n').toStdString();
    EXPECT_TRUE(hatalar[0].startsWith(u"STOK tablosunun ESKI alanı silinemedi: "_s)) << hatalar[0].toStdString();
    EXPECT_EQ(hatalar[1], u"STOK Tablosu Oluşturulamadı/Güncellenemedi."_s);
    int kutu = 0;
    // Other messages may come up in the same run, so only the boxes about dropping a column are
    // counted, and each of those must be a warning.
    for (const TVtMesaj &m : mesajlar.Mesajlar)
        if (m.Metin.startsWith(u"Veritabanı güncellemesi sırasında alan silme hatası meydana geldi."_s)) {
            ++kutu;
            EXPECT_EQ(m.Baslik, u"HATA"_s);
            EXPECT_EQ(m.Tur, TVtMesajTuru::Uyari);
        }
    EXPECT_EQ(kutu, 1);
    // The rest of the upgrade went through; the version waits for the next start.
    EXPECT_TRUE(alanVar(u"STOK"_s, u"BIRIM"_s));
    EXPECT_EQ(surumVeDurum(), std::make_pair(QVariant(1), QVariant(0)));
}

TEST_F(Olusturucu, BadInputGivesFalseWithAMessageAndCreatesNothing)
{
    {
        // A folder that does not exist.
        auto t = tasarim(u"olustur_v1.xml"_s);
        const QString yol = Klasor() + u"/yok/DATA.FDB"_s;
        EXPECT_FALSE(olustur(*t, 1, yol));
        const QStringList &hatalar = t->Tablolar.VeritabaniBaglantiHatalari;
        EXPECT_TRUE(hatalar.contains(u"Veritabanı oluşturulamadı."_s)) << hatalar.join(u'\n').toStdString();
        EXPECT_TRUE(hatalar.contains(u"Veritabanı bağlantısı kurulamadı."_s));
        // What to do is said in Turkish, once; the engine's words are kept for the details.
        EXPECT_EQ(hatalar.filter(u"klasörünün doğru seçildiğini"_s).size(), 1) << hatalar.join(u'\n').toStdString();
        // The engine's English text may appear in the details list but not in the list shown to
        // the user.
        EXPECT_TRUE(hatalar.filter(u"I/O error"_s).isEmpty());
        EXPECT_FALSE(t->Tablolar.VeritabaniBaglantiHataAyrintilari.filter(u"I/O error"_s).isEmpty());
        for (const QString &h : hatalar)
            EXPECT_FALSE(h.contains(kSifre));
        EXPECT_FALSE(QFileInfo::exists(Klasor() + u"/yok"_s));
        // After a failure no table of the model may keep a pointer to the connection, which the
        // run has given up by then.
        for (const auto &tablo : t->Tablolar)
            EXPECT_EQ(tablo->Connection, nullptr);
    }
    {
        // A model that did not load never reaches the upgrade: nothing of the database is dropped.
        calistir({u"CREATE TABLE MEVCUT (A INTEGER)"_s});
        TVeriTAsarimi bos;
        // The text ends inside its elements, so loading throws and the model is left without
        // tables.
        EXPECT_THROW(bos.SetXML({u"<Database><Tables>"_s}), TVeritabaniHatasi);
        // The most dangerous combination: removal is asked for, and for a model without tables
        // MEVCUT would be one the schema does not name. The run must stop before its first
        // statement.
        EXPECT_FALSE(olustur(bos, 1, QString(), true));
        ASSERT_EQ(bos.Tablolar.VeritabaniBaglantiHatalari.size(), 1);
        EXPECT_TRUE(bos.Tablolar.VeritabaniBaglantiHatalari.first().startsWith(u"Veri tasarımında tablo yok"_s));
        // The list is emptied by each run, so an empty list means that not even the version was
        // read.
        EXPECT_TRUE(SonOlusturmaKomutlari.isEmpty());
        EXPECT_TRUE(tabloVar(u"MEVCUT"_s));
        // Nor is a missing file created for it.
        EXPECT_FALSE(olustur(bos, 1, Klasor() + u"/BOS.FDB"_s));
        EXPECT_FALSE(QFileInfo::exists(Klasor() + u"/BOS.FDB"_s));
    }
}

// --- triggers and procedures: what counts as unchanged ---------------------------------------------------------

TEST_F(Olusturucu, ATriggerIsAlteredWhenItsBodyOrHeaderChanged)
{
    const QStringList govde = {u"AS"_s, u"begin"_s, u"  IF (1 = 0) THEN EXIT;"_s, u"end"_s};
    const QString ilk = u"ACTIVE BEFORE INSERT OR UPDATE POSITION 3"_s;
    struct Durum
    {
        QString baslik;
        bool alter;
    };
    // Case and blanks make no difference, and neither does a header that leaves out ACTIVE, the
    // position or everything. A change of the state, the position, the moment or the events has to
    // be sent.
    const QList<Durum> durumlar = {
        {ilk, false},
        {u"  active  before insert or update position 3 "_s, false},
        {u"INACTIVE BEFORE INSERT OR UPDATE POSITION 3"_s, true},
        {u"ACTIVE BEFORE INSERT OR UPDATE POSITION 4"_s, true},
        {u"ACTIVE BEFORE INSERT POSITION 3"_s, true},
        {u"ACTIVE AFTER INSERT OR UPDATE POSITION 3"_s, true},
        {u"ACTIVE BEFORE INSERT OR UPDATE OR DELETE POSITION 3"_s, true},
        {u"BEFORE INSERT OR UPDATE POSITION 3"_s, false},
        // What the code leaves out, ALTER leaves as it was: not a change.
        {u"ACTIVE BEFORE INSERT OR UPDATE"_s, false},
        {u""_s, false},
    };
    TVeritabani vt;
    vt.DatabaseName = VeritabaniYolu();
    vt.Connect();
    // The steps are called one by one on a small table with a live connection, without
    // CreateDataBase and its version check, so each call really compares the trigger with the
    // catalog.
    TFirebirdTableCreator tablo(u"TRG"_s, &vt);
    tablo.FieldDefs.Add(u"A"_s, fbtInteger);
    ASSERT_TRUE(CreateTable(tablo, false));
    TFirebirdTrigger *g = tablo.Triggers.Add();
    g->Name = u"TG_TRG"_s;
    for (const Durum &d : durumlar) {
        // Back to the first form, then to the case.
        g->Code = QStringList{ilk} + govde;
        // Brings the catalog back to the first form, so that a case does not depend on the one
        // before it.
        ASSERT_TRUE(CreateTriggers(tablo));
        g->Code = QStringList{d.baslik} + govde;
        // The list is cleared by hand because the step is called directly; otherwise the
        // statements that restored the first form would be counted too.
        SonOlusturmaKomutlari.clear();
        ASSERT_TRUE(CreateTriggers(tablo)) << d.baslik.toStdString();
        EXPECT_EQ(degisiklikler().size(), d.alter ? 1 : 0) << d.baslik.toStdString();
        // What was sent is what the catalog holds now: a second pass sends nothing.
        SonOlusturmaKomutlari.clear();
        ASSERT_TRUE(CreateTriggers(tablo));
        EXPECT_TRUE(degisiklikler().isEmpty()) << d.baslik.toStdString();
    }
    // One character of the body.
    g->Code = QStringList{ilk, u"AS"_s, u"begin"_s, u"  IF (1 = 2) THEN EXIT;"_s, u"end"_s};
    SonOlusturmaKomutlari.clear();
    ASSERT_TRUE(CreateTriggers(tablo));
    ASSERT_EQ(degisiklikler().size(), 1);
    EXPECT_TRUE(degisiklikler().first().startsWith(u"ALTER TRIGGER TG_TRG\n"_s));
}

TEST_F(Olusturucu, AProcedureIsAlteredWhenItsParametersChanged)
{
    const QStringList govde = {u"AS"_s, u"begin"_s, u"  suspend;"_s, u"end"_s};
    // The first form holds one parameter for each thing compared below: a plain type, a length
    // with a character set, precision and scale, NOT NULL, a BLOB subtype and a floating type.
    const QString ilk = u"(A INTEGER, B VARCHAR(10) CHARACTER SET UTF8, C DECIMAL(18,4) NOT NULL)\n"
                        u"RETURNS (X NUMERIC(9,2), Y BLOB SUB_TYPE TEXT, Z DOUBLE PRECISION)"_s;
    struct Durum
    {
        QString baslik;
        bool alter;
    };
    // Other spellings of the same thing count as unchanged: int for INTEGER, sub_type 1 for TEXT,
    // extra blanks, a comment, a segment size. A different type, length, character set, NOT NULL,
    // order, name or number of parameters is sent, and so is DECIMAL against NUMERIC with the same
    // digits.
    const QList<Durum> durumlar = {
        {ilk, false},
        {u"( a int , b varchar( 10 ) character set utf8, c decimal(18, 4) not null ) -- comment\n"
         u"returns (x numeric(9,2), y blob sub_type 1 segment size 80, z double precision)"_s,
         false},
        {u"(A INTEGER, B VARCHAR(10), C DECIMAL(18,4) NOT NULL)\n"
         u"RETURNS (X NUMERIC(9,2), Y BLOB SUB_TYPE TEXT, Z DOUBLE PRECISION)"_s,
         false}, // no set named: not compared
        {u"(A BIGINT, B VARCHAR(10) CHARACTER SET UTF8, C DECIMAL(18,4) NOT NULL)\n"
         u"RETURNS (X NUMERIC(9,2), Y BLOB SUB_TYPE TEXT, Z DOUBLE PRECISION)"_s,
         true},
        {u"(A INTEGER, B VARCHAR(11) CHARACTER SET UTF8, C DECIMAL(18,4) NOT NULL)\n"
         u"RETURNS (X NUMERIC(9,2), Y BLOB SUB_TYPE TEXT, Z DOUBLE PRECISION)"_s,
         true},
        {u"(A INTEGER, B VARCHAR(10) CHARACTER SET WIN1254, C DECIMAL(18,4) NOT NULL)\n"
         u"RETURNS (X NUMERIC(9,2), Y BLOB SUB_TYPE TEXT, Z DOUBLE PRECISION)"_s,
         true},
        {u"(A INTEGER, B VARCHAR(10) CHARACTER SET UTF8, C DECIMAL(18,4))\n"
         u"RETURNS (X NUMERIC(9,2), Y BLOB SUB_TYPE TEXT, Z DOUBLE PRECISION)"_s,
         true},
        {u"(A INTEGER, B VARCHAR(10) CHARACTER SET UTF8, C NUMERIC(18,4) NOT NULL)\n"
         u"RETURNS (X NUMERIC(9,2), Y BLOB SUB_TYPE TEXT, Z DOUBLE PRECISION)"_s,
         true},
        {u"(B VARCHAR(10) CHARACTER SET UTF8, A INTEGER, C DECIMAL(18,4) NOT NULL)\n"
         u"RETURNS (X NUMERIC(9,2), Y BLOB SUB_TYPE TEXT, Z DOUBLE PRECISION)"_s,
         true},
        {u"(A INTEGER, B VARCHAR(10) CHARACTER SET UTF8, C DECIMAL(18,4) NOT NULL)\n"
         u"RETURNS (X NUMERIC(9,3), Y BLOB SUB_TYPE TEXT, Z DOUBLE PRECISION)"_s,
         true},
        {u"(A INTEGER, B VARCHAR(10) CHARACTER SET UTF8, C DECIMAL(18,4) NOT NULL)\n"
         u"RETURNS (X NUMERIC(9,2), Y BLOB SUB_TYPE TEXT, Z DOUBLE PRECISION, W INTEGER)"_s,
         true},
        {u"(A INTEGER, B VARCHAR(10) CHARACTER SET UTF8, C DECIMAL(18,4) NOT NULL)\n"
         u"RETURNS (X NUMERIC(9,2), Y BLOB SUB_TYPE TEXT, ZZ DOUBLE PRECISION)"_s,
         true},
        // What the small parser does not follow is sent again.
        {u"(A INTEGER, B VARCHAR(10) CHARACTER SET UTF8, C DECIMAL(18,4) NOT NULL = 0)\n"
         u"RETURNS (X NUMERIC(9,2), Y BLOB SUB_TYPE TEXT, Z DOUBLE PRECISION)"_s,
         true},
    };
    TVeritabani vt;
    vt.DatabaseName = VeritabaniYolu();
    vt.Connect();
    // Holds the procedure and the errors only; the step gets its connection as an argument.
    TFirebirdDatabaseDesigner d;
    TFirebirdStoredProcedure *p = d.Prosedurler.Add();
    p->Name = u"P_DENEME"_s;
    for (const Durum &c : durumlar) {
        // Code is a list of lines, so the header is split where it breaks. The first form is put
        // back before each case, as for the triggers.
        p->Code = ilk.split(u'\n') + govde;
        ASSERT_TRUE(CreateProcedures(d, &vt)) << d.VeritabaniBaglantiHatalari.join(u'\n').toStdString();
        p->Code = c.baslik.split(u'\n') + govde;
        SonOlusturmaKomutlari.clear();
        ASSERT_TRUE(CreateProcedures(d, &vt))
            << c.baslik.toStdString() << " " << d.VeritabaniBaglantiHatalari.join(u'\n').toStdString();
        // Catalog reads are left out of the count, so 0 means the step compared the procedure and
        // found nothing to send.
        EXPECT_EQ(degisiklikler().size(), c.alter ? 1 : 0) << c.baslik.toStdString();
    }
}
