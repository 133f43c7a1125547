#include "components/rapor/RaporIfadesi.h"

#include "common/Cevirmeler_Harf.h"
#include "common/Cevirmeler_Sayi.h"
#include "common/Cevirmeler_Tarih.h"
#include "common/Cevirmeler_Yazi.h"
#include "common/Currency.h"
#include "common/ParaBicimi.h"
#include "records/kodlar/TicariKodlar.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QRegularExpression>
#include <QTime>

#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace Rapor {

namespace {

// A fault of an expression; becomes the text of the caller's Hata.
struct IfadeHatasi
{
    QString metin;
};

enum class Tur { Son, Sayi, Metin, Ad, TirnakliAd, Isaret };

struct Simge
{
    Tur tur = Tur::Son;
    QString metin;
    double sayi = 0;
    int konum = 0;
};

// Names of the engine are found without case and without the Turkish letters: "Büyükharf", "BUYUKHARF".
QString anahtar(const QString &ad)
{
    return TurkceHarfleriLatineCevir(ad).toUpper();
}

bool adKarakteri(QChar c)
{
    return c.isLetterOrNumber() || c == u'_';
}

std::vector<Simge> simgelereAyir(const QString &s)
{
    std::vector<Simge> l;
    int i = 0;
    const int n = int(s.size());
    while (i < n) {
        const QChar c = s.at(i);
        if (c.isSpace()) {
            ++i;
            continue;
        }
        Simge t;
        t.konum = i;
        if (c == u'\'' || c == u'"') {
            // 'it''s' as in the script: a doubled quote stands for one.
            QString m;
            int j = i + 1;
            bool kapandi = false;
            while (j < n) {
                if (s.at(j) == c) {
                    if (j + 1 < n && s.at(j + 1) == c) {
                        m += c;
                        j += 2;
                        continue;
                    }
                    kapandi = true;
                    break;
                }
                m += s.at(j++);
            }
            if (!kapandi)
                throw IfadeHatasi{u"Kapanmayan tırnak (%1. karakter)"_s.arg(i + 1)};
            t.tur = c == u'\'' ? Tur::Metin : Tur::TirnakliAd;
            t.metin = m;
            i = j + 1;
        } else if (c.isDigit()) {
            int j = i;
            while (j < n && s.at(j).isDigit())
                ++j;
            if (j + 1 < n && s.at(j) == u'.' && s.at(j + 1).isDigit()) {
                ++j;
                while (j < n && s.at(j).isDigit())
                    ++j;
            }
            if (j < n && (s.at(j) == u'e' || s.at(j) == u'E')) {
                int k = j + 1;
                if (k < n && (s.at(k) == u'+' || s.at(k) == u'-'))
                    ++k;
                if (k < n && s.at(k).isDigit()) {
                    while (k < n && s.at(k).isDigit())
                        ++k;
                    j = k;
                }
            }
            t.tur = Tur::Sayi;
            t.metin = s.mid(i, j - i);
            t.sayi = t.metin.toDouble();
            i = j;
        } else if (adKarakteri(c)) {
            int j = i;
            while (j < n && adKarakteri(s.at(j)))
                ++j;
            if (j < n && s.at(j) == u'#')
                ++j;
            t.tur = Tur::Ad;
            t.metin = s.mid(i, j - i);
            i = j;
        } else if (QStringLiteral("+-*/(),.").contains(c)) {
            t.tur = Tur::Isaret;
            t.metin = c;
            ++i;
        } else {
            throw IfadeHatasi{u"Beklenmeyen karakter \"%1\" (%2. karakter)"_s.arg(c).arg(i + 1)};
        }
        l.push_back(t);
    }
    Simge son;
    son.konum = n;
    l.push_back(son);
    return l;
}

// A report evaluates the same few expressions once per row: their tokens are kept. A text that does not
// tokenize is not kept, so its fault is raised every time.
std::shared_ptr<const std::vector<Simge>> simgeleriAl(const QString &ifade)
{
    thread_local QHash<QString, std::shared_ptr<const std::vector<Simge>>> onbellek;
    if (const auto it = onbellek.constFind(ifade); it != onbellek.constEnd())
        return *it;
    auto l = std::make_shared<const std::vector<Simge>>(simgelereAyir(ifade));
    if (onbellek.size() >= 4096)
        onbellek.clear();
    onbellek.insert(ifade, l);
    return l;
}

bool sayiMi(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
        return true;
    default:
        return v.metaType() == QMetaType::fromType<Currency>();
    }
}

