#include "authority/sayfa/TarayiciSayfasi.h"

#include <QAction>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QTimer>
#include <QWebEngineCertificateError>
#include <QWebEngineHistory>
#include <QWebEngineHttpRequest>
#include <QWebEngineNewWindowRequest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include <memory>
#include <optional>

#include <unistd.h>

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcSayfa, "pelorin.authority.sayfa")

namespace {

// A page whose console messages go nowhere: a site's scripts may write what the user typed there.
class TSayfa : public QWebEnginePage
{
public:
    using QWebEnginePage::QWebEnginePage;

protected:
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString &, int, const QString &) override {}
};

const int kBetikZamanAsimiMs = 30000;

// One private profile (in memory, nothing on disk) for the program's pages: a profile made and dropped per page
// leaves Chromium's next page without an answer.
QWebEngineProfile *programProfili()
{
    static QPointer<QWebEngineProfile> profil;
    if (!profil) {
        profil = new QWebEngineProfile(QCoreApplication::instance());
        profil->setHttpCacheType(QWebEngineProfile::NoCache);
        profil->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
    }
    return profil;
}

} // namespace

QString JsonLiterali(const QJsonValue &Deger)
{
    QString metin;
    if (Deger.isArray())
        metin = QString::fromUtf8(QJsonDocument(Deger.toArray()).toJson(QJsonDocument::Compact));
    else if (Deger.isObject())
        metin = QString::fromUtf8(QJsonDocument(Deger.toObject()).toJson(QJsonDocument::Compact));
    else {
        metin = QString::fromUtf8(QJsonDocument(QJsonArray{Deger}).toJson(QJsonDocument::Compact));
        metin = metin.mid(1, metin.size() - 2);
    }
    // Inside an HTML script element "</" would end it; the two line separators end a line in older engines.
    metin.replace(u"</"_s, u"<\\/"_s);
    metin.replace(QChar(0x2028), u"\\u2028"_s);
    metin.replace(QChar(0x2029), u"\\u2029"_s);
    return metin;
}

TTarayiciSayfasi::TTarayiciSayfasi(QWidget *ebeveyn) : QObject(ebeveyn)
{
    if (!GomuluTarayiciVar()) {
        // No Chromium object at all: the first one would start the browser, and with it the end of the program.
        auto *mesaj = new QLabel(GomuluTarayiciYokMesaji(), ebeveyn);
        mesaj->setObjectName(u"lblTarayiciYok"_s);
        mesaj->setAlignment(Qt::AlignCenter);
        mesaj->setWordWrap(true);
        fGorunum = mesaj;
        return;
    }
    fProfil = programProfili();
    fSayfa = new TSayfa(fProfil, this);
    // A link or a script cannot hand an address of another scheme (smb:, file:, a desktop protocol) to the desktop.
    fSayfa->settings()->setUnknownUrlSchemePolicy(QWebEngineSettings::DisallowUnknownUrlSchemes);
    auto *gorunum = new QWebEngineView(ebeveyn);
    gorunum->setPage(fSayfa);
    fGorunum = gorunum;
    connect(fSayfa, &QWebEnginePage::loadStarted, this, [this] { fYukleniyor = true; });
    connect(fSayfa, &QWebEnginePage::loadFinished, this, [this](bool ok) {
        fYukleniyor = false;
        fSonBasarili = ok;
        Q_EMIT YuklemeBitti(ok);
    });
    connect(fSayfa, &QWebEnginePage::urlChanged, this, &TTarayiciSayfasi::AdresDegisti);
    connect(fSayfa, &QWebEnginePage::certificateError, this, &TTarayiciSayfasi::sertifikaHatasi);
    connect(fSayfa, &QWebEnginePage::windowCloseRequested, this, &TTarayiciSayfasi::KapatmaIstendi);
    // New windows go only where the program decides (YeniPencereKarari), never from the context menu.
    fSayfa->action(QWebEnginePage::OpenLinkInNewWindow)->setVisible(false);
    QAction *geri = fSayfa->action(QWebEnginePage::Back);
    QAction *ileri = fSayfa->action(QWebEnginePage::Forward);
    connect(geri, &QAction::changed, this, [this, geri] { Q_EMIT GeriDurumuDegisti(geri->isEnabled()); });
    connect(ileri, &QAction::changed, this, [this, ileri] { Q_EMIT IleriDurumuDegisti(ileri->isEnabled()); });
    connect(fSayfa, &QWebEnginePage::newWindowRequested, this, [this](QWebEngineNewWindowRequest &istek) {
        const QUrl adres = istek.requestedUrl();
        const TYeniPencere karar = YeniPencereKarari ? YeniPencereKarari(adres) : TYeniPencere();
        switch (karar.Yer) {
        case TYeniPencere::BaskaSayfada:
            if (karar.Sayfa && karar.Sayfa != this && karar.Sayfa->fSayfa) {
                karar.Sayfa->fYukleniyor = true;
                istek.openIn(karar.Sayfa->fSayfa);
                return;
            }
            break;
        case TYeniPencere::BuSayfada:
            // The program's own load may open what a page's may not (a local file): web addresses only.
            if (adres.scheme() == u"https"_s || adres.scheme() == u"http"_s) {
                // Not from inside Chromium's own call.
                QTimer::singleShot(0, this, [this, adres] { Git(adres, QByteArray(), QString()); });
                return;
            }
            break;
        case TYeniPencere::Masaustunde:
            // The desktop hands an address to whatever program its scheme names: only the web's, and only on the
            // user's click, never on a page's own script.
            if (istek.isUserInitiated() && (adres.scheme() == u"https"_s || adres.scheme() == u"http"_s)) {
                QDesktopServices::openUrl(adres);
                return;
            }
            qCWarning(lcSayfa) << "Sayfanın açmak istediği pencere masaüstüne verilmedi:" << adres.scheme();
            break;
        case TYeniPencere::Acma:
            break;
        }
        ++fReddedilenPencere;
    });
}

