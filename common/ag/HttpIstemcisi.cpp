#include "common/ag/HttpIstemcisi.h"

#include "common/Cevirmeler_Sayi.h"
#include "common/ag/Servisler.h"

#include <QEventLoop>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QRegularExpression>
#include <QSslConfiguration>
#include <QStringDecoder>
#include <QTimer>

Q_LOGGING_CATEGORY(lcAg, "pelorin.ag", QtInfoMsg)

const QByteArray HttpTarayiciKullaniciAraci =
    QByteArrayLiteral("Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) "
                      "Chrome/64.0.3282.140 Safari/537.36 Edge/17.17134");

namespace {

// How often a waiting call asks IptalKontrolu.
constexpr int kIptalYoklamaAraligi = 50;

// Scheme, host and path only: queries and user names can carry keys that must not reach a log.
QString gunlukAdresi(const QUrl &adres)
{
    return adres.toDisplayString(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment);
}

int ayarMilisaniye(const std::function<QVariant(const QString &)> &okuyucu, const char *kod, int varsayilan)
{
    if (!okuyucu)
        return varsayilan;
    try {
        const int deger = VariantTamsayiyaCevir(okuyucu(QString::fromLatin1(kod)));
        return deger > 0 ? deger : varsayilan;
    } catch (const std::exception &hata) {
        qCWarning(lcAg) << "HTTP ayarı okunamadı:" << kod << hata.what();
        return varsayilan;
    }
}

// Errors of the transport as opposed to an answer of the server with a status of its own.
bool aktarimHatasi(QNetworkReply::NetworkError hata)
{
    return hata >= QNetworkReply::ConnectionRefusedError && hata < QNetworkReply::ContentAccessDenied;
}

QString sonucAciklamasi(const THttpSonucu &sonuc)
{
    switch (sonuc.Tur) {
    case hsBasarili:
        return QStringLiteral("Başarılı");
    case hsDurumHatasi:
        return QStringLiteral("Sunucu %1 durum koduyla yanıt verdi.").arg(sonuc.Durum);
    case hsBaglantiHatasi:
        return QStringLiteral("Sunucuya bağlanılamadı.");
    case hsZamanAsimi:
        return QStringLiteral("Sunucu zamanında yanıt vermedi.");
    case hsIptal:
        return QStringLiteral("İstek iptal edildi.");
    case hsTlsHatasi:
        return QStringLiteral("Sunucunun güvenlik sertifikası doğrulanamadı.");
    case hsGecersizAdres:
        return QStringLiteral("Geçersiz internet adresi.");
    }
    return QString();
}

} // namespace

QByteArray THttpSonucu::Baslik(const QByteArray &ad) const
{
    for (const auto &[baslik, deger] : Basliklar)
        if (baslik.compare(ad, Qt::CaseInsensitive) == 0)
            return deger;
    return QByteArray();
}

THttpHatasi::THttpHatasi(const THttpSonucu &sonuc)
    : std::runtime_error((sonuc.HataMetni.isEmpty() ? sonucAciklamasi(sonuc) : sonuc.HataMetni).toStdString()),
      Tur(sonuc.Tur), Durum(sonuc.Durum)
{
}

THttpZamanAsimlari HttpZamanAsimlariniOku(const std::function<QVariant(const QString &ayarKodu)> &okuyucu)
{
    const auto &kaynak = okuyucu ? okuyucu : AgServisleri().HttpAyarOku;
    const THttpZamanAsimlari varsayilan;
    THttpZamanAsimlari z;
    z.Baglanti = ayarMilisaniye(kaynak, kHttpBaglantiZamanAsimiAyari, varsayilan.Baglanti);
    z.Okuma = ayarMilisaniye(kaynak, kHttpOkumaZamanAsimiAyari, varsayilan.Okuma);
    return z;
}

void THttpIstek::FormAlaniEkle(const QString &ad, const QString &deger)
{
    if (!Govde.isEmpty())
        Govde += '&';
    Govde += QUrl::toPercentEncoding(ad) + '=' + QUrl::toPercentEncoding(deger);
    if (IcerikTuru.isEmpty())
        IcerikTuru = QByteArrayLiteral("application/x-www-form-urlencoded");
}

void THttpIstek::Temizle()
{
    Basliklar.clear();
    Govde.clear();
    IcerikTuru.clear();
}

THttpIstemcisi::THttpIstemcisi(QObject *sahip)
    : QObject(sahip), ZamanAsimlari(HttpZamanAsimlariniOku()), fYonetici(std::make_unique<QNetworkAccessManager>())
{
}

THttpIstemcisi::~THttpIstemcisi()
{
    // A call still waiting (the client freed from inside its own wait) ends as cancelled.
    Iptal();
}

void THttpIstemcisi::Iptal()
{
    if (!fYanit)
        return;
    fIptalIstendi = true;
    fYanit->abort();
}

