#include "common/xml/XmlBelge.h"

#include "common/Cevirmeler_Dosya.h"
#include "common/Cevirmeler_Sayi.h"
#include "common/DosyaYazici.h"
#include "common/xml/XmlHataToplayici.h"

#include <QFile>
#include <QHash>
#include <QIODevice>
#include <QRegularExpression>

#include <libxml/entities.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlIO.h>

#include <climits>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

const xmlChar *xc(const QByteArray &b)
{
    return reinterpret_cast<const xmlChar *>(b.constData());
}

QString metin(const xmlChar *m)
{
    return m ? QString::fromUtf8(reinterpret_cast<const char *>(m)) : QString();
}

// Text owned by libxml2, freed after it has been copied.
QString metinAl(xmlChar *m)
{
    const QString sonuc = metin(m);
    xmlFree(m);
    return sonuc;
}

bool eleman(const xmlNode *n)
{
    return n && n->type == XML_ELEMENT_NODE;
}

QByteArray gecerliAd(const QString &ad)
{
    const QByteArray b = ad.toUtf8();
    if (b.isEmpty() || xmlValidateName(xc(b), 0) != 0)
        throw TXmlHatasi(u"\"%1\" XML eleman adı olamaz."_s.arg(ad));
    return b;
}

// The encoding named by the declaration at the start of a text; empty when it names none.
QString bildirilenKodlama(const QString &metin)
{
    static const QRegularExpression bildirim(uR"(^\s*<\?xml\s[^>]*?encoding\s*=\s*["']([^"']+)["'])"_s);
    const QRegularExpressionMatch m = bildirim.match(metin);
    return m.hasMatch() ? m.captured(1) : QString();
}

TXmlBelge *belgesi(const xmlNode *n)
{
    return n && n->doc ? static_cast<TXmlBelge *>(n->doc->_private) : nullptr;
}

// Internal entities stay references in the tree and are expanded wherever a text or an attribute is read; a few
// bytes of references can stand for gigabytes, so what the references of one document expand to is bounded.
constexpr qint64 kEnCokVarlikMetni = 1024 * 1024;

using TVarlikBoylari = QHash<const xmlEntity *, qint64>;

// The bytes the references among the nodes from n on (with their children and attributes) expand to, and with
// metinde the nodes' own text too; once past the bound it stops with more than the bound. An entity met again
// while it is being measured refers to itself: unbounded.
qint64 acilim(const xmlNode *n, bool metinde, TVarlikBoylari &boylar)
{
    qint64 toplam = 0;
    for (; n && toplam <= kEnCokVarlikMetni; n = n->next) {
        if (n->type == XML_ENTITY_REF_NODE) {
            // the reference's children are the entity's declaration, not its content
            const xmlEntity *v = xmlGetDocEntity(n->doc, n->name);
            if (!v)
                continue;
            auto b = boylar.constFind(v);
            if (b == boylar.cend()) {
                boylar.insert(v, kEnCokVarlikMetni + 1);
                b = boylar.insert(v, acilim(v->children, true, boylar));
            }
            toplam += b.value();
            continue;
        }
        if (metinde && n->content && (n->type == XML_TEXT_NODE || n->type == XML_CDATA_SECTION_NODE))
            toplam += xmlStrlen(n->content);
        if (n->type == XML_ELEMENT_NODE)
            for (const xmlAttr *a = n->properties; a; a = a->next)
                toplam += acilim(a->children, metinde, boylar);
        toplam += acilim(n->children, metinde, boylar);
    }
    return toplam;
}

} // namespace

void XmlVarliklariniDenetle(const _xmlDoc *belge)
{
    TVarlikBoylari boylar;
    if (belge && acilim(xmlDocGetRootElement(belge), false, boylar) > kEnCokVarlikMetni)
        throw TXmlHatasi(
            u"XML belgesindeki varlıklar açılınca %1 MB'tan uzun bir metin oluşuyor; belge okunmadı."_s.arg(
                kEnCokVarlikMetni / (1024 * 1024)));
}

int GuvenliXmlSecenekleri()
{
    return XML_PARSE_NONET | XML_PARSE_NOBLANKS | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
}

TAgsizXmlYukleyici::TAgsizXmlYukleyici()
{
    xmlInitParser();
    fOnceki = reinterpret_cast<void *>(xmlGetExternalEntityLoader());
    xmlSetExternalEntityLoader(xmlNoNetExternalEntityLoader);
}

