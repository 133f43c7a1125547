#include "common/BicimAyarlari.h"
#include "common/Cevirmeler_Harf.h"
#include "common/Cevirmeler_Sayi.h"
#include "common/Cevirmeler_Yazi.h"

#include <QString>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace {

constexpr size_t Adet = 1000000;

// Fixed seed: every run sees the same inputs.
struct Uretec
{
    std::uint64_t durum = 0x9E3779B97F4A7C15ULL;
    std::uint64_t Sonraki()
    {
        durum ^= durum << 13;
        durum ^= durum >> 7;
        durum ^= durum << 17;
        return durum;
    }
};

// Amounts from kuruş to billions, a tenth of them negative.
const std::vector<double> &Tutarlar()
{
    static const std::vector<double> tutarlar = [] {
        Uretec u;
        std::vector<double> v;
        v.reserve(Adet);
        for (size_t i = 0; i < Adet; ++i) {
            const int basamak = int(u.Sonraki() % 12);
            std::uint64_t sinir = 1;
            for (int b = 0; b < basamak; ++b)
                sinir *= 10;
            const double tutar = double(u.Sonraki() % (sinir * 100)) / 100.0;
            v.push_back(u.Sonraki() % 10 == 0 ? -tutar : tutar);
        }
        return v;
    }();
    return tutarlar;
}

// Number texts as users type them: grouped, with units, signs and stray characters.
const std::vector<QString> &SayiMetinleri()
{
    static const std::vector<QString> metinler = [] {
        const std::vector<double> &tutarlar = Tutarlar();
        std::vector<QString> v;
        v.reserve(Adet);
        for (size_t i = 0; i < Adet; ++i) {
            const double t = tutarlar[i];
            switch (i % 5) {
            case 0:
                v.push_back(SayiyiBicimleYaz(QStringLiteral("#,##0.00"), t));
                break;
            case 1:
                v.push_back(ReeliMetneCevir(t));
                break;
            case 2:
                v.push_back(SayiyiBicimleYaz(QStringLiteral("0.00"), t) + QStringLiteral(" TL"));
                break;
            case 3:
                v.push_back(QStringLiteral("TL ") + QString::number(qint64(t)));
                break;
            default:
                v.push_back(QStringLiteral(" ") + SayiyiBicimleYaz(QStringLiteral("#,##0.####"), t / 7) +
                            QStringLiteral(" "));
            }
        }
        return v;
    }();
    return metinler;
}

// Names and words made of Turkish syllables, mixed case.
const std::vector<QString> &Adlar()
{
    static const std::vector<QString> adlar = [] {
        const QStringList heceler = {
            QStringLiteral("çi"),   QStringLiteral("ğa"), QStringLiteral("İs"),  QStringLiteral("ta"),
            QStringLiteral("nbul"), QStringLiteral("Ş"),  QStringLiteral("ö"),   QStringLiteral("ze"),
            QStringLiteral("ıl"),   QStringLiteral("Ü"),  QStringLiteral("can"), QStringLiteral("DE"),
            QStringLiteral("mir"),  QStringLiteral("Ak"), QStringLiteral("gül"), QStringLiteral(" "),
        };
        Uretec u;
        std::vector<QString> v;
        v.reserve(Adet);
        for (size_t i = 0; i < Adet; ++i) {
            QString ad;
            const int uzunluk = 2 + int(u.Sonraki() % 7);
            for (int h = 0; h < uzunluk; ++h)
                ad += heceler.at(qsizetype(u.Sonraki() % std::uint64_t(heceler.size())));
            v.push_back(ad);
        }
        return v;
    }();
    return adlar;
}

void BM_TutariYaziyaCevir(benchmark::State &state)
{
    BicimAyarlari() = TBicimAyarlari::Turkce();
    const std::vector<double> &girdiler = Tutarlar();
    for (auto _ : state) {
        for (const double t : girdiler)
            benchmark::DoNotOptimize(TutariYaziyaCevir(QStringLiteral("TL"), QStringLiteral("KR"), t));
    }
    state.SetItemsProcessed(std::int64_t(state.iterations()) * std::int64_t(girdiler.size()));
}
BENCHMARK(BM_TutariYaziyaCevir)->Unit(benchmark::kMillisecond);

void BM_MetniReeleCevir(benchmark::State &state)
{
    BicimAyarlari() = TBicimAyarlari::Turkce();
    const std::vector<QString> &girdiler = SayiMetinleri();
    for (auto _ : state) {
        for (const QString &m : girdiler)
            benchmark::DoNotOptimize(MetniReeleCevir(m));
    }
    state.SetItemsProcessed(std::int64_t(state.iterations()) * std::int64_t(girdiler.size()));
}
BENCHMARK(BM_MetniReeleCevir)->Unit(benchmark::kMillisecond);

void BM_TurkceSiralamaAnahtari(benchmark::State &state)
{
    const std::vector<QString> &girdiler = Adlar();
    for (auto _ : state) {
        for (const QString &m : girdiler)
            benchmark::DoNotOptimize(TurkceSiralamaAnahtari(m));
    }
    state.SetItemsProcessed(std::int64_t(state.iterations()) * std::int64_t(girdiler.size()));
}
BENCHMARK(BM_TurkceSiralamaAnahtari)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
