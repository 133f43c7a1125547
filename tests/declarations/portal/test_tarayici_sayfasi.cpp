// The embedded browser's page against a local server: GET and POST, the program's scripts with JSON arguments,
// elements, texts and the signals.
#include "authority/sayfa/TarayiciSayfasi.h"
#include "tests/support/GibTestSunucusu.h"
#include "tests/support/KullaniciTiklamasi.h"
#include "tests/support/TestSunucu.h"
#include "tests/support/TestYakalayicilari.h"

#include <QDesktopServices>
#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QSslConfiguration>
#include <QTest>
#include <QWidget>

#include <memory>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(TarayiciSayfasi, LoadsPostsAndReads)
{
    TTestSunucu sunucu;
    sunucu.Ekle("GET", "/sayfa",
                TTestYaniti::Metin(200,
                                   "<html><body><p id='p1'>Merhaba <b>dünya</b></p>"
                                   "<input id='i1' name='ad' value='değer'>"
                                   "<script>function topla(a,b){return a+b;}</script>"
                                   "</body></html>",
                                   "text/html; charset=utf-8"));
    sunucu.Ekle("POST", "/gonder", [](const TTestIstegi &i) {
        return TTestYaniti::Metin(200, "<html><body>" + i.Baslik("Content-Type") + "|" + i.Govde + "</body></html>",
                                  "text/html; charset=utf-8");
    });
    ASSERT_TRUE(sunucu.Baslat());
    QWidget ebeveyn;
    TTarayiciSayfasi sayfa(&ebeveyn);
    ebeveyn.show();
    QSignalSpy bitti(&sayfa, &TTarayiciSayfasi::YuklemeBitti);
    QSignalSpy adres(&sayfa, &TTarayiciSayfasi::AdresDegisti);

    sayfa.Yukle(QUrl(sunucu.Adres() + u"/sayfa"_s));
    ASSERT_TRUE(sayfa.Bekle());
    EXPECT_GE(bitti.count(), 1);
    EXPECT_GE(adres.count(), 1);
    EXPECT_TRUE(sayfa.HtmlBelgesiVar());
    EXPECT_EQ(sayfa.OgeMetni(u"p1"_s), u"Merhaba dünya"_s);
    EXPECT_EQ(sayfa.OgeDegeri(u"i1"_s), u"değer"_s);
    EXPECT_EQ(sayfa.AdliOgeDegeri(u"ad"_s), u"değer"_s);
    EXPECT_TRUE(sayfa.OgeMetni(u"yok"_s).isEmpty());
    EXPECT_TRUE(sayfa.Kaynak().contains(u"function topla"_s));
    EXPECT_GT(sayfa.OgeSayisi(), 4);
    // the page's own function, the arguments as values
    EXPECT_EQ(sayfa.Cagir(u"topla"_s, {2, 3}).toInt(), 5);
    EXPECT_EQ(sayfa.Cagir(u"topla"_s, {u"');alert(1);//"_s, u"</script>"_s}).toString(), u"');alert(1);//</script>"_s);
    // only a name is called, never a script text
    const int hatalar = sayfa.BetikHatasi();
    EXPECT_TRUE(sayfa.Cagir(u"topla(1,2);document.body.innerHTML=''"_s).isUndefined());
    EXPECT_EQ(sayfa.BetikHatasi(), hatalar + 1);
    EXPECT_EQ(sayfa.OgeMetni(u"p1"_s), u"Merhaba dünya"_s);
    // the program's scripts run apart from the page's: its functions are not seen there
    EXPECT_EQ(sayfa.Calistir(u"function(){return typeof topla;}"_s).toString(), u"undefined"_s);
    QJsonObject nesne;
    nesne.insert(u"x"_s, u"\"'\\"_s);
    nesne.insert(u"y"_s, QJsonArray{1, 2});
    EXPECT_EQ(sayfa.Calistir(u"function(a){return a.x+'/'+a.y.length;}"_s, QJsonArray{nesne}).toString(), u"\"'\\/2"_s);

    sayfa.Gonder(QUrl(sunucu.Adres() + u"/gonder"_s), "a=%e7&b=2", "application/x-www-form-urlencoded");
    ASSERT_TRUE(sayfa.Bekle());
    EXPECT_EQ(sayfa.Metin(), u"application/x-www-form-urlencoded|a=%e7&b=2"_s);
    EXPECT_EQ(sayfa.GovdeHTML(), u"application/x-www-form-urlencoded|a=%e7&amp;b=2"_s);
}

TEST(TarayiciSayfasi, JsonLiteralsCannotEndTheScript)
{
    EXPECT_EQ(JsonLiterali(u"</script><script>x()"_s), u"\"<\\/script><script>x()\""_s);
    EXPECT_EQ(JsonLiterali(QString(QChar(0x2028))), u"\"\\u2028\""_s);
    EXPECT_EQ(JsonLiterali(QJsonArray{1, u"a\"b"_s}), u"[1,\"a\\\"b\"]"_s);
}

