#include "vat/KDVOranlari.h"

#include "records/kodlar/KodTablosu.h"

#include <QStringList>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

struct TOranDonemi
{
    QDate Bas, Bit; // a null end: still in force
    QList<int> Oranlar;
};

QList<TOranDonemi> donemler()
{
    QList<TOranDonemi> sonuc;
    for (const TKodTablosu::Satir &s : TKodTablosu::Al(u"KDVOranDonemleri.txt"_s).Satirlar()) {
        TOranDonemi d;
        d.Bas = QDate::fromString(s.Kod, Qt::ISODate);
        d.Bit = QDate::fromString(s.Metinler.value(0).trimmed(), Qt::ISODate);
        for (const QString &o : s.Metinler.value(1).split(u' ', Qt::SkipEmptyParts))
            d.Oranlar << o.toInt();
        std::sort(d.Oranlar.begin(), d.Oranlar.end());
        if (d.Bas.isValid() && !d.Oranlar.isEmpty())
            sonuc << d;
    }
    return sonuc;
}

QList<int> oranlar(const QDate &bas, const QDate &bit, bool genelHaric)
{
    QList<int> sonuc;
    for (const TOranDonemi &d : donemler()) {
        if (bit < d.Bas || (d.Bit.isValid() && bas > d.Bit))
            continue;
        for (int i = 0; i < d.Oranlar.size() - (genelHaric ? 1 : 0); ++i)
            if (!sonuc.contains(d.Oranlar.at(i)))
                sonuc << d.Oranlar.at(i);
    }
    std::sort(sonuc.begin(), sonuc.end());
    return sonuc;
}

} // namespace

QList<int> YururluktekiKDVOranlari(const QDate &bas, const QDate &bit)
{
    return oranlar(bas, bit, false);
}

QList<int> IndirimliKDVOranlari(const QDate &bas, const QDate &bit)
{
    return oranlar(bas, bit, true);
}
