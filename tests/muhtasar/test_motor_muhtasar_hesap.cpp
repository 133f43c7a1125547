// The arithmetic of a withholding record: the field set of each kind and the amounts computed from the rates, in
// the money rule of the year.

#include "beyanlar/muhtasar/MuhtasarHesap.h"

#include <gtest/gtest.h>

namespace {

// Builds the amount from digits, with no double in between, so comparisons can be exact. "200.2"
// becomes 200 whole units plus a fraction padded from "2" to "2000". It expects an unsigned number
// with at most four decimals: a fifth digit would count as a larger fraction, and the sign of
// "-0.5" would be lost.
Currency TL(const char *metin)
{
    // "1234.56" -> exact fixed point
    const QString m = QString::fromLatin1(metin);
    const int nokta = m.indexOf(QLatin1Char('.'));
    qint64 tam = (nokta < 0 ? m : m.left(nokta)).toLongLong();
    QString kesir = nokta < 0 ? QString() : m.mid(nokta + 1);
    // The fraction counts in ten-thousandths, so "7.59" has to add 5900; unpadded it would add 59.
    while (kesir.size() < 4)
        kesir += QLatin1Char('0');
    return Currency::HamDegerden(tam * Currency::Olcek + kesir.toLongLong());
}

// Rates are percentages: a stamp rate of 0.759 on 1000 gives 7.59. The last two default to zero
// for cases that don't use them.
TMuhtasarTanimOranlar Oranlar(double stopaj, double kdv, double dv = 0, double hizmet = 0)
{
    TMuhtasarTanimOranlar o;
    o.Stopaj = stopaj;
    o.KDV = kdv;
    o.DV = dv;
    o.Hizmet_Stopaj = hizmet;
    return o;
}

// Checks both directions, gross to net and net to gross. Tax and VAT are each a percentage of the
// gross, but only the tax lowers the net: 1000 at 20 and 18 gives tax 200, VAT 180 and net 800.
TEST(MuhtasarHesap, BruttenVeNettenHesapYilinParaKuralinaGore)
{
    // Year decides the rounding: 1001 at 20 percent is 200.2 in 2024 but 200 in 2004, leaving 801.
    // Going back, 801 / 0.8 = 1001.25 is taken as 1001. With hizmet set, the service rate replaces
    // the ordinary one, so 1000 is taxed 50 instead of 20. At a rate of 100 the divisor would be
    // zero and 1 is used: a typed net of 500 becomes the gross, and the net ends at 0.
    const struct
    {
        const char *ad;
        qint32 alan;
        int yil;
        double stopaj, kdv, hizmetOrani;
        bool hizmet;
        bool nettenGir; // the user typed the net instead of the gross
        const char *girilen;
        const char *brut, *vergi, *kdvTutar, *kesinti, *net;
    } durumlar[] = {
        {"22 at 20/18", 22, 2024, 20, 18, 0, false, false, "1000", "1000", "200", "180", "200", "800"},
        {"22 net back to gross", 22, 2024, 20, 18, 0, false, true, "800", "1000", "200", "180", "200", "800"},
        {"22 kuruş", 22, 2024, 20, 18, 0, false, false, "1001", "1001", "200.2", "180.18", "200.2", "800.8"},
        {"22 before 2005 in whole units", 22, 2004, 20, 18, 0, false, false, "1001", "1001", "200", "180", "200",
         "801"},
        {"net of 2004 in whole units", 22, 2004, 20, 18, 0, false, true, "801", "1001", "200", "180", "200", "801"},
        {"135 goods", 135, 2024, 2, 0, 5, false, false, "1000", "1000", "20", "0", "20", "980"},
        {"135 services", 135, 2024, 2, 0, 5, true, false, "1000", "1000", "50", "0", "50", "950"},
        {"145 services", 145, 2024, 2, 0, 5, true, false, "1000", "1000", "50", "0", "50", "950"},
        {"41 without VAT rate", 41, 2024, 20, 0, 0, false, false, "1000", "1000", "200", "0", "200", "800"},
        {"1514 rent", 1514, 2024, 20, 0, 0, false, false, "1000", "1000", "200", "0", "200", "800"},
        {"a rate of 100 divides by 1", 22, 2024, 100, 0, 0, false, true, "500", "500", "500", "0", "500", "0"},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.ad);
        const auto o = Oranlar(d.stopaj, d.kdv, 0, d.hizmetOrani);
        const quint32 alanlar = MuhtasarAlanSeti(d.alan, d.kdv);
        TMuhtasarTutarlari t;
        // Only the typed amount is filled in; the rest start at zero and must come from the
        // calculation.
        if (d.nettenGir) {
            t.Net = TL(d.girilen);
            NettenBrutHesapla(d.alan, d.yil, o, d.hizmet, alanlar, t);
        } else {
            t.Brut = TL(d.girilen);
            BruttenHesapla(d.alan, d.yil, o, d.hizmet, alanlar, t);
        }
        // The typed amount is compared too, because the calculation may rewrite it, as the net of
        // the last case shows.
        EXPECT_EQ(t.Brut, TL(d.brut));
        EXPECT_EQ(t.GelirVergisi, TL(d.vergi));
        EXPECT_EQ(t.KDV, TL(d.kdvTutar));
        EXPECT_EQ(t.KesintiToplami, TL(d.kesinti));
        EXPECT_EQ(t.Net, TL(d.net));
    }
}

