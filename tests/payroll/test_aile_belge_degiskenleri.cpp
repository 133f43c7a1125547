// The personnel documents' shared variables without a QApplication: the premium-day walk over two payroll years
// on a real embedded database, the employee's and a family member's variables read back from the filled report
// as it would print them, and the documents' small rules (premium status, validity, contract duration, weekly
// days, the labour-ministry file number, the contract's literals).

#include "common/Cevirmeler_Yazi.h"
#include "components/rapor/RaporIfadesi.h"
#include "components/rapor/RaporVeriSeti.h"
#include "components/rapor/frxcxReport.h"
#include "database/FbVeritabani.h"
#include "payroll/BelgeDegiskenleri.h"
#include "payroll/PersonelBordro.h"
#include "tests/payroll/BordroVeritabani.h"

#include <gtest/gtest.h>

using namespace Bordro;
using namespace Qt::StringLiterals;

namespace {

const QString F = u"B1"_s;

// What the report prints for a variable: its stored expression evaluated.
QVariant Basilan(const Rapor::TfrxcxReport &r, const QString &ad)
{
    if (!r.DegiskenVar(ad))
        return QVariant();
    const QVariant v = r.DegiskenDegeri(ad);
    if (v.typeId() != QMetaType::QString)
        return v;
    Rapor::TIfadeBaglami b;
    QString hata;
    const QVariant sonuc = Rapor::IfadeHesapla(v.toString(), b, &hata);
    EXPECT_TRUE(hata.isEmpty()) << hata.toStdString();
    return sonuc;
}

class BelgeDegiskenleri : public TBordroVeritabani
{
protected:
    void SetUp() override
    {
        TBordroVeritabani::SetUp();
        Calistir("DELETE FROM PEL_UCRET_TANIMLARI");
        UcretTanimiEkle(1);
        for (int yil : {2018, 2019})
            for (int ay = 1; ay <= 12; ++ay)
                TamDonem(F, QDate(yil, ay, 1));
    }
    TCalismaBaglami Baglam(int yil = 2019)
    {
        TCalismaBaglami b;
        b.FirmaKodu = F;
        b.Yil = yil;
        b.Veritabani = Baglanti();
        return b;
    }
    // A person paid in every month from..to (inclusive) with that hire date; ek per month by "yyyymm".
    void Ayliklar(int id, const QDate &ilk, const QDate &son, const QDate &giris, const char *ucret = "3000",
                  const QHash<QString, QString> &ek = {})
    {
        for (QDate d = ilk; d <= son; d = d.addMonths(1))
            Calisan(F, d, id, u"Kişi %1"_s.arg(id), ucret,
                    Satir({}, 0, giris, {}, 0, ek.value(d.toString(u"yyyyMM"_s))));
    }
    QList<TPrimGunuSatiri> Topla(int id, const QDate &belge, int sinir, bool ucretli = false, int yil = 2019)
    {
        auto motor = BelgeMotoru(Baglam(), u"MERKEZ"_s, false);
        EXPECT_TRUE(motor && motor->Donem.Count() > 0);
        return PrimGunleriniTopla(*motor, id, belge, sinir, ucretli, yil,
                                  [this] { return BelgeMotoru(Baglam(2018), u"MERKEZ"_s, false); });
    }
    static QStringList Aylar(const QList<TPrimGunuSatiri> &s)
    {
        QStringList a;
        for (const TPrimGunuSatiri &r : s)
            a << u"%1/%2:%3"_s.arg(r.Yil).arg(r.Ay, 2, 10, QChar(u'0')).arg(r.GunSayisi);
        return a;
    }
};

TEST_F(BelgeDegiskenleri, PremiumDaysWalkBackIntoThePreviousYearUpToTheLimit)
{
    Ayliklar(1, QDate(2018, 1, 1), QDate(2019, 12, 1), QDate(2017, 3, 15));
    const QDate belge(2019, 3, 15);

    const auto s120 = Topla(1, belge, 120);
    EXPECT_EQ(Aylar(s120), (QStringList{u"2018/11:30"_s, u"2018/12:30"_s, u"2019/01:30"_s, u"2019/02:30"_s}));
    Rapor::TListeVeriSeti ds(u"tbSaglik"_s);
    PrimGunleriniYaz(s120, ds, false);
    ASSERT_EQ(ds.RecordCount(), 12);
    EXPECT_EQ(ds.AlanAdlari(), (QStringList{u"Yil"_s, u"Ay"_s, u"GunSayisi"_s, u"SiraNo"_s}));
    ds.First();
    EXPECT_EQ(ds.Deger(u"Ay"_s).toInt(), 11);
    for (int i = 0; i < 12; ++i, ds.Next())
        EXPECT_EQ(ds.Deger(u"SiraNo"_s).toString(), i < 4 ? QString::number(i + 1) + u'.' : QString()) << i;

    EXPECT_EQ(Aylar(Topla(1, belge, 90)), (QStringList{u"2018/12:30"_s, u"2019/01:30"_s, u"2019/02:30"_s}));
}

TEST_F(BelgeDegiskenleri, TheHireMonthStopsTheWalkAndEmptyMonthsAreSkipped)
{
    // hired in February, not employed the year before
    Ayliklar(2, QDate(2019, 2, 1), QDate(2019, 4, 1), QDate(2019, 2, 10));
    EXPECT_EQ(Aylar(Topla(2, QDate(2019, 3, 20), 120)), QStringList{u"2019/02:19"_s});

    // a month of 0 days (31 days of unpaid leave) goes on; the limit is tested before a row is added, so 120 ends at
    // 145
    Ayliklar(3, QDate(2018, 6, 1), QDate(2019, 2, 1), QDate(2017, 1, 1), "3000",
             {{u"201901"_s, u"U_IZIN_DIGER=6"_s}, {u"201812"_s, u"U_IZIN_DIGER=31"_s}});
    const auto s = Topla(3, QDate(2019, 3, 1), 120);
    EXPECT_EQ(Aylar(s),
              (QStringList{u"2018/09:30"_s, u"2018/10:30"_s, u"2018/11:30"_s, u"2019/01:25"_s, u"2019/02:30"_s}));
    int toplam = 0;
    for (const auto &r : s)
        toplam += r.GunSayisi;
    EXPECT_EQ(toplam, 145);
}

TEST_F(BelgeDegiskenleri, TheVisitPaperCarriesTheWageByTheMoneyRule)
{
    Ayliklar(4, QDate(2019, 1, 1), QDate(2019, 2, 1), QDate(2017, 1, 1), "1234.5");
    const auto s = Topla(4, QDate(2019, 3, 1), 90, true);
    ASSERT_EQ(s.size(), 2);
    Rapor::TListeVeriSeti ds(u"tbVizite"_s);
    PrimGunleriniYaz(s, ds, true);
    ASSERT_EQ(ds.RecordCount(), 12);
    ds.First();
    EXPECT_EQ(ds.Deger(u"Ucret"_s).value<Currency>().OndalikMetni(2), u"1234.50");
    EXPECT_EQ(ds.Deger(u"Yaziyla"_s).toString(), TutariYaziyaCevir(u"TL"_s, u"KR"_s, 1234.5));
    EXPECT_FALSE(ds.Deger(u"Yaziyla"_s).toString().isEmpty());
    EXPECT_EQ(ds.Deger(u"EkOdeme"_s).value<Currency>(), Currency());
    // a working year before 2005 keeps whole amounts
    EXPECT_EQ(Topla(4, QDate(2019, 3, 1), 90, true, 2004).at(0).Ucret.OndalikMetni(2), u"1235.00");
}

TEST_F(BelgeDegiskenleri, AnEngineWithoutThePersonAddsNothing)
{
    const auto s = Topla(99, QDate(2019, 3, 1), 120);
    EXPECT_TRUE(s.isEmpty());
    Rapor::TListeVeriSeti ds(u"tbSaglik"_s);
    PrimGunleriniYaz(s, ds, false);
    EXPECT_EQ(ds.RecordCount(), 12);
}

TEST_F(BelgeDegiskenleri, AFamilyMembersVariablesAndItsPhoneKind)
{
    Calistir("INSERT INTO PEL_PERSONEL_AILE_BIREY (YIL, FIRMA_KODU, BIREY_ID, PERSONEL_ID, YAKINLIK_DERECESI, ADI, "
             "SOYADI, CINSIYETI, KIMLIK_TC_NO, KIMLIK_UYRUGU, TELEFON, IKAMETGAH_MAHALLE, IKAMETGAH_IL) VALUES "
             "(2019, 'B1', 7, 1, 2, ' Ayşe ', 'O''Neil', 1, ' 123 ', 'TC', '05321234567', 'Kavak', 'Ankara')");
    Calistir("INSERT INTO PEL_PERSONEL_AILE_BIREY (YIL, FIRMA_KODU, BIREY_ID, PERSONEL_ID, YAKINLIK_DERECESI, ADI, "
             "SOYADI, CINSIYETI, KIMLIK_UYRUGU, TELEFON) VALUES (2019, 'B1', 8, 1, 0, 'Fatma', 'Kaya', 1, 'tc', "
             "'02121234567')");
    Rapor::TfrxcxReport r;
    TBelgeDegiskenleri d(r);
    BireyDegiskenleriniYaz(d, Baglam(), 7, yiEs | yiCocuk);
    EXPECT_EQ(Basilan(r, u"Birey_Yakinlik_Es"_s), u"X"_s);
    EXPECT_EQ(Basilan(r, u"Birey_Yakinlik_Cocuk"_s), QString());
    EXPECT_FALSE(r.DegiskenVar(u"Birey_Yakinlik_Anne"_s));
    // the report's own rule blanks an apostrophe
    EXPECT_EQ(Basilan(r, u"Birey_AdiSoyadi"_s), u"Ayşe O Neil"_s);
    EXPECT_EQ(Basilan(r, u"Birey_TCKimlikNo"_s), u"123"_s);
    EXPECT_EQ(Basilan(r, u"Birey_Cinsiyet_Kadin"_s), u"X"_s);
    EXPECT_EQ(Basilan(r, u"Birey_Cinsiyet_Erkek"_s), QString());
    EXPECT_EQ(Basilan(r, u"Birey_Uyrugu_TC"_s), u"X"_s);
    EXPECT_EQ(Basilan(r, u"Birey_CepTelefonu"_s), u"05321234567"_s);
    EXPECT_EQ(Basilan(r, u"Birey_EvTelefonu"_s), QString());
    EXPECT_TRUE(Basilan(r, u"Birey_Adres"_s).toString().endsWith(u"/Ankara"_s));

    // the spouse-or-child paper for a mother sets neither mark
    Rapor::TfrxcxReport r2;
    TBelgeDegiskenleri d2(r2);
    BireyDegiskenleriniYaz(d2, Baglam(), 8, yiEs | yiCocuk);
    EXPECT_EQ(Basilan(r2, u"Birey_Yakinlik_Es"_s), QString());
    EXPECT_EQ(Basilan(r2, u"Birey_Yakinlik_Cocuk"_s), QString());
    EXPECT_EQ(Basilan(r2, u"Birey_EvTelefonu"_s), u"02121234567"_s);
    EXPECT_EQ(Basilan(r2, u"Birey_CepTelefonu"_s), QString());
    EXPECT_EQ(Basilan(r2, u"Birey_Uyrugu_Diger"_s), u"tc"_s);

    // no member, or one of another year: nothing set
    Rapor::TfrxcxReport r3;
    TBelgeDegiskenleri d3(r3);
    BireyDegiskenleriniYaz(d3, Baglam(), 0, yiTumu);
    BireyDegiskenleriniYaz(d3, Baglam(2018), 7, yiTumu);
    EXPECT_TRUE(r3.Degiskenler().empty());
}

} // namespace

