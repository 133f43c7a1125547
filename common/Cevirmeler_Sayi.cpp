/*
 * Converts between texts, variants, doubles and Currency amounts, and holds the rounding,
 * percentage and tax arithmetic built on them. The strict readers return false and leave their
 * result alone, the lenient ones fall back to zero, and DegerdenTamsayi, DegerdenInt64,
 * DegerdenParaBirimi and DegerdenTarih raise VariantDonusumHatasi. Readers and writers take their
 * separators from BicimAyarlari() by default, so a number written by DegerdenMetin can be read
 * back under the same settings. Doubles are written from Onluk, their 15 significant decimal
 * digits. Parsed number formats are the one state kept here, in a per-thread cache.
 */
#include "common/Cevirmeler_Sayi.h"

#include "common/BicimAyarlari.h"
#include "common/Cevirmeler_Metin.h"
#include "common/Cevirmeler_Tarih.h"

#include <QDateTime>
#include <QTime>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

// Only ASCII digits count, unlike QChar::isDigit, which also takes digits of other scripts; the
// readers rely on this when they cast an accepted character to char.
bool Rakam(QChar c)
{
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}

// The characters the lenient parsers read as a separator.
bool Ayrac(QChar c)
{
    switch (c.unicode()) {
    case u'.':
    case u',':
    case u';':
    case u':':
    case u'/':
    case u'\\':
        return true;
    default:
        return false;
    }
}

// A null QChar means that the caller made no choice and takes the decimal character of the current
// settings.
QChar Ondalik(QChar verilen)
{
    return verilen.isNull() ? BicimAyarlari().OndalikAyraci : verilen;
}

// A scanned strict number: ASCII form for from_chars, plus the pieces the exact money reader needs.
struct TaranmisSayi
{
    bool negatif = false;
    std::string tam;   // integer digits
    std::string kesir; // fraction digits
    bool usVar = false;
    std::string ascii; // "-12.5e3" without a leading "+"
};

// Optional blanks, sign, digits, one decimal character, digits (at least one digit in all), optional exponent,
// optional blanks; nothing else.
bool Tara(const QString &metin, QChar ondalik, TaranmisSayi &t)
{
    // t must arrive empty, since digits are appended to it. After a failure it may hold half a
    // scan, so it is used only when the answer is true.
    const qsizetype n = metin.size();
    qsizetype i = 0;
    while (i < n && metin.at(i).isSpace())
        ++i;
    if (i < n && (metin.at(i) == u'+' || metin.at(i) == u'-')) {
        t.negatif = metin.at(i) == u'-';
        ++i;
    }
    while (i < n && Rakam(metin.at(i)))
        t.tam.push_back(char(metin.at(i++).unicode()));
    // The decimal character may stand first or last: with ",", the text ",5" gives an empty tam
    // and kesir "5", and "12," gives tam "12" and an empty kesir.
    if (i < n && metin.at(i) == ondalik) {
        ++i;
        while (i < n && Rakam(metin.at(i)))
            t.kesir.push_back(char(metin.at(i++).unicode()));
    }
    if (t.tam.empty() && t.kesir.empty())
        return false;
    std::string us;
    // An exponent needs at least one digit, so "12e" and "12e+" are refused and not read as 12.
    if (i < n && (metin.at(i) == u'E' || metin.at(i) == u'e')) {
        ++i;
        if (i < n && (metin.at(i) == u'+' || metin.at(i) == u'-')) {
            if (metin.at(i) == u'-')
                us.push_back('-');
            ++i;
        }
        const qsizetype basla = i;
        while (i < n && Rakam(metin.at(i)))
            us.push_back(char(metin.at(i++).unicode()));
        if (i == basla)
            return false;
        t.usVar = true;
    }
    while (i < n && metin.at(i).isSpace())
        ++i;
    if (i != n)
        return false;
    // from_chars takes no leading "+", so only a minus is carried over. An empty integer part
    // becomes 0: "-,5e2" turns into "-0.5e2".
    if (t.negatif)
        t.ascii.push_back('-');
    t.ascii += t.tam.empty() ? std::string("0") : t.tam;
    if (!t.kesir.empty())
        t.ascii += '.' + t.kesir;
    if (t.usVar)
        t.ascii += 'e' + us;
    return true;
}

// The whole string must be consumed and the result must fit a double, so "1e400" is refused. sonuc
// is written only on success.
bool AsciiReel(const std::string &s, double &sonuc)
{
    double d = 0;
    const auto [son, hata] = std::from_chars(s.data(), s.data() + s.size(), d);
    if (hata != std::errc() || son != s.data() + s.size() || !std::isfinite(d))
        return false;
    sonuc = d;
    return true;
}

// Tests the scaled value before Currency::Ondalikli gets it. The limit of 9.2e18 lies a little
// below 2^63 (about 9.223e18), so a narrow band of amounts under the 64-bit edge is refused too;
// NaN fails the finite test.
bool ParaBirimineGuvenli(double deger, Currency &sonuc)
{
    const double olcekli = deger * double(Currency::Olcek);
    if (!std::isfinite(olcekli) || std::fabs(olcekli) >= 9.2e18)
        return false;
    sonuc = Currency::Ondalikli(deger);
    return true;
}

// Counter rule shared by the integer readers: any "-" sets it to 2, a "(" at the start and a ")" at the end add 1
// each; exactly 2 means negative, so "(7)" and "-7" are negative but "-(7)" and "(-7)" are not.
bool TamsayiOku(const QString &metin, qint64 &sonuc)
{
    // Characters other than digits, separators and the counted signs are skipped, so "12 ab 3"
    // reads as 123 and a text without digits as 0. A separator or a value beyond 64 bits gives
    // false, with sonuc left at 0.
    const QString m = MetniKirp(metin);
    sonuc = 0;
    if (m.isEmpty())
        return true;
    std::string rakamlar;
    rakamlar.reserve(size_t(m.size()));
    int sayac = 0;
    const qsizetype son = m.size() - 1;
    for (qsizetype i = 0; i <= son; ++i) {
        const QChar c = m.at(i);
        if (Rakam(c))
            rakamlar.push_back(char(c.unicode()));
        else if (Ayrac(c))
            return false; // the separator stays in the work text and makes it no integer
        else if (c == u'-')
            sayac = 2;
        if (i == 0 && c == u'(')
            ++sayac;
        if (i == son && c == u')')
            ++sayac;
    }
    if (rakamlar.empty())
        return true;
    // The sign goes in before parsing: the lowest qint64 has no positive counterpart, so negating
    // a parsed magnitude afterwards would lose it.
    if (sayac == 2)
        rakamlar.insert(rakamlar.begin(), '-');
    qint64 d = 0;
    const auto [p, hata] = std::from_chars(rakamlar.data(), rakamlar.data() + rakamlar.size(), d);
    if (hata != std::errc() || p != rakamlar.data() + rakamlar.size())
        return false;
    sonuc = d;
    return true;
}

// Lenient narrowing: a failed read or a value beyond 32 bits gives 0 and never a wrapped number.
qint32 Tamsayi32(qint64 d, bool tamam)
{
    if (!tamam || d < std::numeric_limits<qint32>::min() || d > std::numeric_limits<qint32>::max())
        return 0;
    return qint32(d);
}

// ---- Decimal digits of a double ----

// deger = 0.d1 d2 d3 ... * 10^(us + 1), i.e. the first digit stands at 10^us. Empty rakamlar means zero.
struct Onluk
{
    // Holds no decimal point and no trailing zeros: 1234.5 is "12345" with us 3, and 0.05 is "5"
    // with us -2.
    std::string rakamlar;
    int us = 0;
};

// Precision 14 after the first digit makes 15 significant digits, few enough that 0.1 comes out as
// "1" and not as its binary neighbour. mutlak must be finite and not negative, because a sign or
// the letters of "inf" would be taken for digits.
Onluk OnlugaAyir(double mutlak)
{
    Onluk o;
    if (mutlak == 0)
        return o;
    char tampon[64];
    const auto r = std::to_chars(tampon, tampon + sizeof tampon, mutlak, std::chars_format::scientific, 14);
    const char *p = tampon;
    for (; p < r.ptr && *p != 'e'; ++p)
        if (*p != '.')
            o.rakamlar.push_back(*p);
    // "e+05", "e-300"
    std::from_chars(p + (p[1] == '+' ? 2 : 1), r.ptr, o.us);
    // With the zeros gone, TamVeKesir returns an empty fraction for a whole value, and
    // ReeliMetneCevir can then leave out the decimal character.
    while (!o.rakamlar.empty() && o.rakamlar.back() == '0')
        o.rakamlar.pop_back();
    return o;
}

