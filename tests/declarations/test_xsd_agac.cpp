// The binding engine's element tree the adaptor reads from a schema at run time: facets climbing from types into elements,
// occurrence passed on by sequences, includes read once, paths and names; and the authority's own schema.
#include "declarations/xsd/VelnaXMLAdaptor.h"
#include "tests/support/PaylasilanDosya.h"

#include "common/Currency.h"

#include <QDate>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <functional>
#include <optional>

using namespace XsdAdaptor;
using namespace Qt::StringLiterals;

namespace {

QString veri(const QString &ad)
{
    return QStringLiteral(PELORIN_TEST_VERI "/xsdadaptor/") + ad;
}

QString yetkili(const QString &ad)
{
    return PaylasilanDosya(u"authority/"_s + ad);
}

struct Agac
{
    QObject kap;
    TVelnaXmlAdaptor a;
    QStringList mesajlar;
    explicit Agac(const QString &dosya, const QString &element = QString())
    {
        a.AnaKontrol = &kap;
        a.DosyaAdi = dosya;
        a.Element = element;
        a.MesajGoster = [this](const QString &b, const QString &m) { mesajlar << b + u": "_s + m; };
        a.SetAktif(true);
    }
};

} // namespace

TEST(XsdAgac, FacetsClimbFromTypesIntoTheirElements)
{
    Agac t(veri(u"agac.xsd"_s));
    ASSERT_TRUE(t.a.Aktif());
    TXmlOge *kok = t.a.Oge();
    ASSERT_TRUE(kok);
    EXPECT_EQ(kok->TagName, u"beyanname"_s);

    TXmlOge *kod = t.a.AlanOgesi(u"kod"_s);
    ASSERT_TRUE(kod);
    EXPECT_TRUE(kod->Uyeler().empty()) << "the simple type leaves no member behind";
    EXPECT_EQ(kod->TipAdi, u"kod10_type"_s);
    EXPECT_EQ(kod->Ozellikler.MinTekrar, u"0"_s);
    EXPECT_EQ(kod->Ozellikler.TamUzunluk, u"10"_s);
    EXPECT_EQ(kod->Cinsi(), TDegerCinsi::Metin);
    EXPECT_FALSE(kod->OznitelikMi());

    // a restriction of a restriction keeps its own facet and inherits the others
    TXmlOge *tutar = t.a.AlanOgesi(u"tutar"_s);
    ASSERT_TRUE(tutar);
    EXPECT_EQ(tutar->Ozellikler.MaxUzunluk, u"10"_s);
    EXPECT_EQ(tutar->Ozellikler.KusuratHanesi, u"2"_s);
    EXPECT_EQ(tutar->Cinsi(), TDegerCinsi::Ondalik);
    EXPECT_EQ(tutar->VeriTipi(), u"extended"_s);

    // an inclusive bound of 0 gives way to the exclusive one; a bound of 0 is none
    EXPECT_EQ(t.a.AlanOgesi(u"sinirli"_s)->Ozellikler.MaxDeger, u"100"_s);
    EXPECT_EQ(t.a.AlanOgesi(u"sinirli"_s)->Ozellikler.MinDeger, QString());
}

TEST(XsdAgac, OccurrenceOfGroupsAndRepeats)
{
    Agac t(veri(u"agac.xsd"_s));
    TXmlOge *kok = t.a.Oge();
    struct Satir
    {
        const char16_t *yol;
        const char16_t *minOccurs;
        const char16_t *maxOccurs;
    } const satirlar[] = {
        // an optional sequence passes its occurrence on, an optional choice keeps it
        {u"grupSira\\a1", u"0", u""},     {u"grupSira\\a2", u"0", u""}, {u"grupSecim\\b1", u"", u""},
        {u"grupSecim\\b2", u"", u""},     {u"vergiNo", u"", u""},
        // a repeat among other elements is one element: only a container of one repeat is a list
        {u"satirlar", u"", u"unbounded"},
    };
    for (const Satir &s : satirlar) {
        const QString yol = QString::fromUtf16(s.yol);
        TXmlOge *o = t.a.AlanOgesi(yol);
        ASSERT_TRUE(o) << qPrintable(yol);
        EXPECT_EQ(o->Ozellikler.MinTekrar, QString::fromUtf16(s.minOccurs)) << qPrintable(yol);
        EXPECT_EQ(o->Ozellikler.MaxTekrar, QString::fromUtf16(s.maxOccurs)) << qPrintable(yol);
        EXPECT_EQ(o->Ozellikler.Zorunlu(), QString::fromUtf16(s.minOccurs).isEmpty()) << qPrintable(yol);
    }
    // only elements and attributes remain, in schema order, the attribute after the sequence
    QStringList adlar;
    int elemanlar = 0;
    for (const TXmlOge::TUye &u : kok->Uyeler()) {
        adlar << u.Ad;
        elemanlar += u.Nesne->ListeMi() || !u.Nesne->OgeMi()->OznitelikMi();
    }
    EXPECT_EQ(adlar, (QStringList{u"kod"_s, u"tutar"_s, u"sinirli"_s, u"vergiNo"_s, u"satirlar"_s, u"grupSira"_s,
                                  u"grupSecim"_s, u"genel"_s, u"kendi"_s, u"kodVer"_s}));
    TXmlOge *kodVer = t.a.AlanOgesi(u"kodVer"_s);
    EXPECT_TRUE(kodVer->OznitelikMi());
    EXPECT_EQ(kodVer->Ozellikler.Gerekli, u"required"_s);
    EXPECT_EQ(elemanlar, 9);
}

