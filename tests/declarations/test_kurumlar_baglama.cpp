// The corporate-tax binding as data: the unit's counts, its path constants, the golden file of its newest version, the
// tree of each version against the table of what every version adds and drops, and the writing and field rules its
// annexes rely on.
#include "BaglamaYollari.h"
#include "BildirimTestleri.h"
#include "DoluBelge.h"

#include "declarations/BildirimBirimi.h"
#include "declarations/XmlBelgesi.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <libxml/tree.h>
#include <nlohmann/json.hpp>

#include <map>
#include <set>

using namespace Qt::StringLiterals;
using nlohmann::json;

using namespace bildirimtesti;

namespace {

const QString kBirim = u"KURUMLAR_1"_s;

// The unit KURUMLAR_1 holds the members of all its versions; the schema name set here selects
// which of them are written. A test that needs another version sets another name on the same
// document.
std::unique_ptr<TVelnaXML> yeniBelge(const QString &sema)
{
    auto belge = TVelnaXML::Olustur(kBirim);
    belge->SetXSDSemasi(sema);
    return belge;
}

// The engine's document holding the fully filled declaration of the version.
std::unique_ptr<TVelnaXML> doluBelge(const TDoluBelge &dolu, const QTemporaryDir &klasor, int surum)
{
    const QString sema = u"KURUMLAR_%1"_s.arg(surum);
    auto belge = yeniBelge(sema);
    // EXPECT and not ASSERT, because the ASSERT macros return without a value and cannot stand in
    // a function that returns one. After a failed load the document is still returned, and the
    // caller's own checks run on it.
    EXPECT_TRUE(belge->AcDosya(dosyaYaz(klasor, sema + u"_dolu.xml"_s, dolu.Yaz("KURUMLAR_1", surum))));
    return belge;
}

// The paths of `yeni` missing from `eski` whose parent is not among them: each stands for its whole subtree.
std::set<QString> kokleri(const std::set<QString> &yeni, const std::set<QString> &eski)
{
    // With yeni = {a, a/b, a/b/c} and eski = {a}, fark becomes {a/b, a/b/c}. The parent of a/b is
    // not in fark, so a/b is kept; the parent of a/b/c is, so that one is dropped and the result
    // is {a/b}.
    std::set<QString> fark, sonuc;
    for (const QString &y : yeni)
        if (!eski.count(y))
            fark.insert(y);
    for (const QString &y : fark) {
        // A path without a slash has no parent, lastIndexOf gives -1 and the path is a root by
        // itself. The test for it must come before left(), since left(-1) would return the whole
        // path.
        const qsizetype bolu = y.lastIndexOf(u'/');
        if (bolu < 0 || !fark.count(y.left(bolu)))
            sonuc.insert(y);
    }
    return sonuc;
}

// A cell of the versions table: "ekler: a, b; ekler/x/y: c" or "nothing"; "beyanname" names the root, "ozel"
// the block the other paths start from.
std::set<QString> hucreYollari(const QString &hucre)
{
    std::set<QString> sonuc;
    if (hucre.trimmed() == u"nothing"_s)
        return sonuc;
    // Groups are split at semicolons, so a cell must not end with one: the empty group would add
    // the path "/". Spaces around names are trimmed, which lets the table break its lines freely.
    for (const QString &parca : hucre.split(u';')) {
        const QString on = parca.section(u':', 0, 0).trimmed();
        // "ekler: a, b" gives ekler/a and ekler/b, "ozel: c" gives plain c, and "beyanname:
        // beyanimYok" gives beyanname/beyanimYok. These are the forms in which the trees gathered
        // from the documents hold their paths.
        const QString onEk = on == u"ozel"_s ? QString() : on + u'/';
        for (const QString &ad : parca.section(u':', 1).split(u','))
            sonuc.insert(onEk + ad.trimmed());
    }
    return sonuc;
}

QString birlestir(const std::set<QString> &yollar)
{
    // A std::set is sorted, so equal sets give equal text, and a failed comparison prints readable
    // lists. An empty set gives an empty string, which is what a "nothing" cell comes to on the
    // other side.
    return QStringList(yollar.begin(), yollar.end()).join(u", "_s);
}

TEST(KurumlarBaglamasi, SayilarTablolarinki)
{
    const json j = birimJson(kBirim);
    ASSERT_FALSE(j.is_null()) << "KURUMLAR_1.json resource missing";
    int oznitelik = 0, eleman = 1; // the document's root element
    // The conditional picks one of the two counters and the increment applies to the one picked:
    // attributes go to oznitelik, every other kind of member to eleman.
    for (const json &t : j["karmasikTipler"])
        for (const json &u : t["uyeler"])
            ++(u["cins"] == "attribute" ? oznitelik : eleman);
    EXPECT_EQ(j["basitTipler"].size(), 6u);
    // the published tables' 79 and 71 types, and the annex of the other expenses version 20 adds
    EXPECT_EQ(j["karmasikTipler"].size(), 80u);
    EXPECT_EQ(j["listeTipleri"].size(), 72u);
    // The leading 1 is the document class: 1 + 6 + 80 + 72 = 159.
    EXPECT_EQ(1 + j["basitTipler"].size() + j["karmasikTipler"].size() + j["listeTipleri"].size(), 159u);
    EXPECT_EQ(eleman, 471);
    EXPECT_EQ(oznitelik, 2);
    EXPECT_EQ(j["belge"]["sinif"], "TKURUMLAR_1");

    // The same numbers again, now from the unit as the catalogue loads it, so that the resource
    // and what the engine makes of it are held together.
    const auto birim = TBildirimKatalogu::Genel().Yukle(kBirim);
    ASSERT_TRUE(birim);
    EXPECT_EQ(birim->SurumSayisi(), 20);
    EXPECT_EQ(birim->SurumAdi(20), u"KURUMLAR_20"_s);
    EXPECT_EQ(birim->BelgeSinifi(), u"TKURUMLAR_1"_s);
    EXPECT_EQ(birim->KokTag(), u"beyanname"_s);
    EXPECT_EQ(birim->BasitTipSayisi(), 6);
    EXPECT_EQ(birim->KarmasikTipSayisi(), 80);
    EXPECT_EQ(birim->ListeTipiSayisi(), 72);
    // The unit's count leaves out the root element, which eleman started with: 472 + 1 equals the
    // 471 elements and 2 attributes counted above.
    EXPECT_EQ(birim->KayitSayisi() + 1, 473);
}

// The statement rows come from twelve tables, most of them shared: 42 row types, each a class of its own.
TEST(KurumlarBaglamasi, OrtakSatirTablolari)
{
    const auto birim = TBildirimKatalogu::Genel().Yukle(kBirim);
    const TXmlTipTanimi *ekler = birim->Tip(u"Tekler_type"_s);
    ASSERT_TRUE(ekler);
    // Row types with the same members in the same order, with the same types, occurrence and
    // versions, give the same key and fall into one entry. A difference in any of these splits
    // them.
    std::map<QString, QStringList> tablolar; // the members as text, and the row types that have them
    std::set<const TXmlTipTanimi *> satirTipleri;
    for (const TXmlUyeTanimi &u : ekler->Uyeler) {
        // The statement lists are the members with order numbers 1 to 42. Leaving the loop at the
        // first higher number relies on Uyeler being sorted by Sira; an early exit would show in
        // the count of 42 below.
        if (u.Sira > 42)
            break;
        ASSERT_TRUE(u.Liste) << u.Tag.toStdString();
        satirTipleri.insert(u.Tip);
        QString tablo;
        // The order number fills %1 first; the four texts then go in with a single arg call, so a
        // percent sign inside one of them could not be taken for a place marker.
        for (const TXmlUyeTanimi &s : u.Tip->Uyeler)
            tablo += u"%1 %2 %3 %4 %5;"_s.arg(s.Sira).arg(s.Tag, s.Tip->Ad, s.Ozellikler.MinTekrar, s.Surumler);
        tablolar[tablo].append(u.Tip->Ad);
    }
    EXPECT_EQ(satirTipleri.size(), 42u);
    EXPECT_EQ(tablolar.size(), 12u);
    // The names stand in the order in which the annex block lists their members, since the types
    // are appended in that order and QStringList compares by position.
    const QStringList bankaOfk = {u"TbankaAktifSatiri_type"_s,         u"TbankaPasifSatiri_type"_s,
                                  u"TbankaNazimHesaplarSatiri_type"_s, u"TofkAktifSatiri_type"_s,
                                  u"TofkPasifSatiri_type"_s,           u"TofkNazimHesaplarSatiri_type"_s};
    const QStringList tdhpYatirim = {u"TtdhpAktifSatiri_type"_s, u"TtdhpPasifSatiri_type"_s,
                                     u"TtdhpGelirTablosuSatiri_type"_s, u"TyatirimBilancoSatiri_type"_s,
                                     u"TyatirimGelirTablosuSatiri_type"_s};
    // The sizes are a multiset because several tables have the same number of types. They must add
    // up to the 42 row types: 5 × 1 + 2 × 2 + 3 + 4 + 5 + 6 + 15 = 42.
    std::multiset<qsizetype> boylar;
    for (const auto &[tablo, tipler] : tablolar) {
        boylar.insert(tipler.size());
        // A group is found by its first type and then compared whole, so a type that leaves the
        // group or joins it fails the test.
        if (tipler.contains(bankaOfk[0])) {
            EXPECT_EQ(tipler, bankaOfk);
        }
        if (tipler.contains(tdhpYatirim[0])) {
            EXPECT_EQ(tipler, tdhpYatirim);
        }
    }
    // six, fifteen, two, two, five, three and four types share a table; five tables have one type each
    EXPECT_EQ(boylar, (std::multiset<qsizetype>{1, 1, 1, 1, 1, 2, 2, 3, 4, 5, 6, 15}));
    // a shared table gives each type its own class
    EXPECT_NE(birim->Tip(u"TbankaAktifSatiri_type"_s), birim->Tip(u"TofkAktifSatiri_type"_s));
}

// The annex block: 65 lists and one block of its own, and the rows that differ by one member.
TEST(KurumlarBaglamasi, EklerTablosu)
{
    const auto birim = TBildirimKatalogu::Genel().Yukle(kBirim);
    const TXmlTipTanimi *ekler = birim->Tip(u"Tekler_type"_s);
    ASSERT_EQ(ekler->Uyeler.size(), 66u);
    for (const TXmlUyeTanimi &u : ekler->Uyeler) {
        SCOPED_TRACE(u.Tag.toStdString());
        const bool blok = u.Tag == u"sinaiMulkiyetHakIstBilgileri"_s;
        // A member has a list table exactly when it is not the one block, which makes 65 lists of
        // the 66 members.
        EXPECT_EQ(u.Liste == nullptr, blok);
        // lists carry no facets; the block may be left out
        EXPECT_EQ(u.Ozellikler.MinTekrar, blok ? u"0"_s : QString());
    }
    // Gives the member tags of a type in their declared order, joined by spaces, so that one
    // comparison covers both the names and the order.
    const auto taglar = [&](const char *tip) {
        QStringList t;
        for (const TXmlUyeTanimi &u : birim->Tip(QLatin1StringView(tip))->Uyeler)
            t.append(u.Tag);
        return t.join(u' ');
    };
    // The two service tables differ by klinikAdi alone, which the health rows have and the
    // education rows do not.
    EXPECT_EQ(taglar("TyurtDisiSaglikHizmeti_type"),
              u"ad dogumTarihi uyruk pasaportNo ilIlce isletmeTuru klinikAdi faturaDuzenlenenKurumAdi faturaTarihi "
              "faturaSayisi faturaTutari"_s);
    EXPECT_EQ(taglar("TyurtDisiEgitimHizmeti_type"),
              u"ad dogumTarihi uyruk pasaportNo ilIlce isletmeTuru faturaDuzenlenenKurumAdi faturaTarihi "
              "faturaSayisi faturaTutari"_s);
    // These two hold the same three members with od and cd swapped. The order matters because it
    // is the one in which a row is written, as YazimKurallari shows with its B1 row.
    EXPECT_EQ(taglar("TkarDagitimSatiri_type"), u"kod od cd"_s);
    EXPECT_EQ(taglar("TbankaGelirTablosuSatiri_type"), u"kod cd od"_s);
    // the rows' item tags are the list table's
    EXPECT_EQ(birim->ListeTipi(u"TdarMukellefHasilatDefteri_type"_s)->OgeTag, u"hasilatDefteri"_s);
    EXPECT_EQ(birim->ListeTipi(u"TkurumOrtaklariYKuruluUyeleri_type"_s)->OgeTag, u"kurumOrtagi"_s);
}

// Namesakes of the other declarations are other types.
TEST(KurumlarBaglamasi, AdaslarBiriminKendisinin)
{
    // Both units are loaded at once, so a type kept by its name alone, without its unit, would
    // make the two look-ups below meet in one type.
    const auto kurumlar = TBildirimKatalogu::Genel().Yukle(kBirim);
    const auto kgecici = TBildirimKatalogu::Genel().Yukle(u"KGECICI_1"_s);
    const TXmlTipTanimi *a = kurumlar->Tip(u"Tozel_type"_s);
    const TXmlTipTanimi *b = kgecici->Tip(u"Tozel_type"_s);
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->Birim, kBirim);
    EXPECT_EQ(b->Birim, u"KGECICI_1"_s);
    EXPECT_EQ(a->Uyeler.size(), 9u);
    EXPECT_EQ(b->Uyeler.size(), 5u);
    auto belge = yeniBelge(u"KURUMLAR_19"_s);
    // The document must take the type of its own unit: kurumaBagliIsyerleri is looked up under it
    // next, and the look-up must not throw.
    EXPECT_EQ(belge->beyanname()->Oge(u"ozel"_s)->TipAdi, u"Tozel_type"_s);
    EXPECT_NO_THROW(belge->beyanname()->Liste(u"ozel/kurumaBagliIsyerleri"_s));
}

