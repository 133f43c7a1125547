// The program's start until the login window stands with the data folder's database open, beside a plain Qt
// window that attaches the same database and reads DBVERSION (baslangic_duz_pencere, a program of its own that loads
// none of ours): both whole processes, the program being baslangic_programi (the program's start as main makes it,
// linked as the program is), with home, settings and data folder in a temporary folder. Three data folders:
// - the second start (and any later one): the database made by an untimed first start, its administrator's
//   password set, so the timed starts open a file of this data version and stop at the login window (not at the
//   first-password question). Goal: at most 1.3 times the plain window.
// - the first start on an empty data folder: the program makes the database and stops at the first-password
//   question; the plain window copies a database the program made into the folder before it attaches it, the
//   rawest way to the same rows.
// - a database holding a few firms with a few working years each, otherwise as the second start.
// Each run prints the attachments and statements it made; they stand beside the times as counters.

#include "tests/bench/BenchAna.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

const char *const kProgram = "--program-baslangici";
const char *const kYoneticiParolasi = "--yonetici-parolasi";
const char *const kFirmalar = "--firmalar";
// the plain window, a program of its own; for a first start it copies the finished database into the folder first
const char *const kDuzPencere = "--duz-pencere";
const char *const kDuzIlkPencere = "--duz-ilk-pencere";

struct TOrtam
{
    QTemporaryDir ev;
    QProcessEnvironment Ortam() const
    {
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        e.insert(u"HOME"_s, ev.path());
        e.insert(u"XDG_CONFIG_HOME"_s, ev.path() + u"/.config"_s);
        e.insert(u"XDG_DATA_HOME"_s, ev.path() + u"/.local/share"_s);
        e.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
        return e;
    }
    QString VeriDosyasi() const { return ev.path() + u"/.local/share/KORDIVAN/Pelorin/Veri/DATA.FDB"_s; }
    // the finished database the plain window of a first start copies
    QString kaynak;
};

// Runs this program in a mode, or the plain window; the attachments and statements it reported, or nullopt when it
// failed (the plain window also when it read another data version).
std::optional<std::pair<long long, long long>> calistir(const TOrtam &ortam, const char *kip)
{
    const bool duz = qstrcmp(kip, kDuzPencere) == 0 || qstrcmp(kip, kDuzIlkPencere) == 0;
    QStringList arguman{QString::fromLatin1(kip)};
    if (duz) {
        arguman = QStringList{ortam.VeriDosyasi()};
        if (qstrcmp(kip, kDuzIlkPencere) == 0)
            arguman << ortam.kaynak;
    }
    QProcess p;
    p.setProcessEnvironment(ortam.Ortam());
    p.start(duz ? QStringLiteral(DUZ_PENCERE) : QStringLiteral(BASLANGIC_PROGRAMI), arguman);
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return std::nullopt;
    const QStringList s = QString::fromUtf8(p.readAllStandardOutput()).trimmed().split(u' ');
    if (s.size() != (duz ? 3 : 2) || (duz && s.at(2).toInt() != PELORIN_DATA_VERSION))
        return std::nullopt;
    return std::pair{s.at(0).toLongLong(), s.at(1).toLongLong()};
}

// A data folder as the second start finds it: made by a first start, the administrator's password set, and with
// firmalar a few firms in it.
std::unique_ptr<TOrtam> hazirOrtam(bool firmalar)
{
    auto o = std::make_unique<TOrtam>();
    if (!calistir(*o, kProgram) || !calistir(*o, kYoneticiParolasi) || (firmalar && !calistir(*o, kFirmalar)))
        return nullptr;
    return o;
}

void olc(benchmark::State &state, const TOrtam *o, const char *kip)
{
    if (!o) {
        state.SkipWithError("the database could not be prepared");
        return;
    }
    std::pair<long long, long long> son{};
    for (auto _ : state) {
        QElapsedTimer saat;
        saat.start();
        const auto r = calistir(*o, kip);
        state.SetIterationTime(double(saat.nsecsElapsed()) / 1e9);
        if (!r) {
            state.SkipWithError("the run failed");
            break;
        }
        son = *r;
    }
    state.counters["baglanti"] = double(son.first);
    state.counters["komut"] = double(son.second);
}

const TOrtam *ikinciAcilis()
{
    static const std::unique_ptr<TOrtam> o = hazirOrtam(false);
    return o.get();
}

const TOrtam *firmaliVeri()
{
    static const std::unique_ptr<TOrtam> o = hazirOrtam(true);
    return o.get();
}

// Each first start on a data folder of its own: the folder's making is not timed.
void ilkAcilis(benchmark::State &state, const char *kip)
{
    static const std::unique_ptr<TOrtam> bitmis = hazirOrtam(false);
    if (!bitmis) {
        state.SkipWithError("the database could not be prepared");
        return;
    }
    std::pair<long long, long long> son{};
    for (auto _ : state) {
        TOrtam o;
        o.kaynak = bitmis->VeriDosyasi();
        QElapsedTimer saat;
        saat.start();
        const auto r = calistir(o, kip);
        state.SetIterationTime(double(saat.nsecsElapsed()) / 1e9);
        if (!r || !QFileInfo::exists(o.VeriDosyasi())) {
            state.SkipWithError("the run failed");
            break;
        }
        son = *r;
    }
    state.counters["baglanti"] = double(son.first);
    state.counters["komut"] = double(son.second);
}

void BM_ProgramGirisPenceresine(benchmark::State &state)
{
    olc(state, ikinciAcilis(), kProgram);
}
BENCHMARK(BM_ProgramGirisPenceresine)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10)
    ->UseManualTime()
    ->ComputeStatistics("min", enAz);

void BM_DuzPencereVeDBVERSION(benchmark::State &state)
{
    olc(state, ikinciAcilis(), kDuzPencere);
}
BENCHMARK(BM_DuzPencereVeDBVERSION)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10)
    ->UseManualTime()
    ->ComputeStatistics("min", enAz);

void BM_IlkAcilis_Program(benchmark::State &state)
{
    ilkAcilis(state, kProgram);
}
BENCHMARK(BM_IlkAcilis_Program)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->UseManualTime()
    ->ComputeStatistics("min", enAz);

void BM_IlkAcilis_DuzPencere(benchmark::State &state)
{
    ilkAcilis(state, kDuzIlkPencere);
}
BENCHMARK(BM_IlkAcilis_DuzPencere)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->UseManualTime()
    ->ComputeStatistics("min", enAz);

void BM_FirmaliVeri_Program(benchmark::State &state)
{
    olc(state, firmaliVeri(), kProgram);
}
BENCHMARK(BM_FirmaliVeri_Program)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10)
    ->UseManualTime()
    ->ComputeStatistics("min", enAz);

void BM_FirmaliVeri_DuzPencere(benchmark::State &state)
{
    olc(state, firmaliVeri(), kDuzPencere);
}
BENCHMARK(BM_FirmaliVeri_DuzPencere)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10)
    ->UseManualTime()
    ->ComputeStatistics("min", enAz);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    return BenchmarklariCalistir(argc, argv);
}
