// The adaptor's XML text, by the binding engine's writer, from the document the schema was read into and back: what
// is left out, the values' texts by their facets, the load of its own output, the encoding, and the schema check.
#include "common/Currency.h"
#include "common/xml/XmlBelge.h"
#include "declarations/xsd/VelnaXMLAdaptor.h"

#include <QBuffer>
#include <QDate>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <libxml/tree.h>

using namespace XsdAdaptor;
using namespace Qt::StringLiterals;

namespace {

QString veri(const QString &ad)
{
    return QStringLiteral(PELORIN_TEST_VERI "/xsdadaptor/") + ad;
}

struct Ornek
{
    QObject kap;
    TVelnaXmlAdaptor a;
    Ornek()
    {
        a.AnaKontrol = &kap;
        a.DosyaAdi = veri(u"ornek.xsd"_s);
        a.Element = u"beyanname"_s;
        a.SetAktif(true);
    }
    QString xml() { return a.XMLKodu(); }
};

} // namespace

TEST(XsdXml, WhatIsWrittenAndWhatIsLeftOut)
{
    Ornek o;
    o.a.Alan_Yaz(u"genel\\vergiNo"_s, u"1234567890"_s);
    struct Satir
    {
        const char16_t *yol;
        QVariant deger;
        const char16_t *beklenen; // null: the element is left out
    } const satirlar[] = {
        // an amount as the binding engine writes its type: rounded to the fraction digits, trailing zeros dropped,
        // and an optional element's value below 1 without its 0
        {u"ozel\\matrah", QVariant::fromValue(Currency()), nullptr},
        {u"ozel\\matrah", QVariant::fromValue(Currency::Ondalikli(1234.5)), u"<matrah>1234.5</matrah>"},
        {u"ozel\\matrah", u"0.125"_s, u"<matrah>.13</matrah>"},
        {u"ozel\\matrah", u"2.675"_s, u"<matrah>2.68</matrah>"},
        // a double by the program's rule on its decimal digits: a computed 0.225 is 0.22499999999999998
        {u"ozel\\matrah", 2.675, u"<matrah>2.68</matrah>"},
        {u"ozel\\matrah", 1.25 * 0.18, u"<matrah>.23</matrah>"},
        {u"ozel\\matrah", 6957345315.485, u"<matrah>6957345315.49</matrah>"},
        // written as given: the record check refuses what is too long
        {u"ozel\\kisa", u"ABCDEFG"_s, u"<kisa>ABCDEFG</kisa>"},
        {u"ozel\\kisa", u"AB&CDEF"_s, u"<kisa>AB&amp;CDEF</kisa>"},
        {u"ozel\\adet", 7, u"<adet>7</adet>"},
        {u"ozel\\adet", QVariant(), nullptr},
        {u"ozel\\tarih", QDate(2024, 2, 29), u"<tarih>2024-02-29</tarih>"},
    };
    for (const Satir &s : satirlar) {
        const QString yol = QString::fromUtf16(s.yol);
        ASSERT_TRUE(o.a.Alan_Yaz(yol, s.deger)) << qPrintable(yol);
        o.a.Alan_Yaz(u"ozel\\vergi"_s, QVariant::fromValue(Currency::Tamsayi(5)));
        const QString x = o.xml();
        const QString etiket = u"<"_s + yol.section(u'\\', -1) + u">"_s;
        if (s.beklenen)
            EXPECT_TRUE(x.contains(QString::fromUtf16(s.beklenen))) << qPrintable(yol) << "\n" << qPrintable(x);
        else
            EXPECT_FALSE(x.contains(etiket)) << qPrintable(yol) << "\n" << qPrintable(x);
        o.a.Alan_Yaz(yol, QVariant());
    }
    // a required amount is written even when 0, an empty required attribute too
    o.a.Alan_Yaz(u"ozel\\vergi"_s, QVariant::fromValue(Currency()));
    o.a.Alan_Yaz(u"ozel\\oran"_s, 15);
    const QString x = o.xml();
    EXPECT_TRUE(x.contains(u"<vergi>0</vergi>"_s)) << qPrintable(x);
    EXPECT_TRUE(x.contains(u"kodVer=\"\""_s)) << qPrintable(x);
    EXPECT_TRUE(x.startsWith(u"<?xml version=\"1.0\" encoding=\"ISO-8859-9\"?>"_s)) << qPrintable(x);
    // an optional group whose fields hold nothing is left out whole
    EXPECT_FALSE(x.contains(u"calisanIsciler"_s)) << qPrintable(x);
    EXPECT_FALSE(x.contains(u"matrahBildirimleri"_s)) << qPrintable(x);
    o.a.Alan_Yaz(u"ozel\\calisanIsciler\\asgariUcretli"_s, 3);
    const QString y = o.xml();
    EXPECT_TRUE(y.contains(u"<asgariUcretli>3</asgariUcretli>"_s)) << qPrintable(y);
    EXPECT_TRUE(y.contains(u"<digerleri"_s)) << "a required sibling comes with it\n" << qPrintable(y);
}

