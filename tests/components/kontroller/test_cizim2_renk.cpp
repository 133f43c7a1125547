#include "components/kontroller/RenkTablosu.h"

#include <QImage>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QImage Ciz(QWidget *w)
{
    QImage r(w->size(), QImage::Format_RGB32);
    r.fill(Qt::magenta);
    w->render(&r);
    return r;
}

QRgb Rgb(TRenk renk)
{
    return qRgb(int(renk & 0xFF), int((renk >> 8) & 0xFF), int((renk >> 16) & 0xFF));
}

// The middle of a cell, the rows above it being rowHeight high.
QPoint Orta(const TRenkTablosu &t, int sutun, int satir)
{
    int y = 0;
    for (int r = 0; r < satir; ++r)
        y += t.rowHeight(r);
    return QPoint(sutun * t.columnWidth(0) + t.columnWidth(0) / 2, y + t.rowHeight(satir) / 2);
}

} // namespace

TEST(RenkTablosu, PaletlerVeBoyutlar)
{
    struct Durum
    {
        TRenkTablosuTipi tip;
        int sutun, satir;
        QSize hucre;
    } durumlar[] = {
        {rtt16, 8, 2, {15, 15}}, {rtt48, 8, 6, {15, 15}}, {rttOffice, 8, 5, {15, 16}}, {rttExtra, 13, 13, {13, 13}}};
    for (const Durum &d : durumlar) {
        TRenkTablosu t;
        t.SetRenkTablosuTipi(d.tip);
        EXPECT_EQ(t.columnCount(), d.sutun) << int(d.tip);
        EXPECT_EQ(t.rowCount(), d.satir) << int(d.tip);
        EXPECT_EQ(t.size(), QSize(d.sutun * d.hucre.width(), d.satir * d.hucre.height())) << int(d.tip);
        // The automatic row: one more row of 16 pixels, and the control grows by it.
        t.SetOtomatikRenkSecenegi(true);
        EXPECT_EQ(t.rowCount(), d.satir + 1) << int(d.tip);
        EXPECT_EQ(t.rowHeight(0), 16);
        EXPECT_EQ(t.size(), QSize(d.sutun * d.hucre.width(), 16 + d.satir * d.hucre.height())) << int(d.tip);
        for (int c = 0; c < d.sutun; ++c)
            EXPECT_EQ(t.Cells(c, 0), "-1");
        t.SetOtomatikRenkSecenegi(false);
        EXPECT_EQ(t.rowCount(), d.satir);
    }

    TRenkTablosu t;
    EXPECT_EQ(t.RenkTablosuTipi(), rtt16);
    EXPECT_FALSE(t.OtomatikRenkSecenegi());
    EXPECT_EQ(t.Cells(1, 0), QString::number(0x000080));
    EXPECT_EQ(t.Cells(7, 1), QString::number(0xFFFFFF));
    t.SetRenkTablosuTipi(rttOffice);
    EXPECT_EQ(t.Cells(7, 2), QString::number(0x969696));
    t.SetOtomatikRenkSecenegi(true);
    EXPECT_EQ(t.Cells(7, 3), QString::number(0x969696));

    // Resized by hand, it snaps back to its cells.
    t.resize(300, 300);
    EXPECT_EQ(t.size(), QSize(120, 96));
}

TEST(RenkTablosu, EkstraPaletTonlari)
{
    TRenkTablosu t;
    t.SetRenkTablosuTipi(rttExtra);
    // The middle row holds the base colours, quantised to steps of 8 (204 / 8 = 25.5 goes to the even 26).
    const TRenk ortalar[13] = {0x808080, 0x0000FF, 0x0060C0, 0x00FFFF, 0x00FF00, 0x408000, 0xFFFF00,
                               0xD09800, 0xFF8000, 0xFF0000, 0xC08080, 0xFF00FF, 0x8000FF};
    for (int c = 0; c < 13; ++c)
        EXPECT_EQ(t.Cells(c, 6), QString::number(ortalar[c])) << c;
    // The grey ramp runs from black to white; red: lightened by round(6 × 255 / 7) = 219, darkened by
    // round(6 × 255 / 8.05) = 190, each quantised.
    EXPECT_EQ(t.Cells(0, 0), "0");
    EXPECT_EQ(t.Cells(0, 12), QString::number(0xFFFFFF));
    EXPECT_EQ(t.Cells(1, 12), QString::number(0xD8D8FF));
    EXPECT_EQ(t.Cells(1, 0), QString::number(0x000040));
    // A soft column lightens only up to 192: orange 0x0060C0, light step (192 - 0) / 7, six steps 165.
    const QList<TRenk> yumusak = RenkTonlari(0x0060C0, true, 13);
    ASSERT_EQ(yumusak.size(), 13);
    EXPECT_EQ(yumusak[12], TRenk(0xA8FFFF) & 0xFFFFFF);
    // With the automatic row the ramp moves down by one.
    t.SetOtomatikRenkSecenegi(true);
    EXPECT_EQ(t.Cells(7, 7), QString::number(0xD09800));
}

