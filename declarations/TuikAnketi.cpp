/*
 * Builds and reads the survey tree through small handles that carry a libxml2 node pointer and the
 * tag path from the root. A typed call first looks its path up in the tag table, and a mismatch
 * throws TTuikHatasi before the tree is touched. Typed writes run through yaz and cocuk to
 * metniAta; numeric reads run through cocuk and sayiMetni and are then converted. TTuikAnketi owns
 * the tree while nodes and lists only point into it, so no handle may be used after Temizle or the
 * destructor has run.
 */
#include "declarations/TuikAnketi.h"

#include <QFile>
#include <QHash>

#include <libxml/globals.h>
#include <libxml/tree.h>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

// The table is held twice: Sira keeps the order of the rows, which the search for a list's item
// tag walks, and Tur answers a lookup by path.
struct TEtiketTablosu
{
    QList<std::pair<QString, TTuikDegerTuru>> Sira;
    QHash<QString, TTuikDegerTuru> Tur;
};

// An unknown type word becomes Yok, so its path is refused later just like a path the table does
// not have.
TTuikDegerTuru turAdi(const QString &ad)
{
    static const QHash<QString, TTuikDegerTuru> adlar = {
        {u"blok"_s, TTuikDegerTuru::Blok},   {u"liste"_s, TTuikDegerTuru::Liste},
        {u"oge"_s, TTuikDegerTuru::Oge},     {u"oznitelik"_s, TTuikDegerTuru::Oznitelik},
        {u"metin"_s, TTuikDegerTuru::Metin}, {u"int32"_s, TTuikDegerTuru::Int32},
        {u"int64"_s, TTuikDegerTuru::Int64}, {u"double"_s, TTuikDegerTuru::Double},
    };
    return adlar.value(ad, TTuikDegerTuru::Yok);
}

const TEtiketTablosu &tablo()
{
    // The table is loaded at the first call and shared afterwards. If loading throws, the static
    // stays uninitialized and the next call tries again.
    static const TEtiketTablosu t = [] {
        TEtiketTablosu s;
        QFile f(u":/tuik/TuikEtiketleri.tsv"_s);
        if (!f.open(QIODevice::ReadOnly))
            throw TTuikHatasi(u"Anket etiket tablosu okunamadı."_s);
        for (const QString &satir : QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
            const QStringList alan = satir.split(u'\t');
            if (alan.size() < 2)
                continue;
            // An attribute gets "@" in front of its whole path, which keeps it apart from an
            // element of the same name: "tur" is stored as "@tur".
            const QString yol = alan.at(1) == u"oznitelik"_s ? u"@"_s + alan.at(0) : alan.at(0);
            const TTuikDegerTuru tur = turAdi(alan.at(1).trimmed());
            s.Sira.append({yol, tur});
            s.Tur.insert(yol, tur);
        }
        return s;
    }();
    return t;
}

QString altYol(const QString &yol, const QString &etiket)
{
    return yol.isEmpty() ? etiket : yol + u'/' + etiket;
}

const char *turMetni(TTuikDegerTuru tur)
{
    switch (tur) {
    case TTuikDegerTuru::Blok:
        return "blok";
    case TTuikDegerTuru::Liste:
        return "liste";
    case TTuikDegerTuru::Metin:
        return "metin";
    case TTuikDegerTuru::Int32:
        return "32 bit tam sayı";
    case TTuikDegerTuru::Int64:
        return "64 bit tam sayı";
    case TTuikDegerTuru::Double:
        return "ondalık sayı";
    default:
        return "tanımsız";
    }
}

QByteArray utf8(const QString &s)
{
    return s.toUtf8();
}

// The pointer borrows the array's bytes. With a temporary, as in x(utf8(s)), it is valid only
// until the end of the full expression, so it must not be stored.
const xmlChar *x(const QByteArray &b)
{
    return reinterpret_cast<const xmlChar *>(b.constData());
}

