#pragma once

#include "framework/PelorinForm.h"

#include <QDate>
#include <QStringList>

class QComboBox;
class QStandardItemModel;
class QTableView;
class TVelnaForm;
namespace Rapor {
class TModelVeriSeti;
}

// The field names the print's data set gives the summary's columns, in their order.
QStringList MuhtasarOzetiRaporAlanlari();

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
    // The summary's lines as the print's data set "Liste".
    Rapor::TModelVeriSeti *fRaporListesi = nullptr;
};
