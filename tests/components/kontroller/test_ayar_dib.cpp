/*
 * Checks the bitmap class by saving images to memory, loading them back and comparing pixels,
 * sizes and single bytes of the file. The helpers wrap the stream calls, so a test can patch a
 * saved file at a known offset and see whether the loader takes it or throws. File offsets count
 * from the start: 14 bytes of file header, then the 40-byte image header, any masks, any colour
 * table, and the rows. The later tests cover shared pixels, the clipboard form, bit depth changes
 * and the drawing effects.
 */
#include "components/kontroller/DIB.h"

#include <QBuffer>
#include <QtEndian>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QByteArray kaydet(const TDib2 &dib)
{
    QByteArray veri;
    QBuffer akis(&veri);
    akis.open(QIODevice::WriteOnly);
    dib.SaveToStream(akis);
    return veri;
}

// The bytes are taken by value because QBuffer needs an array it may modify; the caller's copy
// stays as it was.
void yukle(TDib2 &dib, QByteArray veri)
{
    QBuffer akis(&veri);
    akis.open(QIODevice::ReadOnly);
    dib.LoadFromStream(akis);
}

// Gives the text of the error, or a null string when the load succeeds, so a bad file that is
// accepted fails the comparison. Other exception types pass through to the test framework.
QString hata(QByteArray veri)
{
    TDib2 dib;
    try {
        yukle(dib, veri);
    } catch (const EDibHatasi &h) {
        return h.Metin();
    }
    return QString();
}

// Overwrites four bytes in place, lowest byte first; konum + 4 must not go past the end of the
// array.
void u32(QByteArray &b, qsizetype konum, quint32 deger)
{
    qToLittleEndian(deger, b.data() + konum);
}

// A file of a 4 × 2 image of the given bits with distinct pixels.
QByteArray ornekDosya(int bit)
{
    TDib2 dib;
    dib.SetSize(4, 2, bit);
    // Shifting a 32-bit value by 32 is undefined, so the full mask is written out for that depth.
    // For 4 bits it is 16 - 1 = 15.
    const quint32 enFazla = bit >= 32 ? 0xFFFFFFFFu : (1u << bit) - 1;
    // Pixel number n gets n × 0x010203 cut to the depth: at 24 bits (1, 0) is 0x020406, while at 1
    // bit the values just alternate 1, 0.
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            dib.SetPixel(x, y, quint32(y * 4 + x + 1) * 0x010203u & enFazla);
    return kaydet(dib);
}

} // namespace

TEST(Dib, OnaOn24BitDosyaYazilipOkunur)
{
    TDib2 dib;
    dib.SetSize(10, 10, 24);
    dib.SetPixel(0, 0, 0x0000FF);
    dib.SetPixel(9, 9, 0x123456);
    const QByteArray veri = kaydet(dib);
    // A row has 10 × 3 = 30 bytes, padded to 32 to reach a multiple of four: 14 + 40 + 10 × 32 =
    // 374.
    ASSERT_EQ(veri.size(), 374);
    EXPECT_EQ(veri.left(2), "BM");
    EXPECT_EQ(qFromLittleEndian<quint32>(veri.constData() + 2), 374u);
    EXPECT_EQ(qFromLittleEndian<quint32>(veri.constData() + 10), 54u);
    // The bottom row comes first: pixel (0, 9) lies at the start of the rows, (0, 0) in the last row.
    EXPECT_EQ(quint8(veri[54 + 9 * 32 + 2]), 0xFF);

    TDib2 okunan;
    yukle(okunan, veri);
    EXPECT_EQ(okunan.Width(), 10);
    EXPECT_EQ(okunan.Height(), 10);
    EXPECT_EQ(okunan.BitCount(), 24);
    EXPECT_EQ(okunan.GetPixel(0, 0), 0x0000FFu);
    EXPECT_EQ(okunan.GetPixel(9, 9), 0x123456u);
    // Reading outside the image gives 0 and does not throw, unlike GetScanLine.
    EXPECT_EQ(okunan.GetPixel(10, 0), 0u);
    EXPECT_EQ(kaydet(okunan), veri);
    EXPECT_EQ(okunan.Resim().pixel(0, 0), qRgb(255, 0, 0));
}

TEST(Dib, HerBitSayisiGidipGelir)
{
    for (int bit : {1, 4, 8, 16, 24, 32}) {
        const QByteArray veri = ornekDosya(bit);
        TDib2 dib;
        yukle(dib, veri);
        EXPECT_EQ(dib.BitCount(), bit);
        EXPECT_EQ(kaydet(dib), veri) << bit;
        const int tablo = bit <= 8 ? (1 << bit) * 4 : 0;
        // These two depths save three 4-byte channel masks after the header. At 16 bits the file
        // has 14 + 40 + 12 + 2 × 8 = 82 bytes.
        const int maskeler = (bit == 16 || bit == 32) ? 12 : 0;
        EXPECT_EQ(veri.size(), 14 + 40 + maskeler + tablo + dib.WidthBytes() * 2) << bit;
    }
}

