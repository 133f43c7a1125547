#pragma once

#include <QChar>
#include <QString>

// Turkish letters without any locale. One upper mapping and one lower mapping serve every name below:
//   upper: a-z -> A-Z except i -> İ, ı -> I, ç ğ ö ş ü -> Ç Ğ Ö Ş Ü;
//   lower: A-Z -> a-z except I -> ı, İ -> i, Ç Ğ Ö Ş Ü -> ç ğ ö ş ü;
// every other character (â, é, Ł, digits, ...) stays as it is, so results never depend on the machine.

// One character.
QChar TurkceBuyukHarf(QChar c);
QChar BuyukHarfTR(QChar c);
QChar TurkceKucukHarf(QChar c);
QChar KucukHarfTR(QChar c);

// Every character of the text.
QString TurkceBuyukHarfeCevir(const QString &metin);
QString BuyukHarfeCevirTR(const QString &metin);
QString TurkceKucukHarfeCevir(const QString &metin);
QString KucukHarfeCevirTR(const QString &metin);

// The pair every case-insensitive comparison of the grids, filters and searches goes through,
// so "istanbul" finds "İSTANBUL" and "ışık" finds "IŞIK".
QString TurkceUpperCase(const QString &metin);
QString TurkceLowerCase(const QString &metin);

// Title case: upper after the start, a blank or control character, or one of ) , . / : ; ] }; lower elsewhere.
// "ALİ'NİN" gives "Ali'nin" (an apostrophe does not start a word).
QString TurkceBasHarfleriBuyut(const QString &metin);
QString BasHarfleriBuyutTR(const QString &metin);

// Ç ç -> C, Ğ ğ -> G, İ ı -> I, Ö ö -> O, Ş ş -> S, Ü ü -> U and a-z -> A-Z; the rest stays.
QString TurkceHarfleriBuyukLatineCevir(const QString &metin);
// The Turkish letters by their Latin base letters, case kept (ı -> i, İ -> I).
QString TurkceHarfleriLatineCevir(const QString &metin);
// Latin capitals, then every character other than 0-9 and A-Z as "_": "Şirket Adı 2" -> "SIRKET_ADI_2".
QString KodaUygunMetin(const QString &metin);

// Key compared in 16-bit code order: each Turkish letter becomes its Latin base letter and a marker (U+00FE or
// U+00FF), so it sorts right after the base letter and before the next one ("Cam" < "Çam" < "Dam").
QString TurkceSiralamaAnahtari(const QString &metin);

// A to Z, Ç, Ö, Ü, Ğ, İ and Ş.
bool BuyukHarfMi(QChar c);

// Genitive and copula suffixes for names in personnel documents, optionally after an apostrophe; the suffix is in
// capitals when the word ends in a capital. A word without a vowel comes back unchanged, an empty word as empty.
// "Ali" -> "Ali'nin", "KAPI" -> "KAPI'NIN"; "Ahmet" -> "Ahmet'tir", "MÜDÜR" -> "MÜDÜR'DÜR".
QString IlgiEkiEkle(const QString &kelime, bool kesmeIsareti);
QString BildirmeEkiEkle(const QString &kelime, bool kesmeIsareti);
