/*
 * Keeps an image as one shared record of size, depth, channel layout, colour table and padded
 * rows, which is replaced by a fresh one on resizing and detached before it is written to.
 * ColorTable and PixelFormat are pending settings: SetSize copies them into the record it makes,
 * so they must be set first. Loading reads and checks the stream before it touches the object.
 * Depth changes render the picture with Resim, make a new record and write each pixel back through
 * renkYaz. The drawing effects work on 24-bit values through GetPixel and SetPixel and do nothing
 * at another depth.
 */
#include "components/kontroller/DIB.h"

#include <QBuffer>
#include <QIODevice>
#include <QPainter>
#include <QRect>
#include <QtEndian>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

// Byte lengths of the file header, the info header and the older core header. The header's own
// first field tells the last two apart when loading.
constexpr int kDosyaBasligi = 14;
constexpr int kBilgiBasligi = 40;
constexpr int kCekirdekBasligi = 12;
// Values of the compression field: plain pixels, and plain pixels whose channel masks follow the
// header.
constexpr quint32 kSikistirmasiz = 0;
constexpr quint32 kBitAlanlari = 3;
// Pixels beyond this are refused before anything is allocated.
constexpr qint64 kEnBuyukPiksel = qint64(1) << 30;

bool desteklenenBitMi(int n)
{
    return n == 1 || n == 4 || n == 8 || n == 16 || n == 24 || n == 32;
}

// Rounds a row up to whole 32-bit words. Five pixels of 24 bits are 120 bits, (120 + 31) / 32 = 4
// words, so 16 bytes. The product is taken in 64 bits because a header may claim a width that
// would overflow an int.
qint64 satirBoyu(qint64 genislik, int bit)
{
    return ((genislik * bit + 31) / 32) * 4;
}

TDibRenkTablosu griTablo()
{
    TDibRenkTablosu t;
    for (int i = 0; i < 256; ++i)
        t[i] = {quint8(i), quint8(i), quint8(i), 0};
    return t;
}

// Exactly n bytes, or an error with the text given.
QByteArray oku(QIODevice &akis, qint64 n, const QString &hata)
{
    const QByteArray veri = akis.read(n);
    if (veri.size() != n)
        throw EDibHatasi(hata);
    return veri;
}

// A sequential device has no size or position to subtract, so what it has ready now is the best
// measure there.
qint64 kalanBayt(const QIODevice &akis)
{
    return akis.isSequential() ? akis.bytesAvailable() : akis.size() - akis.pos();
}

quint32 u32(const char *p)
{
    return qFromLittleEndian<quint32>(p);
}

void yazU32(QByteArray &b, quint32 v)
{
    char p[4];
    qToLittleEndian(v, p);
    b.append(p, 4);
}

void yazU16(QByteArray &b, quint16 v)
{
    char p[2];
    qToLittleEndian(v, p);
    b.append(p, 2);
}

} // namespace

// The defaults describe an empty 8-bit image with a grey table. Writers must call ayir() first,
// because the explicitly shared pointer does not detach by itself when a member is assigned.
struct TDib2::TResim : public QSharedData
{
    int W = 0, H = 0, Bits = 8;
    TDib2PixelFormat Bicim = TDib2PixelFormat::BitSayilarindan(8, 8, 8);
    TDibRenkTablosu Tablo = griTablo();
    // Rows bottom-up, as the file holds them.
    QByteArray Piksel;

    int SatirBoyu() const { return int(satirBoyu(W, Bits)); }
};

namespace {

// One empty record serves every empty image. The static pointer keeps a reference of its own, so
// an image that detaches from it gets a copy and the common record stays empty.
QExplicitlySharedDataPointer<TDib2::TResim> bosResim()
{
    static const QExplicitlySharedDataPointer<TDib2::TResim> kBos(new TDib2::TResim);
    return kBos;
}

} // namespace

// Packs the channels without gaps, red on top and blue at the bottom. Counts 5, 5, 5 give the
// masks 0x7C00, 0x03E0 and 0x001F and the shifts 7, 2 and 3. Each count must be below 32, the
// width of the shifted value.
TDib2PixelFormat TDib2PixelFormat::BitSayilarindan(int r, int g, int b)
{
    TDib2PixelFormat f;
    f.RBitMask = ((quint32(1) << r) - 1) << (g + b);
    f.GBitMask = ((quint32(1) << g) - 1) << b;
    f.BBitMask = (quint32(1) << b) - 1;
    f.RBitCount = r;
    f.GBitCount = g;
    f.BBitCount = b;
    f.RShift = r + g + b - 8;
    f.GShift = g + b - 8;
    f.BShift = 8 - b;
    return f;
}

