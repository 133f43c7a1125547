#pragma once

#include "common/Renk.h"
#include "framework/KucukKontroller.h"

#include <QMap>
#include <QPointer>
#include <QTableWidget>
#include <QVector>

// The program's string grid: cells of text with fixed rows and columns at the top and left, colours and font
// from the settings component, keys for leaving the grid and for inserting and deleting rows, a two-column
// property-grid mode (title column 1, value column 2 with a per-row editor) and saving of its cells to a file.
// Mostly a hidden work table that screens fill in code. Column and row numbers count the fixed ones too.

enum TIzgaraTipi : quint8 { itNormal, itOzellikIzgarasi };
enum TEditorType : quint8 { edNormal, edSpinEdit, edComboList, edDateEdit, edFloat };

class TIzgara : public QTableWidget
{
    Q_OBJECT
public:
    explicit TIzgara(QWidget *sahip = nullptr);

    TAyar *Ayar() const { return fAyar; }
    // Null keeps the component already held.
    void setAyar(TAyar *ayar);
    // #0 is taken as Tab.
    QChar GecisTusu = QChar();
    qint32 Tag1 = 0;
    qint32 Tag2 = 0;
    bool AyarKullanma = false;
    TIzgaraTipi IzgaraTipi() const { return fTip; }
    void setIzgaraTipi(TIzgaraTipi tip);
    TRenk GridLineColor = 0;
    // Enter past the last row appends an empty row.
    bool IlerlerkenSatirEkle = false;

    int ColCount() const { return columnCount(); }
    void setColCount(int sayi) { setColumnCount(sayi); }
    int RowCount() const { return rowCount(); }
    void setRowCount(int sayi) { QTableWidget::setRowCount(sayi); }
    int FixedRows() const { return fSabitSatir; }
    void setFixedRows(int sayi);
    int FixedCols() const { return fSabitKolon; }
    void setFixedCols(int sayi);
    QString Cells(int kolon, int satir) const;
    void setCells(int kolon, int satir, const QString &metin);
    // The editor of the value column in a row (rows 0 to 100; others edNormal).
    TEditorType SatirEditoru(int satir) const;

    // One row of a property grid; with altSatir > 0 a node at the row folds the altSatir rows below it.
    void SatirOzelligi(int satirNo, const QString &baslik, const QString &deger, TEditorType tip, int altSatir);
    bool DugumAcikMi(int satir) const;
    void DugumAcKapa(int satir);

    // Contents only: Windows-1254, CR LF, the column count, the row count, then a line per cell row by row.
    // Otherwise the same lines in UTF-8 after a first line naming the format. Cell texts are escaped so a line
    // break stays in its cell. A file that cannot be written or read raises std::runtime_error; a load that
    // stops part way keeps the cells read so far.
    void DosyayaKaydet(const QString &dosyaAdi, bool sadeceIcerik);
    void DosyadanYukle(const QString &dosyaAdi, bool sadeceIcerik);

protected:
    bool event(QEvent *olay) override;
    void keyPressEvent(QKeyEvent *olay) override;

private:
    void AyarUygula();
    void HucreSecildi(int satir, int kolon);
    void SatirEkle(int satir);
    void SatirSil(int satir);
    void SabitleriIsaretle();

    QPointer<TAyar> fAyar;
    TIzgaraTipi fTip = itNormal;
    int fSabitSatir = 1;
    int fSabitKolon = 1;
    QVector<TEditorType> fEditorler;
    // Node row -> rows it folds; present while shown open.
    QMap<int, int> fDugumler;
    QMap<int, bool> fDugumAcik;
    friend class TIzgaraTemsilcisi;
};
