#pragma once

#include "common/Currency.h"
#include "ledger/ListeModeli.h"
#include "ledger/MizanSatirlari.h"
#include "ledger/MuavinSatirlari.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

// The reports over the ledger's current accounts and the comparison of two periods' balances: the current
// accounts' trial balance, the reconciliation balances at a date and the balances of two periods side by side.
// They read the trial balance of the chart, so each agrees with the main trial balance to the kuruş.

class TMuhasebeHesapPlani;

// The main accounts of the customers and the suppliers, whose sub-accounts are the firm's current accounts.
const QStringList &CariAnaHesaplar();
// The code is one of those main accounts or lies under one ("120 01").
bool CariHesapMi(const QString &HesapKodu);

// The rows of the trial balance under the current accounts' main accounts, in its order; the total over their main
// accounts.
TMizan CariMizan(const TMizan &Mizan);
// The current accounts' trial balance of the context's firm and year over the period; false with a Turkish message.
bool CariMizanHazirla(const TCalismaBaglami &Baglam, const QDate &Bas, const QDate &Bit, TMizan &Mizan,
                      QString *Hata = nullptr);

// One counterparty's balance at the reconciliation date: its postings from the start of the year to the date.
struct TMutabakatSatiri
{
    QString HesapKodu;
    QString HesapAdi;
    Currency Borc;
    Currency Alacak;
    // the balance's amount, never negative, and its side: "B" debit, "A" credit, "" settled
    Currency Bakiye;
    QString BakiyeTipi;
};

// The current accounts (detail level) of a trial balance with their balances; an account without postings is left
// out.
std::vector<TMutabakatSatiri> MutabakatSatirlari(const TMizan &Mizan);
// The balances of the context's firm's current accounts at the date (the year's postings up to and on it).
bool MutabakatHazirla(const TCalismaBaglami &Baglam, const QDate &Tarih, std::vector<TMutabakatSatiri> &Satirlar,
                      QString *Hata = nullptr);
// The counterparty's postings of the year up to the date as its statement: the subsidiary ledger's rows without
// the closing vouchers, so that the running balance ends on the reconciled balance.
bool MutabakatHareketleri(const TCalismaBaglami &Baglam, const QString &HesapKodu, const QDate &Tarih,
                          std::vector<TMuavinSatiri> &Satirlar, QString *Hata = nullptr);
// The statement's sentence for one counterparty at the date, in the year's money text.
QString MutabakatMetni(const TMutabakatSatiri &Satir, const QDate &Tarih);

// One account's balances in the two periods (debit minus credit) and the change from the first to the second.
struct TKarsilastirmaSatiri
{
    QString HesapKodu;
    QString HesapAdi;
    TMizanSeviyesi Seviye = msMuavin;
    Currency Bakiye1;
    Currency Bakiye2;
    Currency Fark;
};

struct TKarsilastirma
{
    std::vector<TKarsilastirmaSatiri> Satirlar;
    TKarsilastirmaSatiri Toplam;
};

// Two trial balances side by side by account code, in code order; an account of one only has 0 in the other. The
// total sums the main accounts.
TKarsilastirma HesapKarsilastirmasi(const TMizan &Donem1, const TMizan &Donem2);

struct TKarsilastirmaSecenekleri
{
    // each period is read in the year of its start date: two periods of a year, or the same period of two years
    QDate Bas1, Bit1, Bas2, Bit2;
    TMizanSeviyesi Seviye = msMuavin;
};

// The comparison of the context's firm's two periods; false with a Turkish message for no firm, a period reversed or
// spanning two years, or a database fault.
bool HesapKarsilastirmaHazirla(const TCalismaBaglami &Baglam, const TKarsilastirmaSecenekleri &Secenekler,
                               TKarsilastirma &Sonuc, QString *Hata = nullptr);

class TMutabakatModeli : public TDegerListesiModeli<TMutabakatSatiri>
{
public:
    enum TSutun { sKod, sAd, sBorc, sAlacak, sBakiye, sBakiyeTipi, sSutunSayisi };
    explicit TMutabakatModeli(QObject *sahip = nullptr);
};

// The comparison's list: its rows, then the total row; the main accounts and the total stand bold.
class TKarsilastirmaModeli : public TToplamliListeModeli<TKarsilastirma, TKarsilastirmaSatiri>
{
public:
    enum TSutun { sKod, sAd, sBakiye1, sBakiye2, sFark, sSutunSayisi };

    explicit TKarsilastirmaModeli(QObject *sahip = nullptr);

    void KarsilastirmaAta(TKarsilastirma Liste, int Yil) { ListeAta(std::move(Liste), Yil); }
    const TKarsilastirma &Karsilastirma() const { return Liste(); }

protected:
    bool kalin(int satir) const override;
};
