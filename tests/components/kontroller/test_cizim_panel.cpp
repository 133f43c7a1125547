/*
 * Checks TVelnaPanel by what can be seen from outside: rendered pixels, the window mask, the
 * resulting colour and the emitted signals. The style's painting is governed by a static switch
 * shared by the panels, so the test that needs it off holds a guard object for its whole length.
 * The last test draws the sample panel of the drawing controls once as a whole.
 */
#include "components/kontroller/OrnekPanel_C3.h"
#include "components/kontroller/Panel.h"

#include <QApplication>
#include <QEnterEvent>
#include <QImage>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <memory>

namespace {

// The magenta fill marks pixels that nothing painted; the test of a panel that draws no background
// relies on finding it again.
QImage Ciz(QWidget *w)
{
    QImage resim(w->size(), QImage::Format_RGB32);
    resim.fill(Qt::magenta);
    w->render(&resim, QPoint(), QRegion(), QWidget::DrawChildren);
    return resim;
}

// The style's painting switched off for one test.
struct KabuksuzOrtam
{
    // The switch outlives the test, so the destructor turns it back on however the test ends. It
    // sets true rather than the value found before, so two nested guards would switch painting on
    // too early.
    KabuksuzOrtam() { TVelnaPanel::KabukAktif() = false; }
    ~KabuksuzOrtam() { TVelnaPanel::KabukAktif() = true; }
};

} // namespace

TEST(VelnaPanel, ArkaPlanAdliPanelKendiniBoyar)
{
    // The two panels below differ just in their object name. The one ending in _BG fills itself
    // with its colour, the other leaves the magenta.
    KabuksuzOrtam ortam;
    TVelnaPanel arkaPlanli;
    arkaPlanli.setObjectName("Cerceve_BG");
    arkaPlanli.SetColor(QColor(10, 120, 200));
    arkaPlanli.resize(40, 30);
    EXPECT_EQ(Ciz(&arkaPlanli).pixel(20, 15), qRgb(10, 120, 200));

    TVelnaPanel duz;
    duz.setObjectName("Cerceve");
    duz.SetColor(QColor(10, 120, 200));
    duz.resize(40, 30);
    EXPECT_EQ(Ciz(&duz).pixel(20, 15), qRgb(255, 0, 255));
}

TEST(VelnaPanel, CerceveliSayilir)
{
    TVelnaPanel panel;
    EXPECT_FALSE(panel.Cerceveli());
    // A frame counts once a frame kind, a border width above zero and at least one of the two
    // directions are set. The steps add and remove these conditions one at a time.
    panel.SetCerceve(1);
    EXPECT_FALSE(panel.Cerceveli());
    panel.SetBorderWidth(1);
    EXPECT_TRUE(panel.Cerceveli());
    panel.SetYatay(false);
    EXPECT_TRUE(panel.Cerceveli());
    panel.SetDikey(false);
    EXPECT_FALSE(panel.Cerceveli());
}

TEST(VelnaPanel, SekilPencereyiKirpar)
{
    QWidget form;
    auto *panel = new TVelnaPanel(&form);
    panel->resize(100, 50);
    form.show();
    EXPECT_TRUE(panel->mask().isEmpty());
    panel->SetBicim(tpbEliptik);
    const QRegion elips = panel->mask();
    // An empty mask means no clipping in Qt. For the 100 by 50 ellipse, (2, 25) gives 0.96² =
    // 0.92, inside, while (8, 4) gives 0.84² + 0.84² = 1.41, outside, although a small corner
    // rounding would let it through.
    EXPECT_TRUE(elips.contains(QPoint(50, 25)));
    EXPECT_TRUE(elips.contains(QPoint(2, 25)));
    EXPECT_FALSE(elips.contains(QPoint(0, 0)));
    EXPECT_FALSE(elips.contains(QPoint(99, 49)));
    EXPECT_FALSE(elips.contains(QPoint(8, 4)));
    // A new size keeps the shape over the whole panel.
    panel->resize(200, 100);
    // (150, 50) lies outside the old 100 by 50 panel, so a mask not rebuilt on resize would fail
    // here.
    EXPECT_TRUE(panel->mask().contains(QPoint(150, 50)));
    EXPECT_FALSE(panel->mask().contains(QPoint(199, 99)));

    panel->SetKoseYuvalagi(20);
    panel->SetBicim(tpbYuvarlakKose);
    EXPECT_FALSE(panel->mask().contains(QPoint(0, 0)));
    EXPECT_TRUE(panel->mask().contains(QPoint(100, 0)));
    EXPECT_TRUE(panel->mask().contains(QPoint(0, 50)));
    panel->SetBicim(tpbNormal);
    EXPECT_TRUE(panel->mask().isEmpty());
    panel->SetTazele(true);
    // Tazele acts as a trigger, not a state: it reads back false right after being set to true,
    // and the mask stays as it was.
    EXPECT_FALSE(panel->Tazele());
    EXPECT_TRUE(panel->mask().isEmpty());
}

TEST(VelnaPanel, RengiSahibindenAlir)
{
    QWidget form;
    QPalette p = form.palette();
    p.setColor(QPalette::Window, Qt::white);
    form.setPalette(p);
    auto *panel = new TVelnaPanel(&form);
    panel->SetColor(Qt::gray);
    panel->SetParentColor(true);
    EXPECT_EQ(panel->Color(), QColor(Qt::white));

    // A panel inside a panel takes that panel's colour; inside a plain widget it keeps its own.
    auto *ic = new TVelnaPanel(panel);
    panel->SetColor(Qt::cyan);
    ic->SetParentColor(true);
    EXPECT_EQ(ic->Color(), QColor(Qt::cyan));
    auto *kutu = new QWidget(&form);
    auto *yabanci = new TVelnaPanel(kutu);
    yabanci->SetColor(Qt::green);
    // The first panel's parent was the window itself, while kutu is a child inside it. The white
    // kutu inherits from form must not reach this panel.
    yabanci->SetParentColor(true);
    EXPECT_EQ(yabanci->Color(), QColor(Qt::green));
}

TEST(VelnaPanel, FareGirisCikisYalnizEtkinkenBildirilir)
{
    TVelnaPanel panel;
    QSignalSpy giris(&panel, &TVelnaPanel::OnMouseEnter);
    QSignalSpy cikis(&panel, &TVelnaPanel::OnMouseExit);
    QEnterEvent girdi(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QEvent ayrildi(QEvent::Leave);
    QApplication::sendEvent(&panel, &girdi);
    QApplication::sendEvent(&panel, &ayrildi);
    EXPECT_EQ(giris.count(), 1);
    EXPECT_EQ(cikis.count(), 1);
    panel.setEnabled(false);
    // The same event objects can be sent again because sendEvent does not take ownership of them.
    // The counts staying at 1 show that the disabled panel keeps quiet.
    QApplication::sendEvent(&panel, &girdi);
    QApplication::sendEvent(&panel, &ayrildi);
    EXPECT_EQ(giris.count(), 1);
    EXPECT_EQ(cikis.count(), 1);
}

TEST(OrnekPanel, CizimKontrolleriCizilir)
{
    // The factory returns a panel without a parent, so the test owns it and has to delete it.
    std::unique_ptr<QWidget> panel(CizimKontrolleriOrnekPaneli());
    panel->adjustSize();
    const QImage resim = panel->grab().toImage();
    ASSERT_FALSE(resim.isNull());
    EXPECT_GT(resim.width(), 200);
    EXPECT_GT(resim.height(), 200);
}
