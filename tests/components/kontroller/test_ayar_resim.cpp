#include "components/kontroller/DIB.h"
#include "components/kontroller/ResimBicimleri.h"
#include "components/kontroller/ResimJpeg.h"

#include <QBuffer>
#include <QFile>
#include <QImageWriter>
#include <QMimeData>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QByteArray dosyaBicimi(const TDib2 &dib)
{
    QByteArray veri;
    QBuffer akis(&veri);
    akis.open(QIODevice::WriteOnly);
    dib.SaveToStream(akis);
    return veri;
}

// A 3 × 2 image of 8 bits whose pixels point into a colour table of its own.
TDib2 paletliResim()
{
    TDib2 dib;
    for (int i = 0; i < 256; ++i)
        dib.ColorTable[i] = TDibRenk{quint8(i), quint8(255 - i), quint8(i / 2), 0};
    dib.SetSize(3, 2, 8);
    dib.SetPixel(0, 0, 7);
    dib.SetPixel(2, 1, 200);
    return dib;
}

void yaz(const QString &yol, const QByteArray &veri)
{
    QFile f(yol);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(veri);
}

} // namespace

TEST(ResimBicimleri, DibUzantisiKayitli)
{
    ASSERT_EQ(KayitliResimBicimleri().size(), 1);
    EXPECT_EQ(KayitliResimBicimleri().first().Uzanti, u"dib"_s);
    EXPECT_EQ(ResimBicimiFiltresi(), u"Device Independent Bitmap (*.dib)"_s);
    for (const char *ad : {"resim.dib", "/tmp/A.DIB", "klasör/ş.Dib"})
        EXPECT_TRUE(DibDosyasiMi(QString::fromUtf8(ad))) << ad;
    for (const char *ad : {"resim.bmp", "dib", "resim.dib.png", ""})
        EXPECT_FALSE(DibDosyasiMi(QString::fromUtf8(ad))) << ad;
}

TEST(ResimBicimleri, DibDosyasiTDib2IleOkunur)
{
    QTemporaryDir klasor;
    const TDib2 dib = paletliResim();
    const QString yol = klasor.filePath(u"resim.dib"_s);
    yaz(yol, dosyaBicimi(dib));
    QString hata;
    const QImage resim = ResimDosyasiniOku(yol, &hata);
    ASSERT_FALSE(resim.isNull()) << hata.toStdString();
    EXPECT_EQ(resim.size(), QSize(3, 2));
    EXPECT_EQ(resim.pixel(0, 0), qRgb(3, 248, 7));
    EXPECT_EQ(resim.pixel(2, 1), qRgb(100, 55, 200));

    // A version-5 header Qt's own reader would take is refused as a DIB, with the reader's text.
    QImage renkli(4, 4, QImage::Format_ARGB32);
    renkli.fill(Qt::red);
    QByteArray v5;
    {
        QBuffer akis(&v5);
        akis.open(QIODevice::WriteOnly);
        ASSERT_TRUE(renkli.save(&akis, "BMP"));
    }
    const QByteArray qtBmp = v5;
    v5[14] = char(124);
    const QString v5Yolu = klasor.filePath(u"v5.DIB"_s);
    yaz(v5Yolu, v5);
    EXPECT_TRUE(ResimDosyasiniOku(v5Yolu, &hata).isNull());
    EXPECT_EQ(hata, u"\"v5.DIB\" dosyası bir DIB resmi olarak okunamadı (Can`t create DIB)."_s);

    // Broken and missing files say so in Turkish; other extensions go to Qt's readers.
    const struct
    {
        QByteArray veri;
        const char *ad;
        const char *beklenen;
    } bozuklar[] = {
        {"BM12", "kisa.dib", "\"kisa.dib\" dosyası bir DIB resmi olarak okunamadı (Invalid DIB Header)."},
        {"XX345678901234567890", "tur.dib", "\"tur.dib\" dosyası bir DIB resmi olarak okunamadı (Invalid DIB Type)."},
        {"", "bos.dib", "\"bos.dib\" dosyası boş; resim okunamadı."},
    };
    for (const auto &b : bozuklar) {
        const QString y = klasor.filePath(QString::fromLatin1(b.ad));
        yaz(y, b.veri);
        EXPECT_TRUE(ResimDosyasiniOku(y, &hata).isNull()) << b.ad;
        EXPECT_EQ(hata, QString::fromUtf8(b.beklenen)) << b.ad;
    }
    EXPECT_TRUE(ResimDosyasiniOku(klasor.filePath(u"yok.dib"_s), &hata).isNull());
    EXPECT_TRUE(hata.startsWith(u"\""_s + klasor.filePath(u"yok.dib"_s) + u"\" dosyası açılamadı"_s))
        << hata.toStdString();
    const QString bmp = klasor.filePath(u"resim.bmp"_s);
    yaz(bmp, qtBmp);
    EXPECT_EQ(ResimDosyasiniOku(bmp, &hata).pixelColor(0, 0), QColor(Qt::red));
}

