#pragma once

// Backup of chosen vouchers of one firm's year to a file, and their restore into a firm and year that keeps the
// same book. The file is JSON: a header naming the firm, year, book and date, and each voucher as the posting
// service reads it (header and lines), its amounts as the exact fixed-point values. A restore writes the vouchers
// as new ones through the posting service, all of them in one transaction after a backup of the target year: on
// any fault none is written. The dates of a voucher moved to another year keep their day and month (29 February
// becomes the 28th).

#include "common/Currency.h"
#include "database/Firma.h"
#include "ledger/Entegrasyon.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

// A stored voucher offered for a backup.
struct TYedekFisSatiri
{
    qint32 KayitID = 0;
    QDate Tarih;
    TEntegrasyonFisTipi Tip = eftTanimsiz;
    Currency FisNo;
    QString Aciklama;
    Currency Toplam;
};

struct TFisYedegi
{
    QString FirmaKodu;
    int Yil = 0;
    TEntegrasyonDefterTipi Defter = edtMuhasebe;
    QDateTime Tarih;
    QList<TEntegrasyon> Fisler;
};

// The file name offered: "<firm>_<year>_FISLER_<date-time>.FIY" in the backup folder.
QString FisYedegiVarsayilanDosyasi(const QString &firmaKodu, int yil);

// The vouchers of the firm's year in the book it keeps, dated in [bas, bit], in date and number order. Database
// errors reach the caller.
QList<TYedekFisSatiri> YedeklenecekFisler(const QString &firmaKodu, int yil, const QDate &bas, const QDate &bit);

// Reads the chosen vouchers and writes them to the file through a temporary name, readable by its owner only.
// False with the reason, and no file, when none is chosen, a voucher is missing or the file cannot be written.
bool FisleriYedekle(const QString &firmaKodu, int yil, const QList<qint32> &kayitIDleri, const QString &dosya,
                    QString *hata);

// Bounds of a backup that is read: the file is parsed whole in memory (some ten times its size), and each line of a
// voucher is checked against the chart when it is posted. A year's vouchers of a large firm stay well within both.
inline constexpr qint64 FisYedegiEnCokBayt = 64LL * 1024 * 1024;
inline constexpr int FisYedegiEnCokSatir = 10000;

// Reads and checks a voucher backup. False with the reason for a file that is not one, or one past the bounds.
bool FisYedeginiOku(const QString &dosya, TFisYedegi &yedek, QString *hata);

// Writes the chosen vouchers (positions in yedek.Fisler) into the firm's year: refused when that year keeps the
// other book; a backup of the year is taken first (its file in yedekDosyasi). False with the reason, nothing
// written. Yazilan gets the number of vouchers written.
bool FisleriGeriYukle(const TFisYedegi &yedek, const QList<int> &secilenler, const QString &firmaKodu, int yil,
                      QString *yedekDosyasi, int *yazilan, QString *hata);
