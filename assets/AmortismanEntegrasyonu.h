#pragma once

// The quarterly depreciation posting: one voucher of the quarter's amounts of all the firm's assets into the book
// the firm keeps, under the quarter's integration number (kept in the first year-end record that holds it) and the
// special code 24, so that posting the quarter again replaces it.

#include "common/Currency.h"
#include "database/CalismaBaglami.h"

#include <QString>

class TEntegrasyonFisMaddeleri;

struct TAmortismanEntegreSonucu
{
    bool Basarili = false;
    // A voucher was written (a quarter of no amount writes none).
    bool FisYazildi = false;
    Currency EntegreNo;
    QString Hata;
};

// "OCA-MAR DÖNEMİ AMORTİSMAN AYR." and the like; the voucher date of the quarter.
QString AmortismanSatirMetni(int ceyrek);
QDate AmortismanFisTarihi(int yil, int ceyrek);

// SatirBulVeyaEkle: with toplam the first line of the account (same side) grows, else a new line is added.
void AmortismanSatiriEkle(TEntegrasyonFisMaddeleri &satirlar, bool toplam, bool muhasebe, const QDate &tarih,
                          const QString &hesap, const QString &aciklama, Currency borc, Currency alacak);

TAmortismanEntegreSonucu AmortismanEntegreEt(const TCalismaBaglami &Baglam, int ceyrek, bool toplam,
                                             bool hataUyarisi = true);
