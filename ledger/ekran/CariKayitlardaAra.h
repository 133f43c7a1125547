#pragma once

// The search in the general-ledger records of the working firm and year: voucher lines by amount and text.

#include "common/Currency.h"
#include "framework/UsteAcilanForm.h"

#include <QString>

class QPushButton;
class QTableView;
class TvxCurrencyEdit;
class TvxTextEdit;

// The voucher of the chosen line.
struct TKayitlardaAraSecimi
{
    int ID = -1;
    Currency FisNo;
};

class TKayitlardaAra_Sanal : public TUsteAcilanBazForm
{
    Q_OBJECT
public:
    explicit TKayitlardaAra_Sanal(QWidget *ebeveyn = nullptr);

    TvxCurrencyEdit *aTutar = nullptr;
    TvxTextEdit *aMetin = nullptr;
    QPushButton *btnAra = nullptr;
    QTableView *grSonuc = nullptr;
    QLabel *lblSonuc = nullptr;
    TKayitlardaAraSecimi Secilen;

    // Shows the dialog with the amount prefilled (none when 0); true when a line was chosen to open its voucher.
    bool Execute(double Tutar = 0);
    // Lines of the firm and year whose debit or credit is the amount (when given) and whose description, document
    // number, account code or tax number holds the text (when given); their count.
    int Ara();

protected:
    void KayitGerceklestir() override;
};

// The dialog over the work area; true when a line was chosen, its voucher in Secilen.
bool KayitlardaAra(double Tutar, TKayitlardaAraSecimi &Secilen);
