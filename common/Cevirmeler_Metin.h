#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

// Text splitting, word wrap, "*"/"?" masks, pieces of texts, parent account codes and digit tests.
// Positions are counted from 1 in the comments; "trimmed" means MetniKirp.

// Blanks and control characters (code 32 or below) off both ends; other white space (U+00A0 ...) stays.
QString MetniKirp(const QString &metin);

// ---- Splitting ----

// Cuts at every character of ayiraclar; each part is trimmed (with its separator when ayiracDahil). A text ending
// in a separator ends with an empty part. bosVerme drops empty parts. An empty text gives an empty list; a text
// that gave no part gives its trimmed self: "a,,b" -> a, "", b; "a;b;" -> a, b, "".
QStringList AyraclaraGoreBol(const QString &metin, const QString &ayiraclar, bool bosVerme, bool ayiracDahil);
// AyraclaraGoreBol without the separators in the parts.
QStringList MetniAyir(const QString &metin, const QString &ayiraclar, bool bosVerme);
// Words cut at any character below "0" except "/", at ":" to "@", "\" and "_": "12/2019 A.Ş." -> 12/2019, A, Ş.
QStringList KelimelereAyir(const QString &metin);
// Cuts at blanks (dropped) and after every "." (kept at the end of its word); empty parts dropped.
QStringList BoslukVeNoktadanAyir(const QString &metin);
// The words of KelimelereAyir joined by single blanks: "A-B  C" -> "A B C".
QString FazlaBosluklariSil(const QString &metin);

// ---- Word wrap ----

// Lines of at most genislik characters from the words of BoslukVeNoktadanAyir; a word too long for a line is cut.
// A line keeps the blank after its last word: ("Bu bir deneme metnidir.", 10) -> "Bu bir ", "deneme ", "metnidir.".
QStringList MetniSatirlaraBol(const QString &metin, int genislik);

// ---- Masks ----

// "*" at the start or the end of the mask stands for any text; inside the mask "?" and "*" stand for exactly one
// character. "", "*" and "**" match everything. Case counts. ("RAPOR.FR3", "*.FR3") true, ("abab", "*ab") false:
// the first place where the rest of the mask fits must end the text.
bool YildizliMaskeUyar(const QString &metin, const QString &maske);

// ---- Pieces ----

// The last n characters, the whole text when it is shorter.
QString SagdanAl(const QString &metin, int n);
// Between the first "(" and the first ")"; empty when either is missing or ")" comes first.
QString ParantezIciniAl(const QString &metin);
// Between the first two occurrences of karakter; empty when it occurs less than twice.
QString IkiKarakterArasiniAl(const QString &metin, QChar karakter);
// Up to the first blank or "."; the whole text when there is none.
QString IlkBolumuAl(const QString &metin);
// The text without any occurrence of karakter (case counts).
QString KarakteriSil(const QString &metin, const QString &karakter);
// The digits 0-9 of the text, in order.
QString SadeceRakamlar(const QString &metin);
QString MetindekiRakamlar(const QString &metin);

// ---- Account codes ----

// The blank-separated parts without the last one, joined by single blanks: "120 01 005" -> "120 01"; one part "".
QString SonParcayiAt(const QString &kod);
// The parent code: as SonParcayiAt, but "120" -> "12" and "12" -> "1" (codes of three and two characters).
QString UstKoduBul(const QString &kod);

// ---- Digit tests: every character 0-9; true for the empty text ----

bool TumuRakamMi(const QString &metin);
bool RakamlardanMiOlusur(const QString &metin);
bool HepsiRakamMi(const QString &metin);

// ---- JSON nesting ----

// True when a JSON text opens more than sinir objects or arrays inside one another (brackets inside strings do
// not count): an answer nested that deep is hostile, and a parser or writer recurses once per level.
bool JsonCokDerinMi(const QString &metin, int sinir = 128);
