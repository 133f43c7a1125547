// The binding data files the program carries: their counts, a few rows of each table, and that every type a
// member or a list names can be found.
#include "BildirimTestleri.h"
#include <QFile>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <set>
#include <string>

using nlohmann::json;

using namespace bildirimtesti;

namespace {

json birimOku(const char *birim)
{
    QFile f(QStringLiteral(":/bildirimler/%1.json").arg(QLatin1StringView(birim)));
    if (!f.open(QIODevice::ReadOnly))
        return json();
    return json::parse(f.readAll().toStdString());
}

const json &ebyn()
{
    static const json j = birimOku("EBYN");
    return j;
}

const json &ggecici()
{
    static const json j = birimOku("GGECICI_1");
    return j;
}

// The registrations: every member of every complex type, and the document's own root element.
int kayitSayisi(const json &birim)
{
    int n = birim.contains("belge") ? 1 : 0;
    for (const json &t : birim["karmasikTipler"])
        n += int(t["uyeler"].size());
    return n;
}

TEST(VeriSayilar, BirimlerinSayilari)
{
    ASSERT_FALSE(ebyn().is_null()) << "EBYN.json resource missing";
    ASSERT_FALSE(ggecici().is_null()) << "GGECICI_1.json resource missing";
    struct Durum
    {
        const json &birim;
        size_t basit, karmasik, liste;
        int kayit;
    };
    const Durum durumlar[] = {
        {ebyn(), 49, 5, 0, 32},
        // the tables' 159 and the member version 16 adds
        {ggecici(), 2, 22, 14, 160},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.birim["birim"].get<std::string>());
        EXPECT_EQ(d.birim["basitTipler"].size(), d.basit);
        EXPECT_EQ(d.birim["karmasikTipler"].size(), d.karmasik);
        EXPECT_EQ(d.birim["listeTipleri"].size(), d.liste);
        EXPECT_EQ(kayitSayisi(d.birim), d.kayit);
    }
}

TEST(VeriSayilar, BirimBasliklari)
{
    EXPECT_EQ(ebyn()["birim"], "EBYN");
    EXPECT_EQ(ebyn()["surumOnEki"], "");
    EXPECT_EQ(ebyn()["surumSayisi"], 0);
    EXPECT_FALSE(ebyn().contains("belge"));
    EXPECT_EQ(ggecici()["birim"], "GGECICI_1");
    EXPECT_EQ(ggecici()["surumOnEki"], "GGECICI");
    EXPECT_EQ(ggecici()["surumSayisi"], 16);
    EXPECT_EQ(ggecici()["belge"],
              json::parse(R"({"sinif": "TGGECICI_1", "kokTag": "beyanname", "kokTipi": "Tbeyanname_type"})"));
}

TEST(VeriTablolar, BasitTipSatirlari)
{
    struct Durum
    {
        const json &birim;
        const char *ad;
        const char *taban;
        const char *ozellikler;
    };
    const Durum durumlar[] = {
        {ebyn(), "Tpositiveinteger9_type", "TnonNegativeInteger_type", R"({"MinDeger": "1", "MaxDeger": "999999999"})"},
        {ebyn(), "TpayOrani_type", "Tdecimal_type",
         R"({"MinDeger": "0.01", "MaxDeger": "100", "KusuratHanesi": "2", "ToplamHane": "5"})"},
        {ebyn(), "Tsos_guv_mes_tsk_type", "TnonEmptyString_type", R"({"MaxUzunluk": "30", "BeyazAlan": "Hayır"})"},
        {ebyn(), "TvdKodu_type", "Tstring_type", R"({"TamUzunluk": "6", "Pattern": "\\d+"})"},
        {ebyn(), "Ttarih_type", "TdateEBeyanname_type", R"({"TamUzunluk": "8", "Pattern": "\\d+"})"},
        {ebyn(), "Tkatsayi8_type", "Tdecimal_type", R"({"KusuratHanesi": "8"})"},
        {ebyn(), "TkesirliOran_type", "Tdecimal_type", R"({"MinDeger": "0", "MaxDeger": "999.99"})"},
        {ebyn(), "Tcheckbox_type", "Tstring_type", "{}"},
        {ebyn(), "Tyüzde_type", "Tdecimal_type", R"({"MinDeger": "0", "MaxDeger": "100", "KusuratHanesi": "2"})"},
        {ggecici(), "Tpatentno_type", "Tstring_type", R"({"MinUzunluk": "1", "MaxUzunluk": "30"})"},
        {ggecici(), "Tunvan2_type", "Tstring_type", R"({"MinUzunluk": "2", "MaxUzunluk": "60"})"},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        const json *t = bul(d.birim["basitTipler"], d.ad);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ((*t)["taban"], d.taban);
        EXPECT_EQ((*t)["tabanBirimi"], "");
        EXPECT_EQ((*t)["ozellikler"], json::parse(d.ozellikler));
    }
    // The table's order stays: the first and the last row.
    EXPECT_EQ(ebyn()["basitTipler"].front()["ad"], "Tpositiveinteger9_type");
    EXPECT_EQ(ebyn()["basitTipler"].back()["ad"], "Tyüzde_type");
}

