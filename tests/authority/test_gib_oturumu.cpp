#include "GibTesti.h"

#include "common/Servisler.h"
#include "common/ag/HttpIstemcisi.h"

#include <QLoggingCategory>
#include <QMutex>
#include <QSet>
#include <QSslConfiguration>

#include <gtest/gtest.h>

using nlohmann::ordered_json;

namespace {

// Every log line of the run, with every category at debug level; after the last test none may hold a secret.
QStringList &gunluk()
{
    static QStringList satirlar;
    return satirlar;
}

QMutex gunlukKilidi;
QtMessageHandler oncekiYakalayici = nullptr;

void yakala(QtMsgType tur, const QMessageLogContext &baglam, const QString &metin)
{
    {
        QMutexLocker kilit(&gunlukKilidi);
        gunluk() << QString::fromLatin1(baglam.category ? baglam.category : "") + u' ' + metin;
    }
    if (oncekiYakalayici && tur >= QtWarningMsg)
        oncekiYakalayici(tur, baglam, metin);
}

// What the tests of this binary send as passwords, tokens and identity numbers.
const QStringList kGizliler = {u"a&b+c%d é"_s,  u"a%26b%2Bc%25d%20%C3%A9"_s,
                               u"parola1"_s,    u"sifre1"_s,
                               u"parola2"_s,    u"sifre2"_s,
                               u"TKN-"_s,       u"1234567890"_s,
                               u"12345678901"_s};

class GizliGunlukOrtami : public ::testing::Environment
{
public:
    void SetUp() override
    {
        QLoggingCategory::setFilterRules(u"*.debug=true"_s);
        oncekiYakalayici = qInstallMessageHandler(yakala);
    }
    void TearDown() override
    {
        qInstallMessageHandler(oncekiYakalayici);
        QLoggingCategory::setFilterRules(QString());
        QStringList bakilanlar = gunluk();
        bakilanlar << GibTestMetinleri();
        EXPECT_FALSE(gunluk().isEmpty()) << "the debug log caught nothing";
        for (const QString &satir : bakilanlar)
            for (const QString &gizli : kGizliler)
                EXPECT_FALSE(satir.contains(gizli)) << "a secret reached a log or message: " << satir.toStdString();
    }
};

const auto *kOrtam = ::testing::AddGlobalTestEnvironment(new GizliGunlukOrtami);

class GibOturumu : public GibTesti
{
protected:
    void SetUp() override
    {
        GibTesti::SetUp();
        FirmaEkle(u"F1"_s, u"Ali"_s, u"Veli"_s, Gib.KullaniciAdi, Gib.Parola, Gib.Sifre, u"MUH"_s);
    }
    // The login requests the stand-in received.
    QList<QByteArray> girisHedefleri() const
    {
        QList<QByteArray> h;
        for (const TTestIstegi &i : Gib.Sunucu.Istekler)
            if (i.Yol == "/intvrg_server/assos-login" && i.Hedef.contains("assoscmd=login"))
                h << i.Hedef;
        return h;
    }
};

} // namespace

// The firm's sealed credentials travel percent-encoded, "sifre" carrying MALIYE_SIFRE and "parola" MALIYE_PAROLA.
TEST_F(GibOturumu, CredentialsOfTheFirmRowArriveEncoded)
{
    Gib.Parola = u"a&b+c%d é"_s;
    Gib.Sifre = u"sifre2"_s;
    Calistir(u"DELETE FROM PEL_FIRMA_BILGILERI"_s);
    FirmaEkle(u"F1"_s, u" Ali "_s, u" Veli"_s, Gib.KullaniciAdi, Gib.Parola, Gib.Sifre);

    TGib gib;
    ASSERT_TRUE(gib.Baglan(u"F1"_s, 2019, false, u"Beyanname Sorgula"_s)) << Mesajlar.join(u" | "_s).toStdString();
    EXPECT_TRUE(gib.fBaglandi);
    EXPECT_EQ(gib.fToken, u"TKN-1"_s);
    EXPECT_EQ(PencereFirmalari, QStringList{u"Ali Veli"_s});
    const QList<QByteArray> hedefler = girisHedefleri();
    ASSERT_EQ(hedefler.size(), 1);
    EXPECT_EQ(HamSorguDegeri(hedefler[0], "parola"), "a%26b%2Bc%25d%20%C3%A9");
    EXPECT_EQ(HamSorguDegeri(hedefler[0], "sifre"), "sifre2");
    EXPECT_EQ(HamSorguDegeri(hedefler[0], "dk"), "K7P2");
    EXPECT_TRUE(hedefler[0].endsWith("&imageID=" + Gib.ResimKimlikleri.last().toLatin1() + "&"));
    EXPECT_EQ(gib.fSonOturumBilgisi.Token, u"TKN-1"_s);
    EXPECT_EQ(gib.fSonOturumBilgisi.FirmaADi, u"Ali Veli"_s);
}