THttpSonucu THttpIstemcisi::Get(const QUrl &adres)
{
    return Gonder(QByteArrayLiteral("GET"), adres, QByteArray());
}

THttpSonucu THttpIstemcisi::Post(const QUrl &adres)
{
    return Gonder(QByteArrayLiteral("POST"), adres, Istek.Govde);
}

THttpSonucu THttpIstemcisi::Gonder(const QByteArray &yontem, const QUrl &adres, const QByteArray &govde)
{
    THttpSonucu sonuc;
    sonuc.SonAdres = adres;
    const QString sema = adres.scheme().toLower();
    if (!adres.isValid() || adres.host().isEmpty() || (sema != u"http" && sema != u"https")) {
        sonuc.Tur = hsGecersizAdres;
        sonuc.HataMetni = sonucAciklamasi(sonuc);
        return sonuc;
    }
    if (fYanit) {
        // One call at a time per client: a second one from inside the wait would tangle both answers.
        sonuc.Tur = hsBaglantiHatasi;
        sonuc.HataMetni = QStringLiteral("Önceki internet isteği henüz bitmedi.");
        return sonuc;
    }

    QNetworkRequest istek(adres);
    if (!KullaniciAraci.isEmpty())
        istek.setHeader(QNetworkRequest::UserAgentHeader, KullaniciAraci);
    if (!KarakterSeti.isEmpty())
        istek.setRawHeader(QByteArrayLiteral("Accept-Charset"), KarakterSeti);
    if (!SikistirmaIzinli)
        istek.setRawHeader(QByteArrayLiteral("Accept-Encoding"), QByteArrayLiteral("identity"));
    // Redirects never go from https down to http.
    istek.setAttribute(QNetworkRequest::RedirectPolicyAttribute, YonlendirmeIzinli
                                                                     ? QNetworkRequest::NoLessSafeRedirectPolicy
                                                                     : QNetworkRequest::ManualRedirectPolicy);
    if (!CerezIzinli) {
        istek.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
        istek.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    }
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    istek.setSslConfiguration(tls);
    // Our own watch below replaces Qt's single transfer time-out.
    istek.setTransferTimeout(0);
    for (const auto &[ad, deger] : Istek.Basliklar)
        istek.setRawHeader(ad, deger);
    if (!govde.isEmpty() || yontem == "POST") {
        QByteArray tur = Istek.IcerikTuru;
        if (!tur.isEmpty() && !KarakterSeti.isEmpty() && !tur.contains("charset"))
            tur += QByteArrayLiteral("; charset=") + KarakterSeti;
        if (!tur.isEmpty())
            istek.setHeader(QNetworkRequest::ContentTypeHeader, tur);
    }

    fIptalIstendi = false;
    QPointer<THttpIstemcisi> benim(this);
    QPointer<QNetworkReply> yanit =
        // A GET with a body (some JSON services ask for one) goes as a custom request that carries it.
        yontem == "GET" && govde.isEmpty() ? fYonetici->get(istek) : fYonetici->sendCustomRequest(istek, yontem, govde);
    fYanit = yanit;

    QEventLoop dongu;
    QTimer bekci;
    bekci.setSingleShot(true);
    bool zamanAsimi = false;
    const int baglantiSuresi = qMax(1, ZamanAsimlari.Baglanti);
    const int okumaSuresi = qMax(1, ZamanAsimlari.Okuma);
    auto okumayaGec = [&bekci, okumaSuresi] { bekci.start(okumaSuresi); };

    QObject::connect(yanit, &QNetworkReply::finished, &dongu, &QEventLoop::quit);
    QObject::connect(yanit, &QNetworkReply::requestSent, &dongu, okumayaGec);
    QObject::connect(yanit, &QNetworkReply::metaDataChanged, &dongu, okumayaGec);
    QObject::connect(yanit, &QNetworkReply::readyRead, &dongu, okumayaGec);
    QObject::connect(yanit, &QNetworkReply::uploadProgress, &dongu, [okumayaGec](qint64 giden, qint64) {
        if (giden > 0)
            okumayaGec();
    });
    // A redirect may open a new connection: its own connect time-out applies.
    QObject::connect(yanit, &QNetworkReply::redirected, &dongu,
                     [&bekci, baglantiSuresi] { bekci.start(baglantiSuresi); });
    QObject::connect(&bekci, &QTimer::timeout, &dongu, [&zamanAsimi, yanit] {
        zamanAsimi = true;
        if (yanit)
            yanit->abort();
    });
    QTimer yoklayici;
    if (IptalKontrolu) {
        QObject::connect(&yoklayici, &QTimer::timeout, &dongu, [this, benim, yanit] {
            if (benim && yanit && !yanit->isFinished() && IptalKontrolu && IptalKontrolu())
                Iptal();
        });
        yoklayici.start(kIptalYoklamaAraligi);
    }
    bekci.start(baglantiSuresi);
    if (yanit && !yanit->isFinished())
        dongu.exec();
    bekci.stop();
    yoklayici.stop();

    if (!benim) {
        sonuc.Tur = hsIptal;
        sonuc.HataMetni = sonucAciklamasi(sonuc);
        return sonuc;
    }
    fYanit = nullptr;
    if (!yanit) {
        sonuc.Tur = hsBaglantiHatasi;
        sonuc.HataMetni = sonucAciklamasi(sonuc);
        return sonuc;
    }

    const QVariant durum = yanit->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const QNetworkReply::NetworkError hata = yanit->error();
    sonuc.SonAdres = yanit->url();
    if (zamanAsimi || hata == QNetworkReply::TimeoutError) {
        sonuc.Tur = hsZamanAsimi;
    } else if (fIptalIstendi) {
        sonuc.Tur = hsIptal;
    } else if (hata == QNetworkReply::SslHandshakeFailedError) {
        sonuc.Tur = hsTlsHatasi;
    } else if (durum.isValid() && !aktarimHatasi(hata)) {
        sonuc.Durum = durum.toInt();
        sonuc.Govde = yanit->readAll();
        sonuc.Basliklar = yanit->rawHeaderPairs();
        sonuc.Tur =
            hata == QNetworkReply::NoError && sonuc.Durum >= 200 && sonuc.Durum < 300 ? hsBasarili : hsDurumHatasi;
    } else {
        sonuc.Tur = hsBaglantiHatasi;
    }
    if (!sonuc.Basarili()) {
        sonuc.HataMetni = sonucAciklamasi(sonuc);
        if (sonuc.Tur == hsBaglantiHatasi || sonuc.Tur == hsTlsHatasi)
            sonuc.HataMetni += u' ' + yanit->errorString();
        qCInfo(lcAg).noquote() << yontem << gunlukAdresi(adres) << ":" << sonuc.HataMetni;
    }
    yanit->deleteLater();
    return sonuc;
}

