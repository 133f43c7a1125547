// The internet tax office screen on the real embedded browser against the tax office's stand-in on 127.0.0.1, on
// a whole database: the start page, the login handed to the main page, the logout on closing, the session handed
// to the desktop's browser, and the refusals before any request.
#include "authority/GibOturumu.h"
#include "authority/ekran/GibInternetVergiDairesi.h"
#include "authority/sayfa/TarayiciSayfasi.h"
#include "database/Firma.h"
#include "framework/Islem.h"
#include "framework/VelnaForm.h"
#include "tests/authority/GibTesti.h"
#include "tests/authority/ivd/IvdTesti.h"
#include "tests/support/TestVeritabani.h"

#include <QAction>
#include <QDesktopServices>
#include <QFile>

#include <gtest/gtest.h>

namespace {

class InternetVergiDairesi : public GibTesti
{
protected:
    void SetUp() override
    {
        GibTesti::SetUp();
        IvdSayfalariniEkle(Gib);
        FirmaEkle(u"G1"_s, u"Ayşe"_s, u"Kaya"_s, Gib.KullaniciAdi, Gib.Parola, Gib.Sifre);
        FirmaEkle(u"G2"_s, QString(), QString(), Gib.KullaniciAdi, Gib.Parola, Gib.Sifre);
        firma(u"G1"_s);
        QDesktopServices::setUrlHandler(u"http"_s, &Yakalayici, "ac");
        QDesktopServices::setUrlHandler(u"https"_s, &Yakalayici, "ac");
        QDesktopServices::setUrlHandler(u"file"_s, &Yakalayici, "ac");
        Gunluk.Baslat();
    }
    void TearDown() override
    {
        Gunluk.Bitir();
        QDesktopServices::unsetUrlHandler(u"http"_s);
        QDesktopServices::unsetUrlHandler(u"https"_s);
        QDesktopServices::unsetUrlHandler(u"file"_s);
        GibTesti::TearDown();
    }

    void firma(const QString &kod)
    {
        FirmaSec(kod, 2019, QDate(2019, 3, 1), QDate(2019, 3, 31));
        Firma.ListeAdi = u"Ayşe Kaya"_s;
        Firma.Sifre.Maliye = {Gib.KullaniciAdi, Gib.Parola, Gib.Sifre};
        Firma.Genel.TCKimlikVergiNo = u"11111111110"_s;
    }

    // The screen with its start page loaded.
    static std::unique_ptr<TGib_Internet_Vergi_Dairesi> ac()
    {
        auto e = std::make_unique<TGib_Internet_Vergi_Dairesi>();
        YuklemeyiBekle(*e->Sayfa());
        return e;
    }

    // The main page's requests that reached the stand-in.
    QList<QByteArray> anaSayfaIstekleri() const { return IstenenYollar(Gib.Sunucu, "/intvrg_side/main.jsp"); }

    TAdresYakalayici Yakalayici;
    TGunlukYakalayici Gunluk;
};

} // namespace

TEST_F(InternetVergiDairesi, StartPageThenLoginShowsTheMainPageAndClosingLogsOut)
{
    auto e = ac();
    EXPECT_EQ(e->windowTitle(), u"İNTERNET VERGİ DAİRESİ (YENİ)"_s);
    EXPECT_EQ(e->Sayfa()->Adres(), QUrl(Gib.Adres() + u"/"_s));
    EXPECT_TRUE(e->Sayfa()->Metin().contains(u"BAŞLANGIÇ"_s)) << e->Sayfa()->Metin().toStdString();
    EXPECT_EQ(Gib.GirisSayisi, 0) << "nothing is logged in before OturumAc";

    // a cancelled login leaves the page as it is
    Pencere = [](TGib_Baglan &p) {
        p.btnIptal->click();
        return p.result();
    };
    e->VelnaForm1->Islemler()->OturumAc->Baslat();
    YuklemeyiBekle(*e->Sayfa());
    EXPECT_EQ(PencereSayisi, 1);
    EXPECT_TRUE(anaSayfaIstekleri().isEmpty());
    EXPECT_EQ(e->Sayfa()->Adres().path(), u"/"_s);

    Pencere = nullptr;
    e->VelnaForm1->Islemler()->OturumAc->Baslat();
    YuklemeyiBekle(*e->Sayfa());
    ASSERT_EQ(Gib.Tokenlar, QStringList{u"TKN-1"_s});
    EXPECT_EQ(PencereFirmalari.value(1), u"Ayşe Kaya"_s);
    EXPECT_EQ(anaSayfaIstekleri(), QList<QByteArray>{"/intvrg_side/main.jsp?token=TKN-1"});
    EXPECT_EQ(e->Sayfa()->Adres(), QUrl(Gib.Adres() + u"/intvrg_side/main.jsp?token=TKN-1"_s));
    EXPECT_TRUE(e->Sayfa()->Metin().contains(u"ANA SAYFA"_s));
    EXPECT_TRUE(Gib.CikisTokenlari.isEmpty()) << "the session stays open while the screen is";
    EXPECT_TRUE(Mesajlar.isEmpty()) << Mesajlar.join(u" | "_s).toStdString();

    e.reset();
    EXPECT_EQ(Gib.CikisTokenlari, QStringList{u"TKN-1"_s}) << "closing the screen logs the session out";
    EXPECT_TRUE(Yakalayici.Adresler.isEmpty());
    Gunluk.Bitir();
    EXPECT_FALSE(Gunluk.Metinler.join(u'\n').contains(u"TKN-1"_s)) << "the token never reaches the log";
}

