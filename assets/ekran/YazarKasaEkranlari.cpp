#include "assets/ekran/YazarKasaEkranlari.h"

#include "assets/ekran/YazFisGiris.h"
#include "assets/ekran/YazKasaTanimlari.h"
#include "assets/ekran/YazKumulatifToplamlar.h"
#include "assets/ekran/YazarKasaListesi.h"
#include "assets/ekran/YazarKasaServisleri.h"
#include "database/Firma.h"
#include "framework/MesajKutusu.h"
#include "framework/Velna.h"
#include "framework/VelnaProje.h"

#include <QPointer>

using namespace Qt::StringLiterals;

TYazarKasaServisleri &YazarKasaServisleri()
{
    static TYazarKasaServisleri s;
    return s;
}

void YazarKasaEkranlariniKaydet()
{
    FormSinifiKaydet(TYazKasaTanimlari::staticMetaObject, [](QWidget *sahip) { return new TYazKasaTanimlari(sahip); });
    FormSinifiKaydet(TYazKodTanimlari::staticMetaObject, [](QWidget *sahip) { return new TYazKodTanimlari(sahip); });
    FormSinifiKaydet(TYazKumulatifToplamlar::staticMetaObject,
                     [](QWidget *sahip) { return new TYazKumulatifToplamlar(sahip); });
    FormSinifiKaydet(TYazFisGiris::staticMetaObject, [](QWidget *sahip) { return new TYazFisGiris(sahip); });
}

TYazarKasaListesi_Sanal *YazarKasaListesiFormu()
{
    static QPointer<TYazarKasaListesi_Sanal> form;
    if (!form)
        form = new TYazarKasaListesi_Sanal(TemelFormCalismaAlani ? TemelFormCalismaAlani->window() : nullptr);
    return form;
}

bool YazarKasaSec(QString &YazarKasaKodu)
{
    TYazarKasaListesi_Sanal *liste = YazarKasaListesiFormu();
    if (!liste->Execute(QString()))
        return false;
    YazarKasaKodu = liste->YazarKasaKodu;
    return true;
}

TYazFisGiris *YazarKasaFisFormu(bool olustur)
{
    if (auto *f = qobject_cast<TYazFisGiris *>(ProjeFormBul(&TYazFisGiris::staticMetaObject, false)))
        return f;
    if (!olustur)
        return nullptr;
    return qobject_cast<TYazFisGiris *>(ProjeFormBul(&TYazFisGiris::staticMetaObject, true));
}

bool YazarKasaKontrol()
{
    if (Firma.YazarKasaKodu.trimmed().isEmpty() && YazarKasaServisleri().YazarKasaKontrolKancasi)
        return YazarKasaServisleri().YazarKasaKontrolKancasi();
    return !Firma.YazarKasaKodu.trimmed().isEmpty();
}

TCalismaBaglami YazarKasaBaglami()
{
    return GecerliCalismaBaglami();
}

bool YazarKasaHatasi(const QString &baslik, const QString &mesaj)
{
    MesajKutusuGoster(mesaj, baslik, mrHata, Dugmeler({dgTamam}));
    return false;
}
