#pragma once

#include "common/Currency.h"
#include "ledger/ListeModeli.h"

#include <QDate>
#include <QString>

#include <vector>

struct TKaydedilenFis;

// Automatic offsetting: the balances of the detail accounts a code pattern chooses, as they stand at a date, are
// closed into one target account by one ledger voucher of that date. A debit balance is credited, a credit balance
// debited, and the target takes the net on the other side. The voucher is prepared for a preview first and posted
// through the posting service after the firm/year backup.

struct TOtomatikVirmanKurali
{
    // "320": the account with its sub-accounts; with "*" (any characters) and "?" (one character) the whole code
    // matches the pattern, as "320 01 *" or "1?1".
    QString HesapDeseni;
    QString HedefHesap;
    // The balances up to and including this date, which is the voucher's date too.
    QDate Tarih;
    // Empty: "OTOMATİK VİRMAN".
    QString Aciklama;
};

struct TVirmanSatiri
{
    QString HesapKodu;
    QString HesapAdi;
    Currency Borc, Alacak;
    bool Hedef = false;
};

struct TOtomatikVirman
{
    // the chosen accounts in code order, the target's line last (none when the net is 0)
    std::vector<TVirmanSatiri> Satirlar;
    Currency BorcToplami, AlacakToplami;
    QString Aciklama;
};

// Whether the pattern (as TOtomatikVirmanKurali tells) chooses the code.
bool VirmanDesenineUyar(const QString &Desen, const QString &HesapKodu);

// The voucher the rule gives over the firm's year; false with the Turkish message when the rule is incomplete, the
// target is no detail account of the chart or is among the chosen ones, the date lies outside the year, a chosen
// code is not in the chart, or no chosen account has a balance.
bool OtomatikVirmanHazirla(const TOtomatikVirmanKurali &Kural, const QString &FirmaKodu, qint32 Yil,
                           TOtomatikVirman &Virman, QString *Hata);

// Posts what the preview showed: the rule is prepared again and must give the same lines (else nothing is written
// and the user is asked to prepare again), the voucher is checked, the firm/year backup goes to YedekDosyasi, then
// the voucher is written in one transaction. False with the message when anything refused or failed, and then no
// voucher was written. Fis receives the voucher written.
bool OtomatikVirmanKaydet(const TOtomatikVirmanKurali &Kural, const QString &FirmaKodu, qint32 Yil,
                          const TOtomatikVirman &Onizleme, const QString &YedekDosyasi, TKaydedilenFis *Fis,
                          QString *Hata);

// The offsetting lines as the preview shows them, the target's line in bold.
class TVirmanSatirlariModeli : public TDegerListesiModeli<TVirmanSatiri>
{
public:
    enum TSutun { sHesapKodu, sHesapAdi, sBorc, sAlacak };
    explicit TVirmanSatirlariModeli(QObject *sahip = nullptr);
};
