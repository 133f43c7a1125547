#pragma once

// The entry rows' own reads and writes the engines share inside a transaction; only the engines' .cpp files use it.

#include "office/vergi/VergiKayitlari.h"

#include <QHash>

class TTransaction;
class TVeritabani;

namespace vergitakip {

// The row of the firm and key rewritten, or appended when there is none (ID set then).
void VergiKaydiSatiriniYaz(TVeritabani *vt, TTransaction &t, const QString &firma, TVergiKaydi &r);
// Every firm's entries of those keys: firm code -> key -> entry (of a key held twice, the later in period order).
QHash<QString, QHash<qint64, TVergiKaydi>> AnahtarliVergiKayitlari(const TCalismaBaglami &Baglam,
                                                                   const QList<Currency> &Anahtarlar);

} // namespace vergitakip
