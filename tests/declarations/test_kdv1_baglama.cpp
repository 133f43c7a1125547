// The VAT return no. 1 binding as data: the unit's counts, the golden files of its first and newest versions, the
// versions of the members its periods tell apart, and what the writing rules make of single values, the law-6736 tag
// with its dotless i included.
#include "BaglamaYollari.h"
#include "BildirimTestleri.h"

#include "declarations/BildirimBirimi.h"
#include "declarations/XmlBelgesi.h"

#include <QDate>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <set>

using namespace Qt::StringLiterals;
using nlohmann::json;

using namespace bildirimtesti;

namespace {

// The unit's key stays the same for every version; the version is chosen by the schema name, so
// documents of version 1 and version 27 both start from this key.
const QString kBirim = u"KDV1_1"_s;
// The versions of the published tables; the text path's versions beyond them (declarations/schemas/ek-surumler.md)
// hold the last one's tree.
constexpr int kSurumSayisi = 27;
// Only the catalogue's version count is checked against this. The loops and the newest golden file
// stop at kSurumSayisi, so versions 28 to 30 are counted here but not written or read by these
// tests.
constexpr int kEkSurumSayisi = 30;

// Gives an empty return bound to one version, and the caller owns it. The schema is set before the
// document is handed out, so callers fill or open it with the version already in force; 22 selects
// KDV1_22.
std::unique_ptr<TVelnaXML> yeniBelge(int surum)
{
    auto belge = TVelnaXML::Olustur(kBirim);
    belge->SetXSDSemasi(u"KDV1_%1"_s.arg(surum));
    return belge;
}

// The text without its line breaks and indents.
QString duzMetin(TVelnaXML &belge)
{
    // Each line break goes together with the whitespace after it, so nested elements join up and
    // an expected fragment can span several tags. Spaces inside a value such as ÖZTÜRK İNŞAAT
    // stay, because no line break precedes them.
    return belge.KaydetKod().remove(QRegularExpression(u"\\r?\\n\\s*"_s));
}

// Checks the catalogue's picture of the unit without writing a return: its totals, a few types
// that are easy to get wrong, and the path constants that other code addresses members with.
TEST(Kdv1Baglamasi, SayilarTablolarinki)
{
    // The resource is read only to tell a missing file from a wrong count; the figures below come
    // from the catalogue.
    const json j = birimJson(kBirim);
    ASSERT_FALSE(j.is_null()) << "KDV1_1.json resource missing";
    const auto birim = TBildirimKatalogu::Genel().Yukle(kBirim);
    ASSERT_TRUE(birim);
    // The expected totals are one above what the catalogue reports: 203 records and 26 complex
    // types give 204 and 27. The simple and list types are compared without that extra one.
    EXPECT_EQ(1 + birim->KayitSayisi(), 204);
    EXPECT_EQ(1 + birim->KarmasikTipSayisi(), 27);
    EXPECT_EQ(birim->BasitTipSayisi(), 9);
    EXPECT_EQ(birim->ListeTipiSayisi(), 21);
    EXPECT_EQ(birim->SurumSayisi(), kEkSurumSayisi);
    EXPECT_EQ(birim->BelgeSinifi(), u"TKDV1_1"_s);
    // the item tag is the list class's; the law-6736 classes keep their dotless i
    EXPECT_EQ(birim->ListeTipi(u"Tistisna3065_type"_s)->OgeTag, u"istisna3065Satir"_s);
    // The key must be spelled with the dotless i, as the class is. The pointer is asserted before
    // use, since a failed lookup would otherwise be dereferenced on the next line.
    const TXmlListeTanimi *l6736 = birim->ListeTipi(u"Tkanun6736KapsamındakiIslemler_type"_s);
    ASSERT_TRUE(l6736);
    EXPECT_EQ(l6736->OgeTag, u"kanun6736KapsamındakiIslem"_s);
    EXPECT_EQ(l6736->OgeTipi->Ad, u"Tkanun6736KapsamındakiIslem_type"_s);
    // a simple type of the unit on a shared base keeps the base's facets
    const TXmlTipTanimi *pay = birim->Tip(u"TpayTutari_stype"_s);
    // The facet is compared as text, so a change of notation such as 999.990 would fail here
    // although the number is the same.
    EXPECT_EQ(pay->Ozellikler.MaxDeger, u"999.99"_s);
    EXPECT_EQ(pay->Cinsi, TDegerCinsi::Ondalik);
    EXPECT_EQ(birim->Tip(u"Tnumber10_type"_s)->Ozellikler.Pattern, u"\\d+"_s);
    // namesakes of other declarations are other classes
    EXPECT_NE(birim->Tip(u"Tozel_type"_s), TBildirimKatalogu::Genel().Yukle(u"KDV2_1"_s)->Tip(u"Tozel_type"_s));
    // Different member counts show that the two types differ in content, which the pointer
    // comparison above does not prove for its own pair.
    EXPECT_NE(birim->Tip(u"TtevkifatUygulanmayan_type"_s)->Uyeler.size(),
              TBildirimKatalogu::Genel().Yukle(u"KDV2_1"_s)->Tip(u"TtevkifatUygulanmayan_type"_s)->Uyeler.size());

    // the path constant of the Turkish tag is its Latin spelling; the path keeps the tag
    EXPECT_EQ(QString::fromUtf8(kdv1::ozel::kanun6736KapsamindakiIslemler::yol),
              u"ozel/kanun6736KapsamındakiIslemler"_s);
    // A member of a list item has a constant relative to its item, because the item is reached
    // through the list first. A member outside any list, like payTutari below, carries its whole
    // path from the return's root.
    EXPECT_STREQ(kdv1::ozel::kanun6736KapsamindakiIslemler::vergi, "vergi");
    EXPECT_STREQ(kdv1::ozel::ekler::turkHavaKuvvetleriBildirimi::turkHavaKuvvetleri::payTutari,
                 "ozel/ekler/turkHavaKuvvetleriBildirimi/turkHavaKuvvetleri/payTutari");
    // Version 22 is the first one holding the law-6736 members, so the list can be looked up
    // there. The constant is UTF-8 and has to be decoded as such for the dotless i to match.
    auto belge = yeniBelge(22);
    EXPECT_NO_THROW(belge->beyanname()->Liste(QString::fromUtf8(kdv1::ozel::kanun6736KapsamindakiIslemler::yol)));
}

// The fully filled return of the first and the newest version as the golden files; the first version's schema
// refuses the newest. Every version's round trip is the table's (test_veri_surumtablosu.cpp).
TEST(Kdv1Baglamasi, DoluBelgeAltinDosyalariVeEskiSurum)
{
    const QString xsd = veri(u"KDV1_1_xsd"_s);
    altinlaKarsilastir(doluDosyaBelgesi(kBirim, 1)->KaydetBaytlar(), u"KDV1_1_dolu_1.xml"_s);
    auto son = doluDosyaBelgesi(kBirim, kSurumSayisi);
    // The golden file's name has 27 written out, so raising kSurumSayisi also needs a new golden
    // file and a new name here.
    altinlaKarsilastir(son->KaydetBaytlar(), u"KDV1_1_dolu_27.xml"_s);
    // The same filled document is moved back to version 1 only after its bytes were compared;
    // switching earlier would change what is written. The member named below exists from version
    // 11 on, so the check must report it.
    son->SetXSDSemasi(u"KDV1_1"_s);
    EXPECT_TRUE(son->SemaKontrol(xsd).contains(u"kismiTevkifatUygulananIslemTuru"_s));
}

// Writes the filled return in each version, opens it again in that version and collects the paths
// it holds, then compares each listed member's versions with its expected range.
TEST(Kdv1Baglamasi, UyelerKendiSurumlerindeYazilir)
{
    const TDoluBelge dolu("KDV1_1");
    ASSERT_TRUE(dolu.Hazir());
    QTemporaryDir klasor;
    // Slot 0 stays unused so that the version number is the index.
    std::vector<std::set<QString>> agac(kSurumSayisi + 1);
    for (int surum = 1; surum <= kSurumSayisi; ++surum) {
        auto belge = yeniBelge(surum);
        // A version that fails to open is reported without stopping the loop, so the others are
        // still examined. Each version has a file name of its own in the temporary folder.
        EXPECT_TRUE(belge->AcDosya(dosyaYaz(klasor, u"%1.xml"_s.arg(surum), dolu.Yaz("KDV1_1", surum))));
        agac[size_t(surum)] = yazilanYollar(*belge);
    }
    struct Durum
    {
        // The path starts below ozel, unlike the paths given to Oge and Liste in the other tests,
        // which include it.
        const char *yol;
        int ilk, son;
    };
    // Both ends of a range are inclusive. Some members change place rather than vanish:
    // yuklenilenKDV belongs to the export delivery item up to 16 and stands directly under ozel
    // from 17 on.
    const Durum durumlar[] = {
        {"tevkifatUygulanmayanlar/tevkifatUygulanmayan/oran", 1, 27},
        {"digerIslemler/digerIslem/oran", 1, 1},
        {"digerIslemler/digerIslem/vergi", 1, 27},
        {"kanun6736KapsamındakiIslemler/kanun6736KapsamındakiIslem/matrah", 22, 23},
        {"kanun6736KapsamındakiVergiToplami", 22, 23},
        {"kanun6736OdenmesiGerekenKDV", 22, 23},
        {"tahakkukEdecek6736", 22, 23},
        {"mahsupEdecek6736", 22, 23},
        {"odemeSekli6736", 22, 23},
        {"buDonemdeOdenmesiGerekenKDV", 22, 27},
        {"ihracGerceklesenTecilEdilemeyenKDV", 1, 2},
        {"ihracKaydiylaTeslimBedelToplam", 25, 27},
        {"ihracKaydiylaTeslimler/ihracKaydiylaTeslim/yuklenilenKDV", 1, 16},
        {"yuklenilenKDV", 17, 27},
        {"kismiTevkifatUygulananlar/kismiTevkifatUygulanan/kismiTevkifatUygulananIslemTuru", 11, 27},
        {"ihracKaydiylaTeslimler/ihracKaydiylaTeslim/ihracKayitliTeslimlerIslemTuru", 11, 27},
        {"indirilecekKDVODler/indirilecekKDVOD/KDVTutari", 5, 27},
        {"indirilecekKDVODToplamKDV", 5, 27},
        {"indirimNedenleri/indirimNeden/indirimAciklama", 15, 27},
        {"kdvsizTeminEdilenlerIcinOdenmeyenKDV", 15, 27},
        {"ihracatDonemindeIadeEdilecekKDV", 15, 27},
        {"belgeBilgileri/belgeBilgisi/belgeSayisi", 20, 27},
        {"toplamBelgesayisi", 20, 27},
        {"ekler", 1, 27},
        {"ekler/satisFaturalariListesi/satisFaturasi/dovizTutari", 1, 9},
        {"ekler/iadeHakkiDoguranIslemler/iadeHakkiDoguranIslem/saticiTCKimlikNo", 4, 9},
        {"ekler/iadeHakkiDoguranKDVToplami", 1, 9},
        {"ekler/indirilecekKDVListesi/indirilecekKDV/islemTuru", 1, 4},
        {"ekler/indirilecekKDVListesi/indirilecekKDV/saticiTCKimlikNo", 4, 9},
        {"ekler/indirilecekKDVListesi/indirilecekKDV/malVeHizmetCinsi", 4, 9},
        {"ekler/indirilecekKDVListesi/indirilecekKDV/malVeHizmetMiktari", 4, 9},
        {"ekler/indirilecekKDVListesi/indirilecekKDV/hesaplananKDV", 1, 9},
        {"ekler/indirilecekKDVToplami", 1, 9},
        {"ekler/yukleniciFirmayaYapilanHizmetler/yukleniciFirmayaYapilanHizmet/faturaBedeli", 8, 27},
        {"ekler/turkHavaKuvvetleriBildirimi/turkHavaKuvvetleri/payTutari", 9, 27},
        {"ekler/kismiTevkifatUygulananlarEk/kismiTevkifatUygulananEk/tckn", 11, 27},
        {"ekler/teknolojiGelistirmeBolgeleriEk/teknolojiGelistirmeBolgesiEk/ilIlce", 12, 27},
        {"ekler/makinaTechizatAlimlariEk/makinaTechizatAlimiEk/tesvikBelgeSayi", 15, 27},
        {"ekler/istisna3065/istisna3065Satir/tasinmazUAVT", 26, 27},
        {"ekler/tesvikYatirimMallariEk/tesvikYatirimMaliEk/yuklenilenKDV", 12, 14},
    };
    // Versions are gathered into text instead of being compared one by one, so a failure shows the
    // whole pattern. A member of 22 to 23 must give " 22 23"; a gap inside the range or a stray
    // version outside it changes the text.
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.yol);
        QString surumler, beklenen;
        for (int surum = 1; surum <= kSurumSayisi; ++surum) {
            if (agac[size_t(surum)].count(QString::fromUtf8(d.yol)))
                surumler += u' ' + QString::number(surum);
            if (surum >= d.ilk && surum <= d.son)
                beklenen += u' ' + QString::number(surum);
        }
        EXPECT_EQ(surumler, beklenen);
    }
}

