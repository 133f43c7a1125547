#include "components/rapor/cikti/RaporCizici.h"

#include "components/rapor/MetinOlcusu.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QPaintDevice>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <memory>
#include <vector>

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

// A font drawn on a device: pages draw thousands of texts in a handful of fonts, each made once per device.
struct TCizimYazisi
{
    TYaziTipi Tip;
    double PikselMm;
    int Dpi;
    QFont Yazi;
    double Isaret;
};

// A text laid out in one of those fonts at a width: a book repeats many of its texts (a day, a code, a name, a
// caption on every page), which are then shaped once and drawn wherever they stand again.
struct TMetinAnahtari
{
    QString Metin;
    int Yazi;
    double Genislik;
    int Hiza;
    bool Kaydir;
    bool operator==(const TMetinAnahtari &o) const
    {
        return Yazi == o.Yazi && Genislik == o.Genislik && Hiza == o.Hiza && Kaydir == o.Kaydir && Metin == o.Metin;
    }
};
size_t qHash(const TMetinAnahtari &k, size_t tohum = 0)
{
    return qHashMulti(tohum, k.Metin, k.Yazi, k.Genislik, k.Hiza, k.Kaydir);
}
struct TDizilmisMetin
{
    std::shared_ptr<QTextLayout> Duzen;
    double Yukseklik = 0, EnGenis = 0;
};

// Per thread, so a page drawn on another thread keeps its own; both stay small (the texts are forgotten in a
// batch once they are many).
thread_local std::vector<TCizimYazisi> tYazilar;
thread_local QHash<TMetinAnahtari, TDizilmisMetin> tMetinler;
constexpr int kEnCokYazi = 32, kEnCokMetin = 2048;

int cizimYazisi(const TYaziTipi &Tip, double PikselMm, QPaintDevice *Aygit)
{
    const int dpi = Aygit ? Aygit->logicalDpiY() : 0;
    for (size_t i = 0; i < tYazilar.size(); ++i) {
        const TCizimYazisi &y = tYazilar[i];
        if (y.PikselMm == PikselMm && y.Dpi == dpi && y.Tip.Boyut == Tip.Boyut && y.Tip.Kalin == Tip.Kalin &&
            y.Tip.Italik == Tip.Italik && y.Tip.AltiCizili == Tip.AltiCizili && y.Tip.Ad == Tip.Ad)
            return int(i);
    }
    if (tYazilar.size() >= size_t(kEnCokYazi)) {
        // the texts name fonts by their place
        tYazilar.clear();
        tMetinler.clear();
    }
    const QFont yazi = CizimYaziTipi(Tip, PikselMm, Aygit);
    tYazilar.push_back({Tip, PikselMm, dpi, yazi, BuyukHarfIsaretPikseli(yazi, Aygit)});
    return int(tYazilar.size() - 1);
}

void MetinCiz(QPainter &Boyaci, const THazirNesne &Nesne, const QRectF &Alan, double PikselMm)
{
    if (Nesne.Metin.isEmpty())
        return;
    const double boslukX = MetinBoslukX * PikselMm, boslukY = MetinBoslukY * PikselMm;
    const double genislik = std::max(1.0, Alan.width() - 2 * boslukX);
    const int yaziNo = cizimYazisi(Nesne.YaziTipi, PikselMm, Boyaci.device());
    const TCizimYazisi &yazi = tYazilar[size_t(yaziNo)];

    TMetinAnahtari anahtar{Nesne.Metin, yaziNo, genislik, int(Nesne.Yatay), Nesne.KelimeKaydir};
    auto bulunan = tMetinler.constFind(anahtar);
    if (bulunan == tMetinler.constEnd()) {
        QString metin = Nesne.Metin;
        metin.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        metin.replace(QLatin1Char('\n'), QChar::LineSeparator);
        metin.replace(QLatin1Char('\r'), QChar::LineSeparator);

        TDizilmisMetin d;
        d.Duzen = std::make_shared<QTextLayout>(metin, yazi.Yazi, Boyaci.device());
        QTextOption secenek;
        secenek.setAlignment(YatayHizasi(Nesne.Yatay));
        secenek.setWrapMode(Nesne.KelimeKaydir ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
        d.Duzen->setTextOption(secenek);
        d.Duzen->setCacheEnabled(true);
        d.Duzen->beginLayout();
        for (QTextLine satir = d.Duzen->createLine(); satir.isValid(); satir = d.Duzen->createLine()) {
            satir.setLineWidth(genislik);
            satir.setPosition(QPointF(0, d.Yukseklik));
            d.Yukseklik += satir.height();
            d.EnGenis = std::max(d.EnGenis, satir.naturalTextWidth());
        }
        d.Duzen->endLayout();
        if (tMetinler.size() >= kEnCokMetin)
            tMetinler.clear();
        bulunan = tMetinler.insert(std::move(anahtar), std::move(d));
    }
    const TDizilmisMetin &d = *bulunan;

    // The marks of the capitals may stand above the font's ascent: the first line keeps room for them.
    double ust = Alan.top() + boslukY + yazi.Isaret;
    const double bos = Alan.height() - 2 * boslukY - yazi.Isaret - d.Yukseklik;
    // A text taller than its frame starts at the top, so that its first line shows whole and the rest is cut.
    if (bos > 0 && Nesne.Dikey == TDikeyHizalama::Orta)
        ust += bos / 2;
    else if (bos > 0 && Nesne.Dikey == TDikeyHizalama::Alt)
        ust += bos;

    Boyaci.setPen(Nesne.YaziTipi.Renk.isValid() ? Nesne.YaziTipi.Renk : QColor(Qt::black));
    // Clipping costs a path per object in a PDF: only for a text that does not fit.
    const bool tasar = bos < -0.5 || d.EnGenis > genislik + 0.5;
    if (tasar) {
        Boyaci.save();
        Boyaci.setClipRect(Alan, Qt::IntersectClip);
    }
    // held while drawn: a text drawn within another's drawing cannot free it
    const std::shared_ptr<QTextLayout> duzen = d.Duzen;
    duzen->draw(&Boyaci, QPointF(Alan.left() + boslukX, ust));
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
