/*
 * Rounds amounts and fills the boxes of the two tax worksheets, held as maps that each calculation
 * reads and writes in place. A step reads the boxes written by earlier steps, so the order of the
 * assignments is part of the calculation. For a quarter, the book figures have to go in before the
 * earlier quarters are applied, because the first overwrites the withholding box and the second
 * adds to it; the totals come last. Rounding to the nearest goes through one integer division,
 * bolYuvarla.
 */
#include "beyanlar/kurumlar/KazancHesabi.h"

#include "common/HesapKodu.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// A quotient rounded half away from zero.
qint64 bolYuvarla(__int128 pay, __int128 payda)
{
    // The sign is taken off first because integer division cuts toward zero and adding half the
    // divisor only works on positive numbers: -5 / 2 becomes (5 + 1) / 2 = 3, then -3. The divisor
    // must not be 0.
    const bool negatif = (pay < 0) != (payda < 0);
    if (pay < 0)
        pay = -pay;
    if (payda < 0)
        payda = -payda;
    const __int128 q = (pay + payda / 2) / payda;
    return qint64(negatif ? -q : q);
}

Currency birimeYuvarla(Currency tutar, qint64 birim)
{
    return Currency::HamDegerden(bolYuvarla(tutar.Ham(), birim) * birim);
}

Currency enAz0(Currency t)
{
    return std::max(t, Currency());
}

} // namespace

Currency KuruslaYuvarla(Currency tutar)
{
    return birimeYuvarla(tutar, Currency::Olcek / 100);
}

Currency TamaYuvarla(Currency tutar)
{
    return birimeYuvarla(tutar, Currency::Olcek);
}

Currency YuzdeUygula(Currency tutar, Currency oran)
{
    // Both raw values carry the scale, so the product carries it twice and one Olcek is divided
    // out with the 100. The product is formed in 128 bits because it can exceed 64. 20 % of 1000:
    // 10000000 × 200000 / 1000000 = 2000000, which is 200.
    return Currency::HamDegerden(bolYuvarla(__int128(tutar.Ham()) * oran.Ham(), __int128(100) * Currency::Olcek));
}

Currency Carp(Currency tutar, Currency adet)
{
    return Currency::HamDegerden(bolYuvarla(__int128(tutar.Ham()) * adet.Ham(), Currency::Olcek));
}

Currency AdimaYuvarla(Currency tutar, qint64 adim)
{
    if (adim <= 1)
        return tutar;
    qint64 onluk = adim;
    // Only a power of ten is stripped down to 1. With step 100 an amount of 1270 goes to 1300;
    // step 50 leaves 5, so 1270 is cut to 1250.
    while (onluk % 10 == 0)
        onluk /= 10;
    const qint64 birim = adim * Currency::Olcek;
    if (onluk == 1)
        return birimeYuvarla(tutar, birim);
    return Currency::HamDegerden(tutar.Ham() / birim * birim);
}

Currency EskiLiradanYeniye(Currency tutar)
{
    // in one division, so that no intermediate rounding moves a half kuruş
    constexpr qint64 kurus = Currency::Olcek / 100;
    return Currency::HamDegerden(bolYuvarla(tutar.Ham(), __int128(1000000) * kurus) * kurus);
}

// --- provisional tax ------------------------------------------------------------------------------------------

bool GeciciEskiLiraDonemi(int yil, int ceyrek)
{
    return yil == 2004 && ceyrek == 4;
}

Currency GeciciYuvarla(Currency tutar, int yil, int ceyrek)
{
    return yil > 2004 || GeciciEskiLiraDonemi(yil, ceyrek) ? KuruslaYuvarla(tutar) : TamaYuvarla(tutar);
}

