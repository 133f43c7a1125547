#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <QVariant>

// Values to and from the lexical forms of the XML Schema built-in simple types, for XML text built by
// concatenation: the writers give text ready to stand between tags or inside an attribute (already escaped),
// the readers turn such text back into values. Numbers are always written and read with "." as the decimal
// separator and no grouping, dates and times with the schema's separators, whatever the program's settings.

// Whitespace facets.
enum TXsdBoslukKurali { xbKoru = 0, xbDegistir = 1, xbDaralt = 2 };

// ---- Basic steps ----

// " & < > as &quot; &amp; &lt; &gt;; the apostrophe stays.
QString XmlKarakterleriniKodla(const QString &metin);
// Tab, line feed and carriage return become blanks; the length stays.
QString XsdBoslukDegistir(const QString &metin);
// Tab, line feed and carriage return count as blanks; none at either end, runs inside become one.
QString XsdBoslukDaralt(const QString &metin);

// ---- Writers ----

// The value as text, escaped, then the facet applied.
QString XsdStringYaz(const QVariant &deger, int facet = xbKoru);
QString XsdNormalizedStringYaz(const QVariant &deger);
// Escaped once, then replaced and collapsed.
QString XsdTokenYaz(const QVariant &deger);
QString XsdLanguageYaz(const QVariant &deger);
QString XsdNmtokenYaz(const QVariant &deger);
// Name, NCName, ID, IDREF, IDREFS, ENTITY, ENTITIES.
QString XsdNameYaz(const QVariant &deger);
QString XsdQNameYaz(const QVariant &deger);
QString XsdNotationYaz(const QVariant &deger);
QString XsdAnyUriYaz(const QVariant &deger);
QString XsdHexBinaryYaz(const QVariant &deger);
QString XsdBase64BinaryYaz(const QVariant &deger);
QString XsdDurationYaz(const QVariant &deger);

// The value read leniently as a number (VariantReeleCevir). Not 0: rounded to a whole number (a half away from
// zero) when n < 1, else exactly n fraction digits (at most 29). 0: "0" or "0." and n zeros when required
// (zorunlu), else the empty text, so the caller leaves the element or attribute out.
QString XsdDecimalYaz(const QVariant &deger, int n, bool zorunlu);
// The integer kinds follow the schema's derivation; the two that cannot hold 0 write it as empty text even for
// a required element.
QString XsdIntegerYaz(const QVariant &deger, bool zorunlu);
QString XsdNonPositiveIntegerYaz(const QVariant &deger, bool zorunlu);
QString XsdNegativeIntegerYaz(const QVariant &deger);
QString XsdLongYaz(const QVariant &deger, bool zorunlu);
QString XsdIntYaz(const QVariant &deger, bool zorunlu);
QString XsdShortYaz(const QVariant &deger, bool zorunlu);
QString XsdByteYaz(const QVariant &deger, bool zorunlu);
QString XsdNonNegativeIntegerYaz(const QVariant &deger, bool zorunlu);
QString XsdPositiveIntegerYaz(const QVariant &deger);
QString XsdUnsignedLongYaz(const QVariant &deger, bool zorunlu);
QString XsdUnsignedIntYaz(const QVariant &deger, bool zorunlu);
QString XsdUnsignedShortYaz(const QVariant &deger, bool zorunlu);
QString XsdUnsignedByteYaz(const QVariant &deger, bool zorunlu);
QString XsdDoubleYaz(const QVariant &deger, int n, bool zorunlu);
QString XsdFloatYaz(const QVariant &deger, int n, bool zorunlu);

// "true" when the value converts to true (VariantMantiksalaCevir), else "false".
QString XsdBooleanYaz(const QVariant &deger);
// The value read leniently as a date (VariantTariheCevir): an empty value gives the empty date's own text.
QString XsdDateYaz(const QVariant &deger);
// Read strictly as a date and time: a text that is no date raises VariantDonusumHatasi; null is the empty date.
QString XsdDateTimeYaz(const QVariant &deger);
// The declarations' own date type "ddmmyyyy": empty for an empty date, otherwise read strictly.
QString XsdTarihTipiYaz(const QVariant &deger);
// "hh:nn:ss" on the 24-hour clock, read strictly.
QString XsdTimeYaz(const QVariant &deger);
QString XsdGYearMonthYaz(const QVariant &deger);
QString XsdGMonthDayYaz(const QVariant &deger);
QString XsdGYearYaz(const QVariant &deger);
QString XsdGMonthYaz(const QVariant &deger);
QString XsdGDayYaz(const QVariant &deger);

// ---- Readers ----

// String types and the partial dates: the text itself.
QString XsdMetinOku(const QString &metin);
// Exactly "true" or "1".
bool XsdBooleanOku(const QString &metin);
// The readers of dates and times check fixed positions; any failed check, or a date or time that cannot be,
// gives the empty value (the zero date, midnight).
// "yyyy-mm-dd".
QDate XsdDateOku(const QString &metin);
// "yyyy-mm-ddThh:nn:ss" with optional ".fff" (all digits up to the end are milliseconds); a zone right after the
// seconds is ignored.
QDateTime XsdDateTimeOku(const QString &metin);
// "hh:nn:ss" with optional ".fff".
QTime XsdTimeOku(const QString &metin);
// Exactly eight digits "ddmmyyyy"; anything else the zero date. An impossible date raises TarihDonusumHatasi.
QDate XsdTarihTipiOku(const QString &metin);
// decimal, float, double: 0 for "" and "0", else the number with "." as decimal separator; a text that is no
// number raises VariantDonusumHatasi.
double XsdDecimalOku(const QString &metin);
