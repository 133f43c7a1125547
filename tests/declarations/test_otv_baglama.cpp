// The excise bindings of lists II-B, III-A, III-B, III-C and IV as data: each unit's counts, the golden files of
// their first and newest versions, the versions of the members each unit's periods tell apart, the order of list
// IV's mobile-phone lines and the facets of the units' own types.
#include "BaglamaYollari.h"
#include "BildirimTestleri.h"

#include "declarations/BildirimBirimi.h"
#include "declarations/XmlBelgesi.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace Qt::StringLiterals;

using namespace bildirimtesti;

namespace {

// One excise unit and the numbers its tables must give. The rows drive the count test, the golden
// files and the loop over versions, so a unit that gains a version needs a new surumSayisi here as
// well.
struct TBirim
{
    // The first is the catalogue key and the stem of the golden file names; the second is the
    // schema prefix, joined with "_" and a version number. The "_1" that ends a key is part of the
    // unit's name, not the version in use: unit OTV3B_1 is also written under schema OTV3B_10.
    const char *ad, *onEk;
    // Versions run from 1 without gaps, so their count is also the newest version's number. Rows
    // and tables are one more than the unit reports: 63 and 15 for OTV3C_1 mean 62 records and 14
    // complex types. Simple types are compared as they are.
    int surumSayisi, satir, tablo, basit;
};

const TBirim kBirimler[] = {
    {"OTV3C_1", "OTV3C", 3, 63, 15, 2},   {"OTV2B_1", "OTV2B", 2, 70, 16, 2}, {"OTV3A_1", "OTV3A", 3, 116, 17, 7},
    {"OTV3B_1", "OTV3B", 10, 119, 17, 5}, {"OTV4_1", "OTV4", 8, 87, 17, 2},
};

// The unit picks the binding and the schema picks the version within it. The two are separate
// arguments because the units here have different prefixes.
std::unique_ptr<TVelnaXML> yeniBelge(const QString &birim, const QString &sema)
{
    auto belge = TVelnaXML::Olustur(birim);
    belge->SetXSDSemasi(sema);
    return belge;
}

TEST(OtvBaglamalari, SayilarTablolarinki)
{
    for (const TBirim &b : kBirimler) {
        // Names the unit in a failure, since the checks below are the same for each row.
        SCOPED_TRACE(b.ad);
        const QString ad = QLatin1StringView(b.ad);
        // A missing resource ends the whole test here, before the catalogue is asked to load it.
        ASSERT_FALSE(birimJson(ad).is_null()) << "resource missing";
        const auto birim = TBildirimKatalogu::Genel().Yukle(ad);
        ASSERT_TRUE(birim);
        // The 1 added here and on the next check makes up the difference between the unit's own
        // count and the tabled one.
        EXPECT_EQ(1 + birim->KayitSayisi(), b.satir);
        EXPECT_EQ(1 + birim->KarmasikTipSayisi(), b.tablo);
        EXPECT_EQ(birim->BasitTipSayisi(), b.basit);
        EXPECT_EQ(birim->SurumSayisi(), b.surumSayisi);
        EXPECT_EQ(birim->SurumOnEki(), QLatin1StringView(b.onEk));
        EXPECT_EQ(birim->BelgeSinifi(), u'T' + ad);
        // each document's own customs registration number, never another's
        const TXmlTipTanimi *tescil = birim->Tip(u"TtescilNo_type"_s);
        // Fatal, because the pointer is followed on the next lines.
        ASSERT_TRUE(tescil);
        EXPECT_EQ(tescil->Birim, ad);
        // Facets are held as text, so the limits are compared with strings and not with numbers.
        EXPECT_EQ(tescil->Ozellikler.MinUzunluk, u"1"_s);
        EXPECT_EQ(tescil->Ozellikler.MaxUzunluk, u"16"_s);
        EXPECT_EQ(birim->Tip(u"Tgtip_type"_s)->Ozellikler.MinUzunluk, u"1"_s);
        // Compares addresses, not contents: two units may use the same type name, but each must
        // have its own definition.
        EXPECT_NE(birim->Tip(u"Tteslim_type"_s), TBildirimKatalogu::Genel().Yukle(u"OTV1_1"_s)->Tip(u"Tteslim_type"_s));
    }
    // list IV's two delivery lists: two classes, one item tag
    const auto otv4 = TBildirimKatalogu::Genel().Yukle(u"OTV4_1"_s);
    // With the item tag shared, only the item class tells a mobile-phone line from an ordinary
    // one, so both classes are checked.
    EXPECT_EQ(otv4->ListeTipi(u"Tcepteslimler_type"_s)->OgeTag, u"teslim"_s);
    EXPECT_EQ(otv4->ListeTipi(u"Tcepteslimler_type"_s)->OgeTipi->Ad, u"Tcepteslim_type"_s);
    EXPECT_EQ(otv4->ListeTipi(u"Tteslimler_type"_s)->OgeTipi->Ad, u"Tteslim_type"_s);
    // XML names are case sensitive and the two blocks spell this member differently, so neither
    // constant can stand in for the other.
    EXPECT_STREQ(otv4::ozel::teslimBilgileri::cepteslimler::vergihesapturu, "vergihesapturu");
    EXPECT_STREQ(otv4::ozel::ihracKapsamindakiCepTelTeciller::vergiHesapTuru, "vergiHesapTuru");
    // A member directly in the block carries its path from the return's root, whereas a member of
    // a list line, as in the two checks above, is only its tag. A list's own path is in its yol
    // constant.
    EXPECT_STREQ(otv3a::ozel::fazlaVeYersizOTVTecil, "ozel/fazlaVeYersizOTVTecil");
    EXPECT_STREQ(otv3b::ozel::ekler::Bandrol4NoluTablo::yol, "ozel/ekler/Bandrol4NoluTablo");
}

// The fully filled return of each unit's first and newest version as the golden files. Every version's round trip
// is the table's (test_veri_surumtablosu.cpp).
TEST(OtvBaglamalari, DoluBelgeAltinDosyalari)
{
    for (const TBirim &b : kBirimler) {
        SCOPED_TRACE(b.ad);
        const QString ad = QLatin1StringView(b.ad);
        // The file name comes from the unit and the version, as in OTV3B_1_dolu_1.xml and
        // OTV3B_1_dolu_10.xml. When surumSayisi grows, a golden file of the new number has to
        // exist.
        altinlaKarsilastir(doluDosyaBelgesi(ad, 1)->KaydetBaytlar(), ad + u"_dolu_1.xml"_s);
        altinlaKarsilastir(doluDosyaBelgesi(ad, b.surumSayisi)->KaydetBaytlar(),
                           ad + u"_dolu_%1.xml"_s.arg(b.surumSayisi));
    }
}

// Works in two passes: first each version's filled return is read and the paths it writes are
// collected, then each row's range is compared with the versions in which its path turned up.
TEST(OtvBaglamalari, UyelerKendiSurumlerindeYazilir)
{
    QTemporaryDir klasor;
    // the paths each version of each unit writes of its fully filled return
    std::map<std::string, std::vector<std::set<QString>>> agaclar;
    for (const TBirim &b : kBirimler) {
        // One filled document serves all versions of the unit; the version is chosen when it is
        // written out.
        const TDoluBelge dolu(b.ad);
        ASSERT_TRUE(dolu.Hazir()) << b.ad;
        auto &agac = agaclar[b.ad];
        // One slot more than there are versions, so that a version number is its own index; slot 0
        // stays empty.
        agac.resize(size_t(b.surumSayisi + 1));
        for (int surum = 1; surum <= b.surumSayisi; ++surum) {
            auto belge = yeniBelge(QLatin1StringView(b.ad), u"%1_%2"_s.arg(QLatin1StringView(b.onEk)).arg(surum));
            // The file name holds both unit and version, so no file in the shared folder
            // overwrites another. A failed read is reported without stopping the other versions.
            EXPECT_TRUE(belge->AcDosya(
                dosyaYaz(klasor, u"%1_%2.xml"_s.arg(QLatin1StringView(b.ad)).arg(surum), dolu.Yaz(b.ad, surum))));
            agac[size_t(surum)] = yazilanYollar(*belge);
        }
    }
    // Paths here start below the "ozel" block, unlike the full paths given to Liste elsewhere.
    const struct
    {
        const char *birim, *yol;
        // First and last version, both included. A row of 0, 0 says that no version writes the
        // path: the loop below starts at 1, so the expected text stays empty.
        int ilk, son;
    } durumlar[] = {
        {"OTV3C_1", "ekler/diplomatikIstisnaBilgileri/diplomatikIstisnaBilgisi/disNo", 1, 3},
        {"OTV3C_1", "ekler/GCBBilgileri/GCBBilgisi/gbTescilNo", 1, 3},
        {"OTV3C_1", "fazlaVeYersizOTV", 1, 3},
        {"OTV2B_1", "ekler/thkIstisnaFaturalari/fatura/no", 1, 2},
        {"OTV2B_1", "ekler/diplomatikIstisnaFaturalari/fatura", 1, 2},
        {"OTV2B_1", "teslimBilgileri/toplamVergi", 1, 2},
        {"OTV3A_1", "teslimBilgileri/teslimler/teslim/miktar", 1, 2},
        {"OTV3A_1", "teslimBilgileri/teslimler/teslim/marka", 3, 3},
        {"OTV3A_1", "teslimBilgileri/teslimler/teslim/ambalajHacmi", 3, 3},
        {"OTV3A_1", "teslimBilgileri/teslimler/teslim/adet", 3, 3},
        {"OTV3A_1", "teslimBilgileri/teslimler/teslim/toplamLitre", 3, 3},
        {"OTV3A_1", "indirimBilgileri/indirimler/indirim/teslimTarihi", 1, 2},
        {"OTV3A_1", "istisnaBilgileri/istisnalar/istisna/teslimTarihi", 1, 3},
        {"OTV3A_1", "ekler/Bandrol1NoluTablo", 3, 3},
        {"OTV3A_1", "ekler/Bandrol2NoluTablo/bandrolluUrunGirisi/donemIciBandrollenen", 3, 3},
        {"OTV3A_1", "fazlaVeYersizOTVTecil", 3, 3},
        {"OTV3B_1", "teslimBilgileri/teslimler/teslim/sarkTipi", 1, 4},
        {"OTV3B_1", "teslimBilgileri/teslimler/teslim/marka", 5, 10},
        {"OTV3B_1", "teslimBilgileri/teslimler/teslim/maktuTutar6322", 7, 10},
        {"OTV3B_1", "teslimBilgileri/teslimler/teslim/olcuBirimi", 7, 10},
        {"OTV3B_1", "teslimBilgileri/teslimler/teslim/perSatisFiyat", 9, 10},
        {"OTV3B_1", "teslimBilgileri/teslimler/teslim/ambalajMiktari", 5, 10},
        {"OTV3B_1", "teslimBilgileri/teslimler/teslim/ambalajAgirligi", 5, 10},
        {"OTV3B_1", "ihracKapsamindakiTeciller/tecil/ambalajMiktari", 0, 0},
        {"OTV3B_1", "ihracKapsamindakiTeciller/tecil/perSatisFiyat", 9, 10},
        {"OTV3B_1", "ekler/Bandrol3NoluTablo", 5, 10},
        {"OTV4_1", "teslimBilgileri/cepteslimler/teslim/vergihesapturu", 8, 8},
        {"OTV4_1", "teslimBilgileri/cepteslimler/teslim/asgariotvtutar", 8, 8},
        {"OTV4_1", "ihracKapsamindakiCepTelTeciller/tecil/vergiHesapTuru", 8, 8},
        {"OTV4_1", "istisnaBilgileri/istisnalar/istisna/teslimadedi", 8, 8},
        {"OTV4_1", "teslimBilgileri/teslimler/teslim", 1, 8},
        {"OTV4_1", "ekler/kamuIstisnaFaturalari", 1, 8},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(std::string(d.birim) + " " + d.yol);
        // at() throws for a unit that was not collected, so a misspelt name cannot pass as a unit
        // without paths.
        const auto &agac = agaclar.at(d.birim);
        // Both sides become a list of versions, so a failure shows where they part: a range of 5
        // to 10 expects " 5 6 7 8 9 10", and a member written one version early gives " 4 5 6 7 8
        // 9 10".
        QString surumler, beklenen;
        // The bound comes from the collected vector, so each row runs over its own unit's
        // versions.
        for (int surum = 1; surum < int(agac.size()); ++surum) {
            if (agac[size_t(surum)].count(QLatin1StringView(d.yol)))
                surumler += u' ' + QString::number(surum);
            if (surum >= d.ilk && surum <= d.son)
                beklenen += u' ' + QString::number(surum);
        }
        EXPECT_EQ(surumler, beklenen);
    }
}

// List IV writes its mobile-phone lines first, under the same item tag as the others, each line of its own class.
TEST(OtvBaglamalari, CepTelefonuSatirlariOnceYazilir)
{
    // The two sides of the boundary: 7 is the last version without the mobile-phone lists, 8 the
    // first with them.
    for (int surum : {7, 8}) {
        SCOPED_TRACE(surum);
        auto belge = yeniBelge(u"OTV4_1"_s, u"OTV4_%1"_s.arg(surum));
        TXmlOge *k = belge->beyanname();
        // The line can be added under version 7 too; it is the writing that leaves it out, which
        // the else branch checks.
        TXmlOge *cep = k->Liste(u"ozel/teslimBilgileri/cepteslimler"_s)->Add();
        TXmlOge *teslim = k->Liste(u"ozel/teslimBilgileri/teslimler"_s)->Add();
        EXPECT_EQ(cep->TipAdi, u"Tcepteslim_type"_s);
        EXPECT_EQ(teslim->TipAdi, u"Tteslim_type"_s);
        cep->Oge(u"asgariotvtutar"_s)->SetDeger(5.0);
        cep->Oge(u"vergihesapturu"_s)->SetDeger(u"A"_s);
        teslim->Oge(u"matrah"_s)->SetDeger(100.0);
        k->Liste(u"ozel/ihracKapsamindakiCepTelTeciller"_s)->Add()->Oge(u"asgariOtvTutar"_s)->SetDeger(1.0);
        k->Liste(u"ozel/ihracKapsamindakiTeciller"_s)->Add()->Oge(u"teslimBedeli"_s)->SetDeger(2.0);
        // The bytes are not needed; the document is saved so that the tree read below reflects the
        // values just set.
        belge->KaydetBaytlar();
        // The child tags in document order, which is what the checks below depend on.
        const QStringList bilgiler = cocuklar(belge->XML(), u"ozel/teslimBilgileri"_s);
        const QStringList ozel = cocuklar(belge->XML(), u"ozel"_s);
        if (surum == 8) {
            EXPECT_EQ(bilgiler.mid(0, 2), (QStringList{u"cepteslimler"_s, u"teslimler"_s}));
            EXPECT_EQ(cocuklar(belge->XML(), u"ozel/teslimBilgileri/cepteslimler"_s), QStringList{u"teslim"_s});
            EXPECT_LT(ozel.indexOf(u"ihracKapsamindakiCepTelTeciller"_s), ozel.indexOf(u"ihracKapsamindakiTeciller"_s));
            // indexOf gives -1 for a missing tag, and -1 would pass the "less than" check above;
            // this one makes sure the mobile-phone list is really there.
            EXPECT_GE(ozel.indexOf(u"ihracKapsamindakiCepTelTeciller"_s), 0);
        } else {
            EXPECT_FALSE(bilgiler.contains(u"cepteslimler"_s));
            EXPECT_FALSE(ozel.contains(u"ihracKapsamindakiCepTelTeciller"_s));
            EXPECT_TRUE(ozel.contains(u"ihracKapsamindakiTeciller"_s));
        }
        // Holds for both versions: exactly one line, so in version 7 the mobile-phone line is
        // dropped and not moved in among the ordinary ones.
        EXPECT_EQ(cocuklar(belge->XML(), u"ozel/teslimBilgileri/teslimler"_s), QStringList{u"teslim"_s});
    }
}

// The facets of the units' own types in the field rules, and the written form of their numbers.
TEST(OtvBaglamalari, KendiTiplerininKurallari)
{
    // The documents are kept in named variables because the tables below hold plain pointers to
    // their elements.
    auto otv3c = yeniBelge(u"OTV3C_1"_s, u"OTV3C_3"_s);
    TXmlOge *gcb = satir(otv3c->beyanname(), u"ozel/ekler/GCBBilgileri"_s);
    auto otv3a = yeniBelge(u"OTV3A_1"_s, u"OTV3A_3"_s);
    TXmlOge *bandrol = satir(otv3a->beyanname(), u"ozel/ekler/Bandrol2NoluTablo"_s);
    TXmlOge *teslim3a = satir(otv3a->beyanname(), u"ozel/teslimBilgileri/teslimler"_s);
    // The registration number is tried at both ends of its 1 to 16 characters, then one past the
    // end and empty; empty gives the "required" message, not the one on minimum length. "Ş" counts
    // as one character, although it takes two bytes in UTF-8. An empty hata means the value is
    // accepted.
    const struct
    {
        TXmlOge *oge;
        QVariant deger;
        QString hata;
    } kurallar[] = {
        {gcb->Oge(u"gbTescilNo"_s), u"1"_s, QString()},
        {gcb->Oge(u"gbTescilNo"_s), QString(16, u'7'), QString()},
        {gcb->Oge(u"gbTescilNo"_s), QString(17, u'7'), u"alanı en fazla 16 karakter olmalıdır."_s},
        {gcb->Oge(u"gbTescilNo"_s), QString(), u"alanının doldurulması zorunludur."_s},
        {teslim3a->Oge(u"marka"_s), u"Ş"_s, u"alanı en az 2 karakter olmalıdır."_s},
    };
    // The rule is given the facets and the value directly and nothing is set on the element, so
    // rows for the same element do not affect each other.
    for (const auto &k : kurallar)
        EXPECT_EQ(TVelnaXML::AlanKurallari(k.oge->Ozellikler, k.deger), k.hata)
            << k.oge->TagName.toStdString() << " " << k.deger.toString().toStdString();

    auto otv3b = yeniBelge(u"OTV3B_1"_s, u"OTV3B_10"_s);
    TXmlOge *teslim3b = satir(otv3b->beyanname(), u"ozel/teslimBilgileri/teslimler"_s);
    // At two decimals a trailing half goes up: 1.235 is written 1.24 and 10.005 is written 10.01.
    // No zeros are added, so 1200 stays 1200.
    const struct
    {
        TXmlOge *oge;
        QVariant deger;
        const char *yazilan;
    } sayilar[] = {
        // a decimal type of "0" decimals, not a whole number
        {teslim3b->Oge(u"ambalajMiktari"_s), 12.5, "12.5"},
        {teslim3b->Oge(u"ambalajAgirligi"_s), 1.235, "1.24"},
        {bandrol->Oge(u"donemIciBandrollenen"_s), 1200, "1200"},
        {teslim3a->Oge(u"toplamLitre"_s), 10.005, "10.01"},
    };
    for (const auto &s : sayilar) {
        s.oge->SetDeger(s.deger);
        EXPECT_EQ(s.oge->DegerSakla().toString(), QLatin1StringView(s.yazilan)) << s.oge->TagName.toStdString();
    }
    // The kind is checked as well, since a text such as "1200" does not show whether a member is a
    // decimal or a whole number.
    EXPECT_EQ(teslim3b->Oge(u"ambalajMiktari"_s)->Cinsi(), TDegerCinsi::Ondalik);
    EXPECT_EQ(bandrol->Oge(u"donemIciBandrollenen"_s)->Cinsi(), TDegerCinsi::NegatifOlmayan);
    // the alcohol degree has two decimals and no total of digits
    const TXmlTipTanimi *derece = TBildirimKatalogu::Genel().Yukle(u"OTV3A_1"_s)->Tip(u"TalkolDerecesi_type"_s);
    EXPECT_EQ(derece->Ozellikler.KusuratHanesi, u"2"_s);
    // An empty facet means that no limit is set.
    EXPECT_TRUE(derece->Ozellikler.ToplamHane.isEmpty());
}

} // namespace