// Keeps `basamak` digits from the first one, a half rounding away from zero.
void BasamakaYuvarla(Onluk &o, int basamak)
{
    if (basamak >= int(o.rakamlar.size()))
        return;
    // With a negative count the first digit lies too far below the last place kept to round up:
    // 0.004 to one decimal has count -1 and becomes zero. A count of 0 can still carry: 0.06 to
    // one decimal becomes 0.1.
    if (basamak < 0) {
        o.rakamlar.clear();
        return;
    }
    const bool yukari = o.rakamlar[size_t(basamak)] >= '5';
    o.rakamlar.resize(size_t(basamak));
    if (yukari) {
        int i = basamak - 1;
        while (i >= 0 && o.rakamlar[size_t(i)] == '9')
            o.rakamlar[size_t(i--)] = '0';
        if (i >= 0)
            ++o.rakamlar[size_t(i)];
        else {
            // Reached when the kept digits were all 9 or none was kept. 9.99 cut to two digits
            // goes from "99" to "00" and then to "100" with us 1; the trimming below leaves "1",
            // which is 10.
            o.rakamlar.insert(o.rakamlar.begin(), '1');
            ++o.us;
        }
    }
    while (!o.rakamlar.empty() && o.rakamlar.back() == '0')
        o.rakamlar.pop_back();
}

// Whole digits (no leading zeros, "" for none) and fraction digits of o.
void TamVeKesir(const Onluk &o, std::string &tam, std::string &kesir)
{
    tam.clear();
    kesir.clear();
    if (o.rakamlar.empty())
        return;
    // "12345" with us 3 splits into "1234" and "5", and "5" with us 2 is filled up to "500". Below
    // 1 the zeros after the decimal point are put back: "5" with us -3 gives the fraction "005".
    if (o.us >= 0) {
        const size_t tamUzunluk = size_t(o.us) + 1;
        tam = o.rakamlar.substr(0, std::min(tamUzunluk, o.rakamlar.size()));
        tam.resize(tamUzunluk, '0');
        if (o.rakamlar.size() > tamUzunluk)
            kesir = o.rakamlar.substr(tamUzunluk);
    } else {
        kesir = std::string(size_t(-o.us - 1), '0') + o.rakamlar;
    }
}

// Meant for non-finite values; the format settings and the requested format have no effect on
// these texts.
QString OzelDeger(double deger)
{
    if (std::isnan(deger))
        return QStringLiteral("NAN");
    return deger < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
}

// ---- The picture formatter ----

struct Parca
{
    // One element of a format section. The fields after tur count only for the kind named beside
    // them.
    enum Tur { Yazi, Basamak, Nokta, Us } tur;
    QString yazi;            // Yazi
    bool sifir = false;      // Basamak: "0" rather than "#"
    bool kesirde = false;    // Basamak: after the decimal point
    bool artiIsaret = false; // Us: "E+" rather than "E-"
    int usBasamak = 1;       // Us: least exponent digits
};

// One parsed section. gruplu belongs to the section as a whole: a single "," anywhere before the
// decimal point turns grouping on.
struct Kalip
{
    std::vector<Parca> parcalar;
    bool gruplu = false;
};

// Splits at ";" outside quotes and leaves the quotes in the sections, as KalibiCoz needs them to
// tell literal text from digit places. Even an empty format gives one section, which BicimiCoz
// relies on to recognise a filled cache slot.
QList<QString> BolumlereAyir(const QString &bicim)
{
    QList<QString> bolumler{QString()};
    QChar tirnak;
    for (const QChar c : bicim) {
        // Only the quote character that opened the text closes it, so a ' between double quotes is
        // plain text and a ";" there splits nothing.
        if (!tirnak.isNull()) {
            if (c == tirnak)
                tirnak = QChar();
        } else if (c == u'"' || c == u'\'') {
            tirnak = c;
        } else if (c == u';') {
            bolumler.append(QString());
            continue;
        }
        bolumler.last().append(c);
    }
    return bolumler;
}

// Turns a section into elements from left to right: "#,##0.00" gives four integer places, the
// point and two fraction places, with gruplu set. A character without a meaning of its own becomes
// literal text.
Kalip KalibiCoz(const QString &bolum)
{
    Kalip k;
    bool noktaGecti = false;
    const qsizetype n = bolum.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = bolum.at(i);
        if (c == u'"' || c == u'\'') {
            // An unclosed quote runs to the end of the section. Moving i to the closing quote lets
            // the loop step over it.
            const qsizetype son = bolum.indexOf(c, i + 1);
            const qsizetype bitis = son < 0 ? n : son;
            k.parcalar.push_back(Parca{Parca::Yazi, bolum.mid(i + 1, bitis - i - 1)});
            i = bitis;
        } else if (c == u'0' || c == u'#') {
            Parca p{Parca::Basamak, {}};
            p.sifir = c == u'0';
            p.kesirde = noktaGecti;
            k.parcalar.push_back(p);
        } else if (c == u'.') {
            // A second "." is dropped and does not turn into literal text.
            if (!noktaGecti)
                k.parcalar.push_back(Parca{Parca::Nokta, {}});
            noktaGecti = true;
        } else if (c == u',') {
            if (!noktaGecti)
                k.gruplu = true;
        } else if ((c == u'E' || c == u'e') && i + 1 < n && (bolum.at(i + 1) == u'+' || bolum.at(i + 1) == u'-')) {
            Parca p{Parca::Us, {}};
            p.artiIsaret = bolum.at(i + 1) == u'+';
            i += 2;
            int sifirlar = 0;
            while (i < n && bolum.at(i) == u'0') {
                ++sifirlar;
                ++i;
            }
            // The inner loop stops one past the last zero and the outer loop adds one more;
            // without this step the character after the exponent would be lost.
            --i;
            p.usBasamak = std::max(1, sifirlar);
            k.parcalar.push_back(p);
            noktaGecti = true; // digit places after the exponent are not the mantissa's
        } else {
            k.parcalar.push_back(Parca{Parca::Yazi, QString(c)});
        }
    }
    return k;
}

// kaliplar matches bolumler index for index. The raw sections stay because SayiyiBicimleYaz treats
// an empty one as not given.
struct CozulmusBicim
{
    QString bicim;
    QList<QString> bolumler;
    std::vector<Kalip> kaliplar;
};

// The same few formats are written over and over: keep the last ones parsed, per thread.
const CozulmusBicim &BicimiCoz(const QString &bicim)
{
    constexpr size_t Boy = 8;
    thread_local CozulmusBicim onbellek[Boy];
    thread_local size_t sira = 0;
    // An unused slot has no sections; testing that first keeps an empty format from matching it.
    for (const CozulmusBicim &c : onbellek)
        if (!c.bolumler.isEmpty() && c.bicim == bicim)
            return c;
    // Slots are overwritten in turn, so a later call with a new format on the same thread can
    // replace what an earlier reference points to. Use the reference at once and do not store it.
    CozulmusBicim &yeni = onbellek[sira];
    sira = (sira + 1) % Boy;
    yeni.bicim = bicim;
    yeni.bolumler = BolumlereAyir(bicim);
    yeni.kaliplar.clear();
    for (const QString &bolum : yeni.bolumler)
        yeni.kaliplar.push_back(KalibiCoz(bolum));
    return yeni;
}

