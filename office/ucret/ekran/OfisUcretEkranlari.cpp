#include "office/ucret/ekran/OfisUcretEkranlari.h"

#include "framework/Velna.h"
#include "office/ucret/ekran/IslemlerListesi.h"
#include "office/ucret/ekran/MusteriCariEkranlari.h"
#include "office/ucret/ekran/MusteriIslemi.h"
#include "office/ucret/ekran/OdemeTurleri.h"
#include "office/ucret/ekran/TahakkukDetay.h"
#include "office/ucret/ekran/TahakkukKayitlari.h"
#include "office/ucret/ekran/TopluTahakkuk.h"

void OfisUcretEkranlariniKaydet()
{
    FormSinifiKaydet(TOfis_OdemeTurleri_Listesi::staticMetaObject,
                     [](QWidget *sahip) { return new TOfis_OdemeTurleri_Listesi(sahip); });
    FormSinifiKaydet(TOfis_Tahakkuk_Kayitlari::staticMetaObject,
                     [](QWidget *sahip) { return new TOfis_Tahakkuk_Kayitlari(sahip); });
    FormSinifiKaydet(TOfis_TopluTahakuk::staticMetaObject, [](QWidget *sahip) { return new TOfis_TopluTahakuk(sahip); });
    FormSinifiKaydet(TOfis_IslemlerListesi::staticMetaObject,
                     [](QWidget *sahip) { return new TOfis_IslemlerListesi(sahip); });
    FormSinifiKaydet(TOfis_Tahakkuk_Detay::staticMetaObject,
                     [](QWidget *sahip) { return new TOfis_Tahakkuk_Detay(sahip); });
    FormSinifiKaydet(TOfis_Musteri_Islemi_Sanal::staticMetaObject,
                     [](QWidget *sahip) { return new TOfis_Musteri_Islemi_Sanal(sahip); });
    MusteriCariEkranlariniKaydet();
}
