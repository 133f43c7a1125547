#pragma once

// The screen of the cost-of-goods-sold voucher: the figures read first, the closing stock typed against them.

#include "common/Currency.h"
#include "framework/PelorinForm.h"
#include "ledger/SatilanMalinMaliyetiMotoru.h"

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
class TMuhasebe_SatilanMalinMaliyeti;
}

void SatilanMalinMaliyetiEkraniniKaydet();

class TMuhasebe_SatilanMalinMaliyeti : public TPelorinForm
{
    Q_OBJECT
public:
    explicit TMuhasebe_SatilanMalinMaliyeti(QWidget *parent = nullptr);
    ~TMuhasebe_SatilanMalinMaliyeti() override;

    TvxDateEdit *aTarih = nullptr;
    QTableView *gvStoklar = nullptr;
    QStandardItemModel *mdStoklar = nullptr;
    QLabel *lblToplam = nullptr;
    QLabel *lblSonuc = nullptr;

    // Reads the figures into the grid; the closing stock column is the one to type in.
    bool TutarlariHazirla();
    // Shows the figures, asks for confirmation and posts the voucher.
    bool FisOlustur();

private:
    QDate tarih() const;
    bool gridOku(TSatilanMalinMaliyeti &s);
    void toplamiGoster();
    std::unique_ptr<Ui::TMuhasebe_SatilanMalinMaliyeti> ui;
    TVelnaForm *VelnaForm1 = nullptr;
    TSatilanMalinMaliyeti fVeri;
    QDate fHazirTarih;
    bool fDolduruluyor = false;
};
