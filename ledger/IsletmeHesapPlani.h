#pragma once

#include "common/Currency.h"
#include "database/Firma.h"
#include "ledger/HesapListesi.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <memory>
#include <vector>

// The single-entry (operating-account) chart of one firm and year (PEL_ISL_HESAP_PLANI), optionally with the
// totals of its postings (PEL_ISL_FIS).

// TIslHesapGrubu (database/Firma.h) is stored in HESAP_TURU by its position; the upper-case members are the
// group accounts.
bool IslGrupHesabiMi(TIslHesapGrubu grup);
// The side of the book a group's accounts post to: 0 expense, 1 income, -1 a group account.
int IslHesapTarafi(int grup);

enum TIslHesapPlaniAlani { ihaBakiyeler = 1, ihaTumAlanlar = 0xFF };
using TIslHesapPlaniAlanlari = int;

class TIsletmeHesapKodu
{
public:
    QString fHesapKodu;
    QString fHesapAdi;
    TIslHesapGrubu fHesapGrubu = ihgGider;
    double fKDVOrani = 0;
    QString fKDVTurKodu;
    QString fKDVTevkifatOrani;
    Currency fDonemBasiMevcudu;
    Currency fDonemBasiMiktari;
    Currency fDonemBasiKDV;
    Currency fDonemSonuMevcudu;
    Currency fDonemSonuMiktari;
    double fOrtalamaKarHaddiOrani = 0;
    qint32 fKDVIstisnasi = 0;
    qint32 fIadeHakkiDoguranIslem = 0;
    bool fIhracKaydiyla = false;
    bool fFormC = false;
    bool fMuafiyet_GV = false;
    bool fMuafiyet_KDV = false;
    // The codes of the ledger-declaration service.
    QString fDBSKod;
    QString fDBSAltKod;
    QString fDBSBirim;
    QString fDBSStopajKodu;
    qint16 fOtomatikKDVHesaplamasi = 0; // how the voucher computes VAT
    qint16 fSatisTuru = 0;
    qint16 fGiderTuru = 0; // 0 normal, 1 depreciation, 2 not deductible
    qint32 fMuhtasarKodu = 0;
    // Totals of the postings over the chart's date range (with ihaBakiyeler).
    Currency fTutar;
    Currency fKDV;
    Currency fBrut;
    Currency fKredili;
    Currency fStopaj;
    Currency fMiktar;

    bool GrupHesabi() const { return IslGrupHesabiMi(fHesapGrubu); }
    // Saves the account as a new one; refuses an empty, too long or already used code.
    bool Kaydet(const QString &firmaKodu, qint32 yil);
    QString HataMesaji;
};

using TIslHesapPlaniListe = THesapListesi<TIsletmeHesapKodu>;

class TIsletmeHesapPlani
{
public:
    TIslHesapPlaniAlanlari fAlanlar = 0;
    qint32 fYil = 0;
    QString fFirmaKodu;
    QDate fBaslangicTarihi;
    QDate fBitisTarihi;
    QString fBaslangicHesabi;
    QString fBitisHesabi;
    int fHesapOzetiTipi = 0;

    TIslHesapPlaniListe &HesapListesi() { return fListe; }
    // Loads the chart of the options' firm and year in code order, the range of accounts applied; totals with
    // ihaBakiyeler. An empty field set keeps the options' one. Database errors reach the caller.
    void Hazirla(TIslHesapPlaniAlanlari alanlar = 0);
    void Hazirla(TIslHesapPlaniAlanlari alanlar, const QString &firmaKodu, qint32 yil);
    void Temizle();

    // The account whose code equals the code once both are trimmed and in Turkish upper case; null when absent.
    TIsletmeHesapKodu *HesapBul(const QString &hesapKodu) const;
    int Count() const { return fListe.Count(); }
    TIsletmeHesapKodu *GetItem(int i) const { return fListe.GetItem(i); }
    TIsletmeHesapKodu *ListeyeEkle(const TIsletmeHesapKodu &hesap);
    bool Hazir() const { return fHazir; }

private:
    void dizinle();
    TIslHesapPlaniListe fListe;
    QHash<QString, int> fDizin;
    bool fHazir = false;
};

// The single-entry chart of the current firm and working year the program shares, prepared on first use after
// a firm change.
TIsletmeHesapPlani &IsletmeHesapPlani();
void IsletmeHesapPlaniniBosalt();

// Both shared charts emptied; the firm selection calls it.
void HesapPlanlariFirmaDegisti();

// The two account hooks of the code lists, on the current firm and working year: a new ledger account (its
// missing parents opened), and the copy of an operating-book account under a new code.
bool MuhasebeHesabiEkle_Kanca(const QString &kod, const QString &ad);
bool IsletmeHesabiKopyala_Kanca(const QString &eskiKod, const QString &yeniKod);
