/*
 * Tests the navigation bar and the panel that borrows a control from a screen, partly through
 * their calls and partly by painting them into an image. The bar's tests fill groups with actions
 * and check that order, state and clicks pass between an action and its link widget. The drawing
 * test measures the darkest grey in a strip of columns, because exact glyph shapes depend on the
 * font. The panel's tests follow the control's parent and lifetime: it is the panel's child while
 * shown and returns to its screen afterwards, and if the screen is deleted in between, the control
 * has to go too.
 */
#include "components/ribbon/NavBar.h"
#include "components/ribbon/OzelPanel.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// Darkest grey level of the pixels in the columns [x0, x1) of the image.
int EnKoyuTon(const QImage &resim, int x0, int x1)
{
    // Starts at white, so a strip without pixels gives 255 and fails a check for dark text. The
    // columns are clipped to the image: for a width of 200, the range 180 to 230 reads 180 to 199.
    int enKoyu = 255;
    for (int y = 0; y < resim.height(); ++y)
        for (int x = qMax(0, x0); x < qMin(resim.width(), x1); ++x)
            enKoyu = qMin(enKoyu, qGray(resim.pixel(x, y)));
    return enKoyu;
}

QImage Ciz(QWidget *w)
{
    QImage resim(w->size(), QImage::Format_RGB32);
    // A new QImage has undefined content; the fill gives every pixel a known value before the
    // widget paints.
    resim.fill(Qt::magenta);
    w->render(&resim);
    return resim;
}

} // namespace

TEST(NavBar, GruplarBaglantilarVeSira)
{
    TNavBar bar;
    // Declared after the bar, so the actions are destroyed before it, and the bar has to stand
    // their going.
    QAction yeni(QStringLiteral("Yeni")), kaydet(QStringLiteral("Kaydet")), sil(QStringLiteral("Sil"));
    EXPECT_EQ(bar.GrupEkle(QStringLiteral("Islemler"), QStringLiteral("İşlemler")), 0);
    EXPECT_EQ(bar.GrupEkle(QStringLiteral("Diger"), QStringLiteral("Diğer")), 1);
    bar.AksiyonEkle(0, &yeni);
    bar.AyiriciEkle(0);
    bar.AksiyonEkle(0, &kaydet);
    bar.AksiyonEkle(0, nullptr);
    bar.AksiyonEkle(1, &sil);
    // Neither the null action nor the group index 7 may leave a trace. In the list read below a
    // null stands for a separator, so a null action that was added would look like a second one.
    bar.AksiyonEkle(7, &sil);
    EXPECT_EQ(bar.GrupSayisi(), 2);
    EXPECT_EQ(bar.GrupAdi(1), QStringLiteral("Diger"));
    EXPECT_EQ(bar.GrupBasligi(0), QStringLiteral("İşlemler"));
    EXPECT_EQ(bar.Baglantilar(0), (QList<QAction *>{&yeni, nullptr, &kaydet}));
    EXPECT_TRUE(bar.BaglantiKontrolleri(0).at(1)->Ayirici());

    // The new order is given in the form that Baglantilar returns, with a null for the separator.
    bar.BaglantilariDiz(0, {&kaydet, nullptr, &yeni});
    EXPECT_EQ(bar.Baglantilar(0), (QList<QAction *>{&kaydet, nullptr, &yeni}));
    // The widgets follow the order in the group's layout too.
    QList<TNavBarBaglantisi *> kontroller = bar.BaglantiKontrolleri(0);
    // Item i of this layout is expected to be link i, so nothing else, such as the group's title,
    // may be placed before the links in it.
    auto *duzen = kontroller.at(0)->parentWidget()->layout();
    for (int i = 0; i < kontroller.size(); ++i)
        EXPECT_EQ(duzen->itemAt(i)->widget(), kontroller.at(i));

    bar.Temizle();
    EXPECT_EQ(bar.GrupSayisi(), 0);
    EXPECT_TRUE(bar.Baglantilar(0).isEmpty());
    EXPECT_TRUE(bar.GrupAdi(0).isEmpty());
}

