/*
 * Fixes the exact results of text helpers for postal addresses, personal names, phone numbers,
 * document numbers, provinces, titles and unit codes. Most tests are tables of an input and its
 * expected output, blanks included. Where a function fills an output parameter, the tests put old
 * values in it first, so a field left untouched is noticed. The built-in province list is only
 * read through a shared constant reference; changes are tried on a separate local list.
 */
#include "common/Cevirmeler_Adres.h"
#include "common/Cevirmeler_Harf.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Puts the nine fields on one line for the failure message. Empty fields keep their place between
// the bars, so a value that landed in the wrong field can be seen.
std::string Yaz(const TPostaAdresi &a)
{
    return QStringList{a.Mahalle, a.Cadde, a.Sokak, a.Diger, a.Kapi, a.Daire, a.PostaKodu, a.Ilce, a.Il}
        .join(u" | ")
        .toStdString();
}

} // namespace

TEST(Adres, AdresiAyristir)
{
    struct Durum
    {
        QString metin;
        TPostaAdresi beklenen;
    };
    // Fields: Mahalle, Cadde, Sokak, Diger, Kapi, Daire, PostaKodu, Ilce, Il.
    const std::vector<Durum> durumlar = {
        {u"Caferağa Mah. Moda Cad. No:12 D:3 34710 Kadıköy/İstanbul"_s,
         {u"Caferağa"_s, u"Moda"_s, {}, {}, u"12"_s, u"3"_s, u"34710"_s, u"Kadıköy"_s, u"İstanbul"_s}},
        {u"Atatürk Cd. No: 5/2 Çankaya/Ankara"_s,
         {{}, u"Atatürk"_s, {}, {}, u"5"_s, u"2"_s, {}, u"Çankaya"_s, u"Ankara"_s}},
        // A single word after the last digit is dropped.
        {u"Gül Sk. No 3 Ankara"_s, {{}, {}, u"Gül"_s, {}, u"3"_s, {}, {}, {}, {}}},
        // Line breaks, "Daire:" and a "-" between district and province.
        {u"  Bağdat Cad.\r\nGöztepe Mah. 123. Sok. No:7 Daire:4\nKadıköy - İstanbul "_s,
         {u"Göztepe"_s, u"Bağdat"_s, u"123"_s, {}, u"7"_s, u"4"_s, {}, u"Kadıköy"_s, u"İstanbul"_s}},
        // Full keywords in any case; "No." before the numbers.
        {u"Fevzipaşa MAHALLESİ Gazi Bulvarı Çınar sokağı No.9/2 35250 Konak/İzmir"_s,
         {u"Fevzipaşa"_s, u"Gazi"_s, u"Çınar"_s, {}, u"9"_s, u"2"_s, u"35250"_s, u"Konak"_s, u"İzmir"_s}},
        // "PK" goes; the last long number is the postal code.
        {u"Kızılay Mah. Atatürk Blv. No:15 PK 06420 Çankaya/Ankara"_s,
         {u"Kızılay"_s, u"Atatürk"_s, {}, {}, u"15"_s, {}, u"06420"_s, u"Çankaya"_s, u"Ankara"_s}},
        // What no keyword claims is Diger, in capitals, up to the trailing numbers.
        {u"Yeşil Sitesi A Blok 12/4 Nilüfer/Bursa"_s,
         {{}, {}, {}, u"YEŞİL SİTESİ A BLOK"_s, u"12"_s, u"4"_s, {}, u"Nilüfer"_s, u"Bursa"_s}},
        {u"Organize Sanayi Bölgesi 5. Cadde No: 8 Manisa"_s,
         {{}, u"Organize Sanayi Bölgesi 5"_s, {}, {}, u"8"_s, {}, {}, {}, {}}},
        // Without a digit nothing is cut and no district or province is taken.
        {u"Merkez Mah. Cumhuriyet Cad. Bursa/Nilüfer"_s,
         {u"Merkez"_s, u"Cumhuriyet"_s, {}, u"BURSA/NİLÜFER"_s, {}, {}, {}, {}, {}}},
        {QString(), {}},
        {u" \r\n "_s, {}},
    };
    // "No: 5/2" is split at the slash into door 5 and flat 2. A number in front of a street
    // keyword stays with the street name, as in "123. Sok." and "5. Cadde", and is not taken for
    // the door. All parts are texts, so the postal code 06420 keeps its zero. Capitals in Diger
    // follow Turkish rules: "Nilüfer" becomes "NİLÜFER".
    for (const Durum &d : durumlar) {
        TPostaAdresi adres;
        // The old text must be gone even when the address is empty or holds only blanks, where all
        // fields are expected empty.
        adres.Diger = u"önceki"_s;
        AdresiAyristir(d.metin, adres);
        EXPECT_EQ(adres, d.beklenen) << d.metin.toStdString() << "\n  got:  " << Yaz(adres)
                                     << "\n  want: " << Yaz(d.beklenen);
    }
}

