#include "database/FbVeritabani.h"
#include "database/FirmaListesi.h"
#include "database/SorguCalistir.h"
#include "tests/support/TestVeritabani.h"

#include <QStringList>

namespace {

class FirmaListesiTesti : public TamVeritabaniTesti
{
protected:
    void SetUp() override
    {
        TamVeritabaniTesti::SetUp();
        FirmaSec("F1", 2020, QDate(2020, 3, 1), QDate(2020, 3, 31));
        Calistir("INSERT INTO YON_KULLANICI_DETAYLARI (KULLANICI_KODU, KULLANICI_GRUP_ADI) VALUES ('ALI', 'G1')");
        Calistir("INSERT INTO YON_KULLANICI_DETAYLARI (KULLANICI_KODU, KULLANICI_GRUP_ADI) VALUES ('VELI', 'G2')");
    }
    // muh, isl, smm, basit, per
    void FirmaEkle(const QString &kod, const QString &ad, const QString &grup, int muh, int isl, int smm, int basit,
                   int per, int yil = 2020)
    {
        Calistir(QString("INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI, KULLANICI_GRUBU, MODUL_MUHASEBE, "
                         "MODUL_ISLETME, MODUL_SERBEST_MESLEK, MODUL_BASIT_USUL, MODUL_PERSONEL) VALUES "
                         "(%1, '%2', '%3', %4, %5, %6, %7, %8, %9)")
                     .arg(yil)
                     .arg(kod, ad, grup.isNull() ? QString("NULL") : "'" + grup + "'")
                     .arg(muh)
                     .arg(isl)
                     .arg(smm)
                     .arg(basit)
                     .arg(per));
    }
    void Sube(const QString &firma, const QString &kod, const QString &bas, const QString &terk)
    {
        Calistir(QString("INSERT INTO PEL_SUBELER (YIL, FIRMA_KODU, SUBE_KODU, SUBE_ADI, SSK_ISE_BAS_TARIHI, "
                         "SSK_ISI_TERK_TARIHI) VALUES (2020, '%1', '%2', 'Şube %2', %3, %4)")
                     .arg(firma, kod, bas, terk));
    }
    // "kod" for firm rows, "kod/sube" for branch rows, in the order of the list.
    QStringList Liste(quint8 modul, const QString &kullanici)
    {
        auto r = FirmaListesiSorgusu(-1, modul, kullanici);
        QStringList s;
        for (r->First(); !r->Eof(); r->Next()) {
            const QString sube = r->FieldByName("SUBE_KODU").toString();
            s << r->FieldByName("FIRMA_KODU").toString() + (sube.isEmpty() ? QString() : "/" + sube);
        }
        return s;
    }
};

TEST_F(FirmaListesiTesti, ListsByModuleUserGroupAndBranchDates)
{
    FirmaEkle("A", "Alfa", QString(), 1, 0, 0, 0, 1);
    FirmaEkle("B", "Beta", "G1", 0, 1, 0, 0, 0);
    FirmaEkle("C", "Cedit", "G2", 1, 0, 0, 0, 1);
    FirmaEkle("D", "Delta", "", 0, 1, 0, 1, 0); // two operating-book flags: sum 2
    FirmaEkle("E", "Eski", "", 1, 0, 0, 0, 0, 2019);
    Sube("A", "S1", "'2020-01-01'", "NULL");
    Sube("A", "S2", "'2019-01-01'", "'2020-02-15'"); // left before the period
    Sube("A", "S3", "'2020-01-01'", "'1899-12-30'"); // empty leaving date
    Sube("A", "S4", "'2020-04-01'", "NULL");         // registered after the period

    struct Durum
    {
        quint8 modul;
        QString kullanici;
        QStringList beklenen;
    } durumlar[] = {
        {42, "ALI", {"A", "B", "D"}}, {42, "VELI", {"A", "C", "D"}},      {43, "ALI", {"A"}},
        {27, "ALI", {"B"}},           {49, "ALI", {"A", "A/S1", "A/S3"}}, {49, "VELI", {"A", "A/S1", "A/S3", "C"}},
    };
    for (const Durum &d : durumlar) {
        QStringList l = Liste(d.modul, d.kullanici);
        // branches of one firm come in no defined order
        std::sort(l.begin(), l.end());
        EXPECT_EQ(l, d.beklenen) << int(d.modul) << " " << d.kullanici.toStdString();
    }
}

// A hidden or closed firm (or its branches) is listed for the administrator alone: the user "yönetici" or a member
// of the group "Yöneticiler".
TEST_F(FirmaListesiTesti, HiddenAndClosedFirmsAreListedForTheAdministratorAlone)
{
    FirmaEkle("A", "Alfa", "", 1, 0, 0, 0, 1);
    FirmaEkle("G", "Gizli", "", 1, 0, 0, 0, 1);
    FirmaEkle("K", "Kapalı", "", 1, 0, 0, 0, 1);
    Calistir("UPDATE GNL_FIRMA_LISTESI SET GIZLI = 1 WHERE FIRMA_KODU = 'G'");
    Calistir("UPDATE GNL_FIRMA_LISTESI SET FIRMA_KAPANDI = 1 WHERE FIRMA_KODU = 'K'");
    Sube("G", "S1", "'2020-01-01'", "NULL");
    Calistir("INSERT INTO YON_KULLANICI_DETAYLARI (KULLANICI_KODU, KULLANICI_GRUP_ADI) VALUES ('yönetici', 'G9')");
    Calistir("INSERT INTO YON_KULLANICI_GRUPLARI (GRUP_ADI) VALUES ('Yöneticiler')");
    Calistir("INSERT INTO YON_KULLANICI_DETAYLARI (KULLANICI_KODU, KULLANICI_GRUP_ADI) VALUES ('AYSE', 'Yöneticiler')");
    struct Durum
    {
        quint8 modul;
        QString kullanici;
        QStringList beklenen;
    } durumlar[] = {
        {42, "ALI", {"A"}},
        {49, "ALI", {"A"}},
        {42, "yönetici", {"A", "G", "K"}},
        {49, "yönetici", {"A", "G", "G/S1", "K"}},
        {42, "AYSE", {"A", "G", "K"}},
    };
    for (const Durum &d : durumlar) {
        QStringList l = Liste(d.modul, d.kullanici);
        std::sort(l.begin(), l.end());
        EXPECT_EQ(l, d.beklenen) << int(d.modul) << " " << d.kullanici.toStdString();
    }
    EXPECT_TRUE(FirmaKapandiMi("K", 2020));
    EXPECT_FALSE(FirmaKapandiMi("G", 2020));
    EXPECT_FALSE(FirmaKapandiMi("K", 2019));
}

TEST_F(FirmaListesiTesti, FirmRowCarriesTaxColumnsAndTheLoggedInUserIsTheDefault)
{
    FirmaEkle("A", "Alfa", "", 1, 0, 0, 0, 0);
    Calistir("INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, VERGI_KIMLIK_NO, KIMLIK_TC_KIMLIK_NO, VERGI_DAIRESI) "
             "VALUES (2020, 'A', '1234567890', '11111111111', 'Kadıköy')");
    auto r = FirmaListesiSorgusu(2020, 42, "ALI");
    ASSERT_FALSE(r->Eof());
    EXPECT_EQ(r->FieldByName("FIRMA_YIL").toInt(), 2020);
    EXPECT_EQ(r->FieldByName("VERGI_NO").toString(), "1234567890");
    EXPECT_EQ(r->FieldByName("TC_NO").toString(), "11111111111");
    EXPECT_EQ(r->FieldByName("VERGI_DAIRESI").toString(), "Kadıköy");
    EXPECT_EQ(r->FieldByName("SUBE_YIL").toInt(), 0);
    EXPECT_TRUE(r->FieldByName("SSK_ISE_BAS_TARIHI").isNull());
    // nobody is logged in and no user is given: no user row joins, nothing is listed
    EXPECT_TRUE(Liste(42, QString()).isEmpty());
}

TEST_F(FirmaListesiTesti, SingleFactsAndBookKind)
{
    FirmaEkle("A", "Alfa", "", 1, 1, 0, 0, 0);
    FirmaEkle("B", "Beta", "", 1, 0, 0, 0, 0);
    FirmaEkle("C", "Cedit", "", 0, 0, 0, 0, 0);
    for (const char *satir :
         {"2020, 'F1', 1, 0, 'M1'", "2020, 'A', 0, 1, 'M1'", "2020, 'B', 0, 0, ''", "2019, 'C', 0, 0, 'M2'"})
        Calistir(QString("INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, MIKTARLI, EDEFTER_TABI, "
                         "MUHASEBECI_FIRMA_KODU) VALUES (%1)")
                     .arg(satir));
    EXPECT_EQ(FirmaDefterTuru(2020, "A"), 2);
    EXPECT_EQ(FirmaDefterTuru(0, "B"), 1);
    EXPECT_EQ(FirmaDefterTuru(2020, "C"), 0);
    EXPECT_EQ(FirmaDefterTuru(2020, "YOK"), 0);
    EXPECT_TRUE(FirmaMiktarliMi());            // current firm F1 of 2020
    EXPECT_FALSE(FirmaMiktarliMi("F1", 2019)); // no record
    EXPECT_FALSE(FirmaEDefterTabiMi());
    EXPECT_TRUE(FirmaEDefterTabiMi("A"));

    QStringList kodlar{"eski"};
    MuhasebeciFirmaKodlari(2020, kodlar);
    EXPECT_EQ(kodlar, QStringList{"M1"});
    MuhasebeciFirmaKodlari(2018, kodlar);
    EXPECT_TRUE(kodlar.isEmpty());
}

TEST_F(FirmaListesiTesti, ModuleFlags)
{
    Calistir("INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, MODUL_MUHASEBE, MODUL_SERBEST_MESLEK, MODUL_PERSONEL, "
             "MODUL_VERGITAKIBI, MODUL_DOVIZ_TAKIBI, MODUL_IHRACAT) VALUES (2020, 'A', 1, 1, 1, 1, 1, 1)");
    TFBModuller m;
    m.Ithalat = true;
    FirmaModulleriniOku("A", 2020, m);
    EXPECT_TRUE(m.Firma && m.RaporMerkezi && m.Muhasebe && m.MaliAnaliz && m.SMeslek && m.DefterBeyan_ && m.Personel &&
                m.OfisYonetimi && m.Dovizli && m.Ihracat);
    EXPECT_FALSE(m.Isletme || m.BasitUsul || m.SabitKiymet || m.YazarKasa || m.Beyannameler || m.Miktarli || m.Ithalat);

    FirmaModulleriniOku("A", 2019, m);
    TFBModuller beklenen;
    beklenen.Firma = beklenen.RaporMerkezi = true;
    EXPECT_EQ(memcmp(&m, &beklenen, sizeof m), 0);
}

} // namespace
