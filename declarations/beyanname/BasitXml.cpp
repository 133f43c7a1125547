/*
 * Builds an XML document as a tree of sections and turns it into text lines, ISO-8859-9 bytes or a
 * file. Callers fill the lists, where the quick-add methods refuse blank input, and TXMLBelge then
 * walks the tree from depth 0. Hazirla yields lines through bolumleriYaz, while Baytlar goes
 * through TBaytYazici; both apply the same rules, so a change to one walk belongs in the other
 * too. Kaydet and YiginKaydet send the bytes of Baytlar on and add their messages to one shared
 * error list.
 */
#include "declarations/beyanname/BasitXml.h"

#include "common/Cevirmeler_Harf.h"
#include "declarations/XmlBelgesi.h"
#include "declarations/beyanname/BeyannameHataListesi.h"

#include <QFile>
#include <QIODevice>
#include <QRegularExpression>
#include <QSaveFile>

#include <stdexcept>

// The percent sign cannot occur in an XML element name, so this marker never collides with a real
// section. Both renderers compare BolumAdi with it before any other test.
const QString TXMLBolumu::HamMetin = QStringLiteral("%VELNA%SrMtn");

// One list for the whole process, built on the first call. Kaydet and YiginKaydet only append to
// it, so messages of successive writes add up until a caller clears it.
QStringList &BeyannameHataListesi()
{
    static QStringList liste;
    return liste;
}

// ---- TXMLParametreListesi ----

TXMLParametre *TXMLParametreListesi::Ekle()
{
    // The list owns the item through a unique_ptr, so the returned pointer stays valid when the
    // vector grows or items shift, and dies with Sil, Temizle or the list itself.
    fOgeler.push_back(std::make_unique<TXMLParametre>());
    return fOgeler.back().get();
}

TXMLParametre *TXMLParametreListesi::ArayaEkle(int Index)
{
    // Out-of-range positions are clamped instead of refused: with three items, -1 inserts at the
    // front and 9 becomes 3, which appends.
    const int i = qBound(0, Index, Count());
    return fOgeler.insert(fOgeler.begin() + i, std::make_unique<TXMLParametre>())->get();
}

TXMLParametre *TXMLParametreListesi::HizliEkle(const QString &Isim, const QString &Deger)
{
    // Tested before Ekle, so a refused pair leaves the list as it was. Callers must expect nullptr
    // here, unlike with Ekle.
    if (Isim.trimmed().isEmpty() || Deger.trimmed().isEmpty())
        return nullptr;
    TXMLParametre *p = Ekle();
    p->Isim = Isim;
    p->Deger = Deger;
    return p;
}

void TXMLParametreListesi::Sil(int Index)
{
    // An index outside the list is ignored, whereas GetDeger throws for it. Later items move down
    // by one, so a loop that deletes should run backwards.
    if (Index >= 0 && Index < Count())
        fOgeler.erase(fOgeler.begin() + Index);
}

int TXMLParametreListesi::Bul(const QString &Isim) const
{
    const QString a = TurkceBuyukHarfeCevir(Isim);
    for (int i = 0; i < Count(); ++i)
        if (TurkceBuyukHarfeCevir(fOgeler[size_t(i)]->Isim) == a)
            return i;
    return -1;
}

// ---- TXMLBolumu / TXMLBolumleri ----

TXMLBolumu::TXMLBolumu() : Bolumler(std::make_unique<TXMLBolumleri>(this))
{
}
// Defined here because the header only forward-declares TXMLBolumleri ahead of this class, and
// unique_ptr needs the complete type to delete it. Deleting a section deletes its whole subtree.
TXMLBolumu::~TXMLBolumu() = default;

TXMLBolumu *TXMLBolumleri::Ekle()
{
    fOgeler.push_back(std::make_unique<TXMLBolumu>());
    return fOgeler.back().get();
}

TXMLBolumu *TXMLBolumleri::ArayaEkle(int Index)
{
    const int i = qBound(0, Index, Count());
    return fOgeler.insert(fOgeler.begin() + i, std::make_unique<TXMLBolumu>())->get();
}

