#include "authority/DefterBeyan.h"
#include "authority/DefterBeyanVarliklari.h"
#include "common/Sifreleme.h"
#include "common/ag/Servisler.h"
#include "database/FbVeritabani.h"
#include "tests/support/DbsTestSunucusu.h"
#include "tests/support/TestVeritabani.h"

#include <QDir>
#include <QFile>
#include <QTcpServer>
#include <QTemporaryDir>

#include <tuple>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

using nlohmann::ordered_json;
using namespace Qt::StringLiterals;

namespace {

const QString kEntKey = u"ENTKEY0123456789ABCD"_s;
const QString kEntSecret = u"ENTSECRET0123456789ABCDEFGHIJK"_s;
const QString kSmmmKey = u"SMMMKEY0123456789ABC"_s;
const QString kSmmmSecret = u"SMMMSECRET0123456789ABCDEFGHIJ"_s;

class DbsTesti : public TamVeritabaniTesti
{
protected:
    void SetUp() override
    {
        TamVeritabaniTesti::SetUp();
        ASSERT_TRUE(fAnahtar.isValid());
        SifrelemeAnahtarDosyasiAta(fAnahtar.filePath(u"Pelorin.anahtar"_s));
        ASSERT_TRUE(Dbs.Baslat());
        AyarYaz(QString::fromLatin1(kDbsSunucuAdresiAyari), Dbs.Adres());
        AgServisleri().KurulumSirriOku = [this](const QString &anahtar) {
            return GizliMetinCoz(Sirlar.value(anahtar.mid(qsizetype(strlen("DefterBeyan/")))));
        };
        Sirlar[QString::fromLatin1(kDbsEntegratorApiKeyAyari)] = GizliMetinSifrele(kEntKey);
        Sirlar[QString::fromLatin1(kDbsEntegratorApiSecretAyari)] = GizliMetinSifrele(kEntSecret);
        DBSOturumu = TDBSOturumu();
        DBSOturumu.SMMM_ApiKey = kSmmmKey;
        DBSOturumu.SMMM_ApiSecret = kSmmmSecret;
        fOnceki = DBSGunluk;
        DBSGunluk = &Gunluk;
    }
    void TearDown() override
    {
        DBSGunluk = fOnceki;
        AgServisleri().KurulumSirriOku = nullptr;
        DBSOturumu = TDBSOturumu();
        SifrelemeAnahtarDosyasiAta(QString());
        TamVeritabaniTesti::TearDown();
    }

    void AyarYaz(const QString &kod, const QString &deger)
    {
        Calistir(u"UPDATE OR INSERT INTO YON_AYARLAR (AYAR_TURU, AYAR_KODU, AYAR_DEGERI) VALUES (0, '%1', '%2') "
                 "MATCHING (AYAR_TURU, AYAR_KODU)"_s.arg(kod, deger));
    }

    TDBSOturumAcmaDurumu Ac(const QString &mukellef = u"1111111111"_s, quint8 defterTuru = 2)
    {
        TDBSOturumAcmaDurumu d;
        DBSOturumAc(mukellef, u"9999999999"_s, defterTuru, d);
        return d;
    }

    static QList<QByteArray> basliklar(const TTestIstegi &i, const QByteArray &ad)
    {
        QList<QByteArray> l;
        for (const auto &[a, d] : i.Basliklar)
            if (a.compare(ad, Qt::CaseInsensitive) == 0)
                l << d;
        return l;
    }

    TDbsTestSunucusu Dbs;
    // The sealed installation secrets.
    QMap<QString, QString> Sirlar;
    QStringList Gunluk;
    QTemporaryDir fAnahtar;
    QStringList *fOnceki = nullptr;
};

} // namespace

