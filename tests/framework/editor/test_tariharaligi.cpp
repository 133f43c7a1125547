/*
 * Checks how a numbered period is turned into a start and an end, and how the control built on
 * that calculation behaves. The calculation gets the working year, the working month and the clock
 * as arguments, so it can be tested with fixed values. The control reads the global working period
 * instead, shows the bounds in two date editors and reports changes through OnChange. A new
 * working period reaches it when it is told to refresh or when a period is selected again. The
 * bounds can be written just in the custom period, and the last test checks the size of each
 * layout style.
 */
#include "EditorTestYardimci.h"
#include "common/Cevirmeler_Tarih.h"
#include "framework/VelnaForm.h"
#include "framework/vxTarihAraligi.h"

#include "framework/PelorinForm.h"

#include <gtest/gtest.h>

namespace {

// Midnight at the start of the day. Many periods also use it for their end, so January ends at
// 31.01. 00:00 and not at the last moment of that day.
QDateTime Gun(int yil, int ay, int gun)
{
    return QDateTime(QDate(yil, ay, gun), QTime(0, 0));
}

// The last millisecond of the day, the end that periods such as the working year or the working
// month use.
QDateTime GunSonu(int yil, int ay, int gun)
{
    return QDateTime(QDate(yil, ay, gun), QTime(23, 59, 59, 999));
}

// The value of a bound that is not set, as the control returns it: the zero date at midnight.
const QDateTime Bos(SifirTarih(), QTime(0, 0));

} // namespace

TEST(TarihAraligi, DonemSinirlari)
{
    // Working period February 2024 (a leap year); the clock at 10 May 2025 09:30.
    const QDateTime simdi(QDate(2025, 5, 10), QTime(9, 30));
    struct TDurum
    {
        int kod;
        bool sinirli;
        QDateTime bas, bit;
    };
    // Codes 1 to 12 are the months of the working year, whatever the working month is. Code 21
    // mixes both sources: it starts with the working year 2024 and ends on the clock's day in
    // 2025. Codes 41 to 43 count today as one of their days, so 41 goes back 6 days to cover 7,
    // from 4 May 09:30 to 10 May 09:30. Code 45 covers six calendar months with the current one,
    // December 2024 to May 2025. Code 39 has no end, given as an invalid QDateTime.
    const TDurum durumlar[] = {
        {20, false, {}, {}},
        {24, false, {}, {}},
        {99, false, {}, {}},
        {1, true, Gun(2024, 1, 1), Gun(2024, 1, 31)},
        {2, true, Gun(2024, 2, 1), Gun(2024, 2, 29)},
        {12, true, Gun(2024, 12, 1), Gun(2024, 12, 31)},
        {21, true, Gun(2024, 1, 1), Gun(2025, 5, 10)},
        {22, true, Gun(2024, 1, 1), GunSonu(2024, 2, 29)},
        {23, true, Gun(2024, 1, 1), GunSonu(2024, 12, 31)},
        {32, true, Gun(2024, 4, 1), Gun(2024, 6, 30)},
        {34, true, Gun(2024, 10, 1), Gun(2024, 12, 31)},
        {48, true, Gun(2024, 1, 1), Gun(2024, 3, 31)},
        {50, true, Gun(2024, 1, 1), Gun(2024, 9, 30)},
        {35, true, Gun(2024, 2, 1), GunSonu(2024, 2, 29)},
        {36, true, Gun(2023, 1, 1), GunSonu(2023, 12, 31)},
        {37, true, Gun(2025, 1, 1), GunSonu(2025, 12, 31)},
        {38, true, Gun(2023, 1, 1), GunSonu(2024, 12, 31)},
        {39, true, Gun(2024, 1, 1), {}},
        {40, true, simdi, simdi},
        {41, true, simdi.addDays(-6), simdi},
        {42, true, simdi.addDays(-14), simdi},
        {43, true, simdi.addDays(-29), simdi},
        {44, true, Gun(2025, 3, 1), GunSonu(2025, 5, 31)},
        {45, true, Gun(2024, 12, 1), GunSonu(2025, 5, 31)},
        {46, true, Gun(2025, 5, 1), GunSonu(2025, 5, 31)},
        {47, true, Gun(2025, 5, 10), Gun(2025, 5, 10)},
    };
    for (const TDurum &d : durumlar) {
        SCOPED_TRACE(d.kod);
        QDateTime bas, bit;
        EXPECT_EQ(TarihAraligiSinirlari(d.kod, 2024, 2, simdi, bas, bit), d.sinirli);
        // Without limits the function returns false, and the bounds are then not compared.
        if (d.sinirli) {
            EXPECT_EQ(bas, d.bas);
            EXPECT_EQ(bit, d.bit);
        }
    }
    // The twelve month codes share one period value; the month itself is told apart by the code.
    EXPECT_EQ(TarihAraligiDonemi(7), tadAylar);
    EXPECT_EQ(TarihAraligiDonemi(0), tadTumKayitlar);
    EXPECT_EQ(TarihAraligiMetni(49), QStringLiteral("2.Dönem (Ocak-Haziran)"));
}

