// Printing without a dialog: the page list, the page selection, copies and collating, and the paper of every
// page, checked on a printer that writes a PDF file.

#include "components/rapor/cikti/RaporYazici.h"

#include <QFile>
#include <QPrinter>
#include <QSizeF>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace CiktiTest {
QString PdfMetni(const QString &Pdf, int Sayfa);
int PdfSayfaSayisi(const QString &Pdf);
QSizeF PdfSayfaBoyutu(const QString &Pdf, int Sayfa);
Rapor::THazirRapor NumaraliRapor(int SayfaSayisi, const std::vector<int> &YatayOlanlar);
std::vector<int> PdfSayfaNumaralari(const QString &Pdf);
} // namespace CiktiTest

using namespace Rapor;

namespace {

struct TListeDurumu
{
    const char *Metin;
    int SayfaSayisi;
    std::vector<int> Beklenen; // empty: refused
};

TEST(CiktiSayfaListesi, ListeCozulur)
{
    const std::vector<TListeDurumu> durumlar = {
        {"", 3, {1, 2, 3}},
        {"   ", 2, {1, 2}},
        {"1,3,5-12", 20, {1, 3, 5, 6, 7, 8, 9, 10, 11, 12}},
        {" 2 - 4 , 7 ", 10, {2, 3, 4, 7}},
        {"3,1,3", 5, {1, 3}},
        {"1,,2,", 5, {1, 2}},
        {"5-", 7, {5, 6, 7}},
        {"18-25", 20, {18, 19, 20}},     // a range past the end stops at the last page
        {"2,40", 3, {2}},                // a page past the end is left out
        {"1-99999999999", 3, {1, 2, 3}}, // more digits than any page count
        {"4-4", 5, {4}},
        {"25", 20, {}}, // nothing of the report remains
        {"3-1", 5, {}},
        {"0", 5, {}},
        {"0-2", 5, {}},
        {"-5", 5, {}},
        {"1-2-3", 5, {}},
        {"1;3", 5, {}},
        {"bir", 5, {}},
        {"1.5", 5, {}},
        {"1 2", 5, {}},
        {"1", 0, {}}, // an empty report
    };
    for (const TListeDurumu &d : durumlar) {
        std::vector<int> sayfalar{99};
        QString hata;
        const bool sonuc = SayfaListesiniCoz(QString::fromUtf8(d.Metin), d.SayfaSayisi, sayfalar, &hata);
        EXPECT_EQ(sonuc, !d.Beklenen.empty()) << d.Metin;
        EXPECT_EQ(sayfalar, d.Beklenen) << d.Metin;
        EXPECT_EQ(hata.isEmpty(), sonuc) << d.Metin << " " << hata.toStdString();
    }
}

TEST(CiktiSayfaListesi, TekCiftVeSayfaAraligiSecimi)
{
    struct TDurum
    {
        const char *Liste;
        TSayfaTipi Tip;
        std::vector<int> Beklenen;
    };
    const std::vector<TDurum> durumlar = {
        {"", TSayfaTipi::Tumu, {1, 2, 3, 4, 5}}, {"", TSayfaTipi::Tekler, {1, 3, 5}}, {"", TSayfaTipi::Ciftler, {2, 4}},
        {"2-5", TSayfaTipi::Tekler, {3, 5}},     {"1,3", TSayfaTipi::Ciftler, {}}, // no even page among them
    };
    for (const TDurum &d : durumlar) {
        TYazdirmaSecenekleri s;
        s.Sayfalar = QString::fromUtf8(d.Liste);
        s.SayfaTipi = d.Tip;
        std::vector<int> sayfalar;
        QString hata;
        EXPECT_EQ(SecilenSayfalar(s, 5, sayfalar, &hata), !d.Beklenen.empty()) << d.Liste;
        EXPECT_EQ(sayfalar, d.Beklenen) << d.Liste;
    }

    EXPECT_EQ(SayfaNumaralariMetni(TSayfaAraligi::Tum, QStringLiteral("3"), QStringLiteral("1-2")), QString());
    EXPECT_EQ(SayfaNumaralariMetni(TSayfaAraligi::Gecerli, QStringLiteral(" 3 "), QStringLiteral("1-2")),
              QStringLiteral("3"));
    EXPECT_EQ(SayfaNumaralariMetni(TSayfaAraligi::Gecerli, QStringLiteral(" "), QStringLiteral("1-2")), QString());
    EXPECT_EQ(SayfaNumaralariMetni(TSayfaAraligi::Aralik, QStringLiteral("3"), QStringLiteral("1-2")),
              QStringLiteral("1-2"));
}

class CiktiYazdirma : public ::testing::Test
{
protected:
    QTemporaryDir fKlasor;
    QString Yol(const QString &ad) const { return fKlasor.filePath(ad); }

