#include "declarations/xsd/VelnaXMLAdaptor.h"

#include "common/BicimAyarlari.h"
#include "common/Cevirmeler_Dosya.h"
#include "common/Cevirmeler_Metin.h"
#include "common/Cevirmeler_Sayi.h"
#include "common/xml/VelnaXML.h"
#include "common/xml/XmlBelge.h"
#include "common/xml/XmlHataToplayici.h"
#include "common/xml/XsdDegerleri.h"
#include "declarations/OndalikSayi.h"
#include "declarations/XmlTipler.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QIODevice>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlsave.h>
#include <libxml/xmlschemas.h>

#include <functional>
#include <string>
#include <unordered_map>

using namespace Qt::StringLiterals;

namespace XsdAdaptor {

double OndalikOkuMetin(const QString &metin);

namespace {

// Schema nodes are compared by their name as written, prefix included ("xs:element").
QString dugumAdi(const xmlNode *n)
{
    if (!n || !n->name)
        return {};
    const QString ad = QString::fromUtf8(reinterpret_cast<const char *>(n->name));
    if (n->ns && n->ns->prefix)
        return QString::fromUtf8(reinterpret_cast<const char *>(n->ns->prefix)) + u':' + ad;
    return ad;
}

// dugumAdi in UTF-8, into a buffer kept between calls.
const QByteArray &dugumAdiBayt(const xmlNode *n, QByteArray &ad)
{
    ad.clear();
    if (n->ns && n->ns->prefix)
        ad.append(reinterpret_cast<const char *>(n->ns->prefix)).append(':');
    if (n->name)
        ad.append(reinterpret_cast<const char *>(n->name));
    return ad;
}

QString nitelik(const xmlNode *n, const char *ad)
{
    if (!n || n->type != XML_ELEMENT_NODE)
        return {};
    xmlChar *d = xmlGetNoNsProp(const_cast<xmlNode *>(n), reinterpret_cast<const xmlChar *>(ad));
    if (!d)
        return {};
    const QString s = QString::fromUtf8(reinterpret_cast<const char *>(d));
    xmlFree(d);
    return s;
}

QString icerik(const xmlNode *n)
{
    if (!n)
        return {};
    // an element of one text: that text, as it stands
    if (n->type == XML_ELEMENT_NODE) {
        const xmlNode *k = n->children;
        if (!k)
            return QString::fromUtf8("");
        if (!k->next && k->type == XML_TEXT_NODE)
            return k->content ? QString::fromUtf8(reinterpret_cast<const char *>(k->content)) : QString();
    }
    xmlChar *d = xmlNodeGetContent(n);
    if (!d)
        return {};
    const QString s = QString::fromUtf8(reinterpret_cast<const char *>(d));
    xmlFree(d);
    return s;
}

std::vector<xmlNode *> elemanCocuklari(const xmlNode *n)
{
    std::vector<xmlNode *> c;
    if (!n)
        return c;
    for (xmlNode *k = n->children; k; k = k->next)
        if (k->type == XML_ELEMENT_NODE)
            c.push_back(k);
    return c;
}

// The 14 attributes an element takes from its schema node, and those that climb in the first pass.
const char *const kNitelikler[] = {
    "use",          "minOccurs",    "maxOccurs",    "minLength",      "maxLength",   "length",  "minInclusive",
    "maxInclusive", "minExclusive", "maxExclusive", "fractionDigits", "totalDigits", "pattern", "whiteSpace"};

bool yapiDugumuMu(const QString &cins)
{
    static const QSet<QString> k{u"xs:element"_s,       u"xs:restriction"_s, u"xs:extension"_s,     u"xs:simpleType"_s,
                                 u"xs:simpleContent"_s, u"xs:complexType"_s, u"xs:complexContent"_s};
    return k.contains(cins);
}

bool yerlesikTipMi(QString t)
{
    static const QSet<QString> k{u"anyType"_s,
                                 u"anySimpleType"_s,
                                 u"string"_s,
                                 u"normalizedString"_s,
                                 u"token"_s,
                                 u"language"_s,
                                 u"Name"_s,
                                 u"NCName"_s,
                                 u"ID"_s,
                                 u"IDREF"_s,
                                 u"IDREFS"_s,
                                 u"ENTITY"_s,
                                 u"ENTITIES"_s,
                                 u"NMTOKEN"_s,
                                 u"NMTOKENS"_s,
                                 u"boolean"_s,
                                 u"base64Binary"_s,
                                 u"hexBinary"_s,
                                 u"float"_s,
                                 u"decimal"_s,
                                 u"double"_s,
                                 u"anyURI"_s,
                                 u"QName"_s,
                                 u"NOTATION"_s,
                                 u"duration"_s,
                                 u"dateTime"_s,
                                 u"time"_s,
                                 u"date"_s,
                                 u"gYearMonth"_s,
                                 u"gYear"_s,
                                 u"gMonthDay"_s,
                                 u"gDay"_s,
                                 u"gMonth"_s,
                                 u"integer"_s,
                                 u"nonPositiveInteger"_s,
                                 u"negativeInteger"_s,
                                 u"long"_s,
                                 u"int"_s,
                                 u"short"_s,
                                 u"byte"_s,
                                 u"nonNegativeInteger"_s,
                                 u"positiveInteger"_s,
                                 u"unsignedLong"_s,
                                 u"unsignedInt"_s,
                                 u"unsignedShort"_s,
                                 u"unsignedByte"_s,
                                 u"tarih_type"_s};
    if (t.startsWith(u"xs:"_s))
        t = t.mid(3);
    return k.contains(t);
}

bool asciiEsit(const QString &a, const QString &b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        QChar x = a.at(i), y = b.at(i);
        if (x.unicode() < 128)
            x = QChar(QChar::toLower(x.unicode()));
        if (y.unicode() < 128)
            y = QChar(QChar::toLower(y.unicode()));
        if (x != y)
            return false;
    }
    return true;
}

// The bound in force: the inclusive one when it reads as a number other than 0, else the exclusive one.
QString sinirMetni(const QString &kapsayan, const QString &haric)
{
    return OndalikOkuMetin(kapsayan) != 0.0 ? kapsayan : haric;
}

} // namespace

// ---- facets ----------------------------------------------------------------------------------------------------

QString *TXmlOgeOzellikleriTipi::Alan(const QString &ad)
{
    struct Satir
    {
        const char16_t *ad;
        QString TXmlOgeOzellikleriTipi::*alan;
    };
    static const Satir kSatirlar[] = {
        {u"use", &TXmlOgeOzellikleriTipi::use},
        {u"minOccurs", &TXmlOgeOzellikleriTipi::minOccurs},
        {u"maxOccurs", &TXmlOgeOzellikleriTipi::maxOccurs},
        {u"minLength", &TXmlOgeOzellikleriTipi::minLength},
        {u"maxLength", &TXmlOgeOzellikleriTipi::maxLength},
        {u"length", &TXmlOgeOzellikleriTipi::length},
        {u"minInclusive", &TXmlOgeOzellikleriTipi::minInclusive},
        {u"maxInclusive", &TXmlOgeOzellikleriTipi::maxInclusive},
        {u"minExclusive", &TXmlOgeOzellikleriTipi::minExclusive},
        {u"maxExclusive", &TXmlOgeOzellikleriTipi::maxExclusive},
        {u"fractionDigits", &TXmlOgeOzellikleriTipi::fractionDigits},
        {u"totalDigits", &TXmlOgeOzellikleriTipi::totalDigits},
        {u"pattern", &TXmlOgeOzellikleriTipi::pattern},
        {u"whiteSpace", &TXmlOgeOzellikleriTipi::whiteSpace},
        {u"Aciklama", &TXmlOgeOzellikleriTipi::Aciklama},
    };
    for (const Satir &s : kSatirlar)
        if (ad == QStringView(s.ad))
            return &(this->*s.alan);
    return nullptr;
}

int TXmlOgeOzellikleri::MinUzunluk() const
{
    return MetniTamsayiyaCevir(fOge->OgeOzellikleri().minLength);
}
int TXmlOgeOzellikleri::MaxUzunluk() const
{
    return MetniTamsayiyaCevir(fOge->OgeOzellikleri().maxLength);
}
int TXmlOgeOzellikleri::TamUzunluk() const
{
    return MetniTamsayiyaCevir(fOge->OgeOzellikleri().length);
}
int TXmlOgeOzellikleri::OndalikSayisi() const
{
    return MetniTamsayiyaCevir(fOge->OgeOzellikleri().fractionDigits);
}
int TXmlOgeOzellikleri::ToplamHaneSayisi() const
{
    return MetniTamsayiyaCevir(fOge->OgeOzellikleri().totalDigits);
}
int TXmlOgeOzellikleri::MinTekrar() const
{
    const QString &m = fOge->OgeOzellikleri().minOccurs;
    return m.isEmpty() ? 1 : MetniTamsayiyaCevir(m);
}
int TXmlOgeOzellikleri::MaxTekrar() const
{
    const QString &m = fOge->OgeOzellikleri().maxOccurs;
    return m == u"unbounded"_s ? -1 : MetniTamsayiyaCevir(m);
}
double TXmlOgeOzellikleri::MinDeger() const
{
    const auto &o = fOge->OgeOzellikleri();
    return OndalikOkuMetin(sinirMetni(o.minInclusive, o.minExclusive));
}
double TXmlOgeOzellikleri::MaxDeger() const
{
    const auto &o = fOge->OgeOzellikleri();
    return OndalikOkuMetin(sinirMetni(o.maxInclusive, o.maxExclusive));
}
QString TXmlOgeOzellikleri::GirisMaskesi() const
{
    return fOge->OgeOzellikleri().pattern;
}
QString TXmlOgeOzellikleri::BeyazAlan() const
{
    return fOge->OgeOzellikleri().whiteSpace;
}
QString TXmlOgeOzellikleri::Gerekli() const
{
    return fOge->OgeOzellikleri().use;
}

// A facet's number: "." as the point, anything unreadable 0.
double OndalikOkuMetin(const QString &metin)
{
    const auto d = TOndalikSayi::Oku(metin);
    return d ? d->Reel() : 0.0;
}

// ---- the element -----------------------------------------------------------------------------------------------

TXmlOge::TXmlOge(TVelnaXmlAdaptor *adaptor, TXmlOge *ustOge, const QString &tagName)
    : TagName(tagName), fOzellikler(this), fUstOge(ustOge), fAdaptor(adaptor)
{
}

TXmlOge::~TXmlOge() = default;

QVariant TXmlOge::Deger() const
{
    if (fControl && fKolon < 0 && fAdaptor && fAdaptor->Erisim) {
        if (fAdaptor->Erisim->IzgaraMi(fControl))
            return {};
        return fAdaptor->Erisim->DegerOku(fControl);
    }
    if (fControl)
        return {};
    return fDeger;
}

