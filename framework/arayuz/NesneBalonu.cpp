/*
 * Shows hint balloons as separate translucent windows and offers free functions that open them.
 * Those functions first hand the request to the bound hook; without one, YeniBalon closes the
 * earlier balloon and builds the next. KontroldeGoster or NoktadaGoster then stores a side and a
 * global target, and Yerlestir sizes, places and shows the window and starts its closing timer.
 * paintEvent works from the same side and target, so the margins set in Yerlestir must match the
 * shape drawn there. Guarded pointers remember the latest balloon of either kind and turn null
 * when it is freed.
 */
#include "framework/arayuz/NesneBalonu.h"
#include "framework/arayuz/Servisler.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Shared by the margins in Yerlestir and the body in paintEvent; changing only one use would let
// the pointer overlap the labels. The pointer's base is equally wide.
constexpr int UcBoyu = 10; // length of the pointer
constexpr int KoseYaricapi = 6;
constexpr int EnAzSure = 5000; // a short text still stays this long
constexpr int HarfBasinaSure = 60;
constexpr int EnCokSure = 20000;

// Balloons free themselves on close, so a plain pointer would dangle here; QPointer becomes null
// instead.
QPointer<TNesneBalonu> AcikBalon;

} // namespace

TNesneBalonu::TNesneBalonu(const QString &Baslik, const QString &Metin, bool Modal)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), fModal(Modal)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_TranslucentBackground);
    setObjectName(QStringLiteral("NesneBalonu"));
    if (Modal)
        setWindowModality(Qt::ApplicationModal);

    fBaslik = new QLabel(Baslik, this);
    QFont kalin = fBaslik->font();
    kalin.setBold(true);
    fBaslik->setFont(kalin);
    // A hidden label takes no room in the layout, so a balloon without a title has no blank line
    // on top.
    fBaslik->setVisible(!Baslik.isEmpty());
    fMetin = new QLabel(Metin, this);
    fMetin->setWordWrap(true);
    fMetin->setMaximumWidth(360);
    // Presses on the text pass through to the balloon, so mousePressEvent closes it wherever it is
    // clicked.
    for (QLabel *etiket : {fBaslik, fMetin})
        etiket->setAttribute(Qt::WA_TransparentForMouseEvents);

    auto *yerlesim = new QVBoxLayout(this);
    yerlesim->addWidget(fBaslik);
    yerlesim->addWidget(fMetin);

    fZamanlayici = new QTimer(this);
    fZamanlayici->setSingleShot(true);
    // KapanmaSuresi reads both labels, so they must exist by now. The countdown itself begins in
    // Yerlestir.
    fZamanlayici->setInterval(KapanmaSuresi());
    connect(fZamanlayici, &QTimer::timeout, this, &QWidget::close);
}

QString TNesneBalonu::Baslik() const
{
    return fBaslik->text();
}

QString TNesneBalonu::Metin() const
{
    return fMetin->text();
}

// Time grows with the combined length of title and text: 50 characters give 3000, raised to 5000;
// 100 give 6000; 400 give 24000, cut to 20000.
int TNesneBalonu::KapanmaSuresi() const
{
    const qsizetype harf = fBaslik->text().size() + fMetin->text().size();
    return int(std::clamp<qsizetype>(harf * HarfBasinaSure, EnAzSure, EnCokSure));
}

void TNesneBalonu::KontroldeGoster(QWidget *kontrol, TYon yon)
{
    fKontrol = kontrol;
    // yNokta has no meaning beside a control, so it falls back to yOrta.
    fYon = yon == yNokta ? yOrta : yon;
    const QRect alan(kontrol->mapToGlobal(QPoint(0, 0)), kontrol->size());
    switch (fYon) {
    case ySolOrta:
        fHedef = QPoint(alan.left(), alan.center().y());
        break;
    case ySagOrta:
        // QRect::right() is the last pixel inside: a control at x 100 with width 50 has right()
        // 149, so the target is 150, just outside it. The bottom edge below works alike.
        fHedef = QPoint(alan.right() + 1, alan.center().y());
        break;
    case yUstOrta:
        fHedef = QPoint(alan.center().x(), alan.top());
        break;
    case yAltOrta:
        fHedef = QPoint(alan.center().x(), alan.bottom() + 1);
        break;
    default:
        fHedef = alan.center();
        break;
    }
    Yerlestir();
}

void TNesneBalonu::NoktadaGoster(const QPoint &nokta)
{
    fKontrol = nullptr;
    fYon = yNokta;
    fHedef = nokta;
    Yerlestir();
}

