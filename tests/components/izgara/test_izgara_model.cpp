#include "components/izgara/IzgaraModeli.h"

#include <QFontMetrics>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

QStringList Sutun(const TVelnaXGridModeli &g, int sutun)
{
    QStringList l;
    for (int r = g.FixedRows(); r < g.RowCount(); ++r)
        l << g.Cells(sutun, r);
    return l;
}

} // namespace

TEST(IzgaraOkuma, MetniSayiyaOku)
{
    struct
    {
        QString metin;
        double beklenen;
    } durumlar[] = {
        {"(1.250,5)", 0},                             // two separators, not in a row: unreadable
        {"1,,5", 0},                                  // two in a row
        {"-(5", 5},                                   // minus and parenthesis cancel
        {"(3)", -3},                                  // parentheses make it negative
        {"15-", -15},     {"1,5", 1.5}, {"2.5", 2.5}, // any separator becomes ours
        {"12 TL", 12},    {"", 0},      {",", 0},     {"abc", 0},
    };
    for (const auto &d : durumlar)
        EXPECT_DOUBLE_EQ(MetniSayiyaOku(d.metin), d.beklenen) << d.metin.toStdString();
}

TEST(IzgaraOkuma, MetniTamsayiyaOku)
{
    EXPECT_EQ(MetniTamsayiyaOku("1 234"), 1234);
    EXPECT_EQ(MetniTamsayiyaOku("(15)"), -15);
    EXPECT_EQ(MetniTamsayiyaOku(""), 0);
    EXPECT_THROW(MetniTamsayiyaOku("1,5"), std::invalid_argument);
}

TEST(IzgaraModeli, YeniIzgaraVeSutunTanimlari)
{
    TVelnaXGridModeli g;
    EXPECT_EQ(g.ColCount(), 5);
    EXPECT_EQ(g.RowCount(), 5);
    EXPECT_EQ(g.XGridOzellikleri(), xoKursorOtomatikAtlama | xoKopyala);
    g.Sutun(4).Tag = 7;
    g.setColCount(3);
    g.setColCount(5);
    EXPECT_EQ(g.Sutun(4).Tag, 0);
    EXPECT_EQ(g.Sutun(4).CizgiKalinligi, 1);
    EXPECT_EQ(g.ColWidths(4), 64);
}

TEST(IzgaraModeli, GizliSatirVeSutunlar)
{
    TVelnaXGridModeli g;
    g.SatirGizle(2);
    EXPECT_FALSE(g.BuSatirGizli(2));
    EXPECT_EQ(g.RowHeights(2), 24);

    g.setColWidths(3, 0);
    EXPECT_TRUE(g.BuSutunGizli(3));
    EXPECT_FALSE(g.BuSutunGizli(-1));
    EXPECT_FALSE(g.BuSutunGizli(5));
    g.setColWidths(2, 80);
    g.SutunGizle(2);
    EXPECT_EQ(g.GizliSutunSayisi(), 2);
    g.SutunGoster(2);
    EXPECT_EQ(g.ColWidths(2), 80);

    g.setGelismisSatirDenetimi(true);
    EXPECT_EQ(g.SatirTanimiSayisi(), 5);
    g.setRowHeights(2, 30);
    g.SatirGizle(2);
    EXPECT_TRUE(g.BuSatirGizli(2));
    g.setRowHeights(3, 0);
    EXPECT_FALSE(g.BuSatirGizli(3)); // a zero height alone does not hide
    g.SatirGoster_Tumu();
    EXPECT_EQ(g.RowHeights(2), 30);
}

TEST(IzgaraModeli, AlanVeGrupla)
{
    TVelnaXGridModeli g;
    g.Sutun(2).Renk = 0x00C0C0;
    TAlan *a = g.Alan(2, 1, true);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->Renk, 0x00C0C0u);
    EXPECT_EQ(a->Cerceve, TumKenarlar);
    EXPECT_EQ(a->GrupBaskaniSatir, -1);
    EXPECT_EQ(a->GrupBaskaniSutun, -1);
    EXPECT_EQ(g.Alan(2, 1, true), a);
    EXPECT_EQ(g.Alan(3, 1, false), nullptr);

    g.Grupla(GridRect(3, 4, 1, 2));
    const TAlan *baskan = g.Alan(1, 2);
    ASSERT_NE(baskan, nullptr);
    EXPECT_EQ(baskan->GrupBaskaniSutun, 1);
    EXPECT_EQ(baskan->GrupBaskaniSatir, 2);
    EXPECT_EQ(baskan->GrupSag, 2);
    EXPECT_EQ(baskan->GrupAlt, 2);
    ASSERT_NE(g.Alan(3, 4), nullptr);
    EXPECT_EQ(g.Alan(3, 4)->GrupBaskaniSutun, 1);
    g.GrubuCoz(3, 4);
    EXPECT_FALSE(g.Alan(1, 2)->Grupta());
    EXPECT_EQ(g.Alan(1, 2)->GrupSag, 0);
    EXPECT_FALSE(g.Alan(2, 3)->Grupta());
}

