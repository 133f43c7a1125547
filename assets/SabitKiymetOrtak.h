#pragma once

// What the fixed-asset engines share: the book the firm keeps, the year-end date of a record, the quarters' texts
// and exact money arithmetic on the fixed point.

#include "common/Currency.h"
#include "database/CalismaBaglami.h"

#include <QByteArray>
#include <QDate>
#include <QHash>
#include <QString>
#include <QVariant>

// The book of the context's firm and year: 1 the general ledger, 2 the single-entry book, 0 neither.
int SabitKiymetDefterTuru(const TCalismaBaglami &Baglam);

// 31 December of the year: the date of a year's depreciation record.
inline QDate YilSonu(int yil)
{
    return QDate(yil, 12, 31);
}

// "1. OCAK - MART" ... "4. EKİM - ARALIK".
QString CeyrekMetni(int ceyrek);
// The record's amount and integration columns of the quarter.
QString CeyrekAlani(int ceyrek);
QString CeyrekEntegreAlani(int ceyrek);

// tutar x pay / payda, rounded half away from zero by the year's money rule.
Currency SabOranla(Currency tutar, qint64 pay, qint64 payda, int yil);

inline QVariant SabPara(Currency c)
{
    return QVariant::fromValue(c);
}

class TSorgu;
// A statement's columns by name, looked up once per statement rather than once per row and column; an unknown
// name raises the database layer's error.
class TSabAlanlar
{
public:
    explicit TSabAlanlar(const TSorgu &s);
    QVariant operator()(const char *alan) const;

private:
    const TSorgu &fSorgu;
    QHash<QByteArray, int> fIndeks;
};

// The connection of the context; throws the database layer's error when there is none.
class TVeritabani;
TVeritabani *SabVeritabani(const TCalismaBaglami &Baglam);
