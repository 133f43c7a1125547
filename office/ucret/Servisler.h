#pragma once

#include <QString>

#include <functional>

class TTransaction;
class TVeritabani;

// What the office fees need of the shell: its default-row loader over the program's resource files. The shell
// binds it at start-up (shell/Kancalar.cpp); unbound, loading the default definitions says so.
struct TOfisUcretServisleri
{
    // The path of a shipped default-row file by its name ("OfisOdemeTurleri.xml").
    std::function<QString(const QString &ad)> KaynakDosyasiKancasi;
    // Loads a default-row file inside the caller's transaction (firm code and year as the loader takes them); false
    // for a missing file.
    std::function<bool(TVeritabani &vt, TTransaction &t, const QString &dosya, const QString &firmaKodu, int yil)>
        XmlKayitlariniAktarKancasi;
};

inline TOfisUcretServisleri &OfisUcretServisleri()
{
    static TOfisUcretServisleri servisler;
    return servisler;
}
