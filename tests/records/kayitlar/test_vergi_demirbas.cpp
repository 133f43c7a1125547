#include "records/kayitlar/Demirbaslar.h"
#include "tests/records/kayitlar/test_vergi_ortak.h"

#include <stdexcept>

namespace {

class Demirbaslar : public VergiTesti
{
protected:
    void Demirbas(const char *kod, const char *alis, int omur, double tutar, const char *grup = "", int satisTuru = 0)
    {
        Calistir(QString("INSERT INTO PEL_SABIT_KIYMET (FIRMA_KODU, DEMIRBAS_KODU, DEMIRBAS_ADI_CINSI, ALIS_TARIHI, "
                         "AMORTISMAN_FAYDALI_OMUR, ALIS_TUTARI_NET, KDV, DEMIRBAS_GRUBU, SATIS_TURU, "
                         "AMORTISMAN_YONTEMI) VALUES ('F1', '%1', 'Ad %1', '%2', %3, %4, %5, '%6', %7, 0)")
                     .arg(kod)
                     .arg(alis)
                     .arg(omur)
                     .arg(tutar, 0, 'f', 2)
                     .arg(tutar / 10, 0, 'f', 2)
                     .arg(grup)
                     .arg(satisTuru));
    }
    void Amortisman(const char *kod, const char *tarih, double birikmis, double ceyrek)
    {
        Calistir(QString("INSERT INTO PEL_SABIT_KIYMET_AMORTIS (FIRMA_KODU, DEMIRBAS_KODU, TARIH, "
                         "BIRIKMIS_AMORTISMAN, D_BAS_Y_DEGER_ARTIS_FONU, B_A_Y_DEGER_ARTIS_FONU, BA_OCAK_MART, "
                         "ENTEGRE_KODU) VALUES ('F1', '%1', '%2', %3, %3, %4, %4, 77)")
                     .arg(kod)
                     .arg(tarih)
                     .arg(birikmis, 0, 'f', 2)
                     .arg(ceyrek, 0, 'f', 2));
    }
};

TEST_F(Demirbaslar, ReadingNeedsTheFirmAndTheYear)
{
    TDemirbaslar d;
    try {
        d.Oku();
        FAIL() << "no firm code";
    } catch (const std::invalid_argument &e) {
        EXPECT_STREQ(e.what(), "Demirbas kayıtlarına ulasmak için Firma Kodu gerekli");
    }
    d.FirmaKodu = "F1";
    try {
        d.Oku();
        FAIL() << "no year";
    } catch (const std::invalid_argument &e) {
        EXPECT_STREQ(e.what(), "Demirbas kayıtlarına ulasmak için Çalışılan Yılın tanımlanması gerekli");
    }
}

TEST_F(Demirbaslar, OldLiraAssetsReadForALaterYear)
{
    Demirbas("D1", "2003-05-10", 5, 5000000000.0, "G1", 1);
    Amortisman("D1", "2004-12-31", 2000000000.0, 1000000.0);
    Amortisman("D1", "2005-12-31", 3000.0, 10.0);
    Demirbas("D2", "2007-01-02", 4, 100); // bought after the working year
    Demirbas("D3", "2006-03-01", 0, 900, "YOK");
    Calistir("INSERT INTO PEL_SABIT_KIYMET_GRUPLARI (YIL, FIRMA_KODU, SABIT_KIYMET_GRUP_KODU, SABIT_KIYMET_GRUP_ADI) "
             "VALUES (2006, 'F1', 'G1', 'Taşıtlar')");
    Calistir("INSERT INTO PEL_SABIT_KIYMET_GRUPLARI (YIL, FIRMA_KODU, SABIT_KIYMET_GRUP_KODU, SABIT_KIYMET_GRUP_ADI) "
             "VALUES (2005, 'F1', 'YOK', 'Başka yılın')");

    TDemirbaslar d;
    d.FirmaKodu = "F1";
    d.CalisilanYil = 2006;
    d.Oku();
    ASSERT_EQ(d.Count(), 2);
    EXPECT_EQ(d.DemirbasBul("D2"), nullptr);

    const TDemirbasBilgisi &a = *d.Demirbas(0);
    EXPECT_EQ(a.DemirbasKodu, "D1");
    EXPECT_EQ(a.AlisTutari, Currency::Tamsayi(5000));
    EXPECT_EQ(a.AlisKDV, Currency::Tamsayi(500));
    EXPECT_EQ(a.SonYil, 2007);
    EXPECT_EQ(a.GrupAdi, "Taşıtlar");
    EXPECT_TRUE(a.Satildi);
    EXPECT_FALSE(a.HurdayaAyrildi);
    EXPECT_EQ(a.Owner, &d);
    ASSERT_EQ(a.Count(), 2);
    const TDemirbasDonemBilgisi &p2004 = *a.Donemler(0), &p2005 = *a.Donemler(1);
    EXPECT_EQ(p2004.BirikmisAmortisman, Currency::Tamsayi(2000));
    EXPECT_EQ(p2004.YenidenDegerlemeFonu, Currency::Tamsayi(2000 - 1));
    EXPECT_EQ(p2004.OCA_MAR_Amortisman, Currency::Tamsayi(1000000)); // the quarters and the codes stay as stored
    EXPECT_EQ(p2004.EntegreKodu, Currency::Tamsayi(77));
    EXPECT_EQ(p2005.BirikmisAmortisman, Currency::Tamsayi(3000));
    EXPECT_EQ(a.DonemBul(QDate(2005, 12, 31)), &p2005);
    EXPECT_EQ(a.DonemBul(QDate(2005, 12, 30)), nullptr);

    const TDemirbasBilgisi &c = *d.Demirbas(1);
    EXPECT_EQ(c.SonYil, 2006); // useful life 0
    EXPECT_EQ(c.GrupAdi, "");  // the group is not defined for the working year
    EXPECT_EQ(c.Count(), 0);
    EXPECT_FALSE(c.Satildi);

    // Read for 2004 itself nothing is converted.
    d.CalisilanYil = 2004;
    d.Oku();
    ASSERT_EQ(d.Count(), 1);
    EXPECT_EQ(d.Demirbas(0)->AlisTutari, Currency::Tamsayi(5000000000LL));
    EXPECT_EQ(d.Demirbas(0)->Donemler(0)->BirikmisAmortisman, Currency::Tamsayi(2000000000LL));

    d.CalisilanYil = 2006;
    d.Oku("D3");
    ASSERT_EQ(d.Count(), 1);
    EXPECT_EQ(d.Demirbas(0)->DemirbasKodu, "D3");
    d.Oku("YOKTUR");
    EXPECT_EQ(d.Count(), 0);
}

TEST(DemirbasListeleri, IndexRules)
{
    TDemirbaslar d;
    TDemirbasBilgisi &a = *d.DemirbasEkle();
    a.DonemEkle();
    TDemirbasDonemBilgisi *dorduncu = a.DonemDuzenle(3);
    EXPECT_EQ(a.Count(), 4);
    EXPECT_EQ(a.Donemler(3), dorduncu);
    const struct
    {
        const char *ad;
        std::function<void()> islem;
        const char *mesaj;
    } durumlar[] = {
        {"read past the end", [&] { a.Donemler(4); }, "Sınırlar dışında bir indeks kullanılamaz."},
        {"read below 0", [&] { d.Demirbas(-1); }, "Sınırlar dışında bir indeks kullanılamaz."},
        {"delete past the end", [&] { a.DonemSil(9); }, "Sınırlar dışında bir indeks kullanılamaz."},
        {"write below 0", [&] { a.SetDonemler(-1, nullptr); }, "Indeks 0'dan küçük olamaz."},
        {"edit below 0", [&] { d.DemirbasDuzenle(-2); }, "Indeks 0'dan küçük olamaz."},
    };
    for (const auto &durum : durumlar) {
        try {
            durum.islem();
            ADD_FAILURE() << durum.ad;
        } catch (const std::out_of_range &e) {
            EXPECT_STREQ(e.what(), durum.mesaj) << durum.ad;
        }
    }
    a.DonemSil(0);
    EXPECT_EQ(a.Count(), 3);
    a.Clear();
    EXPECT_EQ(a.Count(), 0);
}

} // namespace
