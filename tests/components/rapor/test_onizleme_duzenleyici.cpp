// The structured design editor: tree of pages, bands and objects, the property grid and saving the design file.

#include "components/rapor/RaporTasarimDosyasi.h"
#include "components/rapor/frxcxReport.h"
#include "components/rapor/onizleme/TasarimDuzenleyici.h"
#include "test_onizleme_ortak.h"

#include <QTableWidget>
#include <QTreeWidget>

using namespace Qt::StringLiterals;
using namespace Rapor;
using namespace onizleme_test;

namespace {

class TasarimDuzenleyicisi : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Dosya = Ortam.Kullanici + u"/Liste-Benim.prx"_s;
        ASSERT_TRUE(QFile::copy(veri(u"onizleme_liste.prx"_s), Dosya));
        QFile::setPermissions(Dosya, QFile::ReadOwner | QFile::WriteOwner);
        ASSERT_TRUE(Rapor.LoadFromFile(Dosya));
        Rapor.Degisken(u"FirmaUnvani"_s, u"DENİZ"_s);
    }

    OnizlemeOrtami Ortam;
    QString Dosya;
    TfrxcxReport Rapor;
};

TEST_F(TasarimDuzenleyicisi, TreeShowsPagesBandsAndObjects)
{
    TTasarimDuzenleyici d(Rapor);
    ASSERT_EQ(d.Agac->topLevelItemCount(), 1);
    QTreeWidgetItem *sayfa = d.Agac->topLevelItem(0);
    EXPECT_EQ(sayfa->text(0), u"Sayfa: Sayfa1"_s);
    ASSERT_EQ(sayfa->childCount(), 3);
    EXPECT_EQ(sayfa->child(0)->text(0), u"PageHeader1 (Sayfa Başlığı)"_s);
    EXPECT_EQ(sayfa->child(1)->text(0), u"MasterData1 (Ana Veri)"_s);
    EXPECT_EQ(sayfa->child(0)->childCount(), 3);
    // The page's properties are shown first.
    EXPECT_EQ(d.Ozellik(u"Genişlik"_s), u"210"_s);
    ASSERT_TRUE(d.Sec(0, 1, 0));
    EXPECT_EQ(d.Ozellik(u"Metin"_s), u"[Kisiler.\"AD\"]"_s);
    EXPECT_EQ(d.Ozellik(u"Genişlik"_s), u"120"_s);
    EXPECT_FALSE(d.Sec(0, 1, 5));
    EXPECT_FALSE(d.Sec(3));
}

TEST_F(TasarimDuzenleyicisi, PropertiesAreCheckedAndTheSavedFileReadsBack)
{
    TTasarimDuzenleyici d(Rapor);
    ASSERT_TRUE(d.Sec(0, 1, 0));
    struct Atama
    {
        const char *ozellik;
        const char *deger;
        bool gecerli;
    };
    const std::vector<Atama> atamalar{
        {"Metin", "[Kisiler.\"AD\"] *", true},
        {"Sol", "5,5", true},
        {"Genişlik", "100.25", true},
        {"Kalın", "Evet", true},
        {"Yatay Hizalama", "sağ", true},
        {"Çerçeve", "Sol Alt", true},
        {"Zemin", "#ffee00", true},
        {"Genişlik", "abc", false},
        {"Genişlik", "-3", false},
        {"Kalın", "belki", false},
        {"Yatay Hizalama", "yukarı", false},
        {"Çerçeve", "Sol Orta", false},
        {"Renk", "", false},
        {"Bilinmeyen", "1", false},
    };
    for (const Atama &a : atamalar) {
        QString hata;
        EXPECT_EQ(d.OzellikAta(QString::fromUtf8(a.ozellik), QString::fromUtf8(a.deger), &hata), a.gecerli)
            << a.ozellik << " = " << a.deger;
        EXPECT_EQ(hata.isEmpty(), a.gecerli) << a.ozellik;
    }
    // A refused value leaves the old one.
    EXPECT_EQ(d.Ozellik(u"Genişlik"_s), u"100,25"_s);

    ASSERT_TRUE(d.Sec(0));
    EXPECT_TRUE(d.OzellikAta(u"Yatay"_s, u"Evet"_s));
    ASSERT_TRUE(d.Sec(0, 0));
    EXPECT_TRUE(d.NesneEkle(TNesneTuru::Dikdortgen));
    EXPECT_TRUE(d.BantEkle(TBantTuru::RaporAltligi));
    EXPECT_TRUE(d.NesneEkle(TNesneTuru::Metin));
    EXPECT_TRUE(d.OzellikAta(u"Metin"_s, u"Toplam"_s));
    ASSERT_TRUE(d.Sec(0, 2));
    EXPECT_TRUE(d.SeciliyiSil()); // the page footer

    // Nothing reaches the report or the file before saving.
    EXPECT_FALSE(Rapor.Tasarim().Sayfalar[0].Yatay);
    ASSERT_TRUE(d.Kaydet());
    const TRaporTasarimi okunan = TasarimOku(Dosya);
    EXPECT_EQ(TasarimYaz(okunan), TasarimYaz(d.Tasarim()));
    EXPECT_EQ(TasarimYaz(Rapor.Tasarim()), TasarimYaz(d.Tasarim()));
    const TTasarimSayfasi &s = okunan.Sayfalar[0];
    EXPECT_TRUE(s.Yatay);
    ASSERT_EQ(s.Bantlar.size(), 3u);
    EXPECT_EQ(s.Bantlar[0].Nesneler.size(), 4u);
    EXPECT_EQ(s.Bantlar[2].Ad, u"ReportSummary1"_s);
    EXPECT_EQ(s.Bantlar[2].Nesneler.at(0).Metin, u"Toplam"_s);
    const TTasarimNesnesi &ad = s.Bantlar[1].Nesneler[0];
    EXPECT_EQ(ad.Metin, u"[Kisiler.\"AD\"] *"_s);
    EXPECT_DOUBLE_EQ(ad.Alan.left(), 5.5);
    EXPECT_DOUBLE_EQ(ad.Alan.width(), 100.25);
    EXPECT_TRUE(ad.YaziTipi.Kalin);
    EXPECT_EQ(ad.Yatay, TYatayHizalama::Sag);
    EXPECT_TRUE(ad.Cerceve.Sol && ad.Cerceve.Alt && !ad.Cerceve.Ust);
    EXPECT_EQ(ad.Zemin, QColor(u"#ffee00"_s));
    // The request's variables survive the edit.
    EXPECT_TRUE(Rapor.DegiskenVar(u"FirmaUnvani"_s));
}

TEST_F(TasarimDuzenleyicisi, AFileThatCannotBeWrittenKeepsTheReportAsItWas)
{
    TfrxcxReport bos;
    bos.TasarimAta(TRaporTasarimi::Bos());
    TTasarimDuzenleyici d1(bos);
    QString hata;
    EXPECT_FALSE(d1.Kaydet(&hata));
    EXPECT_FALSE(hata.isEmpty());

    Rapor.SetFileName(Ortam.Klasor.filePath(u"yok/olmayan/klasor"_s));
    QDir().mkpath(Rapor.FileName()); // a folder where the file should be
    TTasarimDuzenleyici d2(Rapor);
    ASSERT_TRUE(d2.Sec(0));
    ASSERT_TRUE(d2.OzellikAta(u"Yatay"_s, u"Evet"_s));
    EXPECT_FALSE(d2.Kaydet(&hata));
    EXPECT_FALSE(Rapor.Tasarim().Sayfalar[0].Yatay);
}

} // namespace
