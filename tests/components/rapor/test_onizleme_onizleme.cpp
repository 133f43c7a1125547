// The preview in a main window: a prepared report opened through the single print entry, zoom, paging, find,
// thumbnails; the request without a design; the fixed variables.

#include "components/rapor/RaporTasarimDosyasi.h"
#include "components/rapor/onizleme/BaskiOnIzleme.h"
#include "components/rapor/onizleme/Onizleme.h"
#include "components/rapor/onizleme/Servisler.h"
#include "test_onizleme_ortak.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMainWindow>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <cmath>

using namespace Qt::StringLiterals;
using namespace Rapor;
using namespace onizleme_test;

namespace {

class OnizlemePenceresi : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Sekme = new QWidget;
        Pencere.setCentralWidget(Sekme);
        Onizleme = OnizlemeAlaniAta(Sekme);
        Rapor::OnizlemeServisleri().OnizlemeSekmesiniGoster = [this] { ++GosterilmeSayisi; };
        Pencere.resize(1280, 900);
        Pencere.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Pencere));
        Ortam.StandartaKopyala(u"onizleme_liste.prx"_s, u"Liste.prx"_s);
    }
    void TearDown() override
    {
        Rapor::OnizlemeServisleri().OnizlemeSekmesiniGoster = nullptr;
        OnizlemeAlaniAta(nullptr);
    }

    // The list design over n names through the single print entry.
    bool ListeyiYazdir(int n, const QString &dosya = u"Liste.fr3"_s)
    {
        KisileriDoldur(Kisiler, n);
        return RaporuYazdir([this] { AktifRaporAl()->DataSetBagla(&Kisiler, u"MasterData1"_s); }, rptProgram, dosya,
                            u"Kişi Listesi"_s);
    }

    OnizlemeOrtami Ortam;
    QMainWindow Pencere;
    QWidget *Sekme = nullptr;
    TBaskiOnIzleme *Onizleme = nullptr;
    int GosterilmeSayisi = 0;
    TListeVeriSeti Kisiler{u"Kisiler"_s, {u"AD"_s}};
};

TEST_F(OnizlemePenceresi, OpensThePreparedReportInThePrintTabAndPages)
{
    ASSERT_TRUE(ListeyiYazdir(120));
    EXPECT_EQ(GosterilmeSayisi, 1);
    EXPECT_EQ(AktifRaporAl(), Onizleme->AktifRapor());
    TOnizleme *p = Onizleme->fPreview;
    ASSERT_EQ(p->SayfaSayisi(), 3);
    EXPECT_EQ(p->GecerliSayfa(), 1);
    EXPECT_EQ(Onizleme->aSayfaSayisi->text(), u"3"_s);
    EXPECT_EQ(Onizleme->aSayfa->text(), u"1"_s);
    EXPECT_EQ(Onizleme->RaporAdi, u"Kişi Listesi"_s);
    const QStringList ilk = SayfaMetinleri(p->Rapor()->Sayfalar[0]);
    EXPECT_TRUE(ilk.contains(u"Kişi 1"_s));
    EXPECT_TRUE(ilk.contains(u"Sayfa 1 / 3"_s));
    EXPECT_TRUE(SayfaMetinleri(p->Rapor()->Sayfalar[2]).contains(u"Kişi 120"_s));
    // A firm without a logo hides the logo object.
    ASSERT_NE(AktifRaporAl()->NesneBul(u"Logo"_s), nullptr);
    EXPECT_FALSE(AktifRaporAl()->NesneBul(u"Logo"_s)->Gorunur);

    p->SonrakiSayfa();
    EXPECT_EQ(p->GecerliSayfa(), 2);
    EXPECT_EQ(Onizleme->aSayfa->text(), u"2"_s);
    p->SonSayfa();
    p->SonrakiSayfa();
    EXPECT_EQ(p->GecerliSayfa(), 3);
    p->IlkSayfa();
    p->OncekiSayfa();
    EXPECT_EQ(p->GecerliSayfa(), 1);

    // Typing in the page box goes to the page; text that is no page number goes nowhere.
    Onizleme->aSayfa->selectAll();
    QTest::keyClicks(Onizleme->aSayfa, u"3"_s);
    EXPECT_EQ(p->GecerliSayfa(), 3);
    Onizleme->aSayfa->selectAll();
    QTest::keyClicks(Onizleme->aSayfa, u"x"_s);
    EXPECT_EQ(p->GecerliSayfa(), 3);

    // A second request starts on its first page again.
    ASSERT_TRUE(ListeyiYazdir(60));
    EXPECT_EQ(p->SayfaSayisi(), 2);
    EXPECT_EQ(p->GecerliSayfa(), 1);
    EXPECT_EQ(Onizleme->aSayfaSayisi->text(), u"2"_s);
    EXPECT_EQ(GosterilmeSayisi, 2);
}

