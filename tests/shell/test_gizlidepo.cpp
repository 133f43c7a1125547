#include "common/Sifreleme.h"
#include "shell/Data.h"
#include "shell/GizliDepo.h"
#include "shell/VarsayilanKayitlar.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct TKurulumSirri
{
    const char *anahtar;
    QString (*oku)();
    const char *deger;
};

const TKurulumSirri kSirlar[] = {
    {"Veritabani/YoneticiSifresi", &VeritabaniYoneticiSifresi, "Sunucu-Şifre 7"},
    {"Veritabani/VarsayilanYoneticiParolasi", &VarsayilanYoneticiParolasi, "ilk=yönetici;9"},
};

// The settings file and the key file in a folder of the test. No secret store answers: the session bus the
// store would be reached through points at a socket nobody listens on.
class KurulumSirriTesti : public ::testing::Test
{
protected:
    QTemporaryDir klasor;
    QByteArray eskiAdres;

    void SetUp() override
    {
        eskiAdres = qgetenv("DBUS_SESSION_BUS_ADDRESS");
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + QFile::encodeName(klasor.path()) + "/yok");
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, klasor.path());
        SifrelemeAnahtarDosyasiAta(klasor.path() + "/anahtar");
    }
    void TearDown() override
    {
        SifrelemeAnahtarDosyasiAta(QString());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, QString());
        if (eskiAdres.isNull())
            qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        else
            qputenv("DBUS_SESSION_BUS_ADDRESS", eskiAdres);
    }
    static QSettings ayarlar() { return QSettings(QSettings::IniFormat, QSettings::UserScope, "KORDIVAN", "Ver.4"); }
    static QByteArray dosyaIcerigi()
    {
        QFile f(ayarlar().fileName());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

} // namespace

// An older settings file with the secrets in clear: the first read seals them where they stand, the file holds
// them no more, and every later read (also of a fresh settings object) gives the clear value.
TEST_F(KurulumSirriTesti, AClearValueIsSealedInPlaceAndStillRead)
{
    {
        QSettings a = ayarlar();
        for (const TKurulumSirri &s : kSirlar)
            a.setValue(s.anahtar, QString::fromUtf8(s.deger));
        a.setValue("Oturum Bilgisi/Kullanıcı No.", "yönetici");
    }
    ASSERT_TRUE(dosyaIcerigi().contains("Sunucu"));
    for (const TKurulumSirri &s : kSirlar)
        EXPECT_EQ(s.oku(), QString::fromUtf8(s.deger)) << s.anahtar;

    const QByteArray icerik = dosyaIcerigi();
    for (const TKurulumSirri &s : kSirlar) {
        const QString deger = QString::fromUtf8(s.deger);
        EXPECT_FALSE(icerik.contains(s.deger)) << icerik.toStdString();
        // QSettings writes non-ASCII letters as escapes: look for a part without them as well
        EXPECT_FALSE(icerik.contains(deger.left(4).toUtf8())) << icerik.toStdString();
        const QString saklanan = ayarlar().value(s.anahtar).toString();
        EXPECT_TRUE(saklanan.startsWith("ENC1:")) << s.anahtar;
        EXPECT_EQ(GizliMetinCoz(saklanan), deger);
        // the sealed value is read as it is, not sealed a second time
        EXPECT_EQ(s.oku(), deger) << s.anahtar;
        EXPECT_EQ(ayarlar().value(s.anahtar).toString(), saklanan);
    }
    EXPECT_FALSE(icerik.contains("GizliDepoda"));
    EXPECT_EQ(ayarlar().value("Oturum Bilgisi/Kullanıcı No.").toString(), "yönetici");
}

// Nothing set: nothing to read, and nothing is written.
TEST_F(KurulumSirriTesti, NoValueStaysEmpty)
{
    for (const TKurulumSirri &s : kSirlar) {
        EXPECT_EQ(s.oku(), QString()) << s.anahtar;
        EXPECT_FALSE(ayarlar().contains(s.anahtar));
    }
    EXPECT_FALSE(QFile::exists(klasor.path() + "/anahtar"));
}

// A value sealed with another machine's key does not open here: it reads as empty and is never taken for a
// clear password (nor sealed again over the original).
TEST_F(KurulumSirriTesti, AValueOfAnotherKeyReadsAsEmptyAndStays)
{
    const QString baska = GizliMetinSifrele("başka makine");
    SifrelemeAnahtarDosyasiAta(klasor.path() + "/yeni-anahtar");
    for (const TKurulumSirri &s : kSirlar) {
        ayarlar().setValue(s.anahtar, baska);
        EXPECT_EQ(s.oku(), QString()) << s.anahtar;
        EXPECT_EQ(ayarlar().value(s.anahtar).toString(), baska);
    }
}

