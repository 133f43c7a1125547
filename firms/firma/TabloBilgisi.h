#pragma once

#include "database/FirebirdVDB.h"

#include <QString>

class TVeriTAsarimi;

// The standard resolvers of older file names and field numbers.

// An older file name (full path) under the data folder to its table, year, firm code and period.
void TabloBilgisiniBul(const QString &veriKlasoru, const QString &dosyaAdi, TFDBTabloBilgisi &bilgi);
// The older field numbers of a table's columns from the schema's descriptions ("001 - LISTE_ADI - String(50)");
// a table the schema does not know leaves the index untouched.
void AlanIndeksiniDoldur(const TVeriTAsarimi *tasarim, const QString &tabloAdi, TFDBAlanIndeksi &indeks);
// (the program puts both into the record-file hooks: shell/Kancalar.h, TabloBilgisiKancalariniBagla)
