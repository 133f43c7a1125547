#include "authority/sayfa/TarayiciSayfasi.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QSslCertificate>
#include <QSslError>
#include <QTimer>
#include <QWebEngineCertificateError>
#include <QWebEngineHttpRequest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineView>

#include <memory>

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcSayfa, "pelorin.authority.sayfa")

namespace {

// A page that refuses to close its window and to open new ones outside the program.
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
    fProfil = programProfili();
    fSayfa = new TSayfa(fProfil, this);
    fGorunum = new QWebEngineView(ebeveyn);
    fGorunum->setPage(fSayfa);
    connect(fSayfa, &QWebEnginePage::loadStarted, this, [this] { fYukleniyor = true; });
    connect(fSayfa, &QWebEnginePage::loadFinished, this, [this](bool ok) {
        fYukleniyor = false;
        fSonBasarili = ok;
        Q_EMIT YuklemeBitti(ok);
    });
    connect(fSayfa, &QWebEnginePage::urlChanged, this, &TTarayiciSayfasi::AdresDegisti);
    connect(fSayfa, &QWebEnginePage::certificateError, this, &TTarayiciSayfasi::sertifikaHatasi);
}

TTarayiciSayfasi::~TTarayiciSayfasi()
{
    // The view no longer shows the page that goes.
    if (fGorunum)
        fGorunum->setPage(nullptr);
    delete fSayfa;
}

QWidget *TTarayiciSayfasi::Gorunum() const
{
    return fGorunum;
}

void TTarayiciSayfasi::Yukle(const QUrl &Adres)
{
    if (fYukleniyor)
        Bekle();
    fYukleniyor = true;
    fSayfa->load(Adres);
}

void TTarayiciSayfasi::Gonder(const QUrl &Adres, const QByteArray &Govde, const QByteArray &IcerikTuru)
{
    // A load that replaces a running one may never report its end: the running one finishes first.
    if (fYukleniyor)
        Bekle();
    QWebEngineHttpRequest istek(Adres, QWebEngineHttpRequest::Post);
    istek.setHeader(QByteArrayLiteral("Content-Type"), IcerikTuru);
    istek.setPostData(Govde);
    fYukleniyor = true;
    fSayfa->load(istek);
}

bool TTarayiciSayfasi::Bekle(int ZamanAsimiMs)
{
    if (!fYukleniyor)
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
    return fSayfa->url();
}

QJsonValue TTarayiciSayfasi::bekleyerekCalistir(const QString &betik, unsigned dunya)
{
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

void TTarayiciSayfasi::OnbellegiTemizle()
{
    // The profile keeps no HTTP cache at all: pages of a session are never kept, and Chromium's cache clearing
    // stalls a navigation that starts while it runs.
    if (fProfil->httpCacheType() != QWebEngineProfile::NoCache)
        fProfil->clearHttpCache();
}

void TTarayiciSayfasi::setEnabled(bool Acik)
{
    fGorunum->setEnabled(Acik);
}

void TTarayiciSayfasi::sertifikaHatasi(const QWebEngineCertificateError &hata)
{
    // Chromium keeps a store of its own; the program's trust is Qt's, which the direct requests use too.
    QWebEngineCertificateError h = hata;
    QList<QSslCertificate> zincir = h.certificateChain();
    if (zincir.size() > 1 && zincir.last().isSelfSigned())
        zincir.removeLast();
    if (h.isOverridable() && !zincir.isEmpty() && QSslCertificate::verify(zincir, h.url().host()).isEmpty()) {
        h.acceptCertificate();
        return;
    }
    qCWarning(lcSayfa) << "Sunucu sertifikası kabul edilmedi:" << h.url().host() << h.description();
    h.rejectCertificate();
}
