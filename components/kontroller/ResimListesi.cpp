/*
 * Keeps a numbered list of pictures with their transparency and pixel type, draws one by number,
 * and stores the list in a QDataStream. TResimListesi holds a TResimler, which owns the TXResim
 * items; each item keeps its image and drawing attributes together in a TBitmap. The pixel type
 * and the QImage format depend on each other: setting an image derives the type, and setting a
 * type converts the image. Reading a stream fills a separate collection first and copies it into
 * the list at the end.
 */
#include "components/kontroller/ResimListesi.h"

#include <QDataStream>
#include <QFileInfo>
#include <QPainter>

#include <stdexcept>

using namespace Qt::StringLiterals;

// The image and the attributes that travel with it. While an item has one, the getters answer from
// here and not from the item's own fields.
struct TXResim::TBitmap
{
    QImage resim;
    bool gecirgen = false;
    TRenk gecirgenRenk = clNone;
    TResimTipi tip = pfDevice;
};

namespace {

TResimTipi BicimdenTip(const QImage &r, TResimTipi onceki)
{
    switch (r.format()) {
    case QImage::Format_Mono:
    case QImage::Format_MonoLSB:
        return pf1bit;
    case QImage::Format_Indexed8:
        // Indexed8 serves both palette types, so the previous type decides. An item at pf4bit
        // stays there with a 16-colour image, but a 200-colour one makes it pf8bit.
        return onceki == pf4bit && r.colorCount() <= 16 ? pf4bit : pf8bit;
    case QImage::Format_RGB555:
        return pf15bit;
    case QImage::Format_RGB16:
        return pf16bit;
    case QImage::Format_RGB888:
        return pf24bit;
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
        return pf32bit;
    case QImage::Format_RGB32:
    case QImage::Format_Invalid:
        return pfDevice;
    default:
        return pfCustom;
    }
}

// The reverse of BicimdenTip: gives the image the format that stands for the type. A null image
// and pfCustom come back unchanged.
QImage TipeCevir(const QImage &r, TResimTipi tip)
{
    if (r.isNull())
        return r;
    switch (tip) {
    case pf1bit:
        return r.convertToFormat(QImage::Format_Mono);
    case pf4bit: {
        // The sixteen colours of the classic palette.
        static const QRgb renkler[16] = {0xFF000000, 0xFF800000, 0xFF008000, 0xFF808000, 0xFF000080, 0xFF800080,
                                         0xFF008080, 0xFFC0C0C0, 0xFF808080, 0xFFFF0000, 0xFF00FF00, 0xFFFFFF00,
                                         0xFF0000FF, 0xFFFF00FF, 0xFF00FFFF, 0xFFFFFFFF};
        return r.convertToFormat(QImage::Format_Indexed8, QList<QRgb>(std::begin(renkler), std::end(renkler)));
    }
    case pf8bit:
        return r.convertToFormat(QImage::Format_Indexed8);
    case pf15bit:
        return r.convertToFormat(QImage::Format_RGB555);
    case pf16bit:
        return r.convertToFormat(QImage::Format_RGB16);
    case pf24bit:
        return r.convertToFormat(QImage::Format_RGB888);
    case pf32bit:
        return r.convertToFormat(QImage::Format_ARGB32);
    case pfDevice:
        return r.convertToFormat(QImage::Format_RGB32);
    case pfCustom:
        break;
    }
    return r;
}

// The lowest byte is red, then green, then blue; the top byte is ignored. 0x00FF8000 gives red 0,
// green 128, blue 255.
QColor RenkDegeri(TRenk renk)
{
    return QColor(int(renk & 0xFF), int((renk >> 8) & 0xFF), int((renk >> 16) & 0xFF));
}

void Ciz(QPainter &tuval, int x, int y, const QImage &resim, bool gecirgen, TRenk gecirgenRenk)
{
    if (resim.isNull())
        return;
    if (!gecirgen) {
        tuval.drawImage(QPoint(x, y), resim);
        return;
    }
    // Without a colour of its own the picture's bottom-left pixel is the transparent one.
    QImage saydam = resim.convertToFormat(QImage::Format_ARGB32);
    // clNone has to be caught before RenkDegeri, which would read its low three bytes as white.
    // Alpha is forced to opaque here and in the comparison below, so only the colour channels
    // decide a match.
    const QRgb anahtar =
        gecirgenRenk == clNone ? saydam.pixel(0, saydam.height() - 1) | 0xFF000000 : RenkDegeri(gecirgenRenk).rgb();
    for (int sy = 0; sy < saydam.height(); ++sy) {
        // The non-const scanLine detaches the image, so clearing pixels leaves the caller's
        // picture as it was.
        auto *satir = reinterpret_cast<QRgb *>(saydam.scanLine(sy));
        for (int sx = 0; sx < saydam.width(); ++sx)
            if ((satir[sx] | 0xFF000000) == anahtar)
                satir[sx] = 0;
    }
    tuval.drawImage(QPoint(x, y), saydam);
}

} // namespace

