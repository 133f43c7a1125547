// 100,000 rows written through the insert builder and read back through the table data set, beside the same work
// with raw prepared statements on the bare Firebird interface. The builders should stay within 1.5 times the raw path.
//
// Keep-all reading: the thirteen small fields of the ledger's voucher lines read by the data set keeping every row
// (FetchAll, then the walk over every value), beside the bare cursor that keeps nothing, at 100,000, 300,000 and
// 1,000,000 lines. Goals: within 1.3 times the raw cursor's time and 2.5 times its memory at each size.
// Time is taken in this process: BM_VOZTablo runs the raw cursor in the same iteration and reports sure_orani, ours
// over raw for that pair, and islemci_orani the same of the processor times (take the medians over
// --benchmark_repetitions). Memory is taken in child processes, this program started again for one read with its
// peak resident set from wait4: tepe_mib, and for the data set cocuk_orani, its child's peak over the raw cursor's;
// buyume_mib is the growth of the child's resident set during the read; tutan_orani the data set's child's peak over
// that of the bare cursor keeping the same rows in their natural sizes (the rawest way to keep them all). depo_mib is
// what the data set's store counts for its rows, ham_mib the raw bytes of those rows (the values' natural sizes),
// depo_orani the one over the other. PELORIN_BENCH_OKUMA=<folder> keeps the databases between runs.

#include "common/Currency.h"
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "database/SorguCalistir.h"
#include "database/VOZInsert.h"
#include "database/VOZTablo.h"
#include "database/VeriTasarimi.h"
#include "database/VeritabaniOlusturucu.h"
#include "tests/bench/BenchAna.h"
#include "tests/bench/BenchFisOkuma.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int kSatirSayisi = 100000;

const QStringList &sema()
{
    static const QStringList s = QStringLiteral(R"(<?xml version="1.0" encoding="UTF-8"?>
<Database>
<Tables>
<PEL_B>
<Fields>
<Field><Name>ID</Name><Type>AutoInc</Type><Primary>true</Primary></Field>
<Field><Name>FIRMA_KODU</Name><Type>String</Type><Size>8</Size></Field>
<Field><Name>YIL</Name><Type>Integer</Type></Field>
<Field><Name>KOD</Name><Type>String</Type><Size>20</Size></Field>
<Field><Name>AD</Name><Type>String</Type><Size>40</Size></Field>
<Field><Name>TUTAR</Name><Type>Currency</Type></Field>
<Field><Name>TARIH</Name><Type>Date</Type></Field>
<Field><Name>ADET</Name><Type>LargeInt</Type></Field>
</Fields>
<Indexes>
<Index><Name>IND_PEL_B_YIL</Name><Fields>YIL</Fields></Index>
<Index><Name>IND_PEL_B_FIRMA_KODU</Name><Fields>FIRMA_KODU</Fields></Index>
</Indexes>
<ForeignKeys/>
<Triggers/>
</PEL_B>
</Tables>
<Views/>
<Procedures/>
</Database>)")
                                     .split(u'\n');
    return s;
}

// The empty database of the schema, made once.
QString sablon()
{
    static QTemporaryDir klasor;
    static const QString yol = [] {
        const QString y = klasor.path() + QStringLiteral("/BENCH.FDB");
        TVeriTAsarimi t;
        t.SetXML(sema());
        return CreateDataBase(t.Tablolar, y, false, 1, false, false, false, QStringLiteral("SYSDBA"), QString())
                   ? y
                   : QString();
    }();
    return yol;
}

// A fresh copy of the empty database with its connection and the default schema component on it.
struct Ortam
{
    QTemporaryDir klasor;
    TVeritabani veritabani;
    TVeriTAsarimi tasarim;

    bool ac()
    {
        const QString yol = klasor.path() + QStringLiteral("/DATA.FDB");
        if (sablon().isEmpty() || !QFile::copy(sablon(), yol))
            return false;
        QFile::setPermissions(yol, QFile::ReadOwner | QFile::WriteOwner);
        veritabani.DatabaseName = yol;
        veritabani.Connect();
        tasarim.SetXML(sema());
        tasarim.DefaultDatabase = &veritabani;
        VarsayilanVeriTasarimi = &tasarim;
        return true;
    }
    ~Ortam() { VarsayilanVeriTasarimi = nullptr; }
};

QString kod(int i)
{
    return QStringLiteral("K%1").arg(i, 6, 10, QLatin1Char('0'));
}

