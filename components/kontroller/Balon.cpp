/*
 * Builds, places, draws and closes the hint balloon. Goster and GosterKonumda create a window, and
 * goster fills it through Hazirla before showing it, because showEvent calls Yerlestir, which
 * needs the finished size. Yerlestir picks the corner with BalonYeriniBul, hands it to the
 * TFormshape and calls Loaded, which cuts the window to that outline. TFormshape then works as an
 * event filter on the window: it paints the balloon, cuts the mask again on a resize and can drag
 * the window. The free geometry functions use window coordinates, except BalonYeriniBul, which
 * works in screen coordinates.
 */
#include "components/kontroller/Balon.h"

#include "components/kontroller/ZenginEtiket.h"
#include "framework/UygulamaOlaylari.h"
#include "framework/Velna.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr int kEnGenis = 400;

// The lowest byte of the RenkRGB result is red, the next green and the third blue, so a result of
// 0x0000FF becomes pure red.
QColor renge(TRenk r)
{
    const TRenk rgb = RenkRGB(r);
    return QColor(int(rgb & 0xFF), int((rgb >> 8) & 0xFF), int((rgb >> 16) & 0xFF));
}

// The rectangle given by its left, top, right and bottom coordinates.
QRect kenarlardan(int sol, int ust, int sag, int alt)
{
    // A QRect made from two points includes the second one, hence the minus 1: left 0 and right
    // 100 give a width of 100.
    return QRect(QPoint(sol, ust), QPoint(sag - 1, alt - 1));
}

} // namespace

QRect BalonGovdesi(TBalloonPosition konum, int W, int H, int I)
{
    switch (konum) {
    case bpTopLeft:
    case bpTopRight:
        return kenarlardan(0, I, W, H);
    case bpLeftTop:
    case bpLeftBottom:
        return kenarlardan(I, 0, W, H);
    case bpRightTop:
    case bpRightBottom:
        return kenarlardan(0, 0, W - I, H);
    case bpBottomLeft:
    case bpBottomRight:
        return kenarlardan(0, 0, W, H - I);
    case bpNone:
        break;
    }
    return kenarlardan(0, 0, W, H);
}

// A right-angled triangle: the tip on the window's edge, then the two ends of its base on the
// body. With E 20 and I 15, bpTopLeft gives (20, 0), (20, 15) and (35, 15). On the right and
// bottom the base lies at W - I - 1 or H - I - 1, the last pixel of the body, so that the two
// shapes touch.
QPolygon BalonUcu(TBalloonPosition konum, int W, int H, int E, int I)
{
    switch (konum) {
    case bpTopLeft:
        return QPolygon({QPoint(E, 0), QPoint(E, I), QPoint(E + I, I)});
    case bpLeftTop:
        return QPolygon({QPoint(0, E), QPoint(I, E), QPoint(I, E + I)});
    case bpTopRight:
        return QPolygon({QPoint(W - E, 0), QPoint(W - E, I), QPoint(W - E - I, I)});
    case bpRightTop:
        return QPolygon({QPoint(W, E), QPoint(W - I - 1, E), QPoint(W - I - 1, E + I)});
    case bpBottomLeft:
        return QPolygon({QPoint(E, H), QPoint(E, H - I - 1), QPoint(E + I, H - I - 1)});
    case bpLeftBottom:
        return QPolygon({QPoint(0, H - E), QPoint(I, H - E), QPoint(I, H - E - I)});
    case bpBottomRight:
        return QPolygon({QPoint(W - E, H), QPoint(W - E, H - I - 1), QPoint(W - E - I, H - I - 1)});
    case bpRightBottom:
        return QPolygon({QPoint(W, H - E), QPoint(W - I - 1, H - E), QPoint(W - I - 1, H - E - I)});
    case bpNone:
        break;
    }
    return {};
}

