// Ledger vouchers (a header and five lines each) posted through the posting object beside the same rows written by
// two inserts prepared once on the bare Firebird interface, one transaction per voucher in both. The posting object
// does more for each voucher: it validates the whole voucher (accounts against the chart, amounts rounded and
// balanced, the period lock), looks up and removes the voucher posted earlier under the number, and draws the
// voucher and journal numbers under the counter's lock. Goal: within 1.2 times the bare inserts' processor time
// (islemci_orani); komut_fis is the statements the posting object sends per voucher (the bare side: six).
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
#include "tests/bench/BenchFisOkuma.h"
#include "tests/bench/BenchVeritabani.h"
#include "tests/support/TestVeritabani.h"

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <ctime>
#include <firebird/Interface.h>
#include <sys/resource.h>
#include <utility>
#include <vector>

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

// The processor time of the whole process so far, in seconds: the embedded engine works in the caller's thread and
// its own, and both count.
double islemciSaniye()
{
    timespec z{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &z);
    return double(z.tv_sec) + double(z.tv_nsec) / 1e9;
}

// The process's user and system times (s) and its write calls so far: the commits' writes land in the system time.
struct TIslemci
{
    double Kullanici = 0, Sistem = 0, Yazma = 0;
    static TIslemci Simdi()
    {
        TIslemci o;
        rusage r{};
        getrusage(RUSAGE_SELF, &r);
        o.Kullanici = double(r.ru_utime.tv_sec) + double(r.ru_utime.tv_usec) / 1e6;
        o.Sistem = double(r.ru_stime.tv_sec) + double(r.ru_stime.tv_usec) / 1e6;
        QFile f(QStringLiteral("/proc/self/io"));
        if (f.open(QIODevice::ReadOnly))
            for (const QByteArray &satir : f.readAll().split('\n'))
                if (satir.startsWith("syscw:"))
                    o.Yazma = satir.mid(6).trimmed().toDouble();
        return o;
    }
    TIslemci operator-(const TIslemci &b) const
    {
        return {Kullanici - b.Kullanici, Sistem - b.Sistem, Yazma - b.Yazma};
    }
};

struct TOlcum
{
    double Islemci = 0; // s
    double Sure = 0;    // s
    double KomutFis = 0;
    double CommitFis = 0;
    TIslemci Ayrinti;
};

// A message of the bare interface: the fields' kinds set by the benchmark, the engine converting to the columns'.
struct THamMesaj
{
    Firebird::IMessageMetadata *Meta = nullptr;
    std::vector<unsigned> Ofset, Nul;
    QByteArray Tampon;

    enum TTur { Tarih, Para, Tamsayi, Metin };
    THamMesaj(Firebird::ThrowStatusWrapper &st, std::initializer_list<TTur> turler)
    {
        using namespace Firebird;
        IMetadataBuilder *b = fisokuma::master()->getMetadataBuilder(&st, unsigned(turler.size()));
        unsigned i = 0;
        for (TTur t : turler) {
            switch (t) {
            case Tarih:
                b->setType(&st, i, SQL_TYPE_DATE + 1);
                b->setLength(&st, i, sizeof(ISC_DATE));
                break;
            case Para:
                b->setType(&st, i, SQL_INT64 + 1);
                b->setLength(&st, i, sizeof(ISC_INT64));
                b->setScale(&st, i, -4);
                break;
            case Tamsayi:
                b->setType(&st, i, SQL_LONG + 1);
                b->setLength(&st, i, sizeof(ISC_LONG));
                break;
            case Metin:
                b->setType(&st, i, SQL_VARYING + 1);
                b->setLength(&st, i, 4 * 62);
                b->setCharSet(&st, i, 4); // UTF8
                break;
            }
            ++i;
        }
        Meta = b->getMetadata(&st);
        b->release();
        for (unsigned k = 0; k < i; ++k) {
            Ofset.push_back(Meta->getOffset(&st, k));
            Nul.push_back(Meta->getNullOffset(&st, k));
        }
        Tampon = QByteArray(int(Meta->getMessageLength(&st)), '\0');
    }
    ~THamMesaj() { Meta->release(); }
    char *yer(unsigned k) { return Tampon.data() + Ofset[k]; }
    void tarih(unsigned k, const QDate &d)
    {
        const ISC_DATE x = fisokuma::master()->getUtilInterface()->encodeDate(unsigned(d.year()), unsigned(d.month()),
                                                                              unsigned(d.day()));
        std::memcpy(yer(k), &x, sizeof x);
    }
    void para(unsigned k, Currency c)
    {
        const ISC_INT64 x = c.Ham();
        std::memcpy(yer(k), &x, sizeof x);
    }
    void tamsayi(unsigned k, qint32 x) { std::memcpy(yer(k), &x, sizeof x); }
    void metin(unsigned k, const QByteArray &utf8)
    {
        const quint16 uz = quint16(utf8.size());
        std::memcpy(yer(k), &uz, 2);
        std::memcpy(yer(k) + 2, utf8.constData(), uz);
    }
};

