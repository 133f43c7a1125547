// The whole way of a report: a design file with a page header, a master band over 500 rows, a summary with an
// amount in words and a footer with page numbers, prepared by the report component and written to PDF; the text
// poppler extracts holds the expected lines on the expected pages. Every export of the same pages writes its
// file, and the design turned landscape comes out landscape.

#include "components/rapor/RaporTasarimDosyasi.h"
#include "components/rapor/cikti/RaporCiktilari.h"
#include "components/rapor/frxcxReport.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSizeF>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace CiktiTest {
QString PdfMetni(const QString &Pdf, int Sayfa);
int PdfSayfaSayisi(const QString &Pdf);
QSizeF PdfSayfaBoyutu(const QString &Pdf, int Sayfa);
} // namespace CiktiTest

using namespace Rapor;

namespace {

constexpr int SatirSayisi = 500;
// A4 with 10 mm margins: 277 mm less the 20 mm header and the 8 mm footer leaves 49 rows of 5 mm a page.
constexpr int SayfaBasinaSatir = 49;
constexpr int BeklenenSayfa = (SatirSayisi + SayfaBasinaSatir - 1) / SayfaBasinaSatir;

QString VeriYolu(const QString &ad)
{
    return QDir(QStringLiteral(PELORIN_TEST_VERI)).filePath(ad);
}

class CiktiFikstur : public ::testing::Test
{
protected:
    QTemporaryDir fKlasor;
    TListeVeriSeti fCari{QStringLiteral("Cari"),
                         {QStringLiteral("KOD"), QStringLiteral("ADI"), QStringLiteral("TUTAR")}};
    TfrxcxReport fRapor;

    void SetUp() override
    {
        SetTasarimSemasi(VeriYolu(QStringLiteral("../../../../data/Raporlar/PelorinRapor.xsd")));
        for (int i = 1; i <= SatirSayisi; ++i)
            fCari.SatirEkle({QStringLiteral("C-%1").arg(i, 4, 10, QLatin1Char('0')),
                             QStringLiteral("Müşteri %1").arg(i), i * 10.25});
        ASSERT_TRUE(fRapor.LoadFromFile(VeriYolu(QStringLiteral("cikti_fixture.prx"))));
        fRapor.Degisken(QStringLiteral("FirmaUnvani"), QStringLiteral("ÖRNEK TİCARET A.Ş."));
        // 10.25 × (1 + 2 + ... + 500)
        fRapor.Degisken(QStringLiteral("GenelToplam"), 10.25 * SatirSayisi * (SatirSayisi + 1) / 2);
        fRapor.DataSetBagla(&fCari, QStringLiteral("MasterData1"));
    }
    void TearDown() override { SetTasarimSemasi({}); }

