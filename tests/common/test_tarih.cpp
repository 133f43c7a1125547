#include "common/BicimAyarlari.h"
#include "common/Cevirmeler_Tarih.h"
#include "common/Servisler.h"

#include <QElapsedTimer>
#include <cmath>
#include <gtest/gtest.h>
#include <tuple>

using namespace Qt::StringLiterals;

namespace {

QDate T(int gun, int ay, int yil)
{
    return QDate(yil, ay, gun);
}

std::string Yaz(const QDate &t)
{
    return t.toString(u"dd.MM.yyyy"_s).toStdString();
}

// Settings changed by a test go back afterwards.
class BicimKoruyucu
{
public:
    BicimKoruyucu() : fOnceki(BicimAyarlari()) {}
    ~BicimKoruyucu() { BicimAyarlari() = fOnceki; }

private:
    TBicimAyarlari fOnceki;
};

} // namespace

TEST(Tarih, BosTarih)
{
    EXPECT_EQ(SifirTarih(), T(30, 12, 1899));
    EXPECT_TRUE(TarihBosMu(SifirTarih()));
    EXPECT_TRUE(TarihBosMu(QDate()));
    EXPECT_TRUE(TarihBosMu(SifirTarih().addDays(kBosTarihDegeri)));
    EXPECT_FALSE(TarihBosMu(T(31, 12, 1899)));
    EXPECT_FALSE(TarihBosMu(T(29, 12, 1899)));
    EXPECT_FALSE(TarihDoluMu(SifirTarih()));
    EXPECT_TRUE(TarihDoluMu(T(15, 3, 2019)));
}

TEST(Tarih, SabitMetinler)
{
    struct Durum
    {
        QDate tarih;
        QString yilAy, yilAyGun, iso;
    };
    const std::vector<Durum> durumlar = {
        {T(15, 3, 2019), u"201903"_s, u"20190315"_s, u"2019-03-15"_s},
        {T(1, 12, 2020), u"202012"_s, u"20201201"_s, u"2020-12-01"_s},
        {SifirTarih(), u"189912"_s, u"18991230"_s, u"1899-12-30"_s},
        // An invalid date is written as the empty date, never as garbage.
        {QDate(), u"189912"_s, u"18991230"_s, u"1899-12-30"_s},
        {T(2, 1, 5), u"000501"_s, u"00050102"_s, u"0005-01-02"_s},
    };
    for (const Durum &d : durumlar) {
        EXPECT_EQ(TarihiYilAyMetnineCevir(d.tarih), d.yilAy) << Yaz(d.tarih);
        EXPECT_EQ(TarihiYilAyGunMetnineCevir(d.tarih), d.yilAyGun) << Yaz(d.tarih);
        EXPECT_EQ(TarihiISOMetneCevir(d.tarih), d.iso) << Yaz(d.tarih);
    }
    // the book's day as QDate::toString gives it, faster
    for (const QDate &t : {T(15, 3, 2019), T(1, 12, 2020), T(29, 2, 2024), T(31, 12, 9999), T(2, 1, 5), SifirTarih(),
                           QDate()})
        EXPECT_EQ(TarihiGunAyYilMetnineCevir(t), t.toString(u"dd.MM.yyyy"_s)) << Yaz(t);
    EXPECT_EQ(TarihMetniniYilAyGunYap(u"15.03.2019"_s), u"20190315"_s);
    EXPECT_EQ(TarihMetniniYilAyGunYap(u"15/03/2019"_s), u"20190315"_s);
    EXPECT_EQ(TarihMetniniYilAyGunYap(QString()), QString());
}

TEST(Tarih, AyAdlari)
{
    const QStringList adlar = {u"OCAK"_s,   u"ŞUBAT"_s,   u"MART"_s,  u"NİSAN"_s, u"MAYIS"_s, u"HAZİRAN"_s,
                               u"TEMMUZ"_s, u"AĞUSTOS"_s, u"EYLÜL"_s, u"EKİM"_s,  u"KASIM"_s, u"ARALIK"_s};
    for (int ay = 1; ay <= 12; ++ay)
        EXPECT_EQ(AyAdi(ay), adlar.at(ay - 1)) << ay;
    EXPECT_EQ(AyAdi(0), QString());
    EXPECT_EQ(AyAdi(13), QString());
    EXPECT_EQ(AyAdi(-1), QString());
}

