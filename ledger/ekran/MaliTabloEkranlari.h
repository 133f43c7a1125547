#pragma once

// The statement screens and the closing screen of the income accounts.

#include "framework/PelorinForm.h"
#include "ledger/MaliTablolar.h"

#include <memory>

class QCheckBox;
class QLabel;
class QStandardItemModel;
class QTableView;
class TDipNotSayfasi;
class QTabWidget;
class TVelnaForm;
class TvxDateEdit;

// The statement screens over the current firm and year: the range, the comparative flag, one row per line with its
// current and previous values.
class TMaliTabloEkrani : public TPelorinForm
{
    Q_OBJECT
public:
    enum TSutun { sKod, sBaslik, sCari, sOnceki, sSutunSayisi };

    TVelnaForm *VelnaForm1 = nullptr;
    TvxDateEdit *aBaslangic = nullptr;
    TvxDateEdit *aBitis = nullptr;
    QCheckBox *cbKarsilastirmali = nullptr;
    QLabel *lblFark = nullptr;
    QTableView *grSatirlar = nullptr;
    QStandardItemModel *mdSatirlar = nullptr;
    // the statement's lines and the "Dipnotlar" page
    QTabWidget *pcSayfalar = nullptr;
    TDipNotSayfasi *tsDipnotlar = nullptr;
    std::unique_ptr<TMuhasebeHesapPlani> Plan;

    // Prepares the statement for the screen's range; false with a message on bad input.
    bool TabloHazirla();
    void Hazirla() override { TabloHazirla(); }
    // The shown lines through the print preview, the range as the report's period.
    void TabloYazdir();
    // The shown text of a line's column; empty when the line is not listed.
    QString Hucre(const QString &Kod, int Sutun) const;

protected:
    TMaliTabloEkrani(QWidget *parent, const QString &ad, const QString &baslik, bool bilanco);

private:
    bool fBilanco;
    QString fBaslik;
};

class TMuhasebe_Bilanco : public TMaliTabloEkrani
{
    Q_OBJECT
public:
    explicit TMuhasebe_Bilanco(QWidget *parent = nullptr);
};

class TMuhasebe_GelirTablosu : public TMaliTabloEkrani
{
    Q_OBJECT
public:
    explicit TMuhasebe_GelirTablosu(QWidget *parent = nullptr);
};

// The closing screen: the date and the command that writes the voucher.
class TMuhasebe_GelirHesaplarininKapanisi : public TPelorinForm
{
    Q_OBJECT
public:
    explicit TMuhasebe_GelirHesaplarininKapanisi(QWidget *parent = nullptr);

    TVelnaForm *VelnaForm1 = nullptr;
    TvxDateEdit *aTarih = nullptr;
    QLabel *lblSonuc = nullptr;

    // Asks, then writes the voucher; true when written.
    bool KapanisYap();
};

// Registers the screens by name with the navigator.
void MaliTabloEkranlariniKaydet();