TTarayiciSayfasi::~TTarayiciSayfasi()
{
    // The view no longer shows the page that goes; a view nobody took into a window goes with the page.
    if (fGorunum) {
        if (auto *gorunum = qobject_cast<QWebEngineView *>(fGorunum.data()))
            gorunum->setPage(nullptr);
        if (!fGorunum->parent())
            delete fGorunum;
    }
    delete fSayfa;
}

QWidget *TTarayiciSayfasi::Gorunum() const
{
    return fGorunum;
}

void TTarayiciSayfasi::Yukle(const QUrl &Adres)
{
    if (!fSayfa)
        return;
    if (fYukleniyor)
        Bekle();
    fYukleniyor = true;
    fSayfa->load(Adres);
}

void TTarayiciSayfasi::Gonder(const QUrl &Adres, const QByteArray &Govde, const QByteArray &IcerikTuru)
{
    if (!fSayfa)
        return;
    // A load that replaces a running one may never report its end: the running one finishes first.
    if (fYukleniyor)
        Bekle();
    QWebEngineHttpRequest istek(Adres, QWebEngineHttpRequest::Post);
    istek.setHeader(QByteArrayLiteral("Content-Type"), IcerikTuru);
    istek.setPostData(Govde);
    fYukleniyor = true;
    fSayfa->load(istek);
}

void TTarayiciSayfasi::Git(const QUrl &Adres, const QByteArray &Govde, const QString &Basliklar)
{
    if (!fSayfa)
        return;
    // A load that replaces a running one may never report its end: the running one is stopped first.
    if (fYukleniyor)
        Durdur();
    QWebEngineHttpRequest istek(Adres, Govde.isEmpty() ? QWebEngineHttpRequest::Get : QWebEngineHttpRequest::Post);
    static const QRegularExpression satirSonu(u"[\\r\\n]+"_s);
    for (const QString &satir : Basliklar.split(satirSonu, Qt::SkipEmptyParts)) {
        const qsizetype iki = satir.indexOf(u':');
        if (iki <= 0)
            continue;
        const QByteArray ad = satir.left(iki).trimmed().toLatin1();
        if (Govde.isEmpty() && ad.compare("Content-Type", Qt::CaseInsensitive) == 0)
            continue;
        istek.setHeader(ad, satir.mid(iki + 1).trimmed().toUtf8());
    }
    if (!Govde.isEmpty())
        istek.setPostData(Govde);
    fYukleniyor = Govde.isEmpty() ? !ayniBelgede(Adres, false) : true;
    fSayfa->load(istek);
}

