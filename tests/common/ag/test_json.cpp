/*
 * Checks the readers that take a typed value out of a JSON object by member name, and the text
 * converters for dates and amounts. One constant object holds a member of every JSON kind. The
 * first test walks a table over it and repeats each read on two values that are not objects. The
 * other tests pass texts straight to the converters; there an empty optional or an invalid
 * QDateTime in a row means that the call must throw.
 */
#include "common/Cevirmeler_Sayi.h"
#include "common/Cevirmeler_Tarih.h"
#include "common/ag/JsonOkuyucular.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Parsed while statics are initialised, so a malformed literal would end the program before any
// test runs. Both the reader table and the date test depend on these member names and values.
const nlohmann::json kNesne = nlohmann::json::parse(R"({
    "sayi": 12, "eksi": -7, "kesirli": 12.75, "buyuk": 5000000000, "sayiMetni": "12",
    "tutar": "1234.56", "tutarSayi": 1234.56, "bosTutar": "  ", "virgullu": "1234,5",
    "zaman": "2024-03-01T10:20:30.1234567+03:00", "metin": "Şişli", "dogru": true, "yanlis": false,
    "bos": null, "dizi": [1, 2], "nesne": {"a": 1}
})");

struct TOkumaDurumu
{
    const char *Uye;
    qint32 Tamsayi;
    double Ondalik;
    QString Metin;
    // Amounts are compared in ten-thousandths: 12 is 120000 and 12.75 is 127500.
    std::optional<qint64> ParaHam; // none: raises
    bool Mantiksal;
};

} // namespace

// Each reader over members of every JSON kind: a reader takes only its own kind and gives its default for the
// others, for a missing member, a null member and a missing object.
TEST(JsonOkuyucular, ReadersTakeTheirKindAndDefaultOtherwise)
{
    // The integer reader cuts fractions (12.75 gives 12) and yields 0 for 5000000000, which does
    // not fit 32 bits, instead of wrapping. Number and amount readers differ on texts: "12" is 0
    // for the former and 120000 for the latter. The member "1234,5" is read as 1234.5, hence
    // 12345000.
    const std::vector<TOkumaDurumu> durumlar = {
        {"sayi", 12, 12, u"12"_s, 120000, false},
        {"eksi", -7, -7, u"-7"_s, -70000, false},
        {"kesirli", 12, 12.75, u"12.75"_s, 127500, false},
        {"buyuk", 0, 5e9, u"5000000000"_s, Q_INT64_C(50000000000000), false},
        {"sayiMetni", 0, 0, u"12"_s, 120000, false},
        {"tutar", 0, 0, u"1234.56"_s, 12345600, false},
        {"tutarSayi", 1234, 1234.56, u"1234.56"_s, 12345600, false},
        {"bosTutar", 0, 0, u"  "_s, 0, false},
        {"virgullu", 0, 0, u"1234,5"_s, 12345000, false},
        {"metin", 0, 0, u"Şişli"_s, std::nullopt, false},
        {"dogru", 0, 0, u"true"_s, std::nullopt, true},
        {"yanlis", 0, 0, u"false"_s, std::nullopt, false},
        {"bos", 0, 0, QString(), 0, false},
        {"dizi", 0, 0, QString(), 0, false},
        {"nesne", 0, 0, QString(), 0, false},
        {"olmayan", 0, 0, QString(), 0, false},
    };
    const nlohmann::json eksikNesne;
    const nlohmann::json diziNesne = nlohmann::json::array({1});
    for (const TOkumaDurumu &d : durumlar) {
        SCOPED_TRACE(d.Uye);
        const QString ad = QString::fromLatin1(d.Uye);
        EXPECT_EQ(JsonTamsayiAl(kNesne, ad), d.Tamsayi);
        EXPECT_DOUBLE_EQ(JsonOndalikAl(kNesne, ad), d.Ondalik);
        // Filled beforehand, so a reader that merely skips a null, array, object or missing member
        // would leave the old text and fail.
        QString metin = u"önceki"_s;
        JsonMetinAl(kNesne, ad, metin);
        EXPECT_EQ(metin, d.Metin);
        QVariant deger;
        JsonVariantAl(kNesne, ad, deger);
        // The variant holds a QString for every row, also for numbers, booleans and members
        // without a value.
        EXPECT_EQ(deger.typeId(), QMetaType::QString);
        EXPECT_EQ(deger.toString(), d.Metin);
        if (d.ParaHam)
            EXPECT_EQ(JsonParaAl(kNesne, ad).Ham(), *d.ParaHam);
        else
            EXPECT_THROW(JsonParaAl(kNesne, ad), VariantDonusumHatasi);
        EXPECT_EQ(JsonMantiksalAl(kNesne, ad), d.Mantiksal);

        // On the first pass metin still holds the text read above, so the empty result shows that
        // it is cleared here too.
        for (const nlohmann::json *yok : {&eksikNesne, &diziNesne}) {
            EXPECT_EQ(JsonTamsayiAl(*yok, ad), 0);
            EXPECT_EQ(JsonOndalikAl(*yok, ad), 0.0);
            JsonMetinAl(*yok, ad, metin);
            EXPECT_TRUE(metin.isEmpty());
            EXPECT_EQ(JsonParaAl(*yok, ad).Ham(), 0);
            EXPECT_FALSE(JsonMantiksalAl(*yok, ad));
            // A missing date is the zero date at midnight, a valid value to compare with, and not
            // an exception.
            EXPECT_EQ(JsonTarihAl(*yok, ad), QDateTime(SifirTarih(), QTime(0, 0)));
        }
    }
}

