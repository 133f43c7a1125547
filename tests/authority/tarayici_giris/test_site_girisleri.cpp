// The in-program browser's logins to the authority sites and their secure exits, inside the program as main()
// starts it, on the embedded browser against the sites' stand-ins on 127.0.0.1: the internet and interactive tax
// offices with the firm's sealed credentials, the sessions closed before a new login and on a failed logout, the
// help page for a firm without its passwords, the social-security portals' login forms filled with the branch's
// credentials and the windows their pages open, and a firm change on a site's page.
#include "authority/WebSiteleri.h"
#include "authority/ekran/InternetUsteAcilan.h"
#include "authority/ekran/WebSayfasi.h"
#include "authority/sayfa/TarayiciSayfasi.h"
#include "common/Bilgiler.h"
#include "common/Sifreleme.h"
#include "database/Firma.h"
#include "framework/VelnaProje.h"
#include "tests/support/GibTestSunucusu.h"
#include "tests/support/GirisliProgram.h"
#include "tests/support/TestYakalayicilari.h"
#include "tests/support/VergiSiteleriSunucusu.h"

#include <QDeadlineTimer>
#include <QSslConfiguration>
#include <QStringDecoder>
#include <QToolButton>
#include <QUrlQuery>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The firms of 2019: W1 and W5 complete, the others each without one of the three tax office credentials. The
// passwords are sealed as the firm screen stores them.
struct TFirmaSatiri
{
    const char *Kod;
    QString Kullanici, Parola, Sifre;
    QString SgkKullanici, SgkKod, SgkSistem, SgkIsyeri;
};
const QString kParola = u"p&=ş 1"_s;
const QString kSifre = u"a b&ç="_s;
const TFirmaSatiri kFirmalar[] = {
    {"W1", u"kullanici-7"_s, kParola, kSifre, u"sgk-ayşe"_s, u"1234"_s, u"sis\"\\</script>ş"_s, u"isy&ş 9"_s},
    {"W2", u"kullanici-2"_s, u"parola-2"_s, u""_s, u"sgk-2"_s, u"2"_s, u"s2"_s, u"i2"_s},
    {"W3", u"  "_s, u"parola-3"_s, u"sifre-3"_s, u"sgk-3"_s, u"3"_s, u"s3"_s, u"i3"_s},
    {"W4", u"kullanici-4"_s, u""_s, u"sifre-4"_s, u"sgk-4"_s, u"4"_s, u"s4"_s, u"i4"_s},
    {"W5", u"kullanici-5"_s, u"parola-5"_s, u"sifre-5"_s, u"sgk-beş"_s, u"5555"_s, u"s5"_s, u"i5"_s},
};

// The form encoding of a windows-1254 page, decoded.
QString formDegeri(const QByteArray &govde, const QByteArray &ad)
{
    for (const QByteArray &p : govde.split('&'))
        if (p.startsWith(ad + '=')) {
            QByteArray d = p.mid(ad.size() + 1);
            d.replace('+', ' ');
            QStringDecoder cozucu("windows-1254");
            return cozucu(QByteArray::fromPercentEncoding(d));
        }
    return QString();
}

class SiteGirisleri : public TGirisliProgramTesti
{
protected:
    static void SetUpTestSuite()
    {
        TGirisliProgramTesti::SetUpTestSuite();
        if (!GirisTamamlandi)
            return;
        QSslConfiguration c = QSslConfiguration::defaultConfiguration();
        c.addCaCertificate(TGibTestSunucusu::TestKokSertifikasi());
        QSslConfiguration::setDefaultConfiguration(c);
        for (const TFirmaSatiri &f : kFirmalar) {
            const QString kod = QString::fromLatin1(f.Kod);
            calistir(u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI, MODUL_MUHASEBE) VALUES (2019, "
                     "'%1', '%1 Ltd', 1)"_s.arg(kod));
            calistir(u"INSERT INTO PEL_FIRMA_BILGILERI (FIRMA_KODU, YIL, ADI, SOYADI, MALIYE_KULLANICI_ADI, "
                     "MALIYE_PAROLA, MALIYE_SIFRE, EBILDIRGE_KULLANICI_ADI, EBILDIRGE_KULLANICI_KODU, "
                     "EBILDIRGE_SISTEM_SIFRESI, EBILDIRGE_ISYERI_SIFRESI) VALUES ('%1', 2019, 'Ad %1', 'Soyad', "
                     "'%2', '%3', '%4', '%5', '%6', '%7', '%8')"_s.arg(
                         kod, f.Kullanici, GizliMetinSifrele(f.Parola), GizliMetinSifrele(f.Sifre), f.SgkKullanici,
                         f.SgkKod, GizliMetinSifrele(f.SgkSistem), GizliMetinSifrele(f.SgkIsyeri)));
        }
    }

    void SetUp() override
    {
        TGirisliProgramTesti::SetUp();
        ASSERT_TRUE(Siteler.Baslat());
        const std::pair<const TWebSitesiAyari &, const TTestSunucu &> hostlar[] = {
            {wsInternetVergiDairesi, Siteler.Web}, {wsInteraktifVergiDairesi, Siteler.Interaktif},
            {wsEBildirge, Siteler.EBildirge},      {wsSgkUygulamalari, Siteler.Sgk},
            {wsUrunSitesi, Siteler.Urun},
        };
        for (const auto &[site, sunucu] : hostlar)
            calistir(u"UPDATE OR INSERT INTO YON_AYARLAR (AYAR_TURU, AYAR_KODU, AYAR_DEGERI) VALUES (0, '%1', '%2') "
                     "MATCHING (AYAR_TURU, AYAR_KODU)"_s.arg(QString::fromLatin1(site.Ayar), sunucu.Adres()));
        firmaSec("W1");
        Gunluk.Baslat();
    }

