#pragma once

// Rent tracking: the rent contract of a place of business (the head office in the firm's record, a branch in its
// branch row) and the monthly rent rows (kind 1514 of PEL_MUHTASAR) made from it.

#include "common/Currency.h"
#include "database/OfisSorgulari.h"

#include <QDate>
#include <QList>
#include <QString>

struct TKiraKontrati
{
    QDate Baslangic, Bitis;
    int Sure = 0; // months
    Currency Brut, Net;
    // the landlord, kept in the firm and branch records and only shown here
    QString MalSahibiAdi, Adres1, Adres2, VergiDairesi, VergiNo;
};

// The contract of the branch ("MERKEZ" or empty: the head office) of the firm and year; false when the place has
// no record of that year.
bool KiraKontratiOku(const QString &firmaKodu, qint32 yil, const QString &subeKodu, TKiraKontrati &kontrat);

struct TKiraTutari
{
    Currency Stopaj, Fon, Net;
};
// The withholding and fund share (years up to 2003) of a monthly gross, each by the year's money rule, and the
// net left.
TKiraTutari KiraHesapla(Currency brut, int yil, const TMuhtasarTanimOranlar &oranlar);
// The gross of a typed net: net / (1 - (rate + fund rate)) by the year's money rule.
Currency KiraNettenBrut(Currency net, int yil, const TMuhtasarTanimOranlar &oranlar);
// The months of a contract: the start, then each month after it with the start's day pulled into the month;
// none for a duration below 1.
QList<QDate> KiraAylari(const QDate &baslangic, int sure);

struct TKiraOlusturmaSonucu
{
    bool Tamam = false;
    int Eklenen = 0, Guncellenen = 0;
    // months left alone: in the locked period, or before the working year
    int Kilitli = 0, OncekiYil = 0;
    QString Hata;
};

// Saves the contract's dates and amounts and writes one row per month of the contract dated in or after the
// working year, all in one transaction. A month that already has a row of the branch (in any year) updates that
// row under its ID and integration number, its posted flag following whether a voucher carries the number; any
// other month gets a new row and number. Months in the locked period are skipped (the lock message is shown once);
// rows of months outside the contract stay. Refused when the place has no record of the year.
TKiraOlusturmaSonucu KiraKayitlariniOlustur(const QString &firmaKodu, qint32 yil, const QString &subeKodu,
                                            const TKiraKontrati &kontrat);

// Posts one rent row through the ledger's rent posting (the voucher in the year of the row's date) and marks it
// posted; false with the report in hata.
bool KiraKaydiniEntegreEt(const QString &firmaKodu, qint32 yil, const QString &subeKodu, Currency entegreNo,
                          const TKiraKontrati &kontrat, QString *hata = nullptr, bool hataGoster = true);
