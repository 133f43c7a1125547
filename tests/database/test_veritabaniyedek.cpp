#include "database/FbServis.h"
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "database/VeritabaniKimligi.h"
#include "database/VeritabaniYedek.h"
#include "tests/support/TestVeritabani.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <ibase.h>
#include <unistd.h>

// What a restored database has to show before it may take the place of the program's database.
namespace {

class GeriYuklemeDenetimi : public TamVeritabaniTesti
{
protected:
    void SetUp() override
    {
        TamVeritabaniTesti::SetUp();
        GOMULU_MOTOR_GEREKIR("the backup is written and restored by the embedded engine's service");
    }

    // The test's database backed up and restored into GERI.FDB by the engine's service, with the restore's
    // verbose output.
    QStringList yedektenGeriYukle()
    {
        Baglanti()->DefaultUpdateTransaction()->Commit();
        TServisIstegi yedek;
        yedek.Eylem = isc_action_svc_backup;
        yedek.Metinler = {{isc_spb_dbname, VeritabaniYolu()}, {isc_spb_bkp_file, Klasor() + "/DATA.FBK"}};
        ServisCalistir("service_mgr", "SYSDBA", QString(), yedek);
        TServisIstegi geri;
        geri.Eylem = isc_action_svc_restore;
        geri.Metinler = {{isc_spb_bkp_file, Klasor() + "/DATA.FBK"}, {isc_spb_dbname, geriYuklenen()}};
        geri.Sayilar = {{isc_spb_options, isc_spb_res_create}};
        geri.Bayraklar = {isc_spb_verbose};
        return ServisCalistir("service_mgr", "SYSDBA", QString(), geri);
    }
    QString geriYuklenen() const { return Klasor() + "/GERI.FDB"; }

    QStringList tablolar() { return Baglanti()->TabloAdlari(); }
};

} // namespace

// The program's own database passes; one table short of its rows, a restore whose output stops before its end, a
// table of the program that is missing, are each refused with what is wrong. A database below the program's data
// version needs only the tables every version has had: its upgrade brings the rest.
TEST_F(GeriYuklemeDenetimi, ARestoredDatabaseIsTheProgramsWholeDatabaseOrIsRefused)
{
    for (int i = 1; i <= 3; ++i)
        Calistir(
            QString("INSERT INTO PEL_PERSONEL_LISTESI (FIRMA_KODU, YIL, PERSONEL_ID) VALUES ('A', 2024, %1)").arg(i));
    const QStringList cikti = yedektenGeriYukle();
    const QStringList programinkiler = tablolar();
    const int surum = PELORIN_DATA_VERSION;
    QString hata;
    ASSERT_TRUE(GeriYuklenenVeritabaniniDenetle(geriYuklenen(), "SYSDBA", QString(), cikti, surum, programinkiler,
                                                PELORIN_BOS_VERITABANI, &hata))
        << hata.toStdString();
    EXPECT_EQ(GeriYuklenenKayitSayilari(cikti).value("PEL_PERSONEL_LISTESI"), 3);

    QStringList kesik = cikti;
    while (!kesik.isEmpty() && !kesik.last().contains("restoring data for table"))
        kesik.removeLast();
    struct TDurum
    {
        const char *ad;
        QStringList cikti;
        int programSurumu;
        QStringList programTablolari;
        const char *neden; // empty: accepted
    };
    const QList<TDurum> durumlar = {
        {"the output stops before its end", kesik, surum, programinkiler, "Yedek dosyası eksik ya da bozuk"},
        {"a table of the program is missing", cikti, surum, programinkiler + QStringList{"PEL_YENI_TABLO"},
         "Yedekte programın şu tabloları yok: PEL_YENI_TABLO."},
        {"an older database without a later table", cikti, surum + 1, programinkiler + QStringList{"PEL_YENI_TABLO"},
         ""},
        {"a newer database", cikti, surum - 1, programinkiler, "daha yeni bir sürümüne ait"},
    };
    for (const TDurum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        hata.clear();
        const bool kabul =
            GeriYuklenenVeritabaniniDenetle(geriYuklenen(), "SYSDBA", QString(), d.cikti, d.programSurumu,
                                            d.programTablolari, PELORIN_BOS_VERITABANI, &hata);
        EXPECT_EQ(kabul, *d.neden == 0) << hata.toStdString();
        EXPECT_TRUE(hata.contains(QString::fromUtf8(d.neden))) << hata.toStdString();
    }

    {
        TVeritabani v;
        v.DatabaseName = geriYuklenen();
        v.Connect();
        v.Calistir("DELETE FROM PEL_PERSONEL_LISTESI WHERE PERSONEL_ID = 2", v.DefaultUpdateTransaction());
        v.DefaultUpdateTransaction()->Commit();
        v.Disconnect();
    }
    EXPECT_FALSE(GeriYuklenenVeritabaniniDenetle(geriYuklenen(), "SYSDBA", QString(), cikti, surum, programinkiler,
                                                 PELORIN_BOS_VERITABANI, &hata));
    EXPECT_EQ(hata, "Geri yüklenen veritabanı yedekteki kayıtları tam tutmuyor.\n"
                    "PEL_PERSONEL_LISTESI: yedekte 3 kayıt, geri yüklenen veritabanında 2 kayıt");
}

