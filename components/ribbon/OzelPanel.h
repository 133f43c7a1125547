#pragma once

#include "framework/AnaPencere.h"

#include <QFrame>
#include <QPointer>
#include <QRect>

class QLabel;
class QVBoxLayout;

// The special panel of the main window: shows one control of the active screen (borrowed, never owned) under an
// optional caption, and gives it back to its screen when emptied; a control whose screen goes meanwhile goes too.
class TOzelPanel : public QFrame, public TOzelPanelArayuzu
{
    Q_OBJECT
public:
    explicit TOzelPanel(QWidget *parent = nullptr);
    ~TOzelPanel() override;

    QString Baslik() const;
    // A non-empty caption is shown above the control.
    void BaslikAta(const QString &Baslik);
    QWidget *Kontrol() const { return fKontrol; }

    // ---- TOzelPanelArayuzu ----
    void KontrolGoster(QWidget *Kontrol) override;
    void Bosalt() override;

private:
    QLabel *fBaslik = nullptr;
    QVBoxLayout *fDuzen = nullptr;
    QPointer<QWidget> fKontrol;
    QPointer<QWidget> fOncekiSahip;
    QRect fOncekiKonum;
    QMetaObject::Connection fSahipGitti;
    bool fSahipliydi = false;
};
