#pragma once

// The operating book's print screen: the book of a date range with its summary page, prepared, shown and written
// as a PDF file.

#include "ledger/ekran/DefterEkrani.h"
#include "opbook/IsletmeDefteriSayfalari.h"

#include <memory>

class QComboBox;
class TvxDateEdit;
namespace Ui {
class TIsletme_IsletmeDefteri;
}

class TIsletme_IsletmeDefteri : public TDefterEkrani
{
    Q_OBJECT
public:
    explicit TIsletme_IsletmeDefteri(QWidget *parent = nullptr);
    ~TIsletme_IsletmeDefteri() override;

    TvxDateEdit *edBaslangic = nullptr;
    TvxDateEdit *edBitis = nullptr;
    QComboBox *cbTip = nullptr;

protected:
    bool defterHazirla(Rapor::THazirRapor &Defter, QString &Hata) override;

private:
    std::unique_ptr<Ui::TIsletme_IsletmeDefteri> ui;
};

void IsletmeDefteriEkraniniKaydet();
