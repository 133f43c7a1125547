// The shipped bindings in the engine: the units load with the counts their tables give, and what a provisional
// income-tax declaration's versions write (every version's round trip is the table's, test_veri_surumtablosu.cpp).
#include "BildirimTestleri.h"
#include "DoluBelge.h"

#include "declarations/BildirimBirimi.h"
#include "declarations/XmlBelgesi.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

using namespace bildirimtesti;

TEST(GeciciVergiBaglamasi, BirimlerTablolarinSayilariylaYuklenir)
{
    const auto ebyn = TBildirimKatalogu::Genel().Yukle(u"EBYN"_s);
    ASSERT_TRUE(ebyn);
    EXPECT_EQ(ebyn->BasitTipSayisi(), 49);
    EXPECT_EQ(ebyn->KarmasikTipSayisi(), 5);
    EXPECT_EQ(ebyn->KayitSayisi(), 32);
    const auto gg = TBildirimKatalogu::Genel().Yukle(u"GGECICI_1"_s);
    ASSERT_TRUE(gg);
    // the tables' 15 and the version the provisional-tax worksheet writes
    EXPECT_EQ(gg->SurumSayisi(), 16);
    EXPECT_EQ(gg->BasitTipSayisi(), 2);
    EXPECT_EQ(gg->KarmasikTipSayisi(), 22);
    EXPECT_EQ(gg->ListeTipiSayisi(), 14);
    // the document's root element is the 160th registration: the tables' 159 and the member version 16 adds
    EXPECT_EQ(gg->KayitSayisi() + 1, 160);
}

// What a version holds: the members of other versions are not written whatever they hold, an empty optional block
// is absent, a list of later versions is not written before them.
TEST(GeciciVergiBaglamasi, SurumlerKendiUyeleriniYazar)
{
    const auto yaz = [](int surum) {
        auto belge = TVelnaXML::Olustur(u"GGECICI_1"_s);
        belge->SetXSDSemasi(u"GGECICI_%1"_s.arg(surum));
        TXmlOge *k = belge->beyanname();
        for (const char *uye : {"kanunenKabulEdilmeyenGiderler", "karVeIlavelerToplami", "yatirimIndirimi",
                                "kalanTicariKazanc", "karToplami"})
            k->Oge(u"ozel/matrahBildirimi/"_s + QLatin1StringView(uye))->SetDeger(1250.0);
        TXmlOge *dagilim = k->Liste(u"ozel/vergiBildirimi/brutKazancDagilimlari"_s)->Add();
        dagilim->Oge(u"faaliyetKod"_s)->SetDeger(u"471101"_s);
        dagilim->Oge(u"brutSatisTutari"_s)->SetDeger(500.0);
        return QString::fromLatin1(belge->KaydetBaytlar());
    };
    const struct
    {
        int surum;
        bool eskiUyeler, yeniUyeler, dagilim;
    } durumlar[] = {
        {2, true, false, false}, {3, false, true, false}, {10, false, true, false}, {11, false, true, true}};
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.surum);
        const QString xml = yaz(d.surum);
        EXPECT_EQ(xml.contains(u"<kanunenKabulEdilmeyenGiderler>"_s), d.eskiUyeler);
        EXPECT_EQ(xml.contains(u"<karVeIlavelerToplami>"_s), d.eskiUyeler);
        EXPECT_EQ(xml.contains(u"<yatirimIndirimi>"_s), d.yeniUyeler);
        EXPECT_EQ(xml.contains(u"<kalanTicariKazanc>"_s), d.yeniUyeler);
        EXPECT_EQ(xml.contains(u"<karToplami>"_s), d.yeniUyeler);
        EXPECT_EQ(xml.contains(u"<brutKazancDagilimlari>"_s), d.dagilim);
        // nothing in the annexes: the block is absent; the tax block is required and always there
        EXPECT_FALSE(xml.contains(u"<ekler"_s));
        EXPECT_TRUE(xml.contains(u"<vergiBildirimi>"_s));
    }
}
