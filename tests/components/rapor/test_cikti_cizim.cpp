// Drawing a prepared page: sizes in points and millimetres at any device resolution, alignment, wrapping,
// frames, backgrounds, pictures, lines and rectangles, read back from the pixels of an image.

#include "components/rapor/cikti/RaporCizici.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <optional>

namespace CiktiTest {
Rapor::THazirNesne MetinNesnesi(const QRectF &Alan, const QString &Metin, double Boyut);
} // namespace CiktiTest

using namespace Rapor;

namespace {

bool Koyu(QRgb p)
{
    return qGray(p) < 128;
}

// The bounding box of the pixels the test asks for; nullopt when there is none.
template <typename TKosul> std::optional<QRect> Kutu(const QImage &resim, TKosul kosul)
{
    int x0 = resim.width(), y0 = resim.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < resim.height(); ++y) {
        const QRgb *satir = reinterpret_cast<const QRgb *>(resim.constScanLine(y));
        for (int x = 0; x < resim.width(); ++x)
            if (kosul(satir[x])) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    }
    if (x1 < 0)
        return std::nullopt;
    return QRect(QPoint(x0, y0), QPoint(x1, y1));
}

// The page drawn on white at PikselMm, the image claiming Dpi dots per inch.
QImage Ciz(const THazirSayfa &sayfa, double pikselMm, double dpi = 96)
{
    QImage resim(int(sayfa.Genislik * pikselMm), int(sayfa.Yukseklik * pikselMm), QImage::Format_RGB32);
    resim.setDotsPerMeterX(int(dpi / 0.0254));
    resim.setDotsPerMeterY(int(dpi / 0.0254));
    resim.fill(Qt::white);
    QPainter boyaci(&resim);
    SayfaCiz(boyaci, sayfa, pikselMm);
    return resim;
}

THazirSayfa KucukSayfa(const THazirNesne &nesne)
{
    THazirSayfa s;
    s.Genislik = 60;
    s.Yukseklik = 40;
    s.Nesneler.push_back(nesne);
    return s;
}

TEST(CiktiCizim, YaziBoyutuNoktaOlarakHerAygittaAyniOlcekte)
{
    // A capital H of 20 pt: 7.06 mm of em, its cap height about 0.73 em in DejaVu Sans.
    const THazirSayfa sayfa = KucukSayfa(CiktiTest::MetinNesnesi(QRectF(5, 5, 50, 20), QStringLiteral("HHH"), 20));
    const double beklenenMm = 20 / 72.0 * 25.4 * 0.73;
    struct TDurum
    {
        double PikselMm, Dpi;
    };
    const std::vector<TDurum> durumlar = {{4, 96}, {8, 96}, {8, 600}, {8, 72}, {12, 1200}, {2, 300}};
    for (const TDurum &d : durumlar) {
        const auto kutu = Kutu(Ciz(sayfa, d.PikselMm, d.Dpi), Koyu);
        ASSERT_TRUE(kutu) << d.PikselMm << " " << d.Dpi;
        const double yukseklikMm = kutu->height() / d.PikselMm;
        EXPECT_NEAR(yukseklikMm, beklenenMm, 0.12 * beklenenMm + 1.0 / d.PikselMm)
            << "PikselMm " << d.PikselMm << " dpi " << d.Dpi;
        // The ink starts at the area's left edge plus the inner gap and the letter's side bearing (0.7 mm),
        // whatever the scale.
        EXPECT_NEAR(kutu->left() / d.PikselMm, 6.2, 0.2 + 1.0 / d.PikselMm) << d.PikselMm << " " << d.Dpi;
    }
}

TEST(CiktiCizim, YatayVeDikeyHizalama)
{
    struct TDurum
    {
        TYatayHizalama Yatay;
        TDikeyHizalama Dikey;
        double SolMm, SagMm, UstMm, AltMm; // where the ink may lie within the area 10..50 x 10..30
    };
    const std::vector<TDurum> durumlar = {
        {TYatayHizalama::Sol, TDikeyHizalama::Ust, 10, 25, 10, 17},
        {TYatayHizalama::Sag, TDikeyHizalama::Alt, 35, 50, 23, 30},
        {TYatayHizalama::Orta, TDikeyHizalama::Orta, 22, 38, 16, 24},
    };
    for (const TDurum &d : durumlar) {
        THazirNesne n = CiktiTest::MetinNesnesi(QRectF(10, 10, 40, 20), QStringLiteral("ABC"), 12);
        n.Yatay = d.Yatay;
        n.Dikey = d.Dikey;
        const auto kutu = Kutu(Ciz(KucukSayfa(n), 10), Koyu);
        ASSERT_TRUE(kutu);
        EXPECT_GE(kutu->left() / 10.0, d.SolMm) << int(d.Yatay);
        EXPECT_LE(kutu->right() / 10.0, d.SagMm) << int(d.Yatay);
        EXPECT_GE(kutu->top() / 10.0, d.UstMm) << int(d.Dikey);
        EXPECT_LE(kutu->bottom() / 10.0, d.AltMm) << int(d.Dikey);
    }
}

