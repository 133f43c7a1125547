#pragma once

// The withholding records of a firm and year (PEL_MUHTASAR), their definitions per kind and branch
// (PEL_MUHTASAR_TANIMLARI) and the voucher a record is posted as. No widgets: messages go through the database
// layer's message hook; every write is one transaction that leaves nothing changed when it fails. A record posted
// as a voucher is written by the posting service's module-rows step in the voucher's transaction: the record and
// its voucher land together or not at all, and are removed together.

#include "common/Currency.h"
#include "database/OfisSorgulari.h"
#include "beyanlar/muhtasar/MuhtasarHesap.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>

struct TMuhtasarKaydi
{
    qint32 ID = 0;
    QDate Tarih;
    qint32 AlanNo = 0;
    QString BelgeNo, StopajSahibiKodu, AdresNo, SubeKodu;
    TMuhtasarTutarlari Tutarlar;
    Currency Kredi, Entegre2;
    Currency EntegreKodu;
    qint32 IsciSayisi = 0, GunSayisi = 0, BelgeTuru = 0, KDVTevkifati = 0;
};

// The row of the firm and year with that integration number; false when there is none.
bool MuhtasarKaydiOku(const QString &firmaKodu, qint32 yil, Currency entegreNo, TMuhtasarKaydi &kayit);
// The rows of the firm and year in date order (then ID); a kind of 0 and an empty branch take every one, empty
// dates no bound.
QList<TMuhtasarKaydi> MuhtasarKayitlari(const QString &firmaKodu, qint32 yil, qint32 alanNo = 0,
                                        const QString &subeKodu = QString(), const QDate &bas = QDate(),
                                        const QDate &son = QDate());

struct TMuhtasarKayitSonucu
{
    bool Kaydedildi = false;
    // Whether the record is to be posted now: its kind is posted, and a rent row only while its voucher exists.
    bool EntegreEdilecek = false;
    // The special code of the voucher that already carries the number (0 for none).
    qint16 OzelFisKodu = 0;
    QString Hata;
};

// Saves the record in one transaction. A new entry, or an edit whose row is gone, draws a new integration number
// into kayit.EntegreKodu and is appended; an edit rewrites its row, deleted and appended anew under the same number
// when the date changed. Amounts are stored by the year's money rule, the fund as 0 after 2003; a rent row stores
// its posted flag in OZEL_KESINTI_1. Refused, writing nothing, for an empty date or branch, or a date (the new or
// the stored one) in the locked period; the lock message is shown.
TMuhtasarKayitSonucu MuhtasarKaydiYaz(const QString &firmaKodu, qint32 yil, TMuhtasarKaydi &kayit, bool yeni,
                                      bool tarihDegisti);

// Deletes the rows of the number and the voucher posted for them in one transaction: a record whose voucher could
// not be removed stays whole, and so does the voucher. Refused in the locked period (message shown). False with
// hata when refused or failed.
bool MuhtasarKaydiSil(const QString &firmaKodu, qint32 yil, Currency entegreNo, QString *hata = nullptr);

// The voucher text of a record: "MART AYI MERKEZ İŞÇİ ÜCRETİ" and the like.
QString MuhtasarFisAciklamasi(qint32 alanNo, const QDate &tarih, const QString &subeKodu);

struct TMuhtasarEntegrasyonu
{
    QString FirmaKodu;
    qint32 Yil = 0;
    TMuhtasarKaydi Kayit;
    // The payee's title as shown; empty (or the placeholder) gives the lines the voucher text.
    QString Unvan;
    // The fields shown for the kind (MuhtasarAlanSeti): only their lines are posted.
    quint32 Alanlar = 0;
    qint16 OzelFisKodu = 0;
    TMuhtasarTanimlari Tanimlar;
    bool HataUyarisi = true;
};

// Posts one record through the posting service under its integration number: a ledger journal voucher for a firm
// that keeps the ledger, else an expense voucher of the single-entry book, replacing the voucher posted earlier
// under the number. False with the service's errors in hata (shown with HataUyarisi); the record is not touched
// (MuhtasarKaydet writes the two together).
bool MuhtasarKaydiniEntegreEt(const TMuhtasarEntegrasyonu &girdi, QString *hata = nullptr);

struct TMuhtasarKaydetSonucu
{
    TMuhtasarKayitSonucu Kayit;
    // Whether a voucher was wanted, and whether the posting service wrote it (else EntegreHatasi tells why).
    bool EntegreIstendi = false;
    bool EntegreEdildi = false;
    QString EntegreHatasi;
};

