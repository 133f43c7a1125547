#pragma once

#include "common/Currency.h"
#include "ledger/ListeModeli.h"

#include <QDate>
#include <QString>
#include <vector>

// The trial balance of the operating book: the totals of every account over a date range, and its list.

struct TIslMizanSatiri
{
    QString HesapKodu;
    QString HesapAdi;
    bool Grup = false;
    Currency Tutar, KDV, Stopaj, Kredili;
    Currency Toplam() const { return Tutar + KDV - Stopaj; }
};

// The rows of the current firm and year over [Bas, Bit] in code order: a group account totals the accounts whose
// codes are its own followed by a blank or a dot; accounts without a line are left out unless SifirBakiyeler. False
// with a message on bad input.
bool IsletmeMizanSatirlari(const QDate &Bas, const QDate &Bit, bool SifirBakiyeler,
                           std::vector<TIslMizanSatiri> &Satirlar, QString *Hata = nullptr);

// The group accounts stand bold.
class TIslMizanModeli : public TDegerListesiModeli<TIslMizanSatiri>
{
public:
    enum TSutun { sHesapKodu, sHesapAdi, sTutar, sKDV, sStopaj, sToplam, sKredili, sSutunSayisi };

    explicit TIslMizanModeli(QObject *sahip = nullptr);
};
