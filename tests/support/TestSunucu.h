#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QSslCertificate>
#include <QSslKey>
#include <QString>
#include <QUrl>

#include <functional>

class QTcpServer;
class QTcpSocket;

// A small HTTP/1.1 server on 127.0.0.1 for the network tests. It runs on the test's own thread: it answers while
// the code under test waits in its event loop. Each connection carries one request and is closed after the answer.
// Routes are matched by method and path (without the query): an exact path first, then the longest path ending in
// "*" whose start matches. An unknown route answers 404.

struct TTestIstegi
{
    QByteArray Yontem;
    // Path and query as sent.
    QByteArray Hedef;
    QByteArray Yol;
    QList<QPair<QByteArray, QByteArray>> Basliklar;
    QByteArray Govde;

    QByteArray Baslik(const QByteArray &ad) const;
};

struct TTestYaniti
{
    int Durum = 200;
    QList<QPair<QByteArray, QByteArray>> Basliklar;
    QByteArray Govde;
    // Milliseconds before the answer is written.
    int Gecikme = 0;
    // The connection is accepted and the request read, but nothing is ever written.
    bool Sessiz = false;
    // The request is read and the connection closed without a byte of answer.
    bool Kapat = false;
    // Only this many bytes of the body are written, the headers still giving its whole length, and the connection
    // is closed: an answer cut off mid-way. -1 writes it whole.
    int GovdeSiniri = -1;
    // A body of this many 'x' bytes made as the connection takes it, never held whole (a hostile huge answer);
    // -1 sends Govde.
    qint64 UretilenGovde = -1;
    // No Content-Length: the body runs until the connection closes.
    bool UzunlukYok = false;
    // Milliseconds between bytes: the body trickles one byte at a time after the headers.
    int DamlaAraligi = 0;

    static TTestYaniti Metin(int durum, const QByteArray &govde, const QByteArray &tur = "text/plain; charset=utf-8");
    static TTestYaniti Yonlendir(int durum, const QByteArray &hedef);
};

using TTestYanitlayici = std::function<TTestYaniti(const TTestIstegi &istek)>;

class TTestSunucu : public QObject
{
    Q_OBJECT
public:
    explicit TTestSunucu(QObject *sahip = nullptr);
    ~TTestSunucu() override;

    // Listens on 127.0.0.1 on a free port; with a certificate and key, over TLS. False when it cannot.
    // A silent server accepts connections and never reads or writes: a TLS handshake with it never ends.
    bool Baslat(bool sessiz = false);
    // The loopback address listened on by the next Baslat (127.0.0.2 for a second host).
    QString DinlenenAdres = QStringLiteral("127.0.0.1");
    bool TlsIleBaslat(const QSslCertificate &sertifika, const QSslKey &anahtar);
    void Durdur();

    quint16 Port() const;
    // "http://127.0.0.1:port" (the listened address; https over TLS), without a trailing slash; with yol appended.
    QString Adres(const QString &yol = QString()) const;

    void Ekle(const QByteArray &yontem, const QByteArray &yol, const TTestYaniti &yanit);
    void Ekle(const QByteArray &yontem, const QByteArray &yol, TTestYanitlayici yanitlayici);
    void YollariTemizle();

    // Every request read so far, in arrival order.
    QList<TTestIstegi> Istekler;
    // Connections accepted so far (a TLS handshake that never ends counts too).
    int BaglantiSayisi = 0;

private:
    void baglantiGeldi();
    void okunabilir(QTcpSocket *soket);
    void yanitla(QTcpSocket *soket, const TTestIstegi &istek);
    static void yaz(QTcpSocket *soket, const TTestYaniti &yanit);

    QTcpServer *fSunucu = nullptr;
    bool fTls = false;
    bool fSessiz = false;
    QList<QPair<QPair<QByteArray, QByteArray>, TTestYanitlayici>> fYollar;
    QHash<QTcpSocket *, QByteArray> fTamponlar;
};
