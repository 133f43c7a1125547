/*
 * Checks the free functions behind the smart fields, without a window: letter case, number text,
 * exact digits, dates, spin steps and the geometry of buttons and popups. Number text is covered
 * in two forms, the displayed one with grouping spaces and the program's decimal separator, and
 * the canonical one with a dot and no grouping. Money and whole numbers are derived from digits
 * instead of a double, so that the ends of the 64-bit range stay exact. Today's date, the period
 * and the screen are passed in as arguments, while the decimal separator is shared state that the
 * last test changes and restores.
 */
#include "components/kontroller/AkilliAlanYordamlari.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// Supplies the month and year that a typed date leaves out: "5" turns into 05.05.2026.
const QDate Bugun(2026, 5, 14);

TEST(AkilliAlanYordamlari, HarfKurallariTurkceCiftleriIzler)
{
    struct Durum
    {
        QString girdi;
        TKarakterTipi tip;
        QString beklenen;
    };
    // Dotted and dotless i are separate letters: "IŞIK" lowers to "ışık" and "izmir" rises to
    // "İZMİR". ktSadeceIlkHarfBuyuk also lowers the rest of a word, whereas ktIlkHarfBuyuk leaves
    // it alone, so "aLi" becomes "ALi". A dot starts a new word just as a space does.
    const Durum durumlar[] = {
        {"İSTANBUL ili", ktSadeceIlkHarfBuyuk, "İstanbul İli"},
        {"IRMAK", ktSadeceIlkHarfBuyuk, "Irmak"},
        {"izmir ılıca", ktBuyuk, "İZMİR ILICA"},
        {"IŞIK", ktKucuk, "ışık"},
        {"ali.veli can", ktIlkHarfBuyuk, "Ali.Veli Can"},
        {"aLi", ktIlkHarfBuyuk, "ALi"},
        {"aLi", ktNormal, "aLi"},
    };
    for (const Durum &d : durumlar)
        EXPECT_EQ(HarfCevir(d.girdi, d.tip), d.beklenen) << d.girdi.toStdString();
}

TEST(AkilliAlanYordamlari, SayiOkumaVeOkunamayanSayi)
{
    EXPECT_DOUBLE_EQ(SayiOku("1 234,5"), 1234.5);
    EXPECT_DOUBLE_EQ(SayiOku("-12"), -12);
    EXPECT_DOUBLE_EQ(ParantezliSayiOku("(1 234,5)"), -1234.5);
    EXPECT_DOUBLE_EQ(SayiOku(""), 0);
    // Unreadable text also reads as 0, so the result alone cannot tell it from a real zero.
    // SayiOkunabilir makes that distinction.
    EXPECT_DOUBLE_EQ(SayiOku("12a"), 0);
    // Empty text and a lone minus count as readable, since they are the beginnings of a number
    // still being typed.
    for (const char *s : {"", "-", "1 234,50", "(1 234,5)", ",5", "0"})
        EXPECT_TRUE(SayiOkunabilir(s)) << s;
    for (const char *s : {"12a", "1,2,3", "1-2", "--1", "1.5"})
        EXPECT_FALSE(SayiOkunabilir(s)) << s;
}

TEST(AkilliAlanYordamlari, GruplamaVeOndaliklar)
{
    EXPECT_EQ(SayiGrupla(1234.5), "1 234,5");
    // The sign is not counted as a digit, so no space appears between it and three digits.
    EXPECT_EQ(SayiGrupla(-123), "-123");
    EXPECT_EQ(SayiGrupla(-1234567), "-1 234 567");
    EXPECT_EQ(SayiGrupla(0), "0");
    struct Durum
    {
        QString girdi;
        int ondalik;
        QString beklenen;
    };
    // Rounding goes away from zero (-12,345 gives -12,35), and a result of zero loses its minus.
    // Parentheses survive as the negative form. With 0 decimals the text comes back untouched,
    // neither grouped nor rounded.
    const Durum durumlar[] = {
        {"1234,5", 2, "1 234,50"},  {"1,999", 2, "2,00"},    {"(1 234,5)", 2, "(1 234,50)"},
        {"999,995", 2, "1 000,00"}, {"-0,004", 2, "0,00"},   {"-12,345", 2, "-12,35"},
        {"5", 3, "5,000"},          {"1234,5", 0, "1234,5"},
    };
    for (const Durum &d : durumlar)
        EXPECT_EQ(OndalikDuzenle(d.girdi, d.ondalik), d.beklenen) << d.girdi.toStdString();
    // Grouping also works on unfinished text, here with the closing parenthesis still absent.
    EXPECT_EQ(TamKismiGrupla("(12345,0"), "(12 345,0");
    EXPECT_EQ(TamKismiGrupla("-1234"), "-1 234");
}