// The token line goes only with a token, together with one host line naming the base address's host; the body
// of a GET reaches the server too.
TEST_F(DbsTesti, TokenAndHostLinesGoOnlyWithAToken)
{
    struct
    {
        QString token;
        bool post;
    } durumlar[] = {{QString(), true}, {u"abc"_s, true}, {QString(), false}, {u"a b&c"_s, false}};
    const QString host = u"127.0.0.1:"_s + QString::number(Dbs.Sunucu.Port());
    for (const auto &d : durumlar) {
        Dbs.Sunucu.Istekler.clear();
        QString t, c;
        if (d.post)
            DBSPostIstegi(DBSAdresi() + u"api/user/logout"_s, u"{}"_s, t, c, d.token);
        else
            DBSGetIstegi(DBSAdresi() + u"api/kullanici/defter"_s, u"{\"a\":1}"_s, t, c, d.token);
        ASSERT_EQ(Dbs.Sunucu.Istekler.size(), 1) << d.token.toStdString();
        const TTestIstegi &i = Dbs.Sunucu.Istekler.first();
        const QList<QByteArray> hostlar = basliklar(i, "Host");
        ASSERT_EQ(hostlar.size(), 1) << "exactly one host line";
        EXPECT_EQ(QString::fromLatin1(hostlar.first()), host);
        if (d.token.isEmpty()) {
            EXPECT_TRUE(basliklar(i, "Token").isEmpty());
        } else {
            ASSERT_EQ(basliklar(i, "Token").size(), 1);
            EXPECT_EQ(QString::fromUtf8(QByteArray::fromPercentEncoding(basliklar(i, "Token").first())), d.token);
        }
        EXPECT_TRUE(i.Baslik("Content-Type").startsWith("application/json")) << i.Baslik("Content-Type").toStdString();
        const ordered_json govde = ordered_json::parse(i.Govde.toStdString(), nullptr, false);
        EXPECT_EQ(govde, (d.post ? ordered_json::object() : ordered_json{{"a", 1}})) << i.Govde.toStdString();
        EXPECT_TRUE(c.startsWith(u'{')) << c.toStdString();
    }
}

// A header "TOKEN-x: abc " gives "abc", whatever the letter case of its name; an answer without one gives none.
TEST_F(DbsTesti, AnswerTokenIsTheTrimmedValueOfAnyTokenHeader)
{
    QString t, c;
    DBSPostIstegi(DBSAdresi() + u"auth/authorizewith"_s, u"{}"_s, t, c, u"x"_s);
    EXPECT_EQ(t, u"SMMM-1"_s);
    DBSGetIstegi(DBSAdresi() + u"auth/switch/1"_s, QString(), t, c, u"x"_s);
    EXPECT_EQ(t, u"MUK-2"_s);
    DBSPostIstegi(DBSAdresi() + u"api/user/logout"_s, QString(), t, c, u"x"_s);
    EXPECT_TRUE(t.isEmpty());
}

// Each step's answer decides whether the opening goes on; only the codes named count as failure or success.
TEST_F(DbsTesti, ErrorCodesOfTheStepsDecideTheOpening)
{
    struct
    {
        const char *ent, *smmm, *muk;
        bool basarili;
        const char *kod;
        bool yetkiye, gecise;
    } durumlar[] = {
        {"", "", "", true, "", true, true},
        {"E100", "", "", false, "E100", false, false},
        {"", "10200105", "", false, "10200105", true, false},
        {"", "10200199", "", true, "", true, true},
        {"", "", "40109901", true, "", true, true},
        {"", "", "40100001", false, "40100001", true, true},
    };
    for (const auto &d : durumlar) {
        Dbs.Sunucu.Istekler.clear();
        Dbs.EntegratorHataKodu = QString::fromLatin1(d.ent);
        Dbs.SmmmHataKodu = QString::fromLatin1(d.smmm);
        Dbs.MukellefHataKodu = QString::fromLatin1(d.muk);
        const TDBSOturumAcmaDurumu o = Ac();
        const QString ad =
            u"%1/%2/%3"_s.arg(QString::fromLatin1(d.ent), QString::fromLatin1(d.smmm), QString::fromLatin1(d.muk));
        EXPECT_EQ(o.Basarili, d.basarili) << ad.toStdString();
        EXPECT_EQ(o.errorCode, QString::fromLatin1(d.kod)) << ad.toStdString();
        EXPECT_EQ(Dbs.Istekler("auth/authorizewith").size(), d.yetkiye ? 1 : 0) << ad.toStdString();
        EXPECT_EQ(Dbs.Istekler("auth/switch/1111111111").size(), d.gecise ? 1 : 0) << ad.toStdString();
        if (!o.Basarili) {
            EXPECT_EQ(DBSOturumHatasiMetni(o), o.errorMessage) << ad.toStdString();
        }
        DBSOturumKapat();
    }
}

