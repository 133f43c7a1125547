#include "database/FbVeritabani.h"
#include "database/FirmaListesi.h"
#include "database/FisIslemleri.h"
#include "database/Servisler.h"
#include "tests/support/TestVeritabani.h"

namespace {

class FisIslemleriTesti : public TamVeritabaniTesti
{
protected:
    void SetUp() override
    {
        TamVeritabaniTesti::SetUp();
        FirmaSec("F1", 2020, QDate(2020, 1, 1), QDate(2020, 1, 31));
    }
    void MuhFis(int fisNo, int entegre, int ozel, const QString &firma = "F1", int satir = 2)
    {
        Calistir(QString("INSERT INTO PEL_MUH_FIS_LISTESI (YIL, FIRMA_KODU, FIS_NO, ENTEGRE_KODU, OZEL_FIS_KODU) "
                         "VALUES (2020, '%1', %2, %3, %4)")
                     .arg(firma)
                     .arg(fisNo)
                     .arg(entegre)
                     .arg(ozel));
        for (int i = 0; i < satir; ++i)
            Calistir(
                QString("INSERT INTO PEL_MUH_FIS (YIL, FIRMA_KODU, FIS_NO, ENTEGRE_KODU) VALUES (2020, '%1', %2, %3)")
                    .arg(firma)
                    .arg(fisNo)
                    .arg(entegre));
    }
    void IslFis(int fisNo, int tur, int entegre, int ozel)
    {
        Calistir(QString("INSERT INTO PEL_ISL_FIS_LISTESI (YIL, FIRMA_KODU, FIS_NO, FIS_TURU, ENTEGRE_KODU, "
                         "OZEL_FIS_KODU) VALUES (2020, 'F1', %1, %2, %3, %4)")
                     .arg(fisNo)
                     .arg(tur)
                     .arg(entegre)
                     .arg(ozel));
        Calistir(QString("INSERT INTO PEL_ISL_FIS (YIL, FIRMA_KODU, FIS_NO, FIS_TURU, ENTEGRE_KODU) VALUES "
                         "(2020, 'F1', %1, %2, %3)")
                     .arg(fisNo)
                     .arg(tur)
                     .arg(entegre));
    }
    int Say(const QString &tablo, const QString &kosul)
    {
        return Tek(QString("SELECT COUNT(*) FROM %1 WHERE %2").arg(tablo, kosul), true).toInt();
    }
};

TEST_F(FisIslemleriTesti, WithoutThePostingServiceNothingIsDeleted)
{
    // the posting service alone deletes vouchers: unbound, both deletions refuse and leave the books alone
    MuhFis(1, 10, 0);
    IslFis(5, 0, 20, 0);
    ASSERT_FALSE(VeritabaniServisleri().MuhasebeFisiSilKancasi);
    ASSERT_FALSE(VeritabaniServisleri().IsletmeFisiSilKancasi);
    EXPECT_FALSE(MuhasebeFisiniSil("F1", 2020, 1));
    EXPECT_FALSE(IsletmeFisiniSil(1, "F1", 2020, 5));
    EXPECT_EQ(Say("PEL_MUH_FIS", "FIS_NO=1"), 2);
    EXPECT_EQ(Say("PEL_ISL_FIS_LISTESI", "FIS_NO=5"), 1);
}

TEST_F(FisIslemleriTesti, OperatingBookKindCodings)
{
    IslFis(1, 0, 30, 0); // expense
    IslFis(1, 1, 31, 0); // income with the same number
    qint32 adet = -1;
    EXPECT_EQ(IsletmeFisiBul(1, adet, QString(), 31, 0), Currency::Tamsayi(1));
    EXPECT_EQ(adet, 1);
    EXPECT_EQ(IsletmeFisiBul(1, adet, QString(), 30, 0), Currency());
    EXPECT_EQ(adet, 0);
    EXPECT_EQ(IsletmeFisiBul(0, adet, QString(), 30, 2020), Currency::Tamsayi(1));
}

TEST_F(FisIslemleriTesti, FindingByIntegrationNumber)
{
    MuhFis(7, 50, 3);
    MuhFis(8, 50, 4);
    MuhFis(9, 60, 0);
    MuhFis(1, 50, 3, "F2");
    struct Durum
    {
        int entegre, ozel, adet, fisNo;
    } durumlar[] = {{50, 0, 2, 7}, {50, 3, 1, 7}, {50, 4, 1, 8}, {50, 5, 0, 0}, {99, 0, 0, 0}};
    for (const Durum &d : durumlar) {
        qint32 adet = -1;
        EXPECT_EQ(MuhasebeFisiBul(adet, QString(), 0, Currency::Tamsayi(d.entegre), qint16(d.ozel)),
                  Currency::Tamsayi(d.fisNo))
            << d.entegre << "/" << d.ozel;
        EXPECT_EQ(adet, d.adet) << d.entegre << "/" << d.ozel;
    }
}

TEST_F(FisIslemleriTesti, IntegrationNumberInUseAndSpecialCode)
{
    MuhFis(1, 50, 3);
    MuhFis(2, 60, 0);
    IslFis(3, 0, 60, 7); // same number in the other book
    IslFis(4, 1, 70, 2);
    struct Durum
    {
        int entegre;
        bool kullanildi;
        int ozel;
    } durumlar[] = {{50, true, 3}, {60, true, 7}, {70, true, 2}, {80, false, 0}, {0, false, 0}};
    for (const Durum &d : durumlar) {
        EXPECT_EQ(EntegreKoduKullanildiMi(QString(), -1, Currency::Tamsayi(d.entegre)), d.kullanildi) << d.entegre;
        EXPECT_EQ(EntegreFisKodu(QString(), -1, Currency::Tamsayi(d.entegre)), d.ozel) << d.entegre;
    }
    EXPECT_FALSE(EntegreKoduKullanildiMi("F2", -1, Currency::Tamsayi(50)));
    EXPECT_EQ(EntegreFisKodu("F1", 2019, Currency::Tamsayi(50)), 0);
}

} // namespace
