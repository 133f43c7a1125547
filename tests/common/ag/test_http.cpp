#include "common/ag/HttpIstemcisi.h"
#include "common/ag/Servisler.h"
#include "tests/support/TestSunucu.h"

#include <QElapsedTimer>
#include <QSslCertificate>
#include <QSslKey>
#include <QTimer>
#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

// A throw-away self-signed certificate for 127.0.0.1, trusted by nobody.
const QByteArray kSertifika = R"(-----BEGIN CERTIFICATE-----
MIIBkTCCATagAwIBAgIUN7uVNfZsb4UIQSaxgKa4iH1AHZMwCgYIKoZIzj0EAwIw
FDESMBAGA1UEAwwJMTI3LjAuMC4xMCAXDTI2MTIyNzE1NTIyN1oYDzIxMjYxMjAz
MTU1MjI3WjAUMRIwEAYDVQQDDAkxMjcuMC4wLjEwWTATBgcqhkjOPQIBBggqhkjO
PQMBBwNCAARbcnfpgaprY5uYCKrVAK1e+iAWg0eWrviVCA1TdB+BDmrBtbLhCJ2i
JRS51DQZEd9r8gf6Wd3hNxbcK4UnUiJko2QwYjAdBgNVHQ4EFgQUaLXqeXnF97Je
sPepm8iYxEvCQe8wHwYDVR0jBBgwFoAUaLXqeXnF97JesPepm8iYxEvCQe8wDwYD
VR0TAQH/BAUwAwEB/zAPBgNVHREECDAGhwR/AAABMAoGCCqGSM49BAMCA0kAMEYC
IQCFAL5oTdbRbjIicpzZ96bYNfjhiJzJKXz2MHAN50N52QIhALQxBfAJ7VlhG/UU
wPjA7VGd0HxV6xlXqeNRn3utcSJr
-----END CERTIFICATE-----
)";
const QByteArray kAnahtar = R"(-----BEGIN PRIVATE KEY-----
MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQgYNzqk/m4GLLU9pqY
KJ7zG1W6Kh+8DwFZHTLElzztQmqhRANCAARbcnfpgaprY5uYCKrVAK1e+iAWg0eW
rviVCA1TdB+BDmrBtbLhCJ2iJRS51DQZEd9r8gf6Wd3hNxbcK4UnUiJk
-----END PRIVATE KEY-----
)";

// A port on 127.0.0.1 that nobody listens on.
quint16 kapaliPort()
{
    TTestSunucu s;
    EXPECT_TRUE(s.Baslat());
    return s.Port();
}

enum TSunucuTuru { stNormal, stSessiz, stTls, stKapali };

struct THttpDurumu
{
    const char *Ad;
    TSunucuTuru Sunucu;
    QByteArray Yol;
    THttpZamanAsimlari ZamanAsimi;
    bool Yonlendirme;
    THttpSonucTuru BeklenenTur;
    int BeklenenDurum;
    QByteArray BeklenenGovde;
    QByteArray BeklenenSonYol; // empty: the path asked for
    int BeklenenIstek;         // requests the server read
};

} // namespace

