// The help links' hint balloon is the control library's; this file stays apart from the framework's headers,
// which name the balloon positions too.
#include "components/kontroller/Balon.h"
#include "framework/arayuz/NesneBalonu.h"
#include "shell/HizliErisim.h"

QWidget *IpucuBalonuGoster(const QString &Baslik, const QString &Metin, bool Modal, int Pozisyon, QWidget *Kontrol,
                           const QPoint &Nokta)
{
    if (Kontrol)
        return TIpucuBalonu::Goster(Baslik, Metin, Modal, TNesneBalonPozisyonu(Pozisyon), Kontrol);
    return TIpucuBalonu::GosterKonumda(Baslik, Metin, Modal, Nokta);
}
