// Expressions in texts: literals, variables with their quoting, data-set fields, page numbers, the report
// functions and the display formats.

#include "components/rapor/RaporIfadesi.h"
#include "components/rapor/frxcxReport.h"

#include "common/Cevirmeler_Yazi.h"
#include "common/Currency.h"

#include <QDate>

#include <limits>

#include <gtest/gtest.h>

using namespace Rapor;
using namespace Qt::StringLiterals;

namespace {

// A report with variables and one data set, and the context its preparation would use.
struct Ortam
{
    // Declared before firma so that it is destroyed after it: members go in reverse order, and the
    // bound data set can still drop out of the report's list while the report exists.
    TfrxcxReport rapor;
    // One row serves every field test. ULKE holds the country code 52 and BOS a null, so both a
    // real value and an empty field can be read.
    TListeVeriSeti firma{u"Firma"_s, {u"UNVANI"_s, u"TUTAR"_s, u"ULKE"_s, u"BOS"_s}};
    TIfadeBaglami baglam;

    // Both lookups capture this, so an Ortam must stay where it was built: a copy would go on
    // asking the report of the original. Variables are looked up at evaluation time, so a test may
    // set them after construction.
    Ortam()
    {
        // Values go in the order of the columns declared above: UNVANI, TUTAR, ULKE, BOS.
        firma.SatirEkle({u"Ödev A.Ş."_s, 1234.56, 52, QVariant()});
        rapor.DataSetBagla(&firma);
        // The result tells whether the name exists, apart from its value. False is what turns into
        // the "Bilinmeyen ad" fault, so an unknown name cannot pass for an empty variable.
        baglam.Degisken = [this](const QString &ad, QVariant &d) {
            if (!rapor.DegiskenVar(ad))
                return false;
            d = rapor.DegiskenDegeri(ad);
            return true;
        };
        // A missing data set and a missing field both end in false, which is why Yok."UNVANI" and
        // Firma."YOK" get the same "Bilinmeyen alan" message below.
        baglam.Alan = [this](const QString &v, const QString &a, QVariant &d) {
            TRaporVeriSeti *ds = rapor.DataSetBul(v);
            if (!ds || !ds->AlanVar(a))
                return false;
            d = ds->Deger(a);
            return true;
        };
        // Three different numbers, so a mix-up of page, page total and row shows up:
        // [Page#]-[TotalPages#]-[Line] must give 3-12-7.
        baglam.Sayfa = 3;
        baglam.ToplamSayfa = 12;
        baglam.Satir = 7;
    }
    // With no format given, values take their default text, such as 1500,25 for a number and
    // 29.02.2024 for a date.
    QString metin(const QString &m, const QString &bicim = {}) { return MetniHesapla(m, baglam, bicim); }
};

} // namespace

TEST(MotorIfade, VariablesAreStoredByTheQuotingRule)
{
    TfrxcxReport r;
    struct Durum
    {
        const char *ad;
        QVariant deger;
        QVariant saklanan;
    };
    // Text is stored inside apostrophes, and each apostrophe within it becomes a blank, so the
    // stored form reads back as one quoted literal: Şirket'in becomes 'Şirket in'. Empty text
    // still gets its pair of quotes. Booleans become -1 and 0, and a 64-bit 42 is narrowed to 32
    // bits.
    const std::vector<Durum> durumlar = {
        {"text", u"Şirket'in"_s, u"'Şirket in'"_s},
        {"empty text", QString(), u"''"_s},
        {"several apostrophes", u"'a''b'"_s, u"' a  b '"_s},
        {"true", true, qint32(-1)},
        {"false", false, qint32(0)},
        {"integer", qlonglong(42), qint32(42)},
        {"float", 2.5, 2.5},
        {"date", QDate(2024, 3, 1), QDate(2024, 3, 1)},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        r.Degisken(u"X"_s, d.deger);
        // Written as X and read as x, so each row also checks that lookup ignores case.
        EXPECT_EQ(r.DegiskenDegeri(u"x"_s), d.saklanan);
        // Equality alone is not enough, since QVariant compares numbers across types: a 64-bit 42
        // equals a 32-bit 42. The type must match too.
        EXPECT_EQ(r.DegiskenDegeri(u"X"_s).typeId(), d.saklanan.typeId());
    }
    // Overwritten, not added; names compare without case.
    EXPECT_EQ(r.Degiskenler().size(), 1u);
    // The dotted capital İ has to match i, as in Turkish. The second write therefore replaces the
    // first, and the count is 2 with X, not 3.
    r.Degisken(u"İl"_s, u"a"_s);
    r.Degisken(u"il"_s, u"b"_s);
    EXPECT_EQ(r.Degiskenler().size(), 2u);
    EXPECT_EQ(r.DegiskenDegeri(u"İL"_s), u"'b'"_s);
}

