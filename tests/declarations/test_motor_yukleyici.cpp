// The bindings as data: a unit file loaded into type descriptors and the trees built from them.
#include "declarations/BildirimBirimi.h"
#include "declarations/XmlBelgesi.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Unit definitions are loaded in two ways here: through a TBildirimKatalogu, which reads files of
// the test data folder, and through TBildirimBirimi::Oku, which parses text put together by
// birimMetni. The loaded unit is examined as type descriptors through Tip, and as elements through
// Olustur or a TVelnaXML built on it. Tests that use a catalogue create their own, so no loaded
// unit passes from one test to another. Broken definitions have to end in a TBildirimHatasi that
// names both the fault and its source.
QString veri(const QString &ad)
{
    return QStringLiteral(PELORIN_TEST_VERI) + u'/' + ad;
}

TEST(BildirimBirimi, DenemeBirimiSayilariVeSurumleri)
{
    TBildirimKatalogu katalog;
    auto birim = katalog.Yukle(veri(u"DENEME_1.json"_s));
    EXPECT_EQ(birim->Ad(), u"DENEME_1"_s);
    EXPECT_EQ(birim->BasitTipSayisi(), 4);
    EXPECT_EQ(birim->KarmasikTipSayisi(), 4);
    EXPECT_EQ(birim->ListeTipiSayisi(), 1);
    EXPECT_EQ(birim->KayitSayisi(), 17);
    EXPECT_EQ(birim->TumSurumler(), u"DENEME_1;DENEME_2;DENEME_3"_s);
    EXPECT_EQ(birim->BelgeSinifi(), u"TDENEME_1"_s);
    // the same unit is loaded once; EBYN came from beside the file
    EXPECT_EQ(katalog.Yukle(veri(u"DENEME_1.json"_s)), birim);
    auto ebyn = katalog.Yukle(veri(u"EBYN.json"_s));
    EXPECT_EQ(ebyn->BasitTipSayisi(), 8);
    EXPECT_EQ(ebyn->KarmasikTipSayisi(), 4);
    EXPECT_EQ(ebyn->KayitSayisi(), 11);
    EXPECT_EQ(ebyn->TumSurumler(), u"EBYN"_s);

    EXPECT_EQ(birim->SurumleriAc(u"all"_s), birim->TumSurumler());
    // A version name of the common unit passes through as it is, though it is not one of this
    // unit's own versions.
    EXPECT_EQ(birim->SurumleriAc(u"EBYN"_s), u"EBYN"_s);
    // Ranges and single numbers can be mixed, and the blank after the semicolon is tolerated:
    // "1-2; 3" becomes 1, 2, 3, each written with this unit's version prefix.
    EXPECT_EQ(birim->SurumleriAc(u"1-2; 3"_s), u"DENEME_1;DENEME_2;DENEME_3"_s);
    EXPECT_EQ(birim->SurumleriAc(u"2"_s), u"DENEME_2"_s);
    // A range that runs backwards is an error, not an empty list that would silently keep a member
    // out of every version.
    EXPECT_THROW(birim->SurumleriAc(u"3-1"_s), TBildirimHatasi);
    EXPECT_THROW(birim->SurumleriAc(u"x"_s), TBildirimHatasi);
}

