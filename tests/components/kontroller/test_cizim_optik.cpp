/*
 * Checks the boxed entry field TOptikGiris from its free functions up to the live widget.
 * Character placement, number clean-up and box geometry are tested as plain functions first. The
 * drawing tests then render the widget and look up pixels at positions computed with OptikKutular,
 * so they lean on the geometry test being right. The editing tests run in a shown window, because
 * what they check is how focus moves between neighbouring fields and what the text becomes on
 * leaving.
 */
#include "components/kontroller/KutuluOptikGiris.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// With DrawChildren alone Qt does not paint the widget's window background, so magenta remains
// wherever the widget's own painting leaves a pixel untouched.
QImage Ciz(QWidget *w)
{
    QImage resim(w->size(), QImage::Format_RGB32);
    resim.fill(Qt::magenta);
    w->render(&resim, QPoint(), QRegion(), QWidget::DrawChildren);
    return resim;
}

// Tells whether a box holds ink. Both ranges leave out their end, matching a box that runs from
// Sol up to but not including Sag. Silver (192) and white lie well above the grey limit of 100, so
// neither the gaps nor an empty box count as ink.
bool KoyuVar(const QImage &resim, int x0, int x1, int y0, int y1)
{
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (qGray(resim.pixel(x, y)) < 100)
                return true;
    return false;
}

} // namespace

TEST(OptikGiris, KutularinKarakterleri)
{
    // The result has one character per box, whole boxes first, then decimals, without the comma.
    // "123456,5" with 11 and 2 gives five blanks, "123456" and "50", 13 in total. "12,999" rounds
    // at two decimals to 13,00 and becomes "1300". Text too long for its boxes loses its end, so
    // "123456789" in five boxes keeps "12345", while with no boxes "X" comes back whole.
    struct Durum
    {
        QString metin;
        int karakter, ondalik;
        bool sifir;
        TYanastir yanastir;
        QString beklenen;
    } durumlar[] = {
        {"123456,5", 11, 2, false, ynSag, "     12345650"},
        {"", 11, 2, false, ynSag, "             "},
        {"0", 11, 2, true, ynSag, "          000"},
        {"12,999", 5, 2, false, ynSol, "1300   "},
        // the carry of a negative amount goes away from zero
        {"-12,999", 5, 2, false, ynSol, "-1300  "},
        // a half on the digits as written, where a double has 0,28499...
        {"1,285", 3, 2, false, ynSag, "  129"},
        {"12.5", 4, 1, false, ynSag, "  125"},
        {"5", 3, 2, false, ynSag, "  500"},
        {",5", 3, 2, false, ynSag, "   50"},
        {"0,5", 3, 2, false, ynSag, "   50"},
        {"İZMİR", 8, 0, false, ynSol, "İZMİR   "},
        {"ABC", 5, 0, false, ynSag, "  ABC"},
        {"123456789", 5, 0, false, ynSag, "12345"},
        {"1,2,3", 4, 0, false, ynSol, "1,2,"},
        {"X", 0, 0, false, ynSol, "X"},
    };
    for (const Durum &d : durumlar)
        EXPECT_EQ(OptikKarakterler(d.metin, d.karakter, d.ondalik, d.sifir, d.yanastir), d.beklenen)
            << qPrintable(d.metin);
}

