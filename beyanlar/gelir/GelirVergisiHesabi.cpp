/*
 * Computes the income-tax worksheet in place: the entered boxes arrive as a table of keyed
 * amounts, and the derived boxes are written back into that same table. The appendix tables are
 * totalled first, then come the return's income and loss lines, the deductions, the tax and its
 * credits, and last the stamp duty. Later steps read boxes that earlier ones have just written, so
 * the order of the statements is part of the calculation. Writes go through a small helper that
 * rounds first, so sums build on the amounts as shown.
 */
#include "beyanlar/gelir/GelirVergisiHesabi.h"

#include "common/Cevirmeler_Sayi.h"
#include "common/ParaBicimi.h"
#include "records/kayitlar/VergiTakip.h"

#include <algorithm>

using namespace Qt::StringLiterals;

Currency GelirKutuYuvarla(Currency tutar, int yil)
{
    // the boxes show kuruş from 2004 on, whole lira before
    return ParaYuvarla(tutar, yil >= 2004 ? 2005 : 2003);
}


namespace {

// Wraps the caller's table by reference, so a write is visible to the next read. A missing key
// reads as zero.
class THesap
{
public:
    THesap(TGelirKutulari &k, int yil) : fK(k), fYil(yil) {}
    Currency operator()(const QString &ad) const { return fK.value(ad); }
    // writes the box as shown and gives back what it now holds
    Currency Yaz(const QString &ad, Currency deger)
    {
        const Currency d = GelirKutuYuvarla(deger, fYil);
        // A zero is stored by removing the key, which also clears a result left from an earlier
        // run.
        if (d == Currency())
            fK.remove(ad);
        else
            fK[ad] = d;
        return d;
    }
    // Negative amounts become zero, and so an absent box, before rounding.
    Currency Pozitif(const QString &ad, Currency deger) { return Yaz(ad, std::max(deger, Currency())); }
    Currency Topla(std::initializer_list<QString> adlar) const
    {
        Currency t;
        for (const QString &a : adlar)
            t += fK.value(a);
        return t;
    }
    // Both ends of the range are included: "E", 10, 12 and "K" add E10K, E11K and E12K.
    Currency SutunToplami(const QString &on, int ilk, int son, const QString &sutun) const
    {
        Currency t;
        for (int s = ilk; s <= son; ++s)
            t += fK.value(on + QString::number(s) + sutun);
        return t;
    }

private:
    TGelirKutulari &fK;
    int fYil;
};

Currency Yuzde(Currency tutar, int oran)
{
    // an exact share: the amount times the whole percent, four decimals kept
    return Currency::HamDegerden(tutar.Ham() * oran / 100);
}

} // namespace

