/*
 * Turns a cell of a table into what a view asks for by role. The subclass hooks supply column
 * count, kind, value, own text and boldness, and data() picks among them; Metin and Deger go
 * through the same path, so the grid and direct callers get the same result. No text is kept, so
 * each request writes it afresh from the value and fYil.
 */
#include "ledger/ListeModeli.h"

#include "common/Cevirmeler_Tarih.h"
#include "common/ParaBicimi.h"

#include <QFont>

QString NumaraMetni(Currency numara)
{
    // whole, or with all four decimals
    return numara.OndalikMetni(numara.Ham() % Currency::Olcek == 0 ? 0 : 4);
}

int TListeModeli::columnCount(const QModelIndex &ust) const
{
    return ust.isValid() ? 0 : sutunSayisi();
}

QVariant TListeModeli::Deger(int satir, int sutun) const
{
    return data(index(satir, sutun), DegerRolu);
}

QString TListeModeli::Metin(int satir, int sutun) const
{
    return data(index(satir, sutun), Qt::DisplayRole).toString();
}

QVariant TListeModeli::data(const QModelIndex &indeks, int rol) const
{
    // The hooks index their columns and rows unchecked, so bounds must be settled here; an invalid
    // index also covers negative positions.
    if (!indeks.isValid() || indeks.row() >= rowCount() || indeks.column() >= sutunSayisi())
        return {};
    const int satir = indeks.row(), sutun = indeks.column();
    const TSutunTuru tur = sutunTuru(sutun);
    switch (rol) {
    case Qt::DisplayRole: {
        QString metin;
        // A column's own text wins over its kind, so the value is not fetched for it.
        if (hucreMetni(satir, sutun, metin))
            return metin;
        const QVariant d = hucreDegeri(satir, sutun);
        switch (tur) {
        case TSutunTuru::Para:
            return ParaHucresi(d.value<Currency>(), fYil);
        case TSutunTuru::Tutar:
            return ParaMetni(d.value<Currency>(), fYil);
        case TSutunTuru::Tarih: {
            const QDate t = d.toDate();
            return TarihBosMu(t) ? QString() : TarihiKisaMetneCevir(t);
        }
        case TSutunTuru::Metin:
        case TSutunTuru::Sayi:
            return d.toString();
        }
        return {};
    }
    case DegerRolu:
        return hucreDegeri(satir, sutun);
    case Qt::TextAlignmentRole:
        if (tur == TSutunTuru::Para || tur == TSutunTuru::Tutar || tur == TSutunTuru::Sayi)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    case Qt::FontRole:
        if (kalin(satir)) {
            QFont f;
            f.setBold(true);
            return f;
        }
        return {};
    default:
        return {};
    }
}

QVariant TListeModeli::headerData(int bolum, Qt::Orientation yon, int rol) const
{
    // Sections out of range, row headers and other roles fall to Qt's default, which numbers the
    // rows from 1.
    if (yon == Qt::Horizontal && rol == Qt::DisplayRole && bolum >= 0 && bolum < sutunSayisi())
        return sutunBasligi(bolum);
    return QAbstractTableModel::headerData(bolum, yon, rol);
}
