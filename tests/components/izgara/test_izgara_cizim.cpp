/*
 * Paints grids into images and checks single pixels or counts dark ones, so drawing rules can be
 * tested without reference pictures. A test sets formats, colours or pictures on a small frameless
 * grid, paints it off screen, and looks up positions through CellRect. Frames, merged groups,
 * selection, pictures, text settings and header colours are covered this way. The tests of
 * held-back drawing paint one row directly or read the real screen, because ordinary painting is
 * switched off there.
 */
#include "components/izgara/Izgara.h"
#include "components/kontroller/Ayar.h"
#include "components/kontroller/ResimListesi.h"
#include "framework/Velna.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

constexpr TRenk Kirmizi = 0x0000FF; // $00BBGGRR

QImage Ciz(TVelnaXGrid &g)
{
    QImage resim(g.viewport()->size(), QImage::Format_RGB32);
    // Magenta marks pixels that were not painted; the tests of held-back drawing look for it.
    resim.fill(Qt::magenta);
    QPainter p(&resim);
    g.Boya(p);
    return resim;
}

// Colours keep red in the lowest byte, so 0x0000FF becomes qRgb(255, 0, 0). Anything above the
// third byte is ignored, so system colours have to be resolved first.
QRgb Rgb(TRenk r)
{
    return qRgb(int(r & 0xFF), int((r >> 8) & 0xFF), int((r >> 16) & 0xFF));
}

// Dark pixels inside a rectangle: drawn text.
int KoyuSayisi(const QImage &resim, const QRect &alan)
{
    // Black counts as 0 and white as 255. Pure red has a grey value of 87 and would count as text
    // too, so areas with red frames or pictures are unsuitable here.
    int n = 0;
    for (int y = alan.top(); y <= alan.bottom(); ++y)
        for (int x = alan.left(); x <= alan.right(); ++x)
            n += qGray(resim.pixel(x, y)) < 100;
    return n;
}

// Without a frame and scroll bars the viewport fills the whole 400 by 200, so cell positions do
// not depend on the widget style.
struct Izgara : TVelnaXGrid
{
    Izgara()
    {
        setFrameStyle(QFrame::NoFrame);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        resize(400, 200);
        // The cursor stays away from the cells under test.
        setSelection(GridRect(4, 4, 4, 4));
    }
};

} // namespace

TEST(IzgaraCizim, HucreCercevesiVeIzgaraCizgisi)
{
    Izgara g;
    TAlan *a = g.Alan(1, 1, true);
    // The mask holds the left side alone. At a thickness of 2 the first two pixels are red and the
    // third is background; sampling 8 pixels down keeps clear of the corner.
    a->Cerceve = CerceveBiti(xcSol);
    a->CerceveKalinligi = 2;
    a->CerceveRengiSol = Kirmizi;
    a->Renk = 0xFFFFFF;
    QImage resim = Ciz(g);
    const QRect h = g.CellRect(1, 1);
    EXPECT_EQ(resim.pixel(h.left(), h.top() + 8), Rgb(Kirmizi));
    EXPECT_EQ(resim.pixel(h.left() + 1, h.top() + 8), Rgb(Kirmizi));
    EXPECT_EQ(resim.pixel(h.left() + 2, h.top() + 8), Rgb(0xFFFFFF));
    EXPECT_EQ(resim.pixel(h.left() + 20, h.top()), Rgb(0xFFFFFF)); // an unframed side takes the background

    // With grid lines switched on, the cell's own left frame is no longer drawn in its colour.
    g.setXGridOzellikleri(g.XGridOzellikleri() | xoIzgaraCizgisi);
    resim = Ciz(g);
    EXPECT_NE(resim.pixel(h.left(), h.top() + 8), Rgb(Kirmizi));
    EXPECT_NE(resim.pixel(h.left() + 1, h.top() + 8), Rgb(Kirmizi));
}

