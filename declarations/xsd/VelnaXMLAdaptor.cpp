/*
 * Ties the element tree of one XSD schema to form controls, matching by control name. Activation
 * reads the schema, indexes the tree's nodes under "xml_" names, looks the controls up in that
 * index, then clears the document and sets what is visible. Values move from controls to tree in
 * AgacaAktar and back in KontrollereAktar; checking hands the values over first and then walks the
 * tree up to the first broken rule. The three ways of loading meet in yukle, and the writing
 * methods start in yaziHazirla. The indexes hold plain pointers to nodes of the document and of
 * the sample items, so they live and end together.
 */
#include "declarations/xsd/VelnaXMLAdaptor.h"

#include "common/xml/XmlBelge.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QMetaMethod>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace XsdAdaptor {

namespace {

// Folds just the code units below 128, independent of the locale: "ID" equals "id", but "ADI" does
// not equal "adı", since ı lies outside ASCII and has to match exactly.
bool asciiEsit(const QString &a, const QString &b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        char16_t x = a.at(i).unicode(), y = b.at(i).unicode();
        if (x < 128)
            x = QChar::toLower(x);
        if (y < 128)
            y = QChar::toLower(y);
        if (x != y)
            return false;
    }
    return true;
}

// The first member of that tag, ASCII letters compared without regard to case.
TXmlNesne *uyeBul(const TXmlOge *o, const QString &ad)
{
    for (const TXmlOge::TUye &u : o->Uyeler())
        if (u.Nesne && asciiEsit(u.Ad, ad))
            return u.Nesne.get();
    return nullptr;
}

// The "xml_" name of the last three tags.
QString kontrolAdi(const QStringList &taglar)
{
    // Four tags A, B, C, D give "xml_B_C_D"; a shorter list is used whole, as the start is held at
    // 0. Different branches can therefore end in the same name, which indeksle settles.
    return u"xml_"_s + taglar.mid(qMax<qsizetype>(0, taglar.size() - 3)).join(u'_');
}

// An empty path adds no separator, so a top member's path is its bare tag and the root's tag is
// not part of it.
QString altYol(const QString &yol, const QString &tag)
{
    return yol.isEmpty() ? tag : yol + u'\\' + tag;
}

// Every value and list of the subtree emptied: a load gives every node the text's value or none.
void bosalt(TXmlNesne *n)
{
    // Clearing a list drops its items, so there is nothing below it left to walk.
    if (n->ListeMi()) {
        static_cast<TXmlOgeler *>(n)->Clear();
        return;
    }
    auto *o = static_cast<TXmlOge *>(n);
    o->SetDeger(QVariant());
    for (const TXmlOge::TUye &u : o->Uyeler())
        if (u.Nesne)
            bosalt(u.Nesne.get());
}

// DegerinMetni(v).isEmpty() without making the text of a cell that plainly has one or has none.
bool metniBos(const QVariant &v)
{
    // Tested before the types, so that a typed variant without a value counts as empty.
    if (v.isNull())
        return true;
    if (v.typeId() == QMetaType::QString)
        return v.toString().isEmpty();
    // An amount or whole number has text even when it is 0, so a grid record holding just a 0
    // counts as filled.
    if (v.metaType() == QMetaType::fromType<Currency>() || v.typeId() == QMetaType::LongLong)
        return false;
    return DegerinMetni(v).isEmpty();
}

// An element without text becomes an invalid variant, which lets callers blank a control instead
// of leaving its former value there.
QVariant gosterilen(const TXmlOge *o)
{
    return !o || o->DegerMetniBos() ? QVariant() : o->Deger();
}

// The element or attribute a member is, none for a list.
const TXmlOge *ogesi(const TXmlNesne *n)
{
    return n && !n->ListeMi() ? static_cast<const TXmlOge *>(n) : nullptr;
}

// The member of a list's item at the place the sample item gave.
TXmlOge *uyesi(const TXmlOge *oge, size_t sira)
{
    // Works by position because a list's items and its sample share one member order, which saves
    // a name search per cell. A position past the end gives nullptr. The const is cast away since
    // AgacaAktar writes through the result.
    const auto &uyeler = oge->Uyeler();
    return sira < uyeler.size() ? const_cast<TXmlNesne *>(uyeler[sira].Nesne.get())->OgeMi() : nullptr;
}

// The characters of stored bytes in the encoding their declaration names (UTF-8 without one).
QString metneCevir(const QByteArray &bayt)
{
    // Latin-1 turns each byte into one character, so the declaration can be searched before the
    // encoding is known. The first 200 bytes are enough for it, and the name is lowered for the
    // comparisons below.
    static const QRegularExpression kodlama(uR"(^<\?xml[^>]*encoding\s*=\s*["']([^"']+)["'])"_s);
    const QString ad = kodlama.match(QString::fromLatin1(bayt.left(200))).captured(1).toLower();
    if (ad == u"iso-8859-9"_s || ad == u"latin5"_s) {
        // Qt knows this encoding by name just where its build or platform supplies a converter,
        // hence the test before decoding.
        QStringDecoder cozucu("ISO-8859-9");
        if (!cozucu.isValid())
            throw TXmlHatasi(u"Bu sistem ISO-8859-9 kodlamasını tanımıyor."_s);
        return cozucu.decode(bayt);
    }
    if (ad == u"iso-8859-1"_s || ad == u"latin1"_s)
        return QString::fromLatin1(bayt);
    return QString::fromUtf8(bayt);
}

