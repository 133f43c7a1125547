// The element tree the adaptor reads from a schema at run time: facets climbing from types into elements,
// occurrence passed on by sequences, includes read once, paths and names; and the authority's own schema.
#include "declarations/xsd/VelnaXMLAdaptor.h"
#include "tests/support/PaylasilanDosya.h"

#include <QFileInfo>
#include <gtest/gtest.h>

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
    EXPECT_EQ(kok->TagName, u"beyanname"_s);

    TXmlOge *kod = kok->StrItems(u"kod"_s);
    ASSERT_TRUE(kod);
    EXPECT_EQ(kod->Count(), 0) << "the simple type leaves no child behind";
    EXPECT_EQ(kod->Sinif(), u"xs:string"_s);
    EXPECT_EQ(kod->OgeOzellikleri().minOccurs, u"0"_s);
    EXPECT_EQ(kod->OgeOzellikleri().length, u"10"_s);
    EXPECT_EQ(kod->XMLVeriTipi(), u"string"_s);
    EXPECT_EQ(kod->Aciklama(), u"Kod alanı"_s);
    EXPECT_EQ(kod->OgeCinsi, u"xs:element"_s);

    // a restriction of a restriction keeps its own facet and inherits the others
    TXmlOge *tutar = kok->StrItems(u"tutar"_s);
    ASSERT_TRUE(tutar);
    EXPECT_EQ(tutar->OgeOzellikleri().maxLength, u"10"_s);
    EXPECT_EQ(tutar->OgeOzellikleri().fractionDigits, u"2"_s);
    EXPECT_EQ(tutar->Ozellikler().OndalikSayisi(), 2);
    EXPECT_EQ(tutar->XMLVeriTipi(), u"decimal"_s);
    EXPECT_EQ(tutar->VeriTipi(), u"extended"_s);
    EXPECT_TRUE(tutar->VeriTipiOndalikliSayi());

    // an inclusive bound of 0 gives way to the exclusive one
    EXPECT_DOUBLE_EQ(kok->StrItems(u"sinirli"_s)->Ozellikler().MaxDeger(), 100.0);
    EXPECT_DOUBLE_EQ(kok->StrItems(u"sinirli"_s)->Ozellikler().MinDeger(), 0.0);
}

TEST(XsdAgac, OccurrenceOfGroupsAndRepeats)
{
    Agac t(veri(u"agac.xsd"_s));
    TXmlOge *kok = t.a.Oge();
    struct Satir
    {
        const char16_t *yol;
        const char16_t *minOccurs;
        int minTekrar;
        int maxTekrar;
    } const satirlar[] = {
        // an optional sequence passes its occurrence on, an optional choice keeps it
        {u"grupSira\\a1", u"0", 0, 0}, {u"grupSira\\a2", u"0", 0, 0}, {u"grupSecim\\b1", u"", 1, 0},
        {u"grupSecim\\b2", u"", 1, 0}, {u"vergiNo", u"", 1, 0},       {u"satirlar", u"", 1, -1},
    };
    for (const Satir &s : satirlar) {
        const QString yol = QString::fromUtf16(s.yol);
        TXmlOge *o = t.a.Alan(yol);
        ASSERT_TRUE(o) << qPrintable(yol);
        EXPECT_EQ(o->OgeOzellikleri().minOccurs, QString::fromUtf16(s.minOccurs)) << qPrintable(yol);
        EXPECT_EQ(o->Ozellikler().MinTekrar(), s.minTekrar) << qPrintable(yol);
        EXPECT_EQ(o->Ozellikler().MaxTekrar(), s.maxTekrar) << qPrintable(yol);
    }
    EXPECT_TRUE(kok->StrItems(u"satirlar"_s)->TabloSatiri());
    // only elements and attributes remain, in schema order, the attribute after the sequence
    QStringList adlar;
    for (int i = 0; i < kok->Count(); ++i)
        adlar << kok->Items(i)->TagName;
    EXPECT_EQ(adlar, (QStringList{u"kod"_s, u"tutar"_s, u"sinirli"_s, u"vergiNo"_s, u"satirlar"_s, u"grupSira"_s,
                                  u"grupSecim"_s, u"genel"_s, u"kendi"_s, u"kodVer"_s}));
    TXmlOge *kodVer = kok->StrItems(u"kodVer"_s);
    EXPECT_TRUE(kodVer->Attribute());
    EXPECT_EQ(kodVer->Ozellikler().Gerekli(), u"required"_s);
    EXPECT_EQ(kok->Count(true), 9);
}

