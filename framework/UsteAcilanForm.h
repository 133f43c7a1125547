#pragma once

#include "common/Renk.h"
#include "framework/KucukKontroller.h"

#include <QDialog>
#include <QKeySequence>
#include <QList>
#include <QString>
#include <QVariant>

#include <functional>

class QAbstractItemView;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QTimer;
class QTreeView;
class QVBoxLayout;
class TVelnaForm;
class TvxVeriBaglantisi;

// The borderless pop-up dialogs shown modally over the main window: pick lists and small entry forms. One look
// (a top band with icon, title and description, a close button, the content, a bottom band with the round OK
// button and a pulsing 3-pixel frame while active) and one closing rule: the controller's Save operation closes
// with Tag 1, its Close operation with Tag 0. The caller reads Tag.

// A button's keyboard short cut is the main window's (FrameworkServisleri().DugmeIslemiKisayolu).

class TUsteAcilanBazForm : public QDialog
{
    Q_OBJECT
public:
    explicit TUsteAcilanBazForm(QWidget *ebeveyn = nullptr);
    ~TUsteAcilanBazForm() override;

    // 1 after the Save operation closed the form, 0 after the Close operation.
    int Tag = 0;

    // Everything but the frame lies on the client area, 3 pixels inside the window.
    QWidget *Istemci = nullptr;
    QLabel *UstResim = nullptr;
    QLabel *AltResim = nullptr;
    QLabel *Simge = nullptr;
    QLabel *lblBaslik = nullptr;
    QLabel *GolgeTamam = nullptr;
    QPushButton *btnKapat = nullptr;
    // The content: descendants put their controls into its root layout.
    QWidget *dxAnaLayout = nullptr;
    QVBoxLayout *dxAnaLayoutGroup_Root = nullptr;
    QLabel *lblAciklama = nullptr;
    QPushButton *btnTamam = nullptr;
    TVelnaForm *VelnaForm1 = nullptr;

    static constexpr int CerceveKalinligi = 3;

    QTimer *CerceveTimer() const { return fCerceveTimer; }
    int CerceveParlakligi() const { return fCerceveParlakligi; }
    bool CerceveParlakligiTersYon() const { return fCerceveParlakligiTersYon; }
    // One tick of the frame timer: the brightness goes up by 2 to 100, then down by 4 to 0, and so on.
    void CerceveAdimi();
    // The frame's colour at the current brightness: the content colour darkened by 52 mixed with red.
    TRenk CerceveRengi() const;

    // Places the bands, icon, title, description and buttons around the content; with otomatikBoyut the content
    // takes its preferred size and the form the size of all of it.
    void Yerlestir(bool otomatikBoyut);

protected:
    // The perform steps of the Save and Close operations.
    virtual void KayitGerceklestir();
    virtual void KapatGerceklestir();
    // Closes with the result in Tag; the only way the form closes.
    void Kapan(int tag);

    void showEvent(QShowEvent *olay) override;
    void resizeEvent(QResizeEvent *olay) override;
    void changeEvent(QEvent *olay) override;
    void hideEvent(QHideEvent *olay) override;
    void closeEvent(QCloseEvent *olay) override;
    void paintEvent(QPaintEvent *olay) override;
    void keyPressEvent(QKeyEvent *olay) override;
    bool eventFilter(QObject *nesne, QEvent *olay) override;

public:
    // Escape and the window's own closing run the Close command.
    void reject() override;

private:
    void CerceveyiSifirla(bool calissin);
    void DugmeleriYerlestir();

    QTimer *fCerceveTimer = nullptr;
    int fCerceveParlakligi = 0;
    bool fCerceveParlakligiTersYon = false;
    bool fKapaniyor = false;
    QPoint fSuruklemeNoktasi;
    bool fSurukleniyor = false;
};

enum TUsteAcilanSecimFormuAramaTipi : quint8 { sfatBul, sfatFiltre };

struct TUsteAcilanSecimFormuAlani
{
    QString AlanAdi;
    // A model column of the list; -1 for none.
    int Sutun = -1;
    bool KodSutunudur = false;
};

