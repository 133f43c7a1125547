#include "components/rapor/cikti/RaporCizici.h"

#include "components/rapor/MetinOlcusu.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QPaintDevice>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>

namespace Rapor {

namespace {

constexpr double MmBasinaNokta = 72.0 / 25.4;

// A font in points drawn at PikselMm device pixels per millimetre. The painter resolves point sizes with its
// device's dots per inch, which need not match PikselMm (a preview zoomed in, an image of any resolution), so the
// size is given in the device's points that make the wanted number of pixels.
QFont CizimYaziTipi(const TYaziTipi &Tip, double PikselMm, const QPaintDevice *Aygit)
{
    const double piksel = Tip.Boyut / MmBasinaNokta * PikselMm;
    const int dpi = Aygit && Aygit->logicalDpiY() > 0 ? Aygit->logicalDpiY() : 96;
    return RaporYaziTipi(Tip, std::max(0.05, piksel * 72.0 / dpi));
}

// How far the marks of the capitals stand above the font's ascent on the device, in pixels; asked once per font
// and device resolution, since a page draws thousands of texts in a handful of fonts.
double BuyukHarfIsaretPikseli(const QFont &Yazi, QPaintDevice *Aygit)
{
    static QHash<QString, double> bilinenler;
    const QString anahtar = Yazi.key() + u'|' + QString::number(Aygit ? Aygit->logicalDpiY() : 0);
    if (const auto it = bilinenler.constFind(anahtar); it != bilinenler.constEnd())
        return *it;
    const QFontMetricsF olcu(Yazi, Aygit);
    const double isaret = std::max(0.0, -olcu.tightBoundingRect(QStringLiteral("ÂÇĞİÖŞÜÉ")).top() - olcu.ascent());
    if (bilinenler.size() > 256)
        bilinenler.clear();
    bilinenler.insert(anahtar, isaret);
    return isaret;
}

QRectF PikselAlani(const QRectF &Mm, double PikselMm)
{
    return QRectF(Mm.x() * PikselMm, Mm.y() * PikselMm, Mm.width() * PikselMm, Mm.height() * PikselMm);
}

QPen KalemMm(double KalinlikMm, const QColor &Renk, double PikselMm)
{
    QPen kalem(Renk.isValid() ? Renk : QColor(Qt::black));
    // At least a device pixel, so a hairline stays visible on a small preview.
    kalem.setWidthF(std::max(1.0, KalinlikMm * PikselMm));
    kalem.setCapStyle(Qt::FlatCap);
    kalem.setJoinStyle(Qt::MiterJoin);
    return kalem;
}

void ZeminCiz(QPainter &Boyaci, const QRectF &Alan, const QColor &Zemin)
{
    if (Zemin.isValid() && Zemin.alpha() > 0)
        Boyaci.fillRect(Alan, Zemin);
}

void CerceveCiz(QPainter &Boyaci, const QRectF &Alan, const TCerceve &Cerceve, double PikselMm)
{
    if (!Cerceve.Var())
        return;
    Boyaci.setPen(KalemMm(Cerceve.Kalinlik, Cerceve.Renk, PikselMm));
    Boyaci.setBrush(Qt::NoBrush);
    if (Cerceve.Ust)
        Boyaci.drawLine(Alan.topLeft(), Alan.topRight());
    if (Cerceve.Alt)
        Boyaci.drawLine(Alan.bottomLeft(), Alan.bottomRight());
    if (Cerceve.Sol)
        Boyaci.drawLine(Alan.topLeft(), Alan.bottomLeft());
    if (Cerceve.Sag)
        Boyaci.drawLine(Alan.topRight(), Alan.bottomRight());
}

Qt::Alignment YatayHizasi(TYatayHizalama Hiza)
{
    switch (Hiza) {
    case TYatayHizalama::Orta:
        return Qt::AlignHCenter;
    case TYatayHizalama::Sag:
        return Qt::AlignRight;
    case TYatayHizalama::IkiYana:
        return Qt::AlignJustify;
    case TYatayHizalama::Sol:
        break;
    }
    return Qt::AlignLeft;
}

void MetinCiz(QPainter &Boyaci, const THazirNesne &Nesne, const QRectF &Alan, double PikselMm)
{
    if (Nesne.Metin.isEmpty())
        return;
    QString metin = Nesne.Metin;
    metin.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    metin.replace(QLatin1Char('\n'), QChar::LineSeparator);
    metin.replace(QLatin1Char('\r'), QChar::LineSeparator);

    const double boslukX = MetinBoslukX * PikselMm, boslukY = MetinBoslukY * PikselMm;
    const double genislik = std::max(1.0, Alan.width() - 2 * boslukX);

    QTextLayout duzen(metin, CizimYaziTipi(Nesne.YaziTipi, PikselMm, Boyaci.device()), Boyaci.device());
    QTextOption secenek;
    secenek.setAlignment(YatayHizasi(Nesne.Yatay));
    secenek.setWrapMode(Nesne.KelimeKaydir ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    duzen.setTextOption(secenek);
    duzen.setCacheEnabled(true);

    double yukseklik = 0, enGenis = 0;
    duzen.beginLayout();
    for (QTextLine satir = duzen.createLine(); satir.isValid(); satir = duzen.createLine()) {
        satir.setLineWidth(genislik);
        satir.setPosition(QPointF(0, yukseklik));
        yukseklik += satir.height();
        enGenis = std::max(enGenis, satir.naturalTextWidth());
    }
    duzen.endLayout();

    // The marks of the capitals may stand above the font's ascent: the first line keeps room for them.
    const double isaret = BuyukHarfIsaretPikseli(duzen.font(), Boyaci.device());
    double ust = Alan.top() + boslukY + isaret;
    const double bos = Alan.height() - 2 * boslukY - isaret - yukseklik;
    // A text taller than its frame starts at the top, so that its first line shows whole and the rest is cut.
    if (bos > 0 && Nesne.Dikey == TDikeyHizalama::Orta)
        ust += bos / 2;
    else if (bos > 0 && Nesne.Dikey == TDikeyHizalama::Alt)
        ust += bos;

    Boyaci.setPen(Nesne.YaziTipi.Renk.isValid() ? Nesne.YaziTipi.Renk : QColor(Qt::black));
    // Clipping costs a path per object in a PDF: only for a text that does not fit.
    const bool tasar = bos < -0.5 || enGenis > genislik + 0.5;
    if (tasar) {
        Boyaci.save();
        Boyaci.setClipRect(Alan, Qt::IntersectClip);
    }
    duzen.draw(&Boyaci, QPointF(Alan.left() + boslukX, ust));
    if (tasar)
        Boyaci.restore();
}

void ResimCiz(QPainter &Boyaci, const THazirNesne &Nesne, const QRectF &Alan)
{
    if (!Nesne.Resim || Nesne.Resim->isNull() || Alan.width() <= 0 || Alan.height() <= 0)
        return;
    QRectF hedef = Alan;
    if (Nesne.Orantili) {
        const QSizeF boyut = QSizeF(Nesne.Resim->size()).scaled(Alan.size(), Qt::KeepAspectRatio);
        hedef = QRectF(Alan.left() + (Alan.width() - boyut.width()) / 2,
                       Alan.top() + (Alan.height() - boyut.height()) / 2, boyut.width(), boyut.height());
    }
    Boyaci.drawImage(hedef, *Nesne.Resim);
}

} // namespace

void SayfaCiz(QPainter &Boyaci, const THazirSayfa &Sayfa, double PikselMm)
{
    if (PikselMm <= 0)
        return;
    Boyaci.save();
    Boyaci.setRenderHint(QPainter::Antialiasing, true);
    Boyaci.setRenderHint(QPainter::TextAntialiasing, true);
    Boyaci.setRenderHint(QPainter::SmoothPixmapTransform, true);
    for (const THazirNesne &nesne : Sayfa.Nesneler) {
        const QRectF alan = PikselAlani(nesne.Alan, PikselMm);
        switch (nesne.Tur) {
        case TNesneTuru::Metin:
            ZeminCiz(Boyaci, alan, nesne.Zemin);
            MetinCiz(Boyaci, nesne, alan, PikselMm);
            CerceveCiz(Boyaci, alan, nesne.Cerceve, PikselMm);
            break;
        case TNesneTuru::Resim:
            ZeminCiz(Boyaci, alan, nesne.Zemin);
            ResimCiz(Boyaci, nesne, alan);
            CerceveCiz(Boyaci, alan, nesne.Cerceve, PikselMm);
            break;
        case TNesneTuru::Cizgi:
            // From the top left to the bottom right corner of its area: a zero height is a horizontal line.
            Boyaci.setPen(KalemMm(nesne.Cerceve.Kalinlik, nesne.Cerceve.Renk, PikselMm));
            Boyaci.drawLine(alan.topLeft(), alan.bottomRight());
            break;
        case TNesneTuru::Dikdortgen:
            // A shape: its outline in the frame's width and colour, filled with the background.
            Boyaci.setPen(KalemMm(nesne.Cerceve.Kalinlik, nesne.Cerceve.Renk, PikselMm));
            if (nesne.Zemin.isValid() && nesne.Zemin.alpha() > 0)
                Boyaci.setBrush(nesne.Zemin);
            else
                Boyaci.setBrush(Qt::NoBrush);
            Boyaci.drawRect(alan);
            break;
        }
    }
    Boyaci.restore();
}

} // namespace Rapor
