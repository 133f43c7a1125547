#pragma once

#include <functional>

class QString;
class QVariant;

// What the HTTP client needs of the program above it; the shell fills it once at start-up (shell/Kancalar.cpp).
struct TAgServisleri
{
    // Reads a general setting by its code (the time-outs); empty, or when it raises, the built-in time-outs apply.
    std::function<QVariant(const QString &ayarKodu)> HttpAyarOku;
};

inline TAgServisleri &AgServisleri()
{
    static TAgServisleri servisler;
    return servisler;
}
