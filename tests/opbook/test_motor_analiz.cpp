// The operating book's profit analysis and batch summary over the real schema, without the program and without
// widgets: the fixture year of I1 (IsletmeYili.h) and a second firm I2 with one income and one expense.
#include "database/FbVeritabani.h"
#include "database/Firma.h"
#include "ledger/IsletmeHesapPlani.h"
#include "opbook/IslHesapOzetiToplu.h"
#include "opbook/IslKarZararSatirlari.h"
#include "opbook/IsletmeHesapOzeti.h"
#include "tests/opbook/IsletmeYili.h"
#include "tests/support/TestVeritabani.h"

#include <QFont>

#include <array>

using namespace Qt::StringLiterals;
using namespace isletme_yili;

namespace {

// I2 in 2024: 3,000 of fees in March, 1,200 of rent in April, no goods.
const TFis kIkinciFirmaFisleri[] = {
    {eftGelir, QDate(2024, 3, 5), {{"2 01", 3000, 600, 0, 0, 0, "M-9"}}},
    {eftGider, QDate(2024, 4, 5), {{"1 01", 1200, 240, 0, 0, 0, "K-9"}}},
};

class IsletmeAnalizi : public TamVeritabaniTesti
{
protected:
    void SetUp() override
    {
        TamVeritabaniTesti::SetUp();
        FirmaSec(u"I1"_s, 2024);
        IsletmeYiliniYaz([this](const QString &sql) { Calistir(sql); });
        for (const auto &[kod, grup] :
             {std::pair{"1", ihgGIDERGRUBU}, {"1 01", ihgGider}, {"2", ihgGELIRGRUBU}, {"2 01", ihgGelir}})
            Calistir(u"INSERT INTO PEL_ISL_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU, HESAP_ADI, HESAP_TURU) "
                     "VALUES (2024, 'I2', '%1', 'HESAP %1', %2)"_s.arg(QString::fromLatin1(kod))
                         .arg(int(grup)));
        IsletmeFisleriniYaz(u"I2"_s, 2024, kIkinciFirmaFisleri);
        IsletmeHesapPlaniniBosalt();
    }

