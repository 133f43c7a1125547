// A TERM or an interrupt sent to a logged-in program ends it without a question: nobody is there to answer one.
#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <csignal>
#include <gtest/gtest.h>

namespace {

// Only a guard against a program that never ends; the rule tested is that no question is asked.
constexpr int kGuvenlikSuresi = 60000;

struct TSinyalDurumu
{
    const char *Ad;
    int Sinyal;
};

void PrintTo(const TSinyalDurumu &d, std::ostream *os)
{
    *os << d.Ad;
}

class SinyalleKapanis : public ::testing::TestWithParam<TSinyalDurumu>
{
};

} // namespace

TEST_P(SinyalleKapanis, ALoggedInProgramEndsWithoutAskingAnything)
{
    QTemporaryDir ev;
    ASSERT_TRUE(ev.isValid());
    ASSERT_TRUE(QDir(ev.path()).mkpath("Veri"));
    QProcess p;
    QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
    ortam.insert("HOME", ev.path());
    ortam.remove("XDG_DATA_HOME");
    ortam.remove("XDG_CONFIG_HOME");
    ortam.insert("QT_QPA_PLATFORM", "offscreen");
    p.setProcessEnvironment(ortam);
    p.start(PELORIN_OTURUMLU_PROGRAM, {ev.path() + "/Veri"});
    ASSERT_TRUE(p.waitForStarted(kGuvenlikSuresi));

    QByteArray cikti;
    while (!cikti.contains("GIRIS_TAMAM\n") && p.state() == QProcess::Running && p.waitForReadyRead(kGuvenlikSuresi))
        cikti += p.readAllStandardOutput();
    ASSERT_TRUE(cikti.contains("GIRIS_TAMAM\n")) << cikti.toStdString() << p.readAllStandardError().toStdString();

    ASSERT_EQ(::kill(pid_t(p.processId()), GetParam().Sinyal), 0);
    // Until it ends or asks: a question would wait for an answer that never comes.
    while (p.state() == QProcess::Running && !cikti.contains("SORU:") && p.waitForReadyRead(kGuvenlikSuresi))
        cikti += p.readAllStandardOutput();
    const bool bitti =
        !cikti.contains("SORU:") && (p.state() == QProcess::NotRunning || p.waitForFinished(kGuvenlikSuresi));
    cikti += p.readAllStandardOutput();
    if (!bitti) {
        p.kill();
        p.waitForFinished();
    }
    EXPECT_FALSE(cikti.contains("SORU:")) << cikti.toStdString();
    ASSERT_TRUE(bitti) << "the program is still running: " << cikti.toStdString();
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Sinyaller, SinyalleKapanis,
                         ::testing::Values(TSinyalDurumu{"TERM", SIGTERM}, TSinyalDurumu{"INT", SIGINT}),
                         [](const ::testing::TestParamInfo<TSinyalDurumu> &i) { return std::string(i.param.Ad); });
