/*
 * Checks the picture control TFEJpeg, from the fitting arithmetic and the bevel colours up to
 * loading real pictures. With fitting on, the control holds a drawn bitmap of its own size;
 * without it, it keeps the JPEG and decodes it again when a setting changes. The test pictures are
 * encoded in memory from a single colour, so expected pixels are known up to the loss of the
 * compression.
 */
#include "components/kontroller/ResimJpeg.h"

#include <QBuffer>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// The buffer writes into veri, which is declared first and therefore outlives it. A flat colour at
// quality 95 comes back nearly unchanged.
QByteArray Jpeg(const QSize &boy, const QColor &renk)
{
    QImage resim(boy, QImage::Format_RGB32);
    resim.fill(renk);
    QByteArray veri;
    QBuffer tampon(&veri);
    tampon.open(QIODevice::WriteOnly);
    resim.save(&tampon, "JPEG", 95);
    return veri;
}

// The tolerance applies to each channel separately. Pass 0 for pixels the control draws itself,
// which go through no lossy compression.
bool Yakin(QRgb a, const QColor &b, int pay = 12)
{
    return std::abs(qRed(a) - b.red()) <= pay && std::abs(qGreen(a) - b.green()) <= pay &&
           std::abs(qBlue(a) - b.blue()) <= pay;
}

} // namespace

TEST(FEJpeg, SigdirmaHesabi)
{
    // The picture is shrunk to the box, never enlarged, and centred; a bevel then takes 2 pixels
    // off each side of the result. 400x300 in 171x206 gives 171x128 at (0, 39), and with a bevel
    // 167x124 at (2, 41). Halves go to the even number: 154.5 becomes 154, and the offsets 35.5
    // and 8.5 become 36 and 8. A picture without width gives an empty rectangle.
    struct Durum
    {
        QSize resim, kutu;
        TBevel bevel;
        QRect beklenen;
    } durumlar[] = {
        {{400, 300}, {171, 206}, bvLowered, {2, 41, 167, 124}},
        {{400, 300}, {171, 206}, bvNone, {0, 39, 171, 128}},
        {{100, 120}, {171, 206}, bvLowered, {38, 45, 96, 116}},
        {{100, 120}, {171, 206}, bvNone, {36, 43, 100, 120}},
        {{300, 400}, {171, 206}, bvNone, {8, 0, 154, 206}},
        {{200, 100}, {169, 100}, bvRaised, {2, 10, 165, 80}},
        {{0, 100}, {171, 206}, bvNone, {}},
    };
    for (const Durum &d : durumlar)
        EXPECT_EQ(JpegSigdir(d.resim, d.kutu, d.bevel), d.beklenen) << d.resim.width() << "x" << d.resim.height();
}

TEST(FEJpeg, BevelRenkleri)
{
    // On white the light shift changes nothing, so both edges take the dark colour.
    auto [acik, koyu] = BevelRenkleri(Qt::white);
    EXPECT_EQ(acik, QColor(159, 159, 159));
    EXPECT_EQ(koyu, QColor(159, 159, 159));
    // Both colours lie 96 steps from the base in each channel, held within 0 to 255: 128 gives 224
    // and 32, 250 stops at 255 and 10 at 0. Black is the mirror case of white, where both edges
    // take the light colour.
    std::tie(acik, koyu) = BevelRenkleri(QColor(128, 128, 128));
    EXPECT_EQ(acik, QColor(224, 224, 224));
    EXPECT_EQ(koyu, QColor(32, 32, 32));
    std::tie(acik, koyu) = BevelRenkleri(Qt::black);
    EXPECT_EQ(acik, QColor(96, 96, 96));
    EXPECT_EQ(koyu, QColor(96, 96, 96));
    std::tie(acik, koyu) = BevelRenkleri(QColor(250, 10, 100));
    EXPECT_EQ(acik, QColor(255, 106, 196));
    EXPECT_EQ(koyu, QColor(154, 0, 4));
}

