// The purchases and sales notifications over a real database: the stored lines of the period against the year's
// limit, the FORMBA and FORMBS texts, their checks, and a text read back by the notification's binding.
#include "declarations/BildirimBirimi.h"
#include "declarations/XmlBelgesi.h"
#include "declarations/XmlBelgesi.h"
#include "beyanlar/vergi/FormBBeyan.h"
#include "tests/declarations/GecerliSurumler.h"
#include "tests/declarations/VergiYili.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The valid list of the notifications: version 1 for the yearly ones up to 2007, 6 for the months since 2019.
const QList<std::tuple<const char *, int, const char *>> kSurumler = {
    {"FORMBA", 1, "01.01.2005"}, {"FORMBS", 1, "01.01.2005"}, {"FORMBA", 6, "01.01.2019"}, {"FORMBS", 6, "01.01.2019"}};

class FormBXmlTesti : public VergiYili
{
protected:
    void limit(int yil, int tutar)
    {
        satirEkle(u"PEL_BYN_GECICI_ORANLAR"_s, QString(), {{u"FORM_B_LIMITI"_s, tutar}}, yil);
    }
    void satir(int donem, int beyan, const QString &unvan, const QString &no, double tutar, int ulke = 52,
               int alan = 0, int yil = 2024)
    {
        satirEkle(u"PEL_BYN_FORMB"_s, u"B1"_s,
                  {{u"DONEM"_s, donem},
                   {u"BEYAN_KODU"_s, beyan},
                   {u"ALAN_KODU"_s, alan},
                   {u"FIRMA_ADI"_s, unvan},
                   {u"ULKE_KODU"_s, ulke},
                   {u"TC_KIMLIK_VERGI"_s, no},
                   {u"BELGE_ADEDI"_s, 3},
                   {u"TUTAR"_s, tutar}},
                  yil);
    }
    QString yaz(bool ba, int ay, int yil = 2024, bool *sonuc = nullptr)
    {
        QBuffer b;
        b.open(QIODevice::ReadWrite);
        const bool r = ba ? FormBaXmlOlustur(u"B1"_s, ay, yil, &b) : FormBsXmlOlustur(u"B1"_s, ay, yil, &b);
        if (sonuc)
            *sonuc = r;
        return Iso88599Metni(b.data()).remove(QRegularExpression(u"\r\n *"_s));
    }
};

TEST_F(FormBXmlTesti, LinesReachingTheLimitAreDeclared)
{
    firma(u"B1"_s, true, TDefter::Bilanco);
    limit(2024, 5000);
    satir(3, 0, u"A & B    Ticaret"_s, u"1234567890"_s, 12345.99);
    satir(3, 0, u"Küçük Alım"_s, u"2234567890"_s, 4999);
    satir(3, 0, u"Yurt Dışı"_s, u"22222222222"_s, 6000, 0);
    satir(3, 0, u"Diğerleri"_s, QString(), 800, 52, 1);
    satir(3, 1, u"Satış Ltd"_s, u"22222222222"_s, 7000.5);
    satir(4, 0, u"Nisan"_s, u"3234567890"_s, 9000);
    bool r = false;
    const QString ba = yaz(true, 3, 2024, &r);
    EXPECT_TRUE(r);
    EXPECT_EQ(BeyannameHataListesi(), QStringList(u"Limiti aşmayan değer tespit edildi."_s));
    EXPECT_TRUE(ba.contains(u"<beyanname kodVer=\"FORMBA_6\""_s));
    EXPECT_TRUE(ba.contains(u"<tip>aylik</tip><yil>2024</yil><ay>3</ay>"_s)) << ba.toStdString();
    EXPECT_TRUE(ba.contains(
        u"<ozel><alisBildirimi><ba><siraNo>1</siraNo><unvan>A &amp; B  Ticaret</unvan><ulke>052</ulke>"
        "<vkno>1234567890</vkno><belgeSayisi>3</belgeSayisi><malHizmetBedeli>12345</malHizmetBedeli></ba>"
        "<ba><siraNo>2</siraNo><unvan>Yurt Dışı</unvan><ulke>052</ulke><tckimlikno>22222222222</tckimlikno>"
        "<belgeSayisi>3</belgeSayisi><malHizmetBedeli>6000</malHizmetBedeli></ba></alisBildirimi>"
        "<toplamAlimBedeli>18345</toplamAlimBedeli></ozel>"_s))
        << ba.toStdString();
    EXPECT_FALSE(ba.contains(u"Küçük"_s));
    EXPECT_FALSE(ba.contains(u"Diğerleri"_s));

    const QString bs = yaz(false, 3);
    EXPECT_TRUE(BeyannameHataListesi().isEmpty()) << BeyannameHataListesi().join(u'\n').toStdString();
    EXPECT_TRUE(bs.contains(u"<beyanname kodVer=\"FORMBS_6\""_s));
    EXPECT_TRUE(bs.contains(u"<satisBildirimi><bs><siraNo>1</siraNo><unvan>Satış Ltd</unvan><ulke>052</ulke>"
                            "<vkno>2222222222</vkno><tckimlikno>22222222222</tckimlikno><belgeSayisi>3"
                            "</belgeSayisi><malHizmetBedeli>7000</malHizmetBedeli></bs></satisBildirimi>"
                            "<toplamSatisBedeli>7000</toplamSatisBedeli>"_s))
        << bs.toStdString();

    const TFormBBeyannamesi b(u"B1"_s, 2024, 3, fbtAlislar);
    EXPECT_EQ(b.ToplamTutar, Currency::Ondalikli(18345.99));
    EXPECT_EQ(b.DigerToplam, Currency::Tamsayi(800));
    EXPECT_EQ(b.GenelToplam, Currency::Ondalikli(19145.99));
}

