#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QUrl>
#include <QVariant>

#include <functional>
#include <memory>
#include <stdexcept>

class QDeadlineTimer;
class QNetworkAccessManager;
class QNetworkReply;

// The program's one HTTP client: synchronous calls on the user-interface thread over QNetworkAccessManager. A call
// waits in a local event loop (so the screen stays painted and a cancel can be pressed) until the answer is in,
// the connection or the answer stalls longer than its time-out, the whole call outlasts its deadline, the body
// grows past its bound, or the call is cancelled. Certificates are always verified; only http and https addresses
// are fetched; a redirect is followed only to the same scheme, host and port, without credential headers.

// How a call ended.
enum THttpSonucTuru : quint8 {
    hsBasarili,       // a 2xx answer
    hsDurumHatasi,    // the server answered with another status
    hsBaglantiHatasi, // no answer: refused, reset, unknown host, a broken answer
    hsZamanAsimi,     // the connection or the answer stalled past its time-out
    hsIptal,          // cancelled by the caller
    hsTlsHatasi,      // the server's certificate was not accepted
    hsGecersizAdres,  // not an http or https address
    hsBoyutAsimi,     // the answer's body is larger than the call allows
    hsYonlendirme     // redirected to another scheme, host or port, or too many times
};

struct THttpSonucu
{
    THttpSonucTuru Tur = hsBaglantiHatasi;
    // The HTTP status; -1 when no answer came.
    int Durum = -1;
    QByteArray Govde;
    // The answer's headers (names as sent).
    QList<QPair<QByteArray, QByteArray>> Basliklar;
    // The address that answered, after redirects.
    QUrl SonAdres;
    // Why the call failed, for logs and messages; never holds the request body.
    QString HataMetni;

    bool Basarili() const { return Tur == hsBasarili; }
    QByteArray Baslik(const QByteArray &ad) const;
};

// Raised by HttpGetMetin and HttpPostMetin for a call that did not succeed.
class THttpHatasi : public std::runtime_error
{
public:
    THttpHatasi(const THttpSonucu &sonuc);
    THttpSonucTuru Tur;
    int Durum;
};

// Milliseconds. The connect time-out runs until the request is on its way (TLS handshake included); the read
// time-out is the longest silence allowed after that, restarted by every piece of the answer. The whole call,
// redirects included, ends at Toplam however the answer trickles in.
struct THttpZamanAsimlari
{
    int Baglanti = 15000;
    int Okuma = 30000;
    int Toplam = 180000;
};

// General settings of the time-outs (milliseconds); a blank or non-positive value keeps the built-in one.
inline constexpr const char *kHttpBaglantiZamanAsimiAyari = "ayrHttpBaglantiZamanAsimi";
inline constexpr const char *kHttpOkumaZamanAsimiAyari = "ayrHttpOkumaZamanAsimi";
inline constexpr const char *kHttpToplamZamanAsimiAyari = "ayrHttpToplamZamanAsimi";
// The time-outs the settings give, read through okuyucu (AgServisleri().HttpAyarOku unless given).
THttpZamanAsimlari HttpZamanAsimlariniOku(const std::function<QVariant(const QString &ayarKodu)> &okuyucu = {});

// Largest bodies, in bytes: an answer of a service (JSON, XML, a page) and a document (a PDF, an image); the
// document's bound is a general setting in megabytes.
inline constexpr qint64 kHttpYanitGovdeSiniri = qint64(8) << 20;
inline constexpr qint64 kHttpBelgeGovdeSiniri = qint64(64) << 20;
inline constexpr const char *kHttpBelgeBoyutSiniriAyari = "ayrHttpBelgeBoyutSiniri";
qint64 HttpBelgeGovdeSiniriniOku(const std::function<QVariant(const QString &ayarKodu)> &okuyucu = {});

// Request headers that carry a credential (Authorization, Cookie, a token, key, secret or password header):
// they never go on a redirected request, and a log shows them masked.
bool HttpKimlikBasligiMi(const QByteArray &ad);

// The request object bound to a client: the headers and body of the next POST (and extra headers of every call).
struct THttpIstek
{
    QList<QPair<QByteArray, QByteArray>> Basliklar;
    QByteArray Govde;
    // Content-Type of the body; with an empty value "application/x-www-form-urlencoded" for a form, else none.
    QByteArray IcerikTuru;

    void BaslikEkle(const QByteArray &ad, const QByteArray &deger) { Basliklar.append({ad, deger}); }
    // Appends name=value to a form body, both percent-encoded as UTF-8.
    void FormAlaniEkle(const QString &ad, const QString &deger);
    void Temizle();
};

class THttpIstemcisi : public QObject
{
    Q_OBJECT
public:
    explicit THttpIstemcisi(QObject *sahip = nullptr);
    ~THttpIstemcisi() override;

    QByteArray KullaniciAraci;
    // Asked for in Accept-Charset and used for texts of answers that name no character set of their own.
    QByteArray KarakterSeti;
    bool YonlendirmeIzinli = true;
    bool CerezIzinli = true;
    bool SikistirmaIzinli = true;
    THttpZamanAsimlari ZamanAsimlari;
    // The largest body a call takes (decompressed); a larger answer ends with hsBoyutAsimi as soon as it shows.
    qint64 GovdeSiniri = kHttpYanitGovdeSiniri;
    THttpIstek Istek;
    // Polled while a call waits; true cancels the call. AgServisleri().IptalIstendi (the running operation's
    // cancel button) is polled too.
    std::function<bool()> IptalKontrolu;

    THttpSonucu Get(const QUrl &adres);
    THttpSonucu Post(const QUrl &adres);
    THttpSonucu Gonder(const QByteArray &yontem, const QUrl &adres, const QByteArray &govde);

    // Ends the running call with hsIptal; nothing when none runs.
    void Iptal();
    bool Calisiyor() const { return fYanit != nullptr; }

    // The body as text: the character set the answer names, else KarakterSeti, else UTF-8.
    QString GovdeMetni(const THttpSonucu &sonuc) const;

private:
    // One request of a call; the call's deadline is bitis (a QDeadlineTimer's).
    THttpSonucu tekIstek(const QByteArray &yontem, const QUrl &adres, const QByteArray &govde, bool yonlendirilmis,
                         const QDeadlineTimer &bitis);

    std::unique_ptr<QNetworkAccessManager> fYonetici;
    QNetworkReply *fYanit = nullptr;
    bool fIptalIstendi = false;
};

// The user agent of a desktop browser that the web services expect.
extern const QByteArray HttpTarayiciKullaniciAraci;

// A client with the browser's user agent, the character set, redirects, cookies and compression allowed and the
// time-outs of the settings. The caller owns it.
THttpIstemcisi *HttpIstemcisiOlustur(const QString &karakterSeti);
// Nothing for none; frees the client and clears the pointer.
void HttpIstemcisiniSerbestBirak(THttpIstemcisi *&istemci);
// The body of a GET (POST: with the bound request's body) as lines, each followed by a line break. Without a
// client the text is empty and nothing is sent. A call that does not succeed raises THttpHatasi, text empty.
void HttpGetMetin(THttpIstemcisi *istemci, const QString &adres, QString &metin);
void HttpPostMetin(THttpIstemcisi *istemci, const QString &adres, QString &metin);
