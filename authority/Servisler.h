#pragma once

#include <QString>

#include <functional>

class QString;
class TGib;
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
    // The captcha login of a session, a modal dialog over the main window (GibGirisiniGoster of
    // authority/ekran/GibBaglan.h): the firm and the operation shown, the credentials sent; the token the tax
    // office handed out, empty when the login was cancelled or refused. Unbound, a login raises std::logic_error.
    std::function<QString(TGib &Gib, const QString &KullaniciAdi, const QString &Parola, const QString &Sifre,
                          const QString &FirmaAdi, const QString &IslemAciklamasi)>
        GirisPenceresi;
};

inline TGibServisleri &GibServisleri()
{
    static TGibServisleri servisler;
    return servisler;
}
