// A declaration written and validated in one pass gives the file and the answer that writing it and then
// validating its text give: the same bytes, the same fault with the same line and column, the same status; and the
// text written along with the tree is the text the tree gives.
#include "tests/declarations/SatirliBelge.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <libxml/tree.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

const QString kXsd = QStringLiteral(PELORIN_TEST_VERI "/xsd");

// The line of the first place the text holds the piece, counted from 1; 0 when it holds none.
int satirNo(const QByteArray &metin, const QByteArray &parca)
{
    const qsizetype yer = metin.indexOf(parca);
    return yer < 0 ? 0 : int(metin.left(yer).count("\r\n")) + 1;
}

TXmlOge *defter(TVelnaXML &b, int sira)
{
    return b.beyanname()->Liste(u"ozel/vergiBildirimi/tutulanDefterTurleri"_s)->GetItem(sira);
}

TEST(YazarkenDogrulama, IkiGecisleAyniSonuc)
{
    // enough rows that the text reaches the validator in many pieces, so a fault lies past several of them
    constexpr int kSatir = 3000;
    QTemporaryDir bozukSema;
    {
        QFile f(bozukSema.filePath(u"GGECICI_%1.xsd"_s.arg(kSatirliBelgeSurumu)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\"><xs:element");
    }
    struct Durum
    {
        const char *ad;
        std::function<void(TVelnaXML &)> degistir;
        QString klasor;
        TSemaDurumu durum;
        // what the fault names, and where it is given: the line that many lines below the one with the text
        QString neden;
        QByteArray satirda;
        int kayma = 0;
    };
    const Durum durumlar[] = {
        {"geçerli", [](TVelnaXML &) {}, kXsd, TSemaDurumu::Gecerli, {}, {}},
        {"ilk satırda kısa kimlik", [](TVelnaXML &b) { defter(b, 2)->Oge(u"ortakVkn"_s)->SetDeger(u"12"_s); }, kXsd,
         TSemaDurumu::Gecersiz, u"ortakVkn"_s, "<ortakVkn>12</ortakVkn>"},
        {"derindeki satırda kısa kimlik", [](TVelnaXML &b) { defter(b, 2500)->Oge(u"ortakVkn"_s)->SetDeger(u"12"_s); },
         kXsd, TSemaDurumu::Gecersiz, u"ortakVkn"_s, "<ortakVkn>12</ortakVkn>"},
        {"son satırda kısa kimlik", [](TVelnaXML &b) { defter(b, kSatir + 1)->Oge(u"ortakVkn"_s)->SetDeger(u"12"_s); },
         kXsd, TSemaDurumu::Gecersiz, u"ortakVkn"_s, "<ortakVkn>12</ortakVkn>"},
        // an element left out: the fault is found at the one that comes in its place, or at the end of the item
        {"eksik öğe", [](TVelnaXML &b) { defter(b, 1700)->Oge(u"defterTuru"_s)->Secenekler = xosKayitEdilmeyecek; },
         kXsd, TSemaDurumu::Gecersiz, u"payOrani"_s, "<ortakVkn>1000001698</ortakVkn>", 2},
        {"eksik son öğe", [](TVelnaXML &b) { defter(b, 1700)->Oge(u"payOrani"_s)->Secenekler = xosKayitEdilmeyecek; },
         kXsd, TSemaDurumu::Gecersiz, u"payOrani"_s, "<ortakVkn>1000001698</ortakVkn>", 3},
        // what the document's hook adds to the tree is validated with the rest
        {"kancanın eklediği öğe",
         [](TVelnaXML &b) {
             b.XmlOlusturuluyor = [](_xmlDoc *x) {
                 xmlNewChild(xmlDocGetRootElement(x), nullptr, reinterpret_cast<const xmlChar *>("fazla"), nullptr);
             };
         },
         kXsd, TSemaDurumu::Gecersiz, u"fazla"_s, "<fazla/>"},
        // the blank lines a value's line breaks make are dropped from the text kept: that text is the one validated
        {"satır sonlu değer",
         [](TVelnaXML &b) { defter(b, 10)->Oge(u"unvan"_s)->SetDeger(u"ÇAĞLAR\n\n   \nORTAKLARI"_s); },
         kXsd,
         TSemaDurumu::Gecerli,
         {},
         {}},
        {"satır sonlu değerden sonra hata",
         [](TVelnaXML &b) {
             defter(b, 10)->Oge(u"unvan"_s)->SetDeger(u"ÇAĞLAR\n\n   \nORTAKLARI"_s);
             defter(b, 20)->Oge(u"ortakVkn"_s)->SetDeger(u"12"_s);
         },
         kXsd, TSemaDurumu::Gecersiz, u"ortakVkn"_s, "<ortakVkn>12</ortakVkn>"},
        {"şeması olmayan sürüm",
         [](TVelnaXML &b) { b.SetXSDSemasi(u"GGECICI_99"_s); },
         kXsd,
         TSemaDurumu::Dogrulanmadi,
         {},
         {}},
        {"okunamayan şema",
         [](TVelnaXML &) {},
         bozukSema.path(),
         TSemaDurumu::Gecersiz,
         u"şema dosyası okunamadı"_s,
         {}},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        auto bir = SatirliBelge(kSatir);
        auto iki = SatirliBelge(kSatir);
        ASSERT_TRUE(bir && iki);
        d.degistir(*bir);
        d.degistir(*iki);
        QString tekGecis = u"önceki"_s;
        const QByteArray tekBaytlar = bir->KaydetVeSemaKontrol(d.klasor, tekGecis);
        const QByteArray baytlar = iki->KaydetBaytlar();
        const QString ikiGecis = iki->SemaKontrol(d.klasor);

        EXPECT_EQ(tekBaytlar, baytlar);
        // the text written along with the tree is the one the tree gives
        bool satirSonu = false;
        const QByteArray agactan = BildirimMetni(iki->XML(), 0, &satirSonu);
        if (!satirSonu) {
            EXPECT_EQ(Iso88599Kodla(agactan), baytlar);
        }
        EXPECT_EQ(bir->XMLKodu(), iki->XMLKodu());
        EXPECT_EQ(tekGecis.toStdString(), ikiGecis.toStdString());
        EXPECT_EQ(bir->SemaDurumu(), d.durum);
        EXPECT_EQ(iki->SemaDurumu(), d.durum);
        EXPECT_EQ(bir->SemaDurumuMetni(), iki->SemaDurumuMetni());
        if (d.durum != TSemaDurumu::Gecersiz) {
            EXPECT_TRUE(tekGecis.isEmpty()) << tekGecis.toStdString();
            continue;
        }
        EXPECT_TRUE(tekGecis.contains(d.neden)) << tekGecis.toStdString();
        if (!d.satirda.isEmpty()) {
            const int satir = satirNo(baytlar, d.satirda) + d.kayma;
            ASSERT_GT(satir, d.kayma);
            EXPECT_TRUE(tekGecis.contains(u"\r\nHata %1. satırın "_s.arg(satir))) << tekGecis.toStdString();
            EXPECT_TRUE(tekGecis.endsWith(u". sütunundadır."_s)) << tekGecis.toStdString();
        }
    }
}

// The same document written and validated again and again: each pass answers for the tree as it is then.
TEST(YazarkenDogrulama, ArkaArkayaYazimlar)
{
    auto b = SatirliBelge(50);
    ASSERT_TRUE(b);
    QString sonuc;
    const QByteArray ilk = b->KaydetVeSemaKontrol(kXsd, sonuc);
    EXPECT_EQ(sonuc, QString());
    EXPECT_EQ(b->SemaDurumu(), TSemaDurumu::Gecerli);

    TXmlOge *vkn = defter(*b, 30)->Oge(u"ortakVkn"_s);
    const QVariant eski = vkn->Deger();
    vkn->SetDeger(u"12"_s);
    const QByteArray bozuk = b->KaydetVeSemaKontrol(kXsd, sonuc);
    EXPECT_NE(bozuk, ilk);
    EXPECT_TRUE(sonuc.contains(u"ortakVkn"_s)) << sonuc.toStdString();
    EXPECT_EQ(b->SemaDurumu(), TSemaDurumu::Gecersiz);
    // the text kept is the one written, and validating it on its own says the same
    EXPECT_EQ(b->SemaKontrol(kXsd), sonuc);

    vkn->SetDeger(eski);
    EXPECT_EQ(b->KaydetVeSemaKontrol(kXsd, sonuc), ilk);
    EXPECT_EQ(sonuc, QString());
    EXPECT_EQ(b->SemaDurumu(), TSemaDurumu::Gecerli);
}

} // namespace
