// The declaration bindings in the real program: the main window as main() starts it, logged in, finds each
// declaration's document class by name among the bindings it carries, and builds the document of that class.
#include "declarations/BildirimBirimi.h"
#include "declarations/XmlBelgesi.h"
#include "tests/support/GirisliProgram.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class BildirimProgrami : public TGirisliProgramTesti
{
};

TEST_F(BildirimProgrami, BelgeSiniflariAdlariylaBulunur)
{
    const struct
    {
        const char *sinif, *birim;
        int surumSayisi;
    } durumlar[] = {
        {"TFORMBA_1", "FORMBA_1", 6}, {"TFORMBS_1", "FORMBS_1", 6}, {"TKDV1_1", "KDV1_1", 30},
        {"TKDV2_1", "KDV2_1", 9},     {"TMUH_1", "MUH_1", 35},      {"TOTV1_1", "OTV1_1", 28},
        {"TOTV3C_1", "OTV3C_1", 3},   {"TOTV2B_1", "OTV2B_1", 2},   {"TOTV3A_1", "OTV3A_1", 3},
        {"TOTV3B_1", "OTV3B_1", 10},  {"TOTV4_1", "OTV4_1", 8},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.sinif);
        const auto birim = TBildirimKatalogu::Genel().BelgeSinifiyla(QLatin1StringView(d.sinif));
        ASSERT_TRUE(birim);
        EXPECT_EQ(birim->Ad(), QLatin1StringView(d.birim));
        EXPECT_EQ(birim->SurumSayisi(), d.surumSayisi);
        auto belge = TVelnaXML::Olustur(birim->Ad());
        ASSERT_TRUE(belge->beyanname());
        EXPECT_EQ(belge->beyanname()->TagName, u"beyanname"_s);
    }
    // a class no binding has, or a unit's name given for its class
    EXPECT_FALSE(TBildirimKatalogu::Genel().BelgeSinifiyla(u"TKDV1_2"_s));
    EXPECT_FALSE(TBildirimKatalogu::Genel().BelgeSinifiyla(u"KDV1_1"_s));
    EXPECT_FALSE(TBildirimKatalogu::Genel().BelgeSinifiyla(QString()));
}

} // namespace
