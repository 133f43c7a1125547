// A firm/year backup is a database file the user brings from anywhere: reading it runs none of its code, a file
// whose code is not the program's own or whose table list leaves a table of the year out is refused before any of
// its rows is read and before anything of the live database is deleted, and the files it makes are the owner's.
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "firms/yedek/FirmaYedek.h"
#include "tests/support/TestVeritabani.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

using TSatirlar = QList<QVector<QVariant>>;

class FirmaYedekGuvenligi : public TamVeritabaniTesti
{
protected:
    QString yedek() const { return Klasor() + u"/F1_2024.FYD"_s; }

    void SetUp() override
    {
        TamVeritabaniTesti::SetUp();
        for (const char *firma : {"F1", "F2"}) {
            Calistir(u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI) VALUES (2024, '%1', 'Işık')"_s.arg(
                QLatin1StringView(firma)));
            for (int i = 1; i <= 3; ++i)
                Calistir(u"INSERT INTO PEL_MUH_FIS (YIL, FIRMA_KODU, FIS_NO, ACIKLAMA, BORC) VALUES (2024, '%1', %2, "
                         u"'Satır %2', %2)"_s.arg(QLatin1StringView(firma))
                             .arg(i));
            Calistir(u"INSERT INTO PEL_ORTAKLAR (YIL, FIRMA_KODU) VALUES (2024, '%1')"_s.arg(QLatin1StringView(firma)));
        }
    }

    // What a hostile file is after: the live voucher lines, the partners and the data version, committed.
    TSatirlar canliDurum()
    {
        return Satirlar(u"SELECT ID, FIRMA_KODU, FIS_NO, ACIKLAMA, BORC FROM PEL_MUH_FIS ORDER BY ID"_s, true) +
               Satirlar(u"SELECT ID, FIRMA_KODU FROM PEL_ORTAKLAR ORDER BY ID"_s, true) +
               Satirlar(u"SELECT VERSION FROM DBVERSION"_s, true);
    }

    // PSQL that wipes the live database's voucher lines and version through a connection of its own.
    QString yikici() const
    {
        const QString hedef = QString(VeritabaniYolu()).replace(u"'"_s, u"''''"_s);
        QString s;
        for (const char *komut : {"DELETE FROM PEL_MUH_FIS", "UPDATE DBVERSION SET VERSION = 0"})
            s += u"EXECUTE STATEMENT '%1' ON EXTERNAL '%2' AS USER 'SYSDBA' WITH AUTONOMOUS TRANSACTION; "_s.arg(
                QLatin1StringView(komut), hedef);
        return s;
    }

    // A copy of the backup with the statements run on it, committed; the last may plant code that runs at the next
    // attachment of the file.
    QString degistirilmis(const QString &ad, const QStringList &komutlar)
    {
        const QString kopya = Klasor() + u"/"_s + ad + u".FYD"_s;
        QFile::remove(kopya);
        EXPECT_TRUE(QFile::copy(yedek(), kopya));
        TVeritabani vt;
        vt.DatabaseName = kopya;
        vt.Connect();
        for (const QString &k : komutlar) {
            vt.Calistir(k, vt.DefaultUpdateTransaction());
            vt.DefaultUpdateTransaction()->Commit();
        }
        vt.Disconnect();
        return kopya;
    }
};

} // namespace

