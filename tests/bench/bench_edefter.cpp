// The e-ledger text of 200,000 voucher lines beside the same lines formatted by one snprintf loop into a buffer;
// the goal is to stay within 1.5 times the loop.
#include "database/Firma.h"
#include "ledger/EDefterHazirla.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kFis = 50000;
constexpr int kSatir = 4;

const TEDefterGirdisi &girdi()
{
    static const TEDefterGirdisi g = [] {
        TEDefterGirdisi g;
        g.Baslangic = QDate(2019, 1, 1);
        g.Bitis = QDate(2019, 12, 31);
        g.KullaniciAdi = QStringLiteral("Yönetici");
        for (int h = 0; h < 50; ++h) {
            g.HesapAdlari.insert(QStringLiteral("%1").arg(100 + h), QStringLiteral("ANA HESAP %1").arg(h));
            g.HesapAdlari.insert(QStringLiteral("%1 01").arg(100 + h), QStringLiteral("ALT HESAP %1").arg(h));
        }
        g.Fisler.reserve(kFis);
        for (int i = 0; i < kFis; ++i) {
            TEDefterFisi f;
            f.FisiOlusturan = QStringLiteral("Ayşe");
            f.YevmiyeTarihi = QDate(2019, 1, 1).addDays(i % 365);
            f.FisNo = i + 1;
            f.YevmiyeNo = i + 1;
            f.Aciklama = QStringLiteral("Satış faturası");
            f.BelgeTipi = 1;
            f.BelgeNo = QStringLiteral("A-%1").arg(i);
            f.Belgetarihi = f.YevmiyeTarihi;
            f.OdemeSekli = QStringLiteral("Nakit");
            for (int s = 0; s < kSatir; ++s)
                f.Satirlar.push_back({i + 1, s + 1, i + 1, QStringLiteral("%1 01").arg(100 + (i + s) % 50),
                                      QStringLiteral("Satır açıklaması"),
                                      s % 2 ? Currency() : Currency::HamDegerden(1234567 + s),
                                      s % 2 ? Currency::HamDegerden(1234567 + s) : Currency(), s % 2});
            g.Fisler.push_back(std::move(f));
        }
        return g;
    }();
    return g;
}

void EDefterMetni(benchmark::State &durum)
{
    TFirma firma;
    firma.Yil = 2019;
    // One buffer for all rounds, as the loop below has.
    QByteArray metin;
    for (auto _ : durum) {
        EDefterMetniYaz(metin, girdi(), firma);
        benchmark::DoNotOptimize(metin.constData());
    }
    durum.SetItemsProcessed(durum.iterations() * kFis * kSatir);
}

// The same ED lines, their texts already in UTF-8, through one snprintf each.
void SnprintfDongusu(benchmark::State &durum)
{
    struct TSatir
    {
        std::string ana, anaAd, ad, kod, tutar, aciklama, tarih, belgeNo, odeme;
        int yevmiye, fis;
        char yon;
    };
    std::vector<TSatir> satirlar;
    for (const TEDefterFisi &f : girdi().Fisler)
        for (const TEDefterSatiri &s : f.Satirlar) {
            const bool borc = s.Borc > Currency();
            satirlar.push_back({s.HesapKodu.left(3).toStdString(), "ANA HESAP", "ALT HESAP", s.HesapKodu.toStdString(),
                                EDefterTutar(borc ? s.Borc : s.Alacak).toStdString(), s.Aciklama.toStdString(),
                                f.YevmiyeTarihi.toString(QStringLiteral("yyyy-MM-dd")).toStdString(),
                                f.BelgeNo.toStdString(), f.OdemeSekli.toStdString(), f.YevmiyeNo, f.FisNo,
                                borc ? 'D' : 'C'});
        }
    std::vector<char> tampon(satirlar.size() * 256);
    for (auto _ : durum) {
        size_t konum = 0;
        for (const TSatir &s : satirlar)
            konum += size_t(std::snprintf(tampon.data() + konum, tampon.size() - konum,
                                          "ED;%d;%s;%s;%s;%s;%s;%c;%s;invoice;;%s;%d;%s;%s;%s;;;;\r\n", s.yevmiye,
                                          s.ana.c_str(), s.anaAd.c_str(), s.ad.c_str(), s.kod.c_str(), s.tutar.c_str(),
                                          s.yon, s.tarih.c_str(), s.belgeNo.c_str(), s.fis, s.tarih.c_str(),
                                          s.odeme.c_str(), s.aciklama.c_str()));
        benchmark::DoNotOptimize(konum);
    }
    durum.SetItemsProcessed(durum.iterations() * qint64(satirlar.size()));
}

} // namespace

BENCHMARK(EDefterMetni)->Unit(benchmark::kMillisecond);
BENCHMARK(SnprintfDongusu)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
