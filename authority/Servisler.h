#pragma once

#include <functional>

class QString;
class TTransaction;
class TVeritabani;

// What the tax-office screens need of the program above them; the shell fills it once at start-up
// (shell/Kancalar.cpp).
struct TGibServisleri
{
    // The default rows a new firm starts with in its year: the fixed-asset groups of "SabitKiymetGruplari.xml"
    // and the document kinds, written inside the transaction that creates the firm (the caller commits). Errors
    // raise, and then nothing of the firm is kept. Empty: a firm made from a contract gets none.
    std::function<void(TVeritabani &vt, TTransaction &t, const QString &FirmaKodu, int Yil)>
        YeniFirmaVarsayilanKayitlariKancasi;
};

inline TGibServisleri &GibServisleri()
{
    static TGibServisleri servisler;
    return servisler;
}
