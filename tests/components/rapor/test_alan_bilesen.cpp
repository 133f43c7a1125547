// The field written as a binary form description holding only what differs from a new field.

#include "components/rapor/alan/BilesenYazici.h"
#include "components/rapor/alan/RaporAlani.h"

#include <QBuffer>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Rapor;
using namespace Rapor::FormAkisi;

namespace {

// The buffer has to be opened before WriteStream runs, because the field raises on a closed
// device. The result is the whole stream, signature included.
QByteArray Yaz(const TRaporAlani &a)
{
    QBuffer b;
    b.open(QIODevice::WriteOnly);
    a.WriteStream(b);
    return b.data();
}

// A short string is one length byte followed by its characters, so "Sol" gives 03 53 6F 6C. The
// length must fit that single byte, and it counts bytes, not letters.
QByteArray Kisa(const char *s)
{
    return QByteArray(1, char(qstrlen(s))) + s;
}

// What every written field starts with: the signature, the class name, then the object's name. The
// name is part of this head and so never shows up as a property.
QByteArray Bas(const char *ad)
{
    return QByteArray("TPF0") + Kisa("TRaporAlani") + Kisa(ad);
}

// Wide text is a marker, a four-byte count and two bytes per unit. The count is in UTF-16 units,
// not bytes: "ADET" has a count of 4 followed by 8 bytes. Both are copied in the machine's own
// byte order, which matches the expected stream on a little-endian host.
QByteArray Genis(const QString &s)
{
    QByteArray b(1, char(vaWString));
    const qint32 n = qint32(s.size());
    b.append(reinterpret_cast<const char *>(&n), 4);
    for (QChar c : s) {
        const quint16 u = c.unicode();
        b.append(reinterpret_cast<const char *>(&u), 2);
    }
    return b;
}

// The first zero ends the property list, the second the list of children. The length is passed
// because a plain literal would be cut at its first zero.
const QByteArray Son("\0\0", 2);

} // namespace

// Pins the defaults: if a new field's value and the default in its property list drift apart,
// extra bytes appear between head and end.
TEST(BilesenYazici, YeniAlanOzelliksizYazilir)
{
    TRaporAlani a;
    a.setObjectName("RaporAlani1");
    EXPECT_EQ(Yaz(a), Bas("RaporAlani1") + Son);
}

