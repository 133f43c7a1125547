#pragma once

#include "database/Servisler.h"
#include "database/VeriTasarimi.h"
#include "firms/firma/TabloBilgisi.h"

// The record-file hooks bound by hand to the standard resolvers, as the program binds them, for the tests of the
// libraries below the shell.
inline void TabloBilgisiKancalariniKur(const QString &veriKlasoru, const TVeriTAsarimi *tasarim)
{
    VeritabaniServisleri().TabloBilgisiBul = [veriKlasoru](const QString &dosyaAdi, TFDBTabloBilgisi &bilgi) {
        TabloBilgisiniBul(veriKlasoru, dosyaAdi, bilgi);
    };
    VeritabaniServisleri().AlanIndeksiDoldur = [tasarim](const QString &tabloAdi, TFDBAlanIndeksi &indeks) {
        AlanIndeksiniDoldur(tasarim, tabloAdi, indeks);
    };
}
