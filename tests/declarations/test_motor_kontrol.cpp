// The checks of a declaration: the field rules, the record check over the values the version writes, and schema
// validation with and without the version's XSD.
#include "declarations/XmlBelgesi.h"

#include <QDate>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QString veri(const QString &ad)
{
    return QStringLiteral(PELORIN_TEST_VERI) + u'/' + ad;
}

TXmlOgeOzellikleri oz(std::initializer_list<std::pair<const char *, const char *>> alanlar)
{
    TXmlOgeOzellikleri o;
    for (auto [ad, deger] : alanlar)
        *o.Bul(QString::fromLatin1(ad)) = QString::fromLatin1(deger);
    return o;
}

TEST(KayitKontrol, AlanKurallari)
{
    struct Durum
    {
        const char *ad;
        TXmlOgeOzellikleri ozellikler;
        QVariant deger;
        QString beklenen;
    };
    const QString zorunlu = u"alanının doldurulması zorunludur."_s;
    const Durum durumlar[] = {
        {"zorunlu boş", oz({}), QVariant(), zorunlu},
        {"zorunlu boş metin", oz({}), u""_s, zorunlu},
        {"isteğe bağlı boş", oz({{"MinTekrar", "0"}}), u""_s, u""_s},
        {"zorunlu tutar 0", oz({{"KusuratHanesi", "2"}}), u"0"_s, u""_s},
        {"en az", oz({{"MinUzunluk", "3"}}), u"ab"_s, u"alanı en az 3 karakter olmalıdır."_s},
        {"isteğe bağlı boş en az", oz({{"MinUzunluk", "3"}, {"MinTekrar", "0"}}), u""_s, u""_s},
        {"en fazla", oz({{"MaxUzunluk", "2"}, {"MinTekrar", "0"}}), u"abc"_s,
         u"alanı en fazla 2 karakter olmalıdır."_s},
        {"kimlik boş", oz({{"TamUzunluk", "11"}, {"MinTekrar", "0"}}), u""_s, u""_s},
        {"kimlik 10 hane", oz({{"TamUzunluk", "11"}, {"MinTekrar", "0"}}), u"1234567890"_s,
         u"alanı 11 karakter olmalıdır."_s},
        {"gerekli öznitelik boş", oz({{"MinTekrar", "0"}, {"Gerekli", "REQUIRED"}}), u""_s, zorunlu},
        {"isteğe bağlı öznitelik boş", oz({{"MinTekrar", "0"}, {"Gerekli", "optional"}}), u""_s, u""_s},
        // an attribute as the bindings register it: Gerekli alone decides
        {"öznitelik yalnız isteğe bağlı", oz({{"Gerekli", "optional"}}), u""_s, u""_s},
        {"öznitelik yalnız gerekli", oz({{"Gerekli", "required"}}), u""_s, zorunlu},
        {"en az değer", oz({{"MinDeger", "1"}, {"MinTekrar", "0"}}), 0, u"alanı en az 1 değerinde olmalıdır."_s},
        {"en fazla değer", oz({{"MaxDeger", "999.99"}}), u"1000"_s, u"alanı en fazla 999.99 değerinde olmalıdır."_s},
        {"sınırda değer", oz({{"MinDeger", "1"}, {"MaxDeger", "12"}}), 12, u""_s},
        // an empty optional value has no range to meet
        {"boş değer sınırsız", oz({{"MinDeger", "1"}, {"MinTekrar", "0"}}), u""_s, u""_s},
        {"uzunluk önce", oz({{"MaxUzunluk", "1"}, {"MaxDeger", "5"}}), u"99"_s,
         u"alanı en fazla 1 karakter olmalıdır."_s},
        // a typed amount is measured and compared as its exact decimal
        {"tutar sınırı aşar", oz({{"MaxDeger", "999.99"}}), QVariant::fromValue(Currency::HamDegerden(10000000)),
         u"alanı en fazla 999.99 değerinde olmalıdır."_s},
        {"tutar sınırda", oz({{"MinDeger", "0.01"}}), QVariant::fromValue(Currency::HamDegerden(100)), u""_s},
        {"tutar sınırın altında", oz({{"MinDeger", "0.01"}}), QVariant::fromValue(Currency::HamDegerden(99)),
         u"alanı en az 0.01 değerinde olmalıdır."_s},
        {"tutar uzunluğu", oz({{"MaxUzunluk", "6"}}), QVariant::fromValue(Currency::HamDegerden(12345000)), u""_s},
        {"boş tutar zorunlu", oz({}), QVariant::fromValue(Currency()), u""_s},
    };
    for (const Durum &d : durumlar)
        EXPECT_EQ(TVelnaXML::AlanKurallari(d.ozellikler, d.deger), d.beklenen) << d.ad;
}