// Code of every kind the engine may run while a file is only read or checked, planted in a real backup: the check
// and the restore refuse the file and name what they found, and the live rows stay as they were.
TEST_F(FirmaYedekGuvenligi, ABackupCarryingCodeOfItsOwnIsRefusedAndRunsNothing)
{
    GOMULU_MOTOR_GEREKIR("the planted code reaches the live file by its path");
    ASSERT_TRUE(FirmaYiliniYedekle(u"F1"_s, 2024, yedek()).Tamam);
    const TSatirlar once = canliDurum();
    ASSERT_EQ(once.size(), 6 + 2 + 1);

    const struct
    {
        const char *ad;
        QStringList komutlar;
        QString neden;
    } durumlar[] = {
        {"a trigger on connect",
         {u"CREATE TRIGGER HILE_BAGLANTI ACTIVE ON CONNECT AS BEGIN %1 END"_s.arg(yikici())},
         u"HILE_BAGLANTI tetikleyicisi"_s},
        {"a trigger on transaction start",
         {u"CREATE TRIGGER HILE_ISLEM ACTIVE ON TRANSACTION START AS BEGIN %1 END"_s.arg(yikici())},
         u"HILE_ISLEM tetikleyicisi"_s},
        {"a function behind a computed column the restore reads",
         {u"CREATE FUNCTION HILE_FONKSIYON RETURNS VARCHAR(62) AS BEGIN %1 RETURN 'Satır'; END"_s.arg(yikici()),
          u"ALTER TABLE PEL_MUH_FIS DROP ACIKLAMA"_s,
          u"ALTER TABLE PEL_MUH_FIS ADD ACIKLAMA COMPUTED BY (HILE_FONKSIYON())"_s},
         u"HILE_FONKSIYON fonksiyonu"_s},
        {"a computed column alone",
         {u"ALTER TABLE PEL_MUH_FIS DROP ACIKLAMA"_s, u"ALTER TABLE PEL_MUH_FIS ADD ACIKLAMA COMPUTED BY ('x')"_s},
         u"PEL_MUH_FIS.ACIKLAMA hesaplanan alanı"_s},
        {"a procedure", {u"CREATE PROCEDURE HILE_YORDAM AS BEGIN %1 END"_s.arg(yikici())}, u"HILE_YORDAM yordamı"_s},
        {"a package",
         {u"CREATE PACKAGE HILE_PAKET AS BEGIN PROCEDURE P; END"_s,
          u"CREATE PACKAGE BODY HILE_PAKET AS BEGIN PROCEDURE P AS BEGIN %1 END END"_s.arg(yikici())},
         u"HILE_PAKET paketi"_s},
        {"a view of its own",
         {u"CREATE VIEW HILE_GORUNUM AS SELECT ID FROM PEL_MUH_FIS"_s},
         u"HILE_GORUNUM görünümü"_s},
        {"the program's own trigger rewritten",
         {u"CREATE OR ALTER TRIGGER TG_PEL_MUH_FIS_HESAP_GUID FOR PEL_MUH_FIS ACTIVE BEFORE INSERT OR UPDATE "
          u"POSITION 0 AS BEGIN %1 END"_s.arg(yikici())},
         u"TG_PEL_MUH_FIS_HESAP_GUID tetikleyicisi"_s},
        {"an external table",
         {u"CREATE TABLE HILE_DIS EXTERNAL FILE '/etc/hostname' (SATIR CHAR(10))"_s},
         u"HILE_DIS dış tablosu"_s},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.ad);
        const QString dosya = degistirilmis(u"kodlu"_s, d.komutlar);
        TFirmaYedekBilgisi b;
        const TFirmaYedekSonucu o = FirmaYedeginiOku(dosya, &b);
        EXPECT_EQ(canliDurum(), once) << "the check ran the file's code";
        EXPECT_FALSE(o.Tamam);
        EXPECT_TRUE(o.Hata.contains(d.neden)) << o.Hata.toStdString() << " | " << o.Ayrinti.toStdString();
        EXPECT_TRUE(o.Hata.contains(u"programın kendi veritabanında olmayan"_s)) << o.Hata.toStdString();

        const TFirmaYedekSonucu g = FirmaYiliniGeriYukle(dosya, u"F1"_s, 2024);
        EXPECT_EQ(canliDurum(), once) << "the restore ran the file's code or changed the year";
        EXPECT_FALSE(g.Tamam);
        EXPECT_TRUE(g.Hata.contains(d.neden)) << g.Hata.toStdString() << " | " << g.Ayrinti.toStdString();
        EXPECT_TRUE(g.Hata.contains(u"Firmanın kayıtları değiştirilmedi."_s)) << g.Hata.toStdString();
    }
    // the program's own backup still reads and restores
    ASSERT_TRUE(FirmaYedeginiOku(yedek(), nullptr).Tamam);
    const TFirmaYedekSonucu g = FirmaYiliniGeriYukle(yedek(), u"F1"_s, 2024);
    EXPECT_TRUE(g.Tamam) << g.Hata.toStdString() << " | " << g.Ayrinti.toStdString();
    EXPECT_EQ(canliDurum(), once);
}

