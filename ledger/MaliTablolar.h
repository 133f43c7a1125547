#pragma once

// The statements: balance sheet and income statement prepared from the chart.

#include "common/Currency.h"
#include "ledger/MuhasebeHesapPlani.h"

#include <QDate>
#include <QList>
#include <QString>
#include <memory>

class TEntegrasyon;

// One term of a statement line: a main account (or, with Onek, every main account starting with Kod) of an account
// line, or another line of a subtotal line; Eksi marks a contra account or a subtracted line.
struct TMaliTabloTerimi
{
    QString Kod;
    bool Eksi = false;
    bool Onek = false;
};

// One line of a statement layout, read from the program's data files.
struct TMaliTabloSatiri
{
    QString Kod;
    TMuhHesapPlaniTabloHesapTuru Taraf = thtTanimsiz;
    int ErisimNo = 0;
    // Terms are other lines' codes when true, main accounts otherwise.
    bool AraToplam = false;
    QList<TMaliTabloTerimi> Terimler;
    QString Baslik;
    // The line's code in the declarations' statement annexes; empty when it has none.
    QString BeyanKodu;
};

// The layouts in their printed order.
const QList<TMaliTabloSatiri> &BilancoSatirlari();
const QList<TMaliTabloSatiri> &GelirTablosuSatirlari();

// In both statement charts a main account and a layout line carry their statement line code (BeyanKodu): the uniform
// chart's for a main account of an account line, the layout's for a line.
// A chart of the firm prepared as a balance sheet over the range, the balance-sheet accounts' closing voucher left
// out (a closed year shows the closing's tax in 370 and its result in 590 / 591): every account of
// classes 1 to 5 and every line of the layout carries its statement value; the previous-year values come from
// PEL_BILANCO_ONC_DONEM when it holds rows for the firm and year, else from the year's opening voucher. The period
// result of income accounts not yet closed goes to equity (line 59). A reversed range is read the right way round;
// null dates mean the whole year. Database errors reach the caller.
std::unique_ptr<TMuhasebeHesapPlani> BilancoHesapPlaniHazirla(const QString &FirmaKodu, qint32 Yil,
                                                              const QDate &Baslangic, const QDate &Bitis);
// The same as an income statement, the closing vouchers left out but for the tax the period result's voucher
// accrues on 691; comparative with the previous year (PEL_GELIR_TAB_ONC_DONEM when it holds rows,
// else the previous year's postings over the same range a year back) when asked.
std::unique_ptr<TMuhasebeHesapPlani> GelirTablosuHesapPlaniHazirla(const QString &FirmaKodu, qint32 Yil,
                                                                   bool Karsilastirmali, const QDate &Baslangic,
                                                                   const QDate &Bitis);

// True when any account or line has a non-zero current (previous-year) statement value; false for no chart.
bool TabloDegeriVar(const TMuhasebeHesapPlani *Plan);
bool OncekiYilTabloDegeriVar(const TMuhasebeHesapPlani *Plan);
// The statement value of an account or line code; 0 for a missing chart or code (a missing code is logged once).
Currency TabloDegeriBul(const TMuhasebeHesapPlani *Plan, const QString &Kod);
Currency OncekiYilTabloDegeriBul(const TMuhasebeHesapPlani *Plan, const QString &Kod);

// Total assets less total liabilities and equity of a balance-sheet chart (current or previous year): 0 when
// the sheet balances.
Currency BilancoFarki(const TMuhasebeHesapPlani *Plan, bool OncekiYil = false);

// A detail account whose balance runs against its nature, moved to the other side of the balance sheet: out of
// its own line (Satir) into the line the uniform chart gives such balances (HedefSatir), Tutar in both.
struct TTersBakiyeHesabi
{
    QString Kod;
    QString Ad;
    QString Satir;
    QString HedefSatir;
    Currency Tutar;
};

// The accounts a chart from BilancoHesapPlaniHazirla moved for its current values, in code order; empty for any
// other chart.
QList<TTersBakiyeHesabi> TersBakiyeliHesaplar(const TMuhasebeHesapPlani *Plan);

// A cost account (class 7) of a prepared statement chart with its balance, debit less credit.
struct TYansitilmamisMaliyetHesabi
{
    QString Kod;
    QString Ad;
    Currency Bakiye;
};

// The cost accounts whose balances have not reached the income statement or the stocks: while a group of class 7
// (710 to 713, 720 to 723 ... 790 to 799) does not net to zero, its reflection account (7x1, 798) has not carried
// the group's costs to classes 6 and 1, and neither statement holds them. The statements' figures leave them out.
struct TYansitilmamisMaliyetler
{
    // The main accounts with a balance of every group that does not net to zero, in code order.
    QList<TYansitilmamisMaliyetHesabi> Hesaplar;
    // Their sum: what the income statement's expenses lack.
    Currency Toplam;
    bool Var() const { return !Hesaplar.isEmpty(); }
};

// Over the current values of a chart from BilancoHesapPlaniHazirla or GelirTablosuHesapPlaniHazirla; empty for no
// chart.
TYansitilmamisMaliyetler YansitilmamisMaliyetler(const TMuhasebeHesapPlani *Plan);

// The year-end closing voucher of the income-statement accounts (main accounts 600 to 689): each detail account's
// balance reversed into the first detail account of 690, posted as a closing voucher (kind 4) with special code 8 on
// the date given (31 December when null); a closing voucher made earlier is replaced. False with the reason in Hata
// when nothing was written.
bool GelirHesaplariniKapat(const QString &FirmaKodu, qint32 Yil, const QDate &Tarih, QString &Hata);
// That voucher made into a new posting object and not saved, for a closing that writes it with vouchers of its own; it
// has no lines when no income-statement account holds a balance. False with the reason in Hata when it cannot be made.
bool GelirKapanisFisiHazirla(const QString &FirmaKodu, qint32 Yil, const QDate &Tarih, TEntegrasyon &Fis,
                             QString &Hata);
