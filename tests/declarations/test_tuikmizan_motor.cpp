// The annual survey's trial balance from a real chart with vouchers on the real schema, without the program: which
// accounts enter, their totals and balances, the closing vouchers left out, and preparing twice.
#include "database/FbVeritabani.h"
#include "declarations/TuikCevaplari.h"
#include "ledger/MuhasebeHesapPlani.h"
#include "ledger/TuikMizani.h"
#include "tests/ledger/DogrudanFis.h"
#include "tests/support/TestVeritabani.h"

using namespace Qt::StringLiterals;

namespace {

class TuikMizani : public TamVeritabaniTesti
{
protected:
    void SetUp() override
    {
        TamVeritabaniTesti::SetUp();
        const auto calistir = [this](const QString &sql) { Calistir(sql); };
        const struct
        {
            const char *kod;
            int muavin;
        } hesaplar[] = {{"100", 0}, {"100 01", 1}, {"102", 0}, {"102 01", 1}, {"120", 0}, {"120 01", 1},
                        {"600", 0}, {"600 01", 1}, {"690", 0}, {"690 01", 1}, {"320", 0}};
        for (const auto &h : hesaplar)
            Calistir(u"INSERT INTO PEL_MUH_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU, HESAP_ADI, HESAP_TURU) VALUES "
                     "(2024, 'T1', '%1', 'HESAP %1', %2)"_s.arg(QString::fromLatin1(h.kod))
                         .arg(h.muavin));
        // 102 takes in and pays out 1000; 120 is sold to and 100 collects part of it
        DogrudanFisYaz(calistir, u"T1"_s, "2024-02-01", 1, 1, {{"102 01", 1000, 0}, {"600 01", 0, 1000}});
        DogrudanFisYaz(calistir, u"T1"_s, "2024-03-01", 2, 1, {{"600 01", 1000, 0}, {"102 01", 0, 1000}});
        DogrudanFisYaz(calistir, u"T1"_s, "2024-04-01", 3, 1, {{"120 01", "2500.75", "0"}, {"600 01", "0", "2500.75"}});
        DogrudanFisYaz(calistir, u"T1"_s, "2024-05-01", 4, 1, {{"100 01", 700, 0}, {"120 01", 0, 700}});
        // the income accounts' closing: left out of the survey's trial balance
        DogrudanFisYaz(calistir, u"T1"_s, "2024-12-31", 5, 4, {{"600 01", "2500.75", "0"}, {"690 01", "0", "2500.75"}},
                       8);
        FirmaSec(u"T1"_s, 2024);
        MuhasebeHesapPlaniniBosalt();
    }

    void TearDown() override
    {
        MuhasebeHesapPlaniniBosalt();
        TamVeritabaniTesti::TearDown();
    }
};

} // namespace

TEST_F(TuikMizani, MainAccountsWithPostingsEnterWithTheirTotalsAndBalances)
{
    TTuikCevaplari c = TuikBosCevaplar(2024);
    TuikMizaniniYaz(TuikMizanHesaplari(u"T1"_s, 2024), c);
    // preparing twice keeps one record per account
    TuikMizaniniYaz(TuikMizanHesaplari(u"T1"_s, 2024), c);
    const TTuikIzgarasi &m = c.Izgaralar[u"grMizan"_s];
    const struct
    {
        const char *kod, *borc, *alacak, *borcKalani, *alacakKalani;
    } beklenen[] = {
        {"100", "700", "", "700", ""},
        // debit 1000 and credit 1000: both totals, empty balances
        {"102", "1000", "1000", "", ""},
        {"120", "2500.75", "700", "1800.75", ""},
        {"600", "1000", "3500.75", "", "2500.75"},
    };
    ASSERT_EQ(m.Kayitlar.size(), qsizetype(std::size(beklenen)));
    for (int i = 0; i < m.Kayitlar.size(); ++i) {
        const auto &b = beklenen[i];
        EXPECT_EQ(m.Hucre(i, u"grMizanHesapKodu"_s), QString::fromLatin1(b.kod));
        EXPECT_EQ(m.Hucre(i, u"grMizanHesapAdi"_s), u"HESAP "_s + QString::fromLatin1(b.kod));
        EXPECT_EQ(m.Hucre(i, u"grMizanBorcToplami"_s), QString::fromLatin1(b.borc)) << b.kod;
        EXPECT_EQ(m.Hucre(i, u"grMizanAlacakToplami"_s), QString::fromLatin1(b.alacak)) << b.kod;
        EXPECT_EQ(m.Hucre(i, u"grMizanBorcKalani"_s), QString::fromLatin1(b.borcKalani)) << b.kod;
        EXPECT_EQ(m.Hucre(i, u"grMizanAlacakKalani"_s), QString::fromLatin1(b.alacakKalani)) << b.kod;
        EXPECT_EQ(m.Hucre(i, u"grMizanAcilisFisi"_s), QString());
    }
}

TEST_F(TuikMizani, AFirmWithoutAChartGivesAnEmptyTrialBalance)
{
    EXPECT_TRUE(TuikMizanHesaplari(u"YOK"_s, 2024).isEmpty());
}
