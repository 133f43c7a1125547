#pragma once

#include <QByteArray>
#include <QString>

// The Windows-1254 (Turkish) code page through a table of our own, so the 8-bit texts do not depend on which
// converters the Qt build carries. Bytes the code page leaves unassigned read as the C1 control of the same value
// (and back), as Windows does.

QString Kod1254Coz(const QByteArray &veri);
// Characters the code page cannot hold become "?"; kodlanamayan, when given, is set when that happened.
QByteArray Kod1254Kodla(const QString &metin, bool *kodlanamayan = nullptr);
// Whether the character has a byte of its own in the code page.
bool Kod1254deVarMi(QChar c);

// One value per line in the 8-bit line files: CR, LF, the backslash and the row-marker characters U+008D and
// U+008E are written as \r, \n, \\, \u008D and \u008E; with kodSayfasi also every character Windows-1254 cannot
// hold as \uXXXX, so nothing is lost. A text without any of them comes out unchanged.
QString SatirDegeriniKacisla(const QString &metin, bool kodSayfasi);
// The reverse; an unknown escape is kept as it stands (texts written before the escape existed).
QString SatirDegeriniCoz(const QString &metin);
