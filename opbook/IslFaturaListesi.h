#pragma once

#include "ledger/FaturaListesi.h"

#include <QDate>
#include <QString>

#include <functional>

// The operating book's invoices per counterparty: the documents of its voucher lines that carry a tax number.
// No widgets; the screen is in opbook/ekran/IslFaturaListesiEkrani.h.

// The income ("Satış") and expense ("Alış") documents of the current firm and year over the dates whose tax numbers
// lie in the range (trimmed; an empty bound is open, the end takes the longer numbers that start with it): one row
// per voucher, side, document number and date, amounts and VAT summed over its lines; the counterparties of the
// partner file by name, each closed by its total, the numbers the partner file lacks last under "CARİ KAYDI
// BULUNAMAYANLAR", the grand total at the end when there is a document. The rows come from the cursor one by one.
// False with the Turkish message when the filters are refused or the database fails.
bool IsletmeFaturalariniOku(const QDate &Bas, const QDate &Bit, const QString &VergiNo1, const QString &VergiNo2,
                            const std::function<void(TFaturaSatiri &&)> &Satir, QString *Hata);
