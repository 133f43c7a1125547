#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QVector>

class QAbstractItemView;
class TvxMemData;

// The grid a declarative data source fills: unbound records held by a table model, shown by a view whose object
// name prefixes its columns' names ("grListe" has "grListeHESAP_KODU" for the field HESAP_KODU). A record index
// is a row of this model; a row index is a row as the view shows it (through sorting or filtering proxies).

struct TvxGridSutunu
{
    // View name followed by the field name.
    QString Ad;
    QString Baslik;
    // "String", "WideString", "Boolean", "DateTime", "Currency", "Float", "Integer", "LargeInt", "Word",
    // "Smallint"; the grid's cell kind, which filling and the sort key read.
    QString DegerTipi = QStringLiteral("String");
    // With GridOptimize, a hidden column is filled only when this is 1.
    int Tag = 0;
    // The list of a filter-lookup column, filled before the grid when it is not open.
    QPointer<TvxMemData> ListeKaynagi;
};

class TvxGridModeli : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit TvxGridModeli(QObject *sahip = nullptr);

    int SutunEkle(const TvxGridSutunu &sutun);
    int SutunSayisi() const { return fSutunlar.size(); }
    const TvxGridSutunu &Sutun(int i) const { return fSutunlar.at(i); }
    TvxGridSutunu &Sutun(int i) { return fSutunlar[i]; }
    // By name, without regard to case; -1 when none.
    int SutunBul(const QString &ad) const;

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

private:
    QList<TvxGridSutunu> fSutunlar;
    QList<QVector<QVariant>> fKayitlar;
    int fGuncelleme = 0;
};

// ---- The view side ----

// The grid model under the view's model (through proxies); null when there is none.
TvxGridModeli *GridModeli(const QAbstractItemView *view);
// The column belongs to the view when its name begins with the view's object name (case-insensitive); its field
// name is the rest.
bool SutunGorunumunMu(const QAbstractItemView *view, const TvxGridSutunu &sutun);
QString SutunAlanAdi(const QAbstractItemView *view, const TvxGridSutunu &sutun);
// The first column of the view whose field name, upper-cased, equals the name upper-cased; -1 when none.
int GridAlanSutunu(const QAbstractItemView *view, const QString &alanAdi);
// Rows as the view shows them and records of the model; -1 when the other side has none.
int GridKayitSatiri(const QAbstractItemView *view, int kayit);
int GridSatirKaydi(const QAbstractItemView *view, int satir);
int GridSatirSayisi(const QAbstractItemView *view);
// The focused record; -1 when no row is focused.
int GridOdakKaydi(const QAbstractItemView *view);
// The records of the selected rows, in the order the view shows them.
QList<int> GridSeciliKayitlar(const QAbstractItemView *view);
void GridSecimiTemizle(QAbstractItemView *view);
// Focuses the record's row and selects it; -1 focuses nothing.
void GridKaydaOdaklan(QAbstractItemView *view, int kayit);
// Whether the column is shown by the view (a hidden table or tree column is not).
bool GridSutunGorunur(const QAbstractItemView *view, int sutun);
