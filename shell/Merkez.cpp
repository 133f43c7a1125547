#include "shell/Merkez.h"

#include <QAction>

bool OturumAcik = false;
bool GirisTamamlandi = false;
bool AcilisTamamlandi = false;
bool FirmaSecimSuruyor = false;
QString SonKapatilanEkranAdi;

namespace {
TMerkez *merkezPenceresi = nullptr;
}

TMerkez *Merkez() { return merkezPenceresi; }

TMerkez::TMerkez(QWidget *parent) : QMainWindow(parent)
{
    merkezPenceresi = this;
    setObjectName(QStringLiteral("AnaForm"));
    ActionList1 = new QObject(this);
    ActionList1->setObjectName(QStringLiteral("ActionList1"));
    BaglamiHazirla();
    KomutlariBagla();
}

TMerkez::~TMerkez()
{
    if (merkezPenceresi == this)
        merkezPenceresi = nullptr;
}

QAction *TMerkez::Aksiyon(const QString &Adi) const
{
    return ActionList1 ? ActionList1->findChild<QAction *>(Adi, Qt::FindDirectChildrenOnly) : nullptr;
}

void TMerkez::BekleyenGorevleriSay() {}

void TMerkez::GorevDugmesiniCiz() {}
