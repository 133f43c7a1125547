// Annual income-tax declarations written by the engine: what each version holds, the record check over bound
// fields, a fully filled declaration of every version valid against its schema and written again unchanged,
// and the member-path names.
#include "BildirimTestleri.h"
#include "DoluBelge.h"

#include "BaglamaYollari.h"
#include "declarations/XmlBelgesi.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <libxml/tree.h>

#include <set>

using namespace Qt::StringLiterals;

using namespace bildirimtesti;

namespace {

// Upper bound of the version loop in HerSurumKendiUyeleriniYazar and the version written for the
// golden file. The version sets in the tables, such as aralik(8, 16), and the name
// GELIR_16_dolu.xml carry the same 16 written out, so a change here has to be made there as well.
constexpr int kSurumSayisi = 16;

// Builds a schema name from a version number: sema(15) gives "GELIR_15". The number is not
// range-checked. The document class stays GELIR_1 for every version, and only this name moves
// between versions.
QString sema(int surum)
{
    return u"GELIR_%1"_s.arg(surum);
}

// What a fully filled declaration holds at a few places, in the order written.
TEST(GelirSurumleri, DoluBelgeninBloklari)
{
    // One source of fill values serves all rows; Yaz() then produces the text for the version it
    // is given. The test stops here if that source is not ready, since every row depends on it.
    const TDoluBelge dolu("GELIR_1");
    ASSERT_TRUE(dolu.Hazir());
    QTemporaryDir klasor;
    const QString detay = u"ozel/kazancDetay/"_s;
    const QString ekler = u"ozel/ekler/"_s;
    // The children of ekler in version 15. The row for version 16 appends one name to this string,
    // which also fixes that the new list is written last.
    const QString ekler15 = u"ayrintiliBilancoGelirTablosu isletmeHesapOzetleri kesintiYoluylaOdenenVergiler "
                            "yabanciUlkedeOdenenVergiler genelKazancOrtaklar gmsiOrtaklar yurtDisiSaglikHizmetleri"_s;
    // The children of ozel in version 14. Version 15 puts kistDonemBilgileri in front of the same
    // seven, so its row is built by prepending to this string.
    const QString ozel = u"genelBilgiler kazancDetay kazanctanIndirimler gelirBildirimi vergiBildirimi ekler "
                         "performans"_s;
    // yol is a path below the root element, and the empty path means the root itself. cocuklar
    // lists the tags of the child elements, separated by single spaces, in written order; a tag
    // that occurs twice is named twice, as with the two BGSatiri items of bilancoGecis.
    struct Durum
    {
        int surum;
        QString yol, cocuklar;
    };
    // Several rows sit on both sides of a version change. An exemption item holds "turu tutari" in
    // version 7 and "turu kar zarar" in version 8; a general-profit partner has adres in version
    // 10 and no longer in version 12. Order counts too: isletmeHesapOzeti writes zarar before kar.
    const Durum durumlar[] = {
        {1, u""_s, u"genel ozel beyanimYok"_s},
        {2, u""_s, u"genel ozel"_s},
        {14, u"ozel"_s, ozel},
        {15, u"ozel"_s, u"kistDonemBilgileri "_s + ozel},
        {4, detay + u"msiBildirimi/msIratlari/msIradi"_s, u"turu gayrisafiIrat indirilecekGider safiIrat kgv"_s},
        {7, detay + u"digerIstisnaIndirimBildirimi/digerIstisnaIndirimler/digerIstisnaIndirim"_s, u"turu tutari"_s},
        {8, detay + u"digerIstisnaIndirimBildirimi/digerIstisnaIndirimler/digerIstisnaIndirim"_s, u"turu kar zarar"_s},
        {11, detay + u"basitUsuldeTicariKazancBildirimi"_s, u"basitUsuldeTicariKazanclar"_s},
        {12, detay + u"basitUsuldeTicariKazancBildirimi"_s,
         u"basitUsuldeTicariKazanclar basitUsuldeTicariKazancOrtaklar basitUsuldeTicariKazancIsciler "
         "hesapOzetiDuzenleyen"_s},
        {6, ekler + u"kanun4325Kapsami"_s,
         u"indirimeEsasKazanc isciSayisi indirimOrani matrah tarifeyeGoreHesaplanan kazancaIsabetEden indirilecek "
         "hesaplanan"_s},
        {15, u"ozel/ekler"_s, ekler15},
        {16, u"ozel/ekler"_s, ekler15 + u" yurtDisiEgitimHizmetleri"_s},
        {16, ekler + u"yurtDisiSaglikHizmetleri/yurtDisiSaglikHizmeti"_s,
         u"ad dogumTarihi uyruk pasaportNo ilIlce isletmeTuru klinikAdi faturaDuzenlenenKurumAdi faturaTarihi "
         "faturaSayisi faturaTutari"_s},
        {16, ekler + u"isletmeHesapOzetleri/isletmeHesapOzeti"_s,
         u"unvani donemBasiEM donemIciSE gider donemIciEEH digerGelir donemSonuE zarar kar"_s},
        {10, ekler + u"genelKazancOrtaklar/genelKazancOrtak"_s, u"unvan adres tcKimlikNo vkno soyad ad oran"_s},
        {12, ekler + u"genelKazancOrtaklar/genelKazancOrtak"_s, u"unvan tcKimlikNo vkno soyad ad oran"_s},
        {16, ekler + u"ayrintiliBilancoGelirTablosu/bilancoGecis"_s, u"BGSatiri BGSatiri"_s},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(std::to_string(d.surum) + " " + d.yol.toStdString());
        // Each row gets a document of its own, so nothing read for one version can show up under
        // the next. The schema is set before the file is opened, and it is the version the file
        // was generated for.
        auto belge = TVelnaXML::Olustur(u"GELIR_1"_s);
        belge->SetXSDSemasi(sema(d.surum));
        ASSERT_TRUE(belge->AcDosya(dosyaYaz(klasor, u"dolu.xml"_s, dolu.Yaz("GELIR_1", d.surum))));
        // The returned bytes are not needed. The save comes before XML() so that the children
        // compared below are those of the tree after writing.
        belge->KaydetBaytlar();
        EXPECT_EQ(cocuklar(belge->XML(), d.yol).join(u' '), d.cocuklar);
    }
}

// Every member whose versions differ holds a value of its own, so its text tells where it was written.
std::unique_ptr<TVelnaXML> surumlukBelge()
{
    // No schema is chosen here; the caller switches versions on the finished document. It can
    // therefore hold members that never share a version, such as kar (8 to 16) and tutari (1 to 7)
    // on the same exemption item.
    auto belge = TVelnaXML::Olustur(u"GELIR_1"_s);
    TXmlOge *k = belge->beyanname();
    k->Oge(u"beyanimYok"_s)->SetDeger(u"beyanım yok"_s);
    k->Oge(u"ozel/kistDonemBilgileri/verilisNeden"_s)->SetDeger(u"kıst"_s);
    // The amounts count up from 101, so a number found in the output points to one member. They
    // are set as doubles and expected without decimals: 101.0 is looked for as "101".
    k->Oge(u"ozel/vergiBildirimi/hesaplananVergiInd"_s)->SetDeger(101.0);
    k->Oge(u"ozel/gelirBildirimi/gydArgeIndirimi5746"_s)->SetDeger(102.0);
    k->Oge(u"ozel/performans/yatirimIndirimi"_s)->SetDeger(103.0);
    k->Oge(u"ozel/performans/yararlanilanYatirimIndirimi"_s)->SetDeger(104.0);
    const QString detay = u"ozel/kazancDetay/"_s;
    // Add() returns the new item, and the names used on it are relative to the item, not to the
    // root.
    TXmlOge *istisna = k->Liste(detay + u"digerIstisnaIndirimBildirimi/digerIstisnaIndirimler"_s)->Add();
    istisna->Oge(u"turu"_s)->SetDeger(u"01"_s);
    istisna->Oge(u"kar"_s)->SetDeger(105.0);
    istisna->Oge(u"tutari"_s)->SetDeger(106.0);
    TXmlOge *ticari = k->Liste(detay + u"ticariKazancBildirimi/ticariKazanclar"_s)->Add();
    ticari->Oge(u"plakaNo"_s)->SetDeger(u"34ABC12"_s);
    const QString basit = detay + u"basitUsuldeTicariKazancBildirimi/"_s;
    // Filling one member per item is enough, because the test searches the written text and does
    // not validate this document against a schema.
    k->Liste(basit + u"basitUsuldeTicariKazancOrtaklar"_s)->Add()->Oge(u"basitOrtakAd"_s)->SetDeger(u"Ortak"_s);
    k->Oge(basit + u"hesapOzetiDuzenleyen/ad"_s)->SetDeger(u"Düzenleyen"_s);
    k->Liste(detay + u"ziraiKazancBildirimi/ziraiKazancOrtaklar"_s)
        ->Add()
        ->Oge(u"tcKimlikNo"_s)
        ->SetDeger(u"11111111111"_s);
    const QString gmsi = detay + u"gmsiBildirimi/"_s;
    k->Liste(gmsi + u"gmsIratlari"_s)->Add()->Oge(u"adresNo"_s)->SetDeger(u"1234567890"_s);
    k->Oge(gmsi + u"meskeneAitGiderler"_s)->SetDeger(107.0);
    k->Oge(gmsi + u"aydinlatmaGider"_s)->SetDeger(108.0);
    // Both lists get the same amount, and their items share a tag, so neither could tell them
    // apart. The table instead looks for each list's own opening tag followed directly by the item
    // tag.
    for (const QString &liste : {u"sigortaGiderleriMesken"_s, u"sigortaGiderleriDiger"_s})
        k->Liste(gmsi + liste)->Add()->Oge(u"gider"_s)->SetDeger(109.0);
    TXmlOge *msi = k->Liste(detay + u"msiBildirimi/msIratlari"_s)->Add();
    msi->Oge(u"adSoyadUnvan"_s)->SetDeger(u"Menkul"_s);
    msi->Oge(u"vergiNo"_s)->SetDeger(u"2222222222"_s);
    msi->Oge(u"istisna"_s)->SetDeger(110.0);
    const QString ekler = u"ozel/ekler/"_s;
    // matrah is listed for versions 1 to 11 in the member tables (see UyeSatirlari), while the
    // block around it exists only in 1 to 6. Its value must therefore be missing from version 7
    // on.
    k->Oge(ekler + u"kanun4325Kapsami/matrah"_s)->SetDeger(111.0);
    k->Oge(ekler + u"kanun4325Kapsami/istisnayaIliskinKazanc"_s)->SetDeger(112.0);
    k->Liste(ekler + u"yurtDisiSaglikHizmetleri"_s)->Add()->Oge(u"ad"_s)->SetDeger(u"Hasta"_s);
    k->Liste(ekler + u"yurtDisiEgitimHizmetleri"_s)->Add()->Oge(u"ad"_s)->SetDeger(u"Öğrenci"_s);
    // unvan, the first member of this item, is optional and left blank, so it is not written. That
    // makes adres the first child, which the expected text "<genelKazancOrtak><adres>" relies on.
    // Filling unvan here would break that row.
    TXmlOge *ortak = k->Liste(ekler + u"genelKazancOrtaklar"_s)->Add();
    ortak->Oge(u"ad"_s)->SetDeger(u"Genel"_s);
    ortak->Oge(u"adres"_s)->SetDeger(u"Adres"_s);
    k->Liste(ekler + u"kesintiYoluylaOdenenVergiler"_s)->Add()->Oge(u"tcKimlikNo"_s)->SetDeger(u"33333333333"_s);
    return belge;
}

TEST(GelirSurumleri, HerSurumKendiUyeleriniYazar)
{
    // surumler names every version that must contain metin; in all the others the text must be
    // absent. A row thus fails both when a member is missing and when it is written too widely.
    struct Durum
    {
        const char *metin; // the element as written, with its value
        std::set<int> surumler;
    };
    const Durum durumlar[] = {
        {"<beyanimYok>beyanım yok</beyanimYok>", {1}},
        {"<verilisNeden>kıst</verilisNeden>", {15, 16}},
        {"<hesaplananVergiInd>101</hesaplananVergiInd>", {16}},
        {"<gydArgeIndirimi5746>102</gydArgeIndirimi5746>", aralik(7, 16)},
        {"<yatirimIndirimi>103</yatirimIndirimi>", {1}},
        {"<yararlanilanYatirimIndirimi>104</yararlanilanYatirimIndirimi>", aralik(2, 7)},
        {"<kar>105</kar>", aralik(8, 16)},
        {"<tutari>106</tutari>", aralik(1, 7)},
        {"<plakaNo>34ABC12</plakaNo>", aralik(10, 16)},
        {"<basitOrtakAd>Ortak</basitOrtakAd>", aralik(12, 16)},
        {"<ad>Düzenleyen</ad>", aralik(12, 16)},
        {"<tcKimlikNo>11111111111</tcKimlikNo>", aralik(3, 16)},
        {"<adresNo>1234567890</adresNo>", {7}},
        {"<meskeneAitGiderler>107</meskeneAitGiderler>", aralik(8, 16)},
        {"<aydinlatmaGider>108</aydinlatmaGider>", aralik(12, 16)},
        // two lists of one class write items of one tag
        {"<sigortaGiderleriMesken><sigortaGideri>", aralik(12, 16)},
        {"<sigortaGiderleriDiger><sigortaGideri>", aralik(12, 16)},
        {"<adSoyadUnvan>Menkul</adSoyadUnvan>", aralik(5, 16)},
        {"<vergiNo>2222222222</vergiNo>", aralik(10, 16)},
        {"<istisna>110</istisna>", aralik(10, 16)},
        // the block's versions decide over its children's wider ones
        {"<matrah>111</matrah>", aralik(1, 6)},
        {"<istisnayaIliskinKazanc>112</istisnayaIliskinKazanc>", {1}},
        {"<yurtDisiSaglikHizmeti><ad>Hasta</ad>", {15, 16}},
        {"<yurtDisiEgitimHizmeti><ad>Öğrenci</ad>", {16}},
        {"<genelKazancOrtak><adres>Adres</adres>", {10, 11}},
        {"<ad>Genel</ad>", aralik(10, 16)},
        {"<tcKimlikNo>33333333333</tcKimlikNo>", aralik(3, 16)},
    };
    // One document goes through all versions in rising order, so a save must not discard values
    // its version does not write. verilisNeden, for example, is left out of versions 1 to 14 and
    // still has to appear in 15.
    auto belge = surumlukBelge();
    // Removes the whitespace between neighbouring tags, so that a text spanning two elements, such
    // as "<yurtDisiSaglikHizmeti><ad>Hasta</ad>", matches whatever the indentation. Spaces inside
    // a value, as in "beyanım yok", do not stand between > and < and are kept.
    static const QRegularExpression bosluk(u">\\s+<"_s);
    for (int surum = 1; surum <= kSurumSayisi; ++surum) {
        SCOPED_TRACE(surum);
        belge->SetXSDSemasi(sema(surum));
        const QString xml = belge->KaydetKod().replace(bosluk, u"><"_s);
        for (const Durum &d : durumlar)
            EXPECT_EQ(xml.contains(QString::fromUtf8(d.metin)), d.surumler.count(surum) > 0) << d.metin;
        // the education-service list only in version 16, the 4325 block only up to version 6
        EXPECT_EQ(xml.contains(u"<yurtDisiEgitimHizmetleri>"_s), surum == 16);
        EXPECT_EQ(xml.contains(u"<kanun4325Kapsami>"_s), surum <= 6);
        // the required attribute is written empty, the optional one not at all
        EXPECT_TRUE(xml.contains(u"<beyanname kodVer=\"\">"_s));
    }
}

// The newest version's fully filled declaration as the golden file; every version's round trip is the table's
// (test_veri_surumtablosu.cpp).
TEST(GelirDoluBelge, AltinDosyasi)
{
    altinlaKarsilastir(doluDosyaBelgesi(u"GELIR_1"_s, kSurumSayisi)->KaydetBaytlar(), u"GELIR_16_dolu.xml"_s);
}

// The schema files tell neighbouring versions apart by the members the tables give them.
TEST(GelirDoluBelge, SemalarSurumleriAyirir)
{
    const TDoluBelge dolu("GELIR_1");
    ASSERT_TRUE(dolu.Hazir());
    QTemporaryDir klasor;
    // belge is the version the document is written in, xsd the neighbouring version it is then
    // checked against, and fark a tag the resulting error has to mention.
    struct Durum
    {
        int belge, xsd;
        const char *fark;
    };
    // In every row the document holds an element that the checking version does not know: tutari
    // ends with version 7 and is checked against 8, while hesaplananVergiInd begins with 16 and is
    // checked against 15. Swapping the two numbers would turn an unexpected element into a missing
    // one.
    const Durum durumlar[] = {
        {1, 2, "istisnayaIliskinKazanc"}, {7, 8, "tutari"},           {16, 15, "hesaplananVergiInd"},
        {15, 14, "kistDonemBilgileri"},   {6, 7, "kanun4325Kapsami"},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.fark);
        auto belge = TVelnaXML::Olustur(u"GELIR_1"_s);
        belge->SetXSDSemasi(sema(d.belge));
        ASSERT_TRUE(belge->AcDosya(dosyaYaz(klasor, sema(d.belge) + u".xml"_s, dolu.Yaz("GELIR_1", d.belge))));
        // The save has to precede the schema switch. Written after it, the document would take the
        // form of the other version, and the difference the test looks for would be gone.
        belge->KaydetBaytlar();
        belge->SetXSDSemasi(sema(d.xsd));
        // The message is searched for the tag only, so the rest of its wording may change without
        // breaking the test.
        const QString hata = belge->SemaKontrol(QStringLiteral(PELORIN_TEST_VERI "/xsd"));
        EXPECT_TRUE(hata.contains(QLatin1StringView(d.fark))) << hata.toStdString();
    }
}

