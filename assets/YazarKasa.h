#pragma once

#include "common/Currency.h"
#include "database/CalismaBaglami.h"

#include <QDate>
#include <QList>
#include <QString>

#include <array>
#include <optional>

// The cash registers of a firm and year without widgets: their definitions, their slip codes, the Z-report lines
// of a month and the registers' cumulative counters. Every call works on the context's firm and year; database
// errors reach the caller as TVeritabaniHatasi, and a write that fails leaves the rows as they were.

// A register or slip code as it may be stored: the characters a file name may not hold become "_", full stops
// become blanks (the code names the register's recovery files).
QString YazarKasaKoduDuzelt(const QString &kod);

// ---- Registers (PEL_YAZARKASA_TANIMLARI) ----

struct TYazarKasaTanimi
{
    QString Kod, Aciklama, Marka, Model, SicilNo;
};

// What a save of a register or a slip code came to.
enum TYazarKasaKayitSonucu { yksKaydedildi, yksKodBos, yksAciklamaBos, yksKodKullanilmis };

// The firm and year's registers by description.
QList<TYazarKasaTanimi> YazarKasaTanimlari(const TCalismaBaglami &baglam);
std::optional<TYazarKasaTanimi> YazarKasaTanimiBul(const TCalismaBaglami &baglam, const QString &kod);
// A new register (yeni), or a change of a stored one; a changed one that no longer exists is added as new. The code
// is normalised and trimmed; a taken code is refused. Look-up and insert run in one transaction.
TYazarKasaKayitSonucu YazarKasaTanimiKaydet(const TCalismaBaglami &baglam, const TYazarKasaTanimi &tanim, bool yeni);
// A slip line of the context's year carries the register.
bool YazarKasayaFisIslenmisMi(const TCalismaBaglami &baglam, const QString &kod);
// Removes the definition only: codes, cumulative totals and stored numbers stay. False (nothing removed) while a
// slip line of the year carries it.
bool YazarKasaTanimiSil(const TCalismaBaglami &baglam, const QString &kod);

// ---- Slip codes (PEL_YAZARKASA_KODLAR) ----

struct TYazarKasaKodu
{
    QString Kod, Aciklama;
    // Percent; 0: the code carries no VAT.
    double KDVOrani = 0;
    // The sales account (the operating book's code for a single-entry firm), the VAT, cash and card accounts.
    QString NetEntegreKodu, KDVEntegreKodu, KasaEntegreKodu, KrediEntegreKodu;
};

// A code's definition as the slip screen looks it up; Kod is empty for a code the register lacks.
struct TYazarKasaKodTanimi
{
    QString Kod;
    QString Aciklama;
    double KDVOrani = 0;
    QString EntegreKodu;
};

// The register's codes: by code (sirali), or in the order they were added (the posting's order).
QList<TYazarKasaKodu> YazarKasaKodlari(const TCalismaBaglami &baglam, const QString &kasa, bool sirali = false);
// A new code of the register (yeni) or a change of a stored one; a taken pair of register and code is refused.
// Look-up and insert run in one transaction.
TYazarKasaKayitSonucu YazarKasaKoduKaydet(const TCalismaBaglami &baglam, const QString &kasa, const TYazarKasaKodu &kod,
                                          bool yeni);
// A slip line of the register and year carries the code.
bool YazarKasaKoduKullanildiMi(const TCalismaBaglami &baglam, const QString &kasa, const QString &kod);
// False (nothing removed) while the code is used.
bool YazarKasaKoduSil(const TCalismaBaglami &baglam, const QString &kasa, const QString &kod);
// The code looked up in Turkish upper case.
TYazarKasaKodTanimi KodBilgisiAl(const QList<TYazarKasaKodu> &kodlar, const QString &kod);

// ---- Z-report lines of a month (PEL_YAZARKASA_FIS) ----

struct TYazFisSatiri
{
    QDate Tarih;
    // 0: none.
    qint32 ZNo = 0;
    QString Kod, Aciklama;
    // Toplam is the gross (VAT included), as stored in BRUT.
    Currency Toplam, KDV, Kredi;
    double Miktar = 0;

    Currency Tutar() const { return Toplam - KDV; }
    bool Bos() const;
};

// The net and VAT of a gross at the code's rate, the net rounded by the year's money rule; a code the register
// lacks or a rate of 0 leaves the gross as the net.
struct TYazFisTutari
{
    Currency Net, KDV;
};
TYazFisTutari YazFisToplamdanAyir(Currency toplam, const TYazarKasaKodTanimi &kod, int yil);
// A card amount typed on one line of a Z report spread over all its lines from the last up: each takes at most its
// gross, the rest goes on, the lines above once it is used up get 0.
void YazFisKredisiniDagit(QList<TYazFisSatiri> &satirlar, qint32 zNo, Currency kredi);

// The first line failing the save's checks, in their order.
enum TYazFisAlani { yfaTarih, yfaZNo, yfaKod, yfaKredi };
struct TYazFisHatasi
{
    int Satir = -1;
    TYazFisAlani Alan = yfaTarih;
    QString Mesaj;
    bool Var() const { return Satir >= 0; }
};
TYazFisHatasi YazFisSatirlariniDenetle(const QList<TYazFisSatiri> &satirlar, int yil, int ay,
                                       const QList<TYazarKasaKodu> &kodlar);

// The register's lines of the month, by date and Z number.
QList<TYazFisSatiri> YazFisleriniOku(const TCalismaBaglami &baglam, const QString &kasa, int ay);
// The month's lines replaced by these (empty ones skipped; none: the month emptied) in one transaction, after the
// checks above; false with the first failure (or the database's message) in hata and nothing changed.
bool YazFisleriniKaydet(const TCalismaBaglami &baglam, const QString &kasa, int ay,
                        const QList<TYazFisSatiri> &satirlar, TYazFisHatasi *hata);

// ---- Cumulative counters (PEL_YAZARKASA_KUMULATIF) ----

// The counters at the end of each month, index 0 for January.
struct TYazarKasaKumulatifDegerleri
{
    std::array<Currency, 12> Brut{}, KDV{};
};
// A missing row reads as zeros.
TYazarKasaKumulatifDegerleri YazarKasaKumulatifiniOku(const TCalismaBaglami &baglam, const QString &kasa);
// The register's row found or added, in one transaction.
void YazarKasaKumulatifiniKaydet(const TCalismaBaglami &baglam, const QString &kasa,
                                 const TYazarKasaKumulatifDegerleri &degerler);

// A month's own gross and VAT from two month-end counters; January's base is December of the year before.
struct TYazarKasaKumulatifi
{
    Currency Brut, KDV;
};
TYazarKasaKumulatifi YazarKasaAyKumulatifi(const TCalismaBaglami &baglam, const QString &kasa, int ay);

// The month's footer sums against the month's own counters, both rounded by the year's money rule.
struct TYazarKasaKarsilastirma
{
    QString Mesaj;
    bool Farkli = false;
};
TYazarKasaKarsilastirma YazarKasaKumulatifleKarsilastir(Currency toplam, Currency kdv,
                                                        const TYazarKasaKumulatifi &kumulatif, int yil);
