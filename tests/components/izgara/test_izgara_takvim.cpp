#include "components/izgara/Izgara.h"
#include "components/kontroller/MenuDugmesi.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

QStringList Satir(const TVelnaXGrid &g, int r)
{
    QStringList l;
    for (int c = 1; c <= 8; ++c)
        l << g.Cells(c, r);
    return l;
}

} // namespace

TEST(IzgaraTakvim, Mart2024HaftaNumaralariyla)
{
    TVelnaXGrid g;
    g.Takvim.Tarih = QDate(2024, 3, 15);
    g.setIzgaraTipi(itTakvim);
    EXPECT_EQ(g.ColCount(), 10);
    EXPECT_EQ(g.RowCount(), 8);
    EXPECT_EQ(g.FixedRows(), 2);
    EXPECT_EQ(g.FixedCols(), 2);
    EXPECT_TRUE(g.FixedYok);
    EXPECT_EQ(g.Cells(0, 0), "MART 2024");
    EXPECT_EQ(g.Alan(9, 0)->GrupBaskaniSutun, 0); // the title spans the whole width
    EXPECT_EQ(Satir(g, 1), QStringList({"Hf.", "Pt", "Sa", "Ça", "Pe", "Cu", "Ct", "Pa"}));
    const QStringList beklenen[] = {
        {"9", "26", "27", "28", "29", "1", "2", "3"},     {"10", "4", "5", "6", "7", "8", "9", "10"},
        {"11", "11", "12", "13", "14", "15", "16", "17"}, {"12", "18", "19", "20", "21", "22", "23", "24"},
        {"13", "25", "26", "27", "28", "29", "30", "31"}, {"14", "1", "2", "3", "4", "5", "6", "7"},
    };
    for (int r = 2; r <= 7; ++r)
        EXPECT_EQ(Satir(g, r), beklenen[r - 2]) << r;
    // Days of the neighbouring months are greyed and cannot be selected; the month's days carry their date.
    EXPECT_FALSE(g.Alan(2, 2)->Kullan);
    EXPECT_EQ(g.Alan(2, 2)->Font.Renk, g.Takvim.Renk_DigerGunler);
    EXPECT_FALSE(g.Alan(8, 7)->Kullan);
    EXPECT_EQ(g.Alan(6, 2)->Formul, "01.03.2024");
    EXPECT_EQ(g.Alan(8, 6)->Formul, "31.03.2024");
    EXPECT_EQ(g.Alan(8, 3)->Renk, g.Takvim.Renk_Pazar);
    EXPECT_EQ(g.Alan(8, 3)->Font.Renk, g.Takvim.Renk_PazarFont);
    EXPECT_TRUE(g.BuSutunGizli(9));
    EXPECT_FALSE(g.BuSutunGizli(1));
    EXPECT_EQ(g.Col(), 6); // the 15th, a Friday
    EXPECT_EQ(g.Row(), 4);

    // Picking a day makes it the calendar's date; a greyed day is refused.
    EXPECT_TRUE(g.HucreyeGit(3, 5));
    EXPECT_EQ(g.Takvim.Tarih, QDate(2024, 3, 19));
    EXPECT_FALSE(g.HucreyeGit(3, 7));
    EXPECT_EQ(g.Takvim.Tarih, QDate(2024, 3, 19));

    g.Takvim.Hafta = false;
    g.TakvimHazirla();
    EXPECT_TRUE(g.BuSutunGizli(1));
}

