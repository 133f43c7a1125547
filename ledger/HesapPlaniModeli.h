#pragma once

#include "ledger/ListeModeli.h"
#include "ledger/MuhasebeHesapPlani.h"

// The charts' lists of both books: a copy of the prepared chart's accounts with their totals, so that what the chart
// screen shows stays as it was listed whatever happens to the chart afterwards.
template <class THesap> class THesapPlaniModeli : public TDegerListesiModeli<THesap>
{
public:
    using TDegerListesiModeli<THesap>::TDegerListesiModeli;

    template <class TPlan> void HesaplariAta(const TPlan &Plan, int Yil)
    {
        std::vector<THesap> hesaplar;
        hesaplar.reserve(size_t(Plan.Count()));
        for (int i = 0; i < Plan.Count(); ++i)
            hesaplar.push_back(*Plan.GetItem(i));
        this->SatirlariAta(std::move(hesaplar), Yil);
    }
};

// The ledger chart's list.
class TMuhasebeHesapPlaniModeli : public THesapPlaniModeli<TMuhasebeHesapKodu>
{
public:
    enum TSutun { sKod, sAd, sTur, sBorc, sAlacak, sBorcBakiye, sAlacakBakiye, sSutunSayisi };

    explicit TMuhasebeHesapPlaniModeli(QObject *sahip = nullptr);
};

// "Ana Hesap", "Grup" or "Muavin": the kind the chart screen shows.
QString MuhasebeHesapTuruAdi(const TMuhasebeHesapKodu &Hesap);
