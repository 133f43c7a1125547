#pragma once

#include <functional>

class QPoint;
class QString;
class QWidget;

// What the basic controls need of the libraries above them; the framework's start-up and the shell fill it
// (shell/Kancalar.cpp). A member left empty keeps the fallback its caller names.
struct TBilesenServisleri
{
    // The notice of a grid export in an unsupported format (the framework's message box); empty: a plain warning
    // box.
    std::function<void(const QString &metin, const QString &baslik)> GridAktarimMesajKancasi;
    // The program's own hint balloon in place of this library's: shown at the control (Pozisyon 0..4: centre, left,
    // right, top, bottom middle) or, without one, at the screen point; answers the balloon's window, which frees
    // itself when closed. Empty: this library's balloon shows.
    std::function<QWidget *(const QString &Baslik, const QString &Metin, bool Modal, int Pozisyon, QWidget *Kontrol,
                            const QPoint &Nokta)>
        IpucuBalonuKancasi;
};

inline TBilesenServisleri &BilesenServisleri()
{
    static TBilesenServisleri servisler;
    return servisler;
}
