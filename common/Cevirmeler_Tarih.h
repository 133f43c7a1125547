#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <QtGlobal>

#include <functional>
#include <stdexcept>

// Date helpers: the empty date, the fixed date texts of declarations and files, lenient reading of typed and
// spreadsheet dates (Turkish month names included), month arithmetic and the payroll date differences.
// The empty date of the whole program is the zero date 30.12.1899 (day value 0); an invalid QDate and the
// -700000 marker count as empty too.

// A date that cannot be formed: an impossible day, month or year (outside 1..9999).
class TarihDonusumHatasi : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// 30.12.1899.
const QDate &SifirTarih();
// The day value of variant dates that stands for "no date"; variant readers turn it into the zero date.
constexpr int kBosTarihDegeri = -700000;

bool TarihBosMu(const QDate &tarih);
bool TarihDoluMu(const QDate &tarih);

// ---- Dates to text (the zero date is written like any other date) ----

// "yyyymm"
QString TarihiYilAyMetnineCevir(const QDate &tarih);
// "yyyymmdd"
QString TarihiYilAyGunMetnineCevir(const QDate &tarih);
// "yyyy-mm-dd"
QString TarihiISOMetneCevir(const QDate &tarih);
// The short date format of BicimAyarlari().
QString TarihiKisaMetneCevir(const QDate &tarih);
// "dd.mm.yyyy" as a book prints it, for every line of a long book (QDate::toString parses its format each call);
// empty for an invalid date, as QDate::toString gives.
QString TarihiGunAyYilMetnineCevir(const QDate &tarih);
// "dd.mm.yyyy" -> "yyyymmdd" by position; the separators are not looked at.
QString TarihMetniniYilAyGunYap(const QString &metin);
// "OCAK" .. "ARALIK"; empty outside 1..12.
QString AyAdi(int ay);

// ---- Reading date texts ----

// By length: 10 "dd.mm.yyyy" and 8 "dd.mm.yy" give true; 4 gives the year only and false; any other all zero
// and false. A year of 1..99 is two-digit: below 90 it is 20xx, otherwise 19xx.
bool TarihMetniniParcala(const QString &metin, int &gun, int &ay, int &yil);
// A typed date, its day pulled into the month ("31.04.2019" -> 30.04.2019, "00.05.2019" -> 01.05.2019); then the
// digits as ddmmyyyy. Blank text gives the zero date; raises TarihDonusumHatasi when neither reading forms a date.
QDate MetniTariheCevir(const QString &metin);
// Exactly two non-digits and 8 or 10 characters.
bool TarihBicimiGecerliMi(const QString &metin);
// Exactly one non-digit and 7 characters ("mm.yyyy").
bool DonemBicimiGecerliMi(const QString &metin);
// The zero date for a year up to 1900, a month outside 1..12 or a day outside 1..31; a day past the month's end
// is pulled to it.
QDate GuvenliTarihOlustur(int yil, int ay, int gun);
// The variant's trimmed text by TarihMetniniParcala: a missing day is the 1st, a missing month January; the zero
// date before 1899 and when only the day is there.
QDate VariantMetnindenTarih(const QVariant &deger);
// Null and blank give the zero date; dates as they are (the time of day dropped); else DegerdenTarih, and when that
// cannot read it MetinTarihiCoz of the text. The day value -700000 gives the zero date.
QDate VariantTariheCevir(const QVariant &deger);
// Free text from spreadsheets: "15 Mart 2019", "Mart 15, 2019", "15/03/2019". The first short number is the day,
// the next the month, a four-digit number the year; month names by their first letters. The zero date when a part
// is missing or out of range; raises TarihDonusumHatasi for an impossible day such as 31 April.
QDate MetinTarihiCoz(const QString &metin);

// ---- Month arithmetic ----

// Days of the month, leap years by the Gregorian rule; a month outside 1..12 has 30 days.
int AyGunSayisi(int ay, int yil);
int AyGunSayisiTablodan(int yil, int ay);

// Steps of kind 0 days, 1 months, 2 years (count may be negative), the day then pulled into the month:
// (1, 1, 31.01.2019) -> 28.02.2019. A count of 0 returns the date unchanged. Raises TarihDonusumHatasi when the
// result leaves the years 1..9999.
QDate TariheSureEkle(int tur, int sayi, const QDate &tarih);
// As above; the time of day survives only a count of 0.
QDateTime TariheSureEkle(int tur, int sayi, const QDateTime &zaman);
// The same steps on the day, month and year of "dd.mm.yyyy", written "dd/mm/yyyy"; with aySonu the day becomes the
// month's last: ("31.03.2019", 1, -1, false) -> "28/02/2019".
QString TarihMetnineSureEkle(const QString &metin, int tur, int sayi, bool aySonu);
// The same day and month in another year, the day pulled into the month; the empty date stays empty.
QDate TarihiYilaTasi(int yil, const QDate &tarih);
// Day, month, year and true; all zero and false for the empty date.
bool TarihiParcala(const QDate &tarih, int &gun, int &ay, int &yil);

// ---- Differences ----

// Months from the earlier to the later date by year and month alone: December 2019 to January 2020 is 1.
int IkiTarihArasiAySayisi(const QDate &a, const QDate &b);
// (year * 365 + month * 30 + day) of a minus that of b: positive when a is later.
int IkiTarihArasiGunSayisi(const QDate &a, const QDate &b);
// IkiTarihArasiGunSayisi split into 365-day years, 30-day months and days (severance pay, length of service);
// a earlier than b gives negative parts.
void IkiTarihArasiYilAyGun(int &yil, int &ay, int &gun, const QDate &a, const QDate &b);
// Milliseconds as a fraction of days.
double MilisaniyeyiGuneCevir(qint64 milisaniye);

// ---- Stopwatch ----

// Milliseconds of the system's tick count since the previous call (the first call counts from 0), and the mark
// set to now. With a text, "<text>: <ms>" is also handed to OrtakServisler().SureOlcerKancasi under the title
// "Süre Ölçer" (the user-interface layer shows it in a message box; without it the line is logged).
qint32 SureOlc(const QString &metin = QString());

// ---- Start-up ----

// A blank date separator becomes "."; the short date format becomes dd<sep>mm<sep>yyyy. Every date text of the
// program relies on this order and width.
void TarihBiciminiDuzenle();
