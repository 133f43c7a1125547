#pragma once

// The inventory book's screen: the balances of the chart on a day of the year, prepared, shown and written as a
// PDF file.

#include "ledger/ekran/DefterEkrani.h"
#include "ledger/EnvanterDefteriSayfalari.h"

#include <memory>

class TvxDateEdit;
namespace Ui {
class TMuhasebe_EnvanterDefteri;
}

class TMuhasebe_EnvanterDefteri : public TDefterEkrani
{
    Q_OBJECT
public:
    explicit TMuhasebe_EnvanterDefteri(QWidget *parent = nullptr);
    ~TMuhasebe_EnvanterDefteri() override;

    TvxDateEdit *edTarih = nullptr;

protected:
    bool defterHazirla(Rapor::THazirRapor &Defter, QString &Hata) override;
    // The working year's last day and a file named after the firm in the user's documents.
    void varsayilanlar() override;

private:
    bool yaz(Rapor::TSayfaHedefi &Hedef, QString &Hata);

    std::unique_ptr<Ui::TMuhasebe_EnvanterDefteri> ui;
};

void EnvanterDefteriEkraniniKaydet();
