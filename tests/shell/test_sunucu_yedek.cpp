#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "database/VeritabaniKimligi.h"
#include "database/VeritabaniYedek.h"
#include "shell/Bakim.h"
#include "shell/SunucuAraclari.h"
#include "tests/support/DosyaBoyuSiniri.h"
#include "tests/support/TestVeritabani.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <map>
#include <optional>

#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

// The embedded engine's restore asks the process's terminal for the next volume of a backup that ends early, and
// waits for an answer there. The test gives up its terminal, as a program started from the desktop has none, so
// that the engine reads the end of its input at once.
void terminaliBirak()
{
    if (::getsid(0) != ::getpid()) {
        const int tty = ::open("/dev/tty", O_RDWR | O_NOCTTY);
        if (tty >= 0) {
            ::ioctl(tty, TIOCNOTTY);
            ::close(tty);
        }
    }
    const int bos = ::open("/dev/null", O_RDONLY);
    if (bos >= 0) {
        ::dup2(bos, STDIN_FILENO);
        ::close(bos);
    }
}

class TamYedek : public TamVeritabaniTesti
{
protected:
    void SetUp() override
    {
        TamVeritabaniTesti::SetUp();
        GOMULU_MOTOR_GEREKIR("the files are moved and compared on this machine");
    }

    void satirlariEkle()
    {
        Calistir("INSERT INTO PEL_PERSONEL_LISTESI (FIRMA_KODU, YIL, PERSONEL_ID) VALUES ('A', 2023, 7)");
        Calistir("INSERT INTO PEL_PERSONEL_LISTESI (FIRMA_KODU, YIL, PERSONEL_ID) VALUES ('B', 2024, 9)");
        Calistir("INSERT INTO PEL_PERSONEL_LISTESI (FIRMA_KODU, YIL, PERSONEL_ID) VALUES ('C', 2024, 11)");
    }

    // The rows of every user table of a database file.
    static std::map<QString, int> tabloSatirlari(const QString &dosya)
    {
        TVeritabani v;
        v.DatabaseName = dosya;
        v.KullaniciAdi = "SYSDBA";
        v.Connect();
        QStringList tablolar;
        {
            TSorgu s(&v, v.DefaultTransaction());
            s.SetSQL("SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 AND "
                     "RDB$VIEW_BLR IS NULL");
            for (s.ExecQuery(); !s.Eof(); s.Next())
                tablolar << s.Value(0).toString();
        }
        std::map<QString, int> sonuc;
        for (const QString &t : tablolar) {
            TSorgu s(&v, v.DefaultTransaction());
            s.SetSQL("SELECT COUNT(*) FROM \"" + t + "\"");
            s.ExecQuery();
            sonuc[t] = s.Value(0).toInt();
        }
        v.Disconnect();
        return sonuc;
    }

    // What lies beside a restored database besides itself: files put aside and unfinished restores.
    static QStringList kenardakiler(const QString &klasor)
    {
        return QDir(klasor).entryList({"DATA_GeriYuklemeOncesi_*", "*.geriyukleniyor"},
                                      QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    }

    // A database of the program holding every row of this test's database, at geri/DATA.FDB, restored from a backup
    // of it taken at yedek.
    QString geriYuklenmis(const QString &yedek)
    {
        Baglanti()->DefaultUpdateTransaction()->Commit();
        const TYedekSonucu alindi = TamYedekAl(VeritabaniYolu(), yedek, {});
        EXPECT_TRUE(alindi.Tamam) << alindi.Hata.toStdString();
        QDir().mkpath(Klasor() + "/geri");
        const QString hedef = Klasor() + "/geri/DATA.FDB";
        const TYedekSonucu yuklendi = TamYedektenGeriYukle(yedek, hedef, {});
        EXPECT_TRUE(yuklendi.Tamam) << yuklendi.Hata.toStdString();
        return hedef;
    }
};

} // namespace

