#pragma once

#include "ledger/HesapPlaniModeli.h"
#include "ledger/IsletmeHesapPlani.h"

// The operating book chart's list, the accounts with the totals of their postings.
class TIslHesapPlaniModeli : public THesapPlaniModeli<TIsletmeHesapKodu>
{
public:
    enum TSutun { sKod, sAd, sGrup, sKDVOrani, sNet, sKDV, sStopaj, sToplam, sSutunSayisi };

    explicit TIslHesapPlaniModeli(QObject *sahip = nullptr);
};
