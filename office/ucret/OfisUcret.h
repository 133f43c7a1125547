#pragma once

#include "common/Currency.h"
#include "database/CalismaBaglami.h"
#include "database/Firma.h" // TOfisIslemKodlari: kinds 11 to 14 of the office transactions

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

class TTransaction;
class TVeritabani;

// The office's fees: payment codes and their definitions, accruals of a client with their vouchers in the
// accountant firm's books, the client transactions (collections, payments) with their vouchers, the template
// accrual of a month, its bulk run over the clients and the transactions list. Every entry takes the working
// context (the current firm, year, user and database); the accountant firm whose books take the fee vouchers is
// named by the caller. A save writes its own rows and its vouchers in the posting transaction: whole or nothing.

// Special voucher codes of the office's postings.
inline constexpr qint16 kOzelKodOdeme = 30, kOzelKodTahsilat = 31, kOzelKodKendiOdedi = 32,
                        kOzelKodOdemeYapmadi = 33, kOzelKodTahakkuk = 34;

// The link codes 1 to 14 with their texts, as the definitions' "Bağlantı" offers them.
const QStringList &BaglantiKoduMetinleri();

struct TOfisSonuc
{
    bool Basarili = false;
    // Why the save or its voucher was refused; empty when all went well.
    QString Hata;
};

// The accountant firm of the context's firm and year (MUHASEBECI_FIRMA_KODU); empty when none is recorded.
QString MuhasebeciFirmaKodu(const TCalismaBaglami &baglam);
// "Muhasebeci firma kodu tanımlanmamış ...": the fee vouchers have no books to go to.
QString MuhasebeciYokMesaji();

// A client of an accountant firm in the working year.
struct TOfisMusterisi
{
    QString FirmaKodu;
    QString Adi; // ADI, SOYADI and UNVANI joined by blanks
};
QList<TOfisMusterisi> OfisMusterileri(const TCalismaBaglami &baglam, const QString &muhasebeciKodu);
// The client's shown name (the list name when it has no row of its own).
QString MusteriAdi(const TCalismaBaglami &baglam, const QString &firmaKodu);

// ---- Payment codes and definitions ----

struct TOdemeKodu
{
    qint32 ID = 0;
    qint32 RefNo = 0;
    qint32 UstRefNo = 0; // 0: a main code
    QString OdemeAdi;
    bool GelirTurudur = false;
};
QList<TOdemeKodu> OdemeKodlariniOku(const TCalismaBaglami &baglam);

// One definition of a code and year: the general one or a client's. A month left empty is nullopt.
struct TOdemeTanimi
{
    qint32 BaglantiKodu = 0;
    QString EntegreKodu;
    std::array<std::optional<Currency>, 12> Sabit{};
    qint16 VadeGunu = 1;
    // A client's definition holds something only with a link, an account or a monthly sum other than 0.
    bool BosMu() const;
};
// January typed: the empty later months take its value; filled ones stay.
void OcakDegeriniYay(TOdemeTanimi &tanim);
// The definition of the code in the context's year; an empty client code reads the general one.
std::optional<TOdemeTanimi> OdemeTanimiOku(const TCalismaBaglami &baglam, qint32 refNo,
                                           const QString &musteriKodu = QString());

struct TOdemeKoduKaydi
{
    TOdemeKodu Kod; // RefNo 0: a new code under Kod.UstRefNo
    TOdemeTanimi Genel;
    QString MusteriKodu; // empty: no client chosen
    TOdemeTanimi Musteri;
};
// The code, its general definition (one per code and year) and the chosen client's (deleted when empty) in one
// transaction; a sub-code takes its main code's income flag. Raises the payment-code change counter. Kod takes
// the stored ID and REF_NO.
TOfisSonuc OdemeKoduKaydet(const TCalismaBaglami &baglam, TOdemeKoduKaydi &kayit);
// Refused for a code with sub-codes and for one that accruals or transactions use; removes its definitions of every
// year and firm.
TOfisSonuc OdemeKoduSil(const TCalismaBaglami &baglam, qint32 id);
// Loads the two shipped default files while no code exists, and raises the general reference counter past the
// highest REF_NO they hold, all in one transaction.
TOfisSonuc VarsayilanOdemeTanimlariniYukle(const TCalismaBaglami &baglam);
// The counter repair after any load of the default codes: REF_NO_GENEL past the highest REF_NO of the codes.
void OdemeReferansSayaciniDuzelt(TVeritabani &vt, TTransaction &t);

