#pragma once

// The Form Ba/Bs worksheet without its screen: the period of the working year, the notifications gathered from the
// ledger's voucher lines against the year's limit with the number rules of foreign and unnamed counterparties, the
// documents without a known counterparty, the saved rows of a period and their save with both register rows.

#include "common/Currency.h"
#include "beyanlar/vergi/FormBBeyan.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

// One counterparty row of a notification, with the reconciliation the user notes beside it.
struct TFormBSatiri
{
    QString FirmaAdi;
    int UlkeKodu = 52;
    QString VergiDairesi, VergiNo;
    int BelgeAdedi = 0;
    Currency Tutar; // whole lira, without VAT
    QDate MutabakatTarihi;
    QString Telefon, Yontem, IlgiliKisi, Not;
};

// A document the notifications could not place: no counterparty number, or one not among the current accounts.
struct TFormBProblemi
{
    bool LimitiAsiyor = false;
    QString BeyanTuru; // "BA", "BS" or empty
    QDate Tarih, FisTarihi;
    qint32 FisNo = 0, BelgeTuru = 0;
    QString BelgeNo, Aciklama;
    Currency Tutar, KDV, Toplam;
};

struct TFormBHazirligi
{
    QList<TFormBSatiri> Alislar, Satislar;
    QList<TFormBProblemi> Problemler;
    Currency AlisToplami, SatisToplami;
};

// The stored period of the working year: the month 1-12, or 0 for a year up to 2007 (one yearly notification).
int FormBDonemi(int Yil, int Ay);
// The dates gathered: the month's first to last day (February by the Gregorian rule), the whole year for 0.
void FormBTarihleri(int Yil, int Donem, QDate &Bas, QDate &Bit);

// Gathers both notifications of the period from the firm's voucher lines (the firm and year must be the current
// ones: the gathering reads the current firm's chart and accounts). Reconciliation values of the rows kept from
// an earlier run come back by number. False with the message when the year has no limit: nothing is guessed.
bool FormBHazirla(const QString &FirmaKodu, int Yil, int Donem, const QList<TFormBSatiri> &OncekiAlislar,
                  const QList<TFormBSatiri> &OncekiSatislar, TFormBHazirligi &Sonuc, QString &Hata);

// One document of a counterparty on the reconciliation page.
struct TFormBHareketi
{
    QString BelgeTuru; // "BA" or "BS"
    QDate Tarih, FisTarihi;
    qint32 FisNo = 0;
    QString BelgeNo, Aciklama;
    Currency Tutar, KDV, Toplam;
};
// The purchase and sales documents of the counterparty of that number in the period (a month 1-12; none for
// another period). A substituted or emptied number finds only an account that carries that very number.
QList<TFormBHareketi> FormBHareketleri(const QString &FirmaKodu, int Yil, int Donem, const QString &VergiNo);

// The saved rows of the period and kind with an amount above 0, in the order they were saved.
QList<TFormBSatiri> FormBKayitliSatirlari(const QString &FirmaKodu, int Yil, int Donem, TFormBBildirimTuru Tur);

// The first row below the limit (the save is refused on it); -1 when none or when the limit is not above 0.
int FormBLimitiAsmayanSatir(const QList<TFormBSatiri> &Satirlar, Currency Limit);

struct TFormBKayitSonucu
{
    bool Kaydedildi = false;
    QString Hata;
    // The writers' messages of the two declarations stored with the rows.
    QStringList Mesajlar;
};

// Replaces the period's saved rows with a header and the rows above 0 of each notification, and stores the two
// declarations written from those very rows in the register (kinds 5 and 6, monthly, the month; period 1 for a
// yearly notification), all in one transaction: on failure nothing is changed and Hata says why.
TFormBKayitSonucu FormBKaydet(const QString &FirmaKodu, int Yil, int Donem, const QList<TFormBSatiri> &Alislar,
                              const QList<TFormBSatiri> &Satislar, const QString &XsdKlasoru);
