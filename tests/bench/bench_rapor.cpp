// Preparing a report of 50,000 rows (about a thousand pages) and writing it to PDF. The counters give the pages
// and the peak memory of the process (getrusage ru_maxrss) after the run: the prepared report keeps objects,
// never pictures of pages, so memory stays far below a picture per page (an A4 page at 150 dpi is 8.7 MB).

#include "components/rapor/RaporTasarimDosyasi.h"
#include "components/rapor/cikti/RaporCiktilari.h"
#include "components/rapor/frxcxReport.h"
#include "tests/bench/BenchAna.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>

#include <sys/resource.h>

using namespace Rapor;

namespace {

double TepeBellekMb()
{
    rusage kullanim{};
    getrusage(RUSAGE_SELF, &kullanim);
    return double(kullanim.ru_maxrss) / 1024.0; // kilobytes on Linux
}

void RaporHazirlaVePdfYaz(benchmark::State &durum)
{
    const int satirSayisi = int(durum.range(0));
    SetTasarimSemasi(QStringLiteral(PELORIN_RAPOR_SEMASI));
    TListeVeriSeti cari(QStringLiteral("Cari"),
                        {QStringLiteral("KOD"), QStringLiteral("ADI"), QStringLiteral("TUTAR")});
    for (int i = 1; i <= satirSayisi; ++i)
        cari.SatirEkle(
            {QStringLiteral("C-%1").arg(i, 5, 10, QLatin1Char('0')), QStringLiteral("Müşteri %1").arg(i), i * 10.25});
    QTemporaryDir klasor;
    const QString pdf = klasor.filePath(QStringLiteral("rapor.pdf"));
    const double oncekiTepe = TepeBellekMb();
    int sayfa = 0;
    double hazirlik = 0, yazma = 0, hazirlikSonrasiTepe = 0;
    for (auto _ : durum) {
        TfrxcxReport rapor;
        if (!rapor.LoadFromFile(QStringLiteral(PELORIN_TEST_VERI "/cikti_fixture.prx"))) {
            durum.SkipWithError("the design did not load");
            return;
        }
        rapor.Degisken(QStringLiteral("FirmaUnvani"), QStringLiteral("ÖRNEK TİCARET A.Ş."));
        rapor.Degisken(QStringLiteral("GenelToplam"), 10.25 * satirSayisi * (satirSayisi + 1) / 2);
        rapor.DataSetBagla(&cari, QStringLiteral("MasterData1"));
        const auto t0 = std::chrono::steady_clock::now();
        if (!rapor.PrepareReport()) {
            durum.SkipWithError("nothing prepared");
            return;
        }
        const auto t1 = std::chrono::steady_clock::now();
        hazirlikSonrasiTepe = TepeBellekMb();
        QString hata;
        if (!DosyayaAktar(rapor.Hazir(), pdf, {}, false, &hata)) {
            durum.SkipWithError(hata.toStdString().c_str());
            return;
        }
        const auto t2 = std::chrono::steady_clock::now();
        hazirlik += std::chrono::duration<double>(t1 - t0).count();
        yazma += std::chrono::duration<double>(t2 - t1).count();
        sayfa = int(rapor.Hazir().Sayfalar.size());
    }
    const double n = double(durum.iterations());
    durum.counters["sayfa"] = sayfa;
    durum.counters["hazirlik_s"] = hazirlik / n;
    durum.counters["pdf_s"] = yazma / n;
    durum.counters["pdf_MB"] = double(QFileInfo(pdf).size()) / (1024.0 * 1024.0);
    // The peak after preparing and after writing: writing the PDF adds next to nothing.
    durum.counters["hazirlik_tepe_MB"] = hazirlikSonrasiTepe;
    durum.counters["tepe_bellek_MB"] = TepeBellekMb();
    durum.counters["artis_MB"] = TepeBellekMb() - oncekiTepe;
    SetTasarimSemasi({});
}

// The smaller run first: ru_maxrss only grows, so the two figures show how memory follows the page count.
BENCHMARK(RaporHazirlaVePdfYaz)->Arg(5000)->Arg(50000)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication uygulama(argc, argv);
    return BenchmarklariCalistir(argc, argv);
}
