#pragma once

#include "common/Currency.h"

#include <QDate>
#include <QList>
#include <QString>

// The invoice list: the purchase or sales invoices of a firm in a date range, optionally of one counterparty, from
// the ledger's documents by counterparty or from the operating book's records. It writes nothing.

struct TFaturaKaydi
{
    qint32 ID = 0;
    int IslFisTuru = -1; // the operating book's voucher kind; -1 in the ledger
    qint32 Yevmiye = 0;  // journal number (ledger) or voucher number (operating book)
    qint32 FisNo = 0;    // ledger only
    QString Tarih;       // the document date as text
    QString BelgeNo, TCVergiNo, BelgeAciklama, Aciklama, OdemeSekli;
    int BelgeTuru = 0;
    Currency Tutar, KDV, Toplam;
};

// satis: the sales invoices, else the purchases. An empty vergiNo takes every counterparty. Database errors reach
// the caller.
QList<TFaturaKaydi> FaturaKayitlariHazirla(const QString &firmaKodu, qint32 yil, bool satis, const QDate &bas,
                                           const QDate &bit, const QString &vergiNo);