    void TearDown() override
    {
        Gunluk.Bitir();
        for (const QString &satir : std::as_const(Gunluk.Metinler))
            for (const QString &gizli : {kParola, kSifre, u"p%26%3D"_s, u"a+b%26"_s, u"a%20b%26"_s, u"TOKEN1"_s,
                                         u"ITK-"_s, kFirmalar[0].SgkSistem, kFirmalar[0].SgkIsyeri})
                EXPECT_FALSE(satir.contains(gizli)) << satir.toStdString();
        for (const QString &mesaj : std::as_const(program->mesajlar))
            for (const QString &gizli : {kParola, kSifre, u"TOKEN1"_s, u"ITK-"_s}) {
                EXPECT_FALSE(mesaj.contains(gizli)) << mesaj.toStdString();
            }
        if (fSayfa) {
            fSayfa->close();
            delete fSayfa.data();
        }
        TGirisliProgramTesti::TearDown();
    }

    static void firmaSec(const char *kod)
    {
        m().FirmaSec(QString::fromLatin1(kod), 2019);
        ASSERT_EQ(Firma.GercekKod, QString::fromLatin1(kod));
    }

    // The screen its command opens, on the product site's home page.
    TWebSayfasi *ac()
    {
        QAction *a = aksiyon("actAnaSayfa_Internet");
        EXPECT_TRUE(a && a->isEnabled()) << mesajlar().toStdString();
        if (!a)
            return nullptr;
        m().AksiyonTetiklendi(a);
        fSayfa = WebSayfasiFormu();
        EXPECT_NE(fSayfa, nullptr);
        if (!fSayfa)
            return nullptr;
        // The stand-ins answer at once; a loaded machine must not meet the timeout question.
        fSayfa->ZamanAsimiSuresi = 600000;
        sayfaBitsin();
        return fSayfa;
    }

    // Until the condition holds or a minute has passed, the events running.
    static bool olsun(const std::function<bool()> &kosul)
    {
        QDeadlineTimer sinir(60000);
        while (!kosul() && !sinir.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return kosul();
    }

    void sayfaBitsin()
    {
        if (fSayfa->Browser()->Yukleniyor())
            fSayfa->Browser()->Bekle();
    }

    // Until the page shows that path of a host and has loaded.
    bool sayfadaOlsun(const TTestSunucu &sunucu, const QString &yolVeSorgu)
    {
        const QUrl hedef(sunucu.Adres(yolVeSorgu));
        const bool geldi = olsun([&] { return fSayfa->Adres() == hedef && !fSayfa->Browser()->Yukleniyor(); });
        EXPECT_TRUE(geldi) << fSayfa->Adres().toString().toStdString() << " instead of "
                           << hedef.toString().toStdString();
        return geldi;
    }

    QString deger(const QString &id) { return fSayfa->Browser()->OgeDegeri(id); }
    QString odaktaki()
    {
        return fSayfa->Browser()
            ->Calistir(u"function(){return document.activeElement?document.activeElement.id:'';}"_s)
            .toString();
    }

    TVergiSiteleriSunucusu Siteler;
    TGunlukYakalayici Gunluk;
    QPointer<TWebSayfasi> fSayfa;
};

} // namespace

TEST_F(SiteGirisleri, InternetTaxOfficeLogsInWithTheFirmsCredentials)
{
    TWebSayfasi *s = ac();
    ASSERT_NE(s, nullptr);
    const int derinlik = BeklemeMesajiDerinligi();
    QStringList beklemeler;
    Siteler.IstekGeldi = [&] { beklemeler << BeklemeMesajiMetni(); };
    const struct
    {
        const char *ad;
        QByteArray yanit;
        QString token;
    } durumlar[] = {
        {"token before the closing tag", "TOKEN1</div><div>Giriş başarılı</div>", u"TOKEN1"_s},
        {"the whole answer, trimmed", "  TOKEN1-B \n", u"TOKEN1-B"_s},
        {"a refusal: no token", "<div>Kullanıcı adı veya şifre hatalı.</div>", u""_s},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.ad);
        Siteler.GirisYaniti = d.yanit;
        const int girisler = Siteler.Girisler.size(), baslangiclar = Siteler.Baslangiclar.size();
        const int tiklamalar = Siteler.MenuTiklamalari;
        beklemeler.clear();
        s->InternetVergiDairesineBaglan();
        EXPECT_TRUE(program->mesajlar.isEmpty()) << mesajlar().toStdString();
        ASSERT_EQ(Siteler.Girisler.size(), girisler + 1);
        // form-encoded as a windows-1254 page sends it
        EXPECT_EQ(Siteler.Girisler.last(), "eyekscommand=ajaxlogin&redirectionpath=context1&username=kullanici-7"
                                           "&password2=p%26%3D%FE+1&password1=a+b%26%E7%3D");
        EXPECT_EQ(formDegeri(Siteler.Girisler.last(), "password2"), kParola);
        EXPECT_EQ(formDegeri(Siteler.Girisler.last(), "password1"), kSifre);
        EXPECT_EQ(s->MALIYE_TOKEN, d.token);
        ASSERT_EQ(Siteler.Baslangiclar.size(), baslangiclar + 1);
        EXPECT_EQ(Siteler.Baslangiclar.last(), "TOKEN=" + d.token.toLatin1());
        // the start page's menu link was followed
        EXPECT_EQ(Siteler.MenuTiklamalari, tiklamalar + 1);
        EXPECT_EQ(s->Adres(), QUrl(Siteler.Web.Adres(u"/internetvd/menu"_s)));
        EXPECT_TRUE(s->MaliyeOturumAcilmis());
        // busy while the tax office answered, and no longer
        EXPECT_TRUE(beklemeler.contains(u"İnternet Vergi Dairesine bağlanılıyor .."_s))
            << beklemeler.join(u"|"_s).toStdString();
        EXPECT_EQ(BeklemeMesajiDerinligi(), derinlik);
    }
    for (const TTestIstegi &i : std::as_const(Siteler.Web.Istekler)) {
        if (i.Yontem == "POST") {
            EXPECT_EQ(i.Baslik("Content-Type"), "application/x-www-form-urlencoded") << i.Hedef.toStdString();
        }
    }
    Siteler.IstekGeldi = nullptr;
}

