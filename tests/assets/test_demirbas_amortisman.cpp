// The period depreciation as a function: the year's amount and the quarters built up one at a time, for the
// partial first year, the last year's residual value, a life that is over, exits during the year and the
// four-decimal shares that must add up to the year.
#include "assets/AmortismanHesabi.h"
#include "common/ParaBicimi.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

Currency tl(const char *metin)
{
    Currency c;
    EXPECT_TRUE(ParaMetniOku(QString::fromLatin1(metin).replace(u'.', u','), c)) << metin;
    return c;
}

struct TDurum
{
    const char *ad;
    const char *maliyet;
    double oran;
    int yontem;
    bool kist;
    QDate alis, cikis;
    int sonYil;
    bool muhasebe;
    int yil;
    // the previous year-end's accumulated depreciation; null: no previous record
    const char *oncekiBirikmis;
    const char *D;
    std::array<const char *, 4> ceyrekler;
};

// The quarters computed in order, each run seeing what the earlier ones stored.
std::array<Currency, 4> sirayla(const TAmortismanGirdisi &g, const std::optional<TAmortismanAcilisi> &onceki, int yil,
                                Currency &D)
{
    std::optional<std::array<Currency, 4>> kayit;
    std::array<Currency, 4> sonuc{};
    for (int q = 1; q <= 4; ++q) {
        const TDonemAmortismani h = DonemAmortismaniHesapla(g, onceki, yil, q, kayit);
        D = h.D;
        if (!kayit)
            kayit = std::array<Currency, 4>{};
        (*kayit)[size_t(q - 1)] = h.J;
        sonuc[size_t(q - 1)] = h.J;
    }
    return sonuc;
}

TEST(DemirbasAmortismanHesabi, YearAndQuartersInOrder)
{
    const TDurum durumlar[] = {
        {"partial first year", "12000.00", 20, 0, true, {2024, 5, 15}, {}, 2028, true, 2024, nullptr, "1600.00",
         {"0", "400.00", "600.00", "600.00"}},
        {"whole first year", "12000.00", 20, 0, false, {2024, 5, 15}, {}, 2028, true, 2024, nullptr, "2400.00",
         {"0", "1200.00", "600.00", "600.00"}},
        {"last year, ledger keeps a kuruş", "1000.00", 20, 0, false, {2020, 1, 1}, {}, 2024, true, 2024, "800.00",
         "199.99", {"50.00", "50.00", "50.00", "49.99"}},
        {"last year, single-entry takes it all", "1000.00", 20, 0, false, {2020, 1, 1}, {}, 2024, false, 2024,
         "800.00", "200.00", {"50.00", "50.00", "50.00", "50.00"}},
        {"last year before 2005 keeps a lira", "1000", 20, 0, false, {1999, 1, 1}, {}, 2003, true, 2003, "800", "199",
         {"50", "50", "50", "49"}},
        {"life over", "1000.00", 20, 0, false, {2015, 1, 1}, {}, 2019, true, 2024, "1000.00", "0", {"0", "0", "0", "0"}},
        {"middle year", "1000.00", 20, 0, false, {2022, 1, 1}, {}, 2026, true, 2024, "400.00", "200.00",
         {"50.00", "50.00", "50.00", "50.00"}},
        {"sold in March", "1000.00", 20, 0, false, {2022, 1, 1}, {2024, 3, 10}, 2026, true, 2024, "400.00", "200.00",
         {"0", "0", "0", "0"}},
        {"sold in August", "1000.00", 20, 0, false, {2022, 1, 1}, {2024, 8, 10}, 2026, true, 2024, "400.00", "200.00",
         {"50.00", "50.00", "0", "0"}},
        {"sold a year before", "1000.00", 20, 0, false, {2022, 1, 1}, {2023, 8, 10}, 2026, true, 2024, "400.00",
         "200.00", {"0", "0", "0", "0"}},
        {"four-decimal shares", "1000.00", 6.67, 0, true, {2024, 1, 10}, {}, 2038, true, 2024, nullptr, "66.70",
         {"16.68", "16.67", "16.68", "16.67"}},
        {"accelerated first year on the cost", "1000.00", 20, 1, false, {2024, 1, 10}, {}, 2028, true, 2024, nullptr,
         "400.00", {"100.00", "100.00", "100.00", "100.00"}},
    };
    for (const TDurum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        TAmortismanGirdisi g;
        g.Maliyet = tl(d.maliyet);
        g.Oran = d.oran;
        g.Yontem = d.yontem;
        g.KistDonem = d.kist;
        g.AlisTarihi = d.alis;
        g.CikisTarihi = d.cikis;
        g.SonYil = d.sonYil;
        g.Muhasebe = d.muhasebe;
        std::optional<TAmortismanAcilisi> onceki;
        if (d.oncekiBirikmis) {
            onceki = TAmortismanAcilisi{};
            onceki->Birikmis = tl(d.oncekiBirikmis);
            onceki->Deger = g.Maliyet - onceki->Birikmis;
        }
        Currency D;
        const std::array<Currency, 4> c = sirayla(g, onceki, d.yil, D);
        EXPECT_EQ(D, tl(d.D));
        for (int q = 0; q < 4; ++q)
            EXPECT_EQ(c[size_t(q)], tl(d.ceyrekler[size_t(q)])) << "quarter " << q + 1;
        Currency toplam;
        for (const Currency &j : c)
            toplam += j;
        if (!d.cikis.isValid()) {
            EXPECT_EQ(toplam, D) << "the quarters add up to the year";
        }
    }
}

