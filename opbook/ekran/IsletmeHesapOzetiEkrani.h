#pragma once

#include "framework/PelorinForm.h"
#include "opbook/IsletmeHesapOzeti.h"

// The screens of the book summary and of the goods analysis over their computations.

class QComboBox;
class QLineEdit;
class QStandardItemModel;
class QTableView;
class TVelnaForm;
class TvxTarihAraligi;

// The book summary screen: period and kind, the 24 values.
class TIsletme_IsletmeHesapOzeti : public TPelorinForm
{
    Q_OBJECT
public:
    explicit TIsletme_IsletmeHesapOzeti(QWidget *parent = nullptr);

    TVelnaForm *VelnaForm1 = nullptr;
    TvxTarihAraligi *aTarihAraligi = nullptr;
    QComboBox *cbTip = nullptr;
    QTableView *grListe = nullptr;
    QStandardItemModel *mdListe = nullptr;
    TIsletmeOzetTutarlari Ozet{};

    // Computes the summary for the filters; false with the message shown (and the grid emptied) on bad input.
    bool OzetHazirla();
};

// The goods analysis screen of one account.
class TIsletme_HesapAnalizi : public TPelorinForm
{
    Q_OBJECT
public:
    explicit TIsletme_HesapAnalizi(QWidget *parent = nullptr);

    TVelnaForm *VelnaForm1 = nullptr;
    TvxTarihAraligi *aTarihAraligi = nullptr;
    QLineEdit *edHesapKodu = nullptr;
    QTableView *grListe = nullptr;
    QStandardItemModel *mdListe = nullptr;
    TMalHesabiAnalizi Analiz{};

    bool AnalizHazirla();
};

void IsletmeHesapOzetiEkranlariniKaydet();
