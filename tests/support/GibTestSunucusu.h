#pragma once

#include "tests/support/TestSunucu.h"

#include <QByteArray>
#include <QMap>
#include <QSslCertificate>
#include <QSslKey>
#include <QString>
#include <QStringList>

#include <nlohmann/json.hpp>

#include <functional>

// A stand-in of the internet tax office on 127.0.0.1: the captcha picture, the login and logout, the commands of
// the dispatcher (canned pages that a test may replace), the packet upload and the document images. Over TLS it
// shows a certificate of the test CA (TestKokSertifikasi), which a test trusts by adding it to Qt's default
// configuration; GuvenilmeyenSertifika is signed by nobody the tests trust.
class TGibTestSunucusu
{
public:
    // How the login answers, whatever the credentials.
    enum TGirisCevabi { gcNormal, gcTokenYok, gcHtml, gcBozuk, gcHataIki };

    TGibTestSunucusu();

    bool Baslat();
    bool TlsIleBaslat();
    bool GuvenilmeyenTlsIleBaslat();
    QString Adres() const { return Sunucu.Adres(); }

    static QSslCertificate TestKokSertifikasi();
    // The certificate for 127.0.0.1 that the test CA signed, and its key (other stand-ins show it too).
    static QSslCertificate TestSunucuSertifikasi();
    static QSslKey TestSunucuAnahtari();
    // The self-signed one GuvenilmeyenTlsIleBaslat shows.
    static QSslCertificate GuvenilmeyenSertifika();

    // What a login must carry.
    QString KullaniciAdi = QStringLiteral("kullanici1");
    QString Parola = QStringLiteral("parola1");
    QString Sifre = QStringLiteral("sifre1");
    QString DogrulamaKodu = QStringLiteral("K7P2");
    TGirisCevabi GirisCevabi = gcNormal;

    // Tokens handed out so far ("TKN-1", "TKN-2" ...), the tokens logged out, the captcha ids asked.
    QStringList Tokenlar;
    QStringList CikisTokenlari;
    QStringList ResimKimlikleri;
    int GirisSayisi = 0;

    // The next dispatcher command answers "error" "1" with message type "4" (an expired session) once.
    bool OturumBirKezDussun = false;

    // A dispatcher command: the parsed "jp" (an empty object when it is missing) and the request.
    using TKomut = std::function<TTestYaniti(const nlohmann::ordered_json &jp, const TTestIstegi &istek)>;
    QMap<QByteArray, TKomut> Komutlar;
    // The "jp" of every dispatcher command in arrival order, with its command.
    QList<QPair<QByteArray, nlohmann::ordered_json>> Gonderilenler;
    // The answer of an upload; the uploads' bodies and content types are in Sunucu.Istekler.
    TTestYaniti YuklemeYaniti;

    static TTestYaniti Json(const nlohmann::ordered_json &j, int durum = 200);
    // Upload answers whose transport fails, with the start of the reason the client then gives: an error status, an
    // answer cut off mid-body, a connection closed unanswered, no answer at all (the read time-out's).
    struct TBasarisizYukleme
    {
        const char *Ad;
        TTestYaniti Yanit;
        QString Neden;
    };
    static QList<TBasarisizYukleme> BasarisizYuklemeler();
    static QByteArray Pdf(const QByteArray &icerik);
    // The captcha picture (a PNG).
    static QByteArray Resim();

    TTestSunucu Sunucu;

private:
    void yollariEkle();
};

// The query value of a request target, fully decoded; and the raw (still percent-encoded) one.
QString SorguDegeri(const QByteArray &hedef, const QString &ad);
QByteArray HamSorguDegeri(const QByteArray &hedef, const QByteArray &ad);
