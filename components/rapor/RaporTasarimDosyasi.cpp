/*
 * Converts a report design between its in-memory model and XML. Files and byte arrays are both
 * read through coz: the bytes are parsed, checked against the schema, and then walked by Okuyucu
 * from the root over pages and bands down to objects. Writing mirrors that walk in TasarimYaz and
 * nesneYaz, so an attribute name or enum word changed on one side has to change on the other. The
 * only state kept between calls is the schema path override.
 */
#include "components/rapor/RaporTasarimDosyasi.h"

#include "common/DosyaYazici.h"
#include "common/ProgramKlasorleri.h"
#include "common/xml/VelnaXML.h"
#include "common/xml/XmlBelge.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

using namespace Qt::StringLiterals;

namespace Rapor {

namespace {

QString &semaYolu()
{
    static QString yol;
    return yol;
}

// ---- Writing ----

QString sayi(double d)
{
    return QString::number(d, 'g', QLocale::FloatingPointShortest);
}

QString mantik(bool b)
{
    return b ? u"true"_s : u"false"_s;
}

QString renk(const QColor &c)
{
    // Opaque colours take the short form: red is #ff0000, and with alpha 128 it becomes #80ff0000.
    // Without the long form a translucent colour would be read back opaque.
    return c.alpha() == 255 ? c.name(QColor::HexRgb) : c.name(QColor::HexArgb);
}

// These words belong to the file format and are compared letter by letter in Okuyucu::oku. The
// return after the switch only serves values outside the enum and gives the band type the reader
// falls back to.
const char *bantTuruAdi(TBantTuru t)
{
    switch (t) {
    case TBantTuru::RaporBasligi:
        return "RaporBasligi";
    case TBantTuru::SayfaBasligi:
        return "SayfaBasligi";
    case TBantTuru::AnaVeri:
        return "AnaVeri";
    case TBantTuru::SayfaAltligi:
        return "SayfaAltligi";
    case TBantTuru::RaporAltligi:
        return "RaporAltligi";
    }
    return "AnaVeri";
}

// Pairs with the comparisons in nesneOku: a new object type needs its word in both, since the
// reader turns a word it does not know into Metin.
const char *nesneTuruAdi(TNesneTuru t)
{
    switch (t) {
    case TNesneTuru::Metin:
        return "Metin";
    case TNesneTuru::Resim:
        return "Resim";
    case TNesneTuru::Cizgi:
        return "Cizgi";
    case TNesneTuru::Dikdortgen:
        return "Dikdortgen";
    }
    return "Metin";
}

const char *yatayAdi(TYatayHizalama h)
{
    switch (h) {
    case TYatayHizalama::Sol:
        return "Sol";
    case TYatayHizalama::Orta:
        return "Orta";
    case TYatayHizalama::Sag:
        return "Sag";
    case TYatayHizalama::IkiYana:
        return "IkiYana";
    }
    return "Sol";
}

const char *dikeyAdi(TDikeyHizalama h)
{
    switch (h) {
    case TDikeyHizalama::Ust:
        return "Ust";
    case TDikeyHizalama::Orta:
        return "Orta";
    case TDikeyHizalama::Alt:
        return "Alt";
    }
    return "Ust";
}

void nesneYaz(TXmlDugum d, const TTasarimNesnesi &n)
{
    d.SetAttribute(u"tur"_s, QString::fromLatin1(nesneTuruAdi(n.Tur)));
    if (!n.Ad.isEmpty())
        d.SetAttribute(u"ad"_s, n.Ad);
    d.SetAttribute(u"x"_s, sayi(n.Alan.x()));
    d.SetAttribute(u"y"_s, sayi(n.Alan.y()));
    d.SetAttribute(u"genislik"_s, sayi(n.Alan.width()));
    d.SetAttribute(u"yukseklik"_s, sayi(n.Alan.height()));
    d.SetAttribute(u"yatay"_s, QString::fromLatin1(yatayAdi(n.Yatay)));
    d.SetAttribute(u"dikey"_s, QString::fromLatin1(dikeyAdi(n.Dikey)));
    // An invalid colour means no background. It has to be left out, because QColor names an
    // invalid colour #000000 and the object would come back with a black one.
    if (n.Zemin.isValid())
        d.SetAttribute(u"zemin"_s, renk(n.Zemin));
    if (!n.GorunumBicimi.isEmpty())
        d.SetAttribute(u"bicim"_s, n.GorunumBicimi);
    d.SetAttribute(u"kelimeKaydir"_s, mantik(n.KelimeKaydir));
    d.SetAttribute(u"gorunur"_s, mantik(n.Gorunur));
    d.SetAttribute(u"orantili"_s, mantik(n.Orantili));

    TXmlDugum y = d.AddChild(u"YaziTipi"_s);
    y.SetAttribute(u"ad"_s, n.YaziTipi.Ad);
    y.SetAttribute(u"boyut"_s, sayi(n.YaziTipi.Boyut));
    y.SetAttribute(u"kalin"_s, mantik(n.YaziTipi.Kalin));
    y.SetAttribute(u"italik"_s, mantik(n.YaziTipi.Italik));
    y.SetAttribute(u"altiCizili"_s, mantik(n.YaziTipi.AltiCizili));
    y.SetAttribute(u"renk"_s, renk(n.YaziTipi.Renk));

    TXmlDugum c = d.AddChild(u"Cerceve"_s);
    c.SetAttribute(u"sol"_s, mantik(n.Cerceve.Sol));
    c.SetAttribute(u"ust"_s, mantik(n.Cerceve.Ust));
    c.SetAttribute(u"sag"_s, mantik(n.Cerceve.Sag));
    c.SetAttribute(u"alt"_s, mantik(n.Cerceve.Alt));
    c.SetAttribute(u"kalinlik"_s, sayi(n.Cerceve.Kalinlik));
    c.SetAttribute(u"renk"_s, renk(n.Cerceve.Renk));

    if (!n.Metin.isEmpty())
        d.AddChild(u"Metin"_s).SetText(n.Metin);
    // PNG is lossless, and base64 turns its bytes into characters XML can carry. A picture shared
    // by several objects is written once for each of them; the reader merges the copies again.
    if (n.Resim && !n.Resim->isNull()) {
        QByteArray png;
        QBuffer b(&png);
        b.open(QIODevice::WriteOnly);
        n.Resim->save(&b, "PNG");
        d.AddChild(u"Resim"_s).SetText(QString::fromLatin1(png.toBase64()));
    }
}

// ---- Reading ----

struct Okuyucu
{
    // Pictures already decoded, keyed by the SHA-256 of their bytes. coz creates one Okuyucu per
    // design, so sharing stays within a design.
    QHash<QByteArray, QSharedPointer<const QImage>> resimler;