TEST(MotorIfade, TextsEvaluateTheirExpressions)
{
    Ortam o;
    o.rapor.Degisken(u"FirmaUnvani"_s, u"Ayşe'nin Şirketi"_s);
    o.rapor.Degisken(u"Tutar"_s, 1500.25);
    o.rapor.Degisken(u"Adet"_s, 3);
    o.rapor.Degisken(u"Evet"_s, true);
    o.rapor.Degisken(u"Tarih Aralığı"_s, u"01.01.2024 - 31.01.2024"_s);
    o.rapor.Degisken(u"Tarih"_s, QDate(2024, 2, 29));
    struct Durum
    {
        QString metin;
        QString beklenen;
    };
    // Arithmetic gives plain numbers with a decimal comma: 3 * 1500.25 is 4500,75, while (3 + 1) /
    // 2 is 2 with no decimals. With text on the left, + joins instead of adding, so 'a' + 'b' + 3
    // is ab3. Brackets inside a quoted literal do not close the expression, a null field prints as
    // nothing, and an unclosed bracket stays as literal text. A fault prints its reason in place
    // of the value.
    const std::vector<Durum> durumlar = {
        {u"Düz metin"_s, u"Düz metin"_s},
        {u"[FirmaUnvani]"_s, u"Ayşe nin Şirketi"_s},
        {u"Unvan: [firmaunvani]."_s, u"Unvan: Ayşe nin Şirketi."_s},
        {u"[Tarih Aralığı]"_s, u"01.01.2024 - 31.01.2024"_s},
        {u"[Tutar]"_s, u"1500,25"_s},
        {u"[Adet + 2]"_s, u"5"_s},
        {u"[Adet * Tutar]"_s, u"4500,75"_s},
        {u"[(Adet + 1) / 2]"_s, u"2"_s},
        {u"[-Adet]"_s, u"-3"_s},
        {u"[Evet]"_s, u"-1"_s},
        {u"[Tarih]"_s, u"29.02.2024"_s},
        {u"['a' + 'b' + Adet]"_s, u"ab3"_s},
        {u"['it''s']"_s, u"it's"_s},
        {u"['[köşeli]']"_s, u"[köşeli]"_s},
        {u"[Firma.\"UNVANI\"]"_s, u"Ödev A.Ş."_s},
        {u"[\"Firma\".\"UNVANI\"]"_s, u"Ödev A.Ş."_s},
        {u"[Firma.\"unvani\"] / [Firma.\"BOS\"]!"_s, u"Ödev A.Ş. / !"_s},
        {u"[Firma.\"TUTAR\" + 0.44]"_s, u"1235"_s},
        {u"Sayfa [Page] / [TotalPages]"_s, u"Sayfa 3 / 12"_s},
        {u"[Page#]-[TotalPages#]-[Line]"_s, u"3-12-7"_s},
        {u"[]"_s, QString()},
        {u"açık [ kalan"_s, u"açık [ kalan"_s},
        {u"[[Adet]]"_s, u"[Hata: Beklenmeyen karakter \"[\" (1. karakter)]"_s},
    };
    for (const Durum &d : durumlar)
        EXPECT_EQ(o.metin(d.metin), d.beklenen) << d.metin.toStdString();
}

