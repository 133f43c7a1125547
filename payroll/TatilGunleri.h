#pragma once

#include <QString>
#include <QStringList>

// The public holidays the payroll's day counts read, as "dd/mm/yyyy" texts: one list for the whole program,
// empty until the shell loads the holiday file after login; without the file the payroll counts no holidays.
extern QStringList TatilGunleri;
// The lines of the holiday file into day/month/year texts, from last to first: a line of fewer than two
// comma-separated parts, a half-day line (" 1/2 ") or a second part without "/" as its 5th character is dropped;
// otherwise "yyyy/mm/dd" of the second part becomes "dd/mm/yyyy".
void TatilSatirlariniDonustur(QStringList &Satirlar);
// Loads the holiday file into TatilGunleri once (only while the list is empty and the file exists).
void TatilGunleriniYukle(const QString &Dosya);