// Text nodes, comments and elements with a namespace are passed over. A null parent gives null,
// which Bul relies on for an invalid handle.
xmlNode *ilkCocuk(xmlNode *ebeveyn, const QByteArray &ad)
{
    for (xmlNode *c = ebeveyn ? ebeveyn->children : nullptr; c; c = c->next)
        if (c->type == XML_ELEMENT_NODE && !c->ns && xmlStrEqual(c->name, x(ad)))
            return c;
    return nullptr;
}

void metniAta(xmlNode *dugum, const QString &metin)
{
    // the text goes in as a text node, so that it is escaped when written
    while (xmlNode *c = dugum->children) {
        // Unlinking moves dugum->children on to the next node; freeing alone would leave the loop
        // reading freed memory.
        xmlUnlinkNode(c);
        xmlFreeNode(c);
    }
    // An empty text leaves the element without children, so writing an empty string also clears an
    // earlier value.
    if (!metin.isEmpty())
        xmlAddChild(dugum, xmlNewDocText(dugum->doc, x(utf8(metin))));
}

QString dugumMetni(xmlNode *dugum)
{
    // libxml2 hands back an allocated copy, which is converted first and then released with
    // xmlFree.
    xmlChar *m = xmlNodeGetContent(dugum);
    const QString s = m ? QString::fromUtf8(reinterpret_cast<const char *>(m)) : QString();
    xmlFree(m);
    return s;
}

} // namespace

TTuikDegerTuru TuikDegerTuru(const QString &yol)
{
    return tablo().Tur.value(yol, TTuikDegerTuru::Yok);
}

QList<std::pair<QString, TTuikDegerTuru>> TuikEtiketleri()
{
    return tablo().Sira;
}

QString TuikTamSayiMetni(qint64 deger)
{
    return QString::number(deger);
}

QString TuikOndalikMetni(double deger)
{
    if (!std::isfinite(deger))
        throw TTuikHatasi(u"Sonlu olmayan bir sayı ankete yazılamaz."_s);
    // This also catches negative zero, which would otherwise have to be kept from becoming "-0".
    if (deger == 0)
        return u"0"_s;
    // fifteen significant digits, rounded once; the form is built from those digits, never from the binary value
    const QString e = QString::number(std::fabs(deger), 'e', 14); // d.dddddddddddddde±xx
    const int ePos = e.indexOf(u'e');
    QString rakamlar = e.left(ePos);
    rakamlar.remove(u'.');
    const int us = e.mid(ePos + 1).toInt();
    const QString isaret = deger < 0 ? u"-"_s : QString();
    while (rakamlar.size() > 1 && rakamlar.endsWith(u'0'))
        rakamlar.chop(1);
    // The exponent is the one after rounding, so 999999999999999.9 becomes 1.00000000000000e+15
    // and is written "1E15". At the lower end 0.0000015 has exponent -6 and gives "1.5E-6".
    if (us >= 15 || us < -5) {
        QString mantis = rakamlar.left(1);
        if (rakamlar.size() > 1)
            mantis += u'.' + rakamlar.mid(1);
        return isaret + mantis + u'E' + QString::number(us);
    }
    QString tam, kesir;
    if (us >= 0) {
        tam = rakamlar.left(us + 1);
        // The trailing zeros were cut above, so the whole part may need them back: 100 has the
        // digits "1" and exponent 2 and is padded to "100". 1234.5 has "12345" and exponent 3,
        // which splits into "1234" and "5".
        tam = tam.leftJustified(us + 1, u'0');
        kesir = rakamlar.mid(us + 1);
    } else {
        tam = u"0"_s;
        // For 0.00012 the digits are "12" and the exponent is -4, so three zeros go in front and
        // the result is "0.00012".
        kesir = QString(-us - 1, u'0') + rakamlar;
    }
    while (kesir.endsWith(u'0'))
        kesir.chop(1);
    return isaret + tam + (kesir.isEmpty() ? QString() : u'.' + kesir);
}

