/*
 * Checks the central bank downloader against a local HTTP server that logs each day asked for. The
 * first test runs a table of cases: each row sets the answers of some days, calls Al with a date
 * and a limit of steps back, and compares the result, the requested days and the attempt count.
 * The second binds one bulletin, reads its records through Doviz, then calls Al again on the same
 * object to bind a smaller file with odd values. The last checks the address builder alone,
 * without a server.
 */
#include "common/BicimAyarlari.h"
#include "common/Cevirmeler_Sayi.h"
#include "common/Cevirmeler_Tarih.h"
#include "common/ag/HttpIstemcisi.h"
#include "rates/Doviz_MerkezBankasi.h"
#include "tests/rates/KurSunucusu.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

enum TGunYaniti { gyDosya, gy404, gy500, gyHtml, gyBaskaKok, gySessiz };

struct TAlmaDurumu
{
    const char *Ad;
    QDate Tarih;
    QMap<QDate, TGunYaniti> Gunler; // the other days answer 404
    // Steps back allowed after the first attempt, so 20 allows 21 requests and 0 allows one.
    int GeriGun;
    bool SunucuYok;
    TMerkezBankasiSorguSonucu Beklenen;
    // In request order, newest day first. While the server runs, the length is also the expected
    // attempt count.
    QStringList BeklenenGunler;
    int BeklenenDovizSayisi;
};

// Builds the answer that a case row assigns to a day.
TTestYaniti yanit(TGunYaniti tur)
{
    switch (tur) {
    case gyDosya:
        return TTestYaniti::Metin(200, KurDosyasi(), "text/xml");
    case gy404:
        return TTestYaniti::Metin(404, "Not Found");
    case gy500:
        return TTestYaniti::Metin(500, "hata");
    case gyHtml:
        // Status 200 with unclosed tags, so the status alone cannot make the download a success.
        return TTestYaniti::Metin(200, "<html><body>Bakım çalışması", "text/html");
    case gyBaskaKok:
        // Well-formed XML that even holds a Currency element; only the root differs from the
        // Tarih_Date of a rate file.
        return TTestYaniti::Metin(200, "<?xml version=\"1.0\"?><Kurlar><Currency Kod=\"USD\"/></Kurlar>", "text/xml");
    case gySessiz: {
        // The server accepts the request but stays silent, so only the client's read time-out ends
        // the wait.
        TTestYaniti y;
        y.Sessiz = true;
        return y;
    }
    }
    return {};
}

// Lists the days a search should ask for, going back from ilk. gunler(3 March 2024, 4) gives
// 03032024, 02032024, 01032024, 29022024, crossing into the leap day.
QStringList gunler(const QDate &ilk, int adet)
{
    QStringList liste;
    for (int i = 0; i < adet; ++i)
        liste << GunMetni(ilk.addDays(-i));
    return liste;
}

} // namespace

