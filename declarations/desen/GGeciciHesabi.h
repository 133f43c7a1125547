#pragma once
// The provisional income-tax return's computation and save checks, on amounts alone: the screen reads its
// fields and tables into the input, writes the result back and shows the first refusal. No widgets here.

#include "common/Currency.h"
#include "records/kodlar/GenelYordamlar.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

struct TGGeciciGirdisi
{
    Currency TicariKazancZarar, TicariKazancKar, YatirimIndirimi, SerbestMeslekZarar, SerbestMeslekKar,
        KanunenKabulEdilmeyenGiderler, MahsupGecmisYilZararlari, YatirimIndirimi2005, OncekiDonemdeHesaplanan,
        MahsupTevkifatTutari;
    // footer sums of the exemptions' profit and the deductions' amount
    Currency IstisnalarKarToplami, IndirimToplami;
    // the self-employment rows' columns summed
    Currency SerbestMeslekKarToplami, SerbestMeslekZararToplami, SerbestMeslekKesilenToplami;
    // the 4325 reduction, computed only while its page is shown
    bool Kanun4325Gorunur = false;
    Currency IsciSayisi, IndirimeEsasKazanc;
    // what the stamp duty counts
    int UnvanSayisi = 0, IsletmeHesapOzetiSayisi = 0, SerbestMeslekSayisi = 0;
    // the flat-rate tax of the working year on a base
    std::function<Currency(Currency)> GeciciVergi;
    TBeyannameDamgaVergileri Damga;
};

struct TGGeciciSonucu
{
    Currency IstisnalarKarTop, KalanTicariKazanc, KarToplami, KarVeIlavelerToplami, ZararToplami, Zarar, Kar,
        IndirimeEsasTutar, IndirimToplami, DonemZarari, GeciciVergiMatrahi, SerbestMeslekKarToplami,
        SerbestMeslekZararToplami, SerbestMeslekKesilenToplami, Matrah, Hesaplanan, OdenmesiGereken,
        MahsupTevkifatToplami, Odenecek, Devreden, DevredenHesaplanGV, DamgaVergisi;
    // the 4325 page: set only while it is shown
    bool Kanun4325 = false;
    Currency Kanun4325Matrah, Kanun4325MatrahaGoreHesaplanan, Kanun4325IndirimOrani, Kanun4325KazancaIsabetEden,
        Kanun4325Indirilecek, Kanun4325Hesaplanan;
};

TGGeciciSonucu GGeciciHesapla(const TGGeciciGirdisi &g);

// The 4325 reduction rate of a number of workers: 40 up to ten, one half more for each further worker, at most
// 60; 0 for none.
Currency Kanun4325IndirimOrani(Currency isciSayisi);

// One row of the income statement of a title: its code and "Cari Dönem".
struct TGelirTablosuSatiri
{
    QString Kod;
    Currency Deger;
};
// The codes whose value is computed from others (their cells take no typing).
bool GelirTablosuHesaplananKodMu(const QString &kod);
// The computed codes set in one pass over the rows in their order, each from the values as they stand then.
void GelirTablosunuHesapla(QList<TGelirTablosuSatiri> &satirlar);

// The operating-account summary's result: income beyond cost is profit, cost beyond income loss.
void IsletmeHesapOzetiHesapla(Currency donemBasiEmtia, Currency alinanEmtia, Currency giderler, Currency hasilat,
                              Currency digerGelirler, Currency donemSonuEmtia, Currency &zarar, Currency &kar);
// A self-employment row: revenue beyond expenses is profit, expenses beyond revenue loss.
void SerbestMeslekHesapla(Currency hasilat, Currency giderler, Currency &kar, Currency &zarar);

// The tables and fields the save checks read.
struct TGGeciciKaydi
{
    Currency TicariKazancZarar, TicariKazancKar, SerbestMeslekZarar, SerbestMeslekKar, KanunenKabulEdilmeyenGiderler;
    Currency IsciSayisi, IndirimeEsasKazanc;
    struct TIndirim
    {
        QString Turu;
        Currency Tutari;
    };
    QList<TIndirim> Indirimler;
    struct TDefterTuru
    {
        QString Unvan;
        int DefterTuru = 0;
        Currency PayOrani;
    };
    QList<TDefterTuru> DefterTurleri;
    int IsletmeHesapOzetiSayisi = 0;
    int SerbestMeslekSayisi = 0;
    QStringList IstisnaTurleri;
};

// The first refusal of a save: its number (0 for the unnumbered ones), the message as shown, the field or table
// to focus ("aTicariKazancKar", "grIndirimler" ...) and the row, -1 for none.
struct TGGeciciRetti
{
    int No = 0;
    QString Mesaj;
    QString Odak;
    int Satir = -1;
};
std::optional<TGGeciciRetti> GGeciciKayitKontrolu(const TGGeciciKaydi &k);
