#pragma once

#include "common/Currency.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

class QAbstractItemView;
class QModelIndex;
class QObject;
class QTreeView;
class TGridGorunumu;

// Cell access, search, selection and row helpers over a grid view: a QTableView (or QTreeView) over the grid
// model of the database layer (TGridGorunumu), through any sorting or filtering proxies. A record index is a row
// of the grid model (insertion order); -1 means the focused record. A row index is a row as the view shows it.
// Null cells read as empty text, 0 or false. User-interface thread only.

// A column of a view: the grid knows its columns by index, a column knows its view.
struct TGridKolonu
{
    QAbstractItemView *Gorunum = nullptr;
    int Sutun = -1;
    bool Gecerli() const;
    TGridGorunumu *Model() const;
    // The column's component name (view name + field) and value type name ("String", "Currency", ...).
    QString Ad() const;
    QString DegerTipi() const;
    QString Baslik() const;
};
using TGridKolonlari = QList<TGridKolonu>;

// The column of the view by its component name (case-insensitive); invalid when there is none.
TGridKolonu GridKolonu(QAbstractItemView *gorunum, const QString &ad);
TGridKolonlari GridKolonlari(QAbstractItemView *gorunum);

// ---- Reading ----

QVariant Grid_HucreDegeri(const TGridKolonu &kolon, int kayit = -1);
QString Grid_HucreGorunenMetin(const TGridKolonu &kolon, int kayit = -1);
// The value as text; a currency column holding 0 reads as empty text.
QString Grid_HucreMetni(const TGridKolonu &kolon, int kayit = -1);
qint32 Grid_HucreTamsayi(const TGridKolonu &kolon, int kayit = -1);
Currency Grid_HucreTutar(const TGridKolonu &kolon, int kayit = -1);
QDateTime Grid_HucreTarihSaat(const TGridKolonu &kolon, int kayit = -1);
QDate Grid_HucreTarih(const TGridKolonu &kolon, int kayit = -1);
double Grid_HucreReel(const TGridKolonu &kolon, int kayit = -1);
bool Grid_HucreMantiksal(const TGridKolonu &kolon, int kayit = -1);
double Grid_HucreDouble(const TGridKolonu &kolon, int kayit = -1);
// Null when the column, its view or a focused record is missing.
QVariant Grid_OdakliHucreDegeri(const TGridKolonu &kolon);

// ---- Writing ----

// Converts the value by the column's type (without nullKoru a null becomes 0, false or empty text); with
// kolonuGoster a hidden column holding a non-empty value is shown.
void Grid_HucreDegeriYaz(const TGridKolonu &kolon, int kayit, const QVariant &deger, bool kolonuGoster = false,
                         bool nullKoru = false);
void Grid_HucreTutarYaz(const TGridKolonu &kolon, int kayit, bool sifirsaYazma, Currency tutar,
                        bool kolonuGoster = false);
// The previous record's value into the record (blank as null); with sadeceBossa only into a blank cell.
void Grid_UsttekiDegeriKopyala(const TGridKolonu &kolon, int kayit, bool sadeceBossa);
void Grid_UstKayittanKopyala(QAbstractItemView *gorunum, const TGridKolonlari &haric, int kayit, bool sadeceBossa);
// The value of the row above (as the view shows it) into the focused record; -1 is the focused row.
void Grid_UstSatirDegeriniKopyala(const TGridKolonu &kolon, int satir);
// The open editor's value goes into its cell and the editor closes.
void Grid_DuzenlemeyiKaydet(QAbstractItemView *gorunum);
// The + and - keys of a document-number column (adim 1 and -1): the focused record's number, or when it is empty
// the previous record's, stepped; the key is consumed when a record is focused.
void Grid_BelgeNoOtomatikArttir(const TGridKolonu &kolon, int &tus, int adim);

// ---- Finding and counting ----

bool Grid_KolondaDegerVarMi(const TGridKolonu &kolon, const QVariant &deger);
int Grid_KolondaDegerBul(const TGridKolonu &kolon, const QVariant &deger);
// The first record matching every column-value pair (texts by Grid_HucreMetni, exactly); -1 when none.
int Grid_KolonIcindeDegerAraRecordIndexBul(const TGridKolonlari &kolonlar, const QVariantList &degerler);
int Grid_KolondaBulYaDaEkle(const TGridKolonu &kolon, const QVariant &deger);
int Grid_KolonlardaBulYaDaEkle(const TGridKolonlari &kolonlar, const QVariantList &degerler);
Currency Grid_KosulluToplam(const TGridKolonu &anahtar, const QVariant &deger, const TGridKolonu &tutar);
QVariant Grid_KarsiligiBul(const TGridKolonu &anahtar, const QVariant &deger, const TGridKolonu &sonuc);
QVariant Grid_IkiKosulluKarsiligiBul(const TGridKolonu &anahtar1, const TGridKolonu &anahtar2, const QVariant &deger1,
                                     const QVariant &deger2, const TGridKolonu &sonuc);

struct TGridAramaSonucu
{
    bool Bulundu = false;
    int Kayit = 0;
    int Sutun = 0;
};
// Kinds: 0 contains, 1 starts with, 2 equals, 3 ends with, 4 any word, 5 every word; Turkish lower case, number
// texts normalised ("1.250,00" and "1250" match). Empty kolonlar: every column of the view.
TGridAramaSonucu Grid_KolonlardaDegerAra(QAbstractItemView *gorunum, const TGridKolonlari &kolonlar,
                                         const QString &metin, int baslangicSatiri, bool basaDon, int eslesme,
                                         bool odaklan);