    QString Yol(const QString &ad) const { return fKlasor.filePath(ad); }
};

// The page a row lands on.
int SatirinSayfasi(int satir)
{
    return (satir - 1) / SayfaBasinaSatir + 1;
}

TEST_F(CiktiFikstur, PdfMetniBeklenenSayfalarda)
{
    ASSERT_TRUE(fRapor.PrepareReport());
    ASSERT_EQ(int(fRapor.Hazir().Sayfalar.size()), BeklenenSayfa);
    const QString pdf = Yol(QStringLiteral("Cari Hesap Listesi.pdf"));
    QString hata;
    ASSERT_TRUE(DosyayaAktar(fRapor.Hazir(), pdf, {}, false, &hata)) << hata.toStdString();
    ASSERT_EQ(CiktiTest::PdfSayfaSayisi(pdf), BeklenenSayfa);

    std::vector<QString> sayfalar(BeklenenSayfa + 1);
    for (int s = 1; s <= BeklenenSayfa; ++s)
        sayfalar[s] = CiktiTest::PdfMetni(pdf, s);

    // Header and footer on every page, the footer with the right numbers.
    for (int s = 1; s <= BeklenenSayfa; ++s) {
        const QString &m = sayfalar[s];
        EXPECT_TRUE(m.contains(QRegularExpression(QStringLiteral("ÖRNEK TİCARET A\\.Ş\\.\\s+Cari Hesap Listesi"))))
            << s;
        EXPECT_TRUE(m.contains(QRegularExpression(QStringLiteral("Kod\\s+Adı\\s+Tutar\\s+Yazıyla")))) << s;
        EXPECT_TRUE(m.contains(QStringLiteral("Sayfa %1 / %2").arg(s).arg(BeklenenSayfa))) << s;
        EXPECT_EQ(m.count(QStringLiteral("Sayfa ")), 1) << s;
    }

    // Rows with their amount and its words on the page they belong to, and on no other.
    struct TSatir
    {
        int No;
        const char *Satir; // the line as pdftotext lays it out, blanks between the columns
    };
    const std::vector<TSatir> satirlar = {
        {1, "C-0001 Müşteri 1 10,25 On TL, YirmiBeş KR"},
        {49, "C-0049 Müşteri 49 502,25 BeşYüzİki TL, YirmiBeş KR"},
        {50, "C-0050 Müşteri 50 512,50 BeşYüzOnİki TL, Elli KR"},
        {100, "C-0100 Müşteri 100 1.025,00 BinYirmiBeş TL"},
        {491, "C-0491 Müşteri 491 5.032,75 BeşBinOtuzİki TL, YetmişBeş KR"},
        {500, "C-0500 Müşteri 500 5.125,00 BeşBinYüzYirmiBeş TL"},
    };
    for (const TSatir &r : satirlar) {
        QString desen = QRegularExpression::escape(QString::fromUtf8(r.Satir));
        desen.replace(QStringLiteral("\\ "), QStringLiteral("\\s+"));
        const QRegularExpression satir(QStringLiteral("(^|\\n)\\s*") + desen + QStringLiteral("\\s*(\\n|$)"));
        for (int s = 1; s <= BeklenenSayfa; ++s)
            EXPECT_EQ(sayfalar[s].contains(satir), s == SatirinSayfasi(r.No))
                << "row " << r.No << " page " << s << "\n"
                << (s == SatirinSayfasi(r.No) ? sayfalar[s].toStdString() : std::string());
    }

    // The summary after the last row, the total in words.
    EXPECT_TRUE(sayfalar[BeklenenSayfa].contains(QStringLiteral("Genel Toplam: 1.283.812,50")));
    EXPECT_TRUE(
        sayfalar[BeklenenSayfa].contains(QStringLiteral("Yalnız BirMilyonİkiYüzSeksenÜçBinSekizYüzOnİki TL, Elli KR")));
    for (int s = 1; s < BeklenenSayfa; ++s)
        EXPECT_FALSE(sayfalar[s].contains(QStringLiteral("Genel Toplam"))) << s;
}

TEST_F(CiktiFikstur, HerAktarimSayfaAraligiylaDosyasiniYazar)
{
    ASSERT_TRUE(fRapor.PrepareReport());
    const THazirRapor &hazir = fRapor.Hazir();
    for (TCiktiBicimi b : {TCiktiBicimi::PDF, TCiktiBicimi::Excel, TCiktiBicimi::Word, TCiktiBicimi::HTML,
                           TCiktiBicimi::XML, TCiktiBicimi::CSV, TCiktiBicimi::JPEG}) {
        const QString dosya = Yol(QStringLiteral("liste") + BicimUzantisi(b));
        QString hata;
        ASSERT_TRUE(DosyayaAktar(hazir, dosya, QStringLiteral("2,4-5"), false, &hata))
            << BicimAciklamasi(b).toStdString() << " " << hata.toStdString();
        if (b == TCiktiBicimi::JPEG) {
            EXPECT_EQ(JpegSayfaDosyalari(dosya),
                      (QStringList{Yol(QStringLiteral("liste.1.jpg")), Yol(QStringLiteral("liste.2.jpg")),
                                   Yol(QStringLiteral("liste.3.jpg"))}));
            continue;
        }
        EXPECT_GT(QFileInfo(dosya).size(), 1000) << BicimAciklamasi(b).toStdString();
    }
    // The text exports hold rows of pages 2, 4 and 5 only.
    for (const char *ad : {"liste.csv", "liste.html", "liste.xml"}) {
        QFile f(Yol(QLatin1String(ad)));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString icerik = QString::fromUtf8(f.readAll());
        EXPECT_TRUE(icerik.contains(QStringLiteral("C-0050"))) << ad;  // page 2
        EXPECT_TRUE(icerik.contains(QStringLiteral("C-0245"))) << ad;  // page 5
        EXPECT_FALSE(icerik.contains(QStringLiteral("C-0049"))) << ad; // page 1
        EXPECT_FALSE(icerik.contains(QStringLiteral("C-0100"))) << ad; // page 3
        EXPECT_FALSE(icerik.contains(QStringLiteral("C-0246"))) << ad; // page 6
    }
    EXPECT_EQ(CiktiTest::PdfSayfaSayisi(Yol(QStringLiteral("liste.pdf"))), 3);
    EXPECT_TRUE(CiktiTest::PdfMetni(Yol(QStringLiteral("liste.pdf")), 3)
                    .contains(QStringLiteral("Sayfa 5 / %1").arg(BeklenenSayfa)));
}

TEST_F(CiktiFikstur, YatayTasarimYatayBasilir)
{
    fRapor.Tasarim().Sayfalar.front().Yatay = true;
    ASSERT_TRUE(fRapor.PrepareReport());
    const QString pdf = Yol(QStringLiteral("yatay.pdf"));
    ASSERT_TRUE(DosyayaAktar(fRapor.Hazir(), pdf, QStringLiteral("1")));
    const QSizeF boyut = CiktiTest::PdfSayfaBoyutu(pdf, 1);
    EXPECT_NEAR(boyut.width(), 841.9, 1.0);
    EXPECT_NEAR(boyut.height(), 595.3, 1.0);
    // 190 mm of 277 mm of height: fewer rows a page, the first page's footer still on the paper.
    const QString metin = CiktiTest::PdfMetni(pdf, 1);
    EXPECT_TRUE(metin.contains(QStringLiteral("C-0001")));
    EXPECT_FALSE(metin.contains(QStringLiteral("C-0049")));
    EXPECT_TRUE(metin.contains(QRegularExpression(QStringLiteral("Sayfa 1 / \\d+"))));
}

} // namespace
