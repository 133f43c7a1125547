/*
 * Tests TMenuDugme through its event handlers, its reported state and the pixels of a rendered
 * image, along with the free functions that clean and wrap captions, pick the disabled text colour
 * and draw bevels. A caption is first stripped of its ampersands, giving the text and the
 * accelerator's position; the stripped text is then split into lines, and their number sets the
 * height of a narrow picture button. Mouse clicks, accelerators and key commands are compared by
 * the press events that TSayac counts.
 */
#include "components/kontroller/MenuDugmesi.h"

#include <QApplication>
#include <QEnterEvent>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Counts the events of one button. Bagla stores this in the handlers, so the counter must stay at
// its address while the button can still raise events; the handlers do not follow a copy.
struct TSayac
{
    int basildi = 0, ctrl = 0, disarida = 0;
    QList<TDugmeIslem> islemler;
    void Bagla(TMenuDugme &d)
    {
        d.OnBasildi = [this](TMenuDugme *) { ++basildi; };
        d.OnBasildiCtrl = [this](TMenuDugme *) { ++ctrl; };
        d.OnDisaridaBasildi = [this](TMenuDugme *) { ++disarida; };
        d.OnIslem = [this](TMenuDugme *, TDugmeIslem i) { islemler << i; };
    }
};

void Gir(QWidget *w)
{
    QEnterEvent olay(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QApplication::sendEvent(w, &olay);
}

void Cik(QWidget *w)
{
    QEvent olay(QEvent::Leave);
    QApplication::sendEvent(w, &olay);
}

// The magenta start colour is also the glyph's key colour, so a pixel of another colour shows both
// that the button painted there and that the key colour was left out.
QImage Ciz(QWidget *w)
{
    QImage r(w->size(), QImage::Format_RGB32);
    r.fill(Qt::magenta);
    w->render(&r);
    return r;
}

QPixmap Kare(const QColor &renk, int boyut = 32)
{
    QPixmap p(boyut, boyut);
    p.fill(renk);
    return p;
}

} // namespace

TEST(MenuDugme, MetinTemizlemeVeKaydirma)
{
    // No is the 1-based place of the marked character in the cleaned text, 0 when nothing is
    // marked. The ampersands are dropped and the last one with a character after it wins: &A&B
    // gives 2, and A&&B also gives 2, since a doubled ampersand is not literal here.
    struct Durum
    {
        QString metin;
        int no;
        QString temiz;
    } durumlar[] = {
        {"&Tamam", 1, "Tamam"},
        {"&İptal", 1, "İptal"},
        {"Tüm Firmalara &Uygula", 15, "Tüm Firmalara Uygula"},
        {"&A&B", 2, "AB"},
        {"A&&B", 2, "AB"},
        {"Kapat&", 0, "Kapat"},
        {"", 0, ""},
        {"Kapat", 0, "Kapat"},
    };
    for (const Durum &d : durumlar) {
        const TTemizMetin t = MetniTemizle(d.metin);
        EXPECT_EQ(t.No, d.no) << qPrintable(d.metin);
        EXPECT_EQ(t.Metin, d.temiz) << qPrintable(d.metin);
    }

    QFont yazi(QStringLiteral("DejaVu Sans"));
    yazi.setPixelSize(11);
    const QFontMetrics olcu(yazi);
    const QString metin = "Tüm Firmalara Uygula";
    const int dar = olcu.horizontalAdvance("Firmalara") + 2;
    const QList<TDugmeSatiri> satirlar = MenuDugmeSatirlari(metin, olcu, dar);
    ASSERT_EQ(satirlar.size(), 3);
    EXPECT_EQ(satirlar[0].Metin, "Tüm");
    EXPECT_EQ(satirlar[1].Metin, "Firmalara");
    EXPECT_EQ(satirlar[2].Metin, "Uygula");
    // Word starts count from 0 in the whole text, not in the line: Uygula begins at 14, while No
    // in the table above gives 15 for the same letter.
    EXPECT_EQ(satirlar[2].SozcukBaslari, QList<int>{14});
    const int genis = olcu.horizontalAdvance("Tüm Firmalara") + 1;
    const QList<TDugmeSatiri> iki = MenuDugmeSatirlari(metin, olcu, genis);
    ASSERT_EQ(iki.size(), 2);
    EXPECT_EQ(iki[0].Metin, "Tüm Firmalara");
    EXPECT_EQ(iki[0].SozcukBaslari, (QList<int>{0, 4}));
    // Blanks and carriage returns only part words; a word wider than the line still gets a line of its own.
    const QList<TDugmeSatiri> bosluklu = MenuDugmeSatirlari("  Tüm \r\n Firmalara  ", olcu, 1000);
    ASSERT_EQ(bosluklu.size(), 1);
    EXPECT_EQ(bosluklu[0].Metin, "Tüm Firmalara");
    EXPECT_EQ(MenuDugmeSatirlari("Firmalara", olcu, 5).size(), 1);
    EXPECT_TRUE(MenuDugmeSatirlari("   ", olcu, 100).isEmpty());
}

