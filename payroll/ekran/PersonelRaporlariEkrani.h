#pragma once

#include "framework/PelorinForm.h"

class QStandardItemModel;
class QTableView;
class TVelnaForm;

// "PERSONEL RAPORLARI": a blank job-application or unpaid-leave form of the main window's person, from its
// particulars in the working context, completed from the personnel table.
class TPersonelRaporlari : public TPelorinForm
{
    Q_OBJECT
public:
    explicit TPersonelRaporlari(QWidget *parent = nullptr);

    TVelnaForm *VelnaForm1 = nullptr;
    QTableView *grListe = nullptr;
    QStandardItemModel *mdListe = nullptr;
    // The title of the form being printed.
    QString RaporAdi;
    // How many times the person's details were read (a known identity number is not read again).
    int OkumaSayisi = 0;

    // The title of the form of a row's number: 2 the unpaid-leave form, anything else the job application.
    static QString FormBasligi(int no);
    // The person's task, identity number, birth date and place from the personnel table into the working
    // context's record; nothing changes when no row is found.
    void PersonelBilgileriniOku();
    void FormuYazdir();
    void RaporDegiskenleriniDoldur();
};
