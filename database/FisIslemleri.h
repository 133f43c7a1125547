#pragma once

#include "common/Currency.h"

#include <QString>

#include <functional>

// Vouchers of the two books: a header row in the list table and line rows in the voucher table, found again by
// the integration number a posting module gave them. An empty firm code means the current firm.

// Deletes the ledger voucher's lines and header together: both go or neither does. False when either deletion
// fails (the voucher is then left whole). A year below 1: the current year. The posting service alone writes
// the voucher tables: the deletion is its (VeritabaniServisleri()'s MuhasebeFisiSilKancasi and
// IsletmeFisiSilKancasi), bound by the program; unbound, nothing is deleted (false).
bool MuhasebeFisiniSil(const QString &firmaKodu, qint16 yil, double fisNo);
// The same in the operating-account book: tur 2 an income voucher (FIS_TURU 1), any other an expense voucher.
bool IsletmeFisiniSil(quint8 tur, const QString &firmaKodu, qint16 yil, double fisNo);

// The number of the first ledger voucher carrying the integration number (and the special code when it is above
// 0); 0 when none. adet receives how many carry it. A year of 0: the current year.
Currency MuhasebeFisiBul(qint32 &adet, const QString &firmaKodu, qint16 yil, Currency entegreKodu,
                         qint16 ozelFisKodu = 0);
// The same in the operating-account book: tur 1 income, any other expense.
Currency IsletmeFisiBul(quint8 tur, qint32 &adet, const QString &firmaKodu, double entegreKodu, qint32 yil,
                        qint16 ozelFisKodu = 0);

// True when a line of either book carries the integration number. -1: the current year.
bool EntegreKoduKullanildiMi(const QString &firmaKodu, qint32 yil, Currency entegreKodu);
// The special code of the voucher carrying the integration number, ledger first; 0 when there is none.
qint32 EntegreFisKodu(const QString &firmaKodu, qint32 yil, Currency entegreKodu);
