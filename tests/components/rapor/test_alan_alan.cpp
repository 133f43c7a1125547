// The report field: its text rules (layouts, slices, zero, case), millimetres, and its drawing read back from the
// pixels of an image: frame layers, gradients, text colour, rotation, printer-only fields.

#include "components/rapor/alan/RaporAlani.h"
#include "components/rapor/alan/RaporTasarimYuzeyi.h"

#include <QDir>
#include <QFile>
#include <QFrame>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

using namespace Rapor;

namespace {

struct TCizimOrtami
{
    QWidget ebeveyn;
    TRaporAlani *alan;
    TCizimOrtami()
    {
        ebeveyn.resize(300, 300);
        alan = new TRaporAlani(&ebeveyn);
        alan->setGeometry(0, 0, 40, 30);
        ebeveyn.show();
    }
    QImage Ciz(QColor zemin = Qt::magenta)
    {
        QImage resim(alan->width(), alan->height(), QImage::Format_RGB32);
        resim.fill(zemin);
        QPainter p(&resim);
        alan->Ciz(p, 0, 0);
        return resim;
    }
};

QColor Piksel(const QImage &r, int x, int y)
{
    return r.pixelColor(x, y);
}

} // namespace

TEST(RaporAlani, DuzenVeAradanYazdirTablosu)
{
    struct TDurum
    {
        QString Duzen, Metin;
        bool Sifir;
        TAradanYazdir Aradan;
        int Ilk, Uzunluk;
        QString Beklenen;
    } durumlar[] = {
        {"X.00", "1234,5", false, ayTamami, 0, 0, "50"},
        {"#,##0.X", "1234,5", false, ayTamami, 0, 0, "1.234"},
        {"#,##0.00", "0", false, ayTamami, 0, 0, ""},
        {"#,##0.00", "0", true, ayTamami, 0, 0, "0,00"},
        {"#,##0.00", "1234,5", false, ayTamami, 0, 0, "1.234,50"},
        {"X.00", "1234", false, ayTamami, 0, 0, "00"},
        {"X", "1234", false, ayTamami, 0, 0, ""},
        {"", "12345", false, aySagdan, 1, 2, "45"},
        {"", "12345", false, aySoldan, 2, 3, "234"},
        {"", "12345", false, aySoldan, 4, 9, "45"},
        {"", "12345", false, aySagdan, 2, 9, "1234"},
        {"#,##0.00", "(1.234)", false, ayTamami, 0, 0, "-1,23"},
    };
    for (const TDurum &d : durumlar) {
        TRaporAlani a;
        a.setSifirGoster(d.Sifir);
        a.setDuzen(d.Duzen);
        a.setMetin(d.Metin);
        a.setAradanYazdir(d.Aradan);
        a.setAradanYazdirIlk(d.Ilk);
        a.setAradanYazdirUzunluk(d.Uzunluk);
        EXPECT_EQ(a.CizilecekMetin(), d.Beklenen) << d.Duzen.toStdString() << " / " << d.Metin.toStdString();
    }
}

TEST(RaporAlani, SayiOkumaKurallari)
{
    EXPECT_DOUBLE_EQ(RaporSayiOku("-5"), -5);
    EXPECT_DOUBLE_EQ(RaporSayiOku("(5)"), -5);
    EXPECT_DOUBLE_EQ(RaporSayiOku("(-5)"), 5);
    EXPECT_DOUBLE_EQ(RaporSayiOku(""), 0);
    EXPECT_DOUBLE_EQ(RaporSayiOku(","), 0);
    EXPECT_DOUBLE_EQ(RaporSayiOku("12/5"), 12.5);
    // A thousands point and a decimal comma give two commas: no number.
    EXPECT_THROW(RaporSayiOku("1.234,50"), std::runtime_error);
}

TEST(RaporAlani, MetinHarfTipiVeSifir)
{
    TRaporAlani a;
    a.setMetin("A|B");
    EXPECT_EQ(a.Metin(), "A\rB");
    a.setHarfTipi(htBuyukHarf);
    a.setMetin("istanbul ılık");
    EXPECT_EQ(a.Metin(), "İSTANBUL ILIK");
    // Set back to normal, the text stays upper case.
    a.setHarfTipi(htNormal);
    EXPECT_EQ(a.Metin(), "İSTANBUL ILIK");
    a.setHarfTipi(htKucukHarf);
    EXPECT_EQ(a.Metin(), "istanbul ılık");

    TRaporAlani s;
    s.setSifirGoster(true);
    s.setMetin("  ");
    EXPECT_EQ(s.Metin(), "0");

    // While a form description is read the case is not re-applied.
    TRaporAlani o;
    o.setMetin("abc");
    o.OkumaBasla();
    o.setHarfTipi(htBuyukHarf);
    o.Loaded();
    EXPECT_EQ(o.Metin(), "abc");
    EXPECT_EQ(o.HarfTipi(), htBuyukHarf);
}

