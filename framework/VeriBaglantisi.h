#pragma once

#include "common/Cevirmeler_Okuma.h"
#include "database/FbSorgu.h"
#include "database/KayitNoktasi.h"
#include "database/Kriterler.h"
#include "framework/VeriBaglantisiAyarlari.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <vector>

class QAbstractItemView;
class QWidget;
class TIslem;
class TParametre;
class TTransaction;
class TVeriTAsarimi;
class TVeritabani;
class TvxBaglanti;
class TGridGorunumu;
using TvxGridModeli = TGridGorunumu;
class VOZInsert;
class VOZTablo;
class VOZVelnaField;

// The declarative data source: one table of the database read and written by a screen. It owns a table data set
// and, on first need, an insert builder; composes its query from its settings (or carries free SQL); editors bind
// to it field by field (TvxBaglanti), and a grid view can be bound to it as a master list whose records a second,
// record-entry data source edits.

class TvxVeriBaglantisi;

enum TvxAktifVeriBaglantisiSaglayici : quint8 { aiDBTablo, aiDBInsert };
enum TGridSatirSilmeYonu : quint8 { gsyNormal, gsyYukari };

struct TSQLSureleri
{
    quint32 Execute = 0;
    quint32 Fetch = 0;
};

// The current firm's code and working year, as the firm-information hook gives them.
struct TvxFirmaBilgisi
{
    QString FirmaKodu;
    qint32 Yil = 0;
};
// Given by the main window (FrameworkServisleri().FirmaBilgisiAl); while unset the record reads as an empty code
// and year 0.

using TvxVeriYeniBasladiProc = std::function<void(TvxVeriBaglantisi *Sender, bool &Onay)>;
using TvxVeriAcBasladiProc = std::function<void(TvxVeriBaglantisi *Sender, bool &Onay)>;
using TvxVeriKayitBasladiProc = std::function<void(TvxVeriBaglantisi *Sender, bool &Onay)>;
using TvxVeriGridSatirOnayi = std::function<void(TvxVeriBaglantisi *Sender, bool &Onay)>;
using TvxVeriBittiProc = std::function<void(TvxVeriBaglantisi *Sender, int GridRecord)>;
using TvxVeriGridSatirDoldurProc = std::function<void(TvxVeriBaglantisi *Sender, int GridRecord)>;
using TvxVeriGridKayitDoldurProc = std::function<void(TvxVeriBaglantisi *Sender, int GridRecord)>;
using TvxVeriGridKayitOnayi = std::function<void(TvxVeriBaglantisi *Sender, int GridRecord, bool &Onay)>;
using TvxVeriBildirimProc = std::function<void(TvxVeriBaglantisi *Sender)>;
using TvxVeriSilBasladiProc =
    std::function<void(TvxVeriBaglantisi *Sender, const QVariant &AnahtarDeger, int GridRecord, bool &Onay)>;
using TvxVeriSilBittiProc =
    std::function<void(TvxVeriBaglantisi *Sender, const QVariant &AnahtarDeger, int GridRecord)>;
using TvxVeriSilYapilamadiProc = TvxVeriSilBittiProc;
using TvxVeriBenzersizAlanKriterleriProc = std::function<void(TvxVeriBaglantisi *Sender, TKriterArray &Kriterler)>;
// Kept for the record filter of the table data set; the table data set filters nothing yet.
using TvxVeriFiltreleProc = std::function<void(TvxVeriBaglantisi *Sender, bool &Kabul)>;

class TvxVeriBaglantisi : public QObject
{
    Q_OBJECT
public:
    explicit TvxVeriBaglantisi(QObject *sahip = nullptr);
    ~TvxVeriBaglantisi() override;

    // Copies the settings, the free SQL text and a copy of every parameter; leaves the copy closed. Sources,
    // details, layout, bindings and events are not copied.
    void Assign(const TvxVeriBaglantisi &kaynak);

    // ---- State ----
    VOZTablo *DBTablo() const { return fDBTablo.get(); }
    // Created on first call: for TabloAdi and the schema component, RETURNING the lines of Ayarlar.Ciktilar, with
    // neither firm code nor year preset.
    VOZInsert *DBInsert();
    bool DBInsertVar() const { return fDBInsert != nullptr; }
    TvxAktifVeriBaglantisiSaglayici AktifSaglayici() const { return fSaglayici; }

    // The schema component set, else the process-wide one.
    TVeriTAsarimi *VeriTasarimi() const;
    void setVeriTasarimi(TVeriTAsarimi *tasarim);
    // The default database of the schema component in use (the process-wide one when none is set); null when none.
    TVeritabani *DataBase() const;