// A whole-database backup through the service manager, restored through it into a new file: every table holds the
// rows it held. A restore over an existing file keeps that file beside it.
TEST_F(TamYedek, TheBackupRestoresWithEveryRowAndTheOldFileIsKept)
{
    satirlariEkle();
    Baglanti()->DefaultUpdateTransaction()->Commit();
    const QString yedek = Klasor() + "/Kordivan_Pelorin_Yedek.FBK";
    QStringList satirlar;
    const TYedekSonucu alindi =
        TamYedekAl(VeritabaniYolu(), yedek, [&](const QString &s) { satirlar << YedekSatiriniCevir(s); });
    ASSERT_TRUE(alindi.Tamam) << alindi.Hata.toStdString();
    EXPECT_TRUE(QFileInfo(yedek).size() > 0);
    EXPECT_FALSE(QFileInfo::exists(yedek + ".yaziliyor"));
    // the verbose output arrived line by line, in Turkish
    EXPECT_TRUE(satirlar.contains("PEL_PERSONEL_LISTESI tablosuna veriler yazılıyor"))
        << satirlar.join('\n').toStdString();
    EXPECT_TRUE(satirlar.contains("3 adet kayıt yazıldı"));

    QDir().mkpath(Klasor() + "/geri");
    const QString hedef = Klasor() + "/geri/DATA.FDB";
    const TYedekSonucu yuklendi = TamYedektenGeriYukle(yedek, hedef, {});
    ASSERT_TRUE(yuklendi.Tamam) << yuklendi.Hata.toStdString();
    const auto asil = tabloSatirlari(VeritabaniYolu());
    EXPECT_GT(asil.size(), 100u);
    EXPECT_EQ(asil.at("PEL_PERSONEL_LISTESI"), 3);
    EXPECT_EQ(tabloSatirlari(hedef), asil);

    // once more over the restored file, which took a row since: the replaced one stays beside it as it was
    {
        TVeritabani v;
        v.DatabaseName = hedef;
        v.Connect();
        v.Calistir("INSERT INTO PEL_PERSONEL_LISTESI (FIRMA_KODU, YIL, PERSONEL_ID) VALUES ('D', 2024, 13)",
                   v.DefaultUpdateTransaction());
        v.DefaultUpdateTransaction()->Commit();
        v.Disconnect();
    }
    ASSERT_TRUE(TamYedektenGeriYukle(yedek, hedef, {}).Tamam);
    const QStringList eskiler = QDir(Klasor() + "/geri").entryList({"DATA_GeriYuklemeOncesi_*.FDB"}, QDir::Files);
    ASSERT_EQ(eskiler.size(), 1);
    EXPECT_EQ(kenardakiler(Klasor() + "/geri"), eskiler);
    EXPECT_EQ(tabloSatirlari(hedef), asil);
    EXPECT_EQ(tabloSatirlari(Klasor() + "/geri/" + eskiler.first()).at("PEL_PERSONEL_LISTESI"), 4);
    // the backup and the database it became are their owner's alone
    EXPECT_TRUE(YalnizSahibininMi(yedek));
    EXPECT_TRUE(YalnizSahibininMi(hedef));
}

