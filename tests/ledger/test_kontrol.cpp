// The ledger's tools over the real schema, without the program and without widgets: the records check finds every
// fault a broken write leaves and the journal renumbering mends what it can, the automatic offsetting previews and
// posts its voucher after the firm/year backup, and the records list reads the lines of a period.
#include "database/FbVeritabani.h"
#include "database/Firma.h"
#include "database/KayitGunlugu.h"
#include "ledger/Entegrasyon.h"
#include "ledger/MuhasebeHesapPlani.h"
#include "ledger/MuhasebeKayitKontrolu.h"
#include "ledger/MuhasebeKayitlari.h"
#include "ledger/OtomatikVirman.h"
#include "tests/ledger/MuhasebeYili.h"
#include "tests/support/TestVeritabani.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;
using namespace muhasebe_yili;

namespace {

// Each test here starts on the full schema with one ledger year, firm M1 in 2024, whose seven
// vouchers carry the numbers 1 to 7 and the same journal numbers. The helpers write rows straight
// into the tables, past the posting code, so a test can plant the fault it needs.
class MuhasebeAraclari : public TamVeritabaniTesti
{
protected:
    // The base set-up comes first because the inserts need its database. The firm is selected once
    // its rows exist, and the chart of accounts is emptied last, so that a test works with the
    // accounts of its own database.
    void SetUp() override
    {
        TamVeritabaniTesti::SetUp();
        MuhasebeYiliniYaz([this](const QString &sql) { Calistir(sql); });
        Calistir(u"INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, BURO_ENTEGRE_NO) VALUES (2024, 'M1', 0)"_s);
        // the firm list's row, which the firm/year backup copies with the year
        Calistir(u"INSERT INTO GNL_FIRMA_LISTESI (FIRMA_KODU, YIL, LISTE_ADI, MODUL_MUHASEBE) VALUES ('M1', 2024, "
                 "'Muhasebe Firması', 1)"_s);
        // the counter stands at the fixture's last voucher, as the voucher screen leaves it
        Calistir(u"INSERT INTO GNL_NUMARALAR (YIL, FIRMA_KODU, SON_FIS_NO) VALUES (2024, 'M1', 7)"_s);
        FirmaSec(u"M1"_s, 2024);
        MuhasebeHesapPlaniniBosalt();
    }
    // The chart is emptied while the database still stands, so that accounts read by this test do
    // not carry over into the next one.
    void TearDown() override
    {
        MuhasebeHesapPlaniniBosalt();
        TamVeritabaniTesti::TearDown();
    }