TEST(MotorIfade, FaultsGiveTheirReasonAndNeverAValue)
{
    Ortam o;
    struct Durum
    {
        QString ifade;
        QString hata;
    };
    // Positions count from 1 and may lie one past the end: "(1 + 2" has six characters, so the
    // missing bracket is reported at 7. Wrong argument counts, division by zero and text used as a
    // number are faults too, not silent zeros.
    const std::vector<Durum> durumlar = {
        {u"Bilinmeyen"_s, u"Bilinmeyen ad: Bilinmeyen"_s},
        {u"Firma.\"YOK\""_s, u"Bilinmeyen alan: Firma.\"YOK\""_s},
        {u"Yok.\"UNVANI\""_s, u"Bilinmeyen alan: Yok.\"UNVANI\""_s},
        {u"Betik(1)"_s, u"Bilinmeyen işlev: Betik"_s},
        {u"BuyukHarf()"_s, u"BuyukHarf işlevine yanlış sayıda değer verildi"_s},
        {u"BulDegistir('a', 'b')"_s, u"BulDegistir işlevine yanlış sayıda değer verildi"_s},
        {u"'açık"_s, u"Kapanmayan tırnak (1. karakter)"_s},
        {u"1 +"_s, u"İfade eksik"_s},
        {u"(1 + 2"_s, u"\")\" bekleniyordu (7. karakter)"_s},
        {u"1 2"_s, u"Beklenmeyen \"2\" (3. karakter)"_s},
        {u"1 / 0"_s, u"Sıfıra bölme"_s},
        {u"'a' * 2"_s, u"\"a\" bir sayı değil"_s},
        {u"A; B"_s, u"Beklenmeyen karakter \";\" (2. karakter)"_s},
        {u"FloatToDate(3000000)"_s, u"FloatToDate: 3000000 geçerli bir tarih değeri değil"_s},
    };
    for (const Durum &d : durumlar) {
        QString hata;
        // Both outputs are checked: the reason must match exactly and the result must be null, so
        // a caller cannot print a half-computed value.
        const QVariant v = IfadeHesapla(d.ifade, o.baglam, &hata);
        EXPECT_EQ(hata, d.hata) << d.ifade.toStdString();
        EXPECT_TRUE(v.isNull()) << d.ifade.toStdString();
    }

    // A variable's stored text is an expression of its own; two naming each other must end.
    TIfadeBaglami b;
    // A resolves to B and B to A, and the lookup succeeds every time, so no unknown name ever
    // breaks the cycle. Only the evaluator's own check can end it.
    b.Degisken = [](const QString &ad, QVariant &d) {
        d = ad == u"A"_s ? u"B"_s : u"A"_s;
        return true;
    };
    QString hata;
    EXPECT_TRUE(IfadeHesapla(u"A"_s, b, &hata).isNull());
    EXPECT_TRUE(hata.contains(u"kendine başvuruyor"_s)) << hata.toStdString();
}

