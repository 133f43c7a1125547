#pragma once

#include "common/Currency.h"
#include "ledger/ListeModeli.h"

#include <QDate>
#include <QString>

#include <vector>

// The check of a firm year's ledger records for what a power cut or a broken write leaves behind: vouchers that do
// not balance, headers without lines and lines without a header, lines on accounts the chart does not hold or on
// accounts with sub-accounts, dates outside the year, voucher numbers used twice, and journal numbers missing,
// repeated, below the certified book's first number or out of date order. Nothing is written here; the one repair is the journal renumbering.

enum TKayitSorunu {
    ksDengesizFis,
    ksSatirsizFis,
    ksBasliksizSatir,
    ksTanimsizHesap,
    ksUstHesap,
    ksYilDisiTarih,
    ksFisNoTekrari,
    ksYevmiyeNoYok,
    ksYevmiyeTekrari,
    ksYevmiyeAtlamasi,
    ksYevmiyeIlkNoOncesi,
    ksYevmiyeSirasi
};

struct TKayitBulgusu
{
    TKayitSorunu Sorun = ksDengesizFis;
    Currency FisNo;
    qint32 YevmiyeNo = 0;
    QDate Tarih;
    QString HesapKodu;
    // the voucher's debit and credit totals where they tell the fault (an unbalanced voucher)
    Currency Borc, Alacak;
    QString Aciklama;
};

// The fault's name as the list shows it.
QString KayitSorunuAdi(TKayitSorunu Sorun);
// Whether the journal renumbering mends it.
bool YevmiyeOnarimiyleDuzelir(TKayitSorunu Sorun);

// The journal's first number: the certified book's first number of the firm's year, 1 without one.
qint32 YevmiyeIlkNumarasi(const QString &FirmaKodu, qint32 Yil);

// The findings over the firm's year, by kind, then voucher number; the journal is to count from
// YevmiyeIlkNumarasi. Throws TVeritabaniHatasi on a database fault.
std::vector<TKayitBulgusu> MuhasebeKayitlariniDenetle(const QString &FirmaKodu, qint32 Yil);

// The journal renumbering as a tool runs it: the firm/year backup to YedekDosyasi first, then the renumbering of the
// posting service (MuhasebeYevmiyeNumaralariniDuzelt) from YevmiyeIlkNumarasi. False with the message when refused or failed, and then
// nothing changed; Degisen receives the vouchers renumbered.
bool YevmiyeNumaralariniOnar(const QString &FirmaKodu, qint32 Yil, const QString &YedekDosyasi, int *Degisen,
                             QString *Hata);

// The findings as the check's list shows them.
class TKayitBulgulariModeli : public TDegerListesiModeli<TKayitBulgusu>
{
public:
    enum TSutun { sSorun, sFisNo, sYevmiyeNo, sTarih, sHesapKodu, sBorc, sAlacak, sAciklama };
    explicit TKayitBulgulariModeli(QObject *sahip = nullptr);
};
