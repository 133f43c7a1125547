#pragma once

#include "office/ucret/OfisUcret.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class TvxDateEdit;
namespace Rapor {
class TModelVeriSeti;
}

// "MÜŞTERİ İŞLEMİ": a collection from a client (11) over his open accruals, a payment the office made for him (12),
// one he made himself (13) or the unpaid part moved to the overdue account (14), each with its vouchers. Tag 1
// after a save or a delete.
class TOfis_Musteri_Islemi_Sanal : public QDialog
{
    Q_OBJECT
public:
    explicit TOfis_Musteri_Islemi_Sanal(QWidget *parent = nullptr);

    TvxDateEdit *aTarih = nullptr;
    QLineEdit *aBelgeNo = nullptr, *aAciklama = nullptr, *aHesapKodu = nullptr, *aMusteriHesabi = nullptr;
    QLabel *lbHesapKodu = nullptr, *lbMusteriHesabi = nullptr, *lbMusteri = nullptr, *lbToplam = nullptr;
    QCheckBox *cbMusteriDefteri = nullptr;
    QTableWidget *grSatirlar = nullptr;
    QPushButton *btnTamam = nullptr, *btnSil = nullptr, *btnYazdir = nullptr;
    int Tag = 0;
    int AcilanIslemKodu = 0;

    int Ac(qint32 IslemID, qint32 TahakkukYili, qint32 TahakkukRefNo, int IslemKodu, const QString &MukellefKodu);
    bool Kaydet();
    bool Sil();
    // The collection's receipt through its design "Ofis Makbuz Tahsilat"; the transaction is not saved.
    void MakbuzYazdir();
    const TMusteriIslemi &Islem() const { return fIslem; }

private:
    void sayfayiDoldur();
    void sayfayiOku();
    int tutarSutunu() const;
    TMusteriIslemi fIslem;
    bool fMusteriMuhasebe = false;
    Rapor::TModelVeriSeti *fMakbuz = nullptr;
};

TOfis_Musteri_Islemi_Sanal *MusteriIslemiFormunuAl();
