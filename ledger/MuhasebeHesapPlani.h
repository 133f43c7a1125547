#pragma once

#include "common/Currency.h"
#include "database/Firma.h"
#include "ledger/HesapListesi.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class TTransaction;

// The general-ledger chart of accounts of one firm and year (PEL_MUH_HESAP_PLANI) with the debit and credit totals
// of its postings (PEL_MUH_FIS) rolled up into every account and its parents.

// True when the firm's chart of that year holds the code (both trimmed). Database errors reach the caller.
bool MuhasebeHesabiTanimli(const QString &firmaKodu, qint32 yil, const QString &hesapKodu);

// A set of THesapPlaniHesapTuruDegeri (database/Firma.h), one bit each: hptMuavin is bit value 8, a detail
// account that may carry postings.
using THesapPlaniHesapTuru = int;
constexpr THesapPlaniHesapTuru HesapTuru(THesapPlaniHesapTuruDegeri tur)
{
    return 1 << int(tur);
}

enum TMuhHesapPlaniHesapIslemTuru { hpitYok = 0, hpitMal = 1, hpitHizmet = 2, hpitMalIade = 3 };
enum TIndKDVHesapTipi { htpiNormal = 0, hptiIade = 1, hptiIhracIstisnaDigerIade = 2, hptiSabitKiymet = 3 };
enum THesKDVHesapTipi { htphNormal = 0, hpthIade = 1, hpthSabitKiymet = 2 };
enum TMuhHesapPlaniTabloKodu { htkHesapPlani, htkBilanco, htkGelirTab, htkMaliyet };
enum TMuhHesapPlaniTabloHesapTuru { thtTanimsiz, thtAktif, thtPasif, thtBorc, thtAlacak };

enum TMuhStdHesapPlaniAlani { mhaHesapAdi = 1, mhaBakiyeler = 2, mhaTumAlanlar = 0xFF };
// A set of TMuhStdHesapPlaniAlani bits; 0 is the empty set.
using TMuhStdHesapPlaniAlanlari = int;

// Special codes of the year-end vouchers made after the income accounts' closing (code 8): the period result and
// the balance-sheet accounts' closing (both closing vouchers, kind 4), and the next year's opening voucher (kind 3)
// made from them.
inline constexpr qint16 kDonemSonucuOzelKodu = 40;
inline constexpr qint16 kBilancoKapanisOzelKodu = 41;
inline constexpr qint16 kAcilisOzelKodu = 42;

struct TMuhStdHesapPlaniGosterilmeyecekFisTipleri
{
    bool AcilisFisi = false;
    // Closing vouchers: lines of kind 4 whose voucher header carries a year-end special code (8 the income
    // accounts, then the period result and the balance-sheet accounts).
    bool KapanisFisi = false;
    // With KapanisFisi: the period result's voucher still gives the tax it accrues (its debit lines on 691), the
    // one part of it that is no closing, so that a closed year's income statement shows its tax.
    bool DonemSonucuVergisiDahil = false;
    // Only the balance-sheet accounts' closing: the year's balances with the period result carried into 590/591,
    // as they stand before the balance sheet is closed.
    bool BilancoKapanisFisi = false;
};

struct TMuhStdHesapPlaniSecenekleri
{
    TMuhStdHesapPlaniAlanlari fAlanlar = mhaHesapAdi;
    QString fFirmaKodu;
    qint32 fYil = 0;
    // Null dates and empty codes mean no bound; the end account takes its sub-accounts with it.
    QDate fBaslangicTarihi;
    QDate fBitisTarihi;
    QString fBaslangicHesabi;
    QString fBitisHesabi;
    // Parents missing from the stored chart are added in memory (kind hptSistem): the main accounts with
    // OlmayanKebirHesaplariniEkle, the group accounts between with fSistemHesaplariniEkle.
    bool fSistemHesaplariniEkle = false;
    bool OlmayanKebirHesaplariniEkle = false;
    TMuhStdHesapPlaniGosterilmeyecekFisTipleri GosterilmeyecekFisTipleri;
    // The balances leave out the voucher posted under this integration number and special code (a module reading
    // the month its own voucher will replace); 0: none left out.
    Currency HaricEntegreNo;
    qint16 HaricOzelFisKodu = 0;
};

class TMuhasebeHesapKodu
{
public:
    QString fHesapKodu;
    QString fHesapAdi;
    THesapPlaniHesapTuru fHesapTuru = 0;
    double fKDVOrani = 0;
    QString fKDVHesapKodu;
    QString fKDVTurKodu;
    QString fKDVTevkifatOrani;
    QString fKDVTevkifatKodu;
    TIndKDVHesapTipi fIndKDVHesapTipi = htpiNormal;
    THesKDVHesapTipi fHesKDVHesapTipi = htphNormal;
    TMuhHesapPlaniHesapIslemTuru fHesapIslemTuru = hpitYok;
    bool fMuafiyet_KDV = false;
    QString fMalBirimi;
    QString fDovizKodu;
    QString fUrunKodu;
    QString fSubeKodu;
    QString fVergiTCNo;
    Currency fBorc;
    Currency fAlacak;
    // Filled by the statement charts; a plain chart leaves them empty.
    TMuhHesapPlaniTabloKodu TabloKodu = htkHesapPlani;
    TMuhHesapPlaniTabloHesapTuru fTabloHesapTuru = thtTanimsiz;
    QString BeyanKodu;
    Currency TabloDegeri;
    Currency TabloDegeri_OncekiYil;
    bool TabloHesabiAltDegerIceriyor = false;
    bool TabloHesabiAltDegerIceriyor_OncekiYil = false;

