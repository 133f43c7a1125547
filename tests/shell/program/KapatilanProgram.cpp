// The program as main.cpp starts it, with two things a test needs: the program's data folder given as the first
// argument, and a line on standard input closing the main window as its close button would.
#include "common/ProgramKlasorleri.h"
#include "framework/AnaPencere.h"
#include "framework/UygulamaOlaylari.h"
#include "shell/Baslangic.h"
#include "shell/HataRaporu.h"
#include "shell/Merkez.h"

#include <QSocketNotifier>
#include <QWidget>

#include <memory>
#include <unistd.h>

int main(int argc, char **argv)
{
    ProgramSinyalleriniYakala();
    TPelorinUygulama app(argc, argv);
    UygulamaKimliginiAta();
    if (argc > 1)
        ProgramVeriKlasoruAta(QString::fromLocal8Bit(argv[1]));
    OlumculHataYakalayicilariniKur();
    UygulamayiHazirla();
    QSocketNotifier girdi(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&girdi, &QSocketNotifier::activated, [&girdi] {
        char c = 0;
        if (::read(STDIN_FILENO, &c, 1) != 1) {
            girdi.setEnabled(false);
            return;
        }
        if (c == '\n')
            if (QWidget *ana = UygulamaAnaFormu())
                ana->close();
    });
    std::unique_ptr<TMerkez> merkez(ProgramiBaslat());
    const int sonuc = app.exec();
    merkez.reset();
    return sonuc;
}