// The root element's name of a well-formed text; TXmlHatasi for one that is not.
QString kokAdiniOku(const QString &metin)
{
    const QByteArray utf8 = metin.toUtf8();
    xmlInitParser();
    TAgsizXmlYukleyici agsiz;
    // The text has been re-encoded, so "UTF-8" is passed to overrule the encoding its declaration
    // may still name; without it, a text declaring ISO-8859-9 would have its Turkish letters
    // misread.
    xmlDoc *belge = xmlReadMemory(utf8.constData(), int(utf8.size()), nullptr, "UTF-8", GuvenliXmlSecenekleri());
    if (!belge) {
        // For a parser error, line and int2 carry the line and column, which go into the exception
        // with the message.
        const xmlError *h = xmlGetLastError();
        throw TXmlHatasi(h && h->message ? QString::fromUtf8(h->message).trimmed() : u"XML okunamadı."_s,
                         h ? h->line : 0, h ? h->int2 : 0);
    }
    const xmlNode *kok = xmlDocGetRootElement(belge);
    // Copied before xmlFreeDoc, because the name's memory belongs to the document.
    const QString ad = kok && kok->name ? QString::fromUtf8(reinterpret_cast<const char *>(kok->name)) : QString();
    xmlFreeDoc(belge);
    return ad;
}

// The root element's name as the text's start gives it, past the declaration, comments and a document type, without
// parsing the text; a text that does not start so is parsed for its name or its fault.
QString kokAdi(const QString &metin)
{
    const qsizetype n = metin.size();
    qsizetype i = 0;
    // Each turn steps over one blank or one whole construct. One that is not closed leaves the
    // loop, and the full parse at the end then reports the fault.
    while (i < n) {
        if (metin.at(i).isSpace()) {
            ++i;
        } else if (QStringView(metin).mid(i).startsWith(u"<?")) {
            const qsizetype son = metin.indexOf(u"?>"_s, i + 2);
            if (son < 0)
                break;
            i = son + 2;
        } else if (QStringView(metin).mid(i).startsWith(u"<!--")) {
            const qsizetype son = metin.indexOf(u"-->"_s, i + 4);
            if (son < 0)
                break;
            i = son + 3;
        } else if (QStringView(metin).mid(i).startsWith(u"<!")) {
            // Counts square brackets so that a '>' inside the internal subset does not end the
            // document type: in <!DOCTYPE a [<!ELEMENT a ANY>]> the last '>' is the one that
            // counts.
            int derinlik = 0;
            for (; i < n; ++i) {
                const QChar c = metin.at(i);
                if (c == u'[')
                    ++derinlik;
                else if (c == u']')
                    --derinlik;
                else if (c == u'>' && derinlik <= 0)
                    break;
            }
            // Steps past the '>'; if the text ran out first, i is now beyond n and the outer loop
            // ends.
            ++i;
        } else if (metin.at(i) == u'<') {
            // The name ends at a blank, '>' or '/', so both <a x="1"> and <a/> give "a". An empty
            // name, as in "<>", goes on to the full parse.
            qsizetype son = i + 1;
            while (son < n && !metin.at(son).isSpace() && metin.at(son) != u'>' && metin.at(son) != u'/')
                ++son;
            if (son > i + 1)
                return metin.mid(i + 1, son - i - 1);
            break;
        } else {
            break;
        }
    }
    return kokAdiniOku(metin);
}

// After a load, what the text leaves out holds nothing: the engine reads what is there and leaves the rest, and
// empties and fills the lists itself.
void eksikleriBosalt(TXmlOge *o, xmlNode *N)
{
    // No node means the text lacks this element, so its whole subtree is emptied, lists included.
    // The recursion below relies on this by passing nullptr for a child it did not find.
    if (!N) {
        bosalt(o);
        return;
    }
    // the engine reads an element's value from its one text
    if (!(N->children && !N->children->next && N->children->type == XML_TEXT_NODE))
        o->SetDeger(QVariant());
    // For <a><b>5</b></a>, b has a single text child and keeps the 5 the engine read, while a,
    // whose child is an element, has its own value emptied.
    for (const TXmlOge::TUye &u : o->Uyeler()) {
        if (!u.Nesne || u.Nesne->ListeMi())
            continue;
        auto *c = static_cast<TXmlOge *>(u.Nesne.get());
        const QByteArray tag = c->TagName.toUtf8();
        // An attribute has no members, so being present on the node is all that decides whether
        // its value stays.
        if (c->OznitelikMi()) {
            if (!xmlHasProp(N, reinterpret_cast<const xmlChar *>(tag.constData())))
                c->SetDeger(QVariant());
            continue;
        }
        // Finds the first child element of that name, or ends at nullptr when there is none.
        xmlNode *d = N->children;
        while (d && !(d->type == XML_ELEMENT_NODE && xmlStrEqual(d->name, reinterpret_cast<const xmlChar *>(tag.constData()))))
            d = d->next;
        eksikleriBosalt(c, d);
    }
}

} // namespace

TVelnaXmlAdaptor::TVelnaXmlAdaptor(QObject *parent) : QObject(parent) {}

TVelnaXmlAdaptor::~TVelnaXmlAdaptor()
{
    pasiflestir();
}

