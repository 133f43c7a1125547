#include "firms/firma/FirmaKayitYardimcilari.h"

#include "common/Cevirmeler_Sayi.h"
#include "common/Sifreleme.h"
#include "database/FirebirdVDB.h"

QString KayitMetni(const QVariant &deger)
{
    if (deger.isNull())
        return QString();
    if (deger.typeId() == QMetaType::QString)
        return deger.toString();
    return DegerdenMetin(deger);
}

QString GizliKayitMetni(const QVariant &deger)
{
    return GizliMetinCoz(KayitMetni(deger));
}

const QList<int> &FirmaGizliAlanNumaralari()
{
    // EBILDIRGE_SISTEM_SIFRESI, EBILDIRGE_ISYERI_SIFRESI, MALIYE_PAROLA, MALIYE_SIFRE.
    static const QList<int> numaralar = {189, 190, 204, 205};
    return numaralar;
}

const QList<int> &SubeGizliAlanNumaralari()
{
    // EBILDIRGE_SISTEM_SIFRESI, EBILDIRGE_ISYERI_SIFRESI.
    static const QList<int> numaralar = {50, 51};
    return numaralar;
}

int FirmaKayitSayisi(const TFirebirdVDB &dosya)
{
    const TFDBTabloBilgisi &b = dosya.TabloBilgisi();
    if (b.FirmaKodu.trimmed().isEmpty() || b.Yil <= 0)
        return 0;
    return dosya.KayitSayisi();
}
