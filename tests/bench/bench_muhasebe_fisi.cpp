// The voucher lines of the ledger (PEL_MUH_FIS: 48 columns, 12 indexes with the key, the key trigger) in the program's
// empty database, written and read through the builders and the table data set beside the same work on the bare
// Firebird interface. Goals: the insert builder within 1.1 times the raw prepared insert; forward-only reading
// close to the raw cursor with memory that stays flat.
//
// Rows: 100,000, or the number given as --satir=N (e.g. --satir=1000000). Peak memory is process-wide: run one
// case per process (--benchmark_filter=...) to read tepe_rss_mib of that case alone; bellek_artisi_mib is the
// growth of the resident set during the case, islemci_ms the processor time of the timed part, ham_mib the raw bytes of
// the rows read: the sum of the values' natural sizes (a number or date at its width in the row message, text its UTF-8
// bytes, a CHAR without its padding, a null nothing), bellek_orani the one over the other. Goals for keep-all reading:
// within 1.3 times the raw cursor, and memory growth at most twice the raw bytes. PELORIN_BENCH_OKUMA=<file> keeps the
// rows read between runs. Arguments: BM_HamImlec/<fields>, BM_VOZTablo/alan:<fields>/tek_yonlu:<1 forward-only, 0 every
// row kept>.

#include "common/Currency.h"
#include "database/FbHata.h"
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "database/SorguCalistir.h"
#include "database/VOZInsert.h"
#include "database/VOZTablo.h"
#include "database/VeriTasarimi.h"
#include "tests/bench/BenchAna.h"
#include "tests/bench/BenchFisOkuma.h"
#include "tests/bench/BenchVeritabani.h"
#include "tests/support/TestVeritabani.h"

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstring>
#include <ctime>
#include <firebird/Interface.h>
#include <sys/resource.h>
#include <unistd.h>

using namespace Firebird;
using namespace Qt::StringLiterals;

namespace {

int gSatir = 100000;

using fisokuma::hataMetni;
using fisokuma::master;

double tepeRssMiB()
{
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return double(r.ru_maxrss) / 1024.0;
}

// The processor time of the process (every thread), in milliseconds: on a loaded machine it varies less than the
// elapsed time.
double islemciMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

double rssMiB()
{
    QFile f(u"/proc/self/statm"_s);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> p = f.readAll().split(' ');
    return p.size() > 1 ? double(p.at(1).toLongLong()) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0) : 0;
}

// A copy of the program's empty database, connected, with the default schema component on it.
using Ortam = TBenchVeritabani;

// What a caller sets on a voucher line; the other columns stay null, ID comes from the trigger.
struct FisSatiri
{
    QDate tarih;
    qint64 fisNo, borc, alacak, entegre; // currency, raw (four decimals)
    qint32 yevmiyeNo, erisimNo;
    qint16 fisTipi, belgeTuru;
    QString hesapKodu, aciklama, belgeNo, dovizKodu;
    double miktar, kur;
};

FisSatiri satir(int i)
{
    return {QDate(2019, 1 + i % 12, 1 + i % 28),
            qint64(1 + i / 20) * 10000,
            qint64(i % 2 ? i * 125 : 0),
            qint64(i % 2 ? 0 : i * 125),
            qint64(i % 7) * 10000,
            1 + i / 20,
            i % 1000,
            qint16(i % 3),
            qint16(i % 9),
            u"120.%1.%2"_s.arg(i % 50, 2, 10, QLatin1Char('0')).arg(i % 997, 3, 10, QLatin1Char('0')),
            u"Satış faturası %1 - müşteri ödemesi"_s.arg(i),
            u"FT%1"_s.arg(i, 8, 10, QLatin1Char('0')),
            i % 5 ? u"TL"_s : u"USD"_s,
            double(i % 13) + 0.5,
            i % 5 ? 1.0 : 18.75};
}