TEST(Tarih, KisaTarihBicimiVeBaslangicKurali)
{
    BicimKoruyucu koru;
    EXPECT_EQ(TarihiKisaMetneCevir(T(5, 3, 2019)), u"05.03.2019"_s);
    EXPECT_EQ(TarihiKisaMetneCevir(QDate()), u"30.12.1899"_s);

    struct Durum
    {
        QChar ayrac;
        QString bicim;
        QChar beklenenAyrac;
        QString beklenenBicim;
        QString metin;
    };
    const std::vector<Durum> durumlar = {
        {u' ', u"yyyy mm dd"_s, u'.', u"dd.mm.yyyy"_s, u"05.03.2019"_s},
        {u'-', u"yyyy-m-d"_s, u'-', u"dd-mm-yyyy"_s, u"05-03-2019"_s},
        {u'/', u"m/d/yy"_s, u'/', u"dd/mm/yyyy"_s, u"05/03/2019"_s},
    };
    for (const Durum &d : durumlar) {
        BicimAyarlari().TarihAyraci = d.ayrac;
        BicimAyarlari().KisaTarihBicimi = d.bicim;
        TarihBiciminiDuzenle();
        EXPECT_EQ(BicimAyarlari().TarihAyraci, d.beklenenAyrac);
        EXPECT_EQ(BicimAyarlari().KisaTarihBicimi, d.beklenenBicim);
        EXPECT_EQ(TarihiKisaMetneCevir(T(5, 3, 2019)), d.metin);
    }
}

TEST(Tarih, TarihMetniniParcala)
{
    struct Durum
    {
        QString metin;
        bool tam;
        int gun, ay, yil;
    };
    const std::vector<Durum> durumlar = {
        {u"15.03.2019"_s, true, 15, 3, 2019},
        // Separators are not looked at.
        {u"15/03x2019"_s, true, 15, 3, 2019},
        {u"15.03.19"_s, true, 15, 3, 2019},
        {u"15.03.89"_s, true, 15, 3, 2089},
        {u"15.03.90"_s, true, 15, 3, 1990},
        {u"15.03.95"_s, true, 15, 3, 1995},
        {u"15.03.00"_s, true, 15, 3, 0},
        {u"2019"_s, false, 0, 0, 2019},
        // A four-digit year is never shifted: the zero date written out reads back as itself.
        {u"30.12.1899"_s, true, 30, 12, 1899},
        {u"01.01.1900"_s, true, 1, 1, 1900},
        {u"15.3.2019"_s, false, 0, 0, 0},
        {QString(), false, 0, 0, 0},
    };
    for (const Durum &d : durumlar) {
        int gun = -1, ay = -1, yil = -1;
        EXPECT_EQ(TarihMetniniParcala(d.metin, gun, ay, yil), d.tam) << d.metin.toStdString();
        EXPECT_EQ(gun, d.gun) << d.metin.toStdString();
        EXPECT_EQ(ay, d.ay) << d.metin.toStdString();
        EXPECT_EQ(yil, d.yil) << d.metin.toStdString();
    }
}

TEST(Tarih, MetniTariheCevir)
{
    const std::vector<std::pair<QString, QDate>> durumlar = {
        {u"31.04.2019"_s, T(30, 4, 2019)},
        {u"29.02.2019"_s, T(28, 2, 2019)},
        {u"29.02.2020"_s, T(29, 2, 2020)},
        {u"31.02.2020"_s, T(29, 2, 2020)},
        {u"15.13.2019"_s, T(15, 12, 2019)},
        {u"00.05.2019"_s, T(1, 5, 2019)},
        {u"32.01.2019"_s, T(31, 1, 2019)},
        {u"15.03.19"_s, T(15, 3, 2019)},
        {u"15.03.95"_s, T(15, 3, 1995)},
        {u"31.04.19"_s, T(30, 4, 2019)},
        {u"30.12.1899"_s, SifirTarih()},
        {QString(), SifirTarih()},
        {u"   "_s, SifirTarih()},
        // The first reading fails on the length; the digits as ddmmyyyy then give the date.
        {u"15032019 "_s, T(15, 3, 2019)},
        {u"31-04-2019 "_s, T(30, 4, 2019)},
    };
    for (const auto &[metin, beklenen] : durumlar)
        EXPECT_EQ(MetniTariheCevir(metin), beklenen) << metin.toStdString();

    for (const QString &metin : {u"15.00.2019"_s, u"abc"_s, u"2019"_s, u"15.3.2019"_s})
        EXPECT_THROW(MetniTariheCevir(metin), TarihDonusumHatasi) << metin.toStdString();
}