// The same header and lines through two statements of the bare Firebird interface prepared once, numbers counted
// in memory, one transaction per voucher committed with retaining.
TOlcum hamInsert(TVeritabani &v)
{
    using namespace Firebird;
    TOlcum o;
    IMaster *m = fisokuma::master();
    IStatus *durum = m->getStatus();
    ThrowStatusWrapper st(durum);
    try {
        IAttachment *a = v.Attachment();
        IXpbBuilder *tpb = m->getUtilInterface()->getXpbBuilder(&st, IXpbBuilder::TPB, nullptr, 0);
        for (int etiket : {isc_tpb_write, isc_tpb_nowait, isc_tpb_rec_version, isc_tpb_read_committed})
            tpb->insertTag(&st, etiket);
        QElapsedTimer saat;
        saat.start();
        const double islemci = islemciSaniye();
        const TIslemci ilk = TIslemci::Simdi();
        ITransaction *t = a->startTransaction(&st, tpb->getBufferLength(&st), tpb->getBuffer(&st));
        tpb->dispose();
        const char *baslikSql =
            "INSERT INTO PEL_MUH_FIS_LISTESI (YIL, FIRMA_KODU, TARIH, FIS_NO, YEVMIYE_NO, ACIKLAMA, "
            "FIS_TURU, FIS_TOPLAMI, ENTEGRE_KODU, OZEL_FIS_KODU) VALUES (2020, 'F1', ?, ?, ?, ?, 0, "
            "?, ?, 1)";
        const char *satirSql = "INSERT INTO PEL_MUH_FIS (YIL, FIRMA_KODU, TARIH, FIS_NO, YEVMIYE_NO, HESAP_KODU, "
                               "ACIKLAMA, BORC, ALACAK, ENTEGRE_KODU, FIS_TIPI) VALUES (2020, 'F1', ?, ?, ?, ?, ?, ?, "
                               "?, ?, 0)";
        IStatement *h = a->prepare(&st, t, 0, baslikSql, 3, 0);
        IStatement *s = a->prepare(&st, t, 0, satirSql, 3, 0);
        THamMesaj hm(st, {THamMesaj::Tarih, THamMesaj::Para, THamMesaj::Tamsayi, THamMesaj::Metin, THamMesaj::Para,
                          THamMesaj::Para});
        THamMesaj sm(st, {THamMesaj::Tarih, THamMesaj::Para, THamMesaj::Tamsayi, THamMesaj::Metin, THamMesaj::Metin,
                          THamMesaj::Para, THamMesaj::Para, THamMesaj::Para});
        for (int i = 1; i <= gFis; ++i) {
            const Currency no = Currency::Tamsayi(i);
            const QByteArray acik = aciklama(i).toUtf8();
            hm.tarih(0, tarih(i));
            hm.para(1, no);
            hm.tamsayi(2, i);
            hm.metin(3, acik);
            hm.para(4, tutar(i) + tutar(i) + tutar(i) + tutar(i));
            hm.para(5, no);
            h->execute(&st, t, hm.Meta, hm.Tampon.data(), nullptr, nullptr);
            for (int k = 0; k < kSatir; ++k) {
                sm.tarih(0, tarih(i));
                sm.para(1, no);
                sm.tamsayi(2, i);
                sm.metin(3, hesap(k).toUtf8());
                sm.metin(4, acik);
                sm.para(5, borc(i, k));
                sm.para(6, alacak(i, k));
                sm.para(7, no);
                s->execute(&st, t, sm.Meta, sm.Tampon.data(), nullptr, nullptr);
            }
            t->commitRetaining(&st);
        }
        t->commit(&st);
        h->free(&st);
        s->free(&st);
        o.Islemci = islemciSaniye() - islemci;
        o.Ayrinti = TIslemci::Simdi() - ilk;
        o.Sure = double(saat.nsecsElapsed()) / 1e9;
        // six statements and a commit of each voucher, by their count above
        o.KomutFis = 1 + kSatir;
        o.CommitFis = 1;
    } catch (const FbException &e) {
        std::fprintf(stderr, "%s\n", fisokuma::hataMetni(e).c_str());
        o = TOlcum();
    }
    durum->dispose();
    return o;
}