// A backup cut short (a copy that stopped halfway, a full disk) restores only part of its rows, and the engine's
// service ends on its "Backup incomplete" line without a failure: the restore is refused, and the database keeps
// every row, with nothing left beside it.
TEST_F(TamYedek, ACutBackupIsRefusedAndTheDatabaseKeepsEveryRow)
{
    satirlariEkle();
    // enough rows that the cut falls inside the data
    Calistir("INSERT INTO PEL_PERSONEL_LISTESI (FIRMA_KODU, YIL, PERSONEL_ID) SELECT FIRST 30000 'K', 2025, "
             "ROW_NUMBER() OVER () FROM RDB$FIELDS A CROSS JOIN RDB$RELATIONS B");
    const QString yedek = Klasor() + "/tam.FBK";
    const QString hedef = geriYuklenmis(yedek);
    const auto asil = tabloSatirlari(hedef);
    ASSERT_EQ(asil.at("PEL_PERSONEL_LISTESI"), 30003);

    terminaliBirak();
    const QString kesik = Klasor() + "/kesik.FBK";
    ASSERT_TRUE(QFile::copy(yedek, kesik));
    ASSERT_TRUE(QFile::resize(kesik, QFileInfo(yedek).size() / 2));
    QStringList satirlar;
    const TYedekSonucu olmadi = TamYedektenGeriYukle(kesik, hedef, [&](const QString &s) { satirlar << s; });
    EXPECT_FALSE(olmadi.Tamam);
    EXPECT_TRUE(olmadi.Hata.startsWith("Yedek dosyası eksik ya da bozuk")) << olmadi.Hata.toStdString();
    EXPECT_TRUE(olmadi.Hata.section('\n', 0, 0).endsWith("Geri yükleme yapılmadı; veritabanı olduğu gibi duruyor."))
        << olmadi.Hata.toStdString();
    EXPECT_FALSE(satirlar.isEmpty());
    EXPECT_EQ(tabloSatirlari(hedef), asil);
    EXPECT_EQ(kenardakiler(Klasor() + "/geri"), QStringList());
}

// A backup of some other database is refused before anything is replaced: the database and its folder stay as
// they were.
TEST_F(TamYedek, AForeignBackupIsRefusedBeforeAnythingIsReplaced)
{
    satirlariEkle();
    const QString hedef = geriYuklenmis(Klasor() + "/tam.FBK");
    const auto asil = tabloSatirlari(hedef);
    struct TDurum
    {
        const char *ad;
        bool programinki; // made from a copy of the program's database, else a new file
        QStringList komutlar;
        const char *neden;
    };
    const QList<TDurum> durumlar = {
        {"another program's database",
         false,
         {"CREATE TABLE MUSTERILER (ID INTEGER, ADI VARCHAR(40))", "INSERT INTO MUSTERILER VALUES (1, 'Bir')"},
         "bu programın veritabanının yedeği değil"},
        {"a version table and none of the program's tables",
         false,
         {"CREATE TABLE DBVERSION (ID INTEGER, VERSION INTEGER, DURUM INTEGER)",
          QString("INSERT INTO DBVERSION VALUES (1, %1, 0)").arg(PELORIN_DATA_VERSION)},
         "tabloları yok"},
        {"the program's tables without its version table",
         true,
         {"DROP TABLE DBVERSION"},
         "bu programın veritabanının yedeği değil"},
        {"a database of a newer program",
         true,
         {QString("UPDATE DBVERSION SET VERSION = %1").arg(PELORIN_DATA_VERSION + 1)},
         "daha yeni"},
        // code that would run in the program's database once it took its place
        {"a trigger on connect",
         true,
         {"CREATE TRIGGER YABANCI_BAGLANTI ACTIVE ON CONNECT AS BEGIN END"},
         "YABANCI_BAGLANTI tetikleyicisi"},
        {"a procedure of its own in an older database",
         true,
         {QString("UPDATE DBVERSION SET VERSION = %1").arg(PELORIN_DATA_VERSION - 1),
          "CREATE PROCEDURE YABANCI_YORDAM AS BEGIN END"},
         "YABANCI_YORDAM yordamı"},
    };
    int sira = 0;
    for (const TDurum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        const QString dosya = Klasor() + QString("/yabanci%1.FDB").arg(++sira);
        if (d.programinki)
            ASSERT_TRUE(QFile::copy(hedef, dosya));
        else
            TVeritabani::VeritabaniOlustur(dosya, "SYSDBA", QString(), 4096, "WIN1254", 3);
        {
            TVeritabani v;
            v.DatabaseName = dosya;
            v.Connect();
            for (const QString &k : d.komutlar) {
                v.Calistir(k, v.DefaultUpdateTransaction());
                v.DefaultUpdateTransaction()->Commit();
            }
            v.Disconnect();
        }
        const QString yedek = dosya.chopped(4) + ".FBK";
        ASSERT_TRUE(TamYedekAl(dosya, yedek, {}).Tamam);
        const TYedekSonucu olmadi = TamYedektenGeriYukle(yedek, hedef, {});
        EXPECT_FALSE(olmadi.Tamam);
        EXPECT_TRUE(olmadi.Hata.contains(d.neden)) << olmadi.Hata.toStdString();
        EXPECT_EQ(tabloSatirlari(hedef), asil);
        EXPECT_EQ(kenardakiler(Klasor() + "/geri"), QStringList());
    }
}