TEST(Adres, AdresBirlestir)
{
    struct Durum
    {
        // Same order as the parameters of AdresBirlestir. All are QStrings, so the compiler does
        // not notice two that are swapped; AcikAdresOlustur takes the province before the district
        // and the flat after both.
        QString mahalle, caddeSokak, kapi, daire, ilce, il, postaKodu;
        QString beklenen;
    };
    // The postal code 34710 is passed in but does not appear in the result. "MH." is added unless
    // the quarter already holds a form such as "Mah.", "Mahallesi" or "mh."; the bare word
    // "Mahalle" does not count. Five blanks stand before the district, and the slash after it
    // comes only with a province. An empty quarter leaves a leading blank, and a flat without a
    // door gives "NO:/2".
    const std::vector<Durum> durumlar = {
        {u"Caferağa"_s, u"Moda Cad."_s, u"12"_s, u"3"_s, u"Kadıköy"_s, u"İstanbul"_s, u"34710"_s,
         u"Caferağa MH. Moda Cad. NO:12/3     Kadıköy/İstanbul"_s},
        {u"Caferağa Mah."_s,
         u"Moda Cad."_s,
         u"12"_s,
         {},
         u"Kadıköy"_s,
         {},
         {},
         u"Caferağa Mah. Moda Cad. NO:12     Kadıköy"_s},
        {u"Fevzipaşa Mahallesi"_s,
         u"Gazi Blv."_s,
         {},
         {},
         u"Konak"_s,
         u"İzmir"_s,
         {},
         u"Fevzipaşa Mahallesi Gazi Blv.     Konak/İzmir"_s},
        {u"Atatürk mh. 2"_s,
         u"Gül Sk."_s,
         {},
         {},
         u"Bornova"_s,
         u"İzmir"_s,
         {},
         u"Atatürk mh. 2 Gül Sk.     Bornova/İzmir"_s},
        {u"Yeni Mahalle"_s, u"X Sk."_s, u"1"_s, {}, u"Merkez"_s, {}, {}, u"Yeni Mahalle MH. X Sk. NO:1     Merkez"_s},
        {{}, u"Atatürk Cd."_s, u"5"_s, {}, u"Çankaya"_s, u"Ankara"_s, {}, u" Atatürk Cd. NO:5     Çankaya/Ankara"_s},
        {u"  Merkez  "_s, u" X Sk. "_s, {}, u" 2 "_s, u" Ova "_s, {}, {}, u"Merkez MH. X Sk. NO:/2     Ova"_s},
    };
    for (const Durum &d : durumlar)
        EXPECT_EQ(AdresBirlestir(d.mahalle, d.caddeSokak, d.kapi, d.daire, d.ilce, d.il, d.postaKodu), d.beklenen)
            << d.mahalle.toStdString();

    // The endings "CD." and "SK." are added only when both names are given. A street alone stays
    // as it is, and a side street alone keeps the joining blank in front: " Gül".
    const std::vector<std::tuple<QString, QString, QString>> caddeSokak = {
        {u"Moda"_s, u"Gül"_s, u"Moda CD. Gül SK."_s},
        {u" Moda "_s, u" Gül "_s, u"Moda CD. Gül SK."_s},
        {u"Moda"_s, {}, u"Moda"_s},
        {{}, u"Gül"_s, u" Gül"_s},
        {{}, {}, {}},
    };
    for (const auto &[cadde, sokak, beklenen] : caddeSokak)
        EXPECT_EQ(CaddeSokakBirlestir(cadde, sokak), beklenen) << cadde.toStdString() << "/" << sokak.toStdString();
}

