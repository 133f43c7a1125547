// The wage-row stage: premium days from the hire and leaving dates, monthly, daily and hourly pay, the rows it
// skips, the minimum-wage mark; the Sunday and holiday counts; the rows read from a real embedded database.

#include "database/FbVeritabani.h"
#include "payroll/UcretSatirlari.h"
#include "tests/payroll/BordroOrnekleri.h"
#include "tests/support/TestVeritabani.h"

#include <gtest/gtest.h>

using namespace Bordro;
using namespace Qt::StringLiterals;

namespace {

TUcretSatiri Satir(const QDate &donem, Reel personel, qint32 ucretId, quint8 tip, const char *tutar, Reel gun)
{
    TUcretSatiri r;
    r.Donem = donem;
    r.PersonelId = personel;
    r.UcretId = ucretId;
    r.UcretTipi = tip;
    r.UcretTutari = TL(tutar);
    r.CalistigiGunSayisi = gun;
    return r;
}

TEST(UcretSatirlari, PremiumDaysFromTheHireAndLeavingDates)
{
    struct Durum
    {
        const char *ad;
        QDate donem, giris, cikis;
        quint8 tip;
        const char *tutar;
        Reel gun;
        int ucretsiz;
        int beklenen;
    } durumlar[] = {
        {"hired on 10 March", {2019, 3, 1}, {2019, 3, 10}, {}, 0, "3000.00", 0, 0, 22},
        {"hired on 1 March", {2019, 3, 1}, {2019, 3, 1}, {}, 0, "3000.00", 0, 0, 30},
        {"leaving on 31 January", {2019, 1, 1}, {2018, 5, 2}, {2019, 1, 31}, 0, "3000.00", 0, 0, 30},
        {"leaving on 15 January", {2019, 1, 1}, {2018, 5, 2}, {2019, 1, 15}, 0, "3000.00", 0, 0, 15},
        {"hired and leaving in March", {2019, 3, 1}, {2019, 3, 5}, {2019, 3, 20}, 0, "3000.00", 0, 0, 16},
        {"10 unpaid days of 31", {2019, 3, 1}, {2018, 5, 2}, {}, 0, "3000.00", 0, 10, 21},
        {"a daily rate for 31 days", {2019, 3, 1}, {2018, 5, 2}, {}, 1, "100.00", 31, 0, 31},
        {"180 hours at 7.5 a day", {2019, 3, 1}, {2018, 5, 2}, {}, 2, "15.00", 180, 0, 24},
        {"a daily rate for 20.5 days", {2019, 3, 1}, {}, {}, 1, "100.00", Reel(20.5), 0, 20},
    };
    for (const Durum &c : durumlar) {
        TOrnekBordro o(2019);
        TDonemBilgisi &d = o.Donem(c.donem);
        TPersonelBilgisi &p = d.Personel.Add();
        p.PersonelId = 1;
        p.IseGirisTarihi = c.giris;
        p.IstenCikisTarihi = c.cikis;
        p.Bordro.UcretsizIzinGunSayisi = c.ucretsiz;
        UcretSatiriniIsle(o.Ortam, d, p, Satir(c.donem, 1, 1, c.tip, c.tutar, c.gun));
        EXPECT_EQ(p.Bordro.GunSayisi, c.beklenen) << c.ad;
    }
}

TEST(UcretSatirlari, MonthlyPayProRataToTheDays)
{
    TOrnekBordro o(2019);
    TDonemBilgisi &d = o.Donem(QDate(2019, 3, 1));
    TPersonelBilgisi &p = d.Personel.Add();
    p.PersonelId = 1;
    p.IseGirisTarihi = QDate(2019, 3, 10);
    p.Bordro.UcretliIzinGunSayisi = 2;
    UcretSatiriniIsle(o.Ortam, d, p, Satir(d.Donem, 1, 1, 0, "3000.00", 0));
    ASSERT_EQ(p.Ucret.Count(), 1);
    EXPECT_EQ(Kurus(p.Ucret.Items(0).ToplamUcret), u"2200.00");
    EXPECT_EQ(Kurus(p.Ucret.GunlukUcret), u"100.00");
    EXPECT_EQ(Kurus(p.Ucret.SaatlikUcret), u"13.33");
    EXPECT_EQ(Kurus(p.Ucret.AylikUcret), u"2200.00");
    EXPECT_EQ(Kurus(p.Bordro.UcretliIzinUcreti), u"200.00");
    EXPECT_EQ(Kurus(p.Bordro.AsilUcret), u"2200.00");
    EXPECT_EQ(&p.Ucret.Items(0).Tanimlar(), o.Tanimlar.FindID(1));
}

TEST(UcretSatirlari, HourlyPayGivesADaysPayOfADaysHours)
{
    TOrnekBordro o(2019);
    TDonemBilgisi &d = o.Donem(QDate(2019, 3, 1));
    TPersonelBilgisi &p = d.Personel.Add();
    p.PersonelId = 1;
    p.IsgucuTuru = igtKismi;
    p.PersonelStatusu = 2;
    p.Bordro.UcretliIzinGunSayisi = 1;
    UcretSatiriniIsle(o.Ortam, d, p, Satir(d.Donem, 1, 1, 2, "15.00", 90), true);
    EXPECT_EQ(Kurus(p.Ucret.Items(0).ToplamUcret), u"1350.00");
    EXPECT_EQ(Kurus(p.Ucret.GunlukUcret), u"112.50");
    EXPECT_EQ(Kurus(p.Bordro.UcretliIzinUcreti), u"112.50");
    EXPECT_EQ(p.Bordro.GunSayisi, 12);
    EXPECT_EQ(d.IsGucu.KismiZamanliSaatToplamlari.Ozurlu, 90);
    EXPECT_EQ(d.IsGucu.KismiZamanliSaatToplamlari.Normal, 0);
}

TEST(UcretSatirlari, TheStageSkipsRowsItHasNoPlaceFor)
{
    TOrnekBordro o(2019);
    TUcretTanimi &ikramiye = o.Tanimlar.Add();
    ikramiye.UcretId = 50;
    TUcretTanimi &toplam = o.Tanimlar.Add();
    toplam.UcretId = 51;
    TDonemBilgisi &d = o.Donem(QDate(2019, 3, 1));
    TPersonelBilgisi &p = d.Personel.Add();
    p.PersonelId = 1;
    TPersonelBilgisi &diger = d.DigerPersoneller.Add();
    diger.PersonelId = 2;
    const QList<TUcretSatiri> satirlar = {
        Satir(d.Donem, 1, 1, 0, "2558.40", 0),
        Satir(d.Donem, 1, 3, 0, "0", 12),                // overtime hours without an amount: read
        Satir(d.Donem, 1, 50, 0, "0", 0),                // a bonus without an amount: skipped
        Satir(d.Donem, 1, 50, 1, "10.00", 3),            // a daily item
        Satir(d.Donem, 1, 51, 3, "75.00", 4),            // a total reads as its amount
        Satir(d.Donem, 1, 99, 0, "40.00", 0),            // no definition: a line without an amount
        Satir(d.Donem, 2, 1, 0, "3000.00", 0),           // one of the others read along
        Satir(d.Donem, 3, 1, 0, "3000.00", 0),           // nobody of the period
        Satir(QDate(2019, 4, 1), 1, 1, 0, "3000.00", 0), // no such period
    };
    UcretSatirlariniIsle(o.Ortam, o.Donemler, satirlar);
    ASSERT_EQ(p.Ucret.Count(), 5);
    EXPECT_EQ(p.Ucret.Items(1).UcretId, 3);
    EXPECT_EQ(p.Ucret.Items(1).GunSayisi, 12);
    EXPECT_EQ(Kurus(p.Ucret.FindID(50)->ToplamUcret), u"30.00");
    EXPECT_EQ(Kurus(p.Ucret.FindID(51)->ToplamUcret), u"75.00");
    EXPECT_EQ(p.Ucret.FindID(99)->ToplamUcret, 0);
    EXPECT_FALSE(p.Ucret.FindID(99)->TanimliMi());
    EXPECT_EQ(p.Bordro.GunSayisi, 30);
    EXPECT_TRUE(p.AsgariUcretli) << "2558.40 for 30 days is the minimum wage";
    EXPECT_EQ(diger.Ucret.Count(), 1);
    EXPECT_FALSE(diger.AsgariUcretli);

    // only the wage item asked for
    TOrnekBordro tek(2019);
    TDonemBilgisi &d2 = tek.Donem(QDate(2019, 3, 1));
    d2.Personel.Add().PersonelId = 1;
    UcretSatirlariniIsle(tek.Ortam, tek.Donemler, satirlar, 3);
    ASSERT_EQ(d2.Personel.Items(0).Ucret.Count(), 1);
    EXPECT_EQ(d2.Personel.Items(0).Ucret.Items(0).UcretId, 3);
}

TEST(UcretSatirlari, AnItemRowOutsideTheDatesLeavesTheUnpaidDaysAlone)
{
    TOrnekBordro o(2019);
    TUcretTanimi &ikramiye = o.Tanimlar.Add();
    ikramiye.UcretId = 50;
    TDonemBilgisi &d = o.Donem(QDate(2019, 3, 1));
    TPersonelBilgisi &p = d.Personel.Add();
    p.PersonelId = 1;
    p.Bordro.UcretsizIzinGunSayisi = 10;
    UcretSatirlariniIsle(o.Ortam, o.Donemler,
                         {Satir(d.Donem, 1, 1, 0, "3100.00", 0), Satir(d.Donem, 1, 50, 0, "100.00", 0)});
    EXPECT_EQ(p.Bordro.GunSayisi, 21);
}

TEST(UcretSatirlari, APeriodWithoutDaysOrHoursRefusesTheRows)
{
    for (int eksik : {0, 1}) {
        TOrnekBordro o(2019);
        TDonemBilgisi &d = o.Donem(QDate(2019, 3, 1));
        if (eksik == 0)
            d.Tanimlar.SSKGunSayisi = 0;
        else
            d.Tanimlar.NormalMesai.Saat = 0;
        TPersonelBilgisi &p = d.Personel.Add();
        p.PersonelId = 1;
        EXPECT_THROW(UcretSatiriniIsle(o.Ortam, d, p, Satir(d.Donem, 1, 1, 0, "3000.00", 0)), TBordroHatasi) << eksik;
    }
}

TEST(PazarVeTatilGunleri, TheWindowOfWorkingDaysAndTheHolidaysInIt)
{
    const QStringList tatiller = {"01/05/2019", "19/05/2019", "bozuk", "31/02/2019", "23/04/2019"};
    struct Durum
    {
        const char *ad;
        QDate giris, cikis;
        TPazarTatilSayimi beklenen;
    } durumlar[] = {
        {"the whole month", {2018, 1, 1}, {}, {4, 2, 1}},
        {"hired on 15 May", {2019, 5, 15}, {}, {2, 1, 1}},
        {"leaving on 10 May", {}, {2019, 5, 10}, {1, 1, 0}},
        {"leaving after the month", {}, {2019, 6, 10}, {4, 2, 1}},
    };
    for (const Durum &c : durumlar)
        EXPECT_EQ(PazarVeTatilGunleriniSay(QDate(2019, 5, 1), c.cikis, c.giris, tatiller), c.beklenen) << c.ad;

    // the holiday on a Sunday is lost once from the working days
    TUcretBordrosu b;
    b.UcretsizIzinGunSayisi = 2;
    GunSayimlariniUygula(b, PazarVeTatilGunleriniSay(QDate(2019, 5, 1), {}, {}, tatiller), QDate(2019, 5, 1));
    EXPECT_EQ(b.Gun_HaftaSonu, 4);
    EXPECT_EQ(b.Gun_GenelTatil, 2);
    EXPECT_EQ(b.Gun_FiiliCalisma, 31 + 1 - 4 - 2 - 2);

    // the process-wide list by default
    TatilGunleri = QStringList{"23/04/2019"};
    EXPECT_EQ(PazarVeTatilGunleriniSay(QDate(2019, 4, 1), {}, {}).Tatil, 1);
    TatilGunleri.clear();
    EXPECT_EQ(PazarVeTatilGunleriniSay(QDate(2019, 4, 1), {}, {}).Tatil, 0);
}

class UcretSatirlariVeritabani : public TamVeritabaniTesti
{
};

TEST_F(UcretSatirlariVeritabani, TheFirmsRowsOfItsYearAreRead)
{
    Calistir("INSERT INTO PEL_PERSONEL_UCRETLERI (YIL, FIRMA_KODU, DONEM, PERSONEL_ID, UCRET_ID, UCRET_TIPI, "
             "UCRET_SEKLI, UCRET_TUTARI, CALISTIGI_GUN_SAY) VALUES (2019, 'B1', '2019-03-01', 1, 1, 0, 2, 3000.5, 0)");
    Calistir("INSERT INTO PEL_PERSONEL_UCRETLERI (YIL, FIRMA_KODU, DONEM, PERSONEL_ID, UCRET_ID, UCRET_TIPI, "
             "UCRET_SEKLI, UCRET_TUTARI, CALISTIGI_GUN_SAY) VALUES (2019, 'B1', '2019-03-01', 2, 3, 0, 0, 0, 7.5)");
    Calistir("INSERT INTO PEL_PERSONEL_UCRETLERI (YIL, FIRMA_KODU, DONEM, PERSONEL_ID, UCRET_ID, UCRET_TIPI, "
             "UCRET_SEKLI, UCRET_TUTARI, CALISTIGI_GUN_SAY) VALUES (2018, 'B1', '2018-03-01', 1, 1, 0, 0, 1, 0)");
    Calistir("INSERT INTO PEL_PERSONEL_UCRETLERI (YIL, FIRMA_KODU, DONEM, PERSONEL_ID, UCRET_ID, UCRET_TIPI, "
             "UCRET_SEKLI, UCRET_TUTARI, CALISTIGI_GUN_SAY) VALUES (2019, 'B2', '2019-03-01', 1, 1, 0, 0, 1, 0)");
    TCalismaBaglami baglam;
    baglam.FirmaKodu = u"B1"_s;
    baglam.Yil = 2019;
    baglam.Veritabani = Baglanti();
    QList<TUcretSatiri> satirlar = UcretSatirlariniOku(baglam);
    ASSERT_EQ(satirlar.size(), 2);
    std::sort(satirlar.begin(), satirlar.end(),
              [](const TUcretSatiri &a, const TUcretSatiri &b) { return a.PersonelId < b.PersonelId; });
    EXPECT_EQ(satirlar[0].Donem, QDate(2019, 3, 1));
    EXPECT_EQ(satirlar[0].UcretTutari, TL("3000.50"));
    EXPECT_EQ(satirlar[0].UcretSekli, 2);
    EXPECT_EQ(satirlar[1].UcretId, 3);
    EXPECT_EQ(satirlar[1].CalistigiGunSayisi, Reel(7.5));
    const QList<TUcretSatiri> biri = UcretSatirlariniOku(baglam, 2);
    ASSERT_EQ(biri.size(), 1);
    EXPECT_EQ(biri[0].PersonelId, 2);

    // and booked into the period
    TOrnekBordro o(2019);
    TDonemBilgisi &d = o.Donem(QDate(2019, 3, 1));
    d.Personel.Add().PersonelId = 1;
    UcretSatirlariniIsle(o.Ortam, o.Donemler, satirlar);
    EXPECT_EQ(Kurus(d.Personel.Items(0).Ucret.Items(0).ToplamUcret), u"3000.50");
}

} // namespace
