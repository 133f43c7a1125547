#pragma once

#include "common/Currency.h"

#include <QDate>
#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <vector>

// The fixed-asset carry-over record of the single-entry book: the firm's assets still held, with their
// accumulated depreciation at the previous year's end, as the ledger-declaration service takes them. No widgets;
// the sending through the service's client is in opbook/ekran/DefterBeyanDevirGonderimi.h.

class TVeritabani;

// One asset of the carry-over source, as the grid shows it.
struct TDBSDevirSatiri
{
    QString DemirbasKodu, DemirbasAdiCinsi;
    QDate KayitTarihi;
    // 1 normal, 2 part-period
    int AmortismanYontemi = 1;
    // "3" for every row
    QString Donem = QStringLiteral("3");
    Currency Miktar;
    QString Birim;
    Currency BirimFiyat;
    // The asset's depreciation code, and the service's code of that item
    QString IktisadiKiymetTuru, IktisadiKiymetKodu;
    Currency BirikmisAmortisman;
    QString AmortismanGiderTuru;
    QString Unvani, Tcvkn, BelgeNo, DbsGiderBelgeTuru;
    // The service's identifier of the asset's carry-over record; blank when it is not known there.
    QString DbsId;
};

// The assets of the firm whose sale kind is 0 or empty, by code; the year picks the chart of accounts and the
// document kinds, 31 December of the year before the depreciation row. False with the message on a database
// error.
bool DBSDevirFisiKaynagi(TVeritabani *Vt, const QString &FirmaKodu, int Yil, std::vector<TDBSDevirSatiri> &Satirlar,
                         QString &Hata);

// The unit price: the net purchase amount per unit, to four decimals (half away from zero); 0 without a quantity.
Currency DBSBirimFiyati(Currency AlisTutariNet, Currency Miktar);

// Appends the row's carry-over record to the array, its members named as the service names them.
void DevirFisiKaydiEkle(nlohmann::ordered_json &Kayitlar, const TDBSDevirSatiri &Satir);
// {"kayitlar": [...]} of the rows in their order.
QString DBSDevirFisiGovdesi(const std::vector<TDBSDevirSatiri> &Satirlar);
// Puts the "id" of every record of the search answer into the rows of its "kod"; every DbsId is cleared first,
// so an answer without "resultContainer"."kayitlar" leaves them blank.
void DBSDevirKimlikleriniAta(std::vector<TDBSDevirSatiri> &Satirlar, const QString &AramaCevabi);
