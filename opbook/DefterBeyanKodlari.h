#pragma once

#include <QString>
#include <QVariantMap>

#include <vector>

// The ledger-declaration service's reference lists as stored in PEL_ISL_DBS_KODLAR, read on the database of the
// data design. No widgets.

struct TDBSKodSatiri
{
    int SiraNo = 0;
    // The table's columns by name.
    QVariantMap Alanlar;
};

// The rows of a kind ("" for all) of the firm's and the shared lists, ordered by kind and code. False with the
// message on a database error.
bool DBSKodlariniOku(const QString &FirmaKodu, const QString &VarlikTuru, std::vector<TDBSKodSatiri> &Satirlar,
                     QString &Hata);
