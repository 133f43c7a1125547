#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QtGlobal>

#include <functional>

class QIODevice;

// Folder, file, desktop, key and colour helpers. Nothing here starts a shell: programs are started with an
// argument list, and whatever needs the desktop (opening a document or an address with its application) goes
// through a hook the user-interface layer fills.

// Paths and files. Paths use "/"; a path already ending in "/" or "\" is taken as ending in a separator.
QString KlasorSonunaBoluEkle(const QString &yol);
QString SonaBoluEkle(const QString &yol);
// The system temporary folder, ending with "/".
QString GeciciKlasorYolu();
// Names (without folder) of every entry matching the mask of "folder/mask", hidden ones included, except names
// beginning with "."; the mask ignores letter case, as masks do everywhere in the program. Sorted by name.
QStringList DosyalariListele(const QString &yolMaske);
// Size in bytes; -1 when there is no such file (a folder is no file).
qint64 DosyaBoyutu(const QString &dosyaAdi);
// The largest file the XML readers take in. Real files are far below it; a parser holds several times a document's
// size in memory, so a larger file is refused before it is read.
inline constexpr qint64 kEnBuyukXmlDosyasi = 256LL * 1024 * 1024;
// Empty when a file of that size may be read; otherwise the message naming the file and the limit.
QString DosyaBoyutuHatasi(const QString &dosyaAdi, qint64 boyut, qint64 sinir = kEnBuyukXmlDosyasi);
// Reads an open device to its end, but never past the limit: a device of known size over the limit is refused
// before anything is read, a pipe or socket as soon as the limit is passed. False with the message then (the
// data empty).
bool SinirliOku(QIODevice &aygit, const QString &dosyaAdi, QByteArray &veri, QString &hata,
                qint64 sinir = kEnBuyukXmlDosyasi);
// Each of " % * / : < > ? \ | replaced by the character.
QString GecersizDosyaKarakterleriniDegistir(const QString &metin, QChar karakter);

// Desktop. The UI layer fills OrtakServisler()'s DosyaAcmaKancasi and DosyaYazdirmaKancasi at start-up (with
// QDesktopServices and the print dialog); until then a file or address is handed to "xdg-open" and printing to
// "lp", each started directly with an argument list.

// Opens a file, folder or web address with its application. With parameters the file is a program started with
// them (split like a command line, without a shell) in the working folder. The show mode is only a wish of the
// caller and is ignored here. False when nothing could be started.
bool DosyaAc(const QString &dosyaVeyaAdres, const QString &parametreler = {}, const QString &klasor = {},
             int gosterimSekli = 1);
bool DosyaYazdir(const QString &dosya);

// Dropped files: the local files and folders among the dropped addresses that exist, in their order, appended to
// the list; shortcuts (".lnk", and ".desktop" launchers) only with the flag.
void BirakilanDosyalariAl(const QList<QUrl> &adresler, QStringList &liste, bool kisayollarDahil);

// The connection state comes from the network layer (OrtakServisler().InternetBaglantisiKancasi); without it (or
// when it throws) the answer is true, so a download is tried and reports its own failure.
bool InternetBaglantisiVarMi();

// 1-based position of the first command-line parameter (the program name not counted) equal to the text, or,
// with the prefix flag, beginning with it; 0 when none. Letter case is folded the Turkish way on both sides and
// dotted and dotless i count as the same letter, so "ZIPLA" finds "zipla".
int ParametreVarMi(const QString &metin, bool onEk = false);
// The same over a given parameter list (without the program name).
int ParametreVarMi(const QString &metin, bool onEk, const QStringList &parametreler);

// True for a picture that holds a graphic wider than 0 pixels: QImage, QPixmap and the like.
template <typename TResim> bool ResimVarMi(const TResim &resim)
{
    return !resim.isNull() && resim.width() > 0;
}

// Escape (character 27 or Qt::Key_Escape), respectively Enter (13, Qt::Key_Return, Qt::Key_Enter): the key is
// swallowed (set to 0) and the handler called. True when that happened, so the caller can accept the event.
bool EscTusundaCalistir(int &tus, const std::function<void()> &islem);
bool EnterTusundaCalistir(int &tus, const std::function<void()> &islem);

// Printed layouts.
double MmdenPiksele(double dpi, double mm);
double PikseldenMmye(double dpi, double piksel);

// Colours as stored by the forms and settings: red in the lowest byte, then green, then blue.
using TRenk = quint32;
void RenkBilesenlerineAyir(TRenk renk, int &kirmizi, int &yesil, int &mavi);
// Adds the step to each channel (limited to 0-255): positive lightens, negative darkens. With the reverse flag a
// colour equal to the other colour is shaded the opposite way, so it does not vanish against that background.
TRenk RenkTonunuDegistir(TRenk renk, int adim, bool tersineCevir, TRenk digerRenk);
