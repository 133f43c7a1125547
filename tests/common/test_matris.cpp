#include "common/Matris.h"

#include "common/BicimAyarlari.h"

#include <QSet>
#include <QStringList>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

QStringList Sutun(const TMatris &m, int sutun)
{
    QStringList sonuc;
    for (int i = 0; i < m.Satir(); ++i)
        sonuc << m.GetCells(sutun, i).toString();
    return sonuc;
}

TMatris Doldur(const QList<QStringList> &sutunlar)
{
    TMatris m(int(sutunlar.size()), int(sutunlar.value(0).size()));
    for (int s = 0; s < sutunlar.size(); ++s)
        for (int r = 0; r < sutunlar[s].size(); ++r)
            m.SetCells(s, r, sutunlar[s][r]);
    return m;
}

void TumSutunlarSatirKadar(const TMatris &m)
{
    for (const TMatrisSutunu &s : m.Sutunlar())
        EXPECT_EQ(s.Hafiza().size(), m.Satir());
}

} // namespace

TEST(Matris, SizesKeepEveryColumnAtTheRowCount)
{
    TMatris m(3, 0);
    EXPECT_EQ(m.Sutun(), 3);
    EXPECT_EQ(m.Satir(), 0);

    m.SetSatir(1);
    TumSutunlarSatirKadar(m);
    EXPECT_EQ(m.GetCells(2, 0).toString(), QString());
    EXPECT_EQ(m.GetCurrCells(1, 0), Currency());
    EXPECT_EQ(m.GetCells(1, 0).toString(), QStringLiteral("0")); // the empty cell was set to "0"

    m.SetSatir(3);
    m.SetCells(2, 2, QStringLiteral("son"));
    m.SetCurrCells(2, 0, Currency::Tamsayi(7));
    EXPECT_TRUE(m.Sutunlar().at(2).Sayisal());
    m.SetSutun(2); // column 2 goes with its texts
    EXPECT_EQ(m.Sutun(), 2);
    m.SetSutun(3); // and comes back empty and not numeric
    TumSutunlarSatirKadar(m);
    EXPECT_EQ(Sutun(m, 2), QStringList({QString(), QString(), QString()}));
    EXPECT_FALSE(m.Sutunlar().at(2).Sayisal());

    m.SetCells(0, 2, QStringLiteral("x"));
    m.SetSatir(2); // the last texts are dropped
    m.SetSatir(3);
    EXPECT_EQ(m.GetCells(0, 2).toString(), QString());

    m.SetSatir(-1); // ignored
    EXPECT_EQ(m.Satir(), 3);
    m.SetSatir(0);
    EXPECT_EQ(m.Satir(), 0);
    TumSutunlarSatirKadar(m);

    m.SetSatir(2);
    m.SetSutun(0); // all columns go, the row count stays
    EXPECT_EQ(m.Sutun(), 0);
    EXPECT_EQ(m.Satir(), 2);
    m.SetSutun(1);
    TumSutunlarSatirKadar(m);

    TMatris bos;
    EXPECT_EQ(bos.Sutun(), 0);
    EXPECT_EQ(bos.Satir(), 0);
    TMatris yalnizSatir(0, 4);
    EXPECT_EQ(yalnizSatir.Satir(), 4);
}

TEST(Matris, OutsideTheMatrix)
{
    TMatris m(2, 2);
    const std::pair<int, int> disarida[] = {{-1, 0}, {0, -1}, {2, 0}, {0, 2}, {5, 5}};
    for (const auto &[s, r] : disarida) {
        EXPECT_EQ(m.GetCells(s, r).toString(), QString());
        EXPECT_EQ(m.GetCurrCells(s, r), Currency());
        EXPECT_THROW(m.SetCells(s, r, QStringLiteral("x")), std::out_of_range);
        EXPECT_THROW(m.SetCurrCells(s, r, Currency::Tamsayi(1)), std::out_of_range);
    }
    EXPECT_EQ(m.Bul(-1, QStringLiteral("")), -1);
    EXPECT_EQ(m.Bul(2, QStringLiteral("")), -1);
}