// Passes rates that would give different figures, 200 tax and 180 VAT on 1000, to show that wage
// kinds ignore them and keep what was typed.
TEST(MuhtasarHesap, UcretAlanlarindaOrandanHesapYokNetFormulle)
{
    // the user types the tax and premiums of a wage: only the net follows
    for (qint32 alan : {11, 12, 16, 19}) {
        SCOPED_TRACE(alan);
        TMuhtasarTutarlari t;
        t.Brut = TL("1000");
        t.GelirVergisi = TL("80");
        t.Damga = TL("7.59");
        t.ToplamSGK = TL("150");
        t.SGKIsveren = TL("155");
        t.IssizlikIsveren = TL("20");
        // An odd amount that has no part in the net; it must come through untouched.
        t.KesintiToplami = TL("3");
        BruttenHesapla(alan, 2024, Oranlar(20, 18, 0.759), false, MuhtasarAlanSeti(alan, 18), t);
        EXPECT_EQ(t.GelirVergisi, TL("80"));
        EXPECT_EQ(t.KDV, Currency());
        EXPECT_EQ(t.Net, TL("937.41")); // 1000 + 155 + 20 - 150 - 80 - 7.59
        EXPECT_EQ(t.KesintiToplami, TL("3"));
        // a typed net is recomputed, never turned into a gross
        t.Net = TL("1");
        // The typed net of 1 is discarded: the gross stays 1000 and the net is worked out again
        // from it.
        NettenBrutHesapla(alan, 2024, Oranlar(20, 18), false, MuhtasarAlanSeti(alan, 18), t);
        EXPECT_EQ(t.Brut, TL("1000"));
        EXPECT_EQ(t.Net, TL("937.41"));
    }
}

// Stamp duty is taken here from the tax amount, the gross being left at zero: 1000 x 0.759 / 100 =
// 7.59, rounded to 8 under the whole-unit rule of 2004.
TEST(MuhtasarHesap, DamgaVergisiAlanindaVergidenDamgaHesaplanirVeEntegreEdilmez)
{
    TMuhtasarTutarlari t;
    t.GelirVergisi = TL("1000");
    DamgaVergisiHesapla(2024, Oranlar(0, 0, 0.759), t);
    EXPECT_EQ(t.Damga, TL("7.59"));
    // Reuses the same record, so it also shows that the earlier 7.59 is replaced and not added to.
    DamgaVergisiHesapla(2004, Oranlar(0, 0, 0.759), t);
    EXPECT_EQ(t.Damga, TL("8"));

    for (qint32 alan : {290, 291, 301, 302, 303})
        EXPECT_FALSE(EntegreEdilenAlanMi(alan)) << alan;
    // 292 belongs here although its neighbours 290 and 291 don't, so the excluded kinds are not
    // one unbroken range.
    for (qint32 alan : {11, 12, 22, 41, 135, 292, 1513, 1514})
        EXPECT_TRUE(EntegreEdilenAlanMi(alan)) << alan;
}

