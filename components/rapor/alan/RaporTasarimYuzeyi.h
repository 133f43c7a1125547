#pragma once

#include "common/Cevirmeler_Dosya.h"

#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSizeF>
#include <QString>
#include <QWidget>

#include <functional>

class QIODevice;
class QPainter;

namespace Rapor {
class TRaporAlani;

// A ruler in millimetres along one edge of the design surface.
class TRaporCetveli
{
public:
    explicit TRaporCetveli(int yon = 0) : Yon(yon) {}
    int Yon;             // 0 across, 1 down
    double MmPiksel = 0; // 0: from the device
    TRenk ZeminRengi = 0xFFFFFF, CizgiRengi = 0x000000, RakamRengi = 0x000000, IsaretRengi = 0x0000FF;
    double IsaretKonumu = 0;
    bool IsaretGoster = false;
    int Zoom = 100;

    double Olcek() const;
    double Olcekle(double mm) const { return mm * Olcek(); }
    double Ofset() const { return fOfset; }
    void setOfset(double mm);
    // Draws the ruler on cnv at (0, 0); the bitmap of size boyut is rebuilt when the offset moved.
    void Ciz(QPainter &cnv, const QSize &boyut, double cihazDpi);
    const QImage &Bitmap() const { return fBitmap; }

private:
    void BitmapOlustur(const QSize &boyut, double cihazDpi);
    QImage fBitmap;
    double fOfset = 0, fSonOfset = -1;
};

// The step of scrolling when the mouse is that far past the surface's edge zone.
int KaydirmaAdimi(int uzaklik);

// A report design surface: fields laid out on a page in millimetres, rulers, a snapping grid and a zoom, saved to and
// loaded from its design file with its fields.
class TRaporTasarimYuzeyi : public QWidget
{
public:
    explicit TRaporTasarimYuzeyi(QWidget *ebeveyn = nullptr);
    ~TRaporTasarimYuzeyi() override;

    int Zoom = 100;
    int YatayKaydirma = 0, DikeyKaydirma = 0;
    int YatayKaydirmaEnBuyuk = 100000, DikeyKaydirmaEnBuyuk = 100000;
    quint16 SurumAna = 2, SurumAlt = 3;
    int IzgaraYatayAdim = 8, IzgaraDikeyAdim = 8;
    bool IzgaraYapistir = false;
    QList<TRaporAlani *> Secilenler;
    bool AlanlarTasinabilir = true;
    bool Surukleniyor = false;
    bool Basildi = false;
    QPoint SurukleBaslangici;
    TRaporAlani *SonBasilan = nullptr;
    bool Tasindi = false;
    bool Kilitli = false;
    bool AlanlarYazdirilmasin = false;
    QIODevice *OnIzlemeAkisi = nullptr;
    QString DizaynDosyasi;
    TRaporCetveli YatayCetvel{0}, DikeyCetvel{1};
    // The modifier keys the routines test (held down); tests and the surface set them from the event.
    Qt::KeyboardModifiers Tuslar;

    std::function<void(TRaporAlani *)> AlanBasildi, AlanTiklandi, AlanlarTasindi, AlanBoyutlandi, AlanFareHareketi,
        AlanBirakildi;
    std::function<void(TRaporAlani *, const QRect &)> AlanTasiniyor;

    // The page: a paper index of the printer settings (A4 unless told), its own size for the user-defined paper.
    int KagitTipi = 9;
    bool YatayYerlesim = false;
    float OzelGenislikMm = 210, OzelUzunlukMm = 297;
    bool IzgaraGoster = true;

    qint32 Surum() const { return SurumAna * 65536 + SurumAlt; }
    // Width and length of the page as it lies (landscape turns the paper).
    QSizeF SayfaBoyutuMm() const;
    // The page on the surface in pixels: at the zoom, less the scroll positions.
    QRect SayfaRect() const;
    // The zoom of the surface, its rulers and every field.
    void ZoomAyarla(int zoom);
    // A new field at the given millimetres, named after the next free number.
    TRaporAlani *AlanEkle(float sol, float ust, float genislik, float yukseklik);

    // The design file: the page, the grid and every field with its millimetres. Saving replaces the file only when
    // the whole design was written; loading replaces the fields only when the whole file was read. Both give a
    // Turkish message on failure.
    bool Kaydet(const QString &dosya, QString *hata = nullptr);
    bool Yukle(const QString &dosya, QString *hata = nullptr);
    void Yaz(QIODevice &akis) const;
    bool Oku(QIODevice &akis, QString *hata = nullptr);
    QList<TRaporAlani *> Alanlar() const;
    // The focus outlines drawn while moving or resizing, by field.
    QList<QRect> Cerceveler() const;

    // Mouse handling of a field, in the field's coordinates.
    void AlanaBasildi(TRaporAlani *alan, const QPoint &nokta, Qt::MouseButton tus);
    void AlanUzerindeHareket(TRaporAlani *alan, const QPoint &nokta);
    void AlanBirakildiIsle(TRaporAlani *alan, Qt::MouseButton tus);
    // Scrolls when the point (surface coordinates) is within 10 pixels of the client edge; true when it moved.
    bool KenardaKaydir(const QPoint &nokta);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    friend class TRaporAlani;
    void Sec(TRaporAlani *alan, bool sec);
    QPoint fSonFark;
};

} // namespace Rapor
