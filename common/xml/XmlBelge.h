#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariant>

#include <stdexcept>

// The program's XML document over libxml2: a tree that can be loaded, changed and saved, with element handles
// that stay valid while the document is active and not reloaded. Every parse refuses the network, loads no
// DTD and substitutes no entities, so a document can never make the program fetch or read anything else. The
// internal entities a document declares are expanded where a text or an attribute is read; a document whose
// references would expand to more than 1 MB is refused when it is loaded.

struct _xmlNode;
struct _xmlDoc;
class QIODevice;

// A text that is not well-formed XML, a file that cannot be read or written, a name that cannot be an element
// name. Line and column are those of the first fault (0 when unknown).
class TXmlHatasi : public std::runtime_error
{
public:
    explicit TXmlHatasi(const QString &metin, int satir = 0, int sutun = 0)
        : std::runtime_error(metin.toStdString()), fMetin(metin), fSatir(satir), fSutun(sutun)
    {
    }
    const QString &Metin() const { return fMetin; }
    int Satir() const { return fSatir; }
    int Sutun() const { return fSutun; }

private:
    QString fMetin;
    int fSatir;
    int fSutun;
};

// Options of a document.
enum TXmlBelgeSecenegi {
    // SetChildValue creates a missing child element.
    doNodeAutoCreate = 0x1,
    // Saved text is indented, one element a line.
    doNodeAutoIndent = 0x2,
};
using TXmlBelgeSecenekleri = int;

// A handle of one node: the document node or an element. Copies refer to the same node; a default handle refers
// to none. Children and child values look at element children only (text, comments and instructions are not
// counted).
class TXmlDugum
{
public:
    TXmlDugum() = default;
    explicit TXmlDugum(_xmlNode *dugum) : fDugum(dugum) {}

    bool Gecerli() const { return fDugum != nullptr; }
    explicit operator bool() const { return Gecerli(); }
    _xmlNode *Ham() const { return fDugum; }
    bool operator==(const TXmlDugum &) const = default;

    // Element name; empty for the document node.
    QString NodeName() const;
    // The text of the node and everything below it.
    QString Text() const;
    // Replaces the node's content with the text (escaped when saved).
    void SetText(const QString &metin);
    TXmlDugum ParentNode() const;

    QList<TXmlDugum> ChildNodes() const;
    int ChildCount() const;
    // The first child element of the name, or none.
    TXmlDugum FindNode(const QString &ad) const;
    // A new last child element; raises TXmlHatasi for a name that is no XML name.
    TXmlDugum AddChild(const QString &ad);

    // The text of a child element given by its name or its 0-based index; null when there is none.
    QVariant GetChildValue(const QVariant &IndexOrName) const;
    // Sets the text of that child element (a name creates it when missing). The value is written as text by the
    // program's own conversion (DegerdenMetin); null writes an empty element.
    void SetChildValue(const QVariant &IndexOrName, const QVariant &deger);

    bool HasAttribute(const QString &ad) const;
    QString Attribute(const QString &ad) const;
    void SetAttribute(const QString &ad, const QVariant &deger);

private:
    _xmlNode *fDugum = nullptr;
};

class TXmlBelge
{
public:
    TXmlBelge();
    virtual ~TXmlBelge();
    TXmlBelge(const TXmlBelge &) = delete;
    TXmlBelge &operator=(const TXmlBelge &) = delete;

    TXmlBelgeSecenekleri Options = doNodeAutoCreate;

    bool Active() const { return fBelge != nullptr; }
    // Activating parses the text the document was last loaded from (a new empty document when none); a text
    // that does not parse raises and leaves the document inactive. Deactivating drops the tree and every
    // handle into it; the loaded text is kept for the next activation.
    virtual void SetActive(bool aktif);

    // The version and encoding of the XML declaration; set on an active document.
    QString Version() const;
    void SetVersion(const QString &surum);
    QString Encoding() const;
    void SetEncoding(const QString &kodlama);

    // The document node (none while inactive) and its element.
    TXmlDugum Node() const;
    TXmlDugum DocumentElement() const;
    // The elements directly under the document node (the document element).
    QList<TXmlDugum> ChildNodes() const;
    // The document element; a document holds only one (TXmlHatasi for a second). Activates the document.
    TXmlDugum AddChild(const QString &ad);

    // The file's bytes are decoded by the encoding they declare. Each activates the document; on a failure the
    // document is left inactive and TXmlHatasi raised.
    void LoadFromFile(const QString &dosyaAdi);
    // EncodingType names the bytes' encoding when they do not declare it; empty lets the bytes decide.
    void LoadFromStream(QIODevice &akis, const QString &EncodingType = {});
    void LoadFromXML(const QString &metin);
    void LoadFromBytes(const QByteArray &veri, const QString &kodlama = {});

    // The document in its declared encoding (UTF-8 when none); indented under doNodeAutoIndent.
    void SaveToFile(const QString &dosyaAdi) const;
    void SaveToStream(QIODevice &akis) const;
    QByteArray SaveToBytes() const;
    // The same text as characters; the declaration still names the declared encoding.
    QString SaveToXML() const;

private:
    void kur(const QByteArray &veri, const QString &kodlama, const QString &bildirilenKodlama);
    void yukle(const QByteArray &veri, const QString &kodlama, const QString &bildirilenKodlama);
    void birak();
    void etkinlestir();

    _xmlDoc *fBelge = nullptr;
    QByteArray fKaynak;
    QString fKaynakKodlamasi;
    QString fKaynakBildirimi;
};

// libxml2 options of every parse of the program: no network, no DTD, no entity substitution, blank text between
// elements dropped, problems collected rather than printed.
int GuvenliXmlSecenekleri();

// Refuses (TXmlHatasi) a parsed document whose internal entity references would expand to more than 1 MB.
void XmlVarliklariniDenetle(const _xmlDoc *belge);

// While alive, libxml2 loads nothing from the network, whatever a document or schema asks for.
class TAgsizXmlYukleyici
{
public:
    TAgsizXmlYukleyici();
    ~TAgsizXmlYukleyici();
    TAgsizXmlYukleyici(const TAgsizXmlYukleyici &) = delete;
    TAgsizXmlYukleyici &operator=(const TAgsizXmlYukleyici &) = delete;

private:
    void *fOnceki;
};