// Writes mutlak, the value without its sign, into the places of k: it counts the places, rounds
// the digits to fit them, then walks the elements again. sifirCikti reports that rounding left
// nothing but zero, which the caller needs to drop a minus sign.
QString KalibaGoreYaz(const Kalip &k, double mutlak, bool &sifirCikti)
{
    int tamYer = 0, kesirYer = 0, ilkSifir = -1, sonKesirSifir = -1;
    const Parca *us = nullptr;
    for (const Parca &p : k.parcalar) {
        if (p.tur == Parca::Basamak && !p.kesirde) {
            if (p.sifir && ilkSifir < 0)
                ilkSifir = tamYer;
            ++tamYer;
        } else if (p.tur == Parca::Basamak) {
            ++kesirYer;
            if (p.sifir)
                sonKesirSifir = kesirYer;
        } else if (p.tur == Parca::Us && !us) {
            us = &p;
        }
    }
    // From the first "0" on, each integer place must show a digit: "#,##0" needs one, "0##" needs
    // three. In the fraction the places up to the last "0" must be shown, so "0.0#" needs one.
    const int enAzTam = ilkSifir < 0 ? 0 : tamYer - ilkSifir;
    const int enAzKesir = std::max(0, sonKesirSifir);

    Onluk o = OnlugaAyir(mutlak);
    int usDegeri = 0;
    if (us && !o.rakamlar.empty()) {
        // With an exponent the digits fill the integer places first: 12345 in "0.00E+00" keeps
        // "123" and gets exponent 4. The exponent is worked out after rounding because a carry
        // raises o.us: 9.999 becomes "1" with us 1 and is written as 1.00E+01.
        const int tamBasamak = std::max(1, tamYer);
        BasamakaYuvarla(o, tamBasamak + kesirYer);
        usDegeri = o.us - (tamBasamak - 1);
        o.us = tamBasamak - 1;
    } else {
        // The count runs from the first digit: 1234.567 in "0.00" has us 3 and keeps 3 + 1 + 2 = 6
        // digits, "123457".
        BasamakaYuvarla(o, o.us + 1 + kesirYer);
    }
    sifirCikti = o.rakamlar.empty();

    std::string tam, kesir;
    TamVeKesir(o, tam, kesir);
    if (int(tam.size()) < enAzTam)
        tam.insert(0, size_t(enAzTam) - tam.size(), '0');
    // The fraction is padded to all its places and then cut back to the required ones: 1.5 in
    // "0.00##" goes from "5000" to "50".
    kesir.resize(size_t(kesirYer), '0');
    while (int(kesir.size()) > enAzKesir && kesir.back() == '0')
        kesir.pop_back();

    const TBicimAyarlari &ayar = BicimAyarlari();
    const bool gruplu = k.gruplu && !us;
    const int L = int(tam.size());
    QString sonuc;
    sonuc.reserve(L + L / 3 + int(kesir.size()) + 8);
    // A separator follows a digit when a multiple of three digits remains to its right, so
    // grouping depends on the number and not on where the "," stood in the format.
    auto tamRakamYaz = [&](int j) {
        sonuc.append(QLatin1Char(tam[size_t(j)]));
        const int sagda = L - 1 - j;
        if (gruplu && sagda > 0 && sagda % 3 == 0)
            sonuc.append(ayar.BinlikAyraci);
    };
    int tamSira = 0, kesirSira = 0;
    bool tamYazildi = false;
    for (const Parca &p : k.parcalar) {
        switch (p.tur) {
        case Parca::Yazi:
            sonuc.append(p.yazi);
            break;
        case Parca::Basamak:
            if (!p.kesirde) {
                // Places are matched to digits from the right. 1234567 in "#,##0" has L 7 and
                // tamYer 4, so the first place writes digits 0 to 3 and no leading digit is lost.
                // For 5, j runs from -3 to 0 and only the last place writes.
                const int j = L - tamYer + tamSira;
                if (tamSira == 0)
                    for (int i = 0; i <= j; ++i)
                        tamRakamYaz(i);
                else if (j >= 0)
                    tamRakamYaz(j);
                ++tamSira;
                tamYazildi = true;
            } else {
                if (kesirSira < int(kesir.size()))
                    sonuc.append(QLatin1Char(kesir[size_t(kesirSira)]));
                ++kesirSira;
            }
            break;
        case Parca::Nokta:
            // A section with no digit place before the point, such as ".00", still gets the whole
            // part: 12.5 gives 12.50.
            if (!tamYazildi) {
                for (int i = 0; i < L; ++i)
                    tamRakamYaz(i);
                tamYazildi = true;
            }
            // Without fraction digits there is no decimal character either: 5 in "0.##" is just
            // "5".
            if (!kesir.empty())
                sonuc.append(ayar.OndalikAyraci);
            break;
        case Parca::Us:
            // The digits were laid out for the first exponent; a further one in the same section
            // writes nothing.
            if (&p == us) {
                sonuc.append(QLatin1Char('E'));
                if (usDegeri < 0)
                    sonuc.append(QLatin1Char('-'));
                else if (p.artiIsaret)
                    sonuc.append(QLatin1Char('+'));
                sonuc.append(QString::number(std::abs(usDegeri)).rightJustified(p.usBasamak, QLatin1Char('0')));
            }
            break;
        }
    }
    return sonuc;
}

// The short date format: d, dd, m, mm, yy, yyyy; "/" is the date separator; anything else literal.
QString TarihMetni(const QDate &girilen)
{
    // An invalid date is written as the zero date.
    const QDate &tarih = girilen.isValid() ? girilen : SifirTarih();
    const TBicimAyarlari &ayar = BicimAyarlari();
    const QString &bicim = ayar.KisaTarihBicimi;
    QString s;
    for (qsizetype i = 0; i < bicim.size();) {
        const QChar c = bicim.at(i).toLower();
        qsizetype j = i;
        // A run of one letter is taken together, with case ignored: with "." as separator,
        // "dd/MM/yyyy" writes 5 March 2024 as 05.03.2024 and "d/m/yy" writes it as 5.3.24.
        while (j < bicim.size() && bicim.at(j).toLower() == c)
            ++j;
        const qsizetype adet = j - i;
        if (c == u'd')
            s += adet >= 2 ? QString::number(tarih.day()).rightJustified(2, u'0') : QString::number(tarih.day());
        else if (c == u'm')
            s += adet >= 2 ? QString::number(tarih.month()).rightJustified(2, u'0') : QString::number(tarih.month());
        else if (c == u'y')
            s += adet >= 3 ? QString::number(tarih.year()).rightJustified(4, u'0')
                           : QString::number(tarih.year() % 100).rightJustified(2, u'0');
        else if (c == u'/')
            s += QString(adet, ayar.TarihAyraci);
        else
            s += bicim.mid(i, adet);
        i = j;
    }
    return s;
}

// Day, month and year in the order of the short date format, separated by the date separator or any of . / -;
// an optional time "hh:mm[:ss]" after a blank.
bool TarihMetniniOku(const QString &metin, QDateTime &sonuc)
{
    const TBicimAyarlari &ayar = BicimAyarlari();
    QString m = MetniKirp(metin);
    QTime saat(0, 0);
    const qsizetype bosluk = m.indexOf(u' ');
    if (bosluk > 0) {
        // What follows the first blank must be a time: "05.03.2024 x" is refused and not read as a
        // bare date.
        const QStringList saatParca = MetniKirp(m.mid(bosluk + 1)).split(ayar.SaatAyraci);
        m.truncate(bosluk);
        if (saatParca.size() < 2 || saatParca.size() > 3)
            return false;
        int hms[3] = {0, 0, 0};
        for (qsizetype i = 0; i < saatParca.size(); ++i) {
            bool tamam = false;
            hms[i] = saatParca.at(i).toInt(&tamam);
            if (!tamam)
                return false;
        }
        saat = QTime(hms[0], hms[1], hms[2]);
        if (!saat.isValid())
            return false;
    }
    QStringList parcalar;
    QString parca;
    for (const QChar c : m) {
        if (c == ayar.TarihAyraci || c == u'.' || c == u'/' || c == u'-') {
            parcalar.append(parca);
            parca.clear();
        } else if (Rakam(c)) {
            parca.append(c);
        } else {
            return false;
        }
    }
    // The last part has no separator behind it. "5..2024" also makes three parts, but toInt
    // refuses the empty one below.
    parcalar.append(parca);
    if (parcalar.size() != 3)
        return false;
    int gun = 0, ay = 0, yil = 0, sira = 0;
    // A letter d, m or y takes the next part where it first occurs, and its repeats are passed
    // over once the target is non-zero. 5.3.2024 is 5 March under "dd.MM.yyyy" and 3 May under
    // "MM/dd/yyyy".
    for (const QChar c : ayar.KisaTarihBicimi.toLower()) {
        if ((c != u'd' && c != u'm' && c != u'y') || sira >= 3)
            continue;
        int &hedef = c == u'd' ? gun : c == u'm' ? ay : yil;
        if (hedef != 0)
            continue;
        bool tamam = false;
        hedef = parcalar.at(sira++).toInt(&tamam);
        if (!tamam)
            return false;
    }
    if (sira != 3)
        return false;
    // A short year falls between 1950 and 2049: 49 becomes 2049 and 50 becomes 1950.
    if (parcalar.at(2).size() <= 2 && yil < 100)
        yil += yil < 50 ? 2000 : 1900;
    const QDate tarih(yil, ay, gun);
    if (!tarih.isValid())
        return false;
    sonuc = QDateTime(tarih, saat);
    return true;
}

