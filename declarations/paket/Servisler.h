#pragma once

#include <functional>

class QString;

// What the packets need of the screens beside them; the shell fills it once at start-up (shell/Kancalar.cpp).
struct TPaketServisleri
{
    // Opens the e-declaration portal assistant logged in, with the packet offered for upload.
    std::function<void(const QString &PaketYolu)> EBeyannameyeGonderKancasi;
};

inline TPaketServisleri &PaketServisleri()
{
    static TPaketServisleri servisler;
    return servisler;
}
