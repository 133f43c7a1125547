// Filling a book's list: the subsidiary ledger's rows given to its model while the model is attached to a shown
// grid, beside the same rows given to a model no view watches. Goal: the attached fill within a small constant of
// the detached one, at every size (a fill that grows with the square of the rows shows as a ratio that grows).
//
// Rows: 8,000, 24,000 and 76,000 lines of 200 accounts, the sizes of main account 110's ledger at 100k, 300k and
// 1M voucher lines.
//
// The voucher list and the subsidiary ledger from the database onto their shown grids, each beside the rawest way to
// the same rows: the list's statement read row by row, every field taken. Goal: within a small constant of the raw
// read at every size. Rows: 10,000, 100,000 and 300,000 vouchers of the year; voucher lines for the subsidiary
// ledger of the whole chart.

#include "database/FbSorgu.h"
#include "database/SorguCalistir.h"
#include "ledger/MuavinSatirlari.h"
#include "ledger/ekran/CalismaEkrani.h"
#include "ledger/ekran/FisEkrani.h"
#include "tests/bench/BenchAna.h"
#include "tests/bench/BenchFisOkuma.h"
#include "tests/bench/BenchGrid.h"
#include "tests/bench/BenchHesapPlani.h"
#include "tests/bench/BenchVeritabani.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QMap>
#include <QTableView>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

// A year of n vouchers (firm '001', 2019) over the days of the year, made once per size and copied for each run.
QString fisListesiVeritabani(int n)
{
    return BirKezYapilanVeritabani(u"FISLER_%1.FDB"_s.arg(n), [&](TVeritabani &v) {
        v.Calistir(uR"(EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN
    WHILE (I < %1) DO BEGIN
      INSERT INTO PEL_MUH_FIS_LISTESI (YIL, FIRMA_KODU, TARIH, FIS_NO, YEVMIYE_NO, ACIKLAMA, FIS_TURU, FIS_TOPLAMI)
      VALUES (2019, '001', DATEADD(MOD(:I, 365) DAY TO DATE '2019-01-01'), :I + 1, :I + 1,
        'SATIŞ FATURASI ' || :I, MOD(:I, 5), :I * 1.25);
      I = I + 1;
    END
    END)"_s.arg(n),
                   v.DefaultUpdateTransaction());
    });
}

// One fill per repetition over a fresh copy of the year: the time of is(), which answers the rows it gave.
template <class TIs> void veritabanindanOlc(benchmark::State &state, const QString &yol, TIs is)
{
    for (auto _ : state) {
        TBenchVeritabani o;
        if (!o.yilaGir(yol, u"001"_s, 2019)) {
            state.SkipWithError("the database could not be made");
            break;
        }
        QElapsedTimer saat;
        saat.start();
        const int satir = is();
        state.SetIterationTime(double(saat.nsecsElapsed()) / 1e9);
        state.counters["satir"] = satir;
    }
}

// The statement read row by row over the bare Firebird cursor, every value decoded.
int hamOku(const QString &sql)
{
    const fisokuma::HamOkuma h = fisokuma::HamParametreliOku(
        *VarsayilanVeriTasarimi->DefaultDatabase, sql,
        {{u"YIL"_s, 2019}, {u"FIRMA"_s, u"001"_s}, {u"D1"_s, QDate(2019, 1, 1)}, {u"D2"_s, QDate(2019, 12, 31)}});
    benchmark::DoNotOptimize(h.toplam);
    return h.satir;
}

const QString kFisSorgusu = u"SELECT ID, TARIH, FIS_NO, YEVMIYE_NO, FIS_TURU, ACIKLAMA, FIS_TOPLAMI FROM "
                            u"PEL_MUH_FIS_LISTESI WHERE YIL=:YIL AND FIRMA_KODU=:FIRMA AND TARIH BETWEEN :D1 AND :D2 "
                            u"ORDER BY TARIH, YEVMIYE_NO, ID"_s;

// The ledger's voucher list of the year, filled as the screen fills itself when shown, then the first paint.
void BM_FisListesi(benchmark::State &state)
{
    const QString yol = fisListesiVeritabani(int(state.range(0)));
    int dolum = 0;
    veritabanindanOlc(state, yol, [&dolum] {
        TMuhasebe_FisListesi liste;
        QObject::connect(liste.mdListe, &QAbstractItemModel::modelReset, [&dolum] { ++dolum; });
        liste.resize(1200, 800);
        liste.show();
        QImage resim(liste.grListe->size(), QImage::Format_RGB32);
        liste.grListe->render(&resim);
        benchmark::DoNotOptimize(resim.bits());
        return liste.mdListe->rowCount();
    });
    // fills per screen: one
    state.counters["dolum"] = double(dolum) / double(state.iterations());
}

