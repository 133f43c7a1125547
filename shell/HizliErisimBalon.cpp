// The help links' hint balloon is the control library's; this file stays apart from the framework's headers,
// which name the balloon positions too.
#include "framework/arayuz/NesneBalonu.h"
#include "components/kontroller/Balon.h"
#include "shell/HizliErisim.h"

void IpucuBalonunuBagla()
{
    IpucuBalonuKancasi = [](const QString &Baslik, const QString &Metin, bool Modal, int Pozisyon, QWidget *Kontrol,
                            const QPoint &Nokta) -> QWidget * {
        if (Kontrol)
            return TIpucuBalonu::Goster(Baslik, Metin, Modal, TNesneBalonPozisyonu(Pozisyon), Kontrol);
        return TIpucuBalonu::GosterKonumda(Baslik, Metin, Modal, Nokta);
    };
}
