// The small XML writer of the text-path declarations: its rendering rules against golden files, the escaping of
// values read back by libxml2, the code page's bytes and what it cannot hold.
#include "BildirimTestleri.h"
#include "declarations/beyanname/BasitXml.h"
#include "declarations/beyanname/BeyannameHataListesi.h"

#include <QBuffer>
#include <QTemporaryDir>

#include <functional>

#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

using namespace Qt::StringLiterals;
using namespace bildirimtesti;

namespace {

// Every rule of the rendering in one document: what vanishes, what stays as an empty block, the value form, the
// one-line form, raw lines and the indentation of nested blocks.
void kurallarBelgesi(TXMLBelge &b)
{
    TXMLBolumu *kok = b.Bolumler.HizliEkle(u"beyanname"_s, u"kodVer=DENEME_1; paraBirimi=TRY|bos= "_s);
    kok->Bolumler->VeriEkle(u"bosDeger"_s, u"  "_s);                  // nothing
    kok->Bolumler->HizliEkle(u"yalnizNitelik"_s, u"a=1"_s);           // attributes alone: nothing
    kok->Bolumler->HizliEkle(u"zorunlu"_s, u"a=1"_s)->Zorunlu = true; // open and close
    kok->Bolumler->VeriEkle(u"sifir"_s, u"0"_s);                      // "0" is a value
    TXMLBolumu *degerli = kok->Bolumler->HizliEkle(u"degerli"_s, u"n=2"_s, u"gizli=x"_s);
    degerli->Deger = u"metin"_s; // children not written
    degerli->Bolumler->VeriEkle(u"yazilmaz"_s, u"y"_s);
    TXMLBolumu *bosCocuklu = kok->Bolumler->HizliEkle(u"bosCocuklu"_s); // children all empty: still a block
    bosCocuklu->Bolumler->HizliEkle(u"hic"_s);
    TXMLBolumu *ozel = kok->Bolumler->HizliEkle(u"ozel"_s, {}, u"ad=Ali;soyad=Veli;bosVeri= "_s);
    TXMLBolumu *ic = ozel->Bolumler->HizliEkle(u"satir"_s, {}, u"tutar=10.5"_s);
    ic->Bolumler->VeriEkle(u"derin"_s, u"d"_s);
    ozel->Bolumler->MetinEkle(u"<beyanimYok />"_s);
    ozel->Bolumler->MetinEkle(u"   "_s); // blank: nothing
    TXMLBolumu *tek = kok->Bolumler->HizliEkle(u"tek"_s, u"a=1"_s, u"b=2;c=3"_s);
    tek->TekSatir = true;
    tek->Bolumler->VeriEkle(u"once"_s, u"o"_s);
}

} // namespace

TEST(BasitXml, RenderingRulesAgainstTheGoldenFile)
{
    TXMLBelge b(u"1.0"_s, u"ISO-8859-9"_s);
    kurallarBelgesi(b);
    altinlaKarsilastir(b.Baytlar(), u"altin/basit_kurallar.xml"_s);
    // rendering leaves the tree as it was, and the lines are the file's text
    EXPECT_EQ(b.Baytlar(), b.Baytlar());
    QStringList satirlar;
    b.Hazirla(&satirlar);
    EXPECT_EQ(Iso88599Baytlari(satirlar.join(u"\r\n"_s) + u"\r\n"_s), b.Baytlar());
    b.Hazirla(nullptr);
}

TEST(BasitXml, TheDeclarationLineFollowsVersionAndEncoding)
{
    struct Durum
    {
        QString Surum, Kodlama, Beklenen;
    };
    const QList<Durum> durumlar = {
        {u"1.0"_s, u"ISO-8859-9"_s, u"<?xml version=\"1.0\" encoding=\"ISO-8859-9\"?>\r\n"_s},
        {u""_s, u"ISO-8859-9"_s, u"<?xml version=\"1.0\" encoding=\"ISO-8859-9\"?>\r\n"_s},
        {u"1.1"_s, u""_s, u"<?xml version=\"1.1\"?>\r\n"_s},
    };
    for (const auto &d : durumlar) {
        TXMLBelge b(d.Surum, d.Kodlama);
        EXPECT_EQ(QString::fromLatin1(b.Baytlar()), d.Beklenen) << d.Surum.toStdString();
    }
}

TEST(BasitXml, ListsAddFindAndRemove)
{
    TXMLParametreListesi l;
    EXPECT_EQ(l.HizliEkle(u" "_s, u"x"_s), nullptr);
    EXPECT_EQ(l.HizliEkle(u"a"_s, u""_s), nullptr);
    TXMLParametre *p = l.HizliEkle(u"ilk"_s, u" boşluklu "_s);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->Deger, u" boşluklu "_s); // stored as given
    l.HizliEkle(u"ışık"_s, u"1"_s);
    EXPECT_EQ(l.Bul(u"IŞIK"_s), 1);
    EXPECT_EQ(l.Bul(u"ILK"_s), -1); // "ilk" folds to "İLK"
    EXPECT_EQ(l.Bul(u"İLK"_s), 0);
    l.ArayaEkle(0)->Isim = u"basta"_s;
    EXPECT_EQ(l.Bul(u"basta"_s), 0);
    l.Sil(7);
    EXPECT_EQ(l.Count(), 3);
    l.Sil(0);
    EXPECT_EQ(l.Count(), 2);

    TXMLBolumleri bl;
    EXPECT_EQ(bl.VeriEkle(u"a"_s, u" "_s), nullptr);
    EXPECT_EQ(bl.MetinEkle(u""_s), nullptr);
    bl.HizliEkle(u"genel"_s);
    EXPECT_EQ(bl.Bul(u"GENEL"_s), 0);
    EXPECT_THROW(bl.HizliEkle(u"x"_s, u"a=1;eksik"_s), std::out_of_range);
}