TEST_F(FormBXmlTesti, WhatStopsOrEmptiesTheNotification)
{
    firma(u"B1"_s, true, TDefter::Bilanco);
    // no limit for the year: nothing is guessed
    satir(5, 0, u"Alım"_s, u"1234567890"_s, 9000);
    EXPECT_FALSE(FormBaXmlOlustur(u"B1"_s, 5, 2024, nullptr));
    EXPECT_EQ(BeyannameHataListesi(), QStringList(FormBLimitiYokMesaji(2024)));
    EXPECT_TRUE(FormBLimitiYokMesaji(2024).contains(u"\"FORM Ba-Bs Limiti\""_s));
    limit(2024, 5000);
    // no stored row of the period
    EXPECT_FALSE(FormBaXmlOlustur(u"B1"_s, 6, 2024, nullptr));
    EXPECT_EQ(BeyannameHataListesi(),
              QStringList(u"\"B Formu\" hesaplatılmamış veya kayıt edilmemiş."_s));
    EXPECT_TRUE(QDir(xmlBeyan()).entryList({u"*.xml"_s}).isEmpty());
    bool r = false;
    const QString bos = yaz(true, 6, 2024, &r);
    EXPECT_TRUE(r);
    EXPECT_TRUE(bos.contains(u"<beyanimYok/>"_s)) << bos.toStdString();
    // rows of the other kind only: computed, nothing to declare
    const QString bs = yaz(false, 5);
    EXPECT_TRUE(BeyannameHataListesi().isEmpty());
    EXPECT_TRUE(bs.contains(u"</genel><beyanimYok/></beyanname>"_s)) << bs.toStdString();
    // the file of the period
    EXPECT_TRUE(FormBaXmlOlustur(u"B1"_s, 5, 2024, nullptr));
    EXPECT_EQ(QDir(xmlBeyan()).entryList({u"*FORMBA_6_01052024-31052024.xml"_s}).size(), 1);
}

TEST_F(FormBXmlTesti, YearsUpTo2007AreDeclaredForTheYearInVersion1)
{
    const TGecerliSurumler liste(kSurumler);
    for (const int yil : {2006, 2007}) {
        SCOPED_TRACE(yil);
        firma(u"B1"_s, true, TDefter::Bilanco, {}, yil);
        limit(yil, 10000);
        satir(0, 0, u"Yıllık Alım"_s, u"1234567890"_s, 15000, 52, 0, yil);
        satir(0, 1, u"Yıllık Satış"_s, u"12345678901"_s, 25000, 52, 0, yil);
        satir(7, 0, u"Temmuz"_s, u"1234567890"_s, 99000, 52, 0, yil);
        for (const bool ba : {true, false}) {
            const QString xml = yaz(ba, 7, yil);
            EXPECT_TRUE(xml.contains(ba ? u"kodVer=\"FORMBA_1\""_s : u"kodVer=\"FORMBS_1\""_s)) << xml.toStdString();
            EXPECT_TRUE(xml.contains(u"<tip>yillik</tip><yil>%1</yil></donem>"_s.arg(yil))) << xml.toStdString();
            EXPECT_TRUE(xml.contains(ba ? u"<malHizmetBedeli>15000</malHizmetBedeli>"_s
                                        : u"<malHizmetBedeli>25000</malHizmetBedeli>"_s));
            EXPECT_FALSE(xml.contains(u"99000"_s));
        }
    }
}

