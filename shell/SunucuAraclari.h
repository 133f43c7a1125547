#pragma once

#include <QString>

#include <functional>

class QDateTime;
class QTabWidget;
class TSplash;

// The database server tools live on the login form and the repairs on the backstage "Bakım" tab; neither opens
// through the navigator, so nothing is registered here.
void SunucuAraclariniKaydet();

// ---- Settings of the installation (group "Sunucu Araçları" of the session settings) ----

// The systemd unit of a local Firebird server; empty: the program neither starts nor stops a server.
QString SunucuBirimi();
// The server's "firebird.conf".
QString SunucuYapilandirmaDosyasi();
// The address-echo page that tells this machine's outer address; empty: not asked.
QString DisIpAdresi();
// The outer address the page answers; "Tespit edilemedi" when it cannot be reached or answers anything but one
// address.
QString DisIpOgren(const QString &adres);

// ---- The server ----

// The database of the data folder can be reached: the embedded engine of a plain path always, a server when it
// answers on its port.
bool SunucuCalisiyor(const QString &veriKlasoru);
// Starts or stops the configured unit through systemctl; false without a unit or when systemctl fails.
bool SunucuyuBaslat();
bool SunucuyuDurdur();

// The remote port of a "firebird.conf": 3050 when the file or its line is missing or the value is no number;
// the first line naming it decides, even commented out.
int RemoteServicePortOku(const QString &dosya);
// Writes "RemoteServicePort = <port>" over that first line (a commented one becomes active); false when the file
// or the line is missing, the port is not above 0 or the file cannot be saved.
bool RemoteServicePortYaz(const QString &dosya, int port);

// ---- The system page ----

// "Toplam n MB (%f Boş)", above 2000 MB in gigabytes; yuk is the percentage of memory in use.
QString HafizaMetni(qint64 toplamMB, int yuk);
// The memory text from the contents of /proc/meminfo; "Tespit edilemedi" when it has no total.
QString HafizaMetniOku(const QString &meminfo);
// "<model> - <kind> - [n Çekirdek]" from the contents of /proc/cpuinfo; a separator only after a part.
QString IslemciMetni(const QString &cpuinfo);
// The operating system with its word size.
QString IsletimSistemiMetni();

// ---- Whole-database backup and restore through the engine's service manager ----

// The Turkish text of one output line of the backup or restore service.
QString YedekSatiriniCevir(const QString &satir);

// The backup file of a moment in the folder (which ends with "/").
QString TamYedekDosyaAdi(const QString &klasor, const QDateTime &an);

struct TYedekSonucu
{
    bool Tamam = false;
    bool Iptal = false;
    QString Hata;   // the reason, Turkish, with the engine's text
    QString Eskisi; // a restore's kept file of the replaced database; empty when there was none
};

// Backs the database up into hedef (on the server's side for a server), each output line to satirGeldi. When
// iptalMi answers true after a line, the rest of the output is passed over and the unfinished file removed: the
// result is Iptal. The file appears under its name only once it is whole.
TYedekSonucu TamYedekAl(const QString &veritabani, const QString &hedef,
                        const std::function<void(const QString &)> &satirGeldi,
                        const std::function<bool()> &iptalMi = {});
// Restores the backup in the database's place as VeritabaniniGeriYukle does, the program's schema and data version
// being what the restored database is checked against: restored beside it and put in its place only when it is a
// whole database of this program; the old one is kept beside it ("<name>_GeriYuklemeOncesi_<time>.FDB", on a
// server a backup of it as ".FBK"). Nobody may be attached to the database.
TYedekSonucu TamYedektenGeriYukle(const QString &yedek, const QString &veritabani,
                                  const std::function<void(const QString &)> &satirGeldi);

// The login form's pages "&Sunucu", "Sist&em" and "&Yedekleme".
void SunucuSayfalariniEkle(TSplash *giris, QTabWidget *sekmeler);