void TXmlOge::SetDeger(const QVariant &deger)
{
    fDeger = deger;
    if (fControl && fKolon < 0 && fAdaptor && fAdaptor->Erisim && !fAdaptor->Erisim->IzgaraMi(fControl))
        fAdaptor->Erisim->DegerYaz(fControl, deger);
}

void TXmlOge::SetControl(QObject *kontrol, int kolon)
{
    fControl = kontrol;
    fKolon = kontrol ? kolon : -1;
    if (kontrol && fAdaptor && fAdaptor->Erisim)
        fAdaptor->Erisim->Ayarla(kontrol, fKolon, *this);
}

bool TXmlOge::TabloyaBagli() const
{
    return fControl && fKolon < 0 && fAdaptor && fAdaptor->Erisim && fAdaptor->Erisim->IzgaraMi(fControl);
}

void TXmlOge::yenidenNumarala()
{
    for (size_t i = 0; i < fOgeListesi.size(); ++i)
        fOgeListesi[i]->fIndex = int(i);
}

TXmlOge *TXmlOge::Add(const QString &tagName)
{
    return Insert(int(fOgeListesi.size()), tagName);
}

TXmlOge *TXmlOge::Insert(int index, const QString &tagName)
{
    auto yeni = std::make_unique<TXmlOge>(fAdaptor, this, tagName);
    TXmlOge *p = yeni.get();
    index = qBound(0, index, int(fOgeListesi.size()));
    fOgeListesi.insert(fOgeListesi.begin() + index, std::move(yeni));
    yenidenNumarala();
    return p;
}

void TXmlOge::Delete(int index)
{
    if (index < 0 || index >= int(fOgeListesi.size()))
        return;
    fOgeListesi.erase(fOgeListesi.begin() + index);
    yenidenNumarala();
}

void TXmlOge::Clear()
{
    while (!fOgeListesi.empty())
        fOgeListesi.pop_back();
}

int TXmlOge::Count(bool AttributelerSayilmasin) const
{
    if (!AttributelerSayilmasin)
        return int(fOgeListesi.size());
    int n = 0;
    for (const auto &c : fOgeListesi)
        if (!c->Attribute())
            ++n;
    return n;
}

TXmlOge *TXmlOge::StrItems(const QString &ad) const
{
    for (const auto &c : fOgeListesi)
        if (asciiEsit(c->TagName, ad))
            return c.get();
    return nullptr;
}

bool TXmlOge::Attribute() const
{
    return OgeCinsi == u"xs:attribute"_s || OgeCinsi == u"attribute"_s;
}

QString TXmlOge::FullTagName() const
{
    QStringList parcalar;
    for (const TXmlOge *o = this; o && o->fUstOge; o = o->fUstOge)
        if (!o->TagName.startsWith(u"xs:"_s))
            parcalar.prepend(o->TagName);
    return parcalar.join(u'\\');
}

bool TXmlOge::Tablo() const
{
    return fOgeListesi.size() == 1 && fOgeListesi.front()->fOgeOzellikleri.maxOccurs == u"unbounded"_s;
}

bool TXmlOge::TabloSatiri() const
{
    return fOgeOzellikleri.maxOccurs == u"unbounded"_s;
}

int TXmlOge::AltGrupSayisi() const
{
    int n = 0;
    for (const auto &c : fOgeListesi)
        if (!c->fOgeListesi.empty())
            ++n;
    return n;
}

void TXmlOge::Assign(const TXmlOge &kaynak)
{
    fDeger = kaynak.Deger();
    fControl = kaynak.fControl;
    fKolon = kaynak.fKolon;
    TagName = kaynak.TagName;
    OgeCinsi = kaynak.OgeCinsi;
    Secenekler = kaynak.Secenekler;
    fXMLVeriTipi = const_cast<TXmlOge &>(kaynak).XMLVeriTipi();
    fXMLVeriTipiKucuk = fXMLVeriTipi.toLower();
    fTipCozuldu = true;
    SemaOgesi = kaynak.SemaOgesi;
    fAdaptor = kaynak.fAdaptor;
    fOgeOzellikleri.Assign(kaynak.fOgeOzellikleri);
    Clear();
    for (const auto &c : kaynak.fOgeListesi)
        Add(QString())->Assign(*c);
}

QString TXmlOge::XMLVeriTipi()
{
    if (!fTipCozuldu || fXMLVeriTipi.isEmpty()) {
        fXMLVeriTipi = fAdaptor ? fAdaptor->xmlVeriTipiBul(SemaOgesi, this, true, 0) : QString();
        fXMLVeriTipiKucuk = fXMLVeriTipi.toLower();
        fTipCozuldu = true;
    }
    return fXMLVeriTipi;
}

QString TXmlOge::VeriTipi()
{
    return ProgramVeriTipi(XMLVeriTipi());
}

bool TXmlOge::VeriTipiOndalikliSayi()
{
    const QString t = VeriTipi();
    return t == u"extended"_s || t == u"double"_s || t == u"float"_s;
}

bool TXmlOge::VeriTipiTamSayi()
{
    static const QSet<QString> k{u"byte"_s,     u"smallint"_s, u"integer"_s, u"int64"_s,
                                 u"shortint"_s, u"word"_s,     u"cardinal"_s};
    return k.contains(VeriTipi());
}

QString TXmlOge::XmlKontrolAdi() const
{
    QStringList adlar{TagName};
    if (fUstOge) {
        adlar.prepend(fUstOge->TagName);
        if (fUstOge->fUstOge)
            adlar.prepend(fUstOge->fUstOge->TagName);
    }
    return u"xml_"_s + adlar.join(u'_');
}

QString TXmlOge::XMLFormatindaDeger()
{
    return TVelnaXmlAdaptor::DegeriXmlFormatinaCevir(*this, Deger());
}

bool TXmlOge::Kullanilmis()
{
    if (TabloyaBagli()) {
        TKontrolErisimi *e = fAdaptor->Erisim;
        const int n = e->KayitSayisi(fControl);
        for (int r = 0; r < n; ++r)
            for (const auto &c : fOgeListesi)
                if (c->fControl == fControl && c->fKolon >= 0 &&
                    !DegerinMetni(e->HucreDegeri(fControl, r, c->fKolon, *c)).isEmpty())
                    return true;
        return false;
    }
    if (!XMLFormatindaDeger().isEmpty())
        return true;
    for (const auto &c : fOgeListesi)
        if (c->Kullanilmis())
            return true;
    return false;
}

QString ProgramVeriTipi(const QString &x)
{
    static const QHash<QString, QString> k = [] {
        QHash<QString, QString> h;
        for (const char16_t *s :
             {u"normalizedString", u"token",  u"language", u"Name",     u"NCName",     u"NMTOKEN",      u"ID",
              u"NMTOKENS",         u"IDREF",  u"IDREFS",   u"ENTITY",   u"ENTITIES",   u"base64Binary", u"hexBinary",
              u"duration",         u"anyURI", u"QName",    u"NOTATION", u"gYearMonth", u"gMonthDay"})
            h.insert(QString::fromUtf16(s), u"string"_s);
        h.insert(u"dateTime"_s, u"datetime"_s);
        h.insert(u"tarih_type"_s, u"datetime"_s);
        for (const char16_t *s : {u"gYear", u"gDay", u"nonPositiveInteger", u"negativeInteger", u"int",
                                  u"nonNegativeInteger", u"positiveInteger"})
            h.insert(QString::fromUtf16(s), u"integer"_s);
        h.insert(u"long"_s, u"int64"_s);
        h.insert(u"unsignedLong"_s, u"int64"_s);
        h.insert(u"short"_s, u"smallint"_s);
        h.insert(u"byte"_s, u"shortint"_s);
        h.insert(u"unsignedInt"_s, u"cardinal"_s);
        h.insert(u"unsignedShort"_s, u"word"_s);
        h.insert(u"unsignedByte"_s, u"byte"_s);
        h.insert(u"decimal"_s, u"extended"_s);
        h.insert(u"float"_s, u"extended"_s);
        return h;
    }();
    return k.value(x, x);
}

// ---- the adaptor: schema and tree ------------------------------------------------------------------------------

TVelnaXmlAdaptor::TVelnaXmlAdaptor(QObject *parent)
    : QObject(parent), fOge(std::make_unique<TXmlOge>(this, nullptr, QString()))
{
}

TVelnaXmlAdaptor::~TVelnaXmlAdaptor()
{
    denetimSemasiniBirak();
    fOge->Clear();
    for (auto it = fSemalar.rbegin(); it != fSemalar.rend(); ++it)
        xmlFreeDoc(*it);
}

bool TVelnaXmlAdaptor::Aktif() const
{
    return !fSemalar.empty();
}

QStringList TVelnaXmlAdaptor::SemaDosyalari() const
{
    return fSemaDosyalari;
}

void TVelnaXmlAdaptor::pasiflestir()
{
    fOge->Clear();
    fOge->TagName.clear();
    fOge->SemaOgesi = nullptr;
    fOge->fOgeOzellikleri = TXmlOgeOzellikleriTipi();
    fOge->fTipCozuldu = false;
    fOge->fXMLVeriTipi.clear();
    for (auto it = fSemalar.rbegin(); it != fSemalar.rend(); ++it)
        xmlFreeDoc(*it);
    fSemalar.clear();
    fSemaDosyalari.clear();
    fTumNodeler.clear();
    fSonArananNodeler.clear();
}

void TVelnaXmlAdaptor::SetAktif(bool aktif)
{
    auto mesaj = [this](const QString &m) {
        if (MesajGoster)
            MesajGoster(u"DİKKAT"_s, m);
    };
    if (!aktif) {
        pasiflestir();
        Q_EMIT OnSemaPasif(this);
        return;
    }
    if (Aktif())
        return;
    if (!QFileInfo(DosyaAdi).isFile()) {
        mesaj(u"\""_s + DosyaAdi + u"\" isimli dosya mevcut değil."_s);
        return;
    }
    if (!AnaKontrol) {
        mesaj(u"Ana kontrol bağlanmamış. XML bağlantılı bileşenleriniz, hangi form veya kontrol altında seçiniz."_s);
        return;
    }
    pasiflestir();
    try {
        semaDosyasiYukle(DosyaAdi);
    } catch (...) {
        pasiflestir();
        throw;
    }
    dugumIndeksiOlustur();
    xmlNode *sema = nullptr;
    if (!fSemalar.empty())
        for (xmlNode *k : elemanCocuklari(reinterpret_cast<xmlNode *>(fSemalar.front())))
            if (dugumAdi(k) == u"xs:schema"_s)
                sema = k;
    if (sema) {
        xmlNode *kok = nullptr;
        if (!Element.isEmpty()) {
            kok = ElementDugumuBul(sema, Element);
        } else {
            for (xmlNode *k : elemanCocuklari(sema))
                if (dugumAdi(k) == u"xs:element"_s) {
                    kok = k;
                    break;
                }
        }
        if (kok) {
            agacOlustur(fOge.get(), kok);
            ozellikleriYukariTasi(fOge.get());
            yapiDugumleriniKaldir(fOge.get());
            KontrolleriBagla(nullptr);
            Q_EMIT OnKontrolleriBagla(this);
            Temizle();
            AlanlariGoster(nullptr);
        } else {
            mesaj(u"Element düğümü otomatik tespit edilemedi. XSD şemasının ana element adını tanımlayınız."_s);
        }
    }
    Q_EMIT OnSemaAktif(this);
}