TEST(OptikGiris, TamKisimDegeriVeSetter)
{
    // Brackets or a trailing minus make the value negative, and a slash counts as the decimal
    // sign, so "1/2" is 1.2 and not a half. Text that cannot be read as a number yields 0 rather
    // than an error.
    struct Durum
    {
        QString metin;
        double deger;
    } durumlar[] = {{"", 0},        {",", 0},     {"1,,2", 0}, {"(15)", -15},  {"15-", -15},
                    {"12.5", 12.5}, {"1/2", 1.2}, {"abc", 0},  {"1 234", 1234}};
    for (const Durum &d : durumlar)
        EXPECT_DOUBLE_EQ(OptikTamKisimDegeri(d.metin), d.deger) << qPrintable(d.metin);

    // Capitals follow Turkish rules: i becomes İ and ı becomes I, which a locale-free conversion
    // would get wrong. Without zeros a plain "0" is emptied, but "0,0" stays as written.
    EXPECT_EQ(OptikMetinDuzelt("izmir", false), "İZMİR");
    EXPECT_EQ(OptikMetinDuzelt("ığüşöç", false), "IĞÜŞÖÇ");
    EXPECT_EQ(OptikMetinDuzelt("0", false), "");
    EXPECT_EQ(OptikMetinDuzelt("0", true), "0");
    EXPECT_EQ(OptikMetinDuzelt("0,0", false), "0,0");

    TOptikGiris alan;
    alan.SetMetin("izmir");
    EXPECT_EQ(alan.Metin(), "İZMİR");
    // Values out of range are pulled to the nearest limit, not refused: 0 characters becomes 1,
    // 300 becomes 255, and a gap of 0 becomes 1.
    alan.SetKarakterSayisi(0);
    EXPECT_EQ(alan.KarakterSayisi(), 1);
    alan.SetKarakterSayisi(300);
    EXPECT_EQ(alan.KarakterSayisi(), 255);
    alan.SetAralik(0);
    EXPECT_EQ(alan.Aralik(), 1);
}

TEST(OptikGiris, TutarMetniRakamlarUzerinde)
{
    // Grouping signs, leading zeros and trailing decimal zeros go away. The 19 digits of
    // 922337203685477,5807 are more than a double can hold, so a detour through floating point
    // would change them. Input that is not an amount as a whole, such as "12,5a", gives "0"; no
    // leading part is salvaged.
    const std::pair<QString, QString> durumlar[] = {
        {"1 234,50", "1234,5"},
        {"1.234,50", "1234,5"},
        {"-0,50", "-0,5"},
        {"007", "7"},
        {"12,", "12"},
        {"922337203685477,5807", "922337203685477,5807"},
        {"", "0"},
        {"1-2", "0"},
        {"12,5a", "0"},
    };
    for (const auto &[girdi, beklenen] : durumlar)
        EXPECT_EQ(OptikTutarMetni(girdi), beklenen) << qPrintable(girdi);
}

TEST(OptikGiris, KutuGeometrisi)
{
    // 13 boxes of (150 - 12 * 2 - 5) / 13 pixels; the decimal boxes start 5 pixels further right.
    const QList<TOptikKutu> kutular = OptikKutular(150, 11, 2, 2);
    ASSERT_EQ(kutular.size(), 13);
    const double w = 121.0 / 13;
    for (int i = 0; i < kutular.size(); ++i) {
        // The edges are rounded from the exact position, not added up from rounded widths, so the
        // error does not grow along the row. Box 11 starts at 11 * 11.31 + 5 = 129.38, hence pixel
        // 129.
        const double x = i * (w + 2) + (i >= 11 ? 5 : 0);
        EXPECT_EQ(kutular[i].Sol, qRound(x)) << i;
        EXPECT_EQ(kutular[i].Sag, qRound(x + w)) << i;
    }
    // The gap after the last whole box also takes in the 5 comma pixels: 113.08 + 9.31 + 5 + 2 =
    // 129.38, so it ends at 129, just where box 11 begins.
    EXPECT_EQ(kutular[10].AralikSag, qRound(10 * (w + 2) + w + 5 + 2));
    EXPECT_EQ(kutular[11].Sol, kutular[10].AralikSag);
    EXPECT_LE(kutular.last().Sag, 150);
    // Without decimal boxes nothing is set aside for the comma.
    const QList<TOptikKutu> duz = OptikKutular(100, 4, 0, 1);
    // Here a box is (100 - 3) / 4 = 24.25 wide, and the last one ends at 3 * 25.25 + 24.25 = 100,
    // flush with the widget.
    EXPECT_EQ(duz[0].Sol, 0);
    EXPECT_EQ(duz[3].Sag, 100);
}

