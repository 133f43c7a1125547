#pragma once

#include "framework/PelorinForm.h"
#include "payroll/Ibraname.h"

class QLabel;
class QStandardItemModel;
class QTableView;
class TVelnaForm;

// "İBRANAME": the release deed of the main window's person: the earned wage of the exit month's payslip, five
// rows typed by the user and the notice and severance pay of the severance screen (made without showing it).
// Nothing is stored.
class TSgkIbraname : public TPelorinForm
{
    Q_OBJECT
public:
    // Columns of the grid: the never filled id, the payment kind, then the six amounts.
    static constexpr int IlkTutarSutunu = 2;

    explicit TSgkIbraname(QWidget *parent = nullptr);

    TVelnaForm *VelnaForm1 = nullptr;
    QTableView *grOdemeler = nullptr;
    QStandardItemModel *mdOdemeler = nullptr;
    // The six column sums, "0,00 TL" each, below the grid.
    QLabel *lblToplamlar = nullptr;
    Bordro::TIbraname Ibraname;

    // The start step of Hazırla; false vetoes (after its message).
    bool HazirlamayaBasla();
    // The start step of Yazdır: the typed amounts taken; false, with its message, without the person.
    bool YazdirmayaBasla();
    void IbranameyiYazdir();
    void RaporDegiskenleriniDoldur();

private:
    // The eight rows of the deed into the grid, and the grid's typed amounts back into the rows.
    void satirlariGoster();
    void gridiOku();
    void toplamlariGoster();
    bool fGosteriliyor = false;
};
