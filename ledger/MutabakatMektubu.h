#pragma once

// Reconciliation letters: a letter design laid out once per counterparty, each letter from its own variables and
// data sets and on pages of its own, all into one prepared report; and the current accounts' letter of a balance
// at a date with the counterparty's statement.

#include "ledger/CariRaporlari.h"

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

#include <functional>
#include <vector>

namespace Rapor {
class TfrxcxReport;
}

using TRaporDegiskenleri = QList<QPair<QString, QVariant>>;

// The report's loaded design run Adet times: before each run the variables are those the report held on the call
// plus Ortak, and Hazirla sets the letter's own and binds its data sets. The pages of the runs follow one another;
// [Page] and [TotalPages] count each letter's own. False with a Turkish message when there is no letter or a run
// gives no page.
bool MektuplariHazirla(Rapor::TfrxcxReport &Rapor, int Adet, const TRaporDegiskenleri &Ortak,
                       const std::function<void(int Sira, Rapor::TfrxcxReport &Rapor)> &Hazirla,
                       QString *Hata = nullptr);

// One current account's letter: its balance at the date and the postings that make it up.
struct TCariMutabakatMektubu
{
    TMutabakatSatiri Cari;
    std::vector<TMuavinSatiri> Hareketler;
};

// The letters of the accounts at the date, each with its statement (MutabakatHareketleri).
bool CariMutabakatMektuplari(const TCalismaBaglami &Baglam, const std::vector<TMutabakatSatiri> &Cariler,
                             const QDate &Tarih, std::vector<TCariMutabakatMektubu> &Mektuplar,
                             QString *Hata = nullptr);

// The letter's variables: "CariHesapKodu", "CariUnvani", "MutabakatTarihi", "RaporTarihi" (the year's first day
// to the date), "MutabakatMetni", "BorcToplami", "AlacakToplami", "Bakiye" and "BakiyeTipi" ("BORÇ", "ALACAK" or
// empty), the amounts as money texts of the year.
TRaporDegiskenleri CariMutabakatDegiskenleri(const TCariMutabakatMektubu &Mektup, const QDate &Tarih);

// The field names of the statement's data set "tbCariHareketler".
const QStringList &CariMutabakatHareketAlanlari();

// The letters laid out into the report's loaded design (MektuplariHazirla), the statement bound as
// "tbCariHareketler".
bool CariMutabakatMektuplariniHazirla(Rapor::TfrxcxReport &Rapor, const std::vector<TCariMutabakatMektubu> &Mektuplar,
                                      const QDate &Tarih, const TRaporDegiskenleri &Ortak, QString *Hata = nullptr);
