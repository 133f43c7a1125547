#pragma once

#include <QString>
#include <QStringList>

// Upper case for searches (CONTAINING): the Turkish upper-casing of the shared text routines.
QString AramaIcinBuyukHarf(const QString &metin);

// Cuts the text at every character found in ayiricilar and trims each part. With atla, empty parts are dropped;
// without it they are kept, except that the part after the last separator is added only when it is not empty.
// When no part results from a non-empty text, the trimmed text is the only element.
QStringList MetniParcala(const QString &metin, const QString &ayiricilar, bool atla);
