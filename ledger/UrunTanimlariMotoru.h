#pragma once

// The products of a firm and year (PEL_URUN_TANIMLARI) with their opening quantity and amount.

#include "common/Currency.h"

#include <QString>

#include <functional>

// One product as stored; Birim is the unit's code.
struct TUrunTanimi
{
    QString Kod;
    QString Ad;
    int Birim = 0;
    double Miktar = 0;
    Currency Tutar;
    QString Gtip;
    QString GumrukOlcu;
};

// The product of the code; false when there is none (or no database). Database errors reach the caller.
bool UrunTanimiOku(const QString &FirmaKodu, qint32 Yil, const QString &Kod, TUrunTanimi &Urun);
// Every product of the firm and year by code, handed over as the cursor gives them. Database errors reach the
// caller; nothing without a database.
void UrunTanimlariniOku(const QString &FirmaKodu, qint32 Yil, const std::function<void(const TUrunTanimi &)> &Urun);
// Adds (Yeni) or updates the product in one transaction, refusing a code taken (adding, KodHatasi set) or gone
// (updating). False with the message in Hata; nothing changed.
bool UrunTanimiKaydet(const QString &FirmaKodu, qint32 Yil, const TUrunTanimi &Urun, bool Yeni, QString &Hata,
                      bool &KodHatasi);
// Deletes the product unless voucher lines of the firm and year carry it. False with the message in Hata (empty
// without a database); nothing changed.
bool UrunTaniminiSil(const QString &FirmaKodu, qint32 Yil, const QString &Kod, QString &Hata);
