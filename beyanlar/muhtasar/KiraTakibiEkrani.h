#pragma once

#include "common/Currency.h"
#include "beyanlar/muhtasar/KiraTakibi.h"
#include "framework/PelorinForm.h"

#include <QString>

class QComboBox;
class QLineEdit;
class QPushButton;
class QStandardItemModel;
class QTableView;
class TVelnaForm;
class TvxDateEdit;

// The general setting holding the web address of the screen's help video.
inline constexpr const char *kKiraTakibiYardimVideosuAyari = "ayrKiraTakibiYardimVideosu";

// Rent tracking "KİRA TAKİBİ": the rent contract of a place of business and its monthly rent rows.
class TKiraTakibi : public TPelorinForm
{
    Q_OBJECT
public:
    enum TSutun { sID, sTarih, sBelgeNo, sBrut, sStopaj, sFon, sNet, sEntegreKodu, sEntegre2, sEntegre, sSutunSayisi };

    explicit TKiraTakibi(QWidget *parent = nullptr);

    TVelnaForm *VelnaForm1 = nullptr;
    QComboBox *aIslemYeri = nullptr;
    TvxDateEdit *aBaslangicTarihi = nullptr, *aBitisTarihi = nullptr;
    QLineEdit *aSure = nullptr, *aBrutKira = nullptr, *aNetKira = nullptr;
    QLineEdit *aMalSahibiAdi = nullptr, *aMalSahibiAdres1 = nullptr, *aMalSahibiAdres2 = nullptr,
              *aMalSahibiVergiDairesi = nullptr, *aMalSahibiVergiNo = nullptr;
    QTableView *grListe = nullptr;
    QStandardItemModel *mdListe = nullptr;
    QPushButton *btnSecilenKaydiEntegreEt = nullptr;

    QString Sube() const;
    TKiraKontrati Kontrat() const;
    void KontratYukle();
    void Liste();
    // After a yes: the contract saved and its monthly rows made again.
    bool Kaydet();
    bool Ekle();
    bool KayitSil();
    bool SecilenKaydiEntegreEt();
    bool OranTanimi();
    bool EntegreTanimi();
    void ListeYazdir();

private:
    void subeleriDoldur();
    void bruttenNet();
    void nettenBrut();
    void tarihleriHesapla(bool bitistenGeri);
    Currency odaktakiEntegreNo() const;
    bool fTarihYaziliyor = false;
};
