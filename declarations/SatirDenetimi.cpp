/*
 * Finds a repeated key in one pass by keeping the earlier keys in a set, and words the message;
 * keys a, b, a give row 2.
 */
#include "declarations/SatirDenetimi.h"

#include <QSet>

using namespace Qt::StringLiterals;

int TekrarlananSatir(const QStringList &anahtarlar)
{
    QSet<QString> gorulen;
    for (int i = 0; i < anahtarlar.size(); ++i) {
        if (gorulen.contains(anahtarlar[i]))
            return i;
        gorulen.insert(anahtarlar[i]);
    }
    return -1;
}

QString TekrarMesaji(const QString &tablo, const QString &kolonlar)
{
    return u"%1 tablosunda aynı %2 bilgisi birden fazla satıra girilemez."_s.arg(tablo, kolonlar);
}
