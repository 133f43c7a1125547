#pragma once
// The VAT return worksheet's own record (PEL_BYN_KDV), its period keys, its amount texts and its difference
// warnings; no widgets. A quarter's record is keyed by its number 1-4, the same record month 1-4 of a monthly
// filer uses; the year model reads it back for both. The register keys its row through BeyannameAnahtari.

#include "common/Currency.h"
#include "database/BeyanTurleri.h"
#include "vat/KDVBelgeAdetleri.h"

#include <QString>

#include <array>

// The worksheet's record key of a period list item (0-based): month 1-12, quarter 1-4; 0 outside.
int KDVBeyanKayitAnahtari(bool ucAylik, int kalem);
// The model's period of an item: month 1-12, or the quarter's last month 3, 6, 9, 12; 0 outside.
int KDVBeyanModelDonemi(bool ucAylik, int kalem);
// The register key of an item (DONEM_TIPI 1 for a quarter).
TBeyannameAnahtari KDVBeyanRegisterAnahtari(bool ucAylik, int kalem);

// An amount of the period: two decimals from December 2004 on, whole before; empty for 0.
QString KDVDonemTutari(Currency tutar, int yil, int modelDonemi);
// A box's text read as an amount: what is no number reads as 0.
Currency KDVKutuTutari(const QString &metin);

// The warning of a "BEYAN - MİZAN FARKI" box: below -0.03 blinks blue, above 0 blinks red, -0.03 to 0 is quiet.
enum class TKDVFarkUyarisi { Sessiz, Mavi, Kirmizi };
TKDVFarkUyarisi KDVFarkUyarisi(const QString &kutuMetni);

// "Beyan Edilecek Adet" of a document row: the user's count when given, else the automatic one; empty for 0.
QString KDVBeyanEdilecekAdetMetni(int otomatik, int kullanici);

struct TKDVBeyanKaydi
{
    int Donem = 0; // the record key
    bool IadeIstemiyorum = false;
    std::array<Currency, 5> Tablo7{}, Tablo8{};
    std::array<Currency, 2> Tablo10{};
    TKDVBelgeSayilari Adetler{};
};

// Writes the period's row in one transaction (updated when there, else inserted); a failure rolls back and
// reaches the caller. Keys outside 1-12 are refused with std::invalid_argument.
void KDVBeyanKaydiniYaz(const QString &firma, qint32 yil, const TKDVBeyanKaydi &k);

// The firm's VAT carried over from the previous year and its two credit-card slip accounts (PEL_FIRMA_BILGILERI).
Currency KDVOncekiYilDevredenOku(const QString &firma, qint32 yil);
void KDVOncekiYilDevredenYaz(const QString &firma, qint32 yil, Currency tutar);
std::array<QString, 2> KDVKrediliHesapKodlariOku(const QString &firma, qint32 yil);
void KDVKrediliHesapKodlariYaz(const QString &firma, qint32 yil, const std::array<QString, 2> &kodlar);