// Can be run repeatedly, also on an adaptor that was not active. The maps go first, as their keys
// and entries point into the document and the samples. The document's link back to this object is
// taken off before it is destroyed, so that its closing does not reach an adaptor already half
// emptied.
void TVelnaXmlAdaptor::pasiflestir()
{
    fKontroller.clear();
    fListeler.clear();
    fAdlar.clear();
    fYollar.clear();
    fOrnekler.clear();
    if (fBelge)
        fBelge->BaglantiAta(nullptr);
    fBelge.reset();
    fDosyalar.clear();
}

void TVelnaXmlAdaptor::BelgeKapandi() {}

// Turning on while already active changes nothing, so another DosyaAdi takes effect after turning
// off first. A missing file or main control is reported through MesajGoster and ends the call
// without OnSemaAktif.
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
    // An earlier attempt that found no root element still left its file list behind; this starts
    // from an empty state.
    pasiflestir();
    // Handlers get pointers to a member's kind and options, so they can change both while the
    // schema is being read.
    const TXsdUyeAyari ayar = [this](const QString &yol, TDegerCinsi &cinsi, TXmlOgeOzellikleri &oz) {
        Q_EMIT OnUyeAyarla(this, yol, &cinsi, &oz);
    };
    // one schema, one version: every node is in every version, as the shared types are, whatever the file is named
    TXsdOkumasi okuma = XsdBirimiOku(DosyaAdi, Element, u"EBYN"_s, ayar);
    fDosyalar = okuma.Dosyalar;
    if (okuma.Birim) {
        fBelge = std::make_unique<TVelnaXML>(okuma.Birim);
        fBelge->SetXSDSemasi(DosyaAdi);
        fBelge->BaglantiAta(this);
        // The order matters: binding looks names up in the index, handlers of OnKontrolleriBagla
        // may add bindings through KontrolBagla, and visibility is worked out last from the
        // finished bindings.
        indeksle(fBelge->XmlOgesi(), {fBelge->XmlOgesi()->TagName}, QString());
        KontrolleriBagla(nullptr);
        Q_EMIT OnKontrolleriBagla(this);
        Temizle();
        AlanlariGoster(nullptr);
    } else {
        mesaj(u"Element düğümü otomatik tespit edilemedi. XSD şemasının ana element adını tanımlayınız."_s);
    }
    Q_EMIT OnSemaAktif(this);
}

// Goes down through elements and one level into lists. The tag list begins with the root's tag,
// the path does not. With root A, list L, item O and member M, the names are "xml_A_L",
// "xml_A_L_O" and "xml_L_O_M", and the member's path is L\O\M.
void TVelnaXmlAdaptor::indeksle(TXmlOge *o, const QStringList &taglar, const QString &yol)
{
    // The first node to claim a name keeps it. Since a parent is entered before its members, and
    // members in their order, a later branch ending in the same three tags cannot be reached by
    // name.
    auto ekle = [this](const QString &ad, const TAdKaydi &k) {
        if (!fAdlar.contains(ad))
            fAdlar.insert(ad, k);
    };
    for (const TXmlOge::TUye &u : o->Uyeler()) {
        TXmlNesne *n = u.Nesne.get();
        if (!n)
            continue;
        const QStringList t = taglar + QStringList{u.Ad};
        const QString y = altYol(yol, u.Ad);
        fYollar.insert(n, y);
        ekle(kontrolAdi(t), {n, nullptr, {}, nullptr});
        if (!n->ListeMi()) {
            indeksle(static_cast<TXmlOge *>(n), t, y);
            continue;
        }
        // a list answers to its own name and to its item's; its item's members to theirs, as the first item's
        auto *l = static_cast<TXmlOgeler *>(n);
        const QStringList ti = t + QStringList{l->OgeTagName};
        const QString yi = altYol(y, l->OgeTagName);
        ekle(kontrolAdi(ti), {n, nullptr, {}, nullptr});
        // The sample stands for the list's items while the list may be empty. Its member pointers
        // serve as index keys and as the patterns of grid columns, so it has to live as long as
        // the index.
        std::unique_ptr<TXmlOge> ornek = l->GeciciOge();
        fYollar.insert(ornek.get(), yi);
        for (const TXmlOge::TUye &m : ornek->Uyeler()) {
            // A list inside an item gets no name, so no control can be bound to it by name.
            if (!m.Nesne || m.Nesne->ListeMi())
                continue;
            fYollar.insert(m.Nesne.get(), altYol(yi, m.Ad));
            ekle(kontrolAdi(ti + QStringList{m.Ad}), {nullptr, l, m.Ad, static_cast<TXmlOge *>(m.Nesne.get())});
        }
        // Moving the pointer leaves the sample at its address, so the entries made above stay
        // valid.
        fOrnekler[l] = std::move(ornek);
    }
}

QString TVelnaXmlAdaptor::TamYol(const TXmlNesne *nesne) const
{
    // Gives an empty path for the root and for the items of a filled list, as neither is entered
    // in the index.
    return fYollar.value(nesne);
}

QString TVelnaXmlAdaptor::XmlKontrolAdi(const TXmlNesne *nesne) const
{
    if (!Oge())
        return {};
    if (nesne == Oge())
        return kontrolAdi({Oge()->TagName});
    // Puts the root's tag back in front of the path, which yields the same tags indeksle named the
    // node from.
    return kontrolAdi(QStringList{Oge()->TagName} + TamYol(nesne).split(u'\\'));
}

// ---- binding ---------------------------------------------------------------------------------------------------

