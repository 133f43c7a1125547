// The current accounts' trial balance, the reconciliation balances and the comparison of two periods over the real
// schema, without the program and without widgets: hand-computed for the ledger fixture with a customer's advance,
// a settled supplier, the balance-sheet closing and the year before.
#include "database/FbVeritabani.h"
#include "database/Firma.h"
#include "common/ProgramKlasorleri.h"
#include "components/rapor/frxcxReport.h"
#include "ledger/CariRaporlari.h"
#include "ledger/MutabakatMektubu.h"
#include "ledger/MizanSatirlari.h"
#include "ledger/MuhasebeHesapPlani.h"
#include "tests/ledger/CariYili.h"
#include "tests/support/TestVeritabani.h"

#include <QDir>
#include <QFont>

using namespace Qt::StringLiterals;
using muhasebe_yili::tl;

namespace {

// Fixture for the tests that need the database. Each test starts with the ledger rows written
// afresh and firm M1 selected with 2024 as the working year, so the hand-computed figures below
// hold whatever test ran before. A test that changes the selection, as the refusal test does at
// its end, leaves nothing for the next one to undo.
class CariRaporMotoru : public TamVeritabaniTesti
{
protected:
    // The order matters: the base class sets itself up first, then the rows are written through
    // Calistir, and only then is the firm chosen. The account plan is emptied last, so that
    // nothing held from an earlier test is used with the rows just written.
    void SetUp() override
    {
        TamVeritabaniTesti::SetUp();
        cari_yili::CariYiliniYaz([this](const QString &sql) { Calistir(sql); });
        FirmaSec(u"M1"_s, 2024);
        MuhasebeHesapPlaniniBosalt();
    }
    // The plan is emptied here too, before the base class tears down, so a later test of another
    // fixture does not start with this one's accounts.
    void TearDown() override
    {
        MuhasebeHesapPlaniniBosalt();
        TamVeritabaniTesti::TearDown();
    }
};

TEST(CariHesapKodu, OnlyTheCustomersAndSuppliersMainAccountsAndTheirSubAccountsAreCurrentAccounts)
{
    // The main account has to be a whole segment of the code: "1200" and "12001" begin with 120
    // but are other accounts, and so is "1200.01". A space, a dot or a dash may end the segment,
    // and spaces around the code are ignored, as in " 320 01 005 ". The empty code is refused.
    const struct
    {
        const char *kod;
        bool cari;
    } durumlar[] = {{"120", true},    {"120 01", true},   {" 320 01 005 ", true}, {"1200", false},
                    {"12001", false}, {"121 01", false},  {"100 01", false},      {"", false},
                    {"120.01", true}, {"320-01.5", true}, {"1200.01", false}};
    for (const auto &d : durumlar) {
        EXPECT_EQ(CariHesapMi(QString::fromLatin1(d.kod)), d.cari) << d.kod;
    }
}

// Every row of the current accounts' trial balance is the main trial balance's row of that code, and the main
// trial balance has no row under 120 or 320 that it lacks.
TEST_F(CariRaporMotoru, TheCurrentAccountsTrialBalanceIsThe120And320PartOfTheTrialBalance)
{
    // The periods cover the closing, the year without its last day, a range starting in mid-year,
    // and a month without postings on these accounts. Both reports get the same dates, so any
    // difference comes from how they choose and sum rows.
    const struct
    {
        const char *ad;
        QDate bas, bit;
    } donemler[] = {{"the year", QDate(2024, 1, 1), QDate(2024, 12, 31)},
                    {"before the closing", QDate(2024, 1, 1), QDate(2024, 12, 30)},
                    {"the second quarter", QDate(2024, 4, 1), QDate(2024, 6, 30)},
                    {"January: nothing on them", QDate(2024, 1, 1), QDate(2024, 1, 31)}};
    for (const auto &d : donemler) {
        SCOPED_TRACE(d.ad);
        TMizanSecenekleri s;
        s.Baslangic = d.bas;
        s.Bitis = d.bit;
        TMizan genel, cari;
        QString hata;
        ASSERT_TRUE(MizanHazirla(GecerliCalismaBaglami(), s, genel, &hata)) << hata.toStdString();
        ASSERT_TRUE(CariMizanHazirla(GecerliCalismaBaglami(), d.bas, d.bit, cari, &hata)) << hata.toStdString();
        // These pointers refer to rows inside genel.Satirlar, so genel must stay alive and
        // unchanged until the comparison is over.
        std::vector<const TMizanSatiri *> beklenen;
        for (const TMizanSatiri &r : genel.Satirlar)
            if (r.HesapKodu.startsWith(u"120"_s) || r.HesapKodu.startsWith(u"320"_s))
                beklenen.push_back(&r);
        // This must stop the test on a mismatch, because the loop below reads both lists by the
        // same index. Comparing by index also checks that the rows come in the same order.
        ASSERT_EQ(cari.Satirlar.size(), beklenen.size());
        TMizanSatiri toplam;
        for (size_t i = 0; i < beklenen.size(); ++i) {
            const TMizanSatiri &a = cari.Satirlar[i], &b = *beklenen[i];
            EXPECT_EQ(a.HesapKodu, b.HesapKodu);
            EXPECT_EQ(a.HesapAdi, b.HesapAdi);
            EXPECT_EQ(a.Seviye, b.Seviye) << a.HesapKodu.toStdString();
            EXPECT_EQ(a.Borc, b.Borc) << a.HesapKodu.toStdString();
            EXPECT_EQ(a.Alacak, b.Alacak) << a.HesapKodu.toStdString();
            EXPECT_EQ(a.BorcBakiye, b.BorcBakiye) << a.HesapKodu.toStdString();
            EXPECT_EQ(a.AlacakBakiye, b.AlacakBakiye) << a.HesapKodu.toStdString();
            // Only main account rows go into the expected total. Their amounts already contain the
            // sub-accounts, so adding 120 01 on top of 120 would count its postings twice.
            if (b.Seviye == msKebir) {
                toplam.Borc += b.Borc;
                toplam.Alacak += b.Alacak;
            }
        }
        EXPECT_EQ(cari.Toplam.Borc, toplam.Borc);
        EXPECT_EQ(cari.Toplam.Alacak, toplam.Alacak);
    }
}

TEST_F(CariRaporMotoru, TheCurrentAccountsTrialBalanceBeforeTheClosingIsHandComputed)
{
    TMizan m;
    QString hata;
    ASSERT_TRUE(CariMizanHazirla(GecerliCalismaBaglami(), QDate(2024, 1, 1), QDate(2024, 12, 30), m, &hata))
        << hata.toStdString();
    // Columns are code, debit, credit, debit balance and credit balance. A main row nets its
    // sub-accounts instead of adding their balance columns: 120 has 1480 - 700 = 780 on the debit
    // side, although 120 01 and 120 02 hold 980 in debit and 120 03 holds 200 in credit. Ending on
    // 30 December keeps the closing out of these sums.
    const struct
    {
        const char *kod, *borc, *alacak, *bb, *ab;
    } beklenen[] = {{"120", "1480", "700", "780", "0"},
                    {"120 01", "1180", "500", "680", "0"},
                    {"120 02", "300", "0", "300", "0"},
                    {"120 03", "0", "200", "0", "200"},
                    {"320", "150.25", "300.50", "0", "150.25"},
                    {"320 01", "100.25", "250.50", "0", "150.25"},
                    {"320 02", "50", "50", "0", "0"}};
    ASSERT_EQ(m.Satirlar.size(), std::size(beklenen));
    for (size_t i = 0; i < std::size(beklenen); ++i) {
        const auto &b = beklenen[i];
        const TMizanSatiri &r = m.Satirlar[i];
        SCOPED_TRACE(b.kod);
        EXPECT_EQ(r.HesapKodu, QString::fromLatin1(b.kod));
        EXPECT_EQ(r.Borc, tl(b.borc));
        EXPECT_EQ(r.Alacak, tl(b.alacak));
        EXPECT_EQ(r.BorcBakiye, tl(b.bb));
        EXPECT_EQ(r.AlacakBakiye, tl(b.ab));
    }
    // The totals add the two main rows: 1480 + 150.25 = 1630.25 debit and 700 + 300.50 = 1000.50
    // credit. The balance columns are added separately and not netted, so 780 and 150.25 stay side
    // by side instead of becoming 629.75.
    EXPECT_EQ(m.Toplam.Borc, tl("1630.25"));
    EXPECT_EQ(m.Toplam.Alacak, tl("1000.50"));
    EXPECT_EQ(m.Toplam.BorcBakiye, tl("780"));
    EXPECT_EQ(m.Toplam.AlacakBakiye, tl("150.25"));
}

// The balances at a date take the year's postings up to and on it; the balance-sheet closing on 31 December is
// left out, else every counterparty would show a settled account at the year's end.
TEST_F(CariRaporMotoru, TheReconciliationGivesEachCounterpartysBalanceAtTheDate)
{
    // The balance is written without a sign and tip carries the side: B for debit, A for credit,
    // empty for zero. So 120 03, with 0 debit and 200 credit, is 200 with A.
    struct TBeklenen
    {
        const char *kod, *borc, *alacak, *bakiye, *tip;
    };
    // One list serves both 30 June and 31 December, since nothing but the closing touches these
    // accounts in the second half of the year. If the closing were counted, the December case
    // would fail.
    const std::vector<TBeklenen> haziran = {{"120 01", "1180", "500", "680", "B"},
                                            {"120 02", "300", "0", "300", "B"},
                                            {"120 03", "0", "200", "200", "A"},
                                            {"320 01", "100.25", "250.50", "150.25", "A"},
                                            {"320 02", "50", "50", "0", ""}};
    // An account appears only once it has a posting by the date, so 29 February gives 120 01
    // alone. A settled one like 320 02 remains in the list with balance 0. On 20 March the 250.50
    // credit of that same day is already counted for 320 01, while the 100.25 debit of 25 March is
    // not.
    const struct
    {
        QDate tarih;
        std::vector<TBeklenen> satirlar;
    } durumlar[] = {
        {QDate(2024, 2, 29), {{"120 01", "1180", "0", "1180", "B"}}},
        {QDate(2024, 3, 20), {{"120 01", "1180", "500", "680", "B"}, {"320 01", "0", "250.50", "250.50", "A"}}},
        {QDate(2024, 6, 30), haziran},
        {QDate(2024, 12, 31), haziran}};
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.tarih.toString(Qt::ISODate).toStdString());
        std::vector<TMutabakatSatiri> satirlar;
        QString hata;
        ASSERT_TRUE(MutabakatHazirla(GecerliCalismaBaglami(), d.tarih, satirlar, &hata)) << hata.toStdString();
        ASSERT_EQ(satirlar.size(), d.satirlar.size());
        for (size_t i = 0; i < satirlar.size(); ++i) {
            const TBeklenen &b = d.satirlar[i];
            const TMutabakatSatiri &r = satirlar[i];
            SCOPED_TRACE(b.kod);
            EXPECT_EQ(r.HesapKodu, QString::fromLatin1(b.kod));
            EXPECT_EQ(r.HesapAdi, u"HESAP "_s + QString::fromLatin1(b.kod));
            EXPECT_EQ(r.Borc, tl(b.borc));
            EXPECT_EQ(r.Alacak, tl(b.alacak));
            EXPECT_EQ(r.Bakiye, tl(b.bakiye));
            EXPECT_EQ(r.BakiyeTipi, QString::fromLatin1(b.tip));
        }
    }
}