// E is the diameter of the corners, so 20 rounds them with a radius of 10. The pointer is united
// with the body into one outline, which leaves no edge between them when Loaded turns the path
// into a single polygon.
QPainterPath BalonSekli(TBalloonPosition konum, int W, int H, int E, int I)
{
    const QRect govde = BalonGovdesi(konum, W, H, I);
    QPainterPath yol;
    yol.addRoundedRect(QRectF(govde.left(), govde.top(), govde.width(), govde.height()), E / 2.0, E / 2.0);
    if (konum != bpNone) {
        QPainterPath uc;
        uc.setFillRule(Qt::WindingFill);
        uc.addPolygon(QPolygonF(BalonUcu(konum, W, H, E, I)));
        uc.closeSubpath();
        yol = yol.united(uc);
    }
    return yol;
}

// Opens below and to the right of P by default. A side is switched only when the balloon does not
// fit there and does fit on the other, so with no room on either the default stays. On a 1920 ×
// 1080 screen at 0, 0, a 200 × 100 balloon with I 15 for P (1850, 1050) gets bpBottomRight and the
// top-left (1665, 950).
TBalonYeri BalonYeriniBul(const QPoint &P, const QSize &balon, const QRect &ekran, int I)
{
    const int w = balon.width(), h = balon.height();
    // QRect::bottom() and right() name the last pixel inside, so plus 1 gives the first one
    // outside.
    const bool ustte = P.y() + h > ekran.bottom() + 1 && P.y() - h >= ekran.top();
    const bool solda = P.x() + w > ekran.right() + 1 && P.x() - w >= ekran.left();
    TBalonYeri yer;
    yer.Konum = ustte ? (solda ? bpBottomRight : bpBottomLeft) : (solda ? bpTopRight : bpTopLeft);
    const int sol = (yer.Konum == bpTopLeft || yer.Konum == bpBottomLeft) ? P.x() - I : P.x() + I - w;
    const int ust = ustte ? P.y() - h : P.y();
    // The limits hold the top-left corner, not the whole balloon.
    yer.SolUst =
        QPoint(std::clamp(sol, ekran.left(), ekran.right() + 1), std::clamp(ust, ekran.top(), ekran.bottom() + 1));
    return yer;
}

// The side positions lie a ninth of the size inside the edge, so the tip lands on the control and
// not beside it: nbpSolOrta on a 90 × 27 control gives (10, 13).
QPoint NesneHedefi(const QSize &kontrol, TNesneBalonPozisyonu konum)
{
    const int W = kontrol.width(), H = kontrol.height();
    switch (konum) {
    case nbpSolOrta:
        return {W / 9, H / 2};
    case nbpSagOrta:
        return {W - W / 9, H / 2};
    case nbpUstOrta:
        return {W / 2, H / 9};
    case nbpAltOrta:
        return {W / 2, H - H / 9};
    case nbpOrta:
        break;
    }
    return {W / 2, H / 2};
}

// ---- TFormshape ----

TFormshape::TFormshape(QWidget *sahip) : QObject(sahip), fForm(sahip)
{
    // A null owner is refused too, since the other methods use fForm without a check.
    if (!sahip || !sahip->isWindow())
        throw EFormShapeError("Control parent must be a form!");
}

// Like the two setters below, it silently keeps the old value for zero or a negative number. The
// window's mask follows a new value at the next Loaded.
void TFormshape::setBalloonEllips(int deger)
{
    if (deger > 0)
        fElips = deger;
}

void TFormshape::setBalloonIndent(int deger)
{
    if (deger > 0)
        fGirinti = deger;
}

void TFormshape::setBorderWidth(int deger)
{
    if (deger > 0)
        fKenar = deger;
}

void TFormshape::Loaded()
{
    // Without Reshape no event filter is installed, so the window is neither masked nor painted
    // nor dragged from here.
    if (!Reshape)
        return;
    // Needed once. Qt hides a visible window when its flags change; TIpucuBalonu already has the
    // frameless flag from its constructor, so the call from its showEvent changes nothing there.
    if (!fUygulandi) {
        fForm->installEventFilter(this);
        fForm->setWindowFlag(Qt::FramelessWindowHint, true);
        fUygulandi = true;
    }
    // The mask cuts off mouse input as well as drawing, so clicks beside the pointer do not reach
    // the balloon. It depends on the size and the position, so a change of BalloonPosition needs
    // another call.
    const QPainterPath yol = BalonSekli(BalloonPosition, fForm->width(), fForm->height(), fElips, fGirinti);
    fForm->setMask(QRegion(yol.toFillPolygon().toPolygon(), Qt::WindingFill));
    fForm->update();
}

