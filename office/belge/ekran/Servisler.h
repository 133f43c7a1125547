#pragma once

#include <QString>

#include <functional>

// What the documents' screens need of the shell: its two documents folders (the general settings), read when the
// folder browser applies its working folder. shell/Kancalar.cpp fills it.
struct TBelgeServisleri
{
    std::function<QString()> OrtakBelgelerKlasoru;
    std::function<QString()> KisiselBelgelerKlasoru;
};

inline TBelgeServisleri &BelgeServisleri()
{
    static TBelgeServisleri servisler;
    return servisler;
}
