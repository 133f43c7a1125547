// The annual income-tax binding as data: the counts its tables give, the rows that set versions and members
// apart, and the facets of its own types through the engine's field rules.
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

// Parses the resource on the first call and hands out the same object afterwards. If the resource
// cannot be opened the result is a null value, which the first test reports by name. Text that is
// not valid JSON throws out of the call instead, and the next call tries again.
const json &gelir()
{
    static const json j = [] {
        QFile f(u":/bildirimler/GELIR_1.json"_s);
        return f.open(QIODevice::ReadOnly) ? json::parse(f.readAll().toStdString()) : json();
    }();
    return j;
}

// Loads the same declaration through the engine's catalogue, so the tests can hold the raw JSON
// and the engine's view of it side by side. The pointer can be empty, hence the assertion before
// each use.
std::shared_ptr<const TBildirimBirimi> birim()
{
    return TBildirimKatalogu::Genel().Yukle(u"GELIR_1"_s);
}

TEST(GelirSayilar, VeriTablolarinSayilariniTasir)
{
    // Stops the test before any key is read from a null value.
    ASSERT_FALSE(gelir().is_null()) << "GELIR_1.json resource missing";
    // The sizes are unsigned, hence the u suffixes. Together with the single document class they
    // give 1 + 5 + 61 + 39 = 106 types, the sum checked below.
    EXPECT_EQ(gelir()["basitTipler"].size(), 5u);
    EXPECT_EQ(gelir()["karmasikTipler"].size(), 61u);
    EXPECT_EQ(gelir()["listeTipleri"].size(), 39u);
    // the document class with the three kinds of type
    EXPECT_EQ(1 + gelir()["basitTipler"].size() + gelir()["karmasikTipler"].size() + gelir()["listeTipleri"].size(),
              106u);
    // Walks the members of every complex type and counts them by kind: whatever is not marked
    // "attribute" counts as an element. The two attributes are kodVer and paraBirimi of the root
    // type. A member added to the JSON changes one of these counts and the engine's record count
    // in the next test.
    int elemanlar = 0, oznitelikler = 0;
    for (const json &t : gelir()["karmasikTipler"])
        for (const json &u : t["uyeler"])
            ++(u["cins"] == "attribute" ? oznitelikler : elemanlar);
    EXPECT_EQ(elemanlar, 395);
    EXPECT_EQ(oznitelikler, 2);
    EXPECT_EQ(gelir()["surumOnEki"], "GELIR");
    EXPECT_EQ(gelir()["surumSayisi"], 16);
    EXPECT_EQ(gelir()["belge"],
              json::parse(R"({"sinif": "TGELIR_1", "kokTag": "beyanname", "kokTipi": "Tbeyanname_type"})"));
}

TEST(GelirSayilar, MotorBirimiAyniSayilarlaYukler)
{
    // The engine has to arrive at the numbers counted in the JSON. Its 397 records are the 395
    // elements and 2 attributes; the root element is not among them and makes 398.
    const auto b = birim();
    ASSERT_TRUE(b);
    EXPECT_EQ(b->SurumSayisi(), 16);
    EXPECT_EQ(b->BasitTipSayisi(), 5);
    EXPECT_EQ(b->KarmasikTipSayisi(), 61);
    EXPECT_EQ(b->ListeTipiSayisi(), 39);
    // with the document's root element
    EXPECT_EQ(b->KayitSayisi() + 1, 398);
    EXPECT_EQ(b->BelgeSinifi(), u"TGELIR_1"_s);
    EXPECT_EQ(b->KokTag(), u"beyanname"_s);
    EXPECT_EQ(b->SurumAdi(16), u"GELIR_16"_s);
    // The names come as one text separated by semicolons. split() keeps empty parts, so a
    // separator at the end would give 17 pieces and fail.
    EXPECT_EQ(b->TumSurumler().split(u';').size(), 16);
}

