#pragma once

// The payroll's definitions kept outside the payslip: a period's social-security and tax parameters and premium
// rates with a firm's workplace settings, the wage and deduction items with the bulk change of base wages, the
// yearly allowance rates, and the personnel list of a period with the quick search by name across firms.

#include "common/Currency.h"
#include "database/CalismaBaglami.h"

#include <QDate>
#include <QList>
#include <QString>

#include <array>
#include <optional>

namespace Bordro {

class TBordroParametreleri;

// ---- Period parameters (PEL_PERSONEL_SGK_TANIM, shared by every firm) ----

struct TSosyalGuvenlikBilgileri
{
    Currency TabanUcret, TavanUcret, AsgariUcret, AsgariUcretKucuk, CirakAsgariUcret, CirakAsgariUcretKucuk;
    Currency OzelIndirim, Sakat1, Sakat2, Sakat3, CocukYardimi, KidemTavani;
    // Upper limits and rates of brackets 1 to 8.
    std::array<Currency, 8> Dilim{};
    std::array<float, 8> Oran{};
    float DamgaOrani = 0, BESKesintiOrani = 0;

    bool operator==(const TSosyalGuvenlikBilgileri &) const = default;
};

// The row of the period that begins on donem; nullopt without one.
std::optional<TSosyalGuvenlikBilgileri> SosyalGuvenlikBilgileriniOku(TCalismaBaglami baglam, const QDate &donem);
// Edits the period's row or adds it; its other columns stay. Throws TBordroHatasi("Geçersiz dönem.") for an
// empty period, database errors as they come.
void SosyalGuvenlikBilgileriniKaydet(TCalismaBaglami baglam, const QDate &donem, const TSosyalGuvenlikBilgileri &b);

// Why the built-in values of the period's year cannot be given: a year before 2017, or a year the dated file
// holds no rows for (naming the file); empty when they can.
QString VarsayilanTanimEngeli(const TBordroParametreleri &p, const QDate &donem);
// The year's built-in parameters from the dated file: the floor and the four minimum wages all take the year's
// minimum wage; a value the file lacks stays 0. False, with hata set and b unchanged, as above.
bool VarsayilanSosyalGuvenlikBilgileri(const TBordroParametreleri &p, const QDate &donem, TSosyalGuvenlikBilgileri &b,
                                       QString *hata = nullptr);

// ---- Premium rates (the period's row) and the workplace settings (a firm's PEL_PERSONEL_PRIM_TANIM row) ----

// The insurance branches in screen and clipboard order.
enum TSigortaKolu {
    skIsKazalari,
    skAnalik,
    skHastalik,
    skCirak,
    skMalulluk,
    skMalullukYeralti,
    skIssizlik,
    skSGDP,
    skMalulluk60,
    skMalulluk90,
    skMalulluk180,
    skKolSayisi
};

struct TPrimOrani
{
    float Isci = 0, Isveren = 0, Toplam = 0;
    bool operator==(const TPrimOrani &) const = default;
};

struct TPrimOranTanimlari
{
    std::array<TPrimOrani, skKolSayisi> Kollar{};
    // 0: not set.
    int TehlikeSinifi = 0;
    int AylikGunSayisi = 0;
    float GunlukCalismaSaati = 0, NormalGunler = 0, HaftaSonu = 0, GenelTatil = 0;

    // Every total as the worker's and the employer's rate together.
    void Hesapla();
    bool operator==(const TPrimOranTanimlari &) const = default;
};

struct TPrimOranlariOkumasi
{
    TPrimOranTanimlari Oranlar;
    // The employer's work-accident rate is fixed by the dated rule (periods after August 2013).
    bool IsKazasiIsverenSabit = false;
};

// The period's rates and the firm's row of the period and branch (baglam's firm and year). The employer's
// work-accident rate: the firm's own, else the period row's, 2 for a firm without a row, the dated rule's value
// where one holds. Totals recomputed.
TPrimOranlariOkumasi PrimOranlariniOku(TCalismaBaglami baglam, const QDate &donem, const QString &sube,
                                       const TBordroParametreleri &p);
// Both rows in one transaction, the totals recomputed: the period row's branch rates (not its employer
// work-accident rate), the firm's row with its hazard class, employer work-accident rate, days, hours and
// multipliers. Throws TBordroHatasi("Geçersiz dönem.") for an empty period.
void PrimOranlariniKaydet(TCalismaBaglami baglam, const QDate &donem, const QString &sube, const TPrimOranTanimlari &o);
// The year's built-in rates, days, hours and multipliers; the hazard class stays. False with hata as
// VarsayilanTanimEngeli says.
bool VarsayilanPrimOranlari(const TBordroParametreleri &p, const QDate &donem, TPrimOranTanimlari &o,
                            QString *hata = nullptr);
// The employer's work-accident rate a dated rule fixes on that day; nullopt when none does.
std::optional<float> SabitIsKazasiIsverenOrani(const TBordroParametreleri &p, const QDate &donem);

// ---- Wage and deduction items (PEL_UCRET_TANIMLARI, shared by every firm) ----

struct TUcretKaydi
{
    // 0 or below: a new item.
    qint32 UcretId = 0;
    QString UcretAdi;
    Currency VergiMuafiyetTutari, PrimMuafiyetTutari;
    bool SSKTamami = false, GVTamami = false, DVTamami = false, GVAsan = false, DVAsan = false, SSKAsan = false;
    bool Kidem = false, SonrakiDonemeDevir = false, AsilUcret = false;
    QString Aciklama;
    // 0 monthly, 1 daily.
    int PrimMuafiyetTuru = 0, VergiMuafiyetTuru = 0;
    // 0 wage, 1 bonus and the like.
    int OdemeTuru = 0;

