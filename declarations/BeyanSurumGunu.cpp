#include "declarations/BeyanSurumGunu.h"

#include <QtGlobal>

namespace {

struct TKural
{
    const char16_t *Kod;
    TBeyanSonVerilisTarihiTanimi Kural;
};

// the annual returns are keyed by their December, so their months count from it
constexpr TKural kKurallar[] = {
    {u"KDV1", {1, 23}},    {u"KDV2", {1, 23}},  {u"MUH", {1, 23}},      {u"MUHSGK", {1, 23}}, {u"GGECICI", {2, 14}},
    {u"KGECICI", {2, 14}}, {u"GELIR", {3, 31}}, {u"KURUMLAR", {4, 30}}, {u"FORMBA", {1, 31}}, {u"FORMBS", {1, 31}},
};

} // namespace

TBeyanSonVerilisTarihiTanimi BeyanSonVerilisKurali(const QString &beyanKodu)
{
    for (const TKural &k : kKurallar)
        if (beyanKodu == QStringView(k.Kod))
            return k.Kural;
    return {1, 23};
}

QDate BeyanSonVerilmeGunu(const TBeyanSonVerilisTarihiTanimi &kural, const QDate &donemBasi)
{
    if (!donemBasi.isValid())
        return {};
    const QDate d = donemBasi.addMonths(kural.KacAySonra);
    return QDate(d.year(), d.month(), qBound(1, int(kural.AyinKacinda), d.daysInMonth()));
}

QDate BeyanSurumGunu(const QString &beyanKodu, const QDate &donemBasi)
{
    return BeyanSonVerilmeGunu(BeyanSonVerilisKurali(beyanKodu), donemBasi);
}