TEST_F(OnizlemePenceresi, ZoomsInQuarterStepsAndFitsThePage)
{
    ASSERT_TRUE(ListeyiYazdir(10));
    TOnizleme *p = Onizleme->fPreview;
    QWidget *alan = p->SayfaAlani()->viewport();
    const double pageW = 210 * p->TemelPikselMm(), pageH = 297 * p->TemelPikselMm();

    // Every request starts with the whole page in view.
    EXPECT_EQ(p->Kip(), TYakinlastirmaKipi::TumSayfa);
    EXPECT_EQ(Onizleme->aZoom->currentText(), u"Tüm Sayfa"_s);
    EXPECT_LE(pageH * p->Zoom(), alan->height());
    EXPECT_LE(pageW * p->Zoom(), alan->width());
    EXPECT_EQ(p->SayfaAlani()->verticalScrollBar()->maximum(), 0);

    Onizleme->ZoomMetniUygula(u"Sayfa Genişliği"_s);
    EXPECT_EQ(p->Kip(), TYakinlastirmaKipi::SayfaGenisligi);
    EXPECT_NEAR(pageW * p->Zoom(), alan->width() - 20, 2);

    struct Durum
    {
        const char *metin;
        double zoom;
    };
    for (const Durum &d : std::vector<Durum>{{"%75", 0.75}, {"%150", 1.5}, {"%25", 0.25}, {"%200", 2.0}}) {
        Onizleme->ZoomMetniUygula(QString::fromUtf8(d.metin));
        EXPECT_EQ(p->Kip(), TYakinlastirmaKipi::Varsayilan) << d.metin;
        EXPECT_DOUBLE_EQ(p->Zoom(), d.zoom) << d.metin;
    }

    p->SetZoom(1.0);
    p->Yakinlastir();
    EXPECT_DOUBLE_EQ(p->Zoom(), 1.25);
    p->Yakinlastir();
    EXPECT_DOUBLE_EQ(p->Zoom(), 1.5);
    // The page is larger than the view now: it scrolls.
    EXPECT_GT(p->SayfaAlani()->verticalScrollBar()->maximum(), 0);
    for (int i = 0; i < 10; ++i)
        p->Uzaklastir();
    EXPECT_DOUBLE_EQ(p->Zoom(), 0.25);

    // From a fitting mode the buttons step on from what was shown.
    p->SetKip(TYakinlastirmaKipi::TumSayfa);
    const double tum = p->Zoom();
    p->Yakinlastir();
    EXPECT_EQ(p->Kip(), TYakinlastirmaKipi::Varsayilan);
    EXPECT_NEAR(p->Zoom(), std::round(tum * 4) / 4 + 0.25, 1e-9);
}

