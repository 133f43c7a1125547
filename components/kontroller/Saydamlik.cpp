#include "components/kontroller/Saydamlik.h"

#include <QWidget>

namespace {
// The layered style bit of the window.
constexpr const char *kKatmanli = "KatmanliPencere";
} // namespace

bool PencereKatmanli(const QWidget *Pencere)
{
    return Pencere && Pencere->property(kKatmanli).toBool();
}

bool KatmanOzellikleriniAyarla(QWidget *Pencere, TRenk AnahtarRenk, quint8 Alfa, quint8 Bayraklar)
{
    Q_UNUSED(AnahtarRenk)
    // Only a top-level window is translucent as a whole, and the window system here has no key colour.
    if (!Pencere || !Pencere->isWindow())
        return false;
    if (Bayraklar & LWA_ALPHA)
        Pencere->setWindowOpacity(Alfa / 255.0);
    return !(Bayraklar & LWA_COLORKEY);
}

void PencereSaydamligiAyarla(QWidget *Pencere, bool Alfa, bool RenkAnahtari, TRenk AnahtarRenk, quint8 AlfaDegeri)
{
    if (!Pencere)
        return;
    if (Alfa || RenkAnahtari) {
        if (!PencereKatmanli(Pencere))
            Pencere->setProperty(kKatmanli, true);
        KatmanOzellikleriniAyarla(Pencere, AnahtarRenk, AlfaDegeri,
                                  quint8((Alfa ? LWA_ALPHA : 0) | (RenkAnahtari ? LWA_COLORKEY : 0)));
        return;
    }
    if (PencereKatmanli(Pencere)) {
        Pencere->setProperty(kKatmanli, QVariant());
        if (Pencere->isWindow())
            Pencere->setWindowOpacity(1.0);
    }
    Pencere->update();
    for (QWidget *cocuk : Pencere->findChildren<QWidget *>())
        cocuk->update();
}
