#pragma once

// The period depreciation: the year's depreciation of an asset and the part of it that falls to one quarter, as a
// function of the asset, its previous year-end record, the year and the quarter; and the run over a firm's assets
// that stores the year-end record the next year, the quarterly posting, the card's exit values, the books and the
// ledger-declaration carry-over all read.

#include "common/Currency.h"
#include "database/CalismaBaglami.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

class TDemirbasBilgisi;
class TDemirbasDonemBilgisi;

struct TAmortismanGirdisi
{
    // The purchase amount, in the year's money.
    Currency Maliyet;
    // AMORTISMAN_ORANI in per cent.
    double Oran = 0;
    // 0 normal (straight line), 1 accelerated (declining balance at twice the rate).
    int Yontem = 0;
    bool KistDonem = false;
    QDate AlisTarihi;
    // The sale or scrapping date; empty when none.
    QDate CikisTarihi;
    // The last depreciation year.
    int SonYil = 0;
    // A ledger firm leaves the residual value in the last year; the single-entry book takes the whole remainder.
    bool Muhasebe = true;
};

// The opening of the year: the previous year-end record's closing values.
struct TAmortismanAcilisi
{
    Currency Deger, Birikmis, DBasYDFonu, BAYDFonu, DBasEnfFonu, BAEnfFonu;
};

struct TDonemAmortismani
{
    // No previous record while the asset was bought in an earlier year: the computation started from the cost.
    bool OncekiYok = false;
    TAmortismanAcilisi Acilis;
    // The year's depreciation.
    Currency D;
    // The closing value and accumulated depreciation.
    Currency Deger, Birikmis;
    // The chosen quarter's amount.
    Currency J;
};

// The year's values and the quarter's share. onceki: the record dated 31 December of the year before (none: the
// cost is the opening). kayitliCeyrekler: the quarters the year's record already holds (none: the record is new,
// nothing is subtracted).
TDonemAmortismani DonemAmortismaniHesapla(const TAmortismanGirdisi &girdi,
                                          const std::optional<TAmortismanAcilisi> &onceki, int yil, int ceyrek,
                                          const std::optional<std::array<Currency, 4>> &kayitliCeyrekler);

// The inputs of an asset of the shared list; muhasebe: the firm keeps the general ledger.
TAmortismanGirdisi AmortismanGirdisi(const TDemirbasBilgisi &d, bool muhasebe);
TAmortismanAcilisi AmortismanAcilisi(const TDemirbasDonemBilgisi &p);

// "[A1] Kodlu demirbaşa ait önceki dönem bilgileri bulunamadı."
QString OncekiDonemYokMesaji(const QString &demirbasKodu);

struct TAmortismanCalismasi
{
    bool Basarili = false;
    QString Hata;
    // The year-end records written (new or changed).
    int Yazilan = 0;
    // One warning per asset without its previous record.
    QStringList Uyarilar;
};

// "Kayıt" of the period computation: every asset of the firm bought up to the year and not marked "no depreciation"
// gets its year-end record of the year (dated 31 December), with the chosen quarter's share. One transaction:
// on a failure nothing is written. uyari, when given, is told each warning as it arises.
TAmortismanCalismasi DonemAmortismanlariniAyir(const TCalismaBaglami &Baglam, int ceyrek,
                                               const std::function<void(const QString &)> &uyari = {});

// "Sil": the quarter's amount of every year-end record of the year of the assets bought up to the year set to 0;
// the year's values, the other quarters and the integration numbers stay. One transaction.
TAmortismanCalismasi DonemAmortismanlariniSil(const TCalismaBaglami &Baglam, int ceyrek);
