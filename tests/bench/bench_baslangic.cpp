// The program's start until the login window stands with the data folder's database open, beside a plain Qt
// window that attaches the same database and reads DBVERSION (baslangic_duz_pencere, a program of its own that loads
// none of ours): both whole processes, the program this one run again in one of its modes, with home, settings and
// data folder in a temporary folder. Three data folders:
// - the second start (and any later one): the database made by an untimed first start, its administrator's
//   password set, so the timed starts open a file of this data version and stop at the login window (not at the
//   first-password question). Goal: at most 1.3 times the plain window.
// - the first start on an empty data folder: the program makes the database and stops at the first-password
//   question; the plain window copies a database the program made into the folder before it attaches it, the
//   rawest way to the same rows.
// - a database holding a few firms with a few working years each, otherwise as the second start.
// Each run prints the attachments and statements it made; they stand beside the times as counters.

#include "database/FbVeritabani.h"
#include "framework/UygulamaOlaylari.h"
#include "shell/Baslangic.h"
#include "shell/Data.h"
#include "shell/Form_Giris.h"
#include "shell/Merkez.h"
#include "tests/bench/BenchAna.h"
#include "tests/bench/BenchVeritabani.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <cstdio>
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

// A few firms with a few working years each, in their list and their records, with a small chart each year.
int firmalariEkle(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    UygulamaKimliginiAta();
    TVeritabani vt;
    vt.DatabaseName = VarsayilanVeriKlasoru() + u"/DATA.FDB"_s;
    vt.Connect();
    for (int f = 1; f <= 5; ++f)
        for (int yil = 2022; yil <= 2025; ++yil) {
            const QString kod = u"F%1"_s.arg(f);
            vt.Calistir(u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI, MODUL_MUHASEBE) "
                        u"VALUES (%1, '%2', 'Firma %2', 1)"_s.arg(yil)
                            .arg(kod),
                        vt.DefaultUpdateTransaction());
            vt.Calistir(
                u"INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, UNVANI) VALUES (%1, '%2', 'Firma %2')"_s.arg(yil)
                    .arg(kod),
                vt.DefaultUpdateTransaction());
            for (const char *hesap : {"100", "100.01", "120", "320", "600"})
                vt.Calistir(u"INSERT INTO PEL_MUH_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU, HESAP_ADI) "
                            u"VALUES (%1, '%2', '%3', 'Hesap %3')"_s.arg(yil)
                                .arg(kod, QLatin1String(hesap)),
                            vt.DefaultUpdateTransaction());
        }
    vt.DefaultUpdateTransaction()->Commit();
    vt.Disconnect();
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
    QString VeriDosyasi() const { return ev.path() + u"/.local/share/KORDIVAN/Pelorin/Veri/DATA.FDB"_s; }
    // the finished database the plain window of a first start copies
    QString kaynak;
};

QString benimYolum;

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
    p.start(duz ? QStringLiteral(DUZ_PENCERE) : benimYolum, arguman);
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
    if (argc == 2 && qstrcmp(argv[1], kProgram) == 0)
        return programBaslangici(argc, argv);
    if (argc == 2 && qstrcmp(argv[1], kFirmalar) == 0)
        return firmalariEkle(argc, argv);
    if (argc == 2 && qstrcmp(argv[1], kYoneticiParolasi) == 0)
        return yoneticiParolasiAta(argc, argv);
    QCoreApplication app(argc, argv);
    benimYolum = QCoreApplication::applicationFilePath();
    return BenchmarklariCalistir(argc, argv);
}