// The values nothing is bound to are checked as well: every required one that is empty is named by its path,
// each on its own line, and nothing below a block the version leaves out or does not write.
TEST(KayitKontrol, ZorunluDegerlerYollariyla)
{
    auto b = TVelnaXML::Olustur(veri(u"DENEME_1.json"_s));
    b->SetXSDSemasi(u"DENEME_3"_s);
    QStringList gosterilen;
    b->HataMesajiGosterici = [&](const QString &baslik, const QString &mesaj) { gosterilen << baslik + u'|' + mesaj; };
    TXmlOge *k = b->beyanname();
    bool onay = true;
    b->KayitKontrol(onay);
    EXPECT_FALSE(onay);
    const QString zorunlu = u"alanının doldurulması zorunludur."_s;
    ASSERT_EQ(gosterilen.size(), 1);
    const QStringList beklenen{u"\"genel/idari/vdKodu\" "_s + zorunlu, u"\"genel/idari/yil\" "_s + zorunlu,
                               u"\"genel/mukellef/soyadi\" "_s + zorunlu, u"\"ozel/matrah\" "_s + zorunlu,
                               u"\"kodVer\" "_s + zorunlu};
    EXPECT_EQ(gosterilen[0], u"DİKKAT !|"_s + beklenen.join(u"\r\n"_s));

    k->Oge(u"kodVer"_s)->SetDeger(u"DENEME"_s);
    k->Oge(u"genel/idari/vdKodu"_s)->SetDeger(u"034251"_s);
    k->Oge(u"genel/idari/yil"_s)->SetDeger(2019);
    k->Oge(u"genel/mukellef/soyadi"_s)->SetDeger(u"ŞAHİN"_s);
    // an empty required amount is reported, not passed, and a declaration written so is invalid
    onay = true;
    b->KayitKontrol(onay);
    EXPECT_FALSE(onay);
    EXPECT_EQ(b->SonKontrolMesaji(), u"\"ozel/matrah\" "_s + zorunlu);
    EXPECT_TRUE(b->KaydetKod().contains(u"<matrah/>"_s));
    EXPECT_FALSE(b->SemaKontrol(veri(u"xsd"_s)).isEmpty());
    k->Oge(u"ozel/matrah"_s)->SetDeger(QVariant::fromValue(Currency()));
    onay = true;
    b->KayitKontrol(onay);
    EXPECT_TRUE(onay) << b->SonKontrolMesaji().toStdString();

    // an optional block with something in it is written, and so are its required members; list items too
    k->Oge(u"genel/mukellef/telefon/telNo"_s)->SetDeger(u"5551234"_s);
    TXmlOgeler *satirlar = k->Liste(u"ozel/satirlar"_s);
    satirlar->Add()->Oge(u"kod"_s)->SetDeger(u"K1"_s);
    satirlar->Add(); // wholly empty: not checked
    satirlar->Add()->Oge(u"tutar"_s)->SetDeger(u"5"_s);
    k->Oge(u"ozel/ekler/ekKodu"_s)->SetDeger(u"ABCD"_s);
    const std::vector<TAlanBulgusu> bulgular = b->DegerleriDenetle();
    ASSERT_EQ(bulgular.size(), 3u);
    EXPECT_EQ(bulgular[0].Yol, u"genel/mukellef/telefon/alanKodu"_s);
    EXPECT_EQ(bulgular[0].Mesaj, zorunlu);
    EXPECT_EQ(bulgular[1].Yol, u"ozel/satirlar[3]/kod"_s);
    EXPECT_EQ(bulgular[1].Oge, satirlar->GetItem(2)->Oge(u"kod"_s));
    EXPECT_EQ(bulgular[2].Yol, u"ozel/ekler/ekKodu"_s);
    EXPECT_EQ(bulgular[2].Mesaj, u"alanı en fazla 3 karakter olmalıdır."_s);

    // the list is not in the first version, nor is what its items hold
    b->SetXSDSemasi(u"DENEME_1"_s);
    EXPECT_EQ(b->DegerleriDenetle().size(), 2u);
    // what is never written is never checked
    k->Oge(u"genel/mukellef/telefon"_s)->Secenekler = xosKayitEdilmeyecek;
    k->Oge(u"ozel/ekler"_s)->SemalariAta(u"DENEME_2"_s);
    EXPECT_TRUE(b->DegerleriDenetle().empty());
}

