// The ledger's control report and duplicate-document report over the real schema, without the program and without
// widgets: the control report finds a balance against the account's nature, a line on an account the chart lacks
// and a voucher without a document, and nothing in a sound year; the duplicate report finds a document number and
// kind repeated for one counterparty, and not the same number of two counterparties.
#include "database/FbVeritabani.h"
#include "database/Firma.h"
#include "ledger/KontrolRaporlari.h"
#include "ledger/MuhasebeHesapPlani.h"
#include "tests/ledger/MuhasebeYili.h"
#include "tests/support/TestVeritabani.h"

#include <vector>

using namespace Qt::StringLiterals;
using namespace muhasebe_yili;

namespace {

class KontrolRaporlari : public TamVeritabaniTesti
{
protected:
    void SetUp() override
    {
        TamVeritabaniTesti::SetUp();
        MuhasebeYiliniYaz([this](const QString &sql) { Calistir(sql); });
        // a sound year: every voucher but the opening and the closing rests on a document of its own
        Calistir(u"UPDATE PEL_MUH_FIS SET BELGE_NO='A' || CAST(FIS_NO AS INTEGER) WHERE FIRMA_KODU='M1' AND "
                 "FIS_NO BETWEEN 2 AND 6"_s);
        FirmaSec(u"M1"_s, 2024);
        MuhasebeHesapPlaniniBosalt();
    }
    void TearDown() override
    {
        MuhasebeHesapPlaniniBosalt();
        TamVeritabaniTesti::TearDown();
    }

    struct TSatir
    {
        int FisNo;
        const char *Tarih, *Hesap, *Borc, *Alacak, *BelgeNo;
        int BelgeTuru;
        const char *VergiNo;
    };
    void yaz(std::initializer_list<TSatir> satirlar)
    {
        for (const TSatir &s : satirlar)
            Calistir(u"INSERT INTO PEL_MUH_FIS (YIL, FIRMA_KODU, FIS_NO, YEVMIYE_NO, TARIH, HESAP_KODU, BORC, ALACAK, "
                     "FIS_TIPI, BELGE_NO, BELGE_TURU, VERGI_TC_NO, BELGE_ACIKLAMA) VALUES (2024, 'M1', %1, %1, '%2', "
                     "'%3', %4, %5, 1, '%6', %7, '%8', 'FİŞ %1')"_s.arg(s.FisNo)
                         .arg(QString::fromLatin1(s.Tarih), QString::fromLatin1(s.Hesap), QString::fromLatin1(s.Borc),
                              QString::fromLatin1(s.Alacak), QString::fromLatin1(s.BelgeNo))
                         .arg(s.BelgeTuru)
                         .arg(QString::fromLatin1(s.VergiNo)));
    }

