/*
 * Splits, trims, wraps, matches and inspects text in plain walks over its characters, without
 * regular expressions or locale. Bol does the splitting for AyraclaraGoreBol and KelimelereAyir,
 * while BoslukVeNoktadanAyir has a walk of its own that treats blank and dot differently and feeds
 * MetniSatirlaraBol. The parts of both walks pass through MetniKirp, so they carry no outer
 * blanks. YildizliMaskeUyar takes off the outer stars and leaves the comparison to YerindeUyar.
 */
#include "common/Cevirmeler_Metin.h"

#include <algorithm>

namespace {

bool Rakam(QChar c)
{
    // Only 0-9 count, whereas QChar::isDigit would also accept the digits of other scripts.
    return c >= u'0' && c <= u'9';
}

// The walk shared by the separator splitters: a part ends at each separator and at the last character.
template <typename AyiracMi> QStringList Bol(const QString &metin, AyiracMi ayiracMi, bool bosVerme, bool ayiracDahil)
{
    QStringList sonuc;
    if (metin.isEmpty())
        return sonuc;
    const auto ekle = [&](const QString &parca) {
        // Trimmed before the test, so a part made of blanks counts as empty.
        const QString kirpik = MetniKirp(parca);
        if (!bosVerme || !kirpik.isEmpty())
            sonuc.append(kirpik);
    };
    qsizetype bas = 0;
    const qsizetype son = metin.size() - 1;
    for (qsizetype i = 0; i <= son; ++i) {
        if (ayiracMi(metin.at(i))) {
            // With ayiracDahil the separator closes its own part: "a;b" gives "a;" and "b". A
            // blank used as separator is trimmed off again in ekle.
            ekle(metin.mid(bas, i - bas + (ayiracDahil ? 1 : 0)));
            bas = i + 1;
        }
        // Also runs when the last character is a separator. bas then equals the length and the
        // part is empty: "a;" gives "a" and "", the latter dropped with bosVerme.
        if (i == son)
            ekle(metin.mid(bas));
    }
    // A text that is not empty yields at least one entry: ";;" split at ";" with bosVerme comes
    // back as ";;".
    if (sonuc.isEmpty())
        sonuc.append(MetniKirp(metin));
    return sonuc;
}

bool YerindeUyar(const QString &metin, qsizetype konum, QStringView govde)
{
    // Keeps the at() calls below inside the text. Text beyond the body is ignored, so a caller
    // wanting a full match must compare lengths itself.
    if (konum + govde.size() > metin.size())
        return false;
    for (qsizetype k = 0; k < govde.size(); ++k) {
        const QChar m = govde.at(k);
        // A star inside the body stands for exactly one character, like "?": the mask "a*c" fits
        // "abc" but not "abbc". Letter case counts.
        if (m != u'?' && m != u'*' && m != metin.at(konum + k))
            return false;
    }
    return true;
}

bool HepsiRakam(const QString &metin)
{
    // True for an empty text, so a caller that needs a number has to test for empty as well.
    return std::all_of(metin.cbegin(), metin.cend(), Rakam);
}

} // namespace

QString MetniKirp(const QString &metin)
{
    qsizetype bas = 0;
    qsizetype son = metin.size();
    // Everything up to U+0020 goes, tabs and line ends included. A no-break space stays, unlike
    // with QString::trimmed.
    while (bas < son && metin.at(bas).unicode() <= u' ')
        ++bas;
    while (son > bas && metin.at(son - 1).unicode() <= u' ')
        --son;
    return (bas == 0 && son == metin.size()) ? metin : metin.mid(bas, son - bas);
}

QStringList AyraclaraGoreBol(const QString &metin, const QString &ayiraclar, bool bosVerme, bool ayiracDahil)
{
    // Each character of ayiraclar is a separator by itself. With none given, the whole trimmed
    // text is the only part.
    return Bol(
        metin, [&](QChar c) { return ayiraclar.contains(c); }, bosVerme, ayiracDahil);
}

