// The in-program browser inside the program as main() starts it, opened by its command, on the embedded browser
// against pages of a local server: its navigation bar, form posts as a browser sends them, values into pages,
// select options, where new windows go, the refused script close, the timeout question, the address bar and
// the firm change.
#include "authority/WebSiteleri.h"
#include "authority/ekran/InternetUsteAcilan.h"
#include "authority/ekran/WebSayfasi.h"
#include "authority/sayfa/TarayiciSayfasi.h"
#include "components/kontroller/Kod1254.h"
#include "database/Firma.h"
#include "framework/VelnaForm.h"
#include "framework/VelnaProje.h"
#include "tests/support/GirisliProgram.h"
#include "tests/support/KullaniciTiklamasi.h"
#include "tests/support/TestSunucu.h"
#include "tests/support/TestYakalayicilari.h"

#include <QDesktopServices>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QToolBox>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QByteArray html(const QByteArray &govde)
{
    return "<html><head><meta charset='utf-8'></head><body>" + govde + "</body></html>";
}

// The form fields that a browser and NavParam must encode alike: a space and the separators, a letter of the code
// page, the characters the form encoding keeps, the euro sign (a byte of its own), a character the code page lacks,
// and a name that would add a field of its own if it went unencoded.
const TNavParamlar kAlanlar = {TWebSayfasi::NavParam(u"a"_s, u"a b&c"_s), TWebSayfasi::NavParam(u"b"_s, u"ş"_s),
                               TWebSayfasi::NavParam(u"c"_s, u"~*-._!'()=+%ğÜ€日"_s),
                               TWebSayfasi::NavParam(u"ad&x=1"_s, u"d"_s)};

} // namespace

class WebSayfasiProgrami : public TGirisliProgramTesti
{
protected:
    static void SetUpTestSuite()
    {
        TGirisliProgramTesti::SetUpTestSuite();
        if (!GirisTamamlandi)
            return;
        for (const char *kod : {"W1", "W2"}) {
            calistir(u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI, MODUL_MUHASEBE, MODUL_ISLETME, "
                     "MODUL_PERSONEL) VALUES (2024, '%1', 'Firma %1', 1, 0, 0)"_s.arg(QString::fromLatin1(kod)));
            calistir(u"INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, ADI, SOYADI, SIRKET, VERGI_KIMLIK_NO) "
                     "VALUES (2024, '%1', 'Firma', '%1', 0, '1234567890')"_s.arg(QString::fromLatin1(kod)));
        }
    }

    void SetUp() override
    {
        TGirisliProgramTesti::SetUp();
        if (HasFatalFailure())
            return;
        Sunucu.Ekle("GET", "/",
                    TTestYaniti::Metin(
                        200, html("<p id='p'>ana sayfa</p><button id='kapat' onclick='window.close()'>Kapat</button>"),
                        "text/html; charset=utf-8"));
        Sunucu.Ekle("GET", "/*", [](const TTestIstegi &i) {
            return TTestYaniti::Metin(200,
                                      html("<p id='p'>" + QString::fromUtf8(i.Hedef).toHtmlEscaped().toUtf8() + "</p>"),
                                      "text/html; charset=utf-8");
        });
        Sunucu.Ekle("POST", "/al", TTestYaniti::Metin(200, html("tamam"), "text/html; charset=utf-8"));
        Sunucu.Ekle("GET", "/sessiz", [] {
            TTestYaniti y;
            y.Sessiz = true;
            return y;
        }());
        ASSERT_TRUE(Sunucu.Baslat());
        // every site at the local server; the public one given as a bare host name
        for (const TWebSitesiAyari *s : kWebSiteleri)
            if (s != &wsSgk)
                ayarYaz(s->Ayar, Sunucu.Adres());
        ayarYaz(wsSgk.Ayar, Sunucu.Adres().mid(u"http://"_s.size()));
        ayarYaz(wsUrunSitesiBasligi.Ayar, QString());
    }

    void TearDown() override
    {
        QDesktopServices::unsetUrlHandler(u"http"_s);
        for (QWidget *w : UygulamaFormlari())
            if (auto *f = qobject_cast<TWebSayfasi *>(w)) {
                delete f->AcikUsteAcilanPencere();
                f->close();
                delete f;
            }
        TGirisliProgramTesti::TearDown();
    }

    static void ayarYaz(const char *kod, const QString &deger)
    {
        calistir(u"UPDATE OR INSERT INTO YON_AYARLAR (AYAR_TURU, AYAR_KODU, AYAR_DEGERI) VALUES (0, '%1', '%2') "
                 "MATCHING (AYAR_TURU, AYAR_KODU)"_s.arg(QString::fromLatin1(kod), deger));
    }

    // The screen through its command, its first page loaded.
    TWebSayfasi *ac()
    {
        QAction *a = aksiyon("actAnaSayfa_Internet");
        EXPECT_TRUE(a && a->isEnabled()) << mesajlar().toStdString();
        if (a)
            m().AksiyonTetiklendi(a);
        auto *f = qobject_cast<TWebSayfasi *>(GlobalVelnaProje->AktifForm.data());
        EXPECT_NE(f, nullptr) << mesajlar().toStdString();
        if (f)
            f->NavigasyonuBekle();
        return f;
    }

    QString adres(const QString &yol) const { return Sunucu.Adres(yol); }

    // A page of the test, served at that path.
    void sayfa(const QByteArray &yol, const QByteArray &govde)
    {
        Sunucu.Ekle("GET", yol, TTestYaniti::Metin(200, html(govde), "text/html; charset=utf-8"));
    }