// ---- TTuikDugumu ----

xmlNode *TTuikDugumu::cocuk(const QString &etiket, TTuikDegerTuru beklenen, const char *ne)
{
    if (!fDugum)
        throw TTuikHatasi(u"Anket düğümü yok."_s);
    const QString yol = altYol(fYol, etiket);
    const TTuikDegerTuru tur = TuikDegerTuru(yol);
    if (tur != beklenen)
        throw TTuikHatasi(
            u"\"%1\" anket elemanı %2 değil (%3)."_s.arg(yol, QString::fromUtf8(ne), QString::fromUtf8(turMetni(tur))));
    const QByteArray ad = utf8(etiket);
    if (xmlNode *c = ilkCocuk(fDugum, ad))
        return c;
    // With no namespace given, the child takes over the parent's, which is none in this tree, so
    // ilkCocuk finds it again at the next touch.
    return xmlNewChild(fDugum, nullptr, x(ad), nullptr);
}

TTuikDugumu TTuikDugumu::Blok(const QString &etiket)
{
    return TTuikDugumu(cocuk(etiket, TTuikDegerTuru::Blok, "blok"), altYol(fYol, etiket));
}

TTuikListesi TTuikDugumu::Liste(const QString &etiket)
{
    xmlNode *d = cocuk(etiket, TTuikDegerTuru::Liste, "liste");
    const QString yol = altYol(fYol, etiket);
    // the item tag is the one row of the table right below the list
    for (const auto &[p, tur] : tablo().Sira)
        if (tur == TTuikDegerTuru::Oge && p.startsWith(yol + u'/'))
            return TTuikListesi(d, yol, p.mid(yol.size() + 1));
    throw TTuikHatasi(u"\"%1\" listesinin öğe etiketi yok."_s.arg(yol));
}

// The type serves both as the check and, through turMetni, as the wording of the error.
void TTuikDugumu::yaz(const QString &etiket, TTuikDegerTuru tur, const QString &metin)
{
    metniAta(cocuk(etiket, tur, turMetni(tur)), metin);
}

void TTuikDugumu::MetinYaz(const QString &etiket, const QString &deger)
{
    yaz(etiket, TTuikDegerTuru::Metin, deger);
}

void TTuikDugumu::Int32Yaz(const QString &etiket, qint32 deger)
{
    yaz(etiket, TTuikDegerTuru::Int32, TuikTamSayiMetni(deger));
}

void TTuikDugumu::Int64Yaz(const QString &etiket, qint64 deger)
{
    yaz(etiket, TTuikDegerTuru::Int64, TuikTamSayiMetni(deger));
}

void TTuikDugumu::DoubleYaz(const QString &etiket, double deger)
{
    yaz(etiket, TTuikDegerTuru::Double, TuikOndalikMetni(deger));
}

void TTuikDugumu::TamSayiYaz(const QString &etiket, qint64 deger)
{
    const QString yol = altYol(fYol, etiket);
    switch (TuikDegerTuru(yol)) {
    case TTuikDegerTuru::Int64:
        Int64Yaz(etiket, deger);
        return;
    case TTuikDegerTuru::Int32:
        // The range is checked while the value still has 64 bits; after the cast 3000000000 would
        // already have become another number.
        if (deger < std::numeric_limits<qint32>::min() || deger > std::numeric_limits<qint32>::max())
            throw TTuikHatasi(u"%1 değeri \"%2\" anket elemanının sınırları (-2147483648 .. 2147483647) dışında."_s.arg(
                QString::number(deger), yol));
        Int32Yaz(etiket, qint32(deger));
        return;
    default:
        throw TTuikHatasi(u"\"%1\" anket elemanı tam sayı değil."_s.arg(yol));
    }
}