// Reduces each mask to the length of its lowest run of ones and lets BitSayilarindan build the
// layout from the three lengths: 0xF800, 0x07E0 and 0x001F give 5, 6 and 5.
TDib2PixelFormat TDib2PixelFormat::Maskelerden(quint32 r, quint32 g, quint32 b)
{
    auto say = [](quint32 maske) {
        int i = 0;
        while (i <= 30 && !(maske & (quint32(1) << i)))
            ++i;
        int n = 0;
        while (i <= 30 && (maske & (quint32(1) << i))) {
            ++n;
            ++i;
        }
        return n;
    };
    return BitSayilarindan(say(r), say(g), say(b));
}

// Starting on the common empty record means fResim is never null, so the getters read through it
// without a test.
TDib2::TDib2() : ColorTable(griTablo()), fResim(bosResim())
{
}
// Defined here and not in the header because releasing or copying fResim needs the complete
// TResim.
TDib2::~TDib2() = default;
TDib2::TDib2(const TDib2 &kaynak) = default;
TDib2 &TDib2::operator=(const TDib2 &kaynak) = default;

bool TDib2::Empty() const
{
    return fResim->W == 0 || fResim->H == 0;
}

int TDib2::Width() const
{
    return fResim->W;
}

int TDib2::Height() const
{
    return fResim->H;
}

// An empty image reports 0 although its record holds a depth. The effects' test for 24 bits
// therefore turns away empty images too.
int TDib2::BitCount() const
{
    return Empty() ? 0 : fResim->Bits;
}

int TDib2::WidthBytes() const
{
    return fResim->SatirBoyu();
}

int TDib2::PaletteCount() const
{
    return !Empty() && fResim->Bits <= 8 ? 1 << fResim->Bits : 0;
}

TDib2PixelFormat TDib2::NowPixelFormat() const
{
    return fResim->Bicim;
}

const TDibRenkTablosu &TDib2::ImageColorTable() const
{
    return fResim->Tablo;
}

// Writes the header fields in file order. The positive height says that the rows run bottom-up,
// and the zero among the last five fields that counts colours stands for a full table, which is
// what follows. An 8-bit image gives 40 + 256 × 4 = 1064 bytes, a 16-bit one 40 + 12 = 52.
QByteArray TDib2::BitmapInfo() const
{
    if (Empty())
        return {};
    const TResim &r = *fResim;
    const bool maskeli = r.Bits == 16 || r.Bits == 32;
    QByteArray b;
    yazU32(b, kBilgiBasligi);
    yazU32(b, quint32(r.W));
    yazU32(b, quint32(r.H));
    yazU16(b, 1);
    yazU16(b, quint16(r.Bits));
    yazU32(b, maskeli ? kBitAlanlari : kSikistirmasiz);
    for (int i = 0; i < 5; ++i)
        yazU32(b, 0);
    if (maskeli) {
        yazU32(b, r.Bicim.RBitMask);
        yazU32(b, r.Bicim.GBitMask);
        yazU32(b, r.Bicim.BBitMask);
    }
    // TDibRenk is four single bytes in blue, green, red, spare order, so an entry can be copied as
    // it lies in memory.
    for (int i = 0; i < PaletteCount(); ++i)
        b.append(reinterpret_cast<const char *>(&r.Tablo[i]), 4);
    return b;
}

// Makes a blank record and drops the old pixels; other images sharing the old record keep it. With
// size, depth and format unchanged it returns early and keeps the pixels. A changed ColorTable is
// not part of that test, so a caller who wants the new table must Clear first or use
// UpdatePalette.
void TDib2::SetSize(int AWidth, int AHeight, int ABitCount)
{
    if (AWidth == Width() && AHeight == Height() && ABitCount == fResim->Bits && PixelFormat == fResim->Bicim &&
        !Empty())
        return;
    if (AWidth < 1 || AHeight < 1) {
        Clear();
        return;
    }
    if (!desteklenenBitMi(ABitCount))
        throw EDibHatasi(u"Image Bit Count(%1) not supported"_s.arg(ABitCount));
    const qint64 boy = satirBoyu(AWidth, ABitCount) * AHeight;
    // The byte limit keeps Size(), which multiplies in int, within range.
    if (qint64(AWidth) * AHeight > kEnBuyukPiksel || boy > std::numeric_limits<int>::max() / 2)
        throw EDibHatasi(u"DIB create error"_s);
    QExplicitlySharedDataPointer<TResim> yeni(new TResim);
    yeni->W = AWidth;
    yeni->H = AHeight;
    yeni->Bits = ABitCount;
    yeni->Bicim = (ABitCount == 16 || ABitCount == 32) ? PixelFormat : TDib2PixelFormat::BitSayilarindan(8, 8, 8);
    // Entries past 2^bits stay black, whatever ColorTable holds there.
    yeni->Tablo = TDibRenkTablosu{};
    if (ABitCount <= 8)
        for (int i = 0; i < (1 << ABitCount); ++i)
            yeni->Tablo[i] = ColorTable[i];
    yeni->Piksel = QByteArray(qsizetype(boy), '\0');
    fResim = yeni;
}