TEST(KurumlarBaglamasi, YolSabitleri)
{
    // Constants inside a block are full paths from the root element. Below a list they start again
    // at the row, so od is plain "od" while the list itself is "ozel/ekler/karDagitim".
    struct Durum
    {
        const char *sabit, *yol;
    };
    const Durum durumlar[] = {
        {kurumlar::ozel::yol, "ozel"},
        {kurumlar::ozel::kistDonemBilgileri::nedenTarih, "ozel/kistDonemBilgileri/nedenTarih"},
        {kurumlar::ozel::vergiBildirimi::kvk32AKVMatrah, "ozel/vergiBildirimi/kvk32AKVMatrah"},
        {kurumlar::ozel::ekler::karDagitim::yol, "ozel/ekler/karDagitim"},
        {kurumlar::ozel::ekler::karDagitim::od, "od"},
        {kurumlar::ozel::ekler::sinaiMulkiyetHakIstBilgileri::sinaiMulkiyetHakIstisnalar::patentNo, "patentNo"},
        {kurumlar::ozel::ekler::nakdiSermayeArtisKaynakliFaizIndirimleri::topIndirimOrani, "topIndirimOrani"},
        {kurumlar::beyanimYok, "beyanimYok"},
        {kurumlar::genel::idari::vdKodu, "genel/idari/vdKodu"},
    };
    for (const Durum &d : durumlar)
        EXPECT_STREQ(d.sabit, d.yol);
    // the constants lead to the nodes of the engine's tree
    auto belge = yeniBelge(u"KURUMLAR_19"_s);
    // Paths are looked up from the root element, so "beyanname" itself is not part of them.
    TXmlOge *k = belge->beyanname();
    EXPECT_NO_THROW(k->Oge(QLatin1StringView(kurumlar::ozel::vergiBildirimi::kvk32AKVMatrah)));
    // The list is reached by its full path, and only the row that Add returns takes the short path
    // of the member.
    TXmlOge *satirOge = k->Liste(QLatin1StringView(kurumlar::ozel::ekler::karDagitim::yol))->Add();
    EXPECT_EQ(satirOge->Oge(QLatin1StringView(kurumlar::ozel::ekler::karDagitim::od))->TipAdi, u"Ttutar4_type"_s);
    // a namesake path of another declaration is its own constant
    EXPECT_STREQ(kgecici::ozel::ekler::faturaBilgileri::yol, "ozel/ekler/faturaBilgileri");
}

