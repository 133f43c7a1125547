#include "declarations/XmlBelgesi.h"

#include "common/Cevirmeler_Sayi.h"
#include "common/DosyaYazici.h"
#include "common/xml/XmlBelge.h"
#include "common/xml/XmlHataToplayici.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QRegularExpression>
#include <QStringDecoder>

#include <libxml/parser.h>
#include <libxml/parserInternals.h>
#include <libxml/tree.h>
#include <libxml/xmlschemas.h>

#include <array>
#include <climits>
#include <cstring>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

const xmlChar *xc(const QByteArray &b)
{
    return reinterpret_cast<const xmlChar *>(b.constData());
}

QString qs(const xmlChar *m)
{
    return m ? QString::fromUtf8(reinterpret_cast<const char *>(m)) : QString();
}

void dugumuSil(xmlNodePtr n)
{
    xmlUnlinkNode(n);
    xmlFreeNode(n);
}

// ---- writing --------------------------------------------------------------------------------------------------

// What the writer learnt of the tree while it wrote its text.
struct TYazimDurumu
{
    // a value holds a line break
    bool satirSonuVar = false;
    // The text gives back, when parsed, the very elements, attributes and values of the tree: no namespace, no node
    // the text leaves out, no name or character a parser would refuse, no attribute value a parser would normalize.
    // Only then does validating the tree answer for the text.
    bool aynen = true;
};

// The bytes of values: 1 written as a reference in text and attributes, 2 only in attributes, 3 never right in a
// text (a control character), 4 the lead byte of a character of several bytes, to be checked whole.
const std::array<quint8, 256> &baytSiniflari()
{
    static const std::array<quint8, 256> siniflar = [] {
        std::array<quint8, 256> t{};
        for (int c = 0; c < 0x20; ++c)
            t[c] = 3;
        t['\n'] = 2;
        t['\t'] = 2;
        t['\r'] = 1;
        t['&'] = 1;
        t['<'] = 1;
        t['>'] = 1;
        t['"'] = 2;
        for (int c = 0x80; c < 0x100; ++c)
            t[c] = 4;
        return t;
    }();
    return siniflar;
}

// The length of the well-formed UTF-8 character at p that XML allows (not U+FFFE, U+FFFF), 0 when it is none.
int xmlKarakteri(const unsigned char *p)
{
    const unsigned char c = p[0];
    auto devam = [&](int i) { return (p[i] & 0xC0) == 0x80; };
    if (c >= 0xC2 && c <= 0xDF)
        return devam(1) ? 2 : 0;
    if (c >= 0xE0 && c <= 0xEF) {
        if (!devam(1) || !devam(2) || (c == 0xE0 && p[1] < 0xA0) || (c == 0xED && p[1] >= 0xA0))
            return 0;
        return c == 0xEF && p[1] == 0xBF && (p[2] == 0xBE || p[2] == 0xBF) ? 0 : 3;
    }
    if (c >= 0xF0 && c <= 0xF4) {
        if (!devam(1) || !devam(2) || !devam(3) || (c == 0xF0 && p[1] < 0x90) || (c == 0xF4 && p[1] >= 0x90))
            return 0;
        return 4;
    }
    return 0;
}

// A text appended to with room made ahead: QByteArray's append goes through its general insert, which shows over the
// many small pieces of a long declaration.
class TMetinYazici
{
public:
    explicit TMetinYazici(qsizetype tahmin) { buyut(qMax<qsizetype>(tahmin, 256)); }
    void yaz(const char *s, qsizetype n)
    {
        if (fSon - fYer < n)
            buyut(n);
        std::memcpy(fYer, s, size_t(n));
        fYer += n;
    }
    void yaz(char c)
    {
        if (fYer == fSon)
            buyut(1);
        *fYer++ = c;
    }
    void yaz(const char *s) { yaz(s, qsizetype(std::strlen(s))); }
    qsizetype konum() const { return fYer - fMetin.constData(); }
    // What was written after the place is taken back.
    void geriAl(qsizetype konum) { fYer = fMetin.data() + konum; }
    QByteArray bitir()
    {
        fMetin.truncate(fYer - fMetin.constData());
        return std::move(fMetin);
    }

private:
    void buyut(qsizetype n)
    {
        const qsizetype yazilan = fMetin.isNull() ? 0 : fYer - fMetin.constData();
        fMetin.resize(qMax(fMetin.size() * 2, yazilan + n));
        fYer = fMetin.data() + yazilan;
        fSon = fMetin.data() + fMetin.size();
    }

    QByteArray fMetin;
    char *fYer = nullptr;
    char *fSon = nullptr;
};

// The text as the authority's files hold it: one element a line, three spaces a level, CR LF after each line.
// Written from the tree's own UTF-8 bytes, turned into characters once at the end.
void kacisla(TMetinYazici &cikti, const char *m, bool oznitelik, TYazimDurumu &durum)
{
    const std::array<quint8, 256> &siniflar = baytSiniflari();
    const char *bas = m;
    const char *p = m;
    for (;; ++p) {
        const auto b = static_cast<unsigned char>(*p);
        const quint8 sinif = siniflar[b];
        if (sinif == 0)
            continue;
        if (b == 0)
            break;
        if (sinif == 4) {
            const int boy = xmlKarakteri(reinterpret_cast<const unsigned char *>(p));
            if (boy == 0)
                durum.aynen = false;
            else
                p += boy - 1;
            continue;
        }
        const char *yerine = nullptr;
        switch (b) {
        case '&':
            yerine = "&amp;";
            break;
        case '<':
            yerine = "&lt;";
            break;
        case '>':
            yerine = "&gt;";
            break;
        case '"':
            yerine = oznitelik ? "&quot;" : nullptr;
            break;
        case '\r':
            yerine = "&#13;";
            break;
        case '\n':
            yerine = oznitelik ? "&#10;" : nullptr;
            break;
        case '\t':
            // a parser reads a tab of an attribute value as a space
            durum.aynen = durum.aynen && !oznitelik;
            break;
        default:
            durum.aynen = false;
            break;
        }
        if (!yerine)
            continue;
        cikti.yaz(bas, p - bas);
        cikti.yaz(yerine);
        bas = p + 1;
    }
    cikti.yaz(bas, p - bas);
}

// A name the text can carry as it stands and a parser reads back as the same name: letters, digits, '_', '-', '.'
// and characters beyond ASCII, not starting with a digit, '-' or '.'. A prefix (':') is not one: the writer drops
// namespaces.
bool duzAd(const xmlChar *ad)
{
    if (!ad || !*ad || (*ad >= '0' && *ad <= '9') || *ad == '-' || *ad == '.')
        return false;
    for (const xmlChar *p = ad; *p; ++p) {
        const xmlChar c = *p;
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
              c == '.' || c >= 0x80))
            return false;
    }
    return true;
}

const QByteArray &bosluklar()
{
    static const QByteArray b(300, ' ');
    return b;
}

qsizetype girintisi(int seviye)
{
    return qMin<qsizetype>(seviye * 3, bosluklar().size());
}