// The missing dimension is taken as 1, so an empty graphic can be sized one side at a time: width
// 10 gives 10 × 1, then height 20 gives 10 × 20. The result is blank, as SetSize does not carry
// pixels over.
void TDib2::setWidth(int deger)
{
    if (deger <= 0)
        Clear();
    else
        SetSize(deger, std::max(Height(), 1), desteklenenBitMi(fResim->Bits) ? fResim->Bits : 8);
}

void TDib2::setHeight(int deger)
{
    if (deger <= 0)
        Clear();
    else
        SetSize(std::max(Width(), 1), deger, desteklenenBitMi(fResim->Bits) ? fResim->Bits : 8);
}

// Blanks the image when the depth changes; ConvertBitCount is the one that keeps the picture. An
// empty graphic becomes 1 × 1.
void TDib2::setBitCount(int deger)
{
    SetSize(std::max(Width(), 1), std::max(Height(), 1), deger);
}

// ColorTable and PixelFormat are left alone. ConvertBitCount and Greyscale rely on this, as they
// fill the table before they clear.
void TDib2::Clear()
{
    fResim = bosResim();
}

// GlyphCount and GlyphKind stay as they are, unlike with the assignment operator, which copies
// them too.
void TDib2::Assign(const TDib2 &kaynak)
{
    fResim = kaynak.fResim;
    ColorTable = kaynak.ColorTable;
    PixelFormat = kaynak.PixelFormat;
}

void TDib2::Assign(const QImage &kaynak)
{
    if (kaynak.isNull()) {
        Clear();
        return;
    }
    // SetSize may keep the present record, old pixels included, which does no harm since the loop
    // overwrites every pixel. Alpha is dropped by renkYaz.
    SetSize(kaynak.width(), kaynak.height(), 24);
    for (int y = 0; y < kaynak.height(); ++y)
        for (int x = 0; x < kaynak.width(); ++x)
            renkYaz(x, y, kaynak.pixel(x, y));
}

// Copies the record if another image holds it too. The pixel bytes are shared by QByteArray a
// little longer and copied when data() is asked for.
void TDib2::ayir()
{
    fResim.detach();
}

void TDib2::UpdatePalette()
{
    // Leaving early when nothing differs spares an image that shares its pixels a needless copy.
    if (fResim->Tablo == ColorTable)
        return;
    ayir();
    fResim->Tablo = ColorTable;
}

// Reads the record's table and not ColorTable, which may hold colours that have not been applied
// yet. The channels are swapped from blue-first to red-first order.
std::optional<TLogPalette> TDib2::Palette() const
{
    if (PaletteCount() == 0)
        return std::nullopt;
    TLogPalette palet;
    palet.palPalEntry.reserve(PaletteCount());
    for (int i = 0; i < PaletteCount(); ++i) {
        const TDibRenk &r = fResim->Tablo[i];
        palet.palPalEntry.append(TPaletteEntry{r.Kirmizi, r.Yesil, r.Mavi, 0});
    }
    return palet;
}

// The table is blanked first, so a palette of 16 entries leaves the other 240 black instead of
// keeping old colours.
void TDib2::SetPalette(const TLogPalette &Palet)
{
    ColorTable = TDibRenkTablosu{};
    for (int i = 0; i < std::min<int>(Palet.palNumEntries(), int(ColorTable.size())); ++i) {
        const TPaletteEntry &g = Palet.palPalEntry.at(i);
        ColorTable[i] = TDibRenk{g.peBlue, g.peGreen, g.peRed, 0};
    }
    UpdatePalette();
}

// Rows are stored from the bottom, so Y = 0 of a 10-row image is stored row 9, at 9 ×
// WidthBytes().
const uchar *TDib2::GetScanLine(int Y) const
{
    if (Y < 0 || Y >= Height())
        throw EDibHatasi(u"Line to long (%1)"_s.arg(Y));
    return reinterpret_cast<const uchar *>(fResim->Piksel.constData()) + qsizetype(Height() - 1 - Y) * WidthBytes();
}

// Detaches before handing out a writable pointer. Do not keep the pointer across a copy of the
// image: the copy shares the same bytes, and a later write through the pointer would change both.
uchar *TDib2::GetScanLine(int Y)
{
    if (Y < 0 || Y >= Height())
        throw EDibHatasi(u"Line to long (%1)"_s.arg(Y));
    ayir();
    return reinterpret_cast<uchar *>(fResim->Piksel.data()) + qsizetype(Height() - 1 - Y) * WidthBytes();
}