// Tells an empty element apart from a malformed number, so the callers' own message is left for
// texts that do not convert. An element that was missing has been appended by then and stays in
// the tree after the throw.
QString TTuikDugumu::sayiMetni(const QString &etiket, TTuikDegerTuru tur)
{
    const QString metin = dugumMetni(cocuk(etiket, tur, turMetni(tur)));
    if (metin.isEmpty())
        throw TTuikHatasi(u"\"%1\" anket elemanı boş; sayı olarak okunamaz."_s.arg(altYol(fYol, etiket)));
    return metin;
}

QString TTuikDugumu::MetinOku(const QString &etiket)
{
    return dugumMetni(cocuk(etiket, TTuikDegerTuru::Metin, "metin"));
}

qint32 TTuikDugumu::Int32Oku(const QString &etiket)
{
    bool tamam = false;
    // The conversion also fails for a number outside 32 bits and for a fraction such as "12.5",
    // not just for letters.
    const qint32 d = sayiMetni(etiket, TTuikDegerTuru::Int32).toInt(&tamam);
    if (!tamam)
        throw TTuikHatasi(u"\"%1\" anket elemanı 32 bit tam sayı değil."_s.arg(altYol(fYol, etiket)));
    return d;
}

qint64 TTuikDugumu::Int64Oku(const QString &etiket)
{
    bool tamam = false;
    const qint64 d = sayiMetni(etiket, TTuikDegerTuru::Int64).toLongLong(&tamam);
    if (!tamam)
        throw TTuikHatasi(u"\"%1\" anket elemanı 64 bit tam sayı değil."_s.arg(altYol(fYol, etiket)));
    return d;
}

double TTuikDugumu::DoubleOku(const QString &etiket)
{
    bool tamam = false;
    const double d = sayiMetni(etiket, TTuikDegerTuru::Double).toDouble(&tamam);
    if (!tamam)
        throw TTuikHatasi(u"\"%1\" anket elemanı sayı değil."_s.arg(altYol(fYol, etiket)));
    return d;
}

void TTuikDugumu::OznitelikYaz(const QString &ad, const QString &deger)
{
    if (!fDugum)
        throw TTuikHatasi(u"Anket düğümü yok."_s);
    // The path is built from the node's own path plus "@", so on the root, whose path is empty,
    // "tur" is looked up as "@tur".
    if (TuikDegerTuru(altYol(fYol, u"@"_s + ad)) != TTuikDegerTuru::Oznitelik)
        throw TTuikHatasi(u"\"%1\" anketin bir özniteliği değil."_s.arg(ad));
    xmlSetProp(fDugum, x(utf8(ad)), x(utf8(deger)));
}

// A missing attribute and an empty one both read as an empty string, and the name is not checked
// against the table.
QString TTuikDugumu::Oznitelik(const QString &ad) const
{
    xmlChar *m = fDugum ? xmlGetNoNsProp(fDugum, x(utf8(ad))) : nullptr;
    const QString s = m ? QString::fromUtf8(reinterpret_cast<const char *>(m)) : QString();
    xmlFree(m);
    return s;
}

// No type is checked here; the tag is looked for in the tree as it stands, and an absent one gives
// a handle whose Gecerli is false.
TTuikDugumu TTuikDugumu::Bul(const QString &etiket) const
{
    xmlNode *c = ilkCocuk(fDugum, utf8(etiket));
    return c ? TTuikDugumu(c, altYol(fYol, etiket)) : TTuikDugumu();
}

int TTuikDugumu::CocukSayisi() const
{
    int n = 0;
    for (xmlNode *c = fDugum ? fDugum->children : nullptr; c; c = c->next)
        n += c->type == XML_ELEMENT_NODE;
    return n;
}

// ---- TTuikListesi ----

namespace {

// Collects the items afresh at each call, so indexes follow insertions at once, but a loop over
// Oge walks the children again for each item.
QList<xmlNode *> ogeler(xmlNode *liste, const QByteArray &ad)
{
    QList<xmlNode *> l;
    for (xmlNode *c = liste ? liste->children : nullptr; c; c = c->next)
        if (c->type == XML_ELEMENT_NODE && !c->ns && xmlStrEqual(c->name, x(ad)))
            l.append(c);
    return l;
}

} // namespace

