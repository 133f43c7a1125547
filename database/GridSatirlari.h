#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <functional>

class TOzelSorguCalistir;
class VOZTablo;

// A list screen's grid rows, kept apart from the data set's cursor: the grid view with its data controller. A
// QTableView shows it (the forms layer binds one with GridGorunumunuBagla). Columns are tied to fields by name:
// a column named the view's name followed by a field name shows that field ("gvFis" has "gvFisFIS_NO" for the
// field FIS_NO; the prefix is compared without regard to case).
struct TGridSutunu
{
    // View name followed by the field name.
    QString Ad;
    QString Baslik;
    // "String", "Smallint", "Integer", "Word", "Boolean", "Float", "Currency", "DateTime", "BLOB", "WideString",
    // "LargeInt", "Variant", "SQLTimeStamp"; the cell kind filling and sorting read. Left empty, the schema's
    // field gives it when the grid is filled from a table.
    QString DegerTipi;
    // 1: hidden but still filled (a key column).
    int Tag = 0;
    bool Gorunur = true;
    // Above 0: the rows are grouped by this column.
    int GrupIndeksi = -1;
    // The list a lookup column picks from, filled before the rows by the forms layer.
    QPointer<QObject> ListeKaynagi;
};

class TGridGorunumu : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit TGridGorunumu(QObject *sahip = nullptr);

    // The view's name, which prefixes its columns' names.
    QString Ad;

    int SutunEkle(const TGridSutunu &sutun);
    int SutunSayisi() const { return fSutunlar.size(); }
    const TGridSutunu &Sutun(int i) const { return fSutunlar.at(i); }
    TGridSutunu &Sutun(int i) { return fSutunlar[i]; }
    // By the column's whole name, without regard to case; -1 when none.
    int SutunBul(const QString &ad) const;
    // The field a column shows; empty when the column lacks the view's prefix.
    QString SutunAlanAdi(int sutun) const;
    // Has the prefix, and is visible or has tag 1; with gruplu a grouped column takes part too.
    bool SutunKatilir(int sutun, bool gruplu = false) const;
    // The first column showing the field (names compared upper-cased); -1 when none.
    int AlanSutunu(const QString &alanAdi) const;

    int KayitSayisi() const { return fKayitlar.size(); }
    // Cut or extended with empty records.
    void setKayitSayisi(int sayi);
    // A new empty record at the end; its index.
    int KayitEkle();
    // A new empty record at the index (0..count); its index.
    int KayitAraYaEkle(int indeks);
    void KayitSil(int indeks);
    QVariant Deger(int kayit, int sutun) const;
    void setDeger(int kayit, int sutun, const QVariant &deger);

    // The focused record; -1 when none. A view bound to the grid follows it and reports the user's moves.
    int OdakKayit() const { return fOdakKayit; }
    void setOdakKayit(int kayit);

    // Updates bracketed: the views are told once, at the outermost end, that everything changed.
    void BeginUpdate();
    void EndUpdate();
    bool Guncelleniyor() const { return fGuncelleme > 0; }

    int rowCount(const QModelIndex &ust = QModelIndex()) const override;
    int columnCount(const QModelIndex &ust = QModelIndex()) const override;
    QVariant data(const QModelIndex &indeks, int rol = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &indeks, const QVariant &deger, int rol = Qt::EditRole) override;
    QVariant headerData(int bolum, Qt::Orientation yon, int rol = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &indeks) const override;

Q_SIGNALS:
    void OdakKayitDegisti(int kayit);

private:
    QList<TGridSutunu> fSutunlar;
    QList<QVector<QVariant>> fKayitlar;
    int fGuncelleme = 0;
    int fOdakKayit = -1;
    bool fOdakBildirilecek = false;
};

// Called after each grid record was filled, with the grid, the runner on the row the record came from and the
// record's index, so that the screen can compute further columns.
using TGridSatiriDoldurProc = std::function<void(TGridGorunumu &, TOzelSorguCalistir &, int kayitIndeksi)>;

// The field list of a table data set with a bound grid: its key first, then the participating columns' fields
// (grouped ones too), then each join's alias.VeriAlani; with joins the table's own fields are qualified.
QStringList GridAlanListesi(const TGridGorunumu &gorunum, const VOZTablo &tablo, const QString &tabloAdi,
                            const QString &anahtarAlan);

// The grid value type of a column of the cell's value: the value as the column's kind holds it. With
// sifirTarihBos, the date 30.12.1899 is an empty cell.
QVariant GridDegeri(const QString &degerTipi, const QVariant &deger, bool sifirTarihBos);
