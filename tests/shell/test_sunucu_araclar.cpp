#include "shell/SunucuAraclari.h"
#include "tests/support/DosyaBoyuSiniri.h"
#include "tests/support/TestSunucu.h"

#include <QDateTime>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Every phrase of the backup and restore services' output, in the order they are tried: the first one a line
// holds decides, so "writing table constraints" never reads as a table named CONSTRAINTS.
TEST(SunucuAraclari, EveryBackupLineReadsInTurkish)
{
    // Spacing after "gbak:" varies between rows and must not affect the match. Names taken from a
    // line come out in capitals: "writing column unvani" gives "UNVANI alanı yazılıyor".
    const struct
    {
        const char *satir;
        const char *beklenen;
    } durumlar[] = {
        {"gbak:writing domains", "Alan değişkenleri yazılıyor"},
        {"gbak:    writing domain RDB$123", "RDB$123 alan değişkeni yazılıyor"},
        {"gbak:writing shadow files", "Gölge dosyalar yazılıyor"},
        {"gbak:writing character sets", "Karakter setleri yazılıyor"},
        {"gbak:writing collations", "Karşılaştırma bilgileri yazılıyor"},
        {"gbak:writing functions", "Fonksiyonlar yazılıyor"},
        {"gbak:writing tables", "Tablolar yazılıyor"},
        {"gbak:writing table constraints", "Tablo kısıtlamaları yazılıyor"},
        {"gbak:writing table PEL_CARILER", "PEL_CARILER tablosu yazılıyor"},
        {"gbak:    writing column unvani", "UNVANI alanı yazılıyor"},
        {"gbak:writing types", "Veri tipleri yazılıyor"},
        {"gbak:writing filters", "Filtreler yazılıyor"},
        {"gbak:writing id generators", "Kimlik jenaratörleri yazılıyor"},
        {"gbak:    writing generator GEN_FIS", "GEN_FIS jenaratörü yazılıyor"},
        {"gbak:writing stored procedures", "Gömülü prosedürler yazılıyor"},
        {"gbak:writing exceptions", "İstisnalar yazılıyor"},
        {"gbak:    writing index IND_FIS_TARIH", "IND_FIS_TARIH indeksi yazılıyor"},
        {"gbak:writing data for table PEL_MUH_FIS", "PEL_MUH_FIS tablosuna veriler yazılıyor"},
        {"gbak:writing triggers", "Tetikleyiciler yazılıyor"},
        {"gbak:writing trigger messages", "Tetikleyici mesajları yazılıyor"},
        {"gbak:    writing trigger TRG_FIS_BI", "TRG_FIS_BI tetikleyicisi yazılıyor"},
        {"gbak:    writing privilege for user SYSDBA", "SYSDBA kullanıcısı ayrıcalıkları yazılıyor"},
        {"gbak:    writing constraint PK_FIS", "PK_FIS kısıtlaması yazılıyor"},
        {"gbak:writing referential constraints", "Başvuru kısıtlamaları yazılıyor"},
        {"gbak:writing check constraints", "Kısıtlamaların sağlaması yazılıyor"},
        {"gbak:writing SQL roles", "SQL rolleri yazılıyor"},
        {"gbak:writing names mapping", "İsim haritası yazılıyor"},
        {"gbak:    1500 records written", "1500 adet kayıt yazıldı"},
        {"gbak:closing file, committing, and finishing. 123904 bytes written", "123904 bayt boyutunda yedek dosya "
                                                                               "oluşturuldu."},
        // no digits before the blank: the text before it, in capitals
        {"abc records written", "ABC adet kayıt yazıldı"},
        // no phrase: the line lower-cased (A to Z only)
        {"gbak:Readied Database for BACKUP", "gbak:readied database for backup"},
    };
    for (const auto &d : durumlar)
        EXPECT_EQ(YedekSatiriniCevir(QString::fromUtf8(d.satir)), QString::fromUtf8(d.beklenen)) << d.satir;
}

