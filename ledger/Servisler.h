#pragma once

#include <QtGlobal>

#include <functional>
#include <optional>

class QString;

// What the ledger needs of the main window and the rights above it; the shell fills it once at start-up
// (shell/Kancalar.cpp). A member left empty keeps the fallback its caller names.
struct TMuhasebeServisleri
{
    // Opens a stored voucher on the voucher screen (record id, number as four-decimal fixed point) the way every
    // module does, through the main window; empty: the voucher list opens nothing.
    std::function<bool(int ArananID, qint64 FisNo)> MuhasebeFisiAcKancasi;
    // Marks on the main window that the subsidiary ledger was reached from the trial balance.
    std::function<void()> MizandanMuavineGecildiKancasi;
    // The highest voucher total the user of that code may post (a value right of the user's group); empty, or no
    // value: no limit.
    std::function<std::optional<double>(const QString &KullaniciKodu)> MuhasebeFisTutarYetkisi;
    // Told after an account was saved or deleted, with the code to position on: the program refreshes its caches
    // and the open chart screen; empty: the chart screen refreshes itself.
    std::function<void(const QString &Kod)> MuhasebeHesapPlaniDegistiKancasi;
    // Told after a product was saved or deleted, with its code: the program refreshes its product caches and lists;
    // empty: the product list refreshes itself.
    std::function<void(const QString &Kod)> UrunTanimlariDegistiKancasi;
};

inline TMuhasebeServisleri &MuhasebeServisleri()
{
    static TMuhasebeServisleri servisler;
    return servisler;
}