TEST(CiktiCizim, KelimeKaydirmaVeTasanMetinKirpilir)
{
    const QString uzun = QStringLiteral("Bu metin dar bir alana sığmayacak kadar uzun bir cümledir");
    THazirNesne n = CiktiTest::MetinNesnesi(QRectF(10, 5, 20, 30), uzun, 10);
    const auto kaydirilan = Kutu(Ciz(KucukSayfa(n), 10), Koyu);
    ASSERT_TRUE(kaydirilan);
    // Several lines, all inside the area's width.
    EXPECT_GT(kaydirilan->height() / 10.0, 3 * 3.5 * 0.9);
    EXPECT_GE(kaydirilan->left(), 100);
    EXPECT_LE(kaydirilan->right(), 300);

    n.KelimeKaydir = false;
    const auto tekSatir = Kutu(Ciz(KucukSayfa(n), 10), Koyu);
    ASSERT_TRUE(tekSatir);
    EXPECT_LT(tekSatir->height() / 10.0, 5.0);
    EXPECT_LE(tekSatir->right(), 300); // cut at the area's right edge
    EXPECT_GE(tekSatir->right(), 290);

    // Justified: the first line of a wrapped text reaches the right edge, the last one does not.
    n = CiktiTest::MetinNesnesi(QRectF(10, 5, 40, 30), uzun, 10);
    const auto ilkSatirSagi = [&](TYatayHizalama hiza) {
        n.Yatay = hiza;
        const QImage resim = Ciz(KucukSayfa(n), 10);
        // The first line lies within the top 4.5 mm of the text.
        return Kutu(resim.copy(0, 50, resim.width(), 45), Koyu)->right();
    };
    EXPECT_NEAR(ilkSatirSagi(TYatayHizalama::IkiYana), 495, 6);
    EXPECT_LT(ilkSatirSagi(TYatayHizalama::Sol), 485);

    // Line breaks of the text are kept.
    n = CiktiTest::MetinNesnesi(QRectF(10, 5, 40, 30), QStringLiteral("A\nB\r\nC"), 10);
    const auto satirlar = Kutu(Ciz(KucukSayfa(n), 10), Koyu);
    ASSERT_TRUE(satirlar);
    EXPECT_GT(satirlar->height() / 10.0, 2 * 3.5);
    EXPECT_LT(satirlar->width() / 10.0, 4.0);
}