TEST(BelgeKurallari, TheEmployeesMarksAndClasses)
{
    struct Durum
    {
        const char *alan;
        QString deger;
        QString degisken;
        QString beklenen;
    };
    const std::vector<Durum> durumlar = {
        {"work kind", u"Part-Time"_s, u"Personel_Calisma_PartTime"_s, u"X"_s},
        {"work kind", u"Part-Time"_s, u"Personel_Calisma_Diger"_s, QString()},
        {"work kind", u"full-time"_s, u"Personel_Calisma_FullTime"_s, u"X"_s},
        {"work kind", u"Sezonluk"_s, u"Personel_Calisma_Diger"_s, u"SEZONLUK"_s},
        {"work kind", u"Sezonluk"_s, u"Personel_Calisma_FullTime"_s, QString()},
        {"nationality", u"TC"_s, u"Personel_Uyrugu_TC"_s, u"X"_s},
        {"nationality", u"TC"_s, u"Personel_Uyrugu_Diger"_s, QString()},
        {"nationality", u"tc"_s, u"Personel_Uyrugu_TC"_s, QString()},
        {"nationality", u"tc"_s, u"Personel_Uyrugu_Diger"_s, u"tc"_s},
        {"nationality", QString(), u"Personel_Uyrugu_Diger"_s, QString()},
        {"education", u"ilkokul"_s, u"Personel_Okul_Ilk"_s, u"X"_s},
        {"education", u"lisans"_s, u"Personel_Okul_Yuksek"_s, u"X"_s},
        {"education", u"okur yazar"_s, u"Personel_Okul_OkurYazar"_s, u"X"_s},
        {"education", u"doktora"_s, u"Personel_OgrenimDurumuDiger"_s, u"DOKTORA"_s},
        {"education", u"doktora"_s, u"Personel_Okul_Lise"_s, QString()},
        {"continuity", u"1"_s, u"Personel_Sureklilik_Mevsimlik"_s, u"X"_s},
        {"continuity", u"1"_s, u"Personel_Sureklilik_Daimi"_s, QString()},
        {"continuity", u"2"_s, u"Personel_Sureklilik_Gecici"_s, u"X"_s},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(std::string(d.alan) + " " + d.deger.toStdString() + " " + d.degisken.toStdString());
        TPersonelBilgisi p;
        const QString alan = QString::fromLatin1(d.alan);
        if (alan == u"work kind"_s)
            p.CalismaSekli = d.deger;
        else if (alan == u"nationality"_s)
            p.Uyrugu = d.deger;
        else if (alan == u"education"_s)
            p.OgrenimDurumu = d.deger;
        else
            p.CalismaSurekliligi = quint8(d.deger.toInt());
        Rapor::TfrxcxReport r;
        TBelgeDegiskenleri v(r);
        PersonelDegiskenleriniYaz(v, p, u'E');
        EXPECT_EQ(Basilan(r, d.degisken), d.beklenen);
    }
}