TEST(RaporAlani, MetinYonuSinirlari)
{
    TRaporAlani a;
    for (int v : {360, -1, 1000}) {
        a.setMetinYonu(45);
        a.setMetinYonu(v);
        EXPECT_EQ(a.MetinYonu(), 0) << v;
    }
    a.setMetinYonu(359);
    EXPECT_EQ(a.MetinYonu(), 359);
}

TEST(RaporAlani, MilimetreDegerleri)
{
    ASSERT_DOUBLE_EQ(EkranDPI(), 96);
    // On a screen: the millimetres are only stored, and after loading they follow the pixels.
    QWidget ekran;
    TRaporAlani a(&ekran);
    a.setGeometry(40, 20, 100, 30);
    a.Loaded();
    EXPECT_FLOAT_EQ(a.Sol(), 10.58f);
    EXPECT_FLOAT_EQ(a.Ust(), 5.29f);
    EXPECT_FLOAT_EQ(a.Genislik(), 26.46f);
    a.setSol(50);
    EXPECT_EQ(a.x(), 40);
    EXPECT_FLOAT_EQ(a.Sol(), 50);

    // On a design surface of layout version 2.3 the millimetres place the field, less the scroll position.
    TRaporTasarimYuzeyi yuzey;
    yuzey.YatayKaydirma = 10;
    TRaporAlani b(&yuzey);
    b.setSol(25.4f);
    EXPECT_EQ(b.x(), 96 - 10);
    b.setGenislik(10);
    EXPECT_EQ(b.width(), 38);
    b.setZoom(200);
    EXPECT_EQ(b.width(), 76);
    EXPECT_EQ(b.x(), 192 - 10);
    // An older layout only stores them.
    yuzey.SurumAlt = 2;
    b.setSol(50);
    EXPECT_EQ(b.x(), 182);
}

TEST(RaporAlani, DegisiklikIsareti)
{
    TRaporAlani a;
    EXPECT_FALSE(a.Degisti());
    a.setSatirArasi(4);
    EXPECT_FALSE(a.Degisti());
    a.setGrupNo(4);
    EXPECT_TRUE(a.Degisti());
    a.setLink(QString(300, 'x'));
    EXPECT_EQ(a.Link().size(), 255);
}

TEST(RaporAlani, CerceveKatmanlari)
{
    struct TDurum
    {
        TCerceveTipi Tip;
        int Genislik;
        QString Katmanlar; // L line, G gap, outermost first
    } durumlar[] = {
        {ctIki, 3, "LGL"},
        {ctUc, 5, "LGLGL"},
        {ctKalinINce, 5, "LLLGL"},
        {ctInceKalin, 5, "LGLLL"},
        {ctInceKAlinInce, 7, "LGLLLGL"},
    };
    for (const TDurum &d : durumlar) {
        TCizimOrtami o;
        o.alan->setCerceveTipi(d.Tip);
        o.alan->setCerceveSol(true);
        o.alan->setCerceveUst(true);
        o.alan->setCerceveSag(true);
        o.alan->setCerceveAlt(true);
        o.alan->setZemin({0x00FF00, 0}); // green background
        const QImage r = o.Ciz();
        EXPECT_EQ(o.alan->Cizgi().Width, d.Genislik);
        QString sol, alt;
        for (int c = 0; c < d.Katmanlar.size(); ++c) {
            sol += Piksel(r, c, 15) == QColor(Qt::black) ? 'L' : (Piksel(r, c, 15) == QColor(Qt::green) ? 'G' : '?');
            const QColor p = Piksel(r, 20, r.height() - 1 - c);
            alt += p == QColor(Qt::black) ? 'L' : (p == QColor(Qt::green) ? 'G' : '?');
        }
        EXPECT_EQ(sol, d.Katmanlar) << int(d.Tip);
        EXPECT_EQ(alt, d.Katmanlar) << int(d.Tip);
        EXPECT_EQ(Piksel(r, d.Genislik, 15), QColor(Qt::green));
    }
}

