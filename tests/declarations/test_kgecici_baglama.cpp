// The provisional corporate-tax binding as data: the unit's counts, its path constants, the golden file of its newest
// version, the versions of the members the return's periods tell apart, and the facets of the unit's own types in the
// field rules and the editors.
#include "BaglamaYollari.h"
#include "BildirimTestleri.h"
#include "DoluBelge.h"

#include "declarations/BildirimBirimi.h"
#include "declarations/XmlBelgesi.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <libxml/tree.h>
#include <nlohmann/json.hpp>

#include <set>

using namespace Qt::StringLiterals;
using nlohmann::json;

using namespace bildirimtesti;

namespace {

const QString kBirim = u"KGECICI_1"_s;

std::unique_ptr<TVelnaXML> yeniBelge(const QString &sema)
{
    auto belge = TVelnaXML::Olustur(kBirim);
    belge->SetXSDSemasi(sema);
    return belge;
}

// The engine's document holding the fully filled declaration of the version.
std::unique_ptr<TVelnaXML> doluBelge(const TDoluBelge &dolu, const QTemporaryDir &klasor, int surum)
{
    const QString sema = u"KGECICI_%1"_s.arg(surum);
    auto belge = yeniBelge(sema);
    EXPECT_TRUE(belge->AcDosya(dosyaYaz(klasor, sema + u"_dolu.xml"_s, dolu.Yaz("KGECICI_1", surum))));
    return belge;
}

TEST(KgeciciBaglamasi, SayilarTablolarinki)
{
    const json j = birimJson(kBirim);
    ASSERT_FALSE(j.is_null()) << "KGECICI_1.json resource missing";
    int oznitelik = 0, eleman = 0, istegeBagli = 0;
    for (const json &t : j["karmasikTipler"])
        for (const json &u : t["uyeler"]) {
            ++(u["cins"] == "attribute" ? oznitelik : eleman);
            if (u["ozellikler"].value("MinTekrar", "") == "0")
                ++istegeBagli;
        }
    EXPECT_EQ(j["basitTipler"].size(), 3u);
    // the published tables' 41 and 34 types, and the two annexes version 25 adds
    EXPECT_EQ(j["karmasikTipler"].size(), 43u);
    EXPECT_EQ(j["listeTipleri"].size(), 36u);
    // the root element, the child elements and the two attributes: the tables' 239 and the 14 members added
    EXPECT_EQ(1 + eleman + oznitelik, 253);
    EXPECT_EQ(eleman, 250);
    EXPECT_EQ(oznitelik, 2);
    EXPECT_EQ(istegeBagli, 105);
    EXPECT_EQ(j["belge"]["sinif"], "TKGECICI_1");

    const auto birim = TBildirimKatalogu::Genel().Yukle(kBirim);
    ASSERT_TRUE(birim);
    EXPECT_EQ(birim->SurumSayisi(), 25);
    EXPECT_EQ(birim->BelgeSinifi(), u"TKGECICI_1"_s);
    EXPECT_EQ(birim->BasitTipSayisi(), 3);
    EXPECT_EQ(birim->KarmasikTipSayisi(), 43);
    EXPECT_EQ(birim->ListeTipiSayisi(), 36);
    EXPECT_EQ(birim->KayitSayisi() + 1, 253);
    // item tags are the list table's, not made from the list's tag
    EXPECT_EQ(birim->ListeTipi(u"TfaturaBilgileri_type"_s)->OgeTag, u"fatura"_s);
    EXPECT_EQ(birim->ListeTipi(u"TdarMukellefHasilatDefteri_type"_s)->OgeTag, u"hasilatDefteri"_s);
    // the unit's own Tunvan2_type, not another declaration's
    EXPECT_EQ(birim->Tip(u"Tunvan2_type"_s)->Birim, kBirim);
    EXPECT_NE(birim->Tip(u"Tunvan2_type"_s), TBildirimKatalogu::Genel().Yukle(u"KURUMLAR_1"_s)->Tip(u"Tunvan2_type"_s));
}

TEST(KgeciciBaglamasi, YolSabitleri)
{
    struct Durum
    {
        const char *sabit, *yol;
    };
    const Durum durumlar[] = {
        {kgecici::ozel::matrahBildirimi::yatirimIndirimi2005, "ozel/matrahBildirimi/yatirimIndirimi2005"},
        {kgecici::ozel::matrahBildirimi::zararIstIndirimler::yol, "ozel/matrahBildirimi/zararIstIndirimler"},
        {kgecici::ozel::matrahBildirimi::zararIstIndirimler::aciklama, "aciklama"},
        {kgecici::ozel::vergiBildirimi::brutKazancDagilimlari::faaliyetKod, "faaliyetKod"},
        {kgecici::ozel::ekler::onDegerlemeRaporBilgileri::onDegerlemeRaporlari::patentNo, "patentNo"},
        {kgecici::ozel::ekler::sinaiMulkiyetHakIstBilgileri::devirTcknVkn,
         "ozel/ekler/sinaiMulkiyetHakIstBilgileri/devirTcknVkn"},
        {kgecici::kodVer, "kodVer"},
    };
    for (const Durum &d : durumlar)
        EXPECT_STREQ(d.sabit, d.yol);
    auto belge = yeniBelge(u"KGECICI_22"_s);
    TXmlOge *k = belge->beyanname();
    EXPECT_NO_THROW(k->Oge(QLatin1StringView(kgecici::ozel::matrahBildirimi::yatirimIndirimi2005)));
    TXmlOge *fatura = k->Liste(QLatin1StringView(kgecici::ozel::ekler::faturaBilgileri::yol))->Add();
    EXPECT_EQ(fatura->Oge(QLatin1StringView(kgecici::ozel::ekler::faturaBilgileri::faturaCesit))->TipAdi,
              u"TturKodu_type"_s);
}

// The fully filled declaration of the newest version as the golden file; the schema of the version before refuses
// it. Every version's round trip is the table's (test_veri_surumtablosu.cpp).
TEST(KgeciciBaglamasi, DoluBelgeAltinDosyasiVeOncekiSurum)
{
    const QString xsd = veri(u"KGECICI_1_xsd"_s);
    auto son = doluDosyaBelgesi(kBirim, 22);
    altinlaKarsilastir(son->KaydetBaytlar(), u"KGECICI_1_dolu_22.xml"_s);
    son->SetXSDSemasi(u"KGECICI_21"_s);
    EXPECT_TRUE(son->SemaKontrol(xsd).contains(u"nakdiSermayeArtisKaynakliFaizIndirimleri"_s));
}

// The members whose versions the return's periods tell apart, written into a fully filled declaration exactly
// in their versions.
TEST(KgeciciBaglamasi, UyelerKendiSurumlerindeYazilir)
{
    const TDoluBelge dolu("KGECICI_1");
    ASSERT_TRUE(dolu.Hazir());
    QTemporaryDir klasor;
    std::vector<std::set<QString>> agac(26);
    for (int surum = 1; surum <= 25; ++surum)
        agac[size_t(surum)] = yazilanYollar(*doluBelge(dolu, klasor, surum));
    struct Durum
    {
        const char *yol;
        int ilk, son;
    };
    const Durum durumlar[] = {
        {"matrahBildirimi", 1, 25},
        {"vergiBildirimi", 1, 25},
        {"kazancinTespitYontemi", 1, 25},
        {"bilancoTip", 1, 25},
        {"ekler", 1, 25},
        {"matrahBildirimi/yatirimIndirimi2005", 5, 5},
        {"matrahBildirimi/kvk32AKVMatrah", 12, 25},
        {"matrahBildirimi/kvk32AKVOran", 12, 25},
        {"matrahBildirimi/genelOranaTabiMatrah", 12, 25},
        {"matrahBildirimi/kvkGecici4KVMatrah", 12, 20},
        {"matrahBildirimi/kvkGecici4KVOran", 12, 20},
        {"matrahBildirimi/kvkGecici5KVMatrah", 12, 13},
        {"matrahBildirimi/kvkGecici5KVOran", 12, 13},
        {"matrahBildirimi/enflasyonDuzeltmeFark", 8, 25},
        {"matrahBildirimi/zararIstIndirimler/zararIstIndirim/tutari", 17, 25},
        {"matrahBildirimi/indirimler/indirim/aciklama", 17, 25},
        {"matrahBildirimi/indirimler/indirim/turu", 1, 25},
        {"matrahBildirimi/indirimler/indirim/tutari", 1, 25},
        {"vergiBildirimi/indirilecekGV4325", 1, 7},
        {"vergiBildirimi/indirimSonrasiGV", 1, 7},
        {"vergiBildirimi/mahsupYabanciUlkelerdeOdenen", 6, 25},
        {"vergiBildirimi/devredenYabanciUlkelerdeOdenen", 6, 25},
        {"vergiBildirimi/devredenHesaplanGV", 14, 25},
        {"vergiBildirimi/brutKazancDagilimlari/brutKazancDagilimi/brutSatisTutari", 18, 25},
        {"ekler/sigortaTeknikKarZarar/sigortaTeknikKarZararSatiri/emeklilik", 1, 1},
        {"ekler/sigortaTeknikKarZararDipnot", 1, 1},
        {"ekler/sigortaSoloGelirTablosu/sigortaSoloGelirTablosuSatiri/cd", 2, 25},
        {"ekler/sigortaSoloGelirTablosuDipnot", 2, 25},
        {"ekler/sirketGelirTablosu/sirketGelirTablosuSatiri/kod", 8, 25},
        {"ekler/sirketGelirTablosuDipnot", 8, 25},
        {"ekler/IKGTFIIslemler", 7, 8},
        {"ekler/IKGTFIIslemlerMI", 8, 8},
        {"ekler/TFKOIslemlerdeKulYontemler", 7, 8},
        {"ekler/OSUIliskinBilgiler", 7, 8},
        {"ekler/TFKIliskiliKisilereIlisBilgiler/TFKIliskiliKisilereIlisBilgi/ulke", 7, 8},
        {"ekler/KYdIstiraklerineIliskinBilgiler", 7, 8},
        {"ekler/IKTEBorclaraIliskinBilgiler/IKTEBorclaraIliskinBilgi/borcunOdendigiTarih", 7, 7},
        {"ekler/yurtDisiSaglikHizmetleri/yurtDisiSaglikHizmeti/klinikAdi", 16, 25},
        {"ekler/yurtDisiEgitimHizmetleri", 16, 25},
        {"ekler/yurtDisiEgitimHizmetleri/yurtDisiEgitimHizmeti/klinikAdi", 0, 0},
        {"ekler/indirimliKurumlarVergisi/indirimliKurumVergisi/indirimliKVOrani", 16, 25},
        {"ekler/kanunenKabulEdilmeyenGiderler/kanunenKabulEdilmeyenGiderlerSatiri/kod", 16, 25},
        {"ekler/onDegerlemeRaporBilgileri/onDegerlemeRaporlari/onDegerlemeRaporu/patentNo", 17, 19},
        {"ekler/sinaiMulkiyetHakIstBilgileri/sinaiMulkiyetHakIstisnalar/sinaiMulkiyetHakIstisna/kazancTur", 21, 25},
        {"ekler/nakdiSermayeArtisKaynakliFaizIndirimleri/nakdiSermayeArtisKaynakliFaizIndirimi/topIndirimOrani", 22,
         25},
        {"ekler/faturaBilgileri/fatura/faturaCesit", 19, 25},
        {"ekler/faturaBilgileri/fatura/matbaNoterTcNo", 5, 25},
        {"ekler/faturaBilgileri/fatura/aliciTcKimlikNo", 5, 25},
        {"ekler/faturaBilgileri/fatura/matbaNoterVkno", 1, 25},
        {"ekler/darMukellefHasilatDefteri/hasilatDefteri/kurumKazanci", 1, 25},
        {"ekler/isletmeHesapOzetleri/isletmeHesapOzeti/unvani", 1, 25},
        // what the provisional-tax worksheet's version adds through the project's table
        {"ekler/isletmeHesapOzetleri/isletmeHesapOzeti/vkn", 25, 25},
        {"ekler/serbestMeslekKazanclari/serbestMeslekKazanci/gayriSafiHasilat", 25, 25},
        {"ekler/kanunenKabulEdilmeyenGiderlerDiger/kanunenKabulEdilmeyenGiderDiger/giderTur", 25, 25},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.yol);
        QString surumler;
        for (int surum = 1; surum <= 25; ++surum)
            if (agac[size_t(surum)].count(QString::fromLatin1(d.yol)))
                surumler += u' ' + QString::number(surum);
        QString beklenen;
        for (int surum = d.ilk; surum >= 1 && surum <= d.son; ++surum)
            beklenen += u' ' + QString::number(surum);
        EXPECT_EQ(surumler, beklenen);
    }
}