TVelnaXmlAdaptor::TListeBagi &TVelnaXmlAdaptor::listeBagi(TXmlOgeler *liste)
{
    // Makes the binding on first use. The lists passed in come from the name index, so each has
    // its sample; Ornek merely points at it, and fOrnekler stays the owner.
    TListeBagi &b = fListeler[liste];
    b.Ornek = fOrnekler[liste].get();
    return b;
}

void TVelnaXmlAdaptor::KontrolleriBagla(QObject *AnaBilesen)
{
    QObject *kap = AnaBilesen ? AnaBilesen : AnaKontrol;
    if (!kap || !Erisim || !Oge())
        return;
    // Searches all levels below the container, but the container itself is not among the results.
    const QList<QObject *> bilesenler = kap->findChildren<QObject *>();
    for (QObject *b : bilesenler) {
        const QString ad = b->objectName();
        const auto it = fAdlar.constFind(ad);
        if (ad.isEmpty() || it == fAdlar.constEnd())
            continue;
        const TAdKaydi &k = *it;
        if (Erisim->IzgaraMi(b)) {
            // a grid is named after its list or the list's item
            if (!k.Nesne || !k.Nesne->ListeMi())
                continue;
            auto *liste = static_cast<TXmlOgeler *>(k.Nesne);
            TListeBagi &lb = listeBagi(liste);
            lb.Izgara = b;
            // Starting over keeps a second call from doubling the columns. A grid also displaces
            // single controls bound to the first item, so a list is served by one or the other.
            lb.Kolonlar.clear();
            lb.IlkOgeKontrolleri.clear();
            Erisim->Ayarla(b, -1, *lb.Ornek, this);
            const QStringList kolonlar = Erisim->KolonAdlari(b);
            for (int s = 0; s < kolonlar.size(); ++s) {
                // An unknown column name yields an empty record, and a known one may belong to
                // another list; both are left unbound.
                const TAdKaydi kolon = fAdlar.value(kolonlar.at(s));
                if (kolon.Liste != liste || !kolon.UyeOgesi)
                    continue;
                size_t sira = 0;
                // Finds the member's place in the sample, by which uyesi later reaches the same
                // member in a real item.
                while (sira < lb.Ornek->Uyeler().size() && lb.Ornek->Uyeler()[sira].Nesne.get() != kolon.UyeOgesi)
                    ++sira;
                lb.Kolonlar.push_back({kolon.Uye, s, kolon.UyeOgesi, sira});
                Erisim->Ayarla(b, s, *kolon.UyeOgesi, this);
            }
            // Keeps the places no column covers: with four members and columns for places 0 and 2,
            // these are 1 and 3. AgacaAktar empties them in items it uses again.
            lb.BagsizUyeler.clear();
            for (size_t i = 0; i < lb.Ornek->Uyeler().size(); ++i)
                if (std::none_of(lb.Kolonlar.begin(), lb.Kolonlar.end(),
                                 [i](const TKolon &k) { return k.UyeSirasi == i; }))
                    lb.BagsizUyeler.push_back(i);
            continue;
        }
        if (k.Nesne && !k.Nesne->ListeMi()) {
            fKontroller.insert(k.Nesne, b);
            Erisim->Ayarla(b, -1, *static_cast<TXmlOge *>(k.Nesne), this);
        } else if (k.Liste && k.UyeOgesi) {
            TListeBagi &lb = listeBagi(k.Liste);
            // Together with the clearing in the grid branch, this gives the same result whether
            // the grid or the single control is found first.
            if (lb.Izgara)
                continue;
            lb.IlkOgeKontrolleri.insert(k.Uye, b);
            Erisim->Ayarla(b, -1, *k.UyeOgesi, this);
        }
    }
}

bool TVelnaXmlAdaptor::KontrolBagla(const QString &AlanAdi, QObject *kontrol)
{
    TXmlOge *o = AlanOgesi(AlanAdi);
    if (!o)
        return false;
    // A null control undoes the binding and still answers true; false means that no such field was
    // found.
    if (!kontrol) {
        fKontroller.remove(o);
        return true;
    }
    // Replaces an earlier control of the same element, since each element has one at most.
    fKontroller.insert(o, kontrol);
    if (Erisim)
        Erisim->Ayarla(kontrol, -1, *o, this);
    return true;
}

// Answers a list with its grid and an element with its own control. The stored pointers turn null
// when a control is destroyed, so a vanished control reads as not bound.
QObject *TVelnaXmlAdaptor::Kontrol(const TXmlNesne *nesne) const
{
    if (!nesne)
        return nullptr;
    if (nesne->ListeMi()) {
        const auto it = fListeler.find(static_cast<const TXmlOgeler *>(nesne));
        return it == fListeler.end() ? nullptr : it->second.Izgara.data();
    }
    return fKontroller.value(nesne).data();
}

// Gives the column's index in the grid, which differs from its place in Kolonlar once some grid
// column is unbound. The member's name is compared with regard to case, and -1 means no list
// binding or no such column.
int TVelnaXmlAdaptor::Kolon(const TXmlOgeler *liste, const QString &uye) const
{
    const auto it = fListeler.find(liste);
    if (it == fListeler.end())
        return -1;
    for (const TKolon &k : it->second.Kolonlar)
        if (k.Uye == uye)
            return k.Sira;
    return -1;
}

bool TVelnaXmlAdaptor::Bagli(const TXmlNesne *nesne) const
{
    return Kontrol(nesne) != nullptr;
}

