#pragma once

// The screens of the financial analysis of the statements.

#include "common/Currency.h"
#include "framework/PelorinForm.h"
#include "ledger/MaliAnalizMotoru.h"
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
