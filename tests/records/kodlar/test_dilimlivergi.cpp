#include "records/kodlar/DilimliVergi.h"
#include "records/kodlar/Servisler.h"

#include <gtest/gtest.h>

namespace {

Currency TL(double d)
{
    return Currency::Ondalikli(d);
}

// The base, then 18,000 at 15 %, 40,000 at 20 %, 148,000 at 27 % and an open top bracket at 35 %.
QList<TVergiDilimi> tarife()
{
    return {{TL(0), 0}, {TL(18000), 15}, {TL(40000), 20}, {TL(148000), 27}, {TL(0), 35}};
}

TEST(DilimliVergi, TaxOverTheBrackets)
{
    struct Durum
    {
        const char *ad;
        QList<TVergiDilimi> dilimler;
        double tutar;
        double vergi;
    } durumlar[] = {
        {"ilk dilimin sınırı", tarife(), 18000, 2700},
        {"ikinci dilim", tarife(), 50000, 9800},
        {"üst dilim", tarife(), 200000, 54460},
        {"sınırın üstünde kuruş", tarife(), 148000.50, 36260.175},
        {"üçüncü dilimin sınırı", tarife(), 148000, 36260},
        {"sıfır", tarife(), 0, 0},
        {"eksi tutar ilk oranla", tarife(), -1000, -150},
        {"tek dilim her tutara", {{TL(0), 0}, {TL(10000), 20}}, 50000, 10000},
        {"yalnız taban", {{TL(0), 0}}, 50000, 0},
        {"boş liste", {}, 50000, 0},
        // a limit below the one before becomes that limit + 1, a lower rate the rate before + 1
        {"sıralanmamış dilimler", {{TL(0), 0}, {TL(1000), 10}, {TL(500), 5}, {TL(0), 20}}, 1002, 100 + 0.11 + 0.2},
        // every product rounds to four decimals, a half to the even neighbour
        {"yarım yuvarlama çifte", {{TL(0), 0}, {TL(1), 50}}, 0.0001, 0},
        {"yarım yuvarlama çifte 2", {{TL(0), 0}, {TL(1), 50}}, 0.0003, 0.0002},
    };
    for (const Durum &d : durumlar)
        EXPECT_EQ(DilimliVergiHesapla(d.dilimler, TL(d.tutar)), TL(d.vergi)) << d.ad;
}

TEST(DilimliVergi, CallersArrayIsNotChanged)
{
    const QList<TVergiDilimi> dilimler = tarife();
    QList<TVergiDilimi> kopya = dilimler;
    DilimliVergiHesapla(kopya, TL(200000));
    EXPECT_EQ(kopya.last().Ust, Currency());
}

TEST(DilimliVergi, YearsTariffFromTheReferenceTable)
{
    KodlarServisleri().GelirVergisiTarifesiKancasi = {};
    EXPECT_EQ(UcretDisiGelirVergisiHesapla(2020, false, TL(50000)), Currency());

    const QList<TGelirVergisiTarifeSatiri> satirlar = {
        {2019, TL(0), TL(10000), 10},     {2019, TL(10000), TL(0), 40},      {2020, TL(0), TL(18000), 15},
        {2020, TL(18000), TL(40000), 20}, {2020, TL(40000), TL(148000), 27}, {2020, TL(148000), TL(0), 35},
        {2021, TL(0), TL(24000), 15}, // the year's only row is the table's last
    };
    int okuma = 0;
    KodlarServisleri().GelirVergisiTarifesiKancasi = [&] {
        ++okuma;
        return satirlar;
    };
    struct Durum
    {
        int yil;
        bool sabit;
        double tutar;
        double vergi;
    } durumlar[] = {
        {2020, false, 50000, 9800}, {2020, false, 200000, 54460}, {2020, true, 50000, 7500}, {2019, false, 20000, 5000},
        {2021, false, 50000, 7500}, {2022, false, 50000, 0},      {2022, true, 50000, 0},
    };
    for (const Durum &d : durumlar)
        EXPECT_EQ(UcretDisiGelirVergisiHesapla(d.yil, d.sabit, TL(d.tutar)), TL(d.vergi))
            << d.yil << (d.sabit ? " sabit" : "");
    EXPECT_EQ(okuma, int(std::size(durumlar)));
    KodlarServisleri().GelirVergisiTarifesiKancasi = {};
}

} // namespace
