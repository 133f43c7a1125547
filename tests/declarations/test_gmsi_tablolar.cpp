// The real-estate income binding as data: the counts its tables give, the rows of the two trees (versions 1-10
// and 11-13) and the facets of its own types through the engine's field rules.
#include "BildirimTestleri.h"
#include "declarations/BildirimBirimi.h"
#include "declarations/XmlBelgesi.h"

#include <QFile>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

using nlohmann::json;
using namespace Qt::StringLiterals;

using namespace bildirimtesti;

namespace {

// The binding is read from the Qt resource once and shared by the tests here. The reference is
// const, so [] may be used just for keys that exist; a facet that may be absent goes through
// value().
const json &gmsi()
{
    static const json j = [] {
        QFile f(u":/bildirimler/GMSI_1.json"_s);
        // A resource that does not open gives a null json, which the first test reports by name.
        // Text that does not parse makes json::parse throw; the static then stays unset and the
        // next call tries again.
        return f.open(QIODevice::ReadOnly) ? json::parse(f.readAll().toStdString()) : json();
    }();
    return j;
}

TEST(GmsiSayilar, VeriTablolarinSayilariniTasir)
{
    // Stops the test on a null json, because the lines after it look up keys.
    ASSERT_FALSE(gmsi().is_null()) << "GMSI_1.json resource missing";
    EXPECT_EQ(gmsi()["basitTipler"].size(), 4u);
    EXPECT_EQ(gmsi()["karmasikTipler"].size(), 23u);
    EXPECT_EQ(gmsi()["listeTipleri"].size(), 11u);
    int elemanlar = 0, oznitelikler = 0, istegeBagli = 0;
    for (const json &t : gmsi()["karmasikTipler"])
        for (const json &u : t["uyeler"]) {
            // The conditional yields one of the two counters itself, not its value, so the
            // increment lands in that counter. What is not an attribute counts as an element.
            ++(u["cins"] == "attribute" ? oznitelikler : elemanlar);
            // Adds 1 where MinTekrar is 0. A member without the key gets the empty default and
            // adds nothing, and so do the two attributes, whose rows use Gerekli instead.
            istegeBagli += u["ozellikler"].value("MinTekrar", "") == "0";
        }
    // the root element, 229 child elements and the two attributes of beyanname
    EXPECT_EQ(1 + elemanlar + oznitelikler, 232);
    EXPECT_EQ(elemanlar, 229);
    EXPECT_EQ(oznitelikler, 2);
    EXPECT_EQ(istegeBagli, 126);
    EXPECT_EQ(gmsi()["surumOnEki"], "GMSI");
    EXPECT_EQ(gmsi()["surumSayisi"], 13);
    // Compared as parsed objects: the order of the keys does not matter, but an extra or missing
    // one fails.
    EXPECT_EQ(gmsi()["belge"],
              json::parse(R"({"sinif": "TGMSI_1", "kokTag": "beyanname", "kokTipi": "Tbeyanname_type"})"));
}

// Loads the same binding through the engine's catalogue, so the counts must agree with those taken
// from the raw data above.
TEST(GmsiSayilar, MotorBirimiAyniSayilarlaYukler)
{
    const auto b = TBildirimKatalogu::Genel().Yukle(u"GMSI_1"_s);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->SurumSayisi(), 13);
    EXPECT_EQ(b->BasitTipSayisi(), 4);
    EXPECT_EQ(b->KarmasikTipSayisi(), 23);
    EXPECT_EQ(b->ListeTipiSayisi(), 11);
    // KayitSayisi has to be 231, the 229 child elements and two attributes; the root element makes
    // the 232.
    EXPECT_EQ(b->KayitSayisi() + 1, 232);
    EXPECT_EQ(b->BelgeSinifi(), u"TGMSI_1"_s);
    // Expands the data's notation: a lone number gives one name, a range both its ends and what
    // lies between, so 5 and 10 to 13 make five names.
    EXPECT_EQ(b->SurumleriAc(u"5; 10-13"_s), u"GMSI_5;GMSI_10;GMSI_11;GMSI_12;GMSI_13"_s);
    // namesakes of the annual income-tax unit are types of their own
    const auto gelir = TBildirimKatalogu::Genel().Yukle(u"GELIR_1"_s);
    ASSERT_TRUE(gelir);
    for (const QString &ad : {u"Tozel_type"_s, u"TgmsiOrtak_type"_s, u"Tucret_type"_s, u"Tunvan2_type"_s}) {
        SCOPED_TRACE(ad.toStdString());
        // Both units must know the name first: a null from one side would count as different from
        // a valid pointer.
        ASSERT_TRUE(b->Tip(ad) && gelir->Tip(ad));
        EXPECT_NE(b->Tip(ad), gelir->Tip(ad));
    }
    // The same type name starts with a different member in each unit, so mixing the two up would
    // show in the first tag.
    EXPECT_EQ(b->Tip(u"TgmsiOrtak_type"_s)->Uyeler.front().Tag, u"adres"_s);
    EXPECT_EQ(gelir->Tip(u"TgmsiOrtak_type"_s)->Uyeler.front().Tag, u"gmsiOrtakAdres"_s);
}

