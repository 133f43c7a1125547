#pragma once

// The financial analysis of the statements: vertical and horizontal analysis of the balance sheet and the income
// statement, the ratios, and the funds-flow statement between two balance sheets.

#include "common/Currency.h"
#include "framework/PelorinForm.h"
#include "ledger/MuhasebeHesapPlani.h"

#include <QList>
#include <QString>
#include <memory>

class QLabel;
class QStandardItemModel;
class QTableView;
class TVelnaForm;
class TvxDateEdit;
namespace Ui {
class TMaliAnalizEkrani;
}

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

// The analysis screens over the current firm and year: the range, one grid, a note below it.
class TMaliAnalizEkrani : public TPelorinForm
{
    Q_OBJECT
public:
    ~TMaliAnalizEkrani() override;

    TVelnaForm *VelnaForm1 = nullptr;
    TvxDateEdit *aBaslangic = nullptr;
    TvxDateEdit *aBitis = nullptr;
    QLabel *lblBilgi = nullptr;
    QTableView *grSatirlar = nullptr;
    QStandardItemModel *mdSatirlar = nullptr;

    // Prepares the analysis for the screen's range; false with a message on bad input.
    bool AnalizHazirla();
    void Hazirla() override { AnalizHazirla(); }
    // The shown lines through the print preview (which also writes them to .xlsx).
    void Yazdir();
    // The shown text of the first row whose first column is Anahtar; empty when none.
    QString Hucre(const QString &Anahtar, int Sutun) const;

protected:
    TMaliAnalizEkrani(QWidget *parent, const QString &ad, const QString &baslik, const QString &raporDosyasi);
    virtual QStringList Basliklar() const = 0;
    virtual void Doldur(const QString &firma, qint32 yil, const QDate &bas, const QDate &bit) = 0;
    void SatirEkle(const QStringList &degerler, bool kalin = false);

private:
    std::unique_ptr<Ui::TMaliAnalizEkrani> ui;
    QString fBaslik;
    QString fRaporDosyasi;
};

class TMaliAnaliz_Bilanco : public TMaliAnalizEkrani
{
    Q_OBJECT
public:
    explicit TMaliAnaliz_Bilanco(QWidget *parent = nullptr);

protected:
    QStringList Basliklar() const override;
    void Doldur(const QString &firma, qint32 yil, const QDate &bas, const QDate &bit) override;
};

class TMaliAnaliz_GelirTablosu : public TMaliAnalizEkrani
{
    Q_OBJECT
public:
    explicit TMaliAnaliz_GelirTablosu(QWidget *parent = nullptr);

protected:
    QStringList Basliklar() const override;
    void Doldur(const QString &firma, qint32 yil, const QDate &bas, const QDate &bit) override;
};

class TMaliAnaliz_Oran : public TMaliAnalizEkrani
{
    Q_OBJECT
public:
    explicit TMaliAnaliz_Oran(QWidget *parent = nullptr);

protected:
    QStringList Basliklar() const override;
    void Doldur(const QString &firma, qint32 yil, const QDate &bas, const QDate &bit) override;
};

class TMaliTablo_FonAkim : public TMaliAnalizEkrani
{
    Q_OBJECT
public:
    explicit TMaliTablo_FonAkim(QWidget *parent = nullptr);

protected:
    QStringList Basliklar() const override;
    void Doldur(const QString &firma, qint32 yil, const QDate &bas, const QDate &bit) override;
};

// Registers the screens by name with the navigator.
void MaliAnalizEkranlariniKaydet();