TEST(TarihAraligi, VarsayilanListeVeSecim)
{
    TCalismaDonemi donem(2023, 3);
    TvxTarihAraligi aralik;
    QStringList metinler;
    for (int i = 0; i < aralik.TarihTipi()->count(); ++i)
        metinler << aralik.TarihTipi()->itemText(i);
    // The order of the list is not the order of the codes: the months, codes 1 to 12, come after
    // the periods with codes from 20 on.
    EXPECT_EQ(metinler, (QStringList{"Tüm Kayıtlar", "Çalışılan Yıl", "Çalışılan Ay'a Kadar", "Bugün'e Kadar",
                                     "Özel Tarih Aralığı", "Ocak", "Şubat", "Mart", "Nisan", "Mayıs", "Haziran",
                                     "Temmuz", "Ağustos", "Eylül", "Ekim", "Kasım", "Aralık"}));
    EXPECT_EQ(aralik.Donem(), tadTumKayitlar);
    EXPECT_EQ(aralik.Baslangic(), Bos);
    EXPECT_EQ(aralik.Bitis(), Bos);
    EXPECT_FALSE(aralik.Editor().Baslangic->isEnabled());

    int degisim = 0;
    aralik.OnChange = [&](QObject *gonderen) {
        EXPECT_EQ(gonderen, &aralik);
        ++degisim;
    };
    struct TDurum
    {
        int kod;
        QDateTime bas, bit;
        bool acik;
        QString metin;
    };
    // Code 24 is the one row that opens the date editors. It follows a row with real bounds and
    // still expects empty ones, so the old bounds are not carried over into the custom period.
    const TDurum durumlar[] = {
        {3, Gun(2023, 3, 1), Gun(2023, 3, 31), false, QStringLiteral("Mart")},
        {23, Gun(2023, 1, 1), GunSonu(2023, 12, 31), false, QStringLiteral("Çalışılan Yıl")},
        {22, Gun(2023, 1, 1), GunSonu(2023, 3, 31), false, QStringLiteral("Çalışılan Ay'a Kadar")},
        {24, Bos, Bos, true, QStringLiteral("Özel Tarih Aralığı")},
        {20, Bos, Bos, false, QStringLiteral("Tüm Kayıtlar")},
    };
    for (const TDurum &d : durumlar) {
        SCOPED_TRACE(d.kod);
        degisim = 0;
        aralik.setEditValue(d.kod);
        EXPECT_EQ(aralik.Baslangic(), d.bas);
        EXPECT_EQ(aralik.Bitis(), d.bit);
        EXPECT_EQ(aralik.Editor().Bitis->isEnabled(), d.acik);
        EXPECT_EQ(aralik.DisplayText(), d.metin);
        // A selection has to report itself, but how many times is left open.
        EXPECT_GE(degisim, 1);
    }

    // The period of months does not name a month, so the control takes January, code 1, although
    // the working month is March.
    aralik.setDonem(tadAylar);
    EXPECT_EQ(aralik.EditValue(), QVariant(1));
    EXPECT_EQ(aralik.TarihAraligi().Donemi, 1);
}

