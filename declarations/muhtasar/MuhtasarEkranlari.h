#pragma once

// The screens of the withholding records: the rates and posting-account dialogs of a kind, the record dialog
// "MUHTASAR KAYDI" and the records list "MUHTASAR KAYITLARI". They bind controls to the engine of
// MuhtasarHesap.h and MuhtasarKaydi.h; the work is done there.

#include "database/OfisSorgulari.h"
#include "declarations/muhtasar/MuhtasarHesap.h"
#include "declarations/muhtasar/SMMakbuzu.h"
#include "declarations/muhtasar/TopluKira.h"
#include "framework/PelorinForm.h"

#include <QDialog>
#include <QString>

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QStandardItemModel;
class QTableView;
class TVelnaForm;
class TvxDateEdit;

// The rates of a kind and branch.
class TMuhtasarOranlari_Sanal : public QDialog
{
    Q_OBJECT
public:
    explicit TMuhtasarOranlari_Sanal(QWidget *parent = nullptr);

    // The kind and branch, set by the caller before Goster.
    qint32 Tag = 0;
    QString SubeKodu;

    // Loads the first row of the kind and branch and shows the dialog modally.
    int Goster();
    // "&Tamam": the rates of this firm and branch.
    bool Kaydet();
    // "Tüm Firmalara &Uygula": after a yes, the rates of every firm of the year and each open branch.
    bool TumFirmalaraUygula();

    QLabel *lbOran1 = nullptr;
    QLineEdit *oran1 = nullptr, *AkilliAlan1 = nullptr, *oran2 = nullptr, *oran3 = nullptr, *oran4 = nullptr;
    QProgressBar *ProgressBar1 = nullptr;
    QPushButton *btnTamam = nullptr, *btnTumFirmalar = nullptr, *btnIptal = nullptr;

private:
    TMuhtasarTanimOranlar oranlar() const;
};
TMuhtasarOranlari_Sanal *MuhtasarOranlari_Sanal();

// The posting accounts of a kind, firm, year and branch.
class TEntegreAyari_Sanal : public QDialog
{
    Q_OBJECT
public:
    explicit TEntegreAyari_Sanal(QWidget *parent = nullptr);

    qint32 Form_AlanNo = 0;
    QString Form_FirmaKodu;
    qint32 Form_Yil = 0;
    QString Form_SubeKodu;

    // Sets up the dialog for the kind (an empty branch is "MERKEZ"), loads the row and shows it modally.
    int Execute(qint32 Alanno, const QString &FirmaKodu, qint32 Yil, const QString &SubeKod);
    bool Kaydet();

    QLineEdit *aBrutUcret = nullptr, *aKDV = nullptr, *aSSKIsveren = nullptr, *aAsgariGecIndirimi = nullptr,
              *aNETUcret = nullptr, *aGelirStopaji = nullptr, *aFonPayi = nullptr, *aDamgaVergisi = nullptr,
              *aSSKPrimi = nullptr, *aIssizlikIsveren = nullptr, *aBESKesintisi = nullptr;
    QPushButton *btnTamam = nullptr, *btnIptal = nullptr;
};
TEntegreAyari_Sanal *EntegreAyari_Sanal();

// The page of the national address-number query: the general setting "ayrAdresNoSorguAdresi", else the registry's.
QString AdresNoSorguAdresi();

// The record dialog "MUHTASAR KAYDI".
class Tmuhtasaralani_Sanal : public QDialog
{
    Q_OBJECT
public:
    explicit Tmuhtasaralani_Sanal(QWidget *parent = nullptr);

    qint32 Tag = 0;
    bool yeni = true;
    Currency EntegreNo;
    bool tarihdegisti = false;
    TMuhtasarTanimlari MuhtasarTanimlari;

    void SubeSec(const QVariant &SubeKodu);
    void OdemeYapilanSec(const QVariant &OdemeYapilan);
    // Prepares the controls for the kind (new entry or the edited row) and shows the dialog modally; false when
    // the edited row is gone.
    int Goster();
    // "&Tamam": checks, saves and posts; the dialog closes on success.
    bool Kaydet();
    // "&Farklı Kayıt": the shown values as a new row with a number of its own, posted like a new entry.
    bool FarkliKaydet();

    // The amounts as typed, and written back.
    TMuhtasarTutarlari Tutarlar() const;
    void TutarlariYaz(const TMuhtasarTutarlari &t);
    quint32 Alanlar() const { return fAlanlar; }
    bool Hizmet() const;

