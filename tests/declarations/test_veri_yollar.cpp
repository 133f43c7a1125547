// The header of member paths the build writes from the binding data: the names are the paths, and each path
// leads through the data to the member it names.
#include "BaglamaYollari.h"

#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

using nlohmann::json;
using namespace Qt::StringLiterals;
using namespace std::string_literals;

namespace {

json birimOku(const QString &birim)
{
    QFile f(u":/bildirimler/"_s + birim + u".json"_s);
    if (!f.open(QIODevice::ReadOnly))
        return json();
    return json::parse(f.readAll().toStdString());
}

// The member a path names, starting at the type `tip` of `birim`; null when a tag is not found on the way.
json uyeBul(QString birim, std::string tip, const QString &yol)
{
    json uye;
    for (const QString &tag : yol.split(u'/')) {
        const json veri = birimOku(birim);
        const json *tipVerisi = nullptr;
        for (const json &t : veri["karmasikTipler"])
            if (t["ad"] == tip)
                tipVerisi = &t;
        if (!tipVerisi)
            return json();
        uye = json();
        for (const json &u : (*tipVerisi)["uyeler"])
            if (u["tag"] == tag.toStdString())
                uye = u;
        if (uye.is_null())
            return json();
        if (!uye["tipBirimi"].get<std::string>().empty())
            birim = QString::fromStdString(uye["tipBirimi"]);
        tip = uye["tip"];
    }
    return uye;
}

TEST(VeriYollar, SabitlerYollaridir)
{
    struct Durum
    {
        const char *sabit;
        const char *yol;
    };
    const Durum durumlar[] = {
        {ebyn::genel::yol, "genel"},
        {ebyn::genel::idari::vdKodu, "genel/idari/vdKodu"},
        {ebyn::genel::idari::donem::baslangic, "genel/idari/donem/baslangic"},
        {ebyn::genel::hsv::sifat, "genel/hsv/sifat"},
        {ggecici::genel::mukellef::soyadi, "genel/mukellef/soyadi"},
        {ggecici::kodVer, "kodVer"},
        {ggecici::ozel::yol, "ozel"},
        {ggecici::ozel::vergiBildirimi::yol, "ozel/vergiBildirimi"},
        {ggecici::ozel::vergiBildirimi::damgaVergisi, "ozel/vergiBildirimi/damgaVergisi"},
        {ggecici::ozel::matrahBildirimi::indirimler::yol, "ozel/matrahBildirimi/indirimler"},
        // A list's item members are named relative to the item.
        {ggecici::ozel::matrahBildirimi::indirimler::turu, "turu"},
        {ggecici::ozel::vergiBildirimi::tutulanDefterTurleri::ortakVkn, "ortakVkn"},
        {ggecici::ozel::ekler::sinaiMulkiyetHakIstBilgileri::devirTcknVkn,
         "ozel/ekler/sinaiMulkiyetHakIstBilgileri/devirTcknVkn"},
        {ggecici::ozel::ekler::sinaiMulkiyetHakIstBilgileri::sinaiMulkiyetHakIstisnalar::patentNo, "patentNo"},
        {ggecici::ozel::ekler::kanun4325Kapsami::isciSayisi, "ozel/ekler/kanun4325Kapsami/isciSayisi"},
        // A block's members once more by their tags alone, for a writer holding the block.
        {ggecici::ozel::vergiBildirimi::uye::damgaVergisi, "damgaVergisi"},
        {ggecici::ozel::uye::vergiBildirimi, "vergiBildirimi"},
        {ggecici::ozel::ekler::sinaiMulkiyetHakIstBilgileri::uye::sinaiMulkiyetHakIstisnalar,
         "sinaiMulkiyetHakIstisnalar"},
        {ebyn::genel::uye::idari, "idari"},
        {ebyn::genel::idari::donem::uye::yil, "yil"},
    };
    for (const Durum &d : durumlar)
        EXPECT_STREQ(d.sabit, d.yol);
}

TEST(VeriYollar, YollarVeridekiUyeleriBulur)
{
    struct Durum
    {
        const char *birim;
        const char *kokTipi;
        const char *yol;
        const char *tip; // the type of the member reached
    };
    const Durum durumlar[] = {
        // The shared blocks' paths start at the root of any declaration that registers them.
        {"GGECICI_1", "Tbeyanname_type", ebyn::genel::idari::vdKodu, "TvdKodu_type"},
        {"GGECICI_1", "Tbeyanname_type", ebyn::genel::hsv::sifat, "Tsifat_type"},
        {"GGECICI_1", "Tbeyanname_type", ggecici::genel::idari::donem::bitis, "Ttarih_type"},
        {"GGECICI_1", "Tbeyanname_type", ggecici::ozel::matrahBildirimi::kvk32Matrah, "Ttutar_type"},
        {"GGECICI_1", "Tbeyanname_type", ggecici::ozel::matrahBildirimi::indirimler::yol, "Tindirim_type"},
        {"GGECICI_1", "Tindirim_type", ggecici::ozel::matrahBildirimi::indirimler::tutari, "Ttutar_type"},
        {"GGECICI_1", "Tbeyanname_type", ggecici::ozel::ekler::onDegerlemeRaporBilgileri::patentSahibiDurum,
         "TturKodu_type"},
        {"GGECICI_1", "TonDegerlemeRaporu_type",
         ggecici::ozel::ekler::onDegerlemeRaporBilgileri::onDegerlemeRaporlari::cariIstTutar, "Ttutar_type"},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.yol);
        const json uye = uyeBul(QString::fromLatin1(d.birim), d.kokTipi, QString::fromLatin1(d.yol));
        ASSERT_FALSE(uye.is_null());
        EXPECT_EQ(uye["tip"], d.tip);
    }
    EXPECT_STREQ(ggecici::genel::idari::vdKodu, ebyn::genel::idari::vdKodu);
}

} // namespace

