// The Form Ba/Bs reconciliation letters without the screen or a database: the letters of the notifications' rows,
// the two letter data sets, and the letter design laid out once per counterparty on pages of its own.
#include "beyanlar/vergi/FormBMutabakat.h"
#include "components/rapor/RaporTasarimDosyasi.h"
#include "components/rapor/frxcxReport.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TFormBSatiri satir(const char *ad, const char *no, int adet, int tutar)
{
    TFormBSatiri s;
    s.FirmaAdi = QString::fromUtf8(ad);
    s.VergiNo = QString::fromLatin1(no);
    s.BelgeAdedi = adet;
    s.Tutar = Currency::Tamsayi(tutar);
    return s;
}

// The texts of one prepared page, one object a line.
QString sayfaMetni(const Rapor::THazirSayfa &s)
{
    QStringList l;
    for (const Rapor::THazirNesne &n : s.Nesneler)
        l << n.Metin;
    return l.join(u'\n');
}

TEST(FormBMutabakatMektuplari, OneLetterPerCounterpartyWithBothNotificationsTogether)
{
    const QList<TFormBSatiri> alislar = {satir("Alfa", "1234567890", 2, 6000), satir("Berlin GmbH", "11111111111", 1, 7000),
                                         satir("Sıfır", "3234567890", 1, 0), satir("Kısa", "", 1, 5500),
                                         satir("Alfa", "1234567890", 1, 1000)};
    const QList<TFormBSatiri> satislar = {satir("Berlin GmbH", "22222222222", 3, 9000), satir("Alfa", "1234567890", 4, 8000),
                                          satir("Alfa", "9234567890", 1, 5000), satir("Gama", "4234567890", 2, -5)};
    const QList<TFormBMutabakatMektubu> l = FormBMutabakatMektuplari(alislar, satislar);
    const struct
    {
        const char *ad, *no;
        bool ba, bs;
        int baAdet, baTutar, bsAdet, bsTutar;
    } beklenen[] = {
        // two purchase rows of one counterparty summed, its sales beside them
        {"Alfa", "1234567890", true, true, 3, 7000, 4, 8000},
        // a foreign counterparty's two placeholders are one letter
        {"Berlin GmbH", "11111111111", true, true, 1, 7000, 3, 9000},
        // a row of 0 is no letter; an emptied number is kept
        {"Kısa", "", true, false, 1, 5500, 0, 0},
        // the same name with another real number is another counterparty
        {"Alfa", "9234567890", false, true, 0, 0, 1, 5000},
        // a negative amount is not 0: it is on the reconciliation page, so it gets its letter
        {"Gama", "4234567890", false, true, 0, 0, 2, -5},
    };
    ASSERT_EQ(l.size(), qsizetype(std::size(beklenen)));
    for (qsizetype i = 0; i < l.size(); ++i) {
        const auto &b = beklenen[i];
        SCOPED_TRACE(b.ad);
        EXPECT_EQ(l[i].FirmaAdi, QString::fromUtf8(b.ad));
        EXPECT_EQ(l[i].VergiNo, QString::fromLatin1(b.no));
        EXPECT_EQ(l[i].BaVar, b.ba);
        EXPECT_EQ(l[i].BsVar, b.bs);
        EXPECT_EQ(l[i].BaBelgeAdedi, b.baAdet);
        EXPECT_EQ(l[i].BaTutar, Currency::Tamsayi(b.baTutar));
        EXPECT_EQ(l[i].BsBelgeAdedi, b.bsAdet);
        EXPECT_EQ(l[i].BsTutar, Currency::Tamsayi(b.bsTutar));
    }
    // the reconciliation firm's rows find their letter, the placeholder of either notification too
    EXPECT_TRUE(FormBMutabakatFirmasi(l[1], u"Berlin GmbH"_s, u"22222222222"_s));
    EXPECT_FALSE(FormBMutabakatFirmasi(l[0], u"Alfa"_s, u"9234567890"_s));
    EXPECT_FALSE(FormBMutabakatFirmasi(l[1], u"Berlin"_s, u"11111111111"_s));
}