// ---- TXResim ----

TXResim::TXResim(TResimler *Koleksiyon) : fKoleksiyon(Koleksiyon), fBitmap(std::make_unique<TBitmap>())
{
}

// Defaulted here because unique_ptr needs the full TBitmap to delete it, and the header only
// declares that type.
TXResim::~TXResim() = default;

const QImage &TXResim::Resim() const
{
    static const QImage bos;
    return fBitmap ? fBitmap->resim : bos;
}

void TXResim::SetResim(const QImage &Resim)
{
    if (!fBitmap)
        fBitmap = std::make_unique<TBitmap>();
    fBitmap->resim = Resim;
    // The old type goes in as the hint that tells pf4bit from pf8bit.
    fBitmap->tip = BicimdenTip(Resim, fBitmap->tip);
}

bool TXResim::Gecirgen() const
{
    return fBitmap ? fBitmap->gecirgen : fGecirgen;
}

void TXResim::SetGecirgen(bool Deger)
{
    if (Deger == Gecirgen())
        return;
    fGecirgen = Deger;
    if (fBitmap)
        fBitmap->gecirgen = Deger;
}

TRenk TXResim::GecirgenRenk() const
{
    return fBitmap ? fBitmap->gecirgenRenk : fGecirgenRenk;
}

void TXResim::SetGecirgenRenk(TRenk Deger)
{
    if (Deger == GecirgenRenk())
        return;
    fGecirgenRenk = Deger;
    if (fBitmap)
        fBitmap->gecirgenRenk = Deger;
}

TResimTipi TXResim::ResimTipi() const
{
    return fBitmap ? fBitmap->tip : fResimTipi;
}

void TXResim::SetResimTipi(TResimTipi Deger)
{
    if (Deger == ResimTipi())
        return;
    fResimTipi = Deger;
    if (fBitmap) {
        // The conversion replaces the stored pixels, so detail lost in going to pf1bit does not
        // return when a deeper type is set later.
        fBitmap->resim = TipeCevir(fBitmap->resim, Deger);
        fBitmap->tip = Deger;
    }
}

void TXResim::Assign(const TXResim &Kaynak)
{
    if (&Kaynak == this)
        return;
    SetGecirgen(Kaynak.Gecirgen());
    SetGecirgenRenk(Kaynak.GecirgenRenk());
    DosyaAdi = Kaynak.DosyaAdi;
    SetResim(Kaynak.Resim());
    // SetResim has just derived a type from the format and the target's old type; the source's own
    // type replaces it, so a pf4bit source does not arrive as pf8bit. The image is already in the
    // source's format and needs no conversion.
    if (fBitmap)
        fBitmap->tip = Kaynak.ResimTipi();
}

int TXResim::Index() const
{
    if (!fKoleksiyon)
        return -1;
    // The position is searched for and not stored, so it stays right after a Delete moves later
    // items down.
    for (int i = 0; i < fKoleksiyon->Count(); ++i)
        if (fKoleksiyon->fOgeler[size_t(i)].get() == this)
            return i;
    return -1;
}

// ---- TResimler ----

TXResim *TResimler::Add()
{
    // The constructor is private, open to this class as a friend, which rules out make_unique. The
    // vector holds pointers, so an item's address survives growth; it ends with Delete, Clear or
    // Assign.
    fOgeler.push_back(std::unique_ptr<TXResim>(new TXResim(this)));
    return fOgeler.back().get();
}

