/*
 * Reads integers and check-box states from loosely typed input by putting a looser rule around the
 * strict integer reader and DegerdenMantiksal.
 */
#include "common/Cevirmeler_Okuma.h"

#include "common/Cevirmeler_Metin.h"
#include "common/Cevirmeler_Sayi.h"

#include <limits>

qint32 TamSayiOku(const QString &Metin)
{
    if (MetniKirp(Metin).isEmpty())
        return 0;
    auto oku = [](const QString &m, qint32 &sonuc) {
        qint64 d = 0;
        if (!KatiTamsayiOku(m, d) || d < std::numeric_limits<qint32>::min() || d > std::numeric_limits<qint32>::max())
            return false;
        sonuc = qint32(d);
        return true;
    };
    qint32 sonuc = 0;
    if (oku(Metin, sonuc))
        return sonuc;
    QString kalan;
    // The second try joins what is left, so a dropped separator vanishes between its neighbours:
    // "1.234" gives 1234 and "12,5" gives 125.
    for (QChar c : Metin)
        if (c == u'-' || (c >= u'0' && c <= u'9'))
            kalan.append(c);
    kalan = MetniKirp(kalan);
    if (kalan.isEmpty())
        return 0;
    if (!oku(kalan, sonuc))
        throw VariantDonusumHatasi(QStringLiteral("'%1' geçerli bir sayı değil.").arg(kalan).toStdString());
    return sonuc;
}

bool DegerdenIsaret(const QVariant &deger)
{
    if (deger.typeId() == QMetaType::Bool)
        return deger.toBool();
    // Decided here because DegerdenMantiksal takes a non-empty text as true, "F" included.
    if (deger.typeId() == QMetaType::QString || deger.typeId() == QMetaType::QChar)
        return deger.toString() == QStringLiteral("T") || deger.toString() == QStringLiteral("t");
    return DegerdenMantiksal(deger);
}
