/*
 * Offers a key command to the menu buttons under a window, stopping at the first taker.
 */
#include "components/kontroller/DialogTuslari.h"

#include "components/kontroller/MenuDugmesi.h"

bool MenuDugmesiTusKomutu(QWidget *Pencere, quint8 Tus)
{
    if (!Pencere || Tus == 0)
        return false;
    for (TMenuDugme *d : Pencere->findChildren<TMenuDugme *>())
        if (d->TusKomutu(Tus))
            return true;
    return false;
}