void TVelnaXmlAdaptor::semaDosyasiYukle(const QString &dosya)
{
    const QString mutlak = QFileInfo(dosya).absoluteFilePath();
    // a schema met again (one that includes itself, or two that include each other) is read once
    if (fSemaDosyalari.contains(mutlak))
        return;
    TAgsizXmlYukleyici agsiz;
    xmlDoc *belge = xmlReadFile(QFile::encodeName(mutlak).constData(), nullptr, GuvenliXmlSecenekleri());
    if (!belge)
        throw TXmlHatasi(u"\""_s + dosya + u"\" şema dosyası okunamadı."_s);
    fSemalar.push_back(belge);
    fSemaDosyalari.append(mutlak);
    xmlNode *sema = nullptr;
    for (xmlNode *k : elemanCocuklari(reinterpret_cast<xmlNode *>(belge)))
        if (dugumAdi(k) == u"xs:schema"_s)
            sema = k;
    if (!sema)
        return;
    const QString klasor = QFileInfo(dosya).path().trimmed();
    for (xmlNode *k : elemanCocuklari(sema)) {
        if (dugumAdi(k) != u"xs:include"_s)
            continue;
        const QString yer = nitelik(k, "schemaLocation");
        semaDosyasiYukle(klasor.isEmpty() ? yer : QDir(klasor).filePath(yer));
    }
}

void TVelnaXmlAdaptor::dugumIndeksiOlustur()
{
    fTumNodeler.clear();
    fSonArananNodeler.clear();
    std::function<void(xmlNode *)> gez = [&](xmlNode *n) {
        fTumNodeler.push_back({dugumAdi(n), nitelik(n, "name"), nitelik(n, "type"), nitelik(n, "base"), n});
        for (xmlNode *k : elemanCocuklari(n))
            gez(k);
    };
    for (xmlDoc *b : fSemalar)
        if (xmlNode *kok = xmlDocGetRootElement(b))
            gez(kok);
}

TXmlNodeBaglantisi *TVelnaXmlAdaptor::AdlaDugumBul(const QString &ad)
{
    if (ad.isEmpty())
        return nullptr;
    for (auto &b : fSonArananNodeler)
        if (b.Name == ad)
            return &b;
    for (auto &b : fTumNodeler)
        if (b.Name == ad) {
            fSonArananNodeler.push_back(b);
            return &fSonArananNodeler.back();
        }
    return nullptr;
}

xmlNode *TVelnaXmlAdaptor::ElementDugumuBul(xmlNode *altAgac, const QString &ad)
{
    if (!altAgac) {
        TXmlNodeBaglantisi *b = AdlaDugumBul(ad);
        return b ? b->Node : nullptr;
    }
    if (nitelik(altAgac, "name") == ad)
        return altAgac;
    for (xmlNode *k : elemanCocuklari(altAgac))
        if (xmlNode *s = ElementDugumuBul(k, ad))
            return s;
    return nullptr;
}

void TVelnaXmlAdaptor::agacOlustur(TXmlOge *oge, xmlNode *node)
{
    const QString cins = dugumAdi(node);
    QString ad = nitelik(node, "name");
    if (ad.isEmpty())
        ad = cins;
    QString tip = nitelik(node, "type").trimmed();
    if (tip.isEmpty())
        tip = nitelik(node, "base").trimmed();
    if (!tip.isEmpty() && tip != u"tarih_type"_s) {
        TXmlNodeBaglantisi *b = AdlaDugumBul(tip);
        // an element named like its type finds itself first: its type is the next node of that name
        if (b && b->Node == node) {
            b = nullptr;
            for (auto &t : fTumNodeler)
                if (t.Name == tip && t.Node != node) {
                    b = &t;
                    break;
                }
        }
        // a type that is being built already (an element named like its type, a type that holds itself) is not
        // expanded again: it would never end
        if (b && b->Node != node &&
            std::find(fKurulanTipler.begin(), fKurulanTipler.end(), b->Node) == fKurulanTipler.end()) {
            fKurulanTipler.push_back(b->Node);
            agacOlustur(oge, b->Node);
            fKurulanTipler.pop_back();
        }
    }
    oge->TagName = ad;
    oge->fOgeOzellikleri.Sinifi = tip;
    oge->OgeCinsi = cins;
    oge->SemaOgesi = node;
    if (cins == u"xs:documentation"_s) {
        oge->fOgeOzellikleri.Aciklama = icerik(node).trimmed();
        return;
    }
    if (cins == u"xs:restriction"_s) {
        for (xmlNode *k : elemanCocuklari(node)) {
            const QString kAdi = dugumAdi(k);
            if (!kAdi.startsWith(u"xs:"_s))
                continue;
            if (QString *alan = oge->fOgeOzellikleri.Alan(kAdi.mid(3)); alan && kAdi != u"xs:Aciklama"_s)
                *alan = nitelik(k, "value");
        }
        return;
    }
    for (xmlNode *k : elemanCocuklari(node))
        agacOlustur(oge->Add(QString()), k);
    for (const char *n : kNitelikler)
        *oge->fOgeOzellikleri.Alan(QString::fromLatin1(n)) = nitelik(node, n);
}

void TVelnaXmlAdaptor::ozellikleriYukariTasi(TXmlOge *oge)
{
    static const char *const kTasinan[] = {"use",          "minOccurs",    "maxOccurs",      "minLength",
                                           "maxLength",    "length",       "minInclusive",   "maxInclusive",
                                           "minExclusive", "maxExclusive", "fractionDigits", "totalDigits",
                                           "pattern",      "whiteSpace",   "Aciklama"};
    for (int i = oge->Count() - 1; i >= 0; --i) {
        TXmlOge *c = oge->Items(i);
        ozellikleriYukariTasi(c);
        auto &o = oge->fOgeOzellikleri;
        auto &co = c->fOgeOzellikleri;
        if (yapiDugumuMu(c->OgeCinsi) && oge->OgeCinsi != u"xs:sequence"_s) {
            o.Sinifi = co.Sinifi;
            for (const char *n : kTasinan) {
                QString *hedef = o.Alan(QString::fromLatin1(n));
                if (hedef->isEmpty())
                    *hedef = *co.Alan(QString::fromLatin1(n));
            }
            if (c->OgeCinsi == u"xs:restriction"_s)
                oge->Delete(i);
            continue;
        }
        if (!oge->Attribute() && oge->OgeCinsi != u"xs:element"_s) {
            if (co.use.isEmpty())
                co.use = o.use;
            if (co.minOccurs.isEmpty())
                co.minOccurs = o.minOccurs;
            if (co.maxLength.isEmpty())
                co.maxLength = o.maxLength;
            if (co.Aciklama.isEmpty())
                co.Aciklama = o.Aciklama;
        }
        // a documentation or annotation becomes the text of what holds it, also of an element
        if (c->OgeCinsi == u"xs:documentation"_s || c->OgeCinsi == u"xs:annotation"_s) {
            if (o.Aciklama.isEmpty())
                o.Aciklama = co.Aciklama;
            oge->Delete(i);
        }
    }
}

void TVelnaXmlAdaptor::yapiDugumleriniKaldir(TXmlOge *oge)
{
    for (int i = oge->Count() - 1; i >= 0; --i) {
        TXmlOge *c = oge->Items(i);
        yapiDugumleriniKaldir(c);
        if (c->OgeCinsi == u"xs:element"_s || c->OgeCinsi == u"xs:attribute"_s)
            continue;
        // the children move up right after it, keeping their order; the emptied node goes
        auto &liste = oge->fOgeListesi;
        std::vector<std::unique_ptr<TXmlOge>> tasinan = std::move(c->fOgeListesi);
        c->fOgeListesi.clear();
        for (auto &t : tasinan)
            t->fUstOge = oge;
        liste.erase(liste.begin() + i);
        liste.insert(liste.begin() + i, std::make_move_iterator(tasinan.begin()),
                     std::make_move_iterator(tasinan.end()));
        oge->yenidenNumarala();
    }
}

QString TVelnaXmlAdaptor::xmlVeriTipiBul(xmlNode *node, TXmlOge *oge, bool enDis, int derinlik)
{
    QString sonuc;
    if (node && derinlik < 32) {
        const QString cins = dugumAdi(node);
        auto cozumle = [&](const QString &ad) {
            if (yerlesikTipMi(ad)) {
                sonuc = ad;
            } else if (!ad.isEmpty()) {
                TXmlNodeBaglantisi *b = AdlaDugumBul(ad);
                if (b && b->Node != node)
                    sonuc = xmlVeriTipiBul(b->Node, oge, false, derinlik + 1);
            }
        };
        if (cins == u"xs:attribute"_s || cins == u"xs:element"_s) {
            const QString tip = nitelik(node, "type");
            if (!tip.isEmpty()) {
                cozumle(tip);
            } else {
                for (xmlNode *k : elemanCocuklari(node))
                    if (dugumAdi(k) == u"xs:simpleType"_s) {
                        sonuc = xmlVeriTipiBul(k, oge, false, derinlik + 1);
                        break;
                    }
            }
        } else if (cins == u"xs:simpleType"_s) {
            for (xmlNode *k : elemanCocuklari(node))
                if (dugumAdi(k) == u"xs:restriction"_s) {
                    cozumle(nitelik(k, "base"));
                    break;
                }
        }
    }
    if (enDis)
        Q_EMIT OnVeriTipiBelirle(this, oge, &sonuc);
    if (sonuc.startsWith(u"xs:"_s))
        sonuc = sonuc.mid(3);
    return sonuc;
}

// ---- binding ---------------------------------------------------------------------------------------------------

TXmlOge *TVelnaXmlAdaptor::kontrolAdiylaOgeBul(TXmlOge *ust, const QString &ad) const
{
    TXmlOge *sonuc = nullptr;
    for (int i = 0; i < ust->Count(); ++i) {
        TXmlOge *c = ust->Items(i);
        if (c->XmlKontrolAdi() == ad)
            return c;
        if (!sonuc)
            sonuc = kontrolAdiylaOgeBul(c, ad);
    }
    return sonuc;
}