// A cancel passes the rest of the output over and leaves no backup file; a failing service leaves nothing either,
// and a backup that cannot be restored leaves the database as it was.
TEST_F(TamYedek, ACancelledOrFailedServiceLeavesNoFileAndTheDatabaseAsItWas)
{
    satirlariEkle();
    Baglanti()->DefaultUpdateTransaction()->Commit();
    const QString yedek = Klasor() + "/iptal.FBK";
    int gelen = 0;
    const TYedekSonucu iptal = TamYedekAl(
        VeritabaniYolu(), yedek, [&](const QString &) { ++gelen; }, [] { return true; });
    EXPECT_TRUE(iptal.Iptal);
    EXPECT_FALSE(iptal.Tamam);
    EXPECT_EQ(gelen, 1);
    EXPECT_FALSE(QFileInfo::exists(yedek));
    EXPECT_FALSE(QFileInfo::exists(yedek + ".yaziliyor"));

    QFile bozuk(Klasor() + "/BOZUK.FDB");
    ASSERT_TRUE(bozuk.open(QIODevice::WriteOnly));
    bozuk.write(QByteArray(8192, 'x'));
    bozuk.close();
    const TYedekSonucu hata = TamYedekAl(bozuk.fileName(), Klasor() + "/bozuk.FBK", {});
    EXPECT_FALSE(hata.Tamam);
    EXPECT_TRUE(hata.Hata.startsWith("Yedekleme servisi başlatılamadığından")) << hata.Hata.toStdString();
    EXPECT_FALSE(QFileInfo::exists(Klasor() + "/bozuk.FBK"));

    // the "backup" is no backup: the database keeps its rows, nothing is left beside it
    QDir().mkpath(Klasor() + "/geri");
    const QString hedef = Klasor() + "/geri/DATA.FDB";
    ASSERT_TRUE(QFile::copy(bozuk.fileName(), Klasor() + "/geri/bozuk.FBK"));
    ASSERT_TRUE(TamYedekAl(VeritabaniYolu(), Klasor() + "/iyi.FBK", {}).Tamam);
    ASSERT_TRUE(TamYedektenGeriYukle(Klasor() + "/iyi.FBK", hedef, {}).Tamam);
    const TYedekSonucu olmadi = TamYedektenGeriYukle(Klasor() + "/geri/bozuk.FBK", hedef, {});
    EXPECT_FALSE(olmadi.Tamam);
    EXPECT_FALSE(olmadi.Hata.isEmpty());
    EXPECT_EQ(tabloSatirlari(hedef).at("PEL_PERSONEL_LISTESI"), 3);
    EXPECT_EQ(QDir(Klasor() + "/geri")
                  .entryList({"DATA_GeriYuklemeOncesi_*", "*.geriyukleniyor"},
                             QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot),
              QStringList());
    // a database another attachment holds is not put aside
    const TYedekSonucu acik = TamYedektenGeriYukle(Klasor() + "/iyi.FBK", VeritabaniYolu(), {});
    EXPECT_FALSE(acik.Tamam);
    EXPECT_TRUE(acik.Hata.contains("başka bir programda")) << acik.Hata.toStdString();
    EXPECT_EQ(QDir(Klasor()).entryList({"DATA_GeriYuklemeOncesi_*", "*.geriyukleniyor"},
                                       QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot),
              QStringList());
    EXPECT_EQ(Tek("SELECT COUNT(*) FROM PEL_PERSONEL_LISTESI").toInt(), 3);
}

