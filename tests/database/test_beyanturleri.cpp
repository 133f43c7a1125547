/*
 * Pins the tables that translate between declaration kinds, period kinds, writer kinds and
 * obligation bits, and the key under which a declaration is registered. The pure lookups are
 * tested without a database; the last test stores one row and reads it back through
 * BeyannameOzetiOku. Both halves rest on one rule: a quarter is identified by its first month,
 * whichever way the caller names it.
 */
#include "database/BeyanTurleri.h"
#include "database/FbVeritabani.h"
#include "database/OfisSorgulari.h"
#include "tests/support/TestVeritabani.h"

namespace {

TEST(BeyanTurleri, PeriodKindCodesFollowTheirValueTexts)
{
    // compared in Turkish lower case: "YILLIK" becomes "yıllık", which is no value text
    const QList<QPair<QString, int>> durumlar = {
        {"aylik", 0}, {"3aylik", 1},  {"6Aylik", 2}, {"yillik", 3}, {"15gunluk", 4},
        {"Ozel", 5},  {"serbest", 6}, {"YILLIK", 0}, {"", 0},       {"üçaylık", 0},
    };
    for (const auto &d : durumlar)
        EXPECT_EQ(DonemTipiKodu(d.first), d.second) << d.first.toStdString();
    // Each ordinal is turned into its value text and back, so a period kind added without a
    // matching text breaks the round trip.
    for (int i = 0; i < BeyannameDonemTipiSayisi; ++i)
        EXPECT_EQ(DonemTipiKodu(DonemTipiDegerMetni(TBeyannameDonemTipiSecenegi(i))), i);
    EXPECT_EQ(DonemTipiBasligi(bdt3Aylik), "Üç Aylık");
}

TEST(BeyanTurleri, OneTableJoinsKindsWriterKindsAndObligationBits)
{
    // every kind sits at its own ordinal and finds itself back by its code
    for (int i = 0; i <= btDAMGA; ++i) {
        // The ordinal serves as the index into the table, so a row inserted out of enum order
        // would answer for the wrong kind.
        const TBeyanTuruSatiri *s = BeyanTuruSatiri(i);
        ASSERT_NE(s, nullptr) << i;
        EXPECT_EQ(int(s->Tur), i);
        TBeyannameTuru t = btKDV1;
        EXPECT_TRUE(BeyanTuruKoddan(QString::fromLatin1(s->Kod), t)) << s->Kod;
        EXPECT_EQ(int(t), i);
    }
    EXPECT_EQ(int(btDAMGA), 18);
    EXPECT_EQ(BeyanTuruSatiri(19), nullptr);
    EXPECT_EQ(BeyanTuruSatiri(-1), nullptr);

    // an unknown code is refused, not taken for some kind
    for (const QString &kod : {QString("YOK"), QString(""), QString("gmsi")}) {
        // The output starts at a known kind because a refused code must leave it untouched. The
        // lower-case "gmsi" is among the refused ones.
        TBeyannameTuru t = btKDV2;
        EXPECT_FALSE(BeyanTuruKoddan(kod, t)) << kod.toStdString();
        EXPECT_EQ(t, btKDV2);
    }

    // One writer kind may serve several declaration kinds, as 2 does, so the answer is a list;
    // numbers without a writer give an empty list.
    const QList<QPair<int, QList<TBeyannameTuru>>> yazicilar = {
        {0, {btKDV1}},   {1, {btMUH}},      {2, {btGGECICI, btKGECICI}},
        {3, {btGELIR}},  {4, {btKURUMLAR}}, {5, {btFORMBA}},
        {6, {btFORMBS}}, {7, {}},           {-1, {}},
    };
    for (const auto &y : yazicilar)
        EXPECT_EQ(YaziciTurununBeyanTurleri(y.first), y.second) << y.first;

    const QList<QPair<int, int>> bitler = {{bmKDV, btKDV1},     {bmMuhtasar, btMUH}, {bmYGV, btGELIR},
                                           {bmYKV, btKURUMLAR}, {bmKDV2, btKDV2},    {bmMUHSGK, btMUHSGK},
                                           {bmOTV6, btOTV6}};
    for (const auto &b : bitler) {
        // It starts at btDAMGA, which no row of the list expects, so an output that was never
        // written shows up as a mismatch.
        TBeyannameTuru t = btDAMGA;
        EXPECT_TRUE(MukellefiyetBitindenBeyanTuru(b.first, t)) << b.first;
        EXPECT_EQ(int(t), b.second) << b.first;
    }
    TBeyannameTuru t = btDAMGA;
    EXPECT_FALSE(MukellefiyetBitindenBeyanTuru(bmMizan_Kaldirildi, t));
    EXPECT_FALSE(MukellefiyetBitindenBeyanTuru(-1, t));
    // A kind without an obligation bit holds -1 here. That is why the lookup above must refuse -1
    // instead of matching such a row.
    EXPECT_EQ(BeyanTuruSatiri(btDAMGA)->MukellefiyetBiti, -1);
}

TEST(BeyanTurleri, TheRegisterKeyOfAPeriod)
{
    struct Durum
    {
        int DonemTipi, Donem;
        TDonemBicimi Bicim;
        int Dilim;
        int BeyanDonemi, BeklenenDilim;
    };
    using B = TDonemBicimi;
    // A quarter becomes its first month: last month 6 gives 4, quarter number 2 gives (2 - 1) * 3
    // + 1 = 4, and any month 5 inside it also gives 4. Only slices 1 and 2 of the fifteen-day kind
    // are kept; 3 falls back to 0.
    const QList<Durum> durumlar = {
        {bdt3Aylik, 6, B::CeyrekSonAyi, 0, 4, 0},
        {bdt3Aylik, 2, B::CeyrekNo, 0, 4, 0},
        {bdt3Aylik, 5, B::Ay, 0, 4, 0},
        {bdt3Aylik, 10, B::Ay, 0, 10, 0},
        {bdt3Aylik, 12, B::CeyrekSonAyi, 0, 10, 0},
        {bdt3Aylik, 1, B::CeyrekNo, 0, 1, 0},
        {bdtAylik, 5, B::Ay, 0, 5, 0},
        {bdtAylik, 5, B::Ay, 2, 5, 0}, // a slice outside the fifteen-day kind is dropped
        {bdt15Gunluk, 5, B::Ay, 2, 5, 2},
        {bdt15Gunluk, 5, B::Ay, 1, 5, 1},
        {bdt15Gunluk, 5, B::Ay, 3, 5, 0},
        {bdtYillik, 12, B::Ay, 0, 12, 0},
        // forms that name no period of that kind
        {bdt3Aylik, 5, B::CeyrekSonAyi, 0, 0, 0},
        {bdt3Aylik, 5, B::CeyrekNo, 0, 0, 0},
        {bdtAylik, 6, B::CeyrekSonAyi, 0, 0, 0},
        {bdtAylik, 13, B::Ay, 0, 0, 0},
        {bdtAylik, 0, B::Ay, 0, 0, 0},
    };
    for (const auto &d : durumlar) {
        const TBeyannameAnahtari a = BeyannameAnahtari(btKDV2, d.DonemTipi, d.Donem, d.Bicim, d.Dilim);
        EXPECT_EQ(a.BeyanTipi, int(btKDV2));
        EXPECT_EQ(a.DonemTipi, d.DonemTipi);
        EXPECT_EQ(a.BeyanDonemi, d.BeyanDonemi) << d.DonemTipi << "/" << d.Donem << "/" << int(d.Bicim);
        EXPECT_EQ(a.Dilim, d.BeklenenDilim) << d.DonemTipi << "/" << d.Donem;
        // Period 0 marks a key that names no period, so callers can test Gecerli() before using
        // it.
        EXPECT_EQ(a.Gecerli(), d.BeyanDonemi > 0);
    }
}

class BeyanOzetiTesti : public TamVeritabaniTesti
{
};

TEST_F(BeyanOzetiTesti, TheSummaryFindsAQuarterByItsLastMonth)
{
    // The row is stored under month 4, the first of the second quarter, with 55 to pay.
    Calistir("INSERT INTO PEL_BYN_BEYANNAMELER (FIRMA_KODU, YIL, BEYAN_TIPI, DONEM_TIPI, BEYAN_DONEMI, "
             "BEYAN_EDILECEK_BILGIM_YOK, ODENECEK) VALUES ('F1', 2020, 2, 1, 4, 0, 55)");
    // Months 4, 5 and 6 must all lead to the row stored under 4.
    for (int ay : {4, 5, 6}) {
        TBeyannameOzeti o;
        BeyannameOzetiOku("F1", 2020, btMUH, bdt3Aylik, ay, 0, o);
        EXPECT_EQ(o.Odenecek, Currency::Tamsayi(55)) << ay;
    }
    TBeyannameOzeti o;
    // Month 7 belongs to the next quarter, whose key is 7, so nothing is found and the amount
    // stays zero.
    BeyannameOzetiOku("F1", 2020, btMUH, bdt3Aylik, 7, 0, o);
    EXPECT_EQ(o.Odenecek, Currency());
    // The same month asked as a monthly period must not pick up the quarterly row.
    BeyannameOzetiOku("F1", 2020, btMUH, bdtAylik, 6, 0, o);
    EXPECT_EQ(o.Odenecek, Currency());
}

} // namespace