void TNesneBalonu::Yerlestir()
{
    // The pointer takes a margin on its side; the labels keep a padding on the others.
    QMargins bosluk(8, 6, 8, 6);
    switch (fYon) {
    case ySolOrta:
        bosluk.setRight(bosluk.right() + UcBoyu);
        break;
    case ySagOrta:
        bosluk.setLeft(bosluk.left() + UcBoyu);
        break;
    case yUstOrta:
        bosluk.setBottom(bosluk.bottom() + UcBoyu);
        break;
    case yOrta:
    case yAltOrta:
        bosluk.setTop(bosluk.top() + UcBoyu);
        break;
    case yNokta:
        break;
    }
    // The margins have to be in place before adjustSize, which computes the window size from them;
    // the position below in turn needs that final size.
    layout()->setContentsMargins(bosluk);
    adjustSize();

    const QSize boy = size();
    QPoint solUst;
    switch (fYon) {
    case ySolOrta:
        solUst = QPoint(fHedef.x() - boy.width(), fHedef.y() - boy.height() / 2);
        break;
    case ySagOrta:
        solUst = QPoint(fHedef.x(), fHedef.y() - boy.height() / 2);
        break;
    case yUstOrta:
        // The side facing the target touches it: target (500, 300) and size 200 x 60 give the
        // top-left corner (400, 240).
        solUst = QPoint(fHedef.x() - boy.width() / 2, fHedef.y() - boy.height());
        break;
    case yOrta:
    case yAltOrta:
        solUst = QPoint(fHedef.x() - boy.width() / 2, fHedef.y());
        break;
    case yNokta:
        solUst = fHedef;
        break;
    }
    // Kept on the screen of the target.
    QScreen *ekran = QGuiApplication::screenAt(fHedef);
    if (!ekran)
        ekran = QGuiApplication::primaryScreen();
    if (ekran) {
        const QRect sinir = ekran->geometry();
        // On a screen from 0 to 1919 a balloon 200 wide may start at 1720 at most. The inner max
        // keeps the upper bound from dropping below the lower one, which std::clamp does not
        // allow; a balloon wider than the screen starts at its left edge.
        solUst.setX(std::clamp(solUst.x(), sinir.left(), std::max(sinir.left(), sinir.right() + 1 - boy.width())));
        solUst.setY(std::clamp(solUst.y(), sinir.top(), std::max(sinir.top(), sinir.bottom() + 1 - boy.height())));
    }
    move(solUst);
    show();
    raise();
    // Starting a running timer restarts it, so placing the balloon again gives it the full time.
    fZamanlayici->start();
}

void TNesneBalonu::paintEvent(QPaintEvent *)
{
    QPainter boya(this);
    boya.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset keeps the one-pixel outline inside the window and on pixel centres.
    QRectF govde = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    // The pointer's tip, relative to the balloon.
    const QPointF uc = QPointF(mapFromGlobal(fHedef));
    QPolygonF ucgen;
    switch (fYon) {
    case ySolOrta:
        govde.setRight(govde.right() - UcBoyu);
        ucgen << QPointF(govde.right(), uc.y() - UcBoyu / 2.0) << uc << QPointF(govde.right(), uc.y() + UcBoyu / 2.0);
        break;
    case ySagOrta:
        govde.setLeft(govde.left() + UcBoyu);
        ucgen << QPointF(govde.left(), uc.y() - UcBoyu / 2.0) << uc << QPointF(govde.left(), uc.y() + UcBoyu / 2.0);
        break;
    case yUstOrta:
        govde.setBottom(govde.bottom() - UcBoyu);
        ucgen << QPointF(uc.x() - UcBoyu / 2.0, govde.bottom()) << uc << QPointF(uc.x() + UcBoyu / 2.0, govde.bottom());
        break;
    case yOrta:
    case yAltOrta:
        govde.setTop(govde.top() + UcBoyu);
        ucgen << QPointF(uc.x() - UcBoyu / 2.0, govde.top()) << uc << QPointF(uc.x() + UcBoyu / 2.0, govde.top());
        break;
    case yNokta:
        break;
    }
    QPainterPath yol;
    yol.addRoundedRect(govde, KoseYaricapi, KoseYaricapi);
    // Uniting the two shapes gives one outline, with no line between body and pointer. For yNokta
    // the polygon stays empty and only the body is drawn.
    if (!ucgen.isEmpty()) {
        QPainterPath uclu;
        uclu.addPolygon(ucgen);
        yol = yol.united(uclu);
    }
    boya.setPen(palette().color(QPalette::ToolTipText));
    boya.setBrush(palette().color(QPalette::ToolTipBase));
    boya.drawPath(yol);
}

void TNesneBalonu::mousePressEvent(QMouseEvent *olay)
{
    olay->accept();
    close();
}

namespace {

// The balloon returned is still hidden and its timer idle; the caller must follow with
// KontroldeGoster or NoktadaGoster.
TNesneBalonu *YeniBalon(const QString &Baslik, const QString &Metin, bool Modal)
{
    if (AcikBalon)
        AcikBalon->close();
    AcikBalon = new TNesneBalonu(Baslik, Metin, Modal);
    return AcikBalon;
}

} // namespace

namespace {
QPointer<QWidget> ProgramBalonu;
} // namespace

void IpucuBalonuGoster(const QString &Baslik, const QString &Metin, bool Modal, int Pozisyon, QWidget *Kontrol)
{
    if (!Kontrol)
        return;
    if (const auto &kanca = BilesenServisleri().IpucuBalonuKancasi) {
        ProgramBalonu = kanca(Baslik, Metin, Modal, Pozisyon >= 0 && Pozisyon <= 4 ? Pozisyon : 0, Kontrol, QPoint());
        return;
    }
    // The cast relies on TYon listing its control sides as 0 to 4. A 5 would be yNokta, so it
    // becomes yOrta like other values out of range.
    const auto yon = Pozisyon >= 0 && Pozisyon <= 4 ? TNesneBalonu::TYon(Pozisyon) : TNesneBalonu::yOrta;
    YeniBalon(Baslik, Metin, Modal)->KontroldeGoster(Kontrol, yon);
}

void IpucuBalonuGosterKonumda(const QString &Baslik, const QString &Metin, bool Modal, const QPoint &Nokta)
{
    if (const auto &kanca = BilesenServisleri().IpucuBalonuKancasi) {
        ProgramBalonu = kanca(Baslik, Metin, Modal, 0, nullptr, Nokta);
        return;
    }
    YeniBalon(Baslik, Metin, Modal)->NoktadaGoster(Nokta);
}

QWidget *SonIpucuBalonu()
{
    // Null when no hook balloon was stored or it has been freed; the library's own balloon,
    // possibly null too, is the answer then.
    if (ProgramBalonu)
        return ProgramBalonu;
    return AcikBalon;
}

TNesneBalonu *SonNesneBalonu()
{
    return AcikBalon;
}
