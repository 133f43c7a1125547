#pragma once
// The text-path writers' tests over a firm's year: the writers' error list empty around each test, and a firm
// record that passes every check.

#include "declarations/beyanname/BeyannameHataListesi.h"
#include "firms/firma/FirmaBilgileri.h"
#include "tests/firms/firma/FirmaTesti.h"

class MetinTesti : public FirmaTesti
{
protected:
    void SetUp() override
    {
        FirmaTesti::SetUp();
        BeyannameHataListesi().clear();
    }
    void TearDown() override
    {
        BeyannameHataListesi().clear();
        FirmaTesti::TearDown();
    }
    // A person with identity number, phone and accountant; no firm row: the record stays empty and is filled here.
    FirmaSubeBilgileri::TFirmaBilgileri temizFirma()
    {
        using namespace Qt::StringLiterals;
        FirmaSubeBilgileri::TFirmaBilgileri f(FirmaKlasoru(2019, u"F9"_s));
        f.Genel.VergiDairesiKodu = 34250;
        f.Genel.Adi = u"ayşe"_s;
        f.Genel.Soyadi = u"yılmaz"_s;
        f.Genel.TCKimlikNo = u"12345678901"_s;
        f.Genel.VergiNo = u"1234567890"_s;
        f.Genel.TicaretSicilNo = u"12-34"_s;
        f.EPosta = u"a@b.c"_s;
        f.Telefon.Is1 = {u""_s, u"212"_s, u"5551122"_s};
        f.Muhasebeci.AdiSoyadi = u"Ali Rıza Işık"_s;
        f.Muhasebeci.VergiNo = u"9876543210"_s;
        f.Muhasebeci.TelefonNo = {u""_s, u"216"_s, u"4443322"_s};
        return f;
    }
};
