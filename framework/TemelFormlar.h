#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>
#include <QWidget>

#include <functional>

class QMenu;
class QTabBar;
class QTabWidget;
class QTableView;
class QVBoxLayout;
class TVelnaForm;
class TvxVeriBaglantisi;

// The ready bases of work-area screens: TBazForm, a borderless form that is one layout with a form controller,
// and TListeBazForm, the standard list screen (criteria on top, the list grid filled by a data source, printing
// through a named report, row numbers, opening a record with Enter or a double click, and the delete question
// that offers "all" and "stop" when several rows are deleted). A screen made outside the navigator calls
// VelnaForm1->FormOlustur() at the end of its own constructor.

// ---- The print entry of the reports ----

struct TRaporYazdirmaIstegi
{
    int PaylasimTuru = 0;
    QString RaporDosyasi;
    QString RaporAdi;
    bool SonRaporuTemizle = false;
    QString KullaniciKodu;
    QString FirmaKodu;
    QWidget *OnIzleme = nullptr;
    QWidget *Grid = nullptr;
    // Report variables set before DegiskenDoldur runs: a screen that knows its values up front needs no filler.
    QList<QPair<QString, QVariant>> Degiskenler;
    // Fills the report's variables; may be empty.
    std::function<void()> DegiskenDoldur;
};

// Through the print-preview component's FrameworkServisleri().RaporYazdirmaOlayi; while unset, printing does
// nothing.
void RaporuYazdir(const TRaporYazdirmaIstegi &Istek);

// ---- Base forms ----

class TBazForm : public QWidget
{
    Q_OBJECT
public:
    explicit TBazForm(QWidget *ebeveyn = nullptr);

    QWidget *dxAnaLayout = nullptr;
    QVBoxLayout *dxAnaLayout_Root = nullptr;
    TVelnaForm *VelnaForm1 = nullptr;
};

class TListeBazForm : public TBazForm
{
    Q_OBJECT
public:
    explicit TListeBazForm(QWidget *ebeveyn = nullptr);

    TvxVeriBaglantisi *vbListe = nullptr;
    // The criteria group: a screen puts its criteria editors into it; shown only while it holds a shown one.
    QWidget *lgKriterler = nullptr;
    QWidget *lgListe = nullptr;
    QMenu *grListePopup = nullptr;
    QTabWidget *Sayfalar = nullptr;
    QWidget *tabListe = nullptr;
    QTabBar *Sekmeler = nullptr;
    // The list (cxGrid1 and its view grListe are one QTableView here), over a data-source grid model.
    QTableView *grListe = nullptr;

    // Columns are model columns of grListe; -1 for none.
    QString RaporAdi() const { return fRaporAdi; }
    void setRaporAdi(const QString &deger) { fRaporAdi = deger; }
    int SiraNoSutunu() const { return fSiraNoSutunu; }
    void setSiraNoSutunu(int deger) { fSiraNoSutunu = deger; }
    int KodSutunu() const { return fKodSutunu; }
    void setKodSutunu(int deger) { fKodSutunu = deger; }
    int AciklamaSutunu() const { return fAciklamaSutunu; }
    void setAciklamaSutunu(int deger) { fAciklamaSutunu = deger; }
    int TarihSutunu() const { return fTarihSutunu; }
    void setTarihSutunu(int deger) { fTarihSutunu = deger; }
    int TutarSutunu() const { return fTutarSutunu; }
    void setTutarSutunu(int deger) { fTutarSutunu = deger; }

    // The delete question for one record of the run (the data source's delete-start event).
    void vbListeSilBasladi(TvxVeriBaglantisi *Sender, const QVariant &AnahtarDeger, int GridRecord, bool &Onay);
    // The question asked for a record: the code and description cells, quoted, or the general text.
    QString SilmeSorusu(int GridRecord) const;

protected:
    void showEvent(QShowEvent *olay) override;
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    void KayitAc();

    int fKodSutunu = -1, fSiraNoSutunu = -1, fTarihSutunu = -1, fTutarSutunu = -1, fAciklamaSutunu = -1;
    bool fTumunuSil = false;
    bool fIptal = false;
    QString fRaporAdi;
};
