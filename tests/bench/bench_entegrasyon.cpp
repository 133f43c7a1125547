// Ledger vouchers (a header and five lines each) posted through the posting object beside the same rows written by
// bare prepared inserts, one transaction per voucher in both. The posting object does more for each voucher: it
// validates the whole voucher (accounts against the chart, amounts rounded and balanced, the period lock), looks up
// and removes the voucher posted earlier under the number, and draws the voucher and journal numbers under the
// counter's lock. Goal: within 1.2 times the bare inserts.
//
// Vouchers: 10,000, or the number given as --satir=N.

#include "common/Currency.h"
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "database/Firma.h"
#include "database/SorguCalistir.h"
#include "database/VeriTasarimi.h"
#include "ledger/Entegrasyon.h"
#include "tests/bench/BenchAna.h"
#include "tests/bench/BenchVeritabani.h"
#include "tests/support/TestVeritabani.h"

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

int gFis = 10000;

// The copied database with firm F1's year 2020 and the four accounts the vouchers post to.
struct Ortam : TBenchVeritabani
{
    bool ac()
    {
        if (!TBenchVeritabani::ac())
            return false;
        MuhasebeFirmasiHazirla({"100", "100.01", "100.02", "600", "600.01"});
        return true;
    }
    ~Ortam() { Firma.Temizle(); }
};

QDate tarih(int i)
{
    return QDate(2020, 1 + i % 12, 1 + i % 28);
}

Currency tutar(int i)
{
    return Currency::HamDegerden(qint64(i % 100000) * 100 + 10000); // whole kuruş, as stored
}

QString aciklama(int i)
{
    return u"Satış faturası %1"_s.arg(i);
}

// Four debit lines on two cash accounts and one credit line of their sum.
constexpr int kSatir = 5;
QString hesap(int k)
{
    return k == kSatir - 1 ? u"600.01"_s : k % 2 ? u"100.02"_s : u"100.01"_s;
}
Currency borc(int i, int k)
{
    return k == kSatir - 1 ? Currency() : tutar(i);
}
Currency alacak(int i, int k)
{
    return k == kSatir - 1 ? tutar(i) + tutar(i) + tutar(i) + tutar(i) : Currency();
}

void sonuc(benchmark::State &state, const QElapsedTimer &saat)
{
    state.SetIterationTime(double(saat.nsecsElapsed()) / 1e9);
    state.counters["fis"] = gFis;
    state.counters["us_fis"] = double(saat.nsecsElapsed()) / 1e3 / gFis;
}

void BM_Entegrasyon(benchmark::State &state)
{
    for (auto _ : state) {
        Ortam o;
        if (!o.ac()) {
            state.SkipWithError("the database could not be made");
            break;
        }
        QElapsedTimer saat;
        saat.start();
        TEntegrasyon e(GecerliCalismaBaglami());
        for (int i = 1; i <= gFis; ++i) {
            e.Yeni();
            e.HataUyarisi = false;
            e.DefterTipi = edtMuhasebe;
            e.FisTipi = eftMahsup;
            e.EntegreNo = Currency::Tamsayi(i);
            e.OzelFisKodu = 1;
            e.FisTarihi = tarih(i);
            e.FisAciklamasi = aciklama(i);
            for (int k = 0; k < kSatir; ++k)
                e.FisMaddeleri.SatirEkle(hesap(k), QString(), borc(i, k), alacak(i, k));
            if (!e.Kaydet()) {
                state.SkipWithError(e.HataMesaji().toUtf8().constData());
                return;
            }
        }
        sonuc(state, saat);
    }
}

// The same header and lines through statements prepared once, numbers counted in memory.
void BM_HamInsert(benchmark::State &state)
{
    for (auto _ : state) {
        Ortam o;
        if (!o.ac()) {
            state.SkipWithError("the database could not be made");
            break;
        }
        TVeritabani &v = o.veritabani;
        QElapsedTimer saat;
        saat.start();
        TTransaction t(&v, {u"write"_s, u"nowait"_s, u"rec_version"_s, u"read_committed"_s});
        TSorgu h(&v, &t), s(&v, &t);
        h.SetSQL(u"INSERT INTO PEL_MUH_FIS_LISTESI (YIL, FIRMA_KODU, TARIH, FIS_NO, YEVMIYE_NO, ACIKLAMA, FIS_TURU, "
                 "FIS_TOPLAMI, ENTEGRE_KODU, OZEL_FIS_KODU) VALUES (2020, 'F1', :TARIH, :FISNO, :SIRA, :ACIKLAMA, 0, "
                 ":TOPLAM, :ENT, 1)"_s);
        s.SetSQL(u"INSERT INTO PEL_MUH_FIS (YIL, FIRMA_KODU, TARIH, FIS_NO, YEVMIYE_NO, HESAP_KODU, ACIKLAMA, BORC, "
                 "ALACAK, ENTEGRE_KODU, FIS_TIPI) VALUES (2020, 'F1', :TARIH, :FISNO, :SIRA, :HESAP, :ACIKLAMA, :BORC, "
                 ":ALACAK, :ENT, 0)"_s);
        for (int i = 1; i <= gFis; ++i) {
            const QVariant no = QVariant::fromValue(Currency::Tamsayi(i));
            h.ParamByName(u"TARIH"_s).SetValue(tarih(i));
            h.ParamByName(u"FISNO"_s).SetValue(no);
            h.ParamByName(u"SIRA"_s).SetValue(i);
            h.ParamByName(u"ACIKLAMA"_s).SetValue(aciklama(i));
            h.ParamByName(u"TOPLAM"_s).SetValue(QVariant::fromValue(tutar(i) + tutar(i) + tutar(i) + tutar(i)));
            h.ParamByName(u"ENT"_s).SetValue(no);
            h.ExecQuery();
            for (int k = 0; k < kSatir; ++k) {
                s.ParamByName(u"TARIH"_s).SetValue(tarih(i));
                s.ParamByName(u"FISNO"_s).SetValue(no);
                s.ParamByName(u"SIRA"_s).SetValue(i);
                s.ParamByName(u"HESAP"_s).SetValue(hesap(k));
                s.ParamByName(u"ACIKLAMA"_s).SetValue(aciklama(i));
                s.ParamByName(u"BORC"_s).SetValue(QVariant::fromValue(borc(i, k)));
                s.ParamByName(u"ALACAK"_s).SetValue(QVariant::fromValue(alacak(i, k)));
                s.ParamByName(u"ENT"_s).SetValue(no);
                s.ExecQuery();
            }
            t.CommitRetaining();
        }
        t.Commit();
        sonuc(state, saat);
    }
}

BENCHMARK(BM_HamInsert)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime()->ComputeStatistics("min", enAz);
BENCHMARK(BM_Entegrasyon)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseManualTime()
    ->ComputeStatistics("min", enAz);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication uygulama(argc, argv);
    return BenchmarklariCalistir(argc, argv, &gFis);
}
