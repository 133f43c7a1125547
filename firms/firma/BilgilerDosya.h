#pragma once

#include <QString>
#include <QStringList>


// Copying the rows of an older record file into another firm or year, file lists, the personnel photos and what
// the unit sets up at start-up.

// ---- Folders ----

// The working data folder chosen at login (firm folders are "<data>/<year>/<firm code>"); empty until set.
QString VeriKlasoru();
void VeriKlasoruAta(const QString &klasor);
// The data folder followed by "Fotograf".
QString FotografKlasoru();
// The shipped charts of accounts: "HP" in the program's data folder.
QString HesapPlaniKlasoru();

// ---- Record files ----

// Copies every row of the source record file's table (its firm and year) to the target's firm and year, leaving
// out ID and the fields named in haricAlanlar (letter case ignored). Both names go through the record-file
// resolver (".vvd" read as ".vdb"). An unresolved table shows "Bilgiler.VDBKopyala: Tablo Adı Bulunamadı", a
// missing firm code or year "Bilgiler.VDBKopyala: Tablo Bilgisi Eksik", both under "DİKKAT !", and gives false.
// The copy is one transaction: a failure leaves nothing in the target and gives false.
bool VDBKopyala(const QString &kaynakDosya, const QString &hedefDosya, const QStringList &haricAlanlar);

// ---- Files ----

// The names (without folder) of the entries matching "folder/mask", letter case ignored, except names beginning
// with "."; empty when nothing matches.
QStringList DosyaListesiAl(const QString &yolMaske);

// ---- Start-up ----

// Once per process: loads the province and district list.
void BilgilerBaslat();
