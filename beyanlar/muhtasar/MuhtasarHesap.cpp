/*
 * Computes a withholding record's amounts from the rates and decides by kind number which fields,
 * document type and formula apply. Percentages are worked out in integers of four decimals, and
 * ParaYuvarla then rounds them by the year's rule. A typed net goes through NettenBrutHesapla to a
 * gross and on to BruttenHesapla, which ends in NetHesapla. The amounts are changed in place in
 * the caller's structure.
 */
#include "beyanlar/muhtasar/MuhtasarHesap.h"

#include "common/ParaBicimi.h"

#include <cmath>
#include <stdexcept>

namespace {

bool arada(qint32 x, qint32 a, qint32 b)
{
    return x >= a && x <= b;
}

// Half away from zero, as the money type rounds.
qint64 bolYuvarla(__int128 pay, __int128 payda)
{
    if (payda == 0)
        throw std::overflow_error("Sıfıra bölme.");
    if (payda < 0) {
        pay = -pay;
        payda = -payda;
    }
    const bool negatif = pay < 0;
    const __int128 mutlak = negatif ? -pay : pay;
    // Adding half the divisor before the division rounds halves up on the absolute value: 5 / 2
    // gives (5 + 1) / 2 = 3, and -5 / 2 gives -3 once the sign is back.
    __int128 bolum = (mutlak + payda / 2) / payda;
    if (negatif)
        bolum = -bolum;
    // The range is tested while the value still has 128 bits; after the cast an overflow could no
    // longer be seen.
    if (bolum > std::numeric_limits<qint64>::max() || bolum < std::numeric_limits<qint64>::min())
        Currency::TasmaHatasi();
    return qint64(bolum);
}

// A rate of four decimals as an integer (18 % -> 180000).
qint64 oranHam(double oranYuzde)
{
    return qint64(std::llround(oranYuzde * double(Currency::Olcek)));
}

} // namespace

bool UcretAlaniMi(qint32 alanNo)
{
    return arada(alanNo, 11, 19);
}

bool EntegreEdilenAlanMi(qint32 alanNo)
{
    return alanNo != 290 && alanNo != 291 && !arada(alanNo, 301, 303);
}

bool HesaplamaTuruVarMi(qint32 alanNo)
{
    return alanNo == 135 || alanNo == 145;
}

qint32 VarsayilanBelgeTuru(qint32 alanNo)
{
    if (alanNo == 21 || alanNo == 22 || alanNo == 231 || alanNo == 232 || alanNo == kSMMakbuzuAlanNo)
        return 1;
    if (arada(alanNo, 91, 96))
        return 2;
    if (alanNo == 145 || alanNo == 146)
        return 3;
    return 0;
}

quint32 MuhtasarAlanSeti(qint32 alanNo, double kdvOrani)
{
    if (alanNo == 11 || alanNo == 12 || arada(alanNo, 16, 20))
        return maBelgeNo | maBrut | maIsciSayisi | maGunSayisi | maGVMatrahi | maGelirVergisi | maSGKIsveren |
               maIssizlikIsveren | maToplamSGK | maDamga | maNet;
    if (arada(alanNo, 13, 15))
        return maBelgeNo | maBrut | maIsciSayisi | maGunSayisi | maGVMatrahi | maGelirVergisi | maDamga | maNet;
    if (alanNo == 21 || alanNo == 22)
        return maBelgeNo | maBrut | maGelirVergisi | maKDV | maKesintiToplami | maNet;
    if (alanNo == 41 || alanNo == 42)
        return maBelgeNo | maBrut | maGelirVergisi | maKesintiToplami | maNet | maAdresNo | (kdvOrani > 0 ? maKDV : 0u);
    if (alanNo == 134 || alanNo == kKiraAlanNo)
        return maBelgeNo | maBrut | maGelirVergisi | maKesintiToplami | maNet;
    if (HesaplamaTuruVarMi(alanNo))
        return maBelgeNo | maBrut | maHesaplamaTuru | maGelirVergisi | maKesintiToplami | maNet;
    if (alanNo == 290)
        return maGelirVergisi | maDamga;
    if (alanNo == 291)
        return maBrut;
    if (alanNo == 292 || alanNo == 293)
        return maGelirVergisi;
    if (arada(alanNo, 301, 303))
        return maBelgeNo | maBrut | maGelirVergisi;
    return maBelgeNo | maBrut | maGelirVergisi | maKDV | maKesintiToplami | maNet;
}