TEST(AkilliAlanYordamlari, TipliDegerlerRakamlarUzerinde)
{
    // The canonical texts of the XML side.
    const std::pair<QString, QString> kanonik[] = {{"1234.50", "1234.50"}, {"-0.5", "-0.5"}, {"+7", "7"},
                                                   {".5", "0.5"},          {" 007 ", "7"},   {"-0", "0"}};
    for (const auto &[girdi, beklenen] : kanonik)
        EXPECT_EQ(KanonikSayiMetni(*KanonikRakamlar(girdi)), beklenen) << girdi.toStdString();
    // The comma is refused because this form knows only the dot. The last entry is a digit outside
    // ASCII, which a general Unicode digit test would let through.
    for (const char *s : {"", "-", ".", "1,5", "1.2.3", "1e3", "12a", "٣"})
        EXPECT_FALSE(KanonikRakamlar(s).has_value()) << s;

    // The money type's ends and its rounding, on the digits.
    auto para = [](const char *s) { return RakamlardanPara(*KanonikRakamlar(s)); };
    // The raw value counts ten-thousandths in a signed 64-bit integer, so this amount is exactly
    // its maximum.
    EXPECT_EQ(para("922337203685477.5807")->Ham(), std::numeric_limits<qint64>::max());
    EXPECT_EQ(para("-922337203685477.5808")->Ham(), std::numeric_limits<qint64>::min());
    EXPECT_FALSE(para("922337203685477.5808").has_value());
    // Within range as written, but the fifth decimal rounds 5807 up to 5808, one step past the
    // maximum.
    EXPECT_FALSE(para("922337203685477.58075").has_value());
    EXPECT_EQ(para("0.00005")->Ham(), 1);
    EXPECT_EQ(para("-0.00005")->Ham(), -1);
    EXPECT_EQ(para("0.00004999")->Ham(), 0);
    // The minimum has no positive counterpart in 64 bits, so simply negating it to get its digits
    // would overflow.
    EXPECT_EQ(KanonikSayiMetni(ParaRakamlari(Currency::HamDegerden(std::numeric_limits<qint64>::min()))),
              "-922337203685477.5808");
    EXPECT_EQ(KanonikSayiMetni(ParaRakamlari(Currency::HamDegerden(12345000))), "1234.5");

    // A fraction made of zeros still counts as a whole number; 1.5 is refused rather than rounded.
    EXPECT_EQ(RakamlardanTamsayi(*KanonikRakamlar("-42.000")), -42);
    EXPECT_FALSE(RakamlardanTamsayi(*KanonikRakamlar("1.5")).has_value());
    EXPECT_FALSE(RakamlardanTamsayi(*KanonikRakamlar("9223372036854775808")).has_value());

    // The field's general form keeps digits a double would lose.
    const std::pair<QString, QString> gruplar[] = {{"001 234,50", "1 234,5"},
                                                   {"(1234)", "(1 234)"},
                                                   {"-0", "0"},
                                                   {"", "0"},
                                                   {"9223372036854775807,0001", "9 223 372 036 854 775 807,0001"}};
    for (const auto &[girdi, beklenen] : gruplar)
        EXPECT_EQ(SayiMetniGrupla(girdi), beklenen) << girdi.toStdString();
    // Near this size doubles are 0.125 apart, so the nearest one ends in ,625 and could not give
    // ,58.
    EXPECT_EQ(OndalikDuzenle("922 337 203 685 477,5807", 2), "922 337 203 685 477,58");
}

