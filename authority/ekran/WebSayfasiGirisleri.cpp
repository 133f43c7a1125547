// The in-program browser's logins to the authority sites and their secure exits.
#include "authority/GibOturumu.h"
#include "authority/WebSiteleri.h"
#include "authority/ekran/WebSayfasi.h"
#include "authority/sayfa/TarayiciSayfasi.h"
#include "common/Bilgiler.h"
#include "common/ag/HttpIstemcisi.h"
#include "common/ag/JsonOkuyucular.h"
#include "database/Firma.h"
#include "firms/firma/FirmaKayitYardimcilari.h"
#include "framework/MesajKutusu.h"
#include "records/kodlar/KodluListeDosyalari.h"

#include <QJsonArray>
#include <QLoggingCategory>
#include <QPointer>

#include <nlohmann/json.hpp>

#include <exception>

Q_DECLARE_LOGGING_CATEGORY(lcGib)

using namespace Qt::StringLiterals;

namespace {

// The current firm's tax office credentials (user code, the two passwords), each trimmed. Only ever sent.
struct TMaliyeBilgileri
{
    QString KullaniciAdi, Parola, Sifre;
    bool Tam() const { return !KullaniciAdi.isEmpty() && !Parola.isEmpty() && !Sifre.isEmpty(); }
};

TMaliyeBilgileri maliyeBilgileri()
{
    const auto deger = [](int no) { return KayitMetni(Firma.FirmaBilgileri[size_t(no)]).trimmed(); };
    return {deger(203), deger(204), deger(205)};
}

QByteArray yuzdeKodla(const QString &metin)
{
    return QUrl::toPercentEncoding(metin);
}

// An address of the program's own request: every value already percent-encoded, so nothing is decoded again.
QUrl kodluAdres(const QString &taban, const QByteArray &yolVeSorgu)
{
    return QUrl::fromEncoded(taban.toUtf8() + yolVeSorgu, QUrl::StrictMode);
}

// The session token in the login answer: the text before the first tag, else the whole answer, trimmed. The
// answer is read from the page's body, where the parser has already dropped the stray end tag that follows it.
QString tokenAl(const QString &govde)
{
    const qsizetype etiket = govde.indexOf(u'<');
    return (etiket >= 0 ? govde.left(etiket) : govde).trimmed();
}

// Why a request did not succeed, without its address (the address carries the credentials or the token).
QString istekSonucu(const THttpSonucu &sonuc)
{
    switch (sonuc.Tur) {
    case hsDurumHatasi:
        return u"Sunucu %1 durum koduyla yanıt verdi."_s.arg(sonuc.Durum);
    case hsZamanAsimi:
        return u"Sunucu zamanında yanıt vermedi."_s;
    case hsTlsHatasi:
        return u"Sunucunun sertifikası doğrulanamadı."_s;
    case hsIptal:
        return u"İstek iptal edildi."_s;
    case hsBoyutAsimi:
    case hsYonlendirme:
        // These name the bound or the other host, never an address's path or query.
        return sonuc.HataMetni;
    default:
        return u"Sunucuya bağlanılamadı."_s;
    }
}

// What both tax office logins do first: close the open sessions and check the credentials, showing the help page
// without them. False when the login is not to go on (also when the screen was closed meanwhile).
bool girisHazir(TWebSayfasi &sayfa, const TMaliyeBilgileri &k)
{
    const QPointer<TWebSayfasi> bu(&sayfa);
    sayfa.AcikOturumlariKapat();
    if (!bu)
        return false;
    if (!k.Tam()) {
        sayfa.Navigasyon(WebSitesiYolu(wsUrunSitesi, u"/sifreeksik.html"_s));
        return false;
    }
    return true;
}

struct TSgkEylemi
{
    const char *Ad;
    const char *Yol;
    enum { Kendi, Uygulama, EBildirge } Doldurucu;
};

// The social-security applications of the navigation bar: the address on the applications host and the handler
// that fills its login.
constexpr TSgkEylemi kSgkEylemleri[] = {
    {"actSGKIsyeriTescil", "/stw/welcome.do", TSgkEylemi::Kendi},
    {"actSGKVizeteGiris", "/vizite/welcome.do", TSgkEylemi::Uygulama},
    {"actSGKIsKazasi", "/IsvBildirimFormu/welcome.do", TSgkEylemi::Uygulama},
    {"actSGK4aEmeklilik", "/nezaman/", TSgkEylemi::Kendi},
    {"actSGK4bEmeklilik", "/EMEKTARWEB/hakKazanma.do", TSgkEylemi::Kendi},
    {"actSGK4cEmeklilik", "/HizmetHesabi4c/", TSgkEylemi::Kendi},
    {"actSGKGecikmeZammi", "/geczam", TSgkEylemi::Kendi},
    {"actSGKeBorcuYoktur", "/EBorcuYoktur5510/amp/loginldap", TSgkEylemi::EBildirge},
};

} // namespace