// Values and attribute values come back unchanged from a real parser; a raw line stays raw.
TEST(BasitXml, EscapedValuesReadBackUnchanged)
{
    const QString deger = u"A & B <Ltd> \"Şti\""_s;
    TXMLBelge b;
    TXMLBolumu *kok = b.Bolumler.HizliEkle(u"beyanname"_s);
    kok->Parametreler.HizliEkle(u"unvan"_s, deger);
    kok->Bolumler->VeriEkle(u"adi"_s, deger);
    kok->Bolumler->HizliEkle(u"kisi"_s, {}, u"soyadi=A & B <Ltd>"_s);
    kok->Bolumler->MetinEkle(u"<beyanimYok />"_s);
    const QByteArray bayt = b.Baytlar();

    xmlDocPtr x = xmlReadMemory(bayt.constData(), int(bayt.size()), nullptr, nullptr, XML_PARSE_NONET);
    ASSERT_NE(x, nullptr) << bayt.toStdString();
    xmlNodePtr k = xmlDocGetRootElement(x);
    auto metin = [](xmlChar *c) {
        const QString s = QString::fromUtf8(reinterpret_cast<const char *>(c));
        xmlFree(c);
        return s;
    };
    EXPECT_EQ(metin(xmlGetProp(k, BAD_CAST "unvan")), deger);
    // the leaf elements with their text, in document order
    QStringList yapraklar;
    std::function<void(xmlNodePtr)> gez = [&](xmlNodePtr n) {
        bool icElemanVar = false;
        for (xmlNodePtr c = n->children; c; c = c->next)
            if (c->type == XML_ELEMENT_NODE) {
                icElemanVar = true;
                gez(c);
            }
        if (!icElemanVar && n != k)
            yapraklar << QString::fromUtf8(reinterpret_cast<const char *>(n->name)) + u"="_s +
                             metin(xmlNodeGetContent(n));
    };
    gez(k);
    EXPECT_EQ(yapraklar, (QStringList{u"adi="_s + deger, u"soyadi=A & B <Ltd>"_s, u"beyanimYok="_s}));
    xmlFreeDoc(x);
}

TEST(BasitXml, TurkishLettersAreSingleBytesAndTheEuroIsReported)
{
    EXPECT_EQ(Iso88599Baytlari(u"ĞÜŞİÖÇğüşıöç"_s), QByteArray::fromHex("D0DCDEDDD6C7F0FCFEFDF6E7"));
    EXPECT_EQ(Iso88599Metni(QByteArray::fromHex("D0DCDEDDD6C7F0FCFEFDF6E7")), u"ĞÜŞİÖÇğüşıöç"_s);

    // letters the Turkish page replaced are not in it
    QStringList hatalar;
    EXPECT_EQ(Iso88599Baytlari(u"a€Ðb"_s, &hatalar), QByteArray("a&#8364;&#208;b"));
    EXPECT_EQ(hatalar.size(), 2);
    EXPECT_TRUE(hatalar.value(0).contains(u"€"_s));

    BeyannameHataListesi().clear();
    TXMLBelge b;
    b.Bolumler.VeriEkle(u"tutar"_s, u"100 €"_s);
    QBuffer akis;
    akis.open(QIODevice::ReadWrite);
    akis.write("onceki");
    ASSERT_TRUE(b.YiginKaydet(&akis));
    EXPECT_EQ(akis.pos(), 0);
    EXPECT_TRUE(akis.data().startsWith("onceki<?xml"));
    EXPECT_TRUE(akis.data().contains("<tutar>100 &#8364;</tutar>\r\n"));
    ASSERT_EQ(BeyannameHataListesi().size(), 1);
    EXPECT_TRUE(BeyannameHataListesi().first().contains(u"€"_s));
    BeyannameHataListesi().clear();
    EXPECT_FALSE(b.YiginKaydet(nullptr));
}

TEST(BasitXml, SavingToAFile)
{
    QTemporaryDir d;
    TXMLBelge b;
    b.Bolumler.VeriEkle(u"a"_s, u"1"_s);
    // no name: nothing written, nothing raised
    EXPECT_TRUE(b.Kaydet());
    b.DosyaAdi = d.filePath(u"x.xml"_s);
    QFile eski(b.DosyaAdi);
    ASSERT_TRUE(eski.open(QIODevice::WriteOnly));
    eski.write("uzun eski icerik uzun eski icerik uzun eski icerik");
    eski.close();
    ASSERT_TRUE(b.Kaydet());
    QFile f(b.DosyaAdi);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), b.Baytlar());

    BeyannameHataListesi().clear();
    b.DosyaAdi = d.filePath(u"yok/x.xml"_s);
    EXPECT_FALSE(b.Kaydet());
    ASSERT_EQ(BeyannameHataListesi().size(), 1);
    EXPECT_TRUE(BeyannameHataListesi().first().contains(u"yok/x.xml"_s));
    BeyannameHataListesi().clear();
}
