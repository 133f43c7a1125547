#include "components/kontroller/AyarDagitimi.h"

#include "components/kontroller/AkilliAlan.h"
#include "components/kontroller/MenuDugmesi.h"
#include "components/kontroller/TipliEdit.h"
#include "framework/KucukKontroller.h"

#include <QWidget>

namespace {

template <typename T> int ata(QWidget *ekran, TAyar *ayar)
{
    int sayi = 0;
    for (T *kontrol : ekran->findChildren<T *>()) {
        if (kontrol->Ayar() && kontrol->Ayar() != ayar)
            continue;
        kontrol->setAyar(ayar);
        ++sayi;
    }
    return sayi;
}

} // namespace

int AyarlariAta(QWidget *Ekran, TAyar *Ayar)
{
    if (!Ekran || !Ayar)
        return 0;
    int sayi = ata<TAkilliAlan>(Ekran, Ayar) + ata<TEditN>(Ekran, Ayar) + ata<TIsaret>(Ekran, Ayar) +
               ata<TAltmetin>(Ekran, Ayar);
    for (TMenuDugme *d : Ekran->findChildren<TMenuDugme *>()) {
        if (d->Ayar() && d->Ayar() != Ayar)
            continue;
        d->SetAyar(Ayar);
        ++sayi;
    }
    return sayi;
}
