#pragma once

// The print preview and the single print entry of the program. A screen calls RaporuYazdir with its
// variable-filling callback, the sharing kind, the design file name, the title and the control to print; the
// preview loads the design (or the user's default variant of it), fills the fixed variables, lets the callback
// bind data and variables through AktifRaporAl(), prepares the pages and shows them in the main window's print
// tab. Printing, file output and e-mail happen only when the user asks for them in the preview.
//
// The main window is above this library: it gives the widget the preview lives in (OnizlemeAlaniAta) and the
// service that brings its print tab to front (OnizlemeServisleri().OnizlemeSekmesiniGoster).

#include "common/Cevirmeler_Adres.h"
#include "components/rapor/cikti/RaporCiktilari.h"
#include "components/rapor/frxcxReport.h"
#include "components/rapor/onizleme/Onizleme.h"
#include "components/rapor/onizleme/RaporTasarimlari.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class QAbstractItemView;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QSpinBox;
class QToolButton;

namespace Rapor {

using TRaporDegiskenleriniDoldurProc = std::function<void()>;

class TBaskiOnIzleme : public QWidget
{
    Q_OBJECT
public:
    explicit TBaskiOnIzleme(QWidget *parent = nullptr);
    ~TBaskiOnIzleme() override;

    // ---- The print request ----
    // False when the request printed nothing: a design name the check refuses (with a message), or no pages.
    // An error while loading or preparing (a damaged design) reaches the caller.
    bool RaporYazdir(TRaporDegiskenleriniDoldurProc DegiskenleriDoldurProc, TRaporPaylasimTuru RaporPaylasimTuru,
                     const QString &RaporDosyaAdi, const QString &RaporAdi, QAbstractItemView *cxControl,
                     TOnizleme *Preview = nullptr, const QString &FirmaKodu = {}, const QString &KullaniciKodu = {},
                     bool SonRaporuTemizle = true);
    // For a screen that lays out its own pages on AktifRapor(): the stored request is forgotten (its design, its
    // design list, control, callback and pages), so that no command of the preview brings an earlier screen's
    // report back; the new request is titled Baslik. Returns the emptied report.
    TfrxcxReport *KendiSayfalariIcinHazirla(const QString &Baslik);
    // Shows the report's prepared pages (none: an empty preview); the print tab comes to front when there are some.
    void HazirSayfalariGoster();
    // Stores the request and loads its design; false for a refused design name.
    bool RaporHazirla(TRaporPaylasimTuru RaporPaylasimTuru, const QString &RaporDosyaAdi, const QString &RaporAdi,
                      QAbstractItemView *cxControl, const QString &FirmaKodu, const QString &KullaniciKodu,
                      bool SonRaporuTemizle);
    // Loads the chosen design (TasarimDegisti: the one selected in the design list; else the default one) and
    // runs the callback; with TasarimDegisti also prepares and shows the pages.
    bool RaporuHazirla(bool TasarimDegisti, bool SonRaporuTemizle);
    // The thirteen variables of the firm and the user and the firm's pictures.
    void SabitDegiskenleriHazirla();
    void OnIzlemeKontrolleriniAyarla();
    // Brings the print tab to front; without one, says so.
    void CiktiyiGoster();

    TfrxcxReport *AktifRapor() const { return fRapor; }
    TOnizleme *fPreview = nullptr;

    // The request as stored.
    QString RaporDosyaAdi, RaporAdi, FirmaKodu, KullaniciKodu;
    TRaporPaylasimTuru RaporPaylasimTuru = rptProgram;
    QPointer<QAbstractItemView> cxControl;
    TRaporDegiskenleriniDoldurProc fDegiskenleriDoldurProc;
    // The widget the preview sits in (the print tab); set by OnizlemeAlaniAta.
    QPointer<QWidget> fBackStageTab;
    const TRaporAdi &Rapor() const { return fRaporAdi; }
    QString OnEk() const;

    // ---- Designs ----
    void TasarimListesiniHazirla();
    // The path of the design selected in the list; empty when none.
    QString SeciliTasarimYolu() const;
    bool StandartTasarimSecili() const;
    // Selects the item of the path (no item: nothing) and loads it as a changed design.
    bool TasarimSec(const QString &Yol);
    // The menu commands without their questions, as the menu runs them after the user agreed.
    bool YeniKopyaOlustur(const QString &Ad);
    bool TasarimSil();
    void VarsayilanOlarakBelirle();
    bool TasarimiPaylas(TVeritabani *Vt = nullptr);
    int PaylasilanTasarimlariYukle(TVeritabani *Vt = nullptr);
    // The menu commands as the user runs them (questions and messages included).
    void YeniKopyaKomutu();
    void TasarimiDuzenleKomutu();
    void TasarimSilKomutu();
    void VarsayilanTasarimKomutu();
    void TasarimPaylasKomutu();
    void PaylasilanlariYukleKomutu();
    QMenu *TasarimMenusu() const { return fTasarimMenusu; }

    // ---- Print settings ----
    void BaskiAyarlariniYukle();
    void BaskiAyarlariniKaydet();
    TBaskiAyarlari BaskiAyarlari() const;

