#include "common/Cevirmeler_Metin.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct Donusum
{
    QString girdi;
    QString beklenen;
};

} // namespace

TEST(Metin, Kirp)
{
    const std::vector<Donusum> durumlar = {
        {u"  a b \t\r\n"_s, u"a b"_s},
        {u"\x01x\x1f"_s, u"x"_s},
        // Only code 32 and below: a no-break space is part of the text.
        {u"\u00A0x\u00A0"_s, u"\u00A0x\u00A0"_s},
        {u"   "_s, QString()},
        {QString(), QString()},
    };
    for (const Donusum &d : durumlar)
        EXPECT_EQ(MetniKirp(d.girdi), d.beklenen) << d.girdi.toStdString();
}

TEST(Metin, AyraclaraGoreBol)
{
    struct Durum
    {
        QString metin;
        QString ayiraclar;
        bool bosVerme;
        bool ayiracDahil;
        QStringList beklenen;
    };
    const std::vector<Durum> durumlar = {
        {QString(), u","_s, false, false, {}},
        {QString(), u","_s, true, false, {}},
        {u" , "_s, u","_s, true, false, {u","_s}},
        {u" , "_s, u","_s, false, false, {QString(), QString()}},
        {u"a,b"_s, u","_s, false, true, {u"a,"_s, u"b"_s}},
        {u"a,,b"_s, u","_s, false, false, {u"a"_s, QString(), u"b"_s}},
        {u"a,,b"_s, u","_s, true, false, {u"a"_s, u"b"_s}},
        {u"a;b;"_s, u";"_s, false, false, {u"a"_s, u"b"_s, QString()}},
        {u"a;b;"_s, u";"_s, true, false, {u"a"_s, u"b"_s}},
        {u"a;b;"_s, u";"_s, false, true, {u"a;"_s, u"b;"_s, QString()}},
        // Any character of the set cuts; parts lose blanks and control characters at both ends.
        {u" x = 1 ,\ty=2 "_s, u"=,"_s, true, false, {u"x"_s, u"1"_s, u"y"_s, u"2"_s}},
        {u"  tek  "_s, u","_s, true, false, {u"tek"_s}},
        {u","_s, u","_s, false, false, {QString(), QString()}},
        {u"abc"_s, QString(), false, false, {u"abc"_s}},
    };
    for (const Durum &d : durumlar) {
        EXPECT_EQ(AyraclaraGoreBol(d.metin, d.ayiraclar, d.bosVerme, d.ayiracDahil), d.beklenen)
            << d.metin.toStdString() << " / " << d.bosVerme << d.ayiracDahil;
        if (!d.ayiracDahil) {
            EXPECT_EQ(MetniAyir(d.metin, d.ayiraclar, d.bosVerme), d.beklenen) << d.metin.toStdString();
        }
    }
}

TEST(Metin, KelimeAyirma)
{
    struct Durum
    {
        QString metin;
        QStringList kelimeler;
        QStringList bosluklaNoktadan;
        QString fazlaBoslukSiz;
    };
    const std::vector<Durum> durumlar = {
        {u"12/2019 A.Ş."_s, {u"12/2019"_s, u"A"_s, u"Ş"_s}, {u"12/2019"_s, u"A."_s, u"Ş."_s}, u"12/2019 A Ş"_s},
        {u"A-B  C"_s, {u"A"_s, u"B"_s, u"C"_s}, {u"A-B"_s, u"C"_s}, u"A B C"_s},
        // ":" to "@", "\" and "_" cut; "[", "|", "~" and letters beyond ASCII belong to words.
        {u"a:b;c<d=e>f?g@h\\i_j[k|l~ğ"_s,
         {u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s, u"f"_s, u"g"_s, u"h"_s, u"i"_s, u"j[k|l~ğ"_s},
         {u"a:b;c<d=e>f?g@h\\i_j[k|l~ğ"_s},
         u"a b c d e f g h i j[k|l~ğ"_s},
        {u"Ali.Veli"_s, {u"Ali"_s, u"Veli"_s}, {u"Ali."_s, u"Veli"_s}, u"Ali Veli"_s},
        // Nothing but separators: the trimmed text itself is the one word.
        {u" -.- "_s, {u"-.-"_s}, {u"-."_s, u"-"_s}, u"-.-"_s},
        {QString(), {}, {}, QString()},
    };
    for (const Durum &d : durumlar) {
        EXPECT_EQ(KelimelereAyir(d.metin), d.kelimeler) << d.metin.toStdString();
        EXPECT_EQ(BoslukVeNoktadanAyir(d.metin), d.bosluklaNoktadan) << d.metin.toStdString();
        EXPECT_EQ(FazlaBosluklariSil(d.metin), d.fazlaBoslukSiz) << d.metin.toStdString();
    }
}

