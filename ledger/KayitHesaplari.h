#pragma once

#include "common/Currency.h"

#include <QList>
#include <QSet>
#include <QString>

class TMuhasebeHesapKodu;
class TMuhasebeHesapPlani;

// What each account of a loaded chart carries on its own lines, apart from its sub-accounts. Postings go to the
// accounts without sub-accounts, so on a chart of main accounts only the main accounts carry them; a main account
// whose first sub-account came after its postings keeps those as its own. The year-end tools close what each account
// carries itself, whatever its kind in the chart.
struct TKendiBakiye
{
    const TMuhasebeHesapKodu *Hesap = nullptr;
    Currency Borc;
    Currency Alacak;
    // debit less credit
    Currency Net() const { return Borc - Alacak; }
    Currency BorcBakiye() const { return Borc > Alacak ? Borc - Alacak : Currency(); }
    Currency AlacakBakiye() const { return Alacak > Borc ? Alacak - Borc : Currency(); }
};

class TKayitHesaplari
{
public:
    // The chart must hold its balances (mhaBakiyeler) for Bakiyeler.
    explicit TKayitHesaplari(const TMuhasebeHesapPlani &plan);

    // Every account whose own lines leave a balance, in chart order.
    const QList<TKendiBakiye> &Bakiyeler() const { return fBakiyeler; }
    bool AltHesabiVar(const QString &hesapKodu) const;
    // The first account under the main account that takes postings: a sub-account without sub-accounts of its own,
    // or the main account itself when it has none; null when the chart lacks the main account.
    const TMuhasebeHesapKodu *IlkKayitHesabi(const QString &anaHesap) const;

private:
    const TMuhasebeHesapPlani &fPlan;
    QSet<QString> fUstler;
    QList<TKendiBakiye> fBakiyeler;
};

// The main accounts of the list the chart lacks, in the list's order; a year-end tool asks for all of them at once.
QStringList EksikAnaHesaplar(const TMuhasebeHesapPlani &plan, const QStringList &anaHesaplar);
// Opens the main accounts with their uniform-chart names in the firm's year; empty when all were written, else why.
QString AnaHesaplariAc(const QString &firmaKodu, qint32 yil, const QStringList &anaHesaplar);
// "690, 692 hesapları hesap planında yok." and the like, for the tool's question.
QString EksikHesapMesaji(const QStringList &eksikler);

struct THesapTransferiSonucu;

// The nearest parent of a code that the chart holds, when it carries posting lines of its own; empty when none. A
// sub-account opened under it would leave those lines beside its own, so the account is refused unless they move.
QString HareketliUstHesap(const QString &firmaKodu, qint32 yil, const QString &hesapKodu);
// Opens the account under such a parent and moves the parent's lines to it through the account transfer (after a
// backup of the year); when the move fails the account is removed again and the answer says why.
THesapTransferiSonucu AltHesapAcHareketleriTasi(const QString &firmaKodu, qint32 yil, TMuhasebeHesapKodu hesap);