TEST(IzgaraCizim, BirlesikGrupTekMetin)
{
    Izgara g;
    g.Grupla(GridRect(1, 1, 3, 2));
    // Grupla has already created the format of the group's first cell, so it is looked up without
    // asking for creation.
    TAlan *a = g.Alan(1, 1, false);
    a->HizaYatay = taCenter;
    a->HizaDikey = tlCenter;
    QFont f = a->Font.Font;
    f.setPixelSize(14);
    a->Font.Font = f;
    g.setCells(1, 1, "MMMMMMMMMMMMMMMMMM");
    const QImage resim = Ciz(g);
    const QRect bas = g.CellRect(1, 1), son = g.CellRect(3, 2);
    const QRect grup = bas.united(son);
    // The text is centred over the six cells: it reaches into all three columns and both rows.
    for (int c = 1; c <= 3; ++c) {
        // The inset of 2 pixels keeps dark frame lines out of the count, so what remains is text.
        const QRect sutun = g.CellRect(c, 1).united(g.CellRect(c, 2)).adjusted(2, 2, -2, -2);
        EXPECT_GT(KoyuSayisi(resim, sutun), 0) << c;
    }
    // Text centred on the boundary between the two rows must leave dark pixels in the 8-pixel
    // bands above and below it.
    const int orta = grup.center().y();
    EXPECT_GT(KoyuSayisi(resim, QRect(grup.left() + 2, orta - 8, grup.width() - 4, 8)), 0);
    EXPECT_GT(KoyuSayisi(resim, QRect(grup.left() + 2, orta, grup.width() - 4, 8)), 0);
    // No frame between the cells of the group, the group's own frame round it.
    EXPECT_EQ(resim.pixel(g.CellRect(2, 1).left(), bas.top() + 4), Rgb(0xFFFFFF));
    EXPECT_EQ(resim.pixel(g.CellRect(2, 2).left() - 1, son.bottom() - 4), Rgb(0xFFFFFF));
    EXPECT_EQ(resim.pixel(bas.left(), bas.top() + 4), Rgb(0));
    // The same text outside a group stays inside its own cell.
    Izgara tek;
    TAlan *t = tek.Alan(1, 1, true);
    *t = *a;
    // The copied format brings the group's fields with it. They are set back to no leader and no
    // extent; otherwise this cell would still count as part of a group.
    t->GrupBaskaniSatir = t->GrupBaskaniSutun = -1;
    t->GrupSag = t->GrupAlt = 0;
    tek.setCells(1, 1, g.Cells(1, 1));
    const QImage tekResim = Ciz(tek);
    EXPECT_EQ(KoyuSayisi(tekResim, tek.CellRect(2, 1).adjusted(2, 2, -2, -2)), 0);
}

TEST(IzgaraCizim, SecimVurgusu)
{
    // The outcome depends on grid type and cell background. In the itXCell type 0xC0C0C0 loses
    // 0x20 per channel and becomes 0xA0A0A0, while the itStandard type uses the selection colour
    // on the same grey.
    struct
    {
        TIzgaraTipi tip;
        TRenk zemin, beklenen;
    } durumlar[] = {
        {itXCell, 0xFFFFFF, 0x335577}, // white takes SecimRengi
        {itXCell, 0xC0C0C0, 0xA0A0A0}, // others darken by 32
        {itStandard, 0xC0C0C0, 0x335577},
    };
    for (const auto &d : durumlar) {
        Izgara g;
        g.IzgaraTipi = d.tip;
        g.setSecimRengi(0x335577);
        g.Alan(2, 2, true)->Renk = d.zemin;
        g.Alan(3, 2, true)->Renk = d.zemin;
        g.setSelection(GridRect(2, 2, 3, 2));
        const QImage resim = Ciz(g);
        EXPECT_EQ(resim.pixel(g.CellRect(3, 2).center()), Rgb(d.beklenen)) << int(d.tip) << " " << d.zemin;
        EXPECT_EQ(resim.pixel(g.CellRect(2, 2).center()), Rgb(d.beklenen));
        EXPECT_EQ(resim.pixel(g.CellRect(2, 3).center()), Rgb(0xFFFFFF));
    }
    // With the selection frame the anchor cell keeps its colour and the frame is drawn round the block.
    Izgara g;
    g.setSecimRengi(0x335577);
    g.SecimCerceveRengi = Kirmizi;
    g.setXGridOzellikleri(g.XGridOzellikleri() | xoSecimCercevesi);
    g.setSelection(GridRect(2, 2, 3, 2));
    const QImage resim = Ciz(g);
    EXPECT_EQ(resim.pixel(g.CellRect(2, 2).center()), Rgb(0xFFFFFF));
    EXPECT_EQ(resim.pixel(g.CellRect(3, 2).center()), Rgb(0x335577));
    EXPECT_EQ(resim.pixel(g.CellRect(3, 2).right(), g.CellRect(3, 2).center().y()), Rgb(Kirmizi));
}