TAgsizXmlYukleyici::~TAgsizXmlYukleyici()
{
    xmlSetExternalEntityLoader(reinterpret_cast<xmlExternalEntityLoader>(fOnceki));
}

// ---- TXmlDugum ------------------------------------------------------------------------------------------------

QString TXmlDugum::NodeName() const
{
    return eleman(fDugum) ? metin(fDugum->name) : QString();
}

QString TXmlDugum::Text() const
{
    return fDugum ? metinAl(xmlNodeGetContent(fDugum)) : QString();
}

void TXmlDugum::SetText(const QString &yeni)
{
    if (!eleman(fDugum))
        throw TXmlHatasi(u"Metin yalnız bir elemana yazılabilir."_s);
    xmlNodeSetContent(fDugum, nullptr);
    const QByteArray b = yeni.toUtf8();
    if (!b.isEmpty())
        xmlNodeAddContentLen(fDugum, xc(b), int(b.size()));
}

TXmlDugum TXmlDugum::ParentNode() const
{
    return TXmlDugum(fDugum ? fDugum->parent : nullptr);
}

QList<TXmlDugum> TXmlDugum::ChildNodes() const
{
    QList<TXmlDugum> sonuc;
    if (fDugum)
        for (xmlNode *c = fDugum->children; c; c = c->next)
            if (eleman(c))
                sonuc.append(TXmlDugum(c));
    return sonuc;
}

int TXmlDugum::ChildCount() const
{
    int n = 0;
    if (fDugum)
        for (const xmlNode *c = fDugum->children; c; c = c->next)
            n += eleman(c) ? 1 : 0;
    return n;
}

TXmlDugum TXmlDugum::FindNode(const QString &ad) const
{
    if (!fDugum)
        return {};
    const QByteArray b = ad.toUtf8();
    for (xmlNode *c = fDugum->children; c; c = c->next)
        if (eleman(c) && xmlStrEqual(c->name, xc(b)))
            return TXmlDugum(c);
    return {};
}

TXmlDugum TXmlDugum::AddChild(const QString &ad)
{
    if (!fDugum)
        throw TXmlHatasi(u"Eleman eklenecek düğüm yok."_s);
    const QByteArray b = gecerliAd(ad);
    if (fDugum->type == XML_DOCUMENT_NODE) {
        auto *belge = reinterpret_cast<xmlDoc *>(fDugum);
        if (xmlDocGetRootElement(belge))
            throw TXmlHatasi(u"Belgenin zaten bir kök elemanı var."_s);
        xmlNode *yeni = xmlNewDocNode(belge, nullptr, xc(b), nullptr);
        xmlDocSetRootElement(belge, yeni);
        return TXmlDugum(yeni);
    }
    return TXmlDugum(xmlNewChild(fDugum, nullptr, xc(b), nullptr));
}

QVariant TXmlDugum::GetChildValue(const QVariant &IndexOrName) const
{
    TXmlDugum cocuk;
    if (TamsayiVariantTuruMu(IndexOrName.typeId())) {
        const QList<TXmlDugum> cocuklar = ChildNodes();
        const qint64 i = IndexOrName.toLongLong();
        if (i >= 0 && i < cocuklar.size())
            cocuk = cocuklar.at(i);
    } else {
        cocuk = FindNode(IndexOrName.toString());
    }
    return cocuk ? QVariant(cocuk.Text()) : QVariant();
}

void TXmlDugum::SetChildValue(const QVariant &IndexOrName, const QVariant &deger)
{
    TXmlDugum cocuk;
    if (TamsayiVariantTuruMu(IndexOrName.typeId())) {
        const QList<TXmlDugum> cocuklar = ChildNodes();
        const qint64 i = IndexOrName.toLongLong();
        if (i < 0 || i >= cocuklar.size())
            throw TXmlHatasi(u"%1 sıralı alt eleman yok."_s.arg(i));
        cocuk = cocuklar.at(i);
    } else {
        const QString ad = IndexOrName.toString();
        cocuk = FindNode(ad);
        if (!cocuk) {
            const TXmlBelge *belge = belgesi(fDugum);
            if (belge && !(belge->Options & doNodeAutoCreate))
                throw TXmlHatasi(u"\"%1\" elemanı bulunamadı."_s.arg(ad));
            cocuk = AddChild(ad);
        }
    }
    cocuk.SetText(DegerdenMetin(deger));
}