    void git(TWebSayfasi *f, const QString &yol, TYeniInternetPenceresiYontemi y = ypyNormal)
    {
        f->Navigasyon(adres(yol), QByteArray(), y, QString(), true);
        ASSERT_EQ(f->Adres().path(), QUrl(adres(yol)).path());
    }

    // The requests of pages, without the icons the browser asks for on its own.
    QList<TTestIstegi> sayfaIstekleri() const { return sayfaIstekleri(Sunucu); }
    static QList<TTestIstegi> sayfaIstekleri(const TTestSunucu &sunucu)
    {
        QList<TTestIstegi> l;
        for (const TTestIstegi &i : sunucu.Istekler)
            if (i.Yol != "/favicon.ico")
                l << i;
        return l;
    }

    QList<TTestIstegi> istekler(const QByteArray &yontem, const QByteArray &yol) const
    {
        QList<TTestIstegi> l;
        for (const TTestIstegi &i : Sunucu.Istekler)
            if (i.Yontem == yontem && i.Yol == yol)
                l << i;
        return l;
    }

    static QLineEdit *adresCubugu(TWebSayfasi *f)
    {
        return f->VelnaForm1->OzelPanel()->findChild<QLineEdit *>(u"eInternetAdresCubugu_NM"_s);
    }

    TTestSunucu Sunucu;
};

TEST_F(WebSayfasiProgrami, TheCommandOpensTheOneScreenOnTheProductSite)
{
    TWebSayfasi *f = ac();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(WebSayfasiFormu(), f);
    // the command again, and other screens, reach the same one
    m().AksiyonTetiklendi(aksiyon("actAnaSayfa_Internet"));
    EXPECT_EQ(GlobalVelnaProje->AktifForm.data(), f);
    EXPECT_EQ(WebSayfasiFormu(), f);
    EXPECT_EQ(f->VelnaForm1->FormBasligi(), u"İnternet"_s);
    EXPECT_EQ(f->VelnaForm1->KayitGunluguIslemCinsi(), u"İnternet"_s);
    // the first show went to the product site, and the address bar shows it
    ASSERT_FALSE(sayfaIstekleri().isEmpty());
    EXPECT_EQ(sayfaIstekleri().first().Hedef, "/");
    EXPECT_EQ(QUrl(adresCubugu(f)->text()).path(), u"/"_s);
    EXPECT_FALSE(f->fZamanAsimi);
    EXPECT_TRUE(f->MALIYE_TOKEN.isEmpty());
    EXPECT_TRUE(f->INTERAKTIF_VD_TOKEN.isEmpty());
    EXPECT_EQ(f->YeniPencereYontemi, ypyNormal);
}

TEST_F(WebSayfasiProgrami, OtherScreensOpenItWhenItIsNotOpen)
{
    TWebSayfasi *f = WebSayfasiFormu();
    ASSERT_NE(f, nullptr) << mesajlar().toStdString();
    f->NavigasyonuBekle();
    EXPECT_EQ(WebSayfasiFormu(), f);
    m().AksiyonTetiklendi(aksiyon("actAnaSayfa_Internet"));
    EXPECT_EQ(GlobalVelnaProje->AktifForm.data(), f);
    EXPECT_EQ(f->Adres().path(), u"/"_s);
}

TEST_F(WebSayfasiProgrami, TheNavigationBarHoldsItsGroupsAndLinksInOrder)
{
    TWebSayfasi *f = ac();
    ASSERT_NE(f, nullptr);
    QWidget *panel = f->VelnaForm1->OzelPanel();
    auto *bar = panel->findChild<QToolBox *>(u"dxNavBar1"_s);
    ASSERT_NE(bar, nullptr);
    const QList<QPair<QString, QStringList>> gruplar = {
        {u"Vergi Dairesi"_s, {u"İnteraktif Vergi Dairesi"_s, u"Eski Vergi Dairesi"_s}},
        {u"S.G.K."_s,
         {u"İşyeri Tescil Başvurusu"_s, u"e-Bildirge"_s, u"İşe Giriş/Çıkış"_s, u"Vizete Giriş"_s,
          u"İş Kazası Bildirimi"_s, u"4a Emeklilik Hesabı"_s, u"4b Emeklilik Hesabı"_s, u"4c Emeklilik Hesabı"_s,
          u"Geçikme Zammı Hesaplama"_s, u"e-Borcu Yoktur"_s}},
        {u"Sorgulamalar"_s,
         {u"Adres No. Sorgulama"_s, u"T.C. Kimlik Sorgulama"_s, u"Vergi Numarası Sorgulama"_s,
          u"Vergi Levhası Sorgulama"_s, u"Gecikme Zammı/Faizi Hesaplama"_s}},
        {u"Favoriler"_s,
         {u"Kordivan"_s, u"Gelir İdaresi Başkanlığı"_s, u"Sosyal Güvenlik Kurumu"_s,
          u"Çalışma Sosyal Güvenlik Bakanlığı"_s, u"İş-Kur"_s, u"Türkiye Noterler Birliği"_s, u"Merkez Bankası"_s,
          u"Resmi Gazete"_s, u"Türmob"_s, u"S.M.M.M.O."_s}},
    };
    ASSERT_EQ(bar->count(), gruplar.size());
    for (int g = 0; g < gruplar.size(); ++g) {
        EXPECT_EQ(bar->itemText(g), gruplar[g].first);
        QStringList baglantilar;
        QLayout *l = bar->widget(g)->layout();
        for (int i = 0; i < l->count(); ++i)
            if (auto *d = qobject_cast<QToolButton *>(l->itemAt(i)->widget()))
                baglantilar << d->text();
        EXPECT_EQ(baglantilar, gruplar[g].second) << gruplar[g].first.toStdString();
    }
    EXPECT_EQ(bar->itemText(bar->currentIndex()), u"Favoriler"_s);
    EXPECT_EQ(f->Eylem(u"actVergiDairesiEski"_s)->text(), u"Ana Sayfa"_s);
    EXPECT_EQ(panel->findChild<QLabel *>(u"lblAdres"_s)->text(), u"Adres"_s);
    auto *islem = panel->findChild<QToolButton *>(u"btnWebIslem"_s);
    ASSERT_NE(islem, nullptr);
    EXPECT_EQ(islem->text(), u"Durdur"_s);
    QStringList menu;
    for (QAction *a : islem->menu()->actions())
        menu << a->text();
    EXPECT_EQ(menu, (QStringList{u"Yenile"_s, u"Durdur"_s, u"Geri"_s, u"İleri"_s}));
}

