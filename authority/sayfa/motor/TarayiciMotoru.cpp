// The browser behind the program's pages: Qt WebEngine, in a library the page library loads at its first page.

#include "authority/sayfa/sinir/TarayiciMotoru.h"

#include <QAction>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QEventLoop>
#include <QLoggingCategory>
#include <QPageLayout>
#include <QPointer>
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

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcTarayici, "pelorin.authority.sayfa")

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
const int kPdfZamanAsimiMs = 120000;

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

class TMotor final : public ITarayiciMotoru
{
public:
    TMotor(ITarayiciOlaylari &olaylar, QObject *sahip, QWidget *ebeveyn);
    ~TMotor() override;

    QWidget *Gorunum() const override { return fGorunum; }
    void Yukle(const QUrl &Adres) override;
    void Gonder(const QUrl &Adres, const QByteArray &Govde, const QByteArray &IcerikTuru) override;
    void Git(const QUrl &Adres, const QByteArray &Govde, const QString &Basliklar) override;
    bool Yukleniyor() const override { return fYukleniyor; }
    bool SonYuklemeBasarili() const override { return fSonBasarili; }
    void Durdur() override;
    void Yenile() override;
    void Geri() override;
    void Ileri() override;
    bool GeriGidilebilir() const override { return fSayfa->history()->canGoBack(); }
    bool IleriGidilebilir() const override { return fSayfa->history()->canGoForward(); }
    bool Bekle(int ZamanAsimiMs) override;
    QUrl Adres() const override { return fSayfa->url(); }
    QString Baslik() const override { return fSayfa->title(); }
    std::optional<QString> BetikCalistir(const QString &Betik, bool SayfaninDunyasi) override;
    QString Kaynak() override;
    void OnbellegiTemizle() override;
    QByteArray Pdf(const QPageLayout &Duzen) override;

private:
    bool ayniBelgede(const QUrl &hedef, bool gecmiste) const;
    void yeniPencere(QWebEngineNewWindowRequest &istek);

    ITarayiciOlaylari &fOlaylar;
    QWebEngineProfile *fProfil = nullptr;
    QWebEnginePage *fSayfa = nullptr;
    QPointer<QWidget> fGorunum;
    bool fYukleniyor = false;
    bool fSonBasarili = false;
};

TMotor::TMotor(ITarayiciOlaylari &olaylar, QObject *sahip, QWidget *ebeveyn) : fOlaylar(olaylar)
{
    fProfil = programProfili();
    fSayfa = new TSayfa(fProfil, sahip);
    // A link or a script cannot hand an address of another scheme (smb:, file:, a desktop protocol) to the desktop.
    fSayfa->settings()->setUnknownUrlSchemePolicy(QWebEngineSettings::DisallowUnknownUrlSchemes);
    auto *gorunum = new QWebEngineView(ebeveyn);
    gorunum->setPage(fSayfa);
    fGorunum = gorunum;
    QObject::connect(fSayfa, &QWebEnginePage::loadStarted, fSayfa, [this] { fYukleniyor = true; });
    QObject::connect(fSayfa, &QWebEnginePage::loadFinished, fSayfa, [this](bool ok) {
        fYukleniyor = false;
        fSonBasarili = ok;
        fOlaylar.YuklemeBitti(ok);
    });
    QObject::connect(fSayfa, &QWebEnginePage::urlChanged, fSayfa, [this](const QUrl &u) { fOlaylar.AdresDegisti(u); });
    QObject::connect(fSayfa, &QWebEnginePage::certificateError, fSayfa, [](const QWebEngineCertificateError &hata) {
        // Chromium's verdict stands: an error it reports is never overridden, whatever another trust store says.
        QWebEngineCertificateError h = hata;
        qCWarning(lcTarayici) << "Sunucu sertifikası kabul edilmedi:" << h.url().host() << h.description();
        h.rejectCertificate();
    });
    QObject::connect(fSayfa, &QWebEnginePage::windowCloseRequested, fSayfa, [this] { fOlaylar.KapatmaIstendi(); });
    // New windows go only where the program decides, never from the context menu.
    fSayfa->action(QWebEnginePage::OpenLinkInNewWindow)->setVisible(false);
    QAction *geri = fSayfa->action(QWebEnginePage::Back);
    QAction *ileri = fSayfa->action(QWebEnginePage::Forward);
    QObject::connect(geri, &QAction::changed, fSayfa, [this, geri] { fOlaylar.GeriDurumuDegisti(geri->isEnabled()); });
    QObject::connect(ileri, &QAction::changed, fSayfa,
                     [this, ileri] { fOlaylar.IleriDurumuDegisti(ileri->isEnabled()); });
    QObject::connect(fSayfa, &QWebEnginePage::newWindowRequested, fSayfa,
                     [this](QWebEngineNewWindowRequest &istek) { yeniPencere(istek); });
}

