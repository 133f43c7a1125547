#pragma once

#include "common/Currency.h"

#include <QString>
#include <QStringView>
#include <QVariant>

#include <compare>
#include <optional>

struct TOndalikBicimi;

// An exact decimal number: the values of the declaration's amounts, rates and counts as the keyboard gave them
// and as the file holds them. The digits are kept whole (up to 38 of them), so rounding to a type's fraction digits
// is done on the decimal value itself, never on a binary double: 0.125 rounds to 0.13 and 2.675 to 2.68.
class TOndalikSayi
{
public:
    // The most digits a value holds, integer and fraction together.
    static constexpr int EnCokRakam = 38;

    constexpr TOndalikSayi() = default;

    // "-1234.50", "+.5", "7": an optional sign, digits with at most one '.' between or before them, blanks around;
    // no grouping, no exponent. None for anything else or for more digits than a value holds.
    static std::optional<TOndalikSayi> Oku(QStringView metin);
    static TOndalikSayi Paradan(Currency tutar);
    static TOndalikSayi Tamsayidan(qint64 sayi);
    // The shortest decimal that reads back as the same double (2.675 is 2.675); none for infinities, NaN and
    // magnitudes beyond the digits a value holds.
    static std::optional<TOndalikSayi> Reelden(double deger);
    // A double rounded to hane fraction digits by the program's rule on those digits (ReelMakineMetni): 2.675 is
    // 2.68, -2.675 -2.68, a computed 1.25 * 0.18 (0.22499999999999998) 0.23; none for infinities, NaN and more digits
    // than a value holds.
    static std::optional<TOndalikSayi> Reelden(double deger, int hane);
    // Currency, the integer kinds, double and float, and texts in the form Oku reads; none for anything else.
    static std::optional<TOndalikSayi> Degerden(const QVariant &deger);

    // Rounded half away from zero to the fraction digits (hane 0: a whole number).
    TOndalikSayi Yuvarla(int hane) const;

    bool Sifir() const { return fMantis == 0; }
    bool Negatif() const { return fMantis < 0; }
    // The fraction digits it has, trailing zeros left out.
    int KesirHanesi() const { return fOlcek; }
    // The money type's value, rounded half away from zero to four decimals; none outside its range.
    std::optional<Currency> Para() const;
    // For display and the lenient numeric readings only.
    double Reel() const;

    // "-1234.5", "0.125", "0": '.' as the point, no trailing fraction zeros, no grouping.
    QString Metin() const;
    // Exactly hane fraction digits after rounding half away from zero: (2) "1234.50", "-0.13", "0.00".
    QString SabitMetin(int hane) const;
    // The declaration's number mask: rounded half away from zero to hane digits, trailing fraction zeros dropped;
    // with sifirli a value below 1 keeps its "0" ("0.5", and zero is "0"), without it loses it (".5", zero is "").
    // A value that rounds to zero has no sign.
    QString Bicimle(int hane, bool sifirli) const;

    std::strong_ordering operator<=>(const TOndalikSayi &diger) const;
    bool operator==(const TOndalikSayi &diger) const { return (*this <=> diger) == 0; }

private:
    // The value is fMantis / 10^fOlcek, with no trailing zero in the mantissa while fOlcek is above 0.
    __int128 fMantis = 0;
    int fOlcek = 0;

    static TOndalikSayi olustur(__int128 mantis, int olcek);
    // The one machine text of a decimal (common/OndalikMetni.h) on this value.
    QString metin(const TOndalikBicimi &bicim) const;
};
