#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// The rescue of a damaged database file of this machine through the engine's own services, always on a copy:
// the file is copied (only read) into a working folder beside it, the copy is validated, mended, backed up with
// checksums and damaged records passed over, and the backup restored into a new file, which is checked as a
// restored database (GeriYuklenenVeritabaniniDenetle). The damaged file is never opened or written by any step.
// Putting the rescued file in its place is a step of its own, which the caller takes after asking the user.

struct TKurtarmaSonucu
{
    bool Tamam = false;
    QString Hata;            // Turkish, the engine's text after the first line
    QString KurtarilanDosya; // the checked rescued database, in the working folder
    QStringList Dogrulama;   // what the validation of the copy reported
};

// The working folder of a rescue of the file: "<name>_Kurtarma_<time>" beside it.
QString KurtarmaKlasoru(const QString &dosya);

// Each output line of the services goes to satirGeldi. False (Tamam) with the reason when the file is not a local
// file, cannot be copied, or the copy cannot be backed up, restored or passed as a whole database of the program
// (programSurumu, programTablolari and the empty database sablon as GeriYuklenenVeritabaniniDenetle takes them).
TKurtarmaSonucu VeritabaniniKurtar(const QString &dosya, const QString &kullanici, const QString &sifre,
                                   int programSurumu, const QStringList &programTablolari, const QString &sablon,
                                   const std::function<void(const QString &)> &satirGeldi = {});

// Puts the rescued file in the place of the damaged one: the damaged file is kept beside it under
// "<name>_KurtarmaOncesi_<time>.<ext>" (its name in eskisi). False with the reason, and both files as they were,
// when either rename fails.
bool KurtarilaniYerineKoy(const QString &dosya, const QString &kurtarilan, QString *eskisi, QString *hata);
