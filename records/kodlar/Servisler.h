#pragma once

#include <QList>

#include <functional>

class QString;
struct TDamgaVergisiSatiri;
struct TGelirVergisiTarifeSatiri;

// What the code tables need of the libraries above them: the reference module's tables and the charts of
// accounts. The reference module and the shell fill it (shell/Kancalar.cpp); a member left empty keeps the
// fallback its caller names.
struct TKodlarServisleri
{
    // The rows of the reference module's stamp-tax table (filled first when needed); empty: every amount 0.
    std::function<QList<TDamgaVergisiSatiri>()> DamgaVergisiKancasi;
    // The rows of the reference module's income-tax tariff (filled first when needed); empty: no tariff, every
    // tax 0.
    std::function<QList<TGelirVergisiTarifeSatiri>()> GelirVergisiTarifesiKancasi;
    // Saves a new ledger account of the current firm; empty: false.
    std::function<bool(const QString &kod, const QString &ad)> MuhasebeHesabiEkleKancasi;
    // Refreshes the shared operating-book chart and saves a copy of the old code's account under the new code;
    // false when the old account is missing or the copy cannot be saved; empty: false.
    std::function<bool(const QString &eskiKod, const QString &yeniKod)> IsletmeHesabiKopyalaKancasi;
    // The operating book's posting service: the current firm and year's voucher lines of the old code take the new
    // one; empty: the code is not changed.
    std::function<void(const QString &eskiKod, const QString &yeniKod)> IsletmeFisHesabiDegistirKancasi;
};

inline TKodlarServisleri &KodlarServisleri()
{
    static TKodlarServisleri servisler;
    return servisler;
}
