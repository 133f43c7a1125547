#include "authority/DefterBeyan.h"

#include "common/Cevirmeler_Metin.h"
#include "common/ag/HttpIstemcisi.h"
#include "common/ag/Servisler.h"
#include "database/Ayarlar.h"
#include "database/Firma.h"
#include "framework/MesajKutusu.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <QUrl>

#include <nlohmann/json.hpp>

Q_LOGGING_CATEGORY(lcDbs, "pelorin.dbs")

using nlohmann::ordered_json;
using namespace Qt::StringLiterals;

TDBSOturumu DBSOturumu;

namespace {

QStringList &baslangicGunlugu()
{
    static QStringList satirlar;
    return satirlar;
}

const QByteArray kKullaniciAraci =
    "Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/64.0.3282.140 "
    "Safari/537.36 Edge/17.17134";
const QString kGizli = u"***"_s;
const QString kBelirsizHata = u"Hata türü belirlenemedi. Lütfen hata günlüğünü inceleyiniz."_s;

QString genelAyar(const char *kod)
{
    try {
        return AyarOku(atGenel, QString::fromLatin1(kod)).toString().trimmed();
    } catch (const std::exception &hata) {
        qCWarning(lcDbs) << "Ayar okunamadı:" << kod << hata.what();
        return QString();
    }
}

// A secret setting in clear; a value that does not open reads as empty.
QString gizliAyar(const char *kod)
{
    if (AgServisleri().KurulumSirriOku)
        return AgServisleri().KurulumSirriOku(u"DefterBeyan/"_s + QString::fromLatin1(kod)).trimmed();
    return QString();
}

QString &gunlukKlasoru()
{
    static QString klasor;
    return klasor;
}

void gunlugeEkle(const QString &satir)
{
    if (DBSGunluk)
        DBSGunluk->append(satir);
}

// The indented form of a JSON object text; other texts as they are.
QString bicimle(const QString &metin)
{
    if (!metin.startsWith(u'{') || JsonCokDerinMi(metin))
        return metin;
    const ordered_json j = ordered_json::parse(metin.toStdString(), nullptr, false);
    if (!j.is_object())
        return metin;
    return QString::fromStdString(j.dump(2));
}

// Members whose value is a credential: keys, secrets, passwords and tokens, whatever their case.
bool gizliUyeMi(const std::string &ad)
{
    const QString k = QString::fromStdString(ad).toLower();
    for (const char *parca : {"apikey", "api_key", "secret", "password", "parola", "sifre", "token"})
        if (k.contains(QLatin1StringView(parca)))
            return true;
    return k == u"şifre"_s;
}

// The body for the log: the credential members masked, at any depth.
void maskele(ordered_json &j)
{
    if (j.is_object()) {
        for (auto it = j.begin(); it != j.end(); ++it) {
            if (gizliUyeMi(it.key()))
                it.value() = kGizli.toStdString();
            else
                maskele(it.value());
        }
    } else if (j.is_array()) {
        for (auto &e : j)
            maskele(e);
    }
}

// The log keeps this much of a body; the rest is only counted.
constexpr qsizetype kGunlukGovdeSiniri = 16 * 1024;

QString gunlukGovdesi(const QString &govde)
{
    const ordered_json j =
        JsonCokDerinMi(govde) ? ordered_json() : ordered_json::parse(govde.toStdString(), nullptr, false);
    QString metin = govde;
    if (j.is_object() || j.is_array()) {
        ordered_json m = j;
        maskele(m);
        metin = QString::fromStdString(m.dump(2));
    }
    if (metin.size() > kGunlukGovdeSiniri)
        metin = metin.left(kGunlukGovdeSiniri) + u"\r\n... (%1 karakter daha)"_s.arg(metin.size() - kGunlukGovdeSiniri);
    return metin;
}

QByteArray yuzdeKodla(const QString &deger)
{
    return QUrl::toPercentEncoding(deger);
}

bool tokenBasligiMi(const QByteArray &ad)
{
    return ad.left(5).toLower() == "token";
}

// With ayrinti, the body of an answer of another status is the answer too (a refusal may come as 4xx with the
// service's JSON), and how the call ended goes there.
void istekGonder(const QByteArray &yontem, const QString &Adres, const QString &Govde, QString &Token, QString &Cevap,
                 const QString &GonderilecekToken, TDBSYaniti *ayrinti = nullptr)
{
    Token.clear();
    Cevap.clear();
    QString hata;

    THttpIstemcisi http;
    http.KarakterSeti = "utf-8";
    http.KullaniciAraci = kKullaniciAraci;
    http.ZamanAsimlari = HttpZamanAsimlariniOku();
    http.Istek.Temizle();

    gunlugeEkle(QString::fromLatin1(yontem) + u" Request : "_s + Adres);

    QString govde = Govde;
    if (!govde.isEmpty())
        govde = bicimle(govde);
    http.Istek.IcerikTuru = "application/json";

    QStringList basliklar{u"Content-Type: application/json; charset=utf-8"_s};
    QStringList gunlukBasliklari = basliklar;
    if (!GonderilecekToken.isEmpty()) {
        // One host line: the host of the base address, which is the host the address names.
        const QByteArray host = QUrl::toPercentEncoding(DBSOturumu.PortalHost, ":");
        const QByteArray token = yuzdeKodla(GonderilecekToken);
        http.Istek.BaslikEkle("Host", host);
        http.Istek.BaslikEkle("Token", token);
        gunlukBasliklari << u"Host: "_s + QString::fromLatin1(host) << u"Token: "_s + kGizli;
    }
    gunlugeEkle(u"Request-Header\r\n"_s + gunlukBasliklari.join(u"\r\n"_s).trimmed());
    gunlugeEkle(u"Request-Data\r\n"_s + gunlukGovdesi(govde).trimmed());

    const THttpSonucu sonuc = http.Gonder(yontem, QUrl(Adres), govde.toUtf8());
    if (ayrinti) {
        ayrinti->Durum = sonuc.Durum;
        ayrinti->Tur = sonuc.Tur;
        ayrinti->Hata = sonuc.Basarili() ? QString() : sonuc.HataMetni;
    }
    if (sonuc.Basarili() || (ayrinti && sonuc.Tur == hsDurumHatasi)) {
        const QStringList satirlar = http.GovdeMetni(sonuc).split(u'\n');
        for (qsizetype i = 0; i < satirlar.size(); ++i) {
            QString s = satirlar.at(i);
            if (s.endsWith(u'\r'))
                s.chop(1);
            if (i == satirlar.size() - 1 && s.isEmpty())
                break;
            Cevap += s + u"\r\n"_s;
        }
    }
    if (!sonuc.Basarili())
        hata = sonuc.HataMetni;

    QStringList cevapBasliklari;
    for (const auto &[ad, deger] : sonuc.Basliklar) {
        if (tokenBasligiMi(ad.trimmed())) {
            Token = QString::fromUtf8(deger).trimmed();
            cevapBasliklari << QString::fromUtf8(ad).trimmed() + u": "_s + kGizli;
        } else if (HttpKimlikBasligiMi(ad)) {
            cevapBasliklari << QString::fromUtf8(ad).trimmed() + u": "_s + kGizli;
        } else {
            cevapBasliklari << QString::fromUtf8(ad) + u": "_s + QString::fromUtf8(deger);
        }
    }
    gunlugeEkle(u"Response-Header\r\n"_s + cevapBasliklari.join(u"\r\n"_s).trimmed());

    if (Cevap.startsWith(u'{'))
        Cevap = bicimle(Cevap);
    gunlugeEkle(u"Response-Data\r\n"_s + gunlukGovdesi(Cevap).trimmed());
    if (!Token.isEmpty())
        gunlugeEkle(u"Token : \r\n"_s + kGizli);
    if (!hata.isEmpty())
        gunlugeEkle(u"Hata : "_s + hata);
    gunlugeEkle(QString());
}

// The answer as a JSON object; null when it is none.
ordered_json nesne(const QString &cevap)
{
    if (JsonCokDerinMi(cevap))
        return ordered_json();
    ordered_json j = ordered_json::parse(cevap.toStdString(), nullptr, false);
    return j.is_object() ? j : ordered_json();
}

QString metinUyesi(const ordered_json &j, const char *ad)
{
    if (!j.is_object() || !j.contains(ad))
        return QString();
    const ordered_json &d = j.at(ad);
    if (d.is_string())
        return QString::fromStdString(d.get<std::string>());
    if (d.is_null())
        return QString();
    return QString::fromStdString(d.dump());
}

void cikisYap(const QString &token)
{
    QString t, c;
    DBSPostIstegi(DBSAdresi() + u"api/user/logout"_s, QString(), t, c, token);
}

} // namespace