TEST(Dib, PikselDizilisi)
{
    TDib2 dib;
    dib.SetSize(9, 1, 1);
    dib.SetPixel(0, 0, 1);
    // The leftmost pixel is the highest bit of its byte, so the ninth opens the second byte. Nine
    // bits need two bytes, padded to four.
    EXPECT_EQ(dib.GetScanLine(0)[0], 0x80);
    EXPECT_EQ(dib.GetPixel(0, 0), 1u);
    dib.SetPixel(8, 0, 1);
    EXPECT_EQ(dib.GetScanLine(0)[1], 0x80);
    EXPECT_EQ(dib.WidthBytes(), 4);

    dib.SetSize(3, 1, 4);
    dib.SetPixel(0, 0, 0xA);
    dib.SetPixel(1, 0, 0x5);
    // With 4 bits the left pixel takes the upper half of the byte.
    EXPECT_EQ(dib.GetScanLine(0)[0], 0xA5);
    EXPECT_THROW(dib.GetScanLine(1), EDibHatasi);
    EXPECT_THROW(dib.SetSize(2, 2, 7), EDibHatasi);
    // A zero width is no error, unlike a bad bit count: it leaves an empty image.
    dib.SetSize(0, 5, 8);
    EXPECT_TRUE(dib.Empty());
}

TEST(Dib, CekirdekBaslikVeUstenAltaSatirlar)
{
    // Core header, 8 bits, 2 × 2, two colours of 3 bytes, rows top-down.
    QByteArray v("BM", 2);
    // The file size and pixel offset fields stay 0; the load does not depend on their being filled
    // in.
    v.append(12, '\0');
    QByteArray b(12, '\0');
    qToLittleEndian<quint32>(12, b.data());
    qToLittleEndian<qint16>(2, b.data() + 4);
    qToLittleEndian<qint16>(-2, b.data() + 6);
    qToLittleEndian<quint16>(1, b.data() + 8);
    qToLittleEndian<quint16>(8, b.data() + 10);
    v += b;
    // 2^8 entries of 3 bytes, entry 1 red.
    QByteArray renkler(256 * 3, '\0');
    // Entries are blue, green, red, so the red of entry 1 is byte 3 + 2 = 5.
    renkler[3 + 2] = char(0xFF);
    v += renkler;
    // Two rows of two pixels, each padded to four bytes. The length is given because the data
    // contains zero bytes.
    v += QByteArray("\x01\x00\x00\x00\x00\x01\x00\x00", 8);
    TDib2 dib;
    yukle(dib, v);
    EXPECT_EQ(dib.Height(), 2);
    EXPECT_EQ(dib.GetPixel(0, 0), 1u) << "the first stored row is the top one";
    EXPECT_EQ(dib.GetPixel(1, 1), 1u);
    EXPECT_EQ(dib.ImageColorTable()[1].Kirmizi, 0xFF);
    // Saved back with a 40-byte header, bottom-up, positive height.
    const QByteArray yeni = kaydet(dib);
    EXPECT_EQ(qFromLittleEndian<quint32>(yeni.constData() + 14), 40u);
    EXPECT_EQ(qFromLittleEndian<qint32>(yeni.constData() + 22), 2);
    EXPECT_EQ(quint8(yeni[54 + 256 * 4 + 1]), 1) << "bottom row first: (1, 1)";
}

TEST(Dib, OnaltiBitMaskeleri)
{
    TDib2 dib;
    // The format is chosen before SetSize, which puts it into force; NowPixelFormat then reports
    // the masks in use.
    dib.PixelFormat = TDib2PixelFormat::BitSayilarindan(5, 6, 5);
    dib.SetSize(2, 1, 16);
    EXPECT_EQ(dib.NowPixelFormat().RBitMask, 0xF800u);
    EXPECT_EQ(dib.NowPixelFormat().GBitMask, 0x07E0u);
    dib.SetPixel(0, 0, 0xF800);
    TDib2 okunan;
    yukle(okunan, kaydet(dib));
    EXPECT_EQ(okunan.NowPixelFormat(), TDib2PixelFormat::BitSayilarindan(5, 6, 5));
    EXPECT_EQ(okunan.Resim().pixel(0, 0), qRgb(255, 0, 0));
    const TDib2PixelFormat f = TDib2PixelFormat::Maskelerden(0x7C00, 0x03E0, 0x001F);
    EXPECT_EQ(f.RBitCount, 5);
    // The shifts line up each channel's top bit with bit 7: 0x7C00 >> 7 and 0x1F << 3 are both
    // 0xF8.
    EXPECT_EQ(f.RShift, 7);
    EXPECT_EQ(f.BShift, 3);
}

