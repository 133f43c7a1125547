#pragma once

#include "database/Firma.h"
#include "rates/Doviz_MerkezBankasi.h"

#include <QDateTime>
#include <QString>

#include <functional>

// Stored exchange rates (table KURLAR, one row per date and currency, shared by every firm and year) and the rate
// lookup the money screens convert with.

// The column of KURLAR a rate kind reads.
QString KurKolonu(TKurCinsleri KurCinsi);
// The caption of a rate kind ("TCMB Döviz Alış").
QString KurCinsiAdi(TKurCinsleri KurCinsi);

// DOVIZ_CINSI_ACIKLAMA holds this many characters; longer bulletin names are cut to it.
inline constexpr int kDovizAciklamaUzunlugu = 15;

// The rate of kind KurCinsi of the currency on the date; 1 for "TL", an empty code or an empty date. A date with no
// stored row for the currency is downloaded once (the whole day is stored) and read again. No rate (no row, or 0
// in that kind) gives 0: then Eksik, when given, receives why, and DovizServisleri().DovizKuruEksikOlayi is told.
// Database errors and an unreadable bulletin reach the caller.
double DovizKuruBul(const QString &DovizCinsi, TKurCinsleri KurCinsi, const QDateTime &Tarih, QString *Eksik = nullptr);

// Downloads the central bank's file for the date (the bulletin before it, up to 21 days back) and stores its
// currencies under the date: a new row for a currency without one, the download's rates into a row whose four
// central-bank rates are all 0; any other row is left as it is. False, storing nothing, for a date after today,
// an empty date, a failed download or a file without currencies; Hata receives why. The cancel check is asked
// between the days tried and while a download waits. Sonuc receives the download's result (dssDigerHata when none
// was tried).
bool MerkezBankasiKurlariniKaydet(const QDateTime &Tarih, QString *Hata = nullptr,
                                  const std::function<bool()> &IptalKontrolu = {},
                                  TMerkezBankasiSorguSonucu *Sonuc = nullptr);
