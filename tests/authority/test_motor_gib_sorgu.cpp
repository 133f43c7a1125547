// The mappings of the tax office's single questions without a window: the description's rows hold together,
// period texts, the unpaid provisional tax text, and the lines of one collection or accrual.
#include "authority/GibSorguListeleri.h"
#include "common/Cevirmeler_Sayi.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using nlohmann::ordered_json;

namespace {

// Keeps the column order and any repeated name, so sutunlariDenetle can count duplicates on the
// result.
QStringList alanAdlari(const QList<TGibSutunTanimi> &sutunlar)
{
    QStringList l;
    for (const TGibSutunTanimi &s : sutunlar)
        l << s.Alan;
    return l;
}

// A column that reads the answer names its member; the link to the item only on a line.
void sutunlariDenetle(const QList<TGibSutunTanimi> &sutunlar, bool satir)
{
    for (const TGibSutunTanimi &s : sutunlar) {
        SCOPED_TRACE(s.Alan.toStdString());
        // gdYok and gdSorguZamani are the two conversions that take nothing from the answer, so
        // Uye must be null for exactly these and set for the others. A new conversion without a
        // member has to be added here.
        const bool uyesiz = s.Donusum == gdYok || s.Donusum == gdSorguZamani;
        EXPECT_EQ(s.Uye == nullptr, uyesiz);
        EXPECT_TRUE(satir || s.Donusum != gdKalemAlani);
    }
    // removeDuplicates returns how many entries it dropped, so 0 means that no Alan occurs twice
    // in the list.
    EXPECT_EQ(alanAdlari(sutunlar).removeDuplicates(), 0);
}

} // namespace

// A row out of its kind's place, a sort, link, sum or parameter naming a field the page lacks would read or
// write nothing.
TEST(GibSorguListeleri, TheDescriptionsRowsNameOnlyFieldsTheirPagesHave)
{
    // Splits a semicolon-separated field list and wants each part among the given names. Empty
    // parts are skipped, so a description without a sort order passes.
    const auto icinde = [](const QString &alanlar, const QStringList &olanlar) {
        for (const QString &a : alanlar.split(u';', Qt::SkipEmptyParts))
            if (!olanlar.contains(a))
                return false;
        return true;
    };
    for (size_t i = 0; i < GibListeTanimlari().size(); ++i) {
        const TGibListeTanimi &d = GibListeTanimlari()[i];
        SCOPED_TRACE(d.Sinif.toStdString());
        // A row's position must equal the value of its kind. A row inserted in the middle of the
        // table shifts the ones after it, and they fail here with their class name in the trace.
        EXPECT_EQ(size_t(d.Tur), i);
        sutunlariDenetle(d.Sutunlar, false);
        EXPECT_TRUE(icinde(d.Siralama, alanAdlari(d.Sutunlar)));
        for (const TGibParametre &p : d.Parametreler) {
            // A list request belongs to no item, so a parameter may not take its value from an
            // item's field. That source is left to SatirParametreleri below.
            EXPECT_NE(p.Kaynak, gpKalemAlani) << p.Ad.toStdString();
        }
    }
    for (size_t i = 0; i < GibKalemTanimlari().size(); ++i) {
        const TGibKalemTanimi &d = GibKalemTanimlari()[i];
        SCOPED_TRACE(d.Sinif.toStdString());
        EXPECT_EQ(size_t(d.Tur), i);
        sutunlariDenetle(d.ListeSutunlari, false);
        sutunlariDenetle(d.DetaySutunlari, true);
        const QStringList liste = alanAdlari(d.ListeSutunlari), detay = alanAdlari(d.DetaySutunlari);
        EXPECT_TRUE(icinde(d.ListeSiralamasi, liste));
        // The key of the detail must itself be a column of the lines, not one of the list.
        EXPECT_TRUE(detay.contains(d.DetayAnahtarAlani));
        for (const TGibSutunTanimi &s : d.DetaySutunlari) {
            if (s.Donusum == gdKalemAlani) {
                // With gdKalemAlani, Uye holds the name of a list column instead of a member of
                // the answer, hence the look into the list's fields.
                EXPECT_TRUE(liste.contains(QString::fromLatin1(s.Uye))) << s.Uye;
            }
        }
        for (const TGibParametre &p : d.SatirParametreleri) {
            if (p.Kaynak == gpKalemAlani) {
                EXPECT_TRUE(liste.contains(p.Deger)) << p.Deger.toStdString();
            }
        }
        // Each pair is the line field to add up and the item field that takes the sum.
        for (const auto &[satirAlani, kalemAlani] : d.Toplamlar) {
            const auto tur = [](const QList<TGibSutunTanimi> &l, const QString &a) {
                for (const TGibSutunTanimi &s : l)
                    if (s.Alan == a)
                        return s.Tur;
                // An unknown name gives ftUnknown, so a misspelt field fails the same currency
                // check as a field of the wrong type.
                return ftUnknown;
            };
            EXPECT_EQ(tur(d.DetaySutunlari, satirAlani), ftCurrency) << satirAlani.toStdString();
            EXPECT_EQ(tur(d.ListeSutunlari, kalemAlani), ftCurrency) << kalemAlani.toStdString();
        }
    }
}

TEST(GibSorguListeleri, DeclarationPeriodTexts)
{
    // Twelve characters are two year-month pairs: 201901 and 201903 become 01/2019 - 03/2019, and
    // equal months still print as a range. The year alone, the eleven characters and the null text
    // come back unchanged.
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
    // The message is trimmed and follows the sentence after one space; a null message adds
    // nothing. The year named is the given one less one, 2026 giving 2025.
    EXPECT_EQ(GeciciVergiOdenmediMetni(2026, u" Kayıt yok "_s), u"2025 yılında geçici vergi ödenmemiştir. Kayıt yok"_s);
    EXPECT_NE(OncekiYilGeciciVergiKomutu(true), OncekiYilGeciciVergiKomutu(false));
}

namespace {

// The list and line tables of one kind, built from the same column descriptions that the tests
// above check. Both are open once the constructor ends, ready for the fill functions.
struct Tablolar
{
    TBellekTablosu liste, detay;
    explicit Tablolar(TGibKalemTuru tur)
    {
        liste.SetFieldDefs(GibAlanlari(GibKalemTanimi(tur).ListeSutunlari));
        detay.SetFieldDefs(GibAlanlari(GibKalemTanimi(tur).DetaySutunlari));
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
    // The lines belong to the list's current record, so the cursor is put on the one item before
    // they are filled.
    t.liste.First();
    // The first line is valid with 5.25 and the second is not a number. After the exception
    // neither the good line nor a partial total may remain.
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
    // Just the first field is given, so the zero total found afterwards comes from the fill with a
    // null answer.
    ths.liste.AppendRecord({u"0015"_s});
    GibSatirlariniDoldur(gktTahsilat, nullptr, ths.liste, ths.detay);
    EXPECT_EQ(ths.liste.FieldByName(u"ToplamOdenen"_s).value<Currency>(), Currency());
    // Comparing with a default Currency does not prove that a zero was stored, so null is ruled
    // out separately.
    EXPECT_FALSE(ths.liste.FieldByName(u"ToplamOdenen"_s).isNull());

    Tablolar thk(gktTahakkuk);
    thk.liste.AppendRecord({u"2019/01"_s, u"0015"_s});
    GibSatirlariniDoldur(gktTahakkuk, nullptr, thk.liste, thk.detay);
    EXPECT_TRUE(thk.liste.FieldByName(u"ToplamTutar"_s).isNull());
}
