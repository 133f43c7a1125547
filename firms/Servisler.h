#pragma once

#include <QtContainerFwd>
#include <QtGlobal>

#include <functional>

class QString;
class QVariant;
class TTransaction;
struct TEskiFis;

// What the firm screens need of the program above them; the shell fills it once at start-up
// (shell/Kancalar.cpp, the main window's own with its context). A member left empty keeps the fallback its caller
// names.
struct TFirmaEkranlariServisleri
{
    // Adds the firm as a current account of the accountant's own firm for the year; true when the account exists
    // afterwards. Empty: the firm record's save adds none.
    std::function<bool(const QString &MuhasebeciFirmaKodu, int Yil, const QString &FirmaKodu)>
        MuhasebeciCarisineEkleKancasi;
    // A right's value of the logged-in user for the settings screen; empty: no right is granted.
    std::function<QVariant(const QString &YetkiAdi)> AyarlarYetkiDegeriKancasi;
    // Runs after one kind of settings was saved, so that the main window takes the values it keeps of that kind.
    std::function<void(quint8 AyarTuru)> AyarlarKaydedildiKancasi;
    // Whether the login is confirmed: the firm picker exists only then; empty: never.
    std::function<bool()> FirmaListesiOturumKancasi;
    // Opens the new-firm screen from the firm picker: without a firm the firm module's commands are hidden, so an
    // empty list would otherwise leave a first start with no way to its first firm.
    std::function<void()> FirmaListesiYeniFirmaKancasi;
    // Writes the ledger chart a new firm starts with on the transaction that makes the firm: the uniform chart's
    // main accounts, or with a source firm its chart of the source year. The answer is why it could not be
    // written, empty when it was. Empty: a new firm gets no chart but an empty one.
    std::function<QString(TTransaction &Islem, const QString &FirmaKodu, int Yil, const QString &KaynakFirmaKodu,
                          int KaynakYil)>
        YeniFirmaHesapPlaniKancasi;
    // The working firm's modules were saved: its module commands and tabs are shown or hidden again; empty: they
    // follow on the next firm selection.
    std::function<void()> FirmaModulleriDegistiKancasi;
    // Writes the default rows a new firm's year starts with (its document kinds) on the transaction that makes the
    // firm; empty: none.
    std::function<void(TTransaction &Islem, const QString &FirmaKodu, int Yil)> YeniFirmaVarsayilanKayitlariKancasi;
    // Makes the firm's year (and branch, empty for the head office) the working one with the working month, as a
    // choice in the firm list does; empty: the working firm stays as it is.
    std::function<void(const QString &FirmaKodu, int Yil, const QString &SubeKodu)> CalisilanFirmaYapKancasi;
    // The new year's opening made from the end of the carried year, offered once "Yeni Yıla Devir" carried it; the
    // books' own: whether the carried year has an end to open from, and the opening, whose answer is the reason
    // nothing was made, empty when it was. Empty: no opening is offered.
    std::function<bool(const QString &FirmaKodu, int KapanisYili)> YeniYilAcilisiVarKancasi;
    std::function<QString(const QString &FirmaKodu, int KapanisYili)> YeniYilAcilisKancasi;
    // Posts the previous version's vouchers through the books' posting service, each checked on its own; the
    // answer holds, per voucher in order, why it was refused, empty when it was stored. Empty: no voucher is
    // imported (each is listed as refused).
    std::function<QStringList(const QList<TEskiFis> &Fisler)> EskiFisleriKaydetKancasi;
};

inline TFirmaEkranlariServisleri &FirmaEkranlariServisleri()
{
    static TFirmaEkranlariServisleri servisler;
    return servisler;
}