TEST(MotorIfade, TheReportFunctionsCallTheProgramsConversions)
{
    Ortam o;
    // The program's own country list answers until a caller puts another finder in its place.
    const auto varsayilan = UlkeAdiBulucu();
    EXPECT_EQ(IfadeHesapla(u"UlkeAdiBul(52)"_s, o.baglam), u"TÜRKİYE"_s);
    // The finder is shared state reached through a reference, so this assignment affects every
    // later call. Code 0 also answers TÜRKİYE, which lets the null BOS field show that it arrives
    // as 0.
    UlkeAdiBulucu() = [](qint32 kod) { return kod == 0 || kod == 52 ? u"TÜRKİYE"_s : u"Kod %1"_s.arg(kod); };
    struct Durum
    {
        QString ifade;
        QVariant beklenen;
    };
    // Case changes follow Turkish rules (i to İ, ı to I), and function names match with Turkish
    // letters as well. Yaziyla counts non-numeric text as 0, unlike multiplication, which faults.
    // An empty search text leaves BulDegistir's input unchanged. Day numbers count from
    // 30.12.1899: 45351.5 is noon on 29.02.2024, while FloatToDate hands back the number itself.
    const std::vector<Durum> durumlar = {
        {u"BuyukHarf('istanbul ılık')"_s, u"İSTANBUL ILIK"_s},
        {u"büyükharf('i')"_s, u"İ"_s},
        {u"KucukHarf('IŞIK İNCE')"_s, u"ışık ince"_s},
        {u"IlkHarfBuyuk('ALİ VELİ.kaya')"_s, u"Ali Veli.Kaya"_s},
        {u"Yaziyla(1234.56)"_s, TutariYaziyaCevir(u"TL"_s, u"KR"_s, 1234.56)},
        {u"Yaziyla(Firma.\"TUTAR\")"_s, TutariYaziyaCevir(u"TL"_s, u"KR"_s, 1234.56)},
        {u"Yaziyla('metin')"_s, TutariYaziyaCevir(u"TL"_s, u"KR"_s, 0)},
        {u"YaziylaDoviz(21.5)"_s, TutariBirimsizYaziyaCevir(21.5)},
        {u"SayidanYaziya(1234.56)"_s, SayiyiYaziyaCevir(1234.56)},
        {u"YaziylaIngilizce(21.5)"_s, u"Twenty-One dollars, Fifty cents"_s},
        {u"YaziylaIngilizce(21.5, 'euros', 'cents')"_s, u"Twenty-One euros, Fifty cents"_s},
        {u"UlkeAdiBul(Firma.\"ULKE\")"_s, u"TÜRKİYE"_s},
        {u"UlkeAdiBul(Firma.\"BOS\")"_s, u"TÜRKİYE"_s},
        {u"UlkeAdiBul(7)"_s, u"Kod 7"_s},
        {u"BulDegistir('a-b-c', '-', ' / ')"_s, u"a / b / c"_s},
        {u"BulDegistir('abc', '', 'x')"_s, u"abc"_s},
        {u"TLYuvarla(2.345)"_s, 2.35},
        {u"TLYuvarla(-2.345)"_s, -2.35}, // halves away from zero, as the money rule rounds them
        {u"FloatToDateTime(45351.5)"_s, QDateTime(QDate(2024, 2, 29), QTime(12, 0))},
        {u"FloatToDate(45351)"_s, 45351.0},
        {u"FloatToTime(0.25)"_s, 0.25},
    };
    for (const Durum &d : durumlar) {
        QString hata;
        EXPECT_EQ(IfadeHesapla(d.ifade, o.baglam, &hata), d.beklenen) << d.ifade.toStdString();
        EXPECT_TRUE(hata.isEmpty()) << d.ifade.toStdString() << ": " << hata.toStdString();
    }
    // With no finder set the function gives an empty text.
    UlkeAdiBulucu() = nullptr;
    EXPECT_EQ(IfadeHesapla(u"UlkeAdiBul(52)"_s, o.baglam), QString());
    // Puts back the copy taken at the start, or later tests in the same process would run without
    // a finder. The checks above are EXPECT, which do not leave the function on failure, so this
    // line is still reached.
    UlkeAdiBulucu() = varsayilan;
}