TEST_F(OnizlemePenceresi, FindsTextsAcrossPagesAndWrapsRound)
{
    ASSERT_TRUE(ListeyiYazdir(120)); // 50 names a page
    TOnizleme *p = Onizleme->fPreview;

    // "kişi 11" (Turkish case folding) matches Kişi 11 on page 1 and Kişi 110..119 on page 3.
    ASSERT_TRUE(p->Bul(u"KİŞİ 11"_s));
    std::vector<int> sayfalar{p->BulunanSayfa()};
    QStringList bulunanlar{
        p->Rapor()->Sayfalar[size_t(p->BulunanSayfa() - 1)].Nesneler[size_t(p->BulunanNesne())].Metin};
    for (int i = 0; i < 11; ++i) {
        ASSERT_TRUE(p->SonrakiniBul());
        sayfalar.push_back(p->BulunanSayfa());
        bulunanlar << p->Rapor()->Sayfalar[size_t(p->BulunanSayfa() - 1)].Nesneler[size_t(p->BulunanNesne())].Metin;
    }
    EXPECT_EQ(sayfalar, (std::vector<int>{1, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 1}));
    EXPECT_EQ(bulunanlar.first(), u"Kişi 11"_s);
    EXPECT_EQ(bulunanlar.at(1), u"Kişi 110"_s);
    EXPECT_EQ(bulunanlar.at(10), u"Kişi 119"_s);
    EXPECT_EQ(bulunanlar.last(), u"Kişi 11"_s);
    EXPECT_EQ(p->GecerliSayfa(), 1);

    EXPECT_FALSE(p->Bul(u"olmayan metin"_s));
    EXPECT_EQ(p->BulunanSayfa(), 0);
    EXPECT_FALSE(p->SonrakiniBul());
}

TEST_F(OnizlemePenceresi, ThumbnailsShowEveryPageAndGoToTheClickedOne)
{
    ASSERT_TRUE(ListeyiYazdir(120));
    TOnizleme *p = Onizleme->fPreview;
    EXPECT_FALSE(p->KucukResimlerGorunur());
    p->KucukResimleriGoster(true);
    EXPECT_TRUE(p->KucukResimlerGorunur());
    QAbstractItemModel *m = p->KucukResimler()->model();
    ASSERT_EQ(m->rowCount(), 3);
    const QImage resim = m->data(m->index(2, 0), Qt::DecorationRole).value<QImage>();
    ASSERT_FALSE(resim.isNull());
    // The thumbnail holds the drawn page: not all white.
    bool cizili = false;
    for (int y = 0; y < resim.height() && !cizili; ++y)
        for (int x = 1; x < resim.width() - 1 && !cizili; ++x)
            cizili = resim.pixelColor(x, y) != QColor(Qt::white) && resim.pixelColor(x, y) != QColor(Qt::gray);
    EXPECT_TRUE(cizili);
    const QRect r = p->KucukResimler()->visualRect(m->index(1, 0));
    QTest::mouseClick(p->KucukResimler()->viewport(), Qt::LeftButton, {}, r.center());
    EXPECT_EQ(p->GecerliSayfa(), 2);
}

TEST_F(OnizlemePenceresi, RequestWithoutDesignOrControlClearsThePreviousReport)
{
    ASSERT_TRUE(ListeyiYazdir(120));
    ASSERT_EQ(Onizleme->fPreview->SayfaSayisi(), 3);

    int cagri = 0;
    EXPECT_FALSE(RaporuYazdir([&cagri] { ++cagri; }, rptProgram, {}, u"Boş"_s));
    EXPECT_EQ(cagri, 1);
    EXPECT_TRUE(AktifRaporAl()->Hazir().Bos());
    EXPECT_TRUE(AktifRaporAl()->Tasarim().Sayfalar.empty());
    EXPECT_TRUE(AktifRaporAl()->BagliDataSetler().isEmpty());
    EXPECT_EQ(Onizleme->fPreview->SayfaSayisi(), 0);
    EXPECT_EQ(Onizleme->aSayfaSayisi->text(), u"0"_s);
    EXPECT_FALSE(Onizleme->btnTasarim->isEnabled());

    // The callback may still build a design of its own.
    EXPECT_TRUE(RaporuYazdir(
        [] {
            TRaporTasarimi t = TRaporTasarimi::Bos();
            TBant b;
            b.Tur = TBantTuru::SayfaBasligi;
            b.Ad = u"PageHeader1"_s;
            TTasarimNesnesi n;
            n.Alan = QRectF(0, 0, 100, 5);
            n.Metin = u"Kendi tasarımım"_s;
            b.Nesneler.push_back(n);
            t.Sayfalar[0].Bantlar.push_back(b);
            AktifRaporAl()->TasarimAta(t);
        },
        rptProgram, {}, u"Bellekte"_s));
    ASSERT_EQ(Onizleme->fPreview->SayfaSayisi(), 1);
    const QStringList metinler = SayfaMetinleri(Onizleme->fPreview->Rapor()->Sayfalar[0]);
    ASSERT_EQ(metinler.size(), 1);
    EXPECT_TRUE(metinler[0].startsWith(u"Kendi tasarımım"_s)) << metinler[0].toStdString();
}

