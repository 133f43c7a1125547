// The embedded browser's page against a local server: GET and POST, the program's scripts with JSON arguments,
// elements, texts and the signals.
#include "authority/sayfa/TarayiciSayfasi.h"
#include "tests/support/GibTestSunucusu.h"
#include "tests/support/TestSunucu.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QSslConfiguration>
#include <QWidget>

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

TEST(TarayiciSayfasi, CertificatesOnlyOfTheProgramsTrust)
{
    QSslConfiguration c = QSslConfiguration::defaultConfiguration();
    c.addCaCertificate(TGibTestSunucusu::TestKokSertifikasi());
    QSslConfiguration::setDefaultConfiguration(c);
    QWidget ebeveyn;
    TTarayiciSayfasi sayfa(&ebeveyn);
    const struct
    {
        const char *ad;
        bool guvenilir;
    } durumlar[] = {{"the test CA", true}, {"signed by nobody trusted", false}};
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.ad);
        TGibTestSunucusu sunucu;
        sunucu.Sunucu.Ekle("GET", "/tarayici-denemesi",
                           TTestYaniti::Metin(200, "<html><body>gizli</body></html>", "text/html; charset=utf-8"));
        ASSERT_TRUE(d.guvenilir ? sunucu.TlsIleBaslat() : sunucu.GuvenilmeyenTlsIleBaslat());
        sayfa.Yukle(QUrl(sunucu.Adres() + u"/tarayici-denemesi"_s));
        const bool yuklendi = sayfa.Bekle();
        EXPECT_EQ(yuklendi, d.guvenilir);
        const QString metin = sayfa.Metin();
        EXPECT_EQ(metin == u"gizli"_s, d.guvenilir) << metin.toStdString();
        EXPECT_EQ(sunucu.Sunucu.Istekler.isEmpty(), !d.guvenilir) << "nothing is sent to an untrusted peer";
    }
}
