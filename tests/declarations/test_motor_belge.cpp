// The declaration document: the XML text it writes for each version, reading it back, clearing.
#include "declarations/XmlBelgesi.h"

#include "common/xml/XmlBelge.h"

#include <QDate>
#include <QFile>
#include <QTemporaryDir>

#include <libxml/tree.h>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QString veri(const QString &ad)
{
    return QStringLiteral(PELORIN_TEST_VERI) + u'/' + ad;
}

std::unique_ptr<TVelnaXML> yeniBelge(const QString &sema = u"DENEME_3"_s)
{
    auto b = TVelnaXML::Olustur(veri(u"DENEME_1.json"_s));
    b->SetXSDSemasi(sema);
    return b;
}

void doldur(TVelnaXML &b)
{
    TXmlOge *k = b.beyanname();
    k->Oge(u"kodVer"_s)->SetDeger(u"DENEME"_s);
    k->Oge(u"paraBirimi"_s)->SetDeger(u"TRY"_s);
    k->Oge(u"genel/idari/vdKodu"_s)->SetDeger(u"034251"_s);
    k->Oge(u"genel/idari/yil"_s)->SetDeger(2019);
    k->Oge(u"genel/idari/ay"_s)->SetDeger(3);
    k->Oge(u"genel/mukellef/vergiNo"_s)->SetDeger(u"1234567890"_s);
    k->Oge(u"genel/mukellef/soyadi"_s)->SetDeger(u"ŞAHİN ığüöç"_s);
    k->Oge(u"genel/mukellef/telefon/alanKodu"_s)->SetDeger(u"212"_s);
    k->Oge(u"genel/mukellef/telefon/telNo"_s)->SetDeger(u"5551234"_s);
    k->Oge(u"ozel/matrah"_s)->SetDeger(1500.0);
    k->Oge(u"ozel/indirim"_s)->SetDeger(12.346);
    k->Oge(u"ozel/kur"_s)->SetDeger(1.23456789);
    k->Oge(u"ozel/oran"_s)->SetDeger(18.5);
    k->Oge(u"ozel/adet"_s)->SetDeger(7);
    k->Oge(u"ozel/beyanTarihi"_s)->SetDeger(QDate(2019, 3, 5));
    k->Oge(u"ozel/aciklama"_s)->SetDeger(u"A & B <c> \"d\""_s);
    TXmlOgeler *satirlar = k->Liste(u"ozel/satirlar"_s);
    TXmlOge *s1 = satirlar->Add();
    s1->Oge(u"kod"_s)->SetDeger(u"K1"_s);
    s1->Oge(u"tutar"_s)->SetDeger(10.5);
    satirlar->Add()->Oge(u"kod"_s)->SetDeger(u"K2"_s);
    k->Oge(u"ozel/ekler/ekKodu"_s)->SetDeger(u"AB"_s);
    k->Oge(u"ozel/ekler/sira"_s)->SetDeger(2);
}

const char16_t kDoluUcuncuSurum[] = u"<?xml version=\"1.0\" encoding=\"ISO-8859-9\"?>\r\n"
                                    u"<beyanname kodVer=\"DENEME\" paraBirimi=\"TRY\">\r\n"
                                    u"   <genel>\r\n"
                                    u"      <idari>\r\n"
                                    u"         <vdKodu>034251</vdKodu>\r\n"
                                    u"         <yil>2019</yil>\r\n"
                                    u"         <ay>3</ay>\r\n"
                                    u"      </idari>\r\n"
                                    u"      <mukellef>\r\n"
                                    u"         <vergiNo>1234567890</vergiNo>\r\n"
                                    u"         <soyadi>ŞAHİN ığüöç</soyadi>\r\n"
                                    u"         <telefon>\r\n"
                                    u"            <alanKodu>212</alanKodu>\r\n"
                                    u"            <telNo>5551234</telNo>\r\n"
                                    u"         </telefon>\r\n"
                                    u"      </mukellef>\r\n"
                                    u"   </genel>\r\n"
                                    u"   <ozel>\r\n"
                                    u"      <matrah>1500</matrah>\r\n"
                                    u"      <indirim>12.35</indirim>\r\n"
                                    u"      <kur>1.23456789</kur>\r\n"
                                    u"      <oran>18.5</oran>\r\n"
                                    u"      <adet>7</adet>\r\n"
                                    u"      <beyanTarihi>05032019</beyanTarihi>\r\n"
                                    u"      <aciklama>A &amp; B &lt;c&gt; \"d\"</aciklama>\r\n"
                                    u"      <satirlar>\r\n"
                                    u"         <satir>\r\n"
                                    u"            <kod>K1</kod>\r\n"
                                    u"            <tutar>10.5</tutar>\r\n"
                                    u"         </satir>\r\n"
                                    u"         <satir>\r\n"
                                    u"            <kod>K2</kod>\r\n"
                                    u"         </satir>\r\n"
                                    u"      </satirlar>\r\n"
                                    u"      <ekler sira=\"2\">\r\n"
                                    u"         <ekKodu>AB</ekKodu>\r\n"
                                    u"      </ekler>\r\n"
                                    u"   </ozel>\r\n"
                                    u"</beyanname>\r\n";