// Below 16 bits the leftmost pixel sits in the highest bits: at 1 bit, X = 10 is byte 1 shifted
// right by 5. At 24 bits the bytes are blue, green, red, so 0x10, 0x20, 0x30 are returned as
// 0x102030 with red lowest. Values of 16 and 32 bits come back raw, in the record's channel
// layout.
quint32 TDib2::GetPixel(int X, int Y) const
{
    if (X < 0 || Y < 0 || X >= Width() || Y >= Height())
        return 0;
    const uchar *s = GetScanLine(Y);
    switch (fResim->Bits) {
    case 1:
        return (s[X / 8] >> (7 - X % 8)) & 1;
    case 4:
        return X % 2 == 0 ? s[X / 2] >> 4 : s[X / 2] & 0x0F;
    case 8:
        return s[X];
    case 16:
        return qFromLittleEndian<quint16>(s + 2 * X);
    case 24: {
        const uchar *p = s + 3 * X;
        return quint32(p[2]) | (quint32(p[1]) << 8) | (quint32(p[0]) << 16);
    }
    case 32:
        return qFromLittleEndian<quint32>(s + 4 * X);
    default:
        return 0;
    }
}

// The mirror of GetPixel. At 1 and 4 bits the byte is merged so that the neighbouring pixels in it
// survive; bits of Value beyond the depth are dropped.
void TDib2::SetPixel(int X, int Y, quint32 Value)
{
    if (X < 0 || Y < 0 || X >= Width() || Y >= Height())
        return;
    uchar *s = GetScanLine(Y);
    switch (fResim->Bits) {
    case 1: {
        const uchar bit = uchar(0x80 >> (X % 8));
        s[X / 8] = (Value & 1) ? (s[X / 8] | bit) : (s[X / 8] & ~bit);
        break;
    }
    case 4:
        if (X % 2 == 0)
            s[X / 2] = uchar((s[X / 2] & 0x0F) | ((Value & 0x0F) << 4));
        else
            s[X / 2] = uchar((s[X / 2] & 0xF0) | (Value & 0x0F));
        break;
    case 8:
        s[X] = uchar(Value);
        break;
    case 16:
        qToLittleEndian(quint16(Value), s + 2 * X);
        break;
    case 24: {
        uchar *p = s + 3 * X;
        p[2] = uchar(Value);
        p[1] = uchar(Value >> 8);
        p[0] = uchar(Value >> 16);
        break;
    }
    case 32:
        qToLittleEndian(Value, s + 4 * X);
        break;
    default:
        break;
    }
}

namespace {

// Stretches a channel to 0..255, rounding to the nearest: a 5-bit 16 becomes (16 × 255 + 15) / 31
// = 132. A channel without a mask reads as 0, which also avoids a division by zero.
int kanalOku(quint32 deger, quint32 maske, int bitSayisi)
{
    if (!maske || bitSayisi <= 0)
        return 0;
    const quint32 ham = (deger & maske) >> std::countr_zero(maske);
    const quint32 enFazla = (quint32(1) << bitSayisi) - 1;
    return int((ham * 255 + enFazla / 2) / enFazla);
}

// The reverse of kanalOku, rounded as well so that values survive the round trip: 132 becomes (132
// × 31 + 127) / 255 = 16 in 5 bits.
quint32 kanalYaz(int c, quint32 maske, int bitSayisi)
{
    if (!maske || bitSayisi <= 0)
        return 0;
    const quint32 enFazla = (quint32(1) << bitSayisi) - 1;
    return ((quint32(c) * enFazla + 127) / 255) << std::countr_zero(maske);
}

} // namespace

// Brings every depth to opaque RGB: through the table up to 8 bits, by fixed bytes at 24 and
// through the channel masks at 16 and 32. The result shares nothing with the record, so callers
// may clear the image and still read it.
QImage TDib2::Resim() const
{
    if (Empty())
        return {};
    const TResim &r = *fResim;
    QImage resim(r.W, r.H, QImage::Format_RGB32);
    for (int y = 0; y < r.H; ++y)
        for (int x = 0; x < r.W; ++x) {
            const quint32 p = GetPixel(x, y);
            QRgb renk;
            if (r.Bits <= 8) {
                const TDibRenk &t = r.Tablo[p & 0xFF];
                renk = qRgb(t.Kirmizi, t.Yesil, t.Mavi);
            } else if (r.Bits == 24) {
                renk = qRgb(int(p & 0xFF), int((p >> 8) & 0xFF), int((p >> 16) & 0xFF));
            } else {
                const TDib2PixelFormat &f = r.Bicim;
                renk = qRgb(kanalOku(p, f.RBitMask, f.RBitCount), kanalOku(p, f.GBitMask, f.GBitCount),
                            kanalOku(p, f.BBitMask, f.BBitCount));
            }
            resim.setPixel(x, y, renk);
        }
    return resim;
}