// The search for a day's file: it starts on the day before the date, steps back only over missing pages, makes at
// most N + 1 attempts, and ends at once on any other answer. Transport failures and stalls are "no connection";
// a page that is no rate file binds nothing and is an error, not a success.
TEST(MerkezBankasiDovizKurlari, SearchStepsBackOnlyOverMissingPages)
{
    const QDate cuma(2024, 3, 1), pazartesi(2024, 3, 4);
    // For Monday 4 March the first day asked is Sunday 3 March; with 20 steps back the last is 12
    // February.
    const std::vector<TAlmaDurumu> durumlar = {
        {"saturday finds friday", QDate(2024, 3, 2), {{cuma, gyDosya}}, 20, false, dssBasarili, {u"01032024"_s}, 18},
        {"monday after a holiday friday",
         pazartesi,
         {{QDate(2024, 2, 29), gyDosya}},
         20,
         false,
         dssBasarili,
         gunler(QDate(2024, 3, 3), 4),
         18},
        {"N = 0 makes one attempt", pazartesi, {}, 0, false, dssSayfaBulunamadi, {u"03032024"_s}, 0},
        {"nothing within 21 days", pazartesi, {}, 20, false, dssSayfaBulunamadi, gunler(QDate(2024, 3, 3), 21), 0},
        {"500 does not step back",
         pazartesi,
         {{QDate(2024, 3, 3), gy500}},
         20,
         false,
         dssDigerHata,
         {u"03032024"_s},
         0},
        {"portal page with 200", pazartesi, {{QDate(2024, 3, 3), gyHtml}}, 20, false, dssDigerHata, {u"03032024"_s}, 0},
        {"XML that is no rate file",
         pazartesi,
         {{QDate(2024, 3, 3), gyBaskaKok}},
         20,
         false,
         dssDigerHata,
         {u"03032024"_s},
         0},
        {"stalled answer", pazartesi, {{QDate(2024, 3, 3), gySessiz}}, 20, false, dssInternetYok, {u"03032024"_s}, 0},
        {"no server", pazartesi, {}, 20, true, dssInternetYok, {}, 0},
    };
    for (const TAlmaDurumu &d : durumlar) {
        SCOPED_TRACE(d.Ad);
        // A fresh server per case keeps the request log and the day answers of one row out of the
        // next.
        TKurSunucusu sunucu;
        ASSERT_TRUE(sunucu.Basladi());
        for (auto it = d.Gunler.begin(); it != d.Gunler.end(); ++it)
            sunucu.Gun(it.key(), yanit(it.value()));
        TMerkezBankasiDovizKurlari kurlar;
        // The default is compared before it is replaced; without the replacement below, Al would
        // leave the local machine.
        EXPECT_EQ(kurlar.Adres, QString::fromLatin1(kMerkezBankasiVarsayilanAdresi));
        kurlar.Adres = sunucu.Adres();
        // Stopped only after its address was taken, so the client has a well-formed address where
        // nothing answers.
        if (d.SunucuYok)
            sunucu.Sunucu.Durdur();
        // The same values the database fixture stores as connection and read time-outs, in
        // milliseconds. Together they make 2400, which stays under the 3000 allowed below.
        kurlar.Istemci().ZamanAsimlari = {2000, 400};
        QElapsedTimer sure;
        sure.start();
        EXPECT_EQ(kurlar.Al(d.Tarih, d.GeriGun), d.Beklenen) << kurlar.HataMetni().toStdString();
        EXPECT_LT(sure.elapsed(), 3000);
        EXPECT_EQ(sunucu.Istenenler, d.BeklenenGunler);
        // A refused connection still counts as an attempt, although the server logs no request.
        EXPECT_EQ(kurlar.DenemeSayisi(), d.SunucuYok ? 1 : int(d.BeklenenGunler.size()));
        EXPECT_EQ(kurlar.DovizSayisi(), d.BeklenenDovizSayisi);
        EXPECT_EQ(kurlar.HataMetni().isEmpty(), d.Beklenen == dssBasarili);
    }
}