    // ---- Output ----
    // The report's print options from the controls.
    TYazdirmaSecenekleri YazdirmaSecenekleri() const;
    // The page list of the page-range choice ("" for every page).
    QString SayfaNumaralari() const;
    bool Yazdir(QString *Hata = nullptr);
    // Writes the prepared pages (the page range honoured) into the file; the format by its extension.
    bool DosyayaKaydet(const QString &DosyaAdi, QString *Hata = nullptr);
    void PostaAlicilariTemizle();
    // A blank address adds nothing; the first recipient of the list is checked, later ones are not.
    void PostaAlicisiEkle(const QString &EPosta, const QString &AdiSoyadi, const QString &FirmaUnvani = {});
    // The recipients with their check marks.
    std::vector<TEPostaAlicisi> PostaAlicilari() const;
    bool EPostaylaGonder(QString *Hata = nullptr);
    // Paper, orientation and margins of every design page (or of the control printout), then prepared again.
    void SayfaYapisiUygula(const TTasarimSayfasi &Ornek);
    void SayfaYapisiKomutu();
    // The zoom box's text applied ("%150", "Sayfa Genişliği", "Tüm Sayfa").
    void ZoomMetniUygula(const QString &Metin);

    // Controls, named as the form names them.
    QComboBox *aYaziciListesi = nullptr;
    QToolButton *btnYaziciOzellikleri = nullptr;
    QComboBox *aTasarim = nullptr;
    QToolButton *btnTasarim = nullptr;
    QComboBox *aSayfaAraligi = nullptr;
    QLabel *lblSayfalar = nullptr;
    QLineEdit *aSayfaAraligiNumaralar = nullptr;
    QComboBox *aHarmanla = nullptr;
    QComboBox *aDuplex = nullptr;
    QComboBox *aSayfaTipi = nullptr;
    QLabel *cxLabel1 = nullptr;
    QComboBox *aExport = nullptr;
    QPushButton *aDosyaKaydet = nullptr;
    QPushButton *ePostaGonder = nullptr;
    QListWidget *aGonderilecekKisiler = nullptr;
    QLabel *lblAlicilar = nullptr;
    QPushButton *btnYazdir = nullptr;
    QSpinBox *aKopyaSayisi = nullptr;
    QComboBox *aZoom = nullptr;
    QLineEdit *aSayfa = nullptr;
    QLabel *aSayfaSayisi = nullptr;

private:
    void arayuzuKur();
    void zoomKutusunuGoster();
    void sayfaKutusunuGoster(int sayfa);
    void yaziciyiSec(const QString &ad);
    void tasarimDegisti();
    void hazirlaVeGoster(bool SonRaporuTemizle);
    // The variables of the design around a printed control, and its period line shown only with a period.
    void kontrolTasarimiDegiskenleri();
    void donemSatiriniAyarla();
    void kontrolYazicisiniKur();
    void yukle(const QString &Yol);

    TfrxcxReport *fRapor = nullptr;
    TBilesenYazicisi *fBilesenYazicisi = nullptr;
    bool fKontrolTasarimi = false;
    TOnizleme *fHedefOnizleme = nullptr;
    TRaporAdi fRaporAdi;
    QMenu *fTasarimMenusu = nullptr;
    bool fSinyalTut = false;
};

// The program-wide preview: created in Alan (the print tab's page, laid out to fill it) the first time;
// nullptr destroys it. Returns the preview.
TBaskiOnIzleme *OnizlemeAlaniAta(QWidget *Alan);
// The same page given ahead: the preview is built there the first time BaskiOnIzleme() (or a print request)
// asks for it, since most sessions print late or never and the preview is heavy to build. Alan nullptr destroys
// it as OnizlemeAlaniAta does.
void OnizlemeAlaniBelirle(QWidget *Alan);
// The program-wide preview, built in the page given by OnizlemeAlaniBelirle when it is not there yet; nullptr
// when no page was given.
TBaskiOnIzleme *BaskiOnIzleme();
// Whether the program-wide preview has been built (asking BaskiOnIzleme() would build it).
bool BaskiOnIzlemeOlusturuldu();
// A preview of its own inside a tab page of a screen.
TBaskiOnIzleme *BaskiOnIzlemeOlustur(QWidget *Sekme);

// The single print entry: RaporYazdir of the program-wide preview (built first when only its page was given);
// nothing while there is none.
bool RaporuYazdir(TRaporDegiskenleriniDoldurProc DegiskenleriDoldurProc, TRaporPaylasimTuru RaporPaylasimTuru,
                  const QString &RaporDosyaAdi, const QString &RaporAdi = {}, QAbstractItemView *cxControl = nullptr,
                  TOnizleme *Preview = nullptr, const QString &FirmaKodu = {}, const QString &KullaniciKodu = {},
                  bool SonRaporuTemizle = true);
// The report of the program-wide preview, the preview built first like BaskiOnIzleme() (nullptr when it has no
// page).
TfrxcxReport *AktifRaporAl();

// The design a control is printed into when the request has none: A4 (landscape with Yatay), the title (the
// variable "RaporAdi") on the first page, the firm ("FirmaUnvani"), the period ("RaporTarihi", its line shown only
// when a period is given) and the day of the print at the top of every page, and the page numbers at its foot.
TRaporTasarimi KontrolTasarimi(bool Yatay);

// The contact line of the fixed variable "FirmaIletisimTam".
QString FirmaIletisimMetni(const TTelefonNo &Tel1, const TTelefonNo &Tel2, const TTelefonNo &Faks,
                           const QString &EPosta);

} // namespace Rapor