TEST(AkilliAlanYordamlari, IsaretVeParantez)
{
    EXPECT_EQ(IsaretDegistir("1 234"), "-1 234");
    EXPECT_EQ(IsaretDegistir("-1 234"), "1 234");
    EXPECT_EQ(IsaretDegistir("(1 234)"), "1 234");
    EXPECT_EQ(ParantezDegistir("1 234"), "(1 234)");
    // The minus is replaced by the parentheses, not kept inside them, as both mean negative.
    EXPECT_EQ(ParantezDegistir("-5"), "(5)");
    EXPECT_EQ(ParantezDegistir("(5)"), "5");
    // The caret stays behind the same digit: "1 2|34" -> "-1 2|34".
    EXPECT_EQ(AnlamliKonum("1 234", 3, "-1 234"), 4);
    EXPECT_EQ(AnlamliKonum("-1 234", 4, "1 234"), 3);
}

TEST(AkilliAlanYordamlari, SubatYalnizcaArtikYillarda29Gun)
{
    EXPECT_EQ(AyinGunSayisi(2, 2024), 29);
    EXPECT_EQ(AyinGunSayisi(2, 2023), 28);
    // Divisible by 4 but a century year, so not a leap year. 2000 is one because it divides by
    // 400.
    EXPECT_EQ(AyinGunSayisi(2, 1900), 28);
    EXPECT_EQ(AyinGunSayisi(2, 2000), 29);
    EXPECT_EQ(AyinGunSayisi(4, 2026), 30);
}

TEST(AkilliAlanYordamlari, TarihDuzenleme)
{
    TTarihDurumu durum;
    EXPECT_EQ(TarihDuzenle("1.2.24", durum, Bugun), "01.02.2024");
    // Only pads the day. Filling in month and year is left to TarihDenetle.
    EXPECT_EQ(TarihDuzenle("5", durum, Bugun), "05");
    EXPECT_EQ(TarihDuzenle("", durum, Bugun), "");
    // Of too many day digits the last two are kept, so 123 becomes 23.
    EXPECT_EQ(TarihDuzenle("123.4.2026", durum, Bugun), "23.04.2026");
    // A short year takes the century even after a whole working year was the base.
    durum = {2026, 3};
    EXPECT_EQ(TarihDuzenle("1.2.24", durum, Bugun), "01.02.2024");
}

TEST(AkilliAlanYordamlari, TarihDenetimi)
{
    struct Durum
    {
        QString girdi;
        bool gecerli;
        QString metin;
        int secimBasi, secimBoyu;
    };
    // The last two numbers select the faulty part for the user: 0 and 2 mark the day, 3 and 2 the
    // month. Empty text and "*" pass as they are, and "0.0" is accepted as an empty date.
    const Durum durumlar[] = {
        {"31.02.2024", false, "31.02.2024", 0, 2},
        {"29.02.2024", true, "29.02.2024", 0, 0},
        {"29.02.2023", false, "29.02.2023", 0, 2},
        {"1.13.2024", false, "01.13.2024", 3, 2},
        {"5", true, "05.05.2026", 0, 0},
        {"", true, "", 0, 0},
        {"*", true, "*", 0, 0},
        {"0.0", true, "", 0, 0},
    };
    for (const Durum &d : durumlar) {
        // A fresh state per case keeps the year and month of one input from influencing the next.
        TTarihDurumu durum;
        const TTarihDenetimi s = TarihDenetle(d.girdi, durum, std::nullopt, Bugun);
        EXPECT_EQ(s.Gecerli, d.gecerli) << d.girdi.toStdString();
        EXPECT_EQ(s.Metin, d.metin) << d.girdi.toStdString();
        EXPECT_EQ(s.SecimBasi, d.secimBasi) << d.girdi.toStdString();
        EXPECT_EQ(s.SecimBoyu, d.secimBoyu) << d.girdi.toStdString();
    }
    // The working period fills a missing month and year.
    TTarihDurumu durum;
    // The period takes precedence over today: the month is 3, not the 5 of Bugun.
    EXPECT_EQ(TarihDenetle("5", durum, TTarihDonemi{3, 2026, 2000}, Bugun).Metin, "05.03.2026");
    EXPECT_EQ(TarihMetniOku("05.03.2026"), QDate(2026, 3, 5));
    EXPECT_FALSE(TarihMetniOku("31.02.2026").isValid());
}

