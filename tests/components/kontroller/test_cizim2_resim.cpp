/*
 * Checks the image list, window opacity, the built-in button images and the second drawing panel
 * by their visible results: pixels, sizes, opacity and return values. The image list tests draw
 * small synthetic pictures onto a plain blue canvas and read single pixels back, so a wrong offset
 * or a wrong transparent colour shows up as a wrong colour at a known point. Copying and streaming
 * are judged by comparing two lists item by item. The tests share no state; each builds its own
 * lists, widgets and streams.
 */
#include "components/kontroller/CizilenDugme.h"
#include "components/kontroller/OrnekPanel_G2.h"
#include "components/kontroller/ResimListesi.h"
#include "components/kontroller/Saydamlik.h"

#include <QBuffer>
#include <QDataStream>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

namespace {

// The centre square covers pixels 2 and 3 in both directions, so the corners keep the background
// colour. That includes the bottom-left pixel, from which the list takes its default transparent
// colour.
QImage KareResim(QRgb zemin, QRgb orta)
{
    QImage r(6, 6, QImage::Format_RGB32);
    r.fill(zemin);
    for (int y = 2; y < 4; ++y)
        for (int x = 2; x < 4; ++x)
            r.setPixel(x, y, orta);
    return r;
}

// No picture drawn here contains this blue, so a blue pixel after drawing means that nothing was
// painted there.
QImage Tuval()
{
    QImage t(20, 20, QImage::Format_RGB32);
    t.fill(qRgb(0, 0, 255));
    return t;
}

} // namespace

TEST(ResimListesi, CizVeGecirgenlik)
{
    TResimListesi liste;
    TXResim *oge = liste.Resimler().Add();
    oge->SetResim(KareResim(qRgb(255, 0, 255), qRgb(255, 0, 0)));
    EXPECT_EQ(oge->Index(), 0);
    EXPECT_EQ(oge->Collection()->Owner(), &liste);

    QImage t = Tuval();
    {
        // The block ends the painter before the pixels are read and before t is replaced by a
        // fresh canvas; an image must not be reassigned while a painter is active on it.
        QPainter p(&t);
        liste.Ciz(p, 5, 5, 0);
    }
    // Drawn at (5, 5), the 6 × 6 picture covers 5 to 10. Canvas (5, 5) is its corner (0, 0), (7,
    // 7) is its centre pixel (2, 2), and (4, 4) lies just outside.
    EXPECT_EQ(t.pixel(5, 5), qRgb(255, 0, 255));
    EXPECT_EQ(t.pixel(7, 7), qRgb(255, 0, 0));
    EXPECT_EQ(t.pixel(4, 4), qRgb(0, 0, 255));

    // Transparent without a colour of its own: the bottom-left pixel's colour is left out.
    oge->SetGecirgen(true);
    t = Tuval();
    {
        QPainter p(&t);
        liste.Ciz(p, 5, 5, 0);
    }
    EXPECT_EQ(t.pixel(5, 5), qRgb(0, 0, 255));
    EXPECT_EQ(t.pixel(7, 7), qRgb(255, 0, 0));
    // With a colour: that one goes instead.
    oge->SetGecirgenRenk(0x0000FF); // red as $00BBGGRR
    t = Tuval();
    {
        QPainter p(&t);
        liste.Ciz(p, 5, 5, 0);
    }
    // The item's own colour replaces the corner rule and does not add to it: the magenta
    // background is painted again, while the red centre lets the canvas through.
    EXPECT_EQ(t.pixel(5, 5), qRgb(255, 0, 255));
    EXPECT_EQ(t.pixel(7, 7), qRgb(0, 0, 255));

    // An index outside the collection is the list's index error.
    QPainter p(&t);
    // With one item in the list, 0 is the sole valid index, so 1 and -1 test the nearest wrong
    // value on either side.
    EXPECT_THROW(liste.Ciz(p, 0, 0, 1), std::out_of_range);
    EXPECT_THROW(liste.Ciz(p, 0, 0, -1), std::out_of_range);
    try {
        liste.Ciz(p, 0, 0, 3);
    } catch (const std::out_of_range &h) {
        // The comparison is byte for byte, so the message, its Turkish letters and the rejected
        // index in brackets must stay exactly as they are.
        EXPECT_STREQ(h.what(), "Liste dizini sınırların dışında (3)");
    }
}