// Day 0 is SifirTarih() and the time is a fraction of a day, so 18:00 on the day after it is 1.75.
double GunSayisi(const QDateTime &zaman)
{
    const qint64 gun = SifirTarih().daysTo(zaman.date());
    const double kesir = zaman.time().msecsSinceStartOfDay() / 86400000.0;
    // Days before the zero date keep their time as a positive fraction: -1.25 is 29.12.1899 06:00.
    return gun >= 0 ? double(gun) + kesir : double(gun) - kesir;
}

// The strict numeric value of a variant: integers, floats, money, dates and number texts; false otherwise.
bool SayisalDeger(const QVariant &deger, double &reel, qint64 &tam, bool &tamMi)
{
    // When the answer is true, tam holds the value if tamMi is set, otherwise reel does. Whole
    // numbers stay in tam because a double holds integers exactly only up to 2^53.
    const int tur = deger.typeId();
    tamMi = false;
    if (tur == QMetaType::Bool) {
        tam = deger.toBool() ? 1 : 0;
        tamMi = true;
    } else if (TamsayiVariantTuruMu(tur)) {
        // An unsigned value above the qint64 maximum would turn negative in tam, so it leaves as
        // reel and the range checks of the callers refuse it.
        if (tur == QMetaType::ULongLong || tur == QMetaType::ULong) {
            const quint64 u = deger.toULongLong();
            if (u > quint64(std::numeric_limits<qint64>::max())) {
                reel = double(u);
                return true;
            }
            tam = qint64(u);
        } else {
            tam = deger.toLongLong();
        }
        tamMi = true;
    } else if (ReelVariantTuruMu(tur)) {
        reel = deger.toDouble();
    } else if (tur == qMetaTypeId<Currency>()) {
        reel = deger.value<Currency>().Ondalik();
    } else if (tur == QMetaType::QDate) {
        tam = SifirTarih().daysTo(deger.toDate());
        tamMi = true;
    } else if (tur == QMetaType::QDateTime) {
        reel = GunSayisi(deger.toDateTime());
    } else {
        // The integer form is tried first so that long digit texts stay exact. A blank text or a
        // time of day is no number here.
        const QString metin = DegerdenMetin(deger);
        if (KatiTamsayiOku(metin, tam)) {
            tamMi = true;
        } else if (!KatiReelOku(metin, reel)) {
            return false;
        }
    }
    return true;
}

qint64 Int64Deger(const QVariant &deger)
{
    double reel = 0;
    qint64 tam = 0;
    bool tamMi = false;
    if (!SayisalDeger(deger, reel, tam, tamMi))
        throw VariantDonusumHatasi("Değer tamsayıya çevrilemedi: " + DegerdenMetin(deger).toStdString());
    if (tamMi)
        return tam;
    // By default nearbyint takes a half to the even neighbour: 2.5 gives 2 and 3.5 gives 4. Of the
    // two limits, 2^63 is just too big for qint64 while -2^63 still fits, hence ">=" on one side
    // and "<" on the other.
    const double yuvarlak = std::nearbyint(reel);
    if (!std::isfinite(yuvarlak) || yuvarlak >= 9.2233720368547758e18 || yuvarlak < -9.2233720368547758e18)
        throw VariantDonusumHatasi("Değer 64 bit tamsayı sınırının dışında.");
    return qint64(yuvarlak);
}

} // namespace

bool DegerBosMu(const QVariant &deger)
{
    return !deger.isValid() || deger.isNull();
}

// Bool is not in the list, so callers have to treat it on its own.
bool TamsayiVariantTuruMu(int tur)
{
    switch (tur) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        return true;
    default:
        return false;
    }
}

bool ReelVariantTuruMu(int tur)
{
    return tur == QMetaType::Double || tur == QMetaType::Float;
}

// ---- Strict readers ----

bool KatiReelOku(const QString &metin, double &sonuc, QChar ondalik)
{
    // Thousands separators are refused: with "," as decimal character "1.234,5" is no number here,
    // though MetniReeleCevir reads it.
    TaranmisSayi t;
    return Tara(metin, Ondalik(ondalik), t) && AsciiReel(t.ascii, sonuc);
}

bool KatiParaBirimiOku(const QString &metin, Currency &sonuc, QChar ondalik)
{
    TaranmisSayi t;
    if (!Tara(metin, Ondalik(ondalik), t))
        return false;
    // A text with an exponent goes through a double and is only as exact as that; the digit path
    // below works in integers alone.
    if (t.usVar) {
        double d = 0;
        return AsciiReel(t.ascii, d) && ParaBirimineGuvenli(d, sonuc);
    }
    // Exact decimal reading, so "0,1" is 1000 ten-thousandths and not a float's neighbour.
    const qint64 sinir = std::numeric_limits<qint64>::max() / Currency::Olcek;
    qint64 tam = 0;
    for (const char c : t.tam) {
        // Tested before multiplying, so tam never passes sinir and no number of digits can
        // overflow it.
        if (tam > (sinir - (c - '0')) / 10)
            return false;
        tam = tam * 10 + (c - '0');
    }
    qint64 kesir = 0;
    // Four places make up the ten-thousandths, with short fractions padded on the right: "5" is
    // 5000 and "0625" is 625.
    for (size_t i = 0; i < 4; ++i)
        kesir = kesir * 10 + (i < t.kesir.size() ? t.kesir[i] - '0' : 0);
    // The magnitude is bounded by the highest amount on both sides: the lowest raw value has no negation, so an
    // amount read here can always be negated and subtracted from 0.
    qint64 ham = 0;
    if (__builtin_mul_overflow(tam, Currency::Olcek, &ham) || __builtin_add_overflow(ham, kesir, &ham))
        return false;
    // The fifth digit alone decides, a half going away from zero: 0.12345 has raw value 1235 and
    // -0.12345 has -1235.
    if (t.kesir.size() > 4 && t.kesir[4] >= '5' && __builtin_add_overflow(ham, qint64(1), &ham))
        return false;
    sonuc = Currency::HamDegerden(t.negatif ? -ham : ham);
    return true;
}

bool KatiTamsayiOku(const QString &metin, qint64 &sonuc)
{
    const QString m = MetniKirp(metin);
    if (m.isEmpty())
        return false;
    std::string s;
    s.reserve(size_t(m.size()));
    for (qsizetype i = 0; i < m.size(); ++i) {
        const QChar c = m.at(i);
        // A sign counts only as the first character. A lone "-" gets as far as from_chars and
        // fails there, and so does a lone "+", which leaves s empty.
        if (Rakam(c) || (i == 0 && c == u'-'))
            s.push_back(char(c.unicode()));
        else if (!(i == 0 && c == u'+'))
            return false;
    }
    qint64 d = 0;
    const auto [p, hata] = std::from_chars(s.data(), s.data() + s.size(), d);
    if (hata != std::errc() || p != s.data() + s.size())
        return false;
    sonuc = d;
    return true;
}

// ---- Typed amounts ----