TEST(AkilliAlanYordamlari, SpinAdimlari)
{
    // At a limit the value stays put; it does not wrap round to the other end.
    EXPECT_EQ(SpinAdimla(12, 1, 1, 12), 12);
    EXPECT_EQ(SpinAdimla(1, -1, 1, 12), 1);
    // Limits of 0 and 0 mean no limits, otherwise 7.5 would be out of range.
    EXPECT_EQ(SpinAdimla(5, 2.5, 0, 0), 7.5);
    EXPECT_FALSE(SpinSinirIcinde(13, 1, 12));
    EXPECT_TRUE(SpinSinirIcinde(-400, 0, 0));
}

TEST(AkilliAlanYordamlari, DugmeYerleri)
{
    // With the flag set, the button keeps 3 pixels from the right edge and is 3 shorter than the
    // field: 100 - 16 - 3 = 81 and 21 - 3 = 18. Without it, x is 100 - 16 - 1 = 83.
    EXPECT_EQ(DugmeDikdortgeni({100, 21}, true, 16, false, false), QRect(81, 0, 16, 18));
    EXPECT_EQ(DugmeDikdortgeni({100, 21}, false, 16, false, false), QRect(83, 1, 16, 19));
    EXPECT_EQ(DugmeDikdortgeni({100, 21}, true, 16, true, false), QRect(81, 0, 16, 9));
    // The lower half starts on row 8, the last row of the upper half, so the two share one line.
    EXPECT_EQ(DugmeDikdortgeni({100, 21}, true, 16, true, true), QRect(81, 8, 16, 9));
    EXPECT_EQ(DugmeDikdortgeni({100, 21}, true, -16, false, false).width(), 16);
}

TEST(AkilliAlanYordamlari, SeciciYeri)
{
    const QRect ekran(0, 0, 1024, 768);
    // Under the control, two pixels in and up.
    EXPECT_EQ(PopupKonumu(QRect(100, 100, 80, 20), {120, 150}, ekran), QPoint(98, 118));
    // Near the bottom it opens above the control.
    EXPECT_EQ(PopupKonumu(QRect(100, 700, 80, 20), {120, 150}, ekran), QPoint(98, 548));
    // Near the right edge it is flush with the screen's edge.
    EXPECT_EQ(PopupKonumu(QRect(980, 100, 40, 20), {120, 150}, ekran), QPoint(904, 118));
    EXPECT_EQ(PopupKonumu(QRect(0, 0, 40, 20), {120, 150}, ekran), QPoint(0, 18));
}

} // namespace

#include "common/BicimAyarlari.h"

namespace {

// The separator comes from the format settings of the program, never from the C or the system locale.
TEST(AkilliAlanYordamlari, OndalikAyraciBicimAyarlarindan)
{
    // A copy, because BicimAyarlari() hands out the shared settings that the next line changes.
    const TBicimAyarlari eski = BicimAyarlari();
    BicimAyarlari().OndalikAyraci = u'.';
    EXPECT_EQ(SayiGrupla(1234.5), "1 234.5");
    EXPECT_DOUBLE_EQ(SayiOku("1 234.5"), 1234.5);
    EXPECT_EQ(OndalikDuzenle("1.999", 2), "2.00");
    // Must run even when a check above fails, or later tests would read numbers with a dot. That
    // is why those checks are EXPECT and not ASSERT, which would return early.
    BicimAyarlari() = eski;
    EXPECT_EQ(SayiGrupla(1234.5), "1 234,5");
}

} // namespace
