/*
 * Takes the parts of an .xlsx package out of its zip container, parses them as XML and converts
 * the cells of the first sheet to typed values. The shared strings are loaded before the sheet,
 * because cells of that kind hold only an index into them. The sheet's own path is looked up
 * through the workbook and its relationships. The zip handle and the parsed documents are owned by
 * smart pointers, and node pointers are valid only while their document lives.
 */
#include "common/Cevirmeler_Sayi.h"
#include "firms/TabloOkuyucular.h"

#include <QDate>
#include <QFile>
#include <QHash>

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <zip.h>

#include <memory>

namespace {

// A part larger than this is no spreadsheet a user means to import (and may be a packed bomb).
constexpr zip_uint64_t kEnBuyukParca = 256u * 1024u * 1024u;

struct TZipKapat
{
    // Discarding closes the archive without writing anything back, which suits a package opened
    // read-only.
    void operator()(zip_t *z) const { zip_discard(z); }
};
struct TXmlKapat
{
    void operator()(xmlDoc *d) const { xmlFreeDoc(d); }
};
using TZip = std::unique_ptr<zip_t, TZipKapat>;
using TXml = std::unique_ptr<xmlDoc, TXmlKapat>;

// One part of the package; empty when it is missing.
bool parcaOku(zip_t *zip, const QString &ad, QByteArray &icerik)
{
    // Callers must go by the return value: when the part is missing or too large, icerik keeps
    // what it held before.
    const QByteArray parcaAdi = ad.toUtf8();
    zip_stat_t bilgi;
    zip_stat_init(&bilgi);
    // The declared size is checked before the buffer is allocated, and an entry that states no
    // size is refused.
    if (zip_stat(zip, parcaAdi.constData(), 0, &bilgi) != 0 || !(bilgi.valid & ZIP_STAT_SIZE) ||
        bilgi.size > kEnBuyukParca)
        return false;
    zip_file_t *f = zip_fopen(zip, parcaAdi.constData(), 0);
    if (!f)
        return false;
    icerik.resize(qsizetype(bilgi.size));
    const zip_int64_t okunan = zip_fread(f, icerik.data(), bilgi.size);
    zip_fclose(f);
    // A short or failed read counts as failure, so a truncated part is not parsed.
    return okunan == zip_int64_t(bilgi.size);
}

// The result is null when the content cannot be parsed. The cast to int cannot overflow, since
// parcaOku limits a part to 256 MiB.
TXml xmlOku(const QByteArray &icerik)
{
    // No network and no entity expansion: the package is data from outside.
    return TXml(xmlReadMemory(icerik.constData(), int(icerik.size()), nullptr, "UTF-8", XML_PARSE_NONET));
}

bool adi(const xmlNode *n, const char *ad)
{
    // A null node or one that is not an element, such as the whitespace text between tags, simply
    // does not match.
    return n && n->type == XML_ELEMENT_NODE && xmlStrcmp(n->name, BAD_CAST ad) == 0;
}

// The comparison is exact and case-sensitive: "id" finds r:id on a sheet but neither sheetId nor
// the "Id" of a relationship. A missing attribute gives a null string.
QString ozellik(const xmlNode *n, const char *ad)
{
    // Attributes are matched by their local name: the relationship id carries the r: prefix.
    for (const xmlAttr *a = n->properties; a; a = a->next)
        if (xmlStrcmp(a->name, BAD_CAST ad) == 0 && a->children && a->children->content)
            return QString::fromUtf8(reinterpret_cast<const char *>(a->children->content));
    return QString();
}

QString icerik(const xmlNode *n)
{
    // libxml returns an allocated copy that the caller has to free; the QString holds its own
    // characters by then.
    xmlChar *m = xmlNodeGetContent(n);
    const QString s = QString::fromUtf8(reinterpret_cast<const char *>(m));
    xmlFree(m);
    return s;
}

// Accepts a null parent and looks at direct children only, so calls can be nested and a missing
// level ends in null.
const xmlNode *cocuk(const xmlNode *n, const char *ad)
{
    for (const xmlNode *c = n ? n->children : nullptr; c; c = c->next)
        if (adi(c, ad))
            return c;
    return nullptr;
}

// The text of a shared or inline string: its runs' texts, the phonetic guides left out.
QString dizeMetni(const xmlNode *si)
{
    QString s;
    for (const xmlNode *c = si->children; c; c = c->next) {
        // Plain text sits in t directly, formatted text in r runs: two runs "Ab" and "cd" give
        // "Abcd".
        if (adi(c, "t"))
            s += icerik(c);
        else if (adi(c, "r"))
            if (const xmlNode *t = cocuk(c, "t"))
                s += icerik(t);
    }
    return s;
}

// The path of the first sheet inside the package, by the workbook and its relationships.
QString ilkSayfaYolu(zip_t *zip)
{
    // The customary path serves as a fallback whenever the workbook, its relationships or the
    // matching entry cannot be found.
    const QString varsayilan = QStringLiteral("xl/worksheets/sheet1.xml");
    QByteArray kitap, iliskiler;
    if (!parcaOku(zip, QStringLiteral("xl/workbook.xml"), kitap) ||
        !parcaOku(zip, QStringLiteral("xl/_rels/workbook.xml.rels"), iliskiler))
        return varsayilan;
    TXml k = xmlOku(kitap), i = xmlOku(iliskiler);
    if (!k || !i)
        return varsayilan;
    const xmlNode *sayfa = cocuk(cocuk(xmlDocGetRootElement(k.get()), "sheets"), "sheet");
    if (!sayfa)
        return varsayilan;
    // The first sheet in workbook order need not be stored as sheet1.xml, so its relationship id
    // is followed to the real part.
    const QString kimlik = ozellik(sayfa, "id");
    for (const xmlNode *r = xmlDocGetRootElement(i.get())->children; r; r = r->next) {
        if (!adi(r, "Relationship") || ozellik(r, "Id") != kimlik)
            continue;
        const QString hedef = ozellik(r, "Target");
        // A target starting with a slash counts from the package root, others from xl/:
        // "worksheets/sheet2.xml" becomes "xl/worksheets/sheet2.xml". Zip entry names carry no
        // leading slash.
        return hedef.startsWith(u'/') ? hedef.mid(1) : QStringLiteral("xl/") + hedef;
    }
    return varsayilan;
}

// "BC12" to its column from 1; 0 without letters.
int hucreSutunu(const QString &ref)
{
    int sutun = 0;
    for (const QChar c : ref) {
        if (c < u'A' || c > u'Z')
            break;
        // Base 26 with digits 1 to 26 and no zero: for "BC12", B gives 2, then C gives 2 * 26 + 3
        // = 55, and the digit 1 ends the loop.
        sutun = sutun * 26 + (c.unicode() - u'A' + 1);
    }
    return sutun;
}

} // namespace

