#pragma once

#include "framework/PelorinForm.h"

#include <QString>

class QStandardItemModel;
class QTableView;
class TVelnaForm;

// The operating book's chart of the current firm and year with the totals of its postings: code, name, group, VAT
// rate, net, VAT, withholding and total.
class TIslHesapPlani : public TPelorinForm
{
    Q_OBJECT
public:
    enum TSutun { sKod, sAd, sGrup, sKDVOrani, sNet, sKDV, sStopaj, sToplam, sSutunSayisi };

    explicit TIslHesapPlani(QWidget *parent = nullptr);

    TVelnaForm *VelnaForm1 = nullptr;
    QTableView *grHesaplar = nullptr;
    QStandardItemModel *mdHesaplar = nullptr;

    // Prepares the shared chart again with its totals and lists it, positioned on the code (the focused one when
    // empty; the nearest following one when the code is gone).
    void Hazirla(const QString &UzerineGidilecekHesapKodu = QString());
    QString OdaktakiHesapKodu() const;

    // New account (proposed from the focused one) and edit of the focused account.
    bool YeniHesap();
    bool HesapDuzenle();

private:
    void konumlan(const QString &kod);
};

// Re-prepares the open chart screens on the code; without one the shared chart is only emptied for the next use.
void IsletmeHesapPlaniEkraniniYenile(const QString &Kod);