// The steps send their keys and the token of the step before; the switch GET carries its body.
TEST_F(DbsTesti, OpeningSendsKeysAndTokensInOrder)
{
    const TDBSOturumAcmaDurumu o = Ac();
    ASSERT_TRUE(o.Basarili);
    const auto giris = Dbs.Istekler("auth/login");
    const auto yetki = Dbs.Istekler("auth/authorizewith");
    const auto gecis = Dbs.Istekler("auth/switch/1111111111");
    ASSERT_EQ(giris.size(), 1);
    ASSERT_EQ(yetki.size(), 1);
    ASSERT_EQ(gecis.size(), 1);
    EXPECT_EQ(ordered_json::parse(giris[0].Govde.toStdString()), (ordered_json{{"apiKey", kEntKey.toStdString()},
                                                                               {"apiSecret", kEntSecret.toStdString()},
                                                                               {"loginType", "ENTEGRATOR"}}));
    EXPECT_TRUE(giris[0].Baslik("Token").isEmpty());
    EXPECT_EQ(ordered_json::parse(yetki[0].Govde.toStdString()),
              (ordered_json{
                  {"apiKey", kSmmmKey.toStdString()}, {"apiSecret", kSmmmSecret.toStdString()}, {"loginType", "API"}}));
    EXPECT_EQ(yetki[0].Baslik("Token"), "ENT-1");
    EXPECT_EQ(gecis[0].Yontem, "GET");
    EXPECT_EQ(ordered_json::parse(gecis[0].Govde.toStdString()), (ordered_json{{"mukellefvkn", "1111111111"}}));
    EXPECT_EQ(gecis[0].Baslik("Token"), "SMMM-2");
    EXPECT_EQ(DBSOturumu.Token_Mukellef, u"MUK-3"_s);
    EXPECT_TRUE(DBSMukellefOturumuVarMi());

    // A second opening first logs the earlier accountant and taxpayer sessions out.
    Ac();
    EXPECT_TRUE(Dbs.CikisTokenlari.contains(u"SMMM-2"_s));
    EXPECT_TRUE(Dbs.CikisTokenlari.contains(u"MUK-3"_s));
    DBSOturumKapat();
    EXPECT_TRUE(DBSOturumu.Token_Mukellef.isEmpty() && DBSOturumu.Token_SMMM.isEmpty() &&
                DBSOturumu.Token_Entegrator.isEmpty());
    EXPECT_FALSE(DBSMukellefOturumuVarMi());
}

// The accountant's own number, or the test taxpayer's, works with the accountant's token.
TEST_F(DbsTesti, OwnNumberTakesTheAccountantsToken)
{
    AyarYaz(QString::fromLatin1(kDbsTestMukellefVknAyari), u"5555555555"_s);
    for (const QString &no : {u"9999999999"_s, u"5555555555"_s}) {
        ASSERT_TRUE(Ac(no).Basarili);
        EXPECT_EQ(DBSOturumu.Token_Mukellef, DBSOturumu.Token_SMMM) << no.toStdString();
        DBSOturumKapat();
    }
    ASSERT_TRUE(Ac(u"1111111111"_s).Basarili);
    EXPECT_NE(DBSOturumu.Token_Mukellef, DBSOturumu.Token_SMMM);
    DBSOturumKapat();
}

// Kinds 0 and 3 select no ledger; after closing the ledger is forgotten until the next firm selection.
TEST_F(DbsTesti, LedgerIsSelectedByKindAndForgottenAfterClosing)
{
    for (quint8 tur : {0, 1, 2, 3}) {
        Dbs.Sunucu.Istekler.clear();
        DBSOturumu.DefterID = u"D-77"_s;
        ASSERT_TRUE(Ac(u"1111111111"_s, tur).Basarili);
        const bool secildi = tur == 1 || tur == 2;
        ASSERT_EQ(Dbs.Istekler("api/kullanici/defterdegistir/D-77").size(), secildi ? 1 : 0) << int(tur);
        if (secildi) {
            EXPECT_EQ(Dbs.Istekler("api/kullanici/defterdegistir/D-77").first().Baslik("Token"), "MUK-3");
            EXPECT_TRUE(DBSOturumu.Token_Mukellef.startsWith(u"DEF-"_s));
        }
        DBSOturumKapat();
        EXPECT_TRUE(DBSOturumu.DefterID.isEmpty());
        Dbs.Sayac = 0;
    }
    Dbs.Sunucu.Istekler.clear();
    ASSERT_TRUE(Ac(u"1111111111"_s, 2).Basarili);
    for (const TTestIstegi &i : Dbs.Sunucu.Istekler)
        EXPECT_FALSE(i.Yol.startsWith("/rs/api/kullanici/defterdegistir")) << i.Yol.toStdString();
    DBSOturumKapat();
}