// Every way a call can end, against a real server on the loopback: the result kind, the status, the body, where it
// ended and how many requests reached the server. Stalls end within their time-outs.
TEST(HttpIstemcisi, CallsEndAsTheServerAnswersOrStalls)
{
    const THttpZamanAsimlari uzun{10000, 10000};
    const THttpZamanAsimlari kisaOkuma{10000, 300};
    const THttpZamanAsimlari kisaBaglanti{300, 10000};
    const std::vector<THttpDurumu> durumlar = {
        {"200", stNormal, "/metin", uzun, true, hsBasarili, 200, "merhaba", {}, 1},
        {"redirect followed", stNormal, "/eski", uzun, true, hsBasarili, 200, "merhaba", "/metin", 2},
        {"redirect not followed", stNormal, "/eski", uzun, false, hsDurumHatasi, 302, {}, {}, 1},
        {"404", stNormal, "/yok", uzun, true, hsDurumHatasi, 404, "Not Found", {}, 1},
        {"500 keeps its body", stNormal, "/hata", uzun, true, hsDurumHatasi, 500, "patladı", {}, 1},
        {"answer later than the read time-out", stNormal, "/yavas", kisaOkuma, true, hsZamanAsimi, -1, {}, {}, 1},
        {"request read, no answer", stNormal, "/sessiz", kisaOkuma, true, hsZamanAsimi, -1, {}, {}, 1},
        {"no listener", stKapali, "/metin", uzun, true, hsBaglantiHatasi, -1, {}, {}, 0},
        {"TLS handshake never answered", stSessiz, "/metin", kisaBaglanti, true, hsZamanAsimi, -1, {}, {}, 0},
        {"untrusted certificate", stTls, "/metin", uzun, true, hsTlsHatasi, -1, {}, {}, 0},
    };
    for (const THttpDurumu &d : durumlar) {
        SCOPED_TRACE(d.Ad);
        TTestSunucu sunucu;
        QString adres;
        switch (d.Sunucu) {
        case stNormal:
            ASSERT_TRUE(sunucu.Baslat());
            break;
        case stSessiz:
            ASSERT_TRUE(sunucu.Baslat(true));
            break;
        case stTls:
            ASSERT_TRUE(sunucu.TlsIleBaslat(QSslCertificate(kSertifika), QSslKey(kAnahtar, QSsl::Ec)));
            break;
        case stKapali:
            adres = u"http://127.0.0.1:%1"_s.arg(kapaliPort()) + QString::fromLatin1(d.Yol);
            break;
        }
        if (adres.isEmpty())
            adres = (d.Sunucu == stSessiz ? u"https://127.0.0.1:%1"_s.arg(sunucu.Port()) : sunucu.Adres()) +
                    QString::fromLatin1(d.Yol);
        sunucu.Ekle("GET", "/metin", TTestYaniti::Metin(200, "merhaba"));
        sunucu.Ekle("GET", "/eski", TTestYaniti::Yonlendir(302, "/metin"));
        sunucu.Ekle("GET", "/hata", TTestYaniti::Metin(500, "patladı"));
        TTestYaniti yavas = TTestYaniti::Metin(200, "geç");
        yavas.Gecikme = 3000;
        sunucu.Ekle("GET", "/yavas", yavas);
        TTestYaniti sessiz;
        sessiz.Sessiz = true;
        sunucu.Ekle("GET", "/sessiz", sessiz);

        THttpIstemcisi istemci;
        istemci.ZamanAsimlari = d.ZamanAsimi;
        istemci.YonlendirmeIzinli = d.Yonlendirme;
        QElapsedTimer sure;
        sure.start();
        const THttpSonucu sonuc = istemci.Get(QUrl(adres));
        EXPECT_LT(sure.elapsed(), 2500);
        EXPECT_EQ(sonuc.Tur, d.BeklenenTur) << sonuc.HataMetni.toStdString();
        EXPECT_EQ(sonuc.Durum, d.BeklenenDurum);
        EXPECT_EQ(sonuc.Govde, d.BeklenenGovde);
        EXPECT_EQ(sonuc.SonAdres.path().toLatin1(), d.BeklenenSonYol.isEmpty() ? d.Yol : d.BeklenenSonYol);
        EXPECT_EQ(sunucu.Istekler.size(), d.BeklenenIstek);
        EXPECT_EQ(sonuc.Basarili(), sonuc.HataMetni.isEmpty());
        EXPECT_FALSE(istemci.Calisiyor());
    }
}

