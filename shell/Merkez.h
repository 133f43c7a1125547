#pragma once

#include <QDateTime>
#include <QMainWindow>
#include <QPointer>
#include <QSet>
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
struct TKayitGunluguBilgisi;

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
// The program's answer to a TERM or an interrupt, on the GUI thread: before login the ordinary close; after it
// nobody is there to answer the closing questions, so the program ends without them.
void ProgramiSinyalleKapat();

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

    // The parts only the working window shows: the ribbon's tabs, groups and buttons, the module menus, the docks,
    // with the commands of what is not ready disabled. Built once, when the login verified the password (the
    // login mode shows none of them); a window used without a login (a test) builds them itself.
    void CalismaEkraniniOlustur();
    bool CalismaEkraniOlusturuldu() const { return fCalismaEkraniOlusturuldu; }

    void BekleyenGorevleriSay();
    // Reloads the shared agenda (the database's event and the counter's check come here); nothing while a reload
    // runs.
    void Ajanda_Guncelle();
    void GorevDugmesiniCiz();
    // merkez: add further members of this concern below this line
    // ---- The settings component Ayar1 ----
    // The one settings component of the drawn controls: screens' controls take their colours and fonts from it
    // when their screen opens; the main window keeps its working year and month.
    class TAyarBileseni *Ayar1 = nullptr;
    // The main window's designed values.
    static void Ayar1Tasarimi(TAyarBileseni &Ayar);
    // ---- end of Ayar1 ----
    // Regions of the window that the other concerns reach by name.
    class QStatusBar *dxRibbonStatusBar1 = nullptr;
    QWidget *dxPencereBasligi = nullptr;
    QWidget *lySolKenar = nullptr;
    QWidget *lyPersonel = nullptr;
    QWidget *lyYazarKasa = nullptr;
    QWidget *lyDonem = nullptr;
    QWidget *grpBaslikPaneli = nullptr;
    // Backstage pages; ritabHesap has a layout for the account panel.
    QWidget *ritabHesap = nullptr;
    QWidget *ritabSecenekler = nullptr;
    QWidget *riTabGuncelle = nullptr;
    QWidget *ritabBakim = nullptr;
    QToolButton *btnGorevler = nullptr;
    QToolButton *btnOncekiEkran = nullptr;
    QToolButton *btnAnaSayfayaDon = nullptr;
    QToolButton *btnPencereKapat = nullptr;
    class QDockWidget *dockHizliYardim = nullptr;
    class QDockWidget *dockDovizKurlari = nullptr;
    class QTextEdit *aHizliYardimVeIpucu = nullptr;
    class QTableView *cxGrid1 = nullptr;
    class QTabBar *DovizSeviyeleri = nullptr;
    QLabel *lbDovizTarihi = nullptr;
    QLabel *GuncelStatus = nullptr;
    class QFrame *IslemAnimasyonPaneli = nullptr;
    QLabel *IslemAnimasyonResim = nullptr;
    QLabel *lblIslemAnimasyonBaslik = nullptr;
    QTimer *Timer_VersiyonBilgisi = nullptr;
    QTimer *Timer_UygulamaBildirimi = nullptr;
    QTimer *Timer_UygulamaBildirimiYakSondur = nullptr;
    QTimer *Timer_Ajanda = nullptr;

    QString fSonUygulamaBildirimTarihi;
    bool MakroKaydediliyor = false;
    bool MakroOynatiliyor = false;
    bool MakroAksiyonCalisiyor = false;
    bool MakroDuraklatildi = false;
    // Theme state: the personal-palette theme, the accent and accent-text colours ($00BBGGRR; kTemaRengiYok =
    // none) and the ribbon style.
    static constexpr quint32 kTemaRengiYok = 0x1FFFFFFF;
    enum TRibbonStili { rs2007, rs2010, rs2013, rs2016, rs2016Tablet, rs2019 };
    bool fBezierTema = false;
    quint32 TemaZeminRengi = kTemaRengiYok;
    quint32 TemaYazirengi = kTemaRengiYok;
    TRibbonStili RibbonStili = rs2016;
    // The status bar is painted by the window (theme colour), not by the style.
    bool DurumCubuguPencereBoyar() const;

    // The product and version ("Pelorin 4.0.12") from the navigator's version record; the window caption and the
    // application's display name are "KORDIVAN® Pelorin 4".
    QString UygulamaBasligi;
    void BasliklariYaz();
    static QString SurumMetni(int Major, int Minor, int Build);
    // The clock text of a moment: " | dd.mm.yyyy ddd hh:nn".
    static QString SaatMetni(const QDateTime &Zaman);
    void timerSaatTimer();
    // The task glyph last drawn onto the task button.
    class QImage GorevResmi() const;

    // Status panel 0.
    QString DurumMetni() const;
    void DurumMetniAta(const QString &Metin);
    static QString VarsayilanDurumMetni();
    // A duration as "hh:nn:ss zzz".
    static QString SureMetni(qint64 Milisaniye);

    // Operation feedback: the framework's four hooks.
    void IslemBasladi(TIslem *Islem);
    void IslemIlerledi(TIslem *Islem, const QString &Metin, double Pozisyon);
    void IlerlemeEnBuyuguAyarla(double Deger);
    void IslemSonlandi(TIslem *Islem);
    // The framework's journal hook: an operation's record becomes its row of the activity log.
    void KayitGunluguYaz(TKayitGunluguBilgisi &KayitBilgisi);
    // The wait form over the work area ("Lütfen Bekleyiniz"): its animated picture is a QMovie on the label.
    QLabel *BeklemeFormu = nullptr;
    void BeklemeFormunuGoster();
    void IslemSonucunuGoster(TIslem *Islem, bool Goster);
    void IslemBittiTimerTimer();
    void btnIslemIptalClick();

    // The exchange-rate dock: the central bank's rates of the date in the chosen level (Normal, Efektif).
    void DovizKurlariniGoster(const QDate &Tarih);
    void dxRibbon1HelpButtonClick();
    // The menus of the module buttons from the navigator's menu actions (again after TProje is made).
    void ModulMenuleriniDoldur();