TEST(Metin, MetniSatirlaraBol)
{
    struct Durum
    {
        QString metin;
        int genislik;
        QStringList beklenen;
    };
    const std::vector<Durum> durumlar = {
        {u"Bu bir deneme metnidir."_s, 10, {u"Bu bir "_s, u"deneme "_s, u"metnidir."_s}},
        // A word that fills the line exactly gets no blank after it.
        {u"abcde fg"_s, 5, {u"abcde"_s, u"fg "_s}},
        // A word longer than the width is cut; an empty line before it is still written.
        {u"abcdefgh ij"_s, 5, {QString(), u"abcde"_s, u"ij "_s}},
        // After "." no blank: "A.B." is two words on one line.
        {u"A.B. C"_s, 10, {u"A.B.C "_s}},
        {QString(), 10, {QString()}},
    };
    for (const Durum &d : durumlar)
        EXPECT_EQ(MetniSatirlaraBol(d.metin, d.genislik), d.beklenen) << d.metin.toStdString();
}

TEST(Metin, YildizliMaskeUyar)
{
    struct Durum
    {
        QString metin;
        QString maske;
        bool beklenen;
    };
    const std::vector<Durum> durumlar = {
        {u"RAPOR.FR3"_s, u"*.FR3"_s, true}, {u"RAPOR.fr3"_s, u"*.FR3"_s, false},  {u"abab"_s, u"*ab"_s, false},
        {u"abcab"_s, u"*ab"_s, false},      {u"xab"_s, u"*ab"_s, true},           {u"ab"_s, u"*abc"_s, false},
        {u"abc"_s, u"a?c"_s, true},         {u"abcd"_s, u"a?c"_s, false},         {u"abc"_s, u"a*c"_s, true},
        {u"ac"_s, u"a*c"_s, false},         {u"RAPOR1.FR3"_s, u"RAPOR*"_s, true}, {u"RAPO"_s, u"RAPOR*"_s, false},
        {u"xxABCxx"_s, u"*B?x*"_s, true},   {u"xxABCxx"_s, u"*Bx*"_s, false},     {u"ab"_s, u"*ab*"_s, true},
        {u"anything"_s, QString(), true},   {u"anything"_s, u"*"_s, true},        {QString(), u"**"_s, true},
        {QString(), u"?"_s, false},         {QString(), u"*a"_s, false},
    };
    for (const Durum &d : durumlar)
        EXPECT_EQ(YildizliMaskeUyar(d.metin, d.maske), d.beklenen)
            << d.metin.toStdString() << " ~ " << d.maske.toStdString();
}