TEST(BelgeKurallari, SexDatesAndTheClearedSet)
{
    TPersonelBilgisi p;
    p.AdiSoyadi = u"Ali Veli"_s;
    p.DogumTarihi = QDate(1990, 1, 2);
    p.IseGirisTarihi = QDate(2019, 2, 10);
    Rapor::TfrxcxReport r;
    TBelgeDegiskenleri v(r);
    PersonelDegiskenleriniYaz(v, p, u'K', {false, false});
    EXPECT_EQ(Basilan(r, u"Personel_Cinsiyet_Kadin"_s), u"X"_s);
    EXPECT_EQ(Basilan(r, u"Personel_Cinsiyet_Erkek"_s), QString());
    // date values are day numbers from 30.12.1899
    EXPECT_EQ(r.DegiskenDegeri(u"Personel_DogumTarihi"_s).toDouble(), 32875.0);
    EXPECT_EQ(r.DegiskenDegeri(u"Personel_IseGirisTarihi"_s).toDouble(), 43506.0);

    PersonelDegiskenleriniTemizle(v);
    EXPECT_EQ(r.Degiskenler().size(), 27u);
    for (const auto &[ad, deger] : r.Degiskenler())
        EXPECT_EQ(Basilan(r, ad), QString()) << ad.toStdString();
}