TEST(MenuDugme, VarsayilanlarVeGlif)
{
    TMenuDugme d;
    EXPECT_EQ(d.height(), 57);
    EXPECT_EQ(d.Stil(), md_BuyukResimDugme);
    EXPECT_EQ(d.Renk(), QColor(192, 192, 192));
    EXPECT_EQ(d.YaziTipi().family(), "MS Sans Serif");
    EXPECT_EQ(d.YaziTipi().pointSize(), 8);
    EXPECT_EQ(d.Resim1Normal(), -1);
    EXPECT_EQ(d.Resim4Kullanilmayan(), -1);
    EXPECT_EQ(d.Metin(), QString());
    EXPECT_EQ(d.Durum(), 0);

    d.SetResimListesi({Kare(Qt::red), Kare(Qt::green)});
    d.SetResim1Normal(0);
    d.SetResim2Aktif(1);
    // A glyph removes the image list and the picture indexes.
    d.SetOtomatikDugmeResmi(dr_TakvimSag);
    EXPECT_TRUE(d.ResimListesi().isEmpty());
    EXPECT_EQ(d.Resim1Normal(), -1);
    EXPECT_EQ(d.Resim2Aktif(), -1);
    d.resize(18, 18);
    d.show();
    EXPECT_EQ(d.GlifAdi(), "TAKVIM_SAG01");
    const QImage normal = Ciz(&d);
    Gir(&d);
    EXPECT_EQ(d.GlifAdi(), "TAKVIM_SAG02");
    const QImage uzerinde = Ciz(&d);
    QTest::mousePress(&d, Qt::LeftButton, {}, QPoint(9, 9));
    EXPECT_EQ(d.GlifAdi(), "TAKVIM_SAG03");
    QTest::mouseRelease(&d, Qt::LeftButton, {}, QPoint(9, 9));
    d.setEnabled(false);
    EXPECT_EQ(d.GlifAdi(), "TAKVIM_SAG04");
    // The arrow (centred: 16 × 16 at 1,1) changes colour on hover; its key-colour background is not drawn.
    EXPECT_EQ(normal.pixel(1 + 7, 1 + 7), qRgb(0, 0, 0));
    EXPECT_EQ(uzerinde.pixel(1 + 7, 1 + 7), qRgb(0, 0, 192));
    EXPECT_NE(normal.pixel(1, 1), qRgb(255, 0, 255));
}