TEST(VeriTablolar, UyeSatirlari)
{
    struct Durum
    {
        const json &birim;
        const char *tip;
        int sira;
        const char *satir; // the member as the data holds it, without its position
    };
    const Durum durumlar[] = {
        {ebyn(), "Tgenel_type", 3,
         R"({"tag": "hsv", "cins": "element", "tip": "Thsv_type", "tipBirimi": "", "liste": "",
             "ozellikler": {"MinTekrar": "0"}, "surumler": "EBYN"})"},
        {ebyn(), "Tidari_type", 1,
         R"({"tag": "vdKodu", "cins": "element", "tip": "TvdKodu_type", "tipBirimi": "", "liste": "",
             "ozellikler": {}, "surumler": "EBYN"})"},
        {ebyn(), "TkimlikBilgileri_type", 8,
         R"({"tag": "telNo", "cins": "element", "tip": "TtelNo_type", "tipBirimi": "", "liste": "",
             "ozellikler": {}, "surumler": "EBYN"})"},
        {ebyn(), "Thsv_type", 9,
         R"({"tag": "sifat", "cins": "attribute", "tip": "Tsifat_type", "tipBirimi": "", "liste": "",
             "ozellikler": {"Gerekli": "required"}, "surumler": "EBYN"})"},
        {ggecici(), "Tbeyanname_type", 1,
         R"({"tag": "genel", "cins": "element", "tip": "Tgenel_type", "tipBirimi": "EBYN", "liste": "",
             "ozellikler": {}, "surumler": "all"})"},
        {ggecici(), "Tbeyanname_type", 4,
         R"({"tag": "paraBirimi", "cins": "attribute", "tip": "Tstring_type", "tipBirimi": "", "liste": "",
             "ozellikler": {"Gerekli": "optional"}, "surumler": "all"})"},
        {ggecici(), "TmatrahBildirimi_type", 9,
         R"({"tag": "kanunenKabulEdilmeyenGiderler", "cins": "element", "tip": "Ttutar_type", "tipBirimi": "EBYN",
             "liste": "", "ozellikler": {"MinTekrar": "0"}, "surumler": "1-2"})"},
        {ggecici(), "TmatrahBildirimi_type", 17,
         R"({"tag": "indirimler", "cins": "element", "tip": "Tindirim_type", "tipBirimi": "",
             "liste": "Tindirimler_type", "ozellikler": {}, "surumler": "all"})"},
        {ggecici(), "TvergiBildirimi_type", 12,
         R"({"tag": "brutKazancDagilimlari", "cins": "element", "tip": "TbrutKazancDagilimi_type", "tipBirimi": "",
             "liste": "TbrutKazancDagilimlari_type", "ozellikler": {}, "surumler": "11-16"})"},
        {ggecici(), "TtutulanDefterTuru_type", 1,
         R"({"tag": "ortakVkn", "cins": "element", "tip": "Ttcvkno_type", "tipBirimi": "EBYN", "liste": "",
             "ozellikler": {}, "surumler": "15-16"})"},
        {ggecici(), "Tekler_type", 12,
         R"({"tag": "kanun4325Kapsami", "cins": "element", "tip": "Tkanun4325Kapsami_type", "tipBirimi": "",
             "liste": "", "ozellikler": {"MinTekrar": "0"}, "surumler": "1-5"})"},
        {ggecici(), "TisletmeHesapOzeti_type", 1,
         R"({"tag": "unvani", "cins": "element", "tip": "Tunvan2_type", "tipBirimi": "", "liste": "",
             "ozellikler": {}, "surumler": "all"})"},
        {ggecici(), "TonDegerlemeRaporu_type", 2,
         R"({"tag": "patentNo", "cins": "element", "tip": "Tpatentno_type", "tipBirimi": "", "liste": "",
             "ozellikler": {"MinTekrar": "0"}, "surumler": "10-13"})"},
        {ggecici(), "Tkanun4325Kapsami_type", 8,
         R"({"tag": "hesaplanan", "cins": "element", "tip": "Ttutar_type", "tipBirimi": "EBYN", "liste": "",
             "ozellikler": {"MinTekrar": "0"}, "surumler": "1-5"})"},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(std::string(d.tip) + " #" + std::to_string(d.sira));
        const json *t = bul(d.birim["karmasikTipler"], d.tip);
        ASSERT_NE(t, nullptr);
        const json &uyeler = (*t)["uyeler"];
        ASSERT_GE(int(uyeler.size()), d.sira);
        json uye = uyeler[size_t(d.sira - 1)];
        EXPECT_EQ(uye["sira"], d.sira);
        uye.erase("sira");
        EXPECT_EQ(uye, json::parse(d.satir));
    }
}

