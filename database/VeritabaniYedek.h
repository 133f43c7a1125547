#pragma once

#include <QDateTime>
#include <QString>

// What the program must know of a database before it changes anything in it: read through an attachment of
// its own that writes nothing.
struct TVeritabaniDurumu
{
    int Surum = -1;           // the stored data version; -1 without DBVERSION or its row
    int Durum = 0;            // 1 while an upgrade runs (or after one that was cut off)
    bool KayitVar = false;    // a table of the user holds a row
    int DigerBaglantilar = 0; // attachments other than the one that read this
};

// Throws TVeritabaniHatasi when the file cannot be attached.
TVeritabaniDurumu VeritabaniDurumunuOku(const QString &dosya, const QString &kullanici, const QString &sifre);

// The name of the copy taken before an upgrade from one data version to another, beside the file.
QString YedekDosyaAdi(const QString &dosya, int eskiSurum, int yeniSurum, const QDateTime &an);

// The backup taken before an upgrade. A file of this machine is copied, while nothing else has it open, through a
// temporary name and opened once to prove it is whole; a database on a server is backed up by the server's backup
// service (VeritabaniniServisleYedekle). False with the reason when it could not be made; nothing is left under the
// name then.
bool VeritabaniniYedekle(const QString &dosya, const QString &kullanici, const QString &sifre, int eskiSurum,
                         int yeniSurum, QString *yedek, QString *hata);

// The backup of the database through the engine's backup service: the service manager of the server the name
// points at (the embedded engine's for a plain path) writes DATA_Yedek_<date>_<time>_V<old>_V<new>.FBK beside the
// database on that machine, and the call returns when the service has ended. False with the reason when the
// service reported a failure; yedek is the backup's path on the server.
bool VeritabaniniServisleYedekle(const QString &veritabani, const QString &kullanici, const QString &sifre,
                                 int eskiSurum, int yeniSurum, QString *yedek, QString *hata);