// Screens name their lists alike: a request prints the data set its own callback binds, never one of the same
// name that an earlier request of another, still open, screen left bound.
TEST_F(OnizlemePenceresi, ARequestPrintsItsOwnDataSetNotAnEarlierOneOfTheSameName)
{
    ASSERT_TRUE(ListeyiYazdir(3));
    TListeVeriSeti baska{u"Kisiler"_s, {u"AD"_s}};
    baska.SatirEkle({u"Başka Ekranın Kişisi"_s});
    ASSERT_TRUE(RaporuYazdir([&baska] { AktifRaporAl()->DataSetBagla(&baska, u"MasterData1"_s); }, rptProgram,
                             u"Liste.fr3"_s, u"Kişi Listesi"_s));
    EXPECT_EQ(AktifRaporAl()->BagliDataSetler(), QList<TRaporVeriSeti *>{&baska});
    ASSERT_FALSE(AktifRaporAl()->Hazir().Bos());
    const QString metin = SayfaMetinleri(AktifRaporAl()->Hazir().Sayfalar[0]).join(u" | "_s);
    EXPECT_TRUE(metin.contains(u"Başka Ekranın Kişisi"_s)) << metin.toStdString();
    EXPECT_FALSE(metin.contains(u"Kişi 1"_s)) << metin.toStdString();
}

