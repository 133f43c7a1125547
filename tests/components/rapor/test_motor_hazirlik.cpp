// Laying designs out: pages, bands, page numbers, appending runs and the named pictures.

#include "components/rapor/RaporHazirlayici.h"
#include "components/rapor/RaporTasarimDosyasi.h"
#include "components/rapor/frxcxReport.h"

#include "common/Cevirmeler_Yazi.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace Rapor;
using namespace Qt::StringLiterals;

namespace {

QString veri(const QString &ad)
{
    return QDir(QStringLiteral(PELORIN_TEST_VERI)).filePath(ad);
}

// The texts of a prepared page, in the order they were placed.
QStringList metinler(const THazirSayfa &s)
{
    QStringList l;
    for (const THazirNesne &n : s.Nesneler)
        if (n.Tur == TNesneTuru::Metin)
            l << n.Metin;
    return l;
}

const THazirNesne *metinBul(const THazirSayfa &s, const QString &metin)
{
    for (const THazirNesne &n : s.Nesneler)
        if (n.Tur == TNesneTuru::Metin && n.Metin == metin)
            return &n;
    return nullptr;
}

class MotorHazirlik : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetTasarimSemasi(veri(u"../../../../data/Raporlar/PelorinRapor.xsd"_s));
        ASSERT_TRUE(rapor.LoadFromFile(veri(u"motor_liste.prx"_s)));
    }
    void TearDown() override { SetTasarimSemasi({}); }

    void hesaplar(int n, const QString &onEk = u"100."_s)
    {
        liste.Temizle();
        for (int i = 1; i <= n; ++i)
            liste.SatirEkle({onEk + QString::number(i), i * 1.5});
    }

    TfrxcxReport rapor;
    TListeVeriSeti liste{u"Hesaplar"_s, {u"KOD"_s, u"TUTAR"_s}};
};

} // namespace

TEST_F(MotorHazirlik, FiveHundredRowsFillElevenPagesWithHeaderAndFooterOnEach)
{
    hesaplar(500);
    rapor.DataSetBagla(&liste, u"MasterData1"_s);
    rapor.Degisken(u"FirmaUnvani"_s, u"Örnek'in Ticaret"_s);
    rapor.Degisken(u"Toplam"_s, 1234.56);
    ASSERT_TRUE(rapor.PrepareReport());

    // 277 mm of paper less 15 mm header and 10 mm footer holds 50 rows of 5 mm; the summary after row 500 no
    // longer fits on page 10.
    const THazirRapor &h = rapor.Hazir();
    ASSERT_EQ(h.Sayfalar.size(), 11u);
    EXPECT_EQ(h.Baslik, u"Hesap Listesi"_s);
    for (size_t p = 0; p < h.Sayfalar.size(); ++p) {
        SCOPED_TRACE(p + 1);
        const THazirSayfa &s = h.Sayfalar[p];
        EXPECT_EQ(s.Genislik, 210);
        EXPECT_EQ(s.Yukseklik, 297);
        const QStringList m = metinler(s);
        EXPECT_EQ(m.count(u"Örnek in Ticaret"_s), 1);
        EXPECT_EQ(m.count(u"HESAP LİSTESİ"_s), 1);
        const THazirNesne *no = metinBul(s, u"Sayfa %1 / 11"_s.arg(p + 1));
        ASSERT_NE(no, nullptr);
        // The footer sits at the bottom of the paper: 297 - 10 margin - 10 footer, 2 mm into the band.
        EXPECT_DOUBLE_EQ(no->Alan.top(), 279);
        EXPECT_DOUBLE_EQ(no->Alan.left(), 150);
        if (p < 10) {
            EXPECT_EQ(m.count(u"100.%1"_s.arg(p * 50 + 1)), 1);
            EXPECT_EQ(m.count(u"100.%1"_s.arg(p * 50 + 50)), 1);
            EXPECT_EQ(m.size(), 2 + 100 + 1);
        }
    }
    // Row 51 opens page 2 right under the header; the formatted amount of row 500 ends page 10.
    const THazirNesne *r51 = metinBul(h.Sayfalar[1], u"100.51"_s);
    ASSERT_NE(r51, nullptr);
    EXPECT_DOUBLE_EQ(r51->Alan.top(), 25);
    EXPECT_NE(metinBul(h.Sayfalar[9], u"750,00"_s), nullptr);
    EXPECT_EQ(metinler(h.Sayfalar[10]),
              (QStringList{u"Örnek in Ticaret"_s, u"HESAP LİSTESİ"_s,
                           u"Yalnız "_s + TutariYaziyaCevir(u"TL"_s, u"KR"_s, 1234.56), u"Sayfa 11 / 11"_s}));
    EXPECT_EQ(SayfaSayisiHesapla(rapor.Tasarim(), {}), 1);
}

