// Real-estate income declarations written by the engine: the two trees and what each version holds, the record
// check over bound fields, a fully filled declaration of every version valid against its schema and written
// again unchanged, and the member-path names.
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

// Versions count from 1, so the loops here include this number. The expectations for version 13
// and the golden file's name are written out separately and must follow when it changes.
constexpr int kSurumSayisi = 13;

// Only the schema name varies by version: 5 gives GMSI_5, while the document itself is created as
// GMSI_1 whatever the version.
QString sema(int surum)
{
    return u"GMSI_%1"_s.arg(surum);
}

// A fully filled declaration of the version, read by the engine from the plain libxml2 writer's text.
std::unique_ptr<TVelnaXML> doluBelge(const TDoluBelge &dolu, const QTemporaryDir &klasor, int surum)
{
    auto belge = TVelnaXML::Olustur(u"GMSI_1"_s);
    belge->SetXSDSemasi(sema(surum));
    // An ASSERT cannot stand in a function that returns a value, so a failed read is recorded by
    // EXPECT_TRUE and the document is still handed back to the caller.
    EXPECT_TRUE(belge->AcDosya(dosyaYaz(klasor, sema(surum) + u"_dolu.xml"_s, dolu.Yaz("GMSI_1", surum))));
    return belge;
}

TEST(GmsiSurumleri, OzelinBloklariSurumunAgacindan)
{
    const TDoluBelge dolu("GMSI_1");
    ASSERT_TRUE(dolu.Hazir());
    QTemporaryDir klasor;
    const QStringList eski = {u"iratBilgileri"_s, u"gmsiBildirimi"_s, u"vergiBildirimi"_s};
    const QStringList yeni = {u"gmsiBilgileri"_s,    u"ucretBilgileri"_s, u"msiBilgileri"_s,  u"dkiBilgileri"_s,
                              u"kesintiBilgileri"_s, u"gelirBildirimi"_s, u"vergiBildirimi"_s};
    // Filled in the round for version 10 and compared in the next one, so the loop has to go
    // upwards.
    QStringList irat10;
    for (int surum = 1; surum <= kSurumSayisi; ++surum) {
        SCOPED_TRACE(surum);
        auto belge = doluBelge(dolu, klasor, surum);
        // The bytes are not needed; the save comes before XML() is read so that the children
        // compared are those written for this version.
        belge->KaydetBaytlar();
        // Version 1 has the three older blocks, 2 to 10 add ekler at the end, and 11 to 13 have
        // the seven newer ones; 13 puts one more in front, which makes eight. The lists are
        // compared with their order, so a block in the wrong place fails too.
        QStringList beklenen = surum == 1 ? eski : surum <= 10 ? eski + QStringList{u"ekler"_s} : yeni;
        if (surum == 13)
            beklenen.prepend(u"kistDonemBilgileri"_s);
        EXPECT_EQ(cocuklar(belge->XML(), {u"ozel"_s}), beklenen);
        // the newer tree's irat items are those of the older one, address number included
        if (surum == 10)
            irat10 = cocuklar(belge->XML(), {u"ozel"_s, u"iratBilgileri"_s, u"iratlar"_s, u"irat"_s});
        if (surum == 11) {
            EXPECT_EQ(cocuklar(belge->XML(), {u"ozel"_s, u"gmsiBilgileri"_s, u"iratlar"_s, u"irat"_s}), irat10);
            // Two empty lists would also be equal; finding adresNo shows that the items were
            // really read.
            EXPECT_TRUE(irat10.contains(u"adresNo"_s));
        }
    }
}