TEST_F(SiteGirisleri, TheInternetTaxOfficeLoginStopsWhereThePageFails)
{
    TWebSayfasi *s = ac();
    ASSERT_NE(s, nullptr);
    const int derinlik = BeklemeMesajiDerinligi();

    // a start page that is no HTML document: told, nothing raised, nothing clicked
    Siteler.BaslangicDuzMetin = true;
    s->InternetVergiDairesineBaglan();
    EXPECT_EQ(program->mesajlar, QStringList{u"Geçersiz HTML dokümanı."_s});
    EXPECT_EQ(Siteler.Baslangiclar.size(), 1);
    EXPECT_EQ(Siteler.MenuTiklamalari, 0);
    EXPECT_EQ(BeklemeMesajiDerinligi(), derinlik);
    Siteler.BaslangicDuzMetin = false;

    // a login that never answers: the user gives up at the timeout question, nothing more is sent
    program->mesajlar.clear();
    Siteler.GirisSessiz = true;
    s->ZamanAsimiSuresi = 200;
    program->MesajCevabi = [](const QString &metin) { return metin.contains(u"zaman aşımına"_s) ? dgHayir : dgTamam; };
    const int baslangiclar = Siteler.Baslangiclar.size();
    s->InternetVergiDairesineBaglan();
    EXPECT_TRUE(s->fZamanAsimi);
    ASSERT_EQ(program->mesajlar.size(), 1);
    EXPECT_TRUE(program->mesajlar.first().startsWith(u"Bağlanmak istediğiniz site yoğunluk"_s));
    EXPECT_EQ(Siteler.Girisler.size(), 2);
    EXPECT_EQ(Siteler.Baslangiclar.size(), baslangiclar);
    EXPECT_TRUE(s->MALIYE_TOKEN.isEmpty());
    EXPECT_EQ(BeklemeMesajiDerinligi(), derinlik);

    // the screen closed while its login waits: the login ends there
    s->ZamanAsimiSuresi = 600000;
    Siteler.GirisSessiz = false;
    Siteler.IstekGeldi = [this] {
        if (Siteler.Olaylar.last() == u"giriş"_s && fSayfa)
            fSayfa->deleteLater();
    };
    s->InternetVergiDairesineBaglan();
    Siteler.IstekGeldi = nullptr;
    EXPECT_TRUE(fSayfa.isNull());
    EXPECT_EQ(Siteler.Girisler.size(), 3);
    EXPECT_EQ(Siteler.Baslangiclar.size(), baslangiclar);
    EXPECT_EQ(BeklemeMesajiDerinligi(), derinlik);
}

TEST_F(SiteGirisleri, TheInteractiveLoginRefusesACertificateOfNoTrust)
{
    TGibTestSunucusu yabanci;
    ASSERT_TRUE(yabanci.GuvenilmeyenTlsIleBaslat());
    calistir(u"UPDATE YON_AYARLAR SET AYAR_DEGERI = '%1' WHERE AYAR_TURU = 0 AND AYAR_KODU = '%2'"_s.arg(
        yabanci.Adres(), QString::fromLatin1(wsInteraktifVergiDairesi.Ayar)));
    TWebSayfasi *s = ac();
    ASSERT_NE(s, nullptr);
    const int derinlik = BeklemeMesajiDerinligi();
    const QUrl once = s->Adres();
    s->InteraktifVergiDairesineBaglan();
    EXPECT_EQ(program->mesajlar,
              QStringList{u"İnteraktif Vergi Dairesine bağlanılamadı. Sunucunun sertifikası doğrulanamadı."_s});
    EXPECT_TRUE(yabanci.Sunucu.Istekler.isEmpty());
    EXPECT_TRUE(s->INTERAKTIF_VD_TOKEN.isEmpty());
    EXPECT_EQ(s->Adres(), once) << "no start page";
    EXPECT_EQ(BeklemeMesajiDerinligi(), derinlik);
}

TEST_F(SiteGirisleri, AFirmWithoutItsPasswordsGetsTheHelpPage)
{
    TWebSayfasi *s = ac();
    ASSERT_NE(s, nullptr);
    const int derinlik = BeklemeMesajiDerinligi();
    const struct
    {
        const char *firma;
        bool interaktif;
    } durumlar[] = {{"W2", false}, {"W3", false}, {"W4", false}, {"W2", true}, {"W3", true}, {"W4", true}};
    for (const auto &d : durumlar) {
        SCOPED_TRACE(std::string(d.firma) + (d.interaktif ? " interactive" : " internet"));
        firmaSec(d.firma);
        s->Navigasyon(Siteler.Urun.Adres(u"/"_s), QByteArray(), ypyNormal, QString(), true);
        if (d.interaktif)
            s->InteraktifVergiDairesineBaglan();
        else
            s->InternetVergiDairesineBaglan();
        sayfadaOlsun(Siteler.Urun, u"/sifreeksik.html"_s);
        EXPECT_EQ(s->Browser()->OgeMetni(u"eksik"_s), u"Firmanın vergi dairesi şifreleri eksik."_s);
        EXPECT_TRUE(Siteler.Web.Istekler.isEmpty());
        EXPECT_TRUE(Siteler.Interaktif.Istekler.isEmpty());
        EXPECT_EQ(BeklemeMesajiDerinligi(), derinlik);
    }
}

