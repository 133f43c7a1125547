#include "firms/firma/ekran/KimlikNoOnayi.h"

#include "framework/MesajKutusu.h"
#include "framework/Velna.h"

#include <QWidget>

bool KimlikNoKaydedilsinMi(const QString &No, TKimlikNoAlani Tur, const QString &Alan, QWidget *Editor)
{
    const TKimlikNoDurumu durum = KimlikNoDenetle(No, Tur);
    if (durum.Sonuc == knsGecerli)
        return true;
    const QString baslik = QStringLiteral("%1 : %2\n\n").arg(Alan, No.trimmed());
    const auto birak = [Editor] {
        if (Editor)
            KontroleOdaklan(Editor);
        return false;
    };
    if (durum.Sonuc == knsReddedildi) {
        MesajKutusuGoster(baslik + durum.Neden, QStringLiteral("DİKKAT !"), mrDikkat1, Dugmeler({dgTamam}));
        return birak();
    }
    if (MesajKutusuGoster(baslik + durum.Neden + QStringLiteral(" Yine de kaydedilsin mi?"), QStringLiteral("DİKKAT !"),
                          mrSoru, Dugmeler({dgEvet, dgHayir}), dgHayir) == dgEvet)
        return true;
    return birak();
}
