#include "tests/support/GibTestSunucusu.h"

#include <QUrl>
#include <QUrlQuery>

using nlohmann::ordered_json;
using namespace Qt::StringLiterals;

namespace {

// A test CA and a certificate it signed for 127.0.0.1; and a self-signed one trusted by nobody.
const QByteArray kKok = R"(-----BEGIN CERTIFICATE-----
MIIBmzCCAUGgAwIBAgIUbya8WDjGcO3PfFWoA7b3zf0aHwAwCgYIKoZIzj0EAwIw
GjEYMBYGA1UEAwwPUGVsb3JpbiBUZXN0IENBMCAXDTI2MTIyOTA4NDc1MVoYDzIx
MjYxMjA1MDg0NzUxWjAaMRgwFgYDVQQDDA9QZWxvcmluIFRlc3QgQ0EwWTATBgcq
hkjOPQIBBggqhkjOPQMBBwNCAAQxpFq+FiovkAsLwDkpxWAg0nnWjC1xiAx0cpQY
9/OVzY2HBWeSbfjIavFtZtEi0N8OwygMb379ccdEyMCHUjogo2MwYTAdBgNVHQ4E
FgQU8b9/P4j3jJ31fqzAVboLSXyFjdYwHwYDVR0jBBgwFoAU8b9/P4j3jJ31fqzA
VboLSXyFjdYwDwYDVR0TAQH/BAUwAwEB/zAOBgNVHQ8BAf8EBAMCAQYwCgYIKoZI
zj0EAwIDSAAwRQIgD7wZcQsluTPLAHMYB2av51MwclijV8zdyw/grqViWxICIQDk
3pHxyKZQzt/fIobPSr+0AR+lsL5PeSmZI32CToiP8w==
-----END CERTIFICATE-----
)";
const QByteArray kSertifika = R"(-----BEGIN CERTIFICATE-----
MIIBpTCCAUugAwIBAgIUZvddy55T2PHTUxinLXyGNwwKfEwwCgYIKoZIzj0EAwIw
GjEYMBYGA1UEAwwPUGVsb3JpbiBUZXN0IENBMCAXDTI2MTIyOTA4NDc1MVoYDzIx
MjYxMjA1MDg0NzUxWjAUMRIwEAYDVQQDDAkxMjcuMC4wLjEwWTATBgcqhkjOPQIB
BggqhkjOPQMBBwNCAATpDjL9fi7AGxeUQGoA6BMDo4ShI5FPbFRHi8gJxvpS1TGT
2+e4LPr3x0/EIZsEmvFWn/Q3+i+VBI4j3zQHEPLao3MwcTAPBgNVHREECDAGhwR/
AAABMAkGA1UdEwQCMAAwEwYDVR0lBAwwCgYIKwYBBQUHAwEwHQYDVR0OBBYEFAeV
gu4S8Cc+mdsf4dFQ7F8qw7bzMB8GA1UdIwQYMBaAFPG/fz+I94yd9X6swFW6C0l8
hY3WMAoGCCqGSM49BAMCA0gAMEUCIDd+A0DnWPVweporQUV+RPcED2R0mIKMh6+s
WYEv2WzjAiEA/7mYpoqQOlrnD/QIy9TxjUuAzHyXcVBLZSvipQsLWkA=
-----END CERTIFICATE-----
)";
const QByteArray kAnahtar = R"(-----BEGIN PRIVATE KEY-----
MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQgALj4jTB/pbrtEEFW
bXyODZPHteEMvlLPNK7Gm6dEVLmhRANCAATpDjL9fi7AGxeUQGoA6BMDo4ShI5FP
bFRHi8gJxvpS1TGT2+e4LPr3x0/EIZsEmvFWn/Q3+i+VBI4j3zQHEPLa
-----END PRIVATE KEY-----
)";
const QByteArray kYabanci = R"(-----BEGIN CERTIFICATE-----
MIIBkTCCATagAwIBAgIUcI/tpRTiWGsW5+T9jbCNIj625QswCgYIKoZIzj0EAwIw
FDESMBAGA1UEAwwJMTI3LjAuMC4xMCAXDTI2MTIyOTA4NDc1MVoYDzIxMjYxMjA1
MDg0NzUxWjAUMRIwEAYDVQQDDAkxMjcuMC4wLjEwWTATBgcqhkjOPQIBBggqhkjO
PQMBBwNCAASDhl6ehkWTGbRRYPnBhZ3MoNBAk6PCEZmzEDW4/6mk+DZVpDgtLq4D
0xNPUsmuMG65VsmF7udi3zHgmdoAsC5Fo2QwYjAdBgNVHQ4EFgQUGvQ8JFzTnp5q
0IWnFReutxeN+F0wHwYDVR0jBBgwFoAUGvQ8JFzTnp5q0IWnFReutxeN+F0wDwYD
VR0TAQH/BAUwAwEB/zAPBgNVHREECDAGhwR/AAABMAoGCCqGSM49BAMCA0kAMEYC
IQCkdoHWeY8OtxOSCHalslU79iwPrSImN1t7OO8BCYNM3AIhAOgA8HGxFX/Q9Fn3
QGdS8HWiIuUGccohEJy7S7YUf1yB
-----END CERTIFICATE-----
)";
const QByteArray kYabanciAnahtar = R"(-----BEGIN PRIVATE KEY-----
MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQgU1oVcKu6J/+oWpla
D3TH/uE6DV1SlPJzCRBeFTivQu6hRANCAASDhl6ehkWTGbRRYPnBhZ3MoNBAk6PC
EZmzEDW4/6mk+DZVpDgtLq4D0xNPUsmuMG65VsmF7udi3zHgmdoAsC5F
-----END PRIVATE KEY-----
)";

