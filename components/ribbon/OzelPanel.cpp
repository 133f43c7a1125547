#include "components/ribbon/OzelPanel.h"

#include <QLabel>
#include <QVBoxLayout>

TOzelPanel::TOzelPanel(QWidget *parent) : QFrame(parent)
{
    setFrameShape(QFrame::NoFrame);
    fDuzen = new QVBoxLayout(this);
    fDuzen->setContentsMargins(0, 0, 0, 0);
    fDuzen->setSpacing(2);
    fBaslik = new QLabel(this);
    fBaslik->setObjectName(QStringLiteral("OzelPanelBasligi"));
    fBaslik->hide();
    fDuzen->addWidget(fBaslik);
    hide();
}

TOzelPanel::~TOzelPanel()
{
    // The control belongs to its screen: hand it back before the panel's children go.
    Bosalt();
}

QString TOzelPanel::Baslik() const
{
    return fBaslik->text();
}

void TOzelPanel::BaslikAta(const QString &Baslik)
{
    fBaslik->setText(Baslik);
    fBaslik->setVisible(!Baslik.isEmpty());
}

void TOzelPanel::KontrolGoster(QWidget *Kontrol)
{
    if (!Kontrol)
        return;
    if (fKontrol != Kontrol) {
        Bosalt();
        fOncekiSahip = Kontrol->parentWidget();
        fOncekiKonum = Kontrol->geometry();
        fKontrol = Kontrol;
        fDuzen->addWidget(Kontrol);
        // Borrowed, the control is no child of its screen: when the screen goes, the control goes too, once the
        // screen is wholly gone (its own signals may still reach the half-destroyed screen before that).
        fSahipliydi = fOncekiSahip != nullptr;
        if (fOncekiSahip)
            fSahipGitti = connect(fOncekiSahip, &QObject::destroyed, this, [this] {
                QMetaObject::invokeMethod(
                    this,
                    [this, k = fKontrol] {
                        if (k && fKontrol == k)
                            Bosalt();
                    },
                    Qt::QueuedConnection);
            });
    }
    setFrameShape(QFrame::StyledPanel);
    Kontrol->show();
    show();
}

void TOzelPanel::Bosalt()
{
    disconnect(fSahipGitti);
    if (QWidget *k = fKontrol.data()) {
        fDuzen->removeWidget(k);
        k->hide();
        if (fSahipliydi && !fOncekiSahip) {
            // Its screen is gone: nobody else would free it.
            delete k;
        } else {
            k->setParent(fOncekiSahip.data());
            k->setGeometry(fOncekiKonum);
        }
    }
    fKontrol = nullptr;
    fOncekiSahip = nullptr;
    setFrameShape(QFrame::NoFrame);
    fBaslik->clear();
    fBaslik->hide();
    hide();
}
