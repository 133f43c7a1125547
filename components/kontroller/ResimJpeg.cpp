/*
 * Shows one picture in a widget, either as loaded or shrunk into the widget's box over a
 * background colour with a bevel. The ResimYukle overloads and SetResim put the picture in
 * fKaynak, and ResimDegisti then derives fResim, the image paintEvent draws. Sigdir builds the
 * fitted form from fKaynak and drops the encoded JPEG bytes, so a later settings change decodes
 * again only while those bytes are still held. The free functions work out geometry and bevel
 * colours without widget state.
 */
#include "components/kontroller/ResimJpeg.h"

#include "components/kontroller/ResimBicimleri.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QPainter>

#include <cmath>

namespace {

// Under the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int Yuvarla(double deger)
{
    return static_cast<int>(std::nearbyint(deger));
}

QColor Kaydir(const QColor &renk, int adim)
{
    return QColor(qBound(0, renk.red() + adim, 255), qBound(0, renk.green() + adim, 255),
                  qBound(0, renk.blue() + adim, 255));
}

} // namespace

QRect JpegSigdir(const QSize &resim, const QSize &kutu, TBevel bevel)
{
    const double w = resim.width(), h = resim.height();
    const int W = kutu.width(), H = kutu.height();
    if (w <= 0 || h <= 0)
        return QRect();
    int hedefW = W;
    // Full width is tried first, and the height decides when that comes out too tall. 400x200 in a
    // 100x100 box gives 100x50; 200x400 gives a height of 200, over 100, so the width becomes 50
    // and the height 100.
    int hedefH = Yuvarla(h / w * W);
    if (H < hedefH) {
        hedefW = Yuvarla(w / h * H);
        hedefH = H;
    }
    // A picture no larger than the box both ways keeps its own size, which undoes an enlargement
    // worked out above: 50x50 in 100x100 came out as 100x100 and goes back to 50x50.
    if (W >= resim.width() && H >= resim.height()) {
        hedefW = resim.width();
        hedefH = resim.height();
    }
    // The bevel's 4 pixels come off before the centring, so 100x50 becomes 96x46 at (2, 27) in a
    // 100x100 box.
    if (bevel != bvNone) {
        hedefW -= 4;
        hedefH -= 4;
    }
    return QRect(Yuvarla((W - hedefW) / 2.0), Yuvarla((H - hedefH) / 2.0), hedefW, hedefH);
}

std::pair<QColor, QColor> BevelRenkleri(const QColor &ebeveyn)
{
    const QColor p = ebeveyn.toRgb();
    QColor acik = Kaydir(p, 96);
    QColor koyu = Kaydir(p, -96);
    // White cannot get lighter, so both colours become 159 grey; black likewise ends with 96 grey
    // twice.
    if (acik == p)
        acik = koyu;
    if (koyu == p)
        koyu = acik;
    return {acik, koyu};
}

void BevelCiz(QImage &resim, TBevel bevel, const QColor &ebeveyn)
{
    if (bevel == bvNone || resim.isNull())
        return;
    const auto [acik, koyu] = BevelRenkleri(ebeveyn);
    const QColor solUst = bevel == bvLowered ? koyu : acik;
    const QColor sagAlt = bevel == bvLowered ? acik : koyu;
    const int cw = resim.width(), ch = resim.height();
    QPainter p(&resim);
    // Each line leaves out its end point, as the platform's line drawing does.
    p.fillRect(QRect(0, 0, 1, ch - 1), solUst);
    p.fillRect(QRect(0, 0, cw - 1, 1), solUst);
    // The top-right pixel belongs to this line and the bottom-left one to the next; the
    // bottom-right pixel stays as it was.
    p.fillRect(QRect(cw - 1, 0, 1, ch - 1), sagAlt);
    p.fillRect(QRect(0, ch - 1, cw - 1, 1), sagAlt);
}

TFEJpeg::TFEJpeg(QWidget *parent) : QWidget(parent), fJPEGProperties(new TJPEGProperties(this))
{
    connect(fJPEGProperties, &TJPEGProperties::OnChange, this, &TFEJpeg::AyarDegisti);
}

QColor TFEJpeg::EbeveynRengi() const
{
    const QWidget *ebeveyn = parentWidget();
    return ebeveyn ? ebeveyn->palette().color(ebeveyn->backgroundRole()) : palette().color(QPalette::Window);
}

void TFEJpeg::SetFit(bool fit)
{
    fFit = fit;
    if (fit)
        Sigdir();
    update();
}

void TFEJpeg::SetFitBgColor(const QColor &renk)
{
    fFitBgColor = renk;
    if (fFit)
        Sigdir();
    update();
}