TEST(IzgaraIslemleri, SatirEkleVeSil)
{
    TVelnaXGridModeli g;
    for (int r = 0; r < 5; ++r)
        g.setCells(1, r, QString::number(r));
    g.Alan(1, 2, true)->Formul = "iki";
    int bildirim = 0;
    g.OnDegisti = [&](TVelnaXGridModeli *, int c, int r) {
        EXPECT_EQ(c, -1);
        EXPECT_EQ(r, -1);
        ++bildirim;
    };
    g.SatirEkle(2, 3);
    EXPECT_EQ(g.RowCount(), 8);
    EXPECT_EQ(Sutun(g, 1), QStringList({"1", "", "", "", "2", "3", "4"}));
    ASSERT_NE(g.Alan(1, 5), nullptr); // the format moves with its row
    EXPECT_EQ(g.Alan(1, 5)->Formul, "iki");
    EXPECT_EQ(bildirim, 1);

    g.SatirSil(1, 7);
    EXPECT_EQ(g.RowCount(), 2);
    EXPECT_EQ(Sutun(g, 1), QStringList({""}));
    EXPECT_EQ(g.Row(), 1);
    EXPECT_EQ(g.Alan(1, 1), nullptr);
    EXPECT_EQ(bildirim, 2);
}

TEST(IzgaraIslemleri, SiraNumaralari)
{
    TVelnaXGridModeli g;
    g.setXGridOzellikleri(g.XGridOzellikleri() | xoSiraNo);
    g.setRowCount(1235);
    g.SiraNumaralariniYaz();
    EXPECT_EQ(g.Cells(0, 1234), "1 234");
    g.setSelection(GridRect(1, 1234, 1, 1234));
    g.setRowCount(1236);
    EXPECT_EQ(g.Cells(0, 1235), "1 235");

    g.SatirSil(1);
    EXPECT_EQ(g.Cells(0, 1), "1");
    EXPECT_EQ(g.Cells(0, 1234), "1 234");
}

TEST(IzgaraIslemleri, BaslikHarfleri)
{
    TVelnaXGridModeli g;
    g.setColCount(30);
    g.BaslikHarfleriYaz();
    EXPECT_EQ(g.Cells(1, 0), "A");
    EXPECT_EQ(g.Cells(26, 0), "Z");
    EXPECT_EQ(g.Cells(27, 0), "AA");
    EXPECT_EQ(g.Cells(29, 0), "AC");
    EXPECT_EQ(g.Cells(0, 0), "");
}

TEST(IzgaraIslemleri, SiralamaBoslarSonda)
{
    struct
    {
        TSiralamaTipi tip;
        QStringList girdi, beklenen;
    } durumlar[] = {
        {stSayi, {"10", "", "9", "(3)"}, {"(3)", "9", "10", ""}},
        {stMetin, {"b", "", "a", "c"}, {"a", "b", "c", ""}},
        {stTarih, {"01.02.2024", "", "31.12.2023", "15.01.2024"}, {"31.12.2023", "15.01.2024", "01.02.2024", ""}},
    };
    for (const auto &d : durumlar) {
        TVelnaXGridModeli g;
        g.setRowCount(int(d.girdi.size()) + 1);
        for (int i = 0; i < d.girdi.size(); ++i) {
            g.setCells(2, i + 1, d.girdi[i]);
            g.Alan(3, i + 1, true)->Formul = d.girdi[i];
        }
        g.Sutun(2).SiralamaTipi = d.tip;
        g.SiralaAZ(2);
        EXPECT_EQ(Sutun(g, 2), d.beklenen);
        for (int r = 1; r < g.RowCount(); ++r)
            EXPECT_EQ(g.Alan(3, r)->Formul, g.Cells(2, r)); // formats travel with the texts
    }
}