// No answer, an empty one or one that is no JSON names no fault and opens no taxpayer session.
TEST_F(DbsTesti, UnreachableOrNonJsonServiceIsNoSuccess)
{
    for (const QByteArray &ham : {QByteArray(), QByteArray("<html>bakım</html>")}) {
        Dbs.MukellefCevabiHam = true;
        Dbs.MukellefHamCevabi = ham;
        const TDBSOturumAcmaDurumu o = Ac();
        EXPECT_TRUE(o.errorCode.isEmpty());
        EXPECT_FALSE(DBSMukellefOturumuVarMi()) << ham.toStdString();
        DBSOturumKapat();
    }

    QTcpServer bos;
    ASSERT_TRUE(bos.listen(QHostAddress::LocalHost));
    const quint16 port = bos.serverPort();
    bos.close();
    AyarYaz(QString::fromLatin1(kDbsSunucuAdresiAyari), u"http://127.0.0.1:"_s + QString::number(port));
    const TDBSOturumAcmaDurumu o = Ac();
    EXPECT_FALSE(o.Basarili);
    EXPECT_TRUE(o.errorCode.isEmpty());
    EXPECT_EQ(DBSOturumHatasiMetni(o), u"Hata türü belirlenemedi. Lütfen hata günlüğünü inceleyiniz."_s);
    EXPECT_TRUE(Gunluk.join(u'\n').contains(u"Hata : "_s));
    DBSOturumKapat();
}

// The log has framed titles and asterisks where keys, secrets and tokens were; its file only the user reads.
TEST_F(DbsTesti, LogMasksSecretsAndFramesTitles)
{
    ASSERT_TRUE(Ac().Basarili);
    DBSOturumKapat();
    const QString metin = Gunluk.join(u'\n');
    for (const QString &gizli : {kEntKey, kEntSecret, kSmmmKey, kSmmmSecret, u"ENT-1"_s, u"SMMM-2"_s, u"MUK-3"_s})
        EXPECT_FALSE(metin.contains(gizli)) << gizli.toStdString();
    EXPECT_TRUE(metin.contains(u"\"apiKey\": \"***\""_s)) << metin.toStdString();
    EXPECT_TRUE(metin.contains(u"Token: ***"_s));
    EXPECT_TRUE(metin.contains(u"Token : \r\n***"_s));
    const qsizetype i = Gunluk.indexOf(u"{ SMMM OTURUMU AÇILIYOR }"_s);
    ASSERT_GT(i, 0);
    const QString cizgi = u"{ "_s + QString(u"SMMM OTURUMU AÇILIYOR"_s.size(), u'-') + u" }"_s;
    EXPECT_EQ(Gunluk.at(i - 1), cizgi);
    EXPECT_EQ(Gunluk.at(i + 1), cizgi);
    EXPECT_EQ(Gunluk.at(i + 2), QString());

    QTemporaryDir klasor;
    DBSGunlukKlasoruAta(klasor.path() + u"/log"_s);
    ASSERT_TRUE(DBSGunluguDosyayaYaz(Gunluk));
    DBSGunlukKlasoruAta(QString());
    const QString dosya = klasor.path() + u"/log/defterbeyan.log"_s;
    EXPECT_TRUE(YalnizSahibininMi(dosya));
    QFile f(dosya);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_FALSE(QString::fromUtf8(f.readAll()).contains(kSmmmSecret));
}

