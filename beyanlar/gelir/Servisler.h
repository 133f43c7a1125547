#pragma once

#include <functional>

class QString;

// What the annual income-tax worksheet needs of the packets above it; the shell fills it once at start-up
// (shell/Kancalar.cpp).
struct TGelirBeyanServisleri
{
    // The one-firm packet of a text-path declaration of the working year (writer kind, month, firm code), handed to
    // the portal assistant with EBeyanname. The packet's path; empty when the writer refused (its messages in the
    // writers' error list). Folder and zip failures throw.
    std::function<QString(int Tur, int Ay, const QString &FirmaKodu, bool EBeyanname)> BeyannamePaketiHazirlaKancasi;
};

inline TGelirBeyanServisleri &GelirBeyanServisleri()
{
    static TGelirBeyanServisleri servisler;
    return servisler;
}
