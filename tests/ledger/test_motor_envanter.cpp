// The inventory book over the real schema, without the program: prepared for the year's end or a chosen day,
// written to PDF and read back with pdftotext: every main account with its detail accounts that hold a balance,
// the debit and credit balances, the carried and the grand totals.
#include "common/Cevirmeler_Tarih.h"
#include "database/FbVeritabani.h"
#include "ledger/EnvanterDefteriSayfalari.h"
#include "ledger/MuhasebeHesapPlani.h"
#include "tests/ledger/EnvanterYili.h"
#include "tests/ledger/PdfMetni.h"
#include "tests/support/TestVeritabani.h"

#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using namespace envanter_yili;

namespace {

class EnvanterMotoru : public TamVeritabaniTesti
{
protected:
    void SetUp() override
    {
        TamVeritabaniTesti::SetUp();
        EnvanterYiliniYaz([this](const QString &sql) { Calistir(sql); });
    }

    static TEnvanterSecenekleri secenekler(const QDate &tarih = QDate(), int sayfaSatiri = 0)
    {
        TEnvanterSecenekleri s;
        s.FirmaKodu = u"EN1"_s;
        s.Yil = 2024;
        s.Tarih = tarih;
        s.FirmaUnvani = u"Envanter Ticaret"_s;
        s.SayfaSatirSayisi = sayfaSatiri;
        return s;
    }

    QTemporaryDir fKlasor;
};

TEST_F(EnvanterMotoru, TheBookOfTheYearsEndAndOfAChosenDay)
{
    // the balance sheet is closed at the year's end as well: the book shows the balances the closing took away
    Calistir(u"INSERT INTO PEL_MUH_FIS_LISTESI (YIL, FIRMA_KODU, FIS_NO, TARIH, OZEL_FIS_KODU) VALUES (2024, 'EN1', 7, "
             "'2024-12-31', %1)"_s.arg(kBilancoKapanisOzelKodu));
    for (const char *satir :
         {"'100 01', 0, 7000", "'120 02', 0, 300", "'320 01', 400, 0", "'500', 5000, 0", "'690 01', 1900, 0"})
        Calistir(u"INSERT INTO PEL_MUH_FIS (YIL, FIRMA_KODU, FIS_NO, TARIH, FIS_TIPI, HESAP_KODU, BORC, ALACAK) "
                 "VALUES (2024, 'EN1', 7, '2024-12-31', 4, %1)"_s.arg(QString::fromLatin1(satir)));
    // 120 01 is settled and the income accounts are closed into 690: they stay out
    const QStringList yilSonu = {u"100 KASA 7.000,00"_s,          u"100 01 MERKEZ KASA 7.000,00"_s,
                                 u"120 ALICILAR 300,00"_s,        u"120 02 ALICI B 300,00"_s,
                                 u"320 SATICILAR 400,00"_s,       u"320 01 SATICI C 400,00"_s,
                                 u"500 SERMAYE 5.000,00"_s,       u"690 DÖNEM KARI 1.900,00"_s,
                                 u"690 01 DÖNEM KARI 1.900,00"_s, u"Genel Toplam 7.300,00 7.300,00"_s};
    const struct
    {
        const char *ad;
        QDate tarih, basilan;
        QStringList satirlar;
    } durumlar[] = {
        {"the year's end (no day given)", QDate(), QDate(2024, 12, 31), yilSonu},
        {"the year's end (the zero date of an emptied field)", SifirTarih(), QDate(2024, 12, 31), yilSonu},
        {"the end of March",
         QDate(2024, 3, 31),
         QDate(2024, 3, 31),
         {u"100 KASA 5.000,00"_s, u"100 01 MERKEZ KASA 5.000,00"_s, u"120 ALICILAR 2.000,00"_s,
          u"120 01 ALICI A 2.000,00"_s, u"500 SERMAYE 5.000,00"_s, u"600 YURT İÇİ SATIŞLAR 2.000,00"_s,
          u"600 01 SATIŞLAR 2.000,00"_s, u"Genel Toplam 7.000,00 7.000,00"_s}},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.ad);
        Rapor::THazirRapor rapor;
        QString hata;
        ASSERT_TRUE(EnvanterDefteriHazirla(secenekler(d.tarih), rapor, &hata)) << hata.toStdString();
        EXPECT_EQ(rapor.Sayfalar.size(), 1u);
        const QString metin = RaporPdfMetni(rapor, fKlasor.filePath(u"envanter_%1.pdf"_s.arg(d.basilan.month())));
        EXPECT_TRUE(metin.contains(u"ENVANTER DEFTERİ"_s)) << metin.toStdString();
        EXPECT_TRUE(metin.contains(u"Envanter Ticaret"_s)) << metin.toStdString();
        EXPECT_TRUE(metin.contains(u"Tarih: %1"_s.arg(d.basilan.toString(u"dd.MM.yyyy"_s)))) << metin.toStdString();
        EXPECT_EQ(GovdeSatirlari(metin), d.satirlar) << metin.toStdString();
    }
}