// What both paths read of each row, so that every value is really fetched.
struct Toplam
{
    qint64 id = 0, adet = 0, tutar = 0, uzunluk = 0, gun = 0;
    void ekle(const QVariant &i, const QVariant &k, const QVariant &a, const QVariant &t, const QVariant &tarih,
              const QVariant &n)
    {
        id += i.toLongLong();
        uzunluk += k.toString().size() + a.toString().size();
        tutar += t.value<Currency>().Ham();
        gun += tarih.toDate().day();
        adet += n.toLongLong();
    }
};

void BM_VOZInsertVeVOZTablo(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        Ortam o;
        if (!o.ac()) {
            state.SkipWithError("the database could not be made");
            break;
        }
        state.ResumeTiming();
        QElapsedTimer saat;
        saat.start();
        qint64 sonAnahtar = 0;
        {
            VOZInsert ins(QStringLiteral("PEL_B"), QStringLiteral("001"), 2019);
            for (int i = 1; i <= kSatirSayisi; ++i) {
                if (!ins.Insert()) {
                    state.SkipWithError(ins.HataMesaji.toUtf8().constData());
                    return;
                }
                ins.FieldByName(QStringLiteral("KOD")).SetValue(kod(i));
                ins.FieldByName(QStringLiteral("AD")).SetValue(QStringLiteral("Satır adı"));
                ins.FieldByName(QStringLiteral("TUTAR")).SetValue(QVariant::fromValue(Currency::HamDegerden(i * 125)));
                ins.FieldByName(QStringLiteral("TARIH")).SetValue(QDate(2019, 1 + i % 12, 1 + i % 28));
                ins.FieldByName(QStringLiteral("ADET")).SetValue(qint64(i) << 32);
                if (!ins.Execute()) {
                    state.SkipWithError(ins.HataMesaji.toUtf8().constData());
                    return;
                }
                sonAnahtar = ins.FieldByName(QStringLiteral("ID"), true).toLongLong();
            }
            ins.CommitRetaining();
        }
        const double yazma = saat.restart();
        Toplam toplam;
        {
            VOZTablo tablo;
            tablo.HataMesajiVerme = true;
            if (!tablo.Open(QStringLiteral("PEL_B"), {}, {}, QStringLiteral("001"), 2019)) {
                state.SkipWithError(tablo.HataMesaji.toUtf8().constData());
                return;
            }
            tablo.FetchAll();
            const int id = tablo.FieldIndex(QStringLiteral("ID")), k = tablo.FieldIndex(QStringLiteral("KOD")),
                      a = tablo.FieldIndex(QStringLiteral("AD")), t = tablo.FieldIndex(QStringLiteral("TUTAR")),
                      d = tablo.FieldIndex(QStringLiteral("TARIH")), n = tablo.FieldIndex(QStringLiteral("ADET"));
            for (tablo.First(); !tablo.Eof(); tablo.Next())
                toplam.ekle(tablo.Value(id), tablo.Value(k), tablo.Value(a), tablo.Value(t), tablo.Value(d),
                            tablo.Value(n));
            if (tablo.KayitSayisi() != kSatirSayisi)
                state.SkipWithError("not every row came back");
        }
        const double okuma = saat.elapsed();
        benchmark::DoNotOptimize(toplam);
        benchmark::DoNotOptimize(sonAnahtar);
        state.counters["yazma_ms"] = yazma;
        state.counters["okuma_ms"] = okuma;
    }
}