TEST(OptikGiris, NoktalarVirgulVeKutular)
{
    TOptikGiris alan;
    alan.resize(150, 20);
    alan.SetKarakterSayisi(11);
    alan.SetOndalik(2);
    alan.SetAralik(2);
    alan.SetYanastir(ynSag);
    alan.SetMetin("123456,5");
    const QImage resim = Ciz(&alan);
    // These arguments must match the size, character count, decimals and gap given to the widget
    // above, or the pixels looked up below belong to other boxes.
    const QList<TOptikKutu> k = OptikKutular(150, 11, 2, 2);
    const int h = 20;
    const QRgb siyah = qRgb(0, 0, 0), gumus = qRgb(192, 192, 192), beyaz = qRgb(255, 255, 255);
    // Dots in the gaps left of the 3rd, 6th and 9th whole box from the comma: right of boxes 7, 4 and 1.
    for (int i : {7, 4, 1}) {
        // The dot is two rows high, 17 and 18 of 20. The rows above and below it must still show
        // the silver of the gap.
        EXPECT_EQ(resim.pixel(k[i].Sag, h - 3), siyah) << i;
        EXPECT_EQ(resim.pixel(k[i].Sag + 1, h - 2), siyah) << i;
        EXPECT_EQ(resim.pixel(k[i].Sag, h - 1), gumus) << i;
        EXPECT_EQ(resim.pixel(k[i].Sag, h - 4), gumus) << i;
    }
    for (int i : {0, 2, 3, 5, 6, 8, 9})
        EXPECT_EQ(resim.pixel(k[i].Sag, h - 3), gumus) << i;
    // The comma: a square just left of the gap after the last whole box and a tail one column further left.
    const int boslukSol = k[10].AralikSag - 2;
    // With the gap starting at 127, the square lies at columns 125 and 126 and the tail reaches
    // column 124. That is inside the 5 pixels set aside after box 10, which ends at 122.
    EXPECT_EQ(resim.pixel(boslukSol - 2, h - 3), siyah);
    EXPECT_EQ(resim.pixel(boslukSol - 1, h - 2), siyah);
    EXPECT_EQ(resim.pixel(boslukSol - 3, h - 1), siyah);
    EXPECT_EQ(resim.pixel(boslukSol - 2, h - 1), siyah);
    EXPECT_EQ(resim.pixel(boslukSol - 1, h - 1), gumus);
    EXPECT_EQ(resim.pixel(boslukSol, h - 3), gumus);
    // Boxes are white, the empty ones stay without ink; the last six whole boxes and both decimals hold digits.
    EXPECT_EQ(resim.pixel(k[0].Sol + 1, 1), beyaz);
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(KoyuVar(resim, k[i].Sol, k[i].Sag, 0, h)) << i;
    for (int i = 5; i < 13; ++i)
        EXPECT_TRUE(KoyuVar(resim, k[i].Sol, k[i].Sag, 0, h)) << i;

    // No dot colour: neither dots nor comma.
    alan.SetNoktaRengi(QColor());
    const QImage noktasiz = Ciz(&alan);
    EXPECT_EQ(noktasiz.pixel(k[7].Sag, h - 3), gumus);
    EXPECT_EQ(noktasiz.pixel(boslukSol - 2, h - 3), gumus);

    // "0" without zeros shows nothing; with them a 0 in the last whole box and 00 in the decimals.
    alan.SetNoktaRengi(Qt::black);
    alan.SetMetin("0");
    const QImage bos = Ciz(&alan);
    // The scan stops above the bottom four rows, so black in the rows of the dots and the comma
    // cannot be taken for a digit.
    for (int i = 0; i < 13; ++i)
        EXPECT_FALSE(KoyuVar(bos, k[i].Sol, k[i].Sag, 0, h - 4)) << i;
}