TMotor::~TMotor()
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

void TMotor::yeniPencere(QWebEngineNewWindowRequest &istek)
{
    const QUrl adres = istek.requestedUrl();
    const ITarayiciOlaylari::TPencereKarari karar = fOlaylar.YeniPencere(adres);
    switch (karar.Yer) {
    case ITarayiciOlaylari::BaskaSayfada:
        // every browser of this process is of this library
        if (auto *diger = static_cast<TMotor *>(karar.Motor); diger && diger != this) {
            diger->fYukleniyor = true;
            istek.openIn(diger->fSayfa);
            return;
        }
        break;
    case ITarayiciOlaylari::BuSayfada:
        // The program's own load may open what a page's may not (a local file): web addresses only.
        if (adres.scheme() == u"https"_s || adres.scheme() == u"http"_s) {
            // Not from inside Chromium's own call.
            QTimer::singleShot(0, fSayfa, [this, adres] { Git(adres, QByteArray(), QString()); });
            return;
        }
        break;
    case ITarayiciOlaylari::Masaustunde:
        // The desktop hands an address to whatever program its scheme names: only the web's, and only on the
        // user's click, never on a page's own script.
        if (istek.isUserInitiated() && (adres.scheme() == u"https"_s || adres.scheme() == u"http"_s)) {
            QDesktopServices::openUrl(adres);
            return;
        }
        qCWarning(lcTarayici) << "Sayfanın açmak istediği pencere masaüstüne verilmedi:" << adres.scheme();
        break;
    case ITarayiciOlaylari::Acma:
        break;
    }
    fOlaylar.PencereReddedildi();
}

void TMotor::Yukle(const QUrl &Adres)
{
    if (fYukleniyor)
        Bekle(60000);
    fYukleniyor = true;
    fSayfa->load(Adres);
}

void TMotor::Gonder(const QUrl &Adres, const QByteArray &Govde, const QByteArray &IcerikTuru)
{
    // A load that replaces a running one may never report its end: the running one finishes first.
    if (fYukleniyor)
        Bekle(60000);
    QWebEngineHttpRequest istek(Adres, QWebEngineHttpRequest::Post);
    istek.setHeader(QByteArrayLiteral("Content-Type"), IcerikTuru);
    istek.setPostData(Govde);
    fYukleniyor = true;
    fSayfa->load(istek);
}

