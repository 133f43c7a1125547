#include "database/FbHata.h"
#include "database/FbIc.h"
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "tests/support/TestVeritabani.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <ibase.h>
#include <iberror.h>
#include <netinet/in.h>
#include <optional>
#include <sys/socket.h>
#include <unistd.h>

// The common failures of opening a database, each made for real on this machine, reach the user as a Turkish
// text that says what to do; the engine's own text stays with the error for the details.
namespace {

class HataMesajlari : public VeritabaniTesti
{
protected:
    std::optional<TVeritabaniHatasi> ac(const QString &yol)
    {
        TVeritabani v;
        v.DatabaseName = yol;
        v.KullaniciAdi = "SYSDBA";
        v.Sifre = TestSunucusu().isEmpty() ? QStringLiteral("masterkey") : TestSunucuParolasi();
        try {
            v.Connect();
        } catch (const TVeritabaniHatasi &e) {
            return e;
        }
        return std::nullopt;
    }
};

// A loopback port nothing listens on: one the system just handed out and took back.
int bosPort()
{
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t n = sizeof a;
    bind(s, reinterpret_cast<sockaddr *>(&a), sizeof a);
    getsockname(s, reinterpret_cast<sockaddr *>(&a), &n);
    close(s);
    return ntohs(a.sin_port);
}

} // namespace

TEST_F(HataMesajlari, TheCommonFailuresOfOpeningAreToldInTurkish)
{
    const QString k = Klasor();
    QFile rastgele(k + "/rastgele.fdb");
    ASSERT_TRUE(rastgele.open(QIODevice::WriteOnly));
    rastgele.write(QByteArray(20000, 'x'));
    rastgele.close();
    ASSERT_TRUE(QFile::copy(VeritabaniYolu(), k + "/kesik.fdb"));
    ASSERT_TRUE(QFile::resize(k + "/kesik.fdb", 4096 * 3));
    ASSERT_TRUE(QFile::copy(VeritabaniYolu(), k + "/salt.fdb"));
    ASSERT_TRUE(QFile::setPermissions(k + "/salt.fdb", QFile::ReadOwner));

    const struct
    {
        QString yol;
        TVtHataTuru tur;
        const char *ipucu; // a word of the Turkish text
    } durumlar[] = {
        {TestBaglantiAdi(k + "/yok/DATA.FDB"), TVtHataTuru::DosyaYok, "bulunamadı"},
        {TestBaglantiAdi(k + "/rastgele.fdb"), TVtHataTuru::VeritabaniDegil, "veritabanı değil"},
        {TestBaglantiAdi(k), TVtHataTuru::VeritabaniDegil, "veritabanı değil"},
        {TestBaglantiAdi(k + "/kesik.fdb"), TVtHataTuru::DosyaBozuk, "yedeğinizi"},
        {TestBaglantiAdi(k + "/salt.fdb"), TVtHataTuru::ErisimYok, "izin"},
        {QStringLiteral("127.0.0.1/%1:/veri/DATA.FDB").arg(bosPort()), TVtHataTuru::SunucuYok, "ulaşılamıyor"},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.yol.toStdString());
        const auto h = ac(d.yol);
        ASSERT_TRUE(h.has_value());
        EXPECT_EQ(h->Tur(), d.tur) << h->Mesaj().toStdString();
        EXPECT_TRUE(h->KullaniciMesaji().contains(QString::fromUtf8(d.ipucu))) << h->KullaniciMesaji().toStdString();
        EXPECT_FALSE(h->Mesaj().isEmpty());
    }
}

TEST_F(HataMesajlari, ADatabaseOpenInAnotherProgramSaysSo)
{
    QProcess isql;
    isql.start("isql-fb", {"-q", VeritabaniYolu()});
    ASSERT_TRUE(isql.waitForStarted()) << "isql-fb (firebird3.0-utils) is needed";
    isql.write("SELECT 'hazir' FROM RDB$DATABASE;\n");
    ASSERT_TRUE(isql.waitForReadyRead(60000));
    const auto h = ac(VeritabaniYolu());
    isql.closeWriteChannel();
    isql.waitForFinished();
    ASSERT_TRUE(h.has_value());
    EXPECT_EQ(h->Tur(), TVtHataTuru::BaskaProgramdaAcik) << h->Mesaj().toStdString();
    EXPECT_TRUE(h->KullaniciMesaji().contains(u"başka bir programda açık"));
}