TEST(Tarih, BicimTestleri)
{
    const std::vector<std::pair<QString, bool>> tarihler = {
        {u"15.03.2019"_s, true}, {u"15.03.19"_s, true},    {u"15/03-2019"_s, true}, {u"15032019"_s, false},
        {u"15.3.2019"_s, false}, {u"1a.03.2019"_s, false}, {u"15..032019"_s, true}, {QString(), false},
    };
    for (const auto &[metin, beklenen] : tarihler)
        EXPECT_EQ(TarihBicimiGecerliMi(metin), beklenen) << metin.toStdString();

    const std::vector<std::pair<QString, bool>> donemler = {
        {u"03.2019"_s, true},  {u"03/2019"_s, true},  {u"3.2019"_s, false},
        {u"0312019"_s, false}, {u"03.20.9"_s, false}, {QString(), false},
    };
    for (const auto &[metin, beklenen] : donemler)
        EXPECT_EQ(DonemBicimiGecerliMi(metin), beklenen) << metin.toStdString();
}

TEST(Tarih, GuvenliTarihOlustur)
{
    struct Durum
    {
        int yil, ay, gun;
        QDate beklenen;
    };
    const std::vector<Durum> durumlar = {
        {2019, 3, 15, T(15, 3, 2019)}, {2019, 2, 30, T(28, 2, 2019)}, {2020, 2, 31, T(29, 2, 2020)},
        {2019, 4, 31, T(30, 4, 2019)}, {1901, 1, 1, T(1, 1, 1901)},   {1900, 6, 1, SifirTarih()},
        {2019, 0, 1, SifirTarih()},    {2019, 13, 1, SifirTarih()},   {2019, -1, 1, SifirTarih()},
        {2019, 1, 0, SifirTarih()},    {2019, 1, 32, SifirTarih()},   {10000, 1, 1, SifirTarih()},
    };
    for (const Durum &d : durumlar)
        EXPECT_EQ(GuvenliTarihOlustur(d.yil, d.ay, d.gun), d.beklenen) << d.yil << "-" << d.ay << "-" << d.gun;
}

TEST(Tarih, VariantMetnindenTarih)
{
    const std::vector<std::pair<QVariant, QDate>> durumlar = {
        {QVariant(u"15.03.2019"_s), T(15, 3, 2019)},
        {QVariant(u"  15.03.2019 "_s), T(15, 3, 2019)},
        {QVariant(u"31.04.2019"_s), T(30, 4, 2019)},
        {QVariant(u"00.05.2019"_s), T(1, 5, 2019)},
        {QVariant(u"2019"_s), T(1, 1, 2019)},
        {QVariant(u"1899"_s), T(1, 1, 1899)},
        {QVariant(u"15.00.2019"_s), SifirTarih()},
        {QVariant(u"15.03.1850"_s), SifirTarih()},
        {QVariant(u"15.3.2019"_s), SifirTarih()},
        {QVariant(T(15, 3, 2019)), T(15, 3, 2019)},
        {QVariant(), SifirTarih()},
    };
    for (const auto &[deger, beklenen] : durumlar)
        EXPECT_EQ(VariantMetnindenTarih(deger), beklenen) << deger.toString().toStdString();
}

TEST(Tarih, VariantTariheCevir)
{
    const std::vector<std::pair<QVariant, QDate>> durumlar = {
        {QVariant(), SifirTarih()},
        {QVariant(QString()), SifirTarih()},
        {QVariant(u"  "_s), SifirTarih()},
        {QVariant(T(15, 3, 2019)), T(15, 3, 2019)},
        {QVariant(QDateTime(T(15, 3, 2019), QTime(10, 30))), T(15, 3, 2019)},
        {QVariant(QDate()), SifirTarih()},
        {QVariant(SifirTarih().addDays(kBosTarihDegeri)), SifirTarih()},
        {QVariant(kBosTarihDegeri), SifirTarih()},
        {QVariant(double(kBosTarihDegeri)), SifirTarih()},
        {QVariant(43539), T(15, 3, 2019)},
        {QVariant(43539.75), T(15, 3, 2019)},
        {QVariant(u"15.03.2019"_s), T(15, 3, 2019)},
        // Not the short date format: read as free text.
        {QVariant(u"15 Mart 2019"_s), T(15, 3, 2019)},
        {QVariant(u"Mart"_s), SifirTarih()},
        {QVariant(true), SifirTarih()},
    };
    for (const auto &[deger, beklenen] : durumlar)
        EXPECT_EQ(VariantTariheCevir(deger), beklenen) << deger.toString().toStdString();
    EXPECT_THROW(VariantTariheCevir(QVariant(u"31 Nisan 2019"_s)), TarihDonusumHatasi);
}

