#include "assets/ekran/YazarKasaKurtarma.h"

#include "common/Cevirmeler_Tarih.h"
#include "common/DosyaYazici.h"
#include "components/kontroller/GridIcerik.h"
#include "components/kontroller/Kod1254.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const QString kOnEk = u"YazarKasaFisi_"_s;
const QString kBaslik = u"KORDIVAN cxgi"_s;

} // namespace

QString YazarKasaKurtarmaDosyaAdi(const QString &kasa, int yil, int ay, const QDateTime &zaman)
{
    return kOnEk + kasa.trimmed() + u'_' + QString::number(yil) + u'_' + QString::number(ay) + u'_' +
           zaman.toString(u"yyyyMMdd_hhmmss"_s) + u".tmp"_s;
}

TYazarKasaKurtarmaAdi YazarKasaKurtarmaAdiniCoz(const QString &dosyaAdi)
{
    TYazarKasaKurtarmaAdi a;
    const QString ad = QFileInfo(dosyaAdi).fileName();
    if (!ad.startsWith(kOnEk) || !ad.endsWith(u".tmp"_s, Qt::CaseInsensitive))
        return a;
    const QStringList p = ad.mid(kOnEk.size(), ad.size() - kOnEk.size() - 4).split(u'_');
    // register (any "_" of its own), year, month, day, time
    if (p.size() < 5)
        return a;
    bool y = false, m = false;
    a.Yil = p.at(p.size() - 4).toInt(&y);
    a.Ay = p.at(p.size() - 3).toInt(&m);
    a.Kasa = p.mid(0, p.size() - 4).join(u'_');
    a.Gecerli = y && m && a.Ay >= 1 && a.Ay <= 12 && !a.Kasa.isEmpty();
    return a;
}

bool YazarKasaKurtarmaDosyasiYaz(const QString &yol, const QStringList &kolonlar, const QList<QStringList> &kayitlar,
                                 const QDate &donem, const QString &kasa, QString *hata)
{
    const QByteArray veri = GridIcerikMetni(
        kolonlar, kayitlar, {u"Donem:"_s + TarihiKisaMetneCevir(donem), u"YazarKasaKodu:"_s + kasa.trimmed()});
    QDir().mkpath(QFileInfo(yol).absolutePath());
    return DosyayaYaz(yol, veri, hata);
}

TYazarKasaKurtarmaIcerigi YazarKasaKurtarmaDosyasiOku(const QString &yol)
{
    TYazarKasaKurtarmaIcerigi c;
    QFile f(yol);
    if (!f.open(QIODevice::ReadOnly))
        return c;
    QStringList satirlar = Kod1254Coz(f.readAll()).split(u"\r\n"_s);
    if (!satirlar.isEmpty() && satirlar.last().isEmpty())
        satirlar.removeLast();
    if (satirlar.value(0) != kBaslik)
        return c;
    qsizetype i = 1;
    bool tamam = false;
    const int kolon = satirlar.value(i++).toInt(&tamam);
    if (!tamam || kolon < 0 || i + kolon > satirlar.size())
        return c;
    c.Kolonlar = satirlar.mid(i, kolon);
    i += kolon;
    const int kayit = satirlar.value(i++).toInt(&tamam);
    if (!tamam || kayit < 0 || i + qsizetype(kayit) * kolon > satirlar.size())
        return c;
    for (int k = 0; k < kayit; ++k) {
        QStringList hucreler;
        for (int s = 0; s < kolon; ++s)
            hucreler << SatirDegeriniCoz(satirlar.at(i++));
        c.Kayitlar << hucreler;
    }
    for (; i < satirlar.size(); ++i) {
        const QString &s = satirlar.at(i);
        const qsizetype ayrac = s.indexOf(u':');
        if (ayrac < 0)
            continue;
        const QString anahtar = s.left(ayrac).trimmed(), deger = s.mid(ayrac + 1).trimmed();
        if (anahtar == u"Donem"_s)
            c.Donem = MetniTariheCevir(deger);
        else if (anahtar == u"YazarKasaKodu"_s)
            c.Kasa = deger;
    }
    c.Gecerli = true;
    return c;
}

QStringList YazarKasaKurtarmaDosyalari(const QString &klasor, const QString &kasa, int yil, int ay)
{
    QFileInfoList bulunan;
    for (const QFileInfo &f : QDir(klasor).entryInfoList({kOnEk + u"*.tmp"_s}, QDir::Files)) {
        const TYazarKasaKurtarmaAdi a = YazarKasaKurtarmaAdiniCoz(f.fileName());
        if (a.Gecerli && a.Kasa == kasa.trimmed() && a.Yil == yil && a.Ay == ay)
            bulunan << f;
    }
    // the time in the name, then the file's own, newest first
    std::sort(bulunan.begin(), bulunan.end(), [](const QFileInfo &x, const QFileInfo &y) {
        if (x.fileName().right(19) != y.fileName().right(19))
            return x.fileName().right(19) > y.fileName().right(19);
        return x.lastModified() > y.lastModified();
    });
    QStringList yollar;
    for (const QFileInfo &f : bulunan)
        yollar << f.absoluteFilePath();
    return yollar;
}

void YazarKasaKurtarmaDosyalariniSil(const QString &klasor, const QString &kasa, int yil, int ay)
{
    for (const QString &yol : YazarKasaKurtarmaDosyalari(klasor, kasa, yil, ay))
        QFile::remove(yol);
}
