// The table-file reader: 1,000,000 records walked through VDBOku of the built library beside a raw decoding loop
// over the same bytes (goal: within 1.5 times), and the memory that walk adds at its peak against the file's size,
// measured in a child process of its own (bellek_orani; goal: at most 1.2 times); and 200,000 records of an older
// voucher file imported into a real database beside raw prepared inserts of the same rows, headers and every value
// the import stores (goal: within 1.5 times).
// Each iteration runs both and reports sure_orani, ours over raw.

#include "common/Currency.h"
#include "database/CalismaBaglami.h"
#include "database/FbSorgu.h"
#include "firms/EskiVersiyonAktarim.h"
#include "firms/Servisler.h"
#include "ledger/EskiFisAktarimi.h"
#include "reader/sinir/VDBOkuyucu.h"
#include "tests/bench/BenchFisOkuma.h"
#include "tests/bench/BenchVeritabani.h"
#include "tests/reader/VdbOrnekleri.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <dlfcn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace vdb;

namespace {

constexpr int kOkunan = 1000000;
constexpr int kAktarilan = 200000;

struct TToplam
{
    int64_t Tam = 0;
    double Ondalik = 0;
    size_t Metin = 0;
};

void topla(int32_t, const VdbDeger *v, int32_t n, uint8_t *, void *k)
{
    auto *t = static_cast<TToplam *>(k);
    for (int i = 1; i <= n; ++i) {
        t->Tam += v[i].Tam;
        t->Ondalik += v[i].Ondalik;
        t->Metin += size_t(v[i].Uzunluk);
    }
}

// The resident set now, in KiB.
long yerlesikKib()
{
    long sayfa = 0, yerlesik = 0;
    if (FILE *f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &sayfa, &yerlesik) != 2)
            yerlesik = 0;
        std::fclose(f);
    }
    return yerlesik * (::sysconf(_SC_PAGESIZE) / 1024);
}

// What one walk adds to a fresh child's resident set at its peak, in KiB; -1 when the child failed.
long cocuktaArtis(VDBOkuFn oku, const std::string &yol)
{
    int boru[2];
    if (::pipe(boru) != 0)
        return -1;
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(boru[0]);
        const long once = yerlesikKib();
        TToplam t;
        oku(yol.c_str(), &topla, &t);
        rusage r{};
        ::getrusage(RUSAGE_SELF, &r);
        const long artis = r.ru_maxrss - once;
        const bool yazildi = ::write(boru[1], &artis, sizeof artis) == ssize_t(sizeof artis);
        ::_exit(yazildi ? 0 : 1);
    }
    ::close(boru[1]);
    long artis = -1;
    if (pid < 0 || ::read(boru[0], &artis, sizeof artis) != ssize_t(sizeof artis))
        artis = -1;
    ::close(boru[0]);
    int durum = 0;
    if (pid > 0)
        ::waitpid(pid, &durum, 0);
    return artis;
}

// A table of an integer, an amount, a code and a date, records written straight after the writer's header.
std::string buyukTablo(const std::string &yol)
{
    TVdbDataSet t;
    t.TabloAdiKoy(yol);
    t.AlanTanimlari = {vdb_ornek::Alan("NO", ftInteger), vdb_ornek::Alan("TUTAR", ftCurrency),
                       vdb_ornek::Alan("KOD", ftString, 12), vdb_ornek::Alan("TARIH", ftDate)};
    t.TabloOlustur();
    t.Kapat();
    std::string b = vdb_ornek::DosyaOku(yol);
    const size_t bas = b.size();
    const size_t boy = 4 + 4 + 8 + 13 + 8;
    b.resize(bas + boy * kOkunan, '\0');
    for (int i = 0; i < kOkunan; ++i) {
        uint8_t *k = reinterpret_cast<uint8_t *>(b.data()) + bas + size_t(i) * boy;
        I32Koy(k + 4, i);
        I64Koy(k + 8, int64_t(i) * 125);
        std::snprintf(reinterpret_cast<char *>(k + 16), 13, "K%09d", i);
        F64Koy(k + 29, 43000.0 + i % 365);
    }
    vdb_ornek::DosyaYaz(yol, b);
    return b;
}