    static std::vector<TKontrolBulgusu> kontrol(const QDate &bas = {}, const QDate &bit = {})
    {
        std::vector<TKontrolBulgusu> b;
        KontrolRaporuOku(u"M1"_s, 2024, bas, bit, [&b](TKontrolBulgusu &&k) { b.push_back(std::move(k)); });
        return b;
    }
    static std::vector<TMukerrerEvrak> mukerrer(const QDate &bas = {}, const QDate &bit = {})
    {
        std::vector<TMukerrerEvrak> e;
        MukerrerEvrakOku(u"M1"_s, 2024, bas, bit, [&e](TMukerrerEvrak &&m) { e.push_back(std::move(m)); });
        return e;
    }
};

TEST_F(KontrolRaporlari, ASoundYearGivesNothingInEitherReport)
{
    EXPECT_TRUE(kontrol().empty());
    EXPECT_TRUE(mukerrer().empty());
}

TEST_F(KontrolRaporlari, TheControlReportFindsAReverseBalanceAnUndefinedAccountAndAVoucherWithoutADocument)
{
    // 8: a customer's advance leaves a credit of 200 on 120 02 (debit 300 in April); 9 posts to 999 01, which the
    // chart lacks; 10 names no document; 11 is a clean voucher of another firm
    yaz({{8, "2024-05-10", "100 01", "500", "0", "D8", 0, ""},
         {8, "2024-05-10", "120 02", "0", "500", "D8", 0, ""},
         {9, "2024-06-01", "999 01", "40", "0", "D9", 0, ""},
         {9, "2024-06-01", "100 01", "0", "40", "D9", 0, ""},
         {10, "2024-06-15", "770 01", "10", "0", "", 0, ""},
         {10, "2024-06-15", "100 01", "0", "10", "", 0, ""}});
    Calistir(u"INSERT INTO PEL_MUH_FIS (YIL, FIRMA_KODU, FIS_NO, TARIH, HESAP_KODU, BORC, ALACAK) VALUES (2024, 'XX', "
             "1, '2024-06-15', '888', 5, 0)"_s);

    const struct
    {
        TKontrolBulgusuTuru Tur;
        const char *Hesap;
        int FisNo;
        const char *Borc, *Alacak;
    } beklenen[] = {
        {kbTersBakiye, "120 02", 0, "300", "500"},
        {kbTanimsizHesap, "999 01", 9, "40", "0"},
        {kbBelgesizFis, "", 10, "10", "10"},
    };
    const auto b = kontrol();
    ASSERT_EQ(b.size(), std::size(beklenen));
    for (size_t i = 0; i < b.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(b[i].Tur, beklenen[i].Tur);
        EXPECT_EQ(b[i].HesapKodu, QString::fromLatin1(beklenen[i].Hesap));
        EXPECT_EQ(b[i].FisNo, Currency::Tamsayi(beklenen[i].FisNo));
        EXPECT_EQ(b[i].Borc, tl(beklenen[i].Borc));
        EXPECT_EQ(b[i].Alacak, tl(beklenen[i].Alacak));
    }
    EXPECT_EQ(b[0].HesapAdi, u"HESAP 120 02"_s);
    EXPECT_EQ(b[0].Aciklama, u"Alacak bakiye veriyor."_s);
    EXPECT_EQ(b[1].Tarih, QDate(2024, 6, 1));
    EXPECT_EQ(b[2].Aciklama, u"FİŞ 10"_s);

    // the balance at the end date counts from the start of the year, whatever the period's start; the lines are
    // those of the period
    const struct
    {
        QDate Bas, Bit;
        std::vector<TKontrolBulgusuTuru> Turler;
    } donemler[] = {
        {QDate(2024, 1, 1), QDate(2024, 4, 30), {}},
        {QDate(2024, 5, 1), QDate(2024, 5, 31), {kbTersBakiye}},
        {QDate(2024, 6, 10), QDate(2024, 12, 31), {kbTersBakiye, kbBelgesizFis}},
    };
    for (const auto &d : donemler) {
        SCOPED_TRACE(d.Bas.toString(Qt::ISODate).toStdString());
        std::vector<TKontrolBulgusuTuru> turler;
        for (const TKontrolBulgusu &k : kontrol(d.Bas, d.Bit))
            turler.push_back(k.Tur);
        EXPECT_EQ(turler, d.Turler);
    }
}

// Each side of the chart's nature: an asset, a liability, a contra asset (accumulated depreciation) and a contra
// liability, each once on its own side and once against it.
TEST_F(KontrolRaporlari, AReverseBalanceFollowsTheNatureOfTheMainAccount)
{
    const struct
    {
        const char *Hesap, *Borc, *Alacak;
        bool Ters;
    } durumlar[] = {
        {"102 01", "0", "70", true},  {"102 02", "70", "0", false}, {"320 02", "70", "0", true},
        {"320 03", "0", "70", false}, {"257 01", "70", "0", true},  {"257 02", "0", "70", false},
        {"322 01", "0", "70", true},  {"322 02", "70", "0", false},
    };
    int fis = 20;
    for (const auto &d : durumlar) {
        Calistir(u"INSERT INTO PEL_MUH_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU, HESAP_ADI, HESAP_TURU) VALUES "
                 "(2024, 'M1', '%1', 'HESAP %1', 1)"_s.arg(QString::fromLatin1(d.Hesap)));
        const bool borc = QByteArray(d.Borc) != "0";
        yaz({{fis, "2024-07-01", d.Hesap, d.Borc, d.Alacak, "K", 0, ""},
             {fis, "2024-07-01", "500", borc ? "0" : "70", borc ? "70" : "0", "K", 0, ""}});
        ++fis;
    }
    QStringList ters;
    for (const TKontrolBulgusu &k : kontrol())
        if (k.Tur == kbTersBakiye)
            ters << k.HesapKodu;
    QStringList beklenen;
    for (const auto &d : durumlar)
        if (d.Ters)
            beklenen << QString::fromLatin1(d.Hesap);
    beklenen.sort();
    EXPECT_EQ(ters, beklenen);
}

TEST_F(KontrolRaporlari, TheDuplicateReportListsADocumentRepeatedForOneCounterpartyOnly)
{
    // F-100 (an invoice, kind 1) three times for 1111111111 and once for 2222222222; F-200 twice on the current
    // account 120 01 without a tax number, and once under another kind; F-300 twice with no counterparty at all
    yaz({{11, "2024-05-02", "153", "100", "0", "F-100", 1, ""},
         {11, "2024-05-02", "320 01", "0", "100", "F-100", 1, "1111111111"},
         {12, "2024-05-20", "153", "100", "0", "F-100", 1, ""},
         {12, "2024-05-20", "320 01", "0", "100", "F-100", 1, "1111111111"},
         {13, "2024-05-21", "153", "75", "0", "F-100", 1, "2222222222"},
         {13, "2024-05-21", "320 01", "0", "75", "F-100", 1, "2222222222"},
         {14, "2024-06-01", "120 01", "50", "0", "F-200", 1, ""},
         {14, "2024-06-01", "600 01 001", "0", "50", "F-200", 1, ""},
         {15, "2024-06-03", "120 01", "50", "0", "F-200", 1, ""},
         {15, "2024-06-03", "600 01 001", "0", "50", "F-200", 1, ""},
         {16, "2024-06-04", "120 01", "50", "0", "F-200", 15, ""},
         {16, "2024-06-04", "600 01 001", "0", "50", "F-200", 15, ""},
         {17, "2024-06-05", "770 01", "20", "0", "F-300", 1, ""},
         {17, "2024-06-05", "100 01", "0", "20", "F-300", 1, ""},
         {18, "2024-06-06", "770 01", "20", "0", "F-300", 1, ""},
         {18, "2024-06-06", "100 01", "0", "20", "F-300", 1, ""},
         {19, "2024-07-01", "153", "100", "0", "F-100", 1, "1111111111"},
         {19, "2024-07-01", "320 01", "0", "100", "F-100", 1, "1111111111"}});

    const struct
    {
        int Grup;
        const char *Karsi, *BelgeNo;
        int FisNo;
    } beklenen[] = {
        {1, "1111111111", "F-100", 11}, {1, "1111111111", "F-100", 12}, {1, "1111111111", "F-100", 19},
        {2, "120 01", "F-200", 14},     {2, "120 01", "F-200", 15},
    };
    const auto e = mukerrer();
    ASSERT_EQ(e.size(), std::size(beklenen));
    for (size_t i = 0; i < e.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(e[i].Grup, beklenen[i].Grup);
        EXPECT_EQ(e[i].KarsiTaraf, QString::fromLatin1(beklenen[i].Karsi));
        EXPECT_EQ(e[i].BelgeNo, QString::fromLatin1(beklenen[i].BelgeNo));
        EXPECT_EQ(e[i].FisNo, Currency::Tamsayi(beklenen[i].FisNo));
        EXPECT_EQ(e[i].BelgeTuru, 1);
        EXPECT_EQ(e[i].BelgeTuruAdi, u"Fatura"_s);
    }
    EXPECT_EQ(e[0].Tutar, tl("100.00"));
    EXPECT_EQ(e[0].Tarih, QDate(2024, 5, 2));
    EXPECT_EQ(e[3].Tutar, tl("50.00"));

    // a period that holds one voucher of F-100 leaves it out; F-200 stays
    const auto haziran = mukerrer(QDate(2024, 5, 15), QDate(2024, 6, 30));
    ASSERT_EQ(haziran.size(), 2u);
    EXPECT_EQ(haziran[0].Grup, 1);
    EXPECT_EQ(haziran[0].BelgeNo, u"F-200"_s);
}

} // namespace
