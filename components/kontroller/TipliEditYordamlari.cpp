#include "components/kontroller/TipliEditYordamlari.h"

#include "common/BicimAyarlari.h"
#include "common/Cevirmeler_Sayi.h"
#include "components/kontroller/AkilliAlanYordamlari.h"

#include <algorithm>
#include <cmath>

namespace {

// ASCII digits only: the digits of other scripts are no amount.
QString Rakamlar(const QString &metin)
{
    QString r;
    for (QChar c : metin) {
        if (c >= u'0' && c <= u'9')
            r += c;
    }
    return r;
}

} // namespace

std::optional<TSayiRakamlari> TurkSayiRakamlari(const QString &metin)
{
    if (const std::optional<TYazilanSayi> y = YazilanSayiOku(metin))
        return TSayiRakamlari{y->Negatif, y->Tam, y->Kesir};
    const QChar ayrac = BicimAyarlari().OndalikAyraci;
    const QString s = metin.trimmed();
    const qsizetype konum = s.indexOf(ayrac);
    const QString tam = konum < 0 ? s : s.left(konum);
    const QString kesir = konum < 0 ? QString() : s.mid(konum + 1);
    TSayiRakamlari r{tam.contains(u'-'), Rakamlar(tam), Rakamlar(kesir)};
    if (r.Bos() || r.Kesir != kesir)
        return std::nullopt;
    return r;
}

std::optional<double> TurkSayiOku(const QString &metin)
{
    const std::optional<TSayiRakamlari> r = TurkSayiRakamlari(metin);
    if (!r)
        return std::nullopt;
    bool tamam = false;
    const double x = KanonikSayiMetni({false, r->Tam, r->Kesir}).toDouble(&tamam);
    if (!tamam)
        return std::nullopt;
    return r->Negatif ? -x : x;
}

std::optional<TSayiRakamlari> OndalikliSayiRakamlari(const QString &metin)
{
    if (const std::optional<TYazilanSayi> y = YazilanSayiOku(metin))
        return TSayiRakamlari{y->Negatif, y->Tam, y->Kesir};
    QString s = metin;
    s.remove(u' ');
    s.remove(u'+');
    TSayiRakamlari r;
    if (s.startsWith(u'-')) {
        r.Negatif = true;
        s.remove(0, 1);
    }
    qsizetype konum = s.indexOf(BicimAyarlari().OndalikAyraci);
    if (konum < 0)
        konum = s.indexOf(u'.');
    r.Tam = konum < 0 ? s : s.left(konum);
    r.Kesir = konum < 0 ? QString() : s.mid(konum + 1);
    if (Rakamlar(r.Tam) != r.Tam || Rakamlar(r.Kesir) != r.Kesir)
        return std::nullopt;
    return r;
}

std::optional<QDate> TarihMetniniOku(const QString &metin)
{
    const QChar a = BicimAyarlari().TarihAyraci;
    const QString s = metin.trimmed();
    if (s.size() != 10 || s.at(2) != a || s.at(5) != a)
        return std::nullopt;
    const QString gun = s.left(2), ay = s.mid(3, 2), yil = s.mid(6);
    if (Rakamlar(gun + ay + yil).size() != 8)
        return std::nullopt;
    const QDate d(yil.toInt(), ay.toInt(), gun.toInt());
    return d.isValid() ? std::optional<QDate>(d) : std::nullopt;
}

std::optional<QTime> SaatMetniniOku(const QString &metin)
{
    const QChar a = BicimAyarlari().SaatAyraci;
    const QString s = metin.trimmed();
    if ((s.size() != 5 && s.size() != 8) || s.at(2) != a || (s.size() == 8 && s.at(5) != a))
        return std::nullopt;
    const QString saat = s.left(2), dakika = s.mid(3, 2), saniye = s.size() == 8 ? s.mid(6) : QStringLiteral("00");
    if (Rakamlar(saat + dakika + saniye).size() != 6)
        return std::nullopt;
    const QTime t(saat.toInt(), dakika.toInt(), saniye.toInt());
    return t.isValid() ? std::optional<QTime>(t) : std::nullopt;
}

QString TurkCevir(const QString &metin, int ondalik)
{
    if (metin.trimmed().isEmpty())
        return QString();
    ondalik = std::clamp(ondalik, 0, 10);
    // Rounded on the digits as written, so 0,125 goes up and an amount of 19 digits keeps every one.
    const TSayiRakamlari r = RakamlariOndalikla(TurkSayiRakamlari(metin).value_or(TSayiRakamlari()), ondalik);
    return RakamlarMetni(r, BicimAyarlari().BinlikAyraci);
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
        // The sign stays in front of the zeros, so the padded number still reads as one.
        if (metin.startsWith(u'-'))
            return u'-' + metin.mid(1).rightJustified(uzunluk - 1, u'0');
        return metin.rightJustified(uzunluk, u'0');
    case etAlignNone:
        break;
    }
    return metin;
}
