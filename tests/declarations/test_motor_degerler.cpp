// The element tree on its own: version lists, facets, the value kinds' XML texts and readings, exact amounts,
// emptiness and look-ups.
#include "declarations/XmlTipler.h"

#include <QDate>

#include <gtest/gtest.h>

#include <limits>

using namespace Qt::StringLiterals;

namespace {

std::unique_ptr<TXmlOge> oge(TDegerCinsi cinsi, const QString &minTekrar, const QString &kusurat = {},
                             const QString &minUzunluk = {})
{
    auto o = std::make_unique<TXmlOge>(cinsi);
    o->TagName = u"alan"_s;
    o->OzellikleriAta(minUzunluk, {}, {}, {}, {}, kusurat, {}, {}, {}, minTekrar, {}, {});
    return o;
}

TEST(XmlTipler, SurumUyeligi)
{
    struct Durum
    {
        QString liste, sema;
        bool beklenen;
    };
    const Durum durumlar[] = {
        {u""_s, u""_s, true},
        {u""_s, u"GGECICI_3"_s, false},
        {u"EBYN"_s, u"GGECICI_7"_s, true},
        {u"ebyn"_s, u"KURUMLAR_1"_s, true},
        {u"gelir_3"_s, u"GELIR_3"_s, true},
        {u"GGECICI_1"_s, u"GGECICI_10"_s, false},
        {u"GGECICI_10;GGECICI_11"_s, u"GGECICI_1"_s, false},
        {u" GGECICI_4 ; ;GGECICI_5 "_s, u"ggecici_5"_s, true},
        {u"GGECICI_4;GGECICI_5"_s, u"GGECICI_3"_s, false},
    };
    for (const Durum &d : durumlar) {
        EXPECT_EQ(SurumdeVar(d.liste, d.sema), d.beklenen) << d.liste.toStdString() << " / " << d.sema.toStdString();
        TXmlOgeler liste([] { return std::make_unique<TXmlOge>(); });
        liste.SemalariAta(d.liste);
        EXPECT_EQ(liste.BuSemadaKullanildi(d.sema), d.beklenen);
    }
}

TEST(XmlTipler, OzelliklerBirikir)
{
    TXmlOge o;
    o.OzellikleriAta(u"1"_s, u"30"_s, {}, {}, {}, u"2"_s, {}, {}, {}, {}, {}, {});
    o.OzellikleriAta({}, u"20"_s, {}, {}, {}, {}, {}, {}, {}, u"0"_s, {}, {});
    EXPECT_EQ(o.Ozellikler.MinUzunluk, u"1"_s);
    EXPECT_EQ(o.Ozellikler.MaxUzunluk, u"20"_s);
    EXPECT_EQ(o.Ozellikler.KusuratHanesi, u"2"_s);
    EXPECT_EQ(o.Ozellikler.MinTekrar, u"0"_s);
    EXPECT_TRUE(o.Ozellikler.TamUzunluk.isEmpty());
    // the names and the order of the facets are the record's
    TXmlOgeOzellikleri oz;
    for (qsizetype i = 0; i < TXmlOgeOzellikleri::Adlar().size(); ++i)
        *oz.Bul(TXmlOgeOzellikleri::Adlar()[i]) = QString::number(i);
    EXPECT_EQ(oz.MinUzunluk, u"0"_s);
    EXPECT_EQ(oz.KusuratHanesi, u"5"_s);
    EXPECT_EQ(oz.Gerekli, u"11"_s);
    EXPECT_EQ(oz.Bul(u"Yok"_s), nullptr);
}

TEST(XmlTipler, SayiMaskesiVeBicim)
{
    EXPECT_EQ(SayiMaskesi(oge(TDegerCinsi::Ondalik, {}, u"2"_s)->Ozellikler), u"0.##"_s);
    EXPECT_EQ(SayiMaskesi(oge(TDegerCinsi::Tamsayi, u"0"_s)->Ozellikler), u"#.#####"_s);
    EXPECT_EQ(SayiMaskesi(oge(TDegerCinsi::Tamsayi, u"0"_s, {}, u"1"_s)->Ozellikler), u"0.#####"_s);
    auto sayi = [](const char *metin) { return *TOndalikSayi::Oku(QString::fromLatin1(metin)); };
    EXPECT_EQ(MaskeIleBicimle(sayi("0.125"), u"0.##"_s), u"0.13"_s);
    EXPECT_EQ(MaskeIleBicimle(sayi("-0.001"), u"0.##"_s), u"0"_s);
    EXPECT_EQ(MaskeIleBicimle(sayi("-1234567.5"), u"0.##"_s), u"-1234567.5"_s);
    EXPECT_EQ(MaskeIleBicimle(sayi("0"), u"#.##"_s), u""_s);
}

// The XML texts of the value kinds, as the writer puts them.
TEST(XmlTipler, DegerSaklaTurlereGore)
{
    struct Durum
    {
        const char *ad;
        TDegerCinsi cinsi;
        QString minTekrar, kusurat;
        QVariant deger;
        QVariant beklenen; // null: nothing is written
    };
    const Durum durumlar[] = {
        {"isteğe bağlı tutar 0", TDegerCinsi::Ondalik, u"0"_s, u"2"_s, 0.0, {}},
        {"isteğe bağlı tutar -5", TDegerCinsi::Ondalik, u"0"_s, u"2"_s, -5.0, {}},
        {"zorunlu tutar 0", TDegerCinsi::Ondalik, {}, u"2"_s, 0.0, u"0"_s},
        {"zorunlu tutar -5", TDegerCinsi::Ondalik, {}, u"2"_s, -5.0, u"-5"_s},
        {"1500.00", TDegerCinsi::Ondalik, {}, u"2"_s, 1500.0, u"1500"_s},
        {"12.346", TDegerCinsi::Ondalik, {}, u"2"_s, 12.346, u"12.35"_s},
        {"isteğe bağlı 0.5", TDegerCinsi::Ondalik, u"0"_s, u"2"_s, 0.5, u".5"_s},
        {"kuruşsuz tip 5 hane", TDegerCinsi::Ondalik, {}, {}, 1.234567, u"1.23457"_s},
        {"metin olarak tutar", TDegerCinsi::Ondalik, {}, u"2"_s, u"12.5"_s, u"12.5"_s},
        {"zorunlu tamsayı 0", TDegerCinsi::Tamsayi, {}, {}, 0, u"0"_s},
        {"isteğe bağlı tamsayı 0", TDegerCinsi::Tamsayi, u"0"_s, {}, 0, {}},
        {"isteğe bağlı tamsayı -3", TDegerCinsi::Tamsayi, u"0"_s, {}, -3, {}},
        {"isteğe bağlı pozitif 7", TDegerCinsi::Pozitif, u"0"_s, {}, 7, u"7"_s},
        {"isteğe bağlı negatif olmayan 0", TDegerCinsi::NegatifOlmayan, u"0"_s, {}, 0, {}},
        {"kısa her zaman", TDegerCinsi::Kisa, u"0"_s, {}, 0, u""_s},
        {"metin olduğu gibi", TDegerCinsi::Metin, u"0"_s, {}, u" a b "_s, u" a b "_s},
        {"boş metin", TDegerCinsi::Metin, u"0"_s, {}, QVariant(), {}},
        {"beyan tarihi", TDegerCinsi::Tarih, u"0"_s, {}, QDate(2019, 3, 5), u"05032019"_s},
        {"boş tarih", TDegerCinsi::Tarih, u"0"_s, {}, QVariant(), u""_s},
        {"sıfır tarih", TDegerCinsi::Tarih, u"0"_s, {}, QDate(1899, 12, 30), u""_s},
        {"tarih ve saat",
         TDegerCinsi::TarihSaat,
         u"0"_s,
         {},
         QDateTime(QDate(2019, 4, 30), QTime(14, 5)),
         u"2019-04-30T14:05:00"_s},
        {"boş tarih ve saat", TDegerCinsi::TarihSaat, u"0"_s, {}, QVariant(), u"1899-12-30T00:00:00"_s},
    };
    for (const Durum &d : durumlar) {
        auto o = oge(d.cinsi, d.minTekrar, d.kusurat);
        o->SetDeger(d.deger);
        EXPECT_EQ(o->DegerSakla(), d.beklenen) << d.ad;
    }
}

TEST(XmlTipler, DegerYukleTurlereGore)
{
    struct Durum
    {
        const char *ad;
        TDegerCinsi cinsi;
        QString kusurat, metin;
        QVariant beklenen;
    };
    const Durum durumlar[] = {
        // a decimal's type of up to four fraction digits reads as Currency, of more as its exact decimal text
        {"gruplu tutar", TDegerCinsi::Ondalik, u"2"_s, u"1,234.50"_s,
         QVariant::fromValue(Currency::HamDegerden(12345000))},
        {"dört haneye", TDegerCinsi::Ondalik, u"2"_s, u"12.34567"_s,
         QVariant::fromValue(Currency::HamDegerden(123457))},
        {"boş tutar", TDegerCinsi::Ondalik, u"2"_s, u""_s, QVariant::fromValue(Currency())},
        // a type of eight decimals keeps them through a load
        {"sekiz hane", TDegerCinsi::Ondalik, u"8"_s, u"1.23456789"_s, u"1.23456789"_s},
        {"beş hane", TDegerCinsi::Ondalik, u"5"_s, u"0.12345"_s, u"0.12345"_s},
        {"beş haneye", TDegerCinsi::Ondalik, u"5"_s, u"0.123455"_s, u"0.12346"_s},
        // a type naming no decimals, or "0", writes five and reads back five
        {"hane yok", TDegerCinsi::Ondalik, u""_s, u"1500.12345"_s, u"1500.12345"_s},
        {"sıfır hane", TDegerCinsi::Ondalik, u"0"_s, u"0.123455"_s, u"0.12346"_s},
        {"tamsayı", TDegerCinsi::Tamsayi, {}, u" 42 "_s, 42},
        {"boş tamsayı", TDegerCinsi::Pozitif, {}, u""_s, 0u},
        {"tarih", TDegerCinsi::Tarih, {}, u"05032019"_s, QDate(2019, 3, 5)},
        {"tarih ve saat",
         TDegerCinsi::TarihSaat,
         {},
         u"2019-04-30T14:05:09"_s,
         QDateTime(QDate(2019, 4, 30), QTime(14, 5, 9))},
        {"metin", TDegerCinsi::Metin, {}, u" a "_s, u" a "_s},
    };
    for (const Durum &d : durumlar) {
        auto o = oge(d.cinsi, {}, d.kusurat);
        o->DegerYukle(d.metin);
        if (d.beklenen.metaType() == QMetaType::fromType<Currency>())
            EXPECT_EQ(o->Deger().value<Currency>(), d.beklenen.value<Currency>()) << d.ad;
        else
            EXPECT_EQ(o->Deger(), d.beklenen) << d.ad;
    }
    // unreadable texts are errors; an empty date leaves the value as it was
    for (auto [cinsi, metin] : {std::pair{TDegerCinsi::Ondalik, u"abc"_s},
                                {TDegerCinsi::Tamsayi, u"1.5"_s},
                                {TDegerCinsi::Tarih, u"31022019"_s},
                                {TDegerCinsi::TarihSaat, u"2019-13-01T00:00:00"_s}})
        EXPECT_THROW(oge(cinsi, {})->DegerYukle(metin), TBildirimHatasi) << metin.toStdString();
    auto tarih = oge(TDegerCinsi::Tarih, {});
    tarih->SetDeger(QDate(2020, 1, 2));
    tarih->DegerYukle(u"  "_s);
    EXPECT_EQ(tarih->Deger().toDate(), QDate(2020, 1, 2));
}

TEST(XmlTipler, TipliOkuma)
{
    auto tutar = oge(TDegerCinsi::Ondalik, {}, u"2"_s);
    tutar->SetDeger(u"harf"_s);
    EXPECT_EQ(tutar->Deger().value<Currency>(), Currency());
    EXPECT_TRUE(tutar->OndalikDeger().Sifir());
    auto sayi = oge(TDegerCinsi::Tamsayi, {});
    sayi->SetDeger(u" 12 "_s);
    EXPECT_EQ(sayi->Deger().toInt(), 12);
    sayi->SetDeger(u"x"_s);
    EXPECT_EQ(sayi->Deger().toInt(), 0);
    auto metin = oge(TDegerCinsi::Metin, {});
    EXPECT_EQ(metin->Deger().toString(), u""_s);
    EXPECT_EQ(metin->VeriTipi(), u"string"_s);
    EXPECT_FALSE(metin->VeriTipiNumerik());
    EXPECT_TRUE(tutar->VeriTipiNumerik());
    EXPECT_EQ(oge(TDegerCinsi::Tarih, {})->VeriTipi(), u"tdate"_s);
}

TEST(XmlTipler, AltiBosVeBul)
{
    TXmlOge kok;
    auto *ek = static_cast<TXmlOge *>(kok.UyeEkle(u"ekler"_s, std::make_unique<TXmlOge>()));
    auto *sira = static_cast<TXmlOge *>(ek->UyeEkle(u"sira"_s, std::make_unique<TXmlOge>(TDegerCinsi::Pozitif)));
    sira->OgeCinsi = u"attribute"_s;
    sira->SetDeger(3);
    auto *tutar = static_cast<TXmlOge *>(ek->UyeEkle(u"tutar"_s, oge(TDegerCinsi::Ondalik, u"0"_s, u"2"_s)));
    // only an attribute is filled: the subtree counts as empty; an optional 0 amount too
    tutar->SetDeger(0.0);
    EXPECT_TRUE(kok.AltiBos());
    tutar->SetDeger(1.0);
    EXPECT_FALSE(kok.AltiBos());

    EXPECT_EQ(kok.Bul(u"EKLER"_s), ek);
    EXPECT_EQ(kok.Bul(u"tutar"_s), nullptr);
    EXPECT_EQ(kok.Oge(u"ekler/tutar"_s), tutar);
    EXPECT_THROW(kok.Oge(u"ekler/yok"_s), TBildirimHatasi);
    QStringList adlar{u"eski"_s};
    ek->PropertyListesi(&adlar);
    EXPECT_EQ(adlar, (QStringList{u"sira"_s, u"tutar"_s}));
    ek->PropertyListesi(nullptr);

    TXmlOgeler liste([] {
        auto o = std::make_unique<TXmlOge>();
        o->UyeEkle(u"kod"_s, std::make_unique<TXmlOge>());
        return o;
    });
    liste.Add();
    EXPECT_TRUE(liste.AltiBos());
    liste.Add()->Oge(u"kod"_s)->SetDeger(u"A"_s);
    EXPECT_FALSE(liste.AltiBos());
}

// The exact decimal: what it reads, and its rounding half away from zero on the digits themselves.
TEST(OndalikSayi, OkumaVeYuvarlama)
{
    struct Durum
    {
        const char *metin;
        const char *okunan; // null: not a number
        int hane;
        const char *yuvarlanan;
    };
    const Durum durumlar[] = {
        {"0.125", "0.125", 2, "0.13"},
        {"-0.125", "-0.125", 2, "-0.13"},
        // a double holds 2.675 as 2.67499999..., and 1.005 as 1.00499...: the decimal does not
        {"2.675", "2.675", 2, "2.68"},
        {"1.005", "1.005", 2, "1.01"},
        {"0.0049999", "0.0049999", 2, "0"},
        {"-0.004", "-0.004", 2, "0"},
        {" +12.50 ", "12.5", 0, "13"},
        {"9.995", "9.995", 2, "10"},
        {".5", "0.5", 0, "1"},
        {"007", "7", 2, "7"},
        {"1234567890123456789012.123456789", "1234567890123456789012.123456789", 8, "1234567890123456789012.12345679"},
        {"99999999999999999999999999999999999.995", "99999999999999999999999999999999999.995", 2,
         "100000000000000000000000000000000000"},
        {"-12345678901234567890123456789012345678", "-12345678901234567890123456789012345678", 0,
         "-12345678901234567890123456789012345678"},
        {"1.2.3", nullptr, 0, nullptr},
        {"1,5", nullptr, 0, nullptr},
        {"1e3", nullptr, 0, nullptr},
        {"-", nullptr, 0, nullptr},
        {"", nullptr, 0, nullptr},
        {"123456789012345678901234567890123456789", nullptr, 0, nullptr},
    };
    for (const Durum &d : durumlar) {
        const std::optional<TOndalikSayi> s = TOndalikSayi::Oku(QString::fromLatin1(d.metin));
        ASSERT_EQ(s.has_value(), d.okunan != nullptr) << d.metin;
        if (!s)
            continue;
        EXPECT_EQ(s->Metin(), QString::fromLatin1(d.okunan)) << d.metin;
        EXPECT_EQ(s->Yuvarla(d.hane).Metin(), QString::fromLatin1(d.yuvarlanan)) << d.metin;
    }
    // the shortest decimal of a double is the number as it was written
    EXPECT_EQ(TOndalikSayi::Reelden(2.675)->Yuvarla(2).Metin(), u"2.68"_s);
    EXPECT_EQ(TOndalikSayi::Reelden(0.1 + 0.2)->Metin(), u"0.30000000000000004"_s);
    EXPECT_FALSE(TOndalikSayi::Reelden(std::numeric_limits<double>::infinity()));
    EXPECT_EQ(TOndalikSayi::Paradan(Currency::HamDegerden(-1250)).Metin(), u"-0.125"_s);
    EXPECT_EQ(TOndalikSayi::Oku(u"1234.5"_s)->SabitMetin(2), u"1234.50"_s);
    EXPECT_EQ(TOndalikSayi::Oku(u"-0.004"_s)->SabitMetin(2), u"0.00"_s);
    // the money type: four decimals, rounded the same way; none beyond its range
    EXPECT_EQ(TOndalikSayi::Oku(u"0.00005"_s)->Para(), Currency::HamDegerden(1));
    EXPECT_EQ(TOndalikSayi::Oku(u"-0.00005"_s)->Para(), Currency::HamDegerden(-1));
    EXPECT_FALSE(TOndalikSayi::Oku(u"1000000000000000"_s)->Para());
    // compared as decimals
    EXPECT_LT(*TOndalikSayi::Oku(u"0.1"_s), *TOndalikSayi::Oku(u"0.10000000000000001"_s));
    EXPECT_LT(*TOndalikSayi::Oku(u"-2"_s), *TOndalikSayi::Oku(u"-1.5"_s));
    EXPECT_EQ(*TOndalikSayi::Oku(u"1.50"_s), *TOndalikSayi::Oku(u"1.5"_s));
    EXPECT_GT(*TOndalikSayi::Oku(u"12"_s), *TOndalikSayi::Oku(u"9.999"_s));
}

// An amount is held exactly and written with its type's fraction digits, rounded once on the decimal value: a
// computed tax of half a kuruş goes up, whatever way the value came in.
TEST(XmlTipler, TutarlarTamYazilir)
{
    struct Durum
    {
        const char *ad;
        QString kusurat, minTekrar;
        QVariant deger;
        QVariant beklenen; // null: nothing is written
    };
    const Durum durumlar[] = {
        {"hesaplanan yarım kuruş", u"2"_s, {}, QVariant::fromValue(Currency::HamDegerden(1250)), u"0.13"_s},
        {"eksi yarım kuruş", u"2"_s, {}, QVariant::fromValue(Currency::HamDegerden(-1250)), u"-0.13"_s},
        {"double 2.675", u"2"_s, {}, 2.675, u"2.68"_s},
        {"metin 2.675", u"2"_s, {}, u"2.675"_s, u"2.68"_s},
        {"programın biçimi", u"2"_s, {}, u"1.234,565"_s, u"1234.57"_s},
        {"tamsayı", u"2"_s, {}, qlonglong(1234), u"1234"_s},
        {"dört haneden fazlası", u"2"_s, {}, u"0.004999"_s, u"0"_s},
        {"üç haneli tip", u"3"_s, {}, u"1.0005"_s, u"1.001"_s},
        {"sekiz haneli kur", u"8"_s, u"0"_s, u"1.234567895"_s, u"1.2345679"_s},
        {"paranın aşamayacağı tutar", u"2"_s, {}, u"12345678901234567.125"_s, u"12345678901234567.13"_s},
        // an empty value writes no text: the element is there, empty
        {"boş zorunlu tutar", u"2"_s, {}, QVariant(), {}},
        {"boş metin", u"2"_s, {}, u""_s, {}},
        {"isteğe bağlı sıfıra yuvarlanan", u"2"_s, u"0"_s, u"0.004"_s, u""_s},
    };
    for (const Durum &d : durumlar) {
        auto o = oge(TDegerCinsi::Ondalik, d.minTekrar, d.kusurat);
        o->SetDeger(d.deger);
        const QVariant yazilan = o->DegerMetniBos() ? QVariant() : o->DegerSakla();
        EXPECT_EQ(yazilan, d.beklenen) << d.ad;
    }
    // the tree holds the exact value: Currency where four decimals hold it, the decimal text where they do not; a
    // double, which holds no exact value, comes in rounded to the type's digits
    auto tutar = oge(TDegerCinsi::Ondalik, {}, u"2"_s);
    tutar->SetDeger(QVariant::fromValue(Currency::HamDegerden(26750)));
    EXPECT_EQ(tutar->HamDeger().value<Currency>(), Currency::HamDegerden(26750));
    EXPECT_EQ(tutar->Deger().value<Currency>(), Currency::HamDegerden(26750));
    tutar->SetDeger(2.675);
    EXPECT_EQ(tutar->HamDeger().value<Currency>(), Currency::HamDegerden(26800));
    tutar->SetDeger(u"0.123456"_s);
    EXPECT_EQ(tutar->HamDeger(), QVariant(u"0.123456"_s));
    EXPECT_EQ(tutar->DegerSakla(), QVariant(u"0.12"_s));
    // rounded once: 0.12345 does not become 0.1235 and then 0.13
    tutar->SetDeger(u"0.12495"_s);
    EXPECT_EQ(tutar->DegerSakla(), QVariant(u"0.12"_s));
    auto kur = oge(TDegerCinsi::Ondalik, {}, u"8"_s);
    kur->SetDeger(QVariant::fromValue(Currency::HamDegerden(12345)));
    EXPECT_EQ(kur->Deger(), QVariant(u"1.2345"_s));
}

// A double given to the tree is rounded by the program's rule on the decimal digits it was written with (the bias
// of 10^-(digits+4), then a half away from zero), never on its binary digits: 2.675 is held as 2.67499..., a
// computed 1.25 * 0.18 as 0.22499999999999998, 6957345315.485 as 6957345315.48499...; and the same on both sides
// of zero and past the money type.
TEST(XmlTipler, BirReelTipinHanelerinePrograminKuraliylaYuvarlanir)
{
    struct Durum
    {
        double deger;
        const char *kusurat, *yazilan;
    };
    const Durum durumlar[] = {
        {2.675, "2", "2.68"},
        {1.005, "2", "1.01"},
        {-2.675, "2", "-2.68"},
        {-1.005, "2", "-1.01"},
        {1.25 * 0.18, "2", "0.23"},
        {-1.25 * 0.18, "2", "-0.23"},
        {1.264998, "2", "1.26"},
        {0.0049, "2", "0"},
        {6957345315.485, "2", "6957345315.49"},
        {-123456789012.345, "2", "-123456789012.35"},
        {1e20 + 0.5, "2", "100000000000000000000"},
        {12345678901234567.0, "0", "12345678901234568"},
        {1.23456785, "8", "1.23456785"},
        {0.000000125, "8", "0.00000013"},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.yazilan);
        auto o = oge(TDegerCinsi::Ondalik, {}, QString::fromLatin1(d.kusurat));
        o->SetDeger(d.deger);
        EXPECT_EQ(o->DegerSakla(), QVariant(QString::fromLatin1(d.yazilan)));
        // the value the tree gives back writes the same text
        EXPECT_EQ(o->SaklaDegeri(o->Deger()), QVariant(QString::fromLatin1(d.yazilan)));
        // and a double handed to the writer directly is rounded the same way
        EXPECT_EQ(o->SaklaDegeri(d.deger), QVariant(QString::fromLatin1(d.yazilan)));
    }
    EXPECT_EQ(TOndalikSayi::Reelden(-2.675, 2)->Metin(), u"-2.68"_s);
    EXPECT_EQ(TOndalikSayi::Reelden(1.005, 2)->Metin(), u"1.01"_s);
    EXPECT_FALSE(TOndalikSayi::Reelden(std::numeric_limits<double>::quiet_NaN(), 2));
    EXPECT_FALSE(TOndalikSayi::Reelden(1e300, 2)); // more digits than a value holds
}

} // namespace
