#pragma once

#include <QDateTime>
#include <QMainWindow>
#include <QPointer>
#include <QString>

#include <functional>

class QAction;
class QLabel;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QTimer;
class QToolButton;
class TBackstage;
class TIslem;
class TNavBar;
class TOzelPanel;
class TProje;
class TRibbon;
class TVelnaForm;

// ---- Process-wide state of the shell ----

// The user check succeeded.
extern bool OturumAcik;
// The post-login setup finished; until then every command is swallowed and closing asks nothing.
extern bool GirisTamamlandi;
// The start-up stages are complete.
extern bool AcilisTamamlandi;
// A firm selection is being applied.
extern bool FirmaSecimSuruyor;
// The screen that a firm change closed.
extern QString SonKapatilanEkranAdi;

enum TESCDavranisSekli { escNormal, escOncekiEkranaDon, escGerialveOncekiEkranaDon };

class TMerkez;
// The one main window; null before it is made and after it is gone.
TMerkez *Merkez();

// The program's one main window: ribbon, work area, side panel, context bar, status bar; owner of the working
// context, the operation feedback, the key map and the hooks the framework calls. Its members are defined in
// several files, one per concern (Merkez.cpp, Merkez_Baglam.cpp, Merkez_Komut.cpp, Merkez_Giris.cpp).
class TMerkez : public QMainWindow
{
    Q_OBJECT
public:
    explicit TMerkez(QWidget *parent = nullptr);
    ~TMerkez() override;

    // ======== Creation, layout, operation feedback, services (Merkez.cpp) ========
    // The main window's own action list: a QObject whose child QActions are its actions.
    QObject *ActionList1 = nullptr;
    QAction *Aksiyon(const QString &Adi) const;

    TRibbon *dxRibbon1 = nullptr;
    TBackstage *UygulamaMenusu = nullptr;
    QStackedWidget *cxPageControl1 = nullptr;
    QWidget *tabCalismaAlani = nullptr;
    QWidget *tabUygulamaMenusu = nullptr;
    QWidget *tabHizliErisim = nullptr;
    // The page of the backstage "Yazdır / Gönder" tab that holds the print preview.
    QWidget *ritabYazdir = nullptr;
    QStackedWidget *pageSolKenar = nullptr;
    TNavBar *dxNavBar1 = nullptr;
    TOzelPanel *lyOzelPanel = nullptr;
    QLabel *BaslikPaneli = nullptr;
    QLabel *lblFirmaBilgisi = nullptr;
    QLabel *lblPersonel = nullptr;
    QLabel *lblYazarKasa = nullptr;
    QLabel *lblDonemAy = nullptr;
    QLabel *lblDonemYil = nullptr;
    QLabel *lblTarihSaat = nullptr;
    QProgressBar *IlerlemeCubugu = nullptr;
    QPushButton *btnIslemIptal = nullptr;
    QTimer *timerSaat = nullptr;
    QTimer *IslemBittiTimer = nullptr;
    QTimer *Timer_BeklemeAnimasyonuAc = nullptr;

    int CalismaEkranStili = 0;
    bool Updating = false;
    bool fIlkFirmaSecimi = true;
    QPointer<QWidget> IslemdenOncekiSonKontrol;
    QPointer<TIslem> SonIslem;
    QDateTime SonIslemBaslangicZamani;
    qint64 SonIslemSuresiMs = 0;
    QString AnimasyonMuzikDosyasi;
    bool OturumOnaylandi = false;
    bool MizandanMuavineGecildi = false;
    bool FistenMuavineGecildi = false;
    int BekleyenGorevSayisi = 0;
    TESCDavranisSekli ESCDavranisSekli = escOncekiEkranaDon;
    int KlavyeHarfTipi = 0;

    void BekleyenGorevleriSay();
    void GorevDugmesiniCiz();
    // merkez: add further members of this concern below this line
    // ======== end of creation section ========

    // ======== Working context, screen opening, lookup hooks (Merkez_Baglam.cpp) ========
    TProje *Proje = nullptr;
    // Called once from the constructor after the layout is built: context bar texts, navigator wiring, hooks.
    void BaglamiHazirla();
    // baglam: add further members of this concern below this line
    // ======== end of context section ========

    // ======== Command dispatch, keys, message filter, closing (Merkez_Komut.cpp) ========
    // Called once from the constructor after the actions exist: execute handlers, the action hook, the key map.
    void KomutlariBagla();
    // komut: add further members of this concern below this line
    // ======== end of command section ========

    // ======== Login mode and post-login setup (Merkez_Giris.cpp) ========
    // Puts the window in login mode (called when it is first shown).
    void OturumEkraniniHazirla();
    // giris: add further members of this concern below this line
    // ======== end of login section ========

protected:
    // The closing questions (Merkez_Komut.cpp).
    void closeEvent(QCloseEvent *event) override;
    // Login mode on the first show (Merkez_Giris.cpp).
    void showEvent(QShowEvent *event) override;
};
