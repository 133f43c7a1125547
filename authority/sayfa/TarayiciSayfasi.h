#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonValue>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

class QWebEngineCertificateError;
class QWebEnginePage;
class QWebEngineProfile;
class QWebEngineView;
class QWidget;

// The program's embedded browser: one page in a view of its own, on the program's private profile (cookies in
// memory only, no HTTP cache). Pages are loaded by GET or POST; the page is read and driven only by scripts
// written in the program, values from outside reaching them as JSON literals, never pasted into the script text. Every
// wait pumps the event loop, so the screen and its timers keep running. A server certificate that Chromium's own store
// does not know is accepted only when it verifies against the program's TLS trust (Qt's CA list) for the host asked.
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
    // True while a load runs.
    bool Yukleniyor() const { return fYukleniyor; }
    // Waits until the running load has ended or the time is up; true when the last load succeeded.
    bool Bekle(int ZamanAsimiMs = 60000);
    bool SonYuklemeBasarili() const { return fSonBasarili; }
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

    void OnbellegiTemizle();
    void setEnabled(bool Acik);

    // A script that raised or a call that never answered.
    int BetikHatasi() const { return fBetikHatasi; }

Q_SIGNALS:
    void YuklemeBitti(bool Basarili);
    void AdresDegisti(const QUrl &Adres);

private:
    QJsonValue bekleyerekCalistir(const QString &betik, unsigned dunya);
    void sertifikaHatasi(const QWebEngineCertificateError &hata);

    QWebEngineProfile *fProfil = nullptr;
    QWebEnginePage *fSayfa = nullptr;
    QWebEngineView *fGorunum = nullptr;
    bool fYukleniyor = false;
    bool fSonBasarili = false;
    int fBetikHatasi = 0;
};

// A JSON value as a script literal: strings quoted and escaped so that no value can end the literal or the script
// element around it.
QString JsonLiterali(const QJsonValue &Deger);
