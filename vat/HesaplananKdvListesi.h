#pragma once

#include "common/Currency.h"

#include <QDate>
#include <QList>
#include <QString>

// The calculated VAT list: every sales document of a firm's period on which VAT was calculated, from the journal
// entries of the book the firm keeps, sorted by date, series and sequence number. It writes nothing.

struct THesaplananKDVSatiri
{
    QDate Tarih;
    QString Seri, SiraNo, Unvan, Aciklama, TCVNo, Cinsi, Miktar;
    Currency Tutar, KDV, Toplam;
};

// A buyer abroad gets "1111111111", a domestic buyer without a valid number "11111111111", an entry without a
// counterpart "3333333333". A firm keeping neither book gets no rows. Database errors reach the caller.
QList<THesaplananKDVSatiri> HesaplananKDVListesiHazirla(const QString &firmaKodu, qint32 yil, const QDate &bas,
                                                        const QDate &bit);
