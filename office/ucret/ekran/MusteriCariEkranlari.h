#pragma once

#include "framework/PelorinForm.h"
#include "office/ucret/MusteriCariHesap.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTableWidget;
class TVelnaForm;
class TvxDateEdit;
namespace Rapor {
class TModelVeriSeti;
}

// The period pick of the fee lists: its index sets the dates of the working year and whether they may be typed.
namespace MusteriCariEkran {
// "Yıllık", "Tarih Aralığı", "--", "Ocak" ... "Aralık".
void CariDonemleriniDoldur(QComboBox *kutu);
// The fill routines of the kind and account-kind lists (code as the item's data), with "all" first when tumu.
void IslemTurleriniDoldur(QComboBox *kutu, bool tumu);
void HesapTurleriniDoldur(QComboBox *kutu, bool tumu);
} // namespace MusteriCariEkran

// "CARİ HESAP İŞLEMLERİ": the fee current account of the current firm with its running balance; a double click
// opens a movement in "CARİ HAREKET GİRİŞİ".
class TMusCariHesapIslemleri : public TPelorinForm
{
    Q_OBJECT
public:
    enum TSutun { sTarih, sIslem, sBelgeNo, sAciklama, sVade, sBorc, sAlacak, sBakiye, sParaBirimi, sTahsilEdildi,
                  sSutunSayisi };

    explicit TMusCariHesapIslemleri(QWidget *parent = nullptr);

    TVelnaForm *VelnaForm1 = nullptr;
    QComboBox *Aylar = nullptr, *aIslemTuru = nullptr, *aHesapTuru = nullptr, *aParaBirimi = nullptr;
    TvxDateEdit *Tarih1 = nullptr, *Tarih2 = nullptr;
    QTableWidget *tvListe = nullptr;
    QLabel *lbToplam = nullptr;

    void DonemSecildi(int indeks);
    void Liste();
    // The rows in a column's order (not "Bakiye"), the running balance computed again.
    void Sirala(int sutun, Qt::SortOrder yon);
    // Opens the row's movement in the dialog; the opening row opens nothing.
    void HareketAc(int satir);
    void Ekle();
    // The focused row's movement, asked first.
    void HareketSil();
    // The rows as shown (with the running balance) through the account's design.
    void ListeYazdir();
    const TCariListe &Satirlar() const { return fListe; }

private:
    void doldur();
    TCariListe fListe;
    Rapor::TModelVeriSeti *fRaporListesi = nullptr;
    int fSiralamaSutunu = -1;
    Qt::SortOrder fSiralamaYonu = Qt::AscendingOrder;
};

// "CARİ HAREKET GİRİŞİ": one movement of the current firm's fee account. Tag 1 after a save.
class TMusHareketGirisi_Sanal : public QDialog
{
    Q_OBJECT
public:
    explicit TMusHareketGirisi_Sanal(QWidget *parent = nullptr);

    TvxDateEdit *aTarih = nullptr, *aVade = nullptr;
    QComboBox *aHesapTuru = nullptr, *aIslemTuru = nullptr, *aParaBirimi = nullptr;
    QLineEdit *aBelgeNo = nullptr, *aAciklama = nullptr, *aBorc = nullptr, *aAlacak = nullptr;
    QLabel *lbVade = nullptr;
    QCheckBox *cbTahsilEdildi = nullptr;
    int Tag = 0;

    // Cleared for a new movement in the currency code given.
    void Yeni(int dovizCinsi = 0);
    // A missing number clears the dialog as for a new movement.
    void Yukle(qint64 kayitNo);
    bool Kaydet();
    const TCariHareket &Hareket() const { return fHareket; }

private:
    void gorunurlukKurali();
    TCariHareket fHareket;
};

TMusHareketGirisi_Sanal *MusHareketGirisiFormunuAl();

// "BAKİYE LİSTESİ" and "TAHSİLAT LİSTESİ": every client-account firm's balance of a period and currency.
class TMusBakiyeListesi : public TPelorinForm
{
    Q_OBJECT
public:
    enum TSutun { sKod, sFirmaAdi, sDevir, sBorc, sAlacak, sBakiye, sParaBirimi, sSutunSayisi };
    explicit TMusBakiyeListesi(QWidget *parent = nullptr, bool tahsilat = false);

    TVelnaForm *VelnaForm1 = nullptr;
    QComboBox *Aylar = nullptr, *AkilliAlan1 = nullptr, *ParaListe = nullptr, *AcilirListe2 = nullptr;
    QCheckBox *cbDevir = nullptr;
    TvxDateEdit *Tarih1 = nullptr, *Tarih2 = nullptr;
    QTableWidget *tvListe = nullptr;
    QLabel *lbToplam = nullptr;

    void DonemSecildi(int indeks);
    void Liste();
    // The listed rows through the list's design, with the period, the choices and the totals.
    void ListeYazdir();
    const QList<TBakiyeSatiri> &Satirlar() const { return fSatirlar; }

private:
    bool fTahsilat = false;
    QList<TBakiyeSatiri> fSatirlar;
    Rapor::TModelVeriSeti *fRaporListesi = nullptr;
};

class TMusTahsilatListesi : public TMusBakiyeListesi
{
    Q_OBJECT
public:
    explicit TMusTahsilatListesi(QWidget *parent = nullptr) : TMusBakiyeListesi(parent, true) {}
};

// "TOPLU ÜCRETLENDİRME": the monthly fees of the clients as movements of the date given.
class TMusTopluUcretlendirme : public TPelorinForm
{
    Q_OBJECT
public:
    explicit TMusTopluUcretlendirme(QWidget *parent = nullptr);
    TVelnaForm *VelnaForm1 = nullptr;
    TvxDateEdit *Tarih1 = nullptr;
    QLineEdit *EditN2 = nullptr;
    // False (with its message) when refused.
    bool Kaydet();
    int Yazilan = 0;
};

// "MÜKELLEF AYLIK ÜCRET TANIMI": the current firm's monthly fee and its note.
class TMusUcretTanimi : public TPelorinForm
{
    Q_OBJECT
public:
    explicit TMusUcretTanimi(QWidget *parent = nullptr);
    TVelnaForm *VelnaForm1 = nullptr;
    QLineEdit *risklimiti = nullptr;
    QPlainTextEdit *NotSayfasi1 = nullptr;
    void Yukle();
    bool Kaydet();
};

void MusteriCariEkranlariniKaydet();
