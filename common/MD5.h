#pragma once

#include <QString>

// Hexadecimal MD5 digest (32 lower-case characters) of a text, as databases of earlier versions stored user
// passwords (common/ParolaOzeti.h reads them).
//
// The bytes digested are not an encoding of the text: there is one byte per 16-bit character, and each
// character's value is OR-ed in as a little-endian 16-bit value at its own position, so its high byte spills
// into the next byte (dropped at positions 3, 7, 11, ...), the last one into the 0x80 padding byte. For
// characters below 256 this is the ISO-8859-1 text; ğ Ğ ı İ ş Ş differ from every real encoding. The digests
// already stored in databases were made this way, so the rule must stay exactly as it is.
QString MetninMD5Ozeti(const QString &metin);