// Every request carries the browser user agent, or the one the settings give.
TEST_F(GibOturumu, UserAgentFromTheSettings)
{
    const auto ajanlar = [this] {
        QSet<QByteArray> a;
        for (const TTestIstegi &i : Gib.Sunucu.Istekler)
            a.insert(i.Baslik("User-Agent"));
        return a;
    };
    TGib gib;
    ASSERT_TRUE(GirisYap(gib));
    TGibPaketListesi liste;
    EXPECT_TRUE(gib.PaketListesi(liste, QDate(2019, 1, 1), QDate(2019, 1, 31)));
    EXPECT_EQ(ajanlar(), QSet<QByteArray>{HttpTarayiciKullaniciAraci});
    EXPECT_TRUE(HttpTarayiciKullaniciAraci.endsWith("Edge/17.17134"));

    AyarYaz(QString::fromLatin1(kGibKullaniciAraciAyari), u"PelorinTest/1.0"_s);
    Gib.Sunucu.Istekler.clear();
    TGib ikinci;
    ASSERT_TRUE(GirisYap(ikinci));
    EXPECT_TRUE(ikinci.PaketKontrol(u"PKT1"_s).Basarili);
    EXPECT_EQ(ajanlar(), QSet<QByteArray>{"PelorinTest/1.0"});
}

// Which row's credentials a login takes, and when no dialog is shown at all.
TEST_F(GibOturumu, WhoseCredentialsAndWhenNoDialog)
{
    FirmaEkle(u"MUH"_s, u"Muhasebe"_s, u"Bürosu"_s, u"muhasebeci"_s, u"parola2"_s, u"sifre2"_s);
    FirmaEkle(u"ADSIZ"_s, u""_s, u" "_s, Gib.KullaniciAdi, Gib.Parola, Gib.Sifre, u"MUH"_s);
    FirmaEkle(u"YALNIZ"_s, u"Yalnız"_s, u"Firma"_s, Gib.KullaniciAdi, Gib.Parola, Gib.Sifre);
    struct Durum
    {
        const char *ad;
        QString firma;
        int yil;
        bool muhasebeci;
        int pencere;
        QString gosterilen, kullanici;
    };
    const Durum durumlar[] = {
        {"the firm's own", u"F1"_s, 2019, false, 1, u"Ali Veli"_s, u"kullanici1"_s},
        {"the accountant's", u"F1"_s, 2019, true, 1, u"Muhasebe Bürosu"_s, u"muhasebeci"_s},
        {"an accountant for a firm without a name", u"ADSIZ"_s, 2019, true, 1, u"Muhasebe Bürosu"_s, u"muhasebeci"_s},
        {"no name", u"ADSIZ"_s, 2019, false, 0, {}, {}},
        {"no accountant", u"YALNIZ"_s, 2019, true, 0, {}, {}},
        {"no row of that year", u"F1"_s, 2020, false, 0, {}, {}},
        {"no firm code", QString(), 2019, false, 0, {}, {}},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        PencereSayisi = 0;
        PencereFirmalari.clear();
        Gib.Sunucu.Istekler.clear();
        // The dialog is cancelled: what matters is whether and for whom it opened.
        Pencere = [](TGib_Baglan &p) {
            p.btnIptal->click();
            return p.result();
        };
        TGib gib;
        EXPECT_FALSE(gib.Baglan(d.firma, d.yil, d.muhasebeci, u"Paket Gönder"_s));
        EXPECT_EQ(PencereSayisi, d.pencere);
        if (d.pencere) {
            EXPECT_EQ(PencereFirmalari, QStringList{d.gosterilen});
            EXPECT_EQ(gib.fSonOturumBilgisi.KullaniciAdi, d.kullanici);
        } else {
            EXPECT_TRUE(Gib.Sunucu.Istekler.isEmpty());
        }
        EXPECT_TRUE(Mesajlar.isEmpty()) << Mesajlar.join(u" | "_s).toStdString();
    }
}

