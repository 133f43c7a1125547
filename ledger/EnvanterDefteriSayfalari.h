#pragma once

// The inventory book as far as the chart gives it: the balances of the chart's accounts on a day of the year
// (the year's last day by default), every main account with its detail accounts beneath it, laid out as prepared
// report pages.

#include "components/rapor/RaporModeli.h"
#include "components/rapor/SayfaHedefi.h"

#include <QDate>
#include <QString>

struct TEnvanterSecenekleri
{
    QString FirmaKodu;
    qint32 Yil = 0;
    // invalid or the zero date (an emptied field): the year's last day
    QDate Tarih;
    QString FirmaUnvani;
    // Lines of the body per page; 0: as many as the paper takes.
    int SayfaSatirSayisi = 0;
};

// The balances of every posting of the year up to the day, the closing of the income accounts among them, over a
// chart of its own. The carried and grand totals add the main accounts' balances. False with a Turkish message for
// a bad day.
bool EnvanterDefteriHazirla(const TEnvanterSecenekleri &Secenekler, Rapor::THazirRapor &Hedef, QString *Hata = nullptr);
// The same book handed to the target page by page; a target that refuses a page ends the book there.
bool EnvanterDefteriYaz(const TEnvanterSecenekleri &Secenekler, Rapor::TSayfaHedefi &Hedef, QString *Hata = nullptr);