TEST(Adres, AdSoyadAyir)
{
    struct Durum
    {
        QString adSoyad;
        int azami;
        QString adi, soyadi;
    };
    // Up to four parts the split is fixed: 1 and 0, 1 and 1, 2 and 1, 2 and 2. A dot ends a part
    // even without a blank, so "A.Kaya" has two; a comma does not. With limit 10, "Abdullah" fits
    // but "Abdullah Mehmet" has 15 characters, so "Mehmet" moves to the surname. "Mehmet Ali"
    // fills exactly 10, and "Kaya" and "Yılmaz" then appear in neither field.
    const std::vector<Durum> durumlar = {
        {u"Ali"_s, 30, u"Ali"_s, {}},
        {u"Ali Kaya"_s, 30, u"Ali"_s, u"Kaya"_s},
        {u"Ali Rıza Kaya"_s, 30, u"Ali Rıza"_s, u"Kaya"_s},
        {u"A. Kaya"_s, 30, u"A."_s, u"Kaya"_s},
        {u"A.Kaya"_s, 30, u"A."_s, u"Kaya"_s},
        {u"Kaya, Ali"_s, 30, u"Kaya,"_s, u"Ali"_s},
        {u"  Ali   Kaya  "_s, 30, u"Ali"_s, u"Kaya"_s},
        {u"Mehmet Ali Kaya Yılmaz"_s, 30, u"Mehmet Ali"_s, u"Kaya Yılmaz"_s},
        // The length limit counts only from five parts on.
        {u"Mehmet Ali Kaya Yılmaz"_s, 3, u"Mehmet Ali"_s, u"Kaya Yılmaz"_s},
        // Five parts: half of 5 rounds to 2; seven: to 4; nine: to 4.
        {u"Ahmet Mehmet Ali Kaya Yılmaz"_s, 30, u"Ahmet Mehmet"_s, u"Ali Kaya Yılmaz"_s},
        {u"A B C D E F"_s, 30, u"A B C"_s, u"D E F"_s},
        {u"A B C D E F G"_s, 30, u"A B C D"_s, u"E F G"_s},
        {u"A B C D E F G H I"_s, 30, u"A B C D"_s, u"E F G H I"_s},
        // A part that does not fit the first names goes to the surname; the surname stops at the first misfit.
        {u"Abdullah Mehmet Ali Kaya Yılmaz"_s, 10, u"Abdullah"_s, u"Mehmet Ali"_s},
        {QString(), 30, {}, {}},
    };
    for (const Durum &d : durumlar) {
        // Both fields start filled, so an empty name must clear them, and a single name must clear
        // the surname.
        TAdiSOyadi ad{u"x"_s, u"y"_s};
        AdSoyadAyir(d.adSoyad, d.azami, ad);
        EXPECT_EQ(ad.Adi, d.adi) << d.adSoyad.toStdString();
        EXPECT_EQ(ad.Soyadi, d.soyadi) << d.adSoyad.toStdString();
    }
}