int TTuikListesi::Count() const
{
    return int(ogeler(fDugum, utf8(fOgeEtiketi)).size());
}

TTuikDugumu TTuikListesi::Oge(int indeks) const
{
    const QList<xmlNode *> l = ogeler(fDugum, utf8(fOgeEtiketi));
    if (indeks < 0 || indeks >= l.size())
        throw TTuikHatasi(
            u"Liste sırası sınırlar dışında (%1); \"%2\" listesinde %3 öğe var."_s.arg(indeks).arg(fYol).arg(l.size()));
    // Every item carries the same path without its index, since the table describes the item tag
    // once for all of them.
    return TTuikDugumu(l.at(indeks), altYol(fYol, fOgeEtiketi));
}

TTuikDugumu TTuikListesi::Ekle()
{
    // On a list without a node Count gives 0 and Araya then throws.
    return Araya(Count());
}

TTuikDugumu TTuikListesi::Araya(int indeks)
{
    if (!fDugum)
        throw TTuikHatasi(u"Anket listesi yok."_s);
    const QByteArray ad = utf8(fOgeEtiketi);
    const QList<xmlNode *> l = ogeler(fDugum, ad);
    // The index is checked before the node is created, so a refused call leaves no orphan node
    // behind. The end position, equal to the size, is allowed.
    if (indeks < 0 || indeks > l.size())
        throw TTuikHatasi(
            u"Liste sırası sınırlar dışında (%1); \"%2\" listesinde %3 öğe var."_s.arg(indeks).arg(fYol).arg(l.size()));
    xmlNode *yeni = xmlNewDocNode(fDugum->doc, nullptr, x(ad), nullptr);
    if (indeks == l.size())
        xmlAddChild(fDugum, yeni);
    else
        xmlAddPrevSibling(l.at(indeks), yeni);
    return TTuikDugumu(yeni, altYol(fYol, fOgeEtiketi));
}

// ---- TTuikAnketi ----

TTuikAnketi::TTuikAnketi() = default;

TTuikAnketi::~TTuikAnketi()
{
    Temizle();
}

void TTuikAnketi::Temizle()
{
    if (fBelge)
        xmlFreeDoc(fBelge);
    // Resetting the pointer lets Kok start a new document and keeps the destructor from freeing
    // the tree twice.
    fBelge = nullptr;
}

TTuikDugumu TTuikAnketi::Kok()
{
    // The document is created at the first request, and later calls return a handle to the same
    // root.
    if (!fBelge)
        fBelge = xmlNewDoc(x("1.0"));
    xmlNode *kok = xmlDocGetRootElement(fBelge);
    if (!kok) {
        kok = xmlNewDocNode(fBelge, nullptr, x("tuik_anket"), nullptr);
        xmlDocSetRootElement(fBelge, kok);
    } else if (!xmlStrEqual(kok->name, x("tuik_anket")) || kok->ns) {
        throw TTuikHatasi(u"Belgenin kökü \"tuik_anket\" değil."_s);
    }
    return TTuikDugumu(kok, QString());
}

QByteArray TTuikAnketi::Baytlar() const
{
    if (!fBelge)
        return {};
    xmlChar *bellek = nullptr;
    int boy = 0;
    // the indent string is a per-thread setting of libxml2: one tab for this dump only
    const char *onceki = xmlTreeIndentString;
    xmlTreeIndentString = "\t";
    xmlDocDumpFormatMemoryEnc(fBelge, &bellek, &boy, "UTF-8", 1);
    xmlTreeIndentString = onceki;
    // The bytes are copied with their explicit length before libxml2's buffer is released.
    QByteArray sonuc(reinterpret_cast<const char *>(bellek), boy);
    xmlFree(bellek);
    return sonuc;
}
