#pragma once

#include <QMetaType>
#include <QtGlobal>

// Fixed point with four decimals in 64 bits: totals, voucher, journal and integration numbers.
// Single amounts stay double and are rounded by the year's money rule elsewhere.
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
    static constexpr Currency Tamsayi(qint64 deger) { return HamDegerden(deger * Olcek); }

    constexpr qint64 Ham() const { return fHam; }
    double Ondalik() const { return double(fHam) / double(Olcek); }

    constexpr Currency operator+(Currency o) const { return HamDegerden(fHam + o.fHam); }
    constexpr Currency operator-(Currency o) const { return HamDegerden(fHam - o.fHam); }
    constexpr Currency operator-() const { return HamDegerden(-fHam); }
    Currency &operator+=(Currency o)
    {
        fHam += o.fHam;
        return *this;
    }
    Currency &operator-=(Currency o)
    {
        fHam -= o.fHam;
        return *this;
    }
    constexpr auto operator<=>(const Currency &) const = default;

private:
    qint64 fHam = 0;
};

Q_DECLARE_METATYPE(Currency)