// With a secret store running (a private session bus with its own keyring, started for this test) a clear value
// moves into the store: the settings lose the key and only record that the store keeps it.
TEST(KurulumSirriDeposu, AClearValueMovesToTheStore)
{
    if (!qEnvironmentVariableIsSet("PELORIN_GIZLI_DEPO_DENEMESI")) {
        const QString oturum = QStandardPaths::findExecutable("dbus-run-session");
        const QString anahtarlik = QStandardPaths::findExecutable("gnome-keyring-daemon");
        if (oturum.isEmpty() || anahtarlik.isEmpty())
            GTEST_SKIP() << "dbus-run-session or gnome-keyring-daemon is not installed";
        QTemporaryDir ev;
        QDir(ev.path()).mkpath("run");
        QFile::setPermissions(ev.path() + "/run", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
        ortam.insert("HOME", ev.path());
        ortam.insert("XDG_DATA_HOME", ev.path() + "/share");
        ortam.insert("XDG_CONFIG_HOME", ev.path() + "/config");
        ortam.insert("XDG_RUNTIME_DIR", ev.path() + "/run");
        ortam.remove("DBUS_SESSION_BUS_ADDRESS");
        ortam.insert("PELORIN_GIZLI_DEPO_DENEMESI", "1");
        // the run of this one case is whole, whichever shard of the binary starts it
        ortam.remove("GTEST_TOTAL_SHARDS");
        ortam.remove("GTEST_SHARD_INDEX");
        QProcess p;
        p.setProcessEnvironment(ortam);
        p.setProcessChannelMode(QProcess::MergedChannels);
        // the keyring ends with the session bus
        p.start(oturum, {"--", "sh", "-c",
                         "printf deneme | \"$1\" --unlock --components=secrets >/dev/null && exec \"$2\" "
                         "--gtest_filter=KurulumSirriDeposu.*",
                         "sh", anahtarlik, QCoreApplication::applicationFilePath()});
        ASSERT_TRUE(p.waitForFinished(300000));
        const QString cikti = QString::fromUtf8(p.readAll());
        EXPECT_EQ(p.exitCode(), 0) << cikti.toStdString();
        EXPECT_TRUE(cikti.contains("[  PASSED  ] 1 test")) << cikti.toStdString();
        return;
    }

    QTemporaryDir klasor;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, klasor.path());
    SifrelemeAnahtarDosyasiAta(klasor.path() + "/anahtar");
    ASSERT_TRUE(GizliDepoyaYazBekle("deneme", "x")) << "no secret store answers in the test's session";
    QSettings ayarlar(QSettings::IniFormat, QSettings::UserScope, "KORDIVAN", "Ver.4");
    for (const TKurulumSirri &s : kSirlar)
        ayarlar.setValue(s.anahtar, QString::fromUtf8(s.deger));
    ayarlar.sync();

    for (const TKurulumSirri &s : kSirlar)
        EXPECT_EQ(s.oku(), QString::fromUtf8(s.deger)) << s.anahtar;
    ayarlar.sync();
    QFile dosya(ayarlar.fileName());
    ASSERT_TRUE(dosya.open(QIODevice::ReadOnly));
    const QByteArray icerik = dosya.readAll();
    for (const TKurulumSirri &s : kSirlar) {
        EXPECT_FALSE(icerik.contains(QString::fromUtf8(s.deger).left(4).toUtf8())) << icerik.toStdString();
        EXPECT_FALSE(ayarlar.contains(s.anahtar)) << s.anahtar;
        EXPECT_TRUE(ayarlar.value(QStringLiteral("GizliDepoda/") + s.anahtar).toBool()) << s.anahtar;
        QString depodaki;
        ASSERT_TRUE(GizliDepodanOkuBekle(s.anahtar, depodaki)) << s.anahtar;
        EXPECT_EQ(depodaki, QString::fromUtf8(s.deger));
        EXPECT_EQ(s.oku(), QString::fromUtf8(s.deger)) << s.anahtar;
    }
    EXPECT_FALSE(icerik.contains("ENC1:"));
    EXPECT_FALSE(QFile::exists(klasor.path() + "/anahtar"));
    SifrelemeAnahtarDosyasiAta(QString());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, QString());
}
