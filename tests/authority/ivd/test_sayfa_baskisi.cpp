// The print of an embedded page on the real browser: Chromium's pages with the header and footer, read back from
// a PDF printer; and the preview shown over them.
#include "authority/sayfa/SayfaBaskisi.h"
#include "authority/sayfa/TarayiciSayfasi.h"
#include "framework/Velna.h"
#include "tests/authority/ivd/IvdTesti.h"
#include "tests/support/TestSunucu.h"

#include <QDate>
#include <QDialog>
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
    const QString dosya = klasor.filePath(u"baski.pdf"_s);
    {
        QPrinter yazici(QPrinter::HighResolution);
        yazici.setOutputFormat(QPrinter::PdfFormat);
        yazici.setOutputFileName(dosya);
        yazici.setPageSize(QPageSize(QPageSize::A4));
        yazici.setPageOrientation(QPageLayout::Portrait);
        ASSERT_TRUE(SayfayiYazdir(Sayfa, &yazici));
    }
    QPdfDocument belge;
    ASSERT_EQ(belge.load(dosya), QPdfDocument::Error::None);
    const int n = belge.pageCount();
    ASSERT_GE(n, 2) << "the long page runs over more than one sheet";
    const QString adres = Sunucu.Adres(u"/belge"_s);
    const QString tarih = QDate::currentDate().toString(u"dd.MM.yyyy"_s);
    for (int i = 0; i < n; ++i) {
        SCOPED_TRACE(i);
        const QString metin = belge.getAllText(i).text();
        EXPECT_TRUE(metin.contains(u"Beyan Özeti"_s)) << metin.toStdString();
        EXPECT_TRUE(metin.contains(u"Page %1 of %2"_s.arg(i + 1).arg(n))) << metin.toStdString();
        EXPECT_TRUE(metin.contains(adres)) << metin.toStdString();
        EXPECT_TRUE(metin.contains(tarih)) << metin.toStdString();
        EXPECT_FALSE(metin.contains(u"GIZLI"_s)) << "the token stays off the paper: " << metin.toStdString();
        EXPECT_FALSE(metin.contains(u"token"_s)) << metin.toStdString();
        const QSizeF boyut = belge.pagePointSize(i);
        EXPECT_GT(boyut.height(), boyut.width()) << "portrait";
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