TEST(Dib, RenkTablosuSayisi)
{
    // 24 bits with no colour count reads no table; 8 bits reads 256 entries.
    EXPECT_EQ(ornekDosya(24).size(), 14 + 40 + 12 * 2);
    QByteArray sekiz = ornekDosya(8);
    EXPECT_EQ(sekiz.size(), 14 + 40 + 1024 + 8);
    // A used-colour count of 2 reads two entries and then the rows.
    TDib2 iki;
    iki.SetSize(4, 1, 8);
    iki.SetPixel(3, 0, 1);
    QByteArray v = kaydet(iki);
    // Keeps table entries 0 and 1 (8 bytes) and cuts the other 254, so the row follows directly.
    v.remove(54 + 8, 1024 - 8);
    // The colour count is at offset 32 of the image header. Left unset, it would make the loader
    // take 256 entries and run past the end of the file.
    u32(v, 14 + 32, 2);
    TDib2 dib;
    yukle(dib, v);
    EXPECT_EQ(dib.GetPixel(3, 0), 1u);
}

TEST(Dib, BozukDosyalarReddedilir)
{
    const QByteArray iyi = ornekDosya(24);
    struct TDurum
    {
        const char *Ad;
        QByteArray Veri;
        QString Hata;
    };
    // Patches a copy of the good file. Offset 14 is the header size, 18 the width, 22 the height
    // and 46 the colour count.
    auto degistir = [&](qsizetype konum, quint32 deger) {
        QByteArray v = iyi;
        u32(v, konum, deger);
        return v;
    };
    QByteArray rle = ornekDosya(8);
    // The compression field, where 1 stands for 8-bit run-length coding; hence the 8-bit sample.
    u32(rle, 14 + 16, 1);
    // The texts are compared exactly, trailing spaces included. The height 0x80000000 is the one
    // negative value whose sign cannot be turned in 32 bits.
    const TDurum durumlar[] = {
        {"kısa dosya başlığı", QByteArray("BM\0\0", 4), u"Invalid DIB Header "_s},
        {"tür", QByteArray("XX") + iyi.mid(2), u"Invalid DIB Type"_s},
        {"kısa başlık boyu", iyi.left(16), u"DIB Header error"_s},
        {"sürüm 4 başlık", degistir(14, 108), u"Can`t create DIB "_s},
        {"sürüm 5 başlık", degistir(14, 124), u"Can`t create DIB "_s},
        {"RLE", rle, u"Invalid DIB compresion"_s},
        {"dev genişlik", degistir(18, 0x7FFFFFFF), u"Invalid DIB Header "_s},
        {"dev yükseklik", degistir(22, 0x40000000), u"Invalid DIB Header "_s},
        {"en küçük eksi yükseklik", degistir(22, 0x80000000), u"Invalid DIB Header "_s},
        {"sıfır genişlik", degistir(18, 0), u"Invalid DIB Header "_s},
        {"bit sayısı",
         [&] {
             QByteArray v = iyi;
             // The bit count is two bytes wide; u32 would also overwrite half of the compression
             // field behind it.
             qToLittleEndian<quint16>(7, v.data() + 28);
             return v;
         }(),
         u"Invalid DIB Header "_s},
        {"renk sayısı", degistir(14 + 32, 0x40000000), u"Invalid DIB Header "_s},
        {"kısa satırlar", iyi.left(iyi.size() - 1), u"Invalid DIB Header "_s},
    };
    for (const TDurum &d : durumlar)
        EXPECT_EQ(hata(d.Veri), d.Hata) << d.Ad;

    // A failed read keeps the image that was there.
    TDib2 dib;
    yukle(dib, iyi);
    EXPECT_THROW(yukle(dib, iyi.left(iyi.size() - 1)), EDibHatasi);
    EXPECT_EQ(dib.Width(), 4);
    EXPECT_EQ(kaydet(dib), iyi);
    // An empty stream changes nothing.
    yukle(dib, QByteArray());
    EXPECT_EQ(dib.Width(), 4);
}