TEST_F(OnizlemePenceresi, MissingDesignWithAGridPrintsTheGridItself)
{
    QStandardItemModel model(200, 2);
    model.setHorizontalHeaderLabels({u"Kod"_s, u"Ad"_s});
    for (int i = 0; i < 200; ++i) {
        model.setItem(i, 0, new QStandardItem(QString::number(i + 1)));
        model.setItem(i, 1, new QStandardItem(u"Satır %1"_s.arg(i + 1)));
    }
    QTableView tablo;
    tablo.setModel(&model);
    ASSERT_TRUE(RaporuYazdir(nullptr, rptProgram, u"Olmayan Rapor.fr3"_s, u"Satırlar"_s, &tablo));
    const THazirRapor r = AktifRaporAl()->Hazir();
    ASSERT_GT(r.Sayfalar.size(), 1u);
    for (const THazirSayfa &s : r.Sayfalar)
        EXPECT_TRUE(SayfaMetinleri(s).contains(u"Ad"_s)); // the header on every page
    EXPECT_TRUE(SayfaMetinleri(r.Sayfalar.back()).contains(u"Satır 200"_s));
    // The title on the first page only, the page numbers on every page.
    const QString son = u"Sayfa %1 / %1"_s.arg(r.Sayfalar.size());
    EXPECT_TRUE(SayfaMetinleri(r.Sayfalar.front()).contains(u"Satırlar"_s));
    EXPECT_FALSE(SayfaMetinleri(r.Sayfalar[1]).contains(u"Satırlar"_s));
    EXPECT_TRUE(SayfaMetinleri(r.Sayfalar.front()).contains(u"Sayfa 1 / %1"_s.arg(r.Sayfalar.size())));
    EXPECT_TRUE(SayfaMetinleri(r.Sayfalar.back()).contains(son));
    EXPECT_FALSE(r.Sayfalar.front().Yatay);

    // Without a design name the grid prints the same way; "-Yatay" turns it to landscape.
    ASSERT_TRUE(RaporuYazdir(nullptr, rptProgram, {}, u"[Başlık]"_s, &tablo));
    EXPECT_TRUE(SayfaMetinleri(AktifRaporAl()->Hazir().Sayfalar.front()).contains(u"[Başlık]"_s));
    TRaporAdi rapor;
    ASSERT_TRUE(RaporAdiCoz(u"Olmayan Rapor.fr3"_s, rapor));
    VarsayilanTasarimYaz(rapor, {}, u"Yatay"_s);
    ASSERT_TRUE(RaporuYazdir(nullptr, rptProgram, u"Olmayan Rapor.fr3"_s, u"Satırlar"_s, &tablo));
    const THazirSayfa &yatay = AktifRaporAl()->Hazir().Sayfalar.front();
    EXPECT_TRUE(yatay.Yatay);
    EXPECT_DOUBLE_EQ(yatay.Genislik, 297);
    // The rows are laid out on the lower paper: more pages.
    EXPECT_GT(AktifRaporAl()->Hazir().Sayfalar.size(), r.Sayfalar.size());

    // The next request without a control prints no grid pages.
    EXPECT_FALSE(RaporuYazdir(nullptr, rptProgram, {}, u"Boş"_s));
    EXPECT_TRUE(AktifRaporAl()->Hazir().Bos());
    EXPECT_EQ(AktifRaporAl()->ComponentPrinter(), nullptr);
}

TEST_F(OnizlemePenceresi, FixedVariablesOfTheFirmAndTheUser)
{
    Firma.ListeAdi = u"Deniz'in Dükkanı ltd. şti."_s;
    Firma.Adres.IsAdresi.TamAdres = u"Moda Cad. No:1 Kadıköy/İstanbul"_s;
    Firma.Iletisim.IsIletisim.Telefon1 = {{}, u"216"_s, u"5551234"_s};
    Firma.Iletisim.IsIletisim.Faks = {{}, u"216"_s, u"5559999"_s};
    Firma.Iletisim.IsIletisim.ePosta = u"bilgi@deniz.example"_s;
    Firma.Muhasebeci.ePosta = u"smmm@example.org"_s;
    Firma.Muhasebeci.AdiSoyadi = u"Ayşe Yılmaz"_s;
    Firma.Muhasebeci.TelefonNo = {{}, u"212"_s, u"4440000"_s};
    Firma.Genel.VergiDairesi = u"kadıköy"_s;
    Firma.Genel.TCKimlikVergiNo = u"1234567890"_s;
    AktifKullanici.KullaniciKodu = u"ismail"_s;
    AktifKullanici.AdiSoyadi = u"İsmail Işık"_s;
    QImage logo(8, 8, QImage::Format_RGB32);
    logo.fill(Qt::red);
    Firma.fLogo = logo;

    ASSERT_TRUE(ListeyiYazdir(3));
    const TfrxcxReport &r = *AktifRaporAl();
    struct Beklenen
    {
        const char *ad;
        const char *deger;
    };
    const std::vector<Beklenen> beklenenler{
        {"FirmaUnvani", "'DENİZ İN DÜKKANI LTD. ŞTİ.'"},
        {"FirmaAdresTam", "'Moda Cad. No:1 Kadıköy/İstanbul'"},
        {"FirmaIletisimTam", "'Tel.: (216) 5551234 Faks :  (216) 5559999 e-posta : bilgi@deniz.example'"},
        {"FirmaEPosta", "'bilgi@deniz.example'"},
        {"FirmaFaks", "'216 5559999'"},
        {"FirmaTelefon", "'216 5551234'"},
        {"MuhasebeciEPosta", "'smmm@example.org'"},
        {"MuhasebeciAdiSoyadi", "'Ayşe Yılmaz'"},
        {"MuhasebeciTelefon", "'212 4440000'"},
        {"FirmaVD", "'KADIKÖY'"},
        {"FirmaVNo", "'1234567890'"},
        {"KullaniciKodu", "'İSMAİL'"},
        {"KullanciAdi", "'İSMAİL IŞIK'"},
    };
    for (const Beklenen &b : beklenenler)
        EXPECT_EQ(r.DegiskenDegeri(QString::fromUtf8(b.ad)).toString(), QString::fromUtf8(b.deger)) << b.ad;
    EXPECT_EQ(r.Degiskenler().size(), beklenenler.size());

    // The design shows them evaluated, and the logo object got the firm's logo.
    const QStringList metinler = SayfaMetinleri(r.Hazir().Sayfalar[0]);
    EXPECT_TRUE(metinler.contains(u"DENİZ İN DÜKKANI LTD. ŞTİ."_s)) << metinler.join(u'|').toStdString();
    EXPECT_TRUE(metinler.contains(u"Hazırlayan: İSMAİL IŞIK"_s));
    bool resimVar = false;
    for (const THazirNesne &n : r.Hazir().Sayfalar[0].Nesneler)
        resimVar = resimVar || (n.Tur == TNesneTuru::Resim && n.Resim && n.Resim->pixelColor(0, 0) == Qt::red);
    EXPECT_TRUE(resimVar);

    // The firm's business e-mail is offered as the first, checked recipient.
    const auto alicilar = Onizleme->PostaAlicilari();
    ASSERT_EQ(alicilar.size(), 1u);
    EXPECT_TRUE(alicilar[0].Sec);
    EXPECT_EQ(alicilar[0].Adres, u"bilgi@deniz.example"_s);
}