QStringList *DBSGunluk = &baslangicGunlugu();

QString DBSTabanAdresi()
{
    QString adres = TestPortalMi() ? genelAyar(kDbsTestSunucuAdresiAyari) : genelAyar(kDbsSunucuAdresiAyari);
    if (adres.isEmpty())
        adres = QString::fromLatin1(TestPortalMi() ? kDbsVarsayilanTestSunucuAdresi : kDbsVarsayilanSunucuAdresi);
    while (adres.endsWith(u'/'))
        adres.chop(1);
    DBSOturumu.PortalHost = QUrl(adres).authority();
    return adres;
}

QString DBSAdresi()
{
    return DBSTabanAdresi() + u"/rs/"_s;
}

void DBSPostIstegi(const QString &Adres, const QString &Govde, QString &Token, QString &Cevap,
                   const QString &GonderilecekToken)
{
    istekGonder("POST", Adres, Govde, Token, Cevap, GonderilecekToken);
}

void DBSGetIstegi(const QString &Adres, const QString &Govde, QString &Token, QString &Cevap,
                  const QString &GonderilecekToken)
{
    istekGonder("GET", Adres, Govde, Token, Cevap, GonderilecekToken);
}

TDBSYaniti DBSMukellefIstegi(const QByteArray &Yontem, const QString &Adres, const QString &Govde)
{
    TDBSYaniti y;
    QString t;
    istekGonder(Yontem, Adres, Govde, t, y.Cevap, DBSOturumu.Token_Mukellef, &y);
    return y;
}

