/*
 * Drives TXPControlButton with synthetic mouse, enter and leave events and checks what it reports
 * and what it paints. Hover and press together decide the drawing state, 0 at rest, 1 hot, 2
 * pressed and 3 disabled, and the built-in picture follows that state. A click also goes through
 * the checked state, where buttons of one parent and one non-zero group switch each other off.
 * Painting is judged by counting pixels in a rendered image, with the font size fixed where the
 * text layout matters.
 */
#include "components/kontroller/CizilenDugme.h"

#include <QApplication>
#include <QEnterEvent>
#include <QImage>
#include <QTest>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Delivers the enter event synchronously, so the hover state has changed when the call returns,
// wherever the real pointer is.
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

QImage Ciz(QWidget *w)
{
    QImage r(w->size(), QImage::Format_RGB32);
    r.fill(Qt::white);
    // DrawChildren alone leaves out the window background, so what the button does not paint stays
    // white and cannot be taken for ink.
    w->render(&r, QPoint(), QRegion(), QWidget::DrawChildren);
    return r;
}

// Rows holding ink darker than the given grey.
int MurekkepSatirlari(const QImage &r, int esik = 110)
{
    int ilk = -1, son = -1;
    // The outer 3 pixels are skipped so that the button's border is not counted as text. The
    // result spans the first to the last inked row, gaps included: ink on rows 8 and 15 gives 15 -
    // 8 + 1 = 8, and no ink gives 0.
    for (int y = 3; y < r.height() - 3; ++y)
        for (int x = 3; x < r.width() - 3; ++x)
            if (qGray(r.pixel(x, y)) < esik) {
                if (ilk < 0)
                    ilk = y;
                son = y;
            }
    return ilk < 0 ? 0 : son - ilk + 1;
}

} // namespace