TEST(GmsiTablolar, BasitTipler)
{
    struct Durum
    {
        const char *ad, *ozellikler;
    };
    // The facets are stored as strings, lengths included. In the raw string the doubled backslash
    // is JSON's escape for a single one, so the pattern read is \d+. The four rows cover the four
    // simple types counted above.
    const Durum durumlar[] = {
        {"Tgayrimenkul_type", R"({"MinUzunluk": "1", "MaxUzunluk": "250"})"},
        {"TadresNo_type", R"({"TamUzunluk": "10", "Pattern": "\\d+"})"},
        {"Tunvan2_type", R"({"MinUzunluk": "2", "MaxUzunluk": "60"})"},
        {"TvergiTCKimlikNo_type", R"({"MinUzunluk": "10", "MaxUzunluk": "11", "Pattern": "\\d+"})"},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        const json *t = bul(gmsi()["basitTipler"], d.ad);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ((*t)["taban"], "Tstring_type");
        EXPECT_EQ((*t)["ozellikler"], json::parse(d.ozellikler));
    }
}

TEST(GmsiTablolar, UyeSatirlari)
{
    struct Durum
    {
        const char *tip;
        // Position in the type's member list, counted from 1.
        int sira;
        // When liste is not empty, the member is a list of that type and uyeTipi is the type of
        // one row. tipBirimi is EBYN for types such as Ttutar_type and empty for the binding's
        // own, such as Tirat_type, and also for Tstring_type. ozellikler is JSON text, parsed
        // before it is compared.
        const char *tag, *uyeTipi, *tipBirimi, *liste, *ozellikler, *surumler;
    };
    // A member's range works together with that of the block holding it. Tirat_type is used by
    // both trees and its adresNo is in 5 and 10-13: under iratBilgileri, which ends at 10, that
    // leaves 5 and 10, and under gmsiBilgileri, which starts at 11, it leaves 11 to 13. Optional
    // elements carry MinTekrar 0, attributes say the same with Gerekli, and an empty object sets
    // neither.
    const Durum durumlar[] = {
        {"Tbeyanname_type", 3, "kodVer", "Tstring_type", "", "", R"({"Gerekli": "required"})", "all"},
        {"Tbeyanname_type", 4, "paraBirimi", "Tstring_type", "", "", R"({"Gerekli": "optional"})", "all"},
        {"Tozel_type", 1, "kistDonemBilgileri", "TkistDonemBilgileri_type", "", "", R"({"MinTekrar": "0"})", "13"},
        {"Tozel_type", 6, "kesintiBilgileri", "TkesintiBilgisi_type", "", "TkesintiBilgileri_type", "{}", "11-13"},
        {"Tozel_type", 8, "iratBilgileri", "TiratBilgileri_type", "", "", "{}", "1-10"},
        {"Tozel_type", 9, "gmsiBildirimi", "TgmsiBildirim_type", "", "", "{}", "1-10"},
        {"Tozel_type", 11, "ekler", "Tekler_type", "", "", R"({"MinTekrar": "0"})", "2-10"},
        {"TiratBilgileri_type", 1, "iratlar", "Tirat_type", "", "Tiratlar_type", "{}", "1-10"},
        {"TiratBilgileri_type", 2, "gayriSafiIratlarToplami", "Ttutar_type", "EBYN", "", R"({"MinTekrar": "0"})", "10"},
        {"TiratBilgileri_type", 3, "gayriSafiIratlarToplamiMesken", "Ttutar_type", "EBYN", "", R"({"MinTekrar": "0"})",
         "6-9"},
        {"TiratBilgileri_type", 10, "gayriSafiIratlarGenelToplami", "TtoplamTutar_type", "EBYN", "", "{}", "1-10"},
        // the commas of the table become the data's separators
        {"Tirat_type", 7, "adresNo", "TadresNo_type", "", "", R"({"MinTekrar": "0"})", "5; 10-13"},
        {"TgmsiBildirim_type", 1, "aydinlatmaGider", "Ttutar_type", "EBYN", "", R"({"MinTekrar": "0"})", "10"},
        {"TgmsiBildirim_type", 24, "zararZiyanDigerGider", "Ttutar_type", "EBYN", "", R"({"MinTekrar": "0"})", "10"},
        {"TgmsiBildirim_type", 28, "meskeneAitGiderler", "Ttutar_type", "EBYN", "", R"({"MinTekrar": "0"})", "6-10"},
        {"TgmsiBildirim_type", 33, "gayriMenkulSayisi", "Tadet_type", "EBYN", "", "{}", "1-9"},
        {"TvergiBildirimi_type", 13, "expo2016BagisYardim", "Ttutar_type", "EBYN", "", R"({"MinTekrar": "0"})", "10"},
        {"TvergiBildirimi_type", 14, "indirimToplami", "Ttutar_type", "EBYN", "", R"({"MinTekrar": "0"})", "10-13"},
        {"TvergiBildirimi_type", 15, "indirimler", "Tindirim_type", "", "Tindirimler_type", "{}", "1-9; 11-13"},
        {"TvergiBildirimi_type", 16, "indirimlerToplami", "TtoplamTutar_type", "EBYN", "", R"({"MinTekrar": "0"})",
         "1-9"},
        {"TvergiBildirimi_type", 20, "asgariGecimIndirimi", "Ttutar_type", "EBYN", "", R"({"MinTekrar": "0"})",
         "11-13"},
        {"TvergiBildirimi_type", 21, "yabanciUlkedeOdenenVergi", "Ttutar_type", "EBYN", "", R"({"MinTekrar": "0"})",
         "12-13"},
        {"TvergiBildirimi_type", 25, "damgaVergisi", "Ttutar_type", "EBYN", "", "{}", "all"},
        {"Tindirim_type", 2, "tutari", "TtoplamTutar_type", "EBYN", "", "{}", "1-9; 11-13"},
        {"Tekler_type", 2, "gmsiOrtaklar", "TgmsiOrtak_type", "", "TgmsiOrtaklar_type", "{}", "10"},
        {"TkesintiYoluylaOdenenVergi_type", 1, "unvani", "Tunvan2_type", "", "", "{}", "2-10"},
        {"TkesintiYoluylaOdenenVergi_type", 2, "tcKimlikNo", "TtcKimlikNo_type", "EBYN", "", R"({"MinTekrar": "0"})",
         "3-10"},
        {"TgmsiOrtak_type", 1, "adres", "Tgayrimenkul_type", "", "", "{}", "10-13"},
        {"TgmsiOrtak_type", 2, "adresNo", "TadresNumarasi_type", "EBYN", "", R"({"MinTekrar": "0"})", "10-13"},
        {"TkistDonemBilgileri_type", 1, "verilisNeden", "TturKodu_type", "EBYN", "", "{}", "13"},
        {"TgmsiBilgileri_type", 1, "iratlar", "Tirat_type", "", "Tiratlar_type", "{}", "11-13"},
        {"TgmsiBilgileri_type", 8, "gmsiOrtaklar", "TgmsiOrtak_type", "", "TgmsiOrtaklar_type", "{}", "11-13"},
        {"TgmsiBilgileri_type", 10, "gercekgiderler", "Tgider_type", "", "Tgiderler_type", "{}", "11-13"},
        {"TgmsiBilgileri_type", 11, "iktisapGayrimenkul", "Tgayrimenkul_type", "", "", R"({"MinTekrar": "0"})",
         "12-13"},
        {"TgmsiBilgileri_type", 14, "konutKiraBedeliBilgileri", "TkonutKiraBedeliBilgisi_type", "",
         "TkonutKiraBedeliBilgileri_type", "{}", "12-13"},
        {"TkonutKiraBedeliBilgisi_type", 10, "konutKiraAdresNo", "TadresNumarasi_type", "EBYN", "",
         R"({"MinTekrar": "0"})", "12-13"},
        {"Tucret_type", 4, "vergiTCNo", "TvergiTCKimlikNo_type", "", "", "{}", "11-13"},
        {"Tucret_type", 16, "beyanSinirTespiti", "Tcheckbox_type", "EBYN", "", "{}", "11-13"},
        {"Tmenkulsermayeiradi_type", 4, "vergiKimlikNo", "TvergiTCKimlikNo_type", "", "", "{}", "11-13"},
        {"Tdigerkazancveirat_type", 2, "unvani", "Tunvan2_type", "", "", R"({"MinTekrar": "0"})", "11-13"},
        {"Tdigerkazancveirat_type", 3, "vergiTCNo", "TvergiTCKimlikNo_type", "", "", R"({"MinTekrar": "0"})", "11-13"},
        {"TkesintiBilgisi_type", 3, "tcno", "TtcKimlikNo_type", "EBYN", "", R"({"MinTekrar": "0"})", "11-13"},
        {"TkesintiBilgisi_type", 4, "vkno", "TvergiNo_type", "EBYN", "", R"({"MinTekrar": "0"})", "11-13"},
        {"TdkiBilgileri_type", 2, "dkimadde80_6", "Tdkimadde80_6_satir_type", "", "Tdkimadde80_6_type", "{}", "11-13"},
        {"TgelirBildirimi_type", 2, "zararToplam", "Ttutar_type", "EBYN", "", R"({"MinTekrar": "0"})", "11-13"},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(std::string(d.tip) + "." + d.tag);
        const json *t = bul(gmsi()["karmasikTipler"], d.tip);
        ASSERT_NE(t, nullptr);
        // Keeps the index below in range: sira 3 needs at least three members and reads uyeler[2].
        ASSERT_GE(int((*t)["uyeler"].size()), d.sira);
        const json &u = (*t)["uyeler"][size_t(d.sira - 1)];
        // The stored number must agree with the place in the array, so a member inserted without
        // renumbering the rest fails.
        EXPECT_EQ(u["sira"], d.sira);
        EXPECT_EQ(u["tag"], d.tag);
        EXPECT_EQ(u["tip"], d.uyeTipi);
        EXPECT_EQ(u["tipBirimi"], d.tipBirimi);
        EXPECT_EQ(u["liste"], d.liste);
        EXPECT_EQ(u["ozellikler"], json::parse(d.ozellikler));
        EXPECT_EQ(u["surumler"], d.surumler);
    }
}

