#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <future>
#include <optional>

class TMerkez;

// The program's entry sequence: the pre-loading splash, the screen-fit rule, the titles and the main window.

// ---- Start-up values: written once before the main window exists ----

// The size every form was designed for.
extern int TasarimGenisligi;
extern int TasarimYuksekligi;
// The screen's pixels per inch as reported, and the density the program imposes when it scales.
extern int OrijinalEkranDPI;
extern int OlcekliEkranDPI;
// OlcekliEkranDPI / 96; the framework's scaling routines read it as EkranOlcekKatsayisi.
extern double EkranOlcegi;

// The application's title.
extern const QString UygulamaBasligi;

// The screen-fit rule on given values: ekranaSigdir is the stored choice (none when never stored), the screen's
// size in pixels and its pixels per inch.
struct TEkranOlcegiSonucu
{
    bool Sigdir = false;     // the fit flag after the small-screen rule
    bool Olceklendi = false; // a density was imposed (only on a 96 pixels-per-inch screen)
    int OrijinalDPI = 96;
    int OlcekliDPI = 96;
    double Olcek = 1.0;
};
TEkranOlcegiSonucu EkranOlcegiHesapla(std::optional<bool> ekranaSigdir, int genislik, int yukseklik, int dpi);

// The stored choice "Ekrana Sığdır" of the session settings; none when it was never stored.
std::optional<bool> EkranaSigdirAyari();
// Applies the rule to the primary screen and fills the start-up values and the framework's scale factor.
void EkraniOlcekle();
// The switch "olcektest" is on the command line.
bool OlcekTestiIstendi();

// The program-wide print preview inside the backstage print tab of the main window, with its hooks: the preview
// itself is built the first time it is asked for (a print request, the print tab shown, Rapor::BaskiOnIzleme()).
void BaskiOnIzlemeyiOlustur();

// The small pre-loading splash: white, a 2-pixel orange frame, the product name and "Yükleniyor...". It never
// shows on the taskbar.
class TSplash_Onyukleme : public QWidget
{
    Q_OBJECT
public:
    explicit TSplash_Onyukleme(QWidget *parent = nullptr);
    ~TSplash_Onyukleme() override;

protected:
    void paintEvent(QPaintEvent *olay) override;
};

// The current instance; cleared when it is released.
extern TSplash_Onyukleme *Splash_Onyukleme;
// Creates the splash, centres it on the screen and fades it in over 200 ms.
TSplash_Onyukleme *OnyuklemeEkraniniGoster();
// The same, the fade started but the splash not yet shown.
TSplash_Onyukleme *OnyuklemeEkraniniHazirla();
// Releases the splash when it exists.
void OnyuklemeEkraniniKapat();

// Ctrl+C and a TERM signal: while the program starts the ordinary close, after login the end without questions.
// First thing in main, before the application object and the database exist.
void ProgramSinyalleriniYakala();
// The application's organisation, name and version, which the settings' paths and the titles read.
void UygulamaKimliginiAta();

// What the program sets up before its main window: the temporary folders its killed runs left removed, the
// framework's message box, busy cursor and exception hook, the screen classes registered by name, the empty rights
// tree and the hooks of the libraries.
void UygulamayiHazirla();

// Steps 3 to 9 of the entry sequence, once the application object exists: splash, screen fit, title, the main
// window (which shows itself in login mode), the print preview, the short date format. The caller runs the
// message loop. yaziTipleri, when given, is the font configuration being read on a worker: the splash's first paint
// waits for it rather than reading it once more.
TMerkez *ProgramiBaslat(const std::shared_future<void> &yaziTipleri = {});
// The program's whole run as its main makes it: the signals, the browser's decision, the application, the error
// reports, UygulamayiHazirla, ProgramiBaslat and the event loop. baslatildi runs once the main window is started,
// before the loop (the start-up benchmark watches the login window from there).
int ProgramiCalistir(int argc, char **argv, const std::function<void()> &baslatildi = {});

// ---- Values the post-login setup sets ----

// The report designs' folder: the program's data folder + "Raporlar/".
extern QString RaporKlasoru;
// Identity numbers are queried automatically (a general setting).
extern bool KimlikNoOtomatikSorgula;
