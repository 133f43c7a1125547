#pragma once

#include "framework/PelorinForm.h"
#include "office/liste/TeslimTutanaklari.h"

#include <QDialog>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabBar;
class QTableWidget;
class TVelnaForm;
class TvxDateEdit;

// "DEVİR TESLİM TUTANAĞI": one handover record typed or changed. The receiving accountant's group is open only for
// a book handover; "Sorgula" fills it from the identity query.
class TDevir_Teslim_Tutanaklari_Detay_Sanal : public QDialog
{
    Q_OBJECT
public:
    explicit TDevir_Teslim_Tutanaklari_Detay_Sanal(QWidget *parent = nullptr);

    QLineEdit *aTeslimNo = nullptr, *aTeslimNedeni = nullptr, *aTeslimEden = nullptr, *aTeslimAlan = nullptr,
              *aTcNo = nullptr, *aDaAdiSoyadi = nullptr, *aDaOda = nullptr, *aDaOdaSicilNo = nullptr,
              *aDaAdres = nullptr, *aDaTelefon = nullptr, *aDaEPosta = nullptr, *aDaVergiDairesi = nullptr,
              *aDaVergiNo = nullptr;
    QComboBox *aTeslimTipi = nullptr, *aDurum = nullptr, *aDaUnvani = nullptr;
    TvxDateEdit *aTarih = nullptr, *aTeslimTarihi = nullptr;
    QPlainTextEdit *aTeslimEdilenler = nullptr;
    QGroupBox *grpDevirAlan = nullptr;
    QPushButton *btnSorgula = nullptr;

    // Shows the record: a stored one keeps its number, a new one starts at it.
    void Yukle(const TTeslimTutanagi &t);
    TTeslimTutanagi Kayit() const;
    // The checks and the save; false (with the message shown) when refused.
    bool Kaydet();
    // The identity query on the typed number; a failed one changes nothing.
    void Sorgula();
    void TipDegisti();
    // Yukle, then the modal dialog; true when saved.
    bool Ac(const TTeslimTutanagi &t);

private:
    TTeslimTutanagi fKayit;
};

// "DEVİR TESLİM VE BELGE TESLİM TUTANAKLARI": the handover records of the working year: the firm's, its pending
// ones or every firm's.
class TDevir_Teslim_Tutanaklari : public TPelorinForm
{
    Q_OBJECT
public:
    enum TSutun { sFirma, sTeslimNo, sTeslimTipi, sDurum, sTeslimNedeni, sTarih, sTeslimAlan, sTeslimTarihi,
                  sDaAdiSoyadi, sDaTelefon, sSutunSayisi };

    explicit TDevir_Teslim_Tutanaklari(QWidget *parent = nullptr);

    TVelnaForm *VelnaForm1 = nullptr;
    QTabBar *Sekmeler = nullptr;
    QTableWidget *grListe = nullptr;

    void Hazirla();
    void Ekle();
    void Duzenle();
    void Sil();
    // The focused record as its kind's handover document; false with the message when no row is focused.
    bool TutanakYazdir();
    // "Listeyi Yazdır": the list as shown.
    void ListeyiYazdir();
    const QList<TTeslimTutanagi> &Satirlar() const { return fSatirlar; }
    const TTeslimTutanagi *SeciliKayit() const;
    TDevir_Teslim_Tutanaklari_Detay_Sanal *Detay();

private:
    QList<TTeslimTutanagi> fSatirlar;
    TDevir_Teslim_Tutanaklari_Detay_Sanal *fDetay = nullptr;
};

void TeslimTutanagiEkranlariniKaydet();
