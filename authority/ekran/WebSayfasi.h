#pragma once

#include "authority/sayfa/TarayiciSayfasi.h"

#include <QByteArray>
#include <QJsonArray>
#include <QList>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <QWidget>

#include <functional>
#include <memory>

class QAction;
class QMenu;
class TInternetUsteAcilan;
class TVelnaForm;
namespace Ui {
class TWebSayfasi;
}

// How windows that a page opens are handled: by the desktop's own browser, in the program's pop-up browser
// (with the e-notification exceptions), or in this browser.
enum TYeniInternetPenceresiYontemi : quint8 { ypyNormal, ypyUsteAcilanForm, ypyKendiUzerineAc };

// How the internet tax office session was left: by the page's own logout script, or by a posted logout.
enum TGuvenliCikisTipi : quint8 { gcScript, gcPost };

// One form field of a POST.
struct TNavParam
{
    QString Anahtar;
    QString Deger;
};
using TNavParamlar = QList<TNavParam>;

// A navigate-complete or document-complete handler, given the address of the page or navigation.
using TSayfaOlayi = std::function<void(const QUrl &URL)>;

// An element found by ElemanBul: by its id, or the first of that name.
struct TSayfaOgesi
{
    bool Var = false;
    bool AdIle = false;
    QString Ad;
};

// The scheme, host and port of an address as a page's location.origin gives them ("https://host", the port only
// when it is not the scheme's own); empty for an address without a host.
QString SiteKaynagi(const QUrl &Adres);

// The form body of the fields as a browser sends a windows-1254 page's form: name=value pairs joined by "&", each
// form-encoded ("+" for a space, %XX of the Windows-1254 bytes, a character the code page lacks as its numeric
// character reference).
QByteArray NavParamGovdesi(const TNavParamlar &Alanlar);
// The same encoding of one text.
QByteArray FormKodla1254(const QString &Metin);

// "İnternet": the in-program browser. The accountant works on the authorities' sites without leaving the program:
// the tax office's two applications, the social-security applications and the e-notification portal are entered as
// the current firm; other screens (the social-security notices) fill their forms here. One instance, reached
// through WebSayfasiFormu.
class TWebSayfasi : public QWidget
{
    Q_OBJECT
public:
    explicit TWebSayfasi(QWidget *sahip = nullptr);
    ~TWebSayfasi() override;

    TVelnaForm *VelnaForm1 = nullptr;

    // The last wait ended because the user gave up at the timeout question.
    bool fZamanAsimi = false;
    // True until the screen is first shown (it goes to the product site then).
    bool AnaSayfayaGir = true;
    // The tokens of the open internet and interactive tax office sessions; empty when none.
    QString MALIYE_TOKEN;
    QString INTERAKTIF_VD_TOKEN;
    // How the next windows a page opens are handled; every navigation sets it.
    TYeniInternetPenceresiYontemi YeniPencereYontemi = ypyNormal;
    // How long a page may take before the timeout question is asked, in milliseconds.
    int ZamanAsimiSuresi = 10000;

    TTarayiciSayfasi *Browser() const { return fBrowser; }
    // The address shown now.
    QUrl Adres() const;

    // ---- Navigation ----

