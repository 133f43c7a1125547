/*
 * Holds a decimal as a 128-bit whole mantissa and a count of fraction digits, so reading, rounding
 * and comparing work on decimal digits. Texts and doubles come in through Oku, while money and
 * integers go straight to olustur. Each of these paths, and a rounding that drops digits, ends in
 * olustur, which strips trailing fraction zeros so that equal values have the same mantissa and
 * scale.
 */
#include "declarations/OndalikSayi.h"

#include "common/OndalikMetni.h"
#include "common/ParaBicimi.h"

#include <QLocale>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

using i128 = __int128;

// us must not pass 38, as 10^39 overflows 128 bits.
constexpr i128 onunKuvveti(int us)
{
    i128 k = 1;
    for (int i = 0; i < us; ++i)
        k *= 10;
    return k;
}

// 10^38 is past what the mantissa holds; 10^37 times 9 is not.
constexpr int kEnBuyukUs = TOndalikSayi::EnCokRakam - 1;

i128 mutlak(i128 n)
{
    return n < 0 ? -n : n;
}

} // namespace

// 1234.50 arrives as 123450 with scale 2 and is kept as 12345 with scale 1. The loop stops at
// scale 0, so the zeros of a whole 100 stay.
TOndalikSayi TOndalikSayi::olustur(i128 mantis, int olcek)
{
    while (olcek > 0 && mantis % 10 == 0) {
        mantis /= 10;
        --olcek;
    }
    TOndalikSayi s;
    s.fMantis = mantis;
    s.fOlcek = mantis == 0 ? 0 : olcek;
    return s;
}

std::optional<TOndalikSayi> TOndalikSayi::Oku(QStringView metin)
{
    const QStringView m = metin.trimmed();
    qsizetype i = 0;
    bool negatif = false;
    if (i < m.size() && (m[i] == u'-' || m[i] == u'+')) {
        negatif = m[i] == u'-';
        ++i;
    }
    i128 mantis = 0;
    int olcek = 0, rakam = 0;
    bool nokta = false, rakamVar = false;
    for (; i < m.size(); ++i) {
        const QChar c = m[i];
        if (c == u'.' && !nokta) {
            nokta = true;
            continue;
        }
        // A second point ends here too, since only the first one is taken above.
        if (c < u'0' || c > u'9')
            return std::nullopt;
        rakamVar = true;
        // leading zeros take no place
        if (mantis == 0 && c == u'0') {
            // A zero after the point still moves the scale: "0.05" ends as mantissa 5, scale 2,
            // with one digit counted.
            if (nokta)
                ++olcek;
            continue;
        }
        // Counted before the multiplication, so the mantissa stays below 10^38 and cannot
        // overflow.
        if (++rakam > EnCokRakam)
            return std::nullopt;
        mantis = mantis * 10 + (c.unicode() - u'0');
        if (nokta)
            ++olcek;
    }
    // A lone sign or point has no digit. The scale needs its own limit because leading zeros
    // escape the digit count.
    if (!rakamVar || olcek > kEnBuyukUs)
        return std::nullopt;
    return olustur(negatif ? -mantis : mantis, olcek);
}

TOndalikSayi TOndalikSayi::Paradan(Currency tutar)
{
    return olustur(tutar.Ham(), 4);
}

TOndalikSayi TOndalikSayi::Tamsayidan(qint64 sayi)
{
    return olustur(sayi, 0);
}

// Oku sets the limits at both ends: 1e40 spells out 41 digits and 1e-40 needs 40 fraction digits,
// so both give none.
std::optional<TOndalikSayi> TOndalikSayi::Reelden(double deger)
{
    if (!std::isfinite(deger))
        return std::nullopt;
    // Fixed notation of the shortest round-trip digits: no exponent to read.
    return Oku(QString::number(deger, 'f', QLocale::FloatingPointShortest));
}

std::optional<TOndalikSayi> TOndalikSayi::Reelden(double deger, int hane)
{
    if (!std::isfinite(deger))
        return std::nullopt;
    return Oku(ReelMakineMetni(deger, qMax(0, hane)));
}