// Stores a colour in whatever form the record's depth needs. It reads the record's table and
// format, so SetSize must have run with the wanted ones before.
void TDib2::renkYaz(int x, int y, QRgb renk)
{
    const TResim &r = *fResim;
    if (r.Bits <= 8) {
        // The nearest entry of the colour table, as the system maps colours onto a palette.
        int enIyi = 0;
        long enAz = std::numeric_limits<long>::max();
        for (int i = 0; i < (1 << r.Bits); ++i) {
            const TDibRenk &t = r.Tablo[i];
            const long dr = t.Kirmizi - qRed(renk), dg = t.Yesil - qGreen(renk), db = t.Mavi - qBlue(renk);
            const long uzaklik = dr * dr + dg * dg + db * db;
            // The strict comparison keeps the lower index on a tie. Between black and white, grey
            // 127 is 3 × 127² from black and 3 × 128² from white, so it goes to black.
            if (uzaklik < enAz) {
                enAz = uzaklik;
                enIyi = i;
            }
        }
        SetPixel(x, y, quint32(enIyi));
    } else if (r.Bits == 24) {
        SetPixel(x, y, quint32(qRed(renk)) | (quint32(qGreen(renk)) << 8) | (quint32(qBlue(renk)) << 16));
    } else {
        const TDib2PixelFormat f = r.Bicim;
        SetPixel(x, y,
                 kanalYaz(qRed(renk), f.RBitMask, f.RBitCount) | kanalYaz(qGreen(renk), f.GBitMask, f.GBitCount) |
                     kanalYaz(qBlue(renk), f.BBitMask, f.BBitCount));
    }
}

void TDib2::Draw(QPainter &p, const QRect &alan) const
{
    if (Empty())
        return;
    p.drawImage(alan.topLeft(), Resim(), QRect(0, 0, alan.width(), alan.height()));
}

// Rounds to a whole pixel, halves to the even side in the default rounding mode: 50 / 3 gives 17
// and 5 / 2 gives 2. A count below 1 is taken as 1, which keeps the division valid.
int TDib2::GlyphSize() const
{
    const int n = std::max(GlyphCount, 1);
    const int boy = GlyphKind == dkndVertical ? Height() : Width();
    return int(std::nearbyint(double(boy) / n));
}

// Only the two type letters of the file header are looked at. The pixels are read straight after
// the colour table.
void TDib2::LoadFromStream(QIODevice &akis)
{
    const QByteArray baslik = akis.read(kDosyaBasligi);
    if (baslik.isEmpty())
        return;
    if (baslik.size() < kDosyaBasligi)
        throw EDibHatasi(u"Invalid DIB Header "_s);
    if (baslik[0] != 'B' || baslik[1] != 'M')
        throw EDibHatasi(u"Invalid DIB Type"_s);
    bitmapVerisiniOku(akis);
}