TEST(VelnaXML, DoluBelgeninMetni)
{
    auto b = yeniBelge();
    doldur(*b);
    const QString metin = b->KaydetKod();
    EXPECT_EQ(metin, QString::fromUtf16(kDoluUcuncuSurum));
    EXPECT_EQ(b->KaydetKod(), metin);
    EXPECT_FALSE(metin.contains(u"\r\n\r\n"_s));
    EXPECT_EQ(b->XMLKodu().first(), u"<?xml version=\"1.0\" encoding=\"ISO-8859-9\"?>"_s);
    // the file's bytes are ISO-8859-9, without a byte-order mark
    const QByteArray bayt = b->KaydetBaytlar();
    EXPECT_TRUE(bayt.startsWith("<?xml"));
    EXPECT_TRUE(bayt.contains("<soyadi>\xde"
                              "AH\xdd"
                              "N \xfd\xf0\xfc\xf6\xe7</soyadi>"));
    ASSERT_NE(b->XML(), nullptr);
    EXPECT_STREQ(reinterpret_cast<const char *>(xmlDocGetRootElement(b->XML())->name), "beyanname");
}

TEST(VelnaXML, SatirSonluVeKodSayfasiDisiDegerler)
{
    QTemporaryDir klasor;
    auto b = yeniBelge();
    b->beyanname()->Oge(u"ozel/aciklama"_s)->SetDeger(u"bir\n  \nüç € Ý"_s);
    b->beyanname()->Oge(u"kodVer"_s)->SetDeger(u"a\"b\nc"_s);
    const QString metin = b->KaydetKod();
    // the blank line a value makes is dropped, like any blank line of the text
    EXPECT_TRUE(metin.contains(u"      <aciklama>bir\r\nüç € Ý</aciklama>\r\n"_s)) << metin.toStdString();
    EXPECT_TRUE(metin.contains(u"kodVer=\"a&quot;b&#10;c\""_s));
    EXPECT_EQ(b->XMLKodu().size(), metin.count(u"\r\n"_s));
    const QByteArray bayt = b->KaydetBaytlar();
    EXPECT_TRUE(bayt.contains("\xfc\xe7 &#8364; &#221;</aciklama>"));
    const QString dosya = klasor.filePath(u"a.xml"_s);
    b->KaydetDosya(dosya);
    auto okunan = yeniBelge();
    okunan->AcDosya(dosya);
    EXPECT_EQ(okunan->beyanname()->Oge(u"ozel/aciklama"_s)->Deger().toString(), u"bir\nüç € Ý"_s);
    EXPECT_EQ(okunan->beyanname()->Oge(u"kodVer"_s)->Deger().toString(), u"a\"b\nc"_s);
}

// A reference is longer than the bytes it stands for, so the text grows past the size of its UTF-8 bytes; the
// last case puts all the growth before a long plain tail, which a buffer sized by the input cannot hold.
TEST(Iso88599Kodla, KodSayfasiDisiKarakterlerMetniUzatir)
{
    const struct
    {
        const char *ad;
        QString metin;
        QByteArray beklenen;
    } durumlar[] = {
        {"iki yabancı harf", u"€ Ý ŞAHİN"_s,
         "&#8364; &#221; \xde"
         "AH\xdd"
         "N"},
        {"dört baytlık karakter", u"a😀b"_s, "a&#128512;b"},
        {"hepsi yabancı", u"€€€"_s, "&#8364;&#8364;&#8364;"},
        {"yabancılar önde, uzun bir kuyruk ardında", QString(1000, u'Ý') + QString(10000, u'a'),
         QByteArray("&#221;").repeated(1000) + QByteArray(10000, 'a')},
    };
    for (const auto &d : durumlar)
        EXPECT_EQ(Iso88599Kodla(d.metin.toUtf8()), d.beklenen) << d.ad;
}