// What the two pick forms share: the search row, the hint row, the data source and the entries.
class TUsteAcilanSecimTemeli : public TUsteAcilanBazForm
{
    Q_OBJECT
public:
    explicit TUsteAcilanSecimTemeli(QWidget *ebeveyn = nullptr);

    QWidget *dxAnaLayoutDisGrup = nullptr;
    QWidget *lgArama = nullptr;
    QLabel *Image1 = nullptr;
    // The search editor; its name keeps Enter and the arrow keys from the field-to-field movement.
    QLineEdit *aAra_GY = nullptr;
    QWidget *lgSecimListesi = nullptr;
    QWidget *lgAramaIpucu = nullptr;
    QLabel *Altmetin3 = nullptr;
    TvxVeriBaglantisi *vbListe = nullptr;

    void AlanlariTemizle() { fAlanlar.clear(); }
    void AlanEkle(const QString &AlanAdi, int Sutun, bool KodSutunudur);
    // Null when no row has the focus; for the last entry named AlanAdi (Turkish upper case on both sides) the
    // focused row's value in its column (Null without a column); Null as well when no entry has that name.
    QVariant Secilen(const QString &AlanAdi) const;

    int SiraNoSutunu() const { return fSiraNoSutunu; }
    void setSiraNoSutunu(int Sutun);
    int KodSutunu() const { return fKodSutunu; }
    TUsteAcilanSecimFormuAramaTipi AramaTipi() const { return fAramaTipi; }
    // The hint row is shown for filtering.
    void setAramaTipi(TUsteAcilanSecimFormuAramaTipi Tip);

    // Prepares the list (a data source with a table or free SQL), puts Aranan into the search editor without
    // running the search, shows the form modally and answers whether a row was chosen.
    bool Execute(const QString &Aranan = QString());

    // The list's view.
    virtual QAbstractItemView *Liste() const = 0;

protected:
    void showEvent(QShowEvent *olay) override;
    bool eventFilter(QObject *nesne, QEvent *olay) override;
    // Called on every change of the search text.
    virtual void AramaDegisti() = 0;
    virtual void ExecuteOncesi() {}
    virtual QVariant OdakDegeri(int Sutun) const = 0;
    // Builds the list rows into the layout; called once by the descendant's constructor.
    void ListeyiYerlestir(QAbstractItemView *liste);

    QList<TUsteAcilanSecimFormuAlani> fAlanlar;
    int fSiraNoSutunu = -1;
    int fKodSutunu = -1;
    TUsteAcilanSecimFormuAramaTipi fAramaTipi = sfatBul;
};

// Pick a row of a grid, found or filtered by the search text.
class TUsteAcilanSecimFormu : public TUsteAcilanSecimTemeli
{
    Q_OBJECT
public:
    explicit TUsteAcilanSecimFormu(QWidget *ebeveyn = nullptr);

    // The grid (cxGrid1 and its view grListe are one QTableView here). Its model is a data-source grid model
    // until the caller sets another.
    QTableView *grListe = nullptr;

    QAbstractItemView *Liste() const override;

protected:
    void AramaDegisti() override;
    void ExecuteOncesi() override;
    QVariant OdakDegeri(int Sutun) const override;
};

// Pick a node of a tree list; filtering keeps a match's whole family visible.
class TUsteAcilanAgacSecimFormu : public TUsteAcilanSecimTemeli
{
    Q_OBJECT
public:
    explicit TUsteAcilanAgacSecimFormu(QWidget *ebeveyn = nullptr);

    QTreeView *tvListe = nullptr;

    QAbstractItemView *Liste() const override;

protected:
    void AramaDegisti() override;
    QVariant OdakDegeri(int Sutun) const override;
};

// Enter one record through the data source vbDetay (key field "ID", unique check within the firm and year).
// The form closes only when the record was saved.
class TUsteAcilanGirisFormu : public TUsteAcilanBazForm
{
    Q_OBJECT
public:
    explicit TUsteAcilanGirisFormu(QWidget *ebeveyn = nullptr);

    TvxVeriBaglantisi *vbDetay = nullptr;

protected:
    void KayitGerceklestir() override;
};

// Registers the base and entry forms by name (FormSinifiKaydet), so that they can be created by name.
void UsteAcilanFormlariKaydet();