    // Navigates with the page's own handlers installed. A non-empty PostData makes it a POST of those bytes; an
    // empty Header is the form content type. TargetFrame and Flags are accepted for the callers' sake: the page has
    // one frame. With Wait, returns when the page has loaded (NavigasyonuBekle).
    void Navigasyon(const QString &URL, const QByteArray &PostData = QByteArray(),
                    TYeniInternetPenceresiYontemi YeniPencere = ypyNormal, const QString &Header = QString(),
                    bool Wait = false, const QString &TargetFrame = QString(), int Flags = 0);
    // The same with the fields of a form (NavParamGovdesi); no field: a GET.
    void Navigasyon(const QString &URL, const TNavParamlar &PostData,
                    TYeniInternetPenceresiYontemi YeniPencere = ypyNormal, const QString &Header = QString(),
                    bool Wait = false, const QString &TargetFrame = QString(), int Flags = 0);
    // The same, installing the given handlers (an empty one: the page's own); they stay until the next Navigasyon
    // or NavigasyonE, or until the page leaves the scheme, host and port of URL (then the window handling is
    // ypyNormal again). They run for every page of that site that completes meanwhile and should pass pages they
    // do not recognise on to BrowserNavigateComplete2 / BrowserDocumentComplete.
    void NavigasyonE(const QString &URL, const QByteArray &PostData, TYeniInternetPenceresiYontemi YeniPencere,
                     TSayfaOlayi NavEvent, TSayfaOlayi DocEvent, const QString &Header = QString(), bool Wait = false,
                     const QString &TargetFrame = QString(), int Flags = 0);
    void NavigasyonE(const QString &URL, const TNavParamlar &PostData, TYeniInternetPenceresiYontemi YeniPencere,
                     TSayfaOlayi NavEvent, TSayfaOlayi DocEvent, const QString &Header = QString(), bool Wait = false,
                     const QString &TargetFrame = QString(), int Flags = 0);
    // The same, leaving the installed handlers as they are.
    void NavigasyonExt(const QString &URL, const QByteArray &PostData = QByteArray(),
                       TYeniInternetPenceresiYontemi YeniPencere = ypyNormal, const QString &Header = QString(),
                       bool Wait = false, const QString &TargetFrame = QString(), int Flags = 0);
    void NavigasyonExt(const QString &URL, const TNavParamlar &PostData,
                       TYeniInternetPenceresiYontemi YeniPencere = ypyNormal, const QString &Header = QString(),
                       bool Wait = false, const QString &TargetFrame = QString(), int Flags = 0);
    static TNavParam NavParam(const QString &Anahtar, const QString &Deger);

    // Waits, pumping events, until the page has loaded and stayed idle a moment. After ZamanAsimiSuresi the user is
    // asked ("ZAMAN AŞIMI") whether to wait on; No stops the page and sets fZamanAsimi.
    void NavigasyonuBekle();
    // Pumps events for that many milliseconds.
    void MesajIsleyerekBekle(int Milisaniye);

    // The site (SiteKaynagi) the installed handlers belong to; empty with the page's own.
    QString OlaylarinKaynagi() const;

    // The page's own handlers: the address bar follows the page.
    void BrowserNavigateComplete2(const QUrl &URL);
    void BrowserDocumentComplete(const QUrl &URL);

    // The address bar's rule for a confirmed text: "http", "ftp." and "www." are opened, anything else searched.
    void AdresCubugunaGit(const QString &Metin);
    void WebdeAra(const QString &Metin);

    // The pop-up browser the last new window opened in; null when closed.
    TInternetUsteAcilan *AcikUsteAcilanPencere() const;

    // The firm changed: the site shown is entered again as the new firm (tax offices, social-security portals);
    // any other page is left alone.
    void FirmaDegisti();

    // ---- Elements of the loaded page, by id (nothing happens without the document or the element) ----

    bool ID_Mevcut(const QString &ID);
    // Sets the element's value (a text, number or Boolean).
    void ID_Doldur(const QString &ID, const QVariant &Value);
    void ID_InnerTextDoldur(const QString &ID, const QString &Value);
    // Sets the attribute; Flags is accepted for the callers' sake.
    void ID_SetAttribute(const QString &ID, const QString &Attr, const QVariant &Value, int Flags = 0);
    void ID_UzerineGit(const QString &ID);
    void ID_Click(const QString &ID);
    // The value of the first option of the select element whose visible text is Metin (in Turkish upper case or
    // plain lower case); the integer -1 when none is.
    QVariant ID_OptionValueBul(const QString &ID, const QString &Metin);
    // Selects the option by its visible text: ID_Doldur(ID, ID_OptionValueBul(ID, Metin)).
    void ID_ComboTextDoldur(const QString &ID, const QString &Metin);
    // Calls a function of the page (a dotted name, e.g. "ajaxLogout") with the arguments as JSON literals, then
    // waits for the page to settle. The result; null when there is no document or the call raised (not passed on).
    QVariant RunScript(const QString &Fonksiyon, const QJsonArray &Argumanlar = QJsonArray());
    // The HTML inside the document's body; empty without a document.
    QString SayfaKaynagi();
    // The element with that id, else the first of that name. Raises "Geçersiz HTML dokümanı." (std::runtime_error)
    // when the page holds no HTML document.
    TSayfaOgesi ElemanBul(const QString &Ad);
    // Clicks an element ElemanBul found.
    void ElemanaTikla(const TSayfaOgesi &Oge);