bool TFormshape::eventFilter(QObject *nesne, QEvent *olay)
{
    if (nesne != fForm)
        return QObject::eventFilter(nesne, olay);
    switch (olay->type()) {
    // A filter runs before the window's own handler. The event is passed on, so whatever the
    // window and its children paint lies over the balloon.
    case QEvent::Paint:
        ciz();
        break;
    case QEvent::Resize:
        // The filter is installed before fUygulandi is set, so a resize raised by the flag change
        // in Loaded cannot enter Loaded again.
        if (fUygulandi)
            Loaded();
        break;
    case QEvent::MouseButtonPress:
        if (DragBalloon) {
            auto *m = static_cast<QMouseEvent *>(olay);
            // Keeps the distance from the window's corner to the mouse. Pressed at (130, 110) on a
            // window at (100, 100) it is (30, 10), and a move to (150, 120) puts the window at
            // (120, 110).
            fSurukleme = m->globalPosition().toPoint() - fForm->pos();
            fSurukleniyor = true;
            return true;
        }
        break;
    case QEvent::MouseMove:
        if (DragBalloon && fSurukleniyor) {
            fForm->move(static_cast<QMouseEvent *>(olay)->globalPosition().toPoint() - fSurukleme);
            return true;
        }
        break;
    case QEvent::MouseButtonRelease:
        if (DragBalloon && fSurukleniyor) {
            fSurukleniyor = false;
            return true;
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(nesne, olay);
}

void TFormshape::ciz()
{
    const int W = fForm->width(), H = fForm->height(), E = fElips, I = fGirinti;
    QPainter p(fForm);
    p.setPen(QPen(renge(BorderColor), fKenar));
    p.setBrush(renge(BalloonColor));
    QRect govde = BalonGovdesi(BalloonPosition, W, H, I);
    // The outline is drawn inside the region: one pixel less on the right and the bottom.
    govde.adjust(0, 0, -1, -1);
    p.drawRoundedRect(govde, E / 2.0, E / 2.0);
    if (BalloonPosition == bpNone)
        return;
    // A is the tip, B and C are the base, and Bas to Son is the seam between pointer and body. The
    // points differ from those of BalonUcu by up to two pixels, to suit lines drawn with a pen
    // instead of a filled region.
    struct TUc
    {
        QPoint A, B, C, Bas, Son;
    };
    TUc u;
    switch (BalloonPosition) {
    case bpTopLeft:
        // With E 20 and I 15 the tip is (20, 1) and the base runs from (20, 15) to (34, 15), on
        // the top line of the body; the seam covers that same stretch.
        u = {{E, 1}, {E, I}, {E + I - 1, I}, {E + I - 1, I}, {E, I}};
        break;
    case bpLeftTop:
        u = {{0, E}, {I, E}, {I, E + I}, {I, E}, {I, E + I - 1}};
        break;
    case bpTopRight:
        u = {{W - E - 1, 1}, {W - E - 1, I}, {W - E - I, I}, {W - E - I + 1, I}, {W - E, I}};
        break;
    case bpRightTop:
        u = {{W - 1, E}, {W - I - 2, E}, {W - I - 2, E + I}, {W - I - 2, E}, {W - I - 2, E + I}};
        break;
    case bpBottomLeft:
        u = {{E, H - 1}, {E, H - I - 2}, {E + I, H - I - 2}, {E + I - 1, H - I - 2}, {E, H - I - 2}};
        break;
    case bpLeftBottom:
        u = {{1, H - E - 1}, {I, H - E - 1}, {I, H - E - I}, {I, H - E - 1}, {I, H - E - I}};
        break;
    case bpBottomRight:
        u = {{W - E - 1, H - 1},
             {W - E - 1, H - I - 2},
             {W - E - I + 1, H - I - 2},
             {W - E - I + 1, H - I - 2},
             {W - E, H - I - 2}};
        break;
    case bpRightBottom:
        u = {{W - 2, H - E - 1},
             {W - I - 2, H - E - 1},
             {W - I - 2, H - E - I},
             {W - I - 2, H - E - 1},
             {W - I - 2, H - E - I}};
        break;
    case bpNone:
        break;
    }
    // Must come after the body and before the seam line, which paints over the border colour of
    // both.
    p.drawPolygon(QPolygon({u.A, u.B, u.C}));
    // Hides the outline where the pointer joins the body.
    p.setPen(QPen(renge(BalloonColor), fKenar));
    p.drawLine(u.Bas, u.Son);
}

// ---- TIpucuBalonu ----

TIpucuBalonu::TIpucuBalonu() : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint)
{
    setObjectName(u"IpucuBalonu"_s);
    // Every close() ends in deletion, so the object has to come from new, and a caller that keeps
    // the returned pointer needs a QPointer.
    setAttribute(Qt::WA_DeleteOnClose);
    QFont yazi(u"Tahoma"_s);
    yazi.setPixelSize(11);
    setFont(yazi);

    auto *kok = new QVBoxLayout(this);
    kok->setSpacing(4);
    // The window follows the layout's size hint, so the margins set in Yerlestir change its size.
    kok->setSizeConstraint(QLayout::SetFixedSize);
    auto *ust = new QHBoxLayout;
    auto *resim = new QLabel(this);
    resim->setObjectName(u"Image1"_s);
    resim->setFixedSize(32, 32);
    resim->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    resim->setScaledContents(true);
    // Presses on the icon and the title go to eventFilter, which closes the balloon. Label2 and
    // Tamam get no such filter, so the button still receives its click.
    resim->installEventFilter(this);
    Label1 = new QLabel(this);
    Label1->setObjectName(u"Label1"_s);
    QFont kalin = yazi;
    kalin.setBold(true);
    Label1->setFont(kalin);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Label1->installEventFilter(this);
    ust->addWidget(resim);
    ust->addWidget(Label1, 1);
    kok->addLayout(ust);
    Label2 = new TvxRtfLabel(this);
    Label2->setObjectName(u"Label2"_s);
    kok->addWidget(Label2);
    lyDugmeler = new QWidget(this);
    lyDugmeler->setObjectName(u"lyDugmeler"_s);
    auto *dugmeler = new QHBoxLayout(lyDugmeler);
    dugmeler->setContentsMargins(0, 8, 0, 0);
    Tamam = new QPushButton(u"&Tamam"_s, lyDugmeler);
    Tamam->setObjectName(u"Tamam"_s);
    Tamam->setFlat(true);
    dugmeler->addStretch();
    dugmeler->addWidget(Tamam);
    dugmeler->addStretch();
    kok->addWidget(lyDugmeler);
    connect(Tamam, &QPushButton::clicked, this, &QWidget::close);

    Shape = new TFormshape(this);
    Shape->setBalloonIndent(15);
    Shape->setBalloonEllips(20);
    Shape->setBorderWidth(1);
    Shape->BalloonColor = 0xFF000018;
    Shape->BorderColor = 0;
    // Only permits the outline. Loaded waits for Yerlestir, when size and corner are known.
    Shape->Reshape = true;
}

void TIpucuBalonu::Hazirla(const QString &Baslik, const QString &Metin, bool Modal)
{
    lyDugmeler->setVisible(Modal);
    Label1->setText(Baslik);
    // A title of 250 pixels gets 251; one of 600 gets 400 and wraps.
    Label1->setFixedWidth(std::min(QFontMetrics(Label1->font()).horizontalAdvance(Baslik) + 1, kEnGenis));
    // The body's natural width from a label of its own, capped; the body then wraps within it.
    TvxRtfLabel olcu;
    olcu.setFont(Label2->font());
    olcu.setCaption(Metin);
    Label2->setCaption(Metin);
    const int genislik = std::min(olcu.width(), kEnGenis);
    // The order matters: the wrapped height depends on the width, so the height is fixed last,
    // after UpdateText.
    Label2->setWordWrap(true);
    Label2->setFixedWidth(genislik);
    Label2->UpdateText();
    Label2->setFixedHeight(Label2->height());
    adjustSize();
}

void TIpucuBalonu::Yerlestir(const QRect &ekran)
{
    QPoint P;
    // Nesne is a QPointer, so a control destroyed in the meantime counts as none and the point or
    // the mouse is used.
    if (Nesne)
        P = Nesne->mapToGlobal(NesneHedefi(Nesne->size(), NesneBalonPozisyonu));
    else
        P = Koordinat.isNull() ? QCursor::pos() : Koordinat;
    const int I = Shape->BalloonIndent();
    // Room for the pointer above or below the body.
    QMargins kenar(8, 8, 8, 8);
    const TBalonYeri ilk = BalonYeriniBul(P, sizeHint() + QSize(0, I), ekran, I);
    if (ilk.Konum == bpTopLeft || ilk.Konum == bpTopRight)
        kenar.setTop(8 + I);
    else
        kenar.setBottom(8 + I);
    layout()->setContentsMargins(kenar);
    adjustSize();
    const TBalonYeri yer = BalonYeriniBul(P, size(), ekran, I);
    Shape->BalloonPosition = yer.Konum;
    move(yer.SolUst);
    // Called directly because the size may not have changed, and because the first call is what
    // installs the filter.
    Shape->Loaded();
}

void TIpucuBalonu::showEvent(QShowEvent *olay)
{
    QWidget::showEvent(olay);
    // The screen is chosen by the control's top-left corner. A point outside every screen falls
    // back to the primary one.
    QPoint P = Nesne ? Nesne->mapToGlobal(QPoint()) : (Koordinat.isNull() ? QCursor::pos() : Koordinat);
    QScreen *ekran = QGuiApplication::screenAt(P);
    if (!ekran)
        ekran = QGuiApplication::primaryScreen();
    if (ekran)
        Yerlestir(ekran->availableGeometry());
}

void TIpucuBalonu::mousePressEvent(QMouseEvent *olay)
{
    // With WA_DeleteOnClose, close() deletes later from the event loop, so the base call below
    // still has a live object.
    if (!Shape->DragBalloon)
        close();
    QWidget::mousePressEvent(olay);
}

void TIpucuBalonu::changeEvent(QEvent *olay)
{
    QWidget::changeEvent(olay);
    // Closes when another window becomes active. The isVisible test keeps a balloon that is
    // already hidden from being closed again.
    if (olay->type() == QEvent::ActivationChange && !isActiveWindow() && isVisible())
        close();
}

bool TIpucuBalonu::eventFilter(QObject *nesne, QEvent *olay)
{
    if (olay->type() == QEvent::MouseButtonPress && !Shape->DragBalloon) {
        close();
        // Taken here, so the press does not travel on from the label to mousePressEvent and close
        // a second time.
        return true;
    }
    return QWidget::eventFilter(nesne, olay);
}

namespace {

TIpucuBalonu *goster(TIpucuBalonu *balon, const QString &Baslik, const QString &Metin, bool Modal)
{
    balon->Hazirla(Baslik, Metin, Modal);
    if (Modal) {
        KarartmaKapali = true;
        // Tied to destruction, since the button, a click and the loss of activation all end there.
        // The modality has to be set before show() to take effect.
        QObject::connect(balon, &QObject::destroyed, [] { KarartmaKapali = false; });
        balon->setWindowModality(Qt::ApplicationModal);
    }
    balon->show();
    balon->raise();
    return balon;
}

} // namespace

TIpucuBalonu *TIpucuBalonu::Goster(const QString &Baslik, const QString &Metin, bool Modal, TNesneBalonPozisyonu Konum,
                                   QWidget *Nesne)
{
    auto *balon = new TIpucuBalonu;
    // With a null Nesne, Koordinat stays 0, 0 and the balloon points at the mouse.
    balon->Nesne = Nesne;
    balon->NesneBalonPozisyonu = Konum;
    return goster(balon, Baslik, Metin, Modal);
}

TIpucuBalonu *TIpucuBalonu::GosterKonumda(const QString &Baslik, const QString &Metin, bool Modal, const QPoint &Nokta)
{
    auto *balon = new TIpucuBalonu;
    balon->Koordinat = Nokta;
    return goster(balon, Baslik, Metin, Modal);
}