TEST(BelgeKurallari, PremiumStatusAndValidity)
{
    EXPECT_FALSE(PrimOdemesiSonaErdi(QDate(), QDate(2019, 3, 20)));
    EXPECT_TRUE(PrimOdemesiSonaErdi(QDate(2019, 3, 10), QDate(2019, 3, 20)));
    EXPECT_FALSE(PrimOdemesiSonaErdi(QDate(2019, 3, 10), QDate(2019, 3, 10)));
    EXPECT_TRUE(PrimOdemesiSonaErdi(QDate(2019, 3, 10), QDate(2019, 3, 11)));

    const std::vector<std::pair<QString, QString>> gecerlilik = {
        {u"10/03/2019"_s, u"10/09/2019"_s},
        {u"31/08/2023"_s, u"29/02/2024"_s},
        // 2100 is no leap year in the Gregorian calendar
        {u"31/08/2099"_s, u"28/02/2100"_s},
        {u"  "_s, QString()},
    };
    for (const auto &[tarih, beklenen] : gecerlilik)
        EXPECT_EQ(AltiAySonrasi(tarih), beklenen) << tarih.toStdString();
}

TEST(BelgeKurallari, TheContractsDurationWeekAndFileNumber)
{
    const std::vector<std::tuple<QDate, QDate, QString>> sureler = {
        {QDate(2019, 1, 1), QDate(2020, 1, 1), u"1 Yıl"_s},
        {QDate(2019, 1, 1), QDate(2019, 12, 31), u"12 Ay"_s},
        {QDate(2019, 3, 15), QDate(2019, 9, 14), u"5 Ay, 29 Gün"_s},
        {QDate(2019, 3, 15), QDate(2019, 3, 15), QString()},
    };
    for (const auto &[bas, bit, beklenen] : sureler)
        EXPECT_EQ(SozlesmeSuresiMetni(bas, bit), beklenen) << bit.toString().toStdString();

    for (const auto &[saat, gun] : std::vector<std::pair<double, int>>{{7.5, 6}, {10, 4}, {9, 5}, {0, 0}})
        EXPECT_EQ(HaftaGunSayisi(saat), gun) << saat;

    const std::vector<std::pair<QString, QString>> denemeler = {
        {u"1 (Bir) ay"_s, u"1 (Bir) aydır"_s}, {u"15 (Onbeş) gün"_s, u"15 (Onbeş) gündür"_s}, {QString(), QString()}};
    for (const auto &[deneme, beklenen] : denemeler)
        EXPECT_EQ(DenemeSuresiMetni(deneme), beklenen) << deneme.toStdString();

    TSSKBilgileri i;
    i.CalBak_IsKolu = u"12"_s;
    i.CalBak_Meslek = u"3"_s;
    i.CalBak_DosyaNo = u"45"_s;
    EXPECT_EQ(CbDosyaNo(i), u"12.3.45."_s);
}