// A waiting call ends as cancelled at once, whether the cancel comes from the polled check or from Iptal.
TEST(HttpIstemcisi, ACancelEndsAWaitingCall)
{
    TTestSunucu sunucu;
    ASSERT_TRUE(sunucu.Baslat());
    TTestYaniti sessiz;
    sessiz.Sessiz = true;
    sunucu.Ekle("GET", "/sessiz", sessiz);

    for (const bool yoklamayla : {true, false}) {
        SCOPED_TRACE(yoklamayla ? "polled check" : "Iptal");
        THttpIstemcisi istemci;
        istemci.ZamanAsimlari = {10000, 10000};
        QElapsedTimer sure;
        sure.start();
        if (yoklamayla)
            istemci.IptalKontrolu = [&sure] { return sure.elapsed() > 200; };
        else
            QTimer::singleShot(200, &istemci, [&istemci] { istemci.Iptal(); });
        const THttpSonucu sonuc = istemci.Get(QUrl(sunucu.Adres(u"/sessiz"_s)));
        EXPECT_EQ(sonuc.Tur, hsIptal);
        EXPECT_EQ(sonuc.Durum, -1);
        EXPECT_LT(sure.elapsed(), 2000);
        EXPECT_FALSE(istemci.Calisiyor());
    }
}

// The made client looks like the browser, asks for its character set, keeps the server's cookies for its next
// call, sends the bound request's body and takes its time-outs from the settings.
TEST(HttpIstemcisi, MadeClientSendsWhatTheServicesExpect)
{
    TTestSunucu sunucu;
    ASSERT_TRUE(sunucu.Baslat());
    TTestYaniti girdi = TTestYaniti::Metin(200, "tamam");
    girdi.Basliklar.append({QByteArray("Set-Cookie"), QByteArray("oturum=abc123; Path=/")});
    sunucu.Ekle("GET", "/giris", girdi);
    sunucu.Ekle("POST", "/veri", [](const TTestIstegi &istek) {
        return TTestYaniti::Metin(200, "{\"alindi\":\"" + istek.Govde + "\"}", "application/json");
    });

    AgServisleri().HttpAyarOku = [](const QString &kod) -> QVariant {
        if (kod == QLatin1StringView(kHttpOkumaZamanAsimiAyari))
            return u"1234"_s;
        if (kod == QLatin1StringView(kHttpBaglantiZamanAsimiAyari))
            return u"bozuk"_s; // unreadable: the built-in value stays
        return QVariant();
    };
    THttpIstemcisi *istemci = HttpIstemcisiOlustur(u"utf-8"_s);
    AgServisleri().HttpAyarOku = [](const QString &) -> QVariant { throw std::runtime_error("veritabanı yok"); };
    const THttpZamanAsimlari hatadaVarsayilan = HttpZamanAsimlariniOku();
    AgServisleri().HttpAyarOku = nullptr;
    EXPECT_EQ(istemci->ZamanAsimlari.Okuma, 1234);
    EXPECT_EQ(istemci->ZamanAsimlari.Baglanti, THttpZamanAsimlari().Baglanti);
    EXPECT_EQ(hatadaVarsayilan.Okuma, THttpZamanAsimlari().Okuma);

    QString metin;
    HttpGetMetin(istemci, sunucu.Adres(u"/giris"_s), metin);
    EXPECT_EQ(metin, u"tamam\n"_s);
    istemci->Istek.FormAlaniEkle(u"ad"_s, u"Çağrı & Şükrü"_s);
    HttpPostMetin(istemci, sunucu.Adres(u"/veri"_s), metin);
    ASSERT_EQ(sunucu.Istekler.size(), 2);
    const TTestIstegi &ilk = sunucu.Istekler.at(0);
    const TTestIstegi &ikinci = sunucu.Istekler.at(1);
    EXPECT_EQ(ilk.Baslik("User-Agent"), HttpTarayiciKullaniciAraci);
    EXPECT_EQ(ilk.Baslik("Accept-Charset"), "utf-8");
    EXPECT_TRUE(ilk.Baslik("Cookie").isEmpty());
    EXPECT_EQ(ikinci.Baslik("Cookie"), "oturum=abc123");
    EXPECT_EQ(ikinci.Yontem, "POST");
    EXPECT_EQ(ikinci.Govde, "ad=%C3%87a%C4%9Fr%C4%B1%20%26%20%C5%9E%C3%BCkr%C3%BC");
    EXPECT_EQ(ikinci.Baslik("Content-Type"), "application/x-www-form-urlencoded; charset=utf-8");
    EXPECT_EQ(metin, u"{\"alindi\":\"ad=%C3%87a%C4%9Fr%C4%B1%20%26%20%C5%9E%C3%BCkr%C3%BC\"}\n"_s);
    HttpIstemcisiniSerbestBirak(istemci);
    EXPECT_EQ(istemci, nullptr);
    HttpIstemcisiniSerbestBirak(istemci);
}

