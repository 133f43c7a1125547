/*
 * Numbers the screen commands from zero and packs a choice of them into a bit set.
 */
#pragma once

#include <bitset>
#include <initializer_list>

// The commands a screen can offer; the order fixes the bit numbers of the command sets.
enum TKullanilanKomut : int {
    // The caption table in Islem.cpp is positional, so a command inserted here needs its row at
    // the same place there.
    kkYeni,
    kkHazirla,
    kkEkle,
    kkKayit,
    kkFarkliKayit,
    kkSil,
    kkTumunuSil,
    kkYazdir,
    kkGonder,
    kkOnIzleme,
    kkDetaylar,
    kkEntegre,
    kkEntegreAyarlari,
    kkOranlar,
    kkBul,
    kkSonrakiniBul,
    kkKapat,
    kkInterneteGonder,
    kkDuzenle,
    kkCikart,
    kkTaksitlendir,
    kkGuvenlik,
    kkDovizKuruAl,
    kkDosyalar,
    kkBaslat,
    kkDisaAktar,
    kkIceAktar,
    kkKopyala,
    kkYapistir,
    kkKes,
    kkAc,
    kkOturumAc,
    kkOturumKapat,
    kkSorgula
};
// Holds only while kkSorgula is last; it sizes the bit set and the operation tables.
constexpr int KomutSayisi = kkSorgula + 1;

using TKullanilanKomutlar = std::bitset<KomutSayisi>;

inline TKullanilanKomutlar Komutlar(std::initializer_list<TKullanilanKomut> komutlar)
{
    TKullanilanKomutlar sonuc;
    for (TKullanilanKomut k : komutlar)
        sonuc.set(k);
    return sonuc;
}
