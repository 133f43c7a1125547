/*
 * Reads an XSD and the files it includes into a declaration unit of types, members and lists.
 * Reading has two stages: yukle parses the files and indexes their global definitions by name,
 * then Oku picks the root and builds types downwards from it, resolving names through those
 * indexes. Simple types are resolved down their chain of bases in a TBasit before they become a
 * type of the unit, while complex types gather members recursively through icerik. The optional
 * callback can adjust a type's kind and facets as it is built, so it is called once per use and
 * path. The libxml2 trees live as long as the reader, and what goes into the unit is copied out of
 * them as text.
 */
#include "declarations/xsd/XsdOkuyucu.h"

#include "common/xml/XmlBelge.h"
#include "declarations/OndalikSayi.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Schema nodes by their local name: the authority's files spell the prefix "xs", others may not.
bool cinsi(const xmlNode *n, const char *ad)
{
    // libxml2 keeps the prefix apart from n->name, so "xs:element" and "xsd:element" both match
    // "element". A null node gives false, which lets yukle hand over a document's root unchecked.
    return n && n->type == XML_ELEMENT_NODE && xmlStrEqual(n->name, reinterpret_cast<const xmlChar *>(ad));
}

// A missing attribute and an empty one both come back as an empty text, so callers test isEmpty()
// and cannot tell the two apart. xmlGetNoNsProp returns a copy the caller owns, hence the xmlFree
// once it is converted.
QString nitelik(const xmlNode *n, const char *ad)
{
    xmlChar *d = xmlGetNoNsProp(const_cast<xmlNode *>(n), reinterpret_cast<const xmlChar *>(ad));
    if (!d)
        return {};
    const QString s = QString::fromUtf8(reinterpret_cast<const char *>(d)).trimmed();
    xmlFree(d);
    return s;
}

// Text, comments and white space between tags are left out, so the loops over a schema node see
// only elements. A null node gives an empty list.
std::vector<xmlNode *> cocuklar(const xmlNode *n)
{
    std::vector<xmlNode *> c;
    for (xmlNode *k = n ? n->children : nullptr; k; k = k->next)
        if (k->type == XML_ELEMENT_NODE)
            c.push_back(k);
    return c;
}

// "xs:decimal" gives "decimal"; a name without a colon comes back as it is.
QString yerelAd(const QString &ad)
{
    const qsizetype i = ad.indexOf(u':');
    return i < 0 ? ad : ad.mid(i + 1);
}

// The kind of a built-in type by its local name; none for a name XSD does not build in.
std::optional<TDegerCinsi> yerlesikCinsi(const QString &ad)
{
    // Built on the first call and shared by later ones.
    static const QHash<QString, TDegerCinsi> k = [] {
        QHash<QString, TDegerCinsi> h;
        for (const char16_t *s : {u"string", u"normalizedString", u"token", u"language", u"Name", u"NCName", u"ID",
                                  u"IDREF", u"IDREFS", u"ENTITY", u"ENTITIES", u"NMTOKEN", u"NMTOKENS", u"boolean",
                                  u"base64Binary", u"hexBinary", u"anyURI", u"QName", u"NOTATION", u"duration",
                                  u"time", u"gYearMonth", u"gYear", u"gMonthDay", u"gDay", u"gMonth", u"anyType",
                                  u"anySimpleType"})
            h.insert(QString::fromUtf16(s), TDegerCinsi::Metin);
        for (const char16_t *s : {u"decimal", u"float", u"double"})
            h.insert(QString::fromUtf16(s), TDegerCinsi::Ondalik);
        for (const char16_t *s : {u"integer", u"long", u"int", u"byte", u"nonPositiveInteger", u"negativeInteger"})
            h.insert(QString::fromUtf16(s), TDegerCinsi::Tamsayi);
        for (const char16_t *s : {u"nonNegativeInteger", u"unsignedLong", u"unsignedInt", u"unsignedShort",
                                  u"unsignedByte"})
            h.insert(QString::fromUtf16(s), TDegerCinsi::NegatifOlmayan);
        h.insert(u"positiveInteger"_s, TDegerCinsi::Pozitif);
        h.insert(u"short"_s, TDegerCinsi::Kisa);
        h.insert(u"dateTime"_s, TDegerCinsi::TarihSaat);
        h.insert(u"date"_s, TDegerCinsi::GunXsd);
        return h;
    }();
    const auto it = k.find(ad);
    // No value, rather than Metin, so that callers can tell a built-in text type from a name that
    // is not built in; elemanTipi depends on the difference.
    if (it == k.end())
        return std::nullopt;
    return *it;
}

