#pragma once

#include "declarations/BildirimBirimi.h"
#include "declarations/XmlTipler.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

// One declaration document: the root element of its binding, the XML built from it or read into it, the
// checks of the values, the editors' set-up and the schema validation.

struct _xmlDoc;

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
    void KaydetDosya(const QString &DosyaAdi);

    // Parses XMLKodu and loads the tree from it; TXmlHatasi for a text that is no XML (the tree keeps its values).
    void XMLYukle();
    bool AcKod(const QString &kod);
    // The file is read in the encoding it declares; XMLYukle runs even when it cannot be read, and that failure
    // then reaches the caller.
    bool AcDosya(const QString &DosyaAdi);
    // Clears the XML and the tree for a new declaration.
    void Yeni();

    // Shows or hides the bound controls of the node and below by the version.
    static void GorunurlukAyarla(TXmlNesne *nesne, const QString &SemaAdi);

    // Sets every bound editor up from its element's facets (length, range, decimals).
    void KontrolleriAyarla();

    // Checks the bound values in walk order; the first failure makes Onay false and is shown through
    // HataMesajiGosterici (caption "DİKKAT !") and kept in SonKontrolMesaji.
    void KayitKontrol(bool &Onay, bool HataMesajiGoster = true);
    std::function<void(const QString &Baslik, const QString &Mesaj)> HataMesajiGosterici;
    const QString &SonKontrolMesaji() const { return fSonKontrolMesaji; }
    // The field rules: the message of the first failing rule for the value, empty when it passes.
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

    std::shared_ptr<const TBildirimBirimi> fBirim;
    std::unique_ptr<TXmlOge> fKok;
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