namespace {

// Splits at semicolons and bars, then each piece at its first equals sign. " a = 1;b=|c=x=y" adds
// a with 1, skips b for its blank value and adds c with "x=y". A value therefore cannot hold a
// semicolon or a bar.
void ciftleriEkle(const QString &metin, TXMLParametreListesi &liste)
{
    if (metin.isEmpty())
        return;
    static const QRegularExpression ayrac(QStringLiteral("[;|]"));
    for (const QString &parca : metin.split(ayrac)) {
        const QString p = parca.trimmed();
        if (p.isEmpty())
            continue;
        const qsizetype esit = p.indexOf(QLatin1Char('='));
        if (esit < 0)
            throw std::out_of_range("TXMLBolumleri.HizliEkle: '=' olmayan parça");
        // Trimmed here because the list's HizliEkle stores its texts as given; it also drops the
        // pair when either side is blank.
        liste.HizliEkle(p.left(esit).trimmed(), p.mid(esit + 1).trimmed());
    }
}

} // namespace

TXMLBolumu *TXMLBolumleri::HizliEkle(const QString &_Bolumadi, const QString &_Parametreler, const QString &_Veriler)
{
    TXMLBolumu *b = Ekle();
    b->BolumAdi = _Bolumadi;
    ciftleriEkle(_Parametreler, b->Parametreler);
    ciftleriEkle(_Veriler, b->Veriler);
    return b;
}

TXMLBolumu *TXMLBolumleri::VeriEkle(const QString &_Bolumadi, const QString &_BolumDegeri)
{
    if (_Bolumadi.trimmed().isEmpty() || _BolumDegeri.trimmed().isEmpty())
        return nullptr;
    TXMLBolumu *b = Ekle();
    b->BolumAdi = _Bolumadi;
    b->Deger = _BolumDegeri;
    return b;
}

TXMLBolumu *TXMLBolumleri::MetinEkle(const QString &Metin)
{
    if (Metin.trimmed().isEmpty())
        return nullptr;
    TXMLBolumu *b = Ekle();
    // The marker name makes both renderers write Deger unescaped and without an element around it,
    // so the text must already be well-formed XML.
    b->BolumAdi = TXMLBolumu::HamMetin;
    b->Deger = Metin;
    return b;
}

void TXMLBolumleri::Sil(int Index)
{
    if (Index >= 0 && Index < Count())
        fOgeler.erase(fOgeler.begin() + Index);
}

// Looks at the direct children only, not deeper, and gives the first of several sections with the
// same name.
int TXMLBolumleri::Bul(const QString &Isim) const
{
    const QString a = TurkceBuyukHarfeCevir(Isim);
    for (int i = 0; i < Count(); ++i)
        if (TurkceBuyukHarfeCevir(fOgeler[size_t(i)]->BolumAdi) == a)
            return i;
    return -1;
}

// ---- rendering ----

QString BasitXmlKacis(const QString &metin)
{
    QString r;
    r.reserve(metin.size() + 8);
    // A single pass over the source, so the ampersand of a reference just added is not escaped
    // again: "a<b" becomes "a&lt;b".
    for (QChar c : metin) {
        switch (c.unicode()) {
        case '&':
            r += QLatin1String("&amp;");
            break;
        case '<':
            r += QLatin1String("&lt;");
            break;
        case '>':
            r += QLatin1String("&gt;");
            break;
        case '"':
            r += QLatin1String("&quot;");
            break;
        default:
            r += c;
        }
    }
    return r;
}