// A simple type as it is being resolved: the bounds kept apart until the end, as an exclusive one counts only
// where the inclusive one gives none.
struct TBasit
{
    // Text is the starting kind, so a type that cannot be resolved is treated as text without
    // facets.
    TDegerCinsi Cinsi = TDegerCinsi::Metin;
    TXmlOgeOzellikleri Oz;
    QString MinKapsayan, MinHaric, MaxKapsayan, MaxHaric;

    // Every facet this one lacks, from the base.
    void TabandanAl(const TBasit &taban)
    {
        TXmlOgeOzellikleri oz = taban.Oz;
        oz.Ata(Oz);
        Oz = oz;
        // Each of the four bounds is inherited by itself: a type with maxInclusive 50 over a base
        // with minInclusive 1 and maxInclusive 100 ends with 1 and 50.
        const std::pair<QString *, const QString *> sinirlar[] = {{&MinKapsayan, &taban.MinKapsayan},
                                                                   {&MinHaric, &taban.MinHaric},
                                                                   {&MaxKapsayan, &taban.MaxKapsayan},
                                                                   {&MaxHaric, &taban.MaxHaric}};
        for (const auto &[bu, o] : sinirlar)
            if (bu->isEmpty())
                *bu = *o;
    }

    // A bound of 0 is none: the editors and the record check take the schema's 0 for "not given".
    static QString sinir(const QString &kapsayan, const QString &haric)
    {
        // A bound that does not read as a number is dropped just like a zero. With "0" inclusive
        // and "5" exclusive the result is "5"; with "10" and "5" it is "10"; with "0" and an empty
        // text it is empty.
        const auto sifirDegil = [](const QString &m) {
            const auto d = TOndalikSayi::Oku(m);
            return d && !d->Sifir();
        };
        if (sifirDegil(kapsayan))
            return kapsayan;
        return sifirDegil(haric) ? haric : QString();
    }
    // To be called only when the whole chain of bases has been merged: the result has a single
    // minimum and maximum, and no longer tells which kind of bound each came from.
    TXmlOgeOzellikleri Sonuc() const
    {
        TXmlOgeOzellikleri oz = Oz;
        oz.MinDeger = sinir(MinKapsayan, MinHaric);
        oz.MaxDeger = sinir(MaxKapsayan, MaxHaric);
        return oz;
    }
};

// Made for a single Oku call. The indexes and fKurulan hold bare pointers into the documents in
// fBelgeler, so no document may be freed before the reader itself goes.
class TOkuyucu
{
public:
    TOkuyucu(const QString &surum, const TXsdUyeAyari &ayar) : fAyar(ayar), fSurum(surum) {}
    ~TOkuyucu()
    {
        for (xmlDoc *b : fBelgeler)
            xmlFreeDoc(b);
    }
    // A copy would free the same documents a second time.
    TOkuyucu(const TOkuyucu &) = delete;
    TOkuyucu &operator=(const TOkuyucu &) = delete;

