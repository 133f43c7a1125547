#pragma once

#include "framework/PelorinForm.h"

class QLabel;
class QStandardItemModel;
class QTableView;
class TVelnaForm;

// "BANKA MAAŞ LİSTESİ": every person of the working month of every branch with account, identity number, first
// name, surname and the net to be paid, for the bank; rows can be taken out and the list printed.
class TSgkBankaMaasListesi : public TPelorinForm
{
    Q_OBJECT
public:
    enum TSutun { gcSiraNo, gcAdiSoyadi, gcIBAN, gcTCKimlik, gcAdi, gcSoyadi, gcIlkSoyadi, gcMaasi, SutunSayisi };

    explicit TSgkBankaMaasListesi(QWidget *parent = nullptr);

    TVelnaForm *VelnaForm1 = nullptr;
    QTableView *cxGrid1 = nullptr;
    QStandardItemModel *mdListe = nullptr;
    QLabel *lbToplam = nullptr;

    void Hazirla();
    // Asks first; only a yes goes on to the removal of the selected rows.
    void CikartBasla(bool &onay);
    void Cikart();
    void Yazdir();

private:
    void numaralariYaz();
};

void BankaMaasListesiEkraniniKaydet();