TEST_F(SiteGirisleri, ANewLoginFirstClosesBothSessions)
{
    TWebSayfasi *s = ac();
    ASSERT_NE(s, nullptr);
    s->InternetVergiDairesineBaglan();
    ASSERT_EQ(s->MALIYE_TOKEN, u"TOKEN1"_s);
    // the internet tax office screen keeps its interactive session here too
    s->INTERAKTIF_VD_TOKEN = u"ITK-9"_s;
    Siteler.Olaylar.clear();

    s->InternetVergiDairesineBaglan();
    EXPECT_EQ(Siteler.Olaylar, (QStringList{u"çıkış"_s, u"interaktif çıkış"_s, u"giriş"_s, u"başlangıç"_s}));
    ASSERT_FALSE(Siteler.Cikislar.isEmpty());
    EXPECT_EQ(Siteler.Cikislar.last(), "eyekscommand=ajaxlogout&redirectionpath=context1&TOKEN=TOKEN1");
    ASSERT_FALSE(Siteler.InteraktifCikislari.isEmpty());
    EXPECT_EQ(Siteler.InteraktifCikislari.last(), "/tvd_server/assos-login?assoscmd=logout&rtype=json&token=ITK-9");
    EXPECT_TRUE(s->INTERAKTIF_VD_TOKEN.isEmpty());
    EXPECT_EQ(s->MALIYE_TOKEN, u"TOKEN1"_s);

    // the interactive login: the internet session closed, the program's own request percent-encoded as UTF-8
    Siteler.Olaylar.clear();
    QStringList beklemeler;
    Siteler.IstekGeldi = [&] { beklemeler << BeklemeMesajiMetni(); };
    const int derinlik = BeklemeMesajiDerinligi();
    s->InteraktifVergiDairesineBaglan();
    Siteler.IstekGeldi = nullptr;
    EXPECT_EQ(Siteler.Olaylar, (QStringList{u"çıkış"_s, u"interaktif giriş"_s, u"interaktif başlangıç"_s}));
    EXPECT_TRUE(s->MALIYE_TOKEN.isEmpty());
    ASSERT_EQ(Siteler.InteraktifGirisleri.size(), 1);
    EXPECT_EQ(Siteler.InteraktifGirisleri.first(),
              "/tvd_server/assos-login?assoscmd=multilogin&rtype=json&userid=kullanici-7&sifre=a%20b%26%C3%A7%3D"
              "&parola=p%26%3D%C5%9F%201&controlCaptcha=false");
    EXPECT_TRUE(Siteler.Interaktif.Istekler.first().Govde.isEmpty());
    EXPECT_EQ(s->INTERAKTIF_VD_TOKEN, u"ITK-1"_s);
    ASSERT_EQ(Siteler.InteraktifBaslangiclari.size(), 1);
    EXPECT_EQ(Siteler.InteraktifBaslangiclari.first(), "token=ITK-1");
    EXPECT_EQ(s->Adres(), QUrl(Siteler.Interaktif.Adres(u"/tvd_side/index.jsp"_s)));
    EXPECT_EQ(s->Browser()->OgeMetni(u"hosgeldiniz"_s), u"Hoş geldiniz"_s);
    EXPECT_TRUE(beklemeler.contains(u"İnteraktif Vergi Dairesine bağlanılıyor .."_s))
        << beklemeler.join(u"|"_s).toStdString();
    EXPECT_EQ(BeklemeMesajiDerinligi(), derinlik);
    EXPECT_TRUE(program->mesajlar.isEmpty()) << mesajlar().toStdString();

    // a posted logout without a session's token
    EXPECT_EQ(s->MaliyeGuvenliCikis(true), gcPost);
    EXPECT_EQ(Siteler.Cikislar.last(), "eyekscommand=ajaxlogout&redirectionpath=context1");
    s->AcikOturumlariKapat();
    EXPECT_EQ(Siteler.InteraktifCikislari.last(), "/tvd_server/assos-login?assoscmd=logout&rtype=json&token=ITK-1");
    EXPECT_TRUE(s->INTERAKTIF_VD_TOKEN.isEmpty());
}

TEST_F(SiteGirisleri, TheInternetTaxOfficeLogsOutByItsPagesScript)
{
    TWebSayfasi *s = ac();
    ASSERT_NE(s, nullptr);
    s->InternetVergiDairesineBaglan();
    ASSERT_TRUE(s->MaliyeOturumAcilmis());
    const int cikislar = Siteler.Cikislar.size();
    EXPECT_EQ(s->MaliyeGuvenliCikis(true), gcScript);
    EXPECT_TRUE(s->MALIYE_TOKEN.isEmpty());
    ASSERT_TRUE(olsun([&] { return Siteler.Cikislar.size() > cikislar; }));
    EXPECT_EQ(Siteler.Cikislar.last(), "eyekscommand=ajaxlogout&redirectionpath=context1&TOKEN=TOKEN1");
    sayfadaOlsun(Siteler.Web, u"/internetvd/eyeks"_s);
    EXPECT_FALSE(s->MaliyeOturumAcilmis());
    // no open session in the page: nothing to close but a token-less posted logout
    EXPECT_EQ(s->MaliyeGuvenliCikis(true), gcPost);
    EXPECT_EQ(Siteler.Cikislar.size(), cikislar + 2);
}