bool TXmlDugum::HasAttribute(const QString &ad) const
{
    return eleman(fDugum) && xmlHasProp(fDugum, xc(ad.toUtf8())) != nullptr;
}

QString TXmlDugum::Attribute(const QString &ad) const
{
    return eleman(fDugum) ? metinAl(xmlGetProp(fDugum, xc(ad.toUtf8()))) : QString();
}

void TXmlDugum::SetAttribute(const QString &ad, const QVariant &deger)
{
    if (!eleman(fDugum))
        throw TXmlHatasi(u"Öznitelik yalnız bir elemana yazılabilir."_s);
    xmlSetProp(fDugum, xc(gecerliAd(ad)), xc(DegerdenMetin(deger).toUtf8()));
}

// ---- TXmlBelge ------------------------------------------------------------------------------------------------

TXmlBelge::TXmlBelge()
{
    xmlInitParser();
}

TXmlBelge::~TXmlBelge()
{
    birak();
}

void TXmlBelge::birak()
{
    if (fBelge)
        xmlFreeDoc(fBelge);
    fBelge = nullptr;
}

void TXmlBelge::SetActive(bool aktif)
{
    if (aktif == Active())
        return;
    if (aktif)
        etkinlestir();
    else
        birak();
}

void TXmlBelge::etkinlestir()
{
    if (fKaynak.isEmpty()) {
        fBelge = xmlNewDoc(reinterpret_cast<const xmlChar *>("1.0"));
        fBelge->_private = this;
        return;
    }
    kur(fKaynak, fKaynakKodlamasi, fKaynakBildirimi);
}

void TXmlBelge::kur(const QByteArray &veri, const QString &kodlama, const QString &bildirilen)
{
    birak();
    if (veri.size() > INT_MAX)
        throw TXmlHatasi(u"XML belgesi çok büyük."_s);
    std::unique_ptr<xmlParserCtxt, decltype(&xmlFreeParserCtxt)> baglam(xmlNewParserCtxt(), &xmlFreeParserCtxt);
    if (!baglam)
        throw std::bad_alloc();
    TXmlIlkHata ilk;
    XmlOkuyucuyaBagla(baglam.get(), ilk);
    const QByteArray kod = kodlama.toLatin1();
    TAgsizXmlYukleyici agsiz;
    xmlDoc *belge = xmlCtxtReadMemory(baglam.get(), veri.constData(), int(veri.size()), nullptr,
                                      kod.isEmpty() ? nullptr : kod.constData(), GuvenliXmlSecenekleri());
    if (!belge || !baglam->wellFormed) {
        if (belge)
            xmlFreeDoc(belge);
        XmlIlkHatayiTamamla(ilk, baglam.get());
        throw TXmlHatasi(ilk.mesaj, ilk.satir, ilk.sutun);
    }
    try {
        XmlVarliklariniDenetle(belge);
    } catch (...) {
        xmlFreeDoc(belge);
        throw;
    }
    belge->_private = this;
    fBelge = belge;
    if (!bildirilen.isEmpty())
        SetEncoding(bildirilen);
}

QString TXmlBelge::Version() const
{
    return fBelge ? metin(fBelge->version) : QString();
}

void TXmlBelge::SetVersion(const QString &surum)
{
    if (!fBelge)
        return;
    if (fBelge->version)
        xmlFree(const_cast<xmlChar *>(fBelge->version));
    fBelge->version = surum.isEmpty() ? nullptr : xmlStrdup(xc(surum.toUtf8()));
}

QString TXmlBelge::Encoding() const
{
    return fBelge ? metin(fBelge->encoding) : QString();
}

void TXmlBelge::SetEncoding(const QString &kodlama)
{
    if (!fBelge)
        return;
    if (fBelge->encoding)
        xmlFree(const_cast<xmlChar *>(fBelge->encoding));
    fBelge->encoding = kodlama.isEmpty() ? nullptr : xmlStrdup(xc(kodlama.toUtf8()));
}

TXmlDugum TXmlBelge::Node() const
{
    return TXmlDugum(reinterpret_cast<xmlNode *>(fBelge));
}

TXmlDugum TXmlBelge::DocumentElement() const
{
    return TXmlDugum(fBelge ? xmlDocGetRootElement(fBelge) : nullptr);
}