// The other-income block carries three sets of totals, M80, M82 and the overall one, each with its gross and
// net totals required and the expense, exemption and withheld totals optional.
TEST(GmsiTablolar, DigerKazancToplamlari)
{
    const json *dki = bul(gmsi()["karmasikTipler"], "TdkiBilgileri_type");
    ASSERT_NE(dki, nullptr);
    const json &uyeler = (*dki)["uyeler"];
    // Two members come before the totals, then three sets of five: 2 + 15 = 17. The exact size
    // also guards the indexes used in the loops.
    ASSERT_EQ(uyeler.size(), 17u);
    const char *kokler[] = {"gayrisafiKazancToplam", "giderToplam", "istisna", "safiKazancToplam", "kesilenToplam"};
    const bool zorunlu[] = {true, false, false, true, false};
    // An array index from 0, not a sira: it skips the two leading members. M80 takes 2 to 6, M82 7
    // to 11 and the overall set, whose suffix is empty, 12 to 16.
    int sira = 2;
    for (const char *ek : {"M80", "M82", ""})
        for (int i = 0; i < 5; ++i) {
            const json &u = uyeler[size_t(sira++)];
            SCOPED_TRACE(u["tag"].get<std::string>());
            EXPECT_EQ(u["tag"], std::string(kokler[i]) + ek);
            // A required total has no facets at all, so an empty object is expected and not a
            // MinTekrar of 1.
            EXPECT_EQ(u["ozellikler"], zorunlu[i] ? json::object() : json({{"MinTekrar", "0"}}));
        }
}

