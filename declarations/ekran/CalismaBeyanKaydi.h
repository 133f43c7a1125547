#pragma once

#include "declarations/beyanname/BeyanYazici.h"

#include <QString>

#include <functional>

class QIODevice;

// The register row of a worksheet's declaration, written once the worksheet's own rows landed: the writer fills
// the stream (true when it wrote it whole), the row is stored under the key and checked against the data
// folder's schemas; the register's messages are shown under the screen's title, a failure under "Hata"; a
// writer that wrote nothing has its error list shown and no row stored. False when no row was stored.
bool CalismaBeyanKaydiniYaz(const QString &firma, int yil, const TBeyannameAnahtari &anahtar,
                            const QString &baslik, const std::function<bool(QIODevice *)> &yazici);