// The whole text of values that need escapes and blanks, character for character: the indentation, the empty
// elements, a value of blanks only, and a character the encoding lacks, which the file's bytes carry as a reference.
TEST(XsdXml, TheWholeTextOfValuesThatNeedEscapes)
{
    Ornek o;
    const QList<std::pair<QString, QVariant>> degerler = {
        {u"kodVer"_s, u"A&\"<>'B"_s},
        {u"genel\\vergiNo"_s, u"1234567890"_s},
        {u"genel\\unvan"_s, u"<Ş&İ> \"Ö\" €ğıĞş"_s},
        {u"beyanimYok"_s, u"   "_s},
        {u"ozel\\vergi"_s, QVariant::fromValue(Currency::Tamsayi(5))},
        {u"ozel\\kisa"_s, u"a<b&c"_s},
        {u"ozel\\sicil"_s, u"x"_s},
        {u"ozel\\calisanIsciler\\asgariUcretli"_s, 3},
    };
    for (const auto &[yol, d] : degerler)
        ASSERT_TRUE(o.a.Alan_Yaz(yol, d)) << qPrintable(yol);
    const QString beklenen =
        u"<?xml version=\"1.0\" encoding=\"ISO-8859-9\"?>\r\n"
        u"<beyanname kodVer=\"A&amp;&quot;&lt;&gt;'B\">\r\n"
        u"   <genel>\r\n"
        u"      <vergiNo>1234567890</vergiNo>\r\n"
        u"      <unvan>&lt;Ş&amp;İ&gt; \"Ö\" €ğıĞş</unvan>\r\n"
        u"   </genel>\r\n"
        u"   <beyanimYok>   </beyanimYok>\r\n"
        u"   <ozel>\r\n"
        u"      <vergi>5</vergi>\r\n"
        u"      <sicil>x</sicil>\r\n"
        u"      <kisa>a&lt;b&amp;c</kisa>\r\n"
        u"      <calisanIsciler>\r\n"
        u"         <asgariUcretli>3</asgariUcretli>\r\n"
        u"         <digerleri/>\r\n"
        u"      </calisanIsciler>\r\n"
        u"   </ozel>\r\n"
        u"</beyanname>\r\n"_s;
    EXPECT_EQ(o.xml(), beklenen);
    QStringList satirlar;
    ASSERT_TRUE(o.a.Kaydet(satirlar));
    EXPECT_EQ(satirlar.join(u"\r\n"_s) + u"\r\n"_s, beklenen);
    QTemporaryDir klasor;
    const QString dosya = klasor.filePath(u"b.xml"_s);
    ASSERT_TRUE(o.a.Kaydet(dosya));
    QFile f(dosya);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains("\"\xD6\" &#8364;\xF0\xFD\xD0\xFE</unvan>")) << "€ as a reference in ISO-8859-9";

    // a line break in a value stays in it, its CR as a reference, the text's lines ending as every line does
    o.a.Alan_Yaz(u"genel\\unvan"_s, u"A\r\nB"_s);
    const QString x = o.xml();
    EXPECT_TRUE(x.contains(u"<unvan>A&#13;\r\nB</unvan>"_s)) << qPrintable(x);
    // a character XML has not is written, and the schema check names what it is
    o.a.Alan_Yaz(u"genel\\unvan"_s, u"A\u0001B"_s);
    EXPECT_FALSE(o.a.SemaKontrol().isEmpty());
}

