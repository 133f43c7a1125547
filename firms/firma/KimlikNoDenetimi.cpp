#include "firms/firma/KimlikNoDenetimi.h"

#include "common/Bilgiler.h"

#include <algorithm>

TKimlikNoDurumu KimlikNoDenetle(const QString &No, TKimlikNoAlani Tur)
{
    const QString no = No.trimmed();
    if (no.isEmpty())
        return {};
    if (std::all_of(no.begin(), no.end(), [](QChar c) { return c == u'0'; }))
        return {knsReddedildi, QStringLiteral("Yalnız sıfırlardan oluşan bir numara kaydedilemez.")};
    const bool kimlikNo = Tur == knaTCKimlikNo || no.size() == 11;
    if (kimlikNo && no.startsWith(u'0'))
        return {knsReddedildi, QStringLiteral("T.C. kimlik numarası 0 ile başlayamaz.")};
    if (kimlikNo ? TCKimlikNoKontrolHanesiTutuyorMu(no) : VergiNoKontrolHanesiTutuyorMu(no))
        return {};
    return {knsKontrolHanesiTutmuyor, kimlikNo ? QStringLiteral("T.C. kimlik numarasının kontrol hanesi tutmuyor.")
                                               : QStringLiteral("Vergi numarasının kontrol hanesi tutmuyor.")};
}
