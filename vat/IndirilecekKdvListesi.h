#pragma once

#include "common/Currency.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

// The deductible VAT list: the purchase documents whose VAT a firm deducts in a range, one row per document, from
// the ledger's entries debiting 191 or the operating book's expense entries with VAT; and its spreadsheet in the
// tax office's layout. The rows are the user's to correct before the export.

struct TIndirilecekKDVSatiri
{
    QDate Tarih;
    QString Seri, SiraNo, Unvan, Aciklama, TCVNo, Cinsi, Miktar;
    Currency Tutar, KDV, Yuklenilen;
    QString GGBTescilNo, IadeIslemTuru = QStringLiteral("301"), YuklenimTuru = QStringLiteral("1"), IndirimDonemi,
                         AracilikVergiNo;
};

// Database errors reach the caller.
QList<TIndirilecekKDVSatiri> IndirilecekKDVListesiHazirla(const QString &firmaKodu, qint32 yil, const QDate &bas,
                                                          const QDate &bit);

// The captions of the spreadsheet's columns (and of the screen's grid) for list kind 1 (deductible VAT) or 2
// (VAT borne), the row number first.
QStringList IndirilecekKDVBasliklari(int listeTuru);

// The first row whose seller number has neither 10 nor 11 characters; -1 when all have.
int GecersizSaticiNumarasi(const QList<TIndirilecekKDVSatiri> &satirlar);

// Writes the spreadsheet: title in H2, captions from B4, one row per document from row 5, the totals of J and K
// below. Refuses (false, hata set, nothing written) a list with a seller number of the wrong length, naming its
// row in hataliSatir.
bool IndirilecekKDVExceliYaz(const QString &dosya, const QList<TIndirilecekKDVSatiri> &satirlar, int listeTuru,
                             QString &hata, int *hataliSatir = nullptr);
