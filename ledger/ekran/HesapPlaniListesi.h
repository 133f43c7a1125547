#pragma once

#include "ledger/ekran/ListeEkrani.h"

#include <memory>

namespace Ui {
class THesapPlaniListesi;
}

// The charts of both books, one layout: the shared chart prepared again with its totals and listed, on opening and
// on a firm or year change, positioned on a code; a double click edits the focused account, new and edit go through
// the book's account dialog. Each book gives its model, its chart and its dialogs.
class THesapPlaniListesi : public TListeEkrani
{
    Q_OBJECT
public:
    ~THesapPlaniListesi() override;

    QTableView *grHesaplar = nullptr;

    // Prepares the shared chart again and lists it, positioned on the code (the focused one when empty; the
    // nearest following one when the code is gone).
    void Hazirla(const QString &UzerineGidilecekHesapKodu = QString());

    // New account (proposed from the focused one) and edit of the focused account.
    virtual bool YeniHesap() = 0;
    virtual bool HesapDuzenle() = 0;

protected:
    THesapPlaniListesi(const QString &Ad, const QString &Baslik, QWidget *parent);

    // The book's model under the grid; its codes in KodSutunu, the column Uzayan taking the spare width.
    void hesaplariBagla(TListeModeli *Model, int Uzayan, int KodSutunu);
    // Prepares the book's shared chart and gives its accounts to the model.
    virtual void hesaplariListele() = 0;
    // After the dialog saved the code: the program's notice (BildirimVar) refreshed the screen already; a screen
    // alone does it here.
    void kaydedildi(const QString &Kod, bool BildirimVar);

    void hazirla() override { Hazirla(); }
    void ciftTiklandi() override;

private:
    std::unique_ptr<Ui::THesapPlaniListesi> ui;
};

// Re-prepares every open chart screen of the class on the code; false when none is open.
template <class TEkran> bool AcikHesapPlanlariniHazirla(const QString &Kod)
{
    bool acik = false;
    for (QWidget *form : UygulamaFormlari())
        if (auto *e = qobject_cast<TEkran *>(form)) {
            e->Hazirla(Kod);
            acik = true;
        }
    return acik;
}