TEST_F(WebSayfasiProgrami, QueryAndFavouriteLinksOpenTheirPagesHere)
{
    TWebSayfasi *f = ac();
    ASSERT_NE(f, nullptr);
    const struct
    {
        const char *Eylem;
        QByteArray Hedef;
    } durumlar[] = {
        {"actSorgulamaAdresNoSorgula", "/"},
        {"actSorgulamaTCKimlik", "/Web"},
        {"actSorgulamaVergiNoSorgula", "/internetvd/index.jsp?page=IVD_VKNO"},
        {"actSorgulamaVergiLevhasiSorgula", "/internetvd/index.jsp?page=IVD_VRG_LVH"},
        {"actSorgulamaGecikmeZammiHes", "/internetvd/index.jsp?page=IVD_HSP_GECIKMEZAMMI"},
        {"actKordivan", "/"},
        {"actFavorilerGib", "/"},
        {"actFavorilerSGK", "/"},
        {"actFavorilerResmiGazete", "/default.aspx"},
        {"actFavorilerTurmob", "/"},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.Eylem);
        f->Navigasyon(adres(u"/baska"_s), QByteArray(), ypyKendiUzerineAc, QString(), true);
        const qsizetype once = sayfaIstekleri().size();
        QAction *a = f->Eylem(QString::fromLatin1(d.Eylem));
        ASSERT_NE(a, nullptr);
        a->trigger();
        f->NavigasyonuBekle();
        ASSERT_EQ(sayfaIstekleri().size(), once + 1);
        EXPECT_EQ(sayfaIstekleri().last().Yontem, "GET");
        EXPECT_EQ(sayfaIstekleri().last().Hedef, d.Hedef);
        EXPECT_EQ(f->YeniPencereYontemi, ypyNormal);
    }
}

TEST_F(WebSayfasiProgrami, FieldsArePostedAsTheBrowserPostsAWindows1254Form)
{
    // The same fields in a form of a windows-1254 page, submitted by the browser itself.
    QByteArray form = "<html><head><meta charset='windows-1254'></head><body><form method='post' action='/al'>";
    for (const TNavParam &p : kAlanlar) {
        QString deger = p.Deger.toHtmlEscaped();
        deger.replace(u"日"_s, u"&#26085;"_s);
        form += "<input name='" + p.Anahtar.toHtmlEscaped().toLatin1() + "' value='" +
                Kod1254Kodla(deger).replace('\'', "&#39;") + "'>";
    }
    form += "<button id='gonder' type='submit'>Gönder</button></form></body></html>";
    Sunucu.Ekle("GET", "/form1254", TTestYaniti::Metin(200, form, "text/html; charset=windows-1254"));
    TWebSayfasi *f = ac();
    ASSERT_NE(f, nullptr);
    git(f, u"/form1254"_s);
    f->ID_Click(u"gonder"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !istekler("POST", "/al").isEmpty(); }, 30000));
    f->NavigasyonuBekle();
    const TTestIstegi tarayici = istekler("POST", "/al").last();

    f->Navigasyon(adres(u"/al"_s), kAlanlar, ypyNormal, QString(), true);
    ASSERT_EQ(istekler("POST", "/al").size(), 2);
    const TTestIstegi program = istekler("POST", "/al").last();
    EXPECT_EQ(program.Govde, tarayici.Govde);
    EXPECT_TRUE(program.Govde.startsWith("a=a+b%26c&b=%FE&")) << program.Govde.toStdString();
    EXPECT_TRUE(program.Govde.endsWith("&ad%26x%3D1=d")) << program.Govde.toStdString();
    EXPECT_EQ(program.Baslik("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(program.Baslik("Content-Type"), tarayici.Baslik("Content-Type"));

    // no field: a GET
    f->Navigasyon(adres(u"/al"_s), TNavParamlar{}, ypyNormal, QString(), true);
    EXPECT_EQ(sayfaIstekleri().last().Yontem, "GET");
    EXPECT_EQ(sayfaIstekleri().last().Hedef, "/al");
    // a header of the caller's own
    f->Navigasyon(adres(u"/al"_s), QByteArray("x=1"), ypyNormal, u"X-Deneme: bir\r\nContent-Type: text/plain"_s, true);
    const TTestIstegi ozel = sayfaIstekleri().last();
    EXPECT_EQ(ozel.Yontem, "POST");
    EXPECT_EQ(ozel.Baslik("X-Deneme"), "bir");
    EXPECT_EQ(ozel.Baslik("Content-Type"), "text/plain");
    EXPECT_EQ(ozel.Govde, "x=1");
}

TEST_F(WebSayfasiProgrami, ValuesReachThePageIntactAndAMissingElementChangesNothing)
{
    sayfa("/giris", "<form method='post' action='/al'><input type='password' id='sifre' name='sifre'>"
                    "<p id='p'>eski</p><button id='gonder' type='submit'>G</button></form>");
    TWebSayfasi *f = ac();
    ASSERT_NE(f, nullptr);
    git(f, u"/giris"_s);

    const QString bos = f->SayfaKaynagi();
    EXPECT_FALSE(f->ID_Mevcut(u"yok"_s));
    f->ID_Doldur(u"yok"_s, u"x"_s);
    f->ID_InnerTextDoldur(u"yok"_s, u"x"_s);
    f->ID_SetAttribute(u"yok"_s, u"title"_s, u"x"_s);
    f->ID_UzerineGit(u"yok"_s);
    f->ID_Click(u"yok"_s);
    f->ID_ComboTextDoldur(u"yok"_s, u"x"_s);
    EXPECT_EQ(f->SayfaKaynagi(), bos);
    EXPECT_EQ(f->Adres().path(), u"/giris"_s);

    EXPECT_TRUE(f->ID_Mevcut(u"sifre"_s));
    f->ID_InnerTextDoldur(u"p"_s, u"<b>yeni</b>"_s);
    EXPECT_EQ(f->Browser()->OgeMetni(u"p"_s), u"<b>yeni</b>"_s);
    f->ID_SetAttribute(u"p"_s, u"data-x"_s, 5);
    EXPECT_TRUE(f->SayfaKaynagi().contains(u"data-x=\"5\""_s));
    f->ID_UzerineGit(u"sifre"_s);
    EXPECT_EQ(f->Browser()->Calistir(u"function(){return document.activeElement.id;}"_s).toString(), u"sifre"_s);

    const QString parola = u"a\"b\\c</script><script>x()</script>ş'&="_s;
    f->ID_Doldur(u"sifre"_s, parola);
    f->ID_Click(u"gonder"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !istekler("POST", "/al").isEmpty(); }, 30000));
    f->NavigasyonuBekle();
    QByteArray govde = istekler("POST", "/al").last().Govde;
    ASSERT_TRUE(govde.startsWith("sifre="));
    govde = govde.mid(6).replace('+', ' ');
    EXPECT_EQ(QString::fromUtf8(QByteArray::fromPercentEncoding(govde)), parola);
}