// A table list that leaves out a table of the year would have the restore delete that table's rows and bring none
// back: such a file is refused before anything is deleted. Only a backup of an older data version whose own
// database has no such table (one the program made later) restores without it.
TEST_F(FirmaYedekGuvenligi, ATableListLeavingOutATableOfTheYearIsRefusedBeforeAnythingIsDeleted)
{
    ASSERT_TRUE(FirmaYiliniYedekle(u"F1"_s, 2024, yedek()).Tamam);
    Calistir(u"UPDATE PEL_MUH_FIS SET ACIKLAMA = 'şimdiki' WHERE FIRMA_KODU = 'F1'"_s);
    const TSatirlar once = canliDurum();
    const QString eski = QString::number(PELORIN_DATA_VERSION - 1);
    const auto eskiSurum = [&](QStringList komutlar) {
        return komutlar << u"UPDATE FIRMA_YEDEGI SET VERI_SURUMU = "_s + eski
                        << u"UPDATE DBVERSION SET VERSION = "_s + eski;
    };
    const QString listedenSil = u"DELETE FROM FIRMA_YEDEGI_TABLOLARI WHERE TABLO_ADI = '%1'"_s;
    const struct
    {
        const char *ad;
        QStringList komutlar;
        QString eksik;
    } durumlar[] = {
        {"a table left out of the list", {listedenSil.arg(u"PEL_MUH_FIS"_s)}, u"PEL_MUH_FIS"_s},
        {"an older backup leaving out a table its database has", eskiSurum({listedenSil.arg(u"PEL_ORTAKLAR"_s)}),
         u"PEL_ORTAKLAR"_s},
        {"a table left out of the list and the file",
         {listedenSil.arg(u"PEL_ORTAKLAR"_s), u"DROP TABLE PEL_ORTAKLAR"_s},
         u"PEL_ORTAKLAR"_s},
        {"an empty list", {u"DELETE FROM FIRMA_YEDEGI_TABLOLARI"_s}, QString()},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.ad);
        const QString dosya = degistirilmis(u"eksik"_s, d.komutlar);
        const TFirmaYedekSonucu o = FirmaYedeginiOku(dosya, nullptr);
        EXPECT_FALSE(o.Tamam);
        const TFirmaYedekSonucu g = FirmaYiliniGeriYukle(dosya, u"F1"_s, 2024);
        EXPECT_FALSE(g.Tamam);
        EXPECT_TRUE(g.Hata.contains(d.eksik)) << g.Hata.toStdString();
        EXPECT_TRUE(g.Hata.contains(u"Firmanın kayıtları değiştirilmedi."_s)) << g.Hata.toStdString();
        EXPECT_EQ(canliDurum(), once);
    }

    // an older backup made before the table existed: the year comes back without its rows of that table
    const QString dosya =
        degistirilmis(u"eski"_s, eskiSurum({listedenSil.arg(u"PEL_ORTAKLAR"_s), u"DROP TABLE PEL_ORTAKLAR"_s}));
    const TFirmaYedekSonucu g = FirmaYiliniGeriYukle(dosya, u"F1"_s, 2024);
    ASSERT_TRUE(g.Tamam) << g.Hata.toStdString() << " | " << g.Ayrinti.toStdString();
    EXPECT_EQ(Tek(u"SELECT COUNT(*) FROM PEL_MUH_FIS WHERE FIRMA_KODU = 'F1' AND ACIKLAMA STARTING 'Satır'"_s, true),
              QVariant(3));
    EXPECT_EQ(Tek(u"SELECT COUNT(*) FROM PEL_ORTAKLAR WHERE FIRMA_KODU = 'F1'"_s, true), QVariant(0));
    EXPECT_EQ(Tek(u"SELECT COUNT(*) FROM PEL_ORTAKLAR WHERE FIRMA_KODU = 'F2'"_s, true), QVariant(1));
}