// A group title is written in the bar's text colour, on the bar's ground, whatever the window's text colour is.
TEST(NavBar, GrupBasligiCubugunYaziRenginde)
{
    const QPalette eski = QApplication::palette();
    QPalette koyu = eski;
    koyu.setColor(QPalette::WindowText, Qt::white);
    // The palette is set for the whole application, so it is kept above and put back at the end;
    // later tests would otherwise run with white text.
    QApplication::setPalette(koyu);
    TNavBar bar;
    bar.GrupEkle(QStringLiteral("Islemler"), QStringLiteral("İşlemler"));
    auto *baslik = bar.findChild<QLabel *>(QStringLiteral("Islemler"));
    ASSERT_NE(baslik, nullptr);
    // The bar's own text colour is black until RenkleriAta sets another; the white of the
    // application's palette must not reach the title.
    EXPECT_EQ(baslik->palette().color(QPalette::WindowText), QColor(Qt::black));
    bar.RenkleriAta(QColor(0, 0, 128), Qt::white);
    EXPECT_EQ(baslik->palette().color(QPalette::WindowText), QColor(0, 0, 128));
    QApplication::setPalette(eski);
}

TEST(NavBar, BaglantiAksiyonunuIzlerVeTiklamaCalistirir)
{
    TNavBar bar;
    bar.resize(200, 200);
    QAction kaydet(QStringLiteral("Kaydet"));
    int calisti = 0;
    QObject::connect(&kaydet, &QAction::triggered, [&] { ++calisti; });
    bar.AksiyonEkle(bar.GrupEkle(QStringLiteral("Islemler"), QStringLiteral("İşlemler")), &kaydet);
    bar.show();
    TNavBarBaglantisi *b = bar.BaglantiKontrolleri(0).at(0);

    QTest::mouseClick(b, Qt::LeftButton);
    EXPECT_EQ(calisti, 1);
    kaydet.setEnabled(false);
    EXPECT_FALSE(b->isEnabled());
    // A disabled link swallows the click, so the counter stays at 1.
    QTest::mouseClick(b, Qt::LeftButton);
    EXPECT_EQ(calisti, 1);
    kaydet.setVisible(false);
    EXPECT_TRUE(b->isHidden());
    kaydet.setVisible(true);
    EXPECT_FALSE(b->isHidden());
}

TEST(NavBar, KisayolSagdaDahaAcikRenkteCizilir)
{
    // The colour lies halfway between text and ground for each channel, rounded down: (0 + 255) /
    // 2 = 127, and (10 + 30) / 2 = 20.
    EXPECT_EQ(TNavBarBaglantisi::KisayolRengi(Qt::black, Qt::white), QColor(127, 127, 127));
    EXPECT_EQ(TNavBarBaglantisi::KisayolRengi(QColor(10, 20, 30), QColor(30, 40, 50)), QColor(20, 30, 40));

    TNavBar bar;
    bar.RenkleriAta(Qt::black, Qt::white);
    QAction sil(QStringLiteral("Sil"));
    sil.setShortcut(QKeySequence(Qt::Key_F3));
    QAction uzun(QStringLiteral("Çok uzun bir bağlantı başlığı, satırın sonuna kadar giden"));
    const int g = bar.GrupEkle(QStringLiteral("Islemler"), QStringLiteral("İşlemler"));
    bar.AksiyonEkle(g, &sil);
    bar.AksiyonEkle(g, &uzun);
    // Narrow enough for the long caption to reach the right edge, which the last check relies on.
    // The events are processed before drawing so that the links have their final size.
    bar.resize(220, 200);
    bar.show();
    QApplication::processEvents();

    TNavBarBaglantisi *kisa = bar.BaglantiKontrolleri(g).at(0);
    TNavBarBaglantisi *uzunBag = bar.BaglantiKontrolleri(g).at(1);
    EXPECT_EQ(kisa->KisayolMetni(), QStringLiteral("F3"));
    EXPECT_TRUE(uzunBag->KisayolMetni().isEmpty());

    const QImage r1 = Ciz(kisa);
    const int w = r1.width();
    // The caption near the left is drawn in the text colour, the short-cut at the right edge only in grey.
    EXPECT_LT(EnKoyuTon(r1, 0, w / 2), 60);
    // The short-cut's colour is grey 127 and smoothed glyph edges are only lighter. A value below
    // 110 would mean the text colour, one of 200 or more that hardly anything was drawn.
    const int sag = EnKoyuTon(r1, w - 20, w);
    EXPECT_LT(sag, 200);
    EXPECT_GE(sag, 110);

    // Without a short-cut the caption runs up to the right edge, in the text colour.
    const QImage r2 = Ciz(uzunBag);
    EXPECT_LT(EnKoyuTon(r2, w - 30, w), 60);
}