void DBSTokenliPost(const QString &Adres, const QString &Govde, const QString &GonderilecekToken, QString &Cevap)
{
    QString t;
    DBSPostIstegi(Adres, Govde, t, Cevap, GonderilecekToken);
}

void DBSMukellefPost(const QString &Adres, const QString &Govde, quint8 TokenGonder, QString &Cevap)
{
    QString t;
    DBSPostIstegi(Adres, Govde, t, Cevap, TokenGonder == 1 ? DBSOturumu.Token_Mukellef : QString());
}

void DBSMukellefGet(const QString &Adres, const QString &Govde, quint8 TokenGonder, QString &Cevap)
{
    QString t;
    DBSGetIstegi(Adres, Govde, t, Cevap, TokenGonder == 1 ? DBSOturumu.Token_Mukellef : QString());
}

void DBSOturumAc(const QString &MukellefNo, const QString &SMMMVergiNo, quint8 DefterTuru, TDBSOturumAcmaDurumu &Durum)
{
    Durum = TDBSOturumAcmaDurumu();
    const QString taban = DBSAdresi();
    const bool testte = TestPortalMi();
    const QString smmmKey = testte ? gizliAyar(kDbsTestApiKeyAyari) : DBSOturumu.SMMM_ApiKey;
    const QString smmmSecret = testte ? gizliAyar(kDbsTestApiSecretAyari) : DBSOturumu.SMMM_ApiSecret;
    bool basarisiz = false;
    QString token, cevap;

    DBSGunlugeBaslikYaz(u"ENTEGRATÖR OTURUMU AÇILIYOR"_s);
    {
        const ordered_json govde{{"apiKey", gizliAyar(kDbsEntegratorApiKeyAyari).toStdString()},
                                 {"apiSecret", gizliAyar(kDbsEntegratorApiSecretAyari).toStdString()},
                                 {"loginType", "ENTEGRATOR"}};
        DBSPostIstegi(taban + u"auth/login"_s, QString::fromStdString(govde.dump()), token, cevap);
        DBSOturumu.Token_Entegrator = token;
        const ordered_json j = nesne(cevap);
        if (!metinUyesi(j, "errorCode").isEmpty()) {
            Durum.errorCode = metinUyesi(j, "errorCode");
            Durum.errorMessage = u"ENTEGRATÖR OTURUMU: "_s + metinUyesi(j, "errorMessage");
            basarisiz = true;
        }
    }

    if (!DBSOturumu.Token_SMMM.isEmpty()) {
        DBSGunlugeBaslikYaz(u"SMMM OTURUMU KAPATILIYOR"_s);
        cikisYap(DBSOturumu.Token_SMMM);
        DBSOturumu.Token_SMMM.clear();
    }

    if (!basarisiz) {
        DBSGunlugeBaslikYaz(u"SMMM OTURUMU AÇILIYOR"_s);
        const ordered_json govde{
            {"apiKey", smmmKey.toStdString()}, {"apiSecret", smmmSecret.toStdString()}, {"loginType", "API"}};
        DBSPostIstegi(taban + u"auth/authorizewith"_s, QString::fromStdString(govde.dump()), token, cevap,
                      DBSOturumu.Token_Entegrator);
        DBSOturumu.Token_SMMM = token;
        const ordered_json j = nesne(cevap);
        if (metinUyesi(j, "errorCode") == u"10200105") {
            Durum.errorCode = metinUyesi(j, "errorCode");
            Durum.errorMessage = u"SMMM Oturumu: "_s + metinUyesi(j, "errorMessage");
            basarisiz = true;
        }
    }

    if (!basarisiz) {
        if (!DBSOturumu.Token_Mukellef.isEmpty()) {
            DBSGunlugeBaslikYaz(u"MÜKELLEF OTURUMU KAPATILIYOR"_s);
            cikisYap(DBSOturumu.Token_Mukellef);
            DBSOturumu.Token_Mukellef.clear();
        }
        DBSGunlugeBaslikYaz(u"MÜKELLEF OTURUMU AÇILIYOR"_s);
        const ordered_json govde{{"mukellefvkn", MukellefNo.toStdString()}};
        DBSGetIstegi(taban + u"auth/switch/"_s + QString::fromLatin1(yuzdeKodla(MukellefNo)),
                     QString::fromStdString(govde.dump()), token, cevap, DBSOturumu.Token_SMMM);
        DBSOturumu.Token_Mukellef = token;
        const ordered_json j = nesne(cevap);
        if (j.is_object()) {
            Durum.errorCode = metinUyesi(j, "errorCode");
            Durum.errorMessage = u"Mükellef Oturumu: "_s + metinUyesi(j, "errorMessage");
            if (!Durum.errorCode.isEmpty() && Durum.errorCode != u"40109901")
                basarisiz = true;
        }
    }

    // A session needs a token: an answer that is empty or no JSON names no fault, but opens nothing either.
    if (!basarisiz && (!DBSOturumu.Token_Mukellef.isEmpty() || !DBSOturumu.Token_SMMM.isEmpty())) {
        const QString no = MukellefNo.trimmed();
        if (no == SMMMVergiNo.trimmed() || no == genelAyar(kDbsTestMukellefVknAyari))
            DBSOturumu.Token_Mukellef = DBSOturumu.Token_SMMM;
        Durum.Basarili = true;
        // The code of a success is no fault to show.
        Durum.errorCode.clear();
        Durum.errorMessage.clear();
    }

    if (Durum.Basarili && DefterTuru != 0 && DefterTuru != 3 && !DBSOturumu.DefterID.trimmed().isEmpty()) {
        DBSGunlugeBaslikYaz(u"DEFTER SEÇİLİYOR"_s);
        DBSGetIstegi(taban + u"api/kullanici/defterdegistir/"_s +
                         QString::fromLatin1(yuzdeKodla(DBSOturumu.DefterID.trimmed())),
                     QString(), token, cevap, DBSOturumu.Token_Mukellef);
        DBSOturumu.Token_Mukellef = token;
    }
}