// ---- Tax offices ----

void TWebSayfasi::InternetVergiDairesineBaglan()
{
    // Every wait runs the events: the screen may be closed meanwhile, and then nothing more is done.
    const QPointer<TWebSayfasi> bu(this);
    const TMaliyeBilgileri k = maliyeBilgileri();
    if (!girisHazir(*this, k))
        return;
    TBeklemeMesaji bekle(u"İnternet Vergi Dairesine bağlanılıyor .."_s);
    Navigasyon(WebSitesiYolu(wsInternetVergiDairesi, u"/internetvd/eyeks"_s),
               TNavParamlar{NavParam(u"eyekscommand"_s, u"ajaxlogin"_s), NavParam(u"redirectionpath"_s, u"context1"_s),
                            NavParam(u"username"_s, k.KullaniciAdi), NavParam(u"password2"_s, k.Parola),
                            NavParam(u"password1"_s, k.Sifre)},
               ypyNormal, QString(), true);
    // The user gave up waiting: nothing more is sent.
    if (!bu || fZamanAsimi)
        return;
    MALIYE_TOKEN = tokenAl(SayfaKaynagi());
    Navigasyon(WebSitesiYolu(wsInternetVergiDairesi, u"/internetvd/dispatch?cmd=IVD_LOGIN"_s),
               TNavParamlar{NavParam(u"TOKEN"_s, MALIYE_TOKEN)}, ypyNormal, QString(), true);
    if (!bu || fZamanAsimi)
        return;
    try {
        const TSayfaOgesi menu = ElemanBul(u"dm0m0i0tdT"_s);
        if (menu.Var) {
            ElemanaTikla(menu);
            NavigasyonuBekle();
        }
    } catch (const std::exception &hata) {
        MesajKutusuGoster(QString::fromUtf8(hata.what()), u"DİKKAT !"_s, mrDikkat1, Dugmeler({dgTamam}));
    }
}

void TWebSayfasi::InteraktifVergiDairesineBaglan()
{
    const QPointer<TWebSayfasi> bu(this);
    const TMaliyeBilgileri k = maliyeBilgileri();
    if (!girisHazir(*this, k))
        return;
    TBeklemeMesaji bekle(u"İnteraktif Vergi Dairesine bağlanılıyor .."_s);
    if (!INTERAKTIF_VD_TOKEN.isEmpty())
        InteraktifVDGuvenliCikis();
    if (!bu)
        return;
    THttpSonucu cevap;
    {
        const std::unique_ptr<THttpIstemcisi> http = GibHttpIstemcisi();
        cevap = http->Gonder("POST",
                             kodluAdres(WebSitesiAdresi(wsInteraktifVergiDairesi),
                                        "/tvd_server/assos-login?assoscmd=multilogin&rtype=json&userid=" +
                                            yuzdeKodla(k.KullaniciAdi) + "&sifre=" + yuzdeKodla(k.Sifre) +
                                            "&parola=" + yuzdeKodla(k.Parola) + "&controlCaptcha=false"),
                             QByteArray());
    }
    if (!bu)
        return;
    if (!cevap.Basarili()) {
        qCWarning(lcGib).noquote() << "İnteraktif vergi dairesine giriş yapılamadı:" << istekSonucu(cevap);
        MesajKutusuGoster(u"İnteraktif Vergi Dairesine bağlanılamadı. %1"_s.arg(istekSonucu(cevap)), u"DİKKAT !"_s,
                          mrDikkat1, Dugmeler({dgTamam}));
        return;
    }
    const nlohmann::json j =
        nlohmann::json::parse(cevap.Govde.constData(), cevap.Govde.constData() + cevap.Govde.size(), nullptr, false);
    INTERAKTIF_VD_TOKEN.clear();
    if (j.is_object())
        JsonMetinAl(j, u"token"_s, INTERAKTIF_VD_TOKEN);
    Navigasyon(WebSitesiYolu(wsInteraktifVergiDairesi, u"/tvd_side/index.jsp"_s),
               TNavParamlar{NavParam(u"token"_s, INTERAKTIF_VD_TOKEN)}, ypyNormal, QString(), true);
}

bool TWebSayfasi::MaliyeOturumAcilmis()
{
    return SayfaKaynagi().contains(u"ajaxLogout"_s);
}

