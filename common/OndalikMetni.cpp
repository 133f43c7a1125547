#include "common/OndalikMetni.h"

#include <algorithm>

namespace {

template <class T> T onunKuvveti(int us)
{
    T k = 1;
    for (int i = 0; i < us; ++i)
        k *= 10;
    return k;
}

// One body for both widths: the money type's magnitudes take the 64-bit division, the declaration's decimals the
// 128-bit one.
template <class T> char *yaz(char *son, bool negatif, T mutlak, int olcek, const TOndalikBicimi &b)
{
    olcek = std::clamp(olcek, 0, 38);
    const int basamak = std::clamp(b.Basamak, 0, 64);
    // rounded half away from zero on the magnitude, to the decimals asked for
    int kesirHanesi = olcek;
    if (basamak < olcek) {
        const T adim = onunKuvveti<T>(olcek - basamak);
        const T kalan = mutlak % adim;
        mutlak /= adim;
        // kalan >= adim - kalan: twice the rest could wrap a magnitude near the type's end
        if (kalan >= adim - kalan)
            ++mutlak;
        kesirHanesi = basamak;
    }
    const T kesirOlcegi = onunKuvveti<T>(kesirHanesi);
    T tam = mutlak / kesirOlcegi;
    T kesir = mutlak % kesirOlcegi;
    const int enAz = b.EnAzBasamak < 0 ? basamak : std::min(b.EnAzBasamak, basamak);
    while (kesirHanesi > enAz && kesir % 10 == 0) {
        kesir /= 10;
        --kesirHanesi;
    }
    char *p = son;
    for (int i = kesirHanesi; i < enAz; ++i)
        *--p = '0';
    for (int i = 0; i < kesirHanesi; ++i) {
        *--p = char('0' + int(kesir % 10));
        kesir /= 10;
    }
    if (p != son)
        *--p = b.Ayrac.toLatin1();
    if (tam != 0 || b.BasSifir) {
        do {
            *--p = char('0' + int(tam % 10));
            tam /= 10;
        } while (tam != 0);
    }
    if (negatif && mutlak != 0)
        *--p = '-';
    return p;
}

template <class T> QString metin(bool negatif, T mutlak, int olcek, TOndalikBicimi b)
{
    const QChar ayrac = b.Ayrac;
    b.Ayrac = u'.';
    char tampon[kOndalikMetniEnCok];
    char *son = tampon + sizeof tampon;
    const char *p = yaz(son, negatif, mutlak, olcek, b);
    QString s = QString::fromLatin1(p, son - p);
    if (ayrac != u'.')
        s.replace(u'.', ayrac);
    return s;
}

} // namespace

char *OndalikRakamlariYaz(char *son, bool negatif, quint64 mutlak, int olcek, const TOndalikBicimi &bicim)
{
    return yaz(son, negatif, mutlak, olcek, bicim);
}

char *OndalikRakamlariYaz(char *son, bool negatif, unsigned __int128 mutlak, int olcek, const TOndalikBicimi &bicim)
{
    return yaz(son, negatif, mutlak, olcek, bicim);
}

QString OndalikMetni(bool negatif, quint64 mutlak, int olcek, const TOndalikBicimi &bicim)
{
    return metin(negatif, mutlak, olcek, bicim);
}

QString OndalikMetni(bool negatif, unsigned __int128 mutlak, int olcek, const TOndalikBicimi &bicim)
{
    return metin(negatif, mutlak, olcek, bicim);
}
