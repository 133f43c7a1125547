#include "common/TurkceMetin.h"

#include <QLocale>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct Donusum
{
    QString girdi;
    QString beklenen;
};

} // namespace

TEST(TurkceMetin, BuyukHarfeCevirirNoktaliVeNoktasizIAyriKalir)
{
    const std::vector<Donusum> durumlar = {
        {u"istanbul ılık"_s, u"İSTANBUL ILIK"_s},
        {u"çiğ öğüş"_s, u"ÇİĞ ÖĞÜŞ"_s},
        {u"İIiı"_s, u"İIİI"_s},
        // Only the Turkish letters and a-z change; other characters stay as they are.
        {u"café ß 12.5-x"_s, u"CAFé ß 12.5-X"_s},
        {QString(), QString()},
    };
    for (const Donusum &d : durumlar) {
        EXPECT_EQ(TurkceBuyukHarfeCevir(d.girdi), d.beklenen) << d.girdi.toStdString();
        EXPECT_EQ(BuyukHarfeCevirTR(d.girdi), d.beklenen) << d.girdi.toStdString();
    }
}

TEST(TurkceMetin, KucukHarfeCevirirNoktaliVeNoktasizIAyriKalir)
{
    const std::vector<Donusum> durumlar = {
        {u"ISPARTA İZMİR"_s, u"ısparta izmir"_s},
        {u"ÇĞÖŞÜ"_s, u"çğöşü"_s},
        {u"İIiı"_s, u"iıiı"_s},
        // Other letters by their own lower case, also outside the basic plane (Deseret capital long I).
        {u"CAFÉ Ω 𐐀"_s, u"café ω 𐐨"_s},
        {QString(), QString()},
    };
    for (const Donusum &d : durumlar) {
        EXPECT_EQ(TurkceKucukHarfeCevir(d.girdi), d.beklenen) << d.girdi.toStdString();
        EXPECT_EQ(KucukHarfeCevirTR(d.girdi), d.beklenen) << d.girdi.toStdString();
    }
}

TEST(TurkceMetin, TekHarf)
{
    EXPECT_EQ(BuyukHarfTR(u'i'), QChar(u'İ'));
    EXPECT_EQ(BuyukHarfTR(u'ı'), QChar(u'I'));
    EXPECT_EQ(BuyukHarfTR(u'ş'), QChar(u'Ş'));
    EXPECT_EQ(BuyukHarfTR(u'é'), QChar(u'É'));
    EXPECT_EQ(KucukHarfTR(u'I'), QChar(u'ı'));
    EXPECT_EQ(KucukHarfTR(u'İ'), QChar(u'i'));
    EXPECT_EQ(KucukHarfTR(u'Ğ'), QChar(u'ğ'));
    EXPECT_EQ(KucukHarfTR(u'7'), QChar(u'7'));
}

TEST(TurkceMetin, YerelAyardanBagimsiz)
{
    const QLocale onceki;
    for (const QLocale &yerel : {QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::Turkish)}) {
        QLocale::setDefault(yerel);
        EXPECT_EQ(TurkceBuyukHarfeCevir(u"iı"_s), u"İI"_s);
        EXPECT_EQ(TurkceKucukHarfeCevir(u"İI"_s), u"iı"_s);
    }
    QLocale::setDefault(onceki);
}
