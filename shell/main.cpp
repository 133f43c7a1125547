#include "common/ag/HttpIstemcisi.h"
#include "common/doviz/Form_DovizKurlari.h"
#include "database/Ayarlar.h"
#include "database/konsol/VeriYonetici_Sanal.h"
#include "framework/UygulamaOlaylari.h"
#include "framework/Velna.h"
#include "shell/AnaSayfa.h"
#include "shell/Baslangic.h"
#include "shell/Form_KullaniciGruplari.h"
#include "shell/Form_Kullanicilar.h"
#include "shell/Form_KullaniciveYetkiler.h"
#include "shell/Form_Yetkiler.h"
#include "shell/HataPenceresi.h"
#include "shell/HataRaporu.h"
#include "shell/Merkez.h"
#include "shell/SinyalKapanisi.h"
#include "shell/Yetkiler.h"

#include <memory>

int main(int argc, char **argv)
{
    // Ctrl+C or a TERM signal closes the program the ordinary way, also while it is still starting.
    SinyalleriYakala([] { QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection); });
    TPelorinUygulama app(argc, argv);
    QCoreApplication::setOrganizationName("KORDIVAN");
    QCoreApplication::setApplicationName("Pelorin");
    QCoreApplication::setApplicationVersion(PELORIN_VERSION);
    // A crash or an uncaught exception leaves an error report behind.
    OlumculHataYakalayicilariniKur();
    // The framework's message box, busy cursor and exception hook serve the whole program from here on.
    CerceveBaslat();
    HataPenceresiniBagla();
    // Screens register their classes by name; the rights tree starts empty.
    VeriYoneticiSinifiniKaydet();
    DovizKurlariSinifiniKaydet();
    KullaniciDetayiniKaydet();
    KullaniciGrubuDetayiniKaydet();
    YetkiGrubuDetayiniKaydet();
    AnaSayfaSinifiniKaydet();
    KullaniciveYetkilerSinifiniKaydet();
    Yetki::YetkileriOlustur();
    // Network time-outs are general settings of the database.
    HttpAyarOku = [](const QString &kod) { return AyarOku(atGenel, kod); };

    // The main window shows itself in login mode; the login opens the data folder's database.
    std::unique_ptr<TMerkez> merkez(ProgramiBaslat());
    const int sonuc = app.exec();
    merkez.reset();
    return sonuc;
}