// The same rows through prepared statements on the bare Firebird interface, every value of every row decoded.
void BM_HamInsertVeImlec(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        Ortam o;
        if (!o.ac()) {
            state.SkipWithError("the database could not be made");
            break;
        }
        state.ResumeTiming();
        QElapsedTimer saat;
        saat.start();
        TVeritabani &v = o.veritabani;
        qint64 sonAnahtar = 0, toplam = 0;
        double yazma = 0;
        int satir = 0;
        try {
            {
                fisokuma::HamIfade s(
                    v, v.DefaultUpdateTransaction()->Handle(),
                    QStringLiteral("INSERT INTO PEL_B (ID, FIRMA_KODU, YIL, KOD, AD, TUTAR, TARIH, ADET) "
                                   "VALUES (:ID, :FIRMA_KODU, :YIL, :KOD, :AD, :TUTAR, :TARIH, :ADET) "
                                   "RETURNING ID"));
                for (int i = 1; i <= kSatirSayisi; ++i) {
                    s.Calistir({QVariant(), QStringLiteral("001"), 2019, kod(i), QStringLiteral("Satır adı"),
                                QVariant::fromValue(Currency::HamDegerden(i * 125)),
                                QDate(2019, 1 + i % 12, 1 + i % 28), qint64(i) << 32});
                    sonAnahtar = s.Donen();
                }
            }
            v.DefaultUpdateTransaction()->CommitRetaining();
            yazma = saat.restart();
            fisokuma::HamImlecleGez(
                v, "SELECT ID, FIRMA_KODU, YIL, KOD, AD, TUTAR, TARIH, ADET FROM PEL_B WHERE YIL=? AND FIRMA_KODU=?",
                {2019, QStringLiteral("001")}, [&](const char *b, const fisokuma::HamSutunlar &d) {
                    ++satir;
                    toplam += fisokuma::HamSayi(b, d, 0) + fisokuma::HamMetin(b, d, 3).size() +
                              fisokuma::HamMetin(b, d, 4).size() + fisokuma::HamTutar(b, d, 5).Ham() +
                              fisokuma::HamTarih(b, d, 6).day() + fisokuma::HamSayi(b, d, 7);
                });
        } catch (const Firebird::FbException &e) {
            state.SkipWithError(fisokuma::hataMetni(e).c_str());
            break;
        }
        if (satir != kSatirSayisi)
            state.SkipWithError("not every row came back");
        const double okuma = saat.elapsed();
        benchmark::DoNotOptimize(toplam);
        benchmark::DoNotOptimize(sonAnahtar);
        state.counters["yazma_ms"] = yazma;
        state.counters["okuma_ms"] = okuma;
    }
}

// --- keep-all reading --------------------------------------------------------------------------------------

// A database with that many voucher lines, written once per run (or kept in PELORIN_BENCH_OKUMA's folder).
QString okumaVeritabani(int satir)
{
    static QTemporaryDir klasor;
    static QMap<int, QString> yapilan;
    if (const auto i = yapilan.constFind(satir); i != yapilan.cend())
        return *i;
    const QString saklanan = qEnvironmentVariable("PELORIN_BENCH_OKUMA");
    const QString y = (saklanan.isEmpty() ? klasor.path() : saklanan) + QStringLiteral("/FIS_%1.FDB").arg(satir);
    if (!QFile::exists(y) && (!QDir().mkpath(QFileInfo(y).path()) || !fisokuma::SatirlariYaz(y, satir)))
        return yapilan[satir] = QString();
    return yapilan[satir] = y;
}

// The processor time of the process (every thread), in seconds: on a loaded machine it varies less than the
// elapsed time.
double islemciSn()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

double rssMiB()
{
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> p = f.readAll().split(' ');
    return p.size() > 1 ? double(p.at(1).toLongLong()) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0) : 0;
}

// The keep-all read through the table data set: the rows read and what was made of them.
struct TutulanOkuma
{
    int satir = 0, tutulan = 0;
    qint64 toplam = 0, depoBayt = 0;
    QString hata;
};

TutulanOkuma tutarakOku()
{
    TutulanOkuma s;
    VOZTablo tablo;
    tablo.HataMesajiVerme = true;
    if (!tablo.Open(QStringLiteral("PEL_MUH_FIS"), fisokuma::OnUcAlan(), {}, QStringLiteral("001"), 2019)) {
        s.hata = tablo.HataMesaji;
        return s;
    }
    tablo.FetchAll();
    fisokuma::Toplam toplam;
    const int n = tablo.FieldCount();
    for (tablo.First(); !tablo.Eof(); tablo.Next(), ++s.satir)
        for (int k = 0; k < n; ++k)
            toplam.ekle(tablo.Value(k));
    s.toplam = toplam.x;
    s.tutulan = tablo.RecordCount();
    s.depoBayt = tablo.TutulanBayt();
    return s;
}

