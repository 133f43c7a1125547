#include "common/Currency.h"

#include "common/OndalikMetni.h"

#include <cmath>
#include <limits>
#include <stdexcept>

Currency Currency::Ondalikli(double deger)
{
    const double olcekli = std::round(deger * double(Olcek));
    if (!std::isfinite(olcekli) || olcekli >= 9.2233720368547758e18 || olcekli < -9.2233720368547758e18)
        TasmaHatasi();
    return HamDegerden(qint64(olcekli));
}

void Currency::TasmaHatasi()
{
    throw std::overflow_error("Para değeri 64 bit sınırının dışında.");
}

QString Currency::OndalikMetni(int basamak, QChar ayrac, int enAzBasamak) const
{
    // unsigned, so the lowest value has a magnitude too
    const quint64 mutlak = fHam < 0 ? quint64(0) - quint64(fHam) : quint64(fHam);
    return ::OndalikMetni(fHam < 0, mutlak, 4, {basamak, enAzBasamak, ayrac, true});
}
