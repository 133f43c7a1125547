#pragma once

#include "beyanlar/ebeyan/BeyanListesi.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QVector>
#include <QWidget>

#include <functional>
#include <memory>

class QAction;
class QLabel;
class QPrinter;
class QTreeView;
class TIslem;
class TOzelIslem;
class TVelnaForm;
class TGib;
namespace Ui {
class TGib_EBeyan_Yonetimi;
}
namespace Rapor {
class TModelVeriSeti;
}

// The e-declaration management screen: for one filing period the declarations of every client firm with their
// states, counted, filtered, their documents downloaded from the tax office, shown and printed, cancelled or
// approved there, and the prepared ones sent.

// The list's columns in their order: the visible ones first, then those kept for the code and the column chooser.
enum TEBeyanKolonu : quint8 {
    ekSec,
    ekDurum,
    ekKod,
    ekFirmaKodu,
    ekUnvan,
    ekSubeAdi,
    ekVKN,
    ekDonem,
    ekIHK,
    ekMesaj,
    ekByn,
    ekThk,
    ekGorunurKolonSayisi,
    ekEBYNID = ekGorunurKolonSayisi,
    ekBEYANID,
    ekBeyannameOID,
    ekBeyannameTuru,
    ekDilim,
    ekTCKN,
    ekVergiDairesi,
    ekOnaylanabilir,
    ekTahakkukOID,
    ekEslesti,
    ekDonemBaslangicAy,
    ekDonemBaslangicYil,
    ekDonemBitisAy,
    ekDonemBitisYil,
    ekBeyanDosyadaVar,
    ekTahakkukDosyadaVar,
    ekGUID,
    ekSubeKodu,
    ekSubeNo,
    ekBeyanGonderimYili,
    ekBeyanGonderimAyi,
    ekKolonSayisi
};

// Where each row of the list goes in the tree: rows of the state (every row for bdTumu) in list order, each under
// the first row shown before it (in display order) with the same code, branch number (65535 as 0), slice, period
// text and a VKN or TCKN equal to its VKN; failing that the same without the slice; else at the top.
struct TBeyanAgaciDugumu
{
    int Satir = -1; // index in the list
    int Ust = -1;   // index of the parent among the nodes; -1 at the top
};
QList<TBeyanAgaciDugumu> BeyanAgaciKur(const TBeyanListesi &Liste, qint32 Durum);

// The field names the print's data set gives the list model's columns, in the columns' order.
QStringList EBeyanRaporAlanlari();

// The tree model of the list: the mark column is the only editable one.
class TEBeyanListesiModeli : public QAbstractItemModel
{
    Q_OBJECT
public:
    using QAbstractItemModel::QAbstractItemModel;

    QModelIndex index(int satir, int kolon, const QModelIndex &ust = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &indeks) const override;
    int rowCount(const QModelIndex &ust = QModelIndex()) const override;
    int columnCount(const QModelIndex &ust = QModelIndex()) const override;
    QVariant data(const QModelIndex &indeks, int rol = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &indeks, const QVariant &deger, int rol = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &indeks) const override;
    QVariant headerData(int bolum, Qt::Orientation yon, int rol = Qt::DisplayRole) const override;

    // Replaces the rows with the list's rows of the state, laid out as BeyanAgaciKur gives; no row marked.
    void Doldur(const TBeyanListesi &Liste, qint32 Durum);
    void Temizle();

    // The nodes in display order (depth first), each the row index in the list.
    int DugumSayisi() const { return int(fDugumler.size()); }
    // The list's rows of the nodes in display order.
    QList<int> GorunumSirasi() const;
    const TBeyanListesi &Liste() const { return fListe; }
    TBeyan &Beyan(int dugum) { return fListe[fDugumler[dugum].Satir]; }
    const TBeyan &Beyan(int dugum) const { return fListe.at(fDugumler.at(dugum).Satir); }
    bool Isaretli(int dugum) const { return fDugumler.at(dugum).Isaretli; }
    void IsaretAta(int dugum, bool isaretli);
    // Marked nodes in display order.
    QList<int> IsaretliDugumler() const;
    bool UstSeviyede(int dugum) const { return fDugumler.at(dugum).Ust < 0; }
    // The node of a model index (of this model); -1 for none; and back.
    int Dugum(const QModelIndex &indeks) const;
    QModelIndex Indeks(int dugum, int kolon = 0) const;
    // Tells the view that a node's columns changed.
    void DugumDegisti(int dugum);

private:
    struct TDugum
    {
        int Satir = -1;
        int Ust = -1;
        QList<int> Cocuklar;
        bool Isaretli = false;
    };
    QVariant hucre(const TBeyan &b, int kolon) const;

    TBeyanListesi fListe;
    QVector<TDugum> fDugumler;
    QList<int> fUstler;
};

