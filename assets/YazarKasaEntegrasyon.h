#pragma once

#include "assets/YazarKasa.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

// The posting of a register's month: the month cut into parts by the grouping, one voucher per part with amounts
// (special code 10, document kind Z report), their integration numbers kept per register and month in
// PEL_YAZARKASA_ENTEGRE_NUM so that posting again replaces each voucher under its number.

// Indexes as the slip screen's combo holds them.
enum TYazarKasaGruplama { ygOnGunluk = 0, ygGunluk = 1, ygYediGunluk = 2 };

// The special voucher code of the Z-report vouchers.
constexpr qint16 kYazarKasaOzelFisKodu = 10;

// The grouping a firm works with: daily and fixed for an e-ledger firm and for a single-entry firm from 2019;
// else the ledger voucher screen's split setting (1 ten-day, 2 weekly, 3 daily; anything else ten-day).
TYazarKasaGruplama YazarKasaGruplamasi(bool eDefter, bool muhasebe, int yil, int bolmeAyari, bool *degistirilemez);

// The parts of the month as first and last day.
struct TYazarKasaParcasi
{
    int IlkGun = 0, SonGun = 0;
};
QList<TYazarKasaParcasi> YazarKasaParcalari(int yil, int ay, TYazarKasaGruplama gruplama);
// The voucher date of a line dated tarih: the last day of its part, in the working year and month.
QDate FisTarihiBul(const QDate &tarih, TYazarKasaGruplama gruplama, int yil, int ay);
// "5 Y.KASA Z.RAP. (K1)", "5-9 Y.KASA Z.RAP. (K1)".
QString YazarKasaFisAciklamasi(qint32 ilkZNo, qint32 sonZNo, const QString &kasa);

// What a posting came to.
struct TYazarKasaEntegreSonucu
{
    // False: nothing was posted (the lines failed a check, or the database refused); Hata tells why.
    bool Tamam = false;
    QString Hata;
    // The line at fault when a check failed.
    TYazFisHatasi Denetim;
    // Vouchers written, vouchers of former parts removed.
    int Yazilan = 0, Silinen = 0;
    // The error lists of the parts the posting service refused; their earlier vouchers and numbers stay.
    QStringList Reddedilenler;
};

// Posts the lines as given (saved or not) after the save's checks. muhasebe: the firm keeps the general ledger
// (offset vouchers), else the operating book's income vouchers. The parts' vouchers and the stored numbers are
// written in one transaction; vouchers of parts now empty and of another grouping are then removed one by one,
// each with its stored number. hataUyarisi: the posting service shows its error list of a refused part.
TYazarKasaEntegreSonucu YazarKasaAyiniEntegreEt(const TCalismaBaglami &baglam, const QString &kasa, int ay,
                                                TYazarKasaGruplama gruplama, const QList<TYazFisSatiri> &satirlar,
                                                bool muhasebe, bool hataUyarisi = true);

// The 40 stored numbers of the register and month, by column name; empty when there is no row.
QList<QPair<QString, Currency>> YazarKasaEntegreNumaralari(const TCalismaBaglami &baglam, const QString &kasa, int ay);
