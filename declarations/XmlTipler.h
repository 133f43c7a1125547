#pragma once

#include "declarations/OndalikSayi.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

// The element tree of a declaration: elements, attributes and repeating lists, each with its tag, its facets
// as the authority's schema gives them, its value and the schema versions it exists in. The trees are built
// from the bindings' data (BildirimBirimi.h); the document that writes and reads them is XmlBelgesi.h.

// A value that cannot be read from its XML text, a binding that cannot be loaded, a path to no node.
class TBildirimHatasi : public std::runtime_error
{
public:
    explicit TBildirimHatasi(const QString &metin) : std::runtime_error(metin.toStdString()), fMetin(metin) {}
    const QString &Metin() const { return fMetin; }

private:
    QString fMetin;
};

// The twelve facets, as texts; an empty text means the schema gives no such facet.
struct TXmlOgeOzellikleri
{
    QString MinUzunluk, MaxUzunluk, TamUzunluk, MinDeger, MaxDeger, KusuratHanesi, ToplamHane, Pattern, BeyazAlan,
        MinTekrar, MaxTekrar, Gerekli;

    using Alan = QString TXmlOgeOzellikleri::*;
    // The facets in their order, and their names.
    static const std::array<Alan, 12> &Alanlar();
    static const QStringList &Adlar();
    // The facet of that name (as Adlar gives it), or none.
    QString *Bul(const QString &ad);

    // Every non-empty facet of the other replaces this one's.
    void Ata(const TXmlOgeOzellikleri &diger);
    bool operator==(const TXmlOgeOzellikleri &) const = default;

    // "0" marks an optional element; an empty facet counts as required.
    bool Zorunlu() const { return MinTekrar != QLatin1String("0"); }
};

enum TXmlOgeSecenegi {
    // The node and its subtree keep their values when the document is cleared.
    xosTemizlenmeyecek = 0x1,
    // The node and its subtree are never written.
    xosKayitEdilmeyecek = 0x2,
};
using TXmlOgeSecenekleri = int;

// The value kinds; every schema type derives from one of them.
enum class TDegerCinsi {
    Metin,          // Tstring_type
    Ondalik,        // Tdecimal_type
    Tamsayi,        // Tinteger_type
    NegatifOlmayan, // TnonNegativeInteger_type
    Pozitif,        // TpositiveInteger_type
    Kisa,           // Tshort_type
    TarihSaat,      // TdateTime_type
    Tarih,          // TdateEBeyanname_type
    GunXsd,         // xs:date of a schema read at run time: "yyyy-MM-dd"
};

// Version membership: an empty version name is in every list; otherwise a part of the ';'-separated list equal
// to it (case aside) or "EBYN" makes it a member.
bool SurumdeVar(const QString &surumListesi, const QString &semaAdi);

// The number mask of an integer or decimal ("0.##", "#.#####") and a value formatted by it: '.' as the point,
// no grouping, rounded half away from zero on the decimal digits, trailing fraction zeros dropped, no leading zero
// under a '#' integer part.
QString SayiMaskesi(const TXmlOgeOzellikleri &oz);
QString MaskeIleBicimle(const TOndalikSayi &deger, const QString &maske);

// The one text of a declaration's decimal, whichever path writes it (the binding engine, the schema adaptor): the
// number mask of its type. kesirHanesi is the type's fractionDigits, at most 29, and five where it names none (below
// 1); the value is rounded half away from zero to them and its trailing fraction zeros are dropped, as the facet
// allows (it bounds the digits, it asks for none). With sifirli (an element that must have a text: required, or a
// least length) a value below 1 keeps its "0" and zero is "0"; without it ".5", and zero is the empty text.
int BildirimKesirHanesi(int kesirHanesi);
QString BildirimOndalikMetni(const TOndalikSayi &deger, int kesirHanesi, bool sifirli);

