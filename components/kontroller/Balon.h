#pragma once

#include "common/Renk.h"

#include <QPainterPath>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <stdexcept>

class QLabel;
class QPushButton;
class TvxRtfLabel;

// The hint balloon of the quick-help links: a frameless window with an icon, a bold title, a formatted body and,
// when modal, an OK button, whose outline is a rounded rectangle with a pointer towards a control or a screen
// point. TFormshape gives the window that owns it that outline.

// Side of the rounded rectangle the pointer leaves from, then the end of that side it is near.
enum TBalloonPosition : quint8 {
    bpTopLeft,
    bpLeftTop,
    bpTopRight,
    bpRightTop,
    bpBottomLeft,
    bpLeftBottom,
    bpBottomRight,
    bpRightBottom,
    bpNone
};

// Where on the control the pointer aims.
enum TNesneBalonPozisyonu : quint8 { nbpOrta, nbpSolOrta, nbpSagOrta, nbpUstOrta, nbpAltOrta };

class EFormShapeError : public std::runtime_error
{
public:
    explicit EFormShapeError(const char *metin) : std::runtime_error(metin) {}
};

// The outline of a balloon of size W × H: the rounded rectangle and the pointer triangle of the position.
QRect BalonGovdesi(TBalloonPosition konum, int W, int H, int I);
QPolygon BalonUcu(TBalloonPosition konum, int W, int H, int E, int I);
QPainterPath BalonSekli(TBalloonPosition konum, int W, int H, int E, int I);

// Where a balloon of the given size opens for the target point on the screen area: the corner and its top-left.
struct TBalonYeri
{
    TBalloonPosition Konum = bpTopLeft;
    QPoint SolUst;
};
TBalonYeri BalonYeriniBul(const QPoint &P, const QSize &balon, const QRect &ekran, int I);
// The point of the control the pointer aims at, in the control's own coordinates.
QPoint NesneHedefi(const QSize &kontrol, TNesneBalonPozisyonu konum);

class TFormshape : public QObject
{
    Q_OBJECT
public:
    // The owner must be a window; anything else raises "Control parent must be a form!".
    explicit TFormshape(QWidget *sahip);

    bool Reshape = false;
    TBalloonPosition BalloonPosition = bpTopLeft;
    int BalloonEllips() const { return fElips; }
    void setBalloonEllips(int deger);
    int BalloonIndent() const { return fGirinti; }
    void setBalloonIndent(int deger);
    TRenk BalloonColor = 0xFFFFFF;
    TRenk BorderColor = 0;
    int BorderWidth() const { return fKenar; }
    void setBorderWidth(int deger);
    // The balloon can be dragged by any point.
    bool DragBalloon = false;
    static QString Version() { return QStringLiteral("1.3.0.0"); }

    // Gives the owning window the outline of the current position.
    void Loaded();

protected:
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    void ciz();

    QWidget *fForm;
    int fElips = 20;
    int fGirinti = 15;
    int fKenar = 1;
    bool fUygulandi = false;
    QPoint fSurukleme;
    bool fSurukleniyor = false;
};

class TIpucuBalonu : public QWidget
{
    Q_OBJECT
public:
    TIpucuBalonu();

    TFormshape *Shape;
    QPointer<QWidget> Nesne;
    TNesneBalonPozisyonu NesneBalonPozisyonu = nbpOrta;
    // A screen point; 0, 0 stands for the mouse position.
    QPoint Koordinat;

    QLabel *Label1;
    TvxRtfLabel *Label2;
    QPushButton *Tamam;
    QWidget *lyDugmeler;

    // Show a balloon pointing at the control, respectively at a screen point (0, 0: the mouse position). A modal
    // balloon blocks input to the other windows until it closes but runs no event loop of its own. The balloon
    // frees itself when closed.
    static TIpucuBalonu *Goster(const QString &Baslik, const QString &Metin, bool Modal, TNesneBalonPozisyonu Konum,
                                QWidget *Nesne);
    static TIpucuBalonu *GosterKonumda(const QString &Baslik, const QString &Metin, bool Modal, const QPoint &Nokta);

    void Hazirla(const QString &Baslik, const QString &Metin, bool Modal);
    // Chooses the corner and the place by the target and the screen, and takes the outline.
    void Yerlestir(const QRect &ekran);

protected:
    void showEvent(QShowEvent *olay) override;
    void mousePressEvent(QMouseEvent *olay) override;
    void changeEvent(QEvent *olay) override;
    bool eventFilter(QObject *nesne, QEvent *olay) override;
};