// One return, filled by the row's step and written in the row's version: what the text holds and lacks.
TEST(Kdv1Baglamasi, SurumlerdeYazilanlar)
{
    using TDoldur = std::function<void(TXmlOge *)>;
    // Zeros are set explicitly, because the rows using this step check that a zero here is still
    // written and so keeps its parents in the text.
    const TDoldur thkSifir = [](TXmlOge *k) {
        for (const char *uye : {"biletAdedi", "payTutari", "toplamPayTutari"})
            k->Oge(u"ozel/ekler/turkHavaKuvvetleriBildirimi/turkHavaKuvvetleri/"_s + QLatin1StringView(uye))
                ->SetDeger(0);
    };
    // Four members get the same zero but are treated differently: the carried-over tax is written
    // as 0 while the other three leave no tag at all.
    const TDoldur sifirlar = [](TXmlOge *k) {
        k->Oge(u"ozel/sonrakiDonemeDevredenKDV"_s)->SetDeger(0.0);
        k->Oge(u"ozel/odenmesiGerekenKDV"_s)->SetDeger(0.0);
        k->Oge(u"ozel/indirimlerToplami"_s)->SetDeger(0.0);
        k->Oge(u"ozel/toplamBelgesayisi"_s)->SetDeger(0);
    };
    // Shows the number format: 12.5 gets no padding zero, and 1234.567 is rounded to 1234.57. The
    // document count is set even for version 19, which does not have it and must drop it on
    // writing.
    const TDoldur indirimToplami = [](TXmlOge *k) {
        k->Oge(u"ozel/indirimlerToplami"_s)->SetDeger(12.5);
        k->Oge(u"ozel/toplamBelgesayisi"_s)->SetDeger(4);
        k->Oge(u"ozel/odenmesiGerekenKDV"_s)->SetDeger(1234.567);
    };
    // The identity numbers tckn and vkn and the seriNo are left unset on purpose, so their tags
    // must be missing while the rest keeps its order. The amounts agree: 18 percent of 1000 is
    // 180, and 5/10 of that is 90.
    const TDoldur kimliksizEk = [](TXmlOge *k) {
        TXmlOge *ek = k->Liste(u"ozel/ekler/kismiTevkifatUygulananlarEk"_s)->Add();
        ek->Oge(u"unvan"_s)->SetDeger(u"ÖZTÜRK İNŞAAT"_s);
        // Dates are written as day, month and year without separators, so this one becomes
        // 05032019.
        ek->Oge(u"faturaBelgeTarihi"_s)->SetDeger(QDate(2019, 3, 5));
        ek->Oge(u"siraNo"_s)->SetDeger(u"77"_s);
        ek->Oge(u"kismiTevkifatUygulananIslemTuru"_s)->SetDeger(u"601"_s);
        ek->Oge(u"matrah"_s)->SetDeger(1000.0);
        ek->Oge(u"oran"_s)->SetDeger(18);
        ek->Oge(u"hesaplananKDV"_s)->SetDeger(180.0);
        ek->Oge(u"tevkifatOrani"_s)->SetDeger(u"5/10"_s);
        ek->Oge(u"vergi"_s)->SetDeger(90.0);
    };
    // The rate is set for version 2 as well, where the item has no such member; setting it does no
    // harm and the writer leaves it out.
    const TDoldur digerIslem = [](TXmlOge *k) {
        TXmlOge *i = k->Liste(u"ozel/digerIslemler"_s)->Add();
        i->Oge(u"islemTuru"_s)->SetDeger(u"550"_s);
        i->Oge(u"matrah"_s)->SetDeger(200.0);
        i->Oge(u"oran"_s)->SetDeger(0);
        i->Oge(u"vergi"_s)->SetDeger(0.0);
    };
    // Given as text with six decimals so that the fifth is rounded by the writing rule: 0.123456
    // becomes 0.12346.
    const TDoldur payTutari = [](TXmlOge *k) {
        k->Oge(u"ozel/ekler/turkHavaKuvvetleriBildirimi/turkHavaKuvvetleri/payTutari"_s)->SetDeger(u"0.123456"_s);
    };
    struct Durum
    {
        int surum;
        TDoldur doldur;
        // Fragments that must appear and fragments that must not. An absent tag without its
        // closing bracket also rules out longer names beginning the same way; "<indirimler>" is
        // closed in one row because indirimlerToplami is expected there.
        QStringList var, yok;
    };
    const Durum durumlar[] = {
        // the air force values are never left out, so from 9 on ekler holds them; before 9 they do not keep it
        {10,
         thkSifir,
         {u"<ekler><turkHavaKuvvetleriBildirimi><turkHavaKuvvetleri><biletAdedi>0</biletAdedi><payTutari>0</payTutari>"
          "<toplamPayTutari>0</toplamPayTutari></turkHavaKuvvetleri></turkHavaKuvvetleriBildirimi></ekler>"_s},
         {}},
        {5, thkSifir, {u"<teslimVeHizmetleriTeskilEdenBedelAylik/></ozel>"_s}, {u"<ekler"_s}},
        {27,
         sifirlar,
         {u"<sonrakiDonemeDevredenKDV>0</sonrakiDonemeDevredenKDV>"_s},
         {u"<odenmesiGerekenKDV"_s, u"<indirimlerToplami"_s, u"<indirimler"_s, u"<toplamBelgesayisi"_s}},
        {27,
         indirimToplami,
         {u"<indirimlerToplami>12.5</indirimlerToplami>"_s, u"<toplamBelgesayisi>4</toplamBelgesayisi>"_s,
          u"<odenmesiGerekenKDV>1234.57</odenmesiGerekenKDV>"_s},
         {u"<indirimler>"_s}},
        {19, indirimToplami, {u"<odenmesiGerekenKDV>1234.57</odenmesiGerekenKDV>"_s}, {u"<toplamBelgesayisi"_s}},
        {27,
         kimliksizEk,
         {u"<kismiTevkifatUygulananEk><unvan>ÖZTÜRK İNŞAAT</unvan><faturaBelgeTarihi>05032019</faturaBelgeTarihi>"
          "<siraNo>77</siraNo><kismiTevkifatUygulananIslemTuru>601</kismiTevkifatUygulananIslemTuru>"
          "<matrah>1000</matrah><oran>18</oran><hesaplananKDV>180</hesaplananKDV><tevkifatOrani>5/10</tevkifatOrani>"
          "<vergi>90</vergi></kismiTevkifatUygulananEk>"_s},
         {u"<tckn"_s, u"<vkn"_s, u"<seriNo"_s}},
        {10, kimliksizEk, {}, {u"<kismiTevkifatUygulananlarEk"_s}},
        // a rate of an item is written, 0 when zero, only where the version has it
        {1,
         digerIslem,
         {u"<digerIslem><islemTuru>550</islemTuru><matrah>200</matrah><oran>0</oran><vergi>0</vergi></digerIslem>"_s},
         {}},
        {2,
         digerIslem,
         {u"<digerIslem><islemTuru>550</islemTuru><matrah>200</matrah><vergi>0</vergi></digerIslem>"_s},
         {u"<oran>"_s}},
        // a type of no decimals writes five
        {27, payTutari, {u"<payTutari>0.12346</payTutari>"_s}, {}},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(std::to_string(d.surum) + " " + d.var.join(u' ').toStdString());
        // A fresh document for each row keeps values set by an earlier step out of this row's
        // text. The version is in force before the step fills it.
        auto belge = yeniBelge(d.surum);
        d.doldur(belge->beyanname());
        const QString xml = duzMetin(*belge);
        for (const QString &v : d.var)
            EXPECT_TRUE(xml.contains(v)) << v.toStdString() << "\n" << xml.toStdString();
        for (const QString &y : d.yok)
            EXPECT_FALSE(xml.contains(y)) << y.toStdString();
    }
}

