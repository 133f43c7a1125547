#include "authority/sayfa/TarayiciSayfasi.h"
#include "framework/UygulamaOlaylari.h"
#include "shell/Baslangic.h"
#include "shell/HataRaporu.h"
#include "shell/Merkez.h"

#include <QCoreApplication>

#include <unistd.h>

#include <memory>

int main(int argc, char **argv)
{
    // Ctrl+C or a TERM signal closes the program: while it is still starting the ordinary way, after login at once.
    ProgramSinyalleriniYakala();
    // The embedded browser shares the application's OpenGL contexts, asked for before the application exists.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // The browser keeps its sandbox. Chromium refuses a root process and ends the whole program with it, so run as
    // root the browser does not start at all and its screens say why; the books work on.
    GomuluTarayiciKarariniAta(TarayiciBaslayabilir(geteuid() == 0, qgetenv("QTWEBENGINE_CHROMIUM_FLAGS"),
                                                   qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX")));
    TPelorinUygulama app(argc, argv);
    UygulamaKimliginiAta();
    // A crash or an uncaught exception leaves an error report behind.
    OlumculHataYakalayicilariniKur();
    // The framework, the screen classes, the rights tree and the hooks of the libraries.
    UygulamayiHazirla();
    // The main window shows itself in login mode; the login opens the data folder's database.
    std::unique_ptr<TMerkez> merkez(ProgramiBaslat());
    const int sonuc = app.exec();
    merkez.reset();
    return sonuc;
}
