// The two charts of accounts on the real schema: balances rolled up over a date range, account ranges, the
// closing-voucher exclusion, exact look-ups, saving with and without the parents, the account wizards and the
// shared charts of the current firm.

#include "database/FbVeritabani.h"
#include "database/Firma.h"
#include "ledger/HesapSihirbazi.h"
#include "ledger/IsletmeHesapPlani.h"
#include "ledger/MuhasebeHesapPlani.h"
#include "ledger/MuhasebeKayitlari.h"
#include "tests/support/TestVeritabani.h"

namespace {

// Writes accounts and voucher lines straight into the tables by SQL, loads them through the chart
// classes and compares codes, kinds and balances with sums worked out by hand. HesapPlaniTesti
// supplies the row writers and the usual options for the double-entry ledger, and
// IsletmePlaniTesti adds accounts of the single-entry book. A chart reads the tables when Hazirla
// is called, so rows and options have to be in place before it. Tests of saving and of the wizards
// also query the tables, because a chart in memory alone would not prove that a row was stored.
// Amounts are whole lira, turned into Currency here.
Currency TL(qint64 lira)
{
    return Currency::Tamsayi(lira);
}

class HesapPlaniTesti : public TamVeritabaniTesti
{
protected:
    void SetUp() override
    {
        TamVeritabaniTesti::SetUp();
        // The shared charts outlive a single test, so they are told of a firm change at both ends,
        // which keeps accounts loaded by one test from serving the next. The base class comes
        // first here and last in TearDown, so the database is there for both calls.
        HesapPlanlariFirmaDegisti();
    }
    void TearDown() override
    {
        HesapPlanlariFirmaDegisti();
        TamVeritabaniTesti::TearDown();
    }

    // The stored kind is just 1 for a detail account and 0 for the rest. Main and group accounts
    // are written alike, and the chart has to tell them apart by the code: 100 and 100.01 are both
    // stored as 0 but load as hptKebir and hptGrup.
    void Hesap(const QString &firma, int yil, const QString &kod, const QString &ad, bool muavin)
    {
        Calistir(QStringLiteral("INSERT INTO PEL_MUH_HESAP_PLANI (FIRMA_KODU,YIL,HESAP_KODU,HESAP_ADI,HESAP_TURU) "
                                "VALUES ('%1',%2,'%3','%4',%5)")
                     .arg(firma)
                     .arg(yil)
                     .arg(kod, ad)
                     .arg(muavin ? 1 : 0));
    }
    // Writes one ledger line without a voucher header. Kind 0 is an ordinary line; the tests pass
    // 3 for an opening voucher and 4 for the lines of a closing one.
    void Satir(const QString &firma, int yil, const QString &tarih, int fisNo, const QString &kod, int borc, int alacak,
               int fisTipi = 0)
    {
        Calistir(QStringLiteral("INSERT INTO PEL_MUH_FIS (FIRMA_KODU,YIL,TARIH,FIS_NO,HESAP_KODU,BORC,ALACAK,FIS_TIPI) "
                                "VALUES ('%1',%2,'%3',%4,'%5',%6,%7,%8)")
                     .arg(firma)
                     .arg(yil)
                     .arg(tarih)
                     .arg(fisNo)
                     .arg(kod)
                     .arg(borc)
                     .arg(alacak)
                     .arg(fisTipi));
    }
    // Writes the voucher header, which matters for closing vouchers: kind 4 on the lines is not
    // enough, the header must carry code 8 as well.
    void Baslik(const QString &firma, int yil, const QString &tarih, int fisNo, int ozelKod)
    {
        Calistir(QStringLiteral("INSERT INTO PEL_MUH_FIS_LISTESI (FIRMA_KODU,YIL,TARIH,FIS_NO,OZEL_FIS_KODU) "
                                "VALUES ('%1',%2,'%3',%4,%5)")
                     .arg(firma)
                     .arg(yil)
                     .arg(tarih)
                     .arg(fisNo)
                     .arg(ozelKod));
    }
    // Counts stored rows of 2024 and not accounts of a loaded chart, so it shows whether a save
    // reached the table and whether it doubled a row. TRIM lets a code stored with padding match.
    int HesapSayisi(const QString &firma, const QString &kod)
    {
        return Tek(QStringLiteral("SELECT COUNT(*) FROM PEL_MUH_HESAP_PLANI WHERE FIRMA_KODU='%1' AND YIL=2024 AND "
                                  "TRIM(HESAP_KODU)='%2'")
                       .arg(firma, kod))
            .toInt();
    }