TEST(XsdAgac, PathsAndNames)
{
    Agac t(veri(u"agac.xsd"_s));
    TXmlOge *kok = t.a.Oge();
    EXPECT_EQ(t.a.Alan(u"VERGINO"_s), t.a.Alan(u"vergiNo"_s));
    ASSERT_TRUE(t.a.Alan(u"vergiNo"_s));
    struct Satir
    {
        const char16_t *yol;
        bool bulunur;
    } const satirlar[] = {
        {u"genel\\idari\\vdKodu", true},
        {u"genel/idari\\vdKodu", true},
        {u" genel \\\\ idari \\ vdKodu ", true},
        {u"GENEL\\IDARI\\VDKODU", true},
        // a path with '/' alone is one tag
        {u"genel/idari/vdKodu", false},
        {u"genel\\yok\\vdKodu", false},
        {u"vergiNo", true},
    };
    for (const Satir &s : satirlar)
        EXPECT_EQ(t.a.Alan(QString::fromUtf16(s.yol)) != nullptr, s.bulunur) << qPrintable(QString::fromUtf16(s.yol));
    TXmlNesne *vd = t.a.Alan(u"genel\\idari\\vdKodu"_s);
    EXPECT_EQ(t.a.TamYol(vd), u"genel\\idari\\vdKodu"_s);
    EXPECT_EQ(t.a.XmlKontrolAdi(vd), u"xml_genel_idari_vdKodu"_s);
    EXPECT_EQ(t.a.XmlKontrolAdi(t.a.Alan(u"genel"_s)), u"xml_beyanname_genel"_s);
    EXPECT_EQ(t.a.TamYol(kok), QString());
    EXPECT_FALSE(t.a.Alan_Yaz(u"genel\\yok"_s, 1));
    EXPECT_TRUE(t.a.Alan_Oku(u"genel\\yok"_s).isNull());
    EXPECT_TRUE(t.a.Alan_Yaz(u"vergiNo"_s, u"123"_s));
    EXPECT_EQ(t.a.Alan_Oku(u"VERGINO"_s).toString(), u"123"_s);
}

TEST(XsdAgac, IncludesAreReadOnceAndRecursiveTypesEnd)
{
    Agac t(veri(u"agac.xsd"_s));
    // the type file includes itself: read once, after the main file
    const QStringList dosyalar = t.a.SemaDosyalari();
    ASSERT_EQ(dosyalar.size(), 2);
    EXPECT_TRUE(dosyalar.at(0).endsWith(u"/agac.xsd"_s));
    EXPECT_TRUE(dosyalar.at(1).endsWith(u"/agac_tipler.xsd"_s));
    // an element of a type that holds itself stops at the first repetition
    TXmlOge *ic = t.a.AlanOgesi(u"kendi\\ic"_s);
    ASSERT_TRUE(ic);
    EXPECT_TRUE(ic->Uyeler().empty());
    EXPECT_TRUE(t.mesajlar.isEmpty()) << t.mesajlar.join(u'\n').toStdString();
}

