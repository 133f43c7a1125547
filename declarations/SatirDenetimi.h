#pragma once
// What the save checks of the declaration grids share: a row whose key repeats an earlier row's, and the message
// that names the table and the key's columns.

#include <QString>
#include <QStringList>

// The first row whose key repeats an earlier one, -1 when none.
int TekrarlananSatir(const QStringList &anahtarlar);
QString TekrarMesaji(const QString &tablo, const QString &kolonlar);