    TXsdOkumasi Oku(const QString &dosya, const QString &kokElement)
    {
        // Throws when the file cannot be read, so fBelgeler.front() below has an element and is
        // the main file, which is pushed before its includes.
        yukle(dosya);
        TXsdOkumasi sonuc;
        sonuc.Dosyalar = fDosyalar;
        xmlNode *kok = nullptr;
        if (!kokElement.isEmpty()) {
            // A named root is found in the included files too, whereas the default one is looked
            // for in the main file only.
            kok = fElemanlar.value(kokElement);
        } else if (xmlNode *sema = xmlDocGetRootElement(fBelgeler.front())) {
            for (xmlNode *k : cocuklar(sema))
                if (cinsi(k, "element")) {
                    kok = k;
                    break;
                }
        }
        // The caller still gets the list of files read, with Birim left empty to show that there
        // is no such root.
        if (!kok)
            return sonuc;
        // The unit must exist before elemanTipi runs, as the types are added to it on the way
        // down.
        fBirim = TBildirimBirimi::Kur(QFileInfo(dosya).completeBaseName(), fSurum);
        const QString tag = nitelik(kok, "name");
        // The root's path is empty, so member paths start at the root's children and leave its own
        // tag out.
        const TXmlTipTanimi *tip = elemanTipi(kok, QString());
        // the root holds its members even when its type is a simple one
        if (!tip->Karmasik) {
            TXmlTipTanimi *t = fBirim->TipEkle(tag, true);
            t->Cinsi = tip->Cinsi;
            t->Ozellikler = tip->Ozellikler;
            tip = t;
        }
        fBirim->KokAta(tag, tip);
        sonuc.Birim = fBirim;
        return sonuc;
    }

private:
    void yukle(const QString &dosya)
    {
        // The absolute path is the key for "already read", so the same file reached through
        // different relative paths is still recognised.
        const QString mutlak = QFileInfo(dosya).absoluteFilePath();
        // a schema that includes itself, or two that include each other, are read once
        if (fDosyalar.contains(mutlak))
            return;
        xmlDoc *belge = nullptr;
        {
            TAgsizXmlYukleyici agsiz;
            belge = xmlReadFile(QFile::encodeName(mutlak).constData(), nullptr, GuvenliXmlSecenekleri());
        }
        if (!belge)
            throw TXmlHatasi(u"\"%1\" şema dosyası okunamadı."_s.arg(dosya));
        // Stored before anything else can return or throw, so the destructor frees the document in
        // either case. The path is likewise recorded before the includes are followed, which is
        // what ends a circle of includes.
        fBelgeler.push_back(belge);
        fDosyalar.append(mutlak);
        xmlNode *sema = xmlDocGetRootElement(belge);
        // A file with another root element stays in the file list but adds no definitions.
        if (!cinsi(sema, "schema"))
            return;
        // The first definition of a name wins. A file's own definitions are indexed before its
        // includes are read, so they take precedence over included ones. Each kind has its own
        // index, so a group and an element may share a name.
        for (xmlNode *k : cocuklar(sema)) {
            const QString ad = nitelik(k, "name");
            if (cinsi(k, "simpleType") && !fBasitler.contains(ad))
                fBasitler.insert(ad, k);
            else if (cinsi(k, "complexType") && !fKarmasiklar.contains(ad))
                fKarmasiklar.insert(ad, k);
            else if (cinsi(k, "element") && !fElemanlar.contains(ad))
                fElemanlar.insert(ad, k);
            else if (cinsi(k, "group") && !fGruplar.contains(ad))
                fGruplar.insert(ad, k);
            else if (cinsi(k, "attributeGroup") && !fNitelikGruplari.contains(ad))
                fNitelikGruplari.insert(ad, k);
        }
        // An include is resolved against the folder of the file that names it, not that of the
        // main file. One that cannot be read throws and ends the whole read.
        const QDir klasor = QFileInfo(mutlak).dir();
        for (xmlNode *k : cocuklar(sema))
            if (cinsi(k, "include"))
                yukle(klasor.filePath(nitelik(k, "schemaLocation")));
    }

    // ---- simple types ----

    TBasit basitAdla(const QString &ad, int derinlik)
    {
        TBasit b;
        const QString yerel = yerelAd(ad);
        // The schema's own simple types are looked up before the built-in ones. Each step to a
        // base raises the depth by one, and at 32 the lookup stops, so types that name each other
        // as base cannot recurse without end.
        if (xmlNode *n = fBasitler.value(yerel); n && derinlik < 32) {
            b = basitDugum(n, derinlik + 1);
            // the declarations' shared date type, "ddMMyyyy" as a text, is the engine's date kind
            if (yerel == u"tarih_type"_s && b.Cinsi == TDegerCinsi::Metin)
                b.Cinsi = TDegerCinsi::Tarih;
            return b;
        }
        if (const auto c = yerlesikCinsi(yerel))
            b.Cinsi = *c;
        return b;
    }