TEST(MuhtasarHesap, HerTurunAlanSeti)
{
    const quint32 ucret = maBelgeNo | maBrut | maIsciSayisi | maGunSayisi | maGVMatrahi | maGelirVergisi |
                          maSGKIsveren | maIssizlikIsveren | maToplamSGK | maDamga | maNet;
    // The wage set without its three premium fields: maSGKIsveren, maIssizlikIsveren and
    // maToplamSGK.
    const quint32 tazminat = maBelgeNo | maBrut | maIsciSayisi | maGunSayisi | maGVMatrahi | maGelirVergisi | maDamga |
                             maNet;
    // Kinds with this set show VAT even at a zero rate, as 22 does in the table.
    const quint32 genel = maBelgeNo | maBrut | maGelirVergisi | maKDV | maKesintiToplami | maNet;
    const quint32 kira = maBelgeNo | maBrut | maGelirVergisi | maKesintiToplami | maNet;
    // The rate changes the set for kind 41 alone among these cases, which gains maKDV at 18 and
    // lacks it at 0. Kinds 134 and 1514 stay without VAT even at 18, and 12 keeps the plain wage
    // set.
    const struct
    {
        qint32 alan;
        double kdv;
        quint32 alanlar;
    } durumlar[] = {
        {11, 0, ucret},
        {12, 18, ucret},
        {16, 0, ucret},
        {20, 0, ucret},
        {13, 0, tazminat},
        {14, 0, tazminat},
        {15, 0, tazminat},
        {21, 18, genel},
        {22, 0, genel},
        {41, 0, kira | maAdresNo},
        {41, 18, kira | maAdresNo | maKDV},
        {42, 0, kira | maAdresNo},
        {134, 18, kira},
        {1514, 18, kira},
        {135, 0, kira | maHesaplamaTuru},
        {145, 0, kira | maHesaplamaTuru},
        {290, 0, maGelirVergisi | maDamga},
        {291, 0, maBrut},
        {292, 0, maGelirVergisi},
        {293, 0, maGelirVergisi},
        {301, 0, maBelgeNo | maBrut | maGelirVergisi},
        {303, 0, maBelgeNo | maBrut | maGelirVergisi},
        {1513, 0, genel},
        {91, 0, genel},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.alan);
        const quint32 set = MuhtasarAlanSeti(d.alan, d.kdv);
        // Compared as a whole mask, so an extra field fails the case just as a missing one does.
        EXPECT_EQ(set, d.alanlar);
        // no kind shows the fund or the other deductions
        EXPECT_EQ(set & (maFon | maOzelKesinti1 | maOzelKesinti2 | maOzelKesinti3), 0u);
    }
}

TEST(MuhtasarHesap, YeniKaydinBelgeTuru)
{
    // Pairs of kind and expected document type, where 0 stands for kinds that get none of the
    // types 1 to 3. Neighbouring numbers can differ: 1513 gives 1 and 1514 gives 0.
    const std::pair<qint32, qint32> durumlar[] = {{21, 1}, {22, 1}, {231, 1}, {232, 1}, {1513, 1}, {91, 2},
                                                   {96, 2},  {145, 3}, {146, 3}, {11, 0},   {41, 0},   {1514, 0}};
    for (const auto &[alan, tur] : durumlar)
        EXPECT_EQ(VarsayilanBelgeTuru(alan), tur) << alan;
}

} // namespace
