/*
 * Checks how notary offices are numbered, updated, read and deleted, each step on the real table
 * and followed by a look at the numbers left in it.
 */
#include "authority/NoterlikTanimlari.h"
#include "database/FbVeritabani.h"
#include "tests/support/TestVeritabani.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using NoterlikTanimlari = TamVeritabaniTesti;

QList<qint64> numaralar()
{
    QList<qint64> l;
    for (const TNoterlik &n : NoterlikListesi())
        l << n.KayitNo;
    return l;
}

TEST_F(NoterlikTanimlari, NewOfficesGetTheLargestNumberPlusOneAndZeroAlwaysAdds)
{
    TNoterlik n{0, u"Kadıköy 3. Noterliği"_s, u"Noter"_s, u"Ali Veli"_s, u"satır 1\nsatır 2"_s};
    // The new number is written back into the record passed in, so the caller can go on with it.
    NoterlikKaydet(n);
    EXPECT_EQ(n.KayitNo, 1);
    for (int i = 0; i < 2; ++i) {
        TNoterlik ayni{0, u"Kadıköy 3. Noterliği"_s, {}, u"Ali Veli"_s, {}};
        NoterlikKaydet(ayni);
    }
    EXPECT_EQ(numaralar(), (QList<qint64>{1, 2, 3})) << "the same name again is a new office";
    // Removing 2 leaves 1 and 3. The next number is 3 + 1 = 4; the gap is not filled.
    NoterlikSil(2);
    TNoterlik yeni{0, u"Beşiktaş Noterliği"_s, {}, u"Ayşe Kaya"_s, {}};
    NoterlikKaydet(yeni);
    EXPECT_EQ(yeni.KayitNo, 4);
    EXPECT_EQ(numaralar(), (QList<qint64>{1, 3, 4}));

    // a stored number updates its office
    TNoterlik degisen{3, u"Üsküdar Noterliği"_s, u"Noter"_s, u"Can Demir"_s, u"logo"_s};
    NoterlikKaydet(degisen);
    EXPECT_EQ(numaralar(), (QList<qint64>{1, 3, 4}));
    TNoterlik okunan;
    ASSERT_TRUE(NoterlikOku(3, okunan));
    EXPECT_EQ(okunan.NoterlikAdi, u"Üsküdar Noterliği"_s);
    EXPECT_EQ(okunan.Logo, u"logo"_s);
    ASSERT_TRUE(NoterlikOku(1, okunan));
    EXPECT_EQ(okunan.Logo, u"satır 1\nsatır 2"_s);
    // Reading a deleted number returns false.
    EXPECT_FALSE(NoterlikOku(2, okunan));
}

} // namespace
