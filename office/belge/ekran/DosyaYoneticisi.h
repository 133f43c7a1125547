#pragma once

// "DOSYA YÖNETİCİSİ": the firms' documents as a tree with check boxes, grouped by a chosen structure; PDFs shown in
// the program's viewer, the checked documents exported into a folder tree, mailed to the firm or deleted.

#include "framework/PelorinForm.h"
#include "office/belge/FirmaBelgeleri.h"

#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class TBelgeAgaciModeli;
class TvxBulFiltresi;
class QTreeView;
class TVelnaForm;

class TDosyaYoneticisi : public TPelorinForm
{
    Q_OBJECT
public:
    explicit TDosyaYoneticisi(QWidget *parent = nullptr);
    ~TDosyaYoneticisi() override;

    TVelnaForm *VelnaForm1 = nullptr;
    QComboBox *aHiyerarsi = nullptr, *aFirma = nullptr, *aAy = nullptr, *aDosyaTuru = nullptr, *aDosyaAltTuru = nullptr,
              *aTipi = nullptr;
    QSpinBox *aYil = nullptr;
    QListWidget *aDallanma = nullptr;
    QCheckBox *cbDosyaBilgisi = nullptr, *cbDonemBilgisi = nullptr, *cbSistemSimgeleri = nullptr;
    QPushButton *btnBul = nullptr;
    QLineEdit *edBul = nullptr;
    QPushButton *btnHazirla = nullptr, *btnEkle = nullptr, *btnDuzenle = nullptr, *btnSil = nullptr,
                *btnGenislet = nullptr, *btnDaralt = nullptr, *btnDisariCikart = nullptr, *btnEPosta = nullptr;
    QTreeView *tvListe = nullptr;
    TBelgeAgaciModeli *mdListe = nullptr;
    // What the tree shows: the model through the find filter.
    TvxBulFiltresi *BulFiltresi = nullptr;

    // The filters the settings give.
    TBelgeFiltresi Filtre() const;
    bool TumFirmalar() const;
    // The structure list as it stands.
    QList<TYapiOgesi> Yapi() const;
    void GorunumDegisti();

    void Hazirla() override;
    void Ekle();
    void Duzenle();
    void Sil();
    // Shows or hides the find box; a text keeps the rows that hold it, with their groups.
    void Bul();
    // The row of the model as the tree shows it.
    QModelIndex GorunenIndeks(const QModelIndex &Kaynak) const;
    void TumunuGenislet();
    void TumunuDaralt();
    void DisariCikart();
    void EPostaGonder();
    // Opens the focused document when it is a PDF.
    void BelgeyiAc();

    // The node of a tree row (the first column's item), and the document of a document node.
    TBelgeDugumu *Dugum(const QModelIndex &Index) const;
    const TFirmaBelgesi *Belge(const QModelIndex &Index) const;
    const std::vector<TFirmaBelgesi> &Belgeler() const { return fBelgeler; }
    const TBelgeDugumu *Kok() const { return fKok.get(); }

private:
    void bosalt();
    void yapiyiDoldur(const QList<TYapiOgesi> &Yapi);
    void sutunlariAyarla();
    bool isaretliVar();

    std::vector<TFirmaBelgesi> fBelgeler;
    std::unique_ptr<TBelgeDugumu> fKok;
    QList<int> fGorunenler;
};

void DosyaYoneticisiSinifiniKaydet();