// The save of the record dialog. A record to be posted (MuhtasarKaydiYaz's EntegreEdilecek, for a firm that keeps
// a book) is posted with the kind's definitions of its branch, the record written in the voucher's transaction
// under the voucher's integration number (a new record takes the one the posting draws): a refused voucher or a
// failed record write leaves neither, nothing saved, Kayit.Hata empty and the reason in EntegreHatasi (shown with
// hataUyarisi). A posted rent row is marked posted. Any other record is saved alone as MuhtasarKaydiYaz saves it.
TMuhtasarKaydetSonucu MuhtasarKaydet(const QString &firmaKodu, qint32 yil, TMuhtasarKaydi &kayit, bool yeni,
                                     bool tarihDegisti, const QString &unvan, bool hataUyarisi = true);

// ---- Definitions ----

// The five rates (withholding, fund, VAT, stamp tax, service withholding) of every row of the kind and branch, or
// a new row when there is none; the account columns are left alone. One transaction.
bool MuhtasarOranlariniKaydet(const QString &firmaKodu, qint32 yil, qint32 alanNo, const QString &subeKodu,
                              const TMuhtasarTanimOranlar &oranlar, QString *hata = nullptr);
// The firms of the year the user may see, as the rates for every firm reach them.
QStringList MuhtasarOranFirmalari(qint32 yil);
// "MERKEZ" first, then the firm's branches of the year not closed before the given day.
QStringList MuhtasarSubeleri(const QString &firmaKodu, qint32 yil, const QDate &donemBasi);
// The rates written for the kind to every firm of the year and each of its open branches, in one transaction;
// the number of firms, -1 with hata on failure (then nothing changed).
int MuhtasarOranlariniTumFirmalaraUygula(qint32 yil, qint32 alanNo, const TMuhtasarTanimOranlar &oranlar,
                                         const QDate &donemBasi, QString *hata = nullptr);
// The eleven account codes of the first row of the kind and branch (an empty branch is "MERKEZ"), or a new row;
// the rates are left alone.
bool MuhtasarHesapKodlariniKaydet(const QString &firmaKodu, qint32 yil, qint32 alanNo, const QString &subeKodu,
                                  const TMuhtasarTanimHesapKodlari &kodlar, QString *hata = nullptr);

// ---- Stamp duty and the return summary ----

// The twelve monthly stamp-duty amounts of the withholding return of a year (PEL_MUHTASAR_DV_TANIM, shared by every
// firm), January first; 0 for a month without a row.
std::array<Currency, 12> DamgaVergisiTutarlari(qint32 yil);
// The year's rows replaced by twelve, one per month, in one transaction: on failure the earlier rows stay.
bool DamgaVergisiTutarlariniKaydet(qint32 yil, const std::array<Currency, 12> &tutarlar, QString *hata = nullptr);

// One kind and month of the return summary.
struct TMuhtasarOzetSatiri
{
    qint32 AlanNo = 0;
    int Donem = 0; // month
    Currency Brut, Stopaj, KDV, KesintiToplami, Net, DamgaVergisi;
    qint64 IsciSayisi = 0, GunSayisi = 0;
    int Adet = 0;
};
// The firm's records dated in [bas, son] added up by kind and month, ordered by month, then kind.
QList<TMuhtasarOzetSatiri> MuhtasarOzeti(const QString &firmaKodu, qint32 yil, const QDate &bas, const QDate &son);

// ---- The payroll's rows ----

// A row the payroll posting keeps of a branch and month, found again by its key: the branch and ENTEGRE_2 (a base
// of its kind plus the month). GV_MATRAHI is written only where GVMatrahiYaz is set; the row's other columns keep
// what they hold (a new row takes the table's defaults). BELGE_NO is "BORDRO".
struct TMuhtasarBordroSatiri
{
    QDate Tarih;
    qint32 AlanNo = 0;
    Currency Brut, Stopaj, IsverenHissesi, IssizlikIsveren, SgkPrimi, Net, Damga, GVMatrahi;
    bool GVMatrahiYaz = false;
    qint32 IsciSayisi = 0, GunSayisi = 0;
    Currency Entegre2;
    Currency EntegreKodu;
};

// The stored row of the branch and key; false when there is none.
bool MuhtasarBordroKaydiBul(const QString &firmaKodu, qint32 yil, const QString &subeKodu, Currency entegre2,
                            TMuhtasarKaydi &kayit);
// A branch's payroll rows in one transaction: each row of yazilacak rewritten under its key (or appended), the rows
// of the keys in silinecek removed. Refused, writing nothing, for a date in the locked period; on a database fault
// nothing changes. False with hata when refused or failed.
bool MuhtasarBordroKayitlariniYaz(const QString &firmaKodu, qint32 yil, const QString &subeKodu,
                                  const QList<TMuhtasarBordroSatiri> &yazilacak, const QList<Currency> &silinecek,
                                  QString *hata = nullptr);