    Currency BorcBakiye() const;
    Currency AlacakBakiye() const;
    // The balance lies on the side opposite to the account's nature (an asset with a credit balance, a
    // liability with a debit balance, a contra account the other way round).
    bool TersBakiye() const;
    bool Muavin() const { return fHesapTuru & HesapTuru(hptMuavin); }

    // Inserts the account, or updates the stored one of the same code. Unless KontrolsuzAc, the code must fit
    // and its parents must exist; with UstHesabiOtomatikAc missing parents are opened first. False with the
    // reason in HataMesaji (shown through the database message hook) when nothing could be written. A parent opened
    // takes its name from UstHesapAdlari, a main account missing there the uniform chart's name.
    bool Kaydet(const QString &firmaKodu, qint32 yil, bool KontrolsuzAc = false, bool UstHesabiOtomatikAc = false,
                const QHash<QString, QString> &UstHesapAdlari = {});
    QString HataMesaji;
};

// The parents of a code, nearest last: the families it belongs to by the one rule of account codes
// (common/HesapKodu.h), every prefix that ends before a separator (".", "-", " "). "120.01.005" -> "120", "120.01";
// "1910" has none.
QStringList UstHesapKodlari(const QString &hesapKodu);

// The parent whose code the code repeats right after it ("120 120 01" repeats 120); empty when it repeats none.
QString TekrarlananUstHesap(const QString &hesapKodu);

// The main accounts of the uniform chart of accounts (Tek Düzen Hesap Planı) the program carries, in code order.
const QList<TMuhasebeHesapKodu> &TekDuzenAnaHesaplari();
// The uniform chart's name of a main account; empty for any other code.
QString TekDuzenHesapAdi(const QString &hesapKodu);
// The statement line code (BeyanKodu) the uniform chart gives a main account; empty for any other code and for a
// main account that is no line of its own in the statements.
QString TekDuzenBeyanKodu(const QString &hesapKodu);

// Writes the accounts as new ones of the firm and year on the caller's transaction, which commits or rolls back
// all of them. Database errors reach the caller.
void MuhasebeHesaplariniYaz(TTransaction &islem, const QString &firmaKodu, qint32 yil,
                            const QList<TMuhasebeHesapKodu> &hesaplar);
// The chart a new firm starts with, on the transaction that makes the firm: the uniform chart's main accounts, or
// with a source firm every account of its chart of the source year. The answer is why nothing could be written,
// empty when the chart was written.
QString YeniFirmaHesapPlaniniYaz(TTransaction &islem, const QString &firmaKodu, qint32 yil,
                                 const QString &kaynakFirmaKodu = QString(), qint32 kaynakYil = 0);

using TMuhHesapPlaniListe = THesapListesi<TMuhasebeHesapKodu>;

class TMuhasebeHesapPlani
{
public:
    TMuhasebeHesapPlani() = default;
    explicit TMuhasebeHesapPlani(const TMuhStdHesapPlaniSecenekleri &secenekler) : fSecenekler(secenekler) {}

    TMuhStdHesapPlaniSecenekleri fSecenekler;
    TMuhStdHesapPlaniSecenekleri &Secenekler() { return fSecenekler; }
    TMuhHesapPlaniListe &HesapListesi() { return fListe; }

    // Reloads the chart of the options' firm and year in code order; an empty field set keeps the options' one.
    // Balances are totalled when mhaBakiyeler is asked for. isiYok has no effect (no progress is shown). A year
    // below 1900 or an empty firm code leaves the chart empty. Database errors reach the caller.
    void Hazirla(TMuhStdHesapPlaniAlanlari alanlar = 0, bool isiYok = false);
    // The same for the given firm and year, limited to the accounts under the given main accounts (all when empty).
    void Hazirla(TMuhStdHesapPlaniAlanlari alanlar, const QStringList &kebirHesaplari, qint32 yil,
                 const QString &firmaKodu);
    void Temizle();

    // The account whose trimmed code equals the trimmed code exactly; null when absent.
    TMuhasebeHesapKodu *HesapBul(const QString &hesapKodu) const;
    int Count() const { return fListe.Count(); }
    TMuhasebeHesapKodu *GetItem(int i) const { return fListe.GetItem(i); }
    TMuhasebeHesapKodu *Items(int i) const { return fListe.GetItem(i); }

    // Adds an account to the loaded list in code order (after a save, so that look-ups find it).
    TMuhasebeHesapKodu *ListeyeEkle(const TMuhasebeHesapKodu &hesap);
    bool Hazir() const { return fHazir; }

private:
    void yukle(const QStringList &kebirHesaplari);
    void dizinle();

    TMuhHesapPlaniListe fListe;
    QHash<QString, int> fDizin;
    bool fHazir = false;
};

// The chart of the current firm and working year the whole program shares, prepared (names and balances) on
// first use after a firm change.
TMuhasebeHesapPlani &MuhasebeHesapPlani();
// Empties the shared chart; the next use prepares it again.
void MuhasebeHesapPlaniniBosalt();
