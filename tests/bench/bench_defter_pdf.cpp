// The journal book of the year written to PDF as the book screen writes it (page by page from the cursor), beside a
// bare loop that writes the same lines: the bare Firebird cursor (no data set, no report pages), each voucher's
// lines gathered by main account and side, the texts drawn straight on a QPdfWriter at the book's places in its
// fonts. Goals: the book within 1.2 times the bare loop's time; peak memory within 1.3 times the bare loop's and flat
// from a tenth of the lines to all of them. The subsidiary-ledger book of every account likewise, over growing
// months of the 1,000,000 lines, beside its raw statement and the screen's list.
//
// Rows: 100,000, 300,000 and 1,000,000 voucher lines (--satir=N: a tenth, three tenths and N) on the ledger
// benchmarks' year. ru_maxrss only grows and a forked copy starts with its parent's pages, so every writing runs in
// a program of its own (the book this one started again, the bare loop bench_defter_pdf_yalin) and reports the peak of its own memory (VmHWM): the figures of
// one size do not carry into the next.

#include "common/Currency.h"
#include "common/ParaBicimi.h"
#include "components/rapor/MetinOlcusu.h"
#include "components/rapor/SayfaDeposu.h"
#include "components/rapor/cikti/RaporCiktilari.h"
#include "database/DBYardimci.h"
#include "database/FbSorgu.h"
#include "database/SorguCalistir.h"
#include "ledger/DefterSayfasi.h"
#include "ledger/ListeModeli.h"
#include "ledger/MuavinSatirlari.h"
#include "ledger/YevmiyeDefteri.h"
#include "tests/bench/BenchAna.h"
#include "tests/bench/BenchHesapPlani.h"
#include "tests/bench/BenchVeritabani.h"

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>

using namespace Qt::StringLiterals;