// The indent, "<", the name and the attributes of an element.
void acilisYaz(xmlNodePtr n, int seviye, TMetinYazici &cikti, TYazimDurumu &durum)
{
    if (n->ns || n->nsDef || !duzAd(n->name))
        durum.aynen = false;
    cikti.yaz(bosluklar().constData(), girintisi(seviye));
    cikti.yaz('<');
    cikti.yaz(reinterpret_cast<const char *>(n->name));
    for (xmlAttrPtr a = n->properties; a; a = a->next) {
        if (a->ns || !duzAd(a->name))
            durum.aynen = false;
        for (xmlAttrPtr o = n->properties; o != a && durum.aynen; o = o->next)
            durum.aynen = !xmlStrEqual(o->name, a->name);
        cikti.yaz(' ');
        cikti.yaz(reinterpret_cast<const char *>(a->name));
        cikti.yaz("=\"", 2);
        // a value of one text, as the tree's own calls make it, is read where it lies
        if (a->children && !a->children->next && a->children->type == XML_TEXT_NODE) {
            kacisla(cikti, a->children->content ? reinterpret_cast<const char *>(a->children->content) : "", true,
                    durum);
        } else {
            if (a->children)
                durum.aynen = false;
            xmlChar *deger = xmlNodeListGetString(n->doc, a->children, 1);
            kacisla(cikti, deger ? reinterpret_cast<const char *>(deger) : "", true, durum);
            xmlFree(deger);
        }
        cikti.yaz('"');
    }
}

// ">value</name>" and the line's end, the element having no element below it.
void degerYaz(const char *ad, const char *metin, TMetinYazici &cikti, TYazimDurumu &durum)
{
    if (std::strchr(metin, '\n'))
        durum.satirSonuVar = true;
    cikti.yaz('>');
    kacisla(cikti, metin, false, durum);
    cikti.yaz("</", 2);
    cikti.yaz(ad);
    cikti.yaz(">\r\n", 3);
}

void kapanisYaz(const char *ad, int seviye, TMetinYazici &cikti)
{
    cikti.yaz(bosluklar().constData(), girintisi(seviye));
    cikti.yaz("</", 2);
    cikti.yaz(ad);
    cikti.yaz(">\r\n", 3);
}

void metneYaz(xmlNodePtr n, int seviye, TMetinYazici &cikti, TYazimDurumu &durum)
{
    const char *ad = reinterpret_cast<const char *>(n->name);
    acilisYaz(n, seviye, cikti, durum);
    bool altElemanVar = false;
    xmlNodePtr tekMetin = nullptr;
    int metinSayisi = 0;
    for (xmlNodePtr c = n->children; c; c = c->next) {
        if (c->type == XML_ELEMENT_NODE)
            altElemanVar = true;
        else if ((c->type == XML_TEXT_NODE || c->type == XML_CDATA_SECTION_NODE) && c->content && *c->content) {
            tekMetin = c;
            ++metinSayisi;
        } else if (c->type != XML_TEXT_NODE) {
            // a comment, an entity reference, an empty section: the text does not carry it
            durum.aynen = false;
        }
    }
    if (!altElemanVar) {
        if (metinSayisi == 0) {
            cikti.yaz("/>\r\n", 4);
            return;
        }
        QByteArray metin;
        if (metinSayisi == 1) {
            metin = QByteArray::fromRawData(
                reinterpret_cast<const char *>(tekMetin->content),
                static_cast<qsizetype>(strlen(reinterpret_cast<const char *>(tekMetin->content))));
        } else {
            for (xmlNodePtr c = n->children; c; c = c->next)
                if (c->type == XML_TEXT_NODE || c->type == XML_CDATA_SECTION_NODE)
                    metin += reinterpret_cast<const char *>(c->content);
        }
        degerYaz(ad, metin.constData(), cikti, durum);
        return;
    }
    // the text between the elements is not written
    if (metinSayisi > 0)
        durum.aynen = false;
    cikti.yaz(">\r\n", 3);
    for (xmlNodePtr c = n->children; c; c = c->next)
        if (c->type == XML_ELEMENT_NODE)
            metneYaz(c, seviye + 1, cikti, durum);
    kapanisYaz(ad, seviye, cikti);
}

QByteArray bildirimMetni(_xmlDoc *belge, qsizetype tahmin, TYazimDurumu &durum)
{
    TMetinYazici metin(tahmin);
    metin.yaz("<?xml version=\"1.0\" encoding=\"ISO-8859-9\"?>\r\n");
    if (xmlNodePtr k = belge ? xmlDocGetRootElement(belge) : nullptr) {
        metneYaz(k, 0, metin, durum);
        // what stands beside the root (a comment, a document type) is not written either
        for (xmlNodePtr c = belge->children; c; c = c->next)
            if (c != k)
                durum.aynen = false;
    }
    return metin.bitir();
}

// The text written along with the tree, when nothing is to change the tree after it is built.
struct TYazim
{
    TMetinYazici metin;
    TYazimDurumu durum;
};

// Each call gives the emptiness of the node's subtree as TXmlNesne::AltiBos does (options aside; what the version
// does not hold counts as empty), so that the walk decides the pruning from what it has seen rather than walking every
// subtree again. With y the node's text is written too, at the level given, as metneYaz would write it from the tree.
// sahip: the element whose member the node is, for the lists written inside a list's block.
bool yaz(const TXmlNesne *nesne, xmlNodePtr ust, const QString &V, TYazim *y, int seviye,
         const TXmlOge *sahip = nullptr);

// OznitelikMi, asked of every member more than once as the tree is written: a kind of another length is none.
bool oznitelik(const TXmlOge *o)
{
    return o->OgeCinsi.size() == 9 && o->OznitelikMi();
}

// The characters into the room as bytes with a closing zero when all are ASCII and they fit; false otherwise.
bool asciiKopyala(const QString &metin, char *yer, qsizetype oda)
{
    const qsizetype n = metin.size();
    if (n >= oda)
        return false;
    const QChar *p = metin.constData();
    for (qsizetype i = 0; i < n; ++i) {
        if (p[i].unicode() >= 0x80)
            return false;
        yer[i] = char(p[i].unicode());
    }
    yer[n] = '\0';
    return true;
}

bool oznitelikUye(const TXmlOge::TUye &u)
{
    return u.Nesne && !u.Nesne->ListeMi() && oznitelik(static_cast<const TXmlOge *>(u.Nesne.get()));
}

// The list member of the element by the tag of its block, or none.
const TXmlOgeler *kardesListe(const TXmlOge *oge, const QString &tag)
{
    for (const TXmlOge::TUye &u : oge->Uyeler())
        if (u.Nesne && u.Nesne->ListeMi() && u.Nesne->TagName == tag)
            return static_cast<const TXmlOgeler *>(u.Nesne.get());
    return nullptr;
}

// A list whose block goes inside the block of a list beside it is written there, not in its own place; beside a
// sibling the version does not write it keeps its own place.
bool kardesindeYazilir(const TXmlOge *oge, const TXmlOge::TUye &u, const QString &V)
{
    if (!u.Nesne || !u.Nesne->ListeMi())
        return false;
    const QString &kardes = static_cast<const TXmlOgeler *>(u.Nesne.get())->KardesBlogunda;
    if (kardes.isEmpty())
        return false;
    const TXmlOgeler *k = kardesListe(oge, kardes);
    return k && !(k->Secenekler & xosKayitEdilmeyecek) && k->BuSemadaKullanildi(V);
}

