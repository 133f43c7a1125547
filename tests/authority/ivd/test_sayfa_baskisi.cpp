// The print of an embedded page on the real browser: Chromium's pages with the header and footer, read back from
// a PDF printer; and the preview shown over them.
#include "authority/sayfa/SayfaBaskisi.h"
#include "authority/sayfa/TarayiciSayfasi.h"
#include "framework/Velna.h"
#include "tests/authority/ivd/IvdTesti.h"
#include "tests/support/TestSunucu.h"

#include <QDate>
#include <QDialog>
#include <QPageRanges>
#include <QPdfDocument>
#include <QPdfSelection>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class SayfaBaskisi : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A page three sheets long, its address carrying a session token.
        Sunucu.Ekle("GET", "/belge",
                    TTestYaniti::Metin(200,
                                       "<html><head><meta charset='utf-8'><title>Beyan Özeti</title></head><body>"
                                       "<div style='height:2400px'>Birinci bölüm</div><p>Son bölüm</p></body></html>",
                                       "text/html; charset=utf-8"));
        ASSERT_TRUE(Sunucu.Baslat());
        Sayfa.Yukle(QUrl(Sunucu.Adres(u"/belge?token=GIZLI-123#son"_s)));
        ASSERT_TRUE(Sayfa.Bekle());
    }
    void TearDown() override { ModalYanitlayiciAta(nullptr); }

    TTestSunucu Sunucu;
    TTarayiciSayfasi Sayfa;
};

} // namespace

TEST_F(SayfaBaskisi, EveryPageCarriesTheTitleItsNumberTheAddressWithoutItsQueryAndTheDate)
{
    QTemporaryDir klasor;
    ASSERT_TRUE(klasor.isValid());
    // The texts of the pages printed onto a PDF printer with those page ranges.
    const auto yazdir = [&](const QPageRanges &araliklar) {
        const QString dosya = klasor.filePath(u"baski.pdf"_s);
        {
            QPrinter yazici(QPrinter::HighResolution);
            yazici.setOutputFormat(QPrinter::PdfFormat);
            yazici.setOutputFileName(dosya);
            yazici.setPageSize(QPageSize(QPageSize::A4));
            yazici.setPageOrientation(QPageLayout::Portrait);
            yazici.setPageRanges(araliklar);
            EXPECT_TRUE(SayfayiYazdir(Sayfa, &yazici));
        }
        QStringList metinler;
        QPdfDocument belge;
        EXPECT_EQ(belge.load(dosya), QPdfDocument::Error::None);
        for (int i = 0; i < belge.pageCount(); ++i) {
            metinler << belge.getAllText(i).text();
            const QSizeF boyut = belge.pagePointSize(i);
            EXPECT_GT(boyut.height(), boyut.width()) << "portrait";
            // the margins, where the header stands, are paper, not ink
            const QImage resim = belge.render(i, QSize(210, 297));
            for (const QPoint nokta : {QPoint(2, 2), QPoint(105, 3), QPoint(2, 294)}) {
                const QRgb renk = resim.pixel(nokta);
                EXPECT_TRUE(qAlpha(renk) == 0 || qGray(renk) > 200) << nokta.x() << "," << nokta.y();
            }
        }
        return metinler;
    };
    const QStringList hepsi = yazdir(QPageRanges());
    const int n = hepsi.size();
    ASSERT_GE(n, 2) << "the long page runs over more than one sheet";
    QPageRanges ikinci;
    ikinci.addPage(2);
    const QStringList yalnizIkinci = yazdir(ikinci);

    const QString adres = Sunucu.Adres(u"/belge"_s);
    const QString tarih = QDate::currentDate().toString(u"dd.MM.yyyy"_s);
    struct Durum
    {
        const char *ad;
        QStringList sayfalar;
        QList<int> numaralar;
    };
    QList<int> tumNumaralar;
    for (int i = 1; i <= n; ++i)
        tumNumaralar << i;
    for (const Durum &d :
         {Durum{"every page", hepsi, tumNumaralar}, Durum{"the second page only", yalnizIkinci, {2}}}) {
        SCOPED_TRACE(d.ad);
        ASSERT_EQ(d.sayfalar.size(), d.numaralar.size());
        for (int i = 0; i < d.sayfalar.size(); ++i) {
            const QString &metin = d.sayfalar[i];
            SCOPED_TRACE(metin.toStdString());
            EXPECT_TRUE(metin.contains(u"Beyan Özeti"_s));
            EXPECT_TRUE(metin.contains(u"Page %1 of %2"_s.arg(d.numaralar[i]).arg(n)));
            EXPECT_TRUE(metin.contains(adres));
            EXPECT_TRUE(metin.contains(tarih));
            EXPECT_FALSE(metin.contains(u"GIZLI"_s)) << "the token stays off the paper";
            EXPECT_FALSE(metin.contains(u"token"_s));
        }
    }
}

TEST_F(SayfaBaskisi, ThePreviewShowsThePagesInPortrait)
{
    int onizlemeler = 0, sayfalar = 0;
    QPageLayout::Orientation yon = QPageLayout::Landscape;
    ModalYanitlayiciAta([&](QDialog &d) {
        auto *o = qobject_cast<QPrintPreviewDialog *>(&d);
        if (!o)
            return int(QDialog::Rejected);
        ++onizlemeler;
        auto *w = o->findChild<QPrintPreviewWidget *>();
        if (w) {
            sayfalar = w->pageCount();
            yon = w->orientation();
        }
        return int(QDialog::Rejected);
    });
    QWidget ebeveyn;
    SayfaBaskiOnizlemesi(Sayfa, &ebeveyn);
    EXPECT_EQ(onizlemeler, 1);
    EXPECT_GE(sayfalar, 2);
    EXPECT_EQ(yon, QPageLayout::Portrait);
}
