// The counter-examination record's tables gathered from a firm's data.
#include "office/vergi/KarsitInceleme.h"
#include "tests/office/vergi/VergiTesti.h"

using namespace vergitakip;

namespace {

Currency TL(qint64 n)
{
    return Currency::Tamsayi(n);
}

class KarsitIncelemeTesti : public OfisVergiTesti
{
};

TEST(KarsitAlislari, PurchasesGroupBySupplierAndMonth)
{
    QList<TKarsitAlis> l;
    AlisEkle(l, "İLK", "111", TL(100), QDate(2024, 4, 3));
    AlisEkle(l, "SON", "111", TL(50), QDate(2024, 4, 20));
    AlisEkle(l, "SON", "111", TL(10), QDate(2024, 5, 2));
    AlisEkle(l, "BAŞKA", "222", TL(1), QDate(2024, 4, 2));
    ASSERT_EQ(l.size(), 3);
    EXPECT_EQ(l[0].Donem, "Nisan/2024");
    EXPECT_EQ(l[0].FaturaAdet, 2);
    EXPECT_EQ(l[0].Matrah, TL(150));
    EXPECT_EQ(l[0].Unvani, "SON");
    EXPECT_EQ(l[1].Donem, "Mayıs/2024");
    EXPECT_EQ(l[1].FaturaAdet, 1);
    EXPECT_EQ(l[2].TCVergiNo, "222");
}

TEST_F(KarsitIncelemeTesti, AFirmWithoutDataGetsOneEmptyRowPerSectionAndTheVatMonthsOfTheRange)
{
    FirmaEkle("F1", "ISLETME");
    const TKarsitIncelemeVerisi v = KarsitIncelemeHazirla(Baglam(), QDate(2024, 4, 1), QDate(2024, 6, 30), {});
    EXPECT_EQ(v.Defter.size(), 1);
    EXPECT_EQ(v.Ortaklar.size(), 1);
    EXPECT_EQ(v.Satislar.size(), 1);
    EXPECT_EQ(v.Alislar.size(), 1);
    EXPECT_EQ(v.Calisan.size(), 1);
    ASSERT_EQ(v.KDVBeyan.size(), 3);
    EXPECT_EQ(v.KDVBeyan[0].Donem, "Nisan/2024");
    EXPECT_EQ(v.KDVBeyan[2].Donem, "Haziran/2024");
    EXPECT_FALSE(v.KDVBeyan[0].TahakukTarihi.isValid());
}

TEST_F(KarsitIncelemeTesti, PartnersAndBooksComeFromTheFirmsYear)
{
    FirmaEkle("F1", "MUHASEBE");
    Calistir("INSERT INTO PEL_ORTAKLAR (YIL, FIRMA_KODU, ADI, SOYADI, HISSE_ORANI, KIMLIK_TC_NO, VERGI_KIMLIK_NO, "
             "ORTAK_TURU_KANUNI_TEM) VALUES (2024, 'F1', 'AYŞE', 'KAYA', 40, '', '9876543210', 1)");
    Calistir("INSERT INTO PEL_ORTAKLAR (YIL, FIRMA_KODU, ADI, SOYADI, HISSE_ORANI, KIMLIK_TC_NO, VERGI_KIMLIK_NO) "
             "VALUES (2024, 'F1', 'ALİ', 'KAYA', 60, '12345678901', '1111111111')");
    Calistir("INSERT INTO PEL_ORTAKLAR (YIL, FIRMA_KODU, ADI, SOYADI) VALUES (2023, 'F1', 'ESKİ', 'ORTAK')");
    Calistir("INSERT INTO PEL_ONAYLI_DEFTERLER (YIL, FIRMA_KODU, CINSI, TASDIK_MAKAMI, TASDIK_TARIHI, YEVMIYE_NO) "
             "VALUES (2024, 'F1', 'YEVMİYE', 'NOTER', '2023-12-20', '42')");
    const TKarsitIncelemeVerisi v = KarsitIncelemeHazirla(Baglam(), QDate(2024, 1, 1), QDate(2024, 12, 31), {});
    ASSERT_EQ(v.Ortaklar.size(), 2);
    EXPECT_EQ(v.Ortaklar[0].Unvan, "AYŞE KAYA");
    EXPECT_EQ(v.Ortaklar[0].TCVergiKimlikNo, "9876543210");
    EXPECT_TRUE(v.Ortaklar[0].KanuniTemsilci);
    EXPECT_FALSE(v.Ortaklar[0].YonKurUyesi);
    EXPECT_EQ(v.Ortaklar[1].TCVergiKimlikNo, "12345678901");
    EXPECT_EQ(v.Ortaklar[1].HisseOrani, 60);
    ASSERT_EQ(v.Defter.size(), 1);
    EXPECT_EQ(v.Defter[0].DefterCinsi, "YEVMİYE");
    EXPECT_EQ(v.Defter[0].OnayTarihi, QDate(2023, 12, 20));
    EXPECT_EQ(v.KDVBeyan.size(), 12);
    EXPECT_EQ(v.Calisan.size(), 1);
}

} // namespace