// The text readers: lines end in a line break whatever the server used, the answer's own character set decodes
// the body, and a failed call raises with the text left empty. Without a client nothing is sent.
TEST(HttpIstemcisi, TextReadersGiveLinesOrRaise)
{
    TTestSunucu sunucu;
    ASSERT_TRUE(sunucu.Baslat());
    sunucu.Ekle("GET", "/satirlar", TTestYaniti::Metin(200, "bir\r\niki\rüç\n\ndört"));
    sunucu.Ekle("GET", "/turkce", TTestYaniti::Metin(200, "\xFE\xF0\xFD", "text/plain; charset=ISO-8859-9"));
    sunucu.Ekle("GET", "/bos", TTestYaniti::Metin(200, ""));
    sunucu.Ekle("GET", "/hata", TTestYaniti::Metin(500, "iç hata"));

    struct TMetinDurumu
    {
        const char *Yol;
        QString Beklenen;
        std::optional<int> HataDurumu;
    };
    const std::vector<TMetinDurumu> durumlar = {
        {"/satirlar", u"bir\niki\nüç\n\ndört\n"_s, {}},
        {"/turkce", u"şğı\n"_s, {}},
        {"/bos", QString(), {}},
        {"/hata", QString(), 500},
        {"/yok", QString(), 404},
    };
    THttpIstemcisi *istemci = HttpIstemcisiOlustur(u"utf-8"_s);
    for (const TMetinDurumu &d : durumlar) {
        SCOPED_TRACE(d.Yol);
        QString metin = u"eski"_s;
        try {
            HttpGetMetin(istemci, sunucu.Adres(QString::fromLatin1(d.Yol)), metin);
            EXPECT_FALSE(d.HataDurumu.has_value());
        } catch (const THttpHatasi &hata) {
            ASSERT_TRUE(d.HataDurumu.has_value()) << hata.what();
            EXPECT_EQ(hata.Tur, hsDurumHatasi);
            EXPECT_EQ(hata.Durum, *d.HataDurumu);
        }
        EXPECT_EQ(metin, d.Beklenen);
    }
    HttpIstemcisiniSerbestBirak(istemci);

    const qsizetype onceki = sunucu.Istekler.size();
    QString metin = u"eski"_s;
    HttpGetMetin(nullptr, sunucu.Adres(u"/satirlar"_s), metin);
    EXPECT_TRUE(metin.isEmpty());
    EXPECT_EQ(sunucu.Istekler.size(), onceki);

    // Only web addresses are fetched: never a local file.
    THttpIstemcisi yerel;
    for (const char *adres : {"file:///etc/passwd", "data:text/plain,gizli", "ftp://127.0.0.1/x", "yol/dosya"})
        EXPECT_EQ(yerel.Get(QUrl(QString::fromLatin1(adres))).Tur, hsGecersizAdres) << adres;
}