TEST_F(SiteGirisleri, InteractiveAnswersAndAFailingLogout)
{
    TWebSayfasi *s = ac();
    ASSERT_NE(s, nullptr);
    const int derinlik = BeklemeMesajiDerinligi();
    const struct
    {
        const char *ad;
        TVergiSiteleriSunucusu::TInteraktifCevap cevap;
        bool baslangic;
        QStringList mesajlar;
    } durumlar[] = {
        {"token", TVergiSiteleriSunucusu::icToken, true, {}},
        // the start page then shows the tax office's own message
        {"no token", TVergiSiteleriSunucusu::icTokenYok, true, {}},
        {"server error",
         TVergiSiteleriSunucusu::icHata500,
         false,
         {u"İnteraktif Vergi Dairesine bağlanılamadı. Sunucu 500 durum koduyla yanıt verdi."_s}},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.ad);
        program->mesajlar.clear();
        Siteler.InteraktifGirisCevabi = d.cevap;
        const int baslangiclar = Siteler.InteraktifBaslangiclari.size();
        s->InteraktifVergiDairesineBaglan();
        EXPECT_EQ(program->mesajlar, d.mesajlar);
        EXPECT_EQ(Siteler.InteraktifBaslangiclari.size(), baslangiclar + (d.baslangic ? 1 : 0));
        if (d.cevap == TVergiSiteleriSunucusu::icToken) {
            EXPECT_EQ(s->INTERAKTIF_VD_TOKEN, Siteler.InteraktifTokenlari.last());
        } else {
            EXPECT_TRUE(s->INTERAKTIF_VD_TOKEN.isEmpty());
        }
        if (d.cevap == TVergiSiteleriSunucusu::icTokenYok) {
            EXPECT_EQ(Siteler.InteraktifBaslangiclari.last(), "token=");
            EXPECT_EQ(s->Browser()->OgeMetni(u"hata"_s), u"Oturum açılamadı."_s);
        }
        EXPECT_EQ(BeklemeMesajiDerinligi(), derinlik);
    }

    // the logout fails at the tax office: the session is over for the program all the same, nothing raised
    Siteler.InteraktifGirisCevabi = TVergiSiteleriSunucusu::icToken;
    s->InteraktifVergiDairesineBaglan();
    ASSERT_FALSE(s->INTERAKTIF_VD_TOKEN.isEmpty());
    Siteler.InteraktifCikisHatasi = true;
    program->mesajlar.clear();
    const int cikislar = Siteler.InteraktifCikislari.size();
    EXPECT_FALSE(s->InteraktifVDGuvenliCikis());
    EXPECT_EQ(Siteler.InteraktifCikislari.size(), cikislar + 1);
    EXPECT_TRUE(s->INTERAKTIF_VD_TOKEN.isEmpty());
    EXPECT_TRUE(program->mesajlar.isEmpty()) << mesajlar().toStdString();
    // a new login goes on
    s->InteraktifVergiDairesineBaglan();
    EXPECT_EQ(s->INTERAKTIF_VD_TOKEN, Siteler.InteraktifTokenlari.last());
    EXPECT_EQ(Siteler.InteraktifCikislari.size(), cikislar + 1) << "nothing left to close";
}

TEST_F(SiteGirisleri, TheEnotificationLoginIsFilledAndItsWindowsOpenWhereTheyShould)
{
    TWebSayfasi *s = ac();
    ASSERT_NE(s, nullptr);
    const TFirmaSatiri &f = kFirmalar[0];
    s->SgkEylemiCalistir(u"actSGKAnaSayfa"_s);
    ASSERT_TRUE(sayfadaOlsun(Siteler.EBildirge, u"/WPEB/amp/loginldap"_s));
    EXPECT_EQ(Siteler.EBildirgeSayfalari, (QList<QByteArray>{"/WPEB/ibm_security_logout", "/WPEB/amp/loginldap"}));
    ASSERT_TRUE(olsun([&] { return odaktaki() == u"isyeri_guvenlik"_s; })) << odaktaki().toStdString();
    EXPECT_EQ(deger(u"j_username"_s), f.SgkKullanici);
    EXPECT_EQ(deger(u"isyeri_kod"_s), f.SgkKod);
    EXPECT_EQ(deger(u"j_password"_s), f.SgkSistem);
    EXPECT_EQ(deger(u"isyeri_sifre"_s), f.SgkIsyeri);
    EXPECT_TRUE(deger(u"isyeri_guvenlik"_s).isEmpty()) << "the captcha is the user's";
    EXPECT_EQ(s->YeniPencereYontemi, ypyKendiUzerineAc);

    // a new window of the login page opens in this page
    s->ID_Click(u"yeniPencere"_s);
    ASSERT_TRUE(sayfadaOlsun(Siteler.EBildirge, u"/WPEB/amp/yardim"_s));
    EXPECT_EQ(s->AcikUsteAcilanPencere(), nullptr);
    // another page of the site: windows open in the pop-up, the accrual slip in this page
    s->ID_Click(u"menu"_s);
    ASSERT_TRUE(sayfadaOlsun(Siteler.EBildirge, u"/WPEB/amp/menu"_s));
    EXPECT_EQ(s->YeniPencereYontemi, ypyUsteAcilanForm);
    s->ID_Click(u"rapor"_s);
    ASSERT_TRUE(olsun([&] { return s->AcikUsteAcilanPencere() != nullptr; }));
    const QPointer<TInternetUsteAcilan> uste = s->AcikUsteAcilanPencere();
    EXPECT_TRUE(olsun([&] { return Siteler.EBildirgeSayfalari.contains("/WPEB/amp/rapor"); }));
    EXPECT_TRUE(
        olsun([&] { return uste && uste->Browser()->Adres() == QUrl(Siteler.EBildirge.Adres(u"/WPEB/amp/rapor"_s)); }));
    EXPECT_EQ(s->Adres(), QUrl(Siteler.EBildirge.Adres(u"/WPEB/amp/menu"_s)));
    delete uste.data();
    s->ID_Click(u"tahakkuk"_s);
    ASSERT_TRUE(sayfadaOlsun(Siteler.EBildirge, QString::fromLatin1(TVergiSiteleriSunucusu::TahakkukFisiYolu)));
    EXPECT_EQ(s->Browser()->OgeMetni(u"tahakkukFisi"_s), u"Tahakkuk Fişi"_s);
    EXPECT_EQ(s->AcikUsteAcilanPencere(), nullptr) << "no second pop-up";

    // the first-check page of the portal gets its four fields
    s->Browser()->Yukle(QUrl(Siteler.EBildirge.Adres(u"/WPEB/amp/ilkKontroller"_s)));
    ASSERT_TRUE(sayfadaOlsun(Siteler.EBildirge, u"/WPEB/amp/ilkKontroller"_s));
    ASSERT_TRUE(olsun([&] { return !deger(u"kullaniciIlkKontrollerGiris_username"_s).isEmpty(); }));
    EXPECT_EQ(deger(u"kullaniciIlkKontrollerGiris_username"_s), f.SgkKullanici);
    EXPECT_EQ(deger(u"kullaniciIlkKontrollerGiris_isyeri_kod"_s), f.SgkKod);
    EXPECT_EQ(deger(u"kullaniciIlkKontrollerGiris_password"_s), f.SgkSistem);
    EXPECT_EQ(deger(u"kullaniciIlkKontrollerGiris_isyeri_sifre"_s), f.SgkIsyeri);
    EXPECT_TRUE(Siteler.Web.Istekler.isEmpty() && Siteler.Interaktif.Istekler.isEmpty());
}

