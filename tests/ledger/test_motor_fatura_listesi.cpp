// Both books' invoices per counterparty over the real schema, without the program: what the Form Ba/Bs reader
// gathers from a hand-computed month of ledger purchases and sales, and the documents of the operating book's lines,
// grouped under the partner file's counterparties.
#include "ledger/FaturaListesi.h"
#include "opbook/IslFaturaListesi.h"
#include "tests/records/kayitlar/YevmiyeKayitTesti.h"

#include <gtest/gtest.h>

namespace {

class FaturaListesiMotoru : public KayitOkumaTesti
{
protected:
    void SetUp() override
    {
        KayitOkumaTesti::SetUp();
        for (const char *cari : {"'1111111111', 'Beta Ltd'", "'2222222222', 'Alfa AŞ'"})
            Calistir(u"INSERT INTO PEL_CARILER (YIL, FIRMA_KODU, VERGI_TC_NO, UNVANI) VALUES (2021, '001', %1)"_s.arg(
                QString::fromUtf8(cari)));
        const struct
        {
            const char *tarih;
            int fisNo;
            const char *hesap, *aciklama, *borc, *alacak, *tc;
        } satirlar[] = {
            {"2021-03-05", 1, "153", "05.03.2021*F-100*Mal alışı", "1000", "0", "1111111111"},
            {"2021-03-05", 1, "191", "05.03.2021*F-100*Mal alışı", "180", "0", "1111111111"},
            {"2021-03-05", 1, "320", "05.03.2021*F-100*Mal alışı", "0", "1180", "1111111111"},
            {"2021-03-10", 2, "120", "10.03.2021*S-1*Satış", "590", "0", "2222222222"},
            {"2021-03-10", 2, "600", "10.03.2021*S-1*Satış", "0", "500", "2222222222"},
            {"2021-03-10", 2, "391", "10.03.2021*S-1*Satış", "0", "90", "2222222222"},
            {"2021-03-02", 3, "120", "02.03.2021*S-2*Satış", "118", "0", "2222222222"},
            {"2021-03-02", 3, "600", "02.03.2021*S-2*Satış", "0", "100", "2222222222"},
            {"2021-03-02", 3, "391", "02.03.2021*S-2*Satış", "0", "18", "2222222222"},
            // a tax number the partner file lacks
            {"2021-03-15", 4, "600", "15.03.2021*Z-1*Satış", "0", "200", "9999999999"},
            // kept out of the notification, and a purchase of April
            {"2021-03-20", 5, "600", "20.03.2021*S-3X*Satış", "0", "50", "2222222222"},
            {"2021-04-01", 6, "153", "01.04.2021*F-101*Mal alışı", "10", "0", "1111111111"},
        };
        for (const auto &s : satirlar)
            Calistir(u"INSERT INTO PEL_MUH_FIS (YIL, FIRMA_KODU, TARIH, FIS_NO, YEVMIYE_NO, HESAP_KODU, ACIKLAMA, BORC, "
                     "ALACAK, VERGI_TC_NO, FIS_TIPI) VALUES (2021, '001', '%1', %2, %2, '%3', '%4', %5, %6, '%7', "
                     "1)"_s.arg(QString::fromLatin1(s.tarih))
                         .arg(s.fisNo)
                         .arg(QString::fromLatin1(s.hesap), QString::fromUtf8(s.aciklama), QString::fromLatin1(s.borc),
                              QString::fromLatin1(s.alacak), QString::fromLatin1(s.tc)));
    }