    // Three levels under 100, two under 120, one under 320; postings in January, March and June, a closing
    // voucher in December, a line of another year and of another firm.
    void Fisler()
    {
        Hesap("001", 2024, "100", "KASA", false);
        Hesap("001", 2024, "100.01", "TL KASASI", false);
        Hesap("001", 2024, "100.01.001", "MERKEZ KASA", true);
        Hesap("001", 2024, "100.01.002", "ŞUBE KASA", true);
        Hesap("001", 2024, "120", "ALICILAR", false);
        Hesap("001", 2024, "120.01", "ALICI A", true);
        Hesap("001", 2024, "600", "YURT İÇİ SATIŞLAR", true);
        Hesap("002", 2024, "100", "KASA", false);

        // Over the whole year, closing included, the lines add up to 140 debit and 600 credit on
        // 100.01.001, 60 debit on 100.01.002, 507 debit and 100 credit on 120.01, and 600 debit
        // and 607 credit on 600. Account 100 therefore shows 200 and 600. The totals expected in
        // the tests below come from these sums, so a changed line changes several of them.
        Satir("001", 2024, "2024-01-10", 1, "100.01.001", 100, 0);
        Satir("001", 2024, "2024-01-10", 1, "600", 0, 100);
        Satir("001", 2024, "2024-03-05", 2, "100.01.001", 40, 0);
        Satir("001", 2024, "2024-03-05", 2, "100.01.002", 60, 0);
        Satir("001", 2024, "2024-03-05", 2, "120.01", 0, 100);
        Satir("001", 2024, "2024-06-30", 3, "120.01", 500, 0);
        Satir("001", 2024, "2024-06-30", 3, "600", 0, 500);
        // the closing voucher (kind 4, header code 8), and a kind-4 line of an ordinary voucher
        Baslik("001", 2024, "2024-12-31", 9, 8);
        Satir("001", 2024, "2024-12-31", 9, "600", 600, 0, 4);
        Satir("001", 2024, "2024-12-31", 9, "100.01.001", 0, 600, 4);
        Baslik("001", 2024, "2024-12-31", 10, 0);
        Satir("001", 2024, "2024-12-31", 10, "120.01", 7, 0, 4);
        Satir("001", 2024, "2024-12-31", 10, "600", 0, 7, 4);
        // These two lines carry 1000 each, far above the other amounts, so a missing filter on
        // year or firm would show at once in account 100.
        Satir("001", 2023, "2023-05-05", 1, "100.01.001", 1000, 0);
        Satir("002", 2024, "2024-03-05", 1, "100", 1000, 0);
    }