TEST(RenkTablosu, OtomatikRenkVeSecim)
{
    TRenkTablosu t;
    t.SetRenkTablosuTipi(rttOffice);
    t.SetOtomatikRenkSecenegi(true);
    t.show();
    int secim = 0;
    t.OnRenkSecildi = [&](TRenkTablosu *kaynak) {
        EXPECT_EQ(kaynak, &t);
        ++secim;
    };
    // Picking the top row yields -1, wherever it is clicked.
    QTest::mouseClick(t.viewport(), Qt::LeftButton, {}, QPoint(100, 8));
    EXPECT_EQ(secim, 1);
    EXPECT_EQ(t.Renk(), -1);
    // A swatch: red is the first cell of the third palette row.
    QTest::mouseClick(t.viewport(), Qt::LeftButton, {}, Orta(t, 0, 3));
    EXPECT_EQ(t.Renk(), 0x0000FF);
    EXPECT_EQ(t.AktifRenk(), 0x0000FF);
    EXPECT_EQ(secim, 2);
    // Setting -1 selects the top row; Enter picks it.
    t.SetRenk(-1);
    EXPECT_EQ(t.currentRow(), 0);
    QTest::keyClick(&t, Qt::Key_Return);
    EXPECT_EQ(t.Renk(), -1);
    EXPECT_EQ(secim, 3);

    t.SetRenk(0xFFCC00);
    EXPECT_EQ(t.currentRow(), 4);
    EXPECT_EQ(t.currentColumn(), 5);
    // A colour that is not in the palette leaves the selection where it was.
    t.SetRenk(0x123456);
    EXPECT_EQ(t.Renk(), 0x123456);
    EXPECT_EQ(t.currentRow(), 4);
    EXPECT_EQ(t.currentColumn(), 5);
    // Without the automatic row -1 selects nothing new.
    t.SetOtomatikRenkSecenegi(false);
    t.setCurrentCell(1, 1);
    t.SetRenk(-1);
    EXPECT_EQ(t.currentRow(), 1);

    // A cell whose text is no number is colour 0; an empty one reads "0" once looked at.
    t.SetCells(2, 2, "abc");
    t.setCurrentCell(2, 2);
    QTest::keyClick(&t, Qt::Key_Enter);
    EXPECT_EQ(t.Renk(), 0);
    t.SetCells(3, 3, "");
    t.SetRenk(0x777777);
    EXPECT_EQ(t.Cells(3, 3), "0");
}

TEST(RenkTablosu, HucrelerCizilir)
{
    TRenkTablosu t;
    t.SetOtomatikRenkSecenegi(true);
    t.show();
    t.SetRenk(0x00FF00); // row 2 (below the automatic row), column 2
    const QImage r = Ciz(&t);
    const QList<QList<TRenk>> palet = RenkPaleti(rtt16);
    for (int satir = 0; satir < 2; ++satir)
        for (int sutun = 0; sutun < 8; ++sutun)
            EXPECT_EQ(r.pixel(Orta(t, sutun, satir + 1)), Rgb(palet[satir][sutun])) << satir << " " << sutun;
    // Outline silver, the selected cell's outline black with a silver ring inside.
    const QPoint sol(0 * 15, 16 + 0 * 15);
    EXPECT_EQ(r.pixel(sol), qRgb(0xC0, 0xC0, 0xC0));
    const QPoint secili(2 * 15, 16 + 1 * 15);
    EXPECT_EQ(r.pixel(secili), qRgb(0, 0, 0));
    EXPECT_EQ(r.pixel(secili + QPoint(1, 1)), qRgb(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(r.pixel(secili + QPoint(7, 7)), qRgb(0, 255, 0));
    // The automatic row is one white button with its caption, framed once selected.
    EXPECT_EQ(r.pixel(2, 8), qRgb(255, 255, 255));
    EXPECT_EQ(r.pixel(0, 0), qRgb(255, 255, 255));
    int yazi = 0;
    for (int x = 0; x < t.width(); ++x)
        for (int y = 0; y < 16; ++y)
            yazi += qGray(r.pixel(x, y)) < 128;
    EXPECT_GT(yazi, 20);
    t.SetRenk(-1);
    const QImage r2 = Ciz(&t);
    EXPECT_EQ(r2.pixel(0, 0), qRgb(0, 0, 0));
    EXPECT_EQ(r2.pixel(t.width() - 1, 15), qRgb(0, 0, 0));
    EXPECT_EQ(r2.pixel(secili), qRgb(0xC0, 0xC0, 0xC0));

    // The extra kind: rows 2, 6 and 9 are outlined in white.
    TRenkTablosu e;
    e.SetRenkTablosuTipi(rttExtra);
    e.show();
    e.setCurrentCell(12, 12);
    const QImage x = Ciz(&e);
    EXPECT_EQ(x.pixel(13 * 3, 13 * 2), qRgb(255, 255, 255));
    EXPECT_EQ(x.pixel(13 * 3, 13 * 6), qRgb(255, 255, 255));
    EXPECT_EQ(x.pixel(13 * 3, 13 * 1), qRgb(0xC0, 0xC0, 0xC0));
}