TEST_F(MotorHazirlik, PageCountsFollowTheRows)
{
    struct Durum
    {
        int satir;
        size_t sayfa;
    };
    // 50 rows fill a page; the summary needs 10 mm more.
    const std::vector<Durum> durumlar = {{0, 1}, {1, 1}, {48, 1}, {49, 2}, {50, 2}, {98, 2}, {99, 3}, {500, 11}};
    rapor.DataSetBagla(&liste, u"MasterData1"_s);
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.satir);
        hesaplar(d.satir);
        ASSERT_TRUE(rapor.PrepareReport());
        EXPECT_EQ(rapor.Hazir().Sayfalar.size(), d.sayfa);
        EXPECT_NE(metinBul(rapor.Hazir().Sayfalar.back(), u"Sayfa %1 / %1"_s.arg(d.sayfa)), nullptr);
    }
}

TEST_F(MotorHazirlik, AppendingKeepsThePagesOfEveryRunWithTheirOwnNumbers)
{
    rapor.DataSetBagla(&liste, u"MasterData1"_s);
    rapor.Degisken(u"Toplam"_s, 0);
    hesaplar(60, u"A."_s);
    rapor.Degisken(u"FirmaUnvani"_s, u"Birinci Firma"_s);
    ASSERT_TRUE(rapor.PrepareReport(true));
    ASSERT_EQ(rapor.Hazir().Sayfalar.size(), 2u);

    hesaplar(120, u"B."_s);
    rapor.Degisken(u"FirmaUnvani"_s, u"İkinci Firma"_s);
    ASSERT_TRUE(rapor.PrepareReport(false));
    const THazirRapor &h = rapor.Hazir();
    ASSERT_EQ(h.Sayfalar.size(), 5u);
    const std::vector<std::pair<QString, QString>> beklenen = {
        {u"Birinci Firma"_s, u"Sayfa 1 / 2"_s}, {u"Birinci Firma"_s, u"Sayfa 2 / 2"_s},
        {u"İkinci Firma"_s, u"Sayfa 1 / 3"_s},  {u"İkinci Firma"_s, u"Sayfa 2 / 3"_s},
        {u"İkinci Firma"_s, u"Sayfa 3 / 3"_s},
    };
    for (size_t i = 0; i < beklenen.size(); ++i) {
        EXPECT_NE(metinBul(h.Sayfalar[i], beklenen[i].first), nullptr) << i;
        EXPECT_NE(metinBul(h.Sayfalar[i], beklenen[i].second), nullptr) << i;
    }
    EXPECT_NE(metinBul(h.Sayfalar[1], u"A.60"_s), nullptr);
    EXPECT_NE(metinBul(h.Sayfalar[2], u"B.1"_s), nullptr);

    // A new run that clears starts over.
    hesaplar(1);
    ASSERT_TRUE(rapor.PrepareReport(true));
    EXPECT_EQ(rapor.Hazir().Sayfalar.size(), 1u);
}

