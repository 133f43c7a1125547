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
        // Borrowed, the control is no child of its screen: were it given back to nobody, nobody would free it.
        if (fOncekiSahip)
            fSahipGitti = connect(fOncekiSahip, &QObject::destroyed, this, [this] {
                QWidget *k = fKontrol.data();
                fOncekiSahip = nullptr;
                Bosalt();
                delete k;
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
        k->setParent(fOncekiSahip.data());
        k->setGeometry(fOncekiKonum);
    }
    fKontrol = nullptr;
    fOncekiSahip = nullptr;
    setFrameShape(QFrame::NoFrame);
    fBaslik->clear();
    fBaslik->hide();
    hide();
}