TEST(RaporAlani, TekCizgiVeKabarikCerceve)
{
    TCizimOrtami o;
    o.alan->setCerceveSol(true);
    o.alan->setCerceveAlt(true);
    o.alan->setCizgi({0x0000FF, 4, 0, 2});
    o.alan->setZemin({0xFFFFFF, 0});
    QImage r = o.Ciz();
    EXPECT_EQ(Piksel(r, 0, 10), QColor(Qt::red));
    EXPECT_EQ(Piksel(r, 1, 10), QColor(Qt::red));
    EXPECT_EQ(Piksel(r, 2, 10), QColor(Qt::white));
    // No frame on the right or top.
    EXPECT_EQ(Piksel(r, 39, 10), QColor(Qt::white));
    EXPECT_EQ(Piksel(r, 20, 0), QColor(Qt::white));

    o.alan->setCizgi({0x000000, 4, 0, 1});
    o.alan->setCerceveSag(true);
    o.alan->setCerceveUst(true);
    o.alan->setCerceve3D(c3Kabarik);
    o.alan->setCerceve3DParlak(0x00FFFF);
    o.alan->setCerceve3DMat(0xFF0000);
    r = o.Ciz();
    EXPECT_EQ(Piksel(r, 0, 10), QColor(Qt::yellow));
    EXPECT_EQ(Piksel(r, 20, 0), QColor(Qt::yellow));
    EXPECT_EQ(Piksel(r, 39, 10), QColor(Qt::blue));
    EXPECT_EQ(Piksel(r, 20, 29), QColor(Qt::blue));
}

TEST(RaporAlani, GradyanlarSatirSatir)
{
    // Parlak red, Mat blue. Kind: where the red (start) and the blue (end) lie. The fill runs from the field's first
    // line to the line at its height, both included, so on a field of 41 lines the step is 1/41 and the last colour
    // falls on the line just below the field.
    const QColor kirmizi(255, 0, 0), mavi(0, 0, 255);
    struct TDurum
    {
        int Tip;
        bool Yatay; // lines across: read a column top to bottom
        QColor Bas, Son;
        bool Ortaya; // from both edges to the middle
    } durumlar[] = {
        {1, true, kirmizi, mavi, false},  {2, true, mavi, kirmizi, false}, {3, false, kirmizi, mavi, false},
        {4, false, mavi, kirmizi, false}, {5, true, kirmizi, mavi, true},  {6, true, mavi, kirmizi, true},
        {7, false, kirmizi, mavi, true},  {8, false, mavi, kirmizi, true},
    };
    auto beklenen = [](const TDurum &d, int i) {
        const int n = 41;
        const double t = d.Ortaya ? 2.0 * std::min(i, n - i) / n : double(i) / n;
        auto k = [t](int a, int b) { return int(std::nearbyint(a + (b - a) * t)); };
        return QColor(k(d.Bas.red(), d.Son.red()), k(d.Bas.green(), d.Son.green()), k(d.Bas.blue(), d.Son.blue()));
    };
    for (const TDurum &d : durumlar) {
        TCizimOrtami o;
        o.alan->setGeometry(0, 0, 41, 41);
        o.alan->setCerceve3DParlak(0x0000FF);
        o.alan->setCerceve3DMat(0xFF0000);
        o.alan->setDolguTipi(d.Tip);
        const QImage r = o.Ciz();
        auto at = [&](int i) { return d.Yatay ? Piksel(r, 20, i) : Piksel(r, i, 20); };
        EXPECT_EQ(at(0), d.Bas) << d.Tip;
        for (int i : {10, 20, 21, 40})
            EXPECT_EQ(at(i), beklenen(d, i)) << d.Tip << " " << i;
        // The middle kinds reach the end colour's side in the middle and come back to the start at both edges.
        if (d.Ortaya) {
            EXPECT_EQ(at(20), at(21)) << d.Tip;
        }
        // One colour per line.
        EXPECT_EQ(d.Yatay ? Piksel(r, 0, 7) : Piksel(r, 7, 0), d.Yatay ? Piksel(r, 40, 7) : Piksel(r, 7, 40));
    }
    // Any other kind fills plainly.
    TCizimOrtami o;
    o.alan->setZemin({0x00FF00, 0});
    o.alan->setDolguTipi(9);
    const QImage r = o.Ciz();
    EXPECT_EQ(Piksel(r, 0, 0), QColor(Qt::green));
    EXPECT_EQ(Piksel(r, 39, 29), QColor(Qt::green));
}

