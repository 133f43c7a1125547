#include "database/FisIslemleri.h"

#include "database/DBYardimci.h"
#include "database/FbVeritabani.h"
#include "database/FirmaListesi.h"
#include "database/Servisler.h"
#include "database/SorguCalistir.h"
#include "database/VOZTablo.h"

namespace {

QString firma(const QString &firmaKodu)
{
    return firmaKodu.isEmpty() ? Firma.GercekKod : firmaKodu;
}

Currency fisBul(const QString &tablo, const TKriterArray &onKriterler, qint32 &adet, const QString &firmaKodu,
                qint32 yil, const QVariant &entegreKodu, qint16 ozelFisKodu)
{
    TKriterArray kriterler = onKriterler;
    kriterler << Kriter("ENTEGRE_KODU", entegreKodu);
    if (ozelFisKodu > 0)
        kriterler << Kriter("OZEL_FIS_KODU", ozelFisKodu);
    VOZTablo t;
    t.TekYonlu = true; // only counted past the first row
    SorguTablosuAc(t, tablo, {"FIS_NO"}, kriterler, firmaKodu, yil);
    if (t.IsEmpty()) {
        adet = 0;
        return Currency();
    }
    const Currency ilk = DegeriParayaCevir(t.FieldByName("FIS_NO"));
    while (!t.Eof())
        t.Next();
    adet = t.OkunanKayitSayisi();
    return ilk;
}

qint32 ozelKod(const QString &tablo, const QString &firmaKodu, qint32 yil, Currency entegreKodu)
{
    VOZTablo t;
    SorguTablosuAc(t, tablo, {"OZEL_FIS_KODU"}, {Kriter("ENTEGRE_KODU", QVariant::fromValue(entegreKodu))}, firmaKodu,
                   yil);
    return t.IsEmpty() ? 0 : DegeriTamsayiyaCevir(t.FieldByName("OZEL_FIS_KODU"));
}

} // namespace

bool MuhasebeFisiniSil(const QString &firmaKodu, qint16 yil, double fisNo)
{
    const auto &sil = VeritabaniServisleri().MuhasebeFisiSilKancasi;
    return sil && sil(firma(firmaKodu), yil < 1 ? Firma.Yil : yil, Currency::Ondalikli(fisNo));
}

bool IsletmeFisiniSil(quint8 tur, const QString &firmaKodu, qint16 yil, double fisNo)
{
    const auto &sil = VeritabaniServisleri().IsletmeFisiSilKancasi;
    return sil && sil(firma(firmaKodu), yil < 1 ? Firma.Yil : yil, tur == 2 ? 1 : 0, Currency::Ondalikli(fisNo));
}

Currency MuhasebeFisiBul(qint32 &adet, const QString &firmaKodu, qint16 yil, Currency entegreKodu, qint16 ozelFisKodu)
{
    return fisBul("PEL_MUH_FIS_LISTESI", {}, adet, firma(firmaKodu), yil == 0 ? Firma.Yil : yil,
                  QVariant::fromValue(entegreKodu), ozelFisKodu);
}

Currency IsletmeFisiBul(quint8 tur, qint32 &adet, const QString &firmaKodu, double entegreKodu, qint32 yil,
                        qint16 ozelFisKodu)
{
    return fisBul("PEL_ISL_FIS_LISTESI", {Kriter("FIS_TURU", tur == 1 ? 1 : 0)}, adet, firma(firmaKodu),
                  yil == 0 ? Firma.Yil : yil, entegreKodu, ozelFisKodu);
}

bool EntegreKoduKullanildiMi(const QString &firmaKodu, qint32 yil, Currency entegreKodu)
{
    const QString f = firma(firmaKodu);
    const qint32 y = yil == -1 ? Firma.Yil : yil;
    const QList<QVariant> deger{QVariant::fromValue(entegreKodu)};
    return DB_KayitVarmi("PEL_MUH_FIS", {"ENTEGRE_KODU"}, deger, f, y) ||
           DB_KayitVarmi("PEL_ISL_FIS", {"ENTEGRE_KODU"}, deger, f, y);
}

qint32 EntegreFisKodu(const QString &firmaKodu, qint32 yil, Currency entegreKodu)
{
    if (entegreKodu == Currency())
        return 0;
    const QString f = firma(firmaKodu);
    const qint32 y = yil == -1 ? Firma.Yil : yil;
    const qint32 kod = ozelKod("PEL_MUH_FIS_LISTESI", f, y, entegreKodu);
    return kod != 0 ? kod : ozelKod("PEL_ISL_FIS_LISTESI", f, y, entegreKodu);
}
