/*
 * Checks the rich text label from its RTF converter up to the finished control, and then the
 * sample panel that contains one. Captions end up in a text document, and the tests read the plain
 * text and character formats there instead of comparing markup. Size tests rely on order: wrapping
 * or automatic sizing is set before the caption, since a new caption can resize the label at once.
 */
#include "components/kontroller/OrnekPanel_K1.h"
#include "components/kontroller/ZenginEtiket.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

TEST(ZenginEtiket, RtfAltKumesi)
{
    QTextDocument belge;
    // \'fd is ı in the Turkish code page, and \fs counts half points, so 32 means 16 points. One
    // space after a control word belongs to the word, so of the two after \b0 one remains as text.
    belge.setHtml(RtfdenHtmle(u"{\\rtf1\\ansi{\\fonttbl{\\f0 Tahoma;}}{\\colortbl;\\red255\\green0\\blue0;}"
                              u"\\b Kal\\'fdn\\b0  \\i e\\i0  \\ul a\\ulnone\\par\\cf1\\fs32 K\\cf0 x}"_s));
    EXPECT_EQ(belge.toPlainText(), u"Kalın e a\nKx"_s);
    auto bicim = [&](int konum) {
        QTextCursor c(&belge);
        // charFormat describes the character before the cursor, so the cursor goes one past the
        // wanted one.
        c.setPosition(konum + 1);
        return c.charFormat();
    };
    EXPECT_TRUE(bicim(0).font().bold());
    EXPECT_FALSE(bicim(6).font().bold());
    EXPECT_TRUE(bicim(6).font().italic());
    EXPECT_TRUE(bicim(8).font().underline());
    EXPECT_EQ(bicim(10).foreground().color(), QColor(255, 0, 0));
    EXPECT_EQ(bicim(10).font().pointSizeF(), 16.0);
    EXPECT_NE(bicim(11).foreground().color(), QColor(255, 0, 0));
    EXPECT_TRUE(RtfMi(u"  {\\rtf1 x}"_s));
    EXPECT_FALSE(RtfMi(u"<b>x</b>"_s));
}

TEST(ZenginEtiket, MetinTurleri)
{
    TvxRtfLabel etiket;
    etiket.setCaption(u"<b>kalın</b>"_s);
    EXPECT_EQ(etiket.Document()->toPlainText(), u"kalın"_s);
    // A lone < does not make the text HTML; the list entries become separate lines.
    etiket.setCaption(QStringList{u"a < b"_s, u"ikinci"_s});
    EXPECT_EQ(etiket.Document()->toPlainText(), u"a < b\nikinci"_s);
    etiket.setCaption(u"{\\rtf1 d\\par e}"_s);
    EXPECT_EQ(etiket.Document()->toPlainText(), u"d\ne"_s);
}

TEST(ZenginEtiket, YakinlastirmaSinirlari)
{
    TvxRtfLabel etiket;
    // Zero means the normal 100 and is not pulled up to the lower limit; other values are held
    // between 2 and 6400.
    struct
    {
        int Deger, Sonuc;
    } durumlar[] = {{1, 2}, {10000, 6400}, {0, 100}, {250, 250}, {-5, 2}};
    for (const auto &d : durumlar) {
        etiket.setZoom(d.Deger);
        EXPECT_EQ(etiket.Zoom(), d.Sonuc) << d.Deger;
    }
}

TEST(ZenginEtiket, DosyadanYuklemeGuncellemeyiBekler)
{
    TvxRtfLabel etiket;
    etiket.setCaption(u"eski"_s);
    QTemporaryDir klasor;
    const QString yol = klasor.filePath(u"metin.rtf"_s);
    QFile f(yol);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("{\\rtf1 yeni \\'fe}\r\n");
    // Closing writes out the buffered bytes, which the label then reads through its own access to
    // the file.
    f.close();
    ASSERT_TRUE(etiket.LoadFromFile(yol));
    // Loading succeeded, but the document keeps the old text until UpdateText.
    EXPECT_EQ(etiket.Document()->toPlainText(), u"eski"_s);
    etiket.UpdateText();
    EXPECT_EQ(etiket.Document()->toPlainText(), u"yeni ş"_s);
    EXPECT_FALSE(etiket.LoadFromFile(klasor.filePath(u"yok.rtf"_s)));
}

TEST(ZenginEtiket, OtomatikBoyKurallari)
{
    TvxRtfLabel etiket;
    etiket.setCaption(u"kısa"_s);
    const QSize kisa = etiket.size();
    etiket.setCaption(u"çok daha uzun bir metin satırı"_s);
    EXPECT_GT(etiket.width(), kisa.width());

    // One pixel wider without word wrap is taken as the old width.
    const int genislik = etiket.width();
    etiket.DoAutoSize(genislik + 1, etiket.height());
    EXPECT_EQ(etiket.width(), genislik);
    etiket.DoAutoSize(genislik + 2, etiket.height());
    EXPECT_EQ(etiket.width(), genislik + 2);

    // Padding adds to the height by the zoom.
    etiket.Padding().SetRect(0, 10, 0, 10);
    etiket.setZoom(200);
    etiket.DoAutoSize(50, 20);
    // Top and bottom padding make 20, doubled to 40 by the zoom of 200.
    EXPECT_EQ(etiket.height(), 20 + 40);

    // With word wrap a longer text makes the label taller, never wider.
    TvxRtfLabel sarili;
    sarili.setWordWrap(true);
    sarili.resize(80, 17);
    sarili.setCaption(u"bir"_s);
    const QSize once = sarili.size();
    sarili.setCaption(QString(u"kelime "_s).repeated(20));
    EXPECT_EQ(sarili.width(), once.width());
    EXPECT_GT(sarili.height(), once.height());

    // Inside an update the padding takes effect once at the end.
    TvxRtfLabel dolgulu;
    dolgulu.setCaption(u"x"_s);
    const int yukseklik = dolgulu.height();
    dolgulu.Padding().BeginUpdate();
    dolgulu.Padding().setTop(5);
    dolgulu.Padding().setBottom(5);
    EXPECT_EQ(dolgulu.height(), yukseklik);
    dolgulu.Padding().EndUpdate();
    // At the normal zoom 5 + 5 adds exactly 10.
    EXPECT_EQ(dolgulu.height(), yukseklik + 10);

    TvxRtfLabel sabit;
    sabit.setAutoSize(false);
    sabit.setCaption(QString(u"uzun "_s).repeated(30));
    // With automatic sizing off, even a long caption leaves the starting size.
    EXPECT_EQ(sabit.size(), QSize(65, 17));
}

TEST(ZenginEtiket, OrnekPanelKurulur)
{
    // The panel is owned here, and its child widgets are destroyed with it.
    std::unique_ptr<QWidget> panel(AyarKontrolleriOrnekPaneli());
    panel->resize(600, 300);
    const QImage resim = panel->grab().toImage();
    EXPECT_FALSE(resim.isNull());
    // Children are looked up by object name, so renaming one in the panel breaks these checks.
    auto *etiket = panel->findChild<TvxRtfLabel *>(u"ZenginEtiket"_s);
    ASSERT_TRUE(etiket);
    EXPECT_TRUE(etiket->Document()->toPlainText().startsWith(u"Beyanname son günü"_s));
    EXPECT_TRUE(panel->findChild<QObject *>(u"Ayar1"_s));
    EXPECT_TRUE(panel->findChild<QWidget *>(u"DibResmi"_s));
}
