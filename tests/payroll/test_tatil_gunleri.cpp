// The holiday list the payroll's day counts read: the lines of the holiday file into day/month/year texts, and
// the file loaded only into an empty list.

#include "payroll/TatilGunleri.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(TatilGunleri, LinesBecomeDayMonthYearAndOddLinesAreDropped)
{
    QStringList satirlar = {
        QStringLiteral("Yılbaşı, 2019/01/01"),
        QStringLiteral("Ramazan Bayramı Arifesi 1/2 gün, 2019/06/03"),
        QStringLiteral("Tek alan"),
        QStringLiteral("Cumhuriyet Bayramı , 2019/10/29 , Salı"),
        QStringLiteral(", 2019/05/19"),
        QStringLiteral("Bozuk, 19/05/2019"),
        QStringLiteral("Olmayan gün, 2019/02/30"),
        QString(),
        QStringLiteral("Emek ve Dayanışma Günü,2019/05/01"),
    };
    TatilSatirlariniDonustur(satirlar);
    // ", 2019/05/19" has one part once the empty one is dropped
    EXPECT_EQ(satirlar, (QStringList{"01/01/2019", "29/10/2019", "01/05/2019"}));
}

TEST(TatilGunleri, TheFileIsLoadedOnlyIntoAnEmptyList)
{
    QTemporaryDir klasor;
    const QString dosya = klasor.path() + "/TatilGunleri.Txt";
    TatilGunleri.clear();
    TatilGunleriniYukle(dosya);
    EXPECT_TRUE(TatilGunleri.isEmpty()) << "a missing file leaves the list empty";
    QFile f(dosya);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QStringLiteral("Yılbaşı, 2024/01/01\r\nZafer Bayramı, 2024/08/30\r\n").toUtf8());
    f.close();
    TatilGunleriniYukle(dosya);
    EXPECT_EQ(TatilGunleri, (QStringList{"01/01/2024", "30/08/2024"}));
    TatilGunleri = QStringList{"01/01/2000"};
    TatilGunleriniYukle(dosya);
    EXPECT_EQ(TatilGunleri, QStringList{"01/01/2000"});
    TatilGunleri.clear();
}
