// The VAT control report's data: the income statement with its estimated cost of sales, the missing sales
// invoices continued from the month before, and the VAT trial balance of a firm's ledger on the real schema.
#include "database/FbVeritabani.h"
#include "database/Firma.h"
#include "tests/support/TestVeritabani.h"
#include "vat/KdvKontrolRaporu.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kdvkontrol;

namespace {

// Checks the figures behind a VAT control report at two levels. The plain TESTs hand made-up
// account totals and invoice numbers straight to the calculations. The TEST_F cases write accounts
// and ledger lines for firm K1, then let the report functions read them back through a work
// context. Whole amounts become Currency through the helper here, so expected and computed values
// compare exactly. In the database cases the firm has to be selected before its context is taken,
// and the rows must be in place before a report function runs.
Currency tl(qint64 n)
{
    return Currency::Tamsayi(n);
}

// Returns the first row whose text starts with the prefix, or null when none does, which lets a
// test assert that a line is absent. The pointer aims into the caller's vector and holds while
// that vector lives unchanged. Inside the database fixture a member of the same name hides this
// function.
const TGelirSatiri *satir(const std::vector<TGelirSatiri> &l, const QString &basi)
{
    for (const TGelirSatiri &s : l)
        if (s.Aciklama.startsWith(basi))
            return &s;
    return nullptr;
}

TEST(KdvKontrolGelirTablosu, TheCostOfSalesFollowsTheBooksOrTheOptions)
{
    struct Durum
    {
        const char *ad;
        // Each account code maps to a pair with the debit first and the credit second, so 600 with
        // {0, 1000} is a sale of 1000.
        THesapToplamlari toplamlar;
        // The first option is the profit rate in percent and the second the stock reset; an empty
        // set leaves the cost to what the accounts hold.
        TGelirSecenekleri secenek;
        // The percentage in this text is gross profit over cost: in the first case (1000 - 400) /
        // 400 gives 150. A cost of zero is replaced by 1 as divisor, so 1000 / 1 prints as 100000.
        const char *dSatiri;
        qint64 maliyet, kalanStok;
        qint64 hesaplanan; // the "0)" line, -1 when absent
        // Here the percentage is the profit over net sales. In the stock reset case the debit of
        // 100 on 610 leaves sales of 900, and (900 - 500) / 900 gives 44,44. Without sales the
        // divisor is again 1, so a loss of 50 prints as -5000.
        const char *sonSatir;
    };
    // The booked cost is 100 + 200 + 50 + (40 - 10) + 20 = 400. At 25 % profit the cost is 1000 /
    // 1,25 = 800, and 2000 - 800 = 1200 of the stock remains. When 153 and 150 both hold stock
    // nothing is estimated and the whole 500 + 300 = 800 remains. The reset turns the 700 - 200 =
    // 500 on 153 into cost and leaves no stock.
    const Durum durumlar[] = {
        {"booked cost only",
         {{u"600"_s, {tl(0), tl(1000)}},
          {u"620"_s, {tl(100), tl(0)}},
          {u"621"_s, {tl(200), tl(0)}},
          {u"622"_s, {tl(50), tl(0)}},
          {u"740"_s, {tl(40), tl(10)}},
          {u"623"_s, {tl(20), tl(0)}}},
         {},
         "D. SATIŞLARIN MALİYETİ (-) %150,00",
         400,
         0,
         -1,
         " DÖNEM KARI VEYA ZARARI %60,00"},
        {"a profit of 25 % over commercial stock only",
         {{u"600"_s, {tl(0), tl(1000)}}, {u"153"_s, {tl(2000), tl(0)}}},
         {tl(25), false, {}},
         "D. SATIŞLARIN MALİYETİ (-) Hesaplanmis %25,00",
         800,
         1200,
         800,
         " DÖNEM KARI VEYA ZARARI %20,00"},
        {"both stocks: a profit computes nothing",
         {{u"600"_s, {tl(0), tl(1000)}}, {u"153"_s, {tl(500), tl(0)}}, {u"150"_s, {tl(300), tl(0)}}},
         {tl(25), false, {}},
         "D. SATIŞLARIN MALİYETİ (-) %100000,00",
         0,
         800,
         -1,
         " DÖNEM KARI VEYA ZARARI %100,00"},
        {"the stock reset moves the stock into the cost",
         {{u"600"_s, {tl(0), tl(1000)}}, {u"153"_s, {tl(700), tl(200)}}, {u"610"_s, {tl(100), tl(0)}}},
         {{}, true, {}},
         "D. SATIŞLARIN MALİYETİ (-) Hesaplanmis %80,00",
         500,
         0,
         500,
         " DÖNEM KARI VEYA ZARARI %44,44"},
        {"no sales and no cost divide by one",
         {{u"770"_s, {tl(50), tl(0)}}},
         {},
         "D. SATIŞLARIN MALİYETİ (-) %0,00",
         0,
         0,
         -1,
         " DÖNEM KARI VEYA ZARARI %-5000,00"},
    };
    for (const Durum &d : durumlar) {
        const std::vector<TGelirSatiri> l = GelirTablosuHesapla(d.toplamlar, d.secenek);
        const TGelirSatiri *D = satir(l, u"D. "_s);
        // Ends the test before the dereferences below; the case name in the messages tells which
        // row of the table failed.
        ASSERT_NE(D, nullptr) << d.ad;
        EXPECT_EQ(D->Aciklama, QString::fromUtf8(d.dSatiri)) << d.ad;
        EXPECT_TRUE(D->Koyu) << d.ad;
        EXPECT_EQ(D->Tutar, tl(d.maliyet)) << d.ad;
        EXPECT_EQ(D->KalanStok, tl(d.kalanStok)) << d.ad;
        // This line is expected where the options produced the cost and absent where it came from
        // the books or stayed zero. The two leading spaces belong to the prefix, as component
        // lines are indented under their section.
        const TGelirSatiri *sifir = satir(l, u"  0) Hesaplanmış"_s);
        if (d.hesaplanan < 0) {
            EXPECT_EQ(sifir, nullptr) << d.ad;
        } else {
            ASSERT_NE(sifir, nullptr) << d.ad;
            EXPECT_EQ(sifir->Detay, tl(d.hesaplanan)) << d.ad;
            EXPECT_FALSE(sifir->Koyu) << d.ad;
        }
        EXPECT_EQ(l.back().Aciklama, QString::fromUtf8(d.sonSatir)) << d.ad;
    }
}

TEST(KdvKontrolGelirTablosu, SectionsSumTheirComponentsAndEmptyComponentsAreLeftOut)
{
    // 601 carries a debit of 50 and no credit, so as income it counts as empty: its line is left
    // out and the gross sales stay 800 + 200 = 1000 instead of falling to 950.
    const std::vector<TGelirSatiri> l =
        GelirTablosuHesapla({{u"600"_s, {tl(0), tl(800)}}, {u"602"_s, {tl(0), tl(200)}}, {u"601"_s, {tl(50), tl(0)}},
                             {u"642"_s, {tl(0), tl(30)}}, {u"780"_s, {tl(10), tl(0)}}},
                            {});
    QStringList metinler;
    for (const TGelirSatiri &s : l)
        metinler << s.Aciklama;
    // Component numbers belong to their accounts and are not renumbered, so 3) follows 1) directly
    // when 601 drops out.
    EXPECT_EQ(metinler.mid(0, 4), (QStringList{u"A. BRÜT SATIŞLAR"_s, u"  1) Yurtiçi Satışlar"_s,
                                               u"  3) Diğer Gelirler"_s, u"B. SATIŞ İNDİRİMLERİ (-)"_s}));
    EXPECT_EQ(l[0].Tutar, tl(1000));
    EXPECT_EQ(l[1].Detay, tl(800));
    EXPECT_EQ(satir(l, u"F. "_s)->Tutar, tl(30));
    EXPECT_EQ(satir(l, u"H. "_s)->Tutar, tl(10));
    // 1000 of sales + 30 of other income - 10 of expense = 1020; nothing in the input changes the
    // result after this line, so the last row repeats it.
    EXPECT_EQ(satir(l, u" OLAĞAN KAR"_s)->Tutar, tl(1020));
    EXPECT_EQ(l.back().Tutar, tl(1020));
}

TEST(KdvKontrolEksikBelgeler, SeriesGoOnFromTheMonthBeforeAndTellTheirGaps)
{
    // The first list is the earlier month, the second the current one. Series A starts at its last
    // earlier number, A105, so the hole at A103 and A104 is not told again, and 106 to 108 are
    // missing before A109. Series B has no earlier number and starts at B1.
    const std::vector<TEksikBelgeSatiri> l =
        EksikBelgeleriBul({u"A101"_s, u"A102"_s, u"A105"_s}, {u"A109"_s, u"B1"_s, u"B2"_s, u"B3"_s});
    // A gap gives one row per missing number, each repeating the summary of its series, while a
    // complete series gives a single row with an empty number.
    std::vector<std::pair<QString, QString>> beklenen = {
        {u"A105 - A109   Serisinde 3 Adet eksik fatura tespit edildi!!!"_s, u"A 106"_s},
        {u"A105 - A109   Serisinde 3 Adet eksik fatura tespit edildi!!!"_s, u"A 107"_s},
        {u"A105 - A109   Serisinde 3 Adet eksik fatura tespit edildi!!!"_s, u"A 108"_s},
        {u"B1 - B3   Serisinde  Eksik fatura yok :)"_s, QString()},
    };
    // Has to be fatal, because the loop indexes both lists by the size of the first.
    ASSERT_EQ(l.size(), beklenen.size());
    for (size_t i = 0; i < l.size(); ++i) {
        EXPECT_EQ(l[i].Seri, beklenen[i].first) << i;
        EXPECT_EQ(l[i].EksikBelge, beklenen[i].second) << i;
    }
    EXPECT_TRUE(EksikBelgeleriBul({}, {}).empty());
}

class KdvKontrolVeritabani : public TamVeritabaniTesti
{
protected:
    // The base class prepares the database first; selecting the firm afterwards makes K1 of 2024
    // the current one that baglam() picks up.
    void SetUp() override
    {
        TamVeritabaniTesti::SetUp();
        FirmaSec(u"K1"_s, 2024);
    }
    // Reads the current context at each call, so its result follows a later FirmaSec.
    static TCalismaBaglami baglam() { return GecerliCalismaBaglami(); }
    void hesap(int yil, const char *kod, const char *ad, int tur)
    {
        // Names such as "KDV %20" hold what QString::arg takes for marker 20. They survive because
        // the last arg replaces the lowest marker left, which is 4.
        Calistir(u"INSERT INTO PEL_MUH_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU, HESAP_ADI, HESAP_TURU) VALUES (%1, "
                 "'K1', '%2', '%3', %4)"_s.arg(yil)
                     .arg(QString::fromUtf8(kod), QString::fromUtf8(ad))
                     .arg(tur));
    }
    void satir(int yil, int fisNo, const char *tarih, const char *kod, const char *borc, const char *alacak,
               const char *belgeNo, int edefter = 1, int ozel = 0)
    {
        // Writes the entry's header once, however many lines the entry gets: selecting from the
        // one-row RDB$DATABASE yields nothing when the number already exists. The date and special
        // code of an entry's first line therefore stay in the header.
        Calistir(u"INSERT INTO PEL_MUH_FIS_LISTESI (YIL, FIRMA_KODU, FIS_NO, YEVMIYE_NO, TARIH, OZEL_FIS_KODU) "
                 "SELECT %1, 'K1', %2, %2, '%3', %4 FROM RDB$DATABASE WHERE NOT EXISTS (SELECT 1 FROM "
                 "PEL_MUH_FIS_LISTESI WHERE YIL=%1 AND FIRMA_KODU='K1' AND FIS_NO=%2)"_s.arg(yil)
                     .arg(fisNo)
                     .arg(QString::fromLatin1(tarih))
                     .arg(ozel));
        Calistir(u"INSERT INTO PEL_MUH_FIS (YIL, FIRMA_KODU, FIS_NO, YEVMIYE_NO, TARIH, HESAP_KODU, BORC, ALACAK, "
                 "BELGE_NO, BELGE_TURU_EDEFTER, FIS_TIPI) VALUES (%1, 'K1', %2, %2, '%3', '%4', %5, %6, '%7', %8, 1)"_s
                     .arg(yil)
                     .arg(fisNo)
                     .arg(QString::fromLatin1(tarih), QString::fromUtf8(kod), QString::fromLatin1(borc),
                          QString::fromLatin1(alacak), QString::fromLatin1(belgeNo))
                     .arg(edefter));
    }
};

// January's sales invoices continue December's series of the year before; debit lines, other document kinds,
// other accounts and the special code 10 are not sales invoices.
TEST_F(KdvKontrolVeritabani, JanuaryContinuesDecembersSeries)
{
    satir(2023, 90, "2023-12-20", "600 01", "0", "100", "A101");
    satir(2023, 91, "2023-12-28", "600 01", "0", "100", "A102");
    satir(2024, 1, "2024-01-05", "600 01", "0", "100", "A104");
    satir(2024, 2, "2024-01-06", "601 01", "0", "100", "A105");
    // A credit on 153 counts as a sale here just like 600 and 601, which makes A109 the end of the
    // series.
    satir(2024, 3, "2024-01-07", "153 01", "0", "50", "A109");
    satir(2024, 4, "2024-01-08", "600 01", "100", "0", "A112"); // a debit
    satir(2024, 5, "2024-01-09", "600 01", "0", "100", "A110", 2); // not an invoice
    satir(2024, 6, "2024-01-10", "320 01", "0", "100", "A111"); // not a sales account
    // A106 and A107 are booked, yet they have to come out as missing, since the special code and
    // the February date keep them from being read.
    satir(2024, 7, "2024-01-11", "600 01", "0", "100", "A106", 1, 10); // special code 10
    satir(2024, 8, "2024-02-02", "600 01", "0", "100", "A107"); // after the period
    std::vector<TEksikBelgeSatiri> l;
    QString hata;
    ASSERT_TRUE(EksikBelgeleriHazirla(baglam(), QDate(2024, 1, 1), QDate(2024, 1, 31), l, &hata)) << hata.toStdString();
    QStringList eksik;
    for (const TEksikBelgeSatiri &s : l)
        eksik << s.EksikBelge;
    // The series runs from December's last number, A102, over A104 and A105 to A109, leaving 103
    // and 106 to 108. Had A110, A111 or A112 been counted, the end named in the summary below
    // would move past A109.
    EXPECT_EQ(eksik, (QStringList{u"A 103"_s, u"A 106"_s, u"A 107"_s, u"A 108"_s}));
    ASSERT_FALSE(l.empty());
    EXPECT_EQ(l[0].Seri, u"A102 - A109   Serisinde 4 Adet eksik fatura tespit edildi!!!"_s);
}

// The accounts of VAT and sales with postings in the period, their totals and balances; other accounts and those
// without a posting in the period are not listed.
TEST_F(KdvKontrolVeritabani, TheTrialBalanceListsTheVatAndSalesAccountsOfThePeriod)
{
    hesap(2024, "191", "İNDİRİLECEK KDV", 0);
    hesap(2024, "191 01", "İndirilecek KDV %20", 1);
    hesap(2024, "391", "HESAPLANAN KDV", 0);
    hesap(2024, "391 01", "Hesaplanan KDV %20", 1);
    hesap(2024, "600", "YURTİÇİ SATIŞLAR", 0);
    hesap(2024, "600 01", "Mal Satışları", 1);
    hesap(2024, "602", "DİĞER GELİRLER", 0);
    hesap(2024, "602 01", "Kira Geliri", 1);
    hesap(2024, "320", "SATICILAR", 0);
    hesap(2024, "320 01", "Satıcı", 1);
    satir(2024, 1, "2024-03-05", "600 01", "0", "1000", "A1");
    satir(2024, 1, "2024-03-05", "391 01", "0", "200", "A1");
    satir(2024, 2, "2024-03-06", "191 01", "80", "0", "B1");
    satir(2024, 2, "2024-03-06", "320 01", "0", "480", "B1");
    // Posted in April, so 602 has to be missing both from the March list and from the totals read
    // up to 31 March.
    satir(2024, 3, "2024-04-02", "602 01", "0", "300", "A2");
    std::vector<TMizanSatiri> l;
    QString hata;
    ASSERT_TRUE(KdvMizaniHazirla(baglam(), QDate(2024, 3, 1), QDate(2024, 3, 31), l, &hata)) << hata.toStdString();
    QStringList satirlar;
    // All five texts go into one arg call, which does not search inserted text again, so the "%20"
    // in an account name stays as it is.
    for (const TMizanSatiri &s : l)
        satirlar << u"%1|%2|%3|%4|%5"_s.arg(s.Metin(), QString::number(s.Borc.Ondalik()),
                                          QString::number(s.Alacak.Ondalik()), QString::number(s.BorcBakiye.Ondalik()),
                                          QString::number(s.AlacakBakiye.Ondalik()));
    // Each main account comes before its indented sub-account and carries the same sums, although
    // postings were made to the sub-accounts alone.
    EXPECT_EQ(satirlar, (QStringList{u"191 İNDİRİLECEK KDV|80|0|80|0"_s,
                                     u"       191 01 İndirilecek KDV %20|80|0|80|0"_s,
                                     u"391 HESAPLANAN KDV|0|200|0|200"_s,
                                     u"       391 01 Hesaplanan KDV %20|0|200|0|200"_s,
                                     u"600 YURTİÇİ SATIŞLAR|0|1000|0|1000"_s,
                                     u"       600 01 Mal Satışları|0|1000|0|1000"_s}))
        << satirlar.join(u"\n"_s).toStdString();
    ASSERT_EQ(l.size(), 6u);
    EXPECT_TRUE(l[1].Muavin);
    EXPECT_FALSE(l[0].Muavin);

    THesapToplamlari t;
    // Takes an end date without a start date and keys its totals by main account: the posting on
    // 600 01 is found under 600.
    ASSERT_TRUE(HesapToplamlariOku(baglam(), QDate(2024, 3, 31), t, &hata)) << hata.toStdString();
    EXPECT_EQ(t[u"600"_s].Alacak, tl(1000));
    EXPECT_EQ(t.count(u"602"_s), 0u);
}

// The report reads the firm of the context it is given: K1's figures while another firm is current.
TEST_F(KdvKontrolVeritabani, AnotherFirmsReportReadsThatFirmWhileOneIsCurrent)
{
    hesap(2024, "600", "YURTİÇİ SATIŞLAR", 0);
    hesap(2024, "600 01", "Mal Satışları", 1);
    satir(2024, 1, "2024-03-05", "600 01", "0", "1000", "A1");
    satir(2024, 2, "2024-03-07", "600 01", "0", "100", "A3");
    FirmaSec(u"K9"_s, 2024);
    // Derived after K9 became current, so the year and firm given here must decide what is read,
    // not the selection.
    const TCalismaBaglami k1 = GecerliCalismaBaglami().Firmasi(u"K1"_s, 2024);
    QString hata;
    std::vector<TMizanSatiri> l;
    ASSERT_TRUE(KdvMizaniHazirla(k1, QDate(2024, 3, 1), QDate(2024, 3, 31), l, &hata)) << hata.toStdString();
    ASSERT_EQ(l.size(), 2u);
    // Row 0 is the main account and row 1 its sub-account, with 1000 + 100 = 1100.
    EXPECT_EQ(l[1].Alacak, tl(1100));
    THesapToplamlari t;
    ASSERT_TRUE(HesapToplamlariOku(k1, QDate(2024, 3, 31), t, &hata)) << hata.toStdString();
    EXPECT_EQ(t[u"600"_s].Alacak, tl(1100));
    std::vector<TEksikBelgeSatiri> eksik;
    ASSERT_TRUE(EksikBelgeleriHazirla(k1, QDate(2024, 3, 1), QDate(2024, 3, 31), eksik, &hata)) << hata.toStdString();
    ASSERT_EQ(eksik.size(), 1u);
    EXPECT_EQ(eksik[0].EksikBelge, u"A 2"_s);

    // the current firm has none of them
    ASSERT_TRUE(KdvMizaniHazirla(GecerliCalismaBaglami(), QDate(2024, 3, 1), QDate(2024, 3, 31), l, &hata));
    // The vector still held K1's two rows, so this also shows that a successful call with no
    // postings empties its output.
    EXPECT_TRUE(l.empty());
}

} // namespace
