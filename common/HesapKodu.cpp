/*
 * Decides which account codes belong to a family, in memory and as an SQL condition, from one
 * shared list of separators.
 */
#include "common/HesapKodu.h"

#include <iterator>

using namespace Qt::StringLiterals;

namespace {

// The SQL condition and its values both walk this array, so they stay in step: one for the code
// itself, then one per separator in this order.
constexpr char16_t kAyiraclar[] = {u'.', u'-', u' '};

} // namespace

bool HesapKoduAyiraciMi(QChar c)
{
    for (char16_t a : kAyiraclar)
        if (c == a)
            return true;
    return false;
}

bool HesapAilesinde(const QString &hesapKodu, const QString &aile)
{
    const QString ana = aile.trimmed();
    if (ana.isEmpty())
        return false;
    const QString kod = hesapKodu.trimmed();
    // The length test must precede at(). A family ending in a separator matches only itself.
    return kod == ana || (kod.size() > ana.size() && kod.startsWith(ana) && HesapKoduAyiraciMi(kod.at(ana.size())) &&
                          !HesapKoduAyiraciMi(ana.back()));
}

QStringList HesapKoduAileleri(const QString &hesapKodu)
{
    const QString kod = hesapKodu.trimmed();
    QStringList aileler;
    // Starting at 1 keeps i - 1 valid and gives no empty family; in "120. 5" only "120" is added.
    for (qsizetype i = 1; i < kod.size(); ++i)
        if (HesapKoduAyiraciMi(kod.at(i)) && !HesapKoduAyiraciMi(kod.at(i - 1)))
            aileler << kod.left(i);
    return aileler;
}

QString HesapAilesiSqlKosulu(const QString &alan, const QString &parametre)
{
    QString kosul = u'(' + alan + u"=:"_s + parametre + u'0';
    for (size_t i = 1; i <= std::size(kAyiraclar); ++i)
        kosul += u" OR "_s + alan + u" STARTING WITH :"_s + parametre + QString::number(i);
    return kosul + u')';
}

QStringList HesapAilesiSqlDegerleri(const QString &aile)
{
    const QString ana = aile.trimmed();
    QStringList degerler{ana};
    for (char16_t a : kAyiraclar)
        degerler << ana + QChar(a);
    return degerler;
}