TEST(DemirbasAmortismanHesabi, OpeningAndClosing)
{
    TAmortismanGirdisi g;
    g.Maliyet = tl("5000.00");
    g.Oran = 10;
    g.AlisTarihi = QDate(2022, 3, 1);
    g.SonYil = 2031;

    // without the previous record an asset of an earlier year starts from the cost and says so
    TDonemAmortismani h = DonemAmortismaniHesapla(g, std::nullopt, 2024, 1, std::nullopt);
    EXPECT_TRUE(h.OncekiYok);
    EXPECT_EQ(h.Acilis.Deger, tl("5000.00"));
    EXPECT_EQ(h.Acilis.Birikmis, Currency());
    EXPECT_EQ(h.Deger, tl("4500.00"));
    EXPECT_EQ(h.Birikmis, tl("500.00"));
    // bought in the year: no previous record is expected
    EXPECT_FALSE(DonemAmortismaniHesapla(g, std::nullopt, 2022, 1, std::nullopt).OncekiYok);
    EXPECT_EQ(OncekiDonemYokMesaji(u"A1"_s), u"[A1] Kodlu demirbaşa ait önceki dönem bilgileri bulunamadı."_s);

    // the funds are carried unchanged; accelerated goes on the opening value
    TAmortismanAcilisi a;
    a.Deger = tl("3200.00");
    a.Birikmis = tl("1800.00");
    a.DBasYDFonu = tl("10.00");
    a.BAEnfFonu = tl("3.00");
    g.Yontem = 1;
    h = DonemAmortismaniHesapla(g, a, 2024, 2, std::nullopt);
    EXPECT_FALSE(h.OncekiYok);
    EXPECT_EQ(h.D, tl("640.00"));
    EXPECT_EQ(h.Deger, tl("2560.00"));
    EXPECT_EQ(h.Birikmis, tl("2440.00"));
    EXPECT_EQ(h.Acilis.DBasYDFonu, tl("10.00"));
    EXPECT_EQ(h.Acilis.BAEnfFonu, tl("3.00"));
    // the second quarter without the first holds both
    EXPECT_EQ(h.J, tl("320.00"));
}

TEST(DemirbasAmortismanHesabi, PurchaseAfterTheQuarter)
{
    TAmortismanGirdisi g;
    g.Maliyet = tl("1200.00");
    g.Oran = 25;
    g.KistDonem = true;
    g.AlisTarihi = QDate(2024, 10, 1);
    g.SonYil = 2027;
    for (int q = 1; q <= 3; ++q)
        EXPECT_EQ(DonemAmortismaniHesapla(g, std::nullopt, 2024, q, std::nullopt).J, Currency()) << q;
    const TDonemAmortismani h = DonemAmortismaniHesapla(g, std::nullopt, 2024, 4, std::nullopt);
    EXPECT_EQ(h.D, tl("75.00"));
    EXPECT_EQ(h.J, tl("75.00"));
}

} // namespace
