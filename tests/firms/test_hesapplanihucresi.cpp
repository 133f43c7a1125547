#include "firms/HesapPlaniHucresi.h"

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QStandardItemModel>
#include <QTableView>
#include <gtest/gtest.h>

namespace {

enum { kKod, kAd, kBayrak };

// A chart grid whose code column is drawn by the delegate; the font colour is (13, 20, 32), so that its shade
// lightened by 48 is (61, 68, 80), and every mixed channel stays clear of a half.
class HesapPlaniHucresiTesti : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const struct
        {
            QString kod, ad;
            int bayrak;
        } hesaplar[] = {{"100", "KASA", 0},
                        {"100 01", "MERKEZ KASA", 0},
                        {"100.01.001", "TL KASA", 8},
                        {"", "BAŞLIKSIZ", 0},
                        {"İŞ 01", "İŞ AVANSLARI", 0}};
        Model.setColumnCount(3);
        for (const auto &h : hesaplar)
            Model.appendRow({new QStandardItem(h.kod), new QStandardItem(h.ad), new QStandardItem()});
        for (int i = 0; i < Model.rowCount(); ++i)
            Model.setData(Model.index(i, kBayrak), hesaplar[i].bayrak);
        Gorunum.setModel(&Model);
        Gorunum.resize(800, 300);
        Gorunum.setColumnWidth(kKod, 400);
        Temsilci = new THesapPlaniHucreTemsilcisi(kBayrak, kAd, kKod, &Gorunum);
        Gorunum.setItemDelegateForColumn(kKod, Temsilci);
        QPalette renkler = Gorunum.palette();
        renkler.setColor(QPalette::Text, QColor(13, 20, 32));
        renkler.setColor(QPalette::HighlightedText, Qt::white);
        Gorunum.setPalette(renkler);
    }

    QStyleOptionViewItem Secenek(int satir, bool secili = false) const
    {
        QStyleOptionViewItem s;
        s.initFrom(&Gorunum);
        s.widget = &Gorunum;
        s.rect = Gorunum.visualRect(Model.index(satir, kKod));
        if (secili)
            s.state |= QStyle::State_Selected;
        return s;
    }
    THesapPlaniHucresi Hucre(int satir, bool secili = false) const
    {
        return Temsilci->Hucre(Secenek(satir, secili), Model.index(satir, kKod));
    }

    QStandardItemModel Model;
    QTableView Gorunum;
    THesapPlaniHucreTemsilcisi *Temsilci = nullptr;
};

// Fonts and colours by level and flag: first level bold in the blue-green mixes, deeper levels in the light shade
// (with yellow and red for flag bit 3), the code bold and the name regular; selected cells start from the
// highlighted text colour.
TEST_F(HesapPlaniHucresiTesti, FontAndColourByLevel)
{
    const struct
    {
        const char *ad;
        int satir;
        bool secili;
        int seviye;
        bool adKalin;
        QColor kodRengi, adRengi;
    } durumlar[] = {
        {"level 1", 0, false, 1, true, QColor(25, 72, 80), QColor(32, 61, 71)},
        {"level 2", 1, false, 2, false, QColor(61, 68, 80), QColor(61, 68, 80)},
        {"level 3, flag bit 3", 2, false, 3, false, QColor(158, 98, 40), QColor(158, 98, 40)},
        {"empty code", 3, false, 0, true, QColor(25, 72, 80), QColor(32, 61, 71)},
        {"level 2 selected", 1, true, 2, false, QColor(255, 255, 255), QColor(255, 255, 255)},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.ad);
        const THesapPlaniHucresi c = Hucre(d.satir, d.secili);
        EXPECT_EQ(c.Seviye, d.seviye);
        EXPECT_EQ(c.Ad, Model.index(d.satir, kAd).data().toString());
        EXPECT_TRUE(c.KodYazisi.bold());
        EXPECT_EQ(c.AdYazisi.bold(), d.adKalin);
        EXPECT_EQ(c.KodRengi, d.kodRengi);
        EXPECT_EQ(c.AdRengi, d.adRengi);
    }
}

// The code is indented 32 pixels a level (an empty code not left of the cell), the name starts 16 pixels after
// the code's width, and both are cut at the cell's right edge.
TEST_F(HesapPlaniHucresiTesti, CodeIndentedAndNameBesideIt)
{
    for (const int satir : {0, 1, 2, 3}) {
        const THesapPlaniHucresi c = Hucre(satir);
        const QRect hucre = Gorunum.visualRect(Model.index(satir, kKod));
        const int girinti = std::max(0, c.Seviye - 1) * 32;
        const int kodGenisligi = QFontMetrics(c.KodYazisi).horizontalAdvance(c.Kod);
        EXPECT_EQ(c.KodAlani, QRect(hucre.left() + girinti, hucre.top(), kodGenisligi, hucre.height())) << satir;
        EXPECT_EQ(c.AdAlani.left(), c.KodAlani.left() + kodGenisligi + 16) << satir;
        EXPECT_EQ(c.AdAlani.width(), QFontMetrics(c.AdYazisi).horizontalAdvance(c.Ad)) << satir;
        EXPECT_EQ(c.AdAlani.height(), hucre.height());
    }

    Gorunum.setColumnWidth(kKod, 70);
    const THesapPlaniHucresi c = Hucre(2);
    const QRect hucre = Gorunum.visualRect(Model.index(2, kKod));
    EXPECT_LE(c.KodAlani.right(), hucre.right());
    EXPECT_EQ(c.KodAlani.left(), hucre.left() + 64);
    EXPECT_EQ(c.AdAlani.width(), 0);
}

// The typed search text is drawn over the code of the selected row only, when the code starts with it after
// Turkish lower-casing.
TEST_F(HesapPlaniHucresiTesti, SearchTextOverTheSelectedCode)
{
    const struct
    {
        QString arama;
        int satir;
        bool secili;
        bool gosterilir;
    } durumlar[] = {{"100 0", 1, true, true}, {"100 0", 1, false, false}, {"101", 1, true, false},
                    {"", 1, true, false},     {"iş", 4, true, true},      {"100 011", 1, true, false}};
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.arama.toStdString());
        Gorunum.setProperty(ArtimliAramaMetniOzelligi, d.arama);
        const THesapPlaniHucresi c = Hucre(d.satir, d.secili);
        EXPECT_EQ(c.AramaMetni, d.gosterilir ? d.arama : QString());
        if (d.gosterilir) {
            EXPECT_EQ(c.AramaAlani.left(), c.KodAlani.left());
            EXPECT_EQ(c.AramaAlani.width(), QFontMetrics(c.KodYazisi).horizontalAdvance(d.arama));
            EXPECT_EQ(c.AramaZemini, QApplication::palette().color(QPalette::Highlight));
        }
    }

    // Painting the cell through the delegate marks it drawn.
    QImage resim(800, 300, QImage::Format_ARGB32);
    QPainter tuval(&resim);
    bool tamam = false;
    QStyleOptionViewItem s = Secenek(1, true);
    s.index = Model.index(1, kKod);
    s.font = Gorunum.font();
    s.palette = Gorunum.palette();
    HesapPlaniHucreCiz(&Gorunum, &tuval, s, kBayrak, kAd, kKod, tamam);
    EXPECT_TRUE(tamam);
}

} // namespace