    // Writes a header alone: no lines, and no step of the counter in GNL_NUMARALAR. The same
    // number may be given twice, which is how the tests make two headers for one voucher.
    void fis(int no, int yevmiye, const char *tarih)
    {
        Calistir(u"INSERT INTO PEL_MUH_FIS_LISTESI (YIL, FIRMA_KODU, FIS_NO, YEVMIYE_NO, TARIH) VALUES (2024, 'M1', "
                 "%1, %2, '%3')"_s.arg(no)
                     .arg(yevmiye)
                     .arg(QString::fromLatin1(tarih)));
    }
    // Writes one line without a journal number and without asking for a header. The amounts go
    // into the SQL unquoted, so they need a decimal point, not the comma shown on the screens.
    void satir(int no, const char *tarih, const char *hesap, const char *borc, const char *alacak)
    {
        // The number fills %1 first, then the four texts fill %2 to %5 in a single pass, so
        // nothing inside an account code can be taken for a placeholder.
        Calistir(u"INSERT INTO PEL_MUH_FIS (YIL, FIRMA_KODU, FIS_NO, TARIH, HESAP_KODU, BORC, ALACAK) VALUES (2024, "
                 "'M1', %1, '%2', '%3', %4, %5)"_s.arg(no)
                     .arg(QString::fromLatin1(tarih), QString::fromUtf8(hesap), QString::fromLatin1(borc),
                          QString::fromLatin1(alacak)));
    }
    QString yedek() const { return Klasor() + u"/yedek.FYD"_s; }
    // A snapshot of all columns of headers and lines. The fixed ID order makes two snapshots
    // comparable: if they are equal, the call between them left both tables as they were.
    QList<QVector<QVariant>> defter()
    {
        return Satirlar(u"SELECT * FROM PEL_MUH_FIS_LISTESI ORDER BY ID"_s, true) +
               Satirlar(u"SELECT * FROM PEL_MUH_FIS ORDER BY ID"_s, true);
    }
    // Debit minus credit of exactly this account, with the given day included and sub-accounts
    // left out. A debit balance comes out positive and a credit balance negative.
    Currency bakiye(const char *hesap, const char *tarih)
    {
        const auto r =
            Satirlar(u"SELECT SUM(BORC), SUM(ALACAK) FROM PEL_MUH_FIS WHERE FIRMA_KODU='M1' AND YIL=2024 "
                     "AND HESAP_KODU='%1' AND TARIH<='%2'"_s.arg(QString::fromUtf8(hesap), QString::fromLatin1(tarih)),
                     true);
        return r.at(0).at(0).value<Currency>() - r.at(0).at(1).value<Currency>();
    }
};

// The part of a finding that is compared for all faults. FisNo is a plain int here and is turned
// into a Currency for the comparison; 0 and "" stand for a journal number or account the finding
// does not carry.
struct TBeklenenBulgu
{
    TKayitSorunu Sorun;
    int FisNo;
    int YevmiyeNo;
    const char *Hesap;
};

TEST_F(MuhasebeAraclari, TheRecordsCheckFindsEveryFaultOnceAndNothingInASoundYear)
{
    // The untouched year must give nothing, otherwise the findings counted below could not be put
    // down to the rows added here.
    EXPECT_TRUE(MuhasebeKayitlariniDenetle(u"M1"_s, 2024).empty());

    // 8 does not balance; 9 has no lines and skips journal number 9; 10 repeats journal number 10 and posts to an
    // account the chart lacks and to one with sub-accounts; 11 is dated in the year before, before its predecessor;
    // 12 is the number of two headers; 13 has no journal number; 20 has lines and no header
    // (the fixture's last voucher is dated 31.12.2024, so the new ones are too but 11)
    fis(8, 8, "2024-12-31");
    // 50 in debit against 40 in credit. The other vouchers with lines balance, so this is the only
    // one reported for its totals.
    satir(8, "2024-12-31", "100 01", "50", "0");
    satir(8, "2024-12-31", "500", "0", "40");
    fis(9, 10, "2024-12-31");
    fis(10, 10, "2024-12-31");
    satir(10, "2024-12-31", "999", "10", "0");
    satir(10, "2024-12-31", "600 01", "0", "10");
    // The header and both lines carry the 2023 date, which gives one finding for the header and
    // one for the lines together, besides the one for the journal order.
    fis(11, 11, "2023-12-31");
    satir(11, "2023-12-31", "100 01", "5", "0");
    satir(11, "2023-12-31", "500", "0", "5");
    fis(12, 12, "2024-12-31");
    // The second header takes journal number 13, so the numbers run on from 12 without a gap or a
    // repeat and only the voucher number is at fault.
    fis(12, 13, "2024-12-31");
    satir(12, "2024-12-31", "100 01", "1", "0");
    satir(12, "2024-12-31", "500", "0", "1");
    // Journal number 0 counts as having none. It is reported as missing and takes no part in the
    // repeats, gaps or order.
    fis(13, 0, "2024-12-31");
    satir(13, "2024-12-31", "100 01", "2", "0");
    satir(13, "2024-12-31", "500", "0", "2");
    // The two lines balance, so voucher 20 is reported for its missing header alone.
    satir(20, "2024-12-31", "100 01", "3", "0");
    satir(20, "2024-12-31", "500", "0", "3");

    // The order matters, as the findings are compared by index: they come grouped by kind of
    // fault, not by voucher. A repeated number is reported on the second voucher that has it (10,
    // not 9). A gap is reported with the missing number on the voucher that follows it: journal
    // number 9 on voucher 9, which itself carries 10.
    const TBeklenenBulgu beklenen[] = {
        {ksDengesizFis, 8, 0, ""},       {ksSatirsizFis, 9, 10, ""},    {ksBasliksizSatir, 20, 0, ""},
        {ksTanimsizHesap, 10, 0, "999"}, {ksUstHesap, 10, 0, "600 01"}, {ksYilDisiTarih, 11, 11, ""},
        {ksYilDisiTarih, 11, 0, ""},     {ksFisNoTekrari, 12, 12, ""},  {ksYevmiyeNoYok, 13, 0, ""},
        {ksYevmiyeTekrari, 10, 10, ""},  {ksYevmiyeAtlamasi, 9, 9, ""}, {ksYevmiyeSirasi, 11, 11, ""},
    };
    const std::vector<TKayitBulgusu> bulgular = MuhasebeKayitlariniDenetle(u"M1"_s, 2024);
    // This has to stop the test on a mismatch, since the loop uses the same index for both lists.
    ASSERT_EQ(bulgular.size(), std::size(beklenen));
    for (size_t i = 0; i < bulgular.size(); ++i) {
        const TKayitBulgusu &b = bulgular[i];
        SCOPED_TRACE(KayitSorunuAdi(b.Sorun).toStdString());
        EXPECT_EQ(b.Sorun, beklenen[i].Sorun);
        EXPECT_EQ(b.FisNo, Currency::Tamsayi(beklenen[i].FisNo));
        EXPECT_EQ(b.YevmiyeNo, beklenen[i].YevmiyeNo);
        EXPECT_EQ(b.HesapKodu, QString::fromLatin1(beklenen[i].Hesap));
    }
    EXPECT_EQ(bulgular[0].Borc, tl("50"));
    EXPECT_EQ(bulgular[0].Alacak, tl("40"));
    EXPECT_EQ(bulgular[5].Aciklama, u"Fiş tarihi"_s);
    // The two lines of voucher 11 are gathered into one finding that states their count, so a long
    // voucher does not fill the list.
    EXPECT_EQ(bulgular[6].Aciklama, u"2 satırın tarihi"_s);
    EXPECT_EQ(bulgular[6].Tarih, QDate(2023, 12, 31));
    EXPECT_EQ(bulgular[10].Aciklama, u"9 numarası yok"_s);
    // Voucher 11 has journal number 11 and a date in 2023, while number 10 before it is dated
    // 31.12.2024, so the date runs backwards.
    EXPECT_EQ(bulgular[11].Aciklama, u"Önceki yevmiye 31.12.2024 tarihli"_s);
    // another firm's records are not this firm's
    EXPECT_TRUE(MuhasebeKayitlariniDenetle(u"M2"_s, 2024).empty());
}

// The journal numbers start as 1, 2, 3, 3, 5, 9, 7 and must end as 1 to 7. Voucher 7 already has
// the number its place gives it, so it is not counted as changed.
TEST_F(MuhasebeAraclari, TheJournalRenumberingMendsFromTheFirstWrongNumberAfterTheBackup)
{
    // 4 repeats 3, 6 skips to 9: 5 keeps its number, 4 and 6 are renumbered with their lines
    Calistir(u"UPDATE PEL_MUH_FIS_LISTESI SET YEVMIYE_NO=3 WHERE FIS_NO=4"_s);
    Calistir(u"UPDATE PEL_MUH_FIS_LISTESI SET YEVMIYE_NO=9 WHERE FIS_NO=6"_s);
    const auto onceki = defter();
    // Starts at -1 so that the expected 2 can only come from the call.
    int degisen = -1;
    QString hata;
    // This entry point takes the path of the backup and finds the first number itself.
    // MuhasebeYevmiyeNumaralariniDuzelt, called further down, is given the firm and the first
    // number and takes no backup path.
    ASSERT_TRUE(YevmiyeNumaralariniOnar(u"M1"_s, 2024, yedek(), &degisen, &hata)) << hata.toStdString();
    EXPECT_EQ(degisen, 2);
    const auto numaralar = Satirlar(u"SELECT FIS_NO, YEVMIYE_NO FROM PEL_MUH_FIS_LISTESI ORDER BY FIS_NO"_s, true);
    ASSERT_EQ(numaralar.size(), 7);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(numaralar[i][1].toInt(), i + 1) << i;
    }
    // The lines keep a copy of the journal number, which has to follow the header. In this year
    // both numbers of a voucher are equal once mended, so the lines can be compared with their own
    // FIS_NO.
    EXPECT_EQ(Tek(u"SELECT COUNT(*) FROM PEL_MUH_FIS WHERE FIS_NO IN (4, 6) AND YEVMIYE_NO<>FIS_NO"_s, true).toInt(),
              0);
    EXPECT_TRUE(MuhasebeKayitlariniDenetle(u"M1"_s, 2024).empty());
    // the backup holds the year as it was
    ASSERT_TRUE(QFileInfo::exists(yedek()));
    // Voucher 4 still has the repeated 3 in the backup file, which shows that the file was written
    // before the renumbering.
    EXPECT_EQ(
        DosyadanTek(TestBaglantiAdi(yedek()), u"SELECT YEVMIYE_NO FROM PEL_MUH_FIS_LISTESI WHERE FIS_NO=4"_s).toInt(),
        3);
    EXPECT_NE(defter(), onceki);