// Which children the record check requires, and the facets of the unit's simple types in the field rules and
// in a bound editor's range.
TEST(KgeciciBaglamasi, ZorunlulukVeAlanKurallari)
{
    auto belge = yeniBelge(u"KGECICI_22"_s);
    TXmlOge *k = belge->beyanname();
    struct Zorunluluk
    {
        const char *yol;
        bool zorunlu;
    };
    const Zorunluluk zorunluluklar[] = {
        {"ozel/matrahBildirimi", false},
        {"ozel/vergiBildirimi", true},
        {"ozel/kazancinTespitYontemi", true},
        {"ozel/bilancoTip", false},
        {"ozel/ekler", false},
        {"ozel/vergiBildirimi/odenecek", true},
        {"ozel/vergiBildirimi/devreden", false},
    };
    for (const Zorunluluk &z : zorunluluklar)
        EXPECT_EQ(k->Oge(QString::fromLatin1(z.yol))->Ozellikler.Zorunlu(), z.zorunlu) << z.yol;
    EXPECT_EQ(k->Oge(u"kodVer"_s)->Ozellikler.Gerekli, u"required"_s);
    EXPECT_EQ(k->Oge(u"paraBirimi"_s)->Ozellikler.Gerekli, u"optional"_s);

    TXmlOge *rapor = satir(k, u"ozel/ekler/onDegerlemeRaporBilgileri/onDegerlemeRaporlari"_s);
    TXmlOge *istisna = satir(k, u"ozel/ekler/sinaiMulkiyetHakIstBilgileri/sinaiMulkiyetHakIstisnalar"_s);
    TXmlOge *ozet = satir(k, u"ozel/ekler/isletmeHesapOzetleri"_s);
    TXmlOge *faiz = satir(k, u"ozel/ekler/nakdiSermayeArtisKaynakliFaizIndirimleri"_s);
    TXmlOge *kabulEdilmeyen = satir(k, u"ozel/ekler/kanunenKabulEdilmeyenGiderler"_s);
    const QString zorunlu = u"alanının doldurulması zorunludur."_s;
    struct Durum
    {
        TXmlOge *oge;
        QVariant deger;
        QString hata;
    };
    const Durum durumlar[] = {
        {rapor->Oge(u"patentNo"_s), QString(), QString()},
        {rapor->Oge(u"patentNo"_s), QString(30, u'9'), QString()},
        {rapor->Oge(u"patentNo"_s), QString(31, u'9'), u"alanı en fazla 30 karakter olmalıdır."_s},
        {rapor->Oge(u"patentBelge"_s), QString(), zorunlu},
        {istisna->Oge(u"patentNo"_s), QString(), zorunlu},
        {ozet->Oge(u"unvani"_s), u"Ş"_s, u"alanı en az 2 karakter olmalıdır."_s},
        {ozet->Oge(u"unvani"_s), u"Şİ"_s, QString()},
        {ozet->Oge(u"unvani"_s), QString(61, u'ğ'), u"alanı en fazla 60 karakter olmalıdır."_s},
        {ozet->Oge(u"donemBasiEM"_s), QString(), QString()},
        {ozet->Oge(u"kar"_s), QString(), zorunlu},
        {faiz->Oge(u"topIndirimOrani"_s), 999, QString()},
        {faiz->Oge(u"topIndirimOrani"_s), 1000, u"alanı en fazla 999 değerinde olmalıdır."_s},
        {faiz->Oge(u"aciklama"_s), QString(), QString()},
        {kabulEdilmeyen->Oge(u"kod"_s), QString(), zorunlu},
        {kabulEdilmeyen->Oge(u"tutar"_s), QString(), QString()},
    };
    for (const Durum &d : durumlar)
        EXPECT_EQ(TVelnaXML::AlanKurallari(d.oge->Ozellikler, d.deger), d.hata)
            << d.oge->TagName.toStdString() << " " << d.deger.toString().toStdString();
}