TEST(VelnaXML, SurumlereGoreYazilanlar)
{
    struct Durum
    {
        QString sema;
        QStringList var, yok;
    };
    const Durum durumlar[] = {
        {u"DENEME_1"_s, {u"<oran>"_s}, {u"<kur>"_s, u"<satirlar>"_s, u"<satir>"_s}},
        {u"DENEME_2"_s, {u"<kur>"_s, u"<satirlar>"_s}, {u"<oran>"_s}},
        {u"DENEME_3"_s, {u"<kur>"_s, u"<oran>"_s, u"<satirlar>"_s}, {}},
    };
    for (const Durum &d : durumlar) {
        auto b = yeniBelge(d.sema);
        doldur(*b);
        const QString metin = b->KaydetKod();
        for (const QString &v : d.var)
            EXPECT_TRUE(metin.contains(v)) << d.sema.toStdString() << " " << v.toStdString();
        for (const QString &y : d.yok)
            EXPECT_FALSE(metin.contains(y)) << d.sema.toStdString() << " " << y.toStdString();
    }
}

// Filled in every version: written, read into a fresh document, written again, the bytes are the same.
TEST(VelnaXML, YazOkuYazAyniBaytlar)
{
    QTemporaryDir klasor;
    for (int n = 1; n <= 3; ++n) {
        const QString sema = u"DENEME_%1"_s.arg(n);
        auto ilk = yeniBelge(sema);
        doldur(*ilk);
        const QString dosya = klasor.filePath(sema + u".xml"_s);
        ilk->KaydetDosya(dosya);
        QFile f(dosya);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray ilkBaytlar = f.readAll();
        EXPECT_EQ(ilkBaytlar, ilk->KaydetBaytlar());

        auto ikinci = yeniBelge(sema);
        ikinci->AcDosya(dosya);
        EXPECT_EQ(ikinci->KaydetBaytlar(), ilkBaytlar) << sema.toStdString();
        // eight fraction digits are more than the money type holds: the rate stays its exact decimal text
        EXPECT_EQ(ikinci->beyanname()->Oge(u"ozel/kur"_s)->Deger(), QVariant(n == 1 ? u"0"_s : u"1.23456789"_s));

        auto ucuncu = yeniBelge(sema);
        ucuncu->AcKod(ilk->KaydetKod());
        EXPECT_EQ(ucuncu->KaydetKod(), ilk->KaydetKod());
    }
}

TEST(VelnaXML, BosVeZorunluAlanlarinYazimi)
{
    auto b = yeniBelge();
    TXmlOge *k = b->beyanname();
    // only the area code: the required number is written empty, the optional block stays
    k->Oge(u"genel/mukellef/telefon/alanKodu"_s)->SetDeger(u"212"_s);
    // a filled attribute alone does not keep an optional element
    k->Oge(u"ozel/ekler/sira"_s)->SetDeger(4);
    TXmlOgeler *satirlar = k->Liste(u"ozel/satirlar"_s);
    satirlar->Add();
    satirlar->Add();
    QString metin = b->KaydetKod();
    EXPECT_TRUE(metin.contains(u"<beyanname kodVer=\"\">"_s)) << metin.toStdString();
    EXPECT_TRUE(metin.contains(u"<alanKodu>212</alanKodu>\r\n            <telNo/>"_s));
    EXPECT_TRUE(metin.contains(u"<vdKodu/>"_s));
    EXPECT_TRUE(metin.contains(u"<matrah/>"_s)); // a required amount without a value: empty
    EXPECT_FALSE(metin.contains(u"indirim"_s));
    EXPECT_FALSE(metin.contains(u"<ay"_s));
    EXPECT_FALSE(metin.contains(u"tcKimlikNo"_s));
    EXPECT_FALSE(metin.contains(u"ekler"_s));
    EXPECT_FALSE(metin.contains(u"satir"_s)); // all items empty: neither items nor container
    EXPECT_FALSE(metin.contains(u"paraBirimi"_s));

    k->Oge(u"ozel/matrah"_s)->SetDeger(0.0);
    satirlar->GetItem(0)->Oge(u"kod"_s)->SetDeger(u"A"_s);
    metin = b->KaydetKod();
    EXPECT_TRUE(metin.contains(u"<matrah>0</matrah>"_s));
    EXPECT_TRUE(metin.contains(u"<satir>\r\n            <kod>A</kod>\r\n         </satir>\r\n         <satir>\r\n"
                               u"            <kod/>\r\n         </satir>"_s))
        << metin.toStdString();

    // never written, whatever its subtree holds
    k->Oge(u"genel/mukellef"_s)->Secenekler = xosKayitEdilmeyecek;
    k->Oge(u"genel/mukellef/soyadi"_s)->SetDeger(u"X"_s);
    EXPECT_FALSE(b->KaydetKod().contains(u"mukellef"_s));
    satirlar->Secenekler = xosKayitEdilmeyecek;
    EXPECT_FALSE(b->KaydetKod().contains(u"satir"_s));
}