TEST(XsdAgac, ActivationMessagesAndDeactivation)
{
    {
        Agac t(veri(u"yok.xsd"_s));
        EXPECT_FALSE(t.a.Aktif());
        ASSERT_EQ(t.mesajlar.size(), 1);
        EXPECT_TRUE(t.mesajlar.at(0).endsWith(u"yok.xsd\" isimli dosya mevcut değil."_s));
    }
    {
        TVelnaXmlAdaptor a;
        QStringList m;
        a.MesajGoster = [&](const QString &, const QString &s) { m << s; };
        a.DosyaAdi = veri(u"agac.xsd"_s);
        a.SetAktif(true);
        EXPECT_FALSE(a.Aktif());
        ASSERT_EQ(m.size(), 1);
        EXPECT_TRUE(m.at(0).startsWith(u"Ana kontrol bağlanmamış."_s));
    }
    {
        Agac t(veri(u"agac.xsd"_s), u"yokEleman"_s);
        EXPECT_TRUE(t.a.Aktif());
        EXPECT_EQ(t.a.Oge(), nullptr);
        ASSERT_EQ(t.mesajlar.size(), 1);
        EXPECT_TRUE(t.mesajlar.at(0).contains(u"Element düğümü otomatik tespit edilemedi."_s));
    }
    Agac t(veri(u"agac.xsd"_s));
    int pasif = 0;
    QObject::connect(&t.a, &TVelnaXmlAdaptor::OnSemaPasif, [&] { ++pasif; });
    TXmlOge *once = t.a.Oge();
    t.a.SetAktif(true); // already active: nothing
    EXPECT_EQ(t.a.Oge(), once);
    t.a.SetAktif(false);
    EXPECT_FALSE(t.a.Aktif());
    EXPECT_EQ(t.a.Oge(), nullptr);
    EXPECT_EQ(pasif, 1);
}

TEST(XsdAgac, TheAuthoritysWithholdingSchema)
{
    const QString dosya = yetkili(u"MUHSGK_21.xsd"_s);
    PAYLASILAN_DOSYA_GEREKIR(u"authority/MUHSGK_21.xsd"_s);
    Agac t(dosya, u"beyanname"_s);
    ASSERT_TRUE(t.a.Aktif());
    EXPECT_EQ(t.a.SemaDosyalari().size(), 2) << "EBYN.xsd through the include, beside the including file";
    struct Satir
    {
        const char16_t *yol;
        // a member of the list's item when given
        const char16_t *uye;
        std::optional<TDegerCinsi> cinsi;
    } const satirlar[] = {
        {u"genel\\idari\\vdKodu", nullptr, TDegerCinsi::Metin},
        {u"genel\\idari\\donem\\yil", nullptr, TDegerCinsi::Pozitif},
        {u"genel\\mukellef\\vergiNo", nullptr, TDegerCinsi::Metin},
        {u"genel\\hsv\\sifat", nullptr, std::nullopt},
        {u"genel\\duzenleyen\\telNo", nullptr, std::nullopt},
        {u"ozel\\matrah", nullptr, TDegerCinsi::Ondalik},
        {u"ozel\\subeNo", nullptr, std::nullopt},
        {u"ozel\\matrahBildirimleri", u"turKodu", TDegerCinsi::Metin},
        // the shared date type, eight digits, is the engine's date
        {u"ozel\\odemeBildirimleri", u"odemeTarih", TDegerCinsi::Tarih},
        {u"ozel\\calisanIsciler\\calisanBilgileri", u"toplamCalisan", TDegerCinsi::NegatifOlmayan},
        {u"ozel\\sgkBildirgeleri\\sgkCalisanBilgileri\\sgkCalisanBilgisi", u"belgeMahiyet", std::nullopt},
        {u"kodVer", nullptr, TDegerCinsi::Metin},
    };
    for (const Satir &s : satirlar) {
        const QString yol = QString::fromUtf16(s.yol);
        TXmlNesne *n = t.a.Alan(yol);
        ASSERT_TRUE(n) << qPrintable(yol);
        const TXmlOge *o = n->OgeMi();
        std::unique_ptr<TXmlOge> ornek;
        if (s.uye) {
            ASSERT_TRUE(n->ListeMi()) << qPrintable(yol);
            ornek = n->ListeyeDonustur()->GeciciOge();
            const TXmlNesne *u = ornek->Bul(QString::fromUtf16(s.uye));
            ASSERT_TRUE(u && !u->ListeMi()) << qPrintable(yol);
            o = static_cast<const TXmlOge *>(u);
        }
        ASSERT_TRUE(o) << qPrintable(yol);
        if (s.cinsi) {
            EXPECT_EQ(o->Cinsi(), *s.cinsi) << qPrintable(yol);
        }
    }
    EXPECT_EQ(t.a.AlanOgesi(u"ozel\\matrah"_s)->Ozellikler.KusuratHanesi, u"2"_s);
    TXmlNesne *liste = t.a.Alan(u"ozel\\matrahBildirimleri"_s);
    ASSERT_TRUE(liste && liste->ListeMi());
    EXPECT_EQ(liste->ListeyeDonustur()->OgeTagName, u"matrahBildirimi"_s);
    EXPECT_EQ(t.a.Alan(u"ozel\\matrahBildirimleri\\matrahBildirimi"_s), liste) << "the item's tag names its list";
    EXPECT_TRUE(t.a.AlanOgesi(u"kodVer"_s)->OznitelikMi());
}