    // ---- Site logins and secure exits ----

    // Logs in to the internet tax office as the current firm and opens its start page (AcikOturumlariKapat first;
    // without the firm's three credentials the product site's "/sifreeksik.html" instead, nothing sent).
    void InternetVergiDairesineBaglan();
    // The same for the interactive tax office (its token from the program's own request, then its start page).
    void InteraktifVergiDairesineBaglan();
    // True when the loaded page's body holds "ajaxLogout" (an internet tax office session is open in it).
    bool MaliyeOturumAcilmis();
    // Logs out of the internet tax office: by the page's script when ScriptKullan and a session is open, else by a
    // posted logout; MALIYE_TOKEN is cleared.
    TGuvenliCikisTipi MaliyeGuvenliCikis(bool ScriptKullan);
    // Logs out of the interactive tax office; INTERAKTIF_VD_TOKEN is cleared whatever happened.
    bool InteraktifVDGuvenliCikis();
    // Closes every open tax office session (both tokens).
    void AcikOturumlariKapat();
    // Opens the e-notification portal's login, filled when it loads (EBildirgeGirisiniDoldur). A screen that
    // walks the site's pages on gives its own document handler (which fills the login through the same call).
    void EBildirgeSitesineBaglan(const TSayfaOlayi &SayfaAdimi = {});
    // Opens the insured-registration application's login, filled when it loads; the same for the page step.
    void EBildirgeSGKIseGirisCikis(const TSayfaOlayi &SayfaAdimi = {});
    // Document-complete handlers installed by NavigasyonE: fill the social-security login fields of the page that
    // completed, only while the page shown is of the site the login went to (and pass the page on to
    // BrowserDocumentComplete).
    void EBildirgeGirisiniDoldur(const QUrl &URL);
    void SgkUygulamaGirisiniDoldur(const QUrl &URL);
    // Runs one of the ten social-security links by its action name ("actSGKAnaSayfa", "actSGKIsyeriTescil",
    // "actSGKIseGirisCikis", "actSGKVizeteGiris", "actSGKIsKazasi", "actSGK4aEmeklilik", "actSGK4bEmeklilik",
    // "actSGK4cEmeklilik", "actSGKGecikmeZammi", "actSGKeBorcuYoktur"); another name does nothing.
    void SgkEylemiCalistir(const QString &EylemAdi);

    // ---- The screen's actions, by their names ----
    QAction *actWebGeri = nullptr;
    QAction *actWebIleri = nullptr;
    QAction *actWebTazele = nullptr;
    QAction *actWebDurdur = nullptr;
    // An action of the screen by its object name (the navigation bar's links among them); null when none.
    QAction *Eylem(const QString &Ad) const;

protected:
    void showEvent(QShowEvent *olay) override;

private:
    void gezin(const QString &url, const QByteArray &govde, TYeniInternetPenceresiYontemi yeniPencere,
               const QString &baslik, bool bekle);
    void eylemleriKur();
    TTarayiciSayfasi::TYeniPencere yeniPencereKarari(const QUrl &adres);
    void olaylariBirak(const QUrl &adres);
    // Writes the values into the elements of those ids in one go, only while the page is of the login's site.
    bool girisAlanlariniDoldur(const QList<std::pair<QString, QString>> &alanlar, const QString &odak);

    std::unique_ptr<Ui::TWebSayfasi> ui;
    TTarayiciSayfasi *fBrowser = nullptr;
    TSayfaOlayi fNavEvent, fDocEvent;
    QString fOlayKaynagi;
    QPointer<TInternetUsteAcilan> fUsteAcilan;
    QMenu *fSmmmoMenusu = nullptr;
};

// The open in-program browser; opened through the navigator when it is not.
TWebSayfasi *WebSayfasiFormu();
void WebSayfasiSinifiniKaydet();