// The fully filled declaration of the newest version as the golden file. Every version's round trip is the table's
// (test_veri_surumtablosu.cpp).
TEST(KurumlarBaglamasi, DoluBelgeAltinDosyasiVeOncekiSurum)
{
    const QString xsd = veri(u"KURUMLAR_1_xsd"_s);
    auto son = doluDosyaBelgesi(kBirim, 19);
    // The golden file is compared before the schema name is changed, since the name decides what
    // is written.
    altinlaKarsilastir(son->KaydetBaytlar(), u"KURUMLAR_1_dolu_19.xml"_s);
    // the schema of another version refuses it
    son->SetXSDSemasi(u"KURUMLAR_18"_s);
    // The table of the next test has kistDonemBilgileri come in with version 19, so a check
    // against version 18 has to name it.
    EXPECT_TRUE(son->SemaKontrol(xsd).contains(u"kistDonemBilgileri"_s));
}

// What each version adds to the tree of the version before it and drops from it, cell for cell as the
// table of the changes between versions gives it.
TEST(KurumlarBaglamasi, SurumFarklariTablodakiler)
{
    // One row of the table: surum is compared with surum - 1, and the two cells hold what was
    // added and what was dropped, in the form hucreYollari reads.
    struct Satir
    {
        int surum;
        const char *eklenen, *dusen;
    };
    // Only the top of an added or dropped subtree is listed. Version 19 adds "ozel:
    // kistDonemBilgileri", which also covers its member nedenTarih; naming that one too would
    // fail, because kokleri leaves it out.
    const Satir tablo[] = {
        {2,
         "ekler: darMukellefHasilatDefteri, sigortaSoloGelirTablosu, sigortaSoloGelirTablosuDipnot; "
         "ekler/sigortaAktif/sigortaAktifSatiri: cd, gd; ekler/sigortaPasif/sigortaPasifSatiri: cd, gd; maliBilgiler: "
         "gelecekYilaDevredenToplamYatirimIndirimi, gelecekYilaDevredenYatirimIndirimi, "
         "tevkifataTabiGelecekYilaDevredenYatirimIndirimi",
         "beyanname: beyanimYok; ekler/sigortaAktif/sigortaAktifSatiri: elementerDal, elementerDalOD, hayatEmeklilik, "
         "hayatEmeklilikOD, toplam, toplamOD; ekler/sigortaPasif/sigortaPasifSatiri: elementerDal, elementerDalOD, "
         "hayatEmeklilik, hayatEmeklilikOD, toplam, toplamOD; ekler: sigortaTeknikKarZarar, "
         "sigortaTeknikKarZararDipnot"},
        {3,
         "ekler/kesintiYoluylaOdenenVergiler/kesintiYoluylaOdenenVergi: tcKimlikNo; kazancVeIlaveler: "
         "yatirimIndirimi2005",
         "nothing"},
        {4,
         "maliBilgiler: devredenARGEIndirimi, ypuKisaVadeliAlacaklar, ypuKisaVadeliBorclar, ypuUzunVadeliAlacaklar, "
         "ypuUzunVadeliBorclar; vergiBildirimi: yabanciMahsupEdilemeyen",
         "kazancVeIlaveler: yatirimIndirimi2005"},
        {5,
         "ekler: IKGTFIIslemler, IKTEBorclaraIliskinBilgiler, KYdIstiraklerineIliskinBilgiler, OSUIliskinBilgiler, "
         "TFKIliskiliKisilereIlisBilgiler, TFKOIslemlerdeKulYontemler",
         "nothing"},
        {6, "ekler: yParaPozisyonu", "nothing"},
        {7,
         "ekler: IKGTFIIslemlerMI, sirketAktif, sirketAktifDipnot, sirketGelirTablosu, sirketGelirTablosuDipnot, "
         "sirketNazimHesaplar, sirketNazimHesaplarDipnot, sirketPasif, sirketPasifDipnot; maliBilgiler: "
         "devredenARGE5746Indirimi; vergiBildirimi: enflasyonDuzeltmeFark",
         "ekler: IKTEBorclaraIliskinBilgiler"},
        {8, "nothing", "nothing"},
        {9, "nothing",
         "maliBilgiler: ypuKisaVadeliAlacaklar, ypuKisaVadeliBorclar, ypuUzunVadeliAlacaklar, ypuUzunVadeliBorclar; "
         "vergiBildirimi: indirilecekKV, indirilecekKV4325, indirimOrani4325, indirimSonrasiKV, indirimeEsasTutar4325, "
         "isciSayisi4325, kazancaIsabetEdenTutar4325, oncekiYildanIndirilecek4325"},
        {10,
         "vergiBildirimi: genelOranaTabiMatrah, kvk32AKVMatrah, kvk32AKVOran, kvkGecici4KVMatrah, kvkGecici4KVOran, "
         "kvkGecici5KVMatrah, kvkGecici5KVOran",
         "maliBilgiler: gelecekYilaDevredenToplamYatirimIndirimi, gelecekYilaDevredenYatirimIndirimi, "
         "tevkifataTabiGelecekYilaDevredenYatirimIndirimi"},
        {11,
         "maliBilgiler: gelecekYilaDevredenToplamYatirimIndirimi, gelecekYilaDevredenYatirimIndirimi, "
         "tevkifataTabiGelecekYilaDevredenYatirimIndirimi",
         "nothing"},
        {12, "nothing",
         "maliBilgiler: aktifToplam, amortismanGiderleri, digerFaaliyetGiderZarar, faaliyetGiderleri, "
         "finansmanGiderleri, kisaVadeliAlacaklar, kisaVadeliBorclar, maddiDuranVarliklar, maliDuranVarliklar, "
         "netSatislar, odenmisSermaye, satislarinMaliyeti, stoklar, uzunVadeliAlacaklar, uzunVadeliBorclar"},
        {13, "nothing", "nothing"},
        {14, "ekler: argeBilgileri, tekBolgKazanclar, yurtDisiEgitimHizmetleri, yurtDisiSaglikHizmetleri",
         "vergiBildirimi: kvkGecici5KVMatrah, kvkGecici5KVOran"},
        {15, "nothing", "nothing"},
        {16,
         "ekler: indirimliKurumlarVergisi, kanunenKabulEdilmeyenGiderler; maliBilgiler: devir, hisseDegisimi, "
         "ihracatGoturuGider, kismiBolunme, tamBolunme, yararlanilanMiktar",
         "nothing"},
        {17,
         "ekler: nakdiSermayeArtisKaynakliFaizIndirimleri, sinaiMulkiyetHakIstBilgileri; maliBilgiler: "
         "gelecekYilaDevredenNSAFaizIndirimi",
         "nothing"},
        {18, "nothing", "nothing"},
        {19,
         "ekler/sinaiMulkiyetHakIstBilgileri/sinaiMulkiyetHakIstisnalar/sinaiMulkiyetHakIstisna: kazancTur, "
         "kazancTutar; ozel: kistDonemBilgileri; maliBilgiler: devredenArgeIndirimi3A, devredenYilTasarimIndirimi",
         "ekler/sinaiMulkiyetHakIstBilgileri/sinaiMulkiyetHakIstisnalar/sinaiMulkiyetHakIstisna: cariIstTutar, "
         "istMukBaz, istTahminiDeger, istToplam, istisnaYararlanma, oncekiIstTutarMuk, oncekiIstTutarToplam, "
         "tespitDeger; vergiBildirimi: kvkGecici4KVMatrah, kvkGecici4KVOran"},
        // the version the corporate-tax worksheet writes: version 19 and what the project's table adds
        {20,
         "ekler: kanunenKabulEdilmeyenGiderlerDiger; vergiBildirimi: hesaplananVergiInd, kalanVergiInd, "
         "kvkGecici4KVMatrah, kvkGecici4KVOran, vergiIndMahsub",
         "nothing"},
    };
    const TDoluBelge dolu("KURUMLAR_1");
    ASSERT_TRUE(dolu.Hazir());
    QTemporaryDir klasor;
    // All the trees are built before any comparison, because each row of the table needs two
    // neighbouring versions. A further version needs a higher bound in this loop, a row in the
    // table and a higher count of rows below.
    std::map<int, std::set<QString>> agac;
    for (int surum = 1; surum <= 20; ++surum)
        agac[surum] = yazilanYollar(*doluBelge(dolu, klasor, surum));
    // the tree reaches down to the rows of the annexes
    EXPECT_TRUE(agac[1].count(u"beyanname/beyanimYok"_s));
    EXPECT_TRUE(agac[19].count(u"ekler/sinaiMulkiyetHakIstBilgileri/sinaiMulkiyetHakIstisnalar/"
                               "sinaiMulkiyetHakIstisna/kazancTur"_s));
    int satirlar = 0;
    for (const Satir &s : tablo) {
        SCOPED_TRACE(s.surum);
        // kokleri is not symmetric: the newer tree first gives what was added, and the older tree
        // first, as in the next check, gives what was dropped.
        EXPECT_EQ(birlestir(kokleri(agac[s.surum], agac[s.surum - 1])),
                  birlestir(hucreYollari(QString::fromLatin1(s.eklenen))));
        EXPECT_EQ(birlestir(kokleri(agac[s.surum - 1], agac[s.surum])),
                  birlestir(hucreYollari(QString::fromLatin1(s.dusen))));
        ++satirlar;
    }
    // Twenty versions have nineteen steps between them; the count fails if a row is taken out of
    // the table.
    EXPECT_EQ(satirlar, 19);
    // The table says "nothing" twice for version 8; here the whole trees are compared as well.
    EXPECT_EQ(agac[8], agac[7]);
    // This member goes with version 10 and returns with version 11, so a member's versions need
    // not be one unbroken range.
    EXPECT_EQ(agac[9].count(u"maliBilgiler/gelecekYilaDevredenYatirimIndirimi"_s), 1u);
    EXPECT_EQ(agac[10].count(u"maliBilgiler/gelecekYilaDevredenYatirimIndirimi"_s), 0u);
    EXPECT_EQ(agac[11].count(u"maliBilgiler/gelecekYilaDevredenYatirimIndirimi"_s), 1u);
}

