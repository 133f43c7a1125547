#include "common/Cevirmeler_Tarih.h"
#include "rates/DovizKurlari.h"
#include "rates/Servisler.h"
#include "tests/rates/KurSunucusu.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QDate kCuma(2024, 3, 1);
const QDate kPazartesi(2024, 3, 4);

QDateTime gece(const QDate &gun)
{
    return QDateTime(gun, QTime(0, 0));
}

} // namespace

class DovizKuruTesti : public KurVeritabaniTesti
{
protected:
    void SetUp() override
    {
        KurVeritabaniTesti::SetUp();
        DovizServisleri().DovizKuruEksikOlayi = [this](const QString &mesaj) { Bildirimler << mesaj; };
    }
    void TearDown() override
    {
        DovizServisleri().DovizKuruEksikOlayi = nullptr;
        KurVeritabaniTesti::TearDown();
    }
    QStringList Bildirimler;
};

// The local currency, an empty code or an empty date are 1 without a query or a download.
TEST_F(DovizKuruTesti, LocalCurrencyAndEmptyArgumentsGiveOne)
{
    Kurlar.DosyaGunu(kCuma);
    struct TDurum
    {
        QString Kod;
        QDateTime Tarih;
    };
    for (const TDurum &d : std::vector<TDurum>{{u"TL"_s, gece(kPazartesi)},
                                               {QString(), gece(kPazartesi)},
                                               {u"USD"_s, gece(SifirTarih())},
                                               {u"USD"_s, QDateTime()}}) {
        SCOPED_TRACE(d.Kod.toStdString());
        EXPECT_EQ(DovizKuruBul(d.Kod, kcDovizAlis, d.Tarih), 1.0);
    }
    EXPECT_TRUE(Kurlar.Istenenler.isEmpty());
    EXPECT_EQ(KurSayisi(), 0);
    EXPECT_TRUE(Bildirimler.isEmpty());
}

// A Monday with nothing stored: one download stores every currency of Friday's bulletin under Monday's date, with
// Friday as the publication date and long names cut to the column; each of the ten kinds reads its own column,
// and the next currency of the day needs no download. A kind without a rate is 0 and the gap is told.
TEST_F(DovizKuruTesti, AMissingDayIsDownloadedOnceAndStoredWhole)
{
    Kurlar.DosyaGunu(kCuma);
    QString eksik = u"önceki"_s;
    EXPECT_DOUBLE_EQ(DovizKuruBul(u"USD"_s, kcDovizAlis, gece(kPazartesi), &eksik), 31.1234);
    EXPECT_TRUE(eksik.isEmpty());
    EXPECT_EQ(Kurlar.Istenenler, (QStringList{u"03032024"_s, u"02032024"_s, u"01032024"_s}));
    EXPECT_EQ(KurSayisi(), 18);
    EXPECT_EQ(KurSayisi(u"TARIH = '2024-03-04' AND YAYIM_TARIHI = '2024-03-01' AND YIL = 2024"_s), 18);
    EXPECT_EQ(Tek(u"SELECT DOVIZ_CINSI_ACIKLAMA FROM KURLAR WHERE DOVIZ_CINSI = 'SAR'"_s).toString(),
              u"SUUDİ ARABİSTAN"_s);
    EXPECT_EQ(Tek(u"SELECT DOVIZ_CINSI_ACIKLAMA FROM KURLAR WHERE DOVIZ_CINSI = 'GBP'"_s).toString(),
              u"İNGİLİZ STERLİN"_s);
    // The user's own rates of a pair are typed on the screen; a stored row carries them.
    Calistir(u"UPDATE KURLAR SET OZEL2_SATIS = 32.5 WHERE DOVIZ_CINSI = 'USD'"_s);

    struct TCinsDurumu
    {
        TKurCinsleri Cins;
        QString Kod;
        double Beklenen;
    };
    const std::vector<TCinsDurumu> durumlar = {
        {kcDovizAlis, u"EUR"_s, 33.6730},    {kcDovizSatis, u"EUR"_s, 33.7337}, {kcEfektifAlis, u"EUR"_s, 33.6494},
        {kcEfektifSatis, u"EUR"_s, 33.7843}, {kcOzel1Alis, u"USD"_s, 0},        {kcOzel1Satis, u"USD"_s, 0},
        {kcOzel2Alis, u"USD"_s, 0},          {kcOzel2Satis, u"USD"_s, 32.5},    {kcOzel3Alis, u"USD"_s, 0},
        {kcOzel3Satis, u"USD"_s, 0},         {kcEfektifAlis, u"IRR"_s, 0},      {kcDovizSatis, u"JPY"_s, 20.8373},
    };
    for (const TCinsDurumu &d : durumlar) {
        SCOPED_TRACE(KurCinsiAdi(d.Cins).toStdString() + " " + d.Kod.toStdString());
        Bildirimler.clear();
        EXPECT_DOUBLE_EQ(DovizKuruBul(d.Kod, d.Cins, gece(kPazartesi), &eksik), d.Beklenen);
        EXPECT_EQ(eksik.isEmpty(), d.Beklenen != 0);
        EXPECT_EQ(Bildirimler.size(), d.Beklenen != 0 ? 0 : 1);
        if (d.Beklenen == 0) {
            EXPECT_TRUE(eksik.contains(d.Kod) && eksik.contains(u"04.03.2024"_s) && eksik.contains(KurCinsiAdi(d.Cins)))
                << eksik.toStdString();
            EXPECT_EQ(Bildirimler.value(0), eksik);
        }
    }
    EXPECT_EQ(Kurlar.Istenenler.size(), 3);
    EXPECT_EQ(KurSayisi(), 18);
}