double MuhtasarStopajOrani(qint32 alanNo, const TMuhtasarTanimOranlar &oranlar, bool hizmet)
{
    return HesaplamaTuruVarMi(alanNo) && hizmet ? oranlar.Hizmet_Stopaj : oranlar.Stopaj;
}

Currency YuzdesiDortHane(Currency tutar, double oranYuzde)
{
    // 1000 at 18 % is 10,000,000 * 180,000 / 1,000,000 = 1,800,000, which is 180.0000. The product
    // can pass 64 bits, hence the wide type.
    return Currency::HamDegerden(bolYuvarla(__int128(tutar.Ham()) * oranHam(oranYuzde), __int128(100) * Currency::Olcek));
}

void NetHesapla(qint32 alanNo, TMuhtasarTutarlari &t)
{
    if (UcretAlaniMi(alanNo)) {
        // Gross 1000, shares 200 and 20, total premium 360, income tax 100 and stamp tax 10 give a
        // net of 750.
        t.Net = t.Brut + t.SGKIsveren + t.IssizlikIsveren - t.ToplamSGK - t.GelirVergisi - t.Damga;
        return;
    }
    t.KesintiToplami = t.GelirVergisi + t.Fon;
    t.Net = t.Brut - t.GelirVergisi - t.Fon;
}

void BruttenHesapla(qint32 alanNo, int yil, const TMuhtasarTanimOranlar &oranlar, bool hizmet, quint32 alanlar,
                    TMuhtasarTutarlari &t)
{
    if (!UcretAlaniMi(alanNo) && !arada(alanNo, 301, 303)) {
        const Currency g = t.Brut;
        // the deductions add the tax before it is rounded, as the amounts were always computed
        Currency vergi;
        // A field outside the set is not cleared: t.GelirVergisi and t.KDV then keep what they
        // held.
        if (alanlar & maGelirVergisi) {
            vergi = YuzdesiDortHane(g, MuhtasarStopajOrani(alanNo, oranlar, hizmet));
            t.GelirVergisi = ParaYuvarla(vergi, yil);
        }
        if (alanlar & maKDV)
            t.KDV = ParaYuvarla(YuzdesiDortHane(g, oranlar.KDV), yil);
        const Currency d = t.ToplamSGK + vergi + t.Damga;
        t.KesintiToplami = ParaYuvarla(d, yil);
        t.Net = ParaYuvarla(g - d, yil);
    }
    // This runs for every kind. For the non-wage kinds it sets the deductions and the net from the
    // rounded income tax and the fund, so the final net agrees with the tax shown.
    NetHesapla(alanNo, t);
}

void NettenBrutHesapla(qint32 alanNo, int yil, const TMuhtasarTanimOranlar &oranlar, bool hizmet, quint32 alanlar,
                       TMuhtasarTutarlari &t)
{
    if (UcretAlaniMi(alanNo)) {
        NetHesapla(alanNo, t);
        return;
    }
    // net / (1 - rate / 100) = net * 100 / (100 - rate); a divisor of 0 is taken as 1
    const qint64 yuz = 100 * Currency::Olcek;
    // A net of 800 at 20 % gives 1,000,000 - 200,000 = 800,000 as divisor, so the gross is 800 *
    // 1,000,000 / 800,000 = 1000.
    qint64 payda = yuz - oranHam(oranlar.Stopaj);
    if (payda == 0)
        payda = yuz;
    t.Brut = ParaYuvarla(Currency::HamDegerden(bolYuvarla(__int128(t.Net.Ham()) * yuz, payda)), yil);
    BruttenHesapla(alanNo, yil, oranlar, hizmet, alanlar, t);
}

void DamgaVergisiHesapla(int yil, const TMuhtasarTanimOranlar &oranlar, TMuhtasarTutarlari &t)
{
    // The income tax must be set before this call, as the stamp tax is a share of it.
    t.Damga = ParaYuvarla(YuzdesiDortHane(t.GelirVergisi, oranlar.DV), yil);
}
