#pragma once

// The financial analysis of the statements: vertical and horizontal analysis of the balance sheet and the income
// statement, the ratios, and the funds-flow statement between two balance sheets.

#include "common/Currency.h"
#include "ledger/MuhasebeHesapPlani.h"

#include <QList>
#include <QString>
#include <memory>

// An exact ratio of two amounts, kept as the pair; undefined when the denominator is zero.
struct TOran
{
    Currency Pay;
    Currency Payda;
    bool Tanimli() const { return Payda != Currency(); }
    // The value times carpan rounded half away from zero to basamak decimals, as a count of 10^-basamak; 0 when
    // undefined.
    qint64 Yuvarlanmis(int basamak, qint64 carpan = 1) const;
    // "2,00", with yuzde the share in percent ("40,00"); "—" when undefined.
    QString Metin(bool yuzde = false) const;
};

// One line of a statement with its vertical and horizontal analysis.
struct TAnalizSatiri
{
    QString Kod;
    QString Baslik;
    bool AraToplam = false;
    TMuhHesapPlaniTabloHesapTuru Taraf = thtTanimsiz;
    Currency Cari;
    Currency Onceki;
    // the line's share of the base: the side's total on the balance sheet, net sales on the income statement
    TOran CariPay;
    TOran OncekiPay;
    // current less previous, and that against the previous value's size
    Currency Degisim;
    TOran DegisimOrani;
};

// Over a chart from BilancoHesapPlaniHazirla / GelirTablosuHesapPlaniHazirla (comparative for the previous
// columns), the layout's lines in order; empty for no chart.
QList<TAnalizSatiri> BilancoAnalizi(const TMuhasebeHesapPlani *Bilanco);
QList<TAnalizSatiri> GelirTablosuAnalizi(const TMuhasebeHesapPlani *GelirTablosu);

enum TOranGrubu { ogLikidite, ogMaliYapi, ogFaaliyet, ogKarlilik };

// One ratio of the analysis with the formula it is computed by.
struct TOranSatiri
{
    TOranGrubu Grup = ogLikidite;
    QString Adi;
    QString Formul;
    TOran Cari;
    TOran Onceki;
    // a share shown in percent rather than a times figure
    bool Yuzde = false;
};

QString OranGrubuAdi(TOranGrubu Grup);

// The liquidity, financial-structure, activity and profitability ratios over the balance sheet and the income
// statement (comparative for the previous column); period-end figures stand for the averages.
QList<TOranSatiri> OranAnalizi(const TMuhasebeHesapPlani *Bilanco, const TMuhasebeHesapPlani *GelirTablosu);

// One line of the funds-flow statement.
struct TFonAkimSatiri
{
    enum TTur { fsBolum, fsKalem, fsAyrinti, fsToplam };
    TTur Tur = fsKalem;
    // the balance-sheet line a detail comes from
    QString Kod;
    QString Baslik;
    Currency Tutar;
};

struct TFonAkimTablosu
{
    QList<TFonAkimSatiri> Satirlar;
    Currency Kaynaklar;
    Currency Kullanimlar;
    // sources less uses: the change of the net working capital the flows explain
    Currency NetIsletmeSermayesiDegisimi;
    // the same change read from the two sheets: current assets less short-term liabilities, now and before
    Currency BilancodanDegisim;
    bool Tutarli() const { return NetIsletmeSermayesiDegisimi == BilancodanDegisim; }
};

// Between the balance sheet's previous and current values, with the period's result from the income statement:
// the changes of the fixed assets, the long-term liabilities and the equity as sources and uses of funds.
TFonAkimTablosu FonAkimTablosu(const TMuhasebeHesapPlani *Bilanco, const TMuhasebeHesapPlani *GelirTablosu);
