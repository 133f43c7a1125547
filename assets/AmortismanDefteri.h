#pragma once

// The rows of the depreciation book and of the periodic depreciation table: each asset of the firm with its card
// values and, where its year-end record of the working year exists, the record's values.

#include "common/Currency.h"
#include "database/CalismaBaglami.h"

#include <QDate>
#include <QList>
#include <QString>

struct TAmortismanDefteriSatiri
{
    int No = 0;
    QString SubeKodu, Kodu, Adi, GrupMetni;
    QDate AlisTarihi;
    double Oran = 0, KKEG = 0;
    QString Yontem;
    Currency AlisTutari;
    bool KayitVar = false;
    // opening values
    Currency EnvanterDegeri, Birikmis, YDFonu;
    // the year's
    Currency DonemYDFonu, DegerArtisi, AmortismanArtisi, CariYil;
    // closing values
    Currency SonEnvanter, SonBirikmis, SonYDFonu;
};

struct TDonemselAmortismanSatiri
{
    int No = 0;
    QString GrupMetni, Kodu, Adi, SubeKodu, Yontem, CikisSekli;
    QDate AlisTarihi, CikisTarihi;
    Currency AlisTutari, CikisTutari;
    double Oran = 0;
    bool KayitVar = false;
    Currency Yillik, Q1, Q2, Q3, Q4;
};

// The group's text: "<kod> - <ad>", "<kod> - TANIMSIZ GRUP!!" for a group not defined in the year.
QString GrupAdiMetni(const QString &kod, const QString &ad);

QList<TAmortismanDefteriSatiri> AmortismanDefteri(const TCalismaBaglami &Baglam, bool aktifOlmayanlarGorunmesin,
                                                  bool satilanlarGorunmesin, bool hurdalarGorunmesin);
QList<TDonemselAmortismanSatiri> DonemselAmortismanTablosu(const TCalismaBaglami &Baglam, bool aktif,
                                                           bool aktifOlmayanlar, bool satilanlar, bool hurdalar);
