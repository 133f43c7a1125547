// Document-number series: reading free-text numbers, their expansion into keys and the blocks with missing numbers.
#include "vat/BelgeNoIslemleri.h"

#include <gtest/gtest.h>

using namespace Araclar_BelgeNoIslemleri;
using namespace Qt::StringLiterals;

// The cases fix how a free text is split into a series and a first and last number. A text without
// a second number gets the same value for both, as "a-12" gives 12 and 12.
TEST(BelgeNoCoz, ReadsSeriesAndRangeOfFreeText)
{
    struct Durum
    {
        QString metin;
        QString seri;
        qint32 ilk, son;
    };
    // A second number with fewer digits replaces the tail of the first: 1234-56 ends at 1256, and
    // 2023/17 at 2017, below its start. One with as many digits or more stands as it is, so 000045
    // is 45. Letters between digits are dropped, a number too large for qint32 becomes 0 while the
    // series stays, and a text without digits loses its series. Capitals follow Turkish rules, i
    // becoming İ.
    const Durum durumlar[] = {
        {u"a-12"_s, u"A"_s, 12, 12},
        {u"ABC 1234-56"_s, u"ABC"_s, 1234, 1256},
        {u"12-5"_s, u""_s, 12, 15},
        {u"2023/17"_s, u""_s, 2023, 2017},
        {u"2023/123"_s, u""_s, 2023, 2123},
        {u"FTR-2023-000045"_s, u"FTR"_s, 2023, 45},
        {u"A12B34"_s, u"A"_s, 1234, 1234},
        {u"ABC2023000000045"_s, u"ABC"_s, 0, 0},
        {u"FTR/ 7"_s, u"FTR"_s, 7, 7},
        {u"  şb 9 "_s, u"ŞB"_s, 9, 9},
        {u"ib 3"_s, u"İB"_s, 3, 3},
        {u"ABC"_s, u""_s, 0, 0},
        {u""_s, u""_s, 0, 0},
        {u"1-(5)"_s, u""_s, 1, -5},
    };
    for (const Durum &d : durumlar) {
        const TBelgeNo b = BelgeNoCoz(d.metin);
        EXPECT_EQ(b.Seri, d.seri) << d.metin.toStdString();
        EXPECT_EQ(b.SiraBaslangic, d.ilk) << d.metin.toStdString();
        EXPECT_EQ(b.SiraBitis, d.son) << d.metin.toStdString();
    }
}

// A key is the series, a blank and the number padded to 13 digits, or the digits alone without a
// series. The padding makes the text order agree with the number order inside a series.
TEST(BelgeNolariniAc, OneSortedKeyPerNumberOfEachUsableLine)
{
    struct Durum
    {
        QStringList kaynak;
        qsizetype adet;
        QString ilk, son;
    };
    // 1234 to 1256 gives 23 keys, both ends included. A range that ends below its start gives
    // none, as does a 0 without a series, while a 0 with a series still gives one key.
    const Durum durumlar[] = {
        {{u"ABC 1234-56"_s}, 23, u"ABC 0000000001234"_s, u"ABC 0000000001256"_s},
        {{u"2023/17"_s}, 0, {}, {}},
        {{u"2023/123"_s}, 101, u"0000000002023"_s, u"0000000002123"_s},
        {{u"FTR-2023-000045"_s}, 0, {}, {}},
        {{u"ABC2023000000045"_s}, 1, u"ABC 0000000000000"_s, u"ABC 0000000000000"_s},
        {{u"ABC"_s, u""_s, u"0"_s}, 0, {}, {}},
        // a typing slip of two billion numbers counts as its first number; ten thousand are still expanded
        {{u"1-2000000000"_s}, 1, u"0000000000001"_s, u"0000000000001"_s},
        {{u"1-10000"_s}, 10000, u"0000000000001"_s, u"0000000010000"_s},
        {{u"1-10001"_s}, 1, u"0000000000001"_s, u"0000000000001"_s},
        // sorted, duplicates kept
        {{u"B 7"_s, u"A 2"_s, u"a-2"_s}, 3, u"A 0000000000002"_s, u"B 0000000000007"_s},
    };
    for (const Durum &d : durumlar) {
        // The target starts with an old entry, so the size check also proves that the function
        // replaces the list's content and does not append.
        QStringList hedef{u"eski"_s};
        BelgeNolariniAc(d.kaynak, hedef);
        ASSERT_EQ(hedef.size(), d.adet) << d.kaynak.join(u"|"_s).toStdString();
        // first() and last() must not be called on an empty list, and the cases with no keys have
        // nothing more to compare.
        if (d.adet > 0) {
            EXPECT_EQ(hedef.first(), d.ilk) << d.kaynak.join(u"|"_s).toStdString();
            EXPECT_EQ(hedef.last(), d.son) << d.kaynak.join(u"|"_s).toStdString();
        }
    }
}