void TVelnaXmlAdaptor::KontrolleriBagla(QObject *AnaBilesen)
{
    QObject *kap = AnaBilesen ? AnaBilesen : AnaKontrol;
    if (!kap || !Erisim || fOge->Count() == 0)
        return;
    const QList<QObject *> bilesenler = kap->findChildren<QObject *>();
    for (QObject *b : bilesenler) {
        const QString ad = b->objectName();
        if (ad.isEmpty())
            continue;
        if (Erisim->IzgaraMi(b)) {
            // a grid is named after its row element, or after the list holding the rows
            TXmlOge *satir = kontrolAdiylaOgeBul(fOge.get(), ad);
            if (satir && !satir->TabloSatiri() && satir->Count() > 0 && satir->Items(0)->TabloSatiri())
                satir = satir->Items(0);
            if (!satir)
                continue;
            satir->SetControl(b);
            const QStringList kolonlar = Erisim->KolonAdlari(b);
            for (int k = 0; k < kolonlar.size(); ++k)
                if (!kolonlar.at(k).isEmpty())
                    if (TXmlOge *alan = kontrolAdiylaOgeBul(satir, kolonlar.at(k)))
                        alan->SetControl(b, k);
            continue;
        }
        if (TXmlOge *o = kontrolAdiylaOgeBul(fOge.get(), ad))
            o->SetControl(b);
    }
}

bool TVelnaXmlAdaptor::KontrolBagla(const QString &AlanAdi, QObject *kontrol)
{
    TXmlOge *o = Alan(AlanAdi);
    if (!o)
        return false;
    o->SetControl(kontrol);
    return true;
}

bool TVelnaXmlAdaptor::bagliKontrolAdiylaOgeBul(const TXmlOge *ust, const QString &ad) const
{
    for (int i = 0; i < ust->Count(); ++i) {
        const TXmlOge *c = ust->Items(i);
        if (c->fControl) {
            if (c->fKolon < 0 && c->fControl->objectName() == ad)
                return true;
            if (c->fKolon >= 0) {
                const QStringList k = Erisim->KolonAdlari(c->fControl);
                if (c->fKolon < k.size() && k.at(c->fKolon) == ad)
                    return true;
            }
        }
        if (bagliKontrolAdiylaOgeBul(c, ad))
            return true;
    }
    return false;
}

void TVelnaXmlAdaptor::AlanlariGoster(QObject *kontrol)
{
    QObject *kap = kontrol ? kontrol : AnaKontrol;
    if (!kap || !Erisim)
        return;
    const QList<QObject *> bilesenler = kap->findChildren<QObject *>();
    for (QObject *b : bilesenler) {
        const QString ad = b->objectName();
        if (Erisim->IzgaraMi(b)) {
            const QStringList kolonlar = Erisim->KolonAdlari(b);
            for (int k = 0; k < kolonlar.size(); ++k) {
                if (!kolonlar.at(k).startsWith(u"xml_"_s))
                    continue;
                bool goster = bagliKontrolAdiylaOgeBul(fOge.get(), kolonlar.at(k));
                Q_EMIT OnKontrolGoster(this, b, &goster);
                Erisim->Goster(b, k, goster);
            }
        }
        if (!ad.startsWith(u"xml_"_s))
            continue;
        bool goster = bagliKontrolAdiylaOgeBul(fOge.get(), ad);
        Q_EMIT OnKontrolGoster(this, b, &goster);
        Erisim->Goster(b, -1, goster);
    }
}

void TVelnaXmlAdaptor::temizle(TXmlOge *oge)
{
    if (oge->fControl && !(oge->Secenekler & xosTemizlenmeyecek)) {
        if (oge->TabloyaBagli())
            Erisim->Bosalt(oge->fControl);
        else if (oge->fKolon < 0 && Erisim)
            Erisim->DegerYaz(oge->fControl, QVariant());
    }
    for (int i = 0; i < oge->Count(); ++i)
        temizle(oge->Items(i));
}

void TVelnaXmlAdaptor::Temizle()
{
    temizle(fOge.get());
    Q_EMIT OnTemizlendi(this);
}

TXmlOge *TVelnaXmlAdaptor::Alan(const QString &AlanAdi) const
{
    if (!AlanAdi.contains(u'\\'))
        return fOge->StrItems(AlanAdi);
    const QStringList parcalar = AyraclaraGoreBol(AlanAdi, u"\\/"_s, true, false);
    TXmlOge *o = fOge.get();
    for (const QString &p : parcalar) {
        const QString t = p.trimmed();
        if (t.isEmpty())
            continue;
        o = o->StrItems(t);
        if (!o)
            return nullptr;
    }
    return o == fOge.get() ? nullptr : o;
}

QVariant TVelnaXmlAdaptor::Alan_Oku(const QString &AlanAdi) const
{
    TXmlOge *o = Alan(AlanAdi);
    return o ? o->Deger() : QVariant();
}

bool TVelnaXmlAdaptor::Alan_Yaz(const QString &AlanAdi, const QVariant &deger)
{
    TXmlOge *o = Alan(AlanAdi);
    if (!o)
        return false;
    o->SetDeger(deger);
    return true;
}

void TVelnaXmlAdaptor::HesaplamaDegisti(QObject *kontrol)
{
    if (fHesaplaniyor)
        return;
    fHesaplaniyor = true;
    try {
        Q_EMIT OnHesapla(this, kontrol);
    } catch (...) {
        fHesaplaniyor = false;
        throw;
    }
    fHesaplaniyor = false;
}

// ---- lexical forms ---------------------------------------------------------------------------------------------

namespace {

QString kodCoz(QString m)
{
    // every escape starts with '&'
    if (!m.contains(u'&'))
        return m;
    m.replace(u"&lt;"_s, u"<"_s).replace(u"&gt;"_s, u">"_s).replace(u"&quot;"_s, u"\""_s);
    return m.replace(u"&amp;"_s, u"&"_s);
}

bool metinAilesi(const QString &t)
{
    static const QSet<QString> k{u"string"_s, u"normalizedstring"_s, u"token"_s,   u"language"_s, u"name"_s,
                                 u"ncname"_s, u"nmtoken"_s,          u"id"_s,      u"nmtokens"_s, u"idref"_s,
                                 u"idrefs"_s, u"entity"_s,           u"entities"_s};
    return k.contains(t);
}

bool tamsayiAilesi(const QString &t)
{
    static const QSet<QString> k{u"integer"_s,
                                 u"nonpositiveinteger"_s,
                                 u"negativeinteger"_s,
                                 u"long"_s,
                                 u"int"_s,
                                 u"short"_s,
                                 u"byte"_s,
                                 u"nonnegativeinteger"_s,
                                 u"positiveinteger"_s,
                                 u"unsignedlong"_s,
                                 u"unsignedint"_s,
                                 u"unsignedshort"_s,
                                 u"unsignedbyte"_s};
    return k.contains(t);
}

QString kes(const QString &yazilan, int uzunluk)
{
    // cut on the characters, not on their escapes, so an entity is never split
    const QString duz = kodCoz(yazilan);
    return duz.size() > uzunluk ? XmlKarakterleriniKodla(duz.left(uzunluk)) : yazilan;
}

} // namespace

QString TVelnaXmlAdaptor::DegeriXmlFormatinaCevir(TXmlOge &oge, const QVariant &deger)
{
    oge.XMLVeriTipi();
    const QString &t = oge.fXMLVeriTipiKucuk;
    const auto &oz = oge.Ozellikler();
    const bool zorunlu = oz.Gerekli() == u"required"_s || oz.MinUzunluk() > 0;
    QString s;
    try {
        if (t == u"anysimpletype"_s) {
            s = DegerinMetni(deger);
        } else if (t == u"string"_s) {
            const QString b = oz.BeyazAlan().toLower();
            s = XsdStringYaz(deger, b == u"collapse"_s ? xbDaralt : b == u"replace"_s ? xbDegistir : xbKoru);
        } else if (t == u"normalizedstring"_s) {
            s = XsdNormalizedStringYaz(deger);
        } else if (t == u"token"_s) {
            s = XsdTokenYaz(deger);
        } else if (t == u"language"_s) {
            s = XsdLanguageYaz(deger);
        } else if (t == u"nmtoken"_s) {
            s = XsdNmtokenYaz(deger);
        } else if (t == u"nmtokens"_s) {
            s = XsdStringYaz(deger, xbKoru);
        } else if (t == u"name"_s || t == u"ncname"_s || t == u"id"_s || t == u"idref"_s || t == u"idrefs"_s ||
                   t == u"entity"_s || t == u"entities"_s) {
            s = XsdNameYaz(deger);
        } else if (t == u"qname"_s) {
            s = XsdQNameYaz(deger);
        } else if (t == u"notation"_s) {
            s = XsdNotationYaz(deger);
        } else if (t == u"anyuri"_s) {
            s = XsdAnyUriYaz(deger);
        } else if (t == u"hexbinary"_s) {
            s = XsdHexBinaryYaz(deger);
        } else if (t == u"base64binary"_s) {
            s = XsdBase64BinaryYaz(deger);
        } else if (t == u"duration"_s) {
            s = XsdDurationYaz(deger);
        } else if (t == u"decimal"_s) {
            const int n = BildirimKesirHanesi(oz.OndalikSayisi());
            // the binding engine's text of the type, exactly, on the decimal value, its "0" kept where the element
            // must be there as the engine keeps it; no value, or a text of no number form read leniently as the
            // other numeric types read it, is a 0 only where a text is required
            if (const auto d = OndalikOku(deger, n))
                s = BildirimOndalikMetni(*d, n, zorunlu || oz.MinTekrar() > 0);
            else
                s = BildirimOndalikMetni(TOndalikSayi::Reelden(VariantReeleCevir(deger), n).value_or(TOndalikSayi()), n,
                                         zorunlu);
        } else if (t == u"integer"_s) {
            s = XsdIntegerYaz(deger, zorunlu);
        } else if (t == u"nonpositiveinteger"_s) {
            s = XsdNonPositiveIntegerYaz(deger, zorunlu);
        } else if (t == u"long"_s) {
            s = XsdLongYaz(deger, zorunlu);
        } else if (t == u"int"_s) {
            s = XsdIntYaz(deger, zorunlu);
        } else if (t == u"short"_s) {
            s = XsdShortYaz(deger, zorunlu);
        } else if (t == u"byte"_s) {
            s = XsdByteYaz(deger, zorunlu);
        } else if (t == u"nonnegativeinteger"_s) {
            s = XsdNonNegativeIntegerYaz(deger, zorunlu);
        } else if (t == u"unsignedlong"_s) {
            s = XsdUnsignedLongYaz(deger, zorunlu);
        } else if (t == u"unsignedint"_s) {
            s = XsdUnsignedIntYaz(deger, zorunlu);
        } else if (t == u"unsignedshort"_s) {
            s = XsdUnsignedShortYaz(deger, zorunlu);
        } else if (t == u"unsignedbyte"_s) {
            s = XsdUnsignedByteYaz(deger, zorunlu);
        } else if (t == u"negativeinteger"_s) {
            s = XsdNegativeIntegerYaz(deger);
        } else if (t == u"positiveinteger"_s) {
            s = XsdPositiveIntegerYaz(deger);
        } else if (t == u"double"_s || t == u"float"_s) {
            const int n = oz.OndalikSayisi() < 1 ? 8 : oz.OndalikSayisi();
            s = t == u"double"_s ? XsdDoubleYaz(deger, n, zorunlu) : XsdFloatYaz(deger, n, zorunlu);
        } else if (t == u"boolean"_s) {
            s = deger.isNull() ? QString() : XsdBooleanYaz(deger);
        } else if (t == u"date"_s) {
            s = deger.isNull() ? QString() : XsdDateYaz(deger);
        } else if (t == u"datetime"_s) {
            s = deger.isNull() ? QString() : XsdDateTimeYaz(deger);
        } else if (t == u"time"_s) {
            s = deger.isNull() ? QString() : XsdTimeYaz(deger);
        } else if (t == u"gyearmonth"_s) {
            s = XsdGYearMonthYaz(deger);
        } else if (t == u"gmonthday"_s) {
            s = XsdGMonthDayYaz(deger);
        } else if (t == u"gyear"_s) {
            s = XsdGYearYaz(deger);
        } else if (t == u"gmonth"_s) {
            s = XsdGMonthYaz(deger);
        } else if (t == u"gday"_s) {
            s = XsdGDayYaz(deger);
        } else if (t == u"tarih_type"_s) {
            s = XsdTarihTipiYaz(deger);
        }
    } catch (const std::exception &) {
        // a value that is no value of the type writes nothing; the record check then asks for it
        s.clear();
    }
    if (metinAilesi(t)) {
        if (oz.MaxUzunluk() > 0)
            s = kes(s, oz.MaxUzunluk());
        if (oz.TamUzunluk() > 0)
            s = kes(s, oz.TamUzunluk());
    }
    return s;
}

