#pragma once

#include "ledger/IsletmeHesapPlani.h"
#include "ledger/ListeModeli.h"

// The operating book chart's list: a copy of the prepared chart's accounts with the totals of their postings.
class TIslHesapPlaniModeli : public TDegerListesiModeli<TIsletmeHesapKodu>
{
public:
    enum TSutun { sKod, sAd, sGrup, sKDVOrani, sNet, sKDV, sStopaj, sToplam, sSutunSayisi };

    explicit TIslHesapPlaniModeli(QObject *sahip = nullptr);

    void HesaplariAta(const TIsletmeHesapPlani &Plan, int Yil);
};