    QString TabloAdi;
    QString AnahtarAlan;
    // Null: no stored record is loaded (a new record).
    QVariant AnahtarDegeri;
    QPointer<TvxVeriBaglantisi> KaynakVeriBaglantisi;
    TvxVeriBaglantisiAyarlar Ayarlar;
    TvxVeriBaglantisiBenzersizAlanKontrolu BenzersizAlanKontrolunde;
    TvxVeriBaglantisiKullaniciBilgisi KullaniciBilgisiBaglantilari{this};
    // A grid view whose model is (or, through proxies, stands on) a TvxGridModeli; its object name is the prefix
    // of its columns' names.
    QPointer<QAbstractItemView> GridView;
    QPointer<TvxVeriBaglantisi> GridDetayVeriBaglantisi;
    // Kept only.
    QPointer<QWidget> Layout;
    bool GridOptimize = false;
    bool UsteAcilanForm = true;
    TGridSatirSilmeYonu GridSatirSilmeYonu = gsyNormal;
    bool TabloyuAcikTut = false;
    bool Filtre = false;
    TvxVeriFiltreleProc OnFiltrele;
    TSQLSureleri Sure;
    // A delete of the table (TabloSil, TabloKaydet(true)) without an active criterion would empty the whole
    // table; it is refused unless this is set.
    bool KritersizTabloSilmeyeIzinVer = false;

    bool AutoCommit() const { return fAutoCommit; }
    void setAutoCommit(bool deger);
    bool SerbestSQL() const { return fSerbestSQL; }
    // True empties the designed settings.
    void setSerbestSQL(bool deger);
    const QStringList &SQL() const { return fSQL; }
    // Also the table data set's select text.
    void setSQL(const QStringList &satirlar);

    // Open with the table data set as provider.
    bool Active() const;
    // Opens or closes; nothing while the insert builder is the provider.
    void setActive(bool deger);
    // The table data set's record number; 0 while the insert builder is the provider.
    int RecNo() const;
    void setRecNo(int deger);

    // ---- Bindings (not owned) ----
    int Count() const { return int(fBaglantilar.size()); }
    TvxBaglanti *GetBinding(int index) const { return fBaglantilar.value(index); }
    void SetBinding(int index, TvxBaglanti *deger);
    void AddBinding(TvxBaglanti *baglanti);
    // Removes, last first, every entry that is empty or whose editor is the binding's editor.
    void RemoveBinding(TvxBaglanti *baglanti);

    // ---- Query ----
    bool Open(bool SadeceSQLOlustur = false, bool KayitSayisiCekilsin = false, bool Thread = false);
    // Frees the parameters and closes the provider.
    void Close();
    void AciksaKapat();
    // Open and commit; false when either raised.
    bool Execute();
    void FetchAll();
    int CekilenKayitSayisi() const;
    void Alanlar(const QStringList &adlar);
    void TasarimAyarlariniTemizle();
    void GetFieldNames(QStringList &liste) const;
    const QList<TAlanBilgisi> &FieldDefs() const;
    // The criteria of the settings with the current parameter values; for a data source without criteria and
    // without a grid view the one criterion AnahtarAlan = AnahtarDegeri.
    TKriterArray KriterDizisiHazirla();

    // ---- Parameters ----
    // Found or created by name (one leading ":" dropped, upper case).
    TvxVeriBaglantisiParametresi *Parametre(const QString &ParametreAdi);
    TvxVeriBaglantisiParametresi *Parametre(int index);
    int ParametreSayisi() const { return int(fParametreler.size()); }
    void ParametreleriTemizle();
    // The table data set's own statement parameter in free SQL mode; null (after a message) while the insert
    // builder is the provider.
    TParametre *ParametreSerbestSQL(const QString &ParametreAdi);
    void TarihParametresi(const QString &ParametreAdi, const QDateTime &Tarih);
    void TarihParametresi(const QString &ParametreAdi, const QDate &Tarih);
    void StringParametresi(const QString &ParametreAdi, const QString &Deger, const QString &NullDegeri = QString());
    void IntegerParametresi(const QString &ParametreAdi, qint32 Deger, qint32 NullDegeri);
    void CurrencyParametresi(const QString &ParametreAdi, const Currency &Deger, qint32 NullDegeri);

    // ---- Forwarded data-set operations ----
    void First();
    void Last();
    void Next();
    void Prior();
    bool Eof() const;
    bool Bof() const;
    int RecordCount() const;
    bool Modified() const;
    void Delete();
    void EnableControls();
    void DisableControls();
    bool Locate(const QString &KeyFields, const QVariant &KeyValues, int Options = 0);
    void Edit();
    void Insert();
    void Append();
    // The table data set's post, or the INSERT of the builder; database errors leave as TVeritabaniHatasi.
    void Post();
    void Commit();
    void CommitRetaining();
    void Cancel();
    // The active provider's value holder; null for an empty name.
    VOZVelnaField *FieldByName(const QString &FieldName);
    void VeriAlanlariniHafizayaAl();

