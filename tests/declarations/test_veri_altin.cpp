// Written declarations against their golden files: the common block's required and optional parts, and what each
// version of the provisional income-tax declaration writes of one and the same filled tree. A golden file is the
// exact bytes the authority receives; ALTIN_GUNCELLE=1 rewrites them after a change that is meant.
#include "BildirimTestleri.h"
#include "declarations/XmlBelgesi.h"

#include <QDate>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

using namespace bildirimtesti;

namespace {
std::unique_ptr<TVelnaXML> geciciBeyan(int surum)
{
    auto belge = TVelnaXML::Olustur(u"GGECICI_1"_s);
    belge->SetXSDSemasi(u"GGECICI_%1"_s.arg(surum));
    TXmlOge *k = belge->beyanname();
    k->Oge(u"kodVer"_s)->SetDeger(u"GGECICI_%1"_s.arg(surum));
    k->Oge(u"genel/idari/vdKodu"_s)->SetDeger(u"034250"_s);
    k->Oge(u"genel/idari/donem/tip"_s)->SetDeger(u"3aylik"_s);
    k->Oge(u"genel/idari/donem/yil"_s)->SetDeger(2019);
    k->Oge(u"genel/idari/donem/baslangic"_s)->SetDeger(QDate(2019, 1, 1));
    k->Oge(u"genel/idari/donem/bitis"_s)->SetDeger(QDate(2019, 3, 31));
    // only the tax number and the surname of the taxpayer
    k->Oge(u"genel/mukellef/vergiNo"_s)->SetDeger(u"1234567890"_s);
    k->Oge(u"genel/mukellef/soyadi"_s)->SetDeger(u"ÇAĞLAR İNŞAAT"_s);
    // an accountant block holding only its attribute
    k->Oge(u"genel/hsv/sifat"_s)->SetDeger(u"1"_s);
    return belge;
}
} // namespace

// The common block: required identity elements are written empty, the optional blocks and elements with no text
// are left out, a period start of 1 January 2019 is the day, month and year run together.
TEST(VeriAltin, OrtakBlok)
{
    auto belge = geciciBeyan(15);
    // a value of a block that only earlier versions hold does not keep the annexes
    belge->beyanname()->Oge(u"ozel/ekler/kanun4325Kapsami/isciSayisi"_s)->SetDeger(12);
    const QByteArray yazilan = belge->KaydetBaytlar();
    const QString metin = QString::fromLatin1(yazilan);
    EXPECT_TRUE(metin.contains(u"<alanKodu/>"_s));
    EXPECT_TRUE(metin.contains(u"<telNo/>"_s));
    EXPECT_TRUE(metin.contains(u"<baslangic>01012019</baslangic>"_s));
    for (const char *yok : {"<hsv", "<adi", "<tcKimlikNo", "<ticSicilNo", "<eposta", "<ay>", "<dilim"})
        EXPECT_FALSE(metin.contains(QLatin1StringView(yok))) << yok;
    // nothing in the annexes: the block is absent, the tax block never is
    EXPECT_FALSE(metin.contains(u"<ekler"_s));
    EXPECT_TRUE(metin.contains(u"<vergiBildirimi>"_s));
    altinlaKarsilastir(yazilan, u"altin/GGECICI_15_ortak.xml"_s);
}

// One filled tree written in the versions where the members differ: each file holds only its version's members.
TEST(VeriAltin, GeciciVergiSurumleri)
{
    for (const int surum : {2, 3, 5, 10, 11, 13, 14, 15}) {
        SCOPED_TRACE(surum);
        auto belge = geciciBeyan(surum);
        TXmlOge *k = belge->beyanname();
        for (const char *uye : {"kanunenKabulEdilmeyenGiderler", "karVeIlavelerToplami", "yatirimIndirimi",
                                "kalanTicariKazanc", "karToplami"})
            k->Oge(u"ozel/matrahBildirimi/"_s + QLatin1StringView(uye))->SetDeger(1250.0);
        k->Oge(u"ozel/vergiBildirimi/matrah"_s)->SetDeger(0.0);
        k->Oge(u"ozel/vergiBildirimi/hesaplanan"_s)->SetDeger(0.0);
        k->Oge(u"ozel/vergiBildirimi/odenecek"_s)->SetDeger(0.0);
        k->Oge(u"ozel/vergiBildirimi/damgaVergisi"_s)->SetDeger(0.0);
        TXmlOge *dagilim = k->Liste(u"ozel/vergiBildirimi/brutKazancDagilimlari"_s)->Add();
        dagilim->Oge(u"unvan"_s)->SetDeger(u"ŞAHİN GIDA"_s);
        dagilim->Oge(u"vkn"_s)->SetDeger(u"9876543210"_s);
        dagilim->Oge(u"faaliyetKod"_s)->SetDeger(u"471101"_s);
        dagilim->Oge(u"brutSatisTutari"_s)->SetDeger(500.0);
        TXmlOge *defter = k->Liste(u"ozel/vergiBildirimi/tutulanDefterTurleri"_s)->Add();
        defter->Oge(u"ortakVkn"_s)->SetDeger(u"1111111111"_s);
        defter->Oge(u"unvan"_s)->SetDeger(u"ÖZ ORTAKLIK"_s);
        defter->Oge(u"defterTuru"_s)->SetDeger(u"1"_s);
        defter->Oge(u"payOrani"_s)->SetDeger(33.333);
        k->Oge(u"ozel/ekler/kanun4325Kapsami/isciSayisi"_s)->SetDeger(12);
        k->Oge(u"ozel/ekler/onDegerlemeRaporBilgileri/patentSahibiDurum"_s)->SetDeger(u"1"_s);
        k->Oge(u"ozel/ekler/sinaiMulkiyetHakIstBilgileri/istYararIsteyen"_s)->SetDeger(u"2"_s);
        k->Liste(u"ozel/ekler/egitimSagliklar"_s)->Add()->Oge(u"belgeTutar"_s)->SetDeger(75.5);

        const QByteArray yazilan = belge->KaydetBaytlar();
        const QString metin = QString::fromLatin1(yazilan);
        EXPECT_EQ(metin.contains(u"<kanunenKabulEdilmeyenGiderler>"_s), surum <= 2);
        EXPECT_EQ(metin.contains(u"<yatirimIndirimi>"_s), surum >= 3);
        EXPECT_EQ(metin.contains(u"<kanun4325Kapsami>"_s), surum <= 5);
        EXPECT_EQ(metin.contains(u"<onDegerlemeRaporBilgileri>"_s), surum >= 10 && surum <= 13);
        EXPECT_EQ(metin.contains(u"<sinaiMulkiyetHakIstBilgileri>"_s), surum >= 14);
        EXPECT_EQ(metin.contains(u"<egitimSagliklar>"_s), surum == 15);
        EXPECT_EQ(metin.contains(u"<brutKazancDagilimlari>"_s), surum >= 11);
        EXPECT_EQ(metin.contains(u"<ortakVkn>"_s), surum == 15);
        EXPECT_TRUE(metin.contains(u"<payOrani>33.333</payOrani>"_s));
        EXPECT_TRUE(metin.contains(u"<damgaVergisi>0</damgaVergisi>"_s));
        altinlaKarsilastir(yazilan, u"altin/GGECICI_%1_surum.xml"_s.arg(surum));
    }
}
