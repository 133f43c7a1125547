/*
 * Builds one query over the voucher lines from the filters given, runs it and copies the rows out
 * in date order. A filter's condition and its parameter are added under the same test, so the SQL
 * never names a value that is not bound. With neither filter the whole firm and year comes back.
 */
#include "ledger/CariKayitlardaAraMotoru.h"

#include "common/ParaBicimi.h"
#include "database/FbSorgu.h"
#include "database/SorguCalistir.h"

#include <QVariant>

namespace {

// A value already held as Currency is taken as it is; other types pass through double.
Currency paraDegeri(const QVariant &v)
{
    return v.metaType().id() == qMetaTypeId<Currency>() ? v.value<Currency>() : Currency::Ondalikli(v.toDouble());
}

} // namespace

QList<TBulunanKayit> KayitlardaAraSatirlari(const QString &FirmaKodu, qint32 Yil, const std::optional<Currency> &Tutar,
                                            const QString &Metin)
{
    TSorguCalistir r(QStringLiteral("PEL_MUH_FIS"), dtQuery);
    // NULLIF turns a blank document description into null, which lets COALESCE fall back to the
    // line's own.
    r.Ekle(QStringLiteral("SELECT ID, FIS_NO, TARIH, HESAP_KODU, COALESCE(NULLIF(TRIM(BELGE_ACIKLAMA), ''), "
                          "ACIKLAMA), BORC, ALACAK FROM PEL_MUH_FIS WHERE FIRMA_KODU=:FIRMA_KODU AND YIL=:YIL"));
    if (Tutar)
        r.Ekle(QStringLiteral("AND (BORC=:TUTAR OR ALACAK=:TUTAR)"));
    if (!Metin.isEmpty())
        r.Ekle(QStringLiteral("AND (ACIKLAMA CONTAINING :METIN OR BELGE_ACIKLAMA CONTAINING :METIN OR BELGE_NO "
                              "CONTAINING :METIN OR HESAP_KODU CONTAINING :METIN OR VERGI_TC_NO CONTAINING :METIN)"));
    r.Ekle(QStringLiteral("ORDER BY TARIH, FIS_NO, ID"));
    r.ParamByName(QStringLiteral("FIRMA_KODU")).SetValue(FirmaKodu);
    r.ParamByName(QStringLiteral("YIL")).SetValue(Yil);
    // ParaYuvarla rounds the amount for the year before the exact comparison.
    if (Tutar)
        r.ParamByName(QStringLiteral("TUTAR")).SetValue(QVariant::fromValue(ParaYuvarla(*Tutar, int(Yil))));
    if (!Metin.isEmpty())
        r.ParamByName(QStringLiteral("METIN")).SetValue(Metin);
    r.Execute();
    QList<TBulunanKayit> bulunan;
    for (TSorgu *q = r.Query(); q->Open() && !q->Eof(); q->Next())
        bulunan.append({q->Value(0).toInt(), paraDegeri(q->Value(1)), q->Value(2).toDate(),
                        q->Value(3).toString().trimmed(), q->Value(4).toString().trimmed(), paraDegeri(q->Value(5)),
                        paraDegeri(q->Value(6))});
    return bulunan;
}