TEST_F(MotorHazirlik, NamedPicturesShowWithAPictureAndHideWithout)
{
    ASSERT_NE(rapor.NesneBul(u"Logo"_s), nullptr);
    // A frame does not make an empty named picture show.
    rapor.NesneBul(u"Logo"_s)->Cerceve.Sol = true;
    const TTasarimNesnesi logo = *rapor.NesneBul(u"Logo"_s);
    // Copies of the named pictures on the header, beside one that is no named picture.
    TBant *baslik = rapor.BantBul(u"PageHeader1"_s);
    for (const QString &ad : {u"Logo2"_s, u"Logo7"_s, u"FirmaImza4"_s, u"Logo8"_s}) {
        TTasarimNesnesi n = logo;
        n.Ad = ad;
        baslik->Nesneler.push_back(n);
    }
    auto resim = [](QColor c) {
        QImage r(4, 4, QImage::Format_RGB32);
        r.fill(c);
        return QSharedPointer<const QImage>::create(r);
    };
    auto resimler = [](const THazirSayfa &s) {
        std::vector<const QImage *> l;
        for (const THazirNesne &n : s.Nesneler)
            if (n.Tur == TNesneTuru::Resim)
                l.push_back(n.Resim.data());
        return l;
    };
    hesaplar(120);
    rapor.DataSetBagla(&liste, u"MasterData1"_s);

    struct Durum
    {
        const char *ad;
        bool logo, imza;
        size_t sayfaBasina; // pictures on each page
    };
    const std::vector<Durum> durumlar = {
        {"no pictures", false, false, 1}, {"logo only", true, false, 4}, {"both", true, true, 6}};
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        const auto logoResmi = d.logo ? resim(Qt::red) : QSharedPointer<const QImage>();
        const auto imzaResmi = d.imza ? resim(Qt::blue) : QSharedPointer<const QImage>::create();
        rapor.FirmaResimleriniAta(logoResmi, imzaResmi);
        EXPECT_EQ(rapor.NesneBul(u"Logo7"_s)->Gorunur, d.logo);
        EXPECT_EQ(rapor.NesneBul(u"FirmaImza"_s)->Gorunur, d.imza);
        // Logo8 is no named picture: it keeps what the design gave it, an empty framed picture.
        EXPECT_TRUE(rapor.NesneBul(u"Logo8"_s)->Gorunur);
        ASSERT_TRUE(rapor.PrepareReport());
        ASSERT_EQ(rapor.Hazir().Sayfalar.size(), 3u);
        for (const THazirSayfa &s : rapor.Hazir().Sayfalar) {
            const auto l = resimler(s);
            ASSERT_EQ(l.size(), d.sayfaBasina);
            // One picture for every object and page, shared, never copied.
            for (const QImage *r : l)
                EXPECT_TRUE(r == logoResmi.data() || r == imzaResmi.data() || r == nullptr);
            EXPECT_EQ(std::count(l.begin(), l.end(), nullptr), 1); // Logo8's frame
        }
    }
    // A design without such objects is unaffected.
    TfrxcxReport bos;
    bos.TasarimAta(TRaporTasarimi::Bos());
    bos.FirmaResimleriniAta(resim(Qt::red), resim(Qt::blue));
    EXPECT_TRUE(bos.Tasarim().Sayfalar[0].Bantlar.empty());
}

TEST_F(MotorHazirlik, BandsAndDesignPagesWithoutRoom)
{
    TRaporTasarimi t;
    TTasarimSayfasi s;
    s.Yukseklik = 100;
    s.UstKenar = s.AltKenar = 0;
    TBant baslik;
    baslik.Tur = TBantTuru::RaporBasligi;
    baslik.Yukseklik = 30;
    baslik.Nesneler.push_back({});
    baslik.Nesneler.back().Metin = u"BAŞLIK"_s;
    TBant ust;
    ust.Tur = TBantTuru::SayfaBasligi;
    ust.Yukseklik = 10;
    ust.Nesneler.push_back({});
    ust.Nesneler.back().Metin = u"ÜST [Page]"_s;
    TBant ana;
    ana.Tur = TBantTuru::AnaVeri;
    ana.VeriSeti = u"Hesaplar"_s;
    ana.Yukseklik = 150; // taller than any page
    ana.Nesneler.push_back({});
    ana.Nesneler.back().Metin = u"[Hesaplar.\"KOD\"] [Line]"_s;
    s.Bantlar = {ana, ust, baslik};
    t.Sayfalar.push_back(s);
    // A second design page starts a page of its own, with its own title.
    TTasarimSayfasi ikinci;
    ikinci.Yatay = true;
    ikinci.Bantlar = {baslik};
    t.Sayfalar.push_back(ikinci);

    hesaplar(3);
    TfrxcxReport r;
    r.TasarimAta(t);
    r.DataSetBagla(&liste, u"MasterData1"_s);
    r.DataSetBagla(&liste);
    ASSERT_TRUE(r.PrepareReport());
    const THazirRapor &h = r.Hazir();
    // Each oversized row gets a page of its own instead of an endless run of empty pages.
    ASSERT_EQ(h.Sayfalar.size(), 4u);
    EXPECT_EQ(metinler(h.Sayfalar[0]), (QStringList{u"BAŞLIK"_s, u"ÜST 1"_s, u"100.1 1"_s}));
    EXPECT_EQ(metinler(h.Sayfalar[1]), (QStringList{u"ÜST 2"_s, u"100.2 2"_s}));
    EXPECT_EQ(metinler(h.Sayfalar[2]), (QStringList{u"ÜST 3"_s, u"100.3 3"_s}));
    EXPECT_EQ(metinler(h.Sayfalar[3]), (QStringList{u"BAŞLIK"_s}));
    // The title comes before the page header on the first page.
    EXPECT_DOUBLE_EQ(metinBul(h.Sayfalar[0], u"ÜST 1"_s)->Alan.top(), 30);
    EXPECT_TRUE(h.Sayfalar[3].Yatay);
    EXPECT_EQ(h.Sayfalar[3].Genislik, 297);
    EXPECT_EQ(h.Sayfalar[3].Yukseklik, 210);
}

