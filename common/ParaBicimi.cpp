#include "common/ParaBicimi.h"

#include "common/BicimAyarlari.h"
#include "common/Bilgiler.h"
#include "common/Cevirmeler_Sayi.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace {

qint64 onunKuvveti(int us)
{
    qint64 k = 1;
    for (int i = 0; i < us; ++i)
        k *= 10;
    return k;
}

bool rakam(QChar c)
{
    return c >= u'0' && c <= u'9';
}

} // namespace

int ParaOndalikBasamagi(int yil)
{
    return (yil > 0 ? yil : CalismaYili()) < 2005 ? 0 : 2;
}

Currency ParaYuvarla(Currency tutar, int yil)
{
    return TutariOndaligaYuvarla(tutar, ParaOndalikBasamagi(yil));
}

QString ParaMetni(Currency tutar, int yil, TParaMetniSecenekleri secenekler)
{
    const int ondalik = secenekler.Ondalik >= 0 ? qMin(secenekler.Ondalik, 4) : ParaOndalikBasamagi(yil);
    // Rounded on the unsigned magnitude as ParaYuvarla rounds, so the ends of the range, whose rounded value the
    // money type cannot hold, still have a text.
    const qint64 ham = tutar.Ham();
    const quint64 mutlak = ham < 0 ? quint64(0) - quint64(ham) : quint64(ham);
    const quint64 adim = quint64(onunKuvveti(4 - ondalik));
    quint64 birim = mutlak / adim; // in the year's smallest unit
    if (2 * (mutlak % adim) >= adim)
        ++birim;
    if (secenekler.SifirBos && birim == 0)
        return QString();
    const TBicimAyarlari &b = BicimAyarlari();
    const QChar binlik = secenekler.BinlikAyraci.isNull() ? b.BinlikAyraci : secenekler.BinlikAyraci;
    // Written backwards into one buffer: books and lists write this for every cell, so no text on the way.
    // At most 20 digits, 6 separators, a sign, the decimal separator and 4 decimals.
    char16_t tampon[32];
    char16_t *bas = tampon + sizeof tampon / sizeof tampon[0];
    const quint64 kesirOlcegi = quint64(onunKuvveti(ondalik));
    quint64 kesir = birim % kesirOlcegi, tam = birim / kesirOlcegi;
    if (ondalik > 0) {
        for (int i = 0; i < ondalik; ++i, kesir /= 10)
            *--bas = char16_t(u'0' + kesir % 10);
        *--bas = b.OndalikAyraci.unicode();
    }
    for (int i = 0;; ++i, tam /= 10) {
        if (secenekler.Gruplu && i > 0 && i % 3 == 0)
            *--bas = binlik.unicode();
        *--bas = char16_t(u'0' + tam % 10);
        if (tam < 10)
            break;
    }
    if (ham < 0 && birim > 0)
        *--bas = u'-';
    return QString(reinterpret_cast<const QChar *>(bas), tampon + sizeof tampon / sizeof tampon[0] - bas);
}

bool ParaMetniOku(const QString &metin, Currency &sonuc)
{
    const TBicimAyarlari &b = BicimAyarlari();
    const QString t = metin.trimmed();
    if (t.isEmpty()) {
        sonuc = Currency();
        return true;
    }
    qsizetype i = 0;
    bool negatif = false;
    if (t.at(0) == u'-' || t.at(0) == u'+') {
        negatif = t.at(0) == u'-';
        ++i;
    }
    // the whole part, its groups checked as they come
    QString tam;
    int grup = -1; // digits since the last separator; -1 before the first one
    for (; i < t.size() && t.at(i) != b.OndalikAyraci; ++i) {
        const QChar c = t.at(i);
        if (rakam(c)) {
            tam += c;
            if (grup >= 0 && ++grup > 3)
                return false;
        } else if (c == b.BinlikAyraci) {
            if (tam.isEmpty() || (grup >= 0 && grup != 3) || (grup < 0 && tam.size() > 3))
                return false;
            grup = 0;
        } else {
            return false;
        }
    }
    if (grup >= 0 && grup != 3)
        return false;
    QString kesir;
    if (i < t.size()) {
        for (++i; i < t.size(); ++i) {
            if (!rakam(t.at(i)))
                return false;
            kesir += t.at(i);
        }
        if (kesir.size() > 4)
            return false;
    }
    if (tam.isEmpty() && kesir.isEmpty())
        return false;
    const qint64 sinir = std::numeric_limits<qint64>::max() / Currency::Olcek;
    qint64 deger = 0;
    for (const QChar c : std::as_const(tam)) {
        if (deger > (sinir - (c.unicode() - u'0')) / 10)
            return false;
        deger = deger * 10 + (c.unicode() - u'0');
    }
    qint64 kesirHam = 0;
    for (qsizetype k = 0; k < 4; ++k)
        kesirHam += (k < kesir.size() ? kesir.at(k).unicode() - u'0' : 0) * onunKuvveti(3 - int(k));
    // the magnitude unsigned: the lowest value is one further from zero than the highest
    const quint64 mutlak = quint64(deger) * quint64(Currency::Olcek) + quint64(kesirHam);
    const quint64 enBuyuk = quint64(std::numeric_limits<qint64>::max());
    if (mutlak > (negatif ? enBuyuk + 1 : enBuyuk))
        return false;
    sonuc = Currency::HamDegerden(qint64(negatif ? quint64(0) - mutlak : mutlak));
    return true;
}

