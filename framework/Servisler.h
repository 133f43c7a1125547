#pragma once

#include <QtGlobal>

#include <exception>
#include <functional>

class QAbstractItemView;
class QKeySequence;
class QObject;
class QString;
class QWidget;
class TIslem;
class TPelorinForm;
class TVelnaForm;
class TvxFilterHesapKodu;
class TvxFilterHesapKoduProperties;
class TvxFilterKimlikNo;
class TvxFilterKimlikNoProperties;
struct TKayitGunluguBilgisi;
struct TRaporYazdirmaIstegi;
struct TvxFirmaBilgisi;
struct VxHesapPlaniHesapBilgisi;
struct VxKimlikNoBilgisi;
enum TKullanilanKomut : int;
enum TvxDugmeIslem : quint8;

// The look-ups' account and identity services (vxHesapKoduArama.h).
using THesapBilgisiOlayi =
    std::function<void(const QString &Kod, const QString &FirmaKodu, int Yil, VxHesapPlaniHesapBilgisi &Bilgi)>;
using THesapPlaniBaglaOlayi = std::function<void(TvxFilterHesapKoduProperties *Properties)>;

// The framework's own answers, which the members below start with.
void VarsayilanDevamEdilebilirHata(const std::exception &hata);
// a line edit with a validator and a spin box must hold acceptable input
bool VarsayilanEditorDegeriGecerliMi(QWidget *kontrol);
// the framework editors' check (an invalid typed date or an incomplete telephone number, or an invalid date on
// the editor's screen), then the one above
bool CerceveEditoruDegeriGecerliMi(QWidget *kontrol);
// the dimming overlay over the main window
void VarsayilanModalKarartma(bool goster);

// What the framework needs of the main window, the reference-data module and the rest of the program above it.
// The shell fills it once at start-up (shell/Kancalar.cpp, with the main window's and the data modules' own
// bindings); a member left empty keeps the fallback its caller names.
struct TFrameworkServisleri
{
    // The main window's keyboard short cut of a button's operation; empty: the button shows none.
    std::function<QKeySequence(TvxDugmeIslem Islem)> DugmeIslemiKisayolu;
    // The main window's notice that a base form was shown (true) or hidden (false).
    std::function<void(TPelorinForm *form, bool gorunur)> TemelFormGorunurlukOlayi;
    // The style sheet of a new screen's grid view without one of its own; empty (or an empty answer): none.
    std::function<QString(QAbstractItemView *gorunum)> VarsayilanGridStili;
    // Asked before every command of a controller: the user's rights decide, and it tells the user why when it
    // answers false. Empty: every command is allowed.
    std::function<bool(TVelnaForm *form, TKullanilanKomut komut)> KomutYetkisiVarMi;
    // An operation started, ended, reported progress (text and position, or the position alone): the main
    // window's busy display.
    std::function<void(TIslem *Islem)> IslemBasladiOlayi;
    std::function<void(TIslem *Islem)> IslemBittiOlayi;
    std::function<void(TIslem *Islem, const QString &Aciklama, double Pozisyon)> IslemIlerlemeOlayi;
    std::function<void(TIslem *Islem, double Value)> IslemIlerlemeSayisiOlayi;
    // The activity-log row of an operation's save, print or delete.
    std::function<void(TKayitGunluguBilgisi &KayitBilgisi)> KayitGunluguOlayi;
    // The continuable error dialog for an exception of a perform step; from the start the framework message box.
    std::function<void(const std::exception &hata)> DevamEdilebilirHataOlayi = VarsayilanDevamEdilebilirHata;
    // Whether the focused editor (the one the user sees) holds a valid value before an operation starts.
    std::function<bool(QWidget *kontrol)> EditorDegeriGecerliMi = CerceveEditoruDegeriGecerliMi;
    // The print-preview component's report printing; empty: printing does nothing.
    std::function<void(const TRaporYazdirmaIstegi &Istek)> RaporYazdirmaOlayi;
    // Shows (true) or hides (false) the dimming overlay over the main window.
    std::function<void(bool goster)> ModalKarartmaOlayi = VarsayilanModalKarartma;
    // Where an exception that reached the event loop is shown (the shell's error dialog); empty: the message box
    // "HATA !".
    std::function<void(const std::exception &hata)> UygulamaHatasiOlayi;
    // The current firm's code and working year for the record binding; empty: an empty code and year 0.
    std::function<void(TvxFirmaBilgisi &Bilgi)> FirmaBilgisiAl;
    // The ledger's and the operating book's account by code, for the account look-ups.
    THesapBilgisiOlayi MuhasebeHesapBilgisiOlayi;
    THesapBilgisiOlayi IsletmeHesapBilgisiOlayi;
    // Binds an account look-up's list to the ledger's or the operating book's chart.
    THesapPlaniBaglaOlayi MuhasebeHesapPlaniBaglaOlayi;
    THesapPlaniBaglaOlayi IsletmeHesapPlaniBaglaOlayi;
    // The current account of a tax or identity number, and the identity look-up's list.
    std::function<void(const QString &KimlikNo, VxKimlikNoBilgisi &Bilgi)> KimlikNoBilgisiOlayi;
    std::function<void(TvxFilterKimlikNoProperties *Properties)> KimlikNoListesiBaglaOlayi;
    // Opens a new account from an account look-up; may change the code to the one the account got.
    std::function<bool(TvxFilterHesapKodu *Sender, QString &HesapKodu)> YeniHesapAcOlayi;
    // Opens the current account card of an identity number.
    std::function<bool(QObject *Sender, const QString &KimlikNo)> KimlikNoKartiAcOlayi;
    // The buttons of the account and identity look-ups.
    std::function<void(TvxFilterHesapKodu *Sender, int ButtonIndex, int Secenek)> HesapKoduDugmeOlayi;
    std::function<void(TvxFilterKimlikNo *Sender, int ButtonIndex, int Secenek)> KimlikNoDugmeOlayi;
};

inline TFrameworkServisleri &FrameworkServisleri()
{
    static TFrameworkServisleri servisler;
    return servisler;
}