std::optional<TYazilanSayi> YazilanSayiOku(const QString &metin)
{
    // The digits are kept as text and never pass through a double, so long numbers and trailing
    // zeros survive. Thousands separators are optional, but where they stand they must part real
    // groups.
    const TBicimAyarlari &b = BicimAyarlari();
    const QString s = metin.trimmed();
    TYazilanSayi y;
    qsizetype i = 0;
    if (i < s.size() && (s.at(i) == u'-' || s.at(i) == u'+')) {
        y.Negatif = s.at(i) == u'-';
        ++i;
    }
    const qsizetype ondalik = s.indexOf(b.OndalikAyraci, i);
    const QStringView tam = QStringView(s).mid(i, ondalik < 0 ? -1 : ondalik - i);
    // digits per part between thousands separators; blanks part nothing
    std::vector<int> parcalar{0};
    for (const QChar c : tam) {
        if (Rakam(c)) {
            y.Tam += c;
            ++parcalar.back();
        } else if (c == b.BinlikAyraci) {
            parcalar.push_back(0);
        } else if (!c.isSpace()) {
            return std::nullopt;
        }
    }
    if (parcalar.size() > 1) {
        // With "." for thousands, "1.234.567" has parts of 1, 3 and 3 digits and passes. "12.34"
        // has 2 and 2 and is refused; otherwise it would be read as 1234.
        bool gruplu = parcalar.front() >= 1 && parcalar.front() <= 3;
        for (size_t k = 1; k < parcalar.size(); ++k)
            gruplu = gruplu && parcalar[k] == 3;
        if (!gruplu)
            return std::nullopt;
    }
    if (ondalik >= 0) {
        // Only digits may follow the decimal character, so a second one, a blank or a thousands
        // separator there refuses the text.
        for (const QChar c : QStringView(s).mid(ondalik + 1)) {
            if (!Rakam(c))
                return std::nullopt;
            y.Kesir += c;
        }
    }
    // A blank text, a lone sign or a lone decimal character gets this far without a digit.
    if (y.Tam.isEmpty() && y.Kesir.isEmpty())
        return std::nullopt;
    return y;
}

// Writes one fixed form with ".", whatever the settings are: leading zeros go, the fraction stays
// as typed and zero loses its sign. With "," as decimal character, "-007,50" ends up as "-7.50"
// and "-0,00" as "0.00".
QString YazilanSayiMetni(const TYazilanSayi &sayi)
{
    qsizetype bas = 0;
    while (bas < sayi.Tam.size() && sayi.Tam.at(bas) == u'0')
        ++bas;
    const QString tam = sayi.Tam.mid(bas);
    const bool sifir =
        tam.isEmpty() && std::all_of(sayi.Kesir.begin(), sayi.Kesir.end(), [](QChar c) { return c == u'0'; });
    QString metin = sayi.Negatif && !sifir ? QStringLiteral("-") : QString();
    metin += tam.isEmpty() ? QStringLiteral("0") : tam;
    if (!sayi.Kesir.isEmpty())
        metin += u'.' + sayi.Kesir;
    return metin;
}

// tasti tells the two failures apart: false for a text that is no number, true for a number too
// big for Currency. This works because YazilanSayiMetni writes only forms that KatiParaBirimiOku
// can scan, so nothing but the range can fail there. tasti may be null.
bool YazilanTutarOku(const QString &metin, Currency &sonuc, bool *tasti)
{
    if (tasti)
        *tasti = false;
    const std::optional<TYazilanSayi> y = YazilanSayiOku(metin);
    if (!y)
        return false;
    if (KatiParaBirimiOku(YazilanSayiMetni(*y), sonuc, u'.'))
        return true;
    if (tasti)
        *tasti = true;
    return false;
}

// The quoted text is cut to 40 characters so that a very long entry does not swell the message.
QString TutarCokBuyukMesaji(const QString &metin)
{
    const QString m = metin.trimmed();
    return QStringLiteral("Tutar çok büyük: %1").arg(m.size() > 40 ? m.left(40) + QStringLiteral("...") : m);
}

// Applies a separator key to a typed amount. True means that metin and imlec were changed; false
// means that the key has no place there and metin is untouched, although imlec has already been
// clamped to the text.
bool AyracTusuYaz(QString &metin, int &imlec, QChar binlik)
{
    const QChar ondalik = BicimAyarlari().OndalikAyraci;
    imlec = std::clamp(imlec, 0, int(metin.size()));
    const qsizetype konum = metin.indexOf(ondalik);
    if (konum < 0) {
        metin.insert(imlec, ondalik);
        ++imlec;
        return true;
    }
    // "1,234" and a separator key: the first one parted the thousands, where it could stand between groups
    const bool sonda =
        std::all_of(metin.cbegin() + imlec, metin.cend(), [](QChar c) { return c == u')' || c.isSpace(); });
    // The caret must stand right behind three characters after the separator, with nothing but
    // blanks or ")" to its right. With "," as decimal character and "." as binlik, "1,234" and the
    // key then become "1.234,".
    if (imlec != konum + 4 || !sonda)
        return false;
    for (qsizetype k = konum + 1; k < imlec; ++k)
        if (!Rakam(metin.at(k)))
            return false;
    qsizetype bas = konum;
    while (bas > 0 && Rakam(metin.at(bas - 1)))
        --bas;
    // once counts the digits just before the separator. Behind a blank or a thousands separator
    // they must be a full group of three, elsewhere one to three will do: "12 345,678" and
    // "12,345" pass, "12 34,567" does not.
    const qsizetype once = konum - bas;
    const bool grupArasi =
        bas > 0 && (metin.at(bas - 1).isSpace() || metin.at(bas - 1) == BicimAyarlari().BinlikAyraci);
    if (grupArasi ? once != 3 : (once < 1 || once > 3))
        return false;
    metin[konum] = binlik;
    metin.insert(imlec, ondalik);
    ++imlec;
    return true;
}

// ---- Lenient text to number ----

double MetniReeleCevir(const QString &metin)
{
    // Before the decimal character everything but digits and "-" is dropped; behind it the text
    // stays as it is. With ",", "1.234,5" gives 1234.5 and "12 TL" gives 12, but "12,5 TL" gives 0
    // because the strict reader refuses the rest.
    const QChar ondalik = BicimAyarlari().OndalikAyraci;
    const qsizetype konum = metin.indexOf(ondalik);
    const qsizetype onceSon = konum < 0 ? metin.size() : konum;
    QString kalan;
    kalan.reserve(onceSon + 1);
    for (qsizetype i = 0; i < onceSon; ++i) {
        const QChar c = metin.at(i);
        if (Rakam(c) || c == u'-')
            kalan.append(c);
    }
    if (kalan.isEmpty())
        kalan = QStringLiteral("0");
    if (konum >= 0 && konum + 1 < metin.size()) {
        kalan.append(ondalik);
        kalan.append(QStringView(metin).mid(konum + 1));
    }
    double sonuc = 0;
    return KatiReelOku(kalan, sonuc, ondalik) ? sonuc : 0.0;
}

// Follows the counter rule of TamsayiOku, so "(7)" gives -7. A separator or a value beyond 32 bits
// gives 0.
qint32 MetniTamsayiyaCevir(const QString &metin)
{
    qint64 d = 0;
    const bool tamam = TamsayiOku(metin, d);
    return Tamsayi32(d, tamam);
}

qint64 MetniInt64eCevir(const QString &metin)
{
    qint64 d = 0;
    return TamsayiOku(metin, d) ? d : 0;
}

qint32 MetindenTamsayi(const QString &metin)
{
    return MetniTamsayiyaCevir(metin);
}

Currency MetniReeleCevirAyracli(const QString &metin, QChar ondalik)
{
    const QChar bizim = BicimAyarlari().OndalikAyraci;
    QString kalan;
    kalan.reserve(metin.size());
    for (const QChar c : metin) {
        switch (c.unicode()) {
        case u' ':
        case u'#':
        case u'+':
        case u',':
        case u'-':
        case u'.':
        case u'_':
            kalan.append(c);
            break;
        default:
            if (Rakam(c))
                kalan.append(c);
        }
    }
    // The foreign decimal character is replaced by ours, and what stands before it shrinks to
    // digits and "-": with ondalik "." and our ",", "1,234.56" becomes "1234,56". Without this
    // step MetniReeleCevir would take the "," for the decimal character.
    if (!ondalik.isNull() && ondalik != bizim) {
        const qsizetype konum = kalan.indexOf(ondalik);
        if (konum >= 0) {
            // The sign before the foreign decimal character is kept with the digits.
            QString once;
            for (qsizetype i = 0; i < konum; ++i)
                if (Rakam(kalan.at(i)) || kalan.at(i) == u'-')
                    once.append(kalan.at(i));
            // Gives ".5" and "-.5" a whole part, so they become "0,5" and "-0,5" where our
            // character is ",".
            if (once.isEmpty() || once == QLatin1String("-"))
                once += QLatin1Char('0');
            kalan = once + bizim + kalan.mid(konum + 1);
        }
    }
    Currency sonuc;
    return ParaBirimineGuvenli(MetniReeleCevir(kalan), sonuc) ? sonuc : Currency();
}

