/*
 * Checks speech-balloon hints from the bottom up: first the pure geometry that picks a side and
 * builds the outline, then the shape object that masks a window with it, and finally the balloon
 * window itself. Hazirla fills in and sizes the texts, Yerlestir positions the window, and the two
 * static calls return a balloon that is already shown. Such a balloon frees itself after a click,
 * so the tests hold it through a QPointer and flush the deferred deletion before looking again.
 */
#include "components/kontroller/Balon.h"
#include "components/kontroller/ZenginEtiket.h"

#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The edges decide the side: a balloon that would cross one flips over to the other side of its
// point.
const QRect kEkran(0, 0, 1000, 800);

} // namespace

TEST(Balon, KoseVeKonumKurallari)
{
    struct TDurum
    {
        const char *Ad;
        QPoint P;
        QSize Boy;
        TBalloonPosition Konum;
        QPoint SolUst;
    } durumlar[] = {
        {"boşlukta: altta ve sağda", {100, 100}, {200, 100}, bpTopLeft, {85, 100}},
        {"sağ alt köşede: üstte ve solda", {950, 780}, {200, 100}, bpBottomRight, {765, 680}},
        {"alt kenarda: üstte ve sağda", {100, 780}, {200, 100}, bpBottomLeft, {85, 680}},
        {"sağ kenarda: altta ve solda", {950, 100}, {200, 100}, bpTopRight, {765, 100}},
        {"ne üstte ne altta yer yok: altta", {100, 400}, {200, 700}, bpTopLeft, {85, 400}},
        {"sol kenarda: sol sıfıra çekilir", {5, 100}, {200, 100}, bpTopLeft, {0, 100}},
    };
    for (const TDurum &d : durumlar) {
        const TBalonYeri yer = BalonYeriniBul(d.P, d.Boy, kEkran, 15);
        EXPECT_EQ(yer.Konum, d.Konum) << d.Ad;
        EXPECT_EQ(yer.SolUst, d.SolUst) << d.Ad;
    }
}

TEST(Balon, NesneHedefNoktalari)
{
    // The odd height makes the middle round down: 27 / 2 = 13. Side targets lie 10 pixels inside
    // the edge, top and bottom ones 3.
    const QSize boy(90, 27);
    EXPECT_EQ(NesneHedefi(boy, nbpOrta), QPoint(45, 13));
    EXPECT_EQ(NesneHedefi(boy, nbpSolOrta), QPoint(10, 13));
    EXPECT_EQ(NesneHedefi(boy, nbpSagOrta), QPoint(80, 13));
    EXPECT_EQ(NesneHedefi(boy, nbpUstOrta), QPoint(45, 3));
    EXPECT_EQ(NesneHedefi(boy, nbpAltOrta), QPoint(45, 24));
}

TEST(Balon, SekilGovdeVeUc)
{
    // The pointer takes its 15 pixels from the side it is on, and bpNone leaves the full area to
    // the body.
    EXPECT_EQ(BalonGovdesi(bpTopLeft, 200, 100, 15), QRect(0, 15, 200, 85));
    EXPECT_EQ(BalonGovdesi(bpRightBottom, 200, 100, 15), QRect(0, 0, 185, 100));
    EXPECT_EQ(BalonGovdesi(bpNone, 200, 100, 15), QRect(0, 0, 200, 100));
    // The tip is at 200 - 20 = 180 on the bottom edge. Its base lies on row 84, the last row of
    // the body, so that pointer and body join without a gap.
    EXPECT_EQ(BalonUcu(bpBottomRight, 200, 100, 20, 15),
              QPolygon({QPoint(180, 100), QPoint(180, 84), QPoint(165, 84)}));
    const QPainterPath yol = BalonSekli(bpTopLeft, 200, 100, 20, 15);
    EXPECT_TRUE(yol.contains(QPointF(21, 3))) << "inside the pointer";
    EXPECT_FALSE(yol.contains(QPointF(100, 5))) << "above the body beside the pointer";
    EXPECT_TRUE(yol.contains(QPointF(100, 50)));
    EXPECT_TRUE(BalonUcu(bpNone, 200, 100, 20, 15).isEmpty());
}