TEST(IzgaraCizim, ResimOlcekleme)
{
    Izgara g;
    g.setColWidths(1, 100);
    g.setRowHeights(1, 50);
    TResimListesi resimler;
    QImage kirmizi(200, 20, QImage::Format_RGB32);
    kirmizi.fill(Qt::red);
    resimler.Resimler().Add()->SetResim(kirmizi);
    g.setResimListesi(&resimler);
    TAlan *a = g.Alan(1, 1, true);
    a->Cerceve = 0;
    a->ResimIndex = 0;
    const QImage resim = Ciz(g);
    const QRect h = g.CellRect(1, 1);
    ASSERT_EQ(h.size(), QSize(100, 50));
    for (int x : {h.left(), h.left() + 50, h.right()}) {
        EXPECT_EQ(resim.pixel(x, h.top() + 20), qRgb(255, 0, 0)) << x;
        EXPECT_EQ(resim.pixel(x, h.top() + 29), qRgb(255, 0, 0)) << x;
        EXPECT_EQ(resim.pixel(x, h.top() + 19), Rgb(0xFFFFFF)) << x;
        EXPECT_EQ(resim.pixel(x, h.top() + 30), Rgb(0xFFFFFF)) << x;
    }
    // An index outside the list draws no picture.
    a->ResimIndex = 1;
    EXPECT_EQ(Ciz(g).pixel(h.left() + 50, h.top() + 25), Rgb(0xFFFFFF));
}

TEST(IzgaraCizim, OnDrawCellVeriSatirlarini)
{
    Izgara g;
    g.setCells(1, 0, "Başlık");
    g.setCells(1, 1, "veri");
    QList<QPoint> cizilen;
    // The fill covers the whole data cell. Finding green there shows that the grid does not paint
    // its own content over what the handler drew.
    g.OnDrawCell = [&](TVelnaXGrid *, QPainter &p, int c, int r, const QRect &rect, int) {
        cizilen << QPoint(c, r);
        if (r >= 1)
            p.fillRect(rect, Qt::green);
    };
    const QImage resim = Ciz(g);
    EXPECT_TRUE(cizilen.contains(QPoint(1, 1)));
    EXPECT_EQ(resim.pixel(g.CellRect(1, 1).center()), qRgb(0, 255, 0));
    EXPECT_GT(KoyuSayisi(resim, g.CellRect(1, 0)), 0); // the fixed row is the grid's
}

TEST(IzgaraCizim, OtomatikSatirYuksekligi)
{
    Izgara g;
    g.setXGridOzellikleri(g.XGridOzellikleri() | xoOtomatikSatirYuksekligi);
    g.setRowHeights(1, 15);
    g.setColWidths(1, 40);
    TAlan *a = g.Alan(1, 1, true);
    a->KelimeBol = true;
    g.setCells(1, 1, "bir iki üç dört beş altı yedi");
    // The image is thrown away. The call matters because the row height is adjusted during
    // painting, and column 1 is too narrow for the text on one line.
    Ciz(g);
    EXPECT_GT(g.RowHeights(1), 15);
    g.setRowHeights(2, 15);
    Ciz(g);
    EXPECT_EQ(g.RowHeights(2), 15); // an empty row keeps its height
}

TEST(IzgaraCizim, ImlecNabzi)
{
    Izgara g;
    // This colour is the upper end of the pulse. From 0 a step adds 0x010101, reaching 0x0D0D0D at
    // the 13th step; the next 13 steps take it back down to 0.
    g.SecimRengiAktif = 0x0D0D0D;
    g.setSecimRengi(0);
    QList<TRenk> renkler;
    for (int i = 0; i < 26; ++i) {
        g.ImlecAdimi();
        renkler << g.SecimRengi();
    }
    for (int i = 0; i < 13; ++i)
        EXPECT_EQ(renkler[i], TRenk(0x010101 * (i + 1))) << i;
    for (int i = 13; i < 26; ++i)
        EXPECT_EQ(renkler[i], TRenk(0x010101 * (25 - i))) << i;
}

