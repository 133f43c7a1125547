#include "common/ag/HttpIstemcisi.h"
#include "common/doviz/Form_DovizKurlari.h"
#include "database/Ayarlar.h"
#include "database/konsol/VeriYonetici_Sanal.h"
#include "framework/UygulamaOlaylari.h"
#include "framework/Velna.h"
#include "shell/Data.h"
#include "shell/Form_KullaniciGruplari.h"
#include "shell/Form_Kullanicilar.h"
#include "shell/Form_Yetkiler.h"
#include "shell/HataPenceresi.h"
#include "shell/HataRaporu.h"
#include "shell/SinyalKapanisi.h"

#include <QDir>
#include <QLabel>
#include <QMainWindow>
#include <QStandardPaths>
#include <QStatusBar>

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
    VeriYoneticiSinifiniKaydet();
    DovizKurlariSinifiniKaydet();
    KullaniciDetayiniKaydet();
    KullaniciGrubuDetayiniKaydet();
    YetkiGrubuDetayiniKaydet();
    // Network time-outs are general settings of the database.
    HttpAyarOku = [](const QString &kod) { return AyarOku(atGenel, kod); };

    const QString veriKlasoru = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/Veri";
    QDir().mkpath(veriKlasoru);

    TData data;
    if (!data.VeriTabaninaBaglan(veriKlasoru) || KapanisIstendi())
        return 1;

    QMainWindow w;
    w.setWindowTitle(QStringLiteral("Pelorin %1").arg(PELORIN_VERSION));
    w.setCentralWidget(new QLabel(QStringLiteral("Veri klasörü: %1").arg(QDir::toNativeSeparators(veriKlasoru))));
    w.statusBar()->showMessage(QStringLiteral("Veritabanı: %1").arg(data.dbData.DatabaseName));
    w.resize(1024, 768);
    w.show();
    return app.exec();
}
