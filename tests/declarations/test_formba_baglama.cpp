// The purchase and sales notification bindings as data: the twin units' counts, the golden files of their first and
// newest versions, and what each version writes of the same values.
#include "BaglamaYollari.h"
#include "BildirimTestleri.h"

#include "declarations/BildirimBirimi.h"
#include "declarations/XmlBelgesi.h"

#include <QRegularExpression>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>

using namespace Qt::StringLiterals;
using nlohmann::json;

using namespace bildirimtesti;

namespace {

struct TIkiz
{
    const char *birim, *onEk, *liste, *ogeTag, *toplam, *listeSinifi;
};

const TIkiz kIkizler[] = {
    {"FORMBA_1", "FORMBA", "alisBildirimi", "ba", "toplamAlimBedeli", "TalisBildirimi_type"},
    {"FORMBS_1", "FORMBS", "satisBildirimi", "bs", "toplamSatisBedeli", "TsatisBildirimi_type"},
};

TEST(FormBaBsBaglamasi, SayilarTablolarinki)
{
    for (const TIkiz &i : kIkizler) {
        SCOPED_TRACE(i.birim);
        const QString ad = QLatin1StringView(i.birim);
        const json j = birimJson(ad);
        ASSERT_FALSE(j.is_null()) << "resource missing";
        const auto birim = TBildirimKatalogu::Genel().Yukle(ad);
        ASSERT_TRUE(birim);
        // the document's table and one per complex type; its root row and every member row
        EXPECT_EQ(1 + birim->KarmasikTipSayisi(), 4);
        EXPECT_EQ(1 + birim->KayitSayisi(), 17);
        EXPECT_EQ(birim->BasitTipSayisi(), 1);
        EXPECT_EQ(birim->ListeTipiSayisi(), 1);
        // the published tables' 5, and the text path's 6 holding version 5's tree (ek-surumler.md)
        EXPECT_EQ(birim->SurumSayisi(), 6);
        EXPECT_EQ(birim->SurumOnEki(), QLatin1StringView(i.onEk));
        EXPECT_EQ(birim->BelgeSinifi(), u'T' + ad);
        EXPECT_EQ(birim->KokTag(), u"beyanname"_s);
        const TXmlListeTanimi *liste = birim->ListeTipi(QLatin1StringView(i.listeSinifi));
        ASSERT_TRUE(liste);
        EXPECT_EQ(liste->OgeTag, QLatin1StringView(i.ogeTag));
        EXPECT_EQ(liste->OgeTipi, birim->Tip(u"Tbildirim_type"_s));
        EXPECT_EQ(birim->Tip(u"TkurussuzTutar_type"_s)->Ozellikler.KusuratHanesi, u"0"_s);
        EXPECT_EQ(birim->Tip(u"TkurussuzTutar_type"_s)->Cinsi, TDegerCinsi::Ondalik);
        EXPECT_EQ(birim->Tip(u"TkurussuzTutar_type"_s)->Birim, ad);
        // every type a member names resolves: the shared ones to EBYN, the unit's own to the unit
        for (const json &t : j["karmasikTipler"])
            for (const json &u : t["uyeler"])
                if (u["tip"] == "Tgenel_type" || u["tip"] == "Tunvan_type") {
                    EXPECT_EQ(u["tipBirimi"], "EBYN") << u["tag"];
                }
    }
    // namesake classes of the twins are two
    EXPECT_NE(TBildirimKatalogu::Genel().Yukle(u"FORMBA_1"_s)->Tip(u"Tozel_type"_s),
              TBildirimKatalogu::Genel().Yukle(u"FORMBS_1"_s)->Tip(u"Tozel_type"_s));
    EXPECT_STREQ(formba::ozel::alisBildirimi::malHizmetBedeli, "malHizmetBedeli");
    EXPECT_STREQ(formbs::ozel::toplamSatisBedeli, "ozel/toplamSatisBedeli");
}

// The fully filled notification of the first and the newest version as the golden files; an older schema refuses
// the newest. Every version's round trip is the table's (test_veri_surumtablosu.cpp).
TEST(FormBaBsBaglamasi, DoluBelgeAltinDosyalariVeEskiSurum)
{
    for (const TIkiz &i : kIkizler) {
        SCOPED_TRACE(i.birim);
        const QString ad = QLatin1StringView(i.birim);
        altinlaKarsilastir(doluDosyaBelgesi(ad, 1)->KaydetBaytlar(), ad + u"_dolu_1.xml"_s);
        auto son = doluDosyaBelgesi(ad, 5);
        altinlaKarsilastir(son->KaydetBaytlar(), ad + u"_dolu_5.xml"_s);
        // the version 2 members are not in the version 5 schema
        son->SetXSDSemasi(QLatin1StringView(i.onEk) + u"_2"_s);
        EXPECT_TRUE(son->SemaKontrol(veri(ad + u"_xsd"_s)).contains(u"digerMalHizBedelTop"_s));
    }
}

// One notification, filled by the row's step and written in the row's version: what the text holds and lacks.
TEST(FormBaBsBaglamasi, SurumlerdeYazilanlar)
{
    using TDoldur = std::function<void(TXmlOge *)>;
    const TDoldur toplamlar = [](TXmlOge *k) {
        k->Oge(u"ozel/toplamAlimBedeli"_s)->SetDeger(2500.0);
        k->Oge(u"ozel/digerMalHizBedelTop"_s)->SetDeger(300.0);
        k->Oge(u"ozel/genelToplam"_s)->SetDeger(2800.0);
    };
    const TDoldur sifirlar = [](TXmlOge *k) {
        k->Oge(u"ozel/digerMalHizBedelTop"_s)->SetDeger(0.0);
        k->Oge(u"ozel/genelToplam"_s)->SetDeger(0.0);
    };
    const TDoldur vknsiz = [](TXmlOge *k) {
        TXmlOge *ba = k->Liste(u"ozel/alisBildirimi"_s)->Add();
        ba->Oge(u"siraNo"_s)->SetDeger(1);
        ba->Oge(u"unvan"_s)->SetDeger(u"ÇAĞLAR GIDA"_s);
        ba->Oge(u"ulke"_s)->SetDeger(u"TR"_s);
        ba->Oge(u"tckimlikno"_s)->SetDeger(u"12345678901"_s);
        ba->Oge(u"belgeSayisi"_s)->SetDeger(3);
        ba->Oge(u"malHizmetBedeli"_s)->SetDeger(1500.25);
    };
    const TDoldur tamLira = [](TXmlOge *k) {
        TXmlOge *bs = k->Liste(u"ozel/satisBildirimi"_s)->Add();
        bs->Oge(u"siraNo"_s)->SetDeger(1);
        bs->Oge(u"vkno"_s)->SetDeger(u"1234567890"_s);
        bs->Oge(u"belgeSayisi"_s)->SetDeger(0);
        bs->Oge(u"malHizmetBedeli"_s)->SetDeger(1500.0);
        k->Oge(u"paraBirimi"_s)->SetDeger(u"TRY"_s);
        k->Oge(u"kodVer"_s)->SetDeger(u"FORMBS_5"_s);
    };
    const TDoldur hicbiri = [](TXmlOge *k) { k->Oge(u"ozel/toplamAlimBedeli"_s)->SetDeger(0.0); };
    struct Durum
    {
        const char *birim, *sema;
        TDoldur doldur;
        QStringList var, yok;
    };
    const Durum durumlar[] = {
        {"FORMBA_1",
         "FORMBA_1",
         toplamlar,
         {u"<toplamAlimBedeli>2500</toplamAlimBedeli>"_s},
         {u"<digerMalHizBedelTop"_s, u"<genelToplam"_s}},
        {"FORMBA_1",
         "FORMBA_2",
         toplamlar,
         {u"<toplamAlimBedeli>2500</toplamAlimBedeli><digerMalHizBedelTop>300</digerMalHizBedelTop>"
          "<genelToplam>2800</genelToplam>"_s},
         {}},
        {"FORMBA_1", "FORMBA_3", toplamlar, {u"<genelToplam>2800</genelToplam>"_s}, {}},
        {"FORMBA_1",
         "FORMBA_4",
         toplamlar,
         {u"<toplamAlimBedeli>2500</toplamAlimBedeli></ozel>"_s},
         {u"<digerMalHizBedelTop"_s, u"<genelToplam"_s}},
        {"FORMBA_1", "FORMBA_5", toplamlar, {}, {u"<digerMalHizBedelTop"_s, u"<genelToplam"_s}},
        // a zero of the optional total is left out, the required one written
        {"FORMBS_1", "FORMBS_3", sifirlar, {u"<genelToplam>0</genelToplam>"_s}, {u"<digerMalHizBedelTop"_s}},
        // no items: no list, the total still written
        {"FORMBA_1",
         "FORMBA_5",
         hicbiri,
         {u"<ozel><toplamAlimBedeli>0</toplamAlimBedeli></ozel>"_s},
         {u"<alisBildirimi"_s, u"<ba>"_s}},
        {"FORMBA_1", "FORMBA_5", hicbiri, {u"<beyanname kodVer=\"\">"_s}, {u"paraBirimi"_s}},
        // the counterparty without a tax number; whole lira are the writer's cut, not the type's
        {"FORMBA_1",
         "FORMBA_5",
         vknsiz,
         {u"<alisBildirimi><ba><siraNo>1</siraNo><unvan>ÇAĞLAR GIDA</unvan><ulke>TR</ulke>"
          "<tckimlikno>12345678901</tckimlikno><belgeSayisi>3</belgeSayisi>"
          "<malHizmetBedeli>1500.25</malHizmetBedeli></ba></alisBildirimi>"_s},
         {u"<vkno"_s}},
        {"FORMBS_1",
         "FORMBS_5",
         tamLira,
         {u"<beyanname kodVer=\"FORMBS_5\" paraBirimi=\"TRY\">"_s,
          u"<bs><siraNo>1</siraNo><unvan/><ulke/><vkno>1234567890</vkno><belgeSayisi>0</belgeSayisi>"
          "<malHizmetBedeli>1500</malHizmetBedeli></bs>"_s},
         {u"<tckimlikno"_s}},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(std::string(d.sema) + " " + d.var.join(u' ').toStdString());
        auto belge = TVelnaXML::Olustur(QLatin1StringView(d.birim));
        belge->SetXSDSemasi(QLatin1StringView(d.sema));
        d.doldur(belge->beyanname());
        // the text without its line breaks and indents
        const QString xml = belge->KaydetKod().remove(QRegularExpression(u"\\r?\\n\\s*"_s));
        for (const QString &v : d.var)
            EXPECT_TRUE(xml.contains(v)) << v.toStdString() << "\n" << xml.toStdString();
        for (const QString &y : d.yok)
            EXPECT_FALSE(xml.contains(y)) << y.toStdString();
    }
}

} // namespace