QVariant TVelnaXmlAdaptor::XmlDegeriniOku(TXmlOge &oge, const QString &metin)
{
    oge.XMLVeriTipi();
    const QString &t = oge.fXMLVeriTipiKucuk;
    static const QSet<QString> kMetin{u"duration"_s, u"base64binary"_s, u"hexbinary"_s,  u"anyuri"_s,
                                      u"qname"_s,    u"notation"_s,     u"gyearmonth"_s, u"gmonthday"_s,
                                      u"gyear"_s,    u"gmonth"_s,       u"gday"_s};
    if (metinAilesi(t) || kMetin.contains(t))
        return XsdMetinOku(metin);
    // an empty text is an empty value, so a value the text leaves out is cleared
    if (metin.trimmed().isEmpty())
        return {};
    try {
        if (t == u"boolean"_s)
            return XsdBooleanOku(metin.trimmed());
        if (t == u"date"_s)
            return XsdDateOku(metin.trimmed());
        if (t == u"datetime"_s)
            return XsdDateTimeOku(metin.trimmed());
        if (t == u"time"_s)
            return XsdTimeOku(metin.trimmed());
        if (t == u"tarih_type"_s)
            return XsdTarihTipiOku(metin.trimmed());
    } catch (const std::exception &) {
        return {};
    }
    if (t == u"decimal"_s || t == u"float"_s || t == u"double"_s || tamsayiAilesi(t)) {
        const auto d = TOndalikSayi::Oku(metin.trimmed());
        if (!d)
            return {};
        if (tamsayiAilesi(t) && d->KesirHanesi() == 0)
            return QVariant::fromValue(qlonglong(d->Reel()));
        if (d->KesirHanesi() <= 4)
            if (const auto p = d->Para())
                return QVariant::fromValue(*p);
        return d->Metin();
    }
    return {};
}

QString TVelnaXmlAdaptor::EncodingAdi(TVelnaXmlAdaptorEncoding e)
{
    switch (e) {
    case xaeUTF8:
        return u"UTF-8"_s;
    case xaeISO_8859_9:
        return u"ISO-8859-9"_s;
    case xaeTanimsiz:
        break;
    }
    return {};
}

// ---- writing ---------------------------------------------------------------------------------------------------

// Builds the document the parser makes of the text the adaptor writes, without the text: what stands between
// two tags, its escapes resolved and each CR read as LF, is one text node, and one of blanks only is dropped
// where the parser drops it (in front of an element or after one, unless the element holding it has text
// already; never the only content before an end tag). A value it cannot stand for as the parser would (a
// line break, a character XML has not, a bare markup character) throws Olmaz: the text is parsed instead.
class TBelgeKurucu
{
public:
    struct Olmaz
    {
    };

    TBelgeKurucu() : fBelge(xmlNewDoc(reinterpret_cast<const xmlChar *>("1.0")))
    {
        if (!fBelge)
            throw std::bad_alloc();
        // the names are held once, as the parser holds them
        fBelge->dict = xmlDictCreate();
        if (!fBelge->dict)
            throw std::bad_alloc();
        fMetin.reserve(256);
    }
    ~TBelgeKurucu()
    {
        if (fBelge)
            xmlFreeDoc(fBelge);
    }
    TBelgeKurucu(const TBelgeKurucu &) = delete;
    TBelgeKurucu &operator=(const TBelgeKurucu &) = delete;

    xmlDoc *birak()
    {
        bosalt(false);
        xmlDoc *b = fBelge;
        fBelge = nullptr;
        return b;
    }

    void girinti(int derinlik) { fMetin.append(size_t(derinlik), '\t'); }
    void satirSonu() { fMetin.push_back('\n'); }

    void ac(const TXmlOge *oge) { ac(adi(oge)); }
    void ac(const xmlChar *ad)
    {
        bosalt(false);
        xmlNode *n = xmlNewDocNode(fBelge, nullptr, ad, nullptr);
        if (!n)
            throw std::bad_alloc();
        if (!fNode) {
            if (xmlDocGetRootElement(fBelge))
                throw Olmaz();
            xmlDocSetRootElement(fBelge, n);
        } else {
            xmlAddChild(fNode, n);
        }
        fNode = n;
    }

    void nitelik(const TXmlOge *oge, const QString &lex)
    {
        const xmlChar *a = adi(oge);
        if (xmlStrncmp(a, reinterpret_cast<const xmlChar *>("xmlns"), 5) == 0 || xmlHasProp(fNode, a))
            throw Olmaz();
        std::string d;
        coz(lex, true, d);
        xmlNewProp(fNode, a, reinterpret_cast<const xmlChar *>(d.c_str()));
    }

    void deger(const QString &lex) { fBos = coz(lex, false, fMetin) && fBos; }

    void kapat()
    {
        bosalt(true);
        fNode = fNode->parent && fNode->parent->type == XML_ELEMENT_NODE ? fNode->parent : nullptr;
    }

