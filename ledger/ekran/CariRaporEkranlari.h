#pragma once

#include "ledger/CariRaporlari.h"
#include "ledger/ekran/ListeEkrani.h"
#include "ledger/MizanSatirlari.h"
#include "ledger/MuavinSatirlari.h"

#include <memory>

// The screens of the current accounts' reports and of the account comparison. Each prints its list through the
// print preview and sends it to a file (.xlsx among others).

class QComboBox;
class QDateEdit;
class QLabel;
namespace Ui {
class TMuhasebe_CariMizan;
class TMuhasebe_HesapPlani_Mutabakat;
class TMuhasebe_HesapKarsilastirma;
} // namespace Ui

// The current accounts' trial balance over a period.
class TMuhasebe_CariMizan : public TDonemliListeEkrani
{
    Q_OBJECT
public:
    explicit TMuhasebe_CariMizan(QWidget *parent = nullptr);
    ~TMuhasebe_CariMizan() override;

    TvxTarihAraligi *aDonem = nullptr;
    QTableView *gvMizan = nullptr;
    TMizanModeli *mdMizan = nullptr;

    bool Listele();

protected:
    void hazirla() override { Listele(); }

private:
    std::unique_ptr<Ui::TMuhasebe_CariMizan> ui;
};

// The counterparties' balances at a date; the focused one's postings up to the date below, printed as its
// reconciliation letter.
class TMuhasebe_HesapPlani_Mutabakat : public TListeEkrani
{
    Q_OBJECT
public:
    explicit TMuhasebe_HesapPlani_Mutabakat(QWidget *parent = nullptr);
    ~TMuhasebe_HesapPlani_Mutabakat() override;

    QDateEdit *deTarih = nullptr;
    QTableView *gvCariler = nullptr;
    TMutabakatModeli *mdCariler = nullptr;
    QLabel *lblMetin = nullptr;
    QTableView *gvHareketler = nullptr;
    TMuavinModeli *mdHareketler = nullptr;

    bool Listele();
    // The focused counterparty's postings and statement sentence; empties both without one.
    bool HareketleriGoster();
    // The reconciliation letters through the print preview, one page each: the focused counterparty's or, when the
    // user asks, every listed one's; false with a message without a focused one.
    bool MutabakatYazdir();

protected:
    void hazirla() override { Listele(); }

private:
    void hareketleriBosalt();
    QDate fListeTarihi;
    std::unique_ptr<Ui::TMuhasebe_HesapPlani_Mutabakat> ui;
};

// The balances of two periods (of one year or of two) side by side with their difference.
class TMuhasebe_HesapKarsilastirma : public TListeEkrani
{
    Q_OBJECT
public:
    explicit TMuhasebe_HesapKarsilastirma(QWidget *parent = nullptr);
    ~TMuhasebe_HesapKarsilastirma() override;

    QDateEdit *deBas1 = nullptr;
    QDateEdit *deBit1 = nullptr;
    QDateEdit *deBas2 = nullptr;
    QDateEdit *deBit2 = nullptr;
    QComboBox *cbSeviye = nullptr;
    QTableView *gvKarsilastirma = nullptr;
    TKarsilastirmaModeli *mdKarsilastirma = nullptr;

    // The working year against the year before it.
    void YillariKarsilastir();
    bool Listele();

protected:
    void hazirla() override { Listele(); }

private:
    std::unique_ptr<Ui::TMuhasebe_HesapKarsilastirma> ui;
};

void CariRaporEkranlariniKaydet();