TEST_F(SiteGirisleri, TheSocialSecurityLinksOpenTheirApplications)
{
    TWebSayfasi *s = ac();
    ASSERT_NE(s, nullptr);
    enum TDoldurma { Yok, Ldap, Uygulama };
    const struct
    {
        const char *eylem;
        bool eBildirge;
        QList<QByteArray> sayfalar;
        TDoldurma doldurma;
    } durumlar[] = {
        {"actSGKIsyeriTescil", false, {"/stw/welcome.do"}, Yok},
        {"actSGKAnaSayfa", true, {"/WPEB/ibm_security_logout", "/WPEB/amp/loginldap"}, Ldap},
        {"actSGKIseGirisCikis",
         false,
         {"/SigortaliTescil/ibm_security_logout", "/SigortaliTescil/amp/loginldap"},
         Ldap},
        {"actSGKVizeteGiris", false, {"/vizite/welcome.do"}, Uygulama},
        {"actSGKIsKazasi", false, {"/IsvBildirimFormu/welcome.do"}, Uygulama},
        {"actSGK4aEmeklilik", false, {"/nezaman/"}, Yok},
        {"actSGK4bEmeklilik", false, {"/EMEKTARWEB/hakKazanma.do"}, Yok},
        {"actSGK4cEmeklilik", false, {"/HizmetHesabi4c/"}, Yok},
        {"actSGKGecikmeZammi", false, {"/geczam"}, Yok},
        {"actSGKeBorcuYoktur", false, {"/EBorcuYoktur5510/amp/loginldap"}, Ldap},
    };
    const TFirmaSatiri &f = kFirmalar[0];
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.eylem);
        Siteler.EBildirgeSayfalari.clear();
        Siteler.SgkSayfalari.clear();
        // from a page of nowhere, so that every link's page is a new one
        s->Navigasyon(Siteler.Urun.Adres(u"/"_s), QByteArray(), ypyNormal, QString(), true);
        s->SgkEylemiCalistir(QString::fromLatin1(d.eylem));
        const TTestSunucu &sunucu = d.eBildirge ? Siteler.EBildirge : Siteler.Sgk;
        ASSERT_TRUE(sayfadaOlsun(sunucu, QString::fromLatin1(d.sayfalar.last())));
        EXPECT_EQ(d.eBildirge ? Siteler.EBildirgeSayfalari : Siteler.SgkSayfalari, d.sayfalar);
        switch (d.doldurma) {
        case Ldap:
            ASSERT_TRUE(olsun([&] { return odaktaki() == u"isyeri_guvenlik"_s; }));
            EXPECT_EQ(deger(u"j_username"_s), f.SgkKullanici);
            EXPECT_EQ(deger(u"isyeri_kod"_s), f.SgkKod);
            EXPECT_EQ(deger(u"j_password"_s), f.SgkSistem);
            EXPECT_EQ(deger(u"isyeri_sifre"_s), f.SgkIsyeri);
            break;
        case Uygulama:
            ASSERT_TRUE(olsun([&] { return odaktaki() == u"guvenlikKodu"_s; }));
            EXPECT_EQ(deger(u"kullaniciAdi"_s), f.SgkKullanici);
            EXPECT_EQ(deger(u"isyeriKodu"_s), f.SgkKod);
            EXPECT_EQ(deger(u"isyeriSifresi"_s), f.SgkIsyeri);
            EXPECT_TRUE(deger(u"guvenlikKodu"_s).isEmpty());
            break;
        case Yok:
            EXPECT_EQ(s->Browser()->OgeMetni(u"yol"_s), QString::fromLatin1(d.sayfalar.last()));
            break;
        }
    }
    // an unknown name does nothing
    const QUrl once = s->Adres();
    s->SgkEylemiCalistir(u"actSGKYok"_s);
    EXPECT_EQ(s->Adres(), once);
}

