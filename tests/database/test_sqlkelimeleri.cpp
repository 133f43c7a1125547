/*
 * Checks the reserved word list, the captions and colour names of completion items, and the
 * completion list built from them. That list is a pair of parallel lists, the text to insert and
 * the marked-up text to show, so one index must mean the same entry in both. Many checks use fixed
 * positions, so a word added in the middle moves the ones after it.
 */
#include "database/SQLKelimeleri.h"

#include <gtest/gtest.h>

#include <QSet>

using namespace Qt::StringLiterals;

TEST(SQLKelimeleriTesti, ReservedWords)
{
    // The list starts with one entry to show that the words are appended and nothing already there
    // is lost.
    QStringList liste{u"ONCEKI"_s};
    SQLAnahtarKelimeleri(liste);
    ASSERT_EQ(liste.size(), 1 + 282);
    EXPECT_EQ(liste[1], u"ACTION"_s);
    EXPECT_EQ(liste.last(), u"YEARDAY"_s);
    EXPECT_TRUE(liste.contains(u"RDB$DB_KEY"_s));
}

TEST(SQLKelimeleriTesti, CaptionsAndColours)
{
    // Kinds without a caption, such as 6, 8 and -1, give an empty text.
    const QList<QPair<int, QString>> basliklar = {
        {0, u"Deyim"_s},     {1, u"Operatör"_s}, {2, u"Tablo"_s}, {3, u"Sistem Tablosu"_s}, {4, u"Fonksiyon"_s},
        {5, u"Veri Tipi"_s}, {6, QString()},     {7, u"Alan"_s},  {8, QString()},           {-1, QString()},
    };
    for (const auto &[tur, baslik] : basliklar)
        EXPECT_EQ(TamamlamaTuruAdi(tur), baslik) << tur;

    // The lowest byte is red and the highest blue, so 0x0000FF is clRed. A colour without a name
    // becomes $ and eight hex digits.
    EXPECT_EQ(RenkAdi(0x000080), u"clMaroon"_s);
    EXPECT_EQ(RenkAdi(0x008080), u"clOlive"_s);
    EXPECT_EQ(RenkAdi(0x0000FF), u"clRed"_s);
    EXPECT_EQ(RenkAdi(0x123456), u"$00123456"_s);

    TSQLVurgulayiciRenkleri v;
    v.TabloAdi = 0x00ABCDEF;
    TTamamlamaListesi l;
    // With TRenkYok the colour comes from the highlighter's setting for that kind, here the one
    // changed above. A colour passed in wins over it, as for ACIKLAMA, and the unknown kind 9 gets
    // neither caption nor colour tags.
    TamamlamaOgesiEkle(l, v, ttTablo, QString(), TRenkYok, u"PEL_MUH_FIS"_s);
    TamamlamaOgesiEkle(l, v, ttSistemTablosu, QString(), TRenkYok, u"RDB$RELATIONS"_s);
    TamamlamaOgesiEkle(l, v, ttAlan, QString(), 0x008000, u"ACIKLAMA"_s);
    TamamlamaOgesiEkle(l, v, 9, QString(), TRenkYok, u"X"_s);
    EXPECT_EQ(l.EklenecekMetinler, (QStringList{u"PEL_MUH_FIS"_s, u"RDB$RELATIONS"_s, u"ACIKLAMA"_s, u"X"_s}));
    EXPECT_EQ(l.Ogeler[0], u"Tablo\\column{}\\style{+B}\\color{$00ABCDEF}PEL_MUH_FIS\\color{clBlack}\\style{-B}"_s);
    EXPECT_EQ(l.Ogeler[1],
              u"Sistem Tablosu\\column{}\\style{+B}\\color{clOlive}RDB$RELATIONS\\color{clBlack}\\style{-B}"_s);
    EXPECT_EQ(l.Ogeler[2], u"Alan\\column{}\\style{+B}\\color{clGreen}ACIKLAMA\\color{clBlack}\\style{-B}"_s);
    EXPECT_EQ(l.Ogeler[3], u"\\column{}\\style{+B}X\\style{-B}"_s);
}

TEST(SQLKelimeleriTesti, BaseList)
{
    TTamamlamaListesi l;
    TamamlamaListesiOlustur(l, TSQLVurgulayiciRenkleri());
    ASSERT_EQ(l.EklenecekMetinler.size(), l.Ogeler.size());
    EXPECT_EQ(l.EklenecekMetinler[0], u"ALTER DATABASE"_s);
    // The entries come in blocks: 71 statements at 0 to 70, ten functions from 71, then BLOB at
    // 81, the operators from 93 and the reserved words from 109, which have no caption.
    EXPECT_EQ(l.EklenecekMetinler[70], u"WHENEVER"_s);
    EXPECT_EQ(l.EklenecekMetinler.mid(71, 10),
              (QStringList{u"AVG"_s, u"CAST"_s, u"COUNT"_s, u"condition"_s, u"GEN_ID"_s, u"MAX"_s, u"MIN"_s, u"SUM"_s,
                           u"UPPER"_s, u"EXTRACT"_s}));
    EXPECT_EQ(l.EklenecekMetinler[81], u"BLOB"_s);
    EXPECT_EQ(l.EklenecekMetinler[93], u"="_s);
    EXPECT_EQ(l.EklenecekMetinler[108], u"STARTING"_s);
    EXPECT_EQ(l.EklenecekMetinler[109], u"ACTION"_s);
    EXPECT_TRUE(l.Ogeler[109].startsWith(u"\\column{}"_s));

    // Every insert text once, without regard to case.
    QSet<QString> gorulen;
    // The blocks overlap, and the first spelling wins: condition from the functions at 74 keeps
    // the reserved word CONDITION out.
    for (const QString &m : l.EklenecekMetinler) {
        EXPECT_FALSE(gorulen.contains(m.toUpper())) << m.toStdString();
        gorulen.insert(m.toUpper());
    }
    EXPECT_EQ(l.EklenecekMetinler.count(u"AVG"_s), 1);
    EXPECT_EQ(l.EklenecekMetinler.count(u"CONDITION"_s), 0);

    const QString genId = l.Ogeler[75];
    EXPECT_EQ(genId, u"Fonksiyon\\column{}\\style{+B}\\color{clNavy}GEN_ID\\color{clBlack}\\style{-B}"
                     u"\\style{-B}\\color{clBlack}"
                     u"\\style{+B}\\color{clRed}(\\color{clBlack}\\style{-B}<Generator>, <Değer>"
                     u"\\style{+B}\\color{clRed})\\color{clBlack}\\style{-B}"_s);
    EXPECT_TRUE(l.Ogeler[80].contains(u"\\style{+B}FROM\\style{-B}"_s));
}
