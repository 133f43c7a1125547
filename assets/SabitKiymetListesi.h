#pragma once

// The asset list of a firm and year by status, the delete that takes the card's vouchers of the year with it and
// the code change of both asset tables.

#include "assets/SabitKiymetKarti.h"

#include <QList>
#include <QSet>
#include <QString>

// 1 active, 2 useful life over, 3 sold, 4 scrapped.
int SabitKiymetDurumu(int satisTuru, int sonYil, int yil);
// The last depreciation year: purchase year + useful life - 1, never before the purchase year.
int SabitKiymetSonYili(const QDate &alis, int faydaliOmur);
QString DurumMetni(int durum);

struct TSabitKiymetSatiri
{
    TSabitKiymet Kart;
    int AlisYili = 0, SonYil = 0, Durum = 0;
    // Group code, a blank and the group's name of the year.
    QString GrupMetni;
    Currency AlisToplami;
};

// The rows of the statuses asked for, latest purchase first; amounts of assets bought up to 2004 in the new lira
// when the year is later.
QList<TSabitKiymetSatiri> SabitKiymetListesi(const TCalismaBaglami &Baglam, const QSet<int> &durumlar);

struct TSabitKiymetIslemi
{
    bool Basarili = false;
    QString Mesaj, Baslik;
};

// The card with its vouchers of the working year (purchase and sale or scrapping) and all its depreciation records.
TSabitKiymetIslemi SabitKiymetSil(const TCalismaBaglami &Baglam, const QString &kod);
// Renames the asset in both tables in one transaction; voucher headers keep the old code.
TSabitKiymetIslemi SabitKiymetKodDegistir(const TCalismaBaglami &Baglam, QString eskiKod, QString yeniKod);