// Every member whose versions differ holds a value of its own, so its text tells where it was written.
std::unique_ptr<TVelnaXML> surumlukBelge()
{
    // Both trees are filled in one document, which no single version writes in full. No version is
    // chosen here: the caller sets one before each save.
    auto belge = TVelnaXML::Olustur(u"GMSI_1"_s);
    TXmlOge *k = belge->beyanname();
    k->Oge(u"ozel/kistDonemBilgileri/verilisNeden"_s)->SetDeger(u"kıst"_s);
    const QString irat = u"ozel/iratBilgileri/"_s;
    // The irat rows of both trees share the member name adresNo, so this one gets ones and the
    // gmsiBilgileri one threes; otherwise a search in the text could not tell them apart.
    k->Liste(irat + u"iratlar"_s)->Add()->Oge(u"adresNo"_s)->SetDeger(u"1111111111"_s);
    k->Oge(irat + u"gayriSafiIratlarToplami"_s)->SetDeger(201.0);
    k->Oge(irat + u"gayriSafiIratlarToplamiHak"_s)->SetDeger(202.0);
    k->Oge(irat + u"kesilenToplami"_s)->SetDeger(203.0);
    const QString gmsi = u"ozel/gmsiBildirimi/"_s;
    k->Oge(gmsi + u"aydinlatmaGider"_s)->SetDeger(204.0);
    k->Oge(gmsi + u"zararZiyanDigerGider"_s)->SetDeger(205.0);
    k->Oge(gmsi + u"gayriMenkulSayisi"_s)->SetDeger(3);
    k->Oge(gmsi + u"meskeneAitGiderler"_s)->SetDeger(206.0);
    const QString vergi = u"ozel/vergiBildirimi/"_s;
    k->Oge(vergi + u"gecmisYilZararlar"_s)->SetDeger(207.0);
    k->Oge(vergi + u"expo2016BagisYardim"_s)->SetDeger(208.0);
    k->Oge(vergi + u"indirimToplami"_s)->SetDeger(209.0);
    k->Oge(vergi + u"indirimlerToplami"_s)->SetDeger(210.0);
    k->Liste(vergi + u"indirimler"_s)->Add()->Oge(u"tutari"_s)->SetDeger(211.0);
    k->Oge(vergi + u"asgariGecimIndirimi"_s)->SetDeger(212.0);
    k->Oge(vergi + u"yabanciUlkedeOdenenVergi"_s)->SetDeger(213.0);
    k->Oge(vergi + u"mahsupToplam"_s)->SetDeger(214.0);
    // The two members of this row start at different versions: version 2 is expected to write
    // brutTutar without tcKimlikNo, version 3 both.
    TXmlOge *kesinti = k->Liste(u"ozel/ekler/kesintiYoluylaOdenenVergiler"_s)->Add();
    kesinti->Oge(u"tcKimlikNo"_s)->SetDeger(u"22222222222"_s);
    kesinti->Oge(u"brutTutar"_s)->SetDeger(215.0);
    k->Liste(u"ozel/ekler/gmsiOrtaklar"_s)->Add()->Oge(u"ad"_s)->SetDeger(u"Ekteki Ortak"_s);
    const QString bilgi = u"ozel/gmsiBilgileri/"_s;
    k->Liste(bilgi + u"iratlar"_s)->Add()->Oge(u"adresNo"_s)->SetDeger(u"3333333333"_s);
    k->Liste(bilgi + u"gmsiOrtaklar"_s)->Add()->Oge(u"ad"_s)->SetDeger(u"Bilgideki Ortak"_s);
    k->Oge(bilgi + u"meskeneAitGiderler"_s)->SetDeger(216.0);
    k->Oge(bilgi + u"iktisapGayrimenkul"_s)->SetDeger(u"Arsa"_s);
    k->Oge(bilgi + u"iktisapBedeli"_s)->SetDeger(217.0);
    k->Liste(bilgi + u"konutKiraBedeliBilgileri"_s)->Add()->Oge(u"konutKiraTutari"_s)->SetDeger(218.0);
    k->Liste(u"ozel/ucretBilgileri/ucretler"_s)->Add()->Oge(u"vergiTCNo"_s)->SetDeger(u"4444444444"_s);
    return belge;
}

