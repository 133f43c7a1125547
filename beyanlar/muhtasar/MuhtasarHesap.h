#pragma once

// The arithmetic of one withholding record: which amounts a kind (the return's field code ALAN_NO) shows, and the
// amounts computed from the kind's rates as the record dialog does it. Plain values: no widgets, no database.

#include "common/Currency.h"
#include "database/OfisSorgulari.h"

#include <QString>
#include <QtGlobal>

// The fields of the record dialog that a kind's set shows or hides.
enum TMuhtasarAlani : quint32 {
    maBelgeNo = 1u << 0,
    maBrut = 1u << 1,
    maAdresNo = 1u << 2,
    maHesaplamaTuru = 1u << 3,
    maIsciSayisi = 1u << 4,
    maGunSayisi = 1u << 5,
    maSGKIsveren = 1u << 6,
    maIssizlikIsveren = 1u << 7,
    maGVMatrahi = 1u << 8,
    maGelirVergisi = 1u << 9,
    maFon = 1u << 10,
    maDamga = 1u << 11,
    maKDV = 1u << 12,
    maToplamSGK = 1u << 13,
    maKesintiToplami = 1u << 14,
    maNet = 1u << 15,
    maOzelKesinti1 = 1u << 16,
    maOzelKesinti2 = 1u << 17,
    maOzelKesinti3 = 1u << 18,
};

// The program's own kinds: self-employment receipts and monthly rent rows.
inline constexpr qint32 kSMMakbuzuAlanNo = 1513;
inline constexpr qint32 kKiraAlanNo = 1514;

// The fields shown for the kind; kdvOrani is the kind's VAT rate (kinds 41 and 42 show VAT only above 0).
quint32 MuhtasarAlanSeti(qint32 alanNo, double kdvOrani);
// Wage kinds (11 to 19): nothing is computed from rates.
bool UcretAlaniMi(qint32 alanNo);
// Whether a record of the kind is posted to the books (290, 291 and 301 to 303 never are).
bool EntegreEdilenAlanMi(qint32 alanNo);
// The document kind a new entry of the kind starts with: 1 self-employment, 2 producer, 3 expense voucher, 0 none.
qint32 VarsayilanBelgeTuru(qint32 alanNo);
// Whether the kind offers the goods / services choice (135 and 145).
bool HesaplamaTuruVarMi(qint32 alanNo);

struct TMuhtasarTutarlari
{
    Currency Brut, GVMatrahi, GelirVergisi, Fon, Damga, KDV, SGKIsveren, IssizlikIsveren, ToplamSGK;
    Currency OzelKesinti1, OzelKesinti2, OzelKesinti3, KesintiToplami, Net;
};

// The service withholding rate of kinds 135 and 145 when hizmet is chosen, else the goods rate.
double MuhtasarStopajOrani(qint32 alanNo, const TMuhtasarTanimOranlar &oranlar, bool hizmet);

// From the gross amount (kinds outside 11 to 19 and 301 to 303; others are left alone): income tax and VAT at the
// rates, each only when its field is shown (a hidden income tax counts as 0), total deductions and net; then the
// net as NetHesapla gives it. yil is the money rule's year.
void BruttenHesapla(qint32 alanNo, int yil, const TMuhtasarTanimOranlar &oranlar, bool hizmet, quint32 alanlar,
                    TMuhtasarTutarlari &t);
// The net after any change: kinds 11 to 19 net = gross + employer shares - total premium - income tax - stamp tax;
// other kinds total deductions = income tax + fund and net = gross - income tax - fund.
void NetHesapla(qint32 alanNo, TMuhtasarTutarlari &t);
// The user typed the net: for kinds outside 11 to 19 the gross is net / (1 - rate / 100) and BruttenHesapla runs;
// for the wage kinds NetHesapla runs.
void NettenBrutHesapla(qint32 alanNo, int yil, const TMuhtasarTanimOranlar &oranlar, bool hizmet, quint32 alanlar,
                       TMuhtasarTutarlari &t);
// Kind 290: the stamp tax at the stamp-tax rate of the income tax.
void DamgaVergisiHesapla(int yil, const TMuhtasarTanimOranlar &oranlar, TMuhtasarTutarlari &t);

// The percentage of an amount exact to four decimals, not yet rounded by the year's rule.
Currency YuzdesiDortHane(Currency tutar, double oranYuzde);