TEST(Adres, TelefonNoAyirVeYaz)
{
    struct Durum
    {
        QString metin;
        TTelefonNo beklenen;
        QString bicimli;
    };
    // Digits are shared out from the right: 7 for the number, up to 3 for the area, the rest for
    // the prefix. "12345678" therefore has area 1. Fifteen digits (5 + 3 + 7) are still accepted,
    // sixteen give an empty result. The number is printed in groups of 2, 2 and the rest, also
    // from the right, so "123" becomes " 1 23" with an empty first group.
    const std::vector<Durum> durumlar = {
        {u"0 (212) 555 12 34"_s, {u"0"_s, u"212"_s, u"5551234"_s}, u"+0 (212) 555 12 34"_s},
        {u"902125551234"_s, {u"90"_s, u"212"_s, u"5551234"_s}, u"+90 (212) 555 12 34"_s},
        {u"+90 (212) 555-12-34"_s, {u"90"_s, u"212"_s, u"5551234"_s}, u"+90 (212) 555 12 34"_s},
        {u"2125551234"_s, {{}, u"212"_s, u"5551234"_s}, u"(212) 555 12 34"_s},
        {u"12345678"_s, {{}, u"1"_s, u"2345678"_s}, u"(1) 234 56 78"_s},
        {u"5551234"_s, {{}, {}, u"5551234"_s}, u"555 12 34"_s},
        {u"123"_s, {{}, {}, u"123"_s}, u" 1 23"_s},
        {u"123452125551234"_s, {u"12345"_s, u"212"_s, u"5551234"_s}, u"+12345 (212) 555 12 34"_s},
        {u"1234562125551234"_s, {}, {}},
        {u"yok"_s, {}, {}},
        {QString(), {}, {}},
    };
    for (const Durum &d : durumlar) {
        // Texts without digits and texts that are too long must clear all three fields.
        TTelefonNo telefon{u"x"_s, u"y"_s, u"z"_s};
        TelefonNoAyir(d.metin, telefon);
        EXPECT_EQ(telefon, d.beklenen) << d.metin.toStdString();
        EXPECT_EQ(TelefonNoBicimle(d.metin), d.bicimli) << d.metin.toStdString();
    }

    struct Metin
    {
        TTelefonNo telefon;
        QString parantezli, parantezsiz;
    };
    // Unlike TelefonNoBicimle, this form adds no "+" and does not group the number. With brackets,
    // one blank stands before the number, also when only a prefix is there: "90 5551234". Without
    // brackets everything is joined with no blanks. Blanks around each part are trimmed.
    const std::vector<Metin> metinler = {
        {{{}, u"212"_s, u"5551234"_s}, u"(212) 5551234"_s, u"2125551234"_s},
        {{u"90"_s, u"212"_s, u"5551234"_s}, u"90(212) 5551234"_s, u"902125551234"_s},
        {{u"90"_s, {}, u"5551234"_s}, u"90 5551234"_s, u"905551234"_s},
        {{{}, {}, u"5551234"_s}, u"5551234"_s, u"5551234"_s},
        {{u" 90 "_s, u" 212 "_s, u" 5551234 "_s}, u"90(212) 5551234"_s, u"902125551234"_s},
        {{}, {}, {}},
    };
    for (const Metin &m : metinler) {
        EXPECT_EQ(TelefonNoMetni(m.telefon, true), m.parantezli) << m.parantezli.toStdString();
        EXPECT_EQ(TelefonNoMetni(m.telefon, false), m.parantezsiz) << m.parantezsiz.toStdString();
    }
}

TEST(Adres, TelefonNoDuzenleVeBol)
{
    // A leading 0 in front of the area is dropped, so both spellings of the number give the same
    // text.
    const std::vector<std::pair<QString, QString>> duzenle = {
        {u"2125551234"_s, u"(212) 555 12 34"_s},
        {u"02125551234"_s, u"(212) 555 12 34"_s},
        {u"555 12 34"_s, u"555 12 34"_s},
        {QString(), QString()},
    };
    for (const auto &[metin, beklenen] : duzenle)
        EXPECT_EQ(TelefonNoDuzenle(metin), beklenen) << metin.toStdString();

    struct Bol
    {
        QString metin, onEk, alan, numara;
    };
    // The prefix is reduced to a plain "0": "90" comes back as "0", and without a prefix it is
    // empty. Five digits are too few for an area, so "12-34-5" goes whole into the number, without
    // its dashes.
    const std::vector<Bol> bolmeler = {
        {u"0 (212) 555 12 34"_s, u"0"_s, u"212"_s, u"5551234"_s},
        {u"902125551234"_s, u"0"_s, u"212"_s, u"5551234"_s},
        {u"2125551234"_s, {}, u"212"_s, u"5551234"_s},
        {u"12-34-5"_s, {}, {}, u"12345"_s},
        {QString(), {}, {}, {}},
    };
    for (const Bol &b : bolmeler) {
        QString onEk = u"x"_s, alan = u"x"_s, numara = u"x"_s;
        TelefonNoAlanVeNumarayaBol(b.metin, onEk, alan, numara);
        EXPECT_EQ(onEk, b.onEk) << b.metin.toStdString();
        EXPECT_EQ(alan, b.alan) << b.metin.toStdString();
        EXPECT_EQ(numara, b.numara) << b.metin.toStdString();
    }

    // A mobile number has ten digits beginning with 5, with or without a leading 0. The nine
    // digits of "532123456" are one too few.
    const std::vector<std::pair<QString, bool>> cepler = {
        {u"05321234567"_s, true},  {u"5321234567"_s, true}, {u"2125551234"_s, false},
        {u"02125551234"_s, false}, {u"532123456"_s, false}, {QString(), false},
    };
    for (const auto &[metin, beklenen] : cepler)
        EXPECT_EQ(CepTelefonuMu(metin), beklenen) << metin.toStdString();
}