TEST_F(WebSayfasiProgrami, OptionsAreFoundByTheirTurkishText)
{
    sayfa("/secim", "<select id='il'><option value=''>Seçiniz</option><option value='34'>İSTANBUL</option>"
                    "<option value='06'>Ankara</option></select><p id='p'>x</p>");
    TWebSayfasi *f = ac();
    ASSERT_NE(f, nullptr);
    git(f, u"/secim"_s);
    const struct
    {
        QString Id, Metin;
        QVariant Deger;
    } durumlar[] = {
        {u"il"_s, u"istanbul"_s, u"34"_s},
        {u"il"_s, u"ANKARA"_s, u"06"_s},
        {u"il"_s, u"ankara"_s, u"06"_s},
        {u"il"_s, u"Bursa"_s, -1},
        {u"p"_s, u"x"_s, -1},
        {u"yok"_s, u"istanbul"_s, -1},
    };
    for (const auto &d : durumlar) {
        EXPECT_EQ(f->ID_OptionValueBul(d.Id, d.Metin), d.Deger) << d.Id.toStdString() << " " << d.Metin.toStdString();
    }

    f->ID_ComboTextDoldur(u"il"_s, u"ankara"_s);
    EXPECT_EQ(f->Browser()->OgeDegeri(u"il"_s), u"06"_s);
    // no match: -1 is written, and the select holds no option any more
    f->ID_ComboTextDoldur(u"il"_s, u"Bursa"_s);
    EXPECT_EQ(f->Browser()->OgeDegeri(u"il"_s), QString());
}

TEST_F(WebSayfasiProgrami, ScriptsAndElementsOfThePage)
{
    sayfa("/betik", "<script>function topla(a,b){return a+b;} function patla(){throw new Error('x');}</script>"
                    "<a href='#' onclick='ajaxLogout(\"eyeks\")'>ajaxLogout</a><div id='kimlik'>k</div>"
                    "<input name='adli' onclick='document.title=\"tiklandi\"'>");
    Sunucu.Ekle("GET", "/duz", TTestYaniti::Metin(200, "yalnız metin"));
    TWebSayfasi *f = ac();
    ASSERT_NE(f, nullptr);
    git(f, u"/betik"_s);
    EXPECT_EQ(f->RunScript(u"topla"_s, {2, 3}).toInt(), 5);
    EXPECT_EQ(f->RunScript(u"topla"_s, {u"</script>"_s, u"\"'"_s}).toString(), u"</script>\"'"_s);
    // a script that raises, and a text that is not a function's name, give nothing
    EXPECT_FALSE(f->RunScript(u"patla"_s).isValid());
    EXPECT_FALSE(f->RunScript(u"topla(1,2);document.body.innerHTML=''"_s).isValid());
    EXPECT_TRUE(f->ID_Mevcut(u"kimlik"_s));
    EXPECT_TRUE(f->SayfaKaynagi().contains(u"ajaxLogout"_s));

    const TSayfaOgesi kimlik = f->ElemanBul(u"kimlik"_s);
    EXPECT_TRUE(kimlik.Var);
    EXPECT_FALSE(kimlik.AdIle);
    const TSayfaOgesi adli = f->ElemanBul(u"adli"_s);
    EXPECT_TRUE(adli.Var);
    EXPECT_TRUE(adli.AdIle);
    f->ElemanaTikla(adli);
    EXPECT_EQ(f->Browser()->Calistir(u"function(){return document.title;}"_s).toString(), u"tiklandi"_s);
    EXPECT_FALSE(f->ElemanBul(u"hic"_s).Var);

    git(f, u"/duz"_s);
    EXPECT_TRUE(f->SayfaKaynagi().isEmpty());
    try {
        f->ElemanBul(u"kimlik"_s);
        ADD_FAILURE() << "no HTML document, no element";
    } catch (const std::runtime_error &h) {
        EXPECT_EQ(QString::fromUtf8(h.what()), u"Geçersiz HTML dokümanı."_s);
    }
}

