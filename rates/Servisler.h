#pragma once

#include <functional>

class QString;

// What the exchange rates need of the program above them; the shell fills it once at start-up
// (shell/Kancalar.cpp).
struct TDovizServisleri
{
    // Told when a lookup found no rate, with the text of DovizKuruBul's Eksik: the main window shows it, so that
    // an amount converted with 0 does not pass unnoticed. Empty: nobody is told.
    std::function<void(const QString &mesaj)> DovizKuruEksikOlayi;
};

inline TDovizServisleri &DovizServisleri()
{
    static TDovizServisleri servisler;
    return servisler;
}