namespace {

struct TSinirDurumu
{
    const char *Ad;
    TTestYaniti Yanit;
    qint64 Sinir;
    THttpZamanAsimlari ZamanAsimi;
    THttpSonucTuru BeklenenTur;
    const char *Metinde; // in the message; empty for a success
};

TTestYaniti uretilen(qint64 bayt, bool uzunlukYok)
{
    TTestYaniti y = TTestYaniti::Metin(200, {}, "application/pdf");
    y.UretilenGovde = bayt;
    y.UzunlukYok = uzunlukYok;
    return y;
}

} // namespace

// Hostile answers end at their bounds with a Turkish message naming the bound: a body claimed or found larger
// than the call takes (made lazily by the server, never held whole), a compressed body that inflates past it,
// and a body that trickles a byte at a time past the whole call's deadline while the silence timer never fires.
TEST(HttpIstemcisi, AnswersEndAtTheirBounds)
{
    const qint64 ikiGb = qint64(2) << 30;
    const THttpZamanAsimlari uzun{10000, 60000, 600000};
    TTestYaniti bomba = TTestYaniti::Metin(200, qCompress(QByteArray(20 << 20, '\0'), 9).mid(4), "application/json");
    bomba.Basliklar.append({QByteArray("Content-Encoding"), QByteArray("deflate")});
    TTestYaniti damla = TTestYaniti::Metin(200, {}, "application/json");
    damla.UretilenGovde = 1000000;
    damla.DamlaAraligi = 20;
    const std::vector<TSinirDurumu> durumlar = {
        {"2 GB announced", uretilen(ikiGb, false), kHttpYanitGovdeSiniri, uzun, hsBoyutAsimi, "(8 MB)"},
        {"2 GB without a length", uretilen(ikiGb, true), kHttpYanitGovdeSiniri, uzun, hsBoyutAsimi, "(8 MB)"},
        {"200 MB document", uretilen(200 << 20, true), kHttpBelgeGovdeSiniri, uzun, hsBoyutAsimi, "(64 MB)"},
        {"compressed bomb", bomba, kHttpYanitGovdeSiniri, uzun, hsBoyutAsimi, "(8 MB)"},
        {"exactly the bound", uretilen(4096, true), 4096, uzun, hsBasarili, ""},
        {"a byte past the bound", uretilen(4097, true), 4096, uzun, hsBoyutAsimi, "(4 KB)"},
        {"one byte at a time",
         damla,
         kHttpYanitGovdeSiniri,
         {10000, 60000, 300},
         hsZamanAsimi,
         "toplam süre (300 milisaniye)"},
    };
    for (const TSinirDurumu &d : durumlar) {
        SCOPED_TRACE(d.Ad);
        TTestSunucu sunucu;
        ASSERT_TRUE(sunucu.Baslat());
        sunucu.Ekle("GET", "/yanit", d.Yanit);
        THttpIstemcisi istemci;
        istemci.ZamanAsimlari = d.ZamanAsimi;
        istemci.GovdeSiniri = d.Sinir;
        const THttpSonucu sonuc = istemci.Get(QUrl(sunucu.Adres(u"/yanit"_s)));
        EXPECT_EQ(sonuc.Tur, d.BeklenenTur) << sonuc.HataMetni.toStdString();
        EXPECT_TRUE(sonuc.HataMetni.contains(QString::fromUtf8(d.Metinde))) << sonuc.HataMetni.toStdString();
        EXPECT_LE(sonuc.Govde.size(), d.Sinir);
        if (d.BeklenenTur == hsBasarili) {
            EXPECT_EQ(sonuc.Govde, QByteArray(d.Sinir, 'x'));
        }
        EXPECT_FALSE(istemci.Calisiyor());
    }

    // The document bound is a setting in megabytes, at most a gigabyte; the deadline one in milliseconds.
    const auto ayar = [](const char *deger) {
        return [deger](const QString &kod) -> QVariant {
            return kod == QLatin1StringView(kHttpBelgeBoyutSiniriAyari) ||
                           kod == QLatin1StringView(kHttpToplamZamanAsimiAyari)
                       ? QVariant(QString::fromLatin1(deger))
                       : QVariant();
        };
    };
    EXPECT_EQ(HttpBelgeGovdeSiniriniOku(ayar("")), kHttpBelgeGovdeSiniri);
    EXPECT_EQ(HttpBelgeGovdeSiniriniOku(ayar("10")), qint64(10) << 20);
    EXPECT_EQ(HttpBelgeGovdeSiniriniOku(ayar("5000")), qint64(1) << 30);
    EXPECT_EQ(HttpZamanAsimlariniOku(ayar("2500")).Toplam, 2500);
    EXPECT_EQ(HttpZamanAsimlariniOku(ayar("")).Toplam, THttpZamanAsimlari().Toplam);
}

