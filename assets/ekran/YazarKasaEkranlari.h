#pragma once

#include "database/CalismaBaglami.h"

#include <QString>

class TYazarKasaListesi_Sanal;
class TYazFisGiris;

// Registers the cash-register screens by their class names.
void YazarKasaEkranlariniKaydet();

// The one register pick list, made when first asked for.
TYazarKasaListesi_Sanal *YazarKasaListesiFormu();
// The register pick list for the main window's register command: true with the chosen code.
bool YazarKasaSec(QString &YazarKasaKodu);
// The slip screen when it is open; with olustur it is opened through the navigator when it is not.
TYazFisGiris *YazarKasaFisFormu(bool olustur = false);

// A register is current, after the main window's pick list when none was.
bool YazarKasaKontrol();
// The working context of the screens, the current register's firm and year.
TCalismaBaglami YazarKasaBaglami();
// A database error of a screen shown in a message box; false for the caller to return.
bool YazarKasaHatasi(const QString &baslik, const QString &mesaj);
