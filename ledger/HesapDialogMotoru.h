#pragma once

// The checks and the delete of a general-ledger account of a firm and year (PEL_MUH_HESAP_PLANI).

#include <QString>

// Whether an account is a parent of another account of the chart, and whether voucher lines post to it.
struct THesapKullanimi
{
    bool AltHesap = false;
    bool Fis = false;
};

// Both in one read transaction; nothing used without a database.
THesapKullanimi MuhasebeHesapKullanimi(const QString &FirmaKodu, qint32 Yil, const QString &Kod);

// Deletes an account of the firm and year in one transaction; refused while it has sub-accounts or voucher lines,
// or another account names it as its VAT account.
// The answer is the reason nothing was deleted, empty when it was.
QString MuhasebeHesabiSil(const QString &FirmaKodu, qint32 Yil, const QString &Kod);
