#include "shell/AnaSayfa.h"

#include "framework/Velna.h"
#include "framework/VelnaForm.h"

TAnaSayfa::TAnaSayfa(QWidget *parent) : TPelorinForm(parent)
{
    setObjectName(QStringLiteral("AnaSayfa"));
    VelnaForm1 = new TVelnaForm(this);
    VelnaForm1->setObjectName(QStringLiteral("VelnaForm1"));
    VelnaForm1->setFormBasligi(QStringLiteral("Ana Sayfa"));
    VelnaForm1->setFormTipi(tftCalismaEkrani);
}

void AnaSayfaSinifiniKaydet()
{
    FormSinifiKaydet(TAnaSayfa::staticMetaObject, [](QWidget *sahip) { return new TAnaSayfa(sahip); });
}
