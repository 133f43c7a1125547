#pragma once

#include <functional>

// What the database console needs of the program above it; the shell fills it once at start-up
// (shell/Kancalar.cpp).
struct TKonsolServisleri
{
    // The rights check of the program: whoever it answers yes for may open the console beside the administrators;
    // it may widen the rule of VeriYoneticisiAcilabilirMi, never narrow it. Empty: administrators only.
    std::function<bool()> VeriYoneticisiYetkiKancasi;
};

inline TKonsolServisleri &KonsolServisleri()
{
    static TKonsolServisleri servisler;
    return servisler;
}
