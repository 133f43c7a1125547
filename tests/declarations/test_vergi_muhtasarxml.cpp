// The withholding declaration over a real database: the period's withholding records, the payees of the firm's
// current accounts, the social-security annexes, and the MUH text with its checks with and without a stream.
#include "declarations/BildirimBirimi.h"
#include "declarations/XmlBelgesi.h"
#include "declarations/XmlBelgesi.h"
#include "beyanlar/vergi/MuhtasarBeyan.h"
#include "tests/declarations/GecerliSurumler.h"
#include "tests/declarations/VergiYili.h"

#include <QBuffer>
#include <QDir>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace MuhtasarBeyan;

namespace {

class MuhtasarXmlTesti : public VergiYili
{
protected:
    // A company filing monthly unless told.
    void firmaAc(bool ucAylik = false)
    {
        firma(u"W1"_s, true, TDefter::Bilanco, {{u"MUHTASAR_BEYANNAME"_s, ucAylik ? 0 : 1}});
    }
    void kayit(const QString &tarih, int tur, const QString &sahibi, double brut, double stopaj,
               const QVariantMap &ek = {})
    {
        QVariantMap d{{u"TARIH"_s, tarih},       {u"ALAN_NO"_s, tur}, {u"STOPAJ_SAHIBI_KODU"_s, sahibi},
                      {u"BRUT"_s, brut},         {u"STOPAJ"_s, stopaj}, {u"SUBE_KODU"_s, u"MERKEZ"_s},
                      {u"ENTEGRE_KODU"_s, ++fNo}};
        for (auto i = ek.begin(); i != ek.end(); ++i)
            d.insert(i.key(), i.value());
        satirEkle(u"PEL_MUHTASAR"_s, u"W1"_s, d);
    }
    void cari(const QString &no, const QString &unvan, const QString &adres)
    {
        satirEkle(u"PEL_CARILER"_s, u"W1"_s,
                  {{u"VERGI_TC_NO"_s, no}, {u"UNVANI"_s, unvan}, {u"IS_TAM_ADRES"_s, adres},
                   {u"VERGI_DAIRESI"_s, u"KADIKÖY"_s}});
    }
    QString yaz(int ay, bool *sonuc = nullptr)
    {
        QBuffer b;
        b.open(QIODevice::ReadWrite);
        const bool r = MuhtasarXmlOlustur(u"W1"_s, ay, 2024, &b);
        if (sonuc)
            *sonuc = r;
        return Iso88599Metni(b.data());
    }
    // The text without line breaks and indents.
    static QString duz(QString xml) { return xml.remove(QRegularExpression(u"\r\n *"_s)); }
    int fNo = 0;
};

TEST_F(MuhtasarXmlTesti, APeriodWithoutWithholdingDeclaresKind151WithZeros)
{
    firmaAc();
    bool r = false;
    const QString xml = duz(yaz(1, &r));
    EXPECT_TRUE(r);
    EXPECT_TRUE(BeyannameHataListesi().isEmpty()) << BeyannameHataListesi().join(u'\n').toStdString();
    EXPECT_TRUE(xml.contains(u"<beyanname kodVer=\"MUH_35\""_s));
    EXPECT_TRUE(xml.contains(u"<tip>aylik</tip><yil>2024</yil><ay>1</ay>"_s)) << xml.toStdString();
    EXPECT_TRUE(xml.contains(u"<hsv sifat=\"kendisi\">"_s));
    EXPECT_FALSE(xml.contains(u"<gonderen"_s));
    EXPECT_TRUE(xml.contains(u"<ozel><beyanimVarYok>1</beyanimVarYok><matrahBildirimleri><matrahBildirimi>"
                             "<turKodu>151</turKodu><gayrisafiTutar>0</gayrisafiTutar><kesintiTutari>0"
                             "</kesintiTutari></matrahBildirimi></matrahBildirimleri>"
                             "<toplamGayrisafiTutar>0</toplamGayrisafiTutar>"_s))
        << xml.toStdString();
    EXPECT_FALSE(xml.contains(u"<damgaVergileri"_s));
    EXPECT_FALSE(xml.contains(u"<odemeBildirimi>"_s));
    EXPECT_TRUE(xml.contains(u"<matrah>0</matrah><tahakkukEden>0</tahakkukEden><mahsup>0</mahsup>"
                             "<odenecek>0</odenecek><iadeEdilecek>0</iadeEdilecek></ozel>"_s))
        << xml.toStdString();
}

// Each payment as the payment list and the text carry it.
TEST_F(MuhtasarXmlTesti, PaymentRowsNameTheirPayeeAndDocument)
{
    firmaAc();
    cari(u"1234567890"_s, u"Kaya Hukuk Bürosu"_s, u"Moda Cd. 5 Kadıköy"_s);
    cari(u"12345678901"_s, u"Ali Rıza Kaya"_s, u"Bağdat Cd. 9"_s);
    kayit(u"2024-03-05"_s, 21, u"1234567890"_s, 1000, 200,
          {{u"BELGE_NO"_s, u"A-17"_s}, {u"KDV_TEVKIFATI"_s, 0}});
    kayit(u"2024-03-06"_s, 21, u"12345678901"_s, 500, 100, {{u"BELGE_NO"_s, u"B-3"_s}, {u"KDV_TEVKIFATI"_s, 1}});
    kayit(u"2024-03-07"_s, 1514, u"12345678901"_s, 4000, 800, {{u"BELGE_NO"_s, u"KONTRAT"_s}});
    bool r = false;
    const QString xml = duz(yaz(3, &r));
    EXPECT_TRUE(r);
    EXPECT_TRUE(BeyannameHataListesi().isEmpty()) << BeyannameHataListesi().join(u'\n').toStdString();
    const struct
    {
        const char *parca;
    } varlar[] = {
        {"<odemeBildirimi><soyadi>Bürosu</soyadi><adi>Kaya Hukuk</adi><adres>Moda Cd. 5 Kadıköy</adres>"
         "<vkno>1234567890</vkno><turKodu>021</turKodu><gayrisafiTutar>1000</gayrisafiTutar><odemeTur>1</odemeTur>"
         "<odemeTarih>05032024</odemeTarih><odemeSeriSiraNo>A-17</odemeSeriSiraNo><kesintiTutari>200"
         "</kesintiTutari></odemeBildirimi>"},
        {"<tcKimlikNo>12345678901</tcKimlikNo><turKodu>021</turKodu><gayrisafiTutar>500</gayrisafiTutar>"
         "<odemeTur>1</odemeTur><odemeTarih>06032024</odemeTarih><odemeSeriSiraNo>B-3</odemeSeriSiraNo>"
         "<kesintiTutari>100</kesintiTutari><kdvTevkifati>1</kdvTevkifati></odemeBildirimi>"},
        // rent on a contract: no document
        {"<tcKimlikNo>12345678901</tcKimlikNo><turKodu>041</turKodu><gayrisafiTutar>4000</gayrisafiTutar>"
         "<odemeTur>0</odemeTur><kesintiTutari>800</kesintiTutari></odemeBildirimi>"},
        {"<matrahBildirimi><turKodu>021</turKodu><gayrisafiTutar>1500</gayrisafiTutar><kesintiTutari>300"
         "</kesintiTutari></matrahBildirimi><matrahBildirimi><turKodu>041</turKodu>"},
        {"<toplamGayrisafiTutar>5500</toplamGayrisafiTutar><toplamKesintiTutari>1100</toplamKesintiTutari>"},
        {"<odenecek>1100</odenecek>"},
    };
    for (const auto &v : varlar)
        EXPECT_TRUE(xml.contains(QString::fromUtf8(v.parca))) << v.parca << "\n" << xml.toStdString();
    EXPECT_EQ(xml.count(u"<kdvTevkifati>"_s), 1);
    // no stamp tax withheld: its section has nothing and is not written
    EXPECT_FALSE(xml.contains(u"<damgaVergileri"_s));
    EXPECT_FALSE(xml.contains(u"<calisanIsciler"_s));
    // the payees in kind order
    const QString odemeler = xml.mid(xml.indexOf(u"<odemeBildirimleri>"_s));
    EXPECT_LT(odemeler.indexOf(u"<turKodu>021</turKodu><gayrisafiTutar>500"_s),
              odemeler.indexOf(u"<turKodu>041</turKodu><gayrisafiTutar>4000"_s));
}

// The written file loaded by the binding into a document of its version carries the period's payments and totals;
// a version the valid list gives for the period and the binding data lacks is named and writes nothing.
TEST_F(MuhtasarXmlTesti, TheBindingReadsTheFileBackAndAVersionItLacksWritesNothing)
{
    firmaAc();
    cari(u"1234567890"_s, u"Kaya Hukuk Bürosu"_s, u"Moda Cd. 5 Kadıköy"_s);
    kayit(u"2024-03-05"_s, 21, u"1234567890"_s, 1000.5, 200.1, {{u"BELGE_NO"_s, u"A-17"_s}});
    ASSERT_TRUE(MuhtasarXmlOlustur(u"W1"_s, 3, 2024, nullptr)) << BeyannameHataListesi().join(u'\n').toStdString();
    const QStringList dosyalar = QDir(xmlBeyan()).entryList({u"*MUH_35_01032024-31032024.xml"_s});
    ASSERT_EQ(dosyalar.size(), 1);
    auto belge = TVelnaXML::Olustur(u"MUH_1"_s);
    belge->SetXSDSemasi(u"MUH_35"_s);
    ASSERT_TRUE(belge->AcDosya(xmlBeyan() + dosyalar.first()));
    const TXmlOge *ozel = belge->beyanname()->Oge(u"ozel"_s);
    const TXmlOgeler *odemeler = ozel->Liste(u"odemeBildirimleri"_s);
    ASSERT_EQ(odemeler->Count(), 1);
    const TXmlOge *o = odemeler->GetItem(0);
    EXPECT_EQ(o->Oge(u"vkno"_s)->Deger().toString(), u"1234567890"_s);
    EXPECT_EQ(o->Oge(u"adres"_s)->Deger().toString(), u"Moda Cd. 5 Kadıköy"_s);
    EXPECT_EQ(o->Oge(u"gayrisafiTutar"_s)->Deger().value<Currency>(), Currency::Ondalikli(1000.5));
    EXPECT_EQ(o->Oge(u"kesintiTutari"_s)->Deger().value<Currency>(), Currency::Ondalikli(200.1));
    EXPECT_EQ(o->Oge(u"odemeTarih"_s)->Deger().toDate(), QDate(2024, 3, 5));
    EXPECT_EQ(ozel->Oge(u"toplamKesintiTutari"_s)->Deger().value<Currency>(), Currency::Ondalikli(200.1));
    EXPECT_EQ(ozel->Oge(u"beyanimVarYok"_s)->Deger().toInt(), 1);
    EXPECT_EQ(belge->beyanname()->Oge(u"genel/hsv/sifat"_s)->Deger().toString(), u"kendisi"_s);

    const int yok = TBildirimKatalogu::Genel().Yukle(u"MUH_1"_s)->SurumSayisi() + 1;
    const TGecerliSurumler liste({{"MUH", yok, "01.04.2024"}});
    const QStringList mesaj{u"MUH_%1 sürümü programda tanımlı değil."_s.arg(yok)};
    EXPECT_FALSE(MuhtasarXmlOlustur(u"W1"_s, 4, 2024, nullptr));
    EXPECT_EQ(BeyannameHataListesi(), mesaj);
    bool r = true;
    EXPECT_TRUE(yaz(4, &r).isEmpty());
    EXPECT_FALSE(r);
    EXPECT_EQ(QDir(xmlBeyan()).entryList({u"*.xml"_s}).size(), 1);
}

TEST_F(MuhtasarXmlTesti, AGrossWithoutTaxNeedsItsPayeeButIsNotListed)
{
    firmaAc();
    kayit(u"2024-02-10"_s, 21, u"5555555555"_s, 1000, 0);
    // with a stream every message is collected and the draft written
    bool r = false;
    const QString xml = duz(yaz(2, &r));
    EXPECT_TRUE(r);
    EXPECT_EQ(BeyannameHataListesi(),
              QStringList({u"Ödeme Bildirimleri listesinde \"Adı-Soyadı\" bilgisi eksik."_s,
                           u"Ödeme Bildirimleri listesinde \"T.C.Kimlik veya Vergi numarası\" eksik."_s,
                           u"Ödeme Bildirimleri listesinde \"Adres\" bilgisi eksik."_s}));
    EXPECT_FALSE(xml.contains(u"<odemeBildirimi>"_s)) << xml.toStdString();
    EXPECT_EQ(YazimSonucu(r), TYazimSonucu::HatalarlaYazildi);
    // without one the first ends it and no file is made
    EXPECT_FALSE(MuhtasarXmlOlustur(u"W1"_s, 2, 2024, nullptr));
    EXPECT_EQ(BeyannameHataListesi(), QStringList(u"Ödeme Bildirimleri listesinde \"Adı-Soyadı\" bilgisi eksik."_s));
    EXPECT_TRUE(QDir(xmlBeyan()).entryList({u"*.xml"_s}).isEmpty());
    // with the payee known the file is written
    cari(u"5555555555"_s, u"Deniz Ak"_s, u"Kuşdili Cd."_s);
    EXPECT_TRUE(MuhtasarXmlOlustur(u"W1"_s, 2, 2024, nullptr));
    EXPECT_EQ(QDir(xmlBeyan()).entryList({u"*MUH_35_01022024-29022024.xml"_s}).size(), 1);
}

TEST_F(MuhtasarXmlTesti, AQuarterlyFilersMonthMustCloseAQuarter)
{
    firmaAc(true);
    EXPECT_FALSE(MuhtasarXmlOlustur(u"W1"_s, 5, 2024, nullptr));
    EXPECT_EQ(BeyannameHataListesi(), QStringList(u"Beyanname dönemi geçerli değil."_s));
    bool r = false;
    const QString xml = duz(yaz(6, &r));
    EXPECT_TRUE(r);
    EXPECT_TRUE(xml.contains(u"<tip>3aylik</tip><yil>2024</yil><ay>4</ay>"_s)) << xml.toStdString();
}

TEST_F(MuhtasarXmlTesti, WagesWantTheAnnexAndItsCountsArePerMonthOfTheQuarter)
{
    firmaAc(true);
    kayit(u"2024-04-30"_s, 11, QString(), 20000, 0);
    EXPECT_FALSE(MuhtasarXmlOlustur(u"W1"_s, 6, 2024, nullptr));
    EXPECT_EQ(BeyannameHataListesi(), QStringList(u"SGK Eki'nin doldurulup kayıt edilmesi gerekmektedir."_s));

    // the quarter's annex is stored under its first month; disabled employees are not counted again
    const auto say = [this](int donem, int tip, int n) {
        satirEkle(u"PEL_MUHTASAR_EK_CALISAN"_s, u"W1"_s,
                  {{u"DONEM"_s, donem},         {u"DONEM_TIPI"_s, tip},          {u"ASGARI_KADIN"_s, n},
                   {u"ASGARI_ERKEK"_s, 1},      {u"ASGARI_ENGELLI"_s, 50},       {u"DIGER_KADIN"_s, 2 * n},
                   {u"DIGER_ERKEK"_s, 0},       {u"GVMUAF_KADIN"_s, 1},          {u"GVMUAF_ERKEK"_s, n},
                   {u"SGKMUAF_KADIN"_s, 0},     {u"SGKMUAF_ERKEK"_s, 3}});
    };
    say(4, 1, 1);
    say(4, 2, 2);
    say(4, 3, 3);
    say(4, 3, 3);
    say(7, 1, 40); // the next quarter
    bool r = false;
    QString xml = duz(yaz(6, &r));
    EXPECT_TRUE(r);
    EXPECT_TRUE(BeyannameHataListesi().isEmpty()) << BeyannameHataListesi().join(u'\n').toStdString();
    EXPECT_TRUE(xml.contains(
        u"<calisanIsciler><asgariUcAylikAy1>2</asgariUcAylikAy1><digerUcAylikAy1>2</digerUcAylikAy1>"
        "<istisnaVeTesvikKapsamiUcAylikAy1>3</istisnaVeTesvikKapsamiUcAylikAy1><toplamUcAylikAy1>4"
        "</toplamUcAylikAy1><asgariUcAylikAy2>3</asgariUcAylikAy2><digerUcAylikAy2>4</digerUcAylikAy2>"
        "<istisnaVeTesvikKapsamiUcAylikAy2>3</istisnaVeTesvikKapsamiUcAylikAy2><toplamUcAylikAy2>7"
        "</toplamUcAylikAy2><asgariUcAylikAy3>8</asgariUcAylikAy3><digerUcAylikAy3>12</digerUcAylikAy3>"
        "<istisnaVeTesvikKapsamiUcAylikAy3>6</istisnaVeTesvikKapsamiUcAylikAy3><toplamUcAylikAy3>20"
        "</toplamUcAylikAy3><gvMuafUcAylikAy1>2</gvMuafUcAylikAy1><gvMuafUcAylikAy2>3</gvMuafUcAylikAy2>"
        "<gvMuafUcAylikAy3>8</gvMuafUcAylikAy3></calisanIsciler>"_s))
        << xml.toStdString();
    // counts without a workplace: the annex section stays, empty
    EXPECT_TRUE(xml.contains(u"<ekler/></ozel>"_s)) << xml.toStdString();

    satirEkle(u"PEL_MUHTASAR_EK_ISYERI"_s, u"W1"_s,
              {{u"DONEM"_s, 4},
               {u"ISYERI_TURU"_s, 1},
               {u"ISYERI_KODU"_s, u"0001"_s},
               {u"ISYERI_ADI"_s, u"Merkez & Depo"_s},
               {u"MULKIYET_DURUMU"_s, 2},
               {u"SGK_ISYERI_ILKODU"_s, u"034"_s},
               {u"SGK_ISYERI_ILCEKODU"_s, u"12"_s},
               {u"TOPLAM_ISCI_SAYISI"_s, 0},
               {u"GELIR_VERGISI_MATRAHI"_s, 1234.5},
               {u"GELIR_VERGISI"_s, 0}});
    xml = duz(yaz(6));
    EXPECT_TRUE(xml.contains(
        u"<ekler><isyeriCalisanSGKBilgileri><calisanlarinIsyeriBilgileri><calisanlarinIsyeriBilgisi>"
        "<isyeriTur>1</isyeriTur><isyeriKod>0001</isyeriKod><ilIlce>03412</ilIlce><toplamIsci>0</toplamIsci>"
        "<ticaretSicilMudurluk>0</ticaretSicilMudurluk><isyeriAdi>Merkez &amp; Depo</isyeriAdi>"
        "<isyeriMulkiyetDurum>2</isyeriMulkiyetDurum><gvMatrah>1234.5</gvMatrah><gvKesinti>0</gvKesinti>"
        "<agi>0</agi></calisanlarinIsyeriBilgisi>"_s))
        << xml.toStdString();
}

TEST_F(MuhtasarXmlTesti, AMonthlyFilerCountsTheMonthsRow)
{
    firmaAc();
    kayit(u"2024-05-31"_s, 12, QString(), 30000, 4500, {{u"DAMGA_VERGISI"_s, 227.7}});
    satirEkle(u"PEL_MUHTASAR_EK_CALISAN"_s, u"W1"_s,
              {{u"DONEM"_s, 5}, {u"DONEM_TIPI"_s, 0}, {u"DIGER_KADIN"_s, 2}, {u"DIGER_ERKEK"_s, 3}});
    const QString xml = duz(yaz(5));
    EXPECT_TRUE(xml.contains(u"<calisanIsciler><asgariUcretli>0</asgariUcretli><digerUcretli>5</digerUcretli>"
                             "<istisnaVeTesvikKapsamindakiUcretli>0</istisnaVeTesvikKapsamindakiUcretli>"
                             "<toplam>5</toplam><gvMuaf>0</gvMuaf></calisanIsciler>"_s))
        << xml.toStdString();
    EXPECT_TRUE(xml.contains(u"<damgaVergileri><tevkifatDamgaVergisi>227.7</tevkifatDamgaVergisi>"
                             "</damgaVergileri>"_s))
        << xml.toStdString();
    EXPECT_TRUE(xml.contains(u"<odenecekDamgaVergisi>227.7</odenecekDamgaVergisi>"_s));
}

// Rent and self-employment rows without a current account take the firm record's landlord, the branch's landlord
// and the firm's accountant; other rows without a payee are dropped.
TEST_F(MuhtasarXmlTesti, PayeesWithoutACurrentAccountComeFromTheFirmAndItsBranch)
{
    firma(u"W1"_s, true, TDefter::Bilanco,
          {{u"MUHTASAR_BEYANNAME"_s, 1},
           {u"KIRA_MAL_SAH_ADI_SOYADI"_s, u"Mehmet Ev Sahibi "_s},
           {u"KIRA_MAL_SAH_ADRES_1"_s, u"Gül Sk. 3"_s},
           {u"KIRA_MAL_SAH_ADRES_2"_s, u"Üsküdar"_s},
           {u"KIRA_MAL_SAH_VD"_s, u"Üsküdar"_s},
           {u"KIRA_MAL_SAH_VERGI_NO"_s, u"11122233344"_s},
           {u"SMMM_ADI_SOYADI"_s, u"Veli Mali"_s},
           {u"SMMM_VERGI_KIMLIK_NO"_s, u"9876543210"_s},
           {u"SMMM_ADRES1"_s, u"Moda"_s}});
    satirEkle(u"PEL_SUBELER"_s, u"W1"_s,
              {{u"SUBE_KODU"_s, u"DEPO"_s},
               {u"KIRA_MAL_SAH_ADI_SOYADI"_s, u"Zeynep Depocu"_s},
               {u"KIRA_MAL_SAH_ADRES1"_s, u"Liman Yolu"_s},
               {u"KIRA_MAL_SAH_VERGI_TC_NO"_s, u"5556667778"_s}});
    kayit(u"2024-07-01"_s, 1514, QString(), 10000, 2000, {{u"BELGE_NO"_s, u"KONTRAT"_s}});
    kayit(u"2024-07-01"_s, 1514, QString(), 3000, 600, {{u"SUBE_KODU"_s, u"DEPO"_s}, {u"BELGE_NO"_s, u"D-12"_s}});
    kayit(u"2024-07-02"_s, 1513, QString(), 5000, 1000, {{u"BELGE_NO"_s, u"SM-9"_s}});
    kayit(u"2024-07-03"_s, 31, QString(), 7000, 350);
    const QList<TMuhtasarOdemeSatiri> l = MuhtasarOdemeListesi(u"W1"_s, 2024, QDate(2024, 7, 1), QDate(2024, 7, 31));
    ASSERT_EQ(l.size(), 3);
    const struct
    {
        const char *tur, *adi, *no, *adres, *belge;
    } beklenen[] = {{"022", "Veli Mali", "9876543210", "Moda ", "S.Makbuzu"},
                    {"041", "Mehmet Ev Sahibi", "11122233344", "Gül Sk. 3 Üsküdar", "Yok"},
                    {"041", "Zeynep Depocu", "5556667778", "Liman Yolu ", "Diğer"}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(l[i].TurKodu, QString::fromLatin1(beklenen[i].tur));
        EXPECT_EQ(l[i].AdiSoyadi, QString::fromUtf8(beklenen[i].adi));
        EXPECT_EQ(l[i].VergiNo, QString::fromLatin1(beklenen[i].no));
        EXPECT_EQ(l[i].Adres, QString::fromUtf8(beklenen[i].adres));
        EXPECT_EQ(l[i].BelgeTuru, QString::fromUtf8(beklenen[i].belge));
    }
    EXPECT_EQ(l[1].AdiAdresi, u"Mehmet Ev Sahibi \rGül Sk. 3\rÜsküdar"_s);
}

TEST(BelgeTuruKodu, KelimeninKodu)
{
    const struct
    {
        const char *kelime, *kod;
    } durumlar[] = {{"Yok", "0"},    {"S.Makbuzu", "1"}, {"M.Makbuzu", "2"}, {"G.Makbuzu", "3"},
                    {"Fatura", "4"}, {"Diğer", "5"},     {"", "0"},          {"fatura", "0"}};
    for (const auto &d : durumlar)
        EXPECT_EQ(MuhtasarBeyan::BelgeTuruKodu(QString::fromUtf8(d.kelime)), QString::fromLatin1(d.kod)) << d.kelime;
}

} // namespace