TEST(VelnaXML, OlusturulurkenOlayi)
{
    auto b = yeniBelge();
    b->XmlOlusturuluyor = [](_xmlDoc *xml) {
        xmlSetProp(xmlDocGetRootElement(xml), reinterpret_cast<const xmlChar *>("xsi:yer"),
                   reinterpret_cast<const xmlChar *>("DENEME_3.xsd"));
    };
    EXPECT_TRUE(b->KaydetKod().contains(u"<beyanname kodVer=\"\" xsi:yer=\"DENEME_3.xsd\">"_s));
}

TEST(VelnaXML, OkumaKurallari)
{
    auto kaynak = yeniBelge();
    doldur(*kaynak);
    const QString metin = kaynak->KaydetKod();

    auto b = yeniBelge();
    TXmlOge *k = b->beyanname();
    TXmlOgeler *satirlar = k->Liste(u"ozel/satirlar"_s);
    // rows already there are not doubled: the list holds what the text holds
    satirlar->Add()->Oge(u"kod"_s)->SetDeger(u"ESKI"_s);
    b->AcKod(metin);
    b->AcKod(metin);
    ASSERT_EQ(satirlar->Count(), 2);
    EXPECT_EQ(satirlar->GetItem(0)->Oge(u"kod"_s)->Deger().toString(), u"K1"_s);
    EXPECT_EQ(k->Oge(u"ozel/ekler/sira"_s)->Deger().toInt(), 2);
    EXPECT_EQ(k->Oge(u"ozel/aciklama"_s)->Deger().toString(), u"A & B <c> \"d\""_s);
    EXPECT_EQ(k->Oge(u"genel/mukellef/soyadi"_s)->Deger().toString(), u"ŞAHİN ığüöç"_s);

    // what the text lacks keeps its value; a text without the list leaves no stale rows
    b->AcKod(u"<?xml version=\"1.0\" encoding=\"ISO-8859-9\"?>\r\n<beyanname><ozel><matrah>5</matrah></ozel>"
             u"</beyanname>\r\n"_s);
    EXPECT_EQ(k->Oge(u"ozel/matrah"_s)->Deger().value<Currency>(), Currency::Tamsayi(5));
    EXPECT_EQ(k->Oge(u"ozel/adet"_s)->Deger().toInt(), 7);
    EXPECT_EQ(k->Oge(u"kodVer"_s)->Deger().toString(), u"DENEME"_s);
    EXPECT_EQ(satirlar->Count(), 0);

    // an unreadable value is passed over, the rest is read
    b->AcKod(u"<beyanname><ozel><matrah>beş</matrah><adet>9</adet></ozel></beyanname>"_s);
    EXPECT_EQ(k->Oge(u"ozel/matrah"_s)->Deger().value<Currency>(), Currency::Tamsayi(5));
    EXPECT_EQ(k->Oge(u"ozel/adet"_s)->Deger().toInt(), 9);

    // an unknown child ends the list, the rows read so far stay
    b->AcKod(u"<beyanname><ozel><satirlar><satir><kod>A</kod></satir><satir><yok>1</yok></satir>"
             u"<satir><kod>C</kod></satir></satirlar></ozel></beyanname>"_s);
    EXPECT_EQ(satirlar->Count(), 2);

    // not XML: an error, and the tree keeps its values
    EXPECT_THROW(b->AcKod(u"<beyanname><ozel>"_s), TXmlHatasi);
    EXPECT_EQ(k->Oge(u"ozel/adet"_s)->Deger().toInt(), 9);
    // entities are never substituted nor fetched
    b->AcKod(u"<!DOCTYPE b [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><beyanname><ozel>"
             u"<aciklama>&x;</aciklama></ozel></beyanname>"_s);
    EXPECT_EQ(k->Oge(u"ozel/aciklama"_s)->Deger().toString(), u"A & B <c> \"d\""_s);
    // a few kilobytes of references to one long internal entity would be a value of ten million characters
    const QString bomba = uR"(<!DOCTYPE b [<!ENTITY e "%1">]><beyanname><ozel><aciklama>%2</aciklama></ozel>)"
                          uR"(</beyanname>)"_s.arg(QString(50000, u'x'), u"&e;"_s.repeated(200));
    EXPECT_THROW(b->AcKod(bomba), TXmlHatasi);
    EXPECT_EQ(k->Oge(u"ozel/aciklama"_s)->Deger().toString(), u"A & B <c> \"d\""_s);

    EXPECT_THROW(b->AcDosya(veri(u"yok.xml"_s)), std::exception);
}