// The engine's tools tell some failures only in their output, the service itself ending well: a line of the tool
// marked as an error is a failure, whatever tool wrote it and however it is indented; the words of a clean run are
// not, even where they name errors. A clean backup and restore of the program's database pass through.
TEST_F(GeriYuklemeDenetimi, AnErrorLineOfTheToolsOutputIsAFailureAndACleanRunIsNot)
{
    const struct
    {
        const char *satir;
        bool hata;
    } durumlar[] = {
        {"gbak: ERROR:Unexpected end of file", true},
        {"gbak:ERROR:could not open file", true},
        {"ERROR: Backup incomplete", true},
        {"   gbak: ERROR: action cancelled by user", true},
        {"gbak:restoring data for table PEL_PERSONEL_LISTESI", false},
        {"gbak:    3 records restored", false},
        {"gbak:finishing, closing, and going home", false},
        {"gbak: the table ERRORS is restored: ERROR: none", false},
        {"", false},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.satir);
        EXPECT_EQ(ServisHataSatiriMi(d.satir), d.hata);
    }
    const QStringList temiz = yedektenGeriYukle();
    EXPECT_EQ(temiz.filter("finishing, closing, and going home").size(), 1) << temiz.join('\n').toStdString();
}

namespace {

class SunucudaGeriYukleme : public TamVeritabaniTesti
{
protected:
    void SetUp() override
    {
        TamVeritabaniTesti::SetUp();
        if (TestSunucusu().isEmpty())
            GTEST_SKIP() << "needs a Firebird server: set PELORIN_TEST_SUNUCUSU and PELORIN_TEST_SUNUCU_PAROLASI";
    }

    // A file of the test folder that the server writes into.
    QString sunucuya(const QString &ad) const { return TestBaglantiAdi(Klasor() + '/' + ad); }

    void yedekAl(const QString &veritabani, const QString &yedek)
    {
        TServisIstegi istek;
        istek.Eylem = isc_action_svc_backup;
        istek.Metinler = {{isc_spb_dbname, SunucudakiYol(veritabani)}, {isc_spb_bkp_file, yedek}};
        ServisCalistir(ServisYoneticisi(veritabani), "SYSDBA", TestSunucuParolasi(), istek);
    }

    bool geriYukle(const QString &yedek, const QString &veritabani, QString *eski, QString *hata)
    {
        return VeritabaniniGeriYukle(yedek, veritabani, "SYSDBA", TestSunucuParolasi(), PELORIN_DATA_VERSION,
                                     Baglanti()->TabloAdlari(), PELORIN_BOS_VERITABANI, {}, eski, hata);
    }
};

} // namespace

