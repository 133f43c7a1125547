#pragma once

#include "framework/PelorinForm.h"

#include <QDialog>
#include <QStringList>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QGroupBox;
class TVelnaForm;

// The account definitions of the VAT closing: the carried-forward, payable and refund accounts of the working
// firm's year, stored for that firm or for every ledger firm of the year the user sees.
class TKDVtanimi_Sanal : public QDialog
{
    Q_OBJECT
public:
    explicit TKDVtanimi_Sanal(QWidget *parent = nullptr);
    ~TKDVtanimi_Sanal() override;

    QLineEdit *devkdv = nullptr;
    QLineEdit *odkdv = nullptr;
    QLineEdit *iadekdv = nullptr;
    QPushButton *mdTamam = nullptr;
    QPushButton *mdTumFirmalaraUygula = nullptr;
    QPushButton *mdIptal = nullptr;

    // The working firm's codes, read afresh.
    void Yukle();
    void mdTamamBasildi();
    // Asks first; tells how many firms were written.
    void mdTumFirmalaraUygulaBasildi();

protected:
    void showEvent(QShowEvent *e) override;

private:
    struct Ui;
    Ui *ui = nullptr;
};

// The screen of the monthly VAT closing of the working month, for the working firm or every ledger firm.
class TMuhasebe_KdvKapanisi : public TPelorinForm
{
    Q_OBJECT
public:
    explicit TMuhasebe_KdvKapanisi(QWidget *parent = nullptr);
    ~TMuhasebe_KdvKapanisi() override;

    TVelnaForm *VelnaForm1 = nullptr;
    QGroupBox *lgSecenekler = nullptr;
    QRadioButton *rbCalisilanFirma = nullptr;
    QRadioButton *rbTumFirmalar = nullptr;
    QPushButton *btnKaydet = nullptr;
    QPushButton *btnEntegreAyarlari = nullptr;
    QPushButton *btnYardimVideosu = nullptr;
    QLabel *lblSonuc = nullptr;

    void BasliklariYaz();
    // Asks, then closes the working month; true when every closing asked for was posted.
    bool Kaydet();
    // Posts one firm's closing of the working year; the posting service shows its errors.
    bool KDVKapat(const QString &GercekFirmaKodu, int Ay);
    void EntegreAyarlari();
    TKDVtanimi_Sanal *Tanimlar() const { return fTanimlar; }
    // Why the last closing was not posted; empty after a posted one.
    const QStringList &SonHatalar() const { return fSonHatalar; }

private:
    struct Ui;
    Ui *ui = nullptr;
    TKDVtanimi_Sanal *fTanimlar = nullptr;
    QStringList fSonHatalar;
};

// The VAT screens: the closing, the calculated, deductible and inspection VAT lists and the invoice list.
void KdvEkranlariniKaydet();