// The statement is the counterparty's postings of the year up to the date, the closing vouchers left out: its
// running balance ends on the reconciled balance.
TEST_F(CariRaporMotoru, TheStatementListsThePostingsUpToTheDateWithoutTheClosing)
{
    // Here the expected last balance is signed, debit positive and credit negative: 120 01 runs
    // 1180, then 1180 - 500 = 680, and 120 03 ends on -200. The voucher numbers show which
    // postings were listed and in what order. The last case is a date before the account's first
    // posting on 1 June, where an empty list is a success and not an error.
    const struct
    {
        const char *kod;
        QDate tarih;
        std::vector<int> fisler;
        const char *sonBakiye;
    } durumlar[] = {{"120 01", QDate(2024, 2, 28), {2}, "1180"},
                    {"120 01", QDate(2024, 12, 31), {2, 3}, "680"},
                    {"120 03", QDate(2024, 12, 31), {8}, "-200"},
                    {"320 02", QDate(2024, 6, 30), {9, 10}, "0"},
                    {"320 02", QDate(2024, 5, 31), {}, "0"}};
    for (const auto &d : durumlar) {
        SCOPED_TRACE(std::string(d.kod) + " " + d.tarih.toString(Qt::ISODate).toStdString());
        std::vector<TMuavinSatiri> satirlar;
        QString hata;
        ASSERT_TRUE(MutabakatHareketleri(GecerliCalismaBaglami(), QString::fromLatin1(d.kod), d.tarih, satirlar, &hata))
            << hata.toStdString();
        std::vector<int> fisler;
        for (const TMuavinSatiri &r : satirlar) {
            // The statement starts from the year's own postings, so no row may be a
            // carried-forward balance.
            EXPECT_FALSE(r.Devir);
            EXPECT_EQ(r.HesapKodu, QString::fromLatin1(d.kod));
            // FisNo is a Currency, whose raw value is scaled by Olcek; dividing by the scale gives
            // back the whole voucher number.
            fisler.push_back(int(r.FisNo.Ham() / Currency::Olcek));
        }
        EXPECT_EQ(fisler, d.fisler);
        // An empty statement has no last row, and calling back() on an empty vector is undefined,
        // so the expected balance is compared only when there are rows.
        if (!satirlar.empty()) {
            EXPECT_EQ(satirlar.back().Bakiye, tl(d.sonBakiye));
        }
    }
}