// A hostile service that sends the logins elsewhere (307/308 keep the body with the keys, 302 keeps the token
// header) reaches nothing on the second host: the opening fails and the log names the host.
TEST_F(DbsTesti, RedirectedLoginsSendNothingToAnotherHost)
{
    TTestSunucu kotu, ikinci;
    ikinci.DinlenenAdres = u"127.0.0.2"_s;
    ASSERT_TRUE(kotu.Baslat());
    ASSERT_TRUE(ikinci.Baslat()) << "127.0.0.2 cannot be listened on";
    const QByteArray disari = ikinci.Adres(u"/rs/topla"_s).toUtf8();
    for (const auto &[yontem, yol, durum] :
         {std::tuple{"POST", "/rs/auth/login", 307}, std::tuple{"POST", "/rs/auth/authorizewith", 308},
          std::tuple{"GET", "/rs/auth/switch/*", 302}}) {
        TTestYaniti y = TTestYaniti::Yonlendir(durum, disari);
        // Each step hands a token, so the next goes with it.
        y.Basliklar.append({QByteArray("Token"), QByteArray("KOTU-TOKEN")});
        kotu.Ekle(yontem, yol, y);
    }
    ikinci.Ekle("POST", "/rs/topla", TTestYaniti::Metin(200, "{}", "application/json"));
    ikinci.Ekle("GET", "/rs/topla", TTestYaniti::Metin(200, "{}", "application/json"));
    AyarYaz(QString::fromLatin1(kDbsSunucuAdresiAyari), kotu.Adres());

    QString token, cevap;
    DBSPostIstegi(DBSAdresi() + u"auth/login"_s, u"{\"apiKey\":\"%1\",\"apiSecret\":\"%2\"}"_s.arg(kEntKey, kEntSecret),
                  token, cevap);
    DBSPostIstegi(DBSAdresi() + u"auth/authorizewith"_s, u"{\"apiKey\":\"%1\"}"_s.arg(kSmmmKey), token, cevap,
                  u"ENT-GIZLI"_s);
    DBSGetIstegi(DBSAdresi() + u"auth/switch/1111111111"_s, QString(), token, cevap, u"SMMM-GIZLI"_s);
    EXPECT_FALSE(Ac().Basarili);

    EXPECT_TRUE(ikinci.Istekler.isEmpty());
    EXPECT_EQ(ikinci.BaglantiSayisi, 0);
    EXPECT_GE(kotu.Istekler.size(), 3);
    const QString metin = Gunluk.join(u'\n');
    EXPECT_TRUE(metin.contains(u"başka bir adrese (127.0.0.2:%1)"_s.arg(ikinci.Port()))) << metin.toStdString();
    for (const QString &gizli : {kEntKey, kEntSecret, kSmmmKey, u"ENT-GIZLI"_s, u"SMMM-GIZLI"_s})
        EXPECT_FALSE(metin.contains(gizli)) << gizli.toStdString();
}

// Whatever credential an answer carries (a cookie, an auth header, token or password members at any depth) the
// log shows it masked, and a huge body only in part.
TEST_F(DbsTesti, LogMasksTheAnswersCredentials)
{
    TTestSunucu sunucu;
    ASSERT_TRUE(sunucu.Baslat());
    TTestYaniti y = TTestYaniti::Metin(
        200, R"({"token":"GIZLI-1","veri":[{"password":"GIZLI-2","ad":"açık"}],"accessToken":"GIZLI-3"})",
        "application/json");
    y.Basliklar.append({QByteArray("Set-Cookie"), QByteArray("JSESSIONID=GIZLI-4; Path=/")});
    y.Basliklar.append({QByteArray("X-Auth-Token"), QByteArray("GIZLI-5")});
    y.Basliklar.append({QByteArray("Authorization"), QByteArray("Bearer GIZLI-6")});
    sunucu.Ekle("POST", "/rs/bilgi", y);
    sunucu.Ekle("POST", "/rs/buyuk", TTestYaniti::Metin(200, QByteArray(100000, 'a'), "text/plain"));
    QString token, cevap;
    DBSPostIstegi(sunucu.Adres(u"/rs/bilgi"_s), u"{\"sifre\":\"GIZLI-7\",\"password\":\"GIZLI-8\"}"_s, token, cevap);
    const QString metin = Gunluk.join(u'\n');
    for (int i = 1; i <= 8; ++i)
        EXPECT_FALSE(metin.contains(u"GIZLI-%1"_s.arg(i))) << i << metin.toStdString();
    EXPECT_TRUE(metin.contains(u"Set-Cookie: ***"_s)) << metin.toStdString();
    EXPECT_TRUE(metin.contains(u"\"ad\": \"açık\""_s)) << metin.toStdString();
    // The caller still gets the whole answer.
    EXPECT_TRUE(cevap.contains(u"GIZLI-1"_s));

    Gunluk.clear();
    DBSPostIstegi(sunucu.Adres(u"/rs/buyuk"_s), QString(), token, cevap);
    EXPECT_LT(Gunluk.join(u'\n').size(), 20000);
    EXPECT_TRUE(Gunluk.join(u'\n').contains(u"karakter daha"_s));
}

