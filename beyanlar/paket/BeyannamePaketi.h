#pragma once
// The packets of the text-path declarations: one declaration file written by its writer kind into "XMLBeyan/",
// the "XMLBeyan/" folder zipped into a new packet of "PAKETLER/" and, when asked, handed to the e-declaration
// portal assistant. Both folders lie below BeyanCalismaKlasoru() (common/ProgramKlasorleri.h).

#include <QDateTime>
#include <QString>

#include <functional>

// The writer kinds of the text path (not the register's declaration kinds).
enum TMetinBeyanTuru : int {
    mbtKDV = 0,
    mbtMuhtasar = 1,
    mbtGecici = 2,
    mbtGelir = 3,
    mbtKurumlar = 4,
    mbtFormBa = 5,
    mbtFormBs = 6,
};

// The logged-in user's code as packet names carry it: trimmed, Turkish letters by their Latin letters, every
// character but 0-9, A-Z and a-z as '_'; the stored code when that leaves nothing.
QString PaketKullaniciKodu();
// The word of the kind in a packet name ("KDV", "Muhtasar" ... "EBeyanname" for any other kind).
QString PaketKelimesi(int Tur);
// "<work folder>/PAKETLER/yyyyMMdd__HHmm___ss_<user>_<word>.zip" at the packet clock's time.
QString PaketAdiOlustur(int Tur);

// The clock of the packet names; empty: the current time. Tests set a fixed one.
using TPaketSaati = std::function<QDateTime()>;
void PaketSaatiAta(TPaketSaati Saat);

// Makes sure "PAKETLER/" and "XMLBeyan/" exist and writes the firm's declaration of the kind into "XMLBeyan/" by
// its writer; the writer's result, false for a kind without one. The messages are in BeyannameHataListesi().
bool BeyannameXmlOlustur(int Tur, const QString &FirmaKodu, int Ay, int Yil);
// The one-firm pipeline: "XMLBeyan/" emptied, the declaration of the working year written, and, when that worked,
// the packet built (and handed to the portal with EBeyanname). The packet's path; empty when nothing was written.
// Folder and zip failures throw TPaketHatasi.
QString BeyannamePaketiHazirla(int Tur, int Ay, const QString &FirmaKodu, bool EBeyanname);
// Zips the ".xml" files of "XMLBeyan/" and its "beyanname-inf/" into a new packet of the kind and, with
// EBeyanname, opens the portal assistant on it. The packet's path; throws TPaketHatasi.
QString BeyannamePaketle(int Tur, bool EBeyanname);