    // a sound journal has nothing to renumber
    ASSERT_TRUE(MuhasebeYevmiyeNumaralariniDuzelt(GecerliCalismaBaglami().Firmasi(u"M1"_s, 2024), 1, &degisen, &hata));
    EXPECT_EQ(degisen, 0);
}

// A certified book starting at 501: the numbers 1..7 the vouchers were typed with lie below it, and the renumbering
// gives 501..507 in date order (voucher 2 moved to May comes after 6).
TEST_F(MuhasebeAraclari, TheJournalCountsFromTheCertifiedBooksFirstNumber)
{
    // The first number is read per firm and year from this table. M2 has no row in it and falls
    // back to 1.
    Calistir(u"INSERT INTO PEL_ENOTER_TASDIK_LISTESI (FIRMA_KODU, YIL, YEVMIYE_BASLANGIC) VALUES ('M1', 2024, 501)"_s);
    // Only the header's date is moved. That is enough to change the voucher's place, because the
    // renumbering goes by the header.
    Calistir(u"UPDATE PEL_MUH_FIS_LISTESI SET TARIH='2024-05-01' WHERE FIS_NO=2"_s);
    EXPECT_EQ(YevmiyeIlkNumarasi(u"M1"_s, 2024), 501);
    EXPECT_EQ(YevmiyeIlkNumarasi(u"M2"_s, 2024), 1);
    const std::vector<TKayitBulgusu> bulgular = MuhasebeKayitlariniDenetle(u"M1"_s, 2024);
    // One finding for each voucher and no more: voucher 2 is now out of date order as well, but a
    // number below the first certified one is reported for that reason alone.
    ASSERT_EQ(bulgular.size(), 7u);
    for (const TKayitBulgusu &b : bulgular) {
        EXPECT_EQ(b.Sorun, ksYevmiyeIlkNoOncesi);
        EXPECT_EQ(b.Aciklama, u"Tasdikli ilk yevmiye numarası 501"_s);
    }

    int degisen = 0;
    QString hata;
    ASSERT_TRUE(YevmiyeNumaralariniOnar(u"M1"_s, 2024, yedek(), &degisen, &hata)) << hata.toStdString();
    EXPECT_EQ(degisen, 7);
    // Pairs of voucher number and new journal number, in journal order. Vouchers 3 to 6 move up
    // one place, taking 502 to 505, and voucher 2 follows with 506.
    const int beklenen[][2] = {{1, 501}, {3, 502}, {4, 503}, {5, 504}, {6, 505}, {2, 506}, {7, 507}};
    for (const auto &b : beklenen) {
        EXPECT_EQ(Tek(u"SELECT YEVMIYE_NO FROM PEL_MUH_FIS_LISTESI WHERE FIS_NO=%1"_s.arg(b[0]), true).toInt(), b[1])
            << b[0];
        // Counts the lines whose journal number differs from the one their header has just been
        // given.
        EXPECT_EQ(
            Tek(u"SELECT COUNT(*) FROM PEL_MUH_FIS WHERE FIS_NO=%1 AND YEVMIYE_NO<>%2"_s.arg(b[0]).arg(b[1]), true)
                .toInt(),
            0)
            << b[0];
    }
    EXPECT_TRUE(MuhasebeKayitlariniDenetle(u"M1"_s, 2024).empty());
}

