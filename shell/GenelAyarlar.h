#pragma once

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTreeWidget;
class QWidget;
class TMerkez;

// The working data folders of this computer and its two document folders, kept in YerelAyarlar.Ini (UTF-8) in
// the user's configuration folder: section "Çalışma Klasörleri" (short name = database folder|previous version's
// folder, in file order), "Varsayılanlar"/"Veri Klasörü" (the default's short name) and "Sistem Klasörleri".

struct TVeriKlasoruTanimi
{
    QString KlasorAdi;
    QString Klasor;
    QString Klasor3x;
    bool Varsayilan = false;
    bool operator==(const TVeriKlasoruTanimi &) const = default;
};

struct TGenelAyarBilgileri
{
    QList<TVeriKlasoruTanimi> Klasorler;
    QString KisiselBelgeler;
    QString OrtakBelgeler;
};

QString YerelAyarlarDosyasi();
// Another file instead (tests keep theirs in a folder of their own); empty restores the configuration folder's.
void YerelAyarlarDosyasiAta(const QString &dosya);

// A stored value split at the first "|", both parts trimmed; without "|" the whole value is the database folder.
void CalismaKlasoruDegeriniAyir(const QString &deger, QString &klasor, QString &klasor3x);

// The file's definitions; without the section "Çalışma Klasörleri" the rows the earlier version left in the
// session settings ("Oturum Ayarları"), or none.
TGenelAyarBilgileri GenelAyarlariOku(const QString &dosya = YerelAyarlarDosyasi());
// Writes the definitions and the document folders, keeping the file's other sections; false (hata says why) when
// the file cannot be written, which leaves the old file whole.
bool GenelAyarlariYaz(const TGenelAyarBilgileri &bilgiler, const QString &dosya = YerelAyarlarDosyasi(),
                      QString *hata = nullptr);

// The personal and the shared documents folders, each with a trailing "/"; set by a confirmed "GENEL AYARLAR".
extern QString KisiselBelgelerimKlasoru;
extern QString OrtakBelgelerimKlasoru;

// One definition as the dialog builds it: kind 0 the path, 1 the four address parts joined by "." then ":" and the
// path, 2 the computer name, ":" and the path.
QString VeriKlasoruBirlestir(int baglantiTuru, const QString &bilgisayarAdi, const QStringList &ip, const QString &yol);
// Why the fields do not make a usable definition (a Turkish message); empty when they do.
QString VeriKlasoruTanimiHatasi(const QString &klasorAdi, int baglantiTuru, const QString &bilgisayarAdi,
                                const QStringList &ip, const QString &yol);

struct TVeriKlasoruResult
{
    bool Result = false;
    QString KlasorAdi;
    QString Klasor;
    QString Klasor3x;
};

// "Veri Klasörü": one definition.
class TVeriKlasoruTanimi_Sanal : public QDialog
{
    Q_OBJECT
public:
    explicit TVeriKlasoruTanimi_Sanal(QWidget *parent = nullptr);
    TVeriKlasoruResult Execute(const QString &KlasorAdi, const QString &Klasor, const QString &Klasor3X);
    // The names a new or renamed definition may not take (the other rows').
    QStringList KullanilanAdlar;

    QLineEdit *aKlasorAdi = nullptr;
    QRadioButton *rbTur[3] = {};
    QLineEdit *aBilgisayarAdi = nullptr;
    QLineEdit *aIp[4] = {};
    QLineEdit *aKlasor = nullptr;
    QLineEdit *aKlasor3x = nullptr;
    QPushButton *btnKlasor = nullptr;
    QPushButton *btnTamam = nullptr;
    QPushButton *btnIptal = nullptr;
    int BaglantiTuru() const;
    void BaglantiTuruAta(int tur);

    void accept() override;

private:
    QButtonGroup *fTurler = nullptr;
    QWidget *fBilgisayarSatiri = nullptr;
    QWidget *fIpSatiri = nullptr;
};

// "GENEL AYARLAR".
class TGenelAyarlar : public QDialog
{
    Q_OBJECT
public:
    explicit TGenelAyarlar(QWidget *parent = nullptr);
    // Loads the file (every time it is shown), shows the dialog modally; true when confirmed with "Tamam".
    bool Goster();
    bool Onaylandi = false;

    QTreeWidget *Liste = nullptr;
    QLabel *lblBos = nullptr;
    QPushButton *btnEkle = nullptr;
    QPushButton *btnDuzenle = nullptr;
    QPushButton *btnSil = nullptr;
    QPushButton *btnVarsayilan = nullptr;
    QLineEdit *aKisiselBelgeler = nullptr;
    QLineEdit *aOrtakBelgeler = nullptr;
    QPushButton *btnTamam = nullptr;
    QPushButton *btnIptal = nullptr;

    void Yukle();
    bool Kaydet();
    TGenelAyarBilgileri Bilgiler() const;
    void btnEkleClick();
    void btnDuzenleClick();
    void btnSilClick();
    void btnVarsayilanClick();
    void accept() override;

private:
    void satirEkle(const TVeriKlasoruTanimi &t);
    void satirYaz(int satir, const TVeriKlasoruTanimi &t);
    void dugmeleriAyarla();
    QStringList digerAdlar(int haric) const;
};

// Creates "GENEL AYARLAR" on first use and shows it; true when confirmed.
bool GenelAyarlariGoster();

// The general-settings command of the main window ("Genel Ayarlar" in the ribbon's "Ana Sayfa" group).
void GenelAyarlarKomutunuBagla(TMerkez *merkez);
