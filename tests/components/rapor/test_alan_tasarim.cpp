// The design surface side of the report field: group selection with Shift, the ruler, resizing with handles,
// snapping, the edge scrolling steps, and moving a selection.

#include "components/rapor/alan/RaporAlani.h"
#include "components/rapor/alan/RaporTasarimYuzeyi.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

using namespace Rapor;

namespace {

struct TYuzeyOrtami
{
    TRaporTasarimYuzeyi yuzey;
    QList<TRaporAlani *> alanlar;
    explicit TYuzeyOrtami(QList<int> gruplar)
    {
        yuzey.resize(800, 600);
        int x = 10;
        for (int g : gruplar) {
            auto *a = new TRaporAlani(&yuzey);
            a->setGeometry(x, 20, 40, 20);
            a->setGrupNo(g);
            alanlar << a;
            x += 60;
        }
    }
};

} // namespace

TEST(RaporTasarim, ShiftIleGrupSecimi)
{
    TYuzeyOrtami o({3, 0, 3, 5});
    o.yuzey.Tuslar = Qt::ShiftModifier;
    o.yuzey.AlanaBasildi(o.alanlar[0], {5, 5}, Qt::LeftButton);
    EXPECT_TRUE(o.alanlar[0]->Secildi());
    EXPECT_TRUE(o.alanlar[2]->Secildi());
    EXPECT_FALSE(o.alanlar[1]->Secildi());
    EXPECT_FALSE(o.alanlar[3]->Secildi());
    EXPECT_EQ(o.yuzey.Secilenler.size(), 2);
    EXPECT_EQ(o.alanlar[2]->OrjinaleUzaklik, QPoint(120, 0));
    EXPECT_FALSE(o.yuzey.Surukleniyor);

    o.yuzey.AlanaBasildi(o.alanlar[2], {5, 5}, Qt::LeftButton);
    EXPECT_FALSE(o.alanlar[0]->Secildi());
    EXPECT_FALSE(o.alanlar[2]->Secildi());
    EXPECT_TRUE(o.yuzey.Secilenler.isEmpty());

    // Without Shift a field outside the selection replaces it.
    o.yuzey.Tuslar = {};
    o.yuzey.AlanaBasildi(o.alanlar[1], {5, 5}, Qt::LeftButton);
    o.yuzey.AlanBirakildiIsle(o.alanlar[1], Qt::LeftButton);
    o.yuzey.AlanaBasildi(o.alanlar[3], {5, 5}, Qt::LeftButton);
    EXPECT_FALSE(o.alanlar[1]->Secildi());
    EXPECT_TRUE(o.alanlar[3]->Secildi());
    EXPECT_EQ(o.yuzey.Secilenler, QList<TRaporAlani *>{o.alanlar[3]});
}

TEST(RaporTasarim, SecimiTasima)
{
    TYuzeyOrtami o({0, 0});
    int tasindi = 0;
    QRect tasinan;
    o.yuzey.AlanlarTasindi = [&](TRaporAlani *) { ++tasindi; };
    o.yuzey.AlanTasiniyor = [&](TRaporAlani *, const QRect &r) { tasinan = r; };
    o.yuzey.Tuslar = {};
    o.yuzey.AlanaBasildi(o.alanlar[0], {5, 5}, Qt::LeftButton);
    o.yuzey.AlanBirakildiIsle(o.alanlar[0], Qt::LeftButton);
    // A second press on the selected field starts dragging.
    o.yuzey.AlanaBasildi(o.alanlar[0], {5, 5}, Qt::LeftButton);
    ASSERT_TRUE(o.yuzey.Surukleniyor);
    o.yuzey.AlanUzerindeHareket(o.alanlar[0], {43, 5});
    EXPECT_EQ(tasinan, QRect(48, 20, 40, 20));
    EXPECT_EQ(o.yuzey.Cerceveler().size(), 1);
    o.yuzey.AlanBirakildiIsle(o.alanlar[0], Qt::LeftButton);
    EXPECT_EQ(tasindi, 1);
    EXPECT_EQ(o.alanlar[0]->pos(), QPoint(48, 20));
    EXPECT_FLOAT_EQ(o.alanlar[0]->Sol(), 12.7f);
    EXPECT_TRUE(o.yuzey.Cerceveler().isEmpty());
    EXPECT_EQ(o.alanlar[1]->pos(), QPoint(70, 20));
}

