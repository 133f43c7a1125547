#pragma once

#include "payroll/BordroHesabi.h"
#include "payroll/BordroModeli.h"

namespace Bordro {

// The period's worker and employer premiums over its selected persons' payslips, each money-rounded.
void BordroPrimToplamlariniHesapla(TDonemBilgisi &donem, int calismaYili);

// The monthly premium documents of a computed period: one per insurance kind and law number of its selected
// persons (kind 0 has none), in the order of kind then law, each with copies of its persons, the accrual by
// insurance branch (rounded once on the document's bases) and the insured-person counts.
void AylikPrimBelgeleriniOlustur(const THesapOrtami &o, TDonemBilgisi &donem);

// Labour force. The kinds of a person: part-time by its working form, then by its status and its term.
void IsgucuTurleriniBelirle(TPersonelBilgisi &p);
// Adds the person to one detail by its date events and sex (nothing for withholding wage kind 14).
void IsgucuSayaclariniArtir(const TPersonelBilgisi &p, TIsgucuDetayi &detay);
// Counts a selected person into the period's details: part-time ones there only, others in every kind they have;
// underground kinds 4 and 5 also at month end.
void IsgucunuSay(TIsgucuBilgisi &isgucu, const TPersonelBilgisi &p);
// The previous month-end counts of each detail but the underground one, from the period before (none: 0).
void IsgucuDevriniAl(TIsgucuBilgisi &isgucu, const TIsgucuBilgisi *onceki);

} // namespace Bordro
