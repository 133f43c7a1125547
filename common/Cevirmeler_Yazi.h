#pragma once

#include <QString>

// Amounts and whole numbers in words, as printed on receipts and papers. Turkish words are joined without blanks
// ("BinİkiYüzOtuzDört"); English words are separated by single blanks. Zero gives the empty text; negative values
// are written as "Eksi " (English "Minus ") and the words of the absolute value.

// The whole part (cut toward zero) in Turkish words: 1234.56 "BinİkiYüzOtuzDört".
QString SayiyiYaziyaCevir(double deger);
// Rounded to kuruş first: ("TL", "KR", 1234.56) "BinİkiYüzOtuzDört TL, ElliAltı KR"; 0.25 ", YirmiBeş KR".
QString TutariYaziyaCevir(const QString &anaBirim, const QString &kesirBirimi, double tutar);
// As TutariYaziyaCevir without unit names: 1234.56 "BinİkiYüzOtuzDört, ElliAltı".
QString TutariBirimsizYaziyaCevir(double tutar);
// English: ("dollars", "cents", 21.5) "Twenty-One dollars, Fifty cents".
QString TutariIngilizceYaziyaCevir(const QString &anaBirim, const QString &kesirBirimi, double tutar);
