#pragma once

#include "common/Currency.h"

#include <QtGlobal>

#include <functional>
#include <optional>

class QDate;
class QString;
struct TAylikPrimBelgeleriToplamlari;

// What the business records need of the modules above them (the VAT returns, the payroll); the shell fills it
// once at start-up (shell/Kancalar.cpp). Unbound, the readers that need a member raise rather than report zero.
struct TKayitlarServisleri
{
    // The VAT payable of a month (donem 1..12) or, with ucAylik, a quarter (1..4) from the firm's VAT return data
    // of a year; nullopt when the return data has no such month or quarter.
    std::function<std::optional<Currency>(qint32 yil, const QString &firmaKodu, const QString &firmaKlasoru,
                                          bool bilancoEsasli, bool ucAylik, int donem)>
        KDVOdenecekKancasi;
    // The premium totals of the firm's payroll period that begins on donem (the first of a month) in a payroll
    // year; nullopt when the payroll has no such period.
    std::function<std::optional<TAylikPrimBelgeleriToplamlari>(const QString &firmaKodu, qint32 yil,
                                                               const QDate &donem)>
        AylikPrimToplamlariKancasi;
};

inline TKayitlarServisleri &KayitlarServisleri()
{
    static TKayitlarServisleri servisler;
    return servisler;
}
