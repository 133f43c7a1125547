#pragma once

#include "common/xml/XmlBelge.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

// The program's XML writer: a document whose nodes write values checked by their kind (lengths, digits, blanks,
// signs, ranges, number and date forms) and collect a Turkish message for every fault into the document's one
// message list, and XML Schema validation of a text. (The stopwatch that goes with it is SureOlc of
// common/Cevirmeler_Tarih.h.)

class TVelnaXmlNode;

// Flags of TVelnaXmlNode::DegerAta.
enum TAlanOzelligi {
    // Write the element even when the value is empty.
    aoBosYaz = 1,
    // Turkish upper case for a text value.
    aoBuyukHarf = 2,
    // The value is required.
    aoZorunlu = 4,
};

class TVelnaXMLDocument
{
public:
    // Nodes auto-created and indented. An active document gets the version and encoding texts ("1.0" and
    // "ISO-8859-9" for the default-row files).
    explicit TVelnaXMLDocument(bool Active = true, const QString &Version = QStringLiteral("1.0"),
                               const QString &Encoding = QStringLiteral("UTF-8"));
    ~TVelnaXMLDocument();
    TVelnaXMLDocument(const TVelnaXMLDocument &) = delete;
    TVelnaXMLDocument &operator=(const TVelnaXMLDocument &) = delete;

    TXmlBelge &Document() { return fDocument; }
    bool Active() const { return fDocument.Active(); }
    void SetActive(bool aktif);
    TXmlBelgeSecenekleri Options() const { return fDocument.Options; }
    void SetOptions(TXmlBelgeSecenekleri secenekler) { fDocument.Options = secenekler; }
    QString Version() const { return fDocument.Version(); }
    void SetVersion(const QString &surum) { fDocument.SetVersion(surum); }
    QString Encoding() const { return fDocument.Encoding(); }
    void SetEncoding(const QString &kodlama) { fDocument.SetEncoding(kodlama); }
    QList<TXmlDugum> ChildNodes() const { return fDocument.ChildNodes(); }

    void SaveToStream(QIODevice &akis) const { fDocument.SaveToStream(akis); }
    void SaveToFile(const QString &dosyaAdi) const { fDocument.SaveToFile(dosyaAdi); }
    QString SaveToXML() const { return fDocument.SaveToXML(); }
    // Loading errors reach the caller; the document node's wrapper is renewed all the same.
    void LoadFromStream(QIODevice &akis, const QString &EncodingType = {});
    void LoadFromFile(const QString &FileName);
    void LoadFromXML(const QString &metin);

    // The document as text.
    QString Text() const { return fDocument.SaveToXML(); }
    // The wrapper of the document node; none while the document is inactive.
    TVelnaXmlNode *Node() const { return fNode.get(); }
    // A new element under the document node, sharing the message list; the caller owns the wrapper.
    TVelnaXmlNode *AddChild(const QString &TagName);

    // Every fault of every value written through this document's nodes, in order.
    QStringList &Mesaj() { return fMesaj; }
    const QStringList &Mesaj() const { return fMesaj; }

    // Validates Text against the schema file; a failure adds an empty line, the heading with the schema's name,
    // a rule and the validator's reason to the messages.
    void GecerlilikKontrolu(const QString &XSDSemaDosyasi);

private:
    void dugumuYenile();

    TXmlBelge fDocument;
    std::unique_ptr<TVelnaXmlNode> fNode;
    QStringList fMesaj;
};

class TVelnaXmlNode
{
public:
    // AMesaj is the document's message list; it must outlive the wrapper.
    TVelnaXmlNode(const TXmlDugum &Node, const QString &TagName, QStringList *AMesaj, TVelnaXmlNode *Parent = nullptr);

    TXmlDugum Node() const { return fNode; }
    TVelnaXmlNode *Parent() const { return fParent; }
    const QString &TagName() const { return fTagName; }
    // The caption put before the messages of this node's values.
    const QString &BolumBasligi() const { return fBolumBasligi; }
    void SetBolumBasligi(const QString &baslik) { fBolumBasligi = baslik; }

    QVariant GetChildValue(const QVariant &IndexOrName) const { return fNode.GetChildValue(IndexOrName); }
    void SetChildValue(const QVariant &IndexOrName, const QVariant &Value) { fNode.SetChildValue(IndexOrName, Value); }
    void SetAttribute(const QString &AttrName, const QVariant &Value) { fNode.SetAttribute(AttrName, Value); }

    // A child element with this node as parent; the caller owns the wrapper.
    TVelnaXmlNode *AddChild(const QString &TagName);
    TVelnaXmlNode *Ekle(const QString &TagName) { return AddChild(TagName); }

    // Writes the value into the child element AlanAdi, converted and checked by the kind AlanTipi ("Oran",
    // "Vergi No.", "Tutar Formatı", "Tarih Formatı" ...; any other kind writes the value unchanged) under the
    // TAlanOzelligi flags. Faults become lines of the message list; the value is written all the same and nothing
    // is raised for a bad value. An empty value without aoBosYaz writes nothing and reports nothing.
    void DegerAta(const QString &AlanAdi, const QVariant &Deger, const QString &AlanTipi, int AlanOzellikleri = 0);

private:
    TXmlDugum fNode;
    TVelnaXmlNode *fParent;
    QString fTagName;
    QStringList *fMesaj;
    QString fBolumBasligi;
};

// Validates the XML text against the schema file: empty when valid, else the reason of the first fault with
// its line and column. A missing schema file gives "XSD bulunamadı". Neither the text nor the schema can make
// the validator reach the network, load a DTD or substitute an external entity; a text that refers to an
// external entity is therefore not valid (its meaning is not what the validator would see).
QString XsdIleDogrula(const QString &XmlMetni, const QString &XsdDosyasi);
// Whether the schema file reads and compiles, under the same rules: empty when it does, else the reason.
QString XsdDerle(const QString &XsdDosyasi);