TEST(BildirimBirimi, TipOzellikleriVeKullanimOzellikleri)
{
    TBildirimKatalogu katalog;
    auto birim = katalog.Yukle(veri(u"DENEME_1.json"_s));
    // a type on TnonEmptyString_type that sets its own maximum ends with both facets
    const TXmlTipTanimi *kod = birim->Tip(u"Tkod_type"_s);
    ASSERT_NE(kod, nullptr);
    EXPECT_EQ(kod->Ozellikler.MinUzunluk, u"1"_s);
    EXPECT_EQ(kod->Ozellikler.MaxUzunluk, u"3"_s);
    // where a base sets the same facet, the base's value stays
    const TXmlTipTanimi *kisa = birim->Tip(u"TkisaKod_type"_s);
    EXPECT_EQ(kisa->Ozellikler.MaxUzunluk, u"3"_s);
    EXPECT_EQ(kisa->Ozellikler.MinUzunluk, u"1"_s);
    EXPECT_EQ(kisa->Cinsi, TDegerCinsi::Metin);
    EXPECT_EQ(birim->Tip(u"Tkur_type"_s)->Cinsi, TDegerCinsi::Ondalik);

    // The document is built on the unit already loaded, so its elements can be compared with the
    // descriptors read above.
    TVelnaXML belge(birim);
    TXmlOge *kok = belge.beyanname();
    EXPECT_EQ(kok->TagName, u"beyanname"_s);
    // an optional use keeps the type's facets as well
    TXmlOge *indirim = kok->Oge(u"ozel/indirim"_s);
    EXPECT_EQ(indirim->Ozellikler.MinTekrar, u"0"_s);
    EXPECT_EQ(indirim->Ozellikler.KusuratHanesi, u"2"_s);
    EXPECT_EQ(indirim->Ozellikler.ToplamHane, u"15"_s);
    EXPECT_EQ(indirim->TipAdi, u"Ttutar_type"_s);
    TXmlOge *kodVer = kok->Oge(u"kodVer"_s);
    // An attribute is found by the same path lookup as an element; only OznitelikMi tells them
    // apart.
    EXPECT_TRUE(kodVer->OznitelikMi());
    EXPECT_EQ(kodVer->Ozellikler.Gerekli, u"required"_s);
    EXPECT_EQ(kok->Oge(u"ozel/kur"_s)->Semalar(), u"DENEME_2;DENEME_3"_s);
    // A member's versions may have a gap: this one is in 1 and 3 but not in 2, so a first and a
    // last version would not describe it.
    EXPECT_EQ(kok->Oge(u"ozel/oran"_s)->Semalar(), u"DENEME_1;DENEME_3"_s);
    // A member that comes from the common unit keeps that unit's version name, even inside a tree
    // of DENEME_1.
    EXPECT_EQ(kok->Oge(u"genel/idari/vdKodu"_s)->Semalar(), u"EBYN"_s);
    TXmlOgeler *satirlar = kok->Liste(u"ozel/satirlar"_s);
    EXPECT_EQ(satirlar->OgeTagName, u"satir"_s);
    EXPECT_EQ(satirlar->Count(), 0);
    TXmlOge *satir = satirlar->Add();
    // The item's tag is kept by the list, in OgeTagName, so the item's own TagName stays empty and
    // cannot be used to name it.
    EXPECT_TRUE(satir->TagName.isEmpty());
    EXPECT_EQ(satir->Oge(u"tutar"_s)->Ozellikler.MinTekrar, u"0"_s);
    QStringList uyeler;
    // The names are compared as a sequence, so the declared order counts, with the list and the
    // nested block in their places among the plain values.
    kok->Oge(u"ozel"_s)->PropertyListesi(&uyeler);
    EXPECT_EQ(uyeler, (QStringList{u"matrah"_s, u"indirim"_s, u"kur"_s, u"oran"_s, u"adet"_s, u"beyanTarihi"_s,
                                   u"aciklama"_s, u"satirlar"_s, u"ekler"_s}));
}

