#pragma once

// The payroll periods shared by every firm: the list of a year, adding a period with the copy of every firm's
// period data from the latest earlier period with parameters, and deleting one for every firm.

#include "database/CalismaBaglami.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace Bordro {

// The periods whose first day lies in the year, in date order.
QList<QDate> YilinDonemleri(TCalismaBaglami baglam, int yil);

// The month the new-period dialog offers: the one after the year's latest period, January without one, December
// after December.
int OnerilenYeniAy(const QList<QDate> &yilinDonemleri);

// Days of missing-day kinds carried into a new period: the new row takes at most the month's days of what the
// source carried, and carries on what is left, never below 0.
struct TDevirGunleri
{
    int BuDonem = 0, Sonraki = 0;
};
TDevirGunleri DevirGunleri(int kaynakDevreden, int yeniAyinGunleri);

struct TDonemEklemeSonucu
{
    enum TDurum { Eklendi, VarOlan, Mesgul, Hata } Durum = Eklendi;
    // The period the data came from; null when no earlier parameters exist (only the period row is written).
    QDate Kaynak;
    // The firms whose data was copied whole, in order.
    QStringList TamamlananFirmalar;
    // Set with Hata: the firm whose copy failed (nothing of it stays) and why; no firm when the end's commit
    // failed, and then no firm's copy stays.
    QString HataliFirma, HataMesaji;
    // Wage lines that could not be written and were left out.
    int AtlananUcretSatiri = 0;
};

// Called after each firm with its number (from 1) and the count.
using TIlerleme = std::function<void(int sira, int toplam)>;

// Adds the period that begins on yeni: its row first (refused when it exists, or when another workstation is
// adding it at that moment), then the parameters, then each firm of the year's firm list, all in one transaction,
// each firm whole or not at all. Database errors of a firm's copy stop the run; the firms done are committed and
// returned.
TDonemEklemeSonucu DonemEkle(TCalismaBaglami baglam, const QDate &yeni, const TIlerleme &ilerleme = {});

struct TDonemSilmeSonucu
{
    QStringList TamamlananFirmalar;
    QString HataliFirma, HataMesaji;
    bool Tamam() const { return HataMesaji.isEmpty(); }
};

// Deletes the period for every firm of its year's list: each firm's personnel rows, wage lines and period
// definitions of that period or without a period (one transaction a firm), then the parameters and the period
// row. The persons themselves and the allowance rates stay.
TDonemSilmeSonucu DonemSil(TCalismaBaglami baglam, const QDate &donem, const TIlerleme &ilerleme = {});

} // namespace Bordro