QStringList sutunlar(TVeritabani &v)
{
    TSorgu s(&v, v.DefaultTransaction());
    s.SetSQL(u"SELECT TRIM(RDB$FIELD_NAME) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = 'PEL_MUH_FIS' "
             "ORDER BY RDB$FIELD_POSITION"_s);
    s.ExecQuery();
    QStringList l;
    for (; !s.Eof(); s.Next())
        l << s.Value(0).toString();
    return l;
}

// --- writing ---------------------------------------------------------------------------------------------------

void BM_VOZInsert(benchmark::State &state)
{
    for (auto _ : state) {
        Ortam o;
        if (!o.ac()) {
            state.SkipWithError("the database could not be made");
            break;
        }
        const double rss0 = rssMiB();
        QElapsedTimer saat;
        saat.start();
        qint64 anahtar = 0;
        {
            VOZInsert ins(u"PEL_MUH_FIS"_s, u"001"_s, 2019);
            for (int i = 1; i <= gSatir; ++i) {
                const FisSatiri f = satir(i);
                if (!ins.Insert()) {
                    state.SkipWithError(ins.HataMesaji.toUtf8().constData());
                    return;
                }
                ins.FieldByName(u"TARIH"_s).SetValue(f.tarih);
                ins.FieldByName(u"FIS_NO"_s).SetValue(QVariant::fromValue(Currency::HamDegerden(f.fisNo)));
                ins.FieldByName(u"YEVMIYE_NO"_s).SetValue(f.yevmiyeNo);
                ins.FieldByName(u"HESAP_KODU"_s).SetValue(f.hesapKodu);
                ins.FieldByName(u"BELGE_TURU"_s).SetValue(int(f.belgeTuru));
                ins.FieldByName(u"BELGE_NO"_s).SetValue(f.belgeNo);
                ins.FieldByName(u"ACIKLAMA"_s).SetValue(f.aciklama);
                ins.FieldByName(u"BORC"_s).SetValue(QVariant::fromValue(Currency::HamDegerden(f.borc)));
                ins.FieldByName(u"ALACAK"_s).SetValue(QVariant::fromValue(Currency::HamDegerden(f.alacak)));
                ins.FieldByName(u"ENTEGRE_KODU"_s).SetValue(QVariant::fromValue(Currency::HamDegerden(f.entegre)));
                ins.FieldByName(u"FIS_TIPI"_s).SetValue(int(f.fisTipi));
                ins.FieldByName(u"HESAP_ERISIM_NO"_s).SetValue(f.erisimNo);
                ins.FieldByName(u"MIKTAR"_s).SetValue(f.miktar);
                ins.FieldByName(u"DOVIZ_KODU"_s).SetValue(f.dovizKodu);
                ins.FieldByName(u"DOVIZ_KURU"_s).SetValue(f.kur);
                if (!ins.Execute()) {
                    state.SkipWithError(ins.HataMesaji.toUtf8().constData());
                    return;
                }
                anahtar += ins.FieldByName(u"ID"_s, true).toLongLong();
            }
            ins.CommitRetaining();
        }
        state.SetIterationTime(double(saat.nsecsElapsed()) / 1e9);
        benchmark::DoNotOptimize(anahtar);
        state.counters["satir"] = gSatir;
        state.counters["us_satir"] = double(saat.nsecsElapsed()) / 1e3 / gSatir;
        state.counters["bellek_artisi_mib"] = rssMiB() - rss0;
        state.counters["tepe_rss_mib"] = tepeRssMiB();
    }
}