void GeciciVergiHesapla(TGeciciKutulari &k, const TGeciciHesapAyari &a)
{
    const auto v = [&k](int alan) { return k.value(alan); };
    const auto topla = [&](int ilk, int son) {
        Currency t;
        for (int i = ilk; i <= son; ++i)
            t += v(i);
        return t;
    };
    const auto yuvarla = [&a](Currency t) { return GeciciYuvarla(t, a.Yil, a.Ceyrek); };

    k[56] = topla(43, 55) + v(87) + v(89);
    if (a.Kurum && a.Yil > 2013)
        k[5] = v(56);
    k[34] = enAz0(v(2) + v(5) - v(28));
    k[6] = a.Kurum ? topla(57, 78) : v(35) + v(37) + v(39);
    k[7] = v(34) + v(4);
    k[8] = a.Kurum ? v(1) + v(6) + v(3) : v(1) + v(3);
    // Base and loss are the two signs of one difference, so at most one of boxes 9 and 10 is above
    // 0.
    k[9] = enAz0(v(8) - v(7));
    k[10] = enAz0(v(7) - v(8));
    k[12] = enAz0(v(10) - v(11));
    k[17] = v(13) + v(14) + v(15) + v(16) + v(29) + v(30) + v(31);
    k[18] = v(9);
    k[19] = enAz0(v(12) - v(17)) + v(42);
    // Box 42 is added after the floor at 0, so it counts in full even when the deductions use up
    // the rest: 100 less 150 plus 30 gives 30.
    k[20] = yuvarla(v(19));
    k[21] = a.Oran > Currency() ? yuvarla(YuzdeUygula(v(20), a.Oran)) : Currency();
    // box 32 above box 31 leaves box 33 negative: nothing is due then
    k[33] = yuvarla(v(21) - v(32));
    k[22] = yuvarla(v(22));
    k[23] = enAz0(v(33) - v(22));
    k[24] = yuvarla(v(24));
    k[25] = v(22) + v(24);
    k[26] = enAz0(v(33) - v(25));
    // Withholding that the remaining tax can't absorb is carried over. Tax 1000, earlier quarters
    // 600 and withholding 500: box 23 is 400, box 26 is 0 and box 27 is 100.
    k[27] = enAz0(v(24) - v(23));
}

void GeciciOncekiCeyrekleriUygula(TGeciciKutulari &k, const QList<TGeciciOncekiCeyrek> &onceki,
                                  const TGeciciHesapAyari &a)
{
    if (a.Ceyrek < 2 || onceki.isEmpty())
        return;
    const bool eski = GeciciEskiLiraDonemi(a.Yil, a.Ceyrek);
    const auto cevir = [&](Currency t) { return GeciciYuvarla(eski ? EskiLiradanYeniye(t) : t, a.Yil, a.Ceyrek); };
    // the tax of the earlier quarters is cumulative: the largest, not their sum
    Currency enBuyuk;
    for (const TGeciciOncekiCeyrek &c : onceki)
        enBuyuk = std::max(enBuyuk, c.HesaplananVergi);
    k[22] = cevir(enBuyuk);
    // Added, not assigned, so a second call on the same boxes would count the carry-over twice.
    // Only the last entry is used, which relies on the list being oldest first.
    k[24] = GeciciYuvarla(k.value(24) + (eski ? EskiLiradanYeniye(onceki.last().DevredenTevkifat)
                                              : onceki.last().DevredenTevkifat),
                          a.Yil, a.Ceyrek);
}

void GeciciDefterSonucunuYaz(TGeciciKutulari &k, Currency donemSonucu, Currency kkeg, Currency gecmisZarar,
                             Currency tevkifat)
{
    // Both boxes are removed first so that a profit and a loss don't stand together after a
    // repeated call.
    k.remove(1);
    k.remove(2);
    if (donemSonucu > Currency())
        k[2] = donemSonucu;
    else
        k[1] = -donemSonucu;
    k[5] = enAz0(kkeg);
    k[11] = enAz0(gecmisZarar);
    k[24] = enAz0(tevkifat);
}

bool IsletmeHesabiEslesir(const QString &satirKodu, const QString &kod)
{
    return HesapAilesinde(satirKodu, kod);
}

// --- corporate tax --------------------------------------------------------------------------------------------

Currency KurumlarYuvarla(Currency tutar, int yil)
{
    return yil < 2004 ? TamaYuvarla(tutar) : KuruslaYuvarla(tutar);
}

