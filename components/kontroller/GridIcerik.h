#pragma once

#include "framework/arayuz/GridAktarim.h"
#include "components/kontroller/GridYardimcilari.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

class QAbstractItemView;
class QIODevice;

// A grid's whole content as text, its selected rows through the clipboard, and the sizing and hiding of its
// columns. Export to a file is Grid_DisaAktar (framework/arayuz/GridAktarim.h).

// The content text: "KORDIVAN cxgi", the column count, the columns' names, the record count, then one line per
// cell record by record, then the extra lines; Windows-1254, CR LF, no byte-order mark. Values are written
// through SatirDegeriniKacisla, so a line break or a character outside the code page survives the round trip.
QByteArray GridIcerikMetni(const QStringList &kolonAdlari, const QList<QStringList> &kayitlar,
                           const QStringList &ekSatirlar = {});
// The stream is emptied, written and put back at its start; false without a stream or on an error.
bool Grid_DuzeniKaydet(QAbstractItemView *gorunum, QIODevice *akim, const QStringList *ek = nullptr);
// Replaces the records by the saved ones: columns by their names (any case), a saved column the view lacks is
// skipped; the lines after the records go into ek. Another text loads nothing and still answers true.
bool Grid_DuzeniYukle(QAbstractItemView *gorunum, QIODevice *akim, QStringList *ek = nullptr);

// Clipboard rows: "Fiş Satır Bilgisi-" + the view's name, then a line per selected row of name U+008D text
// U+008E for every non-empty cell. They paste only into a view of the same name.
QString Grid_SatirlarMetni(QAbstractItemView *gorunum, const QList<int> &kayitlar);
bool Grid_PanodaFisSatiriVarMi(QAbstractItemView *gorunum);
void Grid_SatirlariKopyala(QAbstractItemView *gorunum);
void Grid_SatirlariKes(QAbstractItemView *gorunum);
// Inserts the rows before the first selected row, in their order; with no row selected they go to the end.
void Grid_SatirlariYapistir(QAbstractItemView *gorunum);

// Every column as wide as its widest text, caption word or caption, at most enFazla, plus ek + 8.
void Grid_KolonGenisligiHesapla(QAbstractItemView *gorunum, int ek, int enFazla);
// The columns fill the view but never shrink below their content.
void Grid_KolonlariSigdir(QAbstractItemView *gorunum);
// No record holds a value in the column (by its type); false without a column.
bool Grid_KolonBosMu(const TGridKolonu &kolon);
// Shows every column holding a value and hides every other, except the given ones.
void Grid_BosKolonlariGizle(QAbstractItemView *gorunum, const TGridKolonlari &haric = {});
void Grid_AramaPaneliniGizle(QAbstractItemView *gorunum);
bool Grid_AramaPaneliAcikMi(QAbstractItemView *gorunum);