// Chromium's verdict alone: the test CA's server passes through the test run's own flag to Chromium, a server
// Chromium does not trust is refused even when Qt's trust (the program's direct requests) holds its certificate.
TEST(TarayiciSayfasi, CertificatesOnlyAsChromiumJudgesThem)
{
    QWidget ebeveyn;
    TTarayiciSayfasi sayfa(&ebeveyn);
    const QList<QSslCertificate> onceki = QSslConfiguration::defaultConfiguration().caCertificates();
    const struct
    {
        const char *ad;
        bool guvenilir;
        bool qtGuveniyor;
    } durumlar[] = {
        {"the test CA", true, false},
        {"signed by nobody trusted", false, false},
        {"trusted by Qt only", false, true},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.ad);
        TGibTestSunucusu sunucu;
        sunucu.Sunucu.Ekle("GET", "/tarayici-denemesi",
                           TTestYaniti::Metin(200, "<html><body>gizli</body></html>", "text/html; charset=utf-8"));
        ASSERT_TRUE(d.guvenilir ? sunucu.TlsIleBaslat() : sunucu.GuvenilmeyenTlsIleBaslat());
        QSslConfiguration c = QSslConfiguration::defaultConfiguration();
        c.setCaCertificates(onceki);
        if (d.qtGuveniyor)
            c.addCaCertificate(TGibTestSunucusu::GuvenilmeyenSertifika());
        QSslConfiguration::setDefaultConfiguration(c);
        if (d.qtGuveniyor) {
            ASSERT_TRUE(QSslCertificate::verify({TGibTestSunucusu::GuvenilmeyenSertifika()}, u"127.0.0.1"_s).isEmpty());
        }
        sayfa.Yukle(QUrl(sunucu.Adres() + u"/tarayici-denemesi"_s));
        const bool yuklendi = sayfa.Bekle();
        EXPECT_EQ(yuklendi, d.guvenilir);
        const QString metin = sayfa.Metin();
        EXPECT_EQ(metin == u"gizli"_s, d.guvenilir) << metin.toStdString();
        EXPECT_EQ(sunucu.Sunucu.Istekler.isEmpty(), !d.guvenilir) << "nothing is sent to an untrusted peer";
    }
    QSslConfiguration c = QSslConfiguration::defaultConfiguration();
    c.setCaCertificates(onceki);
    QSslConfiguration::setDefaultConfiguration(c);
}

