// The VAT return no. 1 screen's computations on amounts alone: the result, the line rules, the save checks as one
// table of cases with their texts, the versions the screen writes and the register columns of a save.
#include "vat/KDV1Hesabi.h"

#include <QHash>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

Currency tl(qint64 lira, int kurus = 0)
{
    return Currency::HamDegerden(lira * Currency::Olcek + kurus * 100);
}

} // namespace

TEST(KDV1Hesabi, TheResultPaysRefundsOrCarriesOn)
{
    const struct
    {
        Currency kdv, indirim, iadeEdilebilir, odenecek, iade, devreden;
    } durumlar[] = {
        {tl(1000), tl(400), Currency(), tl(600), Currency(), Currency()},
        {tl(1000), tl(1400), tl(300), Currency(), tl(300), tl(100)},
        {tl(1000), tl(1400), tl(500), Currency(), tl(400), Currency()},
        {tl(1000), tl(1000), tl(300), Currency(), Currency(), Currency()},
    };
    for (const auto &d : durumlar) {
        TKDV1Girdisi g;
        g.Tablo1Vergi = d.kdv;
        g.Tablo1Matrah = tl(5000);
        g.Indirimler = d.indirim;
        g.TamIstisnaKDV = d.iadeEdilebilir;
        g.TamIstisnaTutar = tl(2000);
        g.GecenAyKumulatif = tl(10000);
        const TKDV1Sonucu s = KDV1Hesapla(g);
        EXPECT_EQ(s.OdenmesiGerekenKDV, d.odenecek);
        EXPECT_EQ(s.IadeEdilmesiGerekenKDV, d.iade);
        EXPECT_EQ(s.SonrakiDonemeDevredenKDV, d.devreden);
        EXPECT_EQ(s.TeslimVeHizmetAylik, tl(7000));
        EXPECT_EQ(s.TeslimVeHizmetKumulatif, tl(17000));
    }
    // an export deferral takes from the payable VAT
    TKDV1Girdisi g;
    g.Tablo1Vergi = tl(1000);
    g.IhracHesaplanan = tl(250);
    g.IhracYuklenilen = tl(300);
    g.OncekiTecilEdilecek = tl(100);
    const TKDV1Sonucu s = KDV1Hesapla(g);
    EXPECT_EQ(s.TecilEdilecekKDV, tl(250));
    EXPECT_EQ(s.OdenmesiGerekenKDV, tl(750));
    EXPECT_EQ(s.IhracGerceklesmeyenTecilEdilemeyenKDV, tl(150));
    EXPECT_EQ(s.IhracVergiFark, tl(50));
}

TEST(KDV1Hesabi, LineRulesOfTheGrids)
{
    EXPECT_EQ(KDV1OranliVergi(tl(1000), tl(18), 2019), tl(180));
    EXPECT_EQ(KDV1OranliVergi(tl(1000), Currency(), 2019), Currency());
    EXPECT_EQ(KDV1OranliVergi(tl(333, 33), tl(18), 2019), tl(60)) << "59.9994 at the year's two decimals";
    EXPECT_EQ(KDV1OranliVergi(tl(333, 33), tl(18), 2004), tl(60));
    EXPECT_EQ(KDV1TevkifatOranlari(u"5/10, 9/10"_s), QStringList({u"5/10"_s, u"9/10"_s}));
    qint64 a = 0, b = 0;
    KDV1TevkifatOraniAyir(u"5/10"_s, a, b);
    EXPECT_EQ(a, 5);
    EXPECT_EQ(b, 10);
    EXPECT_EQ(KDV1KismiVergi(tl(1000), tl(18), a, b, 2019), tl(90));
    KDV1TevkifatOraniAyir(u"9/10"_s, a, b);
    EXPECT_EQ(KDV1KismiVergi(tl(1000), tl(18), a, b, 2019), tl(18));
    EXPECT_EQ(KDV1KismiVergi(tl(1000), tl(18), 0, 0, 2019), tl(180)) << "a divisor of 0 counts 1";
}

