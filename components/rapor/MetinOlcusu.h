#pragma once

// The measures of a text as the page painter lays it out, in millimetres: what a printed column or line needs to
// show its text whole.

#include "components/rapor/RaporModeli.h"

#include <QFont>
#include <QString>

namespace Rapor {

// The gap the painter leaves between a text and its frame, on each side.
inline constexpr double MetinBoslukX = 0.5;
inline constexpr double MetinBoslukY = 0.2;

// The font of a text of a layout at the given point size, as the painter draws it: hinting off, so that a text
// measures and wraps alike on the screen, on paper and in a PDF.
QFont RaporYaziTipi(const TYaziTipi &Yazi, double Punto);

// The width of the text on one line in the font.
double MetinGenisligi(const QString &Metin, const TYaziTipi &Yazi);
// The width of a frame that shows the one-line text whole, its gaps and a little slack for the devices'
// rounding included.
double HucreGenisligi(const QString &Metin, const TYaziTipi &Yazi);
// The height of one line of the font, from its ascent to its descent, and the room the marks of the capitals (Ö,
// Ç, Ş, İ ...) take above the ascent in fonts whose ascent leaves them out.
double SatirYuksekligi(const TYaziTipi &Yazi);
double BuyukHarfIsaretPayi(const TYaziTipi &Yazi);
// The height of a frame that shows one line of the font whole.
double HucreYuksekligi(const TYaziTipi &Yazi);

} // namespace Rapor