// What a later download does to rows already there: rows without central-bank rates are filled and keep the
// user's own rates, rows with any central-bank rate stay as they are, and a currency the file lacks keeps its row.
TEST_F(DovizKuruTesti, ADownloadFillsOnlyRowsWithoutCentralBankRates)
{
    Kurlar.DosyaGunu(kCuma);
    Calistir(
        u"INSERT INTO KURLAR (TARIH, YIL, DOVIZ_CINSI, DOVIZ_CINSI_ACIKLAMA, TCMB_DOVIZ_ALIS, TCMB_DOVIZ_SATIS, "
        "TCMB_EFEKTIF_ALIS, TCMB_EFEKTIF_SATIS, OZEL1_ALIS) VALUES ('2024-03-04', 2024, 'USD', 'ELLE', 0, 0, 0, 0, "
        "30.5)"_s);
    Calistir(u"INSERT INTO KURLAR (TARIH, YIL, DOVIZ_CINSI, DOVIZ_CINSI_ACIKLAMA, TCMB_DOVIZ_ALIS, OZEL1_ALIS) "
             "VALUES ('2024-03-04', 2024, 'EUR', 'DUZELTILDI', 40, 41)"_s);
    Calistir(
        u"INSERT INTO KURLAR (TARIH, YIL, DOVIZ_CINSI, TCMB_DOVIZ_ALIS) VALUES ('2024-03-04', 2024, 'XAU', 2500)"_s);
    QString hata;
    ASSERT_TRUE(MerkezBankasiKurlariniKaydet(gece(kPazartesi), &hata)) << hata.toStdString();
    EXPECT_TRUE(hata.isEmpty());

    const auto satir = [this](const char *kod) {
        return Satirlar(u"SELECT DOVIZ_CINSI_ACIKLAMA, TCMB_DOVIZ_ALIS, TCMB_EFEKTIF_SATIS, OZEL1_ALIS, YAYIM_TARIHI "
                        "FROM KURLAR WHERE DOVIZ_CINSI = '"_s +
                        QLatin1StringView(kod) + u"'"_s);
    };
    const auto usd = satir("USD");
    ASSERT_EQ(usd.size(), 1);
    EXPECT_EQ(usd[0][0].toString(), u"ABD DOLARI"_s);
    EXPECT_EQ(usd[0][1].value<Currency>().Ham(), 311234);
    EXPECT_EQ(usd[0][2].value<Currency>().Ham(), 312263);
    EXPECT_EQ(usd[0][3].value<Currency>().Ham(), 305000);
    EXPECT_EQ(usd[0][4].toDate(), kCuma);
    const auto eur = satir("EUR");
    ASSERT_EQ(eur.size(), 1);
    EXPECT_EQ(eur[0][0].toString(), u"DUZELTILDI"_s);
    EXPECT_EQ(eur[0][1].value<Currency>().Ham(), 400000);
    EXPECT_TRUE(eur[0][4].isNull());
    EXPECT_EQ(satir("XAU").size(), 1);
    EXPECT_EQ(KurSayisi(), 19);
}

