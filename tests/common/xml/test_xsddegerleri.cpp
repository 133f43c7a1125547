/*
 * Checks the conversion between program values and the text forms of XML Schema types, in both
 * directions. Writers turn a variant into text and apply whitespace rules, escaping, rounding and
 * the choice between an empty text and a zero. Readers check fixed character positions and mostly
 * answer unreadable text with a zero value, while some inputs raise instead. The last test feeds
 * the writers' output to the readers, so a change to one side has to be matched on the other.
 */
#include "common/Cevirmeler_Sayi.h"
#include "common/Cevirmeler_Tarih.h"
#include "common/xml/XsdDegerleri.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// One row of the writer table. The call is stored as a function and runs in the loop below, where
// ad labels a failing row.
struct YazimDurumu
{
    const char *ad;
    std::function<QString()> yaz;
    QString beklenen;
};

TEST(XsdDegerleri, YazicilarSozcukBicimleriniVerir)
{
    // One text with a tab, a double blank, markup characters and a line end goes through three
    // treatments: kept as is, whitespace replaced by blanks, and whitespace collapsed and trimmed.
    const QString karisik = u"\tİki  \"kelime\" & <a>'\n"_s;
    // Replacing turns each whitespace character into one blank, so \r\n becomes two. Apostrophes
    // are not escaped. In the number writers a zero gives an empty text unless the last argument
    // is true. Text with a decimal comma is accepted: "12,345" is 12.345 and rounds to 12.35,
    // while text that is no number counts as zero. The positive and negative integer writers give
    // nothing for 0, which lies outside both types. An empty variant is written as 1899-12-30 by
    // the date writer but as an empty text by the tarih_type writer.
    const std::vector<YazimDurumu> durumlar = {
        // Escaping and the whitespace facets.
        {"kodla", [] { return XmlKarakterleriniKodla(u"a<b & \"c\" 'd'>"_s); },
         u"a&lt;b &amp; &quot;c&quot; 'd'&gt;"_s},
        {"değiştir", [] { return XsdBoslukDegistir(u"\ta\r\nb "_s); }, u" a  b "_s},
        {"daralt", [] { return XsdBoslukDaralt(u"\tBir  iki\n"_s); }, u"Bir iki"_s},
        {"daralt boşluklar", [] { return XsdBoslukDaralt(u" \t\r\n "_s); }, u""_s},
        {"string koru", [&] { return XsdStringYaz(karisik, xbKoru); },
         u"\tİki  &quot;kelime&quot; &amp; &lt;a&gt;'\n"_s},
        {"normalizedString", [&] { return XsdNormalizedStringYaz(karisik); },
         u" İki  &quot;kelime&quot; &amp; &lt;a&gt;' "_s},
        {"token", [&] { return XsdTokenYaz(karisik); }, u"İki &quot;kelime&quot; &amp; &lt;a&gt;'"_s},
        {"token tek kodlama", [] { return XsdTokenYaz(u"A&B"_s); }, u"A&amp;B"_s},
        {"anyURI", [] { return XsdAnyUriYaz(u" http://a/?x=1&y=2 "_s); }, u"http://a/?x=1&amp;y=2"_s},
        // Numbers: "." whatever the settings, rounding a half away from zero.
        {"decimal 2", [] { return XsdDecimalYaz(1234.5, 2, false); }, u"1234.50"_s},
        {"decimal 0", [] { return XsdDecimalYaz(1234.5, 0, false); }, u"1235"_s},
        {"decimal eksi", [] { return XsdDecimalYaz(-2.5, 0, false); }, u"-3"_s},
        {"decimal 0 isteğe bağlı", [] { return XsdDecimalYaz(0, 2, false); }, u""_s},
        {"decimal 0 zorunlu", [] { return XsdDecimalYaz(0, 2, true); }, u"0.00"_s},
        {"decimal 0 zorunlu n 0", [] { return XsdDecimalYaz(0, 0, true); }, u"0"_s},
        {"decimal metin", [] { return XsdDecimalYaz(u"12,345"_s, 2, true); }, u"12.35"_s},
        {"decimal sayı değil", [] { return XsdDecimalYaz(u"yok"_s, 2, true); }, u"0.00"_s},
        {"double 8", [] { return XsdDoubleYaz(0.125, 8, false); }, u"0.12500000"_s},
        {"integer", [] { return XsdIntegerYaz(42.4, true); }, u"42"_s},
        {"long büyük", [] { return XsdLongYaz(qint64(123456789012345), false); }, u"123456789012345"_s},
        {"unsignedByte 0 zorunlu", [] { return XsdUnsignedByteYaz(0, true); }, u"0"_s},
        {"positiveInteger 0", [] { return XsdPositiveIntegerYaz(0); }, u""_s},
        {"negativeInteger 0", [] { return XsdNegativeIntegerYaz(0); }, u""_s},
        {"negativeInteger", [] { return XsdNegativeIntegerYaz(-7); }, u"-7"_s},
        {"boolean doğru", [] { return XsdBooleanYaz(u"True"_s); }, u"true"_s},
        {"boolean sayı", [] { return XsdBooleanYaz(2); }, u"true"_s},
        {"boolean boş", [] { return XsdBooleanYaz(QVariant()); }, u"false"_s},
        // Dates and times.
        {"date", [] { return XsdDateYaz(QDate(2024, 3, 5)); }, u"2024-03-05"_s},
        {"date metin", [] { return XsdDateYaz(u"05.03.2024"_s); }, u"2024-03-05"_s},
        {"date boş", [] { return XsdDateYaz(QVariant()); }, u"1899-12-30"_s},
        {"dateTime", [] { return XsdDateTimeYaz(QDateTime(QDate(2024, 3, 5), QTime(7, 8, 9))); },
         u"2024-03-05T07:08:09"_s},
        {"dateTime metin", [] { return XsdDateTimeYaz(u"05.03.2024 17:08:09"_s); }, u"2024-03-05T17:08:09"_s},
        {"tarih_type", [] { return XsdTarihTipiYaz(QDate(2024, 3, 5)); }, u"05032024"_s},
        {"tarih_type boş", [] { return XsdTarihTipiYaz(SifirTarih()); }, u""_s},
        {"tarih_type null", [] { return XsdTarihTipiYaz(QVariant()); }, u""_s},
        {"time", [] { return XsdTimeYaz(QDateTime(QDate(2024, 3, 5), QTime(17, 8, 9))); }, u"17:08:09"_s},
        {"time metin", [] { return XsdTimeYaz(u"9:05:01"_s); }, u"09:05:01"_s},
        {"gYearMonth", [] { return XsdGYearMonthYaz(QDate(2024, 3, 5)); }, u"2024-03"_s},
        {"gMonthDay", [] { return XsdGMonthDayYaz(QDate(2024, 3, 5)); }, u"--03-05"_s},
        {"gYear", [] { return XsdGYearYaz(QDate(2024, 3, 5)); }, u"2024"_s},
        {"gMonth", [] { return XsdGMonthYaz(QDate(2024, 3, 5)); }, u"--03"_s},
        {"gDay", [] { return XsdGDayYaz(QDate(2024, 3, 5)); }, u"---05"_s},
    };
    for (const YazimDurumu &d : durumlar)
        EXPECT_EQ(d.yaz(), d.beklenen) << d.ad;

    // A text that is no date cannot be written as a date and time.
    EXPECT_THROW(XsdDateTimeYaz(u"yarın"_s), VariantDonusumHatasi);
    // Read leniently it is a date, strictly it is not.
    EXPECT_THROW(XsdTarihTipiYaz(u"15 Mart 2019"_s), VariantDonusumHatasi);
}

