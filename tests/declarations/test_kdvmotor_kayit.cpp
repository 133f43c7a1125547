// The VAT return worksheet's engine side over the real schema, without the program: the period keys of month and
// quarter, the amount texts by period, the difference warnings, the declared document count, the record written
// in one transaction and read back by the year model, and the firm's carry-over and slip accounts.
#include "database/FbVeritabani.h"
#include "database/Firma.h"
#include "beyanlar/kdvbeyan/KDVBeyanKaydi.h"
#include "tests/support/TestVeritabani.h"
#include "vat/KDVBelgeAdetleri.h"
#include "vat/KDVBeyan.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Builds an amount from raw units, of which one kuruş is 100: tl(1234, 50) is 1234 times the scale
// plus 5000.
Currency tl(qint64 lira, int kurus = 0)
{
    return Currency::HamDegerden(lira * Currency::Olcek + kurus * 100);
}

// Adds the 2019 record of firm K1 to the test database. The carry-over and the slip accounts are
// kept in that row, so their writers need it to exist.
class KdvBeyannameKaydi : public TamVeritabaniTesti
{
protected:
    void SetUp() override
    {
        TamVeritabaniTesti::SetUp();
        Calistir(u"INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, UNVANI, ONCEKI_YILDAN_DEV_KDV, KDV_BEYANNAMESI) "
                 "VALUES (2019, 'K1', 'Deneme', 0, 1)"_s);
    }
};

} // namespace

TEST(KdvBeyannameMotoru, PeriodKeysOfMonthAndQuarter)
{
    const struct
    {
        bool ucAylik;
        // The item is the zero-based place in the period list, and the three keys differ for a
        // quarter. Item 1 is the second quarter: its record key is 2, its model period is its last
        // month, 6, and its register period is its first month, 4. An item outside the list gives
        // 0 for all three.
        int kalem, kayit, model, tip, register_;
    } durumlar[] = {
        {false, 0, 1, 1, 0, 1},  {false, 1, 2, 2, 0, 2}, {false, 11, 12, 12, 0, 12},
        {true, 0, 1, 3, 1, 1},   {true, 1, 2, 6, 1, 4},  {true, 3, 4, 12, 1, 10},
        {false, 12, 0, 0, 0, 0}, {true, 4, 0, 0, 1, 0},  {true, -1, 0, 0, 1, 0},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(testing::Message() << d.ucAylik << " " << d.kalem);
        EXPECT_EQ(KDVBeyanKayitAnahtari(d.ucAylik, d.kalem), d.kayit);
        EXPECT_EQ(KDVBeyanModelDonemi(d.ucAylik, d.kalem), d.model);
        const TBeyannameAnahtari a = KDVBeyanRegisterAnahtari(d.ucAylik, d.kalem);
        EXPECT_EQ(a.BeyanDonemi, d.register_);
        // The rows outside the list end with a register period of 0; the period type and the
        // declaration kind are compared only where the key is valid.
        if (a.Gecerli()) {
            EXPECT_EQ(a.DonemTipi, d.tip);
            EXPECT_EQ(a.BeyanTipi, int(btKDV1));
        }
    }
}

// The tolerance is one-sided. A difference down to -0,03 stays silent and -0,04 turns blue, while
// 0,01 on the positive side is red at once. Empty and unreadable texts count as no difference.
TEST(KdvBeyannameMotoru, DifferenceWarningsLieOnTheNegativeSideOnly)
{
    const struct
    {
        const char *metin;
        TKDVFarkUyarisi uyari;
    } durumlar[] = {
        {"", TKDVFarkUyarisi::Sessiz},      {"0,00", TKDVFarkUyarisi::Sessiz},      {"-0,02", TKDVFarkUyarisi::Sessiz},
        {"-0,03", TKDVFarkUyarisi::Sessiz}, {"-0,04", TKDVFarkUyarisi::Mavi},       {"-12,50", TKDVFarkUyarisi::Mavi},
        {"0,01", TKDVFarkUyarisi::Kirmizi}, {"1.234,50", TKDVFarkUyarisi::Kirmizi}, {"abc", TKDVFarkUyarisi::Sessiz},
    };
    for (const auto &d : durumlar)
        EXPECT_EQ(KDVFarkUyarisi(QString::fromUtf8(d.metin)), d.uyari) << d.metin;
}

TEST(KdvBeyannameMotoru, AmountTextsOfThePeriodAndDeclaredCounts)
{
    EXPECT_EQ(KDVDonemTutari(tl(1234, 50), 2019, 3), u"1234,50"_s);
    // A zero amount gives an empty text, not 0,00.
    EXPECT_EQ(KDVDonemTutari(Currency(), 2019, 3), QString());
    // the old lira up to November 2004, the new one's kuruş from December 2004
    EXPECT_EQ(KDVDonemTutari(tl(1234, 50), 2004, 11), u"1235"_s);
    EXPECT_EQ(KDVDonemTutari(tl(1234, 50), 2004, 12), u"1234,50"_s);
    // Reading a box back takes both a dot and a space as the thousands separator, and an empty box
    // is zero, which mirrors the empty text a zero amount is written with.
    EXPECT_EQ(KDVKutuTutari(u"1.234,50"_s), tl(1234, 50));
    EXPECT_EQ(KDVKutuTutari(u"1 234,50"_s), tl(1234, 50));
    EXPECT_EQ(KDVKutuTutari(QString()), Currency());

    // The second number replaces the first whenever it is not zero: 5 and 0 declare 5, 5 and 7
    // declare 7. If both are zero the text is empty, and thousands are parted by a space.
    EXPECT_EQ(KDVBeyanEdilecekAdetMetni(5, 0), u"5"_s);
    EXPECT_EQ(KDVBeyanEdilecekAdetMetni(5, 7), u"7"_s);
    EXPECT_EQ(KDVBeyanEdilecekAdetMetni(0, 0), QString());
    EXPECT_EQ(KDVBeyanEdilecekAdetMetni(1234, 0), u"1 234"_s);
}