TEST(FormBMutabakatMektuplari, TheDocumentsGoIntoTheirKindsDataSetAndTheVariablesFallBackToTheRow)
{
    TFormBHareketi ba, bs;
    ba.BelgeTuru = u"BA"_s;
    ba.BelgeNo = u"A-1"_s;
    ba.Tutar = Currency::Tamsayi(100);
    ba.KDV = Currency::Tamsayi(20);
    ba.Toplam = Currency::Tamsayi(120);
    bs.BelgeTuru = u"BS"_s;
    bs.BelgeNo = u"S-1"_s;
    TFormBMutabakatVerisi v;
    v.Doldur({ba, bs, ba});
    EXPECT_EQ(v.tbMutabakatBA.UserName(), u"tbMutabakatBA"_s);
    EXPECT_EQ(v.tbMutabakatBA.AlanAdlari(), (QStringList{u"Tarih"_s, u"FisTarihi"_s, u"FisNo"_s, u"BelgeNo"_s,
                                                         u"Aciklama"_s, u"Tutar"_s, u"KDV"_s, u"Toplam"_s}));
    ASSERT_EQ(v.tbMutabakatBA.RecordCount(), 2);
    ASSERT_EQ(v.tbMutabakatBS.RecordCount(), 1);
    v.tbMutabakatBA.First();
    EXPECT_EQ(v.tbMutabakatBA.Deger(u"Toplam"_s).value<Currency>(), Currency::Tamsayi(120));
    v.tbMutabakatBS.First();
    EXPECT_EQ(v.tbMutabakatBS.Deger(u"BelgeNo"_s).toString(), u"S-1"_s);
    // filled again for the next letter, nothing of the last one stays
    v.Doldur({bs});
    EXPECT_EQ(v.tbMutabakatBA.RecordCount(), 0);
    EXPECT_EQ(v.tbMutabakatBS.RecordCount(), 1);

    TFormBMutabakatMektubu m;
    m.FirmaAdi = u"çiçek ltd"_s;
    m.VergiNo = u"1234567890"_s;
    m.BaBelgeAdedi = 3;
    m.BaTutar = Currency::Tamsayi(1234567);
    const auto deger = [](const TRaporDegiskenleri &d, const QString &ad) {
        for (const auto &[a, v] : d)
            if (a == ad)
                return v.toString();
        return u"(yok)"_s;
    };
    TRaporDegiskenleri d = FormBMutabakatDegiskenleri(m);
    EXPECT_EQ(deger(d, u"MutabakatYapilanFirmaAdi"_s), u"ÇİÇEK LTD"_s);
    EXPECT_EQ(deger(d, u"CariUnvani"_s), u"çiçek ltd"_s);
    EXPECT_EQ(deger(d, u"CariVergiTCNO"_s), u"1234567890"_s);
    EXPECT_EQ(deger(d, u"BaTutar"_s), u"1.234.567"_s);
    EXPECT_EQ(deger(d, u"BsTutar"_s), u"0"_s);
    // the current account's record names the counterparty when there is one
    m.Cari.Bulundu = true;
    m.Cari.Unvani = u"Çiçek Limited Şirketi"_s;
    m.Cari.VergiTCNo = u"1234567890"_s;
    m.Cari.EPosta = u"muhasebe@cicek.example"_s;
    d = FormBMutabakatDegiskenleri(m);
    EXPECT_EQ(deger(d, u"CariUnvani"_s), u"Çiçek Limited Şirketi"_s);
    EXPECT_EQ(deger(d, u"CariEPosta"_s), u"muhasebe@cicek.example"_s);
}