bool TTarayiciSayfasi::ayniBelgede(const QUrl &hedef, bool gecmiste) const
{
    // A place on the page shown is reached without a load, and nothing reports the end of one: a new address of a
    // place on it, or a step in the history between two places of it.
    const QUrl simdiki = fSayfa->url();
    if (hedef.adjusted(QUrl::RemoveFragment) != simdiki.adjusted(QUrl::RemoveFragment))
        return false;
    return gecmiste ? hedef != simdiki : hedef.hasFragment();
}

bool TTarayiciSayfasi::BelgeTamam()
{
    return Calistir(u"function(){return document.readyState==='complete';}"_s).toBool();
}

void TTarayiciSayfasi::Durdur()
{
    if (!fSayfa)
        return;
    fSayfa->triggerAction(QWebEnginePage::Stop);
    // A stopped load need not report its end.
    fYukleniyor = false;
}

void TTarayiciSayfasi::Yenile()
{
    if (!fSayfa)
        return;
    fYukleniyor = true;
    fSayfa->triggerAction(QWebEnginePage::Reload);
}

void TTarayiciSayfasi::Geri()
{
    if (fSayfa && GeriGidilebilir()) {
        fYukleniyor = !ayniBelgede(fSayfa->history()->backItem().url(), true);
        fSayfa->triggerAction(QWebEnginePage::Back);
    }
}

void TTarayiciSayfasi::Ileri()
{
    if (fSayfa && IleriGidilebilir()) {
        fYukleniyor = !ayniBelgede(fSayfa->history()->forwardItem().url(), true);
        fSayfa->triggerAction(QWebEnginePage::Forward);
    }
}

bool TTarayiciSayfasi::GeriGidilebilir() const
{
    return fSayfa && fSayfa->history()->canGoBack();
}

bool TTarayiciSayfasi::IleriGidilebilir() const
{
    return fSayfa && fSayfa->history()->canGoForward();
}

bool TTarayiciSayfasi::Bekle(int ZamanAsimiMs)
{
    if (!fYukleniyor || !fSayfa)
        return fSonBasarili;
    QEventLoop dongu;
    QTimer zaman;
    zaman.setSingleShot(true);
    connect(&zaman, &QTimer::timeout, &dongu, &QEventLoop::quit);
    connect(fSayfa, &QWebEnginePage::loadFinished, &dongu, [this, &dongu] {
        if (!fYukleniyor)
            dongu.quit();
    });
    zaman.start(ZamanAsimiMs);
    dongu.exec();
    if (fYukleniyor)
        qCWarning(lcSayfa) << "Sayfa zamanında yüklenmedi:" << fSayfa->url().host();
    return !fYukleniyor && fSonBasarili;
}

QUrl TTarayiciSayfasi::Adres() const
{
    return fSayfa ? fSayfa->url() : QUrl();
}

QJsonValue TTarayiciSayfasi::bekleyerekCalistir(const QString &betik, unsigned dunya)
{
    if (!fSayfa)
        return QJsonValue(QJsonValue::Undefined);
    auto sonuc = std::make_shared<QVariant>();
    auto bitti = std::make_shared<bool>(false);
    QEventLoop dongu;
    QPointer<QEventLoop> dongudeki(&dongu);
    fSayfa->runJavaScript(betik, dunya, [sonuc, bitti, dongudeki](const QVariant &v) {
        *sonuc = v;
        *bitti = true;
        if (dongudeki)
            dongudeki->quit();
    });
    if (!*bitti) {
        QTimer::singleShot(kBetikZamanAsimiMs, &dongu, &QEventLoop::quit);
        dongu.exec();
    }
    if (!*bitti) {
        ++fBetikHatasi;
        return QJsonValue(QJsonValue::Undefined);
    }
    const QJsonDocument belge = QJsonDocument::fromJson(sonuc->toString().toUtf8());
    const QJsonObject o = belge.object();
    if (!belge.isObject() || o.contains(u"e"_s)) {
        ++fBetikHatasi;
        return QJsonValue(QJsonValue::Undefined);
    }
    return o.contains(u"v"_s) ? o.value(u"v"_s) : QJsonValue(QJsonValue::Null);
}

