/*
 * Runs a voucher list's query for one firm, year and date range and passes each row to a callback,
 * which decides what the row becomes. The ledger's SELECT and its row reader stand together
 * because they are tied by column position alone.
 */
#include "ledger/FisListesiSatirlari.h"

#include "database/DBYardimci.h"
#include "database/FbSorgu.h"
#include "database/SorguCalistir.h"

void FisListesiniOku(const QString &Sorgu, const QString &FirmaKodu, qint32 Yil, const QDate &D1, const QDate &D2,
                     const std::function<void(const TSorgu &)> &Satir)
{
    TSorguCalistir r(dtQuery);
    r.Ekle(Sorgu);
    r.ParamByName("YIL").SetValue(int(Yil));
    r.ParamByName("FIRMA").SetValue(FirmaKodu);
    r.ParamByName("D1").SetValue(D1);
    r.ParamByName("D2").SetValue(D2);
    r.Execute();
    // The callback gets the cursor itself, not a copy, so it has to take what it needs before
    // Next() moves on.
    for (TSorgu *q = r.Query(); q->Open() && !q->Eof(); q->Next())
        Satir(*q);
    r.Close();
}

QString MuhasebeFisListesiSorgusu()
{
    return QStringLiteral("SELECT ID, TARIH, FIS_NO, YEVMIYE_NO, FIS_TURU, ACIKLAMA, FIS_TOPLAMI FROM "
                          "PEL_MUH_FIS_LISTESI WHERE YIL=:YIL AND FIRMA_KODU=:FIRMA AND TARIH BETWEEN :D1 AND :D2 "
                          "ORDER BY TARIH, YEVMIYE_NO, ID");
}

void MuhasebeFisListesiSatiriOku(const TSorgu &q, TFisListesiSatiri &s)
{
    // The positions follow the SELECT in MuhasebeFisListesiSorgusu: a column put in or moved there
    // shifts every index after it. KDV and Stopaj are not read and keep what s had.
    s.ID = q.Value(0).toInt();
    s.Tarih = q.Value(1).toDate();
    s.FisNo = DegeriParayaCevir(q.Value(2));
    s.SiraNo = q.Value(3).toInt();
    s.Tur = q.Value(4).toInt();
    s.Aciklama = q.Value(5).toString().trimmed();
    s.Tutar = DegeriParayaCevir(q.Value(6));
}
