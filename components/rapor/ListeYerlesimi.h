#pragma once

// A list printed through a design of column places: the design draws a row of places of equal width, field
// [Liste."S<k>"] in the master band, caption [B<k>] and total [T<k>] in the others, and column k of the list
// fills place k. A list of more columns than the design has places gets places of its own in the same span:
// each column as wide as its widest text, the font made smaller down to a readable size when they would not fit,
// and what does not fit then printed on continuation pages (all rows again) that repeat the first columns.

#include "components/rapor/RaporModeli.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

class QAbstractItemModel;

namespace Rapor {

class TfrxcxReport;
class TModelVeriSeti;

// What a printed column shows: its caption, its cells and its total.
struct TBaskiSutunu
{
    QString Baslik;
    QStringList Hucreler;
    QString Toplam;
};

// The number of column places of the design's first page (the highest field number plus one), 0 for none.
int SutunYeriSayisi(const TRaporTasarimi &Tasarim);

// Lays the design's first page out anew for the columns: column k prints field Sk, caption Bk and total Tk, and
// the pages after it continue with the columns that did not fit, each starting with the first Tekrarlanan ones.
// False when the design has no places: it is left as it is.
bool SutunYerleriniKur(TRaporTasarimi &Tasarim, const QList<TBaskiSutunu> &Sutunlar, int Tekrarlanan = 1);

// The model's columns Sutunlar (in that order) bound to the report's design of places: their rows into a model
// Veri owns (the one of an earlier print dropped) as fields S0 ... of the master band "MasterData1", their
// captions into B0 ..., the totals given by model column into T0 ...; places the list leaves over stay empty.
// More columns than places lay the design out by SutunYerleriniKur.
void ListeBaskisiniKur(TfrxcxReport &Rapor, TModelVeriSeti &Veri, const QAbstractItemModel &Model,
                       const QList<int> &Sutunlar, const QHash<int, QString> &Toplamlar = {}, int Tekrarlanan = 1);

} // namespace Rapor