// In the child: one read of the database by the path ("ham" or "voz"); writes the rows read, the resident set
// before the read in MiB and the store's bytes to the standard output.
int cocukOkumasi(const QString &yol, const QString &veritabani)
{
    TBenchVeritabani o;
    if (!o.ac(veritabani))
        return 2;
    const double once = rssMiB();
    int satir = 0;
    qint64 depo = 0;
    if (yol == QStringLiteral("ham")) {
        try {
            satir = fisokuma::HamImlecOku(o.veritabani, fisokuma::OkumaSQL(fisokuma::OnUcAlan())).satir;
        } catch (const Firebird::FbException &) {
            return 3;
        }
    } else if (yol == QStringLiteral("hamtut")) {
        try {
            const fisokuma::HamTutulan t =
                fisokuma::HamTutarakOku(o.veritabani, fisokuma::OkumaSQL(fisokuma::OnUcAlan()));
            satir = t.satir;
            depo = t.bayt;
        } catch (const Firebird::FbException &) {
            return 3;
        }
    } else {
        const TutulanOkuma t = tutarakOku();
        if (!t.hata.isEmpty())
            return 3;
        satir = t.satir;
        depo = t.depoBayt;
    }
    std::printf("%d %.3f %lld\n", satir, once, static_cast<long long>(depo));
    return 0;
}

struct CocukOlcumu
{
    bool oldu = false;
    int satir = 0;
    double tepeMiB = 0, onceMiB = 0;
    qint64 depoBayt = 0;
};

// One read in a child process of its own, measured by wait4; once per path and size.
CocukOlcumu cocuktaOlc(const char *yol, int satir)
{
    static QMap<QString, CocukOlcumu> olculen;
    const QString anahtar = QString::fromLatin1(yol) + QString::number(satir);
    if (const auto i = olculen.constFind(anahtar); i != olculen.cend())
        return *i;
    const QString veritabani = okumaVeritabani(satir);
    if (veritabani.isEmpty())
        return {};
    QByteArray program = QCoreApplication::applicationFilePath().toLocal8Bit(),
               secenek = "--cocuk=", yer = veritabani.toLocal8Bit();
    secenek += yol;
    char *argumanlar[] = {program.data(), secenek.data(), yer.data(), nullptr};
    int boru[2];
    if (pipe(boru) != 0)
        return {};
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(boru[1], STDOUT_FILENO);
        close(boru[0]);
        close(boru[1]);
        execv(program.constData(), argumanlar);
        _exit(127);
    }
    close(boru[1]);
    QByteArray cikti;
    char tampon[256];
    for (ssize_t n; pid > 0 && (n = read(boru[0], tampon, sizeof tampon)) > 0;)
        cikti.append(tampon, n);
    close(boru[0]);
    int durum = 0;
    rusage kullanim{};
    CocukOlcumu o;
    if (pid > 0 && wait4(pid, &durum, 0, &kullanim) == pid && WIFEXITED(durum) && WEXITSTATUS(durum) == 0) {
        const QList<QByteArray> p = cikti.trimmed().split(' ');
        if (p.size() == 3) {
            o.oldu = true;
            o.satir = p.at(0).toInt();
            o.onceMiB = p.at(1).toDouble();
            o.depoBayt = p.at(2).toLongLong();
            o.tepeMiB = double(kullanim.ru_maxrss) / 1024.0;
        }
    }
    return olculen[anahtar] = o;
}

// The raw bytes of the rows at that size, counted once.
double hamMiB(int satir)
{
    static QMap<int, double> bilinen;
    if (const auto i = bilinen.constFind(satir); i != bilinen.cend())
        return *i;
    TBenchVeritabani o;
    if (!o.ac(okumaVeritabani(satir)))
        return 0;
    return bilinen[satir] =
               double(fisokuma::HamBaytlar(o.veritabani, fisokuma::OkumaSQL(fisokuma::OnUcAlan()))) / 1048576.0;
}

bool cocukSayaclari(benchmark::State &state, const char *yol, int satir, CocukOlcumu *sonuc)
{
    *sonuc = cocuktaOlc(yol, satir);
    if (!sonuc->oldu || sonuc->satir != satir) {
        state.SkipWithError("the child's read failed");
        return false;
    }
    state.counters["tepe_mib"] = sonuc->tepeMiB;
    state.counters["buyume_mib"] = sonuc->tepeMiB - sonuc->onceMiB;
    state.counters["ham_mib"] = hamMiB(satir);
    return true;
}