// Each row changes one property and expects exactly that one between head and end, so a setter
// that also disturbs another written property fails here too.
TEST(BilesenYazici, TekOzellikFarki)
{
    struct TDurum
    {
        const char *Ad;
        std::function<void(TRaporAlani &)> Degistir;
        QByteArray Beklenen;
    };
    // The rows also cover the value forms. An integer takes the smallest width that holds it: 90
    // is marker 2 and one byte, while 300 is 0x012C, so marker 3 and then 2C 01, low byte first. A
    // colour with a name is written as an identifier; 0x123456 has none and goes out as a
    // four-byte integer.
    const QList<TDurum> durumlar = {
        {"Metin", [](TRaporAlani &a) { a.setMetin("ADET"); }, Kisa("Metin") + Genis("ADET")},
        {"Metin Türkçe", [](TRaporAlani &a) { a.setMetin("İNDİRİMLER"); }, Kisa("Metin") + Genis("İNDİRİMLER")},
        {"MetinYonu", [](TRaporAlani &a) { a.setMetinYonu(90); }, Kisa("MetinYonu") + QByteArray("\x02\x5A", 2)},
        {"GrupNo 300", [](TRaporAlani &a) { a.setGrupNo(300); }, Kisa("GrupNo") + QByteArray("\x03\x2C\x01", 3)},
        {"Enabled", [](TRaporAlani &a) { a.setEnabled(false); }, Kisa("Enabled") + QByteArray(1, char(vaFalse))},
        {"Alignment", [](TRaporAlani &a) { a.setAlignment(taCenter); },
         Kisa("Alignment") + QByteArray(1, char(vaIdent)) + Kisa("taCenter")},
        {"CerceveSol", [](TRaporAlani &a) { a.setCerceveSol(true); }, Kisa("CerceveSol") + QByteArray(1, char(vaTrue))},
        {"GolgeRengi", [](TRaporAlani &a) { a.setGolgeRengi(clTeal); },
         Kisa("GolgeRengi") + QByteArray(1, char(vaIdent)) + Kisa("clTeal")},
        {"Cerceve3DMat sayı", [](TRaporAlani &a) { a.setCerceve3DMat(0x123456); },
         Kisa("Cerceve3DMat") + QByteArray("\x04\x56\x34\x12\x00", 5)},
        {"Zemin rengi",
         [](TRaporAlani &a) {
             // Only the colour differs from a new field's background, so one dotted name is
             // written and the other member is left out.
             a.setZemin({0x808000, 0});
         },
         Kisa("Zemin.Color") + QByteArray(1, char(vaIdent)) + Kisa("clTeal")},
        {"Cizgi genişliği",
         [](TRaporAlani &a) {
             // The other three values equal those of a new field's line, which is why Cizgi.Width
             // stands alone in the expected bytes.
             a.setCizgi({clBlack, 4, 0, 2});
         },
         Kisa("Cizgi.Width") + QByteArray("\x02\x02", 2)},
        {"Sol", [](TRaporAlani &a) { a.setSol(10.58f); },
         Kisa("Sol") + QByteArray(1, char(vaExtended)) + Extended(double(10.58f))},
        {"HarfTipi", [](TRaporAlani &a) { a.setHarfTipi(htBuyukHarf); }, Kisa("HarfTipi") + QByteArray("\x02\x01", 2)},
    };
    for (const TDurum &d : durumlar) {
        // A new field for each row keeps one row's change out of the next.
        TRaporAlani a;
        a.setObjectName("A");
        d.Degistir(a);
        EXPECT_EQ(Yaz(a), Bas("A") + d.Beklenen + Son) << d.Ad;
    }
}

TEST(BilesenYazici, YaziTipiRengiFarki)
{
    TRaporAlani a;
    a.setObjectName("Ortak1");
    a.setYaziTipiRengi(clTeal);
    // Unlike the background and the line, the font goes out whole as soon as one part of it
    // differs: charset, height, name and style follow along with the colour. The height byte F5 is
    // signed and means -11. An empty style set is its marker and a single zero byte.
    const QByteArray beklenen = Bas("Ortak1") + Kisa("YaziTipi.Charset") + QByteArray(1, char(vaIdent)) +
                                Kisa("DEFAULT_CHARSET") + Kisa("YaziTipi.Color") + QByteArray(1, char(vaIdent)) +
                                Kisa("clTeal") + Kisa("YaziTipi.Height") + QByteArray("\x02\xF5", 2) +
                                Kisa("YaziTipi.Name") + Genis("Arial") + Kisa("YaziTipi.Style") +
                                QByteArray(1, char(vaSet)) + QByteArray(1, '\0') + Son;
    EXPECT_EQ(Yaz(a), beklenen);

    // Bold as well: the style set names its member.
    QFont f = a.YaziTipi();
    // YaziTipi is changed on a copy, so the bold font must be set back. Set members are short
    // strings, and an empty one (the zero byte) closes the set.
    f.setBold(true);
    a.setYaziTipi(f);
    EXPECT_TRUE(Yaz(a).contains(QByteArray(1, char(vaSet)) + Kisa("fsBold") + QByteArray(1, '\0')));
}

// The order in the stream comes from the property list, not from the order of the calls: HarfTipi
// is set first yet written last. The text is written as stored, already in upper case.
TEST(BilesenYazici, HarfTipiListeninSonunda)
{
    TRaporAlani a;
    a.setObjectName("B");
    a.setHarfTipi(htBuyukHarf);
    a.setMetin("adet");
    EXPECT_EQ(Yaz(a), Bas("B") + Kisa("Metin") + Genis("ADET") + Kisa("HarfTipi") + QByteArray("\x02\x01", 2) + Son);
}