TEST(ResimListesi, BosResimDosyadanCizilir)
{
    // The folder and the picture in it are removed when klasor goes out of scope, so it has to
    // outlive the drawing.
    QTemporaryDir klasor;
    const QString dosya = klasor.filePath("kare.png");
    ASSERT_TRUE(KareResim(qRgb(0, 255, 0), qRgb(0, 255, 0)).save(dosya));
    TResimListesi liste;
    TXResim *oge = liste.Resimler().Add();
    // The item gets a file name but no picture, which is the case where drawing falls back to the
    // file.
    oge->DosyaAdi = dosya;
    QImage t = Tuval();
    {
        QPainter p(&t);
        liste.Ciz(p, 2, 2, 0);
    }
    EXPECT_EQ(t.pixel(3, 3), qRgb(0, 255, 0));
    EXPECT_TRUE(oge->Resim().isNull()); // drawn from the file, not kept
    // A missing file draws nothing.
    oge->DosyaAdi = klasor.filePath("yok.png");
    t = Tuval();
    {
        QPainter p(&t);
        liste.Ciz(p, 2, 2, 0);
    }
    EXPECT_EQ(t.pixel(3, 3), qRgb(0, 0, 255));
}

TEST(ResimListesi, AtamaVeAkisKopyalar)
{
    TResimListesi kaynak;
    TXResim *a = kaynak.Resimler().Add();
    a->SetResim(KareResim(qRgb(1, 2, 3), qRgb(200, 100, 50)));
    a->DosyaAdi = "a.bmp";
    a->SetGecirgen(true);
    a->SetGecirgenRenk(0x123456);
    TXResim *b = kaynak.Resimler().Add();
    b->SetResim(KareResim(qRgb(9, 9, 9), qRgb(0, 0, 0)));
    b->SetResimTipi(pf8bit);
    b->DosyaAdi = "b.bmp";

    // The ASSERT on the counts leaves the lambda at once, so the loop never asks the second list
    // for an item it lacks. Pictures are converted to one format first, so that the comparison is
    // about colours and not about storage.
    auto ayni = [](const TResimListesi &x, const TResimListesi &y) {
        ASSERT_EQ(x.Resimler().Count(), y.Resimler().Count());
        for (int i = 0; i < x.Resimler().Count(); ++i) {
            const TXResim *p = x.Resimler().Items(i), *q = y.Resimler().Items(i);
            EXPECT_EQ(p->DosyaAdi, q->DosyaAdi) << i;
            EXPECT_EQ(p->Gecirgen(), q->Gecirgen()) << i;
            EXPECT_EQ(p->GecirgenRenk(), q->GecirgenRenk()) << i;
            EXPECT_EQ(p->ResimTipi(), q->ResimTipi()) << i;
            EXPECT_EQ(p->Resim().convertToFormat(QImage::Format_RGB32),
                      q->Resim().convertToFormat(QImage::Format_RGB32))
                << i;
        }
    };

    TResimListesi hedef;
    // This older item must vanish: the assignment replaces the contents, and appending would give
    // three items against the source's two.
    hedef.Resimler().Add()->DosyaAdi = "eski";
    hedef.SetResimler(kaynak.Resimler());
    ayni(kaynak, hedef);
    // Own copies: changing the source later leaves the copy.
    a->SetResim(KareResim(qRgb(0, 0, 0), qRgb(0, 0, 0)));
    EXPECT_EQ(hedef.Resimler().Items(0)->Resim().pixel(2, 2), qRgb(200, 100, 50));
    EXPECT_EQ(b->ResimTipi(), pf8bit);
    EXPECT_EQ(b->Resim().format(), QImage::Format_Indexed8);

    // Kept with a form and read back.
    QByteArray veri;
    {
        QDataStream yaz(&veri, QIODevice::WriteOnly);
        ResimListesiniYaz(yaz, kaynak);
    }
    TResimListesi okunan;
    {
        QDataStream oku(veri);
        ResimListesiniOku(oku, okunan);
    }
    ayni(kaynak, okunan);

    // A damaged stream is refused and the list keeps what it had.
    QByteArray kesik = veri.left(veri.size() / 2);
    // At this point okunan still holds the two items of the good read. Comparing it with the
    // source after the throw therefore shows that a failed read replaces nothing partway.
    QDataStream bozuk(kesik);
    EXPECT_THROW(ResimListesiniOku(bozuk, okunan), std::runtime_error);
    ayni(kaynak, okunan);
}