TEST(CizilenDugme, DurumMakinesi)
{
    TXPControlButton d;
    d.resize(60, 24);
    d.show();
    int tik = 0;
    d.OnClick = [&](TXPControlButton *) { ++tik; };
    EXPECT_EQ(d.Caption(), "_XPBtn_");
    EXPECT_EQ(d.CizimDurumu(), 0);
    Gir(&d);
    EXPECT_EQ(d.CizimDurumu(), 1);
    QTest::mousePress(&d, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(d.CizimDurumu(), 2);
    // Pressed and the pointer gone: hot; back over it: pressed again.
    Cik(&d);
    EXPECT_EQ(d.CizimDurumu(), 1);
    Gir(&d);
    EXPECT_EQ(d.CizimDurumu(), 2);
    QTest::mouseRelease(&d, Qt::LeftButton, {}, QPoint(60, 24)); // the far edges are inside
    EXPECT_EQ(tik, 1);
    EXPECT_FALSE(d.Basili());
    EXPECT_TRUE(d.Uzerinde());
    EXPECT_EQ(d.CizimDurumu(), 1);

    // Released outside: no click, and the pointer is no longer over it.
    QTest::mousePress(&d, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(&d, Qt::LeftButton, {}, QPoint(61, 5));
    EXPECT_EQ(tik, 1);
    EXPECT_FALSE(d.Uzerinde());
    EXPECT_EQ(d.CizimDurumu(), 0);
    // Only the left button presses.
    QTest::mouseClick(&d, Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_EQ(tik, 1);

    // The owner's release message lets a pressed button go.
    QTest::mousePress(&d, Qt::LeftButton, {}, QPoint(5, 5));
    // A zero argument leaves the button pressed; 1 lets it go without a click, and the real
    // release that follows adds none either, so tik stays 1.
    d.BirakmaMesaji(0);
    EXPECT_TRUE(d.Basili());
    d.BirakmaMesaji(1);
    EXPECT_FALSE(d.Basili());
    QTest::mouseRelease(&d, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(tik, 1);

    d.setEnabled(false);
    EXPECT_EQ(d.CizimDurumu(), 3);

    // A failing click handler is swallowed and the button still lets go.
    d.setEnabled(true);
    d.OnClick = [](TXPControlButton *) { throw std::runtime_error("hata"); };
    QTest::mousePress(&d, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_NO_THROW(QTest::mouseRelease(&d, Qt::LeftButton, {}, QPoint(5, 5)));
    EXPECT_FALSE(d.Basili());
}

TEST(CizilenDugme, IsaretVeGrupKurali)
{
    QWidget panel, baskaPanel;
    TXPControlButton *grup[3];
    for (auto &d : grup) {
        d = new TXPControlButton(&panel);
        d->SetCheckable(true);
        d->SetGroupIndex(1);
        d->resize(40, 20);
    }
    auto *bagimsiz = new TXPControlButton(&panel);
    bagimsiz->SetCheckable(true);
    auto *uzak = new TXPControlButton(&baskaPanel);
    uzak->SetCheckable(true);
    uzak->SetGroupIndex(1);
    panel.show();
    baskaPanel.show();

    // Both are checked before the group is used, so a later change to them would show that the
    // rule reached past its panel or its group.
    bagimsiz->SetChecked(true);
    uzak->SetChecked(true);
    grup[0]->SetChecked(true);
    grup[1]->SetChecked(true);
    EXPECT_FALSE(grup[0]->Checked());
    EXPECT_TRUE(grup[1]->Checked());
    // A click checks the third: the other two of its panel go off, group 0 and the other panel stay.
    QTest::mouseClick(grup[2], Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(grup[2]->Checked());
    EXPECT_FALSE(grup[0]->Checked());
    EXPECT_FALSE(grup[1]->Checked());
    EXPECT_TRUE(bagimsiz->Checked());
    EXPECT_TRUE(uzak->Checked());
    // A button of group 0 never unchecks others.
    bagimsiz->SetChecked(false);
    bagimsiz->SetChecked(true);
    EXPECT_TRUE(grup[2]->Checked());

    // OnChecked refusing: the state stays, the click still runs.
    int tik = 0;
    grup[0]->OnClick = [&](TXPControlButton *) { ++tik; };
    // The handler answers through the kabul reference. Refusing stops the change of state but not
    // OnClick, so tik still rises to 1 and grup[2] stays checked.
    grup[0]->OnChecked = [](TXPControlButton *, bool, bool &kabul) { kabul = false; };
    QTest::mouseClick(grup[0], Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(grup[0]->Checked());
    EXPECT_EQ(tik, 1);
    EXPECT_TRUE(grup[2]->Checked());
    // A member that refuses to go off stays on beside the new one.
    grup[0]->OnChecked = nullptr;
    // Accepts being switched on and refuses being switched off, since kabul takes the value asked
    // for.
    grup[2]->OnChecked = [](TXPControlButton *, bool deger, bool &kabul) { kabul = deger; };
    grup[0]->SetChecked(true);
    EXPECT_TRUE(grup[0]->Checked());
    EXPECT_TRUE(grup[2]->Checked());

    // Not checkable: never checked.
    TXPControlButton duz;
    duz.SetChecked(true);
    EXPECT_FALSE(duz.Checked());
}

TEST(CizilenDugme, HizlandiriciTiklar)
{
    QWidget panel;
    auto *d = new TXPControlButton(&panel);
    d->SetCaption("&Aylık");
    d->SetCheckable(true);
    int tik = 0;
    d->OnClick = [&](TXPControlButton *) { ++tik; };
    EXPECT_FALSE(d->DialogKarakteri(u'a')); // not shown: cannot take the focus
    panel.show();
    // The accelerator goes the way of a click: it checks the button and runs OnClick, and the case
    // of the letter does not matter.
    EXPECT_TRUE(d->DialogKarakteri(u'a'));
    EXPECT_TRUE(d->Checked());
    EXPECT_FALSE(d->DialogKarakteri(u'y'));
    d->setEnabled(false);
    EXPECT_FALSE(d->DialogKarakteri(u'A'));
    EXPECT_EQ(tik, 1);
    d->setEnabled(true);
    // A doubled ampersand is a literal one and marks no accelerator, so neither the letter after
    // it nor the ampersand itself answers.
    d->SetCaption("A&&B");
    EXPECT_FALSE(d->DialogKarakteri(u'B'));
    EXPECT_FALSE(d->DialogKarakteri(u'&'));
}

TEST(CizilenDugme, YerlesikResimDurumlari)
{
    TXPControlButton d;
    d.SetCaption(QString());
    d.resize(20, 20);
    d.show();
    EXPECT_EQ(d.ResimAdi(), QString());
    d.SetOtomatikDugmeResmi(dr_Tarih);
    EXPECT_EQ(d.ResimAdi(), "DU_TARIH01");
    Gir(&d);
    EXPECT_EQ(d.ResimAdi(), "DU_TARIH02");
    QTest::mousePress(&d, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(d.ResimAdi(), "DU_TARIH03");
    QTest::mouseRelease(&d, Qt::LeftButton, {}, QPoint(5, 5));
    Cik(&d);
    d.setEnabled(false);
    EXPECT_EQ(d.ResimAdi(), "DU_TARIH04");
    // Centred without a caption, its key colour (the top-left pixel) left out: 12 × 12 at 4,4.
    QImage r = Ciz(&d);
    EXPECT_EQ(r.pixel(4 + 1, 4 + 2), qRgb(128, 128, 128));
    EXPECT_NE(r.pixel(4, 4), qRgb(255, 0, 255));
    d.setEnabled(true);
    r = Ciz(&d);
    EXPECT_EQ(r.pixel(4 + 1, 4 + 2), qRgb(0, 0, 0));

    for (TDugmeResmi kendi : {dr_ListeAsagiOk, dr_Spin_Yukari, dr_Spin_Asagi}) {
        d.SetOtomatikDugmeResmi(kendi);
        EXPECT_EQ(d.ResimAdi(), QString()) << int(kendi);
    }
    // Back to none: the own glyph is dropped.
    d.SetOtomatikDugmeResmi(dr_Yok);
    d.SetGlyph(YerlesikDugmeResmi("DU_SEC01"));
    d.SetOtomatikDugmeResmi(dr_Secim);
    d.SetOtomatikDugmeResmi(dr_Yok);
    EXPECT_TRUE(d.Glyph().isNull());
}

TEST(CizilenDugme, KaydirmaVeYaziRenkleri)
{
    TXPControlButton d;
    QFont yazi(QStringLiteral("DejaVu Sans"));
    yazi.setPixelSize(11);
    d.setFont(yazi);
    d.SetCaption("Bir iki üç dört beş");
    d.resize(60, 34);
    EXPECT_FALSE(d.SozcukKaydirir());
    const int tekSatir = MurekkepSatirlari(Ciz(&d));
    // One pixel decides: with the default layout the caption stays on one line at height 34 and
    // wraps at 35.
    d.resize(60, 35);
    EXPECT_TRUE(d.SozcukKaydirir());
    d.resize(60, 60);
    const int cokSatir = MurekkepSatirlari(Ciz(&d));
    EXPECT_GT(tekSatir, 0);
    EXPECT_GT(cokSatir, 2 * tekSatir);
    // The layout changes the rule: at height 60 a glyph on the right still allows wrapping and one
    // at the bottom does not, while a glyph on top allows it even at height 20.
    d.SetLayout(blGlyphRight);
    EXPECT_TRUE(d.SozcukKaydirir());
    d.SetLayout(blGlyphBottom);
    EXPECT_FALSE(d.SozcukKaydirir());
    d.SetLayout(blGlyphTop);
    d.resize(60, 20);
    EXPECT_TRUE(d.SozcukKaydirir());

    // The default colours, and the caption in the pressed and the disabled colour.
    TXPControlButtonColors &renk = d.CustomColors();
    EXPECT_EQ(renk.ActiveCaption(), QColor(Qt::black));
    EXPECT_EQ(renk.ActiveRect(), QColor(0, 0x80, 0));
    EXPECT_EQ(renk.FocusRect(), QColor(0, 0, 0xFF));
    EXPECT_EQ(renk.OutRect(), RenkAdimi(renk.BtnFirst(), -8));
    // Each channel moves by the step and is held within 0 to 255: 250 + 8 stops at 255 here, and
    // 10 - 72 stops at 0 below.
    EXPECT_EQ(RenkAdimi(QColor(10, 250, 100), 8), QColor(18, 255, 108));
    EXPECT_EQ(RenkAdimi(QColor(10, 250, 100), -72), QColor(0, 178, 28));

    d.SetLayout(blGlyphLeft);
    d.resize(120, 24);
    d.show();
    renk.SetActiveCaption(Qt::red);
    auto kirmizi = [](const QImage &r) {
        int n = 0;
        for (int y = 0; y < r.height(); ++y)
            for (int x = 0; x < r.width(); ++x)
                n += qRed(r.pixel(x, y)) > 200 && qGreen(r.pixel(x, y)) < 60 && qBlue(r.pixel(x, y)) < 60;
        return n;
    };
    EXPECT_EQ(kirmizi(Ciz(&d)), 0);
    QTest::mousePress(&d, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_GT(kirmizi(Ciz(&d)), 10);
    QTest::mouseRelease(&d, Qt::LeftButton, {}, QPoint(5, 5));
    renk.SetDisabled(QColor(200, 200, 200));
    d.setEnabled(false);
    const QImage pasif = Ciz(&d);
    int gri = 0, koyu = 0;
    for (int y = 3; y < pasif.height() - 3; ++y)
        for (int x = 3; x < pasif.width() - 3; ++x) {
            const int g = qGray(pasif.pixel(x, y));
            // The Disabled colour of 200 lies outside both ranges, so it raises neither counter;
            // koyu at 0 shows that no dark caption was drawn.
            gri += g >= 120 && g <= 140;
            koyu += g < 90;
        }
    EXPECT_GT(gri, 5);
    EXPECT_EQ(koyu, 0);
}

TEST(CizilenDugme, YuvarlakKoseliBolge)
{
    TXPControlButton d;
    d.resize(30, 20);
    d.show();
    const QRegion bolge = d.mask();
    EXPECT_FALSE(bolge.contains(QPoint(0, 0)));
    EXPECT_FALSE(bolge.contains(QPoint(29, 19)));
    EXPECT_TRUE(bolge.contains(QPoint(1, 0)));
    EXPECT_TRUE(bolge.contains(QPoint(15, 10)));
    d.resize(50, 20);
    // x = 40 lies beyond the old width of 30, so the mask must have been rebuilt by the resize.
    EXPECT_TRUE(d.mask().contains(QPoint(40, 10)));
    EXPECT_FALSE(d.mask().contains(QPoint(49, 0)));
}

TEST(CizilenDugme, DonukBaslik)
{
    TXPControlButton d;
    QFont yazi(QStringLiteral("DejaVu Sans"));
    yazi.setPixelSize(12);
    d.setFont(yazi);
    d.SetCaption("&Dönem");
    d.resize(24, 90);
    d.SetAngle(ang90);
    const QImage r = Ciz(&d);
    // A null rectangle joined with another yields the other, so this grows from the first dark
    // pixel to the bounding box of all ink found.
    QRect murekkep;
    for (int y = 2; y < r.height() - 2; ++y)
        for (int x = 2; x < r.width() - 2; ++x)
            if (qGray(r.pixel(x, y)) < 110)
                murekkep |= QRect(x, y, 1, 1);
    ASSERT_FALSE(murekkep.isNull());
    EXPECT_GT(murekkep.height(), 2 * murekkep.width());
    // Centred across the text, along it by the alignment (centre).
    EXPECT_NEAR(murekkep.center().y(), 45, 6);
    // The expected centres are half the size, 90 / 2 = 45 and 24 / 2 = 12, with some slack because
    // the ink box depends on the letter shapes.
    EXPECT_NEAR(murekkep.center().x(), 12, 4);
}