// Version names are matched whole and case aside; an empty one writes every member whatever its versions (a name of
// no version is the table's).
TEST(KurumlarBaglamasi, SurumAdlari)
{
    const TDoluBelge dolu("KURUMLAR_1");
    ASSERT_TRUE(dolu.Hazir());
    QTemporaryDir klasor;
    auto belge = doluBelge(dolu, klasor, 19);
    // The schema name stays set on the document after the call, so every writing below goes
    // through this helper and names its version. The values stay in the document too; only the
    // choice of what is written changes.
    const auto yaz = [&](const QString &sema) {
        belge->SetXSDSemasi(sema);
        return belge->KaydetBaytlar();
    };
    const QByteArray buyuk = yaz(u"KURUMLAR_19"_s);
    // The bytes must be equal, not just the members, so the case of the name may not show anywhere
    // in the output.
    EXPECT_EQ(yaz(u"kurumlar_19"_s), buyuk);

    // members of the older versions, which the newest file did not hold
    belge->beyanname()->Oge(u"beyanimYok"_s)->SetDeger(u"1"_s);
    // A value other than zero, because an optional amount of zero is left out in any version and
    // would hide the effect of the version.
    belge->beyanname()->Oge(u"ozel/vergiBildirimi/indirimSonrasiKV"_s)->SetDeger(5.0);
    belge->beyanname()->Oge(u"ozel/kazancVeIlaveler/yatirimIndirimi2005"_s)->SetDeger(5.0);
    struct Durum
    {
        QString sema;
        // What the text must contain. By the versions table beyanimYok goes with version 2,
        // yatirimIndirimi2005 is in version 3 alone, kvk32AKVMatrah comes with 10 and
        // kistDonemBilgileri with 19; the empty name writes all four.
        bool beyanimYok, kistDonem, kvk32, yatirim2005, kok;
    };
    const Durum durumlar[] = {
        {u"KURUMLAR_1"_s, true, false, false, false, true},
        {u"KURUMLAR_3"_s, false, false, false, true, true},
        {u"KURUMLAR_19"_s, false, true, true, false, true},
        {u"KURUMLAR_10"_s, false, false, true, false, true},
        // the version the corporate-tax worksheet writes
        {u"KURUMLAR_20"_s, false, true, true, false, true},
        {QString(), true, true, true, true, true},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.sema.toStdString());
        const QByteArray xml = yaz(d.sema);
        EXPECT_EQ(xml.contains("<beyanimYok>"), d.beyanimYok);
        EXPECT_EQ(xml.contains("<kistDonemBilgileri>"), d.kistDonem);
        EXPECT_EQ(xml.contains("<kvk32AKVMatrah>"), d.kvk32);
        EXPECT_EQ(xml.contains("<yatirimIndirimi2005>"), d.yatirim2005);
        // Searched without the closing bracket, because the root element carries attributes.
        EXPECT_EQ(xml.contains("<beyanname"), d.kok);
        // indirimSonrasiKV goes with version 9, so of the names tried only versions 1 and 3 and
        // the empty one write it.
        EXPECT_EQ(xml.contains("<indirimSonrasiKV>"),
                  d.sema == u"KURUMLAR_1"_s || d.sema == u"KURUMLAR_3"_s || d.sema.isEmpty());
    }
}

