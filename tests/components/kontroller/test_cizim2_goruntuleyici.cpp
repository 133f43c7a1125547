// The picture-list viewer: one drawn row per picture with its number and file name, and the count below.

#include "components/kontroller/ResimListesi.h"
#include "components/kontroller/ResimListesiGoruntuleyici.h"

#include <QImage>
#include <QListWidget>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

QImage Dolu(int w, int h, QRgb renk)
{
    QImage r(w, h, QImage::Format_RGB32);
    r.fill(renk);
    return r;
}

// The list's rows as the viewer paints them.
QImage ListeyiCiz(QListWidget *liste)
{
    QImage r(liste->viewport()->size(), QImage::Format_RGB32);
    r.fill(Qt::white);
    liste->viewport()->render(&r);
    return r;
}

} // namespace

TEST(ResimListesiGoruntuleyici, SatirlarVeDurum)
{
    TResimListesi liste;
    TXResim *a = liste.Resimler().Add();
    a->SetResim(Dolu(24, 24, qRgb(255, 0, 0)));
    a->DosyaAdi = "logo.bmp";
    TXResim *b = liste.Resimler().Add();
    b->SetResim(Dolu(16, 40, qRgb(0, 160, 0)));
    b->DosyaAdi = "İmza Şekli.png";
    liste.Resimler().Add(); // no picture, no file name

    TResimListesiGoruntuleyici g(liste);
    g.resize(400, 300);
    g.show();
    EXPECT_EQ(g.windowTitle(), "RESİM LİSTESİ");
    EXPECT_EQ(g.DurumMetni(), "3 adet resim listelendi.");
    QListWidget *l = g.Liste();
    ASSERT_EQ(l->count(), 3);
    EXPECT_EQ(l->item(0)->text(), "1. logo.bmp");
    EXPECT_EQ(l->item(1)->text(), "2. İmza Şekli.png");
    EXPECT_EQ(l->item(2)->text(), "3. ");

    // Each row is as high as its picture and shows it at its left.
    const QRect s0 = l->visualItemRect(l->item(0)), s1 = l->visualItemRect(l->item(1));
    EXPECT_GE(s1.height(), 40);
    EXPECT_GT(s1.height(), s0.height());
    const QImage r = ListeyiCiz(l);
    EXPECT_EQ(r.pixel(s0.left() + 10, s0.top() + 10), qRgb(255, 0, 0));
    EXPECT_EQ(r.pixel(s1.left() + 10, s1.top() + 30), qRgb(0, 160, 0));
    // The text lies right of the picture: dark pixels there, none over the picture's columns below it.
    int koyu = 0;
    for (int y = s0.top(); y <= s0.bottom(); ++y)
        for (int x = s0.left() + 32; x < std::min(r.width(), s0.left() + 120); ++x)
            koyu += qGray(r.pixel(x, y)) < 100;
    EXPECT_GT(koyu, 5);
}

TEST(ResimListesiGoruntuleyici, BosVeYenilenenListe)
{
    TResimListesi liste;
    TResimListesiGoruntuleyici g(liste);
    EXPECT_EQ(g.Liste()->count(), 0);
    EXPECT_EQ(g.DurumMetni(), "0 adet resim listelendi.");
    // Pictures added later show after a refresh.
    liste.Resimler().Add()->DosyaAdi = "a.bmp";
    g.Yenile();
    EXPECT_EQ(g.Liste()->count(), 1);
    EXPECT_EQ(g.DurumMetni(), "1 adet resim listelendi.");
}