TEST(OptikGiris, IkazRenkleriDonusur)
{
    TOptikGiris alan;
    alan.resize(60, 16);
    alan.SetKarakterSayisi(3);
    const QRgb kirmizi = qRgb(255, 0, 0), beyaz = qRgb(255, 255, 255);
    EXPECT_EQ(Ciz(&alan).pixel(2, 1), beyaz);
    // Switching on starts in the red phase at once. Further phases are stepped by calling the tick
    // directly, so the test never waits for the one second interval.
    alan.SetIkaz(true);
    EXPECT_TRUE(alan.IkazEvresi());
    ASSERT_NE(alan.findChild<QTimer *>(), nullptr);
    EXPECT_EQ(alan.findChild<QTimer *>()->interval(), 1000);
    EXPECT_EQ(Ciz(&alan).pixel(2, 1), kirmizi);
    alan.IkazZamanlayiciTik();
    EXPECT_EQ(Ciz(&alan).pixel(2, 1), beyaz);
    alan.IkazZamanlayiciTik();
    EXPECT_EQ(Ciz(&alan).pixel(2, 1), kirmizi);
    alan.SetIkaz(false);
    EXPECT_FALSE(alan.IkazEvresi());
    EXPECT_EQ(Ciz(&alan).pixel(2, 1), beyaz);
    // The timer has to be gone as soon as SetIkaz(false) returns; a deleteLater would still leave
    // it to be found here.
    EXPECT_EQ(alan.findChild<QTimer *>(), nullptr);
}

// Puts the field between two line edits, so a test can see which neighbour receives the focus. The
// layout hands the three widgets to form, which deletes them.
class OptikDuzenleme : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto *duzen = new QVBoxLayout(&form);
        onceki = new QLineEdit;
        alan = new TOptikGiris;
        alan->setMinimumSize(150, 20);
        sonraki = new QLineEdit;
        duzen->addWidget(onceki);
        duzen->addWidget(alan);
        duzen->addWidget(sonraki);
        form.show();
        form.activateWindow();
        // Focus checks need an active window. A failed assertion in SetUp also keeps the test body
        // from running against an inactive form.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }
    QWidget form;
    QLineEdit *onceki = nullptr;
    TOptikGiris *alan = nullptr;
    QLineEdit *sonraki = nullptr;
};

TEST_F(OptikDuzenleme, TutarEnterIleSonrakineGecerVeKisaYazilir)
{
    alan->SetKarakterSayisi(11);
    alan->SetOndalik(2);
    QSignalSpy cikis(alan, &TOptikGiris::OnExit);
    QTest::mouseClick(alan, Qt::LeftButton);
    ASSERT_NE(alan->Editor(), nullptr);
    EXPECT_TRUE(alan->Editor()->hasFocus());
    // three characters beyond the boxes, and room for the thousands separators of eleven digits
    EXPECT_EQ(alan->Editor()->maxLength(), 17);
    QTest::keyClicks(alan->Editor(), "1 234,50");
    // While typing, Metin follows the editor literally. The amount is shortened to "1234,5" on
    // leaving the field, not at a keystroke.
    EXPECT_EQ(alan->Metin(), "1 234,50");
    QTest::keyClick(alan->Editor(), Qt::Key_Return);
    EXPECT_TRUE(sonraki->hasFocus());
    EXPECT_EQ(alan->Metin(), "1234,5");
    EXPECT_EQ(cikis.count(), 1);
    EXPECT_TRUE(alan->Editor()->isHidden());

    // Entering again reuses the editor with the value; Up goes back to the field before.
    QTest::mouseClick(alan, Qt::LeftButton);
    EXPECT_EQ(alan->Editor()->text(), "1234,5");
    QTest::keyClick(alan->Editor(), Qt::Key_Up);
    EXPECT_TRUE(onceki->hasFocus());
    EXPECT_EQ(cikis.count(), 2);
}

TEST_F(OptikDuzenleme, MetinAlaniYazildigiGibiKalir)
{
    alan->SetKarakterSayisi(8);
    QTest::mouseClick(alan, Qt::LeftButton);
    QTest::keyClicks(alan->Editor(), "abc");
    QTest::keyClick(alan->Editor(), Qt::Key_Down);
    EXPECT_TRUE(sonraki->hasFocus());
    // Without decimal boxes nothing is rewritten on leaving. Typed text also keeps its small
    // letters, whereas SetMetin turns them into capitals.
    EXPECT_EQ(alan->Metin(), "abc");
}

TEST_F(OptikDuzenleme, KapaliAlanDuzenlenmez)
{
    alan->SetMetin("42");
    alan->setEnabled(false);
    QTest::mouseClick(alan, Qt::LeftButton);
    // A null Editor shows that the click did not even create one, as it does on an enabled field.
    EXPECT_EQ(alan->Editor(), nullptr);
    EXPECT_EQ(alan->Metin(), "42");
}
