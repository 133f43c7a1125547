#pragma once

// The fixed-asset card without widgets: the row of PEL_SABIT_KIYMET, its checks in the order the card shows them,
// the code proposal and the save that writes the row, the previous-period record and the purchase, sale or
// scrapping vouchers together through the posting service: a refused voucher leaves the row, the earlier voucher
// and the stored numbers as they were.

#include "common/Currency.h"
#include "database/CalismaBaglami.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>

struct TSabitKiymet
{
    QString DemirbasKodu, SubeKodu, HesapKodu, DemirbasAdi, Birim, DemirbasGrubu;
    Currency Miktar = Currency::Tamsayi(1);
    QDate AlisTarihi;
    QString BelgeNo;
    qint32 BelgeTuru = 0;
    QString SaticiAdi, SaticiVergiNo;
    Currency AlisTutari, AlisKDV;
    QString IndKDVHesapKodu;
    std::array<QString, 3> OdemeHesaplari;
    std::array<Currency, 3> OdemeTutarlari;
    QString AmortismanKodu;
    qint32 FaydaliOmur = 0;
    double Oran = 0, Oran2 = 0;
    // 0 normal, 1 accelerated.
    qint32 Yontem = 0;
    bool KistDonem = false, AmortismanAyrilmasin = false, IzDegeriBirak = false;
    QString BAmortismanHesapKodu, AmortismanGideriHesapKodu;
    // 0 not sold, 1 sold, 2 scrapped.
    qint32 SatisTuru = 0;
    QDate SatisTarihi;
    QString SatisBelgeNo;
    qint32 SatisBelgeTuru = 0;
    QString SatisVergiNo, SatisAciklamasi;
    Currency SatisTutari, SatisKDV;
    QString HesKDVHesapKodu;
    std::array<QString, 3> TahsilHesaplari;
    std::array<Currency, 3> TahsilTutarlari;
    QString KarHesapKodu, ZararHesapKodu, OzelFonlarHesapKodu;
    double KKEdilmeyenKisim = 0;
    QString KKEGiderHesapKodu, KKEGider950HesapKodu, KKEGider951HesapKodu;
    QString Notlar;
    bool YenidenDegerleme = false;
    QString MDVHesapKodu;
    // Stored by the save; read back with the row.
    Currency AlisEntegreKodu, SatisEntegreKodu;
};

// The row of the code; false when there is none.
bool SabitKiymetOku(const TCalismaBaglami &Baglam, const QString &kod, TSabitKiymet &kart);
bool SabitKiymetVarMi(const TCalismaBaglami &Baglam, const QString &kod);
// Every row of the firm, latest purchase first.
QList<TSabitKiymet> SabitKiymetleriOku(const TCalismaBaglami &Baglam);

// DEM-0012A -> DEM-0013A, KOD -> KOD0001, "" -> 0001, 9999 -> 0000.
QString KodArtir(const QString &metin);
// The entry of the depreciable-asset list (the single-entry book's codes of kind "iktisadi_kiymet") of the item:
// its useful life, rate and description; false when there is none.
struct TIktisadiKiymet
{
    int FaydaliOmur = 0;
    double Oran = 0;
    QString Aciklama;
};
bool IktisadiKiymetBul(const TCalismaBaglami &Baglam, const QString &madde, TIktisadiKiymet &kiymet);
// The greatest code (text order) among the firm's assets of the group; empty when none.
QString GruptakiSonKod(const TCalismaBaglami &Baglam, const QString &grup);
// The code a new card of the group is given.
inline QString YeniKodOner(const TCalismaBaglami &Baglam, const QString &grup)
{
    return KodArtir(GruptakiSonKod(Baglam, grup.trimmed()));
}
// What the code field keeps of a typed code: the characters not allowed in file names become "_", full stops
// blanks.
QString SabitKiymetKoduDuzelt(const QString &kod);