// Touches just objects and columns whose names start with "xml_". Those without a binding are
// hidden unless a handler of OnKontrolGoster sets the flag otherwise.
void TVelnaXmlAdaptor::AlanlariGoster(QObject *kontrol)
{
    QObject *kap = kontrol ? kontrol : AnaKontrol;
    if (!kap || !Erisim)
        return;
    // the names of the bound controls and columns
    QSet<QString> bagli;
    for (auto it = fKontroller.cbegin(); it != fKontroller.cend(); ++it)
        if (*it)
            bagli.insert((*it)->objectName());
    for (const auto &[liste, b] : fListeler) {
        for (const QPointer<QObject> &k : b.IlkOgeKontrolleri)
            if (k)
                bagli.insert(k->objectName());
        if (!b.Izgara)
            continue;
        bagli.insert(b.Izgara->objectName());
        const QStringList adlar = Erisim->KolonAdlari(b.Izgara);
        // The grid may have fewer columns now than when it was bound, so the stored index is
        // checked first.
        for (const TKolon &k : b.Kolonlar)
            if (k.Sira < adlar.size())
                bagli.insert(adlar.at(k.Sira));
    }
    const QList<QObject *> bilesenler = kap->findChildren<QObject *>();
    for (QObject *b : bilesenler) {
        const QString ad = b->objectName();
        // Columns are handled before the grid's own name is looked at, so a grid named otherwise
        // still has its "xml_" columns shown or hidden.
        if (Erisim->IzgaraMi(b)) {
            const QStringList kolonlar = Erisim->KolonAdlari(b);
            for (int k = 0; k < kolonlar.size(); ++k) {
                if (!kolonlar.at(k).startsWith(u"xml_"_s))
                    continue;
                bool goster = bagli.contains(kolonlar.at(k));
                Q_EMIT OnKontrolGoster(this, b, &goster);
                Erisim->Goster(b, k, goster);
            }
        }
        if (!ad.startsWith(u"xml_"_s))
            continue;
        bool goster = bagli.contains(ad);
        Q_EMIT OnKontrolGoster(this, b, &goster);
        Erisim->Goster(b, -1, goster);
    }
}

void TVelnaXmlAdaptor::Temizle()
{
    // The index and the bindings are not rebuilt here, so they count on Yeni() keeping the same
    // node objects.
    if (fBelge)
        fBelge->Yeni();
    Q_EMIT OnTemizlendi(this);
}

// Finds a field by name or path, starting below the root and ignoring ASCII case. Without a
// backslash the whole text is one name, even if it holds a '/'; with one, both separators split it
// and blank parts are dropped.
TXmlNesne *TVelnaXmlAdaptor::Alan(const QString &AlanAdi) const
{
    TXmlOge *kok = Oge();
    if (!kok)
        return nullptr;
    QStringList parcalar;
    if (!AlanAdi.contains(u'\\'))
        parcalar = {AlanAdi};
    else
        for (const QString &p : AlanAdi.split(QRegularExpression(u"[\\\\/]"_s)))
            if (!p.trimmed().isEmpty())
                parcalar << p.trimmed();
    TXmlNesne *n = kok;
    bool ogeDuzeyi = false;
    // In L\O\M, L finds the list, O matches its item tag and just sets the flag, and M is looked
    // up in the first item. L\O gives the list itself, while L\M, or any member of an empty list,
    // gives nullptr.
    for (const QString &p : parcalar) {
        if (n->ListeMi()) {
            auto *l = static_cast<TXmlOgeler *>(n);
            if (!ogeDuzeyi && asciiEsit(p, l->OgeTagName)) {
                ogeDuzeyi = true;
                continue;
            }
            if (!ogeDuzeyi || l->Count() == 0)
                return nullptr;
            n = uyeBul(l->GetItem(0), p);
            ogeDuzeyi = false;
        } else {
            n = uyeBul(static_cast<TXmlOge *>(n), p);
        }
        if (!n)
            return nullptr;
    }
    // A path made of separators alone leaves n at the root, which is not a field.
    return n == kok ? nullptr : n;
}

TXmlOge *TVelnaXmlAdaptor::AlanOgesi(const QString &AlanAdi) const
{
    TXmlNesne *n = Alan(AlanAdi);
    return n ? n->OgeMi() : nullptr;
}

QVariant TVelnaXmlAdaptor::Alan_Oku(const QString &AlanAdi) const
{
    TXmlOge *o = AlanOgesi(AlanAdi);
    if (!o)
        return {};
    // A bound control is asked before the tree, because what the user typed reaches the tree no
    // sooner than the next AgacaAktar.
    if (QObject *k = Kontrol(o); k && Erisim)
        return Erisim->DegerOku(k);
    return gosterilen(o);
}

bool TVelnaXmlAdaptor::Alan_Yaz(const QString &AlanAdi, const QVariant &deger)
{
    TXmlOge *o = AlanOgesi(AlanAdi);
    if (!o)
        return false;
    // Both sides are written; the next hand-over would otherwise put the control's former value
    // back over the new one.
    o->SetDeger(deger);
    if (QObject *k = Kontrol(o); k && Erisim)
        Erisim->DegerYaz(k, deger);
    return true;
}

void TVelnaXmlAdaptor::HesaplamaDegisti(QObject *kontrol)
{
    // A handler that changes a control can cause this call again; the flag ends the inner call, so
    // one change leads to one calculation. yukle sets the same flag to hold calculations back.
    if (fHesaplaniyor)
        return;
    fHesaplaniyor = true;
    try {
        Q_EMIT OnHesapla(this, kontrol);
    } catch (...) {
        // Left set, the flag would block every later calculation, so it is lowered before the
        // exception goes on.
        fHesaplaniyor = false;
        throw;
    }
    fHesaplaniyor = false;
}

