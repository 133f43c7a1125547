#pragma once

#include <QChar>
#include <QMetaType>
#include <QString>
#include <QtGlobal>

// Fixed point with four decimals in 64 bits: totals, voucher, journal and integration numbers.
// Single amounts stay double and are rounded by the year's money rule elsewhere.
//
// The arithmetic never wraps: a sum, a difference or a negation outside the 64-bit range throws
// std::overflow_error (in a constant expression it does not compile), so absurd data stops with a message instead
// of turning into a plausible amount.
class Currency
{
public:
    static constexpr qint64 Olcek = 10000;

    constexpr Currency() = default;
    static constexpr Currency HamDegerden(qint64 ham)
    {
        Currency c;
        c.fHam = ham;
        return c;
    }
    // Rounds half away from zero to four decimals; throws std::overflow_error outside the 64-bit range.
    static Currency Ondalikli(double deger);
    static constexpr Currency Tamsayi(qint64 deger)
    {
        qint64 ham = 0;
        if (__builtin_mul_overflow(deger, Olcek, &ham))
            TasmaHatasi();
        return HamDegerden(ham);
    }

    constexpr qint64 Ham() const { return fHam; }
    double Ondalik() const { return double(fHam) / double(Olcek); }

    // The amount as machine formats write it (XML, CSV, SQL, JSON, the e-ledger, the worksheet files; the screens
    // use ParaMetni): exact, from the fixed point, rounded half away from zero to basamak decimals (more than four
    // are zeros), ayrac before them, a '-' in front, no grouping; the decimals' trailing zeros dropped down to
    // enAzBasamak (below 0: none dropped). An amount that rounds to 0 has no sign. (2) "-1234.50", (4, '.', 0)
    // "1234.5" and "12", (0) "-1235".
    QString OndalikMetni(int basamak, QChar ayrac = u'.', int enAzBasamak = -1) const;

    constexpr Currency operator+(Currency o) const
    {
        qint64 ham = 0;
        if (__builtin_add_overflow(fHam, o.fHam, &ham))
            TasmaHatasi();
        return HamDegerden(ham);
    }
    constexpr Currency operator-(Currency o) const
    {
        qint64 ham = 0;
        if (__builtin_sub_overflow(fHam, o.fHam, &ham))
            TasmaHatasi();
        return HamDegerden(ham);
    }
    // The lowest value has no positive counterpart.
    constexpr Currency operator-() const { return Currency() - *this; }
    constexpr Currency &operator+=(Currency o) { return *this = *this + o; }
    constexpr Currency &operator-=(Currency o) { return *this = *this - o; }
    constexpr auto operator<=>(const Currency &) const = default;

    // Throws std::overflow_error("Para değeri 64 bit sınırının dışında.").
    [[noreturn]] static void TasmaHatasi();

private:
    qint64 fHam = 0;
};

Q_DECLARE_METATYPE(Currency)