// A number as a value of the tree, a control or a cell gives it, exactly: Currency, the integer kinds, double (its
// shortest decimal), or a text in the XML's form ("1234.50"), in the program's number format ("1.234,50") or in
// the system's; blanks are skipped. None for anything else.
std::optional<TOndalikSayi> OndalikOku(const QVariant &deger);
// The same for a value bound to hane fraction digits: a double (float) is rounded to them by the program's rule on
// its decimal digits (TOndalikSayi::Reelden), so a computed half kuruş goes away from zero as a typed one does.
std::optional<TOndalikSayi> OndalikOku(const QVariant &deger, int hane);
// The text of a value for the length rules and messages: a number as Metin gives it, anything else as its text.
QString DegerinMetni(const QVariant &deger);

class TXmlOge;
class TXmlOgeler;

// What elements, attributes and lists have in common.
class TXmlNesne
{
public:
    virtual ~TXmlNesne() = default;
    TXmlNesne() = default;
    TXmlNesne(const TXmlNesne &) = delete;
    TXmlNesne &operator=(const TXmlNesne &) = delete;

    virtual bool ListeMi() const = 0;
    TXmlOge *OgeMi();
    TXmlOgeler *ListeyeDonustur();

    // Tag of the element or attribute; of the container element for a list.
    QString TagName;
    // The tag in UTF-8 for the writer, converted again only when the tag changed.
    const QByteArray &TagUtf8() const
    {
        if (fTagKaynagi != TagName || fTagUtf8.isNull()) {
            fTagKaynagi = TagName;
            fTagUtf8 = TagName.toUtf8();
        }
        return fTagUtf8;
    }
    TXmlOgeSecenekleri Secenekler = 0;

    const QString &Semalar() const { return fSemalar; }
    void SemalariAta(const QString &semalar)
    {
        fSemalar = semalar;
        fSonVar = false;
    }
    // Every node is asked once per written document, nearly always for the same version: the last answer is kept.
    bool BuSemadaKullanildi(const QString &semaAdi) const
    {
        if (!fSonVar || fSonSema != semaAdi) {
            fSonSonuc = SurumdeVar(fSemalar, semaAdi);
            fSonSema = semaAdi;
            fSonVar = true;
        }
        return fSonSonuc;
    }

    // True when neither the node nor anything below it holds a text (attributes never count).
    virtual bool AltiBos() const = 0;

private:
    QString fSemalar;
    mutable QString fSonSema, fTagKaynagi;
    mutable QByteArray fTagUtf8;
    mutable bool fSonSonuc = false, fSonVar = false;
};

// One element or attribute; a complex element holds its children as named members, in XML order.
class TXmlOge : public TXmlNesne
{
public:
    explicit TXmlOge(TDegerCinsi cinsi = TDegerCinsi::Metin) : fCinsi(cinsi) {}

    bool ListeMi() const override { return false; }

    // "element" or "attribute", case aside.
    QString OgeCinsi = QStringLiteral("element");
    bool OznitelikMi() const { return OgeCinsi.compare(QLatin1String("attribute"), Qt::CaseInsensitive) == 0; }

    TXmlOgeOzellikleri Ozellikler;
    // Each non-empty argument replaces its facet; empty ones leave it as it was.
    void OzellikleriAta(const QString &MinUzunluk, const QString &MaxUzunluk, const QString &TamUzunluk,
                        const QString &MinDeger, const QString &MaxDeger, const QString &KusuratHanesi,
                        const QString &ToplamHane, const QString &Pattern, const QString &BeyazAlan,
                        const QString &MinTekrar, const QString &MaxTekrar, const QString &Gerekli);
    void OzellikleriAta(const TXmlOgeOzellikleri &oz) { Ozellikler.Ata(oz); }

