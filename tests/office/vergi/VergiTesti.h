#pragma once

// A fresh database with the record-file resolvers over the test's folder, firm F1 of the year chosen and the VAT
// return data bound as the program binds it; the context carries user U1, who sees every firm.

#include "records/kayitlar/Servisler.h"
#include "tests/firms/firma/FirmaTesti.h"
#include "vat/KDVBeyan.h"

#include <QString>

class OfisVergiTesti : public FirmaTesti
{
protected:
    virtual int CalismaYili() const { return 2024; }
    void SetUp() override
    {
        FirmaTesti::SetUp();
        FirmaSec("F1", CalismaYili());
        Calistir("INSERT INTO YON_KULLANICI_DETAYLARI (KULLANICI_KODU, KULLANICI_GRUP_ADI) VALUES ('U1', 'G1')");
        KayitlarServisleri().KDVOdenecekKancasi = [](qint32 yil, const QString &firmaKodu, const QString &, bool b,
                                                     bool ucAylik, int donem) -> std::optional<Currency> {
            return kdvbeyan::KDVOdenecekOku(GecerliCalismaBaglami().Firmasi(firmaKodu, yil), b, ucAylik, donem);
        };
    }
    void TearDown() override
    {
        KayitlarServisleri().KDVOdenecekKancasi = nullptr;
        FirmaTesti::TearDown();
    }
    TCalismaBaglami Baglam(const QString &firma = "F1") const
    {
        TCalismaBaglami b = GecerliCalismaBaglami().Firmasi(firma, CalismaYili());
        b.KullaniciKodu = "U1";
        return b;
    }
    // A firm of the year with its list row and record.
    void FirmaEkle(const QString &kod, const QString &moduller, bool sirket = false, int kdvBeyannamesi = 0,
                   int muhtasarBeyanname = 1, int yil = 0)
    {
        const int y = yil ? yil : CalismaYili();
        QStringList alanlar, degerler;
        for (const QString &m : moduller.split(',', Qt::SkipEmptyParts)) {
            alanlar << "MODUL_" + m.trimmed();
            degerler << "1";
        }
        Calistir(QString("INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI%1) VALUES (%2, '%3', 'LİSTE %3'%4)")
                     .arg(alanlar.isEmpty() ? QString() : ", " + alanlar.join(", "))
                     .arg(y)
                     .arg(kod)
                     .arg(degerler.isEmpty() ? QString() : ", " + degerler.join(", ")));
        Calistir(QString("INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, ADI, SOYADI, SIRKET, KDV_BEYANNAMESI, "
                         "MUHTASAR_BEYANNAME, VERGI_KIMLIK_NO, BURO_ENTEGRE_NO) VALUES (%1, '%2', ' ADI %2 ', "
                         "'SOYADI', %3, %4, %5, '1234567890', 0)")
                     .arg(y)
                     .arg(kod)
                     .arg(sirket ? 1 : 0)
                     .arg(kdvBeyannamesi)
                     .arg(muhtasarBeyanname));
    }
};
