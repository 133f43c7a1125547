// Printer settings over a real Qt printer writing PDF: paper sizes and dimensions, the paper list, settings the
// printer does not declare, writing changed settings back, the printer proportions of the report field.

#include "components/rapor/alan/PrinterSettings.h"
#include "components/rapor/alan/RaporAlani.h"

#include <QPageSize>
#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Rapor;

namespace {

struct TPdfYazici
{
    QTemporaryDir klasor;
    QPrinter yazici{QPrinter::HighResolution};
    TPdfYazici()
    {
        yazici.setOutputFormat(QPrinter::PdfFormat);
        yazici.setOutputFileName(klasor.filePath("cikti.pdf"));
        yazici.setPageSize(QPageSize(QPageSize::A4));
    }
};

} // namespace

TEST(PrinterSettings, A4BoyutlariHerYonde)
{
    TPdfYazici y;
    TPrinterSettings s(&y.yazici);
    EXPECT_EQ(s.PaperSize(), A4);
    EXPECT_EQ(s.PaperWidth(), 2100);
    EXPECT_EQ(s.PaperLength(), 2970);
    EXPECT_EQ(s.Orientation(), poPortrait);
    s.setOrientation(poLandscape);
    EXPECT_EQ(s.Orientation(), poLandscape);
    EXPECT_EQ(s.PaperWidth(), 2100);
    EXPECT_EQ(s.PaperLength(), 2970);
    EXPECT_EQ(s.PixelsPerX(), y.yazici.resolution());
    EXPECT_EQ(s.MaxExtentX(), 0);
    EXPECT_EQ(s.MemoryLimit, 250000);

    // A printer read in landscape reports landscape and still the A4 table dimensions.
    y.yazici.setPageOrientation(QPageLayout::Landscape);
    TPrinterSettings yatay(&y.yazici);
    EXPECT_EQ(yatay.Orientation(), poLandscape);
    EXPECT_EQ(yatay.PaperWidth(), 2100);
    EXPECT_EQ(yatay.PaperLength(), 2970);
}

TEST(PrinterSettings, KagitTablolari)
{
    const QList<std::tuple<int, double, double, QString>> tablo = {
        {1, 215.9, 279.4, "Letter"},    {8, 297, 420, "A3"},     {9, 210, 297, "A4"},
        {11, 148, 210, "A5"},           {35, 176, 125, "EnvB6"}, {66, 420, 594, "A2"},
        {68, 445, 322, "A3ExtraTrans"}, {69, 0, 0, "Özel"},
    };
    for (const auto &[no, en, boy, ad] : tablo) {
        EXPECT_DOUBLE_EQ(KagitBoyutuMm(no).first, en) << no;
        EXPECT_DOUBLE_EQ(KagitBoyutuMm(no).second, boy) << no;
        EXPECT_EQ(KagitAdi(no), ad) << no;
    }
    EXPECT_EQ(KagitKodu(9), 9);
    EXPECT_EQ(KagitKodu(69), 256);
    EXPECT_EQ(BolmeKodu(First), 1);
    EXPECT_EQ(BolmeKodu(Cassette), 14);
    EXPECT_EQ(BolmeKodu(Last), 14);
}

TEST(PrinterSettings, DesteklenenKagitlarVeListe)
{
    TPdfYazici y;
    TPrinterSettings s(&y.yazici);
    EXPECT_TRUE(s.GetPaperSizeSupported(A4));
    EXPECT_TRUE(s.GetPaperSizeSupported(Letter));
    EXPECT_TRUE(s.GetPaperSizeSupported(OzelKagit));
    EXPECT_FALSE(s.GetPaperSizeSupported(0));
    ASSERT_FALSE(s.PaperList().isEmpty());
    EXPECT_EQ(s.PaperList().last(), qMakePair(QStringLiteral("Özel"), 69));
    EXPECT_TRUE(s.PaperList().contains(qMakePair(QStringLiteral("A4"), 9)));
    for (qsizetype i = 1; i < s.PaperList().size(); ++i)
        EXPECT_LT(s.PaperList()[i - 1].second, s.PaperList()[i].second);
    s.setPaperSize(A3);
    EXPECT_EQ(s.PaperSize(), A3);
    EXPECT_EQ(s.PaperLength(), 4200);
    s.setPaperSize(0);
    EXPECT_EQ(s.PaperSize(), 0);
}