    // No dates, account range or voucher exclusions are set, so a chart built from this covers the
    // whole year of firm 001. Tests narrow it through p.fSecenekler before calling Hazirla.
    TMuhStdHesapPlaniSecenekleri Secenek()
    {
        TMuhStdHesapPlaniSecenekleri s;
        s.fFirmaKodu = "001";
        s.fYil = 2024;
        s.fAlanlar = mhaHesapAdi | mhaBakiyeler;
        return s;
    }
};

struct Beklenen
{
    const char *kod;
    qint64 borc, alacak;
};

// Checks the listed codes and nothing else, so an unexpected extra account passes unnoticed; tests
// that care also check Count or the order of codes. A missing account ends the helper, and the
// rows after it are not compared.
void Karsilastir(const TMuhasebeHesapPlani &p, const std::vector<Beklenen> &beklenenler)
{
    for (const Beklenen &b : beklenenler) {
        SCOPED_TRACE(b.kod);
        const TMuhasebeHesapKodu *h = p.HesapBul(QString::fromUtf8(b.kod));
        ASSERT_NE(h, nullptr);
        EXPECT_EQ(h->fBorc, TL(b.borc));
        EXPECT_EQ(h->fAlacak, TL(b.alacak));
    }
}

TEST_F(HesapPlaniTesti, DetailBalancesRollIntoGroupAndMainAccountsOverTheDateRange)
{
    Fisler();
    TMuhasebeHesapPlani p(Secenek());
    // The bounds drop the January voucher and the December ones, while the lines of 30 June, the
    // end date itself, still count. 100.01.001 thus keeps 40 of its 140, and 600 keeps the 500 of
    // June.
    p.fSecenekler.fBaslangicTarihi = QDate(2024, 2, 1);
    p.fSecenekler.fBitisTarihi = QDate(2024, 6, 30);
    p.Hazirla();

    ASSERT_EQ(p.Count(), 7);
    QStringList sira;
    for (int i = 0; i < p.Count(); ++i)
        sira << p.GetItem(i)->fHesapKodu;
    // A parent comes directly before its sub-accounts, and accounts appear even where the table
    // holds no posting of their own, such as 100 and 120.
    EXPECT_EQ(sira, QStringList({"100", "100.01", "100.01.001", "100.01.002", "120", "120.01", "600"}));
    Karsilastir(p, {{"100.01.001", 40, 0},
                    {"100.01.002", 60, 0},
                    {"100.01", 100, 0},
                    {"100", 100, 0},
                    {"120.01", 500, 100},
                    {"120", 500, 100},
                    {"600", 0, 500}});
    // A balance is the excess of one side over the other: 500 less 100 gives 400 on the debit
    // side, and the credit side is zero, not minus 400.
    EXPECT_EQ(p.HesapBul("120")->BorcBakiye(), TL(400));
    EXPECT_EQ(p.HesapBul("120")->AlacakBakiye(), TL(0));
    EXPECT_EQ(p.HesapBul("600")->AlacakBakiye(), TL(500));
    EXPECT_EQ(p.HesapBul("100.01")->fHesapAdi, QStringLiteral("TL KASASI"));
    EXPECT_EQ(p.HesapBul("100")->fHesapTuru, HesapTuru(hptKebir));
    EXPECT_EQ(p.HesapBul("100.01")->fHesapTuru, HesapTuru(hptGrup));
    EXPECT_EQ(p.HesapBul("100.01.001")->fHesapTuru, HesapTuru(hptMuavin));

    // without bounds the whole year counts, closing vouchers included
    TMuhasebeHesapPlani yil(Secenek());
    yil.Hazirla();
    Karsilastir(yil, {{"100", 200, 600}, {"600", 600, 607}, {"120", 507, 100}});
}

TEST_F(HesapPlaniTesti, ClosingVouchersAndOpeningVouchersLeftOutOnRequest)
{
    Fisler();
    // The opening line has kind 3 and raises 100.01.002 from 60 to 90, and with it account 100
    // from 200 to 230.
    Satir("001", 2024, "2024-01-01", 0, "100.01.002", 30, 0, 3);
    TMuhasebeHesapPlani p(Secenek());
    // Leaving out voucher 9 takes 600 off the credit of 100 and 600 off the debit of 600. The 7
    // posted by voucher 10 stays, so 600 still shows 607 credit and 120 still shows 507 debit.
    p.fSecenekler.GosterilmeyecekFisTipleri.KapanisFisi = true;
    p.Hazirla();
    // only voucher 9 goes: the kind-4 lines of voucher 10 carry no closing code
    Karsilastir(p, {{"100", 230, 0}, {"600", 0, 607}, {"120", 507, 100}});

    p.fSecenekler.GosterilmeyecekFisTipleri.AcilisFisi = true;
    // The closing exclusion is still set, so now both kinds are left out and the 30 of the opening
    // line goes. Preparing again builds the chart afresh: the amounts of the first run are not
    // added on top.
    p.Hazirla();
    Karsilastir(p, {{"100", 200, 0}, {"100.01.002", 60, 0}});
}

TEST_F(HesapPlaniTesti, AnAccountRangeKeepsTheAccountsBetweenWithTheirSubAccounts)
{
    Fisler();
    TMuhasebeHesapPlani p(Secenek());
    // The start lies below 100 and 100.01, which sort before it and drop out although they are its
    // parents. At the other end 120.01 sorts after 120 but stays, because the end account brings
    // its sub-accounts along; 600 lies beyond the range.
    p.fSecenekler.fBaslangicHesabi = "100.01.002";
    p.fSecenekler.fBitisHesabi = "120";
    p.Hazirla();
    ASSERT_EQ(p.Count(), 3);
    EXPECT_EQ(p.HesapBul("100.01"), nullptr);
    Karsilastir(p, {{"100.01.002", 60, 0}, {"120", 507, 100}, {"120.01", 507, 100}});

    // the main-account form of the call
    TMuhasebeHesapPlani k;
    // Takes fields, main accounts, year and firm as arguments in place of the options, so a
    // default-built chart is enough here.
    k.Hazirla(mhaBakiyeler, {"600"}, 2024, "001");
    ASSERT_EQ(k.Count(), 1);
    Karsilastir(k, {{"600", 600, 607}});
}

TEST_F(HesapPlaniTesti, MissingParentsAddedInMemoryOnRequest)
{
    // Just the detail account is stored, with neither 153 nor 153.01 above it.
    Hesap("001", 2024, "153.01.001", "MAL", true);
    Satir("001", 2024, "2024-02-02", 1, "153.01.001", 25, 0);
    TMuhasebeHesapPlani p(Secenek());
    p.Hazirla();
    EXPECT_EQ(p.Count(), 1);

    // This option adds the main account and no level between: 153 appears, 153.01 does not.
    p.fSecenekler.OlmayanKebirHesaplariniEkle = true;
    p.Hazirla();
    ASSERT_EQ(p.Count(), 2);
    EXPECT_EQ(p.GetItem(0)->fHesapKodu, QStringLiteral("153"));
    // An added account carries hptSistem beside its level, which tells it apart from one read out
    // of the table. It still receives the 25 posted below it.
    EXPECT_EQ(p.GetItem(0)->fHesapTuru, HesapTuru(hptSistem) | HesapTuru(hptKebir));
    EXPECT_EQ(p.GetItem(0)->fBorc, TL(25));

    // With this option as well, the level between is filled in, so the 25 shows on 153.01 and on
    // 153.
    p.fSecenekler.fSistemHesaplariniEkle = true;
    p.Hazirla();
    ASSERT_EQ(p.Count(), 3);
    EXPECT_EQ(p.GetItem(1)->fHesapKodu, QStringLiteral("153.01"));
    EXPECT_EQ(p.GetItem(1)->fBorc, TL(25));
}

TEST_F(HesapPlaniTesti, HesapBulFindsExactTrimmedCodesOnly)
{
    Fisler();
    // Stored with blanks on both sides; the look-up of 320.01 below finds it, so the blanks around
    // a stored code do not count.
    Hesap("001", 2024, " 320.01 ", "SATICI", true);
    TMuhasebeHesapPlani p(Secenek());
    p.Hazirla(mhaHesapAdi);
    const struct
    {
        // The misses are near ones: 100.0 and 10 are beginnings of stored codes, and 100.01.0011
        // is a stored code with one digit more. A look-up that matched by prefix or returned the
        // nearest code in order would fail on them.
        const char *aranan;
        const char *bulunan; // null: none
    } durumlar[] = {{"100.01", "100.01"},        {"  100.01 ", "100.01"}, {"100.0", nullptr},   {"100.01.00", nullptr},
                    {"100.01.0011", nullptr},    {"10", nullptr},         {"320.01", "320.01"}, {"", nullptr},
                    {"100.01.001", "100.01.001"}};
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.aranan);
        const TMuhasebeHesapKodu *h = p.HesapBul(QString::fromUtf8(d.aranan));
        if (!d.bulunan)
            EXPECT_EQ(h, nullptr);
        else {
            ASSERT_NE(h, nullptr);
            EXPECT_EQ(h->fHesapKodu, QString::fromUtf8(d.bulunan));
        }
    }
    // without balances asked for, no postings are read
    EXPECT_EQ(p.HesapBul("100")->fBorc, Currency());
    // an empty firm or an early year leaves the chart empty
    TMuhasebeHesapPlani bos;
    bos.Hazirla(mhaHesapAdi);
    EXPECT_EQ(bos.Count(), 0);
}