TEST(MenuDugme, TiklamalarVeDisaridaBirakma)
{
    TMenuDugme d;
    d.resize(80, 30);
    d.show();
    TSayac s;
    s.Bagla(d);

    QTest::mouseClick(&d, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(s.basildi, 1);
    EXPECT_EQ(d.Durum(), 1);
    EXPECT_EQ(s.islemler, (QList<TDugmeIslem>{isBasildi, isBirakildi}));
    QTest::mouseClick(&d, Qt::LeftButton, Qt::ControlModifier, QPoint(10, 10));
    QTest::mouseClick(&d, Qt::RightButton, {}, QPoint(10, 10));
    QTest::mouseClick(&d, Qt::MiddleButton, {}, QPoint(10, 10));
    EXPECT_EQ(s.basildi, 1);
    EXPECT_EQ(s.ctrl, 3);
    // The far edges still count as inside.
    QTest::mouseClick(&d, Qt::LeftButton, {}, QPoint(80, 30));
    EXPECT_EQ(s.basildi, 2);
    EXPECT_EQ(s.disarida, 0);

    // Pressed inside, released outside: only the outside event, and state 4 until the pointer comes back.
    s = TSayac();
    s.Bagla(d);
    QTest::mousePress(&d, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(d.Durum(), 2);
    Cik(&d);
    // Leaving while pressed keeps state 2, and leaving after the outside release keeps 4. Neither
    // adds an entry to islemler, so the final list has one isDisarida, from the last leave.
    EXPECT_EQ(d.Durum(), 2);
    QTest::mouseRelease(&d, Qt::LeftButton, {}, QPoint(150, 10));
    EXPECT_EQ(s.basildi + s.ctrl, 0);
    EXPECT_EQ(s.disarida, 1);
    EXPECT_EQ(d.Durum(), 4);
    Cik(&d);
    EXPECT_EQ(d.Durum(), 4);
    Gir(&d);
    EXPECT_EQ(d.Durum(), 1);
    Cik(&d);
    EXPECT_EQ(d.Durum(), 0);
    EXPECT_EQ(s.islemler, (QList<TDugmeIslem>{isBasildi, isBirakildi, isUzerinde, isDisarida}));
}

TEST(MenuDugme, HizlandiriciVeTusKomutu)
{
    QWidget sahip;
    auto *d = new TMenuDugme(&sahip);
    d->SetMetin("&Tamam");
    EXPECT_EQ(d->TemizMetin().Metin, "Tamam");
    EXPECT_EQ(d->TemizMetin().No, 1);
    sahip.show();
    TSayac s;
    s.Bagla(*d);
    EXPECT_TRUE(d->DialogKarakteri(u't'));
    EXPECT_TRUE(d->DialogKarakteri(u'T'));
    EXPECT_FALSE(d->DialogKarakteri(u'a'));
    EXPECT_EQ(s.basildi, 2);
    d->setEnabled(false);
    EXPECT_FALSE(d->DialogKarakteri(u'T'));
    d->setEnabled(true);
    sahip.setEnabled(false);
    EXPECT_FALSE(d->DialogKarakteri(u'T'));
    sahip.setEnabled(true);
    // Letters beyond a-z are compared as they stand.
    d->SetMetin("&İptal");
    // U+0130 equals the caption's İ exactly; i is not folded to it, as the folding that matched t
    // with T covers a-z only.
    EXPECT_TRUE(d->DialogKarakteri(QChar(0x130)));
    EXPECT_FALSE(d->DialogKarakteri(u'i'));
    EXPECT_EQ(s.basildi, 3);

    // The key command presses a visible button whose key it is, enabled or not.
    const quint8 tuKayit = 3;
    d->SetTus(tuKayit);
    EXPECT_FALSE(d->TusKomutu(tuKayit + 1));
    EXPECT_TRUE(d->TusKomutu(tuKayit));
    d->setEnabled(false);
    EXPECT_TRUE(d->TusKomutu(tuKayit));
    EXPECT_EQ(s.basildi, 5);
    d->hide();
    EXPECT_FALSE(d->TusKomutu(tuKayit));
    // Key 0 means that no key is assigned, so a command of 0 must not match it.
    d->SetTus(0);
    d->show();
    EXPECT_FALSE(d->TusKomutu(0));
    EXPECT_EQ(s.basildi, 5);
}

TEST(MenuDugme, AkilliAlanOdakAlir)
{
    TAkilliAlan alan;
    alan.resize(120, 24);
    auto *d = new TMenuDugme(&alan);
    d->SetStil(md_BuyukDugme);
    d->setGeometry(100, 2, 18, 20);
    alan.show();
    // hasFocus is true only in the active window, so the area must be activated before the press.
    // The focus is checked before the release because the press is what moves it to the parent
    // area.
    QApplication::setActiveWindow(&alan);
    QTest::mousePress(d, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(alan.hasFocus());
    QTest::mouseRelease(d, Qt::LeftButton, {}, QPoint(5, 5));
}

TEST(MenuDugme, PasifGorunumVeBevel)
{
    struct Renk
    {
        // Each channel is raised by 64 and stops at 255: 100, 50, 0 becomes 164, 114, 64. White
        // has no room to lighten, so it gives grey 128 instead.
        QColor yuz, beklenen;
    } renkler[] = {{QColor(192, 192, 192), QColor(255, 255, 255)},
                   {QColor(255, 255, 255), QColor(128, 128, 128)},
                   {QColor(100, 50, 0), QColor(164, 114, 64)},
                   {QColor(250, 0, 0), QColor(255, 64, 64)}};
    for (const Renk &r : renkler)
        EXPECT_EQ(PasifYaziRengi(r.yuz), r.beklenen) << qPrintable(r.yuz.name());

    // Width 1 in grey 128: step 64; bottom and right one pixel in, lightened; top and left at the edge, darkened.
    QImage resim(10, 10, QImage::Format_RGB32);
    resim.fill(Qt::white);
    {
        QPainter p(&resim);
        BevelCiz(p, QRect(0, 0, 10, 10), 1, QColor(128, 128, 128));
    }
    // 128 + 64 = 192 on row 8 and column 8, 128 - 64 = 64 on row 0 and column 0; row 9 stays
    // white.
    EXPECT_EQ(resim.pixel(5, 8), qRgb(192, 192, 192));
    EXPECT_EQ(resim.pixel(8, 5), qRgb(192, 192, 192));
    EXPECT_EQ(resim.pixel(5, 0), qRgb(64, 64, 64));
    EXPECT_EQ(resim.pixel(0, 5), qRgb(64, 64, 64));
    EXPECT_EQ(resim.pixel(5, 9), qRgb(255, 255, 255));

    // Disabled without its own picture: the normal one, drawn disabled, and the caption lightened.
    TMenuDugme d;
    d.SetStil(md_KucukDugme);
    d.SetRenk(QColor(100, 50, 0));
    d.SetResimListesi({Kare(Qt::red, 16)});
    d.SetResim1Normal(0);
    d.SetMetin("Kapat");
    d.resize(120, 30);
    d.setEnabled(false);
    const QImage pasif = Ciz(&d);
    // The middle of the picture: it is 16 wide and starts at x = 5, and 15 is half the height of
    // 30. The pixel must be neither plain red nor the face colour, so the picture is drawn, but
    // altered.
    const QRgb resimPikseli = pasif.pixel(5 + 8, 15);
    EXPECT_NE(resimPikseli, qRgb(255, 0, 0));
    EXPECT_NE(resimPikseli, qRgb(100, 50, 0));
    int acik = 0, siyah = 0;
    // Inside the face's edges: the caption is lighter than the face, never black.
    for (int y = 2; y < pasif.height() - 2; ++y)
        for (int x = 30; x < pasif.width() - 2; ++x) {
            // The lightened caption is 164, 114, 64 and passes both limits, while the face at 100,
            // 50, 0 passes neither. Starting at x = 30 keeps clear of the picture, which ends at
            // 20.
            acik += qRed(pasif.pixel(x, y)) > 150 && qGreen(pasif.pixel(x, y)) > 90;
            siyah += qGray(pasif.pixel(x, y)) < 40;
        }
    EXPECT_GT(acik, 5);
    EXPECT_EQ(siyah, 0);
    d.setEnabled(true);
    const QImage etkin = Ciz(&d);
    EXPECT_EQ(etkin.pixel(5 + 8, 15), qRgb(255, 0, 0));
}

TEST(MenuDugme, HizlandiriciAltiCizilir)
{
    TMenuDugme d;
    d.SetStil(md_KucukDugme);
    QFont yazi(QStringLiteral("DejaVu Sans"));
    yazi.setPixelSize(12);
    d.SetYaziTipi(yazi);
    d.SetRenk(Qt::white);
    d.SetMetin("&Tamam");
    d.resize(100, 30);
    const QImage r = Ciz(&d);
    const QFontMetrics olcu(yazi);
    const int x = 5 + 0 + 5; // no picture: c + 5 + w + c + 5
    // A QRect built from two points includes both corners, so the height is 29 - 1 + 1 = 29. With
    // a font height of 14 the text would start at 1 + (29 - 14) / 2 = 8 and the underline would
    // lie on row 8 + 14 - 2 = 20.
    const QRect alan(QPoint(x, 1), QPoint(100 - 2, 30 - 1));
    const int ust = alan.top() + (alan.height() - olcu.height()) / 2;
    const int y = ust + olcu.height() - 2;
    const int t = olcu.horizontalAdvance(u'T');
    int altinda = 0, otesinde = 0;
    for (int i = x; i < x + t; ++i)
        altinda += qGray(r.pixel(i, y)) < 128;
    // Starts one pixel past the T and ends before the right edge. The other letters, amam, have no
    // descenders that could put ink on this row.
    for (int i = x + t + 1; i < 98; ++i)
        otesinde += qGray(r.pixel(i, y)) < 128;
    EXPECT_GE(altinda, t - 1);
    EXPECT_EQ(otesinde, 0);
}

TEST(MenuDugme, DarResimDugmesiSatirlaraGoreUzar)
{
    TMenuDugme d;
    QFont yazi(QStringLiteral("DejaVu Sans"));
    yazi.setPixelSize(11);
    d.SetYaziTipi(yazi);
    d.resize(64, 57);
    d.SetResimListesi({Kare(Qt::red)});
    d.SetResim1Normal(0);
    d.SetMetin("Tüm Firmalara &Uygula");
    const QFontMetrics olcu(yazi);
    const int satirlar = int(MenuDugmeSatirlari("Tüm Firmalara Uygula", olcu, 64 - 4).size());
    ASSERT_GE(satirlar, 2);
    ASSERT_LE(satirlar, 3);
    const int baslangic = 32 + 0 + 7;
    // A line height of 13 and two lines would give 14 * 2 + 39 + 4 = 71; the button grows to this
    // by itself, without a resize call.
    EXPECT_EQ(d.height(), (olcu.height() + 1) * satirlar + baslangic + 0 + 4);
    // The lines are centred: ink on both halves below the picture.
    const QImage r = Ciz(&d);
    int sol = 0, sag = 0;
    for (int y = baslangic; y < r.height(); ++y)
        for (int x = 0; x < r.width(); ++x)
            if (qGray(r.pixel(x, y)) < 100)
                (x < 32 ? sol : sag)++;
    EXPECT_GT(sol, 10);
    EXPECT_GT(sag, 10);
    // A frame of 3 pixels moves the start down and the height with it.
    d.SetCerceve(3);
    // The frame counts twice in the start, 32 + 6 + 7 = 45, and once more in the total, so 3
    // pixels add 9 to the height.
    EXPECT_EQ(d.height(), (olcu.height() + 1) * satirlar + 32 + 6 + 7 + 3 + 4);
}
