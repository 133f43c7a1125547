/*
 * Checks account numbers and reads PEL_CARILER for one firm and year at a time. Both queries bind
 * their values as parameters and take columns by position, and nothing is kept between calls.
 */
#include "ledger/CariHesaplarMotoru.h"

#include "common/Bilgiler.h"
#include "database/FbSorgu.h"
#include "database/SorguCalistir.h"

namespace {
const QString kTablo = QStringLiteral("PEL_CARILER");
} // namespace

bool CariKimlikNoGecerliMi(const QString &KimlikNo)
{
    const QString no = KimlikNo.trimmed();
    // The length test runs first, so text over 11 characters never reaches the number check.
    return no.size() <= 11 && VergiNoGecerliMi(no);
}

int CariHesapIDBul(const QString &FirmaKodu, qint32 Yil, const QString &KimlikNo, int AtlanacakID)
{
    const QString no = KimlikNo.trimmed();
    // Without this return an empty number would match accounts stored with a blank one.
    if (no.isEmpty())
        return -1;
    TSorguCalistir r(kTablo, dtQuery);
    // Of several accounts sharing a number the lowest ID wins; passing an account's own ID finds a
    // duplicate of it.
    r.Ekle(QStringLiteral("SELECT FIRST 1 ID FROM PEL_CARILER WHERE FIRMA_KODU=:FIRMA_KODU AND YIL=:YIL AND "
                          "TRIM(VERGI_TC_NO)=:VERGI_TC_NO AND ID<>:ID ORDER BY ID"));
    r.ParamByName(QStringLiteral("FIRMA_KODU")).SetValue(FirmaKodu);
    r.ParamByName(QStringLiteral("YIL")).SetValue(Yil);
    r.ParamByName(QStringLiteral("VERGI_TC_NO")).SetValue(no);
    r.ParamByName(QStringLiteral("ID")).SetValue(AtlanacakID);
    r.Execute();
    TSorgu *q = r.Query();
    return q->Open() && !q->Eof() ? q->Value(0).toInt() : -1;
}

QList<TCariHesapSatiri> CariHesaplariOku(const QString &FirmaKodu, qint32 Yil)
{
    QList<TCariHesapSatiri> satirlar;
    TSorguCalistir r(kTablo, dtQuery);
    r.Ekle(QStringLiteral("SELECT ID, VERGI_TC_NO, UNVANI, VERGI_DAIRESI, IS_IL, TELEFON1 FROM PEL_CARILER WHERE "
                          "FIRMA_KODU=:FIRMA_KODU AND YIL=:YIL ORDER BY UNVANI, ID"));
    r.ParamByName(QStringLiteral("FIRMA_KODU")).SetValue(FirmaKodu);
    r.ParamByName(QStringLiteral("YIL")).SetValue(Yil);
    r.Execute();
    // The SELECT order must stay in step with the fields of TCariHesapSatiri, which are filled by
    // position.
    for (TSorgu *q = r.Query(); q->Open() && !q->Eof(); q->Next())
        satirlar.append({q->Value(0).toInt(), q->Value(1).toString().trimmed(), q->Value(2).toString().trimmed(),
                         q->Value(3).toString().trimmed(), q->Value(4).toString().trimmed(),
                         q->Value(5).toString().trimmed()});
    return satirlar;
}