// Builds a small unit whose only complex type, Tozel_type, is also its root. Members and simple
// types are passed as raw JSON objects separated by commas, without the brackets; an empty string
// gives an empty array. The version prefix is B and the version count 2 whatever name is passed,
// so "all" means B_1 and B_2 even in a unit called D_1.
QByteArray birimMetni(const char *ad, const char *ozelUyeler, const char *basitler = "")
{
    // The first piece has to be a QByteArray, since two plain character pointers cannot be joined
    // with +.
    return QByteArray(R"({"birim": ")") + ad + R"(", "surumOnEki": "B", "surumSayisi": 2,
        "belge": {"sinif": "TB", "kokTag": "beyanname", "kokTipi": "Tozel_type"},
        "basitTipler": [)" +
           basitler + R"(],
        "karmasikTipler": [{"ad": "Tozel_type", "taban": "Tstring_type", "uyeler": [)" +
           ozelUyeler + R"(]}]})";
}

TEST(BildirimBirimi, AyniAdliTiplerBirbirindenAyridir)
{
    auto a = TBildirimBirimi::Oku(
        birimMetni("A_1", R"({"sira": 1, "tag": "x", "cins": "element", "tip": "Tstring_type", "surumler": "all"})"),
        u"a"_s, nullptr);
    auto b = TBildirimBirimi::Oku(
        birimMetni("B_1", R"({"sira": 1, "tag": "y", "cins": "element", "tip": "Tdecimal_type", "surumler": "2"})"),
        u"b"_s, nullptr);
    EXPECT_EQ(a->Olustur(u"Tozel_type"_s)->Uyeler().front().Ad, u"x"_s);
    EXPECT_EQ(b->Olustur(u"Tozel_type"_s)->Uyeler().front().Ad, u"y"_s);
    // The descriptors are compared by address: a type name is unique only within its unit.
    EXPECT_NE(a->Tip(u"Tozel_type"_s), b->Tip(u"Tozel_type"_s));
}

// The common unit's types are reached in two ways: "t" gives only a type name, which is looked up
// in the unit passed as the last argument, while "g" names the unit as well, in tipBirimi.
TEST(BildirimBirimi, OrtakTipBirimsizAdlaBulunur)
{
    TBildirimKatalogu katalog;
    auto ebyn = katalog.Yukle(veri(u"EBYN.json"_s));
    auto b = TBildirimBirimi::Oku(
        birimMetni("D_1", R"({"sira": 1, "tag": "t", "cins": "element", "tip": "Ttutar_type", "surumler": "all"},
                             {"sira": 2, "tag": "g", "cins": "element", "tip": "Tgenel_type", "tipBirimi": "EBYN",
                              "surumler": "EBYN"})"),
        u"d"_s, ebyn);
    auto kok = b->Olustur(u"Tozel_type"_s);
    EXPECT_EQ(kok->Oge(u"t"_s)->Ozellikler.KusuratHanesi, u"2"_s);
    EXPECT_EQ(kok->Oge(u"g/idari/vdKodu"_s)->Ozellikler.TamUzunluk, u"6"_s);
    EXPECT_EQ(kok->Oge(u"t"_s)->Semalar(), u"B_1;B_2"_s);
}

TEST(BildirimBirimi, BozukTanimlarAnlasilirHataVerir)
{
    struct Durum
    {
        const char *ad;
        QByteArray metin;
        const char16_t *parca;
    };
    // Each row breaks one thing in a text that is otherwise usable. The row with the missing list
    // type also places Tozel_type inside itself, which on its own gives the "kendini içeriyor"
    // error of another row; here the missing list has to be the fault reported.
    const Durum durumlar[] = {
        {"JSON değil", "{ birim", u"bildirim tanımı okunamadı"},
        {"bilinmeyen tip",
         birimMetni("C_1", R"({"sira": 1, "tag": "x", "cins": "element", "tip": "Tyok_type", "surumler": "all"})"),
         u"\"Tyok_type\" tipi bulunamadı"},
        {"bilinmeyen özellik",
         birimMetni(
             "C_1",
             R"({"sira": 1, "tag": "x", "cins": "element", "tip": "Tstring_type", "ozellikler": {"Boy": "3"}, "surumler": "all"})"),
         u"\"Boy\" diye bir özellik yok"},
        {"kendini içeren tip",
         birimMetni("C_1", R"({"sira": 1, "tag": "x", "cins": "element", "tip": "Tozel_type", "surumler": "all"})"),
         u"kendini içeriyor"},
        {"kendinden türeyen tip",
         birimMetni("C_1", "", R"({"ad": "Ta_type", "taban": "Tb_type"}, {"ad": "Tb_type", "taban": "Ta_type"})"),
         u"kendinden türüyor"},
        {"eksik liste tipi",
         birimMetni(
             "C_1",
             R"({"sira": 1, "tag": "x", "cins": "element", "tip": "Tozel_type", "liste": "Tyok", "surumler": "all"})"),
         u"\"Tyok\" liste tipi bulunamadı"},
        {"bozuk sürüm",
         birimMetni("C_1", R"({"sira": 1, "tag": "x", "cins": "element", "tip": "Tstring_type", "surumler": "1-"})"),
         u"sürüm listesi okunamadı"},
        {"cinsi yok", birimMetni("C_1", R"({"sira": 1, "tag": "x", "tip": "Tstring_type", "surumler": "all"})"),
         u"cinsi eksik"},
    };
    for (const Durum &d : durumlar) {
        try {
            // No common unit is passed, yet Tstring_type has to resolve, or several rows would
            // fail on that name before reaching their own fault.
            TBildirimBirimi::Oku(d.metin, u"deneme.json"_s, nullptr);
            // Reached only when Oku accepts the broken text.
            ADD_FAILURE() << d.ad;
        } catch (const TBildirimHatasi &e) {
            EXPECT_TRUE(e.Metin().contains(QString::fromUtf16(d.parca))) << d.ad << ": " << e.Metin().toStdString();
            // The second argument of Oku is the source name, and it must come back in the message
            // so that a reader knows which definition to correct.
            EXPECT_TRUE(e.Metin().contains(u"deneme.json"_s)) << d.ad;
        }
    }
    TBildirimKatalogu katalog;
    // Yukle takes a file path or a bare unit name, and throws for an absent unit in both forms, so
    // a caller has an exception to handle.
    EXPECT_THROW(katalog.Yukle(veri(u"YOK_1.json"_s)), TBildirimHatasi);
    EXPECT_THROW(katalog.Yukle(u"YOK_1"_s), TBildirimHatasi);
}

} // namespace