TEST(XsdXml, AnElementMarkedNotToBeSavedDropsItsSubtree)
{
    Ornek o;
    o.a.Alan_Yaz(u"ozel\\matrah"_s, QVariant::fromValue(Currency::Tamsayi(100)));
    o.a.Alan_Yaz(u"ozel\\calisanIsciler\\asgariUcretli"_s, 3);
    ASSERT_TRUE(o.xml().contains(u"<ozel>"_s));
    o.a.Alan(u"ozel"_s)->Secenekler |= xosKayitEdilmeyecek;
    const QString x = o.xml();
    EXPECT_FALSE(x.contains(u"ozel"_s)) << qPrintable(x);
    EXPECT_FALSE(x.contains(u"matrah"_s)) << qPrintable(x);
    EXPECT_FALSE(x.contains(u"asgariUcretli"_s)) << qPrintable(x);
    EXPECT_TRUE(x.contains(u"<genel>"_s)) << qPrintable(x);
}

TEST(XsdXml, LoadingItsOwnOutputRestoresEveryValue)
{
    Ornek o;
    const QList<std::pair<QString, QVariant>> degerler = {
        {u"kodVer"_s, u"ORNEK_1"_s},
        {u"genel\\vergiNo"_s, u"1234567890"_s},
        {u"genel\\unvan"_s, u"ŞİRİN ĞÜÇÖ & ORTAK"_s},
        {u"ozel\\matrah"_s, QVariant::fromValue(Currency::Ondalikli(1234.5))},
        {u"ozel\\vergi"_s, QVariant::fromValue(Currency::Ondalikli(-0.01))},
        {u"ozel\\adet"_s, QVariant::fromValue(qlonglong(42))},
        {u"ozel\\tarih"_s, QDate(2024, 12, 31)},
        {u"ozel\\calisanIsciler\\asgariUcretli"_s, QVariant::fromValue(qlonglong(3))},
        {u"ozel\\calisanIsciler\\digerleri"_s, QVariant::fromValue(qlonglong(4))},
    };
    for (const auto &[yol, d] : degerler)
        ASSERT_TRUE(o.a.Alan_Yaz(yol, d)) << qPrintable(yol);
    QStringList satirlar;
    ASSERT_TRUE(o.a.Kaydet(satirlar));
    for (const QString &s : satirlar)
        EXPECT_FALSE(s.contains(u'\r')) << qPrintable(s);
    EXPECT_TRUE(satirlar.contains(u"      <matrah>1234.5</matrah>"_s)) << qPrintable(satirlar.join(u'\n'));

    Ornek b;
    int hesap = 0;
    QObject::connect(&b.a, &TVelnaXmlAdaptor::OnHesapla, [&](TVelnaXmlAdaptor *a, QObject *k) {
        ++hesap;
        EXPECT_EQ(k, nullptr);
        // a handler that writes values asks for no recompute of its own
        a->HesaplamaDegisti(nullptr);
    });
    int yuklendi = 0;
    QObject::connect(&b.a, &TVelnaXmlAdaptor::OnYuklendi, [&] { ++yuklendi; });
    b.a.Alan_Yaz(u"ozel\\oran"_s, 50); // the text leaves it out: the load clears it
    ASSERT_TRUE(b.a.Yukle(satirlar));
    EXPECT_EQ(hesap, 1);
    EXPECT_EQ(yuklendi, 1);
    EXPECT_FALSE(b.a.Hesaplaniyor());
    for (const auto &[yol, d] : degerler)
        EXPECT_EQ(b.a.Alan_Oku(yol), d) << qPrintable(yol);
    EXPECT_TRUE(b.a.Alan_Oku(u"ozel\\oran"_s).isNull());

    // through a file and a stream the same
    QTemporaryDir klasor;
    const QString dosya = klasor.filePath(u"b.xml"_s);
    ASSERT_TRUE(o.a.Kaydet(dosya));
    Ornek c;
    ASSERT_TRUE(c.a.YukleDosya(dosya));
    for (const auto &[yol, d] : degerler)
        EXPECT_EQ(c.a.Alan_Oku(yol), d) << qPrintable(yol);
    QFile f(dosya);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bayt = f.readAll();
    EXPECT_TRUE(bayt.contains("\xDE\xDD")) << "Şİ in ISO-8859-9";
    QBuffer akis;
    akis.setData(bayt);
    akis.open(QIODevice::ReadOnly);
    Ornek d;
    ASSERT_TRUE(d.a.Yukle(akis));
    EXPECT_EQ(d.a.Alan_Oku(u"genel\\unvan"_s).toString(), u"ŞİRİN ĞÜÇÖ & ORTAK"_s);

    // a file with an entity is refused before anything is read; the values stay
    const QString varlikli = klasor.filePath(u"v.xml"_s);
    {
        QFile v(varlikli);
        ASSERT_TRUE(v.open(QIODevice::WriteOnly));
        v.write("<!DOCTYPE beyanname [<!ENTITY u SYSTEM \"file:///etc/hostname\">]>"
                "<beyanname><genel><unvan>&u;</unvan></genel></beyanname>");
    }
    try {
        c.a.YukleDosya(varlikli);
        ADD_FAILURE() << "a file with an entity read";
    } catch (const TXmlHatasi &e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(u"\"%1\" dosyasında bir belge türü tanımı"_s.arg(varlikli)))
            << e.what();
    }
    EXPECT_EQ(c.a.Alan_Oku(u"genel\\unvan"_s).toString(), u"ŞİRİN ĞÜÇÖ & ORTAK"_s);
}