TEST_F(HataMesajlari, ALockConflictBetweenTwoAttachmentsIsToldAsSuch)
{
    TVeritabani *a = Baglanti();
    a->Calistir("CREATE TABLE T (ID INTEGER NOT NULL PRIMARY KEY, D INTEGER)", a->DefaultUpdateTransaction());
    a->DefaultUpdateTransaction()->Commit();
    a->Calistir("INSERT INTO T VALUES (1, 0)", a->DefaultUpdateTransaction());
    a->DefaultUpdateTransaction()->Commit();
    a->Calistir("UPDATE T SET D = 1 WHERE ID = 1", a->DefaultUpdateTransaction()); // left open
    auto b = YeniBaglanti();
    try {
        b->Calistir("UPDATE T SET D = 2 WHERE ID = 1", b->DefaultUpdateTransaction());
        FAIL() << "the second update went through";
    } catch (const TVeritabaniHatasi &h) {
        EXPECT_EQ(h.Tur(), TVtHataTuru::KilitCakismasi);
        EXPECT_FALSE(h.KullaniciMesaji().isEmpty());
    }
}

// A server sends the system error of a file it cannot open as text: the kind is the same as the embedded
// engine's, which gives the code.
TEST(HataTurleri, TheSystemErrorAServerSendsAsTextGivesTheKind)
{
    const std::string dosya = "/veri/DATA.FDB";
    const struct
    {
        int kod;
        TVtHataTuru tur;
    } durumlar[] = {{ENOENT, TVtHataTuru::DosyaYok}, {EACCES, TVtHataTuru::ErisimYok}};
    for (const auto &d : durumlar) {
        const intptr_t vektor[] = {isc_arg_gds,         isc_io_error,
                                   isc_arg_string,      intptr_t("open"),
                                   isc_arg_string,      intptr_t(dosya.c_str()),
                                   isc_arg_gds,         isc_io_open_err,
                                   isc_arg_interpreted, intptr_t(strerror(d.kod)),
                                   isc_arg_end};
        Firebird::IStatus *durum = fbic::master()->getStatus();
        durum->setErrors(vektor);
        const TVeritabaniHatasi h = fbic::hata(durum);
        durum->dispose();
        EXPECT_EQ(h.SistemHatasi(), d.kod);
        EXPECT_EQ(h.Tur(), d.tur) << h.Mesaj().toStdString();
    }
}

// A full disk and a server refusing the password cannot be made here without a mount or a server: the errors
// the engine raises for them are built from their codes.
TEST(HataTurleri, AFullDiskAndAWrongPasswordAreKnownByTheirCodes)
{
    TVeritabaniHatasi disk("I/O error during \"write\" operation for file \"/veri/DATA.FDB\"", -902,
                           {isc_io_error, isc_io_write_err});
    disk.setSistemHatasi(ENOSPC);
    EXPECT_EQ(disk.Tur(), TVtHataTuru::DiskDolu);
    EXPECT_TRUE(disk.KullaniciMesaji().contains(u"Diskte yer kalmadı"));

    const TVeritabaniHatasi parola("Your user name and password are not defined.", -902, {isc_login});
    EXPECT_EQ(parola.Tur(), TVtHataTuru::YanlisParola);
    EXPECT_TRUE(parola.KullaniciMesaji().contains(u"parola"));

    const TVeritabaniHatasi diger("Dynamic SQL Error", -104, {isc_dsql_error});
    EXPECT_EQ(diger.Tur(), TVtHataTuru::Diger);
    EXPECT_TRUE(diger.KullaniciMesaji().isEmpty());

    // the user's text of a failed action: its first line, the explanation when there is one, the engine's text
    EXPECT_EQ(parola.AciklamaliMesaj("Yedek alınamadı."),
              "Yedek alınamadı.\n" + parola.KullaniciMesaji() + "\nYour user name and password are not defined.");
    EXPECT_EQ(diger.AciklamaliMesaj("Yedek alınamadı."), QString("Yedek alınamadı.\nDynamic SQL Error"));
}