TEST(BilesenYazici, ExtendedSayilar)
{
    // 1.0: mantissa 0x8000000000000000, exponent 16383.
    EXPECT_EQ(Extended(1.0), QByteArray("\0\0\0\0\0\0\0\x80\xFF\x3F", 10));
    // Zero needs its own case, since it has no leading one bit to put in the mantissa: all ten
    // bytes are zero.
    EXPECT_EQ(Extended(0.0), QByteArray(10, '\0'));
    // Same mantissa as 1.0. The exponent is 16384 (0x4000), and the sign bit makes it 0xC000,
    // stored as 00 C0.
    EXPECT_EQ(Extended(-2.0), QByteArray("\0\0\0\0\0\0\0\x80\x00\xC0", 10));
    // Going to ten bytes and back must keep the value, for negative and very small numbers as
    // well.
    for (double v : {10.58, -0.001, 123456.789, 1e-300})
        EXPECT_DOUBLE_EQ(ExtendedOku(Extended(v)), v);
}

// The buffer is deliberately left unopened: writing must raise rather than return as if the field
// had been saved.
TEST(BilesenYazici, KapaliAkisHataVerir)
{
    TRaporAlani a;
    QBuffer b;
    EXPECT_THROW(a.WriteStream(b), std::runtime_error);
}

// ---- the writer's machinery on a small form: a collection, references, a method, an ancestor ----------------