QList<TXmlDugum> TXmlBelge::ChildNodes() const
{
    return Node().ChildNodes();
}

TXmlDugum TXmlBelge::AddChild(const QString &ad)
{
    SetActive(true);
    return Node().AddChild(ad);
}

void TXmlBelge::yukle(const QByteArray &veri, const QString &kodlama, const QString &bildirilen)
{
    // Through SetActive, so that a document that knows its users lets them go before the tree is replaced and
    // take it up again afterwards.
    SetActive(false);
    fKaynak = veri;
    fKaynakKodlamasi = kodlama;
    fKaynakBildirimi = bildirilen;
    SetActive(true);
}

void TXmlBelge::LoadFromBytes(const QByteArray &veri, const QString &kodlama)
{
    yukle(veri, kodlama, QString());
}

void TXmlBelge::LoadFromFile(const QString &dosyaAdi)
{
    QFile dosya(dosyaAdi);
    if (!dosya.open(QIODevice::ReadOnly)) {
        SetActive(false);
        throw TXmlHatasi(u"\"%1\" dosyası okunamadı: %2"_s.arg(dosyaAdi, dosya.errorString()));
    }
    LoadFromStream(dosya);
}

void TXmlBelge::LoadFromStream(QIODevice &akis, const QString &EncodingType)
{
    const QFile *dosya = qobject_cast<const QFile *>(&akis);
    QByteArray veri;
    QString hata;
    if (!SinirliOku(akis, dosya ? dosya->fileName() : u"XML akışı"_s, veri, hata)) {
        SetActive(false);
        throw TXmlHatasi(hata);
    }
    LoadFromBytes(veri, EncodingType);
}

void TXmlBelge::LoadFromXML(const QString &yazi)
{
    // Characters are handed over as UTF-8 whatever the declaration says; the declared name is kept.
    yukle(yazi.toUtf8(), u"UTF-8"_s, bildirilenKodlama(yazi));
}

QByteArray TXmlBelge::SaveToBytes() const
{
    if (!fBelge)
        throw TXmlHatasi(u"XML belgesi etkin değil."_s);
    const QByteArray kod = Encoding().isEmpty() ? QByteArray("UTF-8") : Encoding().toLatin1();
    xmlChar *bellek = nullptr;
    int boy = 0;
    xmlDocDumpFormatMemoryEnc(fBelge, &bellek, &boy, kod.constData(), (Options & doNodeAutoIndent) ? 1 : 0);
    if (!bellek)
        throw TXmlHatasi(u"XML belgesi \"%1\" kodlamasıyla yazılamadı."_s.arg(QString::fromLatin1(kod)));
    QByteArray sonuc(reinterpret_cast<const char *>(bellek), boy);
    xmlFree(bellek);
    return sonuc;
}

QString TXmlBelge::SaveToXML() const
{
    if (!fBelge)
        throw TXmlHatasi(u"XML belgesi etkin değil."_s);
    xmlChar *bellek = nullptr;
    int boy = 0;
    xmlDocDumpFormatMemoryEnc(fBelge, &bellek, &boy, "UTF-8", (Options & doNodeAutoIndent) ? 1 : 0);
    if (!bellek)
        throw TXmlHatasi(u"XML belgesi yazılamadı."_s);
    QString sonuc = QString::fromUtf8(reinterpret_cast<const char *>(bellek), boy);
    xmlFree(bellek);
    const QString kodlama = Encoding();
    if (!kodlama.isEmpty()) {
        static const QRegularExpression bildirim(uR"(^(<\?xml\s[^>]*?encoding\s*=\s*["'])([^"']+)(["']))"_s);
        sonuc.replace(bildirim, u"\\1"_s + kodlama + u"\\3"_s);
    }
    return sonuc;
}

void TXmlBelge::SaveToStream(QIODevice &akis) const
{
    const QByteArray veri = SaveToBytes();
    if (akis.write(veri) != veri.size())
        throw TXmlHatasi(u"XML belgesi yazılamadı: %1"_s.arg(akis.errorString()));
}

void TXmlBelge::SaveToFile(const QString &dosyaAdi) const
{
    QString hata;
    if (!DosyayaYaz(dosyaAdi, SaveToBytes(), &hata))
        throw TXmlHatasi(hata);
}