TEST_F(WebSayfasiProgrami, InstalledHandlersRunUntilTheNextNavigation)
{
    TWebSayfasi *f = ac();
    ASSERT_NE(f, nullptr);
    QList<QUrl> tamamlanan;
    const TSayfaOlayi kaydet = [&](const QUrl &u) {
        tamamlanan << u;
        f->BrowserDocumentComplete(u);
    };
    f->NavigasyonE(adres(u"/bir"_s), QByteArray(), ypyKendiUzerineAc, TSayfaOlayi(), kaydet, QString(), true,
                   u"_self"_s, 0);
    EXPECT_EQ(f->YeniPencereYontemi, ypyKendiUzerineAc);
    ASSERT_FALSE(tamamlanan.isEmpty());
    EXPECT_EQ(tamamlanan.last().path(), u"/bir"_s);
    EXPECT_EQ(QUrl(adresCubugu(f)->text()).path(), u"/bir"_s);
    // left as they are by NavigasyonExt
    f->NavigasyonExt(adres(u"/iki"_s), TNavParamlar{}, ypyKendiUzerineAc, QString(), true);
    EXPECT_EQ(tamamlanan.last().path(), u"/iki"_s);
    // the page's own again after Navigasyon
    const qsizetype sayi = tamamlanan.size();
    git(f, u"/uc"_s);
    EXPECT_EQ(tamamlanan.size(), sayi);
    EXPECT_EQ(f->YeniPencereYontemi, ypyNormal);
    EXPECT_EQ(QUrl(adresCubugu(f)->text()).path(), u"/uc"_s);

    // a handler that goes on to the next page with a handler of its own
    QList<QUrl> sonraki;
    const TSayfaOlayi ikinci = [&](const QUrl &u) { sonraki << u; };
    const TSayfaOlayi birinci = [&, ikinci](const QUrl &u) {
        if (u.path() == u"/dort"_s)
            f->NavigasyonE(adres(u"/bes"_s), QByteArray(), ypyNormal, TSayfaOlayi(), ikinci);
    };
    f->NavigasyonE(adres(u"/dort"_s), QByteArray(), ypyNormal, TSayfaOlayi(), birinci);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !sonraki.isEmpty(); }, 30000));
    f->NavigasyonuBekle();
    EXPECT_EQ(sonraki.last().path(), u"/bes"_s);
    EXPECT_EQ(f->Adres().path(), u"/bes"_s);
}

TEST_F(WebSayfasiProgrami, BackAndForwardFollowTheHistory)
{
    TWebSayfasi *f = ac();
    ASSERT_NE(f, nullptr);
    git(f, u"/bir"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return f->actWebGeri->isEnabled(); }, 30000));
    EXPECT_FALSE(f->actWebIleri->isEnabled());
    f->actWebGeri->trigger();
    f->NavigasyonuBekle();
    EXPECT_EQ(f->Adres().path(), u"/"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return f->actWebIleri->isEnabled(); }, 30000));
    f->actWebIleri->trigger();
    f->NavigasyonuBekle();
    EXPECT_EQ(f->Adres().path(), u"/bir"_s);
    // steps between two places of one page load nothing
    git(f, u"/bir#alt"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return f->actWebGeri->isEnabled(); }, 30000));
    f->actWebGeri->trigger();
    f->NavigasyonuBekle();
    EXPECT_EQ(f->Adres(), QUrl(adres(u"/bir"_s)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return f->actWebIleri->isEnabled(); }, 30000));
    f->actWebIleri->trigger();
    f->NavigasyonuBekle();
    EXPECT_EQ(f->Adres(), QUrl(adres(u"/bir#alt"_s)));
    EXPECT_FALSE(f->fZamanAsimi);
    EXPECT_TRUE(program->mesajlar.isEmpty()) << mesajlar().toStdString();

    const qsizetype once = istekler("GET", "/bir").size();
    f->actWebTazele->trigger();
    f->NavigasyonuBekle();
    EXPECT_EQ(istekler("GET", "/bir").size(), once + 1);
}

