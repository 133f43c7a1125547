#include "ledger/ekran/FisIzgarasi.h"

#include <QHeaderView>

TFisIzgarasi::TFisIzgarasi(QWidget *sahip) : QTableView(sahip)
{
}

QModelIndex TFisIzgarasi::moveCursor(CursorAction hareket, Qt::KeyboardModifiers tuslar)
{
    const QModelIndex simdiki = currentIndex();
    if ((hareket != MoveNext && hareket != MovePrevious) || !model() || !simdiki.isValid())
        return QTableView::moveCursor(hareket, tuslar);
    const int satirSayisi = model()->rowCount(rootIndex());
    const int sutunSayisi = model()->columnCount(rootIndex());
    const int adim = hareket == MoveNext ? 1 : -1;
    int satir = simdiki.row();
    int yer = horizontalHeader()->visualIndex(simdiki.column());
    // in the order the columns are shown, row after row; at either end of the grid the cell stays
    for (int kalan = satirSayisi * sutunSayisi; kalan > 0; --kalan) {
        yer += adim;
        if (yer >= sutunSayisi) {
            yer = 0;
            ++satir;
        } else if (yer < 0) {
            yer = sutunSayisi - 1;
            --satir;
        }
        if (satir < 0 || satir >= satirSayisi)
            break;
        const int sutun = horizontalHeader()->logicalIndex(yer);
        if (isColumnHidden(sutun) || isRowHidden(satir))
            continue;
        const QModelIndex hucre = model()->index(satir, sutun, rootIndex());
        if (hucre.flags() & Qt::ItemIsEditable)
            return hucre;
    }
    return simdiki;
}