// Which members of the annexes' rows may be left out; the others are required.
TEST(KgeciciBaglamasi, SatirlarinIstegeBagliUyeleri)
{
    const auto birim = TBildirimKatalogu::Genel().Yukle(kBirim);
    struct Durum
    {
        const char *tip, *istegeBagli;
    };
    const Durum durumlar[] = {
        {"Tfatura_type", "matbaNoterTcNo aliciTcKimlikNo aliciVkno"},
        {"TbankaGelirTablosuSatiri_type", "cd"},
        {"TsigortaTeknikKarZararSatiri_type", "hayat elementerDal emeklilik toplam"},
        {"TtdhpGelirTablosuDipnotSatiri_type", ""},
        {"TOSUIliskinBilgilerSatiri_type", "kod tutar"},
        {"TTFKIliskiliKisilereIlisBilgi_type", "YIUnvan vergiKimlikNo TCKimlikNo YDUnvan ulke"},
        {"TKYdIstiraklerineIliskinBilgi_type", ""},
        {"TisletmeHesapOzeti_type", "donemBasiEM donemIciSE gider donemIciEEH digerGelir donemSonuE"},
        {"ThasilatDefteri_type", "ortakEmsalNisbeti kurumKazanci"},
        {"TyurtDisiSaglikHizmeti_type", ""},
        {"TyurtDisiEgitimHizmeti_type", ""},
        {"TindirimliKurumVergisi_type", "oncekiDonemKatkiTutari2 cariDonemKatkiTutari2 aciklama"},
        {"TonDegerlemeRaporu_type", "patentNo korumaSonTarih istisnaYararlanma istTahminiDeger tespitDeger istToplam "
                                    "istMukBaz oncekiIstTutarToplam oncekiIstTutarMuk cariIstTutar"},
        {"TsinaiMulkiyetHakIstBilgileri_type", "istYararIsteyen devirTcknVkn"},
        {"TsinaiMulkiyetHakIstisna_type", ""},
        {"TnakdiSermayeArtisKaynakliFaizIndirimi_type",
         "sermayeSirketEkIndirimOrani yatirimTesvikEkIndirimOrani sure aciklama"},
        {"TkanunenKabulEdilmeyenGiderlerSatiri_type", "tutar"},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.tip);
        const TXmlTipTanimi *t = birim->Tip(QLatin1StringView(d.tip));
        ASSERT_TRUE(t);
        QStringList istegeBagli;
        for (const TXmlUyeTanimi &u : t->Uyeler)
            if (!u.Liste && !u.Ozellikler.Zorunlu())
                istegeBagli.append(u.Tag);
        EXPECT_EQ(istegeBagli.join(u' '), QLatin1StringView(d.istegeBagli));
    }
    // the three rates of the reduced-tax row are percentages of the shared unit
    for (const char *oran : {"yatirimKatkiOrani", "vergiIndirimOrani", "indirimliKVOrani"}) {
        auto kvSatiri = birim->Olustur(u"TindirimliKurumVergisi_type"_s);
        EXPECT_EQ(kvSatiri->Oge(QLatin1StringView(oran))->TipAdi, u"Tyüzde_type"_s) << oran;
    }
}

