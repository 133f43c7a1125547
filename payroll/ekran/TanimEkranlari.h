#pragma once

// The payroll's definition screens: the period's social-security and tax parameters, the premium rates with the
// workplace settings, the wage and deduction items with their pop-up, and the bulk change of base wages.

#include "framework/PelorinForm.h"
#include "payroll/Tanimlar.h"

#include <QDialog>
#include <QList>

#include <array>

class QAction;
class QLabel;
class QMenu;
class QStandardItemModel;
class QTableView;
class TOzelIslem;
class TVelnaForm;
class TvxCheckBox;
class TvxComboBox;
class TvxCurrencyEdit;
class TvxSpinEdit;
class TvxTextEdit;
namespace Rapor {
class TModelVeriSeti;
}

// Registers the screens of this file and of the allowance rates by class name.
void PersonelTanimEkranlariniKaydet();

// "SOSYAL GÜVENLİK BİLGİLERİ": the working period's parameters.
class TSgkSosyalGuvenlikBilgileri : public TPelorinForm
{
    Q_OBJECT
public:
    explicit TSgkSosyalGuvenlikBilgileri(QWidget *parent = nullptr);

    TVelnaForm *VelnaForm1 = nullptr;
    TOzelIslem *Islem_VarsayilanlariYukle = nullptr;
    QAction *actVarsayilanYukle = nullptr, *PopupKopyala = nullptr, *PopupYapistir = nullptr;
    QMenu *PopupMenu1 = nullptr;
    TvxCurrencyEdit *aTabanUcret, *aTavanUcret, *aAsgariUcretTutari, *aAsgariUcretTutariKucuk, *aCirakAsgariUcret,
        *aCirakAsgariUcretKucuk, *aOzelIndirim, *aSakat1, *aSakat2, *aSakat3, *aCocukYardimi, *aKidemTavani,
        *aDamgaOrani, *aBESKesintiOrani;
    std::array<TvxCurrencyEdit *, 8> aDilim{}, aOran{};

    void Yukle();
    // False after a message when nothing was written.
    bool Kaydet();
    // The 31 clipboard lines; pasting takes exactly that shape, anything else is ignored.
    QStringList PanoSatirlari() const;
    bool PanodanAl(const QString &metin);
    void PopupKopyalaClick();
    void PopupYapistirClick();
    void PopupMenu1Popup();

private:
    QList<TvxCurrencyEdit *> panoSirasi() const;
    Bordro::TSosyalGuvenlikBilgileri degerler() const;
    void goster(const Bordro::TSosyalGuvenlikBilgileri &b);
};

// "İŞYERİ TEHLİKE SINIFI VE S.G.K. PRİM ORANLARI": the working period's rates and the firm's workplace row of the
// working branch.
class TSgkPrimOranlariFrm : public TPelorinForm
{
    Q_OBJECT
public:
    explicit TSgkPrimOranlariFrm(QWidget *parent = nullptr);

    TVelnaForm *VelnaForm1 = nullptr;
    TOzelIslem *Islem_VarsayilanlariYukle = nullptr;
    QAction *actVarsayilanYukle = nullptr, *PopupKopyala = nullptr, *PopupYapistir = nullptr;
    QMenu *PopupMenu1 = nullptr;
    // Worker, employer and total of each branch, in Bordro::TSigortaKolu order.
    std::array<std::array<TvxCurrencyEdit *, 3>, Bordro::skKolSayisi> Kollar{};
    std::array<QLabel *, Bordro::skKolSayisi> KolBasliklari{};
    TvxCurrencyEdit *aIsKazalariIsveren = nullptr;
    TvxSpinEdit *aTehlike = nullptr, *aAylikGunSayisi = nullptr;
    TvxCurrencyEdit *aGunlukCalismaSaati, *aNormalGunler, *aHaftaSonuTatili, *aGenelTatilGunleri;

