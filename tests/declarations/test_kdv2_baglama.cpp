// The VAT return no. 2 binding as data: the unit's counts, the golden files of its first and newest versions, the
// versions of the members its periods tell apart, and what the writing rules make of single values.
#include "BaglamaYollari.h"
#include "BildirimTestleri.h"

#include "declarations/BildirimBirimi.h"
#include "declarations/XmlBelgesi.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <set>

using namespace Qt::StringLiterals;

using namespace bildirimtesti;

namespace {

// The unit's name is also the schema name of its first version; the later versions are KDV2_2 to
// KDV2_9. So KDV2_1 means the whole unit when a document is created or loaded, and only version 1
// when it is set as the schema.
const QString kBirim = u"KDV2_1"_s;
// Versions are numbered from 1, so this count is also the number of the newest one. A new version
// moves it together with the golden file's name below and the upper bounds of 9 in the member
// table.
constexpr int kSurumSayisi = 9;

// An empty return of the unit, set to be read and written by the given version's schema. The
// caller owns it.
std::unique_ptr<TVelnaXML> yeniBelge(const QString &sema)
{
    auto belge = TVelnaXML::Olustur(kBirim);
    belge->SetXSDSemasi(sema);
    return belge;
}

TEST(Kdv2Baglamasi, SayilarTablolarinki)
{
    // Stops here when the resource is missing, so that the failure names the cause and not a unit
    // that did not load.
    ASSERT_FALSE(birimJson(kBirim).is_null()) << "KDV2_1.json resource missing";
    const auto birim = TBildirimKatalogu::Genel().Yukle(kBirim);
    ASSERT_TRUE(birim);
    // The expected totals are one above what the unit itself counts: 29 records and 5 complex
    // types here. The other counts are compared as they stand.
    EXPECT_EQ(1 + birim->KayitSayisi(), 30);
    EXPECT_EQ(1 + birim->KarmasikTipSayisi(), 6);
    EXPECT_EQ(birim->BasitTipSayisi(), 0);
    EXPECT_EQ(birim->ListeTipiSayisi(), 3);
    EXPECT_EQ(birim->SurumSayisi(), kSurumSayisi);
    EXPECT_EQ(birim->BelgeSinifi(), u"TKDV2_1"_s);
    EXPECT_EQ(birim->ListeTipi(u"Tkesintiler_type"_s)->OgeTag, u"kesinti"_s);
    // The generated path constants are compared by content, not by pointer. A member of a list
    // item is named relative to its item, while a single member carries its full path from the
    // root, with the "ozel/" part.
    EXPECT_STREQ(kdv2::ozel::kesintiler::odemeTuru, "odemeTuru");
    EXPECT_STREQ(kdv2::ozel::odenmesiGereken, "ozel/odenmesiGereken");
}

// The fully filled return of the first and the newest version as the golden files; the first version's schema
// refuses the newest. Every version's round trip is the table's (test_veri_surumtablosu.cpp).
TEST(Kdv2Baglamasi, DoluBelgeAltinDosyalariVeEskiSurum)
{
    const QString xsd = veri(u"KDV2_1_xsd"_s);
    altinlaKarsilastir(doluDosyaBelgesi(kBirim, 1)->KaydetBaytlar(), u"KDV2_1_dolu_1.xml"_s);
    auto son = doluDosyaBelgesi(kBirim, kSurumSayisi);
    altinlaKarsilastir(son->KaydetBaytlar(), u"KDV2_1_dolu_9.xml"_s);
    // The schema is switched only after the golden comparison, because from here on the same
    // document is judged as a version 1 return. It was filled as version 9 and so holds islemTuru,
    // which is written from version 4 on, and the check has to name that member.
    son->SetXSDSemasi(u"KDV2_1"_s);
    EXPECT_TRUE(son->SemaKontrol(xsd).contains(u"islemTuru"_s));
}

// Loads a fully filled return once per version, collects the paths each document writes, then
// compares every listed member's versions with its first and last one.
TEST(Kdv2Baglamasi, UyelerKendiSurumlerindeYazilir)
{
    const TDoluBelge dolu("KDV2_1");
    ASSERT_TRUE(dolu.Hazir());
    QTemporaryDir klasor;
    // One slot more than there are versions, so that the version number is the index; slot 0 stays
    // empty.
    std::vector<std::set<QString>> agac(kSurumSayisi + 1);
    for (int surum = 1; surum <= kSurumSayisi; ++surum) {
        auto belge = yeniBelge(u"KDV2_%1"_s.arg(surum));
        // A failed load does not stop the loop: that version's set is then short of paths, and the
        // members below show it too.
        EXPECT_TRUE(belge->AcDosya(dosyaYaz(klasor, u"%1.xml"_s.arg(surum), dolu.Yaz("KDV2_1", surum))));
        agac[size_t(surum)] = yazilanYollar(*belge);
    }
    // Both bounds are inclusive. A member kept in all versions has 1 and 9, and one that was
    // dropped ends early, as adresi does after version 2.
    const struct
    {
        const char *yol;
        int ilk, son;
    } durumlar[] = {
        {"tevkifatUygulanmayanlar/tevkifatUygulanmayan/islemTuru", 4, 9},
        {"tevkifatUygulananlar/tevkifatUygulanan/islemTuru", 4, 9},
        {"tevkifatUygulananlar/tevkifatUygulanan/tevkifatOrani", 1, 9},
        {"kesintiler/kesinti/adresi", 1, 2},
        {"kesintiler/kesinti/tcKimlikNo", 2, 9},
        {"kesintiler/kesinti/vergiyeTabiMatrah", 3, 9},
        {"kesintiler/kesinti/odemeTuru", 5, 9},
        {"kesintiler/kesinti/tutar", 1, 9},
        {"fazlaVeYersizHesaplanan", 1, 9},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.yol);
        // The versions are gathered as text so that one failure shows the whole pattern. For
        // adresi the expected text is " 1 2"; a version written too many or too few stands out in
        // the comparison.
        QString surumler, beklenen;
        for (int surum = 1; surum <= kSurumSayisi; ++surum) {
            if (agac[size_t(surum)].count(QLatin1StringView(d.yol)))
                surumler += u' ' + QString::number(surum);
            if (surum >= d.ilk && surum <= d.son)
                beklenen += u' ' + QString::number(surum);
        }
        EXPECT_EQ(surumler, beklenen);
    }
}

