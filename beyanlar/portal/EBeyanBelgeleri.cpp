#include "beyanlar/portal/EBeyanBelgeleri.h"

#include "common/Cevirmeler_Harf.h"

#include <QDir>
#include <QJsonArray>

using namespace Qt::StringLiterals;

namespace {

// Windows-1254 at 0x80-0x9F; 0 where the code page has no character.
const char16_t kUstTablo[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
                                0x2039, 0x0152, 0,      0,      0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
                                0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0,      0x0178};

// The byte of a character in Windows-1254; -1 when it has none.
int kodSayfasiBayti(char16_t c)
{
    switch (c) {
    case 0x011E:
        return 0xD0; // Ğ
    case 0x0130:
        return 0xDD; // İ
    case 0x015E:
        return 0xDE; // Ş
    case 0x011F:
        return 0xF0; // ğ
    case 0x0131:
        return 0xFD; // ı
    case 0x015F:
        return 0xFE; // ş
    case 0xD0:
    case 0xDD:
    case 0xDE:
    case 0xF0:
    case 0xFD:
    case 0xFE:
        return -1;
    default:
        break;
    }
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    for (int i = 0; i < 32; ++i)
        if (kUstTablo[i] && kUstTablo[i] == c)
            return 0x80 + i;
    return -1;
}

QString arasi(const QString &metin, QChar bas, QChar son)
{
    const int b = metin.indexOf(bas);
    if (b < 0)
        return {};
    const int s = metin.indexOf(son, b + 1);
    return s < 0 ? QString() : metin.mid(b + 1, s - b - 1);
}

// The call's arguments after the name: up to 100 characters from the name's last letter, between "(" and ")".
QString cagriArgumanlari(const QString &html, const QString &ad)
{
    const int i = html.indexOf(ad);
    return arasi(html.mid(i + ad.size() - 1, 100), u'(', u')');
}

QString hucre(const QJsonArray &h, int i, const char *alan)
{
    return i < h.size() ? h.at(i).toObject().value(QLatin1String(alan)).toString().trimmed() : QString();
}

bool altinda(const QString &kok, const QString &yol)
{
    const QString k = QDir::cleanPath(kok) + u'/';
    return QDir::cleanPath(yol).startsWith(k) && QDir::cleanPath(yol).size() > k.size();
}

} // namespace

QByteArray UrlKodla(const QString &Metin, bool *Tamam)
{
    static const QByteArray kSerbest = "!$'()*-.@_";
    static const char kHex[] = "0123456789abcdef";
    QByteArray sonuc;
    bool tamam = true;
    for (const QChar ch : Metin) {
        const char16_t c = ch.unicode();
        if ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') ||
            (c < 0x80 && kSerbest.contains(char(c)))) {
            sonuc += char(c);
        } else if (c == u' ') {
            sonuc += '+';
        } else {
            int b = kodSayfasiBayti(c);
            if (b < 0) {
                tamam = false;
                b = '?';
            }
            sonuc += '%';
            sonuc += kHex[(b >> 4) & 0xF];
            sonuc += kHex[b & 0xF];
        }
    }
    if (Tamam)
        *Tamam = tamam;
    return sonuc;
}

TEbeyanBelgesi SatirOku(const QJsonObject &Satir, bool FirmayaGore,
                        const std::function<QString(const QString &KimlikNo)> &FirmaBul)
{
    TEbeyanBelgesi b;
    b.fTitle = Satir.value(u"title"_s).toString().trimmed();
    const QString sinif = TurkceKucukHarfeCevir(Satir.value(u"sinif"_s).toString());
    const bool yerlesimB = sinif == u"strag"_s || sinif == u"strkg"_s;
    const QJsonArray h = Satir.value(u"hucreler"_s).toArray();
    // positions of: code, identity, title, tax office, period, state, links
    const int konum[7] = {yerlesimB ? 0 : 1, yerlesimB ? 1 : 2, yerlesimB ? 2 : 3, yerlesimB ? 3 : 4,
                          yerlesimB ? 4 : 5, yerlesimB ? 5 : 7, yerlesimB ? 6 : 8};
    b.fBeyanTuru = hucre(h, konum[0], "metin");
    b.fTCKimlik = hucre(h, konum[1], "metin");
    b.fFirmaKodu = FirmaBul ? FirmaBul(b.fTCKimlik) : b.fTCKimlik;
    if (b.fFirmaKodu.trimmed().isEmpty())
        b.fFirmaKodu = b.fTCKimlik;
    b.fUnvan = hucre(h, konum[2], "title");
    if (b.fUnvan.isEmpty())
        b.fUnvan = hucre(h, konum[2], "metin");
    b.fVergiDairesi = hucre(h, konum[3], "metin");
    b.fDonem = hucre(h, konum[4], "metin");
    b.fDurum = hucre(h, konum[5], "metin");
    if (FirmayaGore && TurkceKucukHarfeCevir(b.fDurum) == u"onaylandı"_s)
        b.fDurum = u"Onaylı"_s;
    const QString html = hucre(h, konum[6], "html");
    if (html.contains(u"beyannameGoruntule"_s)) {
        b.fBeyanname = true;
        const QString a = cagriArgumanlari(html, u"beyannameGoruntule"_s);
        b.fBeyanID = arasi(a, u'\'', u'\'');
        const QStringList p = a.split(u',');
        b.fBeyanArsiv = p.size() >= 2 && TurkceKucukHarfeCevir(p.at(1).trimmed()) == u"true"_s;
    }
    if (html.contains(u"tahakkukGoruntule"_s)) {
        b.fTahakkuk = true;
        const QString a = cagriArgumanlari(html, u"tahakkukGoruntule"_s);
        const QStringList p = a.split(u',');
        if (p.size() >= 2)
            b.fTahakkukID = arasi(p.at(1), u'\'', u'\'');
        if (b.fTahakkukID.isEmpty())
            b.fTahakkukID = arasi(a, u'\'', u'\'');
        b.fTahakkukArsiv = p.size() >= 3 && TurkceKucukHarfeCevir(p.at(2).trimmed()) == u"true"_s;
    }
    b.fBeyannameDosyaAdi = BeyannameDosyaAdi(b, FirmayaGore);
    b.fTahakkukDosyaAdi = TahakkukDosyaAdi(b, FirmayaGore);
    return b;
}