TEST_F(MotorHazirlik, BindingDataSets)
{
    // The band is bound only while it has no data set; a data set is listed once per user name.
    TListeVeriSeti baska(u"Baska"_s, {u"KOD"_s});
    TRaporVeriSeti *ayniAd = new TListeVeriSeti(u"hesaplar"_s, {u"KOD"_s});
    rapor.Tasarim().Sayfalar[0].Bantlar[1].VeriSeti.clear();
    rapor.DataSetBagla(&liste, u"MasterData1"_s);
    rapor.DataSetBagla(&liste, u"MasterData1"_s);
    rapor.DataSetBagla(ayniAd, u"MasterData1"_s);
    rapor.DataSetBagla(&baska, u"MasterData1"_s);
    EXPECT_EQ(rapor.BantBul(u"MasterData1"_s)->VeriSeti, u"Hesaplar"_s);
    EXPECT_EQ(rapor.BagliDataSetler(), (QList<TRaporVeriSeti *>{&liste, &baska}));

    // A destroyed data set drops out of the list instead of dangling.
    auto *gecici = new TListeVeriSeti(u"Gecici"_s);
    rapor.DataSetBagla(gecici);
    delete gecici;
    delete ayniAd;
    EXPECT_EQ(rapor.DataSetBul(u"Gecici"_s), nullptr);
    EXPECT_EQ(rapor.BagliDataSetler().size(), 2);

    // Binding several disables every known enabled data set and can empty the list first.
    TListeVeriSeti adsiz;
    rapor.DataSetBagla(QList<TRaporVeriSeti *>{&baska}, true);
    EXPECT_FALSE(liste.Enabled());
    EXPECT_FALSE(baska.Enabled());
    EXPECT_TRUE(adsiz.Enabled());
    EXPECT_EQ(rapor.BagliDataSetler(), (QList<TRaporVeriSeti *>{&baska}));
    rapor.BagliDataSetleriKaldir();
    EXPECT_TRUE(rapor.BagliDataSetler().isEmpty());

    // Clear empties everything, so nothing of an earlier request can be printed.
    rapor.DataSetBagla(&liste);
    rapor.Degisken(u"A"_s, 1);
    hesaplar(3);
    ASSERT_TRUE(rapor.PrepareReport());
    rapor.Clear();
    EXPECT_TRUE(rapor.Hazir().Bos());
    EXPECT_TRUE(rapor.Tasarim().Sayfalar.empty());
    EXPECT_TRUE(rapor.FileName().isEmpty());
    EXPECT_TRUE(rapor.Degiskenler().empty());
    EXPECT_TRUE(rapor.BagliDataSetler().isEmpty());
    EXPECT_FALSE(rapor.PrepareReport());
    EXPECT_TRUE(rapor.Hazir().Bos());
}
