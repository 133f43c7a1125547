#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <cstdint>
#include <functional>

class QIODevice;

namespace Rapor {

// The binary form-description format of the layouts ("TPF0" streams): value markers and the writer of names and
// values in that format.
namespace FormAkisi {

enum TDegerTipi : quint8 {
    vaNull = 0,
    vaList = 1,
    vaInt8 = 2,
    vaInt16 = 3,
    vaInt32 = 4,
    vaExtended = 5,
    vaString = 6,
    vaIdent = 7,
    vaFalse = 8,
    vaTrue = 9,
    vaBinary = 10,
    vaSet = 11,
    vaLString = 12,
    vaNil = 13,
    vaCollection = 14,
    vaSingle = 15,
    vaCurrency = 16,
    vaDate = 17,
    vaWString = 18,
    vaInt64 = 19
};

// The ten bytes of an 80-bit extended float, little-endian.
QByteArray Extended(double deger);
double ExtendedOku(const QByteArray &onBayt);

// The name of a colour the layouts know by name ("clTeal", "clWindowText"); empty for any other value.
QString RenkAdi(quint32 renk);
// The name of a character set ("DEFAULT_CHARSET", "TURKISH_CHARSET"); empty for any other value.
QString KarakterSetiAdi(quint8 deger);

class TFormYazici
{
public:
    explicit TFormYazici(QIODevice &akis) : fAkis(akis) {}
    void KisaMetin(const QString &metin);
    void Ad(const QString &yol) { KisaMetin(yol); }
    void Tamsayi(qint64 deger);
    // An identifier; True, False, nil and Null have markers of their own.
    void Tanimlayici(const QString &ad);
    void Reel(double deger);
    void GenisMetin(const QString &metin);
    void Kume(const QStringList &uyeler);
    // A character of the code page as a one-character string.
    void Karakter(QChar c);
    void Degisken(const QVariant &deger);
    void Bayt(quint8 b) { fTampon.append(char(b)); }
    // Writes what is buffered; raises when the stream refuses it.
    void Bosalt();

private:
    QIODevice &fAkis;
    QByteArray fTampon;
};

// ---- what the property writer reads of an object ----

// The kinds of published properties, as the writer tells them apart.
enum class TTurTipi : quint8 {
    tkInteger,
    tkChar,
    tkEnumeration,
    tkSet,
    tkWChar,
    tkFloat,
    tkInt64,
    tkString,
    tkMethod,
    tkVariant,
    tkInterface,
    tkClass
};

// An ordinal property without a declared default.
inline constexpr qint64 VarsayilanYok = qint64(INT32_MIN);

class TKalici;
class TBilesen;

// One published property: its kind, getter and setter, stored test and default. Values: ordinals (integer,
// character, enumeration, set as a bit mask) as qint64, floats as double, strings as QString, a method as the
// name it is published under (empty: none assigned), a variant as it is; class and interface values as objects.
struct TOzellikBilgisi
{
    QString Ad;
    TTurTipi Tur = TTurTipi::tkInteger;
    std::function<QVariant(const TKalici &)> Deger;
    std::function<const TKalici *(const TKalici &)> Nesne;
    bool Okunur = true, Yazilir = true;
    // Empty: always stored.
    std::function<bool(const TKalici &)> Saklanir;
    qint64 Varsayilan = VarsayilanYok;
    // Names of the enumeration's values or of the set's elements, by ordinal.
    QStringList Adlar;
    // The identifier of an integer value (colours, character sets); empty when the value has none.
    std::function<QString(qint64)> TamsayiAdi;
};

// An object the writer can stream: its class, its published properties in type-information order, and its
// data outside them.
class TKalici
{
public:
    virtual ~TKalici() = default;
    virtual QString SinifAdi() const = 0;
    // The classes it derives from, nearest first.
    virtual QStringList TabanSiniflar() const { return {}; }
    bool SinifindanMi(const QString &sinif) const { return SinifAdi() == sinif || TabanSiniflar().contains(sinif); }
    virtual QList<TOzellikBilgisi> Ozellikler() const = 0;
    virtual const TBilesen *BilesenMi() const { return nullptr; }
    // A collection: its items in order.
    virtual bool KoleksiyonMu() const { return false; }
    virtual QList<const TKalici *> Ogeler() const { return {}; }
    // A font: whether it equals another (name, size, character set, colour, orientation, pitch, style).
    virtual bool YaziTipiMi() const { return false; }
    virtual bool AyniYaziTipi(const TKalici &) const { return false; }
};

// A component: named, owned, and possibly a sub-component (streamed inside its owner's property).
class TBilesen : public TKalici
{
public:
    const TBilesen *BilesenMi() const override { return this; }
    QString Ad;
    const TBilesen *Sahip = nullptr;
    bool AltBilesen = false;
    // The components it owns, written as its children.
    QList<const TBilesen *> Cocuklar;
};

// Writes published properties in the form format: only what differs from the default or from the ancestor, nested
// objects as dotted paths, collections, and components as references by name.
class TOzellikYazici
{
public:
    explicit TOzellikYazici(TFormYazici &yazici) : Yazici(yazici) {}
    TFormYazici &Yazici;
    const TKalici *Ancestor = nullptr;
    const TBilesen *Root = nullptr, *RootAncestor = nullptr, *LookupRoot = nullptr;
    // The method-name handler: the name to write for a method, empty to take the published one.
    std::function<QString(const QString &)> YontemAdi;

    // One property: its path (prefix + name) and value, or nothing when it holds its default.
    void OzellikYaz(const TKalici &nesne, const TOzellikBilgisi &ozellik, const QString &onEk,
                    const TKalici *referansYaziTipi = nullptr);
    // Every stored published property of the object, in order.
    void OzellikleriYaz(const TKalici &nesne, const QString &onEk, const TKalici *referansYaziTipi = nullptr);
    void KoleksiyonYaz(const TKalici &koleksiyon);
    // Whether the property holds its default: the ancestor's value when there is an ancestor, else the declared one.
    bool VarsayilanMi(const TKalici &nesne, const TOzellikBilgisi &ozellik) const;
    // How a component is named from the lookup root ("Button1", "Owner", "Form2.Button1"); empty when it cannot be.
    QString ReferansAdi(const TBilesen &bilesen) const;
    // A component with its class name, name, properties and children; ata is its ancestor (nullptr: none).
    void BilesenYaz(const TBilesen &bilesen, const TBilesen *ata = nullptr);

private:
    bool AtaGecerli() const;
    void SinifYaz(const TKalici &nesne, const TOzellikBilgisi &ozellik, const QString &yol,
                  const TKalici *referansYaziTipi);
};

// Two collections are equal when every item streams to the same bytes.
bool KoleksiyonlarEsit(const TKalici &a, const TKalici &b);

} // namespace FormAkisi

} // namespace Rapor
