#include "common/ParaBicimi.h"

#include "common/BicimAyarlari.h"
#include "common/Bilgiler.h"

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
    const qint64 adim = onunKuvveti(4 - ParaOndalikBasamagi(yil));
    const qint64 ham = tutar.Ham();
    qint64 bolum = ham / adim;
    const qint64 kalan = ham % adim;
    // on the fixed point itself, so no binary fraction can tip a half
    if (2 * (kalan < 0 ? -kalan : kalan) >= adim)
        bolum += ham < 0 ? -1 : 1;
    qint64 sonuc = 0;
    if (__builtin_mul_overflow(bolum, adim, &sonuc))
        throw std::overflow_error("Para değeri 64 bit sınırının dışında.");
    return Currency::HamDegerden(sonuc);
}

QString ParaMetni(Currency tutar, int yil, TParaMetniSecenekleri secenekler)
{
    const int ondalik = ParaOndalikBasamagi(yil);
    const Currency yuvarlanan = ParaYuvarla(tutar, yil);
    if (secenekler.SifirBos && yuvarlanan == Currency())
        return QString();
    const TBicimAyarlari &b = BicimAyarlari();
    const qint64 ham = yuvarlanan.Ham();
    // the magnitude as unsigned, so the lowest value has one too
    const quint64 mutlak = ham < 0 ? quint64(0) - quint64(ham) : quint64(ham);
    const quint64 tam = mutlak / quint64(Currency::Olcek);
    const quint64 kesir = (mutlak % quint64(Currency::Olcek)) / quint64(onunKuvveti(4 - ondalik));

    const QString rakamlar = QString::number(tam);
    QString metin;
    if (ham < 0)
        metin += u'-';
    for (qsizetype i = 0; i < rakamlar.size(); ++i) {
        if (secenekler.Gruplu && i > 0 && (rakamlar.size() - i) % 3 == 0)
            metin += b.BinlikAyraci;
        metin += rakamlar.at(i);
    }
    if (ondalik > 0)
        metin += b.OndalikAyraci + QString::number(kesir).rightJustified(ondalik, u'0');
    return metin;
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
    qint64 ham = 0;
    if (__builtin_add_overflow(deger * Currency::Olcek, kesirHam, &ham))
        return false;
    sonuc = Currency::HamDegerden(negatif ? -ham : ham);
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