TEST(VeriTablolar, TiplerTablolarinSirasinda)
{
    auto adlar = [](const json &dizi, const char *anahtar) {
        std::vector<std::string> a;
        for (const json &o : dizi)
            a.push_back(o[anahtar]);
        return a;
    };
    EXPECT_EQ(
        adlar(ebyn()["karmasikTipler"], "ad"),
        (std::vector<std::string>{"Tgenel_type", "Tidari_type", "Tdonem_type", "TkimlikBilgileri_type", "Thsv_type"}));
    const json *ozel = bul(ggecici()["karmasikTipler"], "Tozel_type");
    ASSERT_NE(ozel, nullptr);
    EXPECT_EQ(adlar((*ozel)["uyeler"], "tag"),
              (std::vector<std::string>{"matrahBildirimi", "vergiBildirimi", "ekler"}));
    // Positions run 1, 2, 3 ... in every table.
    for (const json *birim : {&ebyn(), &ggecici()})
        for (const json &t : (*birim)["karmasikTipler"]) {
            int beklenen = 1;
            for (const json &u : t["uyeler"])
                EXPECT_EQ(u["sira"], beklenen++) << t["ad"];
        }
    // The block of the accountant repeats the identity block's members before its attribute.
    const json *kimlik = bul(ebyn()["karmasikTipler"], "TkimlikBilgileri_type");
    const json *hsv = bul(ebyn()["karmasikTipler"], "Thsv_type");
    ASSERT_TRUE(kimlik && hsv);
    EXPECT_EQ((*hsv)["turedigiTip"], "TkimlikBilgileri_type");
    json ilkSekiz = (*hsv)["uyeler"];
    ilkSekiz.erase(ilkSekiz.end() - 1);
    EXPECT_EQ(ilkSekiz, (*kimlik)["uyeler"]);
}

TEST(VeriTablolar, ListeTipleri)
{
    const json *l = bul(ggecici()["listeTipleri"], "TayrintiliGelirTablosu_type");
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(*l, json::parse(R"({"ad": "TayrintiliGelirTablosu_type", "ogeTag": "AGTsatiri",
                                  "ogeTipi": "TAGTsatiri_type", "surumler": "all"})"));
    const json *o = bul(ggecici()["listeTipleri"], "TonDegerlemeRaporlari_type");
    ASSERT_NE(o, nullptr);
    EXPECT_EQ((*o)["ogeTag"], "onDegerlemeRaporu");
    EXPECT_EQ((*o)["ogeTipi"], "TonDegerlemeRaporu_type");
}

// Every name the data uses leads somewhere: a type of the unit it names, of the engine, or a list of the unit
// whose item is the member's type; versions are "all", "EBYN" or ranges within the declaration's versions.
TEST(VeriTablolar, AdlarCozulur)
{
    const std::set<std::string> motor = {"Tstring_type",          "Tdecimal_type",        "TnonNegativeInteger_type",
                                         "TpositiveInteger_type", "TdateEBeyanname_type", "TnonEmptyString_type"};
    auto tipVar = [&](const std::string &birimAdi, const std::string &ad) {
        const json &b = birimAdi == "EBYN" ? ebyn() : ggecici();
        return bul(b["basitTipler"], ad) || bul(b["karmasikTipler"], ad) || motor.count(ad);
    };
    auto surumGecerli = [](const std::string &s, int enBuyuk) {
        if (s == "all" || s == "EBYN")
            return true;
        size_t i = 0;
        while (i < s.size()) {
            size_t son = 0;
            const int bas = std::stoi(s.substr(i), &son);
            i += son;
            int bit = bas;
            if (i < s.size() && s[i] == '-') {
                bit = std::stoi(s.substr(i + 1), &son);
                i += son + 1;
            }
            if (bas < 1 || bit < bas || bit > enBuyuk)
                return false;
            while (i < s.size() && (s[i] == ';' || s[i] == ' '))
                ++i;
        }
        return true;
    };
    for (const json *birim : {&ebyn(), &ggecici()}) {
        const std::string ad = (*birim)["birim"];
        const int enBuyuk = (*birim)["surumSayisi"];
        for (const json &t : (*birim)["basitTipler"])
            EXPECT_TRUE(tipVar(ad, t["taban"])) << t["ad"];
        for (const json &t : (*birim)["karmasikTipler"])
            for (const json &u : t["uyeler"]) {
                const std::string tipBirimi = u["tipBirimi"];
                EXPECT_TRUE(tipVar(tipBirimi.empty() ? ad : tipBirimi, u["tip"])) << t["ad"] << "." << u["tag"];
                EXPECT_TRUE(ad == "EBYN" ? u["surumler"] == "EBYN" : surumGecerli(u["surumler"], enBuyuk))
                    << t["ad"] << "." << u["tag"] << " " << u["surumler"];
                const std::string liste = u["liste"];
                if (!liste.empty()) {
                    const json *l = bul((*birim)["listeTipleri"], liste);
                    ASSERT_NE(l, nullptr) << liste;
                    EXPECT_EQ((*l)["ogeTipi"], u["tip"]) << liste;
                    EXPECT_TRUE(u["ozellikler"].empty()) << liste;
                }
            }
    }
}

} // namespace
