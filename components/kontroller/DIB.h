#pragma once

#include <QByteArray>
#include <QImage>
#include <QSharedData>
#include <QString>

#include <QList>

#include <array>
#include <optional>
#include <stdexcept>

class QIODevice;
class QPainter;
class QRect;

// A Windows device-independent bitmap of 1, 4, 8, 16, 24 or 32 bits per pixel, read and written in the BMP/DIB
// file format (no run-length compression) and addressable pixel by pixel. Copies share the pixels until one of
// them changes them.

// A failure of reading, making or addressing an image; the text is the system's own.
class EDibHatasi : public std::runtime_error
{
public:
    explicit EDibHatasi(const QString &metin) : std::runtime_error(metin.toStdString()), fMetin(metin) {}
    const QString &Metin() const { return fMetin; }

private:
    QString fMetin;
};

// Where the red, green and blue bits of a 16- or 32-bit pixel lie.
struct TDib2PixelFormat
{
    quint32 RBitMask = 0, GBitMask = 0, BBitMask = 0;
    int RBitCount = 0, GBitCount = 0, BBitCount = 0;
    int RShift = 0, GShift = 0, BShift = 0;

    static TDib2PixelFormat BitSayilarindan(int r, int g, int b);
    static TDib2PixelFormat Maskelerden(quint32 r, quint32 g, quint32 b);
    bool operator==(const TDib2PixelFormat &) const = default;
};

// One colour-table entry in file order.
struct TDibRenk
{
    quint8 Mavi = 0, Yesil = 0, Kirmizi = 0, Bos = 0;
    bool operator==(const TDibRenk &) const = default;
};
using TDibRenkTablosu = std::array<TDibRenk, 256>;

// A logical palette: its version (0x300) and entries of red, green, blue and flags.
struct TPaletteEntry
{
    quint8 peRed = 0, peGreen = 0, peBlue = 0, peFlags = 0;
    bool operator==(const TPaletteEntry &) const = default;
};
struct TLogPalette
{
    quint16 palVersion = 0x300;
    QList<TPaletteEntry> palPalEntry;
    int palNumEntries() const { return int(palPalEntry.size()); }
};

enum TDibGlyphKind : quint8 { dkndVertical, dkndHorizontal };

class TDib2
{
public:
    TDib2();
    ~TDib2();
    TDib2(const TDib2 &kaynak);
    TDib2 &operator=(const TDib2 &kaynak);

    bool Empty() const;
    int Width() const;
    int Height() const;
    int BitCount() const;
    // Bytes of one row, padded to four.
    int WidthBytes() const;
    int Size() const { return WidthBytes() * Height(); }
    // Entries of the colour table in use: 2^bits up to 8 bits, else 0.
    int PaletteCount() const;
    TDib2PixelFormat NowPixelFormat() const;
    // The bitmap-info block: the 40-byte header, the masks of 16 and 32 bits and the colour table.
    QByteArray BitmapInfo() const;
    int BitmapInfoSize() const { return int(BitmapInfo().size()); }

    void SetSize(int AWidth, int AHeight, int ABitCount);
    void setWidth(int deger);
    void setHeight(int deger);
    void setBitCount(int deger);
    void Clear();

    // Shares the other image and takes its colour table and pixel format.
    void Assign(const TDib2 &kaynak);
    // 24 bits at the picture's size with the picture drawn on it; a null picture empties the graphic.
    void Assign(const QImage &kaynak);
    // The part of the image of the rectangle's size from its top-left corner, unscaled.
    void Draw(QPainter &p, const QRect &alan) const;
    QImage Resim() const;

    // The colour table the next size change and UpdatePalette use.
    TDibRenkTablosu ColorTable;
    // The pixel format the next size change of a 16- or 32-bit image uses.
    TDib2PixelFormat PixelFormat = TDib2PixelFormat::BitSayilarindan(8, 8, 8);
    void UpdatePalette();
    const TDibRenkTablosu &ImageColorTable() const;
    // The image's colour table as a logical palette of PaletteCount entries, made anew from the table as it is
    // now; none for an empty graphic or one of more than 8 bits.
    std::optional<TLogPalette> Palette() const;
    // The palette's entries (the first 256) become the colour table, which then applies to the image; entries it
    // lacks are black.
    void SetPalette(const TLogPalette &Palet);

    // 0 and nothing outside the image; 24 bits as red | green << 8 | blue << 16.
    quint32 GetPixel(int X, int Y) const;
    void SetPixel(int X, int Y, quint32 Value);
    // Row Y counted from the top; outside the image raises "Line to long (%d)".
    const uchar *GetScanLine(int Y) const;
    uchar *GetScanLine(int Y);

    // A file: the 14-byte file header then the bitmap data. An empty stream changes nothing.
    void LoadFromStream(QIODevice &akis);
    void SaveToStream(QIODevice &akis) const;
    // The bitmap data without the file header, as the clipboard and the form streams hold it.
    void LoadFromClipboardFormat(const QByteArray &veri);
    QByteArray SaveToClipboardFormat() const;

    void ConvertBitCount(int ABitCount);
    void Greyscale(int ABitCount);
    void Negative() {}

    // Effects on 24-bit images with a 24-bit source placed at X, Y, clipped to this image; source pixels of the
    // transparent colour (red | green << 8 | blue << 16) are skipped.
    // Each channel becomes (source + destination) × (1 − Ratio), within 0..255.
    void DrawAlpha(int X, int Y, const TDib2 &Source, double Ratio, quint32 Transparent);
    // Grey source pixels (c, c, c) raise every destination channel by c − 128.
    void DrawBump(int X, int Y, const TDib2 &Source, double Ratio, quint32 Transparent, bool AntiAlias);
    // Over the source rectangle (bounds included) grey pixels paint Color raised by c − 128; with AntiAlias the
    // pixels under the other non-transparent source pixels are softened with their four neighbours.
    void DrawBump2(int X, int Y, const TDib2 &Source, const QRect &SourceRect, quint32 Color, quint32 Transparent,
                   bool AntiAlias);
    // Glyph GlyphNo (1..GlyphCount) of the source strip drawn with DrawBump2.
    void DrawGlyphBump(int X, int Y, const TDib2 &Source, int GlyphNo, quint32 Color, quint32 Transparent,
                       bool AntiAlias);
    // Each pixel with a right and a lower neighbour becomes the average of the 2 × 2 block it starts.
    void AntiAliasRect(const QRect &alan);

    int GlyphCount = 1;
    TDibGlyphKind GlyphKind = dkndVertical;
    int GlyphSize() const;

    // The shared pixels and their description.
    struct TResim;

private:
    void bitmapVerisiniOku(QIODevice &akis);
    void ayir();
    void renkYaz(int x, int y, QRgb renk);

    QExplicitlySharedDataPointer<TResim> fResim;
};
