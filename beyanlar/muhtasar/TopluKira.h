#pragma once

// Bulk rent integration: the rented places of business of every firm of the year with their rent rows in a date
// range, and the posting of the rows of the chosen places into each firm's own books.

#include "common/Currency.h"

#include <QDate>
#include <QList>
#include <QString>

// Problems of a place, as bits.
enum TKiraDurumu {
    kdKontratYok = 1,
    kdKontratBitmis = 2,
    kdTutarYok = 4,
    kdMalSahibiEksik = 8,
};
// The texts of the set bits in bit order, joined by ", ".
QString KiraDurumMetni(int durum);

struct TTopluKiraSatiri
{
    bool Sec = false;
    QString FirmaKodu, SubeKodu, FirmaAdi, SubeAdi;
    Currency KontratBrut, Brut, Stopaj, Net;
    QString MalSahibiTC, MalSahibiAdi, MalSahibiVD;
    QString Durumu;
    int DurumKodu = 0;
    int DefterTuru = 0; // 0 ledger, 1 operating book, 2 self-employment book
    QDate Baslangic, Bitis;
    bool Entegre = false;
};

// Every rented, open place of the firms of the year the user may see that keep the ledger, the operating book or the
// self-employment book, with its rent rows' totals in [bas, son] and its problems; places without a problem are
// ticked.
QList<TTopluKiraSatiri> TopluKiraListesi(qint32 yil, const QDate &bas, const QDate &son);

// Posts the place's rent rows of [bas, son], one voucher each, after a copy of the firm's year (yedekAl). The
// errors go to Durumu and leave the place "not posted"; a place without rent rows in the range is told so and is
// not posted either.
bool TopluKiraEntegreEt(qint32 yil, const QDate &bas, const QDate &son, TTopluKiraSatiri &satir, bool yedekAl = true);