private:
    void BolgeleriOlustur();
    void AksiyonlariOlustur();
    void RibbonuOlustur();
    void UygulamaMenusunuOlustur();
    void DurumCubugunuOlustur();
    void DoklariOlustur();
    QWidget *DurumPaneli(int Indeks) const;
    QString fIslemOncesiDurumMetni;
    bool fIslemBaslangiciGoruldu = false;
    bool fCalismaEkraniOlusturuldu = false;

public:
    // ======== end of creation section ========

    // ======== Working context, screen opening, lookup hooks (Merkez_Baglam.cpp) ========
    TProje *Proje = nullptr;
    // Called once from the constructor after the layout is built: context bar texts, navigator wiring, hooks.
    void BaglamiHazirla();
    // baglam: add further members of this concern below this line

    // ---- Working context ----
    // Selects a firm and year (from the firm picker's focused row with FirmaListesindenSecim) and rebuilds what
    // depends on them; a year outside 1900..2050 or an empty code deselects the firm.
    void FirmaSec(const QString &FirmaKodu, int Yil, const QString &SubeKodu = QString(),
                  bool FirmaListesindenSecim = false);
    // The context bar, the firm tip and the window title from the current firm.
    void FirmaAdiYaz();
    // After the working month changed (the argument is not used).
    void DonemDegisti(bool YazFisiGorme = false);
    // After the working cash register changed; screens of the class given are not told.
    void YazarkasaDegisti(const QMetaObject *AtlanacakFormSinifi = nullptr);
    void SonrakiFirmayaGec();
    void OncekiFirmayaGec();
    void firmayaGec(bool Sonraki);
    void SonrakiPersoneleGec();
    void OncekiPersoneleGec();
    // The payroll period of the working month exists or was just chosen.
    bool PersonelDonemiDogrulandi();
    // Makes sure a firm is selected (runs the firm picker when none is).
    bool FirmaKontrol();
    void ModulKomutlariniAyarla();
    void FirmayaBagliKomutlariAyarla();
    // Description of a cash register of the working firm and year; empty when there is none.
    QString YazarKasaAciklamasi(const QString &Kod);
    // Hands the working context to the database console before it opens.
    void VeriYoneticiBaglaminiAta();
    // The firm picker: true when the user took a firm, whose code, year and branch are then given back.
    bool FirmaListesiGoster(QString &FirmaKodu, int &Yil, QString &SubeKodu);
    bool FirmaListesiGoster(QString &FirmaKodu, int &Yil);
    // The month and year pop-ups of the context bar.
    void lblDonemAyClick();
    void lblDonemYilClick();
    void lblFirmaBilgisiClick();
    void lblPersonelClick();
    void lblYazarKasaClick();

    // ---- Screen opening ----
    // The navigator's may-open check.
    void VelnaProje1FormAc(const QString &FormAdi, class TVelnaFormBaglantisi *FormTanimi, bool &Onay);
    // Shows the operation buttons the active screen offers and the user's rights allow; bit n of Islemler is
    // command kind n.
    void VelnaProje1IslemDugmeleri(quint64 Islemler);

    // ---- Services for the modules ----
    // Shows the form modally; nothing for no form.
    void UsteFormAc(QWidget *Form);
    // The working month: SecilecekDonem 1..12, or -1 to ask (the payroll period picker in payroll mode).
    bool CalismaDonemiSec(bool PersonelIcin, int SecilecekDonem);
    // After the employee picker confirmed (EskiPersonelID -2 clears the employee).
    void PersonelSecildi(int EskiPersonelID);
    // The employee of that id in the working firm and year; an unknown id changes nothing.
    void PersoneliAyarla(int PersonelID);
    bool PersonelSecilmis();
    void YazarKasaSec(const QString &YazarKasaKodu);
    bool YazarKasaKontrol();
    // The one instance of a registered screen, created hidden through the navigator when none is open.
    QWidget *EkranFormu(const QString &FormAdi);
    // Open a record on its module's screen once that module has registered it: the ledger voucher (FisNo a
    // four-decimal fixed-point number, nothing unless above 0), the operating-book voucher, the stock movements
    // of an export or import file.
    bool MuhasebeFisiniAc(int ArananID, qint64 FisNo);
    int IsletmeFisiniAc(qint64 FNo, int FisTuru, int ArananID);
    void StokHareketleriniAc(const QString &Kod);
    void MuhasebeciListesiniHazirla();
    QStringList MuhasebeciListesi;
    // Renumbers the current firm's ledger chart and points every voucher line at its account's number again.
    void MuhasebeMizanDuzelt();

    // The employee picker's confirmed row.
    struct TSecilenPersonel
    {
        int PersonelID = -1;
        QString AdiSoyadi, Cinsiyet;
        QDate GirisTarihi, CikisTarihi;
    };
    // What the window needs of the modules and of the program's own parts: the pickers and screens that register
    // themselves here and the working context's services its commands call. MerkezKancalariniBagla
    // (shell/Kancalar.cpp) and the window's own set-up fill it; an empty picker answers "not chosen", any other
    // empty member leaves its command without effect.
    struct TServisler
    {
        // The payroll period picker: the chosen period's first and last day.
        std::function<bool(QDate &Donem1, QDate &Donem2)> PersonelDonemiSecimKancasi;
        // The month picker: the chosen month, 0 keeps the current one.
        std::function<bool(int &Ay)> AySecimKancasi;
        // The employee picker's confirmed row.
        std::function<bool(TSecilenPersonel &Personel)> SecilenPersonelKancasi;
        // Moves the employee list to the next (or previous) person, wrapping; true when it could.
        std::function<bool(bool Sonraki)> PersonelGezKancasi;
        // Lookup dialogs of the books and current accounts (true when confirmed; the code may change).
        std::function<bool(QString &Kod, const QString &Adi)> MuhasebeYeniHesapAcKancasi;
        std::function<bool(const QString &Kod)> MuhasebeHesapDuzeltKancasi;
        std::function<bool(QString &Kod)> IsletmeYeniHesapAcKancasi;
        std::function<bool(const QString &Kod)> IsletmeHesapDuzeltKancasi;
        std::function<bool(const QString &KimlikNo)> CariHesapEkleKancasi;
        std::function<bool(int ID)> CariHesapDuzenleKancasi;
        // Called after a chart of accounts or the products changed, with the code to position on.
        std::function<void(const QString &Kod)> MuhasebeHesapPlaniYenilendiKancasi;
        std::function<void(const QString &Kod)> IsletmeHesapPlaniYenilendiKancasi;
        std::function<void(const QString &Kod)> UrunTanimlariYenilendiKancasi;
        // The calculator of F9 in dialogs: the result of the start value, true when confirmed.
        std::function<bool(const QString &Baslangic, double &Sonuc)> HesapMakinesiSonucKancasi;
        // The print button of the print preview in the "Yazdır / Gönder" tab.
        std::function<void()> OnizlemeYazdirKancasi;
        // The printer still has unfinished jobs of the program.
        std::function<bool()> YazdirmaSuruyorKancasi;
        // Pickers of the modules: true when the user confirmed a choice.
        std::function<bool(int &PersonelID)> PersonelSecimKancasi;
        std::function<bool(QString &YazarKasaKodu)> YazarKasaSecimKancasi;
        // The calculator (no start value, not closing on "="), and whether it is showing.
        std::function<void()> HesapMakinesiKancasi;
        std::function<bool()> HesapMakinesiAcikKancasi;
        std::function<void()> ArsivKlasoruAcKancasi;
        std::function<void(const QString &FirmaKodu)> GorevListesiKancasi;
        // The shared agenda: made after the login, reloaded by Ajanda_Guncelle.
        std::function<void()> AjandaBaslatKancasi;
        std::function<void()> AjandaGuncelleKancasi;
        std::function<void(const QString &FirmaKodu, int Yil, int Donem, const QString &SubeKodu, int Mod)>
            IsTakibiGirisKancasi;
        // The embedded settings and software-update screens of the backstage, and the settings screen's close.
        std::function<void()> AyarlarSekmesiKancasi;
        std::function<void()> AyarlarSayfasiSecKancasi;
        std::function<void()> AyarlarKapatKancasi;
        std::function<void()> YazilimGuncellemeSekmesiKancasi;
        // Closes the quick-access list.
        std::function<void()> HizliErisimKapatKancasi;
        // The working context's services the commands call.
        std::function<bool(int ListeTipi, QString &FirmaKodu)> FirmaSecimKancasi;
        std::function<void(const QString &FirmaKodu)> FirmaSecKancasi;
        std::function<void()> CalismaDonemiSecKancasi;
        std::function<void(const QString &YazarKasaKodu)> YazarKasaSecKancasi;
        std::function<void()> OncekiFirmayaGecKancasi, SonrakiFirmayaGecKancasi, OncekiPersoneleGecKancasi,
            SonrakiPersoneleGecKancasi;
        std::function<QString()> CalisilanFirmaKoduKancasi, CalisilanSubeKoduKancasi;
        std::function<int()> SeciliPersonelIDKancasi;
        // The chosen employee, the one before, and whether it becomes the user's last worked employee.
        std::function<void(int PersonelID, int OncekiID, bool SonCalisilanaYaz)> PersonelSecildiKancasi;
        // Called with the editor and its editing text followed by the operator typed into a money field.
        std::function<void(QWidget *Editor, const QString &Metin)> ParaAlaniHesapMakinesiKancasi;
        // Started at the end of the post-login setup: the check for newer program versions (the update page
        // fills it).
        std::function<void()> VersiyonKontroluKancasi;
    };
    TServisler Servisler;
    // After a definition changed: the change counter raised, the shared list refilled, the module's screen told.
    void UrunTanimlariniYenile(const QString &Kod = QString());
    void MuhasebeHesapPlaniniYenile(const QString &Kod = QString());
    void IsletmeHesapPlaniniYenile(const QString &Kod = QString());
    // The calculator on a money field (Deger: its text followed by the operator).
    double ParaAlaniHesapla(const QString &Deger, QWidget *Editor);

    // The text shown in the window title without a firm.
    QString VarsayilanBaslik;
    // Tip of the firm label: band 1 the address and phones, band 2 tax office and number.
    QString FirmaIpucu1, FirmaIpucu2;

