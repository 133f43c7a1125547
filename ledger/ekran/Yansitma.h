#pragma once

// The screen of the reflection vouchers: the definitions, the period's shares and the voucher.

#include "common/Currency.h"
#include "framework/PelorinForm.h"
#include "ledger/YansitmaMotoru.h"

#include <QDate>
#include <QList>
#include <QString>

#include <memory>

class QLabel;
class QStandardItemModel;
class QTableView;
class TVelnaForm;
class TvxDateEdit;
namespace Ui {
class TMuhasebe_Yansitma7A7B;
}

void YansitmaEkraniniKaydet();

class TMuhasebe_Yansitma7A7B : public TPelorinForm
{
    Q_OBJECT
public:
    explicit TMuhasebe_Yansitma7A7B(QWidget *parent = nullptr);
    ~TMuhasebe_Yansitma7A7B() override;

    TvxDateEdit *aBaslangic = nullptr;
    TvxDateEdit *aBitis = nullptr;
    QTableView *gvSatirlar = nullptr;
    QStandardItemModel *mdSatirlar = nullptr;
    QLabel *lblSonuc = nullptr;
    // the firm and year's definitions, edited in place and saved together
    QTableView *gvTanimlar = nullptr;
    QStandardItemModel *mdTanimlar = nullptr;

    bool TanimlariYukle();
    void TanimSatiriEkle();
    bool TanimlariKaydet();
    bool TutarlariHazirla();
    // Shows the shares, asks for confirmation and posts the voucher.
    bool FisOlustur();

private:
    std::unique_ptr<Ui::TMuhasebe_Yansitma7A7B> ui;
    TVelnaForm *VelnaForm1 = nullptr;
    TYansitma fVeri;
};
