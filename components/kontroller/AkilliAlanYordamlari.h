#pragma once

#include "common/Currency.h"

#include <QDate>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QVariant>

#include <optional>

// The pure rules of the smart field: letter case, reading and grouping numbers, dates, spin steps and the places
// of its buttons and pickers. The widgets only call these, so each rule is tested on its own.

enum TKarakterTipi : quint8 { ktNormal, ktBuyuk, ktKucuk, ktIlkHarfBuyuk, ktSadeceIlkHarfBuyuk };

// The whole text under the letter-case rule (Turkish pairs: Ğ/ğ, Ü/ü, Ş/ş, Ö/ö, Ç/ç, I/ı, İ/i).
QString HarfCevir(const QString &metin, TKarakterTipi tip);
// True when a letter typed after this character starts a word under the capitalising rules.
bool KelimeBasiMi(QChar onceki);

// The number of a text; the decimal separator is the one of the format settings. Blanks and other characters of
// the whole part are skipped. An unreadable text gives 0 (see SayiOkunabilir for telling it apart).
// The decimal digits tam and kesir rounded to ondalik places, half up on the digits as written (0,125 goes up); the
// carry may lengthen tam.
void RakamlariYuvarla(QString &tam, QString &kesir, int ondalik);

double SayiOku(const QString &metin);
// As SayiOku; a text that begins with "(" stands for a negative number.
double ParantezliSayiOku(const QString &metin);
// False when the text cannot stand for a number: letters, a second separator, a sign inside the digits.
// An empty text, blanks, a lone "-" and a text in parentheses are readable.
bool SayiOkunabilir(const QString &metin);

// x in the general form with 15 significant digits, its whole digits grouped by three with one blank:
// 1234.5 gives "1 234,5", -123 gives "-123".
QString SayiGrupla(double x);
// A number written with "." before its decimals ("-1234.50") as the field shows it: "-1 234,50".
QString NoktaliSayiGrupla(const QString &metin);
// The number of the text with exactly `ondalik` decimals, rounded half up on the next digit; a text that began
// with "(" comes back in parentheses: "1,999" gives "2,00", "(1 234,5)" gives "(1 234,50)".
QString OndalikDuzenle(const QString &metin, int ondalik);

// The sign toggle of the number fields: "(x)" loses its parentheses, "-x" its minus, any other text gets "-".
QString IsaretDegistir(const QString &metin);
// "(x)" loses its parentheses, any other text is put in them (a leading "-" dropped).
QString ParantezDegistir(const QString &metin);
// Position behind the same number of significant characters (all but blanks, '-' and '(') in the new text.
int AnlamliKonum(const QString &eski, int konum, const QString &yeni);

// The working period a date field completes missing parts from (the settings of the working firm).
struct TTarihDonemi
{
    int CalisilanAy = 0;
    int CalisilanYil = 0;
    int OtomatikYil = 0;
};

// The state a date field carries from one date to the next.
struct TTarihDurumu
{
    int YuzYil = 0;
    int CalisilanAy = 0;
};

// Days of the month in the Gregorian calendar.
int AyinGunSayisi(int ay, int yil);

// The date text normalised: day and month with two digits, a short year completed with the century, parts
// joined with the date separator of the format settings, at most 10 characters. "1.2.24" gives "01.02.2024".
QString TarihDuzenle(const QString &metin, TTarihDurumu &durum, const QDate &bugun);

struct TTarihDenetimi
{
    bool Gecerli = true;
    // 0 none, 1 day, 2 month, 3 year: the part to select.
    int Hata = 0;
    QString Metin;
    // Characters to select for the wrong part.
    int SecimBasi = 0;
    int SecimBoyu = 0;
};
// Completes and checks a typed date. "*" passes as it is; an empty text passes empty.
TTarihDenetimi TarihDenetle(const QString &metin, TTarihDurumu &durum, const std::optional<TTarihDonemi> &donem,
                            const QDate &bugun);
// The date of a normalised text; an invalid QDate for an empty or impossible one.
QDate TarihMetniOku(const QString &metin);

// One spin step: the value plus the step, kept inside min..max unless both are equal (no limits).
double SpinAdimla(double deger, double adim, int min, int max);
bool SpinSinirIcinde(double deger, int min, int max);

