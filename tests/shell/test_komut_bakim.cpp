#include "components/ribbon/Backstage.h"
#include "framework/Islem.h"
#include "framework/MesajKutusu.h"
#include "shell/Data.h"
#include "shell/Merkez.h"
#include "tests/support/TestVeritabani.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLayout>

#include <gtest/gtest.h>

namespace {

class BakimTesti : public TamVeritabaniTesti
{
protected:
    void SetUp() override
    {
        TamVeritabaniTesti::SetUp();
        MesajYanitlayiciAta([](TMesajFormu_Sanal &) { return dgTamam; });
    }
    void TearDown() override
    {
        MesajYanitlayiciAta(nullptr);
        TamVeritabaniTesti::TearDown();
    }
};

} // namespace

TEST_F(BakimTesti, CounterRepairClosesTheBackstageAndRebuildsTheSharedCounters)
{
    TData data;
    ASSERT_TRUE(data.VeriTabaninaBaglan(Klasor()));
    // Rows written after the connection's own upgrade steps: only the repair can count them.
    Calistir("INSERT INTO PEL_PERSONEL_LISTESI (FIRMA_KODU, YIL, PERSONEL_ID) VALUES ('A', 2020, 7)");
    Calistir("INSERT INTO PEL_PERSONEL_LISTESI (FIRMA_KODU, YIL, PERSONEL_ID) VALUES ('A', 2021, 9)");
    EXPECT_TRUE(Tek("SELECT PERSONEL_ID FROM GNL_NUMARALAR WHERE YIL = 0 AND FIRMA_KODU = 'A'", true).isNull());
    TMerkez merkez;
    merkez.OturumOnaylandi = true;
    ASSERT_NE(merkez.ritabBakim, nullptr);
    auto *dugme = merkez.ritabBakim->findChild<QAbstractButton *>(QStringLiteral("cxButton6"));
    ASSERT_NE(dugme, nullptr);
    EXPECT_EQ(dugme->text(), QStringLiteral("Artan Numaraları Düzelt"));

    merkez.UygulamaMenusuAc(merkez.ritabBakim);
    ASSERT_TRUE(merkez.UygulamaMenusuAcik());
    dugme->click();
    EXPECT_FALSE(merkez.UygulamaMenusuAcik());
    EXPECT_FALSE(IslemDevamEdiyor());
    EXPECT_EQ(Tek("SELECT PERSONEL_ID FROM GNL_NUMARALAR WHERE YIL = 0 AND FIRMA_KODU = 'A'", true).toInt(), 9);
}

// The rebuild switches every user index off and on again, foreign keys' last, and refreshes the statistics. An
// index a constraint stands on cannot be switched off: the user hears of each, and the rebuild goes on.
TEST_F(BakimTesti, IndexRebuildReactivatesEveryIndexAndNamesTheOnesItCannotSwitchOff)
{
    QStringList mesajlar;
    MesajYanitlayiciAta([&](TMesajFormu_Sanal &f) {
        mesajlar << f.windowTitle() + u'|' + f.Metin->text();
        return dgTamam;
    });
    TData data;
    ASSERT_TRUE(data.VeriTabaninaBaglan(Klasor()));
    Calistir("CREATE TABLE USR_ANA (ID INTEGER NOT NULL PRIMARY KEY)");
    Calistir("CREATE TABLE USR_BAGLI (ID INTEGER NOT NULL PRIMARY KEY, ANA INTEGER, CONSTRAINT FK_USR_BAGLI_ANA "
             "FOREIGN KEY (ANA) REFERENCES USR_ANA (ID))");
    Calistir("INSERT INTO PEL_PERSONEL_LISTESI (FIRMA_KODU, YIL, PERSONEL_ID) VALUES ('A', 2020, 7)");
    Calistir("INSERT INTO PEL_PERSONEL_LISTESI (FIRMA_KODU, YIL, PERSONEL_ID) VALUES ('B', 2021, 9)");
    // an index is built anew only when no other transaction holds changes of its table
    Baglanti()->DefaultUpdateTransaction()->Commit();
    const double onceki =
        Tek("SELECT RDB$STATISTICS FROM RDB$INDICES WHERE RDB$INDEX_NAME = 'IND_FIR_PERLIST_YIL'", true).toDouble();

    TMerkez merkez;
    merkez.OturumOnaylandi = true;
    ASSERT_NE(merkez.ritabBakim, nullptr);
    auto *dugme = merkez.ritabBakim->findChild<QAbstractButton *>(QStringLiteral("btnBakim_VeritabaniniIndeksle"));
    ASSERT_NE(dugme, nullptr);
    EXPECT_EQ(dugme->text(), QStringLiteral("Veritabanını Yeniden İndeksle"));
    EXPECT_EQ(dugme->toolTip(), QStringLiteral("Veritabanını Yeniden İndeksle"));
    // the page's first button
    QLayout *duzen = merkez.ritabBakim->layout();
    ASSERT_NE(duzen, nullptr);
    EXPECT_LT(duzen->indexOf(dugme),
              duzen->indexOf(merkez.ritabBakim->findChild<QAbstractButton *>(QStringLiteral("cxButton6"))));

    // While another program is attached nothing is switched off.
    dugme->click();
    EXPECT_FALSE(IslemDevamEdiyor());
    EXPECT_EQ(mesajlar, QStringList{QStringLiteral("DİKKAT !|Veritabanına başka bağlantılar açık; indeksler yeniden "
                                                   "oluşturulmadı. Diğer kullanıcılar programdan çıktıktan sonra "
                                                   "tekrar deneyiniz.")});
    EXPECT_TRUE(merkez.islem_VeriTabaniniYenidenIndeksle->Hata);
    mesajlar.clear();
    Baglanti()->Disconnect();

    merkez.UygulamaMenusuAc(merkez.ritabBakim);
    dugme->click();
    EXPECT_FALSE(merkez.UygulamaMenusuAcik());
    EXPECT_FALSE(IslemDevamEdiyor());
    EXPECT_FALSE(merkez.islem_VeriTabaniniYenidenIndeksle->Hata);

    EXPECT_EQ(mesajlar, QStringList{QStringLiteral("DİKKAT !|FK_USR_BAGLI_ANA pasifleştirilirken hata oluştu.")});
    EXPECT_EQ(Tek("SELECT COUNT(*) FROM RDB$INDICES WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 AND "
                  "COALESCE(RDB$INDEX_INACTIVE, 0) <> 0",
                  true)
                  .toInt(),
              0);
    // two rows, two years: one half, where the empty table had left nothing
    EXPECT_EQ(onceki, 0.0);
    EXPECT_DOUBLE_EQ(
        Tek("SELECT RDB$STATISTICS FROM RDB$INDICES WHERE RDB$INDEX_NAME = 'IND_FIR_PERLIST_YIL'", true).toDouble(),
        0.5);
}
