#include "tests/support/GibPortalSunucusu.h"

#include "tests/support/GibTestSunucusu.h"

#include <QUrlQuery>

namespace {

const QByteArray kBaslangic = "<html><head><title>e-Beyanname</title></head><body><div id='giris'>Giriş</div>"
                              "</body></html>";

QByteArray listeSayfasi(const QByteArray &token, const QByteArray &satirlar)
{
    return "<html><head><title>Beyannameler</title><script>"
           "function ajaxLogout(c){var f=document.createElement('form');f.method='POST';f.action='/'+c;"
           "var a={eyekscommand:'ajaxlogout',redirectionpath:'context1',TOKEN:document.getElementsByName('TOKEN')[0]"
           ".value};for(var k in a){var i=document.createElement('input');i.type='hidden';i.name=k;i.value=a[k];"
           "f.appendChild(i);}document.body.appendChild(f);f.submit();}"
           "function createPackageUploadForm(){var d=document.createElement('div');d.id='paketYukleme';"
           "d.innerText='Paket Yükleme';document.body.appendChild(d);}"
           "function beyannameGoruntule(){}function tahakkukGoruntule(){}"
           "</script></head><body><input type='hidden' name='TOKEN' value='" +
           token + "'><a href='javascript:ajaxLogout(\"eyeks\")'>Çıkış</a>" + satirlar + "</body></html>";
}

} // namespace

QByteArray FormAlani(const QByteArray &govde, const QByteArray &ad)
{
    for (const QByteArray &p : govde.split('&'))
        if (p.startsWith(ad + '='))
            return p.mid(ad.size() + 1);
    return {};
}

TGibPortalSunucusu::TGibPortalSunucusu()
{
    yollariEkle();
}

bool TGibPortalSunucusu::Baslat()
{
    return Sunucu.Baslat();
}

bool TGibPortalSunucusu::TlsIleBaslat()
{
    return Sunucu.TlsIleBaslat(TGibTestSunucusu::TestSunucuSertifikasi(), TGibTestSunucusu::TestSunucuAnahtari());
}

QByteArray TGibPortalSunucusu::Pdf(const QByteArray &icerik)
{
    return TGibTestSunucusu::Pdf(icerik);
}

void TGibPortalSunucusu::yollariEkle()
{
    const auto html = [](const QByteArray &govde) {
        return TTestYaniti::Metin(200, govde, "text/html; charset=utf-8");
    };
    Sunucu.Ekle("GET", "/", [html](const TTestIstegi &) { return html(kBaslangic); });
    Sunucu.Ekle("POST", "/eyeks", [this, html](const TTestIstegi &i) {
        const QByteArray komut = FormAlani(i.Govde, "eyekscommand");
        if (komut == "ajaxlogout") {
            Cikislar << i.Govde;
            return html(kBaslangic);
        }
        Girisler << i.Govde;
        switch (GirisCevabi) {
        case pgBirdenFazla:
            return html("Bu kullanıcı ile şu anda birden fazla oturum açılmış görünüyor.");
        case pgHata:
            return html("ERROR FALSE Kullanıcı adı veya parola hatalı.");
        case pgNormal:
            break;
        }
        return html(Token + "</div>");
    });
    Sunucu.Ekle("POST", "/dispatch", [this, html](const TTestIstegi &i) {
        DispatchGirisleri << i.Govde;
        return html(listeSayfasi(Token, ListeSatirlari));
    });
    Sunucu.Ekle("GET", "/dispatch", [this](const TTestIstegi &i) {
        BelgeIstekleri << i.Hedef;
        const QUrlQuery q(QString::fromLatin1(i.Hedef.mid(i.Hedef.indexOf('?') + 1)));
        const QString oid = q.queryItemValue(QStringLiteral("tahakkukOid")).isEmpty()
                                ? q.queryItemValue(QStringLiteral("beyannameOid"))
                                : q.queryItemValue(QStringLiteral("tahakkukOid"));
        if (oid == QLatin1String("HATA500"))
            return TTestYaniti::Metin(500, "Internal Server Error");
        TTestYaniti y = TTestYaniti::Metin(200, Pdf(oid.toUtf8()), "application/pdf");
        if (oid == QLatin1String("KESIK")) {
            // a chunk announced longer than what comes before the connection closes
            y.Basliklar = {{"Content-Type", "application/pdf"}, {"Transfer-Encoding", "chunked"}};
            y.Govde = "4000\r\n%PDF-1.4 yarım";
        }
        return y;
    });
}
