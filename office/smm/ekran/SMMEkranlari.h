#pragma once

#include "framework/PelorinForm.h"
#include "office/smm/SMMRaporlari.h"
#include "office/smm/SMMSozlesme.h"
#include "office/smm/SozlesmeBelgesi.h"
#include "office/smm/TopluMakbuz.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTableWidget;
class QTreeWidget;
class TOzelIslem;
class TVelnaForm;
namespace Rapor {
class TModelVeriSeti;
}
class TvxDateEdit;

// "TOPLU SERBEST MESLEK MAKBUZU": the accountant's receipts of a month to all his contracted clients, prepared,
// edited, posted and listed per client.
class TTopluSMMMMakbuzu : public TPelorinForm
{
    Q_OBJECT
public:
    enum TSutun { sYazdir, sFirmaKodu, sFirmaAdi, sTarih, sBelgeNo, sBrut, sStopaj, sNet, sKDV, sTahsil, sKredi,
                  sSutunSayisi };
    explicit TTopluSMMMMakbuzu(QWidget *parent = nullptr);

    TVelnaForm *VelnaForm1 = nullptr;
    TvxDateEdit *edBaslangicTarihi = nullptr;
    QComboBox *cbGoruntulemeTipi = nullptr, *cbSozlesme = nullptr;
    QLineEdit *edMakbuzNo = nullptr;
    QCheckBox *cbTarihlerRastgele = nullptr, *cbTutarlarSifir = nullptr;
    QTableWidget *tvMakbuzlar = nullptr;
    TOzelIslem *MuhasebeFirmasiTanimla = nullptr, *OncedenKesilenler = nullptr, *NumaralariYenidenOlustur = nullptr;

    // False, with its message, when refused.
    bool MakbuzlariHazirla();
    bool MakbuzlariEntegreEt();
    // The marked posted receipts the find panel shows through "Serbest Meslek Makbuzu"; refused when none is left.
    bool MakbuzlariYazdir();
    // The print marks of the rows the find panel shows: 0 the selected rows toggled, 1 all on, 2 all off, 3 all
    // toggled.
    void Isaretle(int tur);
    // "Kayıt Sırasına Göre Yeniden Numaralandır": every row, posted or not, in the order shown, once confirmed.
    bool KayitSirasinaGoreNumarala();
    void Numarala();
    const QList<TTopluMakbuzSatiri> &Satirlar() const { return fSatirlar; }
    bool Degisti() const { return fDegisti; }

private:
    TTopluMakbuzSecenekleri secenekler() const;
    void numaraOner();
    void doldur();
    void hucreDegisti(int satir, int sutun);
    void bosalt();
    QList<TTopluMakbuzSatiri> fSatirlar;
    TMuhtasarTanimOranlar fOranlar;
    bool fDegisti = false, fHesapliyor = false;
    Rapor::TModelVeriSeti *fBaski = nullptr;
};

// "SMMM MAKBUZ LİSTESİ": the receipts of one client in the working year, grouped by quarter.
class TSMMM_MakbuzListesi_Sanal : public QDialog
{
    Q_OBJECT
public:
    explicit TSMMM_MakbuzListesi_Sanal(QWidget *parent = nullptr);
    QLabel *lbFirma = nullptr, *lbToplam = nullptr;
    QTreeWidget *tvMakbuzlar = nullptr;
    void Yukle(const QString &firmaKodu, const QString &firmaAdi);
    // Shown modally; true when closed with OK.
    static bool Ac(const QString &firmaKodu, const QString &firmaAdi, QWidget *parent = nullptr);
};

// "SERBEST MESLEK ÜCRETLERİ GENEL RAPOR" and "KES. YOLUYLA ÖDENEN VER. İLİŞKİN LİSTE" over a date range.
class TSMMGenelRapor : public TPelorinForm
{
    Q_OBJECT
public:
    explicit TSMMGenelRapor(QWidget *parent = nullptr, bool kesinti = false);
    TVelnaForm *VelnaForm1 = nullptr;
    TvxDateEdit *Tarih1 = nullptr, *Tarih2 = nullptr;
    QTableWidget *tvListe = nullptr;
    QLabel *lbToplam = nullptr;
    TOzelIslem *KayitlariOnar = nullptr;
    bool Liste();
    // The listed rows through the report's design, with the period and the totals.
    void ListeYazdir();
    const QList<TSMMKesintisi> &Satirlar() const { return fSatirlar; }

private:
    void donemiAl();
    bool fKesinti = false;
    QList<TSMMKesintisi> fSatirlar;
};