TEST(IzgaraCizim, MetinYaziAyariylaCizilir)
{
    // The last five members are the values expected in the text settings. Right and bottom arrive
    // as 2, centre as 1, and an angle of -90 as 270. With no cell format, the column supplies the
    // horizontal and the grid the vertical alignment, and a centred title overrides its column.
    struct
    {
        const char *ad;
        std::function<void(Izgara &)> hazirla;
        int sutun, satir;
        quint8 yatay, dikey;
        quint16 aci;
        quint8 kaydir;
        float aralik;
    } durumlar[] = {
        {"format sağa", [](Izgara &g) { g.Alan(1, 1, true)->HizaYatay = taRightJustify; }, 1, 1, 2, 0, 0, 0, 0},
        {"format ortada, kaydırmalı, aralıklı",
         [](Izgara &g) {
             TAlan *a = g.Alan(1, 1, true);
             a->HizaYatay = taCenter;
             a->HizaDikey = tlBottom;
             a->KelimeBol = true;
             a->KarakterAraligi = 3;
         },
         1, 1, 1, 2, 0, 1, 3},
        {"format açılı", [](Izgara &g) { g.Alan(1, 1, true)->Aci = -90; }, 1, 1, 0, 0, 270, 0, 0},
        {"sütun ve ızgara",
         [](Izgara &g) {
             g.Sutun(1).Hiza = taCenter;
             g.DikeyHiza = tlCenter;
         },
         1, 1, 1, 1, 0, 0, 0},
        {"ortalanan başlık",
         [](Izgara &g) {
             g.Sutun(1).Hiza = taRightJustify;
             g.BasliklariOrtala = true;
         },
         1, 0, 1, 1, 0, 0, 0},
    };
    for (const auto &d : durumlar) {
        Izgara g;
        d.hazirla(g);
        g.setCells(d.sutun, d.satir, "metin");
        std::optional<TYaziAyari> alinan;
        QRect alan;
        // The original painter is kept and called from the replacement, so the cell is drawn as
        // usual while its settings are recorded. The text comparison leaves out other cells.
        const auto cizici = g.MetinCizici;
        g.MetinCizici = [&](QPainter &p, const QString &m, const QRect &r, const TYaziAyari &a) {
            if (m == "metin") {
                alinan = a;
                alan = r;
            }
            return cizici(p, m, r, a);
        };
        Ciz(g);
        ASSERT_TRUE(alinan) << d.ad;
        EXPECT_EQ(alinan->YatayHizalama, d.yatay) << d.ad;
        EXPECT_EQ(alinan->DikeyHizalama, d.dikey) << d.ad;
        EXPECT_EQ(alinan->Aci, d.aci) << d.ad;
        EXPECT_EQ(alinan->SozcukKaydir, d.kaydir) << d.ad;
        EXPECT_FLOAT_EQ(alinan->KarakterAraligi, d.aralik) << d.ad;
        // The rest stays cleared: no background fill, no groups, no fixed cells.
        EXPECT_EQ(alinan->ZeminiBoya, 0) << d.ad;
        EXPECT_EQ(alinan->SabitKarakterAraligi, 0) << d.ad;
        EXPECT_FLOAT_EQ(alinan->UcluGrupAraligi, 0) << d.ad;
        // The text area has to leave the last pixel column and row of the cell free.
        EXPECT_TRUE(g.CellRect(d.sutun, d.satir).adjusted(0, 0, -1, -1).contains(alan)) << d.ad;
    }
}

TEST(IzgaraCizim, KarakterAraligiVeKaydirmaPaylasilanYaziciyla)
{
    // The library's painter spaces the characters of a cell; plain drawing would keep them together.
    Izgara g;
    g.setColWidths(1, 120);
    TAlan *a = g.Alan(1, 1, true);
    a->Cerceve = 0;
    a->KarakterAraligi = 30;
    g.setCells(1, 1, "11");
    // The three bands follow from the spacing of 30: the first digit lies in pixels 2 to 13,
    // pixels 14 to 29 stay empty, and the second digit shows from 32 on. Without spacing it would
    // follow the first directly.
    const QRect h = g.CellRect(1, 1);
    QImage resim = Ciz(g);
    EXPECT_GT(KoyuSayisi(resim, QRect(h.left() + 2, h.top(), 12, h.height() - 1)), 0);
    EXPECT_EQ(KoyuSayisi(resim, QRect(h.left() + 14, h.top(), 16, h.height() - 1)), 0);
    EXPECT_GT(KoyuSayisi(resim, QRect(h.left() + 32, h.top(), 20, h.height() - 1)), 0);

    // Wrapped at the blank: the second word goes to the second line, none without wrapping.
    g.setColWidths(2, 50);
    g.setRowHeights(2, 60);
    TAlan *k = g.Alan(2, 2, true);
    k->Cerceve = 0;
    g.setCells(2, 2, "WWW WWW");
    const QRect kh = g.CellRect(2, 2);
    const int satir = QFontMetrics(k->Font.Font).height();
    // This band starts one font height plus 2 pixels below the cell's top, so text on the first
    // line does not reach it.
    const QRect ikinci(kh.left() + 1, kh.top() + satir + 2, kh.width() - 2, satir);
    EXPECT_EQ(KoyuSayisi(Ciz(g), ikinci), 0);
    k->KelimeBol = true;
    EXPECT_GT(KoyuSayisi(Ciz(g), ikinci), 0);
}