TEST_F(CariRaporMotoru, TheStatementSaysTheBalanceAndItsSide)
{
    std::vector<TMutabakatSatiri> satirlar;
    ASSERT_TRUE(MutabakatHazirla(GecerliCalismaBaglami(), QDate(2024, 12, 31), satirlar));
    // The rows come in code order, so 0 is 120 01, 3 is 320 01 and 4 is 320 02: one debit, one
    // credit and one settled account. The size is asserted first because those indexes are read
    // directly.
    ASSERT_EQ(satirlar.size(), 5u);
    const QDate t(2024, 12, 31);
    EXPECT_EQ(MutabakatMetni(satirlar[0], t),
              u"31.12.2024 tarihi itibarıyla kayıtlarımızda 120 01 HESAP 120 01 hesabınız 680,00 TL borç bakiye "
              "vermektedir."_s);
    EXPECT_EQ(MutabakatMetni(satirlar[3], t),
              u"31.12.2024 tarihi itibarıyla kayıtlarımızda 320 01 HESAP 320 01 hesabınız 150,25 TL alacak bakiye "
              "vermektedir."_s);
    // A settled account gets a sentence of its own, with neither an amount nor a side.
    EXPECT_EQ(MutabakatMetni(satirlar[4], t),
              u"31.12.2024 tarihi itibarıyla kayıtlarımızda 320 02 HESAP 320 02 hesabınız bakiye vermemektedir."_s);
}