TEST(MuhasebeHesapKodu, BalancesAndTheReverseBalanceTest)
{
    const struct
    {
        // The last column says whether the balance lies on the side the account should not have.
        // The first digits do not settle it alone: 100 is reversed by a credit balance but 257 by
        // a debit one, 600 may stand in credit while 610 may not, and 711 in credit or 591 and 900
        // in debit are accepted. With 10 on both sides, 770.01 has no balance and is not reversed.
        const char *kod;
        qint64 borc, alacak, borcBakiye, alacakBakiye;
        bool ters;
    } durumlar[] = {
        {"100.01", 50, 20, 30, 0, false}, {"100", 20, 50, 0, 30, true}, {"320.01", 20, 50, 0, 30, false},
        {"320", 50, 20, 30, 0, true},     {"257", 0, 10, 0, 10, false}, {"257", 10, 0, 10, 0, true},
        {"600", 0, 10, 0, 10, false},     {"610", 0, 10, 0, 10, true},  {"770.01", 10, 10, 0, 0, false},
        {"711", 0, 10, 0, 10, false},     {"900", 10, 0, 10, 0, false}, {"591", 10, 0, 10, 0, false},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(QStringLiteral("%1 %2/%3").arg(d.kod).arg(d.borc).arg(d.alacak).toStdString());
        TMuhasebeHesapKodu h;
        h.fHesapKodu = QString::fromUtf8(d.kod);
        h.fBorc = TL(d.borc);
        h.fAlacak = TL(d.alacak);
        EXPECT_EQ(h.BorcBakiye(), TL(d.borcBakiye));
        EXPECT_EQ(h.AlacakBakiye(), TL(d.alacakBakiye));
        EXPECT_EQ(h.TersBakiye(), d.ters);
    }
    // The parents come from the top down and without the account itself, so a main account gives
    // an empty list.
    EXPECT_EQ(UstHesapKodlari("100.01.005"), QStringList({"100", "100.01"}));
    EXPECT_EQ(UstHesapKodlari("320 12345678901"), QStringList({"320"}));
    EXPECT_EQ(UstHesapKodlari("120"), QStringList());
}

// One chart writing its levels with ".", "-" and " " (and mixing them below one account), and a code that only
// begins like 191: the parents, the balances rolled up, the main-account form of the chart and the lines of an
// account all follow the one rule of account codes.
TEST_F(HesapPlaniTesti, EverySeparatorMakesALevelAndACodeThatOnlyBeginsLikeAnAccountIsNotUnderIt)
{
    // Each parent keeps the separators as written: the result is 191-01, not 191.01, since the
    // parent has to match a stored code exactly.
    EXPECT_EQ(UstHesapKodlari("191-01.005"), QStringList({"191", "191-01"}));
    EXPECT_EQ(UstHesapKodlari("191 03.005"), QStringList({"191", "191 03"}));
    EXPECT_EQ(UstHesapKodlari("1910"), QStringList());
    // Returns the main account when the next level repeats it in full. In the second case 1910
    // only begins like 191, so nothing is returned.
    EXPECT_EQ(TekrarlananUstHesap("191-191.01"), QStringLiteral("191"));
    EXPECT_EQ(TekrarlananUstHesap("191 1910"), QString());

    // The expression marks as detail what is longer than three characters, except 191 03, which
    // has 191 03.005 below it. 1910 has four characters and becomes a detail account of its own.
    for (const char *kod : {"191", "191.01", "191-02", "191 03", "191 03.005", "1910"})
        Hesap("001", 2024, kod, "KDV", QByteArray(kod).size() > 3 && QByteArray(kod) != "191 03");
    Satir("001", 2024, "2024-01-10", 1, "191.01", 10, 0);
    Satir("001", 2024, "2024-01-10", 1, "191-02", 20, 0);
    Satir("001", 2024, "2024-01-10", 1, "191 03.005", 30, 0);
    // The 400 would turn the 60 expected on 191, made of 10, 20 and 30, into 460 if the roll-up
    // went by the first digits alone.
    Satir("001", 2024, "2024-01-10", 1, "1910", 400, 0);

    TMuhasebeHesapPlani p;
    p.Hazirla(mhaBakiyeler, {"191"}, 2024, "001");
    QStringList kodlar;
    for (int i = 0; i < p.Count(); ++i)
        kodlar << p.GetItem(i)->fHesapKodu;
    // Codes sort by character, where the blank comes before the hyphen and the hyphen before the
    // full stop. This is why 191 03 and its sub-account come first and 191.01 last.
    EXPECT_EQ(kodlar, QStringList({"191", "191 03", "191 03.005", "191-02", "191.01"}));
    Karsilastir(p, {{"191", 60, 0}, {"191 03", 30, 0}, {"191.01", 10, 0}});

    TMuhasebeHesapPlani tum(Secenek());
    tum.Hazirla();
    Karsilastir(tum, {{"191", 60, 0}, {"1910", 400, 0}});

    // the lines of an account through the bound family condition: "1910" is left out
    FirmaSec("001", 2024);
    std::vector<TMuhasebeKaydi> k;
    QString hata;
    // The firm and year are not arguments here, so FirmaSec has to come first. Empty dates leave
    // the period open, and the blanks around 191 are ignored.
    ASSERT_TRUE(MuhasebeKayitlariniOku(QDate(), QDate(), " 191 ", k, &hata)) << hata.toStdString();
    QStringList satirlar;
    for (const TMuhasebeKaydi &s : k)
        satirlar << s.HesapKodu;
    // Sorted before comparing, so the test does not depend on the order in which the lines are
    // read.
    satirlar.sort();
    EXPECT_EQ(satirlar, QStringList({"191 03.005", "191-02", "191.01"}));
    // The vector still holds three lines from the first read; a size of one afterwards shows that
    // a read replaces its content.
    ASSERT_TRUE(MuhasebeKayitlariniOku(QDate(), QDate(), "191 03", k, &hata)) << hata.toStdString();
    ASSERT_EQ(k.size(), 1u);
    EXPECT_EQ(k[0].HesapKodu, QStringLiteral("191 03.005"));
}