// The fields a check points at, so the card brings the page forward and focuses it.
enum TKartAlani {
    kaKod, kaHesapKodu, kaAlisTarihi, kaIndKDV, kaAmortismanKodu, kaGiderHesabi, kaOran, kaYontem, kaBAmortisman,
    kaOdeme, kaSatisTarihi, kaHesKDV, kaTahsilat
};

struct TKartMesaji
{
    QString Metin, Baslik;
    TKartAlani Alan = kaKod;
    // The attention picture rather than the problem picture.
    bool Dikkat = false;
};

// The values of the card as it was opened: whether vouchers must be posted again.
struct TKartAcilisi
{
    bool Yeni = true;
    // The exit kind: a card turned from sold to scrapped (or back) posts again.
    qint32 SatisTuru = 0;
    Currency AlisTutari, AlisKDV, SatisTutari, SatisKDV;
    QDate AlisTarihi, SatisTarihi;
    Currency AlisEntegreKodu, SatisEntegreKodu;
};
TKartAcilisi KartAcilisi(const TSabitKiymet &kart);

// The card's checks in order (BilgileriKontrolEt); the card saves only when there is none. defterTuru: 1 the
// general ledger, 2 the single-entry book. satisYeniden: "Satış/Hurda Entegre Kaydını Yeniden Oluştur".
QList<TKartMesaji> BilgileriKontrolEt(const TCalismaBaglami &Baglam, const TSabitKiymet &kart,
                                      const TKartAcilisi &acilis, int defterTuru, bool satisYeniden);

bool AlisEntegreGerekli(const TSabitKiymet &kart, const TKartAcilisi &acilis, bool yeniden, int yil);
bool SatisEntegreGerekli(const TSabitKiymet &kart, const TKartAcilisi &acilis, bool yeniden, int yil);
bool HurdaEntegreGerekli(const TSabitKiymet &kart, const TKartAcilisi &acilis, bool yeniden, int yil);

// The values an asset leaves with, from its year-end record of the earlier of its last depreciation year and the
// working year: accumulated = the record's opening + the first three quarters.
struct TCikisDegerleri
{
    bool KayitVar = false;
    Currency Maliyet, Birikmis, NetDeger, SatisTutari, SatisKDV;
};
TCikisDegerleri CikisDegerleriniHesapla(const TCalismaBaglami &Baglam, const TSabitKiymet &kart);

// The amounts of the "Önceki Dönem" page: written once as the record dated 31 December of the year before.
struct TOncekiDonemBilgisi
{
    bool Kaydet = false;
    Currency EnvanterDegeri, Birikmis, BAYDArtisi, BAEnfArtisi, DBasYDArtisi, DBasEnfArtisi;
};
// The page's amounts from the record of the year before, when the asset was bought before the year.
TOncekiDonemBilgisi OncekiDonemOku(const TCalismaBaglami &Baglam, const TSabitKiymet &kart);

struct TKartKaydi
{
    bool Kaydedildi = false;
    // The message of a refusal (a voucher refused, the year's depreciation missing) and its title.
    QString Hata, HataBasligi;
    // Whether a purchase or a sale / scrapping voucher was posted.
    bool AlisEntegre = false, SatisEntegre = false;
};

// SabitKiymetKaydet: the row (appended or changed), the previous-period record and the vouchers the decisions call
// for, in one transaction of the posting service. kart.AlisEntegreKodu and kart.SatisEntegreKodu take the numbers
// posted under; acilis becomes the card as saved.
TKartKaydi SabitKiymetKaydet(const TCalismaBaglami &Baglam, TSabitKiymet &kart, TKartAcilisi &acilis,
                             const TOncekiDonemBilgisi &oncekiDonem, bool alisYeniden, bool satisYeniden,
                             bool hataUyarisi = true);

// "Yıllık amortisman hesaplanmadığı için ..."
QString SatisYapilamadiMesaji();