    TDegerCinsi Cinsi() const { return fCinsi; }
    // The type's name in its binding ("Ttutar_type"), empty for a node made by hand.
    QString TipAdi;
    QString VeriTipi() const;
    bool VeriTipiNumerik() const;
    // The fraction digits of the number mask: the type's own, five when it gives none.
    int KesirHanesi() const;

    // The value as its kind reads it: text, integer or date; a decimal as Currency when its type has at most four
    // fraction digits, otherwise as its exact decimal text ("1.23456789"). A number that is not there reads as 0.
    QVariant Deger() const;
    // A decimal's or integer's value exactly; 0 when there is none or it is no number.
    TOndalikSayi OndalikDeger() const;
    // The value as stored, unconverted (a decimal is held as Currency or as its exact decimal text); its text
    // decides whether a value is there at all.
    QVariant HamDeger() const { return fDeger; }
    // True when the value's text would be empty (no text, no number, no date), without making the text.
    bool DegerMetniBos() const { return MetniBos(fDeger); }
    static bool MetniBos(const QVariant &deger);
    // Stores the value. A decimal keeps a number exactly (Currency, the integer kinds, a text as OndalikOku reads
    // it; a double rounded to the type's digits by the program's rule); what is no number is kept as given and
    // reads as 0.
    void SetDeger(const QVariant &deger);
    // Takes the value from its XML text; TBildirimHatasi for a text the kind cannot read.
    void DegerYukle(const QString &metin);
    // The XML text of the value, or null when nothing is to be written.
    QVariant DegerSakla() const { return SaklaDegeri(fDeger); }
    // The XML text the given value would be written as, by this node's kind and facets.
    QVariant SaklaDegeri(const QVariant &deger) const;

    struct TUye
    {
        QString Ad;
        std::unique_ptr<TXmlNesne> Nesne;
    };
    const std::vector<TUye> &Uyeler() const { return fUyeler; }
    // Adds a child member (the tag equals the member's name); returns the child.
    TXmlNesne *UyeEkle(const QString &ad, std::unique_ptr<TXmlNesne> nesne);
    // The direct child whose tag equals the given one, case aside; the last such one; none when absent.
    TXmlNesne *Bul(const QString &OgeTag) const;
    // The member names in walk order; nothing happens for a null list.
    void PropertyListesi(QStringList *Liste) const;

    // A node below this one by member names joined with '/' ("genel/idari/vdKodu"); TBildirimHatasi naming the
    // path when it leads nowhere or to the other kind of node.
    TXmlNesne *Yol(const QString &yol) const;
    TXmlOge *Oge(const QString &yol) const;
    TXmlOgeler *Liste(const QString &yol) const;

    bool AltiBos() const override;

private:
    TDegerCinsi fCinsi;
    QVariant fDeger;
    std::vector<TUye> fUyeler;
};

// A repeating list of like elements: the container's tag is TagName, each item's OgeTagName.
class TXmlOgeler : public TXmlNesne
{
public:
    using TUretici = std::function<std::unique_ptr<TXmlOge>()>;
    explicit TXmlOgeler(TUretici uretici) : fUretici(std::move(uretici)) {}

    bool ListeMi() const override { return true; }

    QString OgeTagName;
    // The tag of a list beside this one whose block holds this list's block after its rows, as a declaration may lay
    // out a block of further rows; empty for a block of its own. Reading a text that holds the block takes the layout
    // it finds, and writing keeps it, so a text read is written back the same.
    QString KardesBlogunda;

    TXmlOge *Add();
    TXmlOge *GetItem(int Index) const { return fOgeler.at(static_cast<size_t>(Index)).get(); }
    int Count() const { return static_cast<int>(fOgeler.size()); }
    void Clear() { fOgeler.clear(); }
    // A new standalone item of the item class, for looking at its members.
    std::unique_ptr<TXmlOge> GeciciOge() const { return fUretici(); }

    bool AltiBos() const override;

private:
    TUretici fUretici;
    std::vector<std::unique_ptr<TXmlOge>> fOgeler;
};