// The writer's text read by the notification's binding at its version and written again: the values stay.
TEST_F(FormBXmlTesti, A2007TextReadByTheBindingKeepsItsValues)
{
    const TGecerliSurumler liste(kSurumler);
    firma(u"B1"_s, true, TDefter::Bilanco, {}, 2007);
    satirEkle(u"PEL_FIRMA_BILGILERI"_s, u"M1"_s,
              {{u"ADI"_s, u"Veli"_s}, {u"SOYADI"_s, u"Mali"_s}, {u"VERGI_KIMLIK_NO"_s, u"9876543210"_s}}, 2007);
    limit(2007, 5000);
    satir(0, 0, u"Ak & Kara Gıda"_s, u"1234567890"_s, 7500.75, 52, 0, 2007);
    satir(0, 0, u"Ayşe Yıldız"_s, u"12345678901"_s, 5200, 276, 0, 2007);
    ASSERT_TRUE(FormBaXmlOlustur(u"B1"_s, 12, 2007, nullptr)) << BeyannameHataListesi().join(u'\n').toStdString();
    const QStringList dosyalar = QDir(xmlBeyan()).entryList({u"*FORMBA_1_*.xml"_s});
    ASSERT_EQ(dosyalar.size(), 1);
    const QString yol = xmlBeyan() + dosyalar.first();

    auto belge = TVelnaXML::Olustur(u"FORMBA_1"_s);
    belge->SetXSDSemasi(u"FORMBA_1"_s);
    ASSERT_TRUE(belge->AcDosya(yol));
    TXmlOgeler *l = belge->beyanname()->Liste(u"ozel/alisBildirimi"_s);
    ASSERT_EQ(l->Count(), 2);
    EXPECT_EQ(l->GetItem(0)->Oge(u"unvan"_s)->Deger().toString(), u"Ak & Kara Gıda"_s);
    EXPECT_EQ(l->GetItem(1)->Oge(u"ulke"_s)->Deger().toString(), u"276"_s);
    EXPECT_EQ(l->GetItem(1)->Oge(u"tckimlikno"_s)->Deger().toString(), u"12345678901"_s);
    const QString yeniden = belge->KaydetKod().remove(u"\r\n"_s).remove(u'\t').remove(u' ');
    for (const char *parca : {"<unvan>Ak&amp;KaraGıda</unvan>", "<vkno>1234567890</vkno>",
                              "<malHizmetBedeli>7500</malHizmetBedeli>", "<malHizmetBedeli>5200</malHizmetBedeli>",
                              "<toplamAlimBedeli>12700</toplamAlimBedeli>", "<siraNo>2</siraNo>"})
        EXPECT_TRUE(yeniden.contains(QString::fromUtf8(parca))) << parca << "\n" << yeniden.toStdString();
}

// The months' version from the list, read back by the binding at it; a version the binding data lacks is named and
// writes nothing, with or without a stream.
TEST_F(FormBXmlTesti, TheMonthsVersionComesFromTheValidList)
{
    firma(u"B1"_s, true, TDefter::Bilanco);
    limit(2024, 5000);
    satir(3, 1, u"Satış Ltd"_s, u"1234567890"_s, 7000.5);
    const int yok = TBildirimKatalogu::Genel().Yukle(u"FORMBS_1"_s)->SurumSayisi() + 1;
    QList<std::tuple<const char *, int, const char *>> surumler = kSurumler;
    surumler.append({"FORMBS", yok, "01.05.2024"});
    const TGecerliSurumler liste(surumler);
    ASSERT_TRUE(FormBsXmlOlustur(u"B1"_s, 3, 2024, nullptr)) << BeyannameHataListesi().join(u'\n').toStdString();
    const QStringList dosyalar = QDir(xmlBeyan()).entryList({u"*FORMBS_6_01032024-31032024.xml"_s});
    ASSERT_EQ(dosyalar.size(), 1);
    auto belge = TVelnaXML::Olustur(u"FORMBS_1"_s);
    belge->SetXSDSemasi(u"FORMBS_6"_s);
    ASSERT_TRUE(belge->AcDosya(xmlBeyan() + dosyalar.first()));
    const TXmlOgeler *l = belge->beyanname()->Liste(u"ozel/satisBildirimi"_s);
    ASSERT_EQ(l->Count(), 1);
    EXPECT_EQ(l->GetItem(0)->Oge(u"vkno"_s)->Deger().toString(), u"1234567890"_s);
    // whole lira, the fraction dropped rather than rounded
    EXPECT_EQ(l->GetItem(0)->Oge(u"malHizmetBedeli"_s)->DegerSakla().toString(), u"7000"_s);
    EXPECT_EQ(belge->beyanname()->Oge(u"ozel/toplamSatisBedeli"_s)->DegerSakla().toString(), u"7000"_s);

    satir(4, 1, u"Satış Ltd"_s, u"1234567890"_s, 8000);
    const QStringList mesaj{u"FORMBS_%1 sürümü programda tanımlı değil."_s.arg(yok)};
    EXPECT_FALSE(FormBsXmlOlustur(u"B1"_s, 4, 2024, nullptr));
    EXPECT_EQ(BeyannameHataListesi(), mesaj);
    bool r = true;
    EXPECT_TRUE(yaz(false, 4, 2024, &r).isEmpty());
    EXPECT_FALSE(r);
    EXPECT_EQ(QDir(xmlBeyan()).entryList({u"*.xml"_s}).size(), 1);
}

} // namespace
