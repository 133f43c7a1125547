#include "ledger/ekran/EksikHesapSorusu.h"

#include "framework/MesajKutusu.h"
#include "ledger/KayitHesaplari.h"

bool EksikHesaplariAc(const QString &firmaKodu, qint32 yil, const QStringList &eksikler)
{
    if (eksikler.isEmpty())
        return true;
    const QString soru = QStringLiteral("%1 yılı: %2\n\nBu hesaplar tek düzen hesap planındaki adlarıyla açılsın mı ?")
                             .arg(yil)
                             .arg(EksikHesapMesaji(eksikler));
    if (MesajKutusuGoster(soru, QStringLiteral("DİKKAT !"), mrSoru, Dugmeler({dgEvet, dgHayir}), dgHayir) != dgEvet)
        return false;
    if (const QString hata = AnaHesaplariAc(firmaKodu, yil, eksikler); !hata.isEmpty()) {
        MesajKutusuGoster(hata, QStringLiteral("DİKKAT !"), mrDikkat1, Dugmeler({dgTamam}));
        return false;
    }
    return true;
}
