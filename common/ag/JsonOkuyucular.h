#pragma once

#include "common/Currency.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

#include <nlohmann/json_fwd.hpp>

// Typed values out of a member of a JSON object that never fail on what is missing: a null or non-object value
// stands for a missing object, and a missing member (or one holding null) gives the reader's default.

// The member when it is a JSON number, else 0. Fractions are cut off; a number beyond 32 bits gives 0.
qint32 JsonTamsayiAl(const nlohmann::json &nesne, const QString &ad);
// The member when it is a JSON number, else 0.
double JsonOndalikAl(const nlohmann::json &nesne, const QString &ad);
// The member's value text read by JsonTarihiCevir, else the zero date 30.12.1899 00:00.
QDateTime JsonTarihAl(const nlohmann::json &nesne, const QString &ad);
// The member's value text: a string as it is, a number as written, true and false; else empty.
void JsonMetinAl(const nlohmann::json &nesne, const QString &ad, QString &metin);
// The member's value text read by JsonParaCevir, else 0.
Currency JsonParaAl(const nlohmann::json &nesne, const QString &ad);
// The member's value text as a text variant, else the empty text.
void JsonVariantAl(const nlohmann::json &nesne, const QString &ad, QVariant &deger);
// The member when it is a JSON Boolean, else false.
bool JsonMantiksalAl(const nlohmann::json &nesne, const QString &ad);

// "yyyy-mm-ddThh:nn:ss" and anything after it (a fraction, a zone), read by character positions: year 1-4, month
// 6-7, day 9-10, hour 12-13, minute 15-16, second 18-19. Whatever follows the seconds is not read. Raises
// TarihDonusumHatasi when a part is no number or the parts make no date and time.
QDateTime JsonTarihiCevir(const QString &metin);
// 0 for a blank text; otherwise the first "." is read as the decimal comma ("1234.56" gives 1234.56). Raises
// VariantDonusumHatasi for a text that is no amount.
Currency JsonParaCevir(const QString &metin);
