#pragma once

// A firm's code changed everywhere it is kept, and a firm's year (or every year) deleted: each in one transaction
// after a backup of every year it touches, so that a failure half way leaves every table as it was.

#include <QList>
#include <QString>
#include <QStringList>

class TVeritabani;
class TTransaction;

// The tables of the database that hold FIRMA_KODU, as the database itself lists them (views and the engine's own
// tables left out): the schema's order first (charts before the vouchers whose triggers look them up), tables the
// schema does not know after them by name.
QStringList FirmaKoduTasiyanTablolar(TVeritabani *Vt, TTransaction *Islem);

// The years of a firm in the firm list, oldest first.
QList<int> FirmaYillari(const QString &FirmaKodu);

// The folder of a firm's year in the data folder: "<data>/<year>/<code>"; empty without a data folder.
QString FirmaYilKlasoru(const QString &VeriKlasoru, int Yil, const QString &FirmaKodu);

struct TFirmaIslemSonucu
{
    QString Hata;            // empty when done
    QStringList Yedekler;    // the backup files written before the change
    int DegisenTablo = 0;    // tables with rows changed or deleted
    qint64 DegisenKayit = 0; // rows changed or deleted
    explicit operator bool() const { return Hata.isEmpty(); }
};

// Why the code cannot become YeniKod (folded to upper case); empty when it can. Refused when the codes are the same,
// the old firm is not listed, the new code breaks the code rule of a new firm or any table but the activity log
// already holds it.
QString FirmaKoduDegisimiHatasi(const QString &EskiKod, const QString &YeniKod);

// Backs up every year of the firm (to Klasor, the backup folder when empty), then in one transaction changes the
// code in every table that holds FIRMA_KODU and in the columns that name a firm of the program (the accountant's
// firm, the declaration's firm, the user's last firm), and renames the firm's year folders in the data folder.
// A folder that cannot be renamed or a failed commit undoes the renames and the transaction.
TFirmaIslemSonucu FirmaKoduDegistir(const QString &EskiKod, const QString &YeniKod, const QString &Klasor = QString());

// Why the firm's year (Yil 0: every year) cannot be deleted; empty when it can. The working firm is refused, the
// confirmation must be the firm's code as typed by the user (letter case aside).
QString FirmaSilmeHatasi(const QString &FirmaKodu, int Yil, const QString &Onay);

// Backs up the years to be deleted (to Klasor, the backup folder when empty), then deletes in one transaction the
// firm's rows of those years from every table that holds FIRMA_KODU and YIL. The activity log stays, and so do the
// firm's rows that belong to no year (address book, fixed assets, tax records), which no year's backup holds.
TFirmaIslemSonucu FirmaSil(const QString &FirmaKodu, int Yil, const QString &Onay, const QString &Klasor = QString());