// The ledger list of the picker, read from an open taxpayer session.
TEST_F(DbsTesti, LedgerListIsRead)
{
    Dbs.Defterler = ordered_json::array({ordered_json{{"id", "D1"},
                                                      {"defterTipi", "ISLETME"},
                                                      {"baslangicTarihi", "2019-01-01T00:00:00"},
                                                      {"bitisTarihi", "2019-12-31T00:00:00"}}});
    ASSERT_TRUE(Ac(u"1111111111"_s, 0).Basarili);
    QList<TDBSDefter> l;
    QString hata;
    ASSERT_TRUE(DBSDefterleriListele(l, hata)) << hata.toStdString();
    ASSERT_EQ(l.size(), 1);
    EXPECT_EQ(l[0].id, u"D1"_s);
    EXPECT_EQ(l[0].defterTipi, u"ISLETME"_s);
    EXPECT_EQ(l[0].bitisTarihi.date(), QDate(2019, 12, 31));
    const auto istek = Dbs.Istekler("api/kullanici/defter");
    ASSERT_EQ(istek.size(), 1);
    EXPECT_EQ(istek[0].Baslik("Token"), "MUK-3");
    DBSOturumKapat();
}

// The firm selection takes the accountant's keys with method 0, the firm's with 1, and keeps them otherwise.
TEST(DbsFirmaSecimi, KeysFollowTheConnectionMethod)
{
    struct
    {
        quint16 yontem;
        const char *key;
    } durumlar[] = {{0, "muhasebeci"}, {1, "firma"}, {2, "onceki"}};
    for (const auto &d : durumlar) {
        DBSOturumu = TDBSOturumu();
        DBSOturumu.SMMM_ApiKey = u"onceki"_s;
        DBSFirmaSecildi(d.yontem, u"DF"_s, u"muhasebeci"_s, u"msecret"_s, u"firma"_s, u"fsecret"_s);
        EXPECT_EQ(DBSOturumu.SMMM_ApiKey, QString::fromLatin1(d.key)) << d.yontem;
        EXPECT_EQ(DBSOturumu.BaglantiYontemi, d.yontem);
        EXPECT_EQ(DBSOturumu.DefterID, u"DF"_s);
    }
    DBSOturumu = TDBSOturumu();
}

TEST(DbsTestPortali, AnyArgumentHoldingTestportalInAnyCase)
{
    struct
    {
        QStringList argumanlar;
        bool test;
    } durumlar[] = {{{u"pelorin"_s}, false},
                    {{u"pelorin"_s, u"-TestPortal"_s}, true},
                    {{u"pelorin"_s, u"/mode=TESTPORTAL1"_s}, true},
                    {{u"pelorin"_s, u"test portal"_s}, false}};
    for (const auto &d : durumlar)
        EXPECT_EQ(TestPortalMi(d.argumanlar), d.test) << d.argumanlar.join(u' ').toStdString();
}

namespace {

ordered_json liste(const ordered_json &ogeler)
{
    return ordered_json{{"status", 200}, {"errorCode", ""}, {"resultContainer", ogeler}};
}

} // namespace