    bool operator==(const TUcretKaydi &) const = default;
};

// Items 1 to 6 cannot be deleted.
constexpr qint32 kSilinemeyenSonUcretId = 6;

// Every item, by name.
QList<TUcretKaydi> UcretKayitlariniOku(TCalismaBaglami baglam);
std::optional<TUcretKaydi> UcretKaydiniOku(TCalismaBaglami baglam, qint32 ucretId);
// A new item (UcretId 0 or below) takes the highest identifier + 1 (1 for none) and is written; an existing one is
// edited, nothing when it is gone. Returns the identifier written, 0 when nothing was. The name is required
// (TBordroHatasi with the screen's text).
qint32 UcretKaydiniKaydet(TCalismaBaglami baglam, const TUcretKaydi &k);
// Throws TBordroHatasi("Bu ücret tanımını silemezsiniz ?") for items 1 to 6. Persons' lines stay.
void UcretKaydiniSil(TCalismaBaglami baglam, qint32 ucretId);

// The bulk change of base wages: lines of item 1 or of an item marked as base wage, of baglam's firm and year,
// of persons in the branch in that period, from the working period to the year's end, whose amount meets the
// conditions (an empty condition is not applied; at least one is required).
enum TUcretKosulu { ukYok, ukEsit, ukBuyukEsit, ukKucukEsit };
struct TTopluUcretDegisikligi
{
    TUcretKosulu Kosul1 = ukEsit, Kosul2 = ukYok;
    Currency Tutar1, Tutar2, YeniTutar;
};
// Why the change cannot run (empty period, no condition, no new amount); empty when it can.
QString TopluUcretEngeli(const QDate &donem, const TTopluUcretDegisikligi &d);
// The lines the change would rewrite.
int TopluUcretSatirSayisi(TCalismaBaglami baglam, const QDate &donem, const QString &sube,
                          const TTopluUcretDegisikligi &d);
// Rewrites them in one transaction; returns their count. Throws TBordroHatasi for what TopluUcretEngeli says,
// database errors after rolling back.
int TopluUcretDegistir(TCalismaBaglami baglam, const QDate &donem, const QString &sube,
                       const TTopluUcretDegisikligi &d);

// ---- Minimum-living-allowance rates (PEL_PERSONEL_AGI_ORANLARI, one row a year) ----

struct TAgiOranlari
{
    float Kendisi = 0, Es = 0, IlkIkiCocuk = 0, DigerCocuklar = 0, UcuncuCocuk = 0;
    bool operator==(const TAgiOranlari &) const = default;
};
std::optional<TAgiOranlari> AgiOranlariniOku(TCalismaBaglami baglam, int yil);
// Edits the year's row or adds it; its bracket columns stay.
void AgiOranlariniKaydet(TCalismaBaglami baglam, int yil, const TAgiOranlari &o);

// Whether the dated file holds allowance rules for a period: none (the rates are not offered), in force, or
// ended by the file's AGI_KALDIRILDI rule (the rates are shown read-only).
enum class TAgiKurali { Yok, Gecerli, Bitti };
TAgiKurali AgiKuralDurumu(const TBordroParametreleri &p, const QDate &donem);

// ---- The personnel list of a period ----

// The tabs of the list: working in the period, entered in it, left in it, every one who left, everyone.
enum TPersonelSekmesi { psCalisanlar, psGirenler, psCikanlar, psTumCikanlar, psTumu };

struct TPersonelListeSatiri
{
    qint32 PersonelId = 0;
    QString SicilNo, AdiSoyadi, Bolum, Gorev, TcKimlikNo;
    // Invalid for an empty date (null or the zero date).
    QDate GirisTarihi, CikisTarihi;
    // 0 man, 1 woman.
    int Cinsiyet = 0;
};

// The persons of baglam's firm and year in the branch (the head office "MERKEZ" takes rows without a branch
// too) that the tab shows for the period from d1 to d2, by name. An exit date left empty (null or the zero date)
// counts as still working.
QList<TPersonelListeSatiri> PersonelListesiniOku(TCalismaBaglami baglam, const QString &sube, TPersonelSekmesi sekme,
                                                 const QDate &d1, const QDate &d2);

struct THizliSecimSatiri
{
    qint32 PersonelId = 0;
    QString AdiSoyadi, FirmaKodu, FirmaAdi, SubeKodu;
    QDate GirisTarihi, CikisTarihi;
    int Yil = 0;
};
// Persons of every firm in baglam's year whose name is exactly ad, by entry date.
QList<THizliSecimSatiri> PersonelAdiylaAra(TCalismaBaglami baglam, const QString &ad);

} // namespace Bordro