TEST_F(HesapPlaniTesti, KaydetWithAndWithoutOpeningTheParents)
{
    MesajKaydedici mesajlar;
    TMuhasebeHesapKodu h;
    h.fHesapKodu = "120.05.001";
    h.fHesapAdi = "ALICI B";
    h.fHesapTuru = HesapTuru(hptMuavin);
    h.fKDVOrani = 20;
    h.fKDVTurKodu = "301";
    h.fHesapIslemTuru = hpitMalIade;
    h.fIndKDVHesapTipi = hptiSabitKiymet;
    h.fMuafiyet_KDV = true;

    // By default a missing parent stops the save. The message names 120, the topmost one missing,
    // and no row is written.
    EXPECT_FALSE(h.Kaydet("001", 2024));
    EXPECT_EQ(h.HataMesaji, QStringLiteral("Üst hesap tanımlı değil : 120"));
    EXPECT_EQ(HesapSayisi("001", "120.05.001"), 0);

    // The last argument opens the missing parents, here 120 and 120.05, before the account itself
    // counts as saved.
    ASSERT_TRUE(h.Kaydet("001", 2024, false, true)) << h.HataMesaji.toStdString();
    EXPECT_EQ(HesapSayisi("001", "120"), 1);
    EXPECT_EQ(HesapSayisi("001", "120.05"), 1);
    EXPECT_EQ(HesapSayisi("001", "120.05.001"), 1);
    EXPECT_TRUE(MuhasebeHesabiTanimli("001", 2024, " 120.05.001 "));
    EXPECT_FALSE(MuhasebeHesabiTanimli("002", 2024, "120.05.001"));
    EXPECT_FALSE(MuhasebeHesabiTanimli("001", 2023, "120.05.001"));

    // saved again: the stored row is updated, not doubled
    h.fHesapAdi = "ALICI B LTD";
    // The plain call that was refused above now succeeds, because both parents exist.
    ASSERT_TRUE(h.Kaydet("001", 2024));
    EXPECT_EQ(HesapSayisi("001", "120.05.001"), 1);

    // Loaded afresh from the table, so the fields compared below have gone through a save and a
    // read and are not those still held in h.
    TMuhasebeHesapPlani p(Secenek());
    p.Hazirla();
    const TMuhasebeHesapKodu *k = p.HesapBul("120.05.001");
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->fHesapAdi, QStringLiteral("ALICI B LTD"));
    EXPECT_EQ(k->fHesapTuru, HesapTuru(hptMuavin));
    EXPECT_DOUBLE_EQ(k->fKDVOrani, 20);
    EXPECT_EQ(k->fKDVTurKodu, QStringLiteral("301"));
    EXPECT_EQ(k->fHesapIslemTuru, hpitMalIade);
    EXPECT_EQ(k->fIndKDVHesapTipi, hptiSabitKiymet);
    EXPECT_TRUE(k->fMuafiyet_KDV);
    EXPECT_EQ(p.HesapBul("120.05")->fHesapTuru, HesapTuru(hptGrup));

    // without checks the parents are neither asked for nor opened
    TMuhasebeHesapKodu serbest;
    serbest.fHesapKodu = "780.01";
    // With the third argument set, the account is stored although 780 does not exist, and 780 is
    // not created either.
    ASSERT_TRUE(serbest.Kaydet("001", 2024, true, false));
    EXPECT_EQ(HesapSayisi("001", "780"), 0);

    TMuhasebeHesapKodu bos, uzun;
    uzun.fHesapKodu = QString(21, u'1');
    // Skipping the parent checks does not lift the rules on the code itself: an empty code and one
    // of 21 characters, one over the limit, are both refused.
    EXPECT_FALSE(bos.Kaydet("001", 2024, true, true));
    EXPECT_FALSE(uzun.Kaydet("001", 2024, true, true));
    EXPECT_EQ(uzun.HataMesaji, QStringLiteral("Hesap kodu 20 karakterden uzun olamaz : %1").arg(uzun.fHesapKodu));
}

