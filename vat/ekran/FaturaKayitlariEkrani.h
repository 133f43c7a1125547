#pragma once

#include "framework/PelorinForm.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QStandardItemModel;
class QTableView;
class TVelnaForm;
class TvxDateEdit;

// The invoice list of the working firm: purchases or sales of a range, optionally of one counterparty;
// "Hazırla" builds it, "Yazdır" prints it.
class TFaturaKayitlari : public TPelorinForm
{
    Q_OBJECT
public:
    explicit TFaturaKayitlari(QWidget *parent = nullptr);
    ~TFaturaKayitlari() override;

    TVelnaForm *VelnaForm1 = nullptr;
    QComboBox *aIslem = nullptr;
    QLineEdit *VergiNo = nullptr;
    TvxDateEdit *aBaslangic = nullptr;
    TvxDateEdit *aBitis = nullptr;
    QTableView *grListe = nullptr;
    QStandardItemModel *mdListe = nullptr;
    QLabel *lblToplam = nullptr;

    void Hazirla();
    void Yazdir();
    // The invoices of one counterparty in a month of the working year, sales with BS; a blank number does nothing.
    static void Ac(const QString &TC, int Ay, bool BS);

private:
    void bosalt();
    struct Ui;
    Ui *ui = nullptr;
};

void FaturaKayitlariEkraniniKaydet();
