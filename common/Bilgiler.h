#pragma once

#include "common/Currency.h"

#include <QString>

// Busy messages, the working year and the amount texts that follow it.
//
// Every year-dependent routine here reads the working year of the current firm at the moment of the call,
// through the hook below; none takes the year as an argument. Years up to 2004 are whole old lira, later years
// have two decimals.

// ---- Working year ----

// The current firm's year once the firm object exists (OrtakServisler().CalismaYiliKancasi); until then the
// calendar year.
int CalismaYili();

// ---- Busy-message stack (user-interface thread only) ----

struct TKumsaatiAciklamasi
{
    QString Aciklama;
    // While the top entry carries it, a nested push does not replace the text (for one level).
    bool AltIslemlerIptal = false;
};

// Cursor values handed to the cursor hook.
constexpr int imlKumSaati = -11;
constexpr int imlVarsayilan = 0;
// Notifications handed to the main-window hook after a push that stored its text, and after every pop.
constexpr int BeklemeMesajiEklendi = 0x0A74;
constexpr int BeklemeMesajiKaldirildi = 0x0A75;
// Open entries at most; a further push is refused (and logged), and its pop is absorbed, so pairs stay balanced.
constexpr int BeklemeMesajiKapasitesi = 50;

// The cursor and the main window's notice go through OrtakServisler() (BeklemeImleciKancasi, reached
// synchronously, and BeklemeBildirimKancasi); either may stay empty.

// Operation 1 pushes, any other value pops.
void BeklemeMesajiYigini(int islem, const QString &aciklama, bool altIslemlerIptal);
// Push ("Defter listesi noterler birliğine gönderiliyor.." and the like).
void BeklemeMesajiGoster(const QString &aciklama, bool altIslemlerIptal = false);
// Pop.
void BeklemeMesajiKaldir();
// The busy message of a scope: pushed when made, popped on every way out.
class TBeklemeMesaji
{
public:
    explicit TBeklemeMesaji(const QString &aciklama) { BeklemeMesajiGoster(aciklama); }
    ~TBeklemeMesaji() { BeklemeMesajiKaldir(); }
    TBeklemeMesaji(const TBeklemeMesaji &) = delete;
    TBeklemeMesaji &operator=(const TBeklemeMesaji &) = delete;
};
void BeklemeMesajiIslemi(int islem, const QString &aciklama, bool altIslemlerIptal);
// imlKumSaati pushes, imlVarsayilan pops, any other value does nothing.
void BeklemeImleciAyarla(int imlec, const QString &aciklama = {}, bool altIslemlerIptal = false);

// For a main window that shows the text, and for tests.
int BeklemeMesajiDerinligi();
// Entry 0 to 50 (0 is the base and never filled by a push); an empty entry outside that range.
TKumsaatiAciklamasi BeklemeMesajiGirdisi(int indeks);
// The text the user is waiting on: the topmost stored text (entries skipped under a keep flag are empty).
QString BeklemeMesajiMetni();

// ---- Money and amount formats ----

// The amount texts of the working year, written by ParaMetni (common/ParaBicimi.h) from the double rounded to
// the money type.
// Grouped: up to 2004 "1.234.568", later "1.234.567,89". Empty for exactly 0, as are the next two.
QString TutarBicimle(double deger);
// Ungrouped: up to 2004 format "#" (empty for an amount that rounds to 0), later "0.00".
QString TutarBicimleDiyez(double deger);
// As TutarBicimleDiyez, with December 2004 already in the new format.
QString TutarBicimleDonemli(int ay, double deger);
// "TL" up to 2004, "YTL" 2005-2008, "TL" from 2009.
QString ParaBirimiAdi();
// Turkish words with "TL" and "KR" (up to 2004 the words of the whole number, no unit).
QString TutarTLKurusYaz(double deger);
QString ReeliMetneCevir2(double deger);

// Characters 1-3, a blank, 4-6, a blank, 7-10; not validated.
QString VergiNoBicimle(const QString &vergiNo);
// At least 10 characters, all digits.
bool VergiNoGecerliMi(const QString &metin);
// The published check digits, apart from the format check above: a tax number (VKN) of 10 digits whose last one
// follows from the nine before; an identity number (TCKN) of 11 digits, the first not 0, whose 10th and 11th follow
// from those before. Any other text, blanks included, gives false.
bool VergiNoKontrolHanesiTutuyorMu(const QString &metin);
bool TCKimlikNoKontrolHanesiTutuyorMu(const QString &metin);
// Any digit, except that a 10-character text without digits at its 3rd and 6th places (a date such as
// 01.02.2017) gives false.
bool RakamIceriyorMu(const QString &metin);
bool Yil2003SonrasiMi();