TEST(GelirYollar, SabitlerAgactakiUyeleriBulur)
{
    // sabit is a path constant of the gelir namespace, yol the text it must hold. EXPECT_STREQ
    // compares the characters, not the pointers.
    struct Durum
    {
        const char *sabit, *yol;
    };
    // Paths start again at a list. gmsIratlari::yol leads from the root to the list, while
    // gmsIratlari::adresNo is just "adresNo", to be used on one of its items.
    const Durum durumlar[] = {
        {gelir::kodVer, "kodVer"},
        {gelir::genel::idari::vdKodu, "genel/idari/vdKodu"},
        {gelir::ozel::kistDonemBilgileri::nedenTarih, "ozel/kistDonemBilgileri/nedenTarih"},
        {gelir::ozel::vergiBildirimi::hesaplananVergiInd, "ozel/vergiBildirimi/hesaplananVergiInd"},
        {gelir::ozel::kazancDetay::gmsiBildirimi::gmsIratlari::yol, "ozel/kazancDetay/gmsiBildirimi/gmsIratlari"},
        {gelir::ozel::kazancDetay::gmsiBildirimi::gmsIratlari::adresNo, "adresNo"},
        {gelir::ozel::ekler::ayrintiliBilancoGelirTablosu::bilancoGecis::yol,
         "ozel/ekler/ayrintiliBilancoGelirTablosu/bilancoGecis"},
        {gelir::ozel::ekler::kanun4325Kapsami::matrah, "ozel/ekler/kanun4325Kapsami/matrah"},
    };
    for (const Durum &d : durumlar)
        EXPECT_STREQ(d.sabit, d.yol);
    // the names lead to the engine's nodes of the types the tables give
    auto belge = TVelnaXML::Olustur(u"GELIR_1"_s);
    // Equal text alone would not show that a path exists in the document, so some of the constants
    // are also resolved on a real one and the type or item tag found there is compared.
    TXmlOge *k = belge->beyanname();
    EXPECT_EQ(k->Oge(QString::fromLatin1(gelir::ozel::vergiBildirimi::yalnizZiraiKazanc))->TipAdi,
              u"TyalnizZiraiKazanc_type"_s);
    // The list is reached by its own path, and an item is added before adresNo is looked up,
    // because that constant is relative to an item.
    TXmlOgeler *iratlar = k->Liste(QString::fromLatin1(gelir::ozel::kazancDetay::gmsiBildirimi::gmsIratlari::yol));
    EXPECT_EQ(iratlar->OgeTagName, u"gmsIradi"_s);
    EXPECT_EQ(
        iratlar->Add()->Oge(QString::fromLatin1(gelir::ozel::kazancDetay::gmsiBildirimi::gmsIratlari::adresNo))->TipAdi,
        u"TadresNo_type"_s);
    EXPECT_EQ(
        k->Liste(QString::fromLatin1(gelir::ozel::ekler::ayrintiliBilancoGelirTablosu::bilancoGecis::yol))->OgeTagName,
        u"BGSatiri"_s);
}

} // namespace