QString DosyaDonemMetni(const QString &Donem, bool FirmayaGore)
{
    QString p = Donem;
    for (QChar &c : p)
        if (QStringView(u"\"*/:<>?\\|").contains(c))
            c = u'.';
    if (FirmayaGore && p.size() == 15 && p.at(2) == u'.' && p.at(10) == u'.' && p.at(7) == u'-')
        p = p.mid(3, 4) + u'.' + p.left(2) + u'-' + p.mid(11, 4) + u'.' + p.mid(8, 2);
    return p;
}

QString VerilisAyi(const QString &P, const QString &BeyanTuru)
{
    const QString kod = BeyanTuru.trimmed().toUpper();
    int n = -1;
    bool bitistenSay = false;
    if (kod == u"FORMBA"_s || kod == u"FORMBS"_s || kod == u"KDV1"_s || kod == u"KDV2"_s)
        n = 1;
    else if (kod == u"GGECICI"_s || kod == u"KGECICI"_s)
        n = 4;
    else if (kod == u"GELIR"_s || kod == u"GMSI"_s || kod == u"KESINMIZAN"_s)
        n = 14;
    else if (kod == u"KESINMIZANK"_s || kod == u"KURUMLAR"_s || kod == u"MAEK2"_s || kod == u"MAEK71"_s)
        n = 15;
    else if (kod == u"MUH"_s) {
        n = 1;
        bitistenSay = true;
    } else if (kod == u"OTV1"_s)
        n = 0;
    if (n < 0)
        return P;
    // leniently: a part that is no number counts as 0
    const int y = (bitistenSay ? P.mid(8, 4) : P.mid(0, 4)).trimmed().toInt();
    const int m = (bitistenSay ? P.mid(13, 2) : P.mid(5, 2)).trimmed().toInt();
    int yil = y, ay = m + n;
    while (ay >= 13) {
        ay -= 12;
        ++yil;
    }
    return u"%1.%2"_s.arg(yil, 4, 10, QChar(u'0')).arg(ay, 2, 10, QChar(u'0'));
}

QString GuvenliDosyaParcasi(const QString &Metin)
{
    QString s = Metin;
    for (QChar &c : s)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F || QStringView(u"/\\\"*:<>?|").contains(c))
            c = u'_';
    s = s.trimmed();
    if (s == u"."_s || s == u".."_s)
        return {};
    return s;
}

QString BeyannameDosyaAdi(const TEbeyanBelgesi &B, bool FirmayaGore)
{
    const QString p = DosyaDonemMetni(B.fDonem, FirmayaGore);
    return GuvenliDosyaParcasi(FirmayaGore
                                   ? B.fBeyanTuru + u'_' + p + u"_Byn_"_s + B.fFirmaKodu + u".pdf"_s
                                   : B.fUnvan + u'_' + B.fTCKimlik + u'_' + B.fBeyanTuru + u'_' + p + u"_Byn.pdf"_s);
}

QString TahakkukDosyaAdi(const TEbeyanBelgesi &B, bool FirmayaGore)
{
    const QString p = DosyaDonemMetni(B.fDonem, FirmayaGore);
    return GuvenliDosyaParcasi(FirmayaGore
                                   ? B.fBeyanTuru + u'_' + p + u"_Thk_"_s + B.fFirmaKodu + u".pdf"_s
                                   : B.fUnvan + u'_' + B.fTCKimlik + u'_' + B.fBeyanTuru + u'_' + p + u"_Thk.pdf"_s);
}

QString ArsivKlasoruYolu(const TEbeyanBelgesi &B, bool Beyanname, bool FirmayaGore, const QString &Kok)
{
    const QString p = DosyaDonemMetni(B.fDonem, FirmayaGore);
    QStringList parcalar;
    if (FirmayaGore && !B.fFirmaKodu.trimmed().isEmpty())
        parcalar = {B.fFirmaKodu.trimmed(), B.fDurum, VerilisAyi(p, B.fBeyanTuru)};
    else
        parcalar = {B.fBeyanTuru, p, Beyanname ? u"Beyanname"_s : u"Tahakkuk"_s, B.fDurum};
    QString yol = QDir::cleanPath(Kok) + u'/';
    for (const QString &parca : std::as_const(parcalar)) {
        const QString g = GuvenliDosyaParcasi(parca);
        if (g.isEmpty())
            return {};
        yol += g + u'/';
    }
    return altinda(Kok, yol) ? yol : QString();
}

QString ArsivDosyaYolu(const QString &Kok, const QString &Klasor, const QString &Dosya)
{
    const QString d = GuvenliDosyaParcasi(Dosya);
    if (Klasor.isEmpty() || d.isEmpty())
        return {};
    const QString yol = Klasor + d;
    return altinda(Kok, yol) ? yol : QString();
}
