#pragma once

#include "declarations/BildirimBirimi.h"
#include "declarations/XmlTipler.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

// One declaration document: the root element of its binding, the XML built from it or read into it, the
// checks of the values and the schema validation. It holds values only; the screens' controls and grids are bound
// to its elements from the view side (declarations/baglama), through TBelgeBaglantisi.

struct _xmlDoc;

// What the view side bound to a document does around the document's operations.
class TBelgeBaglantisi
{
public:
    virtual ~TBelgeBaglantisi() = default;
    // Before the tree is written, and before it is cleared: the bound controls' and grids' values go into the tree.
    virtual void AgacaAktar() = 0;
    // After the tree was read or cleared: the tree's values are shown in the bound controls and grids.
    virtual void KontrollereAktar() = 0;
    // The record check of the bound fields, which runs before the document's own: false at the first failure,
    // with the message naming the field (the field has the focus).
    virtual bool BagliAlanlariDenetle(QString &mesaj) = 0;
    // The node is bound, so the binding checks it and the document does not.
    virtual bool Bagli(const TXmlNesne *nesne) const = 0;
    // The document is going away; the binding lets it go.
    virtual void BelgeKapandi() = 0;
};

// A value of the tree that a field rule refuses: the element, its path of member names below the root
// ("ozel/satirlar[2]/tutar", items counted from 1) and the rule's message.
struct TAlanBulgusu
{
    const TXmlOge *Oge = nullptr;
    QString Yol;
    QString Mesaj;
};

// The writer's own parts. The text of a declaration as the authority's files hold it, from the document's tree:
// the declaration naming ISO-8859-9, one element a line, three spaces a level, CR LF after each line, still in
// UTF-8; satirSonuVar tells whether a value holds a line break. tahmin is the room made for the text beforehand.
QByteArray BildirimMetni(_xmlDoc *belge, qsizetype tahmin = 4096, bool *satirSonuVar = nullptr);
// ISO-8859-9 from UTF-8 bytes, without making characters first; what the code page cannot hold becomes a
// character reference ("&#8364;"). docs/bildirim-yazimi.md tells why it is ours and not QStringEncoder.
QByteArray Iso88599Kodla(const QByteArray &utf8);
// The ISO-8859-9 byte of a character, -1 when the code page cannot hold it.
int Iso88599Kodu(char16_t u);
// The text of ISO-8859-9 bytes, through Qt's decoder (ICU: faster than a table of ours); TBildirimHatasi when this
// system knows no such encoding.
QString Iso88599Metni(const QByteArray &baytlar);

// A declaration file is read whole and parsed into a document and a tree, some six times its size in memory; the
// parser (its huge-input option stays off) reads no text of more than 10 000 000 bytes of UTF-8 anyway. A file, or
// its text, larger than this is refused unread with the reason. The largest declarations (a payroll return of
// thousands of employees) stay within a few MB.
inline constexpr qint64 BeyanDosyasiEnCokBayt = 10'000'000;
// The bytes of a declaration file; TBildirimHatasi naming the file when it cannot be read or is larger than
// BeyanDosyasiEnCokBayt.
QByteArray BeyanDosyasiniOku(const QString &dosyaAdi);
// What a declaration file may not hold, refused with TBildirimHatasi naming the file: a text of more than
// BeyanDosyasiEnCokBayt bytes of UTF-8, a document type (DTD) or an entity, and an XInclude element, which the parse neither fetches nor substitutes (each would read as an empty
// value); and, when kokAdi is not empty, a root element of another name. A text that is no XML passes here: its
// parse says why.
void BeyanDosyasiniDenetle(const QString &metin, const QString &dosyaAdi, const QString &kokAdi);

// Validates UTF-8 XML text against a schema file: empty when valid, otherwise the reason with its line and column
// (or why the schema could not be read).
QString XmlMetniniDogrula(const QByteArray &utf8, const QString &xsd);

// What the last schema validation found.
enum class TSemaDurumu {
    Gecerli,
    Gecersiz,
    // No XSD file for the version: nothing was validated, which the screens must say rather than "valid".
    Dogrulanmadi,
};

class TVelnaXML
{
public:
    // The document of a unit: its root element (tag and type from the unit), in every version of the unit.
    explicit TVelnaXML(std::shared_ptr<const TBildirimBirimi> birim);
    // A document around a root built by hand.
    TVelnaXML(std::unique_ptr<TXmlOge> kok, const QString &kokTag, const QString &surumler);
    virtual ~TVelnaXML();
    TVelnaXML(const TVelnaXML &) = delete;
    TVelnaXML &operator=(const TVelnaXML &) = delete;

    // The document of a unit by name (the program's resources) or by the path of its file.
    static std::unique_ptr<TVelnaXML> Olustur(const QString &birimVeyaDosya);

    virtual TXmlOge *XmlOgesi() const { return fKok.get(); }
    TXmlOge *beyanname() const { return XmlOgesi(); }
    const TBildirimBirimi *Birim() const { return fBirim.get(); }

