#pragma once

#include <QDate>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

// What the two voucher screens (general ledger and operating book) share below their base: the texts of quantities
// and dates, and the crash-recovery file.
namespace FisOrtak {

bool FirmaSecili();
// Quantities and dates of the cells: blank numbers and dates are none.
QString SayiYaz(double d);
QString TarihYaz(const QDate &d);
bool TarihMetniOku(const QString &metin, QDate &sonuc);
bool SayiMetniOku(const QString &metin, double &sonuc);

// The recovery file's form. Version 2 keeps the lines as their values (amounts as raw fixed-point values in text,
// dates ISO); version 1 kept each line as its cells' texts, and is still read.
constexpr int kKurtarmaSurumu = 2;

struct TKurtarmaIcerigi
{
    int Surum = 0;
    QJsonObject Baslik;
    QDate Tarih;
    qint64 FisNo = 0;
    QJsonArray Satirlar;
};

// Written whole or not at all (a crash or a full disk while writing leaves the previous file), readable by its owner
// alone; the firm and year of the voucher go with it. False, with the message in *hata, when it could not be written.
bool KurtarmaYaz(const QString &dosya, const QString &firma, int yil, const QJsonObject &baslik,
                 const QJsonArray &satirlar, QString *hata = nullptr);
// The file's frame checked before anything is used: within the bounds (100,000 lines, counted before the text is
// parsed, and 32,767 characters a text), a known version, the firm and year given, a valid date and voucher number in
// the header, the lines an array (their form is the grid's to check). A bound passed is said in *neden.
bool KurtarmaOku(const QByteArray &veri, const QString &firma, int yil, TKurtarmaIcerigi &icerik,
                 QString *neden = nullptr);

} // namespace FisOrtak