// Namesakes of another declaration are types of their own.
TEST(GelirSayilar, AdaslarBirimlerineAittir)
{
    const auto b = birim();
    // A second declaration is loaded next to the first, so that both have types of the same names
    // at the same time. A lookup by name alone, without regard to the unit, would return one type
    // for both.
    const auto gg = TBildirimKatalogu::Genel().Yukle(u"GGECICI_1"_s);
    ASSERT_TRUE(b && gg);
    for (const QString &ad :
         {u"Tbeyanname_type"_s, u"Tozel_type"_s, u"Tekler_type"_s, u"Tunvan2_type"_s, u"TvergiBildirimi_type"_s}) {
        SCOPED_TRACE(ad.toStdString());
        // Both lookups must succeed before the pointers are compared and followed; a type missing
        // from one unit would otherwise pass as a difference.
        ASSERT_TRUE(b->Tip(ad) && gg->Tip(ad));
        EXPECT_NE(b->Tip(ad), gg->Tip(ad));
        EXPECT_EQ(b->Tip(ad)->Birim, u"GELIR_1"_s);
    }
    // The same type name stands for 8 members here and 3 in the other unit. The 8 match the
    // children of ozel that test_gelir_belge.cpp expects for version 15.
    EXPECT_EQ(b->Tip(u"Tozel_type"_s)->Uyeler.size(), 8u);
    EXPECT_EQ(gg->Tip(u"Tozel_type"_s)->Uyeler.size(), 3u);
    auto belge = TVelnaXML::Olustur(u"GELIR_1"_s);
    // A path that belongs to this declaration resolves, and one it does not have throws
    // TBildirimHatasi rather than giving back an empty result.
    EXPECT_NO_THROW(belge->beyanname()->Oge(u"ozel/kazancDetay"_s));
    EXPECT_THROW(belge->beyanname()->Oge(u"ozel/matrahBildirimi"_s), TBildirimHatasi);
}

TEST(GelirTablolar, BasitTipler)
{
    // ozellikler is JSON text, compared after parsing, so spacing and key order do not matter. The
    // limits are strings in the data: "60" would not equal the number 60. In the raw literal \\d+
    // is a JSON escape, and the pattern itself is \d+.
    struct Durum
    {
        const char *ad, *ozellikler;
    };
    const Durum durumlar[] = {
        {"Tunvan2_type", R"({"MinUzunluk": "2", "MaxUzunluk": "60"})"},
        {"TdipnotAdet_type", R"({"MaxUzunluk": "18", "Pattern": "\\d+"})"},
        {"TyalnizZiraiKazanc_type", R"({"TamUzunluk": "1", "Pattern": "\\d+"})"},
        {"Tgayrimenkul_type", R"({"MinUzunluk": "1", "MaxUzunluk": "250"})"},
        {"TadresNo_type", R"({"TamUzunluk": "10", "Pattern": "\\d+"})"},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        // bul() gives a pointer to the entry with that name; the null check keeps a missing type
        // from being dereferenced and ends the test with the name in the trace.
        const json *t = bul(gelir()["basitTipler"], d.ad);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ((*t)["taban"], "Tstring_type");
        EXPECT_EQ((*t)["ozellikler"], json::parse(d.ozellikler));
    }
}