    // Carries the bare fault only; coz catches it and puts the source name in front.
    [[noreturn]] static void hata(const QString &m) { throw TRaporTasarimHatasi(m); }

    // Absent and malformed differ: a missing attribute gives the default, a present one that does
    // not parse raises. " 12.5 " is trimmed and read as 12.5, while "12,5" or an empty value is an
    // error.
    static double sayiOku(const TXmlDugum &d, const QString &ad, double varsayilan)
    {
        if (!d.HasAttribute(ad))
            return varsayilan;
        bool tamam = false;
        const double v = d.Attribute(ad).trimmed().toDouble(&tamam);
        if (!tamam)
            hata(u"\"%1\" özniteliği sayı değil: %2"_s.arg(ad, d.Attribute(ad)));
        return v;
    }

    // Accepts the two spellings XML Schema has for true; anything else that is present counts as
    // false. The default applies only when the attribute is absent.
    static bool mantikOku(const TXmlDugum &d, const QString &ad, bool varsayilan)
    {
        if (!d.HasAttribute(ad))
            return varsayilan;
        const QString v = d.Attribute(ad).trimmed();
        return v == u"true"_s || v == u"1"_s;
    }

    // A missing attribute returns the default even if that is an invalid colour, which is how
    // nesneOku gets an object without a background. A present value must be a colour Qt can parse.
    static QColor renkOku(const TXmlDugum &d, const QString &ad, const QColor &varsayilan)
    {
        if (!d.HasAttribute(ad))
            return varsayilan;
        const QString v = d.Attribute(ad).trimmed();
        // #AARRGGBB as QColor names it.
        QColor c = QColor::fromString(v);
        if (!c.isValid())
            hata(u"\"%1\" özniteliği renk değil: %2"_s.arg(ad, v));
        return c;
    }

