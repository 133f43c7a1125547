/*
 * Gives FormSinifiKaydet the Qt meta-object of six work screens, each with a function that builds
 * the screen on the widget passed to it. No screen is made here; a constructor runs only when its
 * function is called.
 */
#include "beyanlar/muhtasar/MuhtasarEkranlari.h"

#include "beyanlar/muhtasar/DamgaVergisiTanimi.h"
#include "beyanlar/muhtasar/KiraTakibiEkrani.h"
#include "beyanlar/muhtasar/MuhtasarKayitlari.h"
#include "beyanlar/muhtasar/MuhtasarOzeti.h"
#include "beyanlar/muhtasar/SerbestMeslekMakbuzu.h"
#include "beyanlar/muhtasar/TopluKiraEntegrasyonu.h"
#include "framework/Velna.h"

void MuhtasarEkranlariniKaydet()
{
    // The functions capture nothing, so they stay valid after this call. The rates,
    // posting-account and record dialogs are not registered here.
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