namespace {

// Brings its own leading space and gives an empty text for a blank name or value, so callers can
// join results without checks. A blank Kodlama thus drops the encoding from the XML declaration.
QString nitelik(const QString &ad, const QString &deger)
{
    if (ad.trimmed().isEmpty() || deger.trimmed().isEmpty())
        return {};
    return QLatin1Char(' ') + ad + QLatin1String("=\"") + BasitXmlKacis(deger) + QLatin1Char('"');
}

QString nitelikler(const TXMLParametreListesi &liste)
{
    QString r;
    for (int i = 0; i < liste.Count(); ++i)
        r += nitelik(liste.GetDeger(i)->Isim, liste.GetDeger(i)->Deger);
    return r;
}

// Appends the sections of one level and calls itself with derinlik + 1 for their children. The
// lines carry tabs but no line ends.
void bolumleriYaz(const TXMLBolumleri &bolumler, int derinlik, QStringList &satirlar)
{
    const QString girinti(derinlik, QLatin1Char('\t'));
    for (int i = 0; i < bolumler.Count(); ++i) {
        const TXMLBolumu &b = *bolumler.GetDeger(i);
        if (b.BolumAdi == TXMLBolumu::HamMetin) {
            satirlar << girinti + b.Deger;
            continue;
        }
        // Attributes do not count as content: a section that has only Parametreler is left out
        // unless Zorunlu is set. Children count by number alone, so a section whose children are
        // all skipped still gets its opening and closing lines.
        if (b.Deger.isEmpty() && b.Bolumler->Count() == 0 && b.Veriler.Count() == 0 && !b.Zorunlu)
            continue;
        const QString acilis = girinti + QLatin1Char('<') + b.BolumAdi + nitelikler(b.Parametreler);
        // A value takes precedence: when Deger is set, the section's Veriler and Bolumler are not
        // written.
        if (!b.Deger.isEmpty()) {
            satirlar << acilis + QLatin1Char('>') + BasitXmlKacis(b.Deger) + QLatin1String("</") + b.BolumAdi +
                            QLatin1Char('>');
            continue;
        }
        // Here the data children become attributes after the regular ones. They do not go through
        // nitelik, so one with a blank value is still written, as an empty attribute.
        if (b.TekSatir) {
            QString satir = acilis;
            for (int v = 0; v < b.Veriler.Count(); ++v)
                satir += QLatin1Char(' ') + b.Veriler.GetDeger(v)->Isim + QLatin1String("=\"") +
                         BasitXmlKacis(b.Veriler.GetDeger(v)->Deger) + QLatin1Char('"');
            bolumleriYaz(*b.Bolumler, derinlik + 1, satirlar);
            satirlar << satir + QLatin1String("/>");
            continue;
        }
        satirlar << acilis + QLatin1Char('>');
        const QString icGirinti = girinti + QLatin1Char('\t');
        for (int v = 0; v < b.Veriler.Count(); ++v) {
            const TXMLParametre &p = *b.Veriler.GetDeger(v);
            satirlar << icGirinti + QLatin1Char('<') + p.Isim + QLatin1Char('>') + BasitXmlKacis(p.Deger) +
                            QLatin1String("</") + p.Isim + QLatin1Char('>');
        }
        bolumleriYaz(*b.Bolumler, derinlik + 1, satirlar);
        satirlar << girinti + QLatin1String("</") + b.BolumAdi + QLatin1Char('>');
    }
}

} // namespace

// Iso88599Kodu gives a negative number for a character outside the code page. The euro sign,
// U+20AC, then becomes "&#8364;". Each occurrence adds its own message, so a repeated character is
// reported repeatedly.
QByteArray Iso88599Baytlari(const QString &metin, QStringList *hatalar)
{
    QByteArray b;
    b.reserve(metin.size());
    for (qsizetype i = 0; i < metin.size(); ++i) {
        const char16_t c = metin.at(i).unicode();
        const int k = Iso88599Kodu(c);
        if (k >= 0) {
            b.append(char(k));
            continue;
        }
        char32_t kod = c;
        // Characters above U+FFFF take two UTF-16 units and must give one reference: D83D DE00
        // becomes "&#128512;". The increment inside the call steps over the second unit. A
        // surrogate without its partner is written with its own number.
        if (QChar::isHighSurrogate(c) && i + 1 < metin.size() && metin.at(i + 1).isLowSurrogate())
            kod = QChar::surrogateToUcs4(c, metin.at(++i).unicode());
        b.append("&#" + QByteArray::number(uint(kod)) + ';');
        if (hatalar)
            *hatalar << QStringLiteral("\"%1\" karakteri ISO-8859-9 kod sayfasında yazılamıyor.")
                            .arg(QString::fromUcs4(&kod, 1));
    }
    return b;
}

TXMLBelge::TXMLBelge(const QString &Version_, const QString &Kodlama_) : Version(Version_), Kodlama(Kodlama_)
{
}

void TXMLBelge::Hazirla(QStringList *Liste)
{
    if (!Liste)
        return;
    // The caller's earlier lines are discarded, so a list cannot gather several documents.
    Liste->clear();
    if (Version.isEmpty())
        Version = QStringLiteral("1.0");
    Liste->append(QLatin1String("<?xml") + nitelik(QStringLiteral("version"), Version) +
                  nitelik(QStringLiteral("encoding"), Kodlama) + QLatin1String("?>"));
    bolumleriYaz(Bolumler, 0, *Liste);
}

