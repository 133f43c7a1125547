#pragma once

#include <QString>

// The firm/year backup a ledger tool takes before it writes vouchers.

// The file such a backup goes to: the backup folder, "<firm>_<year>_<tool>_<date-time>.FYD".
QString AracYedekDosyasi(const QString &FirmaKodu, int Yil, const QString &Arac);

// Writes the firm's year to the file; false with the user's message in Hata when no backup was written, and then
// the tool writes nothing.
bool AracOncesiYedekAl(const QString &FirmaKodu, int Yil, const QString &Dosya, QString *Hata);