// Reads the data that follows the file header, or the whole of a clipboard block. Here an empty
// stream clears the image, whereas LoadFromStream leaves it alone.
void TDib2::bitmapVerisiniOku(QIODevice &akis)
{
    const QByteArray boyVerisi = akis.read(4);
    if (boyVerisi.isEmpty()) {
        Clear();
        return;
    }
    if (boyVerisi.size() < 4)
        throw EDibHatasi(u"DIB Header error"_s);
    const quint32 baslikBoyu = u32(boyVerisi.constData());
    const QString gecersiz = u"Invalid DIB Header "_s;
    qint64 genislik = 0, yukseklik = 0;
    int bit = 0;
    quint32 sikistirma = kSikistirmasiz, kullanilanRenk = 0;
    int renkBoyu = 4;
    // The core header has 16-bit sizes and three-byte table entries without the spare byte.
    if (baslikBoyu == kCekirdekBasligi) {
        const QByteArray b = oku(akis, 8, gecersiz);
        genislik = qFromLittleEndian<qint16>(b.constData());
        yukseklik = qFromLittleEndian<qint16>(b.constData() + 2);
        bit = qFromLittleEndian<quint16>(b.constData() + 6);
        renkBoyu = 3;
    } else if (baslikBoyu == kBilgiBasligi) {
        // The four size bytes are already consumed, so offsets here are 4 less than in the header:
        // the depth at 14 is found at 10, the colour count at 32 at 28.
        const QByteArray b = oku(akis, kBilgiBasligi - 4, gecersiz);
        genislik = qFromLittleEndian<qint32>(b.constData());
        yukseklik = qFromLittleEndian<qint32>(b.constData() + 4);
        bit = qFromLittleEndian<quint16>(b.constData() + 10);
        sikistirma = u32(b.constData() + 12);
        kullanilanRenk = u32(b.constData() + 28);
    } else {
        throw EDibHatasi(u"Can`t create DIB "_s);
    }

    // Without masks, 16-bit pixels are 5-5-5 and other depths use eight bits a channel.
    TDib2PixelFormat bicim = TDib2PixelFormat::BitSayilarindan(bit == 16 ? 5 : 8, bit == 16 ? 5 : 8, bit == 16 ? 5 : 8);
    if (sikistirma == kBitAlanlari) {
        const QByteArray m = oku(akis, 12, gecersiz);
        bicim = TDib2PixelFormat::Maskelerden(u32(m.constData()), u32(m.constData() + 4), u32(m.constData() + 8));
    }
    // A negative height marks rows stored from the top down. In 64 bits even the lowest 32-bit
    // height has a positive counterpart.
    const bool ustenAlta = yukseklik < 0;
    yukseklik = std::abs(yukseklik);

    // The header's sizes and counts are checked against each other and the stream before anything is made.
    if (genislik <= 0 || yukseklik <= 0 || !desteklenenBitMi(bit) || genislik * yukseklik > kEnBuyukPiksel)
        throw EDibHatasi(gecersiz);
    if (sikistirma != kSikistirmasiz && sikistirma != kBitAlanlari)
        throw EDibHatasi(u"Invalid DIB compresion"_s);
    // Bounds the index into the 256-entry table as well as the count the depth allows.
    if (kullanilanRenk > 256 || (bit <= 8 && kullanilanRenk > (1u << bit)))
        throw EDibHatasi(gecersiz);
    // A count of 0 means the full table up to 8 bits and no table above.
    const int renkSayisi = kullanilanRenk ? int(kullanilanRenk) : (bit <= 8 ? 1 << bit : 0);
    const qint64 satir = satirBoyu(genislik, bit);
    // Comparing with what the stream still holds keeps a false header from causing a huge
    // allocation below. A 100 × 100 image of 24 bits needs 300 × 100 = 30000 bytes.
    if (qint64(renkSayisi) * renkBoyu + satir * yukseklik > kalanBayt(akis))
        throw EDibHatasi(gecersiz);

    TDibRenkTablosu tablo{};
    const QByteArray renkler = oku(akis, qint64(renkSayisi) * renkBoyu, gecersiz);
    for (int i = 0; i < renkSayisi; ++i) {
        const char *p = renkler.constData() + qsizetype(i) * renkBoyu;
        tablo[i] = {quint8(p[0]), quint8(p[1]), quint8(p[2]), 0};
    }
    QByteArray piksel(qsizetype(satir * yukseklik), '\0');
    // In a top-down image of 4 rows, the first row read goes to stored row 3; a bottom-up one is
    // copied in order.
    for (qint64 i = 0; i < yukseklik; ++i) {
        const QByteArray s = oku(akis, satir, gecersiz);
        // Memory holds the rows bottom-up.
        const qint64 hedef = ustenAlta ? yukseklik - 1 - i : i;
        std::memcpy(piksel.data() + hedef * satir, s.constData(), size_t(satir));
    }

    // Everything has been read by now, so a short or invalid stream has left the object as it was.
    // The format and table must be set before SetSize, which copies them.
    PixelFormat = bicim;
    ColorTable = tablo;
    SetSize(int(genislik), int(yukseklik), bit);
    // SetSize keeps the present record when nothing changed in size or format, and that record may
    // still be shared. Without detaching, the load would alter the other images too.
    ayir();
    fResim->Tablo = tablo;
    fResim->Piksel = piksel;
}

void TDib2::SaveToStream(QIODevice &akis) const
{
    if (Empty())
        return;
    const QByteArray bilgi = BitmapInfo();
    // Pixels start after both headers, the masks and the table: 14 + 1064 = 1078 for an 8-bit
    // image.
    const quint32 ofset = quint32(kDosyaBasligi + bilgi.size());
    QByteArray b("BM");
    yazU32(b, ofset + quint32(Size()));
    yazU16(b, 0);
    yazU16(b, 0);
    yazU32(b, ofset);
    akis.write(b);
    akis.write(bilgi);
    akis.write(fResim->Piksel);
}

void TDib2::LoadFromClipboardFormat(const QByteArray &veri)
{
    // QBuffer wants a pointer it may write through, so it is given a copy.
    QByteArray kopya = veri;
    QBuffer akis(&kopya);
    akis.open(QIODevice::ReadOnly);
    bitmapVerisiniOku(akis);
}

QByteArray TDib2::SaveToClipboardFormat() const
{
    if (Empty())
        return {};
    return BitmapInfo() + fResim->Piksel;
}