class FormBMutabakatTasarimi : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const QDir veri(QStringLiteral(PELORIN_TEST_VERI));
        Rapor::SetTasarimSemasi(veri.filePath(u"../../../data/Raporlar/PelorinRapor.xsd"_s));
        ASSERT_TRUE(rapor.LoadFromFile(veri.filePath(u"../../../data/Raporlar/FormBMutabakat.prx"_s)));
    }
    void TearDown() override { Rapor::SetTasarimSemasi({}); }
    Rapor::TfrxcxReport rapor;
};

TEST_F(FormBMutabakatTasarimi, EachCounterpartysLetterIsAPageOfItsOwn)
{
    QList<TFormBMutabakatMektubu> l = FormBMutabakatMektuplari(
        {satir("Alfa Gıda", "2234567890", 2, 5000), satir("Berlin GmbH", "11111111111", 1, 6000)},
        {satir("Berlin GmbH", "22222222222", 1, 7000)});
    ASSERT_EQ(l.size(), 2);
    TFormBHareketi h;
    h.BelgeTuru = u"BA"_s;
    h.Tarih = QDate(2024, 2, 5);
    h.BelgeNo = u"A-1"_s;
    h.Aciklama = u"Fatura"_s;
    h.Tutar = Currency::Tamsayi(5000);
    l[0].Hareketler = {h};
    // the preview's fixed variables stay from letter to letter
    rapor.Degisken(u"FirmaUnvani"_s, u"FORM B TİCARET"_s);
    const TRaporDegiskenleri ortak = {{u"Donem"_s, u"ŞUBAT 2024"_s},       {u"RaporBasligi"_s, u"FORM B TİCARET"_s},
                                      {u"Adres"_s, u"Kadıköy İstanbul"_s},  {u"Telefon"_s, u"212 5551122"_s},
                                      {u"Faks"_s, QString()},               {u"EPosta"_s, u"fb@example.com"_s},
                                      {u"VergiDairesi"_s, u"KADIKÖY"_s},    {u"HesapNo"_s, u"1234567890"_s},
                                      {u"Kullanicibilgisi"_s, u"Deneme"_s}};
    QString hata;
    ASSERT_TRUE(FormBMutabakatMektuplariniHazirla(rapor, l, ortak, &hata)) << hata.toStdString();
    ASSERT_EQ(rapor.Hazir().Sayfalar.size(), 2u);
    const QString alfa = sayfaMetni(rapor.Hazir().Sayfalar[0]), berlin = sayfaMetni(rapor.Hazir().Sayfalar[1]);
    for (const QString &m : {alfa, berlin}) {
        EXPECT_TRUE(m.contains(u"ŞUBAT 2024"_s)) << m.toStdString();
        EXPECT_TRUE(m.contains(u"FORM B TİCARET"_s)) << m.toStdString();
        EXPECT_TRUE(m.contains(u"Sayfa 1 / 1"_s)) << m.toStdString();
        // every expression of the design has its value
        EXPECT_FALSE(m.contains(u"bilinmeyen"_s, Qt::CaseInsensitive)) << m.toStdString();
    }
    EXPECT_TRUE(alfa.contains(u"Alfa Gıda"_s));
    EXPECT_TRUE(alfa.contains(u"5.000"_s));
    EXPECT_TRUE(alfa.contains(u"05.02.2024"_s)) << alfa.toStdString();
    EXPECT_TRUE(alfa.contains(u"A-1"_s));
    EXPECT_TRUE(alfa.contains(u"5.000,00"_s)) << alfa.toStdString();
    EXPECT_FALSE(alfa.contains(u"Berlin"_s));
    EXPECT_TRUE(berlin.contains(u"Berlin GmbH"_s));
    EXPECT_TRUE(berlin.contains(u"6.000"_s));
    EXPECT_TRUE(berlin.contains(u"7.000"_s));
    // one letter's documents do not reach the next
    EXPECT_FALSE(berlin.contains(u"A-1"_s));

    EXPECT_FALSE(FormBMutabakatMektuplariniHazirla(rapor, {}, ortak, &hata));
    EXPECT_EQ(hata, u"Mutabakat mektubu yazdırılacak firma yok."_s);
}

} // namespace
