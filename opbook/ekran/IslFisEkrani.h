#pragma once

// The operating book's voucher screen: an expense or income voucher, read, checked and written through the posting
// service.

#include "ledger/ekran/FisEkraniTemeli.h"

#include <QString>

#include <memory>

class QLabel;

namespace Ui {
class TIslFisEkrani;
} // namespace Ui

// The voucher screen: header, line grid with each line's total (net + VAT - withholding) and the voucher's totals,
// the account picker, the "@" account wizard and the VAT from the account's rate, the save as one operation and
// the crash-recovery file of the unsaved voucher.
class TIslFisEkrani : public TFisEkraniTemeli
{
    Q_OBJECT
    Q_PROPERTY(int FisTuru READ FisTuru WRITE SetFisTuru)
public:
    explicit TIslFisEkrani(QWidget *sahip = nullptr);
    ~TIslFisEkrani() override;

    QLabel *lblSiraNo = nullptr;
    QLabel *lblNet = nullptr;
    QLabel *lblKDV = nullptr;
    QLabel *lblStopaj = nullptr;
    QLabel *lblKredili = nullptr;
    QLabel *lblToplam = nullptr;

    int FisTuru() const;
    // A new voucher changes kind; with a stored one open the screen turns to a new voucher of that kind.
    void SetFisTuru(int tur);
    // Loads the voucher of that record id (or of that number, FNo four-decimal fixed point, in the screen's kind);
    // false, after telling the user, when there is none.
    Q_INVOKABLE bool Yukle(int ArananID, qint64 FNo) { return fisAc(ArananID, FNo); }
    static QString KurtarmaDosyasi();

protected:
    TEntegrasyon ekranFisi() const override;
    QString kurtarmaDosyasi() const override { return KurtarmaDosyasi(); }
    QString kurtarmaSorusu() const override;
    void durumGoster() override;

private:
    std::unique_ptr<Ui::TIslFisEkrani> ui;
};

// Registers the operating book's chart, voucher list and voucher screen by name with the navigator.
void IsletmeFisEkranlariniKaydet();