    void TearDown() override
    {
        IsletmeHesapPlaniniBosalt();
        TamVeritabaniTesti::TearDown();
    }
};

// The months of the fiscal year by hand: January buys 1,000 and pays 500 of rent (the stock takes the purchase, a
// loss of 500); February sells 1,250 at a cost of 1,000 (25 % margin) and earns 2,000 of fees; March books 120 of
// depreciation (its purchases go into the stock); April takes back 125 of sales with their cost of 100; June's
// return to the supplier only lowers the stock; December's count of 800 against the estimated 970 costs 170.
// The months add up to the year's summary profit of 1,435.
TEST_F(IsletmeAnalizi, TheMonthsOfTheYearEqualTheHandComputedTable)
{
    struct TAy
    {
        double NetSatis, Diger, Maliyet, Gider, Amortisman, KarZarar, Kumulatif;
    };
    const TAy beklenen[13] = {
        {0, 0, 0, 500, 0, -500, -500},
        {1250, 2000, 1000, 0, 0, 2250, 1750},
        {0, 0, 0, 0, 120, -120, 1630},
        {-125, 0, -100, 0, 0, -25, 1605},
        {0, 0, 0, 0, 0, 0, 1605},
        {0, 0, 0, 0, 0, 0, 1605},
        {0, 0, 0, 0, 0, 0, 1605},
        {0, 0, 0, 0, 0, 0, 1605},
        {0, 0, 0, 0, 0, 0, 1605},
        {0, 0, 0, 0, 0, 0, 1605},
        {0, 0, 0, 0, 0, 0, 1605},
        {0, 0, 170, 0, 0, -170, 1435},
        {1125, 2000, 1070, 500, 120, 1435, 1435},
    };
    std::vector<TIslKarZararSatiri> satirlar;
    QString hata;
    ASSERT_TRUE(IsletmeKarZararAnalizi(u"I1"_s, 2024, hotMali, QDate(), QDate(), satirlar, &hata))
        << hata.toStdString();
    ASSERT_EQ(satirlar.size(), 13u);
    for (size_t i = 0; i < 13; ++i) {
        const TIslKarZararSatiri &s = satirlar[i];
        const TAy &b = beklenen[i];
        const std::string ad = s.Donem.toStdString();
        EXPECT_EQ(s.Ay, i < 12 ? int(i) + 1 : 0) << ad;
        EXPECT_EQ(s.NetSatis, tl(b.NetSatis)) << ad;
        EXPECT_EQ(s.DigerGelirler, tl(b.Diger)) << ad;
        EXPECT_EQ(s.SatilanMalinMaliyeti, tl(b.Maliyet)) << ad;
        EXPECT_EQ(s.Giderler, tl(b.Gider)) << ad;
        EXPECT_EQ(s.Amortisman, tl(b.Amortisman)) << ad;
        EXPECT_EQ(s.KarZarar(), tl(b.KarZarar)) << ad;
        EXPECT_EQ(s.Kumulatif, tl(b.Kumulatif)) << ad;
    }
    EXPECT_EQ(satirlar[0].Donem, u"OCAK"_s);
    EXPECT_EQ(satirlar[11].Donem, u"ARALIK"_s);
    EXPECT_EQ(satirlar[12].Donem, u"TOPLAM"_s);

    // the total is the single summary's profit, for either kind (the commercial one counts the 50 the law rejects)
    for (THesapOzetiTipi tip : {hotMali, hotTicari}) {
        TIsletmeOzetTutarlari ozet;
        ASSERT_TRUE(IsletmeHesapOzetiHazirla(u"I1"_s, 2024, tip, ozet, QDate(2024, 12, 31), QDate(2024, 1, 1)));
        ASSERT_TRUE(IsletmeKarZararAnalizi(u"I1"_s, 2024, tip, QDate(), QDate(), satirlar, &hata));
        EXPECT_EQ(satirlar.back().KarZarar(), ozet[ioKar] - ozet[ioZarar]) << int(tip);
        EXPECT_EQ(satirlar.back().Giderler, ozet[ioGiderler]) << int(tip);
    }
    EXPECT_EQ(satirlar.front().Giderler, tl(550));
    EXPECT_EQ(satirlar.back().KarZarar(), tl(1385));

    // the list: the total bold, the profit written also when 0, the other amounts empty for 0
    ASSERT_TRUE(IsletmeKarZararAnalizi(u"I1"_s, 2024, hotMali, QDate(), QDate(), satirlar, &hata));
    TIslKarZararModeli model;
    model.SatirlariAta(satirlar, 2024);
    using S = TIslKarZararModeli;
    for (int r = 0; r < model.rowCount(); ++r)
        EXPECT_EQ(model.index(r, S::sDonem).data(Qt::FontRole).value<QFont>().bold(), r == 12) << r;
    EXPECT_EQ(model.Metin(0, S::sKarZarar), u"-500,00"_s);
    EXPECT_EQ(model.Metin(0, S::sNetSatis), QString());
    EXPECT_EQ(model.Metin(4, S::sKarZarar), u"0,00"_s);
    EXPECT_EQ(model.Metin(1, S::sGelirToplami), u"3.250,00"_s);
    EXPECT_EQ(model.Metin(12, S::sGiderToplami), u"1.690,00"_s);
    EXPECT_EQ(model.headerData(S::sKumulatif, Qt::Horizontal).toString(), u"Kümülatif Kâr / Zarar"_s);
}

// A period lists its months only, the first from the period's start and the last to its end; a range reaching
// into another year reads this year's part; reversed ranges and no firm are refused.
TEST_F(IsletmeAnalizi, APeriodListsItsMonthsAndBadInputIsRefused)
{
    const struct
    {
        const char *Ad;
        QDate Bas, Bit;
        QStringList Aylar;
        double Toplam;
    } donemler[] = {
        // to 15 April: the return of 10 April is in, from 1 February: January's loss is out
        {"February to mid April", QDate(2024, 2, 1), QDate(2024, 4, 15), {u"ŞUBAT"_s, u"MART"_s, u"NİSAN"_s}, 2105},
        {"from the year before", QDate(2023, 11, 1), QDate(2024, 2, 15), {u"OCAK"_s, u"ŞUBAT"_s}, -500},
        // the sale of 20 February and its cost within the month
        {"mid February", QDate(2024, 2, 16), QDate(2024, 2, 29), {u"ŞUBAT"_s}, 2250},
    };
    for (const auto &d : donemler) {
        std::vector<TIslKarZararSatiri> satirlar;
        QString hata;
        ASSERT_TRUE(IsletmeKarZararAnalizi(u"I1"_s, 2024, hotMali, d.Bas, d.Bit, satirlar, &hata))
            << d.Ad << " " << hata.toStdString();
        QStringList aylar;
        Currency toplam;
        for (const TIslKarZararSatiri &s : satirlar)
            if (s.Ay != 0) {
                aylar << s.Donem;
                toplam += s.KarZarar();
            }
        EXPECT_EQ(aylar, d.Aylar) << d.Ad;
        EXPECT_EQ(toplam, tl(d.Toplam)) << d.Ad;
        EXPECT_EQ(satirlar.back().KarZarar(), tl(d.Toplam)) << d.Ad;
        EXPECT_EQ(satirlar.back().Kumulatif, tl(d.Toplam)) << d.Ad;
    }

    const struct
    {
        const char *Ad;
        qint32 Yil;
        QDate Bas, Bit;
        const char *Mesaj;
    } hatalar[] = {
        {"reversed", 2024, QDate(2024, 6, 1), QDate(2024, 5, 31), "Başlangıç tarihi bitiş tarihinden sonra olamaz."},
        {"no year", 0, QDate(), QDate(), "Henüz firma seçilmemiş."},
    };
    for (const auto &d : hatalar) {
        std::vector<TIslKarZararSatiri> satirlar(2);
        QString hata;
        EXPECT_FALSE(IsletmeKarZararAnalizi(u"I1"_s, d.Yil, hotMali, d.Bas, d.Bit, satirlar, &hata)) << d.Ad;
        EXPECT_EQ(hata, QString::fromUtf8(d.Mesaj)) << d.Ad;
        EXPECT_TRUE(satirlar.empty()) << d.Ad;
    }
}

// The batch summary: a row per firm in the given order, each the single firm's summary; I2 by hand: 3,000 of fees
// less 1,200 of rent, no goods.
TEST_F(IsletmeAnalizi, TheBatchSummaryGivesEachFirmsOwnSummary)
{
    std::vector<TIslTopluOzetSatiri> satirlar;
    QString hata;
    ASSERT_TRUE(IsletmeHesapOzetiToplu({{u"I2"_s, u"İkinci"_s}, {u"I1"_s, u"Birinci"_s}}, 2024, hotMali, QDate(),
                                       QDate(), satirlar, &hata))
        << hata.toStdString();
    ASSERT_EQ(satirlar.size(), 2u);
    EXPECT_EQ(satirlar[0].FirmaKodu, u"I2"_s);
    EXPECT_EQ(satirlar[0].FirmaAdi, u"İkinci"_s);
    EXPECT_EQ(satirlar[1].FirmaKodu, u"I1"_s);

    using S = TIslTopluOzetModeli;
    const struct
    {
        int Sutun;
        double I2, I1;
    } beklenen[] = {
        {S::sDonemBasi, 0, 500}, {S::sNetAlis, 0, 1370},     {S::sGiderler, 1200, 500},   {S::sAmortisman, 0, 120},
        {S::sNetSatis, 0, 1125}, {S::sGelirler, 3000, 2000}, {S::sDonemSonuStok, 0, 800}, {S::sKar, 1800, 1435},
        {S::sZarar, 0, 0},       {S::sGVTevkifat, 0, 400},
    };
    TIslTopluOzetModeli model;
    model.SatirlariAta(satirlar, 2024);
    for (const auto &b : beklenen) {
        const TIsletmeOzetAlani alan = S::SutunAlani(b.Sutun);
        EXPECT_EQ(satirlar[0].Ozet[size_t(alan)], tl(b.I2)) << IsletmeOzetAlanAdi(alan).toStdString();
        EXPECT_EQ(satirlar[1].Ozet[size_t(alan)], tl(b.I1)) << IsletmeOzetAlanAdi(alan).toStdString();
        EXPECT_EQ(model.Deger(1, b.Sutun).value<Currency>(), tl(b.I1)) << b.Sutun;
        EXPECT_EQ(model.headerData(b.Sutun, Qt::Horizontal).toString(), IsletmeOzetAlanAdi(alan));
    }
    EXPECT_EQ(model.Metin(0, S::sKar), u"1.800,00"_s);
    EXPECT_EQ(model.Metin(0, S::sZarar), u"0,00"_s);
    EXPECT_EQ(model.Metin(0, S::sDonemBasi), QString());

    // each row is the single summary of that firm, over a period and kind too
    ASSERT_TRUE(IsletmeHesapOzetiToplu({{u"I1"_s, u"Birinci"_s}, {u"I2"_s, u"İkinci"_s}}, 2024, hotTicari,
                                       QDate(2024, 1, 1), QDate(2024, 3, 31), satirlar, &hata));
    for (const TIslTopluOzetSatiri &s : satirlar) {
        TIsletmeOzetTutarlari tek;
        ASSERT_TRUE(IsletmeHesapOzetiHazirla(s.FirmaKodu, 2024, hotTicari, tek, QDate(2024, 3, 31), QDate(2024, 1, 1)));
        EXPECT_EQ(s.Ozet, tek) << s.FirmaKodu.toStdString();
    }
    // I2 to March has the fees only
    EXPECT_EQ(satirlar[1].Ozet[ioKar], tl(3000));
}

TEST_F(IsletmeAnalizi, TheBatchSummaryRefusesNoFirmAndAReversedRange)
{
    const struct
    {
        const char *Ad;
        std::vector<TIslOzetFirmasi> Firmalar;
        QDate Bas, Bit;
        const char *Mesaj;
    } durumlar[] = {
        {"no firm checked", {}, QDate(), QDate(), "Hesap özeti alınacak firmaları işaretleyiniz."},
        {"reversed",
         {{u"I1"_s, u"Birinci"_s}},
         QDate(2024, 6, 1),
         QDate(2024, 5, 31),
         "Başlangıç tarihi bitiş tarihinden sonra olamaz."},
    };
    for (const auto &d : durumlar) {
        std::vector<TIslTopluOzetSatiri> satirlar(1);
        QString hata;
        EXPECT_FALSE(IsletmeHesapOzetiToplu(d.Firmalar, 2024, hotMali, d.Bas, d.Bit, satirlar, &hata)) << d.Ad;
        EXPECT_EQ(hata, QString::fromUtf8(d.Mesaj)) << d.Ad;
        EXPECT_TRUE(satirlar.empty()) << d.Ad;
    }
}

} // namespace