TEST(Adres, BelgeNo)
{
    struct Ayir
    {
        QString metin;
        QString seri;
        // 1234567890123456789 needs 61 bits and a double holds 53. The last rows of both tables in
        // this test use it, and stepping it by one needs a long double wider than a double.
        long double sira;
        qint32 hane;
    };
    // The series is the trimmed text before the first digit. After that, digits are collected and
    // other characters are skipped: "A12B34" gives series A and number 1234. The digit count
    // includes leading zeros, so "007" is 7 with 3 digits.
    const std::vector<Ayir> ayirmalar = {
        {u"A 0001"_s, u"A"_s, 1, 4},
        {u"AB-12"_s, u"AB-"_s, 12, 2},
        {u"A12B34"_s, u"A"_s, 1234, 4},
        {u"ABC"_s, u"ABC"_s, 0, 0},
        {u"  X  007 "_s, u"X"_s, 7, 3},
        {QString(), {}, 0, 0},
        {u"X1234567890123456789"_s, u"X"_s, 1234567890123456789.0L, 19},
    };
    for (const Ayir &a : ayirmalar) {
        TBelgeNo belgeNo{u"önceki"_s, 5, 5};
        BelgeNoAyir(a.metin, belgeNo);
        EXPECT_EQ(belgeNo.Seri, a.seri) << a.metin.toStdString();
        EXPECT_EQ(belgeNo.Sira, a.sira) << a.metin.toStdString();
        EXPECT_EQ(belgeNo.HaneSayisi, a.hane) << a.metin.toStdString();
    }

    struct Arttir
    {
        QString metin;
        int artis;
        QString beklenen;
    };
    // The number is padded to its old digit count and grows when it has to: "0099" becomes "0100",
    // but "99" becomes "100". A blank after the series is kept, and "AB-12" gains one. An empty
    // text starts at seven digits, while a series without a number simply gets "1". A negative
    // step counts down.
    const std::vector<Arttir> arttirmalar = {
        {u"A 0001"_s, 1, u"A 0002"_s},
        {u"A0009"_s, 1, u"A0010"_s},
        {u"99"_s, 1, u"100"_s},
        {u"AB-12"_s, 1, u"AB- 13"_s},
        {QString(), 1, u"0000001"_s},
        {u"A"_s, 1, u"A1"_s},
        {u"A 0001"_s, 10, u"A 0011"_s},
        {u"A 0005"_s, -1, u"A 0004"_s},
        {u"0099"_s, 1, u"0100"_s},
        // Long series keep all their leading zeros.
        {u"FTR000000000099"_s, 1, u"FTR000000000100"_s},
        // Running numbers beyond double precision still step by one.
        {u"X1234567890123456789"_s, 1, u"X1234567890123456790"_s},
    };
    for (const Arttir &a : arttirmalar)
        EXPECT_EQ(BelgeNoArttir(a.metin, a.artis), a.beklenen) << a.metin.toStdString();
}