TEST(ResimBicimleri, ResimKontroluDibDosyasiniYukler)
{
    QTemporaryDir klasor;
    const QString yol = klasor.filePath(u"logo.dib"_s);
    yaz(yol, dosyaBicimi(paletliResim()));
    TFEJpeg kontrol;
    ASSERT_TRUE(kontrol.ResimYukle(yol));
    EXPECT_FALSE(kontrol.JpegMi());
    EXPECT_EQ(kontrol.Resim().pixel(2, 1), qRgb(100, 55, 200));
    // An unreadable one leaves the picture as it was.
    const QString bozuk = klasor.filePath(u"bozuk.dib"_s);
    yaz(bozuk, "BM12");
    EXPECT_FALSE(kontrol.ResimYukle(bozuk));
    EXPECT_EQ(kontrol.Resim().pixel(2, 1), qRgb(100, 55, 200));
}

TEST(ResimBicimleri, PanoIkiYonde)
{
    const TDib2 dib = paletliResim();
    QMimeData veri;
    DibPanoyaKoy(dib, veri);
    // Our DIB without the file header, the file form as image/bmp, and Qt's image for everyone else.
    EXPECT_EQ(veri.data(QString::fromLatin1(kDibPanoBicimi)), dib.SaveToClipboardFormat());
    EXPECT_EQ(veri.data(QString::fromLatin1(kBmpMimeTuru)), dosyaBicimi(dib));
    ASSERT_TRUE(veri.hasImage());

    TDib2 alinan;
    ASSERT_TRUE(DibPanodanAl(veri, alinan));
    EXPECT_EQ(alinan.BitCount(), 8);
    EXPECT_EQ(alinan.GetPixel(2, 1), 200u);
    EXPECT_EQ(alinan.ImageColorTable(), dib.ImageColorTable());

    // Another program's BMP; then only a picture, taken as 24 bits.
    QMimeData bmp;
    bmp.setData(QString::fromLatin1(kBmpMimeTuru), dosyaBicimi(dib));
    TDib2 bmpden;
    ASSERT_TRUE(DibPanodanAl(bmp, bmpden));
    EXPECT_EQ(bmpden.GetPixel(0, 0), 7u);
    QMimeData resim;
    QImage kirmizi(2, 2, QImage::Format_RGB32);
    kirmizi.fill(Qt::red);
    resim.setImageData(kirmizi);
    TDib2 resimden;
    ASSERT_TRUE(DibPanodanAl(resim, resimden));
    EXPECT_EQ(resimden.BitCount(), 24);
    EXPECT_EQ(resimden.GetPixel(1, 1), 0x0000FFu);

    // Nothing, or broken bytes: false, the bitmap and its pixels left as they were.
    QString hata;
    QMimeData bos;
    bos.setText(u"metin"_s);
    EXPECT_FALSE(DibPanodanAl(bos, alinan, &hata));
    EXPECT_EQ(hata, u"Panoda bir resim yok."_s);
    QMimeData bozuk;
    bozuk.setData(QString::fromLatin1(kDibPanoBicimi), QByteArray("\x6c\0\0\0", 4));
    EXPECT_FALSE(DibPanodanAl(bozuk, alinan, &hata));
    EXPECT_EQ(hata, u"Panodaki resim okunamadı (Can`t create DIB)."_s);
    EXPECT_EQ(alinan.GetPixel(2, 1), 200u);
    // An empty bitmap puts nothing on the clipboard.
    QMimeData hic;
    DibPanoyaKoy(TDib2(), hic);
    EXPECT_TRUE(hic.formats().isEmpty());
}

TEST(ResimBicimleri, MantiksalPalet)
{
    TDib2 dib = paletliResim();
    const std::optional<TLogPalette> palet = dib.Palette();
    ASSERT_TRUE(palet.has_value());
    EXPECT_EQ(palet->palVersion, 0x300);
    ASSERT_EQ(palet->palNumEntries(), 256);
    EXPECT_EQ(palet->palPalEntry.at(7), (TPaletteEntry{3, 248, 7, 0}));
    // Smaller tables at fewer bits; none above 8 bits or for an empty graphic.
    for (const auto &[bit, sayi] : {std::pair{1, 2}, {4, 16}}) {
        TDib2 kucuk;
        kucuk.SetSize(2, 2, bit);
        ASSERT_TRUE(kucuk.Palette().has_value()) << bit;
        EXPECT_EQ(kucuk.Palette()->palNumEntries(), sayi) << bit;
    }
    for (int bit : {16, 24, 32}) {
        TDib2 derin;
        derin.SetSize(2, 2, bit);
        EXPECT_FALSE(derin.Palette().has_value()) << bit;
    }
    EXPECT_FALSE(TDib2().Palette().has_value());

    // Writing: the entries become the colour table of the image, the pixels stay; missing entries are black.
    TLogPalette yeni;
    yeni.palPalEntry = {{10, 20, 30, 0}, {40, 50, 60, 0}};
    TDib2 paylasan;
    paylasan.Assign(dib);
    dib.SetPalette(yeni);
    EXPECT_EQ(dib.ImageColorTable()[1], (TDibRenk{60, 50, 40, 0}));
    EXPECT_EQ(dib.ImageColorTable()[7], TDibRenk{});
    EXPECT_EQ(dib.Palette()->palPalEntry.at(0), (TPaletteEntry{10, 20, 30, 0}));
    EXPECT_EQ(dib.GetPixel(0, 0), 7u);
    EXPECT_EQ(dib.Resim().pixel(0, 0), qRgb(0, 0, 0));
    // The image it shared keeps its own table.
    EXPECT_EQ(paylasan.Palette()->palPalEntry.at(7), (TPaletteEntry{3, 248, 7, 0}));
}