TEST_F(WebSayfasiProgrami, NewWindowsGoWhereTheModeSays)
{
    sayfa("/acan", "<input id='hedef'><button id='ac' onclick=\"window.open(document.getElementById('hedef').value)\">"
                   "Aç</button>");
    sayfa("/yeni", "<input id='hedef'><button id='ac' onclick=\"window.open(document.getElementById('hedef').value)\">"
                   "Aç</button><button id='kapat' onclick='window.close()'>Kapat</button>");
    TAdresYakalayici masaustu;
    QDesktopServices::setUrlHandler(u"http"_s, &masaustu, "ac");
    TWebSayfasi *f = ac();
    ASSERT_NE(f, nullptr);
    enum TYer { Sayfada, UsteAcilanda, Masaustunde };
    const struct
    {
        TYeniInternetPenceresiYontemi Yontem;
        QString Yol;
        TYer Yer;
    } durumlar[] = {
        {ypyKendiUzerineAc, u"/yeni"_s, Sayfada},
        {ypyUsteAcilanForm, u"/yeni"_s, UsteAcilanda},
        {ypyUsteAcilanForm, u"/EBildirgeV2/giris"_s, Sayfada},
        {ypyUsteAcilanForm, u"/WPEB/TahakkukFisi.pdf?rapor=TahakkukFisi&n=0&d=1"_s, Sayfada},
        {ypyUsteAcilanForm, u"/WPEB/TahakkukFisi.pdf?rapor=TahakkukFisi&n=1&d=1"_s, UsteAcilanda},
        {ypyNormal, u"/yeni"_s, Masaustunde},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.Yol.toStdString() + " " + std::to_string(d.Yontem));
        git(f, u"/acan"_s, d.Yontem);
        const QUrl hedef(adres(d.Yol));
        masaustu.Adresler.clear();
        const int reddedilen = f->Browser()->ReddedilenPencere();
        f->ID_Doldur(u"hedef"_s, hedef.toString());
        f->ID_Click(u"ac"_s);
        switch (d.Yer) {
        case Sayfada:
            ASSERT_TRUE(QTest::qWaitFor([&] { return f->Adres() == hedef; }, 30000))
                << f->Adres().toString().toStdString();
            f->NavigasyonuBekle();
            EXPECT_EQ(f->AcikUsteAcilanPencere(), nullptr);
            break;
        case UsteAcilanda: {
            ASSERT_TRUE(QTest::qWaitFor(
                [&] {
                    TInternetUsteAcilan *p = f->AcikUsteAcilanPencere();
                    return p && p->isVisible() && p->Browser()->Adres() == hedef && !p->Browser()->Yukleniyor();
                },
                30000));
            TInternetUsteAcilan *p = f->AcikUsteAcilanPencere();
            EXPECT_EQ(p->windowTitle(), u"KORDIVAN - İnternet"_s);
            EXPECT_EQ(f->Adres().path(), u"/acan"_s);
            if (d.Yol == u"/yeni"_s) {
                // the windows its own page opens on the user's click are the desktop's
                const QUrl baska(adres(u"/baska"_s));
                p->Browser()->OgeDegeriniYaz(u"hedef"_s, baska.toString());
                ASSERT_TRUE(KullaniciTiklar(*p->Browser(), u"ac"_s));
                ASSERT_TRUE(QTest::qWaitFor([&] { return !masaustu.Adresler.isEmpty(); }, 30000));
                EXPECT_EQ(masaustu.Adresler, QList<QUrl>{baska});
                EXPECT_EQ(f->AcikUsteAcilanPencere(), p);
            }
            // its page closes it by script
            p->Browser()->OgeyeTikla(u"kapat"_s);
            if (d.Yol == u"/yeni"_s)
                EXPECT_TRUE(QTest::qWaitFor([&] { return !f->AcikUsteAcilanPencere(); }, 30000));
            else
                delete p;
            break;
        }
        case Masaustunde:
            // a click by the page's script is none of the user's: refused
            ASSERT_TRUE(QTest::qWaitFor([&] { return f->Browser()->ReddedilenPencere() > reddedilen; }, 30000));
            EXPECT_TRUE(masaustu.Adresler.isEmpty());
            ASSERT_TRUE(KullaniciTiklar(*f->Browser(), u"ac"_s));
            ASSERT_TRUE(QTest::qWaitFor([&] { return !masaustu.Adresler.isEmpty(); }, 30000));
            EXPECT_EQ(masaustu.Adresler, QList<QUrl>{hedef});
            EXPECT_EQ(f->Adres().path(), u"/acan"_s);
            EXPECT_EQ(f->AcikUsteAcilanPencere(), nullptr);
            break;
        }
    }
}

TEST_F(WebSayfasiProgrami, APagesScriptCannotCloseTheBrowser)
{
    // The first page of the history: the browser lets its script ask for the close.
    TWebSayfasi *f = ac();
    ASSERT_NE(f, nullptr);
    QSignalSpy istendi(f->Browser(), &TTarayiciSayfasi::KapatmaIstendi);
    f->ID_Click(u"kapat"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return istendi.count() > 0; }, 30000));
    f->NavigasyonuBekle();
    EXPECT_EQ(WebSayfasiFormu(), f);
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(f->ID_Mevcut(u"kapat"_s));
    EXPECT_EQ(f->Adres().path(), u"/"_s);
}

TEST_F(WebSayfasiProgrami, ASilentSiteAsksWhetherToWaitOn)
{
    TWebSayfasi *f = ac();
    ASSERT_NE(f, nullptr);
    f->ZamanAsimiSuresi = 1;
    const QList<QList<TMesajDugmesi>> durumlar = {{dgHayir}, {dgEvet, dgHayir}};
    for (const QList<TMesajDugmesi> &cevaplar : durumlar) {
        SCOPED_TRACE(cevaplar.size());
        int soru = 0;
        program->mesajlar.clear();
        program->MesajCevabi = [&](const QString &) { return cevaplar.value(soru++, dgHayir); };
        f->Navigasyon(adres(u"/sessiz"_s), QByteArray(), ypyNormal, QString(), true);
        EXPECT_EQ(soru, cevaplar.size());
        EXPECT_TRUE(f->fZamanAsimi);
        EXPECT_FALSE(f->Browser()->Yukleniyor());
        ASSERT_FALSE(program->mesajlar.isEmpty());
        EXPECT_EQ(program->mesajlar.first(),
                  u"Bağlanmak istediğiniz site yoğunluk veya farklı nedenler ile zaman aşımına uğramıştır. "
                  u"Beklemeye devam etmek istiyor musunuz ?"_s);
    }
    // the question's box: its title, picture and buttons, No the default
    QString baslik;
    TMesajResmi resim = mrTamam1;
    TMesajDugmeleri dugmeler = 0;
    TMesajDugmesi aktif = dgTanimsiz;
    TGirisliProgram *p = program;
    MesajYanitlayiciAta([&](TMesajFormu_Sanal &k) {
        baslik = k.windowTitle();
        resim = k.mfResimler;
        dugmeler = k.mfDugmeler;
        aktif = k.mfAktifDugme;
        return dgHayir;
    });
    f->Navigasyon(adres(u"/sessiz"_s), QByteArray(), ypyNormal, QString(), true);
    // the program's own answerer back
    MesajYanitlayiciAta([p](TMesajFormu_Sanal &k) {
        p->mesajlar << k.Metin->text();
        return p->MesajCevabi ? p->MesajCevabi(k.Metin->text()) : dgTamam;
    });
    EXPECT_EQ(baslik, u"ZAMAN AŞIMI"_s);
    EXPECT_EQ(resim, mrSoru);
    EXPECT_EQ(dugmeler, Dugmeler({dgEvet, dgHayir}));
    EXPECT_EQ(aktif, dgHayir);

    // the next navigation starts afresh
    program->MesajCevabi = nullptr;
    f->ZamanAsimiSuresi = 10000;
    git(f, u"/bir"_s);
    EXPECT_FALSE(f->fZamanAsimi);
}

