#pragma once

#include "declarations/TuikCevaplari.h"

#include <QList>
#include <QString>

// The main accounts of the year's trial balance the annual survey reports: the firm's ledger chart with its totals,
// the closing vouchers left out, every main account whose debit and credit totals are not both zero, in code
// order. Database errors reach the caller.
QList<TTuikHesabi> TuikMizanHesaplari(const QString &firmaKodu, qint32 yil);
