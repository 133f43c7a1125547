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
// in memory, one transaction per voucher, committed and started again. Firebird's errors leave as FbException.
class THamInsert
{
public:
    explicit THamInsert(TVeritabani &v)
        : fDurum(fisokuma::master()->getStatus()), fSt(fDurum),
          fBaslik(fSt, {THamMesaj::Tarih, THamMesaj::Para, THamMesaj::Tamsayi, THamMesaj::Metin, THamMesaj::Para,
                        THamMesaj::Para}),
          fSatir(fSt, {THamMesaj::Tarih, THamMesaj::Para, THamMesaj::Tamsayi, THamMesaj::Metin, THamMesaj::Metin,
                       THamMesaj::Para, THamMesaj::Para, THamMesaj::Para})
    {
        using namespace Firebird;
        IAttachment *a = v.Attachment();
        IXpbBuilder *tpb = fisokuma::master()->getUtilInterface()->getXpbBuilder(&fSt, IXpbBuilder::TPB, nullptr, 0);
        for (int etiket : {isc_tpb_write, isc_tpb_nowait, isc_tpb_rec_version, isc_tpb_read_committed})
            tpb->insertTag(&fSt, etiket);
        fT = a->startTransaction(&fSt, tpb->getBufferLength(&fSt), tpb->getBuffer(&fSt));
        fA = a;
        fTpb = QByteArray(reinterpret_cast<const char *>(tpb->getBuffer(&fSt)), int(tpb->getBufferLength(&fSt)));
        tpb->dispose();
        fH = a->prepare(
            &fSt, fT, 0,
            "INSERT INTO PEL_MUH_FIS_LISTESI (YIL, FIRMA_KODU, TARIH, FIS_NO, YEVMIYE_NO, ACIKLAMA, "
            "FIS_TURU, FIS_TOPLAMI, ENTEGRE_KODU, OZEL_FIS_KODU) VALUES (2020, 'F1', ?, ?, ?, ?, 0, ?, ?, 1)",
            3, 0);
        fS = a->prepare(&fSt, fT, 0,
                        "INSERT INTO PEL_MUH_FIS (YIL, FIRMA_KODU, TARIH, FIS_NO, YEVMIYE_NO, HESAP_KODU, ACIKLAMA, "
                        "BORC, ALACAK, ENTEGRE_KODU, FIS_TIPI) VALUES (2020, 'F1', ?, ?, ?, ?, ?, ?, ?, ?, 0)",
                        3, 0);
    }
    ~THamInsert()
    {
        try {
            fH->free(&fSt);
            fS->free(&fSt);
            fT->commit(&fSt);
        } catch (const Firebird::FbException &) {
        }
        fDurum->dispose();
    }
    void Fisler(int bas, int son)
    {
        for (int i = bas; i <= son; ++i) {
            const Currency no = Currency::Tamsayi(i);
            const QByteArray acik = aciklama(i).toUtf8();
            fBaslik.tarih(0, tarih(i));
            fBaslik.para(1, no);
            fBaslik.tamsayi(2, i);
            fBaslik.metin(3, acik);
            fBaslik.para(4, tutar(i) + tutar(i) + tutar(i) + tutar(i));
            fBaslik.para(5, no);
            fH->execute(&fSt, fT, fBaslik.Meta, fBaslik.Tampon.data(), nullptr, nullptr);
            for (int k = 0; k < kSatir; ++k) {
                fSatir.tarih(0, tarih(i));
                fSatir.para(1, no);
                fSatir.tamsayi(2, i);
                fSatir.metin(3, hesap(k).toUtf8());
                fSatir.metin(4, acik);
                fSatir.para(5, borc(i, k));
                fSatir.para(6, alacak(i, k));
                fSatir.para(7, no);
                fS->execute(&fSt, fT, fSatir.Meta, fSatir.Tampon.data(), nullptr, nullptr);
            }
            // each voucher a transaction of its own, committed whole, as the posting service does
            fT->commit(&fSt);
            fT = fA->startTransaction(&fSt, unsigned(fTpb.size()),
                                      reinterpret_cast<const unsigned char *>(fTpb.constData()));
        }
    }
    // a header and its lines, then the commit, by the loop above
    static constexpr double kKomutFis = 1 + kSatir;

private:
    Firebird::IStatus *fDurum;
    Firebird::ThrowStatusWrapper fSt;
    THamMesaj fBaslik, fSatir;
    Firebird::ITransaction *fT = nullptr;
    Firebird::IAttachment *fA = nullptr;
    QByteArray fTpb;
    Firebird::IStatement *fH = nullptr, *fS = nullptr;
};

// The posting object, one save per voucher. False with the message when a save is refused.
bool entegrasyonFisleri(TEntegrasyon &e, int bas, int son, QString *hata)
{
    for (int i = bas; i <= son; ++i) {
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
            return false;
        }
    }
    return true;
}

// Vouchers a side writes before the other takes its turn: a change of the machine's load falls on both alike.
constexpr int kDilim = 250;

constexpr double kHedef = 1.2;

// Both sides in one iteration, each on a fresh copy of the database open side by side, taking turns by slices of
// vouchers; each side's times are the sums over its slices. The posting object's statements and commits are
// counted by the program's own counters.
void BM_Entegrasyon(benchmark::State &state)
{
    for (auto _ : state) {
        Ortam hamOrtam, bizimOrtam;
        // the posting object's context is the one opened last
        if (!hamOrtam.ac() || !bizimOrtam.ac()) {
            state.SkipWithError("the database could not be made");
            return;
        }
        TOlcum ham, biz;
        QString hata;
        try {
            THamInsert hamYazici(hamOrtam.veritabani);
            TEntegrasyon e(GecerliCalismaBaglami());
            TVeritabani::SayaclariSifirla();
            qint64 komut = 0, commit = 0;
            const auto olc = [](TOlcum &o, const auto &is) {
                QElapsedTimer saat;
                saat.start();
                const double islemci = islemciSaniye();
                const TIslemci ilk = TIslemci::Simdi();
                const bool tamam = is();
                o.Islemci += islemciSaniye() - islemci;
                const TIslemci fark = TIslemci::Simdi() - ilk;
                o.Ayrinti = {o.Ayrinti.Kullanici + fark.Kullanici, o.Ayrinti.Sistem + fark.Sistem,
                             o.Ayrinti.Yazma + fark.Yazma};
                o.Sure += double(saat.nsecsElapsed()) / 1e9;
                return tamam;
            };
            for (int bas = 1; bas <= gFis; bas += kDilim) {
                const int son = std::min(gFis, bas + kDilim - 1);
                olc(ham, [&] {
                    hamYazici.Fisler(bas, son);
                    return true;
                });
                const TVeritabani::TSayaclar once = TVeritabani::Sayaclar();
                if (!olc(biz, [&] { return entegrasyonFisleri(e, bas, son, &hata); }))
                    break;
                const TVeritabani::TSayaclar sonra = TVeritabani::Sayaclar();
                komut += sonra.Komut - once.Komut;
                commit += sonra.Commit - once.Commit;
            }
            biz.KomutFis = double(komut) / gFis;
            biz.CommitFis = double(commit) / gFis;
            ham.KomutFis = THamInsert::kKomutFis;
            ham.CommitFis = 1;
        } catch (const Firebird::FbException &e) {
            hata = QString::fromStdString(fisokuma::hataMetni(e));
        }
        if (!hata.isEmpty()) {
            state.SkipWithError(hata.toUtf8().constData());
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
