// The withholding return binding as data: the unit's counts and its list classes, the golden files of its first and
// newest versions, the versions of the members its periods tell apart, what the writing rules make of single values,
// and the facets of the unit's own types.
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

// The MUH_1 unit is loaded by name through the shared catalogue and checked from its totals down
// to single written values. The tests set a version on a document, fill the tree or open a filled
// return, and look at the text or the paths that come out. The version decides what is written and
// not what the tree can hold, so it has to be set before the document is saved. Field rules are
// checked apart from writing, on the facets of single elements.
const QString kBirim = u"MUH_1"_s;
// The versions of the published tables; the text path's versions beyond them (declarations/schemas/ek-surumler.md)
// hold the last one's tree, 35 with the workplaces of the employees again.
constexpr int kSurumSayisi = 32;
// This is the count the unit itself reports. The loops over versions stop at kSurumSayisi, so the
// ranges expected below say nothing about 33 to 35.
constexpr int kEkSurumSayisi = 35;

// Gives an empty document of the unit with its version already set, ready to be filled and saved.
std::unique_ptr<TVelnaXML> yeniBelge(const QString &sema)
{
    auto belge = TVelnaXML::Olustur(kBirim);
    belge->SetXSDSemasi(sema);
    return belge;
}

TEST(MuhBaglamasi, SayilarTablolarinki)
{
    // Checked first and with ASSERT, so that an absent resource is reported as such and not as a
    // row of wrong counts.
    ASSERT_FALSE(birimJson(kBirim).is_null()) << "MUH_1.json resource missing";
    const auto birim = TBildirimKatalogu::Genel().Yukle(kBirim);
    ASSERT_TRUE(birim);
    // The expected totals of records and complex types are one higher than what the loader counts:
    // 383 stands for 382 records, and 50 for 49 complex types. The simple and list types below are
    // compared without that addition.
    EXPECT_EQ(1 + birim->KayitSayisi(), 383);
    EXPECT_EQ(1 + birim->KarmasikTipSayisi(), 50);
    EXPECT_EQ(birim->BasitTipSayisi(), 12);
    EXPECT_EQ(birim->ListeTipiSayisi(), 33);
    EXPECT_EQ(birim->SurumSayisi(), kEkSurumSayisi);
    EXPECT_EQ(birim->BelgeSinifi(), u"TMUH_1"_s);
    EXPECT_EQ(birim->Tip(u"TbeyanimVarYok_type"_s)->Cinsi, TDegerCinsi::Kisa);

    // the item tag belongs to the list class: one item class under several tags, one tag over several classes
    const struct
    {
        const char *liste, *ogeTag, *ogeTipi;
    } listeler[] = {
        {"TisyeriBilgileri_type", "isyeriBilgisi", "TisyeriBilgisi_type"},
        {"TisyeriBilgileri2008Oncesi_type", "isyeriBilgisi", "TisyeriBilgisi2008Oncesi_type"},
        {"TisyeriBilgileri4691_type", "isyeriBilgisi", "TisyeriBilgisi4691_type"},
        {"TterkinBilgileri4691_type", "terkinBilgisi", "TterkinBilgisi4691_type"},
        {"TdoktoraliAsgariUcretliler_ctype", "doktoraliAsgariUcretli", "TistihdamEdilenUcretli_type"},
        {"TdigerleriDigerUcretliler_ctype", "digerleriDigerUcretli", "TistihdamEdilenUcretli_type"},
        {"TkulturYatirimlari_type", "kulturYatirimi", "TkulturYatirimiGirisimi_type"},
        {"TkulturGirisimleri_type", "kulturGirisimi", "TkulturYatirimiGirisimi_type"},
        {"TgvkGecici78Kapsami_ctype", "gvkGecici78", "TgvkGecici78_type"},
        {"TgvkGecici80IsyeriBilgieri_type", "gvkGecici80IsyeriBilgisi", "TgvkGecici80IsyeriBilgisi_type"},
    };
    for (const auto &l : listeler) {
        SCOPED_TRACE(l.liste);
        const TXmlListeTanimi *t = birim->ListeTipi(QLatin1StringView(l.liste));
        ASSERT_TRUE(t);
        EXPECT_EQ(t->OgeTag, QLatin1StringView(l.ogeTag));
        // Compared by address: the list has to point at the very descriptor that Tip returns for
        // the item type, not at an equal copy.
        EXPECT_EQ(t->OgeTipi, birim->Tip(QLatin1StringView(l.ogeTipi)));
    }
    // one element, however many the schema would allow
    const TXmlTipTanimi *mukellef = birim->Tip(u"TmukellefBilgileri_type"_s);
    EXPECT_EQ(mukellef->Uyeler.front().Tag, u"mukellefBilgisi"_s);
    EXPECT_EQ(mukellef->Uyeler.front().Ozellikler.MaxTekrar, u"unbounded"_s);
    // Whether a member is a list depends on Liste and not on MaxTekrar, so an unbounded member
    // without a list type still gives a single element in the tree.
    EXPECT_FALSE(mukellef->Uyeler.front().Liste);
    // one tag at several places, each its own element; namesakes of other declarations are other classes
    auto belge = yeniBelge(u"MUH_32"_s);
    EXPECT_EQ(belge->beyanname()->Oge(u"ozel/ekler/gvkGecici80KapsamindaListe"_s)->Uyeler().size(), 3u);
    // Both units come from the same catalogue, so the two descriptors differ because the units do,
    // not because one was loaded twice.
    EXPECT_NE(birim->Tip(u"Tekler_type"_s), TBildirimKatalogu::Genel().Yukle(u"KDV1_1"_s)->Tip(u"Tekler_type"_s));

    // The path constants are C strings, so their contents are compared and not their addresses.
    // Inside a list item the path starts at the item, as in "sskNo"; outside lists it runs from
    // the root, as in "ozel/ekler/...". The last of these passes through mukellefBilgisi and is
    // still a full path, because that member is a single element.
    EXPECT_STREQ(muh::ozel::ekler::gelirVergisiStopaji::isyeriBilgileri::sskNo, "sskNo");
    EXPECT_STREQ(muh::ozel::ekler::isyeriCalisanSGKBilgileri::calisanSGKBilgileri::GVMuafKadin, "GVMuafKadin");
    EXPECT_STREQ(muh::ozel::ekler::kulturYatirimlariVeGirisimleri::mukellefBilgileri::mukellefBilgisi::isyeriTelNo,
                 "ozel/ekler/kulturYatirimlariVeGirisimleri/mukellefBilgileri/mukellefBilgisi/isyeriTelNo");
}