namespace {

// Describes one property by a getter that takes the base type. Without a default the value
// VarsayilanYok stands in; adlar holds the names of an enumeration, indexed by its value.
TOzellikBilgisi Ozellik(const char *ad, TTurTipi tur, std::function<QVariant(const TKalici &)> deger,
                        qint64 varsayilan = VarsayilanYok, QStringList adlar = {})
{
    TOzellikBilgisi o;
    o.Ad = ad;
    o.Tur = tur;
    o.Deger = std::move(deger);
    o.Varsayilan = varsayilan;
    o.Adlar = std::move(adlar);
    return o;
}

// Serves both kinds of object property. A component such as Kaynak is written as a name, a
// collection such as Sutunlar with its contents in place. The getter may return null, as for a
// table without a source.
TOzellikBilgisi NesneOzelligi(const char *ad, std::function<const TKalici *(const TKalici &)> nesne)
{
    TOzellikBilgisi o;
    o.Ad = ad;
    o.Tur = TTurTipi::tkClass;
    o.Nesne = std::move(nesne);
    return o;
}

// The width's default of 64 appears twice, in the member and in its description. They must stay
// equal, or an untouched column would be written. The casts in the getters hold only while a
// description is used on an object of its own type.
struct TSutun : TKalici
{
    QString Baslik;
    qint64 Genislik = 64;
    bool Gorunur = true;
    QString SinifAdi() const override { return "TSutun"; }
    QList<TOzellikBilgisi> Ozellikler() const override
    {
        return {
            Ozellik("Baslik", TTurTipi::tkString,
                    [](const TKalici &k) { return static_cast<const TSutun &>(k).Baslik; }),
            Ozellik(
                "Genislik", TTurTipi::tkInteger,
                [](const TKalici &k) { return static_cast<const TSutun &>(k).Genislik; }, 64),
            Ozellik("Gorunur", TTurTipi::tkEnumeration,
                    [](const TKalici &k) { return qint64(static_cast<const TSutun &>(k).Gorunur); }, 1,
                    {"False", "True"}),
        };
    }
};

// Columns are held by pointer, so the reference Ekle returns stays valid when the list grows.
// Ogeler hands out bare pointers in list order; ownership stays here.
struct TSutunlar : TKalici
{
    std::vector<std::unique_ptr<TSutun>> Liste;
    TSutun &Ekle(const QString &baslik)
    {
        Liste.push_back(std::make_unique<TSutun>());
        Liste.back()->Baslik = baslik;
        return *Liste.back();
    }
    QString SinifAdi() const override { return "TSutunlar"; }
    QStringList TabanSiniflar() const override { return {"TCollection", "TPersistent"}; }
    QList<TOzellikBilgisi> Ozellikler() const override { return {}; }
    bool KoleksiyonMu() const override { return true; }
    QList<const TKalici *> Ogeler() const override
    {
        QList<const TKalici *> l;
        for (const auto &s : Liste)
            l << s.get();
        return l;
    }
};

struct TKaynak : TBilesen
{
    // The stream carries this name, not the C++ type's, so the expected bytes say TVeriKaynagi.
    QString SinifAdi() const override { return "TVeriKaynagi"; }
    QList<TOzellikBilgisi> Ozellikler() const override { return {}; }
};

struct TTablo : TBilesen
{
    QString Baslik;
    const TBilesen *Kaynak = nullptr;
    TSutunlar Sutunlar;
    quint32 Renk = 0xFF000005; // clWindow
    QString OnCiz;
    QString SinifAdi() const override { return "TTablo"; }
    QList<TOzellikBilgisi> Ozellikler() const override
    {
        // The getter and the default go through the same signed 32-bit cast, so 0xFF000005 is
        // -16777211 on both sides and compares equal. Casting only one of them would make the
        // default colour look changed.
        TOzellikBilgisi renk = Ozellik(
            "Renk", TTurTipi::tkInteger,
            [](const TKalici &k) { return qint64(qint32(static_cast<const TTablo &>(k).Renk)); },
            qint64(qint32(0xFF000005)));
        // Goes back to the unsigned value before the name is looked up.
        renk.TamsayiAdi = [](qint64 v) { return RenkAdi(quint32(v)); };
        return {
            Ozellik("Baslik", TTurTipi::tkString,
                    [](const TKalici &k) { return static_cast<const TTablo &>(k).Baslik; }),
            NesneOzelligi("Kaynak", [](const TKalici &k) { return static_cast<const TTablo &>(k).Kaynak; }),
            NesneOzelligi("Sutunlar", [](const TKalici &k) { return &static_cast<const TTablo &>(k).Sutunlar; }),
            renk,
            Ozellik("OnCiz", TTurTipi::tkMethod, [](const TKalici &k) { return static_cast<const TTablo &>(k).OnCiz; }),
        };
    }
};

struct TFormum : TBilesen
{
    QString Caption;
    QString SinifAdi() const override { return "TFormum"; }
    QStringList TabanSiniflar() const override { return {"TForm", "TComponent", "TPersistent"}; }
    QList<TOzellikBilgisi> Ozellikler() const override
    {
        return {Ozellik("Caption", TTurTipi::tkString,
                        [](const TKalici &k) { return static_cast<const TFormum &>(k).Caption; })};
    }
};

// A form with a data source and a table of two columns that shows that source.
struct TOrnekForm
{
    // The owner, child and source pointers point into this same object, so a copy would still
    // refer to the original. Build it in place. The order of Cocuklar is the order in which the
    // children are written.
    TFormum Form;
    TKaynak Kaynak;
    TTablo Tablo;
    TOrnekForm()
    {
        Form.Ad = "Form1";
        Form.Caption = "Raporlar";
        Kaynak.Ad = "Kaynak1";
        Kaynak.Sahip = &Form;
        Tablo.Ad = "Tablo1";
        Tablo.Sahip = &Form;
        Tablo.Kaynak = &Kaynak;
        Tablo.Sutunlar.Ekle("Kod");
        Tablo.Sutunlar.Ekle("Ünvan").Genislik = 200;
        Tablo.OnCiz = "Tablo1Ciz";
        Form.Cocuklar = {&Kaynak, &Tablo};
    }
};

// Writes a component without the signature that WriteStream puts in front. With no ancestor,
// values are measured against their defaults. Bosalt must come before the bytes are read from
// tampon.
QByteArray BilesenBaytlari(const TBilesen &b, const TBilesen *ata = nullptr)
{
    QBuffer tampon;
    tampon.open(QIODevice::WriteOnly);
    TFormYazici y(tampon);
    TOzellikYazici w(y);
    w.BilesenYaz(b, ata);
    y.Bosalt();
    return tampon.data();
}

// Holds for -128 to 127 only; 200 needs the two-byte form and is spelled out where it is expected.
QByteArray Tamsayi8(int v)
{
    return QByteArray(1, char(vaInt8)) + QByteArray(1, char(v));
}

QByteArray Bayt(int b)
{
    return QByteArray(1, char(b));
}

// Colour names, component references and handler names all share this form.
QByteArray Tanim(const char *ad)
{
    return Bayt(vaIdent) + Kisa(ad);
}

} // namespace