TEST_F(HesapPlaniTesti, TheLedgerWizardDerivesAndOpensSubAccountsByTheFormula)
{
    MesajKaydedici mesajlar;
    Hesap("001", 2024, "320", "SATICILAR", false);
    Hesap("001", 2024, "770", "GENEL YÖNETİM GİDERLERİ", false);
    Hesap("001", 2024, "770.01", "KİRA", true);
    TMuhasebeHesapPlani p(Secenek());
    p.Hazirla();
    // The wizard works on this very chart: an account it opens can be found through p without
    // preparing it again.
    TMuhasebeHesapPlaniHesapSihirbazi s(p);

    const struct
    {
        // The rows run in order on one chart, so the second finds the account that the first has
        // opened. In a formula @TC becomes the identity number, @YIL the year, @Y its last two
        // digits, and @AY and @GUN the month and day with two digits: 770.01 @Y@GUN on 5 March
        // 2024 gives 770.01 2405. A code without a placeholder comes back trimmed, and an empty
        // one stays empty. When @TC has no value the base account 320 is returned and nothing is
        // opened.
        const char *kod, *sonEk, *tc, *unvan;
        QDate tarih;
        const char *sonuc, *ad; // ad: the name of a newly opened account; null when none is opened
    } durumlar[] = {
        {"320 @TC", "", "12345678901", "ahmet yılmaz", QDate(2024, 3, 15), "320 12345678901", "Ahmet Yılmaz"},
        {"320 @TC", "", "12345678901", "ahmet yılmaz", QDate(2024, 3, 15), "320 12345678901", nullptr},
        {"770.01", "Kira Gideri", "12345678901", "x", QDate(2024, 3, 15), "770.01", nullptr},
        {" 770.01 ", "", "", "", QDate(), "770.01", nullptr},
        {"", "", "1", "x", QDate(2024, 3, 15), "", nullptr},
        {"770 @YIL", "kira gideri", "", "", QDate(2024, 3, 15), "770 2024", "2024 Yılı Kira Gideri"},
        {"770.01 @Y@GUN", "", "", "", QDate(2024, 3, 5), "770.01 2405", "2024 Yılı 05 Günü"},
        // no blank-separated word starts with @: the name is the suffix alone
        {"320.@TC", "satıcı", "22222222222", "x", QDate(), "320.22222222222", "Satıcı"},
        // the parents between are opened as well
        {"770.@YIL.@AY", "", "", "", QDate(2024, 3, 15), "770.2024.03", ""},
        {"320 @TC", "", "", "", QDate(), "320", nullptr},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.kod);
        // Taken before the call, so that a row expecting no new account can show that the chart
        // did not grow.
        const int once = p.Count();
        const QString kod = s.HesapKodu(QString::fromUtf8(d.kod), QString::fromUtf8(d.sonEk), QString::fromUtf8(d.tc),
                                        QString::fromUtf8(d.unvan), d.tarih);
        EXPECT_EQ(kod, QString::fromUtf8(d.sonuc));
        EXPECT_TRUE(s.HataMesaji.isEmpty()) << s.HataMesaji.toStdString();
        if (!d.ad) {
            EXPECT_EQ(p.Count(), once);
            continue;
        }
        // A new account must be in the table once and in the chart too, since later rows rely on
        // the chart to find it.
        EXPECT_EQ(HesapSayisi("001", kod), 1);
        const TMuhasebeHesapKodu *h = p.HesapBul(kod);
        ASSERT_NE(h, nullptr);
        EXPECT_EQ(h->fHesapAdi, QString::fromUtf8(d.ad));
        EXPECT_TRUE(h->Muavin());
    }
    // Opening 770.2024.03 needed 770.2024 in between. It was stored once and is a group account,
    // while the month below it is the detail account.
    EXPECT_EQ(HesapSayisi("001", "770.2024"), 1);
    ASSERT_NE(p.HesapBul("770.2024"), nullptr);
    EXPECT_EQ(p.HesapBul("770.2024")->fHesapTuru, HesapTuru(hptGrup));
    // the chart stays in code order
    for (int i = 1; i < p.Count(); ++i)
        EXPECT_LT(p.GetItem(i - 1)->fHesapKodu, p.GetItem(i)->fHesapKodu);
}

