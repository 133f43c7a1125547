#pragma once

// Drawing a prepared page: the one painter of the preview, the printer, PDF and JPEG output.

#include "components/rapor/RaporModeli.h"

class QPainter;

namespace Rapor {

// Draws the page with its top left corner at the painter's origin, PikselMm device pixels per millimetre.
void SayfaCiz(QPainter &Boyaci, const THazirSayfa &Sayfa, double PikselMm);

} // namespace Rapor