private:
    QAction *baglamAksiyonu(const QString &Adi) const;
    void aksiyonGorunur(const QString &Adi, bool Gorunur, bool EtkinDeAyarla = false);
    void firmaSecimiUygula(const QString &FirmaKodu, int Yil, const QString &SubeKodu, bool FirmaListesindenSecim);
    // The one place the working month is set: month Ay of the working year (anything but 1..12 is January), its
    // first and last day and the framework's working year and month, so that the bar and every screen read one
    // period.
    void calismaAyiniAta(int Ay);
    void sonCalisilaniKaydet();
    bool fRibbonGuncellemesiBizde = false;

public:
    // ======== end of context section ========

    // ======== Command dispatch, keys, message filter, closing (Merkez_Komut.cpp) ========
    // Called once from the constructor after the actions exist: execute handlers, the action hook, the key map.
    void KomutlariBagla();
    // komut: add further members of this concern below this line

    // ---- Commands of parts not built yet ----
    // Commands whose hooks the program binds with a "not ready" stand-in; a module that binds the real hook takes
    // its command out of this set before HazirOlmayanKomutlariAyarla runs.
    QSet<QString> HazirOlmayanKancaKomutlari;
    // Disables, with the hint "Bu bölüm henüz hazır değil.", every command whose screen is not registered or whose
    // hook is a stand-in; they stay disabled whatever the rights or the context later say. Commands that became
    // ready since the last run are enabled again.
    void HazirOlmayanKomutlariAyarla();
    // The command names the last run disabled.
    QStringList HazirOlmayanKomutlar() const;

    // Every named action of the program runs through here when triggered (short-cut, ribbon button, menu,
    // trigger()): first the action hook, then, unless the hook handled it, the action's own handler.
    void AksiyonTetiklendi(QAction *Action);
    // The application-wide action hook; Handled stops the action's own handler.
    void ApplicationEvents1ActionExecute(QAction *Action, bool &Handled);
    // The action's own handler (replacing an earlier one). Actions outside ActionList1 that should pass the hook
    // (the action data module's) are put through it here too. Nobody connects to a named action's triggered
    // signal directly, or the handler would bypass the hook.
    void AksiyonIsleyicisiAta(QAction *Action, std::function<void()> Isleyici);
    // Puts an action through the hook without an own handler (links of the navigator only).
    void AksiyonuKancayaBagla(QAction *Action);

    // Short-cut routing of a key that is a module command's short-cut: its module button drops its menu down.
    // True when one matched.
    bool FormShortCut(const QKeySequence &Tus);

    // Generic operations: the controller command of the active screen, after the common checks.
    void IslemKomutuCalistir(QAction *Action, void (TVelnaForm::*Komut)(), bool GorunurlukKontrolu);

    void CariHesapListesiAc();
    // Shared by the backup and recovery actions: a category-button panel runs its selected button, an action
    // does nothing (those commands work through their form links).
    void actBuro_Yeni_FirmaExecute(QObject *Sender);

    // The backstage application menu. Tab is the page widget of the tab to show, null for the current one.
    void UygulamaMenusuAc(QWidget *Tab = nullptr);
    void UygulamaMenusuCloseUp();
    void UygulamaMenusuTabChanging(QWidget *NewTab, bool &AllowChange);
    void UygulamaMenusuTabClick(QWidget *Tab);
    bool UygulamaMenusuAcik() const;
    // The page widget of the backstage's active tab; null without a backstage.
    QWidget *UygulamaMenusuAktifSekmesi() const;

    // The list kind the firm picker opens with.
    int FirmaListesiTipi = 0;

    // The maintenance operation of the "Bakım" tab that rebuilds the shared counters ("Artan Numaraları Düzelt").
    class TOzelIslem *islem_SonNumaralariDuzelt = nullptr;
    // The one that rebuilds every user index ("Veritabanını Yeniden İndeksle") and refreshes their statistics.
    class TOzelIslem *islem_VeriTabaniniYenidenIndeksle = nullptr;
    void btnBakim_VeritabaniniIndeksleClick();
    void islem_VeriTabaniniYenidenIndeksleGerceklestir();

    // ---- Keys ----
    // Assigns the key map to the actions; GenelAyarlariUygula re-applies it.
    void TuslariUygula();
    void GenelAyarlariUygula();
    // The main window's key handling, run for every key of its controls (Pause, Esc); Print Screen takes the
    // screenshot in every window of the program. Answers whether the key was consumed.
    bool FormKeyDown(QKeyEvent *Key);
    bool FormKeyPress(QKeyEvent *Key);
    // The "Önceki Ekran" button.
    void btnOncekiEkranClick();
    // The screenshot of the main window, saved where the user says.
    void EkranGoruntusuAl();

    // In mode escGerialveOncekiEkranaDon: the focused field's value differs from its entry value.
    bool AlandaDuzenlemeYapiliyor = false;
    QString AktifKontrolGirisDegeri;
    bool OncekiEkranaDonBasildi = false;

    // ---- The application's message filter ----
    // Every event of the application passes here first; true swallows it.
    bool ApplicationEvents1Message(QObject *Alici, QEvent *Olay);
    // The program's standard keys for a modal dialog D; true when a button took the key.
    bool DigerPencereTuslari(QWidget *D, int Key, Qt::KeyboardModifiers Shift);

    // ---- Closing ----
    // The questions before the program ends; true when it may close.
    bool FormCloseQuery();
    // Asks about screens with unsaved changes: all of them, or those of the module of Action. True: go on.
    bool KaydedilmemisEkranlariSor(QAction *Action = nullptr);
    // Hides every open screen and opens the home screen.
    void TumPencereleriKapat();

