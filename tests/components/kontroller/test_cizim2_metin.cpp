#include "components/kontroller/MetinCizici.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

QFont SabitYazi()
{
    QFont yazi(QStringLiteral("DejaVu Sans Mono"));
    yazi.setPixelSize(14);
    return yazi;
}

TYaziAyari Sifir()
{
    TYaziAyari a;
    YaziAyariniSifirla(a);
    return a;
}

struct TCizim
{
    QImage resim;
    QSize boyut;
};

TCizim Yaz(const QString &metin, const QSize &alan, const TYaziAyari &ayar, const QFont &yazi = SabitYazi(),
           const QRect &dikdortgen = QRect())
{
    TCizim c{QImage(alan, QImage::Format_RGB32), QSize(-1, -1)};
    c.resim.fill(Qt::white);
    QPainter p(&c.resim);
    p.setFont(yazi);
    p.setPen(Qt::black);
    p.setBrush(Qt::yellow);
    MetniAlanaYaz(p, metin, dikdortgen.isNull() ? QRect(QPoint(0, 0), alan) : dikdortgen, c.boyut, ayar);
    return c;
}

// The inked columns (any dark pixel) from left to right.
QList<int> MurekkepSutunlari(const QImage &r)
{
    QList<int> sutunlar;
    for (int x = 0; x < r.width(); ++x)
        for (int y = 0; y < r.height(); ++y)
            if (qGray(r.pixel(x, y)) < 128) {
                sutunlar << x;
                break;
            }
    return sutunlar;
}

QRect MurekkepAlani(const QImage &r)
{
    QRect alan;
    for (int y = 0; y < r.height(); ++y)
        for (int x = 0; x < r.width(); ++x)
            if (qGray(r.pixel(x, y)) < 128)
                alan |= QRect(x, y, 1, 1);
    return alan;
}

// Runs of inked columns: [start, end] of each.
QList<QPair<int, int>> Obekler(const QList<int> &sutunlar)
{
    QList<QPair<int, int>> r;
    for (int x : sutunlar) {
        if (!r.isEmpty() && r.last().second == x - 1)
            r.last().second = x;
        else
            r.append({x, x});
    }
    return r;
}

} // namespace

TEST(MetinCizici, DondurmeYardimcilari)
{
    struct Nokta
    {
        int aci;
        double x, y;
        QPoint beklenen;
    } noktalar[] = {
        {0, 10, 5, {10, 5}},   {90, 10, 0, {0, -10}}, {90, 0, 7, {7, 0}},    {180, 10, 5, {-10, -5}},
        {270, 10, 0, {0, 10}}, {45, 10, 0, {7, -7}},  {30, 2.4, 0, {2, -1}},
    };
    for (const Nokta &n : noktalar)
        EXPECT_EQ(NoktayiDondur(n.aci, n.x, n.y), n.beklenen) << n.aci << " " << n.x << "," << n.y;

    EXPECT_EQ(DondurulmusBoyut(0, 40, 10), QSize(40, 10));
    EXPECT_EQ(DondurulmusBoyut(90, 40, 10), QSize(10, 40));
    EXPECT_EQ(DondurulmusBoyut(270, 40, 10), QSize(10, 40));
    EXPECT_EQ(DondurulmusBoyut(180, 40, 10), QSize(40, 10));
    EXPECT_EQ(DondurulmusBoyut(89, 40, 10), QSize(40, 10));

    // The shift that keeps the turned block of 40 × 10 at its corner: left-top, right-bottom, centre.
    struct Kayma
    {
        int aci, yatay, dikey;
        QPoint beklenen;
    } kaymalar[] = {
        {0, 0, 0, {0, 0}},      {0, 2, 2, {0, 0}},     {0, 1, 1, {0, 0}},     {90, 0, 0, {0, 40}},
        {90, 2, 2, {30, 10}},   {180, 0, 0, {40, 10}}, {180, 2, 2, {40, 10}}, {270, 0, 0, {10, 0}},
        {270, 2, 2, {40, -30}}, {90, 1, 1, {15, 25}},  {180, 1, 1, {40, 10}},
    };
    for (const Kayma &k : kaymalar)
        EXPECT_EQ(DondurmeKaymasiniBul(k.aci, k.yatay, k.dikey, 40, 10), k.beklenen)
            << k.aci << " " << k.yatay << " " << k.dikey;
}