TEST(GmsiSurumleri, HerSurumKendiUyeleriniYazar)
{
    struct Durum
    {
        const char *metin; // the element as written, with its value
        // Versions that must write the element. The check works both ways: {5, 10} fails if
        // version 5 leaves it out and also if version 6 writes it.
        std::set<int> surumler;
    };
    // Amounts set as 201.0 are expected as 201, with no decimals. For konutKiraBedeliBilgisi the
    // opening tag of the list row is enough.
    const Durum durumlar[] = {
        {"<verilisNeden>kıst</verilisNeden>", {13}},
        {"<adresNo>1111111111</adresNo>", {5, 10}},
        {"<gayriSafiIratlarToplami>201</gayriSafiIratlarToplami>", {10}},
        {"<gayriSafiIratlarToplamiHak>202</gayriSafiIratlarToplamiHak>", aralik(6, 9)},
        {"<kesilenToplami>203</kesilenToplami>", {10}},
        {"<aydinlatmaGider>204</aydinlatmaGider>", {10}},
        {"<zararZiyanDigerGider>205</zararZiyanDigerGider>", {10}},
        {"<gayriMenkulSayisi>3</gayriMenkulSayisi>", aralik(1, 9)},
        {"<meskeneAitGiderler>206</meskeneAitGiderler>", aralik(6, 10)},
        {"<gecmisYilZararlar>207</gecmisYilZararlar>", {10}},
        {"<expo2016BagisYardim>208</expo2016BagisYardim>", {10}},
        {"<indirimToplami>209</indirimToplami>", aralik(10, 13)},
        {"<indirimlerToplami>210</indirimlerToplami>", aralik(1, 9)},
        {"<tutari>211</tutari>", {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13}},
        {"<asgariGecimIndirimi>212</asgariGecimIndirimi>", aralik(11, 13)},
        {"<yabanciUlkedeOdenenVergi>213</yabanciUlkedeOdenenVergi>", {12, 13}},
        {"<mahsupToplam>214</mahsupToplam>", {12, 13}},
        {"<tcKimlikNo>22222222222</tcKimlikNo>", aralik(3, 10)},
        {"<brutTutar>215</brutTutar>", aralik(2, 10)},
        {"<ad>Ekteki Ortak</ad>", {10}},
        {"<adresNo>3333333333</adresNo>", aralik(11, 13)},
        {"<ad>Bilgideki Ortak</ad>", aralik(11, 13)},
        {"<meskeneAitGiderler>216</meskeneAitGiderler>", aralik(11, 13)},
        {"<iktisapGayrimenkul>Arsa</iktisapGayrimenkul>", {12, 13}},
        {"<iktisapBedeli>217</iktisapBedeli>", {12, 13}},
        {"<konutKiraBedeliBilgisi>", {12, 13}},
        {"<vergiTCNo>4444444444</vergiTCNo>", aralik(11, 13)},
    };
    // One document serves all rounds. A member that a version leaves out must stay in memory,
    // since a later version may need it: the older tree's adresNo is written for 5, skipped for 6
    // to 9 and expected again for 10.
    auto belge = surumlukBelge();
    // Finds the white space between neighbouring tags, so the searches do not depend on
    // indentation. Values are untouched, as the pattern needs a closing bracket before the space
    // and an opening one after it.
    static const QRegularExpression bosluk(u">\\s+<"_s);
    for (int surum = 1; surum <= kSurumSayisi; ++surum) {
        SCOPED_TRACE(surum);
        belge->SetXSDSemasi(sema(surum));
        const QString xml = belge->KaydetKod().replace(bosluk, u"><"_s);
        for (const Durum &d : durumlar)
            EXPECT_EQ(xml.contains(QString::fromUtf8(d.metin)), d.surumler.count(surum) > 0) << d.metin;
        EXPECT_EQ(xml.contains(u"<ekler>"_s), surum >= 2 && surum <= 10);
        // kodVer is written empty, paraBirimi only with a value
        EXPECT_TRUE(xml.contains(u"<beyanname kodVer=\"\">"_s));
    }
    belge->beyanname()->Oge(u"paraBirimi"_s)->SetDeger(u"TRY"_s);
    EXPECT_TRUE(belge->KaydetKod().contains(u"<beyanname kodVer=\"\" paraBirimi=\"TRY\">"_s));
}

