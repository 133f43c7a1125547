#pragma once

#include "common/Renk.h"

#include <QtGlobal>

class QWidget;

// The flags of the layered attributes.
inline constexpr quint8 LWA_COLORKEY = 0x01;
inline constexpr quint8 LWA_ALPHA = 0x02;

// Makes a window translucent (alpha 0 to 255) or, with neither flag, opaque again and redrawn with its children.
// A key colour cannot be honoured by the window system here: it sets the layered mark but leaves the pixels.
void PencereSaydamligiAyarla(QWidget *Pencere, bool Alfa, bool RenkAnahtari, TRenk AnahtarRenk, quint8 AlfaDegeri);
// Applies the attributes; false when the window cannot take them: a window that is not top-level keeps its
// opacity, and a key colour is never honoured (the alpha still is).
bool KatmanOzellikleriniAyarla(QWidget *Pencere, TRenk AnahtarRenk, quint8 Alfa, quint8 Bayraklar);
// Whether the window carries the layered mark.
bool PencereKatmanli(const QWidget *Pencere);