const QByteArray kResim = QByteArray::fromBase64(
    "iVBORw0KGgoAAAANSUhEUgAAAAQAAAACCAIAAADwyuo0AAAAEElEQVR4nGP4z8AARwzIHABvqgf5gNwAKAAAAABJRU5ErkJggg==");

ordered_json hata(const char *tur, const char *metin)
{
    return {{"error", "1"}, {"messages", ordered_json::array({{{"type", tur}, {"text", metin}}})}};
}

} // namespace

QString SorguDegeri(const QByteArray &hedef, const QString &ad)
{
    const qsizetype soru = hedef.indexOf('?');
    if (soru < 0)
        return QString();
    const QUrlQuery q(QString::fromLatin1(hedef.mid(soru + 1)));
    return q.queryItemValue(ad, QUrl::FullyDecoded);
}

QByteArray HamSorguDegeri(const QByteArray &hedef, const QByteArray &ad)
{
    const qsizetype soru = hedef.indexOf('?');
    if (soru < 0)
        return QByteArray();
    for (const QByteArray &parca : hedef.mid(soru + 1).split('&'))
        if (parca.startsWith(ad + '='))
            return parca.mid(ad.size() + 1);
    return QByteArray();
}

QList<TGibTestSunucusu::TBasarisizYukleme> TGibTestSunucusu::BasarisizYuklemeler()
{
    TTestYaniti kesik = Json({{"paketOid", "PKT1"}, {"aciklama", std::string(200, 'x')}});
    kesik.GovdeSiniri = 20;
    TTestYaniti kapat;
    kapat.Kapat = true;
    TTestYaniti sessiz;
    sessiz.Sessiz = true;
    return {
        {"status 500", TTestYaniti::Metin(500, "hata"), QStringLiteral("Sunucu 500 durum koduyla yanıt verdi.")},
        {"cut off", kesik, QStringLiteral("Sunucuya bağlanılamadı.")},
        {"closed unanswered", kapat, QStringLiteral("Sunucuya bağlanılamadı.")},
        {"time-out", sessiz, QStringLiteral("Sunucu zamanında yanıt vermedi.")},
    };
}