// What the dialog does with what is typed and with each kind of answer.
TEST_F(GibOturumu, DialogAnswersAndRetries)
{
    struct Durum
    {
        const char *ad;
        TGibTestSunucusu::TGirisCevabi cevap;
        QStringList yazilanlar; // typed one after the other; a blank entry presses "Devam"
        bool sonuc;
        int girisler, resimler;
        QStringList mesajlar;
        bool kullaniciVar = true;
    };
    const QString hataKutusu = u"İnternet sorgusu sırasında aşağıdaki hata oluştu. (Kod:1)"_s;
    const QString anahtarYok = u"İnternet vergi dairesinden anahtar değeri alınamıyor."_s;
    const Durum durumlar[] = {
        {"right code", TGibTestSunucusu::gcNormal, {u"K7P2"_s}, true, 1, 1, {}},
        {"lower case is typed as capitals", TGibTestSunucusu::gcNormal, {u"k7p2"_s}, true, 1, 1, {}},
        {"three characters send nothing", TGibTestSunucusu::gcNormal, {u"K7P"_s}, false, 0, 1, {}},
        {"three, then the fourth", TGibTestSunucusu::gcNormal, {u"K7P"_s, u"K7P2"_s}, true, 1, 1, {}},
        {"wrong code, a new picture, then the right one",
         TGibTestSunucusu::gcNormal,
         {u"XXXX"_s, u"K7P2"_s},
         true,
         2,
         2,
         {hataKutusu}},
        {"Devam without a code", TGibTestSunucusu::gcNormal, {QString()}, false, 1, 2, {hataKutusu}},
        {"no token", TGibTestSunucusu::gcTokenYok, {u"K7P2"_s}, false, 1, 2, {anahtarYok}},
        {"an HTML page", TGibTestSunucusu::gcHtml, {u"K7P2"_s}, false, 1, 2, {anahtarYok}},
        {"a JSON list", TGibTestSunucusu::gcBozuk, {u"K7P2"_s}, false, 1, 2, {anahtarYok}},
        {"an error other than 1 says nothing", TGibTestSunucusu::gcHataIki, {u"K7P2"_s}, false, 1, 2, {}},
        {"no credentials",
         TGibTestSunucusu::gcNormal,
         {u"K7P2"_s},
         false,
         0,
         2,
         {u"Gelir İdaresi kullanıcı bilgileri tanımsız veya eksik."_s},
         false},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        Gib.GirisCevabi = d.cevap;
        Gib.GirisSayisi = 0;
        Gib.ResimKimlikleri.clear();
        Gib.Sunucu.Istekler.clear();
        Mesajlar.clear();
        bool acikKaldi = true;
        Pencere = [&](TGib_Baglan &p) {
            for (const QString &y : d.yazilanlar) {
                if (y.isEmpty())
                    p.btnGiris->click();
                else
                    p.aKepceKodu->setText(y);
                if (!p.isVisible())
                    break;
                // A failed attempt offers a fresh, empty code edit.
                if (Gib.GirisSayisi > 0 || !d.kullaniciVar) {
                    EXPECT_TRUE(p.aKepceKodu->text().isEmpty());
                }
            }
            acikKaldi = p.isVisible();
            if (acikKaldi)
                p.btnIptal->click();
            return p.result();
        };
        TGib gib;
        const bool sonuc = d.kullaniciVar ? GirisYap(gib) : gib.Baglan(Gib.KullaniciAdi, QString(), Gib.Sifre, {}, {});
        EXPECT_EQ(sonuc, d.sonuc);
        EXPECT_EQ(gib.fBaglandi, d.sonuc);
        EXPECT_EQ(gib.fToken.isEmpty(), !d.sonuc);
        EXPECT_EQ(acikKaldi, !d.sonuc);
        EXPECT_EQ(Gib.GirisSayisi, d.girisler);
        EXPECT_EQ(Gib.ResimKimlikleri.size(), d.resimler);
        EXPECT_EQ(Mesajlar, d.mesajlar);
        if (d.ad == std::string("Devam without a code")) {
            const QList<QByteArray> h = girisHedefleri();
            ASSERT_EQ(h.size(), 1);
            EXPECT_TRUE(h[0].endsWith("&parola=" + QUrl::toPercentEncoding(Gib.Parola))) << h[0].toStdString();
        }
        // A failed login leaves nothing to renew.
        if (!d.sonuc) {
            const int once = PencereSayisi;
            EXPECT_FALSE(gib.SonOturumaBaglan());
            EXPECT_EQ(PencereSayisi, once);
        }
    }
}

