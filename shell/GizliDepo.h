#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QObject;

// The desktop's secret store (Qt Keychain), under the program's one service name. Nothing here falls back to a
// file of its own: without a store a read finds nothing and a write fails.

// Reads the key and, when the store holds it, hands the value to bulundu on baglam's thread (not at all when
// baglam is gone by then, or the store does not answer).
void GizliDepodanOku(const QString &anahtar, QObject *baglam, std::function<void(const QString &deger)> bulundu);
// Writes or deletes the key without waiting for the store.
void GizliDepoyaYaz(const QString &anahtar, const QString &deger);
void GizliDepodanSil(const QString &anahtar);

// The same, waiting for the store's answer in a local event loop (no user input meanwhile). False when no store
// answers, the key is missing or there is no application object to wait in.
bool GizliDepodanOkuBekle(const QString &anahtar, QString &deger);
bool GizliDepoyaYazBekle(const QString &anahtar, const QString &deger);

// An installation secret of the program's settings file (organisation "KORDIVAN", application "Ver.4"), by its
// settings key. It lives in the secret store, or sealed as an "ENC1:" value in the settings where no store runs.
// A clear value (an older settings file, or one the installer has just written) is moved on reading: to the
// store, the clear key then removed, or sealed in its place. The value comes back in clear; empty when none is
// set or a stored one cannot be opened here.
QString KurulumSirriOku(const QString &anahtar);
// The installation secrets sealed in the settings, as stored ("ENC1:" values): what this machine's key opens there.
QStringList MuhurluKurulumSirlari();