// The fully filled return of the first and the newest version as the golden files; an older schema refuses the
// newest. Every version's round trip is the table's (test_veri_surumtablosu.cpp).
TEST(MuhBaglamasi, DoluBelgeAltinDosyalariVeEskiSurum)
{
    const QString xsd = veri(u"MUH_1_xsd"_s);
    altinlaKarsilastir(doluDosyaBelgesi(kBirim, 1)->KaydetBaytlar(), u"MUH_1_dolu_1.xml"_s);
    // This document is kept, unlike the one for version 1, because it is validated below against
    // an older schema.
    auto son = doluDosyaBelgesi(kBirim, kSurumSayisi);
    altinlaKarsilastir(son->KaydetBaytlar(), u"MUH_1_dolu_32.xml"_s);
    // The document is not saved again after the version changes, so the text being validated is
    // still that of version 32. Saving here would leave out terkinIstihdam, which belongs to
    // 30-32, and the schema of 29 would have nothing to refuse.
    son->SetXSDSemasi(u"MUH_29"_s);
    EXPECT_TRUE(son->SemaKontrol(xsd).contains(u"terkinIstihdam"_s));
}

// For each version the filled return is written, opened in a document of that version and turned
// into the set of paths the document writes. The rows then look their path up in these sets, so
// the 32 documents are built once and not again for each row.
TEST(MuhBaglamasi, UyelerKendiSurumlerindeYazilir)
{
    const TDoluBelge dolu("MUH_1");
    ASSERT_TRUE(dolu.Hazir());
    QTemporaryDir klasor;
    // Indexed by the version number itself, so there is one extra slot and slot 0 stays empty.
    std::vector<std::set<QString>> agac(kSurumSayisi + 1);
    for (int surum = 1; surum <= kSurumSayisi; ++surum) {
        auto belge = yeniBelge(u"MUH_%1"_s.arg(surum));
        // A file that fails to open is reported without ending the test, and the rows that expect
        // something in that version will then differ as well.
        EXPECT_TRUE(belge->AcDosya(dosyaYaz(klasor, u"%1.xml"_s.arg(surum), dolu.Yaz("MUH_1", surum))));
        agac[size_t(surum)] = yazilanYollar(*belge);
    }
    struct Durum
    {
        // Paths start below ozel and include the item tag after the list's own, as in
        // odemeler/odeme/turu.
        const char *yol;
        // ranges, inclusive: {ilk, son, ilk, son ...}
        std::vector<int> araliklar;
    };
    // A row may hold several ranges: {6, 20, 22, 32} is 6 to 20 and 22 to 32, with 21 left out. An
    // empty row means that the path is not written in any of the 32 versions, even though the
    // member is registered.
    const Durum durumlar[] = {
        {"beyanimVarYok", {13, 32}},
        {"beyannameDamgaVergisi", {1, 2}},
        {"damgaVergileri/muhtasarDamgaVergisi", {1, 2}},
        {"mahsuplar/gvkGecici70", {3, 4}},
        {"mahsuplar/m678tevkifatTutari", {3, 32}},
        {"mahsuplar/gvkGecici78Mahsup", {14, 20}},
        {"mahsuplar/mevduatVadeDegisiklikTevkifatTutari", {29, 32}},
        {"odemeBildirimleri/odemeBildirimi/tcKimlikNo", {4, 32}},
        {"odemeBildirimleri/odemeBildirimi/kdvTevkifati", {18, 32}},
        {"odemeBildirimleri/odemeBildirimi/adresNo", {21, 32}},
        {"odemeBildirimleri/odemeBildirimi/ulkeKodu", {26, 32}},
        {"odemeler", {6, 20, 22, 32}},
        {"odemeler/odeme/turu", {6, 20, 22, 32}},
        {"odemeler/odeme/miktari", {6, 20, 22, 32}},
        {"calisanIsciler/gvMuaf", {26, 32}},
        {"terkinIstihdam", {30, 32}},
        // the two lists move from the annex block into the withholding annex at 9
        {"ekler/isyeriBilgileri/isyeriBilgisi/vdKodu", {1, 8}},
        {"ekler/gelirVergisiStopaji/isyeriBilgileri/isyeriBilgisi/vdKodu", {9, 32}},
        {"ekler/isyeriBilgileri/isyeriBilgisi/tebligTipi", {6, 8}},
        {"ekler/terkinBilgileri/terkinBilgisi/yeniIsciSayisi", {1, 5}},
        {"ekler/terkinBilgileri/terkinBilgisi/terkinTutari", {1, 6}},
        {"ekler/terkinBilgileri/terkinBilgisi/tahakkukEden", {1, 7}},
        {"ekler/terkinBilgileri/terkinBilgisi/asgariHesaplanan", {7, 8}},
        {"ekler/gelirVergisiStopaji/terkinBilgileri/terkinBilgisi/asgariHesaplanan", {9, 32}},
        {"ekler/gelirVergisiStopaji/terkinBilgileri/terkinBilgisi/ucretlerHesaplanan", {9, 32}},
        // a field of the item outside its list's versions is never written there
        {"ekler/gelirVergisiStopaji/terkinBilgileri/terkinBilgisi/yeniIsciSayisi", {}},
        {"ekler/gelirVergisiStopaji/isyeriBilgileri2008Oncesi/isyeriBilgisi/sskNo", {16, 32}},
        {"ekler/hesaplananToplam", {8, 8}},
        {"ekler/asgariGecimIndToplam", {8, 8}},
        {"ekler/terkinToplam", {1, 6}},
        {"ekler/terkineKonuOlacakToplam", {7, 8}},
        {"ekler/gelirVergisiStopaji/terkineKonuOlacakToplam", {9, 32}},
        {"ekler/gvkGecici70KapsamindaListe/gvkGecici70/fark", {3, 4}},
        {"ekler/gvkGecici78KapsamindaListe/gvkGecici78Kapsami/gvkGecici78/fark", {14, 20}},
        {"ekler/gvkGecici80KapsamindaListe/gvkGecici80CalisanBilgieri/gvkGecici80CalisanBilgisi/tckn", {19, 32}},
        {"ekler/gvk4691KapsamindakiBildirim/terkinBilgileri4691/terkinBilgisi/tur", {21, 21}},
        {"ekler/gvk4691KapsamindakiBildirim/calisanBilgileri4691/calisanBilgisi/onayKodu", {22, 22}},
        {"ekler/gvk4691KapsamindakiBildirim/calisanBilgileri4691/calisanBilgisi/kesilmeyenGV", {22, 32}},
        {"ekler/gvk4691KapsamindakiBildirim/isyeriBilgileri4691/isyeriBilgisi/toplamIsci", {21, 21}},
        {"ekler/gvk4691KapsamindakiBildirim/isyeriBilgileri4691/isyeriBilgisi/projeKodu", {22, 32}},
        {"ekler/gvk4691KapsamindakiBildirim/isyeriBilgileri4691/isyeriBilgisi/adres", {21, 32}},
        {"ekler/yeraltiVeYerustuMadenIsletmeleriBildirimi", {21, 32}},
        {"ekler/istihdamEdilenUcretliler/doktoraliAsgariUcretliler/doktoraliAsgariUcretli/sigortaNo", {9, 10}},
        {"ekler/bildirimKapIsyeriBilgileri/bildirimKapIsyeriBilgisi/ilIlce", {9, 10}},
        {"ekler/argeGelirVergisiStopajiTesvik/bildirimKapIsyeriBilgileri/bildirimKapIsyeriBilgisi/ilIlce", {11, 32}},
        {"ekler/istisnaEdilecekBilgileri", {9, 10}},
        {"ekler/kulturYatirimlariVeGirisimleri/mukellefBilgileri/topIsciSayisi", {10, 13}},
        {"ekler/kulturYatirimlariVeGirisimleri/mukellefBilgileri/mukellefBilgisi/isyeriTelNo", {14, 32}},
        {"ekler/kulturYatirimlariVeGirisimleri/toplamIsciSayisi", {14, 32}},
        {"ekler/kulturYatirimlariVeGirisimleri/kulturGirisimleri/kulturGirisimi/burutUcret", {10, 32}},
        {"ekler/tevkifatTutarlariBildirimi", {10, 32}},
        {"ekler/tevkifatTutarlariBildirimiIade", {11, 32}},
        {"ekler/isyeriCalisanSGKBilgileri", {26, 32}},
        {"ekler/isyeriCalisanSGKBilgileri/calisanlarinIsyeriBilgileri/calisanlarinIsyeriBilgisi/ticaretSicilNo",
         {28, 29}},
        // registered for 31-32 in a list of 26-29: never written
        {"ekler/isyeriCalisanSGKBilgileri/calisanlarinIsyeriBilgileri/calisanlarinIsyeriBilgisi/yeniUnite", {}},
        {"ekler/isyeriCalisanSGKBilgileri/calisanSGKBilgileri/calisanSGKBilgisi/SGKMuafEngelli", {26, 29}},
        {"ekler/istihdaminTesvikineIliskinBildirim/istihdamTesvikTutarBilgisi/istihdamTesvikTutarBilgileri/"
         "CalisilanGunSayisi",
         {30, 32}},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.yol);
        // Both sides are built as text in version order, such as " 3 4", so a failure shows which
        // versions are missing or extra.
        QString surumler, beklenen;
        for (int surum = 1; surum <= kSurumSayisi; ++surum) {
            if (agac[size_t(surum)].count(QLatin1StringView(d.yol)))
                surumler += u' ' + QString::number(surum);
            // The bounds are taken in pairs, and i + 1 keeps an empty row from being read. For {6,
            // 20, 22, 32}, version 21 fits neither pair and adds nothing. The ranges of a row must
            // not overlap, since a version found in two of them would be added twice.
            for (size_t i = 0; i + 1 < d.araliklar.size(); i += 2)
                if (surum >= d.araliklar[i] && surum <= d.araliklar[i + 1])
                    beklenen += u' ' + QString::number(surum);
        }
        EXPECT_EQ(surumler, beklenen);
    }
}