TEST(IzgaraCizim, ResimListesindenDizinle)
{
    Izgara g;
    g.setColWidths(1, 100);
    g.setRowHeights(1, 50);
    TResimListesi resimler;
    auto ekle = [&](QColor renk) {
        QImage r(10, 10, QImage::Format_RGB32);
        r.fill(renk);
        return resimler.Resimler().Add()->SetResim(r);
    };
    ekle(Qt::red);
    ekle(Qt::blue);
    g.setResimListesi(&resimler);
    TAlan *a = g.Alan(1, 1, true);
    a->Cerceve = 0;
    a->ResimIndex = 1;
    g.Sutun(1).ResimHizaYatay = taRightJustify;
    g.Sutun(1).ResimHizaDikey = tlBottom;
    const QRect h = g.CellRect(1, 1);
    QImage resim = Ciz(g);
    // A picture that fits is drawn at its own size, here in the bottom-right corner.
    EXPECT_EQ(resim.pixel(h.right() - 2, h.bottom() - 2), qRgb(0, 0, 255));
    // The picture is 10 pixels wide and high, so 12 pixels in from the corner is already
    // background. The column supplies the alignment, as the cell format sets none.
    EXPECT_EQ(resim.pixel(h.right() - 12, h.bottom() - 2), Rgb(0xFFFFFF));
    EXPECT_EQ(resim.pixel(h.right() - 2, h.bottom() - 12), Rgb(0xFFFFFF));
    // Drawn as the list draws it: a transparent colour shows the cell's background.
    resimler.Resimler().Items(1)->SetGecirgen(true);
    // 0xFF0000 is blue in this byte order, the colour of the whole picture, so nothing of it
    // remains visible.
    resimler.Resimler().Items(1)->SetGecirgenRenk(0xFF0000);
    EXPECT_EQ(Ciz(g).pixel(h.right() - 2, h.bottom() - 2), Rgb(0xFFFFFF));
}

TEST(IzgaraCizim, SilinenResimListesiBirakilir)
{
    Izgara g;
    auto *resimler = new TResimListesi;
    QImage r(8, 8, QImage::Format_RGB32);
    r.fill(Qt::red);
    resimler->Resimler().Add()->SetResim(r);
    g.setResimListesi(resimler);
    g.Alan(1, 1, true)->ResimIndex = 0;
    // The list goes before the grid does, while the cell still holds index 0. The grid has to drop
    // its pointer, or the next painting would reach into freed memory.
    delete resimler;
    EXPECT_EQ(g.ResimListesi(), nullptr);
    EXPECT_NE(Ciz(g).pixel(g.CellRect(1, 1).center()), qRgb(255, 0, 0));
}

