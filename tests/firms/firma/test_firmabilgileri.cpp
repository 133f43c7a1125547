#include "common/Cevirmeler_Tarih.h"
#include "firms/firma/FirmaBilgileri.h"
#include "tests/firms/firma/FirmaTesti.h"

#include <QDate>

namespace {

namespace fsb = FirmaSubeBilgileri;

class FirmaBilgileriTesti : public FirmaTesti
{
protected:
    QString F1() const { return FirmaKlasoru(2024, "F1"); }
};

TEST_F(FirmaBilgileriTesti, FirmSnapshotReadsTheFolderFirmAndYear)
{
    Calistir("INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, UNVANI, ADI, SOYADI, VERGI_DAIRESI_KODU,"
             " VERGI_KIMLIK_NO, KIMLIK_TC_KIMLIK_NO, IS_TELEFONU1, BYN_YETKILI_TELEFON, BEYANNAME_SIFATI,"
             " BYN_YETKILI_ADI_SOYADI, KIMLIK_DOGUM_TARIHI, IS_MAHALLE, ULKE, IKAMETGAH_MAHALLE, IKAMETGAH_ULKE,"
             " E_POSTA, MUHASEBECI_FIRMA_KODU, TIC_SIC_NO, TIC_ODA_SIC_NO)"
             " VALUES (2024, 'F1', 'Kaya Ltd', 'Ali', 'Kaya', 34101, '1234567890', '  ', '02125551234', '  ',"
             " 2, 'Temsilci Kişi', '1980-05-17', 'İş Mah', 'TÜRKİYE', 'Ev Mah', 'ALMANYA', 'k@ornek.tr', 'M1',"
             " 'TS-1', 'ODA-1')");
    Calistir("INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, ADI, SOYADI, SMMM_MUHASEBECI_TURU, IS_TELEFONU1)"
             " VALUES (2024, 'M1', 'Veli', 'Mali', 3, '02321112233')");
    Calistir("INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, UNVANI) VALUES (2023, 'F1', 'Geçen Yıl')");

    const TFirmaBilgileri f(F1());
    ASSERT_TRUE(f.Yuklendi());
    EXPECT_EQ(f.Genel.Unvani, "Kaya Ltd");
    EXPECT_EQ(f.Genel.VergiDairesiKodu, 34101); // by column name: it has no old field number
    EXPECT_EQ(f.Genel.VergiDairesiIlIlce, 0);
    EXPECT_EQ(f.Genel.TicaretSicilNo, "TS-1");
    // A sole proprietor with a blank identity number: the tax number.
    EXPECT_EQ(f.Genel.TCVergiNo, "1234567890");
    EXPECT_EQ(f.Telefon.Is1.Alan, "212");
    EXPECT_EQ(f.Telefon.Is1.No, "5551234");
    // A blank declarant phone: the first business phone.
    EXPECT_EQ(f.BeyannameSifati.Sifat, 2);
    EXPECT_EQ(f.BeyannameSifati.AdiSoyadi, "Temsilci Kişi");
    EXPECT_EQ(f.BeyannameSifati.TelefonNo, f.Telefon.Is1);
    EXPECT_EQ(f.Kimlik.DagumTarihi, "17.05.1980");
    EXPECT_TRUE(f.Kimlik.VerilisTarihi.isEmpty());
    EXPECT_EQ(f.IsAdresi.Mahalle, "İş Mah");
    EXPECT_EQ(f.IsAdresi.Ulke, "TÜRKİYE");
    EXPECT_EQ(f.EvAdresi.Mahalle, "Ev Mah");
    EXPECT_EQ(f.EvAdresi.Ulke, "ALMANYA");
    EXPECT_EQ(f.EPosta, "k@ornek.tr");
    EXPECT_EQ(f.Muhasebeci.FirmaKodu, "M1");
    EXPECT_EQ(f.Muhasebeci.AdiSoyadi, "Veli Mali");
    EXPECT_EQ(f.Muhasebeci.Tur, 3);
    EXPECT_EQ(f.Muhasebeci.TelefonNo.Alan, "232");

    EXPECT_EQ(TFirmaBilgileri(FirmaKlasoru(2023, "F1")).Genel.Unvani, "Geçen Yıl");
    const TFirmaBilgileri yok(FirmaKlasoru(2024, "F9"));
    EXPECT_FALSE(yok.Yuklendi());
    EXPECT_TRUE(yok.Genel.Unvani.isEmpty());
}

TEST_F(FirmaBilgileriTesti, TaxIdentityAndFilingPeriods)
{
    // KDV_BEYANNAMESI 1 is the quarterly VAT filer, MUHTASAR_BEYANNAME 1 the monthly withholding filer.
    struct Durum
    {
        const char *sirket, *vergiNo, *tcNo, *kdv, *muhtasar;
        QString tcVergiNo;
        fsb::TBeyannameDonemi kdvDonemi, muhtasarDonemi;
    } const durumlar[] = {
        {"1", "'1234567890'", "'11111111110'", "0", "1", "1234567890", fsb::bdAylik, fsb::bdAylik},
        {"0", "'1234567890'", "'11111111110'", "1", "0", "11111111110", fsb::bdUcAylik, fsb::bdUcAylik},
        {"0", "'1234567890'", "' '", "2", "2", "1234567890", fsb::bdUcAylik, fsb::bdUcAylik},
        {"NULL", "'1234567890'", "NULL", "NULL", "NULL", "1234567890", fsb::bdAylik, fsb::bdUcAylik},
    };
    int n = 0;
    for (const Durum &d : durumlar) {
        const QString kod = "T" + QString::number(++n);
        Calistir(QString("INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, SIRKET, VERGI_KIMLIK_NO,"
                         " KIMLIK_TC_KIMLIK_NO, KDV_BEYANNAMESI, MUHTASAR_BEYANNAME)"
                         " VALUES (2024, '%1', %2, %3, %4, %5, %6)")
                     .arg(kod, d.sirket, d.vergiNo, d.tcNo, d.kdv, d.muhtasar));
        const TFirmaBilgileri f(FirmaKlasoru(2024, kod));
        EXPECT_EQ(f.Genel.TCVergiNo, d.tcVergiNo) << kod.toStdString();
        EXPECT_EQ(f.BeyannameDonemleri.KDV, d.kdvDonemi) << kod.toStdString();
        EXPECT_EQ(f.BeyannameDonemleri.Muhtasar, d.muhtasarDonemi) << kod.toStdString();
    }
}

TEST_F(FirmaBilgileriTesti, AccountantLookup)
{
    Calistir("INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, MUHASEBECI_FIRMA_KODU) VALUES (2024, 'A1', 'M1')");
    Calistir("INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, MUHASEBECI_FIRMA_KODU) VALUES (2024, 'A2', NULL)");
    Calistir("INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, ADI, SOYADI, VERGI_KIMLIK_NO)"
             " VALUES (2024, 'M1', 'Veli', 'Mali', '9876543210')");

    struct Durum
    {
        QString firma, muhasebeci;
        QString beklenenKod, beklenenAd;
    } const durumlar[] = {
        {"", "M1", "M1", "Veli Mali"},
        // No code: the first firm row of the year (A1, added first) tells it.
        {"", "", "M1", "Veli Mali"},
        {"A2", "", "", ""},
        {"", "M9", "M9", ""},
        {"", "  ", "  ", ""},
    };
    for (const Durum &d : durumlar) {
        fsb::TFBMuhasebeci m;
        m.AdiSoyadi = "eski";
        MuhasebeciBilgileriniOku(m, d.firma, 2024, d.muhasebeci);
        EXPECT_EQ(m.FirmaKodu, d.beklenenKod) << d.firma.toStdString() << "/" << d.muhasebeci.toStdString();
        EXPECT_EQ(m.AdiSoyadi, d.beklenenAd) << d.firma.toStdString() << "/" << d.muhasebeci.toStdString();
    }
    // A firm of the snapshot without an accountant code takes the first row's.
    EXPECT_EQ(TFirmaBilgileri(FirmaKlasoru(2024, "A2")).Muhasebeci.VergiNo, "9876543210");
}

TEST_F(FirmaBilgileriTesti, BranchSnapshotByExactKey)
{
    Calistir("INSERT INTO PEL_SUBELER (YIL, FIRMA_KODU, SUBE_KODU, SUBE_YETKILISI, ISYERI_TURU, ACILIS_TARIHI,"
             " IS_MAHALLE, ULKE, TELEFON_IS, KIRA_BRUT, KIRA_NET, KIRA_KONTRAT_SURESI, KIRA_MAL_SAH_ADI_SOYADI,"
             " KIRA_MAL_SAH_VERGI_TC_NO, KIRA_VAR)"
             " VALUES (2024, 'F1', 'ŞUBE1', 'Ayşe', 2, '2020-01-15', 'Şube Mah', 'TÜRKİYE', '02125551234', 1500.5,"
             " 1200.25, 24, 'Mal Sahibi', '12345678901', 1)");
    Calistir("INSERT INTO PEL_SUBELER (YIL, FIRMA_KODU, SUBE_KODU) VALUES (2024, 'F2', 'ŞUBE2')");

    const TSubeBilgileri s(F1(), "ŞUBE1");
    ASSERT_TRUE(s.Yuklendi());
    EXPECT_EQ(s.Genel.SubeAdi, "ŞUBE1");
    EXPECT_EQ(s.Genel.SubeYetkilisi, "Ayşe");
    EXPECT_EQ(s.Genel.IsyeriTuru, 2);
    EXPECT_EQ(s.Genel.AcilisTarihi, QDate(2020, 1, 15));
    EXPECT_EQ(s.Genel.KapanisTarihi, SifirTarih());
    EXPECT_TRUE(s.Genel.KiraVar);
    EXPECT_EQ(s.Adres.Mahalle, "Şube Mah");
    EXPECT_EQ(s.Adres.Ulke, "TÜRKİYE");
    EXPECT_EQ(s.Telefon.IsTel.Alan, "212");
    EXPECT_DOUBLE_EQ(double(s.Kira.BrutKira), 1500.5);
    EXPECT_DOUBLE_EQ(double(s.Kira.NetKira), 1200.25);
    EXPECT_EQ(s.Kira.KontratSuresi, 24);
    EXPECT_EQ(s.Kira.MalSahibiAdiSoyadi, "Mal Sahibi");
    EXPECT_EQ(s.Kira.MalSahibiVergiNo, "12345678901");

    for (const QString &kod : {QString("şube1"), QString("ŞUBE2"), QString("")}) {
        const TSubeBilgileri yok(F1(), kod);
        EXPECT_FALSE(yok.Yuklendi()) << kod.toStdString();
        EXPECT_TRUE(yok.Genel.SubeAdi.isEmpty());
    }
}

} // namespace
