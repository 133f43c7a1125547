#pragma once

#include "database/VeriTasarimi.h"

#include <QString>
#include <QVariant>

class VOZTablo;
class VOZInsert;
class VOZUpdate;

// The field of a table that carries an old field number ("001 - LISTE_ADI - String(50)" is number 1).
struct TFirebirdFieldInfo
{
    QString FieldName; // empty when nothing was found
    TFirebirdFieldType DataType = fbtString;
    quint16 Size = 0;
};

// The number is the first three characters of the description when a blank and "-" follow them; the first field
// in definition order wins. The empty answer when the table or the number is unknown.
TFirebirdFieldInfo AlanNoBilgisi(const TVeriTAsarimi *tasarim, const QString &tabloAdi, int alanNo);
// Names compared upper-cased; fbtString when the table or the field is unknown.
TFirebirdFieldType AlanTipiBul(const TVeriTAsarimi *tasarim, const QString &tabloAdi, const QString &alanAdi);
TFirebirdFieldDef *AlanTanimiBul(const TVeriTAsarimi *tasarim, const QString &tabloAdi, const QString &alanAdi);

// Writes into the current row's column of field alanNo, putting the data set into edit state first. A number
// below 1 throws TVeritabaniHatasi naming alanAdi; a number no field carries writes nothing.
void VeriKoy(VOZTablo &tablo, const QString &alanAdi, int alanNo, const QVariant &deger);
// Reads the current row's column of field alanNo; Null for a number no field carries; throws below 1.
QVariant VeriAl(VOZTablo &tablo, const QString &alanAdi, int alanNo);
// Writes into the builder's parameter of field alanNo. With a number of 0 or below the parameter is named by
// alanAdi and its kind comes from the schema.
void VeriKoy(VOZInsert &ins, const QString &alanAdi, int alanNo, const QVariant &deger);
void VeriKoy(VOZUpdate &upd, const QString &alanAdi, int alanNo, const QVariant &deger);
