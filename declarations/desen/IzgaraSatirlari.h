#pragma once
// The rows of a declaration screen's grid as the user makes them: entering an empty grid gives it one record,
// Down on the last row or Insert appends one, Ctrl+Delete removes the focused one without asking.

#include <QString>
#include <QVariant>

class QTableView;
class TGridGorunumu;

void IzgaraSatirlariniYonet(QTableView *gorunum);

// The column of a screen's grid whose member is uye (named "<grid><member>", in any case); -1 when none or when
// there is no grid.
int UyeSutunu(const TGridGorunumu *model, const QString &gorunum, const QString &uye);
// A record's value in a column; invalid outside the grid's records or columns.
QVariant KayitDegeri(const TGridGorunumu *model, int kayit, int sutun);
// Whether every cell of the record is blank after trimming.
bool KayitBos(const TGridGorunumu *model, int kayit);