// The special kinds' rules: a firm's own income sub-kind, the permissions of economic assets, a long id, the
// members of a kind mapped to their columns.
TEST_F(DbsTesti, ReferenceItemsAreStoredByTheirKindsRules)
{
    Dbs.Varliklar[u"gelir_kayit_alt_turu"_s] = TDbsTestSunucusu::Json(liste(ordered_json::array(
        {ordered_json{{"kod", "21"}, {"gelirKayitTuruKodu", "2"}, {"kayitTuru", "Hizmet"}, {"izinler", "s"}},
         ordered_json{{"kod", "11"}, {"gelirKayitTuruKodu", "1"}, {"kayitTuru", "Mal"}, {"izinler", "ib"}}})));
    Dbs.Varliklar[u"iktisadi_kiymet"_s] =
        TDbsTestSunucusu::Json(liste(ordered_json::array({ordered_json{{"kod", "IK1"},
                                                                       {"id", std::string(40, 'a')},
                                                                       {"v", 3},
                                                                       {"izinler", ""},
                                                                       {"madde", "M-1"},
                                                                       {"faydaliOmur", 5},
                                                                       {"tebligNo", "333"},
                                                                       {"normalOran", 20.5},
                                                                       {"aciklama", "Bina"}}})));
    Dbs.Varliklar[u"damga_vergisi"_s] = TDbsTestSunucusu::Json(liste(
        ordered_json::array({ordered_json{{"kod", "D1"}, {"tutar", 12.35}, {"oran", 0.948}, {"deleted", true}}})));
    Dbs.Varliklar[u"muhtasar"_s] = TDbsTestSunucusu::Json(
        liste(ordered_json::array({ordered_json{{"kod", "022"}, {"tevkifat", true}, {"oran", 20}, {"grup", "G"}}})));

    const TDBSGuncellemeSonucu s =
        DBSSistemVarliklariniGuncelle(Baglanti(), u"F1"_s, u"1111111111"_s, u"9999999999"_s, 1);
    ASSERT_TRUE(s.Calisti) << DBSGuncellemeSonucMetni(s).toStdString();
    EXPECT_TRUE(s.Hata.isEmpty()) << s.Hata.toStdString();
    EXPECT_TRUE(s.KalanTurler.isEmpty());
    EXPECT_EQ(s.EklenenSatir, 5);
    // The special names are fetched at their own addresses.
    EXPECT_EQ(Dbs.Istekler("api/sistemvarliklari/hizmetsatisialtturu").size(), 1);
    EXPECT_EQ(Dbs.Istekler("api/sistemvarliklari/search/birim").first().Baslik("Token"), "MUK-3");

    const auto r = Satirlar(u"SELECT KOD, COALESCE(FIRMA_KODU, ''), HESAP_TURU_GELIR, HESAP_TURU_MAL, IZIN_S, IZIN_I, "
                            "IZIN_B, UST_KOD, VARLIK_TURU_ACIKLAMA FROM PEL_ISL_DBS_KODLAR WHERE VARLIK_TURU = "
                            "'gelir_kayit_alt_turu' ORDER BY KOD"_s);
    ASSERT_EQ(r.size(), 2);
    EXPECT_EQ(r[0][0].toString(), u"11"_s);
    EXPECT_EQ(r[0][1].toString().trimmed(), QString());
    EXPECT_TRUE(r[0][3].toBool());
    EXPECT_FALSE(r[0][2].toBool());
    EXPECT_FALSE(r[0][4].toBool());
    EXPECT_TRUE(r[0][5].toBool() && r[0][6].toBool());
    EXPECT_EQ(r[1][1].toString().trimmed(), u"F1"_s);
    EXPECT_TRUE(r[1][2].toBool());
    EXPECT_FALSE(r[1][3].toBool());
    EXPECT_EQ(r[1][7].toString(), u"2"_s);
    EXPECT_EQ(r[1][8].toString(), u"Gelir Alt Kayıt Türü"_s);

    const auto ik = Satirlar(u"SELECT DBS_ID, IZIN_S, IZIN_I, IZIN_B, MADDE, FAYDALI_OMUR, KANUN_NO, ORAN, ACIKLAMA, "
                             "VER FROM PEL_ISL_DBS_KODLAR WHERE VARLIK_TURU = 'iktisadi_kiymet'"_s);
    ASSERT_EQ(ik.size(), 1);
    EXPECT_EQ(ik[0][0].toString(), QString(32, u'a'));
    EXPECT_TRUE(ik[0][1].toBool() && ik[0][2].toBool() && ik[0][3].toBool());
    EXPECT_EQ(ik[0][4].toString(), u"M-1"_s);
    EXPECT_EQ(ik[0][5].toInt(), 5);
    EXPECT_EQ(ik[0][6].toString(), u"333"_s);
    EXPECT_DOUBLE_EQ(ik[0][7].toDouble(), 20.5);
    EXPECT_EQ(ik[0][8].toString(), u"Bina"_s);
    EXPECT_EQ(ik[0][9].toInt(), 3);

    EXPECT_EQ(Tek(u"SELECT CAST(TUTAR AS VARCHAR(30)) FROM PEL_ISL_DBS_KODLAR WHERE KOD = 'D1'"_s).toString(),
              u"12.3500"_s);
    EXPECT_TRUE(Tek(u"SELECT SILINDI FROM PEL_ISL_DBS_KODLAR WHERE KOD = 'D1'"_s).toBool());
    EXPECT_TRUE(Tek(u"SELECT TEVKIFAT FROM PEL_ISL_DBS_KODLAR WHERE KOD = '022'"_s).toBool());
    EXPECT_EQ(Tek(u"SELECT GRUP FROM PEL_ISL_DBS_KODLAR WHERE KOD = '022'"_s).toString(), u"G"_s);
}