TEST(KDV1Hesabi, OnlyTheBindingsVersionsAreWritten)
{
    // the text path's versions above the published tables' 27 are the binding's too
    for (int surum : {1, 27, 28, 29, 30})
        EXPECT_TRUE(KDV1SurumReddi(surum).isEmpty()) << surum;
    EXPECT_EQ(KDV1EkranSonSurumu(), 30);
    EXPECT_EQ(KDV1SurumReddi(31), u"KDV1_31 sürümü bu ekranda tanımlı değil."_s);
    // the credit-card collections: optional up to version 4, required from 5
    EXPECT_EQ(KDV1KrediKartiMinTekrar(4), u"0"_s);
    EXPECT_EQ(KDV1KrediKartiMinTekrar(5), QString());
}

namespace {

// A table that passes: 18 % sales, a 102 deduction matching its spread by rate.
TKDV1Tablolari gecer()
{
    TKDV1Tablolari t;
    t.Tevkifatsiz = {{u"18"_s, tl(1000), tl(180)}};
    t.Indirimler = {{u"102"_s, {}, {}, tl(72)}};
    t.IndirilecekOD = {{u"18"_s, tl(400), tl(72)}};
    return t;
}

// One fault each, with the refusal it gives and the members (below "ozel") its grid and message name.
struct TKontrolDurumu
{
    const char *ad;
    std::function<void(TKDV1Tablolari &)> bozan;
    QString mesajBasi, izgara;
    int satir;
    std::vector<const char *> uyeler;
};

std::vector<TKontrolDurumu> kontrolDurumlari()
{
    const TKDV1Ek03Satiri ek{u"12345678901"_s, {}, u"601"_s, QDate(2019, 3, 5), tl(1000)};
    const char *const ek03 = "ekler/kismiTevkifatUygulananlarEk/kismiTevkifatUygulananIslemTuru";
    const char *const kismiTuru = "kismiTevkifatUygulananlar/kismiTevkifatUygulananIslemTuru";
    return {
        {"passes", [](TKDV1Tablolari &) {}, QString(), QString(), -1, {}},
        {"all four grids empty",
         [](TKDV1Tablolari &t) {
             t.Tevkifatsiz.clear();
             t.Indirimler.clear();
             t.IndirilecekOD.clear();
         },
         u"1.\tTevkifat Uygulanmayan İşlemler, Kısmi Tevkifat Uygulanan İşlemler, Diğer İşlemler veya İndirimler "
         u"tablolarından en az birinde bilgi bulunmalıdır."_s,
         u"grTevkifatUygulanmayanlar"_s,
         -1,
         {"tevkifatUygulanmayanlar", "kismiTevkifatUygulananlar", "digerIslemler", "indirimler"}},
        {"a rate twice",
         [](TKDV1Tablolari &t) {
             t.Tevkifatsiz << TKDV1OranSatiri{u"18"_s, tl(1), tl(0)};
         },
         u"Tevkifat Uygulanmayan İşlemler tablosunda aynı Oran bilgisi"_s,
         u"grTevkifatUygulanmayanlar"_s,
         1,
         {"tevkifatUygulanmayanlar/oran"}},
        {"partial withholding without list 03",
         [](TKDV1Tablolari &t) {
             t.Kismi = {{u"601"_s, u"18"_s, u"5/10"_s, tl(1000), tl(90)}};
         },
         u"2. Matrah kulakçığındaki"_s,
         u"grkismiTevkifatUygulananlarEk"_s,
         -1,
         {"ekler/kismiTevkifatUygulananlarEk", "kismiTevkifatUygulananlar"}},
        {"a kind missing from list 03",
         [ek](TKDV1Tablolari &t) {
             t.Kismi = {{u"602"_s, u"18"_s, u"5/10"_s, tl(1000), tl(90)}};
             t.Ek03 = {ek};
         },
         u"3. Matrah Kulakçığındaki Kismi Tevkifat Uygulanan İşlemler tablosunda girilen 602 İşlem Türü"_s,
         u"grKismiTevkifatUygulananlar"_s,
         0,
         {kismiTuru, ek03}},
        {"bases differ from list 03",
         [ek](TKDV1Tablolari &t) {
             t.Kismi = {{u"601"_s, u"18"_s, u"5/10"_s, tl(1200), tl(90)}};
             t.Ek03 = {ek};
         },
         u"4. Matrah Kulakçığındaki Kismi Tevkifat Uygulanan İşlemler tablosunda girilen 601 İşlem Türü Kodlu"_s,
         u"grKismiTevkifatUygulananlar"_s,
         0,
         {kismiTuru, ek03, "kismiTevkifatUygulananlar/matrah", "ekler/kismiTevkifatUygulananlarEk/matrah"}},
        {"other operation's VAT above its base",
         [](TKDV1Tablolari &t) {
             t.Diger = {{u"501"_s, {}, tl(10), tl(11)}};
         },
         u"5. Vergi, Matrahtan büyük olamaz"_s,
         u"grDigerIslemler"_s,
         0,
         {"digerIslemler/vergi", "digerIslemler/matrah"}},
        {"102 against its spread by rate",
         [](TKDV1Tablolari &t) {
             t.Indirimler = {{u"101"_s, {}, {}, tl(5)}};
         },
         u"13. Bu Döneme Ait İndirilecek KDV Tutarının Oranlara Göre Dağılımı Bilgilerinde KDV Tutarı toplamı  "
         u"Toplam KDV Tutarı bilgisine eşit olmalıdır."_s,
         u"grIndirilecekKDVODler"_s,
         -1,
         {"indirilecekKDVODler/KDVTutari", "indirimler/vergi"}},
        // the spread by rate is a table from version 5 on: the first versions' screens have none to ask for
        {"a 102 without its spread",
         [](TKDV1Tablolari &t) {
             t.Indirimler = {{u"102"_s, {}, {}, tl(400)}};
             t.IndirilecekOD.clear();
         },
         u"13. Bu Döneme Ait İndirilecek KDV Tutarının Oranlara Göre Dağılımı"_s,
         u"grIndirilecekKDVODler"_s,
         -1,
         {"indirilecekKDVODler/KDVTutari"}},
        {"a 102 of 0 without its spread",
         [](TKDV1Tablolari &t) {
             t.Indirimler = {{u"102"_s, {}, {}, Currency()}};
             t.IndirilecekOD.clear();
         },
         u"14.\tİndirimler tablosunda"_s,
         u"grIndirilecekKDVODler"_s,
         -1,
         {"indirilecekKDVODler", "indirimler/indirimTuru"}},
        {"export VAT borne above its amount",
         [](TKDV1Tablolari &t) {
             t.Ihrac = {{u"18"_s, tl(100), tl(18), tl(101)}};
         },
         u"İhraç Kaydıyla Teslimler bilgilerinde Yüklenilen KDV Teslim Bedelinden büyük olamaz."_s,
         u"grIhracKaydiylaTeslimler"_s,
         0,
         {"ihracKaydiylaTeslimler/yuklenilenKDV", "ihracKaydiylaTeslimler/teslimBedeli"}},
        {"full exemption's VAT above its amount",
         [](TKDV1Tablolari &t) {
             t.TamIstisna = {{u"301"_s, {}, tl(100), tl(101)}};
         },
         u"Yüklenilen KDV Teslim ve Hizmet Tutarı'ndan büyük olamaz."_s,
         u"grTamIstisnalar"_s,
         0,
         {"tamIstisnalar/yuklenilenKDV", "tamIstisnalar/teslimVeHizmetTutari"}},
        {"refund VAT above its amount",
         [](TKDV1Tablolari &t) {
             t.DigerIade = {{u"450"_s, {}, tl(100), tl(101)}};
         },
         u"İadeye Konu Olan KDV, Teslim ve Hizmet Tutarı'ndan büyük olamaz."_s,
         u"grDigerIadeler"_s,
         0,
         {"digerIadeler/iadeyeKonuOlanKDV", "digerIadeler/teslimVeHizmetTutari"}},
        {"9/1 without partial withholding",
         [](TKDV1Tablolari &t) {
             t.DigerIade = {{u"601"_s, u"9/1"_s, tl(1000), tl(90)}};
         },
         u"29.\tDiğer İade"_s,
         u"grKismiTevkifatUygulananlar"_s,
         -1,
         {"digerIadeler", "kismiTevkifatUygulananlar"}},
        {"9/1 against the partial base",
         [ek](TKDV1Tablolari &t) {
             t.Kismi = {{u"601"_s, u"18"_s, u"5/10"_s, tl(1000), tl(90)}};
             t.Ek03 = {ek};
             t.DigerIade = {{u"601"_s, u"9/1"_s, tl(900), tl(90)}};
         },
         u"30.\tDiğer İade"_s,
         u"grDigerIadeler"_s,
         0,
         {"digerIadeler/teslimVeHizmetTutari", "kismiTevkifatUygulananlar/matrah"}},
        {"list 03 outside the year",
         [ek](TKDV1Tablolari &t) {
             t.Kismi = {{u"601"_s, u"18"_s, u"5/10"_s, tl(1000), tl(90)}};
             t.Ek03 = {ek};
             t.Ek03[0].Tarih = QDate(2018, 12, 31);
         },
         u"Girilen Tarih Değeri Beyanname Dönemi Dışında Olamaz."_s,
         u"grkismiTevkifatUygulananlarEk"_s,
         0,
         {"ekler/kismiTevkifatUygulananlarEk/faturaBelgeTarihi"}},
        {"list 03 without identity",
         [ek](TKDV1Tablolari &t) {
             t.Kismi = {{u"601"_s, u"18"_s, u"5/10"_s, tl(1000), tl(90)}};
             t.Ek03 = {ek};
             t.Ek03[0].Tckn.clear();
         },
         u"TC Kimlik No veya Vergi Kimlik No alanlarından birinin doldurulması zorunludur."_s,
         u"grkismiTevkifatUygulananlarEk"_s,
         0,
         {"ekler/kismiTevkifatUygulananlarEk/tckn", "ekler/kismiTevkifatUygulananlarEk/vkn"}},
    };
}

} // namespace