// The currencies of a file: every field of the record, lookups by code in any case, blank and missing rates as 0
// whatever the user's decimal separator, names falling back to the code; nothing bound gives empty records.
TEST(MerkezBankasiDovizKurlari, CurrenciesAreReadFromTheFile)
{
    TKurSunucusu sunucu;
    ASSERT_TRUE(sunucu.Basladi());
    sunucu.DosyaGunu(QDate(2024, 3, 1));
    TMerkezBankasiDovizKurlari kurlar;
    // The extra slash must not end up doubled in the request, because the server compares the
    // whole path and answers 400 to a different one.
    kurlar.Adres = sunucu.Adres() + u"/"_s;
    EXPECT_EQ(kurlar.DovizSayisi(), 0);
    EXPECT_EQ(kurlar.Doviz(0).Kod, QString());
    EXPECT_EQ(kurlar.Tarih(), SifirTarih());
    EXPECT_EQ(kurlar.BultenNo(), QString());
    ASSERT_EQ(kurlar.Al(QDate(2024, 3, 2), 20), dssBasarili);

    // The separator is a program-wide setting; it is put back after the loop so that later tests
    // see the old value.
    const QChar oncekiAyrac = BicimAyarlari().OndalikAyraci;
    for (const QChar ayrac : {u',', u'.'}) {
        SCOPED_TRACE(QString(ayrac).toStdString());
        BicimAyarlari().OndalikAyraci = ayrac;
        struct TDovizDurumu
        {
            QString Kod;
            int Birim;
            QString Adi;
            // 31.1234 is expected as 311234. Rates stay per Birim units and are not divided: JPY
            // 207002 means 20.7002 for 100 yen.
            qint64 Alis, Satis, EfektifAlis, EfektifSatis; // ten-thousandths
        };
        const std::vector<TDovizDurumu> durumlar = {
            {u"USD"_s, 1, u"ABD DOLARI"_s, 311234, 311795, 311016, 312263},
            {u"usd"_s, 1, u"ABD DOLARI"_s, 311234, 311795, 311016, 312263},
            {u"JPY"_s, 100, u"JAPON YENİ"_s, 207002, 208373, 205553, 209153},
            {u"SAR"_s, 1, u"SUUDİ ARABİSTAN RİYALİ"_s, 82995, 83144, 81679, 83768},
            {u"KWD"_s, 1, u"KUVEYT DİNARI"_s, 1008743, 1021948, 993612, 1029616},
            {u"IRR"_s, 100, u"İRAN RİYALİ"_s, 734, 744, 0, 0},     // empty banknote rates
            {u"PKR"_s, 1, u"PAKİSTAN RUPİSİ"_s, 1110, 1118, 0, 0}, // no banknote elements
        };
        for (const TDovizDurumu &d : durumlar) {
            SCOPED_TRACE(d.Kod.toStdString());
            const TMerkezBankasiDovizBilgisi b = kurlar.Doviz(d.Kod);
            EXPECT_EQ(b.Kod, d.Kod.toUpper());
            // Kept as text in the month-first form, so this is 1 March, the day Tarih() returns as
            // a date.
            EXPECT_EQ(b.SorguTarihi, u"03/01/2024"_s);
            EXPECT_EQ(b.DovizAdi, d.Adi);
            EXPECT_EQ(b.DovizAdi_Ingilizce, d.Kod.toUpper());
            EXPECT_EQ(b.Birim, d.Birim);
            EXPECT_EQ(b.Alis.Ham(), d.Alis);
            EXPECT_EQ(b.Satis.Ham(), d.Satis);
            EXPECT_EQ(b.EfektifAlis.Ham(), d.EfektifAlis);
            EXPECT_EQ(b.EfektifSatis.Ham(), d.EfektifSatis);
        }
    }
    BicimAyarlari().OndalikAyraci = oncekiAyrac;
    EXPECT_EQ(kurlar.DovizSayisi(), 18);
    EXPECT_EQ(kurlar.Doviz(0).Kod, u"USD"_s);
    EXPECT_EQ(kurlar.Doviz(17).Kod, u"PKR"_s);
    // Indexes run from 0 to 17; one past the end gives an empty record instead of failing.
    EXPECT_EQ(kurlar.Doviz(18).Kod, QString());
    EXPECT_EQ(kurlar.Doviz(u"XAU"_s).Kod, QString());
    EXPECT_EQ(kurlar.Tarih(), QDate(2024, 3, 1));
    EXPECT_EQ(kurlar.BultenNo(), u"2024/43"_s);

    // Names left blank fall back to the code, a blank unit is 0, the file's declared encoding is honoured; a rate
    // that is no amount raises.
    sunucu.Gun(QDate(2024, 3, 4), TTestYaniti::Metin(200,
                                                     R"(<?xml version="1.0" encoding="ISO-8859-9"?>
<Tarih_Date Tarih="04.03.2024" Date="03/04/2024" Bulten_No="2024/44">
  <Currency Kod="XDR"><Unit> </Unit><Isim>  </Isim><ForexBuying> 36.1234 </ForexBuying></Currency>
  <Currency Kod="ESK" CurrencyCode="OLD"><Unit>1</Unit><Isim>)"
                                                     "\xDE"
                                                     R"(EY</Isim></Currency>
  <Currency Kod="BAD"><Unit>1</Unit><ForexBuying>36,12</ForexBuying></Currency>
</Tarih_Date>)",
                                                     "text/xml"));
    // Reusing the object must replace the first bulletin. No step back is needed, since the day
    // before 5 March is the day just set.
    ASSERT_EQ(kurlar.Al(QDate(2024, 3, 5), 0), dssBasarili);
    EXPECT_EQ(kurlar.Tarih(), QDate(2024, 3, 4));
    const TMerkezBankasiDovizBilgisi xdr = kurlar.Doviz(0);
    EXPECT_EQ(xdr.DovizAdi, u"XDR"_s);
    EXPECT_EQ(xdr.DovizAdi_Ingilizce, u"XDR"_s);
    EXPECT_EQ(xdr.Birim, 0);
    EXPECT_EQ(xdr.Alis.Ham(), 361234);
    EXPECT_EQ(xdr.Satis.Ham(), 0);
    // The single byte DE is Ş in ISO-8859-9; read as Latin-1 it would be Þ.
    EXPECT_EQ(kurlar.Doviz(1).DovizAdi, u"ŞEY"_s);
    // CurrencyCode wins over Kod here; XDR above has no CurrencyCode and gets its Kod.
    EXPECT_EQ(kurlar.Doviz(1).DovizAdi_Ingilizce, u"OLD"_s);
    // The comma in 36,12 raises when the record is read, not in Al, so the other two records of
    // the file remain readable.
    EXPECT_THROW(kurlar.Doviz(2), VariantDonusumHatasi);
    EXPECT_THROW(kurlar.Doviz(u"bad"_s), VariantDonusumHatasi);
}

// The folder is year then month, the file name day, month, year. Outer spaces and a final slash in
// the base address make no difference.
TEST(MerkezBankasiDovizKurlari, DayAddressesFollowTheFixedLayout)
{
    EXPECT_EQ(MerkezBankasiGunAdresi(u"https://www.tcmb.gov.tr/"_s, QDate(2024, 2, 29)),
              u"https://www.tcmb.gov.tr/kurlar/202402/29022024.xml"_s);
    EXPECT_EQ(MerkezBankasiGunAdresi(u" http://127.0.0.1:8080 "_s, QDate(2023, 12, 31)),
              u"http://127.0.0.1:8080/kurlar/202312/31122023.xml"_s);
}
