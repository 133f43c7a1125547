#include "declarations/desen/BeyanKodListeleri.h"

#include "framework/MesajKutusu.h"
#include "framework/bellek/vxMemData.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

bool BeyanKodDosyasiVar(const QString &beyanKodu, int versiyon, QSet<QString> &bildirilenler)
{
    const QString ad = u"%1_%2_Kodlar.xml"_s.arg(beyanKodu).arg(versiyon);
    const QString klasor = KodDosyalariKlasoru();
    if (QFileInfo::exists(klasor + ad) || !QDir(klasor).entryList({ad}, QDir::Files).isEmpty())
        return true;
    if (!bildirilenler.contains(ad)) {
        bildirilenler.insert(ad);
        MesajKutusuGoster(
            u"%1 kod dosyası bulunamadı; kod listeleri boş kalacak."_s.arg(QDir::toNativeSeparators(klasor + ad)),
            u"DİKKAT !"_s, mrDikkat1, Dugmeler({dgTamam}));
    }
    return false;
}

QList<QVariantMap> BeyanKodListesiOku(const QString &beyanKodu, int versiyon, const QString &dugum,
                                      const TAlanTanimlari &alanlar, const TKodSatirOkuyucu &okuyucu)
{
    TvxMemData t;
    t.SetFieldDefs(alanlar);
    XmlKodTablosuDoldur(&t, beyanKodu, versiyon, {u"kodlar"_s, dugum}, false, false, false, QString(), false,
                        okuyucu);
    QList<QVariantMap> l;
    for (int r = 0; r < t.RecordCount(); ++r) {
        QVariantMap m;
        for (int i = 0; i < alanlar.size(); ++i)
            m.insert(alanlar[i].Ad, t.Kayit(r).at(i));
        l << m;
    }
    return l;
}
