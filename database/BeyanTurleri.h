#pragma once
// Declaration kinds, period kinds and the register key of PEL_BYN_BEYANNAMELER. Every writer, worksheet and
// screen turns its period into the key through BeyannameAnahtari, so a quarter is always stored by its first
// month whatever form the caller holds it in.

#include "database/Firma.h"

#include <QList>
#include <QString>

constexpr int BeyannameDonemTipiSayisi = 7;

// The value text ("aylik", "3aylik" ...) and the caption ("Aylık", "Üç Aylık" ...) of a period kind.
QString DonemTipiDegerMetni(TBeyannameDonemTipiSecenegi tip);
QString DonemTipiBasligi(TBeyannameDonemTipiSecenegi tip);
// The code of a value text, compared in Turkish lower case; an unknown text, "aylik" included, gives 0.
int DonemTipiKodu(const QString &metin);

// One row of the table that joins the three numberings of a declaration: the stored kind, the kind of the text
// writers (0 KDV1, 1 withholding, 2 provisional, 3 income, 4 corporate, 5 Form Ba, 6 Form Bs) and the bit of the
// firm's declaration obligations. -1: the kind has none.
struct TBeyanTuruSatiri
{
    TBeyannameTuru Tur;
    const char *Kod;
    int YaziciTuru;
    int MukellefiyetBiti;
};
// Kinds 0..btDAMGA; nullptr outside.
const TBeyanTuruSatiri *BeyanTuruSatiri(int tur);
// The kind of a declaration code (exact match); false for an unknown code, leaving tur untouched.
bool BeyanTuruKoddan(const QString &kod, TBeyannameTuru &tur);
// The kinds written by one text-writer kind (the provisional writer has two).
QList<TBeyannameTuru> YaziciTurununBeyanTurleri(int yaziciTuru);
// The kind whose obligation bit this is; false when no kind has it.
bool MukellefiyetBitindenBeyanTuru(int bit, TBeyannameTuru &tur);

// How a caller names the period it passes.
enum class TDonemBicimi {
    Ay,           // a month 1-12; under the quarterly kind any month of the quarter
    CeyrekSonAyi, // the quarter's last month 3, 6, 9, 12
    CeyrekNo      // the quarter's number 1-4
};

struct TBeyannameAnahtari
{
    qint32 BeyanTipi = 0;
    qint32 DonemTipi = 0;
    qint32 BeyanDonemi = 0; // 0: the period given was not a period of that kind
    qint32 Dilim = 0;       // 0: no slice
    bool Gecerli() const { return BeyanDonemi > 0; }
    bool operator==(const TBeyannameAnahtari &) const = default;
};

// The register key of a period. A slice counts only under the fifteen-day kind; a quarter is stored by its first
// month (1, 4, 7, 10); the quarter forms are accepted only under the quarterly kind.
TBeyannameAnahtari BeyannameAnahtari(TBeyannameTuru tur, int donemTipi, int donem, TDonemBicimi bicim, int dilim = 0);