    // An xs:simpleType (or the restriction of a simple content): its own facets, then its base's.
    TBasit basitDugum(xmlNode *n, int derinlik)
    {
        TBasit b;
        // For a simple content the node passed in is already the restriction; for an xs:simpleType
        // it is looked for among the children. A type without one, such as a list or a union,
        // stays plain text.
        xmlNode *kisit = cinsi(n, "restriction") ? n : nullptr;
        for (xmlNode *k : cocuklar(n))
            if (cinsi(k, "restriction"))
                kisit = k;
        if (!kisit)
            return b;
        // Facets are kept as the schema's text, not converted. A child that matches no entry in
        // the table and is no pattern has no effect here.
        for (xmlNode *f : cocuklar(kisit)) {
            const QString deger = nitelik(f, "value");
            struct
            {
                const char *ad;
                QString *alan;
            } const facetler[] = {
                {"length", &b.Oz.TamUzunluk},       {"minLength", &b.Oz.MinUzunluk},
                {"maxLength", &b.Oz.MaxUzunluk},    {"fractionDigits", &b.Oz.KusuratHanesi},
                {"totalDigits", &b.Oz.ToplamHane},  {"whiteSpace", &b.Oz.BeyazAlan},
                {"minInclusive", &b.MinKapsayan},   {"minExclusive", &b.MinHaric},
                {"maxInclusive", &b.MaxKapsayan},   {"maxExclusive", &b.MaxHaric},
            };
            for (const auto &facet : facetler)
                if (cinsi(f, facet.ad))
                    *facet.alan = deger;
            // several patterns are alternatives; the first stands for them
            if (cinsi(f, "pattern") && b.Oz.Pattern.isEmpty())
                b.Oz.Pattern = deger;
        }
        const QString taban = nitelik(kisit, "base");
        // The base is either named in the attribute or written inline as a nested simpleType; with
        // neither, t stays plain text.
        TBasit t;
        if (!taban.isEmpty()) {
            t = basitAdla(taban, derinlik);
        } else {
            for (xmlNode *k : cocuklar(kisit))
                if (cinsi(k, "simpleType"))
                    t = basitDugum(k, derinlik + 1);
        }
        // The kind comes from the base alone, because a restriction narrows values without
        // changing what they are. The type's own facets are already in b, so the base only fills
        // the gaps.
        b.Cinsi = t.Cinsi;
        b.TabandanAl(t);
        return b;
    }

    TXmlTipTanimi *basitTip(const QString &ad, const TBasit &b, const QString &yol)
    {
        TXmlTipTanimi *t = fBirim->TipEkle(ad, false);
        t->Cinsi = b.Cinsi;
        t->Ozellikler = b.Sonuc();
        // Called after the schema's kind and facets are in place: the callback sees them and has
        // the last word.
        if (fAyar)
            fAyar(yol, t->Cinsi, t->Ozellikler);
        return t;
    }

    // ---- elements, attributes and complex types ----

    // The type of one use of an element (or of an attribute, whose type is always simple).
    const TXmlTipTanimi *elemanTipi(xmlNode *e, const QString &yol)
    {
        const QString tip = nitelik(e, "type");
        if (!tip.isEmpty()) {
            const QString yerel = yerelAd(tip);
            // The prefix is gone by now, so a built-in name is refused here: "xs:date" stays a
            // date even if the schema has a complex type called "date".
            if (xmlNode *k = fKarmasiklar.value(yerel); k && !yerlesikCinsi(yerel))
                return karmasikTip(k, yerel, yol);
            return basitTip(tip, basitAdla(tip, 0), yol);
        }
        for (xmlNode *k : cocuklar(e)) {
            if (cinsi(k, "complexType"))
                return karmasikTip(k, nitelik(e, "name"), yol);
            if (cinsi(k, "simpleType"))
                return basitTip(nitelik(e, "name"), basitDugum(k, 0), yol);
        }
        // An element with neither a type attribute nor an inline type is taken as text.
        return basitTip(u"xs:string"_s, TBasit(), yol);
    }

