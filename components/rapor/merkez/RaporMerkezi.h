#pragma once

// The report centre: the user's own report designs kept in a folder archive, with folder and design commands,
// the designer, and printing a design for the working firm or for several checked firms of a year, their pages
// one after the other. Every name typed, pasted or read that becomes part of a path goes through the designs'
// one path check, so nothing reaches a file outside the archive.

#include "components/rapor/merkez/RaporMerkeziVerileri.h"
#include "framework/PelorinForm.h"

#include <QString>

class QComboBox;
class QFileSystemModel;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QTreeView;
class QTreeWidget;
class TArsivKlasorFiltresi;
class TVelnaForm;

class TRaporMerkezi : public TPelorinForm
{
    Q_OBJECT
public:
    enum TSutun { sRaporAdi, sKlasor, sGercekDosyaAdi };

    explicit TRaporMerkezi(QWidget *parent = nullptr);
    ~TRaporMerkezi() override;

    // The archive root: "Rapor Arşivi" in the user's data folder (created on first listing; an archive under the
    // older name "Rapor Arsivi" is moved to it).
    static QString ArsivKlasoru();

    TVelnaForm *VelnaForm1 = nullptr;
    QTreeView *KlasorAgaci_GY = nullptr;
    QFileSystemModel *mdKlasorler = nullptr;
    QTableWidget *grListe = nullptr;
    QPushButton *btnRaporEkle = nullptr, *btnRaporDuzenle = nullptr, *btnRaporSil = nullptr,
                *btnRaporAdiDegistir = nullptr, *btnRaporKopyala = nullptr, *btnRaporYapistir = nullptr;
    QPushButton *btnKlasorEkle = nullptr, *btnKlasorAdiDegistir = nullptr, *btnKlasorSil = nullptr;
    QRadioButton *cxRadioButton1 = nullptr, *cxRadioButton2 = nullptr;
    QGroupBox *lyFirmaListesi = nullptr;
    QComboBox *AcilirListe1 = nullptr;
    QComboBox *ModulSec = nullptr;
    QTreeWidget *FirmaSecimi = nullptr;
    TRaporMerkeziVerileri Veriler;

    // The selected folder of the tree (the root when none).
    QString SeciliKlasor() const;
    // Selects a folder of the archive (a path below the root) and lists its reports.
    bool KlasorSec(const QString &Klasor);
    void RaporlariListele();
    // The focused report's file; empty when none.
    QString OdaktakiRapor() const;
    bool RaporSec(const QString &RaporAdi);

    // The commands with the name already answered; false when refused (the message shown).
    bool RaporEkle(const QString &Ad);
    bool RaporSil();
    bool RaporAdiDegistir(const QString &YeniAd);
    void RaporKopyala();
    bool RaporYapistir();
    bool KlasorEkle(const QString &Ad);
    bool KlasorAdiDegistir(const QString &YeniAd);
    bool KlasorSil();
    // Opens the designer on the focused report.
    void RaporuTasarla();

    void YillariDoldur();
    void FirmaListesiniDoldur();
    void TumunuIsaretle(bool Isaretli);

    // Prints the focused report for the working firm or the checked firms (the print operation's perform step);
    // false when nothing was printed.
    bool RaporYazdir();
    // The centre's report functions (the others are the preview's).
    QString MuhHesapAdiBul(const QString &HesapKodu) const { return Veriler.MuhHesapAdiBul(HesapKodu); }
    // Binds MuhHesapAdiBul and HesapKoduGirintisi to the report as its functions while it prints or is designed;
    // they answer empty text once the screen is gone.
    void IslevleriBagla(Rapor::TfrxcxReport &Hedef);

private:
    void firmaDegisti();
    void odakDegisti();
    // Asks a name with the one-line input dialog; false when cancelled.
    bool adSor(const QString &Baslik, const QString &Etiket, const QString &Varsayilan, QString &Ad);
    void uyar(const QString &Metin, const QString &Baslik = QString());
    TArsivKlasorFiltresi *fKlasorFiltresi = nullptr;
    bool olusturuluyor = true;
};

// The report centre's screens, registered with the navigator by name.
void RaporMerkeziniKaydet();
