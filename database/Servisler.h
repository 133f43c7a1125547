#pragma once

#include "common/Currency.h"

#include <QList>
#include <QVariantMap>

#include <functional>
#include <vector>

class QObject;
class QString;
class TFirebirdVDB;
class TVeritabaniHatasi;
struct TDosyaKontrolu;
struct TFDBAlanBilgisi;
struct TFDBTabloBilgisi;
struct TVtMesaj;

// What the database layer needs of the libraries above it. The framework's start-up, the reference-data module,
// the firm records and the shell fill it (shell/Kancalar.cpp binds the rest once at start-up); a member left
// empty keeps the fallback its caller names.
struct TVeritabaniServisleri
{
    // Every message box of the database layer (VeritabaniMesaj.h): answers the framework's button value, 0 when
    // nothing was asked; empty: the text is only logged.
    std::function<int(const TVtMesaj &mesaj)> VeritabaniMesajKancasi;
    // Sees every error of the server after the lost-connection handling and before it is raised, and may mark it
    // silent; empty: errors pass unchanged.
    std::function<void(TVeritabaniHatasi &hata)> VeritabaniHataFiltresi;
    // The table behind an older record file (firms/firma/TabloBilgisi.h); empty: no record file opens.
    std::function<void(const QString &dosyaAdi, TFDBTabloBilgisi &bilgi)> TabloBilgisiBul;
    // The older field numbers of a table, indexed 1..255; empty: no field has a number.
    std::function<void(const QString &tabloAdi, std::vector<TFDBAlanBilgisi> &indeks)> AlanIndeksiDoldur;
    // The controls of a form bound to a record file (the framework's CerceveBaslat); empty: none is bound.
    std::function<QList<TDosyaKontrolu>(QObject *sahip, const TFirebirdVDB *dosya)> DosyaKontrolleriniBul;
    // The rows of a reference table by its name ("memIlceler", "memVergiDaireleri" ...), from the reference-data
    // module; empty: every lookup finds nothing.
    std::function<QList<QVariantMap>(const QString &tabloAdi)> ReferansTablosu;
    // The tax office by name, with its code and official name; empty: not found.
    std::function<bool(const QString &ad, qint32 &kod, QString &resmiAdi)> VergiDairesiAdindanBul;
    // Reloads the current firm's list of tax and identity numbers after an account was recorded.
    std::function<void()> TCVergiListesiniYenile;
    // The posting service's deletion of a ledger voucher by number (firm and year resolved); empty: nothing is
    // deleted.
    std::function<bool(const QString &firmaKodu, qint32 yil, Currency fisNo)> MuhasebeFisiSilKancasi;
    // The same in the operating book (side 0 expense, 1 income).
    std::function<bool(const QString &firmaKodu, qint32 yil, int fisTuru, Currency fisNo)> IsletmeFisiSilKancasi;
};

inline TVeritabaniServisleri &VeritabaniServisleri()
{
    static TVeritabaniServisleri servisler;
    return servisler;
}