    const TXmlTipTanimi *karmasikTip(xmlNode *k, const QString &ad, const QString &yol)
    {
        // The pointer is used again after icerik has added the nested types to the same unit, so
        // types must stay where they are while others are added.
        TXmlTipTanimi *t = fBirim->TipEkle(ad, true);
        // a type that holds itself, however deep, stops at its first repetition: that use is left empty
        if (std::find(fKurulan.begin(), fKurulan.end(), k) != fKurulan.end())
            return t;
        // fKurulan holds the types now being built, from the outermost in. If A holds B and B
        // holds A, the inner A gets no members. Taking the entry off afterwards lets two sibling
        // elements of one type both be built in full.
        fKurulan.push_back(k);
        icerik(k, t, yol, false, 0);
        fKurulan.pop_back();
        // Must follow icerik, since a simple content sets the kind and facets there and would
        // overwrite the callback's changes. Members have had their own calls by then.
        if (fAyar)
            fAyar(yol, t->Cinsi, t->Ozellikler);
        return t;
    }

    // The members a complex type's content gives, in order; an optional sequence makes its elements optional.
    void icerik(xmlNode *n, TXmlTipTanimi *t, const QString &yol, bool istegeBagli, int derinlik)
    {
        // Counts nested sequences, groups and extensions within one type, not nested elements,
        // which start again at 0. It ends groups that refer to each other.
        if (derinlik > 64)
            return;
        for (xmlNode *k : cocuklar(n)) {
            if (cinsi(k, "element")) {
                uyeEkle(t, k, yol, istegeBagli);
            } else if (cinsi(k, "attribute")) {
                nitelikEkle(t, k, yol);
            } else if (cinsi(k, "sequence") || cinsi(k, "all")) {
                // Once a surrounding sequence is optional, everything below it stays so, whatever
                // the inner minOccurs is.
                icerik(k, t, yol, istegeBagli || nitelik(k, "minOccurs") == u"0"_s, derinlik + 1);
            } else if (cinsi(k, "choice")) {
                icerik(k, t, yol, istegeBagli, derinlik + 1);
            } else if (cinsi(k, "group") || cinsi(k, "attributeGroup")) {
                const QString ref = yerelAd(nitelik(k, "ref"));
                xmlNode *g = cinsi(k, "group") ? fGruplar.value(ref) : fNitelikGruplari.value(ref);
                if (g && g != n)
                    icerik(g, t, yol, istegeBagli || nitelik(k, "minOccurs") == u"0"_s, derinlik + 1);
            } else if (cinsi(k, "complexContent")) {
                for (xmlNode *x : cocuklar(k)) {
                    if (cinsi(x, "extension")) {
                        // the base's members first
                        const QString taban = yerelAd(nitelik(x, "base"));
                        // The base shares the stack with karmasikTip, so a type that extends
                        // itself, directly or through others, does not loop.
                        if (xmlNode *b = fKarmasiklar.value(taban);
                            b && std::find(fKurulan.begin(), fKurulan.end(), b) == fKurulan.end()) {
                            fKurulan.push_back(b);
                            icerik(b, t, yol, istegeBagli, derinlik + 1);
                            fKurulan.pop_back();
                        }
                    }
                    // An extension now adds its own members behind the base's. A restriction
                    // states the content it keeps, so its base is not read.
                    if (cinsi(x, "extension") || cinsi(x, "restriction"))
                        icerik(x, t, yol, istegeBagli, derinlik + 1);
                }
            } else if (cinsi(k, "simpleContent")) {
                // a value of a simple type, with attributes
                for (xmlNode *x : cocuklar(k)) {
                    // A restriction brings facets of its own, while an extension takes its base's
                    // value unchanged. The icerik call below then picks up the attributes and
                    // passes over the facet elements.
                    TBasit b = cinsi(x, "restriction") ? basitDugum(x, 0) : basitAdla(nitelik(x, "base"), 0);
                    t->Cinsi = b.Cinsi;
                    t->Ozellikler = b.Sonuc();
                    icerik(x, t, yol, istegeBagli, derinlik + 1);
                }
            }
        }
    }

    // The first level gets no separator: an empty path and "A" give "A", then "A" and "B" give
    // "A\B". The callback receives paths in this form.
    static QString altYol(const QString &yol, const QString &tag)
    {
        return yol.isEmpty() ? tag : yol + u'\\' + tag;
    }

    static bool tekrarli(const QString &maxOccurs)
    {
        // "unbounded" needs its own test because toInt() gives 0 for it. A missing maxOccurs also
        // gives 0 and so counts as not repeating, in line with XSD's default of 1.
        return maxOccurs == u"unbounded"_s || maxOccurs.toInt() > 1;
    }

