#include "database/DBYardimci.h"

#include "common/Cevirmeler_Harf.h"

QString AramaIcinBuyukHarf(const QString &metin)
{
    return TurkceBuyukHarfeCevir(metin);
}

QStringList MetniParcala(const QString &metin, const QString &ayiricilar, bool atla)
{
    QStringList sonuc;
    qsizetype bas = 0;
    for (qsizetype i = 0; i < metin.size(); ++i) {
        if (!ayiricilar.contains(metin.at(i)))
            continue;
        const QString parca = metin.mid(bas, i - bas).trimmed();
        if (!atla || !parca.isEmpty())
            sonuc.append(parca);
        bas = i + 1;
    }
    const QString son = metin.mid(bas).trimmed();
    if (!son.isEmpty())
        sonuc.append(son);
    if (sonuc.isEmpty() && !metin.isEmpty())
        sonuc.append(metin.trimmed());
    return sonuc;
}