// The operation's cancel, polled through the services, ends a call that a server keeps waiting.
TEST(HttpIstemcisi, TheRunningOperationsCancelEndsTheCall)
{
    TTestSunucu sunucu;
    ASSERT_TRUE(sunucu.Baslat());
    bool iptal = false;
    AgServisleri().IptalIstendi = [&iptal] { return iptal; };
    THttpIstemcisi istemci;
    istemci.ZamanAsimlari = {60000, 60000, 600000};
    // The server has the request and never answers; the user presses cancel.
    sunucu.Ekle("GET", "/sessiz", [&iptal](const TTestIstegi &) {
        iptal = true;
        TTestYaniti y;
        y.Sessiz = true;
        return y;
    });
    const THttpSonucu sonuc = istemci.Get(QUrl(sunucu.Adres(u"/sessiz"_s)));
    AgServisleri().IptalIstendi = nullptr;
    EXPECT_EQ(sonuc.Tur, hsIptal) << sonuc.HataMetni.toStdString();
    EXPECT_EQ(sunucu.Istekler.size(), 1);
}

namespace {

struct TYonlendirmeDurumu
{
    const char *Ad;
    QByteArray Yontem;
    int Durum;
    QString Hedef; // where the first server sends the call
    THttpSonucTuru BeklenenTur;
    const char *Metinde;
    QByteArray SonYontem; // of the followed request; empty when none is followed
    QByteArray SonGovde;
};

} // namespace

