#include "common/TurkceMetin.h"

namespace {

constexpr char16_t kNoktaliBuyukI = u'\u0130';  // İ
constexpr char16_t kNoktasizKucukI = u'\u0131'; // ı

char16_t TurkceBuyuk(char16_t c)
{
    switch (c) {
    case u'i':
        return kNoktaliBuyukI;
    case kNoktasizKucukI:
        return u'I';
    case u'ç':
        return u'Ç';
    case u'ğ':
        return u'Ğ';
    case u'ö':
        return u'Ö';
    case u'ş':
        return u'Ş';
    case u'ü':
        return u'Ü';
    default:
        return (c >= u'a' && c <= u'z') ? char16_t(c - u'a' + u'A') : c;
    }
}

} // namespace

QChar BuyukHarfTR(QChar c)
{
    if (c == u'i')
        return QChar(kNoktaliBuyukI);
    if (c == kNoktasizKucukI)
        return QChar(u'I');
    return c.toUpper();
}

QChar KucukHarfTR(QChar c)
{
    if (c == u'I')
        return QChar(kNoktasizKucukI);
    if (c == kNoktaliBuyukI)
        return QChar(u'i');
    return c.toLower();
}

QString TurkceBuyukHarfeCevir(const QString &metin)
{
    QString sonuc(metin);
    for (QChar &c : sonuc)
        c = QChar(TurkceBuyuk(c.unicode()));
    return sonuc;
}

QString TurkceKucukHarfeCevir(const QString &metin)
{
    QString sonuc;
    sonuc.reserve(metin.size());
    for (qsizetype i = 0; i < metin.size(); ++i) {
        const QChar c = metin.at(i);
        // A letter outside the basic plane is two UTF-16 units; fold it as one code point.
        if (c.isHighSurrogate() && i + 1 < metin.size() && metin.at(i + 1).isLowSurrogate()) {
            const char32_t kucuk = QChar::toLower(QChar::surrogateToUcs4(c, metin.at(i + 1)));
            sonuc.append(QChar(QChar::highSurrogate(kucuk)));
            sonuc.append(QChar(QChar::lowSurrogate(kucuk)));
            ++i;
            continue;
        }
        sonuc.append(KucukHarfTR(c));
    }
    return sonuc;
}

QString BuyukHarfeCevirTR(const QString &metin)
{
    return TurkceBuyukHarfeCevir(metin);
}

QString KucukHarfeCevirTR(const QString &metin)
{
    return TurkceKucukHarfeCevir(metin);
}
