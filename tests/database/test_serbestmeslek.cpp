/*
 * Checks SMMM_KesintiListesiSorgusu, which groups an accountant's income receipts with withholding
 * by client and joins them to yearly contracts. The fixture fills the receipt, client card and
 * contract tables before each test, with rows that must be counted next to rows that must be left
 * out. The tests then run the query with and without clients lacking receipts, and look rows up by
 * key because the key depends on what the client has: contract firm code, number or title.
 */
#include "database/FbVeritabani.h"
#include "database/SerbestMeslekListesi.h"
#include "tests/support/TestVeritabani.h"

namespace {

class SerbestMeslekTesti : public TamVeritabaniTesti
{
protected:
    void SetUp() override
    {
        TamVeritabaniTesti::SetUp();
        // the accountant's firm M and its receipts of 2019
        Makbuz("2019-01-10", 1, "11111111111", 1000, 200, "Makbuz A");
        Makbuz("2019-03-05", 1, "11111111111", 500, 100, "Makbuz A2");
        Makbuz("2019-03-06", 1, "2222222222", 300, 60, "Serbest B");     // no contract: its number is the key
        Makbuz("2019-04-01", 1, "", 100, 20, "Numarasız");               // no number: its title is the key
        Makbuz("2019-05-01", 1, "11111111111", 700, 0, "Stopajsız");     // no withholding
        Makbuz("2019-05-02", 0, "11111111111", 700, 140, "Gider");       // expense voucher
        Makbuz("2020-01-02", 1, "11111111111", 900, 180, "Gelecek yıl"); // another year
        // This card title must win over both the receipt text and the contract name "Ali Zeta" for
        // client A.
        Calistir("INSERT INTO PEL_CARILER (YIL, FIRMA_KODU, VERGI_TC_NO, UNVANI) VALUES (2019, 'M', '11111111111', "
                 "'Zeta Ltd')");
        Sozlesme("A", "11111111111", "", 1200, "Ali", "Zeta", "NULL");
        Sozlesme("C", "", "3333333333", 5000, "Cem", "Ak", "'1899-12-30'");   // contract without receipts
        Sozlesme("D", "", "4444444444", 800, "Deniz", "Bal", "'2018-06-30'"); // left before the period
    }
    // YIL is cut from the first four characters of tarih, so the date must be written year first:
    // "2020-01-02" is stored under 2020.
    void Makbuz(const char *tarih, int tur, const QString &no, int tutar, int stopaj, const QString &aciklama)
    {
        Calistir(QString("INSERT INTO PEL_ISL_FIS (YIL, FIRMA_KODU, TARIH, FIS_TURU, VERGI_TC_NO, TUTAR, STOPAJ, "
                         "ACIKLAMA) VALUES (%1, 'M', '%2', %3, '%4', %5, %6, '%7')")
                     .arg(QString(tarih).left(4), tarih)
                     .arg(tur)
                     .arg(no)
                     .arg(tutar)
                     .arg(stopaj)
                     .arg(aciklama));
    }
    // terk goes into the SQL without added quotes, so the caller passes either NULL or a date with
    // its own quotes. The contract number is built from firma: "A" gives "S-A".
    void Sozlesme(const QString &firma, const QString &tc, const QString &vergi, int ucret, const QString &adi,
                  const QString &soyadi, const QString &terk)
    {
        Calistir(QString("INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, KIMLIK_TC_KIMLIK_NO, VERGI_KIMLIK_NO, "
                         "SMMM_YILLIK_UCRET, ADI, SOYADI, ISI_TERK_TARIHI, MUHASEBECI_FIRMA_KODU, SMMM_SOZLESME_NO, "
                         "VERGI_DAIRESI) VALUES (2019, '%1', '%2', '%3', %4, '%5', '%6', %7, 'M', 'S-%1', 'VD')")
                     .arg(firma, tc, vergi)
                     .arg(ucret)
                     .arg(adi, soyadi, terk));
    }
    // The result points into the list itself, so it is valid only until the list is changed or
    // filled again; null means no such key.
    static const TSMMKesintisi *Bul(const QList<TSMMKesintisi> &l, const QString &kod)
    {
        for (const TSMMKesintisi &k : l)
            if (k.KOD == kod)
                return &k;
        return nullptr;
    }
};

TEST_F(SerbestMeslekTesti, ReceiptsPerClientWithContract)
{
    QList<TSMMKesintisi> l;
    SMMM_KesintiListesiSorgusu("M", false, l, QDate(), QDate(2019, 12, 31)); // open start, year of the end
    // Three keys remain: A, 2222222222 and Numarasız. The receipt without withholding, the expense
    // voucher and the 2020 receipt drop out.
    ASSERT_EQ(l.size(), 3);
    const TSMMKesintisi *a = Bul(l, "A");
    ASSERT_TRUE(a);
    // 1000 + 500 = 1500 billed and 200 + 100 = 300 withheld; counting the 700 receipts too would
    // change these sums.
    EXPECT_EQ(a->Adet, 2);
    EXPECT_EQ(a->Unvani, "Zeta Ltd");
    EXPECT_EQ(a->Tutar, Currency::Tamsayi(1500));
    EXPECT_EQ(a->Stopaj, Currency::Tamsayi(300));
    EXPECT_EQ(a->Yillik_Ucret, Currency::Tamsayi(1200));
    EXPECT_EQ(a->Bakiye, Currency()); // billed more than the fee: not negative
    EXPECT_EQ(a->Ocak, Currency::Tamsayi(1000));
    EXPECT_EQ(a->Mart, Currency::Tamsayi(500));
    EXPECT_EQ(a->Sozlesme_No, "S-A");
    EXPECT_EQ(a->Vergi_Dairesi, "VD");
    const TSMMKesintisi *b = Bul(l, "2222222222");
    ASSERT_TRUE(b);
    EXPECT_EQ(b->Unvani, "Serbest B");
    EXPECT_EQ(b->Yillik_Ucret, Currency());
    ASSERT_TRUE(Bul(l, "Numarasız"));

    // the period bounds
    SMMM_KesintiListesiSorgusu("M", false, l, QDate(2019, 3, 1), QDate(2019, 3, 31));
    // The same list is passed again, so a size of 2 also proves that the query replaces the
    // earlier three rows instead of appending.
    ASSERT_EQ(l.size(), 2);
    EXPECT_EQ(Bul(l, "A")->Adet, 1);
    // Only the March receipt reduces the fee here: 1200 - 500 = 700.
    EXPECT_EQ(Bul(l, "A")->Bakiye, Currency::Tamsayi(700));
}

TEST_F(SerbestMeslekTesti, AllContractsAddsClientsWithoutReceiptsInTitleOrder)
{
    QList<TSMMKesintisi> l;
    SMMM_KesintiListesiSorgusu("M", true, l, QDate(2019, 1, 1), QDate(2019, 12, 31));
    QStringList kodlar;
    for (const TSMMKesintisi &k : l)
        kodlar << k.KOD;
    // A comes last because it sorts as "Zeta Ltd"; under its contract name "Ali Zeta" it would
    // come first.
    EXPECT_EQ(kodlar, QStringList({"C", "Numarasız", "2222222222", "A"})); // Cem Ak, Numarasız, Serbest B, Zeta Ltd
    const TSMMKesintisi *c = Bul(l, "C");
    // C being listed shows that a leaving date of 1899-12-30 counts as not having left, although
    // it lies before the period.
    ASSERT_TRUE(c);
    EXPECT_EQ(c->Adet, 0);
    EXPECT_EQ(c->Unvani, "Cem Ak");
    EXPECT_EQ(c->Yillik_Ucret, Currency::Tamsayi(5000));
    EXPECT_EQ(c->Bakiye, Currency::Tamsayi(5000)); // nothing received: the whole fee is owed
    // The contract's TC number is empty, so the tax number is reported.
    EXPECT_EQ(c->Vergi_TC_No, "3333333333");
    EXPECT_FALSE(Bul(l, "D")); // left before the period start
}

} // namespace
