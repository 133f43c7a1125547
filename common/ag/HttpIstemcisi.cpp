#include "common/ag/HttpIstemcisi.h"

#include "common/Cevirmeler_Sayi.h"
#include "common/ag/Servisler.h"

#include <QDeadlineTimer>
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

#include <limits>

Q_LOGGING_CATEGORY(lcAg, "pelorin.ag", QtInfoMsg)

const QByteArray HttpTarayiciKullaniciAraci =
    QByteArrayLiteral("Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) "
                      "Chrome/64.0.3282.140 Safari/537.36 Edge/17.17134");

namespace {

// How often a waiting call asks IptalKontrolu.
constexpr int kIptalYoklamaAraligi = 50;
// Bytes Qt may hold of an answer before we take them.
constexpr qint64 kOkumaTamponu = qint64(1) << 20;
constexpr int kEnCokYonlendirme = 10;

bool webAdresi(const QUrl &adres)
{
    const QString sema = adres.scheme().toLower();
    return adres.isValid() && !adres.host().isEmpty() && (sema == u"http" || sema == u"https");
}

int varsayilanPort(const QUrl &adres)
{
    return adres.port(adres.scheme().compare(u"https", Qt::CaseInsensitive) == 0 ? 443 : 80);
}

bool ayniKaynak(const QUrl &a, const QUrl &b)
{
    return a.scheme().compare(b.scheme(), Qt::CaseInsensitive) == 0 &&
           a.host().compare(b.host(), Qt::CaseInsensitive) == 0 && varsayilanPort(a) == varsayilanPort(b);
}

// The host and port a redirect pointed to, for the message: never its path or query.
QString kaynakMetni(const QUrl &adres)
{
    if (adres.host().isEmpty())
        return adres.scheme().isEmpty() ? QStringLiteral("?") : adres.scheme();
    return adres.port() > 0 ? QStringLiteral("%1:%2").arg(adres.host()).arg(adres.port()) : adres.host();
}

bool yonlendirmeDurumu(int durum)
{
    return durum == 301 || durum == 302 || durum == 303 || durum == 307 || durum == 308;
}

QString boyutMetni(qint64 bayt)
{
    if (bayt >= (qint64(1) << 20) && bayt % (qint64(1) << 20) == 0)
        return QStringLiteral("%1 MB").arg(bayt >> 20);
    if (bayt >= 1024 && bayt % 1024 == 0)
        return QStringLiteral("%1 KB").arg(bayt >> 10);
    return QStringLiteral("%1 bayt").arg(bayt);
}

QString sureMetni(int milisaniye)
{
    if (milisaniye >= 1000 && milisaniye % 1000 == 0)
        return QStringLiteral("%1 saniye").arg(milisaniye / 1000);
    return QStringLiteral("%1 milisaniye").arg(milisaniye);
}

// Scheme, host and path only: queries and user names can carry keys that must not reach a log.
QString gunlukAdresi(const QUrl &adres)
{
    return adres.toDisplayString(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment);
}

int ayarSayisi(const std::function<QVariant(const QString &)> &okuyucu, const char *kod, int varsayilan)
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
    case hsBoyutAsimi:
        return QStringLiteral("Sunucunun yanıtı izin verilen en büyük boyutu aştı.");
    case hsYonlendirme:
        return QStringLiteral("Sunucu isteği izin verilmeyen bir adrese yönlendirdi.");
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
    z.Baglanti = ayarSayisi(kaynak, kHttpBaglantiZamanAsimiAyari, varsayilan.Baglanti);
    z.Okuma = ayarSayisi(kaynak, kHttpOkumaZamanAsimiAyari, varsayilan.Okuma);
    z.Toplam = ayarSayisi(kaynak, kHttpToplamZamanAsimiAyari, varsayilan.Toplam);
    return z;
}

qint64 HttpBelgeGovdeSiniriniOku(const std::function<QVariant(const QString &ayarKodu)> &okuyucu)
{
    const auto &kaynak = okuyucu ? okuyucu : AgServisleri().HttpAyarOku;
    // Megabytes; more than a gigabyte is no document of these services.
    const int mb = ayarSayisi(kaynak, kHttpBelgeBoyutSiniriAyari, int(kHttpBelgeGovdeSiniri >> 20));
    return qint64(qMin(mb, 1024)) << 20;
}