// A value as an amount for the money format: Currency as it is, whole numbers and Booleans (-1) exactly, a double
// or a number text rounded to the shown decimals by the program's rule. False for what is no number or lies
// outside the money type.
bool paraDegeri(const QVariant &v, int ondalik, Currency &c)
{
    if (v.metaType() == QMetaType::fromType<Currency>()) {
        c = v.value<Currency>();
        return true;
    }
    const auto tamsayi = [&c](qint64 n) {
        if (n > std::numeric_limits<qint64>::max() / Currency::Olcek ||
            n < std::numeric_limits<qint64>::min() / Currency::Olcek)
            return false;
        c = Currency::Tamsayi(n);
        return true;
    };
    switch (v.typeId()) {
    case QMetaType::Bool:
        return tamsayi(v.toBool() ? -1 : 0);
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::UShort:
    case QMetaType::ULong:
        return tamsayi(v.toLongLong());
    case QMetaType::ULongLong:
        return v.toULongLong() <= quint64(std::numeric_limits<qint64>::max()) && tamsayi(v.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        return ReeldenPara(v.toDouble(), ondalik, c);
    default:
        break;
    }
    const QString metin = v.toString().trimmed();
    if (KatiParaBirimiOku(metin, c))
        return true;
    double d = 0;
    return KatiReelOku(metin, d) && ReeldenPara(d, ondalik, c);
}

double sayiDegeri(const QVariant &v)
{
    if (v.metaType() == QMetaType::fromType<Currency>())
        return v.value<Currency>().Ondalik();
    if (v.typeId() == QMetaType::Bool)
        return v.toBool() ? -1 : 0;
    if (sayiMi(v))
        return v.toDouble();
    // Numbers given to the report functions are read leniently: text that is no number gives 0.
    return VariantReeleCevir(v);
}

QString metinDegeri(const QVariant &v)
{
    return DegeriBicimle(v, {});
}

constexpr double kEnKucukTarih = -693593; // 01.01.0001
constexpr double kEnBuyukTarih = 2958465; // 31.12.9999

QDateTime reeldenTarihSaat(double d, const QString &islev)
{
    if (!std::isfinite(d) || d < kEnKucukTarih || d >= kEnBuyukTarih + 1)
        throw IfadeHatasi{u"%1: %2 geçerli bir tarih değeri değil"_s.arg(islev, ReeliMetneCevir(d))};
    const double gun = std::floor(d);
    // The fraction is the time of day; for days before the zero date it still counts forward.
    const double kesir = std::fabs(d - std::trunc(d));
    const QDate t = SifirTarih().addDays(qint64(std::trunc(d)));
    qint64 ms = qRound64(kesir * 86400000.0);
    if (ms >= 86400000)
        ms = 86399999;
    Q_UNUSED(gun);
    return QDateTime(t, QTime::fromMSecsSinceStartOfDay(int(ms)));
}

struct Islev
{
    int enAz;
    int enCok;
    std::function<QVariant(const QVariantList &)> hesap;
};

const std::map<QString, Islev> &islevler()
{
    static const std::map<QString, Islev> t = {
        {u"BUYUKHARF"_s, {1, 1, [](const QVariantList &a) { return QVariant(TurkceUpperCase(metinDegeri(a[0]))); }}},
        {u"ILKHARFBUYUK"_s,
         {1, 1, [](const QVariantList &a) { return QVariant(TurkceBasHarfleriBuyut(metinDegeri(a[0]))); }}},
        {u"KUCUKHARF"_s, {1, 1, [](const QVariantList &a) { return QVariant(TurkceLowerCase(metinDegeri(a[0]))); }}},
        {u"FLOATTODATETIME"_s,
         {1, 1,
          [](const QVariantList &a) { return QVariant(reeldenTarihSaat(sayiDegeri(a[0]), u"FloatToDateTime"_s)); }}},
        {u"FLOATTODATE"_s,
         {1, 1,
          [](const QVariantList &a) {
              const double d = sayiDegeri(a[0]);
              reeldenTarihSaat(d, u"FloatToDate"_s);
              return QVariant(d);
          }}},
        {u"FLOATTOTIME"_s,
         {1, 1,
          [](const QVariantList &a) {
              const double d = sayiDegeri(a[0]);
              reeldenTarihSaat(d, u"FloatToTime"_s);
              return QVariant(d);
          }}},
        {u"YAZIYLA"_s,
         {1, 1, [](const QVariantList &a) { return QVariant(TutariYaziyaCevir(u"TL"_s, u"KR"_s, sayiDegeri(a[0]))); }}},
        {u"YAZIYLADOVIZ"_s,
         {1, 1, [](const QVariantList &a) { return QVariant(TutariBirimsizYaziyaCevir(sayiDegeri(a[0]))); }}},
        {u"SAYIDANYAZIYA"_s,
         {1, 1, [](const QVariantList &a) { return QVariant(SayiyiYaziyaCevir(sayiDegeri(a[0]))); }}},
        {u"ULKEADIBUL"_s,
         {1, 1,
          [](const QVariantList &a) {
              const qint32 kod = a[0].isNull() ? 0 : qint32(std::trunc(sayiDegeri(a[0])));
              const auto &bulucu = UlkeAdiBulucu();
              return QVariant(bulucu ? bulucu(kod) : QString());
          }}},
        {u"BULDEGISTIR"_s,
         {3, 3,
          [](const QVariantList &a) {
              QString m = metinDegeri(a[0]);
              const QString aranan = metinDegeri(a[1]);
              if (!aranan.isEmpty())
                  m.replace(aranan, metinDegeri(a[2]));
              return QVariant(m);
          }}},
        {u"TLYUVARLA"_s,
         {1, 1,
          [](const QVariantList &a) {
              try {
                  // a report's number is a double: to the money type first, then the working year's rule
                  return QVariant(ParaYuvarla(Currency::Ondalikli(sayiDegeri(a[0]))).Ondalik());
              } catch (const std::overflow_error &) {
                  throw IfadeHatasi{u"TLYuvarla: değer para aralığının dışında"_s};
              }
          }}},
        {u"YAZIYLAINGILIZCE"_s,
         {1, 3,
          [](const QVariantList &a) {
              const QString ana = a.size() > 1 ? metinDegeri(a[1]) : u"dollars"_s;
              const QString kesir = a.size() > 2 ? metinDegeri(a[2]) : u"cents"_s;
              return QVariant(TutariIngilizceYaziyaCevir(ana, kesir, sayiDegeri(a[0])));
          }}},
    };
    return t;
}

class Cozumleyici
{
public:
    Cozumleyici(const QString &ifade, const TIfadeBaglami &b, int derinlik)
        : fSimgeTutucu(simgeleriAl(ifade)), fBaglam(b), fDerinlik(derinlik)
    {
    }

    QVariant hepsi()
    {
        if (simge().tur == Tur::Son)
            return {};
        QVariant v = toplam();
        if (simge().tur != Tur::Son)
            throw IfadeHatasi{u"Beklenmeyen \"%1\" (%2. karakter)"_s.arg(simge().metin).arg(simge().konum + 1)};
        return v;
    }

private:
    const Simge &simge() const { return fSimgeler[fKonum]; }
    bool isaretMi(const char *c) const { return simge().tur == Tur::Isaret && simge().metin == QLatin1String(c); }
    void bekle(const char *c)
    {
        if (!isaretMi(c))
            throw IfadeHatasi{u"\"%1\" bekleniyordu (%2. karakter)"_s.arg(QLatin1String(c)).arg(simge().konum + 1)};
        ++fKonum;
    }

    QVariant toplam()
    {
        QVariant sol = carpim();
        while (isaretMi("+") || isaretMi("-")) {
            const bool arti = simge().metin == u"+"_s;
            ++fKonum;
            const QVariant sag = carpim();
            // With a text on either side + joins the two texts; numbers (null as 0) are added.
            auto sayisal = [](const QVariant &v) { return sayiMi(v) || v.isNull() || v.typeId() == QMetaType::Bool; };
            if (arti && (!sayisal(sol) || !sayisal(sag)))
                sol = metinDegeri(sol) + metinDegeri(sag);
            else if (arti)
                sol = sayiDegeri(sol) + sayiDegeri(sag);
            else
                sol = sayiOku(sol) - sayiOku(sag);
        }
        return sol;
    }

    QVariant carpim()
    {
        QVariant sol = tekli();
        while (isaretMi("*") || isaretMi("/")) {
            const bool carp = simge().metin == u"*"_s;
            ++fKonum;
            const double a = sayiOku(sol), b = sayiOku(tekli());
            if (!carp && b == 0)
                throw IfadeHatasi{u"Sıfıra bölme"_s};
            sol = carp ? a * b : a / b;
        }
        return sol;
    }

    // Arithmetic other than concatenation wants numbers; a text that is one is taken as such.
    static double sayiOku(const QVariant &v)
    {
        if (v.isNull())
            return 0;
        if (sayiMi(v) || v.typeId() == QMetaType::Bool)
            return sayiDegeri(v);
        double d = 0;
        if (KatiReelOku(v.toString(), d))
            return d;
        throw IfadeHatasi{u"\"%1\" bir sayı değil"_s.arg(v.toString())};
    }

    QVariant tekli()
    {
        if (isaretMi("-")) {
            ++fKonum;
            return -sayiOku(tekli());
        }
        if (isaretMi("+")) {
            ++fKonum;
            return sayiOku(tekli());
        }
        return birincil();
    }

    QVariant birincil()
    {
        const Simge t = simge();
        switch (t.tur) {
        case Tur::Sayi:
            ++fKonum;
            return t.sayi;
        case Tur::Metin:
            ++fKonum;
            return t.metin;
        case Tur::TirnakliAd:
            ++fKonum;
            return alan(t.metin);
        case Tur::Ad:
            ++fKonum;
            if (isaretMi("("))
                return islevCagir(t.metin);
            if (isaretMi("."))
                return alan(t.metin);
            return ad(t.metin);
        case Tur::Isaret:
            if (t.metin == u"("_s) {
                ++fKonum;
                QVariant v = toplam();
                bekle(")");
                return v;
            }
            break;
        case Tur::Son:
            throw IfadeHatasi{u"İfade eksik"_s};
        }
        throw IfadeHatasi{u"Beklenmeyen \"%1\" (%2. karakter)"_s.arg(t.metin).arg(t.konum + 1)};
    }

    QVariant alan(const QString &veriSeti)
    {
        bekle(".");
        const Simge t = simge();
        if (t.tur != Tur::TirnakliAd && t.tur != Tur::Ad)
            throw IfadeHatasi{u"%1 veri setinden sonra alan adı bekleniyordu"_s.arg(veriSeti)};
        ++fKonum;
        QVariant d;
        if (!fBaglam.Alan || !fBaglam.Alan(veriSeti, t.metin, d))
            throw IfadeHatasi{u"Bilinmeyen alan: %1.\"%2\""_s.arg(veriSeti, t.metin)};
        return d;
    }

    QVariant ad(const QString &a)
    {
        const QString b = anahtar(a);
        if (b == u"PAGE"_s || b == u"PAGE#"_s)
            return fBaglam.Sayfa;
        if (b == u"TOTALPAGES"_s || b == u"TOTALPAGES#"_s)
            return fBaglam.ToplamSayfa;
        if (b == u"LINE"_s || b == u"LINE#"_s)
            return fBaglam.Satir;
        if (b == u"DATE"_s)
            return QDate::currentDate();
        if (b == u"TIME"_s)
            return QTime::currentTime();
        if (b == u"NOW"_s)
            return QDateTime::currentDateTime();
        QVariant d;
        if (fBaglam.Degisken && fBaglam.Degisken(a, d))
            return degiskenDegeri(a, d, fBaglam, fDerinlik);
        throw IfadeHatasi{u"Bilinmeyen ad: %1"_s.arg(a)};
    }

    QVariant islevCagir(const QString &a)
    {
        const auto &t = islevler();
        const auto it = t.find(anahtar(a));
        const TKullaniciIslevleri::TIslev *kullanici = fBaglam.Islevler ? fBaglam.Islevler->Bul(a) : nullptr;
        bekle("(");
        QVariantList arg;
        if (!isaretMi(")")) {
            arg << toplam();
            while (isaretMi(",")) {
                ++fKonum;
                arg << toplam();
            }
        }
        bekle(")");
        if (kullanici) {
            if (arg.size() < kullanici->EnAz || arg.size() > kullanici->EnCok)
                throw IfadeHatasi{u"%1 işlevine yanlış sayıda değer verildi"_s.arg(a)};
            try {
                return kullanici->Hesap(arg);
            } catch (const IfadeHatasi &) {
                throw;
            } catch (const std::exception &h) {
                throw IfadeHatasi{u"%1: %2"_s.arg(a, QString::fromUtf8(h.what()))};
            }
        }
        if (it == t.end())
            throw IfadeHatasi{u"Bilinmeyen işlev: %1"_s.arg(a)};
        if (arg.size() < it->second.enAz || arg.size() > it->second.enCok)
            throw IfadeHatasi{u"%1 işlevine yanlış sayıda değer verildi"_s.arg(a)};
        return it->second.hesap(arg);
    }

public:
    // A variable's stored text is itself an expression; the depth guards against variables naming each other.
    static QVariant degiskenDegeri(const QString &ad, const QVariant &deger, const TIfadeBaglami &b, int derinlik)
    {
        if (deger.typeId() != QMetaType::QString)
            return deger;
        if (derinlik >= 16)
            throw IfadeHatasi{u"%1 değişkeni kendine başvuruyor"_s.arg(ad)};
        Cozumleyici c(deger.toString(), b, derinlik + 1);
        return c.hepsi();
    }

private:
    std::shared_ptr<const std::vector<Simge>> fSimgeTutucu;
    const std::vector<Simge> &fSimgeler = *fSimgeTutucu;
    size_t fKonum = 0;
    const TIfadeBaglami &fBaglam;
    int fDerinlik;
};

// The closing bracket of the expression that opens at acilis, quotes and nested brackets skipped; -1 when none.
int kapanis(const QString &m, int acilis)
{
    int derinlik = 0;
    QChar tirnak;
    for (int i = acilis; i < m.size(); ++i) {
        const QChar c = m.at(i);
        if (!tirnak.isNull()) {
            if (c == tirnak)
                tirnak = QChar();
        } else if (c == u'\'' || c == u'"') {
            tirnak = c;
        } else if (c == u'[') {
            ++derinlik;
        } else if (c == u']') {
            if (--derinlik == 0)
                return i;
        }
    }
    return -1;
}

// ---- Display formats ----

QString tarihBicimle(const QDateTime &z, const QString &b)
{
    static const char *const aylar[] = {"Ocak",   "Şubat",   "Mart",  "Nisan", "Mayıs", "Haziran",
                                        "Temmuz", "Ağustos", "Eylül", "Ekim",  "Kasım", "Aralık"};
    static const char *const gunler[] = {"Pazartesi", "Salı", "Çarşamba", "Perşembe", "Cuma", "Cumartesi", "Pazar"};
    QString s;
    const QDate t = z.date();
    const QTime st = z.time();
    bool saatOnce = false;
    int i = 0;
    const int n = int(b.size());
    auto say = [&](QChar c) {
        int j = i;
        while (j < n && b.at(j).toLower() == c)
            ++j;
        return j - i;
    };
    while (i < n) {
        const QChar c = b.at(i).toLower();
        if (b.at(i) == u'"' || b.at(i) == u'\'') {
            const int j = int(b.indexOf(b.at(i), i + 1));
            s += b.mid(i + 1, j < 0 ? -1 : j - i - 1);
            i = j < 0 ? n : j + 1;
            continue;
        }
        const int k = say(c);
        if (c == u'd') {
            if (k >= 4)
                s += QString::fromUtf8(gunler[t.dayOfWeek() - 1]);
            else if (k == 3)
                s += QString::fromUtf8(gunler[t.dayOfWeek() - 1]).left(3);
            else
                s += k == 2 ? u"%1"_s.arg(t.day(), 2, 10, QLatin1Char('0')) : QString::number(t.day());
            saatOnce = false;
        } else if (c == u'm') {
            if (saatOnce && k <= 2)
                s += k == 2 ? u"%1"_s.arg(st.minute(), 2, 10, QLatin1Char('0')) : QString::number(st.minute());
            else if (k >= 4)
                s += QString::fromUtf8(aylar[t.month() - 1]);
            else if (k == 3)
                s += QString::fromUtf8(aylar[t.month() - 1]).left(3);
            else
                s += k == 2 ? u"%1"_s.arg(t.month(), 2, 10, QLatin1Char('0')) : QString::number(t.month());
            saatOnce = false;
        } else if (c == u'y') {
            s += k <= 2 ? u"%1"_s.arg(t.year() % 100, 2, 10, QLatin1Char('0'))
                        : u"%1"_s.arg(t.year(), 4, 10, QLatin1Char('0'));
            saatOnce = false;
        } else if (c == u'h') {
            s += k >= 2 ? u"%1"_s.arg(st.hour(), 2, 10, QLatin1Char('0')) : QString::number(st.hour());
            saatOnce = true;
        } else if (c == u'n') {
            s += k >= 2 ? u"%1"_s.arg(st.minute(), 2, 10, QLatin1Char('0')) : QString::number(st.minute());
        } else if (c == u's') {
            s += k >= 2 ? u"%1"_s.arg(st.second(), 2, 10, QLatin1Char('0')) : QString::number(st.second());
        } else {
            s += QString(k, b.at(i));
        }
        i += k;
    }
    return s;
}

bool tarihBicimiMi(const QString &b)
{
    static const QRegularExpression r(u"[dDmMyYhHnNsS]"_s);
    return r.match(b).hasMatch() && !b.contains(u'#');
}

bool tarihSaatDegeri(const QVariant &v, QDateTime &z)
{
    switch (v.typeId()) {
    case QMetaType::QDate:
        z = QDateTime(v.toDate(), QTime(0, 0));
        return v.toDate().isValid();
    case QMetaType::QDateTime:
        z = v.toDateTime();
        return z.isValid();
    case QMetaType::QTime:
        z = QDateTime(SifirTarih(), v.toTime());
        return v.toTime().isValid();
    default:
        break;
    }
    if (sayiMi(v)) {
        try {
            z = reeldenTarihSaat(sayiDegeri(v), {});
            return true;
        } catch (const IfadeHatasi &) {
            return false;
        }
    }
    return false;
}

} // namespace