// The same rows through one statement prepared on the bare interface, its message laid out once: text as UTF8
// VARYING of the column's length, every other column as the server describes it.
void BM_HamInsert(benchmark::State &state)
{
    for (auto _ : state) {
        Ortam o;
        if (!o.ac()) {
            state.SkipWithError("the database could not be made");
            break;
        }
        TVeritabani &v = o.veritabani;
        const QStringList adlar = sutunlar(v);
        QStringList soru;
        for (int k = 0; k < adlar.size(); ++k)
            soru << u"?"_s;
        const QByteArray sql =
            ("INSERT INTO PEL_MUH_FIS (" + adlar.join(u", "_s) + ") VALUES (" + soru.join(u", "_s) + ") RETURNING ID")
                .toUtf8();
        auto konum = [&](const char *ad) { return unsigned(adlar.indexOf(QString::fromLatin1(ad))); };
        const double rss0 = rssMiB();
        QElapsedTimer saat;
        saat.start();
        qint64 anahtar = 0;
        try {
            IAttachment *a = v.Attachment();
            ITransaction *t = v.DefaultUpdateTransaction()->Handle();
            IStatus *durumNesnesi = master()->getStatus();
            ThrowStatusWrapper st(durumNesnesi);
            IStatement *ifade = a->prepare(&st, t, 0, sql.constData(), 3, IStatement::PREPARE_PREFETCH_METADATA);
            IMessageMetadata *sunucu = ifade->getInputMetadata(&st);
            IMetadataBuilder *b = sunucu->getBuilder(&st);
            const unsigned n = sunucu->getCount(&st);
            for (unsigned k = 0; k < n; ++k) {
                const unsigned tip = sunucu->getType(&st, k) & ~1u;
                if ((tip == SQL_VARYING || tip == SQL_TEXT) && sunucu->getCharSet(&st, k) != 1) {
                    b->setType(&st, k, SQL_VARYING);
                    b->setCharSet(&st, k, 4);
                    b->setLength(&st, k, sunucu->getLength(&st, k));
                }
            }
            IMessageMetadata *giris = b->getMetadata(&st);
            b->release();
            IMessageMetadata *cikis = ifade->getOutputMetadata(&st);
            QByteArray gb(int(giris->getMessageLength(&st)), '\0'), cb(int(cikis->getMessageLength(&st)), '\0');
            char *g = gb.data();
            const unsigned idYer = cikis->getOffset(&st, 0);
            std::vector<unsigned> ofset(n), nul(n);
            for (unsigned k = 0; k < n; ++k) {
                ofset[k] = giris->getOffset(&st, k);
                nul[k] = giris->getNullOffset(&st, k);
            }
            auto yaz = [&](unsigned k, const void *deger, size_t boy) {
                *reinterpret_cast<short *>(g + nul[k]) = 0;
                std::memcpy(g + ofset[k], deger, boy);
            };
            auto metin = [&](unsigned k, const QString &s) {
                const QByteArray u = s.toUtf8();
                const quint16 uz = quint16(u.size());
                *reinterpret_cast<short *>(g + nul[k]) = 0;
                std::memcpy(g + ofset[k], &uz, 2);
                std::memcpy(g + ofset[k] + 2, u.constData(), size_t(u.size()));
            };
            IUtil *util = master()->getUtilInterface();
            const unsigned cTarih = konum("TARIH"), cFis = konum("FIS_NO"), cYev = konum("YEVMIYE_NO"),
                           cHesap = konum("HESAP_KODU"), cBelgeTuru = konum("BELGE_TURU"), cBelge = konum("BELGE_NO"),
                           cAciklama = konum("ACIKLAMA"), cBorc = konum("BORC"), cAlacak = konum("ALACAK"),
                           cEntegre = konum("ENTEGRE_KODU"), cTip = konum("FIS_TIPI"),
                           cErisim = konum("HESAP_ERISIM_NO"), cMiktar = konum("MIKTAR"), cDoviz = konum("DOVIZ_KODU"),
                           cKur = konum("DOVIZ_KURU"), cYil = konum("YIL"), cFirma = konum("FIRMA_KODU");
            const unsigned miktarTipi = giris->getType(&st, cMiktar) & ~1u;
            for (int i = 1; i <= gSatir; ++i) {
                const FisSatiri f = satir(i);
                for (unsigned k = 0; k < n; ++k)
                    *reinterpret_cast<short *>(g + nul[k]) = -1;
                const short yil = 2019;
                yaz(cYil, &yil, giris->getLength(&st, cYil) == 2 ? 2 : 4);
                metin(cFirma, u"001"_s);
                const ISC_DATE tarih =
                    util->encodeDate(unsigned(f.tarih.year()), unsigned(f.tarih.month()), unsigned(f.tarih.day()));
                yaz(cTarih, &tarih, 4);
                yaz(cFis, &f.fisNo, 8);
                yaz(cYev, &f.yevmiyeNo, 4);
                metin(cHesap, f.hesapKodu);
                yaz(cBelgeTuru, &f.belgeTuru, 2);
                metin(cBelge, f.belgeNo);
                metin(cAciklama, f.aciklama);
                yaz(cBorc, &f.borc, 8);
                yaz(cAlacak, &f.alacak, 8);
                yaz(cEntegre, &f.entegre, 8);
                yaz(cTip, &f.fisTipi, 2);
                yaz(cErisim, &f.erisimNo, 4);
                if (miktarTipi == SQL_FLOAT) {
                    const float m = float(f.miktar), kur = float(f.kur);
                    yaz(cMiktar, &m, 4);
                    yaz(cKur, &kur, 4);
                } else {
                    yaz(cMiktar, &f.miktar, 8);
                    yaz(cKur, &f.kur, 8);
                }
                metin(cDoviz, f.dovizKodu);
                ifade->execute(&st, t, giris, g, cikis, cb.data());
                qint32 id;
                std::memcpy(&id, cb.constData() + idYer, 4);
                anahtar += id;
            }
            v.DefaultUpdateTransaction()->CommitRetaining();
            giris->release();
            cikis->release();
            sunucu->release();
            ifade->free(&st);
            durumNesnesi->dispose();
        } catch (const FbException &e) {
            state.SkipWithError(hataMetni(e).c_str());
            return;
        }
        state.SetIterationTime(double(saat.nsecsElapsed()) / 1e9);
        benchmark::DoNotOptimize(anahtar);
        state.counters["satir"] = gSatir;
        state.counters["us_satir"] = double(saat.nsecsElapsed()) / 1e3 / gSatir;
        state.counters["bellek_artisi_mib"] = rssMiB() - rss0;
        state.counters["tepe_rss_mib"] = tepeRssMiB();
    }
}

