#pragma once

#include "database/CalismaBaglami.h"
#include "payroll/BordroModeli.h"

#include <QString>

#include <functional>
#include <optional>
#include <utility>

namespace Bordro {

class TBordroParametreleri;

// What one payslip computation works on besides the period and the person.
struct THesapOrtami
{
    // Its year is the working year the money is rounded by.
    TCalismaBaglami Baglam;
    // The payroll's year.
    int Yil = 0;
    const TUcretTanimlari *UcretTanimlari = nullptr;
    // The dated figures and rules; required.
    const TBordroParametreleri *Parametreler = nullptr;
    bool AgiDestegiOlmadanHesapla = false;
    Currency OcakAyiKendisiIcinAgiTutari;
    // Where the computation's messages go (caption, text): a screen shows them, a test records them. May be empty.
    std::function<void(const QString &baslik, const QString &mesaj)> Bildir;

    int ParaYili() const { return Baglam.Yil > 0 ? Baglam.Yil : Yil; }

    // For the working context's firm and year with the shipped dated file; throws TBordroHatasi naming the file
    // when it is missing or damaged, so no payslip is computed without it.
    static THesapOrtami Hazirla(TCalismaBaglami baglam, const TUcretTanimlari *ucretTanimlari);
};

// The money rule of the working year on an extended float: two decimals from 2005, whole units before.
Reel ParaYuvarlaReel(Reel deger, int calismaYili);
// To four decimals, as a fixed-point amount holds it.
Currency ReeldenTutar(Reel deger);
Reel TutardanReel(Currency tutar);

// The six insurance branches of an insurance kind.
struct TSigortaKollari
{
    bool IsKazasi = false, Analik = false, Hastalik = false, Malulluk = false, SGDP = false, Issizlik = false;
    bool operator==(const TSigortaKollari &) const = default;
};
TSigortaKollari SigortaKollariniBelirle(int sigortaTuru);
// The invalidity and sickness rate pairs of an insurance kind.
const TIsciIsveren &MalullukCifti(const TDonemselTanimlar &t, int sigortaTuru);
const TIsciIsveren &HastalikCifti(const TDonemselTanimlar &t, int sigortaTuru);
// Whether the maternity branch is charged in the period (the dated rule).
bool AnalikPrimiAlinir(const TBordroParametreleri &p, const QDate &donem);

// Worker premium, worker unemployment, employer premium, employer unemployment, in percent.
struct TPrimOranlari
{
    Reel Isci = 0, IsciIssizlik = 0, Isveren = 0, IsverenIssizlik = 0;
};
TPrimOranlari PrimOranlariniBelirle(const THesapOrtami &o, const TDonemBilgisi &donem, const TPersonelBilgisi &p,
                                    bool asgariUcretle);

// The tariff. A bracket's tax up to its bound, chained on the tax below it; returned: the tax up to its bound.
Reel DilimVergisiniHesapla(TPersonelGVTanim &dilim, Reel alttakiVergi, int calismaYili);
// The amount lies in the bracket: not below its lower bound plus the smallest money unit, not above its bound.
bool DilimdeMi(const TPersonelGVTanim &dilim, Reel tutar, int calismaYili);
// The tariff's tax on a cumulative base. A base above a bound by less than the smallest unit (no bracket takes
// it by DilimdeMi) is taxed in the bracket above that bound.
Reel KumulatifGelirVergisi(const TDonemselTanimlar &t, Reel tutar, int calismaYili);

// Position of the first base-wage line (identifier 1, or a definition marked as base wage); -1 when none.
int AsilUcretSirasi(const TPersonelBilgisi &p);
bool AsilUcretSatiriMi(const TUcretBilgisi &satir);

// Books the wage line at that position into the payslip b (the person's own or the minimum-wage one). A failed
// overtime booking (no days, no hours) is reported under "HATA" and the line still counts for the subject amounts.
void UcretKaleminiIsle(const THesapOrtami &o, const TDonemBilgisi &donem, TPersonelBilgisi &p, TUcretBordrosu &b,
                       int satir, bool asgariUcretle);

// The allowance's minimum net pay of the period for the payslip's days, by the dated figures; nullopt when the
// period has no such figure.
std::optional<Reel> AgiAsgariNet(const TBordroParametreleri &p, const QDate &donem, int gunSayisi, int calismaYili);
// The allowance's year rules on a computed payslip (step after the net pay).
void AgiYilKurallariniUygula(const THesapOrtami &o, const TDonemBilgisi &donem, const TPersonelBilgisi &p,
                             TUcretBordrosu &b);

// Computes the person's payslip of the period from gross to net: Bordro, or AsgariUcreteGoreBordro on the minimum
// wage. Throws TBordroHatasi when the period has no premium day count, or without the dated parameters.
void PersonelBordrosunuHesapla(const THesapOrtami &o, const TDonemBilgisi &donem, TPersonelBilgisi &p,
                               bool asgariUcretle);
// The same; returns the gross pay and the net pay before the allowance is added.
std::pair<Currency, Currency> PersonelHesapla(const THesapOrtami &o, const TDonemBilgisi &donem, TPersonelBilgisi &p,
                                              bool asgariUcretle);

} // namespace Bordro