TEST(IzgaraIslemleri, BulTurkceHarfle)
{
    TVelnaXGridModeli g;
    g.setCells(2, 3, "istanbul");
    EXPECT_EQ(g.Bul(2, 0, QStringLiteral("İSTANBUL")), 3);
    EXPECT_EQ(g.Bul(2, 0, "ISTANBUL"), -1);
    EXPECT_EQ(g.Bul(2, 4, QStringLiteral("İSTANBUL")), -1);
    EXPECT_EQ(g.Bul(9, 0, "istanbul"), -1);
    EXPECT_EQ(g.BulveUzerineGit(2, 0, "İstanbul"), 3);
    EXPECT_EQ(g.Row(), 3);
}

TEST(IzgaraIslemleri, ToplamTemizleAl)
{
    TVelnaXGridModeli g;
    g.setCells(1, 1, "1.250,5");
    g.setCells(1, 2, "(2)");
    g.setCells(1, 3, "x");
    g.setCells(1, 0, "99"); // header row is not summed
    EXPECT_DOUBLE_EQ(g.SutunToplami(1), -2);
    g.setCells(1, 1, "12,5");
    EXPECT_DOUBLE_EQ(g.SutunToplami(1), 10.5);

    TVelnaXGridModeli kaynak;
    kaynak.setRowCount(6);
    kaynak.setFixedRows(3);
    kaynak.setCells(2, 4, "metin");
    TVelnaXGridModeli kopya;
    kopya.Al(kaynak);
    EXPECT_EQ(kopya.FixedRows(), 0);
    EXPECT_EQ(kopya.FixedCols(), 0);
    EXPECT_EQ(kopya.RowCount(), 6);
    EXPECT_EQ(kopya.Cells(2, 4), "metin");

    g.Alan(0, 0, true);
    g.Temizle();
    EXPECT_EQ(g.RowCount(), 1);
    EXPECT_EQ(g.ColCount(), 1);
    EXPECT_EQ(g.FixedRows(), 0);
    EXPECT_EQ(g.Cells(0, 0), "");
    EXPECT_EQ(g.Alan(0, 0), nullptr);

    TVelnaXGridModeli ic;
    ic.setCells(1, 2, "a");
    ic.setCells(1, 0, "başlık");
    ic.Temizle_Ic();
    EXPECT_EQ(ic.RowCount(), 2);
    EXPECT_EQ(ic.FixedCols(), 1);
    EXPECT_EQ(ic.Cells(1, 0), "başlık");
}

TEST(IzgaraIslemleri, SatirBosVeYerDegistir)
{
    TVelnaXGridModeli g;
    g.setCells(0, 2, "5");
    g.setCells(3, 2, "  ");
    EXPECT_TRUE(g.SatirBos(1, 2));
    EXPECT_FALSE(g.SatirBos(-1, 2));
    g.setCells(1, 1, "a");
    g.Alan(1, 1, true)->Formul = "f";
    g.SatirYerDegistir(1, 2);
    EXPECT_EQ(g.Cells(1, 2), "a");
    EXPECT_EQ(g.Cells(0, 1), "5");
    EXPECT_NE(g.Alan(1, 1), nullptr); // formats stay where they are
}

TEST(IzgaraIslemleri, OtomatikGenislikVeSutunSil)
{
    TVelnaXGridModeli g;
    g.setCells(2, 1, "kısa");
    g.setCells(2, 2, "çok daha uzun bir metin\nve ikinci satır");
    const int uzun = QFontMetrics(g.Sutun(2).YaziTipi.Font).horizontalAdvance("çok daha uzun bir metin");
    g.OtomatikSutunGenisligi(2, 0);
    EXPECT_EQ(g.ColWidths(2), uzun + 6);
    g.OtomatikSutunGenisligi(2, uzun + 50);
    EXPECT_EQ(g.ColWidths(2), uzun + 56);
    g.OtomatikSutunGenisligi(3, 0); // an empty column gets the least width
    EXPECT_EQ(g.ColWidths(3), 12);
    g.SutunGizle(3);
    g.OtomatikSutunGenislikleri(0);
    EXPECT_EQ(g.ColWidths(3), 0);

    g.Alan(3, 1, true)->Formul = "üçüncü";
    g.setCells(3, 1, "3");
    g.SutunSil(2);
    EXPECT_EQ(g.ColCount(), 4);
    EXPECT_EQ(g.Cells(2, 1), "3");
    ASSERT_NE(g.Alan(2, 1), nullptr);
    EXPECT_EQ(g.Alan(2, 1)->Formul, "üçüncü");
    EXPECT_TRUE(g.Sutun(2).Gizli);
}
