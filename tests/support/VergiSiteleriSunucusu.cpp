#include "tests/support/VergiSiteleriSunucusu.h"

#include "tests/support/GibTestSunucusu.h"

#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

QByteArray kacir(const QByteArray &metin)
{
    return QString::fromUtf8(metin).toHtmlEscaped().toUtf8();
}

TTestYaniti html(const QByteArray &govde)
{
    return TTestYaniti::Metin(200, govde, "text/html; charset=utf-8");
}

QByteArray sayfa(const QByteArray &baslik, const QByteArray &govde)
{
    return "<html><head><meta charset='utf-8'><title>" + baslik + "</title></head><body>" + govde + "</body></html>";
}

// A form field's value as the page would read it.
QByteArray alanDegeri(const QByteArray &govde, const QByteArray &ad)
{
    QByteArray d;
    for (const QByteArray &p : govde.split('&'))
        if (p.startsWith(ad + '=')) {
            d = p.mid(ad.size() + 1);
            break;
        }
    d.replace('+', ' ');
    return QByteArray::fromPercentEncoding(d);
}

// The internet tax office's pages of an open session: the token kept in the page, its logout script posting it
// back to eyeks, the menu link.
QByteArray oturumSayfasi(const QByteArray &baslik, const QByteArray &token)
{
    return sayfa(baslik, "<script>function ajaxLogout(c){var f=document.createElement('form');f.method='POST';"
                         "f.action='/internetvd/'+c;var a={eyekscommand:'ajaxlogout',redirectionpath:'context1',"
                         "TOKEN:document.getElementsByName('TOKEN')[0].value};for(var k in a){var i=document."
                         "createElement('input');i.type='hidden';i.name=k;i.value=a[k];f.appendChild(i);}"
                         "document.body.appendChild(f);f.submit();}</script>"
                         "<input type='hidden' name='TOKEN' value='" +
                             kacir(token) +
                             "'><a id='dm0m0i0tdT' href='/internetvd/menu'>Ana Sayfa</a>"
                             "<a id='cikis' href=\"javascript:ajaxLogout('eyeks')\">Güvenli Çıkış</a>");
}

// A login form of the e-notification portals (the captcha field "isyeri_guvenlik"), with links that open windows.
QByteArray ldapGirisi(const QByteArray &baslik)
{
    return sayfa(baslik, "<form method='POST' action='j_security_check'>"
                         "<input id='j_username' name='j_username'><input id='isyeri_kod' name='isyeri_kod'>"
                         "<input id='j_password' name='j_password' type='password'>"
                         "<input id='isyeri_sifre' name='isyeri_sifre' type='password'>"
                         "<input id='isyeri_guvenlik' name='isyeri_guvenlik'></form>"
                         "<a id='yeniPencere' href='yardim' target='_blank'>Yardım</a>");
}

} // namespace

const QByteArray TVergiSiteleriSunucusu::TahakkukFisiYolu = "/WPEB/TahakkukFisi.pdf?rapor=TahakkukFisi&n=0&d=1";

TVergiSiteleriSunucusu::TVergiSiteleriSunucusu()
{
    vergiDairesiYollari();
    interaktifYollari();
    sgkYollari();
    Urun.Ekle("GET", "/", html(sayfa("Kordivan", "<h1>Kordivan</h1>")));
    Urun.Ekle("GET", "/sifreeksik.html",
              html(sayfa("Eksik Şifre", "<p id='eksik'>Firmanın vergi dairesi şifreleri eksik.</p>")));
}

bool TVergiSiteleriSunucusu::Baslat()
{
    return Web.Baslat() &&
           Interaktif.TlsIleBaslat(TGibTestSunucusu::TestSunucuSertifikasi(), TGibTestSunucusu::TestSunucuAnahtari()) &&
           EBildirge.Baslat() && Sgk.Baslat() && Urun.Baslat();
}

void TVergiSiteleriSunucusu::olay(const QString &ad)
{
    Olaylar << ad;
    if (IstekGeldi)
        IstekGeldi();
}

void TVergiSiteleriSunucusu::vergiDairesiYollari()
{
    Web.Ekle("POST", "/internetvd/eyeks", [this](const TTestIstegi &i) {
        if (alanDegeri(i.Govde, "eyekscommand") == "ajaxlogout") {
            olay(u"çıkış"_s);
            Cikislar << i.Govde;
            return html(sayfa("İnternet Vergi Dairesi", "<p>Oturumunuz kapatıldı.</p>"));
        }
        olay(u"giriş"_s);
        Girisler << i.Govde;
        TTestYaniti y = html(GirisYaniti);
        y.Sessiz = GirisSessiz;
        return y;
    });
    Web.Ekle("POST", "/internetvd/dispatch", [this](const TTestIstegi &i) {
        olay(u"başlangıç"_s);
        Baslangiclar << i.Govde;
        if (BaslangicDuzMetin)
            return TTestYaniti::Metin(200, "{\"error\":\"1\"}");
        return html(oturumSayfasi("İnternet Vergi Dairesi", alanDegeri(i.Govde, "TOKEN")));
    });
    Web.Ekle("GET", "/internetvd/menu", [this](const TTestIstegi &) {
        ++MenuTiklamalari;
        const QByteArray token = Baslangiclar.isEmpty() ? QByteArray() : alanDegeri(Baslangiclar.last(), "TOKEN");
        return html(oturumSayfasi("İnternet Vergi Dairesi Menü", token));
    });
}