// ---- Variant to value, lenient ----

qint32 VariantTamsayiyaCevir(const QVariant &deger)
{
    // Works on the text form, so a double of 12.0 gives 12, but 12.5 and a Boolean give 0.
    // DegerdenTamsayi differs: it rounds 12.5, counts a Boolean as 1 or 0 and raises on failure.
    qint64 d = 0;
    const bool tamam = KatiTamsayiOku(DegerdenMetin(deger), d);
    return Tamsayi32(d, tamam);
}

qint64 VariantInt64eCevir(const QVariant &deger)
{
    qint64 d = 0;
    return KatiTamsayiOku(DegerdenMetin(deger), d) ? d : 0;
}

double VariantReeleCevir(const QVariant &deger)
{
    double d = 0;
    return KatiReelOku(DegerdenMetin(deger), d) ? d : 0.0;
}

double VariantDoubleaCevir(const QVariant &deger)
{
    return VariantReeleCevir(deger);
}

// A value that cannot be read or does not fit gives an amount of 0, where DegerdenParaBirimi would
// raise.
Currency VariantParaBirimineCevir(const QVariant &deger)
{
    Currency c;
    return KatiParaBirimiOku(DegerdenMetin(deger), c) ? c : Currency();
}

bool VariantMantiksalaCevir(const QVariant &deger)
{
    // Apart from the two words only a non-zero number is true, so "0" and "abc" are false.
    // DegerdenMantiksal judges texts differently.
    const QString metin = MetniKirp(DegerdenMetin(deger));
    if (metin.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    if (metin.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return false;
    double d = 0;
    return KatiReelOku(metin, d) && d != 0;
}

// Reads with MetniReeleCevir, so a grouped text such as "1.234,5" counts where "," is the decimal
// character; VariantReeleCevir would give 0 for it.
double VariantReeleCevirNullsuz(const QVariant &deger)
{
    return DegerBosMu(deger) ? 0.0 : MetniReeleCevir(DegerdenMetin(deger));
}

// ---- Variant to value, framework set ----

QString DegerdenMetin(const QVariant &deger)
{
    // The common text form behind the variant readers. Reals and amounts get the decimal character
    // that the strict readers expect by default; if the two drift apart, the Variant functions
    // start to return 0 for fractions.
    if (DegerBosMu(deger))
        return QString();
    const int tur = deger.typeId();
    if (tur == QMetaType::QString)
        return deger.toString();
    if (tur == QMetaType::Bool)
        return deger.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    if (TamsayiVariantTuruMu(tur))
        return deger.toString();
    if (ReelVariantTuruMu(tur))
        return ReeliMetneCevir(deger.toDouble());
    if (tur == qMetaTypeId<Currency>())
        return deger.value<Currency>().OndalikMetni(4, BicimAyarlari().OndalikAyraci, 0);
    if (tur == QMetaType::QDate)
        return TarihMetni(deger.toDate());
    if (tur == QMetaType::QDateTime) {
        const QDateTime z = deger.toDateTime();
        QString s = TarihMetni(z.date());
        // Midnight is written as a bare date, and TarihMetniniOku reads a date without a time as
        // 00:00 again.
        if (z.time() != QTime(0, 0))
            s += u' ' + z.time().toString(QStringLiteral("hh:mm:ss")).replace(u':', BicimAyarlari().SaatAyraci);
        return s;
    }
    if (tur == QMetaType::QTime)
        return deger.toTime().toString(QStringLiteral("hh:mm:ss")).replace(u':', BicimAyarlari().SaatAyraci);
    if (tur == QMetaType::QByteArray)
        return QString::fromUtf8(deger.toByteArray());
    if (deger.canConvert<QString>())
        return deger.toString();
    return QString();
}

// Fractions are rounded by Int64Deger. A value beyond 32 bits raises, where VariantTamsayiyaCevir
// gives 0.
qint32 DegerdenTamsayi(const QVariant &deger)
{
    if (DegerBosMu(deger))
        return 0;
    const qint64 d = Int64Deger(deger);
    if (d < std::numeric_limits<qint32>::min() || d > std::numeric_limits<qint32>::max())
        throw VariantDonusumHatasi("Değer 32 bit tamsayı sınırının dışında.");
    return qint32(d);
}

qint64 DegerdenInt64(const QVariant &deger)
{
    return DegerBosMu(deger) ? 0 : Int64Deger(deger);
}

Currency DegerdenParaBirimi(const QVariant &deger)
{
    if (DegerBosMu(deger))
        return Currency();
    if (deger.typeId() == qMetaTypeId<Currency>())
        return deger.value<Currency>();
    Currency c;
    const int tur = deger.typeId();
    if (tur == QMetaType::QString || tur == QMetaType::QByteArray) {
        const QString metin = DegerdenMetin(deger);
        // Texts go to the exact reader and not through a double. If it fails, the second reading
        // only picks the message: a text readable as a real is out of range, any other is no
        // number.
        if (KatiParaBirimiOku(metin, c))
            return c;
        double reel = 0;
        if (KatiReelOku(metin, reel))
            throw VariantDonusumHatasi("Değer para birimi sınırının dışında.");
        throw VariantDonusumHatasi("Değer para birimine çevrilemedi: " + metin.toStdString());
    }
    double reel = 0;
    qint64 tam = 0;
    bool tamMi = false;
    if (!SayisalDeger(deger, reel, tam, tamMi))
        throw VariantDonusumHatasi("Değer para birimine çevrilemedi: " + DegerdenMetin(deger).toStdString());
    if (tamMi) {
        // Tested before scaling, since the raw value is the amount times Olcek; whole amounts up
        // to about 922 trillion fit.
        if (tam > std::numeric_limits<qint64>::max() / Currency::Olcek ||
            tam < std::numeric_limits<qint64>::min() / Currency::Olcek)
            throw VariantDonusumHatasi("Değer para birimi sınırının dışında.");
        return Currency::Tamsayi(tam);
    }
    if (!ParaBirimineGuvenli(reel, c))
        throw VariantDonusumHatasi("Değer para birimi sınırının dışında.");
    return c;
}

QDate DegerdenTarih(const QVariant &deger)
{
    if (DegerBosMu(deger))
        return SifirTarih();
    const int tur = deger.typeId();
    if (tur == QMetaType::QDate)
        return deger.toDate().isValid() ? deger.toDate() : SifirTarih();
    if (tur == QMetaType::QDateTime)
        return deger.toDateTime().isValid() ? deger.toDateTime().date() : SifirTarih();
    if (tur == QMetaType::QString || tur == QMetaType::QByteArray) {
        QDateTime z;
        if (TarihMetniniOku(DegerdenMetin(deger), z))
            return z.date();
        throw VariantDonusumHatasi("Değer tarihe çevrilemedi: " + DegerdenMetin(deger).toStdString());
    }
    double reel = 0;
    qint64 tam = 0;
    bool tamMi = false;
    // SayisalDeger would give a Boolean the value 1 or 0, which would pass as a day number, so it
    // is refused first.
    if (tur == QMetaType::Bool || !SayisalDeger(deger, reel, tam, tamMi))
        throw VariantDonusumHatasi("Değer tarihe çevrilemedi.");
    // Truncation toward zero undoes the counting of GunSayisi on both sides of the zero date:
    // -1.25 gives -1, which is 29.12.1899. The range test below is negated so that NaN is refused
    // as well.
    const double gun = tamMi ? double(tam) : std::trunc(reel);
    if (gun == kBosTarihDegeri)
        return SifirTarih();
    // 01.01.0001 .. 31.12.9999 as days from the zero date.
    if (!(gun >= -693593 && gun <= 2958465))
        throw VariantDonusumHatasi("Tarih değeri geçerli aralığın dışında.");
    return SifirTarih().addDays(qint64(gun));
}

// Takes the lenient way through the text: "(7)" gives -7, where DegerdenTamsayi raises, and a
// double of 12.5 gives 0 because of its separator.
qint32 DegerdenTamsayiMetinle(const QVariant &deger)
{
    return DegerBosMu(deger) ? 0 : MetindenTamsayi(DegerdenMetin(deger));
}

bool DegerdenMantiksal(const QVariant &deger)
{
    if (DegerBosMu(deger))
        return false;
    const int tur = deger.typeId();
    if (tur == QMetaType::Bool)
        return deger.toBool();
    if (TamsayiVariantTuruMu(tur))
        return deger.toLongLong() != 0 || deger.toULongLong() != 0;
    // The content plays no part: "0" and "False" are true, only an empty text is false.
    if (tur == QMetaType::QString || tur == QMetaType::QByteArray || tur == QMetaType::QChar)
        return !DegerdenMetin(deger).isEmpty();
    if (tur == QMetaType::QDate)
        return deger.toDate() != SifirTarih();
    // Only midnight of the zero date counts as false.
    if (tur == QMetaType::QDateTime)
        return GunSayisi(deger.toDateTime()) != 0;
    if (ReelVariantTuruMu(tur))
        return deger.toDouble() != 0;
    if (tur == qMetaTypeId<Currency>())
        return deger.value<Currency>().Ham() != 0;
    return deger.toBool();
}

// ---- Number to text ----

QString ReeliMetneCevir(double deger)
{
    if (!std::isfinite(deger))
        return OzelDeger(deger);
    if (deger == 0)
        return QStringLiteral("0");
    const Onluk o = OnlugaAyir(std::fabs(deger));
    const QChar ondalik = BicimAyarlari().OndalikAyraci;
    QString s;
    if (deger < 0)
        s.append(QLatin1Char('-'));
    // The exponent form starts at 10^15 and applies below 0.00001, so the plain form never needs
    // more integer digits than the 15 that OnlugaAyir delivers. With ",", 1.5e20 gives "1,5E20"
    // and 0.0000025 gives "2,5E-6".
    if (o.us + 1 > 15 || std::fabs(deger) < 1e-5) {
        s.append(QLatin1Char(o.rakamlar[0]));
        if (o.rakamlar.size() > 1)
            s += ondalik + QLatin1String(o.rakamlar.data() + 1, qsizetype(o.rakamlar.size() - 1));
        s += QLatin1Char('E') + QString::number(o.us);
        return s;
    }
    std::string tam, kesir;
    TamVeKesir(o, tam, kesir);
    s += tam.empty() ? QStringLiteral("0") : QString::fromLatin1(tam.data(), qsizetype(tam.size()));
    if (!kesir.empty())
        s += ondalik + QString::fromLatin1(kesir.data(), qsizetype(kesir.size()));
    return s;
}

QString ReeliSifirsizYaz(double deger)
{
    const QString s = ReeliMetneCevir(deger);
    return s == QLatin1String("0") ? QString() : s;
}

QString TamsayiyiGrupluYaz(qint32 deger)
{
    const QString s = QString::number(deger);
    QString sonuc;
    sonuc.reserve(s.size() + s.size() / 3);
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (i > 0 && (s.size() - i) % 3 == 0)
            sonuc.append(QLatin1Char(' '));
        sonuc.append(s.at(i));
    }
    return sonuc;
}

QString SayiyiOndalikliYaz(const QString &bicim, double deger)
{
    if (deger == 0)
        return QString();
    QString s = SayiyiBicimleYaz(bicim, deger);
    // The first character that is neither a digit nor "-" is taken for the decimal character and
    // becomes ".". bicim must therefore not group digits or put literal text before the decimal
    // point.
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (!Rakam(s.at(i)) && s.at(i) != u'-') {
            s[i] = QLatin1Char('.');
            break;
        }
    }
    // A format such as "#.##" writes 0.5 without a whole part; the zero is put back, behind the
    // minus if there is one.
    if (s.startsWith(QLatin1Char('.')))
        s.prepend(QLatin1Char('0'));
    else if (s.startsWith(QLatin1String("-.")))
        s.insert(1, QLatin1Char('0'));
    // Catches small values that rounded away: 0.001 in "0.00" gives an empty text, just as 0 does.
    if (s == QLatin1String("0.") || s == QLatin1String("0.0") || s == QLatin1String("0.00"))
        return QString();
    return s;
}

