#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonValue>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

class ITarayiciMotoru;
class QPrinter;
class QWidget;

// The program's embedded browser: one page in a view of its own, on the program's private profile (cookies in
// memory only, no HTTP cache). Pages are loaded by GET or POST; the page is read and driven only by scripts
// written in the program, values from outside reaching them as JSON literals, never pasted into the script text. Every
// wait pumps the event loop, so the screen and its timers keep running. A server certificate is accepted only as
// Chromium judges it. Navigations go to the web's own schemes only (no desktop handler of another scheme). Where
// the browser cannot start in this process (GomuluTarayiciVar), the view is a Turkish message and every call does
// nothing.
class TTarayiciSayfasi : public QObject
{
    Q_OBJECT
public:
    explicit TTarayiciSayfasi(QWidget *ebeveyn = nullptr);
    ~TTarayiciSayfasi() override;

    // The view to place in a layout.
    QWidget *Gorunum() const;

    // Starts loading; Bekle waits for its end.
    void Yukle(const QUrl &Adres);
    // A POST of the body as it is, with its content type.
    void Gonder(const QUrl &Adres, const QByteArray &Govde,
                const QByteArray &IcerikTuru = QByteArrayLiteral("application/x-www-form-urlencoded"));
    // A navigation: a GET, or a POST of Govde when it is not empty. Basliklar holds header lines ("Ad: değer"),
    // separated by CR and/or LF; a content type goes only with a body.
    void Git(const QUrl &Adres, const QByteArray &Govde, const QString &Basliklar);
    // True while a load runs (the page is busy).
    bool Yukleniyor() const;
    // The page's document has been read to its end ("complete").
    bool BelgeTamam();
    void Durdur();
    void Yenile();
    void Geri();
    void Ileri();
    bool GeriGidilebilir() const;
    bool IleriGidilebilir() const;
    // Waits until the running load has ended or the time is up; true when the last load succeeded.
    bool Bekle(int ZamanAsimiMs = 60000);
    bool SonYuklemeBasarili() const;
    QUrl Adres() const;

    // Calls a function of the page, by its (dotted) name, with the arguments as JSON literals, in the page's own
    // script world; waits for the result. A name that is not a plain script name calls nothing. An invalid value
    // when the call failed.
    QJsonValue Cagir(const QString &Fonksiyon, const QJsonArray &Argumanlar = {});
    // Runs a function text of the program, "function (a, b) {...}", with the arguments as JSON literals, in a script
    // world apart from the page's (the page's scripts cannot see or change it); waits for the result.
    QJsonValue Calistir(const QString &SabitFonksiyon, const QJsonArray &Argumanlar = {});

    // The text of the element with that id (innerText), its value (an input's value), the value of the first
    // element of that name; empty when there is none.
    QString OgeMetni(const QString &Id);
    QString OgeDegeri(const QString &Id);
    QString AdliOgeDegeri(const QString &Ad);
    // The body's text, the body's inner HTML (empty without an HTML document), the document's source.
    QString Metin();
    QString GovdeHTML();
    QString Kaynak();
    // Whether an HTML document with a body is shown; the number of its elements.
    bool HtmlBelgesiVar();
    int OgeSayisi();

    // Elements by id, through the program's fixed scripts (values as JSON literals). False when the page has no
    // such element (and nothing changed).
    bool OgeVar(const QString &Id);
    bool OgeDegeriniYaz(const QString &Id, const QJsonValue &Deger);
    bool OgeMetniniYaz(const QString &Id, const QString &Metin);
    bool OgeOzelliginiYaz(const QString &Id, const QString &Ozellik, const QJsonValue &Deger);
    bool OgeyeOdaklan(const QString &Id);
    bool OgeyeTikla(const QString &Id);
    // The first element of that name.
    bool AdliOgeVar(const QString &Ad);
    bool AdliOgeyeTikla(const QString &Ad);
    // The options of a select element as [text, value] pairs; Undefined when there is no such element, Null when
    // it is not a select element.
    QJsonValue SecenekleriOku(const QString &Id);

    void OnbellegiTemizle();
    void setEnabled(bool Acik);

    // Where a window that the page opens goes: nowhere, this page (the address loaded here), another page of the
    // program (it is opened inside that page) or the desktop's browser. Without a decision: nowhere. This page
    // loads only an http or https address; the desktop gets one only when the user's own click opened the window;
    // any other is refused.
    struct TYeniPencere
    {
        enum TYer : quint8 { Acma, BuSayfada, BaskaSayfada, Masaustunde };
        TYer Yer = Acma;
        TTarayiciSayfasi *Sayfa = nullptr;
    };
    std::function<TYeniPencere(const QUrl &Adres)> YeniPencereKarari;

    // A script that raised or a call that never answered.
    int BetikHatasi() const { return fBetikHatasi; }
    // New windows the page asked for that went nowhere (refused, or no decision).
    int ReddedilenPencere() const { return fReddedilenPencere; }

Q_SIGNALS:
    void YuklemeBitti(bool Basarili);
    void AdresDegisti(const QUrl &Adres);
    void GeriDurumuDegisti(bool Acik);
    void IleriDurumuDegisti(bool Acik);
    // A script of the page asked to close its window; the page itself stays.
    void KapatmaIstendi();

private:
    class TOlaylar;
    friend bool SayfayiYazdir(TTarayiciSayfasi &Sayfa, QPrinter *Yazici);

    QJsonValue bekleyerekCalistir(const QString &betik, bool sayfaninDunyasi);
    bool ogeBetigi(const QString &islem, const QJsonArray &argumanlar);

    std::unique_ptr<TOlaylar> fOlaylar;
    std::unique_ptr<ITarayiciMotoru> fMotor;
    // the message where the browser cannot start
    QPointer<QWidget> fMesaj;
    int fBetikHatasi = 0;
    int fReddedilenPencere = 0;
};

// Whether the embedded browser may start: Chromium's sandbox refuses a root process and ends the whole program with
// it. The program never turns the sandbox off itself; only a test run does, by its flag (--no-sandbox among
// QTWEBENGINE_CHROMIUM_FLAGS, or QTWEBENGINE_DISABLE_SANDBOX set).
bool TarayiciBaslayabilir(bool KokKullanici, const QByteArray &ChromiumBayraklari, bool SandboxKapali);
// The decision of this process: as given at start-up, else from its effective user and environment at the first ask.
bool GomuluTarayiciVar();
void GomuluTarayiciKarariniAta(bool Var);
// What a screen shows where a browser page would be when the browser cannot start.
QString GomuluTarayiciYokMesaji();

// A JSON value as a script literal: strings quoted and escaped so that no value can end the literal or the script
// element around it.
QString JsonLiterali(const QJsonValue &Deger);