// The law-6736 tags leave as ISO-8859-9 bytes, the dotless i as FD, and come back; a version without them
// writes none.
TEST(Kdv1Baglamasi, NoktasizIIleYazilirVeOkunur)
{
    QTemporaryDir klasor;
    // 22 and 23 are the two versions with the law-6736 members; 24 is the first after them and
    // serves as the counter-example.
    for (int surum : {22, 23, 24}) {
        SCOPED_TRACE(surum);
        auto belge = yeniBelge(surum);
        TXmlOge *k = belge->beyanname();
        // The item is added and filled in version 24 too, so a missing tag there comes from the
        // version's rules and not from an empty list.
        TXmlOge *islem = k->Liste(u"ozel/kanun6736KapsamındakiIslemler"_s)->Add();
        islem->Oge(u"matrah"_s)->SetDeger(100.0);
        islem->Oge(u"oran"_s)->SetDeger(18);
        islem->Oge(u"vergi"_s)->SetDeger(18.0);
        k->Oge(u"ozel/kanun6736KapsamındakiVergiToplami"_s)->SetDeger(18.0);
        const QByteArray baytlar = belge->KaydetBaytlar();
        const bool surumde = surum != 24;
        // The tag is given as raw bytes because a dotless i typed in this UTF-8 source would
        // become C4 B1 and never match the ISO-8859-9 output.
        EXPECT_EQ(baytlar.contains("<kanun6736Kapsam\xFD"
                                   "ndakiIslemler>"),
                  surumde);
        EXPECT_EQ(baytlar.contains("<kanun6736Kapsam\xFD"
                                   "ndakiIslem>"),
                  surumde);
        EXPECT_EQ(baytlar.contains("<kanun6736Kapsam\xFD"
                                   "ndakiVergiToplami>18</kanun6736Kapsam\xFD"
                                   "ndakiVergiToplami>"),
                  surumde);
        // C4 B1 is the UTF-8 form of the dotless i; finding it would mean the text was not
        // converted. This holds for all three versions.
        EXPECT_FALSE(baytlar.contains("Kapsam\xC4\xB1ndaki"));
        if (!surumde)
            continue;
        // Reading uses a new document of the same version, so the values checked can only have
        // come from the file.
        auto okunan = yeniBelge(surum);
        ASSERT_TRUE(okunan->AcDosya(dosyaYaz(klasor, u"k%1.xml"_s.arg(surum), baytlar)));
        TXmlOgeler *liste = okunan->beyanname()->Liste(u"ozel/kanun6736KapsamındakiIslemler"_s);
        ASSERT_EQ(liste->Count(), 1);
        EXPECT_EQ(liste->GetItem(0)->Oge(u"vergi"_s)->DegerSakla().toString(), u"18"_s);
        // Saving what was read must give the same bytes, which covers the tags and values not
        // checked singly above.
        EXPECT_EQ(okunan->KaydetBaytlar(), baytlar);
    }
}

} // namespace