TEST_F(MuhasebeAraclari, TheJournalRenumberingRefusesWhatItCannotMendSafelyAndChangesNothing)
{
    // Gives the renumbering something to do. The repeat stays in place through the first two
    // cases; the third puts voucher 4 right, so that the undated header is what sets the
    // renumbering off.
    Calistir(u"UPDATE PEL_MUH_FIS_LISTESI SET YEVMIYE_NO=3 WHERE FIS_NO=4"_s);
    struct TDurum
    {
        const char *ad;
        std::function<void()> hazirla;
        QString mesaj;
    };
    // Each case prepares its own fault and names the exact message expected. The cases run in this
    // order on one database, so a later one sees what an earlier one left, apart from the rows
    // deleted at the top of the loop.
    const TDurum durumlar[] = {
        {"a voucher number on two headers", [this] { fis(5, 5, "2024-01-01"); },
         u"5 numaralı birden fazla fiş olduğu için yevmiye numaraları düzeltilemez. Önce bu fişleri düzeltiniz."_s},
        {"the first voucher to change in a locked period",
         [this] {
             Calistir(u"INSERT INTO YON_AYARLAR (AYAR_TURU, FIRMA_KODU, YIL, AYAR_KODU, AYAR_DEGERI) VALUES (2, 'M1', "
                      "2024, 'ayrDefterKilitTarihi', '31.01.2024')"_s);
         },
         DonemKilidiMesaji(QDate(2024, 1, 31))},
        // (the last case: its undated header stays) the undated voucher sorts first and is the first to change,
        // the locked ones after it change too
        {"an undated voucher before vouchers of a locked period",
         [this] {
             Calistir(u"UPDATE PEL_MUH_FIS_LISTESI SET YEVMIYE_NO=4 WHERE FIS_NO=4"_s);
             Calistir(u"INSERT INTO PEL_MUH_FIS_LISTESI (YIL, FIRMA_KODU, FIS_NO, YEVMIYE_NO) VALUES (2024, 'M1', 8, "
                      "8)"_s);
             Calistir(u"INSERT INTO YON_AYARLAR (AYAR_TURU, FIRMA_KODU, YIL, AYAR_KODU, AYAR_DEGERI) VALUES (2, 'M1', "
                      "2024, 'ayrDefterKilitTarihi', '31.01.2024')"_s);
         },
         DonemKilidiMesaji(QDate(2024, 1, 31))},
    };
    for (const TDurum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        Calistir(u"DELETE FROM YON_AYARLAR WHERE AYAR_KODU='ayrDefterKilitTarihi'"_s);
        // Removes the second header that the first case added for voucher 5 and keeps the
        // fixture's own, which has the lowest ID. With one header left it deletes nothing.
        Calistir(u"DELETE FROM PEL_MUH_FIS_LISTESI WHERE FIS_NO=5 AND ID>(SELECT MIN(ID) FROM PEL_MUH_FIS_LISTESI "
                 "WHERE FIS_NO=5)"_s);
        d.hazirla();
        // Taken after the case has prepared its rows, so that only changes made by the refused
        // call would show.
        const auto onceki = defter();
        int degisen = -1;
        QString hata;
        EXPECT_FALSE(
            MuhasebeYevmiyeNumaralariniDuzelt(GecerliCalismaBaglami().Firmasi(u"M1"_s, 2024), 1, &degisen, &hata));
        EXPECT_EQ(hata, d.mesaj);
        // A refusal must set the count to 0 and not leave the caller's -1 in place.
        EXPECT_EQ(degisen, 0);
        EXPECT_EQ(defter(), onceki);
    }
}