TEST(RaporAlani, SaydamVeYaziRengi)
{
    TCizimOrtami o;
    o.alan->setTransparent(true);
    EXPECT_EQ(Piksel(o.Ciz(), 20, 15), QColor(Qt::magenta));

    // A font colour of clNone draws the text in the background colour: nothing but the background shows.
    TCizimOrtami y;
    y.alan->setGeometry(0, 0, 80, 30);
    y.alan->setZemin({0x00FF00, 0});
    QFont f("DejaVu Sans");
    f.setPointSize(14);
    y.alan->setYaziTipi(f);
    y.alan->setMetin("WWW");
    y.alan->setYaziTipiRengi(clNone);
    QImage r = y.Ciz();
    for (int yy = 0; yy < r.height(); ++yy)
        for (int xx = 0; xx < r.width(); ++xx)
            ASSERT_EQ(Piksel(r, xx, yy), QColor(Qt::green)) << xx << "," << yy;
    y.alan->setYaziTipiRengi(clBlack);
    r = y.Ciz();
    int koyu = 0;
    for (int yy = 0; yy < r.height(); ++yy)
        for (int xx = 0; xx < r.width(); ++xx)
            koyu += qGray(r.pixel(xx, yy)) < 100;
    EXPECT_GT(koyu, 20);
}

TEST(RaporAlani, DonukMetinDikeyUzanir)
{
    TCizimOrtami o;
    o.alan->setGeometry(0, 0, 30, 120);
    QFont f("DejaVu Sans");
    f.setPointSize(10);
    o.alan->setYaziTipi(f);
    o.alan->setMetin("1. ORTAK");
    o.alan->setAlignment(taCenter);
    o.alan->setLayout(tlCenter);
    auto kutu = [](const QImage &r) {
        QRect k;
        for (int yy = 0; yy < r.height(); ++yy)
            for (int xx = 0; xx < r.width(); ++xx)
                if (qGray(r.pixel(xx, yy)) < 128)
                    k |= QRect(xx, yy, 1, 1);
        return k;
    };
    o.alan->setMetinYonu(90);
    const QRect k = kutu(o.Ciz(Qt::white));
    ASSERT_FALSE(k.isEmpty());
    EXPECT_GT(k.height(), 2 * k.width());
    EXPECT_NEAR(k.center().y(), 60, 4);
}

TEST(RaporAlani, SadeceYaziciEkrandaCizilmez)
{
    TCizimOrtami o;
    o.alan->setZemin({0x00FF00, 0});
    o.alan->setSadeceYazici(true);
    EXPECT_EQ(Piksel(o.Ciz(), 5, 5), QColor(Qt::magenta));
    QImage yazici(200, 200, QImage::Format_RGB32);
    yazici.fill(Qt::magenta);
    {
        QPainter p(&yazici);
        o.alan->Yazdir(false, &p);
    }
    EXPECT_EQ(Piksel(yazici, 5, 5), QColor(Qt::green));
    EXPECT_FALSE(o.alan->Yaziyor());

    // Without a shown parent nothing is drawn on the screen.
    TRaporAlani yalniz;
    QImage r(20, 20, QImage::Format_RGB32);
    r.fill(Qt::magenta);
    QPainter p(&r);
    yalniz.Ciz(p, 0, 0);
    EXPECT_EQ(r.pixelColor(5, 5), QColor(Qt::magenta));
}

TEST(RaporAlani, GenisleticiDikdortgenleri)
{
    TRaporAlani a;
    a.resize(41, 21);
    EXPECT_EQ(a.GenisleticiRect(dgnUstSol), QRect(-1, -1, 6, 6));
    EXPECT_EQ(a.GenisleticiRect(dgnUstOrta), QRect(17, -1, 6, 6));
    EXPECT_EQ(a.GenisleticiRect(dgnUstSag), QRect(36, -1, 6, 6));
    EXPECT_EQ(a.GenisleticiRect(dgnOrtaSol), QRect(-1, 7, 6, 6));
    EXPECT_EQ(a.GenisleticiRect(dgnAltSag), QRect(36, 16, 6, 6));
    EXPECT_TRUE(a.GenisleticiRect(dgnYok).isNull());
    // No design surface: no handle under the mouse.
    EXPECT_EQ(a.FareAltindakiGenisletici(QPoint(0, 0)), dgnYok);
}