QString ReelMakineMetni(double deger, int ondalik)
{
    if (!std::isfinite(deger))
        return {};
    ondalik = qMax(0, ondalik);
    // the shortest digits that read back as the double: what was typed or computed, not its binary neighbour
    const QString yazi = QString::number(std::fabs(deger), 'f', QLocale::FloatingPointShortest);
    const qsizetype nokta = yazi.indexOf(u'.');
    const QString kesir = nokta < 0 ? QString() : yazi.mid(nokta + 1);
    QString rakamlar = (nokta < 0 ? yazi : yazi.left(nokta)) + kesir.left(ondalik).leftJustified(ondalik, u'0');
    // The bias of 10^-(ondalik+4) tips a rest of .4999 of the last kept digit or more: the first four digits
    // after it decide.
    if (kesir.mid(ondalik).leftJustified(4, u'0').left(4) >= u"4999") {
        qsizetype i = rakamlar.size() - 1;
        for (; i >= 0 && rakamlar.at(i) == u'9'; --i)
            rakamlar[i] = u'0';
        if (i < 0)
            rakamlar.prepend(u'1');
        else
            rakamlar[i] = QChar(rakamlar.at(i).unicode() + 1);
    }
    QString tam = rakamlar.left(rakamlar.size() - ondalik);
    qsizetype bas = 0;
    while (bas < tam.size() - 1 && tam.at(bas) == u'0')
        ++bas;
    tam = tam.mid(bas);
    const bool sifir = std::all_of(rakamlar.cbegin(), rakamlar.cend(), [](QChar c) { return c == u'0'; });
    QString metin = deger < 0 && !sifir ? QStringLiteral("-") : QString();
    metin += tam.isEmpty() ? QStringLiteral("0") : tam;
    if (ondalik > 0)
        metin += u'.' + rakamlar.right(ondalik);
    return metin;
}

bool ReeldenPara(double deger, int ondalik, Currency &sonuc)
{
    ondalik = qBound(0, ondalik, 4);
    const QString metin = ReelMakineMetni(deger, ondalik);
    if (metin.isEmpty())
        return false;
    // the magnitude in the fourth decimal, its digits checked against the range as they come
    qint64 mutlak = 0;
    for (const QChar c : metin) {
        if (!rakam(c))
            continue;
        if (__builtin_mul_overflow(mutlak, qint64(10), &mutlak) ||
            __builtin_add_overflow(mutlak, qint64(c.unicode() - u'0'), &mutlak))
            return false;
    }
    if (__builtin_mul_overflow(mutlak, onunKuvveti(4 - ondalik), &mutlak))
        return false;
    sonuc = Currency::HamDegerden(metin.startsWith(u'-') ? -mutlak : mutlak);
    return true;
}

Currency ParaYuzdesi(Currency tutar, double oranYuzde, int yil)
{
    const __int128 carpim = __int128(tutar.Ham()) * Currency::Ondalikli(oranYuzde).Ham();
    // Four decimals cut toward zero keep every digit the year's rounding looks at: its half is a whole number of
    // the fourth decimal, so the cut-off part can never tip it.
    const __int128 ham = carpim / (__int128(Currency::Olcek) * 100);
    if (ham > std::numeric_limits<qint64>::max() || ham < std::numeric_limits<qint64>::min())
        throw std::overflow_error("Para değeri 64 bit sınırının dışında.");
    return ParaYuvarla(Currency::HamDegerden(qint64(ham)), yil);
}