TEST(Adres, IlListesi)
{
    const TIlListesi &iller = IlListesi();
    // Fatal on purpose: the checks below read up to index 80, which a shorter list would not have.
    ASSERT_EQ(iller.Count(), 81);
    // The position in the list is not the plate number: index 2 holds plate 68.
    EXPECT_EQ(iller.GetItem(0).fIl, u"ADANA"_s);
    EXPECT_EQ(iller.GetItem(2).fIl, u"AKSARAY"_s);
    EXPECT_EQ(iller.GetItem(2).fPlaka, u"68"_s);
    EXPECT_EQ(iller.GetItem(80).fIl, u"ZONGULDAK"_s);

    // Every plate from 01 to 81 once; each name found again from its plate and from its Turkish small letters.
    QSet<QString> plakalar;
    for (qsizetype i = 0; i < iller.Count(); ++i) {
        const TIlBilgisi &il = iller.GetItem(i);
        plakalar.insert(il.fPlaka);
        EXPECT_EQ(iller.Plaka2Il(il.fPlaka), il.fIl);
        EXPECT_EQ(iller.Il2Plaka(TurkceKucukHarfeCevir(il.fIl)), il.fPlaka) << il.fIl.toStdString();
    }
    // With exactly 81 entries and 81 different plates required, a duplicate plate would leave
    // another one missing and fail here.
    for (int p = 1; p <= 81; ++p)
        EXPECT_TRUE(plakalar.contains(QString::number(p).rightJustified(2, u'0'))) << p;

    // Names must equal the stored ones apart from letter case. Plate 33 is stored as "İÇEL", so
    // "Mersin" finds nothing.
    const std::vector<std::pair<QString, QString>> adlar = {
        {u"istanbul"_s, u"34"_s},
        {u"İSTANBUL"_s, u"34"_s},
        {u"Mersin"_s, QString()},
        {u"içel"_s, u"33"_s},
        {u"afyon"_s, u"03"_s},
        {u"ığdır"_s, u"76"_s},
        {u"Iğdır"_s, u"76"_s},
        {u"ısparta"_s, u"32"_s},
        // A dotless capital I never becomes İ, and the name is not trimmed.
        {u"ISTANBUL"_s, QString()},
        {u" ankara"_s, QString()},
        {QString(), QString()},
    };
    for (const auto &[ad, plaka] : adlar)
        EXPECT_EQ(iller.Il2Plaka(ad), plaka) << ad.toStdString();

    EXPECT_EQ(iller.Plaka2Il(u"34"_s), u"İSTANBUL"_s);
    EXPECT_EQ(iller.Plaka2Il(u"81"_s), u"DÜZCE"_s);
    // The plate is compared as text, without padding: "6" does not find "06".
    EXPECT_EQ(iller.Plaka2Il(u"6"_s), QString());
    EXPECT_EQ(iller.Plaka2Il(u"82"_s), QString());

    // A list made directly starts empty and is not filled with the provinces; a search in it gives
    // an empty text.
    TIlListesi liste;
    EXPECT_EQ(liste.Count(), 0);
    EXPECT_EQ(liste.Il2Plaka(u"ankara"_s), QString());
    liste.Add(u"06"_s, u"ANKARA"_s);
    // Plates may repeat; the search returns the first entry that matches.
    liste.Add(u"06"_s, u"BAŞKENT"_s);
    EXPECT_EQ(liste.Plaka2Il(u"06"_s), u"ANKARA"_s);
    // Add takes the plate first, but TIlBilgisi holds the name first. After the change the search
    // for 06 must pass on to the second entry, so the lookup may not rely on plates remembered
    // from Add.
    liste.SetItem(0, TIlBilgisi{u"ANKARA"_s, u"99"_s});
    EXPECT_EQ(liste.GetItem(0).fPlaka, u"99"_s);
    EXPECT_EQ(liste.Plaka2Il(u"06"_s), u"BAŞKENT"_s);
}