void TKullaniciIslevleri::Ekle(const QString &Ad, int EnAz, int EnCok,
                               std::function<QVariant(const QVariantList &)> Hesap)
{
    fIslevler[anahtar(Ad)] = TIslev{EnAz, EnCok, std::move(Hesap)};
}

const TKullaniciIslevleri::TIslev *TKullaniciIslevleri::Bul(const QString &Ad) const
{
    const auto it = fIslevler.find(anahtar(Ad));
    return it == fIslevler.end() ? nullptr : &it->second;
}

std::function<QString(qint32 Kod)> &UlkeAdiBulucu()
{
    // The country list of the trade codes unless a caller puts another in its place.
    static std::function<QString(qint32)> bulucu = [](qint32 kod) {
        static const TKodluListe ulkeler = [] {
            TKodluListe liste;
            UlkeListesiniDoldur(liste);
            return liste;
        }();
        QString metin;
        UlkeKoduMetni(ulkeler, kod, metin);
        return metin;
    };
    return bulucu;
}

QVariant IfadeHesapla(const QString &Ifade, const TIfadeBaglami &Baglam, QString *Hata)
{
    if (Hata)
        Hata->clear();
    try {
        Cozumleyici c(Ifade, Baglam, 0);
        return c.hepsi();
    } catch (const IfadeHatasi &h) {
        if (Hata)
            *Hata = h.metin;
    } catch (const std::exception &h) {
        // A conversion of common/ that refuses its value.
        if (Hata)
            *Hata = QString::fromUtf8(h.what());
    }
    return {};
}

