// The checks of a declaration: the field rules, the record check over bound editors, the editors' set-up from
// the facets, and schema validation with and without the version's XSD.
#include "declarations/XmlBelgesi.h"

#include <QDate>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLineEdit>
#include <QSpinBox>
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
    };
    for (const Durum &d : durumlar)
        EXPECT_EQ(TVelnaXML::AlanKurallari(d.ozellikler, d.deger), d.beklenen) << d.ad;
}

struct TBagliBelge
{
    std::unique_ptr<TVelnaXML> belge = TVelnaXML::Olustur(veri(u"DENEME_1.json"_s));
    QLineEdit vdKodu, soyadi, tcKimlikNo, kur;
    QSpinBox ay;
    QDoubleSpinBox oran;
    QStringList mesajlar;

    TBagliBelge()
    {
        belge->SetXSDSemasi(u"DENEME_1"_s);
        TXmlOge *k = belge->beyanname();
        soyadi.setObjectName(u"Soyadı :"_s);
        vdKodu.setProperty("baslik", u"Vergi Dairesi"_s);
        k->Oge(u"genel/idari/vdKodu"_s)->SetControl(&vdKodu);
        k->Oge(u"genel/idari/ay"_s)->SetControl(&ay);
        k->Oge(u"genel/mukellef/soyadi"_s)->SetControl(&soyadi);
        k->Oge(u"genel/mukellef/tcKimlikNo"_s)->SetControl(&tcKimlikNo);
        k->Oge(u"ozel/kur"_s)->SetControl(&kur);
        k->Oge(u"ozel/oran"_s)->SetControl(&oran);
        belge->HataMesajiGosterici = [this](const QString &baslik, const QString &mesaj) {
            mesajlar.append(baslik + u'|' + mesaj);
        };
        belge->KontrolleriAyarla();
    }

    bool kontrol()
    {
        bool onay = true;
        belge->KayitKontrol(onay, true);
        return onay;
    }
};

TEST(KayitKontrol, BagliAlanlarSirayla)
{
    TBagliBelge b;
    EXPECT_FALSE(b.kontrol());
    ASSERT_EQ(b.mesajlar.size(), 1);
    EXPECT_EQ(b.mesajlar[0], u"DİKKAT !|\"Vergi Dairesi\" alanının doldurulması zorunludur."_s);

    b.vdKodu.setText(u"034251"_s);
    b.ay.setValue(3);
    EXPECT_FALSE(b.kontrol());
    EXPECT_EQ(b.belge->SonKontrolMesaji(), u"\"Soyadı\" alanının doldurulması zorunludur."_s);

    b.soyadi.setText(u"Şahin"_s);
    b.tcKimlikNo.setText(u"1234567890"_s);
    EXPECT_FALSE(b.kontrol());
    EXPECT_EQ(b.belge->SonKontrolMesaji(), u"\"\" alanı 11 karakter olmalıdır."_s);
    b.tcKimlikNo.setObjectName(u"TC Kimlik No"_s);
    EXPECT_FALSE(b.kontrol());
    EXPECT_EQ(b.belge->SonKontrolMesaji(), u"\"TC Kimlik No\" alanı 11 karakter olmalıdır."_s);

    b.tcKimlikNo.clear();
    // a field outside the document's version is not checked at all
    b.belge->beyanname()->Oge(u"ozel/kur"_s)->Ozellikler.MinTekrar.clear();
    EXPECT_TRUE(b.kontrol());
    EXPECT_TRUE(b.belge->SonKontrolMesaji().isEmpty());
    b.belge->SetXSDSemasi(u"DENEME_2"_s);
    EXPECT_FALSE(b.kontrol());
    EXPECT_EQ(b.belge->SonKontrolMesaji(), u"\"\" alanının doldurulması zorunludur."_s);
    b.belge->SetXSDSemasi(u"DENEME_1"_s);

    // a check that starts refused does nothing
    bool onay = false;
    b.mesajlar.clear();
    b.vdKodu.clear();
    b.belge->KayitKontrol(onay, true);
    EXPECT_FALSE(onay);
    EXPECT_TRUE(b.mesajlar.isEmpty());
}

TEST(KayitKontrol, DegerAraligi)
{
    TBagliBelge b;
    b.vdKodu.setText(u"034251"_s);
    b.soyadi.setText(u"Şahin"_s);
    // the editor's own range was set from the facets
    EXPECT_EQ(b.ay.minimum(), 1);
    EXPECT_EQ(b.ay.maximum(), 12);
    EXPECT_EQ(b.oran.decimals(), 5);
    EXPECT_DOUBLE_EQ(b.oran.maximum(), 100.0);
    EXPECT_EQ(b.soyadi.maxLength(), 30);
    EXPECT_TRUE(b.oran.alignment() & Qt::AlignRight);
    EXPECT_FALSE(b.soyadi.alignment() & Qt::AlignRight);
    EXPECT_EQ(b.vdKodu.maxLength(), 6);
    b.ay.setMinimum(0);
    b.ay.setValue(0);
    EXPECT_FALSE(b.kontrol());
    EXPECT_EQ(b.belge->SonKontrolMesaji(), u"\"\" alanı en az 1 değerinde olmalıdır."_s);
    b.ay.setValue(5);
    b.oran.setMaximum(1000);
    b.oran.setValue(150);
    EXPECT_FALSE(b.kontrol());
    EXPECT_TRUE(b.belge->SonKontrolMesaji().endsWith(u"alanı en fazla 100 değerinde olmalıdır."_s));
    b.oran.setValue(18.5);
    EXPECT_TRUE(b.kontrol());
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
