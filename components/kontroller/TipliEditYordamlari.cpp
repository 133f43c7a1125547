#include "components/kontroller/TipliEditYordamlari.h"

#include "common/BicimAyarlari.h"
#include "components/kontroller/AkilliAlanYordamlari.h"

#include <algorithm>
#include <cmath>

namespace {

QString Rakamlar(const QString &metin)
{
    QString r;
    for (QChar c : metin) {
        if (c.isDigit())
            r += c;
    }
    return r;
}

} // namespace

std::optional<double> TurkSayiOku(const QString &metin)
{
    const QChar ayrac = BicimAyarlari().OndalikAyraci;
    const QString s = metin.trimmed();
    const qsizetype konum = s.indexOf(ayrac);
    QString tam = konum < 0 ? s : s.left(konum);
    const QString kesir = konum < 0 ? QString() : s.mid(konum + 1);
    const bool negatif = tam.contains(u'-');
    tam = Rakamlar(tam);
    if (tam.isEmpty() && Rakamlar(kesir).isEmpty())
        return std::nullopt;
    if (Rakamlar(kesir) != kesir)
        return std::nullopt;
    bool tamam = false;
    const double x =
        ((tam.isEmpty() ? QStringLiteral("0") : tam) + u'.' + (kesir.isEmpty() ? QStringLiteral("0") : kesir))
            .toDouble(&tamam);
    if (!tamam)
        return std::nullopt;
    return negatif ? -x : x;
}

QString TurkCevir(const QString &metin, int ondalik)
{
    if (metin.trimmed().isEmpty())
        return QString();
    ondalik = std::clamp(ondalik, 0, 10);
    const double x = TurkSayiOku(metin).value_or(0);
    // Rounded on the decimal digits of the number, so 0,125 goes up as it is written.
    QString genel = QString::number(std::fabs(x), 'f', 15);
    const qsizetype nokta = genel.indexOf(u'.');
    QString tam = genel.left(nokta);
    QString kesir = genel.mid(nokta + 1);
    RakamlariYuvarla(tam, kesir, ondalik);
    QString grup;
    for (qsizetype i = 0; i < tam.size(); ++i) {
        if (i > 0 && (tam.size() - i) % 3 == 0)
            grup += BicimAyarlari().BinlikAyraci;
        grup += tam.at(i);
    }
    const bool sifir = Rakamlar(tam + kesir).count(u'0') == (tam + kesir).size();
    return (x < 0 && !sifir ? QStringLiteral("-") : QString()) + grup +
           (ondalik > 0 ? BicimAyarlari().OndalikAyraci + kesir : QString());
}

QString OndalikKes(const QString &metin, int ondalik)
{
    QString s = metin.isEmpty() ? QStringLiteral("0") : metin;
    const QChar ayrac = BicimAyarlari().OndalikAyraci;
    const qsizetype konum = s.indexOf(ayrac);
    if (konum < 0)
        return s + ayrac + QString(ondalik, u'0');
    return s.left(konum + 1) + s.mid(konum + 1).left(ondalik).leftJustified(ondalik, u'0');
}

std::optional<QDate> TarihTamamla(const QString &metin, const QDate &bugun)
{
    const QString r = Rakamlar(metin);
    const QString yil = QString::number(bugun.year());
    int gun = bugun.day(), ay = bugun.month(), yil_ = bugun.year();
    switch (r.size()) {
    case 0:
        return bugun;
    case 1:
    case 2:
        gun = r.toInt();
        break;
    case 3:
        gun = r.left(2).toInt();
        ay = r.mid(2, 1).toInt();
        break;
    case 4:
        gun = r.left(2).toInt();
        ay = r.mid(2, 2).toInt();
        break;
    case 5:
    case 6:
    case 7:
        gun = r.left(2).toInt();
        ay = r.mid(2, 2).toInt();
        yil_ = (yil.left(8 - r.size()) + r.mid(4)).toInt();
        break;
    case 8:
    case 9:
    case 10:
        gun = r.left(2).toInt();
        ay = r.mid(2, 2).toInt();
        yil_ = r.mid(4, 4).toInt();
        break;
    default:
        return std::nullopt;
    }
    const QDate d(yil_, ay, gun);
    if (!d.isValid())
        return std::nullopt;
    return d;
}

std::optional<QTime> SaatTamamla(const QString &metin, const QTime &simdi, bool saniyeli)
{
    const QString r = Rakamlar(metin);
    int saat = 0, dakika = 0, saniye = 0;
    switch (r.size()) {
    case 0:
        return simdi;
    case 1:
    case 2:
        saat = r.toInt();
        break;
    case 3:
        // "930" is half past nine: a first pair that is no hour takes one digit only.
        if (r.left(2).toInt() <= 23) {
            saat = r.left(2).toInt();
            dakika = r.mid(2).toInt();
        } else {
            saat = r.left(1).toInt();
            dakika = r.mid(1).toInt();
        }
        break;
    case 4:
        saat = r.left(2).toInt();
        dakika = r.mid(2, 2).toInt();
        break;
    default:
        if ((saniyeli && r.size() > 8) || (!saniyeli && r.size() > 5))
            return std::nullopt;
        saat = r.left(2).toInt();
        dakika = r.mid(2, 2).toInt();
        if (saniyeli)
            saniye = r.mid(4, 2).toInt();
        break;
    }
    const QTime t(saat, dakika, saniye);
    if (!t.isValid())
        return std::nullopt;
    return t;
}

QString MetniHizala(const QString &metin, TEditAlign hiza, int uzunluk)
{
    if (uzunluk <= 0 || hiza == etAlignNone)
        return metin;
    switch (hiza) {
    case etAlignRight:
        return metin.rightJustified(uzunluk, u' ');
    case etAlignLeft: {
        qsizetype i = 0;
        while (i < metin.size() && metin.at(i) == u' ')
            ++i;
        return metin.mid(i).leftJustified(std::max<int>(uzunluk, int(metin.size() - i)), u' ');
    }
    case etAlignCenter: {
        const int eksik = uzunluk - int(metin.size());
        if (eksik <= 0)
            return metin;
        const int once = int(std::nearbyint(eksik / 2.0));
        return QString(once, u' ') + metin + QString(eksik - once, u' ');
    }
    case etAlignValue:
        return metin.rightJustified(uzunluk, u'0');
    case etAlignNone:
        break;
    }
    return metin;
}
