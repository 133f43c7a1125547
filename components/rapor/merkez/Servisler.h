#pragma once

#include "common/Currency.h"

#include <functional>

class QDate;
class QString;
class QVariant;

// What the report centre needs of the program above it (the rights, the operating book); the shell fills it once
// at start-up (shell/Kancalar.cpp). A member left empty keeps the fallback its caller names.
struct TRaporMerkeziServisleri
{
    // The value of a right of the logged-in user (the shell's rights tree); empty, or null: none.
    std::function<QVariant(const QString &YetkiAdi)> RaporMerkeziYetkiDegeriKancasi;
    // The operating-account book summary of a firm for a year up to a day: profit and loss; false when it cannot
    // be made (no book, a database fault). Empty: both 0.
    std::function<bool(const QString &FirmaKodu, int Yil, const QDate &Bitis, Currency &Kar, Currency &Zarar)>
        IsletmeHesapOzetiKancasi;
};

inline TRaporMerkeziServisleri &RaporMerkeziServisleri()
{
    static TRaporMerkeziServisleri servisler;
    return servisler;
}
