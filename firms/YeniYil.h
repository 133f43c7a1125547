#pragma once

#include "framework/PelorinForm.h"

#include <QString>
#include <QStringList>

class QLabel;
class QPushButton;
class TVelnaForm;
class TVeriTAsarimi;

// The firm's tables a new year starts from, in the order they are carried: the list row, the record, branches,
// partners, both charts of accounts and the quick-voucher templates.
extern const QStringList YeniYilTablolari;
// The columns of a chart that hold the closing year's amounts: they stay behind, the new year starts empty.
extern const QStringList YeniYilaTasinmayanAlanlar;

// Carries a firm's year into the next one in one transaction, every column of the schema but the key and the
// year: the old year stays as it is, and either every table is carried or none. A next year that already holds
// any of the firm's rows is refused. The answer is the reason nothing was carried, empty when it was.
QString YeniYilaDevret(const QString &FirmaKodu, int KaynakYil, const TVeriTAsarimi *Tasarim = nullptr);

// The screen "Yeni Yıla Devir" of the working firm and year.
class TBuro_YeniYilaDevir : public TPelorinForm
{
    Q_OBJECT
public:
    explicit TBuro_YeniYilaDevir(QWidget *parent = nullptr);

    TVelnaForm *VelnaForm1 = nullptr;
    QLabel *lblBilgi = nullptr;
    QPushButton *btnDevret = nullptr;

    void EkraniHazirla();
    // Asks, then carries; the answer is the reason nothing was carried, empty when it was or the user declined.
    QString Devret();
};

void YeniYilSinifiniKaydet();
