#include "declarations/OndalikSayi.h"

#include "common/ParaBicimi.h"

#include <QLocale>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

using i128 = __int128;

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

// The digits of a magnitude.
QString rakamlar(i128 n)
{
    if (n == 0)
        return u"0"_s;
    char tampon[48];
    int i = sizeof tampon;
    while (n > 0) {
        tampon[--i] = char('0' + int(n % 10));
        n /= 10;
    }
    return QString::fromLatin1(tampon + i, qsizetype(sizeof tampon) - i);
}

} // namespace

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
        if (c < u'0' || c > u'9')
            return std::nullopt;
        rakamVar = true;
        // leading zeros take no place
        if (mantis == 0 && c == u'0') {
            if (nokta)
                ++olcek;
            continue;
        }
        if (++rakam > EnCokRakam)
            return std::nullopt;
        mantis = mantis * 10 + (c.unicode() - u'0');
        if (nokta)
            ++olcek;
    }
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
    const i128 adim = onunKuvveti(fOlcek - hane);
    i128 bolum = fMantis / adim;
    const i128 kalan = mutlak(fMantis % adim);
    // the half is decided on the digits themselves
    if (2 * kalan >= adim)
        bolum += fMantis < 0 ? -1 : 1;
    return olustur(bolum, hane);
}

std::optional<Currency> TOndalikSayi::Para() const
{
    const TOndalikSayi d = Yuvarla(4);
    if (d.fOlcek > 4)
        return std::nullopt;
    const i128 ham = d.fMantis * onunKuvveti(4 - d.fOlcek);
    if (ham > i128(std::numeric_limits<qint64>::max()) || ham < i128(std::numeric_limits<qint64>::min()))
        return std::nullopt;
    return Currency::HamDegerden(qint64(ham));
}

double TOndalikSayi::Reel() const
{
    return Metin().toDouble();
}

void TOndalikSayi::parcala(QString &tam, QString &kesir) const
{
    const i128 m = mutlak(fMantis);
    const i128 olcek = onunKuvveti(fOlcek);
    tam = rakamlar(m / olcek);
    kesir = fOlcek > 0 ? rakamlar(m % olcek).rightJustified(fOlcek, u'0') : QString();
}

QString TOndalikSayi::Metin() const
{
    QString tam, kesir;
    parcala(tam, kesir);
    QString metin = Negatif() ? u"-"_s + tam : tam;
    if (!kesir.isEmpty())
        metin += u'.' + kesir;
    return metin;
}

QString TOndalikSayi::SabitMetin(int hane) const
{
    hane = qMax(0, hane);
    const TOndalikSayi d = Yuvarla(hane);
    QString tam, kesir;
    d.parcala(tam, kesir);
    QString metin = d.Negatif() ? u"-"_s + tam : tam;
    if (hane > 0)
        metin += u'.' + kesir.leftJustified(hane, u'0');
    return metin;
}

QString TOndalikSayi::Bicimle(int hane, bool sifirli) const
{
    const TOndalikSayi d = Yuvarla(hane);
    QString tam, kesir;
    d.parcala(tam, kesir);
    if (tam == u"0"_s && !sifirli)
        tam.clear();
    QString metin = kesir.isEmpty() ? tam : tam + u'.' + kesir;
    if (d.Negatif() && !metin.isEmpty())
        metin.prepend(u'-');
    return metin;
}

std::strong_ordering TOndalikSayi::operator<=>(const TOndalikSayi &diger) const
{
    if (Negatif() != diger.Negatif())
        return Negatif() ? std::strong_ordering::less : std::strong_ordering::greater;
    // Same sign: the magnitudes by their whole parts, then by the fraction digits brought to one length.
    const int olcek = qMax(fOlcek, diger.fOlcek);
    const i128 a = mutlak(fMantis), b = mutlak(diger.fMantis);
    const i128 aTam = a / onunKuvveti(fOlcek), bTam = b / onunKuvveti(diger.fOlcek);
    std::strong_ordering sonuc = aTam <=> bTam;
    if (sonuc == 0) {
        const i128 aKesir = (a % onunKuvveti(fOlcek)) * onunKuvveti(olcek - fOlcek);
        const i128 bKesir = (b % onunKuvveti(diger.fOlcek)) * onunKuvveti(olcek - diger.fOlcek);
        sonuc = aKesir <=> bKesir;
    }
    if (Negatif() && sonuc != 0)
        return sonuc == std::strong_ordering::less ? std::strong_ordering::greater : std::strong_ordering::less;
    return sonuc;
}
