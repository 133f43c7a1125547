#pragma once

#include <functional>

namespace Rapor {

// What the print preview needs of the main window above it (BaskiOnIzleme.h); the shell fills it once at start-up
// (shell/Baslangic.cpp). A member left empty keeps the fallback its caller names.
struct TOnizlemeServisleri
{
    // Shows the main window's print tab with the program-wide preview; empty: the preview's own tab is shown.
    std::function<void()> OnizlemeSekmesiniGoster;
    // Closes the print tab again after printing; empty: it stays.
    std::function<void()> OnizlemeSekmesiniKapat;
};

inline TOnizlemeServisleri &OnizlemeServisleri()
{
    static TOnizlemeServisleri servisler;
    return servisler;
}

} // namespace Rapor