bool IfadeVarMi(const QString &Metin)
{
    const int i = int(Metin.indexOf(u'['));
    return i >= 0 && kapanis(Metin, i) > i;
}

QString MetniHesapla(const QString &Metin, const TIfadeBaglami &Baglam, const QString &Bicim, QString *Hata)
{
    if (Hata)
        Hata->clear();
    if (!Metin.contains(u'['))
        return Metin;
    QString s;
    s.reserve(Metin.size());
    int i = 0;
    while (i < Metin.size()) {
        const int a = int(Metin.indexOf(u'[', i));
        const int k = a < 0 ? -1 : kapanis(Metin, a);
        if (k < 0) {
            s += QStringView(Metin).mid(i);
            break;
        }
        s += QStringView(Metin).mid(i, a - i);
        const QString ifade = Metin.mid(a + 1, k - a - 1).trimmed();
        QString hata;
        QVariant d;
        // A variable named with blanks or signs is found whole before the text is read as an expression.
        if (Baglam.Degisken && Baglam.Degisken(ifade, d)) {
            try {
                d = Cozumleyici::degiskenDegeri(ifade, d, Baglam, 0);
            } catch (const IfadeHatasi &h) {
                hata = h.metin;
            }
        } else {
            d = IfadeHesapla(ifade, Baglam, &hata);
        }
        if (!hata.isEmpty()) {
            if (Hata && Hata->isEmpty())
                *Hata = hata;
            s += u"[Hata: "_s + hata + u']';
        } else {
            s += DegeriBicimle(d, Bicim);
        }
        i = k + 1;
    }
    return s;
}