void TDib2::ConvertBitCount(int ABitCount)
{
    if (Empty() || ABitCount == fResim->Bits)
        return;
    // The picture must be taken before the table is refilled and the record dropped, as it is the
    // source for every pixel below.
    const QImage kopya = Resim();
    const int eski = fResim->Bits;
    // The index of a new table packs its channels with red lowest. At 8 bits, index 173 gives red
    // 1 × 85 = 85, green 3 × 255 / 7 = 109 and blue 5 × 255 / 7 = 182. Going up to 8 bits from 1
    // or 4 keeps ColorTable as it stands.
    if (ABitCount == 1) {
        ColorTable = TDibRenkTablosu{};
        ColorTable[1] = {255, 255, 255, 0};
    } else if (ABitCount == 4) {
        // One bit of red, two of green, one of blue.
        for (int i = 0; i < 16; ++i)
            ColorTable[i] = {quint8((i & 1) * 255), quint8(((i >> 1) & 3) * 85), quint8(((i >> 3) & 1) * 255), 0};
    } else if (ABitCount == 8 && eski > 8) {
        // Three bits of red, three of green, two of blue.
        for (int i = 0; i < 256; ++i)
            ColorTable[i] = {quint8((i & 3) * 85), quint8(((i >> 2) & 7) * 255 / 7), quint8(((i >> 5) & 7) * 255 / 7),
                             0};
    }
    // The size is read first because Clear makes it 0 × 0.
    const int w = Width(), h = Height();
    Clear();
    SetSize(w, h, ABitCount);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            renkYaz(x, y, kopya.pixel(x, y));
}

void TDib2::Greyscale(int ABitCount)
{
    if (Empty())
        return;
    QImage kopya = Resim().convertToFormat(QImage::Format_Grayscale8);
    if (ABitCount <= 8) {
        // Spaces the grey levels evenly from 0: 4 bits step by 16 and end at 240, 8 bits step by 1
        // and end at 255.
        const int adim = 1 << (8 - ABitCount);
        for (int i = 0; i < (1 << ABitCount); ++i) {
            const quint8 g = quint8(std::min(i * adim, 255));
            ColorTable[i] = {g, g, g, 0};
        }
    }
    const int w = Width(), h = Height();
    // Clearing matters when the depth stays the same: SetSize would otherwise return early and the
    // new grey table would not reach the record.
    Clear();
    SetSize(w, h, ABitCount);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            renkYaz(x, y, kopya.pixel(x, y));
}

namespace {

// Channel k of a GetPixel value at 24 bits: 0 red, 1 green, 2 blue.
int kanal24(quint32 p, int k)
{
    return int((p >> (8 * k)) & 0xFF);
}

// The effects pass sums that can fall outside a byte. Without the clamp, an excess would spill
// into the next channel.
quint32 renk24(int r, int g, int b)
{
    return quint32(std::clamp(r, 0, 255)) | (quint32(std::clamp(g, 0, 255)) << 8) |
           (quint32(std::clamp(b, 0, 255)) << 16);
}

bool griMi(quint32 p)
{
    return kanal24(p, 0) == kanal24(p, 1) && kanal24(p, 1) == kanal24(p, 2);
}

} // namespace

// Source 100 over 60 at Ratio 0.5 gives 160 × 0.5 = 80. X and Y may be negative, since pixels
// falling outside are skipped one by one.
void TDib2::DrawAlpha(int X, int Y, const TDib2 &Source, double Ratio, quint32 Transparent)
{
    if (BitCount() != 24 || Source.BitCount() != 24)
        return;
    for (int y = 0; y < Source.Height(); ++y)
        for (int x = 0; x < Source.Width(); ++x) {
            const int hx = X + x, hy = Y + y;
            if (hx < 0 || hy < 0 || hx >= Width() || hy >= Height())
                continue;
            const quint32 k = Source.GetPixel(x, y);
            if (k == Transparent)
                continue;
            const quint32 h = GetPixel(hx, hy);
            auto kar = [&](int c) { return int(std::nearbyint((kanal24(k, c) + kanal24(h, c)) * (1 - Ratio))); };
            SetPixel(hx, hy, renk24(kar(0), kar(1), kar(2)));
        }
}

void TDib2::DrawBump(int X, int Y, const TDib2 &Source, double Ratio, quint32 Transparent, bool AntiAlias)
{
    Q_UNUSED(Ratio);
    if (BitCount() != 24 || Source.BitCount() != 24)
        return;
    for (int y = 0; y < Source.Height(); ++y)
        for (int x = 0; x < Source.Width(); ++x) {
            const int hx = X + x, hy = Y + y;
            const quint32 k = Source.GetPixel(x, y);
            if (hx < 0 || hy < 0 || hx >= Width() || hy >= Height() || k == Transparent || !griMi(k))
                continue;
            // 128 is the neutral grey: 148 brightens each channel by 20 and 108 darkens it by 20.
            // Coloured source pixels leave the image as it is.
            const int fark = kanal24(k, 0) - 128;
            const quint32 h = GetPixel(hx, hy);
            SetPixel(hx, hy, renk24(kanal24(h, 0) + fark, kanal24(h, 1) + fark, kanal24(h, 2) + fark));
        }
    // Smoothing waits until the whole source is drawn, so that it averages finished pixels.
    if (AntiAlias)
        AntiAliasRect(QRect(X, Y, Source.Width(), Source.Height()));
}

