#pragma once

#include "framework/PelorinForm.h"



class QStandardItemModel;
class QTableView;
class TVelnaForm;

// The twelve monthly stamp-duty amounts of the withholding return of the working year.
class TBeyanname_DamgaVergisiTanimi : public TPelorinForm
{
    Q_OBJECT
public:
    enum TSutun { sAyNo, sAy, sTutar, sSutunSayisi };

    explicit TBeyanname_DamgaVergisiTanimi(QWidget *parent = nullptr);

    TVelnaForm *VelnaForm1 = nullptr;
    QTableView *grListe = nullptr;
    QStandardItemModel *mdListe = nullptr;

    void Yukle();
    // False with the message when an amount is not a number or the rows could not be written.
    bool Kaydet();
};
