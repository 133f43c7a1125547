#pragma once

#include <QDateTime>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>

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

// The path itself when no file has it, else the first of <name>_2, <name>_3... (before the extension) that none has:
// a backup never goes over an earlier one. A server's path is looked at as a path of this machine: one the server
// does not share with it is taken as it is.
QString KullanilmayanDosyaAdi(const QString &yol);

// The name of the copy taken before an upgrade from one data version to another, beside the file.
QString YedekDosyaAdi(const QString &dosya, int eskiSurum, int yeniSurum, const QDateTime &an);

// The backup taken before an upgrade. A file of this machine is copied, while nothing else has it open, through a
// temporary name and opened once to prove it is whole; a database on a server is backed up by the server's backup
// service (VeritabaniniServisleYedekle). False with the reason when it could not be made; nothing is left under the
// name then.
bool VeritabaniniYedekle(const QString &dosya, const QString &kullanici, const QString &sifre, int eskiSurum,
                         int yeniSurum, QString *yedek, QString *hata);

// An empty file for a backup of this machine to be written into by the engine, readable by its owner only (the
// engine keeps the mode of a file it writes over). False with the Turkish reason when it cannot be made or the name
// is taken.
bool YedekDosyasiAc(const QString &yol, QString *hata = nullptr);

// The backup of the database through the engine's backup service: the service manager of the server the name
// points at (the embedded engine's for a plain path) writes DATA_Yedek_<date>_<time>_V<old>_V<new>.FBK beside the
// database on that machine, and the call returns when the service has ended. False with the reason when the
// service reported a failure; yedek is the backup's path on the server. A backup of this machine is its owner's
// alone.
bool VeritabaniniServisleYedekle(const QString &veritabani, const QString &kullanici, const QString &sifre,
                                 int eskiSurum, int yeniSurum, QString *yedek, QString *hata);

// ---- The digest kept beside a backup ----

// A backup file carries no checksum of its own: a byte changed in it restores as a success. The program keeps the
// SHA-256 of each backup it writes on this machine beside it, as "<backup>.sha256" in the form of sha256sum.
QString YedekOzetDosyasi(const QString &yedek);
// Writes the digest of the finished backup beside it; false with the Turkish reason naming the file.
bool YedekOzetiniYaz(const QString &yedek, QString *hata = nullptr);

enum class TYedekOzetDurumu
{
    Tutuyor,   // the backup is as it was written
    Yok,       // no digest beside it (an older backup, or one the program did not make): it cannot be checked
    Tutmuyor,  // the backup changed since it was written, or its digest file is not one of ours
    Okunamadi, // the backup cannot be read from this machine
};
// The backup against its digest; with Tutmuyor and Okunamadi the Turkish reason in *hata, the file on its second
// line.
TYedekOzetDurumu YedekOzetiniDenetle(const QString &yedek, QString *hata = nullptr);

// ---- Restoring a whole-database backup ----

// The record counts the verbose output of the engine's restore gives, by table: the last count after each table's
// "restoring data for table" line (a large table prints one every 10,000 rows before its total).
QMap<QString, qint64> GeriYuklenenKayitSayilari(const QStringList &cikti);

// Whether a database restored under a working name may take the place of the program's database: the restore's
// output reached its closing line, the file opens (its own triggers left off), its code is the program's (YabanciKodBul
// against the empty database at sablon: nothing of the file is read before), it holds DBVERSION with a version no
// newer than programSurumu, the program's tables (all of programTablolari at the program's own version; the users
// and the firm list below it, whose upgrade brings the rest) and in each table the rows the output counted. False
// with the Turkish reason, its first line what the user is told.
bool GeriYuklenenVeritabaniniDenetle(const QString &veritabani, const QString &kullanici, const QString &sifre,
                                     const QStringList &cikti, int programSurumu, const QStringList &programTablolari,
                                     const QString &sablon, QString *hata);

// The working name of a restore beside the database ("<file>.geriyukleniyor"): on this machine a folder only its
// owner may enter, holding the file the backup is restored into; on a server that file itself.
QString GeriYuklemeCalismaAdi(const QString &veritabani);
// A restore cut short (the program killed, the machine off) leaves its working folder beside a database of this
// machine: no database of the program's, it is removed at the next start. False when one was there and stays.
bool YarimKalanGeriYuklemeyiKaldir(const QString &veritabani);

// Restores the backup (a file of the machine the database is on) in the database's place. Nobody may be attached
// to the database. A backup whose digest beside it does not match (YedekOzetiniDenetle) is refused first. The backup is restored beside it under a working name first and checked as above; only then is
// the database replaced, and it is kept: a file of this machine is renamed "<name>_GeriYuklemeOncesi_<time>.FDB"
// beside it; a server, which renames nothing for its clients, backs it up beside it as
// "<name>_GeriYuklemeOncesi_<time>.FBK" before it restores the checked backup over it. Each line of the first
// restore goes to satirGeldi; eskisi is the kept file (empty when there was none). False with the Turkish reason,
// its first line for the user: the database is as it was then, unless a server failed to restore over it after
// keeping its backup, whose name the reason gives with the checked copy's.
bool VeritabaniniGeriYukle(const QString &yedek, const QString &veritabani, const QString &kullanici,
                           const QString &sifre, int programSurumu, const QStringList &programTablolari,
                           const QString &sablon, const std::function<void(const QString &)> &satirGeldi,
                           QString *eskisi, QString *hata);
