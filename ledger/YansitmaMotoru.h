#pragma once

// The reflection vouchers of a period. 7/A: the period's balance of every detail account of a cost group (710 to
// 780) goes through the group's reflection account (7x1) into its income-statement or stock account: 710, 720 and
// 730 to 151, 740 to 622, 750 to 630, 760 to 631, 770 to 632, 780 to 660. 7/B: the kinds 790 to 797 go through
// 798 into the 6xx accounts their reflection definitions name, by the definitions' rates. A definition of the firm
// and year (PEL_YANSITMA_TANIMLARI) for a detail account of either kind takes the place of the fixed pair.

#include "common/Currency.h"

#include <QDate>
#include <QList>
#include <QString>

#include <memory>

class TMuhasebe_Yansitma7A7B;

// One reflected share: Tutar taken from the expense account's side, credited to YansitmaHesabi and debited to
// HedefHesap.
struct TYansitmaSatiri
{
    QString GiderHesabi;
    QString YansitmaHesabi;
    QString HedefHesap;
    Currency Tutar;
};

// One reflection definition of the firm and year: Oran percent of GiderHesabi's balance through YansitmaHesabi
// (empty: the first detail account of the group's reflection account) into HedefHesap.
struct TYansitmaTanimi
{
    QString GiderHesabi;
    QString YansitmaHesabi;
    QString HedefHesap;
    Currency Oran;
    bool operator==(const TYansitmaTanimi &) const = default;
};

// The firm and year's definitions, by expense account and then in the order they were saved.
bool YansitmaTanimlariniOku(const QString &FirmaKodu, qint32 Yil, QList<TYansitmaTanimi> &Tanimlar, QString &Hata);
// Checks every row first (the expense account a detail account of a 7/A group or a 7/B kind, the accounts named
// detail accounts of the chart, the rate above 0 and the rates of one expense account 100 at most together), then
// replaces the firm and year's definitions in one transaction. Rows left wholly blank are dropped. False with the
// first fault's message, nothing changed.
bool YansitmaTanimlariniKaydet(const QString &FirmaKodu, qint32 Yil, const QList<TYansitmaTanimi> &Tanimlar,
                               QString &Hata);

// What a year without definitions does with its 7/A accounts, written out as definitions: every detail account of
// the chart under a cost group, at 100 percent through the first detail account of the group's reflection account
// into the first of its target, in chart order. An account whose pair the chart lacks is left out.
bool YediAVarsayilanTanimlari(const QString &FirmaKodu, qint32 Yil, QList<TYansitmaTanimi> &Tanimlar, QString &Hata);

struct TYansitma
{
    QList<TYansitmaSatiri> Satirlar;
    Currency Toplam() const;
};

// Reads the period's balances (closing vouchers left out) and pairs them with their accounts. False with Hata when
// an account to reflect into is missing from the chart, a 7/B kind has no definition, another reflection voucher is
// dated inside or after the period (only the one ending on Bitis is replaced), or nothing can be read.
bool YansitmaHazirla(const QString &FirmaKodu, qint32 Yil, const QDate &Baslangic, const QDate &Bitis, TYansitma &Y,
                     QString &Hata);
// Takes the firm's year backup, then posts one voucher dated Bitis in one transaction; made again for a period
// ending on the same day it replaces the earlier one.
bool YansitmaFisiKaydet(const QString &FirmaKodu, qint32 Yil, const QDate &Bitis, const TYansitma &Y, QString &Hata);
