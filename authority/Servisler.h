#pragma once

#include <functional>

class QString;

// What the tax-office screens need of the program above them; the shell fills it once at start-up
// (shell/Kancalar.cpp).
struct TGibServisleri
{
    // The default rows a new firm starts with in its year: the fixed-asset groups of "SabitKiymetGruplari.xml"
    // and the document kinds. Database errors raise. Empty: a firm made from a contract gets none.
    std::function<void(const QString &FirmaKodu, int Yil)> YeniFirmaVarsayilanKayitlariKancasi;
};

inline TGibServisleri &GibServisleri()
{
    static TGibServisleri servisler;
    return servisler;
}
