#include "database/FbVeritabani.h"
#include "database/FisIslemleri.h"
#include "database/KayitGunlugu.h"
#include "database/Servisler.h"
#include "ledger/Entegrasyon.h"
#include "ledger/FisKaldir.h"
#include "tests/support/TestVeritabani.h"

namespace {

class FisKaldirTesti : public TamVeritabaniTesti
{
protected:
    void SetUp() override
    {
        TamVeritabaniTesti::SetUp();
        FirmaSec("F1", 2020, QDate(2020, 1, 1), QDate(2020, 12, 31));
    }
    void MuhFis(int fisNo, const QDate &tarih, int entegre, int ozel, const QString &firma = "F1")
    {
        Calistir(QString("INSERT INTO PEL_MUH_FIS_LISTESI (YIL, FIRMA_KODU, TARIH, FIS_NO, ENTEGRE_KODU, "
                         "OZEL_FIS_KODU, ACIKLAMA, FIS_TOPLAMI) VALUES (2020, '%1', '%2', %3, %4, %5, 'FİŞ %3', 150)")
                     .arg(firma, tarih.toString(Qt::ISODate))
                     .arg(fisNo)
                     .arg(entegre)
                     .arg(ozel));
        for (int i = 0; i < 2; ++i)
            Calistir(QString("INSERT INTO PEL_MUH_FIS (YIL, FIRMA_KODU, FIS_NO) VALUES (2020, '%1', %2)")
                         .arg(firma)
                         .arg(fisNo));
    }
    void IslFis(int fisNo, int tur, int entegre)
    {
        Calistir(QString("INSERT INTO PEL_ISL_FIS_LISTESI (YIL, FIRMA_KODU, TARIH, FIS_NO, FIS_TURU, ENTEGRE_KODU, "
                         "FIS_ACIKLAMASI, BRUT) VALUES (2020, 'F1', '2020-05-04', %1, %2, %3, 'İŞLETME', 80)")
                     .arg(fisNo)
                     .arg(tur)
                     .arg(entegre));
        Calistir(QString("INSERT INTO PEL_ISL_FIS (YIL, FIRMA_KODU, FIS_NO, FIS_TURU) VALUES (2020, 'F1', %1, %2)")
                     .arg(fisNo)
                     .arg(tur));
    }
    int Say(const QString &tablo, const QString &kosul = "1=1")
    {
        return Tek(QString("SELECT COUNT(*) FROM %1 WHERE %2").arg(tablo, kosul), true).toInt();
    }
};

TEST_F(FisKaldirTesti, EntegreFisiBulunur)
{
    MuhFis(4, QDate(2020, 7, 9), 77, 1);
    IslFis(6, 1, 88);
    TEntegreFisYeri yer;
    EntegreMuhasebeFisiBul("F1", 2020, yer, Currency::Tamsayi(77));
    EXPECT_EQ(yer.FisAyi, 7);
    EXPECT_EQ(yer.FisNo, Currency::Tamsayi(4));
    EntegreMuhasebeFisiBul(QString(), 0, yer, Currency::Tamsayi(88)); // only in the other book
    EXPECT_EQ(yer.FisAyi, 0);
    EXPECT_EQ(yer.FisNo, Currency());
    EntegreIsletmeFisiBul("F1", 2020, yer, Currency::Tamsayi(88));
    EXPECT_EQ(yer.FisAyi, 5);
    EXPECT_EQ(yer.FisNo, Currency::Tamsayi(6));
}

TEST_F(FisKaldirTesti, MuhasebeFisiKaldirilirVeGunlugeYazilir)
{
    MuhFis(4, QDate(2020, 7, 9), 77, 1);
    MuhFis(4, QDate(2020, 7, 9), 77, 1, "F2");
    EXPECT_EQ(MuhasebeFisiKaldir(2020, "F1", 1, Currency::Tamsayi(4), "Sistem"), 1);
    EXPECT_EQ(Say("PEL_MUH_FIS_LISTESI", "FIRMA_KODU='F1'"), 0);
    EXPECT_EQ(Say("PEL_MUH_FIS", "FIRMA_KODU='F1'"), 0);
    EXPECT_EQ(Say("PEL_MUH_FIS", "FIRMA_KODU='F2'"), 2);
    const auto gunluk = Satirlar("SELECT ACIKLAMA, ISLEM_TURU, ISLEM_KOD, ISLEM_TARIHI, ISLEM_TUTARI, OPERASYON FROM "
                                 "YON_KAYIT_GUNLUGU",
                                 true);
    ASSERT_EQ(gunluk.size(), 1);
    EXPECT_EQ(gunluk[0][0].toString(), "FİŞ 4");
    EXPECT_EQ(gunluk[0][1].toString(), "Sistem");
    EXPECT_EQ(gunluk[0][2].toString(), "4");
    EXPECT_EQ(gunluk[0][3].toDate(), QDate(2020, 7, 9));
    EXPECT_EQ(gunluk[0][4].value<Currency>(), Currency::Tamsayi(150));
    EXPECT_EQ(gunluk[0][5].toInt(), int(kgiSilme));

    // Nothing to remove: success, and no empty log row.
    EXPECT_EQ(MuhasebeFisiKaldir(2020, "F1", 1, Currency::Tamsayi(99), "Sistem"), 1);
    EXPECT_EQ(Say("YON_KAYIT_GUNLUGU"), 1);
    // Without the log flag nothing is logged.
    EXPECT_EQ(MuhasebeFisiKaldir(2020, "F2", 0, Currency::Tamsayi(4), "Sistem"), 1);
    EXPECT_EQ(Say("PEL_MUH_FIS_LISTESI"), 0);
    EXPECT_EQ(Say("YON_KAYIT_GUNLUGU"), 1);
}

TEST_F(FisKaldirTesti, IsletmeFisiTuruneGoreKaldirilir)
{
    IslFis(6, 0, 1);
    IslFis(6, 1, 2);
    EXPECT_EQ(IsletmeFisiKaldir(2020, "F1", 2, Currency::Tamsayi(6), 1, "Sistem"), 1);
    EXPECT_EQ(Say("PEL_ISL_FIS_LISTESI", "FIS_TURU=1"), 0);
    EXPECT_EQ(Say("PEL_ISL_FIS", "FIS_TURU=1"), 0);
    EXPECT_EQ(Say("PEL_ISL_FIS_LISTESI", "FIS_TURU=0"), 1);
    EXPECT_EQ(Tek("SELECT ISLEM_TUTARI FROM YON_KAYIT_GUNLUGU", true).value<Currency>(), Currency::Tamsayi(80));
    EXPECT_EQ(IsletmeFisiKaldir(2020, "F1", 1, Currency::Tamsayi(6), 0, "Sistem"), 1);
    EXPECT_EQ(Say("PEL_ISL_FIS_LISTESI"), 0);
    EXPECT_EQ(Say("PEL_ISL_FIS"), 0);
}

TEST_F(FisKaldirTesti, OzelKodluFislerAyaVeyaYilaGore)
{
    struct Durum
    {
        int Ay;
        int KalanBaslik;
    };
    for (const Durum &d : {Durum{6, 3}, Durum{0, 1}}) {
        Calistir("DELETE FROM PEL_MUH_FIS");
        Calistir("DELETE FROM PEL_MUH_FIS_LISTESI");
        MuhFis(1, QDate(2020, 3, 10), 0, 5);
        MuhFis(2, QDate(2020, 6, 30), 0, 5);
        MuhFis(3, QDate(2020, 12, 31), 0, 5);
        MuhFis(4, QDate(2020, 6, 15), 0, 6); // another code
        EXPECT_EQ(OzelKodluFisleriSil(5, d.Ay, QString(), -1), 1);
        EXPECT_EQ(Say("PEL_MUH_FIS_LISTESI"), d.KalanBaslik) << d.Ay;
        EXPECT_EQ(Say("PEL_MUH_FIS"), 2 * d.KalanBaslik) << d.Ay;
        EXPECT_EQ(Say("PEL_MUH_FIS_LISTESI", "FIS_NO=4"), 1) << d.Ay;
    }
}

// The database layer's deletions by number, which the program binds to the posting service, as its callers (the
// tools facade) reach them.
class FisSilmeTesti : public FisKaldirTesti
{
protected:
    void SetUp() override
    {
        FisKaldirTesti::SetUp();
        VeritabaniServisleri().MuhasebeFisiSilKancasi = [](const QString &firma, qint32 yil, Currency fisNo) {
            return MuhasebeFisiniNumarasiylaSil(GecerliCalismaBaglami().Firmasi(firma, yil), fisNo);
        };
        VeritabaniServisleri().IsletmeFisiSilKancasi = [](const QString &firma, qint32 yil, int fisTuru,
                                                          Currency fisNo) {
            return IsletmeFisiniNumarasiylaSil(GecerliCalismaBaglami().Firmasi(firma, yil), fisTuru, fisNo);
        };
    }
    void TearDown() override
    {
        VeritabaniServisleri().MuhasebeFisiSilKancasi = nullptr;
        VeritabaniServisleri().IsletmeFisiSilKancasi = nullptr;
        FisKaldirTesti::TearDown();
    }
};

TEST_F(FisSilmeTesti, LedgerVoucherGoesWithItsLinesOnly)
{
    MuhFis(1, QDate(2020, 1, 5), 10, 0);
    MuhFis(2, QDate(2020, 1, 5), 11, 0);
    MuhFis(1, QDate(2020, 1, 5), 10, 0, "F2");
    EXPECT_TRUE(MuhasebeFisiniSil(QString(), 0, 1));
    EXPECT_EQ(Say("PEL_MUH_FIS", "FIRMA_KODU='F1' AND FIS_NO=1"), 0);
    EXPECT_EQ(Say("PEL_MUH_FIS_LISTESI", "FIRMA_KODU='F1' AND FIS_NO=1"), 0);
    EXPECT_EQ(Say("PEL_MUH_FIS", "FIS_NO=2 OR FIRMA_KODU='F2'"), 4);
    EXPECT_EQ(Say("PEL_MUH_FIS_LISTESI"), 2);
}

TEST_F(FisSilmeTesti, FailedDeletionLeavesTheVoucherWhole)
{
    MuhFis(1, QDate(2020, 1, 5), 10, 0);
    IslFis(5, 0, 20);
    // the header deletion fails after the lines were deleted
    Calistir("CREATE EXCEPTION EX_TEST_SILINMEZ 'silinemez'");
    for (const char *tablo : {"PEL_MUH_FIS_LISTESI", "PEL_ISL_FIS_LISTESI"})
        Calistir(QString("CREATE TRIGGER TG_TEST_%1 FOR %1 BEFORE DELETE AS BEGIN "
                         "IF (1=1) THEN EXCEPTION EX_TEST_SILINMEZ; END")
                     .arg(tablo));
    EXPECT_FALSE(MuhasebeFisiniSil("F1", 2020, 1));
    EXPECT_FALSE(IsletmeFisiniSil(0, "F1", 2020, 5));
    EXPECT_EQ(Say("PEL_MUH_FIS", "FIS_NO=1"), 2);
    EXPECT_EQ(Say("PEL_MUH_FIS_LISTESI", "FIS_NO=1"), 1);
    EXPECT_EQ(Say("PEL_ISL_FIS", "FIS_NO=5"), 1);
    EXPECT_EQ(Say("PEL_ISL_FIS_LISTESI", "FIS_NO=5"), 1);
}

TEST_F(FisSilmeTesti, OperatingBookKindCodings)
{
    IslFis(1, 0, 30); // expense
    IslFis(1, 1, 31); // income with the same number
    // kind 1 deletes the expense voucher, kind 2 the income one
    EXPECT_TRUE(IsletmeFisiniSil(1, "F1", 2020, 1));
    EXPECT_EQ(Say("PEL_ISL_FIS_LISTESI", "FIS_TURU=0"), 0);
    EXPECT_EQ(Say("PEL_ISL_FIS", "FIS_TURU=0"), 0);
    EXPECT_EQ(Say("PEL_ISL_FIS_LISTESI", "FIS_TURU=1"), 1);
    EXPECT_TRUE(IsletmeFisiniSil(2, "F1", 2020, 1));
    EXPECT_EQ(Say("PEL_ISL_FIS_LISTESI") + Say("PEL_ISL_FIS"), 0);
}

} // namespace
