/*
 * Checks the colour arithmetic and the gradient fills of the controls against exact values. A
 * TRenk holds red in its low byte and blue in its third, the reverse of a QRgb, so the gradient
 * tests paint through doldur and read back through pikselRengi before comparing. Pixels outside
 * the fill are compared with the backdrop instead.
 */
#include "components/kontroller/Renkler.h"
#include "framework/Velna.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

TRenk pikselRengi(const QImage &resim, int x, int y)
{
    const QRgb p = resim.pixel(x, y);
    return TRenk(qRed(p)) | (TRenk(qGreen(p)) << 8) | (TRenk(qBlue(p)) << 16);
}

// A colour that none of the gradients below yields, so a pixel still holding it was not painted.
constexpr QRgb kZemin = qRgb(1, 2, 3);

QImage doldur(const QRect &alan, TRenk a, TRenk b, TDolguTipi tip, QSize boy = QSize(16, 16))
{
    QImage resim(boy, QImage::Format_RGB32);
    resim.fill(kZemin);
    QPainter p(&resim);
    GradyanDoldur(p, alan, a, b, tip);
    return resim;
}

} // namespace

TEST(Renkler, Aydinlatma)
{
    EXPECT_EQ(RengiAydinlat(0xFFFFFF, 64), 0xFFFFFFu);
    EXPECT_EQ(RengiAydinlat(0x000000, -32), 0u);
    EXPECT_EQ(RengiAydinlat(0x102030, 16), 0x203040u);
    const TRenk pencere = RenkRGB(0xFF000005);
    // Takes 8 off one channel and stops at 0. It works on pencere because the system colour must
    // be resolved first and darkened after.
    auto azalt = [](TRenk r, int k) { return TRenk(std::max(int((r >> k) & 0xFF) - 8, 0)) << k; };
    EXPECT_EQ(RengiAydinlat(0xFF000005, -8), azalt(pencere, 0) | azalt(pencere, 8) | azalt(pencere, 16));
}

TEST(Renkler, KaristirmaVeOrtalama)
{
    EXPECT_EQ(IkiRengiKaristir(0x000000, 0x000001), 0u);
    // Halves go to the even neighbour: 0.5 above gives 0, 1.5 here gives 2, and 127.5 below gives
    // 128, or 0x80.
    EXPECT_EQ(IkiRengiKaristir(0x000000, 0x000003), 2u);
    EXPECT_EQ(IkiRengiKaristir(0x0000FF, 0xFF0000), 0x800080u);
    EXPECT_EQ(RenkDizisiOrtalamasi({0x123456}), 0x123456u);
    // System colours are averaged as the bytes stand.
    EXPECT_EQ(RenkDizisiOrtalamasi({0xFF000005}), 0x000005u);
    EXPECT_EQ(RenkDizisiOrtalamasi({0x000001, 0x000002, 0x000002, 0x000001}), 2u) << "1.5 rounds to even 2";
    // Each channel is averaged by itself: red is (255 + 255 + 0) / 3 = 170, or 0xAA.
    EXPECT_EQ(RenkDizisiOrtalamasi({0x0000FF, 0x0000FF, 0x000000}), 0x0000AAu);
    quint16 r, g, b;
    RenkBilesenleri(0x0A0B0C, r, g, b);
    EXPECT_EQ(r, 0x0C);
    EXPECT_EQ(g, 0x0B);
    EXPECT_EQ(b, 0x0A);
}

TEST(Renkler, YatayGradyanSatirSatir)
{
    // Height 0 counts 1: two lines, y = 0 in the first colour and y = 1 in the second, x 0..9.
    QImage r = doldur(QRect(0, 0, 10, 0), 0x0000FF, 0xFF0000, dgAlta);
    for (int x = 0; x < 10; ++x) {
        EXPECT_EQ(pikselRengi(r, x, 0), 0x0000FFu);
        EXPECT_EQ(pikselRengi(r, x, 1), 0xFF0000u);
    }
    EXPECT_EQ(r.pixel(10, 0), kZemin) << "the line stops one pixel short";
    EXPECT_EQ(r.pixel(0, 2), kZemin);

    // dgUste runs the other way; four steps of 0..200 red.
    r = doldur(QRect(2, 2, 5, 4), 0x000000, 0x0000C8, dgUste);
    // Height 4 gives five lines, y = 2 to 6, falling by 200 / 4 = 50 each: 200, 150, 100, 50, 0.
    const TRenk beklenen[] = {0xC8, 0x96, 0x64, 0x32, 0x00};
    for (int i = 0; i <= 4; ++i)
        EXPECT_EQ(pikselRengi(r, 3, 2 + i), beklenen[i]) << i;
}

TEST(Renkler, DikeyVeOrtayaGradyan)
{
    QImage r = doldur(QRect(0, 0, 4, 3), 0x000000, 0x00FF00, dgSaga);
    EXPECT_EQ(pikselRengi(r, 0, 0), 0u);
    EXPECT_EQ(pikselRengi(r, 2, 1), 0x008000u) << "127.5 rounds to 128";
    EXPECT_EQ(pikselRengi(r, 4, 2), 0x00FF00u);
    EXPECT_EQ(r.pixel(4, 3), kZemin);

    r = doldur(QRect(0, 0, 8, 10), 0x0000FF, 0xFF0000, dgDikeyOrtaya);
    EXPECT_EQ(pikselRengi(r, 1, 0), 0x0000FFu);
    EXPECT_EQ(pikselRengi(r, 1, 10), 0x0000FFu);
    EXPECT_EQ(pikselRengi(r, 1, 5), 0xFF0000u);
    // The eleven lines, y = 0 to 10, peak at 5, so lines equally far from it must match.
    EXPECT_EQ(pikselRengi(r, 1, 4), pikselRengi(r, 1, 6));

    r = doldur(QRect(0, 0, 10, 8), 0x0000FF, 0xFF0000, dgYatayDisari);
    EXPECT_EQ(pikselRengi(r, 0, 1), 0xFF0000u) << "outwards: the second colour at the edges";
    EXPECT_EQ(pikselRengi(r, 10, 1), 0xFF0000u);
    EXPECT_EQ(pikselRengi(r, 5, 1), 0x0000FFu);

    r = doldur(QRect(0, 0, 10, 8), 0x0000FF, 0xFF0000, dgYok);
    EXPECT_EQ(r.pixel(3, 3), kZemin);
}
