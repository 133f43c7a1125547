#pragma once

#include <QString>
#include <QVariant>

class QObject;
class TXmlOge;

// The control side of a bound element, over the controls' Qt properties. The program's own fields (smart field,
// typed edit, boxed optical field) carry their typed value in the property "deger" (a QVariant: Currency for an
// amount, qlonglong, QDate, QString, invalid when empty; the setter takes those and the XML's text too), which is
// read and written whenever a control has it; the display text is never parsed. Other controls give a multi-line
// text control's "plainText", else the first of "editingValue", "editValue", "text", "checked", "value".

QVariant KontrolDegeriOku(const QObject *kontrol);
// The control's change events stay quiet while it is written, through the first of those properties it can
// write (a spin box's text is read-only: its "value" is written). A number goes to a text control as the XML's
// decimal text ("1234.5"), to a "value" control as a number.
void KontrolDegeriYaz(QObject *kontrol, const QVariant &deger);
// The element's value as the control shows it: nothing for an empty value, else the kind's typed value (a
// decimal as Currency or as its exact decimal text).
QVariant KontroleGidenDeger(const TXmlOge &oge);
// The value a control gave, as the field rules measure it: a date as the text the element writes (null when it
// writes none), anything else as the control gave it (a number is measured as its exact decimal).
QVariant DenetlenecekDeger(const TXmlOge &oge, const QVariant &kontrolDegeri);

// Sets an editor up from the element's facets where it has the property: "maxLength" from the length facets
// (an exact length wins), "minimum" and "maximum" from the range, "decimals" from the fraction digits, numbers
// aligned right.
void KontrolAyarla(QObject *kontrol, const TXmlOge &oge);
// The caption the record check names: a widget's "baslik" property, else the label of its layout row, else its
// object name, each without ':' and trimmed; the element's tag for anything that is not a widget.
QString KontrolBasligi(const QObject *kontrol, const TXmlOge &oge);
// Shown or hidden: a widget through its layout row when it sits in one, another object by "visible".
void KontrolGorunurlugu(QObject *kontrol, bool gorunur);
