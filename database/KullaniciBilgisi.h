#pragma once

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// The user who is logged in. One process-wide record, AktifKullanici, exists from start-up (empty, user ID -1);
// the login fills it and every screen reads it.
class TKullaniciBilgisi
{
public:
    TKullaniciBilgisi() = default;

    // The user's photograph, loaded from the FOTOGRAF blob of the user row.
    const QImage &Resim() const { return fResim; }
    void SetResim(const QImage &resim) { fResim = resim; }
    // True when the picture has a width or a height above 0.
    bool ResimDolu() const { return fResim.width() > 0 || fResim.height() > 0; }

    // Names of the user groups the user belongs to, and those of them marked as calendar groups.
    QStringList &UyeOlduguKullaniciGruplari() { return fUyeOlduguKullaniciGruplari; }
    const QStringList &UyeOlduguKullaniciGruplari() const { return fUyeOlduguKullaniciGruplari; }
    QStringList &UyeOlduguTakvimGruplari() { return fUyeOlduguTakvimGruplari; }
    const QStringList &UyeOlduguTakvimGruplari() const { return fUyeOlduguTakvimGruplari; }

    // The IDs of the user's groups for the IN list of the content-rights join. Kept as numbers so that the SQL
    // text can only ever hold whole numbers; the login does not fill them, so the join uses the user ID alone.
    QList<qint32> UyeOlduguGrupIDleri;
    // "3,2,1": the IDs above, comma-separated; empty without groups.
    QString UyeOlduguGrupIDleriSQLMetni() const;

    // Empty when no user is logged in.
    QString KullaniciKodu;
    QString AdiSoyadi;
    QString YetkiGrupKodu;
    // The login does not fill it.
    qint32 YetkiGrupID = 0;
    // -1 when no user is logged in.
    qint32 KullaniciID = -1;
    // The password as stored in the user row (common/ParolaOzeti.h).
    QString Parola;
    // Display name of the chosen data folder, and the database file name of the connection.
    QString VeriTabaniAdi;
    QString VeriTabani;

    // Back to the state before any login.
    void Temizle() { *this = TKullaniciBilgisi(); }

private:
    QImage fResim;
    QStringList fUyeOlduguKullaniciGruplari;
    QStringList fUyeOlduguTakvimGruplari;
};

// The logged-in user of this process.
extern TKullaniciBilgisi AktifKullanici;

// The administrator's right: the user "yönetici" or a member of the group "Yöneticiler" (Turkish case folded).
// The administrator-only tools (the database console, the developer switch) ask this.
bool YoneticiKullaniciMi(const TKullaniciBilgisi &kullanici);

// Refills the user's two group lists from the memberships of the user code (Turkish upper case compared): every
// group, and those marked as calendar groups also in the calendar list. Database errors reach the caller.
void KullaniciGruplariSorgusu(TKullaniciBilgisi &kullanici);

// The last firm, year, month, employee, cash register and screen a user worked on, stored in the user row.
struct TSonCalisilanBilgisi
{
    quint16 SonCalisilanYil = 0;
    quint16 SonCalisilanAy = 0;
    QString SonCalisilanFirmaKodu;
    qint32 SonCalisilanPersonelID = -1;
    QString SonCalisilanYazarKasaKodu;
    QString SonCalisilanEkranAdi;
};

// The user-record fill the login calls, on the default schema component. With varsayilanlariOlustur it first
// makes sure that the reference-number row, the administrator user "yönetici" (password yoneticiParolasi, an
// installation setting, stored salted; none when empty) and the group "Yöneticiler" with its membership exist.
// Then it reads the YON_KULLANICILAR row of kullaniciKodu into kullanici and sonCalisilan, with the user's groups,
// and answers true. Without such a row both are reset (user ID -1, name "Kullanıcı", no picture, no groups) and the
// answer is false. YetkiGrupID and the group IDs are not touched. Database errors reach the caller.
bool YoneticiKullanicisiEkle(TKullaniciBilgisi &kullanici, TSonCalisilanBilgisi &sonCalisilan,
                             const QString &kullaniciKodu, bool varsayilanlariOlustur,
                             const QString &yoneticiParolasi = QString());