void TMotor::Git(const QUrl &Adres, const QByteArray &Govde, const QString &Basliklar)
{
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

bool TMotor::ayniBelgede(const QUrl &hedef, bool gecmiste) const
{
    // A place on the page shown is reached without a load, and nothing reports the end of one: a new address of a
    // place on it, or a step in the history between two places of it.
    const QUrl simdiki = fSayfa->url();
    if (hedef.adjusted(QUrl::RemoveFragment) != simdiki.adjusted(QUrl::RemoveFragment))
        return false;
    return gecmiste ? hedef != simdiki : hedef.hasFragment();
}

void TMotor::Durdur()
{
    fSayfa->triggerAction(QWebEnginePage::Stop);
    // A stopped load need not report its end.
    fYukleniyor = false;
}

void TMotor::Yenile()
{
    fYukleniyor = true;
    fSayfa->triggerAction(QWebEnginePage::Reload);
}

void TMotor::Geri()
{
    if (GeriGidilebilir()) {
        fYukleniyor = !ayniBelgede(fSayfa->history()->backItem().url(), true);
        fSayfa->triggerAction(QWebEnginePage::Back);
    }
}

void TMotor::Ileri()
{
    if (IleriGidilebilir()) {
        fYukleniyor = !ayniBelgede(fSayfa->history()->forwardItem().url(), true);
        fSayfa->triggerAction(QWebEnginePage::Forward);
    }
}

bool TMotor::Bekle(int ZamanAsimiMs)
{
    if (!fYukleniyor)
        return fSonBasarili;
    QEventLoop dongu;
    QTimer zaman;
    zaman.setSingleShot(true);
    QObject::connect(&zaman, &QTimer::timeout, &dongu, &QEventLoop::quit);
    QObject::connect(fSayfa, &QWebEnginePage::loadFinished, &dongu, [this, &dongu] {
        if (!fYukleniyor)
            dongu.quit();
    });
    zaman.start(ZamanAsimiMs);
    dongu.exec();
    if (fYukleniyor)
        qCWarning(lcTarayici) << "Sayfa zamanında yüklenmedi:" << fSayfa->url().host();
    return !fYukleniyor && fSonBasarili;
}

std::optional<QString> TMotor::BetikCalistir(const QString &Betik, bool SayfaninDunyasi)
{
    auto sonuc = std::make_shared<QVariant>();
    auto bitti = std::make_shared<bool>(false);
    QEventLoop dongu;
    QPointer<QEventLoop> dongudeki(&dongu);
    fSayfa->runJavaScript(Betik, SayfaninDunyasi ? QWebEngineScript::MainWorld : QWebEngineScript::ApplicationWorld,
                          [sonuc, bitti, dongudeki](const QVariant &v) {
                              *sonuc = v;
                              *bitti = true;
                              if (dongudeki)
                                  dongudeki->quit();
                          });
    if (!*bitti) {
        QTimer::singleShot(kBetikZamanAsimiMs, &dongu, &QEventLoop::quit);
        dongu.exec();
    }
    if (!*bitti)
        return std::nullopt;
    return sonuc->toString();
}

QString TMotor::Kaynak()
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

void TMotor::OnbellegiTemizle()
{
    // The profile keeps no HTTP cache at all: pages of a session are never kept, and Chromium's cache clearing
    // stalls a navigation that starts while it runs.
    if (fProfil && fProfil->httpCacheType() != QWebEngineProfile::NoCache)
        fProfil->clearHttpCache();
}

QByteArray TMotor::Pdf(const QPageLayout &Duzen)
{
    struct TSonuc
    {
        QByteArray Pdf;
        bool Geldi = false;
        QPointer<QEventLoop> Dongu;
    };
    auto sonuc = std::make_shared<TSonuc>();
    QEventLoop dongu;
    sonuc->Dongu = &dongu;
    QObject::connect(fSayfa, &QObject::destroyed, &dongu, &QEventLoop::quit);
    QTimer::singleShot(kPdfZamanAsimiMs, &dongu, &QEventLoop::quit);
    // The answer may come after this function gave up waiting: it then finds the loop gone.
    fSayfa->printToPdf(
        [sonuc](const QByteArray &pdf) {
            sonuc->Pdf = pdf;
            sonuc->Geldi = true;
            if (sonuc->Dongu)
                sonuc->Dongu->quit();
        },
        Duzen);
    if (!sonuc->Geldi)
        dongu.exec(QEventLoop::ExcludeUserInputEvents);
    sonuc->Dongu = nullptr;
    return sonuc->Pdf;
}

} // namespace

extern "C" Q_DECL_EXPORT ITarayiciMotoru *PelorinTarayiciMotoruYap(ITarayiciOlaylari &Olaylar, QObject *Sahip,
                                                                  QWidget *Ebeveyn)
{
    return new TMotor(Olaylar, Sahip, Ebeveyn);
}