    TTasarimNesnesi nesneOku(const TXmlDugum &d)
    {
        TTasarimNesnesi n;
        const QString tur = d.Attribute(u"tur"_s);
        n.Tur = tur == u"Resim"_s        ? TNesneTuru::Resim
                : tur == u"Cizgi"_s      ? TNesneTuru::Cizgi
                : tur == u"Dikdortgen"_s ? TNesneTuru::Dikdortgen
                                         : TNesneTuru::Metin;
        n.Ad = d.Attribute(u"ad"_s);
        n.Alan = QRectF(sayiOku(d, u"x"_s, 0), sayiOku(d, u"y"_s, 0), sayiOku(d, u"genislik"_s, 0),
                        sayiOku(d, u"yukseklik"_s, 0));
        const QString y = d.Attribute(u"yatay"_s);
        n.Yatay = y == u"Orta"_s      ? TYatayHizalama::Orta
                  : y == u"Sag"_s     ? TYatayHizalama::Sag
                  : y == u"IkiYana"_s ? TYatayHizalama::IkiYana
                                      : TYatayHizalama::Sol;
        const QString v = d.Attribute(u"dikey"_s);
        n.Dikey = v == u"Orta"_s ? TDikeyHizalama::Orta : v == u"Alt"_s ? TDikeyHizalama::Alt : TDikeyHizalama::Ust;
        n.Zemin = renkOku(d, u"zemin"_s, QColor());
        n.GorunumBicimi = d.Attribute(u"bicim"_s);
        n.KelimeKaydir = mantikOku(d, u"kelimeKaydir"_s, true);
        n.Gorunur = mantikOku(d, u"gorunur"_s, true);
        n.Orantili = mantikOku(d, u"orantili"_s, true);
        // The children may come in any order, and an element with another name is passed over.
        // Absent elements leave the defaults of TTasarimNesnesi in place.
        for (const TXmlDugum &c : d.ChildNodes()) {
            const QString ad = c.NodeName();
            if (ad == u"YaziTipi"_s) {
                n.YaziTipi.Ad = c.Attribute(u"ad"_s);
                // The fallback is the value n already holds, so the default size is defined in the
                // model alone.
                n.YaziTipi.Boyut = sayiOku(c, u"boyut"_s, n.YaziTipi.Boyut);
                n.YaziTipi.Kalin = mantikOku(c, u"kalin"_s, false);
                n.YaziTipi.Italik = mantikOku(c, u"italik"_s, false);
                n.YaziTipi.AltiCizili = mantikOku(c, u"altiCizili"_s, false);
                n.YaziTipi.Renk = renkOku(c, u"renk"_s, n.YaziTipi.Renk);
            } else if (ad == u"Cerceve"_s) {
                n.Cerceve.Sol = mantikOku(c, u"sol"_s, false);
                n.Cerceve.Ust = mantikOku(c, u"ust"_s, false);
                n.Cerceve.Sag = mantikOku(c, u"sag"_s, false);
                n.Cerceve.Alt = mantikOku(c, u"alt"_s, false);
                n.Cerceve.Kalinlik = sayiOku(c, u"kalinlik"_s, n.Cerceve.Kalinlik);
                n.Cerceve.Renk = renkOku(c, u"renk"_s, n.Cerceve.Renk);
            } else if (ad == u"Metin"_s) {
                n.Metin = c.Text();
            } else if (ad == u"Resim"_s) {
                // fromBase64 skips characters outside its alphabet, so line breaks or indentation
                // inside the text do no harm.
                const QByteArray veri = QByteArray::fromBase64(c.Text().toLatin1());
                // The same picture in several objects (Logo, Logo2, ...) is kept once.
                const QByteArray anahtar = QCryptographicHash::hash(veri, QCryptographicHash::Sha256);
                auto it = resimler.constFind(anahtar);
                if (it == resimler.constEnd()) {
                    QImage r;
                    // Decoded only the first time these bytes are met. The format is recognised
                    // from the data itself, so a picture need not be PNG as long as Qt can read
                    // it.
                    if (!r.loadFromData(veri))
                        hata(u"\"%1\" nesnesinin resmi okunamadı."_s.arg(n.Ad));
                    it = resimler.insert(anahtar, QSharedPointer<const QImage>::create(std::move(r)));
                }
                n.Resim = *it;
            }
        }
        return n;
    }

