#pragma once

#include "ledger/ekran/HesapPlaniListesi.h"
#include "ledger/HesapPlaniModeli.h"

#include <QString>

// The chart-of-accounts screen, the ledger account dialogs and the product dialog.

// The chart of accounts of the current firm and year with its totals: code, name, kind, debit, credit and balance.
class TMuhasebe_HesapPlani : public THesapPlaniListesi
{
    Q_OBJECT
public:
    using enum TMuhasebeHesapPlaniModeli::TSutun;

    explicit TMuhasebe_HesapPlani(QWidget *parent = nullptr);

    TMuhasebeHesapPlaniModeli *mdHesaplar = nullptr;

    // The operations: new account (proposed under the focused one), edit and delete of the focused account.
    bool YeniHesap() override;
    bool HesapDuzenle() override;
    bool HesapSil();

protected:
    // The shared chart prepared again with all fields.
    void hesaplariListele() override;

private:
    // The focused account as listed; null without one.
    const TMuhasebeHesapKodu *odaktakiHesap() const;
};

// Re-prepares the open chart screen on the code; without one the shared chart is only emptied for the next use.
void MuhasebeHesapPlaniEkraniniYenile(const QString &Kod);

// Registers the screens by name with the navigator.
void HesapPlaniEkranlariniKaydet();