TTestYaniti TGibTestSunucusu::Json(const ordered_json &j, int durum)
{
    return TTestYaniti::Metin(durum, QByteArray::fromStdString(j.dump()), "application/json; charset=utf-8");
}

QByteArray TGibTestSunucusu::Pdf(const QByteArray &icerik)
{
    return "%PDF-1.4\n% " + icerik + "\n%%EOF\n";
}

QByteArray TGibTestSunucusu::Resim()
{
    return kResim;
}

QSslCertificate TGibTestSunucusu::TestKokSertifikasi()
{
    return QSslCertificate(kKok);
}

TGibTestSunucusu::TGibTestSunucusu()
{
    YuklemeYaniti = Json({{"paketOid", "PKT0000000000000001"}});
    Komutlar.insert("taslakBeyannameService_kontrolPaket", [](const ordered_json &jp, const TTestIstegi &) {
        return Json({{"data",
                      {{"message", "Paket kontrol edildi."},
                       {"messageCode", "100"},
                       {"paketOid", jp.value("paketOid", "")},
                       {"paketAdi", "GGECICI_PAKET"},
                       {"paketYuklemeZamani", "20190415103000"}}}});
    });
    Komutlar.insert("beyannameService_beyannameOnay", [](const ordered_json &jp, const TTestIstegi &) {
        return Json(
            {{"data",
              {{"onayBasarili", "1"}, {"beyanname", {{"tahakkukoid", "THK-" + jp.value("beyannameOid", "")}}}}}});
    });
    Komutlar.insert("beyannameService_beyannameIptal", [](const ordered_json &, const TTestIstegi &) {
        return Json({{"data", {{"sonuc", "1"}}}});
    });
    Komutlar.insert("beyannameService_beyannameMesajlariListele", [](const ordered_json &, const TTestIstegi &) {
        return Json({{"data", {{"messages", {{"messagecount", 0}}}}}});
    });
    const auto bosArama = [](const ordered_json &, const TTestIstegi &) {
        return Json({{"data", {{"rowcount", 0}, {"data", ordered_json::array()}}}});
    };
    Komutlar.insert("beyannameService_beyannameAra", bosArama);
    Komutlar.insert("beyannameService_paketAra", bosArama);
    Komutlar.insert("taslakBeyannameService_paketIcerik", [](const ordered_json &, const TTestIstegi &) {
        return Json({{"data", {{"birsayfadakikayit", 25}, {"beyannameler", {{"beyannamesayisi", 0}}}}}});
    });
    yollariEkle();
}

bool TGibTestSunucusu::Baslat()
{
    return Sunucu.Baslat();
}

bool TGibTestSunucusu::TlsIleBaslat()
{
    return Sunucu.TlsIleBaslat(QSslCertificate(kSertifika), QSslKey(kAnahtar, QSsl::Ec));
}

QSslCertificate TGibTestSunucusu::TestSunucuSertifikasi()
{
    return QSslCertificate(kSertifika);
}

QSslKey TGibTestSunucusu::TestSunucuAnahtari()
{
    return QSslKey(kAnahtar, QSsl::Ec);
}

QSslCertificate TGibTestSunucusu::GuvenilmeyenSertifika()
{
    return QSslCertificate(kYabanci);
}

bool TGibTestSunucusu::GuvenilmeyenTlsIleBaslat()
{
    return Sunucu.TlsIleBaslat(GuvenilmeyenSertifika(), QSslKey(kYabanciAnahtar, QSsl::Ec));
}