TEST(BelgeSerileriniBul, BlocksAndMissingNumbersByGapLimit)
{
    struct Blok
    {
        QString seri;
        qint32 ilk, son;
        QStringList eksik;
    };
    struct Durum
    {
        const char *ad;
        QStringList belgeNolari;
        int sinir;
        QList<Blok> bloklar;
    };
    // The limit is compared with the step between neighbours, not with the count of missing
    // numbers. From 1 to 6 the step is 5, so 2 to 5 are listed; from 6 to 12 it is 6, so 12 opens
    // a new block.
    const Durum durumlar[] = {
        {"two series, a gap inside the limit and a jump past it",
         {u"A1"_s, u"A2"_s, u"A4"_s, u"A5"_s, u"A12"_s, u"B7"_s},
         5,
         {{u"A"_s, 1, 5, {u"A 3"_s}}, {u"A"_s, 12, 12, {}}, {u"B"_s, 7, 7, {}}}},
        {"a step of the limit lists its numbers, one more starts a block",
         {u"1"_s, u"6"_s, u"12"_s},
         5,
         {{u""_s, 1, 6, {u"2"_s, u"3"_s, u"4"_s, u"5"_s}}, {u""_s, 12, 12, {}}}},
        {"duplicates list nothing", {u"C 4"_s, u"C4"_s, u"c-5"_s}, 5, {{u"C"_s, 4, 5, {}}}},
        {"one number is a block of itself", {u"X 9"_s}, 5, {{u"X"_s, 9, 9, {}}}},
        {"no usable number, no block", {u"2023/17"_s, u"ABC"_s}, 5, {}},
    };
    for (const Durum &d : durumlar) {
        // A fresh list is needed for each case because EksikBelgeNolariniBul keeps what its target
        // already holds.
        TBelgeSerileri seriler;
        EksikBelgeNolariniBul(d.belgeNolari, d.sinir, seriler);
        // The sizes are asserted first, since the loop indexes both lists with the same i.
        ASSERT_EQ(seriler.size(), d.bloklar.size()) << d.ad;
        for (qsizetype i = 0; i < seriler.size(); ++i) {
            EXPECT_EQ(seriler.at(i).SeriNo, d.bloklar.at(i).seri) << d.ad << " " << i;
            EXPECT_EQ(seriler.at(i).SiraBaslangic, d.bloklar.at(i).ilk) << d.ad << " " << i;
            EXPECT_EQ(seriler.at(i).SiraBitis, d.bloklar.at(i).son) << d.ad << " " << i;
            EXPECT_EQ(seriler.at(i).EksikNo, d.bloklar.at(i).eksik) << d.ad << " " << i;
        }
    }
}

// Unlike BelgeNolariniAc, this function leaves earlier results in place: the block of A1 stays at
// index 0 and the second call adds B 3 to 5 at index 1.
TEST(BelgeSerileriniBul, AppendsToTheCallersBlocks)
{
    TBelgeSerileri seriler;
    EksikBelgeNolariniBul({u"A1"_s}, 5, seriler);
    EksikBelgeNolariniBul({u"B3"_s, u"B5"_s}, 5, seriler);
    ASSERT_EQ(seriler.size(), 2);
    EXPECT_EQ(seriler.at(1).EksikNo, QStringList{u"B 4"_s});
}