TEST(XsdXml, EveryOccurrenceOfARepeatAndOtherRootsChangeNothing)
{
    Ornek o;
    const QStringList iki = {
        u"<?xml version=\"1.0\" encoding=\"ISO-8859-9\"?>"_s,
        u"<beyanname kodVer=\"X_1\"><genel><vergiNo>1111111111</vergiNo></genel><ozel><vergi>1.00</vergi>"_s,
        u"<matrahBildirimleri><matrahBildirimi><turKodu>011</turKodu><tutar>5.00</tutar></matrahBildirimi>"_s,
        u"<matrahBildirimi><turKodu>022</turKodu><tutar>6.00</tutar></matrahBildirimi></matrahBildirimleri>"_s,
        u"</ozel></beyanname>"_s};
    ASSERT_TRUE(o.a.Yukle(iki));
    // the list holds both items; a path through it reads the first
    TXmlNesne *liste = o.a.Alan(u"ozel\\matrahBildirimleri"_s);
    ASSERT_TRUE(liste && liste->ListeMi());
    ASSERT_EQ(liste->ListeyeDonustur()->Count(), 2);
    EXPECT_EQ(liste->ListeyeDonustur()->GetItem(1)->Oge(u"turKodu"_s)->Deger().toString(), u"022"_s);
    EXPECT_EQ(o.a.Alan_Oku(u"ozel\\matrahBildirimleri\\matrahBildirimi\\turKodu"_s).toString(), u"011"_s);
    EXPECT_EQ(o.a.Alan_Oku(u"kodVer"_s).toString(), u"X_1"_s);

    EXPECT_FALSE(o.a.Yukle(QStringList{u"<baska><genel><vergiNo>2</vergiNo></genel></baska>"_s}));
    EXPECT_EQ(o.a.Alan_Oku(u"genel\\vergiNo"_s).toString(), u"1111111111"_s);
    // a text that is no XML raises and reads nothing
    EXPECT_THROW(o.a.Yukle(QStringList{u"<beyanname><genel>"_s}), TXmlHatasi);
    EXPECT_EQ(o.a.Alan_Oku(u"genel\\vergiNo"_s).toString(), u"1111111111"_s);
}