TEST(Dib, PaylasimVePano)
{
    TDib2 a;
    a.SetSize(2, 2, 24);
    a.SetPixel(0, 0, 0xABCDEF);
    TDib2 b;
    b.Assign(a);
    // Both images may share pixels until this write, which must separate them first.
    b.SetPixel(0, 0, 1);
    EXPECT_EQ(a.GetPixel(0, 0), 0xABCDEFu) << "writing gives the copy pixels of its own";
    EXPECT_EQ(b.GetPixel(0, 0), 1u);

    const QByteArray pano = a.SaveToClipboardFormat();
    // The clipboard form has no 14-byte file header: 40 bytes of header and two rows of 6 bytes
    // padded to 8.
    EXPECT_EQ(pano.size(), 40 + 16);
    TDib2 c;
    c.LoadFromClipboardFormat(pano);
    EXPECT_EQ(c.GetPixel(0, 0), 0xABCDEFu);
}

TEST(Dib, BitSayisiDonusumu)
{
    TDib2 dib;
    QImage resim(2, 1, QImage::Format_RGB32);
    resim.setPixel(0, 0, qRgb(250, 250, 250));
    resim.setPixel(1, 0, qRgb(10, 0, 0));
    dib.Assign(resim);
    EXPECT_EQ(dib.BitCount(), 24);
    dib.ConvertBitCount(1);
    EXPECT_EQ(dib.BitCount(), 1);
    EXPECT_EQ(dib.GetPixel(0, 0), 1u);
    EXPECT_EQ(dib.GetPixel(1, 0), 0u);
    dib.Greyscale(8);
    EXPECT_EQ(dib.BitCount(), 8);
    EXPECT_EQ(dib.ImageColorTable()[200].Kirmizi, 200);
    // The step through 1 bit had already turned 250 into white, and going back to 8 bits does not
    // restore it.
    EXPECT_EQ(dib.Resim().pixel(0, 0), qRgb(255, 255, 255));
}

TEST(Dib, Efektler)
{
    TDib2 hedef;
    hedef.SetSize(4, 4, 24);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            hedef.SetPixel(x, y, 0x646464);
    TDib2 kaynak;
    kaynak.SetSize(2, 2, 24);
    kaynak.SetPixel(0, 0, 0x969696);
    kaynak.SetPixel(1, 0, 0x0000FF);
    kaynak.SetPixel(0, 1, 0xFF00FF);

    TDib2 alfa;
    alfa.Assign(hedef);
    // Placed at (3, 3) of a 4 × 4 image, only source pixel (0, 0) lands inside. 0xFF00FF is the
    // transparent colour.
    alfa.DrawAlpha(3, 3, kaynak, 0.5, 0xFF00FF);
    EXPECT_EQ(alfa.GetPixel(3, 3), 0x7D7D7Du) << "(150 + 100) / 2, clipped to the image";
    EXPECT_EQ(hedef.GetPixel(3, 3), 0x646464u) << "the shared original is untouched";

    TDib2 kabart;
    kabart.Assign(hedef);
    // Grey 128 is the neutral height: 0x96 is 150, so 100 + 22 = 122, which is 0x7A.
    kabart.DrawBump(0, 0, kaynak, 0, 0xFF00FF, false);
    EXPECT_EQ(kabart.GetPixel(0, 0), 0x7A7A7Au) << "raised by 150 - 128";
    EXPECT_EQ(kabart.GetPixel(1, 0), 0x646464u) << "a coloured source pixel adds nothing";
    EXPECT_EQ(kabart.GetPixel(0, 1), 0x646464u) << "transparent";

    TDib2 serit;
    serit.SetSize(2, 4, 24);
    // Glyphs are stacked downwards: 4 rows in 2 glyphs make each 2 high, and the second starts at
    // row 2.
    serit.GlyphCount = 2;
    serit.SetPixel(0, 2, 0x808080);
    EXPECT_EQ(serit.GlyphSize(), 2);
    TDib2 glif;
    glif.Assign(hedef);
    // Glyphs count from 1, so 2 picks the lower half, whose 0x80 pixel leaves the given colour
    // unchanged.
    glif.DrawGlyphBump(1, 1, serit, 2, 0x102030, 0xFF00FF, false);
    EXPECT_EQ(glif.GetPixel(1, 1), 0x102030u);
    EXPECT_EQ(glif.GetPixel(2, 1), 0u) << "black is grey too: the colour lowered by 128, clamped";
    EXPECT_EQ(glif.GetPixel(3, 3), 0x646464u) << "outside the glyph";

    TDib2 yumusak;
    yumusak.SetSize(4, 4, 24);
    yumusak.SetPixel(1, 0, 0x000040);
    yumusak.AntiAliasRect(QRect(0, 0, 4, 4));
    // A quarter of the neighbour's red: 0x40 / 4 = 0x10.
    EXPECT_EQ(yumusak.GetPixel(0, 0), 0x000010u);
    EXPECT_EQ(yumusak.GetPixel(3, 3), 0u) << "no neighbours inside: unchanged";
}