namespace {

// The path-constant script on a unit of one type whose members have the given tags: its exit code, the header it
// wrote and what it said on its error output.
struct TYolBetigi
{
    int Kod = -1;
    QString Baslik, Hata;
};

// The script on the given units, each written to a file of its own.
TYolBetigi betik(const QList<json> &birimler)
{
    QTemporaryDir klasor;
    QStringList dosyalar{klasor.filePath(u"Yollar.h"_s)};
    for (const json &birim : birimler) {
        QFile f(klasor.filePath(QString::fromStdString(birim["birim"].get<std::string>()) + u".json"_s));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray::fromStdString(birim.dump()));
        dosyalar << f.fileName();
    }
    QProcess p;
    p.start(QStringLiteral(PELORIN_PYTHON), QStringList{QStringLiteral(PELORIN_BAGLAMA_YOLLARI)} + dosyalar);
    EXPECT_TRUE(p.waitForFinished(60000));
    TYolBetigi sonuc;
    sonuc.Kod = p.exitCode();
    sonuc.Hata = QString::fromUtf8(p.readAllStandardError());
    QFile baslik(klasor.filePath(u"Yollar.h"_s));
    if (baslik.open(QIODevice::ReadOnly))
        sonuc.Baslik = QString::fromUtf8(baslik.readAll());
    return sonuc;
}

// A unit of a document whose root has the given members: a tag and, for one with members of its own, the tag of
// its single member.
json kokluBirim(const char *ad, const QList<std::pair<const char *, const char *>> &kokUyeleri)
{
    auto uye = [](int sira, const char *tag, const char *tip) {
        return json{{"sira", sira},
                    {"tag", tag},
                    {"cins", "element"},
                    {"tip", tip},
                    {"tipBirimi", ""},
                    {"liste", ""},
                    {"ozellikler", json::object()},
                    {"surumler", "all"}};
    };
    json kok = json::array(), tipler = json::array();
    for (const auto &[tag, altTag] : kokUyeleri) {
        const std::string tip = "T"s + tag + "_type";
        kok.push_back(uye(int(kok.size()) + 1, tag, altTag ? tip.c_str() : "Tstring_type"));
        if (altTag)
            tipler.push_back({{"ad", tip},
                              {"taban", ""},
                              {"tabanBirimi", ""},
                              {"uyeler", json::array({uye(1, altTag, "Tstring_type")})}});
    }
    tipler.push_back({{"ad", "Tbeyanname_type"}, {"taban", ""}, {"tabanBirimi", ""}, {"uyeler", kok}});
    return {{"birim", std::string(ad) + "_1"},
            {"surumOnEki", ad},
            {"surumSayisi", 1},
            {"belge", {{"sinif", "T"s + ad + "_1"}, {"kokTag", "beyanname"}, {"kokTipi", "Tbeyanname_type"}}},
            {"basitTipler", json::array()},
            {"karmasikTipler", tipler},
            {"listeTipleri", json::array()}};
}

TYolBetigi yolBetigi(const QStringList &taglar)
{
    QTemporaryDir klasor;
    json uyeler = json::array();
    for (const QString &tag : taglar)
        uyeler.push_back({{"sira", uyeler.size() + 1},
                          {"tag", tag.toStdString()},
                          {"cins", "element"},
                          {"tip", "Tstring_type"},
                          {"tipBirimi", ""},
                          {"liste", ""},
                          {"ozellikler", json::object()},
                          {"surumler", "all"}});
    const json birim = {
        {"birim", "DENEME_1"},
        {"surumOnEki", "DENEME"},
        {"surumSayisi", 1},
        {"belge", {{"sinif", "TDENEME_1"}, {"kokTag", "beyanname"}, {"kokTipi", "Tbeyanname_type"}}},
        {"basitTipler", json::array()},
        {"karmasikTipler",
         json::array(
             {{{"ad", "Tbeyanname_type"}, {"taban", "Tstring_type"}, {"tabanBirimi", ""}, {"uyeler", uyeler}}})},
        {"listeTipleri", json::array()}};
    QFile f(klasor.filePath(u"DENEME_1.json"_s));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray::fromStdString(birim.dump()));
    f.close();
    QProcess betik;
    betik.start(QStringLiteral(PELORIN_PYTHON),
                {QStringLiteral(PELORIN_BAGLAMA_YOLLARI), klasor.filePath(u"Yollar.h"_s), f.fileName()});
    EXPECT_TRUE(betik.waitForFinished(60000));
    TYolBetigi sonuc;
    sonuc.Kod = betik.exitCode();
    sonuc.Hata = QString::fromUtf8(betik.readAllStandardError());
    QFile baslik(klasor.filePath(u"Yollar.h"_s));
    if (baslik.open(QIODevice::ReadOnly))
        sonuc.Baslik = QString::fromUtf8(baslik.readAll());
    return sonuc;
}