TEST(CiktiCizim, CerceveZeminResimCizgiDikdortgen)
{
    const auto renkli = [](QColor renk) {
        return [renk](QRgb p) {
            return std::abs(qRed(p) - renk.red()) < 40 && std::abs(qGreen(p) - renk.green()) < 40 &&
                   std::abs(qBlue(p) - renk.blue()) < 40;
        };
    };
    const double pm = 10;

    // A framed text on a green background: the frame's lines on the edges, the background inside.
    THazirNesne cerceveli = CiktiTest::MetinNesnesi(QRectF(10, 10, 30, 10), QString(), 10);
    cerceveli.Zemin = QColor(0, 200, 0);
    cerceveli.Cerceve.Sol = cerceveli.Cerceve.Ust = cerceveli.Cerceve.Sag = cerceveli.Cerceve.Alt = true;
    cerceveli.Cerceve.Kalinlik = 0.5;
    cerceveli.Cerceve.Renk = QColor(0, 0, 255);
    QImage resim = Ciz(KucukSayfa(cerceveli), pm);
    const auto zemin = Kutu(resim, renkli(QColor(0, 200, 0)));
    const auto cerceve = Kutu(resim, renkli(QColor(0, 0, 255)));
    ASSERT_TRUE(zemin && cerceve);
    EXPECT_NEAR(cerceve->left(), 100 - 2.5, 2);
    EXPECT_NEAR(cerceve->right(), 400 + 2.5, 2);
    EXPECT_NEAR(cerceve->height(), 100 + 5, 3);
    EXPECT_TRUE(cerceve->contains(*zemin));
    EXPECT_EQ(resim.pixel(250, 150), qRgb(0, 200, 0));
    EXPECT_EQ(resim.pixel(250, 100), qRgb(0, 0, 255));

    // A picture twice as wide as high in a square area keeps its shape, centred; without Orantili it fills.
    QImage kirmizi(200, 100, QImage::Format_RGB32);
    kirmizi.fill(Qt::red);
    THazirNesne resimli;
    resimli.Tur = TNesneTuru::Resim;
    resimli.Alan = QRectF(10, 5, 20, 20);
    resimli.Resim = QSharedPointer<const QImage>::create(kirmizi);
    auto alan = Kutu(Ciz(KucukSayfa(resimli), pm), renkli(Qt::red));
    ASSERT_TRUE(alan);
    EXPECT_NEAR(alan->width(), 200, 2);
    EXPECT_NEAR(alan->height(), 100, 2);
    EXPECT_NEAR(alan->top(), 100, 2);
    resimli.Orantili = false;
    alan = Kutu(Ciz(KucukSayfa(resimli), pm), renkli(Qt::red));
    ASSERT_TRUE(alan);
    EXPECT_NEAR(alan->height(), 200, 2);

    // A horizontal line of 1 mm, a rectangle outlined and filled.
    THazirNesne cizgi;
    cizgi.Tur = TNesneTuru::Cizgi;
    cizgi.Alan = QRectF(5, 20, 40, 0);
    cizgi.Cerceve.Kalinlik = 1;
    alan = Kutu(Ciz(KucukSayfa(cizgi), pm), Koyu);
    ASSERT_TRUE(alan);
    EXPECT_NEAR(alan->width(), 400, 2);
    EXPECT_NEAR(alan->height(), 10, 2);
    EXPECT_NEAR(alan->center().y(), 200, 2);

    THazirNesne kutu;
    kutu.Tur = TNesneTuru::Dikdortgen;
    kutu.Alan = QRectF(10, 10, 20, 10);
    kutu.Zemin = QColor(255, 255, 0);
    kutu.Cerceve.Kalinlik = 0.4;
    resim = Ciz(KucukSayfa(kutu), pm);
    EXPECT_EQ(resim.pixel(200, 150), qRgb(255, 255, 0));
    EXPECT_TRUE(Koyu(resim.pixel(200, 100)));
    EXPECT_TRUE(Koyu(resim.pixel(100, 150)));
    EXPECT_EQ(resim.pixel(350, 150), qRgb(255, 255, 255));
}

TEST(CiktiCizim, KayikSayfaOrijindenCizilir)
{
    // The preview moves the painter to each page: the page draws from the painter's origin.
    const THazirSayfa sayfa = KucukSayfa(CiktiTest::MetinNesnesi(QRectF(0, 0, 20, 10), QStringLiteral("X"), 12));
    QImage resim(1000, 600, QImage::Format_RGB32);
    resim.fill(Qt::white);
    {
        QPainter boyaci(&resim);
        boyaci.translate(500, 200);
        SayfaCiz(boyaci, sayfa, 5);
    }
    const auto kutu = Kutu(resim, Koyu);
    ASSERT_TRUE(kutu);
    EXPECT_GE(kutu->left(), 500);
    EXPECT_GE(kutu->top(), 200);
    EXPECT_LT(kutu->right(), 600);
}

} // namespace

// A name taller than its one-line cell (it wraps to two lines) shows its first line whole, the marks of its
// capitals included ("Öztürk", not "Oztürk"): the ink starts below the cell's top edge, not cut at it.
TEST(CiktiCizim, ATextTallerThanItsCellKeepsItsFirstLineWhole)
{
    for (const TDikeyHizalama dikey : {TDikeyHizalama::Orta, TDikeyHizalama::Alt, TDikeyHizalama::Ust}) {
        THazirNesne n = CiktiTest::MetinNesnesi(QRectF(10, 10, 24, 4.5), QStringLiteral("Öztürk Çağlayan Özel"), 8);
        n.KelimeKaydir = true;
        n.Dikey = dikey;
        const QImage resim = Ciz(KucukSayfa(n), 20, 300);
        const auto kutu = Kutu(resim, Koyu);
        ASSERT_TRUE(kutu) << int(dikey);
        // 20 px a mm: the cell is rows 200..290; the dieresis of the Ö must stand free of row 200
        EXPECT_GT(kutu->top(), 201) << int(dikey);
        EXPECT_LE(kutu->bottom(), 290) << int(dikey);
    }
}