// The members of the element d into it. With y the element's own text is written around theirs: its attributes go
// into its start tag, so they are set first; its value (metin) is written when no element comes below it.
bool uyeleriYaz(const TXmlOge *oge, xmlNodePtr d, const QString &V, TYazim *y = nullptr, int seviye = 0,
                const char *metin = nullptr)
{
    bool bos = true;
    if (!y) {
        for (const TXmlOge::TUye &u : oge->Uyeler())
            if (u.Nesne && !kardesindeYazilir(oge, u, V) && !yaz(u.Nesne.get(), d, V, nullptr, 0, oge))
                bos = false;
        return bos;
    }
    for (const TXmlOge::TUye &u : oge->Uyeler())
        if (oznitelikUye(u) && !yaz(u.Nesne.get(), d, V, nullptr, 0))
            bos = false;
    acilisYaz(d, seviye, y->metin, y->durum);
    const qsizetype icerik = y->metin.konum();
    y->metin.yaz(">\r\n", 3);
    const qsizetype altlar = y->metin.konum();
    for (const TXmlOge::TUye &u : oge->Uyeler())
        if (u.Nesne && !oznitelikUye(u) && !kardesindeYazilir(oge, u, V) &&
            !yaz(u.Nesne.get(), d, V, y, seviye + 1, oge))
            bos = false;
    const char *ad = reinterpret_cast<const char *>(d->name);
    if (y->metin.konum() > altlar) {
        // the value is not written beside elements
        if (metin && *metin)
            y->durum.aynen = false;
        kapanisYaz(ad, seviye, y->metin);
        return bos;
    }
    y->metin.geriAl(icerik);
    if (metin && *metin)
        degerYaz(ad, metin, y->metin, y->durum);
    else
        y->metin.yaz("/>\r\n", 4);
    return bos;
}

bool yaz(const TXmlNesne *nesne, xmlNodePtr ust, const QString &V, TYazim *y, int seviye, const TXmlOge *sahip)
{
    if (nesne->Secenekler & xosKayitEdilmeyecek)
        return nesne->AltiBos();
    // What the version does not hold is not written, so it gives its parent nothing to keep: an optional block
    // whose only values belong to other versions is left out rather than written empty.
    if (!nesne->BuSemadaKullanildi(V))
        return true;
    const qsizetype bas = y ? y->metin.konum() : 0;
    if (nesne->ListeMi()) {
        const auto *l = static_cast<const TXmlOgeler *>(nesne);
        xmlNodePtr kap = xmlNewChild(ust, nullptr, xc(l->TagUtf8()), nullptr);
        if (y) {
            acilisYaz(kap, seviye, y->metin, y->durum);
            y->metin.yaz(">\r\n", 3);
        }
        const QByteArray ogeTag = l->OgeTagName.toUtf8();
        bool bos = true;
        for (int i = 0; i < l->Count(); ++i)
            if (!uyeleriYaz(l->GetItem(i), xmlNewChild(kap, nullptr, xc(ogeTag), nullptr), V, y, seviye + 1))
                bos = false;
        // the blocks of the lists beside it that go inside it, after its rows
        if (sahip)
            for (const TXmlOge::TUye &u : sahip->Uyeler())
                if (u.Nesne && u.Nesne->ListeMi() &&
                    static_cast<const TXmlOgeler *>(u.Nesne.get())->KardesBlogunda == l->TagName &&
                    !yaz(u.Nesne.get(), kap, V, y, seviye + 1))
                    bos = false;
        // a list of empty items writes neither items nor container
        if (bos) {
            dugumuSil(kap);
            if (y)
                y->metin.geriAl(bas);
        } else if (y) {
            kapanisYaz(reinterpret_cast<const char *>(kap->name), seviye, y->metin);
        }
        return bos;
    }
    const auto *o = static_cast<const TXmlOge *>(nesne);
    if (oznitelik(o)) {
        const bool dolu = !o->DegerMetniBos();
        if (dolu || o->Ozellikler.Gerekli.compare(u"required"_s, Qt::CaseInsensitive) == 0)
            xmlSetProp(ust, xc(o->TagUtf8()), xc(o->DegerSakla().toString().toUtf8()));
        return true;
    }
    const QString sakla = o->DegerSakla().toString();
    // an element whose value was never given counts as empty, also where its type would show it as 0
    const bool degerYok = sakla.isEmpty() || o->DegerMetniBos();
    xmlNodePtr d = xmlNewChild(ust, nullptr, xc(o->TagUtf8()), nullptr);
    // A short value of ASCII characters, as most are, is its own UTF-8: it is copied on the stack rather than
    // encoded into a block of its own for every element.
    char kisa[64];
    QByteArray uzun;
    const char *deger = "";
    qsizetype boy = 0;
    if (!degerYok) {
        if (asciiKopyala(sakla, kisa, sizeof kisa)) {
            deger = kisa;
            boy = sakla.size();
        } else {
            uzun = sakla.toUtf8();
            deger = uzun.constData();
            boy = uzun.size();
        }
        // the value as the element's one text, put in directly: the element has nothing else yet
        xmlNodePtr metin = xmlNewDocTextLen(d->doc, xc(deger), int(qMin<qsizetype>(boy, INT_MAX)));
        if (!metin)
            throw std::bad_alloc();
        metin->parent = d;
        d->children = d->last = metin;
    }
    const bool bos = uyeleriYaz(o, d, V, y, seviye, deger) && degerYok;
    if (bos && o->Ozellikler.MinTekrar == u"0"_s) {
        dugumuSil(d);
        if (y)
            y->metin.geriAl(bas);
    }
    return bos;
}

} // namespace

QByteArray BildirimMetni(_xmlDoc *belge, qsizetype tahmin, bool *satirSonuVar)
{
    TYazimDurumu durum;
    QByteArray metin = bildirimMetni(belge, tahmin, durum);
    if (satirSonuVar)
        *satirSonuVar = durum.satirSonuVar;
    return metin;
}

// ISO-8859-9 is Latin-1 with six Turkish letters in the places of Icelandic ones; -1 for what it cannot hold.
int Iso88599Kodu(char16_t u)
{
    switch (u) {
    case u'Ğ':
        return 0xD0;
    case u'İ':
        return 0xDD;
    case u'Ş':
        return 0xDE;
    case u'ğ':
        return 0xF0;
    case u'ı':
        return 0xFD;
    case u'ş':
        return 0xFE;
    case 0xD0:
    case 0xDD:
    case 0xDE:
    case 0xF0:
    case 0xFD:
    case 0xFE:
        return -1;
    default:
        return u < 0x100 ? u : -1;
    }
}

QByteArray Iso88599Kodla(const QByteArray &utf8)
{
    QByteArray b(utf8.size(), Qt::Uninitialized);
    char *p = b.data();
    qsizetype n = 0;
    const auto *k = reinterpret_cast<const unsigned char *>(utf8.constData());
    const qsizetype boy = utf8.size();
    for (qsizetype i = 0; i < boy;) {
        const unsigned char c = k[i];
        if (c < 0x80) {
            p[n++] = static_cast<char>(c);
            ++i;
            continue;
        }
        // the bytes come from QString::toUtf8 or libxml2: well-formed sequences
        char32_t kod = 0;
        int ek = 0;
        if ((c & 0xE0) == 0xC0) {
            kod = c & 0x1F;
            ek = 1;
        } else if ((c & 0xF0) == 0xE0) {
            kod = c & 0x0F;
            ek = 2;
        } else {
            kod = c & 0x07;
            ek = 3;
        }
        for (int j = 1; j <= ek && i + j < boy; ++j)
            kod = (kod << 6) | (k[i + j] & 0x3F);
        i += ek + 1;
        const int iso = kod < 0x10000 ? Iso88599Kodu(static_cast<char16_t>(kod)) : -1;
        if (iso >= 0) {
            p[n++] = static_cast<char>(iso);
            continue;
        }
        // A reference is longer than what it stands for; the room kept after it is one byte for each byte still
        // to read, which is the most the rest can take without another reference.
        const QByteArray ref = "&#" + QByteArray::number(static_cast<uint>(kod)) + ';';
        if (n + ref.size() + (boy - i) > b.size()) {
            b.resize(n + ref.size() + (boy - i));
            p = b.data();
        }
        std::memcpy(p + n, ref.constData(), static_cast<size_t>(ref.size()));
        n += ref.size();
    }
    b.resize(n);
    return b;
}

