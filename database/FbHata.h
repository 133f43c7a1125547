#pragma once

#include <QList>
#include <QString>
#include <functional>
#include <stdexcept>

// The failures a user meets often enough to be told in plain words what happened and what to do.
enum class TVtHataTuru {
    Diger,
    DosyaYok,
    VeritabaniDegil,
    DosyaBozuk,
    BaskaProgramdaAcik,
    YanlisParola,
    SunucuYok,
    KilitCakismasi,
    DiskDolu,
    ErisimYok
};

// A database error: the server's SQLCODE, the GDS codes of the status vector and the text.
class TVeritabaniHatasi : public std::runtime_error
{
public:
    explicit TVeritabaniHatasi(const QString &mesaj, int sqlCode = 0, QList<qint64> gdsKodlari = {});

    const QString &Mesaj() const { return fMesaj; }
    int SQLCode() const { return fSqlCode; }
    const QList<qint64> &GDSKodlari() const { return fGdsKodlari; }
    // The first GDS code: what FIBPlus called the IB error code.
    qint64 IBErrorCode() const { return fGdsKodlari.isEmpty() ? 0 : fGdsKodlari.first(); }
    bool GdsIcerir(qint64 kod) const { return fGdsKodlari.contains(kod); }
    // Lock conflicts and update conflicts between transactions.
    bool KilitCakismasi() const;
    // The attachment is gone: the network failed or the server shut the attachment down. A failed attempt to
    // open a connection is not of this kind.
    bool BaglantiKoptu() const;
    // The operating system's error number the server reported (errno), 0 when none.
    int SistemHatasi() const { return fSistemHatasi; }
    void setSistemHatasi(int kod) { fSistemHatasi = kod; }
    TVtHataTuru Tur() const;
    // What happened and what to do, in Turkish, for the common kinds; empty for any other error, whose
    // engine text is all there is to tell.
    QString KullaniciMesaji() const;
    // What the user is told of a failed action: giris, the Turkish explanation when there is one, and the engine's
    // text, a line each.
    QString AciklamaliMesaj(const QString &giris) const;

    // A silent abort: the operation stops, and the error dialogs show nothing because the user is being told
    // otherwise (the lost-connection questions).
    bool Sessiz() const { return fSessiz; }
    void setSessiz(bool sessiz) { fSessiz = sessiz; }

private:
    QString fMesaj;
    int fSqlCode;
    QList<qint64> fGdsKodlari;
    int fSistemHatasi = 0;
    bool fSessiz = false;
};

// The folder the embedded engine keeps its lock files in: FIREBIRD_LOCK, else its own default.
QString MotorKilitKlasoru();

// The error is a silent abort (a TVeritabaniHatasi marked silent): error dialogs leave it unshown.
bool SessizIptalMi(const std::exception &hata);

// The error filter VeritabaniServisleri().VeritabaniHataFiltresi sees every error of the server, after the
// lost-connection handling and before it is raised, and may mark it silent.
