#pragma once

// The Form Ba/Bs worksheet "FORM Ba/Bs": both notifications of the period gathered from the ledger, the
// reconciliation noted beside each counterparty, the documents without a known counterparty, the prints and the
// export, and the save of the rows with both declarations; and the dialog "FORM Ba-Bs Limiti". The work is done by
// the engine of beyanlar/vergi/FormBHazirla.h; these bind it to the controls.

#include "beyanlar/vergi/FormBHazirla.h"
#include "framework/PelorinForm.h"

#include <QDialog>
#include <QStringList>

#include <memory>

class QComboBox;
class QLineEdit;
class QPushButton;
class QStandardItemModel;
class QTabWidget;
class QTableView;
class QLabel;
class TVelnaForm;
namespace Ui {
class TBeyanname_FormB;
class TFormBLimit_Sanal;
} // namespace Ui
namespace Rapor {
class TModelVeriSeti;
}

// The field names the lists' print data set gives the columns of the notification grids and of the problems grid.
QStringList FormBBildirimRaporAlanlari();
QStringList FormBProblemRaporAlanlari();

class TBeyanname_FormB : public TPelorinForm
{
    Q_OBJECT
public:
    explicit TBeyanname_FormB(QWidget *parent = nullptr);
    ~TBeyanname_FormB() override;

    // Columns of the two notification grids.
    enum TSutun {
        sSira, sFirmaAdi, sUlke, sVergiDairesi, sVergiNo, sBelgeAdedi, sTutar,
        sTelefon, sTarih, sYontem, sIlgiliKisi, sNot, SutunSayisi
    };

    TVelnaForm *VelnaForm1 = nullptr;
    QComboBox *Aylar = nullptr;
    QTabWidget *Sayfalar = nullptr;
    QWidget *tsAlislar = nullptr, *tsSatislar = nullptr, *tsMutabakat = nullptr, *tsProblemler = nullptr;
    QTableView *gvAlislar = nullptr, *gvSatislar = nullptr, *gvMutabakatFirmalari = nullptr, *gvHareketler = nullptr,
               *gvProblemler = nullptr;
    QLabel *lbHareketler = nullptr;
    QLineEdit *edAlisToplami = nullptr, *edSatisToplami = nullptr;
    QStandardItemModel *mdAlislar = nullptr, *mdSatislar = nullptr, *mdMutabakat = nullptr, *mdHareketler = nullptr,
                       *mdProblemler = nullptr;

    // The stored period: the month of the list, 0 for a year up to 2007.
    int Donem() const;
    void DonemListesiniHazirla();
    // The saved rows of the period.
    void Yukle();
    // Both notifications gathered anew; false with the message shown (no limit for the year).
    bool BildirimleriHazirla();
    // The save's start: false when a row lies below the limit (its tab and row brought forward) or the year has
    // no limit.
    bool LimitKontrolu();
    bool Kaydet();
    void ListeyiYazdir();
    // The period's text of the prints ("ŞUBAT 2024", "OCAK-ARALIK 2006", "?") and the report variables of the
    // shown tab.
    QString DonemMetni() const;
    QList<QPair<QString, QVariant>> RaporDegiskenleri() const;
    // The reconciliation letters, one page each: the focused firm's or, when the user asks, every firm's.
    bool MutabakatYazdir();
    void ListeyiGonder();
    void MutabakatFirmalariniHazirla();
    // The documents of the focused reconciliation firm in the movements grid.
    void MutabakatHareketleriniGoster();
    // The invoice list of the focused counterparty of the shown notification.
    void FaturalariGoster();
    // The rows of a notification grid as the engine takes them.
    QList<TFormBSatiri> Satirlar(const QStandardItemModel *Model) const;

private:
    void satirlariYaz(QStandardItemModel *Model, const QList<TFormBSatiri> &Satirlar, QLineEdit *Toplam);
    void problemleriYaz(const QList<TFormBProblemi> &Problemler);
    void toplamiYaz(const QStandardItemModel *Model, QLineEdit *Toplam);

    std::unique_ptr<Ui::TBeyanname_FormB> ui;
    bool fDonemHazirlaniyor = false;
    // The printed list's rows as the print's data set "Liste".
    Rapor::TModelVeriSeti *fRaporListesi = nullptr;
};

// The command's screen.
class TMuhasebe_FormBABSBildirimi : public TBeyanname_FormB
{
    Q_OBJECT
public:
    explicit TMuhasebe_FormBABSBildirimi(QWidget *parent = nullptr) : TBeyanname_FormB(parent) {}
};

// The year's limit and the firm's accounts added to or taken out of the gathering.
class TFormBLimit_Sanal : public QDialog
{
    Q_OBJECT
public:
    explicit TFormBLimit_Sanal(QWidget *parent = nullptr);
    ~TFormBLimit_Sanal() override;

    QLineEdit *aLimit = nullptr;
    QTableView *gvDahil = nullptr, *gvHaric = nullptr;
    QStandardItemModel *mdDahil = nullptr, *mdHaric = nullptr;
    QPushButton *btnTamam = nullptr, *btnIptal = nullptr;

    // The working year's limit and the firm's two lists.
    void Yukle();
    // "&Tamam": the limit row of the year and the firm's lists; false with the message shown.
    bool Kaydet();

    // "A:153 01;S:600" into rows of direction and code, and back.
    static void HesapListesiniYukle(QStandardItemModel *Model, const QString &Metin);
    static QString HesapListesiMetni(const QStandardItemModel *Model);

private:
    std::unique_ptr<Ui::TFormBLimit_Sanal> ui;
};
// The one dialog, made on first use.
TFormBLimit_Sanal *FormBLimitFormu();

// The country names of the notifications by code, in the order the list is filled.
QString FormBUlkeAdi(int Kod);

void FormBEkranlariniKaydet();
