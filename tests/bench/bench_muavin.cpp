// The subsidiary ledger of one account and of a main account, and the general-ledger book of the year, each beside
// its raw statements read row by row over the bare Firebird cursor in the same run. Goal: the subsidiary ledger
// within 1.5 times its statements, its cost following the account and not the year; the general ledger within 1.5 times
// its statements. The plans of the statements are printed once.
//
// Rows: 1,000,000 voucher lines on 5,000 detail accounts (100 groups under 10 main accounts), or --satir=N. The
// range starts on 1 July, so every account carries a balance.

#include "database/FbSorgu.h"
#include "database/Firma.h"
#include "database/SorguCalistir.h"
#include "ledger/MuavinSatirlari.h"
#include "ledger/YevmiyeDefteri.h"
#include "tests/bench/BenchAna.h"
#include "tests/bench/BenchFisOkuma.h"
#include "tests/bench/BenchHesapPlani.h"
#include "tests/bench/BenchKebir.h"
#include "tests/bench/BenchVeritabani.h"

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

int gSatir = 1000000;

// range(0) 0: one detail account; 1: main account 110 (a tenth of the lines).
QString hesap(const benchmark::State &state)
{
    return state.range(0) == 0 ? u"100.00.000"_s : u"110"_s;
}

QString kodKosulu(const QString &kod)
{
    // the range as the ledger asks for it: the end account with its sub-accounts under any separator
    return u"AND F.HESAP_KODU>='%1' AND (F.HESAP_KODU<='%1' OR (F.HESAP_KODU='%1' OR F.HESAP_KODU STARTING WITH "
           u"'%1.' OR F.HESAP_KODU STARTING WITH '%1-' OR F.HESAP_KODU STARTING WITH '%1 ')) "_s.arg(kod);
}

QString devirSorgusu(const QString &kod)
{
    return u"SELECT F.HESAP_KODU, SUM(F.BORC), SUM(F.ALACAK) FROM PEL_MUH_FIS F WHERE F.FIRMA_KODU=:FIRMA_KODU "
           u"AND F.YIL=:YIL AND F.TARIH+0<:BAS_TARIH "_s +
           kodKosulu(kod) + u"GROUP BY F.HESAP_KODU"_s;
}

QString satirSorgusu(const QString &kod)
{
    return u"SELECT F.ID, F.HESAP_KODU, F.TARIH, F.FIS_NO, F.YEVMIYE_NO, F.BELGE_ACIKLAMA, "_s +
           SatirAciklamasiSql(true) +
           u", F.BELGE_NO, F.BORC, F.ALACAK, F.MIKTAR, (SELECT FIRST 1 B.BELGE_ADI FROM PEL_MUH_BELGE_TURLERI B "
           u"WHERE B.FIRMA_KODU=F.FIRMA_KODU AND B.YIL=F.YIL AND B.BELGE_KODU=F.BELGE_TURU ORDER BY B.ID) "
           u"FROM PEL_MUH_FIS F WHERE F.FIRMA_KODU=:FIRMA_KODU AND F.YIL=:YIL AND F.TARIH+0>=:BAS_TARIH "
           u"AND F.TARIH+0<=:BIT_TARIH "_s +
           kodKosulu(kod) + u"ORDER BY F.TARIH, F.YEVMIYE_NO, F.FIS_NO, F.ID"_s;
}

QString adSorgusu(const QString &kod)
{
    return u"SELECT HESAP_KODU, HESAP_ADI FROM PEL_MUH_HESAP_PLANI F WHERE FIRMA_KODU=:FIRMA_KODU AND YIL=:YIL "_s +
           kodKosulu(kod);
}

const QString &veritabani()
{
    static const QString yol = [] {
        QStringList planlar = KebirSorgulari();
        planlar << devirSorgusu(u"100.00.000"_s) << satirSorgusu(u"100.00.000"_s) << adSorgusu(u"100.00.000"_s);
        return BenchHesapPlaniVeritabani(100, gSatir, planlar);
    }();
    return yol;
}

const QDate kBas(2019, 7, 1), kBit(2019, 12, 31);

// Reads every row of the statements over the bare Firebird cursor, the parameters written into the text; the row
// count is what they gave.
int sorgulariOku(TVeritabani &v, const QStringList &sorgular)
{
    int satir = 0;
    for (const QString &sql : sorgular) {
        const fisokuma::HamOkuma h = fisokuma::HamImlecOku(v, KebirSorgusuDoldur(sql, kBas, kBit).toUtf8());
        benchmark::DoNotOptimize(h.toplam);
        satir += h.satir;
    }
    return satir;
}

template <class TIs> void olc(benchmark::State &state, TIs is)
{
    for (auto _ : state) {
        TBenchVeritabani o;
        if (!o.yilaGir(veritabani(), u"001"_s, 2019)) {
            state.SkipWithError("the database could not be made");
            break;
        }
        QElapsedTimer saat;
        saat.start();
        const double satir = is(o.veritabani);
        state.SetIterationTime(double(saat.nsecsElapsed()) / 1e9);
        state.counters["satir"] = satir;
    }
}

// The subsidiary ledger's own statements: the carried sums, the lines and the names of the range.
void BM_MuavinSorgulari(benchmark::State &state)
{
    const QString kod = hesap(state);
    olc(state, [&](TVeritabani &v) {
        return double(sorgulariOku(v, {devirSorgusu(kod), satirSorgusu(kod), adSorgusu(kod)}));
    });
}

// The subsidiary ledger's rows as its screen asks for them.
void BM_Muavin(benchmark::State &state)
{
    const QString kod = hesap(state);
    olc(state, [&](TVeritabani &) {
        std::vector<TMuavinSatiri> satirlar;
        if (!MuhasebeMuavinSatirlari(GecerliCalismaBaglami(), kod, kod, kBas, kBit, satirlar))
            state.SkipWithError("the ledger could not be made");
        return double(satirlar.size());
    });
}

void BM_KebirSorgulari(benchmark::State &state)
{
    olc(state, [](TVeritabani &v) { return double(sorgulariOku(v, KebirSorgulari())); });
}

// The general-ledger book of the range, laid out on its pages.
void BM_KebirDefteri(benchmark::State &state)
{
    olc(state, [&](TVeritabani &) {
        TDefterSecenekleri s;
        s.FirmaKodu = u"001"_s;
        s.Yil = 2019;
        s.BaslangicTarihi = kBas;
        s.BitisTarihi = kBit;
        Rapor::THazirRapor defter;
        if (!KebirDefteriHazirla(s, defter))
            state.SkipWithError("the book could not be made");
        return double(defter.Sayfalar.size());
    });
}

BENCHMARK(BM_MuavinSorgulari)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3)
    ->UseManualTime()
    ->ComputeStatistics("min", enAz);
BENCHMARK(BM_Muavin)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3)
    ->UseManualTime()
    ->ComputeStatistics("min", enAz);
BENCHMARK(BM_KebirSorgulari)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseManualTime()
    ->ComputeStatistics("min", enAz);
BENCHMARK(BM_KebirDefteri)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseManualTime()
    ->ComputeStatistics("min", enAz);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication uygulama(argc, argv);
    return BenchmarklariCalistir(argc, argv, &gSatir);
}