namespace {

// ---- reading --------------------------------------------------------------------------------------------------

xmlNodePtr ilkEleman(xmlNodePtr n, const QByteArray &ad)
{
    for (xmlNodePtr c = n ? n->children : nullptr; c; c = c->next)
        if (c->type == XML_ELEMENT_NODE && xmlStrEqual(c->name, xc(ad)))
            return c;
    return nullptr;
}

bool altElemaniVar(xmlNodePtr n)
{
    for (xmlNodePtr c = n->children; c; c = c->next)
        if (c->type == XML_ELEMENT_NODE)
            return true;
    return false;
}

QString dugumMetni(xmlNodePtr n)
{
    xmlChar *m = xmlNodeGetContent(n);
    const QString s = qs(m);
    xmlFree(m);
    return s;
}

void oku(TXmlNesne *nesne, xmlNodePtr N, const QString &V);

void listeOku(TXmlOgeler *l, xmlNodePtr N, TXmlOge *sahip = nullptr);

void uyeleriOku(TXmlOge *oge, xmlNodePtr N, const QString &V)
{
    for (const TXmlOge::TUye &u : oge->Uyeler())
        if (u.Nesne && u.Nesne->ListeMi())
            listeOku(static_cast<TXmlOgeler *>(u.Nesne.get()), N, oge);
        else if (u.Nesne)
            oku(u.Nesne.get(), N, V);
}

// Two items with the same members' tags in the same order: a tag finds the same place in both.
bool ayniUyeler(const TXmlOge *a, const TXmlOge *b)
{
    const auto &x = a->Uyeler();
    const auto &y = b->Uyeler();
    if (x.size() != y.size())
        return false;
    for (size_t i = 0; i < x.size(); ++i) {
        if (!x[i].Nesne != !y[i].Nesne)
            return false;
        if (x[i].Nesne && x[i].Nesne->TagName != y[i].Nesne->TagName)
            return false;
    }
    return true;
}

// Where the member TXmlOge::Bul finds for a row's child tag lies in the list's first item (-1: none), kept for the
// rows after it: finding the tag among every member again for every cell of a long list shows.
class TUyeYerleri
{
public:
    explicit TUyeYerleri(const TXmlOge *ilk) : fIlk(ilk) {}
    int yeri(const xmlChar *ad)
    {
        if (fSonraki < fYerler.size() && xmlStrEqual(fYerler[fSonraki].ad(), ad))
            return fYerler[fSonraki++].yer;
        for (size_t i = 0; i < fYerler.size(); ++i)
            if (xmlStrEqual(fYerler[i].ad(), ad)) {
                fSonraki = i + 1;
                return fYerler[i].yer;
            }
        int yer = -1;
        if (const TXmlNesne *n = fIlk->Bul(qs(ad))) {
            const auto &uyeler = fIlk->Uyeler();
            for (size_t i = 0; i < uyeler.size(); ++i)
                if (uyeler[i].Nesne.get() == n)
                    yer = int(i);
        }
        fYerler.push_back({QByteArray(reinterpret_cast<const char *>(ad)), yer});
        fSonraki = fYerler.size();
        return yer;
    }
    // each row's children are looked for from the first tag again
    void satirBasi() { fSonraki = 0; }

private:
    struct TYer
    {
        QByteArray adMetni;
        int yer;
        const xmlChar *ad() const { return reinterpret_cast<const xmlChar *>(adMetni.constData()); }
    };
    const TXmlOge *fIlk;
    std::vector<TYer> fYerler;
    size_t fSonraki = 0;
};

// The block of the list inside the block of a list beside it, after that one's rows; the sibling's tag goes to
// kardes.
xmlNodePtr kardesBlogunda(const TXmlOgeler *l, xmlNodePtr N, const TXmlOge *sahip, QString &kardes)
{
    for (const TXmlOge::TUye &u : sahip->Uyeler()) {
        if (!u.Nesne || !u.Nesne->ListeMi() || u.Nesne.get() == l)
            continue;
        if (xmlNodePtr k = ilkEleman(N, u.Nesne->TagUtf8()))
            if (xmlNodePtr d = ilkEleman(k, l->TagUtf8())) {
                kardes = u.Nesne->TagName;
                return d;
            }
    }
    return nullptr;
}

void listeOku(TXmlOgeler *l, xmlNodePtr N, TXmlOge *sahip)
{
    // The list is what the text holds: read into an emptied list, so that reopening never doubles its rows.
    l->Clear();
    xmlNodePtr kap = N ? ilkEleman(N, l->TagUtf8()) : nullptr;
    if (kap) {
        l->KardesBlogunda.clear();
    } else if (N && sahip) {
        QString kardes;
        if ((kap = kardesBlogunda(l, N, sahip, kardes)))
            l->KardesBlogunda = kardes;
    }
    if (!kap)
        return;
    const QByteArray ogeTag = l->OgeTagName.toUtf8();
    std::optional<TUyeYerleri> yerler;
    for (xmlNodePtr d = kap->children; d; d = d->next) {
        // a block of another tag beside the rows is no row
        if (d->type != XML_ELEMENT_NODE || (!ogeTag.isEmpty() && !xmlStrEqual(d->name, xc(ogeTag))))
            continue;
        TXmlOge *oge = l->Add();
        if (!yerler)
            yerler.emplace(oge);
        const bool yerlerinden = l->GetItem(0) == oge || ayniUyeler(oge, l->GetItem(0));
        yerler->satirBasi();
        for (xmlNodePtr c = d->children; c; c = c->next) {
            if (c->type != XML_ELEMENT_NODE)
                continue;
            TXmlNesne *uye = nullptr;
            if (yerlerinden) {
                const int yer = yerler->yeri(c->name);
                uye = yer < 0 ? nullptr : oge->Uyeler()[size_t(yer)].Nesne.get();
            } else {
                uye = oge->Bul(qs(c->name));
            }
            // An unknown child or one with children of its own ends the list; the rows read so far stay.
            if (!uye || uye->ListeMi() || altElemaniVar(c))
                return;
            try {
                static_cast<TXmlOge *>(uye)->DegerYukle(dugumMetni(c));
            } catch (const TBildirimHatasi &) {
                // an unreadable cell keeps its value; the row goes on
            }
        }
    }
}

void oku(TXmlNesne *nesne, xmlNodePtr N, const QString &V)
{
    if (nesne->ListeMi()) {
        listeOku(static_cast<TXmlOgeler *>(nesne), N);
        return;
    }
    auto *o = static_cast<TXmlOge *>(nesne);
    if (o->OznitelikMi()) {
        if (N) {
            const QByteArray ad = o->TagName.toUtf8();
            if (xmlHasProp(N, xc(ad))) {
                xmlChar *m = xmlGetProp(N, xc(ad));
                const QString s = qs(m);
                xmlFree(m);
                try {
                    o->DegerYukle(s);
                } catch (const TBildirimHatasi &) {
                }
            }
        }
        return;
    }
    xmlNodePtr d = N ? ilkEleman(N, o->TagName.toUtf8()) : nullptr;
    try {
        if (d && d->children && !d->children->next && d->children->type == XML_TEXT_NODE)
            o->DegerYukle(qs(d->children->content));
        // Below an absent element only the lists are touched: they are emptied.
        uyeleriOku(o, d, V);
    } catch (const TBildirimHatasi &) {
        // the element and the rest of its subtree are passed over
    }
}

// ---- clearing -------------------------------------------------------------------------------------------------

void temizle(TXmlNesne *nesne, const QString &V)
{
    const bool kalacak = nesne->Secenekler & xosTemizlenmeyecek;
    if (nesne->ListeMi()) {
        // Every list is emptied, bound or not: rows of the last declaration never reach the next one.
        if (!kalacak)
            static_cast<TXmlOgeler *>(nesne)->Clear();
        return;
    }
    auto *o = static_cast<TXmlOge *>(nesne);
    if (!kalacak)
        o->SetDeger(QVariant());
    if (kalacak)
        return;
    for (const TXmlOge::TUye &u : o->Uyeler())
        if (u.Nesne)
            temizle(u.Nesne.get(), V);
}

// ---- checks -------------------------------------------------------------------------------------------------

// A number of a value or a facet, exactly.
std::optional<TOndalikSayi> sayiyaCevir(const QVariant &v)
{
    return OndalikOku(v);
}

// The element has a value of its own to check: no element or list below it (attributes aside).
bool yaprakMi(const TXmlOge *o)
{
    for (const TXmlOge::TUye &u : o->Uyeler())
        if (u.Nesne && (u.Nesne->ListeMi() || !static_cast<const TXmlOge *>(u.Nesne.get())->OznitelikMi()))
            return false;
    return true;
}

// Every node the version writes, as the write walk reaches it: what is not written is not checked.
void denetle(const TXmlNesne *nesne, const QString &yol, const QString &V, const TBelgeBaglantisi *baglanti,
             std::vector<TAlanBulgusu> &bulgular)
{
    if ((nesne->Secenekler & xosKayitEdilmeyecek) || !nesne->BuSemadaKullanildi(V))
        return;
    if (baglanti && baglanti->Bagli(nesne))
        return;
    if (nesne->ListeMi()) {
        const auto *l = static_cast<const TXmlOgeler *>(nesne);
        for (int i = 0; i < l->Count(); ++i) {
            const TXmlOge *oge = l->GetItem(i);
            // a wholly empty item is not checked, as a wholly empty grid row is not
            if (oge->AltiBos())
                continue;
            const QString ogeYolu = u"%1[%2]/"_s.arg(yol).arg(i + 1);
            for (const TXmlOge::TUye &u : oge->Uyeler())
                if (u.Nesne)
                    denetle(u.Nesne.get(), ogeYolu + u.Ad, V, baglanti, bulgular);
        }
        return;
    }
    const auto *o = static_cast<const TXmlOge *>(nesne);
    // an optional element with nothing in it is left out of the text
    if (!o->OznitelikMi() && o->Ozellikler.MinTekrar == u"0"_s && o->AltiBos())
        return;
    if (o->OznitelikMi() || yaprakMi(o)) {
        const QVariant deger = o->DegerMetniBos() ? QVariant() : o->DegerSakla();
        const QString mesaj = TVelnaXML::AlanKurallari(o->Ozellikler, deger);
        if (!mesaj.isEmpty())
            bulgular.push_back({o, yol, mesaj});
    }
    for (const TXmlOge::TUye &u : o->Uyeler())
        if (u.Nesne)
            denetle(u.Nesne.get(), yol + u'/' + u.Ad, V, baglanti, bulgular);
}

// ---- validation -----------------------------------------------------------------------------------------------

struct TSemaSilici
{
    void operator()(xmlSchema *s) const { xmlSchemaFree(s); }
    void operator()(xmlSchemaParserCtxt *c) const { xmlSchemaFreeParserCtxt(c); }
    void operator()(xmlSchemaValidCtxt *c) const { xmlSchemaFreeValidCtxt(c); }
    void operator()(xmlParserCtxt *c) const { xmlFreeParserCtxt(c); }
    void operator()(xmlDoc *d) const { xmlFreeDoc(d); }
};
template <typename T> using TSahip = std::unique_ptr<T, TSemaSilici>;

// A declaration is saved and validated again and again against the same few schemas: each is compiled once and
// compiled again only when its file changes.
struct TDerlenmisSema
{
    QDateTime degisim;
    qint64 boy = -1;
    std::shared_ptr<xmlSchema> sema;
};

std::shared_ptr<xmlSchema> semaDerle(const QString &yol, QString &hata)
{
    static QHash<QString, TDerlenmisSema> onbellek;
    const QFileInfo bilgi(yol);
    TDerlenmisSema &kayit = onbellek[bilgi.absoluteFilePath()];
    if (kayit.sema && kayit.degisim == bilgi.lastModified() && kayit.boy == bilgi.size())
        return kayit.sema;
    TAgsizXmlYukleyici agsiz;
    TXmlIlkHata ilk;
    TXmlHataYonlendirici yonlendirici(&ilk);
    QFile f(yol);
    if (!f.open(QIODevice::ReadOnly)) {
        hata = u"\"%1\" şema dosyası okunamadı: %2"_s.arg(yol, f.errorString());
        return nullptr;
    }
    const QByteArray metin = f.readAll();
    const QByteArray adres = QFile::encodeName(bilgi.absoluteFilePath());
    TSahip<xmlParserCtxt> okuyucu(xmlNewParserCtxt());
    TSahip<xmlDoc> belge(xmlCtxtReadMemory(okuyucu.get(), metin.constData(), static_cast<int>(metin.size()),
                                           adres.constData(), nullptr, GuvenliXmlSecenekleri()));
    if (!belge) {
        hata = u"\"%1\" şema dosyası okunamadı: %2"_s.arg(yol, ilk.mesaj);
        return nullptr;
    }
    TSahip<xmlSchemaParserCtxt> cozucu(xmlSchemaNewDocParserCtxt(belge.get()));
    xmlSchemaSetParserStructuredErrors(cozucu.get(), XmlHataTopla, &ilk);
    xmlSchemaPtr sema = xmlSchemaParse(cozucu.get());
    if (!sema) {
        hata = u"\"%1\" şema dosyası okunamadı: %2"_s.arg(yol, ilk.mesaj);
        return nullptr;
    }
    kayit = {bilgi.lastModified(), bilgi.size(), std::shared_ptr<xmlSchema>(sema, xmlSchemaFree)};
    return kayit.sema;
}

// The answer of a validation: empty when valid, otherwise the reason, CR LF and the sentence naming its line and
// column.
QString dogrulamaSonucu(bool gecerli, const TXmlIlkHata &ilk)
{
    if (gecerli)
        return {};
    const QString neden = ilk.var ? ilk.mesaj : u"XML metni şemaya uymuyor."_s;
    return neden + u"\r\n"_s + u"Hata %1. satırın %2. sütunundadır."_s.arg(ilk.satir).arg(ilk.sutun);
}

// One validation against a schema file: its compiled schema, a validator over it, and every libxml2 error of the
// thread collected for as long as it lives.
class TSemaDogrulamasi
{
public:
    explicit TSemaDogrulamasi(const QString &xsd)
    {
        xmlInitParser();
        fSema = semaDerle(xsd, fSemaHatasi);
        if (!fSema)
            return;
        fYonlendirici.emplace(&fIlk);
        fDogrulayici.reset(xmlSchemaNewValidCtxt(fSema.get()));
        if (!fDogrulayici)
            throw std::bad_alloc();
        xmlSchemaSetValidStructuredErrors(fDogrulayici.get(), XmlHataTopla, &fIlk);
    }
    // Why the schema could not be had; empty when it is ready.
    const QString &SemaHatasi() const { return fSemaHatasi; }
    xmlSchemaValidCtxt *Dogrulayici() const { return fDogrulayici.get(); }
    TXmlIlkHata &Ilk() { return fIlk; }

private:
    QString fSemaHatasi;
    std::shared_ptr<xmlSchema> fSema;
    TAgsizXmlYukleyici fAgsiz;
    TXmlIlkHata fIlk;
    std::optional<TXmlHataYonlendirici> fYonlendirici;
    TSahip<xmlSchemaValidCtxt> fDogrulayici;
};

// Empty when the text is valid; otherwise the reason with its line and column.
QString semayaGoreDogrula(const QByteArray &utf8, const QString &xsd)
{
    TSemaDogrulamasi d(xsd);
    if (!d.SemaHatasi().isEmpty())
        return d.SemaHatasi();
    if (utf8.isEmpty() || utf8.size() > INT_MAX)
        return u"XML metni boş ya da çok büyük."_s;
    // Validated while it is parsed, so that a fault has its line and column.
    return dogrulamaSonucu(XmlAkistaDogrula(d.Dogrulayici(), utf8, GuvenliXmlSecenekleri(), d.Ilk()), d.Ilk());
}

} // namespace

