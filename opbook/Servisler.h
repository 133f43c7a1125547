#pragma once

#include <QtGlobal>

#include <functional>

class QString;

// What the operating book needs of the main window above it; the shell fills it once at start-up
// (shell/Kancalar.cpp). A member left empty keeps the fallback its caller names.
struct TIsletmeServisleri
{
    // Opens a stored voucher on the voucher screen (number as four-decimal fixed point, kind, record id) through
    // the main window; empty: the voucher list opens nothing.
    std::function<int(qint64 FNo, int FisTuru, int ArananID)> IsletmeFisiAcKancasi;
    // Told after an account was saved, with the code to position on: the program refreshes its caches and the
    // open chart screen; empty: the shared chart is emptied and the chart screen refreshes itself.
    std::function<void(const QString &Kod)> IsletmeHesapPlaniDegistiKancasi;
};

inline TIsletmeServisleri &IsletmeServisleri()
{
    static TIsletmeServisleri servisler;
    return servisler;
}
