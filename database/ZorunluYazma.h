#pragma once

#include <QString>

// Sets a database file's forced writes (on: every page waits for the disk). A file being filled that nobody uses
// yet may go without them and be forced to the disk once at its end. Attaches the file for this alone; the
// owner's and SYSDBA's only. Throws TVeritabaniHatasi.
void ZorunluYazmaAyarla(const QString &dosya, const QString &kullanici, const QString &sifre, bool acik);
