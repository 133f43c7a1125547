#include "tests/support/TestSunucu.h"

#include <QSslConfiguration>
#include <QSslServer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <memory>

namespace {

QByteArray durumMetni(int durum)
{
    switch (durum) {
    case 200:
        return "OK";
    case 301:
        return "Moved Permanently";
    case 302:
        return "Found";
    case 303:
        return "See Other";
    case 307:
        return "Temporary Redirect";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    default:
        return "Status";
    }
}

} // namespace

QByteArray TTestIstegi::Baslik(const QByteArray &ad) const
{
    for (const auto &[baslik, deger] : Basliklar)
        if (baslik.compare(ad, Qt::CaseInsensitive) == 0)
            return deger;
    return QByteArray();
}

TTestYaniti TTestYaniti::Metin(int durum, const QByteArray &govde, const QByteArray &tur)
{
    TTestYaniti y;
    y.Durum = durum;
    y.Govde = govde;
    y.Basliklar.append({"Content-Type", tur});
    return y;
}

TTestYaniti TTestYaniti::Yonlendir(int durum, const QByteArray &hedef)
{
    TTestYaniti y;
    y.Durum = durum;
    y.Basliklar.append({"Location", hedef});
    return y;
}

TTestSunucu::TTestSunucu(QObject *sahip) : QObject(sahip)
{
}

TTestSunucu::~TTestSunucu()
{
    Durdur();
}

bool TTestSunucu::Baslat(bool sessiz)
{
    Durdur();
    fTls = false;
    fSessiz = sessiz;
    fSunucu = new QTcpServer(this);
    connect(fSunucu, &QTcpServer::pendingConnectionAvailable, this, &TTestSunucu::baglantiGeldi);
    return fSunucu->listen(QHostAddress(DinlenenAdres), 0);
}

bool TTestSunucu::TlsIleBaslat(const QSslCertificate &sertifika, const QSslKey &anahtar)
{
    Durdur();
    fTls = true;
    fSessiz = false;
    auto *sunucu = new QSslServer(this);
    QSslConfiguration ayar = QSslConfiguration::defaultConfiguration();
    ayar.setLocalCertificate(sertifika);
    ayar.setPrivateKey(anahtar);
    ayar.setPeerVerifyMode(QSslSocket::VerifyNone);
    sunucu->setSslConfiguration(ayar);
    // A handshake the client breaks off is counted; the connection never becomes pending.
    connect(sunucu, &QSslServer::startedEncryptionHandshake, this, [this] { ++BaglantiSayisi; });
    connect(sunucu, &QTcpServer::pendingConnectionAvailable, this, &TTestSunucu::baglantiGeldi);
    fSunucu = sunucu;
    return fSunucu->listen(QHostAddress(DinlenenAdres), 0);
}

void TTestSunucu::Durdur()
{
    if (!fSunucu)
        return;
    fSunucu->close();
    delete fSunucu;
    fSunucu = nullptr;
    fTamponlar.clear();
}

quint16 TTestSunucu::Port() const
{
    return fSunucu ? fSunucu->serverPort() : 0;
}

QString TTestSunucu::Adres(const QString &yol) const
{
    return QStringLiteral("%1://%2:%3%4").arg(fTls ? u"https" : u"http", DinlenenAdres).arg(Port()).arg(yol);
}

void TTestSunucu::Ekle(const QByteArray &yontem, const QByteArray &yol, const TTestYaniti &yanit)
{
    Ekle(yontem, yol, [yanit](const TTestIstegi &) { return yanit; });
}

void TTestSunucu::Ekle(const QByteArray &yontem, const QByteArray &yol, TTestYanitlayici yanitlayici)
{
    fYollar.append({{yontem, yol}, std::move(yanitlayici)});
}

void TTestSunucu::YollariTemizle()
{
    fYollar.clear();
}

void TTestSunucu::baglantiGeldi()
{
    while (fSunucu && fSunucu->hasPendingConnections()) {
        QTcpSocket *soket = fSunucu->nextPendingConnection();
        if (!fTls)
            ++BaglantiSayisi;
        connect(soket, &QTcpSocket::disconnected, soket, &QObject::deleteLater);
        connect(soket, &QObject::destroyed, this, [this, soket] { fTamponlar.remove(soket); });
        if (fSessiz)
            continue;
        connect(soket, &QTcpSocket::readyRead, this, [this, soket] { okunabilir(soket); });
        if (soket->bytesAvailable() > 0)
            okunabilir(soket);
    }
}

