#pragma once

#include "database/Servisler.h"
#include "framework/Servisler.h"
#include "framework/vxHesapKoduArama.h"
#include "records/kodlar/DilimliVergi.h"
#include "records/kodlar/GenelYordamlar.h"
#include "records/kodlar/Servisler.h"
#include "records/referans/memData.h"

// The module's services bound by hand to the lower libraries' hooks, as the program binds them while the module
// lives, and taken away before the module goes.
inline void ReferansKancalariniBagla(TmemData &Modul)
{
    TmemData *m = &Modul;
    VeritabaniServisleri().ReferansTablosu = [m](const QString &ad) { return m->ReferansTablosuSatirlari(ad); };
    VeritabaniServisleri().VergiDairesiAdindanBul = TmemData::VergiDairesiAdindanBul;
    VeritabaniServisleri().TCVergiListesiniYenile = [m] { m->TCVergiListesiniYenile(); };
    KodlarServisleri().GelirVergisiTarifesiKancasi = [m] { return m->GelirVergisiTarifesi(); };
    KodlarServisleri().DamgaVergisiKancasi = [m] { return m->DamgaVergisiSatirlari(); };
    TFrameworkServisleri &f = FrameworkServisleri();
    f.MuhasebeHesapBilgisiOlayi = [m](const QString &k, const QString &firma, int y, VxHesapPlaniHesapBilgisi &b) {
        m->MuhasebeHesapKoduBilgisi(k, firma, y, b);
    };
    f.IsletmeHesapBilgisiOlayi = [m](const QString &k, const QString &firma, int y, VxHesapPlaniHesapBilgisi &b) {
        m->IsletmeHesapKoduBilgisi(k, firma, y, b);
    };
    f.MuhasebeHesapPlaniBaglaOlayi = [m](TvxFilterHesapKoduProperties *p) { m->MuhasebeHesapLookupAyarla(p); };
    f.IsletmeHesapPlaniBaglaOlayi = [m](TvxFilterHesapKoduProperties *p) { m->IsletmeHesapLookupAyarla(p); };
    f.KimlikNoBilgisiOlayi = [m](const QString &no, VxKimlikNoBilgisi &b) { m->vxKimlikNoFunction(no, b); };
    f.KimlikNoListesiBaglaOlayi = [m](TvxFilterKimlikNoProperties *p) { m->KimlikNoLookupAyarla(p); };
}

inline void ReferansKancalariniKaldir()
{
    VeritabaniServisleri().ReferansTablosu = nullptr;
    VeritabaniServisleri().VergiDairesiAdindanBul = nullptr;
    VeritabaniServisleri().TCVergiListesiniYenile = nullptr;
    KodlarServisleri().GelirVergisiTarifesiKancasi = {};
    KodlarServisleri().DamgaVergisiKancasi = {};
    TFrameworkServisleri &f = FrameworkServisleri();
    f.MuhasebeHesapBilgisiOlayi = nullptr;
    f.IsletmeHesapBilgisiOlayi = nullptr;
    f.MuhasebeHesapPlaniBaglaOlayi = nullptr;
    f.IsletmeHesapPlaniBaglaOlayi = nullptr;
    f.KimlikNoBilgisiOlayi = nullptr;
    f.KimlikNoListesiBaglaOlayi = nullptr;
}

// Bound for a scope, taken away at its end (before the module made before it goes).
struct TReferansKancaBagi
{
    explicit TReferansKancaBagi(TmemData &Modul) { ReferansKancalariniBagla(Modul); }
    ~TReferansKancaBagi() { ReferansKancalariniKaldir(); }
    TReferansKancaBagi(const TReferansKancaBagi &) = delete;
    TReferansKancaBagi &operator=(const TReferansKancaBagi &) = delete;
};
