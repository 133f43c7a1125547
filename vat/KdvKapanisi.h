#pragma once

#include "common/Currency.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

// The monthly VAT closing: the accrual voucher that closes a month's calculated VAT (391) and deductible VAT (191)
// against the carried-forward VAT (190), the payable VAT and the VAT to be refunded, posted through the posting
// service under the month's integration number and special code 1, so that a rerun replaces it.

inline constexpr qint16 kKdvKapanisOzelKodu = 1;

// The integration number of a month's closing: -(2000000000 + month).
Currency KdvKapanisEntegreNo(int ay);
// "KDV KAPANIŞ TAHAKKUKU (2019/12-ARALIK)".
QString KdvKapanisAciklamasi(qint32 yil, int ay);

// The three account codes the closing posts to, stored in the firm record of the year.
struct TKdvKapanisHesaplari
{
    QString Devreden; // DEVREDEN_KDV_HES_KODU
    QString Odenecek; // ODENECEK_KDV_HES_KODU
    QString Iade;     // KDV_HESAP_KODU
};

// Empty codes when the firm has no record for the year.
TKdvKapanisHesaplari KdvKapanisHesaplariniOku(const QString &firmaKodu, qint32 yil);
// Into the firm's record of the year; false when the firm has no record. Database errors reach the caller.
bool KdvKapanisHesaplariniYaz(const QString &firmaKodu, qint32 yil, const TKdvKapanisHesaplari &h);
// The ledger firms of the year the user sees, the firms a closing of every firm runs over.
QStringList KdvKapanisFirmalari(qint32 yil);
// Into the record of every ledger firm of the year the user sees that has a record; the number written.
int KdvKapanisHesaplariniTumFirmalaraYaz(qint32 yil, const TKdvKapanisHesaplari &h);

// What one closing found and did.
struct TKdvKapanisSonucu
{
    bool Yazildi = false;
    // The balances of the month: deductible (A), calculated (C), the exempt-with-withholding sales (S), the
    // carried-forward VAT of the year up to the month (D) and the VAT to be refunded (R).
    Currency A, C, S, D, R;
    // Why nothing was written (the posting service's error list or the closing's own refusal).
    QStringList Hatalar;
};

// Posts the closing of a firm's month: a copy of the firm's year is taken first; the balances are read without
// the closing being replaced, and the posting service replaces it in one transaction, so a refusal keeps the
// earlier closing. With hatalariGoster the posting service shows its error list.
TKdvKapanisSonucu KDVKapat(const QString &firmaKodu, qint32 yil, int ay, bool hatalariGoster = true);