TEST(TarihAraligi, CalismaDonemiDegisinceGuncellenir)
{
    TCalismaDonemi donem(2023, 3);
    TvxTarihAraligi aralik;
    // The default list holds neither the working period nor the working year and after, which the
    // rows with codes 35 and 39 select.
    aralik.setDonemler(VarsayilanTarihAraligiDonemleri |
                       TarihAraligiDonemleri({tadCalismaDonemi, tadCalisilanYilveSonrasi}));
    int degisim = 0;
    aralik.OnChange = [&](QObject *) { ++degisim; };

    struct TDurum
    {
        int kod;
        QDateTime basOnce, basSonra, bitSonra;
        // Expected number of OnChange calls for the refresh alone; it is 0 where the bounds stay
        // the same.
        int degisim;
    };
    // The working period moves to June 2024 after each selection.
    const TDurum durumlar[] = {
        {3, Gun(2023, 3, 1), Gun(2024, 3, 1), Gun(2024, 3, 31), 1},
        {35, Gun(2023, 3, 1), Gun(2024, 6, 1), GunSonu(2024, 6, 30), 1},
        {39, Gun(2023, 1, 1), Gun(2024, 1, 1), Bos, 1},
        // Up to today keeps the year of its selection.
        {21, Gun(2023, 1, 1), Gun(2023, 1, 1),
         Gun(QDate::currentDate().year(), QDate::currentDate().month(), QDate::currentDate().day()), 0},
    };
    for (const TDurum &d : durumlar) {
        SCOPED_TRACE(d.kod);
        // The row before left June 2024 behind, so each pass sets March 2023 again before it
        // selects.
        AktifCalismaYili = 2023;
        AktifCalismaAyi = 3;
        aralik.setEditValue(d.kod);
        EXPECT_EQ(aralik.Baslangic(), d.basOnce);
        AktifCalismaYili = 2024;
        AktifCalismaAyi = 6;
        // Drops the calls that the selection itself made, so that just those of the refresh are
        // counted.
        degisim = 0;
        aralik.CalismaDoneminiGuncelle();
        EXPECT_EQ(aralik.Baslangic(), d.basSonra);
        EXPECT_EQ(aralik.Bitis(), d.bitSonra);
        EXPECT_EQ(degisim, d.degisim);
        // A second call finds the bounds unchanged.
        aralik.CalismaDoneminiGuncelle();
        EXPECT_EQ(degisim, d.degisim);
    }
    // Selecting it again takes the new year.
    aralik.setEditValue(20);
    // Code 21 is already selected after the loop. Going through 20 makes this a real change, which
    // takes the year 2024.
    aralik.setEditValue(21);
    EXPECT_EQ(aralik.Baslangic(), Gun(2024, 1, 1));

    // No firm context: the clock's year and month.
    AktifCalismaYili = 0;
    AktifCalismaAyi = 0;
    const QDate bugun = QDate::currentDate();
    // With year and month at 0 the control falls back to today's date, for the year here and for
    // the month below.
    aralik.setDonem(tadCalisilanYil);
    EXPECT_EQ(aralik.Baslangic(), Gun(bugun.year(), 1, 1));
    EXPECT_EQ(aralik.Bitis(), GunSonu(bugun.year(), 12, 31));
    aralik.setDonem(tadCalismaDonemi);
    EXPECT_EQ(aralik.Baslangic(), Gun(bugun.year(), bugun.month(), 1));
}

