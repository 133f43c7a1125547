#pragma once

#include "common/Currency.h"

#include <QString>
#include <QVariant>
#include <QtGlobal>

#include <array>
#include <functional>
#include <optional>

class TFirebirdVDB;

// Readers of the stored declaration figures and what a client firm owes in a month. They read through the older
// record files; a missing record gives zero values. A stored amount that is no number raises
// VariantDonusumHatasi: a figure the return does not hold must not pass for 0.

// The amount of an older field of the current record (Null 0); a text that is no number raises
// VariantDonusumHatasi.
double KayitTutari(const TFirebirdVDB &dosya, int alanNo);
double BeyanTutari(const QVariant &deger);

// "<data folder>/<year>/<firm code>", the folder whose record files belong to that firm and year.
QString FirmaYilKlasorunuOlustur(const QString &veriKlasoru, qint32 yil, const QString &firmaKodu);

// Payable tax, 0, stamp tax other than the return's own, stamp tax of the return, 0, 0, the total of the six.
struct TBeyanTutarlari
{
    std::array<double, 7> Tutarlar{};
};

struct TMushesToplamlari
{
    double Borc = 0, Alacak = 0, Bakiye = 0;
};

// The base and the computed temporary tax of each quarter.
struct TGeciciVergiDonemi
{
    std::array<double, 4> Matrah{};
    std::array<double, 4> Vergi{};
};

// The amounts owed for a firm and month; value n (1..32) is Tutarlar[n - 1].
struct TVergiTakipTutarlari
{
    std::array<double, 32> Tutarlar{};
    double Deger(int n) const { return Tutarlar[size_t(n - 1)]; }
    double &Deger(int n) { return Tutarlar[size_t(n - 1)]; }
};

// Income tax on an amount by the tariff of the current firm's year ("<year>Gvo.Vvd" of the data folder).
double GvoTutariOku(const QString &veriKlasoru, double tutar);
// The tax of an amount by a tariff of up to six brackets (upper limits, rates in percent), the year's money
// rounding applied once (two decimals in 2004). An empty limit ends the tariff: the amount above the last limit
// given is taxed at the rate of the slot that has no limit, or the last rate given when that slot has none. A
// limit or rate below its predecessor is raised to the predecessor plus 1; the sixth limit bounds nothing.
Currency GelirVergisiTarifesi(const std::array<Currency, 6> &dilim, const std::array<double, 6> &oran, Currency tutar,
                              qint32 yil);
// The annual income-tax and corporate-tax returns of a firm and year.
void GVBeyanOku(const QString &veriKlasoru, const QString &firmaKodu, qint32 yil, double yuvarlama,
                TBeyanTutarlari &sonuc);
void KurBeyanOku(const QString &veriKlasoru, const QString &firmaKodu, qint32 yil, double yuvarlama,
                 TBeyanTutarlari &sonuc);
// The office's fee transactions of a currency from 1 January to the end of the month.
void MushesToplamlariniOku(const QString &firmaKlasoru, int dovizCinsi, qint32 yil, int ay, TMushesToplamlari &sonuc);
// The paid temporary tax of a quarter; 0 for a quarter the file does not hold.
double OdenenGeciciVergiOku(const QString &firmaKlasoru, qint32 yil, int donem);
// The first four quarters of the file; records beyond the fourth are not read.
bool GeciciVergiBilgisiOku(const QString &firmaKlasoru, qint32 yil, TGeciciVergiDonemi &sonuc);

void VergiTakipTutariHesapla(const QString &veriKlasoru, qint32 yil, const QString &firmaKodu, int ay, bool kdvUcAylik,
                             bool muhtasarUcAylik, const QString &subeKodu, bool kurumlar, double yuvarlama,
                             bool secim1, bool secim2, bool secim3, TVergiTakipTutarlari &sonuc);

// The VAT payable of a month (donem 1..12) or, with ucAylik, a quarter (1..4) from the firm's VAT return data of
// a year; nullopt when the return data has no such month or quarter. The VAT returns module binds
// KayitlarServisleri().KDVOdenecekKancasi; until it is bound the readers that need it raise rather than report no
// VAT.
std::optional<Currency> KDVOdenecekOku(qint32 yil, const QString &firmaKodu, const QString &firmaKlasoru,
                                       bool bilancoEsasli, bool ucAylik, int donem);
