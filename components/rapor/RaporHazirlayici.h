#pragma once

// Laying a design out into prepared pages. Per design page: the report title once, the page header at the top
// of every page, each master band once per row of its data set, the report summary after the rows and the page
// footer at the bottom of every page. A band that does not fit in what is left of a page starts a new one. The
// page count of a run is known before any text is evaluated (band heights do not depend on values), so
// [TotalPages] is right on the first page too.

#include "components/rapor/RaporIfadesi.h"
#include "components/rapor/RaporModeli.h"

#include <functional>

namespace Rapor {

class TRaporVeriSeti;

struct THazirlikGirdisi
{
    // Variables by name (the stored expression) and data sets by user name; either may answer false / null.
    std::function<bool(const QString &Ad, QVariant &Deger)> Degisken;
    std::function<TRaporVeriSeti *(const QString &KullaniciAdi)> VeriSeti;
    // Objects a band adds for a record beyond its own (the control printout's pages drawn into MasterData1):
    // called with the band, the record number and the band's top left on the paper, in mm.
    std::function<void(const TBant &Bant, int KayitNo, QPointF SolUst, std::vector<THazirNesne> &Hedef)> BantEki;
    // The printing screen's own report functions; none when null.
    const TKullaniciIslevleri *Islevler = nullptr;
};

// Appends the pages of one run to Hedef (ClearLastReport false) or replaces them (true). Page and TotalPages
// count the pages of this run. Returns true when the run produced pages.
bool RaporuHazirla(const TRaporTasarimi &Tasarim, const THazirlikGirdisi &Girdi, THazirRapor &Hedef,
                   bool ClearLastReport = true);

// The picture objects the program fills with the firm's logo (Logo, Logo2..Logo7) and signature (FirmaImza,
// FirmaImza2..FirmaImza4). Without a picture they are not printed at all, frame and background included.
bool FirmaResmiAdiMi(const QString &Ad);

// The number of pages a run would produce (the first pass of RaporuHazirla).
int SayfaSayisiHesapla(const TRaporTasarimi &Tasarim, const THazirlikGirdisi &Girdi);

} // namespace Rapor