TEST(XsdXml, TheSchemaCheckOfTheText)
{
    Ornek o;
    o.a.Alan_Yaz(u"kodVer"_s, u"ORNEK_1"_s);
    o.a.Alan_Yaz(u"genel\\vergiNo"_s, u"1234567890"_s);
    o.a.Alan_Yaz(u"ozel\\vergi"_s, QVariant::fromValue(Currency::Tamsayi(10)));
    EXPECT_TRUE(o.a.SemaDosyasiVar());
    EXPECT_EQ(o.a.SemaKontrol(), QString());
    // the exclusive bound the facets read as inclusive: the schema reports it, with its place
    o.a.Alan_Yaz(u"ozel\\calisanIsciler\\asgariUcretli"_s, 100);
    o.a.Alan_Yaz(u"ozel\\calisanIsciler\\digerleri"_s, 1);
    const QString m = o.a.SemaKontrol();
    EXPECT_TRUE(m.contains(u"asgariUcretli"_s)) << qPrintable(m);
    EXPECT_TRUE(m.contains(QRegularExpression(u"\r\nHata \\d+\\. satırın \\d+\\. sütunundadır\\.$"_s)))
        << qPrintable(m);
    // no schema there: nothing validated, and the caller can tell
    o.a.DosyaAdi = veri(u"silinmis.xsd"_s);
    EXPECT_FALSE(o.a.SemaDosyasiVar());
    EXPECT_EQ(o.a.SemaKontrol(), QString());
}

// The check against a schema file that changes between two checks, and against a document whose root a handler
// gave the schema-instance attributes.
TEST(XsdXml, TheSchemaCheckFollowsTheFileAndTheHandlersAttributes)
{
    QTemporaryDir klasor;
    for (const QString &ad : {u"ornek.xsd"_s, u"ornek_tipler.xsd"_s})
        ASSERT_TRUE(QFile::copy(veri(ad), klasor.filePath(ad)));
    Ornek o;
    o.a.DosyaAdi = klasor.filePath(u"ornek.xsd"_s);
    o.a.Alan_Yaz(u"kodVer"_s, u"ORNEK_1"_s);
    o.a.Alan_Yaz(u"genel\\vergiNo"_s, u"1234567890"_s);
    o.a.Alan_Yaz(u"ozel\\vergi"_s, QVariant::fromValue(Currency::Tamsayi(10)));
    EXPECT_EQ(o.a.SemaKontrol(), QString());

    int olusturuldu = 0;
    QObject::connect(&o.a, &TVelnaXmlAdaptor::OnXMLOlusturuldu, [&](_xmlDoc *belge) {
        ++olusturuldu;
        xmlNode *kok = xmlDocGetRootElement(belge);
        xmlSetProp(kok, BAD_CAST "xmlns:xsi", BAD_CAST "http://www.w3.org/2001/XMLSchema-instance");
        xmlSetProp(kok, BAD_CAST "xsi:noNamespaceSchemaLocation", BAD_CAST "ornek.xsd");
    });
    EXPECT_EQ(o.a.SemaKontrol(), QString());
    EXPECT_EQ(olusturuldu, 1);

    // the attribute's type made a number: the same document no longer passes
    QFile f(o.a.DosyaAdi);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArray sema = f.readAll();
    f.close();
    const QByteArray eski = "<xs:attribute name=\"kodVer\" type=\"xs:string\"";
    ASSERT_TRUE(sema.contains(eski));
    sema.replace(eski, "<xs:attribute name=\"kodVer\" type=\"xs:integer\"");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(sema);
    f.close();
    const QString m = o.a.SemaKontrol();
    EXPECT_TRUE(m.contains(u"kodVer"_s)) << qPrintable(m);
    // placed in the text the handler's attributes are part of
    EXPECT_TRUE(m.endsWith(u"\r\nHata 2. satırın 124. sütunundadır."_s)) << qPrintable(m);
}