private:
    friend class TKomutDagitici;
    // The handlers, the message filter and the focus watch; a child object of the window.
    class TKomutDagitici *fKomut = nullptr;
    // Makes fKomut and installs the message filter, once.
    void KomutDagiticisiniKur();
    void IslemKomutlariniBagla();
    void ModulKomutlariniBagla();
    void UygulamaMenusunuBagla();
    void BakimIslemleriniBagla();
    void FirmaListesiExecute();
    void PersonelSecExecute();
    void OdakDegisti(QWidget *Yeni);
    void UygulamaMenusuKapat();
    // The Esc key press: leaves the quick-access list or the edited field, or goes back a screen.
    void EscIsle();
    bool fKapatmaSoruluyor = false;
    QSet<QString> fHazirOlmayanlar;

public:
    // ======== end of command section ========

    // ======== Login mode and post-login setup (Merkez_Giris.cpp) ========
    // Puts the window in login mode (called when it is first shown).
    void OturumEkraniniHazirla();
    // giris: add further members of this concern below this line
    // The embedded login form while login mode lasts.
    QPointer<QWidget> GirisFormu;
    // Called by the login once the password is verified: favourites, the hidden home screen, the wait form.
    void FormlariYukle();
    // The post-login setup: settings, the last worked year, firm and month, holidays, the account panel;
    // sets GirisTamamlandi.
    void OturumAcilisiTamamlandi_EkraniHazirla();
    // Reopens the last worked screen when the user's setting asks for it; errors are swallowed.
    void OturumAcilisiTamamlandi_SonEkraniGetir();
    // Leaves login mode: a sizeable window sized by the screen scale, centred, its regions shown again.
    void CalismaEkraninaGec();
    // The last worked year (outside 1900-2050: the current year, nothing else), firm and month of the user.
    void SonCalisilanDonemiAc();
    // The user's full name on the user button.
    void KullaniciDugmesiniGuncelle();
    // The account panel of the backstage: the logged-in user, the data folder and the database.
    void HesapPaneliniDoldur();
    QWidget *HesapPaneli = nullptr;
    // The wait panel's size from the user's size code, and its animation from the user's picture setting.
    void BeklemeFormuBoyutunuAyarla();
    void BeklemeAnimasyonuYukle();
    // The first shown window enters login mode once.
    bool fOturumEkraniHazirlandi = false;
    QList<QPointer<QWidget>> fOturumdaGizlenenler;
    // The window's regions that show, hidden for the login form and kept to be shown again.
    void CalismaBolgeleriniGizle();
    // ======== end of login section ========

protected:
    // The closing questions (Merkez_Komut.cpp).
    void closeEvent(QCloseEvent *event) override;
    // Login mode on the first show (Merkez_Giris.cpp).
    void showEvent(QShowEvent *event) override;
    void setVisible(bool visible) override;
};
