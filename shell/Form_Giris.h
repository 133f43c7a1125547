#pragma once

#include <QDialog>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QToolButton;

namespace Ui {
class TSplash;
} // namespace Ui

// ---- Process-wide values of the login ----

// The working folder (writable, ends with "/") and its sub-folders; nothing is created here.
extern QString CalismaKlasoru;
extern QString YedekKlasoru;
extern QString EBeyannameKlasoru;
extern QString EArsivKlasoru;
// Set when the login form closes: a running import of the previous version's data stops.
extern bool VeriAktarimiDurdur;
// The program's data version is 115: the schema designer does not report shortened columns.
extern bool AlanKisaltmaUyarisiKapali;

// The default working folder: the user's application data folder + "/Veri".
QString VarsayilanVeriKlasoru();
// The data folder the login form chooses when it opens (ends with "/").
QString BaslangicVeriKlasoru();

// Loads the user by number (with the default records made sure of; the number found whatever its letter case,
// Turkish folding) and checks the password as typed against the stored value (common/ParolaOzeti.h); an older
// unsalted digest that let the user in is stored salted from then on. Fills the logged-in user and the
// last-worked record either way.
bool KullaniciDogrula(const QString &KullaniciNo, const QString &Parola);
// The logged-in user's rights into the rights tree (the tree and its catalogue are made when missing, the first
// time a login needs them): the administrator has every right, a user without a rights group none.
void YetkiGrubuDegerleriniYukle();
// The user's regional settings onto the program's formats, unless the system's are kept.
void BolgeselAyarlariUygula();

// The administrator "yönetici" exists without a password digest: nobody could log in as administrator yet.
bool YoneticiParolasiBos();
// Stores the password for "yönetici", salted; false when nothing was written.
bool YoneticiParolasiAta(const QString &Parola);

// The question for the first administrator's password: the password twice.
class TYoneticiParolasiFormu : public QDialog
{
    Q_OBJECT
public:
    explicit TYoneticiParolasiFormu(QWidget *parent = nullptr);
    QLineEdit *edParola = nullptr;
    QLineEdit *edParolaTekrar = nullptr;
    QPushButton *btnTamam = nullptr;
    QPushButton *btnIptal = nullptr;

protected:
    // Enter moves from the first field to the second and confirms on the second.
    bool eventFilter(QObject *nesne, QEvent *olay) override;
};

// The login form: the working location, the user number, the password and "Beni hatırla". The main window
// embeds it in login mode; the login runs the start-up stages that turn the window into the working one.
class TSplash : public QWidget
{
    Q_OBJECT
public:
    explicit TSplash(QWidget *parent = nullptr);
    ~TSplash() override;

    QComboBox *cKonumlar = nullptr;
    QToolButton *btnKlasorSec = nullptr;
    QLineEdit *Edit1 = nullptr;
    QLineEdit *Edit2_NM = nullptr;
    QCheckBox *cHatirla = nullptr;
    QPushButton *btnGiris = nullptr;
    QPushButton *btnKapat = nullptr;
    QPushButton *btnAyarlar = nullptr;
    QPushButton *aPelorin3VerileriniAktar = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Image1 = nullptr;
    QProgressBar *cxProgressBar1 = nullptr;
    QProgressBar *dxActivityIndicator1 = nullptr;
    QTabWidget *cxPageControl1 = nullptr;
    QWidget *tabOturumAc = nullptr;
    QWidget *pnlDugmeler = nullptr;

    bool Yedekleniyor = false;
    bool YedeklemeIptalEdildi = false;
    quint32 SonProgressZaman = 0;
    bool fPelorin3VerileriniAktar = false;

    // How the last press of "&Giriş" ended.
    enum TGirisSonucu : quint8 {
        gsYok,
        gsBasarili,
        gsBaglantiYok,       // "Veritabanı bağlantısı kurulamıyor !": the form stays disabled
        gsGecersizKullanici, // "OTURUM AÇILAMADI": the program ends
        gsYetkisiz,          // "YETKİSİZ KULLANICI": the program ends
        gsGuncellemeHatasi,  // the connection step failed: the program ends
        gsHata,              // a database error broke the login off: the form is usable again
        gsKlasorYok,         // a remembered data folder is not there and no new one was wanted: the form is usable
        gsBaskaProgramdaAcik // another program has the database open: said so, the form is usable
    };
    TGirisSonucu GirisSonucu = gsYok;

    // Shows the form; with the switch "ZIPLA" presses "&Giriş" at once. The database of the chosen location is
    // made ready just after (first start: created with its default records; an administrator without a password
    // is asked for one).
    void Open();
    void Durum(const QString &Metin, bool PM);
    void IlerlemeBasladi(bool Belirsiz, double Maksimum);
    void Ilerle(bool HemenUygula, double Pozisyon);
    void IlerlemeBitti();
    void GuncellemeProc(int Max, int Progress, const QString &Aciklama);
    // The user number and "Hatırla" to the session settings, the password to the desktop's secret store only.
    void GirisBilgileriniHatirla();
    void VeriKlasorleriniAyarla();
    void AcilisAsamalariniCalistir();
    void BicimleriHazirla();

    // ---- Working locations ----

    // Adds a location (name shown, data folder, image 0 local or 1 network) unless its folder is listed.
    int KonumEkle(const QString &Adi, const QString &Klasor, int Resim);
    // The data folder of the chosen location, ending with "/".
    QString SeciliKlasor() const;
    // Opens the chosen location's database, creating it on first use, and asks for the first administrator's
    // password when none is set. False when the database could not be opened.
    bool VeritabaniniHazirla();
    // A missing data folder that the settings remember (a share not mounted) is made only when the user confirms
    // a new database there; any other missing folder is made at once. False when the user would rather choose
    // another location.
    bool VeriKlasoruHazirla(const QString &klasor);
    // The first administrator's password, asked until two equal, non-empty entries are given or the question is
    // cancelled; true when one was stored.
    bool IlkYoneticiParolasiniSor();

    // Tests: chooses the folder the "..." button would ask for (an empty answer is a cancelled dialog).
    using TKlasorSecici = std::function<QString()>;
    static void KlasorSeciciAta(TKlasorSecici secici);

public Q_SLOTS:
    void btnGirisClick();
    // "Pelorin 3 Veri Aktarımı" (also the switch "@VerileriAktar"): asked and checked, then a login as the
    // administrator that re-creates the database and imports the previous version's data into it.
    void aPelorin3VerileriniAktarClick();
    void btnKapatClick();
    void btnKlasorSecClick();

protected:
    void keyPressEvent(QKeyEvent *olay) override;
    void closeEvent(QCloseEvent *olay) override;
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    void girisYap();
    bool VeritabaninaBaglanVeGuncelle(bool ilkAcilisBasarisiz);
    void GirisKontrolleriniGizle(bool gizle);
    void HatirlananGirisiOku();
    void KonumlariDoldur();
    void AnaPencereyiKapat();

    std::unique_ptr<Ui::TSplash> ui;
    QString fHazirlananKlasor;
    // The notice hooks as they were before this form took them.
    std::function<void(const QString &)> fOncekiDurumBildir, fOncekiGocDurumu;
    std::function<void(bool)> fOncekiGocMesguliyeti;
};

// The login form while it exists.
extern TSplash *Splash;
// A status line on the login form when it exists; nothing otherwise.
void DurumBildir(const QString &Metin);