// ---- handing the values over -----------------------------------------------------------------------------------

void TVelnaXmlAdaptor::AgacaAktar()
{
    if (!Erisim)
        return;
    // Each living control overwrites its element's value, with an empty one too; elements without
    // a control keep what they hold.
    for (auto it = fKontroller.cbegin(); it != fKontroller.cend(); ++it)
        if (*it)
            const_cast<TXmlOge *>(static_cast<const TXmlOge *>(it.key()))->SetDeger(Erisim->DegerOku(*it));
    for (auto &[l, b] : fListeler) {
        auto *liste = const_cast<TXmlOgeler *>(l);
        if (b.Izgara) {
            // Has to precede the record count and the cell reads, so that an edit it hands over is
            // part of what they return.
            Erisim->DuzenlemeyiKaydet(b.Izgara);
            // Each filled record goes straight into its item: the items of the last hand-over are used again (only
            // their values change, a member no column shows is emptied) and new ones are added past them. The
            // values are not gathered for the whole grid first: a block that large, asked for right after the last
            // libxml2 tree was freed, makes the allocator gather all its small pieces.
            const int eski = liste->Count();
            // Say the list has 3 items. Records 0 and 2 filled and 1 empty give Kayitlar {0, 2}:
            // two items are reused, and as 2 is less than 3 the list is rebuilt. Five filled
            // records reuse items 0 to 2 and add two.
            const int n = Erisim->KayitSayisi(b.Izgara);
            const size_t k = b.Kolonlar.size();
            std::vector<QVariant> satir(k);
            auto kayitlariAktar = [&](bool yeniden) {
                b.Kayitlar.clear();
                b.Kayitlar.reserve(size_t(qMax(n, 0)));
                for (int r = 0; r < n; ++r) {
                    bool dolu = false;
                    for (size_t i = 0; i < k; ++i) {
                        satir[i] = Erisim->HucreDegeri(b.Izgara, r, b.Kolonlar[i].Sira, *b.Kolonlar[i].Ornek);
                        dolu = dolu || !metniBos(satir[i]);
                    }
                    // a record of empty cells is no item
                    if (!dolu)
                        continue;
                    // Taken before the push, j is the item's index, and Kayitlar[j] becomes the
                    // grid record it came from. denetle uses this to put the focus on the right
                    // record.
                    const int j = int(b.Kayitlar.size());
                    b.Kayitlar.push_back(r);
                    const bool eskiOge = !yeniden && j < eski;
                    TXmlOge *oge = eskiOge ? liste->GetItem(j) : liste->Add();
                    for (size_t i = 0; i < k; ++i)
                        if (TXmlOge *u = uyesi(oge, b.Kolonlar[i].UyeSirasi))
                            u->SetDeger(satir[i]);
                    // A reused item may now carry another record, so what its unshown members held
                    // must not stay with it.
                    if (eskiOge)
                        for (size_t s : b.BagsizUyeler)
                            bosalt(oge->Uyeler()[s].Nesne.get());
                }
            };
            kayitlariAktar(false);
            // fewer records than items: the list is built again from the records, as the items cannot be cut
            if (int(b.Kayitlar.size()) < eski) {
                // The second run passes true because eski still has the old count, which would
                // otherwise make it ask for items that Clear has removed.
                liste->Clear();
                kayitlariAktar(true);
            }
        } else if (!b.IlkOgeKontrolleri.isEmpty()) {
            // Values are gathered first, since whether an item is needed depends on all of them:
            // untouched controls add no item to an empty list. An item that exists is written
            // either way, so clearing the controls clears it.
            bool dolu = false;
            QHash<QString, QVariant> degerler;
            for (auto k = b.IlkOgeKontrolleri.cbegin(); k != b.IlkOgeKontrolleri.cend(); ++k)
                if (*k) {
                    degerler.insert(k.key(), Erisim->DegerOku(*k));
                    dolu = dolu || !DegerinMetni(degerler.value(k.key())).isEmpty();
                }
            if (dolu && liste->Count() == 0)
                liste->Add();
            if (liste->Count() > 0)
                for (auto d = degerler.cbegin(); d != degerler.cend(); ++d)
                    if (TXmlNesne *u = liste->GetItem(0)->Bul(d.key()); u && !u->ListeMi())
                        static_cast<TXmlOge *>(u)->SetDeger(*d);
        }
    }
}

void TVelnaXmlAdaptor::KontrollereAktar()
{
    // yukle raises fAktarimYok while the engine reads a text, so a hand-over asked for in that
    // time does nothing.
    if (!Erisim || fAktarimYok)
        return;
    for (auto it = fKontroller.cbegin(); it != fKontroller.cend(); ++it)
        if (*it)
            Erisim->DegerYaz(*it, gosterilen(static_cast<const TXmlOge *>(it.key())));
    for (auto &[liste, b] : fListeler) {
        if (b.Izgara) {
            // The grid is filled anew, and Kayitlar with it, so that item i again leads to the
            // record KayitEkle gave for it.
            Erisim->Bosalt(b.Izgara);
            b.Kayitlar.clear();
            for (int i = 0; i < liste->Count(); ++i) {
                const TXmlOge *oge = liste->GetItem(i);
                const int r = Erisim->KayitEkle(b.Izgara);
                b.Kayitlar.push_back(r);
                for (const TKolon &k : b.Kolonlar) {
                    Erisim->HucreYaz(b.Izgara, r, k.Sira, gosterilen(uyesi(oge, k.UyeSirasi)), *k.Ornek);
                }
            }
        }
        for (auto k = b.IlkOgeKontrolleri.cbegin(); k != b.IlkOgeKontrolleri.cend(); ++k) {
            // With an empty list the controls get an empty value, so they do not go on showing the
            // former first item.
            const TXmlNesne *u = liste->Count() > 0 ? liste->GetItem(0)->Bul(k.key()) : nullptr;
            if (*k)
                Erisim->DegerYaz(*k, gosterilen(ogesi(u)));
        }
    }
}

