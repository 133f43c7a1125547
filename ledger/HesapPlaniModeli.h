#pragma once

#include "ledger/ListeModeli.h"
#include "ledger/MuhasebeHesapPlani.h"

// The ledger chart's list: a copy of the prepared chart's accounts with their totals, so that what the chart
// screen shows stays as it was listed whatever happens to the chart afterwards.
class TMuhasebeHesapPlaniModeli : public TDegerListesiModeli<TMuhasebeHesapKodu>
{
public:
    enum TSutun { sKod, sAd, sTur, sBorc, sAlacak, sBorcBakiye, sAlacakBakiye, sSutunSayisi };

    explicit TMuhasebeHesapPlaniModeli(QObject *sahip = nullptr);

    void HesaplariAta(const TMuhasebeHesapPlani &Plan, int Yil);
};

// "Ana Hesap", "Grup" or "Muavin": the kind the chart screen shows.
QString MuhasebeHesapTuruAdi(const TMuhasebeHesapKodu &Hesap);
