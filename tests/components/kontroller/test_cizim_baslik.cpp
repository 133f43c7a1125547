#include "components/kontroller/CerceveliBaslik.h"

#include "common/Bilgiler.h"
#include "common/Servisler.h"

#include <QImage>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

QImage Ciz(QWidget *w)
{
    QImage resim(w->size(), QImage::Format_RGB32);
    resim.fill(Qt::magenta);
    w->render(&resim, QPoint(), QRegion(), QWidget::DrawChildren);
    return resim;
}

int KirmiziSayisi(const QImage &resim)
{
    int n = 0;
    for (int y = 0; y < resim.height(); ++y)
        for (int x = 0; x < resim.width(); ++x) {
            const QRgb p = resim.pixel(x, y);
            n += qRed(p) > 180 && qGreen(p) < 80 && qBlue(p) < 80;
        }
    return n;
}

} // namespace

TEST(CerceveBaslik, GosterimBicimleri)
{
    struct Durum
    {
        QString baslik;
        TCerceveBaslikBicimi bicim;
        QString beklenen;
    } durumlar[] = {
        {"Vergi Dairesi", cbMetin, "Vergi Dairesi"},
        {"0 (212) 345-67-89", cbTelefon, "0 (212) 345 67 89"},
        {"2123456789", cbTelefon, "(212) 345 67 89"},
        {"902123456789", cbTelefon, "90 (212) 345 67 89"},
        {"123-45-67", cbTelefon, "123 45 67"},
        {"12345678", cbTelefon, "12345678"},
        {"1234567890", cbVergiNo, "123 456 7890"},
        {"  12345 ", cbVergiNo, "123 45 "},
        {"12345678901", cbVergiNo, "123 456 7890"},
        {"", cbVergiNo, "  "},
        {"2,5", cbSayi, "2"},
        {"3,5", cbSayi, "4"},
        {"1234567", cbSayi, "1 234 567"},
        {"-1234,4", cbSayi, "-1 234"},
        {"0", cbSayi, ""},
        {"0", cbSayi_SifirGoster, "0"},
        {"abc", cbParasal, ""},
        {"abc", cbParasal_SifirGoster, "0,00"},
        {"1234,5", cbParasal, "1 234,50"},
        {"1234567,125", cbParasal, "1 234 567,13"},
        {"-12,5", cbParasal, "-12,50"},
        {"999", cbParasal_SifirGoster, "999,00"},
        {"-0,004", cbParasal, "0,00"},                               // not 0, but no kuruş either: no sign
        {"99999999999999999999", cbParasal, "99999999999999999999"}, // beyond the money type: as typed
    };
    for (const Durum &d : durumlar)
        EXPECT_EQ(CerceveBaslikMetni(d.baslik, d.bicim), d.beklenen) << qPrintable(d.baslik) << " " << int(d.bicim);

    // Money follows the working year: the old lira is whole.
    OrtakServisler().CalismaYiliKancasi = [] { return 2004; };
    EXPECT_EQ(CerceveBaslikMetni("1234567,5", cbParasal), "1 234 568");
    EXPECT_EQ(CerceveBaslikMetni("-0,4", cbParasal_SifirGoster), "0");
    OrtakServisler().CalismaYiliKancasi = {};

    // The caption itself stays as written.
    TCerceveBaslik etiket;
    etiket.SetBicim(cbTelefon);
    etiket.SetCaption("0 (212) 345-67-89");
    EXPECT_EQ(etiket.Caption(), "0 (212) 345-67-89");
}

TEST(CerceveBaslik, OlcuMetniVeMetinAlani)
{
    const TCerceveKenarliklari hepsi = ckSol | ckUst | ckSag | ckAlt;
    EXPECT_EQ(CerceveOlcuMetni("abc", hepsi, 1, 0), "abc  ");
    EXPECT_EQ(CerceveOlcuMetni("abc", {}, 1, 0), "abc");
    EXPECT_EQ(CerceveOlcuMetni("abc", {}, 3, 0), "abc ");
    EXPECT_EQ(CerceveOlcuMetni("abc", hepsi, 3, 3), "abc    ");
    EXPECT_EQ(CerceveOlcuMetni("abc", hepsi, 2, 2), "abc  ");

    const QRect alan(0, 0, 100, 40);
    EXPECT_EQ(CerceveMetinDikdortgeni(alan, hepsi, 2, 2), QRect(4, 4, 92, 32));
    EXPECT_EQ(CerceveMetinDikdortgeni(alan, hepsi, 0, 2), QRect(2, 2, 96, 36));
    EXPECT_EQ(CerceveMetinDikdortgeni(alan, ckSol | ckAlt, 3, 0), QRect(3, 0, 97, 37));

    // The label rebuilds its measuring text from the caption, the margin and the sides, not from the pen.
    TCerceveBaslik etiket;
    etiket.SetCaption("Matrah");
    EXPECT_EQ(etiket.OlcuMetni(), "Matrah  ");
    etiket.SetCizgi(QPen(Qt::black, 3));
    EXPECT_EQ(etiket.OlcuMetni(), "Matrah  ");
    etiket.SetKenarliklar({});
    EXPECT_EQ(etiket.OlcuMetni(), "Matrah ");
}