TEST_F(SiteGirisleri, AFirmChangeOnASitesPageLogsInAgainAsTheNewFirm)
{
    TWebSayfasi *s = ac();
    ASSERT_NE(s, nullptr);
    const TFirmaSatiri &yeni = kFirmalar[4];

    // the interactive tax office
    s->InteraktifVergiDairesineBaglan();
    ASSERT_EQ(s->INTERAKTIF_VD_TOKEN, u"ITK-1"_s);
    Siteler.Olaylar.clear();
    firmaSec("W5");
    ASSERT_TRUE(olsun([&] { return Siteler.InteraktifBaslangiclari.size() == 2 && !s->Browser()->Yukleniyor(); }));
    EXPECT_EQ(Siteler.Olaylar, (QStringList{u"interaktif çıkış"_s, u"interaktif giriş"_s, u"interaktif başlangıç"_s}));
    EXPECT_EQ(SorguDegeri(Siteler.InteraktifGirisleri.last(), u"userid"_s), yeni.Kullanici);
    EXPECT_EQ(SorguDegeri(Siteler.InteraktifGirisleri.last(), u"parola"_s), yeni.Parola);
    EXPECT_EQ(s->INTERAKTIF_VD_TOKEN, u"ITK-2"_s);

    // the internet tax office
    firmaSec("W1");
    s->InternetVergiDairesineBaglan();
    const int girisler = Siteler.Girisler.size();
    firmaSec("W5");
    ASSERT_TRUE(olsun([&] { return Siteler.Girisler.size() == girisler + 1 && Siteler.MenuTiklamalari >= 2; }));
    EXPECT_EQ(formDegeri(Siteler.Girisler.last(), "username"), yeni.Kullanici);

    // a social-security application's login, filled again with the new firm's credentials
    firmaSec("W1");
    s->SgkEylemiCalistir(u"actSGKVizeteGiris"_s);
    ASSERT_TRUE(sayfadaOlsun(Siteler.Sgk, u"/vizite/welcome.do"_s));
    ASSERT_TRUE(olsun([&] { return deger(u"kullaniciAdi"_s) == kFirmalar[0].SgkKullanici; }));
    firmaSec("W5");
    EXPECT_TRUE(olsun([&] { return deger(u"kullaniciAdi"_s) == yeni.SgkKullanici; }))
        << deger(u"kullaniciAdi"_s).toStdString();
    EXPECT_EQ(deger(u"isyeriKodu"_s), yeni.SgkKod);

    // a page of no authority: nothing is sent
    s->Navigasyon(Siteler.Urun.Adres(u"/"_s), QByteArray(), ypyNormal, QString(), true);
    const int web = Siteler.Web.Istekler.size(), interaktif = Siteler.Interaktif.Istekler.size();
    const int sgk = Siteler.Sgk.Istekler.size();
    firmaSec("W1");
    QCoreApplication::processEvents();
    EXPECT_EQ(Siteler.Web.Istekler.size(), web);
    EXPECT_EQ(Siteler.Interaktif.Istekler.size(), interaktif);
    EXPECT_EQ(Siteler.Sgk.Istekler.size(), sgk);
    EXPECT_EQ(s->Adres(), QUrl(Siteler.Urun.Adres(u"/"_s)));
}

TEST_F(SiteGirisleri, TheTaxOfficeLinksOfTheScreen)
{
    TWebSayfasi *s = ac();
    ASSERT_NE(s, nullptr);
    // the navigation bar's links, wherever the screen's panel is shown
    const auto baglanti = [s](const QString &eylem) -> QToolButton * {
        QAction *a = s->Eylem(eylem);
        for (QObject *o : a ? a->associatedObjects() : QList<QObject *>())
            if (auto *b = qobject_cast<QToolButton *>(o))
                return b;
        return nullptr;
    };
    QToolButton *eski = baglanti(u"actVergiDairesiEski"_s);
    QToolButton *interaktif = baglanti(u"actVergiDairesiInteraktif"_s);
    ASSERT_TRUE(eski && interaktif);
    EXPECT_EQ(eski->text(), u"Eski Vergi Dairesi"_s);
    eski->click();
    ASSERT_TRUE(sayfadaOlsun(Siteler.Web, u"/internetvd/menu"_s));
    EXPECT_EQ(s->MALIYE_TOKEN, u"TOKEN1"_s);
    EXPECT_EQ(formDegeri(Siteler.Girisler.last(), "username"), kFirmalar[0].Kullanici);
    interaktif->click();
    ASSERT_TRUE(sayfadaOlsun(Siteler.Interaktif, u"/tvd_side/index.jsp"_s));
    EXPECT_EQ(s->INTERAKTIF_VD_TOKEN, u"ITK-1"_s);
    EXPECT_TRUE(s->MALIYE_TOKEN.isEmpty()) << "the internet session was closed";
    // the marked link keeps its own caption, not the action's "Ana Sayfa"
    EXPECT_EQ(eski->text(), u"Eski Vergi Dairesi"_s);

    // a firm without its second password
    firmaSec("W2");
    const int web = Siteler.Web.Istekler.size();
    eski->click();
    sayfadaOlsun(Siteler.Urun, u"/sifreeksik.html"_s);
    // the interactive session of the firm before was closed, nothing went to the internet tax office
    EXPECT_TRUE(s->INTERAKTIF_VD_TOKEN.isEmpty());
    EXPECT_EQ(Siteler.Web.Istekler.size(), web);
}