namespace {
// Every call with the same folder truncates and rewrites the same firebird.conf, so paths returned
// earlier now point at the new content. The file is closed when f goes out of scope, so the caller
// can read it at once.
QString dosyaYaz(const QTemporaryDir &klasor, const QByteArray &icerik)
{
    const QString yol = klasor.filePath("firebird.conf");
    QFile f(yol);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(icerik);
    return yol;
}
// A file that cannot be opened reads as empty, so a test that cares about a missing file has to
// check for its existence separately.
QByteArray oku(const QString &yol)
{
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

// The first line that names the port decides, commented out or not; writing makes that line active.
TEST(SunucuAraclari, TheRemotePortIsReadAndWrittenOnItsFirstLine)
{
    QTemporaryDir klasor;
    // A line takes part only if it has both the name and "=". "RemoteServicePort 3070" is
    // therefore passed over and 3071 is read from the next line, while "= abc" does decide and
    // gives the default 3050, even though 3060 follows.
    const struct
    {
        const char *ad;
        QByteArray icerik;
        int port;
    } okumalar[] = {
        {"the shipped commented default", "# comment\n#RemoteServicePort = 3050\nx = 1\n", 3050},
        {"an active line", "RemoteServicePort=3055\n", 3055},
        {"not a number before a valid one", "RemoteServicePort = abc\nRemoteServicePort = 3060\n", 3050},
        {"a line without =", "RemoteServicePort 3070\nRemoteServicePort = 3071\n", 3071},
        {"no line", "DefaultDbCachePages = 2048\n", 3050},
    };
    for (const auto &d : okumalar) {
        SCOPED_TRACE(d.ad);
        EXPECT_EQ(RemoteServicePortOku(dosyaYaz(klasor, d.icerik)), d.port);
    }
    // A missing file gives the same default port as a file without the line.
    EXPECT_EQ(RemoteServicePortOku(klasor.filePath("yok.conf")), 3050);

    const QString yol = dosyaYaz(klasor, "# comment\n#RemoteServicePort = 3050\nx = 1\n");
    ASSERT_TRUE(RemoteServicePortYaz(yol, 3051));
    // Only the port line changes: its "#" goes, 3050 becomes 3051, and the lines around it keep
    // their text and order.
    EXPECT_EQ(oku(yol), QByteArray("# comment\nRemoteServicePort = 3051\nx = 1\n"));
    EXPECT_EQ(RemoteServicePortOku(yol), 3051);
    // refused: nothing written
    EXPECT_FALSE(RemoteServicePortYaz(yol, 0));
    EXPECT_FALSE(RemoteServicePortYaz(klasor.filePath("yok.conf"), 3052));
    EXPECT_FALSE(QFile::exists(klasor.filePath("yok.conf")));
    // This replaces the file written above. With no port line to change, the write is refused
    // rather than appending one.
    const QString satirsiz = dosyaYaz(klasor, "x = 1\n");
    EXPECT_FALSE(RemoteServicePortYaz(satirsiz, 3052));
    EXPECT_EQ(oku(satirsiz), QByteArray("x = 1\n"));
    // a shipped file of its full size on a disk that takes a third of it: refused, and the file is as it was
    const QByteArray tam = "#RemoteServicePort = 3050\n" + QByteArray(34815 - 26, '#');
    // The first line is 26 bytes long, so the padding brings the file to 34815 bytes. Changing the
    // port hardly alters that size, so a full rewrite cannot fit in the 12288 bytes allowed below.
    const QString buyuk = dosyaYaz(klasor, tam);
    {
        const TDosyaBoyuSiniri sinir(12288);
        EXPECT_FALSE(RemoteServicePortYaz(buyuk, 3053));
    }
    EXPECT_EQ(oku(buyuk), tam);
}

TEST(SunucuAraclari, TheSystemPageTellsMemoryAndProcessor)
{
    // The second argument is the percentage in use, and the text shows the rest: 20 gives 80 free.
    // 1536 and 2000 stay in MB, while 8192 is shown as 8 GB.
    EXPECT_EQ(HafizaMetni(1536, 20), QStringLiteral("Toplam 1536 MB (%80 Boş)"));
    EXPECT_EQ(HafizaMetni(2000, 0), QStringLiteral("Toplam 2000 MB (%100 Boş)"));
    EXPECT_EQ(HafizaMetni(8192, 20), QStringLiteral("Toplam 8 GB (%80 Boş)"));
    // 1572864 kB / 1024 is 1536 MB. The free share comes from MemAvailable, not from the 10 kB of
    // MemFree. It is a hair under 80 percent, so cutting the free share down to a whole number
    // would print 79.
    EXPECT_EQ(HafizaMetniOku("MemTotal:        1572864 kB\nMemFree:  10 kB\nMemAvailable:    1258291 kB\n"),
              QStringLiteral("Toplam 1536 MB (%80 Boş)"));
    EXPECT_EQ(HafizaMetniOku(QString()), QStringLiteral("Tespit edilemedi"));

    // Two "processor" entries make two cores. The name comes from the first entry, with its
    // trailing blank dropped, and the shorter name in the second must not replace it.
    const QString cpuinfo = "processor\t: 0\nvendor_id\t: GenuineIntel\ncpu family\t: 6\nmodel\t\t: 158\n"
                            "model name\t: Intel(R) Core(TM) i7-8700 CPU @ 3.20GHz \nstepping\t: 10\n\n"
                            "processor\t: 1\nvendor_id\t: GenuineIntel\nmodel name\t: Intel(R) Core(TM) i7\n";
    EXPECT_EQ(IslemciMetni(cpuinfo), QStringLiteral("Intel(R) Core(TM) i7-8700 CPU @ 3.20GHz - GenuineIntel Family 6 "
                                                    "Model 158 Stepping 10 - [2 Çekirdek]"));
    // a separator only after a part, and at least one core
    EXPECT_EQ(IslemciMetni(QString()), QStringLiteral("[1 Çekirdek]"));
    // The rest of this text depends on the machine running the test, so only its ending is fixed.
    EXPECT_TRUE(IsletimSistemiMetni().endsWith(" bit)"));
}

TEST(SunucuAraclari, TheBackupFileIsNamedAfterItsMoment)
{
    // Month, day, hour and minute are padded to two digits, so names sort by time. Seconds are not
    // included: two moments within one minute give the same name.
    EXPECT_EQ(TamYedekDosyaAdi("/yedek/", QDateTime(QDate(2026, 3, 4), QTime(9, 5))),
              QStringLiteral("/yedek/Kordivan_Pelorin_Yedek_2026_03_04_09_05.FBK"));
}

// Only an answer that is one address counts; an error page or a failing server tells nothing.
TEST(SunucuAraclari, TheOuterAddressIsTakenOnlyAsAnAddress)
{
    TTestSunucu sunucu;
    ASSERT_TRUE(sunucu.Baslat());
    // Blanks and line ends around an address are dropped. The "/hata" row carries a valid address,
    // so only its status 500 can cause the refusal.
    const struct
    {
        const char *yol;
        TTestYaniti yanit;
        const char *beklenen;
    } durumlar[] = {
        {"/v4", TTestYaniti::Metin(200, "203.0.113.5\n"), "203.0.113.5"},
        {"/v6", TTestYaniti::Metin(200, " 2001:db8::1 "), "2001:db8::1"},
        {"/sayfa", TTestYaniti::Metin(200, "<html>203.0.113.5</html>", "text/html"), "Tespit edilemedi"},
        {"/bos", TTestYaniti::Metin(200, ""), "Tespit edilemedi"},
        {"/hata", TTestYaniti::Metin(500, "203.0.113.5"), "Tespit edilemedi"},
    };
    for (const auto &d : durumlar)
        sunucu.Ekle("GET", d.yol, d.yanit);
    for (const auto &d : durumlar)
        EXPECT_EQ(DisIpOgren(sunucu.Adres(d.yol)), QString::fromUtf8(d.beklenen)) << d.yol;
}

// The server is started and stopped only through the configured unit, by systemctl with an argument list; here a
// systemctl of the test's own on the path that writes down what it was asked.
TEST(SunucuAraclari, TheServerIsStartedAndStoppedOnlyThroughTheConfiguredUnit)
{
    QTemporaryDir ayarlar, araclar;
    // QSettings paths apply to the whole process and do not affect objects that already exist, so
    // this comes before any settings are opened. It also keeps the user's real settings out of the
    // test.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, ayarlar.path());
    const QString kayit = araclar.filePath("cagrilar.txt");
    {
        QFile betik(araclar.filePath("systemctl"));
        ASSERT_TRUE(betik.open(QIODevice::WriteOnly));
        // Each argument is written followed by "|", with one line per call. The last command sets
        // the exit status: "start" succeeds and "stop" fails.
        betik.write(
            QString("#!/bin/sh\nprintf '%s|' \"$@\" >> '%1'\necho >> '%1'\n[ \"$1\" != stop ]\n").arg(kayit).toUtf8());
        // The script must be closed before it is run: its text has to reach the disk, and Linux
        // refuses to execute a file still open for writing.
        betik.close();
        betik.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    const QByteArray yol = qgetenv("PATH");
    // The test's folder goes first so that its systemctl is found before the system's own.
    qputenv("PATH", araclar.path().toUtf8() + ':' + yol);

    // With no unit configured both calls fail, and the missing record shows that systemctl was
    // never run.
    EXPECT_FALSE(SunucuyuBaslat());
    EXPECT_FALSE(SunucuyuDurdur());
    EXPECT_FALSE(QFile::exists(kayit));

    // The blanks and semicolon in the unit name show whether it stays one argument; a shell would
    // split it.
    QSettings(QSettings::IniFormat, QSettings::UserScope, "KORDIVAN", "Ver.4")
        .setValue("Sunucu Araçları/Sunucu Birimi", "firebird3.0; rm -rf x.service");
    EXPECT_TRUE(SunucuyuBaslat());
    // systemctl's failure is the tool's failure
    EXPECT_FALSE(SunucuyuDurdur());
    // PATH is restored before the next ASSERT, which would leave the test early on failure.
    qputenv("PATH", yol);
    QFile f(kayit);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("start|firebird3.0; rm -rf x.service|\nstop|firebird3.0; rm -rf x.service|\n"));
}