TEST(MetinCizici, SozcukKaydirmaVeBlokBoyutu)
{
    const QFont yazi = SabitYazi();
    const QImage ornek(10, 10, QImage::Format_RGB32);
    const QFontMetrics olcu(yazi, &ornek);
    const int k = olcu.horizontalAdvance(u'A');
    const int yedi = 7 * k;
    struct Durum
    {
        QString metin;
        int genislik;
        QStringList beklenen;
    } durumlar[] = {
        {"ABC DEF GHI", yedi, {"ABC DEF", "GHI"}},
        {"ABCDEFGHIJKL", yedi, {"ABCDEFGHIJKL"}}, // no break character: never wrapped
        {"ABCDEFGHIJ KL", 5 * k, {"ABCDEFGHIJ", "KL"}},
        {"ABC DEF GHI\nJKL", yedi, {"ABC DEF", "GHI JKL"}}, // the rest runs on in front of the next line
        {"ABC DEF GHI\n\nJKL", yedi, {"ABC DEF", "GHI", "", "JKL"}},
        {"AB,CD/EF;GH", 5 * k, {"AB,CD", "EF;GH"}},
        {"ABC-DEF", 3 * k, {"ABC", "DEF"}},
        {"ABC DEF ", yedi, {"ABC DEF"}},
        {"", yedi, {}},
        {"A\r\nB\rC\n", yedi, {"A", "B", "C"}},
    };
    for (const Durum &d : durumlar)
        EXPECT_EQ(MetinSatirlari(d.metin, olcu, d.genislik, true), d.beklenen) << qPrintable(d.metin);
    EXPECT_EQ(MetinSatirlari("ABC DEF GHI", olcu, yedi, false), QStringList{"ABC DEF GHI"});

    // Drawn into a rectangle seven characters wide: two lines, the block as wide as the longer one plus one.
    TYaziAyari a = Sifir();
    a.SozcukKaydir = 1;
    const int satir = olcu.size(Qt::TextSingleLine, QStringLiteral("İ")).height();
    TCizim c = Yaz("ABC DEF GHI", QSize(yedi, 60), a);
    EXPECT_EQ(c.boyut, QSize(olcu.horizontalAdvance("ABC DEF") + 1, 2 * satir));
    a.SatirAraligi = 3.5;
    c = Yaz("ABC DEF GHI", QSize(yedi, 60), a);
    EXPECT_EQ(c.boyut, QSize(olcu.horizontalAdvance("ABC DEF") + 1, 2 * satir + 4)); // 3.5 rounds to the even 4
    // The second line starts below the first by a line and the spacing.
    int ilkAlt = -1, ikinciUst = -1;
    for (int y = 0; y < c.resim.height(); ++y) {
        bool var = false;
        for (int x = 0; x < c.resim.width(); ++x)
            var |= qGray(c.resim.pixel(x, y)) < 128;
        if (var && ikinciUst < 0 && ilkAlt >= 0 && y > ilkAlt + 1)
            ikinciUst = y;
        if (var && ikinciUst < 0)
            ilkAlt = y;
    }
    EXPECT_GE(ikinciUst, satir);

    // Spacing: every gap between characters and each group gap after every third from the end.
    TYaziAyari b = Sifir();
    b.KarakterAraligi = 2;
    b.UcluGrupAraligi = 6;
    EXPECT_EQ(SatirGenisligi("1234567", olcu, b), olcu.horizontalAdvance("1234567") + 6 * 2 + 2 * 6 + 1);
    EXPECT_EQ(SatirGenisligi("123456", olcu, b), olcu.horizontalAdvance("123456") + 5 * 2 + 1 * 6 + 1);
    b.SabitKarakterAraligi = 1;
    b.KarakterAraligi = 20;
    EXPECT_EQ(SatirGenisligi("1234567", olcu, b), 7 * 20 + 2 * 6 + 1);
}

TEST(MetinCizici, BosMetinHicbirSeyCizmez)
{
    TYaziAyari a = Sifir();
    TCizim c = Yaz("", QSize(50, 20), a);
    EXPECT_EQ(c.boyut, QSize(0, 0));
    EXPECT_TRUE(MurekkepAlani(c.resim).isNull());
    a.SatirAraligi = 5;
    c = Yaz("", QSize(50, 20), a);
    EXPECT_EQ(c.boyut, QSize(0, 0));
}

TEST(MetinCizici, UcluGruplarSagaYaslanir)
{
    TYaziAyari a = Sifir();
    a.YatayHizalama = 2;
    a.UcluGrupAraligi = 6;
    a.SagBosluk = 10;
    const TCizim c = Yaz("1234567", QSize(200, 24), a);
    const auto obekler = Obekler(MurekkepSutunlari(c.resim));
    ASSERT_GE(obekler.size(), 3);
    // Three groups: the gaps around the middle group are each at least the 6-pixel group gap.
    QList<int> bosluklar;
    for (int i = 1; i < obekler.size(); ++i)
        bosluklar << obekler[i].first - obekler[i - 1].second - 1;
    std::sort(bosluklar.begin(), bosluklar.end(), std::greater<int>());
    EXPECT_GE(bosluklar[0], 6);
    EXPECT_GE(bosluklar[1], 6);
    if (bosluklar.size() > 2) {
        EXPECT_LT(bosluklar[2], 6);
    }
    // The block ends at the right margin: the last ink is within the block's last character cell.
    const QImage ornek(10, 10, QImage::Format_RGB32);
    const int k = QFontMetrics(SabitYazi(), &ornek).horizontalAdvance(u'7');
    const int sag = obekler.last().second;
    EXPECT_LE(sag, 200 - 10 - 1);
    EXPECT_GT(sag, 200 - 10 - 1 - k);
}

