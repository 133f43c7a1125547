#pragma once

#include <functional>

class QString;
class TAjandaDepolamasi;
class TmemData;

// What the reference-data module needs of the program above it; the shell fills it once at start-up
// (shell/Kancalar.cpp, the start-up form its progress notice). A member left empty keeps the fallback its caller
// names.
struct TReferansServisleri
{
    // Shows a progress text of the tables' loading (the start-up form, later the status bar); empty: none.
    std::function<void(const QString &Metin)> DurumBildirOlayi;
    // The number of task-state icons of the shared pictures; empty: none.
    std::function<int()> GorevDurumuSimgeSayisi;
    // The agenda view's storage the agenda writer brackets its writes with (memData.h); none: nothing is written.
    TAjandaDepolamasi *AjandaDepolamasi = nullptr;
    // Binds the screens' account, chart and identity look-ups to the module that was made, or with null lets
    // them go as the module goes (records/referans/ekran/SecimListeleri.h); empty: the look-ups find nothing.
    std::function<void(TmemData *Modul)> AramalariBaglaOlayi;
};

inline TReferansServisleri &ReferansServisleri()
{
    static TReferansServisleri servisler;
    return servisler;
}
