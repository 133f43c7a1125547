#include "common/Currency.h"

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
