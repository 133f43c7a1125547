#pragma once

#include "common/Currency.h"

#include <QDate>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

class QElapsedTimer;
class TVeritabani;
class TVeritabaniHatasi;

// What the two voucher screens (general ledger and operating book) share: the stored values of their rows, the
// cells' texts, the voucher's own write transaction and the held-counter retry, and the crash-recovery file.
namespace FisOrtak {

// The program's database; without one a database error.
TVeritabani *Veritabani();
// The voucher's own write: nowait, so that a counter row another workstation holds is noticed and tried again.
QStringList YazmaParametreleri();
// A voucher write failed on e: true when it was a held counter row and the wait is not over (try again after
// NumaraIcinBekle); a held row after the wait raises the message that the voucher was not written; false for any
// other error (the caller raises it).
bool NumaraKilidindeYenidenDene(const TVeritabaniHatasi &e, const QElapsedTimer &sure, int deneme);

QVariant Para(Currency c);
Currency ParaOku(const QVariant &v);
// An empty or zero date is stored as null and read back as an invalid date.
QVariant TarihDegeri(const QDate &d);
QDate TarihDegeriOku(const QVariant &v);
QString Metin(const QVariant &v);

void Uyar(const QString &metin);
bool FirmaSecili();
// Cells: amounts without grouping so that they read back exactly; blank numbers and dates are none.
QString TutarYaz(Currency c);
QString SayiYaz(double d);
QString TarihYaz(const QDate &d);
bool TarihMetniOku(const QString &metin, QDate &sonuc);
bool TutarMetniOku(const QString &metin, Currency &sonuc);
bool SayiMetniOku(const QString &metin, double &sonuc);

// The rows of a voucher grid for the recovery file: every row with a text in a column that counts (all columns
// when sayilir is empty), each as its cells' texts.
QJsonArray KurtarmaSatirlari(int satirSayisi, int sutunSayisi,
                             const std::function<QString(int satir, int sutun)> &hucre,
                             const std::function<bool(int sutun)> &sayilir = {});
// Written whole or not at all (a crash while writing leaves the previous file), readable by its owner alone; the
// current firm and year go with it.
void KurtarmaYaz(const QString &dosya, const QJsonObject &baslik, const QJsonArray &satirlar);
// The whole file checked before anything is used: its version, the current firm and year, a valid date and voucher
// number in the header, every row of sutunSayisi texts.
bool KurtarmaOku(const QByteArray &veri, int sutunSayisi, QJsonObject &baslik, QDate &tarih, qint64 &fisNo,
                 QList<QStringList> &satirlar);
// On opening: a recovery file is offered back with soru; refused, it is removed; one that yukle cannot take is set
// aside beside it (never over an earlier one) and the user told.
void KurtarmaDosyasiniDenetle(const QString &dosya, const QString &soru,
                              const std::function<bool(const QByteArray &veri)> &yukle);

} // namespace FisOrtak
