#pragma once

#include "ledger/FisOrtak.h"

#include <QByteArray>
#include <QString>

#include <functional>

// The voucher screens' messages over the recovery file.
namespace FisOrtak {

void Uyar(const QString &metin);
// On opening: a recovery file is offered back with soru; refused, it is removed. One of more than 32 MB is not
// offered, and one that yukle cannot take is set aside beside it (never over an earlier one) and the user told,
// with yukle's reason when it gives one.
void KurtarmaDosyasiniDenetle(const QString &dosya, const QString &soru,
                              const std::function<bool(const QByteArray &veri, QString &neden)> &yukle);

} // namespace FisOrtak