// Without a wildcard a pattern matches the beginning of a code, so 320 takes 3200 as well as 320
// 01. With ? for one character or * for a run of them, the whole code has to fit: 1?1 takes 101
// but not 1011. A dot is an ordinary character, spaces around the pattern are dropped, and an
// empty pattern matches nothing.
TEST_F(MuhasebeAraclari, TheOffsettingPatternChoosesCodes)
{
    const struct
    {
        const char *desen, *kod;
        bool uyar;
    } durumlar[] = {
        {"320", "320 01", true},
        {"320", "3200", true},
        {"320", "32", false},
        {"320 01 *", "320 01 005", true},
        {"320 01 *", "320 02 001", false},
        {"1?1", "101", true},
        {"1?1", "1011", false},
        {"320.*", "320.01", true},
        {"320.*", "320a01", false},
        {"", "100", false},
        {" 100 ", "100 01", true},
    };
    for (const auto &d : durumlar) {
        EXPECT_EQ(VirmanDesenineUyar(QString::fromLatin1(d.desen), QString::fromLatin1(d.kod)), d.uyar)
            << d.desen << " " << d.kod;
    }
}

TEST_F(MuhasebeAraclari, TheOffsettingPreviewClosesEveryChosenBalanceIntoTheTarget)
{
    // The expected lines hold code, name, debit, credit and the mark of the target line. A balance
    // is closed by posting it on the opposite side, and the target takes the difference as the
    // last line. In the second case 680 in credit less 150.25 in debit leaves 529.75 to debit on
    // account 500.
    const struct
    {
        const char *ad, *desen, *hedef;
        std::vector<TVirmanSatiri> satirlar;
    } durumlar[] = {
        {"credit balances close into a credit on the target",
         "600",
         "500",
         {{u"600 01 001"_s, u"HESAP 600 01 001"_s, tl("1180"), {}, false},
          {u"600 01 002"_s, u"HESAP 600 01 002"_s, tl("300"), {}, false},
          {u"500"_s, u"HESAP 500"_s, {}, tl("1480"), true}}},
        {"balances of both sides net in the target",
         "?20 01",
         "500",
         {{u"120 01"_s, u"HESAP 120 01"_s, {}, tl("680"), false},
          {u"320 01"_s, u"HESAP 320 01"_s, tl("150.25"), {}, false},
          {u"500"_s, u"HESAP 500"_s, tl("529.75"), {}, true}}},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.ad);
        TOtomatikVirman v;
        QString hata;
        // The date limits the balances that are read: the 600 accounts still hold 1180 and 300 on
        // 30.06.2024, whereas by 31.12.2024 they have none. The empty description is replaced by
        // the default text checked below.
        ASSERT_TRUE(OtomatikVirmanHazirla(
            {QString::fromLatin1(d.desen), QString::fromLatin1(d.hedef), QDate(2024, 6, 30), QString()}, u"M1"_s, 2024,
            v, &hata))
            << hata.toStdString();
        ASSERT_EQ(v.Satirlar.size(), d.satirlar.size());
        for (size_t i = 0; i < v.Satirlar.size(); ++i) {
            EXPECT_EQ(v.Satirlar[i].HesapKodu, d.satirlar[i].HesapKodu);
            EXPECT_EQ(v.Satirlar[i].HesapAdi, d.satirlar[i].HesapAdi);
            EXPECT_EQ(v.Satirlar[i].Borc, d.satirlar[i].Borc) << i;
            EXPECT_EQ(v.Satirlar[i].Alacak, d.satirlar[i].Alacak) << i;
            EXPECT_EQ(v.Satirlar[i].Hedef, d.satirlar[i].Hedef);
        }
        EXPECT_EQ(v.BorcToplami, v.AlacakToplami);
        EXPECT_EQ(v.Aciklama, u"OTOMATİK VİRMAN"_s);
    }
}