// ---- Accruals ----

struct TTahakkukSatiri
{
    qint32 OdemeKoduRefNo = 0;
    QString OdemeAdi;
    QString EntegreKodu;
    QDate Vade; // empty: the accrual date
    std::optional<Currency> Tutar;
};
struct TTahakkuk
{
    qint32 RefNo = 0; // 0: a new accrual
    QString FirmaKodu;
    qint32 AnaKodRefNo = 0;
    QDate Tarih;
    QString BelgeNo;
    QList<TTahakkukSatiri> Satirlar;
    Currency EntegreNo;
    bool Entegreli = false; // written by the template accrual
    // Balances of the head row, as the totals procedure keeps them.
    Currency TahakkukTutari, TahsilEdilen, OdenenKendi, Odenen, TahsilEdilecek, EmanetAlinan, AdinaYatan;
};
// The sub-codes of a main code with their account codes (the client's definition where it sets one).
QList<TTahakkukSatiri> TahakkukSatirlariniHazirla(const TCalismaBaglami &baglam, qint32 anaKod,
                                                  const QString &musteriKodu);
// An accrual by its REF_NO: the grid of its main code with the stored lines; a line whose sub-code is gone stays.
std::optional<TTahakkuk> TahakkukOku(const TCalismaBaglami &baglam, qint32 refNo);
// Head and lines (and, for income of the working year, the voucher debiting "120 <client>") in one transaction;
// the balances recomputed. Without an accountant firm the rows are saved and the voucher refused.
TOfisSonuc TahakkukKaydet(const TCalismaBaglami &baglam, const QString &muhasebeciKodu, TTahakkuk &tahakkuk);
// Refused while transactions use it; removes its rows and its voucher.
TOfisSonuc TahakkukSil(const TCalismaBaglami &baglam, const QString &muhasebeciKodu, qint32 refNo);

// The head rows of a client's accruals (every firm's for an empty code): kind 0 all, 1 with something left to
// collect or held in deposit, 2 fully collected; newest first.
QList<TTahakkuk> TahakkukListesi(const TCalismaBaglami &baglam, const QString &musteriKodu, int listelemeTuru);

// ---- Client transactions ----

struct TTahsilatSatiri
{
    qint32 TahakkukRefNo = 0;
    qint32 OdemeKoduRefNo = 0;
    QString OdemeAdi;
    bool Gelir = false;
    QDate Tarih, Vade;
    QString BelgeNo;
    Currency Tahakkuk, TahsilEdilecek, AdinaYatan;
    std::optional<Currency> TahsilEdilen;
};
struct TOdemeSatiri
{
    qint32 OdemeKoduRefNo = 0;
    QString OdemeAdi;
    QString EntegreKodu;
    QDate Vade;
    Currency Tahakkuk;
    std::optional<Currency> Tutar;
};
struct TMusteriIslemi
{
    qint32 IslemID = -1;
    int IslemKodu = ikOfis_MusteridenTahsilat;
    QString MusteriKodu;
    QDate Tarih;
    QString BelgeNo, Aciklama;
    // 11 the collection account, 12 the office payment account, 14 the overdue account; unused for 13.
    QString HesapKodu;
    // 12 and 13: the account of the client's own books; with MusteriDefterineIsle the client's voucher is posted.
    QString MusteriOdemeHesabi;
    bool MusteriDefterineIsle = true;
    qint32 TahakkukRefNo = -1;
    qint32 AnaKodRefNo = 0;
    QList<TTahsilatSatiri> Tahsilatlar;
    QList<TOdemeSatiri> Satirlar;
    Currency EntegreNoMuhasebeci, EntegreNoFirma;
    QDate AcilanTarih;
};
// A new transaction of the kind: a collection lists the client's accruals with something to collect; kinds 12 to
// 14 the lines of the accrual at their full amounts with their accounts of the definitions of tahakkukYili (12:
// the working year). The next document number is proposed.
TMusteriIslemi YeniMusteriIslemi(const TCalismaBaglami &baglam, int islemKodu, const QString &musteriKodu,
                                 qint32 tahakkukRefNo, qint32 tahakkukYili);
// A stored transaction; lines of kinds 12 to 14 without a row of it come as 0.
std::optional<TMusteriIslemi> MusteriIslemiOku(const TCalismaBaglami &baglam, qint32 islemID, int islemKodu,
                                               const QString &musteriKodu, qint32 tahakkukRefNo,
                                               qint32 tahakkukYili);