QString THttpIstemcisi::GovdeMetni(const THttpSonucu &sonuc) const
{
    static const QRegularExpression karakterSetiDeseni(QStringLiteral("charset\\s*=\\s*\"?([^\";\\s]+)"),
                                                       QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch eslesme =
        karakterSetiDeseni.match(QString::fromLatin1(sonuc.Baslik(QByteArrayLiteral("Content-Type"))));
    for (const QByteArray &ad : {eslesme.hasMatch() ? eslesme.captured(1).toLatin1() : QByteArray(), KarakterSeti}) {
        if (ad.isEmpty())
            continue;
        QStringDecoder cozucu(ad.constData());
        if (cozucu.isValid())
            return cozucu.decode(sonuc.Govde);
    }
    return QString::fromUtf8(sonuc.Govde);
}

THttpIstemcisi *HttpIstemcisiOlustur(const QString &karakterSeti)
{
    auto *istemci = new THttpIstemcisi();
    istemci->KullaniciAraci = HttpTarayiciKullaniciAraci;
    istemci->KarakterSeti = karakterSeti.toLatin1();
    istemci->YonlendirmeIzinli = true;
    istemci->CerezIzinli = true;
    istemci->SikistirmaIzinli = true;
    return istemci;
}

void HttpIstemcisiniSerbestBirak(THttpIstemcisi *&istemci)
{
    if (!istemci)
        return;
    istemci->Istek.Temizle();
    delete istemci;
    istemci = nullptr;
}

namespace {

void metinAl(THttpIstemcisi *istemci, const QByteArray &yontem, const QString &adres, QString &metin)
{
    metin.clear();
    if (!istemci)
        return;
    const THttpSonucu sonuc = yontem == "GET" ? istemci->Get(QUrl(adres)) : istemci->Post(QUrl(adres));
    if (!sonuc.Basarili())
        throw THttpHatasi(sonuc);
    static const QRegularExpression satirSonu(QStringLiteral("\r\n|\r|\n"));
    const QString govde = istemci->GovdeMetni(sonuc);
    if (govde.isEmpty())
        return;
    QStringList satirlar = govde.split(satirSonu);
    // A final line break ends the last line rather than starting an empty one.
    if (satirlar.last().isEmpty())
        satirlar.removeLast();
    for (const QString &satir : satirlar)
        metin += satir + u'\n';
}

} // namespace

void HttpGetMetin(THttpIstemcisi *istemci, const QString &adres, QString &metin)
{
    metinAl(istemci, QByteArrayLiteral("GET"), adres, metin);
}

void HttpPostMetin(THttpIstemcisi *istemci, const QString &adres, QString &metin)
{
    metinAl(istemci, QByteArrayLiteral("POST"), adres, metin);
}