TEST_F(MuhasebeAraclari, TheOffsettingRefusesAnIncompleteOrUnpostableRule)
{
    // Account 780 01 is not in the chart. Only the pattern 78 reaches it, so these two lines,
    // which balance each other, do not disturb the other cases.
    satir(7, "2024-12-31", "780 01", "5", "0");
    satir(7, "2024-12-31", "500", "0", "5");
    // Each rule is refused for one reason with its own message. A target of one space counts as
    // empty, and pattern 1 is refused because it also takes the target 100 01.
    const struct
    {
        const char *desen, *hedef;
        QDate tarih;
        QString mesaj;
    } durumlar[] = {
        {"", "500", QDate(2024, 6, 30), u"Virman yapılacak hesap kodunu giriniz."_s},
        {"120", " ", QDate(2024, 6, 30), u"Virmanın aktarılacağı hedef hesap kodunu giriniz."_s},
        {"120", "500", QDate(2023, 12, 31), u"Virman tarihi çalışılan yıl (2024) içinde olmalıdır."_s},
        {"1", "100 01", QDate(2024, 6, 30), u"Hedef hesap, virman yapılacak hesaplar arasında olamaz."_s},
        {"120", "999", QDate(2024, 6, 30), u"999 hedef hesap kodu hesap planında bulunamadı."_s},
        {"120", "600 01", QDate(2024, 6, 30),
         u"600 01 hedef hesabının alt hesapları var. Virman alt hesabı olmayan bir hesaba yapılmalıdır."_s},
        {"78", "500", QDate(2024, 12, 31),
         u"Hesap planında olmayan hesap kodlarına kayıt var: 780 01. Önce muhasebe kayıtlarını kontrol ediniz."_s},
        {"600", "500", QDate(2024, 12, 31),
         u"31.12.2024 tarihine kadar bakiyesi olan, desene uyan hesap bulunamadı."_s},
    };
    for (const auto &d : durumlar) {
        TOtomatikVirman v;
        QString hata;
        EXPECT_FALSE(OtomatikVirmanHazirla({QString::fromLatin1(d.desen), QString::fromLatin1(d.hedef), d.tarih, {}},
                                           u"M1"_s, 2024, v, &hata))
            << d.desen;
        EXPECT_EQ(hata, d.mesaj) << d.desen;
        // A refused rule must leave no lines that a caller could show or post.
        EXPECT_TRUE(v.Satirlar.empty());
    }
}