// A tag with Turkish letters is named by their Latin forms and keeps its letters in its path; a tag that is no
// C++ name even so, or two tags that come to one name, stop the script.
TEST(VeriYollar, TurkceHarfliTaglar)
{
    const struct
    {
        QStringList taglar;
        int kod;
        QString baslikta, hatada;
    } durumlar[] = {
        {{u"kanun6736KapsamındakiIslemler"_s, u"şubeÇalışanı"_s},
         0,
         u"inline constexpr char kanun6736KapsamindakiIslemler[] = \"kanun6736KapsamındakiIslemler\";"_s,
         QString()},
        {{u"şubeÇalışanı"_s}, 0, u"inline constexpr char subeCalisani[] = \"şubeÇalışanı\";"_s, QString()},
        {{u"ışık"_s, u"isik"_s}, 1, QString(), u"tags ışık and isik are both named isik"_s},
        {{u"isik"_s, u"isik"_s}, 1, QString(), u"tag isik twice"_s},
        {{u"tutar-toplam"_s}, 1, QString(), u"\"tutar-toplam\" cannot be a C++ name"_s},
        {{u"uye"_s}, 1, QString(), u"the tag is the name of a block's own members"_s},
        {{u"ölçü€"_s}, 1, QString(), u"cannot be a C++ name"_s},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.taglar.join(u' ').toStdString());
        const TYolBetigi sonuc = yolBetigi(d.taglar);
        EXPECT_EQ(sonuc.Kod, d.kod) << sonuc.Hata.toStdString();
        EXPECT_TRUE(sonuc.Baslik.contains(d.baslikta)) << sonuc.Baslik.toStdString();
        EXPECT_TRUE(sonuc.Hata.contains(d.hatada)) << sonuc.Hata.toStdString();
    }
}

// The root members of every declaration once more under `beyanname`, for the screens that serve them all: each tag
// any root has, one with members of its own by its path alone; a tag both with and without members, or one that
// is no C++ name, stops the script.
TEST(VeriYollar, KokUyeleriBirKezAdlanir)
{
    EXPECT_STREQ(beyanname::kodVer, "kodVer");
    EXPECT_STREQ(beyanname::beyanimYok, "beyanimYok");
    EXPECT_STREQ(beyanname::ozel::yol, "ozel");
    EXPECT_STREQ(beyanname::genel::yol, ebyn::genel::yol);

    const TYolBetigi iki = betik({kokluBirim("AAA", {{"ozel", "tutar"}, {"kodVer", nullptr}}),
                                  kokluBirim("BBB", {{"ozel", "oran"}, {"beyanimYok", nullptr}})});
    ASSERT_EQ(iki.Kod, 0) << iki.Hata.toStdString();
    const qsizetype ortak = iki.Baslik.indexOf(u"namespace beyanname {"_s);
    ASSERT_GE(ortak, 0) << iki.Baslik.toStdString();
    const QString kok = iki.Baslik.mid(ortak);
    for (const QString &satir :
         {u"inline constexpr char kodVer[] = \"kodVer\";"_s, u"inline constexpr char beyanimYok[] = \"beyanimYok\";"_s,
          u"namespace ozel {\n        inline constexpr char yol[] = \"ozel\";\n    }"_s})
        EXPECT_TRUE(kok.contains(satir)) << kok.toStdString();
    // the members below a root member are each declaration's own
    EXPECT_FALSE(kok.contains(u"tutar"_s)) << kok.toStdString();

    const struct
    {
        QList<json> birimler;
        QString hatada;
    } hatalar[] = {
        {{kokluBirim("AAA", {{"ozel", "tutar"}}), kokluBirim("BBB", {{"ozel", nullptr}})},
         u"root member ozel has members in AAA_1 and none here"_s},
        {{kokluBirim("AAA", {{"ışık", nullptr}}), kokluBirim("BBB", {{"isik", nullptr}})},
         u"root tags ışık (AAA_1) and isik are both named isik"_s},
        {{kokluBirim("BEYANNAME", {{"kodVer", nullptr}})}, u"the namespace beyanname is the root members' own"_s},
    };
    for (const auto &h : hatalar) {
        SCOPED_TRACE(h.hatada.toStdString());
        const TYolBetigi sonuc = betik(h.birimler);
        EXPECT_EQ(sonuc.Kod, 1);
        EXPECT_TRUE(sonuc.Hata.contains(h.hatada)) << sonuc.Hata.toStdString();
    }
}

} // namespace