TEST(BelgeKurallari, TheContractsLiteralsKeepTheirApostrophes)
{
    Rapor::TfrxcxReport r;
    TBelgeDegiskenleri sozlesme(r, true);
    sozlesme.Metin(u"Personel_AdiSoyadi"_s, u"Sean O'Neil"_s);
    EXPECT_EQ(r.DegiskenDegeri(u"Personel_AdiSoyadi"_s), u"'Sean O''Neil'"_s);
    EXPECT_EQ(Basilan(r, u"Personel_AdiSoyadi"_s), u"Sean O'Neil"_s);
    sozlesme.Tarih(u"Sozlesme_Baslangic"_s, QDate(), true);
    EXPECT_EQ(Basilan(r, u"Sozlesme_Baslangic"_s), QString());

    // the other documents keep the report's rule
    TBelgeDegiskenleri diger(r);
    diger.Metin(u"Personel_AdiSoyadi"_s, u"Sean O'Neil"_s);
    EXPECT_EQ(Basilan(r, u"Personel_AdiSoyadi"_s), u"Sean O Neil"_s);
}

TEST(BelgeKurallari, TheWorkplaceAndTheFirmsIdentity)
{
    std::array<QVariant, 255> f;
    f[18] = u"Kavaklıdere"_s;
    f[20] = u" 1234567890 "_s;
    f[65] = u"Ankara"_s;
    f[154] = u" 11111111111 "_s;
    TSSKBilgileri k;
    k.FirmaAdi = u"çınar ticaret"_s;
    k.Adres_Mahalle = u"Kavak"_s;
    k.Adres_CaddeSokak = u"Gül Sk."_s;
    k.Adres_KapiNo = u"5"_s;
    k.Adres_Ilce = u"Çankaya"_s;
    Rapor::TfrxcxReport r;
    TBelgeDegiskenleri d(r);
    IsyeriDegiskenleriniYaz(d, BelgeIsyeriOlustur(k, f));
    EXPECT_EQ(Basilan(r, u"FirmaAdi"_s), u"ÇINAR TİCARET"_s);
    EXPECT_EQ(Basilan(r, u"TCKimlikNo"_s), u"11111111111"_s);
    EXPECT_EQ(Basilan(r, u"VergiDairesi"_s), u"Kavaklıdere"_s);
    EXPECT_EQ(Basilan(r, u"Adres_Ilce"_s), u"Çankaya"_s);
    // the district is a variable of its own, not part of the address line
    EXPECT_FALSE(Basilan(r, u"Adres"_s).toString().contains(u"Çankaya"_s));
    // a company's identity is its tax number
    f[104] = 1;
    EXPECT_EQ(BelgeIsyeriOlustur(k, f).TCKimlikNo, u" 1234567890 "_s);
    f[104] = 0;
    f[154] = QVariant();
    EXPECT_EQ(BelgeIsyeriOlustur(k, f).TCKimlikNo, u"1234567890"_s);
}
