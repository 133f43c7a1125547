#pragma once

#include "common/Sifreleme.h"
#include "database/FbVeritabani.h"
#include "database/FirebirdVDB.h"
#include "database/Servisler.h"
#include "tests/support/TabloBilgisiKancalari.h"
#include "firms/firma/BilgilerDosya.h"
#include "tests/support/TestVeritabani.h"

#include <QString>

// A fresh database with the program's schema, the record-file resolvers over this test's folder as the data
// folder and a key file of this test's own.
class FirmaTesti : public TamVeritabaniTesti
{
protected:
    void SetUp() override
    {
        TamVeritabaniTesti::SetUp();
        TabloBilgisiKancalariniKur(Klasor(), &Tasarim());
        VeriKlasoruAta(Klasor());
        SifrelemeAnahtarDosyasiAta(Klasor() + "/anahtar/Pelorin.anahtar");
    }
    void TearDown() override
    {
        VeritabaniServisleri().TabloBilgisiBul = nullptr;
        VeritabaniServisleri().AlanIndeksiDoldur = nullptr;
        VeriKlasoruAta(QString());
        SifrelemeAnahtarDosyasiAta(QString());
        TamVeritabaniTesti::TearDown();
    }
    // "<data>/<year>/<firm code>".
    QString FirmaKlasoru(int yil, const QString &kod) const
    {
        return Klasor() + "/" + QString::number(yil) + "/" + kod;
    }
};
