#pragma once

// The payroll engine behind the readers below it: the office accruals' premium totals and the withholding
// returns' payroll service. Each call reads the engine once.

#include "beyanlar/muhsgk/Bordro.h"
#include "database/CalismaBaglami.h"
#include "records/kayitlar/BuroTahakkuklari.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

namespace Bordro {

// The premium-document totals of the firm's period that begins on donem, read with every branch and nature 0;
// nullopt when the payroll has no such period. A payroll missing a period's mandatory parameter throws naming it.
std::optional<TAylikPrimBelgeleriToplamlari> AylikPrimToplamlariniOku(TCalismaBaglami baglam, const QDate &donem);

// The periods of the selection with their selected employees and payslips, in date order.
QList<TBordroDonemi> BeyanBordroDonemleri(TCalismaBaglami baglam, const TBordroSecimi &secim);
// The totals of a withholding wage kind (-1: all) of the periods from bas to bit.
TBordroToplamlari BeyanBordroToplamlari(TCalismaBaglami baglam, const TBordroSecimi &secim, int ucretTuru,
                                        const QDate &bas, const QDate &bit);

} // namespace Bordro