TEST(OnizlemeIletisim, ContactLineOfTheFirm)
{
    const TTelefonNo t1{{}, u"212"_s, u"1112233"_s}, t2{{}, u"216"_s, u"4445566"_s}, faks{{}, u"212"_s, u"9990000"_s};
    struct Durum
    {
        TTelefonNo tel1, tel2, faks;
        const char *eposta;
        const char *beklenen;
    };
    const std::vector<Durum> durumlar{
        {{}, {}, {}, "", ""},
        {t1, {}, {}, "", "Tel.: (212) 1112233"},
        {t1, t2, {}, "", "Tel.: (212) 1112233 -  (216) 4445566"},
        {{}, t2, {}, "", "Tel.:  (216) 4445566"},
        {{}, {}, faks, "a@b.c", "Faks :  (212) 9990000 e-posta : a@b.c"},
        {{}, {}, {}, "a@b.c", "e-posta : a@b.c"},
    };
    for (const Durum &d : durumlar)
        EXPECT_EQ(FirmaIletisimMetni(d.tel1, d.tel2, d.faks, QString::fromUtf8(d.eposta)),
                  QString::fromUtf8(d.beklenen))
            << d.beklenen;
}

TEST(OnizlemeSekmesi, WithoutAPrintTabThePreviewSaysSo)
{
    OnizlemeOrtami ortam;
    TBaskiOnIzleme o;
    o.CiktiyiGoster();
    EXPECT_EQ(ortam.Mesajlar, QStringList{u"Baskı Ön İzleme bileşenine, uygulama menüsü sekmesi ekleyiniz."_s});
    // Without a program-wide preview the entry does nothing.
    EXPECT_EQ(AktifRaporAl(), nullptr);
    EXPECT_FALSE(RaporuYazdir(nullptr, rptProgram, u"Liste.fr3"_s));
}

} // namespace