bool Grid_KayitVarMi(QAbstractItemView *gorunum);
int Grid_KayitSayisi(QAbstractItemView *gorunum);
bool Grid_OdakliKayitVarMi(QAbstractItemView *gorunum);

// ---- Rows ----

// Appends a record; with odaklan focuses it in the column (or the first visible editable one) with the editor
// open. Answers the new record's index.
int Grid_SatirEkle(QAbstractItemView *gorunum, bool odaklan, const TGridKolonu &kolon = {});
void Grid_BossaSatirEkle(QAbstractItemView *gorunum);
bool Grid_SatirBosMu(QAbstractItemView *gorunum, int kayit, const TGridKolonlari &haric = {});
bool Grid_BosSatirlariSil(QAbstractItemView *gorunum, const TGridKolonlari &haric = {});
// Grid_BosSatirlariSil on the view, or on every grid view the widget holds.
void Grid_TumBosSatirlariSil(QObject *bilesen);
// Swaps each selected row with the row adim away (the first swap that cannot be done ends it).
void Grid_SeciliSatirlariTasi(QAbstractItemView *gorunum, int adim);
// Running total of A - B in view order into the result column, in four decimals.
void Grid_YuruyenBakiyeHesapla(const TGridKolonu &a, const TGridKolonu &b, const TGridKolonu &sonuc);
// Display-text routines: the row number + 1 ("." with nokta), and empty text for a value of 0.
void Grid_KayitSiraNoMetni(const TGridKolonu &kolon, int kayit, QString &metin, bool nokta);
void Grid_KayitSifirsaBosGoster(const TGridKolonu &kolon, int kayit, QString &metin);

// ---- Check-box columns: every shown row, in one batch ----

void Grid_TumunuSec(QAbstractItemView *gorunum, const TGridKolonu &kolon);
void Grid_TumSecimiKaldir(QAbstractItemView *gorunum, const TGridKolonu &kolon);
void Grid_TumunuTersSec(QAbstractItemView *gorunum, const TGridKolonu &kolon);
void Grid_SecilenleriTersSec(QAbstractItemView *gorunum, const TGridKolonu &kolon);
int Grid_SeciliSayisi(QAbstractItemView *gorunum, const TGridKolonu &kolon);

// ---- Focus ----

// Rows outside the view are clamped to the first or last row.
void Grid_SatiraGit(QAbstractItemView *gorunum, int satir, bool kontroleOdaklan);
void Grid_HucreyeOdaklan(const TGridKolonu &kolon, int kayit, bool editoruAc, bool kontroleOdaklan);
void Grid_DegereGit(const TGridKolonu &kolon, const QVariant &deger, bool kontroleOdaklan);
// Custom drawing: the cell is selected while the grid does not have the focus.
bool Grid_SeciliHucreCizilsinMi(QAbstractItemView *gorunum, const QModelIndex &hucre);

// ---- Validation ----

// Default message: "<caption> isimli tablonun <n>. satırında <column> alanı geçersizdir." under
// "TABLODA HATALI SÜTUN !".
void Grid_HataliHucreMesaji(const TGridKolonu &kolon, int kayit, bool odaklan, const QString &mesaj = {},
                            const QString &baslik = {});
bool Grid_IlkHatayaOdaklan(bool gecersiz, const TGridKolonu &kolon, int kayit, bool &ilkHata, bool odaklan,
                           const QString &mesaj = {}, const QString &baslik = {});
// The later record of the first pair with the same key texts; -1 when none.
int Grid_TekrarlananSatirKontrolu(const TGridKolonlari &kolonlar, bool &gecerli, bool odaklan, bool mesaj);

// ---- Tree lists (a QTreeView over any item model): a node is a model index of column 0, or its absolute
// index (position among all nodes in tree order, folded ones too); -1 is the focused node. A level of -1 means
// every level ----

struct TAgacKolonu
{
    QTreeView *Agac = nullptr;
    int Sutun = -1;
};
QModelIndex Agac_Dugum(QTreeView *agac, int mutlakIndeks);
void Agac_DugumDegeriYaz(const TAgacKolonu &kolon, const QModelIndex &dugum, const QVariant &deger);
void Agac_HucreDegeriYaz(const TAgacKolonu &kolon, int mutlakIndeks, const QVariant &deger);
QString Agac_DugumMetni(const TAgacKolonu &kolon, const QModelIndex &dugum);
QString Agac_HucreMetni(const TAgacKolonu &kolon, int mutlakIndeks = -1);
qint32 Agac_DugumTamsayi(const TAgacKolonu &kolon, const QModelIndex &dugum);
qint32 Agac_HucreTamsayi(const TAgacKolonu &kolon, int mutlakIndeks = -1);
bool Agac_DugumMantiksal(const TAgacKolonu &kolon, const QModelIndex &dugum);
bool Agac_HucreMantiksal(const TAgacKolonu &kolon, int mutlakIndeks = -1);
QDate Agac_DugumTarih(const TAgacKolonu &kolon, const QModelIndex &dugum);
QDate Agac_HucreTarih(const TAgacKolonu &kolon, int mutlakIndeks = -1);
void Agac_TumunuSec(const TAgacKolonu &kolon, int seviye = -1);
void Agac_TumSecimiKaldir(const TAgacKolonu &kolon, int seviye = -1);
void Agac_TumunuTersSec(const TAgacKolonu &kolon, int seviye = -1);
void Agac_SecilenleriTersSec(const TAgacKolonu &kolon, int seviye = -1);
int Agac_SeciliSayisi(const TAgacKolonu &kolon, int seviye = -1);

// Number texts of a search: digits and separators only, read leniently and written without grouping.
QString GridAramaMetniniNormallestir(const QString &metin);
