#pragma once

#include "framework/PelorinForm.h"

class QComboBox;
class QLabel;
class QStandardItemModel;
class QTableView;
class TVelnaForm;
class TvxDateEdit;

// The inspection form of the deductible VAT list over a range of the working year: a summary by seller or the
// purchase documents by seller or by date; "Hazırla" builds it, "Yazdır" prints it.
class TIncelemeKDVListesi : public TPelorinForm
{
    Q_OBJECT
public:
    explicit TIncelemeKDVListesi(QWidget *parent = nullptr);
    ~TIncelemeKDVListesi() override;

    TVelnaForm *VelnaForm1 = nullptr;
    TvxDateEdit *aBaslangic = nullptr;
    TvxDateEdit *aBitis = nullptr;
    QComboBox *aRaporTuru = nullptr;
    QTableView *grListe = nullptr;
    QStandardItemModel *mdListe = nullptr;
    QLabel *lblToplam = nullptr;

    void Hazirla();
    void Yazdir();

private:
    void bosalt();
    struct Ui;
    Ui *ui = nullptr;
};

void IncelemeKdvListesiEkraniniKaydet();