namespace {

// Which members of each excise return's own block may be left out; the others are written even when empty.
TEST(OtvBaglamalari, OzelBlogunIstegeBagliUyeleri)
{
    const struct
    {
        // Tags joined by single spaces in the order of the type's members; the whole text is
        // compared, so the order counts.
        const char *birim, *istegeBagli;
    } durumlar[] = {
        {"OTV1_1", "istisnaBilgileri indirimBilgileri digerIndirimBilgileri indirilecekOTV BTecilOTV ihracTecilOTV "
                   "tevkifOTV ekler"},
        {"OTV3C_1", "fazlaVeYersizOTV istisnaBilgileri indirimBilgileri indirilecekOTV tecilEdilecekOTV ekler"},
        {"OTV2B_1", "teslimBilgileri fazlaVeYersizOTV istisnaBilgileri indirimBilgileri indirilecekOTV "
                    "tecilEdilecekOTV ekler"},
        {"OTV3A_1", "fazlaVeYersizOTV istisnaBilgileri indirimBilgileri fazlaVeYersizOTVTecil indirilecekOTV "
                    "tecilEdilecekOTV ekler"},
        {"OTV4_1", "teslimBilgileri fazlaVeYersizOTV istisnaBilgileri indirimBilgileri indirilecekOTV "
                   "tecilEdilecekOTV ekler"},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.birim);
        const TXmlTipTanimi *ozel = TBildirimKatalogu::Genel().Yukle(QLatin1StringView(d.birim))->Tip(u"Tozel_type"_s);
        ASSERT_TRUE(ozel);
        QStringList istegeBagli;
        // Lists are passed over, so ihracKapsamindakiTeciller, for one, is not in the rows. The
        // definition holds the members of all versions, so fazlaVeYersizOTVTecil of OTV3A_1 is
        // named here although only version 3 writes it.
        for (const TXmlUyeTanimi &u : ozel->Uyeler)
            if (!u.Liste && !u.Ozellikler.Zorunlu())
                istegeBagli.append(u.Tag);
        EXPECT_EQ(istegeBagli.join(u' '), QLatin1StringView(d.istegeBagli));
        // an empty return writes the three results, empty, and nothing optional
        auto belge = TVelnaXML::Olustur(QLatin1StringView(d.birim));
        // Drops the two characters "_1" to get the schema prefix: OTV3C_1 gives OTV3C. It relies
        // on the unit's suffix being exactly two characters long.
        const QString onEk = QLatin1StringView(d.birim).chopped(2);
        belge->SetXSDSemasi(onEk + u"_1"_s);
        const QString xml = belge->KaydetKod();
        for (const QString &sonuc : {u"<hesaplananOTV/>"_s, u"<odenmesiGerekenOTV/>"_s, u"<odenecekOTV/>"_s})
            EXPECT_TRUE(xml.contains(sonuc)) << sonuc.toStdString();
        // Looks for the complete tag, open or self-closed. Searching for the bare start
        // "<fazlaVeYersizOTV" would also match fazlaVeYersizOTVTecil.
        for (const QString &uye : istegeBagli)
            EXPECT_FALSE(xml.contains(u'<' + uye + u'>') || xml.contains(u'<' + uye + u"/>"_s)) << uye.toStdString();
    }
}

} // namespace
