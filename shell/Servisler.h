#pragma once

#include <functional>

class QString;

// The shell's own answers, which the members below start with.
void VarsayilanAnaPencereEtkinligi(bool etkin);
void VarsayilanHemenSonlandirma();

// What the shell's data module, data migrations and user screens need of its main window and login form, which
// come later in the start-up; they and shell/Kancalar.cpp fill it. A member left empty keeps the fallback its
// caller names.
struct TKabukServisleri
{
    // The status line of the login form (later the main window's status bar) during the data migrations.
    std::function<void(const QString &)> GocDurumuBildir;
    // Turns the busy indicator on or off while a migration or repair runs.
    std::function<void(bool mesgul)> GocMesguliyetiBildir;
    // Disables the main window while a lost connection is restored and enables it after; tests watch it.
    std::function<void(bool etkin)> AnaPencereyiEtkinlestir = VarsayilanAnaPencereEtkinligi;
    // Ends the process at once on a lost connection's "end" answer: no closing questions, nothing saved.
    std::function<void()> ProgramiHemenSonlandir = VarsayilanHemenSonlandirma;
    // Reads the logged-in user's groups again after a saved group counts them among its members.
    std::function<void()> AktifKullaniciGruplariniYenile;
};

inline TKabukServisleri &KabukServisleri()
{
    static TKabukServisleri servisler;
    return servisler;
}