    void uyeEkle(TXmlTipTanimi *t, xmlNode *e, const QString &yol, bool istegeBagli)
    {
        xmlNode *tanim = e;
        // With a ref, the tag and type come from the global element, but minOccurs and maxOccurs
        // are still read from the place of use. A ref to an unknown element adds no member.
        if (const QString ref = nitelik(e, "ref"); !ref.isEmpty()) {
            tanim = fElemanlar.value(yerelAd(ref));
            if (!tanim)
                return;
        }
        TXmlUyeTanimi u;
        u.Tag = nitelik(tanim, "name");
        if (u.Tag.isEmpty())
            return;
        // Numbered from 1 in order of addition, elements and attributes in one sequence; the
        // push_back at the end must come after this.
        u.Sira = static_cast<int>(t->Uyeler.size()) + 1;
        u.Surumler = fSurum;
        u.Ozellikler.MinTekrar = nitelik(e, "minOccurs");
        u.Ozellikler.MaxTekrar = nitelik(e, "maxOccurs");
        // Only a missing minOccurs is filled in; one written on the element stands even inside an
        // optional sequence.
        if (u.Ozellikler.MinTekrar.isEmpty() && istegeBagli)
            u.Ozellikler.MinTekrar = u"0"_s;
        const QString uyeYolu = altYol(yol, u.Tag);
        u.Tip = elemanTipi(tanim, uyeYolu);
        // one repeating element and nothing else: the element is the list's container, the repeat its items
        if (u.Tip->Karmasik && u.Tip->Uyeler.size() == 1) {
            // If "Satirlar" holds just "Satir" with maxOccurs "unbounded", the member "Satirlar"
            // becomes a list of "Satir" items and takes the item's type. An attribute on the
            // container makes two members, so it stays an ordinary complex element. A sole member
            // that is already a list is not folded again.
            const TXmlUyeTanimi &tek = u.Tip->Uyeler.front();
            if (!tek.Oznitelik && !tek.Liste && tekrarli(tek.Ozellikler.MaxTekrar)) {
                u.Liste = fBirim->ListeEkle(u.Tag, tek.Tag, tek.Tip);
                u.Tip = tek.Tip;
            }
        }
        t->Uyeler.push_back(std::move(u));
    }

    void nitelikEkle(TXmlTipTanimi *t, xmlNode *a, const QString &yol)
    {
        xmlNode *tanim = a;
        if (const QString ref = nitelik(a, "ref"); !ref.isEmpty())
            return;
        TXmlUyeTanimi u;
        u.Tag = nitelik(tanim, "name");
        if (u.Tag.isEmpty())
            return;
        u.Sira = static_cast<int>(t->Uyeler.size()) + 1;
        u.Surumler = fSurum;
        u.Oznitelik = true;
        // an attribute is optional unless its use says otherwise, as the engine's rules read it
        u.Ozellikler.Gerekli = nitelik(a, "use");
        if (u.Ozellikler.Gerekli.isEmpty())
            u.Ozellikler.Gerekli = u"optional"_s;
        // Attributes resolve their type as elements do, from the type attribute or an inline
        // simpleType, with text as the fallback.
        u.Tip = elemanTipi(tanim, altYol(yol, u.Tag));
        t->Uyeler.push_back(std::move(u));
    }

    // A reference, so the callback object must outlive the reader.
    const TXsdUyeAyari &fAyar;
    QString fSurum;
    std::vector<xmlDoc *> fBelgeler;
    QStringList fDosyalar;
    // Values point into the trees of fBelgeler and are not owned here; keys are the names as
    // written in the schema.
    QHash<QString, xmlNode *> fBasitler, fKarmasiklar, fElemanlar, fGruplar, fNitelikGruplari;
    std::vector<xmlNode *> fKurulan;
    std::shared_ptr<TBildirimBirimi> fBirim;
};

} // namespace

// The reader is local, so the parsed documents are freed on return and also when TXmlHatasi is
// thrown for an unreadable file. The caller must check Birim, which is empty when the root element
// was not found.
TXsdOkumasi XsdBirimiOku(const QString &dosya, const QString &kokElement, const QString &surum,
                         const TXsdUyeAyari &ayar)
{
    xmlInitParser();
    TOkuyucu o(surum, ayar);
    return o.Oku(dosya, kokElement);
}