// The letters of every counterparty at the date in the shipped letter design: one page each, with its own balance,
// side and postings, none of another's.
TEST_F(CariRaporMotoru, EachCounterpartysLetterIsAPageWithItsBalanceAndPostings)
{
    const QDate t(2024, 6, 30);
    std::vector<TMutabakatSatiri> cariler;
    ASSERT_TRUE(MutabakatHazirla(GecerliCalismaBaglami(), t, cariler));
    std::vector<TCariMutabakatMektubu> mektuplar;
    QString hata;
    ASSERT_TRUE(CariMutabakatMektuplari(GecerliCalismaBaglami(), cariler, t, mektuplar, &hata)) << hata.toStdString();
    // The letters keep the order of the counterparties given, and the checks below pair letter,
    // page and expected row by index, so the count has to hold before going on.
    ASSERT_EQ(mektuplar.size(), 5u);

    Rapor::TfrxcxReport rapor;
    ASSERT_TRUE(rapor.LoadFromFile(QDir(ProgramVeriKlasoru()).filePath(u"Raporlar/CariMutabakat.prx"_s)));
    // Each firm variable is given its own name in angle brackets as its value. The pages then show
    // a recognisable mark where the design prints it, without depending on the firm's record.
    for (const char *ad : {"FirmaUnvani", "FirmaAdresTam", "FirmaIletisimTam", "FirmaVD", "FirmaVNo"})
        rapor.Degisken(QString::fromLatin1(ad), u"<%1>"_s.arg(QString::fromLatin1(ad)));
    ASSERT_TRUE(CariMutabakatMektuplariniHazirla(rapor, mektuplar, t, {}, &hata)) << hata.toStdString();
    ASSERT_EQ(rapor.Hazir().Sayfalar.size(), 5u);
    // Amounts are expected as printed, with a dot for thousands and a comma for decimals. The
    // dates are those of the account's own postings up to 30 June.
    const struct
    {
        const char *kod, *borc, *alacak, *bakiye;
        std::vector<const char *> tarihler;
    } beklenen[] = {{"120 01", "1.180,00", "500,00", "680,00 BORÇ", {"10.02.2024", "05.03.2024"}},
                    {"120 02", "300,00", "0,00", "300,00 BORÇ", {"02.04.2024"}},
                    {"120 03", "0,00", "200,00", "200,00 ALACAK", {"10.05.2024"}},
                    {"320 01", "100,25", "250,50", "150,25 ALACAK", {"20.03.2024", "25.03.2024"}},
                    {"320 02", "50,00", "50,00", "0,00", {"01.06.2024", "15.06.2024"}}};
    for (size_t i = 0; i < std::size(beklenen); ++i) {
        const auto &b = beklenen[i];
        SCOPED_TRACE(b.kod);
        // The page's texts are kept in two forms. The list matches the whole text of one object,
        // while the joined string finds a part of any text. Debit and credit need the list: as a
        // part, "0,00" would also be found in "300,00", and the credit of 120 02 would pass
        // without being printed.
        QStringList l;
        for (const Rapor::THazirNesne &n : rapor.Hazir().Sayfalar[i].Nesneler)
            l << n.Metin;
        const QString m = l.join(u'\n');
        EXPECT_FALSE(m.contains(u"Bilinmeyen"_s)) << m.toStdString();
        EXPECT_TRUE(m.contains(u"<FirmaUnvani>"_s)) << m.toStdString();
        EXPECT_TRUE(m.contains(u"HESAP "_s + QString::fromLatin1(b.kod))) << m.toStdString();
        // The letter's period starts on 1 January of the date's year, not at the first posting.
        EXPECT_TRUE(m.contains(u"01.01.2024 - 30.06.2024"_s)) << m.toStdString();
        EXPECT_TRUE(l.contains(QString::fromLatin1(b.borc))) << m.toStdString();
        EXPECT_TRUE(l.contains(QString::fromLatin1(b.alacak))) << m.toStdString();
        // The text holds the letter Ç, which takes two bytes in UTF-8, so fromLatin1 would turn it
        // into two wrong characters.
        EXPECT_TRUE(m.contains(QString::fromUtf8(b.bakiye))) << m.toStdString();
        EXPECT_TRUE(m.contains(MutabakatMetni(mektuplar[i].Cari, t))) << m.toStdString();
        for (const char *tarih : b.tarihler)
            EXPECT_TRUE(l.contains(QString::fromLatin1(tarih))) << tarih << m.toStdString();
        // another counterparty's name is not on the letter
        for (const auto &d : beklenen) {
            // The addresses tell whether both loops stand on the same table entry. This works
            // because b is a reference into beklenen; with a copy, the row would be compared with
            // itself and fail.
            if (&d != &b) {
                EXPECT_FALSE(m.contains(u"HESAP "_s + QString::fromLatin1(d.kod))) << d.kod;
            }
        }
    }
}

