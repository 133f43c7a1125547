#pragma once

#include "database/Servisler.h"
#include "records/kodlar/DilimliVergi.h"
#include "records/kodlar/GenelYordamlar.h"
#include "records/kodlar/Servisler.h"
#include "records/referans/memData.h"

// The module's services bound by hand to the lower libraries' hooks (the screens' look-ups are the screen side's), as
// the program binds them while the module lives, and taken away before the module goes.
inline void ReferansKancalariniBagla(TmemData &Modul)
{
    TmemData *m = &Modul;
    VeritabaniServisleri().ReferansTablosu = [m](const QString &ad) { return m->ReferansTablosuSatirlari(ad); };
    VeritabaniServisleri().VergiDairesiAdindanBul = TmemData::VergiDairesiAdindanBul;
    VeritabaniServisleri().TCVergiListesiniYenile = [m] { m->TCVergiListesiniYenile(); };
    KodlarServisleri().GelirVergisiTarifesiKancasi = [m] { return m->GelirVergisiTarifesi(); };
    KodlarServisleri().DamgaVergisiKancasi = [m] { return m->DamgaVergisiSatirlari(); };
}

inline void ReferansKancalariniKaldir()
{
    VeritabaniServisleri().ReferansTablosu = nullptr;
    VeritabaniServisleri().VergiDairesiAdindanBul = nullptr;
    VeritabaniServisleri().TCVergiListesiniYenile = nullptr;
    KodlarServisleri().GelirVergisiTarifesiKancasi = {};
    KodlarServisleri().DamgaVergisiKancasi = {};
}

// Bound for a scope, taken away at its end (before the module made before it goes).
struct TReferansKancaBagi
{
    explicit TReferansKancaBagi(TmemData &Modul) { ReferansKancalariniBagla(Modul); }
    ~TReferansKancaBagi() { ReferansKancalariniKaldir(); }
    TReferansKancaBagi(const TReferansKancaBagi &) = delete;
    TReferansKancaBagi &operator=(const TReferansKancaBagi &) = delete;
};
