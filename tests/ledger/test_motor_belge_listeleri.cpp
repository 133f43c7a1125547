// The documents by kind, the stock movements and the inventory report over the real schema, without the program and
// without widgets: the rows their engines give for hand-computed firm years and the texts their lists show.
#include "database/FbVeritabani.h"
#include "database/Firma.h"
#include "ledger/BelgeListeleri.h"
#include "tests/ledger/MuhasebeYili.h"
#include "tests/ledger/StokYili.h"
#include "tests/support/TestVeritabani.h"

#include <QFont>

using namespace Qt::StringLiterals;

namespace {

class BelgeListeleriMotoru : public TamVeritabaniTesti
{
protected:
    void SetUp() override
    {
        TamVeritabaniTesti::SetUp();
        muhasebe_yili::MuhasebeYiliniYaz([this](const QString &sql) { Calistir(sql); });
        stok_yili::StokYiliniYaz([this](const QString &sql) { Calistir(sql); });
        // two invoices on one voucher, dated before the fixture's sale
        for (const char *satir : {"'A-1', 100, 0", "'A-1', 0, 100", "'A-2', 50, 0", "'A-2', 0, 50"})
            Calistir(u"INSERT INTO PEL_MUH_FIS (YIL, FIRMA_KODU, FIS_NO, YEVMIYE_NO, TARIH, HESAP_KODU, BELGE_TURU, "
                     "BELGE_TARIHI, BELGE_ACIKLAMA, BELGE_NO, BORC, ALACAK) VALUES (2024, 'M1', 13, 13, '2024-01-20', "
                     "'100 01', 1, '2024-01-19', 'İKİ FATURA', %1)"_s.arg(QString::fromLatin1(satir)));
        // another firm's document of the same kind stays out
        Calistir(u"INSERT INTO PEL_MUH_FIS (YIL, FIRMA_KODU, FIS_NO, TARIH, HESAP_KODU, BELGE_TURU, BORC) VALUES "
                 "(2024, 'XX', 1, '2024-02-01', '100 01', 1, 77)"_s);
        FirmaSec(u"M1"_s, 2024);
    }

    static QStringList belgeler(const QDate &bas, const QDate &bit, int tur, TBelgeListesiModeli &model)
    {
        std::vector<TBelgeSatiri> satirlar;
        QString hata;
        EXPECT_TRUE(BelgeListesiniOku(bas, bit, tur, [&](TBelgeSatiri &&s) { satirlar.push_back(std::move(s)); },
                                      &hata))
            << hata.toStdString();
        model.SatirlariAta(std::move(satirlar), 2024);
        return metinler(model);
    }

    // Every row as "cell|cell|...", the empty cells kept.
    template <class TModel> static QStringList metinler(const TModel &model)
    {
        QStringList l;
        for (int r = 0; r < model.rowCount(); ++r) {
            QStringList hucreler;
            for (int c = 0; c < model.columnCount(); ++c)
                hucreler << model.Metin(r, c);
            l << hucreler.join(u'|');
        }
        return l;
    }

    static QStringList hareketler(const QDate &bas, const QDate &bit, const TUrunAraligi &a)
    {
        std::vector<TStokHareketi> satirlar;
        QString hata;
        EXPECT_TRUE(StokHareketleriniOku(bas, bit, a, [&](TStokHareketi &&s) { satirlar.push_back(std::move(s)); },
                                         &hata))
            << hata.toStdString();
        TStokHareketleriModeli model;
        model.SatirlariAta(std::move(satirlar), 2024);
        return metinler(model);
    }

