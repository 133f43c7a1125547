#pragma once

#include <QString>
#include <QtGlobal>

class TVeritabani;
class TVeriTAsarimi;

// What an engine works on: the firm, its year, the user and the database. Engines take it as a value and read no
// current firm, user or connection of their own, so a call for firm B while A is current works in B. Screens and
// the shell build it (GecerliCalismaBaglami) and hand it down.
struct TCalismaBaglami
{
    // The firm's real code (GercekKod).
    QString FirmaKodu;
    qint32 Yil = 0;
    QString KullaniciKodu;
    // -1: no user logged in.
    qint32 KullaniciID = -1;
    TVeritabani *Veritabani = nullptr;
    TVeriTAsarimi *VeriTasarimi = nullptr;

    // A firm, a year and a database.
    bool Tam() const { return !FirmaKodu.trimmed().isEmpty() && Yil > 0 && Veritabani; }
    // The same user and database for another firm or year.
    TCalismaBaglami Firmasi(const QString &firmaKodu, qint32 yil) const
    {
        TCalismaBaglami b = *this;
        b.FirmaKodu = firmaKodu;
        b.Yil = yil;
        return b;
    }
};

// The current firm and year, the logged-in user and the program's connection: for screens and the shell only.
TCalismaBaglami GecerliCalismaBaglami();