// Each case in the newest version the screen takes that shows what it names.
TEST(KDV1Hesabi, SaveChecksInTheirOrder)
{
    for (const TKontrolDurumu &d : kontrolDurumlari()) {
        TKDV1Tablolari t = gecer();
        d.bozan(t);
        auto gorunur = [&d](int surum) {
            for (const char *u : d.uyeler)
                if (!KDV1UyesiSurumde(u"ozel/"_s + QLatin1StringView(u), surum))
                    return false;
            return true;
        };
        int surum = KDV1EkranSonSurumu();
        while (surum > 1 && !gorunur(surum))
            --surum;
        const auto r = KDV1KayitKontrolu(t, 2019, surum);
        if (d.mesajBasi.isEmpty()) {
            EXPECT_FALSE(r.has_value()) << d.ad << ": " << (r ? r->Mesaj.toStdString() : std::string());
            continue;
        }
        ASSERT_TRUE(r.has_value()) << d.ad;
        EXPECT_TRUE(r->Mesaj.startsWith(d.mesajBasi)) << d.ad << ": " << r->Mesaj.toStdString();
        EXPECT_EQ(r->Izgara, d.izgara) << d.ad;
        EXPECT_EQ(r->Satir, d.satir) << d.ad;
    }
}

// The binding's tree as the checks see it: members of a list's item, members a version dropped or gained.
TEST(KDV1Hesabi, AMembersVersionsAreTheBindings)
{
    const struct
    {
        const char *yol;
        int ilk, son;
    } durumlar[] = {
        {"ozel/tevkifatUygulanmayanlar", 1, 30},
        {"ozel/indirilecekKDVODler", 5, 30},
        {"ozel/indirilecekKDVODler/KDVTutari", 5, 30},
        {"ozel/ihracKaydiylaTeslimler/yuklenilenKDV", 1, 16},
        {"ozel/kismiTevkifatUygulananlar/kismiTevkifatUygulananIslemTuru", 11, 30},
        {"ozel/ekler/kismiTevkifatUygulananlarEk/tckn", 11, 30},
        {"ozel/digerIslemler/oran", 1, 1},
        {"ozel/indirilecekKDVODler/yok", 0, -1},
        {"ozel/yok/oran", 0, -1},
    };
    for (const auto &d : durumlar)
        for (int surum = 1; surum <= 30; ++surum)
            EXPECT_EQ(KDV1UyesiSurumde(QString::fromLatin1(d.yol), surum), surum >= d.ilk && surum <= d.son)
                << d.yol << " " << surum;
}