TEST(XsdAgac, PathsAndNames)
{
    Agac t(veri(u"agac.xsd"_s));
    TXmlOge *kok = t.a.Oge();
    EXPECT_EQ(kok->StrItems(u"VERGINO"_s), kok->StrItems(u"vergiNo"_s));
    ASSERT_TRUE(kok->StrItems(u"vergiNo"_s));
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
    TXmlOge *vd = t.a.Alan(u"genel\\idari\\vdKodu"_s);
    EXPECT_EQ(vd->FullTagName(), u"genel\\idari\\vdKodu"_s);
    EXPECT_EQ(vd->XmlKontrolAdi(), u"xml_genel_idari_vdKodu"_s);
    EXPECT_EQ(kok->StrItems(u"genel"_s)->XmlKontrolAdi(), u"xml_beyanname_genel"_s);
    EXPECT_EQ(kok->FullTagName(), QString());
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
    TXmlOge *ic = t.a.Alan(u"kendi\\ic"_s);
    ASSERT_TRUE(ic);
    EXPECT_EQ(ic->Count(), 0);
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
        EXPECT_EQ(t.a.Oge()->Count(), 0);
        ASSERT_EQ(t.mesajlar.size(), 1);
        EXPECT_TRUE(t.mesajlar.at(0).contains(u"Element düğümü otomatik tespit edilemedi."_s));
    }
    Agac t(veri(u"agac.xsd"_s));
    int pasif = 0;
    QObject::connect(&t.a, &TVelnaXmlAdaptor::OnSemaPasif, [&] { ++pasif; });
    const int once = t.a.Oge()->Count();
    t.a.SetAktif(true); // already active: nothing
    EXPECT_EQ(t.a.Oge()->Count(), once);
    t.a.SetAktif(false);
    EXPECT_FALSE(t.a.Aktif());
    EXPECT_EQ(t.a.Oge()->Count(), 0);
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
        const char16_t *xmlTipi;
    } const satirlar[] = {
        {u"genel\\idari\\vdKodu", u"string"},
        {u"genel\\idari\\donem\\yil", u""},
        {u"genel\\mukellef\\vergiNo", u""},
        {u"genel\\hsv\\sifat", u""},
        {u"genel\\duzenleyen\\telNo", u""},
        {u"ozel\\matrah", u"decimal"},
        {u"ozel\\subeNo", u""},
        {u"ozel\\matrahBildirimleri\\matrahBildirimi\\turKodu", u""},
        {u"ozel\\calisanIsciler\\calisanBilgileri", u""},
        {u"ozel\\sgkBildirgeleri\\sgkCalisanBilgileri\\sgkCalisanBilgisi\\belgeMahiyet", u""},
        {u"kodVer", u"string"},
    };
    for (const Satir &s : satirlar) {
        const QString yol = QString::fromUtf16(s.yol);
        TXmlOge *o = t.a.Alan(yol);
        ASSERT_TRUE(o) << qPrintable(yol);
        if (!QString::fromUtf16(s.xmlTipi).isEmpty()) {
            EXPECT_EQ(o->XMLVeriTipi(), QString::fromUtf16(s.xmlTipi)) << qPrintable(yol);
        }
    }
    EXPECT_EQ(t.a.Alan(u"ozel\\matrah"_s)->Ozellikler().OndalikSayisi(), 2);
    EXPECT_TRUE(t.a.Alan(u"ozel\\matrahBildirimleri\\matrahBildirimi"_s)->TabloSatiri());
    EXPECT_TRUE(t.a.Alan(u"ozel\\matrahBildirimleri"_s)->Tablo());
    EXPECT_TRUE(t.a.Alan(u"kodVer"_s)->Attribute());
}