// ---- writing and loading ---------------------------------------------------------------------------------------

void TVelnaXmlAdaptor::yaziHazirla()
{
    if (!fBelge)
        throw TXmlHatasi(u"Şema yüklenmediğinden XML oluşturulamadı."_s);
    // Sent before the engine writes, so what a handler changes in the tree can still get into the
    // text.
    Q_EMIT OnKaydediliyor(this);
    // the engine writes the text from the tree after the hook only when there is a handler to change the tree
    if (isSignalConnected(QMetaMethod::fromSignal(&TVelnaXmlAdaptor::OnXMLOlusturuldu)))
        fBelge->XmlOlusturuluyor = [this](_xmlDoc *xml) { Q_EMIT OnXMLOlusturuldu(xml); };
    else
        fBelge->XmlOlusturuluyor = nullptr;
}

QString TVelnaXmlAdaptor::XMLKodu()
{
    yaziHazirla();
    const QString metin = fBelge->KaydetKod();
    // Reached after the text was made; if writing throws, the signal is not sent.
    Q_EMIT OnKaydedildi(this);
    return metin;
}

QByteArray TVelnaXmlAdaptor::XMLBaytlari()
{
    yaziHazirla();
    const QByteArray baytlar = fBelge->KaydetBaytlar();
    Q_EMIT OnKaydedildi(this);
    return baytlar;
}

bool TVelnaXmlAdaptor::Kaydet(QStringList &Lines)
{
    // Called for its effect: it writes the document and sends the signals, after which the lines
    // are taken from the document. Failure shows as an exception, as the answer is true in any
    // case.
    XMLKodu();
    Lines = fBelge->XMLKodu();
    return true;
}

bool TVelnaXmlAdaptor::Kaydet(const QString &dosyaAdi)
{
    yaziHazirla();
    fBelge->KaydetDosya(dosyaAdi);
    Q_EMIT OnKaydedildi(this);
    return true;
}

bool TVelnaXmlAdaptor::yukle(const QString &metin)
{
    // The root's name is compared with regard to case, unlike the field names in Alan. Without a
    // document the answer is false too.
    TXmlOge *kok = Oge();
    // a document of another root changes nothing; one that is no XML raises before anything is read
    if (kokAdi(metin) != (kok ? kok->TagName : QString()) || !kok)
        return false;
    // Writing values into controls may report changes; the flag holds those calculations back
    // until the single one after the load.
    fHesaplaniyor = true;
    // the controls are shown the values once, after what the text leaves out is cleared
    fAktarimYok = true;
    try {
        fBelge->AcKod(metin);
    } catch (...) {
        // Both flags have to be lowered here too, or a failed load would leave the adaptor neither
        // calculating nor filling controls.
        fHesaplaniyor = false;
        fAktarimYok = false;
        throw;
    }
    fAktarimYok = false;
    // Needs the tree the engine has just parsed, and has to come before the controls are filled,
    // or they would show values from the previous document.
    eksikleriBosalt(kok, fBelge->XML() ? xmlDocGetRootElement(fBelge->XML()) : nullptr);
    KontrollereAktar();
    // Lowered before the call below, which would otherwise return at once. The null control says
    // that no single control caused the calculation, and OnYuklendi follows with the calculated
    // values in place.
    fHesaplaniyor = false;
    HesaplamaDegisti(nullptr);
    Q_EMIT OnYuklendi(this);
    return true;
}

bool TVelnaXmlAdaptor::Yukle(const QStringList &XML_Kod)
{
    // the lines are characters already: whatever the declaration names, they are read as such
    return yukle(XML_Kod.join(u'\n'));
}

bool TVelnaXmlAdaptor::Yukle(QIODevice &XML_Stream)
{
    // Reads from the device's current position to its end; the bytes are still undecoded, so their
    // declaration decides the encoding.
    return yukle(metneCevir(XML_Stream.readAll()));
}

bool TVelnaXmlAdaptor::YukleDosya(const QString &XML_Dosya)
{
    // Opened just to find out whether the file can be read, so that this message names it; the
    // content is read below.
    QFile f(XML_Dosya);
    if (!f.open(QIODevice::ReadOnly))
        throw TXmlHatasi(u"\""_s + XML_Dosya + u"\" dosyası okunamadı."_s);
    f.close();
    QString metin;
    try {
        metin = metneCevir(BeyanDosyasiniOku(XML_Dosya));
        // another root changes nothing and answers false, as for any text
        BeyanDosyasiniDenetle(metin, XML_Dosya, QString());
    } catch (const TBildirimHatasi &e) {
        // Turned into TXmlHatasi, so callers meet one exception type for a file that cannot be
        // loaded.
        throw TXmlHatasi(e.Metin());
    }
    return yukle(metin);
}

// ---- checks ----------------------------------------------------------------------------------------------------