// Balances are signed, debit positive and credit negative, and the difference is the second period
// minus the first.
struct TKarsilastirmaBeklenen
{
    const char *kod, *b1, *b2, *fark;
};

// Compares only the rows, in order, and leaves Toplam to the caller. It returns void because the
// ASSERT macros need that; a failed ASSERT here leaves this function only, and the calling test
// goes on.
void karsilastirmaDenetle(const TKarsilastirma &k, const std::vector<TKarsilastirmaBeklenen> &beklenen)
{
    ASSERT_EQ(k.Satirlar.size(), beklenen.size());
    for (size_t i = 0; i < beklenen.size(); ++i) {
        const auto &b = beklenen[i];
        const TKarsilastirmaSatiri &r = k.Satirlar[i];
        SCOPED_TRACE(b.kod);
        EXPECT_EQ(r.HesapKodu, QString::fromLatin1(b.kod));
        EXPECT_EQ(r.Bakiye1, tl(b.b1));
        EXPECT_EQ(r.Bakiye2, tl(b.b2));
        EXPECT_EQ(r.Fark, tl(b.fark));
    }
}

// The year before against the working year at the main level, the closing vouchers left out of both; an account
// of one year only has 0 in the other, and the signed balances of a balanced year sum to 0.
TEST_F(CariRaporMotoru, TwoYearsSideBySideWithTheirDifference)
{
    TKarsilastirmaSecenekleri s;
    s.Bas1 = QDate(2023, 1, 1);
    s.Bit1 = QDate(2023, 12, 31);
    s.Bas2 = QDate(2024, 1, 1);
    s.Bit2 = QDate(2024, 12, 31);
    s.Seviye = msKebir;
    TKarsilastirma k;
    QString hata;
    ASSERT_TRUE(HesapKarsilastirmaHazirla(GecerliCalismaBaglami(), s, k, &hata)) << hata.toStdString();
    // Account 100 goes from 400 to 1599.75, a difference of 1199.75. A credit that grows gives a
    // negative difference, as 600 does: -1480 - (-1000) = -480. Accounts 320, 500 and 770 have no
    // balance in 2023 and are still listed, with 0.
    karsilastirmaDenetle(k, {{"100", "400", "1599.75", "1199.75"},
                             {"120", "600", "780", "180"},
                             {"320", "0", "-150.25", "-150.25"},
                             {"500", "0", "-1000", "-1000"},
                             {"600", "-1000", "-1480", "-480"},
                             {"770", "0", "250.50", "250.50"}});
    // The 2023 column is 400 + 600 - 1000 = 0. In 2024 the debits 1599.75 + 780 + 250.50 = 2630.25
    // equal the credits 150.25 + 1000 + 1480, so the differences sum to 0 as well.
    EXPECT_EQ(k.Toplam.Bakiye1, Currency());
    EXPECT_EQ(k.Toplam.Bakiye2, Currency());
    EXPECT_EQ(k.Toplam.Fark, Currency());
    // the working year stays the one chosen
    EXPECT_EQ(int(Firma.Yil), 2024);
}

