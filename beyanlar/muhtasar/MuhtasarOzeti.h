#pragma once

#include "framework/PelorinForm.h"

#include <QDate>

class QComboBox;
class QStandardItemModel;
class QTableView;
class TVelnaForm;

// The return summary "MUHTASAR BEYANNAME ÖZETİ (İCMAL)": the records of a month or quarter by kind and month.
class TBeyanname_MuhtasarOzeti : public TPelorinForm
{
    Q_OBJECT
public:
    enum TSutun { sDonem, sBrut, sStopaj, sKDV, sKesinti, sNet, sDamga, sIsci, sGun, sAdet, sSutunSayisi };

    explicit TBeyanname_MuhtasarOzeti(QWidget *parent = nullptr);

    TVelnaForm *VelnaForm1 = nullptr;
    QComboBox *aDonemTuru = nullptr;
    QComboBox *aDonem = nullptr;
    QTableView *grListe = nullptr;
    QStandardItemModel *mdListe = nullptr;

    // The period's first and last day.
    void DonemAl(QDate &bas, QDate &son) const;
    void Hazirla();
    void ListeYazdir();

private:
    void donemleriKur();
};