void TTestSunucu::okunabilir(QTcpSocket *soket)
{
    QByteArray &tampon = fTamponlar[soket];
    tampon += soket->readAll();
    const qsizetype basSonu = tampon.indexOf("\r\n\r\n");
    if (basSonu < 0)
        return;

    TTestIstegi istek;
    const QList<QByteArray> satirlar = tampon.left(basSonu).split('\n');
    const QList<QByteArray> istekSatiri = satirlar.value(0).trimmed().split(' ');
    istek.Yontem = istekSatiri.value(0);
    istek.Hedef = istekSatiri.value(1);
    istek.Yol = istek.Hedef.left(istek.Hedef.indexOf('?') >= 0 ? istek.Hedef.indexOf('?') : istek.Hedef.size());
    qsizetype uzunluk = 0;
    for (qsizetype i = 1; i < satirlar.size(); ++i) {
        const QByteArray satir = satirlar.at(i).trimmed();
        const qsizetype iki = satir.indexOf(':');
        if (iki <= 0)
            continue;
        const QByteArray ad = satir.left(iki).trimmed();
        const QByteArray deger = satir.mid(iki + 1).trimmed();
        istek.Basliklar.append({ad, deger});
        if (ad.compare("Content-Length", Qt::CaseInsensitive) == 0)
            uzunluk = deger.toLongLong();
    }
    if (tampon.size() < basSonu + 4 + uzunluk)
        return;
    istek.Govde = tampon.mid(basSonu + 4, uzunluk);
    tampon.clear();
    // One request per connection: anything after it is not read.
    disconnect(soket, &QTcpSocket::readyRead, this, nullptr);
    Istekler.append(istek);
    yanitla(soket, istek);
}

void TTestSunucu::yanitla(QTcpSocket *soket, const TTestIstegi &istek)
{
    const TTestYanitlayici *bulunan = nullptr;
    qsizetype enUzun = -1;
    for (const auto &[anahtar, yanitlayici] : fYollar) {
        const auto &[yontem, yol] = anahtar;
        if (yontem != istek.Yontem)
            continue;
        if (yol == istek.Yol) {
            bulunan = &yanitlayici;
            break;
        }
        if (yol.endsWith('*') && istek.Yol.startsWith(yol.chopped(1)) && yol.size() > enUzun) {
            bulunan = &yanitlayici;
            enUzun = yol.size();
        }
    }
    const TTestYaniti yanit = bulunan ? (*bulunan)(istek) : TTestYaniti::Metin(404, "Not Found");
    if (yanit.Sessiz)
        return;
    if (yanit.Kapat) {
        soket->disconnectFromHost();
        return;
    }
    if (yanit.Gecikme > 0) {
        QPointer<QTcpSocket> hedef(soket);
        QTimer::singleShot(yanit.Gecikme, soket, [hedef, yanit] {
            if (hedef)
                yaz(hedef, yanit);
        });
        return;
    }
    yaz(soket, yanit);
}

void TTestSunucu::yaz(QTcpSocket *soket, const TTestYaniti &yanit)
{
    if (soket->state() != QAbstractSocket::ConnectedState)
        return;
    const qint64 uzunluk = yanit.UretilenGovde >= 0 ? yanit.UretilenGovde : yanit.Govde.size();
    QByteArray metin = "HTTP/1.1 " + QByteArray::number(yanit.Durum) + ' ' + durumMetni(yanit.Durum) + "\r\n";
    for (const auto &[ad, deger] : yanit.Basliklar)
        metin += ad + ": " + deger + "\r\n";
    if (!yanit.UzunlukYok)
        metin += "Content-Length: " + QByteArray::number(uzunluk) + "\r\n";
    metin += "Connection: close\r\n\r\n";
    if (yanit.UretilenGovde < 0 && yanit.DamlaAraligi <= 0) {
        metin += yanit.GovdeSiniri >= 0 ? yanit.Govde.left(yanit.GovdeSiniri) : yanit.Govde;
        soket->write(metin);
        soket->disconnectFromHost();
        return;
    }
    soket->write(metin);
    // The body in pieces as the peer takes them; the rest is never made once the peer goes.
    auto kalan = std::make_shared<qint64>(uzunluk);
    const QByteArray kaynak = yanit.UretilenGovde >= 0 ? QByteArray() : yanit.Govde;
    auto parca = [kaynak, kalan, uzunluk](qint64 en) {
        const qint64 n = qMin(en, *kalan);
        const qint64 bas = uzunluk - *kalan;
        *kalan -= n;
        return kaynak.isEmpty() ? QByteArray(n, 'x') : kaynak.mid(bas, n);
    };
    QPointer<QTcpSocket> hedef(soket);
    if (yanit.DamlaAraligi > 0) {
        auto *saat = new QTimer(soket);
        connect(saat, &QTimer::timeout, soket, [hedef, kalan, parca] {
            if (!hedef || hedef->state() != QAbstractSocket::ConnectedState)
                return;
            if (*kalan <= 0) {
                hedef->disconnectFromHost();
                return;
            }
            hedef->write(parca(1));
        });
        saat->start(yanit.DamlaAraligi);
        return;
    }
    constexpr qint64 kParca = 64 * 1024;
    auto doldur = [hedef, kalan, parca] {
        if (!hedef || hedef->state() != QAbstractSocket::ConnectedState)
            return;
        while (*kalan > 0 && hedef->bytesToWrite() < 4 * kParca)
            hedef->write(parca(kParca));
        if (*kalan <= 0 && hedef->bytesToWrite() == 0)
            hedef->disconnectFromHost();
    };
    connect(soket, &QTcpSocket::bytesWritten, soket, doldur);
    doldur();
}