    static QStringList envanter(const QDate &bas, const QDate &bit, const TUrunAraligi &a)
    {
        std::vector<TEnvanterSatiri> satirlar;
        QString hata;
        EXPECT_TRUE(EnvanterRaporunuHazirla(bas, bit, a, satirlar, &hata)) << hata.toStdString();
        TEnvanterRaporuModeli model;
        model.SatirlariAta(std::move(satirlar), 2024);
        return metinler(model);
    }
};

const QDate kYilBasi(2024, 1, 1), kYilSonu(2024, 12, 31);

// Columns: kind, kind name, document no, document date, voucher no, journal no, date, description, debit, credit.
TEST_F(BelgeListeleriMotoru, DocumentsComeByKindEachKindClosedByItsTotal)
{
    TBelgeListesiModeli model;
    EXPECT_EQ(belgeler(kYilBasi, kYilSonu, 0, model),
              (QStringList{
                  u"1|Fatura|A-1|19.01.2024|13|13|20.01.2024|İKİ FATURA|100,00|100,00"_s,
                  u"1|Fatura|A-2|19.01.2024|13|13|20.01.2024|İKİ FATURA|50,00|50,00"_s,
                  u"1|Fatura|||2|2|10.02.2024|FİŞ 2|1.180,00|1.180,00"_s,
                  u"1|TOPLAM||||||3 belge|1.330,00|1.330,00"_s,
                  u"15|Dekont|||3|3|05.03.2024|FİŞ 3|500,00|500,00"_s,
                  u"15|TOPLAM||||||1 belge|500,00|500,00"_s,
                  // a kind the firm does not define keeps its documents, without a name
                  u"99||||6|6|02.04.2024|FİŞ 6|300,00|300,00"_s,
                  u"99|TOPLAM||||||1 belge|300,00|300,00"_s,
                  u"|GENEL TOPLAM||||||5 belge|2.130,00|2.130,00"_s,
              }));
    EXPECT_FALSE(model.data(model.index(0, 0), Qt::FontRole).value<QFont>().bold());
    EXPECT_TRUE(model.data(model.index(3, 0), Qt::FontRole).value<QFont>().bold());
    EXPECT_EQ(model.Deger(8, TBelgeListesiModeli::sBorc).value<Currency>(), muhasebe_yili::tl("2130.00"));
}

TEST_F(BelgeListeleriMotoru, TheKindAndThePeriodNarrowTheDocuments)
{
    const struct
    {
        QDate bas, bit;
        int tur;
        QStringList belgeNolari; // the voucher numbers of the rows, totals as "T"
    } durumlar[] = {
        {kYilBasi, kYilSonu, 1, {u"13"_s, u"13"_s, u"2"_s, u"T"_s, u"T"_s}},
        {QDate(2024, 3, 1), QDate(2024, 3, 31), 0, {u"3"_s, u"T"_s, u"T"_s}},
        // a kind without documents gives nothing, not even a grand total
        {kYilBasi, kYilSonu, 7, {}},
        {QDate(2024, 5, 1), QDate(2024, 5, 31), 0, {}},
    };
    for (const auto &d : durumlar) {
        TBelgeListesiModeli model;
        belgeler(d.bas, d.bit, d.tur, model);
        QStringList nolar;
        for (const TBelgeSatiri &s : model.Satirlar())
            nolar << (s.Toplam ? u"T"_s : model.Metin(int(&s - model.Satirlar().data()), TBelgeListesiModeli::sFisNo));
        EXPECT_EQ(nolar, d.belgeNolari) << d.bas.toString().toStdString() << " kind " << d.tur;
    }
}

TEST_F(BelgeListeleriMotoru, BadFiltersAreRefusedWithTheirMessage)
{
    QString hata;
    int satir = 0;
    EXPECT_FALSE(BelgeListesiniOku(QDate(2024, 4, 1), QDate(2024, 3, 1), 0, [&](TBelgeSatiri &&) { ++satir; }, &hata));
    EXPECT_FALSE(hata.isEmpty());
    EXPECT_EQ(satir, 0);

    hata.clear();
    EXPECT_FALSE(StokHareketleriniOku(kYilBasi, kYilSonu, {u"U3"_s, u"U1"_s}, [&](TStokHareketi &&) { ++satir; },
                                      &hata));
    EXPECT_EQ(hata, u"Başlangıç ürün kodu bitiş ürün kodundan büyük olamaz."_s);
    std::vector<TEnvanterSatiri> envanterSatirlari(1);
    hata.clear();
    EXPECT_FALSE(EnvanterRaporunuHazirla(kYilBasi, kYilSonu, {u"U3"_s, u"U1"_s}, envanterSatirlari, &hata));
    EXPECT_EQ(hata, u"Başlangıç ürün kodu bitiş ürün kodundan büyük olamaz."_s);
    EXPECT_EQ(envanterSatirlari.size(), 1u);
    EXPECT_EQ(satir, 0);
}

// Columns: product, name, date, voucher, journal, account, description, in, out, left, amount in, amount out,
// amount left. Hand-computed: U1 opens with 10 for 100,00; by 1 February 20 more came in for 220,00.
TEST_F(BelgeListeleriMotoru, StockMovementsRunFromWhatEachProductCarriesIn)
{
    EXPECT_EQ(hareketler(QDate(2024, 2, 1), QDate(2024, 3, 31), {}),
              (QStringList{
                  u"U1|VİDA|01.02.2024||||DEVİR|||30|||320,00"_s,
                  u"U1|VİDA|20.02.2024|9|9|153 01|STOK 9||5|25||52,50|267,50"_s,
                  u"U1|VİDA|15.03.2024|11|11|153 01|STOK 11|2||27|24,00||291,50"_s,
                  u"U2|SOMUN|10.03.2024|10|10|153 01|STOK 10|4,5||4,5|45,25||45,25"_s,
                  // a product that only carries its opening still shows it
                  u"U3|PUL|01.02.2024||||DEVİR|||5|||20,00"_s,
              }));
    // the whole year: the openings alone are carried, and a code the product list lacks keeps its line
    const QStringList yil = hareketler(kYilBasi, kYilSonu, {});
    ASSERT_EQ(yil.size(), 7);
    EXPECT_EQ(yil[0], u"U1|VİDA|01.01.2024||||DEVİR|||10|||100,00"_s);
    EXPECT_EQ(yil[1], u"U1|VİDA|15.01.2024|8|8|153 01|STOK 8|20||30|220,00||320,00"_s);
    EXPECT_EQ(yil[6], u"U9|Tanımsız Ürün|01.04.2024|12|12|153 01|STOK 12|1||1|9,99||9,99"_s);
    // the range: the end code takes the codes that start with it
    const QStringList aralik = hareketler(kYilBasi, kYilSonu, {u" U2 "_s, u"U3"_s});
    ASSERT_EQ(aralik.size(), 2);
    EXPECT_TRUE(aralik[0].startsWith(u"U2|"_s));
    EXPECT_TRUE(aralik[1].startsWith(u"U3|"_s));
    EXPECT_EQ(hareketler(kYilBasi, kYilSonu, {u"U"_s, u"U"_s}).size(), 7);
}

// Columns: product, name, carried quantity and amount, in, out, left. Hand-computed over February and March.
TEST_F(BelgeListeleriMotoru, TheInventoryGivesWhatIsLeftOfEveryProduct)
{
    EXPECT_EQ(envanter(QDate(2024, 2, 1), QDate(2024, 3, 31), {}),
              (QStringList{
                  u"U1|VİDA|30|320,00|2|24,00|5|52,50|27|291,50"_s,
                  u"U2|SOMUN|||4,5|45,25|||4,5|45,25"_s,
                  u"U3|PUL|5|20,00|||||5|20,00"_s,
                  // the amounts summed; quantities of different units are not
                  u"|GENEL TOPLAM||340,00||69,25||52,50||356,75"_s,
              }));
    const QStringList yil = envanter(kYilBasi, kYilSonu, {});
    ASSERT_EQ(yil.size(), 5);
    EXPECT_EQ(yil[0], u"U1|VİDA|10|100,00|22|244,00|5|52,50|27|291,50"_s);
    EXPECT_EQ(yil[3], u"U9|Tanımsız Ürün|||1|9,99|||1|9,99"_s);
    EXPECT_EQ(yil[4], u"|GENEL TOPLAM||120,00||299,24||52,50||366,74"_s);
    EXPECT_EQ(envanter(kYilBasi, kYilSonu, {u"U2"_s, u"U2"_s}),
              (QStringList{u"U2|SOMUN|||4,5|45,25|||4,5|45,25"_s, u"|GENEL TOPLAM||||45,25||||45,25"_s}));
}

} // namespace