TXResim *TResimler::GetItem(int Index) const
{
    if (Index < 0 || Index >= Count())
        throw std::out_of_range(u"Liste dizini sınırların dışında (%1)"_s.arg(Index).toStdString());
    return fOgeler[size_t(Index)].get();
}

void TResimler::Delete(int Index)
{
    // Called for its range check alone: a bad index throws before erase gets an invalid iterator.
    GetItem(Index);
    fOgeler.erase(fOgeler.begin() + Index);
}

void TResimler::SetItem(int Index, const TXResim &Deger)
{
    GetItem(Index)->Assign(Deger);
}

void TResimler::Assign(const TResimler &Kaynak)
{
    // Without this test Clear would empty the source before it is copied.
    if (&Kaynak == this)
        return;
    Clear();
    for (const auto &oge : Kaynak.fOgeler)
        Add()->Assign(*oge);
}

// ---- TResimListesi ----

TResimListesi::TResimListesi(QObject *Sahip) : QObject(Sahip), fResimler(this)
{
}

void TResimListesi::Ciz(QPainter &Tuval, int X, int Y, int ResimNo) const
{
    // Throws std::out_of_range for a number outside the list, before anything is drawn.
    const TXResim *oge = fResimler.GetItem(ResimNo);
    if (oge->Resim().isNull() && !oge->DosyaAdi.isEmpty() && QFileInfo(oge->DosyaAdi).isFile()) {
        // Loaded for this drawing only; the item keeps no copy.
        const QImage dosyadan(oge->DosyaAdi);
        ::Ciz(Tuval, X, Y, dosyadan, oge->Gecirgen(), oge->GecirgenRenk());
        return;
    }
    ::Ciz(Tuval, X, Y, oge->Resim(), oge->Gecirgen(), oge->GecirgenRenk());
}

// ---- The form's stream ----

namespace {
constexpr quint32 kResimListesiImzasi = 0x524C5354; // "RLST"
// The reader accepts this number alone, so a change to the record layout needs a new one here.
constexpr quint16 kResimListesiSurumu = 1;
} // namespace

void ResimListesiniYaz(QDataStream &Akis, const TResimListesi &Liste)
{
    const TResimler &r = Liste.Resimler();
    Akis << kResimListesiImzasi << kResimListesiSurumu << qint32(r.Count());
    for (int i = 0; i < r.Count(); ++i) {
        const TXResim *oge = r.Items(i);
        // Field order and integer widths must match the reads in ResimListesiniOku.
        Akis << oge->Resim() << oge->DosyaAdi << oge->Gecirgen() << quint32(oge->GecirgenRenk())
             << quint8(oge->ResimTipi());
    }
}

void ResimListesiniOku(QDataStream &Akis, TResimListesi &Liste)
{
    const auto bozuk = [] { return std::runtime_error("Resim listesi okunamadı: kayıt bozuk."); };
    quint32 imza = 0;
    quint16 surum = 0;
    qint32 adet = 0;
    Akis >> imza >> surum >> adet;
    if (Akis.status() != QDataStream::Ok || imza != kResimListesiImzasi || surum != kResimListesiSurumu || adet < 0)
        throw bozuk();
    // Records go into a local collection, so a throw halfway through leaves Liste untouched.
    TResimler okunan;
    for (qint32 i = 0; i < adet; ++i) {
        QImage resim;
        QString dosya;
        bool gecirgen = false;
        quint32 renk = 0;
        quint8 tip = 0;
        Akis >> resim >> dosya >> gecirgen >> renk >> tip;
        // Checked for each record, so a count larger than the data stops when the stream runs out.
        // pfCustom is 8, the last type; a stored 9 is refused before the cast.
        if (Akis.status() != QDataStream::Ok || tip > pfCustom)
            throw bozuk();
        TXResim *oge = okunan.Add();
        oge->SetResim(resim);
        oge->DosyaAdi = dosya;
        oge->SetGecirgen(gecirgen);
        oge->SetGecirgenRenk(renk);
        // Has to follow SetResim, which sets the type from the image's format and would overwrite
        // this one.
        oge->SetResimTipi(TResimTipi(tip));
    }
    Liste.SetResimler(okunan);
}