QString XmlMetniniDogrula(const QByteArray &utf8, const QString &xsd)
{
    return semayaGoreDogrula(utf8, xsd);
}

// ---- the document ---------------------------------------------------------------------------------------------

TVelnaXML::TVelnaXML(std::shared_ptr<const TBildirimBirimi> birim) : fBirim(std::move(birim))
{
    if (!fBirim || !fBirim->KokTipi())
        throw TBildirimHatasi(u"\"%1\" biriminin belgesi yok."_s.arg(fBirim ? fBirim->Ad() : QString()));
    fKok = TBildirimBirimi::Olustur(*fBirim->KokTipi());
    fKok->TagName = fBirim->KokTag();
    fKok->SemalariAta(fBirim->TumSurumler());
}

TVelnaXML::TVelnaXML(std::unique_ptr<TXmlOge> kok, const QString &kokTag, const QString &surumler)
    : fKok(std::move(kok))
{
    fKok->TagName = kokTag;
    fKok->SemalariAta(surumler);
}

TVelnaXML::~TVelnaXML()
{
    if (fBaglanti)
        fBaglanti->BelgeKapandi();
    xmlBirak();
}

std::unique_ptr<TVelnaXML> TVelnaXML::Olustur(const QString &birimVeyaDosya)
{
    return std::make_unique<TVelnaXML>(TBildirimKatalogu::Genel().Yukle(birimVeyaDosya));
}

