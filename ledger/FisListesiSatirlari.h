#pragma once

// The rows of the voucher lists of both books: a voucher as a list keeps it, and the reading of a book's list query.

#include "common/Currency.h"
#include "ledger/ListeModeli.h"

#include <QDate>
#include <QString>

#include <functional>

class TSorgu;

// A voucher as a list keeps it: the values themselves, the list's columns write them when shown.
struct TFisListesiSatiri
{
    qint32 ID = 0;
    QDate Tarih;
    Currency FisNo;
    // the ledger's voucher kind; the operating book's side (0 expense, 1 income)
    int Tur = 0;
    // the ledger's journal number; the running number of the operating book's side
    int SiraNo = 0;
    QString Aciklama;
    // the ledger's voucher total; the operating book's net
    Currency Tutar;
    Currency KDV;
    Currency Stopaj;
};

using TFisListesiModeli = TDegerListesiModeli<TFisListesiSatiri>;

// Runs a book's query of its vouchers of the firm, year and period (:YIL, :FIRMA, :D1, :D2), handing over each row
// as the cursor gives it. Database errors reach the caller.
void FisListesiniOku(const QString &Sorgu, const QString &FirmaKodu, qint32 Yil, const QDate &D1, const QDate &D2,
                     const std::function<void(const TSorgu &)> &Satir);

// The general ledger's list query, and its row read into the list's row.
QString MuhasebeFisListesiSorgusu();
void MuhasebeFisListesiSatiriOku(const TSorgu &q, TFisListesiSatiri &s);
