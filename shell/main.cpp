#include "database/VeritabaniMesaj.h"
#include "shell/Data.h"
#include "shell/SinyalKapanisi.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <QStandardPaths>
#include <QStatusBar>

int main(int argc, char **argv)
{
    // Ctrl+C or a TERM signal closes the program the ordinary way, also while it is still starting.
    SinyalleriYakala([] { QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection); });
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName("KORDIVAN");
    QCoreApplication::setApplicationName("Pelorin");
    QCoreApplication::setApplicationVersion(PELORIN_VERSION);

    // Until the framework's message box exists, the database layer's messages show in a plain one.
    VeritabaniMesajKancasiAta([](const TVtMesaj &m) {
        if (KapanisIstendi())
            return 0;
        const QMessageBox::Icon simge = m.Tur == TVtMesajTuru::Hata    ? QMessageBox::Critical
                                        : m.Tur == TVtMesajTuru::Uyari ? QMessageBox::Warning
                                                                       : QMessageBox::Information;
        QMessageBox kutu(simge, m.Baslik.isEmpty() ? QStringLiteral("Pelorin") : m.Baslik, m.Metin);
        return kutu.exec();
    });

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
