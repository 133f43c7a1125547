#pragma once
// The stored rows of the worksheets, shared by their records: the main connection, the column of an older field
// number, the firm and year of a query, the first row of a firm's year, a row updated or added by its keys, and
// the one write transaction that leaves nothing changed on failure.

#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "database/SorguCalistir.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <utility>

using TSutunDegerleri = QList<QPair<QString, QVariant>>;

// The main connection; without one, a database error.
TVeritabani *CalismaVeritabani();
// The parameters of a reading transaction.
QStringList CalismaOkumaParametreleri();
// The column of a table's older field number; an unknown number is a database error naming table and number.
QString AlanNoSutunu(const QString &tablo, int alanNo);
// Binds :FIRMA and :YIL.
void FirmaYiliBagla(TSorgu &s, const QString &firma, int yil);
// The values of the columns in the firm's year's first row (by ID); empty when there is none.
QList<QVariant> FirmaYiliIlkSatiri(TSorgu &s, const QString &tablo, const QStringList &sutunlar, const QString &firma,
                                   int yil);
// Sets the columns of the first row (by ID) whose key columns hold the keys' values; a missing row is added with
// the keys and the columns.
void SatiriGuncelleVeyaEkle(TSorgu &s, const QString &tablo, const TSutunDegerleri &anahtarlar,
                            const TSutunDegerleri &degerler);
// Sets the columns of the firm's year's rows; the number of rows changed.
int FirmaYiliSatirlariniGuncelle(TSorgu &s, const QString &tablo, const TSutunDegerleri &degerler, const QString &firma,
                                 int yil);

// Runs the work in one short write transaction, committed at its end; a failure rolls it back and reaches the
// caller.
template <typename F> void TekIslemdeYaz(F &&is)
{
    TVeritabani *vt = CalismaVeritabani();
    TTransaction t(vt, KisaYazmaParametreleri());
    try {
        std::forward<F>(is)(vt, t);
        t.Commit();
    } catch (...) {
        t.SessizGeriAl();
        throw;
    }
}
