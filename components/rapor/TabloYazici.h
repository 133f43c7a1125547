#pragma once

// Printing a grid or tree list without a design: its model laid out on pages, the title on the first page, the
// column header on every page and the page numbers in the footer.

#include "components/rapor/RaporModeli.h"

#include <QList>
#include <QString>

class QAbstractItemModel;

namespace Rapor {

struct TTabloSecenekleri
{
    QString Baslik;
    // The paper (portrait size) and its margins, in mm.
    double KagitGenisligi = 210, KagitYuksekligi = 297;
    bool Yatay = false;
    double SolKenar = 10, UstKenar = 10, SagKenar = 10, AltKenar = 10;
    // Column widths as the view shows them (any unit, pixels usually), one per model column; 0 or less hides
    // the column. Empty: widths proportional to the columns' longest texts. Either way the columns fill the
    // printable width.
    QList<double> SutunGenislikleri;
    TYaziTipi YaziTipi{QStringLiteral("DejaVu Sans"), 8};
    TYaziTipi BaslikYaziTipi{QStringLiteral("DejaVu Sans"), 12, true};
    bool SayfaNumaralari = true;
    // Indentation of a tree's child rows, mm per level.
    double Girinti = 4;
};

// Lays the model out and appends its pages to Hedef. The rows of a tree are printed depth first.
void TabloYazdir(const QAbstractItemModel &Model, const TTabloSecenekleri &Secenekler, THazirRapor &Hedef);

// The same into pages whose drawable part is Genislik x Yukseklik mm with its top left at (0, 0): the bridge
// puts them into a band of a design. The title (when given) opens the first page, the header repeats on every
// page, the page numbers (when asked for) take the last line.
std::vector<std::vector<THazirNesne>>
TabloSayfalari(const QAbstractItemModel &Model, const TTabloSecenekleri &Secenekler, double Genislik, double Yukseklik);

} // namespace Rapor
