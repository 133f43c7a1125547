#include "database/FbVeritabani.h"
#include "database/Firma.h"
#include "database/KullaniciBilgisi.h"
#include "ledger/Entegrasyon.h"
#include "records/kodlar/GenelYordamlar.h"
#include "records/kodlar/KodluListeDosyalari.h"
#include "records/kodlar/Servisler.h"
#include "tests/support/TestVeritabani.h"

namespace {

class KodlarVeritabaniTesti : public TamVeritabaniTesti
{
protected:
    void SetUp() override
    {
        TamVeritabaniTesti::SetUp();
        FirmaSec("F1", 2024);
        // the lines follow through the book's posting service, as the program binds it
        KodlarServisleri().IsletmeFisHesabiDegistirKancasi = [](const QString &eski, const QString &yeni) {
            IsletmeFisHesapKodunuDegistir(GecerliCalismaBaglami(), eski, yeni);
        };
    }
    void TearDown() override
    {
        KodlarServisleri().IsletmeHesabiKopyalaKancasi = {};
        KodlarServisleri().IsletmeFisHesabiDegistirKancasi = {};
        TamVeritabaniTesti::TearDown();
    }
    static TVergiEntegreKodlari Kodlar(const QString &onEk)
    {
        TVergiEntegreKodlari k;
        for (size_t i = 0; i < k.EntegreKodu.size(); ++i)
            k.EntegreKodu[i] = onEk + QString::number(i);
        return k;
    }
    static TVergiEntegreKodlari Oku(const QString &kod, qint32 yil = -1, const QString &firma = QString())
    {
        TVergiEntegreKodlari k = Kodlar("eski");
        VergiEntegreKodlariniOku(kod, yil, firma, k);
        return k;
    }
};

TEST_F(KodlarVeritabaniTesti, TaxCodePostingAccountsAreFoundAgainAsSaved)
{
    VergiEntegreKodlariniKaydet("0015", Kodlar("320 "));
    VergiEntegreKodlariniKaydet("1234567", Kodlar("360 ")); // longer than the five characters stored
    VergiEntegreKodlariniKaydet(" 0003 ", Kodlar("191 "));  // blanks around the code
    VergiEntegreKodlariniKaydet("0015", Kodlar("770 "), 2023, "F2");

    struct Durum
    {
        QString kod;
        qint32 yil;
        QString firma;
        QString ilk, son;
    } durumlar[] = {
        {"0015", -1, "", "320 0", "320 12"},
        {"0015", 2024, "F1", "320 0", "320 12"},
        {"1234567", -1, "", "360 0", "360 12"},
        {"12345", -1, "", "360 0", "360 12"},
        {"0003", -1, "", "191 0", "191 12"},
        {"0003  ", -1, "", "191 0", "191 12"},
        {"0015", 2023, "F2", "770 0", "770 12"},
        {"0015", 2023, "", "", ""},
        {"9999", -1, "", "", ""},
    };
    for (const Durum &d : durumlar) {
        const TVergiEntegreKodlari k = Oku(d.kod, d.yil, d.firma);
        EXPECT_EQ(k.EntegreKodu.front(), d.ilk) << d.kod.toStdString() << " " << d.yil;
        EXPECT_EQ(k.EntegreKodu.back(), d.son) << d.kod.toStdString() << " " << d.yil;
    }
    // the element order is the column order of the older fields 2 to 14
    EXPECT_EQ(Satirlar("SELECT KOD, ENTEGRE1, ENTEGRE8, ENTEGRE_KASA, GECIKME_ZAMMI, KKE_GIDER, KKE_GIDER_ALACAK, "
                       "ENTEGRE9 FROM PEL_VERGI_ENTEGRE_TANIM WHERE FIRMA_KODU = 'F1' AND KOD = '12345'"),
              (QList<QVector<QVariant>>{{"12345", "360 0", "360 7", "360 8", "360 9", "360 10", "360 11", "360 12"}}));

    // saving again edits the one row
    VergiEntegreKodlariniKaydet("1234567", Kodlar("361 "));
    EXPECT_EQ(Tek("SELECT COUNT(*) FROM PEL_VERGI_ENTEGRE_TANIM WHERE KOD = '12345'").toInt(), 1);
    EXPECT_EQ(Oku("1234567").EntegreKodu[4], "361 4");
    EXPECT_EQ(Tek("SELECT COUNT(*) FROM PEL_VERGI_ENTEGRE_TANIM").toInt(), 4);
}

TEST_F(KodlarVeritabaniTesti, FirmListNameAndFirmByIdentityNumber)
{
    Calistir("INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI) VALUES (2024, 'F1', 'Alfa Ltd.')");
    Calistir("INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI) VALUES (2023, 'F1', 'Alfa Eski')");
    Calistir("INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, KIMLIK_TC_KIMLIK_NO, VERGI_KIMLIK_NO) VALUES "
             "(2024, 'F1', '12345678901', '')");
    Calistir("INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, KIMLIK_TC_KIMLIK_NO, VERGI_KIMLIK_NO) VALUES "
             "(2024, 'F2', '', '9876543210')");
    Calistir("INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, KIMLIK_TC_KIMLIK_NO, VERGI_KIMLIK_NO) VALUES "
             "(2023, 'F3', '22222222222', '5555555555')");

    EXPECT_EQ(FirmaListeAdi("F1", 2024), "Alfa Ltd.");
    EXPECT_EQ(FirmaListeAdi("F1", 2023), "Alfa Eski");
    EXPECT_EQ(FirmaListeAdi("F1", 2022), "");
    EXPECT_EQ(FirmaListeAdi("", 2024), "");

    struct Durum
    {
        QString no;
        qint32 yil;
        QString kod;
    } durumlar[] = {
        {"12345678901", -1, "F1"},
        {"12345678901999", 2024, "F1"},
        {"9876543210", -1, "F2"},
        {"5555555555", -1, "5555555555"},
        {"5555555555", 2023, "F3"},
        {"22222222222", -1, "22222222222"}, // another year's identity number
        {"11111111111", -1, "11111111111"},
        {"", -1, ""},
        {"   ", -1, "   "},
    };
    for (const Durum &d : durumlar) {
        EXPECT_EQ(FirmaKoduBul(d.no, d.yil), d.kod) << d.no.toStdString();
    }
}

TEST_F(KodlarVeritabaniTesti, LastWorkedContextIsStoredInTheUserRow)
{
    Calistir("INSERT INTO YON_KULLANICILAR (KULLANICI_KODU, ADI_SOYADI) VALUES ('ali', 'Ali Kaya')");
    Calistir("INSERT INTO YON_KULLANICILAR (KULLANICI_KODU, ADI_SOYADI) VALUES ('veli', 'Veli Kaya')");
    TKullaniciBilgisi k;
    TSonCalisilanBilgisi s;
    ASSERT_TRUE(KullaniciyiOku(k, s, "ali", false));
    Firma.Ay = 7;
    s.SonCalisilanPersonelID = 42;
    s.SonCalisilanYazarKasaKodu = "YK1";
    s.SonCalisilanEkranAdi = "Bordro";
    SonCalisilanBilgileriKaydet(k, s);
    EXPECT_EQ(s.SonCalisilanYil, 2024);
    EXPECT_EQ(s.SonCalisilanAy, 7);
    EXPECT_EQ(s.SonCalisilanFirmaKodu, "F1");

    TKullaniciBilgisi k2;
    TSonCalisilanBilgisi s2;
    ASSERT_TRUE(KullaniciyiOku(k2, s2, "ali", false));
    EXPECT_EQ(s2.SonCalisilanYil, 2024);
    EXPECT_EQ(s2.SonCalisilanAy, 7);
    EXPECT_EQ(s2.SonCalisilanFirmaKodu, "F1");
    EXPECT_EQ(s2.SonCalisilanPersonelID, 42);
    EXPECT_EQ(s2.SonCalisilanYazarKasaKodu, "YK1");
    EXPECT_EQ(s2.SonCalisilanEkranAdi, "Bordro");
    EXPECT_TRUE(Tek("SELECT SON_CALISMA_YILI FROM YON_KULLANICILAR WHERE KULLANICI_KODU = 'veli'", true).isNull());
    EXPECT_FALSE(KullaniciyiOku(k2, s2, "yok", false));
}

TEST_F(KodlarVeritabaniTesti, SocialSecurityCredentialsOfBranchOrFirm)
{
    Calistir("INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, EBILDIRGE_KULLANICI_ADI, EBILDIRGE_KULLANICI_KODU, "
             "EBILDIRGE_SISTEM_SIFRESI, EBILDIRGE_ISYERI_SIFRESI) VALUES (2024, 'F1', 'firma', '1', 'fs', 'fi')");
    Calistir("INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, EBILDIRGE_KULLANICI_ADI) VALUES (2024, 'F2', 'baska')");
    Calistir("INSERT INTO PEL_SUBELER (YIL, FIRMA_KODU, SUBE_KODU, EBILDIRGE_KULLANICI_ADI, EBILDIRGE_KULLANICI_KODU, "
             "EBILDIRGE_SISTEM_SIFRESI, EBILDIRGE_ISYERI_SIFRESI) VALUES (2024, 'F1', 'S1', 'sube', '2', 'ss', 'si')");
    Calistir("INSERT INTO PEL_SUBELER (YIL, FIRMA_KODU, SUBE_KODU, EBILDIRGE_KULLANICI_ADI) VALUES "
             "(2024, 'F2', 'S2', 'baska sube')");

    struct Durum
    {
        QString firma, sube;
        TSgkSifreleri beklenen;
    } durumlar[] = {
        {"F1", "", {"firma", "1", "fs", "fi"}},
        {"F1", "MERKEZ", {"firma", "1", "fs", "fi"}},
        {"F1", "S1", {"sube", "2", "ss", "si"}},
        {"F1", "S2", {"önceki", "", "", ""}}, // a branch of another firm: left as it was
        {"F9", "", {"önceki", "", "", ""}},
    };
    for (const Durum &d : durumlar) {
        FirmaSec(d.firma, 2024);
        Firma.SubeKodu = d.sube;
        TSgkSifreleri s{"önceki", "", "", ""};
        SubeIsyeriBilgileriniOku(s);
        EXPECT_EQ(s, d.beklenen) << d.firma.toStdString() << "/" << d.sube.toStdString();
    }
}

TEST_F(KodlarVeritabaniTesti, OperatingBookAccountMovesToANewCode)
{
    Calistir("INSERT INTO PEL_ISL_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU, HESAP_ADI) VALUES (2024, 'F1', '600 01', "
             "'Satışlar')");
    Calistir("INSERT INTO PEL_ISL_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU, HESAP_ADI) VALUES (2024, 'F2', '600 01', "
             "'Başka')");
    for (const char *satir : {"(2024, 'F1', '600 01', 10)", "(2024, 'F1', '600 01', 20)", "(2024, 'F1', '600 011', 30)",
                              "(2024, 'F2', '600 01', 40)", "(2023, 'F1', '600 01', 50)"})
        Calistir(QString("INSERT INTO PEL_ISL_FIS (YIL, FIRMA_KODU, HESAP_KODU, TUTAR) VALUES ") + satir);
    const auto fisler = [this] { return Satirlar("SELECT HESAP_KODU FROM PEL_ISL_FIS ORDER BY TUTAR", true); };
    const auto hesaplar = [this] {
        return Satirlar("SELECT FIRMA_KODU, HESAP_KODU, HESAP_ADI FROM PEL_ISL_HESAP_PLANI ORDER BY FIRMA_KODU, "
                        "HESAP_KODU",
                        true);
    };
    const auto once = fisler();

    // without a chart, and with a copy that fails, nothing changes
    EXPECT_FALSE(IslHesapKoduDegistir("600 01", "600 02"));
    QStringList istenen;
    KodlarServisleri().IsletmeHesabiKopyalaKancasi = [&](const QString &eski, const QString &yeni) {
        istenen << eski + ">" + yeni;
        return false;
    };
    EXPECT_FALSE(IslHesapKoduDegistir(" 600 01 ", "600 02 "));
    EXPECT_EQ(istenen, QStringList({"600 01>600 02"}));
    EXPECT_EQ(fisler(), once);

    // the chart's copy of the account, as the chart module saves it
    KodlarServisleri().IsletmeHesabiKopyalaKancasi = [this](const QString &eski, const QString &yeni) {
        Calistir(QString("INSERT INTO PEL_ISL_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU, HESAP_ADI) SELECT YIL, "
                         "FIRMA_KODU, '%1', HESAP_ADI FROM PEL_ISL_HESAP_PLANI WHERE FIRMA_KODU = 'F1' AND YIL = 2024 "
                         "AND HESAP_KODU = '%2'")
                     .arg(yeni, eski));
        return true;
    };
    // without the posting service nothing is copied or changed
    const auto servis = KodlarServisleri().IsletmeFisHesabiDegistirKancasi;
    KodlarServisleri().IsletmeFisHesabiDegistirKancasi = {};
    EXPECT_FALSE(IslHesapKoduDegistir(" 600 01 ", "600 02"));
    EXPECT_EQ(fisler(), once);
    KodlarServisleri().IsletmeFisHesabiDegistirKancasi = servis;
    EXPECT_TRUE(IslHesapKoduDegistir(" 600 01 ", "600 02"));
    EXPECT_EQ(fisler(), (QList<QVector<QVariant>>{{"600 02"}, {"600 02"}, {"600 011"}, {"600 01"}, {"600 01"}}));
    EXPECT_EQ(hesaplar(), (QList<QVector<QVariant>>{{"F1", "600 02", "Satışlar"}, {"F2", "600 01", "Başka"}}));
}

} // namespace
