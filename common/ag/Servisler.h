#pragma once

#include <functional>

class QString;
class QVariant;

// What the HTTP client needs of the program above it; the shell fills it once at start-up (shell/Kancalar.cpp).
struct TAgServisleri
{
    // Reads a general setting by its code (the time-outs); empty, or when it raises, the built-in time-outs apply.
    std::function<QVariant(const QString &ayarKodu)> HttpAyarOku;
    // An installation secret of a web service (its keys) in clear, by its settings key; empty when none is set.
    std::function<QString(const QString &anahtar)> KurulumSirriOku;
    // True while the user has asked the running operation to stop: every waiting call polls it and ends cancelled.
    std::function<bool()> IptalIstendi;
};

inline TAgServisleri &AgServisleri()
{
    static TAgServisleri servisler;
    return servisler;
}
