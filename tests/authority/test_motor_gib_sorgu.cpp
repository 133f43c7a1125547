// The mappings of the tax office's single questions without a window: period texts, the unpaid provisional tax
// text, and the lines of one collection or accrual.
#include "authority/GibSorguListeleri.h"
#include "common/Cevirmeler_Sayi.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using nlohmann::ordered_json;

TEST(GibSorguListeleri, DeclarationPeriodTexts)
{
    const struct
    {
        QString donem, metin;
    } durumlar[] = {
        {u"201901201903"_s, u"01/2019 - 03/2019"_s},
        {u"201912201912"_s, u"12/2019 - 12/2019"_s},
        {u"2019"_s, u"2019"_s},
        {u"20190120190"_s, u"20190120190"_s},
        {QString(), QString()},
    };
    for (const auto &d : durumlar)
        EXPECT_EQ(BeyanDonemiMetni(d.donem), d.metin) << d.donem.toStdString();
}

TEST(GibSorguListeleri, UnpaidProvisionalTaxNamesThePreviousYearAndTheServicesMessage)
{
    EXPECT_EQ(GeciciVergiOdenmediMetni(2026, QString()), u"2025 yılında geçici vergi ödenmemiştir."_s);
    EXPECT_EQ(GeciciVergiOdenmediMetni(2026, u" Kayıt yok "_s), u"2025 yılında geçici vergi ödenmemiştir. Kayıt yok"_s);
    EXPECT_NE(OncekiYilGeciciVergiKomutu(true), OncekiYilGeciciVergiKomutu(false));
}

namespace {

struct Tablolar
{
    TBellekTablosu liste, detay;
    explicit Tablolar(TGibKalemTuru tur)
    {
        liste.SetFieldDefs(GibKalemTanimi(tur).ListeAlanlari);
        detay.SetFieldDefs(GibKalemTanimi(tur).DetayAlanlari);
        liste.Open();
        detay.Open();
    }
};

} // namespace

TEST(GibSorguListeleri, AnAmountThatIsNoNumberLeavesTheItemUntouched)
{
    Tablolar t(gktTahsilat);
    const ordered_json kalemler = ordered_json::parse(
        R"({"data": {"tahsilatlar": [{"vergikodu": "0015", "odemetarihi": "10.02.2019", "tahsilatoid": "T1"}]}})");
    ASSERT_EQ(GibKalemleriniDoldur(gktTahsilat, &kalemler, QDateTime(QDate(2019, 3, 1), QTime(9, 0)), t.liste), 1);
    t.liste.First();
    const ordered_json satirlar = ordered_json::parse(R"({"data": {"ths": [
        {"detayvergikodu": "0015", "thsgzammi": "0", "thskesinlesengz": "0", "thsodenen": "5.25"},
        {"detayvergikodu": "0015", "thsgzammi": "0", "thskesinlesengz": "0", "thsodenen": "beş"}]}})");
    EXPECT_THROW(GibSatirlariniDoldur(gktTahsilat, &satirlar, t.liste, t.detay), VariantDonusumHatasi);
    EXPECT_EQ(t.detay.RecordCount(), 0);
    EXPECT_TRUE(t.liste.FieldByName(u"ToplamOdenen"_s).isNull());
}

TEST(GibSorguListeleri, ACollectionWithoutLinesHasZeroTotalsAnAccrualNone)
{
    Tablolar ths(gktTahsilat);
    ths.liste.AppendRecord({u"0015"_s});
    GibSatirlariniDoldur(gktTahsilat, nullptr, ths.liste, ths.detay);
    EXPECT_EQ(ths.liste.FieldByName(u"ToplamOdenen"_s).value<Currency>(), Currency());
    EXPECT_FALSE(ths.liste.FieldByName(u"ToplamOdenen"_s).isNull());

    Tablolar thk(gktTahakkuk);
    thk.liste.AppendRecord({u"2019/01"_s, u"0015"_s});
    GibSatirlariniDoldur(gktTahakkuk, nullptr, thk.liste, thk.detay);
    EXPECT_TRUE(thk.liste.FieldByName(u"ToplamTutar"_s).isNull());
}
