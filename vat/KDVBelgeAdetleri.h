#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// The thirteen document counts the user types for a VAT period, kept in PEL_BYN_KDV. Every reader and writer goes
// through here: the columns hold the counts in the kinds' order (invoice, e-invoice, e-archive, e-ticket, retail
// receipt, self-employment receipt, waybill invoice, special invoice, passenger ticket, precious metal sale,
// currency and precious metal sale, notary receipt, revolving-fund receipt), whatever the older column names say.

inline constexpr int kKDVBelgeTuruSayisi = 13;
using TKDVBelgeSayilari = std::array<int, kKDVBelgeTuruSayisi>;

// The columns in the kinds' order.
const QStringList &KDVBelgeAdediSutunlari();

// The counts of the row stored for the period (DONEM = its first month); nullopt when there is none. Database
// errors reach the caller.
std::optional<TKDVBelgeSayilari> KDVBelgeAdetleriOku(const QString &firmaKodu, qint32 yil, int donem);