TEST(KurumlarBaglamasi, YazimKurallari)
{
    auto belge = yeniBelge(u"KURUMLAR_19"_s);
    TXmlOge *k = belge->beyanname();
    TXmlOge *kazanc = k->Oge(u"ozel/kazancVeIlaveler"_s);
    // The same zero goes into two amounts with different rules: the optional ticariBilancoKar is
    // left out, while the required kar is written as 0.
    kazanc->Oge(u"ticariBilancoKar"_s)->SetDeger(0.0);
    kazanc->Oge(u"kar"_s)->SetDeger(0.0);
    // The same number is set again in od of karDagitim. It comes out as 1.23 here and as 1.2346
    // there, so the decimals follow the type of the element and not the value.
    kazanc->Oge(u"zarar"_s)->SetDeger(1.23456);
    TXmlOge *karDagitim = satir(k, u"ozel/ekler/karDagitim"_s);
    karDagitim->Oge(u"kod"_s)->SetDeger(u"K1"_s);
    karDagitim->Oge(u"od"_s)->SetDeger(1.23456);
    karDagitim->Oge(u"cd"_s)->SetDeger(2.5);
    TXmlOge *yPara = satir(k, u"ozel/ekler/yParaPozisyonu"_s);
    yPara->Oge(u"kod"_s)->SetDeger(u"Y1"_s);
    yPara->Oge(u"usdyk"_s)->SetDeger(12.34567);
    // a row whose amounts are all zero keeps its code alone
    TXmlOge *tdhp = satir(k, u"ozel/ekler/tdhpAktif"_s);
    tdhp->Oge(u"kod"_s)->SetDeger(u"T1"_s);
    tdhp->Oge(u"od"_s)->SetDeger(0.0);
    tdhp->Oge(u"cd"_s)->SetDeger(0.0);
    // A second row in the same list, with amounts other than zero, to set against the zero row T1
    // and to check that the rows keep the order in which they were added.
    TXmlOge *tdhp2 = k->Liste(u"ozel/ekler/tdhpAktif"_s)->Add();
    tdhp2->Oge(u"kod"_s)->SetDeger(u"T2"_s);
    tdhp2->Oge(u"od"_s)->SetDeger(3.0);
    tdhp2->Oge(u"cd"_s)->SetDeger(4.0);
    TXmlOge *banka = satir(k, u"ozel/ekler/bankaGelirTablosu"_s);
    banka->Oge(u"kod"_s)->SetDeger(u"B1"_s);
    // od is set before cd, yet cd is expected first in the output: the order comes from the row
    // type and not from the calls.
    banka->Oge(u"od"_s)->SetDeger(3.0);
    banka->Oge(u"cd"_s)->SetDeger(4.0);
    TXmlOge *ortak = satir(k, u"ozel/ekler/kurumOrtaklariYKuruluUyeleri"_s);
    ortak->Oge(u"ortak"_s)->SetDeger(u"evet, ortağı"_s);
    ortak->Oge(u"unvani"_s)->SetDeger(u"Çınar A.Ş."_s);
    // rows added and left empty write nothing
    k->Liste(u"ozel/kurumaBagliIsyerleri"_s)->Add();
    // Setting a member inside the block to a null text must not make the block appear, nor its
    // list, which has no rows.
    k->Oge(u"ozel/ekler/sinaiMulkiyetHakIstBilgileri/devirTcknVkn"_s)->SetDeger(QString());

    // one line, without the indentation, so that the neighbours of an element can be looked for
    const QString xml = belge->KaydetKod().remove(QRegularExpression(u"\r\n *"_s));
    struct Durum
    {
        const char *ne;
        QString parca;
        bool var;
    };
    // Elements that must be missing are searched without the closing bracket, as "<ilaveler", so
    // that an empty form such as "<ilaveler/>" would be caught too.
    const Durum durumlar[] = {
        {"required attribute without a value", u"<beyanname kodVer=\"\">"_s, true},
        {"optional attribute without a value", u"paraBirimi"_s, false},
        {"optional zero amount", u"<ticariBilancoKar"_s, false},
        {"required zero amount", u"<kar>0</kar>"_s, true},
        {"required empty code", u"<kazancinTespitYontemi/>"_s, true},
        {"two decimals", u"<zarar>1.23</zarar>"_s, true},
        {"four decimals", u"<od>1.2346</od>"_s, true},
        {"four decimals, again", u"<usdyk>12.3457</usdyk>"_s, true},
        {"empty optional blocks", u"<maliBilgiler"_s, false},
        {"empty optional block", u"<kistDonemBilgileri"_s, false},
        {"block of a text and a list, empty", u"<sinaiMulkiyetHakIstBilgileri"_s, false},
        {"list of an empty row", u"<kurumaBagliIsyerleri"_s, false},
        {"list without rows", u"<ilaveler"_s, false},
        {"zero row", u"<tdhpAktifSatiri><kod>T1</kod></tdhpAktifSatiri>"_s, true},
        {"od before cd", u"<kod>T2</kod><od>3</od><cd>4</cd>"_s, true},
        {"cd before od", u"<kod>B1</kod><cd>4</cd><od>3</od>"_s, true},
        {"check text as given", u"<ortak>evet, ortağı</ortak>"_s, true},
        {"check left out", u"<genelMudur"_s, false},
    };
    for (const Durum &d : durumlar)
        EXPECT_EQ(xml.contains(d.parca), d.var) << d.ne << "\n" << xml.toStdString();
    // rows in the order of their list
    EXPECT_LT(xml.indexOf(u"<kod>T1</kod>"_s), xml.indexOf(u"<kod>T2</kod>"_s));
    // The attribute was missing from the text above while it had no value; once set, the same
    // document writes it.
    k->Oge(u"paraBirimi"_s)->SetDeger(u"TRY"_s);
    EXPECT_TRUE(belge->KaydetKod().contains(u"paraBirimi=\"TRY\""_s));
}