void GelirTutarlariHesapla(TGelirKutulari &k, const TGelirHesapAyari &a)
{
    THesap h(k, a.Yil);
    // The year's own rounding step counts only up to 2003; later years use 1.
    const qint64 adim = a.Yil <= 2003 ? a.YuvarlamaAdimi : 1;

    // table 2: partnerships' commercial earnings
    for (const QString &s : {u"K"_s, u"Z"_s, u"V"_s})
        h.Yaz(u"E13"_s + s, h.SutunToplami(u"E"_s, 10, 12, s));
    const Currency t3 = h.Yaz(u"T3T"_s, h.Topla({u"T3_1"_s, u"T3_2"_s, u"T3_3"_s, u"T3_4"_s, u"T3_5"_s}));
    h.Yaz(u"E16"_s, t3);
    h.Yaz(u"E17"_s, h.Topla({u"E14"_s, u"E15"_s, u"E16"_s}));
    // The deductions reduce the profit column only, down to zero at most; the loss column is
    // carried over unchanged.
    h.Pozitif(u"E18K"_s, h(u"E13K"_s) - h(u"E17"_s));
    h.Yaz(u"E18Z"_s, h(u"E13Z"_s));

    // table 4: simple method
    for (const QString &s : {u"K"_s, u"Z"_s, u"V"_s})
        h.Yaz(u"E21"_s + s, h.SutunToplami(u"E"_s, 19, 20, s));
    h.Yaz(u"E25Z"_s, h(u"E21Z"_s));
    h.Yaz(u"E24"_s, h.Topla({u"E22"_s, u"E23"_s}));
    h.Pozitif(u"E25K"_s, h(u"E21K"_s) - h(u"E24"_s));

    // table 5: operating-account summary, a difference that may be negative
    for (int r = 1; r <= 4; ++r) {
        // Builds keys such as T5_1_4. With 900 in boxes 4 to 6 and 1,000 in boxes 1 to 3, F holds
        // -100.
        const QString on = u"T5_%1_"_s.arg(r);
        h.Yaz(on + u'F', h(on + u'4') + h(on + u'5') + h(on + u'6') - h(on + u'1') - h(on + u'2') - h(on + u'3'));
    }

    // table 6: agricultural
    h.Pozitif(u"E28K"_s, h(u"E26K"_s) - h(u"E27K"_s));
    h.Yaz(u"E28Z"_s, h(u"E26Z"_s) + h(u"E27Z"_s));
    h.Yaz(u"E28V"_s, h(u"E26V"_s) + h(u"E27V"_s));

    // table 7: self-employment
    for (const QString &s : {u"H"_s, u"G"_s, u"K"_s, u"Z"_s, u"V"_s})
        h.Yaz(u"E31"_s + s, h.SutunToplami(u"E"_s, 29, 30, s));
    h.Pozitif(u"E33K"_s, h(u"E31K"_s) - h(u"E32K"_s));
    h.Yaz(u"E33Z"_s, h(u"E31Z"_s) + h(u"E32Z"_s));
    h.Yaz(u"E33V"_s, h(u"E31V"_s) + h(u"E32V"_s));

    // table 8: wages
    for (const QString &s : {u"B"_s, u"I"_s, u"M"_s, u"V"_s})
        h.Yaz(u"E37"_s + s, h.SutunToplami(u"E"_s, 34, 36, s));

    // table 9: real-estate capital income
    h.Yaz(u"E43B"_s, h(u"E42B"_s) + a.GmsiGayrisafi);
    h.Yaz(u"E43V"_s, h(u"E42V"_s) + a.GmsiVergi);
    const Currency e45 = h.Pozitif(u"E45"_s, h(u"E43B"_s) - h(u"E44"_s));
    Currency e48;
    // The lump-sum method takes a percentage of E45 and overwrites E48: 10,000 gives 2,500 for
    // 2014 and 1,500 for 2015. Any other method adds up the entered expenses.
    if (a.GiderYontemi == u"Götürü"_s)
        e48 = h.Yaz(u"E48"_s, Yuzde(e45, a.Yil < 2015 ? 25 : 15));
    else
        e48 = h.Yaz(u"E48"_s, h(u"E46"_s) + h(u"E47"_s));
    // The result is split by sign: a loss stays negative in E49B and is turned positive when it
    // reaches 21Z.
    const Currency d = e45 - e48;
    h.Pozitif(u"E49A"_s, d);
    h.Yaz(u"E49B"_s, d < Currency() ? d : Currency());

    // table 10: movable capital income
    for (const QString &s : {u"B"_s, u"G"_s, u"N"_s, u"V"_s})
        h.Yaz(u"M53"_s + s, h.SutunToplami(u"M"_s, 48, 52, s));
    // table 11: other earnings
    for (const QString &s : {u"B"_s, u"I"_s, u"N"_s, u"V"_s})
        h.Yaz(u"E59"_s + s, h.SutunToplami(u"E"_s, 54, 58, s));
    // table 12: previous years' losses
    h.Yaz(u"E65"_s, h.SutunToplami(u"E"_s, 60, 64, QString()));

    // the return's income lines, none below zero
    h.Pozitif(u"17K"_s, h(u"E18K"_s) + h(u"E25K"_s));
    h.Pozitif(u"17Z"_s, h(u"E18Z"_s) + h(u"E25Z"_s));
    h.Pozitif(u"18K"_s, h(u"E28K"_s));
    h.Pozitif(u"18Z"_s, h(u"E28Z"_s));
    h.Pozitif(u"19K"_s, h(u"E33K"_s));
    h.Pozitif(u"19Z"_s, h(u"E33Z"_s));
    h.Pozitif(u"20"_s, h(u"E37M"_s));
    h.Pozitif(u"21K"_s, h(u"E49A"_s));
    h.Pozitif(u"21Z"_s, -h(u"E49B"_s));
    // One signed total feeds two boxes: -300 leaves 22K empty and puts 300 in 22Z.
    const Currency msi = h(u"M53N"_s);
    h.Pozitif(u"22K"_s, msi);
    h.Pozitif(u"22Z"_s, -msi);
    // This line has no loss box beside it, so a negative total is dropped and does not reach 24Z.
    h.Pozitif(u"23"_s, h(u"E59N"_s));
    h.Pozitif(u"27"_s, h(u"E65"_s));

    // Gathers the V column totals, so it has to follow all the tables above.
    h.Yaz(u"41"_s, h.Topla({u"E13V"_s, u"E21V"_s, u"E28V"_s, u"E33V"_s, u"E37V"_s, u"E43V"_s, u"M53V"_s, u"E59V"_s}));

    h.Yaz(u"24Z"_s, h.Topla({u"17Z"_s, u"18Z"_s, u"19Z"_s, u"21Z"_s, u"22Z"_s}));
    h.Yaz(u"24K"_s, h.Topla({u"17K"_s, u"18K"_s, u"19K"_s, u"20"_s, u"21K"_s, u"22K"_s, u"23"_s}));
    // At most one of 25 and 26 is filled: losses of 7,000 against income of 5,000 give 25 = 2,000
    // and no 26.
    h.Pozitif(u"25"_s, h(u"24Z"_s) - h(u"24K"_s));
    h.Pozitif(u"26"_s, h(u"24K"_s) - h(u"24Z"_s));
    h.Yaz(u"36"_s, h.Topla({u"27"_s, u"BEK"_s, u"28"_s, u"29"_s, u"30"_s, u"31"_s, u"32"_s, u"33"_s, u"34"_s,
                           u"35"_s}));
    const Currency l37 = h.Pozitif(u"37"_s, h(u"26"_s) - h(u"36"_s));
    const Currency l38 = h.Yaz(u"38"_s, TutariKatinaYuvarla(l37, adim));
    // The tariff is applied to the already rounded base in 38, not to 37.
    const Currency l39 = h.Yaz(u"39"_s, TutariKatinaYuvarla(GelirVergisiTarifesi(a.Dilim, a.Oran, l38, a.Yil), adim));
    // Rounded in place before they are summed, so that 43 agrees with the boxes above it.
    for (const QString &s : {u"40"_s, u"41"_s, u"42"_s})
        h.Yaz(s, TutariKatinaYuvarla(h(s), adim));
    const Currency l43 = h.Yaz(u"43"_s, h.Topla({u"40"_s, u"41"_s, u"42"_s}));
    Currency l44 = h.Pozitif(u"44"_s, l39 - l43);

    // The tax deduction lowers the payable tax, never below zero; what it cannot use is carried on.
    const Currency vi = h(u"VI"_s);
    // Without a deduction both result boxes are cleared, so no older figure survives.
    if (vi <= Currency()) {
        h.Yaz(u"ISK"_s, Currency());
        h.Yaz(u"KVI"_s, Currency());
    } else {
        // With VI = 500 and 300 payable, 300 is used: 44 and ISK become zero and KVI carries 200.
        const Currency kullanilan = std::min(vi, l44);
        l44 = h.Yaz(u"44"_s, l44 - kullanilan);
        h.Yaz(u"ISK"_s, l44);
        h.Yaz(u"KVI"_s, vi - kullanilan);
    }

    // Compares 43 with 39 directly, so the deduction taken from 44 cannot create or enlarge this
    // excess.
    const Currency l45 = h.Pozitif(u"45"_s, l43 - l39);
    const Currency l46 = h.Pozitif(u"46"_s, l45 - h(u"42"_s));
    // What remains is the smaller of 45 and 42: with 45 = 1,000 and 42 = 300, 46 gets 700 and 47
    // gets 300.
    h.Pozitif(u"47"_s, l45 - l46);

    // stamp duty: counts times the year's amounts
    Currency damga;
    for (int i = 0; i < 5; ++i) {
        const int satir = 66 + i;
        const Currency sayi = h(u"S"_s + QString::number(satir));
        // Drops the fraction of the count, so 2.5 is charged as 2.
        const qint64 adet = sayi.Ham() / Currency::Olcek;
        // Adds the rounded value that Yaz returns, so the total equals the sum of the five boxes
        // shown.
        damga += h.Yaz(u"D"_s + QString::number(satir), Currency::HamDegerden(a.DamgaBirim[size_t(i)].Ham() * adet));
    }
    h.Yaz(u"D71"_s, damga);
    h.Yaz(u"48"_s, damga);

    GelirPerformansHesapla(k, a.DefterTuru, a.Yil);
}

void GelirPerformansHesapla(TGelirKutulari &k, int defterTuru, int yil)
{
    THesap h(k, yil);
    // For book type 0 neither branch runs, and boxes 59 and 60 keep what they held.
    if (defterTuru == 1) {
        Currency gelir, gider;
        for (int r = 1; r <= 4; ++r) {
            const QString on = u"T5_%1_"_s.arg(r);
            gelir += h(on + u'4') + h(on + u'5') + h(on + u'6');
            gider += h(on + u'1') + h(on + u'2') + h(on + u'3');
        }
        h.Yaz(u"59"_s, gelir);
        h.Yaz(u"60"_s, gider);
    } else if (defterTuru == 2) {
        h.Yaz(u"59"_s, h(u"E29H"_s) + h(u"E30H"_s));
        h.Yaz(u"60"_s, h(u"E29G"_s) + h(u"E30G"_s));
    }
}