TEST(Metin, Parcalar)
{
    EXPECT_EQ(SagdanAl(u"12345"_s, 2), u"45"_s);
    EXPECT_EQ(SagdanAl(u"12"_s, 5), u"12"_s);
    EXPECT_EQ(SagdanAl(QString(), 3), QString());
    EXPECT_EQ(SagdanAl(u"12"_s, 0), QString());
    EXPECT_EQ(SagdanAl(u"12"_s, -1), QString());

    const std::vector<Donusum> parantez = {
        {u"Ankara (Merkez) x"_s, u"Merkez"_s},
        {u"a)b(c)"_s, QString()},
        {u"a(b"_s, QString()},
        {u"a)b"_s, QString()},
        {u"()"_s, QString()},
        {u"(a(b)c)"_s, u"a(b"_s},
    };
    for (const Donusum &d : parantez)
        EXPECT_EQ(ParantezIciniAl(d.girdi), d.beklenen) << d.girdi.toStdString();

    EXPECT_EQ(IkiKarakterArasiniAl(u"a|b|c|d"_s, u'|'), u"b"_s);
    EXPECT_EQ(IkiKarakterArasiniAl(u"a||b"_s, u'|'), QString());
    EXPECT_EQ(IkiKarakterArasiniAl(u"a|b"_s, u'|'), QString());
    EXPECT_EQ(IkiKarakterArasiniAl(u"ab"_s, u'|'), QString());

    const std::vector<Donusum> ilkBolum = {
        {u"120.01 Alıcılar"_s, u"120"_s}, {u"120 01"_s, u"120"_s}, {u"ab"_s, u"ab"_s}, {u".x"_s, QString()}};
    for (const Donusum &d : ilkBolum)
        EXPECT_EQ(IlkBolumuAl(d.girdi), d.beklenen) << d.girdi.toStdString();

    EXPECT_EQ(KarakteriSil(u"1.234.567"_s, u"."_s), u"1234567"_s);
    EXPECT_EQ(KarakteriSil(u"aAa"_s, u"a"_s), u"A"_s);
    EXPECT_EQ(KarakteriSil(u"abc"_s, QString()), u"abc"_s);

    for (const auto islem : {SadeceRakamlar, MetindekiRakamlar}) {
        EXPECT_EQ(islem(u"(0212) 555-12 34"_s), u"02125551234"_s);
        // Only 0-9: Arabic-Indic and full-width digits are not digits here.
        EXPECT_EQ(islem(u"1\u0663\uFF124"_s), u"14"_s);
        EXPECT_EQ(islem(u"abc"_s), QString());
    }
}

TEST(Metin, UstKodlar)
{
    struct Durum
    {
        QString kod;
        QString sonParcasiz;
        QString ustKod;
    };
    const std::vector<Durum> durumlar = {
        {u"120 01 005"_s, u"120 01"_s, u"120 01"_s},
        {u"120 01"_s, u"120"_s, u"120"_s},
        {u"  120   01  005 "_s, u"120 01"_s, u"120 01"_s},
        {u"120"_s, QString(), u"12"_s},
        {u"12"_s, QString(), u"1"_s},
        {u"1"_s, QString(), QString()},
        {u"1200"_s, QString(), QString()},
        {u"120   "_s, QString(), u"12"_s},
        {QString(), QString(), QString()},
    };
    for (const Durum &d : durumlar) {
        EXPECT_EQ(SonParcayiAt(d.kod), d.sonParcasiz) << d.kod.toStdString();
        EXPECT_EQ(UstKoduBul(d.kod), d.ustKod) << d.kod.toStdString();
    }
}

TEST(Metin, RakamTestleri)
{
    const std::vector<std::pair<QString, bool>> durumlar = {
        {u"0123456789"_s, true}, {QString(), true}, {u"12 3"_s, false},
        {u"-12"_s, false},       {u"1,5"_s, false}, {u"\u0663"_s, false},
    };
    for (const auto &[metin, beklenen] : durumlar) {
        EXPECT_EQ(TumuRakamMi(metin), beklenen) << metin.toStdString();
        EXPECT_EQ(RakamlardanMiOlusur(metin), beklenen) << metin.toStdString();
        EXPECT_EQ(HepsiRakamMi(metin), beklenen) << metin.toStdString();
    }
}