TEST(PrinterSettings, BildirilmeyenAyarlarDegismez)
{
    TPdfYazici y;
    TPrinterSettings s(&y.yazici);
    // A file printer has no duplex unit, no bins and no scale.
    EXPECT_FALSE(s.Duplex());
    s.setDuplex(true);
    EXPECT_FALSE(s.Duplex());
    s.setOutputBin(Lower);
    EXPECT_EQ(s.OutputBin(), First);
    s.setScale(50);
    EXPECT_EQ(s.Scale(), 100);
    s.setCopies(3);
    EXPECT_EQ(s.Copies(), 3);
}

TEST(PrinterSettings, OzelKagitUygulanir)
{
    TPdfYazici y;
    TPrinterSettings s(&y.yazici);
    s.setPaperSize(OzelKagit);
    s.setPaperWidth(1000);
    s.setPaperLength(1500);
    s.setCopies(2);
    s.Color = true;
    s.PrintQuality = pqDRAFT;
    s.ApplySettings();
    const TCihazModu &dm = s.CihazModu();
    EXPECT_EQ(dm.PaperSize, 256);
    EXPECT_EQ(dm.PaperWidth, 1000);
    EXPECT_EQ(dm.PaperLength, 1500);
    EXPECT_EQ(dm.Copies, 2);
    EXPECT_EQ(dm.Color, 2);
    EXPECT_EQ(dm.Duplex, 1);
    EXPECT_EQ(dm.PrintQuality, -1);
    EXPECT_TRUE(dm.Bildirir(TCihazModu::dmPaperWidth));
    const QSizeF mm = y.yazici.pageLayout().pageSize().size(QPageSize::Millimeter);
    EXPECT_NEAR(mm.width(), 100, 0.1);
    EXPECT_NEAR(mm.height(), 150, 0.1);
    EXPECT_EQ(y.yazici.copyCount(), 2);

    // Read again, the printer reports the custom size.
    TPrinterSettings tekrar(&y.yazici);
    EXPECT_EQ(tekrar.PaperSize(), OzelKagit);
    EXPECT_NEAR(tekrar.PaperWidth(), 1000, 2);
}

TEST(PrinterSettings, OlaylarIptalEder)
{
    TPdfYazici y;
    TPrinterSettings s(&y.yazici);
    s.setPaperSize(A5);
    int cagri = 0;
    s.OnApplyPrinterSettings = [&](TPrinterSettings *, bool &iptal, TCihazModu *dm) {
        ++cagri;
        EXPECT_EQ(dm->PaperSize, 11);
        iptal = true;
    };
    s.ApplySettings();
    EXPECT_EQ(cagri, 1);
    // Cancelled: the printer keeps A4.
    EXPECT_EQ(y.yazici.pageLayout().pageSize().id(), QPageSize::A4);
    s.OnApplyPrinterSettings = nullptr;
    s.ApplySettings();
    EXPECT_EQ(y.yazici.pageLayout().pageSize().id(), QPageSize::A5);
}

TEST(PrinterSettings, YaziciOranlari)
{
    const TYaziciOranlari o = TRaporAlani::PrinterOranlari();
    TPrinterSettings s;
    EXPECT_GT(o.X, 0);
    EXPECT_EQ(o.X, float(s.PixelsPerX()));
    EXPECT_EQ(o.PageWidth, s.PaperWidth());
    EXPECT_EQ(o.PageHeight, s.PaperLength());
    EXPECT_EQ(o.KagitTipi, quint8(s.PaperSize()));
    EXPECT_FLOAT_EQ(o.EkranSayfaUzunlugu, (o.YatayYerlesim ? o.PageWidth : o.PageHeight) / 10.0f);
    EXPECT_FLOAT_EQ(o.AltBosluk, o.Yazilamaz_Y / 10.0f);
}
