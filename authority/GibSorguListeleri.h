#pragma once

// The single questions of the internet tax office about the current firm and its collections and accruals: what
// each screen asks (command, parameters) and how the answer fills its in-memory list. No widgets; the screens in
// GibTekSorgular.h run these through a session.

#include "common/Currency.h"
#include "framework/bellek/BellekTablosu.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <nlohmann/json_fwd.hpp>

class TGibSorgusu;

// What the questions send of the current firm.
struct TGibFirmaBilgisi
{
    QString FirmaKodu;
    int Yil = 0;
    QString VergiNo;
    QString TCKimlikVergiNo;
    int VergiDairesiKodu = 0;
    bool Sirket = false;
};
// The working firm (TFirma) as the questions need it.
TGibFirmaBilgisi CalisilanGibFirmasi();

// The list screens with one command and one list.
enum TGibListeTuru : quint8 {
    gltOncekiAyVerilmeyenler,
    gltSubeBilgileri,
    gltBeyannameler,
    gltGumrukCikis,
    gltEkstre,
    gltIslenmeyenOdemeler,
};

struct TGibListeTanimi
{
    TGibListeTuru Tur;
    QString Baslik;
    QString IslemMetni;
    // The dispatcher command; the address is "/intvrg_server/dispatch?cmd=" + Komut + "&callid=" + an identifier.
    QString Komut;
    // Whether an error answer is shown to the user.
    bool HataGoster = true;
    TAlanTanimlari Alanlar;
    // The list's sort ("A;B"); the grouped screens keep their groups together.
    QString Siralama;
    QString RaporDosyasi;
    QString RaporAdi;
    QString RaporBasligi;
    // The print passes the grid.
    bool GridYazdir = false;
};
const TGibListeTanimi &GibListeTanimi(TGibListeTuru Tur);

// "/intvrg_server/dispatch?cmd=<Komut>&callid=" + a new identifier of 13 characters.
QString GibKomutYolu(const QString &Komut);

// The command's parameters in their order: the firm's values and, where the screen has one, the range.
void GibListeParametreleri(TGibListeTuru Tur, const TGibFirmaBilgisi &Firma, const QDate &Baslangic, const QDate &Bitis,
                           TGibSorgusu &Sorgu);

// The period the statement's answer reports.
struct TGibEkstreDonemi
{
    QDate Baslangic;
    QDate Bitis;
};

// Appends one row per object of the answer's array (non-objects skipped, a missing or mistyped member adds none);
// texts cut to the fields' sizes. The number of rows added. A date of the customs answer that is no short date
// raises TarihDonusumHatasi; the statement's period goes into Donem when given.
int GibListesiniDoldur(TGibListeTuru Tur, const nlohmann::ordered_json *Yanit, TBellekTablosu &Liste,
                       TGibEkstreDonemi *Donem = nullptr);

// A 12-character period (start year, start month, end year, end month) as "mm/yyyy - mm/yyyy"; any other text
// unchanged.
QString BeyanDonemiMetni(const QString &Donem);

// The previous-year provisional tax: the command of companies or of persons.
QString OncekiYilGeciciVergiKomutu(bool Sirket);
// "<previous calendar year> yılında geçici vergi ödenmemiştir.", the service's own message after it when it gave one.
QString GeciciVergiOdenmediMetni(int BuYil, const QString &ServisMesaji);

// ---- Collections and accruals: items, then the lines of every item ----

enum TGibKalemTuru : quint8 { gktTahsilat, gktTahakkuk };

struct TGibKalemTanimi
{
    TGibKalemTuru Tur;
    QString Baslik;
    QString IslemMetni;
    QString KalemKomutu;
    QString SatirKomutu;
    TAlanTanimlari ListeAlanlari;
    TAlanTanimlari DetayAlanlari;
    QString ListeSiralamasi;
    // The item key in the list and the linking field of the lines.
    QString AnahtarAlani;
    QString DetayAnahtarAlani;
    QString ListeVeriSetiAdi;
    QString DetayVeriSetiAdi;
    QString RaporAdi;
    QString DetayliRaporAdi;
    QString RaporBasligi;
};
const TGibKalemTanimi &GibKalemTanimi(TGibKalemTuru Tur);

void GibKalemParametreleri(const TGibFirmaBilgisi &Firma, const QDate &Baslangic, const QDate &Bitis,
                           TGibSorgusu &Sorgu);
// The items of the answer whose "odemetarihi" (collections) or "vergikodu" (accruals) is not empty. Dates that
// are no short date raise TarihDonusumHatasi.
int GibKalemleriniDoldur(TGibKalemTuru Tur, const nlohmann::ordered_json *Yanit, const QDateTime &SorguZamani,
                         TBellekTablosu &Liste);
// The lines command's parameters for the list's current item; an accrual number without "/" and "-".
void GibSatirParametreleri(TGibKalemTuru Tur, const TGibFirmaBilgisi &Firma, const TBellekTablosu &Liste,
                           TGibSorgusu &Sorgu);
// The lines of the current item into Detay and its totals onto the item (exact, fixed point): collections always
// set their three totals (zero without lines), accruals their total only when it is not zero. Money texts that
// are no amount raise VariantDonusumHatasi before anything of the item is written.
void GibSatirlariniDoldur(TGibKalemTuru Tur, const nlohmann::ordered_json *Yanit, TBellekTablosu &Liste,
                          TBellekTablosu &Detay);