// The rows the tables single out: what sets the versions apart, what is required, which type a namesake
// member has.
TEST(GelirTablolar, UyeSatirlari)
{
    // sira is the member's place within its type, counted from 1. tipBirimi names the unit the
    // member's type comes from and is empty for types such as those defined here. liste is empty
    // unless the member is a list, in which case uyeTipi is the type of its items. surumler is
    // "all", a single version or a range such as "15-16".
    struct Durum
    {
        const char *tip;
        int sira;
        const char *tag, *uyeTipi, *tipBirimi, *liste, *ozellikler, *surumler;
    };
    // Places are counted over the members of all versions together: in Tperformans_type, place 6
    // exists in versions 2 to 7 and place 8 only in version 1. The same tag may differ between
    // types, so each row names its type: faaliyetKonusu is TfaaliyetKonusu_type in
    // TticariKazanc_type but TturKodu_type in TziraiKazancIcmali_type. Likewise kar precedes zarar
    // in TgelirBildirimi_type and follows it in TisletmeHesapOzeti_type.
    const Durum durumlar[] = {
        {"Tbeyanname_type", 3, "beyanimYok", "TbeyanimYok_type", "EBYN", "", "{}", "1"},
        {"Tbeyanname_type", 4, "kodVer", "Tstring_type", "", "", R"({"Gerekli": "required"})", "all"},
        {"Tbeyanname_type", 5, "paraBirimi", "Tstring_type", "", "", R"({"Gerekli": "optional"})", "all"},
        {"Tozel_type", 1, "kistDonemBilgileri", "TkistDonemBilgileri_type", "", "", R"({"MinTekrar": "0"})", "15-16"},
        {"Tozel_type", 4, "kazanctanIndirimler", "TkazanctanIndirim_type", "", "TkazanctanIndirimler_type", "{}",
         "all"},
        {"TkistDonemBilgileri_type", 2, "nedenTarih", "Ttarih_type", "EBYN", "", "{}", "15-16"},
        {"TgelirBildirimi_type", 1, "ticariKazancKar", "Ttutar_type", "EBYN", "", R"({"MinTekrar": "0"})", "all"},
        {"TgelirBildirimi_type", 15, "kar", "Ttutar_type", "EBYN", "", "{}", "all"},
        {"TgelirBildirimi_type", 16, "zarar", "Ttutar_type", "EBYN", "", "{}", "all"},
        {"TvergiBildirimi_type", 6, "hesaplananVergiInd", "Ttutar_type", "EBYN", "", "{}", "16"},
        {"TvergiBildirimi_type", 13, "vergiIndMahsub", "Ttutar_type", "EBYN", "", "{}", "16"},
        {"TvergiBildirimi_type", 17, "kalanVergiInd", "Ttutar_type", "EBYN", "", "{}", "16"},
        {"Tperformans_type", 6, "yararlanilanYatirimIndirimi", "Ttutar_type", "EBYN", "", R"({"MinTekrar": "0"})",
         "2-7"},
        {"Tperformans_type", 8, "yatirimIndirimi", "Ttutar_type", "EBYN", "", R"({"MinTekrar": "0"})", "1"},
        {"TdigerIstisnaIndirim_type", 2, "kar", "Ttutar_type", "EBYN", "", R"({"MinTekrar": "0"})", "8-16"},
        {"TdigerIstisnaIndirim_type", 4, "tutari", "Ttutar_type", "EBYN", "", "{}", "1-7"},
        {"TbasitUsuldeTicariKazancBildirimi_type", 2, "basitUsuldeTicariKazancOrtaklar",
         "TbasitUsuldeTicariKazancOrtak_type", "", "TbasitUsuldeTicariKazancOrtaklar_type", "{}", "12-16"},
        {"TbasitUsuldeTicariKazancBildirimi_type", 4, "hesapOzetiDuzenleyen", "ThesapOzetiDuzenleyen_type", "", "",
         R"({"MinTekrar": "0"})", "12-16"},
        {"TticariKazanc_type", 8, "plakaNo", "TnonEmptyString_type", "EBYN", "", R"({"MinTekrar": "0"})", "10-16"},
        {"TticariKazanc_type", 4, "payOrani", "TkesirliOran_type", "EBYN", "", "{}", "all"},
        {"TticariKazanc_type", 2, "faaliyetKonusu", "TfaaliyetKonusu_type", "EBYN", "", "{}", "all"},
        {"TbasitUsuldeTicariKazanc_type", 2, "faaliyetKonusu", "TturKodu_type", "EBYN", "", "{}", "all"},
        {"TziraiKazancIcmali_type", 3, "faaliyetKonusu", "TturKodu_type", "EBYN", "", "{}", "all"},
        {"TserbestMeslek_type", 5, "payOrani", "TpayOrani_type", "EBYN", "", "{}", "5-16"},
        {"TserbestMeslek_type", 1, "adSoyadUnvan", "Tunvan_type", "EBYN", "", "{}", "5-16"},
        {"TziraiKazancOrtak_type", 5, "tcKimlikNo", "TtcKimlikNo_type", "EBYN", "", R"({"MinTekrar": "0"})", "3-16"},
        {"TbasitUsuldeTicariKazancIsci_type", 4, "basitIsciBasTar", "Ttarih_type", "EBYN", "", "{}", "12-16"},
        {"TbasitUsuldeTicariKazancIsci_type", 6, "basitIsciBitTar", "Ttarih_type", "EBYN", "", R"({"MinTekrar": "0"})",
         "12-16"},
        {"TgmsIradi_type", 4, "adresNo", "TadresNo_type", "", "", R"({"MinTekrar": "0"})", "7"},
        // two members of one list class
        {"TgmsiBildirimi_type", 26, "sigortaGiderleriMesken", "Tsigortagider_type", "", "Tsigortagiderler_type", "{}",
         "12-16"},
        {"TgmsiBildirimi_type", 27, "sigortaGiderleriDiger", "Tsigortagider_type", "", "Tsigortagiderler_type", "{}",
         "12-16"},
        {"TgmsiBildirimi_type", 34, "gayriSafiIratlarToplamiMesken", "Ttutar_type", "EBYN", "", R"({"MinTekrar": "0"})",
         "8-16"},
        {"TgmsiBildirimi_type", 42, "safiIratTespitSekli", "Tadet_type", "EBYN", "", "{}", "all"},
        {"TmsIradi_type", 2, "ihracTarihi", "Ttarih_type", "EBYN", "", R"({"MinTekrar": "0"})", "7-16"},
        {"TmsIradi_type", 6, "istisna", "Ttutar_type", "EBYN", "", R"({"MinTekrar": "0"})", "10-16"},
        {"TisletmeHesapOzeti_type", 8, "zarar", "Ttutar_type", "EBYN", "", "{}", "all"},
        {"TisletmeHesapOzeti_type", 9, "kar", "Ttutar_type", "EBYN", "", "{}", "all"},
        {"TABsatiri_type", 2, "tip", "Tadet_type", "EBYN", "", "{}", "all"},
        {"TABsatiri_type", 4, "od", "Ttutar_type", "EBYN", "", R"({"MinTekrar": "0"})", "all"},
        {"Tdipnot2Satiri_type", 4, "miktar", "TdipnotAdet_type", "", "", "{}", "all"},
        {"Tekler_type", 4, "kanun4325Kapsami", "Tkanun4325Kapsami_type", "", "", R"({"MinTekrar": "0"})", "1-6"},
        {"Tekler_type", 9, "yurtDisiEgitimHizmetleri", "TyurtDisiEgitimHizmeti_type", "",
         "TyurtDisiEgitimHizmetleri_type", "{}", "16"},
        {"Tkanun4325Kapsami_type", 1, "istisnayaIliskinKazanc", "Ttutar_type", "EBYN", "", R"({"MinTekrar": "0"})",
         "1"},
        {"Tkanun4325Kapsami_type", 6, "matrah", "Ttutar_type", "EBYN", "", "{}", "1-11"},
        {"TyurtDisiSaglikHizmeti_type", 7, "klinikAdi", "TturKodu_type", "EBYN", "", "{}", "15-16"},
        {"TyurtDisiEgitimHizmeti_type", 7, "faturaDuzenlenenKurumAdi", "TnonEmptyString_type", "EBYN", "", "{}",
         "15-16"},
        {"TgenelKazancOrtak_type", 2, "adres", "Tadres_type", "EBYN", "", R"({"MinTekrar": "0"})", "10-11"},
        {"TgenelKazancOrtak_type", 1, "unvan", "Tunvan_type", "EBYN", "", R"({"MinTekrar": "0"})", "10-16"},
        {"TgenelKazancOrtak_type", 5, "soyad", "Tsoyad_type", "EBYN", "", "{}", "10-16"},
        {"TgenelKazancOrtak_type", 7, "oran", "TkesirliPay_type", "EBYN", "", "{}", "10-16"},
        {"TAGTsatiri_type", 2, "kod", "TturKodu_type", "EBYN", "", "{}", "all"},
        {"TAGTsatiri_type", 4, "cd", "Ttutar_type", "EBYN", "", R"({"MinTekrar": "0"})", "all"},
        {"TkesintiYoluylaOdenenVergi_type", 2, "tcKimlikNo", "TtcKimlikNo_type", "EBYN", "", R"({"MinTekrar": "0"})",
         "3-16"},
        {"TkesintiYoluylaOdenenVergi_type", 3, "vkno", "TvergiNo_type", "EBYN", "", "{}", "all"},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(std::string(d.tip) + "." + d.tag);
        const json *t = bul(gelir()["karmasikTipler"], d.tip);
        ASSERT_NE(t, nullptr);
        // Indexing a constant JSON array past its end is undefined, so the length is checked
        // first. The cast keeps the comparison between signed numbers.
        ASSERT_GE(int((*t)["uyeler"].size()), d.sira);
        // Turns the place into an index: sira 3 reads element 2, whose own "sira" must again say
        // 3. A member inserted in the middle shifts the later ones and fails their rows.
        const json &u = (*t)["uyeler"][size_t(d.sira - 1)];
        EXPECT_EQ(u["sira"], d.sira);
        EXPECT_EQ(u["tag"], d.tag);
        // The table has no column for the kind of member, so the two attributes are recognised by
        // tag. A row for another attribute would need its tag added here.
        const bool oznitelik = std::string(d.tag) == "kodVer" || std::string(d.tag) == "paraBirimi";
        EXPECT_EQ(u["cins"], oznitelik ? "attribute" : "element");
        EXPECT_EQ(u["tip"], d.uyeTipi);
        EXPECT_EQ(u["tipBirimi"], d.tipBirimi);
        EXPECT_EQ(u["liste"], d.liste);
        EXPECT_EQ(u["ozellikler"], json::parse(d.ozellikler));
        EXPECT_EQ(u["surumler"], d.surumler);
    }
    // An education-service item is a health-service item without the clinic.
    const json *saglik = bul(gelir()["karmasikTipler"], "TyurtDisiSaglikHizmeti_type");
    const json *egitim = bul(gelir()["karmasikTipler"], "TyurtDisiEgitimHizmeti_type");
    ASSERT_TRUE(saglik && egitim);
    // Only tags and their order are compared, not types or versions. klinikAdi is seventh in the
    // health item; with it skipped, faturaDuzenlenenKurumAdi moves up to seventh, where the
    // education item has it.
    std::vector<std::string> s, e;
    for (const json &u : (*saglik)["uyeler"])
        if (u["tag"] != "klinikAdi")
            s.push_back(u["tag"]);
    for (const json &u : (*egitim)["uyeler"])
        e.push_back(u["tag"]);
    EXPECT_EQ(s, e);
}