TEST(Tarih, MetinTarihiCoz)
{
    const std::vector<std::pair<QString, QDate>> durumlar = {
        {u"15 Mart 2019"_s, T(15, 3, 2019)},
        {u"Mart 15, 2019"_s, T(15, 3, 2019)},
        {u"15/03/2019"_s, T(15, 3, 2019)},
        // The first short number is the day, the second the month.
        {u"2019-03-15"_s, SifirTarih()},
        {u"1 OCAK 2020"_s, T(1, 1, 2020)},
        {u"1 şubat 2020"_s, T(1, 2, 2020)},
        {u"1 ŞUBAT 2020"_s, T(1, 2, 2020)},
        {u"1 Nisan 2020"_s, T(1, 4, 2020)},
        {u"1 NİSAN 2020"_s, T(1, 4, 2020)},
        {u"1 Mayıs 2020"_s, T(1, 5, 2020)},
        {u"1 Haziran 2020"_s, T(1, 6, 2020)},
        {u"1 Temmuz 2020"_s, T(1, 7, 2020)},
        {u"1 AĞUSTOS 2020"_s, T(1, 8, 2020)},
        {u"1 Eylül 2020"_s, T(1, 9, 2020)},
        {u"1 Ekim 2020"_s, T(1, 10, 2020)},
        {u"1 KASIM 2020"_s, T(1, 11, 2020)},
        {u"1 Aralık 2020"_s, T(1, 12, 2020)},
        {u"1 mr 2020"_s, T(1, 3, 2020)},
        {u"1 My 2020"_s, T(1, 5, 2020)},
        // A weekday name sets nothing; a word after the month is not read.
        {u"Pazartesi, 7 Haziran 2021 Ekim"_s, T(7, 6, 2021)},
        {u"7_6_2021"_s, T(7, 6, 2021)},
        {u"07$06%2021&x"_s, T(7, 6, 2021)},
        {u"5 January 2020"_s, SifirTarih()},
        {u"15.03.19"_s, SifirTarih()},
        {u"15.03"_s, SifirTarih()},
        {u"32.01.2019"_s, SifirTarih()},
        {u"15.13.2019"_s, SifirTarih()},
        {QString(), SifirTarih()},
    };
    for (const auto &[metin, beklenen] : durumlar)
        EXPECT_EQ(MetinTarihiCoz(metin), beklenen) << metin.toStdString();
    EXPECT_THROW(MetinTarihiCoz(u"31 Nisan 2019"_s), TarihDonusumHatasi);
    EXPECT_THROW(MetinTarihiCoz(u"29.02.2019"_s), TarihDonusumHatasi);
}

TEST(Tarih, AyGunSayisi)
{
    struct Durum
    {
        int ay, yil, gun;
    };
    const std::vector<Durum> durumlar = {
        {1, 2019, 31}, {2, 2019, 28},  {2, 2020, 29},  {2, 2000, 29},  {2, 1900, 28}, {2, 2100, 28},
        {3, 2019, 31}, {4, 2019, 30},  {5, 2019, 31},  {6, 2019, 30},  {7, 2019, 31}, {8, 2019, 31},
        {9, 2019, 30}, {10, 2019, 31}, {11, 2019, 30}, {12, 2019, 31}, {0, 2019, 30}, {13, 2019, 30},
    };
    for (const Durum &d : durumlar) {
        EXPECT_EQ(AyGunSayisi(d.ay, d.yil), d.gun) << d.ay << "/" << d.yil;
        EXPECT_EQ(AyGunSayisiTablodan(d.yil, d.ay), d.gun) << d.ay << "/" << d.yil;
    }
}

