#pragma once

#include "common/Currency.h"
#include "ledger/ListeModeli.h"

#include <QDate>
#include <QString>

#include <vector>

// The ledger's invoices per counterparty: the purchase and sales documents the Form Ba/Bs reader gathers from the
// voucher lines of the current firm and year over a period, under each counterparty of the partner file.

// One invoice, or the total of a counterparty (Toplam), or the grand total (GenelToplam); a total's Adet is the
// number of its invoices.
struct TFaturaSatiri
{
    bool Toplam = false;
    bool GenelToplam = false;
    QString VergiNo;
    QString Unvan;
    QString BelgeNo;
    QDate BelgeTarihi;
    qint32 FisNo = 0;
    QDate FisTarihi;
    QString Islem;
    Currency Tutar, KDV;
    int Adet = 0;
    Currency ToplamTutar() const { return Tutar + KDV; }
};

// The purchases ("Alış") and sales ("Satış") of the counterparties whose tax numbers lie in the range (trimmed; an
// empty bound is open, the end takes the longer numbers that start with it) over the dates: the counterparties by
// name, each one's invoices by date and number closed by its total; the invoices whose tax number the partner file
// lacks last, under "CARİ KAYDI BULUNAMAYANLAR"; the grand total at the end when there is an invoice. A document
// marked out of the notification (its number ends in "X") has no side and is left out. False with the Turkish
// message when the period is refused or the database fails.
bool FirmaBazindaFaturalariHazirla(const QDate &Bas, const QDate &Bit, const QString &VergiNo1,
                                   const QString &VergiNo2, std::vector<TFaturaSatiri> &Satirlar, QString *Hata);

class TFaturaListesiModeli : public TDegerListesiModeli<TFaturaSatiri>
{
public:
    enum TSutun {
        sVergiNo,
        sUnvan,
        sBelgeNo,
        sBelgeTarihi,
        sFisNo,
        sFisTarihi,
        sIslem,
        sTutar,
        sKDV,
        sToplam,
        sSutunSayisi
    };
    explicit TFaturaListesiModeli(QObject *sahip = nullptr);
};
