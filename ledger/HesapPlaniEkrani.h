#pragma once

#include "framework/PelorinForm.h"

#include <QString>

// The chart-of-accounts screen, the ledger account dialogs and the product dialog.

class QStandardItemModel;
class QTableView;
class TVelnaForm;

// The chart of accounts of the current firm and year with its totals: code, name, kind, debit, credit and balance.
class TMuhasebe_HesapPlani : public TPelorinForm
{
    Q_OBJECT
public:
    enum TSutun { sKod, sAd, sTur, sBorc, sAlacak, sBorcBakiye, sAlacakBakiye, sSutunSayisi };

    explicit TMuhasebe_HesapPlani(QWidget *parent = nullptr);

    TVelnaForm *VelnaForm1 = nullptr;
    QTableView *grHesaplar = nullptr;
    QStandardItemModel *mdHesaplar = nullptr;

    // Prepares the shared chart again with all fields and lists it, positioned on the code (the focused one when
    // empty; the nearest following one when the code is gone).
    void Hazirla(const QString &UzerineGidilecekHesapKodu = QString());
    QString OdaktakiHesapKodu() const;

    // The operations: new account (proposed under the focused one), edit and delete of the focused account.
    bool YeniHesap();
    bool HesapDuzenle();
    bool HesapSil();

private:
    void konumlan(const QString &kod);
};

// Re-prepares the open chart screen on the code; without one the shared chart is only emptied for the next use.
void MuhasebeHesapPlaniEkraniniYenile(const QString &Kod);

// Registers the screens by name with the navigator.
void HesapPlaniEkranlariniKaydet();
