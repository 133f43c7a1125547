#pragma once

#include "common/Currency.h"

#include <QChar>
#include <QDate>
#include <QString>
#include <QVariant>
#include <QtGlobal>

#include <optional>
#include <stdexcept>

// Lenient conversions between texts, variant values and numbers, the program's rounding rule, number texts and
// small money and percentage helpers. Floats are double throughout. Every number text read or written here uses
// the decimal separator of BicimAyarlari(), never the C or the system locale.

// Raised by the strict variant conversions (DegerdenTamsayi, DegerdenInt64, DegerdenParaBirimi, DegerdenTarih)
// for a value that is no number or date.
class VariantDonusumHatasi : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// ---- Lenient text to number: never raise, anything unreadable gives 0 ----

// Digits and "-" before the first decimal separator, the rest after it as written: "1.234,56" 1234.56,
// "TL 15" 15, "12,5 TL" 0.
double MetniReeleCevir(const QString &metin);
// Digits kept; any of . , ; : / \ makes the text unreadable (0). A "-" anywhere makes it negative, and so do a "("
// first and a ")" last together; a "-" with either parenthesis cancels: "1 234" 1234, "(15)" -15, "15-" -15,
// "-(7)" 7, "12 TL" 12, "1.234" 0. Out of range gives 0.
qint32 MetniTamsayiyaCevir(const QString &metin);
qint64 MetniInt64eCevir(const QString &metin);
// Same rule as MetniTamsayiyaCevir, under the framework's name.
qint32 MetindenTamsayi(const QString &metin);
// For texts whose decimal character differs from ours (spreadsheet cells): a null ondalik means ours.
Currency MetniReeleCevirAyracli(const QString &metin, QChar ondalik = QChar());

// Strict readers (the run-time conversions the lenient ones build on): optional blanks, sign, digits, one
// decimal separator, optional exponent "E[+-]n"; no grouping. A null ondalik means ours. False for anything else
// and for values out of range; the money reader keeps four decimals (more round half away from zero) and refuses
// a magnitude above the highest amount on either side ("-922337203685477,5808" too, whose negation would wrap).
bool KatiReelOku(const QString &metin, double &sonuc, QChar ondalik = QChar());
bool KatiParaBirimiOku(const QString &metin, Currency &sonuc, QChar ondalik = QChar());
bool KatiTamsayiOku(const QString &metin, qint64 &sonuc);

// ---- Typed amounts: what an amount field takes from the keyboard or a paste ----

// A number as typed: its sign and its digits as written, leading zeros and the fraction's trailing zeros kept.
struct TYazilanSayi
{
    bool Negatif = false;
    QString Tam;
    QString Kesir;
};
// Blanks around it, a "-" or "+" in front, the whole digits, the decimal separator of BicimAyarlari() and the
// fraction digits. Among the whole digits blanks may stand anywhere and the thousands separator between groups
// of three: "1.234.567,89", "1 234,50", "1234,50", "1.234". nullopt for anything else ("12.5", "12.34,5") and for
// a text without digits.
std::optional<TYazilanSayi> YazilanSayiOku(const QString &metin);
// The canonical text of a typed number ("-1234.50"), as the strict readers take it with "." as the separator.
QString YazilanSayiMetni(const TYazilanSayi &sayi);
// A typed amount as YazilanSayiOku reads it, exactly (more than four decimals round half away from zero). False
// for an unreadable text (Tasti false) and for one the money type cannot hold (Tasti true).
bool YazilanTutarOku(const QString &metin, Currency &sonuc, bool *tasti = nullptr);
// The message for an amount the money type cannot hold.
QString TutarCokBuyukMesaji(const QString &metin);

// A "." or "," key in an amount being typed, on the text whose selection is already taken out and the caret in
// it. With no decimal separator yet either key types it. One typed right behind the decimal separator and three
// digits, where that separator follows a group's digits (one to three at the start, three after a blank or the
// thousands separator), takes it for a break between groups: it becomes `binlik` and the key types a new decimal
// separator, so "1.234,50" and "1.234.567,89" typed key by key stay whole while "123456,789," keeps its
// decimals. Any other is dropped (false, nothing changed).
bool AyracTusuYaz(QString &metin, int &imlec, QChar binlik);

// ---- Variant to value, lenient: the variant's text, trimmed, read strictly; null or unreadable gives 0 ----

qint32 VariantTamsayiyaCevir(const QVariant &deger);
qint64 VariantInt64eCevir(const QVariant &deger);
double VariantReeleCevir(const QVariant &deger);
double VariantDoubleaCevir(const QVariant &deger);
Currency VariantParaBirimineCevir(const QVariant &deger);
// "True"/"False" in any case, or a number (0 false); anything else false.
bool VariantMantiksalaCevir(const QVariant &deger);
// Null gives 0, otherwise MetniReeleCevir of the text.
double VariantReeleCevirNullsuz(const QVariant &deger);

// ---- Variant to value, framework set: null gives the empty value ----