// A combo box that tells before its list drops down (the packet choice is read then).
class TAcilanKombo : public QComboBox
{
    Q_OBJECT
public:
    using QComboBox::QComboBox;
    std::function<void()> AcilmadanOnce;
    void showPopup() override;
};

class TGib_EBeyan_Yonetimi : public QWidget
{
    Q_OBJECT
public:
    explicit TGib_EBeyan_Yonetimi(QWidget *sahip = nullptr);
    ~TGib_EBeyan_Yonetimi() override;

    TVelnaForm *VelnaForm1 = nullptr;
    TOzelIslem *islemEslestir = nullptr, *islemSecilenleriIsaretle = nullptr, *islemTumunuIsaretle = nullptr,
               *islemTumIsaretleriKaldir = nullptr, *islemSecimiTersineCevir = nullptr, *islemOnayla = nullptr,
               *islemIptal = nullptr, *islemBeyannameleriYazdir = nullptr, *islemTahakkuklariYazdir = nullptr,
               *islemBeyannameleriIndir = nullptr, *islemBDPGonder = nullptr, *islemEBeyanSitesi = nullptr;
    TAdetler Adetler;

    Ui::TGib_EBeyan_Yonetimi *ui() const { return fUi.get(); }
    TEBeyanListesiModeli *Model() const { return fModel; }
    QTreeView *Liste() const;

    // The criteria as the engine reads them.
    TBeyanListesiKriterleri Kriterler() const;
    qint32 DurumFiltresi() const;
    QString BeyanKodu() const;
    bool MuhasebeciFirmadaMi() const;

    void EBeyanListesiniYenile(TIslem *Islem);
    void EBeyanListesiniDoldur(TIslem *Islem);
    // Lays the rows out under the state filter, counts them and shows the counters.
    void ListeyiGoster(const TBeyanListesi &Liste);
    // The declaration codes offered for the filing period.
    void BeyanTurleriniDoldur();
    void BekleyenBeyanIpucuGoster();
    void DurumaGoreListele(qint32 Durum);
    void ListeyiTemizle();
    // The download loop: every row, or only the marked ones; stored documents kept when Atla is set.
    void BelgeleriIndir(TGib *Gib, TIslem *Islem, bool KayitliOlanlariAtla, bool SadeceIsaretliler);
    bool SatirBeyannamesiniIndir(TGib *Gib, int Dugum, bool Atla);
    bool SatirTahakkukunuIndir(TGib *Gib, int Dugum, bool Atla);
    // A double click on a node's column: the declaration ("Byn"), the accrual ("Thk"), the messages ("Mesaj").
    void DugumuGoruntule(int Dugum, int Kolon);
    void MesajlariGoster(int Dugum);
    // The items of the packet choice: the accountant firm's packets of the last 168 hours, newest first.
    void PaketListesiniDoldur();
    // The approve and cancel commands' visibility.
    void OnayIptalGorunurlugu();
    // The counters' labels, in the order of their states -3, -2, -1, 1, 2, 0.
    QList<QLabel *> AdetEtiketleri() const;

protected:
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    void FormCreate();
    void FirmaDegisti();
    void listeyiYerlestir(const TBeyanListesi &liste, int odak);
    void aGoruntulenecekDegisti();
    void adetleriGoster();
    void belgeyiGoster(int dugum, bool tahakkuk);
    bool belgeIndir(TGib *gib, int dugum, bool tahakkuk, bool atla);
    void yazdir(bool tahakkuk);
    void iptal();
    void onayla();
    void eslestir();
    void gonder();
    void bdpGonder();
    void eBeyanSitesi();
    void isaretle(const std::function<bool(int dugum, bool isaretli)> &yeni, bool sadeceUstSeviye);
    // The accountant firm logged in for the operation; null when the login failed.
    std::unique_ptr<TGib> muhasebeciBaglantisi(const QString &islemAciklamasi, bool muhasebeciSifresi = false);
    // Refreshes from the tax office with the connection, then the list, the state filter set to all.
    void gibdenYenile(TGib *gib, TIslem *islem);

    std::unique_ptr<Ui::TGib_EBeyan_Yonetimi> fUi;
    TEBeyanListesiModeli *fModel = nullptr;
    // The list model's rows as the print's data set "Liste".
    Rapor::TModelVeriSeti *fRaporListesi = nullptr;
    std::unique_ptr<TGib> fBeyanIndirGib;
    std::unique_ptr<QPrinter> fYazici;
    // The counter the last callout points at: 1 awaiting approval, 2 to be sent; 0 none.
    int fIpucu = 0;
    bool fOlayKilidi = false;
};

// Registers the screen's class by name for the navigator; harmless to call again.
void EBeyanYonetimiSinifiniKaydet();