TEST(TarihAraligi, OzelAralikYazimi)
{
    TCalismaDonemi donem(2023, 3);
    TvxTarihAraligi aralik;
    int degisim = 0;
    aralik.OnChange = [&](QObject *) { ++degisim; };

    // Outside the custom period a bound cannot be written.
    aralik.setDonem(tadCalisilanYil);
    // The write is ignored: the start stays at 1 January 2023 and no error is raised.
    aralik.setBaslangic(Gun(2023, 5, 5));
    EXPECT_EQ(aralik.Baslangic(), Gun(2023, 1, 1));

    // Sets the period and both bounds in one step; an empty start next to a real end is accepted.
    aralik.setTarihAraligi({24, Bos, Gun(2023, 6, 30)});
    EXPECT_EQ(aralik.Donem(), tadOzelTarih);
    EXPECT_EQ(aralik.Baslangic(), Bos);
    EXPECT_EQ(aralik.Bitis(), Gun(2023, 6, 30));
    EXPECT_TRUE(aralik.Editor().Baslangic->isEnabled());

    // Property writes stay silent; the user's typing fires OnChange.
    degisim = 0;
    aralik.setBaslangic(Gun(2023, 4, 1));
    EXPECT_EQ(aralik.Baslangic(), Gun(2023, 4, 1));
    EXPECT_EQ(degisim, 0);
    TvxDateEdit *bitis = aralik.Editor().Bitis;
    bitis->selectAll();
    // Typed over the selected 30.06.2023, "15.5" gets its year from the working period and becomes
    // 15.05.2023.
    Yaz(bitis, QStringLiteral("15.5"));
    EXPECT_TRUE(aralik.Modified());
    // The control is not on screen here, so the validation that leaving the editor would start is
    // called directly. OnChange fires once, although the control counted as modified from the
    // typing on.
    bitis->DegeriDogrula();
    EXPECT_EQ(aralik.Bitis(), Gun(2023, 5, 15));
    EXPECT_EQ(degisim, 1);
    EXPECT_EQ(aralik.TarihAraligi().Donemi, 24);
    aralik.setModified(false);
    EXPECT_FALSE(aralik.Modified());
}

TEST(TarihAraligi, Yerlesim)
{
    TvxTarihAraligi aralik;
    const int w = EkranOlcegiUygula(85);
    // A gap of 4 spaces the parts by 4 + 45 %.
    const int s = 4 + 1;
    // The heights are read from the parts themselves, because they depend on the font and style of
    // the machine.
    const int hx = aralik.TarihTipi()->height();
    const int ha = aralik.Editor().Baslangic->height();
    struct TDurum
    {
        TvxTarihAraligiStili stil;
        QSize boyut;
        bool tarihlerGorunur;
    };
    // The widths count in date widths: the normal style has two and one gap, the vertical one is
    // one and a half wide, cut to whole pixels. In the period style the date editors are hidden
    // and take no room.
    const TDurum durumlar[] = {
        {tasNormal, QSize(2 * w + s, hx + s + ha), true},
        {tasDikey, QSize(int(1.5 * w), hx + s + ha + s + ha), true},
        {tasYatay, QSize(s + int(1.5 * w) + s + w + s + w, hx), true},
        {tasDonem, QSize(w, hx), false},
    };
    for (const TDurum &d : durumlar) {
        SCOPED_TRACE(int(d.stil));
        aralik.setStil(d.stil);
        EXPECT_EQ(aralik.size(), d.boyut);
        // The control is not shown, so isVisible() would be false in each style; isVisibleTo()
        // tells whether the editor would appear with it.
        EXPECT_EQ(aralik.Editor().Bitis->isVisibleTo(&aralik), d.tarihlerGorunur);
    }
    // Doubles the scale, so the date width goes from 85 to 170.
    aralik.ChangeScale(2, 1);
    EXPECT_EQ(aralik.TarihGenisligi(), 170);
}