QString SayiyiBicimleYaz(const QString &bicim, double deger)
{
    if (!std::isfinite(deger))
        return OzelDeger(deger);
    const CozulmusBicim &b = BicimiCoz(bicim);
    // Sections stand for positive, negative and zero values, and an absent or empty one falls back
    // to the first. The negative section marks the sign itself, so no "-" is added: -1.5 in
    // "0.00;(0.00)" gives (1.50).
    int secilen = 0;
    bool eksiYaz = deger < 0;
    if (deger < 0 && b.bolumler.size() > 1 && !b.bolumler.at(1).isEmpty()) {
        secilen = 1;
        eksiYaz = false;
    } else if (deger == 0 && b.bolumler.size() > 2 && !b.bolumler.at(2).isEmpty()) {
        secilen = 2;
    }
    // An empty first section, as in an empty format, means the plain text form.
    if (b.bolumler.at(secilen).isEmpty())
        return ReeliMetneCevir(deger);
    bool sifirCikti = false;
    QString s = KalibaGoreYaz(b.kaliplar.at(size_t(secilen)), std::fabs(deger), sifirCikti);
    // A negative value that rounds to zero is written without its sign.
    if (eksiYaz && !sifirCikti)
        s.prepend(QLatin1Char('-'));
    return s;
}

// ---- Rounding ----

double OndalikYuvarla(int n, double deger)
{
    // -1 rounds to a whole number and 1 to 10 to that many decimals. Any other n returns deger
    // unchanged, 0 included, which TamsayiyaYuvarla handles.
    if (n == -1)
        return std::nearbyint(deger);
    if (n < 1 || n > 10)
        return deger;
    static const double onunKuvveti[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10};
    // The small addend lifts decimal halves that binary stores slightly low: for 1.005 and n 2,
    // (1.005 + 0.000001) * 100 is 100.5001, which rounds to 101 and gives 1.01.
    static const double pay[] = {0, 1e-5, 1e-6, 1e-7, 1e-8, 1e-9, 1e-10, 1e-11, 1e-12, 1e-13, 1e-14};
    return std::nearbyint((deger + pay[n]) * onunKuvveti[n]) / onunKuvveti[n];
}

// By default a half goes to the even neighbour, so 2.5 gives 2. A result outside the qint64 range
// gives 0.
qint64 YuvarlayipTamsayiyaCevir(double deger)
{
    return TamKisim(OndalikYuvarla(-1, deger));
}

double TamsayiyaYuvarla(int n, double deger)
{
    // n 0 rounds a half away from zero: 2.5 gives 3 and -2.5 gives -3, where OndalikYuvarla with
    // -1 gives 2 and -2.
    if (n != 0)
        return OndalikYuvarla(n, deger);
    if (!std::isfinite(deger))
        return deger;
    // Rounded on the value's 15-digit decimal form, as the "0" format writes it.
    Onluk o = OnlugaAyir(std::fabs(deger));
    BasamakaYuvarla(o, o.us + 1);
    std::string tam, kesir;
    TamVeKesir(o, tam, kesir);
    double sonuc = 0;
    // tam is empty when the value rounded to zero, and sonuc then keeps its 0.
    if (!tam.empty())
        AsciiReel(tam, sonuc);
    return deger < 0 ? -sonuc : sonuc;
}

double KatinaYuvarla(double deger, double adim)
{
    if (adim <= 1)
        return deger;
    // The first digit of the step picks the rule. A step starting with 1 rounds to the nearest
    // multiple: 1260 by 100 gives 1300. Other steps cut toward zero: 1290 by 50 gives 1250.
    if (ReeliMetneCevir(adim).startsWith(QLatin1Char('1')))
        return adim * TamsayiyaYuvarla(0, deger / adim);
    return adim * std::trunc(deger / adim);
}