// Each backup of this machine has its digest beside it. A backup with a byte changed since (the format itself
// carries no checksum) or with a digest that is none is refused before anything is touched; one without a digest is
// left to the screen to ask about, and restores.
TEST_F(TamYedek, ABackupChangedSinceItWasTakenIsRefused)
{
    satirlariEkle();
    const QString yedek = Klasor() + "/tam.FBK";
    const QString hedef = geriYuklenmis(yedek);
    ASSERT_TRUE(QFileInfo::exists(YedekOzetDosyasi(yedek)));
    EXPECT_TRUE(YalnizSahibininMi(YedekOzetDosyasi(yedek)));
    EXPECT_EQ(YedekOzetiniDenetle(yedek), TYedekOzetDurumu::Tutuyor);
    const auto asil = tabloSatirlari(hedef);

    const QByteArray veri = [&] {
        QFile f(yedek);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    ASSERT_GT(veri.size(), 1000);
    QByteArray degismis = veri;
    degismis[degismis.size() - 40] = char(degismis.at(degismis.size() - 40) ^ 0x01);
    const QByteArray ozet = [&] {
        QFile f(YedekOzetDosyasi(yedek));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    struct TDurum
    {
        const char *ad;
        QByteArray yedek;
        std::optional<QByteArray> ozet;
        TYedekOzetDurumu durum;
        const char *neden; // of a refusal
    };
    const TDurum durumlar[] = {
        {"a byte changed near the end", degismis, ozet, TYedekOzetDurumu::Tutmuyor, "özeti tutmuyor"},
        {"a digest file that holds no digest", veri, QByteArray("bozuk\n"), TYedekOzetDurumu::Tutmuyor,
         "özet dosyası okunamadı ya da bozuk"},
        {"no digest beside it", veri, std::nullopt, TYedekOzetDurumu::Yok, nullptr},
        {"a copy under another name with its digest", veri, ozet, TYedekOzetDurumu::Tutuyor, nullptr},
    };
    int sira = 0;
    for (const TDurum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        const QString kopya = Klasor() + QString("/kopya%1.FBK").arg(++sira);
        {
            QFile f(kopya);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(d.yedek);
        }
        if (d.ozet) {
            QFile f(YedekOzetDosyasi(kopya));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(*d.ozet);
        }
        QString neden;
        EXPECT_EQ(YedekOzetiniDenetle(kopya, &neden), d.durum);
        const TYedekSonucu sonuc = TamYedektenGeriYukle(kopya, hedef, {});
        EXPECT_EQ(sonuc.Tamam, d.neden == nullptr) << sonuc.Hata.toStdString();
        if (d.neden) {
            const QString ilk = sonuc.Hata.section('\n', 0, 0);
            EXPECT_TRUE(ilk.contains(d.neden)) << sonuc.Hata.toStdString();
            EXPECT_TRUE(ilk.endsWith("Geri yükleme yapılmadı; veritabanı olduğu gibi duruyor.")) << ilk.toStdString();
            EXPECT_TRUE(sonuc.Hata.section('\n', 1).contains(QString("kopya%1.FBK").arg(sira)))
                << sonuc.Hata.toStdString();
        }
        EXPECT_EQ(tabloSatirlari(hedef), asil);
        for (const QString &k : kenardakiler(Klasor() + "/geri"))
            if (k.endsWith(".FDB"))
                QFile::remove(Klasor() + "/geri/" + k);
        EXPECT_EQ(kenardakiler(Klasor() + "/geri"), QStringList());
    }
}

// The file a restore writes into lies in a folder beside the database that only its owner may enter, from the
// engine's first line on (the engine gives each file it creates rights for its group); one a restore cut short left
// is removed at the next start, whatever its form.
TEST_F(TamYedek, TheRestoresWorkingFileIsTheOwnersAloneAndALeftOneIsRemoved)
{
    satirlariEkle();
    Baglanti()->DefaultUpdateTransaction()->Commit();
    const QString yedek = Klasor() + "/tam.FBK";
    ASSERT_TRUE(TamYedekAl(VeritabaniYolu(), yedek, {}).Tamam);
    QDir().mkpath(Klasor() + "/geri");
    const QString hedef = Klasor() + "/geri/DATA.FDB";
    const QString calisma = GeriYuklemeCalismaAdi(hedef);
    EXPECT_EQ(calisma, hedef + ".geriyukleniyor");
    const auto yalnizSahibinin = [](const QString &klasor) {
        const QFileInfo k(klasor);
        const auto digerleri = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther |
                               QFile::WriteOther | QFile::ExeOther;
        return k.isDir() && !k.isSymLink() && !(k.permissions() & digerleri);
    };
    int gorulen = 0, acikKalan = 0;
    QString ilkAcik;
    const TYedekSonucu sonuc = TamYedektenGeriYukle(yedek, hedef, [&](const QString &satir) {
        ++gorulen;
        if (!yalnizSahibinin(calisma) && acikKalan++ == 0)
            ilkAcik = satir;
    });
    ASSERT_TRUE(sonuc.Tamam) << sonuc.Hata.toStdString();
    EXPECT_GT(gorulen, 10);
    EXPECT_EQ(acikKalan, 0) << "from: " << ilkAcik.toStdString();
    EXPECT_TRUE(YalnizSahibininMi(hedef));
    EXPECT_EQ(kenardakiler(Klasor() + "/geri"), QStringList());

    // what a killed restore left: its folder with the half-written file, or the file alone of an older program
    for (const bool klasorlu : {true, false}) {
        SCOPED_TRACE(klasorlu ? "a folder" : "a file");
        const QString dosya = klasorlu ? calisma + "/DATA.FDB" : calisma;
        if (klasorlu) {
            ASSERT_TRUE(QDir().mkdir(calisma));
        }
        {
            QFile f(dosya);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(QByteArray(4096, 'x'));
        }
        EXPECT_TRUE(YarimKalanGeriYuklemeyiKaldir(hedef));
        EXPECT_FALSE(QFileInfo::exists(calisma));
        EXPECT_EQ(tabloSatirlari(hedef).at("PEL_PERSONEL_LISTESI"), 3);
    }
    EXPECT_TRUE(YarimKalanGeriYuklemeyiKaldir(hedef)); // nothing there is no failure
}

// A disk that cannot hold the backup: the user learns that the backup file could not be written, by its name, and
// no file is left under the backup's names.
TEST_F(TamYedek, ABackupTheDiskCannotHoldSaysWhichFileCouldNotBeWritten)
{
    satirlariEkle();
    Calistir("INSERT INTO PEL_PERSONEL_LISTESI (FIRMA_KODU, YIL, PERSONEL_ID) SELECT FIRST 20000 'K', 2025, "
             "ROW_NUMBER() OVER () FROM RDB$FIELDS A CROSS JOIN RDB$RELATIONS B");
    Baglanti()->DefaultUpdateTransaction()->Commit();
    const QString yedek = Klasor() + "/dolu.FBK";
    TYedekSonucu sonuc;
    {
        TDosyaBoyuSiniri sinir(64 * 1024);
        sonuc = TamYedekAl(VeritabaniYolu(), yedek, {});
    }
    EXPECT_FALSE(sonuc.Tamam);
    const QString ilk = sonuc.Hata.section('\n', 0, 0);
    EXPECT_TRUE(ilk.startsWith("Yedek dosyası yazılamadı")) << sonuc.Hata.toStdString();
    EXPECT_TRUE(ilk.contains("dolu.FBK")) << ilk.toStdString();
    EXPECT_FALSE(sonuc.Hata.contains("başlatılamadığından")) << sonuc.Hata.toStdString();
    EXPECT_EQ(QDir(Klasor()).entryList({"dolu.FBK*"}, QDir::Files), QStringList());
    // with room enough the same backup is taken
    EXPECT_TRUE(TamYedekAl(VeritabaniYolu(), yedek, {}).Tamam);
}

// A database restored in the place of another is another database for the files kept of it outside (an unsaved
// voucher's recovery file), and the same database named again is the same.
TEST_F(TamYedek, ADatabaseRestoredInPlaceIsAnotherDatabase)
{
    satirlariEkle();
    const QString yedek = Klasor() + "/tam.FBK";
    const QString hedef = geriYuklenmis(yedek);
    const auto kimligi = [](const QString &ad) {
        TVeritabani v;
        v.DatabaseName = ad;
        v.KullaniciAdi = "SYSDBA";
        v.Connect();
        const QString k = VeritabaniKimligi(ad, &v);
        v.Disconnect();
        return k;
    };
    const QString once = kimligi(hedef);
    EXPECT_TRUE(once.startsWith(QFileInfo(hedef).canonicalFilePath() + "|")) << once.toStdString();
    EXPECT_EQ(kimligi(Klasor() + "/geri/../geri/DATA.FDB"), once);
    ASSERT_TRUE(TamYedektenGeriYukle(yedek, hedef, {}).Tamam);
    const QString sonra = kimligi(hedef);
    EXPECT_NE(sonra, once);
    EXPECT_EQ(kimligi(hedef), sonra);
}

// The year's rows go in every table with YIL, and the dated periods of that year; other years stay. Nothing below
// 1900. The trailing-dot repair takes one dot a run.
TEST_F(TamYedek, TheYearDeletionAndTheFirmCodeRepairTouchOnlyTheirRows)
{
    satirlariEkle();
    Calistir("INSERT INTO PEL_PERSONEL_DONEMLER (DONEM, ACIKLAMA) VALUES ('2023-05-01', 'Mayıs')");
    Calistir("INSERT INTO PEL_PERSONEL_DONEMLER (DONEM, ACIKLAMA) VALUES ('2024-01-01', 'Ocak')");
    TTransaction tr(Baglanti(), {"write", "read_committed", "rec_version", "nowait"});
    tr.StartTransaction();
    const auto &tablolar = Tasarim().YuklenmisTablolar();
    EXPECT_EQ(YilVerileriniSil(*Baglanti(), tr, tablolar, 1899), 0);
    EXPECT_EQ(YilVerileriniSil(*Baglanti(), tr, tablolar, 2023), 2);
    tr.Commit();
    EXPECT_EQ(Tek("SELECT COUNT(*) FROM PEL_PERSONEL_LISTESI WHERE YIL = 2023", true).toInt(), 0);
    EXPECT_EQ(Tek("SELECT COUNT(*) FROM PEL_PERSONEL_LISTESI WHERE YIL = 2024", true).toInt(), 2);
    EXPECT_EQ(Tek("SELECT COUNT(*) FROM PEL_PERSONEL_DONEMLER", true).toInt(), 1);

    Calistir("UPDATE PEL_PERSONEL_LISTESI SET FIRMA_KODU = 'B..' WHERE FIRMA_KODU = 'B'");
    for (const char *beklenen : {"B.", "B", "B"}) {
        TTransaction t(Baglanti(), {"write", "read_committed", "rec_version", "nowait"});
        t.StartTransaction();
        FirmaKoduNoktasiDuzelt(*Baglanti(), t, tablolar);
        t.Commit();
        EXPECT_EQ(Tek("SELECT FIRMA_KODU FROM PEL_PERSONEL_LISTESI WHERE PERSONEL_ID = 9", true).toString(),
                  QString(beklenen));
    }
}