    // Prints to a PDF file and answers the "Sayfa n" numbers of its pages in order.
    std::vector<int> Yazdir(const THazirRapor &rapor, const TYazdirmaSecenekleri &s, const QString &ad,
                            QString *hata = nullptr)
    {
        QPrinter yazici(QPrinter::HighResolution);
        yazici.setOutputFormat(QPrinter::PdfFormat);
        yazici.setOutputFileName(Yol(ad));
        QString h;
        if (!Rapor::Yazdir(yazici, rapor, s, &h)) {
            if (hata)
                *hata = h;
            return {};
        }
        return CiktiTest::PdfSayfaNumaralari(Yol(ad));
    }
};

TEST_F(CiktiYazdirma, SecilenSayfalarKopyalarVeHarmanlama)
{
    const THazirRapor rapor = CiktiTest::NumaraliRapor(6, {});
    struct TDurum
    {
        const char *Liste;
        TSayfaTipi Tip;
        int Kopya;
        bool Harmanla;
        std::vector<int> Beklenen; // 0: a blank page
        TDuplex Duplex = TDuplex::Tek;
    };
    const std::vector<TDurum> durumlar = {
        {"", TSayfaTipi::Tumu, 1, true, {1, 2, 3, 4, 5, 6}},
        {"1,3,5-12", TSayfaTipi::Tumu, 1, true, {1, 3, 5, 6}},
        {"2-5", TSayfaTipi::Ciftler, 1, true, {2, 4}},
        {"", TSayfaTipi::Tekler, 1, true, {1, 3, 5}},
        {"1-2", TSayfaTipi::Tumu, 2, true, {1, 2, 1, 2}},
        {"1-2", TSayfaTipi::Tumu, 3, false, {1, 1, 1, 2, 2, 2}},
        {"4", TSayfaTipi::Tumu, 0, true, {4}}, // fewer than one copy prints one
        // Two-sided: every collated copy of an odd page count starts on a sheet of its own.
        {"1-3", TSayfaTipi::Tumu, 2, true, {1, 2, 3, 0, 1, 2, 3}, TDuplex::UzunKenar},
        {"1-2", TSayfaTipi::Tumu, 2, true, {1, 2, 1, 2}, TDuplex::KisaKenar},
    };
    int i = 0;
    for (const TDurum &d : durumlar) {
        TYazdirmaSecenekleri s;
        s.Sayfalar = QString::fromUtf8(d.Liste);
        s.SayfaTipi = d.Tip;
        s.Kopya = d.Kopya;
        s.Harmanla = d.Harmanla;
        s.Duplex = d.Duplex;
        QString hata;
        EXPECT_EQ(Yazdir(rapor, s, QStringLiteral("baski%1.pdf").arg(i++), &hata), d.Beklenen)
            << d.Liste << " " << hata.toStdString();
    }
}

TEST_F(CiktiYazdirma, HerSayfaKendiKagitYonundeBasilir)
{
    const THazirRapor rapor = CiktiTest::NumaraliRapor(3, {2});
    TYazdirmaSecenekleri s;
    s.Duplex = TDuplex::UzunKenar;
    ASSERT_EQ(Yazdir(rapor, s, QStringLiteral("yonler.pdf")), (std::vector<int>{1, 2, 3}));
    for (int sayfa : {1, 3}) {
        const QSizeF boyut = CiktiTest::PdfSayfaBoyutu(Yol(QStringLiteral("yonler.pdf")), sayfa);
        EXPECT_NEAR(boyut.width(), 595.3, 1.0) << sayfa;
        EXPECT_NEAR(boyut.height(), 841.9, 1.0) << sayfa;
    }
    const QSizeF yatay = CiktiTest::PdfSayfaBoyutu(Yol(QStringLiteral("yonler.pdf")), 2);
    EXPECT_NEAR(yatay.width(), 841.9, 1.0);
    EXPECT_NEAR(yatay.height(), 595.3, 1.0);
    // The text near the right edge of the landscape page is on the paper, not cut off.
    EXPECT_TRUE(CiktiTest::PdfMetni(Yol(QStringLiteral("yonler.pdf")), 2).contains(QStringLiteral("Sağ kenar")));
}

TEST_F(CiktiYazdirma, YazdirilamayanIstekHataVerir)
{
    QString hata;
    TYazdirmaSecenekleri s;
    EXPECT_TRUE(Yazdir(THazirRapor{}, s, QStringLiteral("bos.pdf"), &hata).empty());
    EXPECT_FALSE(hata.isEmpty());
    EXPECT_FALSE(QFile::exists(Yol(QStringLiteral("bos.pdf"))));

    s.Sayfalar = QStringLiteral("9");
    hata.clear();
    EXPECT_TRUE(Yazdir(CiktiTest::NumaraliRapor(2, {}), s, QStringLiteral("yok.pdf"), &hata).empty());
    EXPECT_TRUE(hata.contains(QStringLiteral("2 sayfa"))) << hata.toStdString();
    EXPECT_FALSE(QFile::exists(Yol(QStringLiteral("yok.pdf"))));

    // A printer the system does not know prints nothing and names itself.
    TYazdirmaSecenekleri bilinmeyen;
    bilinmeyen.Yazici = QStringLiteral("Olmayan Yazıcı 4711");
    hata.clear();
    EXPECT_FALSE(YaziciyaGonder(CiktiTest::NumaraliRapor(1, {}), bilinmeyen, &hata));
    EXPECT_TRUE(hata.contains(bilinmeyen.Yazici)) << hata.toStdString();
}

} // namespace