TEST_F(KdvBeyannameKaydi, TheRecordIsWrittenOnceAndTheModelReadsItBackForMonthAndQuarter)
{
    TKDVBeyanKaydi k;
    // Key 2 is picked because it stands for February as well as for the second quarter, which the
    // model part below relies on.
    k.Donem = 2;
    k.IadeIstemiyorum = true;
    k.Tablo7[0] = tl(1234, 50);
    k.Tablo8[4] = tl(10);
    k.Tablo10[1] = tl(3, 25);
    // Each count gets a value of its own, index plus one, so two exchanged columns would show.
    for (int i = 0; i < kKDVBelgeTuruSayisi; ++i)
        k.Adetler[i] = i + 1;
    KDVBeyanKaydiniYaz(u"K1"_s, 2019, k);
    // Writing the same key again with one changed count must update the row: the table still holds
    // one record, and the count read back is 99 instead of 13.
    k.Adetler[12] = 99;
    KDVBeyanKaydiniYaz(u"K1"_s, 2019, k);
    EXPECT_EQ(Tek(u"SELECT COUNT(*) FROM PEL_BYN_KDV WHERE FIRMA_KODU='K1' AND YIL=2019"_s).toInt(), 1);
    EXPECT_EQ(Tek(u"SELECT TABLO7KDV1 FROM PEL_BYN_KDV"_s).value<Currency>(), tl(1234, 50));

    // every count, the thirteenth too, through the one accessor
    const std::optional<TKDVBelgeSayilari> a = KDVBelgeAdetleriOku(u"K1"_s, 2019, 2);
    ASSERT_TRUE(a);
    EXPECT_EQ((*a)[0], 1);
    EXPECT_EQ((*a)[11], 12);
    EXPECT_EQ((*a)[12], 99);

    // the year model reads record 2 for February and for the second quarter
    FirmaSec(u"K1"_s, 2019);
    kdvbeyan::TKDVBeyannamesi m(2019, u"K1"_s, true);
    // Both periods are numbered from 1 and come from the one stored record, since its key does not
    // say whether it means a month or a quarter.
    for (kdvbeyan::TKDVAyi *ay : {&m.Aylik(2), &m.UcAylik(2)}) {
        EXPECT_TRUE(ay->IadeIstemiyorum);
        EXPECT_EQ(ay->BelgeAdetleri.Kullanici.Fatura, 1);
        EXPECT_EQ(ay->BelgeAdetleri.Kullanici.DonerSermayeAlindiBelgesi, 99);
    }
    // March has no record, so its user count stays at zero and takes nothing over from February.
    EXPECT_EQ(m.Aylik(3).BelgeAdetleri.Kullanici.Fatura, 0);
}

// Makes the database itself refuse an update, then checks that the exception reaches the caller
// and that the stored amount is still the first one.
TEST_F(KdvBeyannameKaydi, AFailedWriteLeavesTheStoredRecordAndAKeyOutsideIsRefused)
{
    TKDVBeyanKaydi k;
    k.Donem = 5;
    k.Tablo7[0] = tl(100);
    KDVBeyanKaydiniYaz(u"K1"_s, 2019, k);
    Calistir(u"CREATE EXCEPTION KDV_TEST_HATA 'yazilamadi'"_s);
    // The trigger fires on updates only. The record was inserted above, so the next write of the
    // same key takes the update path and fails there.
    Calistir(u"CREATE TRIGGER KDV_TEST_TETIK FOR PEL_BYN_KDV BEFORE UPDATE AS BEGIN EXCEPTION KDV_TEST_HATA; END"_s);
    k.Tablo7[0] = tl(200);
    EXPECT_ANY_THROW(KDVBeyanKaydiniYaz(u"K1"_s, 2019, k));
    EXPECT_EQ(Tek(u"SELECT TABLO7KDV1 FROM PEL_BYN_KDV WHERE DONEM=5"_s, true).value<Currency>(), tl(100));
    Calistir(u"DROP TRIGGER KDV_TEST_TETIK"_s);

    // The values just outside 1 to 12, and a negative one. They are refused with their own
    // exception type, and the row count below shows that none of them was stored.
    for (int d : {0, 13, -1}) {
        k.Donem = d;
        EXPECT_THROW(KDVBeyanKaydiniYaz(u"K1"_s, 2019, k), std::invalid_argument) << d;
    }
    EXPECT_EQ(Tek(u"SELECT COUNT(*) FROM PEL_BYN_KDV"_s).toInt(), 1);
}

TEST_F(KdvBeyannameKaydi, CarryOverAndSlipAccountsOfTheFirm)
{
    KDVOncekiYilDevredenYaz(u"K1"_s, 2019, tl(750, 25));
    EXPECT_EQ(KDVOncekiYilDevredenOku(u"K1"_s, 2019), tl(750, 25));
    // Spaces around a code are gone when it is read back, while the one inside stays, as it
    // separates the parts of the account code.
    KDVKrediliHesapKodlariYaz(u"K1"_s, 2019, {u" 108 01 "_s, u"108 02"_s});
    EXPECT_EQ(KDVKrediliHesapKodlariOku(u"K1"_s, 2019), (std::array<QString, 2>{u"108 01"_s, u"108 02"_s}));
    // a firm without its year's row: said, nothing written
    EXPECT_ANY_THROW(KDVOncekiYilDevredenYaz(u"YOK"_s, 2019, tl(1)));
}