TEST(BilesenYazici, KoleksiyonVeBasvuruBaytlari)
{
    TOrnekForm f;
    // The table's colour has its default and is left out; the second column's width and the reference are written.
    const QByteArray sutunlar = Kisa("Sutunlar") + Bayt(vaCollection) +                       //
                                Bayt(vaList) + Kisa("Baslik") + Genis("Kod") + Bayt(vaNull) + //
                                Bayt(vaList) + Kisa("Baslik") + Genis("Ünvan") + Kisa("Genislik") +
                                QByteArray("\x03\xC8\x00", 3) + Bayt(vaNull) + Bayt(vaNull);
    // The source and the table end with two zeros each, for properties and children. The form's
    // own property list ends before its first child, and the last zero closes its list of
    // children.
    const QByteArray beklenen = Kisa("TFormum") + Kisa("Form1") + Kisa("Caption") + Genis("Raporlar") + Bayt(vaNull) +
                                Kisa("TVeriKaynagi") + Kisa("Kaynak1") + Bayt(vaNull) + Bayt(vaNull) + //
                                Kisa("TTablo") + Kisa("Tablo1") + Kisa("Kaynak") + Tanim("Kaynak1") + sutunlar +
                                Kisa("OnCiz") + Tanim("Tablo1Ciz") + Bayt(vaNull) + Bayt(vaNull) + //
                                Bayt(vaNull);
    EXPECT_EQ(BilesenBaytlari(f.Form), beklenen);

    // Colours by name, a hidden column, a method given no name: the nil marker is written only against an ancestor
    // that had one.
    f.Tablo.Renk = 0x808000;
    // Visible is the default, so the flag appears only once it is turned off, and then as a bare
    // false marker rather than a name.
    f.Tablo.Sutunlar.Liste[0]->Gorunur = false;
    const QByteArray b = BilesenBaytlari(f.Form);
    EXPECT_TRUE(b.contains(Kisa("Renk") + Tanim("clTeal")));
    EXPECT_TRUE(b.contains(Kisa("Baslik") + Genis("Kod") + Kisa("Gorunur") + Bayt(vaFalse) + Bayt(vaNull)));
}

TEST(BilesenYazici, BasvuruAdlari)
{
    TOrnekForm f;
    QBuffer tampon;
    TFormYazici y(tampon);
    TOzellikYazici w(y);
    // Names are relative to this root: its own components need no prefix, others get their owner's
    // name in front. The buffer can stay closed, as only names are built here.
    w.LookupRoot = &f.Form;
    TFormum modul;
    modul.Ad = "VeriModulu";
    TKaynak uzak, adsizSahipli, yalniz;
    uzak.Ad = "Kaynak9";
    uzak.Sahip = &modul;
    adsizSahipli.Sahip = &modul;
    yalniz.Ad = "Tek";
    // A frame owned by the form, and a source owned by the frame.
    TFormum cerceve;
    cerceve.Ad = "Cerceve1";
    cerceve.Sahip = &f.Form;
    TKaynak icteki;
    icteki.Ad = "Ic";
    icteki.Sahip = &cerceve;
    EXPECT_EQ(w.ReferansAdi(f.Kaynak), "Kaynak1");
    EXPECT_EQ(w.ReferansAdi(f.Form), "Owner");
    EXPECT_EQ(w.ReferansAdi(uzak), "VeriModulu.Kaynak9");
    EXPECT_EQ(w.ReferansAdi(icteki), "Cerceve1.Ic");
    EXPECT_EQ(w.ReferansAdi(yalniz), "Tek.Owner");
    EXPECT_EQ(w.ReferansAdi(adsizSahipli), "");

    // A reference to a component of another module is written by that module's name.
    f.Tablo.Kaynak = &uzak;
    EXPECT_TRUE(BilesenBaytlari(f.Form).contains(Kisa("Kaynak") + Tanim("VeriModulu.Kaynak9")));
    // A reference to a component without any name is left out.
    f.Tablo.Kaynak = &adsizSahipli;
    // The length byte keeps this search exact: "Kaynak" is preceded by 6 and the source's own name
    // "Kaynak1" by 7, so that name cannot match.
    EXPECT_FALSE(BilesenBaytlari(f.Form).contains(Kisa("Kaynak")));
}