bool TVelnaXmlAdaptor::alanDenetle(const TXmlOge *oge, QObject *kontrol, int kayit, int kolon, QString &mesaj)
{
    // the rules see the value as the text would carry it
    const QVariant deger = oge->DegerMetniBos() ? QVariant() : oge->DegerSakla();
    // An empty answer means the rules hold. Otherwise fSonHata keeps the element, the record and
    // the bare rule text, while mesaj gets the field's title in front. A record or column of -1
    // stands for a control outside a grid.
    const QString m = TVelnaXML::AlanKurallari(oge->Ozellikler, deger);
    if (m.isEmpty())
        return true;
    fSonHata = {oge, kayit, m};
    mesaj = u"\""_s + Erisim->Baslik(kontrol, kolon, *oge) + u"\" "_s + m;
    Erisim->Odaklan(kontrol, kayit, kolon);
    return false;
}

bool TVelnaXmlAdaptor::denetle(const TXmlNesne *nesne, QString &mesaj)
{
    // what is not written is not checked
    if (nesne->Secenekler & xosKayitEdilmeyecek)
        return true;
    if (nesne->ListeMi()) {
        const auto *liste = static_cast<const TXmlOgeler *>(nesne);
        const auto it = fListeler.find(liste);
        // A list without a binding has no control to point the user to, so it passes.
        if (it == fListeler.end())
            return true;
        const TListeBagi &b = it->second;
        for (int i = 0; i < liste->Count(); ++i) {
            const TXmlOge *oge = liste->GetItem(i);
            if (oge->AltiBos())
                continue;
            if (b.Izgara) {
                // Empty records make no items, so the two counts can drift apart: with Kayitlar
                // {0, 2}, a fault in item 1 puts the focus on record 2. An item beyond the noted
                // records uses its own index.
                const int kayit = size_t(i) < b.Kayitlar.size() ? b.Kayitlar[size_t(i)] : i;
                for (const TKolon &k : b.Kolonlar)
                    if (const TXmlOge *u = uyesi(oge, k.UyeSirasi))
                        if (!alanDenetle(u, b.Izgara, kayit, k.Sira, mesaj))
                            return false;
            } else if (i == 0) {
                for (auto k = b.IlkOgeKontrolleri.cbegin(); k != b.IlkOgeKontrolleri.cend(); ++k)
                    if (const TXmlNesne *u = oge->Bul(k.key()); u && *k && !u->ListeMi())
                        if (!alanDenetle(static_cast<const TXmlOge *>(u), *k, -1, -1, mesaj))
                            return false;
            }
        }
        return true;
    }
    const auto *o = static_cast<const TXmlOge *>(nesne);
    // Comes before the test for an empty subtree, so a bound element is checked against its rules
    // even when it holds nothing; just its members are passed over then.
    if (QObject *k = fKontroller.value(o).data())
        if (!alanDenetle(o, k, -1, -1, mesaj))
            return false;
    // the members of an element that holds nothing are not asked for: it is not used
    if (o->AltiBos())
        return true;
    for (const TXmlOge::TUye &u : o->Uyeler())
        if (u.Nesne && !denetle(u.Nesne.get(), mesaj))
            return false;
    return true;
}

bool TVelnaXmlAdaptor::BagliAlanlariDenetle(QString &mesaj)
{
    if (!Erisim || !Oge())
        return true;
    // The rules read the tree, so the controls' present values have to be there first.
    AgacaAktar();
    return denetle(Oge(), mesaj);
}

void TVelnaXmlAdaptor::KayitKontrol(bool &Onay, bool)
{
    // A refusal made earlier stands: this can turn Onay to false but not back to true.
    if (!Onay || !Erisim)
        return;
    // Cleared first, so that after a passed check no fault from an earlier one remains.
    fSonHata = TKayitHatasi();
    QString mesaj;
    if (!BagliAlanlariDenetle(mesaj)) {
        Erisim->UyariGoster(mesaj);
        Onay = false;
    }
}

QString TVelnaXmlAdaptor::semaYolu(const QString &XSDKlasoru) const
{
    // An absolute DosyaAdi stays as it is, since QDir::filePath puts the folder in front of
    // relative names alone.
    return XSDKlasoru.isEmpty() ? DosyaAdi : QDir(XSDKlasoru).filePath(DosyaAdi);
}

bool TVelnaXmlAdaptor::SemaDosyasiVar(const QString &XSDKlasoru) const
{
    return !DosyaAdi.isEmpty() && QFileInfo(semaYolu(XSDKlasoru)).isFile();
}

QString TVelnaXmlAdaptor::SemaKontrol(const QString &XSDKlasoru)
{
    // With no schema file or no document the answer is empty and nothing is written or signalled.
    if (!SemaDosyasiVar(XSDKlasoru) || !fBelge)
        return {};
    const QFileInfo sema(semaYolu(XSDKlasoru));
    yaziHazirla();
    // The document now names the schema by its bare file name, in place of the path set on
    // activation, and the folder is handed over separately for the check.
    fBelge->SetXSDSemasi(sema.fileName());
    QString sonuc;
    fBelge->KaydetVeSemaKontrol(sema.absolutePath(), sonuc);
    Q_EMIT OnKaydedildi(this);
    return sonuc;
}

TSemaDurumu TVelnaXmlAdaptor::SemaDurumu() const
{
    return fBelge ? fBelge->SemaDurumu() : TSemaDurumu::Dogrulanmadi;
}

} // namespace XsdAdaptor