// Through a server the backup is restored beside the database and checked there too: the database is replaced
// only by a whole backup of the program, and what it held stays beside it as the server's backup of it; a cut or
// foreign backup changes nothing and leaves no copy behind. The server is on this machine, so its files are seen.
TEST_F(SunucudaGeriYukleme, TheServerRestoresBesideAndKeepsTheReplacedDatabase)
{
    for (int i = 1; i <= 3; ++i)
        Calistir(
            QString("INSERT INTO PEL_PERSONEL_LISTESI (FIRMA_KODU, YIL, PERSONEL_ID) VALUES ('A', 2024, %1)").arg(i));
    Calistir("INSERT INTO PEL_PERSONEL_LISTESI (FIRMA_KODU, YIL, PERSONEL_ID) SELECT FIRST 30000 'K', 2025, "
             "ROW_NUMBER() OVER () + 10 FROM RDB$FIELDS A CROSS JOIN RDB$RELATIONS B");
    yedekAl(BaglantiAdi(), Klasor() + "/tam.FBK");
    const QString hedef = sunucuya("DATA2.FDB");
    const QString sayim = "SELECT COUNT(*) FROM PEL_PERSONEL_LISTESI";
    const auto kenardakiler = [&] {
        return QDir(Klasor()).entryList({"DATA2_GeriYuklemeOncesi_*", "*.geriyukleniyor"}, QDir::Files);
    };

    QString eski, hata;
    ASSERT_TRUE(geriYukle(Klasor() + "/tam.FBK", hedef, &eski, &hata)) << hata.toStdString();
    EXPECT_TRUE(eski.isEmpty()); // nothing was there
    EXPECT_EQ(DosyadanTek(hedef, sayim).toInt(), 30003);
    {
        TVeritabani v;
        v.DatabaseName = hedef;
        v.Sifre = TestSunucuParolasi();
        v.Connect();
        v.Calistir("DELETE FROM PEL_PERSONEL_LISTESI WHERE FIRMA_KODU = 'K'", v.DefaultUpdateTransaction());
        v.DefaultUpdateTransaction()->Commit();
    }
    ASSERT_TRUE(geriYukle(Klasor() + "/tam.FBK", hedef, &eski, &hata)) << hata.toStdString();
    EXPECT_EQ(DosyadanTek(hedef, sayim).toInt(), 30003);
    EXPECT_EQ(QFileInfo(eski).fileName(), kenardakiler().value(0));
    EXPECT_EQ(kenardakiler().size(), 1);
    // the kept backup holds the replaced database
    TServisIstegi geri;
    geri.Eylem = isc_action_svc_restore;
    geri.Metinler = {{isc_spb_bkp_file, eski}, {isc_spb_dbname, Klasor() + "/ESKI.FDB"}};
    geri.Sayilar = {{isc_spb_options, isc_spb_res_create}};
    ServisCalistir(ServisYoneticisi(hedef), "SYSDBA", TestSunucuParolasi(), geri);
    EXPECT_EQ(DosyadanTek(sunucuya("ESKI.FDB"), sayim).toInt(), 3);

    QFile::copy(Klasor() + "/tam.FBK", Klasor() + "/kesik.FBK");
    ASSERT_TRUE(QFile::resize(Klasor() + "/kesik.FBK", QFileInfo(Klasor() + "/tam.FBK").size() / 2));
    QFile::setPermissions(Klasor() + "/kesik.FBK", QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    TVeritabani::VeritabaniOlustur(sunucuya("YABANCI.FDB"), "SYSDBA", TestSunucuParolasi(), 4096, "WIN1254", 3);
    {
        TVeritabani v;
        v.DatabaseName = sunucuya("YABANCI.FDB");
        v.Sifre = TestSunucuParolasi();
        v.Connect();
        v.Calistir("CREATE TABLE MUSTERILER (ID INTEGER)", v.DefaultUpdateTransaction());
        v.DefaultUpdateTransaction()->Commit();
    }
    yedekAl(sunucuya("YABANCI.FDB"), Klasor() + "/yabanci.FBK");
    for (const char *yedek : {"kesik.FBK", "yabanci.FBK"}) {
        SCOPED_TRACE(yedek);
        EXPECT_FALSE(geriYukle(Klasor() + '/' + yedek, hedef, &eski, &hata));
        EXPECT_TRUE(hata.section('\n', 0, 0).endsWith("Geri yükleme yapılmadı; veritabanı olduğu gibi duruyor."))
            << hata.toStdString();
        EXPECT_EQ(DosyadanTek(hedef, sayim).toInt(), 30003);
        EXPECT_EQ(kenardakiler().size(), 1);
    }
}

// A backup's name is never one a file already has: the next free number goes before the extension, whatever the
// folder's own name holds.
TEST(YedekAdi, ANameAFileHasTakesTheNextFreeNumberBeforeItsExtension)
{
    QTemporaryDir k;
    ASSERT_TRUE(k.isValid());
    const QString klasor = k.path() + "/eski.klasor";
    ASSERT_TRUE(QDir().mkpath(klasor));
    const auto dosyaYap = [&](const QString &ad) {
        QFile f(klasor + '/' + ad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    };
    dosyaYap("DATA_GeriYuklemeOncesi_1.FBK");
    dosyaYap("DATA_GeriYuklemeOncesi_1_2.FBK");
    dosyaYap("YEDEK");
    const struct
    {
        const char *ad;
        const char *beklenen;
    } durumlar[] = {
        {"BOS.FBK", "BOS.FBK"},
        {"DATA_GeriYuklemeOncesi_1.FBK", "DATA_GeriYuklemeOncesi_1_3.FBK"},
        {"YEDEK", "YEDEK_2"},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.ad);
        EXPECT_EQ(KullanilmayanDosyaAdi(klasor + '/' + d.ad), klasor + '/' + d.beklenen);
    }
}

// The file the engine writes a backup into is made here first: a name taken or a folder that is not there says
// why, with the path.
TEST(YedekAdi, ABackupFileThatCannotBeMadeSaysWhere)
{
    QTemporaryDir k;
    ASSERT_TRUE(k.isValid());
    const QString yol = k.path() + "/A.FBK";
    QString hata;
    ASSERT_TRUE(YedekDosyasiAc(yol, &hata));
    EXPECT_TRUE(hata.isEmpty());
    for (const QString &olmayan : {yol, k.path() + "/yok/B.FBK"}) {
        SCOPED_TRACE(olmayan.toStdString());
        EXPECT_FALSE(YedekDosyasiAc(olmayan, &hata));
        EXPECT_EQ(hata, "Yedek dosyası oluşturulamadı (klasörde yazma izni olmayabilir): " + olmayan);
    }
}

namespace {

// This machine's own name, which the resolver may not know.
QString makineAdi()
{
    char ad[256] = {};
    return gethostname(ad, sizeof ad - 1) == 0 ? QString::fromLocal8Bit(ad) : QStringLiteral("localhost");
}

} // namespace

// One server under each of its names: this machine by any of its names or loopback addresses, the usual port
// written or not; another host or port is another server. No name here needs the network to be told.
TEST(VeritabaniKimligi, OneServerIsOneServerUnderEachOfItsNames)
{
    struct TDurum
    {
        QString sunucu;
        QString kanonik;
    };
    const TDurum durumlar[] = {
        {"localhost", "localhost"},        {" LocalHost/3050 ", "localhost"},    {"127.0.0.1", "localhost"},
        {"127.0.0.1/gds_db", "localhost"}, {"127.0.0.2/3051", "localhost/3051"}, {makineAdi(), "localhost"},
        {"192.0.2.7", "192.0.2.7"},        {"192.0.2.7/3050", "192.0.2.7"},      {"192.0.2.7/3060", "192.0.2.7/3060"},
    };
    for (const TDurum &d : durumlar) {
        EXPECT_EQ(KanonikSunucuAdi(d.sunucu), d.kanonik) << d.sunucu.toStdString();
    }

    QTemporaryDir klasor;
    const QString dosya = klasor.filePath("DATA.FDB");
    ASSERT_TRUE(QFile(dosya).open(QIODevice::WriteOnly));
    const QString yerel = VeritabaniKimligi(dosya);
    EXPECT_EQ(yerel, QFileInfo(dosya).canonicalFilePath());
    // a server of this machine opens the same file
    EXPECT_EQ(VeritabaniKimligi("localhost:" + dosya), yerel);
    EXPECT_EQ(VeritabaniKimligi("127.0.0.1/3050:" + klasor.path() + "/./DATA.FDB"), yerel);
    const QString uzak = VeritabaniKimligi("192.0.2.7:/veri/DATA.FDB");
    EXPECT_EQ(uzak, "192.0.2.7:/veri/DATA.FDB");
    EXPECT_EQ(VeritabaniKimligi("192.0.2.7/3050:/veri/eski/../DATA.FDB"), uzak);
    EXPECT_NE(VeritabaniKimligi("192.0.2.8:/veri/DATA.FDB"), uzak);
    EXPECT_EQ(VeritabaniKimligi("  "), QString());
}
