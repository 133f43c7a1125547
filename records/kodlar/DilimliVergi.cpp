#include "records/kodlar/DilimliVergi.h"
#include "records/kodlar/Servisler.h"

#include <cfenv>
#include <cmath>

namespace {

// tutar x oran / 100 in four-decimal money, a half to the even neighbour.
Currency oranla(Currency tutar, double oran)
{
    const long double ham = static_cast<long double>(tutar.Ham()) * static_cast<long double>(oran) / 100.0L;
    const int eskiMod = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const long double yuvarlak = std::nearbyintl(ham);
    std::fesetround(eskiMod);
    return Currency::HamDegerden(static_cast<qint64>(yuvarlak));
}

} // namespace

Currency DilimliVergiHesapla(QList<TVergiDilimi> dilimler, Currency tutar)
{
    const qsizetype n = dilimler.size() - 1;
    if (n <= 0)
        return Currency();
    for (qsizetype i = 1; i <= n; ++i) {
        if (dilimler[i - 1].Ust > dilimler[i].Ust)
            dilimler[i].Ust = dilimler[i - 1].Ust + Currency::Tamsayi(1);
        if (dilimler[i].Oran < dilimler[i - 1].Oran)
            dilimler[i].Oran = dilimler[i - 1].Oran + 1;
    }
    // the tax of everything up to the limit below each bracket
    QList<Currency> birikmis(n + 1);
    for (qsizetype k = 1; k <= n - 1; ++k)
        birikmis[k + 1] = birikmis[k] + oranla(dilimler[k].Ust - dilimler[k - 1].Ust, dilimler[k].Oran);
    qsizetype k = 1;
    while (k < n && dilimler[k].Ust < tutar)
        ++k;
    return birikmis[k] + oranla(tutar - dilimler[k - 1].Ust, dilimler[k].Oran);
}

Currency UcretDisiGelirVergisiHesapla(int yil, bool sabitOran, Currency tutar)
{
    const auto &tarife = KodlarServisleri().GelirVergisiTarifesiKancasi;
    if (!tarife)
        return Currency();
    const QList<TGelirVergisiTarifeSatiri> satirlar = tarife();
    qsizetype i = 0;
    while (i < satirlar.size() && satirlar.at(i).Yil != yil)
        ++i;
    if (i == satirlar.size())
        return Currency();
    if (sabitOran)
        return oranla(tutar, satirlar.at(i).Oran);
    QList<TVergiDilimi> dilimler{TVergiDilimi()};
    for (; i < satirlar.size() && satirlar.at(i).Yil == yil; ++i)
        dilimler.append({satirlar.at(i).Ust, satirlar.at(i).Oran});
    return DilimliVergiHesapla(dilimler, tutar);
}
