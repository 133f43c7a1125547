#pragma once

#include "framework/PelorinForm.h"

class QLabel;
class QStandardItemModel;
class QTableView;
class TVelnaForm;
class TvxDateEdit;

// The calculated VAT list of the working firm over a range of the working year: "Hazırla" builds it, "Yazdır"
// prints it through the print preview.
class THesaplananKDVListesi : public TPelorinForm
{
    Q_OBJECT
public:
    explicit THesaplananKDVListesi(QWidget *parent = nullptr);
    ~THesaplananKDVListesi() override;

    TVelnaForm *VelnaForm1 = nullptr;
    TvxDateEdit *aBaslangic = nullptr;
    TvxDateEdit *aBitis = nullptr;
    QTableView *grListe = nullptr;
    QStandardItemModel *mdListe = nullptr;
    QLabel *lblToplam = nullptr;

    void Hazirla();
    void Yazdir();

private:
    struct Ui;
    Ui *ui = nullptr;
};

void HesaplananKdvListesiEkraniniKaydet();
