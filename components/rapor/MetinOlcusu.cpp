#include "components/rapor/MetinOlcusu.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <QImage>

#include <memory>

#include <algorithm>

namespace Rapor {

namespace {

constexpr double kMmNokta = 25.4 / 72.0;
// Measured at a fine resolution so that the widths scale to any device the painter draws on.
constexpr int kOlcuDpi = 1200;

const QImage &olcuAygiti()
{
    static const QImage aygit = [] {
        QImage a(1, 1, QImage::Format_RGB32);
        const int noktaMetre = int(kOlcuDpi / 0.0254 + 0.5);
        a.setDotsPerMeterX(noktaMetre);
        a.setDotsPerMeterY(noktaMetre);
        return a;
    }();
    return aygit;
}

QFont olcuYazisi(const TYaziTipi &y)
{
    return RaporYaziTipi(y, std::max(0.5, y.Boyut));
}

// The metrics of the fonts a layout asks for, kept: a long list measures every cell of it.
const QFontMetricsF &olcu(const TYaziTipi &y)
{
    static QHash<QString, std::shared_ptr<QFontMetricsF>> bilinenler;
    const QString anahtar = QStringLiteral("%1|%2|%3%4%5")
                                .arg(y.Ad)
                                .arg(y.Boyut, 0, 'g', 10)
                                .arg(int(y.Kalin))
                                .arg(int(y.Italik))
                                .arg(int(y.AltiCizili));
    std::shared_ptr<QFontMetricsF> &m = bilinenler[anahtar];
    if (!m) {
        if (bilinenler.size() > 64) {
            bilinenler.clear();
            return olcu(y);
        }
        m = std::make_shared<QFontMetricsF>(olcuYazisi(y), &olcuAygiti());
    }
    return *m;
}

double mm(double piksel)
{
    return piksel * 25.4 / kOlcuDpi;
}

// Without a GUI application there is no font database; a generous estimate keeps the layout usable.
bool yaziVar()
{
    return qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr;
}

} // namespace

QFont RaporYaziTipi(const TYaziTipi &Yazi, double Punto)
{
    QFont f(Yazi.Ad);
    f.setPointSizeF(Punto);
    f.setBold(Yazi.Kalin);
    f.setItalic(Yazi.Italik);
    f.setUnderline(Yazi.AltiCizili);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setKerning(true);
    return f;
}

double MetinGenisligi(const QString &Metin, const TYaziTipi &Yazi)
{
    if (Metin.isEmpty())
        return 0;
    if (!yaziVar())
        return Metin.size() * Yazi.Boyut * kMmNokta * 0.62;
    const QFontMetricsF &fm = olcu(Yazi);
    double enGenis = 0;
    for (const QString &satir : Metin.split(u'\n'))
        enGenis = std::max(enGenis, fm.horizontalAdvance(satir));
    return mm(enGenis);
}

double HucreGenisligi(const QString &Metin, const TYaziTipi &Yazi)
{
    const double g = MetinGenisligi(Metin, Yazi);
    return g * 1.02 + 2 * MetinBoslukX + 0.3;
}

double SatirYuksekligi(const TYaziTipi &Yazi)
{
    if (!yaziVar())
        return Yazi.Boyut * kMmNokta * 1.2;
    const QFontMetricsF &fm = olcu(Yazi);
    return mm(fm.ascent() + fm.descent());
}

double BuyukHarfIsaretPayi(const TYaziTipi &Yazi)
{
    if (!yaziVar())
        return Yazi.Boyut * kMmNokta * 0.1;
    const QFontMetricsF &fm = olcu(Yazi);
    const double ust = -fm.tightBoundingRect(QStringLiteral("ÂÇĞİÖŞÜÉ")).top();
    return mm(std::max(0.0, ust - fm.ascent()));
}

double HucreYuksekligi(const TYaziTipi &Yazi)
{
    return SatirYuksekligi(Yazi) + BuyukHarfIsaretPayi(Yazi) + 2 * MetinBoslukY + 0.2;
}

} // namespace Rapor