TEST(RaporAlani, OlcekVeYaziciDonusumu)
{
    TRaporAlani a;
    EXPECT_DOUBLE_EQ(a.ZoomUygula(0), 0);
    a.setZoom(150);
    EXPECT_DOUBLE_EQ(a.ZoomUygula(10), 15);
    // Off the printer the screen length stays.
    EXPECT_DOUBLE_EQ(a.Ekran2YaziciYatay_Olceksiz(96), 96);
}

TEST(RaporAlani, UcRakkamGruplari)
{
    TRaporAlani a;
    a.setMetin("1.234,50");
    a.setUcRakkamArasiBosluk(3);
    EXPECT_EQ(a.CizilecekMetin(), "1 234 50");
    // A layout whose text reads as no number raises, and drawing the field on the screen survives it.
    TCizimOrtami o;
    o.alan->setDuzen("#,##0.00");
    o.alan->setMetin("1.234,50");
    EXPECT_THROW(o.alan->CizilecekMetin(), std::runtime_error);
    QImage r(40, 30, QImage::Format_RGB32);
    QPainter p(&r);
    EXPECT_THROW(o.alan->Ciz(p, 0, 0), std::runtime_error);
    // The painter's state came back whole.
    EXPECT_EQ(p.transform(), QTransform());
    o.alan->repaint();
}

TEST(RaporAlani, ResimDosyasiAranir)
{
    QTemporaryDir klasor;
    QDir(klasor.path()).mkpath("Resimler");
    QImage kirmizi(20, 10, QImage::Format_RGB32);
    kirmizi.fill(Qt::red);
    const QString yol = klasor.filePath("Resimler/logo.png");
    ASSERT_TRUE(kirmizi.save(yol));

    TRaporTasarimYuzeyi yuzey;
    yuzey.DizaynDosyasi = klasor.filePath("rapor.rpr");
    TRaporAlani a(&yuzey);
    a.setResimDosyasi("C:\\Eski Yer\\logo.png");
    EXPECT_EQ(a.ResimDosyasi(), yol);
    EXPECT_EQ(a.Resim().size(), QSize(20, 10));
    // A file found nowhere keeps the picture; an empty name drops it.
    a.setResimDosyasi("yok.png");
    EXPECT_FALSE(a.Resim().isNull());
    a.setResimDosyasi("  ");
    EXPECT_TRUE(a.Resim().isNull());

    // Drawn: shrunk into the box keeping its proportions, centred; a missing file leaves the box undrawn.
    TCizimOrtami o;
    o.alan->setGeometry(0, 0, 10, 30);
    o.alan->setZemin({0x00FF00, 0});
    o.alan->setResimDosyasi(yol);
    QImage r = o.Ciz();
    EXPECT_EQ(Piksel(r, 5, 15), QColor(Qt::red));
    EXPECT_EQ(Piksel(r, 5, 5), QColor(Qt::green));
    QFile::remove(yol);
    r = o.Ciz();
    EXPECT_EQ(Piksel(r, 5, 15), QColor(Qt::magenta));
    EXPECT_EQ(Piksel(r, 5, 5), QColor(Qt::magenta));
}

TEST(RaporAlani, GolgeKardesAlanlar)
{
    TCizimOrtami o;
    o.alan->setGeometry(10, 20, 40, 30);
    o.alan->setGolgeKalinligi(3);
    o.alan->setGolgeUzakligi(2);
    o.Ciz();
    QList<QFrame *> golgeler = o.ebeveyn.findChildren<QFrame *>(Qt::FindDirectChildrenOnly);
    ASSERT_EQ(golgeler.size(), 2);
    QList<QRect> yerler{golgeler[0]->geometry(), golgeler[1]->geometry()};
    EXPECT_TRUE(yerler.contains(QRect(12, 50, 39, 3)));
    EXPECT_TRUE(yerler.contains(QRect(50, 22, 3, 31)));
    o.alan->setGolgeKalinligi(0);
    o.Ciz();
    EXPECT_TRUE(golgeler[0]->isHidden());
    EXPECT_TRUE(golgeler[1]->isHidden());
}
