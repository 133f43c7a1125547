#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>

// One action of the engine's service manager: its code (isc_action_svc_*) and its arguments, the texts and the
// numbers of a service parameter block.
struct TServisIstegi
{
    unsigned char Eylem = 0;
    QList<QPair<unsigned char, QString>> Metinler;
    QList<QPair<unsigned char, quint32>> Sayilar;
    QList<unsigned char> Bayraklar; // items without a value, such as isc_spb_verbose
};

// The service manager that serves a database name: "host:service_mgr" or "host/port:service_mgr" for a server,
// "service_mgr" for the embedded engine; and the path of the file on that machine.
QString ServisYoneticisi(const QString &veritabani);
QString SunucudakiYol(const QString &veritabani);

// Starts the action on the service manager with the user and password and waits until the service reports its
// end. The lines it wrote come back; a failure of the action leaves as TVeritabaniHatasi with the engine's text, and
// so does an output holding error lines ("gbak: ERROR:...", "ERROR: Backup incomplete"), with those lines.
QStringList ServisCalistir(const QString &servisYoneticisi, const QString &kullanici, const QString &sifre,
                           const TServisIstegi &istek);

// Whether a line of a tool's output marks a failure ("gbak: ERROR:...", "ERROR: Backup incomplete"): the tools behind
// the service mark some failures only there, ending the action without a failure status.
bool ServisHataSatiriMi(const QString &satir);

// As above, each line handed to satirGeldi as soon as the service writes it (none are kept).
void ServisCalistir(const QString &servisYoneticisi, const QString &kullanici, const QString &sifre,
                    const TServisIstegi &istek, const std::function<void(const QString &satir)> &satirGeldi);
