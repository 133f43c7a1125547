#pragma once

#include "framework/PelorinForm.h"
#include "payroll/AsgariGecimBordrosu.h"

class QLabel;
class QStandardItemModel;
class QTableView;
class TVelnaForm;
namespace Rapor {
class TListeVeriSeti;
}

// "ASGARİ GECİM İNDİRİMİ BORDROSU": every person of the branch with a minimum-living allowance in the working
// year, month by month, printed with the year's parameters. A year the dated payroll file gives no allowance rules
// for is not prepared: the screen says so and prints nothing.
class TSgkAsgariGecimIndirimi : public TPelorinForm
{
    Q_OBJECT
public:
    explicit TSgkAsgariGecimIndirimi(QWidget *parent = nullptr);

    TVelnaForm *VelnaForm1 = nullptr;
    QTableView *grListe = nullptr;
    QStandardItemModel *mdListe = nullptr;
    QLabel *lblDurum = nullptr;
    // The footer: the base, the monthly amount and the year's allowance summed.
    QLabel *lblToplamlar = nullptr;
    // The data set "tbAsgariGecimIndirimi", in list-record order.
    Rapor::TListeVeriSeti *tbAsgariGecimIndirimi = nullptr;
    Bordro::TAsgariGecimBordrosu Bordro;
    // False after a refused preparation: nothing is printed.
    bool Hazir = false;

    static QStringList AlanAdlari();

    void BordroyuHazirla();
    void OranlariGoster();
    void BordroyuYazdir();
    void RaporDegiskenleriniDoldur();
};