// A picture that cannot be fetched leaves only "Yenile" and "İptal" useful.
TEST_F(GibOturumu, NoPictureNoLogin)
{
    const QString resimYok = u"Doğrulama resmi internet sitesinden alınamadı. İşleme devam edilemiyor."_s;
    struct Durum
    {
        const char *ad;
        bool baglanti;
        QStringList mesajlar;
        int istekler;
        bool kodAcik;
    };
    const Durum durumlar[] = {
        {"not a picture", true, {resimYok}, 1, false},
        {"no connection", false, {u"İnternete erişilemiyor. Lütfen bağlantınızı kontrol ediniz."_s, resimYok}, 0, true},
    };
    Gib.Sunucu.YollariTemizle();
    Gib.Sunucu.Ekle("GET", "/captcha/jcaptcha", TTestYaniti::Metin(200, "resim değil"));
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        Mesajlar.clear();
        Gib.Sunucu.Istekler.clear();
        const bool baglanti = d.baglanti;
        OrtakServisler().InternetBaglantisiKancasi = [baglanti] { return baglanti; };
        Pencere = [&](TGib_Baglan &p) {
            EXPECT_EQ(p.aKepceKodu->isEnabled(), d.kodAcik);
            p.aKepceKodu->setText(u"K7P2"_s);
            EXPECT_TRUE(p.isVisible());
            p.btnIptal->click();
            return p.result();
        };
        TGib gib;
        EXPECT_FALSE(GirisYap(gib));
        EXPECT_EQ(Mesajlar, d.mesajlar);
        EXPECT_EQ(Gib.Sunucu.Istekler.size(), d.istekler);
        OrtakServisler().InternetBaglantisiKancasi = nullptr;
    }
}

// Another user name first logs the old session out; a logout keeps the token text and clears the flag.
TEST_F(GibOturumu, NewUserLogsTheOldTokenOut)
{
    TGib gib;
    ASSERT_TRUE(GirisYap(gib));
    ASSERT_TRUE(GirisYap(gib));
    EXPECT_TRUE(Gib.CikisTokenlari.isEmpty()) << "the same user logs in again without a logout";
    Gib.KullaniciAdi = u"kullanici2"_s;
    ASSERT_TRUE(GirisYap(gib));
    EXPECT_EQ(Gib.CikisTokenlari, QStringList{u"TKN-2"_s});
    EXPECT_EQ(gib.fToken, u"TKN-3"_s);

    EXPECT_TRUE(gib.GuvenliCikis());
    EXPECT_FALSE(gib.fBaglandi);
    EXPECT_EQ(gib.fToken, u"TKN-3"_s);
    EXPECT_EQ(Gib.CikisTokenlari.last(), u"TKN-3"_s);
}

namespace {

class GibSorgulari : public GibTesti
{
protected:
    TGibSorgusuSonucu paketAra(TGib &gib, bool mesajGoster = false)
    {
        std::unique_ptr<TGibSorgusu> q(gib.SorguOlustur());
        q->Parametre(u"arsivde"_s, u"false"_s);
        q->Parametre(u"vergiNo"_s, u"1234567890"_s);
        auto s = q->Calistir(gstPost, gib.Adres(u"/intvrg_server/dispatch?cmd=beyannameService_paketAra&callid=25"_s),
                             true, mesajGoster);
        sonYanit = q->Sonuc() ? *q->Sonuc() : ordered_json();
        return s;
    }
    QStringList tokenlar() const
    {
        QStringList t;
        for (const TTestIstegi &i : Gib.Sunucu.Istekler)
            if (i.Yol == "/intvrg_server/dispatch")
                t << SorguDegeri(i.Hedef, u"token"_s);
        return t;
    }
    ordered_json sonYanit;
};

} // namespace