TEST(MetinCizici, SabitKarakterKutulari)
{
    TYaziAyari a = Sifir();
    a.SabitKarakterAraligi = 1;
    a.KarakterAraligi = 20;
    const TCizim c = Yaz("1111111111", QSize(220, 24), a);
    const auto obekler = Obekler(MurekkepSutunlari(c.resim));
    ASSERT_EQ(obekler.size(), 10);
    for (int i = 0; i < 10; ++i) {
        const double orta = (obekler[i].first + obekler[i].second) / 2.0;
        EXPECT_NEAR(orta, i * 20 + 10, 2.0) << i;
    }
    EXPECT_EQ(c.boyut.width(), 201);
}

TEST(MetinCizici, DoksanDerecedeKaydirmaGenisligiYukseklik)
{
    const QImage ornek(10, 10, QImage::Format_RGB32);
    const int k = QFontMetrics(SabitYazi(), &ornek).horizontalAdvance(u'A');
    TYaziAyari a = Sifir();
    a.SozcukKaydir = 1;
    // Wide and low: flat, the text fits on one line; turned upright, it wraps at the rectangle's height.
    const QSize alan(300, 7 * k + 2);
    TCizim duz = Yaz("ABC DEF GHI", alan, a);
    a.Aci = 90;
    QFont raster(QStringLiteral("MS Sans Serif"));
    raster.setPixelSize(14);
    TCizim dik = Yaz("ABC DEF GHI", alan, a, SabitYazi());
    EXPECT_LT(duz.boyut.height(), dik.boyut.height());
    EXPECT_EQ(dik.boyut.height(), 2 * duz.boyut.height());
    // Upright ink: taller than wide, in the rectangle's left-top corner as the left-top alignment asks.
    const QRect murekkep = MurekkepAlani(dik.resim);
    ASSERT_FALSE(murekkep.isNull());
    EXPECT_GT(murekkep.height(), murekkep.width());
    EXPECT_LE(murekkep.right(), dik.boyut.height());
    EXPECT_LE(murekkep.bottom(), alan.height());

    // A font that cannot turn is drawn in another one, and the painter keeps its own.
    QImage r(alan, QImage::Format_RGB32);
    r.fill(Qt::white);
    QPainter p(&r);
    p.setFont(raster);
    QSize boyut;
    MetniAlanaYaz(p, "ABC", QRect(QPoint(), alan), boyut, a);
    EXPECT_EQ(p.font().family(), QStringLiteral("MS Sans Serif"));
    p.end();
    EXPECT_FALSE(MurekkepAlani(r).isNull());
}

TEST(MetinCizici, DonukBlokHizasiniKorur)
{
    // Each angle and corner: the ink stays in the rectangle and hugs the asked corner.
    struct Durum
    {
        int aci, yatay, dikey;
    } durumlar[] = {{0, 0, 0},   {0, 2, 2},   {90, 0, 0},  {90, 2, 2}, {180, 0, 0},
                    {180, 2, 2}, {270, 0, 0}, {270, 2, 2}, {90, 1, 1}, {180, 1, 1}};
    const QRect alan(10, 10, 120, 120);
    for (const Durum &d : durumlar) {
        TYaziAyari a = Sifir();
        a.Aci = quint16(d.aci);
        a.YatayHizalama = quint8(d.yatay);
        a.DikeyHizalama = quint8(d.dikey);
        const TCizim c = Yaz("WWWWW", QSize(140, 140), a, SabitYazi(), alan);
        const QRect m = MurekkepAlani(c.resim);
        ASSERT_FALSE(m.isNull()) << d.aci;
        EXPECT_TRUE(alan.contains(m)) << d.aci << " " << d.yatay;
        const int pay = 6;
        if (d.yatay == 0) {
            EXPECT_LE(m.left() - alan.left(), pay) << d.aci;
        }
        if (d.yatay == 2) {
            EXPECT_LE(alan.right() - m.right(), pay) << d.aci;
        }
        if (d.dikey == 0) {
            EXPECT_LE(m.top() - alan.top(), pay) << d.aci;
        }
        if (d.dikey == 2) {
            EXPECT_LE(alan.bottom() - m.bottom(), pay) << d.aci;
        }
        if (d.yatay == 1) {
            EXPECT_NEAR((m.left() + m.right()) / 2.0, alan.center().x(), 4) << d.aci;
            EXPECT_NEAR((m.top() + m.bottom()) / 2.0, alan.center().y(), 4) << d.aci;
        }
    }
}

TEST(MetinCizici, ZeminiBoyaFircayiKullanir)
{
    TYaziAyari a = Sifir();
    TCizim c = Yaz("A", QSize(40, 20), a, SabitYazi(), QRect(5, 5, 30, 10));
    EXPECT_EQ(c.resim.pixel(30, 12), qRgb(255, 255, 255));
    a.ZeminiBoya = 1;
    c = Yaz("A", QSize(40, 20), a, SabitYazi(), QRect(5, 5, 30, 10));
    EXPECT_EQ(c.resim.pixel(30, 12), qRgb(255, 255, 0));
    EXPECT_EQ(c.resim.pixel(2, 2), qRgb(255, 255, 255));
    // The text is clipped to the rectangle.
    EXPECT_TRUE(QRect(5, 5, 30, 10).contains(MurekkepAlani(c.resim)));
}