TGuvenliCikisTipi TWebSayfasi::MaliyeGuvenliCikis(bool ScriptKullan)
{
    const QPointer<TWebSayfasi> bu(this);
    TGuvenliCikisTipi sonuc = gcPost;
    if (ScriptKullan && MaliyeOturumAcilmis()) {
        RunScript(u"ajaxLogout"_s, QJsonArray{u"eyeks"_s});
        sonuc = gcScript;
    } else {
        TNavParamlar alanlar{NavParam(u"eyekscommand"_s, u"ajaxlogout"_s),
                             NavParam(u"redirectionpath"_s, u"context1"_s)};
        if (!MALIYE_TOKEN.isEmpty())
            alanlar << NavParam(u"TOKEN"_s, MALIYE_TOKEN);
        Navigasyon(WebSitesiYolu(wsInternetVergiDairesi, u"/internetvd/eyeks"_s), alanlar, ypyNormal, QString(), true);
    }
    if (bu)
        MALIYE_TOKEN.clear();
    return sonuc;
}

bool TWebSayfasi::InteraktifVDGuvenliCikis()
{
    const QPointer<TWebSayfasi> bu(this);
    THttpSonucu cevap;
    {
        const std::unique_ptr<THttpIstemcisi> http = GibHttpIstemcisi();
        cevap = http->Gonder(
            "POST",
            kodluAdres(WebSitesiAdresi(wsInteraktifVergiDairesi),
                       "/tvd_server/assos-login?assoscmd=logout&rtype=json&token=" + yuzdeKodla(INTERAKTIF_VD_TOKEN)),
            QByteArray());
    }
    if (bu)
        INTERAKTIF_VD_TOKEN.clear();
    // A logout that failed ends the session here all the same; the next login goes on without it.
    if (!cevap.Basarili()) {
        qCWarning(lcGib).noquote() << "İnteraktif vergi dairesi oturumu kapatılamadı:" << istekSonucu(cevap);
        return false;
    }
    return true;
}

void TWebSayfasi::AcikOturumlariKapat()
{
    const QPointer<TWebSayfasi> bu(this);
    if (!MALIYE_TOKEN.isEmpty())
        MaliyeGuvenliCikis(false);
    if (bu && !INTERAKTIF_VD_TOKEN.isEmpty())
        InteraktifVDGuvenliCikis();
}

// ---- Social-security sites ----

void TWebSayfasi::EBildirgeSitesineBaglan(const TSayfaOlayi &SayfaAdimi)
{
    const QPointer<TWebSayfasi> bu(this);
    Browser()->OnbellegiTemizle();
    const TSayfaOlayi gezinti = [this](const QUrl &u) { BrowserNavigateComplete2(u); };
    const TSayfaOlayi doldur =
        SayfaAdimi ? SayfaAdimi : TSayfaOlayi([this](const QUrl &u) { EBildirgeGirisiniDoldur(u); });
    NavigasyonE(WebSitesiYolu(wsEBildirge, u"/WPEB/ibm_security_logout"_s), QByteArray(), ypyKendiUzerineAc, gezinti,
                doldur, QString(), true, u"_self"_s, 0);
    if (!bu || fZamanAsimi)
        return;
    NavigasyonE(WebSitesiYolu(wsEBildirge, u"/WPEB/amp/loginldap"_s), QByteArray(), ypyKendiUzerineAc, gezinti, doldur,
                QString(), false, u"_self"_s, 0);
    YeniPencereYontemi = ypyUsteAcilanForm;
}

void TWebSayfasi::EBildirgeSGKIseGirisCikis(const TSayfaOlayi &SayfaAdimi)
{
    const QPointer<TWebSayfasi> bu(this);
    Browser()->OnbellegiTemizle();
    const TSayfaOlayi gezinti = [this](const QUrl &u) { BrowserNavigateComplete2(u); };
    const TSayfaOlayi doldur =
        SayfaAdimi ? SayfaAdimi : TSayfaOlayi([this](const QUrl &u) { EBildirgeGirisiniDoldur(u); });
    NavigasyonE(WebSitesiYolu(wsSgkUygulamalari, u"/SigortaliTescil/ibm_security_logout"_s), QByteArray(), ypyNormal,
                gezinti, doldur, QString(), true, u"_self"_s, 0);
    if (!bu || fZamanAsimi)
        return;
    NavigasyonE(WebSitesiYolu(wsSgkUygulamalari, u"/SigortaliTescil/amp/loginldap"_s), QByteArray(), ypyNormal, gezinti,
                doldur, QString(), false, u"_self"_s, 0);
}

namespace {

// The credentials of the current branch or firm, read afresh for every page; a database error leaves them empty
// (the page is then not filled) and is told once.
bool sgkSifreleriniOku(TSgkSifreleri &s)
{
    try {
        SubeIsyeriBilgileriniOku(s);
        return true;
    } catch (const std::exception &hata) {
        qCWarning(lcGib) << "SGK şifreleri okunamadı:" << hata.what();
        MesajKutusuGoster(QString::fromUtf8(hata.what()), u"DİKKAT !"_s, mrDikkat1, Dugmeler({dgTamam}));
        return false;
    }
}

} // namespace