// The social-security logins type the branch's credentials only into a page of the site the login went to (its
// scheme, host and port): a redirect or a link to another site with the same field ids gets nothing, and the login's
// handlers are left there, so that a later page of the site is not filled either.
TEST_F(SiteGirisleri, TheLoginsTypeOnlyIntoTheirOwnSitesPages)
{
    const QStringList alanlar = {u"j_username"_s,
                                 u"isyeri_kod"_s,
                                 u"j_password"_s,
                                 u"isyeri_sifre"_s,
                                 u"kullaniciIlkKontrollerGiris_username"_s,
                                 u"kullaniciIlkKontrollerGiris_password"_s,
                                 u"kullaniciIlkKontrollerGiris_isyeri_sifre"_s,
                                 u"kullaniciAdi"_s,
                                 u"isyeriKodu"_s,
                                 u"isyeriSifresi"_s,
                                 u"guvenlikKodu"_s,
                                 u"isyeri_guvenlik"_s};
    QByteArray form = "<html><body>";
    for (const QString &id : alanlar)
        form += "<input id='" + id.toLatin1() + "'>";
    form += "</body></html>";
    TTestSunucu yabanci;
    yabanci.Ekle("GET", "/giris", TTestYaniti::Metin(200, form, "text/html; charset=utf-8"));
    ASSERT_TRUE(yabanci.Baslat());
    const QUrl yabanciGiris(yabanci.Adres(u"/giris"_s));
    const auto bos = [&] {
        QStringList dolu;
        for (const QString &id : alanlar)
            if (!deger(id).isEmpty())
                dolu << id;
        return dolu;
    };

    // the login's first pages on a host that sends them on to another site
    TTestSunucu yonlendiren;
    const TTestYaniti bosSayfa = TTestYaniti::Metin(200, "<html><body>çıkış</body></html>", "text/html");
    yonlendiren.Ekle("GET", "/WPEB/ibm_security_logout", bosSayfa);
    yonlendiren.Ekle("GET", "/SigortaliTescil/ibm_security_logout", bosSayfa);
    for (const char *yol : {"/WPEB/amp/loginldap", "/SigortaliTescil/amp/loginldap", "/vizite/welcome.do",
                            "/EBorcuYoktur5510/amp/loginldap"})
        yonlendiren.Ekle("GET", yol, TTestYaniti::Yonlendir(302, yabanciGiris.toEncoded()));
    ASSERT_TRUE(yonlendiren.Baslat());
    TWebSayfasi *s = ac();
    ASSERT_NE(s, nullptr);
    for (const TWebSitesiAyari *site : {&wsEBildirge, &wsSgkUygulamalari})
        calistir(u"UPDATE YON_AYARLAR SET AYAR_DEGERI = '%1' WHERE AYAR_TURU = 0 AND AYAR_KODU = '%2'"_s.arg(
            yonlendiren.Adres(), QString::fromLatin1(site->Ayar)));
    for (const char *eylem : {"actSGKAnaSayfa", "actSGKIseGirisCikis", "actSGKVizeteGiris", "actSGKeBorcuYoktur"}) {
        SCOPED_TRACE(eylem);
        s->Navigasyon(Siteler.Urun.Adres(u"/"_s), QByteArray(), ypyNormal, QString(), true);
        const qsizetype once = yabanci.Istekler.size();
        s->SgkEylemiCalistir(QString::fromLatin1(eylem));
        ASSERT_TRUE(olsun([&] { return yabanci.Istekler.size() > once; }));
        ASSERT_TRUE(sayfadaOlsun(yabanci, u"/giris"_s));
        sayfaBitsin();
        EXPECT_EQ(bos(), QStringList());
        EXPECT_TRUE(s->OlaylarinKaynagi().isEmpty());
        EXPECT_EQ(s->YeniPencereYontemi, ypyNormal);
    }

    // a page of another site reached from the filled login page, then a page of the site again: neither is filled
    for (const TWebSitesiAyari *site : {&wsEBildirge, &wsSgkUygulamalari})
        calistir(u"UPDATE YON_AYARLAR SET AYAR_DEGERI = '%1' WHERE AYAR_TURU = 0 AND AYAR_KODU = '%2'"_s.arg(
            (site == &wsEBildirge ? Siteler.EBildirge : Siteler.Sgk).Adres(), QString::fromLatin1(site->Ayar)));
    s->SgkEylemiCalistir(u"actSGKAnaSayfa"_s);
    ASSERT_TRUE(sayfadaOlsun(Siteler.EBildirge, u"/WPEB/amp/loginldap"_s));
    ASSERT_TRUE(olsun([&] { return deger(u"j_username"_s) == kFirmalar[0].SgkKullanici; }));
    EXPECT_EQ(s->OlaylarinKaynagi(), Siteler.EBildirge.Adres());
    s->Browser()->Yukle(yabanciGiris);
    ASSERT_TRUE(sayfadaOlsun(yabanci, u"/giris"_s));
    EXPECT_EQ(bos(), QStringList());
    EXPECT_TRUE(s->OlaylarinKaynagi().isEmpty());
    s->Browser()->Yukle(QUrl(Siteler.EBildirge.Adres(u"/WPEB/amp/ilkKontroller"_s)));
    ASSERT_TRUE(sayfadaOlsun(Siteler.EBildirge, u"/WPEB/amp/ilkKontroller"_s));
    EXPECT_TRUE(deger(u"kullaniciIlkKontrollerGiris_username"_s).isEmpty()) << "the login has ended";
}