TEST(XsdDegerleri, OkuyucularSabitKonumlariDenetler)
{
    const QDateTime sifir(SifirTarih(), QTime(0, 0));
    struct ZamanDurumu
    {
        QString metin;
        QDateTime beklenen;
    };
    // Digits after the point are taken as a whole number of milliseconds, so .25 gives 25 ms. A
    // trailing Z or offset is accepted and dropped without shifting the clock: 10:20:30+03:00
    // stays 10:20:30. A fraction together with an offset, a blank in place of the T, or an
    // impossible day or hour gives the zero value.
    const std::vector<ZamanDurumu> zamanlar = {
        {u"2024-03-05T10:20:30"_s, QDateTime(QDate(2024, 3, 5), QTime(10, 20, 30))},
        {u"2024-03-05T10:20:30.25"_s, QDateTime(QDate(2024, 3, 5), QTime(10, 20, 30, 25))},
        {u"2024-03-05T10:20:30Z"_s, QDateTime(QDate(2024, 3, 5), QTime(10, 20, 30))},
        {u"2024-03-05T10:20:30+03:00"_s, QDateTime(QDate(2024, 3, 5), QTime(10, 20, 30))},
        {u"2024-03-05T10:20:30.5+03:00"_s, sifir},
        {u"2024-03-05 10:20:30"_s, sifir},
        {u"2024-02-30T10:20:30"_s, sifir},
        {u"2024-03-05T25:20:30"_s, sifir},
        {u""_s, sifir},
    };
    for (const ZamanDurumu &d : zamanlar)
        EXPECT_EQ(XsdDateTimeOku(d.metin), d.beklenen) << d.metin.toStdString();

    struct TarihDurumu
    {
        QString metin;
        QDate date;
        QDate tarihTipi;
    };
    // The same text goes to both date readers, and neither accepts the other's form.
    // XsdTarihTipiOku wants day, month and year as eight digits: seven digits give the zero date,
    // and so does "05.03.24", which has eight characters but not eight digits.
    const std::vector<TarihDurumu> tarihler = {
        {u"2024-03-05"_s, QDate(2024, 3, 5), SifirTarih()},
        {u"2024-02-30"_s, SifirTarih(), SifirTarih()},
        {u"2024/02/03"_s, SifirTarih(), SifirTarih()},
        {u"05032024"_s, SifirTarih(), QDate(2024, 3, 5)},
        {u"5032024"_s, SifirTarih(), SifirTarih()},
        {u"05.03.24"_s, SifirTarih(), SifirTarih()},
        {u""_s, SifirTarih(), SifirTarih()},
    };
    for (const TarihDurumu &d : tarihler) {
        EXPECT_EQ(XsdDateOku(d.metin), d.date) << d.metin.toStdString();
        EXPECT_EQ(XsdTarihTipiOku(d.metin), d.tarihTipi) << d.metin.toStdString();
    }
    // Eight digits pass the form check, but 31 February is no date, and here that raises.
    // XsdDateOku answers its own impossible day, 2024-02-30, with the zero date.
    EXPECT_THROW(XsdTarihTipiOku(u"31022024"_s), TarihDonusumHatasi);

    EXPECT_EQ(XsdTimeOku(u"10:20:30.5"_s), QTime(10, 20, 30, 5));
    EXPECT_EQ(XsdTimeOku(u"10:20:30"_s), QTime(10, 20, 30));
    EXPECT_EQ(XsdTimeOku(u"10-20-30"_s), QTime(0, 0));
    // Hour 24 is out of range, and the zero value returned for it is midnight as well.
    EXPECT_EQ(XsdTimeOku(u"24:00:00"_s), QTime(0, 0));

    // Reading is case-sensitive, unlike XsdBooleanYaz, which accepts "True".
    for (const auto &[metin, beklenen] : std::vector<std::pair<QString, bool>>{
             {u"true"_s, true}, {u"1"_s, true}, {u"True"_s, false}, {u"yes"_s, false}, {u""_s, false}})
        EXPECT_EQ(XsdBooleanOku(metin), beklenen) << metin.toStdString();

    EXPECT_EQ(XsdDecimalOku(u""_s), 0.0);
    EXPECT_EQ(XsdDecimalOku(u"0"_s), 0.0);
    EXPECT_EQ(XsdDecimalOku(u"-1234.5"_s), -1234.5);
    // The reader refuses a decimal comma, although XsdDecimalYaz accepts one in its text argument.
    EXPECT_THROW(XsdDecimalOku(u"1234,5"_s), VariantDonusumHatasi);
    EXPECT_THROW(XsdDecimalOku(u"abc"_s), VariantDonusumHatasi);
    EXPECT_EQ(XsdMetinOku(u" a "_s), u" a "_s);
}

// What is written reads back, and a writer's number never depends on the program's decimal separator.
TEST(XsdDegerleri, YazilanGeriOkunur)
{
    EXPECT_EQ(XsdDateOku(XsdDateYaz(QDate(1999, 12, 31))), QDate(1999, 12, 31));
    const QDateTime z(QDate(2023, 1, 2), QTime(3, 4, 5));
    EXPECT_EQ(XsdDateTimeOku(XsdDateTimeYaz(z)), z);
    EXPECT_EQ(XsdTarihTipiOku(XsdTarihTipiYaz(QDate(2020, 2, 29))), QDate(2020, 2, 29));
    EXPECT_EQ(XsdTimeOku(XsdTimeYaz(QTime(23, 59, 58))), QTime(23, 59, 58));
    // Four decimals are written because the value has four; with fewer, rounding would keep it
    // from reading back equal.
    EXPECT_DOUBLE_EQ(XsdDecimalOku(XsdDecimalYaz(-98765.4321, 4, true)), -98765.4321);
}

} // namespace
