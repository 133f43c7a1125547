#include "components/kontroller/Kod1254.h"

#include <array>

namespace {

// 0x80..0x9F; unassigned bytes hold their own value.
constexpr std::array<char16_t, 32> kUst = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                           0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x008E, 0x008F,
                                           0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                           0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x009E, 0x0178};

char16_t karakter(unsigned char b)
{
    if (b < 0x80)
        return b;
    if (b < 0xA0)
        return kUst[b - 0x80];
    switch (b) {
    case 0xD0:
        return 0x011E; // Ğ
    case 0xDD:
        return 0x0130; // İ
    case 0xDE:
        return 0x015E; // Ş
    case 0xF0:
        return 0x011F; // ğ
    case 0xFD:
        return 0x0131; // ı
    case 0xFE:
        return 0x015F; // ş
    default:
        return b;
    }
}

// The byte of a character; -1 when the code page has none.
int bayt(char16_t c)
{
    static const std::array<int, 0x10000> tablo = [] {
        std::array<int, 0x10000> t;
        t.fill(-1);
        for (int b = 0; b < 256; ++b)
            t[karakter(static_cast<unsigned char>(b))] = b;
        return t;
    }();
    return tablo[c];
}

} // namespace

QString Kod1254Coz(const QByteArray &veri)
{
    QString s;
    s.reserve(veri.size());
    for (char b : veri)
        s.append(QChar(karakter(static_cast<unsigned char>(b))));
    return s;
}

QByteArray Kod1254Kodla(const QString &metin, bool *kodlanamayan)
{
    QByteArray veri;
    veri.reserve(metin.size());
    if (kodlanamayan)
        *kodlanamayan = false;
    for (QChar c : metin) {
        const int b = bayt(c.unicode());
        if (b < 0 && kodlanamayan)
            *kodlanamayan = true;
        veri.append(b < 0 ? '?' : char(b));
    }
    return veri;
}

bool Kod1254deVarMi(QChar c)
{
    return bayt(c.unicode()) >= 0;
}

QString SatirDegeriniKacisla(const QString &metin, bool kodSayfasi)
{
    QString s;
    s.reserve(metin.size());
    for (QChar c : metin) {
        switch (c.unicode()) {
        case u'\\':
            s += QStringLiteral("\\\\");
            break;
        case u'\r':
            s += QStringLiteral("\\r");
            break;
        case u'\n':
            s += QStringLiteral("\\n");
            break;
        case 0x008D:
        case 0x008E:
            s += QStringLiteral("\\u") + QString::number(c.unicode(), 16).toUpper().rightJustified(4, u'0');
            break;
        default:
            if (kodSayfasi && !Kod1254deVarMi(c))
                s += QStringLiteral("\\u") + QString::number(c.unicode(), 16).toUpper().rightJustified(4, u'0');
            else
                s += c;
        }
    }
    return s;
}

QString SatirDegeriniCoz(const QString &metin)
{
    if (!metin.contains(u'\\'))
        return metin;
    QString s;
    s.reserve(metin.size());
    for (qsizetype i = 0; i < metin.size(); ++i) {
        const QChar c = metin.at(i);
        if (c != u'\\' || i + 1 >= metin.size()) {
            s += c;
            continue;
        }
        const QChar n = metin.at(i + 1);
        if (n == u'\\') {
            s += u'\\';
            ++i;
        } else if (n == u'r') {
            s += u'\r';
            ++i;
        } else if (n == u'n') {
            s += u'\n';
            ++i;
        } else if (n == u'u' && i + 6 <= metin.size()) {
            bool tamam = false;
            const uint kod = metin.mid(i + 2, 4).toUInt(&tamam, 16);
            if (tamam) {
                s += QChar(char16_t(kod));
                i += 5;
            } else {
                s += c;
            }
        } else {
            s += c;
        }
    }
    return s;
}