void DBSOturumKapat()
{
    if (!DBSOturumu.Token_Mukellef.isEmpty()) {
        DBSGunlugeBaslikYaz(u"MÜKELLEF OTURUMU KAPATILIYOR"_s);
        cikisYap(DBSOturumu.Token_Mukellef);
    }
    if (!DBSOturumu.Token_SMMM.isEmpty()) {
        DBSGunlugeBaslikYaz(u"SMMM OTURUMU KAPATILIYOR"_s);
        cikisYap(DBSOturumu.Token_SMMM);
    }
    DBSOturumu.Token_Mukellef.clear();
    DBSOturumu.Token_SMMM.clear();
    DBSOturumu.Token_Entegrator.clear();
    DBSOturumu.DefterID.clear();
}

bool DBSMukellefOturumuVarMi()
{
    return !DBSOturumu.Token_Mukellef.trimmed().isEmpty();
}

bool TestPortalMi()
{
    return TestPortalMi(QCoreApplication::arguments());
}

bool TestPortalMi(const QStringList &Argumanlar)
{
    for (const QString &a : Argumanlar)
        if (a.toLower().contains(u"testportal"_s))
            return true;
    return false;
}

void DBSGunlugeBaslikYaz(const QString &Baslik)
{
    if (!DBSGunluk)
        return;
    const QString cizgi = u"{ "_s + QString(Baslik.size(), u'-') + u" }"_s;
    DBSGunluk->append({cizgi, u"{ "_s + Baslik + u" }"_s, cizgi, QString()});
}

