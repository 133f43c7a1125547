#include "records/kayitlar/MuhtasarVerisi.h"
#include "tests/records/kayitlar/test_vergi_ortak.h"

#include <QDate>

namespace {

class MuhtasarVerisi : public VergiTesti
{
protected:
    void Kayit(const char *tarih, int tur, double brut, double stopaj, double fon = 0, double damga = 0,
               int calisan = 0)
    {
        Calistir(QString("INSERT INTO PEL_MUHTASAR (YIL, FIRMA_KODU, TARIH, ALAN_NO, BRUT, STOPAJ, FON, "
                         "DAMGA_VERGISI, CALISAN_ISCI_SAYISI) VALUES (2024, 'F1', '%1', %2, %3, %4, %5, %6, %7)")
                     .arg(tarih)
                     .arg(tur)
                     .arg(brut)
                     .arg(stopaj)
                     .arg(fon)
                     .arg(damga)
                     .arg(calisan));
    }
    TMuhtasarVerisi Hazirla(int ayVeyaDonem, bool ucAylik)
    {
        TMuhtasarVerisi v;
        MuhtasarDonemiHazirlaIzgarasiz(FirmaKlasoru(2024, "F1"), ayVeyaDonem, 2024, ucAylik, "MERKEZ", false, v);
        return v;
    }
};

TEST_F(MuhtasarVerisi, LaterKindsAreReportedUnderTheOlderRowsAndStayStored)
{
    Kayit("2024-01-10", 22, 1000, 200);
    Kayit("2024-01-20", 22, 500, 100);
    Kayit("2024-01-25", 1513, 250, 50);
    Kayit("2024-01-31", 1514, 4000, 800);
    Kayit("2024-02-01", 22, 9999, 999); // one day after the period
    const TMuhtasarVerisi v = Hazirla(1, false);
    EXPECT_EQ(v.OdemeTurleri[0], "022");
    EXPECT_EQ(v.Matrahlar[0], Currency::Tamsayi(1750));
    EXPECT_EQ(v.Vergiler[0], Currency::Tamsayi(350));
    EXPECT_EQ(v.OdemeTurleri[1], "041");
    EXPECT_EQ(v.Vergiler[1], Currency::Tamsayi(800));
    EXPECT_EQ(v.OdemeTurleri[2], "");
    EXPECT_EQ(v.Matrahlar[11], Currency::Tamsayi(5750));
    EXPECT_EQ(v.Vergiler[11], Currency::Tamsayi(1150));
    EXPECT_EQ(v.Tutar(13), Currency::Tamsayi(1150));
    // The stored kinds are as they were.
    EXPECT_EQ(Tek("SELECT COUNT(*) FROM PEL_MUHTASAR WHERE ALAN_NO IN (1513, 1514)").toInt(), 2);
}

TEST_F(MuhtasarVerisi, EmployeesCountByMonthOfTheQuarter)
{
    Kayit("2024-04-30", 11, 100, 0, 0, 0, 3);
    Kayit("2024-06-15", 11, 100, 0, 0, 0, 2);
    Kayit("2024-06-15", 12, 100, 10, 0, 0, 5);
    Kayit("2024-05-15", 16, 100, 10, 0, 0, 4);
    Kayit("2024-05-15", 22, 100, 10, 0, 0, 7); // no wage: not counted
    Kayit("2024-03-31", 11, 100, 0, 0, 0, 9);  // the quarter before
    const TMuhtasarVerisi v = Hazirla(2, true);
    EXPECT_EQ(v.AsgariUcretliler[0], 3);
    EXPECT_EQ(v.AsgariUcretliler[2], 2);
    EXPECT_EQ(v.DigerUcretliler[2], 5);
    EXPECT_EQ(v.TumUcretliler[0], 3);
    EXPECT_EQ(v.TumUcretliler[1], 4);
    EXPECT_EQ(v.TumUcretliler[2], 7);
    EXPECT_EQ(v.UcretliToplami[2], 7);
    EXPECT_EQ(v.UcretliToplami[1], 0);
}

TEST_F(MuhtasarVerisi, SpecialRowsGoToTheSingleAmountsNotAmongTheKindRows)
{
    Kayit("2024-03-05", 12, 10000, 1500, 0, 76);
    Kayit("2024-03-05", 11, 5000, 0, 0, 38);
    Kayit("2024-03-06", 41, 2000, 400, 20);
    Kayit("2024-03-07", 290, 0, 120, 0, 9);
    Kayit("2024-03-07", 291, 33, 0);
    Kayit("2024-03-07", 292, 0, 80);
    Kayit("2024-03-07", 293, 0, 60);
    Kayit("2024-03-08", 301, 700, 70);
    Calistir("INSERT INTO PEL_MUHTASAR_DV_TANIM (YIL, DONEM, DAMGA_VERGISI, EGITIME_KATKI_PAYI) "
             "VALUES (2024, 3, 12.5, 3)");
    const TMuhtasarVerisi v = Hazirla(3, false);
    QStringList turler;
    for (const QString &t : v.OdemeTurleri)
        if (!t.isEmpty())
            turler << t;
    EXPECT_EQ(turler, (QStringList{"011", "012", "041", "301"}));
    EXPECT_EQ(v.Vergiler[11], Currency::Tamsayi(1900)); // 301 is left out of the totals
    EXPECT_EQ(v.Matrahlar[11], Currency::Tamsayi(17000));
    const struct
    {
        int n;
        double deger;
    } beklenen[] = {
        {1, 120}, {2, 114},    {3, 12.5},       {4, 9},    {5, 123},   {6, 1900},  {7, 33},  {8, 80},
        {9, 200}, {10, 17000}, {11, 1900},      {12, 200}, {13, 1700}, {14, 400},  {15, 20}, {16, 0},
        {17, 20}, {18, 60},    {19, 1900 - 60}, {20, 0},   {21, 123},  {22, 12.5}, {23, 36},
    };
    for (const auto &b : beklenen)
        EXPECT_EQ(v.Tutar(b.n), Currency::Ondalikli(b.deger)) << "single amount " << b.n;
}

TEST_F(MuhtasarVerisi, OldLiraOfDecember2004IsConvertedOnce)
{
    Calistir("INSERT INTO PEL_MUHTASAR (YIL, FIRMA_KODU, TARIH, ALAN_NO, BRUT, STOPAJ) "
             "VALUES (2004, 'F1', '2004-12-10', 22, 1500000000, 300000000)");
    TMuhtasarVerisi v;
    MuhtasarDonemiHazirlaIzgarasiz(FirmaKlasoru(2004, "F1"), 12, 2004, false, "MERKEZ", true, v);
    EXPECT_EQ(v.Matrahlar[0], Currency::Tamsayi(1500));
    EXPECT_EQ(v.Tutar(6), Currency::Tamsayi(300));
    EXPECT_EQ(v.Tutar(13), Currency::Tamsayi(300));
    MuhtasarDonemiHazirlaIzgarasiz(FirmaKlasoru(2004, "F1"), 12, 2004, false, "MERKEZ", false, v);
    EXPECT_EQ(v.Matrahlar[0], Currency::Tamsayi(1500000000));
}

TEST(MuhtasarDonemi, PeriodsOfMonthsAndQuarters)
{
    struct Durum
    {
        int ayVeyaDonem, yil;
        bool ucAylik;
        QDate bas, bit;
    } const durumlar[] = {
        {2, 2024, false, QDate(2024, 2, 1), QDate(2024, 2, 29)},
        {2, 2024, true, QDate(2024, 4, 1), QDate(2024, 6, 30)},
        {4, 2003, true, QDate(2003, 11, 1), QDate(2003, 12, 31)},
        {4, 2004, true, QDate(2004, 10, 1), QDate(2004, 12, 31)},
        {5, 2024, true, QDate(), QDate()},
        {13, 2024, false, QDate(), QDate()},
    };
    for (const Durum &d : durumlar) {
        QDate bas, bit;
        MuhtasarDonemi(d.ayVeyaDonem, d.yil, d.ucAylik, bas, bit);
        EXPECT_EQ(bas, d.bas) << d.ayVeyaDonem << " " << d.yil;
        EXPECT_EQ(bit, d.bit) << d.ayVeyaDonem << " " << d.yil;
    }
}

TEST(MuhtasarOdemeTuru, TextsOfPaymentKinds)
{
    QString metin = "eski";
    MuhtasarOdemeTuruAdi(999, metin);
    EXPECT_EQ(metin, "");
    MuhtasarOdemeTuruAdi(11, metin);
    EXPECT_EQ(metin, "Asgari Ücretli");
    QString a, b;
    MuhtasarOdemeTuruAdi(21, a);
    MuhtasarOdemeTuruAdi(1513, b);
    EXPECT_EQ(a, b);
    MuhtasarOdemeTuruAdi(1514, b);
    EXPECT_TRUE(b.startsWith("GVK'nun 70'nci Maddesinde"));
    EXPECT_EQ(SatirSayisi("  bir\r\niki\rüç\n "), 3);
    EXPECT_EQ(SatirSayisi("  "), 0);
}

} // namespace