// --- reading ---------------------------------------------------------------------------------------------------

// A database with gSatir voucher lines of firm 001, year 2019, written once by the server itself.
const QString &okumaVeritabani()
{
    static QTemporaryDir klasor;
    static const QString yol = [] {
        // PELORIN_BENCH_OKUMA names a file to keep the rows in between runs (one per row count)
        const QString saklanan = qEnvironmentVariable("PELORIN_BENCH_OKUMA");
        const QString y = saklanan.isEmpty() ? klasor.path() + u"/OKUMA.FDB"_s : saklanan;
        if (!saklanan.isEmpty() && QFile::exists(y))
            return y;
        return fisokuma::SatirlariYaz(y, gSatir) ? y : QString();
    }();
    return yol;
}

QStringList okunanAlanlar(benchmark::State &state, TVeritabani &v)
{
    return state.range(0) == 13 ? fisokuma::OnUcAlan() : sutunlar(v);
}

using fisokuma::Toplam;

// The raw bytes of the rows the statement reads (see the head of the file), counted on the bare cursor once per
// field list and outside the timed part.
double hamMiB(TVeritabani &v, const QStringList &alanlar)
{
    static QHash<QString, double> bilinen;
    const QString anahtar = alanlar.join(u',');
    if (const auto i = bilinen.constFind(anahtar); i != bilinen.cend())
        return *i;
    const qint64 bayt = fisokuma::HamBaytlar(v, fisokuma::OkumaSQL(alanlar));
    return bilinen[anahtar] = double(bayt) / (1024.0 * 1024.0);
}

