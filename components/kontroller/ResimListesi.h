#pragma once

#include "common/Renk.h"

#include <QImage>
#include <QObject>
#include <QString>

#include <memory>
#include <vector>

class QDataStream;
class QPainter;
class TResimler;
class TResimListesi;

// "No colour": a transparent picture then takes the colour of its bottom-left pixel.
inline constexpr TRenk clNone = 0x1FFFFFFF;

// Pixel formats of a picture.
enum TResimTipi : quint8 { pfDevice, pf1bit, pf4bit, pf8bit, pf15bit, pf16bit, pf24bit, pf32bit, pfCustom };

// One picture of a picture list: its bitmap, the file it came from and how it is drawn transparent.
class TXResim
{
public:
    ~TXResim();
    TXResim(const TXResim &) = delete;
    TXResim &operator=(const TXResim &) = delete;

    const QImage &Resim() const;
    // Copies the picture into the item's own bitmap.
    void SetResim(const QImage &Resim);
    QString DosyaAdi;
    // These three live in the bitmap.
    bool Gecirgen() const;
    void SetGecirgen(bool Deger);
    TRenk GecirgenRenk() const;
    void SetGecirgenRenk(TRenk Deger);
    TResimTipi ResimTipi() const;
    void SetResimTipi(TResimTipi Deger);

    // Transparency, file name and bitmap of the other item.
    void Assign(const TXResim &Kaynak);
    TResimler *Collection() const { return fKoleksiyon; }
    int Index() const;

private:
    friend class TResimler;
    struct TBitmap;
    explicit TXResim(TResimler *Koleksiyon);

    TResimler *fKoleksiyon;
    std::unique_ptr<TBitmap> fBitmap;
    // Kept for an item without a bitmap.
    bool fGecirgen = false;
    TRenk fGecirgenRenk = clNone;
    TResimTipi fResimTipi = pfDevice;
};

// The numbered pictures of a list, 0-based; the items belong to the collection.
class TResimler
{
public:
    explicit TResimler(TResimListesi *Sahip = nullptr) : fSahip(Sahip) {}
    TResimler(const TResimler &) = delete;
    TResimler &operator=(const TResimler &) = delete;

    TResimListesi *Owner() const { return fSahip; }
    int Count() const { return int(fOgeler.size()); }
    TXResim *Add();
    void Delete(int Index);
    void Clear() { fOgeler.clear(); }
    // An index outside the collection throws std::out_of_range with the list's index message.
    TXResim *GetItem(int Index) const;
    TXResim *Items(int Index) const { return GetItem(Index); }
    void SetItem(int Index, const TXResim &Deger);
    // Item by item, bitmaps included.
    void Assign(const TResimler &Kaynak);

private:
    friend class TXResim;
    TResimListesi *fSahip;
    std::vector<std::unique_ptr<TXResim>> fOgeler;
};

// A numbered collection of pictures kept with a form; the editable grid names its cell pictures by index.
class TResimListesi : public QObject
{
    Q_OBJECT
public:
    explicit TResimListesi(QObject *Sahip = nullptr);

    TResimler &Resimler() { return fResimler; }
    const TResimler &Resimler() const { return fResimler; }
    void SetResimler(const TResimler &Deger) { fResimler.Assign(Deger); }

    // Draws picture ResimNo with its top-left corner at (X, Y). An item with an empty bitmap whose file exists is
    // drawn from the file.
    void Ciz(QPainter &Tuval, int X, int Y, int ResimNo) const;

private:
    TResimler fResimler;
};

// The list as a form keeps it: pictures, file names, transparency and pixel formats.
void ResimListesiniYaz(QDataStream &Akis, const TResimListesi &Liste);
// Replaces the list's pictures; a damaged stream throws std::runtime_error and leaves the list as it was.
void ResimListesiniOku(QDataStream &Akis, TResimListesi &Liste);
