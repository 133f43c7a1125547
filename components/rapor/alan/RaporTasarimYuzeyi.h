#pragma once

#include "common/Cevirmeler_Dosya.h"

#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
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

// What the field's routines read and call of a report design surface; the surface itself (layout, file, preview)
// belongs to its own program.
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

    qint32 Surum() const { return SurumAna * 65536 + SurumAlt; }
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
