#include "declarations/desen/IzgaraSatirlari.h"

#include "components/kontroller/GridYardimcilari.h"
#include "database/GridSatirlari.h"
#include "framework/GridBaglantisi.h"

#include <QEvent>
#include <QKeyEvent>
#include <QObject>
#include <QTableView>

namespace {

class TSatirYoneticisi : public QObject
{
public:
    explicit TSatirYoneticisi(QTableView *v) : QObject(v), fGorunum(v) {}

    bool eventFilter(QObject *nesne, QEvent *olay) override
    {
        if (olay->type() == QEvent::FocusIn) {
            Grid_BossaSatirEkle(fGorunum);
        } else if (olay->type() == QEvent::KeyPress) {
            auto *t = static_cast<QKeyEvent *>(olay);
            const int kayit = GridOdakKaydi(fGorunum);
            const bool son = GridKayitSatiri(fGorunum, kayit) == GridSatirSayisi(fGorunum) - 1;
            if (t->key() == Qt::Key_Insert || (t->key() == Qt::Key_Down && son && t->modifiers() == Qt::NoModifier)) {
                Grid_SatirEkle(fGorunum, true);
                return true;
            }
            if (t->key() == Qt::Key_Delete && (t->modifiers() & Qt::ControlModifier) && kayit >= 0) {
                if (auto *m = qobject_cast<TGridGorunumu *>(fGorunum->model()))
                    m->KayitSil(kayit);
                return true;
            }
        }
        return QObject::eventFilter(nesne, olay);
    }

private:
    QTableView *fGorunum;
};

} // namespace

void IzgaraSatirlariniYonet(QTableView *gorunum)
{
    if (gorunum)
        gorunum->installEventFilter(new TSatirYoneticisi(gorunum));
}

int UyeSutunu(const TGridGorunumu *m, const QString &gorunum, const QString &uye)
{
    for (int s = 0; m && s < m->SutunSayisi(); ++s)
        if (m->Sutun(s).Ad.compare(gorunum + uye, Qt::CaseInsensitive) == 0)
            return s;
    return -1;
}

QVariant KayitDegeri(const TGridGorunumu *m, int kayit, int sutun)
{
    return m && sutun >= 0 && kayit >= 0 && kayit < m->KayitSayisi() ? m->Deger(kayit, sutun) : QVariant();
}

bool KayitBos(const TGridGorunumu *model, int kayit)
{
    for (int s = 0; s < model->SutunSayisi(); ++s)
        if (!model->Deger(kayit, s).toString().trimmed().isEmpty())
            return false;
    return true;
}