namespace {

TEST_F(OnizlemePenceresi, PrintAndFileOutputTakeTheOptionsAndPageRangeOfTheControls)
{
    ASSERT_TRUE(ListeyiYazdir(120));
    TfrxcxReport &r = *AktifRaporAl();
    TYazdirmaSecenekleri verilen;
    int sayfaSayisi = 0;
    r.YazdirmaIslemi = [&](const THazirRapor &rapor, const TYazdirmaSecenekleri &s) {
        verilen = s;
        sayfaSayisi = int(rapor.Sayfalar.size());
        return true;
    };
    Onizleme->aKopyaSayisi->setValue(2);
    Onizleme->aHarmanla->setCurrentIndex(1);
    Onizleme->aDuplex->setCurrentIndex(1);

    struct Durum
    {
        int aralik;
        const char *metin;
        const char *sayfalar;
    };
    Onizleme->fPreview->SayfayaGit(2);
    for (const Durum &d : std::vector<Durum>{{0, "", ""}, {1, "", "2"}, {2, "1,3", "1,3"}}) {
        Onizleme->aSayfaAraligi->setCurrentIndex(d.aralik);
        Onizleme->aSayfaAraligiNumaralar->setText(QString::fromUtf8(d.metin));
        EXPECT_EQ(Onizleme->aSayfaAraligiNumaralar->isHidden(), d.aralik != 2);
        ASSERT_TRUE(Onizleme->Yazdir());
        EXPECT_EQ(verilen.Sayfalar, QString::fromUtf8(d.sayfalar)) << d.aralik;
        EXPECT_EQ(verilen.Kopya, 2);
        EXPECT_FALSE(verilen.Harmanla);
        EXPECT_EQ(verilen.Duplex, TDuplex::UzunKenar);
        EXPECT_EQ(verilen.SayfaTipi, TSayfaTipi::Tumu);
        EXPECT_EQ(sayfaSayisi, 3);
    }
    r.YazdirmaIslemi = nullptr;

    // The file output writes only the range: page 2 holds names 51 to 100.
    Onizleme->aSayfaAraligi->setCurrentIndex(1);
    const QString csv = Ortam.Klasor.filePath(u"liste.csv"_s);
    QString hata;
    ASSERT_TRUE(Onizleme->DosyayaKaydet(csv, &hata)) << hata.toStdString();
    QFile f(csv);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Read byte for byte: the names' digits are ASCII whatever the file's code page.
    const QString icerik = QString::fromLatin1(f.readAll());
    for (int n : {51, 77, 100})
        EXPECT_TRUE(icerik.contains(QRegularExpression(u"i %1(?!\\d)"_s.arg(n)))) << n;
    for (int n : {1, 50, 101, 120})
        EXPECT_FALSE(icerik.contains(QRegularExpression(u"i %1(?!\\d)"_s.arg(n)))) << n;

    // A page list that is not one writes nothing and says so.
    Onizleme->aSayfaAraligi->setCurrentIndex(2);
    Onizleme->aSayfaAraligiNumaralar->setText(u"3-1"_s);
    const QString pdf = Ortam.Klasor.filePath(u"liste.pdf"_s);
    EXPECT_FALSE(Onizleme->DosyayaKaydet(pdf, &hata));
    EXPECT_FALSE(hata.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(pdf));
}

} // namespace