// One return, filled by the row's step and written in the row's version: what the text holds and lacks.
TEST(Kdv2Baglamasi, SurumlerdeYazilanlar)
{
    using TDoldur = std::function<void(TXmlOge *)>;
    // All four amounts are set to zero on purpose. Three of them are required to appear as 0,
    // while fazlaVeYersizHesaplanan is left out when zero, as are the lists nobody added an item
    // to.
    const TDoldur bos = [](TXmlOge *k) {
        for (const char *uye : {"toplamMatrah", "hesaplanan", "odenmesiGereken", "fazlaVeYersizHesaplanan"})
            k->Oge(u"ozel/"_s + QLatin1StringView(uye))->SetDeger(0.0);
    };
    // The amounts show the number form: 200.255 is written as 200.26 and 1000.0 without decimals.
    // odemeTuru is set whatever the version, and the row for version 4 expects it to be dropped.
    const TDoldur vergiNolu = [](TXmlOge *k) {
        TXmlOge *kesinti = k->Liste(u"ozel/kesintiler"_s)->Add();
        kesinti->Oge(u"vergiNo"_s)->SetDeger(u"1234567890"_s);
        kesinti->Oge(u"vergiyeTabiMatrah"_s)->SetDeger(1000.0);
        kesinti->Oge(u"tutar"_s)->SetDeger(200.255);
        kesinti->Oge(u"odemeTuru"_s)->SetDeger(u"1"_s);
    };
    // Sets both the address and the identity number, although most versions keep just one of them,
    // so the choice is left to the schema the document is written with.
    const TDoldur kimlikli = [](TXmlOge *k) {
        TXmlOge *kesinti = k->Liste(u"ozel/kesintiler"_s)->Add();
        kesinti->Oge(u"soyadi"_s)->SetDeger(u"ŞİMŞEK"_s);
        kesinti->Oge(u"adresi"_s)->SetDeger(u"Çarşı Cad. 5"_s);
        kesinti->Oge(u"tcKimlikNo"_s)->SetDeger(u"12345678901"_s);
        kesinti->Oge(u"tutar"_s)->SetDeger(10.0);
    };
    // an item's text is matched whole, from its first member on, so what it lacks before that is lacking
    const struct
    {
        const char *sema;
        TDoldur doldur;
        QStringList var, yok;
    } durumlar[] = {
        {"KDV2_9",
         bos,
         {u"<ozel><toplamMatrah>0</toplamMatrah><hesaplanan>0</hesaplanan><odenmesiGereken>0</odenmesiGereken></ozel>"_s},
         {u"<tevkifatUygulanmayanlar"_s, u"<tevkifatUygulananlar"_s, u"<kesintiler"_s, u"<fazlaVeYersizHesaplanan"_s}},
        {"KDV2_9",
         vergiNolu,
         {u"<kesintiler><kesinti><vergiNo>1234567890</vergiNo><vergiyeTabiMatrah>1000</vergiyeTabiMatrah>"
          "<tutar>200.26</tutar><odemeTuru>1</odemeTuru></kesinti></kesintiler>"_s},
         {}},
        {"KDV2_4",
         vergiNolu,
         {u"<kesinti><vergiNo>1234567890</vergiNo><vergiyeTabiMatrah>1000</vergiyeTabiMatrah>"
          "<tutar>200.26</tutar></kesinti>"_s},
         {u"<odemeTuru"_s}},
        // version 2 alone holds both the address and the identity number
        {"KDV2_2",
         kimlikli,
         {u"<kesinti><soyadi>ŞİMŞEK</soyadi><adresi>Çarşı Cad. 5</adresi><tcKimlikNo>12345678901</tcKimlikNo>"
          "<tutar>10</tutar></kesinti>"_s},
         {}},
        {"KDV2_1", kimlikli, {u"<adresi>Çarşı Cad. 5</adresi><tutar>10</tutar>"_s}, {}},
        {"KDV2_3", kimlikli, {u"<soyadi>ŞİMŞEK</soyadi><tcKimlikNo>12345678901</tcKimlikNo>"_s}, {u"<adresi"_s}},
    };
    for (const auto &d : durumlar) {
        // The expected text is part of the trace because the schema name alone does not tell the
        // rows apart; KDV2_9 and its neighbours are told apart by what they hold.
        SCOPED_TRACE(std::string(d.sema) + " " + d.var.join(u' ').toStdString());
        auto belge = yeniBelge(QLatin1StringView(d.sema));
        d.doldur(belge->beyanname());
        // Line breaks go together with the indentation after them, so an expected text can run
        // across several elements. Spaces inside a value, as in the address, are kept.
        const QString xml = belge->KaydetKod().remove(QRegularExpression(u"\\r?\\n\\s*"_s));
        for (const QString &v : d.var)
            EXPECT_TRUE(xml.contains(v)) << v.toStdString() << "\n" << xml.toStdString();
        // These texts stop before the closing bracket of the tag, so an empty element or one with
        // attributes would be found as well.
        for (const QString &y : d.yok)
            EXPECT_FALSE(xml.contains(y)) << y.toStdString();
    }
}

} // namespace
