// The VAT withholding return's line computations, fractions, totals and save checks on amounts alone.
#include "declarations/desen/KDV2Hesabi.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// The factor 100 turns kuruş into raw units of four decimals: TL(0, 22) is raw 2200.
Currency TL(qint64 lira, qint64 kurus = 0)
{
    return Currency::Tamsayi(lira) + Currency::HamDegerden(kurus * 100);
}

} // namespace

TEST(KDV2Hesabi, LineTaxesAndFractions)
{
    EXPECT_EQ(KDV2TamTevkifatVergisi(TL(1000), 18, 2019), TL(180));
    // the full line is rounded to kuruş, the partial one keeps four decimals
    EXPECT_EQ(KDV2TamTevkifatVergisi(Currency::HamDegerden(12345), 18, 2019), TL(0, 22));
    // A part that is missing, not a number or 0 reads as 1, so in these rows the divisor is never
    // 0 and the result can still be used in a computation. Gecerli tells the difference: "0/10"
    // gives 1 and 10 but is not valid. "11/10" keeps its numbers and fails because it is above
    // one.
    const struct
    {
        const char *Metin;
        Currency Carpan, Bolen;
        bool Gecerli;
    } oranlar[] = {{"2/10", TL(2), TL(10), true},  {"10/10", TL(10), TL(10), true}, {"1", TL(1), TL(1), false},
                   {"", TL(1), TL(1), false},      {"3/", TL(3), TL(1), false},     {"11/10", TL(11), TL(10), false},
                   {"0/10", TL(1), TL(10), false}, {"a/b", TL(1), TL(1), false},    {"1/2/3", TL(1), TL(2), false}};
    for (const auto &o : oranlar) {
        const TKDV2TevkifatOrani r = KDV2TevkifatOraniOku(QString::fromLatin1(o.Metin));
        EXPECT_EQ(r.Carpan, o.Carpan) << o.Metin;
        EXPECT_EQ(r.Bolen, o.Bolen) << o.Metin;
        EXPECT_EQ(r.Gecerli, o.Gecerli) << o.Metin;
    }
    // a fraction read afresh: no divisor of an earlier one stays behind
    TKDV2TevkifatOrani r = KDV2TevkifatOraniOku(u"2/10"_s);
    // 1,000 × 18 % = 180, and 2/10 of it is 36.
    EXPECT_EQ(KDV2KismiTevkifatVergisi(TL(1000), 18, r.Carpan, r.Bolen), TL(36));
    r = KDV2TevkifatOraniOku(u"1"_s);
    // "1" reads as 1 over 1, so the whole 180 stays; a leftover divisor of 10 would give 18.
    EXPECT_EQ(KDV2KismiTevkifatVergisi(TL(1000), 18, r.Carpan, r.Bolen), TL(180));
    EXPECT_EQ(KDV2KismiTevkifatVergisi(TL(100), 18, TL(7), TL(10)), TL(12, 60));
    // 3.3333 × 18 % / 3 = 0.199998, which rounds to 0.2000 at four decimals.
    EXPECT_EQ(KDV2KismiTevkifatVergisi(Currency::HamDegerden(33333), 18, TL(1), TL(3)), Currency::HamDegerden(2000));
    // Blanks around a fraction are trimmed and empty pieces between commas dropped.
    EXPECT_EQ(KDV2TevkifatOranlari(u" 4/10, ,9/10 ,"_s), (QStringList{u"4/10"_s, u"9/10"_s}));
}

TEST(KDV2Hesabi, TotalsBySubtotal)
{
    // Code 101 feeds the YurtDisi subtotal and 102 the Teblig117 one. The row without a code
    // counts only in the overall sums: 100 + 200 + 50 = 350 and 18 + 36 + 9 = 63.
    const QList<TKDV2Kesinti> kesintiler = {{u"A"_s, u"B"_s, {}, {}, u"101"_s, TL(100), TL(18)},
                                            {u"C"_s, u"D"_s, {}, {}, u"102"_s, TL(200), TL(36)},
                                            {u"E"_s, u"F"_s, {}, {}, {}, TL(50), TL(9)}};
    const QList<TKDV2Islem> tam = {{u"101"_s, u"18"_s, {}, TL(300), TL(54)}};
    const QList<TKDV2Islem> kismi = {{u"601"_s, u"18"_s, u"1/2"_s, TL(50), TL(4, 50)}};
    // The operations are summed apart from the deductions: tax 54 + 4.50 = 58.50, and the last
    // argument adds 10 to make 68.50. The deductions' 63 differs from 58.50 and is still returned
    // as it is; comparing the two is left to KDV2KayitKontrolu.
    const TKDV2Toplamlari t = KDV2Hesapla(kesintiler, tam, kismi, TL(10));
    EXPECT_EQ(t.YurtDisiMatrah, TL(100));
    EXPECT_EQ(t.YurtDisiVergi, TL(18));
    EXPECT_EQ(t.Teblig117Matrah, TL(200));
    EXPECT_EQ(t.Teblig117Vergi, TL(36));
    EXPECT_EQ(t.KesintiMatrah, TL(350));
    EXPECT_EQ(t.KesintiVergi, TL(63));
    EXPECT_EQ(t.ToplamMatrah, TL(350));
    EXPECT_EQ(t.Hesaplanan, TL(58, 50));
    EXPECT_EQ(t.OdenmesiGereken, TL(68, 50));
}

