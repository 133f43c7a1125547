#include "common/HesapKodu.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(HesapKodu, AFamilyHoldsItsAccountAndTheCodesThatGoOnAfterASeparator)
{
    const struct
    {
        const char *kod, *aile;
        bool icinde;
    } durumlar[] = {
        // each separator, at every depth
        {"191", "191", true},
        {"191 01", "191", true},
        {"191.01", "191", true},
        {"191-01", "191", true},
        {"191.01.005", "191", true},
        {"191.01.005", "191.01", true},
        {"191-01-005", "191-01", true},
        // a chart mixing separators: each level by its own
        {"191.01 005", "191", true},
        {"191.01 005", "191.01", true},
        {"191-01.5 7", "191-01.5", true},
        {"191.01 005", "191 01", false},
        {"191-01", "191.01", false},
        // a code that only begins like the family
        {"1910", "191", false},
        {"1910.01", "191", false},
        {"191.010", "191.01", false},
        {"19", "191", false},
        {"191", "191.01", false},
        // blanks around either side do not count; no code is of an empty family
        {" 191.01 ", "191", true},
        {"191 01", " 191 ", true},
        {"191", "", false},
        {"", "", false},
        {"191", "  ", false},
        // a family written with a trailing separator is only the code itself
        {"191.01", "191.", false},
        {"191.", "191.", true},
        // separators are plain characters of the code, never patterns
        {"19_01", "19_", false},
        {"19%01", "19%", false},
    };
    for (const auto &d : durumlar) {
        const QString kod = QString::fromUtf8(d.kod), aile = QString::fromUtf8(d.aile);
        EXPECT_EQ(HesapAilesinde(kod, aile), d.icinde) << "\"" << d.kod << "\" in \"" << d.aile << "\"";
        // the families a code lists are exactly the other codes it is of
        const QString a = aile.trimmed();
        if (!a.isEmpty() && a != kod.trimmed()) {
            EXPECT_EQ(HesapKoduAileleri(kod).contains(a), d.icinde) << d.kod << " / " << d.aile;
        }
    }
}

TEST(HesapKodu, TheFamiliesOfACodeAreItsPrefixesBeforeEachSeparatorNearestLast)
{
    const struct
    {
        const char *kod;
        QStringList aileler;
    } durumlar[] = {
        {"120", {}},
        {"1910", {}},
        {"120 01", {u"120"_s}},
        {"120.01.005", {u"120"_s, u"120.01"_s}},
        {"120-01 005.7", {u"120"_s, u"120-01"_s, u"120-01 005"_s}},
        // doubled separators make one level
        {"120 .01", {u"120"_s}},
        {" 320 12345678901 ", {u"320"_s}},
        {"", {}},
    };
    for (const auto &d : durumlar) {
        EXPECT_EQ(HesapKoduAileleri(QString::fromUtf8(d.kod)), d.aileler) << d.kod;
        for (const QString &a : d.aileler)
            EXPECT_TRUE(HesapAilesinde(QString::fromUtf8(d.kod), a)) << d.kod << " / " << a.toStdString();
    }
}

TEST(HesapKodu, TheSqlConditionBindsTheFamilyAndEachSeparator)
{
    EXPECT_EQ(HesapAilesiSqlKosulu(u"F.HESAP_KODU"_s, u"AILE"_s),
              u"(F.HESAP_KODU=:AILE0 OR F.HESAP_KODU STARTING WITH :AILE1 OR F.HESAP_KODU STARTING WITH :AILE2 OR "
              "F.HESAP_KODU STARTING WITH :AILE3)"_s);
    EXPECT_EQ(HesapAilesiSqlDegerleri(u" 191 "_s), QStringList({u"191"_s, u"191."_s, u"191-"_s, u"191 "_s}));
    for (const QString &d : HesapAilesiSqlDegerleri(u"191'; --"_s))
        EXPECT_TRUE(d.startsWith(u"191'; --"_s)) << "the code goes into the values, never into the text";
}
