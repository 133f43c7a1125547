// A firm's year of 100,000 voucher lines (or --satir=N; and its chart) backed up and restored beside gbak backing up
// and restoring the whole database file that holds it (goal: within 3 times each). Each iteration runs both and reports
// sure_orani, ours over gbak's.

#include "database/FbVeritabani.h"
#include "database/VeritabaniOlusturucu.h"
#include "firms/yedek/FirmaYedek.h"
#include "tests/bench/BenchVeritabani.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// the voucher lines of the year; "--satir=N" gives another count
int kSatir = 100000;
constexpr int kHesap = 500;

// The database of the year, made once and copied for each run.
QString yilVeritabani()
{
    return BirKezYapilanVeritabani(kSatir == 100000 ? u"YIL.FDB"_s : u"YIL_%1.FDB"_s.arg(kSatir), [&](TVeritabani &v) {
        TTransaction *t = v.DefaultUpdateTransaction();
        v.Calistir(u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI) VALUES (2020, 'F1', 'Kuzey')"_s, t);
        v.Calistir(uR"(EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN
    WHILE (I < %1) DO BEGIN
      INSERT INTO PEL_MUH_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU, HESAP_ADI)
      VALUES (2020, 'F1', '120.' || LPAD(:I, 4, '0'), 'MÜŞTERİ ' || :I);
      I = I + 1;
    END
    END)"_s.arg(kHesap),
                   t);
        v.Calistir(uR"(EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN
    WHILE (I < %1) DO BEGIN
      INSERT INTO PEL_MUH_FIS (YIL, FIRMA_KODU, TARIH, FIS_NO, HESAP_KODU, ACIKLAMA, BORC, ALACAK)
      VALUES (2020, 'F1', DATEADD(MOD(:I, 365) DAY TO DATE '2020-01-01'), :I / 10 + 1,
        '120.' || LPAD(MOD(:I, %2), 4, '0'), 'SATIŞ FATURASI ' || :I, IIF(MOD(:I, 2) = 0, :I * 1.25, 0),
        IIF(MOD(:I, 2) = 1, :I * 1.25, 0));
      I = I + 1;
    END
    END)"_s.arg(kSatir)
                       .arg(kHesap),
                   t);
        t->Commit();
        // as the program leaves a file after a posting or an upgrade: the optimiser sees the rows
        IndeksIstatistikleriniYenile(v);
    });
}

// Runs gbak with these arguments; false when it fails.
bool gbak(const QStringList &argumanlar)
{
    static const QString program = QStandardPaths::findExecutable(u"gbak"_s);
    if (program.isEmpty())
        return false;
    QProcess p;
    p.start(program, QStringList{u"-user"_s, u"SYSDBA"_s} + argumanlar);
    return p.waitForFinished(-1) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

void BM_FirmaYedekle(benchmark::State &state)
{
    const QString kaynak = yilVeritabani();
    for (auto _ : state) {
        TBenchVeritabani o;
        QTemporaryDir cikti;
        if (kaynak.isEmpty() || !o.ac(kaynak)) {
            state.SkipWithError("the database could not be made");
            break;
        }
        QElapsedTimer saat;
        saat.start();
        const TFirmaYedekSonucu s = FirmaYiliniYedekle(u"F1"_s, 2020, cikti.filePath(u"F1_2020.FYD"_s));
        const double bizimSure = double(saat.nsecsElapsed());
        if (!s || s.KayitSayisi < kSatir) {
            state.SkipWithError(qPrintable(s.Hata + u" "_s + s.Ayrinti));
            break;
        }
        // gbak opens the file in a process of its own: this one lets it go first.
        o.veritabani.Disconnect();
        saat.restart();
        if (!gbak({u"-b"_s, u"-g"_s, o.veritabani.DatabaseName, cikti.filePath(u"YIL.FBK"_s)})) {
            state.SkipWithError("gbak -b failed (is gbak installed?)");
            break;
        }
        const double hamSure = double(saat.nsecsElapsed());
        state.SetIterationTime(bizimSure / 1e9);
        state.counters["ham_ms"] = hamSure / 1e6;
        state.counters["sure_orani"] = bizimSure / hamSure;
    }
}
BENCHMARK(BM_FirmaYedekle)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_FirmaGeriYukle(benchmark::State &state)
{
    const QString kaynak = yilVeritabani();
    QTemporaryDir cikti;
    const QString yedek = cikti.filePath(u"F1_2020.FYD"_s);
    const QString fbk = cikti.filePath(u"YIL.FBK"_s);
    {
        TBenchVeritabani o;
        if (kaynak.isEmpty() || !o.ac(kaynak) || !FirmaYiliniYedekle(u"F1"_s, 2020, yedek) ||
            !gbak({u"-b"_s, u"-g"_s, kaynak, fbk})) {
            state.SkipWithError("the backups could not be made");
            return;
        }
    }
    for (auto _ : state) {
        TBenchVeritabani o;
        if (!o.ac(kaynak)) {
            state.SkipWithError("the database could not be made");
            break;
        }
        QElapsedTimer saat;
        saat.start();
        const TFirmaYedekSonucu s = FirmaYiliniGeriYukle(yedek, u"F1"_s, 2020);
        const double bizimSure = double(saat.nsecsElapsed());
        if (!s || s.KayitSayisi < kSatir) {
            state.SkipWithError(qPrintable(s.Hata + u" "_s + s.Ayrinti));
            break;
        }
        const QString hedef = cikti.filePath(u"GERI.FDB"_s);
        QFile::remove(hedef);
        saat.restart();
        if (!gbak({u"-c"_s, fbk, hedef})) {
            state.SkipWithError("gbak -c failed");
            break;
        }
        const double hamSure = double(saat.nsecsElapsed());
        state.SetIterationTime(bizimSure / 1e9);
        state.counters["ham_ms"] = hamSure / 1e6;
        state.counters["sure_orani"] = bizimSure / hamSure;
    }
}
BENCHMARK(BM_FirmaGeriYukle)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication uygulama(argc, argv);
    return BenchmarklariCalistir(argc, argv, &kSatir);
}