class IsletmePlaniTesti : public HesapPlaniTesti
{
protected:
    // Year, VAT kind code, income tax exemption and the D1 code are the same in each row, and the
    // tests look for these fixed values after loading or copying an account.
    void IslHesap(const QString &firma, const QString &kod, const QString &ad, int grup, double kdv = 0)
    {
        Calistir(QStringLiteral("INSERT INTO PEL_ISL_HESAP_PLANI (FIRMA_KODU,YIL,HESAP_KODU,HESAP_ADI,HESAP_TURU,KDV,"
                                "KDV_TUR_KODU,GV_MUAFIYETI,DBS_KOD) VALUES ('%1',2024,'%2','%3',%4,%5,'301',1,'D1')")
                     .arg(firma, kod, ad)
                     .arg(grup)
                     .arg(kdv));
    }
};

TEST_F(IsletmePlaniTesti, LoadsFieldsTotalsAndFindsCodesInTurkishUpperCase)
{
    IslHesap("001", "GİDER", "GİDERLER", ihgGIDERGRUBU);
    IslHesap("001", "gider.ı", "KIRA", ihgGider, 20);
    IslHesap("001", "SATIŞ", "SATIŞLAR", ihgSatis, 10);
    Calistir("INSERT INTO PEL_ISL_FIS (FIRMA_KODU,YIL,TARIH,FIS_NO,FIS_TURU,HESAP_KODU,TUTAR,KDV,BRUT,STOPAJ) "
             "VALUES ('001',2024,'2024-02-01',1,0,'gider.ı',100,20,120,5)");
    Calistir("INSERT INTO PEL_ISL_FIS (FIRMA_KODU,YIL,TARIH,FIS_NO,FIS_TURU,HESAP_KODU,TUTAR,KDV,BRUT,STOPAJ) "
             "VALUES ('001',2024,'2024-05-01',2,0,'gider.ı',50,10,60,0)");

    TIsletmeHesapPlani p;
    // Without a start date the period is open at the front, and this end cuts off the voucher of 1
    // May.
    p.fBitisTarihi = QDate(2024, 3, 31);
    p.Hazirla(ihaBakiyeler, "001", 2024);
    ASSERT_EQ(p.Count(), 3);
    const struct
    {
        // Both sides are compared in Turkish upper case, where i becomes İ and ı becomes I. So
        // gider.ı equals GİDER.I, but GIDER.I with a dotless second letter is another code and
        // finds nothing. Blanks around the code are ignored, and a trailing separator is not.
        const char *aranan;
        const char *bulunan;
    } durumlar[] = {{"GİDER.I", "gider.ı"}, {" gider.ı ", "gider.ı"}, {"GIDER.I", nullptr},
                    {"gider", "GİDER"},     {"satış", "SATIŞ"},       {"GİDER.", nullptr}};
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.aranan);
        const TIsletmeHesapKodu *h = p.HesapBul(QString::fromUtf8(d.aranan));
        if (!d.bulunan)
            EXPECT_EQ(h, nullptr);
        else {
            ASSERT_NE(h, nullptr);
            EXPECT_EQ(h->fHesapKodu, QString::fromUtf8(d.bulunan));
        }
    }
    // Used without a null check because the first row of the table above has already found this
    // code.
    const TIsletmeHesapKodu *k = p.HesapBul("GİDER.I");
    EXPECT_EQ(k->fHesapGrubu, ihgGider);
    EXPECT_DOUBLE_EQ(k->fKDVOrani, 20);
    EXPECT_EQ(k->fKDVTurKodu, QStringLiteral("301"));
    EXPECT_TRUE(k->fMuafiyet_GV);
    EXPECT_EQ(k->fDBSKod, QStringLiteral("D1"));
    // The February line alone: with the May one the amounts would be 150 and 30.
    EXPECT_EQ(k->fTutar, TL(100));
    EXPECT_EQ(k->fKDV, TL(20));
    EXPECT_EQ(k->fStopaj, TL(5));
    EXPECT_TRUE(p.HesapBul("GİDER")->GrupHesabi());
}

TEST_F(IsletmePlaniTesti, TheSingleEntryWizardCopiesTheBaseAccountsProperties)
{
    MesajKaydedici mesajlar;
    IslHesap("001", "770", "KİRA GİDERLERİ", ihgGider, 20);
    TIsletmeHesapPlani p;
    p.Hazirla(0, "001", 2024);
    TIsletmeHesapPlaniHesapSihirbazi s(p);
    // A formula without a placeholder gives back the existing account, and the suffix has no
    // effect.
    EXPECT_EQ(s.HesapKodu("770", "Kira Gideri"), QStringLiteral("770"));
    EXPECT_EQ(s.HesapKodu(""), QString());
    // The new name joins title and suffix, each word capitalised. Group and VAT rate are not given
    // here, so the new account takes them over from 770.
    const QString kod = s.HesapKodu("770 @TC", "kira gideri", "11111111111", "ayşe kaya", QDate(2024, 1, 31));
    EXPECT_EQ(kod, QStringLiteral("770 11111111111"));
    const TIsletmeHesapKodu *h = p.HesapBul(kod);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->fHesapAdi, QStringLiteral("Ayşe Kaya Kira Gideri"));
    EXPECT_EQ(h->fHesapGrubu, ihgGider);
    EXPECT_DOUBLE_EQ(h->fKDVOrani, 20);

    TIsletmeHesapPlani yeniden;
    yeniden.Hazirla(0, "001", 2024);
    ASSERT_NE(yeniden.HesapBul(kod), nullptr);
    // Read through a second chart, D1 proves that the copied properties were stored and do not
    // just stand in the wizard's chart.
    EXPECT_EQ(yeniden.HesapBul(kod)->fDBSKod, QStringLiteral("D1"));
    // found the second time, not saved twice
    EXPECT_EQ(s.HesapKodu("770 @TC", "kira gideri", "11111111111", "ayşe kaya", QDate(2024, 1, 31)), kod);
    EXPECT_EQ(
        Tek("SELECT COUNT(*) FROM PEL_ISL_HESAP_PLANI WHERE FIRMA_KODU='001' AND HESAP_KODU='770 11111111111'").toInt(),
        1);
}