qint64 TamKisim(double deger)
{
    // Cuts toward zero, so -2.7 gives -2. The range is tested before the cast because converting a
    // double that does not fit is undefined in C++; such values and NaN give 0.
    const double t = std::trunc(deger);
    if (!std::isfinite(t) || t >= 9.2233720368547758e18 || t < -9.2233720368547758e18)
        return 0;
    return qint64(t);
}

// A million old lira make one new lira, kept to two decimals: 1234567 gives 1.23.
Currency EskiTLdenYeniTLye(double deger)
{
    return Currency::Ondalikli(OndalikYuvarla(2, deger / 1000000.0));
}

Currency EskiTLdenYeniTLye(Currency deger)
{
    // kuruş of the new lira = raw value / 10^8
    constexpr qint64 bolen = 100000000;
    const qint64 h = deger.Ham();
    qint64 kurus = h / bolen;
    // Integer arithmetic with a half going to the even kuruş: 15000 old lira are 1.5 kuruş and
    // give 2, and 25000 are 2.5 and also give 2. Doubling the remainder avoids a fraction in the
    // comparison.
    const qint64 kalan = h % bolen, iki = 2 * (kalan < 0 ? -kalan : kalan);
    if (iki > bolen || (iki == bolen && kurus % 2 != 0))
        kurus += h < 0 ? -1 : 1;
    return Currency::HamDegerden(kurus * 100);
}

Currency TutariKatinaYuvarla(Currency tutar, qint64 adim)
{
    if (adim <= 1)
        return tutar;
    const qint64 adimHam = adim * Currency::Olcek;
    const qint64 h = tutar.Ham();
    qint64 kat = h / adimHam;
    // The same first-digit rule as in KatinaYuvarla, on the raw value: 1250 by 100 goes up to
    // 1300, a half moving away from zero, while 1290 by 50 stays at 1250.
    if (QString::number(adim).startsWith(u'1')) {
        const qint64 kalan = h % adimHam;
        if (2 * (kalan < 0 ? -kalan : kalan) >= adimHam)
            kat += h < 0 ? -1 : 1;
    }
    return Currency::Tamsayi(kat * adim);
}

Currency TutariOndaligaYuvarla(Currency tutar, int ondalik)
{
    if (ondalik >= 4)
        return tutar;
    // adim is the raw size of the last decimal kept: 100 for two decimals, 10000 for none, and a
    // negative ondalik counts as none. 1.2350 has raw value 12350, so kat is 123 with remainder
    // 50, and the result is 1.24.
    qint64 adim = 1;
    for (int i = std::max(ondalik, 0); i < 4; ++i)
        adim *= 10;
    const qint64 ham = tutar.Ham();
    qint64 kat = ham / adim;
    const qint64 kalan = ham % adim;
    // on the fixed point itself, so no binary fraction can tip a half
    if (2 * (kalan < 0 ? -kalan : kalan) >= adim)
        kat += ham < 0 ? -1 : 1;
    qint64 sonuc = 0;
    // Rounding up near the highest amount can pass 64 bits, so the product is checked before it
    // becomes an amount.
    if (__builtin_mul_overflow(kat, adim, &sonuc))
        Currency::TasmaHatasi();
    return Currency::HamDegerden(sonuc);
}

// ---- Money and percentage helpers ----

double MutlakDeger(double deger)
{
    return std::fabs(deger);
}

void ReelArttir(double &degisken, double artis)
{
    degisken += artis;
}

void Int64Arttir(qint64 &degisken, qint64 artis)
{
    degisken += artis;
}

// 18 percent gives the factor 1.18.
double YuzdeyiKatsayiyaCevir(double yuzde)
{
    return yuzde / 100 + 1;
}

// p percent of q: 18 of 200 gives 36.
double YuzdesiniAl(double p, double q)
{
    return p / 100 * q;
}

// What percentage p is of q: 50 of 200 gives 25. A q of 0 gives 0 and avoids the division.
double YuzdeOraniniBul(double p, double q)
{
    return q == 0 ? 0.0 : p / q * 100;
}

int EnKucukTamsayi(int a, int b)
{
    return std::min(a, b);
}

int EnBuyukTamsayi(int a, int b)
{
    return std::max(a, b);
}

double EnKucukReel(double a, double b)
{
    return std::min(a, b);
}

double EnBuyukReel(double a, double b)
{
    return std::max(a, b);
}

Currency PozitifFark(Currency a, Currency b)
{
    const Currency fark = a - b;
    return fark > Currency() ? fark : Currency();
}

Currency NullGuvenliFark(Currency a, Currency b)
{
    return a - b;
}

// Both amounts must be above zero. If either is not, the result is 0 and not the smaller amount.
Currency PozitifEnKucuk(Currency a, Currency b)
{
    if (a > Currency() && b > Currency())
        return std::min(a, b);
    return Currency();
}

Currency BuyukOlani(Currency a, Currency b)
{
    return std::max(a, b);
}

Currency NegatifseSifir(Currency deger)
{
    return deger > Currency() ? deger : Currency();
}

double NegatifseSifirReel(double deger)
{
    return deger < 0 ? 0.0 : deger;
}

double SifirsaBir(double deger)
{
    return deger == 0 ? 1.0 : deger;
}

double ReeleCevir(double deger)
{
    return deger;
}

namespace {

double KullanilanOran(double oran, double carpan)
{
    return carpan > 0 ? oran * carpan : oran;
}

} // namespace

// Takes the tax out of an amount that contains it: 118 at 18 percent is 118 / 1.18 = 100.
Currency VergiDahilTutardanMatrah(Currency tutar, double oran, double carpan)
{
    return Currency::Ondalikli(tutar.Ondalik() / (KullanilanOran(oran, carpan) / 100 + 1));
}

// Finds the base from the tax alone: 18 at 18 percent gives 100. A rate of 0 says nothing about
// the base and would divide by zero, so the result is 0.
Currency VergiTutarindanMatrah(Currency vergi, double oran, double carpan)
{
    const double r = KullanilanOran(oran, carpan);
    return r == 0 ? Currency() : Currency::Ondalikli(vergi.Ondalik() * 100 / r);
}

// Goes from the base to its tax: 200 at 18 percent gives 36, or 18 with a carpan of 0.5.
Currency MatrahtanVergiTutari(Currency matrah, double oran, double carpan)
{
    return Currency::Ondalikli(matrah.Ondalik() * KullanilanOran(oran, carpan) / 100);
}

// ---- Other ----

bool SayiMi(const QString &metin)
{
    // Looks at the characters only, so "1-2" passes, while a decimal character or a blank inside
    // does not. True does not promise that KatiTamsayiOku can read the text.
    const QString m = MetniKirp(metin);
    if (m.isEmpty())
        return false;
    for (const QChar c : m)
        if (!Rakam(c) && c != u'+' && c != u'-')
            return false;
    return true;
}

int SutunHarfiniIndekseCevir(const QString &metin)
{
    const QString m = MetniKirp(metin);
    if (m.isEmpty())
        return 0;
    bool rakamlar = true;
    for (const QChar c : m)
        rakamlar = rakamlar && Rakam(c);
    // A text of digits is taken as the column number itself, without the limit of 256 that applies
    // to letters; one too big for int gives 0.
    if (rakamlar) {
        bool tamam = false;
        const int d = m.toInt(&tamam);
        return tamam ? d : 0;
    }
    int sonuc = 0;
    for (const QChar c : m) {
        // Plain A-Z upper case: column letters are never Turkish, so "i" is column I.
        const char16_t u = c.unicode() >= u'a' && c.unicode() <= u'z' ? char16_t(c.unicode() - 32) : c.unicode();
        if (u < u'A' || u > u'Z')
            return 0;
        // Letters are digits of base 26 counted from 1: "AB" is 1 * 26 + 2 = 28 and "IV" is 9 * 26
        // + 22 = 256, the last column accepted. Testing the limit at each letter also keeps long
        // texts from overflowing.
        sonuc = sonuc * 26 + (u - u'A' + 1);
        if (sonuc > 256)
            return 0;
    }
    return sonuc;
}