// The up-or-only button (asagi false) or the spin-down button of a field of the given size.
QRect DugmeDikdortgeni(QSize alan, bool kenarlik, int dugmeGenisligi, bool spin, bool asagi);

// Where a picker of size `boyut` opens under a control whose screen rectangle is `kontrol`, offset by x, y:
// above it when it would pass the bottom of the screen, flush with the right edge when it would pass that.
QPoint PopupKonumu(const QRect &kontrol, const QSize &boyut, const QRect &ekran, int x = -2, int y = -2);

// An amount as it is being typed with its whole digits regrouped by three; sign, parentheses, separator and the
// typed fraction stay as they are: "(12345,0" gives "(12 345,0".
QString TamKismiGrupla(const QString &metin);

// ---- The typed values of the form controls: numbers kept as their digits, never a double on the way ----

// A decimal number as its digits: the whole digits (leading zeros allowed, none for 0) and the fraction as
// written. A text that holds no digits at all reads as an empty one (Bos).
struct TSayiRakamlari
{
    bool Negatif = false;
    QString Tam;
    QString Kesir;

    bool Bos() const { return Tam.isEmpty() && Kesir.isEmpty(); }
    bool Sifir() const;
};

// The number of a smart field's text, as SayiOkunabilir reads it: blanks of the whole part skipped, the decimal
// separator of the format settings, a leading "-" or the whole text in parentheses for a negative. nullopt when
// it is unreadable.
std::optional<TSayiRakamlari> AlanRakamlari(const QString &metin);
// The canonical number of an XML text: an optional sign, digits and a "." ("1234.50", "-0.5", ".5"), blanks
// around it allowed; nullopt for anything else, an empty text too.
std::optional<TSayiRakamlari> KanonikRakamlar(const QString &metin);
// The canonical text: "-1234.50"; no leading zeros, the fraction as written, no sign for 0.
QString KanonikSayiMetni(const TSayiRakamlari &sayi);
// The display text with the settings' decimal separator, the whole digits grouped by three with `binlik` when it
// is not null, leading zeros dropped and no sign for 0: "-1 234,5".
QString RakamlarMetni(const TSayiRakamlari &sayi, QChar binlik = QChar());
// The fraction rounded half away from zero to `ondalik` places (the carry into the whole part) and padded to
// them with zeros.
TSayiRakamlari RakamlariOndalikla(TSayiRakamlari sayi, int ondalik);
// The amount, rounded half away from zero to four decimals; nullopt outside the money type.
std::optional<Currency> RakamlardanPara(const TSayiRakamlari &sayi);
// The amount's digits exactly, the fraction without trailing zeros.
TSayiRakamlari ParaRakamlari(Currency tutar);
// The whole number; nullopt when a fraction other than zeros is left or it lies outside 64 bits.
std::optional<qint64> RakamlardanTamsayi(const TSayiRakamlari &sayi);
TSayiRakamlari TamsayiRakamlari(qint64 sayi);

// Invalid, null, a blank text or a null date or time: what empties a control.
bool DegerBos(const QVariant &deger);
// What a control's value setter takes as a number: Currency, an integer, or a canonical text. A double is not
// taken (no double on the way), nor anything else: nullopt.
std::optional<TSayiRakamlari> DegerRakamlari(const QVariant &deger);
// A date setter's value: a valid QDate or the canonical "2024-01-31".
std::optional<QDate> DegerTarihi(const QVariant &deger);
// A time setter's value: a valid QTime or the canonical "14:25" or "14:25:36".
std::optional<QTime> DegerSaati(const QVariant &deger);
// A text setter's value: a text, or an integer written out.
std::optional<QString> DegerMetni(const QVariant &deger);
// A tick's value: a bool, 0 or 1, or the canonical "true", "false", "1", "0".
std::optional<bool> DegerIsareti(const QVariant &deger);
// The log line of a value a control's setter left alone (only its type: the value may be personal).
void DegerAlinmadi(const QString &kontrol, const QVariant &deger);

// The number of a readable smart-field text in the general form, exactly: the whole digits grouped by three with
// one blank, no leading zeros, the fraction without trailing zeros; a text in parentheses stays in them.
// "001 234,50" gives "1 234,5", "(1234)" "(1 234)", "-0" "0".
QString SayiMetniGrupla(const QString &metin);