TEST(Matris, MoneyCells)
{
    TMatris m(2, 1);
    struct Ornek
    {
        qint64 ham;
        const char *metin;
    };
    // Our decimal separator, up to four decimals, no grouping, exact for totals beyond double precision.
    const Ornek ornekler[] = {
        {180000, "18"},          {125000, "12,5"}, {-1, "-0,0001"},
        {12345678, "1234,5678"}, {0, "0"},         {1234567890123456789LL, "123456789012345,6789"},
    };
    for (const Ornek &o : ornekler) {
        m.SetCurrCells(1, 0, Currency::HamDegerden(o.ham));
        EXPECT_EQ(m.GetCells(1, 0).toString(), QString::fromLatin1(o.metin));
        EXPECT_EQ(m.GetCurrCells(1, 0).Ham(), o.ham) << o.metin;
    }

    m.SetCells(0, 0, QStringLiteral("on iki"));
    EXPECT_THROW(m.GetCurrCells(0, 0), std::invalid_argument);
    m.SetCells(0, 0, QStringLiteral("1.234,5")); // a grouped text is no money value either
    EXPECT_THROW(m.GetCurrCells(0, 0), std::invalid_argument);
    m.SetCells(0, 0, 2.5);
    EXPECT_EQ(m.GetCells(0, 0).toString(), QStringLiteral("2,5"));
    EXPECT_EQ(m.GetCurrCells(0, 0), Currency::HamDegerden(25000));

    // The stored text follows the settings object, whatever the machine's locale.
    TBicimAyarlari eski = BicimAyarlari();
    BicimAyarlari().OndalikAyraci = QLatin1Char('.');
    m.SetCurrCells(1, 0, Currency::HamDegerden(125000));
    EXPECT_EQ(m.GetCells(1, 0).toString(), QStringLiteral("12.5"));
    BicimAyarlari() = eski;
}

// The VAT return's way: a row per rate found with Bul, appended when missing, amounts added in place.
TEST(Matris, VatRateRowsAccumulate)
{
    TMatris m(3, 0);
    const std::pair<double, double> kayitlar[] = {{18, 100}, {8, 50}, {18, 20.5}, {1, 3}, {8, 0.25}};
    for (const auto &[oran, matrah] : kayitlar) {
        int satir = m.Bul(0, oran);
        if (satir < 0) {
            satir = m.Satir();
            m.SetSatir(satir + 1);
            m.SetCurrCells(0, satir, Currency::Ondalikli(oran));
        }
        m.SetCurrCells(1, satir, m.GetCurrCells(1, satir) + Currency::Ondalikli(matrah));
    }
    EXPECT_EQ(Sutun(m, 0), QStringList({QStringLiteral("18"), QStringLiteral("8"), QStringLiteral("1")}));
    EXPECT_EQ(Sutun(m, 1), QStringList({QStringLiteral("120,5"), QStringLiteral("50,25"), QStringLiteral("3")}));
}

TEST(Matris, Search)
{
    TMatris m(2, 4);
    m.SetCurrCells(0, 0, Currency::Tamsayi(1));
    m.SetCurrCells(0, 1, Currency::Tamsayi(18));
    m.SetCurrCells(0, 2, Currency::Ondalikli(0.5));
    const QStringList metinler = {QStringLiteral("8"), QStringLiteral("18"), QStringLiteral("18,0"),
                                  QStringLiteral("abc")};
    for (int i = 0; i < metinler.size(); ++i)
        m.SetCells(1, i, metinler[i]);

    struct Ornek
    {
        const char *ad;
        int sutun;
        QVariant deger;
        int satir;
    };
    const Ornek ornekler[] = {
        // numeric column: both sides as money
        {"number in a numeric column", 0, 18.0, 1},
        {"integer in a numeric column", 0, 18, 1},
        {"text in a numeric column", 0, QStringLiteral("18"), 1},
        {"fraction", 0, QStringLiteral("0,5"), 2},
        {"empty cell counts as 0", 0, 0, 3},
        {"no number in a numeric column", 0, QStringLiteral("x"), -1},
        {"null", 0, QVariant(), -1},
        // text column: a text compares as text, a number with the cell read as a number
        {"text in a text column", 1, QStringLiteral("18"), 1},
        {"text compares exactly", 1, QStringLiteral("18,00"), -1},
        {"number in a text column", 1, 18, 1},
        {"fraction in a text column", 1, 18.0, 1},
        {"missing", 1, QStringLiteral("19"), -1},
        {"null in a text column", 1, QVariant(), -1},
        {"money value in a text column", 1, QVariant::fromValue(Currency::Tamsayi(8)), 0},
    };
    for (const Ornek &o : ornekler)
        EXPECT_EQ(m.Bul(o.sutun, o.deger), o.satir) << o.ad;
    // A search does not write the "0" of an empty money cell.
    EXPECT_EQ(m.GetCells(0, 3).toString(), QString());
}