TEST_F(IsletmePlaniTesti, SharedChartsFollowTheCurrentFirmAndTheHooksSaveIntoIt)
{
    MesajKaydedici mesajlar;
    Fisler();
    IslHesap("001", "GİDER.01", "KIRA", ihgGider, 20);
    FirmaSec("001", 2024);
    ASSERT_NE(MuhasebeHesapPlani().HesapBul("100.01.001"), nullptr);
    EXPECT_EQ(MuhasebeHesapPlani().HesapBul("100")->fBorc, TL(200));
    ASSERT_NE(IsletmeHesapPlani().HesapBul("gider.01"), nullptr);

    // Changing the firm is enough for the shared charts to follow: firm 002 has one ledger account
    // with its own 1000 and no single-entry accounts.
    FirmaSec("002", 2024);
    EXPECT_EQ(MuhasebeHesapPlani().Count(), 1);
    EXPECT_EQ(MuhasebeHesapPlani().HesapBul("100")->fBorc, TL(1000));
    EXPECT_EQ(IsletmeHesapPlani().Count(), 0);

    FirmaSec("001", 2024);
    HesapPlanlariFirmaDegisti();
    // The hook takes no firm or year and saves into the current one. It also opens the missing
    // main account 136.
    EXPECT_TRUE(MuhasebeHesabiEkle_Kanca("136.01", "PERSONEL AVANSI"));
    EXPECT_EQ(HesapSayisi("001", "136"), 1);
    ASSERT_NE(MuhasebeHesapPlani().HesapBul("136.01"), nullptr);
    // a second account under a used code is refused, the stored one kept
    EXPECT_FALSE(MuhasebeHesabiEkle_Kanca("136.01", "BAŞKA"));
    // Read from the table and not from the shared chart, to show that the refused call did not
    // overwrite the stored name.
    EXPECT_EQ(Tek("SELECT HESAP_ADI FROM PEL_MUH_HESAP_PLANI WHERE FIRMA_KODU='001' AND HESAP_KODU='136.01'")
                  .toString()
                  .trimmed(),
              QStringLiteral("PERSONEL AVANSI"));

    EXPECT_TRUE(IsletmeHesabiKopyala_Kanca("GİDER.01", "GİDER.02"));
    const TIsletmeHesapKodu *kopya = IsletmeHesapPlani().HesapBul("GİDER.02");
    ASSERT_NE(kopya, nullptr);
    EXPECT_EQ(kopya->fHesapAdi, QStringLiteral("KIRA"));
    EXPECT_DOUBLE_EQ(kopya->fKDVOrani, 20);
    // The first copy fails because its source does not exist, the second because its target is
    // already in use.
    EXPECT_FALSE(IsletmeHesabiKopyala_Kanca("YOK", "GİDER.03"));
    EXPECT_FALSE(IsletmeHesabiKopyala_Kanca("GİDER.01", "GİDER.02"));
    // Leaves no current firm behind for the tests that follow.
    FirmaSec(QString(), 0);
}

} // namespace

// The side of the single-entry book each account group posts to, and the group accounts that take no postings.
TEST(IsletmeHesapGrubu, DefterinTarafiVeGrupHesaplari)
{
    const struct
    {
        TIslHesapGrubu Grup;
        // 0 is the expense side, 1 the income side and -1 an account that takes no postings.
        // Returns stand opposite to what they reverse: a sales return goes to 0 with the
        // purchases, and a purchase return to 1 with the sales.
        int Taraf;
    } durumlar[] = {
        {ihgGIDERGRUBU, -1},
        {ihgGider, 0},
        {ihgGELIRGRUBU, -1},
        {ihgGelir, 1},
        {ihgMALGRUBU, -1},
        {ihgAlis, 0},
        {ihgSatisIade, 0},
        {ihgSatis, 1},
        {ihgAlisIade, 1},
        {ihgMIKTARLIMALGRUBU, -1},
        {ihgMiktarliMalSatisIade, 0},
        {ihgMiktarliMalAlisIade, 1},
        {ihgSABITKIYMETGRUBU, -1},
        {ihgSabitKiymetAlis, 0},
        {ihgSabitKiymetSatis, 1},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(int(d.Grup));
        EXPECT_EQ(IslHesapTarafi(d.Grup), d.Taraf);
        // The two functions must agree: a group is a group account exactly when it has no side, so
        // a new group has to be added to both.
        EXPECT_EQ(IslGrupHesabiMi(d.Grup), d.Taraf < 0);
    }
}