void BM_VDBOku(benchmark::State &state)
{
    QTemporaryDir klasor;
    const std::string yol = QFile::encodeName(klasor.filePath(QStringLiteral("B.vdb"))).toStdString();
    const std::string dosya = buyukTablo(yol);
    TVdbBaslik b;
    VdbBaslikCoz(reinterpret_cast<const uint8_t *>(dosya.data()), dosya.size(), b);
    void *kutuphane = ::dlopen(VDB_KUTUPHANE, RTLD_NOW | RTLD_LOCAL);
    auto oku = kutuphane ? reinterpret_cast<VDBOkuFn>(::dlsym(kutuphane, "VDBOku")) : nullptr;
    if (!oku) {
        state.SkipWithError("the library could not be loaded");
        return;
    }
    for (auto _ : state) {
        QElapsedTimer saat;
        saat.start();
        TToplam bizim;
        oku(yol.c_str(), &topla, &bizim);
        const double bizimSure = double(saat.nsecsElapsed());
        saat.restart();
        // raw: the file read, every live record's fields decoded, the text converted as the boundary does
        TToplam ham;
        {
            const std::string veri = vdb_ornek::DosyaOku(yol);
            const uint8_t *p = reinterpret_cast<const uint8_t *>(veri.data()) + b.IlkKayit;
            std::string metin;
            for (size_t r = 0; r < b.KayitAdedi; ++r, p += b.KayitBoyu) {
                if (I32Al(p) & 2)
                    continue;
                ham.Tam += I32Al(p + 4) + I64Al(p + 8);
                metin = Win1254denUtf8(std::string(reinterpret_cast<const char *>(p + 16),
                                                   strnlen(reinterpret_cast<const char *>(p + 16), 13)));
                ham.Metin += metin.size();
                ham.Ondalik += F64Al(p + 29);
            }
        }
        const double hamSure = double(saat.nsecsElapsed());
        benchmark::DoNotOptimize(bizim);
        benchmark::DoNotOptimize(ham);
        if (bizim.Tam != ham.Tam || bizim.Metin != ham.Metin)
            state.SkipWithError("the two walks differ");
        state.SetIterationTime(bizimSure / 1e9);
        state.counters["sure_orani"] = bizimSure / hamSure;
    }
    const long artis = cocuktaArtis(oku, yol);
    state.counters["bellek_mib"] = double(artis) / 1024.0;
    state.counters["dosya_mib"] = double(dosya.size()) / (1024.0 * 1024.0);
    state.counters["bellek_orani"] = double(artis) * 1024.0 / double(dosya.size());
    ::dlclose(kutuphane);
}
BENCHMARK(BM_VDBOku)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// The amount of line i, the same on both lines of its pair.
qint64 tutar(int i)
{
    return qint64(i / 2 + 1) * 125;
}

// The same amount as the books store it, in whole kuruş (half up).
qint64 kurusla(qint64 ham)
{
    return (ham + 50) / 100 * 100;
}

