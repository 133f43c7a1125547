/*
 * Pins down letter conversion that follows Turkish rules whatever the default locale is: case,
 * word capitals, reduction to Latin letters, sort keys and suffixes. Most tests are tables of
 * input and expected text handed to one helper, and where several functions share a table they
 * must all give the same results. Single-character forms are instead compared with the text forms
 * over the whole 16-bit range. The locale test changes process-wide state and puts it back before
 * it ends.
 */
#include "common/Cevirmeler_Harf.h"

#include <QLocale>
#include <functional>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// QString equality treats null and empty alike, so a row of QString() asks only for an empty
// result.
struct Donusum
{
    QString girdi;
    QString beklenen;
};

using MetinIslemi = std::function<QString(const QString &)>;

// A mismatch does not stop the loop, so one run reports each failing row with the function's name
// and the input.
void Dogrula(const char *ad, const MetinIslemi &islem, const std::vector<Donusum> &durumlar)
{
    for (const Donusum &d : durumlar)
        EXPECT_EQ(islem(d.girdi), d.beklenen) << ad << ": " << d.girdi.toStdString();
}

} // namespace

TEST(Harf, BuyukHarfeCevirir)
{
    const std::vector<Donusum> durumlar = {
        {u"iıİI"_s, u"İIİI"_s},
        {u"şeker"_s, u"ŞEKER"_s},
        {u"istanbul ılık"_s, u"İSTANBUL ILIK"_s},
        {u"çiğ öğüş"_s, u"ÇİĞ ÖĞÜŞ"_s},
        // Only a-z and the Turkish letters change: â, é, ß, Greek and the rest stay.
        {u"café ß âîû ω 12.5-x"_s, u"CAFé ß âîû ω 12.5-X"_s},
        {QString(), QString()},
    };
    Dogrula("TurkceBuyukHarfeCevir", TurkceBuyukHarfeCevir, durumlar);
    Dogrula("BuyukHarfeCevirTR", BuyukHarfeCevirTR, durumlar);
    Dogrula("TurkceUpperCase", TurkceUpperCase, durumlar);
}

TEST(Harf, KucukHarfeCevirir)
{
    const std::vector<Donusum> durumlar = {
        {u"iıİI"_s, u"iıiı"_s},
        {u"ISPARTA İZMİR"_s, u"ısparta izmir"_s},
        {u"ÇĞÖŞÜ"_s, u"çğöşü"_s},
        {u"Łódź"_s, u"Łódź"_s},
        {u"CAFÉ Ω ÂÎÛ"_s, u"cafÉ Ω ÂÎÛ"_s},
        // Two UTF-16 units of a letter outside the basic plane are left alone, not split.
        {u"A𐐀B"_s, u"a𐐀b"_s},
        {QString(), QString()},
    };
    Dogrula("TurkceKucukHarfeCevir", TurkceKucukHarfeCevir, durumlar);
    Dogrula("KucukHarfeCevirTR", KucukHarfeCevirTR, durumlar);
    Dogrula("TurkceLowerCase", TurkceLowerCase, durumlar);
}

TEST(Harf, TekHarfTumKarakterlerdeMetinleAyni)
{
    // The character and text forms share one mapping; every 16-bit code, 0 included, gives the same result.
    for (unsigned k = 0; k <= 0xFFFF; ++k) {
        const QChar c{char16_t(k)};
        const QString tek(c);
        // ASSERT ends the test at the first bad code instead of printing thousands of failures.
        ASSERT_EQ(TurkceBuyukHarf(c), TurkceBuyukHarfeCevir(tek).at(0)) << k;
        ASSERT_EQ(BuyukHarfTR(c), TurkceBuyukHarf(c)) << k;
        ASSERT_EQ(TurkceKucukHarf(c), TurkceKucukHarfeCevir(tek).at(0)) << k;
        ASSERT_EQ(KucukHarfTR(c), TurkceKucukHarf(c)) << k;
    }
    // The loop only proves that the forms agree with one another; these fixed values also catch a
    // mapping that is wrong in both.
    EXPECT_EQ(BuyukHarfTR(QChar(0)), QChar(0));
    EXPECT_EQ(KucukHarfTR(QChar(0)), QChar(0));
    EXPECT_EQ(BuyukHarfTR(u'i'), QChar(u'İ'));
    EXPECT_EQ(KucukHarfTR(u'I'), QChar(u'ı'));
}

