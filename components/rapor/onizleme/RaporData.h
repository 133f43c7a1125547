#pragma once

// The report data module: the data set "Firma" with the whole firm row of the current firm and year, which
// designs that print firm data bind (usually to "MasterData1"). The firm selection reopens it.

#include "components/rapor/RaporVeriSeti.h"

#include <QObject>
#include <QStringList>

class TVeritabani;

namespace Rapor {

class TRaporData : public QObject
{
    Q_OBJECT
public:
    explicit TRaporData(QObject *parent = nullptr);
    ~TRaporData() override;

    // The columns offered to designs, in their order. Other columns of the firm row (the stored passwords of the
    // firm's authority accounts among them) are never read.
    static const QStringList &FirmaAlanlari();

    // Reads the row of FirmaKodu and Yil (by default the current firm's code and year) through the default
    // connection (or Vt); a firm without a row for the year gives an empty data set. Columns the table lacks are
    // left out. Database errors reach the caller.
    void FirmaBilgileriDataAc(TVeritabani *Vt = nullptr);
    void FirmaBilgileriDataAc(TVeritabani &Vt, const QString &FirmaKodu, int Yil);

    // The data set "Firma".
    TListeVeriSeti &frxFirmaBilgileri() { return fFirma; }

private:
    TListeVeriSeti fFirma;
};

// The program-wide module; created on first use.
TRaporData &RaporData();

} // namespace Rapor
