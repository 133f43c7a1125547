#pragma once

#include "framework/PelorinForm.h"

#include <QStringList>

class QComboBox;
class TVelnaForm;

// "OFİS TOPLU TAHAKKUK": the template accrual of one payment month for every client of the current firm, their fee
// income posted into the current firm's books of the working year.
class TOfis_TopluTahakuk : public TPelorinForm
{
    Q_OBJECT
public:
    explicit TOfis_TopluTahakuk(QWidget *parent = nullptr);

    TVelnaForm *VelnaForm1 = nullptr;
    QComboBox *aAy = nullptr, *aYil = nullptr;

    void YeniDonem();
    // The clients run; the errors of the run are shown and kept in Hatalar.
    int TahakkukOlustur();
    QStringList Hatalar;
};