// What a declaration file may not hold is refused naming the file, and the tree keeps its values; the adaptor's
// file loading shares the checks.
TEST(VelnaXML, DosyaninSiniriVeIcermeyecekleri)
{
    QTemporaryDir klasor;
    const auto yaz = [&](const QString &ad, const QByteArray &baytlar) {
        QFile f(klasor.filePath(ad));
        f.open(QIODevice::WriteOnly);
        f.write(baytlar);
        return f.fileName();
    };
    const struct
    {
        const char *Ad;
        QByteArray Baytlar;
        QString Mesaj;
    } durumlar[] = {
        {"external entity",
         "<?xml version=\"1.0\"?><!DOCTYPE beyanname [<!ENTITY x SYSTEM \"file:///etc/hostname\">]>"
         "<beyanname><ozel><aciklama>&x;</aciklama></ozel></beyanname>",
         u"dosyasında bir belge türü tanımı (DOCTYPE) var; beyanname dosyası DTD ve varlık tanımı içeremez, dosya "
         u"okunmadı."_s},
        {"document type alone", "<!DOCTYPE beyanname SYSTEM \"b.dtd\"><beyanname/>",
         u"dosyasında bir belge türü tanımı (DOCTYPE) var; beyanname dosyası DTD ve varlık tanımı içeremez, dosya "
         u"okunmadı."_s},
        {"XInclude",
         "<beyanname xmlns:xi=\"http://www.w3.org/2001/XInclude\"><ozel><aciklama><xi:include href=\"/etc/hostname\" "
         "parse=\"text\"/></aciklama></ozel></beyanname>",
         u"dosyasında bir XInclude öğesi (\"include\") var; beyanname dosyası başka bir dosyayı içeremez, dosya "
         u"okunmadı."_s},
        {"another root", "<?xml version=\"1.0\"?><fatura><ozel><adet>3</adet></ozel></fatura>",
         u"dosyasının kök öğesi \"fatura\"; bu belgenin dosyası \"beyanname\" öğesiyle başlar, dosya okunmadı."_s},
    };
    for (const auto &d : durumlar) {
        auto b = yeniBelge();
        doldur(*b);
        const QString dosya = yaz(u"d.xml"_s, d.Baytlar);
        try {
            b->AcDosya(dosya);
            ADD_FAILURE() << d.Ad << ": read";
        } catch (const TBildirimHatasi &e) {
            EXPECT_EQ(e.Metin(), u"\"%1\" "_s.arg(dosya) + d.Mesaj) << d.Ad;
        }
        EXPECT_EQ(b->beyanname()->Oge(u"ozel/aciklama"_s)->Deger().toString(), u"A & B <c> \"d\""_s) << d.Ad;
        EXPECT_EQ(b->beyanname()->Oge(u"ozel/adet"_s)->Deger().toInt(), 7) << d.Ad;
    }

    // larger than a declaration file can be: refused unread (a sparse file, nothing written)
    auto b = yeniBelge();
    doldur(*b);
    const QString buyuk = yaz(u"b.xml"_s, "<beyanname/>");
    {
        QFile f(buyuk);
        ASSERT_TRUE(f.resize(BeyanDosyasiEnCokBayt + 1));
    }
    try {
        b->AcDosya(buyuk);
        ADD_FAILURE() << "a file over the bound read";
    } catch (const TBildirimHatasi &e) {
        EXPECT_EQ(e.Metin(), u"\"%1\" dosyası 11 MB; bir beyanname dosyası en çok 10 MB olabilir, dosya okunmadı."_s.arg(buyuk));
    }
    EXPECT_EQ(b->beyanname()->Oge(u"ozel/adet"_s)->Deger().toInt(), 7);
    // at the bound it is read
    {
        QFile f(buyuk);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // filled with comments: one text node may not pass the parser's own 10 MB
        f.write("<beyanname><ozel><adet>4</adet></ozel>");
        const QByteArray yorum = "<!--" + QByteArray(1016, 'x') + "-->\n";
        while (f.pos() + yorum.size() + 12 <= BeyanDosyasiEnCokBayt)
            f.write(yorum);
        f.write(QByteArray(BeyanDosyasiEnCokBayt - f.pos() - 12, ' '));
        f.write("</beyanname>");
        ASSERT_EQ(f.pos(), BeyanDosyasiEnCokBayt);
    }
    EXPECT_TRUE(b->AcDosya(buyuk));
    EXPECT_EQ(b->beyanname()->Oge(u"ozel/adet"_s)->Deger().toInt(), 4);
    // a file within the bound whose ISO-8859-9 letters make its text pass it
    {
        QFile f(buyuk);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("<?xml version=\"1.0\" encoding=\"ISO-8859-9\"?><beyanname><ozel><aciklama>");
        f.write(QByteArray(BeyanDosyasiEnCokBayt / 2 + 1, '\xFE'));
        f.write("</aciklama></ozel></beyanname>");
    }
    try {
        b->AcDosya(buyuk);
        ADD_FAILURE() << "a text over the bound read";
    } catch (const TBildirimHatasi &e) {
        EXPECT_EQ(e.Metin(), u"\"%1\" dosyası 11 MB; bir beyanname dosyası en çok 10 MB olabilir, dosya okunmadı."_s.arg(buyuk));
    }
    EXPECT_EQ(b->beyanname()->Oge(u"ozel/adet"_s)->Deger().toInt(), 4);
}