    // Takes children by their level, not by their element name: below the root are pages, below
    // those bands, below those objects. That relies on coz having checked the document against the
    // schema first.
    TRaporTasarimi oku(const TXmlDugum &kok)
    {
        TRaporTasarimi t;
        t.Baslik = kok.Attribute(u"baslik"_s);
        for (const TXmlDugum &s : kok.ChildNodes()) {
            TTasarimSayfasi sayfa;
            sayfa.Ad = s.Attribute(u"ad"_s);
            sayfa.Genislik = sayiOku(s, u"genislik"_s, sayfa.Genislik);
            sayfa.Yukseklik = sayiOku(s, u"yukseklik"_s, sayfa.Yukseklik);
            sayfa.Yatay = mantikOku(s, u"yatay"_s, false);
            sayfa.SolKenar = sayiOku(s, u"solKenar"_s, sayfa.SolKenar);
            sayfa.UstKenar = sayiOku(s, u"ustKenar"_s, sayfa.UstKenar);
            sayfa.SagKenar = sayiOku(s, u"sagKenar"_s, sayfa.SagKenar);
            sayfa.AltKenar = sayiOku(s, u"altKenar"_s, sayfa.AltKenar);
            // Equality is refused too, since it leaves no width or height between the margins: on
            // paper 210 wide, margins of 100 and 110 raise, 100 and 109 pass.
            if (sayfa.SolKenar + sayfa.SagKenar >= sayfa.KagitGenisligi() ||
                sayfa.UstKenar + sayfa.AltKenar >= sayfa.KagitYuksekligi())
                hata(u"\"%1\" sayfasının kenar boşlukları kağıttan büyük."_s.arg(sayfa.Ad));
            for (const TXmlDugum &b : s.ChildNodes()) {
                TBant bant;
                const QString tur = b.Attribute(u"tur"_s);
                bant.Tur = tur == u"RaporBasligi"_s   ? TBantTuru::RaporBasligi
                           : tur == u"SayfaBasligi"_s ? TBantTuru::SayfaBasligi
                           : tur == u"SayfaAltligi"_s ? TBantTuru::SayfaAltligi
                           : tur == u"RaporAltligi"_s ? TBantTuru::RaporAltligi
                                                      : TBantTuru::AnaVeri;
                bant.Ad = b.Attribute(u"ad"_s);
                bant.Yukseklik = sayiOku(b, u"yukseklik"_s, bant.Yukseklik);
                bant.VeriSeti = b.Attribute(u"veriSeti"_s);
                for (const TXmlDugum &n : b.ChildNodes())
                    bant.Nesneler.push_back(nesneOku(n));
                sayfa.Bantlar.push_back(std::move(bant));
            }
            t.Sayfalar.push_back(std::move(sayfa));
        }
        return t;
    }
};

// Common path of TasarimOku and TasarimCoz. The order matters: only well-formed XML can be checked
// against the schema, and Okuyucu depends on the structure that check ensures. kaynak just names
// the source in messages.
TRaporTasarimi coz(const QByteArray &veri, const QString &kaynak)
{
    const QString onEk =
        kaynak.isEmpty() ? u"Rapor tasarımı okunamadı: "_s : u"\"%1\" rapor tasarımı okunamadı: "_s.arg(kaynak);
    if (veri.trimmed().isEmpty())
        throw TRaporTasarimHatasi(onEk + u"dosya boş."_s);
    TXmlBelge belge;
    try {
        belge.LoadFromBytes(veri);
    } catch (const TXmlHatasi &h) {
        throw TRaporTasarimHatasi(onEk +
                                  u"XML bozuk (satır %1, sütun %2): %3"_s.arg(h.Satir()).arg(h.Sutun()).arg(h.Metin()));
    }
    const QString sema = TasarimSemasi();
    // The file's own text is checked where it can be, so the fault's line is the line in the file.
    const QString kodlama = belge.Encoding().toUpper();
    // A document that declares no encoding is taken as UTF-8, the XML default. For another one,
    // such as ISO-8859-9, the text is produced again from the parsed tree, and reported lines then
    // refer to that text.
    const bool utf8 = kodlama.isEmpty() || kodlama == u"UTF-8"_s || kodlama == u"UTF8"_s;
    const QString hata = XsdIleDogrula(utf8 ? QString::fromUtf8(veri) : belge.SaveToXML(), sema);
    if (!hata.isEmpty())
        throw TRaporTasarimHatasi(onEk + u"tasarım biçimine uymuyor: "_s + hata);
    try {
        Okuyucu o;
        return o.oku(belge.DocumentElement());
    } catch (const TRaporTasarimHatasi &h) {
        throw TRaporTasarimHatasi(onEk + h.Metin());
    }
}

} // namespace

QString TasarimDosyaAdi(const QString &ad)
{
    const QFileInfo f(ad);
    const QString uzanti = QString::fromLatin1(RaporTasarimUzantisi);
    // Cuts exactly the four characters of the extension, in either case: "Mizan.FR3" has 9
    // characters, and left(5) gives "Mizan".
    if (f.suffix().compare(u"fr3"_s, Qt::CaseInsensitive) == 0)
        return ad.left(ad.size() - 4) + uzanti;
    // suffix looks at the file name only, so a dot in a folder name does not count. An empty name
    // and one that ends in a dot, such as "Mizan.", are returned unchanged.
    if (f.suffix().isEmpty() && !ad.isEmpty() && !ad.endsWith(u'.'))
        return ad + uzanti;
    return ad;
}

QString TasarimSemasi()
{
    if (!semaYolu().isEmpty())
        return semaYolu();
    return QDir(ProgramVeriKlasoru()).filePath(u"Raporlar/PelorinRapor.xsd"_s);
}

// An empty path removes the override, and the default location applies again.
void SetTasarimSemasi(const QString &XsdDosyasi)
{
    semaYolu() = XsdDosyasi;
}

TRaporTasarimi TasarimOku(const QString &DosyaAdi)
{
    QFile f(DosyaAdi);
    if (!f.open(QIODevice::ReadOnly))
        throw TRaporTasarimHatasi(
            u"\"%1\" rapor tasarımı açılamadı: %2"_s.arg(QFileInfo(DosyaAdi).fileName(), f.errorString()));
    return coz(f.readAll(), QFileInfo(DosyaAdi).fileName());
}

TRaporTasarimi TasarimCoz(const QByteArray &Veri)
{
    return coz(Veri, {});
}

// Empty titles, band names and data set names are omitted, while numbers and flags are written
// even when they equal the model's defaults, so a later change of a default does not alter saved
// designs.
QByteArray TasarimYaz(const TRaporTasarimi &Tasarim)
{
    TXmlBelge belge;
    belge.Options = doNodeAutoIndent;
    belge.SetActive(true);
    belge.SetEncoding(u"UTF-8"_s);
    TXmlDugum kok = belge.AddChild(u"PelorinRapor"_s);
    kok.SetAttribute(u"surum"_s, u"1"_s);
    if (!Tasarim.Baslik.isEmpty())
        kok.SetAttribute(u"baslik"_s, Tasarim.Baslik);
    for (const TTasarimSayfasi &s : Tasarim.Sayfalar) {
        TXmlDugum sd = kok.AddChild(u"Sayfa"_s);
        sd.SetAttribute(u"ad"_s, s.Ad);
        sd.SetAttribute(u"genislik"_s, sayi(s.Genislik));
        sd.SetAttribute(u"yukseklik"_s, sayi(s.Yukseklik));
        sd.SetAttribute(u"yatay"_s, mantik(s.Yatay));
        sd.SetAttribute(u"solKenar"_s, sayi(s.SolKenar));
        sd.SetAttribute(u"ustKenar"_s, sayi(s.UstKenar));
        sd.SetAttribute(u"sagKenar"_s, sayi(s.SagKenar));
        sd.SetAttribute(u"altKenar"_s, sayi(s.AltKenar));
        for (const TBant &b : s.Bantlar) {
            TXmlDugum bd = sd.AddChild(u"Bant"_s);
            bd.SetAttribute(u"tur"_s, QString::fromLatin1(bantTuruAdi(b.Tur)));
            if (!b.Ad.isEmpty())
                bd.SetAttribute(u"ad"_s, b.Ad);
            bd.SetAttribute(u"yukseklik"_s, sayi(b.Yukseklik));
            if (!b.VeriSeti.isEmpty())
                bd.SetAttribute(u"veriSeti"_s, b.VeriSeti);
            for (const TTasarimNesnesi &n : b.Nesneler)
                nesneYaz(bd.AddChild(u"Nesne"_s), n);
        }
    }
    return belge.SaveToBytes();
}

void TasarimKaydet(const TRaporTasarimi &Tasarim, const QString &DosyaAdi)
{
    QString hata;
    // TasarimYaz finishes before DosyayaYaz is entered, so a fault while building the XML comes
    // before the file is touched.
    if (!DosyayaYaz(DosyaAdi, TasarimYaz(Tasarim), &hata))
        throw TRaporTasarimHatasi(
            u"\"%1\" rapor tasarımı kaydedilemedi.\n%2"_s.arg(QFileInfo(DosyaAdi).fileName(), hata));
}

} // namespace Rapor
