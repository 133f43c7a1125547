// The program as main() starts it, logged in as the administrator on the data folder given as its argument, then
// left to run. It writes "GIRIS_TAMAM" once the login is through; every message box and dialog after that is
// written as "SORU: <text>" and answered no, so a question in the way keeps the program open.
#include "framework/MesajKutusu.h"
#include "framework/UygulamaOlaylari.h"
#include "framework/Velna.h"
#include "shell/Baslangic.h"
#include "shell/Form_Giris.h"
#include "shell/Merkez.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>

#include <cstdio>
#include <memory>

namespace {

const QString kParola = QStringLiteral("Sinyal-Parola-1");

void yaz(const QString &satir)
{
    std::fputs((satir + QLatin1Char('\n')).toUtf8().constData(), stdout);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    ProgramSinyalleriniYakala();
    TPelorinUygulama app(argc, argv);
    UygulamaKimliginiAta();
    const QString veri = app.arguments().value(1);
    if (veri.isEmpty())
        return 2;

    MesajYanitlayiciAta([](TMesajFormu_Sanal &f) {
        if (!GirisTamamlandi)
            return dgTamam;
        yaz(QStringLiteral("SORU: ") + f.Metin->text());
        return dgHayir;
    });
    ModalYanitlayiciAta([](QDialog &d) {
        if (auto *parola = qobject_cast<TYoneticiParolasiFormu *>(&d)) {
            parola->edParola->setText(kParola);
            parola->edParolaTekrar->setText(kParola);
            return int(QDialog::Accepted);
        }
        yaz(QStringLiteral("SORU: ") + d.windowTitle());
        return int(QDialog::Rejected);
    });

    UygulamayiHazirla();
    std::unique_ptr<TMerkez> merkez(ProgramiBaslat());
    TSplash *giris = merkez->findChild<TSplash *>();
    if (!giris)
        return 3;
    giris->cKonumlar->setCurrentIndex(giris->KonumEkle(QStringLiteral("Sinyal"), veri, 0));
    if (!giris->VeritabaniniHazirla())
        return 4;
    giris->Edit1->setText(QStringLiteral("yönetici"));
    giris->Edit2_NM->setText(kParola);
    giris->btnGirisClick();
    if (!GirisTamamlandi)
        return 5;
    yaz(QStringLiteral("GIRIS_TAMAM"));

    const int sonuc = app.exec();
    merkez.reset();
    return sonuc;
}