namespace {

int gSatir = 1000000;

// The peak of the process's own memory since it started, in MiB.
double tepeBellekMb()
{
    QFile f(u"/proc/self/status"_s);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &satir : f.readAll().split('\n'))
        if (satir.startsWith("VmHWM:"))
            return satir.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

TDefterSecenekleri yil()
{
    TDefterSecenekleri s;
    s.FirmaKodu = u"001"_s;
    s.Yil = 2019;
    s.BaslangicTarihi = QDate(2019, 1, 1);
    s.BitisTarihi = QDate(2019, 12, 31);
    s.FirmaUnvani = u"BENCH TİCARET A.Ş."_s;
    return s;
}

// The book as its screen writes it with none shown.
int programla(const QString &pdf)
{
    Rapor::TPdfSayfaYazici yazici(pdf);
    QString hata;
    if (!YevmiyeDefteriYaz(yil(), yazici, &hata) || !yazici.Bitir(&hata)) {
        std::fprintf(stderr, "%s\n", qPrintable(hata));
        return -1;
    }
    return 0;
}

// The subsidiary-ledger book of every account over the first months of the year, as its screen's "Gönder" writes it.
int muavinProgramla(const QString &pdf, int aylar)
{
    TDefterSecenekleri s = yil();
    s.BitisTarihi = QDate(2019, aylar, 1).addMonths(1).addDays(-1);
    Rapor::TPdfSayfaYazici yazici(pdf);
    QString hata;
    if (!MuavinDefteriYaz(s, {}, {}, yazici, &hata) || !yazici.Bitir(&hata)) {
        std::fprintf(stderr, "%s\n", qPrintable(hata));
        return -1;
    }
    return 0;
}

// The subsidiary ledger's raw statement over the same months: its lines in code order, read row by row.
int muavinSorgusu(int aylar)
{
    TSorguCalistir r(u"PEL_MUH_FIS"_s, dtQuery);
    r.Ekle(u"SELECT F.HESAP_KODU, F.TARIH, F.YEVMIYE_NO, "_s + SatirAciklamasiSql(true) +
           u", F.BORC, F.ALACAK FROM PEL_MUH_FIS F WHERE F.FIRMA_KODU='001' AND F.YIL=2019 AND F.TARIH>=:BAS AND "
           u"F.TARIH<=:BIT ORDER BY F.HESAP_KODU, F.TARIH, F.YEVMIYE_NO, F.FIS_NO, F.ID"_s);
    r.ParamByName(u"BAS"_s).SetValue(QDate(2019, 1, 1));
    r.ParamByName(u"BIT"_s).SetValue(QDate(2019, aylar, 1).addMonths(1).addDays(-1));
    r.Execute();
    for (TSorgu *q = r.Query(); q->Open() && !q->Eof(); q->Next())
        for (int i = 0; i < q->FieldCount(); ++i)
            benchmark::DoNotOptimize(q->Value(i));
    return 0;
}

// The same months in the subsidiary ledger's list, which holds its rows for the grid.
int muavinListesi(int aylar)
{
    std::vector<TMuavinSatiri> satirlar;
    return MuhasebeMuavinSatirlari(GecerliCalismaBaglami(), {}, {}, QDate(2019, 1, 1),
                                   QDate(2019, aylar, 1).addMonths(1).addDays(-1), satirlar)
               ? 0
               : -1;
}

// The general ledger of the year as its screen shows it: laid out into the file of pages the preview reads, and
// its first page read back to be drawn.
int kebirOnizleme()
{
    Rapor::TSayfaDeposu depo;
    QString hata;
    if (!KebirDefteriYaz(yil(), depo, &hata) || !depo.Sayfa(0)) {
        std::fprintf(stderr, "%s\n", qPrintable(hata.isEmpty() ? depo.Hata() : hata));
        return -1;
    }
    return 0;
}

// One writing in this program started again: "--cocuk <tur> <database> <pdf> [<months>]"; prints the seconds, the
// peak memory and the file's size.
int cocuk(int argc, char **argv)
{
    if (argc < 5)
        return 2;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qargc = 1;
    QGuiApplication uygulama(qargc, argv);
    TBenchVeritabani o;
    if (!o.yilaGir(QString::fromLocal8Bit(argv[3]), u"001"_s, 2019))
        return 3;
    const QString pdf = QString::fromLocal8Bit(argv[4]);
    QElapsedTimer saat;
    saat.start();
    const int aylar = argc > 5 ? std::atoi(argv[5]) : 12;
    const char *tur = argv[2];
    const int sonuc = std::strcmp(tur, "muavin") == 0        ? muavinProgramla(pdf, aylar)
                      : std::strcmp(tur, "muavinsorgu") == 0 ? muavinSorgusu(aylar)
                      : std::strcmp(tur, "muavinliste") == 0 ? muavinListesi(aylar)
                      : std::strcmp(tur, "kebironizleme") == 0 ? kebirOnizleme()
                                                             : programla(pdf);
    const double sure = double(saat.nsecsElapsed()) / 1e9;
    if (sonuc != 0)
        return 4;
    std::printf("%f %f %lld\n", sure, tepeBellekMb(), qlonglong(QFileInfo(pdf).size()));
    return 0;
}

struct TOlcum
{
    double Sure = 0, TepeMb = 0, PdfMb = 0;
};
std::map<std::pair<int, int>, TOlcum> gOlcumler;

// One writing as a process of its own (this program with "--cocuk", or the bare loop): its time and memory as it
// printed them, or false with the benchmark told why.
bool cocukCalistir(benchmark::State &state, const QString &program, const QStringList &argumanlar, TOlcum &o)
{
    QProcess p;
    p.start(program, argumanlar);
    if (!p.waitForFinished(-1) || p.exitCode() != 0) {
        std::fprintf(stderr, "%s", p.readAllStandardError().constData());
        state.SkipWithError("the writing failed");
        return false;
    }
    const QList<QByteArray> s = p.readAllStandardOutput().trimmed().split(' ');
    o = {s.value(0).toDouble(), s.value(1).toDouble(), s.value(2).toDouble() / (1024.0 * 1024.0)};
    state.SetIterationTime(o.Sure);
    state.counters["tepe_MB"] = o.TepeMb;
    return true;
}

int boyut(const benchmark::State &state)
{
    static const int paylar[] = {1, 3, 10};
    return int(qint64(gSatir) * paylar[state.range(0)] / 10);
}

// range(0): the size (a tenth, three tenths, all); range(1) 0: the program's book, 1: the bare loop.
void BM_YevmiyePdf(benchmark::State &state)
{
    const int satir = boyut(state);
    const QString yol = BenchHesapPlaniVeritabani(100, satir);
    QTemporaryDir klasor;
    for (auto _ : state) {
        TOlcum o;
        // the bare loop is a program of its own, which holds none of the book's code
        const bool calisti =
            state.range(1) == 0
                ? cocukCalistir(state, QCoreApplication::applicationFilePath(),
                                {u"--cocuk"_s, u"program"_s, yol, klasor.filePath(u"d.pdf"_s)}, o)
                : cocukCalistir(state, QStringLiteral(BENCH_DEFTER_YALIN), {yol, klasor.filePath(u"d.pdf"_s)}, o);
        if (!calisti)
            return;
        state.counters["pdf_MB"] = o.PdfMb;
        state.counters["satir"] = satir;
        gOlcumler[{satir, int(state.range(1))}] = o;
    }
}
BENCHMARK(BM_YevmiyePdf)->ArgsProduct({{0, 1, 2}, {0, 1}})->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

// The general ledger's preview of the year (range(1) 0), laid out into its file of pages up to its first page
// shown, beside the ledger's raw statements read row by row in the bare loop's program (1). Goals: within 1.3
// times the statements' time and peak memory at every size.
void BM_KebirOnizleme(benchmark::State &state)
{
    const int satir = boyut(state);
    const QString yol = BenchHesapPlaniVeritabani(100, satir);
    QTemporaryDir klasor;
    for (auto _ : state) {
        TOlcum o;
        const bool calisti =
            state.range(1) == 0
                ? cocukCalistir(state, QCoreApplication::applicationFilePath(),
                                {u"--cocuk"_s, u"kebironizleme"_s, yol, klasor.filePath(u"k.pdf"_s)}, o)
                : cocukCalistir(state, QStringLiteral(BENCH_DEFTER_YALIN), {yol, u"-"_s, u"kebir"_s}, o);
        if (!calisti)
            return;
        state.counters["satir"] = satir;
    }
}
BENCHMARK(BM_KebirOnizleme)->ArgsProduct({{0, 1, 2}, {0, 1}})->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

// The subsidiary-ledger book of every account over 3, 6 and 12 months of the year's lines (range(0)), beside its
// raw statement and the screen's list of the same months (range(1) 0: the book, 1: the statement, 2: the list).
// Goal: the book's memory flat as the range grows, as the statement's is; the list holds its rows.
std::map<std::pair<int, int>, TOlcum> gMuavinOlcumleri;
void BM_MuavinPdf(benchmark::State &state)
{
    static const int aylar[] = {3, 6, 12};
    static const char *turler[] = {"muavin", "muavinsorgu", "muavinliste"};
    const int ay = aylar[state.range(0)];
    const QString yol = BenchHesapPlaniVeritabani(100, gSatir);
    QTemporaryDir klasor;
    for (auto _ : state) {
        TOlcum o;
        if (!cocukCalistir(state, QCoreApplication::applicationFilePath(),
                           {u"--cocuk"_s, QString::fromLatin1(turler[state.range(1)]), yol, klasor.filePath(u"m.pdf"_s),
                            QString::number(ay)},
                           o))
            return;
        state.counters["ay"] = ay;
        gMuavinOlcumleri[{ay, int(state.range(1))}] = o;
    }
}
BENCHMARK(BM_MuavinPdf)->ArgsProduct({{0, 1, 2}, {0, 1, 2}})->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char **argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--cocuk") == 0)
        return cocuk(argc, argv);
    QCoreApplication uygulama(argc, argv);
    const int sonuc = BenchmarklariCalistir(argc, argv, &gSatir);
    std::printf("\n%10s %12s %12s %7s %12s %12s %7s\n", "satir", "program_s", "yalin_s", "oran", "program_MB",
                "yalin_MB", "oran");
    for (const auto &[anahtar, o] : gOlcumler) {
        if (anahtar.second != 0 || !gOlcumler.count({anahtar.first, 1}))
            continue;
        const TOlcum &y = gOlcumler[{anahtar.first, 1}];
        std::printf("%10d %12.2f %12.2f %7.2f %12.1f %12.1f %7.2f\n", anahtar.first, o.Sure, y.Sure,
                    y.Sure > 0 ? o.Sure / y.Sure : 0, o.TepeMb, y.TepeMb, y.TepeMb > 0 ? o.TepeMb / y.TepeMb : 0);
    }
    if (!gMuavinOlcumleri.empty())
        std::printf("\n%4s %10s %10s %10s %7s %10s %10s %10s\n", "ay", "defter_s", "sorgu_s", "liste_s", "oran",
                    "defter_MB", "sorgu_MB", "liste_MB");
    for (const auto &[anahtar, o] : gMuavinOlcumleri) {
        if (anahtar.second != 0)
            continue;
        const TOlcum &y = gMuavinOlcumleri[{anahtar.first, 1}], &l = gMuavinOlcumleri[{anahtar.first, 2}];
        std::printf("%4d %10.2f %10.2f %10.2f %7.2f %10.1f %10.1f %10.1f\n", anahtar.first, o.Sure, y.Sure, l.Sure,
                    y.Sure > 0 ? o.Sure / y.Sure : 0, o.TepeMb, y.TepeMb, l.TepeMb);
    }
    return sonuc;
}
