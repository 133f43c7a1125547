// A query result written to an XML file (the console's export): the table data set keeping every row beside the
// same walk read forward-only. Goal: forward-only memory stays flat as the rows grow, the file the same.
//
// Each case runs in a child process of this program (the peak resident set of a process only grows, so cases sharing
// one would hide each other): the child opens the database, exports and reports its time; its peak comes from
// wait4. Rows: 100,000, or --satir=N. PELORIN_BENCH_XML_VERITABANI=<file> keeps the database between runs (made
// there when missing); a child run by hand, "--cocuk <database> <xml file> <1|0>", prints its time, rows, bytes and
// the file's MD5. Arguments: BM_XMLAktarim/tek_yonlu:<1 forward-only, 0 every row kept>.

#include "database/FbHata.h"
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "database/SorguXML.h"
#include "database/VOZTablo.h"
#include "database/VeriTasarimi.h"
#include "tests/bench/BenchAna.h"
#include "tests/support/TestVeritabani.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

extern char **environ;

namespace {

int gSatir = 100000;
const QStringList kAlanlar = {u"ID"_s,         u"YIL"_s,        u"FIRMA_KODU"_s, u"TARIH"_s, u"FIS_NO"_s,
                              u"HESAP_KODU"_s, u"BELGE_NO"_s,   u"ACIKLAMA"_s,   u"BORC"_s,  u"ALACAK"_s,
                              u"FIS_TIPI"_s,   u"DOVIZ_KODU"_s, u"MIKTAR"_s};

// The program's empty database with the rows, made once for all cases; the path, empty when it failed.
QString veritabani()
{
    static QTemporaryDir klasor;
    static QString yol;
    if (!yol.isEmpty() || !klasor.isValid())
        return yol;
    const QString sakla = qEnvironmentVariable("PELORIN_BENCH_XML_VERITABANI");
    if (!sakla.isEmpty() && QFile::exists(sakla))
        return yol = sakla;
    const QString hedef = sakla.isEmpty() ? klasor.path() + u"/DATA.FDB"_s : sakla;
    if (!QFile::copy(QStringLiteral(PELORIN_BOS_VERITABANI), hedef))
        return yol;
    QFile::setPermissions(hedef, QFile::ReadOwner | QFile::WriteOwner);
    try {
        TVeritabani v;
        v.DatabaseName = hedef;
        v.Connect();
        v.Calistir(u"EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= %1) DO BEGIN "
                   "INSERT INTO PEL_MUH_FIS (ID, YIL, FIRMA_KODU, TARIH, FIS_NO, HESAP_KODU, BELGE_NO, ACIKLAMA, "
                   "BORC, ALACAK, FIS_TIPI, DOVIZ_KODU, MIKTAR) VALUES (:I, 2019, '001', DATEADD(MOD(:I, 365) DAY "
                   "TO DATE '2019-01-01'), 1 + :I / 20, '120.' || MOD(:I, 50) || '.' || MOD(:I, 997), "
                   "'FT' || LPAD(:I, 8, '0'), 'Satış faturası ' || :I || ' - müşteri ödemesi', "
                   "IIF(MOD(:I, 2) = 1, :I * 0.0125, 0), IIF(MOD(:I, 2) = 0, :I * 0.0125, 0), MOD(:I, 3), "
                   "IIF(MOD(:I, 5) = 0, 'USD', 'TL'), MOD(:I, 13) + 0.5); I = I + 1; END END"_s.arg(gSatir),
                   v.DefaultUpdateTransaction());
        v.DefaultUpdateTransaction()->Commit();
        v.Disconnect();
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return yol;
    }
    yol = hedef;
    return yol;
}

// The child's work: export the rows and print "<ms> <rows> <bytes> <md5>".
int cocuk(const QString &veritabaniYolu, const QString &dosya, bool tekYonlu)
{
    try {
        TVeritabani v;
        v.DatabaseName = veritabaniYolu;
        v.Connect();
        TVeriTAsarimi tasarim;
        tasarim.SetXML(ProgramSemasi());
        tasarim.DefaultDatabase = &v;
        VarsayilanVeriTasarimi = &tasarim;
        QElapsedTimer saat;
        saat.start();
        int okunan = 0;
        {
            VOZTablo t;
            t.HataMesajiVerme = true;
            t.TekYonlu = tekYonlu;
            t.IlaveSQL() << u"ORDER BY ID"_s;
            if (!t.Open(u"PEL_MUH_FIS"_s, kAlanlar)) {
                std::fprintf(stderr, "%s\n", t.HataMesaji.toUtf8().constData());
                return 1;
            }
            XMLDosyayaAktar(&t, u"PEL_MUH_FIS"_s, dosya);
            okunan = t.OkunanKayitSayisi();
        }
        const qint64 ns = saat.nsecsElapsed();
        VarsayilanVeriTasarimi = nullptr;
        v.Disconnect();
        QFile f(dosya);
        if (!f.open(QIODevice::ReadOnly))
            return 1;
        QCryptographicHash h(QCryptographicHash::Md5);
        h.addData(&f);
        std::printf("%lld %d %lld %s\n", ns, okunan, qlonglong(f.size()), h.result().toHex().constData());
        return 0;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}

std::string gProgram;
QByteArray gOzetler[2];

void BM_XMLAktarim(benchmark::State &state)
{
    const bool tekYonlu = state.range(0) == 1;
    for (auto _ : state) {
        const QString vt = veritabani();
        if (vt.isEmpty()) {
            state.SkipWithError("the database could not be made");
            break;
        }
        QTemporaryDir klasor;
        const std::string dosya = (klasor.path() + u"/cikti.xml"_s).toStdString();
        const std::string vtYolu = vt.toStdString();
        std::string bayrak = tekYonlu ? "1" : "0";
        int boru[2];
        if (pipe(boru) != 0) {
            state.SkipWithError("pipe");
            break;
        }
        posix_spawn_file_actions_t islemler;
        posix_spawn_file_actions_init(&islemler);
        posix_spawn_file_actions_adddup2(&islemler, boru[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&islemler, boru[0]);
        std::string cocukArg = "--cocuk";
        char *argv[] = {
            gProgram.data(), cocukArg.data(), const_cast<char *>(vtYolu.c_str()), const_cast<char *>(dosya.c_str()),
            bayrak.data(),   nullptr};
        pid_t pid = 0;
        const int hata = posix_spawn(&pid, gProgram.c_str(), &islemler, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&islemler);
        close(boru[1]);
        if (hata != 0) {
            close(boru[0]);
            state.SkipWithError("spawn");
            break;
        }
        QByteArray cikti;
        char tampon[512];
        for (ssize_t n; (n = read(boru[0], tampon, sizeof(tampon))) > 0;)
            cikti.append(tampon, n);
        close(boru[0]);
        int durum = 0;
        rusage ru{};
        wait4(pid, &durum, 0, &ru);
        const QList<QByteArray> p = cikti.trimmed().split(' ');
        if (!WIFEXITED(durum) || WEXITSTATUS(durum) != 0 || p.size() != 4) {
            state.SkipWithError("the child failed");
            break;
        }
        const double saniye = double(p.at(0).toLongLong()) / 1e9;
        state.SetIterationTime(saniye);
        state.counters["satir"] = p.at(1).toDouble();
        state.counters["satir_saniye"] = p.at(1).toDouble() / saniye;
        state.counters["dosya_mib"] = p.at(2).toDouble() / (1024.0 * 1024.0);
        state.counters["tepe_rss_mib"] = double(ru.ru_maxrss) / 1024.0;
        gOzetler[tekYonlu] = p.at(3);
        // both ways must write the same file
        if (!gOzetler[0].isEmpty() && !gOzetler[1].isEmpty())
            state.counters["ayni_dosya"] = gOzetler[0] == gOzetler[1] ? 1 : 0;
    }
}

BENCHMARK(BM_XMLAktarim)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("tek_yonlu")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseManualTime();

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication uygulama(argc, argv);
    if (argc == 5 && std::strcmp(argv[1], "--cocuk") == 0)
        return cocuk(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]), std::strcmp(argv[4], "1") == 0);
    gProgram = QCoreApplication::applicationFilePath().toStdString();
    return BenchmarklariCalistir(argc, argv, &gSatir);
}
