#pragma once

class QObject;
class TmemData;
class TvxFilterLookup;
class TvxFilterLookupProperties;
class TvxImageComboBox;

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

// Account and identity lookups over the module's two charts and its identity list: the list's key and name
// columns, a sizeable drop-down, and the key (from its beginning) and the name (every word) as filter fields unless
// the lookup already has filter fields.
void MuhasebeHesapLookupAyarla(TmemData &Modul, TvxFilterLookupProperties *Properties);
void IsletmeHesapLookupAyarla(TmemData &Modul, TvxFilterLookupProperties *Properties);
void KimlikNoLookupAyarla(TmemData &Modul, TvxFilterLookupProperties *Properties);

// Pickers of the office's task tracking: a first empty item, then one item per row of the module's list (value
// ID, icon SIMGE_NO, description the name); the list's default is the module's (TmemData::VarsayilanGorevTuru ...).
void GorevTurleriniDoldur(TmemData &Modul, TvxImageComboBox *Liste);
void GorevEylemleriniDoldur(TmemData &Modul, TvxImageComboBox *Liste);
void GorevDurumlariniDoldur(TmemData &Modul, TvxImageComboBox *Liste);
// One item per icon of the task-state pictures (ReferansServisleri().GorevDurumuSimgeSayisi): value = icon
// index, no description.
void GorevDurumSimgeleriniDoldur(TvxImageComboBox *Liste);