TEST(Harf, YerelAyardanBagimsiz)
{
    // A default-constructed QLocale takes the current default, so it must be made before the loop
    // calls setDefault.
    const QLocale onceki;
    for (const QLocale &yerel : {QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::Turkish)}) {
        QLocale::setDefault(yerel);
        EXPECT_EQ(TurkceBuyukHarfeCevir(u"iı"_s), u"İI"_s);
        EXPECT_EQ(TurkceKucukHarfeCevir(u"İI"_s), u"iı"_s);
        EXPECT_EQ(TurkceSiralamaAnahtari(u"Çı"_s), u"C\u00FEi\u00FE"_s);
    }
    QLocale::setDefault(onceki);
}

TEST(Harf, BasHarfleriBuyutur)
{
    // The rest of each word is lowered. A slash, full stop, comma, colon, semicolon or closing
    // bracket starts a new word; an opening parenthesis, apostrophe or hyphen does not, hence
    // "(a)B" and "F-g".
    const std::vector<Donusum> durumlar = {
        {u"ahmet yılmaz"_s, u"Ahmet Yılmaz"_s},
        {u"İSTANBUL/KADIKÖY"_s, u"İstanbul/Kadıköy"_s},
        {u"(a)b"_s, u"(a)B"_s},
        {u"3.kat"_s, u"3.Kat"_s},
        {u"ALİ'NİN"_s, u"Ali'nin"_s},
        {u"a,b:c;d]e}f-g"_s, u"A,B:C;D]E}F-g"_s},
        // A tab or line feed starts a word like a blank.
        {u"ışık\tımız\nİLK"_s, u"Işık\tImız\nİlk"_s},
        {QString(), QString()},
    };
    Dogrula("TurkceBasHarfleriBuyut", TurkceBasHarfleriBuyut, durumlar);
    Dogrula("BasHarfleriBuyutTR", BasHarfleriBuyutTR, durumlar);
}

TEST(Harf, LatineCevirir)
{
    Dogrula("TurkceHarfleriBuyukLatineCevir", TurkceHarfleriBuyukLatineCevir,
            {
                {u"ÇçĞğİıÖöŞşÜü"_s, u"CCGGIIOOSSUU"_s},
                {u"Iiéâ 1-2"_s, u"IIéâ 1-2"_s},
            });
    Dogrula("TurkceHarfleriLatineCevir", TurkceHarfleriLatineCevir,
            {
                {u"ÇçĞğİıÖöŞşÜü"_s, u"CcGgIiOoSsUu"_s},
                {u"Işık Iİiı é"_s, u"Isik IIii é"_s},
            });
    // Each character outside the code alphabet becomes its own underscore, with no merging: "/é"
    // ends as two.
    Dogrula("KodaUygunMetin", KodaUygunMetin,
            {
                {u"Şirket Adı 2"_s, u"SIRKET_ADI_2"_s},
                {u"a-b.c/é"_s, u"A_B_C__"_s},
                {QString(), QString()},
            });
}

