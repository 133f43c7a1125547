#pragma once

class QObject;
class TvxFilterLookup;

// Pick lists over the reference tables: each set-up wires a filter lookup to the data source of one table of the
// reference module with its key, its columns and the fields typed text filters on, so that every screen shows the
// same list for the same table. The editor forms also make the drop-down sizeable and replace the list columns;
// the grid-column forms add to what the column already has and act only on filter-lookup properties.
// Nothing happens before the reference module exists.

void OdemeTuruLookupHazirla(TvxFilterLookup *Editor);
void OdemeTuruKolonuHazirla(QObject *KolonOzellikleri);
void BelgeTuruLookupHazirla(TvxFilterLookup *Editor);
void BelgeTuruKolonuHazirla(QObject *KolonOzellikleri);
void SubeKoduLookupHazirla(TvxFilterLookup *Editor);
// Fills the firm list first when it holds no records.
void FirmaLookupHazirla(QObject *KolonOzellikleri);
void IlceLookupHazirla(TvxFilterLookup *Editor);
void SirketTuruLookupHazirla(TvxFilterLookup *Editor);
void FaaliyetKoduLookupHazirla(TvxFilterLookup *Editor);
void FaaliyetKoduKolonuHazirla(QObject *KolonOzellikleri);
void MuhtasarAlanLookupHazirla(TvxFilterLookup *Editor);
void UlkeLookupHazirla(TvxFilterLookup *Editor);
void UrunKolonuHazirla(QObject *KolonOzellikleri);
void VergiDairesiLookupHazirla(TvxFilterLookup *Editor);
