#pragma once

#include "records/kayitlar/YevmiyeKoleksiyon.h"
#include "common/Currency.h"
#include "common/Matris.h"

#include <QDate>
#include <QString>
#include <memory>

// One wage kind of the payroll, as the payroll screens keep it in memory.
class TUcretBilgisi_Hafiza
{
public:
    void Assign(const TUcretBilgisi_Hafiza &kaynak) { *this = kaynak; }

    double UcretID = -1;
    QString UcretAdi;
    bool SonrakiDonemeDevir = false; // carried into the next period
};

class TUcretListesi_Hafiza : public TSahipliKoleksiyon<TUcretBilgisi_Hafiza>
{
public:
    // The first wage kind with that id; nullptr when none.
    TUcretBilgisi_Hafiza *Find(double UcretID) const;
};

// Every wage kind of the program (shared by all firms), by name. The caller owns the list.
std::unique_ptr<TUcretListesi_Hafiza> UcretListesiniOku();

// One period of cash-register receipts. IlkZNo starts high so that the first daily closing read lowers it. The
// matrix holds a row per slip code: code, gross, VAT, sales, VAT, cash account, -, -, -, card amount, card account.
class TYazarKasaDonemi
{
public:
    TYazarKasaDonemi() : Liste(std::make_unique<TMatris>(11, 0)) {}

    quint8 IlkGun = 0, SonGun = 0;
    qint32 IlkZNo = 999999999, SonZNo = 0;
    Currency KasaToplami, KrediToplami, KDVToplami, EntegreNo;
    std::unique_ptr<TMatris> Liste;
};

// The first day of the latest payroll period of the year (-1: the working year); the zero date when there is
// none. Payroll periods are shared by all firms, so the latest one of the year is the program's.
QDate SonPersonelDonemi(qint32 Yil = -1);

// True when a journal number of the current firm and year is not the one before it plus 1 (by date and number;
// a repeated number is a break too).
bool YevmiyeNoAtlamasiVar();

// A VAT withholding ratio "a/b" split into the seller's share (100 - a/b x 100) and the withheld share, both in
// percent; both stay 1 when the ratio has no divisor.
void TevkifatOraniAyir(const QString &Oran, double &Oran1, double &Oran2);