// The first refusal only, in the order of the checks; the totals compare to the kuruş.
TEST(KDV2Hesabi, TheFirstRefusalInOrder)
{
    // The defaults pass the checks: the deduction's base and tax, 1,000 and 180, equal those of
    // the single full operation.
    struct TVeri
    {
        QList<TKDV2Kesinti> Kesintiler = {{u"SOY"_s, u"AD"_s, {}, {}, u"101"_s, TL(1000), TL(180)}};
        QList<TKDV2Islem> Tam = {{u"101"_s, u"18"_s, {}, TL(1000), TL(180)}};
        QList<TKDV2Islem> Kismi;
    };
    struct Durum
    {
        const char *Ad;
        std::function<void(TVeri &)> Ayarla;
        int No;
        const char *Odak;
        int Satir;
    };
    // Some edits break the totals as well, which fixes the order: doubling the full operation
    // makes its base 2,000 against 1,000, yet the repeat is reported and not refusal 4. Satir is
    // −1 where no single row is to blame.
    const QList<Durum> durumlar = {
        {"no operations", [](TVeri &v) { v.Tam.clear(); }, 1, "grTevkifatUygulanmayan", -1},
        {"a full operation twice", [](TVeri &v) { v.Tam << v.Tam[0]; }, 0, "grTevkifatUygulanmayan", 1},
        {"a partial operation twice",
         [](TVeri &v) {
             // Without amounts these rows leave the totals equal, so only the repeat can be
             // refused.
             v.Kismi = {{u"601"_s, u"18"_s, u"2/10"_s, {}, {}}, {u"601"_s, u"18"_s, u"2/10"_s, {}, {}}};
         },
         0, "grTevkifatUygulananlar", 1},
        {"a fraction without a divisor",
         [](TVeri &v) {
             v.Kismi = {{u"601"_s, u"18"_s, u"1"_s, {}, {}}};
         },
         0, "grTevkifatUygulananlar", 0},
        {"no name without numbers", [](TVeri &v) { v.Kesintiler[0].Adi.clear(); }, 0, "grKesintiler", 0},
        {"no surname without numbers", [](TVeri &v) { v.Kesintiler[0].Soyadi.clear(); }, 0, "grKesintiler", 0},
        {"a kuruş off in the base", [](TVeri &v) { v.Kesintiler[0].Matrah = TL(1000, 1); }, 4, "TabKesintiler", -1},
        {"a kuruş off in the tax", [](TVeri &v) { v.Kesintiler[0].Tutar = TL(179, 99); }, 5, "TabKesintiler", -1},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.Ad);
        TVeri v;
        d.Ayarla(v);
        // The totals are computed from the altered data, so a refusal never comes from figures of
        // the unaltered record.
        const auto r = KDV2KayitKontrolu(v.Kesintiler, v.Tam, v.Kismi, KDV2Hesapla(v.Kesintiler, v.Tam, v.Kismi, {}));
        ASSERT_TRUE(r.has_value());
        EXPECT_EQ(r->No, d.No) << r->Mesaj.toStdString();
        EXPECT_EQ(r->Odak, QString::fromLatin1(d.Odak));
        EXPECT_EQ(r->Satir, d.Satir);
    }
    TVeri v;
    EXPECT_FALSE(KDV2KayitKontrolu(v.Kesintiler, v.Tam, v.Kismi, KDV2Hesapla(v.Kesintiler, v.Tam, v.Kismi, {})));
    // a number spares both names
    v.Kesintiler[0] = {{}, {}, {}, u"1234567890"_s, {}, TL(1000), TL(180)};
    // The replaced row has no code either, and passes because its amounts still match the
    // operations.
    EXPECT_FALSE(KDV2KayitKontrolu(v.Kesintiler, v.Tam, v.Kismi, KDV2Hesapla(v.Kesintiler, v.Tam, v.Kismi, {})));
    // the message of the fraction names its row
    v.Kismi = {{u"601"_s, u"18"_s, u"2/10"_s, {}, {}}, {u"602"_s, u"18"_s, u"3"_s, {}, {}}};
    // The first fraction is valid and the second is not. The message counts rows from 1, while
    // Satir counts from 0.
    const auto r = KDV2KayitKontrolu(v.Kesintiler, v.Tam, v.Kismi, KDV2Hesapla(v.Kesintiler, v.Tam, v.Kismi, {}));
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->Mesaj.contains(u"2. satırında"_s)) << r->Mesaj.toStdString();
}