quint8 DBSDefterTuru()
{
    if (Firma.Moduller.Isletme)
        return 1;
    if (Firma.Moduller.BasitUsul)
        return 3;
    return 2;
}

void DBSFirmaSecildi(quint16 BaglantiYontemi, const QString &DefterID, const QString &MuhasebeciApiKey,
                     const QString &MuhasebeciApiSecret, const QString &FirmaApiKey, const QString &FirmaApiSecret)
{
    DBSOturumu.BaglantiYontemi = BaglantiYontemi;
    DBSOturumu.DefterID = DefterID;
    if (BaglantiYontemi == 0) {
        DBSOturumu.SMMM_ApiKey = MuhasebeciApiKey;
        DBSOturumu.SMMM_ApiSecret = MuhasebeciApiSecret;
    } else if (BaglantiYontemi == 1) {
        DBSOturumu.SMMM_ApiKey = FirmaApiKey;
        DBSOturumu.SMMM_ApiSecret = FirmaApiSecret;
    }
}

QString DBSOturumHatasiMetni(const TDBSOturumAcmaDurumu &Durum)
{
    return Durum.errorCode.isEmpty() ? kBelirsizHata : Durum.errorMessage;
}

void DBSOturumHatasiniGoster(const TDBSOturumAcmaDurumu &Durum)
{
    if (!Durum.errorCode.isEmpty())
        MesajKutusuGoster(Durum.errorMessage, u"GELİR İDARESİ HATA MESAJI"_s, mrHata, Dugmeler({dgTamam}));
    else
        MesajKutusuGoster(kBelirsizHata, u"DİKKAT !"_s, mrDikkat1, Dugmeler({dgTamam}));
}

bool DBSDefterleriListele(QList<TDBSDefter> &Defterler, QString &Hata)
{
    Defterler.clear();
    Hata.clear();
    QString cevap;
    DBSMukellefGet(DBSAdresi() + u"api/kullanici/defter"_s, u"{}"_s, 1, cevap);
    const ordered_json j = nesne(cevap);
    if (!j.is_object() || !j.contains("resultContainer") || !j.at("resultContainer").is_array()) {
        Hata = !metinUyesi(j, "errorMessage").isEmpty() ? metinUyesi(j, "errorMessage") : kBelirsizHata;
        return false;
    }
    for (const ordered_json &d : j.at("resultContainer")) {
        if (!d.is_object())
            continue;
        TDBSDefter df;
        df.id = metinUyesi(d, "id");
        df.defterTipi = metinUyesi(d, "defterTipi");
        df.baslangicTarihi = QDateTime::fromString(metinUyesi(d, "baslangicTarihi"), Qt::ISODate);
        df.bitisTarihi = QDateTime::fromString(metinUyesi(d, "bitisTarihi"), Qt::ISODate);
        Defterler << df;
    }
    return true;
}

QString DBSGunlukKlasoru()
{
    if (!gunlukKlasoru().isEmpty())
        return gunlukKlasoru();
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + u"/log"_s;
}

void DBSGunlukKlasoruAta(const QString &Klasor)
{
    gunlukKlasoru() = Klasor;
}

bool DBSGunluguDosyayaYaz(const QStringList &Satirlar)
{
    const QString klasor = DBSGunlukKlasoru();
    if (!QDir().mkpath(klasor))
        return false;
    QFile f(klasor + u"/defterbeyan.log"_s);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    // Only the user reads it, whatever the umask: it names taxpayers.
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QByteArray veri;
    for (const QString &s : Satirlar)
        veri += s.toUtf8() + "\r\n";
    return f.write(veri) == veri.size();
}