bool TWebSayfasi::girisAlanlariniDoldur(const QList<std::pair<QString, QString>> &alanlar, const QString &odak)
{
    // The page's own origin is checked in the same script that types: a page that went elsewhere after it loaded
    // gets nothing.
    QJsonArray degerler;
    for (const auto &[id, deger] : alanlar)
        degerler.append(QJsonArray{id, deger});
    return fBrowser
        ->Calistir(u"function(kaynak,alanlar,odak){if(location.origin!==kaynak)return false;"
                   u"for(var i=0;i<alanlar.length;i++){var e=document.getElementById(alanlar[i][0]);"
                   u"if(e)e.value=alanlar[i][1];}"
                   u"var o=odak?document.getElementById(odak):null;if(o)o.focus();return true;}"_s,
                   {fOlayKaynagi, degerler, odak})
        .toBool();
}

void TWebSayfasi::EBildirgeGirisiniDoldur(const QUrl &URL)
{
    TSgkSifreleri s;
    // Only a page of the login's own site, its scheme, host and port those of the setting the login went to.
    const bool sitede = !fOlayKaynagi.isEmpty() && SiteKaynagi(fBrowser->Adres()) == fOlayKaynagi;
    if (sitede && sgkSifreleriniOku(s)) {
        girisAlanlariniDoldur({{u"kullaniciIlkKontrollerGiris_username"_s, s.KullaniciAdi},
                               {u"kullaniciIlkKontrollerGiris_isyeri_kod"_s, s.KullaniciKodu},
                               {u"kullaniciIlkKontrollerGiris_password"_s, s.SistemSifresi},
                               {u"kullaniciIlkKontrollerGiris_isyeri_sifre"_s, s.IsyeriSifresi}},
                              QString());
        if (ID_Mevcut(u"j_username"_s) && ID_Mevcut(u"j_password"_s) && ID_Mevcut(u"isyeri_sifre"_s)) {
            // The captcha is the user's.
            if (girisAlanlariniDoldur({{u"j_username"_s, s.KullaniciAdi},
                                       {u"isyeri_kod"_s, s.KullaniciKodu},
                                       {u"j_password"_s, s.SistemSifresi},
                                       {u"isyeri_sifre"_s, s.IsyeriSifresi}},
                                      u"isyeri_guvenlik"_s))
                YeniPencereYontemi = ypyKendiUzerineAc;
        } else {
            YeniPencereYontemi = ypyUsteAcilanForm;
        }
    }
    BrowserDocumentComplete(URL);
}

void TWebSayfasi::SgkUygulamaGirisiniDoldur(const QUrl &URL)
{
    TSgkSifreleri s;
    const bool sitede = !fOlayKaynagi.isEmpty() && SiteKaynagi(fBrowser->Adres()) == fOlayKaynagi;
    if (sitede && sgkSifreleriniOku(s))
        girisAlanlariniDoldur({{u"kullaniciAdi"_s, s.KullaniciAdi},
                               {u"isyeriKodu"_s, s.KullaniciKodu},
                               {u"isyeriSifresi"_s, s.IsyeriSifresi}},
                              u"guvenlikKodu"_s);
    BrowserDocumentComplete(URL);
}

void TWebSayfasi::SgkEylemiCalistir(const QString &EylemAdi)
{
    if (EylemAdi == u"actSGKAnaSayfa") {
        EBildirgeSitesineBaglan();
        return;
    }
    if (EylemAdi == u"actSGKIseGirisCikis") {
        EBildirgeSGKIseGirisCikis();
        return;
    }
    for (const TSgkEylemi &e : kSgkEylemleri) {
        if (EylemAdi != QLatin1String(e.Ad))
            continue;
        Browser()->OnbellegiTemizle();
        TSayfaOlayi doldur;
        switch (e.Doldurucu) {
        case TSgkEylemi::Uygulama:
            doldur = [this](const QUrl &u) { SgkUygulamaGirisiniDoldur(u); };
            break;
        case TSgkEylemi::EBildirge:
            doldur = [this](const QUrl &u) { EBildirgeGirisiniDoldur(u); };
            break;
        case TSgkEylemi::Kendi:
            doldur = [this](const QUrl &u) { BrowserDocumentComplete(u); };
            break;
        }
        NavigasyonE(
            WebSitesiYolu(wsSgkUygulamalari, QString::fromLatin1(e.Yol)), QByteArray(), ypyNormal,
            [this](const QUrl &u) { BrowserNavigateComplete2(u); }, doldur, QString(), false, u"_self"_s, 0);
        return;
    }
}