    static QStringList faturalar(const QString &v1, const QString &v2)
    {
        std::vector<TFaturaSatiri> satirlar;
        QString hata;
        EXPECT_TRUE(FirmaBazindaFaturalariHazirla(QDate(2021, 3, 1), QDate(2021, 3, 31), v1, v2, satirlar, &hata))
            << hata.toStdString();
        TFaturaListesiModeli model;
        model.SatirlariAta(std::move(satirlar), 2021);
        QStringList l;
        for (int r = 0; r < model.rowCount(); ++r) {
            QStringList hucreler;
            for (int c = 0; c < model.columnCount(); ++c)
                hucreler << model.Metin(r, c);
            l << hucreler.join(u'|');
        }
        return l;
    }
};

// Columns: tax number, name, document no, document date, voucher no, voucher date, side, amount, VAT, total.
TEST_F(FaturaListesiMotoru, InvoicesComeUnderTheirCounterpartiesByNameEachClosedByItsTotal)
{
    EXPECT_EQ(faturalar(QString(), QString()),
              (QStringList{
                  u"2222222222|Alfa AŞ|S-2|02.03.2021|3|02.03.2021|Satış|100,00|18,00|118,00"_s,
                  u"2222222222|Alfa AŞ|S-1|10.03.2021|2|10.03.2021|Satış|500,00|90,00|590,00"_s,
                  u"2222222222|TOPLAM|2 fatura|||||600,00|108,00|708,00"_s,
                  u"1111111111|Beta Ltd|F-100|05.03.2021|1|05.03.2021|Alış|1.000,00|180,00|1.180,00"_s,
                  u"1111111111|TOPLAM|1 fatura|||||1.000,00|180,00|1.180,00"_s,
                  u"9999999999|CARİ KAYDI BULUNAMAYANLAR|Z-1|15.03.2021|4|15.03.2021|Satış|200,00||200,00"_s,
                  u"|TOPLAM|1 fatura|||||200,00||200,00"_s,
                  u"|GENEL TOPLAM|4 fatura|||||1.800,00|288,00|2.088,00"_s,
              }));
}

TEST_F(FaturaListesiMotoru, TheTaxNumberRangeNarrowsTheCounterparties)
{
    const QStringList alfa = faturalar(u" 2 "_s, u"2"_s);
    ASSERT_EQ(alfa.size(), 4) << alfa.join(u'\n').toStdString();
    EXPECT_TRUE(alfa[2].startsWith(u"2222222222|TOPLAM|2 fatura"_s));
    EXPECT_TRUE(alfa[3].startsWith(u"|GENEL TOPLAM|2 fatura"_s));
    EXPECT_TRUE(faturalar(u"5"_s, u"6"_s).isEmpty());

    std::vector<TFaturaSatiri> satirlar(1);
    QString hata;
    EXPECT_FALSE(FirmaBazindaFaturalariHazirla(QDate(2021, 3, 1), QDate(2021, 3, 31), u"3"_s, u"2"_s, satirlar, &hata));
    EXPECT_EQ(hata, u"Başlangıç vergi numarası bitiş vergi numarasından büyük olamaz."_s);
    EXPECT_FALSE(FirmaBazindaFaturalariHazirla(QDate(2021, 4, 1), QDate(2021, 3, 1), {}, {}, satirlar, &hata));
    EXPECT_EQ(satirlar.size(), 1u);
}

// The operating book: expense lines (kind 0) are purchases, income lines (kind 1) sales; the lines of one document
// on a voucher sum up. Columns as above.
TEST_F(FaturaListesiMotoru, TheOperatingBooksDocumentsComeUnderTheirCounterparties)
{
    const struct
    {
        const char *tarih;
        int fisNo, tur;
        const char *evrak, *tutar, *kdv, *tc;
    } satirlar[] = {
        {"2021-03-04", 1, 0, "A-1", "300", "60", "1111111111"}, {"2021-03-04", 1, 0, "A-1", "200", "40", "1111111111"},
        {"2021-03-08", 2, 1, "S-9", "750", "150", "2222222222"}, {"2021-03-09", 3, 1, "S-10", "80", "0", "8888888888"},
        // no tax number, and a document of April
        {"2021-03-09", 4, 0, "K-1", "99", "0", ""},               {"2021-04-02", 5, 0, "A-2", "10", "2", "1111111111"},
    };
    for (const auto &s : satirlar)
        Calistir(u"INSERT INTO PEL_ISL_FIS (YIL, FIRMA_KODU, TARIH, BELGE_TARIHI, FIS_NO, FIS_TURU, HESAP_KODU, "
                 "EVRAK_NO, TUTAR, KDV, VERGI_TC_NO) VALUES (2021, '001', '%1', '%1', %2, %3, '1 01', '%4', %5, %6, "
                 "'%7')"_s.arg(QString::fromLatin1(s.tarih))
                     .arg(s.fisNo)
                     .arg(s.tur)
                     .arg(QString::fromLatin1(s.evrak), QString::fromLatin1(s.tutar), QString::fromLatin1(s.kdv),
                          QString::fromLatin1(s.tc)));
    const auto oku = [](const QString &v1, const QString &v2) {
        std::vector<TFaturaSatiri> satirlar;
        QString hata;
        EXPECT_TRUE(IsletmeFaturalariniOku(QDate(2021, 3, 1), QDate(2021, 3, 31), v1, v2,
                                           [&](TFaturaSatiri &&s) { satirlar.push_back(std::move(s)); }, &hata))
            << hata.toStdString();
        TFaturaListesiModeli model;
        model.SatirlariAta(std::move(satirlar), 2021);
        QStringList l;
        for (int r = 0; r < model.rowCount(); ++r) {
            QStringList hucreler;
            for (int c = 0; c < model.columnCount(); ++c)
                hucreler << model.Metin(r, c);
            l << hucreler.join(u'|');
        }
        return l;
    };
    EXPECT_EQ(oku(QString(), QString()),
              (QStringList{
                  u"2222222222|Alfa AŞ|S-9|08.03.2021|2|08.03.2021|Satış|750,00|150,00|900,00"_s,
                  u"2222222222|TOPLAM|1 fatura|||||750,00|150,00|900,00"_s,
                  u"1111111111|Beta Ltd|A-1|04.03.2021|1|04.03.2021|Alış|500,00|100,00|600,00"_s,
                  u"1111111111|TOPLAM|1 fatura|||||500,00|100,00|600,00"_s,
                  u"8888888888|CARİ KAYDI BULUNAMAYANLAR|S-10|09.03.2021|3|09.03.2021|Satış|80,00||80,00"_s,
                  u"|TOPLAM|1 fatura|||||80,00||80,00"_s,
                  u"|GENEL TOPLAM|3 fatura|||||1.330,00|250,00|1.580,00"_s,
              }));
    EXPECT_EQ(oku(u"1"_s, u"1"_s).size(), 3);
    std::vector<TFaturaSatiri> bos;
    QString hata;
    EXPECT_FALSE(IsletmeFaturalariniOku(QDate(2021, 3, 1), QDate(2021, 3, 31), u"3"_s, u"2"_s,
                                        [&](TFaturaSatiri &&s) { bos.push_back(std::move(s)); }, &hata));
    EXPECT_EQ(hata, u"Başlangıç vergi numarası bitiş vergi numarasından büyük olamaz."_s);
    EXPECT_TRUE(bos.empty());
}

} // namespace