    QComboBox *aSubeListesi = nullptr;
    QLineEdit *aTCVergiNo = nullptr;
    QLabel *aOdemeYapanAdi = nullptr;
    QLineEdit *aAdresNo = nullptr, *aBelgeNo = nullptr;
    TvxDateEdit *aTarih = nullptr;
    QComboBox *aHesaplamaTuru = nullptr;
    QLineEdit *aBrut = nullptr, *iscisay = nullptr, *gunsayisi = nullptr, *aGelirVergisiMatrahi = nullptr,
              *aGelirVergisi = nullptr, *aFon = nullptr, *aDamga = nullptr, *aSSKIsverenPayi = nullptr,
              *aIssizlikIsveren = nullptr, *aToplamSSK = nullptr, *KDVTutar = nullptr, *aOzelKesinti1 = nullptr,
              *aOzelKesinti4 = nullptr, *aOzelKesinti5 = nullptr, *aKesintiToplami = nullptr, *aNet = nullptr;
    QLabel *lbGelirVergisi = nullptr, *lbKDV = nullptr, *lbDamga = nullptr, *lbBrut = nullptr;
    QComboBox *aBelgeTuru = nullptr, *aKDVTevkifati = nullptr;
    QPushButton *btnTamam = nullptr, *btnFarkliKayit = nullptr, *btnIptal = nullptr;

private:
    bool kaydet(bool farkli);
    void alanSetiniUygula();
    void bruttenHesapla();
    void netHesapla();
    void hesaplamaTuruDegisti();
    QWidget *satir(QWidget *alan) const;
    bool eksik(const QString &baslik, QWidget *odak);

    quint32 fAlanlar = 0;
    bool fOdemeYapilanSecildi = false;
    QString fEskiTarih;
};
Tmuhtasaralani_Sanal *muhtasaralani_Sanal();

// The records list "MUHTASAR KAYITLARI": the working year's records of one kind and branch.
class TBeyanname_MuhtasarKayitlari : public TPelorinForm
{
    Q_OBJECT
public:
    enum TSutun {
        sTarih,
        sBelgeNo,
        sStopajSahibi,
        sIsci,
        sGun,
        sBrut,
        sStopaj,
        sFon,
        sKDV,
        sDamga,
        sIsverenHisse,
        sToplamPrim,
        sKesintiToplami,
        sNet,
        sKayitNo,
        sEntegreNo,
        sSutunSayisi
    };

    explicit TBeyanname_MuhtasarKayitlari(QWidget *parent = nullptr);

    TVelnaForm *VelnaForm1 = nullptr;
    QComboBox *aMuhtasarAlani = nullptr;
    QLabel *aMuhtasarAlaniAciklama = nullptr;
    QComboBox *SubeListesi = nullptr;
    QTableView *grListe = nullptr;
    QStandardItemModel *mdListe = nullptr;

    qint32 AlanNo() const;
    QString Sube() const;
    void Liste();
    bool Ekle();
    bool Duzenle();
    bool KayitSil();
    bool OranTanimi();
    bool EntegreTanimi();
    void ListeYazdir();

private:
    void subeleriDoldur();
};

// The twelve monthly stamp-duty amounts of the withholding return of the working year.
class TBeyanname_DamgaVergisiTanimi : public TPelorinForm
{
    Q_OBJECT
public:
    enum TSutun { sAyNo, sAy, sTutar, sSutunSayisi };

    explicit TBeyanname_DamgaVergisiTanimi(QWidget *parent = nullptr);

    TVelnaForm *VelnaForm1 = nullptr;
    QTableView *grListe = nullptr;
    QStandardItemModel *mdListe = nullptr;

    void Yukle();
    // False with the message when an amount is not a number or the rows could not be written.
    bool Kaydet();
};

// The return summary "MUHTASAR BEYANNAME ÖZETİ (İCMAL)": the records of a month or quarter by kind and month.
class TBeyanname_MuhtasarOzeti : public TPelorinForm
{
    Q_OBJECT
public:
    enum TSutun { sDonem, sBrut, sStopaj, sKDV, sKesinti, sNet, sDamga, sIsci, sGun, sAdet, sSutunSayisi };

    explicit TBeyanname_MuhtasarOzeti(QWidget *parent = nullptr);

    TVelnaForm *VelnaForm1 = nullptr;
    QComboBox *aDonemTuru = nullptr;
    QComboBox *aDonem = nullptr;
    QTableView *grListe = nullptr;
    QStandardItemModel *mdListe = nullptr;

    // The period's first and last day.
    void DonemAl(QDate &bas, QDate &son) const;
    void Hazirla();
    void ListeYazdir();

private:
    void donemleriKur();
};

struct TKiraKontrati;