void sonuclar(benchmark::State &state, const QElapsedTimer &saat, double rss0, double cpu0, int okunan, qint64 toplam)
{
    state.counters["islemci_ms"] = islemciMs() - cpu0;
    state.SetIterationTime(double(saat.nsecsElapsed()) / 1e9);
    benchmark::DoNotOptimize(toplam);
    state.counters["satir"] = okunan;
    state.counters["us_satir"] = double(saat.nsecsElapsed()) / 1e3 / qMax(1, okunan);
    state.counters["bellek_artisi_mib"] = rssMiB() - rss0;
    state.counters["tepe_rss_mib"] = tepeRssMiB();
    if (okunan != gSatir)
        state.SkipWithError("not every row came back");
}

// The bare cursor: each value decoded from the row message into its C++ kind (text into a QString).
void BM_HamImlec(benchmark::State &state)
{
    for (auto _ : state) {
        Ortam o;
        if (okumaVeritabani().isEmpty() || !o.ac(okumaVeritabani())) {
            state.SkipWithError("the database could not be made");
            break;
        }
        TVeritabani &v = o.veritabani;
        const QByteArray sql = fisokuma::OkumaSQL(okunanAlanlar(state, v));
        const double rss0 = rssMiB();
        const double cpu0 = islemciMs();
        QElapsedTimer saat;
        saat.start();
        fisokuma::HamOkuma okuma;
        try {
            okuma = fisokuma::HamImlecOku(v, sql);
        } catch (const FbException &e) {
            state.SkipWithError(hataMetni(e).c_str());
            return;
        }
        const int okunan = okuma.satir;
        const qint64 toplam = okuma.toplam;
        sonuclar(state, saat, rss0, cpu0, okunan, toplam);
        state.counters["ham_mib"] = hamMiB(v, okunanAlanlar(state, v));
    }
}

// The table data set: range(1) 1 reads forward-only, 0 keeps every row (FetchAll, then the walk).
void BM_VOZTablo(benchmark::State &state)
{
    for (auto _ : state) {
        Ortam o;
        if (okumaVeritabani().isEmpty() || !o.ac(okumaVeritabani())) {
            state.SkipWithError("the database could not be made");
            break;
        }
        const QStringList alanlar = okunanAlanlar(state, o.veritabani);
        const double rss0 = rssMiB();
        const double cpu0 = islemciMs();
        QElapsedTimer saat;
        saat.start();
        int okunan = 0;
        Toplam toplam;
        {
            VOZTablo tablo;
            tablo.HataMesajiVerme = true;
            tablo.TekYonlu = state.range(1) == 1;
            if (!tablo.Open(u"PEL_MUH_FIS"_s, alanlar, {}, u"001"_s, 2019)) {
                state.SkipWithError(tablo.HataMesaji.toUtf8().constData());
                return;
            }
            tablo.FetchAll();
            const int n = tablo.FieldCount();
            for (tablo.First(); !tablo.Eof(); tablo.Next(), ++okunan)
                for (int k = 0; k < n; ++k)
                    toplam.ekle(tablo.Value(k));
            state.counters["tutulan_satir"] = tablo.RecordCount();
            sonuclar(state, saat, rss0, cpu0, okunan, toplam.x);
            const double ham = hamMiB(o.veritabani, alanlar);
            state.counters["ham_mib"] = ham;
            state.counters["bellek_orani"] = ham > 0 ? state.counters["bellek_artisi_mib"] / ham : 0;
        }
    }
}

// The machine's load varies: with --benchmark_repetitions=N the least time of the runs is reported too.

BENCHMARK(BM_HamInsert)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime()->ComputeStatistics("min", enAz);
BENCHMARK(BM_VOZInsert)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime()->ComputeStatistics("min", enAz);
BENCHMARK(BM_HamImlec)
    ->Arg(13)
    ->Arg(48)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseManualTime()
    ->ComputeStatistics("min", enAz);
BENCHMARK(BM_VOZTablo)
    ->ArgsProduct({{13, 48}, {1, 0}})
    ->ArgNames({"alan", "tek_yonlu"})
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
