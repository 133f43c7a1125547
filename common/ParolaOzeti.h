#pragma once

#include <QString>

// The stored form of a user's login password (YON_KULLANICILAR.PAROLA): PBKDF2-HMAC-SHA256 over the password's
// UTF-8 bytes with a random salt of its own, the parameters in the value:
//     PBKDF2-SHA256$<iterations>$<salt, base64>$<digest, base64>
// Databases of earlier versions hold the unsalted MD5 digest of MetninMD5Ozeti (32 lower-case hexadecimal
// characters); it is still accepted, and the login replaces it by the salted form.

// The salted form of the password, with a fresh salt: two users of one password store different values.
QString ParolaOzetiOlustur(const QString &parola);
// Whether the password as typed is the one the stored value was made of, compared in constant time. An empty or
// unreadable stored value opens with nothing.
bool ParolaDogrula(const QString &parola, const QString &saklanan);
// A stored value not of the salted form (an older MD5 digest): a login that it let in writes the salted form.
bool EskiParolaOzetiMi(const QString &saklanan);