void KurumlarTutarlariHesapla(TKurumlarKutulari &k, const TKurumlarHesapAyari &a)
{
    const qint64 adim = a.Yil < 2004 ? a.YuvarlamaAdimi : 1;
    const auto v = [&k](const QString &ad) { return k.value(ad); };
    const auto s = [&v](int satir) { return v(QString::number(satir)); };
    // Every result as the box shows it: rounded, 0 an empty box.
    const auto yaz = [&](const QString &ad, Currency t) {
        t = KurumlarYuvarla(t, a.Yil);
        if (t == Currency())
            k.remove(ad);
        else
            k[ad] = t;
    };
    const auto yazS = [&](int satir, Currency t) { yaz(QString::number(satir), t); };
    const auto araToplam = [&](int ilk, int son) {
        Currency t;
        for (int i = ilk; i <= son; ++i)
            t += s(i);
        return t;
    };
    const auto para = [&a](Currency t) { return KurumlarYuvarla(t, a.Yil); };

    yazS(28, araToplam(18, 27));
    Currency kkeg;
    for (int alan = 155; alan <= 166; ++alan)
        kkeg += v(u"K"_s + QString::number(alan));
    kkeg += v(u"K180"_s);
    yaz(u"K168"_s, kkeg);
    yazS(31, v(u"K168"_s) + v(u"K167"_s) + v(u"K182"_s));
    yaz(u"E171"_s, v(u"E169"_s) + v(u"E170"_s));
    yaz(u"E174"_s, v(u"E172"_s) + v(u"E173"_s));
    yazS(48, s(29) + s(31) + s(32));
    yazS(49, s(30) + araToplam(33, 47));
    yazS(50, enAz0(s(49) - s(48)));
    yazS(51, enAz0(s(48) - s(49)));

    // The loss offset walks the five years oldest first; line 18 is always taken first.
    const Currency p = s(51);
    Currency istisna = std::min(s(18), p);
    Currency diger;
    Currency kalan = p - istisna;
    for (int satir = 19; satir <= 27 && kalan > Currency(); ++satir) {
        const Currency t = std::min(s(satir), kalan);
        (satir % 2 ? diger : istisna) += t;
        kalan -= t;
    }
    yazS(52, diger);
    yazS(53, istisna);
    yazS(54, enAz0(s(52) + s(53)));
    yazS(55, enAz0(s(51) - s(54)));
    yazS(67, araToplam(56, 66));
    yazS(68, enAz0(s(55) - s(67)));
    yazS(69, s(50));
    yazS(72, enAz0(para(YuzdeUygula(s(71), a.Oran))));
    yazS(75, enAz0(para(YuzdeUygula(s(73), s(74)))));
    yazS(78, enAz0(para(YuzdeUygula(s(76), s(77)))));
    yazS(79, enAz0(AdimaYuvarla(s(68) - (s(73) + s(76)), adim)));
    yazS(80, para(YuzdeUygula(s(79), a.Oran)));
    yazS(81, AdimaYuvarla(s(68) + s(71), adim));
    yazS(82, AdimaYuvarla(s(72) + s(75) + s(78) + s(80), adim));
    for (int satir : {83, 84, 85})
        yazS(satir, AdimaYuvarla(s(satir), adim));
    yazS(86, s(83) + s(84) + s(85));
    yazS(87, enAz0(s(82) - s(86) - v(u"D"_s)));
    yaz(u"ISK"_s, s(87));
    k.remove(u"KVI"_s);
    // a refund never exceeds the withholding and provisional tax paid (lines 84 and 85)
    yazS(88, std::min(enAz0(s(86) - s(82)), s(84) + s(85)));
    yazS(89, enAz0(s(88) - s(85)));
    yazS(90, enAz0(s(88) - s(89)));
    Currency damga;
    for (int i = 0; i < 4; ++i) {
        const QString satir = QString::number(108 + i);
        yaz(satir, para(Carp(a.Damga[i], v(u"S"_s + satir))));
        damga += v(satir);
    }
    yazS(112, damga);
}

Currency KurumlarVergiIndirimi(const TKurumlarKutulari &k)
{
    return KuruslaYuvarla(YuzdeUygula(k.value(u"82"_s), Currency::Tamsayi(5)));
}
