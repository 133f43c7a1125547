#pragma once

#include <QPoint>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

class QLabel;
class QTimer;

// The hint balloon: a small frameless window with a title and a text whose pointer points at a control or at a
// screen point. It closes when clicked or after a few seconds. One balloon is shown at a time: a new one closes
// the previous. A modal balloon blocks input to the other windows until it closes; it never runs a nested event
// loop, so the caller goes on at once.

class TNesneBalonu : public QWidget
{
    Q_OBJECT
public:
    // Side of the pointer: the balloon stands below the target (0: the control's centre, 4: its bottom edge),
    // to the left of its left edge (1), to the right of its right edge (2) or above its top edge (3). A balloon
    // at a screen point has its top-left corner at the point.
    enum TYon : quint8 { yOrta, ySolOrta, ySagOrta, yUstOrta, yAltOrta, yNokta };

    TNesneBalonu(const QString &Baslik, const QString &Metin, bool Modal);

    QString Baslik() const;
    QString Metin() const;
    bool Modal() const { return fModal; }
    TYon Yon() const { return fYon; }
    // The screen point the pointer's tip touches.
    QPoint Hedef() const { return fHedef; }
    QWidget *Kontrol() const { return fKontrol; }
    // Milliseconds until the balloon closes by itself.
    int KapanmaSuresi() const;

    void KontroldeGoster(QWidget *kontrol, TYon yon);
    void NoktadaGoster(const QPoint &nokta);

protected:
    void paintEvent(QPaintEvent *olay) override;
    void mousePressEvent(QMouseEvent *olay) override;

private:
    void Yerlestir();

    QLabel *fBaslik;
    QLabel *fMetin;
    QTimer *fZamanlayici;
    bool fModal;
    TYon fYon = yNokta;
    QPoint fHedef;
    QPointer<QWidget> fKontrol;
};

// Shows the balloon at a control; Pozisyon 0..4 in the order centre, left middle, right middle, top middle,
// bottom middle (another value counts as the centre). Nothing without a control.
void IpucuBalonuGoster(const QString &Baslik, const QString &Metin, bool Modal, int Pozisyon, QWidget *Kontrol);
// Shows the balloon at a screen point.
void IpucuBalonuGosterKonumda(const QString &Baslik, const QString &Metin, bool Modal, const QPoint &Nokta);
// The balloon on screen (the last one shown while it is open), for the main window and for tests.
TNesneBalonu *SonNesneBalonu();
// The program's own hint balloon shows in place of this one when BilesenServisleri().IpucuBalonuKancasi is bound.
// The balloon of either kind on screen (the last one shown while it is open).
QWidget *SonIpucuBalonu();