TEST(IzgaraTakvim, AyDegistirme)
{
    struct
    {
        QDate tarih;
        Qt::Key tus;
        QDate beklenen;
        QString baslik;
    } durumlar[] = {
        {QDate(2024, 1, 31), Qt::Key_PageDown, QDate(2024, 2, 29), "ŞUBAT 2024"},
        {QDate(2023, 1, 31), Qt::Key_PageDown, QDate(2023, 2, 28), "ŞUBAT 2023"},
        {QDate(2024, 1, 10), Qt::Key_PageUp, QDate(2023, 12, 10), "ARALIK 2023"},
        {QDate(2024, 12, 5), Qt::Key_PageDown, QDate(2025, 1, 5), "OCAK 2025"},
        {QDate(2100, 3, 1), Qt::Key_PageUp, QDate(2100, 2, 1), "ŞUBAT 2100"},
    };
    for (const auto &d : durumlar) {
        TVelnaXGrid g;
        g.Takvim.Tarih = d.tarih;
        g.setIzgaraTipi(itTakvim);
        int secildi = 0;
        g.OnSecildi = [&](TVelnaXGrid *, int, int, QObject *) { ++secildi; };
        QTest::keyClick(&g, d.tus);
        EXPECT_EQ(g.Takvim.Tarih, d.beklenen);
        EXPECT_EQ(g.Cells(0, 0), d.baslik);
        EXPECT_EQ(secildi, 1);
    }
    // February 2100 has 28 days (not a leap year); a month starting on Monday shows a whole previous week first.
    TVelnaXGrid g;
    g.Takvim.Tarih = QDate(2100, 2, 1);
    g.setIzgaraTipi(itTakvim);
    EXPECT_EQ(g.Cells(2, 3), "1");
    EXPECT_EQ(g.Cells(8, 6), "28");
    EXPECT_EQ(g.Cells(2, 7), "1");
    // Week numbers above 52 start again at 1.
    g.Takvim.Tarih = QDate(2023, 12, 1);
    g.TakvimHazirla();
    EXPECT_EQ(g.Cells(1, 2), "48");
    EXPECT_EQ(g.Cells(1, 7), "1");
}

TEST(IzgaraTakvim, AyDugmeleri)
{
    TVelnaXGrid g;
    g.Takvim.Tarih = QDate(2024, 3, 15);
    int secildi = 0;
    g.OnSecildi = [&](TVelnaXGrid *, int, int, QObject *) { ++secildi; };
    g.setIzgaraTipi(itTakvim);
    g.show();
    QCoreApplication::processEvents();
    TMenuDugme *sol = g.TakvimDugmeSol(), *sag = g.TakvimDugmeSag();
    ASSERT_NE(sol, nullptr);
    ASSERT_NE(sag, nullptr);
    EXPECT_TRUE(sol->isVisible());
    EXPECT_TRUE(sag->isVisible());
    EXPECT_EQ(sol->geometry(), QRect(0, 0, 18, 22));
    EXPECT_EQ(sag->geometry(), QRect(g.viewport()->width() - 18, 0, 18, 22));
    EXPECT_EQ(sol->OtomatikDugmeResmi(), dr_TakvimSol);
    EXPECT_EQ(sag->OtomatikDugmeResmi(), dr_TakvimSag);
    EXPECT_EQ(sol->Cerceve(), 0);
    EXPECT_EQ(sol->Renk(), QColor(0x08, 0x88, 0xC8)); // the title's $C08000, each channel raised by 8

    QTest::mouseClick(sol, Qt::LeftButton, {}, QPoint(9, 11));
    EXPECT_EQ(g.Takvim.Tarih, QDate(2024, 2, 15));
    EXPECT_EQ(g.Cells(0, 0), "ŞUBAT 2024");
    EXPECT_EQ(secildi, 1);
    QTest::mouseClick(sag, Qt::LeftButton, {}, QPoint(9, 11));
    QTest::mouseClick(sag, Qt::LeftButton, {}, QPoint(9, 11));
    EXPECT_EQ(g.Cells(0, 0), "NİSAN 2024");
    EXPECT_EQ(g.TakvimDugmeSol(), sol); // made once
    EXPECT_EQ(sag->geometry(), QRect(g.viewport()->width() - 18, 0, 18, 22));

    g.Takvim.Dugmeler = false;
    g.TakvimHazirla();
    EXPECT_FALSE(sol->isVisible());
    EXPECT_FALSE(sag->isVisible());
    g.Takvim.Dugmeler = true;
    g.TakvimHazirla();
    EXPECT_TRUE(sol->isVisible());

    TVelnaXGrid dugmesiz;
    dugmesiz.Takvim.Dugmeler = false;
    dugmesiz.setIzgaraTipi(itTakvim);
    EXPECT_EQ(dugmesiz.TakvimDugmeSol(), nullptr);
}