TEST(VelnaXML, YeniTemizler)
{
    auto b = yeniBelge();
    doldur(*b);
    TXmlOge *k = b->beyanname();
    k->Oge(u"genel"_s)->Secenekler = xosTemizlenmeyecek;
    b->SetXSDSemasi(u"DENEME_1"_s);
    b->KaydetKod();
    b->Yeni();
    EXPECT_TRUE(b->XMLKodu().isEmpty());
    EXPECT_EQ(k->Oge(u"genel/mukellef/soyadi"_s)->Deger().toString(), u"ŞAHİN ığüöç"_s);
    EXPECT_TRUE(k->Oge(u"ozel/matrah"_s)->HamDeger().isNull());
    EXPECT_TRUE(k->Oge(u"kodVer"_s)->HamDeger().isNull());
    EXPECT_TRUE(k->Oge(u"ozel/aciklama"_s)->HamDeger().isNull());
    // every list is emptied
    EXPECT_EQ(k->Liste(u"ozel/satirlar"_s)->Count(), 0);
}

TEST(VelnaXML, XSDSemasiYalnizcaAd)
{
    auto b = yeniBelge();
    for (const QString &s : {u"/tmp/x/KGECICI_22.xsd"_s, u"C:\\Sema\\KGECICI_22.xsd"_s, u"KGECICI_22"_s}) {
        b->SetXSDSemasi(s);
        EXPECT_EQ(b->XSDSemasi(), u"KGECICI_22"_s) << s.toStdString();
    }
}

} // namespace