TEST_F(CariRaporMotoru, TwoQuartersOfTheYearAtTheDetailLevel)
{
    TKarsilastirmaSecenekleri s;
    s.Bas1 = QDate(2024, 1, 1);
    s.Bit1 = QDate(2024, 3, 31);
    s.Bas2 = QDate(2024, 4, 1);
    s.Bit2 = QDate(2024, 6, 30);
    TKarsilastirma k;
    ASSERT_TRUE(HesapKarsilastirmaHazirla(GecerliCalismaBaglami(), s, k));
    std::vector<TKarsilastirmaBeklenen> cariler;
    // Receives just the detail rows of the current accounts, so the helper can compare them
    // without the other accounts and levels. Its Toplam stays unset, and the helper does not read
    // it.
    TKarsilastirma yalniz;
    for (const TKarsilastirmaSatiri &r : k.Satirlar)
        if (r.Seviye == msMuavin && CariHesapMi(r.HesapKodu))
            yalniz.Satirlar.push_back(r);
    // Each quarter counts only its own postings and carries nothing forward: 120 01 has 680 in the
    // first and 0 in the second. For 320 01 the difference is 0 - (-150.25) = 150.25. 320 02 was
    // posted and settled within June, and keeps its row with zeros.
    karsilastirmaDenetle(yalniz, {{"120 01", "680", "0", "-680"},
                                  {"120 02", "0", "300", "300"},
                                  {"120 03", "0", "-200", "-200"},
                                  {"320 01", "-150.25", "0", "150.25"},
                                  {"320 02", "0", "0", "0"}});
}

