// Two workstations posting into one database through a Firebird server at the same time, as an office's
// machines do: every voucher lands, and the voucher and journal numbers they draw from the shared counters are
// unique and leave no gap.
#include "database/FbVeritabani.h"
#include "tests/support/TestVeritabani.h"

#include <QProcess>

namespace {

class IkiIstasyonTesti : public TamVeritabaniTesti
{
protected:
    void SetUp() override
    {
        // the embedded engine keeps a file to one process: two stations need a server between them
        if (TestSunucusu().isEmpty())
            GTEST_SKIP() << "needs a Firebird server: set PELORIN_TEST_SUNUCUSU and PELORIN_TEST_SUNUCU_PAROLASI "
                            "(make test-server starts one)";
        TamVeritabaniTesti::SetUp();
        for (const char *kod : {"100", "100.01", "600", "600.01"})
            Calistir(QString("INSERT INTO PEL_MUH_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU, HESAP_ADI) VALUES "
                             "(2020, 'F1', '%1', 'HESAP %1')")
                         .arg(kod));
        Calistir("INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, BURO_ENTEGRE_NO) VALUES (2020, 'F1', 0)");
    }
};

TEST_F(IkiIstasyonTesti, IkiSurecinFisleriTekVeBosluksuzNumaralarAlir)
{
    constexpr int kAdet = 500;
    QProcess istasyonlar[2];
    const char *etiketler[2] = {"A", "B"};
    for (int i = 0; i < 2; ++i) {
        istasyonlar[i].start(PELORIN_ISTASYON_FIS_YAZARI,
                             {BaglantiAdi(), QString::number(kAdet), QString::fromLatin1(etiketler[i])});
        ASSERT_TRUE(istasyonlar[i].waitForStarted(30000));
    }
    for (int i = 0; i < 2; ++i) {
        // a bound for a hung station, not a measure of speed
        ASSERT_TRUE(istasyonlar[i].waitForFinished(20 * 60 * 1000)) << etiketler[i];
        EXPECT_EQ(istasyonlar[i].exitStatus(), QProcess::NormalExit) << etiketler[i];
        EXPECT_EQ(istasyonlar[i].exitCode(), 0)
            << etiketler[i] << ": " << istasyonlar[i].readAllStandardError().toStdString();
    }

    const auto sayilar =
        Satirlar("SELECT COUNT(*), COUNT(DISTINCT FIS_NO), CAST(MIN(FIS_NO) AS INTEGER), CAST(MAX(FIS_NO) AS "
                 "INTEGER), COUNT(DISTINCT YEVMIYE_NO), MIN(YEVMIYE_NO), MAX(YEVMIYE_NO) FROM PEL_MUH_FIS_LISTESI "
                 "WHERE FIRMA_KODU = 'F1' AND YIL = 2020",
                 true);
    ASSERT_EQ(sayilar.size(), 1);
    const QVector<QVariant> &s = sayilar.first();
    EXPECT_EQ(s.at(0).toInt(), 2 * kAdet) << "vouchers";
    EXPECT_EQ(s.at(1).toInt(), 2 * kAdet) << "distinct voucher numbers";
    EXPECT_EQ(s.at(2).toInt(), 1);
    EXPECT_EQ(s.at(3).toInt(), 2 * kAdet) << "the highest voucher number";
    EXPECT_EQ(s.at(4).toInt(), 2 * kAdet) << "distinct journal numbers";
    EXPECT_EQ(s.at(5).toInt(), 1);
    EXPECT_EQ(s.at(6).toInt(), 2 * kAdet) << "the highest journal number";
    // each station's vouchers are all there, with both their lines
    for (const char *etiket : etiketler)
        EXPECT_EQ(Tek(QString("SELECT COUNT(*) FROM PEL_MUH_FIS_LISTESI WHERE ACIKLAMA STARTING WITH '%1 '")
                          .arg(QLatin1String(etiket)),
                      true)
                      .toInt(),
                  kAdet)
            << etiket;
    EXPECT_EQ(Tek("SELECT COUNT(*) FROM PEL_MUH_FIS WHERE FIRMA_KODU = 'F1' AND YIL = 2020", true).toInt(), 4 * kAdet);
}

} // namespace