TEST(Balon, SekilSahibiPencereOlmali)
{
    QWidget pencere;
    // Declared after its parent and therefore destroyed first, which keeps the parent from
    // deleting a stack object.
    QWidget cocuk(&pencere);
    EXPECT_THROW(TFormshape{&cocuk}, EFormShapeError);
    // EXPECT_THROW does not expose the exception, so the constructor runs a second time to check
    // the text.
    try {
        TFormshape s(&cocuk);
    } catch (const EFormShapeError &h) {
        EXPECT_STREQ(h.what(), "Control parent must be a form!");
    }
    TFormshape sekil(&pencere);
    // Zero and negative sizes do not take effect; the values read back are 15, 20 and 1.
    sekil.setBalloonIndent(0);
    sekil.setBalloonEllips(-3);
    sekil.setBorderWidth(0);
    EXPECT_EQ(sekil.BalloonIndent(), 15);
    EXPECT_EQ(sekil.BalloonEllips(), 20);
    EXPECT_EQ(sekil.BorderWidth(), 1);
    EXPECT_EQ(TFormshape::Version(), u"1.3.0.0"_s);

    // Taking the shape masks the window to the outline.
    pencere.resize(200, 100);
    sekil.Reshape = true;
    sekil.BalloonPosition = bpBottomLeft;
    // Size, Reshape and position have to be set before this call, which computes the mask from
    // them.
    sekil.Loaded();
    EXPECT_TRUE(pencere.mask().contains(QPoint(100, 50)));
    EXPECT_FALSE(pencere.mask().contains(QPoint(100, 95)));
    EXPECT_TRUE(pencere.mask().contains(QPoint(22, 92)));
}

TEST(Balon, BasliginVeGovdeninGenisligi)
{
    TIpucuBalonu kisa;
    kisa.Hazirla(u"Kısa"_s, u"Az metin"_s, false);
    EXPECT_LT(kisa.Label1->width(), 100);
    EXPECT_LT(kisa.Label2->width(), 100);
    // The balloon has not been shown, so isVisible() would be false either way. isVisibleTo tells
    // whether the buttons would appear along with it.
    EXPECT_FALSE(kisa.lyDugmeler->isVisibleTo(&kisa));

    TIpucuBalonu uzun;
    const QString baslik = QString(u"Katma değer vergisi beyannamesi "_s).repeated(6);
    const QString govde = QString(u"Bu alana vergi kimlik numarası yazılır. "_s).repeated(8);
    uzun.Hazirla(baslik, govde, true);
    // Long texts stop at 400 pixels and wrap, so the extra length goes into height.
    EXPECT_EQ(uzun.Label1->width(), 400);
    EXPECT_GT(uzun.Label1->heightForWidth(400), QFontMetrics(uzun.Label1->font()).height()) << "the title wraps";
    EXPECT_EQ(uzun.Label2->width(), 400);
    EXPECT_GT(uzun.Label2->height(), 2 * QFontMetrics(uzun.Label2->font()).height());
    EXPECT_TRUE(uzun.lyDugmeler->isVisibleTo(&uzun));
    EXPECT_EQ(uzun.Tamam->text(), u"&Tamam"_s);
}

TEST(Balon, GosterVeTiklayincaKapan)
{
    QWidget pencere;
    pencere.setGeometry(100, 100, 300, 200);
    auto *hedef = new QPushButton(u"Hedef"_s, &pencere);
    hedef->setGeometry(20, 20, 90, 27);
    pencere.show();

    QPointer<TIpucuBalonu> balon = TIpucuBalonu::Goster(u"Başlık"_s, u"Metin"_s, false, nbpAltOrta, hedef);
    ASSERT_TRUE(balon);
    EXPECT_TRUE(balon->isVisible());
    EXPECT_EQ(balon->Shape->BalloonPosition, bpTopLeft);
    const QPoint uc = hedef->mapToGlobal(NesneHedefi(hedef->size(), nbpAltOrta));
    // There is room below and to the right, so the pointer's tip meets the target point 15 pixels
    // in from the left edge.
    EXPECT_EQ(balon->pos(), QPoint(uc.x() - 15, uc.y()));
    EXPECT_FALSE(balon->Tamam->isVisible());
    QTest::mouseClick(balon->Label1, Qt::LeftButton);
    // No event loop runs here, so the deferred deletion has to be delivered by hand before the
    // pointer can turn null.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(balon) << "a click closes and frees the balloon";

    QPointer<TIpucuBalonu> modal =
        TIpucuBalonu::GosterKonumda(u"Başlık"_s, u"{\\rtf1 \\b Kalın\\b0}"_s, true, QPoint());
    ASSERT_TRUE(modal);
    EXPECT_EQ(modal->Koordinat, QPoint());
    EXPECT_TRUE(modal->Tamam->isVisible());
    // The window is modal, yet the call has returned, so the test can press the button itself.
    EXPECT_EQ(modal->windowModality(), Qt::ApplicationModal);
    QTest::mouseClick(modal->Tamam, Qt::LeftButton);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(modal);
}

TEST(Balon, SifirNoktasiFareKonumudur)
{
    TIpucuBalonu balon;
    balon.Hazirla(u"B"_s, u"M"_s, false);
    QCursor::setPos(QPoint(300, 300));
    // Read back rather than assumed, since the platform may not put the cursor exactly where
    // asked.
    const QPoint fare = QCursor::pos();
    // No coordinate has been set, so the zero point stands for the cursor. The large area keeps
    // the edges from shifting the balloon.
    balon.Yerlestir(QRect(0, 0, 2000, 2000));
    EXPECT_EQ(balon.pos(), QPoint(fare.x() - 15, fare.y()));
}
