/*
 * Makes six withholding screens known under their meta-objects, each with a factory that builds
 * the screen for the owner it is given. The dialogs of MuhtasarEkranlari.h, whose names end in
 * _Sanal, are not registered here.
 */
#include "declarations/muhtasar/MuhtasarEkranlari.h"

#include "declarations/muhtasar/DamgaVergisiTanimi.h"
#include "declarations/muhtasar/KiraTakibiEkrani.h"
#include "declarations/muhtasar/MuhtasarKayitlari.h"
#include "declarations/muhtasar/MuhtasarOzeti.h"
#include "declarations/muhtasar/SerbestMeslekMakbuzu.h"
#include "declarations/muhtasar/TopluKiraEntegrasyonu.h"
#include "framework/Velna.h"

void MuhtasarEkranlariniKaydet()
{
    // The lambda only runs when a screen is asked for, so registering builds no widget. A new
    // screen needs its own call with a matching meta-object and constructor.
    FormSinifiKaydet(TFirma_SerbestMeslekMakbuzu::staticMetaObject,
                     [](QWidget *sahip) { return new TFirma_SerbestMeslekMakbuzu(sahip); });
    FormSinifiKaydet(TTopluKiraEntegrasyonu::staticMetaObject,
                     [](QWidget *sahip) { return new TTopluKiraEntegrasyonu(sahip); });
    FormSinifiKaydet(TKiraTakibi::staticMetaObject, [](QWidget *sahip) { return new TKiraTakibi(sahip); });
    FormSinifiKaydet(TBeyanname_DamgaVergisiTanimi::staticMetaObject,
                     [](QWidget *sahip) { return new TBeyanname_DamgaVergisiTanimi(sahip); });
    FormSinifiKaydet(TBeyanname_MuhtasarOzeti::staticMetaObject,
                     [](QWidget *sahip) { return new TBeyanname_MuhtasarOzeti(sahip); });
    FormSinifiKaydet(TBeyanname_MuhtasarKayitlari::staticMetaObject,
                     [](QWidget *sahip) { return new TBeyanname_MuhtasarKayitlari(sahip); });
}
