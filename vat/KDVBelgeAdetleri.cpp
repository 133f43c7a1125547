/*
 * Reads one period's stored document counts with a SELECT built from the shared column list, so
 * position i means the same kind in the list, in the result row and in the returned array.
 */
#include "vat/KDVBelgeAdetleri.h"

#include "common/Cevirmeler_Sayi.h"
#include "database/DBYardimci.h"
#include "database/FbSorgu.h"
#include "database/SorguCalistir.h"

using namespace Qt::StringLiterals;

// The length must stay equal to kKDVBelgeTuruSayisi, because readers loop to that constant and
// take the columns by position.
const QStringList &KDVBelgeAdediSutunlari()
{
    // the twelfth and thirteenth kinds sit one column later than their names: the revolving-fund receipt had no
    // column of its own until BELGE_ADEDI_DSALINDI
    static const QStringList s = {u"BELGE_ADEDI_FATURA"_s,    u"BELGE_ADEDI_EFATURA"_s,   u"BELGE_ADEDI_EARSIV"_s,
                                  u"BELGE_ADEDI_EBILET"_s,    u"BELGE_ADEDI_PERSATFIS"_s, u"BELGE_ADEDI_SMMAKBUZU"_s,
                                  u"BELGE_ADEDI_IRSFATURA"_s, u"BELGE_ADEDI_OZLFATURA"_s, u"BELGE_ADEDI_DKYOLBIL"_s,
                                  u"BELGE_ADEDI_KMADENSAT"_s, u"BELGE_ADEDI_NOTERMAK"_s,  u"BELGE_ADEDI_DONSERM"_s,
                                  u"BELGE_ADEDI_DSALINDI"_s};
    return s;
}

std::optional<TKDVBelgeSayilari> KDVBelgeAdetleriOku(const QString &firmaKodu, qint32 yil, int donem)
{
    TSorguCalistir r(u"PEL_BYN_KDV"_s, dtQuery);
    r.Ekle(u"SELECT "_s + KDVBelgeAdediSutunlari().join(u", "_s) +
           u" FROM PEL_BYN_KDV WHERE FIRMA_KODU=:FIRMA_KODU AND YIL=:YIL AND DONEM=:DONEM ORDER BY ID"_s);
    r.ParamByName(u"FIRMA_KODU"_s).SetValue(firmaKodu);
    r.ParamByName(u"YIL"_s).SetValue(yil);
    r.ParamByName(u"DONEM"_s).SetValue(donem);
    r.Execute();
    TSorgu *q = r.Query();
    // When a period has several rows, ORDER BY ID makes the one with the lowest ID count. An empty
    // result gives nullopt, so the caller can tell it from a row of zeros.
    if (!q->Open() || q->Eof())
        return std::nullopt;
    TKDVBelgeSayilari a{};
    for (int i = 0; i < kKDVBelgeTuruSayisi; ++i)
        a[i] = DegeriTamsayiyaCevir(q->Value(i));
    return a;
}
