#pragma once

#include <functional>

// What the cash-register screens need of the main window, bound by the shell at start-up.
struct TYazarKasaServisleri
{
    // The current register is made sure of: the register pick list when none is; true when one is current.
    std::function<bool()> YazarKasaKontrolKancasi;
};
TYazarKasaServisleri &YazarKasaServisleri();
