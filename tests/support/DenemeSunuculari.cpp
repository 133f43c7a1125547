// The authorities' stand-ins of the tests, started together on 127.0.0.1 for trying the program by hand. It prints
// the general settings that point the program at them (a key, a tab and a value per line; then the same as one SQL
// block for the data console), a line "HAZIR" once every host listens, and stops them all on SIGINT or
// SIGTERM, printing "DURDURULDU". Plain HTTP everywhere: the program would not trust the tests' CA.

#include "authority/DefterBeyan.h"
#include "authority/GibOturumu.h"
#include "authority/NoterSoap.h"
#include "authority/WebSiteleri.h"
#include "beyanlar/portal/EBeyanname.h"
#include "tests/support/DbsTestSunucusu.h"
#include "tests/support/GibPortalSunucusu.h"
#include "tests/support/GibTestSunucusu.h"
#include "tests/support/NoterTestSunucusu.h"
#include "tests/support/VergiSiteleriSunucusu.h"

#include <QCoreApplication>
#include <QList>
#include <QPair>
#include <QSocketNotifier>
#include <QTextStream>

#include <csignal>
#include <cstdio>
#include <sys/socket.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

int gSinyalSoketleri[2] = {-1, -1};

void sinyalGeldi(int)
{
    // Only a write is safe here; the event loop reads it and quits.
    const char c = 1;
    [[maybe_unused]] const ssize_t n = ::write(gSinyalSoketleri[0], &c, 1);
}

QString sqlMetni(const QString &metin)
{
    return u"'"_s + QString(metin).replace(u"'"_s, u"''"_s) + u"'"_s;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream cikti(stdout);
    QTextStream hata(stderr);

    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, gSinyalSoketleri) != 0) {
        hata << "Sinyal soketi açılamadı.\n";
        return 1;
    }
    QSocketNotifier bildirici(gSinyalSoketleri[1], QSocketNotifier::Read);
    QObject::connect(&bildirici, &QSocketNotifier::activated, &app, [&] {
        char c;
        [[maybe_unused]] const ssize_t n = ::read(gSinyalSoketleri[1], &c, 1);
        app.quit();
    });
    struct sigaction sa = {};
    sa.sa_handler = sinyalGeldi;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    sigaction(SIGINT, &sa, nullptr);
    sigaction(SIGTERM, &sa, nullptr);

    TGibTestSunucusu gib;
    TDbsTestSunucusu dbs;
    TNoterTestSunucusu noter;
    TGibPortalSunucusu portal;
    TVergiSiteleriSunucusu siteler;

    const bool basladi = gib.Baslat() && dbs.Baslat() && noter.Baslat() && portal.Baslat() && siteler.Web.Baslat() &&
                         siteler.Interaktif.Baslat() && siteler.EBildirge.Baslat() && siteler.Sgk.Baslat() &&
                         siteler.Urun.Baslat();
    if (!basladi) {
        hata << "Yerel sunuculardan biri 127.0.0.1 üzerinde dinlemeye başlayamadı.\n";
        return 1;
    }

    const QList<QPair<const char *, QString>> ayarlar = {
        {kGibSunucuAdresiAyari, gib.Adres()},
        {kDbsSunucuAdresiAyari, dbs.Adres()},
        {kENoterSunucuAdresiAyari, noter.Adres()},
        {kENoterKimlikIsimAlaniAyari, noter.KimlikIsimAlani},
        {kENoterGibIsimAlaniAyari, noter.GibIsimAlani},
        {kENoterDefterIsimAlaniAyari, noter.DefterIsimAlani},
        {kEBeyannameSunucuAdresiAyari, portal.Adres()},
        {wsInternetVergiDairesi.Ayar, siteler.Web.Adres()},
        {wsInteraktifVergiDairesi.Ayar, siteler.Interaktif.Adres()},
        {wsEBildirge.Ayar, siteler.EBildirge.Adres()},
        {wsSgkUygulamalari.Ayar, siteler.Sgk.Adres()},
        {wsUrunSitesi.Ayar, siteler.Urun.Adres()},
    };

    cikti << "# Genel ayarlar (YON_AYARLAR, AYAR_TURU 0):\n";
    for (const auto &[kod, deger] : ayarlar)
        cikti << "AYAR\t" << kod << '\t' << deger << '\n';
    // one statement, so that the console runs it in one go
    cikti << "# Veri Yöneticisi'nde (ReadOnly işareti kaldırılmış) tek seferde çalıştırılacak komut:\n";
    cikti << "EXECUTE BLOCK AS BEGIN\n";
    for (const auto &[kod, deger] : ayarlar)
        cikti << "  UPDATE OR INSERT INTO YON_AYARLAR (AYAR_TURU, AYAR_KODU, AYAR_DEGERI) VALUES (0, "
              << sqlMetni(QString::fromLatin1(kod)) << ", " << sqlMetni(deger)
              << ") MATCHING (AYAR_TURU, AYAR_KODU);\n";
    cikti << "END\n";
    cikti << "# İnternet vergi dairesinin kabul ettiği giriş: kullanıcı " << gib.KullaniciAdi << ", parola "
          << gib.Parola << ", şifre " << gib.Sifre << ", doğrulama kodu " << gib.DogrulamaKodu << '\n';
    cikti << "HAZIR\n";
    cikti.flush();

    const int sonuc = app.exec();

    gib.Sunucu.Durdur();
    dbs.Sunucu.Durdur();
    noter.Sunucu.Durdur();
    portal.Sunucu.Durdur();
    for (TTestSunucu *s : {&siteler.Web, &siteler.Interaktif, &siteler.EBildirge, &siteler.Sgk, &siteler.Urun})
        s->Durdur();
    cikti << "DURDURULDU\n";
    cikti.flush();
    return sonuc;
}