class TSMMKesintiListesi : public TSMMGenelRapor
{
    Q_OBJECT
public:
    explicit TSMMKesintiListesi(QWidget *parent = nullptr) : TSMMGenelRapor(parent, true) {}
};

// "SMMM SÖZLEŞME LİSTESİ": the contracts of every client with yearly and monthly amounts; edit opens the contract.
class TFirma_SmmmSozlesmesi;
class TSMMMSozlesmeListesi : public TPelorinForm
{
    Q_OBJECT
public:
    explicit TSMMMSozlesmeListesi(QWidget *parent = nullptr);
    TVelnaForm *VelnaForm1 = nullptr;
    QTableWidget *tvListe = nullptr;
    TOzelIslem *SozlesmeBelgesi = nullptr;
    void Liste();
    // The listed contracts through "SMMM Sözleşme Listesi" with the yearly totals.
    void ListeYazdir();
    // Opens the focused row's contract; true when it was saved.
    bool Duzenle();
    // "SMMM Sözleşmesi": the contract document of the focused row's client.
    TFirma_SmmmSozlesmesi *SozlesmeYazdir();
    const QList<TSozlesmeSatiri> &Satirlar() const { return fSatirlar; }

private:
    QList<TSozlesmeSatiri> fSatirlar;
};

// "SMMM SÖZLEŞMESİ": one client's contract fields with its months and monthly amount.
class TSMMMSozlesmeGiris : public QDialog
{
    Q_OBJECT
public:
    explicit TSMMMSozlesmeGiris(QWidget *parent = nullptr);
    QLineEdit *edFirmaKodu = nullptr, *edAdi = nullptr, *edSoyadi = nullptr, *edSozlesmeNo = nullptr,
              *edYillikUcret = nullptr, *edAySayisi = nullptr, *edAylikTutar = nullptr;
    TvxDateEdit *edBaslangic = nullptr, *edBitis = nullptr;
    bool Yukle(qint64 id);
    // False, with its message, when refused.
    bool Kaydet();
    void BaslangicDegisti();
    void BitisDegisti();
    void YillikDegisti();
    void AylikDegisti();
    int AySayisi() const;

private:
    void karsiTutariYaz(QLineEdit *yazilan, QLineEdit *karsi, Currency (*cevir)(Currency, int));

    TSozlesmeKaydi fKayit;
    bool fHesapliyor = false;
};

// "SMMM SÖZLEŞMESİ": the contract document of a firm (the current one, or the client the contract list opens it
// for) from its firm record and its accountant's, with the work items, the VAT choice, the court and the special
// terms typed here.
inline constexpr const char *kSMMMSozlesmesiYardimVideosuAyari = "ayrSMMMSozlesmesiYardimVideosu";
class TFirma_SmmmSozlesmesi : public TPelorinForm
{
    Q_OBJECT
public:
    explicit TFirma_SmmmSozlesmesi(QWidget *parent = nullptr);
    TVelnaForm *VelnaForm1 = nullptr;
    QLabel *lbFirma = nullptr;
    QLineEdit *edIsKonusu[6] = {};
    QComboBox *cbUcreteKDV = nullptr;
    QLineEdit *edYetkiliMahkeme = nullptr;
    QPlainTextEdit *edOzelHukumler = nullptr;

    // Opens the screen in the work area for the firm and starts it anew.
    static TFirma_SmmmSozlesmesi *Ac(const QString &firmaKodu);
    // The typed texts back to those of a new document, for the firm (empty: the current one).
    void YeniBelge(const QString &firmaKodu = {});
    bool SozlesmeyiYazdir();
    QString FirmaKodu() const { return fBilgi.FirmaKodu; }
    TSozlesmeMetinleri Metinler() const;

private:
    TSozlesmeBelgesiBilgileri fBilgi;
};

void SMMEkranlariniKaydet();