void TVergiSiteleriSunucusu::interaktifYollari()
{
    Interaktif.Ekle("POST", "/tvd_server/assos-login", [this](const TTestIstegi &i) {
        if (HamSorguDegeri(i.Hedef, "assoscmd") == "logout") {
            olay(u"interaktif çıkış"_s);
            InteraktifCikislari << i.Hedef;
            return InteraktifCikisHatasi ? TTestYaniti::Metin(500, "Internal Server Error")
                                         : TGibTestSunucusu::Json({{"messages", nlohmann::ordered_json::array()}});
        }
        olay(u"interaktif giriş"_s);
        InteraktifGirisleri << i.Hedef;
        switch (InteraktifGirisCevabi) {
        case icHata500:
            return TTestYaniti::Metin(500, "Internal Server Error");
        case icTokenYok:
            return TGibTestSunucusu::Json(
                {{"error", "1"},
                 {"messages", nlohmann::ordered_json::array({{{"type", "1"}, {"text", "Kullanıcı adı hatalı."}}})}});
        case icToken:
            break;
        }
        InteraktifTokenlari << QStringLiteral("ITK-%1").arg(InteraktifTokenlari.size() + 1);
        return TGibTestSunucusu::Json({{"token", InteraktifTokenlari.last().toStdString()}});
    });
    Interaktif.Ekle("POST", "/tvd_side/index.jsp", [this](const TTestIstegi &i) {
        olay(u"interaktif başlangıç"_s);
        InteraktifBaslangiclari << i.Govde;
        const QByteArray token = alanDegeri(i.Govde, "token");
        return html(sayfa("İnteraktif Vergi Dairesi", token.isEmpty()
                                                          ? QByteArray("<p id='hata'>Oturum açılamadı.</p>")
                                                          : QByteArray("<p id='hosgeldiniz'>Hoş geldiniz</p>")));
    });
}

void TVergiSiteleriSunucusu::sgkYollari()
{
    EBildirge.Ekle("GET", "/favicon.ico", TTestYaniti::Metin(404, "Not Found"));
    Sgk.Ekle("GET", "/favicon.ico", TTestYaniti::Metin(404, "Not Found"));
    EBildirge.Ekle("GET", "/*", [this](const TTestIstegi &i) {
        EBildirgeSayfalari << i.Hedef;
        if (i.Yol == "/WPEB/amp/loginldap")
            return html(ldapGirisi("e-Bildirge Giriş"));
        if (i.Yol == "/WPEB/amp/ilkKontroller")
            return html(sayfa("e-Bildirge İlk Kontroller",
                              "<input id='kullaniciIlkKontrollerGiris_username'>"
                              "<input id='kullaniciIlkKontrollerGiris_isyeri_kod'>"
                              "<input id='kullaniciIlkKontrollerGiris_password' type='password'>"
                              "<input id='kullaniciIlkKontrollerGiris_isyeri_sifre' type='password'>"));
        if (i.Yol == "/WPEB/amp/menu")
            return html(sayfa("e-Bildirge Menü", "<a id='rapor' href='/WPEB/amp/rapor' target='_blank'>Rapor</a>"
                                                 "<a id='tahakkuk' href='" +
                                                     kacir(TahakkukFisiYolu) + "' target='_blank'>Tahakkuk Fişi</a>"));
        if (i.Hedef == TahakkukFisiYolu)
            return html(sayfa("Tahakkuk Fişi", "<p id='tahakkukFisi'>Tahakkuk Fişi</p>"));
        return html(sayfa("e-Bildirge", "<p id='yol'>" + kacir(i.Yol) +
                                            "</p><a id='menu' href='/WPEB/amp/menu'>Menü</a>"
                                            "<a id='ilk' href='/WPEB/amp/ilkKontroller'>İlk Kontroller</a>"));
    });
    Sgk.Ekle("GET", "/*", [this](const TTestIstegi &i) {
        SgkSayfalari << i.Hedef;
        if (i.Yol.endsWith("/amp/loginldap"))
            return html(ldapGirisi("SGK Giriş"));
        if (i.Yol == "/vizite/welcome.do" || i.Yol == "/IsvBildirimFormu/welcome.do")
            return html(sayfa("SGK Uygulama Girişi",
                              "<form method='POST' action='login.do'><input id='kullaniciAdi' name='kullaniciAdi'>"
                              "<input id='isyeriKodu' name='isyeriKodu'>"
                              "<input id='isyeriSifresi' name='isyeriSifresi' type='password'>"
                              "<input id='guvenlikKodu' name='guvenlikKodu'></form>"));
        return html(sayfa("SGK", "<p id='yol'>" + kacir(i.Yol) + "</p>"));
    });
}