// The newest version's fully filled declaration as the golden file; every version's round trip is the table's
// (test_veri_surumtablosu.cpp).
TEST(GmsiDoluBelge, AltinDosyasi)
{
    altinlaKarsilastir(doluDosyaBelgesi(u"GMSI_1"_s, kSurumSayisi)->KaydetBaytlar(), u"GMSI_13_dolu.xml"_s);
}

TEST(GmsiDoluBelge, SemalarSurumleriAyirir)
{
    const TDoluBelge dolu("GMSI_1");
    ASSERT_TRUE(dolu.Hazir());
    QTemporaryDir klasor;
    // Each row writes a document as one version and checks it against the schema one below, which
    // does not know the named element.
    struct Durum
    {
        int belge, xsd;
        const char *fark;
    };
    const Durum durumlar[] = {
        {2, 1, "ekler"},
        {10, 9, "adresNo"},
        {11, 10, "gmsiBilgileri"},
        {13, 12, "kistDonemBilgileri"},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.fark);
        auto belge = doluBelge(dolu, klasor, d.belge);
        belge->KaydetBaytlar();
        // The switch comes after the save: saved under the lower version, the document would lose
        // the very element that has to be rejected.
        belge->SetXSDSemasi(sema(d.xsd));
        const QString hata = belge->SemaKontrol(QStringLiteral(PELORIN_TEST_VERI "/xsd"));
        EXPECT_TRUE(hata.contains(QLatin1StringView(d.fark))) << hata.toStdString();
    }
}

TEST(GmsiYollar, SabitlerAgactakiUyeleriBulur)
{
    struct Durum
    {
        const char *sabit, *yol;
    };
    // A member under plain blocks has its full path from the root, while one inside a list row is
    // relative to the row: gmsiBilgileri::iratlar::yol finds the list and iratlar::adresNo is then
    // just adresNo. kesintiBilgileri is itself a list, hence the short tcno.
    const Durum durumlar[] = {
        {gmsi::paraBirimi, "paraBirimi"},
        {gmsi::genel::idari::donem::yil, "genel/idari/donem/yil"},
        {gmsi::ozel::iratBilgileri::iratlar::yol, "ozel/iratBilgileri/iratlar"},
        {gmsi::ozel::gmsiBilgileri::iratlar::yol, "ozel/gmsiBilgileri/iratlar"},
        {gmsi::ozel::gmsiBilgileri::iratlar::adresNo, "adresNo"},
        {gmsi::ozel::kesintiBilgileri::yol, "ozel/kesintiBilgileri"},
        {gmsi::ozel::kesintiBilgileri::tcno, "tcno"},
        {gmsi::ozel::dkiBilgileri::dkimadde80_6::adresNo, "adresNo"},
        {gmsi::ozel::vergiBildirimi::expo2016BagisYardim, "ozel/vergiBildirimi/expo2016BagisYardim"},
    };
    for (const Durum &d : durumlar)
        EXPECT_STREQ(d.sabit, d.yol);
    // The second half feeds constants to the engine, which shows that they reach members of the
    // tree and not just that their text is as expected.
    auto belge = TVelnaXML::Olustur(u"GMSI_1"_s);
    TXmlOge *k = belge->beyanname();
    TXmlOgeler *satirlar = k->Liste(QString::fromLatin1(gmsi::ozel::dkiBilgileri::dkimadde80_6::yol));
    EXPECT_EQ(satirlar->OgeTagName, u"dkimadde80_6_satir"_s);
    EXPECT_EQ(satirlar->Add()->Oge(QString::fromLatin1(gmsi::ozel::dkiBilgileri::dkimadde80_6::hisse))->TipAdi,
              u"TkesirliPay_type"_s);
    EXPECT_EQ(k->Oge(QString::fromLatin1(gmsi::ozel::gmsiBilgileri::iktisapGayrimenkul))->TipAdi,
              u"Tgayrimenkul_type"_s);
}

} // namespace