// A redirect is followed only to the same scheme, host and port: one elsewhere (a second loopback host, another
// port, https) ends with the host named and nothing reaches the other server. A followed one carries no
// credential header; 307 and 308 resend the body, 303 goes on as a GET; a loop ends.
TEST(HttpIstemcisi, RedirectsStayOnTheirOrigin)
{
    TTestSunucu sunucu, ikinci, digerPort;
    ikinci.DinlenenAdres = u"127.0.0.2"_s;
    ASSERT_TRUE(sunucu.Baslat());
    ASSERT_TRUE(ikinci.Baslat()) << "127.0.0.2 cannot be listened on";
    ASSERT_TRUE(digerPort.Baslat());
    const auto yollar = [](TTestSunucu &s) {
        s.YollariTemizle();
        s.Ekle("GET", "/hedef", TTestYaniti::Metin(200, "vardı"));
        s.Ekle("POST", "/hedef", [](const TTestIstegi &i) { return TTestYaniti::Metin(200, "alındı:" + i.Govde); });
        s.Ekle("GET", "/dongu", TTestYaniti::Yonlendir(302, "/dongu"));
    };
    yollar(ikinci);
    yollar(digerPort);
    const QString ikinciHedef = ikinci.Adres(u"/hedef"_s);
    const std::vector<TYonlendirmeDurumu> durumlar = {
        {"302 to a second host", "GET", 302, ikinciHedef, hsYonlendirme, "(127.0.0.2:", {}, {}},
        {"307 to a second host", "POST", 307, ikinciHedef, hsYonlendirme, "(127.0.0.2:", {}, {}},
        {"308 to a second host", "POST", 308, ikinciHedef, hsYonlendirme, "(127.0.0.2:", {}, {}},
        {"another port", "GET", 301, digerPort.Adres(u"/hedef"_s), hsYonlendirme, "(127.0.0.1:", {}, {}},
        {"another scheme",
         "GET",
         302,
         u"https://127.0.0.1:%1/hedef"_s.arg(sunucu.Port()),
         hsYonlendirme,
         "(127.0.0.1:",
         {},
         {}},
        {"same origin 307", "POST", 307, u"/hedef"_s, hsBasarili, "", "POST", "apiKey=GIZLI"},
        {"same origin 308", "POST", 308, sunucu.Adres(u"/hedef"_s), hsBasarili, "", "POST", "apiKey=GIZLI"},
        {"same origin 303", "POST", 303, u"/hedef"_s, hsBasarili, "", "GET", {}},
        {"same origin 302", "GET", 302, u"/hedef"_s, hsBasarili, "", "GET", {}},
        {"loop", "GET", 302, u"/dongu"_s, hsYonlendirme, "10 kereden fazla", {}, {}},
    };
    for (const TYonlendirmeDurumu &d : durumlar) {
        SCOPED_TRACE(d.Ad);
        for (TTestSunucu *s : {&sunucu, &ikinci, &digerPort})
            s->Istekler.clear();
        yollar(sunucu);
        sunucu.Ekle(d.Yontem, "/giris", TTestYaniti::Yonlendir(d.Durum, d.Hedef.toUtf8()));
        THttpIstemcisi istemci;
        istemci.ZamanAsimlari = {10000, 10000, 60000};
        istemci.Istek.BaslikEkle("Token", "TOKEN-GIZLI");
        istemci.Istek.BaslikEkle("Authorization", "Bearer GIZLI");
        istemci.Istek.BaslikEkle("X-Auth-Token", "GIZLI");
        istemci.Istek.BaslikEkle("X-Istek-No", "7");
        const QUrl adres(sunucu.Adres(d.Hedef == u"/dongu"_s ? u"/dongu"_s : u"/giris"_s));
        const THttpSonucu sonuc = istemci.Gonder(d.Yontem, adres, d.Yontem == "POST" ? "apiKey=GIZLI" : QByteArray());

        EXPECT_EQ(sonuc.Tur, d.BeklenenTur) << sonuc.HataMetni.toStdString();
        EXPECT_TRUE(sonuc.HataMetni.contains(QString::fromUtf8(d.Metinde))) << sonuc.HataMetni.toStdString();
        EXPECT_FALSE(sonuc.HataMetni.contains(u"/hedef"_s)) << "the message names the host, not the path";
        EXPECT_TRUE(ikinci.Istekler.isEmpty());
        EXPECT_TRUE(digerPort.Istekler.isEmpty());
        EXPECT_EQ(ikinci.BaglantiSayisi + digerPort.BaglantiSayisi, 0);
        ASSERT_FALSE(sunucu.Istekler.isEmpty());
        EXPECT_EQ(sunucu.Istekler.first().Baslik("Token"), "TOKEN-GIZLI");
        if (d.SonYontem.isEmpty()) {
            if (d.Hedef != u"/dongu"_s)
                EXPECT_EQ(sunucu.Istekler.size(), 1);
            else
                EXPECT_EQ(sunucu.Istekler.size(), 11);
            continue;
        }
        ASSERT_EQ(sunucu.Istekler.size(), 2);
        const TTestIstegi &izlenen = sunucu.Istekler.at(1);
        EXPECT_EQ(izlenen.Yol, "/hedef");
        EXPECT_EQ(izlenen.Yontem, d.SonYontem);
        EXPECT_EQ(izlenen.Govde, d.SonGovde);
        for (const char *baslik : {"Token", "Authorization", "X-Auth-Token"})
            EXPECT_TRUE(izlenen.Baslik(baslik).isEmpty()) << baslik;
        EXPECT_EQ(izlenen.Baslik("X-Istek-No"), "7");
    }
}
