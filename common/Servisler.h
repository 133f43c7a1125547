#pragma once

#include <functional>

class QString;

// What the ground library needs of the program above it. The shell fills it once at start-up
// (shell/Kancalar.cpp); a member left empty keeps the fallback its caller names.
struct TOrtakServisler
{
    // The current firm's working year (Bilgiler.h); empty: the calendar year.
    std::function<int()> CalismaYiliKancasi;
    // Sets (imlKumSaati) or restores (imlVarsayilan) the application's override cursor; empty: no cursor.
    std::function<void(int imlec)> BeklemeImleciKancasi;
    // Tells the main window that the busy stack's top text changed (BeklemeMesajiEklendi or ...Kaldirildi).
    std::function<void(int bildirim)> BeklemeBildirimKancasi;
    // Opens a file, folder or address with the desktop's application; empty: "xdg-open".
    std::function<bool(const QString &dosyaVeyaAdres)> DosyaAcmaKancasi;
    // Prints a file on a printer the user picks; empty: "lp" on the default printer.
    std::function<bool(const QString &dosya)> DosyaYazdirmaKancasi;
    // Whether the network is reachable; empty (or throwing): yes.
    std::function<bool()> InternetBaglantisiKancasi;
    // Shows the stopwatch's "<text>: <ms>" under the title "Süre Ölçer"; empty: the line is logged.
    std::function<void(const QString &baslik, const QString &metin)> SureOlcerKancasi;
};

inline TOrtakServisler &OrtakServisler()
{
    static TOrtakServisler servisler;
    return servisler;
}
