#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <functional>

class TSorgu;
class TVeriKumesi;
class TVeriTAsarimi;
class VOZInsert;
class VOZTablo;

// The rows a list screen's grid shows, kept apart from the data set's cursor. The grid widget of the forms layer
// binds to this model; columns are tied to fields by name: a column named the view's name followed by a field
// name shows that field (prefix compared without regard to case).
struct TGridSutunu
{
    QString Ad;
    bool Gorunur = true;
    int Tag = 0;          // 1: hidden but still filled (a key column)
    int GrupIndeksi = -1; // above 0: grouped
    QString Baslik;
    QString DegerTipi; // "String", "Integer", "Currency", "DateTime" ...
};

struct TGridGorunumu
{
    QString Ad;
    QList<TGridSutunu> Sutunlar;
    QList<QVector<QVariant>> Kayitlar; // one value per column
    int OdakKayit = -1;
    int GuncellemeSayaci = 0; // open begin/end update brackets

    // The field a column shows; empty when the column lacks the prefix.
    QString SutunAlanAdi(int sutun) const;
    // Prefix, and visible or tag 1; with gruplu a grouped column takes part too.
    bool SutunKatilir(int sutun, bool gruplu = false) const;
    int SutunBul(const QString &alanAdi) const;
    int KayitEkle(int once = -1);
    void BeginUpdate() { ++GuncellemeSayaci; }
    void EndUpdate() { --GuncellemeSayaci; }
};

// Called after each grid record was filled, so that the screen can compute further columns.
using TGridSatiriDoldurProc = std::function<void(TGridGorunumu &, int kayitIndeksi)>;

// The field list of a table data set with a bound grid: its key first (table-qualified with joins), then the
// participating columns' fields, then each join's alias.VeriAlani.
QStringList GridAlanListesi(const TGridGorunumu &gorunum, const VOZTablo &tablo, const QString &anahtarAlan);

// Captions and empty value types of the columns from the schema's field definitions of the table.
void GridSutunlariniHazirla(TGridGorunumu &gorunum, const TVeriTAsarimi *tasarim, const QString &tabloAdi);

// Fills from the data set: every row when id < 0; otherwise the row with that key (refilled in place when the
// grid has it in idSutunu, appended when not; the current row when the key is not found). Unless
// oncekiGrideDevam, the grid is emptied first when id is -1. With an ID column and a key, that record gets the
// focus.
bool GrideDoldur(TGridGorunumu &gorunum, TVeriKumesi &veri, const QString &tabloAdi, const TVeriTAsarimi *tasarim,
                 const QString &idSutunu = QString(), int id = -1, const TGridSatiriDoldurProc &proc = {},
                 bool oncekiGrideDevam = false);
// One record from a query's current row (dates of 0 stay dates).
int GrideSorgudanEkle(TGridGorunumu &gorunum, const TSorgu &sorgu, const TGridSatiriDoldurProc &proc = {});
// The focused record again from the data set's current row.
void GridDuzelt(TGridGorunumu &gorunum, const TVeriKumesi &veri, const TGridSatiriDoldurProc &proc = {});
// The row the builder just inserted, at its place by the sort column (appended without one), focused.
void GrideEkle(TGridGorunumu &gorunum, const VOZInsert &ins, const TGridSatiriDoldurProc &proc = {},
               const QString &siralamaSutunu = QString());