    void Ac();
    void Hesapla();
    bool Kaydet();
    // The 39 clipboard lines; pasting takes at least that many under the header.
    QStringList PanoSatirlari() const;
    bool PanodanAl(const QString &metin);
    void PopupKopyalaClick();
    void PopupYapistirClick();
    void PopupMenu1Popup();

private:
    QList<TvxCurrencyEdit *> panoSirasi() const;
    Bordro::TPrimOranTanimlari degerler() const;
    void goster(const Bordro::TPrimOranTanimlari &o);
    bool fYukleniyor = false;
};

// "YENİ ÜCRET GELİRİ" / "ÜCRET GELİRİ": one wage item.
class TUcretGeliri_Sanal : public QDialog
{
    Q_OBJECT
public:
    explicit TUcretGeliri_Sanal(QWidget *parent = nullptr);

    // Above 0: the item to open; else a new one.
    double UcretID = -1;
    int Tag = 0;
    TvxTextEdit *aUcretGeliriAdi, *aAciklama;
    TvxCurrencyEdit *aVergiMuafiyetTutari, *aSSKMuafiyetTutari;
    TvxCheckBox *aSSKTamamiPrimeTabi, *aGelirVergisiTabiTamami, *aDamgaTabiTamami, *aGelirVergiTabiAsanKisim,
        *aDamgaTabiAsanKisim, *aKidemTazminatiHesabi, *aSSKAsanKisimPrimeTabi, *aSonrakiDonemeDevredilsin;
    TvxComboBox *aSSKMuafiyetTuru, *aVergiMuafiyetTuru, *aUcretTuru, *aOdemeTuru;
    QPushButton *mdTamam, *mdIptal;

    // Loads the item (or a new one) and shows the pop-up modally; true when it was saved.
    bool Execute();
    void FormShow();
    void mdTamamBasildi();
    void mdIptalBasildi();

    static TUcretGeliri_Sanal *Ornek();

protected:
    void keyPressEvent(QKeyEvent *e) override;
};

// "ÜCRET VE KESİNTİ TANIMLARI": every wage item, by name.
class TSGKUcretVeKesintiler : public TPelorinForm
{
    Q_OBJECT
public:
    enum TSutun {
        sUcretAdi,
        sSSKTumUcretTabi,
        sSSKMuafiyet,
        sSSKAsanKisimTabi,
        sVergiGVTumTabi,
        sVergiDVTumTabi,
        sVergiMuafiyet,
        sVergiGVAsanTabi,
        sVergiDVAsanTabi,
        sKidemTazminati,
        sSonrakiDonemDevir,
        sAciklama,
        sUcretID,
        sSutunSayisi
    };
    explicit TSGKUcretVeKesintiler(QWidget *parent = nullptr);

    TVelnaForm *VelnaForm1 = nullptr;
    QTableView *grListe = nullptr;
    QStandardItemModel *mdListe = nullptr;

    void Liste();
    // The focused row's item; 0 without one.
    qint32 SeciliUcretID() const;
    // Opens the pop-up for the item (-1: a new one) and refills the list after a save.
    void UcretAc(double ucretId);
    void grListeDblClick();
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    // The rows the print lays out.
    Rapor::TModelVeriSeti *fRaporVerisi = nullptr;
};

// "TOPLU ÜCRET DEĞİŞİKLİĞİ": base wages in an amount range replaced from the working period on.
class TSgkTopluUcretDegisikligi : public TPelorinForm
{
    Q_OBJECT
public:
    explicit TSgkTopluUcretDegisikligi(QWidget *parent = nullptr);

    TVelnaForm *VelnaForm1 = nullptr;
    TvxComboBox *kosul1, *kosul2;
    TvxCurrencyEdit *ucret1, *ucret2, *yeniucret;

    Bordro::TTopluUcretDegisikligi Degisiklik() const;
    void kosul1SecimDegisti();
    void kosul2SecimDegisti();
    // The number of lines rewritten by the last save; -1 when none ran.
    int SonDegisen = -1;
};