void TFEJpeg::SetBevel(TBevel bevel)
{
    fBevel = bevel;
    update();
}

QImage TFEJpeg::JpegCoz() const
{
    QBuffer tampon;
    tampon.setData(fJpegVerisi);
    tampon.open(QIODevice::ReadOnly);
    QImageReader okuyucu(&tampon, "jpeg");
    // The enum values serve as exponents: jsEighth is 3 and gives 1 << 3 = 8.
    const int bolen = 1 << int(fJPEGProperties->Scale());
    if (bolen > 1) {
        const QSize boy = okuyucu.size();
        // Set before read(), so the picture arrives already reduced. The division rounds up and
        // stays at least 1: 1001 pixels at an eighth give 1008 / 8 = 126.
        okuyucu.setScaledSize(
            QSize(qMax(1, (boy.width() + bolen - 1) / bolen), qMax(1, (boy.height() + bolen - 1) / bolen)));
    }
    okuyucu.setQuality(fJPEGProperties->Performance() == jpBestQuality ? 100 : 0);
    QImage resim = okuyucu.read();
    if (resim.isNull())
        return resim;
    if (fJPEGProperties->GrayScale())
        resim = resim.convertToFormat(QImage::Format_Grayscale8);
    if (fJPEGProperties->PixelFormat() == jf8Bit)
        resim = resim.convertToFormat(QImage::Format_Indexed8);
    // The grey or palette reduction has already changed the pixels; going back to RGB32 keeps its
    // look and gives the callers one format.
    return resim.convertToFormat(QImage::Format_RGB32);
}

bool TFEJpeg::ResimYukle(const QString &dosya)
{
    QFile f(dosya);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray veri = f.readAll();
    // A *.dib file is read as a device-independent bitmap, whatever Qt would make of its bytes.
    if (DibDosyasiMi(dosya)) {
        const QImage resim = ResimVerisiniOku(veri, dosya);
        if (resim.isNull())
            return false;
        SetResim(resim.convertToFormat(QImage::Format_RGB32));
        return true;
    }
    return ResimYukle(veri);
}

bool TFEJpeg::ResimYukle(const QByteArray &veri)
{
    QBuffer tampon;
    tampon.setData(veri);
    tampon.open(QIODevice::ReadOnly);
    QImageReader okuyucu(&tampon);
    if (okuyucu.format() == "jpeg") {
        // JpegCoz reads the member, not the parameter, so the bytes go there before decoding.
        fJpegVerisi = veri;
        const QImage resim = JpegCoz();
        if (resim.isNull()) {
            fJpegVerisi.clear();
            return false;
        }
        fKaynak = resim;
    } else {
        // Read first, so a failure in this branch returns before a field changes.
        const QImage resim = okuyucu.read();
        if (resim.isNull())
            return false;
        fJpegVerisi.clear();
        fKaynak = resim.convertToFormat(QImage::Format_RGB32);
    }
    ResimDegisti();
    return true;
}

void TFEJpeg::SetResim(const QImage &resim)
{
    fJpegVerisi.clear();
    fKaynak = resim;
    ResimDegisti();
}

void TFEJpeg::ResimDegisti()
{
    fResim = fKaynak;
    if (fFit)
        Sigdir();
    update();
}

void TFEJpeg::AyarDegisti(quint8)
{
    // Settings reach only a picture that is still a JPEG: a fitted one is a plain picture of the control's size.
    if (JpegMi()) {
        const QImage resim = JpegCoz();
        if (!resim.isNull())
            fKaynak = fResim = resim;
        update();
    }
}

void TFEJpeg::Sigdir()
{
    if (fKaynak.isNull() || fKaynak.width() == 0)
        return;
    const QRect hedef = JpegSigdir(fKaynak.size(), size(), fBevel);
    QImage tuval(size(), QImage::Format_RGB32);
    tuval.fill(fFitBgColor.isValid() ? fFitBgColor : EbeveynRengi());
    {
        // This painter's block ends before BevelCiz opens its own on the same image; a QImage
        // takes one active painter at a time.
        QPainter p(&tuval);
        p.setRenderHint(QPainter::SmoothPixmapTransform, fJPEGProperties->Smoothing());
        p.drawImage(hedef, fKaynak);
    }
    BevelCiz(tuval, fBevel, EbeveynRengi());
    fResim = tuval;
    // From here JpegMi is false and AyarDegisti does nothing, so a settings change cannot put an
    // unfitted picture in place of the fitted one.
    fJpegVerisi.clear();
}

void TFEJpeg::paintEvent(QPaintEvent *)
{
    if (fResim.isNull())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform, fJPEGProperties->Smoothing());
    p.drawImage(QPoint(0, 0), fResim);
}
