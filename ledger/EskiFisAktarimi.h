#pragma once

#include <QList>
#include <QStringList>

struct TCalismaBaglami;

struct TEskiFis;

// The previous version's vouchers posted through the posting service in batches, keeping their numbers, dates and
// integration codes: each is checked on its own first, so that a refused voucher leaves the rest of its batch to
// be stored. Each voucher goes to its own firm and year, with the user and database of the context. The answer holds,
// per voucher in order, why it was refused (the posting service's reasons), empty when it was stored.
QStringList EskiFisleriKaydet(const TCalismaBaglami &baglam, const QList<TEskiFis> &fisler, int grupBoyu = 1000);
