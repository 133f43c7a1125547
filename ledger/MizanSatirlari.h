#pragma once

#include "common/Currency.h"
#include "database/CalismaBaglami.h"
#include "ledger/ListeModeli.h"

#include <QDate>
#include <QString>
#include <vector>

// The ledger's trial balance: the chart's totals over a period at the main, group or detail level, and its list.

class TMuhasebeHesapPlani;

enum TMizanSeviyesi { msKebir, msGrup, msMuavin };

struct TMizanSatiri
{
    QString HesapKodu;
    QString HesapAdi;
    TMizanSeviyesi Seviye = msMuavin;
    Currency Borc;
    Currency Alacak;
    Currency BorcBakiye;
    Currency AlacakBakiye;
};

struct TMizanSecenekleri
{
    QDate Baslangic;
    QDate Bitis;
    TMizanSeviyesi Seviye = msMuavin;
    bool KapanisFisleriHaric = false;
    // the balance-sheet closing alone left out (the inventory book)
    bool BilancoKapanisiHaric = false;
};

struct TMizan
{
    std::vector<TMizanSatiri> Satirlar;
    // The sums over the main accounts: every posting counted once.
    TMizanSatiri Toplam;
};

// Prepares the chart for the period (names and totals, missing parents added) and lists the accounts that carry
// postings down to the level. The chart keeps the period's totals: it is the caller's own, never the shared one.
TMizan MizanHazirla(TMuhasebeHesapPlani &Plan, const TMizanSecenekleri &Secenekler);

// The trial balance of the context's firm and year over a chart of its own; the shared chart stays as it is. False
// with a Turkish message for no firm, a reversed period or a database fault.
bool MizanHazirla(const TCalismaBaglami &Baglam, const TMizanSecenekleri &Secenekler, TMizan &Mizan,
                  QString *Hata = nullptr);

// The trial balance's list: its rows, then the total row; the main accounts and the total stand bold. Empty until
// a trial balance is given.
class TMizanModeli : public TToplamliListeModeli<TMizan, TMizanSatiri>
{
public:
    enum TSutun { sKod, sAd, sBorc, sAlacak, sBorcBakiye, sAlacakBakiye, sSutunSayisi };

    explicit TMizanModeli(QObject *sahip = nullptr);

    void MizanAta(TMizan Liste, int Yil) { ListeAta(std::move(Liste), Yil); }
    const TMizan &Mizan() const { return Liste(); }

protected:
    bool kalin(int satir) const override;
};