// The variant as text (floats with our decimal separator, dates in the short date format); empty for null or
// for a value without a text form.
QString DegerdenMetin(const QVariant &deger);
// The next four raise VariantDonusumHatasi for a text that is no number (or no date).
qint32 DegerdenTamsayi(const QVariant &deger);
qint64 DegerdenInt64(const QVariant &deger);
Currency DegerdenParaBirimi(const QVariant &deger);
// Null and the day value -700000 give the zero date 30.12.1899; numbers count days from it.
QDate DegerdenTarih(const QVariant &deger);
// MetindenTamsayi of the variant's text.
qint32 DegerdenTamsayiMetinle(const QVariant &deger);
// Numbers, dates: not 0; texts: not empty; null: false.
bool DegerdenMantiksal(const QVariant &deger);

// ---- Number to text ----

// Up to 15 significant digits, no grouping, exponent form only for very large or small values: "1234,5".
QString ReeliMetneCevir(double deger);
// Empty text for 0.
QString ReeliSifirsizYaz(double deger);
// Groups of three digits separated by one blank; the minus sign counts as a digit: "1 234 567", "- 123".
QString TamsayiyiGrupluYaz(qint32 deger);
// Empty for 0; the value in the caller's format with the first non-digit, non-"-" character made ".":
// ("0.00", 1.5) "1.50"; "0.", "0.0" and "0.00" become empty.
QString SayiyiOndalikliYaz(const QString &bicim, double deger);

// The one picture formatter of numbers: "0" and "#" digit places, "." the decimal separator place, "," anywhere
// before it turns on thousands grouping, "E+"/"E-" exponent, "..." or '...' literal text, up to three sections
// "positive;negative;zero". Halves round away from zero on the 15-digit decimal form, so 2.675 gives "2,68".
// Output uses the separators of BicimAyarlari().
QString SayiyiBicimleYaz(const QString &bicim, double deger);

// ---- Rounding ----

// The program's rounding rule. n = -1: to a whole number; n = 0: unchanged; n = 1..10: add 10^-(n+4), scale by
// 10^n, round to nearest with a half to the even neighbour, scale back. (2, 2.345) 2.35, (2, -2.345) -2.34.
double OndalikYuvarla(int n, double deger);
qint64 YuvarlayipTamsayiyaCevir(double deger);
// n = 0: to a whole number, a half away from zero; otherwise OndalikYuvarla(n, deger).
double TamsayiyaYuvarla(int n, double deger);
// To a multiple of adim: rounded for 10, 100, 1000 ..., cut toward zero for other steps; adim <= 1 leaves it.
double KatinaYuvarla(double deger, double adim);
// The whole part, cut toward zero (0 for values outside the 64-bit range).
qint64 TamKisim(double deger);
// The same on an exact amount: to the nearest for 10, 100, 1000 ..., cut toward zero for other steps.
Currency TutariKatinaYuvarla(Currency tutar, qint64 adim);
// Half away from zero to `ondalik` decimals (0 to 4; more keeps the amount); throws std::overflow_error where the
// rounded amount lies beyond the money type.
Currency TutariOndaligaYuvarla(Currency tutar, int ondalik);
// Old lira to new lira: / 1 000 000, rounded to two decimals (a half to the even neighbour).
Currency EskiTLdenYeniTLye(double deger);
Currency EskiTLdenYeniTLye(Currency deger);

// ---- Money and percentage helpers ----

double MutlakDeger(double deger);
void ReelArttir(double &degisken, double artis);
void Int64Arttir(qint64 &degisken, qint64 artis);
// 18 -> 1.18
double YuzdeyiKatsayiyaCevir(double yuzde);
// p % of q
double YuzdesiniAl(double p, double q);
// p as a percentage of q; 0 when q is 0.
double YuzdeOraniniBul(double p, double q);
int EnKucukTamsayi(int a, int b);
int EnBuyukTamsayi(int a, int b);
double EnKucukReel(double a, double b);
double EnBuyukReel(double a, double b);
Currency PozitifFark(Currency a, Currency b);
Currency NullGuvenliFark(Currency a, Currency b);
// The smaller when both are positive, else 0.
Currency PozitifEnKucuk(Currency a, Currency b);
Currency BuyukOlani(Currency a, Currency b);
Currency NegatifseSifir(Currency deger);
double NegatifseSifirReel(double deger);
double SifirsaBir(double deger);
double ReeleCevir(double deger);
// The rate used is oran, or oran * carpan when carpan is positive. Results to four decimals; a rate of 0 gives
// a base of 0 in VergiTutarindanMatrah.
Currency VergiDahilTutardanMatrah(Currency tutar, double oran, double carpan);
Currency VergiTutarindanMatrah(Currency vergi, double oran, double carpan);
Currency MatrahtanVergiTutari(Currency matrah, double oran, double carpan);

// ---- Other ----

// Trimmed text not empty and made only of digits, "+" and "-".
bool SayiMi(const QString &metin);
// Spreadsheet column to its number from 1: "A" 1, "AA" 27, "3" 3; 0 for anything else or above 256 (IV).
int SutunHarfiniIndekseCevir(const QString &metin);

// Kinds of variant values: null or invalid; an integer kind (bool not included); a floating-point kind.
bool DegerBosMu(const QVariant &deger);
bool TamsayiVariantTuruMu(int tur);
bool ReelVariantTuruMu(int tur);