TEST(Tarih, TariheSureEkle)
{
    struct Durum
    {
        int tur, sayi;
        QDate tarih, beklenen;
    };
    const std::vector<Durum> durumlar = {
        {1, 1, T(31, 1, 2019), T(28, 2, 2019)},    {1, -1, T(31, 3, 2020), T(29, 2, 2020)},
        {2, 1, T(29, 2, 2020), T(28, 2, 2021)},    {0, -1, T(1, 3, 2019), T(28, 2, 2019)},
        {0, 1, T(31, 12, 2019), T(1, 1, 2020)},    {0, 1, T(28, 2, 2020), T(29, 2, 2020)},
        {1, 1, T(15, 12, 2019), T(15, 1, 2020)},   {1, -1, T(15, 1, 2020), T(15, 12, 2019)},
        {1, -13, T(15, 1, 2020), T(15, 12, 2018)}, {1, 25, T(31, 1, 2019), T(28, 2, 2021)},
        {2, -1, T(29, 2, 2020), T(28, 2, 2019)},   {2, 4, T(29, 2, 2020), T(29, 2, 2024)},
        {0, 1, SifirTarih(), T(31, 12, 1899)},     {7, 3, T(15, 3, 2019), T(15, 3, 2019)},
        {1, 0, T(15, 3, 2019), T(15, 3, 2019)},
    };
    for (const Durum &d : durumlar)
        EXPECT_EQ(TariheSureEkle(d.tur, d.sayi, d.tarih), d.beklenen) << d.tur << " " << d.sayi << " " << Yaz(d.tarih);

    // Day steps are calendar days, in both directions and across leap years.
    for (const QDate &bas : {T(1, 1, 2019), T(31, 1, 2020), T(29, 2, 2000), T(31, 12, 2099)}) {
        for (int n = -1500; n <= 1500; n += 7)
            ASSERT_EQ(TariheSureEkle(0, n, bas), bas.addDays(n)) << Yaz(bas) << " " << n;
    }

    EXPECT_THROW(TariheSureEkle(2, 10000, T(15, 3, 2019)), TarihDonusumHatasi);
    EXPECT_THROW(TariheSureEkle(1, -12 * 2020, T(15, 3, 2019)), TarihDonusumHatasi);

    const QDateTime zaman(T(31, 1, 2019), QTime(14, 45));
    EXPECT_EQ(TariheSureEkle(1, 0, zaman), zaman);
    EXPECT_EQ(TariheSureEkle(1, 1, zaman), QDateTime(T(28, 2, 2019), QTime(0, 0)));
}

TEST(Tarih, TarihMetnineSureEkle)
{
    struct Durum
    {
        QString metin;
        int tur, sayi;
        bool aySonu;
        QString beklenen;
    };
    const std::vector<Durum> durumlar = {
        {u"31.03.2019"_s, 1, -1, false, u"28/02/2019"_s},
        {u"15.02.2020"_s, 1, 0, true, u"29/02/2020"_s},
        {u"15.03.2019"_s, 1, 0, false, u"15/03/2019"_s},
        {u"31.12.2019"_s, 0, 1, false, u"01/01/2020"_s},
        {u"01.03.2019"_s, 0, -1, false, u"28/02/2019"_s},
        {u"05.01.2019"_s, 2, 1, true, u"31/01/2020"_s},
        {u"29.02.2020"_s, 2, 1, false, u"28/02/2021"_s},
        {u"15.11.2019"_s, 1, 3, false, u"15/02/2020"_s},
        // Typed days past the month's end: pulled in, or stepped into the next month.
        {u"31.02.2019"_s, 0, 0, false, u"28/02/2019"_s},
        {u"31.04.2019"_s, 0, 1, false, u"01/05/2019"_s},
        {u"00.03.2019"_s, 0, -1, false, u"28/02/2019"_s},
    };
    for (const Durum &d : durumlar)
        EXPECT_EQ(TarihMetnineSureEkle(d.metin, d.tur, d.sayi, d.aySonu), d.beklenen)
            << d.metin.toStdString() << " " << d.tur << " " << d.sayi;
}

TEST(Tarih, YilaTasiVeParcala)
{
    EXPECT_EQ(TarihiYilaTasi(2021, T(29, 2, 2020)), T(28, 2, 2021));
    EXPECT_EQ(TarihiYilaTasi(2024, T(29, 2, 2020)), T(29, 2, 2024));
    EXPECT_EQ(TarihiYilaTasi(2019, T(15, 3, 2000)), T(15, 3, 2019));
    EXPECT_EQ(TarihiYilaTasi(2019, SifirTarih()), SifirTarih());
    EXPECT_THROW(TarihiYilaTasi(0, T(15, 3, 2000)), TarihDonusumHatasi);

    int gun = -1, ay = -1, yil = -1;
    EXPECT_TRUE(TarihiParcala(T(15, 3, 2019), gun, ay, yil));
    EXPECT_EQ(std::make_tuple(gun, ay, yil), std::make_tuple(15, 3, 2019));
    EXPECT_FALSE(TarihiParcala(SifirTarih(), gun, ay, yil));
    EXPECT_EQ(std::make_tuple(gun, ay, yil), std::make_tuple(0, 0, 0));
    gun = ay = yil = -1;
    EXPECT_FALSE(TarihiParcala(QDate(), gun, ay, yil));
    EXPECT_EQ(std::make_tuple(gun, ay, yil), std::make_tuple(0, 0, 0));
}