// The general settings holding the web addresses of the screens' help videos.
inline constexpr const char *kKiraTakibiYardimVideosuAyari = "ayrKiraTakibiYardimVideosu";
inline constexpr const char *kTopluKiraYardimVideosuAyari = "ayrTopluKiraYardimVideosu";
inline constexpr const char *kSMMakbuzuYardimVideosuAyari = "ayrSMMakbuzuYardimVideosu";
inline constexpr const char *kSMMakbuzuTasarimYardimVideosuAyari = "ayrSMMakbuzuTasarimYardimVideosu";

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


// Bulk rent integration "TOPLU KİRA ENTEGRASYONU": the rented places of every firm and the posting of their rent
// rows in a date range.
class TTopluKiraEntegrasyonu : public TPelorinForm
{
    Q_OBJECT
public:
    enum TSutun {
        sSec,
        sFirmaKodu,
        sSubeKodu,
        sFirmaAdi,
        sSubeAdi,
        sKontratTutari,
        sBrut,
        sStopaj,
        sNet,
        sMalSahibiTC,
        sMalSahibiAdi,
        sMalSahibiVD,
        sDurumu,
        sDurumKodu,
        sDefterTuru,
        sBaslangic,
        sBitis,
        sEntegre,
        sSutunSayisi
    };

    explicit TTopluKiraEntegrasyonu(QWidget *parent = nullptr);

    TVelnaForm *VelnaForm1 = nullptr;
    TvxDateEdit *aDonem1 = nullptr, *aDonem2 = nullptr;
    QTableView *grListe = nullptr;
    QStandardItemModel *mdListe = nullptr;

    void Hazirla();
    // Posts the ticked places; false when one of them failed.
    bool SecilenleriEntegreEt();
    // The marking commands: they tick only places without a problem.
    void SecilenleriIsaretle();
    void TumunuIsaretle();
    void TumIsaretleriKaldir();
    void SecimiTersineCevir();
    void ListeYazdir();
    bool Secili(int satir) const;

private:
    void satirYaz(int satir, const TTopluKiraSatiri &r);
    TTopluKiraSatiri satirOku(int satir) const;
    void isaretle(int satir, bool secili);
    QList<TTopluKiraSatiri> fSatirlar;
};

// The receipt dialog "SERBEST MESLEK MAKBUZU" of the accountant's fee.
class TSMMakbuzu_Sanal : public QDialog
{
    Q_OBJECT
public:
    explicit TSMMakbuzu_Sanal(QWidget *parent = nullptr);

    bool YeniKayit = true;
    Currency EntegreNo;

    // A new receipt (the accountant's next number proposed) or the receipt of EntegreNo, shown modally.
    int Yeni(const QStringList &subeler, const QString &sube);
    int Yukle(const QStringList &subeler, const QString &sube);
    bool Kaydet();

    QComboBox *aSube = nullptr;
    QLineEdit *aBelgeNo = nullptr;
    TvxDateEdit *aTarih = nullptr;
    QLineEdit *aBrut = nullptr, *aStopaj = nullptr, *aFon = nullptr, *aKesinti = nullptr, *aNet = nullptr,
              *aKDV = nullptr, *aToplam = nullptr, *aKredi = nullptr;
    QLabel *lbSozlesmeBaslangic = nullptr, *lbSozlesmeBitis = nullptr, *lbSozlesmeNo = nullptr,
           *lbYillikUcret = nullptr, *aYillikUcret = nullptr, *aAylikUcret = nullptr;
    QPushButton *btnTamam = nullptr, *btnIptal = nullptr;

private:
    int goster(const QStringList &subeler, const QString &sube);
    void tutarlariYaz(const TSMMakbuzTutari &t);
    TMuhtasarTanimOranlar oranlar() const;
};

// The receipts list "SERBEST MESLEK MAKBUZU" of a branch and year.
class TFirma_SerbestMeslekMakbuzu : public TPelorinForm
{
    Q_OBJECT
public:
    enum TSutun { sID, sTarih, sBelgeNo, sBrut, sStopaj, sFon, sNet, sKDV, sEntegreKodu, sEntegre2, sOdeme, sKredi,
                  sSutunSayisi };

    explicit TFirma_SerbestMeslekMakbuzu(QWidget *parent = nullptr);

    TVelnaForm *VelnaForm1 = nullptr;
    QComboBox *subelistesi = nullptr;
    QTableView *grListe = nullptr;
    QStandardItemModel *mdListe = nullptr;

    QString Sube() const;
    void Liste();
    bool Ekle();
    bool Duzenle();
    bool KayitSil();
    bool OranTanimi();
    bool EntegreTanimi();
    void ListeYazdir();

private:
    void subeleriDoldur();
    QStringList subeler() const;
};

void MuhtasarEkranlariniKaydet();
