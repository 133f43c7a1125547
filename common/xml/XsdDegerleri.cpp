/*
 * Turns program values into the texts of XML Schema simple types and reads such texts back. Text
 * writers escape markup and then treat white space; number writers meet in XsdDecimalYaz; date
 * writers go through esnekTarih for a date alone or katiTarihSaat when the time counts. Readers
 * take dates and times apart by fixed character positions with parca, karakter and parcaOku. The
 * ISO date and time readers answer an unreadable text with the zero date or midnight, while
 * XsdTarihTipiOku and XsdDecimalOku can raise. No state is kept here, but number output and the
 * reading of time texts depend on the separators in BicimAyarlari.
 */
#include "common/xml/XsdDegerleri.h"

#include "common/BicimAyarlari.h"
#include "common/Cevirmeler_Metin.h"
#include "common/Cevirmeler_Sayi.h"
#include "common/Cevirmeler_Tarih.h"

#include <climits>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The one number formatter, with "." for whatever decimal separator the settings hold (the patterns used here
// have no grouping).
QString noktaliBicimle(const QString &bicim, double deger)
{
    QString sonuc = SayiyiBicimleYaz(bicim, deger);
    const QChar ayrac = BicimAyarlari().OndalikAyraci;
    if (ayrac != u'.')
        sonuc.replace(ayrac, u'.');
    return sonuc;
}

