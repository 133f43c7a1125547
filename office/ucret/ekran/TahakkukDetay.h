#pragma once

#include "office/ucret/OfisUcret.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class TvxDateEdit;

// "TAHAKKUK DETAY": one accrual of a client, one line per sub-code of its main code with its due date and amount;
// the OK button saves it with its voucher (tag 1 afterwards).
class TOfis_Tahakkuk_Detay : public QDialog
{
    Q_OBJECT
public:
    enum TSutun { sKod, sEntegreKodu, sVade, sTutar, sSutunSayisi };

    explicit TOfis_Tahakkuk_Detay(QWidget *parent = nullptr);

    QComboBox *aOdemeKodu = nullptr;
    TvxDateEdit *aTarih = nullptr;
    QLineEdit *aTahakkukNo = nullptr;
    QLabel *lbMusteri = nullptr, *lbEntegreNo = nullptr, *lbToplam = nullptr;
    QTableWidget *grSatirlar = nullptr;
    QPushButton *btnTamam = nullptr;

    QString MukellefKoduAcilan;
    qint32 AcilanRefNo = 0;
    Currency AcilanEntegreNo_Muhasebeci;
    int Tag = 0;

    // A new accrual of MukellefKoduAcilan, or the stored one of that REF_NO; the dialog's result.
    int Yeni();
    int Ac(qint32 refNo);
    bool Kaydet();

private:
    void kodlariDoldur();
    void satirlariDoldur();
    void toplamiYaz();
    TTahakkuk fTahakkuk;
    bool fDolduruluyor = false;
};

// The one accrual dialog, created on first use.
TOfis_Tahakkuk_Detay *TahakkukDetayFormunuAl();