namespace {

TEST_F(KarsitIncelemeTesti, PurchasesWithDeductibleVatComeFromTheLedgerBySupplierAndMonth)
{
    FirmaEkle("F1", "MUHASEBE");
    const auto satir = [this](const char *tarih, int fisNo, const char *hesap, const QString &aciklama, int borc,
                              int alacak, const char *tc = "") {
        Calistir(QString("INSERT INTO PEL_MUH_FIS (YIL, FIRMA_KODU, TARIH, FIS_NO, YEVMIYE_NO, HESAP_KODU, ACIKLAMA, "
                         "BORC, ALACAK, VERGI_TC_NO, FIS_TIPI) VALUES (2024, 'F1', '%1', %2, %2, '%3', '%4', %5, %6, "
                         "'%7', 0)")
                     .arg(tarih)
                     .arg(fisNo)
                     .arg(hesap, aciklama)
                     .arg(borc)
                     .arg(alacak)
                     .arg(tc));
    };
    const struct
    {
        const char *tarih;
        int no;
        const char *aciklama;
        int net, kdv;
    } alislar[] = {{"2024-04-05", 1, "05.04.2024*F-1*ALIŞ BİR", 1000, 180},
                   {"2024-04-20", 2, "20.04.2024*F-2*ALIŞ İKİ", 500, 90},
                   {"2024-05-02", 3, "02.05.2024*F-3*ALIŞ ÜÇ", 200, 36},
                   {"2024-04-25", 4, "25.04.2024*F-4*KDV SIZ", 300, 0}};
    for (const auto &a : alislar) {
        const QString ac = QString::fromUtf8(a.aciklama);
        satir(a.tarih, a.no, "153", ac, a.net, 0, "1112223334");
        if (a.kdv)
            satir(a.tarih, a.no, "191", ac, a.kdv, 0);
        satir(a.tarih, a.no, "320", ac, 0, a.net + a.kdv);
    }
    const TKarsitIncelemeVerisi v = KarsitIncelemeHazirla(Baglam(), QDate(2024, 4, 1), QDate(2024, 6, 30), {});
    ASSERT_EQ(v.Alislar.size(), 2);
    EXPECT_EQ(v.Alislar[0].Donem, "Nisan/2024");
    EXPECT_EQ(v.Alislar[0].FaturaAdet, 2);
    EXPECT_EQ(v.Alislar[0].Matrah, TL(1500));
    EXPECT_EQ(v.Alislar[0].Unvani, "ALIŞ İKİ");
    EXPECT_EQ(v.Alislar[0].TCVergiNo, "1112223334");
    EXPECT_EQ(v.Alislar[1].Donem, "Mayıs/2024");
    EXPECT_EQ(v.Alislar[1].FaturaAdet, 1);
    // no invoice was issued to anybody: the sales section keeps its empty line
    ASSERT_EQ(v.Satislar.size(), 1);
    EXPECT_TRUE(v.Satislar[0].FaturaNo.isEmpty());
}

} // namespace
