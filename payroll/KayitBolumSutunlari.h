#pragma once

#include <QHash>
#include <QString>

class TTransaction;
class TVeritabani;

namespace Bordro {

// The character columns' widths of a table, so that the card's records cut a long text rather than have it refused.
QHash<QString, int> KarakterGenislikleri(TVeritabani *vt, TTransaction &tr, const QString &tablo);

} // namespace Bordro