QStringList MetniAyir(const QString &metin, const QString &ayiraclar, bool bosVerme)
{
    return AyraclaraGoreBol(metin, ayiraclar, bosVerme, false);
}

QStringList KelimelereAyir(const QString &metin)
{
    const auto ayiracMi = [](QChar c) {
        const char16_t k = c.unicode();
        // "/" is left out of the separators so that numbers such as "12/A" hold together:
        // "12/A-3_b" gives "12/A", "3" and "b".
        return (k < u'0' && k != u'/') || (k >= u':' && k <= u'@') || k == u'\\' || k == u'_';
    };
    return Bol(metin, ayiracMi, true, false);
}

QStringList BoslukVeNoktadanAyir(const QString &metin)
{
    QStringList sonuc;
    const auto ekle = [&](const QString &parca) {
        const QString kirpik = MetniKirp(parca);
        if (!kirpik.isEmpty())
            sonuc.append(kirpik);
    };
    qsizetype bas = 0;
    for (qsizetype i = 0; i < metin.size(); ++i) {
        // A blank disappears, but a dot stays with the word before it: "Dr.Ali Can" gives "Dr.",
        // "Ali" and "Can".
        if (metin.at(i) == u' ') {
            ekle(metin.mid(bas, i - bas));
            bas = i + 1;
        } else if (metin.at(i) == u'.') {
            ekle(metin.mid(bas, i - bas + 1));
            bas = i + 1;
        }
    }
    ekle(metin.mid(bas));
    return sonuc;
}

QString FazlaBosluklariSil(const QString &metin)
{
    // Punctuation that KelimelereAyir splits at goes too: "a - b,c" gives "a b c".
    return KelimelereAyir(metin).join(u' ');
}

QStringList MetniSatirlaraBol(const QString &metin, int genislik)
{
    const qsizetype n = std::max(genislik, 0);
    QStringList satirlar;
    QString satir;
    for (const QString &kelime : BoslukVeNoktadanAyir(metin)) {
        // The blank after the previous word is part of the count. With width 7, "ali " and "veli"
        // make 8, so "ali veli can" becomes "ali ", "veli " and "can ".
        if (satir.size() + kelime.size() > n) {
            satirlar.append(satir.left(n));
            satir = kelime.left(n);
        } else {
            satir += kelime;
        }
        // After a dot no blank is added, so "A. B" is put together as "A.B".
        if (satir.size() < n && !satir.endsWith(u'.'))
            satir += u' ';
    }
    // Runs for an empty text too, so the list holds at least one line.
    satirlar.append(satir.left(n));
    return satirlar;
}

bool YildizliMaskeUyar(const QString &metin, const QString &maske)
{
    if (maske.isEmpty() || maske == u"*" || maske == u"**")
        return true;
    const bool basta = maske.startsWith(u'*');
    const bool sonda = maske.endsWith(u'*');
    const QStringView m(maske);
    if (basta && !sonda) {
        const QStringView govde = m.mid(1);
        for (qsizetype p = 0; p + govde.size() <= metin.size(); ++p) {
            if (YerindeUyar(metin, p, govde))
                return p + govde.size() == metin.size();
        }
        return false;
    }
    // With a star only at the end, the rest must fit at position 0: "ab*" fits "ab" and "abc".
    if (sonda && !basta)
        return YerindeUyar(metin, 0, m.chopped(1));
    if (basta && sonda) {
        const QStringView govde = m.mid(1, m.size() - 2);
        // The body may stand anywhere: "*b?*" fits "abc" at position 1.
        for (qsizetype p = 0; p + govde.size() <= metin.size(); ++p) {
            if (YerindeUyar(metin, p, govde))
                return true;
        }
        return false;
    }
    // The lengths are compared because YerindeUyar would also accept a longer text.
    return metin.size() == maske.size() && YerindeUyar(metin, 0, m);
}