TEST(IzgaraCizim, TazeleSatirCizimBekletilirkenDe)
{
    // Gives the test access to the grid's inherited flag that holds drawing back.
    struct Bekleyen : Izgara
    {
        void Beklet(bool b) { fCiziliyor = b; }
    } g;
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 3; ++c)
            g.Alan(c, r, true)->Renk = 0x00FF00;
    g.HucreyeGit(2, 2);
    g.Beklet(true);
    QImage resim(g.viewport()->size(), QImage::Format_RGB32);
    resim.fill(Qt::magenta);
    {
        QPainter p(&resim);
        g.Boya(p); // held back: nothing
    }
    EXPECT_EQ(resim.pixel(g.CellRect(1, 2).center()), qRgb(255, 0, 255));
    {
        // Paints into the same image as the held-back call before it, so magenta left now belongs
        // to cells that neither call touched.
        QPainter p(&resim);
        g.SatiriBoya(p, 2);
    }
    EXPECT_EQ(resim.pixel(g.CellRect(1, 2).center()), Rgb(0x00FF00));
    EXPECT_EQ(resim.pixel(g.CellRect(3, 2).center()), Rgb(0x00FF00));
    EXPECT_EQ(resim.pixel(g.CellRect(2, 2).center()), qRgb(255, 0, 255)); // the current cell is left alone
    EXPECT_EQ(resim.pixel(g.CellRect(1, 1).center()), qRgb(255, 0, 255)); // other rows too
    EXPECT_EQ(resim.pixel(g.CellRect(1, 3).center()), qRgb(255, 0, 255));
    EXPECT_NE(resim.pixel(g.CellRect(0, 2).center()), qRgb(255, 0, 255)); // the row's fixed cell is drawn
    // The drawing stays held back afterwards.
    resim.fill(Qt::magenta);
    {
        QPainter p(&resim);
        g.Boya(p);
    }
    EXPECT_EQ(resim.pixel(g.CellRect(1, 2).center()), qRgb(255, 0, 255));
}

TEST(IzgaraCizim, AyarBileseniBaslikRenkleri)
{
    TAyarBileseni ayar;
    ayar.Liste_BaslikRengi = 0x336699;
    TYaziTipi baslik;
    baslik.Ad = "DejaVu Sans";
    baslik.Boyut = 11;
    baslik.Stil = 1;
    // Text colour and font are separate members on the grid side, and a style of 1 arrives as
    // bold.
    baslik.Renk = 0x0000FF;
    ayar.setYaziTipi(ayListe_BaslikFontu, &baslik);
    Izgara g;
    g.setAyar(&ayar);
    EXPECT_EQ(g.FixedColor, 0x336699u);
    EXPECT_EQ(g.FixedFont.Font.family(), "DejaVu Sans");
    EXPECT_EQ(g.FixedFont.Font.pointSize(), 11);
    EXPECT_TRUE(g.FixedFont.Font.bold());
    EXPECT_EQ(g.FixedFont.Renk, 0x0000FFu);
    const QImage resim = Ciz(g);
    EXPECT_EQ(resim.pixel(g.CellRect(2, 0).center() + QPoint(20, 0)), Rgb(0x336699));
    // A system colour of the settings is taken from the palette, not read as a dark grey.
    ayar.Liste_BaslikRengi = 0xFF000005;
    g.setAyar(&ayar);
    // The expected colour goes through RenkRGB first, since Rgb by itself would read the low bytes
    // of 0xFF000005 as a colour.
    EXPECT_EQ(Ciz(g).pixel(g.CellRect(2, 0).center() + QPoint(20, 0)), Rgb(RenkRGB(0xFF000005)));
}

TEST(IzgaraCizim, TazeleSatirEkranaHemenCizer)
{
    struct Bekleyen : Izgara
    {
        void Beklet(bool b) { fCiziliyor = b; }
    } g;
    g.show();
    // The first painting has to finish before drawing is held back, so that the window has content
    // on screen.
    QCoreApplication::processEvents();
    g.HucreyeGit(2, 2);
    QCoreApplication::processEvents();
    g.Beklet(true);
    // The colours change after the last ordinary painting, so green on the screen can come from
    // Tazele_Satir alone.
    for (int c = 1; c <= 3; ++c)
        g.Alan(c, 2, true)->Renk = 0x00FF00;
    g.Tazele_Satir(2);
    // The grab covers the whole widget while CellRect counts from the viewport, so positions are
    // shifted by the viewport's origin.
    const QPoint kok = g.viewport()->mapTo(&g, QPoint(0, 0));
    // No events are processed between the refresh and this grab; a refresh that merely queued a
    // repaint would fail here.
    const QImage ekran = g.screen()->grabWindow(g.winId()).toImage();
    ASSERT_FALSE(ekran.isNull());
    EXPECT_EQ(ekran.pixel(g.CellRect(1, 2).center() + kok), Rgb(0x00FF00));
    EXPECT_EQ(ekran.pixel(g.CellRect(3, 2).center() + kok), Rgb(0x00FF00));
    EXPECT_NE(ekran.pixel(g.CellRect(2, 2).center() + kok), Rgb(0x00FF00)); // the current cell waits
    g.Beklet(false);
}
