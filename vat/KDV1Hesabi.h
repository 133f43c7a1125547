#pragma once
// The VAT return no. 1 screen's computations on amounts alone: the result of the return from its grids' sums, the
// line rules of the grids, the save checks with their texts, the versions the screen can write and the register
// columns a save fills. No widgets here.

#include "common/Currency.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>

// The screen writes every version the binding data describes (the text path's too); a later one on the
// valid-declarations list is refused.
int KDV1EkranSonSurumu();
// "KDV1_<n> sürümü bu ekranda tanımlı değil." for a version above the binding's, empty for one it writes.
QString KDV1SurumReddi(int surum);

// The minimum occurrence of the credit-card collections: optional ("0") before version 5, required from it.
QString KDV1KrediKartiMinTekrar(int surum);

// The grids' footer sums and the typed fields the result is computed from.
struct TKDV1Girdisi
{
    Currency Tablo1Matrah, Tablo1Vergi, KismiMatrah, KismiVergi, DigerMatrah, DigerVergi;
    Currency IlaveEdilecekKDV;
    Currency Indirimler;
    Currency IndirilecekODKDV;
    Currency IhracHesaplanan, IhracYuklenilen;
    Currency KismiIstisnaTutar, KismiIstisnaKDV, TamIstisnaTutar, TamIstisnaKDV, DigerIadeTutar, DigerIadeKDV;
    Currency MatrahaDahilOlmayan;
    Currency GecenAyKumulatif;
    // the deferred VAT shown before this recompute
    Currency OncekiTecilEdilecek;
};

struct TKDV1Sonucu
{
    Currency ToplamMatrah, HesaplananKDV, ToplamKDV, IndirimlerToplami, IndirilecekODToplami;
    Currency TecilEdilebilirKDV, IhracGerceklesmeyenTecilEdilemeyenKDV, IhracVergiFark;
    Currency IstisnaKapsamiTeslimVeHizmet, IadeEdilebilirKDV;
    Currency TecilEdilecekKDV, OdenmesiGerekenKDV, IadeEdilmesiGerekenKDV, SonrakiDonemeDevredenKDV;
    Currency TeslimVeHizmetAylik, TeslimVeHizmetKumulatif;
};
TKDV1Sonucu KDV1Hesapla(const TKDV1Girdisi &g);

// Line rules. "Matrah" x "Oran" / 100 for a rate above 0, else 0 (four decimals, then the year's money rule).
Currency KDV1OranliVergi(Currency matrah, Currency oran, int yil);
// "KDV Tutarı" x 100 / "KDV Oranı" for a rate above 0, else 0.
Currency KDV1OrandanBedel(Currency kdv, Currency oran, int yil);
// The partial-withholding seller's VAT: (1 - a/b) x rate x base / 100, a divisor of 0 counting 1.
Currency KDV1KismiVergi(Currency matrah, Currency oran, qint64 carpan, qint64 bolen, int yil);
// The ratios a partial-withholding kind allows ("5/10,9/10" -> "5/10", "9/10").
QStringList KDV1TevkifatOranlari(const QString &kodOrani);
// "a/b" split at "/": a and b, 0 where a part is missing or no number.
void KDV1TevkifatOraniAyir(const QString &oran, qint64 &carpan, qint64 &bolen);

// The rows of the grids as the checks read them.
struct TKDV1OranSatiri
{
    QString Oran;
    Currency Matrah, Vergi;
};
struct TKDV1KismiSatiri
{
    QString IslemTuru, Oran, TevkifatOrani;
    Currency Matrah, Vergi;
};
struct TKDV1KodSatiri
{
    QString Kod, Madde;
    Currency Tutar, Vergi;
};
struct TKDV1IndOranSatiri
{
    QString Oran;
    Currency Bedel, KDV;
};
struct TKDV1IhracSatiri
{
    QString Oran;
    Currency Bedel, Hesaplanan, Yuklenilen;
};
struct TKDV1Ek03Satiri
{
    QString Tckn, Vkn, IslemTuru;
    QDate Tarih;
    Currency Matrah;
};

struct TKDV1Tablolari
{
    QList<TKDV1OranSatiri> Tevkifatsiz;
    QList<TKDV1KismiSatiri> Kismi;
    QList<TKDV1KodSatiri> Diger, Indirimler, KismiIstisna, TamIstisna, DigerIade;
    QList<TKDV1IndOranSatiri> IndirilecekOD;
    QList<TKDV1IhracSatiri> Ihrac;
    QList<TKDV1Ek03Satiri> Ek03;
};

// The first refusal: the message (with its number where it has one), the grid to go to and its row (-1 for the
// whole table).
struct TKDV1Retti
{
    QString Mesaj;
    QString Izgara;
    int Satir = -1;
};
// The checks of the tables in their order; the declaration's year bounds the dates of list 03. A check that names a
// table or column the version's tree lacks (the screen of that version does not show it) is passed over.
std::optional<TKDV1Retti> KDV1KayitKontrolu(const TKDV1Tablolari &t, int yil, int surum);
// Whether the member at the path ("ozel/indirilecekKDVODler/oran": a list's path, then its item's member) is in the
// tree of the binding's version.
bool KDV1UyesiSurumde(const QString &yol, int surum);

// The register columns a save fills from the result: payable, the carry-over of the "101" row, carried on,
// cumulative, the base, the taxes, the deductions, the refund and the deferral; the stamp duty and the accrual.
QVariantMap KDV1KayitSutunlari(const TKDV1Sonucu &s, Currency ilaveEdilecek, Currency oncekiDonemDevir,
                               Currency beyanDamga);

// The POS collections the tax office gave for the firm's months ayBas..ayBit of the year (PEL_GIB_POS); 0 without
// rows. Database errors reach the caller.
Currency KDV1PosTutari(const QString &firmaKodu, int yil, int ayBas, int ayBit);
