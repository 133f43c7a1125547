#include "components/ribbon/Backstage.h"
#include "framework/Islem.h"
#include "framework/MesajKutusu.h"
#include "shell/Data.h"
#include "shell/Merkez.h"
#include "tests/support/TestVeritabani.h"

#include <QAbstractButton>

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