TEST_F(CariRaporMotoru, RefusedPeriodsAndDatesGiveTheirMessage)
{
    // The message names the period at fault by its number. A missing date gets the same text as a
    // period over two years, while a reversed period within one year has a message of its own.
    const struct
    {
        const char *ad;
        QDate bas1, bit1, bas2, bit2;
        const char *mesaj;
    } durumlar[] = {
        {"a period over two years", QDate(2023, 12, 1), QDate(2024, 1, 31), QDate(2024, 1, 1), QDate(2024, 1, 31),
         "1. dönemin başlangıç ve bitiş tarihleri aynı yıl içinde olmalıdır."},
        {"an empty end", QDate(2024, 1, 1), QDate(2024, 1, 31), QDate(2024, 2, 1), QDate(),
         "2. dönemin başlangıç ve bitiş tarihleri aynı yıl içinde olmalıdır."},
        {"a reversed period", QDate(2024, 1, 1), QDate(2024, 1, 31), QDate(2024, 3, 1), QDate(2024, 2, 1),
         "Başlangıç tarihi bitiş tarihinden sonra olamaz."},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.ad);
        TKarsilastirmaSecenekleri s{d.bas1, d.bit1, d.bas2, d.bit2, msMuavin};
        TKarsilastirma k;
        QString hata;
        EXPECT_FALSE(HesapKarsilastirmaHazirla(GecerliCalismaBaglami(), s, k, &hata));
        EXPECT_EQ(hata, QString::fromUtf8(d.mesaj));
    }
    std::vector<TMutabakatSatiri> satirlar;
    QString hata;
    // The fixture has postings in 2023, yet this date is refused because the working year is 2024.
    // A null date is told apart from one outside the year.
    EXPECT_FALSE(MutabakatHazirla(GecerliCalismaBaglami(), QDate(2023, 12, 31), satirlar, &hata));
    EXPECT_EQ(hata, u"Mutabakat tarihi çalışılan yıl içinde olmalıdır."_s);
    EXPECT_FALSE(MutabakatHazirla(GecerliCalismaBaglami(), QDate(), satirlar, &hata));
    EXPECT_EQ(hata, u"Mutabakat tarihi girilmemiş."_s);

    // Removes the selection. It has to come after the cases above, which need a chosen firm to
    // reach their own messages.
    FirmaSec(QString(), 0);
    // The calls are wrapped so that reports with different parameters share one check.
    // GecerliCalismaBaglami() runs inside each lambda, and so sees the state after the selection
    // was removed.
    for (const auto &hazirla : std::initializer_list<std::function<bool(QString *)>>{
             [&](QString *h) { return MutabakatHazirla(GecerliCalismaBaglami(), QDate(2024, 6, 30), satirlar, h); },
             [](QString *h) {
                 TMizan m;
                 return CariMizanHazirla(GecerliCalismaBaglami(), QDate(2024, 1, 1), QDate(2024, 12, 31), m, h);
             }}) {
        // Cleared before each call, so the message left by the previous one cannot satisfy the
        // comparison.
        hata.clear();
        EXPECT_FALSE(hazirla(&hata));
        EXPECT_EQ(hata, u"Henüz firma seçilmemiş."_s);
    }
}

// The lists show the columns the screens print and send.
TEST_F(CariRaporMotoru, TheListsTotalsAndCaptions)
{
    TKarsilastirmaSecenekleri s{QDate(2023, 1, 1), QDate(2023, 12, 31), QDate(2024, 1, 1), QDate(2024, 12, 31),
                                msKebir};
    TKarsilastirma k;
    ASSERT_TRUE(HesapKarsilastirmaHazirla(GecerliCalismaBaglami(), s, k));
    TKarsilastirmaModeli model;
    EXPECT_EQ(model.rowCount(), 0);
    model.KarsilastirmaAta(k, 2024);
    using K = TKarsilastirmaModeli;
    // Six main accounts and the total row after them make seven. Row 1 is therefore 120 and row 6
    // is TOPLAM.
    ASSERT_EQ(model.rowCount(), 7);
    EXPECT_EQ(model.headerData(K::sBakiye1, Qt::Horizontal).toString(), u"1. DÖNEM BAKİYE"_s);
    EXPECT_EQ(model.headerData(K::sFark, Qt::Horizontal).toString(), u"FARK"_s);
    EXPECT_EQ(model.Metin(1, K::sKod), u"120"_s);
    EXPECT_EQ(model.Metin(1, K::sBakiye1), u"600,00"_s);
    EXPECT_EQ(model.Metin(1, K::sBakiye2), u"780,00"_s);
    EXPECT_EQ(model.Metin(1, K::sFark), u"180,00"_s);
    EXPECT_EQ(model.Metin(6, K::sAd), u"TOPLAM"_s);
    EXPECT_EQ(model.data(model.index(1, 0), Qt::FontRole).value<QFont>().bold(), true);

    std::vector<TMutabakatSatiri> satirlar;
    ASSERT_TRUE(MutabakatHazirla(GecerliCalismaBaglami(), QDate(2024, 6, 30), satirlar));
    TMutabakatModeli mm;
    mm.SatirlariAta(satirlar, 2024);
    using M = TMutabakatModeli;
    EXPECT_EQ(mm.headerData(M::sBakiyeTipi, Qt::Horizontal).toString(), u"B/A"_s);
    // Row 2 is 120 03, a credit balance: the amount is shown without a minus sign and the next
    // check finds its side in the B/A column.
    EXPECT_EQ(mm.Metin(2, M::sBakiye), u"200,00"_s);
    EXPECT_EQ(mm.Metin(2, M::sBakiyeTipi), u"A"_s);
    // a settled account writes its 0
    EXPECT_EQ(mm.Metin(4, M::sBakiye), u"0,00"_s);
}

} // namespace