QString DegeriBicimle(const QVariant &Deger, const QString &Bicim)
{
    if (Deger.isNull() || !Deger.isValid())
        return {};
    const QString b = Bicim.trimmed();
    if (!b.isEmpty()) {
        static const QRegularExpression yuzde(u"^%-?\\d*(?:\\.(\\d+))?([dDfFnNgGmMeEsS])$"_s);
        const auto m = yuzde.match(b);
        if (m.hasMatch()) {
            const QChar tur = m.captured(2).at(0).toLower();
            if (tur == u's')
                return DegeriBicimle(Deger, {});
            const int basamak = m.captured(1).isEmpty() ? 2 : qBound(0, m.captured(1).toInt(), 18);
            if (tur == u'm') {
                // money through the one money text, on the fixed point; the fourth decimal is the type's last
                Currency c;
                if (!paraDegeri(Deger, qMin(basamak, 4), c))
                    return DegeriBicimle(Deger, {});
                return ParaMetni(c, 0, {false, true, {}, qMin(basamak, 4)}) + QString(qMax(0, basamak - 4), u'0');
            }
            double d = 0;
            if (sayiMi(Deger) || Deger.typeId() == QMetaType::Bool)
                d = sayiDegeri(Deger);
            else if (!KatiReelOku(Deger.toString().trimmed(), d))
                return DegeriBicimle(Deger, {});
            const QString kesir = basamak > 0 ? u"."_s + QString(basamak, u'0') : QString();
            switch (tur.unicode()) {
            case 'd':
                return QString::number(qRound64(d));
            case 'f':
                return SayiyiBicimleYaz(u"0"_s + kesir, d);
            case 'n':
                return SayiyiBicimleYaz(u"#,##0"_s + kesir, d);
            case 'e':
                return SayiyiBicimleYaz(u"0"_s + kesir + u"E+00"_s, d);
            default:
                return ReeliMetneCevir(d);
            }
        }
        QDateTime z;
        if (tarihBicimiMi(b)) {
            if (tarihSaatDegeri(Deger, z))
                return tarihBicimle(z, b);
            return DegeriBicimle(Deger, {});
        }
        double d = 0;
        if (sayiMi(Deger) || Deger.typeId() == QMetaType::Bool)
            return SayiyiBicimleYaz(b, sayiDegeri(Deger));
        if (KatiReelOku(Deger.toString().trimmed(), d))
            return SayiyiBicimleYaz(b, d);
        return DegeriBicimle(Deger, {});
    }
    switch (Deger.typeId()) {
    case QMetaType::QString:
        return Deger.toString();
    case QMetaType::Bool:
        return Deger.toBool() ? u"-1"_s : u"0"_s;
    case QMetaType::Double:
    case QMetaType::Float:
        return ReeliMetneCevir(Deger.toDouble());
    case QMetaType::QDate:
        return tarihBicimle(QDateTime(Deger.toDate(), QTime(0, 0)), u"dd.mm.yyyy"_s);
    case QMetaType::QDateTime: {
        const QDateTime z = Deger.toDateTime();
        return tarihBicimle(z, z.time() == QTime(0, 0) ? u"dd.mm.yyyy"_s : u"dd.mm.yyyy hh:nn:ss"_s);
    }
    case QMetaType::QTime:
        return tarihBicimle(QDateTime(SifirTarih(), Deger.toTime()), u"hh:nn:ss"_s);
    default:
        break;
    }
    if (sayiMi(Deger) && Deger.metaType() != QMetaType::fromType<Currency>())
        return Deger.toString();
    return DegerdenMetin(Deger);
}

} // namespace Rapor