// A page hands the desktop an http or https address only through a window the user's own click opened; a page's
// script gets none there, and no address of another scheme reaches the desktop at all.
TEST(TarayiciSayfasi, OnlyAUsersClickOpensAWebAddressOnTheDesktop)
{
    const QStringList semalar = {u"smb"_s, u"http"_s, u"https"_s, u"file"_s, u"mailto"_s, u"ftp"_s};
    QMap<QString, std::shared_ptr<TAdresYakalayici>> masaustu;
    for (const QString &sema : semalar) {
        masaustu[sema] = std::make_shared<TAdresYakalayici>();
        QDesktopServices::setUrlHandler(sema, masaustu[sema].get(), "ac");
    }
    const auto masaustundekiler = [&] {
        QList<QUrl> l;
        for (const auto &y : std::as_const(masaustu))
            l << y->Adresler;
        return l;
    };
    TTestSunucu sunucu;
    ASSERT_TRUE(sunucu.Baslat());
    const QByteArray yeni = sunucu.Adres(u"/yeni"_s).toUtf8();
    sunucu.Ekle("GET", "/kendiliginden",
                TTestYaniti::Metin(200,
                                   "<html><body><script>window.open('smb://127.0.0.1/paylasim/belge');"
                                   "window.open('" +
                                       yeni +
                                       "');window.open('file:///etc/hostname');"
                                       "</script></body></html>",
                                   "text/html; charset=utf-8"));
    sunucu.Ekle("GET", "/tiklanan",
                TTestYaniti::Metin(200,
                                   "<html><body style='margin:0'>"
                                   "<a id='smbYeni' target='_blank' href='smb://127.0.0.1/paylasim'>smb</a><br>"
                                   "<a id='smb' href='smb://127.0.0.1/paylasim/iki'>smb</a><br>"
                                   "<a id='posta' href='mailto:a@127.0.0.1'>posta</a><br>"
                                   "<button id='betik' onclick=\"window.open('" +
                                       yeni +
                                       "')\">betik</button><br>"
                                       "<a id='web' target='_blank' href='" +
                                       yeni + "'>web</a></body></html>",
                                   "text/html; charset=utf-8"));
    sunucu.Ekle("GET", "/yeni", TTestYaniti::Metin(200, "<html><body>yeni</body></html>", "text/html"));
    QWidget ebeveyn;
    ebeveyn.resize(800, 600);
    TTarayiciSayfasi sayfa(&ebeveyn);
    sayfa.Gorunum()->setGeometry(0, 0, 800, 600);
    ebeveyn.show();
    QList<QUrl> istenen;
    sayfa.YeniPencereKarari = [&](const QUrl &u) {
        istenen << u;
        return TTarayiciSayfasi::TYeniPencere{TTarayiciSayfasi::TYeniPencere::Masaustunde, nullptr};
    };

    // windows a page opens on its own as it loads: asked for, none reaches the desktop
    sayfa.Yukle(QUrl(sunucu.Adres(u"/kendiliginden"_s)));
    ASSERT_TRUE(sayfa.Bekle());
    ASSERT_TRUE(QTest::qWaitFor([&] { return sayfa.ReddedilenPencere() >= 2; }, 30000)) << istenen.size();
    EXPECT_TRUE(istenen.contains(QUrl(u"smb://127.0.0.1/paylasim/belge"_s)));
    EXPECT_TRUE(istenen.contains(QUrl(QString::fromUtf8(yeni))));
    EXPECT_EQ(sayfa.ReddedilenPencere(), istenen.size());

    // the user's clicks: another scheme in a new window or in the page, a window the page's script opens from a
    // click (the script's, not the user's), then a web link: only that one reaches the desktop
    sayfa.Yukle(QUrl(sunucu.Adres(u"/tiklanan"_s)));
    ASSERT_TRUE(sayfa.Bekle());
    const int reddedilen = sayfa.ReddedilenPencere();
    for (const QString &id : {u"smbYeni"_s, u"smb"_s, u"posta"_s})
        ASSERT_TRUE(KullaniciTiklar(sayfa, id)) << id.toStdString();
    ASSERT_TRUE(sayfa.OgeyeTikla(u"betik"_s));
    ASSERT_TRUE(QTest::qWaitFor([&] { return sayfa.ReddedilenPencere() > reddedilen; }, 30000));
    ASSERT_TRUE(KullaniciTiklar(sayfa, u"web"_s));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !masaustu[u"http"_s]->Adresler.isEmpty(); }, 30000));
    EXPECT_EQ(masaustundekiler(), QList<QUrl>{QUrl(QString::fromUtf8(yeni))});
    EXPECT_EQ(sayfa.Adres(), QUrl(sunucu.Adres(u"/tiklanan"_s))) << "the page stays where it was";

    // windows that open in the page itself: the web address is loaded there, the others are refused
    sayfa.YeniPencereKarari = [&](const QUrl &u) {
        istenen << u;
        return TTarayiciSayfasi::TYeniPencere{TTarayiciSayfasi::TYeniPencere::BuSayfada, nullptr};
    };
    const int oncekiRet = sayfa.ReddedilenPencere();
    const qsizetype oncekiIstek = istenen.size();
    const auto webDisi = [&] {
        int n = 0;
        for (qsizetype i = oncekiIstek; i < istenen.size(); ++i)
            n += istenen[i].scheme() != u"http"_s;
        return n;
    };
    sayfa.Yukle(QUrl(sunucu.Adres(u"/kendiliginden"_s)));
    // the page's windows come in any order and the new page's text after its address; once the web window has
    // loaded its address here the page that asked for the other window is gone, so that one may never be asked
    // for: every one that was is refused
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return sayfa.Adres() == QUrl(QString::fromUtf8(yeni)) &&
                   sayfa.ReddedilenPencere() == oncekiRet + webDisi() && sayfa.Metin() == u"yeni"_s;
        },
        30000))
        << sayfa.Adres().toString().toStdString() << " " << webDisi() << " " << sayfa.Metin().toStdString();
    EXPECT_EQ(masaustundekiler().size(), 1);
    for (const QString &sema : semalar)
        QDesktopServices::unsetUrlHandler(sema);
}

// main()'s decision: as root the browser starts only with the sandbox turned off by the test run's own flag.
TEST(TarayiciSayfasi, UnderRootTheBrowserStartsOnlyWithTheTestFlag)
{
    const struct
    {
        bool kok;
        QByteArray bayraklar;
        bool sandboxKapali;
        bool baslar;
    } durumlar[] = {
        {false, "", false, true},
        {true, "", false, false},
        {true, "--no-sandbox", false, true},
        {true, "--proxy-server=http://127.0.0.1:9  --no-sandbox", false, true},
        {true, "--disable-gpu", false, false},
        {true, "--no-sandboxing", false, false},
        {true, "", true, true},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.bayraklar.toStdString() + (d.kok ? " root" : "") + (d.sandboxKapali ? " disabled" : ""));
        EXPECT_EQ(TarayiciBaslayabilir(d.kok, d.bayraklar, d.sandboxKapali), d.baslar);
    }
}