QString SagdanAl(const QString &metin, int n)
{
    if (n <= 0)
        return QString();
    return metin.size() <= n ? metin : metin.right(n);
}

QString ParantezIciniAl(const QString &metin)
{
    const qsizetype ac = metin.indexOf(u'(');
    const qsizetype kapa = metin.indexOf(u')');
    // A missing ")" is -1 and so lies below ac; the same test also covers a ")" that stands before
    // the "(".
    if (ac < 0 || kapa < ac)
        return QString();
    return metin.mid(ac + 1, kapa - ac - 1);
}

QString IkiKarakterArasiniAl(const QString &metin, QChar karakter)
{
    const qsizetype ilk = metin.indexOf(karakter);
    if (ilk < 0)
        return QString();
    const qsizetype ikinci = metin.indexOf(karakter, ilk + 1);
    if (ikinci < 0)
        return QString();
    return metin.mid(ilk + 1, ikinci - ilk - 1);
}

QString IlkBolumuAl(const QString &metin)
{
    // Nothing is trimmed first, so a text beginning with a blank or dot gives an empty part.
    for (qsizetype i = 0; i < metin.size(); ++i) {
        if (metin.at(i) == u' ' || metin.at(i) == u'.')
            return metin.left(i);
    }
    return metin;
}

QString KarakteriSil(const QString &metin, const QString &karakter)
{
    if (karakter.isEmpty())
        return metin;
    // Removes the string as a whole, not its single characters: "xy" taken from "axyb x" leaves
    // "ab x".
    return QString(metin).remove(karakter);
}

QString SadeceRakamlar(const QString &metin)
{
    QString sonuc;
    // Leading zeros are kept, signs and separators lost: "-0(12) 5" gives "0125".
    for (const QChar c : metin) {
        if (Rakam(c))
            sonuc += c;
    }
    return sonuc;
}

QString MetindekiRakamlar(const QString &metin)
{
    return SadeceRakamlar(metin);
}

QString SonParcayiAt(const QString &kod)
{
    // Empty parts are skipped, so runs of blanks shrink to one: "120  01 003" gives "120 01".
    QStringList parcalar = kod.split(u' ', Qt::SkipEmptyParts);
    if (parcalar.size() <= 1)
        return QString();
    parcalar.removeLast();
    return parcalar.join(u' ');
}

QString UstKoduBul(const QString &kod)
{
    // Blank padding of a fixed-width column must not hide a two- or three-character code.
    const QString kirpik = MetniKirp(kod);
    if (kirpik.size() == 3 || kirpik.size() == 2)
        return kirpik.left(kirpik.size() - 1);
    // Repeated calls climb to the top and end with an empty text: "120 01 003", "120 01", "120",
    // "12", "1", "".
    return SonParcayiAt(kod);
}

bool TumuRakamMi(const QString &metin)
{
    return HepsiRakam(metin);
}

bool RakamlardanMiOlusur(const QString &metin)
{
    return HepsiRakam(metin);
}

bool HepsiRakamMi(const QString &metin)
{
    return HepsiRakam(metin);
}

bool JsonCokDerinMi(const QString &metin, int sinir)
{
    int derinlik = 0;
    bool dizgide = false, kacis = false;
    for (const QChar c : metin) {
        // Brackets inside a string do not count. kacis skips the character after a backslash, so
        // an escaped quote does not end the string.
        if (dizgide) {
            if (kacis)
                kacis = false;
            else if (c == u'\\')
                kacis = true;
            else if (c == u'"')
                dizgide = false;
        } else if (c == u'"') {
            dizgide = true;
        } else if (c == u'{' || c == u'[') {
            // Stops at the first level past the limit: with 2, "[[1]]" passes and "[[[" is enough
            // for true. Only depth is measured, not whether brackets match in kind.
            if (++derinlik > sinir)
                return true;
        } else if (c == u'}' || c == u']') {
            --derinlik;
        }
    }
    return false;
}
