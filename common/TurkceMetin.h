#pragma once

#include <QChar>
#include <QString>

// Turkish letter case without any locale: the dotted and dotless i are kept apart (i <-> İ, ı <-> I).

// One character: i -> İ, ı -> I, any other by its own upper case.
QChar BuyukHarfTR(QChar c);
// One character: I -> ı, İ -> i, any other by its own lower case.
QChar KucukHarfTR(QChar c);

// i -> İ, ı -> I, ç ğ ö ş ü -> Ç Ğ Ö Ş Ü, a-z -> A-Z; every other character stays as it is.
QString TurkceBuyukHarfeCevir(const QString &metin);
// I -> ı, İ -> i, every other character by its own lower case (Ç Ğ Ö Ş Ü -> ç ğ ö ş ü among them).
QString TurkceKucukHarfeCevir(const QString &metin);

// The same rules under the names the framework and the in-memory table call.
QString BuyukHarfeCevirTR(const QString &metin);
QString KucukHarfeCevirTR(const QString &metin);
