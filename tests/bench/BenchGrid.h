#pragma once

// A list screen's grid, set up as the ledger screens set theirs and shown, for benchmarks that fill a model while a
// view watches it.

#include "ledger/ekran/CalismaEkrani.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QTableView>

inline void GosterilenListeGridi(QTableView &grid, QAbstractItemModel *model, int uzayan)
{
    ListeGridiniHazirla(&grid, model, uzayan);
    grid.resize(1200, 800);
    grid.show();
    QCoreApplication::processEvents();
}