std::optional<TOndalikSayi> TOndalikSayi::Degerden(const QVariant &deger)
{
    if (deger.metaType() == QMetaType::fromType<Currency>())
        return Paradan(deger.value<Currency>());
    switch (deger.typeId()) {
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::LongLong:
    case QMetaType::Long:
    case QMetaType::SChar:
        return Tamsayidan(deger.toLongLong());
    case QMetaType::UInt:
    case QMetaType::UShort:
    case QMetaType::ULong:
    case QMetaType::UChar:
        return Tamsayidan(deger.toLongLong());
    // Kept off the qint64 path, which cannot hold the upper half of this type's range.
    case QMetaType::ULongLong:
        return olustur(i128(deger.toULongLong()), 0);
    case QMetaType::Double:
    case QMetaType::Float:
        return Reelden(deger.toDouble());
    case QMetaType::QString:
        return Oku(deger.toString());
    default:
        return std::nullopt;
    }
}

TOndalikSayi TOndalikSayi::Yuvarla(int hane) const
{
    hane = qMax(0, hane);
    if (fOlcek <= hane)
        return *this;
    // For 2.675 to two digits adim is 10, bolum 267 and kalan 5, so the result is 268. Division
    // truncates toward zero, so a negative value steps by -1 to move away from zero.
    const i128 adim = onunKuvveti(fOlcek - hane);
    i128 bolum = fMantis / adim;
    const i128 kalan = mutlak(fMantis % adim);
    // the half is decided on the digits themselves
    if (2 * kalan >= adim)
        bolum += fMantis < 0 ? -1 : 1;
    // The carry can leave new trailing zeros: 0.996 to two digits becomes 100 at scale 2, which
    // olustur reduces to 1.
    return olustur(bolum, hane);
}

std::optional<Currency> TOndalikSayi::Para() const
{
    const TOndalikSayi d = Yuvarla(4);
    if (d.fOlcek > 4)
        return std::nullopt;
    // 12.5 is 125 at scale 1, so 125 * 1000 gives 125000, the same four-decimal raw count that
    // Paradan takes in.
    const i128 ham = d.fMantis * onunKuvveti(4 - d.fOlcek);
    if (ham > i128(std::numeric_limits<qint64>::max()) || ham < i128(std::numeric_limits<qint64>::min()))
        return std::nullopt;
    return Currency::HamDegerden(qint64(ham));
}

// Going through the text rounds to binary once; converting the mantissa and then dividing could
// round twice.
double TOndalikSayi::Reel() const
{
    return Metin().toDouble();
}

QString TOndalikSayi::metin(const TOndalikBicimi &bicim) const
{
    return OndalikMetni(fMantis < 0, static_cast<unsigned __int128>(mutlak(fMantis)), fOlcek, bicim);
}

QString TOndalikSayi::Metin() const
{
    return metin({fOlcek, 0});
}

QString TOndalikSayi::SabitMetin(int hane) const
{
    return metin({qMax(0, hane), -1});
}

QString TOndalikSayi::Bicimle(int hane, bool sifirli) const
{
    return metin({qMax(0, hane), 0, u'.', sifirli});
}

std::strong_ordering TOndalikSayi::operator<=>(const TOndalikSayi &diger) const
{
    if (Negatif() != diger.Negatif())
        return Negatif() ? std::strong_ordering::less : std::strong_ordering::greater;
    // Same sign: the magnitudes by their whole parts, then by the fraction digits brought to one length.
    const int olcek = qMax(fOlcek, diger.fOlcek);
    const i128 a = mutlak(fMantis), b = mutlak(diger.fMantis);
    // Scaling whole mantissas to one length could overflow with 38 digits; split this way, each
    // fraction stays below 10^olcek.
    const i128 aTam = a / onunKuvveti(fOlcek), bTam = b / onunKuvveti(diger.fOlcek);
    std::strong_ordering sonuc = aTam <=> bTam;
    if (sonuc == 0) {
        // For 2.5 against 2.45 the whole parts tie and the fractions become 50 and 45, so 2.5 is
        // greater.
        const i128 aKesir = (a % onunKuvveti(fOlcek)) * onunKuvveti(olcek - fOlcek);
        const i128 bKesir = (b % onunKuvveti(diger.fOlcek)) * onunKuvveti(olcek - diger.fOlcek);
        sonuc = aKesir <=> bKesir;
    }
    // The magnitudes were compared, so two negatives swap the answer: -2.5 is less than -2.45.
    if (Negatif() && sonuc != 0)
        return sonuc == std::strong_ordering::less ? std::strong_ordering::greater : std::strong_ordering::less;
    return sonuc;
}