namespace {

// The file's bytes written straight, the same text Hazirla gives, without making lines and characters first.
class TBaytYazici
{
public:
    // Reserves 65536 bytes to spare repeated regrowth; longer output still grows the buffer.
    explicit TBaytYazici(QStringList *hatalar) : fHatalar(hatalar) { fCikis.reserve(1 << 16); }
    QByteArray &Cikis() { return fCikis; }

    void Ham(const char *s, qsizetype n) { fCikis.append(s, n); }
    void Ham(char c) { fCikis.append(c); }
    void Girinti(int n) { fCikis.append(n, '\t'); }
    // kacis: & < > " become their references
    void Metin(const QString &m, bool kacis)
    {
        const QChar *p = m.constData();
        const qsizetype n = m.size();
        for (qsizetype i = 0; i < n; ++i) {
            const char16_t c = p[i].unicode();
            // ASCII characters have the same byte in ISO-8859-9, so they skip the code table. The
            // continue statements inside the switch move the for loop to its next character.
            if (c < 0x80) {
                if (kacis) {
                    switch (c) {
                    case '&':
                        fCikis.append("&amp;", 5);
                        continue;
                    case '<':
                        fCikis.append("&lt;", 4);
                        continue;
                    case '>':
                        fCikis.append("&gt;", 4);
                        continue;
                    case '"':
                        fCikis.append("&quot;", 6);
                        continue;
                    default:
                        break;
                    }
                }
                fCikis.append(char(c));
                continue;
            }
            const int k = Iso88599Kodu(c);
            if (k >= 0) {
                fCikis.append(char(k));
                continue;
            }
            // A high surrogate is passed together with the unit after it, so that Iso88599Baytlari
            // can join them into one reference. The index then skips that second unit as well.
            fCikis.append(Iso88599Baytlari(QString(p + i, (QChar::isHighSurrogate(c) && i + 1 < n) ? 2 : 1), fHatalar));
            if (QChar::isHighSurrogate(c) && i + 1 < n)
                ++i;
        }
    }
    void Nitelik(const QString &ad, const QString &deger)
    {
        if (ad.trimmed().isEmpty() || deger.trimmed().isEmpty())
            return;
        Ham(' ');
        Metin(ad, false);
        Ham("=\"", 2);
        Metin(deger, true);
        Ham('"');
    }
    void Nitelikler(const TXMLParametreListesi &l)
    {
        for (int i = 0; i < l.Count(); ++i)
            Nitelik(l.GetDeger(i)->Isim, l.GetDeger(i)->Deger);
    }
    void SatirSonu() { fCikis.append("\r\n", 2); }

    // Follows bolumleriYaz branch by branch, with the same skip rule and the same precedence of
    // Deger over TekSatir over the open form.
    void Bolumler(const TXMLBolumleri &bolumler, int derinlik)
    {
        for (int i = 0; i < bolumler.Count(); ++i) {
            const TXMLBolumu &b = *bolumler.GetDeger(i);
            if (b.BolumAdi == TXMLBolumu::HamMetin) {
                Girinti(derinlik);
                // Markup characters stay as they are in a raw line, but characters outside the
                // code page still become references.
                Metin(b.Deger, false);
                SatirSonu();
                continue;
            }
            if (b.Deger.isEmpty() && b.Bolumler->Count() == 0 && b.Veriler.Count() == 0 && !b.Zorunlu)
                continue;
            if (!b.Deger.isEmpty()) {
                degerliSatir(b, derinlik);
                continue;
            }
            if (b.TekSatir) {
                // the child sections' lines come before this element's own line
                TBaytYazici satir(fHatalar);
                satir.Girinti(derinlik);
                satir.Ham('<');
                satir.Metin(b.BolumAdi, false);
                satir.Nitelikler(b.Parametreler);
                for (int v = 0; v < b.Veriler.Count(); ++v) {
                    satir.Ham(' ');
                    satir.Metin(b.Veriler.GetDeger(v)->Isim, false);
                    satir.Ham("=\"", 2);
                    satir.Metin(b.Veriler.GetDeger(v)->Deger, true);
                    satir.Ham('"');
                }
                satir.Ham("/>", 2);
                satir.SatirSonu();
                Bolumler(*b.Bolumler, derinlik + 1);
                // The held-back line has its own buffer but shares fHatalar, so messages about
                // this element precede those of its children although its bytes follow theirs.
                fCikis.append(satir.Cikis());
                continue;
            }
            Girinti(derinlik);
            Ham('<');
            Metin(b.BolumAdi, false);
            Nitelikler(b.Parametreler);
            Ham('>');
            SatirSonu();
            for (int v = 0; v < b.Veriler.Count(); ++v) {
                const TXMLParametre &p = *b.Veriler.GetDeger(v);
                Girinti(derinlik + 1);
                Ham('<');
                Metin(p.Isim, false);
                Ham('>');
                Metin(p.Deger, true);
                Ham("</", 2);
                Metin(p.Isim, false);
                Ham('>');
                SatirSonu();
            }
            Bolumler(*b.Bolumler, derinlik + 1);
            Girinti(derinlik);
            Ham("</", 2);
            Metin(b.BolumAdi, false);
            Ham('>');
            SatirSonu();
        }
    }

private:
    void degerliSatir(const TXMLBolumu &b, int derinlik)
    {
        Girinti(derinlik);
        Ham('<');
        Metin(b.BolumAdi, false);
        Nitelikler(b.Parametreler);
        Ham('>');
        Metin(b.Deger, true);
        Ham("</", 2);
        Metin(b.BolumAdi, false);
        Ham('>');
        SatirSonu();
    }