void BM_FisListesiHam(benchmark::State &state)
{
    veritabanindanOlc(state, fisListesiVeritabani(int(state.range(0))), [] { return hamOku(kFisSorgusu); });
}

// The subsidiary ledger of the whole chart over the year's lines (every line a row, no carried balances) on a shown
// grid, then the first paint.
void BM_MuavinListesi(benchmark::State &state)
{
    const QString yol = BenchHesapPlaniVeritabani(100, int(state.range(0)));
    veritabanindanOlc(state, yol, [] {
        TMuavinModeli model;
        QTableView grid;
        GosterilenListeGridi(grid, &model, TMuavinModeli::sAciklama);
        std::vector<TMuavinSatiri> v;
        if (!MuhasebeMuavinSatirlari(GecerliCalismaBaglami(), QString(), QString(), QDate(2019, 1, 1),
                                     QDate(2019, 12, 31), v))
            return -1;
        model.SatirlariAta(std::move(v), 2019);
        QImage resim(grid.size(), QImage::Format_RGB32);
        grid.render(&resim);
        benchmark::DoNotOptimize(resim.bits());
        return model.rowCount();
    });
}

// The ledger's own statements read raw: the lines of the range with their fields, and the chart's names.
void BM_MuavinListesiHam(benchmark::State &state)
{
    const QString yol = BenchHesapPlaniVeritabani(100, int(state.range(0)));
    veritabanindanOlc(state, yol, [] {
        const QString satirlar =
            u"SELECT F.ID, F.HESAP_KODU, F.TARIH, F.FIS_NO, F.YEVMIYE_NO, F.BELGE_ACIKLAMA, "_s +
            SatirAciklamasiSql(true) +
            u", F.BELGE_NO, F.BORC, F.ALACAK, F.MIKTAR, (SELECT FIRST 1 B.BELGE_ADI FROM PEL_MUH_BELGE_TURLERI B "
            u"WHERE B.FIRMA_KODU=F.FIRMA_KODU AND B.YIL=F.YIL AND B.BELGE_KODU=F.BELGE_TURU ORDER BY B.ID) "
            u"FROM PEL_MUH_FIS F WHERE F.FIRMA_KODU=:FIRMA AND F.YIL=:YIL AND F.TARIH>=:D1 AND F.TARIH<=:D2 "
            u"ORDER BY F.TARIH, F.YEVMIYE_NO, F.FIS_NO, F.ID"_s;
        const QString adlar =
            u"SELECT HESAP_KODU, HESAP_ADI FROM PEL_MUH_HESAP_PLANI WHERE FIRMA_KODU=:FIRMA AND YIL=:YIL"_s;
        const int n = hamOku(satirlar);
        hamOku(adlar);
        return n;
    });
}

std::vector<TMuavinSatiri> satirlar(int n)
{
    std::vector<TMuavinSatiri> v;
    v.reserve(size_t(n));
    for (int i = 0; i < n; ++i) {
        TMuavinSatiri s;
        s.ID = i + 1;
        s.HesapKodu =
            QStringLiteral("110.%1.%2").arg(i % 20, 2, 10, QLatin1Char('0')).arg(i % 200 / 20, 3, 10, QLatin1Char('0'));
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

#define LISTE_BENCHMARKI(ad)                                                                                           \
    BENCHMARK(ad)                                                                                                      \
        ->Arg(10000)                                                                                                   \
        ->Arg(100000)                                                                                                  \
        ->Arg(300000)                                                                                                  \
        ->Unit(benchmark::kMillisecond)                                                                                \
        ->Iterations(1)                                                                                                \
        ->Repetitions(3)                                                                                               \
        ->UseManualTime()                                                                                              \
        ->ComputeStatistics("min", enAz)
LISTE_BENCHMARKI(BM_FisListesi);
LISTE_BENCHMARKI(BM_FisListesiHam);
LISTE_BENCHMARKI(BM_MuavinListesi);
LISTE_BENCHMARKI(BM_MuavinListesiHam);

} // namespace

int main(int argc, char **argv)
{
    QApplication uygulama(argc, argv);
    return BenchmarklariCalistir(argc, argv);
}