TEST(ResimListesi, PikselBicimleri)
{
    // QImage has no 4-bit format, so pf4bit shares the 8-bit indexed one with pf8bit. The stored
    // kind, not the image format, tells the two apart.
    struct Durum
    {
        TResimTipi tip;
        QImage::Format bicim;
    } durumlar[] = {{pf1bit, QImage::Format_Mono},     {pf4bit, QImage::Format_Indexed8},
                    {pf8bit, QImage::Format_Indexed8}, {pf15bit, QImage::Format_RGB555},
                    {pf16bit, QImage::Format_RGB16},   {pf24bit, QImage::Format_RGB888},
                    {pf32bit, QImage::Format_ARGB32},  {pfDevice, QImage::Format_RGB32}};
    for (const Durum &d : durumlar) {
        TResimListesi liste;
        TXResim *oge = liste.Resimler().Add();
        oge->SetResim(KareResim(qRgb(255, 255, 255), qRgb(255, 0, 0)));
        oge->SetResimTipi(d.tip);
        EXPECT_EQ(oge->ResimTipi(), d.tip) << int(d.tip);
        EXPECT_EQ(oge->Resim().format(), d.bicim) << int(d.tip);
    }
    TResimListesi liste;
    TXResim *oge = liste.Resimler().Add();
    oge->SetResim(KareResim(qRgb(255, 255, 255), qRgb(255, 0, 0)));
    oge->SetResimTipi(pf4bit);
    // The 16-colour limit shows up in the size of the colour table, and the red centre must
    // survive the reduction.
    EXPECT_LE(oge->Resim().colorCount(), 16);
    EXPECT_EQ(oge->Resim().pixel(2, 2), qRgb(255, 0, 0));
}

TEST(Saydamlik, AlfaVeKapatma)
{
    QWidget pencere;
    pencere.resize(50, 50);
    EXPECT_FALSE(PencereKatmanli(&pencere));
    PencereSaydamligiAyarla(&pencere, true, false, 0, 128);
    EXPECT_TRUE(PencereKatmanli(&pencere));
    // 128 / 255 is about 0.502. The tolerance of 0.01 is wider than one alpha step, 1 / 255 or
    // about 0.004, so rounding to whole steps passes.
    EXPECT_NEAR(pencere.windowOpacity(), 128 / 255.0, 0.01);
    PencereSaydamligiAyarla(&pencere, true, false, 0, 255);
    EXPECT_NEAR(pencere.windowOpacity(), 1.0, 0.01);
    PencereSaydamligiAyarla(&pencere, true, false, 0, 0);
    EXPECT_NEAR(pencere.windowOpacity(), 0.0, 0.01);
    // Off: opaque again and no longer layered.
    PencereSaydamligiAyarla(&pencere, false, false, 0, 0);
    EXPECT_FALSE(PencereKatmanli(&pencere));
    // The alpha passed with the switch-off is 0, yet the window ends up opaque: alpha does not
    // count once layering is off.
    EXPECT_NEAR(pencere.windowOpacity(), 1.0, 0.01);

    // A window that was never layered is only redrawn.
    QWidget duz;
    // Opacity set directly on the widget does not mark it as layered, so switching off has nothing
    // to undo and must leave the 0.5 alone.
    duz.setWindowOpacity(0.5);
    PencereSaydamligiAyarla(&duz, false, false, 0, 0);
    EXPECT_FALSE(PencereKatmanli(&duz));
    EXPECT_NEAR(duz.windowOpacity(), 0.5, 0.01);
}

