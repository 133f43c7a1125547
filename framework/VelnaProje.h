#pragma once

#include "framework/AnaPencere.h"
#include "framework/Komutlar.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class QAction;
class QMetaObject;
class QTextEdit;
class QWidget;
class TVeriTAsarimi;
class TVelnaForm;
class TVelnaProje;

// The navigator: opens screens in the main window's work area one at a time, remembers the previous one, keeps
// the ribbon tab, the navigation bar and the special panel in step with the active screen, broadcasts context
// changes to every open screen and carries the language values. A screen is known by its class (a registered
// QMetaObject, see FormSinifiKaydet) and by its name: the class name without the leading "T", which is also the
// form's object name.

enum TYetki : quint8 { ytTam, ytErisim, ytKayit, ytSilme, ytYazdirma, ytInterneteGonderme };
using TYetkiler = quint8; // bit n = TYetki n

enum TVelnaProjePencereSistemi : quint8 { ppsCalismaAlani, ppsTileControl, ppsRibbon };

struct TProjeVersion
{
    qint32 Major = 0;
    qint32 Minor = 0;
    qint32 Build = 0;
    qint32 Data = 0;
    QDateTime Tarih;
};

struct TDilDegeri
{
    QString Adi;
    QString Degeri;
};

// Design options; kept for the shell's settings, not read at run time.
struct TVelnaProjeFormTasarimi
{
    bool Aktif = false;
    QString IniDosya;
};

// The main window's operation actions, one per command.
struct TVelnaProjeIslemAksiyonlari
{
    QPointer<QAction> Yeni, Hazirla, Ekle, Kayit, FarkliKayit, Sil, TumunuSil, Yazdir, Gonder, OnIzleme, Detaylar,
        Entegre, EntegreAyarlari, Oranlar, Bul, SonrakiniBul, Kapat, InterneteGonder, Duzenle, Cikart, Taksitlendir,
        Guvenlik, Baslat, DisaAktar, IceAktar, Kopyala, Yapistir, Kes, Ac, OturumAc, OturumKapat, Sorgula, DovizKuruAl,
        Dosyalar;

    QAction *Aksiyon(TKullanilanKomut Komut) const;
    void AksiyonAta(TKullanilanKomut Komut, QAction *Aksiyon);
};

// Name of the dynamic property of a QAction that holds its category: the navigation-bar group of a screen's
// special operations.
inline constexpr const char *AksiyonKategorisi = "Kategori";

class TVelnaModul
{
public:
    QString ModulAdi;
    int ModulID = 0;
    // Name of the module's menu action and of its ribbon tab.
    QString AksiyonAdi;
    QString SekmeAdi;
    QString SesKomutu;
    // Opened when the module's tab is chosen and none of its screens was opened yet.
    QString DefaultFormAdi;
    // The module's last opened screen.
    QString SonFormAdi;

    TVelnaProje *Proje() const { return fProje; }
    // The action named AksiyonAdi; a module without a navigator searches through the global one.
    QAction *Aksiyon() const;

private:
    friend class TVelnaModuller;
    QPointer<TVelnaProje> fProje;
};

class TVelnaModuller
{
public:
    explicit TVelnaModuller(TVelnaProje *proje) : fProje(proje) {}
    TVelnaModuller(const TVelnaModuller &) = delete;
    TVelnaModuller &operator=(const TVelnaModuller &) = delete;

    TVelnaModul *Add();
    int Count() const { return int(fOgeler.size()); }
    TVelnaModul *Items(int i) const { return fOgeler.at(size_t(i)).get(); }

    // Each gives the first match, or null.
    TVelnaModul *Bul(int ModulID) const;
    // Names compared after Turkish lower-case folding.
    TVelnaModul *Bul(const QString &ModulAdi) const;
    // The module whose Aksiyon() is that action; null for an action without a name.
    TVelnaModul *Bul(const QAction *Aksiyon) const;
    // The module whose SekmeAdi is the tab's name (case folded); null for an empty name.
    TVelnaModul *SekmeyleBul(const QString &Sekme) const;

private:
    TVelnaProje *fProje;
    std::vector<std::unique_ptr<TVelnaModul>> fOgeler;
};

// A form link: one screen that a menu action opens.
class TVelnaFormBaglantisi
{
public:
    int FormID = 0;
    // The screen's name: its class name without the leading "T".
    QString FormAdi;
    int ModulID = 0;
    QString EkranAdi;
    // Caption of the main window's title panel.
    QString FormBasligi;
    TYetkiler Yetkiler = 0;
    // Name of the menu action that opens the screen.
    QString AksiyonAdi;
    QString SesKomutu;
    // Read by the main window's may-open check.
    QString OzelKod1, OzelKod2, OzelKod3;