// An expired session logs in again through the dialog and sends once more with the new token.
TEST_F(GibSorgulari, ExpiredSessionRenews)
{
    struct Durum
    {
        const char *ad;
        bool yenilemeKabul;
        bool basarili;
        QStringList tokenlar;
        int pencereler;
    };
    const Durum durumlar[] = {
        {"renewed", true, true, {u"TKN-1"_s, u"TKN-2"_s}, 2},
        {"renewal cancelled", false, false, {u"TKN-1"_s}, 2},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        Gib.Tokenlar.clear();
        Gib.Sunucu.Istekler.clear();
        PencereSayisi = 0;
        Pencere = nullptr;
        TGib gib;
        ASSERT_TRUE(GirisYap(gib));
        if (!d.yenilemeKabul)
            Pencere = [](TGib_Baglan &p) {
                p.btnIptal->click();
                return p.result();
            };
        Gib.OturumBirKezDussun = true;
        const TGibSorgusuSonucu s = paketAra(gib);
        EXPECT_EQ(s.Basarili, d.basarili);
        EXPECT_EQ(tokenlar(), d.tokenlar);
        EXPECT_EQ(PencereSayisi, d.pencereler);
        if (!d.basarili) {
            EXPECT_EQ(s.Hata.Err, u"1"_s);
            EXPECT_EQ(s.Hata.Typ, u"4"_s);
        }
        EXPECT_TRUE(s.URL.contains(u"&token="_s + gib.fToken) || !d.basarili);
    }
}

// Answers that are no JSON object fail; without a token nothing is sent; a type 1 error lists the parameters
// with the identity number hidden.
TEST_F(GibSorgulari, AnswersThatAreNotTheServicesFail)
{
    TGib gib;
    EXPECT_FALSE(paketAra(gib, true).Basarili);
    EXPECT_EQ(Mesajlar, QStringList{u"Oturum açılamadığı için sorgu çalıştırılamıyor."_s});
    EXPECT_TRUE(Gib.Sunucu.Istekler.isEmpty());
    ASSERT_TRUE(GirisYap(gib));

    struct Durum
    {
        const char *ad;
        TTestYaniti yanit;
        bool mesajGoster;
        bool basarili;
        QStringList mesajlar;
    };
    const QString beklenmeyen = u"İnternet vergi dairesinden beklenmeyen bir yanıt alındı."_s;
    const Durum durumlar[] = {
        {"an HTML page, shown", TTestYaniti::Metin(200, "<html>bakım</html>", "text/html"), true, false, {beklenmeyen}},
        {"an HTML page, silent", TTestYaniti::Metin(200, "<html>bakım</html>", "text/html"), false, false, {}},
        {"a JSON text", TGibTestSunucusu::Json(ordered_json("tamam")), true, false, {beklenmeyen}},
        {"an object", TGibTestSunucusu::Json({{"data", {{"rowcount", 0}}}}), true, true, {}},
        {"another error value", TGibTestSunucusu::Json({{"error", "2"}}), true, false, {}},
        {"type 1 error",
         TGibTestSunucusu::Json({{"error", "1"}, {"messages", {{{"type", "1"}, {"text", "Hatal%C4%B1%0Asorgu"}}}}}),
         true,
         false,
         {u"İnternet sorgusu sırasında aşağıdaki hata oluştu. (Kod:1)"_s}},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        Mesajlar.clear();
        Ayrintilar.clear();
        const TTestYaniti yanit = d.yanit;
        Gib.Komutlar.insert("beyannameService_paketAra",
                            [yanit](const ordered_json &, const TTestIstegi &) { return yanit; });
        const TGibSorgusuSonucu s = paketAra(gib, d.mesajGoster);
        EXPECT_EQ(s.Basarili, d.basarili);
        EXPECT_EQ(Mesajlar, d.mesajlar);
    }
    ASSERT_EQ(Ayrintilar.size(), 1);
    EXPECT_TRUE(Ayrintilar[0].startsWith(u"Hatalı\nsorgu\nSorgu Parametreleri:\n"_s)) << Ayrintilar[0].toStdString();
    EXPECT_TRUE(Ayrintilar[0].contains(u"\"arsivde\":\"false\""_s));
    EXPECT_EQ(Basliklar.last(), u"HATA"_s);
}