TEST_F(WebSayfasiProgrami, TheAddressBarOpensAddressesAndSearchesTheRest)
{
    TWebSayfasi *f = ac();
    ASSERT_NE(f, nullptr);
    QLineEdit *cubuk = adresCubugu(f);
    ASSERT_NE(cubuk, nullptr);
    const struct
    {
        QString Yazilan;
        QUrl Gidilen;
    } durumlar[] = {
        {adres(u"/al?x=1"_s), QUrl(adres(u"/al?x=1"_s))},
        {adres(u"/bir"_s).toUpper().replace(u"/BIR"_s, u"/bir"_s), QUrl(adres(u"/bir"_s))},
        // a place on the page shown: no page is loaded
        {adres(u"/bir#alt"_s), QUrl(adres(u"/bir#alt"_s))},
        {u"www.ornek.test/yol"_s, QUrl(u"http://www.ornek.test/yol"_s)},
        {u"iki kelime"_s, QUrl(adres(u"/search?hl=tr&q=iki%20kelime"_s))},
        {u"ş & ğ?"_s, QUrl(adres(u"/search?hl=tr&q=%C5%9F%20%26%20%C4%9F%3F"_s))},
        {u"wwwx"_s, QUrl(adres(u"/search?hl=tr&q=wwwx"_s))},
    };
    // Typed into the focused bar and confirmed with Enter, which the program turns into a move to the next control.
    QApplication::setActiveWindow(cubuk->window());
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.Yazilan.toStdString());
        cubuk->setFocus();
        cubuk->selectAll();
        cubuk->insert(d.Yazilan);
        QTest::keyClick(cubuk, Qt::Key_Return);
        f->NavigasyonuBekle();
        EXPECT_EQ(f->Adres(), d.Gidilen) << f->Adres().toString().toStdString();
        EXPECT_FALSE(f->fZamanAsimi);
    }
    // Leaving the bar with the text the page put there loads nothing.
    const qsizetype sayi = istekler("GET", "/search").size();
    cubuk->setFocus();
    QTest::keyClick(cubuk, Qt::Key_Return);
    f->NavigasyonuBekle();
    EXPECT_EQ(istekler("GET", "/search").size(), sayi);
    EXPECT_TRUE(program->mesajlar.isEmpty()) << mesajlar().toStdString();
    EXPECT_EQ(istekler("GET", "/search").last().Hedef, "/search?hl=tr&q=wwwx");
}

TEST_F(WebSayfasiProgrami, AFirmChangeOnAFavouriteSiteSendsNothing)
{
    // The favourite on a host of its own; the authorities' sites stay on the first server.
    TTestSunucu favori;
    favori.Ekle("GET", "/", TTestYaniti::Metin(200, html("favori"), "text/html; charset=utf-8"));
    ASSERT_TRUE(favori.Baslat());
    ayarYaz(wsGib.Ayar, favori.Adres());
    m().FirmaSec(u"W1"_s, 2024);
    ASSERT_EQ(Firma.GercekKod, u"W1"_s);
    TWebSayfasi *f = ac();
    ASSERT_NE(f, nullptr);
    f->Eylem(u"actFavorilerGib"_s)->trigger();
    f->NavigasyonuBekle();
    ASSERT_EQ(f->Adres().port(), favori.Port());
    const qsizetype once = sayfaIstekleri().size();
    const qsizetype favoriOnce = sayfaIstekleri(favori).size();
    program->mesajlar.clear();
    m().FirmaSec(u"W2"_s, 2024);
    ASSERT_EQ(Firma.GercekKod, u"W2"_s);
    f->NavigasyonuBekle();
    EXPECT_EQ(sayfaIstekleri().size(), once);
    EXPECT_EQ(sayfaIstekleri(favori).size(), favoriOnce);
    EXPECT_EQ(f->Adres().port(), favori.Port());
    EXPECT_FALSE(f->Browser()->Yukleniyor());
    EXPECT_TRUE(program->mesajlar.isEmpty()) << mesajlar().toStdString();
}

