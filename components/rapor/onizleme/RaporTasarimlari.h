#pragma once

// Report designs on disk and in the database: the standard design of a report (read-only, shipped under the
// program's data folder "Raporlar"), the user's variants beside it in the user's data folder
// ("<base>-<name>.prx"), the default design and the print settings per design (RaporVar.ini in the user's data
// folder) and the designs shared through RAPOR_TASARIMLARI.
//
// Every name that becomes part of a path goes through TasarimYolu: a typed name, a name read from the database or
// the INI file can never reach a file outside the designs folders.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

class TVeritabani;

namespace Rapor {

enum TRaporPaylasimTuru { rptProgram = 0, rptFirma = 1, rptKullanici = 2, rptKullaniciVeFirma = 3 };

// The description of the standard design in the design list and as a stored default.
QString OrjinalTasarimAdi();

// ProgramVeriKlasoru()/Raporlar (StandartTasarimKlasoruAta overrides it; empty restores the default).
QString StandartTasarimKlasoru();
void StandartTasarimKlasoruAta(const QString &Klasor);
// The user's data folder (QStandardPaths::AppDataLocation unless set): variants under "Raporlar", RaporVar.ini.
QString KullaniciVeriKlasoru();
void KullaniciVeriKlasoruAta(const QString &Klasor);
QString KullaniciTasarimKlasoru();
QString RaporAyarDosyasi();

// The one check of a name that becomes part of a design path. Ad is a single name (a design name, a file name);
// with AltKlasorOlabilir it may also hold sub-folders separated by "/". Refused: an empty name, "\", NUL and other
// control characters, a "." or ".." part, a leading "/" (and "/" at all without AltKlasorOlabilir), a drive
// letter. On success Yol is the clean absolute path of Klasor + Ad and lies inside Klasor. False with a Turkish
// message otherwise.
bool TasarimYolu(const QString &Klasor, const QString &Ad, bool AltKlasorOlabilir, QString &Yol,
                 QString *Hata = nullptr);

// A report's design file name ("Muhasebe/Mizan.fr3"), taken apart.
struct TRaporAdi
{
    QString AltKlasor; // "Muhasebe" or empty
    QString Taban;     // "Mizan"
    // AltKlasor + "/" + Taban + ".prx", the name relative to either designs folder.
    QString Goreli() const;
    // The key of the report in RaporVar.ini: the file name without extension, sub-folder kept.
    QString Anahtar() const;
    bool Bos() const { return Taban.isEmpty(); }
};
// False with a message for a hostile name; an empty name gives an empty TRaporAdi and true.
bool RaporAdiCoz(const QString &RaporDosyaAdi, TRaporAdi &Ad, QString *Hata = nullptr);

QString StandartTasarimYolu(const TRaporAdi &Rapor);
// The user's variant "<base>-<TasarimAdi>.prx" (TasarimAdi may carry an extension, which is dropped).
bool VaryantYolu(const TRaporAdi &Rapor, const QString &TasarimAdi, QString &Yol, QString *Hata = nullptr);
// A variant in the user's folder, else one shipped beside the standard design; empty when neither exists.
QString MevcutVaryantYolu(const TRaporAdi &Rapor, const QString &TasarimAdi);

// The landscape print of the standard design: a file whose part after "-" is "yatay" in any case.
bool YatayTasarimMi(const QString &DosyaAdi);

struct TTasarimOgesi
{
    QString Aciklama;
    QString Yol;
    int Resim = 19;
    int Etiket = 0; // 1 for the standard design
};
// "Orjinal Tasarım" first, then every "<base>-*.prx" of the user's folder and of the standard folder (the user's
// file wins over a shipped one of the same name; names starting with "." skipped), described by the last
// "-"-separated part of the name.
std::vector<TTasarimOgesi> TasarimListesi(const TRaporAdi &Rapor);

// The key prefix of the sharing kind: "", "<firm>_", "<user>_", "<firm>_<user>_".
QString AnahtarOnEki(TRaporPaylasimTuru Tur, const QString &FirmaKodu, const QString &KullaniciKodu);

// The default design's description (section "VARSAYILAN RAPORLAR"); empty when none.
QString VarsayilanTasarim(const TRaporAdi &Rapor, const QString &OnEk);
void VarsayilanTasarimYaz(const TRaporAdi &Rapor, const QString &OnEk, const QString &Aciklama);
// The standard design for no default or "Orjinal Tasarım", else the variant of that name. A stored name that the
// check refuses gives the standard design and the message.
QString VarsayilanTasarimYolu(const TRaporAdi &Rapor, const QString &OnEk, QString *Hata = nullptr);

// Printer and print options stored per design.
struct TBaskiAyarlari
{
    QString Yazici; // empty: the current printer
    int Kopya = 1;
    int Harmanla = 0;
    int Duplex = 0;
};
// The section of a design: prefix + the design file's name without folder and extension.
QString BaskiAyarBolumu(const QString &OnEk, const QString &TasarimYolu);
TBaskiAyarlari BaskiAyarlariOku(const QString &Bolum);
void BaskiAyarlariYaz(const QString &Bolum, const TBaskiAyarlari &Ayarlar);

// Sharing through RAPOR_TASARIMLARI. The design "<base>-<TasarimAdi>" is read from the user's folder (or the
// shipped variant); false when it does not exist. The row of the report and design name is updated, or added when
// there is none, with DURUMU 0, and committed. Database errors reach the caller.
bool TasarimPaylas(TVeritabani &Vt, const TRaporAdi &Rapor, const QString &TasarimAdi, const QString &Hazirlayan,
                   QString *Hata = nullptr);
// Writes every active shared design of the report into the user's folder (an existing file replaced) and gives
// their number; rows whose design name the check refuses are skipped and listed in Reddedilenler.
int PaylasilanTasarimlariYukle(TVeritabani &Vt, const TRaporAdi &Rapor, QStringList *Reddedilenler = nullptr);

// Writes Veri to Yol through a temporary file in the same folder (folders made as needed).
bool DosyaYaz(const QString &Yol, const QByteArray &Veri, QString *Hata = nullptr);

} // namespace Rapor
