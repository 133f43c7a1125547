/*
 * Runs the notary login, the ledger lists and the identity query against a local test server, then
 * checks the requests it recorded and the records, results and messages that came out. The fixture
 * provides the server as Noter, the shown messages as Mesajlar and sonIstek, which reads the last
 * request of an operation by XPath. An answer put into Noter.Ozel under a SOAP action replaces the
 * server's usual one until it is overwritten or cleared, so steps within a test depend on their
 * order. A log handler installed for the whole run collects the lines that are searched for
 * secrets at the end.
 */
#include "NoterTesti.h"

#include "firms/firma/TCKimlikBilgisi.h"
#include "tests/support/GibTestSunucusu.h"

#include <QLoggingCategory>
#include <QMutex>
#include <QSslConfiguration>

#include <gtest/gtest.h>

namespace {

// Shared by the message handler and the final search. The handler appends under gunlukKilidi,
// because Qt may call it from more than one thread.
QStringList &gunluk()
{
    static QStringList satirlar;
    return satirlar;
}
QMutex gunlukKilidi;
// The handler in place before the run; yakala forwards to it and TearDown puts it back.
QtMessageHandler oncekiYakalayici = nullptr;

void yakala(QtMsgType tur, const QMessageLogContext &baglam, const QString &metin)
{
    {
        // The inner block ends the lock before the message is forwarded, so the previous handler
        // runs without holding it.
        QMutexLocker kilit(&gunlukKilidi);
        gunluk() << QString::fromLatin1(baglam.category ? baglam.category : "") + u' ' + metin;
    }
    // In QtMsgType debug is 0, warning 1 and info 4, so this comparison forwards everything except
    // debug. Debug lines are recorded here but do not reach the previous handler.
    if (oncekiYakalayici && tur >= QtWarningMsg)
        oncekiYakalayici(tur, baglam, metin);
}

// After the last test no log line holds the password or the advisor's identity number.
class GizliGunlukOrtami : public ::testing::Environment
{
public:
    void SetUp() override
    {
        // Debug categories are switched on because a filtered message does not reach the handler
        // and could not be searched.
        QLoggingCategory::setFilterRules(u"*.debug=true"_s);
        oncekiYakalayici = qInstallMessageHandler(yakala);
    }
    void TearDown() override
    {
        // The handler is taken out first, so the list no longer grows while it is read below
        // without the lock.
        qInstallMessageHandler(oncekiYakalayici);
        QLoggingCategory::setFilterRules(QString());
        // With an empty log the search below would pass without having looked at anything.
        EXPECT_FALSE(gunluk().isEmpty());
        // The second pattern is the start of the password as XML escapes it, so a logged envelope
        // is caught as well as the plain text.
        for (const QString &satir : std::as_const(gunluk()))
            for (const QString &gizli : {u"np&<gizli>"_s, u"np&amp;"_s, u"12345678901"_s}) {
                EXPECT_FALSE(satir.contains(gizli)) << "a secret reached the log: " << satir.toStdString();
            }
    }
};
// The initialiser registers the environment before main starts the tests. GoogleTest takes
// ownership of the object, so it is not deleted here.
const auto *kOrtam = ::testing::AddGlobalTestEnvironment(new GizliGunlukOrtami);

using NoterServisleri_ = NoterTesti;

TEST_F(NoterServisleri_, TheLoginCarriesTheAdvisorAndTheKindOfHisNumber)
{
    struct
    {
        // The kind follows the digits and not the length of the text: eleven digits give TCKN, ten
        // give VKN. The last row is eleven characters long with its leading space and is still
        // VKN, while the number itself is sent with the space as stored.
        QString saklanan, tip;
    } const durumlar[] = {{u"12345678901"_s, u"TCKN"_s}, {u"1234567890"_s, u"VKN"_s}, {u" 1234567890"_s, u"VKN"_s}};
    for (const auto &d : durumlar) {
        OrtakParolaYaz(d.saklanan, u"np&<gizli>"_s, u"Ayşe"_s, u"Kaya"_s);
        // Dates are taken before and after the call, so a run across New Year accepts either year.
        const QDate once = QDate::currentDate();
        EXPECT_EQ(NoterKimlikDogrula(), Noter.Bilet) << d.saklanan.toStdString();
        const QDate sonra = QDate::currentDate();
        const QString k = u"/s:Envelope/s:Body/k:DisKullaniciKimlikDogrula2/"_s;
        // Reads from the most recent login request, so it must be used before the next round of
        // the loop sends another.
        auto istek = [&](const QString &yol) {
            return sonIstek(Noter.KimlikIsimAlani, u"DisKullaniciKimlikDogrula2"_s, k + yol);
        };
        EXPECT_EQ(istek(u"k:disKullaniciKimlik/k:KimlikNOTipi"_s), QStringList{d.tip});
        EXPECT_EQ(istek(u"k:disKullaniciKimlik/k:KimlikNO"_s), QStringList{d.saklanan});
        EXPECT_EQ(istek(u"k:disKullaniciKimlik/k:DisKullaniciTipi"_s), QStringList{u"MaliMusavir"_s});
        EXPECT_EQ(istek(u"k:disKullaniciKimlik/k:Sifre"_s), QStringList{u"np&<gizli>"_s}) << "opened from its seal";
        EXPECT_EQ(istek(u"k:islemTipi"_s), QStringList{u"DefterOnayi"_s});
        // the client's own moment: the year when the call was made, a midnight in between allowed
        const QStringList yil = istek(u"k:istemciZamani/k:Yil"_s);
        EXPECT_TRUE(yil == QStringList{QString::number(once.year())} ||
                    yil == QStringList{QString::number(sonra.year())})
            << yil.join(u',').toStdString();
    }
    // Looks at the last of the three logins. The action is the namespace followed by the
    // operation, enclosed in quotation marks.
    const TTestIstegi &son = Noter.Sunucu.Istekler.last();
    EXPECT_EQ(son.Yol, "/NPSKimlikDogrulamaServisi/Service.asmx");
    EXPECT_EQ(son.Baslik("SOAPAction"), "\"http://kimlik.test/DisKullaniciKimlikDogrula2\"");
    EXPECT_EQ(son.Baslik("Content-Type"), "text/xml; charset=utf-8");
}

TEST_F(NoterServisleri_, FaultsAndAnswersWithoutTheirResultNeverPassForATicket)
{
    // Overrides are keyed by the SOAP action as bytes, the namespace directly followed by the
    // operation name.
    const QByteArray eylem = (Noter.KimlikIsimAlani + u"DisKullaniciKimlikDogrula2"_s).toUtf8();
    // Each row holds an answer and a part of the error text it must lead to. A fault counts with
    // status 200 as well as 500, 12a is not read as 12, and the right element in another namespace
    // is no result. A 500 without an envelope is reported by its HTTP status.
    struct
    {
        const char *ad;
        TTestYaniti yanit;
        const char *metin;
    } const durumlar[] = {
        {"fault, 500", TNoterTestSunucusu::Fault(u"Şifre hatalı"_s), "Şifre hatalı"},
        {"fault, 200", TNoterTestSunucusu::Fault(u"Bilet süresi doldu"_s, 200), "Bilet süresi doldu"},
        {"no result", TNoterTestSunucusu::SonucsuzCevap(Noter.KimlikIsimAlani, u"DisKullaniciKimlikDogrula2"_s),
         "beklenmeyen"},
        {"not a number", TNoterTestSunucusu::Cevap(Noter.KimlikIsimAlani, u"DisKullaniciKimlikDogrula2"_s, "12a"),
         "beklenmeyen"},
        {"other namespace", TNoterTestSunucusu::Cevap(u"http://baska.test/"_s, u"DisKullaniciKimlikDogrula2"_s, "5"),
         "beklenmeyen"},
        {"500, no envelope", TTestYaniti::Metin(500, "Sunucu hatası"), "HTTP 500"},
        {"not XML", TTestYaniti::Metin(200, "<html>"), "beklenmeyen"},
    };
    for (const auto &d : durumlar) {
        Noter.Ozel[eylem] = d.yanit;
        // The login turns each of these failures into -1, which hides the reason. The same request
        // is therefore sent again through Cagir, where the exception carries the text.
        EXPECT_EQ(NoterKimlikDogrula(), -1) << d.ad;
        TSoapServisi &s = *NoterIstemcileri().Kimlik;
        TSoapKayit istek = s.Istek(u"DisKullaniciKimlikDogrula2"_s);
        try {
            s.Cagir(istek);
            ADD_FAILURE() << d.ad << ": no error";
        } catch (const TSoapHatasi &hata) {
            EXPECT_TRUE(hata.Metin.contains(QString::fromUtf8(d.metin))) << d.ad << ": " << hata.what();
        }
    }
    // The overrides go first, so the -1 below can come from nothing but the unreachable address.
    Noter.Ozel.clear();
    NoterIstemcileri().Kimlik->Adres = u"http://127.0.0.1:1/NPSKimlikDogrulamaServisi/Service.asmx"_s;
    EXPECT_EQ(NoterKimlikDogrula(), -1) << "nobody listening";
}

// The union's host is known only from the settings: without it nothing is sent and the call says so.
TEST_F(NoterServisleri_, WithoutTheHostSetNothingIsSent)
{
    AyarYaz(kENoterSunucuAdresiAyari, QString());
    // The clients are set up again after the setting has changed, and the reference to the login
    // client is fetched only after that.
    NoterIstemcileriniKur();
    // Counted before the call and compared after it, because -1 alone does not show whether a
    // request went out.
    const int once = Noter.Istekler(Noter.KimlikIsimAlani + u"DisKullaniciKimlikDogrula2"_s).size();
    EXPECT_EQ(NoterKimlikDogrula(), -1);
    EXPECT_EQ(Noter.Istekler(Noter.KimlikIsimAlani + u"DisKullaniciKimlikDogrula2"_s).size(), once);
    TSoapServisi &s = *NoterIstemcileri().Kimlik;
    try {
        s.Cagir(s.Istek(u"DisKullaniciKimlikDogrula2"_s));
        ADD_FAILURE() << "no error";
    } catch (const TSoapHatasi &hata) {
        EXPECT_TRUE(hata.Metin.contains(u"servis adresi tanımlı değildir"_s)) << hata.what();
    }
}

TEST_F(NoterServisleri_, LedgerListsAreMadeAndDeletedWithTheTicketHeader)
{
    const QDate once = QDate::currentDate();
    // A ticket of -1 makes the function log in first; 42 is used as given. The server numbers its
    // lists upwards, hence 9001 and then 9002.
    EXPECT_EQ(DefterListesiOlustur(-1), 9001);
    EXPECT_EQ(DefterListesiOlustur(42), 9002);
    const QDate sonra = QDate::currentDate();
    const QString b = u"/s:Envelope/s:Body/d:DefterListeOlustur/d:defterlisteBilgi/"_s;
    const QString h = u"/s:Envelope/s:Header/d:DisBiletHeader/"_s;
    // Both lists are already made, so this reads the second request, the one that carried ticket
    // 42.
    auto liste = [&](const QString &yol) { return sonIstek(Noter.DefterIsimAlani, u"DefterListeOlustur"_s, yol); };
    EXPECT_EQ(liste(h + u"d:DisBilet/d:NPSBelgeNO"_s), QStringList{u"42"_s});
    EXPECT_EQ(liste(h + u"d:DisBilet/d:Islemtipi"_s), QStringList{u"DefterOnayi"_s});
    EXPECT_EQ(liste(h + u"d:DisBilet/d:KimlikNOTipi"_s), QStringList{u"TCKN"_s});
    EXPECT_EQ(liste(h + u"d:IstemciZamani"_s).size(), 1);
    EXPECT_EQ(liste(b + u"d:Ad"_s), QStringList{u"Ayşe"_s});
    EXPECT_EQ(liste(b + u"d:Soyad"_s), QStringList{u"Kaya"_s});
    // The month is compared with the dates around the calls, so a run over the end of a month
    // passes too.
    const QStringList ay = liste(b + u"d:KayitAcilisZamani/d:Ay"_s);
    EXPECT_TRUE(ay == QStringList{QString::number(once.month())} || ay == QStringList{QString::number(sonra.month())})
        << ay.join(u',').toStdString();
    // The single login belongs to the first call, the one with -1.
    EXPECT_EQ(Noter.Istekler(Noter.KimlikIsimAlani + u"DisKullaniciKimlikDogrula2"_s).size(), 1)
        << "a given ticket needs no login";

    // The first argument is the list to delete, the second the ticket. Success is true; the answer
    // with code 500 below is turned into false, not into an exception.
    EXPECT_TRUE(DefterBelgeServisiCagir(9001, 42));
    EXPECT_EQ(sonIstek(Noter.DefterIsimAlani, u"DefterListeSil"_s, u"//d:defterListeNO"_s), QStringList{u"9001"_s});
    Noter.ListeSilKodu = 500;
    EXPECT_FALSE(DefterBelgeServisiCagir(9001, 42));

    // with the login refused: the message, no list call
    Noter.Ozel[(Noter.KimlikIsimAlani + u"DisKullaniciKimlikDogrula2"_s).toUtf8()] =
        TNoterTestSunucusu::Fault(u"Hatalı şifre"_s);
    // The earlier calls already left list requests, so the check further down compares with this
    // count instead of zero.
    const auto onceki = Noter.Istekler(Noter.DefterIsimAlani + u"DefterListeOlustur"_s).size();
    EXPECT_EQ(DefterListesiOlustur(-1), -1);
    EXPECT_FALSE(DefterBelgeServisiCagir(9001, -1));
    EXPECT_FALSE(GibBilgiServisiSorgula(u"1234567890"_s, -1).Gecerli());
    // Three calls with ticket -1 each give the message once. What they return differs: -1, false
    // and a record that is not Gecerli.
    EXPECT_EQ(Mesajlar, QStringList(3, u"Kimlik Doğrulaması Başarısız"_s));
    EXPECT_EQ(Noter.Istekler(Noter.DefterIsimAlani + u"DefterListeOlustur"_s).size(), onceki);

    // a list refused at the union raises to the caller
    Noter.Ozel[(Noter.DefterIsimAlani + u"DefterListeOlustur"_s).toUtf8()] = TNoterTestSunucusu::Fault(u"Yok"_s);
    // Unlike a refused login, which ends in a message and -1, this error reaches the caller as
    // TSoapHatasi. A caller has to expect both ways of failing.
    EXPECT_THROW(DefterListesiOlustur(42), TSoapHatasi);
}

TEST_F(NoterServisleri_, WithoutAStoredFirstNameTheListIsInTheUsersName)
{
    // A null first name with a surname stored. The whole user name then goes into Ad and Soyad is
    // sent empty, so Kaya is not combined with another person's name. The ten digits still make
    // the kind VKN.
    OrtakParolaYaz(u"1234567890"_s, u"np&<gizli>"_s, QString(), u"Kaya"_s);
    AktifKullanici.AdiSoyadi = u"Can Demir"_s;
    EXPECT_EQ(DefterListesiOlustur(42), 9001);
    // The active user outlives the test, so the name is taken back as soon as the call is done.
    AktifKullanici.AdiSoyadi.clear();
    const QString b = u"/s:Envelope/s:Body/d:DefterListeOlustur/d:defterlisteBilgi/"_s;
    EXPECT_EQ(sonIstek(Noter.DefterIsimAlani, u"DefterListeOlustur"_s, b + u"d:Ad"_s), QStringList{u"Can Demir"_s});
    EXPECT_EQ(sonIstek(Noter.DefterIsimAlani, u"DefterListeOlustur"_s, b + u"d:Soyad"_s), QStringList{QString()});
    EXPECT_EQ(sonIstek(Noter.DefterIsimAlani, u"DefterListeOlustur"_s, b + u"d:KimlikNOTipi"_s), QStringList{u"VKN"_s});
}

TEST_F(NoterServisleri_, TheIdentityQueryFillsTheRecordByTheNumbersKind)
{
    // Eleven digits go to the person operation as tckn, everything else to the company operation
    // as vkn. An empty number is sent as 0, and the last two rows find nothing, so they expect an
    // empty record.
    struct
    {
        QString numara, islem, parametre, gonderilen;
        bool bulundu;
        QString adiSoyadiUnvani, vergiDairesi;
        int ulke;
        qsizetype meslek;
    } const durumlar[] = {
        {u"12345678901"_s, u"GercekSahisMukellefMerkezBilgiSorgu"_s, u"tckn"_s, u"12345678901"_s, true,
         u"YILMAZ MÜHENDİSLİK - AYŞE YILMAZ"_s, u"ÇANKAYA"_s, 52, 2},
        {u"1234567890"_s, u"TuzelSahisMukellefMerkezBilgiSorgu"_s, u"vkn"_s, u"1234567890"_s, true,
         u"ÖRNEK TİCARET LTD. ŞTİ."_s, u"KADIKÖY"_s, 52, 1},
        {QString(), u"TuzelSahisMukellefMerkezBilgiSorgu"_s, u"vkn"_s, u"0"_s, false, {}, {}, 0, 0},
        {u"1111111111"_s, u"TuzelSahisMukellefMerkezBilgiSorgu"_s, u"vkn"_s, u"1111111111"_s, false, {}, {}, 0, 0},
    };
    for (const auto &d : durumlar) {
        Mesajlar.clear();
        TTCKimlikBilgisi bilgi;
        // A leftover value from an earlier query; it must be gone when nothing is found.
        bilgi.Adi = u"eski"_s;
        ENoterKimlikSorgusu(d.numara, true, bilgi);
        // The path is built from the expected operation and parameter names, so a wrong choice of
        // either gives an empty list here.
        EXPECT_EQ(sonIstek(Noter.GibIsimAlani, d.islem, u"/s:Envelope/s:Body/g:"_s + d.islem + u"/g:"_s + d.parametre),
                  QStringList{d.gonderilen})
            << d.numara.toStdString();
        const QString h = u"/s:Envelope/s:Header/g:BilgiServisHeader/"_s;
        // The query logs in by itself, and the ticket it received travels as NPSBelgeNO in the
        // header, next to the password.
        EXPECT_EQ(sonIstek(Noter.GibIsimAlani, d.islem, h + u"g:NPSBelgeNO"_s),
                  QStringList{QString::number(Noter.Bilet)});
        EXPECT_EQ(sonIstek(Noter.GibIsimAlani, d.islem, h + u"g:Sifre"_s), QStringList{u"np&<gizli>"_s});
        EXPECT_EQ(sonIstek(Noter.GibIsimAlani, d.islem, h + u"g:Program"_s), QStringList{u"Belirtilmemis"_s});
        EXPECT_EQ(bilgi.Basarili, d.bulundu) << d.numara.toStdString();
        EXPECT_EQ(bilgi.AdiSoyadiUnvani, d.adiSoyadiUnvani);
        EXPECT_EQ(bilgi.VergiDairesiAdi, d.vergiDairesi);
        EXPECT_EQ(bilgi.IsAdresi.Ulke, d.ulke);
        EXPECT_EQ(bilgi.MeslekListesi.size(), d.meslek);
        if (!d.bulundu) {
            EXPECT_TRUE(bilgi.Adi.isEmpty()) << "the record is cleared before the query";
            // The message shows the number as it was given: for the empty one the quotation marks
            // stay empty, although 0 was sent.
            EXPECT_EQ(Mesajlar, QStringList{u"\"%1\" kimlik numaralı kayıt bulunamadı."_s.arg(d.numara)});
        }
    }
}

TEST_F(NoterServisleri_, ThePersonsRecordIsCopiedWholly)
{
    TTCKimlikBilgisi b;
    ENoterKimlikSorgusu(u"12345678901"_s, false, b);
    ASSERT_TRUE(b.Basarili);
    EXPECT_EQ(b.TCVergiNo, u"9876543210"_s);
    EXPECT_EQ(b.Adi, u"AYŞE"_s);
    EXPECT_EQ(b.Soyadi, u"YILMAZ"_s);
    EXPECT_EQ(b.BabaAdi, u"MEHMET"_s);
    EXPECT_EQ(b.Unvani, u"YILMAZ MÜHENDİSLİK"_s);
    // The office code is text and keeps its leading zeros, whereas the province code below is the
    // number 6.
    EXPECT_EQ(b.VergiDairesiKodu, u"006280"_s);
    EXPECT_EQ(b.SirketTuru, stGercek);
    EXPECT_EQ(b.TerkBilgisi, fkFaal);
    EXPECT_EQ(b.KimlikNoTipi, kntTCKN);
    EXPECT_EQ(b.IsAdresi.MahalleSemt, u"KIZILAY"_s);
    EXPECT_EQ(b.IsAdresi.CaddeSokak, u"ATATÜRK BLV."_s);
    EXPECT_EQ(b.IsAdresi.KapiNo, u"5"_s);
    EXPECT_EQ(b.IsAdresi.Ilce, u"ÇANKAYA"_s);
    EXPECT_EQ(b.IsAdresi.IlKodu, 6);
    EXPECT_EQ(b.IsAdresi.Il, u"ANKARA"_s);
    EXPECT_EQ(b.IkametgahAdresi.IlKodu, 6);
    EXPECT_EQ(b.IkametgahAdresi.Ulke, 0) << "no province: no country";
    // Stops the test on another size, because the entry at index 1 is read next.
    ASSERT_EQ(b.MeslekListesi.size(), 2);
    EXPECT_EQ(b.MeslekListesi[1].MeslekKodu, u"702201"_s);
    EXPECT_EQ(b.MeslekListesi[1].MeslekAdi, u"DANIŞMANLIK"_s);
    EXPECT_TRUE(Mesajlar.isEmpty());
}

TEST_F(NoterServisleri_, TheIdentityQueryStopsBeforeSendingWhenItCannot)
{
    TTCKimlikBilgisi b;
    // The password is emptied, the rest is stored as usual. The query has to stop at this point,
    // before the login, so the server sees no request at all.
    OrtakParolaYaz(u"12345678901"_s, QString(), u"Ayşe"_s, u"Kaya"_s);
    ENoterKimlikSorgusu(u"1234567890"_s, true, b);
    EXPECT_EQ(Mesajlar, QStringList{u"E-Noter şifreniz tanımlı değildir. Lütfen Uygulama menüsü, Seçenekler "
                                    "bölümünden gerekli tanımlamayı yapınız."_s});
    EXPECT_EQ(Basliklar, QStringList{u"KİMLİK NO SORGULA"_s});
    EXPECT_TRUE(Noter.Sunucu.Istekler.isEmpty());

    // Simulates a missing internet connection through the hook.
    OrtakServisler().InternetBaglantisiKancasi = [] { return false; };
    ENoterKimlikSorgusu(u"1234567890"_s, true, b);
    EXPECT_TRUE(Noter.Sunucu.Istekler.isEmpty());
    // The messages were not cleared, so the one counted here is the password message from before.
    // The query itself adds none when there is no connection.
    EXPECT_EQ(Mesajlar.size(), 1);

    // a refused login: its message, no register query, no exception
    OrtakServisler().InternetBaglantisiKancasi = [] { return true; };
    // Password and connection are back in place, which leaves the refused login as the reason for
    // the stop.
    OrtakParolaYaz(u"12345678901"_s, u"np&<gizli>"_s, u"Ayşe"_s, u"Kaya"_s);
    Noter.Ozel[(Noter.KimlikIsimAlani + u"DisKullaniciKimlikDogrula2"_s).toUtf8()] =
        TNoterTestSunucusu::Fault(u"Hatalı şifre"_s);
    Mesajlar.clear();
    ENoterKimlikSorgusu(u"1234567890"_s, true, b);
    EXPECT_FALSE(b.Basarili);
    ASSERT_EQ(Mesajlar.size(), 1);
    EXPECT_TRUE(Mesajlar[0].startsWith(u"Kimlik Doğrulama Başarısız: E-Noter"_s));
    EXPECT_TRUE(Noter.Istekler(Noter.GibIsimAlani + u"TuzelSahisMukellefMerkezBilgiSorgu"_s).isEmpty());

    // a register fault ends the query quietly
    Noter.Ozel.clear();
    // After the clear the login works again, and the fault now meets the register query. The
    // result is just Basarili false, without a message, unlike the refused login above.
    Noter.Ozel[(Noter.GibIsimAlani + u"TuzelSahisMukellefMerkezBilgiSorgu"_s).toUtf8()] =
        TNoterTestSunucusu::Fault(u"Servis kapalı"_s);
    Mesajlar.clear();
    ENoterKimlikSorgusu(u"1234567890"_s, true, b);
    EXPECT_FALSE(b.Basarili);
    EXPECT_TRUE(Mesajlar.isEmpty());
}

// The same fixture with the server on TLS. Its root certificate is added to the process-wide
// default configuration, which holds for each test and is put back afterwards.
class NoterTls : public NoterTesti
{
protected:
    bool BaslatSunucu() override { return Noter.TlsIleBaslat(); }
    void SetUp() override
    {
        eski = QSslConfiguration::defaultConfiguration();
        QSslConfiguration c = eski;
        c.addCaCertificate(TGibTestSunucusu::TestKokSertifikasi());
        // Set before the base SetUp, so the server and the clients it prepares already find the
        // test root among the trusted authorities.
        QSslConfiguration::setDefaultConfiguration(c);
        NoterTesti::SetUp();
    }
    void TearDown() override
    {
        // Reverse order of SetUp: the base is taken down while the test configuration is still in
        // force, then the old default returns.
        NoterTesti::TearDown();
        QSslConfiguration::setDefaultConfiguration(eski);
    }
    QSslConfiguration eski;
};

TEST_F(NoterTls, TheServicesAnswerOverTlsWithTheTrustedCa)
{
    // Without this the query below could succeed over plain HTTP and prove nothing about the
    // certificate.
    ASSERT_TRUE(Noter.Adres().startsWith(u"https://"_s));
    TTCKimlikBilgisi b;
    ENoterKimlikSorgusu(u"1234567890"_s, false, b);
    EXPECT_TRUE(b.Basarili);
    EXPECT_EQ(b.Unvani, u"ÖRNEK TİCARET LTD. ŞTİ."_s);
}

} // namespace
