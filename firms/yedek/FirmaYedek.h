#pragma once

// Backup of one firm's year to a file, and its restore. The file is a Firebird database of the program's schema
// (a copy of the empty database the build makes) holding every row of that firm and year of every table with
// both FIRMA_KODU and YIL, the firm-list row of that year too, and a header: the tables FIRMA_YEDEGI (firm code,
// year, data version, program version, date) and FIRMA_YEDEGI_TABLOLARI (the row count of every table).
//
// Not in a year's backup: rows of the firm that belong to no year (address book, fixed assets, tax records and
// the like, tables with FIRMA_KODU but no YIL) and the activity log, which records what users did rather than
// the firm's data. A restore leaves them as they are.

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class TVeriTAsarimi;

// One table of a backup and the rows of it the backup holds.
struct TFirmaYedekTablosu
{
    QString TabloAdi;
    qint64 KayitSayisi = 0;
};

// What the header of a backup says.
struct TFirmaYedekBilgisi
{
    QString FirmaKodu;
    int Yil = 0;
    int VeriSurumu = 0;
    QString ProgramSurumu;
    QDateTime Tarih;
    QList<TFirmaYedekTablosu> Tablolar;
    qint64 ToplamKayit() const;
};

// The outcome of a backup or a restore: Hata is the message for the user, Ayrinti the engine's text behind it.
struct TFirmaYedekSonucu
{
    bool Tamam = false;
    QString Hata;
    QString Ayrinti;
    qint64 KayitSayisi = 0;
    explicit operator bool() const { return Tamam; }
};

// Progress of a run: a text and a position from 0 to 100. Answering false cancels the run; a cancelled backup
// leaves no file and a cancelled restore changes nothing.
using TFirmaYedekIlerleme = std::function<bool(const QString &metin, double konum)>;

// The tables of a firm's year, in schema order (the charts before the vouchers whose triggers look them up).
QStringList FirmaYiliTablolari(const TVeriTAsarimi &tasarim);

// The file name offered for a backup: "<firm code>_<year>.FYD".
QString FirmaYedegiVarsayilanAdi(const QString &firmaKodu, int yil);
// The folder offered for backups (made when missing).
QString FirmaYedekKlasoru();
// The empty database a backup starts from: the one the program installs, else the build's.
QString FirmaYedekSablonu();

// Writes the rows of the firm's year of the default schema's database (VarsayilanVeriTasarimi) to dosya through a
// temporary name beside it, readable by its owner only; a file already under the name is replaced only when the
// backup is complete.
TFirmaYedekSonucu FirmaYiliniYedekle(const QString &firmaKodu, int yil, const QString &dosya,
                                     const QString &sablon = FirmaYedekSablonu(),
                                     const TFirmaYedekIlerleme &ilerleme = {});

// Reads and checks a backup without changing it (it is read from a copy in a private temporary folder, with its
// triggers off): first that its code is the program's own (YabanciKodBul against FirmaYedekSablonu), then its
// header, its data version (not newer than the program's), that its table list names every table of the year,
// and that every table holds exactly the rows the header counts, all of the header's firm and year. False with
// the message when it is not a sound backup.
TFirmaYedekSonucu FirmaYedeginiOku(const QString &dosya, TFirmaYedekBilgisi *bilgi);

// Replaces the firm's year by the backup's rows in one transaction, keeping their IDs, after FirmaYedeginiOku and
// a check that the backup is of this firm and year. A backup of an older data version brings the columns both
// versions have (the rest take their defaults; a table its database does not have yet is left without rows of
// that year). The counters of the IDs are moved past the restored ones. Nothing changes when anything fails.
TFirmaYedekSonucu FirmaYiliniGeriYukle(const QString &dosya, const QString &firmaKodu, int yil,
                                       const TFirmaYedekIlerleme &ilerleme = {});