TEST(CerceveBaslik, KenarlarVeKenarBoslugu)
{
    QWidget ebeveyn;
    TCerceveBaslik etiket(&ebeveyn);
    etiket.SetAutoSize(false);
    etiket.resize(60, 30);
    etiket.SetCizgi(QPen(Qt::red, 2));
    etiket.SetKenarBoslugu(2);
    etiket.SetColor(Qt::yellow);
    const QRgb kirmizi = qRgb(255, 0, 0), sari = qRgb(255, 255, 0);
    QImage resim = Ciz(&etiket);
    for (int x : {0, 1, 58, 59})
        EXPECT_EQ(resim.pixel(x, 15), kirmizi) << x;
    for (int y : {0, 1, 28, 29})
        EXPECT_EQ(resim.pixel(30, y), kirmizi) << y;
    // The two margin rings fill the band between the lines and the text rectangle, and the text rectangle is
    // opaque in the label's colour.
    for (int x : {2, 3, 4, 55, 56, 57})
        EXPECT_EQ(resim.pixel(x, 15), sari) << x;
    for (int y : {2, 3, 26, 27})
        EXPECT_EQ(resim.pixel(30, y), sari) << y;

    // Only the left side: the others take nothing off, and a pen of width 0 draws no line at all.
    etiket.SetKenarliklar(ckSol);
    resim = Ciz(&etiket);
    EXPECT_EQ(resim.pixel(0, 15), kirmizi);
    EXPECT_EQ(resim.pixel(59, 15), sari);
    EXPECT_EQ(resim.pixel(30, 0), sari);
    etiket.SetCizgi(QPen(Qt::red, 0));
    resim = Ciz(&etiket);
    EXPECT_EQ(KirmiziSayisi(resim), 0);
    EXPECT_EQ(resim.pixel(0, 15), sari);

    // Transparent leaves the text rectangle alone, the margin band is still painted.
    etiket.SetTransparent(true);
    resim = Ciz(&etiket);
    EXPECT_EQ(resim.pixel(30, 15), qRgb(255, 0, 255));
    EXPECT_EQ(resim.pixel(1, 15), sari);
}

TEST(CerceveBaslik, DoksanDereceAsagidanYukariYazar)
{
    TCerceveBaslik etiket;
    etiket.SetAutoSize(false);
    etiket.SetKenarliklar({});
    etiket.SetColor(Qt::white);
    etiket.SetAlignment(Qt::AlignHCenter);
    etiket.SetLayout(Qt::AlignVCenter);
    QFont yazi = etiket.font();
    yazi.setPixelSize(14);
    etiket.setFont(yazi);
    etiket.SetCaption("WWWW......");
    etiket.resize(30, 140);
    etiket.SetAci(90);
    const QImage resim = Ciz(&etiket);
    int x0 = 1000, x1 = -1, y0 = 1000, y1 = -1;
    double toplamY = 0;
    int adet = 0;
    for (int y = 0; y < resim.height(); ++y)
        for (int x = 0; x < resim.width(); ++x)
            if (qGray(resim.pixel(x, y)) < 128) {
                x0 = qMin(x0, x), x1 = qMax(x1, x), y0 = qMin(y0, y), y1 = qMax(y1, y);
                toplamY += y;
                ++adet;
            }
    ASSERT_GT(adet, 0);
    // Standing upright: taller than wide, and the heavy start of the text at the bottom.
    EXPECT_GT(y1 - y0, 3 * (x1 - x0));
    EXPECT_GT(toplamY / adet, (y0 + y1) / 2.0);

    // Flat, the same text is wider than tall.
    etiket.SetAci(0);
    etiket.resize(140, 30);
    const QImage duz = Ciz(&etiket);
    int dx0 = 1000, dx1 = -1, dy0 = 1000, dy1 = -1;
    for (int y = 0; y < duz.height(); ++y)
        for (int x = 0; x < duz.width(); ++x)
            if (qGray(duz.pixel(x, y)) < 128)
                dx0 = qMin(dx0, x), dx1 = qMax(dx1, x), dy0 = qMin(dy0, y), dy1 = qMax(dy1, y);
    EXPECT_GT(dx1 - dx0, 3 * (dy1 - dy0));
}

TEST(CerceveBaslik, IkazYanipSoner)
{
    TCerceveBaslik etiket;
    etiket.SetAutoSize(false);
    etiket.SetKenarliklar({});
    etiket.SetColor(Qt::white);
    etiket.SetCaption("DİKKAT");
    etiket.resize(80, 20);
    EXPECT_EQ(KirmiziSayisi(Ciz(&etiket)), 0);
    etiket.SetIkaz(true);
    EXPECT_TRUE(etiket.IkazEvresi());
    EXPECT_GT(KirmiziSayisi(Ciz(&etiket)), 0);
    QTimer *zamanlayici = etiket.findChild<QTimer *>();
    ASSERT_NE(zamanlayici, nullptr);
    EXPECT_EQ(zamanlayici->interval(), 500);
    etiket.IkazZamanlayiciTik();
    EXPECT_EQ(KirmiziSayisi(Ciz(&etiket)), 0);
    // A new warning colour shows at the next on phase; switching on again changes nothing.
    etiket.IkazRengi = Qt::blue;
    etiket.SetIkaz(true);
    EXPECT_FALSE(etiket.IkazEvresi());
    etiket.IkazZamanlayiciTik();
    EXPECT_EQ(KirmiziSayisi(Ciz(&etiket)), 0);
    EXPECT_TRUE(etiket.IkazEvresi());
    etiket.IkazRengi = Qt::red;
    etiket.SetIkaz(false);
    EXPECT_EQ(KirmiziSayisi(Ciz(&etiket)), 0);
    EXPECT_EQ(etiket.findChild<QTimer *>(), nullptr);
}