// The field rules of the engine on the facets the binding's types give their elements.
TEST(KurumlarBaglamasi, AlanKurallari)
{
    auto belge = yeniBelge(u"KURUMLAR_19"_s);
    TXmlOge *k = belge->beyanname();
    // Gives the member of a row in the named list. The cases need only its facets: the value is
    // handed to the rule check separately and never set in the document, so one case does not
    // affect another.
    const auto oge = [&](const QString &liste, const QString &uye) { return satir(k, liste)->Oge(uye); };
    const QString ortaklar = u"ozel/ekler/darMukellefOrtaklari"_s;
    const QString ozetler = u"ozel/ekler/isletmeHesapOzetleri"_s;
    const QString istisnalar = u"ozel/ekler/sinaiMulkiyetHakIstBilgileri/sinaiMulkiyetHakIstisnalar"_s;
    const QString faiz = u"ozel/ekler/nakdiSermayeArtisKaynakliFaizIndirimleri"_s;
    const QString uyeler = u"ozel/ekler/kurumOrtaklariYKuruluUyeleri"_s;
    const QString dipnot = u"ozel/ekler/bankaAktifDipnot"_s;
    const QString zorunlu = u"alanının doldurulması zorunludur."_s;
    struct Durum
    {
        TXmlOge *oge;
        QVariant deger;
        // The whole message expected, or an empty string when the value is accepted.
        QString hata;
    };
    // The limits are tried on both sides: 9, 11 and 10 characters for the telephone, 60 and 61 for
    // the name, 999 and 1000 for the rate. The letters Ç and Ş take two bytes in UTF-8, so the
    // names also prove that characters are counted: 60 of Ş pass, though they are 120 bytes.
    const Durum durumlar[] = {
        {oge(ortaklar, u"irtibatTelNo"_s), u"212555123"_s, u"alanı 10 karakter olmalıdır."_s},
        {oge(ortaklar, u"irtibatTelNo"_s), u"21255512345"_s, u"alanı 10 karakter olmalıdır."_s},
        {oge(ortaklar, u"irtibatTelNo"_s), u"2125551234"_s, QString()},
        {oge(ozetler, u"unvani"_s), u"Ç"_s, u"alanı en az 2 karakter olmalıdır."_s},
        {oge(ozetler, u"unvani"_s), u"ÇŞ"_s, QString()},
        {oge(ozetler, u"unvani"_s), QString(60, u'Ş'), QString()},
        {oge(ozetler, u"unvani"_s), QString(61, u'Ş'), u"alanı en fazla 60 karakter olmalıdır."_s},
        {oge(istisnalar, u"patentNo"_s), QString(30, u'1'), QString()},
        {oge(istisnalar, u"patentNo"_s), QString(31, u'1'), u"alanı en fazla 30 karakter olmalıdır."_s},
        {oge(faiz, u"topIndirimOrani"_s), 999, QString()},
        {oge(faiz, u"topIndirimOrani"_s), 1000, u"alanı en fazla 999 değerinde olmalıdır."_s},
        {oge(uyeler, u"genelMudur"_s), u"her metin olur"_s, QString()},
        {oge(uyeler, u"genelMudur"_s), QString(), QString()},
        {oge(dipnot, u"deger"_s), QString(255, u'a'), QString()},
        {oge(dipnot, u"deger"_s), QString(256, u'a'), u"alanı en fazla 255 karakter olmalıdır."_s},
        {k->Oge(u"ozel/kazancinTespitYontemi"_s), QString(), zorunlu},
        {k->Oge(u"ozel/kazancVeIlaveler/kar"_s), QString(), zorunlu},
        {k->Oge(u"ozel/kazancVeIlaveler/ticariBilancoKar"_s), QString(), QString()},
    };
    // The last three cases follow the split seen in YazimKurallari: a required element refuses an
    // empty value, while the optional ticariBilancoKar accepts it. The tag and the value are
    // printed because several cases share an element.
    for (const Durum &d : durumlar)
        EXPECT_EQ(TVelnaXML::AlanKurallari(d.oge->Ozellikler, d.deger), d.hata)
            << d.oge->TagName.toStdString() << " " << d.deger.toString().toStdString();
}

} // namespace