    // The element's tag in the document's dictionary; the tags do not change while the document is built.
    const xmlChar *adi(const TXmlOge *oge)
    {
        auto it = fAdlar.find(oge);
        if (it != fAdlar.end())
            return it->second;
        const QString &ad = oge->TagName;
        if (ad.isEmpty() || ad.contains(u':'))
            throw Olmaz();
        const QByteArray u = ad.toUtf8();
        const xmlChar *d = xmlDictLookup(fBelge->dict, reinterpret_cast<const xmlChar *>(u.constData()), int(u.size()));
        if (!d)
            throw std::bad_alloc();
        fAdlar.emplace(oge, d);
        return d;
    }

private:
    static void utf8(char32_t c, std::string &h)
    {
        if (c < 0x80) {
            h.push_back(char(c));
        } else if (c < 0x800) {
            h.push_back(char(0xC0 | (c >> 6)));
            h.push_back(char(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            h.push_back(char(0xE0 | (c >> 12)));
            h.push_back(char(0x80 | ((c >> 6) & 0x3F)));
            h.push_back(char(0x80 | (c & 0x3F)));
        } else {
            h.push_back(char(0xF0 | (c >> 18)));
            h.push_back(char(0x80 | ((c >> 12) & 0x3F)));
            h.push_back(char(0x80 | ((c >> 6) & 0x3F)));
            h.push_back(char(0x80 | (c & 0x3F)));
        }
    }

    // The escaped lexical form's characters onto hedef in UTF-8; whether they are all blanks.
    static bool coz(const QString &lex, bool nitelikte, std::string &hedef)
    {
        bool bos = true;
        const qsizetype n = lex.size();
        const char16_t *p = reinterpret_cast<const char16_t *>(lex.constData());
        for (qsizetype i = 0; i < n; ++i) {
            const char16_t c = p[i];
            if (c >= 0x20 && c < 0x80 && c != u'&' && c != u'<' && c != u'>' && c != u'"') {
                hedef.push_back(char(c));
                if (c != u' ')
                    bos = false;
                continue;
            }
            if (c == u'&') {
                static const struct
                {
                    QStringView ad;
                    char c;
                } kVarliklar[] = {{u"&amp;", '&'}, {u"&lt;", '<'}, {u"&gt;", '>'}, {u"&quot;", '"'}, {u"&apos;", '\''}};
                const QStringView kalan = QStringView(lex).mid(i);
                bool bulundu = false;
                for (const auto &v : kVarliklar)
                    if (kalan.startsWith(v.ad)) {
                        hedef.push_back(v.c);
                        i += v.ad.size() - 1;
                        bulundu = true;
                        break;
                    }
                if (!bulundu)
                    throw Olmaz();
                bos = false;
                continue;
            }
            if (c == u'\t' && !nitelikte) {
                hedef.push_back('\t');
                continue;
            }
            if (c < 0x20 || c == u'<' || c == 0xFFFE || c == 0xFFFF || (nitelikte && c == u'"'))
                throw Olmaz();
            if (c == u'>' && !nitelikte && i >= 2 && p[i - 1] == u']' && p[i - 2] == u']')
                throw Olmaz();
            bos = false;
            if (QChar::isSurrogate(c)) {
                if (!QChar::isHighSurrogate(c) || i + 1 >= n || !QChar::isLowSurrogate(p[i + 1]))
                    throw Olmaz();
                utf8(QChar::surrogateToUcs4(c, p[i + 1]), hedef);
                ++i;
                continue;
            }
            utf8(c, hedef);
        }
        return bos;
    }

    void bosalt(bool bitisOncesi)
    {
        if (fMetin.empty())
            return;
        bool tut = !fBos;
        if (!tut && fNode) {
            if (!fNode->children)
                tut = bitisOncesi;
            else
                tut = xmlNodeIsText(fNode->last) || xmlNodeIsText(fNode->children);
        }
        if (tut && fNode) {
            xmlNode *t = xmlNewDocTextLen(fBelge, reinterpret_cast<const xmlChar *>(fMetin.data()), int(fMetin.size()));
            if (!t)
                throw std::bad_alloc();
            xmlAddChild(fNode, t);
        }
        fMetin.clear();
        fBos = true;
    }

    xmlDoc *fBelge;
    xmlNode *fNode = nullptr;
    std::string fMetin;
    bool fBos = true;
    std::unordered_map<const TXmlOge *, const xmlChar *> fAdlar;
};

void TVelnaXmlAdaptor::belgeKur(TXmlOge *oge, int derinlik, TBelgeKurucu &k)
{
    auto nitelikler = [&](TXmlOge *o) {
        for (int i = 0; i < o->Count(); ++i) {
            TXmlOge *a = o->Items(i);
            if (!a->Attribute())
                continue;
            const QString lex = a->XMLFormatindaDeger();
            if (lex.isEmpty() && a->OgeOzellikleri().use != u"required"_s)
                continue;
            k.nitelik(a, lex);
        }
    };
    if (oge->Secenekler & xosKayitEdilmeyecek)
        return;
    if (oge->TabloyaBagli()) {
        if (!oge->Kullanilmis())
            return;
        QObject *izgara = oge->fControl;
        const int n = Erisim->KayitSayisi(izgara);
        // the columns written, found once for all records
        struct TSutun
        {
            TXmlOge *oge;
            const xmlChar *ad;
            bool bosYazilmaz;
            // a value the same as the record before it has the same lexical form: it is not made again
            QVariant oncekiDeger;
            QString oncekiLex;
        };
        std::vector<TSutun> sutunlar;
        for (int i = 0; i < oge->Count(); ++i) {
            TXmlOge *c = oge->Items(i);
            if (c->Attribute() || c->fControl != izgara || c->fKolon < 0)
                continue;
            const auto &co = c->OgeOzellikleri();
            sutunlar.push_back({c, k.adi(c), co.minOccurs == u"0"_s && co.use != u"required"_s, {}, {}});
        }
        const xmlChar *satirAdi = k.adi(oge);
        for (int r = 0; r < n; ++r) {
            k.girinti(derinlik);
            k.ac(satirAdi);
            k.satirSonu();
            for (TSutun &s : sutunlar) {
                TXmlOge *c = s.oge;
                const QVariant d = Erisim->HucreDegeri(izgara, r, c->fKolon, *c);
                if (!s.oncekiDeger.isValid() || d.metaType() != s.oncekiDeger.metaType() || d != s.oncekiDeger) {
                    s.oncekiLex = DegeriXmlFormatinaCevir(*c, d);
                    s.oncekiDeger = d;
                }
                const QString &lex = s.oncekiLex;
                if (lex.isEmpty() && s.bosYazilmaz)
                    continue;
                k.girinti(derinlik + 1);
                k.ac(s.ad);
                if (c->Count() > 0)
                    nitelikler(c);
                k.deger(lex);
                k.kapat();
                k.satirSonu();
            }
            k.girinti(derinlik);
            k.kapat();
            k.satirSonu();
        }
        return;
    }
    if (oge->Attribute())
        return;
    const QString lex = oge->XMLFormatindaDeger();
    const auto &oz = oge->OgeOzellikleri();
    if (oz.minOccurs == u"0"_s && oz.use != u"required"_s && lex.isEmpty() && !oge->Kullanilmis())
        return;
    const bool cocuklu = oge->Count(true) > 0;
    k.girinti(derinlik);
    k.ac(oge);
    nitelikler(oge);
    if (cocuklu)
        k.satirSonu();
    k.deger(lex);
    for (int i = 0; i < oge->Count(); ++i)
        belgeKur(oge->Items(i), derinlik + 1, k);
    if (oge->Deger().isNull() && cocuklu)
        k.girinti(derinlik);
    k.kapat();
    k.satirSonu();
}


void TVelnaXmlAdaptor::xmlMetniOlustur(TXmlOge *oge, const QString &birim, int derinlik, QString &metin)
{
    const QString ind = birim.repeated(derinlik);
    const QString ind1 = birim.repeated(derinlik + 1);
    const QChar CR(u'\r');
    auto nitelikler = [&](TXmlOge *o) {
        QString s;
        for (int i = 0; i < o->Count(); ++i) {
            TXmlOge *a = o->Items(i);
            if (!a->Attribute())
                continue;
            const QString lex = a->XMLFormatindaDeger();
            if (lex.isEmpty() && a->OgeOzellikleri().use != u"required"_s)
                continue;
            s += u' ' + a->TagName + u"=\""_s + lex + u'"';
        }
        return s;
    };
    if (oge->Secenekler & xosKayitEdilmeyecek)
        return;
    if (oge->TabloyaBagli()) {
        if (!oge->Kullanilmis())
            return;
        QObject *izgara = oge->fControl;
        const int n = Erisim->KayitSayisi(izgara);
        for (int r = 0; r < n; ++r) {
            metin.append(ind).append(u'<').append(oge->TagName).append(u'>').append(CR);
            for (int i = 0; i < oge->Count(); ++i) {
                TXmlOge *c = oge->Items(i);
                if (c->Attribute() || c->fControl != izgara || c->fKolon < 0)
                    continue;
                const QString lex = DegeriXmlFormatinaCevir(*c, Erisim->HucreDegeri(izgara, r, c->fKolon, *c));
                const auto &co = c->OgeOzellikleri();
                if (lex.isEmpty() && co.minOccurs == u"0"_s && co.use != u"required"_s)
                    continue;
                metin.append(ind1).append(u'<').append(c->TagName);
                if (c->Count() > 0)
                    metin.append(nitelikler(c));
                metin.append(u'>').append(lex).append(u"</"_s).append(c->TagName).append(u'>').append(CR);
            }
            metin.append(ind).append(u"</"_s).append(oge->TagName).append(u'>').append(CR);
        }
        return;
    }
    if (oge->Attribute())
        return;
    const QString lex = oge->XMLFormatindaDeger();
    const auto &oz = oge->OgeOzellikleri();
    if (oz.minOccurs == u"0"_s && oz.use != u"required"_s && lex.isEmpty() && !oge->Kullanilmis())
        return;
    const bool cocuklu = oge->Count(true) > 0;
    metin += ind + u'<' + oge->TagName + nitelikler(oge) + u'>';
    if (cocuklu)
        metin += CR;
    metin += lex;
    for (int i = 0; i < oge->Count(); ++i)
        xmlMetniOlustur(oge->Items(i), birim, derinlik + 1, metin);
    if (oge->Deger().isNull() && cocuklu)
        metin += ind;
    metin += u"</"_s + oge->TagName + u'>' + CR;
}

QString TVelnaXmlAdaptor::metinOlustur()
{
    QString metin;
    metin.reserve(1 << 16);
    xmlMetniOlustur(fOge.get(), u"\t"_s, 0, metin);
    return metin;
}

xmlDoc *TVelnaXmlAdaptor::belgeOlustur()
{
    if (fOge->TagName.isEmpty())
        throw TXmlHatasi(u"Şema yüklenmediğinden XML oluşturulamadı."_s);
    Q_EMIT OnKaydediliyor(this);
    xmlInitParser();
    xmlDoc *belge = nullptr;
    try {
        TBelgeKurucu k;
        belgeKur(fOge.get(), 0, k);
        belge = k.birak();
    } catch (const TBelgeKurucu::Olmaz &) {
        belge = nullptr;
    }
    if (!belge) {
        const QByteArray utf8 = metinOlustur().toUtf8();
        TAgsizXmlYukleyici agsiz;
        belge = xmlReadMemory(utf8.constData(), int(utf8.size()), nullptr, "UTF-8", GuvenliXmlSecenekleri());
    }
    if (!belge) {
        const xmlError *h = xmlGetLastError();
        throw TXmlHatasi(h && h->message ? QString::fromUtf8(h->message).trimmed() : u"XML oluşturulamadı."_s,
                         h ? h->line : 0, h ? h->int2 : 0);
    }
    if (belge->version)
        xmlFree(const_cast<xmlChar *>(belge->version));
    belge->version = xmlStrdup(reinterpret_cast<const xmlChar *>("1.0"));
    if (belge->encoding)
        xmlFree(const_cast<xmlChar *>(belge->encoding));
    const QByteArray kod = EncodingAdi(Encoding).toLatin1();
    belge->encoding = kod.isEmpty() ? nullptr : xmlStrdup(reinterpret_cast<const xmlChar *>(kod.constData()));
    Q_EMIT OnXMLOlusturuldu(belge);
    return belge;
}

namespace {

// ISO-8859-9 is Latin-1 but for six letters.
char16_t iso88599(uchar b)
{
    switch (b) {
    case 0xD0:
        return 0x011E;
    case 0xDD:
        return 0x0130;
    case 0xDE:
        return 0x015E;
    case 0xF0:
        return 0x011F;
    case 0xFD:
        return 0x0131;
    case 0xFE:
        return 0x015F;
    default:
        return b;
    }
}

// The serialised bytes as characters, CRs dropped, the line ends at the end left out and the others CRLF.
QString satirlariBirlestir(const QByteArray &bayt, bool iso)
{
    qsizetype son = bayt.size();
    while (son > 0 && (bayt.at(son - 1) == '\n' || bayt.at(son - 1) == '\r'))
        --son;
    if (!iso) {
        QString m = QString::fromUtf8(bayt.constData(), son);
        m.remove(u'\r');
        return m.replace(u'\n', u"\r\n"_s);
    }
    const uchar *p = reinterpret_cast<const uchar *>(bayt.constData());
    qsizetype satir = 0;
    for (qsizetype i = 0; i < son; ++i)
        satir += p[i] == '\n';
    QString m(son + satir, Qt::Uninitialized);
    char16_t *h = reinterpret_cast<char16_t *>(m.data());
    char16_t *const bas = h;
    for (qsizetype i = 0; i < son; ++i) {
        const uchar b = p[i];
        if (b == '\r')
            continue;
        if (b == '\n')
            *h++ = u'\r';
        *h++ = b < 0xD0 ? char16_t(b) : iso88599(b);
    }
    m.truncate(h - bas);
    return m;
}

} // namespace

QString TVelnaXmlAdaptor::serilestir(xmlDoc *belge, QByteArray *ham)
{
    xmlChar *tampon = nullptr;
    int boy = 0;
    const QByteArray kod = EncodingAdi(Encoding).toLatin1();
    xmlDocDumpFormatMemoryEnc(belge, &tampon, &boy, kod.isEmpty() ? nullptr : kod.constData(), 1);
    const QByteArray bayt(reinterpret_cast<const char *>(tampon), boy);
    xmlFree(tampon);
    // the bytes asked for, or the characters
    if (ham) {
        *ham = bayt;
        return {};
    }
    // read back in the encoding the declaration names
    if (Encoding == xaeISO_8859_9) {
        QString m(bayt.size(), Qt::Uninitialized);
        char16_t *h = reinterpret_cast<char16_t *>(m.data());
        for (const char b : bayt)
            *h++ = iso88599(uchar(b));
        return m;
    }
    return QString::fromUtf8(bayt);
}

bool TVelnaXmlAdaptor::Kaydet(QStringList &Lines)
{
    xmlDoc *belge = belgeOlustur();
    try {
        Lines = satirlar(belge);
    } catch (...) {
        xmlFreeDoc(belge);
        throw;
    }
    xmlFreeDoc(belge);
    Q_EMIT OnKaydedildi(this);
    return true;
}

bool TVelnaXmlAdaptor::Kaydet(const QString &dosyaAdi)
{
    xmlDoc *belge = belgeOlustur();
    QByteArray bayt;
    serilestir(belge, &bayt);
    xmlFreeDoc(belge);
    QSaveFile f(dosyaAdi);
    if (!f.open(QIODevice::WriteOnly) || f.write(bayt) != bayt.size() || !f.commit())
        throw TXmlHatasi(u"\""_s + dosyaAdi + u"\" dosyası yazılamadı."_s);
    Q_EMIT OnKaydedildi(this);
    return true;
}

QString TVelnaXmlAdaptor::XMLKodu()
{
    // the lines of Kaydet joined, without making the list
    xmlDoc *belge = belgeOlustur();
    xmlChar *tampon = nullptr;
    int boy = 0;
    const QByteArray kod = EncodingAdi(Encoding).toLatin1();
    xmlDocDumpFormatMemoryEnc(belge, &tampon, &boy, kod.isEmpty() ? nullptr : kod.constData(), 1);
    xmlFreeDoc(belge);
    QString metin;
    try {
        metin = satirlariBirlestir(QByteArray::fromRawData(reinterpret_cast<const char *>(tampon), boy),
                                   Encoding == xaeISO_8859_9);
    } catch (...) {
        xmlFree(tampon);
        throw;
    }
    xmlFree(tampon);
    Q_EMIT OnKaydedildi(this);
    return metin;
}

// ---- loading ---------------------------------------------------------------------------------------------------

namespace {

xmlDoc *oku(const QByteArray &bayt, const char *kod)
{
    xmlInitParser();
    TAgsizXmlYukleyici agsiz;
    xmlDoc *belge = xmlReadMemory(bayt.constData(), int(bayt.size()), nullptr, kod, GuvenliXmlSecenekleri());
    if (!belge) {
        const xmlError *h = xmlGetLastError();
        throw TXmlHatasi(h && h->message ? QString::fromUtf8(h->message).trimmed() : u"XML okunamadı."_s,
                         h ? h->line : 0, h ? h->int2 : 0);
    }
    try {
        XmlVarliklariniDenetle(belge);
    } catch (...) {
        xmlFreeDoc(belge);
        throw;
    }
    return belge;
}

xmlNode *ilkCocuk(xmlNode *n, const QString &ad)
{
    for (xmlNode *k : elemanCocuklari(n))
        if (dugumAdi(k) == ad)
            return k;
    return nullptr;
}

} // namespace

bool TVelnaXmlAdaptor::Yukle(const QStringList &XML_Kod)
{
    // the lines are characters already: whatever the declaration names, they are read as such
    return belgedenYukle(oku(XML_Kod.join(u'\n').toUtf8(), "UTF-8"));
}

bool TVelnaXmlAdaptor::Yukle(QIODevice &XML_Stream)
{
    return belgedenYukle(oku(XML_Stream.readAll(), Encoding == xaeUTF8 ? "UTF-8" : nullptr));
}

bool TVelnaXmlAdaptor::YukleDosya(const QString &XML_Dosya)
{
    QFile f(XML_Dosya);
    if (!f.open(QIODevice::ReadOnly))
        throw TXmlHatasi(u"\""_s + XML_Dosya + u"\" dosyası okunamadı."_s);
    return belgedenYukle(oku(f.readAll(), nullptr));
}

bool TVelnaXmlAdaptor::belgedenYukle(xmlDoc *belge)
{
    xmlNode *kok = xmlDocGetRootElement(belge);
    // a document of another root changes nothing
    if (!kok || fOge->TagName.isEmpty() || dugumAdi(kok) != fOge->TagName) {
        xmlFreeDoc(belge);
        return false;
    }
    fHesaplaniyor = true;
    try {
        xmlDugumunuOku(fOge.get(), kok);
    } catch (...) {
        fHesaplaniyor = false;
        xmlFreeDoc(belge);
        throw;
    }
    fHesaplaniyor = false;
    xmlFreeDoc(belge);
    HesaplamaDegisti(nullptr);
    Q_EMIT OnYuklendi(this);
    return true;
}

void TVelnaXmlAdaptor::xmlDugumunuOku(TXmlOge *oge, xmlNode *node)
{
    auto nitelikleriOku = [&] {
        if (!node)
            return;
        for (xmlAttr *a = node->properties; a; a = a->next) {
            const QString ad = QString::fromUtf8(reinterpret_cast<const char *>(a->name));
            TXmlOge *c = oge->StrItems(ad);
            if (!c || !c->Attribute())
                continue;
            c->SetDeger(XmlDegeriniOku(*c, icerik(reinterpret_cast<xmlNode *>(a))));
        }
    };
    // A leaf without a control keeps its value in the element: it is read back too, or a second save would lose
    // what the first one wrote.
    const bool yaprak = !oge->fControl && oge->Count(true) == 0 && oge->fUstOge;
    if ((oge->fControl && oge->fKolon < 0 && !oge->TabloyaBagli()) || yaprak) {
        if (!oge->Attribute())
            oge->SetDeger(XmlDegeriniOku(*oge, icerik(node)));
        nitelikleriOku();
    } else if (!oge->fControl) {
        nitelikleriOku();
    }
    for (int i = 0; i < oge->Count(); ++i) {
        TXmlOge *c = oge->Items(i);
        if (c->Attribute())
            continue;
        if (c->TabloyaBagli()) {
            // every occurrence of a row element bound to a grid is one record
            QObject *izgara = c->fControl;
            Erisim->Bosalt(izgara);
            if (!node)
                continue;
            // the fields by the names the nodes carry, the first of a name as the element's order gives
            QHash<QByteArray, TXmlOge *> alanlar;
            for (int j = c->Count() - 1; j >= 0; --j)
                alanlar.insert(c->Items(j)->TagName.toUtf8(), c->Items(j));
            const QByteArray satirAdi = c->TagName.toUtf8();
            QByteArray ad;
            // a field's text the same as the record before it reads as the same value
            QHash<TXmlOge *, std::pair<QString, QVariant>> onceki;
            for (xmlNode *satir = node->children; satir; satir = satir->next) {
                if (satir->type != XML_ELEMENT_NODE || dugumAdiBayt(satir, ad) != satirAdi)
                    continue;
                const int kayit = Erisim->KayitEkle(izgara);
                for (xmlNode *f = satir->children; f; f = f->next) {
                    if (f->type != XML_ELEMENT_NODE)
                        continue;
                    TXmlOge *alan = alanlar.value(dugumAdiBayt(f, ad));
                    if (!alan || alan->fControl != izgara || alan->fKolon < 0)
                        continue;
                    QString metin = icerik(f);
                    auto &[oncekiMetin, oncekiDeger] = onceki[alan];
                    if (oncekiMetin.isNull() || metin != oncekiMetin) {
                        oncekiDeger = XmlDegeriniOku(*alan, metin);
                        oncekiMetin = std::move(metin);
                    }
                    Erisim->HucreYaz(izgara, kayit, alan->fKolon, oncekiDeger, *alan);
                }
            }
            continue;
        }
        xmlDugumunuOku(c, node ? ilkCocuk(node, c->TagName) : nullptr);
    }
}

// ---- checks ----------------------------------------------------------------------------------------------------

namespace {

QString sinirGoster(const QString &facet)
{
    const auto d = TOndalikSayi::Oku(facet);
    QString m = d ? d->SabitMetin(2) : facet;
    return m.replace(u'.', BicimAyarlari().OndalikAyraci);
}

} // namespace

QString TVelnaXmlAdaptor::ogeKontrolMesaji(TXmlOge *oge, int kayit)
{
    QVariant deger;
    QString gorunen, lex;
    if (oge->KolonaBagli()) {
        if (kayit >= 0) {
            deger = Erisim->HucreDegeri(oge->fControl, kayit, oge->fKolon, *oge);
            gorunen = DegerinMetni(deger);
            lex = DegeriXmlFormatinaCevir(*oge, deger);
        }
    } else {
        deger = oge->Deger();
        gorunen = DegerinMetni(deger);
        lex = oge->XMLFormatindaDeger();
    }
    if (oge->fUstOge && !oge->fUstOge->Kullanilmis())
        return {};
    const auto &oz = oge->Ozellikler();
    // lengths are those of the characters the file carries, not of their escapes
    const int boy = int(kodCoz(lex).size());
    if (oz.MinTekrar() > 0 && gorunen.isEmpty() && lex.isEmpty())
        return u"alanının doldurulması zorunludur."_s;
    if (oz.MinUzunluk() > 0 && !(gorunen.isEmpty() && oz.MinTekrar() == 0) && boy < oz.MinUzunluk())
        return u"alanı en az %1 karakter olmalıdır."_s.arg(oz.MinUzunluk());
    if (oz.MaxUzunluk() > 0 && boy > oz.MaxUzunluk())
        return u"alanı en fazla %1 karakter olmalıdır."_s.arg(oz.MaxUzunluk());
    if (oz.TamUzunluk() > 0 && !(lex.isEmpty() && oz.MinTekrar() == 0) && boy != oz.TamUzunluk())
        return u"alanı %1 karakter olmalıdır."_s.arg(oz.TamUzunluk());
    const auto &o = oge->OgeOzellikleri();
    const QString minMetin = sinirMetni(o.minInclusive, o.minExclusive);
    const QString maxMetin = sinirMetni(o.maxInclusive, o.maxExclusive);
    if (!gorunen.isEmpty() && (oz.MinDeger() > 0 || oz.MaxDeger() > 0)) {
        std::optional<TOndalikSayi> d = OndalikOku(deger);
        if (!d)
            d = TOndalikSayi::Reelden(VariantReeleCevir(deger));
        const TOndalikSayi v = d.value_or(TOndalikSayi());
        if (oz.MinDeger() > 0 && v < TOndalikSayi::Oku(minMetin).value_or(TOndalikSayi()))
            return u"alanı en az %1 değerinde olmalıdır."_s.arg(sinirGoster(minMetin));
        if (oz.MaxDeger() > 0 && v > TOndalikSayi::Oku(maxMetin).value_or(TOndalikSayi()))
            return u"alanı en fazla %1 değerinde olmalıdır."_s.arg(sinirGoster(maxMetin));
    }
    if (!oz.Gerekli().isEmpty() && gorunen.isEmpty() && oz.Gerekli().toLower() == u"required"_s && lex.isEmpty())
        return u"alanının doldurulması zorunludur."_s;
    return {};
}

bool TVelnaXmlAdaptor::ogeKontrolEt(TXmlOge *oge, int kayit)
{
    if (!oge->fControl)
        return true;
    const QString m = ogeKontrolMesaji(oge, kayit);
    if (m.isEmpty())
        return true;
    fSonHata = {oge, kayit, m};
    Erisim->UyariGoster(u"\""_s + Erisim->Baslik(oge->fControl, oge->fKolon, *oge) + u"\" "_s + m);
    Erisim->Odaklan(oge->fControl, kayit, oge->fKolon);
    return false;
}

bool TVelnaXmlAdaptor::kayitKontrolOgesi(TXmlOge *oge)
{
    // what is not written is not checked
    if (oge->Secenekler & xosKayitEdilmeyecek)
        return true;
    if (oge->TabloyaBagli()) {
        QObject *izgara = oge->fControl;
        Erisim->DuzenlemeyiKaydet(izgara);
        const int n = Erisim->KayitSayisi(izgara);
        const int kolonSayisi = int(Erisim->KolonAdlari(izgara).size());
        for (int r = 0; r < n; ++r) {
            bool bos = true;
            for (int i = 0; i < oge->Count() && bos; ++i) {
                TXmlOge *c = oge->Items(i);
                if (c->fControl == izgara && c->fKolon >= 0 && c->fKolon < kolonSayisi)
                    bos = DegerinMetni(Erisim->HucreDegeri(izgara, r, c->fKolon, *c)).isEmpty();
            }
            if (bos)
                continue;
            for (int i = 0; i < oge->Count(); ++i) {
                TXmlOge *c = oge->Items(i);
                if (c->fControl == izgara && c->fKolon >= 0 && !ogeKontrolEt(c, r))
                    return false;
            }
        }
    } else if (oge->fControl && oge->fKolon < 0) {
        if (!ogeKontrolEt(oge, -1))
            return false;
    }
    for (int i = 0; i < oge->Count(); ++i)
        if (!kayitKontrolOgesi(oge->Items(i)))
            return false;
    return true;
}

void TVelnaXmlAdaptor::KayitKontrol(bool &Onay, bool)
{
    if (!Onay || !Erisim)
        return;
    fSonHata = TKayitHatasi();
    if (!kayitKontrolOgesi(fOge.get()))
        Onay = false;
}

bool TVelnaXmlAdaptor::SemaDosyasiVar(const QString &XSDKlasoru) const
{
    const QString yol = XSDKlasoru.isEmpty() ? DosyaAdi : QDir(XSDKlasoru).filePath(DosyaAdi);
    return !DosyaAdi.isEmpty() && QFileInfo(yol).isFile();
}

void TVelnaXmlAdaptor::denetimSemasiniBirak()
{
    if (fDenetimSemasi)
        xmlSchemaFree(fDenetimSemasi);
    if (fDenetimSemaBelgesi)
        xmlFreeDoc(fDenetimSemaBelgesi);
    fDenetimSemasi = nullptr;
    fDenetimSemaBelgesi = nullptr;
    fDenetimSemaAnahtari.clear();
}

xmlSchema *TVelnaXmlAdaptor::denetimSemasi(const QString &yol)
{
    // read again when the file is another one or has changed
    const QFileInfo bilgi(yol);
    const QString anahtar = bilgi.absoluteFilePath() + u'|' + QString::number(bilgi.size()) + u'|' +
                            QString::number(bilgi.lastModified().toMSecsSinceEpoch());
    if (fDenetimSemasi && anahtar == fDenetimSemaAnahtari)
        return fDenetimSemasi;
    denetimSemasiniBirak();
    xmlInitParser();
    TAgsizXmlYukleyici agsiz;
    TXmlIlkHata ilk;
    TXmlHataYonlendirici yonlendirici(&ilk);
    QFile f(yol);
    QByteArray metin;
    QString hata;
    if (!f.open(QIODevice::ReadOnly) || !SinirliOku(f, yol, metin, hata))
        return nullptr;
    // the file's own address, so its includes are found beside it
    const QByteArray adres = QFile::encodeName(bilgi.absoluteFilePath());
    xmlDoc *belge = xmlReadMemory(metin.constData(), int(metin.size()), adres.constData(), nullptr,
                                  GuvenliXmlSecenekleri());
    if (!belge || ilk.var) {
        if (belge)
            xmlFreeDoc(belge);
        return nullptr;
    }
    xmlSchemaParserCtxt *cozucu = xmlSchemaNewDocParserCtxt(belge);
    if (!cozucu) {
        xmlFreeDoc(belge);
        throw std::bad_alloc();
    }
    xmlSchemaSetParserStructuredErrors(cozucu, XmlHataTopla, &ilk);
    xmlSchema *sema = xmlSchemaParse(cozucu);
    xmlSchemaFreeParserCtxt(cozucu);
    if (!sema || ilk.var) {
        if (sema)
            xmlSchemaFree(sema);
        xmlFreeDoc(belge);
        return nullptr;
    }
    fDenetimSemasi = sema;
    fDenetimSemaBelgesi = belge;
    fDenetimSemaAnahtari = anahtar;
    return sema;
}

namespace {

// The root's attributes as the parser of the text would see them, for as long as it lives: a handler sets
// "xmlns:p" and "p:ad" on the built root as plain attributes, which the text declares and binds. The document's
// own attributes stay as they are and come back when it ends.
class TKokAdAlanlari
{
public:
    explicit TKokAdAlanlari(xmlDoc *belge) : fKok(xmlDocGetRootElement(belge))
    {
        if (!fKok)
            return;
        bool gerekli = false;
        for (xmlAttr *a = fKok->properties; a; a = a->next)
            if (!a->ns && a->name && (xmlStrncmp(a->name, BAD_CAST "xmlns", 5) == 0 || xmlStrchr(a->name, ':')))
                gerekli = true;
        if (!gerekli)
            return;
        fEskiNitelikler = fKok->properties;
        for (xmlNs *ns = fKok->nsDef; ns; ns = ns->next)
            fSonAdAlani = ns;
        // the declarations first, so that each prefix is bound wherever it stands
        for (xmlAttr *a = fEskiNitelikler; a; a = a->next) {
            if (a->ns || xmlStrncmp(a->name, BAD_CAST "xmlns:", 6) != 0)
                continue;
            xmlChar *deger = xmlNodeListGetString(fKok->doc, a->children, 1);
            const bool tamam = xmlNewNs(fKok, deger, a->name + 6) != nullptr;
            xmlFree(deger);
            if (!tamam)
                fOlmaz = true;
        }
        xmlAttr *son = nullptr;
        fKok->properties = nullptr;
        for (xmlAttr *a = fEskiNitelikler; a && !fOlmaz; a = a->next) {
            if (!a->ns && xmlStrncmp(a->name, BAD_CAST "xmlns", 5) == 0) {
                // "xmlns" alone would put every element in a namespace: left to the text
                if (a->name[5] != ':')
                    fOlmaz = true;
                continue;
            }
            xmlAttr *kopya = xmlCopyProp(fKok, a);
            if (!kopya) {
                fOlmaz = true;
                break;
            }
            if (!a->ns) {
                if (const xmlChar *iki = xmlStrchr(a->name, ':')) {
                    const QByteArray onek(reinterpret_cast<const char *>(a->name), int(iki - a->name));
                    xmlNs *ns = xmlSearchNs(fKok->doc, fKok, BAD_CAST onek.constData());
                    if (!ns) {
                        fOlmaz = true;
                    } else {
                        xmlNodeSetName(reinterpret_cast<xmlNode *>(kopya), iki + 1);
                        kopya->ns = ns;
                    }
                }
            }
            kopya->parent = fKok;
            kopya->prev = son;
            if (son)
                son->next = kopya;
            else
                fKok->properties = kopya;
            son = kopya;
        }
        fDegisti = true;
    }
    ~TKokAdAlanlari()
    {
        if (!fDegisti)
            return;
        xmlFreePropList(fKok->properties);
        fKok->properties = fEskiNitelikler;
        // the declarations added follow the root's own
        xmlNs *eklenen = fSonAdAlani ? fSonAdAlani->next : fKok->nsDef;
        if (fSonAdAlani)
            fSonAdAlani->next = nullptr;
        else
            fKok->nsDef = nullptr;
        xmlFreeNsList(eklenen);
    }
    TKokAdAlanlari(const TKokAdAlanlari &) = delete;
    TKokAdAlanlari &operator=(const TKokAdAlanlari &) = delete;

    // What the root holds could not be read as the text declares it.
    bool Olmaz() const { return fOlmaz; }

private:
    xmlNode *fKok;
    xmlAttr *fEskiNitelikler = nullptr;
    xmlNs *fSonAdAlani = nullptr;
    bool fDegisti = false;
    bool fOlmaz = false;
};

} // namespace

QStringList TVelnaXmlAdaptor::satirlar(xmlDoc *belge)
{
    QStringList Lines = serilestir(belge, nullptr).split(u'\n');
    while (!Lines.isEmpty() && Lines.last().isEmpty())
        Lines.removeLast();
    for (QString &s : Lines)
        if (s.endsWith(u'\r'))
            s.chop(1);
    return Lines;
}

QString TVelnaXmlAdaptor::SemaKontrol(const QString &XSDKlasoru)
{
    if (!SemaDosyasiVar(XSDKlasoru))
        return {};
    const QString yol = XSDKlasoru.isEmpty() ? DosyaAdi : QDir(XSDKlasoru).filePath(DosyaAdi);
    xmlDoc *belge = belgeOlustur();
    QStringList satirlar;
    try {
        // the document as built, against the schema read once: a valid one is done; one the schema refuses is
        // checked again as the text, whose message names its line and column
        bool gecerli = false;
        if (xmlSchema *sema = denetimSemasi(yol)) {
            TKokAdAlanlari adAlanlari(belge);
            TXmlIlkHata ilk;
            TXmlHataYonlendirici yonlendirici(&ilk);
            xmlSchemaValidCtxt *dogrulayici = xmlSchemaNewValidCtxt(sema);
            if (!dogrulayici)
                throw std::bad_alloc();
            xmlSchemaSetValidStructuredErrors(dogrulayici, XmlHataTopla, &ilk);
            gecerli = !adAlanlari.Olmaz() && xmlSchemaValidateDoc(dogrulayici, belge) == 0 && !ilk.var;
            xmlSchemaFreeValidCtxt(dogrulayici);
        }
        if (gecerli) {
            xmlFreeDoc(belge);
            Q_EMIT OnKaydedildi(this);
            return {};
        }
        satirlar = this->satirlar(belge);
    } catch (...) {
        xmlFreeDoc(belge);
        throw;
    }
    xmlFreeDoc(belge);
    Q_EMIT OnKaydedildi(this);
    const QString sonuc = XsdIleDogrula(satirlar.join(u'\n'), yol);
    if (sonuc.isEmpty())
        return {};
    static const QRegularExpression kYer(u"^(.*) \\(satır (\\d+)(?:, sütun (\\d+))?\\)$"_s,
                                         QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch m = kYer.match(sonuc);
    if (!m.hasMatch())
        return sonuc;
    return m.captured(1) + u"\r\n"_s +
           u"Hata %1. satırın %2. sütunundadır."_s.arg(m.captured(2).toInt()).arg(m.captured(3).toInt());
}

} // namespace XsdAdaptor