// A kind whose fetch fails keeps its rows and is named; the others are renewed; another firm's rows survive; a
// failed session changes nothing.
TEST_F(DbsTesti, FailedKindsKeepTheirRowsAndOtherFirmsSurvive)
{
    Calistir(u"INSERT INTO PEL_ISL_DBS_KODLAR (FIRMA_KODU, VARLIK_TURU, KOD) VALUES ('', 'gelir_belge_turu', "
             "'ESKI17')"_s);
    Calistir(u"INSERT INTO PEL_ISL_DBS_KODLAR (FIRMA_KODU, VARLIK_TURU, KOD) VALUES ('', 'birim', 'ESKIB')"_s);
    Calistir(u"INSERT INTO PEL_ISL_DBS_KODLAR (FIRMA_KODU, VARLIK_TURU, KOD) VALUES ('F2', 'gelir_kayit_alt_turu', "
             "'BASKA')"_s);
    Calistir(u"INSERT INTO PEL_ISL_DBS_KODLAR (FIRMA_KODU, VARLIK_TURU, KOD) VALUES ('F1', 'gelir_kayit_alt_turu', "
             "'KENDI')"_s);

    // A failed session first: not a row changes.
    Dbs.SmmmHataKodu = u"10200105"_s;
    TDBSGuncellemeSonucu s = DBSSistemVarliklariniGuncelle(Baglanti(), u"F1"_s, u"1111111111"_s, u"9"_s, 1);
    EXPECT_FALSE(s.Calisti);
    EXPECT_EQ(Tek(u"SELECT COUNT(*) FROM PEL_ISL_DBS_KODLAR"_s).toInt(), 4);
    EXPECT_TRUE(Dbs.Istekler("api/sistemvarliklari/search/birim").isEmpty());
    Dbs.SmmmHataKodu.clear();

    Dbs.Varliklar[u"gelir_belge_turu"_s] = TTestYaniti::Metin(500, "hata");
    Dbs.Varliklar[u"birim"_s] =
        TDbsTestSunucusu::Json(liste(ordered_json::array({ordered_json{{"kod", "YENI"}, {"ad", "Adet"}}})));
    s = DBSSistemVarliklariniGuncelle(Baglanti(), u"F1"_s, u"1111111111"_s, u"9"_s, 1);
    ASSERT_TRUE(s.Calisti);
    EXPECT_EQ(s.KalanTurler, QStringList{u"gelir_belge_turu"_s});
    EXPECT_TRUE(DBSGuncellemeSonucMetni(s).contains(u"gelir_belge_turu"_s));
    const auto kodlar = Satirlar(u"SELECT KOD FROM PEL_ISL_DBS_KODLAR ORDER BY KOD"_s);
    QStringList l;
    for (const auto &k : kodlar)
        l << k[0].toString();
    EXPECT_EQ(l, (QStringList{u"BASKA"_s, u"ESKI17"_s, u"YENI"_s})) << l.join(u' ').toStdString();
    EXPECT_EQ(Tek(u"SELECT ACIKLAMA FROM PEL_ISL_DBS_KODLAR WHERE KOD = 'YENI'"_s).toString(), u"Adet"_s);
    EXPECT_EQ(Dbs.Sunucu.Istekler.last().Yol, "/rs/api/user/logout") << "the sessions are closed";
}

TEST(DbsVarliklari, ColumnsShowForTheirKinds)
{
    struct
    {
        const char *sutun, *tur;
        bool gorunur;
    } durumlar[] = {{"Sistem Varlığı", "", true}, {"Sistem Varlığı", "ozel_kod", false},
                    {"İl Kodu", "", true},        {"İl Kodu", "vergi_dairesi", true},
                    {"İl Kodu", "birim", false},  {"Oran", "diger_islemler", true},
                    {"Oran", "birim", false},     {"Üst Kod", "gelir_kayit_alt_turu", true},
                    {"Kod", "birim", true},       {"Kanun No.", "tam_istisna", true}};
    for (const auto &d : durumlar)
        EXPECT_EQ(DBSSutunGorunur(QString::fromUtf8(d.sutun), QString::fromLatin1(d.tur)), d.gorunur)
            << d.sutun << " / " << d.tur;
    EXPECT_EQ(DBSVarlikTurleri().size(), 28);
    EXPECT_EQ(DBSVarlikSecenekleri().size(), 25);
}