bool XlsxOku(const QString &yol, TTabloVerisi &veri, QString &hata)
{
    veri.clear();
    int zipHatasi = 0;
    TZip zip(zip_open(QFile::encodeName(yol).constData(), ZIP_RDONLY, &zipHatasi));
    if (!zip) {
        hata = QStringLiteral("\"%1\" dosyası bir Excel çalışma kitabı (xlsx) olarak açılamadı.").arg(yol);
        return false;
    }
    QStringList ortakDizeler;
    QByteArray ham;
    // A workbook may have no shared strings, so a missing part is no error. An empty si is
    // appended as well, because cells refer to the strings by position.
    if (parcaOku(zip.get(), QStringLiteral("xl/sharedStrings.xml"), ham)) {
        TXml d = xmlOku(ham);
        if (d)
            for (const xmlNode *si = xmlDocGetRootElement(d.get())->children; si; si = si->next)
                if (adi(si, "si"))
                    ortakDizeler << dizeMetni(si);
    }
    const QString sayfaYolu = ilkSayfaYolu(zip.get());
    TXml sayfa;
    if (!parcaOku(zip.get(), sayfaYolu, ham) || !(sayfa = xmlOku(ham))) {
        hata = QStringLiteral("\"%1\" dosyasının ilk sayfası okunamadı.").arg(yol);
        return false;
    }
    // A sheet without sheetData yields no rows and still counts as read.
    const xmlNode *sayfaVerisi = cocuk(xmlDocGetRootElement(sayfa.get()), "sheetData");
    for (const xmlNode *row = sayfaVerisi ? sayfaVerisi->children : nullptr; row; row = row->next) {
        if (!adi(row, "row"))
            continue;
        // Rows without cells are left out of the file: the row number keeps the places.
        const int satirNo = ozellik(row, "r").toInt();
        while (satirNo > 0 && veri.size() < satirNo - 1)
            veri << QList<QVariant>();
        QList<QVariant> satir;
        for (const xmlNode *c = row->children; c; c = c->next) {
            if (!adi(c, "c"))
                continue;
            const int sutun = hucreSutunu(ozellik(c, "r"));
            // Cells left out of the file are filled in: if a row starts at C5, the column is 3,
            // two empty cells go in first and the value lands at index 2. A cell without a
            // reference follows the previous one.
            while (sutun > 0 && satir.size() < sutun - 1)
                satir << QVariant();
            const QString tur = ozellik(c, "t");
            const xmlNode *v = cocuk(c, "v");
            const QString deger = v ? icerik(v) : QString();
            QVariant hucre;
            if (tur == u"s") {
                // An index that is not a number or lies outside the list leaves the cell empty
                // instead of failing the file.
                bool tamam = false;
                const int i = deger.toInt(&tamam);
                if (tamam && i >= 0 && i < ortakDizeler.size())
                    hucre = ortakDizeler.at(i);
            } else if (tur == u"inlineStr") {
                if (const xmlNode *is = cocuk(c, "is"))
                    hucre = dizeMetni(is);
            } else if (tur == u"str" || tur == u"e") {
                // The text result of a formula and an error value such as "#N/A" both arrive as
                // plain text.
                hucre = deger;
            } else if (tur == u"b") {
                hucre = deger.trimmed() == u"1";
            } else if (tur == u"d") {
                // Cutting at 10 characters drops a time part such as "T00:00:00".
                hucre = QDate::fromString(deger.left(10), QStringLiteral("yyyy-MM-dd"));
            } else if (!deger.isEmpty()) {
                // Cells of every other type come here. No cell style is read, so a date stored as
                // a serial number stays a double; a value that does not parse as a number is kept
                // as text.
                double sayi = 0;
                hucre = KatiReelOku(deger, sayi, u'.') ? QVariant(sayi) : QVariant(deger);
            }
            // An empty string is still a valid QVariant; turning it into an invalid one gives
            // empty cells one form, which the trimming below relies on.
            if (hucre.typeId() == QMetaType::QString && hucre.toString().isEmpty())
                hucre = QVariant();
            satir << hucre;
        }
        while (!satir.isEmpty() && !satir.last().isValid())
            satir.removeLast();
        veri << satir;
    }
    return true;
}
