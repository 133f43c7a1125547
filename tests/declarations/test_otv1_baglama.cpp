// The excise list I binding as data: the unit's counts and its shared list classes, the golden files of its first and
// newest versions, the versions of the members and annexes its periods tell apart, and the decimals of the unit's own
// amount types as written and read back.
#include "BaglamaYollari.h"
#include "BildirimTestleri.h"

#include "declarations/BildirimBirimi.h"
#include "declarations/XmlBelgesi.h"

#include <QDate>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <vector>

using namespace Qt::StringLiterals;

using namespace bildirimtesti;

namespace {

const QString kBirim = u"OTV1_1"_s;
constexpr int kSurumSayisi = 28;

std::unique_ptr<TVelnaXML> yeniBelge(int surum)
{
    auto belge = TVelnaXML::Olustur(kBirim);
    belge->SetXSDSemasi(u"OTV1_%1"_s.arg(surum));
    return belge;
}

TEST(Otv1Baglamasi, SayilarTablolarinki)
{
    ASSERT_FALSE(birimJson(kBirim).is_null()) << "OTV1_1.json resource missing";
    const auto birim = TBildirimKatalogu::Genel().Yukle(kBirim);
    ASSERT_TRUE(birim);
    // 634 rows in 73 tables, of which the annex block's rows tabled a second time beside their items (37 rows in
    // 7 tables) are one member each
    EXPECT_EQ(1 + birim->KayitSayisi(), 634 - 37);
    EXPECT_EQ(1 + birim->KarmasikTipSayisi(), 73 - 7);
    EXPECT_EQ(birim->BasitTipSayisi(), 15);
    EXPECT_EQ(birim->SurumSayisi(), kSurumSayisi);
    EXPECT_EQ(birim->BelgeSinifi(), u"TOTV1_1"_s);
    const TXmlTipTanimi *ekler = birim->Tip(u"Tekler_type"_s);
    ASSERT_TRUE(ekler);
    EXPECT_EQ(ekler->Uyeler.size(), 75u);
    for (const TXmlUyeTanimi &u : ekler->Uyeler)
        EXPECT_TRUE(u.Liste) << u.Tag.toStdString();
    // one list class under three annexes, its items under one tag
    for (const char *tag : {"ithalatBilgileriA", "ithalatBilgileriB", "ithalatBilgileri"}) {
        const auto it = std::find_if(ekler->Uyeler.begin(), ekler->Uyeler.end(),
                                     [&](const TXmlUyeTanimi &u) { return u.Tag == QLatin1StringView(tag); });
        ASSERT_NE(it, ekler->Uyeler.end()) << tag;
        EXPECT_EQ(it->Liste, birim->ListeTipi(u"TithalatBilgileri_type"_s)) << tag;
        EXPECT_EQ(it->Liste->OgeTag, u"ithalatBilgisi"_s);
    }
    EXPECT_EQ(birim->Tip(u"Tgtip_type"_s)->Ozellikler.MinUzunluk, u"1"_s);
    EXPECT_EQ(birim->Tip(u"Tsaat_type"_s)->Ozellikler.TamUzunluk, u"4"_s);
    EXPECT_NE(birim->Tip(u"Tozel_type"_s), TBildirimKatalogu::Genel().Yukle(u"KDV1_1"_s)->Tip(u"Tozel_type"_s));
    // spellings and capitals as tabled, in the path constants too
    EXPECT_STREQ(otv1::ozel::ekler::denizYakitiRafinericiBilgileri::dagiticiVKN, "dagiticiVKN");
    EXPECT_STREQ(otv1::ozel::ekler::havaYakitiRafineriBilgileri::dagiticiVkn, "dagiticiVkn");
    EXPECT_STREQ(otv1::ozel::ekler::diplomatikIstisnaBilgileri::EMCTarih, "EMCTarih");
}

// The fully filled return of the first and the newest version as the golden files; an older schema refuses the
// newest. Every version's round trip is the table's (test_veri_surumtablosu.cpp).
TEST(Otv1Baglamasi, DoluBelgeAltinDosyalariVeEskiSurum)
{
    const QString xsd = veri(u"OTV1_1_xsd"_s);
    altinlaKarsilastir(doluDosyaBelgesi(kBirim, 1)->KaydetBaytlar(), u"OTV1_1_dolu_1.xml"_s);
    auto son = doluDosyaBelgesi(kBirim, kSurumSayisi);
    altinlaKarsilastir(son->KaydetBaytlar(), u"OTV1_1_dolu_28.xml"_s);
    son->SetXSDSemasi(u"OTV1_24"_s);
    EXPECT_TRUE(son->SemaKontrol(xsd).contains(u"ACetveliKapsamindaTeslimBilgileri"_s));
}

TEST(Otv1Baglamasi, UyelerKendiSurumlerindeYazilir)
{
    const TDoluBelge dolu("OTV1_1");
    ASSERT_TRUE(dolu.Hazir());
    QTemporaryDir klasor;
    std::vector<std::set<QString>> agac(kSurumSayisi + 1);
    std::vector<int> ekSayisi(kSurumSayisi + 1);
    for (int surum = 1; surum <= kSurumSayisi; ++surum) {
        auto belge = yeniBelge(surum);
        EXPECT_TRUE(belge->AcDosya(dosyaYaz(klasor, u"%1.xml"_s.arg(surum), dolu.Yaz("OTV1_1", surum))));
        agac[size_t(surum)] = yazilanYollar(*belge);
        ekSayisi[size_t(surum)] = int(cocuklar(belge->XML(), u"ozel/ekler"_s).size());
    }
    // the annexes a version offers, every one of them filled
    for (int surum : {1, 2, 3})
        EXPECT_EQ(ekSayisi[size_t(surum)], 14) << surum;
    for (int surum : {25, 26, 27, 28})
        EXPECT_EQ(ekSayisi[size_t(surum)], 55) << surum;
    const struct
    {
        const char *yol;
        int ilk, son;
    } durumlar[] = {
        {"tevkifatlar/tevkifat/hesaplananTevkifEdilen", 19, 28},
        {"tevkifOTV", 19, 28},
        {"ACetvelindekiUrunler/urun/teslimEdilenMiktar", 1, 18},
        {"istisnaBilgileri/istisnalar/istisna/ithalEdilenMiktar", 1, 18},
        {"indirimBilgileri/indirimler/indirim/imalTeslimOTV", 19, 28},
        {"ekler/normalTeminatliMalTeslIliskinBilgiler/normalTeminatliMalTeslIliskinBilgi", 7, 18},
        {"ekler/indirimliTeminatliMalTeslIliskinBilgiler4930/indirimliTeminatliMalTeslIliskinBilgi4930", 10, 18},
        {"ekler/BCetveliKapsamindaTeslimBilgileri", 19, 28},
        {"ekler/ACetveliKapsamindaTeslimBilgileri", 25, 28},
        {"ekler/havaYakitiRafineriBilgileri/havaYakitiRafineriBilgisi/dagiticiVkn", 19, 28},
        {"ekler/denizYakitiRafinericiBilgileri/denizYakitiRafinericiBilgisi/dagiticiVKN", 19, 28},
        {"ekler/aerosolUreticileriTeslimlerineIliskinBilgiler", 8, 28},
        {"ekler/dagiticilarTarafindanAerosolUreticilerineYapianTeslimBilgiler", 19, 28},
        {"ekler/otoBiodizelTeslimBilgileri", 19, 28},
        {"ekler/biyoetanolAlisBilgileri", 21, 28},
        {"ekler/tevkifattanIndirimBilgileri", 19, 28},
        {"ekler/talepTaahhutnameBilgileri6467", 6, 28},
        {"ekler/yagLisansBilgileri", 19, 22},
        {"ekler/lisansBilgileri", 23, 28},
        {"ekler/otv7AKapsamindaMahsuplar/mahsup/birimSatisFiyati", 4, 28},
        {"ekler/gecici5TeslimlereIliskinBilgiler", 7, 28},
        {"ekler/imalataGirenMalBilgileri", 21, 28},
        {"ekler/ithalatBilgileri/ithalatBilgisi/ithalEdilenMiktar", 1, 18},
        {"ekler/ithalatBilgileriA/ithalatBilgisi/teslimEdilenMiktar", 19, 28},
        {"ekler/diplomatikIstisnaBilgileri/diplomatikIstisnaBilgisi/EMCTarih", 1, 19},
        {"ekler/diplomatikIstisnaMalBilgileri", 20, 28},
        {"ekler/BKK5868Faturalari", 1, 18},
        {"ekler/anlasmadanDoganIstisnaFaturalari", 1, 23},
        {"ekler/istisnaKapsamindaMalTeslimBilgileri", 24, 28},
        {"ekler/GCBBilgileri", 1, 28},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.yol);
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

// A value set on one element of a return of the row's version: its written text, and the same value once the
// return is read back.
TEST(Otv1Baglamasi, TutarlarinHaneleri)
{
    QTemporaryDir klasor;
    const struct
    {
        int surum;
        const char *liste, *uye;
        const char *deger, *yazilan;
    } durumlar[] = {
        // four decimals
        {28, "ozel/ekler/gecici5TeslimlereIliskinBilgiler", "birimSatisFiyati", "12.34567", "12.3457"},
        {28, "ozel/ekler/gecici5TeslimlereIliskinBilgiler", "birimSatisFiyati", "12.5", "12.5"},
        {28, "ozel/ekler/aerosolUreticileriTeslimlerineIliskinBilgiler", "birimSatisFiyati", "1.23456", "1.2346"},
        {28, "ozel/ekler/aerosolUreticileriTeslimlerineIliskinBilgiler", "birimSatisFiyati", "100", "100"},
        // six, kept through a read
        {28, "ozel/ekler/otv7AKapsamindaTeslimler", "birimSatisFiyati", "0.123456789", "0.123457"},
        {28, "ozel/ekler/otv7AKapsamindaTeslimler", "birimSatisFiyati", "0.123456", "0.123456"},
        {28, "ozel/tevkifatlar", "hesaplananTevkifEdilen", "0.123456", "0.123456"},
        {28, "ozel/ekler/tevkifattanIndirimBilgileri", "teslimOTV", "0.123456789", "0.123457"},
        // two for the biodiesel quantity, three for the bioethanol one
        {28, "ozel/ekler/otoBiodizelliMotorinTeslimBilgileri", "teslimEdilenMiktar", "1000.126", "1000.13"},
        {28, "ozel/ekler/biyoetanolAlisBilgileri", "satinAlinanMiktar", "1000.126", "1000.126"},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(std::string(d.liste) + "/" + d.uye + " " + d.deger);
        auto belge = yeniBelge(d.surum);
        TXmlOge *satir = belge->beyanname()->Liste(QLatin1StringView(d.liste))->Add();
        satir->Oge(QLatin1StringView(d.uye))->SetDeger(QLatin1StringView(d.deger));
        const QString etiket = u"<%1>%2</%1>"_s.arg(QLatin1StringView(d.uye), QLatin1StringView(d.yazilan));
        const QByteArray baytlar = belge->KaydetBaytlar();
        EXPECT_TRUE(QString::fromLatin1(baytlar).contains(etiket)) << baytlar.toStdString();
        auto okunan = yeniBelge(d.surum);
        ASSERT_TRUE(okunan->AcDosya(dosyaYaz(klasor, u"t.xml"_s, baytlar)));
        TXmlOgeler *liste = okunan->beyanname()->Liste(QLatin1StringView(d.liste));
        ASSERT_EQ(liste->Count(), 1);
        EXPECT_EQ(liste->GetItem(0)->Oge(QLatin1StringView(d.uye))->DegerSakla().toString(),
                  QLatin1StringView(d.yazilan));
    }
}

} // namespace

namespace {

// One annex line of a return of the row's version with the values given: the line as written, whole, so what is
// left out between its members is left out.
TEST(Otv1Baglamasi, EkSatirlarininYazilisi)
{
    using TDegerler = std::vector<std::pair<const char *, QVariant>>;
    const QDate tarih(2019, 3, 5);
    const struct
    {
        int surum;
        const char *liste;
        TDegerler degerler;
        QString satir;
    } durumlar[] = {
        // no flight number nor registration mark; the place of delivery written empty
        {28,
         "havaYakitiDagiticiBilgileri",
         {{"gtip", u"27101921"_s}, {"teslimSaati", u"0930"_s}, {"teslimMiktari", 10}},
         u"<havaYakitiDagiticiBilgisi><gtip>27101921</gtip><aliciVkn/><aliciUnvan/><faturaTarihi/><faturaSeriSiraNo/>"
         "<teslimTarihi/><teslimSaati>0930</teslimSaati><teslimMiktari>10</teslimMiktari><teslimTuru/><teslimBedeli/>"
         "<teslimYapilanYer/></havaYakitiDagiticiBilgisi>"_s},
        // the offset's parts left out one by one
        {28,
         "denizYakitiRafinericiBilgileri",
         {{"tahsilEdilemeyenOTV", 3.5}, {"mahsupTarih", tarih}},
         u"<tahsilEdilemeyenOTV>3.5</tahsilEdilemeyenOTV><mahsupTarih>05032019</mahsupTarih>"
         "</denizYakitiRafinericiBilgisi>"_s},
        {28,
         "hammaddeAlisBilgileri",
         {{"hammaddeCinsi", u"1"_s}, {"hammaddeMiktari", 5}},
         u"<hammaddeAlisBilgisi><hammaddeCinsi>1</hammaddeCinsi><hammaddeMiktari>5</hammaddeMiktari>"
         "</hammaddeAlisBilgisi>"_s},
        {28,
         "biyoetanolAlisBilgileri",
         {{"ureticiUnvan", u"ÇİFTÇİ A.Ş."_s}},
         u"<biyoetanolAlisBilgisi><ureticiVkn/><ureticiUnvan>ÇİFTÇİ A.Ş.</ureticiUnvan><izinBelgeTarihi/>"_s},
        // a return line leaves out the buyer's tax number and office, a delivery line writes them empty
        {28,
         "tevkifataTabiTeslimIadeBilgileri",
         {{"gtipNo", u"G1"_s}},
         u"<tevkifataTabiTeslimIadeBilgisi><gtipNo>G1</gtipNo><iadeEdilenMiktar/><aliciAdSoyadUnvan/><faturaTarihi/>"_s},
        {28,
         "tevkifataTabiMalTeslimBilgileri",
         {{"gtipNo", u"G1"_s}, {"tevkifOTV", u"0.123456789"_s}},
         u"<tevkifataTabiMalTeslimBilgisi><gtipNo>G1</gtipNo><aliciVKN/><aliciAdSoyadUnvan/><aliciVD/><faturaTarihi/>"
         "<faturaNo/><teslimEdilenMiktar/><tevkifOTV>0.12</tevkifOTV></tevkifataTabiMalTeslimBilgisi>"_s},
        {28,
         "talepTaahhutnameBilgileri6467",
         {{"alici", u"ÖZ"_s}},
         u"<talepTaahhutnameBilgisi6467><gtip/><alici>ÖZ</alici><faturaTarihi/><faturaNo/>"
         "</talepTaahhutnameBilgisi6467>"_s},
        // a delivery line under the offsets list takes that list's item tag
        {28,
         "otv7AKapsamindaMahsuplar",
         {{"gtip", u"G2"_s}, {"birimSatisFiyati", u"0.123456789"_s}},
         u"<otv7AKapsamindaMahsuplar><mahsup><gtip>G2</gtip><faturaTarihi/><faturaFisNo/><teslimTarihi/>"
         "<teslimMiktari/><birimSatisFiyati>0.123457</birimSatisFiyati><toplamSatisBedeli/></mahsup>"
         "</otv7AKapsamindaMahsuplar>"_s},
        {28,
         "imalataGirenMalBilgileri",
         {{"maktuOtvTutari", u"0.123456789"_s}},
         u"<maktuOtvTutari>0.12345679</maktuOtvTutari>"_s},
        // one item class, other members by the list's version
        {19,
         "petrolIstisnaBilgileri",
         {{"alici", u"A"_s}, {"tarih", tarih}, {"no", u"7"_s}},
         u"<petrolIstisnaBilgisi><tarih>05032019</tarih><no>7</no></petrolIstisnaBilgisi>"_s},
        {20,
         "petrolIstisnaMalBilgileri",
         {{"alici", u"A"_s}, {"tarih", tarih}, {"no", u"7"_s}},
         u"<petrolIstisnaBilgisi><alici>A</alici><listeTarih/><listeNo/><gtip/><miktar/><olcuBirimi/>"
         "</petrolIstisnaBilgisi>"_s},
        {18,
         "ithalatBilgileri",
         {{"ithalEdilenMiktar", 5}, {"teslimEdilenMiktar", 2.5}},
         u"<ithalatBilgisi><gtip/><ithalEdilenMiktar>5</ithalEdilenMiktar><ithalTarihi/><maktuTutar/><toplamOTV/>"
         "<GBTarih/><GBSayi/><gumrukKodu/></ithalatBilgisi>"_s},
        {19,
         "ithalatBilgileriA",
         {{"ithalEdilenMiktar", 5}, {"teslimEdilenMiktar", 2.5}},
         u"<ithalatBilgileriA><ithalatBilgisi><gtip/><maktuTutar/><teslimEdilenMiktar>2.5</teslimEdilenMiktar>"
         "<aciklama/><GBTarih/><GBSayi/><gumrukKodu/></ithalatBilgisi></ithalatBilgileriA>"_s},
        {18,
         "normalTeminatliMalTeslIliskinBilgiler",
         {{"adSoyad", u"ŞAHİN"_s}},
         u"<normalTeminatliMalTeslIliskinBilgi><adSoyad>ŞAHİN</adSoyad><vdKodu/><faturaTarihi/>"_s},
        {22, "yagLisansBilgileri", {{"yagLisansNo", u"Y1"_s}}, u"<yagLisansBilgisi><yagLisansNo>Y1</yagLisansNo>"_s},
        // a list the version does not have is left out, line and all
        {23, "yagLisansBilgileri", {{"yagLisansNo", u"Y1"_s}}, QString()},
        {18, "ithalatBilgileriA", {{"ithalEdilenMiktar", 5}}, QString()},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(std::to_string(d.surum) + " " + d.liste);
        auto belge = yeniBelge(d.surum);
        TXmlOge *satir = belge->beyanname()->Liste(u"ozel/ekler/"_s + QLatin1StringView(d.liste))->Add();
        for (const auto &[uye, deger] : d.degerler)
            satir->Oge(QLatin1StringView(uye))->SetDeger(deger);
        const QString xml = belge->KaydetKod().remove(QRegularExpression(u"\\r?\\n\\s*"_s));
        if (d.satir.isEmpty())
            EXPECT_FALSE(xml.contains(u'<' + QLatin1StringView(d.liste))) << xml.toStdString();
        else
            EXPECT_TRUE(xml.contains(d.satir)) << d.satir.toStdString() << "\n" << xml.toStdString();
    }
}

} // namespace