TEST(Adres, UnvanVeOlcuBirimi)
{
    // Only 1 to 3 have a title; numbers below and above give an empty text and no error.
    const std::vector<std::pair<int, QString>> unvanlar = {{0, QString()}, {1, u"SM"_s},   {2, u"SMMM"_s},
                                                           {3, u"YM"_s},   {4, QString()}, {-1, QString()}};
    for (const auto &[tur, beklenen] : unvanlar)
        EXPECT_EQ(UnvanKisaltmasi(tur), beklenen) << tur;

    // Codes are matched exactly, so small letters or a trailing blank find nothing. The names mix
    // capitals and small letters and are compared as they stand.
    const std::vector<std::pair<QString, QString>> birimler = {
        {u"C62"_s, u"ADET"_s},
        {u"KGM"_s, u"KG"_s},
        {u"MTK"_s, u"M²"_s},
        {u"PR"_s, u"ÇİFT"_s},
        {u"KPH"_s, u"Kg POTASYUM OKSİD"_s},
        {u"OMV"_s, u"OTV Maktu Vergi"_s},
        {u"KSD"_s, u"%90 KURU ÜZÜM KG"_s},
        {u"H62"_s, u"YÜZ ADET"_s},
        {u"c62"_s, QString()},
        {u"C62 "_s, QString()},
        {u"XYZ"_s, QString()},
        {QString(), QString()},
    };
    for (const auto &[kod, ad] : birimler)
        EXPECT_EQ(OlcuBirimiKodunuCevir(kod), ad) << kod.toStdString();
}

TEST(AcikAdres, QuarterNamesAreNormalised)
{
    // Here the ending is "MAH.", while AdresBirlestir adds "MH.". A name that already has the word
    // is returned as it is, also when more text follows, as in "KOCA MH. 3". A text of blanks only
    // is returned with its blanks, neither trimmed nor extended.
    const QList<QPair<QString, QString>> mahalleler = {
        {u"ATATÜRK"_s, u"ATATÜRK MAH."_s},
        {u"  Yeni  "_s, u"Yeni MAH."_s},
        {u"ATATÜRK MAHALLESİ"_s, u"ATATÜRK MAHALLESİ"_s},
        {u"Atatürk Mahallesi"_s, u"Atatürk Mahallesi"_s},
        {u"ATATÜRK MAH."_s, u"ATATÜRK MAH."_s},
        {u"KOCA MH. 3"_s, u"KOCA MH. 3"_s},
        {u"CUMHURİYET,"_s, u"CUMHURİYET,"_s},
        {u"   "_s, u"   "_s},
    };
    for (const auto &[mahalle, sonuc] : mahalleler)
        EXPECT_EQ(MahalleAdiniDuzenle(mahalle), sonuc) << mahalle.toStdString();
}

TEST(AcikAdres, OneLineInCapitalsCutToTheLength)
{
    // The argument order is quarter, street, door, postal code, province, district, flat, length.
    // The postal code 06000 does not appear in the result.
    EXPECT_EQ(
        AcikAdresOlustur(u"Yeni"_s, u"Atatürk Cd."_s, u"12"_s, u"06000"_s, u"Ankara"_s, u"Çankaya"_s, u"3"_s, 240),
        u"YENİ MAH. ATATÜRK CD. NO:12/3 ÇANKAYA/ANKARA"_s);
    // Without a province the slash after the district is left out, and a flat without a door still
    // gives "NO:/4".
    EXPECT_EQ(AcikAdresOlustur(u"Moda Mahallesi"_s, u"Bahariye"_s, QString(), QString(), QString(), u"Kadıköy"_s,
                               u"4"_s, 240),
              u"MODA MAHALLESİ BAHARİYE NO:/4 KADIKÖY"_s);
    // The cut counts characters of the finished line and may fall inside a word: "YENİ MAH. " has
    // 10, which leaves 4 for the street.
    EXPECT_EQ(
        AcikAdresOlustur(u"Yeni"_s, u"Atatürk Cd."_s, u"12"_s, QString(), u"Ankara"_s, u"Çankaya"_s, QString(), 14),
        u"YENİ MAH. ATAT"_s);
    // The joining blanks remain when every part is empty, so the result is two blanks and not an
    // empty text.
    EXPECT_EQ(AcikAdresOlustur(QString(), QString(), QString(), QString(), QString(), QString(), QString(), 240),
              u"  "_s);
}