TEST(KgeciciBaglamasi, OzniteliklerVeBosBloklar)
{
    auto belge = yeniBelge(u"KGECICI_22"_s);
    TXmlOge *k = belge->beyanname();
    k->Oge(u"ozel/vergiBildirimi/matrah"_s)->SetDeger(100.0);
    QString xml = belge->KaydetKod();
    EXPECT_TRUE(xml.contains(u"<beyanname kodVer=\"\">"_s));
    EXPECT_FALSE(xml.contains(u"paraBirimi"_s));
    for (const QString &bos : {u"<matrahBildirimi"_s, u"<ekler"_s, u"<bilancoTip"_s})
        EXPECT_FALSE(xml.contains(bos)) << bos.toStdString();
    EXPECT_TRUE(xml.contains(u"<kazancinTespitYontemi/>"_s));
    k->Oge(u"kodVer"_s)->SetDeger(u"KGECICI"_s);
    k->Oge(u"paraBirimi"_s)->SetDeger(u"TRY"_s);
    k->Oge(u"ozel/ekler/sinaiMulkiyetHakIstBilgileri/istYararIsteyen"_s)->SetDeger(u"1"_s);
    xml = belge->KaydetKod();
    EXPECT_TRUE(xml.contains(u"<beyanname kodVer=\"KGECICI\" paraBirimi=\"TRY\">"_s));
    EXPECT_TRUE(xml.contains(u"<istYararIsteyen>1</istYararIsteyen>"_s));
    // the block is not written in a version without it, whatever it holds
    belge->SetXSDSemasi(u"KGECICI_20"_s);
    xml = belge->KaydetKod();
    EXPECT_FALSE(xml.contains(u"<sinaiMulkiyetHakIstBilgileri"_s));
    EXPECT_FALSE(xml.contains(u"<istYararIsteyen"_s));
}

} // namespace