// The bare cursor alone.
void BM_HamImlec(benchmark::State &state)
{
    const int satir = int(state.range(0));
    for (auto _ : state) {
        TBenchVeritabani o;
        if (okumaVeritabani(satir).isEmpty() || !o.ac(okumaVeritabani(satir))) {
            state.SkipWithError("the database could not be made");
            break;
        }
        QElapsedTimer saat;
        saat.start();
        fisokuma::HamOkuma ham;
        try {
            ham = fisokuma::HamImlecOku(o.veritabani, fisokuma::OkumaSQL(fisokuma::OnUcAlan()));
        } catch (const Firebird::FbException &e) {
            state.SkipWithError(fisokuma::hataMetni(e).c_str());
            return;
        }
        state.SetIterationTime(double(saat.nsecsElapsed()) / 1e9);
        benchmark::DoNotOptimize(ham.toplam);
        if (ham.satir != satir)
            state.SkipWithError("not every row came back");
    }
    CocukOlcumu c;
    cocukSayaclari(state, "ham", satir, &c);
}

// The data set keeping every row, with the raw cursor run beside it in the same iteration (in turns first and
// second, so that neither has the warmer cache throughout).
void BM_VOZTablo(benchmark::State &state)
{
    const int satir = int(state.range(0));
    int tur = 0;
    double oran = 0, islemciOrani = 0;
    qint64 depo = 0;
    for (auto _ : state) {
        TBenchVeritabani o;
        if (okumaVeritabani(satir).isEmpty() || !o.ac(okumaVeritabani(satir))) {
            state.SkipWithError("the database could not be made");
            break;
        }
        double hamSure = 0, bizimSure = 0, hamIslemci = 0, bizimIslemci = 0;
        TutulanOkuma bizim;
        fisokuma::HamOkuma ham;
        for (int adim = 0; adim < 2; ++adim) {
            QElapsedTimer saat;
            saat.start();
            const double islemci0 = islemciSn();
            if ((adim == 0) == (tur % 2 == 0)) {
                bizim = tutarakOku();
                bizimSure = double(saat.nsecsElapsed()) / 1e9;
                bizimIslemci = islemciSn() - islemci0;
            } else {
                try {
                    ham = fisokuma::HamImlecOku(o.veritabani, fisokuma::OkumaSQL(fisokuma::OnUcAlan()));
                } catch (const Firebird::FbException &e) {
                    state.SkipWithError(fisokuma::hataMetni(e).c_str());
                    return;
                }
                hamSure = double(saat.nsecsElapsed()) / 1e9;
                hamIslemci = islemciSn() - islemci0;
            }
        }
        ++tur;
        state.SetIterationTime(bizimSure);
        oran = hamSure > 0 ? bizimSure / hamSure : 0;
        islemciOrani = hamIslemci > 0 ? bizimIslemci / hamIslemci : 0;
        depo = bizim.depoBayt;
        benchmark::DoNotOptimize(bizim.toplam);
        benchmark::DoNotOptimize(ham.toplam);
        if (!bizim.hata.isEmpty()) {
            state.SkipWithError(bizim.hata.toUtf8().constData());
            return;
        }
        if (bizim.satir != satir || bizim.tutulan != satir || ham.satir != satir)
            state.SkipWithError("not every row came back");
    }
    state.counters["sure_orani"] = oran;
    state.counters["islemci_orani"] = islemciOrani;
    CocukOlcumu ham, hamTutan, bizim;
    if (!cocukSayaclari(state, "ham", satir, &ham) || !cocukSayaclari(state, "hamtut", satir, &hamTutan) ||
        !cocukSayaclari(state, "voz", satir, &bizim))
        return;
    state.counters["cocuk_orani"] = bizim.tepeMiB / ham.tepeMiB;
    state.counters["tutan_orani"] = bizim.tepeMiB / hamTutan.tepeMiB;
    state.counters["depo_mib"] = double(depo) / 1048576.0;
    state.counters["depo_orani"] =
        state.counters["ham_mib"] > 0 ? state.counters["depo_mib"] / state.counters["ham_mib"] : 0;
}

BENCHMARK(BM_HamInsertVeImlec)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_VOZInsertVeVOZTablo)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_HamImlec)
    ->Arg(100000)
    ->Arg(300000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseManualTime()
    ->ComputeStatistics("min", enAz);
BENCHMARK(BM_VOZTablo)
    ->Arg(100000)
    ->Arg(300000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseManualTime()
    ->ComputeStatistics("min", enAz);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication uygulama(argc, argv);
    if (argc == 3 && std::strncmp(argv[1], "--cocuk=", 8) == 0)
        return cocukOkumasi(QString::fromLatin1(argv[1] + 8), QString::fromLocal8Bit(argv[2]));
    return BenchmarklariCalistir(argc, argv);
}
