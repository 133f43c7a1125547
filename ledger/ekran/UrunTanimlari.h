#pragma once

#include "common/Currency.h"
#include "framework/PelorinForm.h"
#include "ledger/ListeModeli.h"

#include <QDialog>
#include <QString>

#include <functional>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTableView;
class TVelnaForm;

// The products of the current firm and year (PEL_URUN_TANIMLARI) that quantity-keeping vouchers refer to.

// A save or a deletion is told to MuhasebeServisleri().UrunTanimlariDegistiKancasi with the product's code; the
// program refreshes its product caches and lists.

class TYeniUrunTanimi_Sanal : public QDialog
{
    Q_OBJECT
public:
    explicit TYeniUrunTanimi_Sanal(QWidget *parent = nullptr);

    // The dialog on the product of the code, or a new product when the code is empty; true when saved.
    bool Execute(const QString &UrunKodu = QString());
    // Checks and saves in one transaction; true and the dialog accepted when saved.
    bool Onayla();
    bool Yeni() const { return fYeni; }
    QString KaydedilenKod() const { return fKaydedilenKod; }

    QLineEdit *edUrunKodu = nullptr;
    QLineEdit *edUrunAdi = nullptr;
    QComboBox *cbBirim = nullptr;
    QLineEdit *edDonemBasiMiktar = nullptr;
    QLineEdit *edDonemBasiTutar = nullptr;
    QLineEdit *edGtipNo = nullptr;
    QLineEdit *edGumrukOlcu = nullptr;
    QPushButton *btnTamam = nullptr;
    QPushButton *btnIptal = nullptr;

private:
    bool yukle(const QString &kod);
    bool hata(const QString &metin, QWidget *odak);

    bool fYeni = true;
    QString fKaydedilenKod;
};

// The single product dialog, created on first use.
TYeniUrunTanimi_Sanal *YeniUrunTanimiFormu();

// A product as the list keeps it.
struct TUrunSatiri
{
    QString Kod;
    QString Ad;
    QString Birim;
    QString GumrukOlcu;
    QString Gtip;
    double Miktar = 0;
    Currency Tutar;
};

// The list screen "ÜRÜN / STOK TANIMLARI": lists the products and adds, edits and deletes them through the dialog.
class TMuhasebe_UrunTanimlari : public TPelorinForm
{
    Q_OBJECT
public:
    enum TSutun { sKod, sAd, sBirim, sGumrukOlcu, sGtip, sMiktar, sTutar, sSutunSayisi };

    explicit TMuhasebe_UrunTanimlari(QWidget *parent = nullptr);

    TVelnaForm *VelnaForm1 = nullptr;
    QTableView *grUrunler = nullptr;
    TDegerListesiModeli<TUrunSatiri> *mdUrunler = nullptr;

    // Fills the list and focuses the product of the code (none when empty or not found).
    void Liste(const QString &UzerineGidilecekKod = QString());
    QString OdaktakiUrunKodu() const;
    bool UrunEkle();
    bool UrunDuzenle();
    // Refused with a message without a focused product; asks first, "Hayır" preselected.
    bool UrunSil();
    // The grid through the print preview under "Ürün Listesi.fr3".
    void Yazdir();
};

// Relists the open product screen on the code.
void UrunTanimlariEkraniniYenile(const QString &Kod);

void UrunEkranlariniKaydet();