    QStringList *fHatalar;
    QByteArray fCikis;
};

} // namespace

// Not const, because an empty Version is filled in and stays set on the document.
QByteArray TXMLBelge::Baytlar(QStringList *hatalar)
{
    if (Version.isEmpty())
        Version = QStringLiteral("1.0");
    TBaytYazici y(hatalar);
    y.Ham("<?xml", 5);
    y.Nitelik(QStringLiteral("version"), Version);
    y.Nitelik(QStringLiteral("encoding"), Kodlama);
    y.Ham("?>", 2);
    y.SatirSonu();
    y.Bolumler(Bolumler, 0);
    // Cikis returns a reference to a member, so the move must be explicit; the writer is not used
    // afterwards.
    return std::move(y.Cikis());
}

bool TXMLBelge::Kaydet()
{
    // A blank name counts as success, so true does not prove that a file exists.
    if (DosyaAdi.trimmed().isEmpty())
        return true;
    // Characters outside the code page only add messages; they do not make the result false.
    const QByteArray b = Baytlar(&BeyannameHataListesi());
    QSaveFile f(DosyaAdi);
    // QSaveFile writes to a temporary file and replaces the target only in commit, so a failed
    // open, a short write or a failed commit leaves an existing file intact. The order of the
    // three tests matters.
    if (!f.open(QIODevice::WriteOnly) || f.write(b) != b.size() || !f.commit()) {
        BeyannameHataListesi() << QStringLiteral("%1 dosyası yazılamadı: %2").arg(DosyaAdi, f.errorString());
        return false;
    }
    return true;
}

bool TXMLBelge::YiginKaydet(QIODevice *Stream, bool)
{
    if (!Stream)
        return false;
    const QByteArray b = Baytlar(&BeyannameHataListesi());
    const bool tamam = Stream->write(b) == b.size();
    // Rewound so that the caller can read the document from the start; the result tells only
    // whether all bytes were written.
    Stream->seek(0);
    return tamam;
}

QString Iso88599Metni(const QByteArray &baytlar)
{
    QString r;
    r.reserve(baytlar.size());
    for (char b : baytlar) {
        // Plain char may be signed, and 0xD0 would then be negative and match no case.
        const auto c = static_cast<unsigned char>(b);
        switch (c) {
        case 0xD0:
            r += QChar(0x011E);
            break;
        case 0xDD:
            r += QChar(0x0130);
            break;
        case 0xDE:
            r += QChar(0x015E);
            break;
        case 0xF0:
            r += QChar(0x011F);
            break;
        case 0xFD:
            r += QChar(0x0131);
            break;
        case 0xFE:
            r += QChar(0x015F);
            break;
        default:
            // ISO-8859-9 differs from Latin-1 only in the six bytes above; elsewhere the byte is
            // the code point, as 0xE7 is U+00E7. References such as "&#8364;" stay as text, so
            // this does not undo Iso88599Baytlari for them.
            r += QChar(c);
        }
    }
    return r;
}