// For every version the screen takes, a check refuses exactly where that version's tree holds the grid and every
// member it names, and a table the version does not show is never asked for.
TEST(KDV1Hesabi, ChecksAskOnlyForWhatTheVersionShows)
{
    const QHash<QString, QString> izgaralar{
        {u"grTevkifatUygulanmayanlar"_s, u"tevkifatUygulanmayanlar"_s},
        {u"grKismiTevkifatUygulananlar"_s, u"kismiTevkifatUygulananlar"_s},
        {u"grDigerIslemler"_s, u"digerIslemler"_s},
        {u"grIndirimler"_s, u"indirimler"_s},
        {u"grIndirilecekKDVODler"_s, u"indirilecekKDVODler"_s},
        {u"grIhracKaydiylaTeslimler"_s, u"ihracKaydiylaTeslimler"_s},
        {u"grKismiIstisnalar"_s, u"kismiIstisnalar"_s},
        {u"grTamIstisnalar"_s, u"tamIstisnalar"_s},
        {u"grDigerIadeler"_s, u"digerIadeler"_s},
        {u"grkismiTevkifatUygulananlarEk"_s, u"ekler/kismiTevkifatUygulananlarEk"_s},
    };
    auto var = [](const QString &uye, int surum) { return KDV1UyesiSurumde(u"ozel/"_s + uye, surum); };
    for (int surum = 1; surum <= KDV1EkranSonSurumu(); ++surum)
        for (const TKontrolDurumu &d : kontrolDurumlari()) {
            SCOPED_TRACE(std::string(d.ad) + " in version " + std::to_string(surum));
            TKDV1Tablolari t = gecer();
            d.bozan(t);
            const auto r = KDV1KayitKontrolu(t, 2019, surum);
            if (r) {
                ASSERT_TRUE(izgaralar.contains(r->Izgara)) << r->Izgara.toStdString();
                EXPECT_TRUE(var(izgaralar.value(r->Izgara), surum)) << r->Mesaj.toStdString();
            }
            bool gorunur = !d.mesajBasi.isEmpty() && var(izgaralar.value(d.izgara), surum);
            for (const char *u : d.uyeler)
                gorunur = gorunur && var(QString::fromLatin1(u), surum);
            if (!gorunur) {
                EXPECT_FALSE(r) << r->Mesaj.toStdString();
                continue;
            }
            ASSERT_TRUE(r);
            EXPECT_TRUE(r->Mesaj.startsWith(d.mesajBasi)) << r->Mesaj.toStdString();
        }
}