    // ---- Record operations ----
    bool Yeni(QWidget *Form = nullptr, bool UsteAcilanForm = true);
    bool Ac(QWidget *Form = nullptr, bool UsteAcilanForm = true);
    // Checks, then copies, posts and commits as one unit: an error leaves nothing of the save behind.
    bool Kaydet();
    // True only when a deletion ran and landed.
    bool Sil();
    bool ZorunluAlanHatasi();
    bool BenzersizAlanHatasi();
    bool KayitYapilabilir();
    bool YeniKayitEklemeFormuAc(QWidget *Form = nullptr, bool Modal = true);
    bool DuzenlemeFormuAc(const QVariant &AnahtarDgr, QWidget *Form = nullptr, bool Modal = true);
    // Writes a value into a binding's editor (a check box gets the value read by DegerdenIsaret).
    static void EditoreDegerYaz(TvxBaglanti &baglanti, const QVariant &deger);

    // ---- Grid binding ----
    // Opens and fills the grid; GridiTemizleme keeps the rows already there.
    bool Hazirla(bool GridiTemizleme = false, TIslem *Islem = nullptr);
    void TabloAc() { Hazirla(false, nullptr); }
    // The model column of the key field in the own grid view; -1 when none.
    int GridAnahtarSutun() const;
    // The record, in the source's grid, that holds this data source's key; -1 when none.
    int KaynakKaydaAitGridSatirNumarasi() const;
    void GridUzerineYeniKayitEkle();
    // -2: find the record by key.
    void GridUzerindeKayitGuncelle(int RecNo);
    // Removes one record of a view and applies GridSatirSilmeYonu.
    void GridKaydiSil(QAbstractItemView *view, int kayit);
    // Writes every grid record into the table as one unit (after the table's rows are deleted, with the flag).
    bool TabloKaydet(bool TabloyuSilerekKaydet);
    // Deletes the rows the criteria select; refused without an active criterion unless allowed.
    bool TabloSil();
    // The comparable key of one sort value; tip is the grid column's value type name.
    static QString SiralamaAnahtari(const QVariant &deger, bool azalan, const QString &tip);

    // ---- Events ----
    TvxVeriYeniBasladiProc OnYeniBasladi;
    TvxVeriBittiProc OnYeniBitti;
    TvxVeriAcBasladiProc OnAcBasladi;
    TvxVeriBittiProc OnAcBitti;
    TvxVeriBildirimProc OnAcYapilamadi;
    TvxVeriGridSatirDoldurProc OnGridSatirDoldur;
    TvxVeriGridSatirOnayi OnGridSatirOnay;
    TvxVeriGridKayitDoldurProc OnGridKayitDoldur;
    TvxVeriGridKayitOnayi OnGridKayitOnay;
    TvxVeriKayitBasladiProc OnKayitBasladi;
    TvxVeriBittiProc OnKayitBitti;
    TvxVeriBildirimProc OnKayitYapilamadi;
    TvxVeriSilBasladiProc OnSilBasladi;
    TvxVeriSilBittiProc OnSilBitti;
    TvxVeriSilYapilamadiProc OnSilYapilamadi;
    TvxVeriBenzersizAlanKriterleriProc OnBenzersizAlanKriterleri;

private:
    friend class TvxBaglanti;

    // Composition of the query.
    QStringList alanListesi();
    QStringList ilaveSatirlar();
    QString siralamaAlani(const QString &alanAdi) const;
    bool parametreDogru(const QString &ad);

    // Record operations.
    void editorleriYukle(const std::function<QVariant(TvxBaglanti &)> &deger, bool yalnizAlanli);
    bool formuModalGoster(QWidget *form);
    TvxGridModeli *gridModeli() const;
    bool kaydiYukle();
    bool kaydetGerceklestir(bool yeniKayit);
    bool kaydiSil(const QVariant &anahtar, QString &hata);
    TTransaction *guncellemeTransaction() const;
    // The delete of TabloSil inside the caller's savepoint; OnSilBitti is left to the caller, after the commit.
    bool tabloSilGerceklestir();

    std::unique_ptr<VOZTablo> fDBTablo;
    std::unique_ptr<VOZInsert> fDBInsert;
    TVeriTAsarimi *fVeriTasarimi = nullptr;
    TvxAktifVeriBaglantisiSaglayici fSaglayici = aiDBTablo;
    QList<TvxBaglanti *> fBaglantilar;
    std::vector<std::unique_ptr<TvxVeriBaglantisiParametresi>> fParametreler;
    QStringList fSQL;
    bool fAutoCommit = false;
    bool fSerbestSQL = false;
    int fKontrollerKapali = 0;
};
