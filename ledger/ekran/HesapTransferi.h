#pragma once

// The screens of moving postings between accounts and renaming an account, in either book.

#include "framework/PelorinForm.h"
#include "ledger/HesapTransferiMotoru.h"

#include <QDate>
#include <QString>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class TVelnaForm;
class TvxDateEdit;
namespace Ui {
class THesapTransferiEkrani;
}

// The screen of both tools for either book over the current firm and working year.
class THesapTransferiEkrani : public TPelorinForm
{
    Q_OBJECT
public:
    ~THesapTransferiEkrani() override;

    TVelnaForm *VelnaForm1 = nullptr;
    QLineEdit *edKaynak = nullptr;
    QLineEdit *edHedef = nullptr;
    // The transfer's range; hidden on the code move.
    TvxDateEdit *aBaslangic = nullptr;
    TvxDateEdit *aBitis = nullptr;
    QPushButton *btnUygula = nullptr;
    QLabel *lblSonuc = nullptr;

    // Asks, then runs the tool on the screen's fields; true when done.
    bool Uygula();

protected:
    THesapTransferiEkrani(QWidget *parent, THesapDefteri defter, bool kodNakli, const QString &ad,
                          const QString &baslik);

private:
    void yilaGoreAralik();
    std::unique_ptr<Ui::THesapTransferiEkrani> ui;
    THesapDefteri fDefter;
    bool fKodNakli;
};

class TMuhasebe_HesapTransferi : public THesapTransferiEkrani
{
    Q_OBJECT
public:
    explicit TMuhasebe_HesapTransferi(QWidget *parent = nullptr);
};

class TMuhasebe_HesapKoduNakli : public THesapTransferiEkrani
{
    Q_OBJECT
public:
    explicit TMuhasebe_HesapKoduNakli(QWidget *parent = nullptr);
};

class TIsletme_HesapTransferi : public THesapTransferiEkrani
{
    Q_OBJECT
public:
    explicit TIsletme_HesapTransferi(QWidget *parent = nullptr);
};

class TIsletme_HesapKoduNakli : public THesapTransferiEkrani
{
    Q_OBJECT
public:
    explicit TIsletme_HesapKoduNakli(QWidget *parent = nullptr);
};

// Registers the four screens by name with the navigator.
void HesapTransferiEkranlariniKaydet();
