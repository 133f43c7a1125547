#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <QStyledItemDelegate>

class QAbstractItemView;
class QPainter;

// The chart-of-accounts cell: the account code indented by its level with the name beside it, shaded by level.

// The name of the view's dynamic property that holds its incremental-search text; whatever searches the grid
// sets it. The code of the selected row shows the typed part highlighted.
inline constexpr const char *ArtimliAramaMetniOzelligi = "ArtimliAramaMetni";

// What a cell draws, worked out from its style options before anything is painted.
struct THesapPlaniHucresi
{
    QString Kod, Ad;
    int Bayraklar = 0;
    int Seviye = 0;
    QRect Hucre, KodAlani, AdAlani;
    QFont KodYazisi, AdYazisi;
    QColor Zemin, KodRengi, AdRengi;
    // The search text drawn over the start of the code; empty when it is not.
    QString AramaMetni;
    QRect AramaAlani;
    QColor AramaZemini, AramaRengi;
};

// Code, name and flags come from the columns of the cell's row. Level 1 and below: both texts bold, the code in
// the font colour mixed with a lighter shade, blue and lime, the name a shade lighter still; deeper levels: the
// shade lighter by 48, mixed with yellow and red when flag bit 3 is set, the code bold and the name regular. The
// code starts 32 pixels in for each level below the first, the name 16 pixels after the code; both are cut at
// the cell's right edge.
THesapPlaniHucresi HesapPlaniHucresiHazirla(const QStyleOptionViewItem &hucre, int bayrakKolonu, int adKolonu,
                                            int kodKolonu, const QString &aramaMetni);
// Paints the cell of the options (its index set) and sets tamam.
void HesapPlaniHucreCiz(const QAbstractItemView *gorunum, QPainter *tuval, const QStyleOptionViewItem &hucre,
                        int bayrakKolonu, int adKolonu, int kodKolonu, bool &tamam);

// The delegate of a chart's code column.
class THesapPlaniHucreTemsilcisi : public QStyledItemDelegate
{
    Q_OBJECT
public:
    THesapPlaniHucreTemsilcisi(int bayrakKolonu, int adKolonu, int kodKolonu, QObject *sahip = nullptr);

    void paint(QPainter *tuval, const QStyleOptionViewItem &secenek, const QModelIndex &indeks) const override;
    // The drawing of a cell as paint works it out.
    THesapPlaniHucresi Hucre(const QStyleOptionViewItem &secenek, const QModelIndex &indeks) const;

private:
    int fBayrakKolonu, fAdKolonu, fKodKolonu;
};