TEST(GmsiTablolar, ListeTipleri)
{
    struct Durum
    {
        const char *ad, *ogeTag, *ogeTipi, *surumler;
    };
    // Tiratlar_type is used by iratBilgileri in 1-10 and by gmsiBilgileri in 11-13; the ranges
    // stay apart and are not joined to 1-13. The eleven rows match the number of list types
    // counted above.
    const Durum durumlar[] = {
        // a list of two uses keeps both ranges
        {"Tiratlar_type", "irat", "Tirat_type", "1-10; 11-13"},
        {"TgmsiOrtaklar_type", "gmsiOrtak", "TgmsiOrtak_type", "10; 11-13"},
        {"Tindirimler_type", "indirim", "Tindirim_type", "1-9; 11-13"},
        {"TkesintiYoluylaOdenenVergiler_type", "kesintiYoluylaOdenenVergi", "TkesintiYoluylaOdenenVergi_type", "2-10"},
        {"Tgiderler_type", "gider", "Tgider_type", "11-13"},
        {"TkonutKiraBedeliBilgileri_type", "konutKiraBedeliBilgisi", "TkonutKiraBedeliBilgisi_type", "12-13"},
        {"Tucretler_type", "ucret", "Tucret_type", "11-13"},
        {"Tmenkulsermayeiratlari_type", "menkulsermayeiradi", "Tmenkulsermayeiradi_type", "11-13"},
        {"Tdigerkazancveiratlar_type", "digerkazancveirat", "Tdigerkazancveirat_type", "11-13"},
        {"Tdkimadde80_6_type", "dkimadde80_6_satir", "Tdkimadde80_6_satir_type", "11-13"},
        {"TkesintiBilgileri_type", "kesintiBilgisi", "TkesintiBilgisi_type", "11-13"},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        const json *l = bul(gmsi()["listeTipleri"], d.ad);
        ASSERT_NE(l, nullptr);
        // The whole entry is compared, so a key beyond these four fails as well.
        EXPECT_EQ(*l, json({{"ad", d.ad}, {"ogeTag", d.ogeTag}, {"ogeTipi", d.ogeTipi}, {"surumler", d.surumler}}));
    }
    // Every child of the items of the newer tree is in versions 11-13, the rent lines' in 12-13.
    for (const char *tip : {"Tgider_type", "Tucret_type", "Tmenkulsermayeiradi_type", "Tdigerkazancveirat_type",
                            "Tdkimadde80_6_satir_type", "TkesintiBilgisi_type", "TkonutKiraBedeliBilgisi_type"}) {
        const json *t = bul(gmsi()["karmasikTipler"], tip);
        ASSERT_NE(t, nullptr) << tip;
        for (const json &u : (*t)["uyeler"])
            EXPECT_EQ(u["surumler"], std::string(tip) == "TkonutKiraBedeliBilgisi_type" ? "12-13" : "11-13")
                << tip << "." << u["tag"];
    }
}