TEST(OzelPanel, KontrolOduncAlinirVeGeriVerilir)
{
    QWidget ekran;
    auto *kontrol = new QLabel(QStringLiteral("özet"), &ekran);
    // The geometry is set so that the test can tell whether the panel restores it after its own
    // layout has moved the control.
    kontrol->setGeometry(5, 6, 70, 20);
    QWidget pencere;
    auto *duzen = new QVBoxLayout(&pencere);
    auto *panel = new TOzelPanel(&pencere);
    duzen->addWidget(panel);
    // The window has to be shown, since isVisible() is true only when all parents are visible.
    pencere.show();

    panel->BaslikAta(QStringLiteral("Toplamlar"));
    panel->KontrolGoster(kontrol);
    EXPECT_EQ(kontrol->parentWidget(), panel);
    EXPECT_TRUE(kontrol->isVisible());
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->Kontrol(), kontrol);

    panel->Bosalt();
    EXPECT_EQ(kontrol->parentWidget(), &ekran);
    EXPECT_TRUE(kontrol->isHidden());
    EXPECT_EQ(kontrol->geometry(), QRect(5, 6, 70, 20));
    EXPECT_TRUE(panel->isHidden());
    EXPECT_TRUE(panel->Baslik().isEmpty());

    // Going away, the panel gives the control back instead of deleting it.
    panel->KontrolGoster(kontrol);
    // The QPointer turns null when the label is deleted, so it can be asked after the panel has
    // gone without touching a freed object.
    QPointer<QLabel> izle(kontrol);
    delete panel;
    ASSERT_FALSE(izle.isNull());
    EXPECT_EQ(kontrol->parentWidget(), &ekran);
}

TEST(OzelPanel, AControlWhoseScreenGoesWhileShownGoesWithIt)
{
    auto *ekran = new QWidget;
    auto *kontrol = new QLabel(QStringLiteral("özet"), ekran);
    QWidget pencere;
    auto *duzen = new QVBoxLayout(&pencere);
    auto *panel = new TOzelPanel(&pencere);
    duzen->addWidget(panel);
    pencere.show();
    panel->KontrolGoster(kontrol);
    QPointer<QLabel> izle(kontrol);
    // At this moment the label is the panel's child, so deleting the screen does not delete it
    // through the parent chain. The panel has to notice the screen's end and free the label
    // itself.
    delete ekran;
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(izle.isNull()) << "left without an owner, it would never be freed";
    EXPECT_EQ(panel->Kontrol(), nullptr);
    EXPECT_TRUE(panel->isHidden());

    // Given back before, the control is its screen's again and goes only with it.
    auto *ikinci = new QWidget;
    auto *k2 = new QLabel(ikinci);
    panel->KontrolGoster(k2);
    panel->Bosalt();
    QPointer<QLabel> izle2(k2);
    // After Bosalt the label is a child of its screen again and lives on until the screen is
    // deleted.
    EXPECT_FALSE(izle2.isNull());
    delete ikinci;
    EXPECT_TRUE(izle2.isNull());
}
