#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QObject>
#include <QRect>
#include <QWidget>

enum TJPEGPixelFormat : quint8 { jf24Bit = 0, jf8Bit = 1 };
enum TJPEGPerformance : quint8 { jpBestQuality = 0, jpBestSpeed = 1 };
enum TJPEGScale : quint8 { jsFullSize = 0, jsHalf = 1, jsQuarter = 2, jsEighth = 3 };
enum TBevel : quint8 { bvNone = 0, bvLowered = 1, bvRaised = 2, bvSpace = 3 };

// ---- The pure parts of the picture control ----

// Where a picture of resim size goes when fitted into a box of kutu size: shrunk keeping its proportions (never
// enlarged), 4 pixels smaller each way with a bevel, centred.
QRect JpegSigdir(const QSize &resim, const QSize &kutu, TBevel bevel);
// The light and dark bevel colours of a parent colour: each channel 96 up and 96 down, clamped; when a shift
// leaves the colour unchanged, the other shift stands in for it.
std::pair<QColor, QColor> BevelRenkleri(const QColor &ebeveyn);
// Draws the bevel lines round a client area of the given size.
void BevelCiz(QImage &resim, TBevel bevel, const QColor &ebeveyn);

// The decoding settings handed to a JPEG picture. Setting one to a new value reports its change code.
class TJPEGProperties : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    bool GrayScale() const { return fGrayScale; }
    void SetGrayScale(bool deger) { Degistir(fGrayScale, deger, 1); }
    TJPEGPixelFormat PixelFormat() const { return fPixelFormat; }
    void SetPixelFormat(TJPEGPixelFormat deger) { Degistir(fPixelFormat, deger, 2); }
    bool ProgressiveDisplay() const { return fProgressiveDisplay; }
    void SetProgressiveDisplay(bool deger) { Degistir(fProgressiveDisplay, deger, 3); }
    TJPEGPerformance Performance() const { return fPerformance; }
    void SetPerformance(TJPEGPerformance deger) { Degistir(fPerformance, deger, 4); }
    TJPEGScale Scale() const { return fScale; }
    void SetScale(TJPEGScale deger) { Degistir(fScale, deger, 5); }
    bool Smoothing() const { return fSmoothing; }
    void SetSmoothing(bool deger) { Degistir(fSmoothing, deger, 6); }

Q_SIGNALS:
    void OnChange(quint8 degisiklikKodu);

private:
    template <typename T> void Degistir(T &alan, T deger, quint8 kod)
    {
        if (alan == deger)
            return;
        alan = deger;
        Q_EMIT OnChange(kod);
    }

    bool fGrayScale = false;
    TJPEGPixelFormat fPixelFormat = jf24Bit;
    bool fProgressiveDisplay = false;
    TJPEGPerformance fPerformance = jpBestQuality;
    TJPEGScale fScale = jsFullSize;
    bool fSmoothing = true;
};

// A picture control that shows a photo fitted into its box on a background colour, with a one-pixel bevel.
class TFEJpeg : public QWidget
{
    Q_OBJECT
public:
    explicit TFEJpeg(QWidget *parent = nullptr);

    TJPEGProperties *JPEGProperties() const { return fJPEGProperties; }
    bool Fit() const { return fFit; }
    void SetFit(bool fit);
    // An invalid colour (the "none" colour) means the parent's colour.
    QColor FitBgColor() const { return fFitBgColor; }
    void SetFitBgColor(const QColor &renk);
    QString Aciklama;
    TBevel Bevel() const { return fBevel; }
    void SetBevel(TBevel bevel);

    // Loads a picture file; a JPEG one is decoded with the settings. False (picture unchanged) when unreadable.
    bool ResimYukle(const QString &dosya);
    bool ResimYukle(const QByteArray &veri);
    void SetResim(const QImage &resim);
    // What the control shows now: after fitting, a picture of its own size.
    QImage Resim() const { return fResim; }
    bool JpegMi() const { return !fJpegVerisi.isEmpty(); }

protected:
    void paintEvent(QPaintEvent *olay) override;

private:
    QImage JpegCoz() const;
    void ResimDegisti();
    void AyarDegisti(quint8 kod);
    void Sigdir();
    QColor EbeveynRengi() const;

    TJPEGProperties *fJPEGProperties;
    bool fFit = false;
    QColor fFitBgColor = Qt::white;
    TBevel fBevel = bvNone;
    // The picture as loaded; every fitting starts from it, so fitting again never shrinks a fitted picture.
    QImage fKaynak;
    QImage fResim;
    // The encoded JPEG while the control still holds one; empty once it became a plain (fitted) picture.
    QByteArray fJpegVerisi;
};
