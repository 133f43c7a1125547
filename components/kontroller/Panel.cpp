/*
 * Draws a container widget and keeps its window mask in step with its shape. Most property setters
 * just store a value and ask for a repaint; the paint handler then decides from the object name,
 * the skin switch and the frame properties what to draw. The mask is separate from painting: it is
 * computed from shape, rounding and current size when the shape changes, on a resize, or on a
 * refresh.
 */
#include "components/kontroller/Panel.h"

#include <QEnterEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTabWidget>

QRegion PanelBolgesi(TBicim bicim, const QSize &boyut, int koseYuvalagi)
{
    const QRect alan(QPoint(0, 0), boyut);
    switch (bicim) {
    case tpbNormal:
        return QRegion();
    case tpbEliptik:
        return QRegion(alan, QRegion::Ellipse);
    case tpbYuvarlakKose: {
        QPainterPath yol;
        // The radii are half the rounding value, so 20 gives corners of radius 10. The path is
        // flattened to whole-number points because QRegion takes an integer polygon.
        yol.addRoundedRect(alan, koseYuvalagi / 2.0, koseYuvalagi / 2.0);
        return QRegion(yol.toFillPolygon().toPolygon());
    }
    }
    return QRegion();
}

TVelnaPanel::TVelnaPanel(QWidget *parent) : QWidget(parent)
{
}

bool &TVelnaPanel::KabukAktif()
{
    static bool aktif = true;
    return aktif;
}

void TVelnaPanel::SekliUygula(TBicim bicim)
{
    // Works from the argument, since SetBicim calls this before it stores the new shape.
    if (bicim == tpbNormal)
        clearMask();
    else
        setMask(PanelBolgesi(bicim, size(), fKoseYuvalagi));
}

void TVelnaPanel::SetBicim(TBicim bicim)
{
    if (bicim == fBicim)
        return;
    SekliUygula(bicim);
    fBicim = bicim;
    update();
}

void TVelnaPanel::SetKoseYuvalagi(int yuvalak)
{
    fKoseYuvalagi = yuvalak;
    update();
}

void TVelnaPanel::SetTazele(bool)
{
    // The argument is ignored. SetKoseYuvalagi leaves the mask alone, so a new rounding reaches it
    // through this call, a resize or a change of shape.
    SekliUygula(fBicim);
}

void TVelnaPanel::resizeEvent(QResizeEvent *olay)
{
    // A shaped panel keeps its shape over its new size.
    if (fBicim != tpbNormal)
        SekliUygula(fBicim);
    QWidget::resizeEvent(olay);
}

void TVelnaPanel::SetDikey(bool dikey)
{
    fDikey = dikey;
    update();
}

void TVelnaPanel::SetYatay(bool yatay)
{
    fYatay = yatay;
    update();
}

void TVelnaPanel::SetCerceve(int cerceve)
{
    fCerceve = cerceve;
    update();
}

void TVelnaPanel::SetCerceveSekli(TCerceveSekli sekil)
{
    fCerceveSekli = sekil;
    update();
}

void TVelnaPanel::SetParentColor(bool ebeveyn)
{
    fParentColor = ebeveyn;
    QWidget *sahip = parentWidget();
    // The colour is copied once, so later changes of the parent's colour are not followed. Other
    // kinds of parent leave fColor as it was, and so does passing false.
    if (ebeveyn && sahip &&
        (sahip->isWindow() || qobject_cast<TVelnaPanel *>(sahip) || qobject_cast<QTabWidget *>(sahip) ||
         qobject_cast<QStackedWidget *>(sahip))) {
        const auto *panel = qobject_cast<TVelnaPanel *>(sahip);
        fColor = panel ? panel->Color() : sahip->palette().color(sahip->backgroundRole());
    }
    update();
}

void TVelnaPanel::SetParentColorCerceve(bool ebeveyn)
{
    fParentColorCerceve = ebeveyn;
    update();
}

void TVelnaPanel::SetGecirgen(bool gecirgen)
{
    fGecirgen = gecirgen;
    update();
}

void TVelnaPanel::SetZeminResmi(const QPixmap &resim)
{
    fZeminResmi = resim;
    update();
}

void TVelnaPanel::SetColor(const QColor &renk)
{
    fColor = renk;
    update();
}

void TVelnaPanel::SetBorderWidth(int genislik)
{
    fBorderWidth = genislik;
    setContentsMargins(genislik, genislik, genislik, genislik);
    update();
}

void TVelnaPanel::paintEvent(QPaintEvent *)
{
    const bool arkaPlan = objectName().endsWith(QLatin1String("_bg"), Qt::CaseInsensitive);
    // With the skin off, a panel whose name ends in _bg still fills itself with fColor, while any
    // other panel paints nothing. With the skin on, the others take the style's standard window
    // colour.
    if (!arkaPlan && !KabukAktif())
        return;
    QPainter p(this);
    p.fillRect(rect(), arkaPlan ? fColor : style()->standardPalette().color(QPalette::Window));
    if (KabukAktif() && (arkaPlan || Cerceveli())) {
        QStyleOptionFrame secenek;
        secenek.initFrom(this);
        secenek.lineWidth = qMax(1, fCerceve);
        secenek.midLineWidth = 0;
        // initFrom overwrites the state, so the sunken flag has to be added after it.
        secenek.state |= QStyle::State_Sunken;
        style()->drawPrimitive(QStyle::PE_Frame, &secenek, &p, this);
    }
}

void TVelnaPanel::enterEvent(QEnterEvent *olay)
{
    QWidget::enterEvent(olay);
    if (isEnabled())
        Q_EMIT OnMouseEnter();
}

void TVelnaPanel::leaveEvent(QEvent *olay)
{
    QWidget::leaveEvent(olay);
    if (isEnabled())
        Q_EMIT OnMouseExit();
}