// One return, filled by the row's step and written in the row's version: what the text holds and lacks.
TEST(MuhBaglamasi, SurumlerdeYazilanlar)
{
    using TDoldur = std::function<void(TXmlOge *)>;
    // Seven amounts are set to a real zero and not left empty. Four of them are expected in the
    // text and three are not, which shows that the writing rule looks at the facets and not at the
    // value alone.
    const TDoldur sifirlar = [](TXmlOge *k) {
        for (const char *uye : {"matrah", "tahakkukEden", "odenecek", "mahsup", "terkinTutari",
                                "mahsuplar/mahsupToplami", "mahsuplar/tevkifatTutari"})
            k->Oge(u"ozel/"_s + QLatin1StringView(uye))->SetDeger(0.0);
    };
    // The two totals belong to different versions: terkinToplam to 1-6 and hesaplananToplam to 8
    // alone. Filled together, they show one of them at 6, the other at 8, and at 9 neither, so
    // that the ekler block itself disappears.
    const TDoldur terkinToplami = [](TXmlOge *k) {
        k->Oge(u"ozel/ekler/terkinToplam"_s)->SetDeger(0.0);
        k->Oge(u"ozel/ekler/hesaplananToplam"_s)->SetDeger(10.0);
    };
    // Used at 20, 21 and 22, around the one version in which the list is absent, to show that it
    // comes back unchanged.
    const TDoldur odeme = [](TXmlOge *k) {
        TXmlOge *o = k->Liste(u"ozel/odemeler"_s)->Add();
        o->Oge(u"turu"_s)->SetDeger(u"1"_s);
        o->Oge(u"miktari"_s)->SetDeger(150.5);
    };
    const TDoldur beyanimVar = [](TXmlOge *k) { k->Oge(u"ozel/beyanimVarYok"_s)->SetDeger(1); };
    // Two places are filled on purpose. The list ends with version 29, so at 30 it is
    // hesaplananToplam that gives ekler something to write, and only a written ekler can show the
    // empty isyeriCalisanSGKBilgileri block.
    const TDoldur sgk = [](TXmlOge *k) {
        k->Liste(u"ozel/ekler/isyeriCalisanSGKBilgileri/calisanSGKBilgileri"_s)
            ->Add()
            ->Oge(u"GVMuafKadin"_s)
            ->SetDeger(2);
        k->Oge(u"ozel/ekler/gelirVergisiStopaji/hesaplananToplam"_s)->SetDeger(10.0);
    };
    const struct
    {
        int surum;
        TDoldur doldur;
        // The pieces the text has to contain, then those it must not. Many of the second kind
        // leave the tag open, as "<odemeler", to catch an empty element too. The zero amounts are
        // closed, because "<mahsup" would also match "<mahsupToplami>".
        QStringList var, yok;
    } durumlar[] = {
        // only the amounts that carry no MinTekrar "0" are written when zero
        {32,
         sifirlar,
         {u"<matrah>0</matrah>"_s, u"<tahakkukEden>0</tahakkukEden>"_s, u"<odenecek>0</odenecek>"_s,
          u"<mahsupToplami>0</mahsupToplami>"_s},
         {u"<mahsup>"_s, u"<terkinTutari>"_s, u"<tevkifatTutari>"_s}},
        {6, terkinToplami, {u"<ekler><terkinToplam>0</terkinToplam></ekler>"_s}, {u"<hesaplananToplam"_s}},
        {8, terkinToplami, {u"<ekler><hesaplananToplam>10</hesaplananToplam></ekler>"_s}, {u"<terkinToplam"_s}},
        {9, terkinToplami, {}, {u"<ekler"_s}},
        {20, odeme, {u"<odemeler><odeme><turu>1</turu><miktari>150.5</miktari></odeme></odemeler>"_s}, {}},
        {21, odeme, {}, {u"<odemeler"_s, u"<odeme>"_s}},
        {22, odeme, {u"<odemeler><odeme><turu>1</turu><miktari>150.5</miktari></odeme></odemeler>"_s}, {}},
        {13, beyanimVar, {u"<beyanimVarYok>1</beyanimVarYok>"_s}, {}},
        {12, beyanimVar, {}, {u"<beyanimVarYok"_s}},
        // the block stays in 30-32 while its lists have gone; a written ekler holds it even when empty
        {29, sgk, {u"<isyeriCalisanSGKBilgileri><calisanSGKBilgileri><calisanSGKBilgisi>"_s}, {}},
        {30, sgk, {u"<isyeriCalisanSGKBilgileri/>"_s}, {u"<calisanSGKBilgileri"_s}},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(std::to_string(d.surum) + " " + d.var.join(u' ').toStdString());
        auto belge = yeniBelge(u"MUH_%1"_s.arg(d.surum));
        // The tree also holds members that the chosen version does not write, so the same step can
        // fill it at 12 and at 13; what is left out is decided when the document is saved.
        d.doldur(belge->beyanname());
        // Line breaks and the indentation after them are removed, so that one expected piece can
        // span several nested elements.
        const QString xml = belge->KaydetKod().remove(QRegularExpression(u"\\r?\\n\\s*"_s));
        for (const QString &v : d.var)
            EXPECT_TRUE(xml.contains(v)) << v.toStdString() << "\n" << xml.toStdString();
        for (const QString &y : d.yok)
            EXPECT_FALSE(xml.contains(y)) << y.toStdString();
    }
}