TEST_F(MuhasebeAraclari, TheOffsettingPostsThePreviewedVoucherAfterTheBackup)
{
    const TOtomatikVirmanKurali kural{u"?20 01"_s, u"500"_s, QDate(2024, 6, 30), u"YIL ORTASI VİRMANI"_s};
    TOtomatikVirman v;
    QString hata;
    ASSERT_TRUE(OtomatikVirmanHazirla(kural, u"M1"_s, 2024, v, &hata)) << hata.toStdString();
    TKaydedilenFis fis;
    // Takes both the rule and the preview, so that the balances can be compared with the previewed
    // ones before anything is written.
    ASSERT_TRUE(OtomatikVirmanKaydet(kural, u"M1"_s, 2024, v, yedek(), &fis, &hata)) << hata.toStdString();
    // The counter stood at 7, so the voucher takes 8. Its journal number is also the next one,
    // although its date lies before that of voucher 7.
    EXPECT_EQ(fis.FisNo, Currency::Tamsayi(8));
    EXPECT_EQ(fis.YevmiyeNo, 8);
    EXPECT_EQ(fis.Tarih, QDate(2024, 6, 30));
    const auto satirlar = Satirlar(u"SELECT HESAP_KODU, BORC, ALACAK, ACIKLAMA FROM PEL_MUH_FIS WHERE FIS_NO=8 ORDER "
                                   "BY ID"_s,
                                   true);
    ASSERT_EQ(satirlar.size(), 3);
    EXPECT_EQ(satirlar[2][0].toString().trimmed(), u"500"_s);
    EXPECT_EQ(satirlar[2][1].value<Currency>(), tl("529.75"));
    EXPECT_EQ(satirlar[0][3].toString(), u"YIL ORTASI VİRMANI"_s);
    EXPECT_EQ(Tek(u"SELECT ACIKLAMA FROM PEL_MUH_FIS_LISTESI WHERE FIS_NO=8"_s, true).toString(),
              u"YIL ORTASI VİRMANI"_s);
    // Both accounts are closed on the voucher's own date: 120 01 from a debit of 680 and 320 01
    // from a credit of 150.25.
    EXPECT_EQ(bakiye("120 01", "2024-06-30"), Currency());
    EXPECT_EQ(bakiye("320 01", "2024-06-30"), Currency());
    // the backup was taken before the voucher
    EXPECT_EQ(DosyadanTek(TestBaglantiAdi(yedek()), u"SELECT COUNT(*) FROM PEL_MUH_FIS"_s).toInt(),
              int(std::size(kFisler)));

    // the same rule again finds nothing left to offset, and a preview that no longer holds is not posted
    EXPECT_FALSE(OtomatikVirmanHazirla(kural, u"M1"_s, 2024, v, &hata));
    const auto onceki = defter();
    // The preview passed in does not belong to this rule, and account 120 01 has no balance left.
    // The refusal comes before the backup, so the second file must not exist.
    EXPECT_FALSE(OtomatikVirmanKaydet({u"120"_s, u"500"_s, QDate(2024, 6, 30), {}}, u"M1"_s, 2024, v,
                                      Klasor() + u"/ikinci.FYD"_s, &fis, &hata));
    EXPECT_EQ(hata, u"Hesap bakiyeleri önizlemeden sonra değişti. Lütfen virmanı yeniden hazırlayınız."_s);
    EXPECT_EQ(defter(), onceki);
    EXPECT_FALSE(QFileInfo::exists(Klasor() + u"/ikinci.FYD"_s));
}

