#pragma once

#include <QString>
#include <QStringList>

// Secrets of the firms (portal passwords, workplace codes, API keys and secrets) are stored encrypted at rest:
// "ENC1:" followed by base64 of nonce (12 bytes), cipher text and tag (16 bytes), AES-256-GCM. The 256-bit key is a
// file of 32 bytes in the user's configuration folder, mode 0600, created on first need; copying the file to
// another office machine (SifrelemeAnahtariniDisaAktar / IceAktar) lets that machine read the same database.
// A stored value without the prefix is a plain value of earlier versions and is read as it is.
// Nothing here logs or shows a secret.

// The key file: by default "Pelorin.anahtar" in the application's configuration folder. Installations and tests
// may point it elsewhere; the key read from the previous file is forgotten.
QString SifrelemeAnahtarDosyasi();
void SifrelemeAnahtarDosyasiAta(const QString &dosya);

// The text encrypted with a fresh nonce; the empty text stays empty. Throws std::runtime_error when the key file
// can be neither read nor created.
QString GizliMetinSifrele(const QString &metin);
// The plain text of a stored value: a value without the prefix as it is, an encrypted one decrypted. False, with
// an empty text, when an encrypted value does not open with this machine's key (another key, a damaged value).
bool GizliMetinCoz(const QString &saklanan, QString &metin);
// The same; the empty text when it does not open.
QString GizliMetinCoz(const QString &saklanan);
bool SifreliMetinMi(const QString &saklanan);

// The key file copied to a file (created with mode 0600), and another machine's key taken as this machine's.
// False when the key cannot be read or written; an imported file must hold exactly 32 bytes.
bool SifrelemeAnahtariniDisaAktar(const QString &hedefDosya);
bool SifrelemeAnahtariniIceAktar(const QString &kaynakDosya);
// How many of the stored values the key in the file does not open (a value without the prefix needs no key):
// what importing that key would leave unreadable. -1 when the file holds no key.
int SifrelemeAnahtariylaAcilmayanlar(const QString &dosya, const QStringList &saklananlar);