TEST(RaporTasarim, SolUsttenSagAltinOtesineBoyutlandirma)
{
    TYuzeyOrtami o({0});
    TRaporAlani *a = o.alanlar[0];
    o.yuzey.Tuslar = {};
    o.yuzey.AlanaBasildi(a, {20, 10}, Qt::LeftButton);
    ASSERT_TRUE(a->Secildi());
    o.yuzey.AlanBirakildiIsle(a, Qt::LeftButton);
    o.yuzey.AlanaBasildi(a, {0, 0}, Qt::LeftButton);
    ASSERT_EQ(a->AktifGenisletici(), dgnUstSol);
    // Dragged to exactly the bottom-right corner: width and height at least 1.
    o.yuzey.AlanUzerindeHareket(a, {40, 20});
    QRect r = o.yuzey.Cerceveler().value(0);
    EXPECT_EQ(r, QRect(50, 40, 1, 1));
    // Dragged past it: turned over and proper.
    o.yuzey.AlanUzerindeHareket(a, {70, 50});
    r = o.yuzey.Cerceveler().value(0);
    EXPECT_EQ(r, QRect(50, 40, 30, 30));
    int boyutlandi = 0;
    o.yuzey.AlanBoyutlandi = [&](TRaporAlani *) { ++boyutlandi; };
    o.yuzey.AlanBirakildiIsle(a, Qt::LeftButton);
    EXPECT_EQ(a->geometry(), QRect(50, 40, 30, 30));
    EXPECT_FLOAT_EQ(a->Genislik(), 7.94f);
    EXPECT_EQ(boyutlandi, 1);
    EXPECT_EQ(a->AktifGenisletici(), dgnYok);

    // A locked surface offers no handles.
    o.yuzey.Kilitli = true;
    EXPECT_EQ(a->FareAltindakiGenisletici({0, 0}), dgnYok);
}

TEST(RaporTasarim, IzgarayaYapisma)
{
    TYuzeyOrtami o({0});
    TRaporAlani *a = o.alanlar[0];
    o.yuzey.IzgaraYapistir = true;
    o.yuzey.IzgaraYatayAdim = 10;
    o.yuzey.IzgaraDikeyAdim = 10;
    QRect r(27, 33, 40, 20);
    o.yuzey.Tuslar = {};
    a->YapismaKontrol(r);
    EXPECT_EQ(r.topLeft(), QPoint(27, 33));
    o.yuzey.Tuslar = Qt::ControlModifier;
    a->YapismaKontrol(r);
    EXPECT_EQ(r, QRect(20, 30, 40, 20));
    // At zoom 200 the step is 20; the scroll position counts.
    o.yuzey.Zoom = 200;
    o.yuzey.YatayKaydirma = 5;
    r = QRect(27, 33, 40, 20);
    a->YapismaKontrol(r);
    EXPECT_EQ(r.topLeft(), QPoint(15, 20));

    QRect t(10, 10, 40, 20);
    o.yuzey.Zoom = 200;
    a->RectTersOlceklendir(t);
    EXPECT_EQ(t, QRect(5, 5, 20, 10));
}

TEST(RaporTasarim, KenarKaydirmaAdimlari)
{
    const QList<QPair<int, int>> tablo = {{-3, 2}, {0, 2},  {1, 1},   {2, 1},   {3, 2},   {4, 2},   {5, 3},
                                          {6, 3},  {7, 4},  {8, 4},   {9, 5},   {10, 5},  {11, 8},  {20, 8},
                                          {21, 9}, {30, 9}, {31, 10}, {40, 10}, {41, 11}, {50, 11}, {51, 12}};
    for (const auto &[uzaklik, adim] : tablo)
        EXPECT_EQ(KaydirmaAdimi(uzaklik), adim) << uzaklik;

    TRaporTasarimYuzeyi y;
    y.resize(200, 100);
    EXPECT_FALSE(y.KenardaKaydir({100, 50}));
    EXPECT_TRUE(y.KenardaKaydir({195, 50}));
    EXPECT_EQ(y.YatayKaydirma, 3);
    EXPECT_GT(y.YatayCetvel.Ofset(), 0);
    // Not below 0.
    y.YatayKaydirma = 0;
    EXPECT_FALSE(y.KenardaKaydir({0, 50}));
}

TEST(RaporTasarim, CetvelCentimetreRakami)
{
    TRaporCetveli c;
    c.MmPiksel = 3.78;
    c.ZeminRengi = 0xFFFFFF;
    c.CizgiRengi = 0x000000;
    c.RakamRengi = 0x0000FF; // red numbers
    QImage tuval(400, 26, QImage::Format_RGB32);
    tuval.fill(Qt::white);
    {
        QPainter p(&tuval);
        c.Ciz(p, tuval.size(), 96);
    }
    // The centimetre tick of 1 at 37 pixels runs down to 22 in the tick colour itself (its top under the number).
    EXPECT_EQ(tuval.pixelColor(37, 16), QColor(Qt::black));
    EXPECT_EQ(tuval.pixelColor(37, 22), QColor(Qt::black));
    // An ordinary millimetre tick is lighter and shorter.
    EXPECT_EQ(tuval.pixelColor(3, 18), QColor(64, 64, 64));
    EXPECT_EQ(tuval.pixelColor(3, 14), QColor(Qt::white));
    EXPECT_EQ(tuval.pixelColor(18, 14), QColor(32, 32, 32));
    // The number 1 is written in red near the tick.
    int kirmizi = 0;
    for (int y = 0; y < 11; ++y)
        for (int x = 30; x < 45; ++x)
            kirmizi += tuval.pixelColor(x, y).red() > 200 && tuval.pixelColor(x, y).green() < 100;
    EXPECT_GT(kirmizi, 0);

    // Scrolled by 5 mm: the tick of 1 cm moves left by the scaled offset.
    c.setOfset(5);
    tuval.fill(Qt::white);
    {
        QPainter p(&tuval);
        c.Ciz(p, tuval.size(), 96);
    }
    EXPECT_EQ(tuval.pixelColor(18, 16), QColor(Qt::black));
}