TEST(FEJpeg, FotografKutuyaSigdirilir)
{
    QWidget ebeveyn;
    QPalette p = ebeveyn.palette();
    p.setColor(QPalette::Window, Qt::white);
    ebeveyn.setPalette(p);
    TFEJpeg foto(&ebeveyn);
    foto.resize(171, 206);
    foto.SetFit(true);
    foto.SetBevel(bvLowered);
    QTemporaryDir klasor;
    const QString dosya = klasor.filePath("foto.jpg");
    {
        // The inner block closes the file before it is loaded, so no written data is still waiting
        // in the buffer.
        QFile f(dosya);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Jpeg({400, 300}, QColor(200, 30, 30)));
    }
    ASSERT_TRUE(foto.ResimYukle(dosya));
    const QImage resim = foto.Resim();
    ASSERT_EQ(resim.size(), QSize(171, 206));
    // Fitting has replaced the JPEG with a bitmap as large as the control.
    EXPECT_FALSE(foto.JpegMi());
    const QColor kirmizi(200, 30, 30), beyaz(Qt::white), bevel(159, 159, 159);
    // The picture covers 167 by 124 pixels from (2, 41); white round it; the bevel lines on the edges.
    for (QPoint icerde : {QPoint(2, 41), QPoint(168, 41), QPoint(2, 164), QPoint(168, 164), QPoint(85, 100)})
        EXPECT_TRUE(Yakin(resim.pixel(icerde), kirmizi)) << icerde.x() << "," << icerde.y();
    for (QPoint disarda : {QPoint(1, 100), QPoint(169, 100), QPoint(85, 40), QPoint(85, 165), QPoint(85, 10)})
        EXPECT_TRUE(Yakin(resim.pixel(disarda), beyaz, 0)) << disarda.x() << "," << disarda.y();
    for (QPoint kenar : {QPoint(0, 100), QPoint(85, 0), QPoint(170, 100), QPoint(85, 205)})
        EXPECT_TRUE(Yakin(resim.pixel(kenar), bevel, 0)) << kenar.x() << "," << kenar.y();
    // The lines leave out their end points.
    EXPECT_TRUE(Yakin(resim.pixel(170, 205), beyaz, 0));

    // The parent's colour round the picture when none is given; fitting again starts from the loaded picture.
    p.setColor(QPalette::Window, QColor(0, 128, 0));
    ebeveyn.setPalette(p);
    foto.SetFitBgColor(QColor());
    // Fitting the already fitted picture again would carry its old white border along, and this
    // pixel would stay white.
    EXPECT_TRUE(Yakin(foto.Resim().pixel(85, 10), QColor(0, 128, 0), 0));
    EXPECT_TRUE(Yakin(foto.Resim().pixel(2, 41), kirmizi));
    EXPECT_TRUE(Yakin(foto.Resim().pixel(1, 100), QColor(0, 128, 0), 0));
}

TEST(FEJpeg, AyarlarDegisiklikKoduBildirirVeJpeggeUygulanir)
{
    TFEJpeg foto;
    foto.resize(171, 206);
    QSignalSpy degisim(foto.JPEGProperties(), &TJPEGProperties::OnChange);
    foto.JPEGProperties()->SetGrayScale(false);
    // Setting the value already held emits nothing, so a signal stands for a real change.
    EXPECT_EQ(degisim.count(), 0);
    foto.JPEGProperties()->SetGrayScale(true);
    foto.JPEGProperties()->SetScale(jsHalf);
    foto.JPEGProperties()->SetSmoothing(false);
    ASSERT_EQ(degisim.count(), 3);
    // The signal's argument tells which setting changed; the codes are compared in the order of
    // the calls above.
    EXPECT_EQ(degisim.at(0).at(0).toInt(), 1);
    EXPECT_EQ(degisim.at(1).at(0).toInt(), 5);
    EXPECT_EQ(degisim.at(2).at(0).toInt(), 6);

    // Without fitting the control keeps the JPEG: it is decoded grey and at half size, and later settings reach it.
    ASSERT_TRUE(foto.ResimYukle(Jpeg({400, 300}, QColor(200, 30, 30))));
    EXPECT_TRUE(foto.JpegMi());
    EXPECT_EQ(foto.Resim().size(), QSize(200, 150));
    const QRgb gri = foto.Resim().pixel(50, 50);
    EXPECT_EQ(qRed(gri), qGreen(gri));
    EXPECT_EQ(qGreen(gri), qBlue(gri));
    foto.JPEGProperties()->SetScale(jsFullSize);
    foto.JPEGProperties()->SetGrayScale(false);
    // Size and colour can return because the control still has the JPEG; a grey 200x150 bitmap
    // could give neither back.
    EXPECT_EQ(foto.Resim().size(), QSize(400, 300));
    EXPECT_TRUE(Yakin(foto.Resim().pixel(50, 50), QColor(200, 30, 30)));
}

TEST(FEJpeg, OkunamayanResimDegistirmez)
{
    TFEJpeg foto;
    foto.resize(50, 50);
    ASSERT_TRUE(foto.ResimYukle(Jpeg({20, 10}, Qt::blue)));
    // The argument type picks the overload: a QByteArray is the picture data itself, a QString is
    // a file path. Both failures return false and leave the earlier 20x10 picture in place.
    EXPECT_FALSE(foto.ResimYukle(QByteArray("bu bir resim değil")));
    EXPECT_FALSE(foto.ResimYukle(QStringLiteral("/yok/boyle/bir/dosya.jpg")));
    EXPECT_EQ(foto.Resim().size(), QSize(20, 10));
    // An empty picture is left as it is by fitting.
    TFEJpeg bos;
    bos.resize(50, 50);
    bos.SetFit(true);
    EXPECT_TRUE(bos.Resim().isNull());
}