QJsonValue TTarayiciSayfasi::Cagir(const QString &Fonksiyon, const QJsonArray &Argumanlar)
{
    static const QRegularExpression ad(u"^[A-Za-z_$][A-Za-z0-9_$]*(\\.[A-Za-z_$][A-Za-z0-9_$]*)*$"_s);
    if (!ad.match(Fonksiyon).hasMatch()) {
        ++fBetikHatasi;
        return QJsonValue(QJsonValue::Undefined);
    }
    const QString betik =
        u"(function(){try{var f=%1;return JSON.stringify({v:f.apply(null,%2)});}"
        u"catch(e){return JSON.stringify({e:String(e)});}})()"_s.arg(Fonksiyon, JsonLiterali(Argumanlar));
    return bekleyerekCalistir(betik, QWebEngineScript::MainWorld);
}

QJsonValue TTarayiciSayfasi::Calistir(const QString &SabitFonksiyon, const QJsonArray &Argumanlar)
{
    const QString betik =
        u"(function(){try{return JSON.stringify({v:(%1).apply(null,%2)});}"
        u"catch(e){return JSON.stringify({e:String(e)});}})()"_s.arg(SabitFonksiyon, JsonLiterali(Argumanlar));
    return bekleyerekCalistir(betik, QWebEngineScript::ApplicationWorld);
}

QString TTarayiciSayfasi::OgeMetni(const QString &Id)
{
    return Calistir(u"function(id){var e=document.getElementById(id);return e?(e.innerText||e.textContent||''):'';}"_s,
                    {Id})
        .toString();
}

QString TTarayiciSayfasi::OgeDegeri(const QString &Id)
{
    return Calistir(
               u"function(id){var e=document.getElementById(id);return e&&e.value!==undefined?String(e.value):'';}"_s,
               {Id})
        .toString();
}

QString TTarayiciSayfasi::AdliOgeDegeri(const QString &Ad)
{
    return Calistir(u"function(n){var e=document.getElementsByName(n)[0];"
                    u"return e&&e.value!==undefined?String(e.value):'';}"_s,
                    {Ad})
        .toString();
}

QString TTarayiciSayfasi::Metin()
{
    return Calistir(u"function(){return document.body?document.body.innerText:'';}"_s).toString();
}

QString TTarayiciSayfasi::GovdeHTML()
{
    return Calistir(u"function(){return document.contentType==='text/html'&&document.body?"
                    u"document.body.innerHTML:'';}"_s)
        .toString();
}

QString TTarayiciSayfasi::Kaynak()
{
    if (!fSayfa)
        return QString();
    auto sonuc = std::make_shared<QString>();
    auto bitti = std::make_shared<bool>(false);
    QEventLoop dongu;
    QPointer<QEventLoop> dongudeki(&dongu);
    fSayfa->toHtml([sonuc, bitti, dongudeki](const QString &html) {
        *sonuc = html;
        *bitti = true;
        if (dongudeki)
            dongudeki->quit();
    });
    if (!*bitti) {
        QTimer::singleShot(kBetikZamanAsimiMs, &dongu, &QEventLoop::quit);
        dongu.exec();
    }
    return *sonuc;
}

bool TTarayiciSayfasi::HtmlBelgesiVar()
{
    return Calistir(u"function(){return document.contentType==='text/html'&&!!document.body;}"_s).toBool();
}

int TTarayiciSayfasi::OgeSayisi()
{
    return Calistir(u"function(){return document.getElementsByTagName('*').length;}"_s).toInt();
}

bool TTarayiciSayfasi::ogeBetigi(const QString &islem, const QJsonArray &argumanlar)
{
    // The element is found by the first argument; islem works on it as e, with the further arguments as a, b.
    const QString betik =
        u"function(id,a,b){var e=document.getElementById(id);if(!e)return false;%1;return true;}"_s.arg(islem);
    return Calistir(betik, argumanlar).toBool();
}

bool TTarayiciSayfasi::OgeVar(const QString &Id)
{
    return ogeBetigi(QString(), {Id});
}