TEST_F(WebSayfasiProgrami, APagesOwnWindowsReachNoDesktopHandler)
{
    const QStringList semalar = {u"smb"_s, u"http"_s, u"https"_s, u"file"_s, u"mailto"_s};
    TAdresYakalayici masaustu;
    for (const QString &sema : semalar)
        QDesktopServices::setUrlHandler(sema, &masaustu, "ac");
    sayfa("/acilista", "<script>window.open('smb://127.0.0.1/paylasim/belge');window.open('file:///etc/hostname');"
                       "window.open('/yeni');</script><a id='dosya' target='_blank' href='file:///etc/hostname'>d</a>");
    TWebSayfasi *f = ac();
    ASSERT_NE(f, nullptr);
    const int reddedilen = f->Browser()->ReddedilenPencere();
    git(f, u"/acilista"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return f->Browser()->ReddedilenPencere() >= reddedilen + 2; }, 30000));
    // the user's click on a file link opens nothing either
    ASSERT_TRUE(KullaniciTiklar(*f->Browser(), u"dosya"_s));
    f->NavigasyonuBekle();
    EXPECT_TRUE(masaustu.Adresler.isEmpty()) << masaustu.Adresler.first().toString().toStdString();
    EXPECT_EQ(f->Adres().path(), u"/acilista"_s);
    EXPECT_EQ(f->AcikUsteAcilanPencere(), nullptr);
    for (const QString &sema : semalar)
        QDesktopServices::unsetUrlHandler(sema);
}

TEST_F(WebSayfasiProgrami, UnderRootWithoutTheTestFlagTheScreenSaysTheBrowserCannotRun)
{
    // what main() decides for a root process that was given no flag of its own
    GomuluTarayiciKarariniAta(TarayiciBaslayabilir(true, QByteArray(), false));
    struct TGeriAl
    {
        ~TGeriAl() { GomuluTarayiciKarariniAta(true); }
    } geriAl;
    QAction *a = aksiyon("actAnaSayfa_Internet");
    ASSERT_TRUE(a && a->isEnabled());
    m().AksiyonTetiklendi(a);
    auto *f = qobject_cast<TWebSayfasi *>(GlobalVelnaProje->AktifForm.data());
    ASSERT_NE(f, nullptr) << mesajlar().toStdString();
    auto *mesaj = f->findChild<QLabel *>(u"lblTarayiciYok"_s);
    ASSERT_NE(mesaj, nullptr);
    EXPECT_TRUE(mesaj->isVisible());
    EXPECT_EQ(mesaj->text(), u"Program yönetici (root) hesabıyla çalıştığı için internet sayfaları açılamıyor: "
                             u"tarayıcının güvenlik korumalı alanı bu hesapta çalışmaz. Sayfaları açmak için "
                             u"programı kendi kullanıcı hesabınızla başlatınız."_s);
    for (QWidget *w : f->findChildren<QWidget *>())
        EXPECT_FALSE(w->inherits("QWebEngineView")) << "no browser was started";
    // the screen's commands go on without a page and without waiting
    f->Navigasyon(adres(u"/bir"_s), QByteArray(), ypyNormal, QString(), true);
    f->Eylem(u"actFavorilerGib"_s)->trigger();
    f->NavigasyonuBekle();
    EXPECT_FALSE(f->fZamanAsimi);
    EXPECT_TRUE(f->Adres().isEmpty());
    EXPECT_FALSE(f->ID_Mevcut(u"p"_s));
    EXPECT_TRUE(sayfaIstekleri().isEmpty());
    EXPECT_TRUE(program->mesajlar.isEmpty()) << mesajlar().toStdString();
    // the rest of the program works on
    m().FirmaSec(u"W1"_s, 2024);
    EXPECT_EQ(Firma.GercekKod, u"W1"_s);
}

TEST_F(WebSayfasiProgrami, WithoutTheirSettingsTheSitesAreReachedOverHttps)
{
    TWebSayfasi *f = ac();
    ASSERT_NE(f, nullptr);
    const struct
    {
        const char *Eylem;
        const TWebSitesiAyari &Site;
        QString Adres;
    } durumlar[] = {
        {"actSorgulamaAdresNoSorgula", wsAdresNoSorgulama, u"https://adres.nvi.gov.tr"_s},
        {"actSorgulamaTCKimlik", wsTCKimlikSorgulama, u"https://tckimlik.nvi.gov.tr/Web"_s},
        {"actFavorilerGib", wsGib, u"https://www.gib.gov.tr"_s},
        {"actFavorilerSGK", wsSgk, u"https://www.sgk.gov.tr"_s},
        {"actFavorilerCalismaBak", wsCalismaBakanligi, u"https://www.csgb.gov.tr"_s},
        {"actFavorilerIsKur", wsIsKur, u"https://www.iskur.gov.tr"_s},
        {"actFavorilerNoterlerBirligi", wsNoterlerBirligi, u"https://www.tnb.org.tr"_s},
        {"actFavorilerMerkezBankasi", wsMerkezBankasi, u"https://www.tcmb.gov.tr"_s},
        {"actFavorilerResmiGazete", wsResmiGazete, u"https://www.resmigazete.gov.tr/default.aspx"_s},
        {"actFavorilerTurmob", wsTurmob, u"https://www.turmob.org.tr"_s},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.Eylem);
        ayarYaz(d.Site.Ayar, QString());
        f->Eylem(QString::fromLatin1(d.Eylem))->trigger();
        // nothing beyond this machine answers (the run's proxy is not there): the address asked for is enough
        ASSERT_TRUE(QTest::qWaitFor([&] { return f->Adres().host() == QUrl(d.Adres).host(); }, 30000))
            << f->Adres().toString().toStdString();
        QString gidilen = f->Adres().toString();
        if (gidilen.endsWith(u'/'))
            gidilen.chop(1);
        EXPECT_EQ(gidilen, d.Adres);
        f->Browser()->Durdur();
    }
    // one setting, one default: no two sites share a setting
    QSet<QByteArray> ayarlar;
    for (const TWebSitesiAyari *s : kWebSiteleri) {
        EXPECT_FALSE(ayarlar.contains(s->Ayar)) << s->Ayar;
        ayarlar.insert(s->Ayar);
    }
}