TEST(BilesenYazici, AtadanFarkliOlanYazilir)
{
    // Two separate forms, so the two tables point at different source objects. The reference still
    // counts as unchanged, because both sources are named Kaynak1 within their own form.
    TOrnekForm ata, torun;
    // Unchanged from the ancestor: the children are marked inherited and carry no property.
    const QByteArray ayni = Kisa("TFormum") + Kisa("Form1") + Bayt(vaNull) +                                    //
                            Bayt(0xF1) + Kisa("TVeriKaynagi") + Kisa("Kaynak1") + Bayt(vaNull) + Bayt(vaNull) + //
                            Bayt(0xF1) + Kisa("TTablo") + Kisa("Tablo1") + Bayt(vaNull) + Bayt(vaNull) +        //
                            Bayt(vaNull);
    EXPECT_EQ(BilesenBaytlari(torun.Form, &ata.Form), ayni);

    // One column wider: the whole collection is written again, nothing else; a caption taken back to empty and a
    // handler removed are written as what they now are.
    torun.Tablo.Sutunlar.Liste[0]->Genislik = 80;
    // Against an ancestor that has a caption, empty text is a real difference and is written with
    // a count of 0. Left out, it would read as inherited.
    torun.Form.Caption.clear();
    torun.Tablo.OnCiz.clear();
    const QByteArray farkli = Kisa("TFormum") + Kisa("Form1") + Kisa("Caption") + Genis("") + Bayt(vaNull) +      //
                              Bayt(0xF1) + Kisa("TVeriKaynagi") + Kisa("Kaynak1") + Bayt(vaNull) + Bayt(vaNull) + //
                              Bayt(0xF1) + Kisa("TTablo") + Kisa("Tablo1") + Kisa("Sutunlar") + Bayt(vaCollection) +
                              Bayt(vaList) + Kisa("Baslik") + Genis("Kod") + Kisa("Genislik") + Tamsayi8(80) +
                              Bayt(vaNull) + Bayt(vaList) + Kisa("Baslik") + Genis("Ünvan") + Kisa("Genislik") +
                              QByteArray("\x03\xC8\x00", 3) + Bayt(vaNull) + Bayt(vaNull) + Kisa("OnCiz") +
                              Bayt(vaNil) + Bayt(vaNull) + Bayt(vaNull) + //
                              Bayt(vaNull);
    EXPECT_EQ(BilesenBaytlari(torun.Form, &ata.Form), farkli);

    // The table shows another source than the ancestor's: the reference is written.
    TKaynak ikinci;
    ikinci.Ad = "Kaynak2";
    ikinci.Sahip = &torun.Form;
    // The width returns to the ancestor's value, so the columns no longer differ. The new source
    // is not among the form's children, so it shows up only as a name.
    torun.Tablo.Sutunlar.Liste[0]->Genislik = 64;
    torun.Tablo.Kaynak = &ikinci;
    EXPECT_TRUE(BilesenBaytlari(torun.Form, &ata.Form).contains(Kisa("Tablo1") + Kisa("Kaynak") + Tanim("Kaynak2")));
}