// The start checks of the save: the first failing check's message, empty when it may be saved.
QString MusteriIslemiDenetle(const TCalismaBaglami &baglam, const TMusteriIslemi &islem, bool musteriMuhasebe);
// The routines of the kinds: rows, vouchers and balances in one transaction.
TOfisSonuc TahsilatKaydet(const TCalismaBaglami &baglam, const QString &muhasebeciKodu, TMusteriIslemi &islem);
TOfisSonuc OdemeKaydet(const TCalismaBaglami &baglam, const QString &muhasebeciKodu, TMusteriIslemi &islem);
TOfisSonuc KendiOdediKaydet(const TCalismaBaglami &baglam, const QString &muhasebeciKodu, TMusteriIslemi &islem);
TOfisSonuc OdemeYapmadiKaydet(const TCalismaBaglami &baglam, const QString &muhasebeciKodu, TMusteriIslemi &islem);
// The checks, then the routine of the kind.
TOfisSonuc MusteriIslemiKaydet(const TCalismaBaglami &baglam, const QString &muhasebeciKodu, TMusteriIslemi &islem);
// Removes the rows and every voucher of the transaction (codes 30 to 33), the balances recomputed.
TOfisSonuc MusteriIslemiSil(const TCalismaBaglami &baglam, const QString &muhasebeciKodu,
                            const TMusteriIslemi &islem);
// One record of the collection receipt "Makbuz": one per accrual row of the collection, collected or not, sorted by
// the payment type ("Muhasebe" for income, "Vergi Vb" otherwise).
struct TMakbuzSatiri
{
    QString MukellefAdi, BelgeNo, Aciklama, TahsilatHesabi;
    QDate Tarih;
    QString OdemeTipi, OdemeKodu, TahakkukNo, Donem;
    QDate TahakkukTarihi, Vade;
    Currency Tahakkuk, TahsilEdilecek, AdinaYatan, TahsilEdilen;
};
QList<TMakbuzSatiri> TahsilatMakbuzu(const TCalismaBaglami &baglam, const TMusteriIslemi &islem);
// Whether the client keeps the general ledger in the year.
bool MusteriMuhasebeDefteri(const TCalismaBaglami &baglam, const QString &musteriKodu);

// ---- Template accrual and bulk accrual ----

struct TSablonSecenekleri
{
    // The bulk run's description ("MUHASEBE yyyy/mm <client>") instead of the line's.
    bool TopluAciklama = false;
};
// The client's automatic accruals of the month, one per main code, replacing the earlier ones of the month with
// their vouchers (into the accountant firm's books of the working year). False for a month outside 1 to 12. Errors
// of a code's save go to hatalar; the run goes on.
bool SablondanTahakkukOlustur(const TCalismaBaglami &baglam, const QString &muhasebeciKodu, qint32 yil, qint32 ay,
                              const QString &musteriKodu, QStringList *hatalar = nullptr,
                              const TSablonSecenekleri &secenekler = {});
// The template accrual for every client of the context's firm; ilerleme is told each client (index, count, text)
// and returns false to stop after that client. The number of clients run.
int TopluTahakkukOlustur(const TCalismaBaglami &baglam, qint32 yil, qint32 ay, QStringList *hatalar = nullptr,
                         const std::function<bool(int, int, const QString &)> &ilerleme = {});

// The distinct years of the firm list, newest first.
QList<int> FirmaListesiYillari(const TCalismaBaglami &baglam);

// ---- Transactions list ----

struct TOfisIslemSatiri
{
    QDate Tarih;
    QString Musteri;
    int IslemTuru = 0;
    QString BelgeNo;
    qint32 IslemID = 0;
    QString HesapKodu;
    QString Aciklama;
    qint32 ThkRefNo = 0;
    Currency Tutar;
};
// The level-1 rows of the transactions against one accrual, oldest first (one per transaction).
QList<TOfisIslemSatiri> TahakkukIslemleri(const TCalismaBaglami &baglam, qint32 thkRefNo);
// One row per transaction of the range (empty dates: the working year), for a client or every one (empty code).
QList<TOfisIslemSatiri> OfisIslemleriListesi(const TCalismaBaglami &baglam, const QString &musteriKodu,
                                             const QDate &bas, const QDate &son);