void TVelnaXML::xmlBirak()
{
    if (fXml)
        xmlFreeDoc(fXml);
    fXml = nullptr;
}

void TVelnaXML::SetXSDSemasi(const QString &sema)
{
    fXSDSemasi = QFileInfo(QString(sema).replace(u'\\', u'/')).completeBaseName();
}

void TVelnaXML::XMLOlustur()
{
    olustur();
}

bool TVelnaXML::olustur()
{
    // about the size of the last text, so a long declaration is not copied over as it grows; the last text is let
    // go first, so the two are never held at once
    const qsizetype tahmin = qMax<qsizetype>(4096, fUtf8.size() + fUtf8.size() / 4);
    fUtf8 = QByteArray();
    fSonMetin = QString();
    fSatirlar = QStringList();
    // The text is written along with the tree, each node while it is at hand; a hook that may change the tree has
    // it written from the tree afterwards. Its room is made before the last tree goes: the new tree's many small
    // pieces then take the places of the old ones, and the large block does not make the allocator gather them.
    std::optional<TYazim> yazim;
    if (!XmlOlusturuluyor) {
        yazim.emplace(TYazim{TMetinYazici(tahmin), {}});
        yazim->metin.yaz("<?xml version=\"1.0\" encoding=\"ISO-8859-9\"?>\r\n");
    }
    xmlBirak();
    fXml = xmlNewDoc(reinterpret_cast<const xmlChar *>("1.0"));
    fXml->encoding = xmlStrdup(reinterpret_cast<const xmlChar *>("ISO-8859-9"));
    // the bound controls and grids hand their values to the tree, wherever the write reaches them
    if (fBaglanti)
        fBaglanti->AgacaAktar();
    // The root goes in as the document's element; its attributes and children below it.
    TXmlOge *kok = XmlOgesi();
    if (kok && !(kok->Secenekler & xosKayitEdilmeyecek) && kok->BuSemadaKullanildi(fXSDSemasi)) {
        xmlNodePtr k = xmlNewDocNode(fXml, nullptr, xc(kok->TagName.toUtf8()), nullptr);
        xmlDocSetRootElement(fXml, k);
        const QString sakla = kok->DegerSakla().toString();
        const QByteArray deger = sakla.isEmpty() || kok->DegerMetniBos() ? QByteArray() : sakla.toUtf8();
        if (!deger.isEmpty())
            xmlNodeAddContent(k, xc(deger));
        uyeleriYaz(kok, k, fXSDSemasi, yazim ? &*yazim : nullptr, 0, deger.constData());
    }
    TYazimDurumu durum;
    if (yazim) {
        fUtf8 = yazim->metin.bitir();
        durum = yazim->durum;
    } else {
        XmlOlusturuluyor(fXml);
        fUtf8 = bildirimMetni(fXml, tahmin, durum);
    }
    fMetinHazir = false;
    fSatirlarHazir = false;
    // A value with line breaks spreads over lines; those left blank are dropped, as from any text of lines.
    if (durum.satirSonuVar)
        SetXMLKodu(XMLKodu());
    return durum.aynen && !durum.satirSonuVar;
}

const QString &TVelnaXML::XMLMetni() const
{
    if (!fMetinHazir) {
        fSonMetin = QString::fromUtf8(fUtf8);
        fMetinHazir = true;
    }
    return fSonMetin;
}

const QStringList &TVelnaXML::XMLKodu() const
{
    if (!fSatirlarHazir) {
        fSatirlar.clear();
        for (QStringView satir : QStringView(XMLMetni()).split(u'\n')) {
            if (satir.endsWith(u'\r'))
                satir.chop(1);
            if (!satir.trimmed().isEmpty())
                fSatirlar.append(satir.toString());
        }
        fSatirlarHazir = true;
    }
    return fSatirlar;
}

void TVelnaXML::SetXMLKodu(const QStringList &satirlar)
{
    QString metin;
    for (const QString &s : satirlar)
        metin += s + u"\r\n"_s;
    fSatirlar = satirlar;
    fSatirlarHazir = true;
    fSonMetin = metin;
    fMetinHazir = true;
    fUtf8 = metin.toUtf8();
}

QString TVelnaXML::KaydetKod()
{
    XMLOlustur();
    return XMLMetni();
}

QByteArray TVelnaXML::KaydetBaytlar()
{
    XMLOlustur();
    return Iso88599Kodla(fUtf8);
}

QByteArray TVelnaXML::KaydetVeSemaKontrol(const QString &XSDKlasoru, QString &semaSonucu)
{
    const bool aynen = olustur();
    semaSonucu.clear();
    const QString xsd = semaDosyasi(XSDKlasoru);
    if (xsd.isEmpty())
        return Iso88599Kodla(fUtf8);
    // The tree the text was written from is validated: the text is not parsed again. A fault's line and column are
    // the text's, so when the tree does not pass, or the text is not its plain image, the text itself is validated
    // and gives the answer.
    bool gecerli = false;
    if (aynen && fUtf8.size() <= INT_MAX) {
        TSemaDogrulamasi d(xsd);
        if (!d.SemaHatasi().isEmpty())
            semaSonucu = d.SemaHatasi();
        else
            gecerli = xmlSchemaValidateDoc(d.Dogrulayici(), fXml) == 0 && !d.Ilk().var;
    }
    if (!gecerli && semaSonucu.isEmpty())
        semaSonucu = semayaGoreDogrula(fUtf8, xsd);
    fSemaDurumu = semaSonucu.isEmpty() ? TSemaDurumu::Gecerli : TSemaDurumu::Gecersiz;
    return Iso88599Kodla(fUtf8);
}

