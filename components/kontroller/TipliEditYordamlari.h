#pragma once

#include "components/kontroller/AkilliAlanYordamlari.h"

#include <QDateTime>
#include <QString>

#include <optional>

// The pure rules of the typed edit: amounts written the Turkish way, date and time completion, padding.

enum TEditAlign : quint8 { etAlignRight, etAlignLeft, etAlignCenter, etAlignNone, etAlignValue };

// The amount of the text: thousands separators of the whole part dropped, fraction after the first decimal
// separator; an empty whole part counts as 0. nullopt when the text holds no number.
std::optional<double> TurkSayiOku(const QString &metin);
// The same reading on the digits themselves, for the typed value.
std::optional<TSayiRakamlari> TurkSayiRakamlari(const QString &metin);
// A float or whole-number text as the edit keeps it: blanks and "+" skipped, a leading "-", digits and one
// decimal separator (the settings' one or "."). Empty (or a lone "-") reads as an empty number; nullopt when it
// is none.
std::optional<TSayiRakamlari> OndalikliSayiRakamlari(const QString &metin);
// The date and time texts the edit writes ("05.03.2024", "09:30", "09:30:15"), read strictly; nullopt for any
// other text.
std::optional<QDate> TarihMetniniOku(const QString &metin);
std::optional<QTime> SaatMetniniOku(const QString &metin);
// The amount grouped with the thousands separator and exactly `ondalik` decimals (at most 10), rounded half up:
// "123456,789" with 2 gives "123.456,79". An empty text gives an empty text.
QString TurkCevir(const QString &metin, int ondalik);
// A float text cut (not rounded) or padded to `ondalik` decimals; an empty text becomes "0" first.
QString OndalikKes(const QString &metin, int ondalik);

// The digits of a typed date completed from today: "5" gives day 5 of this month and year, "0503" 5 March of this
// year, "050324" 5 March 2024. nullopt when the result is no date.
std::optional<QDate> TarihTamamla(const QString &metin, const QDate &bugun);
// The digits of a typed time: "9" gives 09:00, "930" 09:30, "093015" 09:30:15. nullopt when it is no time.
std::optional<QTime> SaatTamamla(const QString &metin, const QTime &simdi, bool saniyeli);

// The text padded to `uzunluk` as the alignment says; a longer text or etAlignNone leaves it as it is.
QString MetniHizala(const QString &metin, TEditAlign hiza, int uzunluk);