TEST(Tarih, IkiTarihArasi)
{
    EXPECT_EQ(IkiTarihArasiAySayisi(T(31, 12, 2019), T(1, 1, 2020)), 1);
    EXPECT_EQ(IkiTarihArasiAySayisi(T(1, 1, 2020), T(31, 12, 2019)), 1);
    EXPECT_EQ(IkiTarihArasiAySayisi(T(1, 1, 2019), T(31, 1, 2019)), 0);
    EXPECT_EQ(IkiTarihArasiAySayisi(T(31, 1, 2019), T(1, 3, 2019)), 2);
    EXPECT_EQ(IkiTarihArasiAySayisi(T(1, 1, 2010), T(15, 3, 2019)), 110);
    // The direct month count agrees with c - 88 * round(c / 100) for every pair of months over three years.
    for (int ilk = 0; ilk < 36; ++ilk) {
        for (int son = ilk; son < 36; ++son) {
            const QDate a = T(1, ilk % 12 + 1, 2018 + ilk / 12);
            const QDate b = T(1, son % 12 + 1, 2018 + son / 12);
            const int c = (b.year() * 100 + b.month()) - (a.year() * 100 + a.month());
            ASSERT_EQ(IkiTarihArasiAySayisi(a, b), c - 88 * int(std::nearbyint(c / 100.0))) << Yaz(a) << Yaz(b);
        }
    }

    EXPECT_EQ(IkiTarihArasiGunSayisi(T(15, 3, 2019), T(1, 1, 2010)), 9 * 365 + 74);
    EXPECT_EQ(IkiTarihArasiGunSayisi(T(1, 1, 2010), T(15, 3, 2019)), -(9 * 365 + 74));
    // Months count 30 days: from 28 February to 1 March is 3 days.
    EXPECT_EQ(IkiTarihArasiGunSayisi(T(1, 3, 2019), T(28, 2, 2019)), 3);

    struct Durum
    {
        QDate a, b;
        int yil, ay, gun;
    };
    const std::vector<Durum> durumlar = {
        {T(15, 3, 2019), T(1, 1, 2010), 9, 2, 14},    {T(1, 1, 2011), T(1, 1, 2010), 1, 0, 0},
        {T(30, 12, 2010), T(1, 1, 2010), 0, 11, 29},  {T(15, 3, 2019), T(15, 3, 2019), 0, 0, 0},
        {T(1, 1, 2010), T(15, 3, 2019), -9, -2, -14},
    };
    for (const Durum &d : durumlar) {
        int yil = -1, ay = -1, gun = -1;
        IkiTarihArasiYilAyGun(yil, ay, gun, d.a, d.b);
        EXPECT_EQ(std::make_tuple(yil, ay, gun), std::make_tuple(d.yil, d.ay, d.gun)) << Yaz(d.a) << " " << Yaz(d.b);
    }

    EXPECT_DOUBLE_EQ(MilisaniyeyiGuneCevir(86400000), 1.0);
    EXPECT_DOUBLE_EQ(MilisaniyeyiGuneCevir(43200000), 0.5);
    EXPECT_DOUBLE_EQ(MilisaniyeyiGuneCevir(0), 0.0);
}

TEST(SureOlc, CountsFromThePreviousCallAndTellsOnlyWithAText)
{
    QStringList iletiler;
    OrtakServisler().SureOlcerKancasi = [&iletiler](const QString &baslik, const QString &metin) {
        iletiler << baslik + u" | "_s + metin;
    };
    SureOlc();
    QElapsedTimer bekleme;
    bekleme.start();
    while (bekleme.elapsed() < 30) {
    }
    const qint32 gecen = SureOlc();
    EXPECT_GE(gecen, 30);
    EXPECT_LT(gecen, 5000);
    EXPECT_TRUE(iletiler.isEmpty()); // without a text nothing is shown, and the count still restarts
    EXPECT_LT(SureOlc(u"Sorgu"_s), 30);
    ASSERT_EQ(iletiler.size(), 1);
    EXPECT_TRUE(iletiler.first().startsWith(u"Süre Ölçer | Sorgu: "_s)) << iletiler.first().toStdString();
    OrtakServisler().SureOlcerKancasi = nullptr;
}
