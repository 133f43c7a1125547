#pragma once

// The journal and general-ledger books: screens that prepare a book of a date range from the voucher lines, show
// its pages and write them as a PDF file.

#include "ledger/ekran/DefterEkrani.h"
#include "ledger/YevmiyeDefteri.h"

#include <memory>

class TvxDateEdit;
namespace Ui {
class TMuhasebe_Defter;
}

// One of the two books, by kind.
class TMuhasebe_Defter : public TDefterEkrani
{
    Q_OBJECT
public:
    enum TDefterTuru { dtYevmiye, dtKebir };

    TMuhasebe_Defter(TDefterTuru Tur, QWidget *parent = nullptr);
    ~TMuhasebe_Defter() override;

    TvxDateEdit *edBaslangic = nullptr;
    TvxDateEdit *edBitis = nullptr;

protected:
    bool defterHazirla(Rapor::THazirRapor &Defter, QString &Hata) override;

private:
    bool yaz(Rapor::TSayfaHedefi &Hedef, QString &Hata);

    TDefterTuru fTur;
    std::unique_ptr<Ui::TMuhasebe_Defter> ui;
};

class TMuhasebe_YevmiyeDefteri : public TMuhasebe_Defter
{
    Q_OBJECT
public:
    explicit TMuhasebe_YevmiyeDefteri(QWidget *parent = nullptr) : TMuhasebe_Defter(dtYevmiye, parent) {}
};

class TMuhasebe_KebirDefteri : public TMuhasebe_Defter
{
    Q_OBJECT
public:
    explicit TMuhasebe_KebirDefteri(QWidget *parent = nullptr) : TMuhasebe_Defter(dtKebir, parent) {}
};

// Registers the screens by name with the navigator.
void DefterEkranlariniKaydet();