TEST(GmsiKisitlar, AlanKurallari)
{
    auto belge = TVelnaXML::Olustur(u"GMSI_1"_s);
    TXmlOge *k = belge->beyanname();
    // Takes the facets of a member of a list row, reached through GeciciOge and not Add. The
    // return type is deduced without a reference, so the caller gets a copy that does not depend
    // on the row.
    auto oge = [&](const QString &liste, const QString &uye) {
        return k->Liste(liste)->GeciciOge()->Oge(uye)->Ozellikler;
    };
    const TXmlOgeOzellikleri adresNo = oge(u"ozel/iratBilgileri/iratlar"_s, u"adresNo"_s);
    const TXmlOgeOzellikleri vergiTc = oge(u"ozel/ucretBilgileri/ucretler"_s, u"vergiTCNo"_s);
    // Same name and type as the wage row's vergiTCNo, but optional in its block: a blank value is
    // an error there and accepted here.
    const TXmlOgeOzellikleri digerVergiTc = oge(u"ozel/dkiBilgileri/digerkazancveiratlar"_s, u"vergiTCNo"_s);
    const TXmlOgeOzellikleri unvan = oge(u"ozel/kesintiBilgileri"_s, u"unvani"_s);
    const TXmlOgeOzellikleri ortakAdres = oge(u"ozel/ekler/gmsiOrtaklar"_s, u"adres"_s);
    const TXmlOgeOzellikleri iktisap = k->Oge(u"ozel/gmsiBilgileri/iktisapGayrimenkul"_s)->Ozellikler;
    const QString zorunlu = u"alanının doldurulması zorunludur."_s;
    struct Durum
    {
        const char *ad;
        TXmlOgeOzellikleri oz;
        // An empty expectation means that the value passes; otherwise it is the message without
        // the field's name.
        QString deger, beklenen;
    };
    // A blank required value gets the required message and not the one about minimum length, and a
    // blank optional one passes although its length is below the minimum of 10. Lengths count
    // characters, not UTF-8 bytes: 60 times ç takes 120 bytes and still fits the limit of 60.
    const Durum durumlar[] = {
        {"adres no 10", adresNo, u"1234567890"_s, u""_s},
        {"adres no 9", adresNo, u"123456789"_s, u"alanı 10 karakter olmalıdır."_s},
        {"adres no 11", adresNo, u"12345678901"_s, u"alanı 10 karakter olmalıdır."_s},
        // the digits-only pattern goes with the type but is not the field check's
        {"adres no harfli", adresNo, u"12345abcde"_s, u""_s},
        {"vergi/TC 9", vergiTc, u"123456789"_s, u"alanı en az 10 karakter olmalıdır."_s},
        {"vergi/TC 10", vergiTc, u"1234567890"_s, u""_s},
        {"vergi/TC 11", vergiTc, u"12345678901"_s, u""_s},
        {"vergi/TC 12", vergiTc, u"123456789012"_s, u"alanı en fazla 11 karakter olmalıdır."_s},
        {"vergi/TC boş", vergiTc, u""_s, zorunlu},
        {"diğer kazanç vergi/TC boş", digerVergiTc, u""_s, u""_s},
        {"unvan 1", unvan, u"Ş"_s, u"alanı en az 2 karakter olmalıdır."_s},
        {"unvan 60", unvan, QString(60, u'ç'), u""_s},
        {"unvan 61", unvan, QString(61, u'ç'), u"alanı en fazla 60 karakter olmalıdır."_s},
        {"ortak adresi 251", ortakAdres, QString(251, u'ı'), u"alanı en fazla 250 karakter olmalıdır."_s},
        {"ortak adresi 250", ortakAdres, QString(250, u'ı'), u""_s},
        {"iktisap 251", iktisap, QString(251, u'ı'), u"alanı en fazla 250 karakter olmalıdır."_s},
        {"iktisap boş", iktisap, u""_s, u""_s},
        {"kesinti tcno boş", oge(u"ozel/kesintiBilgileri"_s, u"tcno"_s), u""_s, u""_s},
        {"kodVer boş", k->Oge(u"kodVer"_s)->Ozellikler, u""_s, zorunlu},
    };
    for (const Durum &d : durumlar)
        EXPECT_EQ(TVelnaXML::AlanKurallari(d.oz, d.deger), d.beklenen) << d.ad;
}

} // namespace