void BM_EskiAktarim(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir eski;
        QDir().mkpath(eski.filePath(QStringLiteral("2019/001")));
        const std::string yol = QFile::encodeName(eski.filePath(QStringLiteral("2019/001/03.vvd"))).toStdString();
        {
            TDosya2Eski e;
            e.DosyaAdi = yol;
            e.YeniDosya();
            e.AlanEkle("TARIH", 1, 10);
            e.AlanEkle("FIS_NO", 3, 0);
            e.AlanEkle("HESAP_KODU", 0, 20);
            e.AlanEkle("ACIKLAMA", 0, 62);
            e.AlanEkle("BORC", 3, 0);
            e.AlanEkle("ALACAK", 3, 0);
            e.Yarat(1);
            for (int i = 0; i < kAktarilan; ++i) {
                e.Ekle();
                e.VeriKoy({}, 1, TDeger::Metin("05.03.2019"));
                e.VeriKoy({}, 2, TDeger::Para(int64_t(i / 10 + 1) * 10000));
                e.VeriKoy({}, 3, TDeger::Metin("120.01." + std::to_string(i % 500)));
                e.VeriKoy({}, 4, TDeger::Metin("Satir " + std::to_string(i)));
                // each pair of lines a debit and its credit, so every voucher of ten balances
                e.VeriKoy({}, 5, TDeger::Para(i % 2 ? 0 : tutar(i)));
                e.VeriKoy({}, 6, TDeger::Para(i % 2 ? tutar(i) : 0));
                e.Kaydet();
            }
        }
        TBenchVeritabani bizimDb, hamDb;
        if (!bizimDb.ac() || !hamDb.ac()) {
            state.SkipWithError("the database could not be made");
            break;
        }
        // the chart the vouchers' accounts stand in, as the books ask; on both sides, as the lines' trigger reads it
        for (TVeritabani *v : {&bizimDb.veritabani, &hamDb.veritabani}) {
            v->Calistir(QStringLiteral(R"(EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN
INSERT INTO PEL_MUH_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU, HESAP_ADI, HESAP_TURU) VALUES (2019, '001', '120', 'ALICILAR', 0);
INSERT INTO PEL_MUH_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU, HESAP_ADI, HESAP_TURU) VALUES (2019, '001', '120.01', 'YURT İÇİ', 0);
WHILE (I < 500) DO BEGIN
  INSERT INTO PEL_MUH_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU, HESAP_ADI, HESAP_TURU)
  VALUES (2019, '001', '120.01.' || :I, 'MÜŞTERİ ' || :I, 1);
  I = I + 1;
END
END)"),
                        v->DefaultUpdateTransaction());
            v->DefaultUpdateTransaction()->Commit();
        }
        state.ResumeTiming();
        QElapsedTimer saat;
        saat.start();
        VarsayilanVeriTasarimi = &bizimDb.tasarim;
        // the books' posting of the vouchers, as the program hands it to the import
        FirmaEkranlariServisleri().EskiFisleriKaydetKancasi = [](const QList<TEskiFis> &f) {
            return EskiFisleriKaydet(GecerliCalismaBaglami(), f);
        };
        const TEskiAktarimSonucu s =
            EskiVersiyonVerileriniAktar(eski.path(), QStringLiteral(VDB_KUTUPHANE), &bizimDb.tasarim);
        const double bizimSure = double(saat.nsecsElapsed());
        if (!s.Basarili || s.Kayitlar != kAktarilan) {
            state.SkipWithError(qPrintable(s.Hata));
            break;
        }
        saat.restart();
        try {
            TVeritabani &v = hamDb.veritabani;
            {
                // the rows the import stores, every value of them: a header per voucher of ten lines, and the lines
                // with the empty texts and zeros it gives the columns the old file leaves blank
                const QString b = QStringLiteral("");
                const QVariant sifir = QVariant::fromValue(Currency());
                fisokuma::HamIfade baslik(
                    v, v.DefaultUpdateTransaction()->Handle(),
                    QStringLiteral("INSERT INTO PEL_MUH_FIS_LISTESI (FIRMA_KODU, YIL, TARIH, FIS_NO, ACIKLAMA, "
                                   "FIS_TURU, FIS_TOPLAMI, OZEL_FIS_KODU, FISI_OLUSTURAN, OLUSTURMA_ZAMANI, "
                                   "BELGE_TIPI, BELGE_NO, ODEME_SEKLI, VERGI_TC_NO, SABIT_KIYMET_KODU) VALUES "
                                   "(:FIRMA_KODU, :YIL, :TARIH, :FIS_NO, :ACIKLAMA, :FIS_TURU, :FIS_TOPLAMI, "
                                   ":OZEL_FIS_KODU, :FISI_OLUSTURAN, :OLUSTURMA_ZAMANI, :BELGE_TIPI, :BELGE_NO, "
                                   ":ODEME_SEKLI, :VERGI_TC_NO, :SABIT_KIYMET_KODU)"));
                fisokuma::HamIfade q(
                    v, v.DefaultUpdateTransaction()->Handle(),
                    QStringLiteral("INSERT INTO PEL_MUH_FIS (FIRMA_KODU, YIL, TARIH, FIS_NO, HESAP_KODU, "
                                   "ODEME_SEKLI, BELGE_NO, ACIKLAMA, BORC, ALACAK, VERGI_TC_NO, FIS_TIPI, MIKTAR, "
                                   "DOVIZ_KODU, DOVIZ_MIKTAR, URUN_KODU, GCB_TESCIL_NO, GGB_TESCIL_NO) VALUES "
                                   "(:FIRMA_KODU, :YIL, :TARIH, :FIS_NO, :HESAP_KODU, :ODEME_SEKLI, :BELGE_NO, "
                                   ":ACIKLAMA, :BORC, :ALACAK, :VERGI_TC_NO, :FIS_TIPI, :MIKTAR, :DOVIZ_KODU, "
                                   ":DOVIZ_MIKTAR, :URUN_KODU, :GCB_TESCIL_NO, :GGB_TESCIL_NO)"));
                const QDateTime simdi = QDateTime::currentDateTime();
                for (int i = 0; i < kAktarilan; ++i) {
                    const QVariant fisNo = QVariant::fromValue(Currency::HamDegerden((i / 10 + 1) * 10000LL));
                    if (i % 10 == 0) {
                        qint64 toplam = 0;
                        for (int k = i; k < i + 10 && k < kAktarilan; ++k)
                            toplam += k % 2 ? 0 : kurusla(tutar(k));
                        baslik.Calistir({QStringLiteral("001"), 2019, QDate(2019, 3, 5), fisNo, b, 0,
                                         QVariant::fromValue(Currency::HamDegerden(toplam)), 0, b, simdi, 0, b, b, b,
                                         b});
                    }
                    q.Calistir({QStringLiteral("001"), 2019, QDate(2019, 3, 5), fisNo,
                                QStringLiteral("120.01.%1").arg(i % 500), b, b, QStringLiteral("Satir %1").arg(i),
                                QVariant::fromValue(Currency::HamDegerden(i % 2 ? 0 : kurusla(tutar(i)))),
                                QVariant::fromValue(Currency::HamDegerden(i % 2 ? kurusla(tutar(i)) : 0)), b, 0, sifir,
                                b, sifir, b, b, b});
                }
            }
            v.DefaultUpdateTransaction()->CommitRetaining();
        } catch (const Firebird::FbException &e) {
            state.SkipWithError(fisokuma::hataMetni(e).c_str());
            break;
        }
        const double hamSure = double(saat.nsecsElapsed());
        state.SetIterationTime(bizimSure / 1e9);
        state.counters["sure_orani"] = bizimSure / hamSure;
        state.PauseTiming();
        FirmaEkranlariServisleri().EskiFisleriKaydetKancasi = nullptr;
        VarsayilanVeriTasarimi = nullptr;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_EskiAktarim)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication uygulama(argc, argv);
    return BenchmarklariCalistir(argc, argv);
}
