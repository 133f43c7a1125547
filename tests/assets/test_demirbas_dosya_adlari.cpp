// The older record-file names the fixed-asset tables are reached by: the firm's asset and depreciation files of
// every year, and the groups file of a year's firm folder.
#include "database/FirebirdVDB.h"
#include "firms/firma/TabloBilgisi.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(DemirbasDosyaAdlari, EachNameReachesItsTable)
{
    const QString veri = u"/veri/"_s;
    const struct
    {
        QString ad, tablo, firma;
        int yil;
    } durumlar[] = {
        {veri + u"DEMIRBAS\\F1Dem.Vvd"_s, u"PEL_SABIT_KIYMET"_s, u"F1"_s, 0},
        {veri + u"demirbas\\f1dem.vvd"_s, u"PEL_SABIT_KIYMET"_s, u"F1"_s, 0},
        {veri + u"DEMIRBAS\\F1Ats.Vvd"_s, u"PEL_SABIT_KIYMET_AMORTIS"_s, u"F1"_s, 0},
        {veri + u"2024\\F1\\SabGrup.Vvd"_s, u"PEL_SABIT_KIYMET_GRUPLARI"_s, u"F1"_s, 2024},
    };
    for (const auto &d : durumlar) {
        TFDBTabloBilgisi b;
        TabloBilgisiniBul(veri, d.ad, b);
        EXPECT_EQ(b.TabloAdi, d.tablo) << d.ad.toStdString();
        EXPECT_EQ(b.FirmaKodu, d.firma) << d.ad.toStdString();
        EXPECT_EQ(b.Yil, d.yil) << d.ad.toStdString();
    }
}
