#pragma once

#include "common/Currency.h"
#include "database/Firma.h"

#include <QDate>
#include <QString>

#include <array>

// Two computations over the operating book: the goods analysis of one account and the summary of the whole book
// for a period. No widgets; their screens are in opbook/ekran/IsletmeHesapOzetiEkrani.h.

class TIsletmeHesapPlani;

// THesapOzetiTipi (database/Firma.h): fiscal (hotMali) leaves the expenses the law does not accept out of the
// expenses, commercial (hotTicari) counts them.

// The goods accounts, their group accounts among them: any of them may carry the stock values.
bool IslMalHesabiMi(TIslHesapGrubu g);

// The totals of the book over a period, as the book's summary page shows them.
struct TIsletmeHesapOzeti
{
    Currency fGiderler;
    Currency fAmortismanGiderleri;
    Currency fDonemBasi;
    Currency fMalAlis;
    Currency fMalAlisIade;
    Currency fNetAlis;
    Currency fGelirler;
    Currency fMalSatis;
    Currency fMalSatisIade;
    Currency fNetSatis;
    Currency fDonemSonuStok;
    Currency fKarZarar;
    Currency fKanunenKabulEdilmeyenGiderler;
    Currency fKar;
    Currency fZarar;
    Currency fGiderAraToplam;
    Currency fGelirAraToplam;
    Currency fGiderToplam;
    Currency fGelirToplam;
    Currency fGVTevkifat;
    Currency fKredili;
};

// The summary computed from a chart prepared with balances over a period ending on bit. The closing stock is the
// counted one when the period ends on 31 December and a count is recorded, else the stock the margins estimate.
TIsletmeHesapOzeti IsletmeHesapOzetiHesapla(const TIsletmeHesapPlani &plan, THesapOzetiTipi tip, const QDate &bit);

// The 24 values the callers read, in this order.
enum TIsletmeOzetAlani {
    ioDonemBasi,
    ioMalAlis,
    ioMalAlisIade,
    ioDonemBasiArtiNetAlis,
    ioGiderler,
    ioAmortisman,
    ioGiderAraToplam,
    ioKar,
    ioGiderToplam,
    ioGelirler,
    ioMalSatis,
    ioMalSatisIade,
    ioNetSatisArtiGelirler,
    ioDonemSonuStok,
    ioGelirAraToplam,
    ioZarar,
    ioGelirToplam,
    ioSatilanMalMaliyeti,
    ioGelirArtiMalSatis,
    ioGiderArtiMalAlis,
    ioKredili,
    ioNetAlis,
    ioNetSatis,
    ioGVTevkifat,
    ioAlanSayisi
};
using TIsletmeOzetTutarlari = std::array<Currency, ioAlanSayisi>;

// The captions of the 24 values.
QString IsletmeOzetAlanAdi(int alan);

// The summary of a firm's book: an empty firm code means the current firm, year -1 the working year; a zero date
// the year's first or last day. The end date comes before the start date, as the callers pass them. False, with
// the values cleared and a Turkish message in Hata, for no firm, a reversed range or a database fault.
bool IsletmeHesapOzetiHazirla(const QString &FirmaKodu, qint32 Yil, THesapOzetiTipi Tip, TIsletmeOzetTutarlari &Ozet,
                              const QDate &BitisTarihi, const QDate &BaslangicTarihi, QString *Hata = nullptr);

// The goods analysis of one account, in the order its report prints it.
enum TMalAnalizAlani {
    maDonemBasiMevcudu,
    maDonemBasiMiktari,
    maAlisTutari,
    maAlisMiktari,
    maAlisKDV,
    maAlisIadeTutari,
    maAlisIadeMiktari,
    maAlisIadeKDV,
    maSatisTutari,
    maSatisMiktari,
    maSatisKDV,
    maSatisIadeTutari,
    maSatisIadeMiktari,
    maSatisIadeKDV,
    maNetAlisMiktari,
    maNetSatisMiktari,
    maNetAlisTutari,
    maNetSatisTutari,
    maSatilanMalMaliyeti,
    maBrutKar,
    maBrutZarar,
    maDonemSonuMiktari,
    maDonemSonuMevcudu,
    maAlanSayisi
};
// Amounts and quantities alike on the fixed point, as the book holds them.
using TMalHesabiAnalizi = std::array<Currency, maAlanSayisi>;

QString MalAnalizAlanAdi(int alan);

// Purchases, returns and sales of one goods account between two dates (zero dates: the year's bounds), the cost
// of the goods sold by the margin of the account's first part (up to a blank or a dot) and the closing stock.
// Lines on "153 01" count for 153, lines on 1530 do not. A passed chart is used as it is (prepared with balances);
// without one a chart of that account is prepared. An account missing from the chart gives all zeros. False with a
// message on no firm or a reversed range.
bool IsletmeHesapAnaliziHazirla(const QString &FirmaKodu, qint32 Yil, const QString &HesapKodu, QDate Baslangic,
                                QDate Bitis, const TIsletmeHesapPlani *Plan, TMalHesabiAnalizi &Analiz,
                                QString *Hata = nullptr);