TEST(Saydamlik, YapilamayanOznitelikYanlisDoner)
{
    // A child is no window of its own: the call reports false and the child stays as it is but for its mark.
    QWidget ebeveyn;
    auto *cocuk = new QWidget(&ebeveyn);
    EXPECT_FALSE(KatmanOzellikleriniAyarla(cocuk, 0, 100, LWA_ALPHA));
    PencereSaydamligiAyarla(cocuk, true, false, 0, 100);
    EXPECT_TRUE(PencereKatmanli(cocuk));
    EXPECT_NEAR(cocuk->windowOpacity(), 1.0, 0.01);
    EXPECT_FALSE(KatmanOzellikleriniAyarla(nullptr, 0, 100, LWA_ALPHA));

    // A key colour is not honoured; the alpha that comes with it is.
    QWidget pencere;
    // A false result does not mean that nothing changed: the alpha of 100, about 0.392, is applied
    // although the call reports failure for the key colour.
    EXPECT_FALSE(KatmanOzellikleriniAyarla(&pencere, 0xFF00FF, 100, LWA_ALPHA | LWA_COLORKEY));
    EXPECT_NEAR(pencere.windowOpacity(), 100 / 255.0, 0.01);
    EXPECT_TRUE(KatmanOzellikleriniAyarla(&pencere, 0, 200, LWA_ALPHA));
    EXPECT_NEAR(pencere.windowOpacity(), 200 / 255.0, 0.01);
}

TEST(YerlesikResimler, AdlarVeBoyutlar)
{
    struct Durum
    {
        const char *ad;
        QSize boyut;
    } durumlar[] = {{"LISTE_ASAGI01", {12, 10}}, {"DU_TARIH04", {12, 12}}, {"TAKVIM_SOL02", {16, 16}},
                    {"TAKVIM_SAG03", {16, 16}},  {"DU_SEC01", {16, 16}},   {"DU_RENK02", {16, 16}},
                    {"SPIN_YUKARI01", {9, 6}},   {"SPIN_ASAGI04", {9, 6}}};
    for (const Durum &d : durumlar) {
        const QImage r = YerlesikDugmeResmi(QLatin1String(d.ad));
        EXPECT_EQ(r.size(), d.boyut) << d.ad;
        // The key colour at both corners the buttons read it from.
        EXPECT_EQ(r.pixel(0, 0), r.pixel(0, r.height() - 1)) << d.ad;
    }
    // An unknown state number and an unknown name both give a null image, so a caller can detect
    // them with isNull.
    EXPECT_TRUE(YerlesikDugmeResmi("DU_TARIH05").isNull());
    EXPECT_TRUE(YerlesikDugmeResmi("YOK01").isNull());
    // The states differ in their pixels.
    EXPECT_NE(YerlesikDugmeResmi("TAKVIM_SAG01"), YerlesikDugmeResmi("TAKVIM_SAG02"));
    EXPECT_NE(YerlesikDugmeResmi("TAKVIM_SAG02"), YerlesikDugmeResmi("TAKVIM_SAG03"));
}

TEST(OrnekPanel, CizimKontrolleri2Cizilir)
{
    std::unique_ptr<QWidget> panel(CizimKontrolleri2OrnekPaneli());
    // The panel is never shown, so it is brought to its preferred size before grab renders it.
    panel->adjustSize();
    const QImage resim = panel->grab().toImage();
    ASSERT_FALSE(resim.isNull());
    EXPECT_GT(resim.width(), 200);
    EXPECT_GT(resim.height(), 150);
}