bool HttpKimlikBasligiMi(const QByteArray &ad)
{
    const QByteArray k = ad.trimmed().toLower();
    if (k == "authorization" || k == "proxy-authorization" || k == "cookie" || k == "set-cookie")
        return true;
    for (const char *parca : {"token", "auth", "apikey", "api-key", "secret", "password", "sifre", "session"})
        if (k.contains(parca))
            return true;
    return false;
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
    if (!webAdresi(adres)) {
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

    const QDeadlineTimer bitis(qMax(1, ZamanAsimlari.Toplam));
    QPointer<THttpIstemcisi> benim(this);
    QByteArray yontemi = yontem;
    QByteArray govdesi = govde;
    QUrl hedef = adres;
    for (int yonlendirme = 0;; ++yonlendirme) {
        sonuc = tekIstek(yontemi, hedef, govdesi, yonlendirme > 0, bitis);
        if (!benim || !YonlendirmeIzinli || sonuc.Tur != hsDurumHatasi || !yonlendirmeDurumu(sonuc.Durum))
            break;
        const QByteArray yer = sonuc.Baslik(QByteArrayLiteral("Location"));
        if (yer.isEmpty())
            break;
        QUrl yeni = sonuc.SonAdres.resolved(QUrl::fromEncoded(yer.trimmed()));
        // Credentials in the address stay with the address they were given for.
        yeni.setUserInfo(QString());
        if (!webAdresi(yeni) || !ayniKaynak(adres, yeni)) {
            // Nothing of the refused answer (a token header, a body) is taken as the service's.
            sonuc.Tur = hsYonlendirme;
            sonuc.Govde.clear();
            sonuc.Basliklar.clear();
            sonuc.HataMetni =
                QStringLiteral("Sunucu isteği başka bir adrese (%1) yönlendirdi; güvenlik nedeniyle izlenmedi.")
                    .arg(kaynakMetni(yeni));
            qCInfo(lcAg).noquote() << yontem << gunlukAdresi(adres) << ":" << sonuc.HataMetni;
            break;
        }
        if (yonlendirme >= kEnCokYonlendirme) {
            sonuc.Tur = hsYonlendirme;
            sonuc.Govde.clear();
            sonuc.Basliklar.clear();
            sonuc.HataMetni = QStringLiteral("Sunucu isteği %1 kereden fazla yönlendirdi.").arg(kEnCokYonlendirme);
            qCInfo(lcAg).noquote() << yontem << gunlukAdresi(adres) << ":" << sonuc.HataMetni;
            break;
        }
        // As browsers do: 303, and 301/302 after a POST, go on as a GET without the body; 307/308 resend it.
        if (sonuc.Durum == 303 || ((sonuc.Durum == 301 || sonuc.Durum == 302) && yontemi == "POST")) {
            if (yontemi != "HEAD")
                yontemi = QByteArrayLiteral("GET");
            govdesi.clear();
        }
        hedef = yeni;
    }
    return sonuc;
}

THttpSonucu THttpIstemcisi::tekIstek(const QByteArray &yontem, const QUrl &adres, const QByteArray &govde,
                                     bool yonlendirilmis, const QDeadlineTimer &bitis)
{
    THttpSonucu sonuc;
    sonuc.SonAdres = adres;

    QNetworkRequest istek(adres);
    if (!KullaniciAraci.isEmpty())
        istek.setHeader(QNetworkRequest::UserAgentHeader, KullaniciAraci);
    if (!KarakterSeti.isEmpty())
        istek.setRawHeader(QByteArrayLiteral("Accept-Charset"), KarakterSeti);
    if (!SikistirmaIzinli)
        istek.setRawHeader(QByteArrayLiteral("Accept-Encoding"), QByteArrayLiteral("identity"));
    // Redirects are followed by Gonder, which checks where they go and leaves the credentials behind.
    istek.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    if (!CerezIzinli) {
        istek.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
        istek.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    }
    // Our own bound on the decompressed body replaces Qt's ratio check.
    istek.setDecompressedSafetyCheckThreshold(-1);
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    istek.setSslConfiguration(tls);
    // Our own watch below replaces Qt's single transfer time-out.
    istek.setTransferTimeout(0);
    for (const auto &[ad, deger] : Istek.Basliklar)
        if (!yonlendirilmis || !HttpKimlikBasligiMi(ad))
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
    // Qt reads ahead of us only this far: a huge answer never piles up in its buffer.
    yanit->setReadBufferSize(kOkumaTamponu);

    QEventLoop dongu;
    QTimer bekci;
    bekci.setSingleShot(true);
    QTimer toplamBekci;
    toplamBekci.setSingleShot(true);
    bool zamanAsimi = false;
    bool toplamAsimi = false;
    bool boyutAsimi = false;
    QByteArray alinan;
    const qint64 sinir = qMax<qint64>(0, GovdeSiniri);
    const int baglantiSuresi = qMax(1, ZamanAsimlari.Baglanti);
    const int okumaSuresi = qMax(1, ZamanAsimlari.Okuma);
    auto okumayaGec = [&bekci, okumaSuresi] { bekci.start(okumaSuresi); };
    auto boyutuAsti = [&boyutAsimi, yanit] {
        boyutAsimi = true;
        if (yanit)
            yanit->abort();
    };
    // Taken piece by piece, so an answer past the bound ends the call as soon as it shows.
    auto oku = [&alinan, &boyutAsimi, sinir, yanit, boyutuAsti] {
        if (!yanit || boyutAsimi)
            return;
        const QByteArray parca = yanit->readAll();
        if (alinan.size() + parca.size() > sinir)
            boyutuAsti();
        else
            alinan += parca;
    };

    QObject::connect(yanit, &QNetworkReply::finished, &dongu, &QEventLoop::quit);
    QObject::connect(yanit, &QNetworkReply::requestSent, &dongu, okumayaGec);
    QObject::connect(yanit, &QNetworkReply::metaDataChanged, &dongu, [yanit, sinir, okumayaGec, boyutuAsti] {
        okumayaGec();
        bool sayi = false;
        const qint64 uzunluk = yanit ? yanit->header(QNetworkRequest::ContentLengthHeader).toLongLong(&sayi) : 0;
        if (sayi && uzunluk > sinir)
            boyutuAsti();
    });
    QObject::connect(yanit, &QNetworkReply::readyRead, &dongu, [okumayaGec, oku] {
        okumayaGec();
        oku();
    });
    QObject::connect(yanit, &QNetworkReply::uploadProgress, &dongu, [okumayaGec](qint64 giden, qint64) {
        if (giden > 0)
            okumayaGec();
    });
    QObject::connect(&bekci, &QTimer::timeout, &dongu, [&zamanAsimi, yanit] {
        zamanAsimi = true;
        if (yanit)
            yanit->abort();
    });
    QObject::connect(&toplamBekci, &QTimer::timeout, &dongu, [&toplamAsimi, yanit] {
        toplamAsimi = true;
        if (yanit)
            yanit->abort();
    });
    QTimer yoklayici;
    if (IptalKontrolu || AgServisleri().IptalIstendi) {
        QObject::connect(&yoklayici, &QTimer::timeout, &dongu, [this, benim, yanit] {
            if (!benim || !yanit || yanit->isFinished())
                return;
            const auto &genel = AgServisleri().IptalIstendi;
            if ((IptalKontrolu && IptalKontrolu()) || (genel && genel()))
                Iptal();
        });
        yoklayici.start(kIptalYoklamaAraligi);
    }
    bekci.start(baglantiSuresi);
    toplamBekci.start(int(qBound(qint64(1), bitis.remainingTime(), qint64(std::numeric_limits<int>::max()))));
    if (bitis.hasExpired()) {
        toplamAsimi = true;
        yanit->abort();
    }
    if (yanit && !yanit->isFinished())
        dongu.exec();
    bekci.stop();
    toplamBekci.stop();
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
    oku();

    const QVariant durum = yanit->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const QNetworkReply::NetworkError hata = yanit->error();
    sonuc.SonAdres = yanit->url();
    if (boyutAsimi) {
        sonuc.Tur = hsBoyutAsimi;
        sonuc.Durum = durum.isValid() ? durum.toInt() : -1;
        sonuc.HataMetni = QStringLiteral("Sunucunun yanıtı bu işlem için izin verilen en büyük boyutu (%1) aştı; "
                                         "indirme durduruldu.")
                              .arg(boyutMetni(sinir));
    } else if (toplamAsimi) {
        sonuc.Tur = hsZamanAsimi;
        sonuc.HataMetni = QStringLiteral("Sunucunun yanıtı izin verilen toplam süre (%1) içinde tamamlanmadı.")
                              .arg(sureMetni(ZamanAsimlari.Toplam));
    } else if (zamanAsimi || hata == QNetworkReply::TimeoutError) {
        sonuc.Tur = hsZamanAsimi;
    } else if (fIptalIstendi) {
        sonuc.Tur = hsIptal;
    } else if (hata == QNetworkReply::SslHandshakeFailedError) {
        sonuc.Tur = hsTlsHatasi;
    } else if (durum.isValid() && !aktarimHatasi(hata)) {
        sonuc.Durum = durum.toInt();
        sonuc.Govde = alinan;
        sonuc.Basliklar = yanit->rawHeaderPairs();
        sonuc.Tur =
            hata == QNetworkReply::NoError && sonuc.Durum >= 200 && sonuc.Durum < 300 ? hsBasarili : hsDurumHatasi;
    } else {
        sonuc.Tur = hsBaglantiHatasi;
    }
    if (!sonuc.Basarili()) {
        if (sonuc.HataMetni.isEmpty())
            sonuc.HataMetni = sonucAciklamasi(sonuc);
        if (sonuc.Tur == hsBaglantiHatasi || sonuc.Tur == hsTlsHatasi)
            sonuc.HataMetni += u' ' + yanit->errorString();
        // A redirect is Gonder's to judge and log.
        if (!(sonuc.Tur == hsDurumHatasi && yonlendirmeDurumu(sonuc.Durum)))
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