// A silent server ends a query with a Turkish time-out text; the login dialog says it cannot reach the site.
TEST_F(GibSorgulari, SilentServerTimesOut)
{
    AgServisleri().HttpAyarOku = [](const QString &kod) -> QVariant {
        if (kod == QString::fromLatin1(kHttpToplamZamanAsimiAyari))
            return 60000;
        return kod == QString::fromLatin1(kHttpOkumaZamanAsimiAyari) ? 300 : 2000;
    };
    TGib gib;
    ASSERT_TRUE(GirisYap(gib));
    gib.fSunucu = Gib.Adres() + u"/sessiz"_s;
    try {
        paketAra(gib);
        ADD_FAILURE() << "no exception";
    } catch (const THttpHatasi &hata) {
        EXPECT_EQ(hata.Tur, hsZamanAsimi);
        EXPECT_EQ(QString::fromUtf8(hata.what()), u"Sunucu zamanında yanıt vermedi."_s);
        GibTestMetinleri() << QString::fromUtf8(hata.what());
    }

    // The picture comes, the login stays silent.
    TTestSunucu yarimSessiz;
    ASSERT_TRUE(yarimSessiz.Baslat());
    TTestYaniti yok;
    yok.Sessiz = true;
    yarimSessiz.Ekle("POST", "/intvrg_server/assos-login", yok);
    yarimSessiz.Ekle("GET", "/captcha/jcaptcha", TTestYaniti::Metin(200, TGibTestSunucusu::Resim(), "image/png"));
    TGib ikinci;
    ikinci.fSunucu = yarimSessiz.Adres();
    Mesajlar.clear();
    Ayrintilar.clear();
    EXPECT_FALSE(GirisYap(ikinci));
    EXPECT_EQ(Mesajlar, QStringList{u"internet sitesine erişilemiyor."_s});
    EXPECT_EQ(Ayrintilar, QStringList{u"Sunucu zamanında yanıt vermedi."_s});
}

namespace {

// The same over TLS: the stand-in shows a certificate of the test CA, which the test trusts.
class GibTls : public GibTesti
{
protected:
    bool BaslatSunucu() override
    {
        eski = QSslConfiguration::defaultConfiguration();
        QSslConfiguration c = eski;
        c.addCaCertificate(TGibTestSunucusu::TestKokSertifikasi());
        QSslConfiguration::setDefaultConfiguration(c);
        return Gib.TlsIleBaslat();
    }
    void TearDown() override
    {
        QSslConfiguration::setDefaultConfiguration(eski);
        GibTesti::TearDown();
    }
    QSslConfiguration eski;
};

} // namespace

TEST_F(GibTls, TheTestCaIsAcceptedAnUntrustedCertificateRefused)
{
    ASSERT_TRUE(Gib.Adres().startsWith(u"https://"_s));
    TGib gib;
    ASSERT_TRUE(GirisYap(gib)) << Mesajlar.join(u" | "_s).toStdString();
    TGibPaketListesi liste;
    EXPECT_TRUE(gib.PaketListesi(liste, QDate(2019, 1, 1), QDate(2019, 12, 31)));

    TGibTestSunucusu yabanci;
    ASSERT_TRUE(yabanci.GuvenilmeyenTlsIleBaslat());
    gib.fSunucu = yabanci.Adres();
    EXPECT_THROW(gib.PaketListesi(liste, QDate(2019, 1, 1), QDate(2019, 12, 31)), THttpHatasi);
    try {
        gib.PaketListesi(liste, QDate(2019, 1, 1), QDate(2019, 12, 31));
    } catch (const THttpHatasi &hata) {
        EXPECT_EQ(hata.Tur, hsTlsHatasi);
        GibTestMetinleri() << QString::fromUtf8(hata.what());
    }
    EXPECT_TRUE(yabanci.Sunucu.Istekler.isEmpty());
    // The default host is the authority's over https.
    Calistir(u"DELETE FROM YON_AYARLAR"_s);
    EXPECT_EQ(GibSunucuAdresi(), u"https://intvrg.gib.gov.tr"_s);
}