TEST(Matris, SortByNumbersAndTexts)
{
    struct Ornek
    {
        const char *ad;
        TMatrisSiralamaTipi tip;
        QStringList girdi;
        QStringList sonuc;
    };
    const Ornek ornekler[] = {
        {"numbers, empty last",
         mstSayi,
         {QStringLiteral("10"), QString(), QStringLiteral("2"), QStringLiteral("-5")},
         {QStringLiteral("-5"), QStringLiteral("2"), QStringLiteral("10"), QString()}},
        {"lenient numbers",
         mstSayi,
         {QStringLiteral("1.234,5"), QStringLiteral("abc"), QStringLiteral("12,5"), QStringLiteral("-0,5")},
         {QStringLiteral("-0,5"), QStringLiteral("abc"), QStringLiteral("12,5"), QStringLiteral("1.234,5")}},
        {"Turkish letters after their base letter",
         mstMetin,
         {QStringLiteral("Dam"), QStringLiteral("Çam"), QStringLiteral("Cam"), QStringLiteral("ılık"),
          QStringLiteral("ilik"), QStringLiteral("Şal"), QStringLiteral("Sal"), QString()},
         {QStringLiteral("Cam"), QStringLiteral("Çam"), QStringLiteral("Dam"), QStringLiteral("ılık"),
          QStringLiteral("ilik"), QStringLiteral("Sal"), QStringLiteral("Şal"), QString()}},
        {"case only between equal letters",
         mstMetin,
         {QStringLiteral("b"), QStringLiteral("Ab"), QStringLiteral("ab"), QStringLiteral("B")},
         {QStringLiteral("ab"), QStringLiteral("Ab"), QStringLiteral("b"), QStringLiteral("B")}},
        {"one row", mstSayi, {QStringLiteral("3")}, {QStringLiteral("3")}},
    };
    for (const Ornek &o : ornekler) {
        SCOPED_TRACE(o.ad);
        // A second column tagged with the original row shows the rows move whole.
        QStringList etiket;
        for (int i = 0; i < o.girdi.size(); ++i)
            etiket << o.girdi[i] + QLatin1Char('#');
        TMatris m = Doldur({o.girdi, etiket});
        m.SiralaAZ(0, o.tip);
        EXPECT_EQ(Sutun(m, 0), o.sonuc);
        for (int i = 0; i < m.Satir(); ++i)
            EXPECT_EQ(m.GetCells(1, i).toString(), m.GetCells(0, i).toString() + QLatin1Char('#'));
    }

    // Many equal keys and empty cells: the partitions cross the ties and still end sorted, empties last, every row
    // moved whole. (Ties are broken by the rows' positions at the moment of comparing, which is no stable sort.)
    QStringList anahtar, sira;
    for (int i = 0; i < 60; ++i) {
        anahtar << (i % 11 == 0 ? QString() : QString::number((i * 7) % 4));
        sira << QString::number(i);
    }
    TMatris m = Doldur({anahtar, sira});
    m.SiralaAZ(0, mstSayi);
    QSet<int> gorulen;
    for (int i = 0; i < m.Satir(); ++i) {
        const int satir = m.GetCells(1, i).toInt();
        gorulen.insert(satir);
        EXPECT_EQ(m.GetCells(0, i).toString(), anahtar[satir]);
        if (i > 0 && !m.GetCells(0, i).toString().isEmpty()) {
            ASSERT_FALSE(m.GetCells(0, i - 1).toString().isEmpty()) << i;
            ASSERT_LE(m.GetCells(0, i - 1).toInt(), m.GetCells(0, i).toInt()) << i;
        }
    }
    EXPECT_EQ(gorulen.size(), 60);
    EXPECT_TRUE(m.GetCells(0, 59).toString().isEmpty());

    TMatris ayni = Doldur({{QStringLiteral("2"), QStringLiteral("1")}});
    ayni.SiralaAZ(-1, mstSayi);
    ayni.SiralaAZ(3, mstSayi);
    EXPECT_EQ(Sutun(ayni, 0), QStringList({QStringLiteral("2"), QStringLiteral("1")}));
}

TEST(Matris, Assign)
{
    TMatris kaynak(2, 2);
    kaynak.SetCells(0, 1, QStringLiteral("a"));
    kaynak.SetCurrCells(1, 0, Currency::Ondalikli(2.5));

    TMatris hedef(5, 7);
    hedef.Assign(&kaynak);
    EXPECT_EQ(hedef.Sutun(), 2);
    EXPECT_EQ(hedef.Satir(), 2);
    EXPECT_EQ(hedef.GetCells(0, 1).toString(), QStringLiteral("a"));
    EXPECT_EQ(hedef.GetCells(1, 0).toString(), QStringLiteral("2,5"));
    EXPECT_EQ(hedef.Bul(1, 2.5), 0); // the copy searches its money column as money too

    hedef.Assign(&hedef);
    EXPECT_EQ(hedef.Satir(), 2);
    try {
        hedef.Assign(nullptr);
        FAIL() << "no error";
    } catch (const std::invalid_argument &e) {
        EXPECT_STREQ(e.what(), "TMatris: Sadece kendi sınıfından bir nesne aktarılabilir.");
    }
}
