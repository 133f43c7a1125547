// A case that needs a file beside the project, and the exit code CTest reads: the binary run again as its own child
// with the file there or not, under CI or not.
#include "tests/support/PaylasilanDosya.h"
#include "tests/support/TestCalistir.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// The child's cases, left out of the normal run.
TEST(DISABLED_PaylasilanCocuk, NeedsTheSchema)
{
    PAYLASILAN_DOSYA_GEREKIR(u"authority/MUHSGK_21.xsd"_s);
}

TEST(DISABLED_PaylasilanCocuk, NeedsNothing)
{
    SUCCEED();
}

namespace {

struct Cocuk
{
    int kod = -1;
    QString cikti;
};

Cocuk cocukCalistir(const QString &filtre, const QString &kok, bool ci)
{
    QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
    for (const QString &ad : {u"CI"_s, u"GTEST_TOTAL_SHARDS"_s, u"GTEST_SHARD_INDEX"_s})
        ortam.remove(ad);
    ortam.insert(u"GTEST_FILTER"_s, filtre);
    ortam.insert(u"PELORIN_PAYLASILAN"_s, kok);
    if (ci)
        ortam.insert(u"CI"_s, u"1"_s);
    QProcess p;
    p.setProcessEnvironment(ortam);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QCoreApplication::applicationFilePath(), {u"--gtest_also_run_disabled_tests"_s});
    if (!p.waitForFinished(-1) || p.exitStatus() != QProcess::NormalExit)
        return {};
    return {p.exitCode(), QString::fromUtf8(p.readAll())};
}

} // namespace

TEST(PaylasilanDosya, AMissingFileSkipsOrFailsUnderCIAndTheExitCodeSaysWhich)
{
    QTemporaryDir bos, dolu;
    ASSERT_TRUE(QDir(dolu.path()).mkpath(u"authority"_s));
    QFile sema(dolu.filePath(u"authority/MUHSGK_21.xsd"_s));
    ASSERT_TRUE(sema.open(QIODevice::WriteOnly));
    sema.close();

    const QString gereken = u"DISABLED_PaylasilanCocuk.NeedsTheSchema"_s;
    struct Durum
    {
        const char *neden;
        QString filtre;
        bool dosyaVar;
        bool ci;
        int kod;
    } const durumlar[] = {
        {"missing: skipped, and the binary says so", gereken, false, false, kTestAtlandiKodu},
        {"missing under CI: a failure", gereken, false, true, 1},
        {"there under CI: a pass", gereken, true, true, 0},
        {"there: a pass", gereken, true, false, 0},
        // why such a case is registered on its own: beside a passing one the binary passes
        {"a skip beside a pass: the binary passes", u"DISABLED_PaylasilanCocuk.*"_s, false, false, 0},
        {"a filter that selects nothing: a failure", u"DISABLED_PaylasilanCocuk.Renamed"_s, true, false, 1},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.neden);
        const Cocuk c = cocukCalistir(d.filtre, d.dosyaVar ? dolu.path() : bos.path(), d.ci);
        EXPECT_EQ(c.kod, d.kod) << c.cikti.toStdString();
        if (!d.dosyaVar && d.filtre == gereken) {
            EXPECT_TRUE(c.cikti.contains(bos.path() + u"/authority/MUHSGK_21.xsd"_s)) << c.cikti.toStdString();
        }
    }
}