// Short pages carry the main accounts' totals from page to page; the detail accounts do not add to them twice.
TEST_F(EnvanterMotoru, ShortPagesCarryTheMainAccountsTotals)
{
    Rapor::THazirRapor rapor;
    QString hata;
    ASSERT_TRUE(EnvanterDefteriHazirla(secenekler(QDate(), 4), rapor, &hata)) << hata.toStdString();
    ASSERT_EQ(rapor.Sayfalar.size(), 3u);
    const QString toplanan = RaporPdfMetni(rapor, fKlasor.filePath(u"kisa.pdf"_s));
    const QStringList satirlar = GovdeSatirlari(toplanan);
    const QStringList beklenen = {u"100 KASA 7.000,00"_s,
                                  u"100 01 MERKEZ KASA 7.000,00"_s,
                                  u"120 ALICILAR 300,00"_s,
                                  u"120 02 ALICI B 300,00"_s,
                                  u"Nakli Yekün 7.300,00"_s,
                                  u"Önceki Sayfadan Nakli Yekün 7.300,00"_s,
                                  u"320 SATICILAR 400,00"_s,
                                  u"320 01 SATICI C 400,00"_s,
                                  u"500 SERMAYE 5.000,00"_s,
                                  u"690 DÖNEM KARI 1.900,00"_s,
                                  u"Nakli Yekün 7.300,00 7.300,00"_s,
                                  u"Önceki Sayfadan Nakli Yekün 7.300,00 7.300,00"_s,
                                  u"690 01 DÖNEM KARI 1.900,00"_s,
                                  u"Genel Toplam 7.300,00 7.300,00"_s};
    EXPECT_EQ(satirlar, beklenen);

    // handed on page by page straight to the file, the book reads the same
    const QString akan = fKlasor.filePath(u"akan.pdf"_s);
    Rapor::TPdfSayfaYazici yazici(akan);
    ASSERT_TRUE(EnvanterDefteriYaz(secenekler(QDate(), 4), yazici, &hata)) << hata.toStdString();
    ASSERT_TRUE(yazici.Bitir(&hata)) << hata.toStdString();
    EXPECT_EQ(PdfMetni(akan), toplanan);
}

TEST_F(EnvanterMotoru, ADayOutsideTheYearAndNoFirmAreRefused)
{
    const struct
    {
        const char *ad, *firma;
        QDate tarih;
        const char *mesaj;
    } durumlar[] = {
        {"the year before", "EN1", QDate(2023, 12, 31), "Envanter tarihi çalışma yılı (2024) içinde olmalıdır."},
        {"no firm", "", QDate(), "Defter için firma ve çalışma yılı seçilmelidir."},
    };
    for (const auto &d : durumlar) {
        TEnvanterSecenekleri s = secenekler(d.tarih);
        s.FirmaKodu = QString::fromLatin1(d.firma);
        Rapor::THazirRapor rapor;
        QString hata;
        EXPECT_FALSE(EnvanterDefteriHazirla(s, rapor, &hata)) << d.ad;
        EXPECT_EQ(hata, QString::fromUtf8(d.mesaj)) << d.ad;
        EXPECT_TRUE(rapor.Sayfalar.empty()) << d.ad;
    }
}

} // namespace
