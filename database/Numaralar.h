#pragma once

#include "common/Currency.h"

#include <QString>
#include <QVariant>
#include <QtGlobal>

class TSorguOnbellegi;
class TTransaction;
class TVeritabani;
class TVeritabaniHatasi;

// Numbers that several users of one database must never hand out twice, and the change counters of the
// reference lists kept in memory, from the numbering table GNL_NUMARALAR (one row per year and firm code).
//
// A number is taken on a short transaction of its own (write, nowait, read committed) with the row locked, and
// committed at once: the caller's pending work on the shared update transaction is never committed by it. A lock
// conflict is retried with a short back-off that keeps the event loop running; when the row stays locked longer
// than NumaraAlmaAzamiBekleme, or any other error occurs, the answer is -1 and a message is shown. A missing row
// is created under a lock that serialises its creators and read again under the row lock, so there is exactly one
// row per year and firm code. Numbers stay taken when the caller's later save fails: the sequence may have gaps.

// How long (milliseconds) a take waits for a locked row before it gives up.
extern int NumaraAlmaAzamiBekleme;

struct TYeniFisNumarasi
{
    Currency FisNo; // -1 when the counter failed
    qint32 SiraNo = 0;
};

// The next value of column Kolon in the row (Yil, FirmaKodu); -1 on failure. Without a database the default
// schema component's.
qint32 YeniNumaraAl(const QString &Kolon, qint16 Yil, const QString &FirmaKodu);
qint32 YeniNumaraAl(TVeritabani *veritabani, const QString &Kolon, qint16 Yil, const QString &FirmaKodu);
// The same on the firm-independent row of Yil.
qint32 GenelYeniNumaraAl(const QString &Kolon, qint16 Yil);
// The next value of AlanAdi in the row of TabloAdi with that year and firm code, as a Currency; never inserts: a
// missing row gives 1 and stores nothing; -1 on failure.
QVariant TablodanYeniNumaraAl(const QString &TabloAdi, const QString &AlanAdi, qint16 Yil, const QString &FirmaKodu);
QVariant TablodanYeniNumaraAl(TVeritabani *veritabani, const QString &TabloAdi, const QString &AlanAdi, qint16 Yil,
                              const QString &FirmaKodu);
// MAX(AlanAdi) + 1 (1 for no rows) on the read transaction; EkKosul (" AND ...") is added only when a year above
// 0 or a firm code is given. -1 on any error.
qint32 EnBuyukDegerAl(const QString &TabloAdi, const QString &AlanAdi, qint16 Yil, const QString &FirmaKodu,
                      const QString &EkKosul);

// -1 and an empty firm code mean the current year and firm.
TYeniFisNumarasi YeniMuhasebeFisNo(qint16 Yil = -1, const QString &FirmaKodu = QString());
TYeniFisNumarasi YeniGiderFisNo(qint16 Yil = -1, const QString &FirmaKodu = QString());
TYeniFisNumarasi YeniGelirFisNo(qint16 Yil = -1, const QString &FirmaKodu = QString());

// Voucher numbers taken inside the caller's own write transaction, for a save that writes the voucher there too:
// the firm's counter row is locked until that transaction ends, so two workstations writing vouchers of one firm
// and year take turns and never get the same journal number (the highest stored one + 1), and a save that rolls
// back leaves no gap. A lock held by another workstation reaches the caller as a TVeritabaniHatasi for which
// NumaraKilitCakismasi is true: roll back and try again (NumaraIcinBekle between tries). A missing counter row is
// created on a short transaction of its own first.
enum class TFisNumarasiTuru { Muhasebe, Gider, Gelir };
// One statement raises the counter and reads the highest number; with a statement cache it is prepared once for
// a batch.
// With bosEntegre, the number is drawn only while the book (and side) holds no voucher under that integration
// number and special code: otherwise nothing is drawn, the row is not locked and FisNo is 0. A save that would
// look for such vouchers first spares that statement when there are none.
struct TBosEntegre
{
    Currency EntegreNo;
    qint16 OzelFisKodu = 0;
};
TYeniFisNumarasi IslemdeFisNumarasiAl(TTransaction &t, TFisNumarasiTuru tur, qint16 Yil, const QString &FirmaKodu,
                                      TSorguOnbellegi *onbellek = nullptr, const TBosEntegre *bosEntegre = nullptr);
bool NumaraKilitCakismasi(const TVeritabaniHatasi &e);
// The back-off between two tries of a locked take; the event loop keeps running.
void NumaraIcinBekle(int deneme);

qint32 YeniGenelReferansNo();
qint32 YeniOfisReferansNo();
qint32 YeniPersonelID();
qint32 YeniPersonelAileBireyID();
qint32 FirmaYeniReferansNo(const QString &FirmaKodu = QString());

// Change counters: 0 general-ledger chart, 1 current accounts, 2 products, 3 office payment codes,
// 4 operating-account chart, 5 agenda (firm-independent, year 0). Errors reach the caller as exceptions.
void DegisiklikSayaciArtir(quint8 Tur, const QString &FirmaKodu = QString(), qint32 Yil = -1);
// True when the stored counter differs from the one remembered in Firma, which then takes the stored value.
bool DegisiklikVarMi(quint8 Tur, const QString &FirmaKodu = QString(), qint32 Yil = -1);