namespace {

// Every leaf of the subtree given a value its kind and length take, every list two such items.
void doldur(TXmlOge *o, int &sayac)
{
    bool yaprak = true;
    for (const TXmlOge::TUye &u : o->Uyeler()) {
        if (u.Nesne->ListeMi()) {
            yaprak = false;
            auto *l = u.Nesne->ListeyeDonustur();
            for (int i = 0; i < 2; ++i)
                doldur(l->Add(), sayac);
        } else if (!u.Nesne->OgeMi()->OznitelikMi()) {
            yaprak = false;
            doldur(u.Nesne->OgeMi(), sayac);
        } else {
            doldur(u.Nesne->OgeMi(), sayac);
        }
    }
    if (!yaprak)
        return;
    ++sayac;
    switch (o->Cinsi()) {
    case TDegerCinsi::Metin: {
        const int tam = o->Ozellikler.TamUzunluk.toInt();
        o->SetDeger(QString(tam > 0 ? tam : qMax(1, o->Ozellikler.MinUzunluk.toInt()), u'1'));
        break;
    }
    case TDegerCinsi::Ondalik:
        o->SetDeger(QVariant::fromValue(Currency::Ondalikli(12.5)));
        break;
    case TDegerCinsi::Tarih:
    case TDegerCinsi::GunXsd:
        o->SetDeger(QDate(2019, 3, 31));
        break;
    case TDegerCinsi::TarihSaat:
        o->SetDeger(QDateTime(QDate(2019, 3, 31), QTime(10, 0)));
        break;
    default:
        o->SetDeger(7);
        break;
    }
}

} // namespace

// The authority's schemas read into the engine's document: a document with every value and two items in every
// list is written, read into another document of the same schema and written again as the very same text; the
// shared types' file alone has no declaration to read.
TEST(XsdAgac, TheAuthoritysSchemasWriteAndReadBackThroughTheEngine)
{
    struct Satir
    {
        const char16_t *dosya;
        // none: the file has no root element
        int enAzListe;
    } const satirlar[] = {
        {u"MUHSGK_21.xsd", 20},
        {u"MUHSGK2_12.xsd", 15},
        {u"EBYN.xsd", -1},
    };
    for (const Satir &s : satirlar) {
        const QString ad = QString::fromUtf16(s.dosya);
        SCOPED_TRACE(ad.toStdString());
        const QString dosya = yetkili(ad);
        PAYLASILAN_DOSYA_GEREKIR(u"authority/"_s + ad);
        Agac a(dosya);
        ASSERT_TRUE(a.a.Aktif());
        if (s.enAzListe < 0) {
            EXPECT_EQ(a.a.Oge(), nullptr);
            EXPECT_EQ(a.mesajlar.size(), 1);
            continue;
        }
        ASSERT_TRUE(a.a.Oge());
        int yapraklar = 0;
        doldur(a.a.Oge(), yapraklar);
        const QString metin = a.a.XMLKodu();
        EXPECT_GE(metin.count(u'\n'), yapraklar) << "every value on a line of its own";
        Agac b(dosya);
        ASSERT_TRUE(b.a.Yukle(metin.split(u"\r\n"_s)));
        EXPECT_EQ(b.a.XMLKodu(), metin);
        // the lists read back with both their items
        int listeler = 0;
        std::function<void(const TXmlOge *)> say = [&](const TXmlOge *o) {
            for (const TXmlOge::TUye &u : o->Uyeler()) {
                if (u.Nesne->ListeMi()) {
                    ++listeler;
                    EXPECT_EQ(u.Nesne->ListeyeDonustur()->Count(), 2) << qPrintable(u.Ad);
                } else {
                    say(u.Nesne->OgeMi());
                }
            }
        };
        say(b.a.Oge());
        EXPECT_GE(listeler, s.enAzListe);
    }
}

