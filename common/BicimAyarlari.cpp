/*
 * Hands out one mutable settings object, built from the member defaults on first call.
 */
#include "common/BicimAyarlari.h"

TBicimAyarlari TBicimAyarlari::Turkce()
{
    return TBicimAyarlari();
}

TBicimAyarlari &BicimAyarlari()
{
    static TBicimAyarlari ayarlar;
    return ayarlar;
}