    TVelnaProje *Proje() const { return fProje; }
    QAction *Aksiyon() const;
    QAction *ModulAksiyonu() const;
    // The open form whose object name is FormAdi (case folded); null without a navigator.
    QWidget *Form() const;

private:
    friend class TVelnaFormBaglantilari;
    QPointer<TVelnaProje> fProje;
};

class TVelnaFormBaglantilari
{
public:
    explicit TVelnaFormBaglantilari(TVelnaProje *proje) : fProje(proje) {}
    TVelnaFormBaglantilari(const TVelnaFormBaglantilari &) = delete;
    TVelnaFormBaglantilari &operator=(const TVelnaFormBaglantilari &) = delete;

    TVelnaFormBaglantisi *Add();
    int Count() const { return int(fOgeler.size()); }
    TVelnaFormBaglantisi *Items(int i) const { return fOgeler.at(size_t(i)).get(); }

    // Names compared after Turkish lower-case folding.
    TVelnaFormBaglantisi *Bul(const QString &FormAdi) const;
    TVelnaFormBaglantisi *Bul(int FormID) const;
    // The link whose AksiyonAdi is exactly the action's name; null for an action without a name.
    TVelnaFormBaglantisi *Bul(const QAction *Aksiyon) const;
    // By the class name without its first letter; null for no class.
    TVelnaFormBaglantisi *Bul(const QMetaObject *Sinif) const;
    // The open form of the class: through its link, or for a class without one the first open form of that
    // class. With YoksaOlustur a missing form is created hidden first.
    QWidget *FormBul(const QMetaObject *Sinif, bool YoksaOlustur) const;

private:
    QWidget *AcikFormBul(const QMetaObject *Sinif) const;

    TVelnaProje *fProje;
    std::vector<std::unique_ptr<TVelnaFormBaglantisi>> fOgeler;
};

class TVelnaProje : public QObject
{
    Q_OBJECT
public:
    using TFormAcOlayi = std::function<void(const QString &FormAdi, TVelnaFormBaglantisi *FormTanimi, bool &Onay)>;
    using TFormAcildiOlayi = std::function<void(QWidget *Form)>;
    using TIslemDugmeleriOlayi = std::function<void(const TKullanilanKomutlar &Islemler)>;

    // The first navigator made becomes GlobalVelnaProje.
    explicit TVelnaProje(QObject *sahip = nullptr);
    ~TVelnaProje() override;

    // ---- Wiring to the main window ----

    TVeriTAsarimi *VeriTasarimi = nullptr; // stored only
    // The object whose child QActions are the program's actions; the triggered signal of the actions it holds when
    // set reaches UygulamaAksiyonCalisti (set it again after adding actions).
    QObject *ActionList() const { return fActionList; }
    void setActionList(QObject *liste);
    QPointer<QWidget> CalismaAlani;
    // Setting it hooks the ribbon's tab-changing handler (the previous handler is still called first).
    TRibbonArayuzu *Ribbon() const { return fRibbon; }
    void setRibbon(TRibbonArayuzu *ribbon);
    TNavBarArayuzu *NavBar = nullptr;
    TOzelPanelArayuzu *OzelPanel = nullptr;
    // The main window's quick-help panel and an optional second target for the quick help.
    QPointer<QTextEdit> IpucuBileseni;
    QStringList *IpucuSatirlari = nullptr;
    // Colour replacements of the quick help: "r,g,b;r,g,b" (old colour; new colour).
    QStringList DegisecekHizliYardimRenkleri;
    TVelnaProjeIslemAksiyonlari IslemAksiyonlari;
    TVelnaProjeFormTasarimi FormTasarimi;

    TFormAcOlayi OnFormAc;
    TFormAcildiOlayi OnFormAcildi;
    TIslemDugmeleriOlayi OnIslemDugmeleri;

    // ---- Modules, links, program data ----

    TVelnaModuller Moduller;
    TVelnaFormBaglantilari Formlar;
    qint32 ProgramID = 0;
    qint32 SonModulID = 0;
    TProjeVersion Version;
    // The last module number plus one; stores it as the last.
    int SiradakiModulID();

    // ---- State ----

    QPointer<QWidget> AktifForm;
    QPointer<TVelnaForm> AktifVelnaForm;
    TVelnaModul *AktifModul = nullptr;
    QWidget *OncekiForm() const { return fOncekiForm; }
    bool FormAciliyor = false;
    bool Ribbon_ModalFormAcik = false;
    QString Ribbon_ModalFormSekmesi;

    // ---- Opening screens ----

