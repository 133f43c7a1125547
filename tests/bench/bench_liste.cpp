// Filling a book's list: the subsidiary ledger's rows given to its model while the model is attached to a shown
// grid, beside the same rows given to a model no view watches. Goal: the attached fill within a small constant of
// the detached one, at every size (a fill that grows with the square of the rows shows as a ratio that grows).
//
// Rows: 8,000, 24,000 and 76,000 lines of 200 accounts, the sizes of main account 110's ledger at 100k, 300k and
// 1M voucher lines.

#include "ledger/CalismaEkrani.h"
#include "ledger/MuavinSatirlari.h"
#include "tests/bench/BenchAna.h"
#include "tests/bench/BenchGrid.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QTableView>

#include <benchmark/benchmark.h>

namespace {

std::vector<TMuavinSatiri> satirlar(int n)
{
    std::vector<TMuavinSatiri> v;
    v.reserve(size_t(n));
    for (int i = 0; i < n; ++i) {
        TMuavinSatiri s;
        s.ID = i + 1;
        s.HesapKodu = QStringLiteral("110.%1.%2").arg(i % 20, 2, 10, QLatin1Char('0')).arg(i % 200 / 20, 3, 10,
                                                                                          QLatin1Char('0'));
        s.HesapAdi = QStringLiteral("MUAVİN %1").arg(i % 200);
        s.Tarih = QDate(2019, 1, 1).addDays(i % 365);
        s.FisNo = Currency::Tamsayi(1 + i / 20);
        s.YevmiyeNo = 1 + i / 20;
        s.Aciklama = QStringLiteral("SATIŞ FATURASI %1").arg(i);
        s.BelgeTuru = QStringLiteral("FATURA");
        s.BelgeNo = QString::number(100000 + i);
        s.Borc = i % 2 ? Currency::HamDegerden(qint64(i) * 12500) : Currency();
        s.Alacak = i % 2 ? Currency() : Currency::HamDegerden(qint64(i) * 12500);
        s.Bakiye = s.Borc - s.Alacak;
        v.push_back(std::move(s));
    }
    return v;
}

// The rows given to a model on a shown grid set up as the ledger screens set theirs, then the first paint.
void BM_MuavinGridiBagli(benchmark::State &state)
{
    const std::vector<TMuavinSatiri> kaynak = satirlar(int(state.range(0)));
    for (auto _ : state) {
        TMuavinModeli model;
        QTableView grid;
        GosterilenListeGridi(grid, &model, TMuavinModeli::sAciklama);
        QElapsedTimer saat;
        saat.start();
        // the rows as the engine hands them over, copied in the timed part so both cases pay for them
        std::vector<TMuavinSatiri> v = kaynak;
        model.SatirlariAta(std::move(v), 2019);
        QImage resim(grid.size(), QImage::Format_RGB32);
        grid.render(&resim);
        state.SetIterationTime(double(saat.nsecsElapsed()) / 1e9);
        benchmark::DoNotOptimize(resim.bits());
        state.counters["satir"] = double(model.rowCount());
    }
}

// The same rows given to a model no view watches.
void BM_MuavinModeliBagimsiz(benchmark::State &state)
{
    const std::vector<TMuavinSatiri> kaynak = satirlar(int(state.range(0)));
    for (auto _ : state) {
        TMuavinModeli model;
        QElapsedTimer saat;
        saat.start();
        // the rows as the engine hands them over, copied in the timed part so both cases pay for them
        std::vector<TMuavinSatiri> v = kaynak;
        model.SatirlariAta(std::move(v), 2019);
        state.SetIterationTime(double(saat.nsecsElapsed()) / 1e9);
        state.counters["satir"] = double(model.rowCount());
    }
}

BENCHMARK(BM_MuavinGridiBagli)
    ->Arg(8000)
    ->Arg(24000)
    ->Arg(76000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->UseManualTime();
BENCHMARK(BM_MuavinModeliBagimsiz)
    ->Arg(8000)
    ->Arg(24000)
    ->Arg(76000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->UseManualTime();

} // namespace

int main(int argc, char **argv)
{
    QApplication uygulama(argc, argv);
    return BenchmarklariCalistir(argc, argv);
}