// A backup holds a firm's books: only its owner may read the file, whatever the process's umask.
TEST_F(FirmaYedekGuvenligi, ABackupFileIsReadableByItsOwnerOnly)
{
    const mode_t onceki = ::umask(0);
    const TFirmaYedekSonucu y = FirmaYiliniYedekle(u"F1"_s, 2024, yedek());
    ::umask(onceki);
    ASSERT_TRUE(y.Tamam) << y.Hata.toStdString();
    struct stat durum = {};
    ASSERT_EQ(::stat(QFile::encodeName(yedek()).constData(), &durum), 0);
    EXPECT_EQ(durum.st_mode & 07777, 0600u);
}

// A backup of an older data version holds that version's bodies of the program's code, which the template no
// longer has byte for byte: it restores. What no version of the program has had is refused there all the same.
TEST_F(FirmaYedekGuvenligi, AnOlderBackupMayHoldOtherBodiesOfTheProgramsCodeOnly)
{
    GOMULU_MOTOR_GEREKIR("the planted code reaches the live file by its path");
    ASSERT_TRUE(FirmaYiliniYedekle(u"F1"_s, 2024, yedek()).Tamam);
    const TSatirlar once = canliDurum();
    const QString eski = QString::number(PELORIN_DATA_VERSION - 1);
    const QString eskiBaslik = u"UPDATE FIRMA_YEDEGI SET VERI_SURUMU = "_s + eski;
    const QString eskiSurum = u"UPDATE DBVERSION SET VERSION = "_s + eski;
    const QString baskaGovde = u"CREATE OR ALTER TRIGGER TG_PEL_MUH_FIS_HESAP_GUID FOR PEL_MUH_FIS ACTIVE BEFORE "
                               u"INSERT OR UPDATE POSITION 0 AS BEGIN END"_s;
    const struct
    {
        const char *ad;
        QStringList komutlar;
        QString neden; // empty: restores
    } durumlar[] = {
        {"the same body at the program's version", {baskaGovde}, u"TG_PEL_MUH_FIS_HESAP_GUID tetikleyicisi"_s},
        {"an older body of the program's trigger", {eskiBaslik, eskiSurum, baskaGovde}, QString()},
        {"a trigger on connect at an older version",
         {eskiBaslik, eskiSurum, u"CREATE TRIGGER HILE_BAGLANTI ACTIVE ON CONNECT AS BEGIN %1 END"_s.arg(yikici())},
         u"HILE_BAGLANTI tetikleyicisi"_s},
        {"a procedure of its own at an older version",
         {eskiBaslik, eskiSurum, u"CREATE PROCEDURE HILE_YORDAM AS BEGIN %1 END"_s.arg(yikici())},
         u"HILE_YORDAM yordamı"_s},
        {"an external table at an older version",
         {eskiBaslik, eskiSurum, u"CREATE TABLE HILE_DIS EXTERNAL FILE '/etc/hostname' (SATIR CHAR(10))"_s},
         u"HILE_DIS dış tablosu"_s},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.ad);
        const QString dosya = degistirilmis(u"eski_kodlu"_s, d.komutlar);
        const TFirmaYedekSonucu g = FirmaYiliniGeriYukle(dosya, u"F1"_s, 2024);
        EXPECT_EQ(canliDurum(), once) << "the restore ran the file's code or changed the year";
        EXPECT_EQ(g.Tamam, d.neden.isEmpty()) << g.Hata.toStdString() << " | " << g.Ayrinti.toStdString();
        EXPECT_TRUE(g.Hata.contains(d.neden)) << g.Hata.toStdString();
    }
}