TEST(GelirTablolar, ListeTipleri)
{
    // ogeTag is the tag each item is written with, ogeTipi the type of the item. They are stored
    // separately because one cannot be derived from the other: sigortaGideri items are of
    // Tsigortagider_type.
    struct Durum
    {
        const char *ad, *ogeTag, *ogeTipi, *surumler;
    };
    // A list can be narrower than the members of its items. The education list is in version 16
    // only, while its item's faturaDuzenlenenKurumAdi is marked 15-16 in the member rows; the
    // list's range is what decides whether it is written.
    const Durum durumlar[] = {
        // tags keep their capitals, the item class its own spelling
        {"TbilancoGecis_type", "BGSatiri", "TBGsatiri_type", "all"},
        {"TayrintiliBilanco_type", "ABsatiri", "TABsatiri_type", "all"},
        {"TayrintiliGelirTablosu_type", "AGTsatiri", "TAGTsatiri_type", "all"},
        {"TAGTDipnot_type", "AGTDipnotSatiri", "TAGTDipnotSatiri_type", "all"},
        {"Tsigortagiderler_type", "sigortaGideri", "Tsigortagider_type", "12-16"},
        {"Tamortismanlar_type", "amortismanGideri", "Tamortisman_type", "12-16"},
        {"TkiraBedeller_type", "kiraBedeli", "TkiraBedel_type", "12-16"},
        {"TsosyalGuvenlikKurumlari_type", "sosyalGuvenlikKurumu", "TsosyalGuvenlikKurumu_type", "all"},
        {"TgenelKazancOrtaklar_type", "genelKazancOrtak", "TgenelKazancOrtak_type", "10-16"},
        {"TyurtDisiEgitimHizmetleri_type", "yurtDisiEgitimHizmeti", "TyurtDisiEgitimHizmeti_type", "16"},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        const json *l = bul(gelir()["listeTipleri"], d.ad);
        ASSERT_NE(l, nullptr);
        // Compares the whole entry, so a key added to the data fails the test just as a changed
        // value does.
        EXPECT_EQ(*l, json({{"ad", d.ad}, {"ogeTag", d.ogeTag}, {"ogeTipi", d.ogeTipi}, {"surumler", d.surumler}}));
    }
    // Every list of the financial statements exists in all versions.
    const json *ekTablo = bul(gelir()["karmasikTipler"], "TayrintiliBilancoGelirTablosu_type");
    ASSERT_NE(ekTablo, nullptr);
    // An empty "liste" would mean a plain member, so this loop requires every member of the
    // financial-statement type to be a list. The tag is printed because the loop sets no trace of
    // its own.
    for (const json &u : (*ekTablo)["uyeler"]) {
        EXPECT_NE(u["liste"], "") << u["tag"];
        EXPECT_EQ(u["surumler"], "all") << u["tag"];
    }
}

