#pragma once

#include <QString>
#include <QVariant>
#include <QtGlobal>

// Settings are rows of YON_AYARLAR of three kinds: 0 general (one value for the data folder), 1 per user,
// 2 per firm and year. A setting without a row (or with a NULL value) reads as its built-in default from
// VarsayilanAyarlar (Firma.h); codes and user codes match without regard to case. Values come back as the stored
// text, defaults with their own type; Null when neither gives one. Database errors reach the caller.

enum TAyarTuru : quint8 { atGenel = 0, atKullanici = 1, atFirma = 2 };

// Kind 1 reads the user KullaniciKodu, or the logged-in user's when empty; kind 2 always the current firm and
// year (Firma).
QVariant AyarOku(quint8 AyarTuru, const QString &AyarKodu, const QString &KullaniciKodu = QString());
// A setting of kind 2 of the firm and year given, which need not be the current ones (a voucher posted into
// another firm's year follows that year's settings).
QVariant FirmaAyariOku(const QString &FirmaKodu, qint32 Yil, const QString &AyarKodu);
// The built-in default of a code (letters A to Z compared in lower case); Null when it has none.
QVariant VarsayilanAyarDegeri(const QString &AyarKodu);
void VarsayilanAyarEkle(const QString &Kod, const QVariant &Deger);
// Empties VarsayilanAyarlar and fills it with the built-in defaults. Runs once at start-up.
void VarsayilanAyarlariDoldur();
// Lower case of the letters A to Z only, the rest unchanged: how setting codes and firm-file names are compared.
QString AsciiKucukHarfeCevir(const QString &metin);
