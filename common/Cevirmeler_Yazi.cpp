#include "common/Cevirmeler_Yazi.h"

#include "common/BicimAyarlari.h"
#include "common/Cevirmeler_Metin.h"
#include "common/Cevirmeler_Sayi.h"

#include <cmath>

namespace {

constexpr QStringView TurkceBirler[10] = {u"",    u"Bir",  u"İki",  u"Üç",    u"Dört",
                                          u"Beş", u"Altı", u"Yedi", u"Sekiz", u"Dokuz"};
constexpr QStringView TurkceOnlar[10] = {u"",     u"On",     u"Yirmi",  u"Otuz",   u"Kırk",
                                         u"Elli", u"Altmış", u"Yetmiş", u"Seksen", u"Doksan"};
// Katrilyon group first; the units group has none.
constexpr QStringView TurkceOlcekler[6] = {u"Katrilyon", u"Trilyon", u"Milyar", u"Milyon", u"Bin", u""};

constexpr QStringView IngilizceBirler[10] = {u"",     u"One", u"Two",   u"Three", u"Four",
                                             u"Five", u"Six", u"Seven", u"Eight", u"Nine"};
constexpr QStringView IngilizceOnlar[10] = {u"",      u"",      u"Twenty",  u"Thirty", u"Forty",
                                            u"Fifty", u"Sixty", u"Seventy", u"Eighty", u"Ninety"};
constexpr QStringView IngilizceOnlu[10] = {u"Ten",     u"Eleven",  u"Twelve",    u"Thirteen", u"Fourteen",
                                           u"Fifteen", u"Sixteen", u"Seventeen", u"Eighteen", u"Nineteen"};
constexpr QStringView IngilizceOlcekler[6] = {u"Quadrillion", u"Trillion", u"Billion", u"Million", u"Thousand", u""};

// Six groups of three digits: the largest whole part the words can name is 10^18 - 1.
constexpr double UstSinir = 1e18;

// Plain digits of a whole non-negative value below UstSinir; "" for 0.
QString TamRakamlar(double tam)
{
    if (!(tam >= 1) || tam >= UstSinir)
        return QString();
    return QString::number(qint64(tam));
}

bool Rakam(QChar c)
{
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}

QString TurkceRakamlardan(const QString &rakamlar)
{
    if (rakamlar.isEmpty())
        return QString();
    const QString alan = rakamlar.rightJustified(18, QLatin1Char(' '));
    QString sonuc;
    sonuc.reserve(128);
    for (int grup = 0; grup < 6; ++grup) {
        const QChar y = alan.at(grup * 3), o = alan.at(grup * 3 + 1), b = alan.at(grup * 3 + 2);
        if (Rakam(y) && y != u'0') {
            if (y != u'1')
                sonuc += TurkceBirler[y.unicode() - u'0'];
            sonuc += QStringView(u"Yüz");
        }
        if (Rakam(o))
            sonuc += TurkceOnlar[o.unicode() - u'0'];
        if (Rakam(b)) {
            // One thousand is "Bin", never "BirBin"; one million stays "BirMilyon".
            const bool yalnizBin = grup == 4 && b == u'1' && (y == u' ' || y == u'0') && (o == u' ' || o == u'0');
            if (!yalnizBin)
                sonuc += TurkceBirler[b.unicode() - u'0'];
            if (!(y == u'0' && o == u'0' && b == u'0'))
                sonuc += TurkceOlcekler[grup];
        }
    }
    return sonuc;
}

QString IngilizceRakamlardan(const QString &rakamlar)
{
    if (rakamlar.isEmpty())
        return QString();
    const QString alan = rakamlar.rightJustified(18, QLatin1Char('0'));
    QStringList kelimeler;
    for (int grup = 0; grup < 6; ++grup) {
        const int y = alan.at(grup * 3).unicode() - u'0', o = alan.at(grup * 3 + 1).unicode() - u'0',
                  b = alan.at(grup * 3 + 2).unicode() - u'0';
        const qsizetype once = kelimeler.size();
        if (y != 0) {
            kelimeler << IngilizceBirler[y].toString() << QStringLiteral("Hundred");
        }
        if (o == 1) {
            kelimeler << IngilizceOnlu[b].toString();
        } else if (o != 0 && b != 0) {
            kelimeler << IngilizceOnlar[o].toString() + u'-' + IngilizceBirler[b].toString();
        } else if (o != 0) {
            kelimeler << IngilizceOnlar[o].toString();
        } else if (b != 0) {
            kelimeler << IngilizceBirler[b].toString();
        }
        if (kelimeler.size() > once && grup < 5)
            kelimeler << IngilizceOlcekler[grup].toString();
    }
    return kelimeler.join(u' ');
}

// The amount rounded to kuruş, written "#.00" and cut at the decimal separator: whole units and hundredths,
// both not negative; the sign is returned apart.
struct TutarParcalari
{
    bool negatif = false;
    double tam = 0;
    double kesir = 0;
};

TutarParcalari TutariAyir(double tutar)
{
    TutarParcalari p;
    const double yuvarlak = OndalikYuvarla(2, tutar);
    p.negatif = yuvarlak < 0;
    const QString metin = SayiyiBicimleYaz(QStringLiteral("#.00"), std::fabs(yuvarlak));
    const QStringList parcalar = AyraclaraGoreBol(metin, QString(BicimAyarlari().OndalikAyraci), false, false);
    p.tam = parcalar.isEmpty() ? 0.0 : MetniReeleCevir(parcalar.at(0));
    p.kesir = parcalar.size() < 2 ? 0.0 : MetniReeleCevir(parcalar.at(1));
    return p;
}

QString Isaretli(bool negatif, const QString &isaret, const QString &kelimeler)
{
    return negatif && !kelimeler.isEmpty() ? isaret + kelimeler : kelimeler;
}

QString TurkceTutar(const QString *anaBirim, const QString *kesirBirimi, double tutar)
{
    const TutarParcalari p = TutariAyir(tutar);
    QString sonuc = SayiyiYaziyaCevir(p.tam);
    if (!sonuc.isEmpty() && anaBirim)
        sonuc += u' ' + *anaBirim;
    if (p.kesir != 0) {
        sonuc += QStringLiteral(", ") + SayiyiYaziyaCevir(p.kesir);
        if (kesirBirimi)
            sonuc += u' ' + *kesirBirimi;
    }
    return Isaretli(p.negatif, QStringLiteral("Eksi "), sonuc);
}

} // namespace

QString SayiyiYaziyaCevir(double deger)
{
    const double tam = std::trunc(deger);
    return Isaretli(tam < 0, QStringLiteral("Eksi "), TurkceRakamlardan(TamRakamlar(std::fabs(tam))));
}

QString TutariYaziyaCevir(const QString &anaBirim, const QString &kesirBirimi, double tutar)
{
    return TurkceTutar(&anaBirim, &kesirBirimi, tutar);
}

QString TutariBirimsizYaziyaCevir(double tutar)
{
    return TurkceTutar(nullptr, nullptr, tutar);
}

QString TutariIngilizceYaziyaCevir(const QString &anaBirim, const QString &kesirBirimi, double tutar)
{
    const TutarParcalari p = TutariAyir(tutar);
    // Both parts are whole already; "0" rounding of their four-decimal money form changes nothing.
    QString sonuc = IngilizceRakamlardan(TamRakamlar(p.tam));
    if (!sonuc.isEmpty())
        sonuc += u' ' + anaBirim;
    if (p.kesir != 0)
        sonuc += QStringLiteral(", ") + IngilizceRakamlardan(TamRakamlar(p.kesir)) + u' ' + kesirBirimi;
    return Isaretli(p.negatif, QStringLiteral("Minus "), sonuc);
}