void TGibTestSunucusu::yollariEkle()
{
    Sunucu.Ekle("GET", "/captcha/jcaptcha", [this](const TTestIstegi &istek) {
        ResimKimlikleri << SorguDegeri(istek.Hedef, u"imageID"_s);
        return TTestYaniti::Metin(200, kResim, "image/png");
    });
    Sunucu.Ekle("POST", "/intvrg_server/assos-login", [this](const TTestIstegi &istek) {
        const QString komut = SorguDegeri(istek.Hedef, u"assoscmd"_s);
        if (komut == u"logout") {
            CikisTokenlari << SorguDegeri(istek.Hedef, u"token"_s);
            return Json(ordered_json::object());
        }
        if (komut != u"login")
            return Json(hata("1", "Bilinmeyen%20komut"));
        ++GirisSayisi;
        switch (GirisCevabi) {
        case gcTokenYok:
            return Json({{"error", ""}});
        case gcHtml:
            return TTestYaniti::Metin(200, "<html><body>Bakim calismasi</body></html>", "text/html");
        case gcHataIki:
            return Json({{"error", "2"}, {"token", "TKN-X"}});
        case gcBozuk:
            return TTestYaniti::Metin(200, "[1,2,3]", "application/json");
        case gcNormal:
            break;
        }
        const bool dogru =
            SorguDegeri(istek.Hedef, u"userid"_s) == KullaniciAdi && SorguDegeri(istek.Hedef, u"sifre"_s) == Sifre &&
            SorguDegeri(istek.Hedef, u"parola"_s) == Parola && SorguDegeri(istek.Hedef, u"dk"_s) == DogrulamaKodu &&
            !ResimKimlikleri.isEmpty() && SorguDegeri(istek.Hedef, u"imageID"_s) == ResimKimlikleri.last();
        if (!dogru)
            return Json(hata("1", "G%C3%BCvenlik%20kodu%20hatal%C4%B1"));
        Tokenlar << u"TKN-%1"_s.arg(Tokenlar.size() + 1);
        return Json({{"token", Tokenlar.last().toStdString()}});
    });
    Sunucu.Ekle("POST", "/intvrg_server/dispatch", [this](const TTestIstegi &istek) {
        const QByteArray komut = SorguDegeri(istek.Hedef, u"cmd"_s).toLatin1();
        const QString metin = SorguDegeri(istek.Hedef, u"jp"_s);
        ordered_json jp = ordered_json::object();
        if (!metin.isEmpty())
            jp = ordered_json::parse(metin.toStdString(), nullptr, false);
        Gonderilenler.append({komut, jp});
        const QString token = SorguDegeri(istek.Hedef, u"token"_s);
        if (OturumBirKezDussun || !Tokenlar.contains(token)) {
            OturumBirKezDussun = false;
            return Json(hata("4", "Oturum%20s%C3%BCresi%20doldu"));
        }
        const auto it = Komutlar.constFind(komut);
        if (it == Komutlar.constEnd())
            return Json(hata("1", "Bilinmeyen%20komut"));
        return (*it)(jp, istek);
    });
    Sunucu.Ekle("POST", "/intvrg_server/fileUpload", [this](const TTestIstegi &) { return YuklemeYaniti; });
    Sunucu.Ekle("GET", "/intvrg_server/goruntuleme", [](const TTestIstegi &istek) {
        const QString alt = SorguDegeri(istek.Hedef, u"subcmd"_s);
        const QString oid = alt == u"TAHAKKUKGORUNTULE" ? SorguDegeri(istek.Hedef, u"tahakkukOid"_s)
                                                        : SorguDegeri(istek.Hedef, u"beyannameOid"_s);
        return TTestYaniti::Metin(200, Pdf((alt + u' ' + oid).toUtf8()), "application/pdf");
    });
    Sunucu.Ekle("GET", "/sayfa", TTestYaniti::Metin(200, "<html><body>Giris</body></html>", "text/html"));
    TTestYaniti sessiz;
    sessiz.Sessiz = true;
    Sunucu.Ekle("POST", "/sessiz/*", sessiz);
    Sunucu.Ekle("GET", "/sessiz/*", sessiz);
}
