/*
 * Does colour arithmetic on $00BBGGRR values and paints gradients with it. The functions split a
 * colour into its three channels, calculate on each one and pack the results again, with one
 * shared rounding rule. The gradient fill draws one-pixel lines and takes each line's colour from
 * a position between the two end colours. Its four reversed kinds swap the end colours and reuse
 * the same loops.
 */
#include "components/kontroller/Renkler.h"

#include "framework/MesajKutusu.h"
#include "framework/Velna.h"

#include <QPainter>
#include <QRect>

#include <algorithm>
#include <cmath>

namespace {

int kanal(TRenk renk, int kaydirma)
{
    return int((renk >> kaydirma) & 0xFF);
}

TRenk renkDegeri(int r, int g, int b)
{
    // Each channel must already lie in 0..255; a larger value would run into the next channel.
    return TRenk(r) | (TRenk(g) << 8) | (TRenk(b) << 16);
}

// Rounds half to even, as the colour arithmetic of the drawn controls always has.
int yuvarla(double deger)
{
    return int(std::nearbyint(deger));
}

QColor araRenk(TRenk bas, TRenk son, double adim)
{
    auto ara = [&](int k) {
        const int a = kanal(bas, k);
        // A position of 0 gives bas and 1 gives son. The mirrored fills can go past 1: for a
        // height of 3 the last i is 2 and the position 4/3, which would turn 255 into 340 without
        // the clamp.
        return std::clamp(yuvarla(a + (kanal(son, k) - a) * adim), 0, 255);
    };
    return QColor(ara(0), ara(8), ara(16));
}

} // namespace

TRenk RengiAydinlat(TRenk renk, int adim)
{
    const TRenk rgb = RenkRGB(renk);
    // A negative step darkens. The channels are clamped separately, so 250 + 10 stops at 255 while
    // the others still move by the full step.
    auto k = [&](int kaydirma) { return std::clamp(kanal(rgb, kaydirma) + adim, 0, 255); };
    return renkDegeri(k(0), k(8), k(16));
}

TRenk RenkDizisiOrtalamasi(const QList<TRenk> &renkler)
{
    if (renkler.isEmpty())
        return 0;
    double r = 0, g = 0, b = 0;
    for (TRenk renk : renkler) {
        r += kanal(renk, 0);
        g += kanal(renk, 8);
        b += kanal(renk, 16);
    }
    const double n = double(renkler.size());
    auto ort = [&](double toplam) { return std::min(yuvarla(toplam / n), 255); };
    return renkDegeri(ort(r), ort(g), ort(b));
}

TRenk IkiRengiKaristir(TRenk a, TRenk b)
{
    // Channels 1 and 2 average to 2, and so do 2 and 3, because halves go to the even number.
    auto ort = [&](int k) { return yuvarla((kanal(a, k) + kanal(b, k)) / 2.0); };
    return renkDegeri(ort(0), ort(8), ort(16));
}

void RenkBilesenleri(TRenk renk, quint16 &kirmizi, quint16 &yesil, quint16 &mavi)
{
    kirmizi = quint16(kanal(renk, 0));
    yesil = quint16(kanal(renk, 8));
    mavi = quint16(kanal(renk, 16));
}

void GradyanDoldur(QPainter &p, const QRect &alan, TRenk renk1, TRenk renk2, TDolguTipi tip)
{
    if (tip == dgYok)
        return;
    const int sol = alan.left(), ust = alan.top();
    // Right and bottom are x + width and y + height: the coordinates the last lines lie on.
    const int sag = sol + alan.width(), alt = ust + alan.height();
    // An empty side counts as 1, so the position is never divided by zero.
    const int h = alan.height() == 0 ? 1 : alan.height();
    const int w = alan.width() == 0 ? 1 : alan.width();
    const bool ilkBasta = tip == dgAlta || tip == dgSaga || tip == dgDikeyOrtaya || tip == dgYatayOrtaya;
    const TRenk bas = ilkBasta ? renk1 : renk2;
    const TRenk son = ilkBasta ? renk2 : renk1;
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setRenderHint(QPainter::Antialiasing, false);
    // A line stops one pixel short of its end point.
    auto yatay = [&](int y, const QColor &c) {
        // On an empty width the end would lie before the start and drawLine would still paint, so
        // nothing is drawn then.
        if (sag - 1 >= sol) {
            p.setPen(QPen(c, 0));
            p.drawLine(sol, y, sag - 1, y);
        }
    };
    auto dikey = [&](int x, const QColor &c) {
        if (alt - 1 >= ust) {
            p.setPen(QPen(c, 0));
            p.drawLine(x, ust, x, alt - 1);
        }
    };
    switch (tip) {
    case dgAlta:
    case dgUste:
        // Runs to h inclusive, so the first line has exactly the first colour and the last exactly
        // the second; that makes h + 1 lines.
        for (int i = 0; i <= h; ++i)
            yatay(ust + i, araRenk(bas, son, double(i) / h));
        break;
    case dgSaga:
    case dgSola:
        for (int i = 0; i <= w; ++i)
            dikey(sol + i, araRenk(bas, son, double(i) / w));
        break;
    case dgDikeyOrtaya:
    case dgDikeyDisari:
        // Draws from both edges towards the middle: for a height of 24 the lines at 0 and 24 have
        // the first colour, and both meet at 12 with the second.
        for (int i = 0; i <= yuvarla(h / 2.0); ++i) {
            const QColor c = araRenk(bas, son, 2.0 * i / h);
            yatay(ust + i, c);
            yatay(ust + h - i, c);
        }
        break;
    case dgYatayOrtaya:
    case dgYatayDisari:
        for (int i = 0; i <= yuvarla(w / 2.0); ++i) {
            const QColor c = araRenk(bas, son, 2.0 * i / w);
            dikey(sol + i, c);
            dikey(sol + w - i, c);
        }
        break;
    case dgYok:
        break;
    }
    p.restore();
}

void HataMesaji(const QString &metin)
{
    MesajKutusuGoster(metin, QStringLiteral("HATA !"), mrHata, Dugmeler({dgTamam}));
}
