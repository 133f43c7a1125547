#pragma once

#include "common/Currency.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariantMap>

#include <vector>

// The single-entry book as the ledger-declaration service sees it: every line of an income or expense voucher
// with the service's codes, and the documents the lines of one DBS_GUID make. No widgets.

class TVeritabani;
struct TCalismaBaglami;

// One line of the source query: a voucher line with its list entry, counterparty, account and document kind.
struct TDBSKaynakSatiri
{
    Currency FisNo;
    // 0 expense, 1 income
    int FisTuru = 0;
    QDate KayitTarihi;
    QDate BelgeTarihi;
    QString HesapKodu, EvrakNo, VergiTcNo, Aciklama;
    double Miktar = 0;
    Currency Tutar, Kdv, Stopaj, Toplam, Kredili;
    int BelgeTuru = 0;
    QString BelgeTuruDigerAciklama;
    QString DbsGuid, DbsId;
    QString Adi, Soyadi, Unvani, VergiDairesiKodu, IsTamAdres;
    // -1 without an account row
    int HesapTuru = -1;
    QString DbsStopajKodu, KdvTurKodu, KdvTevkifatOrani;
    double KdvOrani = 0;
    QString DbsKod, DbsAltKod, DbsBirim;
    // "2" for a return account, "1" for the goods, expense and asset accounts, else empty.
    QString AlisTuru;
    // The service's document kinds of the line's document kind.
    QString BelgeTuruGider, BelgeTuruGelir;
};

// The service's withholding code of the program's: "601".."623" -> "1".."23", "101".."104" -> "24".."27",
// "150" -> "28", anything else empty.
QString DBSStopajKodu(const QString &Kod);
// The withholding's percentage of the amount, whole: cut toward zero, one more from a half up (a negative rate is
// only cut); 0 for no amount.
int DBSStopajOrani(Currency Stopaj, Currency Tutar);
// The sale kind of an income line.
QString DBSSatisTuruKodu(int HesapTuru, const QString &KdvTurKodu, const QString &DbsAltKod);

// The line of a source row, its members named as the service names them (amounts Currency, rates and
// quantities double, codes texts), with the document's fields under BELGE_*.
QVariantMap DBSBelgeSatiriEkle(const TDBSKaynakSatiri &Kaynak);
// The documents of the lines, one per DBS_GUID (a voucher without one a document of its own; both carry the key
// as BELGE_ANAHTARI) in the order of first appearance: totals, credit-card amounts and
// withholdings summed, everything else from the first line; SEC false and DURUM 1 once the service gave an id.
std::vector<QVariantMap> DBSBelgeleriOlustur(const std::vector<QVariantMap> &Satirlar);

// The lines of the firm's year whose date lies in the range (a missing date counting as the zero date), by kind,
// date, document and line. False with the message on a database error.
bool DBSKaynakSatirlariniOku(TVeritabani *Vt, const QString &FirmaKodu, int Yil, const QDate &Tarih1,
                             const QDate &Tarih2, std::vector<TDBSKaynakSatiri> &Satirlar, QString &Hata);

// Sets the program's document kind of every line of the voucher, committed; false with the message.
bool DBSBelgeTuruDegistir(TVeritabani *Vt, const QString &FirmaKodu, int Yil, Currency FisNo, int FisTuru,
                          int BelgeTuru, QString &Hata);

// The request body of one document (0 expense, 1 income) with its lines: the document's members and its lines
// ("kalemler") as the service names them, amounts exact to four decimals; a document the service knows (its
// BELGE_DBS_ID) goes with its "id" and "updated".
QString DBSBelgeGovdesi(int Tur, const QVariantMap &Belge, const std::vector<QVariantMap> &Satirlar);

// What an answer of a send or a delete says. Mesaj is shown to the user: the service's own message with its code
// for a refusal, else what was wrong with the answer, in Turkish, never longer than kDBSMesajSiniri.
struct TDBSBelgeCevabi
{
    bool Basarili = false;
    // The id the service gave a sent document.
    QString Id;
    QString Mesaj;
};
inline constexpr qsizetype kDBSMesajSiniri = 500;
// The answer with its HTTP status (-1 none); KimlikGerekli: a send, whose success needs the document's id (at
// most 32 characters, the column's width).
TDBSBelgeCevabi DBSBelgeCevabiniOku(const QString &Cevap, int HttpDurumu, bool KimlikGerekli);
// A text of the service fit to show: control characters as blanks, blanks squeezed, cut at kDBSMesajSiniri.
QString DBSGosterilecekMetin(const QString &Metin);

// Sets (or, empty, forgets) the service's id of the vouchers of a document through the posting service; false
// with the message on a database error (and then nothing changed) or when none of the vouchers is found.
bool DBSBelgeKimliginiYaz(const TCalismaBaglami &Baglam, int FisTuru, const QList<Currency> &FisNolari,
                          const QString &DbsId, QString &Hata);
