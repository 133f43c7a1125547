// The text writers' framework: the period record, the identity checks with their messages, the file name, the
// header against a golden file, the XMLBeyan folder, and the register row of a declaration written into a stream
// (one row a key, its schema state) over a real database.
#include "BildirimTestleri.h"
#include "MetinTesti.h"
#include "database/FbVeritabani.h"
#include "database/OfisSorgulari.h"
#include "declarations/beyanname/BeyanYazici.h"
#include "firms/firma/FirmaBilgileri.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace bildirimtesti;

namespace {

TEST(MetinCercevesi, ThePeriodRecord)
{
    struct Durum
    {
        int Ay, Yil;
        bool UcAylik, Yillik, Kumulatif;
        int GercekDonem, XMLAy;
        QString Donem;
    };
    const QList<Durum> durumlar = {
        {5, 2019, true, false, false, 2, 4, u"01042019-30062019"_s},
        {6, 2019, true, false, true, 2, 4, u"01012019-30062019"_s},
        {12, 2019, true, false, false, 4, 10, u"01102019-31122019"_s},
        {2, 2019, false, false, false, 2, 2, u"01022019-28022019"_s},
        {2, 2020, false, false, false, 2, 2, u"01022020-29022020"_s},
        {2, 2100, false, false, false, 2, 2, u"01022100-28022100"_s}, // Gregorian: no 29th
        {1, 2019, false, false, false, 1, 1, u"01012019-31012019"_s},
        {3, 2019, true, true, false, 12, 12, u"01012019-31122019"_s}, // yearly wins over quarterly
    };
    for (const auto &d : durumlar) {
        const TXMLBeyannameDonemi p = BeyannameDonemiHazirla(d.Ay, d.Yil, d.UcAylik, d.Yillik, d.Kumulatif);
        EXPECT_EQ(p.XMLYil, d.Yil);
        EXPECT_EQ(p.GercekDonem, d.GercekDonem) << d.Ay << "/" << d.Yil;
        EXPECT_EQ(p.XMLAy, d.XMLAy) << d.Ay << "/" << d.Yil;
        EXPECT_EQ(p.XMLDonem, d.Donem) << d.Ay << "/" << d.Yil;
    }
}

TEST(MetinCercevesi, ValueHelpers)
{
    EXPECT_EQ(ParantezKapat(u" 12 "_s), u"12)"_s);
    EXPECT_EQ(ParantezKapat(u"  "_s), u""_s);
    EXPECT_EQ(DoluOlaniAl(u" "_s, u"b"_s), u"b"_s);
    EXPECT_EQ(DoluOlaniAl(u" a"_s, u"b"_s), u" a"_s);
    EXPECT_EQ(BossaSifirYaz(u" "_s), u"0"_s);
    EXPECT_EQ(BossaSifirYaz(u"5"_s), u"5"_s);
    EXPECT_EQ(GerekirseSifirYaz(u""_s, false), u""_s);
    EXPECT_EQ(GerekirseSifirYaz(u""_s, true), u"0"_s);
    EXPECT_EQ(BossaSifirKurusYaz(u""_s), u"0"_s);
    EXPECT_EQ(TireleriSil(u"12-34-5"_s), u"12345"_s);
    EXPECT_EQ(TarihXmlMetni(QDate(2019, 3, 5)), u"05032019"_s);
}

TEST(MetinCercevesi, EmptyingTheDeclarationFolderKeepsTheAnnexes)
{
    QTemporaryDir d;
    // a folder that is not there yet is made
    ASSERT_TRUE(XmlBeyanKlasorunuBosalt(d.path()));
    const QString x = XmlBeyanKlasoru(d.path());
    ASSERT_TRUE(QDir(x).exists());
    ASSERT_TRUE(QDir(x).mkpath(u"beyanname-inf"_s));
    for (const QString &ad : {u"a.xml"_s, u"B.XML"_s, u"c.Xml"_s, u"not.txt"_s, u"beyanname-inf/ek.xml"_s}) {
        QFile f(x + ad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << ad.toStdString();
    }
    ASSERT_TRUE(XmlBeyanKlasorunuBosalt(d.path()));
    EXPECT_EQ(QDir(x).entryList(QDir::Files), QStringList{u"not.txt"_s});
    EXPECT_TRUE(QFile::exists(x + u"beyanname-inf/ek.xml"_s));
}

class CerceveTesti : public MetinTesti
{
};

TEST_F(CerceveTesti, TheIdentityChecksEachGiveTheirMessage)
{
    using F = TFirmaBilgileri;
    struct Durum
    {
        const char *Mesaj;
        std::function<void(F &)> Boz;
    };
    const QList<Durum> durumlar = {
        {"Vergi Dairesi Bilgisi Eksik.", [](F &f) { f.Genel.VergiDairesiKodu = 0; }},
        {"T.C. Kimlik Numarası Bilgisi Eksik.", [](F &f) { f.Genel.TCKimlikNo = u" "_s; }},
        {"Vergi Numarası Bilgisi Eksik.",
         [](F &f) {
             f.Genel.Sirket = true;
             f.Genel.TCKimlikNo.clear();
             f.Genel.VergiNo.clear();
         }},
        {"Şirket'e T.C. Kimlik Numarası Bilgisi Girilmiş.", [](F &f) { f.Genel.Sirket = true; }},
        {"İrtibat Telefonu Bilgisi Eksik.", [](F &f) { f.Telefon.Is1.No.clear(); }},
        // the preparer's check names what is missing and where it is entered
        {"Beyannameyi düzenleyenin adı soyadı eksik; firma bilgilerinin SMMM bölümüne giriniz.",
         [](F &f) { f.Muhasebeci.AdiSoyadi = u"  "_s; }},
        {"Beyannameyi düzenleyenin vergi kimlik numarası veya T.C. kimlik numarası eksik; firma bilgilerinin SMMM "
         "bölümüne giriniz.",
         [](F &f) { f.Muhasebeci.VergiNo.clear(); }},
        {"Beyannameyi düzenleyenin adı soyadı ile vergi kimlik numarası veya T.C. kimlik numarası eksik; \"M1\" "
         "kodlu muhasebeci firmanın bilgilerine giriniz.",
         [](F &f) {
             f.Muhasebeci = {};
             f.Muhasebeci.FirmaKodu = u"M1"_s;
             f.Muhasebeci.Kaynak = FirmaSubeBilgileri::TFBMuhasebeci::kyMuhasebeciFirma;
         }},
        {"Beyanname sıfatı geçersiz bilgi içeriyor.",
         [](F &f) {
             f.BeyannameSifati.Sifat = 2;
             f.BeyannameSifati.VergiNo = f.Genel.VergiNo;
         }},
        {"Beyanname sıfatı geçersiz bilgi içeriyor.",
         [](F &f) {
             f.BeyannameSifati.Sifat = 1;
             f.BeyannameSifati.VergiNo = u"1111111111"_s;
             f.BeyannameSifati.TCKimlikNo = f.Genel.TCKimlikNo;
         }},
        {"T.C. Kimlik No hane sayısı hatalı.", [](F &f) { f.Genel.TCKimlikNo = u"123"_s; }},
        {"Bey.Ver.Yetkili Kişinin T.C.Kimlik Numarası hatalı.", [](F &f) { f.BeyannameSifati.TCKimlikNo = u"1234"_s; }},
        {"Beyannameyi Düzenleyenin T.C.Kimlik Numarası hatalı.", [](F &f) { f.Muhasebeci.TCKimlikNo = u"9"_s; }},
        {"Vergi numarası hatalı.", [](F &f) { f.Genel.VergiNo = u"123456789"_s; }},
        {"Bey.Ver.Yet.Kişinin. Vergi numarası hatalı.", [](F &f) { f.BeyannameSifati.VergiNo = u"12"_s; }},
        {"Beyannameyi Düzenleyenin vergi numarası hatalı.", [](F &f) { f.Muhasebeci.VergiNo = u"98765432100"_s; }},
    };
    {
        F f = temizFirma();
        EXPECT_FALSE(BeyannameKimlikKontrol(f));
        EXPECT_TRUE(BeyannameHataListesi().isEmpty()) << BeyannameHataListesi().join('|').toStdString();
    }
    for (const auto &d : durumlar) {
        BeyannameHataListesi().clear();
        F f = temizFirma();
        d.Boz(f);
        EXPECT_TRUE(BeyannameKimlikKontrol(f)) << d.Mesaj;
        EXPECT_EQ(BeyannameHataListesi(), QStringList{QString::fromUtf8(d.Mesaj)}) << d.Mesaj;
    }
    // all run, in their order, and the list is added to
    BeyannameHataListesi() = QStringList{u"önceki"_s};
    F f = temizFirma();
    f.Genel.VergiDairesiKodu = 0;
    f.Telefon.Is1.No.clear();
    EXPECT_TRUE(BeyannameKimlikKontrol(f));
    EXPECT_EQ(BeyannameHataListesi(),
              (QStringList{u"önceki"_s, u"Vergi Dairesi Bilgisi Eksik."_s, u"İrtibat Telefonu Bilgisi Eksik."_s}));
}

TEST_F(CerceveTesti, FileName)
{
    TFirmaBilgileri f = temizFirma();
    EXPECT_EQ(BeyannameXmlDosyaAdi(u"/p/XMLBeyan/"_s, f, u"MUH"_s, 35, u"01012019-31012019"_s),
              u"/p/XMLBeyan/034250_12345678901_MUH_35_01012019-31012019.xml"_s);
    f.Genel.TCKimlikNo = u" "_s;
    f.Genel.VergiNo = u"12 345 678 90"_s;
    EXPECT_EQ(BeyannameXmlDosyaAdi(u""_s, f, u"MUH"_s, 35, u"01012019-31012019"_s),
              u"034250_1234567890_MUH_35_01012019-31012019.xml"_s);
}

// A declaration of DENEME_1 with the amount as its body, as a writer puts it into a stream.
QByteArray denemeBeyani(const QString &tutar, bool bos = false)
{
    const QString govde = bos ? u"\t<beyanimYok />\r\n"_s : u"\t<ozel>\r\n\t\t<tutar>%1</tutar>\r\n\t</ozel>\r\n"_s.arg(tutar);
    return (u"<?xml version=\"1.0\" encoding=\"ISO-8859-9\"?>\r\n<beyanname kodVer=\"DENEME_1\">\r\n"_s + govde +
            u"</beyanname>\r\n"_s)
        .toLatin1();
}

TEST_F(CerceveTesti, TheRegisterRowOfAStreamAndItsSchemaState)
{
    const QString xsd = veri(u"metin_xsd"_s);
    QTemporaryDir bosKlasor;
    struct Durum
    {
        const char *Ad;
        QByteArray Xml;
        TYazimSonucu Yazim;
        QString XsdKlasoru;
        bool Yazildi;
        TSemaKontrolDurumu Durum;
        QString MesajParcasi;
    };
    using Y = TYazimSonucu;
    using S = TSemaKontrolDurumu;
    const QList<Durum> durumlar = {
        {"valid", denemeBeyani(u"12.5"_s), Y::Yazildi, xsd, true, S::Gecerli, {}},
        {"bad value", denemeBeyani(u"on iki"_s), Y::Yazildi, xsd, true, S::Gecersiz, u"tutar"_s},
        {"no schema", denemeBeyani(u"12.5"_s), Y::Yazildi, bosKlasor.path(), true, S::Dogrulanmadi, u"DENEME_1.xsd"_s},
        {"written with errors", denemeBeyani(u"12.5"_s), Y::HatalarlaYazildi, xsd, true, S::Dogrulanmadi,
         u"Vergi Dairesi"_s},
        {"not written", denemeBeyani(u"12.5"_s), Y::Yazilmadi, xsd, false, S::Dogrulanmadi, {}},
    };
    int ay = 0;
    for (const auto &d : durumlar) {
        ++ay;
        BeyannameHataListesi() = QStringList{u"Vergi Dairesi Bilgisi Eksik."_s};
        QBuffer akis;
        akis.setData(d.Xml);
        akis.open(QIODevice::ReadOnly);
        const TBeyannameAnahtari a = BeyannameAnahtari(btMUH, bdtAylik, ay, TDonemBicimi::Ay);
        const TBeyannameKaydiSonucu r = BeyannameKaydiYaz(&akis, u"F1"_s, 2019, a, false, d.Yazim, d.XsdKlasoru);
        EXPECT_EQ(r.Yazildi, d.Yazildi) << d.Ad;
        EXPECT_EQ(int(r.Durum), int(d.Durum)) << d.Ad;
        if (!d.MesajParcasi.isEmpty())
            EXPECT_TRUE(r.Mesajlar.join('\n').contains(d.MesajParcasi))
                << d.Ad << ": " << r.Mesajlar.join('|').toStdString();
        else
            EXPECT_TRUE(r.Mesajlar.isEmpty()) << d.Ad << ": " << r.Mesajlar.join('|').toStdString();
        const auto satirlar = Satirlar(
            u"SELECT SEMA_DURUMU, XML_DOSYA FROM PEL_BYN_BEYANNAMELER WHERE BEYAN_DONEMI = %1"_s.arg(ay), true);
        if (!d.Yazildi) {
            EXPECT_TRUE(satirlar.isEmpty()) << d.Ad;
            continue;
        }
        ASSERT_EQ(satirlar.size(), 1) << d.Ad;
        EXPECT_EQ(satirlar[0][0].toInt(), int(d.Durum)) << d.Ad;
        EXPECT_EQ(satirlar[0][1].toString(), Iso88599Metni(d.Xml)) << d.Ad;
    }
    EXPECT_FALSE(BeyannameKaydiYaz(nullptr, u"F1"_s, 2019, BeyannameAnahtari(btMUH, 0, 1, TDonemBicimi::Ay), false,
                                   TYazimSonucu::Yazildi, xsd)
                     .Yazildi);
}

TEST_F(CerceveTesti, OneRowAKeyAndTheSummaryFindsIt)
{
    const QString xsd = veri(u"metin_xsd"_s);
    auto yaz = [&](const TBeyannameAnahtari &a, const QByteArray &xml, bool bos) {
        QBuffer akis;
        akis.setData(xml);
        akis.open(QIODevice::ReadOnly);
        return BeyannameKaydiYaz(&akis, u"F1"_s, 2019, a, bos, TYazimSonucu::Yazildi, xsd).Yazildi;
    };
    // the worksheet holds the quarter by its last month
    const TBeyannameAnahtari ceyrek = BeyannameAnahtari(btMUH, bdt3Aylik, 6, TDonemBicimi::CeyrekSonAyi);
    ASSERT_TRUE(yaz(ceyrek, denemeBeyani(u"1"_s), false));
    ASSERT_TRUE(yaz(ceyrek, denemeBeyani(u"2"_s, true), true));
    auto r =
        Satirlar(u"SELECT BEYAN_DONEMI, DILIM, BEYAN_EDILECEK_BILGIM_YOK, XML_DOSYA FROM PEL_BYN_BEYANNAMELER"_s, true);
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0][0].toInt(), 4);
    EXPECT_TRUE(r[0][1].isNull());
    EXPECT_TRUE(r[0][3].toString().contains(u"<beyanimYok />"_s));
    TBeyannameOzeti o;
    BeyannameOzetiOku(u"F1"_s, 2019, btMUH, bdt3Aylik, 6, 0, o);
    EXPECT_TRUE(o.BeyanEdilecekBilgimYok);

    // slices 1 and 2 of a fifteen-day period are two rows; a slice under the monthly kind is none
    for (int dilim : {1, 2, 2})
        ASSERT_TRUE(
            yaz(BeyannameAnahtari(btKDV2, bdt15Gunluk, 3, TDonemBicimi::Ay, dilim), denemeBeyani(u"1"_s), false));
    ASSERT_TRUE(yaz(BeyannameAnahtari(btKDV2, bdtAylik, 3, TDonemBicimi::Ay, 2), denemeBeyani(u"1"_s), false));
    r = Satirlar(u"SELECT DONEM_TIPI, DILIM FROM PEL_BYN_BEYANNAMELER WHERE BEYAN_TIPI = 1 ORDER BY DONEM_TIPI, "
                 u"DILIM"_s,
                 true);
    ASSERT_EQ(r.size(), 3);
    EXPECT_EQ(r[0][0].toInt(), 0);
    EXPECT_TRUE(r[0][1].isNull());
    EXPECT_EQ(r[1][1].toInt(), 1);
    EXPECT_EQ(r[2][1].toInt(), 2);
}

} // namespace