// A group and an element by reference, a value with an attribute, a complex type's extension and an attribute group
// become members as the elements and attributes they stand for; the document they make is valid, and reads back.
TEST(XsdAgac, GroupsReferencesExtensionsAndValuesWithAttributes)
{
    Agac t(veri(u"bicimler.xsd"_s));
    ASSERT_TRUE(t.a.Oge());
    QStringList adlar;
    for (const TXmlOge::TUye &u : t.a.Oge()->Uyeler())
        adlar << u.Ad;
    EXPECT_EQ(adlar, (QStringList{u"kod"_s, u"ortak"_s, u"tutar"_s, u"kisi"_s, u"gun"_s, u"kodVer"_s, u"not"_s}));
    struct Satir
    {
        const char16_t *yol;
        TDegerCinsi cinsi;
        const char16_t *minOccurs;
        bool oznitelik;
    } const satirlar[] = {
        {u"kod", TDegerCinsi::Metin, u"", false},
        {u"ortak", TDegerCinsi::Pozitif, u"0", false},
        {u"tutar", TDegerCinsi::Ondalik, u"", false},
        {u"tutar\\doviz", TDegerCinsi::Metin, u"", true},
        // the base's members first
        {u"kisi\\ad", TDegerCinsi::Metin, u"", false},
        {u"kisi\\soyad", TDegerCinsi::Metin, u"", false},
        {u"gun", TDegerCinsi::GunXsd, u"0", false},
        {u"kodVer", TDegerCinsi::Metin, u"", true},
        {u"not", TDegerCinsi::Metin, u"", true},
    };
    for (const Satir &s : satirlar) {
        const QString yol = QString::fromUtf16(s.yol);
        const TXmlOge *o = t.a.AlanOgesi(yol);
        ASSERT_TRUE(o) << qPrintable(yol);
        EXPECT_EQ(o->Cinsi(), s.cinsi) << qPrintable(yol);
        EXPECT_EQ(o->Ozellikler.MinTekrar, QString::fromUtf16(s.minOccurs)) << qPrintable(yol);
        EXPECT_EQ(o->OznitelikMi(), s.oznitelik) << qPrintable(yol);
    }
    EXPECT_EQ(t.a.AlanOgesi(u"kodVer"_s)->Ozellikler.Gerekli, u"required"_s);
    EXPECT_EQ(t.a.AlanOgesi(u"not"_s)->Ozellikler.Gerekli, u"optional"_s);

    const QList<std::pair<QString, QVariant>> degerler = {
        {u"kodVer"_s, u"B_1"_s},
        {u"kod"_s, u"K1"_s},
        {u"tutar"_s, QVariant::fromValue(Currency::Ondalikli(10.25))},
        {u"tutar\\doviz"_s, u"USD"_s},
        {u"kisi\\ad"_s, u"Ali"_s},
        {u"kisi\\soyad"_s, u"Veli"_s},
        {u"gun"_s, QDate(2024, 2, 29)},
    };
    for (const auto &[yol, d] : degerler)
        ASSERT_TRUE(t.a.Alan_Yaz(yol, d)) << qPrintable(yol);
    const QString metin = t.a.XMLKodu();
    EXPECT_TRUE(metin.contains(u"<tutar doviz=\"USD\">10.25</tutar>"_s)) << qPrintable(metin);
    EXPECT_TRUE(metin.contains(u"<gun>2024-02-29</gun>"_s)) << qPrintable(metin);
    EXPECT_FALSE(metin.contains(u"ortak"_s)) << qPrintable(metin);
    EXPECT_FALSE(metin.contains(u"not="_s)) << qPrintable(metin);
    EXPECT_EQ(t.a.SemaKontrol(), QString());
    Agac b(veri(u"bicimler.xsd"_s));
    ASSERT_TRUE(b.a.Yukle(metin.split(u"\r\n"_s)));
    for (const auto &[yol, d] : degerler) {
        // a decimal whose type names no fraction digits reads back as its exact decimal
        if (yol == u"tutar"_s)
            EXPECT_EQ(OndalikOku(b.a.Alan_Oku(yol)), OndalikOku(d));
        else
            EXPECT_EQ(b.a.Alan_Oku(yol), d) << qPrintable(yol);
    }
}