TEST(KDV1Hesabi, ASaveFillsTheRegisterColumns)
{
    TKDV1Girdisi g;
    g.Tablo1Matrah = tl(5000);
    g.Tablo1Vergi = tl(900);
    g.IlaveEdilecekKDV = tl(100);
    g.Indirimler = tl(400);
    g.GecenAyKumulatif = tl(20000);
    const TKDV1Sonucu s = KDV1Hesapla(g);
    const QVariantMap m = KDV1KayitSutunlari(s, tl(100), tl(1500), tl(50));
    auto c = [&](const char *a) { return m.value(QString::fromLatin1(a)).value<Currency>(); };
    EXPECT_EQ(c("ODENECEK"), tl(600));
    EXPECT_EQ(c("THK_TUTAR"), tl(650));
    EXPECT_EQ(c("ONCEKI_DONEM_DEVIR"), tl(1500));
    EXPECT_EQ(c("KUMULATIF_MATRAH"), tl(25000));
    EXPECT_EQ(c("ONCEKI_DON_DEV_KUMULATIF"), tl(20000));
    EXPECT_EQ(c("MATRAH"), tl(5000));
    EXPECT_EQ(c("HESAPLANAN_VERGI"), tl(900));
    EXPECT_EQ(c("ILAVE_VERGI"), tl(100));
    EXPECT_EQ(c("VERGI_TOPLAMI"), tl(1000));
    EXPECT_EQ(c("DONEM_INDIRIMLERI"), tl(400));
    EXPECT_EQ(c("INDIRIMLER_TOPLAMI"), tl(400));
    EXPECT_EQ(c("SONRAKI_DONEME_DEVIR"), Currency());
    EXPECT_EQ(m.size(), 15);
}
