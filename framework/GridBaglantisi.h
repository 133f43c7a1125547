#pragma once

#include "database/GridSatirlari.h"

#include <QAbstractTableModel>
#include <QList>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QVector>

class QAbstractItemView;
class QTableView;

// The grid a declarative data source fills: unbound records held by a table model, shown by a view whose object
// name prefixes its columns' names ("grListe" has "grListeHESAP_KODU" for the field HESAP_KODU). A record index
// is a row of this model; a row index is a row as the view shows it (through sorting or filtering proxies).

// The grid's records and named columns are the database layer's grid (database/GridSatirlari.h), so that a
// table data set, a query runner or an insert builder fills the same model a view shows.
using TvxGridSutunu = TGridSutunu;
using TvxGridModeli = TGridGorunumu;

// ---- The view side ----

// The grid model under the view's model (through proxies); null when there is none.
TvxGridModeli *GridModeli(const QAbstractItemView *view);
// The column belongs to the view when its name begins with the view's object name (case-insensitive); its field
// name is the rest.
bool SutunGorunumunMu(const QAbstractItemView *view, const TvxGridSutunu &sutun);
QString SutunAlanAdi(const QAbstractItemView *view, const TvxGridSutunu &sutun);
// The first column of the view whose field name, upper-cased, equals the name upper-cased; -1 when none.
int GridAlanSutunu(const QAbstractItemView *view, const QString &alanAdi);
// Rows as the view shows them and records of the model; -1 when the other side has none.
int GridKayitSatiri(const QAbstractItemView *view, int kayit);
int GridSatirKaydi(const QAbstractItemView *view, int satir);
int GridSatirSayisi(const QAbstractItemView *view);
// The focused record; -1 when no row is focused.
int GridOdakKaydi(const QAbstractItemView *view);
// The records of the selected rows, in the order the view shows them.
QList<int> GridSeciliKayitlar(const QAbstractItemView *view);
void GridSecimiTemizle(QAbstractItemView *view);
// Focuses the record's row and selects it; -1 focuses nothing.
void GridKaydaOdaklan(QAbstractItemView *view, int kayit);
// Whether the column is shown by the view (a hidden table or tree column is not).
bool GridSutunGorunur(const QAbstractItemView *view, int sutun);
// Shows the grid in the view: the view takes the grid's name (or the grid the view's, when it has none), hides
// the columns the grid holds hidden, follows the grid's focused record and reports the user's moves back.
void GridGorunumunuBagla(QTableView *view, TGridGorunumu *gorunum);