// Date-times by character positions: what follows the seconds is not read; a part that is no number or no valid
// date raises, also through the member reader.
TEST(JsonOkuyucular, DateTimesAreReadByPosition)
{
    struct TTarihDurumu
    {
        const char *Metin;
        QDateTime Beklenen; // invalid: raises
    };
    // Fractions are dropped, not rounded: 23:59:59.9999999 stays 23:59:59. The separators
    // themselves are not checked, so "/" and a blank pass, but a date without a time raises.
    const std::vector<TTarihDurumu> durumlar = {
        {"2024-03-01T10:20:30", QDateTime(QDate(2024, 3, 1), QTime(10, 20, 30))},
        {"2024-02-29T23:59:59.9999999Z", QDateTime(QDate(2024, 2, 29), QTime(23, 59, 59))},
        {"1999/12/31 00:00:01", QDateTime(QDate(1999, 12, 31), QTime(0, 0, 1))},
        {"2023-02-29T00:00:00", QDateTime()},
        {"2024-03-01T24:00:00", QDateTime()},
        {"2024-03-01", QDateTime()},
        {"20x4-03-01T10:20:30", QDateTime()},
        {"", QDateTime()},
    };
    for (const TTarihDurumu &d : durumlar) {
        SCOPED_TRACE(d.Metin);
        const QString metin = QString::fromLatin1(d.Metin);
        if (d.Beklenen.isValid())
            EXPECT_EQ(JsonTarihiCevir(metin), d.Beklenen);
        else
            EXPECT_THROW(JsonTarihiCevir(metin), TarihDonusumHatasi);
    }
    // The offset +03:00 is ignored: the clock time is taken as written, with no conversion.
    EXPECT_EQ(JsonTarihAl(kNesne, u"zaman"_s), QDateTime(QDate(2024, 3, 1), QTime(10, 20, 30)));
    EXPECT_THROW(JsonTarihAl(kNesne, u"metin"_s), TarihDonusumHatasi);
}

// Amount texts: only the first "." is the decimal point; the user's own separator plays no part.
TEST(JsonOkuyucular, AmountTextsUseTheFirstDotAsDecimalPoint)
{
    struct TParaDurumu
    {
        const char *Metin;
        std::optional<qint64> Ham; // none: raises
    };
    // Blanks around the number are allowed and a blank text is 0. A comma raises here, although
    // the member "1234,5" is accepted by JsonParaAl in the first test.
    const std::vector<TParaDurumu> durumlar = {
        {"1234.56", 12345600},
        {" -0.5 ", -5000},
        {"", 0},
        {"   ", 0},
        {"7", 70000},
        {"1.234.56", std::nullopt},
        {"1,234.56", std::nullopt},
        {"12 TL", std::nullopt},
    };
    for (const TParaDurumu &d : durumlar) {
        SCOPED_TRACE(d.Metin);
        if (d.Ham)
            EXPECT_EQ(JsonParaCevir(QString::fromLatin1(d.Metin)).Ham(), *d.Ham);
        else
            EXPECT_THROW(JsonParaCevir(QString::fromLatin1(d.Metin)), VariantDonusumHatasi);
    }
}
