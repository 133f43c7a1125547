// The program's private temporary folders and the start-up sweep of those a killed process left: only folders of
// the program's name whose process is gone are removed, never a running process's, nor anything else.
#include "common/GeciciKlasor.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The id of a process that has ended and been reaped.
pid_t bitmisSurec()
{
    const pid_t pid = ::fork();
    if (pid == 0)
        ::_exit(0);
    int durum = 0;
    ::waitpid(pid, &durum, 0);
    return pid;
}

} // namespace

TEST(GeciciKlasor, ItsFolderIsNamedAfterTheProcessAndIsTheOwnersOnly)
{
    // the system's temporary folder, as the environment names it
    QTemporaryDir sistem;
    const std::optional<QByteArray> onceki =
        qEnvironmentVariableIsSet("TMPDIR") ? std::optional(qgetenv("TMPDIR")) : std::nullopt;
    qputenv("TMPDIR", QFile::encodeName(sistem.path()));
    QTemporaryDir k(GeciciKlasorSablonu());
    ASSERT_TRUE(k.isValid());
    EXPECT_EQ(QFileInfo(k.path()).absolutePath(), QFileInfo(sistem.path()).absoluteFilePath());
    EXPECT_TRUE(QFileInfo(k.path()).fileName().startsWith(QStringLiteral("Pelorin-%1-").arg(::getpid())));
    struct stat durum = {};
    ASSERT_EQ(::stat(QFile::encodeName(k.path()).constData(), &durum), 0);
    EXPECT_EQ(durum.st_mode & 07777, 0700u);
    // the sweep leaves the folder of the process that runs it
    EXPECT_EQ(GeciciArtiklariTemizle(), 0);
    EXPECT_TRUE(QFileInfo::exists(k.path()));
    if (onceki)
        qputenv("TMPDIR", *onceki);
    else
        qunsetenv("TMPDIR");
}

TEST(GeciciKlasor, TheSweepRemovesOnlyTheLeftoversOfEndedProcesses)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const pid_t bitmis = bitmisSurec();
    const QString olu = QStringLiteral("Pelorin-%1-").arg(bitmis);
    // a running process of this user, started as the program would start one
    const pid_t canli = ::fork();
    if (canli == 0) {
        ::pause();
        ::_exit(0);
    }
    const auto klasor = [&](const QString &ad, bool dosyali = true) {
        const QString yol = tmp.filePath(ad);
        EXPECT_TRUE(QDir().mkpath(yol + QStringLiteral("/alt")));
        if (dosyali) {
            QFile f(yol + QStringLiteral("/alt/YEDEK.FDB"));
            EXPECT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("kopya");
        }
        return yol;
    };
    const QString birakilan = klasor(olu + QStringLiteral("aB3xYz"));
    const QString bos = klasor(olu + QStringLiteral("000000"), false);
    QStringList kalanlar = {
        klasor(QStringLiteral("Pelorin-%1-aB3xYz").arg(canli)),
        klasor(QStringLiteral("Pelorin-%1-aB3xYz").arg(::getpid())),
        // not of the program's name
        klasor(olu + QStringLiteral("kisa")),
        klasor(QStringLiteral("Pelorin-aB3xYz")),
        klasor(QStringLiteral("Baska-%1-aB3xYz").arg(bitmis)),
    };
    // another user's leftover (only root can make one here)
    if (::geteuid() == 0) {
        const QString baskasinin = klasor(olu + QStringLiteral("Nb0dy1"));
        ASSERT_EQ(::chown(QFile::encodeName(baskasinin).constData(), 65534, 65534), 0);
        kalanlar << baskasinin;
    }
    // a plain file and a link of the program's name: never followed, never removed
    const QString dosya = tmp.filePath(olu + QStringLiteral("dosya1"));
    {
        QFile f(dosya);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const QString hedef = klasor(QStringLiteral("hedef"));
    const QString baglanti = tmp.filePath(olu + QStringLiteral("bagla1"));
    ASSERT_TRUE(QFile::link(hedef, baglanti));

    EXPECT_EQ(GeciciArtiklariTemizle(tmp.path()), 2);
    ::kill(canli, SIGKILL);
    ::waitpid(canli, nullptr, 0);

    EXPECT_FALSE(QFileInfo::exists(birakilan));
    EXPECT_FALSE(QFileInfo::exists(bos));
    for (const QString &k : kalanlar)
        EXPECT_TRUE(QFileInfo::exists(k + QStringLiteral("/alt"))) << k.toStdString();
    EXPECT_TRUE(QFileInfo::exists(dosya));
    EXPECT_TRUE(QFileInfo(baglanti).isSymLink());
    EXPECT_TRUE(QFileInfo::exists(hedef + QStringLiteral("/alt/YEDEK.FDB")));
}