// The desktop's browser gets a private one-time page that posts the token to the main page: the token is in no
// address it keeps. The session is never logged out.
TEST_F(InternetVergiDairesi, BrowserLoginHandsTheTokenToTheDesktopAndIsNeverLoggedOut)
{
    struct Durum
    {
        const char *ad;
        QString firma;
        int sayfalar;
    };
    const Durum durumlar[] = {
        {"a firm with its name", u"G1"_s, 1},
        {"a firm without a name", u"G2"_s, 0},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        Gib.Tokenlar.clear();
        Gib.CikisTokenlari.clear();
        Gib.Sunucu.Istekler.clear();
        Yakalayici.Adresler.clear();
        PencereSayisi = 0;
        Mesajlar.clear();
        firma(d.firma);
        auto e = ac();
        QAction *a = e->actTarayicidaOturumAc;
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->text(), u"Tarayıcıda Oturum Aç"_s);
        EXPECT_EQ(a->property("Kategori").toString(), u"İşlemler"_s);
        a->trigger();
        ASSERT_EQ(Yakalayici.Adresler.size(), d.sayfalar);
        EXPECT_EQ(PencereSayisi, d.sayfalar);
        for (const QUrl &adres : Yakalayici.Adresler) {
            ASSERT_TRUE(adres.isLocalFile()) << adres.toString().toStdString();
            EXPECT_FALSE(adres.toString().contains(u"TKN"_s));
            const QString dosya = adres.toLocalFile();
            EXPECT_TRUE(YalnizSahibininMi(dosya));
            QFile f(dosya);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            const QString sayfa = QString::fromUtf8(f.readAll());
            EXPECT_TRUE(sayfa.contains(u"<form method=\"post\" action=\"%1/intvrg_side/main.jsp\">"_s.arg(Gib.Adres())))
                << sayfa.toStdString();
            EXPECT_TRUE(sayfa.contains(u"name=\"token\" value=\"TKN-1\""_s)) << sayfa.toStdString();
        }
        EXPECT_TRUE(Mesajlar.isEmpty()) << Mesajlar.join(u" | "_s).toStdString();
        EXPECT_TRUE(anaSayfaIstekleri().isEmpty()) << "the embedded page stays on the start page";
        EXPECT_FALSE(e->fGib->fBaglandi);
        e.reset();
        EXPECT_TRUE(Gib.CikisTokenlari.isEmpty()) << "the desktop's session is never logged out";
    }
}

// The page escapes what it carries: a token cannot close the attribute or the form.
TEST(GibTarayiciGirisSayfasi, TheTokenIsEscapedInThePostedForm)
{
    const QUrl adres =
        GibTarayiciGirisSayfasi(u"https://127.0.0.1/intvrg_side/main.jsp?a=1&b=2"_s, u"x\"><script>y</script>&"_s);
    ASSERT_TRUE(adres.isLocalFile());
    QFile f(adres.toLocalFile());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString sayfa = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(sayfa.contains(u"value=\"x&quot;&gt;&lt;script&gt;y&lt;/script&gt;&amp;\""_s)) << sayfa.toStdString();
    EXPECT_TRUE(sayfa.contains(u"action=\"https://127.0.0.1/intvrg_side/main.jsp?a=1&amp;b=2\""_s));
    EXPECT_FALSE(sayfa.contains(u"<script>y"_s));
}

TEST_F(InternetVergiDairesi, MissingCredentialsOrNumberAreRefusedBeforeAnyRequest)
{
    auto e = ac();
    for (const TEksikGibBilgisi &d : EksikGibBilgileri()) {
        SCOPED_TRACE(d.mesaj.toStdString());
        Mesajlar.clear();
        Basliklar.clear();
        Firma.Sifre.Maliye = {d.kullanici, d.parola, d.sifre};
        Firma.Genel.TCKimlikVergiNo = d.vkn;
        e->VelnaForm1->Islemler()->OturumAc->Baslat();
        YuklemeyiBekle(*e->Sayfa());
        EXPECT_EQ(Mesajlar, QStringList{d.mesaj});
        EXPECT_EQ(Basliklar.value(0), u"DİKKAT !"_s);
        EXPECT_EQ(PencereSayisi, 0);
        EXPECT_EQ(Gib.GirisSayisi, 0);
        EXPECT_TRUE(anaSayfaIstekleri().isEmpty());
        EXPECT_EQ(e->Sayfa()->Adres().path(), u"/"_s);
    }
    e.reset();
    EXPECT_TRUE(Gib.CikisTokenlari.isEmpty());
}

TEST_F(InternetVergiDairesi, TheTokenGoesIntoTheMainPagesAddressPercentEncoded)
{
    const QString taban = Gib.Adres();
    struct Durum
    {
        QString token;
        QByteArray sorgu;
    };
    for (const Durum &d : {Durum{u"TKN-1"_s, "token=TKN-1"}, Durum{u"a+b&c=d ş"_s, "token=a%2Bb%26c%3Dd%20%C5%9F"}}) {
        SCOPED_TRACE(d.token.toStdString());
        const QUrl adres = TGib_Internet_Vergi_Dairesi::AnaSayfaAdresi(d.token);
        EXPECT_EQ(adres.toString(QUrl::RemoveQuery), taban + u"/intvrg_side/main.jsp"_s);
        EXPECT_EQ(adres.query(QUrl::FullyEncoded).toLatin1(), d.sorgu);
    }
    EXPECT_EQ(TGib_Internet_Vergi_Dairesi::BaslangicAdresi(), QUrl(taban + u"/"_s));
}