// The facets of the unit's own types in the field rules, and which children the record check requires.
TEST(MuhBaglamasi, AlanKurallari)
{
    // AlanKurallari is given only facets and a value, so the version has no part in the table
    // below. That lets yeniUnite be checked here, although no version writes it.
    auto belge = yeniBelge(u"MUH_31"_s);
    TXmlOge *k = belge->beyanname();
    TXmlOge *kultur = satir(k, u"ozel/ekler/kulturYatirimlariVeGirisimleri/kulturYatirimlari"_s);
    // This block is a single element and is reached by its path, whereas the three others are
    // items of lists and come from satir.
    TXmlOge *mukellef = k->Oge(u"ozel/ekler/kulturYatirimlariVeGirisimleri/mukellefBilgileri"_s);
    TXmlOge *isyeri = satir(k, u"ozel/ekler/isyeriCalisanSGKBilgileri/calisanlarinIsyeriBilgileri"_s);
    TXmlOge *ucretli = satir(k, u"ozel/ekler/istihdamEdilenUcretliler/digerleriAsgariUcretliler"_s);
    const QString zorunlu = u"alanının doldurulması zorunludur."_s;
    const struct
    {
        // The rows sit on both sides of a limit, such as 20 and 21 characters. Limits with leading
        // zeros are compared as numbers but reported as they are registered: 9 passes a maximum of
        // "09" while 10 fails, and the message still says 09. The same tag can follow different
        // rules in two lists: an empty tcKimlikNo is refused in kulturYatirimlari and accepted in
        // digerleriAsgariUcretliler.
        TXmlOge *oge;
        QVariant deger;
        // An empty text means that the value passes.
        QString hata;
    } durumlar[] = {
        {kultur->Oge(u"sigortaNo"_s), QString(20, u'1'), QString()},
        {kultur->Oge(u"sigortaNo"_s), QString(21, u'1'), u"alanı en fazla 20 karakter olmalıdır."_s},
        {kultur->Oge(u"tcKimlikNo"_s), QString(), zorunlu},
        {ucretli->Oge(u"tcKimlikNo"_s), QString(), QString()},
        {mukellef->Oge(u"telNo"_s), u"312123456"_s, u"alanı 10 karakter olmalıdır."_s},
        {mukellef->Oge(u"telNo"_s), u"3121234567"_s, QString()},
        {mukellef->Oge(u"mukellefBilgisi/isyeriTelNo"_s), u"31212345678"_s, u"alanı 10 karakter olmalıdır."_s},
        {mukellef->Oge(u"sayisi"_s), QString(10, u'9'), u"alanı en fazla 9 karakter olmalıdır."_s},
        {mukellef->Oge(u"mukellefBilgisi/belgeSayisi"_s), QString(9, u'9'), QString()},
        {isyeri->Oge(u"yeniUnite"_s), 10, u"alanı en fazla 09 değerinde olmalıdır."_s},
        {isyeri->Oge(u"yeniUnite"_s), 9, QString()},
        {isyeri->Oge(u"isyeriSiraNo"_s), 0, u"alanı en az 0000001 değerinde olmalıdır."_s},
        {isyeri->Oge(u"altIsveren"_s), 0, QString()},
        {isyeri->Oge(u"isyeriAdresNo"_s), QString(), QString()},
    };
    for (const auto &d : durumlar)
        EXPECT_EQ(TVelnaXML::AlanKurallari(d.oge->Ozellikler, d.deger), d.hata)
            << d.oge->TagName.toStdString() << " " << d.deger.toString().toStdString();
    // a plain text where the other list has the five-digit district code
    EXPECT_EQ(mukellef->Oge(u"mukellefBilgisi/isyeriIlIlce"_s)->TipAdi, u"Tstring_type"_s);
    // Facets are kept as text, so the length is compared with "5" and not with a number.
    EXPECT_EQ(satir(k, u"ozel/ekler/argeGelirVergisiStopajiTesvik/bildirimKapIsyeriBilgileri"_s)
                  ->Oge(u"ilIlce"_s)
                  ->Ozellikler.TamUzunluk,
              u"5"_s);
    // the month of the temporary article 70 item is a code, that of article 78 a month
    EXPECT_EQ(satir(k, u"ozel/ekler/gvkGecici70KapsamindaListe"_s)->Oge(u"ay"_s)->TipAdi, u"TturKodu_type"_s);
    // The list of article 78 lies one level deeper than that of article 70, inside
    // gvkGecici78KapsamindaListe, which is why this path has one more step.
    EXPECT_EQ(satir(k, u"ozel/ekler/gvkGecici78KapsamindaListe/gvkGecici78Kapsami"_s)->Oge(u"ay"_s)->TipAdi,
              u"Tay_type"_s);
}

} // namespace