bool bosluk(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

// A whole number piece as the framework reads it: blank is 0; when the plain reading fails, "-" and the digits.
bool parcaOku(const QString &parca, int &sonuc)
{
    if (MetniKirp(parca).isEmpty()) {
        sonuc = 0;
        return true;
    }
    qint64 d = 0;
    if (!KatiTamsayiOku(parca, d)) {
        // Second reading: "12a" becomes 12. A piece with neither digit nor "-" counts as 0 and
        // still succeeds, so callers have to reject a 0 that makes no sense, as the date readers
        // do for the year.
        QString kalan;
        for (const QChar c : parca)
            if (c == u'-' || (c >= u'0' && c <= u'9'))
                kalan.append(c);
        if (kalan.isEmpty()) {
            sonuc = 0;
            return true;
        }
        if (!KatiTamsayiOku(kalan, d))
            return false;
    }
    // Checked before narrowing, so a number too large for int is a failure and not a wrapped
    // value.
    if (d < INT_MIN || d > INT_MAX)
        return false;
    sonuc = int(d);
    return true;
}

// 1-based characters from..to.
QString parca(const QString &metin, int bas, int son)
{
    // Positions 6..7 become mid(5, 2). Past the end of a short text the piece is shorter or empty,
    // and parcaOku reads an empty one as 0.
    return metin.mid(bas - 1, son - bas + 1);
}

// The 1-based character, or a null character past the end, so that a separator test on a short
// text simply fails. konum must be at least 1.
QChar karakter(const QString &metin, int konum)
{
    return konum <= metin.size() ? metin.at(konum - 1) : QChar();
}

// Midnight of the zero date: the result for an empty value and for a date and time that cannot be
// read.
QDateTime sifirZaman()
{
    return QDateTime(SifirTarih(), QTime(0, 0));
}

// The strict conversion of a value to a date and time: dates and times as they are, numbers as days from the
// zero date, texts as a date with an optional time after a blank, or a time alone. Raises for a text that is
// neither.
QDateTime katiTarihSaat(const QVariant &deger)
{
    if (DegerBosMu(deger))
        return sifirZaman();
    switch (deger.typeId()) {
    case QMetaType::QDateTime:
        return deger.toDateTime().isValid() ? deger.toDateTime() : sifirZaman();
    case QMetaType::QDate:
        return QDateTime(DegerdenTarih(deger), QTime(0, 0));
    case QMetaType::QTime:
        return QDateTime(SifirTarih(), deger.toTime().isValid() ? deger.toTime() : QTime(0, 0));
    case QMetaType::QString: {
        const QString m = MetniKirp(deger.toString());
        const QChar saatAyraci = BicimAyarlari().SaatAyraci;
        const qsizetype b = m.indexOf(u' ');
        const QString tarihKismi = b < 0 ? m : m.left(b);
        const QString saatKismi = b < 0 ? QString() : MetniKirp(m.mid(b + 1));
        auto saatOku = [&](const QString &s) {
            const QStringList p = s.split(saatAyraci);
            int hms[3] = {0, 0, 0};
            // Hour and minute are required; missing seconds stay 0, so with ":" as separator
            // "14:30" is 14:30:00.
            if (p.size() < 2 || p.size() > 3)
                throw VariantDonusumHatasi("Değer tarih ve saate çevrilemedi: " + m.toStdString());
            for (qsizetype i = 0; i < p.size(); ++i) {
                bool tamam = false;
                hms[i] = p.at(i).trimmed().toInt(&tamam);
                if (!tamam)
                    throw VariantDonusumHatasi("Değer tarih ve saate çevrilemedi: " + m.toStdString());
            }
            const QTime t(hms[0], hms[1], hms[2]);
            if (!t.isValid())
                throw VariantDonusumHatasi("Değer tarih ve saate çevrilemedi: " + m.toStdString());
            return t;
        };
        // Tested before the date conversion, which would otherwise be handed a time. A text with a
        // blank never comes here: its first part is taken as a date.
        if (b < 0 && tarihKismi.contains(saatAyraci))
            return QDateTime(SifirTarih(), saatOku(tarihKismi));
        const QDate tarih = DegerdenTarih(tarihKismi);
        return QDateTime(tarih, saatKismi.isEmpty() ? QTime(0, 0) : saatOku(saatKismi));
    }
    default:
        break;
    }
    // A number of days; the fraction is the time of day.
    const QDate tarih = DegerdenTarih(deger);
    double gun = VariantReeleCevir(deger);
    // The fraction counts forward from midnight for negative numbers too: -1.25 gives 0.25, which
    // is 21600000 ms or 06:00.
    double kesir = std::fabs(gun - std::trunc(gun));
    const qint64 ms = std::llround(kesir * 86400000.0);
    // A fraction just below 1 can round up to 86400000 ms, a full day; the cap holds it at
    // 23:59:59.999 so that the date does not move on.
    return QDateTime(tarih, QTime(0, 0)).addMSecs(std::min<qint64>(ms, 86399999));
}

// The conversion for writers that need only the date; it does not pass through the strict text
// rules of katiTarihSaat.
QDate esnekTarih(const QVariant &deger)
{
    return VariantTariheCevir(deger);
}

QString iki(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

} // namespace

// ---- Basic steps ----

QString XmlKarakterleriniKodla(const QString &metin)
{
    // One pass over the source characters, so the ampersands it writes are not escaped again. A
    // second call on the result would escape them, so a text must go through once only. The
    // apostrophe is left as it is.
    QString sonuc;
    sonuc.reserve(metin.size());
    for (const QChar c : metin) {
        switch (c.unicode()) {
        case u'"':
            sonuc += u"&quot;"_s;
            break;
        case u'&':
            sonuc += u"&amp;"_s;
            break;
        case u'<':
            sonuc += u"&lt;"_s;
            break;
        case u'>':
            sonuc += u"&gt;"_s;
            break;
        default:
            sonuc += c;
        }
    }
    return sonuc;
}

// Each white space character becomes one blank, so the length stays the same and runs are kept.
QString XsdBoslukDegistir(const QString &metin)
{
    QString sonuc = metin;
    for (QChar &c : sonuc)
        if (bosluk(c))
            c = u' ';
    return sonuc;
}

QString XsdBoslukDaralt(const QString &metin)
{
    QString sonuc;
    sonuc.reserve(metin.size());
    bool bekleyen = false;
    for (const QChar c : metin) {
        if (bosluk(c)) {
            // A blank is only noted here and written before the next visible character. Leading
            // ones are dropped because nothing has been written yet, trailing ones because nothing
            // follows: "  a \t b " becomes "a b".
            bekleyen = !sonuc.isEmpty();
            continue;
        }
        if (bekleyen)
            sonuc += u' ';
        bekleyen = false;
        sonuc += c;
    }
    return sonuc;
}

// ---- Writers ----

QString XsdStringYaz(const QVariant &deger, int facet)
{
    const QString metin = XmlKarakterleriniKodla(DegerdenMetin(deger));
    // Any facet other than these two keeps the white space untouched.
    switch (facet) {
    case xbDegistir:
        return XsdBoslukDegistir(metin);
    case xbDaralt:
        return XsdBoslukDaralt(metin);
    default:
        return metin;
    }
}

QString XsdNormalizedStringYaz(const QVariant &deger)
{
    return XsdStringYaz(deger, xbDegistir);
}

// Gives the same text as XsdStringYaz with xbDaralt, since collapsing already treats tabs and line
// ends as blanks.
QString XsdTokenYaz(const QVariant &deger)
{
    return XsdBoslukDaralt(XsdBoslukDegistir(XmlKarakterleriniKodla(DegerdenMetin(deger))));
}

QString XsdLanguageYaz(const QVariant &deger)
{
    return XsdTokenYaz(deger);
}

QString XsdNmtokenYaz(const QVariant &deger)
{
    return XsdTokenYaz(deger);
}

QString XsdNameYaz(const QVariant &deger)
{
    return XsdTokenYaz(deger);
}

QString XsdQNameYaz(const QVariant &deger)
{
    return XsdStringYaz(deger, xbDaralt);
}

QString XsdNotationYaz(const QVariant &deger)
{
    return XsdStringYaz(deger, xbDaralt);
}

QString XsdAnyUriYaz(const QVariant &deger)
{
    return XsdStringYaz(deger, xbDaralt);
}

// No bytes are encoded here: the value must already hold its hexadecimal text. The same goes for
// the Base64 text in XsdBase64BinaryYaz and the duration text in XsdDurationYaz.
QString XsdHexBinaryYaz(const QVariant &deger)
{
    return XsdStringYaz(deger, xbDaralt);
}

QString XsdBase64BinaryYaz(const QVariant &deger)
{
    return XsdStringYaz(deger, xbDaralt);
}

QString XsdDurationYaz(const QVariant &deger)
{
    return XsdStringYaz(deger, xbDaralt);
}

QString XsdDecimalYaz(const QVariant &deger, int n, bool zorunlu)
{
    const double d = VariantReeleCevir(deger);
    // n is the number of decimals, at most 29; below 1 there is no point at all. For n = 2 kesir
    // is ".00" and the pattern "0.00".
    n = std::min(n, 29);
    const QString kesir = n < 1 ? QString() : u"."_s + QString(n, u'0');
    if (d != 0)
        return noktaliBicimle(n < 1 ? u"#"_s : u"0"_s + kesir, d);
    // Only an exact zero comes here. With n = 2 it is "0.00" when zorunlu is set, otherwise an
    // empty text, which lets the caller tell that there is nothing to write.
    return zorunlu ? u"0"_s + kesir : QString();
}

// The integer writers below all end here through one another, without testing the range of their
// own type; the value has to fit it already.
QString XsdIntegerYaz(const QVariant &deger, bool zorunlu)
{
    return XsdDecimalYaz(deger, 0, zorunlu);
}

QString XsdNonPositiveIntegerYaz(const QVariant &deger, bool zorunlu)
{
    return XsdIntegerYaz(deger, zorunlu);
}

QString XsdNegativeIntegerYaz(const QVariant &deger)
{
    // Zero does not belong to this type, so it is never forced out: it gives an empty text.
    // XsdPositiveIntegerYaz does the same.
    return XsdNonPositiveIntegerYaz(deger, false);
}

QString XsdLongYaz(const QVariant &deger, bool zorunlu)
{
    return XsdIntegerYaz(deger, zorunlu);
}

QString XsdIntYaz(const QVariant &deger, bool zorunlu)
{
    return XsdLongYaz(deger, zorunlu);
}

QString XsdShortYaz(const QVariant &deger, bool zorunlu)
{
    return XsdIntYaz(deger, zorunlu);
}

QString XsdByteYaz(const QVariant &deger, bool zorunlu)
{
    return XsdShortYaz(deger, zorunlu);
}

QString XsdNonNegativeIntegerYaz(const QVariant &deger, bool zorunlu)
{
    return XsdIntegerYaz(deger, zorunlu);
}

QString XsdPositiveIntegerYaz(const QVariant &deger)
{
    return XsdNonNegativeIntegerYaz(deger, false);
}

QString XsdUnsignedLongYaz(const QVariant &deger, bool zorunlu)
{
    return XsdNonNegativeIntegerYaz(deger, zorunlu);
}

QString XsdUnsignedIntYaz(const QVariant &deger, bool zorunlu)
{
    return XsdUnsignedLongYaz(deger, zorunlu);
}

QString XsdUnsignedShortYaz(const QVariant &deger, bool zorunlu)
{
    return XsdUnsignedIntYaz(deger, zorunlu);
}

QString XsdUnsignedByteYaz(const QVariant &deger, bool zorunlu)
{
    return XsdUnsignedShortYaz(deger, zorunlu);
}

QString XsdDoubleYaz(const QVariant &deger, int n, bool zorunlu)
{
    return XsdDecimalYaz(deger, n, zorunlu);
}

QString XsdFloatYaz(const QVariant &deger, int n, bool zorunlu)
{
    return XsdDecimalYaz(deger, n, zorunlu);
}

QString XsdBooleanYaz(const QVariant &deger)
{
    return VariantMantiksalaCevir(deger) ? u"true"_s : u"false"_s;
}

QString XsdDateYaz(const QVariant &deger)
{
    return esnekTarih(deger).toString(u"yyyy-MM-dd"_s);
}

// An empty value gives the zero date at midnight, not an empty text. Fractions of a second and a
// time zone are not written.
QString XsdDateTimeYaz(const QVariant &deger)
{
    return katiTarihSaat(deger).toString(u"yyyy-MM-dd'T'HH:mm:ss"_s);
}

QString XsdTarihTipiYaz(const QVariant &deger)
{
    // Must come before the strict conversion, which turns an empty value into the zero date and
    // would have it written as a real one. A filled date gives eight digits: 5 March 2024 is
    // "05032024".
    if (!TarihDoluMu(esnekTarih(deger)))
        return QString();
    return katiTarihSaat(deger).date().toString(u"ddMMyyyy"_s);
}

QString XsdTimeYaz(const QVariant &deger)
{
    return katiTarihSaat(deger).time().toString(u"HH:mm:ss"_s);
}

QString XsdGYearMonthYaz(const QVariant &deger)
{
    return esnekTarih(deger).toString(u"yyyy-MM"_s);
}

// The two leading dashes stand for the absent year: 5 March is "--03-05". XsdGMonthYaz gives
// "--03" and XsdGDayYaz "---05" for the same day.
QString XsdGMonthDayYaz(const QVariant &deger)
{
    return u"--"_s + esnekTarih(deger).toString(u"MM-dd"_s);
}

QString XsdGYearYaz(const QVariant &deger)
{
    return esnekTarih(deger).toString(u"yyyy"_s);
}

QString XsdGMonthYaz(const QVariant &deger)
{
    return u"--"_s + iki(esnekTarih(deger).month());
}

QString XsdGDayYaz(const QVariant &deger)
{
    return u"---"_s + iki(esnekTarih(deger).day());
}

// ---- Readers ----

QString XsdMetinOku(const QString &metin)
{
    // Escapes are not turned back here, so the text has to come from a parser that has already
    // resolved them.
    return metin;
}

// The comparison is exact: "TRUE", an empty text or one with blanks around it is false.
bool XsdBooleanOku(const QString &metin)
{
    return metin == u"true"_s || metin == u"1"_s;
}

QDate XsdDateOku(const QString &metin)
{
    int yil = 0, ay = 0, gun = 0;
    // Only the first ten characters are looked at; whatever follows them is ignored.
    if (karakter(metin, 5) != u'-' || karakter(metin, 8) != u'-' || !parcaOku(parca(metin, 1, 4), yil) ||
        !parcaOku(parca(metin, 6, 7), ay) || !parcaOku(parca(metin, 9, 10), gun))
        return SifirTarih();
    const QDate tarih(yil, ay, gun);
    // A piece such as "-001" reads as a negative year, which QDate accepts, hence the test on yil.
    // A day outside the calendar such as 2023-02-30 fails isValid.
    return yil >= 1 && tarih.isValid() ? tarih : SifirTarih();
}

namespace {

bool saatOku(const QString &metin, int bas, QTime &sonuc, bool kalanMilisaniye)
{
    // bas is the position of the hour; ":" follow at bas + 2 and bas + 5.
    int saat = 0, dakika = 0, saniye = 0, milisaniye = 0;
    // With bas = 12, as in a date and time, the colons are at 14 and 17 and the seconds at 18..19.
    if (karakter(metin, bas + 2) != u':' || karakter(metin, bas + 5) != u':' ||
        !parcaOku(parca(metin, bas, bas + 1), saat) || !parcaOku(parca(metin, bas + 3, bas + 4), dakika) ||
        !parcaOku(parca(metin, bas + 6, bas + 7), saniye))
        return false;
    if (kalanMilisaniye && karakter(metin, bas + 8) == u'.') {
        const QString ms = metin.mid(bas + 8);
        if (ms.isEmpty() || !parcaOku(ms, milisaniye))
            return false;
    }
    // QTime refuses values out of range, 24:00:00 among them. sonuc is written only on success, so
    // a failed call leaves the caller's time unchanged.
    const QTime t(saat, dakika, saniye, milisaniye);
    if (!t.isValid())
        return false;
    sonuc = t;
    return true;
}

} // namespace

QDateTime XsdDateTimeOku(const QString &metin)
{
    if (karakter(metin, 11) != u'T')
        return sifirZaman();
    const QDate tarih = XsdDateOku(metin.left(10));
    QTime saat;
    // XsdDateOku returns the zero date both for a failure and for the zero date itself. Comparing
    // the text tells them apart: a real 1899-12-30 keeps its time, an unreadable date does not.
    if (tarih == SifirTarih() && metin.left(10) != u"1899-12-30"_s)
        return sifirZaman();
    if (!saatOku(metin, 12, saat, true))
        return sifirZaman();
    return QDateTime(tarih, saat);
}

QTime XsdTimeOku(const QString &metin)
{
    QTime saat;
    // Unreadable text gives midnight, which the caller cannot tell from a real 00:00:00.
    return saatOku(metin, 1, saat, true) ? saat : QTime(0, 0);
}

QDate XsdTarihTipiOku(const QString &metin)
{
    // A text of the wrong form counts as no date, but eight digits that name no calendar day raise
    // below: "31022024" is an error, not the zero date.
    if (metin.size() != 8 || !SayiMi(metin))
        return SifirTarih();
    int gun = 0, ay = 0, yil = 0;
    if (!parcaOku(parca(metin, 1, 2), gun) || !parcaOku(parca(metin, 3, 4), ay) || !parcaOku(parca(metin, 5, 8), yil))
        throw VariantDonusumHatasi("Tarih metni okunamadı: " + metin.toStdString());
    const QDate tarih(yil, ay, gun);
    if (yil < 1 || !tarih.isValid())
        throw TarihDonusumHatasi("Geçersiz tarih: " + metin.toStdString());
    return tarih;
}

double XsdDecimalOku(const QString &metin)
{
    if (metin.isEmpty() || metin == u"0"_s)
        return 0;
    double d = 0;
    // The point is fixed whatever the settings hold, matching what noktaliBicimle writes. An empty
    // text was already taken as 0; any other that cannot be read raises.
    if (!KatiReelOku(metin, d, u'.'))
        throw VariantDonusumHatasi("Sayıya çevrilemedi: " + metin.toStdString());
    return d;
}