// Every way a download can fail stores nothing and answers false with the reason; the lookup then gives 0 and
// tells the gap. A date after today goes to no server at all, and a stalled server ends within its time-out.
TEST_F(DovizKuruTesti, FailedDownloadsStoreNothingAndReportTheGap)
{
    enum TSunucu { sHep404, sHata500, sHtml, sBosDosya, sVarlikBombasi, sSessiz, sKapali };
    struct TDurum
    {
        const char *Ad;
        TSunucu Sunucu;
        QDateTime Tarih;
        int BeklenenIstek;
        const char *Neden = ""; // part of the error
    };
    const QDateTime yarin = gece(QDate::currentDate().addDays(1));
    const QDateTime bugunOgleden = QDateTime(QDate::currentDate(), QTime(12, 0));
    const std::vector<TDurum> durumlar = {
        {"no file within 21 days", sHep404, gece(kPazartesi), 21},
        {"server error", sHata500, gece(kPazartesi), 1},
        {"portal page", sHtml, gece(kPazartesi), 1},
        {"file without currencies", sBosDosya, gece(kPazartesi), 1},
        {"entities expanding to 10 MB", sVarlikBombasi, gece(kPazartesi), 1, "varlıklar açılınca"},
        {"stalled server", sSessiz, gece(kPazartesi), 1},
        {"no server", sKapali, gece(kPazartesi), 0},
        {"tomorrow", sHata500, yarin, 0},
        {"later today", sHata500, bugunOgleden, 0},
    };
    for (const TDurum &d : durumlar) {
        SCOPED_TRACE(d.Ad);
        Kurlar.Istenenler.clear();
        Kurlar.Gunler.clear();
        Kurlar.Sunucu.Baslat();
        const QString adres = Kurlar.Adres();
        switch (d.Sunucu) {
        case sHep404:
            Kurlar.Varsayilan = TTestYaniti::Metin(404, "Not Found");
            break;
        case sHata500:
            Kurlar.Varsayilan = TTestYaniti::Metin(500, "hata");
            break;
        case sHtml:
            Kurlar.Varsayilan = TTestYaniti::Metin(200, "<html>Bakım</html>", "text/html");
            break;
        case sBosDosya:
            Kurlar.Varsayilan = TTestYaniti::Metin(
                200, "<Tarih_Date Tarih=\"01.03.2024\" Date=\"03/01/2024\" Bulten_No=\"2024/43\"/>", "text/xml");
            break;
        case sVarlikBombasi:
            // one long entity, many times: a currency name of 10 MB
            Kurlar.Varsayilan = TTestYaniti::Metin(
                200,
                "<!DOCTYPE Tarih_Date [<!ENTITY e \"" + QByteArray(50000, 'x') +
                    "\">]><Tarih_Date Tarih=\"01.03.2024\" Date=\"03/01/2024\" Bulten_No=\"2024/43\"><Currency "
                    "CrossOrder=\"0\" Kod=\"USD\" CurrencyCode=\"USD\"><Unit>1</Unit><Isim>" +
                    QByteArray("&e;").repeated(200) +
                    "</Isim><ForexBuying>31.1234</ForexBuying></Currency></Tarih_Date>",
                "text/xml");
            break;
        case sSessiz:
            Kurlar.Varsayilan = TTestYaniti();
            Kurlar.Varsayilan.Sessiz = true;
            break;
        case sKapali:
            Kurlar.Sunucu.Durdur();
            break;
        }
        // The server restarts on another port: point the setting at it again.
        Calistir(u"UPDATE YON_AYARLAR SET AYAR_DEGERI = '%1' WHERE AYAR_KODU = 'ayrTCMBKurAdresi'"_s.arg(adres));

        QElapsedTimer sure;
        sure.start();
        QString hata;
        EXPECT_FALSE(MerkezBankasiKurlariniKaydet(d.Tarih, &hata));
        EXPECT_FALSE(hata.isEmpty());
        EXPECT_TRUE(hata.contains(QString::fromUtf8(d.Neden))) << hata.toStdString();
        Bildirimler.clear();
        QString eksik;
        EXPECT_EQ(DovizKuruBul(u"USD"_s, kcDovizSatis, d.Tarih, &eksik), 0.0);
        EXPECT_TRUE(eksik.contains(hata)) << eksik.toStdString() << " / " << hata.toStdString();
        EXPECT_EQ(Bildirimler, QStringList{eksik});
        EXPECT_LT(sure.elapsed(), 5000);
        EXPECT_EQ(Kurlar.Istenenler.size(), 2 * d.BeklenenIstek);
        EXPECT_EQ(KurSayisi(), 0);
    }
}