    // The XML document built or read last (libxml2); none before the first.
    _xmlDoc *XML() const { return fXml; }
    // The XML text as lines: the last text built or loaded.
    const QStringList &XMLKodu() const;
    void SetXMLKodu(const QStringList &satirlar);
    // The same text, every line ending in CR LF.
    const QString &XMLMetni() const;

    const QString &XSDSemasi() const { return fXSDSemasi; }
    // A path or a file name is cut to the bare name: ".../KGECICI_22.xsd" gives "KGECICI_22".
    void SetXSDSemasi(const QString &sema);

    // Called after the tree is written into the XML document and before it is turned into text.
    std::function<void(_xmlDoc *Xml)> XmlOlusturuluyor;

    // Builds the XML document and XMLKodu from the tree, for the version XSDSemasi.
    void XMLOlustur();
    // The text with CR LF after every line.
    QString KaydetKod();
    // The text in ISO-8859-9, as the file holds it.
    QByteArray KaydetBaytlar();
    // KaydetBaytlar and SemaKontrol(XSDKlasoru) in one pass: the document the text is written from is validated, the
    // text is not parsed again. The file's bytes; SemaKontrol's answer goes to semaSonucu, SemaDurumu is as after it.
    QByteArray KaydetVeSemaKontrol(const QString &XSDKlasoru, QString &semaSonucu);
    void KaydetDosya(const QString &DosyaAdi);

    // Parses XMLKodu and loads the tree from it; TXmlHatasi for a text that is no XML (the tree keeps its values).
    void XMLYukle();
    bool AcKod(const QString &kod);
    // The file is read in the encoding it declares (ISO-8859-9 through QStringDecoder); XMLYukle runs even when it
    // cannot be read, and that failure then reaches the caller. A file BeyanDosyasiniOku or BeyanDosyasiniDenetle
    // (against the tree's root) refuses changes nothing: TBildirimHatasi.
    bool AcDosya(const QString &DosyaAdi);
    // Clears the XML and the tree for a new declaration.
    void Yeni();

    // The view side bound to the document (none by default); not owned. It is told when the document goes away.
    void BaglantiAta(TBelgeBaglantisi *baglanti);
    TBelgeBaglantisi *Baglanti() const { return fBaglanti; }

    // The check before a save. The binding's bound fields first, in walk order: the first failure is the message.
    // When they pass, every other value the version writes (DegerleriDenetle): each failing one on its own line,
    // named by its path. A failure makes Onay false, is shown through HataMesajiGosterici (caption "DİKKAT !")
    // and is kept in SonKontrolMesaji.
    void KayitKontrol(bool &Onay, bool HataMesajiGoster = true);
    // The field rules over the values the version writes, in walk order: elements and attributes in the version,
    // nothing below a block that is not written (an optional one with nothing in it), list items that are not
    // wholly empty; nodes the binding holds are left to it.
    std::vector<TAlanBulgusu> DegerleriDenetle() const;
    std::function<void(const QString &Baslik, const QString &Mesaj)> HataMesajiGosterici;
    const QString &SonKontrolMesaji() const { return fSonKontrolMesaji; }
    // The field rules: the message of the first failing rule for the value, empty when it passes. A number is
    // measured and compared as its exact decimal (Currency as "1234.5").
    static QString AlanKurallari(const TXmlOgeOzellikleri &oz, const QVariant &deger);

    // Validates XMLKodu against <XSDSemasi>.xsd in the folder (the current folder when empty): empty text
    // when valid or not checkable, otherwise the reason with its line and column. SemaDurumu tells the two
    // empty cases apart.
    QString SemaKontrol(const QString &XSDKlasoru = {});
    TSemaDurumu SemaDurumu() const { return fSemaDurumu; }
    // What the screens show for the last validation.
    QString SemaDurumuMetni() const;

private:
    void xmlBirak();
    // The XML document from the tree and its text; true when parsing the text would give back that very document, so
    // validating the document answers for the text.
    bool olustur();
    // The version's schema file in the folder; empty, with SemaDurumu Dogrulanmadi, when there is none.
    QString semaDosyasi(const QString &XSDKlasoru);

    std::shared_ptr<const TBildirimBirimi> fBirim;
    std::unique_ptr<TXmlOge> fKok;
    TBelgeBaglantisi *fBaglanti = nullptr;
    _xmlDoc *fXml = nullptr;
    QString fXSDSemasi;
    QString fSonKontrolMesaji;
    // The text is kept whole as UTF-8; its characters and lines are made only when asked for.
    QByteArray fUtf8;
    mutable QString fSonMetin;
    mutable bool fMetinHazir = true;
    mutable QStringList fSatirlar;
    mutable bool fSatirlarHazir = true;
    QString fSemaDosyasi;
    TSemaDurumu fSemaDurumu = TSemaDurumu::Dogrulanmadi;
};