void TDib2::DrawBump2(int X, int Y, const TDib2 &Source, const QRect &SourceRect, quint32 Color, quint32 Transparent,
                      bool AntiAlias)
{
    if (BitCount() != 24 || Source.BitCount() != 24)
        return;
    // Visits the source pixels that lie inside both images and are not transparent. Both passes
    // share it, so they agree on the clipping.
    auto herBiri = [&](auto &&islem) {
        for (int sy = SourceRect.top(); sy <= SourceRect.bottom(); ++sy)
            for (int sx = SourceRect.left(); sx <= SourceRect.right(); ++sx) {
                const int hx = X + sx - SourceRect.left(), hy = Y + sy - SourceRect.top();
                if (sx < 0 || sy < 0 || sx >= Source.Width() || sy >= Source.Height() || hx < 0 || hy < 0 ||
                    hx >= Width() || hy >= Height())
                    continue;
                const quint32 k = Source.GetPixel(sx, sy);
                if (k != Transparent)
                    islem(hx, hy, k);
            }
    };
    // The first pass paints grey pixels from Color, not from what lies below: 200 with grey 148
    // becomes 220, and 250 stops at 255. Softening needs a second pass because its neighbours must
    // already be painted.
    herBiri([&](int hx, int hy, quint32 k) {
        if (!griMi(k))
            return;
        const int fark = kanal24(k, 0) - 128;
        SetPixel(hx, hy, renk24(kanal24(Color, 0) + fark, kanal24(Color, 1) + fark, kanal24(Color, 2) + fark));
    });
    if (!AntiAlias)
        return;
    // Softening: the pixel and its neighbours above, below, left and right; the image edge stands in for a
    // missing one.
    herBiri([&](int hx, int hy, quint32 k) {
        if (griMi(k))
            return;
        auto p = [&](int x, int y) { return GetPixel(std::clamp(x, 0, Width() - 1), std::clamp(y, 0, Height() - 1)); };
        const quint32 o = p(hx, hy), u = p(hx, hy - 1), a = p(hx, hy + 1), l = p(hx - 1, hy), r = p(hx + 1, hy);
        auto yumusat = [&](int c) {
            return (kanal24(o, c) + kanal24(u, c) + kanal24(a, c) + kanal24(l, c) + kanal24(r, c)) / 5;
        };
        SetPixel(hx, hy, renk24(yumusat(0), yumusat(1), yumusat(2)));
    });
}

void TDib2::DrawGlyphBump(int X, int Y, const TDib2 &Source, int GlyphNo, quint32 Color, quint32 Transparent,
                          bool AntiAlias)
{
    // The strip's own count, size and direction decide the rectangle. In a vertical strip 48 high
    // with 3 glyphs, glyph 2 covers rows 16 to 31; a number out of range is moved to the nearest
    // glyph.
    const int n = std::max(Source.GlyphCount, 1);
    const int no = std::clamp(GlyphNo, 1, n);
    const int boy = Source.GlyphSize();
    const QRect alan = Source.GlyphKind == dkndVertical ? QRect(0, (no - 1) * boy, Source.Width(), boy)
                                                        : QRect((no - 1) * boy, 0, boy, Source.Height());
    DrawBump2(X, Y, Source, alan, Color, Transparent, AntiAlias);
}

void TDib2::AntiAliasRect(const QRect &alan)
{
    if (BitCount() != 24)
        return;
    const int sonY = std::min(alan.bottom(), Height() - 3);
    const int sonX = std::min(alan.right(), Width() - 3);
    // Works in place, and the order matters: going right and down, the three other pixels of each
    // block have not been rewritten yet, so every average comes from original values.
    for (int y = std::max(alan.top(), 0); y <= sonY; ++y)
        for (int x = std::max(alan.left(), 0); x <= sonX; ++x) {
            const quint32 a = GetPixel(x, y), b = GetPixel(x + 1, y), c = GetPixel(x, y + 1),
                          d = GetPixel(x + 1, y + 1);
            auto ort = [&](int k) { return (kanal24(a, k) + kanal24(b, k) + kanal24(c, k) + kanal24(d, k)) / 4; };
            SetPixel(x, y, renk24(ort(0), ort(1), ort(2)));
        }
}