TEST(Harf, SiralamaAnahtari)
{
    // A Turkish letter becomes its base letter plus a mark above every ASCII code. So "çam" gives
    // c, 00FF, a, m, which sorts after "cam" yet before "dam". The dotless ı is the marked one
    // among small letters, İ among capitals.
    EXPECT_EQ(TurkceSiralamaAnahtari(u"ÇçĞğIıİiÖöŞşÜü"_s),
              u"C\u00FEc\u00FFG\u00FEg\u00FFIi\u00FEI\u00FFiO\u00FEo\u00FFS\u00FEs\u00FFU\u00FEu\u00FF"_s);
    EXPECT_EQ(TurkceSiralamaAnahtari(u"abc 12"_s), u"abc 12"_s);

    // Each row is in ascending order by its keys, compared in 16-bit code order.
    const std::vector<std::vector<QString>> siralar = {
        {u"Cam"_s, u"Çam"_s, u"Dam"_s}, {u"Sal"_s, u"Şal"_s, u"Tal"_s}, {u"Gol"_s, u"Göl"_s, u"Gül"_s},
        {u"cam"_s, u"çam"_s, u"dam"_s}, {u"kil"_s, u"kıl"_s, u"kjl"_s}, {u"I"_s, u"İ"_s, u"J"_s},
    };
    for (const auto &sira : siralar) {
        // Checking neighbours is enough, since the order is transitive.
        for (size_t i = 1; i < sira.size(); ++i)
            EXPECT_LT(TurkceSiralamaAnahtari(sira[i - 1]), TurkceSiralamaAnahtari(sira[i]))
                << sira[i - 1].toStdString() << " < " << sira[i].toStdString();
    }
}

TEST(Harf, BuyukHarfMi)
{
    for (const QChar c : u"AIZÇÖÜĞİŞ"_s)
        EXPECT_TRUE(BuyukHarfMi(c)) << QString(c).toStdString();
    // Â and É are refused although Unicode counts them as capitals.
    for (const QChar c : u"azçöüğışi1 .ÂÉ"_s)
        EXPECT_FALSE(BuyukHarfMi(c)) << QString(c).toStdString();
}

TEST(Harf, EkEkle)
{
    struct Durum
    {
        QString kelime;
        // True puts an apostrophe between word and suffix.
        bool kesme;
        QString ilgi;
        QString bildirme;
    };
    // The last vowel picks the suffix vowel, a final vowel adds n to the first suffix, and a final
    // hard consonant turns d into t in the second. "Ordu" gives "nun" and "dur", "Türk" gives "ün"
    // and "tür". The word itself is not softened, and one without a vowel, like "BRT", comes back
    // unchanged, without even an apostrophe.
    const std::vector<Durum> durumlar = {
        {u"Ali"_s, true, u"Ali'nin"_s, u"Ali'dir"_s},
        {u"AHMET"_s, true, u"AHMET'İN"_s, u"AHMET'TİR"_s},
        {u"Ahmet"_s, true, u"Ahmet'in"_s, u"Ahmet'tir"_s},
        {u"Ahmet"_s, false, u"Ahmetin"_s, u"Ahmettir"_s},
        {u"KAPI"_s, true, u"KAPI'NIN"_s, u"KAPI'DIR"_s},
        {u"Türk"_s, true, u"Türk'ün"_s, u"Türk'tür"_s},
        {u"Ordu"_s, true, u"Ordu'nun"_s, u"Ordu'dur"_s},
        {u"MÜDÜR"_s, true, u"MÜDÜR'ÜN"_s, u"MÜDÜR'DÜR"_s},
        {u"Kitap"_s, true, u"Kitap'ın"_s, u"Kitap'tır"_s},
        {u"Göç"_s, true, u"Göç'ün"_s, u"Göç'tür"_s},
        // The last letter decides the case of the suffix.
        {u"AYŞe"_s, true, u"AYŞe'nin"_s, u"AYŞe'dir"_s},
        {u"BRT"_s, true, u"BRT"_s, u"BRT"_s},
        {QString(), true, QString(), QString()},
    };
    for (const Durum &d : durumlar) {
        EXPECT_EQ(IlgiEkiEkle(d.kelime, d.kesme), d.ilgi) << d.kelime.toStdString();
        EXPECT_EQ(BildirmeEkiEkle(d.kelime, d.kesme), d.bildirme) << d.kelime.toStdString();
    }
}