TEST(MotorIfade, DisplayFormats)
{
    struct Durum
    {
        QVariant deger;
        QString bicim;
        QString beklenen;
    };
    // n and m group thousands, f does not, and d rounds to a whole number: 1234.5 gives 1235. In
    // date formats mm is the month, but minutes after hh, as in dd.mm.yy hh:mm:ss; nn is always
    // minutes. A number under a date format is read as a day number, so 45331 is 09.02.2024. Text
    // that does not fit the format passes through unchanged.
    const std::vector<Durum> durumlar = {
        {1234567.891, u"%2.2n"_s, u"1.234.567,89"_s},
        {-1234.5, u"%2.2n"_s, u"-1.234,50"_s},
        {0.005, u"%2.2n"_s, u"0,01"_s},
        {1234.5, u"%2.0n"_s, u"1.235"_s},
        {1234.5, u"%2.2f"_s, u"1234,50"_s},
        {1234.5, u"%2.2m"_s, u"1.234,50"_s},
        {1234.5, u"%d"_s, u"1235"_s},
        {1234.5, u"%g"_s, u"1234,5"_s},
        {u"1234,5"_s, u"%2.2n"_s, u"1.234,50"_s},
        {u"metin"_s, u"%2.2n"_s, u"metin"_s},
        {1234.5, u"#,##0.000"_s, u"1.234,500"_s},
        {QDate(2024, 2, 9), u"dd.mm.yyyy"_s, u"09.02.2024"_s},
        {QDate(2024, 2, 9), u"d mmmm yyyy dddd"_s, u"9 Şubat 2024 Cuma"_s},
        {QDateTime(QDate(2024, 2, 9), QTime(8, 5, 3)), u"dd.mm.yy hh:mm:ss"_s, u"09.02.24 08:05:03"_s},
        {QDateTime(QDate(2024, 2, 9), QTime(8, 5, 3)), u"hh:nn"_s, u"08:05"_s},
        {45331.0, u"dd.mm.yyyy"_s, u"09.02.2024"_s},
        {u"metin"_s, u"dd.mm.yyyy"_s, u"metin"_s},
        {QVariant(), u"%2.2n"_s, QString()},
        {1234.5, QString(), u"1234,5"_s},
        {QDate(2024, 2, 9), QString(), u"09.02.2024"_s},
        {QDateTime(QDate(2024, 2, 9), QTime(8, 5, 3)), QString(), u"09.02.2024 08:05:03"_s},
        {qlonglong(12345678901), QString(), u"12345678901"_s},
    };
    for (const Durum &d : durumlar)
        EXPECT_EQ(DegeriBicimle(d.deger, d.bicim), d.beklenen)
            << d.deger.toString().toStdString() << " / " << d.bicim.toStdString();

    // The format applies to each expression of a text, not to its literal part.
    Ortam o;
    o.rapor.Degisken(u"T"_s, 1234.5);
    EXPECT_EQ(o.metin(u"Toplam: [T] TL"_s, u"%2.2n"_s), u"Toplam: 1.234,50 TL"_s);
}

// The money format writes through the one money text on the fixed point: an amount as it is, a double rounded by
// the program's rule on its decimal digits (a computed VAT of 0.225 is 0.23, not its binary 0.22499...), a text
// read as money; grouped at any size, no sign on what rounds to 0.
TEST(MotorIfade, TheMoneyFormatIsTheOneMoneyText)
{
    // Builds an amount from its raw count of ten-thousandths: 12345 is 1,2345.
    const auto tl = [](qint64 ham) { return QVariant::fromValue(Currency::HamDegerden(ham)); };
    struct Durum
    {
        QVariant deger;
        QString bicim, beklenen;
    };
    // Halves round away from zero: raw -12345650 is -1234.5650 and prints as -1.234,57. More than
    // four decimals are padded with zeros, and the largest raw value still prints in full, which a
    // detour through double could not guarantee.
    const std::vector<Durum> durumlar = {
        {tl(0), u"%2.2m"_s, u"0,00"_s},
        {0.0, u"%m"_s, u"0,00"_s},
        {-0.004, u"%2.2m"_s, u"0,00"_s},
        {tl(-12345650), u"%2.2m"_s, u"-1.234,57"_s},
        {-1234.565, u"%2.2m"_s, u"-1.234,57"_s},
        {2.675, u"%2.2m"_s, u"2,68"_s},
        {1.25 * 0.18, u"%2.2m"_s, u"0,23"_s},
        {tl(12345), u"%2.4m"_s, u"1,2345"_s},
        {tl(12345), u"%2.6m"_s, u"1,234500"_s},
        {tl(12345675000), u"%2.0m"_s, u"1.234.568"_s},
        {tl(std::numeric_limits<qint64>::max()), u"%2.2m"_s, u"922.337.203.685.477,58"_s},
        {6957345315.485, u"%2.2m"_s, u"6.957.345.315,49"_s},
        {qlonglong(123456789012), u"%2.2m"_s, u"123.456.789.012,00"_s},
        {true, u"%m"_s, u"-1,00"_s},
        {u"-1234,565"_s, u"%2.2m"_s, u"-1.234,57"_s},
        {u"metin"_s, u"%2.2m"_s, u"metin"_s},
        // beyond the money type: shown without the format
        {1e20, u"%2.2m"_s, u"1E20"_s},
        {QVariant(), u"%2.2m"_s, QString()},
    };
    for (const Durum &d : durumlar)
        EXPECT_EQ(DegeriBicimle(d.deger, d.bicim), d.beklenen)
            << d.deger.toString().toStdString() << " / " << d.bicim.toStdString();
}