namespace {

TEST_F(OnizlemePenceresi, PagesOfSeveralRequestsAppendAndAnOwnPreviewShowsThem)
{
    // Several firms in one result: the second request keeps the first one's pages.
    ASSERT_TRUE(ListeyiYazdir(120));
    KisileriDoldur(Kisiler, 60);
    ASSERT_TRUE(RaporuYazdir([this] { AktifRaporAl()->DataSetBagla(&Kisiler, u"MasterData1"_s); }, rptProgram,
                             u"Liste.fr3"_s, u"Kişi Listesi"_s, nullptr, nullptr, {}, {}, false));
    EXPECT_EQ(Onizleme->fPreview->SayfaSayisi(), 5);
    EXPECT_EQ(Onizleme->aSayfaSayisi->text(), u"5"_s);
    // Page numbers count the pages of each run.
    EXPECT_TRUE(SayfaMetinleri(AktifRaporAl()->Hazir().Sayfalar[4]).contains(u"Sayfa 2 / 2"_s));

    // A preview of the caller's own gets the pages; the print tab is not brought up.
    TOnizleme kendi;
    const int once = GosterilmeSayisi;
    KisileriDoldur(Kisiler, 10);
    ASSERT_TRUE(RaporuYazdir([this] { AktifRaporAl()->DataSetBagla(&Kisiler, u"MasterData1"_s); }, rptProgram,
                             u"Liste.fr3"_s, {}, nullptr, &kendi));
    EXPECT_EQ(GosterilmeSayisi, once);
    EXPECT_EQ(kendi.SayfaSayisi(), 1);
    EXPECT_EQ(kendi.Rapor(), &AktifRaporAl()->Hazir());
    // An empty title takes the file name.
    EXPECT_EQ(Onizleme->RaporAdi, u"Liste.fr3"_s);
}

} // namespace

namespace {

TEST_F(OnizlemePenceresi, ADamagedDesignEndsTheRequestAndLeavesNothingToPrint)
{
    ASSERT_TRUE(ListeyiYazdir(120));
    Ortam.StandartaKopyala(u"onizleme_bozuk.prx"_s, u"Bozuk.prx"_s);
    EXPECT_THROW(RaporuYazdir(nullptr, rptProgram, u"Bozuk.fr3"_s, u"Bozuk"_s), TRaporTasarimHatasi);
    EXPECT_TRUE(AktifRaporAl()->Hazir().Bos());
    EXPECT_TRUE(AktifRaporAl()->Tasarim().Sayfalar.empty());
    EXPECT_EQ(Onizleme->fPreview->SayfaSayisi(), 0);
    EXPECT_EQ(Onizleme->aSayfaSayisi->text(), u"0"_s);
    // The print button has nothing to print.
    int sayfa = -1;
    AktifRaporAl()->YazdirmaIslemi = [&](const THazirRapor &r, const TYazdirmaSecenekleri &) {
        sayfa = int(r.Sayfalar.size());
        return !r.Bos();
    };
    EXPECT_FALSE(Onizleme->Yazdir());
    EXPECT_LE(sayfa, 0);
    AktifRaporAl()->YazdirmaIslemi = nullptr;
}

} // namespace

// A long book's pages kept in a file: the preview pages, finds and draws thumbnails reading only the pages it shows.
TEST(OnizlemeSayfaDeposu, PagesFindsAndDrawsThePagesOfAFile)
{
    TSayfaDeposu depo;
    depo.Baslat(u"KEBİR DEFTERİ"_s);
    for (int i = 1; i <= 30; ++i) {
        THazirSayfa s;
        THazirNesne n;
        n.Alan = QRectF(20, 20, 100, 8);
        n.Metin = u"Satır %1"_s.arg(i * 10);
        s.Nesneler.push_back(n);
        ASSERT_TRUE(depo.SayfaEkle(std::move(s)));
    }
    TOnizleme o;
    o.resize(800, 600);
    o.show();
    o.KaynakAta(&depo);
    EXPECT_EQ(o.Rapor(), nullptr);
    EXPECT_EQ(o.SayfaSayisi(), 30);
    EXPECT_EQ(o.GecerliSayfa(), 1);
    ASSERT_TRUE(o.Bul(u"satır 250"_s));
    EXPECT_EQ(o.BulunanSayfa(), 25);
    EXPECT_EQ(o.GecerliSayfa(), 25);
    o.SonSayfa();
    EXPECT_EQ(o.GecerliSayfa(), 30);
    o.KucukResimleriGoster(true);
    const QModelIndex ilk = o.KucukResimler()->model()->index(29, 0);
    EXPECT_FALSE(ilk.data(Qt::DecorationRole).value<QImage>().isNull());
    o.KaynakAta(nullptr);
    EXPECT_EQ(o.SayfaSayisi(), 0);
}