TEST_F(MuhasebeAraclari, AnOffsettingThePostingServiceRefusesWritesNothingAndTakesNoBackup)
{
    // The lock includes its own day: a voucher dated 30.06.2024 is refused under a lock of
    // 30.06.2024.
    Calistir(u"INSERT INTO YON_AYARLAR (AYAR_TURU, FIRMA_KODU, YIL, AYAR_KODU, AYAR_DEGERI) VALUES (2, 'M1', 2024, "
             "'ayrDefterKilitTarihi', '30.06.2024')"_s);
    const TOtomatikVirmanKurali kural{u"120"_s, u"500"_s, QDate(2024, 6, 30), {}};
    TOtomatikVirman v;
    QString hata;
    // The preview does not look at the lock and succeeds; the refusal comes at posting, and still
    // ahead of the backup.
    ASSERT_TRUE(OtomatikVirmanHazirla(kural, u"M1"_s, 2024, v, &hata)) << hata.toStdString();
    const auto onceki = defter();
    TKaydedilenFis fis;
    EXPECT_FALSE(OtomatikVirmanKaydet(kural, u"M1"_s, 2024, v, yedek(), &fis, &hata));
    EXPECT_TRUE(hata.contains(u"Dönem Kilitli"_s)) << hata.toStdString();
    EXPECT_EQ(defter(), onceki);
    EXPECT_FALSE(QFileInfo::exists(yedek()));
}

TEST_F(MuhasebeAraclari, TheRecordsListReadsTheLinesOfThePeriodAndAccount)
{
    std::vector<TMuhasebeKaydi> k;
    QString hata;
    // No firm or year is passed. The lines come from the firm and year selected in SetUp.
    ASSERT_TRUE(MuhasebeKayitlariniOku(QDate(2024, 3, 1), QDate(2024, 3, 31), QString(), k, &hata))
        << hata.toStdString();
    ASSERT_EQ(k.size(), 6u);
    EXPECT_EQ(k[0].FisNo, Currency::Tamsayi(3));
    EXPECT_EQ(k[0].YevmiyeNo, 3);
    EXPECT_EQ(k[0].Tarih, QDate(2024, 3, 5));
    EXPECT_EQ(k[5].FisNo, Currency::Tamsayi(5));
    EXPECT_EQ(k[5].HesapKodu, u"100 01"_s);
    EXPECT_EQ(k[5].HesapAdi, u"HESAP 100 01"_s);
    EXPECT_EQ(k[5].Alacak, tl("100.25"));
    EXPECT_GT(k[5].FisID, 0);

    // an account takes its sub-accounts; no dates: the whole year
    ASSERT_TRUE(MuhasebeKayitlariniOku(QDate(), QDate(), u" 600 "_s, k, &hata));
    ASSERT_EQ(k.size(), 4u);
    EXPECT_EQ(k[0].HesapKodu, u"600 01 001"_s);
    EXPECT_EQ(k[3].Borc, tl("300"));

    // A period that ends before it starts is an error with a message, not an empty result, and it
    // clears the lines of the previous reading.
    EXPECT_FALSE(MuhasebeKayitlariniOku(QDate(2024, 4, 1), QDate(2024, 3, 1), QString(), k, &hata));
    EXPECT_FALSE(hata.isEmpty());
    EXPECT_TRUE(k.empty());
}

} // namespace
