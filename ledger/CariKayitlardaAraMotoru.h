#pragma once

// The search in the general-ledger records of a firm and year: voucher lines by amount and text.

#include "common/Currency.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

// One voucher line found.
struct TBulunanKayit
{
    int ID = 0;
    Currency FisNo;
    QDate Tarih;
    QString HesapKodu;
    // the document's description, the line's own when that is empty
    QString Aciklama;
    Currency Borc;
    Currency Alacak;
};

// Lines of the firm and year whose debit or credit is the amount (when given, rounded by the year's money rule) and
// whose description, document number, account code or tax number holds the text (when not empty), by date and
// voucher number.
QList<TBulunanKayit> KayitlardaAraSatirlari(const QString &FirmaKodu, qint32 Yil, const std::optional<Currency> &Tutar,
                                            const QString &Metin);