// The posting object, one save per voucher; the statements and commits counted by the program's own counters.
TOlcum entegrasyon(QString *hata)
{
    TOlcum o;
    TVeritabani::SayaclariSifirla();
    QElapsedTimer saat;
    saat.start();
    const double islemci = islemciSaniye();
    const TIslemci ilk = TIslemci::Simdi();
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
            *hata = e.HataMesaji();
            return TOlcum();
        }
    }
    o.Islemci = islemciSaniye() - islemci;
    o.Ayrinti = TIslemci::Simdi() - ilk;
    o.Sure = double(saat.nsecsElapsed()) / 1e9;
    const TVeritabani::TSayaclar sayac = TVeritabani::Sayaclar();
    o.KomutFis = double(sayac.Komut) / gFis;
    o.CommitFis = double(sayac.Commit) / gFis;
    return o;
}

constexpr double kHedef = 1.2;

// Both in one iteration, each on a fresh copy of the database: the bare inserts first, then the posting object.
void BM_Entegrasyon(benchmark::State &state)
{
    for (auto _ : state) {
        TOlcum ham, biz;
        {
            Ortam o;
            if (!o.ac()) {
                state.SkipWithError("the database could not be made");
                return;
            }
            ham = hamInsert(o.veritabani);
        }
        QString hata;
        {
            Ortam o;
            if (!o.ac()) {
                state.SkipWithError("the database could not be made");
                return;
            }
            biz = entegrasyon(&hata);
        }
        if (ham.Islemci <= 0 || biz.Islemci <= 0) {
            state.SkipWithError(hata.isEmpty() ? "the raw inserts failed" : hata.toUtf8().constData());
            return;
        }
        const double oran = biz.Islemci / ham.Islemci;
        state.SetIterationTime(biz.Sure);
        state.counters["fis"] = gFis;
        state.counters["us_fis"] = biz.Sure * 1e6 / gFis;
        state.counters["ham_us_fis"] = ham.Sure * 1e6 / gFis;
        state.counters["islemci_ms"] = biz.Islemci * 1e3;
        state.counters["ham_islemci_ms"] = ham.Islemci * 1e3;
        state.counters["islemci_orani"] = oran;
        state.counters["hedef"] = kHedef;
        state.counters["komut_fis"] = biz.KomutFis;
        state.counters["ham_komut_fis"] = ham.KomutFis;
        state.counters["commit_fis"] = biz.CommitFis;
        std::printf("fis %d: islemci %.0f ms (ham %.0f ms), oran %.2f, hedef %.2f (%s); komut/fis %.2f (ham %.0f), "
                    "commit/fis %.2f\n",
                    gFis, biz.Islemci * 1e3, ham.Islemci * 1e3, oran, kHedef, oran <= kHedef ? "tuttu" : "tutmadi",
                    biz.KomutFis, ham.KomutFis, biz.CommitFis);
        for (const auto &[ad, o] : {std::pair{"entegrasyon", biz}, std::pair{"ham", ham}})
            std::printf("  %-11s kullanici %.0f ms, sistem %.0f ms, yazma/fis %.2f\n", ad, o.Ayrinti.Kullanici * 1e3,
                        o.Ayrinti.Sistem * 1e3, o.Ayrinti.Yazma / gFis);
    }
}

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