void TVelnaXML::KaydetDosya(const QString &DosyaAdi)
{
    QString hata;
    if (!DosyayaYaz(DosyaAdi, KaydetBaytlar(), &hata))
        throw TBildirimHatasi(hata);
}

void TVelnaXML::XMLYukle()
{
    const QByteArray &veri = fUtf8;
    // The characters are given as UTF-8 whatever the declaration names; no network, no DTD, no entities.
    std::unique_ptr<xmlParserCtxt, decltype(&xmlFreeParserCtxt)> baglam(xmlNewParserCtxt(), &xmlFreeParserCtxt);
    if (!baglam)
        throw std::bad_alloc();
    xmlDocPtr belge = xmlCtxtReadMemory(baglam.get(), veri.constData(), static_cast<int>(veri.size()), nullptr, "UTF-8",
                                        GuvenliXmlSecenekleri());
    if (!belge || !baglam->wellFormed) {
        const xmlError *h = xmlCtxtGetLastError(baglam.get());
        if (belge)
            xmlFreeDoc(belge);
        throw TXmlHatasi(u"XML metni okunamadı: %1"_s.arg(h && h->message ? QString::fromUtf8(h->message).trimmed()
                                                                          : u"bilinmeyen hata"_s),
                         h ? h->line : 0, h ? h->int2 : 0);
    }
    try {
        XmlVarliklariniDenetle(belge);
    } catch (...) {
        xmlFreeDoc(belge);
        throw;
    }
    xmlBirak();
    fXml = belge;
    TXmlOge *kok = XmlOgesi();
    if (!kok)
        return;
    // The document node holds the root as its child, as any element holds its members.
    xmlNodePtr belgeDugumu = reinterpret_cast<xmlNodePtr>(fXml);
    oku(kok, belgeDugumu, fXSDSemasi);
    if (fBaglanti)
        fBaglanti->KontrollereAktar();
}

bool TVelnaXML::AcKod(const QString &kod)
{
    fSonMetin = kod;
    fMetinHazir = true;
    fUtf8 = kod.toUtf8();
    fSatirlarHazir = false;
    XMLYukle();
    return true;
}

QString Iso88599Metni(const QByteArray &baytlar)
{
    QStringDecoder cozucu("ISO-8859-9");
    if (!cozucu.isValid())
        throw TBildirimHatasi(u"bu sistem ISO-8859-9 kodlamasını tanımıyor."_s);
    return cozucu.decode(baytlar);
}

