#pragma once

// The screen of the year-end closing of a ledger firm and the opening of its next year.

#include "common/Currency.h"
#include "framework/PelorinForm.h"
#include "ledger/BilancoKapanisiMotoru.h"
#include "ledger/MuhasebeHesapPlani.h"

#include <QDate>
#include <QList>
#include <QString>

class QLabel;
class QPushButton;
class TVelnaForm;
class TvxDateEdit;
class QLineEdit;

// The screen: the closing date, the tax of the period, the closing command and the opening command of the next
// year, enabled once that year exists.
class TMuhasebe_BilancoKapanisi : public TPelorinForm
{
    Q_OBJECT
public:
    explicit TMuhasebe_BilancoKapanisi(QWidget *parent = nullptr);
    ~TMuhasebe_BilancoKapanisi() override;

    TVelnaForm *VelnaForm1 = nullptr;
    TvxDateEdit *aTarih = nullptr;
    QLineEdit *aVergi = nullptr;
    QPushButton *btnKapanis = nullptr;
    QPushButton *btnAcilis = nullptr;
    QLabel *lblSonuc = nullptr;

    void EkraniHazirla();
    // Ask, then write; true when written.
    bool KapanisYap();
    bool AcilisYap();

private:
    struct Ui;
    Ui *ui = nullptr;
};

void BilancoKapanisiEkraniniKaydet();
