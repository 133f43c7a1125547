#pragma once

#include "ledger/ekran/HesapPlaniListesi.h"
#include "opbook/IslHesapPlaniModeli.h"

#include <QString>

// The operating book's chart of the current firm and year with the totals of its postings: code, name, group, VAT
// rate, net, VAT, withholding and total.
class TIslHesapPlani : public THesapPlaniListesi
{
    Q_OBJECT
public:
    using enum TIslHesapPlaniModeli::TSutun;

    explicit TIslHesapPlani(QWidget *parent = nullptr);

    TIslHesapPlaniModeli *mdHesaplar = nullptr;

    bool YeniHesap() override;
    bool HesapDuzenle() override;
    // The focused account deleted after its question; refused for an account that has entries.
    bool HesapSil();

protected:
    // The shared chart prepared again with its totals.
    void hesaplariListele() override;
};

// Re-prepares the open chart screens on the code; without one the shared chart is only emptied for the next use.
void IsletmeHesapPlaniEkraniniYenile(const QString &Kod);
