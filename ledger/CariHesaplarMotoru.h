#pragma once

// The current accounts of a firm and year (PEL_CARILER).

#include <QList>
#include <QString>

// The account's tax number (10 digits) or identity number (11 digits), blanks at the ends ignored.
bool CariKimlikNoGecerliMi(const QString &KimlikNo);
// The account of the number in the firm and year, -1 when none; AtlanacakID is left out of the search.
int CariHesapIDBul(const QString &FirmaKodu, qint32 Yil, const QString &KimlikNo, int AtlanacakID = -1);

// One account as the pick list shows it.
struct TCariHesapSatiri
{
    int ID = 0;
    QString KimlikNo;
    QString Unvani;
    QString VergiDairesi;
    QString Il;
    QString Telefon;
};

// The accounts of the firm and year by title.
QList<TCariHesapSatiri> CariHesaplariOku(const QString &FirmaKodu, qint32 Yil);
