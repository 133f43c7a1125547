// The program's start until the login window stands with the data folder's database open, beside a plain Qt
// window that attaches the same database and reads DBVERSION: both as processes of their own (this program run
// again in one of two modes), with home, settings and data folder in a temporary folder. The database is made by
// an untimed first start and its administrator's password set, as the first start of an installation leaves it,
// so the timed ones open a file of this data version and stop at the login window (not at the first-password
// question). Goal: at most 1.3 times the plain window. Each run prints the attachments and statements it made;
// they stand beside the times as counters.

#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "framework/UygulamaOlaylari.h"
#include "shell/Baslangic.h"
#include "shell/Data.h"
#include "shell/Form_Giris.h"
#include "shell/Merkez.h"
#include "tests/bench/BenchAna.h"

#include <QApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

const char *const kProgram = "--program-baslangici";
const char *const kDuzPencere = "--duz-pencere";
const char *const kYoneticiParolasi = "--yonetici-parolasi";

void sayaclariYaz()
{
    const TVeritabani::TSayaclar s = TVeritabani::Sayaclar();
    std::printf("%lld %lld\n", static_cast<long long>(s.Baglanti), static_cast<long long>(s.Komut));
}

// The program as main starts it; it ends as soon as the login window is shown with the database prepared.
int programBaslangici(int argc, char **argv)
{
    TPelorinUygulama app(argc, argv);
    UygulamaKimliginiAta();
    UygulamayiHazirla();
    std::unique_ptr<TMerkez> merkez(ProgramiBaslat());
    QTimer bak;
    QObject::connect(&bak, &QTimer::timeout, &app, [&] {
        if (Splash && Splash->isVisible() && Splash->isEnabled() && Data && Data->dbData.Connected()) {
            bak.stop();
            sayaclariYaz();
            app.quit();
        }
    });
    bak.start(0);
    const int sonuc = app.exec();
    merkez.reset();
    return sonuc;
}

// The administrator's password of the prepared database, as the first start's question sets it.
int yoneticiParolasiAta(int argc, char **argv)
{
    TPelorinUygulama app(argc, argv);
    UygulamaKimliginiAta();
    TData data;
    if (!data.VeriTabaninaBaglan(VarsayilanVeriKlasoru()) || !YoneticiParolasiAta(u"olcum"_s))
        return 1;
    sayaclariYaz();
    return 0;
}

// What any Qt program of this database needs at least.
int duzPencere(int argc, char **argv)
{
    QApplication app(argc, argv);
    UygulamaKimliginiAta();
    QWidget pencere;
    pencere.show();
    TVeritabani vt;
    vt.DatabaseName = VarsayilanVeriKlasoru() + u"/DATA.FDB"_s;
    vt.Connect();
    int surum = -1;
    {
        TSorgu s(&vt, vt.DefaultTransaction());
        s.SetSQL(u"SELECT VERSION FROM DBVERSION"_s);
        s.ExecQuery();
        surum = s.Eof() ? -1 : s.Value(0).toInt();
    }
    QCoreApplication::processEvents();
    if (surum != PELORIN_DATA_VERSION)
        return 1;
    sayaclariYaz();
    return 0;
}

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
};

QString benimYolum;

// Runs this program in a mode; the attachments and statements it reported, or nullopt when it failed.
std::optional<std::pair<long long, long long>> calistir(const TOrtam &ortam, const char *kip)
{
    QProcess p;
    p.setProcessEnvironment(ortam.Ortam());
    p.start(benimYolum, {QString::fromLatin1(kip)});
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return std::nullopt;
    const QStringList s = QString::fromUtf8(p.readAllStandardOutput()).trimmed().split(u' ');
    if (s.size() != 2)
        return std::nullopt;
    return std::pair{s.at(0).toLongLong(), s.at(1).toLongLong()};
}

bool ortamHazir = false;

TOrtam &ortam()
{
    static TOrtam o;
    // the first start makes the database, then its administrator gets a password
    static const bool hazir = calistir(o, kProgram).has_value() && calistir(o, kYoneticiParolasi).has_value();
    ortamHazir = hazir;
    return o;
}

void olc(benchmark::State &state, const char *kip)
{
    TOrtam &o = ortam();
    if (!ortamHazir) {
        state.SkipWithError("the database could not be prepared");
        return;
    }
    std::pair<long long, long long> son{};
    for (auto _ : state) {
        const auto r = calistir(o, kip);
        if (!r) {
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
    olc(state, kProgram);
}
BENCHMARK(BM_ProgramGirisPenceresine)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_DuzPencereVeDBVERSION(benchmark::State &state)
{
    olc(state, kDuzPencere);
}
BENCHMARK(BM_DuzPencereVeDBVERSION)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char **argv)
{
    if (argc == 2 && qstrcmp(argv[1], kProgram) == 0)
        return programBaslangici(argc, argv);
    if (argc == 2 && qstrcmp(argv[1], kDuzPencere) == 0)
        return duzPencere(argc, argv);
    if (argc == 2 && qstrcmp(argv[1], kYoneticiParolasi) == 0)
        return yoneticiParolasiAta(argc, argv);
    QCoreApplication app(argc, argv);
    benimYolum = QCoreApplication::applicationFilePath();
    return BenchmarklariCalistir(argc, argv);
}