namespace {
QString beyanDosyasiBuyuk(const QString &dosyaAdi, qint64 boy)
{
    const auto mb = [](qint64 b) { return QString::number((b + 999'999) / 1'000'000); };
    return u"\"%1\" dosyası %2 MB; bir beyanname dosyası en çok %3 MB olabilir, dosya okunmadı."_s.arg(
        dosyaAdi, mb(boy), mb(BeyanDosyasiEnCokBayt));
}
} // namespace

QByteArray BeyanDosyasiniOku(const QString &dosyaAdi)
{
    QFile f(dosyaAdi);
    if (!f.open(QIODevice::ReadOnly))
        throw TBildirimHatasi(u"\"%1\" dosyası okunamadı: %2"_s.arg(dosyaAdi, f.errorString()));
    // a file that grows while it is read stops at the bound too
    QByteArray veri = f.size() > BeyanDosyasiEnCokBayt ? QByteArray() : f.read(BeyanDosyasiEnCokBayt + 1);
    if (f.size() > BeyanDosyasiEnCokBayt || veri.size() > BeyanDosyasiEnCokBayt)
        throw TBildirimHatasi(beyanDosyasiBuyuk(dosyaAdi, qMax(f.size(), qint64(veri.size()))));
    return veri;
}

void BeyanDosyasiniDenetle(const QString &metin, const QString &dosyaAdi, const QString &kokAdi)
{
    const QByteArray utf8 = metin.toUtf8();
    // ISO-8859-9's letters take two bytes each in UTF-8: the text may pass the bound its file kept
    if (utf8.size() > BeyanDosyasiEnCokBayt)
        throw TBildirimHatasi(beyanDosyasiBuyuk(dosyaAdi, utf8.size()));
    TAgsizXmlYukleyici agsiz;
    std::unique_ptr<xmlParserCtxt, decltype(&xmlFreeParserCtxt)> baglam(xmlNewParserCtxt(), &xmlFreeParserCtxt);
    if (!baglam)
        throw std::bad_alloc();
    std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> belge(
        xmlCtxtReadMemory(baglam.get(), utf8.constData(), static_cast<int>(utf8.size()), nullptr, "UTF-8",
                          GuvenliXmlSecenekleri()),
        &xmlFreeDoc);
    if (!belge || !baglam->wellFormed)
        return;
    if (belge->intSubset || belge->extSubset)
        throw TBildirimHatasi(u"\"%1\" dosyasında bir belge türü tanımı (DOCTYPE) var; beyanname dosyası DTD ve varlık "
                              u"tanımı içeremez, dosya okunmadı."_s.arg(dosyaAdi));
    static const QByteArray xinclude2001 = "http://www.w3.org/2001/XInclude";
    static const QByteArray xinclude2003 = "http://www.w3.org/2003/XInclude";
    // every node, without recursion
    for (xmlNodePtr n = xmlDocGetRootElement(belge.get()); n;) {
        if (n->type == XML_ENTITY_REF_NODE || n->type == XML_ENTITY_NODE || n->type == XML_ENTITY_DECL)
            throw TBildirimHatasi(u"\"%1\" dosyasında \"&%2;\" varlık başvurusu var; beyanname dosyası varlık içeremez, "
                                  u"dosya okunmadı."_s.arg(dosyaAdi, qs(n->name)));
        if (n->type == XML_XINCLUDE_START || n->type == XML_XINCLUDE_END
            || (n->type == XML_ELEMENT_NODE && n->ns && n->ns->href
                && (xinclude2001 == reinterpret_cast<const char *>(n->ns->href)
                    || xinclude2003 == reinterpret_cast<const char *>(n->ns->href))))
            throw TBildirimHatasi(u"\"%1\" dosyasında bir XInclude öğesi (\"%2\") var; beyanname dosyası başka bir "
                                  u"dosyayı içeremez, dosya okunmadı."_s.arg(dosyaAdi, qs(n->name)));
        if (n->type == XML_ELEMENT_NODE && n->children) {
            n = n->children;
            continue;
        }
        while (n && !n->next)
            n = n->parent && n->parent->type != XML_DOCUMENT_NODE ? n->parent : nullptr;
        if (n)
            n = n->next;
    }
    const xmlNode *kok = xmlDocGetRootElement(belge.get());
    const QString ad = kok ? qs(kok->name) : QString();
    if (!kokAdi.isEmpty() && ad != kokAdi)
        throw TBildirimHatasi(u"\"%1\" dosyasının kök öğesi \"%2\"; bu belgenin dosyası \"%3\" öğesiyle başlar, dosya "
                              u"okunmadı."_s.arg(dosyaAdi, ad, kokAdi));
}

bool TVelnaXML::AcDosya(const QString &DosyaAdi)
{
    QFile f(DosyaAdi);
    QString hata;
    if (f.open(QIODevice::ReadOnly)) {
        f.close();
        const QByteArray veri = BeyanDosyasiniOku(DosyaAdi);
        // The declaration's own encoding; without one the text is UTF-8.
        static const QRegularExpression kodlama(uR"(^<\?xml[^>]*encoding\s*=\s*["']([^"']+)["'])"_s);
        const QString ad = kodlama.match(QString::fromLatin1(veri.left(200))).captured(1).toLower();
        QString metin;
        if (ad == u"iso-8859-9"_s || ad == u"latin5"_s) {
            try {
                metin = Iso88599Metni(veri);
            } catch (const TBildirimHatasi &e) {
                throw TBildirimHatasi(u"\"%1\" dosyası okunamadı: %2"_s.arg(DosyaAdi, e.Metin()));
            }
        } else if (ad == u"iso-8859-1"_s || ad == u"latin1"_s)
            metin = QString::fromLatin1(veri);
        else
            metin = QString::fromUtf8(veri);
        const TXmlOge *kok = XmlOgesi();
        BeyanDosyasiniDenetle(metin, DosyaAdi, kok ? kok->TagName : QString());
        fSonMetin = metin;
        fMetinHazir = true;
        fUtf8 = metin.toUtf8();
        fSatirlarHazir = false;
    } else {
        hata = u"\"%1\" dosyası okunamadı: %2"_s.arg(DosyaAdi, f.errorString());
    }
    XMLYukle();
    if (!hata.isEmpty())
        throw TBildirimHatasi(hata);
    return true;
}

void TVelnaXML::Yeni()
{
    // the bound fields that keep their values across a clear hand them to the tree first
    if (fBaglanti)
        fBaglanti->AgacaAktar();
    xmlBirak();
    SetXMLKodu({});
    if (TXmlOge *kok = XmlOgesi())
        temizle(kok, fXSDSemasi);
    if (fBaglanti)
        fBaglanti->KontrollereAktar();
}

void TVelnaXML::BaglantiAta(TBelgeBaglantisi *baglanti)
{
    fBaglanti = baglanti;
}

QString TVelnaXML::AlanKurallari(const TXmlOgeOzellikleri &oz, const QVariant &deger)
{
    const QString metin = DegerinMetni(deger);
    const auto L = metin.size();
    // An attribute is registered with Gerekli and never with MinTekrar: whether it must be filled is Gerekli's
    // to say (the last rule), else every optional attribute would count as required.
    const bool zorunlu = oz.Gerekli.isEmpty() && oz.Zorunlu();
    if (zorunlu && metin.isEmpty())
        return u"alanının doldurulması zorunludur."_s;
    if (!oz.MinUzunluk.isEmpty() && (L > 0 || zorunlu) && L < MetniTamsayiyaCevir(oz.MinUzunluk))
        return u"alanı en az %1 karakter olmalıdır."_s.arg(MetniTamsayiyaCevir(oz.MinUzunluk));
    if (!oz.MaxUzunluk.isEmpty() && L > MetniTamsayiyaCevir(oz.MaxUzunluk))
        return u"alanı en fazla %1 karakter olmalıdır."_s.arg(MetniTamsayiyaCevir(oz.MaxUzunluk));
    if (!oz.TamUzunluk.isEmpty() && (L > 0 || zorunlu) && L != MetniTamsayiyaCevir(oz.TamUzunluk))
        return u"alanı %1 karakter olmalıdır."_s.arg(MetniTamsayiyaCevir(oz.TamUzunluk));
    if (oz.Gerekli.compare(u"required"_s, Qt::CaseInsensitive) == 0 && metin.isEmpty())
        return u"alanının doldurulması zorunludur."_s;
    // The range applies to a value that is there; an empty optional one has nothing to compare. Compared on the
    // decimal values, so a bound of 0.01 is met by 0.01 exactly.
    if (!metin.trimmed().isEmpty())
        if (const std::optional<TOndalikSayi> sayi = sayiyaCevir(deger)) {
            if (const auto sinir = sayiyaCevir(oz.MinDeger); !oz.MinDeger.isEmpty() && sinir && *sayi < *sinir)
                return u"alanı en az %1 değerinde olmalıdır."_s.arg(oz.MinDeger);
            if (const auto sinir = sayiyaCevir(oz.MaxDeger); !oz.MaxDeger.isEmpty() && sinir && *sayi > *sinir)
                return u"alanı en fazla %1 değerinde olmalıdır."_s.arg(oz.MaxDeger);
        }
    return {};
}

std::vector<TAlanBulgusu> TVelnaXML::DegerleriDenetle() const
{
    std::vector<TAlanBulgusu> bulgular;
    if (const TXmlOge *kok = XmlOgesi())
        if (!(kok->Secenekler & xosKayitEdilmeyecek) && kok->BuSemadaKullanildi(fXSDSemasi))
            for (const TXmlOge::TUye &u : kok->Uyeler())
                if (u.Nesne)
                    denetle(u.Nesne.get(), u.Ad, fXSDSemasi, fBaglanti, bulgular);
    return bulgular;
}

void TVelnaXML::KayitKontrol(bool &Onay, bool HataMesajiGoster)
{
    Q_UNUSED(HataMesajiGoster) // the message is shown whatever the callers ask
    if (!Onay)
        return;
    fSonKontrolMesaji.clear();
    // The bound fields first, where the user can put right what the message names; then every other value the
    // declaration would be written with, each named by its path.
    QString mesaj;
    if (!fBaglanti || fBaglanti->BagliAlanlariDenetle(mesaj)) {
        QStringList satirlar;
        for (const TAlanBulgusu &b : DegerleriDenetle())
            satirlar << u"\"%1\" %2"_s.arg(b.Yol, b.Mesaj);
        mesaj = satirlar.join(u"\r\n"_s);
    }
    if (mesaj.isEmpty())
        return;
    Onay = false;
    fSonKontrolMesaji = mesaj;
    if (HataMesajiGosterici)
        HataMesajiGosterici(u"DİKKAT !"_s, fSonKontrolMesaji);
}

QString TVelnaXML::semaDosyasi(const QString &XSDKlasoru)
{
    QString klasor = XSDKlasoru;
    if (!klasor.isEmpty() && !klasor.endsWith(u'/') && !klasor.endsWith(u'\\'))
        klasor += u'/';
    fSemaDosyasi = klasor + fXSDSemasi + u".xsd"_s;
    if (fXSDSemasi.isEmpty() || !QFileInfo(fSemaDosyasi).isFile()) {
        fSemaDurumu = TSemaDurumu::Dogrulanmadi;
        return {};
    }
    return fSemaDosyasi;
}

QString TVelnaXML::SemaKontrol(const QString &XSDKlasoru)
{
    const QString xsd = semaDosyasi(XSDKlasoru);
    if (xsd.isEmpty())
        return {};
    const QString sonuc = semayaGoreDogrula(fUtf8, xsd);
    fSemaDurumu = sonuc.isEmpty() ? TSemaDurumu::Gecerli : TSemaDurumu::Gecersiz;
    return sonuc;
}

QString TVelnaXML::SemaDurumuMetni() const
{
    switch (fSemaDurumu) {
    case TSemaDurumu::Gecerli:
        return u"Bildirim şemaya uygun."_s;
    case TSemaDurumu::Gecersiz:
        return u"Bildirim şemaya uymuyor."_s;
    case TSemaDurumu::Dogrulanmadi:
        break;
    }
    return u"\"%1\" şema dosyası bulunamadığı için bildirim doğrulanmadı."_s.arg(QFileInfo(fSemaDosyasi).fileName());
}
