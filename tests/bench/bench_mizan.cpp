// The trial balance of a year (the chart prepared for the period with its missing parents, one grouped statement
// over the voucher lines, the roll-up and the rows of every level) beside the bare grouped statement over the same
// period. Goal: within 1.5 times the grouped statement. Beside the function, the trial balance screen's preparation:
// the same function over a chart of the screen's own, the rows given to the screen's model on a shown grid and its
// first paint. Goal: within 1.3 times the function.
//
// Rows: 1,000,000 voucher lines on 5,000 detail accounts (100 groups under 10 main accounts), or --satir=N.

#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "database/SorguCalistir.h"
#include "database/VeriTasarimi.h"
#include "ledger/ekran/CalismaEkrani.h"
#include "ledger/ekran/Mizan.h"
#include "ledger/MuhasebeHesapPlani.h"
#include "tests/bench/BenchAna.h"
#include "tests/bench/BenchGrid.h"
#include "tests/bench/BenchHesapPlani.h"
#include "tests/bench/BenchVeritabani.h"
#include "tests/support/TestVeritabani.h"

#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QTableView>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

int gSatir = 1000000;

const QString kGrupSorgusu = u"SELECT F.HESAP_KODU, SUM(F.BORC) AS BORC, SUM(F.ALACAK) AS ALACAK FROM PEL_MUH_FIS F "
                             u"WHERE F.FIRMA_KODU=:FIRMA_KODU AND F.YIL=:YIL AND F.TARIH>=:BAS_TARIH "
                             u"AND F.TARIH<=:BIT_TARIH GROUP BY F.HESAP_KODU"_s;

using Ortam = TBenchVeritabani;

const QString &veritabani()
{
    static const QString yol = BenchHesapPlaniVeritabani(100, gSatir, {kGrupSorgusu});
    return yol;
}

// The grouped statement over the year alone, every row read.
void BM_GrupSorgusu(benchmark::State &state)
{
    for (auto _ : state)
        BenchGrupSorgusu(state, veritabani(), kGrupSorgusu);
}

// The trial balance of the year down to the detail accounts.
void BM_Mizan(benchmark::State &state)
{
    for (auto _ : state) {
        Ortam o;
        if (veritabani().isEmpty() || !o.ac(veritabani())) {
            state.SkipWithError("the database could not be made");
            break;
        }
        QElapsedTimer saat;
        saat.start();
        TMuhasebeHesapPlani p;
        p.fSecenekler.fFirmaKodu = u"001"_s;
        p.fSecenekler.fYil = 2019;
        TMizanSecenekleri s;
        s.Baslangic = QDate(2019, 1, 1);
        s.Bitis = QDate(2019, 12, 31);
        const TMizan m = MizanHazirla(p, s);
        state.SetIterationTime(double(saat.nsecsElapsed()) / 1e9);
        state.counters["satir"] = double(m.Satirlar.size());
    }
}

// What the trial balance screen does on Hazırla, as it does it: the checks, a chart of its own for the current firm
// and year, the rows given to its model on the shown grid, then the first paint.
void BM_MizanEkrani(benchmark::State &state)
{
    for (auto _ : state) {
        Ortam o;
        if (!o.yilaGir(veritabani(), u"001"_s, 2019)) {
            state.SkipWithError("the database could not be made");
            break;
        }
        TMizanModeli model;
        QTableView grid;
        GosterilenListeGridi(grid, &model, TMizanModeli::sAd);
        QElapsedTimer saat;
        saat.start();
        TMizanSecenekleri s;
        s.Baslangic = QDate(2019, 1, 1);
        s.Bitis = QDate(2019, 12, 31);
        TMizan m;
        QString hata;
        if (!MizanHazirla(GecerliCalismaBaglami(), s, m, &hata)) {
            state.SkipWithError(qPrintable(hata));
            break;
        }
        model.MizanAta(std::move(m), 2019);
        QImage resim(grid.size(), QImage::Format_RGB32);
        grid.render(&resim);
        state.SetIterationTime(double(saat.nsecsElapsed()) / 1e9);
        benchmark::DoNotOptimize(resim.bits());
        state.counters["satir"] = double(model.rowCount());
        Firma.Temizle();
    }
}

BENCHMARK(BM_GrupSorgusu)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseManualTime()
    ->ComputeStatistics("min", enAz);
BENCHMARK(BM_Mizan)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime()->ComputeStatistics("min", enAz);
BENCHMARK(BM_MizanEkrani)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseManualTime()
    ->ComputeStatistics("min", enAz);

} // namespace

int main(int argc, char **argv)
{
    QApplication uygulama(argc, argv);
    return BenchmarklariCalistir(argc, argv, &gSatir);
}
