#pragma once

#include "common/Currency.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

// An in-memory table of text cells addressed by column and row, with money access, search by value and sort by one
// column. It holds values only: no formulas, no totals; callers do the arithmetic (the VAT return keeps one row per
// rate, looked up with Bul, appended by raising Satir, amounts added through GetCurrCells/SetCurrCells).

enum TMatrisSiralamaTipi { mstSayi, mstMetin };

class TMatrisSutunu
{
public:
    // The cell texts of the column, one per row.
    const QStringList &Hafiza() const { return fHafiza; }
    // Set once a money value was stored in the column; Bul then compares as money.
    bool Sayisal() const { return fSayisal; }

private:
    friend class TMatris;
    QStringList fHafiza;
    bool fSayisal = false;
};

using TMatrisSutunlari = QList<TMatrisSutunu>;

class TMatris
{
public:
    explicit TMatris(int sutun = 0, int satir = 0);

    int Sutun() const { return int(fSutunlar.size()); }
    // Columns are appended (empty, not numeric) or removed from the end; 0 or less removes them all and keeps
    // the row count.
    void SetSutun(int n);
    int Satir() const { return fSatir; }
    // Every column is brought to n texts (empty ones appended, the last ones dropped); below 0 does nothing.
    void SetSatir(int n);
    const TMatrisSutunlari &Sutunlar() const { return fSutunlar; }

    // The cell text; the empty text outside the matrix.
    QVariant GetCells(int sutun, int satir) const;
    // Stores the value's text (numbers with our decimal separator). Throws std::out_of_range outside.
    void SetCells(int sutun, int satir, const QVariant &deger);

    // 0 outside the matrix. Inside, an empty cell is first set to "0"; a text that is no money value throws
    // std::invalid_argument.
    Currency GetCurrCells(int sutun, int satir);
    // Stores the amount as text (our decimal separator, up to four decimals, no grouping) and marks the column
    // numeric. Throws std::out_of_range outside.
    void SetCurrCells(int sutun, int satir, Currency deger);

    // First row whose cell equals the value, -1 when none. A numeric column compares as money (an empty cell is 0);
    // otherwise a text value compares as text and a number compares with the cell read as a number. A null value
    // or one that is no number in a numeric column finds nothing.
    int Bul(int sutun, const QVariant &deger) const;

    // Sorts the rows ascending by the column; empty cells go last, equal cells keep their order of the moment.
    // mstSayi reads the cells leniently as numbers; mstMetin compares in Turkish alphabetical order, letter case
    // deciding only between otherwise equal texts (small letter first). A column outside the matrix does nothing.
    void SiralaAZ(int sutun, TMatrisSiralamaTipi tip);

    // Becomes a copy of the source: sizes, cell texts and the numeric marks of the columns. A null source throws
    // std::invalid_argument.
    void Assign(const TMatris *kaynak);

private:
    bool Icinde(int sutun, int satir) const;
    QString &Hucre(int sutun, int satir);

    TMatrisSutunlari fSutunlar;
    int fSatir = 0;
};
