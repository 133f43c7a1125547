#pragma once

#include <QDate>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QWidget>

class QLabel;
class QGroupBox;
class QPushButton;
class QThread;
class QTreeWidget;
class TMerkez;

// The program versions the maker's update page lists, newest first, down to the running one.

struct TSonDegisiklikBilgisi
{
    QString fVersiyon;
    QDate fVersiyonTarihi; // null when the page gives none
    QStringList fSatirlar;
    // The entry's setup package as the page names it ("<paket>"), empty when none; the package's SHA-256 is
    // published beside it in the file of the same name followed by ".sha256".
    QString fPaket;
};

class TSonDegisiklikListesi
{
public:
    int Count() const { return int(fOgeler.size()); }
    const TSonDegisiklikBilgisi &operator[](int i) const { return fOgeler.at(i); }
    TSonDegisiklikBilgisi &operator[](int i) { return fOgeler[i]; }
    TSonDegisiklikBilgisi &Add()
    {
        fOgeler.append(TSonDegisiklikBilgisi());
        return fOgeler.last();
    }
    void Clear() { fOgeler.clear(); }
    QList<TSonDegisiklikBilgisi> fOgeler;
};

// Written only on the user-interface thread.
extern TSonDegisiklikListesi SonDegisiklikListesi;

// a, b, c and d written with 3, 3, 5 and 5 digits, read as one number: 4, 19, 0, 9 give 40190000000009.
qint64 VersiyonSayisi(int a, int b, int c, int d);
// "x.y.z" as VersiyonSayisi(x, y, 0, z); missing or unreadable parts count 0.
qint64 VersiyonMetniSayisi(const QString &metin);
// "dd.mm.yyyy"; false for an impossible date (tarih null), true with a null date for fewer than three parts.
bool VersiyonTarihiCevir(const QString &metin, QDate &tarih);
int VersiyonMajor();
int VersiyonMinor();
int VersiyonBuild();
// The running program's comparable number.
qint64 CalisanVersiyonSayisi();

// The entries of the page not older than the running number, in page order.
QList<TSonDegisiklikBilgisi> GuncellemeSayfasiniAyristir(const QString &sayfa, qint64 calisan);

// The update server's base address (a session setting "Güncelleme/Sunucu Adresi"); empty turns the checks off.
QString GuncellemeSunucusu();
void GuncellemeSunucusuAta(const QString &adres);
// The page's address on the server; empty without a server.
QUrl GuncellemeSayfasiAdresi();

// How the last fetch ended.
enum TSurumKontrolSonucu : quint8 { skBasarili, skKapali, skBaglantiYok, skHata };
// Refills SonDegisiklikListesi from the page on this thread (the list is left as it was when it fails).
TSurumKontrolSonucu SonDegisiklikleriAl(QString *hata = nullptr);

// The start-up check: the page is read on a worker thread; back on this thread the list is refilled and, when it
// holds a newer version than the running one, the main window's new-version timer is started. The thread, or null
// when the check is off.
QThread *SurumKontroluBaslat(TMerkez *merkez);
// The new-version alert (the timer's tick): the newest entry's version, date and change lines.
void SurumIkaziniGoster(TMerkez *merkez);

// "Yazılım Güncelleme": the list of versions and the download of the newest one's package. The package is
// checked against its published SHA-256 and kept for the package manager; it is never run from here.
class TYazilimGuncelleme_Sanal : public QWidget
{
    Q_OBJECT
public:
    explicit TYazilimGuncelleme_Sanal(QWidget *parent = nullptr);
    // Embedded: fills the backstage page. Otherwise reads the page first and shows a modal dialog. True when a
    // package was downloaded and verified.
    bool Execute(bool Gomulu);
    void ListeyiDoldur();
    void MenuDugme14Basildi();
    void MenuDugme2Basildi();

    QLabel *cxLabel5 = nullptr;
    QTreeWidget *Liste = nullptr;
    QPushButton *MenuDugme14 = nullptr;
    QPushButton *MenuDugme2 = nullptr;
    QGroupBox *lyGuncellemeDurumu = nullptr;
    QLabel *lblDurum = nullptr;
    bool fUygulamaMenusunden = false;
    // The downloaded package; removed again when it fails the check.
    QString IndirilenPaket;
    int Tag = 0;

private:
    bool paketiIndir(const TSonDegisiklikBilgisi &surum);
    QPointer<class QDialog> fDiyalog;
};

// The one update screen, created on first use.
TYazilimGuncelleme_Sanal *YazilimGuncellemeFormu();

// The main window's update page, command and start-up check.
void SurumKontroluBagla(TMerkez *merkez);