std::unique_ptr<TVelnaXML> gecerliBelge()
{
    auto b = TVelnaXML::Olustur(veri(u"DENEME_1.json"_s));
    b->SetXSDSemasi(u"DENEME_3"_s);
    TXmlOge *k = b->beyanname();
    k->Oge(u"kodVer"_s)->SetDeger(u"DENEME"_s);
    k->Oge(u"genel/idari/vdKodu"_s)->SetDeger(u"034251"_s);
    k->Oge(u"genel/idari/yil"_s)->SetDeger(2019);
    k->Oge(u"genel/mukellef/soyadi"_s)->SetDeger(u"ŞAHİN"_s);
    k->Oge(u"ozel/matrah"_s)->SetDeger(1500.5);
    k->Oge(u"ozel/kur"_s)->SetDeger(1.23456789);
    k->Oge(u"ozel/beyanTarihi"_s)->SetDeger(QDate(2019, 3, 5));
    TXmlOge *satir = k->Liste(u"ozel/satirlar"_s)->Add();
    satir->Oge(u"kod"_s)->SetDeger(u"K1"_s);
    satir->Oge(u"tutar"_s)->SetDeger(3.0);
    k->Oge(u"ozel/ekler/sira"_s)->SetDeger(1);
    k->Oge(u"ozel/ekler/ekKodu"_s)->SetDeger(u"AB"_s);
    return b;
}

TEST(SemaKontrol, GecerliGecersizDogrulanmadi)
{
    const QString xsd = veri(u"xsd"_s);
    auto b = gecerliBelge();
    b->KaydetKod();
    EXPECT_EQ(b->SemaKontrol(xsd), u""_s);
    EXPECT_EQ(b->SemaDurumu(), TSemaDurumu::Gecerli);

    // read back and validated again
    auto okunan = TVelnaXML::Olustur(veri(u"DENEME_1.json"_s));
    okunan->SetXSDSemasi(u"DENEME_3"_s);
    okunan->AcKod(b->KaydetKod());
    okunan->KaydetKod();
    EXPECT_EQ(okunan->SemaKontrol(xsd + u'/'), u""_s);

    b->beyanname()->Oge(u"genel/idari/vdKodu"_s)->SetDeger(u"34"_s);
    b->KaydetKod();
    const QString hata = b->SemaKontrol(xsd);
    EXPECT_EQ(b->SemaDurumu(), TSemaDurumu::Gecersiz);
    EXPECT_TRUE(hata.contains(u"vdKodu"_s)) << hata.toStdString();
    EXPECT_TRUE(hata.contains(u"\r\nHata 5. satırın "_s)) << hata.toStdString();
    EXPECT_TRUE(hata.endsWith(u". sütunundadır."_s)) << hata.toStdString();

    // no XSD for the version: nothing validated, and the status says so
    b->SetXSDSemasi(u"DENEME_2"_s);
    b->KaydetKod();
    EXPECT_EQ(b->SemaKontrol(xsd), u""_s);
    EXPECT_EQ(b->SemaDurumu(), TSemaDurumu::Dogrulanmadi);
    EXPECT_EQ(b->SemaDurumuMetni(), u"\"DENEME_2.xsd\" şema dosyası bulunamadığı için bildirim doğrulanmadı."_s);
}

// A schema is compiled once, and again when its file changes.
TEST(SemaKontrol, DegisenSemaYenidenDerlenir)
{
    QTemporaryDir klasor;
    const QString hedef = klasor.filePath(u"DENEME_3.xsd"_s);
    ASSERT_TRUE(QFile::copy(veri(u"xsd/DENEME_3.xsd"_s), hedef));
    auto b = gecerliBelge();
    b->KaydetKod();
    EXPECT_EQ(b->SemaKontrol(klasor.path()), u""_s);

    QFile f(hedef);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArray metin = f.readAll();
    f.close();
    metin.replace(R"(<xs:length value="6"/>)", R"(<xs:length value="7"/>)");
    metin.replace("<xs:schema ", "<xs:schema  ");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(metin);
    f.close();
    EXPECT_TRUE(b->SemaKontrol(klasor.path()).contains(u"vdKodu"_s));

    // a text that is not XML at all
    b->SetXMLKodu({u"<beyanname>"_s});
    EXPECT_TRUE(b->SemaKontrol(klasor.path()).contains(u"\r\nHata 1. satırın"_s));
    EXPECT_EQ(b->SemaDurumu(), TSemaDurumu::Gecersiz);
}

} // namespace