bool TTarayiciSayfasi::OgeDegeriniYaz(const QString &Id, const QJsonValue &Deger)
{
    return ogeBetigi(u"e.value=a"_s, {Id, Deger});
}

bool TTarayiciSayfasi::OgeMetniniYaz(const QString &Id, const QString &Metin)
{
    return ogeBetigi(u"e.innerText=a"_s, {Id, Metin});
}

bool TTarayiciSayfasi::OgeOzelliginiYaz(const QString &Id, const QString &Ozellik, const QJsonValue &Deger)
{
    return ogeBetigi(u"e.setAttribute(a,String(b))"_s, {Id, Ozellik, Deger});
}

bool TTarayiciSayfasi::OgeyeOdaklan(const QString &Id)
{
    return ogeBetigi(u"e.focus()"_s, {Id});
}

bool TTarayiciSayfasi::OgeyeTikla(const QString &Id)
{
    return ogeBetigi(u"e.click()"_s, {Id});
}

bool TTarayiciSayfasi::AdliOgeVar(const QString &Ad)
{
    return Calistir(u"function(n){return !!document.getElementsByName(n)[0];}"_s, {Ad}).toBool();
}

bool TTarayiciSayfasi::AdliOgeyeTikla(const QString &Ad)
{
    return Calistir(u"function(n){var e=document.getElementsByName(n)[0];if(!e)return false;e.click();return true;}"_s,
                    {Ad})
        .toBool();
}

QJsonValue TTarayiciSayfasi::SecenekleriOku(const QString &Id)
{
    const QJsonValue v = Calistir(u"function(id){var e=document.getElementById(id);if(!e)return false;"
                                  u"if(!e.options)return null;var r=[];"
                                  u"for(var i=0;i<e.options.length;i++)r.push([e.options[i].text,e.options[i].value]);"
                                  u"return r;}"_s,
                                  {Id});
    if (v.isBool() || v.isUndefined())
        return QJsonValue(QJsonValue::Undefined);
    return v;
}

void TTarayiciSayfasi::OnbellegiTemizle()
{
    // The profile keeps no HTTP cache at all: pages of a session are never kept, and Chromium's cache clearing
    // stalls a navigation that starts while it runs.
    if (fProfil && fProfil->httpCacheType() != QWebEngineProfile::NoCache)
        fProfil->clearHttpCache();
}

void TTarayiciSayfasi::setEnabled(bool Acik)
{
    if (fGorunum)
        fGorunum->setEnabled(Acik);
}

void TTarayiciSayfasi::sertifikaHatasi(const QWebEngineCertificateError &hata)
{
    // Chromium's verdict stands: an error it reports is never overridden, whatever another trust store says.
    QWebEngineCertificateError h = hata;
    qCWarning(lcSayfa) << "Sunucu sertifikası kabul edilmedi:" << h.url().host() << h.description();
    h.rejectCertificate();
}

bool TarayiciBaslayabilir(bool KokKullanici, const QByteArray &ChromiumBayraklari, bool SandboxKapali)
{
    if (!KokKullanici || SandboxKapali)
        return true;
    return ChromiumBayraklari.simplified().split(' ').contains(QByteArrayLiteral("--no-sandbox"));
}

namespace {

std::optional<bool> &tarayiciKarari()
{
    static std::optional<bool> karar;
    return karar;
}

} // namespace

bool GomuluTarayiciVar()
{
    std::optional<bool> &karar = tarayiciKarari();
    if (!karar)
        karar = TarayiciBaslayabilir(geteuid() == 0, qgetenv("QTWEBENGINE_CHROMIUM_FLAGS"),
                                     qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"));
    return *karar;
}

void GomuluTarayiciKarariniAta(bool Var)
{
    tarayiciKarari() = Var;
}

QString GomuluTarayiciYokMesaji()
{
    return u"Program yönetici (root) hesabıyla çalıştığı için internet sayfaları açılamıyor: tarayıcının güvenlik "
           u"korumalı alanı bu hesapta çalışmaz. Sayfaları açmak için programı kendi kullanıcı hesabınızla "
           u"başlatınız."_s;
}
