#pragma once

#include <QDir>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// The folder of the test data: the FTP server script lives there.
#ifndef PELORIN_TEST_VERI
#error "PELORIN_TEST_VERI names the tests' data folder"
#endif

// A pyftpdlib server on 127.0.0.1 in a home folder of its own, over TLS with a certificate of a CA made for the
// test, or plain.
struct TFtpSunucusu
{
    QTemporaryDir Klasor;
    QProcess Surec;
    quint16 Port = 0;

    QString Ev() const { return Klasor.filePath(QStringLiteral("ev")); }
    QString Sertifika() const { return Klasor.filePath(QStringLiteral("sertifika.pem")); }

    bool Baslat(bool tls)
    {
        if (!Klasor.isValid() || !QDir().mkpath(Ev()))
            return false;
        QProcess openssl;
        openssl.start(
            QStringLiteral("openssl"),
            {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("rsa:2048"),
             QStringLiteral("-nodes"), QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-subj"),
             QStringLiteral("/CN=127.0.0.1"), QStringLiteral("-addext"), QStringLiteral("subjectAltName=IP:127.0.0.1"),
             QStringLiteral("-addext"), QStringLiteral("basicConstraints=critical,CA:TRUE"), QStringLiteral("-keyout"),
             Klasor.filePath(QStringLiteral("anahtar.pem")), QStringLiteral("-out"), Sertifika()});
        if (!openssl.waitForFinished(60000) || openssl.exitCode() != 0)
            return false;
        Surec.setProcessChannelMode(QProcess::SeparateChannels);
        Surec.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(PELORIN_TEST_VERI "/ftp_sunucusu.py"), Ev(),
                                                         tls ? QStringLiteral("1") : QStringLiteral("0"), Sertifika(),
                                                         Klasor.filePath(QStringLiteral("anahtar.pem"))});
        if (!Surec.waitForStarted())
            return false;
        while (!Surec.canReadLine())
            if (!Surec.waitForReadyRead(30000))
                return false;
        const QList<QByteArray> s = Surec.readLine().trimmed().split(' ');
        Port = s.size() == 2 && s[0] == "HAZIR" ? quint16(s[1].toUInt()) : 0;
        return Port != 0;
    }
    ~TFtpSunucusu()
    {
        Surec.kill();
        Surec.waitForFinished();
    }
};