    // Opens a screen by name or class; true when a class was found and the opening was not vetoed. A hidden
    // opening only creates and prepares the form.
    bool FormAc(const QString &FormAdi, TVelnaFormBaglantisi *FormBaglantisi, bool Modal, const QMetaObject *Sinif,
                bool Gizli);
    void FormAc(const QMetaObject *FormSinifi, bool Modal);
    // The action's link, the class "T" + its FormAdi; nothing without a link or class.
    void FormAc(QAction *Action, bool Modal);
    void Ribbon_ModalFormAc(const QString &FormAdi);
    void Ribbon_ModalFormAc(const QMetaObject *FormSinifi);
    void Ribbon_ModalFormAc(QAction *Action);
    void Ribbon_ModalFormKapat();
    void OncekiEkranaDon();
    bool AksiyonCalistir(QAction *Action);
    // Opens the screen linked to an action that nobody handled, when the navigator drives a ribbon.
    void UygulamaAksiyonCalisti(QAction *Action, bool &Handled);

    // ---- Broadcasts to every open screen's controller ----

    void YilDegisti();
    void DonemDegisti();
    void FirmaDegisti();
    void AyarlarDegisti();
    void PersonelDegisti();
    void SubeListesiDegisti();
    // Skips the forms of that class (and its descendants): the screen that made the change.
    void YazarKasaDegisti(const QMetaObject *AtlanacakFormSinifi);

    // The visible commands of the controller (of the active one when none is given) to OnIslemDugmeleri.
    void IslemDugmeleriniGuncelle(TVelnaForm *VelnaForm = nullptr);
    TVelnaProjePencereSistemi PencereSistemi() const;
    // Hides every ribbon tab except Haricler, or shows them except the tabs of a ribbon context.
    void ModulSekmeleriVisible(bool Visible, const QStringList &Haricler = {});
    // Selects the ribbon tab of that name, compared case folded.
    void RibbonSekmesiSec(const QString &Sekme);

    // The action of that exact object name: in the action list, then the navigator's owner, then the main form.
    QAction *AksiyonBul(const QString &Adi) const;

    // ---- Language values ----

    // Loads <program folder>/Languages/<name>.txt (any extension of the name is replaced) and tells every
    // screen through OnDilDegisti; a missing file leaves no values. Always true.
    bool DilYukle(const QString &DosyaAdi);
    // The first value whose name equals Adi, A-Z compared without case; empty when none.
    QString DilDegeri(const QString &Adi) const;
    const QList<TDilDegeri> &DilDegerleri() const { return fDilDegerleri; }

    // The program's folder: the executable's folder unless a folder was set (tests set one).
    static QString ProgramKlasoru();
    static void ProgramKlasoruAta(const QString &Klasor);

private:
    void SekmeDegisiyor(const QString &YeniSekme, bool &Izin);
    void OzelPaneliBosalt();
    void NavBarOgesiEkle(const QString &Baslik, QAction *Aksiyon);
    void NavBarOgeleriniSirala();
    void FormuCalismaAlaninaYerlestir(QWidget *form);
    void Yayinla(void (TVelnaForm::*bildirim)(), const QMetaObject *atlanacak = nullptr);

    QPointer<QObject> fActionList;
    TRibbonArayuzu *fRibbon = nullptr;
    TRibbonArayuzu::TSekmeDegisiyorOlayi fOncekiSekmeOlayi;
    QList<QMetaObject::Connection> fAksiyonBaglantilari;
    QPointer<QWidget> fOncekiForm;
    QPointer<QWidget> fGosterilenForm;
    QList<TDilDegeri> fDilDegerleri;
};

// ---- Through the global navigator ----

// FormBul of the global navigator's links; null without a navigator.
QWidget *ProjeFormBul(const QMetaObject *Sinif, bool YoksaOlustur);
// FormAc of the global navigator; false without a navigator.
bool ProjeFormAc(const QString &FormAdi, TVelnaFormBaglantisi *FormBaglantisi, bool Gizli, bool Modal,
                 const QMetaObject *Sinif);
void ProjeFormSinifiAc(const QMetaObject *Sinif, bool Modal);
// The open screen of that class (the navigator's, or any of the application's windows), else the one opened by its
// registered name; null when none can be opened. For screens other screens drive as a single instance.
QWidget *ProjeFormuAlVeyaAc(const QString &FormAdi, const QMetaObject *Sinif);

// The quick help's colour table with the replacements applied ("r,g,b;r,g,b": every "\redR\greenG\blueB;" of
// the first colour becomes the second). Only the first 1000 characters, where the table stands, are searched;
// an entry that is not six numbers is skipped.
QString HizliYardimRenkleriniDegistir(const QString &Metin, const QStringList &Degisimler);