// The facets of the unit's types and of the members' uses, as the field check applies them.
TEST(GelirKisitlar, AlanKurallari)
{
    // No schema is chosen, since the check works from a member's facets alone. That is why
    // adresNo, which exists only in version 7, can be tested next to members of later versions.
    auto belge = TVelnaXML::Olustur(u"GELIR_1"_s);
    TXmlOge *k = belge->beyanname();
    // Fetches the facets of a member inside a list item. The item comes from GeciciOge() and not
    // from Add(), and the facets are returned by value, so they can be kept in the rows after the
    // call.
    auto oge = [&](const QString &liste, const QString &uye) {
        return k->Liste(liste)->GeciciOge()->Oge(uye)->Ozellikler;
    };
    const QString ekTablo = u"ozel/ekler/ayrintiliBilancoGelirTablosu/"_s;
    // deger is the entered text and beklenen the complete message. An empty beklenen means the
    // value is accepted. The messages start at "alanı", without the name of the field.
    struct Durum
    {
        const char *ad;
        TXmlOgeOzellikleri oz;
        QString deger, beklenen;
    };
    // Shared by the rows in which a required member is left blank.
    const QString zorunlu = u"alanının doldurulması zorunludur."_s;
    const TXmlOgeOzellikleri unvan = oge(u"ozel/kazancDetay/ucretBildirimi/ucretler"_s, u"unvani"_s);
    const TXmlOgeOzellikleri adet = oge(ekTablo + u"dipnot2"_s, u"miktar"_s);
    const TXmlOgeOzellikleri gayrimenkul = oge(u"ozel/kazancDetay/gmsiBildirimi/iktisapBedelleri"_s, u"gayrimenkul"_s);
    const TXmlOgeOzellikleri adresNo = oge(u"ozel/kazancDetay/gmsiBildirimi/gmsIratlari"_s, u"adresNo"_s);
    // Start and end date of the same worker have the same type and differ only in use: the end
    // date carries MinTekrar 0. The two blank rows below show that this alone decides between the
    // required message and acceptance.
    const TXmlOgeOzellikleri isci = oge(
        u"ozel/kazancDetay/basitUsuldeTicariKazancBildirimi/basitUsuldeTicariKazancIsciler"_s, u"basitIsciBasTar"_s);
    const TXmlOgeOzellikleri isciBitis = oge(
        u"ozel/kazancDetay/basitUsuldeTicariKazancBildirimi/basitUsuldeTicariKazancIsciler"_s, u"basitIsciBitTar"_s);
    // Most length limits are tested at the last accepted value and one step beyond it, such as 60
    // and 61. Lengths count characters, not bytes: 60 times ğ passes although it takes 120 bytes
    // in UTF-8. A blank optional field passes even when its type demands an exact length, as
    // adresNo with 10 does. A blank required one gets the required message and not the one about
    // length, although gayrimenkul also has a minimum of 1.
    const Durum durumlar[] = {
        {"unvan 1", unvan, u"Ş"_s, u"alanı en az 2 karakter olmalıdır."_s},
        {"unvan 2", unvan, u"Şa"_s, u""_s},
        {"unvan 60", unvan, QString(60, u'ğ'), u""_s},
        {"unvan 61", unvan, QString(61, u'ğ'), u"alanı en fazla 60 karakter olmalıdır."_s},
        {"yalnız zirai 1", k->Oge(u"ozel/vergiBildirimi/yalnizZiraiKazanc"_s)->Ozellikler, u"1"_s, u""_s},
        {"yalnız zirai 2", k->Oge(u"ozel/vergiBildirimi/yalnizZiraiKazanc"_s)->Ozellikler, u"12"_s,
         u"alanı 1 karakter olmalıdır."_s},
        {"adres no 10", adresNo, u"1234567890"_s, u""_s},
        {"adres no 9", adresNo, u"123456789"_s, u"alanı 10 karakter olmalıdır."_s},
        {"adres no boş", adresNo, u""_s, u""_s},
        {"adet 18", adet, QString(18, u'9'), u""_s},
        {"adet 19", adet, QString(19, u'9'), u"alanı en fazla 18 karakter olmalıdır."_s},
        {"gayrimenkul 250", gayrimenkul, QString(250, u'a'), u""_s},
        {"gayrimenkul 251", gayrimenkul, QString(251, u'a'), u"alanı en fazla 250 karakter olmalıdır."_s},
        {"gayrimenkul boş", gayrimenkul, u""_s, zorunlu},
        {"kar boş", k->Oge(u"ozel/gelirBildirimi/kar"_s)->Ozellikler, u""_s, zorunlu},
        {"ticari kar boş", k->Oge(u"ozel/gelirBildirimi/ticariKazancKar"_s)->Ozellikler, u""_s, u""_s},
        {"işe başlama boş", isci, u""_s, zorunlu},
        {"işten ayrılma boş", isciBitis, u""_s, u""_s},
        {"tespit şekli boş", k->Oge(u"ozel/kazancDetay/gmsiBildirimi/safiIratTespitSekli"_s)->Ozellikler, u""_s,
         zorunlu},
        {"kodVer boş", k->Oge(u"kodVer"_s)->Ozellikler, u""_s, zorunlu},
        // a member's optional use keeps its type's facets
        {"plaka boş", oge(u"ozel/kazancDetay/ticariKazancBildirimi/ticariKazanclar"_s, u"plakaNo"_s), u""_s, u""_s},
        {"ortak TCKN 10", oge(u"ozel/ekler/genelKazancOrtaklar"_s, u"tcKimlikNo"_s), u"1234567890"_s,
         u"alanı 11 karakter olmalıdır."_s},
    };
    // The row's name is printed on failure because several rows share the same facets or the same
    // message.
    for (const Durum &d : durumlar)
        EXPECT_EQ(TVelnaXML::AlanKurallari(d.oz, d.deger), d.beklenen) << d.ad;
}

} // namespace
