#pragma once

// The rent posting: one month of a rent contract posted into the book the firm keeps.

#include "common/Currency.h"

#include <QDate>
#include <QString>

class TEntegrasyon;

// Posts one monthly rent row (PEL_MUHTASAR, field 1514) of the firm under the row's integration number, in the
// year of the row's date; the voucher posted earlier under that number is replaced. The accounts come from the
// withholding definitions of field 1514 for the branch (blank: "MERKEZ") and that year, derived by the wizard of
// the posting firm's own chart of that year for the landlord; the landlord is registered among the firm's current
// accounts when missing. General ledger: debit gross, credit net and withholding; single-entry book: one expense
// line of the gross with the withholding. On success the firm's rows of that year and number are marked posted
// (OZEL_KESINTI_1 = 1) and true is returned; otherwise hata holds the report (emptied first), shown when
// hataGoster is set, and nothing of the voucher is written.
bool KiraFisiniKaydet(const QString &firmaKodu, const QString &subeKodu, const QString &subeAdi, QString &hata,
                      bool hataGoster, bool muhasebeDefteri, const QString &vergiDairesi, const QString &adiSoyadi,
                      const QString &vergiNo, Currency stopaj, Currency net, Currency brut, Currency entegreNo,
                      const QDate &tarih);

// The same voucher made ready in e without saving it (the accounts it needs opened, the landlord registered): a
// caller saves several together (TEntegrasyon::BirlikteKaydet) and marks the rows itself. e keeps the user and
// database of its context and takes the firm and the year of the date. False with hata.
bool KiraFisiniHazirla(const QString &firmaKodu, const QString &subeKodu, const QString &subeAdi, QString &hata,
                       bool hataGoster, bool muhasebeDefteri, const QString &vergiDairesi, const QString &adiSoyadi,
                       const QString &vergiNo, Currency stopaj, Currency net, Currency brut, Currency entegreNo,
                       const QDate &tarih, TEntegrasyon &e);
